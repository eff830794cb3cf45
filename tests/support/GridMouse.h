#pragma once
#include "ui/VSFlexGrid.h"

#include <QApplication>
#include <QHeaderView>
#include <QMouseEvent>
#include <QScrollBar>
#include <QTest>

// A grid worked with the mouse as a user does: a column's right edge dragged in the heading,
// a heading clicked, the horizontal scroll bar clicked.
namespace GridMouse {

// Drags the right edge of the column's heading by dx pixels (press, move, release).
inline void DragColumnEdge(VSFlexGrid& grid, int column, int dx)
{
    QHeaderView* heading = grid.horizontalHeader();
    QWidget* area = heading->viewport();
    const int edge = heading->sectionViewportPosition(column) + heading->sectionSize(column) - 1;
    const int y = heading->height() / 2;
    QTest::mousePress(area, Qt::LeftButton, Qt::NoModifier, QPoint(edge, y));
    // A move with the button held (QTest's own move carries no buttons to a widget).
    for (const int x : {edge + dx / 2, edge + dx}) {
        const QPoint at(x, y);
        QMouseEvent move(QEvent::MouseMove, at, area->mapToGlobal(at), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(area, &move);
    }
    QTest::mouseRelease(area, Qt::LeftButton, Qt::NoModifier, QPoint(edge + dx, y));
    QApplication::processEvents();
}

// Clicks the column's heading (a sort, when the grid's explorer bar allows one).
inline void ClickHeading(VSFlexGrid& grid, int column)
{
    QHeaderView* heading = grid.horizontalHeader();
    grid.ShowCell(grid.Row() < 0 ? 0 : grid.Row(), column);
    QApplication::processEvents();
    const QPoint at(heading->sectionViewportPosition(column) + heading->sectionSize(column) / 2, heading->height() / 2);
    QTest::mouseClick(heading->viewport(), Qt::LeftButton, Qt::NoModifier, at);
    QApplication::processEvents();
}

// Whether the heading shows the column sorted, and which way (true: descending).
inline bool HeadingShowsSort(VSFlexGrid& grid, int column, bool descending)
{
    QHeaderView* heading = grid.horizontalHeader();
    return heading->isSortIndicatorShown() && heading->sortIndicatorSection() == column &&
           heading->sortIndicatorOrder() == (descending ? Qt::DescendingOrder : Qt::AscendingOrder);
}

// Clicks the horizontal scroll bar's trough just left of its right arrow: a page to the right.
inline void PageRight(VSFlexGrid& grid)
{
    QScrollBar* bar = grid.horizontalScrollBar();
    QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier, QPoint(bar->width() - bar->height() - 3, bar->height() / 2));
    QApplication::processEvents();
}

} // namespace GridMouse
