#pragma once
#include "ui/VSFlexGrid.h"
#include "ui/VSFlexGridDelegate.h"

#include <QFontMetrics>
#include <QStringList>
#include <QWidget>

// The cells of a window's grids, as the screen draws them, whose text is wider than their cell
// (a merged cell's whole width): the first rows and the last (a totals row).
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
                int span = 0;
                for (int k = c1; k <= c2; ++k)
                    if (!grid->ColHidden(k))
                        span += grid->columnWidth(k);
                // The text in the face the grid draws it in, and the few pixels the grid keeps
                // either side of it.
                const int need =
                    QFontMetrics(grid->CellLook(r, c).font).horizontalAdvance(text.trimmed()) + 6;
                if (need > span)
                    faults << QStringLiteral("%1 row %2 under \"%3\": \"%4\" is %5 wide for %6")
                                  .arg(grid->objectName())
                                  .arg(r)
                                  .arg(grid->FixedRows() > 0 ? grid->ScreenText(0, c) : QString::number(c),
                                       text)
                                  .arg(span)
                                  .arg(need);
            }
        };
        for (int r = grid->FixedRows(); r < grid->Rows() && r < grid->FixedRows() + 100; ++r)
            look(r);
        if (grid->Rows() > grid->FixedRows() + 100)
            look(grid->Rows() - 1);
    }
    return faults;
}
