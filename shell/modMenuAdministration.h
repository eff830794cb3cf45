#pragma once
#include "clsWindowOpener.h"

#include <QString>
#include <vector>

class QWidget;

// The main window's Administration menu as data: its menu arrays (mnuAdminSub and the arrays
// under it: the masters, configuration, documents, bar codes, users and utilities), each item
// by its array and its sparse index, with the caption the menu shows and what choosing it
// does. Other code addresses the items by array and index (the feature menus show and hide
// them, the keyboard menus call the masters' Add, Modify and List with 1, 2 and 3), so the
// indexes are fixed.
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

enum class Command {
    None,         // a separator, a parent item, an item without a command
    OpenWindow,   // opens `window`
    Submenu,      // shows the array `submenu`
    AddressBook,  // `window` with ParentGrpCode = the sundry debtors' group
    DataFreezing, // the data-freeze date of the working year
    ModifyUser,   // the logged-in user changes his own name and password
    Operator,     // the operator's user window
};

struct Row
{
    QString array;
    int index = 0;
    // As the menu shows it: "&&" shows one "&", "-" is a separator.
    QString caption;
    Command command = Command::None;
    clsWindowOpener::Window window;
    QString submenu;
    bool enabled = true;
    // As the main window loads (the feature menus change it later).
    bool visible = true;
    // Shown over no owner window.
    bool ownerless = false;

    bool IsSeparator() const { return caption == QLatin1String("-"); }
};

const std::vector<Row>& Rows();
// The items of one array in index order.
std::vector<const Row*> RowsOf(const QString& array);
// The item of an array; null when the array has no item of that index.
const Row* Find(const QString& array, int index);
// The window an item opens, with the values it reads at the moment of the command; an empty
// name for an item that opens none.
clsWindowOpener::Window Window(const QString& array, int index);

// The command of an item as choosing it in the menu bar or in a keyboard menu runs it, with
// the main window as owner. An index the array lacks does nothing.
void Click(const QString& array, int index, QWidget* owner);

} // namespace modMenuAdministration
