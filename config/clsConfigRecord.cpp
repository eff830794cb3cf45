/*
 * Runs the load and save of a one-row settings record, using the column list and key that the
 * derived class supplies. Load1 fills the properties and remembers whether the row exists;
 * SaveData relies on that flag to choose between update and insert. A record should therefore be
 * loaded before it is saved. Exceptions end in the error handler and come back as False.
 */
#include "clsConfigRecord.h"

#include "clsDataManager.h"
#include "clsError.h"
#include "clsInformation.h"
#include "clsSmartSQL.h"
#include "db/dbRecordset.h"
#include "modConfigData.h"

clsConfigRecord::clsConfigRecord(const char* objectName, const char* table)
    : m_objectName(QString::fromLatin1(objectName)), m_table(QString::fromLatin1(table))
{
}

clsConfigRecord::~clsConfigRecord() = default;

void clsConfigRecord::ResetToDefaults()
{
    for (const clsConfigColumn& column : Columns())
        column.Reset();
}

QStringList clsConfigRecord::ColumnNames()
{
    QStringList names;
    for (const clsConfigColumn& column : Columns())
        names << column.Column();
    return names;
}

bool clsConfigRecord::Load1()
{
    try {
        // Without a connection the record keeps its old values and row flag, and no event is
        // raised.
        if (!modConfigData::Connect())
            return false;
        const std::vector<clsConfigColumn> columns = Columns();
        clsSmartSQL& sql = modConfigData::NewStatement(clsSmartSQL::Select, m_table);
        // Fields are added in list order because the values are read back by position below.
        for (const clsConfigColumn& column : columns)
            sql.AddField(column.Column());
        AddKeyCondition(sql);
        const std::shared_ptr<dbRecordset> rs = modConfigData::GetRS(modConfigData::MySQL());
        m_rowFound = false;
        // The reset comes before the reading, so a missing row leaves pure defaults.
        ResetToDefaults();
        if (!modConfigData::EmptyRS(rs)) {
            m_rowFound = true;
            for (int i = 0; i < int(columns.size()); ++i)
                columns[std::size_t(i)].Read(rs->Value(i));
        }
        // Runs before ClassToControl, so the window shows whatever the derived class corrected.
        AfterLoad();
        if (rs)
            rs->Close();
        m_events.raiseClassToControl();
    } catch (...) {
        DataManager().Error().ErrorHandler(m_objectName, QStringLiteral("impMaster_Load1"));
    }
    return false;
}

bool clsConfigRecord::Save()
{
    try {
        bool Cancel = false;
        m_events.raiseValidateControl(Cancel);
        if (Cancel)
            return false;
        m_events.raiseControlToClass(Cancel);
        if (Cancel)
            return false;
        // The check must follow ControlToClass, which gives the handlers their chance to put the
        // window's entries into the record.
        const QString refusal = CheckValues();
        if (!refusal.isEmpty()) {
            DataManager().Information().Message(refusal, clsInformation::IconStop, clsInformation::StyleOk);
            return false;
        }
        if (!SaveData())
            return false;
        m_events.raiseSaved();
        return true;
    } catch (...) {
        DataManager().Error().ErrorHandler(m_objectName, QStringLiteral("impMaster_Save"));
    }
    return false;
}

bool clsConfigRecord::SaveData()
{
    try {
        if (!modConfigData::Connect())
            return false;
        const std::vector<clsConfigColumn> columns = Columns();
        // All columns are checked before the statement is begun, so one bad value stops the whole
        // write.
        for (const clsConfigColumn& column : columns) {
            if (!column.Fits()) {
                DataManager().Information().Message(
                    QStringLiteral("Value of %1 must be between %2 and %3")
                        .arg(column.Column())
                        .arg(column.Minimum())
                        .arg(column.Maximum()),
                    clsInformation::IconStop, clsInformation::StyleOk);
                return false;
            }
        }
        // A record that was never loaded counts as having no row and is inserted.
        const bool update = m_rowFound;
        clsSmartSQL& sql =
            modConfigData::NewStatement(update ? clsSmartSQL::Update : clsSmartSQL::Insert, m_table);
        if (update) {
            AddKeyCondition(sql);
        } else {
            QStringList keyFields;
            QVariantList keyValues;
            // The names and values must come in equal number and order, as they are paired by
            // index.
            AddKeyFields(keyFields, keyValues);
            for (int i = 0; i < keyFields.size(); ++i) {
                sql.AddField(keyFields[i]);
                sql.AddValue(keyValues[i]);
            }
        }
        for (const clsConfigColumn& column : columns) {
            sql.AddField(column.Column());
            sql.AddValue(column.Value());
        }
        // On failure the row flag stays as it was, so a retry builds the same kind of statement.
        if (!modConfigData::Execute(modConfigData::MySQL()))
            return false;
        // Set before AfterSave, so the row stays known even if that step throws and the save
        // reports False.
        m_rowFound = true;
        AfterSave();
        return true;
    } catch (...) {
        DataManager().Error().ErrorHandler(m_objectName, QStringLiteral("SaveData"));
    }
    return false;
}
