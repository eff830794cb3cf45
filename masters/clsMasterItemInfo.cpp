/*
 * Loads, saves and lists the commercial columns of items and recomputes prices in bulk. For one
 * item, KeyColumns and Columns describe the row to the base record, AfterLoad adds the account
 * names and Delete hands over to clsMasterItem. The two lists read through
 * clsMasterRecord::ReadList and share ListEntry for their leading fields. For bulk prices,
 * priceMethod turns a method number into SQL text that PriceChanges counts with and
 * UpdateItemPrice runs, so that the count and the update follow one definition.
 */
#include "clsMasterItemInfo.h"

#include "adoUtils.h"
#include "clsDataManager.h"
#include "clsError.h"
#include "clsMaster.h"
#include "clsMasterItem.h"
#include "clsMasterRecord.h"
#include "clsSmartSQL.h"
#include "db/dbConnection.h"
#include "db/dbRecordset.h"

#include <optional>

namespace {

const char* const kObject = "clsMasterItemInfo";
constexpr int kAccount = 2;
constexpr int kItem = 6;

// clsString::RoundIt's rule to two decimals inside a statement: the value in hundredths plus
// a half, taken at 15 significant digits (CStr), then its whole part.
QString roundedToHundredths(const QString& value)
{
    // For 1.005 the product is 100.49999999999999 in binary, and the half makes it
    // 100.99999999999999. CStr turns that into 101, so the result is 1.01; Int alone would cut it
    // to 100 and give 1.
    return QStringLiteral("Int(CDbl(CStr((%1) * 100 + 0.5))) / 100").arg(value);
}

// One bulk price method: the column it sets, the value (an expression over the row's own
// columns) and a condition that leaves rows out, all the program's own text.
struct PriceMethod
{
    const char* column;
    QString value;
    // Empty when the method applies to all items.
    QString condition;
};

// An unknown number gives nullopt, which both callers test before they build a statement.
std::optional<PriceMethod> priceMethod(long method)
{
    switch (method) {
    // An M.R.P. of 118 with a tax of 18 gives 11800 / 118 = 100. Nz makes a null tax count as 0,
    // also in the condition, where a bare null comparison would leave the row out.
    case 1:
        // The M.R.P. less the sale tax it includes; a tax of -100 has no such price.
        return PriceMethod{"D3", roundedToHundredths(QStringLiteral("(Nz(D5, 0) * 100) / (100 + Nz(D1, 0))")),
                           QStringLiteral("Nz(D1, 0) <> -100")};
    case 2:
        return PriceMethod{"D3", QStringLiteral("Master.D5"), QString()};
    case 3:
        return PriceMethod{"D5", QStringLiteral("Master.D3"), QString()};
    case 4:
        return PriceMethod{"D5", QStringLiteral("Master.D6"), QString()};
    // The percentage is taken off the M.R.P. itself, not divided out as in method 1: 118 with 18
    // percent gives 118 * 82 * 0.01 = 96.76, not 100.
    case 5:
        // The percentage is the purchase tax's column.
        return PriceMethod{"D4", roundedToHundredths(QStringLiteral("Nz(D5, 0) * (100 - Nz(D2, 0)) * 0.01")), QString()};
    case 6:
        return PriceMethod{"D4", QStringLiteral("Master.D5"), QString()};
    case 7:
        return PriceMethod{"D4", QStringLiteral("Master.D6"), QString()};
    default:
        return std::nullopt;
    }
}

} // namespace

clsMasterItemInfo::clsMasterItemInfo() : clsRecord(kObject, "Master", RowKind::Entity)
{
    setOperationMode(2);
}

// The fixed type keeps a code that belongs to another kind of master, such as an account, from
// matching.
std::vector<clsRecordColumn> clsMasterItemInfo::KeyColumns()
{
    return {{"Code", m_code}, clsRecordColumn::Fixed("MasterType", kItem)};
}

std::vector<clsRecordColumn> clsMasterItemInfo::Columns()
{
    using namespace RecordRange;
    // Name and alias are left out, so a save does not touch them. D14 here is a column of Master,
    // not the running total of the same name in Trans21.
    return {
        {"D3", m_salesPrice},
        {"D4", m_purchPrice},
        {"D5", m_mrp},
        {"D6", m_minSalesPrice},
        {"D7", m_selfValuePrice},
        {"CM2", m_stkValMethodCode},
        {"CM3", m_salesAccCode},
        {"CM4", m_purchAccCode},
        {"I4", m_itemTaxTypeCode, 0, IntMin, IntMax},
        {"D8", m_minimumQty},
        {"D9", m_reOrderQty},
        {"D10", m_maximumQty},
        {"I1", m_minimumDays, 0, IntMin, IntMax},
        {"I2", m_reOrderDays, 0, IntMin, IntMax},
        {"I3", m_maximumDays, 0, IntMin, IntMax},
        {"D11", m_discount},
        {"D12", m_invoiceDefaultQty},
        {"D1", m_tax},
        {"D2", m_taxPurch},
        {"D13", m_discountPurch},
        {"D14", m_gProfit},
    };
}

// Set again before the save, so that the mode does not depend on what happened to the record since
// its construction.
void clsMasterItemInfo::PrepareSave()
{
    // The item's row is clsMasterItem's to create: this record only ever updates it.
    setOperationMode(2);
}

// Without a row the names are emptied, not looked up from codes the record may still hold from
// before.
void clsMasterItemInfo::AfterLoad()
{
    m_salesAccName = RowFound() ? MasterObject().GetMasterName(kAccount, qint32(m_salesAccCode)) : QString();
    m_purchAccName = RowFound() ? MasterObject().GetMasterName(kAccount, qint32(m_purchAccCode)) : QString();
}

// The local item needs no more than the code. It is a separate object, so this record raises
// Deleted on its own events.
bool clsMasterItemInfo::Delete()
{
    clsMasterItem item;
    item.setCode(m_code);
    if (!item.Delete())
        return false;
    Events().raiseDeleted();
    return true;
}

// A select whose rows come here must begin with Code, Name and Alias; the callers read their own
// fields from index 3 on.
std::shared_ptr<clsMasterItemInfo> clsMasterItemInfo::ListEntry(const dbRecordset& row)
{
    auto item = std::make_shared<clsMasterItemInfo>();
    item->m_code = long(row.Value(0).toLongLong());
    item->m_name = clsMasterRecord::Text(row.Value(1));
    item->m_alias = clsMasterRecord::Text(row.Value(2));
    return item;
}

std::vector<std::shared_ptr<clsMasterItemInfo>> clsMasterItemInfo::GetState(
    const QString& strParentCodeStr, double dblFromSale, double dblToSale, double dblFromPurch, double dblToPurch,
    double dblFromMRP, double dblToMRP, double dblFromDISC, double dblToDISC, double dblFromTax, double dblToTax)
{
    QString select = QStringLiteral("SELECT M.Code, M.Name, M.Alias, M.ParentGrp, M.CodeString, M.D3, M.D4, M.D5, "
                                    "M.D6, M.D7, M.D11, M.D1 FROM Master AS M WHERE M.MasterType = ?");
    // The values must follow the order of the question marks: the type first, then the bounds as
    // the loop adds them.
    QVariantList values{kItem};
    const struct
    {
        const char* column;
        double from;
        double to;
    } ranges[] = {{"D3", dblFromSale, dblToSale},
                  {"D4", dblFromPurch, dblToPurch},
                  {"D5", dblFromMRP, dblToMRP},
                  {"D11", dblFromDISC, dblToDISC},
                  {"D1", dblFromTax, dblToTax}};
    // A sale range of 100 to -1 adds only "M.D3 >= ?". A bound of 0 does count, and it also leaves
    // out rows whose column is null, since a comparison with null is not true.
    for (const auto& range : ranges) {
        // A negative bound leaves that side open.
        if (range.from >= 0) {
            select += QStringLiteral(" AND M.%1 >= ?").arg(QLatin1String(range.column));
            values << range.from;
        }
        if (range.to >= 0) {
            select += QStringLiteral(" AND M.%1 <= ?").arg(QLatin1String(range.column));
            values << range.to;
        }
    }
    std::vector<std::shared_ptr<clsMasterItemInfo>> items;
    const auto text = &clsMasterRecord::Text;
    const bool read =
        clsMasterRecord::ReadList(ObjectName(), select, values, strParentCodeStr, [&](const dbRecordset& row) {
            auto item = ListEntry(row);
            // These two members carry the group code and the code path here, and the columns not
            // selected stay 0. Such a record is for display: saving it would write the group code
            // into CM3 and zeros into the other columns.
            item->m_salesAccCode = long(row.Value(3).toLongLong());
            item->m_salesAccName = text(row.Value(4));
            item->m_salesPrice = row.Value(5).toDouble();
            item->m_purchPrice = row.Value(6).toDouble();
            item->m_mrp = row.Value(7).toDouble();
            item->m_minSalesPrice = row.Value(8).toDouble();
            item->m_selfValuePrice = row.Value(9).toDouble();
            item->m_discount = row.Value(10).toDouble();
            item->m_tax = row.Value(11).toDouble();
            items.push_back(std::move(item));
        });
    // Rows read before a failure are dropped, so that the caller does not take part of the list
    // for all of it.
    if (!read)
        items.clear();
    return items;
}

std::vector<std::shared_ptr<clsMasterItemInfo>> clsMasterItemInfo::GetCriticalLavel(const QString& strParentCodeStr)
{
    std::vector<std::shared_ptr<clsMasterItemInfo>> items;
    const bool read = clsMasterRecord::ReadList(
        ObjectName(), QStringLiteral("SELECT M.Code, M.Name, M.Alias, M.D8, M.D9, M.D10 FROM Master AS M WHERE M.MasterType = ?"),
        {kItem}, strParentCodeStr, [&](const dbRecordset& row) {
            auto item = ListEntry(row);
            item->m_minimumQty = row.Value(3).toDouble();
            item->m_reOrderQty = row.Value(4).toDouble();
            item->m_maximumQty = row.Value(5).toDouble();
            items.push_back(std::move(item));
        });
    if (!read)
        items.clear();
    return items;
}

// The answer -1 keeps "cannot tell" apart from 0, which means that no price would change.
long clsMasterItemInfo::PriceChanges(long lngMethodCode)
{
    try {
        const std::optional<PriceMethod> method = priceMethod(lngMethodCode);
        dbConnection* db = clsMaster::CompanyDb();
        if (!method || !db)
            return -1;
        const QString column = QString::fromLatin1(method->column);
        // A null price is tested for separately, because null <> value is not true in SQL and the
        // row would go uncounted. With method 1, a D3 of 90 against a computed 100 counts, and a
        // D3 of 100 does not.
        QString select = QStringLiteral("SELECT COUNT(*) FROM Master WHERE MasterType = ? AND (%1 IS NULL OR %1 <> (%2))")
                             .arg(column, method->value);
        if (!method->condition.isEmpty())
            select += QStringLiteral(" AND ") + method->condition;
        return long(db->scalar(select, {kItem}).toLongLong());
    } catch (...) {
        DataManager().Error().ErrorHandler(ObjectName(), QStringLiteral("PriceChanges"));
    }
    return -1;
}

bool clsMasterItemInfo::UpdateItemPrice(long lngMethodCode)
{
    try {
        const std::optional<PriceMethod> method = priceMethod(lngMethodCode);
        if (!method || !clsMaster::CompanyDb())
            return false;
        adoUtils& ado = DataManager().Ado();
        clsSmartSQL& sql = ado.SmartSQL();
        // The builder belongs to the shared adoUtils object, so it is reset before this
        // statement's parts are added.
        sql.Reset();
        sql.setStatementType(clsSmartSQL::Update);
        sql.AddTable(QStringLiteral("Master"));
        sql.AddField(QString::fromLatin1(method->column));
        // Added raw because the value is an expression for the database to work out row by row,
        // not a literal.
        sql.AddValueRaw(method->value);
        // Master also holds accounts, groups and other kinds; without this clause their D columns
        // would be overwritten too.
        sql.AddWhereClauseSimple(QStringLiteral("MasterType"), kItem);
        if (!method->condition.isEmpty())
            sql.AddWhereClauseComplex(method->condition);
        return ado.Execute(ado.MySQL());
    } catch (...) {
        DataManager().Error().ErrorHandler(ObjectName(), QStringLiteral("UpdateItemPrice"));
    }
    return false;
}
