/*
 * Describes the KeyShortcut table to clsRecord through two column lists, and adds a direct query
 * for callers that want the shortcuts as objects instead of events. Both ways select by the user
 * code held in this object, so it must be set before either is called.
 */
#include "clsHouseKeyShortcut.h"

#include "adoUtils.h"
#include "clsDataManager.h"
#include "clsError.h"
#include "clsSmartSQL.h"
#include "db/dbRecordset.h"

namespace {

const char* const kModule = "clsHouseKeyShortcut";

} // namespace

clsHouseKeyShortcut::clsHouseKeyShortcut() : clsRecord(kModule, "KeyShortcut", RowKind::RowSet) {}

std::vector<clsRecordColumn> clsHouseKeyShortcut::KeyColumns()
{
    // The user code alone is the key, so a user's rows are handled as one set and the key name
    // does not tell them apart.
    return {{"UserCode", m_userCode}};
}

std::vector<clsRecordColumn> clsHouseKeyShortcut::Columns()
{
    return {{"KeyName", m_keyName}, {"KeyValue", m_keyValue}, {"KeyFunction", m_keyFunction}};
}

bool clsHouseKeyShortcut::Load1()
{
    clsRecord::Load1();
    return false;
}

std::optional<clsHouseKeyShortcut::List> clsHouseKeyShortcut::GetState()
{
    List shortcuts;
    try {
        adoUtils& ado = DataManager().Ado();
        // A failed connection gives an empty list, not nullopt, so a caller cannot tell it from a
        // user without shortcuts.
        if (!ado.Connect(2))
            return shortcuts;
        clsSmartSQL& sql = ado.SmartSQL();
        // The builder belongs to the shared wrapper; without the reset, parts of an earlier query
        // could remain in this one.
        sql.Reset();
        sql.AddTable(QStringLiteral("KeyShortcut"));
        sql.AddFields({QStringLiteral("UserCode"), QStringLiteral("KeyName"), QStringLiteral("KeyValue"),
                       QStringLiteral("KeyFunction")});
        sql.AddWhereClauseSimple(QStringLiteral("UserCode"), qlonglong(m_userCode));
        sql.AddOrderClause(QStringLiteral("KeyName"));
        const auto rs = ado.GetRS(ado.MySQL(), 1, 3, true, 2);
        if (ado.EmptyRS(rs))
            return shortcuts;
        for (rs->MoveFirst(); !rs->isEOF(); rs->MoveNext()) {
            auto shortcut = std::make_shared<clsHouseKeyShortcut>();
            shortcut->setKeyName(rs->Value(QStringLiteral("KeyName")).toString());
            shortcut->setKeyValue(long(rs->Value(QStringLiteral("KeyValue")).toLongLong()));
            shortcut->setKeyFunction(rs->Value(QStringLiteral("KeyFunction")).toString());
            shortcuts.push_back(std::move(shortcut));
        }
        rs->Close();
        return shortcuts;
    } catch (...) {
        DataManager().Error().ErrorHandler(QString::fromLatin1(kModule), QStringLiteral("GetState"));
    }
    // Reached only after an exception; rows gathered before it are dropped, so a partial list is
    // never returned.
    return std::nullopt;
}
