#pragma once
#include <QString>

class VSFlexGrid;

// Writes the grid's cells to an .xlsx workbook: numbers as numbers, the rest as the
// text shown, with bold, colours and the column widths; hidden rows and columns stay hidden.
class VSFlexGridXlsx
{
public:
    static void save(const VSFlexGrid& grid, const QString& fileName);
};
