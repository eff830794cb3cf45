/*
 * Walks from the Display menu through the chooser to the sales and purchase analyses and the query
 * lists, and checks their rows, totals, printed files and messages. Tests store vouchers straight
 * into Trans1 and Trans2, hand a ModalDriver one step for each window expected, and then send the
 * menu keys. The driver must exist first, because the key that takes the last menu entry returns
 * only when the windows it opened are closed. The qe helpers build the steps that several tests
 * share; the last test opens the query list directly, without the menu.
 */
#include "MainWindowFixture.h"

#include "QueryCriteriaSteps.h"
#include "SmartTextBox.h"
#include "clsConfigFeatureAccount.h"
#include "clsConfigFeatureInventory.h"
#include "clsWindowOpener.h"
#include "frmDate.h"
#include "frmDisplayAnalysis.h"
#include "frmDisplayQuery.h"
#include "frmOptions.h"
#include "frmOptionsSalePurcAnal.h"
#include "frmPrintOptions.h"
#include "modFeatureMenus.h"
#include "modEntryFunction.h"
#include "modWindowRights.h"
#include "support/NewCompanyCodes.h"

#include <QFile>
#include <optional>
#include <cmath>
#include <QLabel>
#include <QMenu>

namespace {

// From the main window by keys through the chooser to the analyses and the query lists.
class QueryChooserEndToEndTest : public OpenCompanyTest
{
protected:
    // Codes of the masters SetUp inserts. Its INSERT spells the same numbers out, so both places
    // must change together; 9706 and 9707 are inserted there too and go into CM6 and CM7 of the
    // stock lines.
    static constexpr qint32 kQeGroup = 9701, kQeBoot = 9702, kQeSlipper = 9703, kQeParty = 9704, kQeSupplier = 9705;

    void SetUp() override
    {
        // Must run before the rest, which uses the company and the database it opens.
        OpenCompanyTest::SetUp();
        company->ConfigAccount()->setMaintainVoucherSeries(false);
        company->ConfigInventory()->setMaintainItemSplFeature(false);
        // A CodeString is the parent's string followed by the master's own code in six digits:
        // Footwear is 009701, so Boot is 009701 + 009702. The two bound values give Boot and
        // Slipper the unit kPcs.
        db().execute("INSERT INTO Master (Code, MasterType, Name, ParentGrp, CodeString, CM1, B11) VALUES "
                     "(9701, 5, 'Footwear', 0, '009701', 0, 0), "
                     "(9702, 6, 'Boot', 9701, '009701009702', ?, 0), "
                     "(9703, 6, 'Slipper', 9701, '009701009703', ?, 0), "
                     "(9704, 2, 'Delhi Party', 27, '000005000027009704', 0, 0), "
                     "(9705, 2, 'Agra Supplier', 27, '000005000027009705', 0, 0), "
                     "(9706, 52, 'Red', 0, '', 0, 0), (9707, 51, 'M', 0, '', 0, 0)",
                     {kPcs, kPcs});
        // The vouchers and the periods set in the tests are dated from this day.
        yearFrom = company->FinYearFrom();
    }

    // A sale (type 9, quantity out) or a purchase (type 2, quantity in) of one line, with its
    // header as invoices store them.
    void qeLine(int vchCode, int vchType, qint32 item, qint32 party, double qty, double amount)
    {
        // Day 3 lies inside the periods that start at yearFrom, and still inside when the reload
        // test moves the start by one day.
        const QDate date = yearFrom.addDays(3);
        // The header takes the amount without its sign; the direction of the stock is kept in the
        // line.
        db().execute("INSERT INTO Trans1 (VchCode, VchType, VchDate, VchNo, AutoVchNo, MasterCode1, MasterCode2, D101, "
                     "D102) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)",
                     {vchCode, vchType, date, QString::number(vchCode), vchCode, party, kMainGodown, std::fabs(amount),
                      std::fabs(amount)});
        // Value1 and Value3 keep the sign while D1, D2 and D5 do not. For -2 and -1200 that gives
        // D1 = 2, D2 = 600, D5 = 1200, Value1 = -2 and Value3 = -1200. The quantity must not be 0,
        // as the price is found by dividing by it. SrNumber is fixed at 1, so a voucher code is
        // used for one call.
        db().execute("INSERT INTO Trans2 (RecType, VchCode, VchType, VchDate, VchNo, SrNumber, MasterCode1, MasterCode2, "
                     "CM1, CM2, CM6, CM7, D1, D2, D5, Value1, Value3) VALUES (2, ?, ?, ?, ?, 1, ?, ?, ?, ?, 9706, 9707, ?, ?, ?, ?, "
                     "?)",
                     {vchCode, vchType, date, QString::number(vchCode), item, kMainGodown, party, kPcs, std::fabs(qty),
                      std::fabs(amount / qty), std::fabs(amount), qty, amount});
    }

    // Alt+D opens Display; each caption is reached with Down and opened with Right, the last
    // taken with Enter.
    void qeMenuByKeys(const QStringList& path)
    {
        QTest::keyClick(main.get(), Qt::Key_D, Qt::AltModifier);
        for (int i = 0; i < path.size(); ++i) {
            // Looked up again for each caption, because the submenu opened by Right becomes the
            // active popup.
            auto* popup = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            ASSERT_NE(popup, nullptr) << path[i].toStdString();
            // Nothing is pressed when the caption is highlighted already. The highlight goes round
            // in a menu, so the limit of 60 is what ends the search for a caption that is not
            // there.
            for (int n = 0; n < 60 && !(popup->activeAction() && popup->activeAction()->text() == path[i]); ++n)
                QTest::keyClick(popup, Qt::Key_Down);
            // Tells a caption that was found from a search that ran out, and names the caption in
            // the failure.
            ASSERT_TRUE(popup->activeAction() && popup->activeAction()->text() == path[i]) << path[i].toStdString();
            // Right opens a submenu and Enter takes the last entry. For a path of two captions, i
            // = 0 sends Right and i = 1 sends Enter.
            QTest::keyClick(popup, i + 1 < path.size() ? Qt::Key_Right : Qt::Key_Return);
        }
    }

    // The chooser: the scope typed and taken, then Esc once back in it.
    static ModalDriver::Step qeChoose(const QString& typed, QString* caption = nullptr)
    {
        // The step runs long after this function has returned, so the text is captured as a copy.
        // The caption is written through a pointer, and its target must outlive the driver.
        return [typed, caption](QWidget* w) {
            ASSERT_NE(qobject_cast<frmOptions*>(w), nullptr);
            // The caption is optional; several tests do not ask for it.
            if (caption)
                *caption = w->windowTitle();
            SmartTextBox* f = field(w, QStringLiteral("txtSmartCombo_0"));
            // The start of an entry is enough, such as "One" for "One Item" or "One Party". An
            // empty text types nothing, and Enter takes what the field offers by itself.
            QTest::keyClicks(f, typed);
            QTest::keyClick(f, Qt::Key_Return);
            // Enter above comes back after the windows it opened have closed, so this key reaches
            // the chooser and not one of them.
            pressKey(w, Qt::Key_Escape);
        };
    }

    // The analysis options: the master picked, the period from the year's start, Show.
    ModalDriver::Step qeAnalysisOptions(const QString& master, QString* caption)
    {
        // Captures this for yearFrom, which is read when the step runs.
        return [this, master, caption](QWidget* w) {
            auto* options = qobject_cast<frmOptionsSalePurcAnal*>(w);
            ASSERT_NE(options, nullptr);
            *caption = w->windowTitle();
            // The same field takes the item in the item-wise analysis and the party in the
            // party-wise one.
            chooseIn(w, 4, master);
            // The date is put in as a value, so the step does not depend on how a date is typed.
            modEntryFunction::TextBox_Let(*options->txtSmartText(1), yearFrom);
            pressKey(w, Qt::Key_F12);
            // Reached once the analysis opened by F12 has been closed again.
            pressEscTwice(w);
        };
    }

    // Turns the analysis into text: the heading first, then one string for each grid row, with its
    // cells joined by a bar. An analysis with a single row under its heading therefore gives two
    // entries.
    static QStringList qeAnalysisRows(frmDisplayAnalysis* analysis)
    {
        QStringList rows{analysis->Label(1)->text()};
        for (int r = 1; r < analysis->Grid()->Rows(); ++r) {
            QStringList cells;
            // Hidden columns are left out, so the tests compare what the window shows.
            for (int c = 0; c < analysis->Grid()->Cols(); ++c)
                if (!analysis->Grid()->ColHidden(c))
                    cells << analysis->Grid()->TextMatrix(r, c);
            rows << cells.join(QLatin1Char('|'));
        }
        return rows;
    }

    // Accepts the print options as they come up; the preview follows.
    static ModalDriver::Step qePrintOptionsConfirmed()
    {
        return [](QWidget* w) {
            ASSERT_NE(qobject_cast<frmPrintOptions*>(w), nullptr);
            pressKey(w, Qt::Key_F12);
        };
    }

    // Notes the caption and the file of the preview as "caption|file", then closes it.
    static ModalDriver::Step qePreview(QString* previewed)
    {
        return [previewed](QWidget* preview) {
            *previewed = preview->property("WindowCaption").toString() + QLatin1Char('|') +
                         preview->property("FileName").toString();
            // Without this the preview would stay open and the key that started the printing would
            // not return.
            pressKey(preview, Qt::Key_Escape);
        };
    }

    QDate yearFrom;
};

// Display > Sales Analysis > Item-wise > "One Item": the chooser opens the analysis options of
// one item, and Show the analysis of that item's sales only.
TEST_F(QueryChooserEndToEndTest, SalesAnalysisOfOneItemListsThatItemsSales)
{
    // Two sales whose amounts cannot be mistaken for each other: "250.00" is not part of
    // "1200.00", so the search for it further down is a true test that the Slipper is missing.
    qeLine(1, 9, kQeBoot, kQeParty, -2, -1200);
    qeLine(2, 9, kQeSlipper, kQeParty, -5, -250);
    QString chooser, options;
    QStringList rows;
    ModalDriver driver({qeChoose(QStringLiteral("One"), &chooser), qeAnalysisOptions(QStringLiteral("Boot"), &options),
                        [&rows](QWidget* w) {
                            auto* analysis = qobject_cast<frmDisplayAnalysis*>(w);
                            ASSERT_NE(analysis, nullptr);
                            // Copied out while the window exists; the checks run after it has
                            // closed.
                            rows = qeAnalysisRows(analysis);
                            w->close();
                        }});
    qeMenuByKeys({QStringLiteral("Sales Analysis"), QStringLiteral("Item-wise")});
    EXPECT_EQ(chooser, QStringLiteral("Sales Analysis"));
    EXPECT_EQ(options, QStringLiteral("Sales Analysis (Item Wise)"));
    // The item in the heading, its sale alone below it.
    ASSERT_EQ(rows.size(), 2) << rows.join('\n').toStdString();
    EXPECT_TRUE(rows[0].contains(QStringLiteral("Boot"))) << rows[0].toStdString();
    const QString listed = rows[1];
    EXPECT_TRUE(listed.contains(QStringLiteral("1200.00"))) << listed.toStdString();
    EXPECT_FALSE(listed.contains(QStringLiteral("250.00"))) << listed.toStdString();
}

// Purchase Analysis > Party-wise > "One Party", then Alt+V: the print options and the preview
// of "Anal.tmp" with the party's purchase in it.
TEST_F(QueryChooserEndToEndTest, PurchaseAnalysisOfOnePartyPreviewsAnalTmp)
{
    // A file left by an earlier run would otherwise satisfy the checks at the end.
    QFile::remove(programFile(QStringLiteral("Anal.tmp")));
    // Purchases have positive quantities. The second belongs to another party and must stay out of
    // the analysis.
    qeLine(3, 2, kQeBoot, kQeSupplier, 4, 2000);
    qeLine(4, 2, kQeSlipper, kQeParty, 7, 350);
    QString options, previewed;
    QStringList rows;
    ModalDriver driver({qeChoose(QStringLiteral("One")), qeAnalysisOptions(QStringLiteral("Agra Supplier"), &options),
                        [&rows](QWidget* w) {
                            auto* analysis = qobject_cast<frmDisplayAnalysis*>(w);
                            ASSERT_NE(analysis, nullptr);
                            rows = qeAnalysisRows(analysis);
                            analysis->Grid()->setFocus();
                            // The print options and the preview open inside this key press, so
                            // their steps come after this one in the driver's list although this
                            // step has not ended yet.
                            QTest::keyClick(analysis->Grid(), Qt::Key_V, Qt::AltModifier);
                            QApplication::processEvents();
                            // Closed last, when the preview is gone.
                            w->close();
                        },
                        qePrintOptionsConfirmed(), qePreview(&previewed)});
    qeMenuByKeys({QStringLiteral("Purchase Analysis"), QStringLiteral("Party-wise")});
    EXPECT_EQ(options, QStringLiteral("Purch Analysis (Party Wise)"));
    // The party in the heading, its purchase alone below it.
    ASSERT_EQ(rows.size(), 2) << rows.join('\n').toStdString();
    EXPECT_TRUE(rows[0].contains(QStringLiteral("Agra Supplier"))) << rows[0].toStdString();
    EXPECT_TRUE(rows[1].contains(QStringLiteral("2000.00"))) << rows[1].toStdString();
    // The file name alone is checked here; the caption in front of the bar is left open.
    EXPECT_TRUE(previewed.endsWith(QStringLiteral("|Anal.tmp"))) << previewed.toStdString();
    const QByteArray printed = fileBytes(programFile(QStringLiteral("Anal.tmp")));
    EXPECT_TRUE(printed.contains("Agra Supplier")) << printed.constData();
    // The amount is accepted with or without a thousands separator.
    EXPECT_TRUE(printed.contains("2000.00") || printed.contains("2,000.00")) << printed.constData();
}

// Display > Query System > "Query On Transaction" > "Sales", an amount criterion, Show: the
// list has the sales that pass it, and Alt+V previews "Query.tmp" with them.
TEST_F(QueryChooserEndToEndTest, SalesQueryWithACriterionListsAndPreviewsQueryTmp)
{
    // Removed first, so that the bytes read at the end are those of this run.
    QFile::remove(programFile(QStringLiteral("Query.tmp")));
    qeLine(5, 9, kQeBoot, kQeParty, -2, -1200);
    qeLine(6, 9, kQeSlipper, kQeParty, -5, -250);
    QStringList items;
    QString previewed;
    ModalDriver driver({qeChoose(QStringLiteral("Sales")),
                        [](QWidget* w) {
                            // The criterion set here is an item: Y in the text field, then Boot
                            // chosen in field 6. The Slipper sale fails it.
                            type(w, "txtSmartText_6", QStringLiteral("Y"));
                            chooseIn(w, 6, QStringLiteral("Boot"));
                            pressKey(w, Qt::Key_F12);
                            pressEscTwice(w);
                        },
                        QueryPeriodConfirmed(),
                        [&items](QWidget* w) {
                            auto* list = qobject_cast<frmDisplayQuery*>(w);
                            ASSERT_NE(list, nullptr);
                            // Rows with an empty item cell, such as the row of totals, are passed
                            // over.
                            for (int r = 1; r < list->Grid()->Rows(); ++r)
                                if (!list->Grid()->TextMatrix(r, 4).isEmpty())
                                    items << list->Grid()->TextMatrix(r, 4);
                            list->Grid()->setFocus();
                            // Sent before Esc, because the list has to be open for the preview to
                            // be made from it.
                            QTest::keyClick(list->Grid(), Qt::Key_V, Qt::AltModifier);
                            QApplication::processEvents();
                            QTest::keyClick(list->Grid(), Qt::Key_Escape);
                        },
                        qePrintOptionsConfirmed(), qePreview(&previewed)});
    qeMenuByKeys({QStringLiteral("Query System"), QStringLiteral("Query On Transaction")});
    // One entry proves both that the Boot sale passed and that the Slipper sale was held back.
    EXPECT_EQ(items, QStringList({QStringLiteral("Boot")}));
    EXPECT_EQ(previewed, QStringLiteral("List Of Sales Invoice|Query.tmp"));
    const QByteArray printed = fileBytes(programFile(QStringLiteral("Query.tmp")));
    EXPECT_TRUE(printed.contains("Boot"));
    // The printed file follows the criterion as the list does.
    EXPECT_FALSE(printed.contains("Slipper"));
}

// Display > Query System > "Query On Transaction" > " ALL", Show: every voucher's stock lines
// as they move stock, none of a sales order. In counts up and out down: the purchase of 10
// Boots, the sale of 4, the production of 3 Slippers from 6 Boots and the transfer of 2 Boots
// from the Main Godown to the Shop (in at the Shop, out of the Main Godown) leave 10 - 4 + 3 -
// 6 + 2 - 2 = 3; the amounts, at cost and at sale values side by side, have no total.
TEST_F(QueryChooserEndToEndTest, AllTypesListTheStockLinesSignedAndTotalTheQuantity)
{
    // A second godown, needed by the transfer alone and so inserted here and not in SetUp.
    constexpr qint32 kQeShop = 9708;
    company->ConfigInventory()->setMaintainMultiGodown(true);
    db().execute("INSERT INTO Master (Code, MasterType, Name, ParentGrp, CodeString, B11) "
                 "VALUES (?, 11, 'Shop', 301, '000301009708', 0)",
                 {kQeShop});
    const QDate date = yearFrom.addDays(3);
    // Writes a header without amounts, which suffices as this test reads its figures from the
    // stock lines.
    const auto header = [&](int code, int vchType, qint32 party, qint32 centre) {
        db().execute("INSERT INTO Trans1 (VchCode, VchType, VchDate, VchNo, AutoVchNo, MasterCode1, MasterCode2) "
                     "VALUES (?, ?, ?, ?, ?, ?, ?)",
                     {code, vchType, date, QString::number(code), code, party, centre});
    };
    // Unlike qeLine it takes the record type, the line number and the godown, so that one voucher
    // can have several lines and a line can be something other than stock.
    const auto line = [&](int code, int vchType, int recType, int sr, qint32 item, qint32 centre, double qty,
                          double amount) {
        db().execute("INSERT INTO Trans2 (RecType, VchCode, VchType, VchDate, VchNo, SrNumber, MasterCode1, MasterCode2, "
                     "CM2, CM6, CM7, D1, D2, D5, Value1, Value3, I1) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, 9706, 9707, ?, ?, "
                     "?, ?, ?, 1)",
                     {recType, code, vchType, date, QString::number(code), sr, item, centre, kPcs, std::fabs(qty),
                      std::fabs(amount / qty), std::fabs(amount), qty, amount});
    };
    header(1, 2, kQeSupplier, kMainGodown);
    line(1, 2, 2, 1, kQeBoot, kMainGodown, 10, 2000);
    header(2, 9, kQeParty, kMainGodown);
    line(2, 9, 2, 1, kQeBoot, kMainGodown, -4, -1200);
    header(3, 12, kQeParty, kMainGodown);
    // Record type 15 in place of 2 marks a line that moves no stock. Its 7 Boots must show up
    // neither in the rows nor in the total.
    line(3, 12, 15, 1, kQeBoot, kMainGodown, -7, -2100);
    header(4, 6, kMainGodown, kMainGodown);
    line(4, 6, 2, 1, kQeSlipper, kMainGodown, 3, 450);
    line(4, 6, 2, 501, kQeBoot, kMainGodown, -6, -1200);
    header(5, 5, kMainGodown, kQeShop);
    line(5, 5, 2, 1, kQeBoot, kQeShop, 2, 400);
    line(5, 5, 2, 1001, kQeBoot, kMainGodown, -2, -400);

    QStringList rows;
    QString totals;
    // With no text typed, the chooser's own first offer is taken, which here stands for all kinds
    // of voucher.
    ModalDriver driver({qeChoose(QString()),
                        [](QWidget* w) {
                            // 0 is the value for all kinds; a single kind has its own number, such
                            // as 11 for the approval issue in the next test.
                            EXPECT_EQ(w->property("FormType").toInt(), 0);
                            pressKey(w, Qt::Key_F12);
                            pressEscTwice(w);
                        },
                        QueryPeriodConfirmed(),
                        [&](QWidget* w) {
                            auto* list = qobject_cast<frmDisplayQuery*>(w);
                            ASSERT_NE(list, nullptr);
                            // The columns read are the voucher number (2), item (4), quantity (7),
                            // amount (14) and godown (15).
                            const VSFlexGrid& g = *list->Grid();
                            for (int r = 1; r < g.Rows(); ++r)
                                rows << QStringList{g.TextMatrix(r, 2), g.TextMatrix(r, 4), g.TextMatrix(r, 7),
                                                    g.TextMatrix(r, 14), g.TextMatrix(r, 15)}
                                            .join(QLatin1Char('|'));
                            totals = list->Label(5)->text();
                            QTest::keyClick(list->Grid(), Qt::Key_Escape);
                        }});
    qeMenuByKeys({QStringLiteral("Query System"), QStringLiteral("Query On Transaction")});
    // A voucher's second line leaves the number empty, as in "|Boot|-6.00". The last row is the
    // total, which has a quantity but no amount.
    EXPECT_EQ(rows, (QStringList{"1|Boot|10.00|2000.00|Main Godown", "2|Boot|-4.00|-1200.00|Main Godown",
                                 "4|Slipper|3.00|450.00|Main Godown", "|Boot|-6.00|-1200.00|Main Godown",
                                 "5|Boot|2.00|400.00|Shop", "|Boot|-2.00|-400.00|Main Godown", "||3.00||"}))
        << rows.join('\n').toStdString();
    // Parts of the totals line are set apart by five spaces. Vouchers 1, 2, 4 and 5 make the count
    // of 4, as the order is not among them; there is no part for the amount, which a list of sales
    // does have.
    const QString five(5, QLatin1Char(' '));
    // The stock moved adds up; purchases at cost and sales at their price do not.
    EXPECT_EQ(totals, QStringLiteral("No of Display Invoice : 4") + five + " Total Quantity : 3.00");
}

// A kind of voucher the company's settings switch off is told as such, also to the super
// user; switched on, the same choice opens its criteria.
TEST_F(QueryChooserEndToEndTest, AKindSwitchedOffSaysWhichSettingIsOff)
{
    company->ConfigInventory()->setEnableMatIssRcpt(false);
    // The setting and the menus are changed together, here and again below, so that the chooser
    // meets a consistent state.
    modGloble::BuildFeatureMenus(modGloble::InventoryFeatures);
    MessageScript answers({0});
    {
        // The chooser is the only window expected: the refusal is a message, and no criteria
        // window follows it.
        ModalDriver driver({qeChoose(QStringLiteral("Approval I"))});
        qeMenuByKeys({QStringLiteral("Query System"), QStringLiteral("Query On Transaction")});
    }
    EXPECT_EQ(shown(answers), QStringList{"Approval Issue vouchers are not in use in this company: \"Enable Approval "
                                          "Issue/Receipt\" in the Inventory Features is switched off."});

    company->ConfigInventory()->setEnableMatIssRcpt(true);
    modGloble::BuildFeatureMenus(modGloble::InventoryFeatures);
    // Starts at a value that is no kind of voucher, so a criteria window that never opened would
    // show in the check.
    int criteria = -1;
    {
        ModalDriver driver({qeChoose(QStringLiteral("Approval I")), [&criteria](QWidget* w) {
                                criteria = w->property("FormType").toInt();
                                pressEscTwice(w);
                            }});
        qeMenuByKeys({QStringLiteral("Query System"), QStringLiteral("Query On Transaction")});
    }
    EXPECT_EQ(criteria, 11);
    // The message list spans both halves of the test. Still one message means that the second
    // choice was not refused.
    EXPECT_EQ(shown(answers).size(), 1);
}

// Enter on a sale of the query's results opens it for change only for a user whom Sales >
// Modify is offered: withdrawn, the refusal is told, the invoice never comes up and the sale
// stays; given, the same key opens it.
TEST_F(QueryChooserEndToEndTest, EnterOnAResultOpensTheVoucherOnlyWithItsKindsModifyItem)
{
    qeLine(5, 9, kQeBoot, kQeParty, -2, -1200);
    // The refused pass comes first; the second pass then opens the same sale, which shows that the
    // refusal left it in place.
    for (const bool given : {false, true}) {
        SCOPED_TRACE(given ? "given" : "withdrawn");
        // Index 2 is the Modify entry of the Sales menu, the one the right to change a sale hangs
        // on here.
        main->setMenuVisible(QStringLiteral("mnuTransSales"), 2, given);
        // The refusal, or the invoice's quit question.
        MessageScript told({0});
        QStringList opened;
        // The invoice window is watched for in the refused pass; in the other it is expected, so
        // the list is empty.
        NeverShown guard(given ? QStringList() : QStringList{QStringLiteral("frmTransInvAdd")});
        ModalDriver driver({qeChoose(QStringLiteral("Sales")),
                            [](QWidget* w) {
                                pressKey(w, Qt::Key_F12);
                                pressEscTwice(w);
                            },
                            QueryPeriodConfirmed(),
                            [&opened, given](QWidget* w) {
                                auto* list = qobject_cast<frmDisplayQuery*>(w);
                                ASSERT_NE(list, nullptr);
                                // The row is searched for by item, so the test does not depend on
                                // where the list puts the sale. If there is no Boot, row ends at
                                // Rows() and the assertion stops the step before Select is given a
                                // row outside the grid.
                                int row = 1;
                                while (row < list->Grid()->Rows() && list->Grid()->TextMatrix(row, 4) != "Boot")
                                    ++row;
                                ASSERT_LT(row, list->Grid()->Rows());
                                list->Grid()->Select(row, 0);
                                list->Grid()->setFocus();
                                // A driver of its own for the invoice, made when one is expected.
                                // Being declared outside the if, it is still alive when Enter is
                                // pressed below.
                                std::optional<ModalDriver> entry;
                                if (given)
                                    entry.emplace(std::initializer_list<ModalDriver::Step>{[&opened](QWidget* invoice) {
                                        // The number after the colon is the voucher code, which
                                        // ties the window to the sale stored above as 5.
                                        opened << invoice->objectName() + ':' + invoice->property("InvoiceCode").toString();
                                        invoice->close();
                                    }});
                                QTest::keyClick(list->Grid(), Qt::Key_Return);
                                // Sent after the invoice or the refusal is done with, to close the
                                // list.
                                QTest::keyClick(list->Grid(), Qt::Key_Escape);
                            }});
        qeMenuByKeys({QStringLiteral("Query System"), QStringLiteral("Query On Transaction")});
        if (given) {
            EXPECT_EQ(opened, QStringList{"frmTransInvAdd:5"});
        } else {
            EXPECT_TRUE(opened.isEmpty());
            // 9 is the kind of voucher stored by qeLine above. The text comes from the program's
            // own function, so a change of wording does not break this test.
            EXPECT_EQ(shown(told), QStringList{modWindowRights::VoucherRefusedText(9, IMainWindow::Action::Modify)});
            EXPECT_TRUE(guard.seen().isEmpty());
        }
        // Opening or refusing must not remove the header; checked after both passes.
        EXPECT_EQ(db().scalar("SELECT Count(*) FROM Trans1 WHERE VchCode = 5").toInt(), 1);
    }
}

using QueryFailedReloadTest = QueryChooserEndToEndTest;

// The company's stock lines unreadable when the list loads again for a new period (a damaged
// company file): the failure is told, and no rows or totals of the earlier list are left.
TEST_F(QueryFailedReloadTest, AFailedReloadIsToldAndLeavesNoRowsOrTotals)
{
    // A single sale, so that the figures before the failure differ from the empty ones after it.
    qeLine(7, 9, kQeBoot, kQeParty, -2, -1200);
    const QString five(5, QLatin1Char(' '));
    QString before, after;
    int rowsBefore = 0, rowsAfter = -1;
    MessageScript told({0, 0});
    {
        // The list opens directly, so its step comes first; the period window is called up from it
        // with F2 and has the second step.
        ModalDriver driver({[&](QWidget* w) {
                                auto* list = qobject_cast<frmDisplayQuery*>(w);
                                ASSERT_NE(list, nullptr);
                                rowsBefore = list->Grid()->Rows();
                                before = list->Label(5)->text();
                                // The table is renamed while the list is open: the first load has
                                // worked, and the next one finds no Trans2.
                                RenameTable(db(), hub().DataPath(), QStringLiteral("Trans2"), QStringLiteral("Trans2Held"));
                                list->Grid()->setFocus();
                                QTest::keyClick(list->Grid(), Qt::Key_F2);
                                // F2 returns after the period is confirmed and the reload has
                                // failed, so this already reads the state left behind.
                                rowsAfter = list->Grid()->Rows();
                                after = list->Label(5)->text();
                                // Given its name back before the list is closed, so that whatever
                                // reads Trans2 next finds it again.
                                RenameTable(db(), hub().DataPath(), QStringLiteral("Trans2Held"), QStringLiteral("Trans2"));
                                QTest::keyClick(list->Grid(), Qt::Key_Escape);
                            },
                            [this](QWidget* w) {
                                auto* period = qobject_cast<frmDate*>(w);
                                ASSERT_NE(period, nullptr);
                                // Moves the start by one day to get a new period. The sale of day
                                // 3 still falls in it, so an empty list afterwards comes from the
                                // failure and not from the dates.
                                modEntryFunction::TextBox_Let(*period->txtSmartText(0), yearFrom.addDays(1));
                                QTest::keyClick(period->txtSmartText(1), Qt::Key_Return);
                            }});
        QVariantMap properties{{QStringLiteral("FormType"), 9},
                               {QStringLiteral("StartingDate"), yearFrom},
                               {QStringLiteral("EndingDate"), yearFrom.addDays(30)}};
        // Returns when the list is closed, so the values filled in by the steps can be checked
        // below.
        clsWindowOpener::Open(QStringLiteral("frmDisplayQuery"), properties, main.get());
    }
    // One sale and the grand-total row under the heading.
    EXPECT_EQ(rowsBefore, 3);
    // In a list of sales alone the totals are shown without a sign: the stored -2 and -1200 appear
    // as 2.00 and 1,200.00.
    EXPECT_EQ(before, QStringLiteral("No of Display Invoice : 1") + five + " Total Quantity : 2.00" + five +
                          " Total Amount : 1,200.00");
    // Just the heading is left; the row of totals goes as well.
    EXPECT_EQ(rowsAfter, 1);
    EXPECT_EQ(after, QStringLiteral("No of Display Invoice : 0") + five + " Total Quantity : 0.00" + five +
                         " Total Amount : 0.00");
    // The failure told as the program tells an unexpected error, naming the query.
    EXPECT_TRUE(shown(told).join(QLatin1Char('\n')).contains(QStringLiteral("Module Name : - clsDisplayQuery")))
        << shown(told).join(QLatin1Char('\n')).toStdString();
}

} // namespace
