#include "modConfigData.h"

#include "clsDataManager.h"
#include "clsError.h"
#include "clsSmartSQL.h"
#include "db/dbConnection.h"
#include "db/dbRecordset.h"

// The settings records go through the hub's database wrapper once the hub holds it; until
// then (and as long as this is 0) they use the hub's company connection directly, which is
// the same connection either way.
#define DV_CONFIG_HAS_ADO 0
#if DV_CONFIG_HAS_ADO
#include "adoUtils.h"
#endif

namespace modConfigData {

dbConnection* Connection()
{
    return HasDataManager() ? DataManager().CompanyConnection() : nullptr;
}

#if DV_CONFIG_HAS_ADO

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

#else

namespace {

clsSmartSQL& builder()
{
    static clsSmartSQL sql;
    return sql;
}

} // namespace

bool Connect()
{
    return Connection() != nullptr;
}

clsSmartSQL& NewStatement(int statementType, const QString& table)
{
    clsSmartSQL& sql = builder();
    sql.Reset();
    sql.setStatementType(statementType);
    sql.AddTable(table);
    return sql;
}

QString MySQL()
{
    const QString text = builder().SQL();
    builder().Reset();
    return text;
}

bool Execute(const QString& sql)
{
    dbConnection* db = Connection();
    if (!db)
        return false;
    try {
        db->execute(sql);
        return true;
    } catch (...) {
        DataManager().Error().ErrorHandler(QStringLiteral("adoUtils"), QStringLiteral("ExecuteQuery"));
    }
    return false;
}

std::shared_ptr<dbRecordset> GetRS(const QString& sql)
{
    dbConnection* db = Connection();
    if (!db)
        return nullptr;
    return db->query(sql);
}

bool EmptyRS(const std::shared_ptr<dbRecordset>& rs)
{
    try {
        return !rs || rs->State() != 1 || (rs->isBOF() && rs->isEOF());
    } catch (...) {
        return true;
    }
}

#endif

QVariant FirstValue(const QString& sql)
{
    const std::shared_ptr<dbRecordset> rs = GetRS(sql);
    if (EmptyRS(rs))
        return QVariant();
    return rs->Value(0);
}

} // namespace modConfigData
