/*
 * Opens the inventory summary window in its different report kinds and compares the grid, labels
 * and title with figures worked out by hand from a few stock lines. Settings, openings and stock
 * lines are written to the company first; open(kind, properties) then loads and shows them, so
 * data has to be in place before that call. Quantities are signed: a positive one is stock coming
 * in, a negative one stock going out. Key presses then drive searching, the item pick list and
 * printing on the same window. The expected texts depend on the financial year April 2007 to March
 * 2008 and on the quantity decimals in force.
 */
#include "reports/windows/InvSummaryWindowFixture.h"
#include "support/MessageScript.h"
#include "support/ModalDriver.h"
#include "support/WindowKeys.h"

#include "clsConfigFeatureInventory.h"
#include "clsStockValuation.h"
#include "clsWindowOpener.h"
#include "frmDisplayInventorySummary.h"
#include "frmUtilVchType.h"
#include "modReportWindows.h"
#include "ui/VSFlexGrid.h"
#include "ui/VSFlexGridConstants.h"

#include <QApplication>
#include <QLabel>
#include <QTest>
#include <memory>

namespace {

// The inventory summary window with the item pick list.
class InventorySummaryWindow : public InvSummaryWindowFixture
{
protected:
    // The base fixture is set up first and torn down last, so the pick list's registration lives
    // wholly inside it. The F4 test relies on this entry: it expects the dialog to be a
    // frmUtilVchType.
    void SetUp() override
    {
        InvSummaryWindowFixture::SetUp();
        clsWindowOpener::Register(QStringLiteral("frmUtilVchType"),
                                  [](QWidget* owner) { return new frmUtilVchType(owner); });
    }
    void TearDown() override
    {
        // The registration is static and keyed by name, so it does not go away with the fixture
        // object and has to be taken out here.
        clsWindowOpener::Unregister(QStringLiteral("frmUtilVchType"));
        InvSummaryWindowFixture::TearDown();
    }
    // The tests call this before open, so that the window formats with the new setting from the
    // start. With 3 decimals a zero reads 0.000, with 0 decimals it reads 0.
    void iswDecimals(int decimals) { company->ConfigInventory()->setQtyDecimalPlace(decimals); }
};

TEST_F(InventorySummaryWindow, DatesNotGivenBecomeTheFinancialYear)
{
    // Two values count as "no date": 27 July 1979 and a null QDate. Both must give the same
    // result, 1 April 2007 to 31 March 2008, and not a period starting in 1979.
    for (const QVariant& none : {QVariant(QDate(1979, 7, 27)), QVariant(QDate())}) {
        open(4, {{"StartingDate", none}, {"EndingDate", none}});
        EXPECT_EQ(window->StartingDate(), QDate(2007, 4, 1));
        EXPECT_EQ(window->EndingDate(), QDate(2008, 3, 31));
        EXPECT_EQ(window->windowTitle(), "Consolidated Summary");
        EXPECT_EQ(label(0), "Consolidated Summary");
        EXPECT_EQ(label(1), "From 01-Apr-2007 to 31-Mar-2008");
    }
    // The calendars always show the whole year.
    open(20, {{"StartingDate", QDate(2007, 6, 1)}, {"EndingDate", QDate(2007, 6, 30)}});
    // The June dates passed in are replaced by the year's limits. The heading of this kind also
    // writes the month as a number (01-04-2007), where kind 4 writes 01-Apr-2007.
    EXPECT_EQ(window->StartingDate(), QDate(2007, 4, 1));
    EXPECT_EQ(window->EndingDate(), QDate(2008, 3, 31));
    EXPECT_EQ(label(1), "From 01-04-2007 to 31-03-2008");
}

TEST_F(InventorySummaryWindow, MonthlySummaryOpensAtTheYearsOpeningInTheQuantityFormat)
{
    // The third case covers the digit grouping: the last three digits stand together and the ones
    // before them go in pairs, so 123456.5 becomes 1,23,456.50.
    const struct
    {
        int decimals;
        double opening;
        const char* shown;
    } cases[] = {{3, 0, "Opening Balance = 0.000"}, {0, 0, "Opening Balance = 0"}, {2, 123456.5, "Opening Balance = 1,23,456.50"}};
    for (const auto& c : cases) {
        // All cases share one database, so Trans21 is emptied in each round; otherwise an opening
        // from an earlier case would be added to the next one.
        db().execute("DELETE FROM Trans21");
        if (c.opening != 0)
            opening(Shirt, c.opening);
        iswDecimals(c.decimals);
        // The item code goes in as a string here and as a number in the next test; both forms must
        // work. The start of 1 September must have no effect, because the balance runs from the
        // year's opening.
        open(3, {{"ItemCode", QString::number(Shirt)}, {"ItemName", "Shirt"}, {"StartingDate", QDate(2007, 9, 1)}});
        EXPECT_EQ(label(2), QString::fromLatin1(c.shown));
        EXPECT_TRUE(window->lblLabel(2)->isVisible());
        EXPECT_EQ(window->StartingDate(), QDate(2007, 4, 1));
        // One heading row and twelve months, whether or not a month has any lines.
        EXPECT_EQ(grid().Rows(), 13);
    }
}

TEST_F(InventorySummaryWindow, MonthlySummaryRunsTheBalanceThroughTheYear)
{
    // The balance goes 10 at the start, 10 + 1500 = 1510 in May and 1510 - 7 = 1503 in January,
    // and stays there until March. A month without movement leaves its in and out cells blank but
    // still carries the balance.
    opening(Shirt, 10);
    stockLine(2, QDate(2007, 5, 3), Shirt, 1500);
    stockLine(9, QDate(2008, 1, 9), Shirt, -7);
    open(3, {{"ItemCode", Shirt}, {"ItemName", "Shirt"}});
    EXPECT_EQ(label(1), "Item Name : Shirt");
    EXPECT_EQ(gridColumn(0), (QStringList{"April", "May", "June", "July", "August", "September", "October", "November",
                                         "December", "January", "February", "March"}));
    EXPECT_EQ(gridRow(1), (QStringList{"April", "", "", "10.00"}));
    EXPECT_EQ(gridRow(2), (QStringList{"May", "1,500.00", "", "1,510.00"}));
    EXPECT_EQ(gridRow(10), (QStringList{"January", "", "7.00", "1,503.00"}));
    EXPECT_EQ(gridRow(12), (QStringList{"March", "", "", "1,503.00"}));
    // Label 4 totals what came in and label 3 what went out. The opening of 10 belongs to neither.
    EXPECT_EQ(label(4), "1,500.00");
    EXPECT_EQ(label(3), "7.00");

    // Typing a letter goes to the first month starting with it, again and again.
    for (int i = 0; i < 2; ++i) {
        // June is row 3, July row 4 and January row 10. The second J must not step on to July: the
        // search starts from the top each time.
        press(Qt::Key_J);
        EXPECT_EQ(grid().Row(), 3);
    }
    press(Qt::Key_Z);
    // No month starts with Z, so the selection stays where it was.
    EXPECT_EQ(grid().Row(), 3);
}

TEST_F(InventorySummaryWindow, DailyBalancesRunFromTheStockOfTheDayBefore)
{
    // 1 June closes at 100 + 20 - 5 = 115, and 2 June at 115 - 115 = 0, which this report shows as
    // a blank cell.
    opening(Shirt, 100);
    stockLine(2, QDate(2007, 6, 1), Shirt, 20);
    stockLine(9, QDate(2007, 6, 1), Shirt, -5);
    stockLine(9, QDate(2007, 6, 2), Shirt, -115);
    open(1, {{"ItemCode", Shirt}, {"ItemName", "Shirt"}, {"StartingDate", QDate(2007, 6, 1)},
             {"EndingDate", QDate(2007, 6, 30)}});
    EXPECT_EQ(window->windowTitle(), "Daily Balances - Shirt");
    // The heading and the two days that have lines; the other days of June get no row.
    EXPECT_EQ(grid().Rows(), 3);
    EXPECT_EQ(gridRow(1), (QStringList{"01-06-2007", "115.00"}));
    EXPECT_EQ(gridRow(2), (QStringList{"02-06-2007", ""}));
}

TEST_F(InventorySummaryWindow, DailySummaryOpensEachDayWithTheClosingBefore)
{
    // The line of 20 May lies before the period but still counts, so 1 June opens at 100 + 1 =
    // 101. It closes at 121, which is the opening of 3 June, the next day with a line. Days
    // without movement on one side show 0.00 here, not a blank.
    opening(Shirt, 100);
    stockLine(2, QDate(2007, 5, 20), Shirt, 1);
    stockLine(2, QDate(2007, 6, 1), Shirt, 20);
    stockLine(9, QDate(2007, 6, 3), Shirt, -5);
    // Created before the first open, so that messages from both periods are collected and the
    // check at the end covers them together.
    MessageScript script;
    open(2, {{"ItemCode", Shirt}, {"ItemName", "Shirt"}, {"StartingDate", QDate(2007, 6, 1)},
             {"EndingDate", QDate(2007, 6, 30)}});
    EXPECT_EQ(label(1), "Item Name : Shirt");
    EXPECT_EQ(label(2), "From 01-Jun-2007 to 30-Jun-2007");
    EXPECT_EQ(gridRow(1), (QStringList{"01-06-2007", "101.00", "20.00", "0.00", "121.00"}));
    EXPECT_EQ(gridRow(2), (QStringList{"03-06-2007", "121.00", "0.00", "5.00", "116.00"}));
    EXPECT_EQ(label(4), "20.00");
    EXPECT_EQ(label(3), "5.00");

    // A period without lines: the headings and no error.
    open(2, {{"ItemCode", Shirt}, {"ItemName", "Shirt"}, {"StartingDate", QDate(2007, 7, 1)},
             {"EndingDate", QDate(2007, 7, 31)}});
    EXPECT_EQ(grid().Rows(), 1);
    EXPECT_EQ(label(0), "Daily Summary");
    EXPECT_EQ(label(2), "From 01-Jul-2007 to 31-Jul-2007");
    EXPECT_EQ(label(4), "0.00");
    EXPECT_TRUE(script.shown().empty()) << script.texts().join(" | ").toStdString();
}

TEST_F(InventorySummaryWindow, F4InTheDailySummaryPicksAnotherItemForTheSamePeriod)
{
    stockLine(2, QDate(2007, 6, 1), Shirt, 20);
    stockLine(2, QDate(2007, 6, 2), Cap, 4);
    open(2, {{"ItemCode", Shirt}, {"ItemName", "Shirt"}, {"StartingDate", QDate(2007, 6, 1)},
             {"EndingDate", QDate(2007, 6, 30)}});
    ASSERT_EQ(gridColumn(0), QStringList{"01-06-2007"});
    // Shift+F4 is not F4.
    press(Qt::Key_F4, Qt::ShiftModifier);
    // No step is waiting for a dialog at this point, so the shifted key has to leave the window
    // and its item as they were.
    EXPECT_EQ(label(1), "Item Name : Shirt");
    {
        // The step has to be ready before F4 is pressed, because it works on the list while that
        // key press is still being handled.
        ModalDriver driver({[](QWidget* w) {
            auto* list = qobject_cast<frmUtilVchType*>(w);
            // A failed ASSERT inside the lambda leaves only the lambda; the test body goes on and
            // then fails on the item code.
            ASSERT_NE(list, nullptr);
            list->txtSmartCombo()->clear();
            QTest::keyClicks(list->txtSmartCombo(), QStringLiteral("Cap"));
            QTest::keyClick(list->txtSmartCombo(), Qt::Key_Return);
            QTest::keyClick(list->txtSmartCombo(), Qt::Key_Return);
        }});
        press(Qt::Key_F4);
    }
    EXPECT_EQ(window->ItemCode(), Cap);
    EXPECT_EQ(label(1), "Item Name : Cap");
    // Cap has no opening, so the row starts at 0.00 and closes at 4.00. The period of June is kept
    // and only the item changes.
    EXPECT_EQ(gridRow(1), (QStringList{"02-06-2007", "0.00", "4.00", "0.00", "4.00"}));
    EXPECT_EQ(window->StartingDate(), QDate(2007, 6, 1));
}

TEST_F(InventorySummaryWindow, ConsolidatedClosingKeepsTheQuantityDecimals)
{
    // Three decimals make rounding visible: 10.1 + 2.246 must give 12.346, and the closing total
    // 12.346 + 4 must give 16.346. With two decimals the last digit would be lost.
    iswDecimals(3);
    opening(Shirt, 10.1);
    stockLine(2, QDate(2007, 6, 1), Shirt, 2.246);
    opening(Cap, 4);
    open(4, {{"StartingDate", QDate(2007, 4, 1)}, {"EndingDate", QDate(2008, 3, 31)}});
    // Cap comes before Shirt although Shirt was entered first. The last cell holds the item code,
    // in a column that is hidden from the user.
    EXPECT_EQ(gridRow(1), (QStringList{"Cap", "4.000", "", "", "4.000", "", QString::number(Cap)}));
    EXPECT_EQ(gridRow(2), (QStringList{"Shirt", "10.100", "2.246", "", "12.346", "", QString::number(Shirt)}));
    EXPECT_EQ(label(5), "14.100");
    EXPECT_EQ(label(4), "2.246");
    // A total without movement is written as 0.000, while the cells of the items above stay blank.
    EXPECT_EQ(label(3), "0.000");
    EXPECT_EQ(label(6), "16.346");
    EXPECT_TRUE(grid().ColHidden(5));
    EXPECT_TRUE(grid().ColHidden(6));
}

TEST_F(InventorySummaryWindow, GroupSummaryMarksGroupsAndItemsAndShowsValuesOnlyWhenAsked)
{
    // The valuation is fixed so that the expected rate is certain: 5 pieces worth 60 give a rate
    // of 12.00.
    company->ConfigInventory()->setStockValMethod(clsStockValuation::Fifo);
    company->ConfigInventory()->setSepStkValMethod(false);
    opening(Shirt, 5, 60); // 5 at 12
    opening(Sock, 3);
    for (bool values : {false, true}) {
        SCOPED_TRACE(values);
        // ShowStockValue arrives as -1 or 0 here and as a bool in the next test; any form that
        // converts to true has to switch the value columns on. No starting date is given, so the
        // heading begins at 1 April.
        open(9, {{"ItemCode", QString::number(Group)}, {"ItemName", "Garments"},
                 {"EndingDate", QDate(2007, 12, 31)}, {"ShowStockValue", values ? -1 : 0}});
        EXPECT_EQ(label(1), "Group Name : Garments");
        EXPECT_EQ(label(2), "From 01-Apr-2007 to 31-Dec-2007");
        ASSERT_EQ(grid().Rows(), 3);
        // The sub-group's 3.00 is the stock of Sock, which lies inside it. A group has no unit, so
        // that cell is blank. The total of both rows is 3 + 5 = 8.
        EXPECT_EQ(gridRow(1).mid(0, 5), (QStringList{"Hosiery", "Grp", "3.00", "", QString::number(SubGroup)}));
        EXPECT_EQ(gridRow(2).mid(0, 5), (QStringList{"Shirt", "Item", "5.00", "Pcs", QString::number(Shirt)}));
        EXPECT_EQ(label(3), "8.00");
        EXPECT_EQ(grid().ColHidden(5), !values);
        EXPECT_EQ(grid().ColHidden(6), !values);
        if (!values) {
            // Hiding the columns is not enough: the cells must be empty too.
            EXPECT_EQ(gridRow(2).mid(5), (QStringList{"", ""}));
            EXPECT_EQ(gridRow(1).mid(5), (QStringList{"", ""}));
            // isVisibleTo asks whether the label itself is hidden, whatever the state of the
            // window around it.
            EXPECT_FALSE(window->lblLabel(4)->isVisibleTo(window.get()));
        } else {
            // A sub-group is never valued.
            EXPECT_EQ(gridRow(1).mid(5), (QStringList{"", ""}));
            EXPECT_EQ(gridRow(2).mid(5), (QStringList{"12.00", "60.00"}));
            EXPECT_EQ(label(4), "60.00");
        }
    }
}

// The stock status drills into the opening stock with an ending date before the year: the
// heading says so, and the rows are the year's openings.
TEST_F(InventorySummaryWindow, GroupSummaryOfTheOpeningStock)
{
    // Only the opening of 5 may appear. The 7 received on 1 April belong to the year itself, so a
    // result of 12.00 would mean that the first day was counted.
    opening(Shirt, 5);
    stockLine(2, QDate(2007, 4, 1), Shirt, 7);
    open(9, {{"ItemCode", Group}, {"ItemName", "Garments"}, {"StartingDate", QDate(2006, 4, 1)},
             {"EndingDate", QDate(2007, 3, 31)}, {"ShowStockValue", false}});
    EXPECT_EQ(label(2), "At the Start of : 01-Apr-2007");
    EXPECT_EQ(window->StartingDate(), QDate(2007, 4, 1));
    // The sub-group has no opening stock here and gets no row.
    ASSERT_EQ(grid().Rows(), 2);
    EXPECT_EQ(gridRow(1).mid(0, 3), (QStringList{"Shirt", "Item", "5.00"}));
}

TEST_F(InventorySummaryWindow, CalendarOfTheYearHasItsWeeksQuartersAndYear)
{
    // The sale of 10 and the 3 that came back in on the same day are netted to 7.00, shown as a
    // positive quantity.
    stockLine(9, QDate(2007, 4, 1), Shirt, -10);
    stockLine(3, QDate(2007, 4, 1), Shirt, 3);
    stockLine(9, QDate(2007, 7, 4), Shirt, -2);
    stockLine(9, QDate(2008, 2, 29), Cap, -5);
    stockLine(2, QDate(2007, 5, 5), Shirt, 50); // a purchase: not in the sales calendar
    open(20);
    EXPECT_EQ(grid().Rows(), 71);
    // 1 April 2007 is a Sunday. Column 13 holds that weekday's day number and column 14 its
    // quantity.
    EXPECT_EQ(grid().TextMatrix(1, 13), "1");
    EXPECT_EQ(grid().TextMatrix(1, 0), "April");
    EXPECT_EQ(grid().TextMatrix(1, 14), "7.00");
    // The second grid keeps the full date at the same row and column as the quantity.
    EXPECT_EQ(window->vsfDailySale()->TextMatrix(1, 14), "01-04-2007");
    QList<int> quarters;
    for (int r = 1; r < grid().Rows(); ++r)
        if (grid().TextMatrix(r, 0) == "Quatarly")
            quarters << r;
    ASSERT_EQ(quarters.size(), 4);
    EXPECT_EQ(quarters.last(), grid().Rows() - 2);
    EXPECT_EQ(grid().TextMatrix(grid().Rows() - 1, 0), "Yearly Total");
    EXPECT_EQ(grid().Cell(flexcpForeColor, 1, 13).value<QColor>(), QColor(0, 0, 255));
    EXPECT_EQ(grid().Cell(flexcpForeColor, 5, 15).value<QColor>(), QColor(255, 0, 255));
    // Picks the Wednesday quantity (column 6, for 4 July), the Sunday quantity (column 14, for 1
    // April) and the total over all weekdays (column 15).
    const auto totals = [this](int r) {
        return QStringList{grid().TextMatrix(r, 6), grid().TextMatrix(r, 14), grid().TextMatrix(r, 15)};
    };
    const int year = grid().Rows() - 1;
    EXPECT_EQ(totals(quarters[0]), (QStringList{"", "7.00", "7.00"}));
    EXPECT_EQ(totals(quarters[1]), (QStringList{"2.00", "", "2.00"}));
    EXPECT_EQ(totals(quarters[3]).last(), "5.00");
    // 7 + 2 + 5 = 14. The 5 of 29 February, a Friday, shows only in the last figure, because the
    // Friday column is not picked.
    EXPECT_EQ(totals(year), (QStringList{"2.00", "7.00", "14.00"}));
    // April's total stands in the label of its last row.
    EXPECT_TRUE(gridColumn(0).contains("7.00"));

    // The same figures after a reload: the year is not added up twice; F12 sorts nothing.
    grid().Select(1, 13);
    press(Qt::Key_F12);
    window->Reload();
    EXPECT_EQ(grid().TextMatrix(1, 13), "1");
    EXPECT_EQ(grid().TextMatrix(1, 0), "April");
    EXPECT_EQ(grid().Rows(), 71);
    EXPECT_EQ(totals(year), (QStringList{"2.00", "7.00", "14.00"}));
    EXPECT_EQ(totals(quarters[0]), (QStringList{"", "7.00", "7.00"}));

    // The year before (1 April 2006 a Saturday) has a row fewer.
    company->setFinYearFrom(QDate(2006, 4, 1));
    company->setFinYearTo(QDate(2007, 3, 31));
    open(21);
    EXPECT_EQ(grid().Rows(), 70);
    // Saturday's day number stands in column 11, two columns before Sunday's, as each weekday
    // takes a pair.
    EXPECT_EQ(grid().TextMatrix(1, 11), "1");
    EXPECT_EQ(window->windowTitle(), "Daily Purchase Report");
}

TEST_F(InventorySummaryWindow, ProductionSummariesAndTheEmptyLayouts)
{
    // One voucher type carries both sides of production, and the sign tells them apart: kind 23
    // lists the 10 made, kind 22 the 4 used up, written without the minus.
    stockLine(6, QDate(2007, 6, 1), Shirt, 10);
    stockLine(6, QDate(2007, 6, 1), Cap, -4);
    const QVariantMap june{{"StartingDate", QDate(2007, 6, 1)}, {"EndingDate", QDate(2007, 6, 30)}};
    open(23, june);
    EXPECT_EQ(label(0), "Finish Goods (Production)");
    EXPECT_EQ(gridRow(1), (QStringList{"Shirt", "10.00", "Pcs", QString::number(Shirt)}));
    EXPECT_EQ(grid().Rows(), 2);
    open(22, june);
    EXPECT_EQ(label(0), "Raw Material Consume");
    EXPECT_EQ(gridRow(1), (QStringList{"Cap", "4.00", "Pcs", QString::number(Cap)}));
    open(5);
    EXPECT_EQ(label(0), "Transaction Report");
    // This kind gives a grid of fixed size with nothing in it; the size and the blank cell are all
    // there is to check.
    EXPECT_EQ(grid().Cols(), 24);
    EXPECT_EQ(grid().Rows(), 20);
    EXPECT_EQ(grid().TextMatrix(1, 0), "");
    open(24, june);
    EXPECT_EQ(label(0), "Expences (Production)");
    EXPECT_EQ(grid().Rows(), 3);
    EXPECT_EQ(gridColumn(0), (QStringList{"", ""}));
    window->Reload();
    // A reload must build the layout afresh and not add its rows to those already there.
    EXPECT_EQ(grid().Rows(), 3);
}

TEST_F(InventorySummaryWindow, PreviewAndPrintRefuseAnEmptyGrid)
{
    open(22, {{"StartingDate", QDate(2007, 6, 1)}, {"EndingDate", QDate(2007, 6, 30)}});
    // The test only means something on a grid with nothing but its heading, so it stops here if a
    // row is found.
    ASSERT_EQ(grid().Rows(), 1);
    {
        MessageScript script;
        press(Qt::Key_V, Qt::AltModifier);
        press(Qt::Key_P, Qt::AltModifier);
        press(Qt::Key_P, Qt::AltModifier | Qt::ShiftModifier);
        // Three key presses, two messages. The whole list is compared, so an additional message
        // would fail the test as well.
        EXPECT_EQ(script.texts(), (QStringList{"No Data For Printing", "No Data Found for Print"}));
    }
}

} // namespace
