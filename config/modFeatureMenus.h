#pragma once
#include <QString>

class clsConfigCompanyLink;
class clsFeatureMenuHost;

// The main window's menu items that depend on the company's settings.
namespace modGloble {

enum FeatureGroup { GeneralFeatures = 1, AccountingFeatures = 2, InventoryFeatures = 3, InventoryLabels = 6 };

// Shows or hides the menu items of one group of settings, sets the captions that carry the
// inventory label names and rewrites the keyboard menus that depend on them. Any other group
// number changes nothing. Uses the installed company link and main window; does nothing when
// either is missing. A failure passes to the caller.
void BuildFeatureMenus(int FeatureGroup);
void BuildFeatureMenus(int FeatureGroup, const clsConfigCompanyLink& company, clsFeatureMenuHost& menus);

// A keyboard-menu entry built from a label: "2-(D)epartment" for 2 and "Department". A "|"
// in the label, which would split the entry, is shown as a broken bar.
QString NavigatorEntry(int number, const QString& label);
// A label as a menu caption: shown as typed, a "&" doubled so that it is not a hot key.
QString MenuCaption(const QString& text);

} // namespace modGloble
