#include "../BooksFixture.h"
#include "support/GridCutCells.h"
#include "support/MessageScript.h"
#include "support/ModalDriver.h"
#include "support/WindowKeys.h"

#include "VSFlexGrid.h"
#include "clsConfigFeature.h"
#include "clsPageFormatter.h"
#include "clsPrintFile.h"
#include "clsPrintPages.h"
#include "clsWindowOpener.h"
#include "frmDisplayAccountSummary.h"
#include "frmReportWindow.h"
#include "modPrintingWindows.h"
#include "modReportWindows.h"
#include "printing/StandInPrinter.h"
#include "ui/modWindowFit.h"

#include <QApplication>
#include <QFile>
#include <QTest>
#include <functional>
#include <memory>

namespace {

// A report whose columns do not fit a narrow screen shows its headings broken in two lines;
// its print, its preview and its page printer read the headings as written. The suite runs on
// the screen of 1366 by 768 and again on one of 1024 by 768 (the narrowest the program is made
// for; ctest's narrow.NarrowHeadings.1024x768), where more reports break their headings.
struct NarrowCase
{
    const char* name;
    std::function<frmReportWindow*()> make;
    const char* printFile;
};

class NarrowHeadings : public BooksTest, public ::testing::WithParamInterface<NarrowCase>
{
protected:
    void SetUp() override
    {
        BooksTest::SetUp();
        company->ConfigGenral()->setLinePerPage(67);
        modReportWindows::Register();
        modPrintingWindows::Register();
        voucher(1, 9, day(5), "1", {{kParty, -162000000}, {kSales, 162000000}});
        voucher(2, 14, day(6), "2", {{kBank, -1000}, {kParty, 1000}});
        voucher(3, 19, day(7), "3", {{kRent, -250}, {kCash, 250}});
        // A week of sales of crores: every day's column of the daily sale holds eleven digits.
        for (int d = 0; d < 7; ++d)
            voucher(10 + d, 9, day(11 + d), QString::number(10 + d), {{kParty, -9999999999.99}, {kSales, 9999999999.99}});
    }
    void TearDown() override
    {
        window.reset();
        for (const char* name : {"frmPrintPreview", "frmPrintSetting", "frmPrintOptions"})
            clsWindowOpener::Unregister(QString::fromLatin1(name));
        BooksTest::TearDown();
    }
    // Opens the report on the test's screen.
    VSFlexGrid& openNarrow(frmReportWindow* report)
    {
        window.reset(report);
        EXPECT_TRUE(WindowKeys::Show(*window));
        QApplication::processEvents();
        return *window->Grid();
    }
    // The headings the screen shows broken, as written.
    static QStringList brokenHeadings(const VSFlexGrid& grid)
    {
        QStringList broken;
        for (int c = 0; c < grid.Cols(); ++c)
            if (grid.ScreenText(0, c) != grid.TextMatrix(0, c)) {
                EXPECT_TRUE(grid.ScreenText(0, c).contains(QLatin1Char('\n'))) << grid.ScreenText(0, c).toStdString();
                EXPECT_FALSE(grid.TextMatrix(0, c).contains(QLatin1Char('\n')));
                broken << grid.TextMatrix(0, c);
            }
        return broken;
    }
    void preview()
    {
        ModalDriver driver({[](QWidget* options) { pressKey(options, Qt::Key_F12); },
                            [](QWidget* shown) { pressKey(shown, Qt::Key_Escape); }});
        QTest::keyClick(window->Grid(), Qt::Key_V, Qt::AltModifier);
    }
    // Lines ended by anything but CR LF: a line feed of its own moves the paper mid-row.
    static int LoneLineFeeds(const QByteArray& bytes)
    {
        int lone = 0;
        for (qsizetype i = 0; i < bytes.size(); ++i)
            if (bytes[i] == '\n' && (i == 0 || bytes[i - 1] != '\r'))
                ++lone;
        return lone;
    }

    std::unique_ptr<frmReportWindow> window;
};

frmReportWindow* AccountSummary(int formType, qint32 account, const QString& flag = QString())
{
    auto* w = new frmDisplayAccountSummary();
    w->setProperty("FormType", formType);
    w->setProperty("AccountCode", account);
    w->setProperty("AccountName", QString());
    if (!flag.isEmpty())
        w->setProperty("Flag", flag);
    return w;
}

TEST_P(NarrowHeadings, ThePrintReadsEachHeadingAsWrittenOnOneLine)
{
    VSFlexGrid& grid = openNarrow(GetParam().make());
    const QStringList broken = brokenHeadings(grid);
    const int screenWidth = modWindowFit::AvailableGeometry(window.get()).width();
    if (broken.isEmpty() && screenWidth > 1024)
        GTEST_SKIP() << "the report fits a screen " << screenWidth << " wide; it is tried on one of 1024";
    ASSERT_FALSE(broken.isEmpty()) << "the report fits the narrow screen";
    preview();
    const QByteArray bytes = fileBytes(programFile(QString::fromLatin1(GetParam().printFile)));
    ASSERT_FALSE(bytes.isEmpty());
    EXPECT_EQ(LoneLineFeeds(bytes), 0);
}

// The figures of crores stand whole in their cells, on the narrow screen too (a face smaller
// where the columns cannot widen), the balances and totals of the last columns as well.
TEST_P(NarrowHeadings, EveryFigureOfCroresIsShownWhole)
{
    openNarrow(GetParam().make());
    EXPECT_EQ(CutCells(window.get()), QStringList());
}

INSTANTIATE_TEST_SUITE_P(
    ReportFrame, NarrowHeadings,
    ::testing::Values(NarrowCase{"TransactionSummary", [] { return AccountSummary(5, kDebtorsGroup, QStringLiteral("GROUP")); },
                                 "AccSumm.tmp"},
                      NarrowCase{"AccountTransactionSummary", [] { return AccountSummary(5, kParty); }, "AccSumm.tmp"},
                      NarrowCase{"DailySale", [] { return AccountSummary(21, kSales); }, "AccSumm.tmp"}),
    [](const auto& info) { return std::string(info.param.name); });

// The transaction summary on paper: one heading row with "Opening Bal." and "Closing Bal.",
// in text mode and on the page printer (its PDF), whose first page shows that row as one line.
TEST_F(NarrowHeadings, TheTransactionSummaryPrintsOneHeadingRowInTextModeAndToThePdf)
{
    VSFlexGrid& grid = openNarrow(AccountSummary(5, kDebtorsGroup, QStringLiteral("GROUP")));
    ASSERT_FALSE(brokenHeadings(grid).isEmpty());
    const auto headingRow = [](const QStringList& lines) {
        for (const QString& line : lines)
            if (line.contains(QStringLiteral("Account Name")))
                return line;
        return QString();
    };
    company->ConfigGenral()->setPrintingMode(QStringLiteral("DOS"));
    StandInPrinter printer;
    {
        ModalDriver driver({[](QWidget* options) { pressKey(options, Qt::Key_F12); }});
        QTest::keyClick(&grid, Qt::Key_P, Qt::AltModifier);
    }
    StandInPrinter::WaitForJobs();
    const QByteArray printed = printer.Printed();
    ASSERT_FALSE(printed.isEmpty());
    EXPECT_EQ(LoneLineFeeds(printed), 0);
    const QString row = headingRow(clsPrintFile::Decode(printed).split(QStringLiteral("\r\n")));
    EXPECT_TRUE(row.contains(QStringLiteral("Opening Bal."))) << row.toStdString();
    EXPECT_TRUE(row.contains(QStringLiteral("Sales(Debit)"))) << row.toStdString();
    EXPECT_TRUE(row.contains(QStringLiteral("Closing Bal."))) << row.toStdString();

    // The page printer: the file's pages to a PDF, each page as the page printer lays it out.
    db().execute(QStringLiteral("Delete From Config Where RecType = 7 And Type = 0"));
    db().execute(QStringLiteral("Insert Into Config (RecType, Type, SL1, I2, B9) Values (7, 0, 'PDF File', 100, True)"));
    company->ConfigGenral()->setPrintingMode(QStringLiteral("WINDOWS"));
    QFile::remove(programFile(QStringLiteral("AccSumm.pdf")));
    {
        MessageScript told({0});
        ModalDriver driver({[](QWidget* options) { pressKey(options, Qt::Key_F12); }});
        QTest::keyClick(&grid, Qt::Key_P, Qt::AltModifier);
        EXPECT_EQ(told.texts(), QStringList{"The print was saved as " + programFile(QStringLiteral("AccSumm.pdf"))});
    }
    EXPECT_TRUE(QFile::exists(programFile(QStringLiteral("AccSumm.pdf"))));
    const clsPrintPages pages(fileBytes(programFile(QStringLiteral("AccSumm.tmp"))));
    const QString page = clsPageFormatter::PlainText(clsPageFormatter::FormatPage(*pages.Page(1), clsConstants()));
    const QString pageRow = headingRow(page.split(QLatin1Char('\n')));
    EXPECT_TRUE(pageRow.contains(QStringLiteral("Opening Bal."))) << page.toStdString();
    EXPECT_TRUE(pageRow.contains(QStringLiteral("Closing Bal."))) << page.toStdString();
}

} // namespace
