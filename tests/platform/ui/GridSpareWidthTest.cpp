// A line grid shares its width out: the spare width to its name column, and where the grid is
// too narrow for the widths given, the room the other columns do not need.
#include "ui/VSFlexGrid.h"
#include "ui/modTwips.h"

#include <QFontMetrics>
#include <QHeaderView>
#include <QImage>
#include <QStyle>
#include <QSignalSpy>
#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>

namespace {

// Serial, name, quantity and amount columns, 15 twips a pixel, in a shown grid `width` wide.
struct SpareGrid
{
    explicit SpareGrid(int width)
    {
        g.setCols(4);
        g.setRows(5);
        g.setFixedRows(1);
        g.setFixedCols(1);
        const char* headings[] = {"S No", "Item Name", "Qty", "Amount"};
        const int widths[] = {600, 3000, 1500, 2400};
        for (int c = 0; c < 4; ++c) {
            g.setTextMatrix(0, c, QString::fromLatin1(headings[c]));
            g.setColWidth(c, widths[c]);
        }
        g.setColAlignment(2, flexAlignRightCenter);
        g.setColAlignment(3, flexAlignRightCenter);
        g.resize(width, 200);
        g.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&g));
    }
    int shown() const
    {
        int sum = 0;
        for (int c = 0; c < g.Cols(); ++c)
            sum += g.columnWidth(c);
        return sum;
    }
    VSFlexGrid g;
};

TEST(GridSpareWidth, TheNameColumnTakesTheSpareWidthAndStoresTheWidthGiven)
{
    SpareGrid s(900);
    ASSERT_LT(s.shown(), s.g.viewport()->width());
    s.g.setSpareWidthCols({1});
    EXPECT_EQ(s.shown(), s.g.viewport()->width());
    EXPECT_EQ(s.g.ColWidth(0), 600);
    EXPECT_EQ(s.g.ColWidth(2), 1500);
    EXPECT_GT(s.g.ColWidth(1), 3000);
    EXPECT_EQ(s.g.ColWidthAsGiven(1), 3000);

    // A column hidden, or the grid widened: the name takes what is left again.
    s.g.setColHidden(2, true);
    EXPECT_EQ(s.shown(), s.g.viewport()->width());
    s.g.resize(1100, 200);
    EXPECT_EQ(s.shown(), s.g.viewport()->width());
    EXPECT_EQ(s.g.ColWidthAsGiven(1), 3000);
}

TEST(GridSpareWidth, AGridTooNarrowTakesTheRoomTheOtherColumnsDoNotNeed)
{
    // 40 + 200 + 100 + 160 pixels given, in a grid that shows about 440.
    SpareGrid s(442);
    ASSERT_GT(s.shown(), s.g.viewport()->width());
    s.g.setSpareWidthCols({1});
    EXPECT_EQ(s.shown(), s.g.viewport()->width());
    EXPECT_EQ(s.g.ColWidth(1), 3000); // the name keeps its width
    const QFontMetrics body(s.g.font());
    const int figure = body.horizontalAdvance(QStringLiteral("99,99,999.00"));
    EXPECT_GE(s.g.columnWidth(2), figure);
    EXPECT_GE(s.g.columnWidth(3), figure);
    const QFontMetrics heading(s.g.horizontalHeader()->font());
    EXPECT_GE(s.g.columnWidth(0), heading.horizontalAdvance(QStringLiteral("S No")));

    // A wide figure put into a narrowed column widens it again, the others giving more.
    const int before = s.g.columnWidth(3);
    const QString large = QStringLiteral("9,99,99,99,999.00");
    ASSERT_GT(body.horizontalAdvance(large), before);
    s.g.setTextMatrix(1, 3, large);
    QCoreApplication::processEvents();
    EXPECT_GT(s.g.columnWidth(3), before);
    EXPECT_GE(s.g.columnWidth(3), std::min(160, body.horizontalAdvance(large) + 4));
    EXPECT_EQ(s.g.ColWidth(1), 3000);
}

// A column whose text is wider than it takes what the other columns do not need (the amounts
// keep room for a figure of lakhs, the name column what it was given), the whole still the
// grid's width.
TEST(GridSpareWidth, ACutColumnTakesTheRoomTheOthersDoNotNeed)
{
    SpareGrid s(900);
    s.g.setSpareWidthCols({1});
    const int name = s.g.columnWidth(1);
    const QString text = QStringLiteral("Shree Ganesh Textile");
    const int need = QFontMetrics(s.g.font()).horizontalAdvance(text) + 6;
    s.g.setTextMatrix(1, 0, text);
    ASSERT_LT(s.g.columnWidth(0), need);
    s.g.resize(901, 200);
    QCoreApplication::processEvents();
    EXPECT_GE(s.g.columnWidth(0), need);
    EXPECT_GE(s.g.columnWidth(1), name);
    const int figure = QFontMetrics(s.g.font()).horizontalAdvance(QStringLiteral("99,99,999.00"));
    EXPECT_GE(s.g.columnWidth(3), figure);
    EXPECT_EQ(s.shown(), s.g.viewport()->width());
    EXPECT_EQ(s.g.ColWidthAsGiven(0), 600);
}

// While a window loads, its grids put off sharing their spare width: a grid held shares it
// once, as the hold ends, and ends with the widths the same steps give a grid not held.
TEST(GridSpareWidth, AGridHeldWhileItsWindowLoadsSharesOnceAsTheHoldEnds)
{
    QWidget window;
    window.resize(1000, 320);
    VSFlexGrid* grids[] = {new VSFlexGrid(&window), new VSFlexGrid(&window)};
    const char* headings[] = {"S No", "Item Name", "Qty", "Amount"};
    for (int i = 0; i < 2; ++i) {
        VSFlexGrid& g = *grids[i];
        g.setGeometry(0, 160 * i, 900, 150);
        g.setCols(4);
        g.setRows(5);
        g.setFixedRows(1);
        g.setFixedCols(1);
        for (int c = 0; c < 4; ++c) {
            g.setTextMatrix(0, c, QString::fromLatin1(headings[c]));
            g.setColWidth(c, 1500);
        }
        g.setColAlignment(2, flexAlignRightCenter);
        g.setColAlignment(3, flexAlignRightCenter);
        g.setSpareWidthCols({1});
    }
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    // The loading of a window: widths set column by column, a long text, a column hidden and
    // shown again, the grid given its size.
    const auto load = [](VSFlexGrid& g) {
        const int widths[] = {600, 3000, 1200, 2400};
        for (int c = 0; c < 4; ++c)
            g.setColWidth(c, widths[c]);
        g.setTextMatrix(1, 0, QStringLiteral("Shree Ganesh Textile"));
        g.setColHidden(2, true);
        g.setColHidden(2, false);
        g.resize(880, 150);
    };
    VSFlexGrid& held = *grids[0];
    VSFlexGrid& free = *grids[1];
    QSignalSpy shared(&held, &VSFlexGrid::ColWidthsShared);
    {
        const VSFlexGrid::SpareFitsHeld hold(window);
        load(held);
        EXPECT_EQ(shared.count(), 0);
    }
    EXPECT_EQ(shared.count(), 1);
    load(free);
    QCoreApplication::processEvents();
    EXPECT_EQ(shared.count(), 1);
    for (int c = 0; c < 4; ++c) {
        SCOPED_TRACE(headings[c]);
        EXPECT_EQ(held.columnWidth(c), free.columnWidth(c));
    }
    int sum = 0;
    for (int c = 0; c < 4; ++c)
        sum += held.columnWidth(c);
    EXPECT_EQ(sum, held.viewport()->width());
}

} // namespace

namespace {

// A rule row ("=====") fills its cell whole however narrow the column: it draws as the rule
// that just fits the cell, never a cut rule ending in dots.
TEST(GridRuleRows, ARuleFillsItsCellAndIsNeverCut)
{
    int width = 0;
    const auto cell = [&width](const QString& text) {
        VSFlexGrid g;
        g.setCols(1);
        g.setRows(2);
        g.setFixedRows(1);
        g.setFixedCols(0);
        g.setColWidth(0, 900);
        g.setTextMatrix(1, 0, text);
        g.resize(160, 80);
        g.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&g));
        width = g.columnWidth(0);
        return g.viewport()->grab(g.visualRect(g.model()->index(0, 0))).toImage();
    };
    const QImage cut = cell(QString(40, QLatin1Char('=')));
    VSFlexGrid probe;
    const int advance = QFontMetrics(probe.font()).horizontalAdvance(QLatin1Char('='));
    const int margin = probe.style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, &probe) + 1;
    const QString fits((width - 2 * margin) / advance, QLatin1Char('='));
    ASSERT_GT(fits.size(), 3);
    EXPECT_EQ(cut, cell(fits));
    EXPECT_EQ(cell(QStringLiteral("====")), cell(fits));
}

} // namespace
