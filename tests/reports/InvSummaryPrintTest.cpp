/*
 * Prints the inventory summary layouts from a grid built in memory and checks the resulting file
 * by single lines, by pages and against golden files. Each test fills the grid with display texts
 * through row(), which also stores the numbers behind them in amounts. print() hands both to
 * clsInvSummaryPrint, which writes InvSumm.tmp, and bytes(), lines() and pages() read that file
 * back, so they show the latest print only. Settings such as the page length or the opening
 * balance must be changed before print() is called.
 */
#include "support/PrintedPages.h"
#include "support/TestEnvironment.h"

#include "IPrintRows.h"
#include "clsCompany.h"
#include "clsConfigFeature.h"
#include "clsConfigFeatureInventory.h"
#include "clsDataManager.h"
#include "clsInvSummaryPrint.h"
#include "modDailySaleLines.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <map>
#include <gtest/gtest.h>

namespace {

QString ispBlanks(int n)
{
    return QString(n, QLatin1Char(' '));
}

// A golden file that cannot be opened yields a marker text instead of empty bytes, so an empty
// print can never pass as a match.
QByteArray ispGolden(const char* name)
{
    QFile file(QDir(testSourceFolder(QStringLiteral("printing/golden"))).filePath(QString::fromLatin1(name)));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("missing golden file");
}

// The inventory summary layouts over rows as the window's grid shows them, with the numbers
// of the row model beside them.
class InvSummaryPrint : public DvTest
{
protected:
    void SetUp() override
    {
        DvTest::SetUp();
        company = std::make_shared<clsCompany>();
        company->setName1(QStringLiteral("Shree Traders"));
        // A page length and decimals to start from; tests that need page breaks after a few rows
        // shorten the page themselves.
        company->ConfigGenral()->setLinePerPage(60);
        company->ConfigInventory()->setQtyDecimalPlace(3);
        hub().setCompanyObject(company);
    }
    void TearDown() override
    {
        // The hub is shared beyond this test, so it must let go of the company before the base
        // class cleans up.
        hub().setCompanyObject(nullptr);
        DvTest::TearDown();
    }
    // A grid row: its texts, the numbers behind the given columns, hidden or not.
    int row(const QStringList& cells, const std::map<int, double>& numbers = {}, bool hidden = false)
    {
        // The index returned by the grid is the key of the row's numbers in amounts, which ties
        // the two stores together.
        const int r = grid.AddRow(cells, hidden);
        for (const auto& [col, value] : numbers)
            amounts[{r, col}] = value;
        return r;
    }
    // Runs one layout over the current grid. The source is local and points into the fixture,
    // which is enough because the print is finished before the method returns.
    void print(int kind, const PrintOptions& options)
    {
        InvSummaryPrintSource source;
        source.Rows = &grid;
        // A cell without a stored number counts as 0, so a test gives numbers only where a total
        // depends on them. The cell texts are not consulted for this.
        source.Amount = [this](int r, int c) {
            const auto it = amounts.find({r, c});
            return it == amounts.end() ? 0.0 : it->second;
        };
        source.ItemName = QStringLiteral("Shirt");
        source.StartingDate = QDate(2007, 4, 1);
        source.EndingDate = QDate(2008, 3, 31);
        // Read at print time, so a test may change the decimals after SetUp.
        source.Decimals = company->ConfigInventory()->QtyDecimalPlace();
        source.OpeningBalance = opening;
        source.ShowValues = showValues;
        clsInvSummaryPrint(options, source).Print(kind);
    }
    QByteArray bytes() const { return fileBytes(programFile(QStringLiteral("InvSumm.tmp"))); }
    QStringList lines() const { return clsPrintFile::Decode(bytes()).split(QStringLiteral("\r\n")); }
    // The pages of the print: the text between form feeds.
    QStringList pages() const { return clsPrintFile::Decode(bytes()).split(QChar(12)); }
    // Compares the whole print byte for byte. With DV_WRITE_GOLDEN set, a differing print replaces
    // the golden file, or creates it if absent; that run still fails, because the comparison has
    // already been made, and the next one passes.
    void expectGolden(const char* name) const
    {
        const QByteArray golden = ispGolden(name);
        EXPECT_EQ(bytes(), golden) << name;
        if (bytes() != golden && qEnvironmentVariableIsSet("DV_WRITE_GOLDEN")) {
            QFile out(QDir(testSourceFolder(QStringLiteral("printing/golden"))).filePath(QString::fromLatin1(name)));
            if (out.open(QIODevice::WriteOnly))
                out.write(bytes());
        }
    }
    // Switches on company name, page number and date range; a test that needs a shorter heading
    // turns single ones off again.
    static PrintOptions ispOptions(const QString& title, const QString& subTitle = QString())
    {
        PrintOptions o;
        o.ReportTitle = title;
        o.SubTitle = subTitle;
        o.PrintCompanyName = true;
        o.PrintPageNumber = true;
        o.PrintDateRange = true;
        return o;
    }

    std::shared_ptr<clsCompany> company;
    clsPrintRowTable grid;
    std::map<std::pair<int, int>, double> amounts;
    double opening = 0;
    bool showValues = false;
};

// ---- daily balances --------------------------------------------------------------------------

// Page length 20: the further page counts its heading line once and holds its 20 lines.
TEST_F(InvSummaryPrint, DailyBalancesPageElevenRowsFirstThenThirteenWithTheContinuationInSeventy)
{
    company->ConfigGenral()->setLinePerPage(20);
    grid.AddRow({"Date", "Qty."});
    const QDate first(2007, 4, 2);
    // Thirty days from 2 April. The fourth, 05-04-2007, has an empty quantity as the grid shows a
    // zero balance.
    for (int i = 0; i < 30; ++i)
        row({first.addDays(i).toString("dd-MM-yyyy"), i == 3 ? QString() : QString::number(i) + ".000"});
    PrintOptions o = ispOptions(QStringLiteral("DAILY BALANCE"));
    o.PrintCompanyName = false;
    print(1, o);
    const QStringList paged = pages();
    // Counts the day lines of a page: those indented by 20 blanks with a number above 0 next.
    // Headings do not count, since toInt() gives 0 for text.
    const auto bodyLines = [](const QString& page) {
        int n = 0;
        for (const QString& line : page.split(QStringLiteral("\r\n")))
            if (line.startsWith(ispBlanks(20)) && line.mid(20, 2).toInt() > 0)
                ++n;
        return n;
    };
    ASSERT_GE(paged.size(), 4);
    // Eleven rows, then thirteen, which leaves six of the thirty for the third page.
    EXPECT_EQ(bodyLines(paged[0]), 11);
    EXPECT_EQ(bodyLines(paged[1]), 13);
    EXPECT_EQ(PrintedPageLines(bytes()).mid(0, 2), (QList<int>{20, 20}));
    // Page 1 ends with its continuation, right-aligned in 70, and the form feed.
    EXPECT_TRUE(paged[0].endsWith(clsPrintFile::LPad(QStringLiteral("contd. on page 2 ..."), 70))) << paged[0].toStdString();
    // A zero balance prints an empty field; the item and page line heads later pages.
    EXPECT_TRUE(paged[0].contains(ispBlanks(20) + "05-04-2007" + ispBlanks(2 + 10 + 15) + "\r\n"));
    // After the form feed a page starts with an empty line, hence the line break before its
    // heading.
    EXPECT_TRUE(paged[1].startsWith("\r\n" + clsPrintFile::RPad("Item : Shirt", 70) + "Page : 2  \r\n"));
    expectGolden("invsumm_daily_balance.txt");
}

// ---- daily summary -------------------------------------------------------------------------

TEST_F(InvSummaryPrint, DailySummaryCarriesItsTotalsAndPrintsANegativeTotalWithItsSign)
{
    company->ConfigGenral()->setLinePerPage(14);
    grid.AddRow({"Date", "Opening Bal.", "Qty. In", "Qty. Out", "Closing Bal."});
    // The numbers belong to columns 2 and 3, Qty. In and Qty. Out, which are the ones totalled.
    row({"02-04-2007", "0.000", "10.000", "0.000", "10.000"}, {{2, 10}, {3, 0}});
    row({"03-04-2007", "10.000", "0.000", "1,260.500", "-1,250.500"}, {{2, 0}, {3, 1260.5}});
    row({"04-04-2007", "-1,250.500", "0.000", "0.000", "-1,250.500"}, {}, true);
    // These days only fill the page of 14 lines so that a total has to be carried over. They have
    // no numbers, so the totals stay at 10 in and 1260.5 out.
    for (int i = 5; i < 12; ++i)
        row({QString("%1-04-2007").arg(i, 2, 10, QChar('0')), "-1,250.500", "0.000", "0.000", "-1,250.500"});
    opening = 0;
    print(2, ispOptions(QStringLiteral("DAILY SUMMARY"), QStringLiteral("Item Name :Shirt")));
    const QString text = clsPrintFile::Decode(bytes());
    // The hidden day is neither printed nor totalled.
    EXPECT_FALSE(text.contains("04-04-2007"));
    // The carried total is the sum of the numbers so far, 10 + 0 in and 0 + 1260.5 out, formatted
    // with three decimals and a thousands separator.
    EXPECT_TRUE(text.contains(ispBlanks(5) + "Total c/o" + ispBlanks(16) + clsPrintFile::LPad("10.000", 15) + " "
                              + clsPrintFile::LPad("1,260.500", 15) + "\r\n"));
    EXPECT_TRUE(text.contains(clsPrintFile::LPad(QStringLiteral("contd. on page 2 ..."), 85) + QChar(12)));
    EXPECT_TRUE(text.contains("Grand Total" + ispBlanks(19)));
    expectGolden("invsumm_daily_summary.txt");

    // A negative total keeps its sign and the quantity decimals.
    grid = clsPrintRowTable();
    // The numbers are keyed by row index and the new grid counts from the start again, so entries
    // left over would be taken for numbers of the new rows.
    amounts.clear();
    grid.AddRow({"Date", "Opening Bal.", "Qty. In", "Qty. Out", "Closing Bal."});
    row({"02-04-2007", "0.000", "-1,250.500", "0.000", "-1,250.500"}, {{2, -1250.5}});
    print(2, ispOptions(QStringLiteral("DAILY SUMMARY")));
    EXPECT_TRUE(clsPrintFile::Decode(bytes()).contains("Grand Total" + ispBlanks(19)
                                                       + clsPrintFile::LPad("-1,250.500", 15) + " "
                                                       + clsPrintFile::LPad("0.000", 15) + "\r\n"));
}

// The summaries' company and page line of a further page: 50 blanks before the page number
// without the company name, and the company's own name (no print name) in 50 without page
// numbers.
TEST_F(InvSummaryPrint, FurtherPagesOfTheDailyAndMonthlySummariesBeginWithTheShortCompanyAndPageLine)
{
    company->ConfigGenral()->setLinePerPage(14);
    // One combination of layout and heading options, with the line expected at the top of page 2.
    struct Case
    {
        int kind;
        bool name, pages;
        QString line;
    };
    const Case cases[] = {
        {2, false, true, ispBlanks(50) + "Page : 2  "},
        {2, true, false, clsPrintFile::RPad("Shree Traders", 50)},
        {2, true, true, clsPrintFile::RPad("Shree Traders", 70) + "Page : 2  "},
        {3, false, true, ispBlanks(50) + "Page : 2  "},
        {3, true, false, clsPrintFile::RPad("Shree Traders", 50)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.kind << c.name << c.pages);
        grid = clsPrintRowTable();
        amounts.clear();
        // The two layouts have different columns: incoming quantity is column 2 in the daily grid
        // and column 1 in the monthly one. Both get twelve rows, enough to run past a page of 14
        // lines.
        if (c.kind == 2) {
            grid.AddRow({"Date", "Opening Bal.", "Qty. In", "Qty. Out", "Closing Bal."});
            for (int i = 2; i < 14; ++i)
                row({QString("%1-04-2007").arg(i, 2, 10, QChar('0')), "0.000", "1.000", "0.000", "1.000"}, {{2, 1}});
        } else {
            grid.AddRow({"Month", "Qty. In", "Qty. Out", "Balance"});
            for (int i = 0; i < 12; ++i)
                row({QString("Month %1").arg(i), "3.000", "", "3.000"}, {{1, 3}});
        }
        PrintOptions o = ispOptions(QStringLiteral("SUMMARY"));
        o.PrintCompanyName = c.name;
        o.PrintPageNumber = c.pages;
        print(c.kind, o);
        const QStringList paged = pages();
        // Splitting at form feeds also yields the piece after the last one, so two printed pages
        // give three entries.
        ASSERT_GE(paged.size(), 3);
        EXPECT_TRUE(paged[1].startsWith("\r\n" + c.line + "\r\n")) << paged[1].left(120).toStdString();
    }
}

// ---- consolidated summary ------------------------------------------------------------------

TEST_F(InvSummaryPrint, ConsolidatedSummaryPrintsItsTableAtTwelvePerInchWithCentredTotals)
{
    company->ConfigGenral()->setLinePerPage(16);
    // The seventh column has no heading; the rows keep a code in it that the checks below do not
    // expect in print.
    grid.AddRow({"Item", "Opening", "Qty. In", "Qty. Out", "Balance", "Unit", ""});
    // Odd items have 2 coming in, even ones an empty cell with 0 behind it. The opening is 5 on
    // each of the eight, which makes the 40.000 of the grand total.
    for (int i = 1; i <= 8; ++i)
        row({QString("Item %1").arg(i), "5.000", i % 2 ? "2.000" : "", "1.000", "6.000", "Pcs", QString::number(i)},
            {{1, 5}, {2, i % 2 ? 2 : 0}, {3, 1}, {4, 6}});
    print(4, ispOptions(QStringLiteral("CONSOLIDATE SUMMARY")));
    const QString text = clsPrintFile::Decode(bytes());
    // Printer codes: ESC M selects twelve characters per inch and ESC P returns to ten. At twelve,
    // the 96 columns of the table take 8 inches, as much as 80 columns at ten. M and P are no hex
    // digits, so the escape \x1b ends before them.
    const QString cpi12On = QStringLiteral("\x1bM"), cpi12Off = QStringLiteral("\x1bP");
    EXPECT_TRUE(text.contains(cpi12On + QString(96, '-') + "\r\n" + clsPrintFile::RPad("Item", 32)));
    // The label is centred within the item column: 10 + 9 + 11 + 2 makes 32, the width of the
    // "Item" heading. "Grand Total" is two letters longer and has two blanks fewer behind it, so
    // the amounts stay in line.
    EXPECT_TRUE(text.contains("\r\n" + ispBlanks(10) + "Total c/o" + ispBlanks(11) + ispBlanks(2)));
    EXPECT_TRUE(text.contains("\r\n" + ispBlanks(10) + "Grand Total" + ispBlanks(9) + ispBlanks(2)
                              + clsPrintFile::LPad("40.000", 15)));
    // The closing rule switches back to ten per inch before the line break, so the form feed and
    // what is printed next are not left in the narrow pitch.
    EXPECT_TRUE(text.contains(QString(96, '=') + cpi12Off + "\r\n" + QChar(12) + "\r\n"));
    // Every page ends at ten per inch.
    EXPECT_TRUE(text.contains(cpi12Off + QChar(12)));
    expectGolden("invsumm_consolidated.txt");
}

// ---- monthly summary -----------------------------------------------------------------------

TEST_F(InvSummaryPrint, MonthlySummaryOpensWithTheYearsOpeningAndHeadsFurtherPagesWithTheGrids)
{
    company->ConfigGenral()->setLinePerPage(16);
    grid.AddRow({"Month", "Qty. In", "Qty. Out", "Balance"});
    const QStringList months{"April", "May", "June", "July", "August", "September", "October", "November",
                             "December", "January", "February", "March"};
    for (const QString& month : months)
        row({month, "3.000", "", "3.000"}, {{1, 3}});
    print(3, ispOptions(QStringLiteral("MONTHLY SUMMARY"), QStringLiteral("Item Name :Shirt")));
    const QStringList printed = lines();
    // The opening text takes 25 columns and 45 blanks follow, which puts the page number at column
    // 70, as in the other layouts.
    EXPECT_TRUE(printed.contains("Opening Balance  =  0.000" + ispBlanks(45) + "Page : 1  "));
    // The first page has fixed column titles of its own; the further pages checked next repeat the
    // heading row of the grid in the same widths.
    EXPECT_TRUE(printed.contains(clsPrintFile::RPad("Month Name", 15) + ispBlanks(5) + clsPrintFile::LPad("Quantity In", 15)
                                 + ispBlanks(5) + clsPrintFile::LPad("Quantity Out", 15) + ispBlanks(5)
                                 + clsPrintFile::LPad("Closing Bal.", 20)));
    EXPECT_TRUE(printed.contains(clsPrintFile::RPad("Month", 15) + ispBlanks(5) + clsPrintFile::LPad("Qty. In", 15)
                                 + ispBlanks(5) + clsPrintFile::LPad("Qty. Out", 15) + ispBlanks(5)
                                 + clsPrintFile::LPad("Balance", 20)));
    // Twelve months of 3 give 36.000. No number was stored for Qty. Out, so its total prints as
    // 0.000 although the cells are empty. The label fills 5 + 11 + 4 = 20 columns, the month
    // column and its gap.
    EXPECT_TRUE(printed.contains(ispBlanks(5) + "Grand Total" + ispBlanks(4) + clsPrintFile::LPad("36.000", 15)
                                 + ispBlanks(5) + clsPrintFile::LPad("0.000", 15)));
    expectGolden("invsumm_monthly.txt");

    // Without page numbers the opening line ends after the balance.
    opening = -1250.5;
    PrintOptions o = ispOptions(QStringLiteral("MONTHLY SUMMARY"));
    o.PrintPageNumber = false;
    // Prints the same grid again, which replaces the earlier file.
    print(3, o);
    // contains() on a list compares whole lines, so even trailing blanks after the balance would
    // fail here.
    EXPECT_TRUE(lines().contains("Opening Balance  =  -1,250.500"));
}

// ---- item group summary --------------------------------------------------------------------

TEST_F(InvSummaryPrint, GroupSummaryKeepsTheGridsSerialsAndRulesNinetySixThenEighty)
{
    company->ConfigGenral()->setLinePerPage(16);
    // Adds the price and value columns to the layout.
    showValues = true;
    grid.AddRow({"Item/Group", "Type", "Quantity", "Unit", "", "Price", "Value"});
    // A sub-group counts with its quantity of 4 but has neither price nor value, so it adds 0 to
    // the value total.
    row({"Hosiery", "Grp", "4.000", "", "7612", "", ""}, {{2, 4}});
    // Its numbers are filled in on purpose: if the hidden row were counted, the totals would be
    // off by 9 each.
    row({"Hidden", "Item", "9.000", "Pcs", "7630", "1.00", "9.00"}, {{2, 9}, {6, 9}}, true);
    for (int i = 3; i <= 9; ++i)
        row({QString("Item %1").arg(i), "Item", "2.000", "Pcs", QString::number(i), "10.00", "20.00"}, {{2, 2}, {6, 20}});
    print(9, ispOptions(QStringLiteral("ITEM GROUP SUMMARY"), QStringLiteral("Group Name :Garments")));
    const QString text = clsPrintFile::Decode(bytes());
    EXPECT_FALSE(text.contains("Hidden"));
    // The serial is the row's place in the grid. Hosiery is 1 and the hidden row still takes 2, so
    // the first visible item prints as 3.
    EXPECT_TRUE(text.contains("\r\n" + clsPrintFile::RPad("3.", 4) + " " + clsPrintFile::RPad("Item 3", 32)));
    const QStringList paged = pages();
    ASSERT_GE(paged.size(), 3);
    // Only the first page opens its table with a rule of 96; later pages use 80.
    EXPECT_TRUE(paged[0].contains("\x1bM" + QString(96, '-') + "\r\n"));
    EXPECT_TRUE(paged[1].contains("\x1bM" + QString(80, '-') + "\r\n"));
    EXPECT_FALSE(paged[1].contains(QString(96, '-')));
    EXPECT_TRUE(text.contains(ispBlanks(40) + "Total C/O"));
    EXPECT_TRUE(text.contains(ispBlanks(40) + "Total B/D"));
    // The pitch is reset after the continuation line, as the last thing on the page before the
    // form feed.
    EXPECT_TRUE(paged[0].endsWith(clsPrintFile::LPad("contd. on page 2 ...", 100) + "\x1bP"));
    // Quantity 4 + 7 x 2, value 7 x 20: the hidden row adds nothing.
    EXPECT_TRUE(text.contains(ispBlanks(25) + ispBlanks(3) + "Grand Total" + ispBlanks(3)
                              + clsPrintFile::LPad("18.000", 15) + ispBlanks(24) + clsPrintFile::LPad("140.00", 15)));
    // The closing rule starts at column 45 and runs for 51, ending at column 96 just as the value
    // total above it does.
    EXPECT_TRUE(text.contains(ispBlanks(45) + QString(51, '=') + "\x1bP\r\n"));
    expectGolden("invsumm_group.txt");
}

// ---- daily sales and purchase --------------------------------------------------------------

TEST_F(InvSummaryPrint, DailySaleWritesEachDayUnderItsWeekdayAndTheMonthsTotalOnALineOfItsOwn)
{
    company->ConfigInventory()->setQtyDecimalPlace(2);
    QStringList head{"Month"};
    // Each weekday takes two columns, the day of the month at 2k - 1 and the amount at 2k for k
    // from 1 to 7. With the label at 0 and the weekly total at 15 that makes 16.
    for (const char* day : {"Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday", "Sunday"})
        head << day << day;
    head << "Weekly Total";
    grid.AddRow(head);
    // Adds a week that starts on the given Monday and has an amount on that day only. A zero
    // leaves both amount cells empty, as a week without sales has them.
    const auto week = [&](const QString& label, int firstDay, double mondayQty) {
        QStringList cells(16);
        cells[0] = label;
        for (int k = 1; k <= 7; ++k)
            cells[2 * k - 1] = QString::number(firstDay + k - 1);
        cells[2] = mondayQty ? QStringLiteral("1,234.50") : QString();
        cells[15] = mondayQty ? QStringLiteral("1,234.50") : QString();
        return row(cells, {{2, mondayQty}, {15, mondayQty}});
    };
    week("June", 4, 1234.5);
    week("June", 11, 0);
    // A day of ten crores (its cells only): it keeps a blank before it and the days after it
    // stand under their weekdays.
    QStringList crores(16);
    crores[0] = QStringLiteral("June");
    for (int k = 1; k <= 7; ++k)
        crores[2 * k - 1] = QString::number(17 + k);
    crores[2] = QStringLiteral("12,34,56,780.00");
    // No numbers are passed, so this amount shows in its week but leaves the month's total at
    // 1,234.50.
    row(crores);
    QStringList closing(16);
    // The row that closes a month has no days and carries the month's total in the label column,
    // as text and as a number.
    closing[0] = QStringLiteral("1,234.50");
    row(closing, {{0, 1234.5}});
    QStringList quarter(16);
    quarter[0] = QStringLiteral("Quatarly");
    quarter[2] = quarter[15] = QStringLiteral("1,234.50");
    row(quarter, {{2, 1234.5}, {15, 1234.5}});
    week("July", 2, 0);
    QStringList julyEnd(16);
    // July closes with an entirely empty row, since the month has no sales.
    row(julyEnd);
    row(quarter, {{2, 1234.5}, {15, 1234.5}});
    QStringList year(16);
    year[0] = QStringLiteral("Yearly Total");
    // Twice the quarter's 1,234.50.
    year[2] = year[15] = QStringLiteral("2,469.00");
    row(year, {{2, 2469}, {15, 2469}});

    print(20, ispOptions(QStringLiteral("DAILY SALES")));
    const QStringList printed = lines();
    // Every line in the columns of the heading: the label in 15, each weekday in 20 (its day in
    // 4, its amount in 16, ten crores with a blank before them and two after), a blank and the
    // total in 16.
    const auto heading = std::find_if(printed.begin(), printed.end(),
                                      [](const QString& l) { return l.startsWith(QStringLiteral("Month")); });
    // The iterator is dereferenced next and may not point past the end.
    ASSERT_NE(heading, printed.end());
    // Label 15, seven weekdays of 20, one blank and the total in 16 add up to 172 columns.
    EXPECT_EQ(heading->size(), modDailySaleLines::Width);
    EXPECT_EQ(heading->mid(15, 20), "  " + clsPrintFile::RPad("Monday", 18));
    EXPECT_EQ(heading->mid(15 + 6 * 20, 20), "  " + clsPrintFile::RPad("Sunday", 18));
    const auto weekLine = std::find_if(printed.begin(), printed.end(),
                                       [](const QString& l) { return l.startsWith(QStringLiteral("June")); });
    ASSERT_NE(weekLine, printed.end());
    // ESC G and ESC H are two characters each and take no room on paper. They surround the total
    // at the end of the line, so the column positions of the weekdays below are not shifted.
    EXPECT_EQ(weekLine->size() - 4, modDailySaleLines::Width); // the bold codes around the week's total
    EXPECT_EQ(weekLine->mid(15, 20), "   4" + clsPrintFile::LPad("1,234.50", 16));
    // Sunday is the seventh weekday and starts at 15 + 6 * 20; the week of the 4th ends on the
    // 10th.
    EXPECT_EQ(weekLine->mid(15 + 6 * 20, 4), "  10");
    EXPECT_TRUE((weekLine + 1)->startsWith(ispBlanks(15) + "  11"));
    // The amount is 15 characters long in a field of 16, so one blank keeps it off the day before
    // it, and Tuesday's 19 still starts at its own column.
    EXPECT_EQ((weekLine + 2)->mid(15, 20 + 4), "  18 12,34,56,780.00  19");
    EXPECT_EQ((weekLine + 2)->mid(15 + 6 * 20, 4), "  24");
    // The month's last row holds no days: its total stands on a line of its own, not in the
    // label of a week.
    EXPECT_EQ(*(weekLine + 3), "\x1bG" + clsPrintFile::RPad("June Total", 15 + 7 * 20) + " " +
                                   clsPrintFile::LPad("1,234.50", 16) + "\x1bH");
    // The month summary line, and the page break after each quarter line.
    QString june = clsPrintFile::RPad("June", 15) + "    " + clsPrintFile::LPad("1,234.50", 16);
    // Tuesday to Sunday had no sales. In the month summary a zero is written out as 0.00, whereas
    // the week lines leave it blank; the two decimals are the ones set at the start of the test.
    for (int day = 2; day <= 7; ++day)
        june += "    " + clsPrintFile::LPad("0.00", 16);
    EXPECT_TRUE(printed.contains(june + " " + clsPrintFile::LPad("1,234.50", 16)));
    const QStringList paged = pages();
    ASSERT_EQ(paged.size(), 4); // two quarters, the summary page, the closing form feed
    EXPECT_TRUE(paged[0].contains("Quatarly"));
    // The first quarter ends its page although there is room left, and announces the next one.
    EXPECT_TRUE(paged[0].endsWith(clsPrintFile::LPad("contd. on page 2 ...", 86)));
    EXPECT_TRUE(paged[2].contains("Yearly Total"));
    expectGolden("invsumm_daily_sale.txt");
}

} // namespace
