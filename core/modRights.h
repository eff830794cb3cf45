#pragma once
#include "IMainWindow.h"

#include <QString>

// The user's rights as the records ask them at their save and delete, below every window: the
// same question the windows ask as they open (IMainWindow), told in the same words. With no
// main window installed (tools, engine tests) everything is allowed.
namespace modRights {

using Action = IMainWindow::Action;

// An action on vouchers of `voucherType`; a refusal is told. A delete is told as its kind's
// Modify item's refusal, since deleting is part of modifying.
bool VoucherAllowed(int voucherType, Action action);
// An action on masters of `masterType` (addWindow: the window that creates them, may be empty).
bool MasterAllowed(int masterType, const QString& addWindow, Action action);

QString VoucherRefusedText(int voucherType, Action action);
QString MasterRefusedText(Action action);

} // namespace modRights
