/*
 * Runs the outstanding window against a real company database and checks what the grid, labels,
 * status bar and message line show. A test first writes openings to Trans21 or references to
 * Trans3 and then calls open(), which sets the properties before the window is shown. Data written
 * after that is expected in the grid only after ReLoadDisplayData or another open. FormType picks
 * the report: 1 and 2 list balances, 3 lists bills with their receipts, 4 checks credit limits,
 * and 5 and 6 are the ageing reports.
 */
#include "reports/windows/OutstandingWindowFixture.h"
#include "support/MessageScript.h"
#include "support/WindowKeys.h"

#include "SmartStatusBar.h"
#include "VSFlexGrid.h"
#include "VSFlexGridConstants.h"
#include "frmDisplayOutstanding.h"
#include "modReportWindows.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QTest>
#include <memory>

namespace {

class OutstandingWindow : public OutstandingWindowTest
{
protected:
    void osWinOpening(qint32 account, double amount) { openingOf(account, amount); }
    // Writes one reference row for kParty. RefNo is fixed at '1', so successive calls add to the
    // same reference: the tests give the bill as method 3 with a negative value and its receipts
    // as method 2 with positive ones. VoucherDate is 1 April 2007 whatever date is passed, and
    // without a due date NULL is stored.
    void osWinRef(qint32 vchCode, int method, const QDate& date, double value, const QDate& due = QDate())
    {
        // Max over an empty table gives NULL, which toLongLong turns into 0, so the first row gets
        // code 1.
        const qint64 code = db().scalar("SELECT Max(RefCode) FROM Trans3").toLongLong() + 1;
        db().execute("INSERT INTO Trans3 (RefCode, RecType, Method, VchCode, VchType, MasterCode1, VchDate, "
                     "VoucherDate, DueDate, RefNo, Value1) VALUES (?, 1, ?, ?, 9, ?, ?, ?, ?, '1', ?)",
                     {code, method, vchCode, kParty, date, QDate(2007, 4, 1), due.isValid() ? QVariant(due) : QVariant(),
                      value});
    }
    // Accounts "Party 01" to "Party nn" under Sundry Debtors, each with a debit opening.
    void osWinParties(int count)
    {
        // All openings go, including those of accounts outside the range, so that the balances
        // come from these parties alone. Removing the masters 7000 to 7099 lets a test call this
        // again with another count. The count has to stay below 100, since a master from 7100 on
        // would survive the next call.
        db().execute("DELETE FROM Trans21");
        db().execute("DELETE FROM Master WHERE Code >= 7000 AND Code < 7100");
        for (int i = 1; i <= count; ++i) {
            // The number is padded to two digits so that order by name is also order by number:
            // "Party 02" comes before "Party 10".
            addMaster(7000 + i, 2, QStringLiteral("Party %1").arg(i, 2, 10, QLatin1Char('0')), kDebtorsGroup);
            osWinOpening(7000 + i, -100.0 * i);
        }
    }
    QString label(int i) const { return window->Label(i)->text(); }
    // Headings of the visible columns only, in grid order. A position in this list is therefore
    // not a grid column once a column before it is hidden.
    QStringList shownHeadings() const
    {
        QStringList out;
        for (int c = 0; c < grid().Cols(); ++c)
            if (!grid().ColHidden(c))
                out << grid().TextMatrix(0, c);
        return out;
    }
    // Cells of one row with the hidden columns included, so that an index here equals the grid
    // column.
    QStringList row(int r) const
    {
        QStringList out;
        for (int c = 0; c < grid().Cols(); ++c)
            out << grid().TextMatrix(r, c);
        return out;
    }

};

TEST_F(OutstandingWindow, EachKindShowsItsCaptionLayoutAndInformationLines)
{
    // These two openings feed all the cases. The debit of 1500 is the row of kinds 1 and 5, where
    // the ageing puts it both in the pending total and under "> 180"; the credit of 700 is the row
    // of kind 2.
    osWinOpening(kParty, -1500);
    osWinOpening(kSupplier, 700);
    // The group's path is read from the books rather than written out, so the ageing cases follow
    // whatever the company stores for this group.
    const QString debtors = db().scalar("SELECT CodeString FROM Master WHERE Code = 27").toString();
    struct Case
    {
        // Some members switch checks: an empty line4 means that label 4 must be hidden, and an
        // empty firstRow means that the data rows are not compared.
        int kind;
        QVariantMap more;
        QString caption, title, line1, line4;
        QStringList headings;
        QStringList firstRow; // shown cells of row 1
        QString help;
    };
    const QString alt = QStringLiteral(" Alt+F2=>Period  ");
    for (const Case& c : {
             // Kind 3 occurs twice because its layout depends on the account: with an AccountCode
             // the Account column is hidden, without one it leads the row. In the second case the
             // start of 27 July 1979 is not what label 4 shows; the line begins at 1 April 2007,
             // the start of the year.
             Case{1, {}, "Amount Receivable", "Amount Receivable", "As On : 31-Mar-2008", "", {"Account", "Balance"},
                  {"Ram Lal", "1,500.00"}, alt},
             Case{2, {{"EndingDate", QDate(2007, 6, 30)}}, "Amount Payable", "Amount Payable", "As On : 30-Jun-2007", "",
                  {"Account", "Balance"}, {"Shyam Traders", "700.00"}, alt},
             Case{3, {{"AccountCode", kParty}, {"AccountName", "Ram Lal"}}, "Bill to Bill - (By Account)",
                  "Bill to Bill Detail", "Account Name : Ram Lal", "From 01-Apr-2007 to 31-Mar-2008",
                  {"Ref No", "Date", "Amount", "Due Date", "Rcpt Date", "Rcpt Amt", "Balance", "Day", "Due", "Int."}, {},
                  alt + "F4=>Ledger  F5=>As On Date  F6=>Rate of Interest"},
             Case{3, {{"StartingDate", QDate(1979, 7, 27)}}, "Bill to Bill - for All Account", "Bill to Bill Detail",
                  "for All Account", "From 01-Apr-2007 to 31-Mar-2008",
                  {"Account", "Ref No", "Date", "Amount", "Due Date", "Rcpt Date", "Rcpt Amt", "Balance", "Day", "Due",
                   "Int."},
                  {}, alt + "F4=>Ledger  F5=>As On Date  F6=>Rate of Interest"},
             Case{4, {}, "Check Credit Limit", "Check Credit Limit", "As On : 31-Mar-2008", "",
                  {"Account", "Credit Limit", "Balance(Dr)", "Balance(Cr)", "Variance(%)"}, {}, alt},
             Case{5, {{"AccountName", "Sundry Debtors"}, {"GroupString", debtors}}, "Ageing Analysis (Receivable)",
                  "Ageing Analysis (Receivable)", "Group Name : Sundry Debtors", "As On : 31-Mar-2008",
                  {"Account", "Panding", "0 - 30", "31 - 60", "61 - 90", "91 - 180", " > 180"},
                  {"Ram Lal", "1,500.00", "", "", "", "", "1,500.00"}, alt},
             Case{6, {{"AccountName", "Sundry Debtors"}, {"GroupString", debtors}}, "Ageing Analysis (Payable)",
                  "Ageing Analysis (Payable)", "Group Name : Sundry Debtors", "As On : 31-Mar-2008",
                  {"Account", "Panding", "0 - 30", "31 - 60", "61 - 90", "91 - 180", " > 180"}, {}, alt},
         }) {
        SCOPED_TRACE(c.caption.toStdString());
        QVariantMap properties = c.more;
        properties["FormType"] = c.kind;
        open(properties);
        EXPECT_EQ(window->windowTitle(), c.caption);
        EXPECT_EQ(label(0), c.title);
        EXPECT_EQ(label(1), c.line1);
        // isVisibleTo asks for the label's own state relative to the window, so the result does
        // not depend on whether the window itself is on screen.
        EXPECT_EQ(window->Label(4)->isVisibleTo(window.get()), !c.line4.isEmpty());
        if (!c.line4.isEmpty())
            EXPECT_EQ(label(4), c.line4);
        EXPECT_EQ(shownHeadings(), c.headings);
        EXPECT_EQ(window->findChild<SmartStatusBar*>("SmartStatusBar1")->Message(), c.help);
        if (!c.firstRow.isEmpty()) {
            ASSERT_GE(grid().Rows(), 2);
            QStringList shown;
            for (int col = 0; col < grid().Cols(); ++col)
                if (!grid().ColHidden(col))
                    shown << grid().TextMatrix(1, col);
            EXPECT_EQ(shown, c.firstRow);
        }
        // The window goes before the next pass, because open() builds the new window before its
        // assignment destroys the old one.
        window.reset();
    }
}

TEST_F(OutstandingWindow, AmountsShowTheirTotalAndKeepEveryCellInItsColumn)
{
    // The bar in the name shows that a cell's text is not split into columns: the balance must
    // still be in column 2 and the account code in column 3. The rows come by name, so "Raja"
    // stands before "Ram".
    addMaster(7001, 2, "Raja | Sons", kDebtorsGroup);
    osWinOpening(kParty, -1234.5);
    osWinOpening(7001, -100);
    open({{"FormType", 1}});
    ASSERT_EQ(grid().Rows(), 3);
    EXPECT_EQ(row(1), (QStringList{"Raja | Sons", "", "100.00", "7001"}));
    EXPECT_EQ(row(2), (QStringList{"Ram Lal", "", "1,234.50", "6001"}));
    EXPECT_EQ(grid().ColWidth(0), 6000);
    EXPECT_EQ(grid().ColWidth(2), 4200);
    // The total is 1,234.50 + 100.00. Both openings are debits stored as negatives, yet the
    // receivable report shows them without a sign.
    EXPECT_EQ(label(2), "1,334.50");
    EXPECT_TRUE(window->Label(2)->isVisible());
    // The row model holds the balances as numbers.
    ASSERT_NE(window->ReportRow(2), nullptr);
    EXPECT_DOUBLE_EQ(window->ReportRow(2)->Amount(2), 1234.5);

    // Over the selected companies (here the open one alone) the company is shown.
    window.reset();
    // With a selected company the Company column 1 appears. The widths still add up to the same
    // sum: 5700 + 1500 + 3000 is 10200, as 6000 + 4200 is without it.
    hub().SelectedCompanies() = {companyFile()};
    open({{"FormType", 1}});
    EXPECT_EQ(shownHeadings(), (QStringList{"Account", "Company", "Balance"}));
    EXPECT_EQ(grid().ColWidth(0), 5700);
    EXPECT_EQ(grid().ColWidth(1), 1500);
    EXPECT_EQ(grid().ColWidth(2), 3000);
    ASSERT_EQ(grid().Rows(), 3);
    EXPECT_EQ(grid().TextMatrix(2, 0), "Ram Lal");
    // Without this the next window would again report over the selected companies.
    hub().SelectedCompanies().clear();

    // An empty report still shows its total.
    window.reset();
    open({{"FormType", 2}});
    EXPECT_EQ(grid().Rows(), 1);
    EXPECT_EQ(label(2), "0.00");
}

TEST_F(OutstandingWindow, WidthsSavedAsOSAmtAreTheWidthsOfOsAmt)
{
    const QString file = QDir(programFolder()).filePath("Grid/OSAmt.ini");
    QDir().mkpath(QFileInfo(file).absolutePath());
    // The file gives two widths for three columns, so column 2 has to keep its own 4200. It is
    // closed before the window opens so that its content is on disk when the widths are read.
    QFile widths(file);
    ASSERT_TRUE(widths.open(QIODevice::WriteOnly));
    widths.write("3000\r\n900\r\n");
    widths.close();
    open({{"FormType", 2}});
    EXPECT_EQ(grid().ColWidth(0), 3000);
    EXPECT_EQ(grid().ColWidth(1), 900);
    EXPECT_EQ(grid().ColWidth(2), 4200);
}

TEST_F(OutstandingWindow, BillToBillShowsBillsWithReceiptsTotalsAndTheirLabels)
{
    // The bill of 10,000 is due on 1 April 2007 and is settled by 4,000 after 10 days and 6,000
    // after 20. The Day column counts from the due date; from the bill's date of 25 March the
    // first receipt would show 17.
    osWinRef(1, 3, QDate(2007, 3, 25), -10000, QDate(2007, 4, 1));
    osWinRef(2, 2, QDate(2007, 4, 11), 4000);
    osWinRef(3, 2, QDate(2007, 4, 21), 6000);
    open({{"FormType", 3}, {"AccountCode", kParty}, {"AccountName", "Ram Lal"}, {"StartingDate", QDate(2007, 4, 1)}});
    ASSERT_EQ(grid().Rows(), 4);
    EXPECT_TRUE(grid().ColHidden(0));
    EXPECT_EQ(row(1).mid(1, 9), (QStringList{"1", "25-03-2007", "10,000.00 Dr", "01-04-2007", "11-04-2007",
                                             "4,000.00 Cr", "", "10", "2"}));
    // The second receipt of a bill leaves the bill's own cells blank, the amount cell holding a
    // single space. Column 9 carries the voucher code of the receipt, 2 and then 3.
    EXPECT_EQ(row(2).mid(1, 9), (QStringList{"", "", " ", "", "21-04-2007", "6,000.00 Cr", "", "20", "3"}));
    EXPECT_EQ(grid().TextMatrix(2, 13), "0");
    EXPECT_EQ(grid().TextMatrix(2, 16), "6001");
    // The totals row.
    EXPECT_EQ(grid().TextMatrix(3, 3), "10,000.00 Dr");
    EXPECT_EQ(grid().TextMatrix(3, 6), "10,000.00 Cr");
    // The total of the days is their plain mean, (10 + 20) / 2 = 15. Weighted by the amounts
    // received it would be 16.
    EXPECT_EQ(grid().TextMatrix(3, 8), "15");
    EXPECT_EQ(grid().TextMatrix(3, 14), "");
    EXPECT_EQ(label(2), "10,000.00 Dr");
    EXPECT_EQ(label(3), "10,000.00 Cr");
    EXPECT_EQ(label(5), "");
    // The receipt row is a settlement of the bill above it.
    ASSERT_NE(window->ReportRow(2), nullptr);
    EXPECT_EQ(window->ReportRow(2)->RowKind(), clsReportRow::Detail);
    EXPECT_EQ(window->ReportRow(2)->VchCode(), 3);

    // A range of reference numbers as the menu's number dialog gives it, whatever the dates.
    window.reset();
    // The start of 1 January 2008 lies after all three references, so the four rows can only come
    // from the number range. No account is given, hence the visible Account column.
    open({{"FormType", 3}, {"FromNo", 1.0}, {"ToNo", 5.0}, {"StartingDate", QDate(2008, 1, 1)}});
    EXPECT_EQ(window->FromNo(), 1);
    EXPECT_EQ(window->ToNo(), 5);
    EXPECT_FALSE(grid().ColHidden(0));
    EXPECT_EQ(grid().Rows(), 4);
    EXPECT_EQ(grid().TextMatrix(1, 0), "Ram Lal");
}

TEST_F(OutstandingWindow, AReloadKeepsTheRowWhileTheReportHasIt)
{
    osWinParties(10);
    open({{"FormType", 1}});
    ASSERT_EQ(grid().Rows(), 11);
    grid().setRow(7);
    QApplication::processEvents();
    // Each pair is a number of parties and the row expected after the reload. Row 7 still exists
    // among 12 parties and stays; with 5 it is gone and the first data row is taken; with none
    // only the heading row 0 is left.
    for (const auto& [parties, expected] : {std::pair{12, 7}, std::pair{5, 1}, std::pair{0, 0}}) {
        SCOPED_TRACE(parties);
        // The pass before may have left fewer than seven rows, so ten parties are loaded again
        // before row 7 is set.
        osWinParties(10);
        window->ReLoadDisplayData();
        grid().setRow(7);
        QApplication::processEvents();
        osWinParties(parties);
        window->ReLoadDisplayData();
        EXPECT_EQ(grid().Rows(), parties + 1);
        EXPECT_EQ(grid().Row(), expected);
    }
}

TEST_F(OutstandingWindow, PrintingRefusesAnEmptyReport)
{
    open({{"FormType", 1}});
    // Made after the window is open, so the texts compared are those of the two keys: Alt+V gives
    // the first, Alt+P the second.
    MessageScript messages;
    press(Qt::Key_V, Qt::AltModifier);
    press(Qt::Key_P, Qt::AltModifier);
    EXPECT_EQ(messages.texts(), (QStringList{"No Data For Printing", "No Data Found for Print"}));
}

TEST_F(OutstandingWindow, CtrlSSwitchesMultiRecordSelection)
{
    osWinOpening(kParty, -10);
    open({{"FormType", 1}});
    auto* select = window->findChild<QLabel*>("lblSelect");
    ASSERT_NE(select, nullptr);
    // The text is there from the start; Ctrl+S changes only whether the label is shown, together
    // with MultiSelect().
    EXPECT_EQ(select->text(), "Multi Record Selection");
    EXPECT_FALSE(select->isVisible());
    EXPECT_FALSE(window->MultiSelect());
    press(Qt::Key_S, Qt::ControlModifier);
    EXPECT_TRUE(select->isVisible());
    EXPECT_TRUE(window->MultiSelect());
    press(Qt::Key_S, Qt::ControlModifier);
    EXPECT_FALSE(select->isVisible());
    EXPECT_FALSE(window->MultiSelect());
    // Esc closes the window.
    press(Qt::Key_Escape);
    EXPECT_FALSE(window->isVisible());
}

TEST_F(OutstandingWindow, AFailedLoadLeavesNothingOfTheLastOneAndSaysSo)
{
    osWinOpening(kParty, -10);
    open({{"FormType", 1}});
    // A good load comes first, so that the checks below prove that its row and total were removed
    // and not that they never existed.
    ASSERT_EQ(grid().Rows(), 2);
    ASSERT_EQ(label(2), "10.00");
    // A selected company that cannot be read fails the report.
    const QDir data(dataDirectory());
    data.mkpath("Comp0003");
    QFile damaged(data.filePath("Comp0003/Data.db"));
    ASSERT_TRUE(damaged.open(QIODevice::WriteOnly));
    // A file of 8192 bytes 'x' exists and can be opened but is no database, so the failure comes
    // from reading it and not from a file that is not found.
    damaged.write(QByteArray(8192, 'x'));
    damaged.close();
    hub().SelectedCompanies() = {damaged.fileName()};
    MessageScript messages;
    window->ReLoadDisplayData();
    EXPECT_EQ(grid().Rows(), 1);
    // The total is blank and not "0.00", which is what a loaded report without rows shows; a
    // failed load can thus be told from an empty one.
    EXPECT_EQ(label(2), "");
    EXPECT_TRUE(window->MessageLine()->isVisible());
    EXPECT_EQ(window->MessageLine()->text(), "The report could not be loaded.");
    ASSERT_FALSE(messages.texts().isEmpty());
    EXPECT_TRUE(messages.texts()[0].contains(damaged.fileName()));
}

} // namespace
