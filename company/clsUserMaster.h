#pragma once
#include "clsRecord.h"

#include <QString>
#include <memory>
#include <vector>

// One user of the open company: a row of USER_MASTER. The company object keeps one as the
// logged-in user; the user master window makes its own to add or modify the operator.
// Passwords are held as stored (hash form, or a clear value left by an older database) or as
// just typed; every write stores them through HashPassword, so nothing is written in clear.
// A new user takes the largest code plus 1. A load of a code without a row leaves the code
// and empties every other value.
class clsUserMaster : public clsRecord
{
public:
    static constexpr int SuperUser = 1;
    static constexpr int Operator = 2;

    clsUserMaster();
    const QString& DeletePassword() const { return m_deletePassword; }
    void setDeletePassword(const QString& value) { m_deletePassword = value; }
    const QString& ModifyPassword() const { return m_modifyPassword; }
    void setModifyPassword(const QString& value) { m_modifyPassword = value; }
    // "1" super user, "2" operator; empty while nobody is logged in.
    const QString& UserType() const { return m_userType; }
    void setUserType(const QString& value) { m_userType = value; }
    const QString& Password() const { return m_password; }
    void setPassword(const QString& value) { m_password = value; }
    // Empty for the logged-in user means that nobody is logged in.
    const QString& Name1() const { return m_name; }
    void setName1(const QString& value) { m_name = value; }
    long Code() const { return m_code; }
    void setCode(long value) { m_code = value; }

    // The user type as a number (0 when it is not one).
    int UserTypeNumber() const { return m_userType.trimmed().toInt(); }
    bool IsSuperUser() const { return UserTypeNumber() == SuperUser; }
    bool IsOperator() const { return UserTypeNumber() == Operator; }

    // Every user, by name, each with only Code and Name1.
    std::vector<std::shared_ptr<clsUserMaster>> GetState();
    // The code of a user whose name equals the given one, trimmed and without regard to case;
    // 0 when there is none or the name is blank. exceptCode leaves that user out.
    long ValidMasterName(const QString& name, long exceptCode = 0);

    // Forgets every value (the state of a fresh record).
    void Clear();

protected:
    std::vector<clsRecordColumn> KeyColumns() override;
    std::vector<clsRecordColumn> Columns() override;

private:
    QString m_deletePassword;
    QString m_modifyPassword;
    QString m_userType;
    QString m_password;
    QString m_name;
    long m_code = 0;
};
