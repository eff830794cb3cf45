#pragma once

class QWidget;

namespace modPrintFormatPick {

// The shared pick list of the voucher type's designed formats ("Select Print Format"); the code
// of the format the user confirmed, 0 when the list was left without a choice.
long PickPrintFormat(QWidget* owner, long vchType);

} // namespace modPrintFormatPick
