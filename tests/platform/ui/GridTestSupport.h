#pragma once
#include "ui/VSFlexGrid.h"

#include <QStringList>

// A grid with one heading row, no fixed column and the given data rows ("a|b|c").
inline void fill(VSFlexGrid& g, int cols, const QStringList& rows)
{
    g.setFixedCols(0);
    g.setCols(cols);
    g.setRows(1);
    for (const QString& r : rows)
        g.AddItem(r);
}

// The texts of one column below the fixed rows.
inline QStringList column(const VSFlexGrid& g, int col)
{
    QStringList out;
    for (int r = g.FixedRows(); r < g.Rows(); ++r)
        out << g.TextMatrix(r, col);
    return out;
}
