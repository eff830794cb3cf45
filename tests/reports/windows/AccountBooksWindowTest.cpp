/*
 * Opens the account books window in several of its report types over a few small vouchers and
 * compares captions, grid cells, totals and hidden rows with amounts worked out by hand. A test
 * usually writes its vouchers to the books database through the fixture, then calls open(), which
 * builds a fresh window, hands it its settings and only then shows it. The small reading helpers
 * look at whichever window was opened last, so data has to be written before the open that should
 * show it. Amounts on voucher lines are signed, a debit negative and a credit positive, and the
 * window turns the sign into Dr and Cr or into separate columns.
 */
#include "../BooksFixture.h"
#include "MessageScript.h"
#include "WindowKeys.h"

#include "clsConfigFeatureAccount.h"
#include "clsConfigFeatureInventory.h"
#include "clsWindowOpener.h"
#include "frmDisplayAccountBooks.h"
#include "modGridSetting.h"
#include "modReportWindows.h"
#include "ui/VSFlexGrid.h"

#include <QLabel>
#include <QPointer>
#include <QTimer>
#include <memory>

namespace {

// The account books window on the books test company (year from 1 April 2007).
class AccountBooksWindow : public BooksTest
{
protected:
    void TearDown() override
    {
        // The window is destroyed before the fixture's own teardown runs. Left to the member's
        // destructor it would go later, since googletest calls TearDown before it destroys the
        // test object.
        window.reset();
        BooksTest::TearDown();
    }

    // What open() hands to the window. The order of the fields matters: designated initializers
    // must follow it, and the long ledger test fills the first five by position. The default
    // period starts on the 10th, so a voucher dated the 5th falls before it and goes into the
    // opening balance.
    struct Params
    {
        int type = 2;
        qint32 account = 0;
        QString name = {};
        QDate from = day(10);
        QDate to = day(30);
        QString options = {};
        // Narrows the day book to one voucher type; the default 0 is used where no such filter is
        // wanted.
        int vchType = 0;
        QString transType = {};
    };
    // Replaces the window with a new one, so a reference or row pointer taken from an earlier call
    // is dead after the next. The settings all go in before Show, because the tests read the
    // result straight after it. A failed Show is recorded but does not stop the caller.
    frmDisplayAccountBooks& open(const Params& p)
    {
        window = std::make_unique<frmDisplayAccountBooks>();
        window->setFormType(p.type);
        window->setAccountCode(p.account);
        window->setAccountName(p.name);
        window->setStartingDate(p.from);
        window->setEndingDate(p.to);
        window->setOptions(p.options);
        window->seteVchType(p.vchType);
        window->setTransType(p.transType);
        EXPECT_TRUE(WindowKeys::Show(*window));
        return *window;
    }
    QString label(int i) const { return window->Label(i)->text(); }
    // isVisibleTo tells whether the label would show with the window itself shown, so the answer
    // tests the label's own hiding and does not depend on the window being on screen.
    bool shown(int i) const { return window->Label(i)->isVisibleTo(window.get()); }
    VSFlexGrid& grid() const { return *window->Grid(); }
    // The rows of the grid below the heading, each as its cells of the columns.
    QStringList column(int col) const
    {
        QStringList out;
        // Starts at 1 to leave the heading row out. Hidden rows and a total row are included, and
        // a grid with only its heading gives an empty list.
        for (int r = 1; r < grid().Rows(); ++r)
            out << grid().TextMatrix(r, col);
        return out;
    }

    std::unique_ptr<frmDisplayAccountBooks> window;
};

TEST_F(AccountBooksWindow, OpeningBalanceLineWordsTheBalanceBeforeThePeriod)
{
    const struct
    {
        double value;  // the rent's line before the period (negative a debit)
        // The side is worded from the sign and the figure is shown without it; zero has no side.
        // The last case pins the digit grouping: three digits, then pairs, as in 1,23,45,678.90.
        QString line;
    } cases[] = {{-1250.5, "Opening Balance = 1,250.50 Dr."},
                 {1250.5, "Opening Balance = 1,250.50 Cr."},
                 {0, "Opening Balance = 0.00"},
                 {-12345678.9, "Opening Balance = 1,23,45,678.90 Dr."}};
    // Each case takes a new voucher code because only Trans2 is emptied between cases; the Trans1
    // rows of the earlier vouchers stay and keep their codes.
    qint32 code = 1;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line.toStdString());
        db().execute("DELETE FROM Trans2");
        voucher(code, 16, day(5), QString::number(code), {{kRent, c.value}, {kCash, -c.value}});
        ++code;
        open({.type = 2, .account = kRent, .name = "Rent"});
        EXPECT_EQ(label(4), c.line);
        EXPECT_TRUE(shown(4));
        // The property keeps the sign that the caption turns into Dr. or Cr., so -1250.5 comes
        // back as -1250.5.
        EXPECT_DOUBLE_EQ(window->OpeningBalance(), c.value);
    }
}

// The closing balance is opening - debits + credits in signed terms. First case: -1000 - 500 +
// 2000 = 500, a credit. Fourth: -500 - 500 + 1000 = 0, worded without a side. Last: -1000 - 500 +
// 200 = -1300, so 1,300.00 Dr.
TEST_F(AccountBooksWindow, ClosingBalanceLineAndTotalsOfTheLedgers)
{
    const struct
    {
        int type;
        double opening;  // signed, credit positive
        double debits, credits;
        QString closing, debitTotal, creditTotal;
        int debitColumn;  // the column the debit total stands under
    } cases[] = {
        {2, -1000, 500, 2000, "Closing Balance = 500.00 Cr.", "500.00", "2,000.00", 5},
        {2, 0, 150000, 0, "Closing Balance = 1,50,000.00 Dr.", "1,50,000.00", "0.00", 5},
        {2, 250, 0, 0, "Closing Balance = 250.00 Cr.", "0.00", "0.00", 5},
        {2, -500, 500, 1000, "Closing Balance = 0.00", "500.00", "1,000.00", 5},
        // The cash and bank books close by the same rule, each total under its own column.
        {3, -1000, 500, 200, "Closing Balance = 1,300.00 Dr.", "500.00", "200.00", 6},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.closing.toStdString());
        // Both tables are emptied here, so the voucher codes 1 to 3 can be used again in every
        // case.
        db().execute("DELETE FROM Trans2");
        db().execute("DELETE FROM Trans1");
        // A zero amount writes no voucher at all, so the third case has an opening balance and an
        // empty period. This voucher is dated before the period and the next two inside it.
        if (c.opening != 0)
            voucher(1, 16, day(5), "1", {{kBank, c.opening}, {kRent, -c.opening}});
        if (c.debits != 0)
            voucher(2, 19, day(12), "2", {{kBank, -c.debits}, {kCash, c.debits}});
        if (c.credits != 0)
            voucher(3, 14, day(14), "3", {{kBank, c.credits}, {kParty, -c.credits}});
        open({.type = c.type, .account = kBank, .name = "State Bank"});
        EXPECT_EQ(label(5), c.closing);
        EXPECT_EQ(label(2), c.debitTotal);
        EXPECT_EQ(label(3), c.creditTotal);
        // Lets pending layout and resize events run, so that the positions measured below are the
        // settled ones.
        QApplication::processEvents();
        QLabel* debit = window->Label(2);
        // Both right edges are turned into window coordinates before they are compared, as the
        // label and the grid's viewport have different origins. The column's position is taken
        // from the viewport, so horizontal scrolling is already allowed for.
        const int right = debit->mapTo(window.get(), QPoint(debit->width(), 0)).x();
        const int columnRight = grid().viewport()
                                    ->mapTo(window.get(), QPoint(grid().columnViewportPosition(c.debitColumn) +
                                                                     grid().columnWidth(c.debitColumn),
                                                                 0))
                                    .x();
        EXPECT_EQ(right, columnRight);
    }
}

// Vouchers of three lines, one with the account on two of them: the closing line is the
// opening balance and the account's own lines of the period, in the ledgers and the cash book
// alike; the other accounts of those vouchers, shown as detail lines, count in no total.
TEST_F(AccountBooksWindow, TheClosingLineOfVouchersOfThreeLinesIsTheOpeningAndTheAccountsOwnLines)
{
    voucher(1, 14, day(5), "1", {{kCash, -700}, {kParty, 400}, {kSales, 300}});
    voucher(2, 14, day(12), "2", {{kCash, -450}, {kParty, 250}, {kSales, 200}});
    voucher(3, 19, day(14), "3", {{kRent, -120}, {kSupplier, -80}, {kCash, 200}});
    // Cash stands on two lines here and both must count. The debits of the period are 450 + 60 +
    // 40 = 550, the credits 200 + 30 = 230, and the closing balance is 700 + 550 - 230 = 1,020 Dr.
    // Counting one line per voucher would lose 60 or 40.
    voucher(4, 16, day(16), "4", {{kCash, -60}, {kCash, -40}, {kBank, 100}});
    voucher(5, 19, day(20), "5", {{kRent, -30}, {kCash, 30}});
    for (const int type : {2, 3, 18}) {
        SCOPED_TRACE(type);
        open({.type = type, .account = kCash, .name = "Cash"});
        EXPECT_EQ(label(4), "Opening Balance = 700.00 Dr.");
        EXPECT_EQ(label(2), "550.00");
        EXPECT_EQ(label(3), "230.00");
        EXPECT_EQ(label(5), "Closing Balance = 1,020.00 Dr.");
    }
}

TEST_F(AccountBooksWindow, LedgerRowsCarryTheRunningBalanceCaptionAndOneAmpersand)
{
    // The ampersand checks that the name reaches the caption as written, neither doubled nor
    // dropped; Qt can treat a single one in a label or menu text as a shortcut mark.
    addMaster(6010, 2, "A & B Traders", kDebtorsGroup);
    voucher(1, 16, day(5), "1", {{6010, -1000}, {kRent, 1000}});
    voucher(2, 9, day(12), "7", {{6010, -500}, {kSales, 500}});
    voucher(3, 14, day(14), "8", {{6010, 1500}, {kCash, -1500}});
    // Null dates make the window take the whole company year, which the title then shows.
    open({.type = 2, .account = 6010, .name = "A & B Traders", .from = QDate(), .to = QDate()});
    EXPECT_EQ(window->windowTitle(), "Account Ledger - 01-Apr-2007 to 31-Mar-2008");
    EXPECT_EQ(label(1), "Account : A & B Traders");
    EXPECT_EQ(label(0), "Account Ledger");

    // From 10 June: opening 1,000 Dr, a debit of 500, then a credit of 1,500.
    open({.type = 2, .account = 6010, .name = "A & B Traders"});
    ASSERT_EQ(grid().Rows(), 3);
    // The balance runs from the opening: -1000 - 500 = -1500, shown as 1,500.00 Dr, then -1500 +
    // 1500 = 0, which leaves the cell blank. The closing caption words the same zero as 0.00.
    EXPECT_EQ(column(10), (QStringList{"1,500.00 Dr", ""}));
    EXPECT_EQ(column(0), (QStringList{"12-06-2007", "14-06-2007"}));
    EXPECT_EQ(column(3), (QStringList{"Sales", "Cash"}));
    EXPECT_EQ(column(5), (QStringList{"500.00", ""}));
    EXPECT_EQ(column(6), (QStringList{"", "1,500.00"}));
    // Column 8 holds the voucher code, not the voucher number, which was 7 and 8.
    EXPECT_EQ(column(8), (QStringList{"2", "3"}));
    // ReportRow takes the grid's row number, heading included, so 1 is the first voucher.
    // Amount(10) is the signed figure behind the text of column 10.
    const clsReportRow* line = window->ReportRow(1);
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(line->VchCode(), 2);
    EXPECT_DOUBLE_EQ(line->Amount(10), -1500);
    EXPECT_EQ(label(5), "Closing Balance = 0.00");
}

// A name or narration holding a bar stays in its own cell and moves no other cell along.
TEST_F(AccountBooksWindow, ABarInANameOrNarrationStaysInItsCell)
{
    addMaster(6012, 2, "Shah | Sons", kDebtorsGroup);
    // The bar stands both in the party's name and in the narration of the party's line. A row
    // built by joining cells with bars and splitting them again would push the amount out of
    // column 5.
    voucher(1, 14, day(12), "4", {{6012, 300, "cash | cheque"}, {kCash, -300}});
    open({.type = 2, .account = kCash, .name = "Cash"});
    ASSERT_EQ(grid().Rows(), 2);
    EXPECT_EQ(grid().TextMatrix(1, 3), "Shah | Sons");
    EXPECT_EQ(grid().TextMatrix(1, 5), "300.00");
    EXPECT_EQ(grid().TextMatrix(1, 6), "");
    EXPECT_EQ(grid().TextMatrix(1, 8), "1");
    EXPECT_EQ(grid().TextMatrix(1, 11), "cash | cheque");

    open({.type = 1, .from = day(12), .to = day(12)});
    // Only the first two rows are compared, as the day book has a row more after the voucher
    // lines. Its debit and credit columns are 4 and 5, one to the left of the ledger's.
    EXPECT_EQ(column(3).mid(0, 2), (QStringList{"Shah | Sons", "Cash"}));
    EXPECT_EQ(column(4).first(), "");
    EXPECT_EQ(column(5).first(), "300.00");
}

// A voucher's long narration stands on its entry and again on its last line, so that it shows
// under the detail lines when they are shown.
TEST_F(AccountBooksWindow, LongNarrationStandsOnTheEntryAndTheLastLineOfItsVoucher)
{
    // Three lines give an entry row and two detail rows, so the narration appears on the first and
    // third of them. The two-line vouchers below take one row each and show it once. The balance
    // stands on entry rows only: 500, then 500 - 100 = 400, then 400 + 40 = 440.
    voucher(1, 16, day(12), "1", {{kRent, 500}, {kCash, -250}, {kBank, -250}}, "rent of June");
    voucher(2, 16, day(13), "2", {{kRent, -100}, {kCash, 100}}, "refund");
    voucher(3, 16, day(14), "3", {{kRent, 40}, {kCash, -40}});
    open({.type = 2, .account = kRent, .name = "Rent"});
    ASSERT_EQ(grid().Rows(), 6);
    EXPECT_EQ(column(12), (QStringList{"rent of June", "", "rent of June", "refund", ""}));
    // The second narration follows the same placing but is filled independently: the third voucher
    // has it although its long narration is empty.
    EXPECT_EQ(column(13), (QStringList{"second", "", "second", "second", "second"}));
    EXPECT_EQ(column(10), (QStringList{"500.00 Cr", "", "", "400.00 Cr", "440.00 Cr"}));
}

TEST_F(AccountBooksWindow, CompoundVoucherShowsItsOtherAccountsAsDetailLines)
{
    addMaster(6011, 2, "A Very Long Account Name For The Detail Line Test", 9);
    voucher(1, 16, day(12), "1", {{kRent, 500}, {kCash, -250}, {6011, -250}});
    open({.type = 2, .account = kRent, .name = "Rent"});
    ASSERT_EQ(grid().Rows(), 4);
    EXPECT_EQ(grid().TextMatrix(1, 3), "Cash");  // hidden details: the account shows
    EXPECT_EQ(grid().TextMatrix(1, 9), "(as per details)");
    const QString cashLine = grid().TextMatrix(2, 0);
    // A detail line is one fixed-width text in column 0: the name padded to 32 characters, then
    // the amount right-aligned in 18. Cash takes 4 + 28, and 250.00 Dr takes 9 + 9, which makes
    // the 50 checked next.
    EXPECT_EQ(cashLine, "Cash" + QString(28, ' ') + QString(9, ' ') + "250.00 Dr");
    EXPECT_EQ(cashLine.size(), 50);
    EXPECT_EQ(grid().TextMatrix(3, 0).left(32), QString("A Very Long Account Name For The"));
    // Detail rows are in the grid from the start and merely hidden, so row numbers count them
    // whether or not they show.
    EXPECT_TRUE(grid().RowHidden(2));
    EXPECT_TRUE(grid().RowHidden(3));
    ASSERT_NE(window->ReportRow(2), nullptr);
    EXPECT_EQ(window->ReportRow(2)->RowKind(), clsReportRow::Detail);
    // Spilling lets the long text of column 0 run on over the empty cells beside it instead of
    // being cut at the column's edge.
    EXPECT_EQ(grid().MergeCells(), flexMergeSpill);

    // The cash book shows "(as per details)" whatever the display format.
    open({.type = 3, .account = kRent, .name = "Rent"});
    // Columns 3 and 9 trade places here compared with the ledger above, where the account stood in
    // 3 and the remark in 9.
    EXPECT_EQ(grid().TextMatrix(1, 3), "(as per details)");
    EXPECT_EQ(grid().TextMatrix(1, 9), "Cash");
}

TEST_F(AccountBooksWindow, RegisterRowsOthersAmountAndTotals)
{
    const auto invoice = [this](qint32 code, const QString& number, double total) {
        voucher(code, 9, day(12), number, {{kParty, -1125}, {kSales, 1000, {}, kParty}, {kTax, 125, {}, kParty}});
        // The voucher's total is overwritten to differ from its lines. The others amount is what
        // they leave unexplained: 1150 - 1000 - 125 = 25 for the first invoice and 1125 - 1125 =
        // 0, a blank cell, for the second.
        db().execute("UPDATE Trans1 SET D102 = ? WHERE VchCode = ?", {total, code});
    };
    invoice(1, "1", 1150);
    invoice(2, "2", 1125);
    open({.type = 4, .name = "-ALL-"});
    ASSERT_EQ(grid().Rows(), 4);
    EXPECT_EQ(column(5), (QStringList{"25.00", "", "25.00"}));
    EXPECT_EQ(column(6), (QStringList{"1,150.00", "1,125.00", "2,275.00"}));
    EXPECT_EQ(grid().TextMatrix(3, 3), "2,000.00");
    // The total is a row of the grid itself, after the two invoices, and the labels below the grid
    // repeat its figures.
    EXPECT_TRUE(grid().IsSubtotal(3));
    EXPECT_EQ(label(2), "2,000.00");
    EXPECT_EQ(label(3), "250.00");
    EXPECT_EQ(label(4), "25.00");
    EXPECT_EQ(label(5), "2,275.00");
    EXPECT_EQ(window->windowTitle(), "Sales Register - 10-Jun-2007 to 30-Jun-2007");

    // Without the sundry detail only the total amount stands under its column.
    open({.type = 4, .name = "-ALL-", .options = "Y"});
    EXPECT_TRUE(grid().ColHidden(3));
    EXPECT_TRUE(grid().ColHidden(5));
    EXPECT_FALSE(shown(2));
    EXPECT_TRUE(shown(5));
}

TEST_F(AccountBooksWindow, AccountVoucherTypeLedgerTotalsItsAmounts)
{
    voucher(1, 14, day(12), "1", {{kCash, -100}, {kParty, 100}});
    voucher(2, 14, day(13), "2", {{kCash, -1234.5}, {kParty, 1234.5}});
    open({.type = 14, .account = kCash, .name = "Cash", .transType = "14"});
    // This book has one amount column, so its total comes with its wording in label 3, and label 2
    // stays hidden. The cash lines are debits but are shown and added without sign: 100 +
    // 1,234.50.
    EXPECT_EQ(label(3), "Total Amount = 1,334.50");
    EXPECT_TRUE(shown(3));
    EXPECT_FALSE(shown(2));
    EXPECT_EQ(label(4), "Voucher Type : Receipt");
    EXPECT_EQ(column(2), (QStringList{"100.00", "1,234.50"}));
}

// The keyboard menu hands the company's current date over as day-first text.
TEST_F(AccountBooksWindow, ADayBookGivenItsDayAsTextShowsThatDay)
{
    voucher(1, 9, day(12), "1", {{kParty, -100}, {kSales, 100}});
    voucher(2, 14, day(13), "2", {{kCash, -40}, {kParty, 40}});
    // Built by hand instead of through open(), whose setters take real dates; the text has to go
    // in through the property system.
    window = std::make_unique<frmDisplayAccountBooks>();
    window->setFormType(1);
    // setProperty answers false if the window declares no such property or the value cannot be
    // converted. The assert matters, as Qt would otherwise quietly keep a misspelt name as a
    // dynamic property.
    ASSERT_TRUE(window->setProperty("StartingDate", QStringLiteral("13-06-2007")));
    ASSERT_TRUE(window->setProperty("EndingDate", QStringLiteral("13-06-2007")));
    EXPECT_TRUE(WindowKeys::Show(*window));
    EXPECT_EQ(window->StartingDate(), day(13));
    EXPECT_EQ(window->EndingDate(), day(13));
    EXPECT_EQ(label(1), "for 13-Jun-2007");
    EXPECT_EQ(column(9).first(), "14");
    EXPECT_FALSE(column(9).contains("9"));
}

TEST_F(AccountBooksWindow, DayBookFilterTitlesAndAnEmptyBook)
{
    voucher(1, 27, day(12), "1", {{kParty, -100}, {kSales, 100}});
    voucher(2, 14, day(13), "2", {{kCash, -40}, {kParty, 40}});
    // The voucher was saved with type 27 but is listed as type 9, and passes the filter for 9.
    // Filtering hides rows and does not remove them, so the receipt's two lines are still in the
    // grid below.
    open({.type = 1, .vchType = 9});
    ASSERT_EQ(grid().Rows(), 6);
    EXPECT_EQ(column(9).mid(0, 4), (QStringList{"9", "9", "14", "14"}));
    EXPECT_FALSE(grid().RowHidden(1));
    EXPECT_TRUE(grid().RowHidden(2));  // a further line in one-line format
    EXPECT_TRUE(grid().RowHidden(3));
    EXPECT_TRUE(grid().RowHidden(4));
    EXPECT_EQ(label(2), "100.00");  // only the rows shown count in the totals
    EXPECT_EQ(label(4), "List of Sales Vouchers");
    EXPECT_EQ(label(1), "From 10-Jun-2007 to 30-Jun-2007");
    EXPECT_EQ(window->windowTitle(), "Day Book");
    EXPECT_EQ(grid().TextMatrix(1, 10), "Admin");
    EXPECT_EQ(grid().TextMatrix(1, 11), "12-06-2007 10:30");
    EXPECT_TRUE(grid().ColHidden(10));
    EXPECT_FALSE(window->MessageLine()->isVisibleTo(window.get()));

    open({.type = 1, .from = day(1), .to = day(1)});
    // With no voucher on the day the grid has just its heading, without even the extra closing
    // row, and the current row rests on the heading.
    EXPECT_EQ(grid().Rows(), 1);
    EXPECT_EQ(label(2), "0.00");
    EXPECT_EQ(label(3), "0.00");
    EXPECT_EQ(label(1), "for 01-Jun-2007");
    EXPECT_EQ(grid().Row(), 0);

    open({.type = 19});
    EXPECT_EQ(window->windowTitle(), "Audit Report");
    EXPECT_FALSE(grid().ColHidden(14));
    EXPECT_EQ(grid().TextMatrix(0, 4), "Debit");
    EXPECT_TRUE(window->MessageLine()->isVisibleTo(window.get()));
    EXPECT_EQ(window->MessageLine()->text(), "F7=>Check  Alt+F7=>CheckAll  F8=>UnCheck  Alt+F8=>UnCheckAll");

    open({.type = 10});
    EXPECT_EQ(label(0), "Jornal Register");
}

TEST_F(AccountBooksWindow, AWidthFileOfThreeLinesChangesTheFirstThreeColumns)
{
    open({.type = 2, .account = kCash, .name = "Cash"});
    // The default widths must be read before any are saved; they are the reference for the columns
    // beyond the third.
    QList<int> defaults;
    for (int c = 0; c < grid().Cols(); ++c)
        defaults << grid().ColWidth(c);
    modGridSetting::SaveWidths("AccLed", {900, 1050, 1200});
    // A second window is opened to pick up the saved widths. The list is shorter than the grid, so
    // the remaining columns must keep their defaults.
    open({.type = 2, .account = kCash, .name = "Cash"});
    QList<int> widths;
    for (int c = 0; c < grid().Cols(); ++c)
        widths << grid().ColWidth(c);
    EXPECT_EQ(widths.mid(0, 3), (QList<int>{900, 1050, 1200}));
    EXPECT_EQ(widths.mid(3), defaults.mid(3));
}

TEST_F(AccountBooksWindow, SundryRegisterListsItsSundryAndMonthlySummaryFillsItsMonths)
{
    constexpr qint32 kFreight = 9001;
    db().execute("INSERT INTO Master (Code, MasterType, Name, B11) VALUES (?, 9, 'Freight', 0)", {kFreight});
    voucher(1, 9, day(12), "1", {{kParty, -1125}, {kSales, 1000, {}, kParty}, {kTax, 125, {}, kParty}});
    // The freight goes in as a line of its own on the same voucher, linked to the party through
    // CM7. The register then sets the invoice's 1,125.00 beside the freight's 30.00.
    db().execute("INSERT INTO Trans2 (RecType, VchCode, VchType, VchDate, VchNo, MasterCode1, Value1, Value3, CM7) "
                 "VALUES (10, 1, 9, ?, '1', ?, 30, 2.5, ?)",
                 {day(12), kFreight, kParty});
    open({.type = 17, .account = kFreight, .name = "Freight"});
    EXPECT_EQ(window->GroupString(), "");
    EXPECT_EQ(column(2), QStringList{"Ram Lal"});
    EXPECT_EQ(label(2), "1,125.00");
    EXPECT_EQ(label(3), "30.00");
    EXPECT_EQ(label(4), "Opening Balance = 0.00");
    EXPECT_EQ(label(1), "Sundry Name : Freight");

    open({.type = 23, .name = "-ALL-", .from = day(1), .to = day(30), .transType = "-ALL-"});
    ASSERT_GE(grid().Rows(), 2);
    EXPECT_EQ(grid().TextMatrix(1, 0), "Jun-2007");
    EXPECT_EQ(grid().TextMatrix(1, 2), "1,125.00");
}

// A long ledger (read in two halves at once) shows every cell as the same ledger read on the
// company's connection alone (a window opened inside a transaction), balances and totals
// included, and again after a reload.
TEST_F(AccountBooksWindow, ALongLedgerShowsAsTheLedgerReadOnOneConnection)
{
    longCashLedger(db());
    const Params cash{2, kCash, "Cash", QDate(2007, 4, 1), QDate(2008, 3, 31)};
    // Flattens the whole grid, headings and hidden rows included, plus two captions into one list,
    // so that a single comparison covers every cell.
    auto cells = [&] {
        QStringList out;
        for (int r = 0; r < grid().Rows(); ++r) {
            QStringList row;
            for (int c = 0; c < grid().Cols(); ++c)
                row << grid().TextMatrix(r, c);
            out << row.join(QLatin1Char('|'));
        }
        return out << label(1) << label(2);
    };
    open(cash);
    const QStringList inTwo = cells();
    // Read beside the company's connection (on a server, a second session reading the window's
    // moment of the books).
    EXPECT_TRUE(db().hasBeside());
    // 2,400 simple vouchers and 12 compound ones with two detail lines each, and more rows
    // than that for the headings, balances and totals.
    EXPECT_GT(grid().Rows(), 2400 + 12 * 3);
    // Reloading the same window must replace its rows; appended or reordered rows would make the
    // lists differ.
    window->ReLoadDisplayData();
    EXPECT_EQ(cells(), inTwo);
    // The window is closed before the transaction begins, and the one opened inside it is closed
    // again before the commit, so no window lives across either boundary.
    window.reset();
    {
        dbGroupTransaction group(db());
        open(cash);
        EXPECT_EQ(cells(), inTwo);
        window.reset();
        group.commit();
    }
}

TEST_F(AccountBooksWindow, EveryBookOpensThroughTheOpenerWithItsTitle)
{
    modReportWindows::Register();
    voucher(1, 19, day(12), "1", {{kRent, -50}, {kCash, 50}});
    // The row counts are lower bounds with the heading included. The one voucher gives the day
    // book its heading, two lines and a further row, so 4, and the ledger its heading and one
    // entry, so 2.
    const struct
    {
        int type;
        QString title;
        int minRows;
    } cases[] = {{1, "Day Book", 4},           {2, "Account Ledger", 2}, {3, "Cash/Bank Books", 2},
                 {8, "Payment Register", 4},   {18, "Account Ledger", 2}, {19, "Audit Report", 4},
                 {15, "Item Type Sales Detail", 1}, {22, "Sales Summary", 1}, {24, "Daily Sales Summary", 1},
                 {16, "Name", 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type);
        QPointer<QDialog> seen;
        // Starts at -1 so that a window that never came up fails even where the lowest count
        // allowed is 0.
        int rows = -1;
        QString title;
        // Open does not return until the modal window closes, so the timer is set first and fires
        // inside that window's event loop. It reads what is needed and closes the window, which
        // lets Open return.
        QTimer::singleShot(0, [&] {
            auto* w = qobject_cast<frmDisplayAccountBooks*>(QApplication::activeModalWidget());
            if (!w)
                return;
            rows = w->Grid()->Rows();
            title = w->Label(0)->text();
            w->close();
        });
        QVariantMap properties{{"FormType", c.type},   {"AccountCode", kCash},      {"AccountName", "Cash"},
                               {"StartingDate", day(1)}, {"EndingDate", day(30)}};
        EXPECT_TRUE(clsWindowOpener::Open("frmDisplayAccountBooks", properties, nullptr));
        EXPECT_EQ(title, c.title);
        EXPECT_GE(rows, c.minRows);
    }
    // The registration outlives the test object, so it is taken back for tests that run later in
    // the same process.
    clsWindowOpener::Unregister("frmDisplayAccountBooks");
}

} // namespace

namespace {

TEST_F(AccountBooksWindow, RegisterWithTaxNumbersShowsTheQuantityAtTheCompanysDecimals)
{
    db().execute("INSERT INTO MasterAddressInfo (MasterCode, S3) VALUES (?, 'TIN-77')", {kParty});
    voucher(1, 9, day(12), "1", {{kParty, -1125}, {kSales, 1000, {}, kParty}, {kTax, 125, {}, kParty}});
    voucher(2, 9, day(13), "2", {{kParty, -1125}, {kSales, 1000, {}, kParty}, {kTax, 125, {}, kParty}});
    // Only the second voucher's quantity is changed; the first keeps the fixture's 3. The total is
    // 3 + 2.5 = 5.5.
    db().execute("UPDATE Trans1 SET D103 = 2.5 WHERE VchCode = 2");
    const struct
    {
        int decimals;
        QStringList quantities;
    } cases[] = {{3, {"3.000", "2.500", "5.500"}}, {0, {"3", "3", "6"}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.decimals);
        // Set before open(), since the quantities are turned into text as the window fills its
        // grid.
        company->ConfigInventory()->setQtyDecimalPlace(c.decimals);
        open({.type = 20, .name = "-ALL-"});
        ASSERT_EQ(grid().Rows(), 4);
        EXPECT_EQ(column(3), (QStringList{"TIN-77", "TIN-77", ""}));
        EXPECT_EQ(column(10), c.quantities);
        EXPECT_EQ(column(7), (QStringList{"1,125.00", "1,125.00", "2,250.00"}));
        EXPECT_EQ(grid().TextMatrix(0, 1), "Vch No");
        EXPECT_EQ(label(5), "2,250.00");
    }
}

} // namespace
