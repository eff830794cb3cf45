#pragma once
#include "clsWindowOpener.h"

#include <QString>
#include <utility>
#include <variant>
#include <vector>

// The main window's keyboard menus as data: the screens (title, heading, size, margins, menu
// string) and what each item does, by screen and item number. An item opens a window by name
// through the window opener, moves to another screen, or runs one of the main window's named
// commands; an item the table does not name does nothing. An item whose report or master the
// menu bar also offers runs the menu bar's item, so that both roads open the same window. Screens 8 and 18 are shared: the item
// that opens them leaves a key in their Tag, and their items and the way back depend on it.
// Where Esc (and Quit) goes back to is not declared separately: it is the screen whose item
// opens this one. An item that opens something is offered to a user only as far as the menu
// bar offers him the items it stands for (MenuItems), so the two front ends never disagree.
namespace modMenuTable {

constexpr int ScreenCount = 25;
// The item that leaves a screen. Screens 0 and 1 declare their own; on every other screen it
// goes back, as Esc does.
constexpr int QuitItem = 50;

struct Screen
{
    int index;
    const char* title;
    const char* heading; // lines joined by "\n"
    int width;           // twips
    int height;
    int linkPoints;   // size of the item font
    int linkLeft;     // item margin, twips
    int headderLeft;  // heading margin, twips
    const char* text; // the menu string
};
// Screens 0 to 21, 23 and 24, in that order.
const std::vector<Screen>& Screens();

// A value of the open company that a window is given at the moment it opens.
enum class CompanyValue
{
    WorkingDay, // this computer's working date (clsCompany::WorkingDay)
    ReportDay   // the company's latest voucher as every computer saved it (clsCompany::ReportDay)
};

// The menu bar's item of this array and index, as a click on it (modMenuBar).
struct MenuCommand
{
    QString array;
    int index = 0;
};

struct OpenWindow
{
    clsWindowOpener::Window window;
    // Further properties, read from the open company when the window opens.
    std::vector<std::pair<QString, CompanyValue>> fromCompany;
    // The menu bar's items that open the same report or entry: the user reaches this item
    // when he reaches one of them.
    std::vector<MenuCommand> twins;
};

// Moves to a screen. The shared screens are also given a heading, a title and the key of the
// item that opened them; what is left empty stays as it is.
struct OpenScreen
{
    int screen = 0;
    QString heading;
    QString title;
    // 1 to 7: the title is that inventory label name of the open company (Label1 to Label7).
    int titleLabel = 0;
    // The heading gets a last line: the title followed by " . . .".
    bool titleInHeading = false;
    QString tag;
};

// The main window's named commands.
struct CompanyCommand // the Company menu's item of this index, as a click on it
{
    int index = 0;
};
struct CloseCompany
{
};
struct GoBack // to the screen that opened this one
{
};
struct GroupList // pick a group in the shared pick list, then list the masters under it
{
    int pickFormType = 0;
    QString pickFormString;
    int listFormType = 0;
    // The Administration > Masters array of the kind; the list is its List item's.
    QString masterArray;
};

using Action = std::variant<OpenWindow, OpenScreen, CompanyCommand, CloseCompany, GoBack, GroupList, MenuCommand>;

struct Item
{
    int screen = 0;
    QString tag; // the key a shared screen holds; empty on the other screens
    int number = 0;
    Action action;
};

// Every item that does something, QuitItem's going back excepted.
const std::vector<Item>& Items();
// What item `number` does on `screen` while the screen holds `tag`; null when it does nothing.
const Item* Find(int screen, const QString& tag, int number);
// The item that opens `screen` with `tag`; null for screens 0 and 1, which no item opens.
const Item* Opener(int screen, const QString& tag);
// The screen Esc goes back to from `screen` holding `tag`; -1 when there is none.
int Parent(int screen, const QString& tag);

// The menu bar's items an item stands for: the user may choose it when he reaches one of them
// in the menu bar (shown and enabled, under shown and enabled headings), as the rights and the
// company's features leave them. Empty for the items that only move between screens or go
// back, which every user may choose. The Company menu's items count as menu bar items too.
std::vector<MenuCommand> MenuItems(const Item& item);
// What the user is told when he chooses an item he does not reach.
QString RefusedText(const Item& item);

} // namespace modMenuTable
