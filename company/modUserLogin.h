#pragma once
#include <QString>
#include <memory>
#include <optional>

class dbConnection;
class dbRecordset;

// The check of a typed user name and password against a company's own users: the login of the
// open company (clsCompany::EnterUserLogin) and the login to another company that a report
// over several companies reads.
namespace modUserLogin {

// The user whose name and password matched, and the company's super user's password.
struct UserLogin
{
    QString name;
    QString password; // as stored
    long code = 0;
    QString modifyPassword;
    QString deletePassword;
    int userType = 0;
    QString adminPassword;
};

// The statement reading a company's users for a login, in code order.
QString UsersStatement();
// The first of the users (read by UsersStatement) whose name is the typed name exactly and
// whose password matches. None when nobody matches, or the company has no users.
std::optional<UserLogin> Match(const std::shared_ptr<dbRecordset>& users, const QString& strUserName,
                               const QString& strPassword);
// Whether the typed name and password are those of a user of the company on the connection.
bool Verify(dbConnection& db, const QString& strUserName, const QString& strPassword);

} // namespace modUserLogin
