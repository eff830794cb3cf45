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

QString text(const std::shared_ptr<dbRecordset>& rs, const char* field)
{
    const QVariant value = rs->Value(QString::fromLatin1(field));
    return value.isValid() && !value.isNull() ? value.toString() : QString();
}

} // namespace

void clsUserMaster::Clear()
{
    m_operationMode = 0;
    m_deletePassword.clear();
    m_modifyPassword.clear();
    m_userType.clear();
    m_password.clear();
    m_name.clear();
    m_code = 0;
}

bool clsUserMaster::Load1()
{
    try {
        if (!Ado().Connect(2))
            return false;
        clsSmartSQL& sql = Ado().SmartSQL();
        sql.Reset();
        sql.AddTable(QStringLiteral("USER_MASTER"));
        sql.AddFields({QStringLiteral("USER_CODE"), QStringLiteral("USER_NAME"), QStringLiteral("USER_PASSWORD"),
                       QStringLiteral("CM1"), QStringLiteral("S1"), QStringLiteral("S2")});
        sql.AddWhereClauseSimple(QStringLiteral("USER_CODE"), qlonglong(m_code));
        const auto rs = Ado().GetRS(Ado().MySQL(), 1, 3, true, 2);
        if (Ado().EmptyRS(rs))
            return false;
        m_code = rs->Value(QStringLiteral("USER_CODE")).toLongLong();
        m_name = text(rs, "USER_NAME");
        m_password = text(rs, "USER_PASSWORD");
        m_userType = QString::number(rs->Value(QStringLiteral("CM1")).toInt());
        m_modifyPassword = text(rs, "S1");
        m_deletePassword = text(rs, "S2");
        m_events.raiseClassToControl();
    } catch (...) {
        DataManager().Error().ErrorHandler(kModule, QStringLiteral("impMaster_Load1"));
    }
    return false;
}

bool clsUserMaster::Load2()
{
    return false;
}

bool clsUserMaster::Delete()
{
    try {
        if (!DataManager().Delete(QStringLiteral("USER_MASTER"), QStringLiteral("USER_CODE"), qlonglong(m_code),
                                  QString()))
            return false;
        m_events.raiseDeleted();
        return true;
    } catch (...) {
        DataManager().Error().ErrorHandler(kModule, QStringLiteral("impMaster_Delete"));
    }
    return false;
}

bool clsUserMaster::Save()
{
    try {
        return m_events.SaveRecord([this] { return SaveData(); });
    } catch (...) {
        DataManager().Error().ErrorHandler(kModule, QStringLiteral("impMaster_Save"));
    }
    return false;
}

bool clsUserMaster::SaveData()
{
    try {
        if (m_operationMode != 1 && m_operationMode != 2)
            return false;
        if (!Ado().Connect(2))
            return false;
        // Hashed before anything is written, so a failure leaves the properties as they were.
        const QString password = HashPassword(m_password);
        const QString modifyPassword = HashPassword(m_modifyPassword);
        const QString deletePassword = HashPassword(m_deletePassword);
        long code = m_code;
        clsSmartSQL& sql = Ado().SmartSQL();
        sql.Reset();
        if (m_operationMode == 1) {
            code = Ado().GetMax(QStringLiteral("USER_MASTER"), QStringLiteral("USER_CODE")) + 1;
            sql.setStatementType(clsSmartSQL::Insert);
        } else {
            sql.setStatementType(clsSmartSQL::Update);
            sql.AddWhereClauseSimple(QStringLiteral("USER_CODE"), qlonglong(m_code));
        }
        sql.AddTable(QStringLiteral("USER_MASTER"));
        sql.AddFields({QStringLiteral("USER_CODE"), QStringLiteral("USER_NAME"), QStringLiteral("USER_PASSWORD"),
                       QStringLiteral("CM1"), QStringLiteral("S1"), QStringLiteral("S2")});
        sql.AddValues({qlonglong(code), m_name, password, m_userType.trimmed().toInt(), modifyPassword,
                       deletePassword});
        if (!Ado().Execute(Ado().MySQL()))
            return false;
        m_code = code;
        m_password = password;
        m_modifyPassword = modifyPassword;
        m_deletePassword = deletePassword;
        return true;
    } catch (...) {
        DataManager().Error().ErrorHandler(kModule, QStringLiteral("SaveData"));
    }
    return false;
}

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
        users.clear();
    }
    return users;
}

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
        if (exceptCode != 0)
            sql.AddWhereClauseSimple(QStringLiteral("USER_CODE"), qlonglong(exceptCode), QString(),
                                     clsSmartSQL::OpNotEqual);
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
