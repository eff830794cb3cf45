#include "clsMasterGroups.h"

#include "CodeString.h"
#include "clsDataManager.h"
#include "clsInformation.h"
#include "clsMaster.h"
#include "db/dbConnection.h"
#include "db/dbRecordset.h"

namespace {

const char* const kObject = "clsMasterGroups";
constexpr int kVoucherSeries = 21;

} // namespace

clsMasterGroups::clsMasterGroups(int groupType) : clsMasterRecord(kObject, groupType) {}

std::vector<clsRecordColumn> clsMasterGroups::KindColumns()
{
    return {
        AliasColumn(),
        PrintNameColumn().StoredAs([this](const QString&) { return QVariant(Name1()); }),
        {"CM1", m_salesVchCode},
        {"CM2", m_purchVchCode},
    };
}

QString clsMasterGroups::KindDependantsRefusal()
{
    const QString path = StoredColumn(QStringLiteral("CodeString")).toString();
    dbConnection* db = clsMaster::CompanyDb();
    if (!db || !CodeString::IsPath(path))
        return QString();
    const CodeString::Condition below = CodeString::WithinCondition(QStringLiteral("CodeString"), path);
    const qint64 count =
        db->scalar(QStringLiteral("SELECT Count(*) FROM Master WHERE ") + below.text +
                                           QStringLiteral(" AND CodeString <> ?"),
                                       below.values + QVariantList{path})
            .toLongLong();
    if (count == 0)
        return QString();
    return QStringLiteral("This Master Can't Deleted\r\nMaster Have %1 Sub Master").arg(count);
}

void clsMasterGroups::AfterKindLoad()
{
    m_salesVchName = MasterObject().GetMasterName(kVoucherSeries, qint32(m_salesVchCode));
    m_purchVchName = MasterObject().GetMasterName(kVoucherSeries, qint32(m_purchVchCode));
    setCodeString(CodeString::ParentPath(CodeString(), Code()));
}

void clsMasterGroups::MoveFailed()
{
    ReportAfterRollback(QStringLiteral("Group Not Update Succefully. Please Save Again"), clsInformation::IconWarning);
}

std::vector<std::shared_ptr<clsMasterGroups>> clsMasterGroups::GetState(const QString& strParentCodeStr)
{
    std::vector<std::shared_ptr<clsMasterGroups>> groups;
    const bool read = ReadList(ObjectName(), QStringLiteral("SELECT M.Code, M.Name, M.Alias, M.CodeString, M.B1, P.Code, P.Name "
                                              "FROM Master AS M LEFT JOIN Master AS P ON M.ParentGrp = P.Code "
                                              "WHERE M.MasterType = ?"),
                               {GroupType()}, strParentCodeStr, [&](const dbRecordset& row) {
                                   auto group = std::make_shared<clsMasterGroups>(GroupType());
                                   group->setCode(long(row.Value(0).toLongLong()));
                                   group->setName1(Text(row.Value(1)));
                                   group->setAliasName(Text(row.Value(2)));
                                   group->setCodeString(Text(row.Value(3)));
                                   group->setSystem(row.Value(4).toBool());
                                   group->setParentGrpCode(long(row.Value(5).toLongLong()));
                                   group->setParentGrpName(Text(row.Value(6)));
                                   groups.push_back(std::move(group));
                               });
    if (!read)
        groups.clear();
    return groups;
}
