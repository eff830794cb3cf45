#pragma once
#include "clsConfigColumn.h"
#include "impMaster.h"
#include "modRecordEvents.h"

#include <QString>
#include <QVariant>
#include <vector>

class clsSmartSQL;
class dbRecordset;

// A settings record kept in one row of a settings table, of which it owns only its own
// columns (other records may share the row). The kinds supply their columns, the key of the
// row and any check of their values; the load and the save chain are the same for all.
//
// A load resets every property to its default before reading, so a record loaded for a
// company without the row never keeps what an earlier company left in it; a Null or
// out-of-range value loads as its column's default, and the load never stops half-way.
// ClassToControl follows every load that reached the database, so a window always shows
// what the record holds. After a save that inserted the row the record knows the row
// exists, and a second save updates it.
class clsConfigRecord : public impMaster
{
public:
    ~clsConfigRecord() override;

    // The public Load1 of the settings classes; reports False, as the record interface's.
    bool Load1() override;
    bool Load2() override { return false; }
    bool Delete() override { return false; }
    // ValidateControl (a Cancel stops it), ControlToClass, the kind's check of its values
    // (a refusal is shown and nothing is written), the write, then Saved. True when written.
    bool Save() override;

    RecordEvents& Events() { return m_events; }
    // Whether the last load found the row (or a save wrote it).
    bool RowFound() const { return m_rowFound; }
    // Puts every property back to the value of a new company.
    void ResetToDefaults();
    // The columns of the row this record reads and writes, in statement order.
    QStringList ColumnNames();

protected:
    clsConfigRecord(const char* objectName, const char* table);
    clsConfigRecord(const clsConfigRecord&) = delete;
    clsConfigRecord& operator=(const clsConfigRecord&) = delete;

    // The record's columns in the order its statements name them.
    virtual std::vector<clsConfigColumn> Columns() = 0;
    // The key of the row: the condition of a select and an update...
    virtual void AddKeyCondition(clsSmartSQL& sql) const = 0;
    // ...and the key columns that lead an insert (names and values).
    virtual void AddKeyFields(QStringList& fields, QVariantList& values) const = 0;
    // Empty when the values may be written; otherwise the message that refuses the save.
    virtual QString CheckValues() { return QString(); }
    // Work after a load that reached the database (row found or not), and after a
    // successful write.
    virtual void AfterLoad() {}
    virtual void AfterSave() {}

    const QString& ObjectName() const { return m_objectName; }

private:
    bool SaveData();

    QString m_objectName;
    QString m_table;
    RecordEvents m_events;
    bool m_rowFound = false;
};
