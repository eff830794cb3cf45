#include "clsMasterItem.h"

#include "adoUtils.h"
#include "clsConstants.h"
#include "clsDataManager.h"
#include "clsError.h"
#include "clsMaster.h"
#include "clsString.h"
#include "db/dbConnection.h"
#include "db/dbGroupTransaction.h"
#include "db/dbRecordset.h"
#include "modBusy.h"

#include <QHash>
#include <algorithm>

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

// The new name of the item row of the statement: its brand, product type and product style.
QString newItemName()
{
    return QStringLiteral("%1 & ' ' & %2 & ' ' & %3")
        .arg(classificationPart("CM7", kBrand), classificationPart("CM8", kProductType),
             classificationPart("CM9", kProductStyle));
}

// The items the name rebuild touches: all three classifications there, and a new name that
// fits the column (a longer one is never cut; the item keeps its own).
QString renameableItems(dbConnection& db)
{
    QString where = QStringLiteral("MasterType = %1").arg(kItem);
    for (const auto& [column, type] : {std::pair{"CM7", kBrand}, {"CM8", kProductType}, {"CM9", kProductStyle}})
        where += QStringLiteral(" AND %1 IN (SELECT Code FROM Master WHERE MasterType = %2)")
                     .arg(QLatin1String(column))
                     .arg(type);
    const int longest = db.columnSize(QStringLiteral("Master"), QStringLiteral("Name"));
    if (longest > 0)
        where += QStringLiteral(" AND Len(%1) <= %2").arg(newItemName()).arg(longest);
    return where;
}

struct ItemNamePlan
{
    qint64 renamed = 0;       // items whose name changes
    QList<qlonglong> kept;    // items that keep their names because of a clash
    QStringList clashes;      // their names
};

// Which items the rebuild renames. Two items never end with one name through it: an item
// whose new name another item holds or gets keeps its own, and as that may clash in turn
// with a third item's new name, the check repeats until nothing changes.
ItemNamePlan planItemNames(dbConnection& db)
{
    struct Item
    {
        qlonglong code;
        QString current;
        QString proposed;
        bool renames;
    };
    std::vector<Item> items;
    QHash<qlonglong, size_t> byCode;
    const auto all = db.query(QStringLiteral("SELECT Code, Name FROM Master WHERE MasterType = ? ORDER BY Code"), {kItem});
    for (; !all->isEOF(); all->MoveNext()) {
        byCode.insert(all->intValue(0), items.size());
        items.push_back({all->intValue(0), all->textValue(1), QString(), false});
    }
    const auto renamed = db.query(
        QStringLiteral("SELECT Code, %1 FROM Master WHERE %2").arg(newItemName(), renameableItems(db)));
    for (; !renamed->isEOF(); renamed->MoveNext()) {
        const auto at = byCode.constFind(renamed->intValue(0));
        if (at == byCode.cend())
            continue;
        Item& item = items[*at];
        item.proposed = renamed->textValue(1);
        item.renames = item.proposed != item.current;
    }
    // Names compare as names are one name (clsString::NameKey), without regard to case.
    const auto key = [](const Item& item) {
        return clsString::NameKey(item.renames ? item.proposed : item.current).toCaseFolded();
    };
    ItemNamePlan plan;
    for (bool changed = true; changed;) {
        changed = false;
        QHash<QString, int> holders;
        for (const Item& item : items)
            ++holders[key(item)];
        for (Item& item : items) {
            if (item.renames && holders.value(key(item)) > 1) {
                item.renames = false;
                plan.kept << item.code;
                changed = true;
            }
        }
    }
    for (const Item& item : items) {
        if (item.renames)
            ++plan.renamed;
    }
    std::sort(plan.kept.begin(), plan.kept.end());
    for (const qlonglong code : plan.kept)
        plan.clashes << items[byCode.value(code)].current;
    return plan;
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
    static const char kind = 0;
    RememberLastEntry(&kind, {{QStringLiteral("ItemAddGrpName"), QString::number(ParentGrpCode())},
                              {QStringLiteral("ItemAddUnitName"), QString::number(m_unitCode)}},
                      true);
    return PostOpeningRow(m_openingBalance, true, {{QStringLiteral("D15"), m_openingValue}});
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

long clsMasterItem::ItemNameChanges()
{
    try {
        if (dbConnection* db = clsMaster::CompanyDb())
            return long(planItemNames(*db).renamed);
    } catch (...) {
        DataManager().Error().ErrorHandler(ObjectName(), QStringLiteral("ItemNameChanges"));
    }
    return -1;
}

long clsMasterItem::UpdateItemNames()
{
    const QString busy = QStringLiteral("Updating Items ... ");
    ShowBusy(busy);
    m_nameClashes.clear();
    long duplicates = 0;
    try {
        if (dbConnection* db = clsMaster::CompanyDb()) {
            const ItemNamePlan plan = planItemNames(*db);
            // One statement renames them all: a statement per item pays for its own statement
            // journal of encrypted pages, ten times the time.
            QString sql = QStringLiteral("UPDATE Master SET Name = %1, PrintName = %1 WHERE ").arg(newItemName()) +
                          renameableItems(*db);
            // An item whose new name another item holds or gets keeps its own.
            if (!plan.kept.isEmpty()) {
                QStringList codes;
                for (const qlonglong code : plan.kept)
                    codes << QString::number(code);
                sql += QStringLiteral(" AND Code NOT IN (%1)").arg(codes.join(QLatin1Char(',')));
            }
            dbGroupTransaction group(*db);
            const qint64 renamed = db->execute(sql);
            group.commit();
            m_nameClashes = plan.clashes;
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
