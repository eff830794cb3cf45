#pragma once
#include "ui/VSFlexGrid.h"
#include "ui/VSFlexGridDelegate.h"

#include <QFontMetrics>
#include <algorithm>
#include <QStringList>
#include <QStyle>
#include <QWidget>

// What a grid's cell shows of its text as the screen paints it: the look the grid draws the
// cell with (CellLook: its face, set smaller where the text is wide, and how it is cut), each
// line of the text (the style breaks a cell's text at a line separator, never at a line feed)
// cut as the style cuts it to the room it leaves the text (its text rectangle
// less the style's margin either side). A text with no cutting that is wider than the room is
// shown clipped: its shown text is the part that fits.
inline QString ShownCellText(const VSFlexGrid& grid, int row, int col)
{
    const QStyleOptionViewItem look = grid.CellLook(row, col);
    const QStyle* style = grid.style();
    const int margin = style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, &grid) + 1;
    const int room = style->subElementRect(QStyle::SE_ItemViewItemText, &look, &grid).width() - 2 * margin;
    const QFontMetrics metrics(look.font);
    QStringList shown;
    for (const QString& line : look.text.split(QChar::LineSeparator)) {
        if (look.textElideMode != Qt::ElideNone) {
            shown << metrics.elidedText(line, look.textElideMode, room);
            continue;
        }
        QString fits = line;
        while (!fits.isEmpty() && metrics.horizontalAdvance(fits) > room)
            fits.chop(1);
        shown << fits;
    }
    return shown.join(QChar::LineSeparator);
}

// The cells of a window's grids, as the screen draws them, whose text is not shown whole: cut
// with dots or clipped by their cell (a merged cell's whole width), or wider than the cell's
// width in the face the grid draws it in, or drawn in a face below the smallest one read
// (VSFlexGridDelegate::SmallestPointSize); the first rows, the last (a totals row) and the rows
// the grid's view shows (a long register scrolled down).
inline QStringList CutCells(QWidget* window)
{
    QStringList faults;
    for (VSFlexGrid* grid : window->findChildren<VSFlexGrid*>()) {
        if (!grid->isVisibleTo(window))
            continue;
        const auto look = [&](int r) {
            if (grid->RowHidden(r))
                return;
            for (int c = 0; c < grid->Cols(); ++c) {
                const QString text = grid->ScreenText(r, c);
                if (grid->ColHidden(c) || grid->ColWidth(c) <= 0 || text.trimmed().isEmpty() ||
                    !VSFlexGridDelegate::RuleCharacter(text).isNull())
                    continue;
                int r1 = r, c1 = c, r2 = r, c2 = c;
                grid->GetMergedRange(r, c, r1, c1, r2, c2);
                if (c1 != c)
                    continue;
                const auto fault = [&](const QString& what) {
                    faults << QStringLiteral("%1 row %2 under \"%3\": \"%4\" %5")
                                  .arg(grid->objectName())
                                  .arg(r)
                                  .arg(grid->FixedRows() > 0 ? grid->ScreenText(0, c) : QString::number(c), text,
                                       what);
                };
                int span = 0;
                for (int k = c1; k <= c2; ++k)
                    if (!grid->ColHidden(k))
                        span += grid->columnWidth(k);
                // The text in the face the grid draws it in, and the few pixels the grid keeps
                // either side of it.
                // A name the grid draws on two lines is measured line by line, the lines as the
                // style breaks them (a line feed runs them together on one), and its row must be
                // tall enough for the style to draw them.
                const QStyleOptionViewItem drawn = grid->CellLook(r, c);
                const QStringList lines = (drawn.text.contains(QChar::LineSeparator) ? drawn.text : text)
                                              .split(QChar::LineSeparator);
                int need = 0;
                for (const QString& line : lines)
                    need = std::max(need, QFontMetrics(drawn.font).horizontalAdvance(line.trimmed()) + 6);
                if (need > span) {
                    fault(QStringLiteral("is %1 wide for %2").arg(span).arg(need));
                    continue;
                }
                // (The style draws a line past the first only in a cell two pixels higher than
                // the lines: in a lower one it cuts the first with dots and leaves the rest out.)
                if (const int high = int(lines.size()) * QFontMetrics(drawn.font).lineSpacing() + 2;
                    lines.size() > 1 && high > drawn.rect.height()) {
                    fault(QStringLiteral("is on %1 lines in a row %2 high for %3").arg(lines.size()).arg(drawn.rect.height()).arg(high));
                    continue;
                }
                // Never in a face smaller than a person reads at arm's length.
                if (const double face = grid->CellLook(r, c).font.pointSizeF();
                    face > 0 && face < VSFlexGridDelegate::SmallestPointSize) {
                    fault(QStringLiteral("is drawn at %1 pt").arg(face));
                    continue;
                }
                // A cell scrolled out of the grid's view is painted nowhere.
                if (grid->visualRect(grid->model()->index(r - grid->FixedRows(), c)).isEmpty())
                    continue;
                const QString painted = grid->CellLook(r, c).text;
                if (const QString shown = ShownCellText(*grid, r, c); shown != painted)
                    fault(QStringLiteral("is shown \"%1\"").arg(shown));
            }
        };
        for (int r = grid->FixedRows(); r < grid->Rows() && r < grid->FixedRows() + 100; ++r)
            look(r);
        const int inView = grid->rowAt(0);
        int lastInView = grid->rowAt(grid->viewport()->height() - 1);
        if (lastInView < 0)
            lastInView = grid->Rows() - grid->FixedRows() - 1;
        for (int r = std::max(inView + grid->FixedRows(), grid->FixedRows() + 100);
             inView >= 0 && r <= lastInView + grid->FixedRows() && r < grid->Rows() - 1; ++r)
            look(r);
        if (grid->Rows() > grid->FixedRows() + 100)
            look(grid->Rows() - 1);
    }
    return faults;
}
