/*
 * Holds the main window's keyboard menus as two tables built on first use, the screens with their
 * texts and the items with their actions, and answers questions about them. Find turns a screen,
 * its key and a number into an item whose action the caller carries out; nothing is opened here.
 * Opener searches the same items for the one that leads to a screen, and Parent takes the way back
 * from it, so no second list has to be kept in step. MenuItems translates an action into menu bar
 * entries, from which RefusedText picks its wording.
 */
#include "modMenuTable.h"

#include "modMenuBar.h"
#include "modWindowRights.h"

namespace modMenuTable {

namespace {

// Built during static initialisation, as CompanyMenu is, so Items and MenuItems must not be called
// from another file's static initialiser, which may run before these strings exist.
const QString Gateway = QStringLiteral("Gateway of Dovrane . . .");

// Headings below the gateway line.
QString Under(const char* lines)
{
    // A text without a line break gives two lines, the gateway line and the text below it; one
    // that holds a line break itself, as for screen 18, gives three.
    return Gateway + QLatin1Char('\n') + QString::fromLatin1(lines);
}

// A menu-bar item run by its menu array and index, as the menu bar does.
MenuCommand MenuEntry(const char* menuArray, int index)
{
    return {QString::fromLatin1(menuArray), index};
}

// A window the item opens itself, with the menu bar's items it is reached as.
OpenWindow Window(const char* name, const char* caption, std::vector<MenuCommand> twins, QVariantMap properties = {},
                  std::vector<std::pair<QString, CompanyValue>> fromCompany = {})
{
    // The braces follow the member order of OpenWindow, where fromCompany stands before twins, the
    // reverse of the parameters.
    return {{QString::fromLatin1(name), QString::fromLatin1(caption), std::move(properties)},
            std::move(fromCompany),
            std::move(twins)};
}

// The indexes that the master arrays and the voucher arrays share for Add, Modify and List. The
// screens number the same actions differently, so BuildItems maps one to the other.
constexpr int AddIndex = 1, ModifyIndex = 2, ListIndex = 3;

// The Add items of the Transaction menu's kinds that are entered in `window`.
std::vector<MenuCommand> EntryItems(const char* window)
{
    // Keeps the menu bar's order and takes only exact matches of the window name. The result
    // becomes the twins of one item; a misspelt name would give an empty list, which stands for an
    // item free to every user.
    std::vector<MenuCommand> items;
    for (const auto& [row, open] : modMenuBar::VoucherAddItems())
        if (open->window == QLatin1String(window))
            items.push_back({row->array, row->index});
    return items;
}

const QString CompanyMenu = QStringLiteral("mnuCompanySub");
// The index CloseCompany stands for in the Company menu, since that action carries none of its
// own.
constexpr int CompanyClose = 3;

Item Row(int screen, int number, Action action)
{
    // The empty tag is part of the match in Find: an item made here is found only while the screen
    // holds no key, so the items of screen 8 are built with their tag instead.
    return {screen, {}, number, std::move(action)};
}

OpenScreen To(int screen)
{
    OpenScreen open;
    open.screen = screen;
    return open;
}

OpenScreen Shared(int screen, const QString& heading, const char* title, const char* tag)
{
    // The tag links several places: Opener compares it, and for screen 8 Find expects it in the
    // items made from Screen8Masters. A key spelled differently in one of them leaves the screen
    // without its commands or without a way back.
    OpenScreen open = To(screen);
    open.heading = heading;
    open.title = QString::fromLatin1(title);
    open.tag = QString::fromLatin1(tag);
    return open;
}

// Screen 8 titled with one of the company's inventory label names.
OpenScreen Labelled(const QString& heading, int label, const char* tag, bool labelInHeading)
{
    // The title is passed on empty because its text depends on the open company; titleLabel says
    // which label to take, for example 6 for the item that opens screen 8 with Shade.
    OpenScreen open = Shared(8, heading, "", tag);
    open.titleLabel = label;
    open.titleInHeading = labelInHeading;
    return open;
}

// Screens 4 to 7: one master kind each, created, displayed and altered one at a time, or
// displayed and altered by group.
struct MasterScreen
{
    int screen;
    const char* masterArray; // the Administration > Masters array of the kind
    // Used with pickFormString to open the group pick list. Screens 6 and 7 pick in the same way,
    // 6 with GROUP_LIST, and differ in listFormType, the list that follows.
    int pickFormType;
    const char* pickFormString;
    int listFormType;
};
// One row feeds five items in BuildItems. A further master kind needs a row here, an item that
// opens its screen, and a menu string in Screens that uses the numbers 2, 3, 4, 13 and 14 in the
// same way.
const MasterScreen MasterScreens[] = {
    {4, "mnuAdminMasterAccountGroup", 7, "GROUP_LIST", 1},
    {5, "mnuAdminMasterAccount", 7, "MASTER_LIST", 2},
    {6, "mnuAdminMasterItemGroup", 6, "GROUP_LIST", 5},
    {7, "mnuAdminMasterItem", 6, "GROUP_LIST", 6},
};

// The keys screen 8 is opened with and the Administration > Masters array of the kind its
// items then work on.
const std::pair<const char*, const char*> Screen8Masters[] = {
    {"Units", "mnuAdminMasterUnit"},
    {"UnitConv", "mnuAdminMasterUnitConv"},
    {"MCenter", "mnuAdminMasterMatriealCenter"},
    {"MCenterGrp", "mnuAdminMasterMatriealCenterGroup"},
    {"Shade", "mnuAdminShade"},
    {"Sole", "mnuAdminSoleNumber"},
    {"Size", "mnuAdminSizes"},
    {"BillSundry", "mnuAdminMasterBillSundry"},
    {"SaleType", "mnuAdminSaleType"},
    {"PurcType", "mnuAdminPurcType"},
    {"DEPT", "mnuAdminMasterDepartment"},
    {"BRAND", "mnuAdminMasterProductCompany"},
    {"PROD_TYPE", "mnuAdminMasterProductType"},
    {"PROD_STYLE", "mnuAdminMasterProductStyle"},
};

// An item that runs the Administration command of a master kind with 1 (Add), 2 (Modify) or
// 3 (List), as the menu bar does.
MenuCommand Master(const char* array, int index)
{
    return MenuEntry(array, index);
}

// Find and Opener take the first match. No two items share a screen, tag and number, and no two
// open the same screen with the same tag; keep both so when adding rows, or the later one is never
// found.
std::vector<Item> BuildItems()
{
    const QString accountInfo = Under("Account Info . . .");
    const QString inventoryInfo = Under("Inventory Info . . .");
    const QString itemInfo = Under("Item Info . . .");
    const QString specialFeatures = Under("Item Special Featurs . . .");
    // Markers, not dates: the table is built once and outlives a change of company, so the value
    // is read when the window opens. The Day Book takes WorkingDay for both StartingDate and
    // EndingDate and so opens on a single day.
    const auto lastVoucherDate = CompanyValue::ReportDay;
    const auto workingDate = CompanyValue::WorkingDay;
    const QString formType = QStringLiteral("FormType");
    // clang-format off
    std::vector<Item> items = {
        // 0 Company Info.: the Company menu's commands.
        Row(0, 3, CompanyCommand{2}),
        Row(0, 5, CompanyCommand{1}),
        Row(0, 6, CompanyCommand{19}),
        Row(0, 7, CompanyCommand{9}),
        Row(0, 8, CompanyCommand{10}),
        Row(0, 10, CompanyCommand{14}),
        Row(0, 11, CompanyCommand{12}),
        Row(0, 50, CompanyCommand{50}),

        // 1 Gateway of Dovrane.
        Row(1, 1, To(2)),
        Row(1, 2, To(3)),
        Row(1, 3, To(23)),
        // A voucher of any kind the user may enter; the window starts on the type last saved.
        Row(1, 11, Window("frmTransVoucherAdd", "Account Vouchers", EntryItems("frmTransVoucherAdd"))),
        Row(1, 12, Window("frmTransInvAdd", "Inventory Invoice", EntryItems("frmTransInvAdd"))),
        // The stock of items, as the Display menu's Stock Status shows it.
        Row(1, 13, Window("frmOptionsStock", "Find Stock", {MenuEntry("mnuDisplaySub", 30)},
                          {{formType, QStringLiteral("CURRENT_STOCK")}})),
        Row(1, 21, MenuEntry("mnuDisplaySub", 0)),
        // The other side of the Balance Sheet, in the same window.
        Row(1, 22, Window("frmDisplayBalanceSheet", "Profit & Loss A/c", {MenuEntry("mnuDisplaySub", 0)},
                          {{formType, QStringLiteral("PROFIT_LOSS")}})),
        // The stock of every item by its groups.
        Row(1, 23, MenuEntry("mnuDisplayStkStatus", 1)),
        Row(1, 31, To(9)),
        Row(1, 32, To(16)),
        Row(1, 50, CloseCompany{}),

        // 2 Account Info.
        Row(2, 3, To(4)),
        Row(2, 4, To(5)),
        Row(2, 11, Shared(8, accountInfo, "Bill Sundry", "BillSundry")),
        Row(2, 12, Shared(8, accountInfo, "Sales Type", "SaleType")),
        Row(2, 13, Shared(8, accountInfo, "Purchase Type", "PurcType")),

        // 3 Inventory Info.
        Row(3, 3, To(6)),
        Row(3, 4, To(7)),
        Row(3, 5, To(24)),
        Row(3, 6, Shared(8, inventoryInfo, "Units", "Units")),
        Row(3, 7, Shared(8, inventoryInfo, "Unit Conversions", "UnitConv")),
        Row(3, 8, Shared(8, inventoryInfo, "Material Center", "MCenter")),
        Row(3, 9, Shared(8, inventoryInfo, "Mat Center Group", "MCenterGrp")),

        // 9 Display Menu.
        // The closing trial balance of every account, as Closing Trial - Grouped shows it.
        Row(9, 2, Window("frmDisplayTrialBalance", "Trial Balance", {MenuEntry("mnuDisplayTrial", 1)},
                         {{formType, 5}, {QStringLiteral("AccountName"), QStringLiteral("-ALL-")}},
                         {{QStringLiteral("EndingDate"), lastVoucherDate}})),
        Row(9, 4, To(10)),
        Row(9, 5, To(11)),
        Row(9, 11, To(12)),
        Row(9, 12, To(13)),
        Row(9, 21, To(14)),
        Row(9, 23, Window("frmDisplayAccountBooks", "Day Book", {MenuEntry("mnuDisplayAccBook", 11)}, {{formType, 1}},
                          {{QStringLiteral("StartingDate"), workingDate},
                           {QStringLiteral("EndingDate"), workingDate}})),
        Row(9, 31, To(15)),

        // 10 Account Books.
        Row(10, 2, MenuEntry("mnuDisplayAccBook", 31)),
        Row(10, 11, MenuEntry("mnuDisplayAccBook", 21)),
        Row(10, 12, MenuEntry("mnuDisplayAccSumary", 81)),
        Row(10, 21, MenuEntry("mnuDisplayAccBook", 41)),
        Row(10, 22, MenuEntry("mnuDisplayAccBook", 51)),
        Row(10, 24, MenuEntry("mnuDisplayAccBook", 101)),

        // 11 Accounts Statments; 21 its Outstandings, the Outstanding Analysis of the menu bar.
        Row(11, 3, To(21)),
        Row(11, 5, MenuEntry("mnuDisplayMIS", 6)),
        Row(11, 6, MenuEntry("mnuDisplayMIS", 7)),

        Row(21, 2, MenuEntry("mnuDisplayOutstanding", 1)),
        Row(21, 3, MenuEntry("mnuDisplayOutstanding", 2)),
        Row(21, 5, MenuEntry("mnuDisplayOutstanding", 7)),
        Row(21, 6, MenuEntry("mnuDisplayOutstanding", 9)),
        Row(21, 8, MenuEntry("mnuDisplayOutstanding", 15)),
        Row(21, 9, MenuEntry("mnuDisplayOutstanding", 20)),
        Row(21, 10, MenuEntry("mnuDisplayOutstanding", 55)),
        Row(21, 12, MenuEntry("mnuDisplayOutstanding", 35)),
        Row(21, 13, MenuEntry("mnuDisplayOutstanding", 40)),

        // 12 Inventory Books, 13 Inventory Statments, 14 Cash/Funds Flow.
        Row(12, 2, MenuEntry("mnuDisplayInvBook", 2)),
        Row(12, 3, MenuEntry("mnuDisplayInvSummary", 9)),
        Row(12, 21, MenuEntry("mnuDisplayInvBook", 14)),
        Row(13, 14, MenuEntry("mnuDisplayMISCriticalLevel", 3)),
        Row(14, 3, MenuEntry("mnuDisplayMIS", 1)),
        Row(14, 5, MenuEntry("mnuDisplayMIS", 2)),

        // 16 Printing Menu, 17 its Account Books, 19 its Outstandings; both lead to screen 18.
        Row(16, 2, To(17)),
        Row(16, 3, To(19)),
        Row(16, 5, To(20)),
        Row(17, 11, Shared(18, Under("Printing Menu . . .\nAccount Books . . ."), "", "AccountBooks")),
        Row(19, 6, Shared(18, Under("Printing Menu . . .\nOutstandings . . ."), "", "Outstanding")),

        // 23 Item Info. and 24 Item Special Features: screen 8 under the company's label names.
        Row(23, 2, Labelled(itemInfo, 6, "Shade", false)),
        Row(23, 3, Labelled(itemInfo, 5, "Sole", false)),
        Row(23, 4, Labelled(itemInfo, 7, "Size", false)),
        Row(24, 2, Labelled(specialFeatures, 1, "DEPT", true)),
        Row(24, 4, Labelled(specialFeatures, 2, "BRAND", true)),
        Row(24, 6, Labelled(specialFeatures, 3, "PROD_TYPE", true)),
        Row(24, 8, Labelled(specialFeatures, 4, "PROD_STYLE", true)),
    };
    // clang-format on

    // 4 to 7: Create, Display and Alter one master; Display and Alter by group (Create of
    // several does nothing).
    for (const MasterScreen& screen : MasterScreens) {
        // One action serves Display and Alter by group. On screen 5 it holds pick type 7 with
        // MASTER_LIST, then list type 2, and the array mnuAdminMasterAccount, whose List item it
        // stands for.
        const GroupList groupList{screen.pickFormType, QString::fromLatin1(screen.pickFormString),
                                  screen.listFormType, QString::fromLatin1(screen.masterArray)};
        // Screen numbers and menu indexes run differently: item 2 (Create) is index 1, item 3
        // (Display) is index 3 and item 4 (Alter) is index 2. Display therefore runs the kind's
        // List.
        items.push_back({screen.screen, {}, 2, Master(screen.masterArray, AddIndex)});
        items.push_back({screen.screen, {}, 3, Master(screen.masterArray, ListIndex)});
        items.push_back({screen.screen, {}, 4, Master(screen.masterArray, ModifyIndex)});
        items.push_back({screen.screen, {}, 13, groupList});
        items.push_back({screen.screen, {}, 14, groupList});
    }
    // 8: Create, Display and Alter of the master kind its key names.
    for (const auto& [tag, array] : Screen8Masters) {
        const QString key = QString::fromLatin1(tag);
        // Screen 8 spaces its items by two: with the key Units, item 2 is index 1 of
        // mnuAdminMasterUnit, item 4 is index 3 and item 6 is index 2. Quit needs no row, as Find
        // supplies it.
        items.push_back({8, key, 2, Master(array, AddIndex)});
        items.push_back({8, key, 4, Master(array, ListIndex)});
        items.push_back({8, key, 6, Master(array, ModifyIndex)});
    }
    return items;
}

} // namespace

// Entries in a menu string are parted by a bar, and the number before the dash is the one an Item
// carries: 11-Account (V)ouchers on screen 1 is the row with screen 1 and number 11. Entries that
// begin with an equals sign are headings and have no number. Position in the vector is not always
// the screen number: there is no screen 22, so 23 stands at position 22 and has to be looked up by
// its index field.
const std::vector<Screen>& Screens()
{
    // Items are 12 points at margin 512 unless a screen says otherwise; only the screens with
    // heading entries (1, 4 to 7) have a heading margin.
    // clang-format off
    static const std::vector<Screen> screens = {
        {0, "Company Info.", "", 2775, 4095, 12, 512, 0,
         "||3-(S)elect Company||5-(C)reate Company|6-(A)dd From Server||7-(B)ackup|8-(R)estore||10-(D)ata Directory|11-R(E)build Database||50-(Q)uit"},
        {1, "Gateway of Dovrane", "", 3870, 5550, 11, 1024, 512,
         "||=Masters|1-(A)cCount Info.|2-(I)nventory Info.|3-It(E)m Info.||=Transactions/Vouchers|11-Account (V)ouchers|"
         "12-Inven(T)ory Invoice|13-(F)ind Stock|=Reports|21-(B)alance Sheet|22-(P)rofit & Loss A/c|23-(S)tock Summary|"
         "24-(R)atio Analysis||31-(D)isplay|32-(M)ulti-Account Printing||50-(Q)uit"},
        {2, "Account Info.", "Gateway of Dovrane . . .", 2550, 3510, 12, 512, 0,
         "||3-(G)roups||4-(L)edgers||11-(B)ill Sundry|12-(S)ales Type|13-(P)urchase Type||50-(Q)uit"},
        {3, "Inventory Info.", "Gateway of Dovrane . . .", 2805, 4000, 12, 512, 0,
         "||3-Stock (G)roups|4-Stock (I)tems|5-(S)pecial Features||6-(U)nits of Measure|7-Unit Con(V)ersion||8-(M)at. Center|"
         "9-Mat. (C)enter Group||50-(Q)uit"},
        {4, "Account Groups", "Gateway of Dovrane . . .\nAccounts Info . . .", 2805, 4410, 12, 1024, 512,
         "||=Single Group||2-(C)reate|3-(D)isplay|4-(A)lter||=Multiple Groups||12-C(R)eate|13-D(I)splay|14-Al(T)er||50-(Q)uit"},
        {5, "Account Ledgers", "Gateway of Dovrane . . .\nAccounts Info . . .", 2805, 4410, 12, 1024, 512,
         "||=Single Ledger||2-(C)reate|3-(D)isplay|4-(A)lter||=Multiple Ledgers||12-C(R)eate|13-D(I)splay|14-Al(T)er||50-(Q)uit"},
        {6, "Stock Groups", "Gateway of Dovrane . . .\nInventory Info . . .", 2805, 4410, 12, 1024, 512,
         "||=Single Stock Group||2-(C)reate|3-(D)isplay|4-(A)lter||=Multiple Stock Groups||12-C(R)eate|13-D(I)splay|"
         "14-Al(T)er||50-(Q)uit"},
        {7, "Stock Items", "Gateway of Dovrane . . .\nInventory Info . . .", 2805, 4410, 12, 1024, 512,
         "||=Single Stock Item||2-(C)reate|3-(D)isplay|4-(A)lter||=Multiple Stock Item||12-C(R)eate|13-D(I)splay|"
         "14-Al(T)er||50-(Q)uit"},
        {8, "Units", "Gateway of Dovrane . . .\nInventory Info . . .", 2205, 3075, 12, 640, 0,
         "||2-(C)reate||4-(D)isplay||6-(A)lter||50-(Q)uit"},
        {9, "Display Menu", "Gateway of Dovrane . . .", 3255, 4935, 11, 512, 0,
         "||2-(T)rial Balance||4-(A)ccount Books|5-(S)tatments of Accounts||11-(I)nventory Books|12-Statm(E)nts of Inventory||"
         "21-(C)ash/Funds Flow||23-(D)ay Book|24-(L)ist of Accounts||31-E(x)ception Reports||50-(Q)uit"},
        {10, "Account Books", "Gateway of Dovrane . . .\nDisplay Menu . . .", 2805, 4080, 11, 512, 0,
         "|||2-(C)ash/Bank Books||11-(L)edgers|12-(G)roup Summary|13-Group (V)ouchers||21-(S)ales Register|"
         "22-(P)urchase Register||24-(J)ournal Register||50-(Q)uit"},
        {11, "Accounts Statments", "Gateway of Dovrane . . .\nDisplay Menu . . .", 2355, 3075, 12, 512, 0,
         "|||3-(O)utstandings||5-(M)aster Statistics|6-(V)oucher Statistics||50-(Q)uit"},
        {12, "Inventory Books", "Gateway of Dovrane . . .\nDisplay Menu . . .", 2730, 3900, 11, 512, 0,
         "|||2-(S)tock Item|3-(G)roup Summary||11-(M)ovement Analysis|12-(A)geing Analysis||21-S(T)ock Transfers|"
         "22-(P)hysical Stock Register|||50-(Q)uit"},
        {13, "Inventory Statments", "Gateway of Dovrane . . .\nDisplay Menu . . .", 2805, 4500, 11, 512, 0,
         "|||2-(G)odowns|3-(C)ategories||11-S(T)ock Query|12-C(O)st Estimation||14-(R)eorder Status||"
         "21-(P)urchase Bill Panding|22-Sales (B)ill Panding||24-(S)tatistics||50-(Q)uit"},
        {14, "Cash/Funds Flow", "Gateway of Dovrane . . .\nDisplay Menu . . .", 2055, 3075, 12, 512, 0,
         "|||3-(C)ash Flow||5-(F)unds Flow||50-(Q)uit"},
        {15, "Exception Reports", "Gateway of Dovrane . . .\nDisplay Menu . . .", 2745, 4050, 11, 512, 0,
         "||2-(N)egative Stock|3-Negative (L)edgers||11-Overdue (R)eceivables|12-Overdue (P)ayables||"
         "21-(M)emorandum Vouchers|22-R(E)versing Journals|23-(O)ptional Vouchers|24-Po(S)t-Dated Vouchers||50-(Q)uit"},
        {16, "Printing Menu", "Gateway of Dovrane . . .", 2805, 3825, 12, 512, 0,
         "||2-(A)ccount Books|3-(O)utstanding Statments||5-(I)nventory Books||7-(D)ay Book|8-(M)ulti-Voucher Printing||50-(Q)uit"},
        {17, "Account Books", "Gateway of Dovrane . . .\nPrinting Menu . . .", 3105, 4200, 11, 512, 0,
         "|||2-(C)ash Book(s)|3-(B)ank Book(s)|4-(M)ulti-Column Cash/Bank||11-(L)edgers|13-(S)ales Register|"
         "14-(P)urchase Register||16-(J)ournal Register||50-(Q)uit"},
        {18, "Ledger", "Gateway of Dovrane . . .\nPrinting Menu . . .\nAccount Books . . .", 2505, 3225, 12, 512, 0,
         "|||2-(A)ll Accounts||4-(O)ne Account||7-(G)roup of Accounts||50-(Q)uit"},
        {19, "Outstandings", "Gateway of Dovrane . . .\nPrinting Menu . . .", 2055, 3075, 12, 512, 0,
         "||2-(R)eceivables|3-(P)ayables||6-(L)edger|7-(G)roup||50-(Q)uit"},
        {20, "Inventory Books", "Gateway of Dovrane . . .\nPrinting Menu . . .", 2505, 2775, 12, 256, 0,
         "||2-(S)tock Items||4-S(T)ock Transfers|5-(P)hysical Stock Register||50-(Q)uit"},
        {21, "Outstandings", "Gateway of Dovrane . . .\nDisplay Menu . . .\nAccounts Statments . . .", 3405, 4500, 11,
         512, 0,
         "||2-Amount (R)eceivable|3-Amount (P)ayable||5-(A)geing Receivable|6-Ageing Pa(Y)able||"
         "8-(B)ill to Bill by Account|9-Bill to Bill by Bill (N)o.|10-Bill to Bill by (G)roup||12-(O)n Account Only|"
         "13-Ad(V)ance Only||50-(Q)uit"},
        {23, "Item Info.", "Gateway of Dovrane . . .", 2325, 2610, 12, 512, 0,
         "|||2-(S)hades|3-S(O)le Numbers|4-Si(Z)es||50-(Q)uit"},
        {24, "Item Special Features", "Gateway of Dovrane . . .\nSpecial Features . . .", 3135, 3135, 11, 512, 0,
         "||2-(D)epartment||4-(P)roduct Brand||6-Product (T)ype||8-Product (S)tyle||50-(Q)uit"},
    };
    // clang-format on
    return screens;
}

const std::vector<Item>& Items()
{
    // Built on the first call and never changed afterwards, so the pointers Find and Opener hand
    // out stay valid while the program runs.
    static const std::vector<Item> items = BuildItems();
    return items;
}

// All three parts must match. Screen 8 with the key Units and number 6 gives index 2 of
// mnuAdminMasterUnit, while the same question with an empty key gives null, because screen 8 has
// no items without one.
const Item* Find(int screen, const QString& tag, int number)
{
    for (const Item& item : Items())
        if (item.screen == screen && item.number == number && item.tag == tag)
            return &item;
    // Reached when no row matched. Screens 0 and 1 are left out because no item opens them, so
    // going back would have no target.
    if (number == QuitItem && screen != 0 && screen != 1) {
        // One item shared by all these screens, with -1 in place of a screen number. A caller must
        // keep the screen and tag it asked with and not take them from the result.
        static const Item back{-1, {}, QuitItem, GoBack{}};
        return &back;
    }
    return nullptr;
}

// Only OpenScreen actions count; for the other kinds get_if gives null and the item is passed
// over. The tag must be the one the screen holds now, which is empty for an unshared screen.
const Item* Opener(int screen, const QString& tag)
{
    for (const Item& item : Items())
        if (const auto* open = std::get_if<OpenScreen>(&item.action);
            open && open->screen == screen && open->tag == tag)
            return &item;
    return nullptr;
}

int Parent(int screen, const QString& tag)
{
    // Screen 8 shows why the tag counts: with Units the way back is screen 3, with SaleType screen
    // 2 and with DEPT screen 24. From 24 the next steps lead to 3 and then to 1, where -1 ends the
    // way.
    const Item* opener = Opener(screen, tag);
    return opener ? opener->screen : -1;
}

std::vector<MenuCommand> MenuItems(const Item& item)
{
    // One overload for each alternative of Action. std::visit needs them all, so a new kind of
    // action does not compile until it is decided here which menu bar items it stands for.
    struct Of
    {
        std::vector<MenuCommand> operator()(const OpenWindow& open) const { return open.twins; }
        std::vector<MenuCommand> operator()(const OpenScreen&) const { return {}; }
        std::vector<MenuCommand> operator()(const GoBack&) const { return {}; }
        std::vector<MenuCommand> operator()(const CompanyCommand& command) const { return {{CompanyMenu, command.index}}; }
        std::vector<MenuCommand> operator()(const CloseCompany&) const { return {{CompanyMenu, CompanyClose}}; }
        // Listing the masters under a group is listing them.
        std::vector<MenuCommand> operator()(const GroupList& list) const { return {{list.masterArray, ListIndex}}; }
        std::vector<MenuCommand> operator()(const MenuCommand& command) const { return {command}; }
    };
    return std::visit(Of{}, item.action);
}

QString RefusedText(const Item& item)
{
    // Entering vouchers (the Add items of the Transaction menu's kinds) is told by the kind, or
    // as "these vouchers" for an item that enters several kinds.
    const std::vector<MenuCommand> items = MenuItems(item);
    // Stays 0 unless the item stands for exactly one voucher kind; 0 asks VoucherRefusedText for
    // the wording that names no kind.
    int voucherType = 0;
    for (const MenuCommand& command : items) {
        const modMenuBar::Row* row = modMenuBar::Find(command.array, command.index);
        // open is null when the menu bar lists no such entry, and also when the entry does
        // something other than open a window; both cases end in the general text.
        const auto* open = row ? std::get_if<modMenuBar::OpenWindow>(&row->action) : nullptr;
        // Index 1 alone proves nothing: Trial Balance on screen 9 stands for mnuDisplayTrial 1,
        // and Create on screen 4 for index 1 of mnuAdminMasterAccountGroup. The array has to
        // belong to the Transaction menu as well, and one command that fails the test settles the
        // text for the whole item.
        if (!open || command.index != AddIndex || !modMenuBar::IsTransactionArray(command.array))
            return modWindowRights::WindowRefusedText();
        // With a single item this is its own voucher type; with several, each pass writes 0.
        voucherType = items.size() == 1 ? modMenuBar::FormTypeOf(open->properties) : 0;
    }
    // An empty list skips the loop, so it has to be caught here or it would be told as a voucher
    // refusal.
    return items.empty() ? modWindowRights::WindowRefusedText() : modWindowRights::VoucherRefusedText(voucherType, false);
}

} // namespace modMenuTable
