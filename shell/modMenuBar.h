#pragma once
#include "clsWindowOpener.h"

#include <QString>
#include <functional>
#include <variant>
#include <vector>

class QWidget;

// The menu bar's items as data, one row type for every menu. A menu is a tree of arrays: each
// item of an array has a fixed, sparse index (separators and submenu headings take indexes too),
// a caption ("-" for a separator), the array of the submenu it heads, what a click on it does and
// the state it is created in. The main window builds its Administration, Transaction, Display,
// House-Keeping and Help menus from these rows; the keyboard menus call the same items by array
// and index, so the two front ends behave alike. The rows are declared with their menus
// (modMenuAdministration, modMenuTransactions, modMenuDisplay, modMenuHouseKeeping).
namespace modMenuBar {

// A window opened with its properties, set in the order given. The caption is what the user
// knows the item by (told when the window is not available yet); empty takes the item's own.
struct OpenWindow
{
    QString window;
    clsWindowOpener::PropertyList properties;
    QString caption;
    // Shown over no owner window.
    bool ownerless = false;
};
// Nothing happens: separators, submenu headings and entries without a report.
struct Nothing
{
};
// The message "Invaild Index Value": an analysis entry that has no report.
struct InvalidIndex
{
};
// A step of its own, run with the main window as owner of what it opens.
struct Run
{
    std::function<void(QWidget* owner)> command;
};

using Action = std::variant<Nothing, OpenWindow, InvalidIndex, Run>;

enum class State { Shown, Hidden, Disabled };

struct Row
{
    QString array;
    int index = 0;
    QString caption;
    QString submenu; // the array this item heads; empty for an item that acts
    Action action;
    State state = State::Shown;
    int shortcut = 0; // a Qt::Key, 0 for none
    // Concerns the whole company: an operator first gives the super user's password.
    bool companyWide = false;

    bool isSeparator() const { return caption == QLatin1String("-"); }
};

// A top-level menu built from rows: its object name, caption and the array of its items.
struct TopMenu
{
    QString name;
    QString caption;
    QString array;
};

// Administration, Transaction, Display, House-Keeping and Help, in the order of the menu bar
// (the Company menu is the main window's own).
const std::vector<TopMenu>& TopMenus();
// Every row of every menu declared here.
const std::vector<Row>& Rows();
// The rows of one array, in menu order.
std::vector<const Row*> RowsOf(const QString& array);
// The item (array, index); null when the array has no such index.
const Row* Find(const QString& array, int index);
// The item that heads `array`; null for a top menu's array.
const Row* HeadingOf(const QString& array);

// The FormType a window is opened with; -1 when the properties give none.
int FormTypeOf(const clsWindowOpener::PropertyList& properties);
// Whether `array` is one voucher kind's items of the Transaction menu.
bool IsTransactionArray(const QString& array);
// The Add item (index 1) of every voucher kind of the Transaction menu, with the window it
// opens; its FormType names the kind's voucher type.
std::vector<std::pair<const Row*, const OpenWindow*>> VoucherAddItems();

// Runs item `index` of `array` as a click on it does: an index the array does not list does
// nothing, but in the analyses and the inventory summary it says "Invaild Index Value". A
// company-wide item first asks an operator for the super user's password. A failure is reported
// as the main window's handler of the array ("mnuDisplayBankRec_Click") and ends the item.
void Click(const QString& array, int index, QWidget* owner);

// Helpers for the menus' declarations.
Row Item(const char* array, int index, const char* caption, Action action, State state = State::Shown);
Row Separator(const char* array, int index, State state = State::Shown);
Row Submenu(const char* array, int index, const char* caption, const char* submenu, State state = State::Shown);
OpenWindow Window(const char* window, clsWindowOpener::PropertyList properties = {});
// What the user knows an item by: its caption as shown, without access-key marks.
QString Shown(const QString& caption);

} // namespace modMenuBar
