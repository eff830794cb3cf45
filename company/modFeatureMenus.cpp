/*
 * Shows, hides and captions menu items and writes navigator texts according to the open company's
 * settings. BuildFeatureMenus picks one feature group and hands the company and the window to that
 * group's function, which reads its configuration record and pushes the result into the window
 * through show() or directly. ApplySavedSettings is the entry after a save: it turns the name of
 * the saved record into the group to rebuild. Nothing is cached here, so the window itself holds
 * the state, and a group whose record is absent leaves its items as they were.
 * VoucherTypeSwitchedOff answers from the same settings, but in words.
 */
#include "modFeatureMenus.h"

#include "clsCompany.h"
#include "clsConfigFeature.h"
#include "clsConfigFeatureAccount.h"
#include "clsConfigFeatureInventory.h"
#include "clsConfigInvLabel.h"
#include "IMainWindow.h"
#include "modConfigData.h"

#include <initializer_list>

namespace {

// Item indexes of one menu that share a switch. The index list does not own its numbers: they live
// in the braces of the show() call and are gone when that call ends, so an Items must not be kept
// for later.
struct Items
{
    const char* menu;
    std::initializer_list<int> indexes;
};

// Gives the same visibility to every index listed, so one call stands for one setting. It hides as
// well as shows: with visible false, {"mnuDisplaySub", {54, 56}} switches both items off.
void show(IMainWindow& menus, bool visible, std::initializer_list<Items> items)
{
    for (const Items& group : items)
        for (int index : group.indexes)
            menus.setMenuVisible(QString::fromLatin1(group.menu), index, visible);
}

// The invoice feature "Maintain Payment Due Date for Sales Invoice" (Null or no row: off).
bool SaleDueDate()
{
    // Without a connection the option counts as off, which hides the due date items instead of
    // failing the menu build.
    if (!modConfigData::Connect())
        return false;
    // Read from the table on each call and not from a record of the company object, so the result
    // follows what is stored at that moment.
    const QVariant value = modConfigData::FirstValue(QStringLiteral("Select B6 From Config Where RecType = 8 And Type = 0"));
    // Any number other than 0 means on, so 1 and -1 both do; text that is no number converts to 0
    // and means off.
    return value.isValid() && !value.isNull() && value.toDouble() != 0;
}

// The return vouchers depend on two records, the accounting and the inventory settings. Both
// Accounting() and Inventory() therefore call this, so that saving either one updates the items.
void ReturnVouchers(const clsCompany& company, IMainWindow& menus)
{
    const auto account = company.ConfigAccount();
    const auto inventory = company.ConfigInventory();
    // Both records must be there and both settings on. With vouchers on and return goods off,
    // items 18 and 19 are hidden, and a missing record hides them too.
    const bool returns = account && inventory && account->MaintainSalesPurchVoucher() && inventory->EnableReturnGoods();
    show(menus, returns, {{"mnuTransSub", {18, 19}}, {"mnuAdminConfDocAdvanced", {91, 94, 96}}});
}

void General(const clsCompany& company, IMainWindow& menus)
{
    const auto general = company.ConfigGenral();
    // Leaving here changes nothing: the items keep the visibility they had and are not hidden.
    if (!general)
        return;
    show(menus, general->EnableExcise(), {{"mnuAdminConf", {15}}, {"mnuDisplaySub", {51}}});
    show(menus, general->EnableTDS(), {{"mnuDisplaySub", {53}}});
}

void Accounting(const clsCompany& company, IMainWindow& menus)
{
    const auto account = company.ConfigAccount();
    if (!account)
        return;
    show(menus, account->MaintainVoucherSeries(), {{"mnuAdminMaster", {11, 13}}});
    show(menus, account->MaintainSalesPurchType(), {{"mnuAdminMaster", {40, 42, 45, 47}}, {"mnuTransSub", {41, 42}}});
    show(menus, account->MaintainSalesPurchVoucher(),
         {{"mnuTransSub", {16, 17}}, {"mnuAdminConfDocAdvanced", {81, 84, 86, 89}}});
    ReturnVouchers(company, menus);
    // Item 20 is shown when 16 or 18 is. Their state is read back from the window, so this has to
    // come after the calls that set 16 and 18. Inventory() need not repeat it: 18 requires the
    // same voucher setting that shows 16, so return goods alone cannot change the outcome.
    menus.setMenuVisible(QStringLiteral("mnuTransSub"), 20,
                         menus.MenuVisible(QStringLiteral("mnuTransSub"), 16) ||
                             menus.MenuVisible(QStringLiteral("mnuTransSub"), 18));
    show(menus, account->DebitCreditNotes(),
         {{"mnuTransSub", {25, 26}}, {"mnuAdminConfDocAdvanced", {71, 74, 76, 79}}, {"mnuDisplayAccBook", {111, 121}}});
    show(menus, SaleDueDate(), {{"mnuDisplayOutstanding", {41, 45}}});
}

// The settings that switch mnuTransSub items here are named again in VoucherTypeSwitchedOff. When
// an item is moved to another setting, both places have to change, or a voucher could be refused
// while its menu item shows.
void Inventory(const clsCompany& company, IMainWindow& menus)
{
    const auto inv = company.ConfigInventory();
    if (!inv)
        return;
    show(menus, inv->OrderProcessing(),
         {{"mnuTransSub", {1, 2, 3}}, {"mnuDisplaySub", {54, 56}}, {"mnuAdminConfDocAdvanced", {1, 4, 6, 9}}});
    show(menus, inv->EnableProduction(), {{"mnuTransSub", {91, 94}}, {"mnuDisplayInvSummary", {50, 51, 55, 61}}});
    show(menus, inv->MaintainMultiGodown(),
         {{"mnuTransSub", {33}}, {"mnuAdminMaster", {23, 26}}, {"mnuAdminConfDocAdvanced", {210, 211}}});
    show(menus, inv->EnableReturnGoods(), {{"mnuTransSub", {13, 14}}, {"mnuDisplaySTRptRJVATForm", {41, 46}}});
    ReturnVouchers(company, menus);
    show(menus, inv->OrderProcessing(), {{"mnuAdminConfDocStd", {11, 16}}});
    show(menus, inv->EnableReturnGoods(),
         {{"mnuAdminConfDocStd", {31, 36}}, {"mnuAdminConfDocAdvanced", {21, 24, 26, 29}}, {"mnuDisplayAccBook", {61, 71}}});
    show(menus, inv->EnableMatIssRcpt(),
         {{"mnuTransSub", {36, 31, 32}}, {"mnuAdminConfDocStd", {41, 46}}, {"mnuAdminConfDocAdvanced", {31, 34, 36, 49}}});
    show(menus, inv->InvoiceBarCode(),
         {{"mnuAdminMasterItem", {10, 11}},
          {"mnuAdminShade", {10, 11}},
          {"mnuAdminSizes", {10, 11}},
          {"mnuTransPurch", {26, 27}},
          {"mnuTransMtIssue", {26, 27}},
          {"mnuTransMtRcpt", {26, 27}},
          {"mnuTransOpStock", {26, 27}},
          {"mnuTransShortStock", {26, 27}},
          {"mnuTransExcessStock", {26, 27}}});
    show(menus, inv->MaintainItemSplFeature(),
         {{"mnuAdminMasterItem", {19, 22}},
          {"mnuAdminMaster", {101, 103, 106, 110, 112, 115}},
          {"mnuDisplaySaleAna", {33}},
          {"mnuDisplayPurcAna", {33}},
          {"mnuDisplayProdAna", {1, 3, 4, 6, 7, 9, 10, 12, 13, 21}},
          {"mnuAdminMasterItem", {49, 52}}});
    show(menus, inv->ItemCreticalLavel(), {{"mnuDisplayMIS", {4, 5}}});
    show(menus, inv->MaintainSalesMan(), {{"mnuDisplaySub", {74}}});
    show(menus, inv->ItemSerailNumber(), {{"mnuAdminMasterItem", {37, 40}}, {"mnuAdminConf", {112, 115}}});
    // Entries are separated by '|'. Without special features, entry 5 is replaced by an empty one,
    // not dropped, so both texts have the same number of parts and the entries after it keep their
    // positions.
    menus.setNavigatorText(3, inv->MaintainItemSplFeature()
                                  ? QStringLiteral("||3-Stock (G)roups|4-Stock (I)tems|5-(S)pecial Features||6-(U)nits of "
                                                   "Measure|7-Unit Con(V)ersion||8-(M)at. Center|9-Mat. (C)enter Group||50-(Q)uit")
                                  : QStringLiteral("||3-Stock (G)roups|4-Stock (I)tems|||6-(U)nits of Measure|7-Unit "
                                                   "Con(V)ersion||8-(M)at. Center|9-Mat. (C)enter Group||50-(Q)uit"));
}

void Labels(const clsCompany& company, IMainWindow& menus)
{
    const auto labels = company.ConfigInvLabel();
    if (!labels)
        return;
    const QString L1 = labels->Label1(), L2 = labels->Label2(), L3 = labels->Label3(), L4 = labels->Label4(),
                  L5 = labels->Label5(), L6 = labels->Label6(), L7 = labels->Label7();
    // Menu captions built from labels go through here, so an ampersand typed into a label is
    // escaped in one place.
    const auto caption = [&menus](const char* menu, int index, const QString& text) {
        menus.setMenuCaption(QString::fromLatin1(menu), index, modGloble::MenuCaption(text));
    };
    // Paired by position with names below: label 1 captions item 115, label 5 item 52, label 6
    // item 51. The numbers are not in ascending order, so a change to one array must keep the
    // pairing.
    const int masters[] = {115, 103, 106, 110, 52, 51, 53};
    const QString names[] = {L1, L2, L3, L4, L5, L6, L7};
    for (int i = 0; i < 7; ++i)
        caption("mnuAdminMaster", masters[i], names[i]);
    caption("mnuUtilMargeMaster", 11, L6);
    caption("mnuUtilMargeMaster", 13, L7);
    caption("mnuUtilMargeMaster", 15, L5);
    caption("mnuAdminMasterItemError", 3, QStringLiteral("No ") + L5);
    caption("mnuDisplayStkStatus", 11, QStringLiteral("Closing Stock - By ") + L6 + QLatin1Char(' ') + L7);
    caption("mnuDisplayStkStatus", 12, QStringLiteral("Opening Stock - By ") + L6 + QLatin1Char(' ') + L7);
    caption("mnuDisplayStkStatus", 23, QStringLiteral("Closing Stock - ") + L6 + QLatin1Char(' ') + L7 + QStringLiteral(" (Hor)"));
    caption("mnuDisplayStkStatus", 26, QStringLiteral("Opening Stock - ") + L6 + QLatin1Char(' ') + L7 + QStringLiteral(" (Hor)"));
    caption("mnuDisplaySaleAna", 36, QStringLiteral("By ") + L6 + QLatin1Char('/') + L7);
    caption("mnuDisplayPurcAna", 36, QStringLiteral("By ") + L6 + QLatin1Char('/') + L7);
    // Paired with names in the same way: label 5 goes to item 28, label 6 to 38 and label 7 to 33.
    const int analysis[] = {1, 4, 7, 10, 28, 38, 33};
    for (int i = 0; i < 7; ++i)
        caption("mnuDisplayProdAna", analysis[i], names[i] + QStringLiteral(" Wise"));

    using modGloble::NavigatorEntry;
    menus.setNavigatorText(24, QStringLiteral("||") + NavigatorEntry(2, L1) + QStringLiteral("||") + NavigatorEntry(4, L2) +
                                   QStringLiteral("||") + NavigatorEntry(6, L3) + QStringLiteral("||") +
                                   NavigatorEntry(8, L4) + QStringLiteral("||50-(Q)uit"));

    // The number of an Apply flag is not always that of its label: Apply11 controls item 52, which
    // carries label 5, while Apply6 and Apply7 go with labels 6 and 7.
    const bool shade = labels->Apply6(), sole = labels->Apply11(), size = labels->Apply7();
    menus.setMenuVisible(QStringLiteral("mnuAdminMaster"), 51, shade);
    menus.setMenuVisible(QStringLiteral("mnuAdminMaster"), 52, sole);
    menus.setMenuVisible(QStringLiteral("mnuAdminMaster"), 53, size);
    // Item 50 is visible as long as at least one of the three below it is.
    menus.setMenuVisible(QStringLiteral("mnuAdminMaster"), 50, shade || sole || size);

    // Entry numbers are fixed and do not close up when others are absent. With only size on and
    // label 7 "Size", the text becomes "|||4-(S)ize||50-(Q)uit".
    QString itemInfo = QStringLiteral("||");
    if (shade)
        itemInfo += QLatin1Char('|') + NavigatorEntry(2, L6);
    if (sole)
        itemInfo += QLatin1Char('|') + NavigatorEntry(3, L5);
    if (size)
        itemInfo += QLatin1Char('|') + NavigatorEntry(4, L7);
    itemInfo += QStringLiteral("||50-(Q)uit");
    menus.setNavigatorText(23, itemInfo);

    // Entry 3 follows the same condition as item 50, so it is offered only when text 23 holds
    // something besides Quit.
    const QString itemEntry = shade || sole || size ? QStringLiteral("|3-It(E)m Info.") : QString();
    menus.setNavigatorText(1, QStringLiteral("||=Masters|1-(A)cCount Info.|2-(I)nventory Info.") + itemEntry +
                                  QStringLiteral("||=Transactions/Vouchers|11-Account (V)ouchers|12-Inven(T)ory "
                                                 "Invoice|13-(F)ind Stock|=Reports|21-(B)alance Sheet|22-(P)rofit & Loss "
                                                 "A/c|23-(S)tock Summary|24-(R)atio Analysis||31-(D)isplay|32-(M)ulti-Account "
                                                 "Printing||50-(Q)uit"));
}

} // namespace

namespace modGloble {

// Puts the first letter in brackets, as the fixed entries have it: 2 and "Shade" give "2-(S)hade".
// An empty label gives "2-()".
QString NavigatorEntry(int number, const QString& label)
{
    QString safe = label;
    // A '|' inside a label would split it into two entries, so a broken bar takes its place.
    safe.replace(QLatin1Char('|'), QChar(0x00A6));
    return QString::number(number) + QStringLiteral("-(") + safe.left(1) + QLatin1Char(')') + safe.mid(1);
}

// Doubles each ampersand, because Qt takes a single one in a menu text as the mark of a shortcut
// letter: "R&D" becomes "R&&D" and is displayed as typed.
QString MenuCaption(const QString& text)
{
    QString caption = text;
    caption.replace(QLatin1Char('&'), QStringLiteral("&&"));
    return caption;
}

// Returns the setting that keeps a voucher type off, with its window, such as "Enable Production"
// in the Inventory Features for type 6. Empty means not switched off, which also covers a type not
// listed and a settings record that is absent.
QString VoucherTypeSwitchedOff(const clsCompany& company, int voucherType)
{
    // The same switches that show the Transaction menu's kinds.
    const auto account = company.ConfigAccount();
    const auto inventory = company.ConfigInventory();
    const auto off = [](bool on, const char* setting, const char* window) {
        return on ? QString()
                  : QStringLiteral("\"%1\" in the %2").arg(QLatin1String(setting), QLatin1String(window));
    };
    const char* inventoryWindow = "Inventory Features";
    const char* accountWindow = "Accounting Features";
    switch (voucherType) {
    case 12:
    case 13:
        return inventory ? off(inventory->OrderProcessing(), "Enable Order Processing", inventoryWindow) : QString();
    case 6:
        return inventory ? off(inventory->EnableProduction(), "Enable Production", inventoryWindow) : QString();
    case 5:
        return inventory ? off(inventory->MaintainMultiGodown(), "Maintain Multi Godowns", inventoryWindow) : QString();
    case 3:
    case 10:
        return inventory ? off(inventory->EnableReturnGoods(), "Enable Return Goods", inventoryWindow) : QString();
    case 4:
    case 11:
        return inventory ? off(inventory->EnableMatIssRcpt(), "Enable Approval Issue/Receipt", inventoryWindow)
                         : QString();
    case 17:
    case 18:
        return account ? off(account->DebitCreditNotes(), "Enable Credit/Debit Notes", accountWindow) : QString();
    case 21:
    case 22:
        return account ? off(account->MaintainSalesPurchType(), "Maintain Sales/Purch Type", accountWindow) : QString();
    case 27:
    case 28:
    case 29:
    case 30: {
        if (!account)
            return QString();
        const QString vouchers = off(account->MaintainSalesPurchVoucher(), "Enter Sales/Purch Voucher", accountWindow);
        // Types 27 and 28 need the voucher setting alone; 29 and 30 need return goods as well. If
        // both are off, the accounting setting is the one named. Type 29 with vouchers on and
        // return goods off goes on to the line below.
        if (!vouchers.isEmpty() || voucherType < 29 || !inventory)
            return vouchers;
        return off(inventory->EnableReturnGoods(), "Enable Return Goods", inventoryWindow);
    }
    default:
        return QString();
    }
}

void BuildFeatureMenus(int FeatureGroup, const clsCompany& company, IMainWindow& menus)
{
    switch (FeatureGroup) {
    case GeneralFeatures:
        General(company, menus);
        break;
    case AccountingFeatures:
        Accounting(company, menus);
        break;
    case InventoryFeatures:
        Inventory(company, menus);
        break;
    case InventoryLabels:
        Labels(company, menus);
        break;
    default:
        break;
    }
}

// Does nothing without an open company or a main window, so callers need not check for either.
void BuildFeatureMenus(int FeatureGroup)
{
    clsCompany* company = OpenCompany();
    IMainWindow* menus = IMainWindow::Current();
    if (company && menus)
        BuildFeatureMenus(FeatureGroup, *company, *menus);
}

// Names are compared whole and with regard to case, so "objConfigFeatureInvoice" does not fall
// into the "objConfigFeature" branch. Any other record name has no effect on the menus.
void ApplySavedSettings(const QString& recordName)
{
    if (recordName == QLatin1String("objConfigFeature")) {
        clsCompany* company = OpenCompany();
        IMainWindow* main = IMainWindow::Current();
        // The backup timer is no menu item, so BuildFeatureMenus does not cover it; a changed
        // interval is handed to the window here.
        if (company && main && company->ConfigGenral())
            main->setAutoBackupTimer(company->ConfigGenral()->AutoBackupTime());
        BuildFeatureMenus(GeneralFeatures);
    } else if (recordName == QLatin1String("objConfigAccount")) {
        BuildFeatureMenus(AccountingFeatures);
    } else if (recordName == QLatin1String("objConfigInventory")) {
        BuildFeatureMenus(InventoryFeatures);
    } else if (recordName == QLatin1String("objConfigInvLabel")) {
        BuildFeatureMenus(InventoryLabels);
    } else if (recordName == QLatin1String("objConfigFeatureInvoice")) {
        // Only the items of the sales payment due date follow the invoice options.
        if (IMainWindow* main = IMainWindow::Current())
            show(*main, SaleDueDate(), {{"mnuDisplayOutstanding", {41, 45}}});
    }
}

} // namespace modGloble
