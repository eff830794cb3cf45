#pragma once
#include "modMenuBar.h"

class QWidget;

// The Display menu: every report with the key, heading or FormType it is opened with.
namespace modMenuDisplay {

std::vector<modMenuBar::Row> Rows();

// Whether an index the array does not list answers "Invaild Index Value" (the inventory summary
// and the analyses) rather than doing nothing.
bool SaysInvalidIndex(const QString& array);

// Outstanding Analysis > Bill to Bill: a period (preset to the month of the last voucher), or a
// range of reference numbers, then the bill-to-bill outstanding over it. Esc opens nothing.
void BillToBillByDate(QWidget* owner);
void BillToBillByNumber(QWidget* owner);

} // namespace modMenuDisplay
