#pragma once
#include "IMainWindow.h"

#include <QString>
#include <QVariant>

class QObject;

// What a window asks before a key or a field of it opens another window, and what a window
// asks of itself when it opens: whether the user may reach it as the main window's menus let
// him (IMainWindow). A refusal is told to the user; the caller then does nothing more.
namespace modWindowRights {

using Action = IMainWindow::Action;

// The window `window`, opened with `formType` (-1 for any).
bool MayOpen(const QString& window, int formType = -1);
// Entering a new voucher of `voucherType` (its Add item of the Transaction menu).
bool MayEnterVoucher(int voucherType);
// Modifying a stored voucher of `voucherType` (its Modify item).
bool MayModifyVoucher(int voucherType);
// An action on vouchers of `voucherType`: Add, Modify, Delete, List or Print.
bool MayVoucher(int voucherType, Action action);
// An action on masters of `masterType` (addWindow: the window that creates them).
bool MayMaster(int masterType, const QString& addWindow, Action action);
// A report: the window with its FormType (a number or a key) as the menus or the report
// options screen's keys (`reportKeys`) open it.
bool MayReport(const QString& window, const QVariant& formType, const QStringList& reportKeys);
// A list of vouchers of `voucherType` as the list window's Options ask it: none is the kind's
// List item, "PRINT" its Print item, another (a payment-due or serial-number list) the menu
// item that opens the list with those options.
bool MayListVouchers(int voucherType, const QString& options);
// The window as its opener set it up: a menu item opening it by its name with its FormType
// (a number or a key), when it has one.
bool MayHave(const QObject& window);
// The FormType the opener gave a window (invalid for none, 0 or empty).
QVariant OpenedFormType(const QObject& window);
// Any of the roads.
bool MayReach(const std::vector<IMainWindow::Road>& roads);

// The texts told.
QString WindowRefusedText();
QString VoucherRefusedText(int voucherType, bool modify);
QString VoucherRefusedText(int voucherType, Action action);
QString MasterRefusedText(Action action);

} // namespace modWindowRights
