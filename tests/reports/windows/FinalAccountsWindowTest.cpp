/*
 * Drives the balance sheet, profit and loss and depreciation windows as a user would, through
 * properties, keys and dialogs, and reads the labels and grid cells back. SetUp posts a small set
 * of books and registers the windows, open() shows a sheet and press() sends a key to its grid. A
 * key that opens a modal dialog does not return until the dialog closes, so the ModalDriver,
 * MessageScript or WindowsOpened that answers or records it must be created before the key is
 * pressed.
 */
#include "../BooksFixture.h"
#include "MessageScript.h"
#include "ModalDriver.h"
#include "WindowsOpened.h"
#include "printing/StandInPrinter.h"
#include "WindowKeys.h"

#include "clsBalanceSheetGrid.h"
#include "clsConfigFeature.h"
#include "clsMaster.h"
#include "clsPrintFile.h"
#include "clsWindowOpener.h"
#include "frmDisplayBalanceSheet.h"
#include "frmDisplayDepreciation.h"
#include "modMasterWindows.h"
#include "modPrintingWindows.h"
#include "modReportWindows.h"
#include "ui/VSFlexGrid.h"

#include <QFile>
#include <QLabel>
#include <memory>

namespace {

constexpr qint32 kCapital = 6301;
constexpr qint32 kLathe = 6302;

// The final accounts windows on the books test company (year from 1 April 2007): capital
// 10,000 against cash; a sale of 1,000 and a purchase of 600 in cash in June.
class FinalAccountsWindow : public BooksTest
{
protected:
    void SetUp() override
    {
        BooksTest::SetUp();
        addMaster(kCapital, 2, "Proprietor", 3);
        addMaster(kLathe, 2, "Lathe", 10);
        // Debits are negative, so cash of 10,000 is held as -10000. The two openings cancel out,
        // and the sheet shows no opening difference until a test changes one of them.
        opening(kCapital, 10000);
        opening(kCash, -10000);
        post(1, 9, day(5), {{kCash, -1000}, {kSales, 1000}});
        post(2, 2, day(6), {{kPurchase, -600}, {kCash, 600}});
        // The windows are opened by registered name, so these calls must come before a test
        // presses a key that opens another window.
        modReportWindows::Register();
        modPrintingWindows::Register();
        modMasterWindows::Register();
    }
    void TearDown() override
    {
        // The windows are destroyed while the company and its database are still there, before the
        // base fixture is taken down.
        window.reset();
        depreciation.reset();
        BooksTest::TearDown();
    }

    // Updates the opening row of 2007 and inserts one only when the update touched no row. It can
    // therefore be called again for the same account, as one test does with cash.
    void opening(qint32 account, double d1)
    {
        if (db().execute("UPDATE Trans21 SET D1 = ? WHERE MasterCode = ? AND S1 = '2007' AND S2 = 'OPBAL'",
                         {d1, account}) == 0)
            db().execute("INSERT INTO Trans21 (MasterCode, MasterType, S1, S2, D1) VALUES (?, 2, '2007', 'OPBAL', ?)",
                         {account, d1});
    }
    // Writes the voucher and then has the monthly balances updated for it. A failed ASSERT_TRUE
    // leaves only this helper: the failure is recorded, but the calling test goes on.
    void post(qint32 code, int type, const QDate& date, const std::vector<Line>& lines)
    {
        voucher(code, type, date, QString::number(code), lines);
        ASSERT_TRUE(MasterObject().UpdateMonthlyBalance1(code, true));
    }

    // The properties are set before the window is shown, since the sheet is drawn from them.
    // Without a valid date BalanceDate is not set at all, which leaves the choice of date to the
    // window. Each call replaces the window held, so a reference from an earlier call is no longer
    // valid.
    frmDisplayBalanceSheet& open(const QString& type, const QDate& date = QDate())
    {
        window = std::make_unique<frmDisplayBalanceSheet>();
        window->setProperty("FormType", type);
        if (date.isValid())
            window->setProperty("BalanceDate", date);
        EXPECT_TRUE(WindowKeys::Show(*window));
        return *window;
    }
    VSFlexGrid& grid() const { return *window->Grid(); }
    QString label(int i) const { return window->Label(i)->text(); }
    // Entry n of the result stands in row n + 1, because the heading row is skipped and only the
    // empty cells at the end are dropped.
    QStringList side(int col) const
    {
        QStringList cells;
        for (int r = 1; r < grid().Rows(); ++r)
            cells << grid().TextMatrix(r, col);
        while (!cells.isEmpty() && cells.back().isEmpty())
            cells.removeLast();
        return cells;
    }
    // A key to the grid, as the user presses it there.
    void press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        // Pending events run before the key, so the change of focus has taken effect, and again
        // after it, so that anything the key queued is done before the test reads the window.
        grid().setFocus();
        QApplication::processEvents();
        QTest::keyClick(&grid(), key, modifiers);
        QApplication::processEvents();
    }
    void at(int row, int col) { grid().Select(row, col); }
    static QString line(const QString& name, double amount) { return clsBalanceSheetGrid::LineText(name, amount); }

    std::unique_ptr<frmDisplayBalanceSheet> window;
    std::unique_ptr<frmDisplayDepreciation> depreciation;
};

TEST_F(FinalAccountsWindow, BothSheetsOpenByNameWithTheirTitlesLinesAndTotals)
{
    for (const char* name : {"frmDisplayBalanceSheet", "frmDisplayDepreciation"})
        EXPECT_TRUE(clsWindowOpener::IsRegistered(QLatin1String(name))) << name;

    open(QStringLiteral("balance_sheet"), day(30, 6));
    EXPECT_EQ(window->SheetType(), QStringLiteral("BALANCE_SHEET"));
    EXPECT_EQ(label(0), QStringLiteral("Balance Sheet"));
    EXPECT_EQ(label(1), QStringLiteral("At The End Of : 30-Jun-2007"));
    EXPECT_EQ(grid().TextMatrix(0, 0), QStringLiteral("L I A B I L I T I E S"));
    // Sales of 1,000 less purchases of 600 give the profit of 400. Cash is 10,000 + 1,000 - 600 =
    // 10,400, the same as capital and profit together.
    EXPECT_EQ(side(0), (QStringList{line("Capital Account", 10000), line("Net Profit", 400)}));
    EXPECT_EQ(side(1), QStringList{line("Current Assets", 10400)});
    EXPECT_EQ(label(2), QStringLiteral("10,400.00"));
    EXPECT_EQ(label(3), QStringLiteral("10,400.00"));

    // Lower case is the same sheet; the profit and loss account's title has one ampersand.
    open(QStringLiteral("profit_loss"), day(30, 6));
    EXPECT_EQ(label(0), QStringLiteral("Profit & Loss A/c"));
    EXPECT_EQ(grid().TextMatrix(0, 0), QStringLiteral("D E B I T"));
    EXPECT_EQ(side(0).size(), 13);
    EXPECT_EQ(side(0)[1], line("Purchase Account", 600));
    EXPECT_EQ(side(1)[1], line("Sales Account", 1000));
    // Entry 3 is row 4, the gross result: 1,000 - 600 = 400.
    EXPECT_EQ(side(0)[3], clsBalanceSheetGrid::ResultText("Gross Profit", "400.00"));
    EXPECT_EQ(label(2), label(3));

    // Any other name: the empty sheet as designed.
    open(QStringLiteral("TRIAL"), day(30, 6));
    EXPECT_EQ(label(0), QStringLiteral("Balance Sheet"));
    EXPECT_TRUE(side(0).isEmpty() && side(1).isEmpty());
}

TEST_F(FinalAccountsWindow, WithoutADateTheSheetStandsAtTheLastVoucher)
{
    // The text is read day first, as 5 June. The purchase of 600 is dated the 6th and stays out,
    // so the profit is the whole sale of 1,000.
    company->setLastVoucherDate(QStringLiteral("05/06/2007"));
    open(QStringLiteral("BALANCE_SHEET"));
    EXPECT_EQ(window->BalanceDate(), day(5));
    EXPECT_EQ(side(0)[1], line("Net Profit", 1000));
}

TEST_F(FinalAccountsWindow, F2RedrawsTheSheetAtTheChosenDateAndEscLeavesItAsItWas)
{
    open(QStringLiteral("BALANCE_SHEET"), day(30, 6));
    {
        // This step runs while press() below is still waiting for the dialog to close. The field
        // is cleared first, so the typed date replaces the proposed one instead of being added to
        // it.
        ModalDriver driver({[](QWidget* dialog) {
            auto* date = dialog->findChild<SmartTextBox*>(QStringLiteral("txtSmartText_0"));
            ASSERT_NE(date, nullptr);
            date->clear();
            QTest::keyClicks(date, QStringLiteral("05-06-2007"));
            QTest::keyClick(date, Qt::Key_Return);
        }});
        press(Qt::Key_F2);
    }
    EXPECT_EQ(window->BalanceDate(), day(5));
    EXPECT_EQ(label(1), QStringLiteral("At The End Of : 05-Jun-2007"));
    EXPECT_EQ(side(0)[1], line("Net Profit", 1000));
    {
        ModalDriver driver({[](QWidget* dialog) {
            // Sends up to two Esc keys to whatever has the focus and stops as soon as the dialog
            // is gone, so no stray Esc reaches the sheet behind it.
            for (int i = 0; i < 2 && dialog->isVisible(); ++i)
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        }});
        press(Qt::Key_F2);
    }
    EXPECT_EQ(window->BalanceDate(), day(5));
}

TEST_F(FinalAccountsWindow, EnterOpensWhatTheLineStandsFor)
{
    WindowsOpened windows({QStringLiteral("frmDisplayAccountSummary"), QStringLiteral("frmMasterList")});
    opening(kCash, -9000); // opening credits 1,000 larger
    open(QStringLiteral("BALANCE_SHEET"), day(30, 6));
    // Cash closes at 9,000 + 1,000 - 600 = 9,400. The 1,000 by which the opening credits are
    // larger is added under the assets, below a rule, and both sides come to 10,400.
    ASSERT_EQ(side(1), (QStringList{line("Current Assets", 9400), QString(47, '-'),
                                    line("Diff. In Opening Balance", 1000)}));

    // A group: its summary to the balance date, and back on the same row.
    at(1, 0);
    press(Qt::Key_Return);
    ASSERT_EQ(windows.opened.size(), 1u);
    EXPECT_EQ(windows.opened[0].name, QStringLiteral("frmDisplayAccountSummary"));
    EXPECT_EQ(windows.opened[0].properties.value("FormType").toInt(), 8);
    EXPECT_EQ(windows.opened[0].properties.value("AccountName").toString(), QStringLiteral("Capital Account"));
    // Groups are the Master rows of type 1, while the accounts in this test are added as type 2.
    // The expected code is looked up by name instead of being fixed here.
    EXPECT_EQ(windows.opened[0].properties.value("AccountCode").toInt(),
              db().scalar("SELECT Code FROM Master WHERE Name = 'Capital Account' AND MasterType = 1").toInt());
    EXPECT_EQ(windows.opened[0].properties.value("EndingDate").toDate(), day(30, 6));
    EXPECT_EQ(grid().Row(), 1);

    // A rule or an empty cell: nothing.
    at(2, 1);
    // Row 2 on the assets side is the row of dashes.
    press(Qt::Key_Return);
    // Row 5 lies below the last line of both sides.
    at(5, 0);
    press(Qt::Key_Return);
    EXPECT_EQ(windows.opened.size(), 1u);

    // The opening difference: the list of accounts for a user who may alter them...
    at(3, 1);
    press(Qt::Key_Return);
    ASSERT_EQ(windows.opened.size(), 2u);
    EXPECT_EQ(windows.opened[1].name, QStringLiteral("frmMasterList"));
    EXPECT_EQ(windows.opened[1].properties.value("FormType").toInt(), 2);

    // ... and not without a user signed in.
    company->UserMaster().setName1(QString());
    // The refusal comes as a message during the key press, so the script has to be in place before
    // Enter. The count of opened windows staying at 2 shows that the list was not opened as well.
    MessageScript script;
    at(3, 1);
    press(Qt::Key_Return);
    EXPECT_EQ(windows.opened.size(), 2u);
    EXPECT_EQ(script.texts(), QStringList{"You are not allowed to alter the accounts."});
}

TEST_F(FinalAccountsWindow, EnterOnTheNetProfitOpensTheProfitAndLossAccountAtTheSameDate)
{
    open(QStringLiteral("BALANCE_SHEET"), day(30, 6));
    // Row 2 on the left is the Net Profit line, below Capital Account.
    at(2, 0);
    QString title, date;
    {
        // The labels are found by object name in the sheet that has just opened and are read while
        // it is on screen. Esc then closes it and lets press() return.
        ModalDriver driver({[&](QWidget* sheet) {
            title = sheet->findChild<QLabel*>(QStringLiteral("lblLabel_0"))->text();
            date = sheet->findChild<QLabel*>(QStringLiteral("lblLabel_1"))->text();
            QTest::keyClick(sheet, Qt::Key_Escape);
        }});
        press(Qt::Key_Return);
    }
    EXPECT_EQ(title, QStringLiteral("Profit & Loss A/c"));
    EXPECT_EQ(date, QStringLiteral("At The End Of : 30-Jun-2007"));
    EXPECT_EQ(side(0)[1], line("Net Profit", 400)); // the balance sheet drawn again
}

TEST_F(FinalAccountsWindow, AltPAsksAndPrintsBalSheetOnlyOnYes)
{
    // Text mode, handed to lp: what reaches the printer is recorded by the stand-in lp.
    StandInPrinter printer;
    company->ConfigGenral()->setPrintingMode(QStringLiteral("DOS"));
    db().execute("Update PrintConfig Set S51 = 'ONE' Where MasterCode = 1001 And MasterType = 0");
    // Waits for the print jobs before reading the record, so an empty list means that nothing was
    // printed, not that a job is still on its way.
    const auto printed = [&printer] {
        StandInPrinter::WaitForJobs();
        return printer.CallsByName();
    };
    // The print options are noted and left to the user, who confirms them with F12.
    WindowsOpened options({QStringLiteral("frmPrintOptions")});
    // Returning false lets the options dialog open for real, so that the ModalDriver can press F12
    // in it. Its name and properties are recorded all the same.
    options.whenShown = [](WindowsOpened::Opened&) { return false; };
    open(QStringLiteral("BALANCE_SHEET"), day(30, 6));
    {
        // The number is the answer given to the question: 1 is No here, and 0 is Yes below. After
        // No even the print options must not appear.
        MessageScript no({1});
        press(Qt::Key_P, Qt::AltModifier);
        EXPECT_EQ(no.texts(), QStringList{"Print Balance Sheet ???"});
    }
    EXPECT_TRUE(printed().isEmpty());
    EXPECT_TRUE(options.opened.empty());
    {
        MessageScript yes({0});
        ModalDriver driver({[](QWidget* dialog) { pressKey(dialog, Qt::Key_F12); }});
        press(Qt::Key_P, Qt::AltModifier);
    }
    // Exactly one job is expected, with the raw option, which has lp pass the printer codes in the
    // file through unchanged.
    EXPECT_EQ(printed(), QStringList{QStringLiteral("-o raw BalSheet.tmp")});
    ASSERT_EQ(options.opened.size(), 1u);
    EXPECT_EQ(options.opened[0].properties.value("ReportTitle").toString(), QStringLiteral("BALANCE SHEET"));
    EXPECT_FALSE(options.opened[0].properties.value("PrintPageNumber").toBool());
    QFile file(clsPrintFile::Resolve(QStringLiteral("BalSheet.tmp")));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray text = file.readAll();
    EXPECT_TRUE(text.contains(QByteArray("Net Profit")));
    // The file closes with a form feed, 0x0c, so the printer ejects the last page.
    EXPECT_TRUE(text.endsWith("\x0c\r\n"));
}

TEST_F(FinalAccountsWindow, AnEmptySheetIsNeitherPreviewedNorPrinted)
{
    // Deleting the vouchers alone would not empty the sheet, because the opening balances of
    // capital and cash are held in Trans21.
    db().execute("DELETE FROM Trans2");
    db().execute("UPDATE Trans21 SET D1 = 0, D4 = 0");
    WindowsOpened windows({QStringLiteral("frmPrintOptions"), QStringLiteral("frmPrintPreview")});
    open(QStringLiteral("BALANCE_SHEET"), day(30, 6));
    MessageScript script;
    press(Qt::Key_V, Qt::AltModifier);
    press(Qt::Key_P, Qt::AltModifier);
    // The list holds one text for each key, in the order pressed, and nothing else. The question
    // whether to print was therefore not asked.
    EXPECT_EQ(script.texts(), (QStringList{"No Data For Printing", "No Data Found for Print"}));
    EXPECT_TRUE(windows.opened.empty());
}

TEST_F(FinalAccountsWindow, TotalsOfNothingShowZero)
{
    db().execute("DELETE FROM Trans2");
    db().execute("UPDATE Trans21 SET D1 = 0, D4 = 0");
    // With nothing to add up, the totals must read 0.00 on both sheets rather than stay blank.
    for (const char* sheet : {"BALANCE_SHEET", "PROFIT_LOSS"}) {
        open(QString::fromLatin1(sheet), day(30, 6));
        EXPECT_EQ(label(2), QStringLiteral("0.00")) << sheet;
        EXPECT_EQ(label(3), QStringLiteral("0.00")) << sheet;
    }
}

// ---- the depreciation chart --------------------------------------------------------------

TEST_F(FinalAccountsWindow, TheChartGrowsPastItsDesignedRowsAndKeepsAnEmptyRowLast)
{
    // Removes the accounts whose code string begins with group 10, among them the Lathe from
    // SetUp, which would otherwise be counted with the assets added below.
    db().execute("DELETE FROM Master WHERE MasterType = 2 AND CodeString LIKE '000010%'");
    // The chart needs a heading, one row per account and an empty last row, but has at least 16
    // rows. 14 accounts need 14 + 2 = 16 and just fit; the 15th makes it 17.
    const struct
    {
        int accounts;
        int rows;
    } cases[] = {{0, 16}, {14, 16}, {15, 17}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.accounts);
        db().execute("DELETE FROM Master WHERE MasterType = 2 AND CodeString LIKE '000010%'");
        for (int i = 0; i < c.accounts; ++i)
            addMaster(6400 + i, 2, QStringLiteral("Asset %1").arg(i, 2, 10, QLatin1Char('0')), 10);
        depreciation = std::make_unique<frmDisplayDepreciation>();
        // The name is given in lower case and must still select the WDV chart, which is recognised
        // below by its title and 11 columns.
        depreciation->setProperty("FormType", QStringLiteral("wdv_method"));
        ASSERT_TRUE(WindowKeys::Show(*depreciation));
        const VSFlexGrid& chart = *depreciation->Grid();
        EXPECT_EQ(depreciation->Label(0)->text(), QStringLiteral("Depreciation Chart (Companies Act) w.d.v method"));
        EXPECT_EQ(chart.Cols(), 11);
        EXPECT_EQ(chart.Rows(), c.rows);
        // Counts the rows that have a name, so a missing or repeated account is noticed even when
        // the height is right.
        int filled = 0;
        for (int r = 1; r < chart.Rows(); ++r)
            filled += chart.TextMatrix(r, 0).isEmpty() ? 0 : 1;
        EXPECT_EQ(filled, c.accounts);
        EXPECT_TRUE(chart.TextMatrix(chart.Rows() - 1, 0).isEmpty());
    }
}

TEST_F(FinalAccountsWindow, TheIncomeTaxActChartShowsTheHalvesOfTheYear)
{
    db().execute("UPDATE Master SET Account_DEPRECIATION_OPENING_BALANCE = 100000, "
                 "Account_DEPRECIATION_FIRST_HALF = 15 WHERE Code = ?",
                 {kLathe});
    // The two purchases fall on the last day of the first half-year and the first day of the
    // second, so a boundary that is off by one day would move an amount to the wrong column.
    post(3, 16, QDate(2007, 9, 30), {{kLathe, -10000}, {kCapital, 10000}});
    post(4, 16, QDate(2007, 10, 1), {{kLathe, -5000}, {kCapital, 5000}});
    depreciation = std::make_unique<frmDisplayDepreciation>();
    depreciation->setProperty("FormType", QStringLiteral("INCOME_TAX_ACT"));
    ASSERT_TRUE(WindowKeys::Show(*depreciation));
    const VSFlexGrid& chart = *depreciation->Grid();
    EXPECT_EQ(depreciation->Label(0)->text(), QStringLiteral("Depreciation Chart (Income Tax Act)"));
    // The chart may list other assets too, so the row is found by name. Row 0 is the heading and
    // serves as not found, which ASSERT_GT catches before any cell is read.
    int row = 0;
    for (int r = 1; r < chart.Rows(); ++r)
        if (chart.TextMatrix(r, 0) == QLatin1String("Lathe"))
            row = r;
    ASSERT_GT(row, 0);
    QStringList cells;
    for (int c = 0; c < chart.Cols(); ++c)
        cells << chart.TextMatrix(row, c);
    // 100,000 + 10,000 + 5,000 = 115,000; 15 per cent is 17,250, and 97,750 remains.
    EXPECT_EQ(cells, (QStringList{"Lathe", "15.00", "100000.00", "10000.00", "5000.00", "0.00", "115000.00",
                                  "17250.00", "97750.00"}));
}

} // namespace
