#include "clsMasterEmployee.h"

#include "clsDataManager.h"
#include "db/dbRecordset.h"

namespace {

const char* const kObject = "clsMasterEmployee";
const QString kLastEntry = QStringLiteral("LastEntry");
const QString kGroupKey = QStringLiteral("EmpAddGrpName");
// Item lines and approval adjustment lines name their salesman in CM3.
constexpr int kStockLine = 2;
constexpr int kApprovalLine = 5;
constexpr int kSalesVoucher = 9;

} // namespace

clsMasterEmployee::clsMasterEmployee() : clsMasterRecord(kObject, MasterKind::Employee) {}

std::vector<clsRecordColumn> clsMasterEmployee::KindColumns()
{
    return {AliasColumn(),
            PrintNameColumn(),
            {"D1", m_basicSalary},
            {"D2", m_commission},
            {"S1", m_joinDate},
            {"S2", m_inTime},
            {"S3", m_outTime},
            {"B11", m_discontinueMaster}};
}

QString clsMasterEmployee::KindDependantsRefusal()
{
    return FirstUse("Master Can't Deleted",
                    {{QStringLiteral("Trans2"),
                      QStringLiteral("CM3 = %1 AND RecType IN (%2, %3)").arg(Code()).arg(kStockLine).arg(kApprovalLine),
                      "Master Exist In Some Transaction"},
                     {QStringLiteral("Trans1"), QStringLiteral("CM6 = %1 AND VchType = %2").arg(Code()).arg(kSalesVoucher),
                      "Master Exist In Some Transaction"}});
}

bool clsMasterEmployee::WriteKindSideRows(bool inserted)
{
    Q_UNUSED(inserted);
    static const char kind = 0;
    RememberLastEntry(&kind, {{kGroupKey, QString::number(ParentGrpCode())}});
    return true;
}

long clsMasterEmployee::RememberedGroup()
{
    if (!HasDataManager())
        return 0;
    return DataManager().GetEntryConfig(kLastEntry, kGroupKey).toLong();
}

std::vector<std::shared_ptr<clsMasterEmployee>> clsMasterEmployee::GetState(const QString& strParentCodeStr)
{
    std::vector<std::shared_ptr<clsMasterEmployee>> employees;
    const bool read = ReadList(ObjectName(),
                               QStringLiteral("SELECT M.Code, M.Name, M.Alias, G.Code, G.Name, M.CodeString "
                                              "FROM Master AS M LEFT JOIN Master AS G ON M.ParentGrp = G.Code "
                                              "WHERE M.MasterType = ?"),
                               {MasterKind::Employee}, strParentCodeStr, [&](const dbRecordset& row) {
                                   auto employee = std::make_shared<clsMasterEmployee>();
                                   employee->setCode(long(row.Value(0).toLongLong()));
                                   employee->setName1(Text(row.Value(1)));
                                   employee->setAliasName(Text(row.Value(2)));
                                   employee->setParentGrpCode(long(row.Value(3).toLongLong()));
                                   employee->setParentGrpName(Text(row.Value(4)));
                                   employee->setCodeString(Text(row.Value(5)));
                                   employees.push_back(std::move(employee));
                               });
    if (!read)
        employees.clear();
    return employees;
}
