/*
 * Builds the fixed table that says, for a report key, how the options dialog is laid out and which
 * report window it opens with which properties. Small builder functions fill what a family of
 * reports has in common, MakeKeys and its two helpers append the rows, and Keys holds the finished
 * table until the program ends. Find goes from a key to its row, while KeysOpening goes the other
 * way, from a window, FormType and flag to the keys that open it. WithLabels fills the %1 to %8
 * placeholders some texts carry, and ProposedQuarter works out a quarter's dates. The rows copy
 * the property lists declared at the top, so Keys must not be called first from another file's
 * static initialiser.
 */
#include "modReportKeys.h"

#include <QStringList>
#include <algorithm>
#include <tuple>

namespace modReportKeys {

namespace {

using L = Layout;
using D = DateDefault;
using S = Source;

// KeysOpening compares these names whole and with case, so a changed spelling here stops the
// reverse lookup from finding the window's keys.
const char* const AccountBooks = "frmDisplayAccountBooks";
const char* const AccountSummary = "frmDisplayAccountSummary";
const char* const TrialBalance = "frmDisplayTrialBalance";
const char* const Outstanding = "frmDisplayOutstanding";
const char* const BankStatement = "frmDisplayBankStatment";
const char* const InventoryBooks = "frmDisplayInventoryBooks";
const char* const StockStatus = "frmDisplayStockStatus";
const char* const InventorySummary = "frmDisplayInventorySummary";
const char* const Query = "frmDisplayQuery";
const char* const OrderReport = "frmDisplayOrderReport";
const char* const MISReport = "frmDisplayMISReport";
const char* const SalesTax = "frmDisplaySalesTax";
const char* const Excise = "frmDisplayExiseReports";
const char* const ProductAnalysis = "frmDisplayProductAnalysis";
const char* const SalesManSummary = "frmDisplaySalesManSummary";
const char* const Analysis = "frmDisplayAnalysis";
const char* const VATReport = "frmDisplayVATReport";

// A pair names a property of the report window and the place in the dialog its value comes from.
// With two dates, Row0 is the starting date and Row1 the ending date.
const Properties Dates{{"StartingDate", S::Row0}, {"EndingDate", S::Row1}};
// With a single date the entry stands in Row0 but fills EndingDate. Row1 would be the wrong source
// here, because OnReportDate hides the second row.
const Properties AsOn{{"EndingDate", S::Row0}};
// The 3 in PickName3 and PickCode3 goes with list and caption3 of a row, as PickName4 and
// PickCode4 go with list4 and caption4. A row using these sources therefore needs the matching
// list.
const Properties Ledger{
    {"AccountName", S::PickName3}, {"AccountCode", S::PickCode3}, {"StartingDate", S::Row0}, {"EndingDate", S::Row1}};
// Carries no AccountCode: the series chosen in the list reaches the register by its name alone.
const Properties Register{
    {"AccountName", S::PickName3}, {"StartingDate", S::Row0}, {"EndingDate", S::Row1}, {"MatCenterString", S::MatCentre}};
// The GroupFlag source does more than fill Flag. KeysOpening looks for it to tell a group's key
// (GRP_...) from an account's key when both open the same window with the same FormType.
const Properties Summary{{"AccountName", S::PickName3}, {"AccountCode", S::PickCode3}, {"GroupString", S::PickPath3},
                         {"StartingDate", S::Row0},     {"EndingDate", S::Row1},    {"Flag", S::GroupFlag}};
// The same properties as Summary, with the last member of the three pick properties set to true.
// Rows without a list (ASCONSOSUMMARY, built by Plain) and rows with one (GRP_ASCONSOSUMMARY,
// built by OfList) both use this set, so the pick cannot be taken for granted.
const Properties SummaryOfShownList{{"AccountName", S::PickName3, {}, true},
                                    {"AccountCode", S::PickCode3, {}, true},
                                    {"GroupString", S::PickPath3, {}, true},
                                    {"StartingDate", S::Row0},
                                    {"EndingDate", S::Row1},
                                    {"Flag", S::GroupFlag}};
// The as-on counterpart of Summary: there is one date, so Row0 goes to EndingDate and no
// StartingDate is passed.
const Properties GroupAsOn{{"AccountName", S::PickName3}, {"AccountCode", S::PickCode3}, {"GroupString", S::PickPath3},
                           {"EndingDate", S::Row0},       {"Flag", S::GroupFlag}};
const Properties Ageing{
    {"AccountName", S::PickName3}, {"AccountCode", S::PickCode3}, {"GroupString", S::PickPath3}, {"EndingDate", S::Row0}};
// Row1 is used twice: the ending date of the dialog is also handed over as the ClearingDate.
const Properties Bank{{"AccountName", S::PickName3}, {"AccountCode", S::PickCode3}, {"StartingDate", S::Row0},
                      {"EndingDate", S::Row1},       {"ClearingDate", S::Row1}};
// Leaves AccountCode out, as this set belongs to the trial balance over everything; TrialGroup
// below adds the code for the report on one group.
const Properties TrialAll{{"AccountName", S::PickName3}, {"EndingDate", S::Row0}};
// Has no GroupFlag source, so KeysOpening offers the two grouped trial keys for the account
// summary with FormType 8 whatever flag it is asked with.
const Properties TrialGroup{{"AccountName", S::PickName3}, {"AccountCode", S::PickCode3}, {"EndingDate", S::Row0}};
// Flag is filled here from the status list (list4). KeysOpening tests the source and not the
// property's name, so this Flag does not make a row count as one of the account or group pairs.
const Properties BillByAccount{{"AccountCode", S::PickCode3}, {"AccountName", S::PickName3},
                               {"StartingDate", S::Row0},     {"EndingDate", S::Row1},
                               {"Flag", S::PickName4}};
// A function and not a constant, because the fixed Method differs by row: 4 for BILL_BY_ONACC and
// 1 for BILL_BY_ADVANCE. Both open the same window with FormType 3, so Method is what separates
// them there.
Properties BillOneKind(int method)
{
    return {{"AccountCode", S::PickCode3}, {"AccountName", S::PickName3}, {"StartingDate", S::Row0},
            {"EndingDate", S::Row1},       {"Method", S::Fixed, method}};
}

// The account books with a pick list of names (ledgers, cash, sundry registers, bank keys).
ReportKey Names(const char* key, const char* heading, List list, int rows, Report report)
{
    // Designated initialisers must follow the order in which ReportKey declares its members, here
    // and in the builders below. The empty group has no window, which KeysOpening takes as no
    // second report.
    return {.key = key, .layout = L::SetFormatTwo, .heading = heading, .list = list, .listRows = rows,
            .first = D::StartOfYear, .second = D::LastVoucher, .report = std::move(report), .group = {}};
}

// The registers of a voucher type with its series list.
ReportKey Series(const char* key, const char* heading, int voucherType, unsigned flags, int formType)
{
    // voucherType and formType are separate numberings: SALES passes voucher type 9 and FormType
    // 4, SALES_RETURN 3 and 6. MatCentreHint is added to whatever flags the caller gives, so a key
    // built here must also be listed in OffersMatCentre.
    return {.key = key, .layout = L::SetFormatTwo2, .heading = heading, .caption3 = "Series",
            .caption0 = "Starting Date", .caption1 = "Ending Date", .list = List::Series, .listRows = 4,
            .voucherType = voucherType, .first = D::FirstOfMonth, .second = D::WorkingDate,
            .flags = flags | MatCentreHint, .report = {AccountBooks, formType, Register}, .group = {}};
}

// For reports that ask for dates alone: no list is set, so a property list used with it should not
// depend on a pick unless, as in SummaryOfShownList, the pick properties are marked for it.
ReportKey Plain(const char* key, const char* heading, D first, D second, Report report)
{
    return {.key = key, .layout = L::SetFormatOne, .heading = heading, .first = first, .second = second,
            .report = std::move(report), .group = {}};
}

// A single "Report Date", the last voucher date.
ReportKey OnReportDate(const char* key, const char* heading, Report report)
{
    // Row 0 is the one date shown. The reports built here use AsOn, which reads that row and
    // leaves the hidden second one alone.
    return {.key = key, .layout = L::SetFormatOne, .heading = heading, .caption0 = "Report Date",
            .first = D::LastVoucher, .second = D::Hidden, .report = std::move(report), .group = {}};
}

// A list of accounts or groups above one as-on date.
ReportKey AsOnDate(const char* key, const char* heading, List list, int rows, Report report, Report group = {})
{
    // A second report makes the row choose between the whole and one group, so AllOrGroup is set
    // exactly when group has a window. Braced initialisers are evaluated in the order written,
    // which means group.window is read before group is moved away. The cast gives both branches of
    // the condition the same unsigned type.
    return {.key = key, .layout = L::SetFormatTwo1, .heading = heading, .caption3 = "Group Name",
            .caption0 = "As On Date", .list = list, .listRows = rows, .first = D::LastVoucher,
            .flags = group.window ? unsigned(AllOrGroup) : 0u, .report = std::move(report), .group = std::move(group)};
}

// Like Names, but the caller chooses the caption of the list and both default dates; a monthly
// summary passes Hidden twice. The number of list rows keeps the default of ReportKey.
ReportKey OfList(const char* key, const char* heading, const char* caption, List list, D first, D second, Report report)
{
    return {.key = key, .layout = L::SetFormatTwo, .heading = heading, .caption3 = caption, .list = list,
            .first = first, .second = second, .report = std::move(report), .group = {}};
}

// ---- inventory, stock, order and production keys ------------------------------------------

const Properties ItemLedger{
    {"ItemName", S::PickName3}, {"ItemCode", S::PickCode3}, {"StartingDate", S::Row0}, {"EndingDate", S::Row1}};

// The common start of the inventory, tax and analysis rows. It sets no captions, options or flags,
// so a caller adds these to the returned row before pushing it into the table.
ReportKey InventoryRows(const char* key, Layout layout, const char* heading, List list, D first, D second,
                        Report report)
{
    // The remaining members are assigned one by one afterwards, which frees them from the
    // declaration order that the initialiser has to keep.
    ReportKey k{.key = key, .report = {}, .group = {}};
    k.layout = layout;
    k.heading = heading;
    k.list = list;
    k.first = first;
    k.second = second;
    k.report = std::move(report);
    return k;
}

// The registers shown in the query window of their voucher type.
ReportKey QueryRegister(const char* key, const char* heading, int voucherType)
{
    // The voucher type serves as the FormType of the query window, so ISALES opens it with 9. The
    // property list is empty: these rows name no property for the two dates.
    return InventoryRows(key, L::SetFormatOne, heading, List::None, D::FirstOfMonth, D::WorkingDate,
                         {Query, voucherType, {}});
}

// Item groups over an as-on date with "Show Stock Value" below it.
ReportKey GroupsOnDate(const char* key, const char* heading, AllRow all, Report report, Report group = {})
{
    // The second row is Design and not a date, because row 1 holds the "Show Stock Value" option;
    // that is why the reports built on this take ShowStockValue from Row1.
    ReportKey k = InventoryRows(key, L::SetFormatTwo1, heading, List::ItemGroups, D::LastVoucher, D::Design,
                                std::move(report));
    k.caption3 = "Group Name";
    k.caption0 = "As On Date";
    k.listRows = 6;
    k.all3 = all;
    // The leading 1 is the row the option stands on and has to agree with the Row1 source of
    // ShowStockValue. Moving the option to another row means changing that source in the property
    // lists too.
    k.options = {{1, false, "Show Stock Value", 480}};
    k.showMove = 480;
    k.growth = 480;
    // StockByGroup passes a second report, StockByName and IGROUPSUMMARY do not. Without one
    // neither the flag nor the group is set, so the row leads to its single report.
    if (group.window) {
        k.flags |= AllOrGroupByCode;
        k.group = std::move(group);
    }
    return k;
}

ReportKey StockByGroup(const char* key, const char* heading, int formType)
{
    // Two reports stand behind one dialog. The stock status gets ItemCode fixed at 0 together with
    // the material centres, while the summary of one group (FormType 9) gets the picked number and
    // no MatCenterString.
    ReportKey k = GroupsOnDate(key, heading, AllRow::Coded,
                               {StockStatus,
                                formType,
                                {{"ItemName", S::PickName3},
                                 {"ItemCode", S::Fixed, 0},
                                 {"EndingDate", S::Row0},
                                 {"MatCenterString", S::MatCentre},
                                 {"ShowStockValue", S::Row1}}},
                               {InventorySummary,
                                9,
                                {{"ItemName", S::PickName3},
                                 {"ItemCode", S::PickNumber3},
                                 {"EndingDate", S::Row0},
                                 {"ShowStockValue", S::Row1}}});
    // Has to be an OR: GroupsOnDate has already set AllOrGroupByCode, and a plain assignment would
    // drop the choice between the two reports.
    k.flags |= MatCentreHint;
    return k;
}

ReportKey StockByName(const char* key, const char* heading, int formType)
{
    // One report serves the all row and a single group alike: the picked number is passed as
    // ItemCode in both cases, and no name goes with it.
    ReportKey k = GroupsOnDate(key, heading, AllRow::Coded,
                               {StockStatus,
                                formType,
                                {{"EndingDate", S::Row0},
                                 {"ItemCode", S::PickNumber3},
                                 {"ShowStockValue", S::Row1},
                                 {"MatCenterString", S::MatCentre}}});
    k.flags |= MatCentreHint;
    return k;
}

// Shade and size: the heading names the shade and size labels (6 and 7).
ReportKey StockByShadeSize(const char* key, const char* heading, int formType)
{
    // Three options feed three properties: row 1 fills ShowStockValue, row 5 ShowStockValue1 and
    // row 6 ShowStockValue2. The all row is a Dash here and not Coded as in the other stock
    // reports, and the code is read through PickCodeOrAll3 to match.
    ReportKey k = InventoryRows(key, L::SetFormatTwo3, heading, List::ItemGroups, D::LastVoucher, D::Design,
                                {StockStatus,
                                 formType,
                                 {{"ItemCode", S::PickCodeOrAll3},
                                  {"ItemName", S::PickName3},
                                  {"EndingDate", S::Row0},
                                  {"ShowStockValue", S::Row1},
                                  {"ShowStockValue1", S::Row5},
                                  {"ShowStockValue2", S::Row6},
                                  {"MatCenterString", S::MatCentre}}});
    k.caption3 = "Group Name";
    k.caption0 = "As On Date";
    k.listRows = 6;
    k.all3 = AllRow::Dash;
    // The first number of an option is its row, so 1, 5 and 6 must stay in step with the Row1,
    // Row5 and Row6 sources above. The texts with %6 and %7 are templates to be passed through
    // WithLabels before they are shown.
    k.options = {{1, false, "Show Item Total Qty.", 480, 500},
                 {5, false, "Show Item Total %7 Detail", 0, 1000},
                 {6, true, "With %6 Detail", 0, 0, 3500}};
    k.showMove = 1300;
    k.growth = 480;
    k.flags |= MatCentreHint;
    return k;
}

// ---- statutory, tax, VAT and analysis keys -----------------------------------------------

const Properties FormOfParty{{"ItemName", S::PickName3}, {"Code", S::PickCode3},       {"FormName", S::PickName4},
                             {"FormCode", S::PickCode4}, {"StartingDate", S::Row0}, {"EndingDate", S::Row1}};
// The party travels as ItemName and Code, the names FormOfParty uses as well, so the sales tax
// window can read a party in the same way with or without a form.
const Properties Party{{"ItemName", S::PickName3}, {"Code", S::PickCode3}, {"StartingDate", S::Row0},
                       {"EndingDate", S::Row1}};
const Properties Form{{"FormName", S::PickName3}, {"FormCode", S::PickCode3}, {"StartingDate", S::Row0},
                      {"EndingDate", S::Row1}};

// The FormType is left empty, so KeysOpening takes the key itself for it. That is what
// distinguishes the eight form reports, which share one window.
ReportKey SalesTaxForm(const char* key, bool issued, Layout layout, List list, Properties properties)
{
    ReportKey k = InventoryRows(key, layout, issued ? "Form Issuable" : "Form Receivable", list, D::StartOfYear,
                                D::LastVoucher, {SalesTax, {}, std::move(properties)});
    // The layout is tested before the list because the one-party-one-form rows pass
    // SundryCashAccounts too. Tested the other way round, they would get the account caption but
    // neither the form caption nor the second list. With List::None no branch applies and the
    // captions keep their defaults.
    if (layout == L::SetFormatFour) {
        k.caption3 = "Account Name";
        k.caption4 = "Form Name";
        k.caption0 = "Starting Date";
        k.caption1 = "Ending Date";
        k.list4 = List::SalesTaxForms;
    } else if (list == List::SundryCashAccounts) {
        k.caption3 = "Account Name";
    } else if (list == List::SalesTaxForms) {
        k.caption3 = "Form Name";
    }
    return k;
}

// A product analysis over one classification, its all row (code 0) first.
ReportKey ProductAnalysisOf(const char* key, const char* heading, List list, const char* name, const char* code,
                            bool withPath = false)
{
    // The property names vary with the classification while the sources stay the same:
    // PROD_ANA_SIZE gives SizeName from PickName3 and SizeCode from PickCode3, followed by the two
    // dates.
    Properties properties{{name, S::PickName3}, {code, S::PickCode3}};
    if (withPath)
        properties.push_back({"ItemGroupString", S::PickPath3});
    properties.push_back({"StartingDate", S::Row0});
    properties.push_back({"EndingDate", S::Row1});
    ReportKey k = InventoryRows(key, L::SetFormatTwo, heading, list, D::StartOfYear, D::LastVoucher,
                                {ProductAnalysis, {}, std::move(properties)});
    // The all row carries a code so that the code property has a value when no single entry is
    // chosen.
    k.all3 = AllRow::Coded;
    k.listRows = 6;
    return k;
}

// The state VAT forms: the opener's heading, the proposed quarter.
ReportKey VatForm(const char* key)
{
    // No heading is stored. HeadingFromOpener marks that the opener brings it, and the Heading
    // source passes it on as FormHeadder. Code that reads heading directly must allow for null
    // here; WithLabels turns null into an empty text.
    ReportKey k = InventoryRows(key, L::SetFormatOne, nullptr, List::None, D::Quarter, D::Quarter,
                                {VATReport, {}, {{"FormHeadder", S::Heading}, {"StartingDate", S::Row0},
                                                 {"EndingDate", S::Row1}}});
    k.flags |= HeadingFromOpener;
    return k;
}

ReportKey GujaratVatForm(const char* key)
{
    // Starts from VatForm, so the heading rule, the quarter and the first three properties stay
    // the same; then the layout is replaced and two options are added. The options go to the end
    // of the property list as Option1 and Option2, from rows 5 and 6.
    ReportKey k = VatForm(key);
    k.layout = L::SetFormatTwo4;
    k.caption5 = "With Tax Invoice";
    k.caption6 = "With Retail Invoice";
    k.options = {{6, false}};
    k.report.properties.push_back({"Option1", S::Row5});
    k.report.properties.push_back({"Option2", S::Row6});
    return k;
}

// Bill by bill over parties or party groups and a status.
ReportKey BillByBill(const char* key, const char* heading, List list, const char* caption3, const char* caption0,
                     const char* caption1, D first, D second, Report report)
{
    // Rows 0 and 1 take their captions from the caller because they are not dates in every case:
    // BILL_BY_NUMBER uses them for a range of numbers. The status picked in list4 reaches the
    // report as Flag where the property list reads PickName4.
    ReportKey k = InventoryRows(key, L::SetFormatFour, heading, list, first, second, std::move(report));
    k.caption3 = caption3;
    k.caption4 = "Status";
    k.caption0 = caption0;
    k.caption1 = caption1;
    k.listRows = 6;
    k.list4 = List::Status;
    return k;
}

ReportKey MisLevel(const char* key, const char* heading, int formType)
{
    // Only row 0 is a date; the second is Design. The option stands on row 5, and Option1 reads
    // that same row.
    ReportKey k = InventoryRows(key, L::SetFormatTwo5, heading, List::None, D::LastVoucher, D::Design,
                                {MISReport, formType, {{"EndingDate", S::Row0}, {"Option1", S::Row5}}});
    k.caption0 = "As On Date";
    k.caption5 = "Include Zero Qty Lavel";
    k.options = {{5, true}};
    return k;
}

// Appends to the table MakeKeys has begun. A key must be new to the whole table, since Find stops
// at the first match and a later duplicate could not be reached.
void AddInventoryKeys(std::vector<ReportKey>& k)
{
    const D Year = D::StartOfYear, Last = D::LastVoucher, Work = D::WorkingDate, Month = D::FirstOfMonth;
    // Inventory books and registers.
    k.push_back(InventoryRows("IDAYBOOK", L::SetFormatOne, "Inventory Day Book", List::None, Work, Work,
                              {InventoryBooks, 1, Dates}));
    // push_back copies the row, so the caption has to be set before it; a change to the local
    // variable afterwards would not reach the table.
    ReportKey ledger = InventoryRows("ILEDGER", L::SetFormatTwo, "Stock Item Ledger", List::Items, Year, Last,
                                     {InventoryBooks, 2, ItemLedger});
    ledger.caption3 = "Item Name";
    k.push_back(ledger);
    // Uses both lists: the item fills the sources ending in 3 and the material centre those ending
    // in 4, so list4 and caption4 must be set with them.
    ReportKey mcLedger = InventoryRows("IMCLEDGER", L::SetFormatFour, "Item MC Ledger", List::Items, Year, Last,
                                       {InventoryBooks,
                                        3,
                                        {{"ItemName", S::PickName3},
                                         {"ItemCode", S::PickCode3},
                                         {"MCenterName", S::PickName4},
                                         {"MCenterCode", S::PickCode4},
                                         {"StartingDate", S::Row0},
                                         {"EndingDate", S::Row1}}});
    mcLedger.caption3 = "Item Name";
    mcLedger.caption4 = "MCenter Name";
    mcLedger.caption0 = "Starting Date";
    mcLedger.caption1 = "Ending Date";
    mcLedger.list4 = List::MatCentres;
    k.push_back(mcLedger);
    // Reuses ItemLedger, so the material centre picked in the list is handed over as ItemName and
    // ItemCode. The trailing underscore is there because register is a reserved word.
    ReportKey register_ = InventoryRows("IMATCNTREGISTER", L::SetFormatTwo, "Material Center Register",
                                        List::MatCentres, Year, Last, {InventoryBooks, 4, ItemLedger});
    register_.caption3 = "Mat. Center";
    k.push_back(register_);
    // These voucher types agree with the ones the Series rows of MakeKeys use: 9 for sales, 2 for
    // purchase, 3 and 10 for their returns.
    k.push_back(QueryRegister("ISALES", "Sales Register", 9));
    k.push_back(QueryRegister("IPURCHASE", "Purchase Register", 2));
    k.push_back(QueryRegister("ISALESRET", "Sales Return Register", 3));
    k.push_back(QueryRegister("IPURCHASERET", "Purchase Return Register", 10));
    k.push_back(QueryRegister("IMATISS", "Approval Issue Register", 11));
    k.push_back(QueryRegister("IMATRCPT", "Approval Receipt Register", 4));
    k.push_back(QueryRegister("ISTKTRANS", "Stock Transfer Register", 5));
    // The production types carry codes, so that the register knows which one was chosen.
    ReportKey production = InventoryRows("INV_PRODUCTION_REG", L::SetFormatTwo, "Production Register",
                                         List::ProductionTypes, Month, Work, {InventoryBooks, 12, ItemLedger});
    production.caption3 = "Prod. Type";
    k.push_back(production);
    k.push_back(InventoryRows("ISALEORD", L::SetFormatOne, "Sales Order Register", List::None, Month, Work,
                              {InventoryBooks, 15, Dates}));
    k.push_back(InventoryRows("IPURCHORD", L::SetFormatOne, "Purchase Order Register", List::None, Month, Work,
                              {InventoryBooks, 16, Dates}));

    // Stock status.
    k.push_back(StockByGroup("STOCKCLOSINGGROUP", "Stock Status - Closing Grouped", 1));
    k.push_back(StockByName("STOCKCLOSINGALPHA", "Stock Status - Closing Alpha", 2));
    k.push_back(StockByGroup("STOCKOPENINGGROUP", "Stock Status - Opening Groped", 3));
    k.push_back(StockByName("STOCKOPENINGALPHA", "Stock Status - Opening Alpha", 4));
    k.push_back(StockByShadeSize("STOCKCLOSINGSHADESIZE", "Stock Status - Closing By %6 %7", 10));
    k.push_back(StockByShadeSize("STOCKOPENINGSHADESIZE", "Stock Status - Opening By %6 %7", 11));
    // The two HOR rows share their headings with the two rows before them, so the FormType (12 and
    // 13 against 10 and 11) is what tells the report which form to show.
    k.push_back(StockByShadeSize("STOCKCLOSINGSHADESIZEHOR", "Stock Status - Closing By %6 %7", 12));
    k.push_back(StockByShadeSize("STOCKOPENINGSHADESIZEHOR", "Stock Status - Opening By %6 %7", 13));

    // Inventory summaries, order check and production.
    const Properties ItemDates = ItemLedger;
    // The braces hold tuples of one type although the texts differ in length, because std::tuple
    // deduces const char* from a literal. The literals live as long as the program, so keeping
    // their pointers in the table is sound after the loop ends.
    for (const auto& [key, heading, formType] :
         {std::tuple{"IDAILYBALANCE", "Item Daily Balance", 1}, std::tuple{"IDAILYSUMMARY", "Item Daily Summary", 2}}) {
        ReportKey r = InventoryRows(key, L::SetFormatTwo, heading, List::Items, Year, Last,
                                    {InventorySummary, formType, ItemDates});
        r.caption3 = "Item Name";
        k.push_back(r);
    }
    // Both date rows are Hidden, yet the property list still names Row0 and Row1 as the sources of
    // the period.
    ReportKey monthly = InventoryRows("IMONTHLYSUMMARY", L::SetFormatTwo, "Item Monthly Summary", List::Items,
                                      D::Hidden, D::Hidden, {InventorySummary, 3, ItemDates});
    monthly.caption3 = "Item Name";
    k.push_back(monthly);
    k.push_back(InventoryRows("ICONSOSUMMARY", L::SetFormatOne, "Consolidated Summary", List::None, Year, Last,
                              {InventorySummary, 4, Dates}));
    // Opens the same window and FormType as the second report of the two grouped stock rows.
    // KeysOpening for frmDisplayInventorySummary and 9 therefore returns STOCKCLOSINGGROUP,
    // STOCKOPENINGGROUP and IGROUPSUMMARY, in table order.
    k.push_back(GroupsOnDate("IGROUPSUMMARY", "Item Group Summary", AllRow::None,
                             {InventorySummary,
                              9,
                              {{"ItemName", S::PickName3},
                               {"ItemCode", S::PickCode3},
                               {"EndingDate", S::Row0},
                               {"ShowStockValue", S::Row1}}}));
    // Unlike the other rows of the SetFormatFour family, this one has no second list; its option
    // on row 5 goes to OptionValue1. The empty FormType makes the key stand for it.
    ReportKey order = InventoryRows("ORDER_REP_PARTY", L::SetFormatFour2, "Check Order (Party Wise)", List::Parties,
                                    Year, Last,
                                    {OrderReport,
                                     {},
                                     {{"AccountName", S::PickName3},
                                      {"AccountCode", S::PickCode3},
                                      {"StartingDate", S::Row0},
                                      {"EndingDate", S::Row1},
                                      {"OptionValue1", S::Row5}}});
    order.caption5 = "Incl Zero Order Items";
    order.listRows = 6;
    order.options = {{5, false}};
    k.push_back(order);
    k.push_back(InventoryRows("RAW_MATERIAL_CONSUME", L::SetFormatOne, "Raw Material Consume", List::None, Month,
                              Work, {InventorySummary, 22, Dates}));
    k.push_back(InventoryRows("FINISH_GOODS_PRODUCTION", L::SetFormatOne, "Finish Goods - Production", List::None,
                              Month, Work, {InventorySummary, 23, Dates}));
    k.push_back(InventoryRows("PRODUCTION_EXPENSES", L::SetFormatOne, "Expences (Production)", List::None, Month,
                              Work, {InventorySummary, 24, Dates}));

    // Stock levels.
    k.push_back(MisLevel("MIS_MIN_LEVEL", "Minimum lavel", 3));
    k.push_back(MisLevel("MIS_MAX_LEVEL", "Maximum lavel", 4));
    k.push_back(MisLevel("MIS_REORD_LEVEL", "Re Order lavel", 5));
}

void AddStatutoryKeys(std::vector<ReportKey>& k)
{
    const D Year = D::StartOfYear, Last = D::LastVoucher, Work = D::WorkingDate, Month = D::FirstOfMonth;
    // Sales-tax forms received and issued: one party or all, one form or all.
    const std::tuple<const char*, const char*, const char*, const char*, bool> forms[] = {
        {"FORM_REC_ONE_ONE", "FORM_REC_ONE_ALL", "FORM_REC_ALL_ONE", "FORM_REC_ALL_ALL", false},
        {"FORM_ISS_ONE_ONE", "FORM_ISS_ONE_ALL", "FORM_ISS_ALL_ONE", "FORM_ISS_ALL_ALL", true}};
    // A side that covers everything is expressed by leaving its properties out: ONE_ONE passes
    // party and form, ONE_ALL the party, ALL_ONE the form, and ALL_ALL just the dates. The layout
    // shrinks with them from two lists to one to none.
    for (const auto& [oneOne, oneAll, allOne, allAll, issued] : forms) {
        k.push_back(SalesTaxForm(oneOne, issued, L::SetFormatFour, List::SundryCashAccounts, FormOfParty));
        k.push_back(SalesTaxForm(oneAll, issued, L::SetFormatTwo, List::SundryCashAccounts, Party));
        k.push_back(SalesTaxForm(allOne, issued, L::SetFormatTwo, List::SalesTaxForms, Form));
        k.push_back(SalesTaxForm(allAll, issued, L::SetFormatOne, List::None, Dates));
    }
    // The registers with their series and "With Tin Number".
    for (const auto& [key, heading, voucherType, formType] :
         {std::tuple{"SALES_REGISTER_VAT", "Sales Register", 9, 20},
          std::tuple{"PURCH_REGISTER_VAT", "Purchase Register", 2, 21}}) {
        // Laid out like the rows Series builds and with the same properties as Register, but
        // FormType 20 or 21 and the extra option keep it apart from the plain registers.
        ReportKey r = InventoryRows(key, L::SetFormatTwo2, heading, List::Series, Month, Work,
                                    {AccountBooks,
                                     formType,
                                     {{"AccountName", S::PickName3},
                                      {"StartingDate", S::Row0},
                                      {"EndingDate", S::Row1},
                                      {"MatCenterString", S::MatCentre}}});
        r.caption3 = "Series";
        r.caption0 = "Starting Date";
        r.caption1 = "Ending Date";
        r.listRows = 4;
        r.voucherType = voucherType;
        // A plain assignment loses nothing here, as InventoryRows leaves the flags at their
        // default.
        r.flags = SundryDetail | OptionsRule | MatCentreHint;
        r.options = {{5, true, "With Tin Number"}};
        k.push_back(r);
    }
    // The sales and purchase summaries are alike in window, layout and dates. With no FormType
    // given, the key is what separates them, so renaming a key changes which report KeysOpening
    // matches.
    k.push_back(InventoryRows("SALE_TAX_SUMM", L::SetFormatOne, "Sales Tax Summary", List::None, Year, Last,
                              {SalesTax, {}, Dates}));
    k.push_back(InventoryRows("PURC_TAX_SUMM", L::SetFormatOne, "Purchase Tax Summary", List::None, Year, Last,
                              {SalesTax, {}, Dates}));
    // Central excise.
    for (const auto& [key, heading] : {std::pair{"RG-I_REGISTER", "RG-I Regsiter"},
                                       std::pair{"RG23A-I_REGISTER", "RG 23A-I Regsiter"}}) {
        ReportKey r = InventoryRows(key, L::SetFormatTwo, heading, List::Items, Year, Last, {Excise, {}, ItemLedger});
        r.caption3 = "Item Name";
        k.push_back(r);
    }
    for (const auto& [key, heading] :
         {std::pair{"PLA_REGISTER", "PLA Register"}, std::pair{"RG23A-II_REGISTER", "RG 23A-II Register"},
          std::pair{"RG23C-II_REGISTER", "RG 23C-II Register"},
          std::pair{"EXISE_DUTY_REGISTER", "Exise Duty Register"}})
        k.push_back(InventoryRows(key, L::SetFormatOne, heading, List::None, Year, Last, {Excise, {}, Dates}));

    // Product analysis by each classification.
    k.push_back(ProductAnalysisOf("PROD_ANA_DEPT", "Product Analysis (%1 Wise)", List::Departments, "DepartmentName",
                                  "DepartmentCode"));
    k.push_back(ProductAnalysisOf("PROD_ANA_COMP", "Product Analysis (%2 Wise)", List::Brands, "CompanyName",
                                  "CompanyCode"));
    k.push_back(ProductAnalysisOf("PROD_ANA_TYPE", "Product Analysis (%3 Wise)", List::ProductTypes, "TypeName",
                                  "TypeCode"));
    k.push_back(ProductAnalysisOf("PROD_ANA_STYL", "Product Analysis (%4 Wise)", List::ProductStyles, "StyleName",
                                  "StyleCode"));
    k.push_back(
        ProductAnalysisOf("PROD_ANA_SOLE", "Product Analysis (%5 Wise)", List::Soles, "SoleName", "SoleCode"));
    // Size is %7 and shade is %6, the same numbers the stock rows by shade and size use. They must
    // agree, since one list of labels serves WithLabels by position.
    k.push_back(
        ProductAnalysisOf("PROD_ANA_SIZE", "Product Analysis (%7 Wise)", List::Sizes, "SizeName", "SizeCode"));
    k.push_back(
        ProductAnalysisOf("PROD_ANA_SHADE", "Product Analysis (%6 Wise)", List::Shades, "ShadeName", "ShadeCode"));
    // The one analysis that asks for withPath: ItemGroupString is added between the code and the
    // dates, and the list is the variant by path that supplies it.
    k.push_back(ProductAnalysisOf("PROD_ANA_ITEM_GROUP", "Product Analysis (Item Group)", List::ItemGroupsByPath,
                                  "ItemGroupName", "ItemGroupCode", true));
    k.push_back(
        ProductAnalysisOf("PROD_ANA_ITEM_1", "Product Analysis (Item Wise)", List::Items, "ItemName", "ItemCode"));
    // Identical to the row before it except for the key, which through the empty FormType is also
    // the sole difference KeysOpening can see.
    k.push_back(
        ProductAnalysisOf("PROD_ANA_ITEM_2", "Product Analysis (Item Wise)", List::Items, "ItemName", "ItemCode"));

    // Salesman day report and the special-feature and shade-and-size analyses.
    k.push_back(InventoryRows("SALES_MAN_DAILY", L::SetFormatOne, "%8 Day Report", List::None, Month, Work,
                              {SalesManSummary, 1, Dates}));
    // Headings may repeat, as the two shade and size rows show; it is the key that has to be
    // unique.
    for (const auto& [key, heading] :
         {std::pair{"SALES_ITEM_SPC_FEATURE", "Sales Analysis - Sp.Feature"},
          std::pair{"PURCH_ITEM_SPC_FEATURE", "Purchase Analysis - Sp.Feature"},
          std::pair{"SALES_ITEM_SHADE_SIZE", "Product Analysis (%6/%7)"},
          std::pair{"PURCH_ITEM_SHADE_SIZE", "Product Analysis (%6/%7)"}})
        k.push_back(InventoryRows(key, L::SetFormatOne, heading, List::None, Month, Work, {Analysis, {}, Dates}));

    // The state VAT registers and returns.
    for (const char* key :
         {"VAT_SALES_DETAIL_MONTHLY", "VAT_PURCH_DETAIL_MONTHLY", "VAT_SALES_DETAIL_DAILY", "VAT_PURCH_DETAIL_DAILY",
          "VAT_PURCHASE_REGISTER_1", "VAT_PURCHASE_REGISTER_2", "VAT_SALES_REGISTER_8", "VAT_SALES_REGISTER_82",
          "VAT_PURCHASE_REGISTER", "VAT_SALES_REGISTER_91", "VAT_SALES_REGISTER_9", "VAT_RETURN_10", "VAT_RETURN_12"})
        k.push_back(VatForm(key));
    for (const char* key : {"GJ_201A", "GJ_201B", "GJ_202A"})
        k.push_back(GujaratVatForm(key));
}

// Builds the whole table in one pass. The order of the calls is the order in which KeysOpening
// returns its matches, so moving a row changes that list but not the result of Find.
std::vector<ReportKey> MakeKeys()
{
    const D Year = D::StartOfYear, Last = D::LastVoucher, Work = D::WorkingDate, Month = D::FirstOfMonth;
    const D Hidden = D::Hidden;
    std::vector<ReportKey> k;
    // Account books.
    k.push_back(Plain("DAYBOOK", "Day Book", Work, Work, {AccountBooks, 1, Dates}));
    k.push_back(Names("LEDGER", "Account Ledger", List::Accounts, 6, {AccountBooks, 2, Ledger}));
    k.push_back(Names("LEDGER_SUMMARY", "Account Ledger Summary", List::Accounts, 6, {AccountBooks, 18, Ledger}));
    k.push_back(Names("CASH", "Cash / Bank Book", List::CashAccounts, 5, {AccountBooks, 3, Ledger}));
    k.push_back(Series("SALES", "Sales Register", 9, SundryDetail | OptionsRule, 4));
    // Shares voucher type 9, and so the same series, with SALES. It leaves out SundryDetail and
    // OptionsRule and opens FormType 22.
    k.push_back(Series("SALES_DETAIL", "Sales Summary", 9, 0, 22));
    k.push_back(Series("SALES_RETURN", "Sales Return Register", 3, SundryDetail | OptionsRule, 6));
    k.push_back(Series("PURCHASE", "Purchase Register", 2, SundryDetail | OptionsRule, 5));
    k.push_back(Series("PURCHASE_RETURN", "Purchase Return Register", 10, SundryDetail | OptionsRule, 7));
    k.push_back(Plain("PAYMENT", "Payment Register", Month, Work, {AccountBooks, 8, Dates}));
    k.push_back(Plain("RECEIPT", "Receipt Register", Month, Work, {AccountBooks, 9, Dates}));
    k.push_back(Plain("JOURNAL", "Journal Register", Month, Work, {AccountBooks, 10, Dates}));
    k.push_back(Plain("DEBIT_NOTE", "Debit Note Register", Month, Work, {AccountBooks, 11, Dates}));
    k.push_back(Plain("CREDIT_NOTE", "Credit Note Register", Month, Work, {AccountBooks, 12, Dates}));
    // Uses Ledger, so the chosen bill sundry is passed as AccountName and AccountCode.
    k.push_back(Names("ACC_REG_SALES_SUNDRY", "Sales Sundry Register", List::BillSundries, 5,
                      {AccountBooks, 17, Ledger}));
    k.push_back(Names("ACC_REG_PURCHASE_SUNDRY", "Purchase Sundry Register", List::BillSundries, 5,
                      {AccountBooks, 13, Ledger}));
    k.push_back(Plain("AUDIT_REPORT", "Audit Report", Work, Work, {AccountBooks, 19, Dates}));
    // The name handed over is fixed at "-ALL-" whatever is picked; the choice in the list reaches
    // the report through AccountCode alone. Both date rows are Hidden.
    k.push_back(OfList("MONTHLY_SALES_SUMMARY", "Monthly Sales Summary", "Sales Account", List::SalesAccounts, Hidden,
                       Hidden,
                       {AccountBooks,
                        23,
                        {{"AccountName", S::Fixed, QStringLiteral("-ALL-")},
                         {"AccountCode", S::PickCode3},
                         {"StartingDate", S::Row0},
                         {"EndingDate", S::Row1},
                         {"MatCenterString", S::MatCentre}}}));

    // Bank reconciliation: FormType is the key itself.
    k.push_back(Names("BANK_RECON_ALL", "Check Bank Entries", List::BankAccounts, 6, {BankStatement, {}, Bank}));
    // Works on a copy, because Bank is shared with the two other reconciliation rows, which must
    // not receive OptionValue1.
    Properties unclear = Bank;
    unclear.push_back({"OptionValue1", S::Fixed, -1});
    k.push_back(Names("BANK_RECON_ALL_UNCLEAR", "Uncleared Bank  Entries", List::BankAccounts, 6,
                      {BankStatement, {}, unclear}));
    k.push_back(Names("BANK_RECON_STATMENT", "Bank Reconciliation Statment", List::BankAccounts, 6,
                      {BankStatement, {}, Bank}));

    // Account summaries of one account and of one group.
    const char* account = "Account Name";
    const char* group = "Account Group";
    // This row and GRP_ASDAILYBALANCE below open the same window with FormType 1. Asked with the
    // flag "GROUP", KeysOpening returns the GRP_ key; with another flag it returns this one. A new
    // group variant therefore needs the GRP_ prefix.
    k.push_back(OfList("ASDAILYBALANCE", "Daily Balance", account, List::AccountsByPath, Year, Last,
                       {AccountSummary, 1, Summary}));
    k.push_back(OfList("ASDAILYSUMMARY", "Daily Summary", account, List::AccountsByPath, Year, Last,
                       {AccountSummary, 2, Summary}));
    k.push_back(OfList("ASMONTHLYSUMMARY", "Monthly Summary", account, List::AccountsByPath, Hidden, Hidden,
                       {AccountSummary, 3, Summary}));
    k.push_back(Plain("ASCONSOSUMMARY", "Consolidated Summary", Year, Last, {AccountSummary, 4, SummaryOfShownList}));
    k.push_back(AsOnDate("ASGROUP", "Account Group Summary", List::GroupsByPath, 6, {AccountSummary, 8, GroupAsOn}));
    k.push_back(Plain("TRANS_ACC_SUMMARY", "Transaction Summary", Work, Work, {AccountSummary, 5, SummaryOfShownList}));
    k.push_back(OfList("GRP_ASDAILYBALANCE", "Group Daily Balance", group, List::GroupsByPath, Year, Last,
                       {AccountSummary, 1, Summary}));
    k.push_back(OfList("GRP_ASDAILYSUMMARY", "Group Daily Summary", group, List::GroupsByPath, Year, Last,
                       {AccountSummary, 2, Summary}));
    k.push_back(OfList("GRP_ASMONTHLYSUMMARY", "Group Monthly Summary", group, List::GroupsByPath, Hidden, Hidden,
                       {AccountSummary, 3, Summary}));
    k.push_back(OfList("GRP_ASCONSOSUMMARY", "Group Consolidated Summary", group, List::GroupsByPath, Year, Last,
                       {AccountSummary, 4, SummaryOfShownList}));
    k.push_back(OfList("GRP_TRANS_ACC_SUMMARY", "Group Transaction Summary", group, List::GroupsByPath, Work, Work,
                       {AccountSummary, 5, SummaryOfShownList}));
    // No menu a user reaches passes it; laid out as the group summary its report expects.
    k.push_back(AsOnDate("GRP_ASGROUP", "Account Group Summary", List::GroupsByPath, 6, {AccountSummary, 8, GroupAsOn}));

    // Trial balance: "-ALL-" is the whole trial balance, a group its group summary.
    k.push_back(AsOnDate("TRIAL_CLOSE_GROUP", "Closing Trial (Grouped)", List::TrialGroups, 6,
                         {TrialBalance, 1, TrialAll}, {AccountSummary, 8, TrialGroup}));
    k.push_back(AsOnDate("TRIAL_OPEN_GROUP", "Opening Trial (Grouped)", List::TrialGroups, 6,
                         {TrialBalance, 3, TrialAll}, {AccountSummary, 8, TrialGroup}));
    k.push_back(OnReportDate("TRIALOPENALPHA", "Opening Trial", {TrialBalance, 4, AsOn}));
    k.push_back(OnReportDate("TRIALCLOSEALPHA", "Closing Trial", {TrialBalance, 2, AsOn}));

    // Outstanding, ageing and credit limits.
    k.push_back(OnReportDate("OUTSTANDRECEIVE", "Amount Receivable", {Outstanding, 1, AsOn}));
    k.push_back(OnReportDate("OUTSTANDPAY", "Amount Payable", {Outstanding, 2, AsOn}));
    k.push_back(AsOnDate("OUTSTAND_AGEINGREC", "Aging Analysis (Receivable)", List::PartyGroups, 5,
                         {Outstanding, 5, Ageing}));
    k.push_back(AsOnDate("OUTSTAND_AGEINGPAY", "Aging Analysis (Payable)", List::PartyGroups, 5,
                         {Outstanding, 6, Ageing}));
    k.push_back(OnReportDate("CREDIT_LIMIT", "Credit Limit", {Outstanding, 4, AsOn}));

    // Bill by bill over parties or party groups and a status, or of one kind of reference.
    k.push_back(BillByBill("BILL_BY_ACCOUNT", "Bill By Bill - By Account", List::Parties, "Account Name",
                           "Starting Date", "Ending Date", Year, Last, {Outstanding, 3, BillByAccount}));
    // The two rows hold bill numbers here, so they feed FromNo and ToNo and no period is passed.
    k.push_back(BillByBill("BILL_BY_NUMBER", "Bill By Bill - By Number", List::Parties, "Account Name", "From Number",
                           "To Number", D::Number, D::Number,
                           {Outstanding,
                            3,
                            {{"AccountCode", S::PickCode3},
                             {"AccountName", S::PickName3},
                             {"FromNo", S::Row0},
                             {"ToNo", S::Row1},
                             {"Flag", S::PickName4}}}));
    // A group is passed by its path alone; the absence of AccountCode and AccountName marks the
    // difference from the rows by account, which share FormType 3.
    k.push_back(BillByBill("BILL_BY_ACC_GROUP", "Bill By Bill - By Group", List::PartyGroups, "Group Name",
                           "Starting Date", "Ending Date", Year, Last,
                           {Outstanding,
                            3,
                            {{"GroupString", S::PickPath3},
                             {"StartingDate", S::Row0},
                             {"EndingDate", S::Row1},
                             {"Flag", S::PickName4}}}));
    // Names does not set an all row, so it is added to the local row before the row is pushed.
    for (const auto& [key, heading, method] : {std::tuple{"BILL_BY_ONACC", "Bill to Bill (On Account)", 4},
                                               std::tuple{"BILL_BY_ADVANCE", "Bill to Bill (Advance)", 1}}) {
        ReportKey r = Names(key, heading, List::Parties, 6, {Outstanding, 3, BillOneKind(method)});
        r.all3 = AllRow::Coded;
        k.push_back(r);
    }

    AddInventoryKeys(k);
    AddStatutoryKeys(k);
    return k;
}

} // namespace

// The switch has no default, so a compiler can warn when a new layout is not handled. DateRange,
// like a value outside the enumeration, ends at the common return below and yields
// "CheckFormType".
const char* LayoutName(Layout layout)
{
    switch (layout) {
    case L::SetFormatOne: return "SetFormatOne";
    case L::SetFormatTwo: return "SetFormatTwo";
    case L::SetFormatTwo1: return "SetFormatTwo1";
    case L::SetFormatTwo2: return "SetFormatTwo2";
    case L::SetFormatTwo3: return "SetFormatTwo3";
    case L::SetFormatTwo4: return "SetFormatTwo4";
    case L::SetFormatTwo5: return "SetFormatTwo5";
    case L::SetFormatThree: return "SetFormatThree";
    case L::SetFormatThree2: return "SetFormatThree2";
    case L::SetFormatFour: return "SetFormatFour";
    case L::SetFormatFour2: return "SetFormatFour2";
    case L::DateRange: break;
    }
    return "CheckFormType";
}

// A local static is built once, on the first call, and C++ makes that safe when several threads
// call together. Because the vector is const and not resized afterwards, references and pointers
// into it stay valid until the program ends.
const std::vector<ReportKey>& Keys()
{
    static const std::vector<ReportKey> keys = MakeKeys();
    return keys;
}

// Compares whole keys with case, from the start of the table. An unknown or empty key gives null,
// which the caller has to test; a pointer that is found belongs to the table and must not be
// deleted.
const ReportKey* Find(const QString& key)
{
    for (const ReportKey& row : Keys())
        if (key == QLatin1String(row.key))
            return &row;
    return nullptr;
}

// Lists the keys whose first or second report opens the window. An invalid formType matches every
// FormType; the flag matters just for reports with a GroupFlag source. The result is empty when
// nothing matches.
QStringList KeysOpening(const QString& window, const QVariant& formType, const QString& flag)
{
    // A flag other than "GROUP", in upper or lower case, counts as the account side, an empty one
    // too.
    const bool group = flag.compare(QLatin1String("GROUP"), Qt::CaseInsensitive) == 0;
    QStringList keys;
    for (const ReportKey& key : Keys())
        for (const Report* report : {&key.report, &key.group}) {
            // Most rows have no second report; its null window is tested before it is made into a
            // string and compared.
            if (!report->window || window != QLatin1String(report->window))
                continue;
            // A report without a FormType is identified by its key, so PLA_REGISTER is found by
            // asking the excise window for "PLA_REGISTER".
            const QVariant shown = report->formType.isValid() ? report->formType : QVariant(QString::fromLatin1(key.key));
            // Both sides are compared as text, so a FormType given as the number 9 and one given
            // as "9" match the same rows.
            if (formType.isValid() && shown.toString().compare(formType.toString(), Qt::CaseInsensitive) != 0)
                continue;
            const bool flagged = std::any_of(report->properties.begin(), report->properties.end(),
                                             [](const Property& p) { return p.source == Source::GroupFlag; });
            // Keeps a flagged report when prefix and flag agree: GRP_ with "GROUP", or neither.
            // ASGROUP asked for with "GROUP" is skipped, and GRP_ASGROUP is taken instead.
            if (flagged && QString::fromLatin1(key.key).startsWith(QLatin1String("GRP_")) != group)
                continue;
            // Both reports of one row can match the same question, so a key already listed is not
            // added again.
            if (!keys.contains(QString::fromLatin1(key.key)))
                keys << QString::fromLatin1(key.key);
        }
    return keys;
}

// Replaces %1 to %8 by the label at that position, counted from 1. If the sixth label is "Shade"
// and the seventh "Size", "Closing By %6 %7" becomes "Closing By Shade Size". Inserted labels are
// not scanned again, so a percent sign inside one stays as it is.
QString WithLabels(const char* text, const QStringList& labels)
{
    const QString source = QString::fromLatin1(text ? text : "");
    QString out;
    for (qsizetype i = 0; i < source.size(); ++i) {
        const QChar c = source.at(i);
        // The length is checked before the next character is read, so a percent sign at the end of
        // the text is copied unchanged, as is one followed by something else, such as %9.
        if (c == QLatin1Char('%') && i + 1 < source.size() && source.at(i + 1) >= QLatin1Char('1') &&
            source.at(i + 1) <= QLatin1Char('8')) {
            const int n = source.at(i + 1).digitValue();
            // A placeholder beyond the end of the list vanishes: with six labels, %7 leaves
            // nothing behind, and the spaces around it remain.
            if (n <= labels.size())
                out += labels.at(n - 1);
            // Steps onto the digit, and the loop's own increment then steps past it; without this
            // the digit would be copied after the label.
            ++i;
            continue;
        }
        out += c;
    }
    return out;
}

// The first month after a quarter still proposes the quarter just ended, except April, which
// proposes April to June. So 15 January 2007 gives 1 October to 31 December 2006, while 15
// February 2007 gives 1 January to 31 March 2007. July and October look back in the same way as
// January.
std::pair<QDate, QDate> ProposedQuarter(const QDate& working)
{
    const int y = working.year();
    switch (working.month()) {
    // January is the one month whose quarter lies in the previous year, hence y - 1 for both
    // dates.
    case 1: return {QDate(y - 1, 10, 1), QDate(y - 1, 12, 31)};
    case 2:
    case 3: return {QDate(y, 1, 1), QDate(y, 3, 31)};
    case 4:
    case 5:
    case 6:
    case 7: return {QDate(y, 4, 1), QDate(y, 6, 30)};
    case 8:
    case 9:
    case 10: return {QDate(y, 7, 1), QDate(y, 9, 30)};
    // Takes November and December. An invalid date also lands here, since Qt reports year and
    // month 0 for it; year 0 does not exist in QDate, so both dates returned are invalid.
    default: return {QDate(y, 10, 1), QDate(y, 12, 31)};
    }
}

// Names the same fifteen keys that carry MatCentreHint in the table, but as a list of its own. A
// report that gains or loses the flag has to be changed here as well, or the two disagree.
// MONTHLY_SALES_SUMMARY reads the MatCentre source yet is in neither.
bool OffersMatCentre(const QString& key)
{
    static const QStringList keys{
        QStringLiteral("STOCKCLOSINGSHADESIZE"), QStringLiteral("STOCKOPENINGSHADESIZE"),
        QStringLiteral("STOCKCLOSINGSHADESIZEHOR"), QStringLiteral("STOCKOPENINGSHADESIZEHOR"),
        QStringLiteral("STOCKCLOSINGALPHA"), QStringLiteral("STOCKCLOSINGGROUP"),
        QStringLiteral("STOCKOPENINGALPHA"), QStringLiteral("STOCKOPENINGGROUP"),
        QStringLiteral("SALES"), QStringLiteral("SALES_DETAIL"),
        QStringLiteral("SALES_RETURN"), QStringLiteral("PURCHASE"),
        QStringLiteral("PURCHASE_RETURN"), QStringLiteral("SALES_REGISTER_VAT"),
        QStringLiteral("PURCH_REGISTER_VAT")};
    // An exact comparison with case; an unknown or empty key answers false.
    return keys.contains(key);
}

} // namespace modReportKeys
