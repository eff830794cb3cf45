/*
 * Checks the dot-matrix text of the product analysis print: headings, column positions, page
 * breaks, filter lines and whole golden files. The printing tests build a sheet of headings,
 * department rows and a Total, call one of the clsProductAnalysisPrint functions and read the
 * result back from ProAnal.tmp. Page length, company name and address come from the company object
 * handed to hub(), so it has to be in place, with its settings, before a print starts. Layout
 * tests find one known line and check its neighbours by offset, while the golden test compares raw
 * bytes, printer codes included.
 */
#include "support/TestEnvironment.h"

#include "clsCompany.h"
#include "clsConfigFeature.h"
#include "clsDataManager.h"
#include "clsPrintFile.h"
#include "clsProductAnalysisPrint.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <functional>
#include <gtest/gtest.h>

namespace {

using PapSheet = clsProductAnalysisPrint::Sheet;

// The headings of the product analysis grid, column 0 "Department".
QStringList PapHeadings()
{
    // One heading for each of the 22 cells PapCells makes; the two blank ones hold columns 17 and
    // 18, so that Consumption stays at 19.
    return {"Department", "Op Qty", "% Op", "Op Amt", "Purh Qty", "%Purh", "Purh Amt", "Total", "%Total",
            "Total Amt", "Sale Qty", "%Sale", "Sale Amt", "Clg Qty", "%Clg", "Clg Amt", "%Move", "", "", "Consumption",
            "GP Amount", "%GP"};
}

// Each figure is n plus its column number, so a printed value tells which row and column it came
// from: row 1 shows 8.00 for column 7 and 16.00 for column 15, and the Total row (n = 1000) shows
// 1007.00 for column 7.
QStringList PapCells(const QString& name, double n)
{
    QStringList cells{name};
    for (int c = 1; c < 22; ++c)
        cells << QString::number(n + c, 'f', 2);
    return cells;
}

// The print on a company "Shree Traders" whose address prints on two lines.
class ProductAnalysisPrint : public DvTest
{
protected:
    void SetUp() override
    {
        DvTest::SetUp();
        // Made anew for each test, so a test may change the name or the page length without
        // touching the next one.
        company = std::make_shared<clsCompany>();
        company->setName1(QStringLiteral("Shree Traders"));
        company->Address().Address1 = QStringLiteral("12 Mall Road");
        company->Address().Address2 = QStringLiteral("Shimla");
        company->Address().Address3 = QStringLiteral("Himachal Pradesh");
        company->ConfigGenral()->setLinePerPage(60);
        hub().setCompanyObject(company);
    }
    void TearDown() override
    {
        // Takes the company out of the hub before the base class tears down its own part, the
        // reverse of the order in SetUp.
        hub().setCompanyObject(nullptr);
        DvTest::TearDown();
    }
    static PapSheet sheet(int rows)
    {
        PapSheet s;
        s.rows.push_back(PapHeadings());
        for (int r = 1; r <= rows; ++r)
            s.rows.push_back(PapCells(QStringLiteral("Dept %1").arg(r), r));
        s.rows.push_back(PapCells(QStringLiteral("Total"), 1000));
        // Sized after the Total is added, so there is one flag for each row, headings and Total
        // included: sheet(1) has three.
        s.hidden.assign(s.rows.size(), false);
        s.from = QDate(2007, 4, 1);
        s.to = QDate(2008, 3, 31);
        // A pair with both filters at 0, for which FilterLine gives empty text; tests that need a
        // filter line replace it.
        s.filterLines = {{{"Department", 0, ""}, {"Brand", 0, ""}}};
        return s;
    }
    QStringList printed() const
    {
        QString text = clsPrintFile::Decode(fileBytes(programFile(QStringLiteral("ProAnal.tmp"))));
        // Drops the closing line end, which split would otherwise turn into an extra empty string
        // at the end of the list.
        text.chop(2);
        return text.split(QStringLiteral("\r\n"));
    }
    static QString strip(QString line)
    {
        // Removes the printer codes for condensed type, double strike, underline and form feed,
        // which take no room on paper but would upset comparisons of text and width.
        for (const char* code : {"\x1b\x0f", "\x12", "\x1b" "G", "\x1b" "H", "\x1b-1", "\x1b-0", "\x0c"})
            line.remove(QString::fromLatin1(code));
        return line;
    }
    std::shared_ptr<clsCompany> company;
};

TEST_F(ProductAnalysisPrint, OptionOnePrintsTwoLinesARowUnderATotalHeading)
{
    PrintOptions options;
    options.ReportTitle = QStringLiteral("Product Analysis");
    clsProductAnalysisPrint::PrintQtyAmountReport(sheet(1), options, 1);
    const QStringList lines = printed();
    // indexOf with a regular expression has to match the whole string, so the pattern spells out
    // the code before the dashes. This finds the rule above the headings; two heading lines, a
    // second rule and the two lines of the row follow it.
    int head = lines.indexOf(QRegularExpression(QStringLiteral("^\\x1b\\x0f-{133}$")));
    ASSERT_GE(head, 0);
    EXPECT_EQ(lines[head + 1].size(), 131);
    // Offset 73 counts from zero, so this is print positions 74 to 88, with the heading set to the
    // right like the figures below it.
    EXPECT_EQ(lines[head + 1].mid(73, 15), QStringLiteral("%1").arg("Total", 15));
    EXPECT_EQ(lines[head + 2].size(), 120);
    // The second heading line leaves the 40 positions of the name column blank.
    EXPECT_EQ(lines[head + 2].left(40), QString(40, ' '));
    EXPECT_EQ(lines[head + 3], QString(133, '-'));
    EXPECT_EQ(lines[head + 4].size(), 131);
    EXPECT_EQ(lines[head + 4].left(7), "Dept 1 ");
    EXPECT_EQ(lines[head + 4].mid(73, 15).trimmed(), "8.00"); // column 7 of the row
    EXPECT_EQ(lines[head + 5].mid(73, 15).trimmed(), "10.00"); // column 9
}

// A page of one or two lines ends after every row; the totals stand on a page of their own.
TEST_F(ProductAnalysisPrint, APageLengthOfOneOrTwoEndsAPageAfterEveryRow)
{
    PrintOptions options;
    options.ReportTitle = QStringLiteral("Product Analysis");
    for (int length : {1, 2}) {
        SCOPED_TRACE(length);
        company->ConfigGenral()->setLinePerPage(length);
        clsProductAnalysisPrint::PrintProfitView(sheet(3), options);
        const QStringList lines = printed();
        // Three rows give three page ends. The second pass of the loop also expects three, so each
        // print has to replace the file and not add to it.
        EXPECT_EQ(lines.filter(QStringLiteral("contd. on page ")).size(), 3);
        // The notice after the third row already points to page 4, where the totals go; the form
        // feed closes that same line.
        EXPECT_TRUE(lines.contains(clsPrintFile::LPad(QStringLiteral("contd. on page 4 ..."), 80) + QChar(12)));
        EXPECT_EQ(lines.filter(QRegularExpression(QStringLiteral("^Dept [123] "))).size(), 3);
    }
}

TEST_F(ProductAnalysisPrint, WithoutFiltersTheBlankLineFollowsTheTitle)
{
    PrintOptions options;
    options.ReportTitle = QStringLiteral("Product Analysis");
    clsProductAnalysisPrint::PrintQtyAmountReport(sheet(1), options, 3);
    const QStringList lines = printed();
    const int title = lines.indexOf(QRegularExpression(QStringLiteral(".*Product Analysis.*")));
    ASSERT_GE(title, 0);
    EXPECT_TRUE(lines[title + 1].isEmpty());
    // Two halves of 40 make the 80 positions of the line: the period on the left, the page number
    // set to the right.
    EXPECT_EQ(strip(lines[title + 2]), QStringLiteral("From 01-04-2007 to 31-03-2008").leftJustified(40)
                                            + QStringLiteral("%1").arg("Page No : 1", 40));
}

TEST_F(ProductAnalysisPrint, BothFiltersOfAPairShareTheLine)
{
    using F = clsProductAnalysisPrint::Filter;
    // Each value is padded to 30 positions, so the second filter starts at the same distance
    // whatever the length of the first value.
    EXPECT_EQ(clsProductAnalysisPrint::FilterLine(F{"Department", 1, "Ladies"}, F{"Brand", 2, "Bata"}),
              "Department : " + QStringLiteral("Ladies").leftJustified(30) + "Brand : " + QStringLiteral("Bata").leftJustified(30));
    // A filter at 0 leaves no gap before its partner, and a value of 45 characters is cut to 30.
    EXPECT_EQ(clsProductAnalysisPrint::FilterLine(F{"Type", 0, ""}, F{"Style", 3, QString(45, 'x')}),
              "Style : " + QString(30, 'x'));
    // The number decides, not the text: a filter at 0 prints nothing even when it has a value.
    EXPECT_TRUE(clsProductAnalysisPrint::FilterLine(F{"Type", 0, "x"}, F{"Style", 0, "y"}).isEmpty());
}

// The count is compared with the page length less two: 13 + 45 = 58 on a page of 60. The rule and
// the "contd." notice come after that row.
TEST_F(ProductAnalysisPrint, ThePageEndsAfterTheRowThatReachesTheLength)
{
    // Company name 2, address 2, blank 1, title 1, filter 1, period 2, head 4: 13 before the
    // rows, so the row that brings the count to 58 is the 45th.
    PrintOptions options;
    options.ReportTitle = QStringLiteral("Product Analysis");
    options.PrintAddress = true;
    PapSheet s = sheet(50);
    s.filterLines = {{{"Department", 1, "Ladies"}, {"Brand", 0, ""}}};
    clsProductAnalysisPrint::PrintQtyAmountReport(s, options, 2);
    const QStringList lines = printed();
    const int contd = lines.indexOf(QRegularExpression(QStringLiteral(".*contd\\. on page 2 \\.\\.\\..*")));
    ASSERT_GE(contd, 2);
    EXPECT_TRUE(lines[contd - 2].startsWith("Dept 45 ")) << lines[contd - 2].toStdString();
    EXPECT_EQ(strip(lines[contd - 1]), QString(133, '-'));
    // Later pages have a shorter header: name and page number share one line of 70 + 10 positions,
    // and title and period share the next.
    EXPECT_EQ(strip(lines[contd + 1]), QStringLiteral("Shree Traders").leftJustified(70) + "Page : 2  ");
    EXPECT_EQ(strip(lines[contd + 2]), "Product Analysis - From 01-04-2007 to 31-03-2008");
    EXPECT_TRUE(lines[contd + 4].startsWith("Department"));
    EXPECT_TRUE(lines[contd + 6].startsWith("Dept 46 "));
}

TEST_F(ProductAnalysisPrint, AGridLongerNameIsCut)
{
    PapSheet s = sheet(1);
    s.rows[1][0] = QString(45, 'n');
    clsProductAnalysisPrint::PrintQtyAmountReport(s, PrintOptions{}, 2);
    const QStringList lines = printed();
    // Forty letters and then a space: a 41st letter would break the match. The name stands in
    // rows[1], as rows[0] holds the headings.
    const int row = lines.indexOf(QRegularExpression(QStringLiteral("^n{40} .*")));
    ASSERT_GE(row, 0);
}

TEST_F(ProductAnalysisPrint, TheStockAnalysisAndProfitViewsHaveTheirOwnLines)
{
    struct Case
    {
        const char* name;
        std::function<void(const PapSheet&)> print;
        // The first half of the list belongs to the heading and the second to the row, so two
        // entries mean one line each and four mean two lines each.
        QList<int> widths; // head lines, then the first row's
        int ruleWidth;
    };
    const Case cases[] = {
        {"with opening and purchase",
         [](const PapSheet& s) { clsProductAnalysisPrint::PrintStockAnalysis(s, PrintOptions{}, 1); }, {134, 134}, 134},
        {"with total stock",
         [](const PapSheet& s) { clsProductAnalysisPrint::PrintStockAnalysis(s, PrintOptions{}, 2); }, {113, 113}, 134},
        {"profit", [](const PapSheet& s) { clsProductAnalysisPrint::PrintProfitView(s, PrintOptions{}); },
         {133, 88, 133, 88}, 133},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.print(sheet(2));
        const QStringList lines = printed();
        const int head = lines.indexOf(QRegularExpression(QStringLiteral("^\\x1b\\x0f-+$")));
        ASSERT_GE(head, 0);
        // The opening rule carries a two-character printer code before its dashes; the closing
        // rule below has none and is compared at its bare width.
        EXPECT_EQ(lines[head].size(), 2 + c.ruleWidth);
        const int headLines = c.widths.size() / 2;
        for (int i = 0; i < headLines; ++i) {
            EXPECT_EQ(lines[head + 1 + i].size(), c.widths[i]) << i;
            // Skips the opening rule, the heading lines and the closing rule: with two heading
            // lines the row starts at head + 4.
            EXPECT_EQ(lines[head + 2 + headLines + i].size(), c.widths[headLines + i]) << i;
        }
        EXPECT_EQ(lines[head + 1 + headLines], QString(c.ruleWidth, '-'));
    }
    // The profit line's closing amount (column 15 of the row) stands at 74-88 of its second line.
    clsProductAnalysisPrint::PrintProfitView(sheet(1), PrintOptions{});
    const QStringList lines = printed();
    const int row = lines.indexOf(QRegularExpression(QStringLiteral("^Dept 1 .*")));
    ASSERT_GE(row, 0);
    EXPECT_EQ(lines[row + 1].mid(73, 15), QStringLiteral("%1").arg("16.00", 15));
}

// A page of 60 lines with 9 counted after the head: two lines a row, the 25th row ends it.
TEST_F(ProductAnalysisPrint, TheProfitViewBreaksWhenTheCountReachesTheLength)
{
    company->setName1(QString());
    PrintOptions options;
    options.PrintCompanyName = false; // header: the reset line (1)
    options.ReportTitle = QStringLiteral("Profit");
    options.SubTitle = QStringLiteral("Sub");
    // 1 + title 1 + sub-title 1 + period 2 + head 4 = 9
    clsProductAnalysisPrint::PrintProfitView(sheet(30), options);
    const QStringList lines = printed();
    const int contd = lines.indexOf(QRegularExpression(QStringLiteral(".*contd\\. on page 2 \\.\\.\\..*")));
    ASSERT_GE(contd, 3);
    // 24 rows bring the count to 9 + 48 = 57 and the 25th to 59, past 58. Its two lines and the
    // rule stand before the notice, hence three back; a row is not split between pages.
    EXPECT_TRUE(lines[contd - 3].startsWith("Dept 25 ")) << lines[contd - 3].toStdString();
    // Without a company name the 70 positions stay blank, which keeps the page number in its usual
    // place.
    EXPECT_EQ(strip(lines[contd + 1]), QString(70, ' ') + "Page : 2  ");
}

// ---- golden files ------------------------------------------------------------------------

QByteArray PapGolden(const char* name)
{
    QFile file(QDir(testSourceFolder(QStringLiteral("reports/golden"))).filePath(QString::fromLatin1(name)));
    // A file that can't be opened gives a text of its own, since an empty array would equal an
    // empty print.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("missing golden file");
}

// Each layout over two departments, a filter pair and the Total, with a page length that
// breaks the quantity-and-amount view across two pages.
TEST_F(ProductAnalysisPrint, EachLayoutMatchesItsGoldenFile)
{
    struct Case
    {
        const char* golden;
        int linePerPage;
        std::function<void(const PapSheet&, const PrintOptions&)> print;
    };
    const Case cases[] = {
        {"proanal_qty_amount_pages.txt", 20,
         [](const PapSheet& s, const PrintOptions& o) { clsProductAnalysisPrint::PrintQtyAmountReport(s, o, 1); }},
        {"proanal_stock_analysis.txt", 60,
         [](const PapSheet& s, const PrintOptions& o) { clsProductAnalysisPrint::PrintStockAnalysis(s, o, 1); }},
        {"proanal_total_stock.txt", 60,
         [](const PapSheet& s, const PrintOptions& o) { clsProductAnalysisPrint::PrintStockAnalysis(s, o, 2); }},
        {"proanal_profit.txt", 60,
         [](const PapSheet& s, const PrintOptions& o) { clsProductAnalysisPrint::PrintProfitView(s, o); }},
    };
    PrintOptions options;
    options.ReportTitle = QStringLiteral("Product Analysis");
    options.SubTitle = QStringLiteral("Department Wise");
    options.PrintAddress = true;
    PapSheet s = sheet(4);
    s.filterLines = {{{"Department", 1, "Ladies"}, {"Brand", 2, "Bata"}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.golden);
        // Set again for each layout, because the company keeps the length of the case before.
        company->ConfigGenral()->setLinePerPage(c.linePerPage);
        c.print(s, options);
        // Read as raw bytes and not through printed(), so that printer codes, line ends and form
        // feeds are compared too.
        const QByteArray bytes = fileBytes(programFile(QStringLiteral("ProAnal.tmp")));
        const QByteArray golden = PapGolden(c.golden);
        EXPECT_EQ(bytes, golden);
        // With DV_WRITE_GOLDEN set, a differing golden file is replaced by the present output, or
        // created if it was missing. The comparison above has already failed by then, so the new
        // file counts from the next run on.
        if (bytes != golden && qEnvironmentVariableIsSet("DV_WRITE_GOLDEN")) {
            QFile out(QDir(testSourceFolder(QStringLiteral("reports/golden"))).filePath(QString::fromLatin1(c.golden)));
            if (out.open(QIODevice::WriteOnly))
                out.write(bytes);
        }
    }
}

} // namespace
