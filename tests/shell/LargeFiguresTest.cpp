// The windows over a dealer's day of lakhs and crores (tests/support/DealerDayFixture.h, every
// price a thousand times the day's), written into a company made on the main window and opened
// again from Company > Select Company; each window opened as the user opens it.
#include "MainWindowFixture.h"
#include "WindowSweep.h"
#include "WindowFitFaults.h"

#include "support/DealerDayFixture.h"
#include "support/GridCutCells.h"

#include <QAbstractScrollArea>
#include <QLabel>
#include <QRegularExpression>
#include <iostream>

namespace {

class LargeFiguresTest : public MainWindowTest
{
protected:
    void SetUp() override
    {
        MainWindowTest::SetUp();
        {
            MessageScript answers({0, 0});
            createCompany(QStringLiteral("Shree Traders"), QStringLiteral("Owner"), QStringLiteral("own#1"),
                          QStringLiteral("01/04/2007"), QStringLiteral("15/06/2007"));
        }
        openCompany();
        ASSERT_TRUE(main->CompanyOpen());
        DealerDayData day(*company, *hub().CompanyConnection(), 1000);
        day.DayFeatures();
        day.KeepFeatures();
        for (const char* settings : {"objConfigInventory", "objConfigAccount", "objConfigInvLabel"})
            modGloble::ApplySavedSettings(QString::fromLatin1(settings));
        day.DayMasters();
        day.DayVouchers();
        // The sale and the purchase at the company's VAT 12.5 % types, for the tax reports.
        hub().CompanyConnection()->execute("UPDATE Trans1 SET CM1 = 504 WHERE VchType = 9");
        hub().CompanyConnection()->execute("UPDATE Trans1 SET CM1 = 534 WHERE VchType = 2");
        key(1, Qt::Key_Q);
        ASSERT_FALSE(main->CompanyOpen());
        openCompany();
        ASSERT_TRUE(main->CompanyOpen());
        company->setCurrentDate(QStringLiteral("30/04/2007"));
        company->setLastVoucherDate(QStringLiteral("18/04/2007"));
        offerEveryWindow();
    }
    void TearDown() override
    {
        if (main->CompanyOpen())
            key(1, Qt::Key_Q);
        MainWindowTest::TearDown();
    }
};

// A figure of a lakh and more written without its grouping: "2628200.00".
const QRegularExpression& Ungrouped()
{
    static const QRegularExpression figure(QStringLiteral("(^|[^\\d,.])-?\\d{6,}\\.\\d+"));
    return figure;
}

// The figures of a lakh and more a window shows without their grouping: in its grids' cells as
// the screen shows them, and in its labels.
QStringList UngroupedFigures(QWidget* window)
{
    QStringList faults;
    for (VSFlexGrid* grid : window->findChildren<VSFlexGrid*>()) {
        if (!grid->isVisibleTo(window))
            continue;
        for (int r = 0; r < grid->Rows(); ++r) {
            if (grid->RowHidden(r))
                continue;
            for (int c = 0; c < grid->Cols(); ++c)
                if (!grid->ColHidden(c) && grid->ColWidth(c) > 0 && Ungrouped().match(grid->ScreenText(r, c)).hasMatch())
                    faults << QStringLiteral("%1 row %2 \"%3\" shows \"%4\"")
                                  .arg(grid->objectName())
                                  .arg(r)
                                  .arg(grid->FixedRows() > 0 ? grid->TextMatrix(0, c) : QString::number(c),
                                       grid->ScreenText(r, c));
        }
    }
    for (QLabel* label : window->findChildren<QLabel*>())
        if (label->isVisibleTo(window) && Ungrouped().match(label->text()).hasMatch())
            faults << QStringLiteral("%1 shows \"%2\"").arg(label->objectName(), label->text());
    return faults;
}

// Every window the menu bar opens (a report from its options as they open, with F12) shows
// every amount of a lakh and more in the Indian grouping, in its grids and under them.
TEST_F(LargeFiguresTest, EveryWindowOfTheMenusGroupsTheAmountsItShows)
{
    const WindowSweep::Sweep sweep = WindowSweep::SweepMenus(*main, [&](const modMenuBar::Row& row) {
        return WindowSweep::Follow([&] { main->MenuClick(row.array, row.index); }, &UngroupedFigures);
    });
    std::cout << sweep.windows << " windows looked at, " << sweep.faults.size() << " faults\n";
    EXPECT_GT(sweep.windows, 300);
    EXPECT_TRUE(sweep.faults.isEmpty()) << sweep.faults.join(QLatin1Char('\n')).toStdString();
}

// The report windows of the day's summaries and sales-tax forms, each opened from its menu
// (its options as they open, then F12), show every heading and every figure whole, each
// heading once, on the screen. DOVRANE_ALL_REPORTS set sweeps every window of the menus so.
TEST_F(LargeFiguresTest, TheReportsOfTheDayShowTheirHeadingsAndFiguresWhole)
{
    ASSERT_EQ(QGuiApplication::primaryScreen()->geometry(), WindowSweep::ExpectedScreen());
    const QStringList arrays = {QStringLiteral("mnuDisplayAccSumary"), QStringLiteral("mnuDisplayInvSummary"),
                                QStringLiteral("mnuDisplaySTRptRJVATForm")};
    const auto look = [](QWidget* window) { return WindowSweep::FitFaults(window) + CutCells(window); };
    const WindowSweep::Sweep sweep = WindowSweep::SweepMenus(*main, [&](const modMenuBar::Row& row) {
        if (!qEnvironmentVariableIsSet("DOVRANE_ALL_REPORTS") && !arrays.contains(row.array))
            return std::vector<WindowSweep::Seen>{};
        return WindowSweep::Follow([&] { main->MenuClick(row.array, row.index); }, look);
    });
    std::cout << sweep.windows << " windows looked at, " << sweep.faults.size() << " faults\n";
    EXPECT_GT(sweep.windows, 20);
    EXPECT_TRUE(sweep.faults.isEmpty()) << sweep.faults.join(QLatin1Char('\n')).toStdString();
}

} // namespace
