#pragma once
#include <QVariant>

class VSFlexGrid;

// The grid's cell properties (flexcp...) read from one cell and written over a range.
class VSFlexGridCells
{
public:
    static QVariant get(const VSFlexGrid& g, int setting, int row, int col);
    static void set(VSFlexGrid& g, int setting, int row1, int col1, int row2, int col2, const QVariant& value);
};
