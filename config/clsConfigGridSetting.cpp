#include "clsConfigGridSetting.h"

#include "clsDataManager.h"
#include "clsError.h"
#include "clsSmartSQL.h"
#include "db/dbConnection.h"
#include "db/dbGroupTransaction.h"
#include "db/dbRecordset.h"
#include "modConfigData.h"

namespace {
const char* const kObject = "clsConfigGridSetting";
}

bool clsConfigGridSetting::Load1()
{
    try {
        if (!modConfigData::Connect())
            return false;
        clsSmartSQL& sql = modConfigData::NewStatement(clsSmartSQL::Select, QStringLiteral("GridConfig"));
        sql.AddField(QStringLiteral("CM1"));
        sql.AddField(QStringLiteral("D1"));
        sql.AddWhereClauseSimple(QStringLiteral("Code"), qint64(m_code));
        sql.AddWhereClauseSimple(QStringLiteral("SubCode"), qint64(m_subCode));
        sql.AddOrderClause(QStringLiteral("CM1"));
        const std::shared_ptr<dbRecordset> rs = modConfigData::GetRS(modConfigData::MySQL());
        if (!modConfigData::EmptyRS(rs)) {
            rs->MoveFirst();
            while (!rs->isEOF()) {
                m_colNumber = long(rs->Value(0).toLongLong());
                m_colWidth = rs->Value(1).toDouble();
                m_events.raiseClassToControl();
                rs->MoveNext();
            }
        }
        if (rs)
            rs->Close();
    } catch (...) {
        DataManager().Error().ErrorHandler(kObject, QStringLiteral("impMaster_Load1"));
    }
    return false;
}

bool clsConfigGridSetting::Save()
{
    try {
        dbConnection* db = modConfigData::Connect() ? modConfigData::Connection() : nullptr;
        if (!db)
            return false;
        // The old set is replaced only by a complete new one.
        dbGroupTransaction group(*db);
        if (!DataManager().Delete(QStringLiteral("GridConfig"), QStringLiteral("Code"), qint64(m_code),
                                  QStringLiteral("SubCode = %1").arg(m_subCode)))
            return false;
        bool flag = false;
        for (int written = 0;; ++written) {
            if (flag) {
                group.commit();
                m_events.raiseSaved();
                return true;
            }
            if (written >= MaxColumns)
                return false;
            m_events.raiseValidateControl(flag);
            if (flag)
                return false;
            m_events.raiseControlToClass(flag);
            if (!SaveData())
                return false;
        }
    } catch (...) {
        DataManager().Error().ErrorHandler(kObject, QStringLiteral("impMaster_Save"));
    }
    return false;
}

bool clsConfigGridSetting::SaveData()
{
    clsSmartSQL& sql = modConfigData::NewStatement(clsSmartSQL::Insert, QStringLiteral("GridConfig"));
    sql.AddField(QStringLiteral("Code"));
    sql.AddValue(qint64(m_code));
    sql.AddField(QStringLiteral("SubCode"));
    sql.AddValue(qint64(m_subCode));
    sql.AddField(QStringLiteral("CM1"));
    sql.AddValue(qint64(m_colNumber));
    sql.AddField(QStringLiteral("D1"));
    sql.AddValue(m_colWidth);
    return modConfigData::Execute(modConfigData::MySQL());
}
