#pragma once
#include "modVoucherType.h"

class VSFlexGrid;

// The voucher kinds and valuation methods as pick lists on a grid.
namespace modGloble {

// Fills a two-column pick list (name, number) with the kinds the open company uses; with
// flag the grid is set up as the drop-down list of an entry field.
void LoadVoucherName(VSFlexGrid& grid, bool flag);
void LoadVoucherName(VSFlexGrid& grid, bool flag, const VoucherFeatures& features);
void LoadValuationMethod(VSFlexGrid& grid);
// The number of the method named in column 0 of the grid's current row; 0 for other texts.
int GetValuationMethodCode(const VSFlexGrid& grid);

} // namespace modGloble
