/*
 * Drives the MIS and order status reports from the main window's menu, on a company that the
 * fixture has already created and opened. Each test first puts any masters, openings or vouchers
 * it needs into the company's database, then lists one handler per expected window in a
 * ModalDriver and clicks the menu. The handlers run in the order the windows open, nested where
 * one window opens another, and copy what they read into local strings. The expectations come
 * after the menu clicks, once those strings are filled. A window added to or dropped from a flow
 * therefore shifts every later handler.
 */
#include "MainWindowFixture.h"
#include "transactions/VoucherFixture.h"

#include "CodeString.h"
#include "VSFlexGrid.h"
#include "clsConfigFeatureInventory.h"
#include "frmDate.h"
#include "frmDisplayInDate.h"
#include "frmDisplayMISReport.h"
#include "frmDisplayOrderReport.h"
#include "modFeatureMenus.h"

#include <QLabel>
#include <QRegularExpression>

namespace {

using MisOrderMenuTest = OpenCompanyTest;

constexpr qint32 kMisMenuUnit = 9101;
constexpr qint32 kMisMenuBolt = 9102;
constexpr qint32 kMisMenuNut = 9103;
constexpr qint32 kMisMenuParty = 9104;

// A unit "Pcs" and two items: Bolt (minimum level 10, 3 in stock) and Nut (minimum level 2,
// 5 in stock).
void MisMenuItems(dbConnection& db, const QString& year)
{
    // The literal '009101' is kMisMenuUnit padded to six digits, so the two have to change
    // together.
    db.execute(
        "INSERT INTO Master (Code, MasterType, Name, ParentGrp, CodeString, B11) VALUES (?, 8, 'Pcs', 0, "
        "'009101', 0)",
        {kMisMenuUnit});
    // The unit goes in first, as both items name it in CM1. The minimum level lands in the item's
    // own row (D8), the stock in a separate opening row.
    for (const auto& [code, name, level, stock] :
         {std::tuple{kMisMenuBolt, "Bolt", 10.0, 3.0}, std::tuple{kMisMenuNut, "Nut", 2.0, 5.0}}) {
        db.execute("INSERT INTO Master (Code, MasterType, Name, ParentGrp, CodeString, B11, CM1, D8) "
                   "VALUES (?, 6, ?, 0, ?, 0, ?, ?)",
                   {code, QString::fromLatin1(name), QString::number(code).rightJustified(6, '0'),
                    kMisMenuUnit, level});
        // The opening row is keyed by item and year, so the year passed in has to be the company's
        // current one for the stock to count. Item stock is positive here, while the debit
        // openings of accounts further down are negative.
        db.execute("INSERT INTO Trans21 (MasterCode, MasterType, S1, S2, D1) VALUES (?, 6, ?, 'OPBAL', ?)",
                   {code, year, stock});
    }
}

// Display, MIS Reports, Items Critical Levels, Minimum Level: the as-on date on the report
// options, Show; the item below its level is listed, Enter on "Curr Stock" opens its stock
// ledger and Alt+V previews the list.
TEST_F(MisOrderMenuTest, MinimumLevelListOpensTheStockLedgerAndPreviews)
{
    company->ConfigInventory()->setQtyDecimalPlace(3);
    // With the fixture's year starting on 1 April 2026, sixty days on is 31 May 2026, well inside
    // the year.
    const QDate asOn = company->FinYearFrom().addDays(60);
    MisMenuItems(db(), company->CurrentYear());
    QStringList rows;
    QString ledger, caption, printed;
    // Five windows come up in this order: report options, critical level list, stock ledger, print
    // options, preview. The last three are opened by keys pressed inside the list's handler, so
    // that handler is still running while theirs run.
    ModalDriver driver(
        {[&](QWidget* w) {
             auto* options = qobject_cast<frmDisplayInDate*>(w);
             // A failed ASSERT inside a handler leaves only that handler; the test body carries on
             // to its expectations.
             ASSERT_NE(options, nullptr);
             options->txtSmartText(0)->setFocus();
             options->txtSmartText(0)->clear();
             QTest::keyClicks(options->txtSmartText(0), asOn.toString("dd/MM/yyyy"));
             pressKey(w, Qt::Key_F12);
             pressEscTwice(w);
         },
         [&](QWidget* w) {
             auto* report = qobject_cast<frmDisplayMISReport*>(w);
             ASSERT_NE(report, nullptr);
             VSFlexGrid& g = *report->Grid();
             // Row 0 holds the headings, so data starts at 1. Each row becomes one string such as
             // "Bolt|Pcs|10.000|3.000|7.000", which lets a single comparison cover both the cells
             // and the number of rows.
             for (int r = 1; r < g.Rows(); ++r)
                 rows << QStringList{g.TextMatrix(r, 0), g.TextMatrix(r, 1), g.TextMatrix(r, 2),
                                     g.TextMatrix(r, 3), g.TextMatrix(r, 4)}
                             .join('|');
             g.setFocus();
             // Row 1 is Bolt, the only item listed. The column matters too, as the ledger is
             // opened from the stock figure.
             g.Select(1, frmDisplayMISReport::ColStock);
             QTest::keyClick(&g, Qt::Key_Return);
             QTest::keyClick(&g, Qt::Key_V, Qt::AltModifier);
             // The print file is read straight after the key press, so it has to be written by the
             // time Alt+V returns.
             printed = clsPrintFile::Decode(fileBytes(programFile(QStringLiteral("MisRep.tmp"))));
             w->close();
         },
         [&](QWidget* w) {
             // Window name, form type and item code are joined so that one comparison shows both
             // which ledger opened and for which item. A property that is not set reads as an
             // empty part and fails the match.
             ledger = w->objectName() + '|' + w->property("FormType").toString() + '|' +
                      w->property("ItemCode").toString();
             w->close();
         },
         [](QWidget* options) { pressKey(options, Qt::Key_F12); },
         [&](QWidget* preview) {
             caption = preview->property("WindowCaption").toString();
             pressKey(preview, Qt::Key_Escape);
         }});
    main->MenuClick(QStringLiteral("mnuDisplayMISCriticalLevel"), 1);
    // Bolt has 3 against a minimum of 10, so 7 are short. Nut has 5 against 2 and must not appear,
    // which leaves the total equal to Bolt's row.
    EXPECT_EQ(rows, (QStringList{"Bolt|Pcs|10.000|3.000|7.000", "Grand Total||10.000|3.000|7.000"}));
    EXPECT_EQ(ledger, QString("frmDisplayInventoryBooks|2|%1").arg(kMisMenuBolt));
    EXPECT_EQ(caption, "Item Minimum Level");
    EXPECT_TRUE(printed.contains("Bolt")) << printed.toStdString();
}

// Display, Order Status, Party wise: the party on the report options, Show; a sales order of
// 10 and a sale of 4 leave 6 to supply, 40 % supplied; Alt+F2 narrowed to before the sale
// follows; Alt+V previews the status.
TEST_F(MisOrderMenuTest, PartyWiseOrderStatusFollowsTheTransactionPeriodAndPreviews)
{
    // Orders are processed: the menus offer the order status.
    company->ConfigInventory()->setOrderProcessing(true);
    modGloble::BuildFeatureMenus(modGloble::InventoryFeatures);
    company->ConfigInventory()->setQtyDecimalPlace(3);
    // The party's CodeString is built on that of its group, account 27, so the group's path is
    // read before the insert.
    const QString debtors = db().scalar("SELECT CodeString FROM Master WHERE Code = 27").toString();
    db().execute(
        "INSERT INTO Master (Code, MasterType, Name, ParentGrp, CodeString, B11) VALUES (?, 2, 'Ram Lal', "
        "27, ?, 0)",
        {kMisMenuParty, CodeString::Path(debtors, kMisMenuParty)});
    MisMenuItems(db(), company->CurrentYear());
    // The order falls on 10 April and the sale on 21 April 2026. The gap between them lets a
    // period end after the one and before the other.
    const QDate ordered = company->FinYearFrom().addDays(9);
    const QDate sold = company->FinYearFrom().addDays(20);
    int vch = 0;
    // Both quantities are negative, as goods going out. The order is stored as RecType 15 with
    // VchType 12, the sale as RecType 2 with VchType 9; both carry the party in CM1, and ++vch
    // gives them the distinct codes 1 and 2.
    for (const auto& [recType, date, qty] : {std::tuple{15, ordered, -10.0}, std::tuple{2, sold, -4.0}})
        db().execute(
            "INSERT INTO Trans2 (RecType, VchCode, VchType, VchDate, SrNumber, MasterCode1, Value1, CM1) "
            "VALUES (?, ?, ?, ?, 1, ?, ?, ?)",
            {recType, ++vch, recType == 15 ? 12 : 9, date, kMisMenuBolt, qty, kMisMenuParty});
    QString before, after, caption;
    // The handlers serve, in turn, the report options, the order status, the transaction period,
    // the print options and the preview.
    ModalDriver driver({[](QWidget* w) {
                            EXPECT_NE(qobject_cast<frmDisplayInDate*>(w), nullptr);
                            chooseIn(w, 3, QStringLiteral("Ram Lal"));
                            pressKey(w, Qt::Key_F12);
                            pressEscTwice(w);
                        },
                        [&](QWidget* w) {
                            auto* report = qobject_cast<frmDisplayOrderReport*>(w);
                            ASSERT_NE(report, nullptr);
                            VSFlexGrid& g = *report->Grid();
                            // Row 1 is read below without a further check, so an empty report has
                            // to stop the handler here.
                            ASSERT_GT(g.Rows(), 1);
                            // Reads the first data row afresh at each call, so the same lambda
                            // serves before and after the period changes.
                            const auto line = [&] {
                                QStringList cells;
                                for (int c = 0; c < 6; ++c)
                                    cells << g.TextMatrix(1, c);
                                return cells.join('|');
                            };
                            before = line();
                            g.setFocus();
                            // The period window opens and is answered by the next handler during
                            // this key press; the row read afterwards already reflects the new
                            // dates.
                            QTest::keyClick(&g, Qt::Key_F2, Qt::AltModifier);
                            after = line();
                            QTest::keyClick(&g, Qt::Key_V, Qt::AltModifier);
                            w->close();
                        },
                        [&](QWidget* w) {
                            auto* dates = qobject_cast<frmDate*>(w);
                            ASSERT_NE(dates, nullptr);
                            // Only the end date is replaced, with 20 April, one day before the
                            // sale. The start date stays as proposed, and Enter on both fields
                            // accepts the period.
                            dates->txtSmartText(1)->clear();
                            QTest::keyClicks(dates->txtSmartText(1), sold.addDays(-1).toString("dd/MM/yyyy"));
                            QTest::keyClick(dates->txtSmartText(0), Qt::Key_Return);
                            QTest::keyClick(dates->txtSmartText(1), Qt::Key_Return);
                        },
                        [](QWidget* options) { pressKey(options, Qt::Key_F12); },
                        [&](QWidget* preview) {
                            caption = preview->property("WindowCaption").toString();
                            pressKey(preview, Qt::Key_Escape);
                        }});
    main->MenuClick(QStringLiteral("mnuDisplayOrderReport"), 1);
    // The sales order reads in its own direction: ordered 10, supplied 4, 6 left.
    EXPECT_EQ(before, "Bolt|Pcs|10.000|4.000|6.000|40.00");
    // With the sale outside the period nothing is supplied: all 10 remain and the percentage falls
    // from 4 / 10 = 40.00 to 0.00.
    EXPECT_EQ(after, "Bolt|Pcs|10.000|0.000|10.000|0.00");
    EXPECT_EQ(caption, "Order Status - Party Wise");
}

// Display, MIS Reports: Cash Flow shows its months, Masters Statistics the counts with their
// total and no print.
TEST_F(MisOrderMenuTest, CashFlowAndMasterStatisticsOpenFromTheMenu)
{
    QString cash, masters, total;
    QStringList told;
    // One answer for the one message expected, the refusal to print. The script has to exist
    // before the menu clicks and is read at the end through shown().
    MessageScript answers({0});
    // One handler for each menu click below: Cash Flow first, then Masters Statistics.
    ModalDriver driver({[&](QWidget* w) {
                            auto* report = qobject_cast<frmDisplayMISReport*>(w);
                            ASSERT_NE(report, nullptr);
                            cash = report->Label(0)->text() + '|' + report->Label(1)->text() + '|' +
                                   QString::number(report->Grid()->Rows()) + '|' +
                                   report->Grid()->TextMatrix(0, 2);
                            w->close();
                        },
                        [&](QWidget* w) {
                            auto* report = qobject_cast<frmDisplayMISReport*>(w);
                            ASSERT_NE(report, nullptr);
                            masters =
                                report->Grid()->TextMatrix(1, 0) + '|' + report->Grid()->TextMatrix(1, 1);
                            total = report->Label(2)->text();
                            report->Grid()->setFocus();
                            // No print options or preview handler follows, because this report
                            // answers Alt+V with a message instead of a window.
                            QTest::keyClick(report->Grid(), Qt::Key_V, Qt::AltModifier);
                            w->close();
                        }});
    main->MenuClick(QStringLiteral("mnuDisplayMIS"), 1);
    main->MenuClick(QStringLiteral("mnuDisplayMIS"), 6);
    // The sub-heading names the company's own year; the twelve months and the year's row stand
    // under the heading row.
    EXPECT_EQ(cash, "Cash Flow|F. Y From " + company->FinYearFrom().toString("dd-MM-yyyy") + "|14|InFlow");
    EXPECT_NE(company->FinYearFrom().year(), 2002);
    // The expected count is taken from the database, so the test does not depend on how many
    // accounts a new company starts with.
    const int accounts = db().scalar("SELECT Count(*) FROM Master WHERE MasterType = 2").toInt();
    EXPECT_EQ(masters, QString("Accounts|%1").arg(accounts));
    EXPECT_TRUE(total.startsWith("Total Masters = ")) << total.toStdString();
    EXPECT_EQ(shown(answers), QStringList{"Printing of this report is not available."});
}

// Display, MIS Reports, Cash Flow and Funds Flow, on a year of vouchers saved through the
// voucher records: cash 10,000.00 and the bank 2,50,000.00 at the opening; 10-04 a receipt of
// 12,50,000.50 from Ram Lal into the bank; 15-04 cash of 5,000.00 paid into the bank (no flow);
// 20-05 the rent of 3,000.25 paid in cash; 25-05 Shyam Traders paid 1,00,000.00 from the bank;
// 05-06 a journal charging Ram Lal 2,00,000.00 of sales. Cash flows in with the receipt and
// out with the two payments; working capital moves only with the rent and the sales, as a
// party's receipt or payment moves it between current accounts.
TEST_F(MisOrderMenuTest, CashAndFundsFlowShowTheMonthsOfTheYear)
{
    // Adds an account under an existing group; the group's CodeString is looked up first, since
    // the new account's path extends it.
    const auto addAccount = [&](qint32 code, const char* name, qint32 group) {
        const QString path = db().scalar("SELECT CodeString FROM Master WHERE Code = ?", {group}).toString();
        db().execute("INSERT INTO Master (Code, MasterType, Name, ParentGrp, CodeString, B11) VALUES (?, 2, ?, ?, ?, 0)",
                     {code, QString::fromLatin1(name), group, CodeString::Path(path, code)});
    };
    // Cash, rent and sales are used by code without being added here, so the new company must
    // already have them. Only the bank and the two parties are created.
    constexpr qint32 cash = 56, rent = 73, sales = 82, bank = 9111, ram = 9112, shyam = 9113;
    addAccount(bank, "State Bank", 1);
    addAccount(ram, "Ram Lal", 27);
    addAccount(shyam, "Shyam Traders", 26);
    // The openings as the account master keeps them (the company's Cash has its balance row).
    for (const auto& [account, opening] : {std::pair{cash, -10000.0}, std::pair{bank, -250000.0}}) {
        const QVariantList key{account, company->CurrentYear()};
        // The opening row is inserted only when missing, so an account never gets a second one;
        // the update then sets the amount in either case. Debit balances are negative: 10,000 and
        // 2,50,000 make the 2,60,000.00 that April opens with.
        if (db().scalar("SELECT Count(*) FROM Trans21 WHERE MasterCode = ? AND S1 = ? AND S2 = 'OPBAL'", key).toInt() == 0)
            db().execute("INSERT INTO Trans21 (MasterCode, MasterType, S1, S2) VALUES (?, 2, ?, 'OPBAL')", key);
        db().execute("UPDATE Trans21 SET D1 = ? WHERE MasterCode = ? AND S1 = ? AND S2 = 'OPBAL'",
                     {opening, account, company->CurrentYear()});
    }
    const QDate from = company->FinYearFrom();
    // The voucher dates and the month rows below are written out for this year, so a different
    // start would make them all meaningless.
    ASSERT_EQ(from, QDate(2026, 4, 1));
    // Debits are negative and credits positive, and the lines of each voucher add up to zero.
    const struct
    {
        int type;
        QDate date;
        const char* number;
        std::vector<VoucherLine> lines;
    } vouchers[] = {{14, QDate(2026, 4, 10), "R-1", {{bank, -1250000.50}, {ram, 1250000.50}}},
                    {15, QDate(2026, 4, 15), "C-1", {{bank, -5000}, {cash, 5000}}},
                    {19, QDate(2026, 5, 20), "P-1", {{rent, -3000.25}, {cash, 3000.25}}},
                    {19, QDate(2026, 5, 25), "P-2", {{shyam, -100000}, {bank, 100000}}},
                    {16, QDate(2026, 6, 5), "J-1", {{ram, -200000}, {sales, 200000}}}};
    // Each voucher gets a fresh window. A failed save ends the test at once, naming the voucher,
    // since every later balance would be wrong.
    for (const auto& v : vouchers) {
        VoucherWindow w;
        ASSERT_TRUE(w.save(1, v.type, v.date, QString::fromLatin1(v.number), v.lines)) << v.number;
        ASSERT_TRUE(w.linesSaved) << v.number;
    }
    QStringList cashRows, fundsRows;
    QString fundsTitle;
    // Makes a handler that appends a report's rows to the given list and then closes the window.
    // The handler refers to the caller's list itself, so that list has to outlive the driver's use
    // of it.
    const auto read = [](QStringList& into) {
        return [&into](QWidget* w) {
            auto* report = qobject_cast<frmDisplayMISReport*>(w);
            ASSERT_NE(report, nullptr);
            const VSFlexGrid& g = *report->Grid();
            for (int r = 1; r < g.Rows(); ++r)
                into << QStringList{g.TextMatrix(r, 0), g.TextMatrix(r, 1), g.TextMatrix(r, 2),
                                    g.TextMatrix(r, 3), g.TextMatrix(r, 4)}
                            .join('|');
            w->close();
        };
    };
    QString printed, caption;
    // Cash Flow is printed before its rows are read, because read() closes the window. The print
    // options and preview handlers run during Alt+V, and the last handler serves the second menu
    // click, Funds Flow.
    ModalDriver driver({[&](QWidget* w) {
                            auto* report = qobject_cast<frmDisplayMISReport*>(w);
                            ASSERT_NE(report, nullptr);
                            report->Grid()->setFocus();
                            QTest::keyClick(report->Grid(), Qt::Key_V, Qt::AltModifier);
                            printed = clsPrintFile::Decode(fileBytes(programFile(QStringLiteral("MisRep.tmp"))));
                            read(cashRows)(w);
                        },
                        [](QWidget* options) { pressKey(options, Qt::Key_F12); },
                        [&](QWidget* preview) {
                            caption = preview->property("WindowCaption").toString();
                            pressKey(preview, Qt::Key_Escape);
                        },
                        [&](QWidget* w) {
                            // The title is taken first, while the window is still open.
                            fundsTitle = qobject_cast<frmDisplayMISReport*>(w)->Label(0)->text();
                            read(fundsRows)(w);
                        }});
    main->MenuClick(QStringLiteral("mnuDisplayMIS"), 1);
    main->MenuClick(QStringLiteral("mnuDisplayMIS"), 2);
    // Builds the cells of a month without movement, where opening and closing are the same figure.
    // It returns a list of one string, hence the first() at its callers.
    const auto flat = [](const char* figure) {
        return QStringList{} << QString::fromLatin1(figure) + "|0.00|0.00|" + QString::fromLatin1(figure);
    };
    // April: 2,60,000.00 + 12,50,000.50 = 15,10,000.50, with the 5,000 moved from cash to bank
    // left out of both flows. May: 3,000.25 + 1,00,000.00 = 1,03,000.25 goes out, leaving
    // 14,07,000.25.
    QStringList cashMonths{"April|2,60,000.00|12,50,000.50|0.00|15,10,000.50",
                           "May|15,10,000.50|0.00|1,03,000.25|14,07,000.25"};
    // June is flat here, since its journal touches neither cash nor bank.
    for (const char* month : {"June", "July", "August", "September", "October", "November", "December",
                              "January", "February", "March"})
        cashMonths << QString::fromLatin1(month) + '|' + flat("14,07,000.25").first();
    // The year's line takes April's opening and March's closing and adds up only the two flow
    // columns.
    cashMonths << "Grand Total|2,60,000.00|12,50,000.50|1,03,000.25|14,07,000.25";
    EXPECT_EQ(cashRows, cashMonths);
    // The receipt in April and the payment to Shyam Traders in May do not show. May loses only the
    // rent, 2,60,000.00 - 3,000.25 = 2,56,999.75, and June gains the sales of 2,00,000.00.
    QStringList fundsMonths{"April|2,60,000.00|0.00|0.00|2,60,000.00", "May|2,60,000.00|0.00|3,000.25|2,56,999.75",
                            "June|2,56,999.75|2,00,000.00|0.00|4,56,999.75"};
    for (const char* month : {"July", "August", "September", "October", "November", "December", "January",
                              "February", "March"})
        fundsMonths << QString::fromLatin1(month) + '|' + flat("4,56,999.75").first();
    fundsMonths << "Grand Total|2,60,000.00|2,00,000.00|3,000.25|4,56,999.75";
    EXPECT_EQ(fundsRows, fundsMonths);
    EXPECT_EQ(fundsTitle, "Funds Flow ( Working Capital Basis )");
    // Alt+V previews the months as the grid shows them, each figure apart from the next, and
    // the year's line.
    EXPECT_EQ(caption, "Cash Flow");
    // Splitting on runs of line ends drops blank lines between rows, and contains() then compares
    // whole lines, so a stray space or a shifted column fails.
    const QStringList lines = printed.split(QRegularExpression("[\r\n]+"));
    // Lays out a printed row as five columns of 16 characters, the first aligned left and the
    // figures right. "2,60,000.00" has 11 characters, so 5 spaces keep it apart from the column
    // before.
    const auto line = [](const QStringList& cells) {
        QString text = cells[0].leftJustified(16);
        for (int c = 1; c < cells.size(); ++c)
            text += cells[c].rightJustified(16);
        return text;
    };
    EXPECT_TRUE(lines.contains(line({"Month", "Opening", "InFlow", "OutFlow", "NettFlow"}))) << printed.toStdString();
    // The first month, the last month and the year's line stand for the whole table, whose rows
    // were already compared in full on the grid.
    for (const QStringList& cells : {QStringList{"April", "2,60,000.00", "12,50,000.50", "0.00", "15,10,000.50"},
                                     QStringList{"March", "14,07,000.25", "0.00", "0.00", "14,07,000.25"},
                                     QStringList{"Grand Total", "2,60,000.00", "12,50,000.50", "1,03,000.25",
                                                 "14,07,000.25"}})
        EXPECT_TRUE(lines.contains(line(cells))) << line(cells).toStdString() << '\n' << printed.toStdString();
}

} // namespace
