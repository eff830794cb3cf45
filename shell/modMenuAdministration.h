#pragma once
#include "modMenuBar.h"

#include <QString>
#include <vector>

// The main window's Administration menu as rows of the menu bar (modMenuBar): its menu arrays
// (mnuAdminSub and the arrays under it: the masters, configuration, documents, bar codes, users
// and utilities), each item by its array and its sparse index. Other code addresses the items by
// array and index (the feature menus show and hide them, the keyboard menus call the masters'
// Add, Modify and List with 1, 2 and 3), so the indexes are fixed.
//
// Choosing an item opens its window by name through the window opener, modally over the main
// window (Inventory Features over no window), with the item's properties; a window that does
// not exist yet is said to be not available. A few items do more: the Address Book reads the
// sundry debtors' group code at the moment, Data Freezing asks for the data-freeze date,
// Operator opens the operator's user window for the super user only, and every Utilities item
// first makes an operator give the super user's password.
namespace modMenuAdministration {

// The array of the Administration menu itself.
inline const QString TopArray = QStringLiteral("mnuAdminSub");

std::vector<modMenuBar::Row> Rows();

} // namespace modMenuAdministration
