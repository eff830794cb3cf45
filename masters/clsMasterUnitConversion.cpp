/*
 * Keeps unit conversions as rows of the Master table and tells whether two units are still free to
 * be linked. Single records go through the base record, which works with the columns named by
 * KindColumns; the unit names come afterwards in AfterKindLoad. GetState takes another path: one
 * joined statement brings codes and names together, so listing needs no name lookup per row.
 */
#include "clsMasterUnitConversion.h"

#include "MasterKind.h"
#include "clsDataManager.h"
#include "clsError.h"
#include "clsMaster.h"
#include "db/dbConnection.h"
#include "db/dbRecordset.h"

namespace {

const char* const kObject = "clsMasterUnitConversion";

} // namespace

clsMasterUnitConversion::clsMasterUnitConversion() : clsMasterRecord(kObject, MasterKind::UnitConversion) {}

std::vector<clsRecordColumn> clsMasterUnitConversion::KindColumns()
{
    return {{"CM1", m_mainUnitCode}, {"CM2", m_subUnitCode}, {"D1", m_convFactor}};
}

void clsMasterUnitConversion::AfterKindLoad()
{
    // The names follow from the codes just loaded, so this has to run after the columns are
    // filled.
    m_mainUnitName = MasterObject().GetMasterName(MasterKind::Unit, qint32(m_mainUnitCode));
    m_subUnitName = MasterObject().GetMasterName(MasterKind::Unit, qint32(m_subUnitCode));
}

std::vector<std::shared_ptr<clsMasterUnitConversion>> clsMasterUnitConversion::GetState()
{
    std::vector<std::shared_ptr<clsMasterUnitConversion>> conversions;
    // Both joins are outer ones, so a conversion whose unit row is missing is still listed. The
    // parameters follow the placeholders: the unit kind once for each join, then the conversion
    // kind.
    const bool read = ReadList(
        ObjectName(),
        QStringLiteral("SELECT M.Code, M.CM1, U1.Name, M.CM2, U2.Name, M.D1, M.B1 "
                       "FROM (Master AS M LEFT JOIN Master AS U1 ON (M.CM1 = U1.Code AND U1.MasterType = ?)) "
                       "LEFT JOIN Master AS U2 ON (M.CM2 = U2.Code AND U2.MasterType = ?) "
                       "WHERE M.MasterType = ?"),
        {MasterKind::Unit, MasterKind::Unit, MasterKind::UnitConversion}, QString(),
        [&](const dbRecordset& row) {
            auto conversion = std::make_shared<clsMasterUnitConversion>();
            conversion->setCode(long(row.Value(0).toLongLong()));
            conversion->m_mainUnitCode = long(row.Value(1).toLongLong());
            conversion->m_mainUnitName = Text(row.Value(2));
            conversion->m_subUnitCode = long(row.Value(3).toLongLong());
            conversion->m_subUnitName = Text(row.Value(4));
            conversion->m_convFactor = row.Value(5).toDouble();
            conversion->setSystem(row.Value(6).toBool());
            conversions.push_back(std::move(conversion));
        },
        QStringLiteral("M.Code"));
    // A reading that fails midway may have added rows already; they are dropped so that a partial
    // list is not taken for the whole.
    if (!read)
        conversions.clear();
    return conversions;
}

bool clsMasterUnitConversion::ValidUnitConversion(const QString& strMainUnitName,
                                                  const QString& strSubUnitName)
{
    try {
        // The lookups stand inside the try so that an exception from them is also reported and
        // answered with false.
        const qint32 mainUnit = MasterObject().GetMasterCode(MasterKind::Unit, strMainUnitName);
        const qint32 subUnit = MasterObject().GetMasterCode(MasterKind::Unit, strSubUnitName);
        dbConnection* db = clsMaster::CompanyDb();
        if (!db)
            return false;
        // Both codes are offered for both columns, so the order of the names does not matter: for
        // units 4 and 9, a row with CM1 = 9 and CM2 = 4 is found as well as one with 4 and 9.
        const QVariant linked = db->scalar(
            QStringLiteral(
                "SELECT TOP 1 Code FROM Master WHERE MasterType = ? AND CM1 IN (?, ?) AND CM2 IN (?, ?)"),
            {MasterKind::UnitConversion, mainUnit, subUnit, mainUnit, subUnit});
        return !linked.isValid();
    } catch (...) {
        DataManager().Error().ErrorHandler(ObjectName(), QStringLiteral("ValidUnitConversion"));
    }
    return false;
}
