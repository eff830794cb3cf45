#include "modReportKeys.h"

#include <QStringList>

namespace modReportKeys {

namespace {

using L = Layout;
using D = DateDefault;
using S = Source;

const char* const AccountBooks = "frmDisplayAccountBooks";
const char* const AccountSummary = "frmDisplayAccountSummary";
const char* const TrialBalance = "frmDisplayTrialBalance";
const char* const Outstanding = "frmDisplayOutstanding";
const char* const BankStatement = "frmDisplayBankStatment";

const Properties Dates{{"StartingDate", S::Row0}, {"EndingDate", S::Row1}};
const Properties AsOn{{"EndingDate", S::Row0}};
const Properties Ledger{
    {"AccountName", S::PickName3}, {"AccountCode", S::PickCode3}, {"StartingDate", S::Row0}, {"EndingDate", S::Row1}};
const Properties Register{
    {"AccountName", S::PickName3}, {"StartingDate", S::Row0}, {"EndingDate", S::Row1}, {"MatCenterString", S::MatCentre}};
const Properties Summary{{"AccountName", S::PickName3}, {"AccountCode", S::PickCode3}, {"GroupString", S::PickPath3},
                         {"StartingDate", S::Row0},     {"EndingDate", S::Row1},    {"Flag", S::GroupFlag}};
const Properties SummaryOfShownList{{"AccountName", S::PickName3, {}, true},
                                    {"AccountCode", S::PickCode3, {}, true},
                                    {"GroupString", S::PickPath3, {}, true},
                                    {"StartingDate", S::Row0},
                                    {"EndingDate", S::Row1},
                                    {"Flag", S::GroupFlag}};
const Properties GroupAsOn{{"AccountName", S::PickName3}, {"AccountCode", S::PickCode3}, {"GroupString", S::PickPath3},
                           {"EndingDate", S::Row0},       {"Flag", S::GroupFlag}};
const Properties Ageing{
    {"AccountName", S::PickName3}, {"AccountCode", S::PickCode3}, {"GroupString", S::PickPath3}, {"EndingDate", S::Row0}};
const Properties Bank{{"AccountName", S::PickName3}, {"AccountCode", S::PickCode3}, {"StartingDate", S::Row0},
                      {"EndingDate", S::Row1},       {"ClearingDate", S::Row1}};
const Properties TrialAll{{"AccountName", S::PickName3}, {"EndingDate", S::Row0}};
const Properties TrialGroup{{"AccountName", S::PickName3}, {"AccountCode", S::PickCode3}, {"EndingDate", S::Row0}};
const Properties BillByAccount{{"AccountCode", S::PickCode3}, {"AccountName", S::PickName3},
                               {"StartingDate", S::Row0},     {"EndingDate", S::Row1},
                               {"Flag", S::PickName4}};
Properties BillOneKind(int method)
{
    return {{"AccountCode", S::PickCode3}, {"AccountName", S::PickName3}, {"StartingDate", S::Row0},
            {"EndingDate", S::Row1},       {"Method", S::Fixed, method}};
}

// The account books with a pick list of names (ledgers, cash, sundry registers, bank keys).
ReportKey Names(const char* key, const char* heading, List list, int rows, Report report)
{
    return {.key = key, .layout = L::SetFormatTwo, .heading = heading, .list = list, .listRows = rows,
            .first = D::StartOfYear, .second = D::LastVoucher, .report = std::move(report), .group = {}};
}

// The registers of a voucher type with its series list.
ReportKey Series(const char* key, const char* heading, int voucherType, unsigned flags, int formType)
{
    return {.key = key, .layout = L::SetFormatTwo2, .heading = heading, .caption3 = "Series",
            .caption0 = "Starting Date", .caption1 = "Ending Date", .list = List::Series, .listRows = 4,
            .voucherType = voucherType, .first = D::FirstOfMonth, .second = D::WorkingDate,
            .flags = flags | MatCentreHint, .report = {AccountBooks, formType, Register}, .group = {}};
}

ReportKey Plain(const char* key, const char* heading, D first, D second, Report report)
{
    return {.key = key, .layout = L::SetFormatOne, .heading = heading, .first = first, .second = second,
            .report = std::move(report), .group = {}};
}

// A single "Report Date", the last voucher date.
ReportKey OnReportDate(const char* key, const char* heading, Report report)
{
    return {.key = key, .layout = L::SetFormatOne, .heading = heading, .caption0 = "Report Date",
            .first = D::LastVoucher, .second = D::Hidden, .report = std::move(report), .group = {}};
}

// A list of accounts or groups above one as-on date.
ReportKey AsOnDate(const char* key, const char* heading, List list, int rows, Report report, Report group = {})
{
    return {.key = key, .layout = L::SetFormatTwo1, .heading = heading, .caption3 = "Group Name",
            .caption0 = "As On Date", .list = list, .listRows = rows, .first = D::LastVoucher,
            .flags = group.window ? unsigned(AllOrGroup) : 0u, .report = std::move(report), .group = std::move(group)};
}

ReportKey OfList(const char* key, const char* heading, const char* caption, List list, D first, D second, Report report)
{
    return {.key = key, .layout = L::SetFormatTwo, .heading = heading, .caption3 = caption, .list = list,
            .first = first, .second = second, .report = std::move(report), .group = {}};
}

// A key whose layout comes with the other report options: Show opens its report.
ReportKey DispatchOnly(const char* key, Report report, unsigned flags = 0)
{
    return {.key = key, .flags = flags, .report = std::move(report), .group = {}};
}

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
    k.push_back(Series("SALES_DETAIL", "Sales Summary", 9, 0, 22));
    k.push_back(Series("SALES_RETURN", "Sales Return Register", 3, SundryDetail | OptionsRule, 6));
    k.push_back(Series("PURCHASE", "Purchase Register", 2, SundryDetail | OptionsRule, 5));
    k.push_back(Series("PURCHASE_RETURN", "Purchase Return Register", 10, SundryDetail | OptionsRule, 7));
    k.push_back(Plain("PAYMENT", "Payment Register", Month, Work, {AccountBooks, 8, Dates}));
    k.push_back(Plain("RECEIPT", "Receipt Register", Month, Work, {AccountBooks, 9, Dates}));
    k.push_back(Plain("JOURNAL", "Journal Register", Month, Work, {AccountBooks, 10, Dates}));
    k.push_back(Plain("DEBIT_NOTE", "Debit Note Register", Month, Work, {AccountBooks, 11, Dates}));
    k.push_back(Plain("CREDIT_NOTE", "Credit Note Register", Month, Work, {AccountBooks, 12, Dates}));
    k.push_back(Names("ACC_REG_SALES_SUNDRY", "Sales Sundry Register", List::BillSundries, 5,
                      {AccountBooks, 17, Ledger}));
    k.push_back(Names("ACC_REG_PURCHASE_SUNDRY", "Purchase Sundry Register", List::BillSundries, 5,
                      {AccountBooks, 13, Ledger}));
    k.push_back(Plain("AUDIT_REPORT", "Audit Report", Work, Work, {AccountBooks, 19, Dates}));
    k.push_back(DispatchOnly("SALES_REGISTER_VAT", {AccountBooks, 20, Register}, OptionsRule));
    k.push_back(DispatchOnly("PURCH_REGISTER_VAT", {AccountBooks, 21, Register}, OptionsRule));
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
    Properties unclear = Bank;
    unclear.push_back({"OptionValue1", S::Fixed, -1});
    k.push_back(Names("BANK_RECON_ALL_UNCLEAR", "Uncleared Bank  Entries", List::BankAccounts, 6,
                      {BankStatement, {}, unclear}));
    k.push_back(Names("BANK_RECON_STATMENT", "Bank Reconciliation Statment", List::BankAccounts, 6,
                      {BankStatement, {}, Bank}));

    // Account summaries of one account and of one group.
    const char* account = "Account Name";
    const char* group = "Account Group";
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

    // Bill by bill: the rows come with their own layouts.
    k.push_back(DispatchOnly("BILL_BY_ACCOUNT", {Outstanding, 3, BillByAccount}));
    k.push_back(DispatchOnly("BILL_BY_NUMBER", {Outstanding,
                                                3,
                                                {{"AccountCode", S::PickCode3},
                                                 {"AccountName", S::PickName3},
                                                 {"FromNo", S::Row0},
                                                 {"ToNo", S::Row1},
                                                 {"Flag", S::PickName4}}}));
    k.push_back(DispatchOnly("BILL_BY_ACC_GROUP", {Outstanding,
                                                   3,
                                                   {{"GroupString", S::PickPath3},
                                                    {"StartingDate", S::Row0},
                                                    {"EndingDate", S::Row1},
                                                    {"Flag", S::PickName4}}}));
    k.push_back(DispatchOnly("BILL_BY_ONACC", {Outstanding, 3, BillOneKind(4)}));
    k.push_back(DispatchOnly("BILL_BY_ADVANCE", {Outstanding, 3, BillOneKind(1)}));
    return k;
}

} // namespace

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

const std::vector<ReportKey>& Keys()
{
    static const std::vector<ReportKey> keys = MakeKeys();
    return keys;
}

const ReportKey* Find(const QString& key)
{
    for (const ReportKey& row : Keys())
        if (key == QLatin1String(row.key))
            return &row;
    return nullptr;
}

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
    return keys.contains(key);
}

} // namespace modReportKeys
