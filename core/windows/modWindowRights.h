#pragma once
#include <QString>

// What a window asks before a key or a field of it opens another window: whether the user may
// reach it as the main window's menus let him (IMainWindow). A refusal is told to the user;
// the caller then does nothing more.
namespace modWindowRights {

// The window `window`, opened with `formType` (-1 for any).
bool MayOpen(const QString& window, int formType = -1);
// Entering a new voucher of `voucherType` (its Add item of the Transaction menu).
bool MayEnterVoucher(int voucherType);
// Modifying a stored voucher of `voucherType` (its Modify item).
bool MayModifyVoucher(int voucherType);

// The texts told.
QString WindowRefusedText();
QString VoucherRefusedText(int voucherType, bool modify);

} // namespace modWindowRights
