#pragma once
#include <memory>

class QWidget;
class frmConfigWindow;

// The settings windows as the main window opens them: by the index of their item under
// Administration > Configuration (mnuAdminConf) or by the main window's function key. Each is
// shown modally over the owner and released when it closes.
namespace modConfigWindows {

// 1 "General Features", 5 "Accounting Features", 10 "Inventory Features", 15 "Excise Features",
// 20 "Sales Tax Features", 30 "Voucher Entry", 32 "Adv. Invoice Entry", 35 "Inventory Label
// Setup" (key "InvLabel"); null for any other index.
std::unique_ptr<frmConfigWindow> Create(int mnuAdminConfIndex, QWidget* owner);
// The settings window of one of the main window's function keys (Qt::Key_*), as the window
// opener declares them: F8 voucher entry, F9 general, F11 accounting; null for any other key.
std::unique_ptr<frmConfigWindow> CreateForKey(int qtKey, QWidget* owner);
// Registers every settings window with the window opener under its name, the print settings
// windows (frmConfigPrintVoucher, frmConfigPrintInvoice, frmConfigPrintControl) included.
void Register();
// Creates the window of a menu item and shows it modally; false when the item has none.
bool OpenModal(int mnuAdminConfIndex, QWidget* owner);

} // namespace modConfigWindows
