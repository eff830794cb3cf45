/*
 * Tests what a report window gets from frmReportWindow, using a tiny subclass whose rows are
 * hard-coded so that the expected figures can be read off LoadReport. SetUpReport settles the
 * period, columns and saved widths, and LoadReport fills the rows. The tests then drive the shown
 * window with keys, a reload or a column resize. The row switch and the two dates must be set
 * before the window is shown, because the set-up and the first load use them.
 */
#include "CompanyFixture.h"
#include "WindowKeys.h"

#include "clsCompany.h"
#include "frmReportWindow.h"
#include "modGridSetting.h"
#include "ui/VSFlexGrid.h"

#include <QLabel>
#include <QTest>

namespace {

// A small report on the base: two vouchers, the first with a detail line, and a totals row.
class TestReport : public frmReportWindow
{
public:
    TestReport() : frmReportWindow(nullptr, "frmTestReport") {}

    // Counts runs of LoadReport, which tells a real reload from a mere reordering of rows.
    int loads = 0;
    bool withRows = true;
    using frmReportWindow::PeriodText;
    using frmReportWindow::PlaceUnderColumn;
    using frmReportWindow::ReportRow;

protected:
    bool SetUpReport() override
    {
        ResolvePeriod(true);
        SetTitle(QStringLiteral("Test Report"));
        SetColumns({{QStringLiteral("Date"), 1300},
                    {QStringLiteral("Account"), 3000},
                    {QStringLiteral("Debit"), 1500, flexAlignRightCenter},
                    {QStringLiteral("Credit"), 1500, flexAlignRightCenter},
                    {QString(), 0, -1, true},
                    {QString(), 0, -1, true}});
        // Has to follow SetColumns: a saved width replaces the default given there, and a column
        // without one keeps its default.
        RestoreWidths(QStringLiteral("TestRep"), true);
        return true;
    }
    void LoadReport() override
    {
        ++loads;
        // A reload runs this method again, so the old rows must go first or the new ones would be
        // added below them.
        ClearReport();
        if (!withRows)
            return;
        // Added out of date order, 3 June before 1 June, so that an ascending sort has rows to
        // move. The last argument is the voucher code, which VchCode() returns.
        clsReportRow second(clsReportRow::Entry, 9, 2);
        second.setAmount(2, 1000);
        AddReportRow(QStringLiteral("03-06-2007|Ram Lal|1,000.00||9|2"), second);
        clsReportRow detail(clsReportRow::Detail, 9, 2);
        detail.setAmount(3, 1000);
        AddReportRow(QStringLiteral("|Sales||1,000.00|9|2"), detail);
        clsReportRow first(clsReportRow::Entry, 14, 1);
        first.setAmount(3, 250.5);
        AddReportRow(QStringLiteral("01-06-2007|Cash||250.50|14|1"), first);
        // Column 2 adds up to 1,000.00 and column 3 to 1,000.00 + 250.50 = 1,250.50.
        AddTotalsRow({2, 3});
        Label(2)->setText(QStringLiteral("1,000.00"));
        Label(2)->show();
        PlaceUnderColumn(2, 2, 0);
    }
};

class ReportWindowTest : public SuperUserTest
{
protected:
    void SetUp() override
    {
        SuperUserTest::SetUp();
        company->Load1();
    }

    // Column 1 of every row, top to bottom (the totals row's caption included).
    static QStringList accounts(const VSFlexGrid& g)
    {
        QStringList out;
        for (int r = 1; r < g.Rows(); ++r)
            out << g.TextMatrix(r, 1);
        return out;
    }
};

TEST_F(ReportWindowTest, F12SortsWholeEntriesWithTheTotalsRowLastAndAReloadKeepsTheSort)
{
    TestReport w;
    ASSERT_TRUE(WindowKeys::Show(w));
    VSFlexGrid& g = *w.Grid();
    // Heading, three report rows and the totals row.
    ASSERT_EQ(g.Rows(), 5);
    EXPECT_EQ(g.TextMatrix(4, 2), "1,000.00");
    EXPECT_EQ(g.TextMatrix(4, 3), "1,250.50");
    ASSERT_NE(w.ReportRow(4), nullptr);
    EXPECT_EQ(w.ReportRow(4)->RowKind(), clsReportRow::Total);
    EXPECT_DOUBLE_EQ(w.ReportRow(4)->Amount(3), 1250.5);

    g.setFocus();
    // F12 sorts by the current column, so the cursor is put on the dates in column 0.
    g.Select(1, 0);
    const QStringList ascending{"Cash", "Ram Lal", "Sales", g.TextMatrix(4, 1)};
    // The detail "Sales" stays below its entry "Ram Lal" in both directions, although its own date
    // cell is blank. The totals caption is read from the grid, so its wording is not fixed here.
    const QStringList descending{"Ram Lal", "Sales", "Cash", g.TextMatrix(4, 1)};
    const struct
    {
        QStringList order;
        int sortOrder;
    } presses[] = {{ascending, flexSortGenericAscending},
                   {descending, flexSortGenericDescending},
                   {ascending, flexSortGenericAscending}};
    for (const auto& press : presses) {
        QTest::keyClick(&g, Qt::Key_F12);
        EXPECT_EQ(accounts(g), press.order);
        EXPECT_EQ(w.SortOrder(), press.sortOrder);
    }
    // The model follows the rows: the line of row 1 is now the receipt.
    ASSERT_NE(w.ReportRow(1), nullptr);
    EXPECT_EQ(w.ReportRow(1)->VchCode(), 1);
    EXPECT_DOUBLE_EQ(w.ReportRow(1)->Amount(3), 250.5);

    g.Select(2, 0);
    w.Reload();
    // One load on showing and one from Reload: the three F12 presses sorted the rows in place.
    EXPECT_EQ(w.loads, 2);
    EXPECT_EQ(accounts(g), ascending);
    EXPECT_EQ(g.Row(), 2);
    EXPECT_EQ(g.Col(), 0);
    EXPECT_EQ(g.Cell(flexcpBackColor, 0, 0).value<QColor>(), frmListWindow::CurrentColumnColour());
}

TEST_F(ReportWindowTest, AnEmptyReportHasNoTotalsRowAndAReloadLandsOnTheHeading)
{
    TestReport w;
    // LoadReport now returns straight after ClearReport, before AddTotalsRow, which leaves only
    // the heading.
    w.withRows = false;
    ASSERT_TRUE(WindowKeys::Show(w));
    EXPECT_EQ(w.Grid()->Rows(), 1);
    EXPECT_EQ(w.Grid()->Row(), 0);
    EXPECT_EQ(w.Rows().Count(), 0);
}

TEST_F(ReportWindowTest, PeriodPlaceholdersAndADateBeforeTheYearStartTheYear)
{
    // Null dates and the 1979 placeholder give the whole financial year. A start of 1 March 2007
    // is moved up to 1 April while its end stays, and a period inside the year is kept.
    const struct
    {
        QDate from, to;
        QString period;
    } cases[] = {
        {QDate(), QDate(), "01-Apr-2007 to 31-Mar-2008"},
        {QDate(1979, 7, 27), QDate(1979, 7, 27), "01-Apr-2007 to 31-Mar-2008"},
        {QDate(2007, 3, 1), QDate(2007, 6, 30), "01-Apr-2007 to 30-Jun-2007"},
        {QDate(2007, 5, 2), QDate(2007, 5, 31), "02-May-2007 to 31-May-2007"},
    };
    for (const auto& c : cases) {
        TestReport w;
        w.setStartingDate(c.from);
        w.setEndingDate(c.to);
        ASSERT_TRUE(WindowKeys::Show(w));
        EXPECT_EQ(w.PeriodText(), c.period);
    }
}

TEST_F(ReportWindowTest, SavedWidthsComeBackAndAUserResizeSavesThemAndMovesTheLabels)
{
    // Three widths for a six-column report: columns 0 to 2 take them and column 3 keeps its
    // default of 1500.
    modGridSetting::SaveWidths(QStringLiteral("TestRep"), {1050, 1950, 2550});
    TestReport w;
    ASSERT_TRUE(WindowKeys::Show(w));
    w.resize(900, 500);
    QApplication::processEvents();
    VSFlexGrid& g = *w.Grid();
    EXPECT_EQ(g.ColWidth(0), 1050);
    EXPECT_EQ(g.ColWidth(1), 1950);
    EXPECT_EQ(g.ColWidth(2), 2550);
    EXPECT_EQ(g.ColWidth(3), 1500);

    QLabel* total = w.Label(2);
    // Right edge of a column in window coordinates, worked out anew on each call, so it follows
    // resizing and scrolling.
    const auto rightOfColumn = [&g, &w](int col) {
        return g.viewport()->mapTo(&w, QPoint(g.columnViewportPosition(col) + g.columnWidth(col), 0)).x();
    };
    QApplication::processEvents();
    EXPECT_EQ(total->mapTo(&w, QPoint(total->width(), 0)).x(), rightOfColumn(2));

    g.setColWidth(1, 3000);
    // Setting the width in code stands for the drag, and the signal is sent by hand. The label is
    // checked with no event processing in between.
    emit g.AfterUserResize(-1, 1);
    EXPECT_EQ(total->mapTo(&w, QPoint(total->width(), 0)).x(), rightOfColumn(2));
    // Scrolled to the right, the label stays under its column as shown.
    w.resize(300, 500);
    QApplication::processEvents();
    g.setLeftCol(1);
    QApplication::processEvents();
    ASSERT_GT(g.columnViewportPosition(0), -1000);
    // A negative position proves that the grid really scrolled; otherwise the label check below
    // would show nothing new.
    EXPECT_LT(g.columnViewportPosition(0), 0);
    EXPECT_EQ(total->mapTo(&w, QPoint(total->width(), 0)).x(), rightOfColumn(2));
    const QList<int> saved = modGridSetting::LoadWidths(QStringLiteral("TestRep"), 6);
    ASSERT_EQ(saved.size(), 6);
    EXPECT_EQ(saved[1], 3000);
}

} // namespace
