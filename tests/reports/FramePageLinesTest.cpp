/*
 * Runs four reports of the shared frame under four choices of company name, address and page
 * numbers, and measures the pages they write. Three helpers build the rows in memory, print, and
 * return the bytes of the report's file in the program folder. The test then turns these bytes
 * into pages with a line count and a mark for the continuation line. The company object installed
 * in the hub supplies the page length, so it must be in place before a helper runs.
 */
#include "support/PrintedPages.h"
#include "support/TestEnvironment.h"

#include "IPrintRows.h"
#include "clsCompany.h"
#include "clsConfigFeature.h"
#include "clsDataManager.h"
#include "clsReportRows.h"
#include "clsSalesManSummaryPrint.h"
#include "clsSalesTaxPrint.h"
#include "clsTrialBalancePrint.h"

#include <functional>
#include <gtest/gtest.h>

namespace {

constexpr int kPageLength = 30;
// Two pages of 30 lines hold at most 60 lines, so 75 rows need at least three pages even without
// headings and totals.
constexpr int kRows = 75;

// Reports printed through the shared report frame, with enough rows for three pages and
// more, for a company of its own (name and address set, page length 30).
class FramePageLines : public DvTest
{
protected:
    void SetUp() override
    {
        DvTest::SetUp();
        company = std::make_shared<clsCompany>();
        company->setName1(QStringLiteral("Shree Traders"));
        company->Address() = {"Main Road", "Jaipur", "Near Bus Stand", "Rajasthan"};
        company->setFinYearFrom(QDate(2007, 4, 1));
        company->setFinYearTo(QDate(2008, 3, 31));
        company->ConfigGenral()->setLinePerPage(kPageLength);
        hub().setCompanyObject(company);
    }
    void TearDown() override
    {
        // The hub is given no company before the base class tears down, so the next test does not
        // start with this one's.
        hub().setCompanyObject(nullptr);
        DvTest::TearDown();
    }

    // The sales-tax summary or a sales-tax form list over kRows rows.
    QByteArray salesTax(const PrintOptions& options, bool formList)
    {
        clsPrintRowTable cells;
        // The sheet holds plain pointers to the row models, while this vector owns them. It has to
        // live until the print is done.
        std::vector<std::unique_ptr<clsReportRow>> model;
        clsSalesTaxPrint::Sheet sheet;
        sheet.cells = &cells;
        sheet.from = QDate(2007, 4, 1);
        sheet.to = QDate(2007, 6, 30);
        sheet.itemName = QStringLiteral("Ram Lal");
        sheet.formName = QStringLiteral("C");
        if (formList)
            cells.AddRow({"Party", "Bill No", "Type", "Dated", "Form Amount", "Form", "", ""});
        else
            cells.AddRow({"Sales Type", "Sales", "Tax", "Sales Return", "Tax", "Net Sales", "Net Tax", ""});
        // The heading row of the cells has no model. The null entry keeps the index of a line
        // equal to the index of its cell row, and the bold flags follow the same numbering.
        sheet.lines.push_back(nullptr);
        sheet.bold.push_back(false);
        for (int i = 1; i <= kRows; ++i) {
            auto line = std::make_unique<clsReportRow>(clsReportRow::Entry, 0, 0);
            if (formList) {
                // Column 4 is Form Amount. The number is stored beside the shown text 1,000.00 and
                // must agree with it.
                line->setAmount(4, 1000);
                cells.AddRow({"Ram Lal", QStringLiteral("B%1").arg(i), "Sale", "05-06-2007", "1,000.00", "C", "1", "9"});
            } else {
                line->setAmount(1, 100);
                line->setAmount(5, 100);
                cells.AddRow({QStringLiteral("Type %1").arg(i), "100.00", "4.00", "", "", "100.00", "4.00", "1"});
            }
            // The pointer is taken before the move below, because the unique_ptr is null
            // afterwards. Moving it into the vector does not change the address of the row itself.
            sheet.lines.push_back(line.get());
            sheet.bold.push_back(false);
            model.push_back(std::move(line));
        }
        clsSalesTaxPrint print(sheet, options);
        if (formList)
            print.PrintFormOneOne();
        else
            print.PrintTaxSummary();
        // Both sales-tax layouts write the same file, so it is read straight after the print and
        // before the other layout can replace it.
        return fileBytes(programFile(QStringLiteral("STRep.tmp")));
    }
    QByteArray trialBalance(const PrintOptions& options)
    {
        clsPrintRowTable grid;
        // The trial balance gets its figures from the grid alone: no row model is passed beside
        // it.
        grid.AddRow({"Account / Group", "Debit (Rs)", "Credit (Rs)", "", "", ""});
        for (int i = 1; i <= kRows; ++i)
            grid.AddRow({QStringLiteral("   Account %1").arg(i), "100.00", "", "1", "Acc", ""});
        clsTrialBalancePrint(grid, options, QDate(2007, 4, 1), QDate(2008, 3, 31)).PrintPeriodTrial();
        return fileBytes(programFile(QStringLiteral("Trial.tmp")));
    }
    QByteArray salesManSummary(const PrintOptions& options)
    {
        std::vector<clsSalesManSummaryPrint::Line> lines;
        for (int i = 1; i <= kRows; ++i) {
            clsSalesManSummaryPrint::Line line;
            line.Cells = {QStringLiteral("R%1").arg(i), "1.00", "10.00", "1.00", "1.00"};
            // Quantity and Amount repeat the numbers of the shown cells. The headings go to the
            // printer as a separate list, so the lines hold data rows only.
            line.Quantity = 1;
            line.Amount = 10;
            lines.push_back(line);
        }
        clsSalesManSummaryPrint({"Month", "Quanity", "Amount", "% Qty", "% Amount"}, lines, options, QDate(2007, 4, 1),
                                QDate(2008, 3, 31))
            .PrintSalesManSummary();
        return fileBytes(programFile(QStringLiteral("SaleSumm.tmp")));
    }

    std::shared_ptr<clsCompany> company;
};

} // namespace

// Every page but the last ends with its continuation line and holds the page length: the
// lines counted on a page are the lines written on it, the company name's double-width line
// of the first page taking the room of two. No page holds more than the page length.
TEST_F(FramePageLines, EveryPageHoldsThePageLengthWithTheCompanyBlockOnAndOff)
{
    struct Report
    {
        const char* name;
        // Each entry wraps one helper behind the same signature, so the loops below can treat the
        // four reports alike.
        std::function<QByteArray(const PrintOptions&)> print;
    };
    const QList<Report> reports{
        {"sales-tax summary", [this](const PrintOptions& o) { return salesTax(o, false); }},
        {"sales-tax form list", [this](const PrintOptions& o) { return salesTax(o, true); }},
        {"trial balance", [this](const PrintOptions& o) { return trialBalance(o); }},
        {"salesman summary", [this](const PrintOptions& o) { return salesManSummary(o); }},
    };
    struct Choice
    {
        bool name, address, pages;
    };
    for (const Report& report : reports) {
        // The choices cover everything on, everything off, the company name alone and the page
        // numbers alone, which makes 16 prints with the four reports.
        for (const Choice choice : {Choice{true, true, true}, Choice{false, false, false}, Choice{true, false, false},
                                    Choice{false, false, true}}) {
            SCOPED_TRACE(::testing::Message() << report.name << " name " << choice.name << " address " << choice.address
                                              << " page numbers " << choice.pages);
            PrintOptions o;
            o.ReportTitle = QStringLiteral("Sales Report");
            o.SubTitle = QStringLiteral("All Types");
            o.PrintCompanyName = choice.name;
            o.PrintAddress = choice.address;
            o.PrintPageNumber = choice.pages;
            o.PrintDateRange = true;
            o.PageNumberingFrom = 1;
            const QList<PrintedPage> pages = PrintedPages(report.print(o));
            // The loop and pages.last() need pages to look at, so too few of them end the test.
            // The streamed part is evaluated only on failure, so the report is printed a second
            // time just for the message.
            ASSERT_GE(pages.size(), 3) << PrintedPageLines(report.print(o)).size();
            for (qsizetype i = 0; i + 1 < pages.size(); ++i) {
                // On the first page 29 written lines fill the 30, as the double-width name counts
                // twice. Without the name, or on a later page, 30 are expected.
                const int expected = kPageLength - (i == 0 && choice.name ? 1 : 0);
                EXPECT_EQ(pages[i], (PrintedPage{expected, true})) << "page " << i + 1 << " of "
                                                                   << ::testing::PrintToString(PrintedPageLines(report.print(o)));
            }
            // The last page ends the report, so it has no continuation line and may be shorter
            // than the page length.
            EXPECT_FALSE(pages.last().continued);
            EXPECT_LE(pages.last().lines, kPageLength);
        }
    }
}
