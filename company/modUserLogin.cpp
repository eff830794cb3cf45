/*
 * Finds the user for a typed name and password in one pass over the company's users, and notes the
 * super user's stored password on the way. Verify reads the users itself and keeps just the yes or
 * no.
 */
#include "modUserLogin.h"

#include "clsUserMaster.h"
#include "db/dbConnection.h"
#include "db/dbRecordset.h"
#include "modPassword.h"

namespace {

// A hash form that no typed password is compared with for real.
const QString kTimingHash = QStringLiteral("$AAECAwQFBgcICQoL$KzX/ExN9sSJ79veu0rjvGg");

QString text(const dbRecordset& rs, const QString& field)
{
    const QVariant value = rs.Value(field);
    return value.isValid() && !value.isNull() ? value.toString() : QString();
}

} // namespace

namespace modUserLogin {

QString UsersStatement()
{
    return QStringLiteral("SELECT USER_NAME, USER_PASSWORD, USER_CODE, S1, S2, CM1 FROM USER_MASTER ORDER BY USER_CODE");
}

std::optional<UserLogin> Match(const std::shared_ptr<dbRecordset>& users, const QString& strUserName,
                               const QString& strPassword)
{
    // Nobody logs in to a company without users: its super user is created first.
    if (!users || users->isEOF())
        return std::nullopt;
    QString adminPassword;
    bool adminFound = false;
    std::optional<UserLogin> matched;
    bool nameFound = false;
    for (users->MoveFirst(); !users->isEOF(); users->MoveNext()) {
        const bool superUser = users->Value(QStringLiteral("CM1")).toInt() == clsUserMaster::SuperUser;
        // Taken before any row is skipped, because the super user can come before or after the
        // user who logs in.
        if (superUser && !adminFound) {
            adminFound = true;
            adminPassword = text(*users, QStringLiteral("USER_PASSWORD"));
        }
        // The loop goes on after a match just to find the super user; the first match is kept.
        if (matched)
            continue;
        const QVariant name = users->Value(QStringLiteral("USER_NAME"));
        if (!name.isValid() || name.isNull() || name.toString() != strUserName)
            continue;
        nameFound = true;
        const QString stored = text(*users, QStringLiteral("USER_PASSWORD"));
        // A wrong password does not end the search: a second user of the same name further on may
        // still match.
        if (!PasswordMatches(strPassword, stored))
            continue;
        UserLogin user;
        user.name = name.toString();
        user.password = stored;
        user.code = long(users->Value(QStringLiteral("USER_CODE")).toLongLong());
        user.modifyPassword = text(*users, QStringLiteral("S1"));
        user.deletePassword = text(*users, QStringLiteral("S2"));
        user.userType = users->Value(QStringLiteral("CM1")).toInt();
        matched = user;
    }
    if (!nameFound) {
        // As slow as a known name, so that a refusal does not tell which names exist.
        PasswordMatches(strPassword, kTimingHash);
    }
    // Filled in after the loop, once the rows have been read to the end, since the super user may
    // have a higher code than the matched user.
    if (matched)
        matched->adminPassword = adminPassword;
    return matched;
}

bool Verify(dbConnection& db, const QString& strUserName, const QString& strPassword)
{
    return Match(db.query(UsersStatement()), strUserName, strPassword).has_value();
}

} // namespace modUserLogin
