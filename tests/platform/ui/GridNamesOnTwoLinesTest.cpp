// A name wider than its column, in a grid whose names go on two lines where they are cut (a
// report's): drawn whole, on one line in the smallest face where it fits there, else on two
// lines in a row the style draws both in, never cut with dots.
#include "GridTestSupport.h"
#include "ui/VSFlexGrid.h"
#include "ui/VSFlexGridDelegate.h"
#include "support/GridCutCells.h"

#include <QApplication>
#include <QFont>
#include <QFontMetrics>
#include <QImage>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// The bands of inked pixel rows the cell's text is drawn in, as the screen paints it.
int InkBands(VSFlexGrid& grid, int row, int col)
{
    const QRect cell = grid.visualRect(grid.gridModel()->index(row - grid.FixedRows(), col));
    const QImage image = grid.viewport()->grab(cell).toImage();
    int bands = 0;
    bool inked = false;
    // The grid's lines at the cell's edges are no text.
    for (int y = 0; y < image.height() - 1; ++y) {
        bool ink = false;
        for (int x = 2; x < image.width() - 2 && !ink; ++x)
            ink = qGray(image.pixel(x, y)) < 110;
        if (ink && !inked)
            ++bands;
        inked = ink;
    }
    return bands;
}

} // namespace

TEST(GridNamesOnTwoLines, ANameIsDrawnWholeOnOneLineInTheSmallestFaceOrOnTwoItsRowHolds)
{
    const QString name = QStringLiteral("Shree Ganesh Traders And Commission Agen");
    // The face a report's grid takes at its later steps: its own a point smaller, condensed.
    QFont face(QStringLiteral("DejaVu Sans Condensed"));
    face.setStretch(QFont::SemiCondensed);
    face.setPointSizeF(7.25);
    QFont smallest = face;
    smallest.setPointSizeF(VSFlexGridDelegate::SmallestPointSize);
    const QFontMetrics atSmallest(smallest);
    const struct
    {
        const char* what;
        int width; // the column's, in pixels
        int lines;
    } cases[] = {
        // Wider than the column in its own face, not in the smallest: one line, in that face.
        {"fits at the smallest face", atSmallest.horizontalAdvance(name) + 12, 1},
        // Wider than the column in any face: two lines, its row given their height.
        {"fits on two lines alone", VSFlexGridDelegate::NameInTwoLinesWidth(atSmallest, name) + 12, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        QWidget window;
        VSFlexGrid& grid = *new VSFlexGrid(&window);
        grid.setFont(face);
        fill(grid, 2, {name + QStringLiteral("|1,23,45,678.00")});
        grid.resize(600, 200);
        grid.setColWidth(0, c.width * VSFlexGrid::TwipsPerPixel);
        window.resize(600, 200);
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        grid.setCutNamesOnTwoLines(true);
        grid.repaint();
        QApplication::processEvents();
        const QStyleOptionViewItem look = grid.CellLook(1, 0);
        EXPECT_EQ(int(look.text.count(QChar::LineSeparator)) + 1, c.lines) << look.text.toStdString();
        EXPECT_EQ(look.textElideMode, Qt::ElideNone);
        EXPECT_GE(look.font.pointSizeF(), VSFlexGridDelegate::SmallestPointSize);
        EXPECT_EQ(CutCells(&window), QStringList());
        EXPECT_EQ(InkBands(grid, 1, 0), c.lines);
    }
    // A row lower than the style's two lines keeps the name on one line: cut, and told as cut,
    // never two lines of which the style draws the first with dots alone.
    QWidget window;
    VSFlexGrid& grid = *new VSFlexGrid(&window);
    grid.setFont(face);
    fill(grid, 2, {name + QStringLiteral("|1,23,45,678.00")});
    grid.resize(600, 200);
    grid.setColWidth(0, (VSFlexGridDelegate::NameInTwoLinesWidth(atSmallest, name) + 12) * VSFlexGrid::TwipsPerPixel);
    grid.setRowHeight(1, (VSFlexGridDelegate::TwoLinesHeight(atSmallest) - 2) * VSFlexGrid::TwipsPerPixel);
    window.resize(600, 200);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    const QStyleOptionViewItem look = grid.CellLook(1, 0);
    EXPECT_FALSE(look.text.contains(QChar::LineSeparator)) << look.text.toStdString();
    EXPECT_EQ(InkBands(grid, 1, 0), 1);
    EXPECT_FALSE(CutCells(&window).isEmpty());
}
