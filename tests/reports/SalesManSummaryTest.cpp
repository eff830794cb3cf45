/*
 * Checks the salesman-wise sales summary in two independent halves. SManLoader writes stock lines
 * into Trans2 and compares what clsDisplaySalesManSummary loads by salesman, by month, and by item
 * or group. SManPrint needs no loaded rows: it makes up its own lines, prints them to SaleSumm.tmp
 * and reads the file back to check headers, page breaks and totals. The print settings come from
 * the company object placed in the hub, so that must be there before a file is opened.
 */
#include "InvSummaryFixture.h"
#include "support/MessageScript.h"
#include "support/PrintedPages.h"
#include "support/TestEnvironment.h"

#include "clsCompany.h"
#include "clsConfigFeature.h"
#include "clsConstants.h"
#include "clsDataManager.h"
#include "clsDisplaySalesManSummary.h"
#include "clsReportPrintFile.h"
#include "clsSalesManSummaryPrint.h"

#include <gtest/gtest.h>

namespace {

constexpr qint32 kSManRavi = 7631;
constexpr qint32 kSManSita = 7632;
constexpr qint32 kSManScarf = 7625; // an item at the top level, in no group
// A master of type 104, used as the department an item names in Master.CM6.
constexpr qint32 kSManLadies = 7641;

// Sales and sales returns of the inventory summary company's items, each line naming its
// salesman in CM3 as the invoice posting writes it (sales out with negative quantity and amount).
class SManLoader : public InvSummaryCompany
{
protected:
    void SetUp() override
    {
        // The base goes first, since the masters below are added to its company.
        InvSummaryCompany::SetUp();
        addMaster(kSManRavi, 107, "Ravi", 0);
        addMaster(kSManSita, 107, "Sita", 0);
        addMaster(kSManLadies, 104, "Ladies", 0);
        item(kSManScarf, "Scarf", 0);
    }
    // A line of a voucher of the type: quantity and amount as sold (a return gives them back).
    void sale(int type, const QDate& date, qint32 itemCode, double qty, double amount, qint32 salesman,
              int recType = 2)
    {
        // Sales are stored negative and returns, type 3, positive: 2 pieces for 200 sold become -2
        // and -200, and 1 piece for 40 returned becomes 1 and 40.
        const double sign = type == 3 ? 1 : -1;
        // The code is raised before use, so the first line belongs to voucher 101 and no two lines
        // share a voucher.
        db().execute("INSERT INTO Trans2 (RecType, VchCode, VchType, VchDate, SrNumber, MasterCode1, Value1, Value3, "
                     "CM3) VALUES (?, ?, ?, ?, 1, ?, ?, ?, ?)",
                     {recType, ++m_code, type, date, itemCode, sign * qty, sign * amount, salesman});
    }
    // Writes a row as name:quantity:amount, so one list comparison covers order, names and
    // figures. The figures pass through the default number conversion of six significant digits,
    // so keep test amounts short.
    static QStringList names(const clsDisplaySalesManSummary::Rows& rows)
    {
        QStringList out;
        for (const auto& r : rows)
            out << r.Name1() + QLatin1Char(':') + QString::number(r.Quantity()) + QLatin1Char(':') +
                       QString::number(r.Amount());
        return out;
    }
    clsDisplaySalesManSummary loader;
    int m_code = 100;
};

TEST_F(SManLoader, SalesWithoutASalesmanFormOneRowNamedNotMentionedFirst)
{
    sale(9, day(5), Shirt, 2, 200, kSManRavi);
    sale(9, day(6), Cap, 1, 50, 0);
    sale(9, day(7), Sock, 3, 30, 0);
    const auto rows = loader.LoadDaySaleReport(0, 0, 0, 0, day(1, 4), day(31, 3, 2008));
    ASSERT_TRUE(rows);
    ASSERT_EQ(rows->size(), 2u);
    EXPECT_EQ((*rows)[0].Code(), 0);
    EXPECT_EQ((*rows)[0].Name1(), "Not mentioned");
    // Cap and Sock name no salesman and fall together into the row of code 0: 1 + 3 pieces, 50 +
    // 30 in amount.
    EXPECT_EQ(names(*rows), (QStringList{"Not mentioned:4:80", "Ravi:2:200"}));
    EXPECT_EQ((*rows)[1].Code(), kSManRavi);
}

TEST_F(SManLoader, OnlyReturnsGiveNegativeFigures)
{
    sale(9, day(5), Shirt, 2, 200, kSManRavi);
    // Stored as 1 and 40, the return must come out as -1 and -40, and a salesman with nothing but
    // a return still gets a row.
    sale(3, day(8), Cap, 1, 40, kSManSita);
    const auto rows = loader.LoadDaySaleReport(0, 0, 0, 0, day(1, 4), day(31, 3, 2008));
    ASSERT_TRUE(rows);
    EXPECT_EQ(names(*rows), (QStringList{"Ravi:2:200", "Sita:-1:-40"}));
}

// The quantities are powers of two, so the total tells which lines were counted: 7 is 1 + 2 + 4,
// the first day, the last day and the approval line. A cancelled line would add 8, the next day 16
// and the purchase 32. Keep to this pattern when adding a line.
TEST_F(SManLoader, BothBoundsAndApprovalLinesCountCancelledAndOutsideLinesDoNot)
{
    sale(9, day(1), Shirt, 1, 10, kSManRavi);       // first day
    sale(9, day(30), Shirt, 2, 20, kSManRavi);      // last day
    sale(9, day(10), Shirt, 4, 40, kSManRavi, 5);   // approval adjustment
    sale(9, day(10), Shirt, 8, 80, kSManRavi, 102); // a cancelled voucher's line
    sale(9, day(1, 7), Shirt, 16, 160, kSManRavi);  // the day after
    sale(2, day(10), Shirt, 32, 320, kSManRavi);    // a purchase
    const auto rows = loader.LoadDaySaleReport(0, 0, 0, 0, day(1), day(30));
    ASSERT_TRUE(rows);
    EXPECT_EQ(names(*rows), (QStringList{"Ravi:7:70"}));
}

TEST_F(SManLoader, MonthsInDateOrderForTheSalesmanWithTheirFirstDay)
{
    // Posted out of date order on purpose, with May before April, so that the expected order has
    // to come from the loader.
    sale(9, day(15, 5), Shirt, 1, 10, kSManRavi);
    sale(9, day(20, 4), Shirt, 2, 20, kSManRavi);
    sale(9, day(2, 1, 2008), Shirt, 4, 40, kSManRavi);
    sale(9, day(21, 4), Shirt, 8, 80, kSManSita);
    sale(9, day(22, 4), Shirt, 16, 160, 0);
    const auto rows = loader.LoadMonthlySaleReport(0, 0, 0, 0, kSManRavi, day(1, 4), day(31, 3, 2008));
    ASSERT_TRUE(rows);
    EXPECT_EQ(names(*rows), (QStringList{"2007-04:2:20", "2007-05:1:10", "2008-01:4:40"}));
    // Month() holds the first of the month, though the sale was on the 2nd.
    EXPECT_EQ((*rows)[2].Month(), QDate(2008, 1, 1));
    // Code 0: the sales without a salesman.
    const auto none = loader.LoadMonthlySaleReport(0, 0, 0, 0, 0, day(1, 4), day(31, 3, 2008));
    ASSERT_TRUE(none);
    // Code 0 picks the lines without a salesman; it does not mean all salesmen, or the April
    // figure would also hold Ravi's 2 and Sita's 8.
    EXPECT_EQ(names(*none), (QStringList{"2007-04:16:160"}));
}

TEST_F(SManLoader, GroupVariantCountsUnderTheNextLevelSubGroupsFirst)
{
    sale(9, day(5), Shirt, 1, 100, kSManRavi);
    sale(9, day(5), Cap, 2, 20, kSManRavi);
    sale(9, day(5), Sock, 4, 40, kSManRavi);
    sale(9, day(5), kSManScarf, 8, 80, kSManRavi);
    // Sold by the other salesman, so its 50 pieces must not show up in any of the cases.
    sale(9, day(5), Sock, 50, 500, kSManSita);
    // The path asked for is the group's CodeString, and an empty path means the top level.
    const QString garments = db().scalar("SELECT CodeString FROM Master WHERE Code = ?", {Group}).toString();
    struct Case
    {
        QString path;
        bool itemsOnly;
        QStringList expected;
        // The Master() value expected in each row: 5 for a group, 6 for an item. It shows that
        // Hosiery is a group listed ahead of Cap, although Cap comes first by name.
        QList<int> kinds;
    };
    const Case cases[] = {
        // The top level: each item under the first six characters of its path; the item in no
        // group after the groups.
        {QString(), false, {"Garments:7:160", "Scarf:8:80"}, {5, 6}},
        {garments, false, {"Hosiery:4:40", "Cap:2:20", "Shirt:1:100"}, {5, 6, 6}},
        {garments, true, {"Cap:2:20", "Shirt:1:100", "Sock:4:40"}, {6, 6, 6}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path.toStdString() + (c.itemsOnly ? " items" : " groups"));
        const auto rows =
            loader.LoadItemGroupReport(0, 0, 0, 0, kSManRavi, c.path, day(1, 4), day(31, 3, 2008), c.itemsOnly);
        ASSERT_TRUE(rows);
        // At the top, Garments gathers 1 + 2 + 4 pieces, including the Sock of its sub-group
        // Hosiery. One level down, Hosiery keeps those 4 in a row of its own, and with itemsOnly
        // the Sock itself appears among the items in name order.
        EXPECT_EQ(names(*rows), c.expected);
        QList<int> kinds;
        for (const auto& r : *rows)
            kinds << r.Master();
        EXPECT_EQ(kinds, c.kinds);
    }
}

TEST_F(SManLoader, ClassificationFiltersKeepTheItemsOfThatDepartment)
{
    // Puts Cap alone into the department. Passed as the first filter, the department must then
    // drop Shirt from the salesman report and from the item report alike.
    db().execute("UPDATE Master SET CM6 = ? WHERE Code = ?", {kSManLadies, Cap});
    sale(9, day(5), Shirt, 1, 100, kSManRavi);
    sale(9, day(5), Cap, 2, 20, kSManRavi);
    const auto day1 = loader.LoadDaySaleReport(kSManLadies, 0, 0, 0, day(1, 4), day(31, 3, 2008));
    ASSERT_TRUE(day1);
    EXPECT_EQ(names(*day1), (QStringList{"Ravi:2:20"}));
    const auto items = loader.LoadItemGroupReport(kSManLadies, 0, 0, 0, kSManRavi, QString(), day(1, 4),
                                                  day(31, 3, 2008), true);
    ASSERT_TRUE(items);
    EXPECT_EQ(names(*items), (QStringList{"Cap:2:20"}));
}

TEST_F(SManLoader, AnUnreadableCompanyIsReportedAndGivesNoRows)
{
    MessageScript messages;
    // Without the table the loads cannot read their lines. They must return an empty optional,
    // which callers can tell from a period that simply has no sales.
    db().execute("DROP TABLE Trans2");
    EXPECT_FALSE(loader.LoadDaySaleReport(0, 0, 0, 0, day(1, 4), day(31, 3, 2008)));
    EXPECT_FALSE(loader.LoadMonthlySaleReport(0, 0, 0, 0, 0, day(1, 4), day(31, 3, 2008)));
    EXPECT_FALSE(loader.LoadItemGroupReport(0, 0, 0, 0, 0, QString(), day(1, 4), day(31, 3, 2008), false));
    // Each failure is told once, under the loader's name.
    const QString told = messages.texts().join("//");
    for (const char* name : {"LoadDaySaleReport", "LoadMonthlySaleReport", "LoadItemGroupReport"})
        EXPECT_EQ(told.count(QStringLiteral("Function Name : - ") + name), 1) << name;
}

// ---- the print layout ------------------------------------------------------------------------

const QString kSManFormFeed = QStringLiteral("\x0c");

// Sets up a company of 67 lines per page in the hub and offers helpers to print numbered rows and
// read the file back. Tests change the company or the options before calling print().
class SManPrint : public DvTest
{
protected:
    void SetUp() override
    {
        DvTest::SetUp();
        company = std::make_shared<clsCompany>();
        company->setName1(QStringLiteral("Shree Traders"));
        company->ConfigGenral()->setLinePerPage(67);
        hub().setCompanyObject(company);
    }
    void TearDown() override
    {
        // Takes the company out of the hub before the base is torn down, the reverse of the order
        // in SetUp.
        hub().setCompanyObject(nullptr);
        DvTest::TearDown();
    }
    // Brings printer control bytes into the form that text() yields, so that expected strings can
    // be joined from both and compared directly.
    static QString code(const QByteArray& bytes) { return clsPrintFile::Code(bytes); }
    QString text() const { return clsPrintFile::Decode(fileBytes(programFile(QStringLiteral("SaleSumm.tmp")))); }
    // Prints rows R1 to Rn. The cell text and the quantity are given separately, so a test can
    // make the printed figure differ from the one that is totalled; the amount is ten times the
    // quantity.
    void print(const PrintOptions& o, int count, double quantity = 1, const char* cell = "1.00")
    {
        lines.clear();
        for (int i = 1; i <= count; ++i) {
            clsSalesManSummaryPrint::Line line;
            line.Cells = {QStringLiteral("R%1").arg(i), QString::fromLatin1(cell), QString::fromLatin1(cell),
                          QStringLiteral("1.00"), QStringLiteral("1.00")};
            line.Quantity = quantity;
            line.Amount = quantity * 10;
            lines.push_back(line);
        }
        clsSalesManSummaryPrint({"Month", "Quanity", "Amount", "% Qty", "% Amount"}, lines, o, QDate(2007, 4, 1),
                                QDate(2008, 3, 31))
            .PrintSalesManSummary();
    }
    // Counts the lines that begin with R, as the rows of print() do. Another line beginning with
    // R, such as a changed total label, would be counted as well.
    static int rowsIn(const QString& page)
    {
        int n = 0;
        for (const QString& line : page.split(QStringLiteral("\r\n")))
            if (line.startsWith(QLatin1Char('R')))
                ++n;
        return n;
    }
    std::shared_ptr<clsCompany> company;
    std::vector<clsSalesManSummaryPrint::Line> lines;
};

TEST_F(SManPrint, HeaderCountsItsLinesAsTheCompanyBlockAsks)
{
    const clsConstants& k = hub().Constants();
    struct Case
    {
        bool name;
        bool address;
        // The value of LineCount right after OpenFile. The strings in first are the whole file
        // once closed, with the form feed line at its end, so their number need not agree: in the
        // first case 1 is counted and 2 strings are read.
        int counted;
        QStringList first;
    };
    const QString wideName = code(k.P_NEW_PAGE_STRING()) + code(k.P_DRAW_WIDE_ON()) +
                             clsPrintFile::CPad(QStringLiteral("Shree Traders"), 40) + code(k.P_DRAW_WIDE_OFF());
    const Case cases[] = {
        {false, false, 1, {code(k.P_NEW_PAGE_STRING()), code(k.P_FORM_FEED())}},
        {true, false, 3, {wideName, QString(), code(k.P_FORM_FEED())}},
    };
    for (const Case& c : cases) {
        PrintOptions o;
        o.PrintCompanyName = c.name;
        o.PrintAddress = c.address;
        clsReportPrintFile file(clsSalesManSummaryPrint::FileName, QStringLiteral("frmDisplaySalesManSummary"), 2);
        file.OpenFile(o);
        EXPECT_EQ(file.LineCount, c.counted);
        // Closing comes before the text is read, and it also puts the line and page counters back
        // to 0.
        file.ClosePrintFile();
        EXPECT_EQ(file.LineCount, 0);
        EXPECT_EQ(file.PageNo, 0);
        QStringList got = text().split(QStringLiteral("\r\n"));
        // The text ends with a line break, so the split leaves one empty string at the end.
        got.removeLast();
        EXPECT_EQ(got, c.first);
    }
}

// Page length 67: the page break's four lines are kept free, so a page holds its 67 lines.
TEST_F(SManPrint, PagesHoldFiftyOneThenFiftySevenRowsAndCarryTheirTotals)
{
    company->Address().Address1 = QStringLiteral("Station Road");
    company->Address().Address3 = QStringLiteral("Jaipur");
    PrintOptions o;
    o.ReportTitle = QStringLiteral("MONTHLY SALES -SALESMANWISE");
    o.SubTitle = QStringLiteral("Ravi");
    o.PrintAddress = true;
    print(o, 120);
    const QStringList pages = text().split(kSManFormFeed);
    ASSERT_EQ(pages.size(), 4); // three pages and the closing line
    // Page 1 carries the full company header and has room for 51 rows; the shorter header of the
    // next page leaves room for six more. The remaining 120 - 51 - 57 = 12 rows go to page 3.
    EXPECT_EQ(rowsIn(pages[0]), 51);
    EXPECT_EQ(rowsIn(pages[1]), 57);
    EXPECT_EQ(rowsIn(pages[2]), 12);
    EXPECT_EQ(PrintedPageLines(fileBytes(programFile(QStringLiteral("SaleSumm.tmp")))), (QList<int>{66, 67, 21}));
    // The 51 rows of page 1 at 1 and 10 each make 51.00 and 510.00. The same sums must close page
    // 1 as carried over and open page 2 as brought down.
    const QString carried = clsPrintFile::CPad(QStringLiteral("Total C/O"), 25) + clsPrintFile::LPad("51.00", 15) +
                            " " + clsPrintFile::LPad("510.00", 15);
    const QString brought = clsPrintFile::CPad(QStringLiteral("Total B/D"), 25) + clsPrintFile::LPad("51.00", 15) +
                            " " + clsPrintFile::LPad("510.00", 15);
    EXPECT_TRUE(pages[0].contains(carried)) << pages[0].toStdString();
    EXPECT_TRUE(pages[1].contains(brought));
    const QString boldOn = code(hub().Constants().P_FONT_BOLD_ON());
    EXPECT_TRUE(pages[1].contains(boldOn + "MONTHLY SALES -SALESMANWISE : Ravi ( From 01-04-2007 to 31-03-2008 )"));
    EXPECT_TRUE(pages[2].contains(clsPrintFile::CPad(QStringLiteral("Grand Total"), 25) +
                                  clsPrintFile::LPad("120.00", 15) + " " + clsPrintFile::LPad("1,200.00", 15)));
}

TEST_F(SManPrint, NoTitleNoSubTitleNoDateWritesNoTitleLineOnAnyPage)
{
    PrintOptions o;
    o.ReportTitle.clear();
    o.SubTitle.clear();
    o.PrintDateRange = false;
    // 70 rows do not fit on one page of 67 lines, so the header of a following page can be checked
    // too.
    print(o, 70);
    const QStringList pages = text().split(kSManFormFeed);
    ASSERT_EQ(pages.size(), 3);
    const QString rule(80, '-');
    // Page 1: company, empty line, page line, then the column head.
    QStringList first = pages[0].split(QStringLiteral("\r\n"));
    EXPECT_EQ(first[2], QString(70, ' ') + clsPrintFile::RPad("Page : 1", 10));
    EXPECT_EQ(first[3], rule);
    // Page 2: the company and page line, then the column head.
    QStringList second = pages[1].split(QStringLiteral("\r\n"));
    // Element 0 is what remains of the form feed's own line, so the first header line of page 2 is
    // element 1.
    EXPECT_EQ(second[1], clsPrintFile::RPad("Shree Traders", 70) + clsPrintFile::RPad("Page : 2", 10));
    EXPECT_EQ(second[2], rule);
}

TEST_F(SManPrint, TotalsAddTheLoadedFiguresNotTheRoundedTexts)
{
    PrintOptions o;
    // Three times 0.004 is 0.012, printed as 0.01, and three times 0.04 is 0.12. Adding up the
    // printed "0.00" cells would give zero for both.
    print(o, 3, 0.004, "0.00");
    EXPECT_TRUE(text().contains(clsPrintFile::CPad(QStringLiteral("Grand Total"), 25) + clsPrintFile::LPad("0.01", 15) +
                                " " + clsPrintFile::LPad("0.12", 15)))
        << text().toStdString();
}

TEST_F(SManPrint, APageLengthOfFourIsRefusedBeforeWriting)
{
    company->ConfigGenral()->setLinePerPage(4);
    // Lengths 4 and 5 lie on either side of the limit. The check takes the length from the company
    // in the hub when called, so changing the setting is enough and no file is opened.
    EXPECT_FALSE(clsReportPrintFile::PageLengthFits(clsSalesManSummaryPrint::PageMargin));
    company->ConfigGenral()->setLinePerPage(5);
    EXPECT_TRUE(clsReportPrintFile::PageLengthFits(clsSalesManSummaryPrint::PageMargin));
}

} // namespace
