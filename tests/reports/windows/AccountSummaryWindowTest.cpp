#include "AccSummaryFixture.h"
#include "reports/BooksFixture.h"
#include "reports/windows/DisplayInDateFixture.h"
#include "support/MessageScript.h"
#include "support/ModalDriver.h"
#include "support/NewCompanyCodes.h"
#include "support/WindowKeys.h"

#include "SmartStatusBar.h"
#include "VSFlexGrid.h"
#include "VSFlexGridConstants.h"
#include "VSFlexGridModel.h"
#include "clsWindowOpener.h"
#include "frmDisplayAccountSummary.h"
#include "modGridSetting.h"
#include "clsPrintFile.h"
#include "modPrintingWindows.h"
#include "modReportWindows.h"

#include <QFile>
#include <QLabel>
#include <QLocale>
#include <QScrollBar>
#include <QTableView>
#include <QTest>
#include <memory>

namespace {

constexpr qint32 kAccSumWinAgents = 7001;
constexpr qint32 kAccSumWinAgentDr = 6101;
constexpr qint32 kAccSumWinAgentCr = 6102;
constexpr qint32 kAccSumWinOthers = 126;
constexpr qint32 kAccSumWinOther = 6126;
const char* const kAccSumWinSuffix = "  Alt+A=Add Voucher  Alt+I=Add Invoice";

class AccSumWindow : public AccSummaryFixture
{
protected:
    QString label(int i) const { return window->Label(i)->text(); }
    QString status() const
    {
        return window->findChild<SmartStatusBar*>(QStringLiteral("SmartStatusBar1"))->Message();
    }
    QStringList row(int r) const
    {
        QStringList cells;
        for (int c = 0; c < grid().Cols(); ++c)
            cells << cell(r, c);
        return cells;
    }
    static double number(const QString& text) { return QString(text).remove(QLatin1Char(',')).toDouble(); }
};

TEST_F(AccSumWindow, CaptionsHeadingsAndStatusLinesFollowTheFormTypeAndFlag)
{
    const QString dateRange = QStringLiteral("F2=>Date Range F4=>Ledger") + QLatin1String(kAccSumWinSuffix);
    const QString entryOnly = QLatin1String(kAccSumWinSuffix);
    struct Case
    {
        int formType;
        const char* flag;
        const char* caption;
        const char* heading;
        QString status;
    };
    const Case cases[] = {
        {1, "Account", "Daily Balances", "Daily Balances", dateRange},
        {1, "group", "Group Daily Balances", "Group Daily Balances", dateRange},
        {2, "", "Daily Summary", "Daily Summary", dateRange},
        {3, "GROUP", "Group Monthly Summary", "Group Monthly Summary", dateRange},
        {4, "", "Consolidated Summary", "Consolidated Summary", dateRange},
        {5, "", "Transaction Summary", "Transaction Summary", entryOnly},
        {5, "Group", "Group Transaction Summary", "Group Transaction Summary", entryOnly},
        {8, "GROUP", "Group Summary", "Group Summary", dateRange},
        {8, "ACCOUNT", "Group Summary", "Group Summary", dateRange},
        {9, "", "Cash/Bank Summary", "Bank Accounts", dateRange},
        {21, "", "Daily Sales Report", "Daily Sales Report", entryOnly},
        {22, "", "Daily Purchase Report", "Daily Purchase Report", entryOnly},
    };
    for (const Case& c : cases) {
        open(c.formType, c.formType == 8 ? kDebtorsGroup : kParty, {{"Flag", QString::fromLatin1(c.flag)}});
        EXPECT_EQ(window->windowTitle(), QString::fromLatin1(c.caption)) << c.formType << c.flag;
        EXPECT_EQ(label(0), QString::fromLatin1(c.heading)) << c.formType << c.flag;
        EXPECT_EQ(status(), c.status) << c.formType << c.flag;
    }
}

// Dates not given, or the openers' placeholder, are the financial year's bounds; the calendars
// always show the year of the default sales or purchase account.
TEST_F(AccSumWindow, MissingDatesAreTheYearAndTheCalendarsShowTheirOwnAccount)
{
    open(2, kParty, {{"StartingDate", QDate(1979, 7, 27)}});
    EXPECT_EQ(window->StartingDate(), QDate(2007, 4, 1));
    EXPECT_EQ(window->EndingDate(), QDate(2008, 3, 31));
    open(21, kParty, {{"StartingDate", day(1)}, {"EndingDate", day(30)}});
    EXPECT_EQ(window->AccountCode(), kSales);
    EXPECT_EQ(window->AccountName(), QStringLiteral("Sales"));
    EXPECT_EQ(window->GroupString(), QStringLiteral("000021000022000082"));
    EXPECT_EQ(window->StartingDate(), QDate(2007, 4, 1));
    EXPECT_EQ(window->EndingDate(), QDate(2008, 3, 31));
    open(22, kParty);
    EXPECT_EQ(window->AccountCode(), kPurchase);
}

TEST_F(AccSumWindow, OpeningBalanceTexts)
{
    EXPECT_EQ(frmDisplayAccountSummary::OpeningText(0), QStringLiteral("Nill"));
    EXPECT_EQ(frmDisplayAccountSummary::OpeningText(-1234.5), QStringLiteral("1,234.50 Dr"));
    EXPECT_EQ(frmDisplayAccountSummary::OpeningText(1234.5), QStringLiteral("1,234.50 Cr"));
    voucher(5, 19, day(25), "5", {{kRent, 250}, {kCash, -250}});
    open(2, kRent);
    EXPECT_EQ(row(1), (QStringList{"20-06-2007", "Nill", "250.00", "", "250.00 Dr"}));
    // A closing of nothing is a credit of 0.00; the next day opens with it.
    EXPECT_EQ(row(2), (QStringList{"25-06-2007", "250.00 Dr", "", "250.00", "0.00 Cr"}));
    EXPECT_EQ(label(3), QStringLiteral("250.00"));
    EXPECT_EQ(label(4), QStringLiteral("250.00"));
    open(1, kRent);
    EXPECT_EQ(row(1), (QStringList{"20-06-2007", "250.00", ""}));
    EXPECT_EQ(row(2), (QStringList{"25-06-2007", "", ""}));
    open(3, kRent);
    EXPECT_EQ(label(2), QStringLiteral("Opening Balance =  Nill"));
    EXPECT_EQ(row(1), (QStringList{"June, 2007", "250.00", "250.00", "0.00"}));
    openingRow(db(), kRent, -1234.5);
    open(3, kRent);
    EXPECT_EQ(label(2), QStringLiteral("Opening Balance = 1,234.50 Dr"));
    EXPECT_EQ(row(1), (QStringList{"June, 2007", "250.00", "250.00", "1,234.50 Dr"}));
}

// The daily summary's first opening cell is written after the rows: a reload from a period
// without postings to one with postings still shows it.
TEST_F(AccSumWindow, DailySummaryFirstOpeningIsNeverLeftEmpty)
{
    openingRow(db(), kRent, -1234.5);
    open(2, kRent, {{"StartingDate", day(1, 8)}, {"EndingDate", day(31, 8)}});
    EXPECT_EQ(grid().Rows(), 1);
    window->setStartingDate(day(1));
    window->setEndingDate(day(30));
    window->ReLoadDisplayData();
    ASSERT_EQ(grid().Rows(), 2);
    EXPECT_EQ(row(1), (QStringList{"20-06-2007", "1,234.50 Dr", "250.00", "", "1,484.50 Dr"}));
}

TEST_F(AccSumWindow, ConsolidatedOpeningIsGroupedAndClosingIsNotWithTheSideJoined)
{
    openingRow(db(), kRent, -1234.5);
    voucher(5, 19, day(21), "5", {{kRent, -98515.5}, {kCash, 98515.5}});
    voucher(6, 15, day(22), "6", {{kBank, -500}, {kCash, 500}});
    voucher(7, 15, day(23), "7", {{kBank, 500}, {kCash, -500}});
    open(4, kRent, {{"AccountName", QString()}, {"AccountCode", 0}});
    const int rows = grid().Rows();
    QStringList rent, bank;
    for (int r = 1; r < rows; ++r) {
        if (cell(r, 0) == QLatin1String("Rent"))
            rent = row(r);
        if (cell(r, 0) == QLatin1String("State Bank"))
            bank = row(r);
    }
    EXPECT_EQ(rent, (QStringList{"Rent", "1,234.50Dr", "98,765.50", "", "100000.00Dr", "6002"}));
    EXPECT_EQ(bank, (QStringList{"State Bank", "", "500.00", "500.00", "", "6003"}));
    EXPECT_EQ(label(1), QStringLiteral("From 01-Apr-2007 to 31-Mar-2008"));
}

// Every summary's range line reads "From" the start "to" the end, in the first or the second
// header line as the summary has it.
TEST_F(AccSumWindow, TheRangeLineReadsFromTheStartToTheEnd)
{
    const QString may = QStringLiteral("From 01-May-2007 to 31-May-2007");
    const QString year = QStringLiteral("From 01-Apr-2007 to 31-Mar-2008");
    const struct
    {
        int formType;
        int label;
        QString text;
    } cases[] = {{1, 2, may}, {2, 2, may}, {4, 1, may}, {5, 1, may}, {8, 2, may}, {21, 2, year}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.formType);
        open(c.formType, c.formType == 8 ? kDebtorsGroup : kParty,
             {{"StartingDate", QDate(2007, 5, 1)}, {"EndingDate", QDate(2007, 5, 31)}});
        EXPECT_EQ(label(c.label), c.text);
    }
}

// The summary's grid paints every second row under the headings in its alternate colour.
TEST_F(AccSumWindow, EverySecondRowHasTheAlternateColour)
{
    voucher(5, 19, day(21), "5", {{kRent, -100}, {kCash, 100}});
    voucher(6, 15, day(22), "6", {{kBank, -500}, {kCash, 500}});
    voucher(7, 15, day(23), "7", {{kParty, 50}, {kCash, -50}});
    open(4, kRent, {{"AccountName", QString()}, {"AccountCode", 0}});
    const int fixed = grid().FixedRows();
    ASSERT_GE(grid().Rows(), fixed + 3);
    const QColor alternate(251, 227, 251);
    for (int r = fixed; r < grid().Rows(); ++r) {
        const QVariant back = grid().gridModel()->data(grid().gridModel()->index(r - fixed, 0), Qt::BackgroundRole);
        if ((r - fixed) % 2 == 1)
            EXPECT_EQ(back.value<QColor>(), alternate) << r;
        else
            EXPECT_NE(back.value<QColor>(), alternate) << r;
    }
}

// A party group's net balance: two blanks after the colon for a debit excess, one for a
// credit excess; a group whose path merely holds the digits of a party group's code is none.
TEST_F(AccSumWindow, GroupSummaryShowsSubGroupsApartAndThePartyGroupsNet)
{
    addMaster(kAccSumWinAgents, 1, "Agents", kDebtorsGroup);
    addMaster(kAccSumWinAgentDr, 2, "Agent Dr", kAccSumWinAgents);
    addMaster(kAccSumWinAgentCr, 2, "Agent Cr", kAccSumWinAgents);
    addMaster(7002, 1, "Idle Agents", kDebtorsGroup);
    openingRow(db(), kAccSumWinAgentDr, -500);
    openingRow(db(), kAccSumWinAgentCr, 300);
    open(8, kDebtorsGroup);
    ASSERT_EQ(grid().Rows(), 4);
    EXPECT_EQ(row(1), (QStringList{"Agents", "Grp", "500.00", "300.00", "7001"}));
    EXPECT_TRUE(grid().RowHidden(2));
    EXPECT_EQ(row(3), (QStringList{"Ram Lal", "Acc", "500.00", "", "6001"}));
    EXPECT_EQ(label(3), QStringLiteral("1,000.00"));
    EXPECT_EQ(label(4), QStringLiteral("300.00"));
    EXPECT_EQ(label(5), QStringLiteral("Net Balance :  700.00 Dr"));
    EXPECT_EQ(label(1), QStringLiteral("Group Name : Sundry Debtors"));

    openingRow(db(), kSupplier, 700);
    open(8, 26);
    EXPECT_EQ(label(5), QStringLiteral("Net Balance : 700.00 Cr"));

    addMaster(kAccSumWinOthers, 1, "Others", 0);
    addMaster(kAccSumWinOther, 2, "Other Party", kAccSumWinOthers);
    openingRow(db(), kAccSumWinOther, 400);
    open(8, kAccSumWinOthers);
    EXPECT_EQ(window->GroupString(), QStringLiteral("000126"));
    EXPECT_EQ(label(4), QStringLiteral("400.00"));
    EXPECT_EQ(label(5), QString());
}

TEST_F(AccSumWindow, TransactionSummaryHasOneRowAnAccountAndATotalRowThatStaysLast)
{
    open(5, kSupplier);
    ASSERT_EQ(grid().Rows(), 2);
    EXPECT_EQ(cell(1, 0), QStringLiteral("Total"));
    for (int c = 2; c <= 21; ++c)
        EXPECT_EQ(cell(1, c), QStringLiteral("0.00")) << c;
    EXPECT_EQ(cell(1, 1), QString());
    EXPECT_EQ(cell(1, 22), QString());

    open(5, kDebtorsGroup, {{"Flag", QStringLiteral("GROUP")}});
    ASSERT_EQ(grid().Rows(), 3);
    EXPECT_EQ(cell(1, 0), QStringLiteral("Ram Lal"));
    EXPECT_EQ(cell(1, 2), QStringLiteral("1000.00"));
    EXPECT_EQ(cell(1, 17), QStringLiteral("200.00"));
    EXPECT_EQ(cell(1, 9), QStringLiteral("300.00"));
    EXPECT_EQ(cell(1, 22), QStringLiteral("500.00 Dr"));
    EXPECT_EQ(cell(1, 23), QStringLiteral("6001"));
    EXPECT_EQ(cell(2, 2), QStringLiteral("1000.00"));
    EXPECT_EQ(grid().FrozenCols(), 1);

    // Sorted by name from the last account up, a reload keeps the total row last.
    open(5, 0, {{"AccountName", QString()}});
    grid().Select(1, 0);
    press(Qt::Key_F12);
    press(Qt::Key_F12);
    window->ReLoadDisplayData();
    QStringList names;
    for (int r = 1; r < grid().Rows(); ++r)
        names << cell(r, 0);
    EXPECT_EQ(names, (QStringList{"Sales", "Rent", "Ram Lal", "Cash", "Total"}));
}

// A reload sorts again every row of a summary without a total row, the last included, and
// marks the sorted column; the calendar keeps its order.
// The group's Transaction Summary in a window narrower than its 23 columns (as on a screen 1024
// pixels wide), scrolled to its right end by the bar and by End: every column in view stands
// beside the held name column, none under it, and the last one whole.
TEST_F(AccSumWindow, ATransactionSummaryScrolledToItsEndDrawsNoColumnUnderTheNameColumn)
{
    for (const int width : {520, 610, 700, 790}) {
        SCOPED_TRACE(width);
        open(5, kDebtorsGroup, {{"Flag", QStringLiteral("GROUP")}});
        window->resize(width, window->height());
        QApplication::processEvents();
        VSFlexGrid& g = grid();
        ASSERT_EQ(g.FrozenCols(), 1);
        const QWidget* held = nullptr;
        for (const QTableView* view : g.findChildren<QTableView*>())
            if (view->isVisible())
                held = view;
        ASSERT_NE(held, nullptr);
        QScrollBar* bar = g.horizontalScrollBar();
        ASSERT_GT(bar->maximum(), 0);
        const auto check = [&](const char* how) {
            SCOPED_TRACE(how);
            QApplication::processEvents();
            const int heldRight = held->geometry().right() + 1 - g.viewport()->geometry().left();
            int last = -1;
            for (int c = 1; c < g.Cols(); ++c) {
                if (g.isColumnHidden(c) || g.columnWidth(c) <= 0)
                    continue;
                last = c;
                const int left = g.columnViewportPosition(c), right = left + g.columnWidth(c);
                if (right > heldRight && right > 0)
                    EXPECT_GE(left, heldRight) << "column " << c << " \"" << g.TextMatrix(0, c).toStdString() << "\"";
            }
            ASSERT_GT(last, 0);
            EXPECT_LE(g.columnViewportPosition(last) + g.columnWidth(last), g.viewport()->width());
        };
        bar->setValue(bar->maximum());
        check("the bar at its end");
        bar->setValue(0);
        g.setFocus();
        g.Select(1, 1);
        press(Qt::Key_End);
        check("End");
    }
}

TEST_F(AccSumWindow, AReloadSortsEveryRowButARealTotalRow)
{
    open(4, 0, {{"AccountName", QString()}});
    const QStringList ascending{"Cash", "Ram Lal", "Rent", "Sales"};
    QStringList names;
    for (int r = 1; r < grid().Rows(); ++r)
        names << cell(r, 0);
    ASSERT_EQ(names, ascending);
    grid().Select(1, 0);
    press(Qt::Key_F12);
    press(Qt::Key_F12);
    window->ReLoadDisplayData();
    names.clear();
    for (int r = 1; r < grid().Rows(); ++r)
        names << cell(r, 0);
    EXPECT_EQ(names, (QStringList{"Sales", "Rent", "Ram Lal", "Cash"}));
    EXPECT_EQ(grid().Cell(flexcpBackColor, 0, 0).value<QColor>(), QColor(255, 0, 0));

    // Months sort by their dates, not by their names.
    open(3, kParty);
    grid().Select(1, 0);
    press(Qt::Key_F12);
    press(Qt::Key_F12);
    window->ReLoadDisplayData();
    EXPECT_EQ(cell(1, 0), QStringLiteral("July, 2007"));
    EXPECT_EQ(cell(2, 0), QStringLiteral("June, 2007"));

    open(21, 0);
    grid().Select(1, 13);
    press(Qt::Key_F12);
    window->ReLoadDisplayData();
    EXPECT_EQ(cell(1, 13), QStringLiteral("1"));
    EXPECT_EQ(cell(1, 0), QStringLiteral("April"));
}

// 2007-08 begins on a Sunday: 71 rows; the year's totals are those of its quarters.
TEST_F(AccSumWindow, TheSalesCalendarOfAYear)
{
    open(21, 0);
    EXPECT_EQ(grid().Rows(), 71);
    EXPECT_EQ(cell(1, 13), QStringLiteral("1"));
    EXPECT_EQ(cell(1, 0), QStringLiteral("April"));
    EXPECT_EQ(cell(0, 1), QStringLiteral("Monday"));
    EXPECT_EQ(cell(0, 14), QStringLiteral("Sunday"));
    // Each weekday's heading stands over its two columns.
    int row1 = 0, col1 = 0, row2 = 0, col2 = 0;
    grid().GetMergedRange(0, 13, row1, col1, row2, col2);
    EXPECT_EQ(std::make_pair(col1, col2), std::make_pair(13, 14));
    const int last = grid().Rows() - 1;
    EXPECT_EQ(cell(last, 0), QStringLiteral("Yearly Total"));
    // 5 June 2007 is a Tuesday: 1,000 sold, 200 returned.
    const int column = 4;
    int june5 = -1;
    for (int r = 1; r < last && june5 < 0; ++r)
        if (window->DailySaleGrid()->TextMatrix(r, column) == QLatin1String("05-06-2007"))
            june5 = r;
    ASSERT_GT(june5, 0);
    EXPECT_EQ(cell(june5, column), QStringLiteral("800.00"));
    EXPECT_EQ(cell(june5, 15), QStringLiteral("800.00"));
    for (int c : {2, 4, 6, 8, 10, 12, 14, 15}) {
        double quarters = 0;
        for (int r = 1; r < last; ++r)
            if (cell(r, 0) == QLatin1String("Quatarly"))
                quarters += number(cell(r, c));
        EXPECT_DOUBLE_EQ(number(cell(last, c)), quarters) << c;
    }
    EXPECT_EQ(cell(last, 4), QStringLiteral("800.00"));

    open(22, 0);
    EXPECT_EQ(cell(june5, column), QString());

    company->setFinYearFrom(QDate(2006, 4, 1));
    company->setFinYearTo(QDate(2007, 3, 31));
    open(21, 0);
    EXPECT_EQ(grid().Rows(), 70);
}

// A summary whose group is stock-in-hand becomes the stock-in-hand summary with its own
// columns, whatever its opener's layout.
TEST_F(AccSumWindow, AStockInHandGroupBecomesTheStockSummaryWithItsColumns)
{
    openingRow(db(), 85, -7, {-1, -2, -3, -4, -5, -6, -7, -8, -9, -10, -11, -12});
    open(3, kStockInHand,
         {{"GroupString", QStringLiteral("000005000025")}, {"EndingDate", QDate(2008, 1, 20)}});
    EXPECT_EQ(window->FormType(), 10);
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Monthly Summary"));
    ASSERT_EQ(grid().Cols(), 5);
    EXPECT_EQ(cell(0, 2), QStringLiteral("Opening Balance"));
    EXPECT_EQ(cell(0, 3), QStringLiteral("Closing Balance"));
    ASSERT_EQ(grid().Rows(), 2);
    EXPECT_EQ(row(1), (QStringList{"Stock", "Acc", "7.00", "10.00", "85"}));
    EXPECT_EQ(label(2), QStringLiteral("From 01-Apr-2007 to 20-Jan-2008"));
}

// The consolidated, group and cash and bank summaries share their saved widths (whole pixels),
// the hidden column's included; the calendars theirs.
TEST_F(AccSumWindow, SavedWidthsAreSharedByTheLayoutsOfOneKey)
{
    modGridSetting::SaveWidths(QStringLiteral("AcSConS"), {4800, 900, 2100, 2250, 1500, 1350});
    modGridSetting::SaveWidths(QStringLiteral("AcSSales"), {1800});
    for (int formType : {4, 8, 9}) {
        open(formType, kDebtorsGroup);
        QList<int> widths;
        for (int c = 0; c < grid().Cols(); ++c)
            widths << grid().ColWidth(c);
        EXPECT_EQ(widths, QList<int>({4800, 900, 2100, 2250, 1500, 1350}).mid(0, grid().Cols())) << formType;
    }
    open(22, 0);
    EXPECT_EQ(grid().ColWidth(0), 1800);
}

// The daily sales and purchase prints, read line by line against the calendar of the year
// (2007-08, whose February has 29 days): every day of every month once, in order, under the
// heading of its weekday; each month's name on its first week and its total on a line of its
// own after its last day.
TEST_F(AccSumWindow, TheDailyPrintsStandEachDayUnderItsWeekdayOfTheCalendar)
{
    modPrintingWindows::Register();
    for (const int formType : {21, 22}) {
        SCOPED_TRACE(formType);
        QFile::remove(programFile("AccSumm.tmp"));
        open(formType, 0);
        {
            ModalDriver driver({[](QWidget* options) { pressKey(options, Qt::Key_F12); },
                                [](QWidget* shown) { pressKey(shown, Qt::Key_Escape); }});
            press(Qt::Key_V, Qt::AltModifier);
        }
        QString text = clsPrintFile::Decode(fileBytes(programFile("AccSumm.tmp")));
        ASSERT_FALSE(text.isEmpty());
        text.remove(QStringLiteral("\x1bG")).remove(QStringLiteral("\x1bH"));
        const QStringList lines = text.split(QStringLiteral("\r\n"));
        const auto heading = std::find_if(lines.begin(), lines.end(),
                                          [](const QString& l) { return l.startsWith(QStringLiteral("Month ")); });
        ASSERT_NE(heading, lines.end());
        // Each weekday's day stands from the place before its name.
        int place[7];
        for (int weekday = 1; weekday <= 7; ++weekday) {
            place[weekday - 1] = int(heading->indexOf(QLocale::c().dayName(weekday, QLocale::LongFormat))) - 1;
            ASSERT_GT(place[weekday - 1], 0) << weekday;
        }
        QDate next(2007, 4, 1);
        bool monthEnded = true;
        for (auto line = heading + 1; line != lines.end() && next <= QDate(2008, 3, 31); ++line) {
            const QString month = QLocale::c().monthName(next.month(), QLocale::LongFormat);
            const QString ended = QLocale::c().monthName(next.addDays(-1).month(), QLocale::LongFormat);
            if (line->startsWith(ended + QStringLiteral(" Total"))) {
                EXPECT_EQ(next.day(), 1) << line->toStdString();
                monthEnded = true;
                continue;
            }
            // Week lines begin with their month's name or with the label's blanks (a page's
            // heading line, its number at the right, is none).
            if ((!line->startsWith(month) && !line->startsWith(QString(15, QLatin1Char(' ')))) ||
                line->contains(QStringLiteral("Page :")))
                continue;
            for (int weekday = 1; weekday <= 7; ++weekday) {
                const QString number = line->mid(place[weekday - 1], 3).trimmed();
                if (number.isEmpty() || !number.toInt())
                    continue;
                if (next.day() == 1) {
                    EXPECT_TRUE(monthEnded) << "no total line before " << next.toString().toStdString();
                    EXPECT_TRUE(line->startsWith(month)) << line->toStdString();
                    monthEnded = false;
                }
                ASSERT_EQ(number.toInt(), next.day()) << line->toStdString();
                ASSERT_EQ(weekday, next.dayOfWeek()) << line->toStdString();
                next = next.addDays(1);
            }
        }
        EXPECT_EQ(next, QDate(2008, 4, 1));
        // March's total closes the year's weeks.
        EXPECT_TRUE(std::any_of(lines.begin(), lines.end(),
                                [](const QString& l) { return l.startsWith(QStringLiteral("March Total")); }));
    }
}

// An empty grid prints nothing; the cash and bank summary, which has no print layout, says so
// and never shows an older "AccSumm.tmp".
TEST_F(AccSumWindow, PreviewAndPrintRefuseAnEmptyGridAndASummaryWithoutALayout)
{
    ASSERT_TRUE(clsPrintFile::WriteWhole(programFile("AccSumm.tmp"), "older print"));
    MessageScript messages;
    open(2, kSupplier);
    press(Qt::Key_V, Qt::AltModifier);
    press(Qt::Key_P, Qt::AltModifier);
    open(9, kDebtorsGroup);
    press(Qt::Key_V, Qt::AltModifier);
    press(Qt::Key_P, Qt::AltModifier);
    EXPECT_EQ(messages.texts(), (QStringList{"No Data For Printing", "No Data Found for Print",
                                             "Printing of this summary is not available.",
                                             "Printing of this summary is not available."}));
    EXPECT_EQ(fileBytes(programFile("AccSumm.tmp")), QByteArray("older print"));
    open(2, kParty);
    press(Qt::Key_S, Qt::ControlModifier);
    EXPECT_EQ(grid().SelectionMode(), flexSelectionListBox);
    press(Qt::Key_S, Qt::ControlModifier);
    EXPECT_EQ(grid().SelectionMode(), flexSelectionByRow);
    press(Qt::Key_Escape, Qt::ShiftModifier);
    EXPECT_FALSE(window->isVisible());
}

} // namespace

namespace {

// The report options' monthly summary opens the real summary of the chosen account.
TEST_F(DisplayInDateTest, MonthlySummaryKeyShowsTheSummaryOfTheChosenAccount)
{
    modReportWindows::Register();
    BooksTest::voucher(db(), 1, 9, QDate(2007, 6, 5), "1", {{Party, -1000}, {82, 1000}});
    BooksTest::voucher(db(), 2, 14, QDate(2007, 7, 2), "2", {{Party, 300}, {56, -300}});
    open(QStringLiteral("ASMONTHLYSUMMARY"));
    choose(QStringLiteral("Ramesh Traders"));
    QStringList seen;
    {
        ModalDriver driver({[&](QWidget* shown) {
            auto* summary = qobject_cast<frmDisplayAccountSummary*>(shown);
            ASSERT_NE(summary, nullptr);
            const VSFlexGrid& g = *summary->Grid();
            for (int r = 1; r < g.Rows(); ++r)
                seen << QStringList{g.TextMatrix(r, 0), g.TextMatrix(r, 1), g.TextMatrix(r, 2),
                                    g.TextMatrix(r, 3)}
                            .join("|");
            seen << summary->Label(1)->text() << summary->Label(2)->text() << summary->Label(3)->text()
                 << summary->Label(4)->text();
            QTest::keyClick(summary->Grid(), Qt::Key_Escape);
        }});
        show();
    }
    EXPECT_EQ(seen,
              (QStringList{"June, 2007|1,000.00||1,000.00 Dr", "July, 2007||300.00|700.00 Dr",
                           "Account : Ramesh Traders", "Opening Balance =  Nill", "1,000.00", "300.00"}));
}

} // namespace
