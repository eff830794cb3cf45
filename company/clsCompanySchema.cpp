#include "clsCompanySchema.h"

#include "daoUtils.h"
#include "db/dbCatalog.h"
#include "db/dbConnection.h"

namespace {

using T = clsCompanySchema;

// One entry of a column list: a single column, or a numbered run (prefix, first..last)
// named by prefix and number without leading zeros.
struct ColumnRun
{
    const char* name;
    int type;
    int size = 50;
    int first = 0;
    int last = 0;
};

constexpr int B = T::YesNo, I = T::Integer, L = T::Long, D = T::Double, DT = T::Date, S = T::Text,
              M = T::Memo;

struct TableColumns
{
    const char* name;
    T::Group group;
    std::vector<ColumnRun> runs;
};

const ColumnRun kAuditColumns[] = {{"CreatedBy", S, 255}, {"CreationTime", DT}, {"ModifiedBy", S, 255},
                              {"ModificationTime", DT}};

std::vector<TableColumns> tableDefinitions()
{
    const auto withAudit = [](std::vector<ColumnRun> runs) {
        runs.insert(runs.end(), std::begin(kAuditColumns), std::end(kAuditColumns));
        return runs;
    };
    return {
        {"COMPANY_MASTER", T::Masters,
         {{"COMPANY_CODE", L}, {"COMPANY_NAME", S, 100}, {"COMPANY_PRINT_NAME", S, 100},
          {"COMPANY_FY_BEGINNING", DT}, {"COMPANY_FY_ENDING", DT}, {"COMPANY_BOOKS_COMMING", DT},
          {"COMPANY_ADDRESS_ADD", S, 100, 1, 4}, {"COMPANY_TELEPHONE", S, 50}, {"COMPANY_FAX", S, 50},
          {"COMPANY_EMAIL", S, 100}, {"COMPANY_WEB_SITE", S, 100}, {"COMPANY_IT_PAN", S, 50},
          {"COMPANY_SHORT_NAME", S, 50}}},
        {"USER_MASTER", T::Masters,
         {{"USER_CODE", L}, {"USER_NAME", S, 50}, {"USER_PASSWORD", S, 50}, {"S1", S, 40}, {"S2", S, 40},
          {"CM1", L}}},
        {"VchMaster", T::Masters, {{"Code", L}, {"Name", S, 50}}},
        {"Master", T::Masters,
         withAudit({{"Code", L}, {"MasterType", I}, {"Name", S, 150}, {"Alias", S, 40}, {"PrintName", S, 150},
                    {"ParentGrp", L}, {"CodeString", S, 50}, {"Stamp", L}, {"CM", L, 50, 1, 10},
                    {"D", D, 50, 1, 15}, {"I", I, 50, 1, 4},
                    // An item's bar code: 32-bit, so automatic numbering goes past 32,767.
                    {"I5", L}, {"I", I, 50, 6, 10}, {"GrpPos", I}, {"SrNo", I}, {"B", B, 50, 1, 11},
                    {"C1", S, 255}, {"S", S, 10, 1, 5},
                    // The depreciation figures of a fixed-asset account (numbers default to 0).
                    {"Account_DEPRECIATION_GROSS_BLOCK_AMOUNT", D},
                    {"Account_DEPRECIATION_OPENING_BALANCE", D},
                    {"Account_DEPRECIATION_RATE", D},
                    {"Account_DEPRECIATION_UPTO", D},
                    {"Account_DEPRECIATION_FIRST_HALF", D},
                    {"Account_DEPRECIATION_SECOND_HALF", D}})},
        {"MasterAddressInfo", T::Masters,
         {{"MasterCode", L}, {"S", S, 30, 1, 10}, {"S", S, 50, 11, 20}, {"S", S, 80, 21, 30}}},
        {"StdNarr", T::Masters,
         withAudit({{"Code", L}, {"VchType", I}, {"VchType1", I}, {"Narration1", S, 255}, {"Narration2", S, 255}})},
        {"FinYear", T::Masters,
         {{"Code", L}, {"YearCode", I}, {"FinYearFrom", DT}, {"FinYearTo", DT}, {"CM", L, 50, 1, 3},
          {"D", D, 50, 1, 3}, {"I", I, 50, 1, 3}, {"DT", DT, 50, 1, 3}}},

        {"Excise", T::Transactions,
         {{"RecType", I}, {"VchCode", L}, {"DocName", S, 15}, {"VchNo", S, 40}, {"SrNumber", I}, {"VchDate", DT},
          {"Value1", D}, {"Balance1", D}, {"Value2", D}, {"Balance2", D}, {"ValueType", I}, {"Dummy", I}}},
        {"Trans1", T::Transactions,
         {{"VchCode", L}, {"VchType", I}, {"VchType1", I}, {"VchDate", DT}, {"StockUpdationDate", DT},
          {"Status", I}, {"VchNo", S, 25}, {"VchSeriesCode", L}, {"RefNo", S, 25}, {"RefDate", DT},
          {"MasterCode1", L}, {"MasterCode2", L}, {"Stamp", L}, {"AutoVchNo", L}, {"Narration1", S, 255},
          {"Narration2", S, 255}, {"CM", L, 50, 1, 8}, {"D", D, 50, 101, 106}, {"B", B, 50, 1, 3},
          {"FormRecAmt", D}, {"FormIssAmt", D}, {"CurConRate", D}, {"ExciseApplicable", B},
          {"ExciseDocName", S, 25}, {"ExciseValue", D}, {"ExciseType", I}, {"ExcisableAmount", D},
          {"ExciseRate", D}, {"ExcisableAmount1", D}, {"ExciseRate1", D}, {"FormRecStatus", I},
          {"FormIssStatus", I}, {"ChallanStatus", I}, {"CreatedBy", S, 255}, {"CreationTime", DT},
          {"AthourisedBy", S, 255}, {"AthourisationTime", DT}, {"ModifiedBy", S, 255},
          {"ModificationTime", DT}}},
        {"Trans2", T::Transactions,
         {{"RecType", I}, {"VchCode", L}, {"MasterCode1", L}, {"MasterCode2", L}, {"SrNumber", I},
          {"VchType", I}, {"VchType1", I}, {"VchDate", DT}, {"VchNo", S, 25}, {"VchSeriesCode", L},
          {"Value", D, 50, 1, 3}, {"Balance", D, 50, 1, 3}, {"ItemBal", D, 50, 1, 3}, {"CashFlow", D},
          {"ShortNarr", S, 50}, {"D", D, 50, 1, 14}, {"CM", L, 50, 1, 9}, {"I", I, 50, 1, 3},
          {"B", B, 50, 1, 3}, {"ClearDate", DT}, {"Narration", M}, {"ShortNarr1", S, 30},
          {"ShortNarr2", S, 30}}},
        {"VchOtherInfo", T::Transactions,
         {{"VchCode", L}, {"OF", S, 20, 1, 10}, {"Transport", S, 50}, {"Station", S, 30}, {"GrNo", S, 20},
          {"VehicleNo", S, 20}, {"ItemDesc", S, 20}, {"Form31No", S, 20}, {"Form31IssuedOn", S, 20},
          {"TotalQty", S, 20}, {"PurchaseBillNo", S, 25}, {"PurchaseBillDate", S, 20},
          {"Narration1", S, 150}, {"Narration2", S, 150}, {"InvoicePrepTime", S, 25},
          {"GoodsRemovalTime", S, 25}}},
        {"Trans8", T::Transactions,
         {{"VchCode", L}, {"VchType", I}, {"VchType1", I}, {"VchDate", DT}, {"FormRecDate", DT},
          {"FormNo", S, 25}, {"PartyCode", L}, {"FormCode", L}, {"Stamp", L}, {"Nar1", S, 255},
          {"AutoVchNo", L}, {"CreatedBy", S, 255}, {"CreationTime", DT}, {"AthourisedBy", S, 255},
          {"AthourisationTime", DT}, {"ModifiedBy", S, 255}, {"ModificationTime", DT}}},
        {"Trans9", T::Transactions,
         {{"VchCode", L}, {"PartyCode", L}, {"FormCode", L}, {"SrNo", I}, {"VchType", I}, {"VchType1", I},
          {"VchDate", DT}, {"FormNo", S, 25}, {"BillCode", L}, {"Amount", D}}},
        {"BillingDet", T::Transactions,
         {{"VchCode", L}, {"PartyName", S, 80}, {"Address", S, 80, 1, 4}, {"TIN", S, 50}, {"LST", S, 50},
          {"CST", S, 50}, {"LSTCode", S, 10}}},
        {"Trans3", T::Transactions,
         {{"RefCode", L}, {"RecType", I}, {"Method", I}, {"VchCode", L}, {"VchType", I}, {"VchType1", I},
          {"MasterCode1", L}, {"MasterCode2", L}, {"GridIndex", L}, {"SrNumber", I}, {"VchDate", DT},
          {"VoucherDate", DT}, {"DueDate", DT}, {"RefNo", S, 40}, {"Status", I}, {"Type", I},
          {"BrokerCode", L}, {"Value", D, 50, 1, 3}, {"Balance", D, 50, 1, 3}}},
        {"Trans21", T::Transactions,
         {{"MasterCode", L}, {"MasterType", I}, {"S", S, 10, 1, 5}, {"D", D, 50, 1, 20}}},
        {"Trans22", T::Transactions,
         {{"MasterCode", L}, {"CM", L, 50, 1, 5}, {"D", D, 50, 1, 7}, {"S1", S, 10}, {"S2", S, 20},
          {"S3", S, 30}}},
        {"Login", T::Transactions, {{"Code", L}, {"UserID", L}, {"S", S, 40, 1, 5}, {"DT", DT, 50, 1, 5}}},
        {"DetailInfo", T::Transactions,
         {{"DetailType", L}, {"Code", L}, {"CM", L, 50, 1, 5}, {"S", S, 80, 1, 10}}},
        {"ItemSerialDetail", T::Transactions,
         {{"VchCode", L}, {"VchType", I}, {"VchDate", DT}, {"CM", L, 50, 1, 6}, {"D", D, 50, 1, 4},
          {"B1", B}}},
        {"Temp", T::Transactions,
         {{"S", S, 255, 1, 10}, {"L", L, 50, 1, 15}, {"D", D, 50, 1, 10}, {"DT", DT, 50, 1, 4},
          {"B", B, 50, 1, 5}}},

        // Central excise register entries: the duty of excise and MODVAT vouchers and the
        // adjustments against the registers. Text columns other than the document name are
        // left Null where a kind of entry has nothing to say.
        {"EXISE_DETAIL", T::Transactions,
         {{"EXISE_DETAIL_CODE", L}, {"EXISE_DETAIL_VOUCHER_TYPE", S, 10}, {"EXISE_DETAIL_TRANS_CODE", L},
          {"EXISE_DETAIL_REGISTER_CODE", I}, {"EXISE_DETAIL_DOCUMENT_NAME", S, 50},
          {"EXISE_DETAIL_BED_AMOUNT_CREDIT", D}, {"EXISE_DETAIL_AED_AMOUNT_CREDIT", D},
          {"EXISE_DETAIL_BED_AMOUNT_DEBIT", D}, {"EXISE_DETAIL_AED_AMOUNT_DEBIT", D},
          {"EXISE_DETAIL_ASSAMBLE_VALUE", D}, {"EXISE_DETAIL_BED_RATE", D}, {"EXISE_DETAIL_AED_RATE", D},
          {"EXISE_DETAIL_DATE_OF_INVOICE", S, 25}, {"EXISE_DETAIL_DATE_OF_REMOVAL", S, 25},
          {"EXISE_DETAIL_VOUCHER_DATE", DT}, {"EXISE_DETAIL_VOUCHER_NUMBER", S, 25},
          {"EXISE_DETAIL_APPLY_MODVAT", S, 10}, {"EXISE_DETAIL_APPLY_EXISE", S, 10}}},

        {"ENTRY_CONFIG", T::Configuration,
         {{"CONFIG_TYPE", S, 50}, {"CONFIG_ON", S, 50}, {"CONFIG_VALUE", S, 255}}},
        {"Config", T::Configuration,
         {{"RecType", I}, {"Type", I}, {"S", S, 20, 1, 6}, {"S", S, 40, 7, 10}, {"S", S, 20, 11, 12},
          {"SL", S, 50, 1, 12}, {"DocName", S, 20}, {"InvVchName", S, 20}, {"FaVchName", S, 20},
          {"I", I, 50, 1, 20}, {"NoOfFld", I}, {"B", B, 50, 1, 60}, {"L", L, 50, 1, 10}, {"CM1", L},
          {"D1", D}}},
        {"GridConfig", T::Configuration,
         {{"Code", L}, {"SubCode", L}, {"CM", L, 50, 1, 5}, {"D", D, 50, 1, 5}}},
        {"PrintConfig", T::Configuration,
         {{"MasterCode", L}, {"MasterType", L}, {"S", S, 1, 1, 20}, {"S", S, 100, 21, 26},
          {"S", S, 10, 51, 56}, {"D", D, 50, 1, 6}, {"I", I, 50, 1, 6}, {"B", B, 50, 1, 6}}},
        {"DocFormat", T::Configuration,
         {{"DocCode", L}, {"S", M, 50, 1, 13}, {"I", L, 50, 1, 5}, {"B", B, 50, 1, 5}}},
        {"Config1", T::Configuration,
         {{"ConfigType", S, 10}, {"S", S, 80, 1, 10}, {"D", D, 50, 1, 3}, {"I", L, 50, 1, 3},
          {"B", B, 50, 1, 10}, {"B11", B}}},
        {"KeyShortcut", T::Configuration,
         {{"UserCode", L}, {"KeyName", S, 30}, {"KeyValue", L}, {"KeyFunction", S, 50}}},
    };
}

std::vector<T::Table> buildTables()
{
    std::vector<T::Table> tables;
    for (const TableColumns& definition : tableDefinitions()) {
        T::Table table{QString::fromLatin1(definition.name), definition.group, {}};
        for (const ColumnRun& column : definition.runs) {
            const QString name = QString::fromLatin1(column.name);
            if (column.first == 0) {
                table.columns.push_back({name, column.type, column.size});
                continue;
            }
            for (int n = column.first; n <= column.last; ++n)
                table.columns.push_back({name + QString::number(n), column.type, column.size});
        }
        tables.push_back(std::move(table));
    }
    return tables;
}

} // namespace

const std::vector<clsCompanySchema::Table>& clsCompanySchema::Tables()
{
    static const std::vector<Table> tables = buildTables();
    return tables;
}

const std::vector<clsCompanySchema::Key>& clsCompanySchema::Keys()
{
    static const std::vector<Key> keys = {
        {"Master", true, "Code", {"Code"}},
        {"MasterAddressInfo", true, "MasterCode", {"MasterCode"}},
        {"Trans1", true, "VchCode", {"VchCode"}},
        {"VchOtherInfo", true, "VchCode", {"VchCode"}},
        {"Trans21", true, "p_key", {"MasterCode", "S1", "S2"}},
        {"BillingDet", true, "VchCode", {"VchCode"}},
        {"DocFormat", true, "DocCode", {"DocCode"}},
        {"Login", true, "Code", {"Code"}},
        {"PrintConfig", true, "p_key", {"MasterCode", "MasterType"}},
        {"StdNarr", true, "Code", {"Code"}},
        {"EXISE_DETAIL", true, "EXISE_DETAIL_CODE", {"EXISE_DETAIL_CODE"}},
        {"Master", false, "INDEX_01", {"MasterType", "B11"}},
        {"Master", false, "INDEX_02", {"CodeString"}},
        {"Master", false, "INDEX_03", {"MasterType", "Name"}},
        {"Master", false, "INDEX_04", {"MasterType", "B11", "Name", "Alias"}},
        {"Trans1", false, "INDEX_01", {"VchType", "VchDate"}},
        {"Trans2", false, "INDEX_03", {"VchType", "VchDate", "SrNumber"}},
        {"EXISE_DETAIL", false, "INDEX_01", {"EXISE_DETAIL_REGISTER_CODE", "EXISE_DETAIL_VOUCHER_DATE"}},
        {"EXISE_DETAIL", false, "INDEX_02", {"EXISE_DETAIL_VOUCHER_TYPE", "EXISE_DETAIL_TRANS_CODE"}},
    };
    return keys;
}

const std::vector<clsCompanySchema::Key>& clsCompanySchema::ReportIndexes()
{
    // Balances by account, period and record type (trial balance, ledgers, groups) and the
    // opening balances of a year; with the kind of voucher (CM3: 2 simple, above 2 compound),
    // the voucher and the line, the ledger reads an account's lines of a period without the
    // rows.
    static const std::vector<Key> indexes = {
        {"Trans2", false, "REPORT_01", {"MasterCode1", "RecType", "VchDate", "Value1", "CM3", "VchCode", "SrNumber"}},
        // The other lines of a voucher as an account's ledger shows them, read together by
        // voucher without the wide rows.
        {"Trans2", false, "REPORT_03", {"VchCode", "RecType", "SrNumber", "MasterCode1", "VchType", "VchNo", "Value1",
                                        "ShortNarr"}},
        // The item lines of a voucher with their rate, amount and tax, as the VAT registers
        // class them, read by voucher without the wide rows.
        {"Trans2", false, "REPORT_05", {"VchCode", "RecType", "D3", "Value3", "D4", "I1"}},
        // A party's lines of a period (the sale and purchase analysis of one party).
        {"Trans2", false, "REPORT_06", {"CM1", "VchDate"}},
        // The stock lines of the sale, purchase and approval types of a period with all the
        // analysis sums: the item, group, party and salesman (CM3) analyses read them without
        // the rows; with the voucher, line, quantities, unit, rate and amount the type's
        // register reads them without the rows too (a year's register would otherwise fetch a
        // row from nearly every page of the table). Not the voucher number, which the register
        // takes from the voucher: a renumbering rewrites the number on every line, and every
        // index holding it.
        {"Trans2", false, "REPORT_07",
         {"VchType", "VchDate", "RecType", "MasterCode1", "CM1", "I1", "Value1", "Value3", "CM3", "VchCode",
          "SrNumber", "D1", "D9", "CM2", "D2", "D4", "D5"}},
        // A party's order and stock lines of a period by item, as the order status sums them.
        // Without the account lines, which no statement reads through it: saving, deleting
        // or moving an account's lines to another account does not touch it.
        {"Trans2", false, "REPORT_08", {"CM1", "RecType", "VchDate", "MasterCode1", "Value1"}, PartyLines()},
        // The approvals' lines and those billed against them, by item and party, as the stock
        // valuation sums what is pending on approval at a date: a handful beside the books'
        // million lines, read without touching the others (through the account index, every
        // line of the table was sought for its voucher type). Any other line saved pays only
        // the test of the condition.
        {"Trans2", false, "APPROVAL_01", {"MasterCode1", "CM1", "VchDate", "RecType", "VchType", "Value1"},
         ApprovalLines()},
        // The lines of a period in date order with their item, shade, size, centre, quantity
        // and rate: the current stock, the valuation's layers and the shade and size summary
        // read them without the rows, and so does the day book (which takes the voucher's
        // number from the voucher it reads for its stamps: a renumbering rewrites the number
        // on every line, and every index holding it), sorting only the vouchers of one day. By
        // date first: led by the record type, the planner (which has no statistics) would take
        // it for every statement of one record type. Within a day by type, voucher and line,
        // the day book's own order: a voucher's lines come together, so the day book finds
        // each voucher's header beside the last one read and its sort of a day's lines meets
        // them nearly in order (by item, each line sought its voucher afresh).
        {"Trans2", false, "STOCK_01", {"VchDate", "RecType", "VchType", "VchCode", "SrNumber", "MasterCode1", "CM6", "CM7",
                                       "MasterCode2", "Value1", "D2"}},
        {"Trans21", false, "REPORT_01", {"S1", "S2", "MasterCode", "D1"}},
        // The openings of a year with their values: the valuation's oldest layer of every item.
        {"Trans21", false, "OPENING_01", {"S1", "S2", "MasterCode", "D1", "D15"}},
        // An item's opening lines of a year in their order, with their shade, size, centre,
        // quantity, amount and MRP: the valuation's opening layers of each item, the item's
        // opening stock window and its stock by centre read them without the rows; without it
        // each read all the opening lines of every item.
        {"Trans22", false, "OPENING_02", {"MasterCode", "S1", "CM3", "CM1", "CM2", "CM4", "D1", "D6", "D7"}},
        // A kind's masters by alias: every master save asks whether its name is another's
        // alias, and without it each ask reads all the masters of the kind.
        {"Master", false, "ALIAS_01", {"MasterType", "Alias"}},
        // A kind's names in order with what the pick lists show beside them, and its aliases in
        // order: a list of a hundred thousand names is read without a sort or the rows.
        {"Master", false, "PICK_01", {"MasterType", "B11", "Name", "Alias", "CodeString", "CM1", "B2", "I5"}},
        {"Master", false, "PICK_02", {"MasterType", "B11", "Alias"}},
        // The last stamps of a master's creation and change, by which an open pick list knows
        // that another computer changed the masters (clsStoredChanges): one step down each,
        // where without them every change of the company read all the masters again.
        {"Master", false, "STAMP_01", {"CreationTime"}},
        {"Master", false, "STAMP_02", {"ModificationTime"}},
        // The next voucher number of a type: its largest number value in the year.
        {"Trans1", false, "NUMBER_01", {"VchType", "AutoVchNo", "VchDate"}},
        // Who holds a voucher number in its type and year, asked again inside every save:
        // without it the save reads the whole year's vouchers of the type.
        {"Trans1", false, "NUMBER_02", {"VchType", "VchNo", "VchDate"}},
        // The last voucher date of a year, read when a company opens: one step down the
        // index whatever the number of vouchers.
        {"Trans1", false, "DATE_01", {"VchDate"}},
        // What an account's ledger shows of each voucher's header, read by voucher without the
        // wide rows.
        {"Trans1", false, "LEDGER_01", {"VchCode", "AutoVchNo", "Narration1", "Narration2"}},
        // A remembered value by its kind and what it is remembered on, read and written by
        // every save that remembers one (an account's group, a voucher's last date and
        // narrations): without it each reads all the remembered values and settings.
        {"ENTRY_CONFIG", false, "CONFIG_01", {"CONFIG_TYPE", "CONFIG_ON"}},
    };
    return indexes;
}

QString clsCompanySchema::PartyLines()
{
    return QStringLiteral("RecType <> 1");
}

QString clsCompanySchema::ApprovalLines()
{
    return QStringLiteral("(RecType = 5 OR (RecType = 2 AND VchType IN (4, 11)))");
}

const std::vector<clsCompanySchema::Key>& clsCompanySchema::RetiredIndexes()
{
    // Each is answered by an index that leads with the same columns or holds all of its own,
    // while every line saved, deleted or moved to another account paid for both.
    static const std::vector<Key> indexes = {
        // An account's lines by record type and date: REPORT_01.
        {"Trans2", false, "INDEX_01", {"MasterCode1", "RecType", "VchDate"}},
        // A voucher's lines by record type and number: REPORT_03.
        {"Trans2", false, "INDEX_02", {"VchCode", "RecType", "SrNumber"}},
        // The day book's lines of a period in date order: STOCK_01, which is led by the date
        // and holds every column the day book reads.
        {"Trans2", false, "REPORT_04", {"VchDate", "RecType", "VchType", "VchCode", "SrNumber", "VchNo", "MasterCode1",
                                        "Value1"}},
        // An account's lines by the kind of voucher: REPORT_01, which holds the same columns
        // led by the account, record type and date; the ledger counts each kind in one pass.
        {"Trans2", false, "REPORT_02", {"MasterCode1", "RecType", "CM3", "VchDate", "VchCode", "SrNumber"}},
    };
    return indexes;
}

void clsCompanySchema::AddReportIndexes(dbConnection& connection)
{
    for (const Key& index : ReportIndexes()) {
        // One kept from before a column was added to it is made again with its columns now.
        bool present = false;
        for (const dbCatalog::Index& existing : connection.catalog().indexes(index.table)) {
            if (existing.name.compare(index.name, Qt::CaseInsensitive) != 0)
                continue;
            present = existing.columns == index.columns && existing.where == index.where;
            if (!present)
                connection.execute(QStringLiteral("DROP INDEX %1 ON %2").arg(index.name, index.table));
        }
        if (!present)
            connection.catalog().createIndex(index.table, index.name, index.columns, false, index.where);
    }
    // Only once the index standing for it is there.
    for (const Key& index : RetiredIndexes())
        if (connection.catalog().indexExists(index.table, index.name))
            connection.execute(QStringLiteral("DROP INDEX %1 ON %2").arg(index.name, index.table));
}

const std::vector<std::pair<QString, QString>>& clsCompanySchema::ChangedColumns()
{
    static const std::vector<std::pair<QString, QString>> columns = {
        {"Master", "I5"},
    };
    return columns;
}

void clsCompanySchema::UpdateColumnTypes(dbConnection& connection)
{
    for (const auto& [table, column] : ChangedColumns()) {
        for (const Table& definition : Tables()) {
            if (definition.name != table)
                continue;
            for (const Column& present : definition.columns) {
                if (present.name != column)
                    continue;
                const dbColumnDef wanted = daoUtils::FieldDefinition(present.name, present.type, present.size);
                dbCatalog& catalog = connection.catalog();
                if (catalog.columnExists(table, column) && catalog.columnType(table, column) != wanted.type)
                    catalog.alterColumn(table, wanted);
            }
        }
    }
}

const std::vector<std::pair<QString, QString>>& clsCompanySchema::AddedColumns()
{
    static const std::vector<std::pair<QString, QString>> columns = {
        {"Master", "Account_DEPRECIATION_GROSS_BLOCK_AMOUNT"}, {"Master", "Account_DEPRECIATION_OPENING_BALANCE"},
        {"Master", "Account_DEPRECIATION_RATE"},               {"Master", "Account_DEPRECIATION_UPTO"},
        {"Master", "Account_DEPRECIATION_FIRST_HALF"},         {"Master", "Account_DEPRECIATION_SECOND_HALF"},
    };
    return columns;
}

void clsCompanySchema::AddMissingColumns(dbConnection& connection)
{
    dbCatalog& catalog = connection.catalog();
    for (const auto& [table, column] : AddedColumns())
        if (catalog.tableExists(table) && !catalog.columnExists(table, column))
            AddColumn(connection, table, column);
}

void clsCompanySchema::AddColumn(dbConnection& connection, const QString& table, const QString& column)
{
    for (const Table& definition : Tables())
        if (definition.name.compare(table, Qt::CaseInsensitive) == 0)
            for (const Column& present : definition.columns)
                if (present.name == column)
                    connection.catalog().addColumn(table, daoUtils::FieldDefinition(present.name, present.type, present.size));
}

const QStringList& clsCompanySchema::AddedTables()
{
    static const QStringList tables = {QStringLiteral("EXISE_DETAIL")};
    return tables;
}

void clsCompanySchema::AddMissingTables(dbConnection& connection)
{
    for (const QString& name : AddedTables())
        if (!connection.catalog().tableExists(name))
            CreateTable(connection, name);
}

void clsCompanySchema::CreateTable(dbConnection& connection, const QString& name)
{
    for (const Table& definition : Tables()) {
        if (definition.name.compare(name, Qt::CaseInsensitive) != 0)
            continue;
        std::vector<dbColumnDef> columns;
        for (const Column& column : definition.columns)
            columns.push_back(daoUtils::FieldDefinition(column.name, column.type, column.size));
        connection.catalog().createTable(definition.name, columns);
        for (const Key& key : Keys())
            if (key.table == definition.name)
                connection.execute(KeyStatement(key));
    }
}

QString clsCompanySchema::KeyStatement(const Key& key)
{
    const QString columns = key.columns.join(QStringLiteral(", "));
    if (key.primary)
        return QStringLiteral("ALTER TABLE %1 ADD CONSTRAINT %2 PRIMARY KEY (%3)").arg(key.table, key.name, columns);
    return QStringLiteral("CREATE INDEX %1 ON %2 (%3)").arg(key.name, key.table, columns);
}
