#pragma once
#include "ui/VSFlexGrid.h"

#include <QApplication>
#include <QHeaderView>
#include <QMouseEvent>
#include <QScrollBar>
#include <QTest>

// A grid worked with the mouse as a user does: a column's right edge dragged in the heading,
// the horizontal scroll bar clicked.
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

// Clicks the horizontal scroll bar's trough just left of its right arrow: a page to the right.
inline void PageRight(VSFlexGrid& grid)
{
    QScrollBar* bar = grid.horizontalScrollBar();
    QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier, QPoint(bar->width() - bar->height() - 3, bar->height() / 2));
    QApplication::processEvents();
}

} // namespace GridMouse
