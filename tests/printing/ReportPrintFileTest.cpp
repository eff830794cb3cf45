/*
 * Checks the frame that clsReportPrintFile puts around a report: header, column head, page breaks,
 * continuation lines and the end. Print plays the report window: it opens the file, writes the
 * title block and column head, asks PageFull before each row, breaks the page when needed and
 * finishes with WriteEnd. The page length and company details come from the company object set on
 * the hub, so tests change that object before they print. Whole prints are compared with golden
 * files, while smaller tables pin down line counts, page limits and headings.
 */
#include "support/TestEnvironment.h"

#include "clsCompany.h"
#include "clsConfigFeature.h"
#include "clsDataManager.h"
#include "clsReportPrintFile.h"
#include "clsString.h"
#include "dvError.h"

#include <QDate>
#include <algorithm>
#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

namespace {

// A report of names and amounts, 80 columns at normal pitch, written through the frame the
// way a report window's layout does: the frame's lines come out exactly as the golden files.
class ReportPrintFileTest : public DvTest
{
protected:
    // The company must be on the hub before a report file is opened, since the header is written
    // from it. The 20 lines per page are a starting value that several tests replace.
    void SetUp() override
    {
        DvTest::SetUp();
        company = std::make_shared<clsCompany>();
        company->setName1(QStringLiteral("Shree Traders"));
        company->Address().Address1 = QStringLiteral("12 Station Road");
        company->Address().Address2 = QStringLiteral("Jaipur");
        company->Address().Address4 = QStringLiteral("Rajasthan");
        company->ConfigGenral()->setLinePerPage(20);
        hub().setCompanyObject(company);
    }

    // TotalLine holds a reference to the file and reads Totals[0] when it is called, not when the
    // layout is made. It therefore shows the running total at that moment, and the file must
    // outlive the layout.
    static ReportLayout Layout(clsReportPrintFile& file)
    {
        ReportLayout layout;
        layout.HeadRule = QString(80, QLatin1Char('-'));
        // 65 columns for the name and 15 for the amount fill the 80 of the rule above. The
        // continuation line shares them out as 70 for the company and 10 for the page number.
        layout.Caption = clsPrintFile::RPad(QStringLiteral("Name"), 65) + clsPrintFile::LPad(QStringLiteral("Amount"), 15);
        layout.ContinuationWidth = 70;
        layout.TotalLine = [&file](const QString& label) {
            // The 51 blanks, the 5 blanks and the 15 columns of the amount leave 9 columns for the
            // label in an 80-column line.
            return QString(51, QLatin1Char(' ')) + label + QString(5, QLatin1Char(' '))
                   + clsPrintFile::LPad(clsReportPrintFile::Amount(file.Totals[0]), 15);
        };
        return layout;
    }

    // Prints `rows` rows "Party 1" ... with amounts 1,000.50 apart.
    void Print(const PrintOptions& options, int rows, bool shortPageLine = false)
    {
        // The last argument is the number of running totals the file keeps; this report uses only
        // the first. OpenFile has to come first, as it clears the totals and starts the page and
        // line counts.
        clsReportPrintFile file(QStringLiteral("AccBook.tmp"), QStringLiteral("frmDisplayAccountBooks"), 5);
        ReportLayout layout = Layout(file);
        layout.ShortPageLine = shortPageLine;
        file.OpenFile(options);
        file.WriteTitleBlock(options, kFrom, kTo);
        file.WriteColumnHead(layout);
        for (int row = 1; row <= rows; ++row) {
            // Asked before a row and not after it, so a page that is exactly full after the last
            // row is not followed by a page without rows.
            if (file.PageFull())
                file.BreakPage(options, layout, kFrom, kTo);
            // Multiples of 1000.5 are exact in a double, so the totals carry no rounding error: 12
            // rows add up to 78 * 1000.5 = 78,039.00.
            const double amount = row * 1000.5;
            file.WriteLine(clsPrintFile::RPad(QStringLiteral("Party %1").arg(row), 65)
                           + clsPrintFile::LPad(clsReportPrintFile::Amount(amount), 15));
            // Added after the page break, so a total drawn at the break covers only the rows
            // already written.
            file.Totals[0] += amount;
            // PageFull goes by LineCount, so a row left uncounted here would let the page run past
            // its length.
            ++file.LineCount;
        }
        // Print makes no close call of its own, so WriteEnd has to close the file as well;
        // otherwise Printed would not find the new print under its name.
        file.WriteEnd(layout,
                      {QString(49, QLatin1Char(' ')) + QStringLiteral("Grand Total") + QString(5, QLatin1Char(' '))
                       + clsPrintFile::LPad(clsReportPrintFile::Amount(file.Totals[0]), 15)},
                      QString(60, QLatin1Char(' ')) + QString(20, QLatin1Char('=')));
    }

    QByteArray Printed() const { return fileBytes(programFile(QStringLiteral("AccBook.tmp"))); }

    static inline const QDate kFrom{2024, 4, 1};
    static inline const QDate kTo{2025, 3, 31};
    std::shared_ptr<clsCompany> company;
};

QByteArray RpfGolden(const char* name)
{
    QFile file(QDir(testSourceFolder(QStringLiteral("printing/golden"))).filePath(QString::fromLatin1(name)));
    // A golden file that cannot be read gives a text no print contains, so the comparison fails
    // instead of matching an empty result.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("missing golden file");
}

// The four flags are passed by position: company name, address, page numbers, date range.
PrintOptions Options(const QString& title, const QString& subTitle, bool name, bool address, bool pages, bool dates,
                     int firstPage)
{
    PrintOptions o;
    o.ReportTitle = title;
    o.SubTitle = subTitle;
    o.PrintCompanyName = name;
    o.PrintAddress = address;
    o.PrintPageNumber = pages;
    o.PrintDateRange = dates;
    o.PageNumberingFrom = firstPage;
    return o;
}

// The rows and the lines per page together decide whether a case breaks its page.
struct RpfGoldenCase
{
    const char* file;
    PrintOptions options;
    int rows;
    int linesPerPage;
};

const RpfGoldenCase kRpfGolden[] = {
    // Everything on, the address on two lines: one page break.
    {"report_frame_all_on.txt",
     Options(QStringLiteral("SALES REGISTER"), QStringLiteral("Counter Sales"), true, true, true, true, 1), 12, 20},
    // Everything off: the printer reset alone, no heading on further pages.
    {"report_frame_all_off.txt", Options(QString(), QString(), false, false, false, false, 1), 12, 10},
    // Pages from 5, no company name: the page line of 70 blanks.
    {"report_frame_from_page_5.txt", Options(QStringLiteral("SALES REGISTER"), QString(), false, false, true, true, 5),
     9, 14},
    // No page numbers, company name on: "contd. on next page ..." and the name alone on top.
    {"report_frame_no_page_numbers.txt",
     Options(QString(), QStringLiteral("Counter Sales"), true, false, false, true, 1), 9, 14},
    // No rows at all.
    {"report_frame_empty.txt", Options(QStringLiteral("SALES REGISTER"), QString(), true, false, true, true, 1), 0, 20},
};

} // namespace

TEST_F(ReportPrintFileTest, WritesTheFrameAsTheGoldenFilesShow)
{
    for (const RpfGoldenCase& c : kRpfGolden) {
        // Set before Print, which works with the company's page length. Each case writes the same
        // AccBook.tmp, so it is compared before the next one replaces it.
        company->ConfigGenral()->setLinePerPage(c.linesPerPage);
        Print(c.options, c.rows);
        EXPECT_EQ(Printed(), RpfGolden(c.file)) << c.file;
    }
}

TEST_F(ReportPrintFileTest, BeginsWithThePrinterResetAndDoubleWidthAndEndsWithAFormFeedLine)
{
    Print(Options(QStringLiteral("T"), QString(), true, false, true, true, 1), 2);
    EXPECT_TRUE(Printed().startsWith("\x1b@\x1bW\x01"));
    // The closing form feed stands on a line of its own, unlike the one at a page break, which
    // ends the "contd." line.
    EXPECT_TRUE(Printed().endsWith("\r\n\f\r\n"));
}

TEST_F(ReportPrintFileTest, TheHeaderCountsTheDoubleWidthNameTwiceAndEachFurtherLineOnce)
{
    struct Case
    {
        bool name, address;
        QString address1, address3;
        int count;
    };
    // Without a name, the first line holds only the reset and counts 1; the name counts 2 in its
    // place. Each address line adds 1, and so does the empty line that follows when a name or
    // address is asked for: name, "Road", "Town" and the empty line make 2 + 1 + 1 + 1 = 5.
    const Case cases[] = {
        {false, false, {}, {}, 1},                                   // the reset alone, no empty line
        {true, false, {}, {}, 3},                                    // name (2) and empty line
        {true, true, QStringLiteral("Road"), QStringLiteral("Town"), 5},
        {false, true, {}, {}, 2},                                    // no address at all: the empty line
        {false, true, {}, QStringLiteral("Town"), 3},                // only the second address line
    };
    for (const Case& c : cases) {
        company->Address() = {};
        company->Address().Address1 = c.address1;
        company->Address().Address3 = c.address3;
        clsReportPrintFile file(QStringLiteral("Trial.tmp"), QStringLiteral("frmDisplayTrialBalance"), 2);
        file.OpenFile(Options(QString(), QString(), c.name, c.address, true, true, 1));
        // Read before ClosePrintFile, which sets the count back to 0.
        EXPECT_EQ(file.LineCount, c.count) << c.name << c.address << c.address1.toStdString();
        file.ClosePrintFile();
    }
    // An address line whose first half is empty is centred on its second half alone.
    const QList<QByteArray> lines = fileBytes(programFile(QStringLiteral("Trial.tmp"))).split('\n');
    EXPECT_EQ(lines[1], QByteArray(38, ' ') + "Town" + QByteArray(38, ' ') + "\r");
}

TEST_F(ReportPrintFileTest, OpenFileResetsTheTotalsSerialAndPeriodAndStartsAtTheFirstPageNumber)
{
    clsReportPrintFile file(QStringLiteral("BalSheet.tmp"), QStringLiteral("frmDisplayBalanceSheet"), 2);
    ASSERT_EQ(file.Totals.size(), 2);
    file.Totals[0] = 10;
    file.Totals[1] = 20;
    file.Serial = 7;
    file.Period = QStringLiteral("03-2025");
    // The fields above are given leftovers of an earlier print, so the checks below show that
    // OpenFile itself clears them and that one object can print again.
    file.OpenFile(Options(QString(), QString(), true, false, true, true, 5));
    EXPECT_EQ(file.Totals, (QList<double>{0, 0}));
    EXPECT_EQ(file.Serial, 0);
    EXPECT_TRUE(file.Period.isEmpty());
    EXPECT_EQ(file.PageNo, 5);
    file.ClosePrintFile();
    EXPECT_EQ(file.PageNo, 0);
    EXPECT_EQ(file.LineCount, 0);
    EXPECT_TRUE(QFile::exists(programFile(QStringLiteral("BalSheet.tmp"))));
}

TEST_F(ReportPrintFileTest, ThePageIsFullOnceTheCountReachesThePageLengthLessTheMargin)
{
    struct Case
    {
        int linesPerPage, margin, count;
        bool full;
    };
    // The limit is the page length less the margin, and reaching it is enough: 72 - 4 = 68, so 67
    // lines leave room and 68 do not. With 5 - 4 = 1, a single line fills the page.
    const Case cases[] = {
        {72, 4, 67, false}, {72, 4, 68, true}, {60, 9, 50, false}, {60, 9, 51, true}, {5, 4, 0, false}, {5, 4, 1, true},
    };
    clsReportPrintFile file(QStringLiteral("AccBook.tmp"), QStringLiteral("frmDisplayAccountBooks"), 5);
    for (const Case& c : cases) {
        company->ConfigGenral()->setLinePerPage(c.linesPerPage);
        // Set by hand with no file opened, as PageFull needs only the count and the company's page
        // length.
        file.LineCount = c.count;
        EXPECT_EQ(file.PageFull(c.margin), c.full) << c.linesPerPage << " " << c.margin << " " << c.count;
    }
}

TEST_F(ReportPrintFileTest, APageLengthAtOrBelowTheMarginIsRefusedNotDividedBy)
{
    struct Case
    {
        int linesPerPage, margin;
        bool fits;
    };
    // At least one line must remain once the margin is taken off: 5 with a margin of 4 fits, 4
    // with 4 does not. Zero and negative lengths are refused by the same rule.
    const Case cases[] = {{4, 4, false}, {5, 4, true}, {0, 4, false}, {-3, 4, false}, {9, 9, false}, {10, 9, true}};
    clsReportPrintFile file(QStringLiteral("AccBook.tmp"), QStringLiteral("frmDisplayAccountBooks"), 5);
    for (const Case& c : cases) {
        company->ConfigGenral()->setLinePerPage(c.linesPerPage);
        EXPECT_EQ(clsReportPrintFile::PageLengthFits(c.margin), c.fits) << c.linesPerPage << " " << c.margin;
        if (!c.fits) {
            // PageFull throws for such a length instead of answering, so a report stops with a
            // message that names the margin.
            EXPECT_THROW(file.PageFull(c.margin), dvError);
            EXPECT_TRUE(clsReportPrintFile::PageLengthMessage(c.margin).contains(QString::number(c.margin)));
        }
    }
}

TEST_F(ReportPrintFileTest, TheHeadingOfFurtherPagesJoinsTitleAndSubTitle)
{
    struct Case
    {
        QString title, subTitle;
        bool dates;
        QString heading;
    };
    // " : " appears only between two parts that are both there. The date range brings its own
    // leading blank, which stays even when there is no title before it.
    const Case cases[] = {
        {QStringLiteral("A"), QStringLiteral("B"), false, QStringLiteral("A : B")},
        {QStringLiteral("A"), QString(), false, QStringLiteral("A")},
        {QString(), QStringLiteral("B"), false, QStringLiteral("B")},
        {QString(), QString(), false, QString()},
        {QString(), QString(), true, QStringLiteral(" ( From 01-04-2024 to 31-03-2025 )")},
        {QStringLiteral("A"), QString(), true, QStringLiteral("A ( From 01-04-2024 to 31-03-2025 )")},
    };
    for (const Case& c : cases)
        EXPECT_EQ(clsReportPrintFile::FurtherPageHeading(Options(c.title, c.subTitle, true, false, true, c.dates, 1),
                                                         kFrom, kTo),
                  c.heading);
}

TEST_F(ReportPrintFileTest, FirstPageFiveAnnouncesPageSixAndShowsIt)
{
    // With 14 lines to a page, 9 rows and the header do not fit on one page, so a second page is
    // certain.
    company->ConfigGenral()->setLinePerPage(14);
    Print(Options(QStringLiteral("SALES REGISTER"), QString(), true, false, true, true, 5), 9);
    const QByteArray printed = Printed();
    const qsizetype first = printed.indexOf("Page : 5");
    const qsizetype contd = printed.indexOf("contd. on page 6 ...\f");
    const qsizetype next = printed.indexOf("Page : 6");
    // indexOf gives -1 for a missing text. Once the first position is known to be 0 or more, the
    // two checks that follow also prove that their texts were found.
    EXPECT_GE(first, 0);
    EXPECT_GT(contd, first);
    EXPECT_GT(next, contd);
}

// The company and page line that heads page 2, in the common form and in the short one.
TEST_F(ReportPrintFileTest, TheCompanyAndPageLineOfAFurtherPageInItsCommonAndShortForms)
{
    struct Case
    {
        bool shortForm, pages, name;
        const char* printName;
        QString line;
    };
    const QString page = clsPrintFile::RPad(QStringLiteral("Page : 2"), 10);
    // The short form matters in two cases. Page number without a name: 50 blanks before it instead
    // of 70, so 60 columns instead of 80. Name without a page number: padded to 50 instead of 70,
    // unless a print name is set, which takes the place of the company name and is padded to 70.
    const Case cases[] = {
        {false, true, true, "", clsPrintFile::RPad(QStringLiteral("Shree Traders"), 70) + page},
        {true, true, true, "", clsPrintFile::RPad(QStringLiteral("Shree Traders"), 70) + page},
        {false, true, false, "", QString(70, QLatin1Char(' ')) + page},
        {true, true, false, "", QString(50, QLatin1Char(' ')) + page},
        {false, false, true, "", clsPrintFile::RPad(QStringLiteral("Shree Traders"), 70)},
        {true, false, true, "", clsPrintFile::RPad(QStringLiteral("Shree Traders"), 50)},
        {true, false, true, "Shree Traders Jaipur", clsPrintFile::RPad(QStringLiteral("Shree Traders Jaipur"), 70)},
        {true, true, true, "Shree Traders Jaipur", clsPrintFile::RPad(QStringLiteral("Shree Traders Jaipur"), 70) + page},
    };
    company->ConfigGenral()->setLinePerPage(14);
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.shortForm << c.pages << c.name << c.printName);
        company->setPrintName(QString::fromLatin1(c.printName));
        Print(Options(QStringLiteral("SALES REGISTER"), QString(), c.name, false, c.pages, false, 1), 9, c.shortForm);
        const QStringList lines = clsPrintFile::Decode(Printed()).split(QStringLiteral("\r\n"));
        // Character 12 is the form feed. The first line that holds it closes page 1, so the line
        // after it is the top of page 2.
        const auto contd = std::find_if(lines.begin(), lines.end(), [](const QString& l) { return l.contains(QChar(12)); });
        ASSERT_NE(contd, lines.end());
        ASSERT_NE(contd + 1, lines.end());
        EXPECT_EQ(*(contd + 1), c.line);
    }
}

TEST_F(ReportPrintFileTest, AFailedPrintLeavesTheEarlierFileAsItWas)
{
    ASSERT_TRUE(clsPrintFile::WriteWhole(programFile(QStringLiteral("AccBook.tmp")), "earlier print"));
    // No company: the header cannot be written once the file is open.
    hub().setCompanyObject(nullptr);
    // The exception leaves Print before WriteEnd is reached, so the unfinished file is destroyed
    // unclosed and must take nothing of the earlier print with it.
    EXPECT_THROW(Print(Options(QStringLiteral("T"), QString(), true, false, true, true, 1), 3), dvError);
    EXPECT_EQ(Printed(), QByteArray("earlier print"));
    EXPECT_EQ(QDir(programFolder()).entryList(QDir::Files), QStringList{QStringLiteral("AccBook.tmp")});
}
