/*
 * Copies column widths between a grid and the storage behind SaveWidths and LoadWidths, matched by
 * column index under a layout key. The public functions only choose the direction and supply their
 * own name for error reports.
 */
#include "modGridWidths.h"

#include "modCommon.h"
#include "ui/VSFlexGrid.h"

namespace modGridSetting {

namespace {

const QString Module = QStringLiteral("modGridSetting");

void save(const QString& procedure, const QString& layoutKey, VSFlexGrid& grid)
{
    try {
        QList<int> widths;
        // No column is left out, so a width's place in the list is its column index when load
        // reads it back.
        for (int col = 0; col < grid.Cols(); ++col)
            widths.append(grid.ColWidth(col));
        SaveWidths(layoutKey, widths);
    } catch (...) {
        modGloble::ReportError(Module, procedure);
    }
}

void load(const QString& procedure, const QString& layoutKey, VSFlexGrid& grid)
{
    try {
        const QList<int> widths = LoadWidths(layoutKey, grid.Cols());
        // Runs over the widths returned, not the grid's columns, so an empty list leaves the
        // designed widths alone.
        for (int col = 0; col < widths.size(); ++col)
            grid.setStoredColWidth(col, widths[col]);
    } catch (...) {
        modGloble::ReportError(Module, procedure);
    }
}

} // namespace

void col_resize(const QString& layoutKey, VSFlexGrid& grid)
{
    save(QStringLiteral("col_resize"), layoutKey, grid);
}

void col_ResizeData(const QString& layoutKey, VSFlexGrid& grid)
{
    save(QStringLiteral("col_ResizeData"), layoutKey, grid);
}

void frmLoad(const QString& layoutKey, VSFlexGrid& grid)
{
    load(QStringLiteral("frmLoad"), layoutKey, grid);
}

void frmLoadData(const QString& layoutKey, VSFlexGrid& grid)
{
    load(QStringLiteral("frmLoadData"), layoutKey, grid);
}

} // namespace modGridSetting
