/*
 * Builds, in memory, the rows that a new company's database starts with; nothing here writes to a
 * database. The constructor does the whole job: it reads the year's start, refuses an unreadable
 * one, then runs the builders in a fixed order, each appending stage texts, step marks and table
 * rows to m_items. The order of that list carries meaning, since parents are listed before the
 * rows that name them. The fixed tables refer to one another by code number, so a changed code
 * must be changed wherever it is named. OpeningBalances makes a separate list on request and
 * leaves m_items alone.
 */
#include "clsCompanyDefaults.h"

#include "clsRecordColumn.h"

#include "dvError.h"
#include "modVoucherType.h"

#include <QRegularExpression>

namespace {

// One shape for both account groups and accounts. The two tables are told apart only by the
// MasterType their builder writes, 1 or 2.
struct GroupRow
{
    // Shares one number range with the other rows written to Master: groups, accounts, sundries,
    // forms, units, types and series all use distinct codes here. A new default needs a number
    // that none of them has.
    int code;
    const char* name;
    const char* alias;
    // The code of the group above, 0 for a top-level group. An account names a row of kGroups
    // here, as Cash (56) names Cash-in-hand (4).
    int parent;
    bool system;
    // The path from the top group down, six digits for each level, ending in the row's own code.
    // Cash is 56 under 4 under 5, which gives 000005, 000004, 000056 joined. It is typed in rather
    // than worked out from parent, so moving a row to another group means changing both fields,
    // and the strings of the rows below it.
    const char* codeString;
};

// Account groups (MasterType 1), in the order written.
const GroupRow kGroups[] = {
    {1, "Bank Accounts", "", 5, true, "000005000001"},
    {2, "Bank O/D Account", "Bank OCC A/c", 15, true, "000015000002"},
    {3, "Capital Account", "", 0, true, "000003"},
    {4, "Cash-in-hand", "", 5, true, "000005000004"},
    {5, "Current Assets", "", 0, true, "000005"},
    {6, "Current Liabilities", "", 0, true, "000006"},
    {7, "Duties & Taxes", "", 6, true, "000006000007"},
    {8, "Expenses (Direct/Mfg.)", "Expenses (Direct)", 21, true, "000021000008"},
    {9, "Expenses (Indirect/Admn.)", "Expenses (Indirect)", 21, true, "000021000009"},
    {10, "Fixed Assets", "", 0, true, "000010"},
    {11, "Income (Direct/Opr.)", "", 21, true, "000021000011"},
    {12, "Income (Indirect)", "", 21, true, "000021000012"},
    {13, "Investments", "", 0, true, "000013"},
    {14, "Loans & Advances (Asset)", "", 5, true, "000005000014"},
    {15, "Loans (Liability)", "", 0, true, "000015"},
    {16, "Pre-Operative Expenses", "", 0, false, "000016"},
    {17, "Profit & Loss A/c", "Profit & Loss Account", 0, true, "000017"},
    {18, "Provisions", "", 6, true, "000006000018"},
    {19, "Purchase Account", "", 21, true, "000021000019"},
    {20, "Reserves & Surplus", "", 3, true, "000003000020"},
    {21, "Revenue Accounts", "", 0, true, "000021"},
    {22, "Sales Account", "", 21, true, "000021000022"},
    {23, "Secured Loans", "", 15, true, "000015000023"},
    {24, "Securities & Deposits (Asset)", "", 5, true, "000005000024"},
    {25, "Stock-in-hand", "", 5, true, "000005000025"},
    {26, "Sundry Creditors", "", 6, true, "000006000026"},
    {27, "Sundry Debtors", "", 5, true, "000005000027"},
    {28, "Suspense Account", "", 0, true, "000028"},
    {29, "Unsecured Loans", "", 15, true, "000015000029"},
    {32, "Outstanding Liabilities", "", 6, true, "000006000032"},
};

// Accounts (MasterType 2), in code order.
const GroupRow kAccounts[] = {
    {51, "Advertisement & Publicity", "", 9, false, "000021000009000051"},
    {52, "Bad Debts Written Off", "", 9, false, "000021000009000052"},
    {53, "Bank Charges", "", 9, false, "000021000009000053"},
    {54, "Books & Periodicals", "", 9, false, "000021000009000054"},
    {55, "Capital Equipments", "", 10, false, "000010000055"},
    {56, "Cash", "", 4, true, "000005000004000056"},
    {57, "Central Sales Tax", "", 7, false, "000006000007000057"},
    {58, "Charity & Donations", "", 9, false, "000021000009000058"},
    {59, "Commission on Sales", "", 9, false, "000021000009000059"},
    {60, "Computers", "", 10, false, "000010000060"},
    {61, "Conveyance Expenses", "", 9, false, "000021000009000061"},
    {62, "Customer Entertainment Expenses", "", 9, false, "000021000009000062"},
    {63, "Depreciation A/c", "", 9, false, "000021000009000063"},
    {64, "Earnest Money", "", 24, false, "000005000024000064"},
    {65, "Excise Duty", "", 7, false, "000006000007000065"},
    {66, "Freight & Forwarding Charges", "", 9, false, "000021000009000066"},
    {67, "Furniture & Fixture", "", 10, false, "000010000067"},
    {68, "Legal Expenses", "", 9, false, "000021000009000068"},
    {69, "VAT Tax", "VAT", 7, false, "000006000007000069"},
    {70, "Miscellaneous Expenses", "", 9, false, "000021000009000070"},
    {71, "Office Equipments", "", 10, false, "000010000071"},
    {72, "Office Maintenance Expenses", "", 9, false, "000021000009000072"},
    {73, "Office Rent", "", 9, false, "000021000009000073"},
    {74, "Plant & Machinery", "", 10, false, "000010000074"},
    {75, "Postal Expenses", "", 9, false, "000021000009000075"},
    {76, "Printing & Stationery", "", 9, false, "000021000009000076"},
    {77, "Profit & Loss", "", 17, true, "000017000077"},
    {78, "Purchase", "", 19, true, "000021000019000078"},
    {79, "Rounded Off", "", 9, false, "000021000009000079"},
    {80, "Salary", "", 9, false, "000021000009000080"},
    {81, "Salary & Bonus Payable", "", 18, false, "000006000018000081"},
    {82, "Sales", "", 22, true, "000021000022000082"},
    {83, "Sales Promotion Expenses", "", 9, false, "000021000009000083"},
    {84, "Staff Welfare Expenses", "", 9, false, "000021000009000084"},
    {85, "Stock", "", 25, false, "000005000025000085"},
    {86, "TDS (Interest)", "", 7, false, "000006000007000086"},
    {87, "TDS (Salary)", "", 7, false, "000006000007000087"},
    {88, "Telephone Expenses", "", 8, false, "000021000008000088"},
    {89, "Travelling Expenses", "", 9, false, "000021000009000089"},
    {90, "Water & Electricity Expenses", "", 9, false, "000021000009000090"},
    {91, "Surcharge", "", 7, false, "000006000007000091"},
    {92, "Insurance", "", 8, false, "000021000008000092"},
    {93, "Loading", "", 8, false, "000021000008000093"},
    {94, "Packing", "", 8, false, "000021000008000094"},
    {95, "Royalty", "", 7, false, "000006000007000095"},
};

// A charge or tax added to a bill, with the accounts it is posted to. The account numbers are
// codes from kAccounts, so an account removed there must not still be named here.
struct SundryRow
{
    int code;
    const char* name;
    const char* alias;
    const char* sundryOn;
    // Goes into D1 unchanged whatever sundryOn holds, and is not a percentage in every row:
    // Loading carries 800 with "A".
    double percent;
    // Written to CM1. In each row of the table saleAccount repeats this code and adjustInSale is
    // false.
    int account;
    bool taxableItem, adjustInSale;
    int saleAccount;
    bool adjustInPurc;
    // Follows adjustInPurc in the table: rows that have it true name 78 (Purchase), while VAT Tax
    // has it false and names its own account, 69.
    int purcAccount;
    bool forTax, postInSale, postInPurc, canChange;
};

// Bill sundries (MasterType 9).
const SundryRow kSundries[] = {
    {451, "Central Sales Tax", "CST", "P", 10, 57, true, false, 57, true, 78, true, true, true, false},
    {453, "Excise Duty", "", "Q", 30, 65, false, false, 65, true, 78, true, true, true, false},
    {454, "Freight & Forwarding Charges", "", "Q", 200, 66, false, false, 66, true, 78, false, true, true, true},
    {455, "VAT Tax", "VAT", "P", 100, 69, true, false, 69, false, 69, true, true, true, false},
    {457, "Rounded Off", "", "R", 0, 79, false, false, 79, true, 78, false, true, true, true},
    {461, "Loading", "", "A", 800, 93, false, false, 93, true, 78, false, true, true, true},
    {462, "Packing", "", "A", 300, 94, false, false, 94, true, 78, false, true, true, true},
    {463, "Royalty", "", "Q", 125, 95, false, false, 95, true, 78, false, true, true, true},
};

// One sales or purchase type. It holds no account of its own, because that code reaches the
// constructor from the caller and is the same for all rows of one table.
struct TypeRow
{
    int code;
    int masterType;
    const char* name;
    const char* description;
    const char* taxType;
    const char* region;
    // Form codes written by forms(), or 0 for none. The two sides mirror each other: sales type
    // 503 receives form C (431), purchase type 533 issues it.
    int issueForm, receiveForm;
    double percent;
    // The code of the bill sundry that carries the tax, 451 or 455 from kSundries, or 0 for none.
    int taxSundry;
    bool taxInvoice;
};

// Sales types (13), then purchase types (14); the account comes from the constants.
const TypeRow kSalesTypes[] = {
    {501, 13, "C/10%", "Against 'Full Tax'", "T", "C", 0, 0, 10, 451, false},
    {503, 13, "C/c-form", "Against 'C' Form", "T", "C", 0, 431, 4, 451, false},
    {504, 13, "VAT/12.5%", "Against 'FULL TAX'", "T", "L", 0, 0, 12.5, 455, true},
    {505, 13, "VAT/4%", "Against 'FULL TAX'", "T", "L", 0, 0, 4, 455, true},
    {507, 13, "VAT/Exempt", "VAT Tax Exempted", "T", "L", 0, 0, 0, 0, false},
};
const TypeRow kPurchaseTypes[] = {
    {531, 14, "C/10%", "Against 'FULL TAX'", "T", "C", 0, 0, 10, 451, false},
    {533, 14, "C/c-form", "Against 'C' Form", "T", "C", 431, 0, 4, 451, false},
    {534, 14, "VAT/12.5%", "Against 'FULL TAX'", "T", "L", 0, 0, 12.5, 455, true},
    {535, 14, "VAT/4%", "Against 'FULL TAX'", "T", "L", 0, 0, 4, 455, true},
    {537, 14, "VAT/Exempt", "VAT Tax Exempted", "P", "L", 0, 0, 0, 451, false},
};

// Number 20 is not used, so the codes are not one unbroken run and a position in the table does
// not give a code.
const std::pair<int, const char*> kVoucherTypes[] = {
    {2, "Purchase"},       {3, "Sales Return"},   {4, "Approval Receipt"}, {5, "Stock Transfer"},
    {6, "Production"},     {7, "UnAssamble"},     {8, "Stock Journal"},    {9, "Sales"},
    {10, "Purchase Return"}, {11, "Approval Issue"}, {12, "Sales Order"},  {13, "Purchase Order"},
    {14, "Receipt"},       {15, "Contra"},        {16, "Journal"},         {17, "Debit Note"},
    {18, "Credit Note"},   {19, "Payment"},       {21, "Form Received"},   {22, "Form Issued"},
    {23, "Consumpation"},  {24, "Job Work"},
};

// Item-grid widths in twips of the entry windows; the columns past the list are 1140 wide.
const int kInvoiceGridWidths[] = {615, 1140, 1140, 2235, 1140, 990, 1455, 1140, 885, 1140, 1185, 1140, 1140, 1650};
const int kStockGridWidths[] = {615, 420, 1140, 2580, 1140, 570, 1155, 660, 555, 1065, 1020, 1140, 1140, 1560};

// Turns the tables' char pointers into QString before they go into a value list. An empty alias
// becomes an empty string, not a null one.
QString text(const char* latin1)
{
    return QString::fromLatin1(latin1);
}

// Column names with a running number, both ends included: prefix "S" from 1 to 3 gives S1, S2, S3.
// A first above last gives an empty list.
QStringList numbered(const QString& prefix, int first, int last)
{
    QStringList names;
    for (int n = first; n <= last; ++n)
        names << prefix + QString::number(n);
    return names;
}

// The value counterpart of numbered(): its count must equal last - first + 1 of the names it
// fills, as 9 values do for B3 to B11.
QVariantList repeated(const QVariant& value, int count)
{
    QVariantList values;
    for (int i = 0; i < count; ++i)
        values << value;
    return values;
}

} // namespace

// The constructor relies on this giving an invalid date, rather than a failure, for text it cannot
// read.
QDate clsCompanyDefaults::ParseDayFirst(const QString& text)
{
    return clsRecordColumn::DayFirstDate(text);
}

// The year's start is kept both as typed and as a date: the text is stored as it came, the date
// gives the year's end and number. The books date is kept as text only and is not checked here.
clsCompanyDefaults::clsCompanyDefaults(const QString& strFinYearFrom, const QString& strBooksConmmingFrom,
                                       int salesAccount, int purchaseAccount)
    : m_yearStartText(strFinYearFrom), m_booksText(strBooksConmmingFrom), m_yearStart(ParseDayFirst(strFinYearFrom))
{
    // Tested before any row is built, since the year's end and the year number would otherwise
    // come from an invalid date. The throw leaves no object behind, so a caller never holds a
    // half-filled list.
    if (!m_yearStart.isValid())
        throw dvError(13, QStringLiteral("Type mismatch: '%1' is not a date").arg(strFinYearFrom),
                      QStringLiteral("clsCompanyDefaults"));
    // Groups come before the accounts under them, accounts before the sundries that post to them,
    // and sundries and forms before the transaction types that name both. Keep a new builder
    // behind those whose codes it uses.
    stage(QStringLiteral("Create Default Account Group . . ."));
    accountGroups();
    stage(QStringLiteral("Create Default Accounts . . ."));
    accounts();
    stage(QStringLiteral("Create Bill Sundrys . . ."));
    billSundries();
    stage(QStringLiteral("Create Default Forms . . ."));
    forms();
    stage(QStringLiteral("Create Default Units . . ."));
    units();
    stage(QStringLiteral("Create Default Vouchers . . ."));
    voucherTypes();
    stage(QStringLiteral("Create Default Voucher Series . . ."));
    voucherSeries();
    stage(QStringLiteral("Create Transaction Types . . ."));
    transactionTypes(salesAccount, purchaseAccount);
    stage(QStringLiteral("Create Software Configuration . . ."));
    entryConfig();
    stage(QStringLiteral("Create Company Configuration . . ."));
    companyConfig();
    stage(QStringLiteral("Create Employee Group . . ."));
    employeeGroups();
}

// Adds a text to the same list as the rows, so it stands directly before the rows it announces.
void clsCompanyDefaults::stage(const QString& text)
{
    Item item;
    item.kind = Item::Stage;
    item.text = text;
    m_items.push_back(std::move(item));
}

// A mark between rows inside a stage. It carries neither text nor a row, so whatever walks the
// list must look at kind before reading the other fields.
void clsCompanyDefaults::step()
{
    Item item;
    item.kind = Item::Step;
    m_items.push_back(std::move(item));
}

// Columns and values are matched by position and their counts are not compared here, so a column
// added to a call needs its value at the same place. With checked false, the row is one whose
// failure may be passed over; the flag travels with the item and is not acted on here.
void clsCompanyDefaults::row(const QString& table, QStringList columns, QVariantList values, bool checked)
{
    Item item;
    item.kind = Item::Row;
    item.table = table;
    item.columns = std::move(columns);
    item.values = std::move(values);
    item.checked = checked;
    m_items.push_back(std::move(item));
}

void clsCompanyDefaults::accountGroups()
{
    for (const GroupRow& g : kGroups)
        row(QStringLiteral("Master"), {"Code", "Name", "Alias", "ParentGrp", "B1", "CodeString", "MasterType"},
            {g.code, text(g.name), text(g.alias), g.parent, g.system, text(g.codeString), 1});
}

void clsCompanyDefaults::accounts()
{
    for (const GroupRow& a : kAccounts)
        row(QStringLiteral("Master"),
            {"Code", "Name", "Alias", "PrintName", "CodeString", "ParentGrp", "B1", "MasterType"},
            {a.code, text(a.name), text(a.alias), text(a.name), text(a.codeString), a.parent, a.system, 2});
}

void clsCompanyDefaults::billSundries()
{
    // The 22 values follow the column list, not the order of the struct: CM1, CM3 and CM4 take
    // account, saleAccount and purcAccount, mixed in with the flags. S1, S3, CM2, B1 and S4 are
    // the same constants for every sundry.
    for (const SundryRow& s : kSundries)
        row(QStringLiteral("Master"),
            {"Code", "MasterType", "Name", "Alias", "PrintName", "S1", "S2", "D1", "S3", "CM2", "B1", "CM1", "S4",
             "B2", "B4", "CM3", "B6", "CM4", "B7", "B8", "B9", "B10"},
            {s.code, 9, text(s.name), text(s.alias), text(s.name), "A", text(s.sundryOn), s.percent, "B", 0, true,
             s.account, "None", s.taxableItem, s.adjustInSale, s.saleAccount, s.adjustInPurc, s.purcAccount,
             s.forTax, s.postInSale, s.postInPurc, s.canChange});
}

void clsCompanyDefaults::forms()
{
    const QStringList formColumns{"Code", "MasterType", "Name", "PrintName", "S1", "B1"};
    // Code 431 is named by the C-form sales and purchase types, so it must stay the same in all
    // three places.
    row(QStringLiteral("Master"), formColumns, {431, 12, "C", "C", "Centerl", false});
    row(QStringLiteral("Master"), formColumns, {432, 12, "D", "D", "Local", false});
    step();
    // The one group of MasterType 5 written here. OpeningBalances names its code 201 again.
    row(QStringLiteral("Master"), {"Code", "MasterType", "Name", "Alias", "ParentGrp", "B1", "CodeString"},
        {201, 5, "Genral", "", 0, false, "000201"});
    // The classification masters may fail without stopping the creation.
    row(QStringLiteral("Master"), {"Code", "Name", "MasterType"}, {221, "Genral", 104}, false);
    row(QStringLiteral("Master"), {"Code", "Name", "MasterType", "Alias", "PrintName"},
        {222, "Genral", 101, "", "Genral"}, false);
    row(QStringLiteral("Master"), {"Code", "Name", "MasterType", "Alias", "PrintName"},
        {223, "Genral", 102, "", "Genral"}, false);
    row(QStringLiteral("Master"), {"Code", "Name", "MasterType", "Alias"}, {224, "Genral", 103, ""}, false);
    step();
    // Written before Main Godown, which names 301 as its parent and starts its CodeString with
    // 000301.
    row(QStringLiteral("Master"), {"Code", "MasterType", "Name", "Alias", "ParentGrp", "B1", "CodeString"},
        {301, 10, "Godowns", "", 0, true, "000301"});
    step();
    row(QStringLiteral("Master"),
        {"Code", "MasterType", "Name", "Alias", "PrintName", "CodeString", "ParentGrp", "B1"},
        {351, 11, "Main Godown", "", "", "000301000351", 301, true});
}

void clsCompanyDefaults::units()
{
    // Each braced pair holds an int and a char pointer, so names of different lengths still make
    // one list type. The codes have gaps and are given one by one for that reason.
    for (const auto& [code, name] : {std::pair{404, "Mtr"}, std::pair{405, "Pcs."}, std::pair{410, "Pair"}})
        row(QStringLiteral("Master"), {"Code", "MasterType", "Name", "PrintName", "B1"},
            {code, 8, text(name), text(name), false});
}

void clsCompanyDefaults::voucherTypes()
{
    for (const auto& [code, name] : kVoucherTypes)
        row(QStringLiteral("VchMaster"), {"Code", "Name"}, {code, text(name)});
}

void clsCompanyDefaults::voucherSeries()
{
    // One series called "Main" for every number from 2 to 40, also for those with no row in
    // kVoucherTypes. Type 9 gets code 559 with ParentGrp 9; the codes run from 552 to 590, clear
    // of the transaction types that end at 537.
    for (int n = 2; n <= 40; ++n)
        row(QStringLiteral("Master"), {"Code", "MasterType", "Name", "ParentGrp"}, {n + 550, 21, "Main", n});
}

void clsCompanyDefaults::transactionTypes(int salesAccount, int purchaseAccount)
{
    const QStringList columns{"Code", "MasterType", "Name", "C1", "S2", "S3", "CM1",
                              "CM2", "D1", "CM3", "B1", "CM4", "B3"};
    // Shared by both tables so that sales and purchase rows keep the same columns; only the
    // account, written to CM4, differs between the two loops.
    const auto typeRow = [&](const TypeRow& t, int account) {
        row(QStringLiteral("Master"), columns,
            {t.code, t.masterType, text(t.name), text(t.description), text(t.taxType), text(t.region), t.issueForm,
             t.receiveForm, t.percent, t.taxSundry, true, account, t.taxInvoice});
    };
    for (const TypeRow& t : kSalesTypes)
        typeRow(t, salesAccount);
    step();
    for (const TypeRow& t : kPurchaseTypes)
        typeRow(t, purchaseAccount);
    // QChar(20) is the character U+0014, a control character, not the digits 20. The stored name
    // therefore does not equal a plain " N/A", and a comparison must build it the same way.
    const QString placeholder = QChar(20) + QStringLiteral(" N/A");
    // These codes lie in the gap between the sales types (up to 507) and the purchase types (from
    // 531).
    for (const auto& [code, masterType] : {std::pair{521, 52}, std::pair{524, 51}, std::pair{527, 53}})
        row(QStringLiteral("Master"), {"Code", "MasterType", "Name", "I5", "CM1"}, {code, masterType, placeholder, 1, 0});
}

void clsCompanyDefaults::entryConfig()
{
    const QStringList columns{"CONFIG_TYPE", "CONFIG_ON", "CONFIG_VALUE"};
    // A remembered value is found by its type and what it is on; the value is text even for
    // numbers. Settings of the company as a whole leave CONFIG_ON empty.
    const auto value = [&](const QString& type, const QString& on, const QString& v) {
        row(QStringLiteral("ENTRY_CONFIG"), columns, {type, on, v});
    };
    // Each listed voucher type starts with the books' first date as its last entry date, in
    // exactly the form the caller gave.
    for (int type : {9, 2, 3, 10, 12, 13, 27, 28, 29, 30, 19, 14, 16, 15, 17, 18, 11, 4, 5, 22, 21, 6})
        value("LastEntry", modGloble::VoucherTypeCode(type), m_booksText);
    value("LastEntry", "Exise", m_booksText);
    value("LastEntry", "AccAddGrpName", "0");
    value("LastEntry", "ItemAddGrpName", "0");
    value("LastEntry", "MCenterAddGrpName", "0");
    value("LastEntry", "SaleBill", "1");
    value("LastEntry", "PurcBill", "1");
    // These ten types get two narration rows each, while the types of the next loop get one under
    // a different key, so a type belongs in one of the two lists.
    for (int type : {19, 14, 16, 15, 17, 18, 27, 28, 29, 30}) {
        value("LastNarration1", modGloble::VoucherTypeCode(type), "");
        value("LastNarration2", modGloble::VoucherTypeCode(type), "");
    }
    for (int type : {9, 12, 3, 2, 13, 10, 11, 4, 5})
        value("LastNarration", modGloble::VoucherTypeCode(type), "");
    value("LastEntry", "ItemMastUnit", "1");
    value("CurrentDate", "", m_booksText);
    value("LastVoucherDate", "", m_booksText);
    value("FinYearStarting", "", m_yearStartText);
    // Adding the year first and then taking off a day gives the true last day: 01/04/2006 becomes
    // 01/04/2007, then 31/03/2007. For a year from 1 March 2007 it gives 29 February 2008, which
    // the other order would miss. Unlike the start, the end is always written as dd/MM/yyyy.
    value("FinYearEnding", "", m_yearStart.addYears(1).addDays(-1).toString(QStringLiteral("dd/MM/yyyy")));
    value("CurrentYear", "", QString::number(m_yearStart.year()));
}

void clsCompanyDefaults::companyConfig()
{
    // Feature row (5, 0), shared by the general, accounting, inventory, excise and sales-tax
    // settings.
    {
        // Names and values grow side by side in matching groups, so each pair of statements must
        // add equally many: 13, then 13, then 22 after the two keys.
        QStringList columns{"RecType", "Type"};
        QVariantList values{5, 0};
        columns << numbered("S", 1, 6) << "I1" << "B1" << "B2" << "B41" << "I5" << "I6" << "SL11";
        values << "Rs." << "Rupees" << "Paisa" << "9,99,999.00" << "DD/MM/YYYY" << "-" << 2 << false << false
               << true << 67 << 36 << "DOS";
        columns << numbered("B", 3, 11) << "B32" << "B42" << "I2" << "I3";
        values << repeated(false, 9) << true << true << 2 << 1;
        // The runs of names and of values do not break at the same place. B12 to B20 take the nine
        // repeated false values, B21 takes the first true, B22 to B27 without B24 and B25 are
        // false, and B39 to B47 are true; B24 and B25 come last.
        columns << numbered("B", 12, 23) << "B26" << "B27" << "B39" << "B40" << "B43" << "B47" << "I7" << "S11"
                << "B24" << "B25";
        values << repeated(false, 9) << true << false << false << false << false << true << true << true << true
               << 2 << "Taxable" << false << false;
        row(QStringLiteral("Config"), columns, values);
    }
    step();
    row(QStringLiteral("Config"),
        {"RecType", "Type", "B1", "B2", "B3", "B4", "B5", "B6", "B7", "I1", "B8", "I5", "B9", "I7", "B10", "B12",
         "B13"},
        {6, 0, false, false, false, false, false, false, false, 1, false, 2, false, 2, true, true, true});
    row(QStringLiteral("Config"), {"RecType", "Type"}, {8, 0});
    step();
    // Gives every column a row, also those past the listed widths: with 14 widths and 25 columns,
    // columns 0 to 13 take theirs and 14 to 24 take 1140. The widths are counted from the arrays,
    // so one can be added without changing the loops, but entries beyond columnCount are not read.
    const auto gridWidths = [&](int type, const int* widths, int listed, int columnCount) {
        for (int column = 0; column < columnCount; ++column)
            row(QStringLiteral("GridConfig"), {"Code", "SubCode", "CM1", "D1"},
                {type, 1, column, column < listed ? widths[column] : 1140}, false);
    };
    // Twelve types of 25 columns make 300 rows; the stock loop below adds 3 times 26, which is 78.
    for (int type = 2; type <= 13; ++type)
        gridWidths(type, kInvoiceGridWidths, int(std::size(kInvoiceGridWidths)), 25);
    step();
    for (int type = 31; type <= 33; ++type)
        gridWidths(type, kStockGridWidths, int(std::size(kStockGridWidths)), 26);
    step();
    {
        const QStringList columns = QStringList{"MasterCode", "MasterType", "S51"} + numbered("S", 1, 20);
        // One letter for each of S1 to S20, read by position, so both strings must stay exactly 20
        // characters long: the loop reads 20 whatever their length. In serials the Y letters fall
        // on S4, S17 and S18.
        const char* afterSave = "NNANNNAAAANNNNAANNNN";
        const char* serials = "NNNYNNNNNNNNNNNNYYNN";
        QVariantList control{1001, 0, "ONE"};
        QVariantList serial{1002, 0, ""};
        for (int i = 0; i < 20; ++i) {
            control << QString(QChar::fromLatin1(afterSave[i]));
            serial << QString(QChar::fromLatin1(serials[i]));
        }
        row(QStringLiteral("PrintConfig"), columns, control, false);
        row(QStringLiteral("PrintConfig"), columns, serial, false);
    }
    step();
    row(QStringLiteral("PrintConfig"),
        {"MasterCode", "MasterType", "D1", "D2", "D3", "D4", "I1", "I2", "I3", "I4", "I5"},
        {-1, -1, 8.5, 11.7, 0.05, 0.05, 4, 10, 1, 5, 2});
    step();
    // The 56 blanks set the two signatures apart in one stored text: 11 + 56 + 13 makes 80
    // characters.
    const QString signatory = QStringLiteral("Prepered By") + QString(56, QLatin1Char(' ')) + QStringLiteral("Authorised By");
    // Rows of MasterCode 1 are for the account vouchers and those of 11, below, for the invoices
    // and orders; MasterType holds the voucher type's code in both.
    for (const auto& [type, title, format] :
         {std::tuple{14, "CASH/BANK RECEIPT VOUCHER", "Company"}, std::tuple{19, "CASH/BANK PAYMENT VOUCHER", "Company"},
          std::tuple{16, "JOURNAL VOUCHER", "WithGroup"}, std::tuple{15, "CASH/BANK VOUCHER", "WithGroup"},
          std::tuple{17, "DEBIT NOTE", "WithGroup"}, std::tuple{18, "CREDIT NOTE", "WithGroup"}})
        row(QStringLiteral("PrintConfig"),
            {"MasterCode", "MasterType", "S21", "S22", "S23", "S24", "B1", "S51", "S52"},
            {1, type, text(title), "", "", signatory, true, "DebitCredi", text(format)});
    for (const auto& [type, title] :
         {std::pair{9, "Sales Invoice"}, std::pair{2, "Purchase Invoice"}, std::pair{3, "Sales Retrun/Exchange"},
          std::pair{10, "Purchase Return"}, std::pair{11, "Approval Issue"}, std::pair{4, "Approval Receipt"},
          std::pair{12, "Sales Order"}, std::pair{13, "Purchase Order"}})
        row(QStringLiteral("PrintConfig"),
            {"MasterCode", "MasterType", "S21", "S22", "S23", "B1", "D1", "D2", "D3", "D4", "B2", "S53", "I1", "B3"},
            {11, type, text(title), "", "", true, 0, 0, 0, 0, false, "Not Allow", 1, true});
}

void clsCompanyDefaults::employeeGroups()
{
    for (const auto& [code, name, codeString] :
         {std::tuple{181, "Sales Man", "000181"}, std::tuple{182, "Cashier", "000182"}})
        row(QStringLiteral("Master"), {"Code", "MasterType", "Name", "Alias", "ParentGrp", "B1", "CodeString"},
            {code, 106, text(name), "", 0, true, text(codeString)});
    // The label row: ten captions for S1 to S10, the last two empty, then eleven flags. B2 to B5
    // and B11 are true and the others false, and there is one flag more than there are captions.
    QStringList columns{"ConfigType"};
    columns << numbered("S", 1, 10) << numbered("B", 1, 11);
    QVariantList values{"InvLabel", "Department", "Brand/Comp", "Prod Type", "Prod Style", "Tax Category",
                        "Shade", "Size", "Sales man", "", ""};
    values << false << true << true << true << true << false << false << false << false << false << true;
    row(QStringLiteral("Config1"), columns, values);
}

// Makes a new list on each call, from the year's start alone. The items set neither kind nor
// checked and so keep the defaults of Item.
std::vector<clsCompanyDefaults::Item> clsCompanyDefaults::OpeningBalances() const
{
    std::vector<Item> items;
    // The year is stored as text, "2006" for a year starting 01/04/2006, the same form as the
    // CurrentYear value of entryConfig().
    const QString year = QString::number(m_yearStart.year());
    const auto balance = [&](int code, int masterType) {
        Item item;
        item.table = QStringLiteral("Trans21");
        item.columns = QStringList{"MasterCode", "MasterType", "S1", "S2"};
        item.values = QVariantList{code, masterType, year, QStringLiteral("OPBAL")};
        items.push_back(std::move(item));
    };
    for (int code = 1; code <= 32; ++code)
        if (code < 29 || code == 32)
            balance(code, 1);
    // Relies on kAccounts having no gaps from 51 to 95. An account added outside that range would
    // get no balance row until this loop is widened, and one removed would leave a row naming no
    // account.
    for (int code = 51; code <= 95; ++code)
        balance(code, 2);
    balance(201, 5);
    return items;
}
