#include "clsMasterItem.h"

#include "adoUtils.h"
#include "clsConstants.h"
#include "clsDataManager.h"
#include "clsError.h"
#include "clsMaster.h"
#include "db/dbConnection.h"
#include "db/dbRecordset.h"
#include "modBusy.h"

namespace {

const char* const kObject = "clsMasterItem";
constexpr int kItemGroup = 5;
constexpr int kItem = 6;
constexpr int kUnit = 8;
constexpr int kSole = 53;
constexpr int kBrand = 101;
constexpr int kProductType = 102;
constexpr int kProductStyle = 103;
constexpr int kDepartment = 104;

// The lines of vouchers that use an item: stock, approval adjustment and order lines.
QString itemLinesCondition(long itemCode)
{
    const clsConstants& constants = DataManager().Constants();
    return QStringLiteral("MasterCode1 = %1 AND RecType IN (%2, %3, %4)")
        .arg(itemCode)
        .arg(constants.REC_TYPE_STOCK_LEDGER())
        .arg(constants.REC_TYPE_APPROVAL_ADJUSTMENT())
        .arg(constants.REC_TYPE_ITEM_ORDERS());
}

// The part a classification gives an item's new name, for the item row of the statement:
// its alias, or its name when the alias is empty.
QString classificationPart(const char* column, int masterType)
{
    return QStringLiteral("(SELECT IIf(Nz(C.Alias, '') = '', Nz(C.Name, ''), C.Alias) FROM Master AS C "
                          "WHERE C.Code = Master.%1 AND C.MasterType = %2)")
        .arg(QLatin1String(column))
        .arg(masterType);
}

QString nameOf(int masterType, long code)
{
    return MasterObject().GetMasterName(masterType, qint32(code));
}

} // namespace

clsMasterItem::clsMasterItem() : clsMasterRecord(kObject, kItem) {}

int clsMasterItem::ParentKind() const
{
    return kItemGroup;
}

std::vector<clsRecordColumn> clsMasterItem::KindColumns()
{
    return {
        AliasColumn(),
        PrintNameColumn(),
        {"CM1", m_unitCode},
        {"CM5", m_soleNumberCode},
        {"I5", m_barCode},
        {"CM6", m_departmentCode},
        {"CM7", m_productBrandCode},
        {"CM8", m_productTypeCode},
        {"CM9", m_productStyleCode},
        {"B11", m_discontinueMaster},
        {"B2", m_itemSerailNumber},
        {"I6", m_caluclationOn, 0, RecordRange::IntMin, RecordRange::IntMax},
        {"D15", m_priceFactor},
    };
}

void clsMasterItem::AfterKindLoad()
{
    // A code that names no row (or 0) gives an empty name.
    m_unitName = nameOf(kUnit, m_unitCode);
    m_soleNumberName = nameOf(kSole, m_soleNumberCode);
    m_departmentName = nameOf(kDepartment, m_departmentCode);
    m_productBrandName = nameOf(kBrand, m_productBrandCode);
    m_productTypeName = nameOf(kProductType, m_productTypeCode);
    m_productStyleName = nameOf(kProductStyle, m_productStyleCode);
    m_openingBalance = RowFound() ? OpeningRowColumn(QStringLiteral("D1")).toDouble() : 0.0;
    m_openingValue = RowFound() ? OpeningRowColumn(QStringLiteral("D15")).toDouble() : 0.0;
}

bool clsMasterItem::WriteKindSideRows(bool inserted)
{
    Q_UNUSED(inserted);
    clsDataManager& hub = DataManager();
    const QString lastEntry = QStringLiteral("LastEntry");
    return hub.SaveEntryConfig(lastEntry, QStringLiteral("ItemAddGrpName"), QString::number(ParentGrpCode()))
           && hub.SaveEntryConfig(lastEntry, QStringLiteral("ItemAddUnitName"), QString::number(m_unitCode))
           && PostOpeningRow(m_openingBalance, true, {{QStringLiteral("D15"), m_openingValue}});
}

QString clsMasterItem::KindDependantsRefusal()
{
    if (CountRows(QStringLiteral("Trans2"), itemLinesCondition(Code())) > 0)
        return QStringLiteral("Item Master Can't Deleted\r\nMaster Have Some Transaction");
    return QString();
}

bool clsMasterItem::DeleteKindSideRows()
{
    const qlonglong code = Code();
    return DeleteWhere(QStringLiteral("DetailInfo"),
                       {clsRecordColumn::Fixed("Code", code), clsRecordColumn::Fixed("DetailType", kItem)}, false)
           && DeleteWhere(QStringLiteral("Trans22"), {clsRecordColumn::Fixed("MasterCode", code)}, false);
}

std::vector<std::shared_ptr<clsMasterItem>> clsMasterItem::GetState(const QString& strParentCodeStr)
{
    std::vector<std::shared_ptr<clsMasterItem>> items;
    const bool read = ReadList(
        ObjectName(),
        QStringLiteral("SELECT M.Code, M.Name, M.Alias, U.Name, G.Code, G.Name, M.CodeString, T.D1, T.D15, M.I5 "
                       "FROM ((Master AS M LEFT JOIN Master AS G ON M.ParentGrp = G.Code) "
                       "LEFT JOIN Master AS U ON M.CM1 = U.Code) "
                       "LEFT JOIN Trans21 AS T ON (T.MasterCode = M.Code AND T.S1 = ? AND T.S2 = ?) "
                       "WHERE M.MasterType = ?"),
        {clsMaster::CurrentYear(), OpeningKind(), kItem}, strParentCodeStr, [&](const dbRecordset& row) {
            auto item = std::make_shared<clsMasterItem>();
            item->setCode(long(row.Value(0).toLongLong()));
            item->setName1(Text(row.Value(1)));
            item->setAliasName(Text(row.Value(2)));
            item->m_unitName = Text(row.Value(3));
            item->setParentGrpCode(long(row.Value(4).toLongLong()));
            item->setParentGrpName(Text(row.Value(5)));
            item->setCodeString(Text(row.Value(6)));
            item->m_openingBalance = row.Value(7).toDouble();
            item->m_openingValue = row.Value(8).toDouble();
            item->m_barCode = long(row.Value(9).toLongLong());
            items.push_back(std::move(item));
        });
    if (!read)
        items.clear();
    return items;
}

long clsMasterItem::UpdateItemNames()
{
    const QString busy = QStringLiteral("Updating Items ... ");
    ShowBusy(busy);
    long duplicates = 0;
    try {
        if (dbConnection* db = clsMaster::CompanyDb()) {
            // One statement renames them all: a statement per item pays for its own statement
            // journal of encrypted pages, ten times the time.
            const QString name = QStringLiteral("%1 & ' ' & %2 & ' ' & %3")
                                     .arg(classificationPart("CM7", kBrand), classificationPart("CM8", kProductType),
                                          classificationPart("CM9", kProductStyle));
            QString sql = QStringLiteral("UPDATE Master SET Name = %1, PrintName = %1 WHERE MasterType = %2").arg(name).arg(kItem);
            for (const auto& [column, type] : {std::pair{"CM7", kBrand}, {"CM8", kProductType}, {"CM9", kProductStyle}})
                sql += QStringLiteral(" AND %1 IN (SELECT Code FROM Master WHERE MasterType = %2)")
                           .arg(QLatin1String(column))
                           .arg(type);
            // A name too long for its column is left as it was.
            const int longest = db->columnSize(QStringLiteral("Master"), QStringLiteral("Name"));
            if (longest > 0)
                sql += QStringLiteral(" AND Len(%1) <= %2").arg(name).arg(longest);
            const qint64 renamed = db->execute(sql);
            // The busy display counts the items renamed, one step each.
            for (qint64 item = 1; item <= renamed; ++item)
                StepBusy(busy + QString::number(item));
            const qint64 items = db->scalar(QStringLiteral("SELECT Count(*) FROM Master WHERE MasterType = ?"), {kItem})
                                     .toLongLong();
            const qint64 names =
                db->scalar(QStringLiteral("SELECT Count(*) FROM (SELECT DISTINCT Name FROM Master WHERE MasterType = ?)"),
                           {kItem})
                    .toLongLong();
            duplicates = long(items - names);
        }
    } catch (...) {
        HideBusy();
        DataManager().Error().ErrorHandler(ObjectName(), QStringLiteral("UpdateItemNames"));
        return duplicates;
    }
    HideBusy();
    return duplicates;
}

bool clsMasterItem::UpdateItemUnit(long lngItemCode, long lngUnitCode)
{
    return MasterObject().Update(QStringLiteral("Trans2"), QStringLiteral("CM2"), qlonglong(lngUnitCode),
                                 itemLinesCondition(lngItemCode));
}

bool clsMasterItem::IsValidBarCode(long lngBarCode, long lngMasterCode)
{
    if (lngBarCode == 0)
        return false;
    return !MasterObject()
                .GetCustomFieldValue(QStringLiteral("Master"), QStringLiteral("Code"),
                                     clsMaster::Conditions{{QStringLiteral("I5"), qlonglong(lngBarCode)},
                                                           {QStringLiteral("MasterType"), kItem},
                                                           {QStringLiteral("Code"), qlonglong(lngMasterCode),
                                                            clsSmartSQL::OpNotEqual}})
                .isValid();
}
