/*
 * Maps a user's record to USER_MASTER for clsRecord, which gets the column lists and the
 * conversions applied on storing. Beside that, two direct queries run on the open company's
 * database: one lists users for picking, the other looks a name up to find a duplicate. Both
 * report exceptions to the error handler and return an ordinary value, so callers see no throw
 * from the query itself.
 */
#include "clsUserMaster.h"

#include "clsDataManager.h"
#include "clsError.h"
#include "clsSmartSQL.h"
#include "db/dbRecordset.h"
#include "adoUtils.h"
#include "modPassword.h"

namespace {

// The open company's database wrapper.
adoUtils& Ado()
{
    return DataManager().Ado();
}

const char* const kModule = "clsUserMaster";

// A null or invalid field becomes an empty string.
QString text(const std::shared_ptr<dbRecordset>& rs, const char* field)
{
    const QVariant value = rs->Value(QString::fromLatin1(field));
    return value.isValid() && !value.isNull() ? value.toString() : QString();
}

} // namespace

clsUserMaster::clsUserMaster() : clsRecord(kModule, "USER_MASTER", RowKind::Entity) {}

std::vector<clsRecordColumn> clsUserMaster::KeyColumns()
{
    return {clsRecordColumn("USER_CODE", m_code).NewCode()};
}

std::vector<clsRecordColumn> clsUserMaster::Columns()
{
    // Shared by the three password columns, so that each is stored as the result of HashPassword
    // and not as typed.
    const auto hashed = [](const QString& password) { return QVariant(HashPassword(password)); };
    // The user type is trimmed before conversion: " 2 " is stored as 2, while text that is no
    // number is stored as 0.
    return {
        {"USER_NAME", m_name},
        clsRecordColumn("USER_PASSWORD", m_password).StoredAs(hashed),
        // The user type is held as text ("1", "2") and stored as a number.
        clsRecordColumn("CM1", m_userType).StoredAs([](const QString& type) { return QVariant(type.trimmed().toInt()); }),
        clsRecordColumn("S1", m_modifyPassword).StoredAs(hashed),
        clsRecordColumn("S2", m_deletePassword).StoredAs(hashed),
    };
}

void clsUserMaster::Clear()
{
    setOperationMode(0);
    m_code = 0;
    ResetToDefaults();
}

// The users returned carry only code and name; their other members keep the defaults of a new
// object, so such an object is no full record to save.
std::vector<std::shared_ptr<clsUserMaster>> clsUserMaster::GetState()
{
    std::vector<std::shared_ptr<clsUserMaster>> users;
    try {
        if (!Ado().Connect(2))
            return users;
        clsSmartSQL& sql = Ado().SmartSQL();
        sql.Reset();
        sql.AddTable(QStringLiteral("USER_MASTER"));
        sql.AddFields({QStringLiteral("USER_CODE"), QStringLiteral("USER_NAME")});
        sql.AddOrderClause(QStringLiteral("USER_NAME"));
        const auto rs = Ado().GetRS(Ado().MySQL(), 1, 3, true, 2);
        if (Ado().EmptyRS(rs))
            return users;
        for (rs->MoveFirst(); !rs->isEOF(); rs->MoveNext()) {
            auto user = std::make_shared<clsUserMaster>();
            user->setCode(rs->Value(QStringLiteral("USER_CODE")).toLongLong());
            user->setName1(text(rs, "USER_NAME"));
            users.push_back(std::move(user));
        }
    } catch (...) {
        DataManager().Error().ErrorHandler(kModule, QStringLiteral("GetState"));
        // Drops the users read before the failure. An empty result can therefore mean no users, no
        // connection or a reported error.
        users.clear();
    }
    return users;
}

// Returns the code of a user already holding the name, or 0. If user 5 is "Ravi", asking for "
// ravi " with exceptCode 0 gives 5, and with exceptCode 5 gives 0, so a user can keep their own
// name. A blank name, a failed connection and a reported error also give 0, so 0 alone does not
// prove the name is free.
long clsUserMaster::ValidMasterName(const QString& name, long exceptCode)
{
    try {
        const QString wanted = name.trimmed();
        if (wanted.isEmpty() || !Ado().Connect(2))
            return 0;
        // The table's text columns compare without regard to case.
        clsSmartSQL& sql = Ado().SmartSQL();
        sql.Reset();
        sql.AddTable(QStringLiteral("USER_MASTER"));
        sql.AddField(QStringLiteral("USER_CODE"));
        sql.AddWhereClauseSimple(QStringLiteral("USER_NAME"), wanted);
        // Zero means no user is left out, as for a record that has no code yet.
        if (exceptCode != 0)
            sql.AddWhereClauseSimple(QStringLiteral("USER_CODE"), qlonglong(exceptCode), QString(),
                                     clsSmartSQL::OpNotEqual);
        // Should several users share the name, the lowest code is the one returned.
        sql.AddOrderClause(QStringLiteral("USER_CODE"));
        const auto rs = Ado().GetRS(Ado().MySQL(), 1, 3, true, 2);
        if (Ado().EmptyRS(rs))
            return 0;
        return long(rs->Value(QStringLiteral("USER_CODE")).toLongLong());
    } catch (...) {
        DataManager().Error().ErrorHandler(kModule, QStringLiteral("ValidMasterName"));
    }
    return 0;
}
