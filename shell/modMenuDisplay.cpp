/*
 * Builds the Display menu as a flat vector of rows and carries out the two bill-to-bill items that
 * need a dialog first. Rows() runs five Add functions over one vector; a submenu is tied to its
 * items only by its heading naming their array, so the two strings must match exactly. Most items
 * just describe a window and the properties to open it with, so building the rows opens nothing.
 * The TDS entries and the two bill-to-bill items carry functions instead, which run on the click.
 * Apart from constant names and tables no state is kept here.
 */
#include "modMenuDisplay.h"

#include "clsCompany.h"
#include "clsInformation.h"
#include "clsRecordColumn.h"
#include "clsWindowOpener.h"
#include "frmDate.h"
#include "modCommon.h"

#include <QWidget>

namespace modMenuDisplay {

namespace {

using namespace modMenuBar;
using S = State;

// These strings are property names handed to the window opener, so their spelling, "FormHeadding"
// included, is part of the contract with the windows. Rows() reads them, so it must not be called
// while the program's static objects are still being constructed.
const QString DisplayForm = QStringLiteral("DisplayForm");
const QString FormHeadding = QStringLiteral("FormHeadding");
const QString FormType = QStringLiteral("FormType");

// The report options window for a report key (and the heading it passes on).
OpenWindow Report(const char* key)
{
    // Only DisplayForm is set here. The one options window serves many reports, so the key alone
    // tells it which report was picked, and a wrong key still compiles.
    return Window("frmDisplayInDate", {{DisplayForm, QString::fromLatin1(key)}});
}
// Used where the heading has to be stated apart from the key, as in the VAT reports: the heading
// may differ from the menu caption, for example "Form 7 (PART I)" passes "VAT Form - 7 (Part I)".
OpenWindow Report(const char* key, const char* heading)
{
    // Properties are set in list order, so the window gets its report key before the heading.
    return Window("frmDisplayInDate", {{DisplayForm, QString::fromLatin1(key)}, {FormHeadding, QString::fromLatin1(heading)}});
}
// For windows that are told what to show through FormType instead of DisplayForm. QVariant lets
// one helper take a number, such as 21 for "Daily Sales Data", or a word, such as "BALANCE_SHEET".
OpenWindow WithType(const char* window, const QVariant& formType)
{
    return Window(window, {{FormType, formType}});
}

// An entry of Display's TDS Reports: there is no TDS report in this program; the user is told
// so and the company stays open.
Run NoTdsReport(const char* caption)
{
    // Converted once, while the rows are built, so that the function below owns its text and
    // doesn't depend on the caller's pointer.
    const QString name = QString::fromLatin1(caption);
    // The name is captured by value because the function is stored in the row and runs long after
    // NoTdsReport has returned. The owner is ignored, as no window is opened.
    return Run{[name](QWidget*) {
        modGloble::ShowMessage(clsWindowOpener::NotAvailableText(name), clsInformation::IconWarning,
                               clsInformation::StyleOk);
    }};
}

// Adds the items directly under Display. Almost all are headings whose arrays are filled by the
// other Add functions, so a new heading here also needs rows under the same array name there.
void AddFirstLevel(std::vector<Row>& rows)
{
    // Indexes are identities, not positions: items are looked up by array and index, so an
    // existing one must not be renumbered. The gaps leave room; a new item between 14 and 18 could
    // take 16 and leave its neighbours alone. Rows are pushed in ascending index, which keeps the
    // menu order readable from the code.
    const char* a = "mnuDisplaySub";
    rows.push_back(Item(a, 0, "Balance Sheet", WithType("frmDisplayBalanceSheet", QStringLiteral("BALANCE_SHEET"))));
    // Listed without an action: the row exists, so its index is a known one, and a click does
    // nothing.
    rows.push_back(Item(a, 1, "Schedule Balance Sheet *", Nothing{}));
    rows.push_back(Submenu(a, 5, "Trial Balance", "mnuDisplayTrial"));
    rows.push_back(Submenu(a, 8, "Account Books", "mnuDisplayAccBook"));
    rows.push_back(Submenu(a, 10, "Account Summary", "mnuDisplayAccSumary"));
    rows.push_back(Submenu(a, 12, "Account Group Summary", "mnuDisplayAccGrpSumary"));
    rows.push_back(Submenu(a, 14, "Outstanding Analysis", "mnuDisplayOutstanding"));
    // A hidden heading still has its array filled in AddAccounts, so showing it takes only a
    // change of state here. The same holds for Depreciation Chart, Excise Reports and Consumption
    // Analysis further down.
    rows.push_back(Submenu(a, 18, "Intrest Calculation", "mnuDisplayIntrest", S::Hidden));
    rows.push_back(Submenu(a, 21, "Depreciation Chart", "mnuDisplayDepreChart", S::Hidden));
    rows.push_back(Submenu(a, 23, "Bank Reconciliation", "mnuDisplayBankRec"));
    rows.push_back(Separator(a, 25));
    rows.push_back(Submenu(a, 30, "Stock Status", "mnuDisplayStkStatus"));
    rows.push_back(Submenu(a, 34, "Inventory Books", "mnuDisplayInvBook"));
    rows.push_back(Submenu(a, 38, "Inventory Summary", "mnuDisplayInvSummary"));
    rows.push_back(Separator(a, 43));
    rows.push_back(Submenu(a, 48, "Sales Tax Reports", "mnuDisplaySTRpt"));
    rows.push_back(Submenu(a, 51, "Excise Reports", "mnuDisplayExiseSub", S::Hidden));
    rows.push_back(Submenu(a, 53, "TDS Reports", "mnuDisplayTDSSub"));
    rows.push_back(Separator(a, 54));
    rows.push_back(Submenu(a, 56, "Order Status", "mnuDisplayOrderReport"));
    rows.push_back(Separator(a, 57));
    rows.push_back(Submenu(a, 58, "MIS Reports", "mnuDisplayMIS"));
    rows.push_back(Submenu(a, 61, "Sales Analysis", "mnuDisplaySaleAna"));
    rows.push_back(Submenu(a, 66, "Purchase Analysis", "mnuDisplayPurcAna"));
    rows.push_back(Submenu(a, 71, "Approval Issue-Reciept Analysis", "mnuDisplayIssuAna"));
    rows.push_back(Submenu(a, 73, "Product Analysis", "mnuDisplayProdAna"));
    rows.push_back(Submenu(a, 74, "Sales-Man Analysis", "mnuDisplaySalesManAna"));
    rows.push_back(Submenu(a, 76, "Consumption Analysis", "mnuDisplayConsAna", S::Hidden));
    rows.push_back(Submenu(a, 85, "Query System", "mnuDisplayQrySys"));
}

// Fills the arrays of the accounting submenus: trial balance, books, both summaries, outstanding,
// interest, depreciation and bank reconciliation. Each block sets a short local for its array
// name, so a row pushed with the wrong local lands in another submenu without an error.
void AddAccounts(std::vector<Row>& rows)
{
    const char* t = "mnuDisplayTrial";
    rows.push_back(Item(t, 1, "Closing Trial - Grouped", Report("TRIAL_CLOSE_GROUP")));
    rows.push_back(Item(t, 2, "Closing Trial - Alphabetical", Report("TrialCloseAlpha")));
    rows.push_back(Separator(t, 3));
    rows.push_back(Item(t, 4, "Opening Trial - Grouped", Report("TRIAL_OPEN_GROUP")));
    rows.push_back(Item(t, 5, "Opening Trial - Alphabetical", Report("TrialOpenAlpha")));

    const char* b = "mnuDisplayAccBook";
    // Index, caption and report key. The key can't be derived from the caption: "Sales Summary" at
    // 43 goes with "SALES_DETAIL", and "Cash/Bank Books" at 31 with "Cash".
    const std::tuple<int, const char*, const char*> books[] = {
        {11, "Day Book", "DayBook"},
        {21, "Ledger", "Ledger"},
        {31, "Cash/Bank Books", "Cash"},
        {41, "Sales Register", "Sales"},
        {43, "Sales Summary", "SALES_DETAIL"},
        {51, "Purchase Register", "Purchase"},
        {61, "Sales Return Register", "Sales_Return"},
        {71, "Purchase Return Register", "Purchase_Return"},
        {81, "Payment Register", "Payment"},
        {91, "Receipt Register", "Receipt"},
        {101, "Journal Register", "Journal"},
        {111, "Debit Note Register", "Debit_Note"},
        {121, "Credit Note Register", "Credit_Note"},
    };
    // Each tuple becomes one row, so {21, "Ledger", "Ledger"} gives item 21 of the account books
    // with DisplayForm "Ledger".
    for (const auto& [index, caption, key] : books)
        rows.push_back(Item(b, index, caption, Report(key)));
    rows.push_back(Separator(b, 131));
    rows.push_back(Item(b, 151, "Ledger Summary", Report("LEDGER_SUMMARY")));
    rows.push_back(Separator(b, 201));
    rows.push_back(Item(b, 211, "Sales Sundry Register", Report("ACC_REG_SALES_SUNDRY")));
    rows.push_back(Item(b, 231, "Purchase Sundry Register", Report("ACC_REG_PURCHASE_SUNDRY")));

    // The account summary and the group summary: the same items, the group's keys with "Grp_".
    for (const bool group : {false, true}) {
        // Chosen per pass: false fills the account summary, true the group summary. An item added
        // in this loop appears in both menus unless it tests group.
        const char* s = group ? "mnuDisplayAccGrpSumary" : "mnuDisplayAccSumary";
        // Adds the prefix on the group pass only: "asDailyBalance" stays as it is for accounts and
        // becomes "Grp_asDailyBalance" for groups. Both forms of a key therefore have to be known
        // to the report options window.
        const auto key = [group](const char* k) {
            return Window("frmDisplayInDate",
                          {{DisplayForm, (group ? QStringLiteral("Grp_") : QString()) + QString::fromLatin1(k)}});
        };
        rows.push_back(Item(s, 11, "Daily Balances", key("asDailyBalance")));
        rows.push_back(Item(s, 21, "Daily Summary", key("asDailySummary")));
        rows.push_back(Item(s, 31, "Monthly Summary", key("asMonthlySummary")));
        rows.push_back(Item(s, 41, "Consolidated Summary", key("asConsoSummary")));
        rows.push_back(Item(s, 51, "Transaction Summary", key("Trans_Acc_Summary")));
        // The doubled ampersand shows as a single one in a Qt menu; a lone one would be taken as
        // an access-key mark.
        rows.push_back(Item(s, 61, "Profit && Loss Summary", Nothing{}));
        rows.push_back(Item(s, 71, "Min/Max Balances", Nothing{}));
        // The group summary keeps a row at 81 too, but hidden, so both arrays have the same index
        // there.
        rows.push_back(Item(s, 81, "Group Summary", key("asGroup"), group ? S::Hidden : S::Shown));
        // Only the account summary has the monthly sales item, and its separator goes with it, so
        // that the group menu doesn't get two separators in a row.
        if (!group) {
            rows.push_back(Separator(s, 100));
            rows.push_back(Item(s, 101, "Monthly Sales Summary", Report("MONTHLY_SALES_SUMMARY")));
        }
        rows.push_back(Separator(s, 191));
        // Unlike the items above, these two don't go through key(), so both menus open the window
        // with the same FormType, 21 or 22, and it isn't told which menu was used.
        rows.push_back(Item(s, 211, "Daily Sales Data", WithType("frmDisplayAccountSummary", 21)));
        rows.push_back(Item(s, 221, "Daily Purchase Data", WithType("frmDisplayAccountSummary", 22)));
    }

    const char* o = "mnuDisplayOutstanding";
    rows.push_back(Item(o, 1, "Amount Receivable", Report("OutStandReceive")));
    rows.push_back(Item(o, 2, "Amount Payable", Report("OutStandPay")));
    rows.push_back(Separator(o, 5));
    rows.push_back(Item(o, 7, "Ageing Analysis (Receivable)", Report("OutStand_AgeingRec")));
    rows.push_back(Item(o, 9, "Ageing Analysis (Payable)", Report("OutStand_AgeingPay")));
    rows.push_back(Separator(o, 10));
    rows.push_back(Item(o, 15, "Bill to Bill (Account)", Report("BILL_BY_ACCOUNT")));
    rows.push_back(Item(o, 20, "Bill to Bill (Bill No)", Report("BILL_BY_NUMBER")));
    rows.push_back(Separator(o, 21));
    // These two run a function instead of describing a window, because the dates or bill numbers
    // must be asked for before the report can be opened with them.
    rows.push_back(Item(o, 25, "Bill to Bill (Date Only)", Run{BillToBillByDate}));
    rows.push_back(Item(o, 30, "Bill to Bill (Bill Only)", Run{BillToBillByNumber}));
    rows.push_back(Separator(o, 31));
    rows.push_back(Item(o, 35, "On Account Only", Report("BILL_BY_ONACC")));
    rows.push_back(Item(o, 40, "Advance Only", Report("BILL_BY_ADVANCE")));
    rows.push_back(Separator(o, 41));
    // FormType 9 and the Options word go together: the window is opened as a list of that type,
    // narrowed by "PAYMENT_DUE". FormType is set first.
    rows.push_back(Item(o, 45, "Sales Payment Due",
                        Window("frmTransList", {{FormType, 9}, {QStringLiteral("Options"), QStringLiteral("PAYMENT_DUE")}})));
    rows.push_back(Separator(o, 51));
    rows.push_back(Item(o, 55, "Bill to Bill (Acc Group)", Report("BILL_BY_ACC_GROUP")));

    // These rows belong to submenus whose headings start hidden. FormType repeats the item's index
    // here, 1 to 3, but that is not a general rule: the Daily Sales Data item above has index 211
    // and type 21.
    const char* i = "mnuDisplayIntrest";
    rows.push_back(Item(i, 1, "Product Basis", WithType("frmDisplayIntrest", 1)));
    rows.push_back(Item(i, 2, "Bills Receivable", WithType("frmDisplayIntrest", 2)));
    rows.push_back(Item(i, 3, "Bills Payable", WithType("frmDisplayIntrest", 3)));
    const char* d = "mnuDisplayDepreChart";
    rows.push_back(Item(d, 1, "Income Tax Act", WithType("frmDisplayDepreciation", QStringLiteral("INCOME_TAX_ACT"))));
    rows.push_back(
        Item(d, 2, "Company's Act(w.d.v. method)", WithType("frmDisplayDepreciation", QStringLiteral("WDV_METHOD"))));
    const char* r = "mnuDisplayBankRec";
    rows.push_back(Item(r, 1, "Show All Entries", Report("BANK_RECON_ALL")));
    rows.push_back(Item(r, 2, "Show Uncleared Entries", Report("BANK_RECON_ALL_UNCLEAR")));
    rows.push_back(Item(r, 3, "Reconciliation Statment", Report("BANK_RECON_STATMENT")));
}

// Fills the stock status, inventory book and inventory summary arrays. Several captions are the
// same as in the account menus, so the array name and the key are what keep the items apart.
void AddInventory(std::vector<Row>& rows)
{
    const char* s = "mnuDisplayStkStatus";
    rows.push_back(Item(s, 1, "Closing Stock - Grouped", Report("StockClosingGroup")));
    rows.push_back(Item(s, 2, "Closing Stock - Alphabetical", Report("StockClosingAlpha")));
    rows.push_back(Separator(s, 3));
    rows.push_back(Item(s, 4, "Opening Stock - Grouped", Report("StockOpeningGroup")));
    rows.push_back(Item(s, 5, "Opening Stock - Alphabetical", Report("StockOpeningAlpha")));
    rows.push_back(Separator(s, 10));
    rows.push_back(Item(s, 11, "Closing Stock - By Shade Size", Report("StockClosingShadeSize")));
    rows.push_back(Item(s, 12, "Opening Stock - By Shade Size", Report("StockOpeningShadeSize")));
    rows.push_back(Separator(s, 20));
    rows.push_back(Item(s, 23, "Closing Stock - Shade Size (Hor)", Report("StockClosingShadeSizeHor")));
    rows.push_back(Item(s, 26, "Opening Stock - Shade Size (Hor)", Report("StockOpeningShadeSizeHor")));

    const char* b = "mnuDisplayInvBook";
    // Same layout as the account books. Captions such as "Day Book" and "Sales Register" occur in
    // both, but the keys differ: "IDayBook" here, "DayBook" there. Mixing them up would open the
    // other side's report.
    const std::tuple<int, const char*, const char*> books[] = {
        {1, "Day Book", "IDayBook"},
        {2, "Stock Ledger", "ILedger"},
        {3, "Item MC Ledger", "IMCLedger"},
        {7, "Material Center Register", "IMatCntRegister"},
        {8, "Sales Register", "ISales"},
        {9, "Purchase Register", "IPurchase"},
        {10, "Sales Return Register", "ISalesRet"},
        {11, "Purchase Return Register", "IPurchaseRet"},
        {12, "Approval Issue Register", "IMatIss"},
        {13, "Approval Received Register", "IMatRcpt"},
        {14, "Stock Transfer Register", "IStkTrans"},
        {15, "Production Register", "INV_PRODUCTION_REG"},
    };
    for (const auto& [index, caption, key] : books)
        rows.push_back(Item(b, index, caption, Report(key)));
    // Items 16 and 17 have no report key, which is why they stand outside the table: the loop
    // gives every entry a report. They are pushed between 15 and 18 to keep the order.
    rows.push_back(Item(b, 16, "Unassemble Register", Nothing{}, S::Hidden));
    rows.push_back(Item(b, 17, "Stock Journal Register", Nothing{}));
    rows.push_back(Item(b, 18, "Sales Order Register", Report("ISaleOrd")));
    rows.push_back(Item(b, 19, "Purchase Order Register", Report("IPurchOrd")));

    const char* m = "mnuDisplayInvSummary";
    rows.push_back(Item(m, 1, "Daily Balances", Report("iDailyBalance")));
    rows.push_back(Item(m, 2, "Daily Summary", Report("iDailySummary")));
    rows.push_back(Item(m, 3, "Monthly Summary", Report("iMonthlySummary")));
    rows.push_back(Item(m, 4, "Consolidated Summary", Report("iConsoSummary")));
    // Opens the summary window directly, without the options window its neighbours go through, and
    // passes its own index as FormType. Items 20 and 21 do the same.
    rows.push_back(Item(m, 5, "Transaction Summary", WithType("frmDisplayInventorySummary", 5)));
    // These three answer a click with the invalid-index message, whereas a Nothing row stays
    // silent. The message comes from the row's own action, since the index is listed.
    rows.push_back(Item(m, 6, "Min/Max Balances", InvalidIndex{}));
    rows.push_back(Item(m, 7, "Check Negative Stock", InvalidIndex{}));
    rows.push_back(Item(m, 8, "Item-wise Gross Profit", InvalidIndex{}));
    rows.push_back(Item(m, 9, "Group Summary", Report("iGROUPSUMMARY")));
    rows.push_back(Separator(m, 19));
    rows.push_back(Item(m, 20, "Daily Sales Data", WithType("frmDisplayInventorySummary", 20)));
    rows.push_back(Item(m, 21, "Daily Purchase Data", WithType("frmDisplayInventorySummary", 21)));
    rows.push_back(Separator(m, 50));
    rows.push_back(Item(m, 51, "Raw Material Consume", Report("RAW_MATERIAL_CONSUME")));
    rows.push_back(Item(m, 55, "Finish Goods (Production)", Report("FINISH_GOODS_PRODUCTION")));
    rows.push_back(Item(m, 61, "Expenses (Production)", Report("PRODUCTION_EXPENSES")));
}

// Fills more than the sales tax menus: excise, TDS, order status and MIS arrays are added here as
// well.
void AddSalesTax(std::vector<Row>& rows)
{
    const char* t = "mnuDisplaySTRpt";
    // The arrays of these two headings are filled together by the loop further down, and the two
    // state VAT menus after it.
    rows.push_back(Submenu(t, 1, "Forms Receivable", "mnuDisplaySTRptFormRec"));
    rows.push_back(Submenu(t, 2, "Forms Issuable", "mnuDisplaySTRptFormIss"));
    rows.push_back(Separator(t, 3));
    rows.push_back(Item(t, 5, "Sales Register", Report("SALES_REGISTER_VAT")));
    rows.push_back(Item(t, 10, "Purchase Register", Report("PURCH_REGISTER_VAT")));
    rows.push_back(Separator(t, 11));
    // From here the heading is passed along with the key, so the caption text stands twice in the
    // row; a change of wording has to be made in both places.
    rows.push_back(Item(t, 12, "Sales Detail (Monthly)", Report("VAT_SALES_DETAIL_MONTHLY", "Sales Detail (Monthly)")));
    rows.push_back(
        Item(t, 14, "Purchase Detail (Monthly)", Report("VAT_PURCH_DETAIL_MONTHLY", "Purchase Detail (Monthly)")));
    rows.push_back(Separator(t, 16));
    rows.push_back(Item(t, 18, "Sales Detail (Daily)", Report("VAT_SALES_DETAIL_DAILY", "Sales Detail (Daily)")));
    rows.push_back(Item(t, 20, "Purchase Detail (Daily)", Report("VAT_PURCH_DETAIL_DAILY", "Purchase Detail (Daily)")));
    rows.push_back(Separator(t, 29));
    rows.push_back(
        Item(t, 30, "Sale VAT Type Summary (Monthly)", WithType("frmDisplaySalesTax", QStringLiteral("M_SALE_TAX_SUMM"))));
    rows.push_back(Item(t, 35, "Purchase VAT Type Summary (Monthly)",
                        WithType("frmDisplaySalesTax", QStringLiteral("M_PURC_TAX_SUMM"))));
    rows.push_back(Item(t, 40, "Sale Tax Summary", Report("Sale_Tax_Summ")));
    rows.push_back(Item(t, 45, "Purchase Tax Summary", Report("Purc_Tax_Summ")));
    rows.push_back(Separator(t, 51));
    rows.push_back(Submenu(t, 55, "VAT Forms Rajasthan", "mnuDisplaySTRptRJVATForm"));
    rows.push_back(Separator(t, 61));
    rows.push_back(Submenu(t, 65, "VAT Forms Gujarat", "mnuDisplaySTRptGJVATForm"));

    // Builds both form menus from one list, receivable first. Only the array and the key prefix
    // differ, so the two menus can't drift apart in captions or numbering.
    for (const bool issued : {false, true}) {
        const char* f = issued ? "mnuDisplaySTRptFormIss" : "mnuDisplaySTRptFormRec";
        const char* prefix = issued ? "Form_Iss_" : "Form_Rec_";
        const std::pair<const char*, const char*> forms[] = {{"One Party - One Form", "One_One"},
                                                             {"One Party - All Forms", "One_All"},
                                                             {"All Party - One Form", "All_One"},
                                                             {"All Party - All Forms", "All_All"}};
        // Restarts for each menu, so both number their items 1 to 4 in list order. Reordering the
        // list would move the indexes. For the issuable menu the second entry becomes item 2, "One
        // Party - All Forms", with the key "Form_Iss_One_All".
        int index = 1;
        for (const auto& [caption, suffix] : forms)
            rows.push_back(Item(f, index++, caption,
                                Window("frmDisplayInDate",
                                       {{DisplayForm, QString::fromLatin1(prefix) + QString::fromLatin1(suffix)}})));
    }

    const char* rj = "mnuDisplaySTRptRJVATForm";
    rows.push_back(Item(rj, 1, "Form 7 (PART I)", Report("VAT_PURCHASE_REGISTER_1", "VAT Form - 7 (Part I)")));
    rows.push_back(Item(rj, 5, "Form 7 (PART II)", Report("VAT_PURCHASE_REGISTER_2", "VAT Form - 7 (Part II)")));
    rows.push_back(Separator(rj, 9));
    rows.push_back(Item(rj, 10, "Form 8 (PART I)", Report("VAT_SALES_REGISTER_8", "VAT Form - 8 (Part I)")));
    rows.push_back(Item(rj, 15, "Form 8 (PART II)", Report("VAT_SALES_REGISTER_82", "VAT Form - 8 (Part II)")));
    rows.push_back(Separator(rj, 20));
    // Items 21 and 26 share the heading "VAT Form - 9" and differ only in their keys, ending in 91
    // and 9. The key is what selects the report, so the two must not be merged on account of the
    // heading.
    rows.push_back(Item(rj, 21, "Form 9 (TIN Numbers)", Report("VAT_SALES_REGISTER_91", "VAT Form - 9")));
    rows.push_back(Item(rj, 26, "Form 9 (Tax Invoice)", Report("VAT_SALES_REGISTER_9", "VAT Form - 9")));
    rows.push_back(Separator(rj, 30));
    rows.push_back(Item(rj, 31, "Purchase Register", Report("VAT_PURCHASE_REGISTER", "Purchase Register")));
    rows.push_back(Separator(rj, 36));
    rows.push_back(Item(rj, 40, "Form 10 (Quarterly Return)", Report("VAT_RETURN_10", "Form VAT-10")));
    rows.push_back(Separator(rj, 41));
    rows.push_back(Item(rj, 46, "Form 12 (Sales Return)", Report("VAT_RETURN_12", "Form VAT-12")));

    const char* gj = "mnuDisplaySTRptGJVATForm";
    rows.push_back(Item(gj, 1, "VAT Form 201 A", Report("GJ_201A", "VAT Form - 201A")));
    rows.push_back(Item(gj, 5, "VAT Form 201 B", Report("GJ_201B", "VAT Form - 201B")));
    rows.push_back(Item(gj, 10, "VAT Form 202 A", Report("GJ_202A", "VAT Form - 202A")));

    const char* e = "mnuDisplayExiseSub";
    rows.push_back(Item(e, 1, "RG - I Register", Report("RG-I_REGISTER")));
    rows.push_back(Item(e, 2, "PLA Register", Report("PLA_REGISTER")));
    rows.push_back(Item(e, 3, "RG 23A-I Register", Report("RG23A-I_REGISTER")));
    rows.push_back(Item(e, 4, "RG23A-II Register", Report("RG23A-II_REGISTER")));
    rows.push_back(Item(e, 5, "RG23C-II Register", Report("RG23C-II_REGISTER")));
    rows.push_back(Item(e, 6, "Excise Duty Register", Report("EXISE_DUTY_REGISTER")));
    rows.push_back(Separator(e, 7));
    // Opened with no properties at all, so FormTypeOf gives -1 for this item.
    rows.push_back(Item(e, 8, "Excise Adjustment", Window("frmTransAdjustExise")));

    const char* tds = "mnuDisplayTDSSub";
    // The form's name is given twice: once as the caption and once for the message, which is built
    // from the argument and not from the row.
    rows.push_back(Item(tds, 1, "Form 16", NoTdsReport("Form 16")));
    rows.push_back(Item(tds, 10, "Form 16A", NoTdsReport("Form 16A")));
    rows.push_back(Separator(tds, 15));
    rows.push_back(Item(tds, 20, "Form 24Q", NoTdsReport("Form 24Q")));
    rows.push_back(Item(tds, 30, "Form 26Q", NoTdsReport("Form 26Q")));

    const char* ord = "mnuDisplayOrderReport";
    rows.push_back(Item(ord, 1, "Party wise", Report("ORDER_REP_PARTY")));
    rows.push_back(Item(ord, 5, "Item wise", Report("ORDER_REP_ITEM")));

    const char* mis = "mnuDisplayMIS";
    rows.push_back(Item(mis, 1, "Cash Flow", WithType("frmDisplayMISReport", 1)));
    rows.push_back(Item(mis, 2, "Funds Flow", WithType("frmDisplayMISReport", 2)));
    rows.push_back(Separator(mis, 3));
    // A heading inside a submenu: Display item 58 heads the MIS array, whose item 4 heads the
    // critical level array. Nesting needs nothing more than another array name.
    rows.push_back(Submenu(mis, 4, "Items Critical Levels", "mnuDisplayMISCriticalLevel"));
    rows.push_back(Separator(mis, 5));
    rows.push_back(Item(mis, 6, "Masters Statistics", WithType("frmDisplayMISReport", 6)));
    rows.push_back(Item(mis, 7, "Vouchers Statistics", WithType("frmDisplayMISReport", 7)));
    rows.push_back(Separator(mis, 31));
    rows.push_back(Item(mis, 35, "Credit Limit", Report("CREDIT_LIMIT")));
    const char* crit = "mnuDisplayMISCriticalLevel";
    rows.push_back(Item(crit, 1, "Minimum Level", Report("MIS_MIN_LEVEL")));
    rows.push_back(Item(crit, 2, "Maximum Level", Report("MIS_MAX_LEVEL")));
    rows.push_back(Item(crit, 3, "Reorder Level", Report("MIS_REORD_LEVEL")));
}

// The items of the sales, purchase and issue-receipt analyses: Sales and Purchase number them
// alike, the issue-receipt analysis its own way (0: no such item there).
struct Analysis
{
    // The item's index in the Sales and Purchase menus. It also serves as the entry's identity in
    // AddAnalysis, which tests it for 19.
    int index;
    // Used by the consumption menu too. Because 0 means the entry is left out, no real item of
    // these menus can be numbered 0.
    int issueIndex;
    const char* caption;
    // Taken by every kind except Sales, so the issue-receipt and consumption menus show this
    // wording as well.
    const char* purchaseCaption; // null: as the sales caption
    const char* window;          // null: a separator
    // Completed with the kind's prefix to form the FormType: "ITEM_WISE" gives "SALES_ITEM_WISE"
    // or "PURCH_ITEM_WISE". Null for a separator.
    const char* suffix;
};

// Both index columns rise down the table, so each menu comes out in order even though entries are
// skipped. Entry {6, 4, ...} is item 6 under Sales and Purchase but item 4 under the issue-receipt
// analysis.
const Analysis Analyses[] = {
    {1, 1, "Item-wise", nullptr, "frmOptions", "ITEM_WISE"},
    {2, 0, "Party-wise", nullptr, "frmOptions", "PARTY_WISE"},
    {3, 2, "Item Group-wise", nullptr, "frmOptionsSalePurcAnal", "ITEM_GROUP_WISE"},
    {4, 0, "Party Group-wise", nullptr, "frmOptionsSalePurcAnal", "PARTY_GROUP_WISE"},
    {5, 3, "-", nullptr, nullptr, nullptr},
    {6, 4, "One Party - All Item", nullptr, "frmOptionsSalePurcAnal", "ONE_PARTY_ALL_ITEM"},
    {7, 5, "One Party - Group Of Items", nullptr, "frmOptionsSalePurcAnal", "ONE_PARTY_GROUP_ITEM"},
    {8, 6, "One Party - All Item Groups", nullptr, "frmOptionsSalePurcAnal", "ONE_PARTY_ALL_GROUP"},
    {9, 7, "-", nullptr, nullptr, nullptr},
    {10, 8, "One Party Group - All Items", nullptr, "frmOptionsSalePurcAnal", "ONE_GROUP_ALL_ITEM"},
    {11, 9, "One Party Group - Group Of Items", nullptr, "frmOptionsSalePurcAnal", "GROUP_PARTY_GROUP_ITEM"},
    {12, 10, "-", nullptr, nullptr, nullptr},
    {13, 11, "One Item - All Party", nullptr, "frmOptionsSalePurcAnal", "ONE_ITEM_ALL_PARTY"},
    {14, 12, "One Item - Group Of Parties", "One Item - Group Of Partys", "frmOptionsSalePurcAnal",
     "ONE_ITEM_GROUP_PARTY"},
    {15, 13, "One Item - All Party Groups", nullptr, "frmOptionsSalePurcAnal", "ONE_ITEM_ALL_GROUP"},
    {16, 14, "-", nullptr, nullptr, nullptr},
    {17, 15, "One Item Group - All Parties", "One Item Group - All partys", "frmOptionsSalePurcAnal",
     "ONE_GROUP_ALL_PARTY"},
    {18, 16, "One Item Group - Group Of Parties", "One Item Group - Group Of partys", "frmOptionsSalePurcAnal",
     "GROUP_ITEM_GROUP_PARTY"},
    {19, 0, "One Item - One Party", nullptr, "frmOptionsSalePurcAnal", "ONE_ITEM_ONE_PARTY"},
};

enum class AnalysisKind { Sales, Purchase, IssueReceipt, Consumption };

// Adds one analysis menu by filtering and renumbering the shared table. Sales gets all 19 entries,
// Purchase 18, and the other two the 16 with an issue index; Sales and Purchase then get three
// extra rows.
void AddAnalysis(std::vector<Row>& rows, AnalysisKind kind)
{
    // The last branch stands for Consumption, so a new kind added to the enum would fall into that
    // array unless it is given a branch of its own.
    const char* array = kind == AnalysisKind::Sales      ? "mnuDisplaySaleAna"
                        : kind == AnalysisKind::Purchase ? "mnuDisplayPurcAna"
                        : kind == AnalysisKind::IssueReceipt ? "mnuDisplayIssuAna"
                                                             : "mnuDisplayConsAna";
    // Consumption also falls to "ISRCT_", which has no effect because its items never use the key.
    const QString prefix = kind == AnalysisKind::Sales      ? QStringLiteral("SALES_")
                           : kind == AnalysisKind::Purchase ? QStringLiteral("PURCH_")
                                                            : QStringLiteral("ISRCT_");
    const bool salesNumbers = kind == AnalysisKind::Sales || kind == AnalysisKind::Purchase;
    for (const Analysis& item : Analyses) {
        const int index = salesNumbers ? item.index : item.issueIndex;
        // Drops entries the kind doesn't have. The issue-receipt and consumption menus lose "One
        // Item - One Party" through its 0; Purchase numbers like Sales, so it needs the explicit
        // test for 19.
        if (index == 0 || (item.index == 19 && kind != AnalysisKind::Sales))
            continue;
        // Separators leave the loop here, before their null suffix would be used to build a key.
        if (!item.window) {
            rows.push_back(Separator(array, index));
            continue;
        }
        const char* caption = kind != AnalysisKind::Sales && item.purchaseCaption ? item.purchaseCaption : item.caption;
        // For the third table entry this gives "SALES_ITEM_GROUP_WISE", "PURCH_ITEM_GROUP_WISE" or
        // "ISRCT_ITEM_GROUP_WISE". It is passed as FormType, since these windows don't take a
        // DisplayForm.
        const QString key = prefix + QString::fromLatin1(item.suffix);
        // The consumption analysis only shows the issue-receipt items; they open nothing.
        const Action action = kind == AnalysisKind::Consumption ? Action{Nothing{}} : Action{Window(item.window, {{FormType, key}})};
        rows.push_back(Item(array, index, caption, action));
    }
    // These rows sit outside the table because they open the report options window with
    // DisplayForm, and only Sales and Purchase have them. They start at 30, clear of the table's
    // highest index, 19.
    if (salesNumbers) {
        rows.push_back(Separator(array, 30));
        rows.push_back(Item(array, 33, "Item Special Features",
                            Window("frmDisplayInDate", {{DisplayForm, prefix + QStringLiteral("ITEM_SPC_FEATURE")}})));
        rows.push_back(Item(array, 36, "By Shade/Size",
                            Window("frmDisplayInDate", {{DisplayForm, prefix + QStringLiteral("ITEM_SHADE_SIZE")}})));
    }
}

void AddAnalyses(std::vector<Row>& rows)
{
    // Each kind writes to its own array, so the order of this list doesn't affect the numbering.
    for (AnalysisKind kind : {AnalysisKind::Sales, AnalysisKind::Purchase, AnalysisKind::IssueReceipt,
                              AnalysisKind::Consumption})
        AddAnalysis(rows, kind);

    const char* p = "mnuDisplayProdAna";
    // A null key marks a separator. "Item Wise" stands here twice, at 13 and 53, with different
    // keys, so the caption alone doesn't identify an item.
    const std::tuple<int, const char*, const char*> product[] = {
        {1, "Department Wise", "PROD_ANA_DEPT"},      {3, "-", nullptr},
        {4, "Brand/Company Wise", "PROD_ANA_COMP"},   {6, "-", nullptr},
        {7, "Product Type Wise", "PROD_ANA_TYPE"},    {9, "-", nullptr},
        {10, "Style Wise", "PROD_ANA_STYL"},          {12, "-", nullptr},
        {13, "Item Wise", "PROD_ANA_ITEM_1"},         {21, "-", nullptr},
        {23, "Item Group Wise", "PROD_ANA_ITEM_GROUP"}, {26, "-", nullptr},
        {28, "Sole Wise", "PROD_ANA_SOLE"},           {31, "-", nullptr},
        {33, "Size Wise", "PROD_ANA_SIZE"},           {36, "-", nullptr},
        {38, "Shade Wise", "PROD_ANA_SHADE"},         {51, "-", nullptr},
        {53, "Item Wise", "PROD_ANA_ITEM_2"},
    };
    // The key decides the kind of row: {1, "Department Wise", "PROD_ANA_DEPT"} becomes a report
    // item, while {3, "-", nullptr} becomes a separator and its "-" is not read.
    for (const auto& [index, caption, key] : product)
        rows.push_back(key ? Item(p, index, caption, Report(key)) : Separator(p, index));

    const char* m = "mnuDisplaySalesManAna";
    rows.push_back(Item(m, 1, "Date Wise", Report("SALES_MAN_DAILY")));
    // Goes straight to the summary window, and its FormType 2 is not the item's index, 4.
    rows.push_back(Item(m, 4, "Monthly", WithType("frmDisplaySalesManSummary", 2)));

    const char* q = "mnuDisplayQrySys";
    rows.push_back(Item(q, 1, "Query On Transaction", WithType("frmOptions", QStringLiteral("QUERY_TRANSACTION"))));
    // Both balance queries are created disabled, but they keep their full action. They name the
    // query in VoucherString, where the transaction query above uses FormType.
    rows.push_back(Item(q, 2, "Query On Item Balances",
                        Window("frmOptionsQuery", {{QStringLiteral("VoucherString"), QStringLiteral("QUERY_ITEM_BALANCE")}}),
                        S::Disabled));
    rows.push_back(Item(q, 3, "Query On Accounts Balances",
                        Window("frmOptionsQuery", {{QStringLiteral("VoucherString"), QStringLiteral("QUERY_Account_BALANCE")}}),
                        S::Disabled));
}

// Opens the bill-to-bill outstanding over what the date dialog was confirmed with.
void BillToBill(int dialogType, const QString& heading, bool byDate, QWidget* owner)
{
    // The dialog lives until the end of the function, so the values entered can still be read
    // after Show() has returned. Type, heading and dates are set before it is shown.
    frmDate dialog(owner);
    dialog.setFormType(dialogType);
    dialog.setFormHeadder(heading);
    if (byDate) {
        // The month of the report day.
        const clsCompany* company = OpenCompany();
        // Without an open company or a valid report day the dialog keeps whatever dates it starts
        // with. Otherwise the proposed period ends on the report day itself, not at the end of the
        // month.
        if (company && company->ReportDay().isValid()) {
            dialog.setStartingDate(company->ReportMonthStart());
            dialog.setEndingDate(company->ReportDay());
        }
    }
    // Any result other than 0 ends the item here, and no report is opened.
    if (dialog.Show() != 0)
        return;
    // FormType is 3 in both cases. The window can tell the two apart by which pair follows:
    // StartingDate and EndingDate, or FromNo and ToNo.
    clsWindowOpener::PropertyList report{{FormType, 3}};
    if (byDate) {
        // Read back from the dialog, not from the company, so the user's changes to the proposed
        // dates count.
        report.emplace_back(QStringLiteral("StartingDate"), dialog.StartingDate());
        report.emplace_back(QStringLiteral("EndingDate"), dialog.EndingDate());
    } else {
        report.emplace_back(QStringLiteral("FromNo"), dialog.StartingNumber());
        report.emplace_back(QStringLiteral("ToNo"), dialog.EndingNumber());
    }
    // The captions repeat those of items 25 and 30 in AddAccounts, as the opener is called
    // directly and has no row to take one from. Renaming an item means changing both places.
    clsWindowOpener::Open(QStringLiteral("frmDisplayOutstanding"), report, owner,
                          byDate ? QStringLiteral("Bill to Bill (Date Only)") : QStringLiteral("Bill to Bill (Bill Only)"));
}

} // namespace

// Builds a fresh vector on every call and hands it to the caller, who owns it; pointers to its
// rows last only as long as that vector is neither changed nor destroyed. Headings come before the
// arrays they name, but the link is the name and not the position.
std::vector<Row> Rows()
{
    std::vector<Row> rows;
    AddFirstLevel(rows);
    AddAccounts(rows);
    AddInventory(rows);
    AddSalesTax(rows);
    AddAnalyses(rows);
    return rows;
}

// Tells for which arrays an unlisted index gets the message instead of being ignored. For example,
// Purchase has no item 19, and its array gives true here. The consumption and product analyses
// give false. The comparison is exact, including case, so a renamed array must be changed here
// too.
bool SaysInvalidIndex(const QString& array)
{
    return array == QLatin1String("mnuDisplayInvSummary") || array == QLatin1String("mnuDisplaySaleAna") ||
           array == QLatin1String("mnuDisplayPurcAna") || array == QLatin1String("mnuDisplayIssuAna");
}

// Bound to item 25 of the outstanding menu. The dialog type and the true flag belong together: the
// flag makes BillToBill read dates, which only a period dialog asks for.
void BillToBillByDate(QWidget* owner)
{
    BillToBill(frmDate::Period, QStringLiteral("Date Range"), true, owner);
}

// Bound to item 30. With false, no dates are proposed and the two numbers are read back instead,
// which is why the dialog is opened as a range of numbers.
void BillToBillByNumber(QWidget* owner)
{
    BillToBill(frmDate::PageRange, QStringLiteral("Ref Number Range"), false, owner);
}

} // namespace modMenuDisplay
