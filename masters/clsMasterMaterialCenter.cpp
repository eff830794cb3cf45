/*
 * Supplies the base record class with what is particular to a material centre: the columns it
 * stores, the uses that block a delete and the value remembered when it is written. These
 * overrides work on the current object. GetState stands apart from them: it fills new objects from
 * the Master table and leaves this object's own fields alone.
 */
#include "clsMasterMaterialCenter.h"

#include "MasterKind.h"
#include "clsDataManager.h"
#include "db/dbRecordset.h"
#include "modStockLine.h"

namespace {

const char* const kObject = "clsMasterMaterialCenter";

} // namespace

clsMasterMaterialCenter::clsMasterMaterialCenter() : clsMasterRecord(kObject, MasterKind::MaterialCenter) {}

std::vector<clsRecordColumn> clsMasterMaterialCenter::KindColumns()
{
    return {AliasColumn(), PrintNameColumn(), {"D1", m_openingBalance}, {"B11", m_discontinueMaster}};
}

QString clsMasterMaterialCenter::KindDependantsRefusal()
{
    // The code is a number placed straight into each condition, so centre 205 is looked up in
    // Trans22 as "CM4 = 205".
    return FirstUse("Material Center Can't Deleted",
                    {{QStringLiteral("Trans2"), modStockLine::Centre() + QStringLiteral(" = %1").arg(Code()),
                      "Center Have Some Transaction"},
                     // An item's opening stock by shade and size names its centre too.
                     {QStringLiteral("Trans22"), QStringLiteral("CM4 = %1").arg(Code()),
                      "Center Have Some Transaction"}});
}

bool clsMasterMaterialCenter::WriteKindSideRows(bool inserted)
{
    Q_UNUSED(inserted);
    // Only the address of this variable serves as the key, so it must be static to be the same on
    // every call; its value plays no part.
    static const char kind = 0;
    RememberLastEntry(&kind, {{QStringLiteral("MatAddGrpName"), QString::number(ParentGrpCode())}});
    return true;
}

std::vector<std::shared_ptr<clsMasterMaterialCenter>>
clsMasterMaterialCenter::GetState(const QString& strParentCodeStr)
{
    std::vector<std::shared_ptr<clsMasterMaterialCenter>> centres;
    // The lambda reads by position, so the SELECT order and the indexes must change together. The
    // left join keeps a centre whose group row is absent, with group code 0. B11 is not read, so
    // DiscontinueMaster stays false in these objects.
    const bool read =
        ReadList(ObjectName(),
                 QStringLiteral("SELECT M.Code, M.Name, M.Alias, M.D1, G.Code, G.Name, M.CodeString "
                                "FROM Master AS M LEFT JOIN Master AS G ON M.ParentGrp = G.Code "
                                "WHERE M.MasterType = ?"),
                 {MasterKind::MaterialCenter}, strParentCodeStr, [&](const dbRecordset& row) {
                     auto centre = std::make_shared<clsMasterMaterialCenter>();
                     centre->setCode(long(row.Value(0).toLongLong()));
                     centre->setName1(Text(row.Value(1)));
                     centre->setAliasName(Text(row.Value(2)));
                     centre->m_openingBalance = row.Value(3).toDouble();
                     centre->setParentGrpCode(long(row.Value(4).toLongLong()));
                     centre->setParentGrpName(Text(row.Value(5)));
                     centre->setCodeString(Text(row.Value(6)));
                     centres.push_back(std::move(centre));
                 });
    // A failure part way may leave some centres already added; they are dropped so that a partial
    // list is never returned.
    if (!read)
        centres.clear();
    return centres;
}
