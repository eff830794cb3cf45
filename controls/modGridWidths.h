#pragma once
#include "modGridSetting.h"

class VSFlexGrid;

// The remembered column widths of report grids put on and taken from a grid.
namespace modGridSetting {

// Writes the widths of all the grid's columns to the layout's file (after the user dragged
// a column border). Reports its failures itself.
void col_resize(const QString& layoutKey, VSFlexGrid& grid);
void col_ResizeData(const QString& layoutKey, VSFlexGrid& grid);
// Applies the saved widths, when the layout has a file, over the designed ones; a saved width
// narrower than a drag leaves shows its column again (VSFlexGrid::setStoredColWidth).
void frmLoad(const QString& layoutKey, VSFlexGrid& grid);
void frmLoadData(const QString& layoutKey, VSFlexGrid& grid);

} // namespace modGridSetting
