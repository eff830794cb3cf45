#pragma once
#include <QList>
#include <QString>

// Column widths of report grids, remembered for the installation per layout key in
// Grid/<key>.ini of the program folder: one line per column, the width in twips.
namespace modGridSetting {

// The width file of a layout key (found without regard to letter case).
QString WidthFile(const QString& layoutKey);
// Replaces the layout's file with the given widths (twips). Throws dvError on failure.
void SaveWidths(const QString& layoutKey, const QList<int>& widthsTwips);
// The widths in the layout's file, at most maxColumns of them; empty when there is no file.
// A line that is no number gives 0. Throws dvError when the file cannot be read.
QList<int> LoadWidths(const QString& layoutKey, int maxColumns);

} // namespace modGridSetting
