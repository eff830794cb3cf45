#pragma once
#include "modMenuBar.h"

class QWidget;

// The House-Keeping and Help menus.
namespace modMenuHouseKeeping {

std::vector<modMenuBar::Row> Rows();

// Rewrite Books and Balance C/F to Next Year: the hub's work, for the super user only.
void RewriteBooks(QWidget* owner);
void BalanceForward(QWidget* owner);
// Compact Data Restore: from the program folder's Comp.bak; without one the user is told so.
void CompactDataRestore(QWidget* owner);

} // namespace modMenuHouseKeeping
