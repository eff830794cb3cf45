#include "modConfigData.h"

#include "clsDataManager.h"
#include "clsError.h"
#include "clsSmartSQL.h"
#include "db/dbConnection.h"
#include "db/dbRecordset.h"

#include "adoUtils.h"

namespace modConfigData {

dbConnection* Connection()
{
    return HasDataManager() ? DataManager().CompanyConnection() : nullptr;
}

bool Connect()
{
    return HasDataManager() && DataManager().Ado().Connect(2);
}

clsSmartSQL& NewStatement(int statementType, const QString& table)
{
    clsSmartSQL& sql = DataManager().Ado().SmartSQL();
    sql.Reset();
    sql.setStatementType(statementType);
    sql.AddTable(table);
    return sql;
}

QString MySQL()
{
    return DataManager().Ado().MySQL();
}

bool Execute(const QString& sql)
{
    return DataManager().Ado().Execute(sql);
}

std::shared_ptr<dbRecordset> GetRS(const QString& sql)
{
    return DataManager().Ado().GetRS(sql, 1, 3, true, 2);
}

bool EmptyRS(const std::shared_ptr<dbRecordset>& rs)
{
    return DataManager().Ado().EmptyRS(rs);
}


QVariant FirstValue(const QString& sql)
{
    const std::shared_ptr<dbRecordset> rs = GetRS(sql);
    if (EmptyRS(rs))
        return QVariant();
    return rs->Value(0);
}

} // namespace modConfigData
