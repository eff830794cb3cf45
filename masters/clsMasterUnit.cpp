#include "clsMasterUnit.h"

#include "MasterKind.h"
#include "db/dbRecordset.h"

namespace {

const char* const kObject = "clsMasterUnit";

} // namespace

clsMasterUnit::clsMasterUnit() : clsMasterRecord(kObject, MasterKind::Unit) {}

std::vector<clsRecordColumn> clsMasterUnit::KindColumns()
{
    return {PrintNameColumn(), {"B11", m_discontinueMaster}};
}

QString clsMasterUnit::KindDependantsRefusal()
{
    const QString code = QString::number(Code());
    return FirstUse(
        "Unit Can't Deleted",
        {
            // Discontinued items still hold their unit.
            {QStringLiteral("Master"),
             QStringLiteral("MasterType = %1 AND CM1 = %2").arg(MasterKind::Item).arg(code),
             "Unit Name Use In Masters"},
            {QStringLiteral("Master"),
             QStringLiteral("MasterType = %1 AND (CM1 = %2 OR CM2 = %2)")
                 .arg(MasterKind::UnitConversion)
                 .arg(code),
             "Unit Name Use In Unit Conversion."},
            // Stock lines of every record type, cancelled vouchers' too.
            {QStringLiteral("Trans2"), QStringLiteral("CM2 = ") + code, "Unit Use In Transactions"},
        });
}

std::vector<std::shared_ptr<clsMasterUnit>> clsMasterUnit::GetState()
{
    std::vector<std::shared_ptr<clsMasterUnit>> units;
    const bool read =
        ReadList(ObjectName(),
                 QStringLiteral("SELECT M.Code, M.Name, M.PrintName FROM Master AS M WHERE M.MasterType = ?"),
                 {MasterKind::Unit}, QString(), [&](const dbRecordset& row) {
                     auto unit = std::make_shared<clsMasterUnit>();
                     unit->setCode(long(row.Value(0).toLongLong()));
                     unit->setName1(Text(row.Value(1)));
                     unit->setPrintName(Text(row.Value(2)));
                     units.push_back(std::move(unit));
                 });
    if (!read)
        units.clear();
    return units;
}
