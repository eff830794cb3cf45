#pragma once
#include <QString>

class clsCompany;
class IMainWindow;

// The main window's menu items that depend on the company's settings.
namespace modGloble {

enum FeatureGroup { GeneralFeatures = 1, AccountingFeatures = 2, InventoryFeatures = 3, InventoryLabels = 6 };

// Shows or hides the menu items of one group of settings, sets the captions that carry the
// inventory label names and rewrites the keyboard menus that depend on them. Any other group
// number changes nothing. Uses the hub's company object and the installed main window; does
// nothing when either is missing. A failure passes to the caller.
void BuildFeatureMenus(int FeatureGroup);
void BuildFeatureMenus(int FeatureGroup, const clsCompany& company, IMainWindow& menus);

// What follows a saved settings record (named as its window names it, "objConfigFeature"): the
// menus of its group rebuilt and, for the general features, the auto-backup timer set anew;
// after the invoice options only the items of the sales payment due date.
void ApplySavedSettings(const QString& recordName);

// Why vouchers of a type are not in use in the company: the setting that is switched off, as
// the features windows name it ("\"Enable Approval Issue/Receipt\" in the Inventory
// Features"); empty when the company's settings offer the type.
QString VoucherTypeSwitchedOff(const clsCompany& company, int voucherType);

// A keyboard-menu entry built from a label: "2-(D)epartment" for 2 and "Department". A "|"
// in the label, which would split the entry, is shown as a broken bar.
QString NavigatorEntry(int number, const QString& label);
// A label as a menu caption: shown as typed, a "&" doubled so that it is not a hot key.
QString MenuCaption(const QString& text);

} // namespace modGloble
