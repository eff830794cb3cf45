#pragma once

#include <QString>

class QWidget;

namespace modPrintFormatPick {

// The shared pick list of the voucher type's designed formats ("Select Print Format", or the
// heading the caller gives); the code of the format the user confirmed, 0 when the list was
// left without a choice.
long PickPrintFormat(QWidget* owner, long vchType, const QString& heading = QString());

} // namespace modPrintFormatPick
