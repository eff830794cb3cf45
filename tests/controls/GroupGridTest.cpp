/*
 * Checks grouping by dragging column headings into the band above the grid. Pressing a heading
 * creates a group and its chip, and the chip then takes the mouse: released in the band it stays,
 * dropped on the grid it is ungrouped, clicked it reverses the sort. The groups move their columns
 * to the front, hide them, sort the rows and insert subtotal rows, so row and column numbers
 * change with each step and the helpers look headings up afresh. Positions are measured in heading
 * row heights.
 */
#include "ControlsFixture.h"
#include "ui/modTwips.h"
#include "VSFlexGroup.h"
#include "ui/VSFlexGrid.h"

#include <QHeaderView>
#include <QSignalSpy>

namespace {

// Sales lines: region, item, colour, size, quantity and amount.
const char* const kLines[] = {
    "East|Pen|Red|S|2|20",   "West|Ink|Blue|M|1|15", "East|Ink|Red|L|3|45",  "North|Pen|Blue|S|4|40",
    "West|Pen|Red|M|5|50",   "East|Pen|Blue|L|1|10", "North|Cap|Red|S|2|30", "West|Cap|Blue|L|6|90",
};

class GroupGridTest : public ControlsTest
{
protected:
    void SetUp() override
    {
        ControlsTest::SetUp();
        group.resize(700, 500);
        fill(QStringLiteral("Region|Item|Colour|Size|Qty|Amount"));
        group.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&group));
    }
    void fill(const QString& headings)
    {
        VSFlexGrid* g = grid();
        g->setFixedRows(1);
        g->setFixedCols(0);
        const QStringList names = headings.split(QLatin1Char('|'));
        g->setCols(int(names.size()));
        g->setRows(1);
        for (int c = 0; c < names.size(); ++c)
            g->setTextMatrix(0, c, names[c]);
        // Fewer headings drop fields from the front of a line: with five, section starts at 1 and
        // leaves the region out. The last headings therefore stay over quantity and amount,
        // whatever the earlier ones are called.
        for (const char* line : kLines)
            g->AddItem(QString::fromLatin1(line).section(QLatin1Char('|'), 6 - int(names.size())));
    }
    VSFlexGrid* grid() const { return group.FlexGrid(); }
    int rh() const { return grid()->RowHeight(0) / modTwips::TwipsPerPixel(); }
    // Returns the first match, so of two columns with the same heading the left one is found, and
    // -1 when there is none.
    int columnOf(const QString& heading) const
    {
        for (int c = 0; c < grid()->Cols(); ++c)
            if (grid()->TextMatrix(0, c) == heading)
                return c;
        return -1;
    }
    // Drags a heading into the band and lets it go there.
    void groupBy(const QString& heading)
    {
        QHeaderView* header = grid()->horizontalHeader();
        const int c = columnOf(heading);
        ASSERT_GE(c, 0) << heading.toStdString();
        const QPoint at(header->sectionViewportPosition(c) + 5, header->height() / 2);
        // The press alone creates the group, so comparing the count right after it tells whether
        // the heading was accepted. If not, there is no new chip to drag and the helper ends
        // without a release.
        const int before = group.GroupCount();
        QTest::mousePress(header->viewport(), Qt::LeftButton, {}, at);
        if (group.GroupCount() == before)
            return;
        QWidget* chip = group.GroupChip(group.GroupCount() - 1);
        // The pointer goes up into the band with the chip and lets it go there.
        const QPoint grab = header->viewport()->mapTo(&group, at) - chip->pos();
        // Mouse events use the chip's own coordinates. Taking off the chip's y puts the pointer at
        // height grab.y() + 2 in the group, with x unchanged.
        const QPoint inBand(grab.x(), grab.y() - chip->y() + 2);
        QTest::mouseMove(chip, inBand);
        QTest::mouseRelease(chip, Qt::LeftButton, {}, inBand);
    }
    QList<int> subtotalLevels() const
    {
        QList<int> levels;
        for (int r = 1; r < grid()->Rows(); ++r)
            if (grid()->IsSubtotal(r))
                levels << grid()->RowOutlineLevel(r);
        return levels;
    }
    // Gives the data rows in grid order, with rows hidden by a collapsed node included, so sorting
    // can be checked while the groups are closed.
    QStringList column(int c) const
    {
        QStringList texts;
        for (int r = 1; r < grid()->Rows(); ++r)
            if (!grid()->IsSubtotal(r))
                texts << grid()->TextMatrix(r, c);
        return texts;
    }

    VSFlexGroup group;
};

} // namespace

TEST_F(GroupGridTest, WithoutGroupsTheBandIsTwoHeadingRowsHigh)
{
    EXPECT_EQ(group.GroupCount(), 0);
    EXPECT_EQ(group.BandHeight(), 2 * rh());
    EXPECT_EQ(grid()->y(), 2 * rh());
    // The grid takes the height that the band leaves over.
    EXPECT_EQ(grid()->height(), group.height() - 2 * rh());
}

TEST_F(GroupGridTest, AHeadingDraggedInGroupsTheRowsWithSubtotalsOfTheLastTwoColumns)
{
    QSignalSpy released(&group, &VSFlexGroup::ChangeColumNumber);
    groupBy(QStringLiteral("Item"));
    ASSERT_EQ(group.GroupCount(), 1);
    // The signal is counted once for the whole drag, from press to release.
    EXPECT_EQ(released.count(), 1);
    EXPECT_EQ(group.GroupName(0), QStringLiteral("Item"));
    // Item moves from column 1 to the front and Region to column 1, so the quantity and amount
    // stay in columns 4 and 5. The two Cap rows come first, which puts their total in row 3.
    EXPECT_EQ(grid()->TextMatrix(0, 0), QStringLiteral("Item"));
    EXPECT_TRUE(grid()->ColHidden(0));
    EXPECT_FALSE(grid()->ColHidden(1));
    EXPECT_EQ(column(0), QStringList({"Cap", "Cap", "Ink", "Ink", "Pen", "Pen", "Pen", "Pen"}));
    EXPECT_EQ(subtotalLevels(), QList<int>({0, 0, 0}));
    // The Cap total: quantities 2 and 6, amounts 30 and 90; its caption in the tree's column.
    EXPECT_EQ(grid()->TextMatrix(3, 4), QStringLiteral("8.00"));
    EXPECT_EQ(grid()->TextMatrix(3, 5), QStringLiteral("120.00"));
    EXPECT_EQ(grid()->TextMatrix(3, 1), QStringLiteral("Total Cap"));
    EXPECT_EQ(grid()->TextMatrix(3, 0), QString());
    EXPECT_EQ(grid()->OutlineCol(), 1);
    // Collapsed to the totals; a node opens and closes again.
    EXPECT_TRUE(grid()->RowHidden(1));
    EXPECT_FALSE(grid()->RowHidden(3));
    grid()->setIsCollapsed(3, flexOutlineExpanded);
    EXPECT_FALSE(grid()->RowHidden(1));
    grid()->setIsCollapsed(3, flexOutlineCollapsed);
    EXPECT_TRUE(grid()->RowHidden(1));
    // The chip sits in the band's first place.
    EXPECT_EQ(group.GroupChip(0)->pos(), QPoint(rh() / 2, rh() / 2));
}

TEST_F(GroupGridTest, FourGroupsSortByAllButGetSubtotalsForTheFirstThreeLevelsOnly)
{
    for (const char* heading : {"Region", "Item", "Colour", "Size"})
        groupBy(QString::fromLatin1(heading));
    ASSERT_EQ(group.GroupCount(), 4);
    // A band for one group is two rows high, and each further group adds half a row: with a row
    // height of 20, four groups need 40 + 30 = 70.
    EXPECT_EQ(group.BandHeight(), 2 * rh() + 3 * rh() / 2);
    const QList<int> levels = subtotalLevels();
    EXPECT_TRUE(levels.contains(0));
    EXPECT_TRUE(levels.contains(1));
    EXPECT_TRUE(levels.contains(2));
    EXPECT_FALSE(levels.contains(3));
    // The four grouped columns are hidden at the front, so the tree moves to column 4, the first
    // one still visible.
    EXPECT_EQ(grid()->OutlineCol(), 4);
    // Staircase: each chip half a row lower than the one before.
    for (int i = 1; i < 4; ++i) {
        EXPECT_EQ(group.GroupChip(i)->y(), group.GroupChip(i - 1)->y() + rh() / 2);
        EXPECT_GT(group.GroupChip(i)->x(), group.GroupChip(i - 1)->x());
    }
    // C columns take at most C - 1 groups.
    groupBy(QStringLiteral("Qty"));
    EXPECT_EQ(group.GroupCount(), 5);
    groupBy(QStringLiteral("Amount"));
    EXPECT_EQ(group.GroupCount(), 5);
}

TEST_F(GroupGridTest, AClickOnAChipReversesItsColumnAndADropOnTheGridUngroupsIt)
{
    groupBy(QStringLiteral("Region"));
    QWidget* chip = group.GroupChip(0);
    ASSERT_NE(chip, nullptr);
    // A press and release without a move counts as a click. The regions are East, North and West,
    // so descending order puts West first and the second click brings East back.
    QTest::mouseClick(chip, Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_EQ(grid()->ColSort(0), int(flexSortGenericDescending));
    EXPECT_EQ(column(0).first(), QStringLiteral("West"));
    QTest::mouseClick(chip, Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_EQ(column(0).first(), QStringLiteral("East"));

    // Dragged down onto the grid over the Colour column: the group is undone there.
    const int colour = columnOf(QStringLiteral("Colour"));
    const QPoint target = grid()->viewport()->mapTo(&group, QPoint(grid()->columnViewportPosition(colour) + 3, 30));
    QTest::mousePress(chip, Qt::LeftButton, {}, QPoint(5, 5));
    // The chip moves with the pointer, so its position is read again for each event; a stored
    // offset would miss the target.
    QTest::mouseMove(chip, target - chip->pos());
    QTest::mouseMove(chip, target - chip->pos());
    QTest::mouseRelease(chip, Qt::LeftButton, {}, target - chip->pos());
    EXPECT_EQ(group.GroupCount(), 0);
    EXPECT_TRUE(subtotalLevels().isEmpty());
    for (int r = 1; r < grid()->Rows(); ++r)
        EXPECT_FALSE(grid()->RowHidden(r)) << r;
    for (int c = 0; c < grid()->Cols(); ++c)
        EXPECT_FALSE(grid()->ColHidden(c)) << c;
    EXPECT_EQ(grid()->TextMatrix(0, colour), QStringLiteral("Region"));
    EXPECT_EQ(column(colour).first(), QStringLiteral("East"));
    EXPECT_EQ(group.BandHeight(), 2 * rh());
}

TEST_F(GroupGridTest, AHeadingLikeAGroupsOrAPressOffTheHeadingCreatesNothing)
{
    // The third heading repeats Item over the size values. Grouping the first Item leaves the
    // second at column 2, which the ASSERT confirms before the press there is tried.
    fill(QStringLiteral("Item|Colour|Item|Qty|Amount"));
    groupBy(QStringLiteral("Item"));
    ASSERT_EQ(group.GroupCount(), 1);
    QHeaderView* header = grid()->horizontalHeader();
    ASSERT_EQ(grid()->TextMatrix(0, 2), QStringLiteral("Item"));
    // The other column of that heading.
    QTest::mousePress(header->viewport(), Qt::LeftButton, {},
                      QPoint(header->sectionViewportPosition(2) + 5, header->height() / 2));
    EXPECT_EQ(group.GroupCount(), 1);

    // A right button, a Shift, or a data row: left to the grid.
    const QPoint at(header->sectionViewportPosition(1) + 5, header->height() / 2);
    QTest::mousePress(header->viewport(), Qt::RightButton, {}, at);
    QTest::mousePress(header->viewport(), Qt::LeftButton, Qt::ShiftModifier, at);
    QTest::mouseClick(grid()->viewport(), Qt::LeftButton, {}, QPoint(at.x(), 5));
    EXPECT_EQ(group.GroupCount(), 1);
}

TEST_F(GroupGridTest, EscOnAChipJustDraggedInTakesItsGroupAway)
{
    QHeaderView* header = grid()->horizontalHeader();
    // The button is pressed and not released, so the Esc arrives while the chip is still being
    // dragged.
    QTest::mousePress(header->viewport(), Qt::LeftButton, {},
                      QPoint(header->sectionViewportPosition(2) + 5, header->height() / 2));
    ASSERT_EQ(group.GroupCount(), 1);
    QWidget* chip = group.GroupChip(0);
    ASSERT_NE(chip, nullptr);
    QTest::keyClick(chip, Qt::Key_Escape);
    EXPECT_EQ(group.GroupCount(), 0);
    // The chip is read after its group has gone, so it must be hidden at that point and not yet
    // destroyed.
    EXPECT_TRUE(chip->isHidden());
}
