/*
 * Builds the rows of the Administration menu and holds the commands that do more than open a
 * window. Rows calls Build, which passes one Builder through Masters, Configuration, Documents and
 * UsersAndUtilities, sorts what they added, and hands it back for the company-wide marks. Nothing
 * opens while the rows are built: a window name with its properties, or a function pointer, waits
 * in the row until the item is clicked. A submenu is tied to its items only by the array name, so
 * both sides must spell it alike.
 */
#include "modMenuAdministration.h"

#include "clsCompany.h"
#include "clsConstants.h"
#include "clsDataManager.h"
#include "clsInformation.h"
#include "clsMaster.h"
#include "frmDate.h"
#include "frmLogIn.h"
#include "frmUserPassword.h"
#include "modCommon.h"

#include <algorithm>

namespace modMenuAdministration {

namespace {

using modMenuBar::Row;
using modMenuBar::State;
using Properties = QVariantMap;

// FormTypeOf in modMenuBar looks this property up by the same text, so the two spellings must
// agree.
const QString FormType = QStringLiteral("FormType");
const QString Flag = QStringLiteral("Flag");

// Each byte becomes one character, so the captions and names in these tables must stay within
// Latin-1.
QString Text(const char* text)
{
    return QString::fromLatin1(text);
}

// The properties in the order a map holds them (by name).
clsWindowOpener::PropertyList InOrder(const Properties& properties)
{
    // The order written in an initializer list has no effect: {FormType, Flag} comes out as Flag,
    // then FormType.
    clsWindowOpener::PropertyList list;
    for (auto it = properties.begin(); it != properties.end(); ++it)
        list.emplace_back(it.key(), it.value());
    return list;
}

// Declared ahead so that Masters and UsersAndUtilities can store their addresses in rows; the
// bodies stand after Build.
void DataFreezing(QWidget* owner);
void Operator(QWidget* owner);
void AddressBook(QWidget* owner);

// Collects rows in the order of the calls, with one method for each sort of item. Most methods
// return the row just added so that the caller can change its state or action. That reference
// points into the rows vector and may dangle after the next addition, so use it at once and do not
// keep it.
class Builder
{
public:
    std::vector<Row> rows;

    // Without an action the row holds Nothing, and a click on it has no effect.
    Row& Add(const char* array, int index, const char* caption, modMenuBar::Action action = modMenuBar::Nothing{})
    {
        rows.push_back(modMenuBar::Item(array, index, caption, std::move(action)));
        return rows.back();
    }
    // Separators may be added before or after their neighbours, because Build sorts by index: 7 in
    // the Masters menu lands between items 4 and 9.
    void Separator(const char* array, std::initializer_list<int> indexes)
    {
        for (int index : indexes)
            rows.push_back(modMenuBar::Separator(array, index));
    }
    // An item without a command (disabled unless told otherwise).
    Row& Inactive(const char* array, int index, const char* caption, bool enabled = false)
    {
        Row& row = Add(array, index, caption);
        row.state = enabled ? State::Shown : State::Disabled;
        return row;
    }
    // With windowCaption left empty, the click gives the window the item's own caption, its
    // ampersands resolved. Pass one where the item's text alone would say too little, as with
    // "Add".
    Row& Open(const char* array, int index, const char* caption, const char* window, Properties properties = {},
              const QString& windowCaption = QString())
    {
        return Add(array, index, caption, modMenuBar::OpenWindow{Text(window), InOrder(properties), windowCaption});
    }
    // The row itself has no action. Its items are the rows whose array equals the submenu name,
    // and they may be added before or after this heading.
    Row& Submenu(const char* array, int index, const char* caption, const char* submenu)
    {
        rows.push_back(modMenuBar::Submenu(array, index, caption, submenu));
        return rows.back();
    }
    // A plain function pointer carries no data, so a command has to read what it needs when it
    // runs.
    Row& Special(const char* array, int index, const char* caption, void (*command)(QWidget*))
    {
        return Add(array, index, caption, modMenuBar::Run{command});
    }

    // A window of Add, Modify or List with its properties.
    struct Target
    {
        const char* window;
        Properties properties;
    };
    // An item of the Masters menu and its submenu of Add (1), Modify (2) and List (3).
    void Kind(int index, const char* caption, const char* array, Target add, Target modify, Target list)
    {
        Submenu("mnuAdminMaster", index, caption, array);
        // The items read just Add, Modify and List, so the window caption has to name the kind:
        // "Account" gives "Account - Add".
        const QString kind = Text(caption);
        Open(array, 1, "Add", add.window, add.properties, kind + QStringLiteral(" - Add"));
        Open(array, 2, "Modify", modify.window, modify.properties, kind + QStringLiteral(" - Modify"));
        Open(array, 3, "List", list.window, list.properties, kind + QStringLiteral(" - List"));
    }
    // A kind whose add window gets no property and whose picker and list get its master type.
    void Plain(int index, const char* caption, const char* array, const char* addWindow, int masterType)
    {
        // For Account with type 2, frmMasterAccountAdd opens without properties, while
        // frmMasterModify and frmMasterList each get FormType 2.
        Kind(index, caption, array, {addWindow, {}}, {"frmMasterModify", {{FormType, masterType}}},
             {"frmMasterList", {{FormType, masterType}}});
    }
    // A kind whose master type goes to all three windows.
    void Typed(int index, const char* caption, const char* array, const char* addWindow, int masterType)
    {
        // The add window needs the type where it serves several kinds: frmMasterGroupAdd is given
        // 1, 5, 10 or 106, depending on the group.
        const Properties type{{FormType, masterType}};
        Kind(index, caption, array, {addWindow, type}, {"frmMasterModify", type}, {"frmMasterList", type});
    }
};

// Fills the Masters menu and a submenu for each kind. In Plain and Typed the first number is the
// place in the menu and the last one the master type; the two are independent. Kind takes indexes
// 1 to 3 of a submenu, so further items, such as Address Book at 15, must use higher ones.
void Masters(Builder& b)
{
    b.Plain(1, "Account", "mnuAdminMasterAccount", "frmMasterAccountAdd", 2);
    b.Separator("mnuAdminMasterAccount", {11});
    b.Special("mnuAdminMasterAccount", 15, "Address Book", &AddressBook);
    b.Typed(4, "Account Group", "mnuAdminMasterAccountGroup", "frmMasterGroupAdd", 1);
    b.Separator("mnuAdminMaster", {7});
    // Modify and List open the same window with the same Flag and differ only in their caption.
    // The series below shares that window too, with Flag SERIES, so the Flag is what separates
    // narrations from series.
    b.Kind(9, "Std. Narration", "mnuAdminMasterStdNarration", {"frmMasterStdNarrationAdd", {}},
           {"frmMasterStdNarrationList", {{Flag, QStringLiteral("NARRATION")}}},
           {"frmMasterStdNarrationList", {{Flag, QStringLiteral("NARRATION")}}});
    b.Separator("mnuAdminMaster", {11});
    b.Kind(13, "Series Master", "mnuAdminMasterSeries", {"frmMasterSeriesAdd", {}},
           {"frmMasterStdNarrationList", {{Flag, QStringLiteral("SERIES")}}},
           {"frmMasterStdNarrationList", {{Flag, QStringLiteral("SERIES")}}});
    b.Separator("mnuAdminMaster", {15});

    b.Plain(17, "Item", "mnuAdminMasterItem", "frmMasterItemAdd", 6);
    const char* item = "mnuAdminMasterItem";
    b.Separator(item, {10, 15, 17, 19, 24, 28, 30, 32, 37, 43, 49, 100});
    // These are all lists of master type 6, the type given to Item above; only the Flag differs.
    const auto itemList = [&b, item](int index, const char* caption, const char* flag) {
        b.Open(item, index, caption, "frmMasterList", {{FormType, 6}, {Flag, Text(flag)}});
    };
    itemList(11, "Bar Codes", "LIST");
    itemList(16, "Price List", "PRICE");
    itemList(18, "Critical Level", "CRITICAL_LEVEL");
    itemList(22, "Category List", "CATEGORY");
    // FormType is a text such as "TAX" here, not a master type. Read as a number it would give 0.
    const auto itemUpdate = [&b, item](int index, const char* caption, const char* kind) {
        b.Open(item, index, caption, "frmMasterItemTaxUpdate", {{FormType, Text(kind)}});
    };
    itemUpdate(26, "Update Sales Tax", "TAX");
    itemUpdate(29, "Update Pruchase Tax", "PURCH_TAX");
    itemUpdate(31, "Update Sales Discount", "DISCOUNT");
    itemUpdate(35, "Update Purch Discount", "PURCH_DISCOUNT");
    itemUpdate(40, "Update for Item Serial", "ITEM_SERIAL");
    itemUpdate(46, "Update Default Qty", "ITEM_DEFAULT_QTY");
    itemList(52, "Multi Item Creation", "ITEM_CATEGORY");
    b.Submenu(item, 101, "Error Finding", "mnuAdminMasterItemError");
    const char* error = "mnuAdminMasterItemError";
    b.Open(error, 3, "No Sole Number", "frmHouseDisplay", {{FormType, QStringLiteral("NO_SOLE_FOUND")}});
    // The doubled ampersand stands for one visible ampersand; a single one would mark a shortcut
    // letter.
    b.Open(error, 6, "Op.Stock Qty && Detail", "frmHouseDisplay", {{FormType, QStringLiteral("OPENING_STOCK_QTY_DETAIL")}});
    b.Open(error, 9, "Zero Value Items", "frmHouseDisplay", {{FormType, QStringLiteral("ZERO_VALUE_ITEMS")}});
    // No check stands behind it: offered, but not to be chosen.
    b.Inactive(error, 12, "Op Value <> Purch Value");

    b.Typed(20, "Item Group", "mnuAdminMasterItemGroup", "frmMasterGroupAdd", 5);
    b.Plain(23, "Matrieal Center", "mnuAdminMasterMatriealCenter", "frmMasterMaterialCenterAdd", 11);
    b.Typed(26, "Matrieal Center Group", "mnuAdminMasterMatriealCenterGroup", "frmMasterGroupAdd", 10);
    b.Separator("mnuAdminMaster", {29});
    b.Plain(31, "Unit", "mnuAdminMasterUnit", "frmMasterUnitAdd", 8);
    b.Kind(34, "Unit Conversion", "mnuAdminMasterUnitConv", {"frmMasterUnitConvAdd", {}},
           {"frmMasterList", {{FormType, 16}}}, {"frmMasterList", {{FormType, 16}}});
    b.Plain(37, "Bill Sundry", "mnuAdminMasterBillSundry", "frmMasterBillSundry", 9);
    b.Separator("mnuAdminMaster", {40});
    b.Plain(42, "ST Form", "mnuAdminMasterSTForm", "frmMasterSTFormAdd", 12);
    // The add window takes 1 for sales and 2 for purchases, while the picker and the list take
    // master types 13 and 14. Neither Plain nor Typed can pass two different numbers, so Kind is
    // called directly.
    b.Kind(45, "Sale VAT Type", "mnuAdminSaleType", {"frmMasterTransType", {{FormType, 1}}},
           {"frmMasterModify", {{FormType, 13}}}, {"frmMasterList", {{FormType, 13}}});
    b.Kind(47, "Purchase VAT Type", "mnuAdminPurcType", {"frmMasterTransType", {{FormType, 2}}},
           {"frmMasterModify", {{FormType, 14}}}, {"frmMasterList", {{FormType, 14}}});
    b.Separator("mnuAdminMaster", {50});
    // Index and master type are easily confused here: Shade is item 51 with type 52, Sole Number
    // is item 52 with type 53, and Sizes is item 53 with type 51.
    b.Typed(51, "Shade", "mnuAdminShade", "frmShoeProperty", 52);
    b.Typed(52, "Sole Number", "mnuAdminSoleNumber", "frmShoeProperty", 53);
    b.Typed(53, "Sizes", "mnuAdminSizes", "frmShoeProperty", 51);
    // Shades and sizes get a bar code list below their Add, Modify and List; sole numbers do not.
    // The types repeat those passed to Typed just above and must change with them.
    for (const auto& [array, type] : {std::pair<const char*, int>{"mnuAdminShade", 52}, {"mnuAdminSizes", 51}}) {
        b.Separator(array, {10});
        b.Open(array, 11, "Bar Codes", "frmMasterList", {{Flag, QStringLiteral("LIST")}, {FormType, type}});
    }
    b.Separator("mnuAdminMaster", {101});
    b.Plain(103, "Product Company/ Brand", "mnuAdminMasterProductCompany", "frmMasterProductCompany", 101);
    b.Plain(106, "Product Type", "mnuAdminMasterProductType", "frmMasterProductType", 102);
    b.Plain(110, "Product Style", "mnuAdminMasterProductStyle", "frmMasterProductStyle", 103);
    b.Separator("mnuAdminMaster", {112});
    b.Plain(115, "Departmet", "mnuAdminMasterDepartment", "frmMasterDepartment", 104);
    b.Separator("mnuAdminMaster", {121});
    b.Plain(123, "City/ Region Master", "mnuAdminMasterCityRegion", "frmMasterRegion", 105);
    b.Separator("mnuAdminMaster", {125});
    b.Plain(127, "Employee Master", "mnuAdminMasterEmployee", "frmMasterEmployeeAdd", 107);
    b.Typed(130, "Employee Group", "mnuAdminMasterEmployeeGroup", "frmMasterGroupAdd", 106);
    b.Separator("mnuAdminMaster", {150});
    b.Typed(151, "Customer Category", "mnuAdminMasterCustCategory", "frmMasterCategory", 108);
    b.Plain(154, "Customer Master", "mnuAdminMasterCustMaster", "frmMasterCustomer", 109);
}

// Fills the Configuration menu and its bar code submenus. Of the document submenus only the
// headings are made here; Documents adds their items under the same array names.
void Configuration(Builder& b)
{
    const char* conf = "mnuAdminConf";
    b.Open(conf, 1, "General Features", "frmConfigFeature");
    b.Open(conf, 5, "Accounting Features", "frmConfigFeatureAccount");
    // The flag sits in the OpenWindow inside the row's action. std::get would throw for another
    // kind of action, but Open always stores an OpenWindow. With the flag set, the click passes a
    // null owner instead of the main window.
    std::get<modMenuBar::OpenWindow>(b.Open(conf, 10, "Inventory Features", "frmConfigFeatureInventory").action).ownerless =
        true;
    // Shown by the general features when excise rules are followed.
    b.Open(conf, 15, "Excise Features", "frmConfigFeatureExise").state = State::Hidden;
    b.Open(conf, 20, "Sales Tax Features", "frmConfigFeatureSalesTax");
    b.Separator(conf, {21, 25, 40, 60, 95, 112});
    b.Inactive(conf, 23, "Medical Setup");
    b.Open(conf, 30, "Voucher Entry", "frmConfigFeatureVoucherEntry");
    b.Open(conf, 32, "Adv. Invoice Entry", "frmConfigFeatureInvoice");
    b.Open(conf, 35, "Inventory Label Setup", "frmConfigInvLabel", {{QStringLiteral("Name1"), QStringLiteral("InvLabel")}});
    // The heading carries the disabled state and its items are added as shown, so the state of
    // this one row governs the group. The columnar account books below are set up in the same way.
    b.Submenu(conf, 45, "Opening Informations", "mnuAdminConfOpInfo").state = State::Disabled;
    b.Inactive("mnuAdminConfOpInfo", 1, "Material Receivable", true);
    b.Inactive("mnuAdminConfOpInfo", 2, "Material Returnable", true);
    b.Inactive(conf, 50, "Control Masters");
    b.Open(conf, 55, "Printing Controls", "frmConfigPrintControl", {{FormType, QStringLiteral("PRINTING_CONTROL")}});
    b.Submenu(conf, 65, "Document Configuration", "mnuAdminConfDoc");
    b.Submenu("mnuAdminConfDoc", 1, "Standrad", "mnuAdminConfDocStd");
    b.Submenu("mnuAdminConfDoc", 2, "Advanced", "mnuAdminConfDocAdvanced");
    b.Submenu(conf, 70, "Columnar Account Books", "mnuAdminConfColAcc").state = State::Disabled;
    b.Inactive("mnuAdminConfColAcc", 1, "Sales Register", true);
    b.Inactive("mnuAdminConfColAcc", 2, "Purchase Register", true);
    b.Inactive("mnuAdminConfColAcc", 3, "Multipul Col. Cash/Bank Book", true);
    b.Inactive(conf, 75, "Ageing Analysis Time Slabs");
    b.Inactive(conf, 80, "Item Details Printing");
    b.Inactive(conf, 85, "Letters Text Configuration");
    b.Inactive(conf, 90, "Labels Printing Configuration");
    b.Open(conf, 100, "Item BarCode Label Setup", "frmConfigPrintBarCode");
    // Written out item by item, because Kind would put the heading into the Masters menu. Type 61
    // must be the same for Modify and List, as both deal with the formats that Add makes.
    b.Submenu(conf, 105, "BarCode Format", "mnuAdminConfBarCode");
    b.Open("mnuAdminConfBarCode", 1, "Add", "frmConfigBarCodeMaster", {}, QStringLiteral("BarCode Format - Add"));
    b.Open("mnuAdminConfBarCode", 2, "Modify", "frmMasterModify", {{FormType, 61}},
           QStringLiteral("BarCode Format - Modify"));
    b.Open("mnuAdminConfBarCode", 3, "List", "frmMasterList", {{FormType, 61}}, QStringLiteral("BarCode Format - List"));
    b.Submenu(conf, 110, "Std. BarCodes", "mnuAdminConfStdBarCode");
    b.Open("mnuAdminConfStdBarCode", 3, "Save && Print Label", "frmMasterItemBarCode",
           {{Flag, QStringLiteral("SAVE_PRINT")}});
    b.Separator("mnuAdminConfStdBarCode", {6});
    b.Open("mnuAdminConfStdBarCode", 9, "Save Label", "frmMasterItemBarCode", {{Flag, QStringLiteral("SAVE_ONLY")}});
    b.Open(conf, 115, "Maintain Item Serial", "frmConfigPrintControl", {{FormType, QStringLiteral("GENRATE_ITEM_SERIAL")}});
}

// Builds both document submenus from tables, so a further document takes one more table line. The
// voucher type links the two tables, not the index: Sales Invoice is item 21 in the first and item
// 11 in the second, but type 9 in both.
void Documents(Builder& b)
{
    // Standrad: the print settings of a voucher type; accounting vouchers under code 1,
    // invoices under code 11.
    const struct
    {
        int index;
        const char* caption;
        const char* window;
        int voucherType;
        int configCode;
    } standard[] = {
        {1, "Reciept", "frmConfigPrintVoucher", 14, 1},
        {2, "Debit Note", "frmConfigPrintVoucher", 17, 1},
        {3, "Credit Note", "frmConfigPrintVoucher", 18, 1},
        {4, "Payment Advice", "frmConfigPrintVoucher", 19, 1},
        {5, "Jouranl", "frmConfigPrintVoucher", 16, 1},
        {6, "Contra", "frmConfigPrintVoucher", 15, 1},
        {11, "Sales Order", "frmConfigPrintInvoice", 12, 11},
        {16, "Purchase Order", "frmConfigPrintInvoice", 13, 11},
        {21, "Sales Invoice", "frmConfigPrintInvoice", 9, 11},
        {26, "Purchase Invoice", "frmConfigPrintInvoice", 2, 11},
        {31, "Sales Return Invoice", "frmConfigPrintInvoice", 3, 11},
        {36, "Purchase Return Invoice", "frmConfigPrintInvoice", 10, 11},
        {41, "Approval Issue", "frmConfigPrintInvoice", 11, 11},
        {46, "Approval Receipt", "frmConfigPrintInvoice", 4, 11},
        {51, "Stock Transfer", "frmConfigPrintInvoice", 5, 11},
    };
    // Reciept opens frmConfigPrintVoucher with ConfigCode 1 and FormType 14; Sales Order opens
    // frmConfigPrintInvoice with ConfigCode 11 and FormType 12.
    for (const auto& s : standard)
        b.Open("mnuAdminConfDocStd", s.index, s.caption, s.window,
               {{FormType, s.voucherType}, {QStringLiteral("ConfigCode"), s.configCode}});
    // Index 10 parts the accounting vouchers, 1 to 6, from the invoices, which start at 11.
    b.Separator("mnuAdminConfDocStd", {10});

    // Advanced: the designed document formats (master type 110) of a voucher type.
    const struct
    {
        int index;
        const char* caption;
        const char* array;
        int voucherType;
    } advanced[] = {
        {1, "Sales Order", "mnuAdminConfDocSaleOrd", 12},
        {6, "Purchase Order", "mnuAdminConfDocPurchOrd", 13},
        {11, "Sales Invoice", "mnuAdminConfDocSale", 9},
        {16, "Purchase Invoice", "mnuAdminConfDocPurchInv", 2},
        {21, "Sales Return", "mnuAdminConfDocSaleRet", 3},
        {26, "Purchase Return", "mnuAdminConfDocPurchRet", 10},
        {31, "Approval Issue", "mnuAdminConfDocAppIssu", 11},
        {36, "Approval Receipt", "mnuAdminConfDocAppRcpt", 4},
        {51, "Payment", "mnuAdminConfDocPayment", 19},
        {56, "Receipt", "mnuAdminConfDocReceipt", 14},
        {61, "Journal", "mnuAdminConfDocJournal", 16},
        {66, "Contra", "mnuAdminConfDocContra", 15},
        {71, "Debit Note", "mnuAdminConfDocDebitNote", 17},
        {76, "Credit Note", "mnuAdminConfDocCreditNote", 18},
        {81, "Sales Voucher", "mnuAdminConfDocSaleVch", 27},
        {86, "Purchase Voucher", "mnuAdminConfDocPurchVch", 28},
        {91, "Sales Return Voucher", "mnuAdminConfDocSalesRetVch", 29},
        {96, "Purchase Return Voucher", "mnuAdminConfDocPurchRetVch", 30},
        {201, "Carrier Invoice", "mnuAdminConfDocCarrier", 34},
        {211, "Stock Transfer", "mnuAdminConfDocStTr", 5},
    };
    // Each table line yields four rows: the heading in the Advanced submenu and Add, Modify and
    // List in an array of its own. The array names must therefore differ from line to line.
    for (const auto& a : advanced) {
        b.Submenu("mnuAdminConfDocAdvanced", a.index, a.caption, a.array);
        // For Sales Order the window captions become "Document Format (Sales Order) - Add" and
        // likewise for Modify and List.
        const QString format = QStringLiteral("Document Format (") + Text(a.caption) + QStringLiteral(") - ");
        // The add window gets the voucher type as FormType. In the other two windows FormType
        // already holds master type 110, so the voucher type travels as NumFlag to the picker and
        // as ParentGrpCode to the list. For Sales Order all three carry 12.
        b.Open(a.array, 1, "Add", "frmConfigDocMaster", {{FormType, a.voucherType}}, format + QStringLiteral("Add"));
        b.Open(a.array, 2, "Modify", "frmMasterModify", {{FormType, 110}, {QStringLiteral("NumFlag"), a.voucherType}},
               format + QStringLiteral("Modify"));
        b.Open(a.array, 3, "List", "frmMasterList", {{FormType, 110}, {QStringLiteral("ParentGrpCode"), a.voucherType}},
               format + QStringLiteral("List"));
    }
    // One separator falls between each pair of neighbouring documents: 4 between 1 and 6, 49
    // between 36 and 51, 200 between 96 and 201. A document added to the table needs its own index
    // here to be set apart.
    b.Separator("mnuAdminConfDocAdvanced", {4, 9, 14, 19, 24, 29, 34, 49, 54, 59, 64, 69, 74, 79, 84, 89, 94, 200, 210});
}

// Fills the Users and Utilities menus. Rows recognises the utilities by their two array names, so
// a further submenu under Utilities gets the company-wide password check only when its array is
// named there as well.
void UsersAndUtilities(Builder& b)
{
    const char* user = "mnuAdminUser";
    b.Inactive(user, 1, "Add");
    // Items in this array are not marked company-wide, so Click asks for no password before them.
    // Operator tests for the super user itself.
    b.Special(user, 2, "Modify", &frmLogIn::ModifyUser);
    b.Separator(user, {10});
    b.Special(user, 15, "Operator", &Operator);

    const char* util = "mnuAdminUtil";
    b.Special(util, 1, "Data Freezing", &DataFreezing);
    b.Inactive(util, 2, "Import Masters");
    b.Submenu(util, 5, "Merge Masters", "mnuUtilMargeMaster");
    // One merge window for every kind; its FormType is the kind's master type.
    const char* merge = "mnuUtilMargeMaster";
    // The types are those used in Masters: 2 for accounts, 6 for items, 52 for shades, 51 for
    // sizes and 53 for soles.
    const struct
    {
        int index;
        const char* caption;
        int masterType;
    } kinds[] = {{2, "Account Masters", 2}, {3, "Item Masters", 6}, {11, "Shade Masters", 52},
                 {13, "Size Masters", 51}, {15, "Sole Masters", 53}};
    for (const auto& kind : kinds)
        b.Open(merge, kind.index, kind.caption, "frmUtilityMargeMaster", {{FormType, kind.masterType}});
    b.Separator(merge, {10});
    b.Separator(util, {50, 59, 80, 89});
    // From here on FormType chooses an import or export, not a master type. Thus 51 is the import
    // of masters from Tally v4.5 here, but the size masters in the merge window above.
    b.Open(util, 51, "Import Masters from Tally v4.5", "frmCompanyRestore", {{FormType, 51}});
    b.Open(util, 55, "Import Vouchers from Tally v4.5", "frmCompanyRestore", {{FormType, 52}});
    b.Open(util, 60, "Export Masters to Tally v4.5", "frmCompanyExport45", {{FormType, 56}});
    b.Open(util, 65, "Export Vouchers to Tally v4.5", "frmCompanyExport45", {{FormType, 57}});
    b.Open(util, 81, "Import Masters from Tally XML", "frmCompanyRestore", {{FormType, 61}});
    b.Open(util, 83, "Import Masters from Tally v5.4", "frmCompanyRestore", {{FormType, 63}});
    b.Open(util, 85, "Import Vouchers from Tally v5.4", "frmCompanyRestore", {{FormType, 62}});
    b.Inactive(util, 90, "Export Masters to Tally v5.4");
    b.Inactive(util, 95, "Export Vouchers to Tally v5.4");
}

// Makes the whole table anew at each call; modMenuBar keeps the result, so this normally runs
// once.
std::vector<Row> Build()
{
    Builder b;
    b.Submenu("mnuAdminSub", 1, "&Masters", "mnuAdminMaster");
    b.Submenu("mnuAdminSub", 2, "&Configuration", "mnuAdminConf");
    b.Submenu("mnuAdminSub", 3, "&Users", "mnuAdminUser");
    b.Submenu("mnuAdminSub", 4, "U&tilities", "mnuAdminUtil");
    // Its items are the company's financial years, made when a company opens.
    b.Submenu("mnuAdminSub", 5, "Change &Financial Year", "mnuChangeFinYear");
    Masters(b);
    Configuration(b);
    Documents(b);
    UsersAndUtilities(b);
    // Sorting lets the sections add rows in any order, such as a list of separators before the
    // items they divide. Arrays come out in text order, and indexes rise within each. Rows with
    // equal array and index keep the order in which they were added, and Find returns the first of
    // them.
    std::stable_sort(b.rows.begin(), b.rows.end(), [](const Row& x, const Row& y) {
        return x.array != y.array ? x.array < y.array : x.index < y.index;
    });
    return b.rows;
}

// Relies on Click for the super user's password: the item lies in mnuAdminUtil, which is
// company-wide. A direct call would go straight to the dialog.
void DataFreezing(QWidget* owner)
{
    clsCompany& company = CompanyObject();
    frmDate dialog(owner);
    dialog.setFormType(frmDate::OpenerHeadedDate);
    dialog.setStartingDate(company.DataFreezeDate());
    dialog.setFormHeadder(QStringLiteral("Data Freeze Before"));
    // The dialog takes only a date of the working year; anything else keeps the old date.
    if (dialog.Show() == 0)
        company.SaveDataFreezeDate(dialog.StartingDate());
}

// Finds the operator's user code and opens the user window on that record. The right is tested
// before the lookup, so a refused user causes no query.
void Operator(QWidget* owner)
{
    // Only the super user sets up the operator, however the item was reached.
    if (!CompanyObject().UserMaster().IsSuperUser()) {
        modGloble::ShowMessage(QStringLiteral("Only the Super User can do this"), clsInformation::IconStop,
                               clsInformation::StyleOk);
        return;
    }
    // The operator is the user record whose CM1 is 2. A result that cannot be read as a number
    // becomes code 0 in the properties below.
    const QVariant code =
        MasterObject().GetCustomFieldValue(QStringLiteral("USER_MASTER"), QStringLiteral("USER_CODE"), QStringLiteral("CM1 = 2"));
    QVariantMap properties{{FormType, 2}, {QStringLiteral("SubForm"), true}, {QStringLiteral("Code"), code.toInt()}};
    clsWindowOpener::Open(QStringLiteral("frmUserMaster"), properties, owner, QStringLiteral("Operator"));
}

// A command instead of a plain Open row, because rows are built once and would freeze the group
// code at its value on that first build.
void AddressBook(QWidget* owner)
{
    // The sundry debtors' group code as the company has it at the moment.
    clsWindowOpener::PropertyList properties =
        InOrder({{FormType, 2},
                 {Flag, QStringLiteral("ADDRESS")},
                 {QStringLiteral("ParentGrpCode"), int(DataManager().Constants().ACCOUNT_GROUP_SUNDRY_DEBTORS())}});
    clsWindowOpener::Open(QStringLiteral("frmMasterList"), properties, owner, QStringLiteral("Address Book"));
}

} // namespace

std::vector<Row> Rows()
{
    // The mark is worked out for every row of this menu, not just set on some, and Click reads it
    // to decide whether to ask for the password first.
    std::vector<Row> rows = Build();
    // Every Utilities command, the merging of masters included, concerns the whole company.
    for (Row& row : rows)
        row.companyWide = row.array == QLatin1String("mnuAdminUtil") || row.array == QLatin1String("mnuUtilMargeMaster");
    return rows;
}

} // namespace modMenuAdministration
