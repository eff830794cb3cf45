#pragma once
#include <QString>
#include <initializer_list>

class VSFlexGrid;

// Amount columns of a grid shown in the Indian grouping (26,28,200.00), as the program's
// other amounts are, while their cells keep the plain number the windows read back and sum.
namespace modAmountColumns {

// A cell text as an amount column shows it: a plain number grouped, with `decimals` decimals
// (-1: the decimals it has), a balance's "Dr" or "Cr" after it kept; any other text (blank,
// "Total", a figure already grouped) as it is.
QString Grouped(const QString& text, int decimals = -1);
// Shows the given columns of the grid grouped (columns the grid does not have are passed by).
void ShowGrouped(VSFlexGrid& grid, std::initializer_list<int> cols, int decimals = -1);
// The same for the columns first to last.
void ShowGroupedFrom(VSFlexGrid& grid, int first, int last, int decimals = -1);

} // namespace modAmountColumns
