#include "modConfigData.h"

#include "adoUtils.h"
#include "clsDataManager.h"
#include "db/dbRecordset.h"

namespace modConfigData {

// The manager is tested first, so a call made before it exists gives False.
bool Connect()
{
    return HasDataManager() && DataManager().Ado().Connect(2);
}

// Does not call Connect itself. A Null column comes back as a Null value, distinct from the
// invalid one.
QVariant FirstValue(const QString& sql)
{
    adoUtils& ado = DataManager().Ado();
    const std::shared_ptr<dbRecordset> rs = ado.GetRS(sql, 1, 3, true, 2);
    if (ado.EmptyRS(rs))
        return QVariant();
    return rs->Value(0);
}

QString AccountName(int code)
{
    // Code 0 means no account and costs no query.
    if (code == 0)
        return QString();
    const QVariant name =
        FirstValue(QStringLiteral("Select Name From Master Where MasterType = 2 And Code = %1").arg(code));
    return name.isValid() && !name.isNull() ? name.toString() : QString();
}

} // namespace modConfigData
