#include "support/PrintedPages.h"
#include "support/TestEnvironment.h"

#include "IPrintRows.h"
#include "clsCompany.h"
#include "clsConfigFeature.h"
#include "clsDataManager.h"
#include "clsReportRows.h"
#include "clsSalesTaxPrint.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

namespace {

QByteArray StPrintGolden(const char* name)
{
    QFile file(QDir(testSourceFolder(QStringLiteral("reports/golden"))).filePath(QString::fromLatin1(name)));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("missing golden file");
}

// The sales-tax layouts over rows as the window's grid shows them, with the row model's
// amounts behind them, for a company object of their own (name, address, page length 67).
class StPrint : public DvTest
{
protected:
    void SetUp() override
    {
        DvTest::SetUp();
        company = std::make_shared<clsCompany>();
        company->setName1(QStringLiteral("Shree Traders"));
        company->setFinYearFrom(QDate(2007, 4, 1));
        company->setFinYearTo(QDate(2008, 3, 31));
        company->ConfigGenral()->setLinePerPage(67);
        hub().setCompanyObject(company);
        options.ReportTitle = QStringLiteral("Sales Tax Report");
        options.PrintCompanyName = true;
        options.PrintAddress = false;
        options.PrintPageNumber = true;
        options.PrintDateRange = true;
        options.PageNumberingFrom = 1;
        sheet.cells = &cells;
        sheet.from = QDate(2007, 4, 1);
        sheet.to = QDate(2007, 6, 30);
    }
    void TearDown() override
    {
        hub().setCompanyObject(nullptr);
        DvTest::TearDown();
    }
    void stAdd(const QStringList& texts, const std::vector<std::pair<int, double>>& amounts,
               clsReportRow::Kind kind = clsReportRow::Entry, bool bold = false)
    {
        auto line = std::make_unique<clsReportRow>(kind, 0, 0);
        for (const auto& [column, value] : amounts)
            line->setAmount(column, value);
        if (sheet.lines.empty()) {
            sheet.lines.push_back(nullptr);
            sheet.bold.push_back(false);
        }
        sheet.lines.push_back(line.get());
        sheet.bold.push_back(bold);
        model.push_back(std::move(line));
        cells.AddRow(texts);
    }
    // n tax summary rows of 100 each.
    void stSummaryRows(int n)
    {
        cells.AddRow({"Sales Type", "Sales", "Tax", "Sales Return", "Tax", "Net Sales", "Net Tax", ""});
        for (int i = 1; i <= n; ++i)
            stAdd({QStringLiteral("Type %1").arg(i), "100.00", "4.00", "", "", "100.00", "4.00", "1"},
                  {{1, 100}, {2, 4}, {5, 100}, {6, 4}});
    }
    // n bills of 1,000 each of a party named as given.
    void stFormRows(int n, const QString& party = QStringLiteral("Ram Lal"))
    {
        cells.AddRow({"Party", "Bill No", "Type", "Dated", "Form Amount", "Form", "", ""});
        for (int i = 1; i <= n; ++i)
            stAdd({party, QStringLiteral("B%1").arg(i), "Sale", "05-06-2007", "1,000.00", "C", "1", "9"}, {{4, 1000}});
    }
    QStringList stLines() const
    {
        QStringList out =
            clsPrintFile::Decode(fileBytes(programFile(QStringLiteral("STRep.tmp")))).split(QStringLiteral("\r\n"));
        out.removeLast();
        return out;
    }
    // The index of the first line holding the text.
    int stIndexOf(const QStringList& lines, const QString& text) const
    {
        for (int i = 0; i < lines.size(); ++i)
            if (lines[i].contains(text))
                return i;
        return -1;
    }
    // The rows (marked by their text) on each page.
    QList<int> stPerPage(const QString& mark) const
    {
        QList<int> counts{0};
        for (const QString& line : stLines()) {
            if (line.contains(mark))
                ++counts.last();
            if (line.endsWith(QChar(0x0c)))
                counts << 0;
        }
        counts.removeLast();
        return counts;
    }

    std::shared_ptr<clsCompany> company;
    PrintOptions options;
    clsSalesTaxPrint::Sheet sheet;
    clsPrintRowTable cells;
    std::vector<std::unique_ptr<clsReportRow>> model;
};

// Page length 67, name and all four address lines, title, dates and page numbers: 11 heading
// lines, 52 rows on the first page, 57 on each further page (its 67 lines); each page's brought-down totals
// repeat the carried ones, and the grand total is the sum of the rows.
TEST_F(StPrint, TaxSummaryPagesAndCarriedTotals)
{
    options.PrintAddress = true;
    company->Address() = {"Main Road", "Jaipur", "Near Bus Stand", "Rajasthan"};
    stSummaryRows(170);
    clsSalesTaxPrint(sheet, options).PrintTaxSummary();
    EXPECT_EQ(stPerPage(QStringLiteral("100.00")), (QList<int>{52, 57, 57, 4}));
    EXPECT_EQ(PrintedPageLines(fileBytes(programFile(QStringLiteral("STRep.tmp")))), (QList<int>{66, 67, 67, 13}));
    const QStringList lines = stLines();
    EXPECT_EQ(stIndexOf(lines, QStringLiteral("Type 1 ")), 10);
    QStringList carried, brought;
    for (const QString& line : lines) {
        if (line.contains(QStringLiteral("Total c/o")))
            carried << line.mid(16);
        if (line.contains(QStringLiteral("Total b/d")))
            brought << line.mid(16);
    }
    EXPECT_EQ(carried, brought);
    EXPECT_EQ(carried.first(), QStringLiteral("       5,200.00          208.00        5,200.00          208.00"));
    EXPECT_TRUE(lines.contains(QStringLiteral("  Grand Total         17,000.00          680.00       17,000.00          680.00")));
    EXPECT_EQ(lines[stIndexOf(lines, QStringLiteral("Type 1 "))],
              QStringLiteral("Type 1                   100.00            4.00          100.00            4.00"));
}

TEST_F(StPrint, PageNumbersStartWhereTheOptionsSay)
{
    options.PageNumberingFrom = 5;
    stSummaryRows(60);
    clsSalesTaxPrint(sheet, options).PrintTaxSummary();
    const QStringList lines = stLines();
    EXPECT_EQ(lines[4], QString(70, QLatin1Char(' ')) + QStringLiteral("Page : 5  "));
    const int contd = stIndexOf(lines, QStringLiteral("contd. on page"));
    ASSERT_GT(contd, 0);
    EXPECT_EQ(lines[contd], QString(50, QLatin1Char(' ')) + QStringLiteral("contd. on page 6 ...") + QChar(0x0c));
    EXPECT_EQ(lines[contd + 1], QStringLiteral("Shree Traders").leftJustified(70) + QStringLiteral("Page : 6  "));
}

// Page length 67, company name without address, title, dates and page numbers: the one-party
// one-form list has 11 lines before its first row and 52 rows on the first page, the
// all-parties all-forms list 9 lines and 54 rows; every further page 57, the page's 67 lines.
TEST_F(StPrint, FormListsHeadingsAndPages)
{
    const struct
    {
        void (clsSalesTaxPrint::*layout)();
        int firstRowLine;
        QList<int> pages;
        const char* firstRow;
    } cases[] = {
        {&clsSalesTaxPrint::PrintFormOneOne, 10, {52, 57, 11},
         "             1. 05-06-2007    Sale        B1            1,000.00"},
        {&clsSalesTaxPrint::PrintFormAllAll, 8, {54, 57, 9},
         " 1. Ram Lal                        05-06-2007 Sale   B1           1,000.00   C "},
    };
    sheet.itemName = QStringLiteral("Ram Lal");
    sheet.formName = QStringLiteral("C");
    stFormRows(120);
    for (const auto& c : cases) {
        (clsSalesTaxPrint(sheet, options).*c.layout)();
        const QStringList lines = stLines();
        EXPECT_EQ(stIndexOf(lines, QStringLiteral("1. ")), c.firstRowLine);
        EXPECT_EQ(lines[c.firstRowLine], QString::fromLatin1(c.firstRow));
        EXPECT_EQ(stPerPage(QStringLiteral("05-06-2007")), c.pages);
        EXPECT_EQ(PrintedPageLines(fileBytes(programFile(QStringLiteral("STRep.tmp")))).value(1), 67);
        const int grand = stIndexOf(lines, QStringLiteral("Grand Total"));
        ASSERT_GT(grand, 0);
        EXPECT_TRUE(lines[grand].endsWith(QStringLiteral("Grand Total") + QString(5, QLatin1Char(' ')) +
                                          QStringLiteral("    1,20,000.00")));
    }
}

TEST_F(StPrint, AllPartyListsCutLongNamesAndBoldCashBills)
{
    const QString party = QStringLiteral("Shri Ganesh Trading Company Private Ltd.");
    ASSERT_EQ(party.size(), 40);
    cells.AddRow({"Party", "Bill No", "Type", "Dated", "Form Amount", "Form", "", ""});
    stAdd({party, "B1", "Sale", "05-06-2007", "1,000.00", "C", "1", "9"}, {{4, 1000}}, clsReportRow::Entry, true);
    const QString boldOn = QStringLiteral("\x1bG");
    const QString boldOff = QStringLiteral("\x1bH");
    clsSalesTaxPrint(sheet, options).PrintFormAllOne();
    QStringList lines = stLines();
    int row = stIndexOf(lines, QStringLiteral("1. "));
    EXPECT_EQ(lines[row], boldOn + " 1. " + party.left(35) + " 05-06-2007 Sale   B1           1,000.00" + boldOff);
    clsSalesTaxPrint(sheet, options).PrintFormAllAll();
    lines = stLines();
    row = stIndexOf(lines, QStringLiteral("1. "));
    EXPECT_TRUE(lines[row].contains(QStringLiteral(" 1. ") + party.left(30) + QStringLiteral(" 05-06-2007")));
    // The one-party lists print the whole name in their party line and no bold rows.
    sheet.itemName = party;
    clsSalesTaxPrint(sheet, options).PrintFormOneAll();
    lines = stLines();
    EXPECT_NE(stIndexOf(lines, QStringLiteral("     Party Name : ") + boldOn + party + boldOff), -1);
    EXPECT_FALSE(lines[stIndexOf(lines, QStringLiteral("1. "))].startsWith(boldOn));
}

// Without the company name (and address) every layout begins with its title, no printer reset
// before it; the title closes its bold before its underline.
TEST_F(StPrint, WithoutTheCompanyNameTheFileBeginsWithTheTitle)
{
    const QString title = clsPrintFile::CPad(QStringLiteral("\x1bG\x1b-1Sales Tax Report\x1bH\x1b-0"), 90);
    options.PrintCompanyName = false;
    stSummaryRows(60);
    clsSalesTaxPrint(sheet, options).PrintTaxSummary();
    QStringList lines = stLines();
    ASSERT_FALSE(lines.isEmpty());
    EXPECT_EQ(lines[0], title);
    // The first page counts from the title: 63 less the title, date, page and three head lines
    // leaves 57 rows.
    EXPECT_EQ(stPerPage(QStringLiteral("100.00")).value(0), 57);

    options.PrintCompanyName = true;
    clsSalesTaxPrint(sheet, options).PrintTaxSummary();
    lines = stLines();
    ASSERT_GE(lines.size(), 3);
    EXPECT_TRUE(lines[0].startsWith(QStringLiteral("\x1b@")));
    EXPECT_EQ(lines[2], title);
}

// A page length of 4 or less leaves no room for the margin: the report prints without breaks.
TEST_F(StPrint, AShortPageLengthPrintsWithoutBreaks)
{
    company->ConfigGenral()->setLinePerPage(4);
    stSummaryRows(30);
    clsSalesTaxPrint(sheet, options).PrintTaxSummary();
    EXPECT_EQ(stPerPage(QStringLiteral("100.00")), QList<int>{30});
}

// The monthly sales summary, turned on its side: a line a month, a column a type and the total.
TEST_F(StPrint, MonthlySummaryGolden)
{
    options.ReportTitle = QStringLiteral("Sales Type Report (Monthly)");
    QStringList head{"Trans Type"};
    for (const char* month : {"April", "May", "June", "July", "August", "September", "October", "November",
                              "December", "January", "February", "March"})
        head << QString::fromLatin1(month);
    head << "Total Amount";
    cells.AddRow(head);
    const auto monthRow = [this](const QString& name, const std::vector<std::pair<int, double>>& amounts, double total,
                                 clsReportRow::Kind kind) {
        QStringList texts(14);
        texts[0] = name;
        std::vector<std::pair<int, double>> all = amounts;
        for (const auto& [c, v] : amounts)
            texts[c] = QString::number(v, 'f', 2);
        texts[13] = QString::number(total, 'f', 2);
        all.push_back({13, total});
        stAdd(texts, all, kind);
    };
    monthRow("VAT 4%", {{1, 1000}, {12, 500}}, 1500, clsReportRow::Entry);
    monthRow("VAT 12.5%", {{2, -300}, {3, 123456.5}}, 123156.5, clsReportRow::Entry);
    QStringList rule(14, QString(15, QLatin1Char('=')));
    rule[0].clear();
    rule[13] = QString(30, QLatin1Char('='));
    stAdd(rule, {}, clsReportRow::Total);
    monthRow("Total Sale", {{1, 1000}, {2, -300}, {3, 123456.5}, {12, 500}}, 124656.5, clsReportRow::Total);
    stAdd(rule, {}, clsReportRow::Total);
    clsSalesTaxPrint(sheet, options).PrintMonthlySummary();
    EXPECT_EQ(fileBytes(programFile(QStringLiteral("STRep.tmp"))), StPrintGolden("salestax_monthly.txt"));
}

} // namespace
