#pragma once
#include "clsRecordColumn.h"

#include <QDateTime>
#include <QString>
#include <vector>

// Who created a row the user edits and when, and who changed it last and when: CreatedBy and
// CreationTime written on an insert, ModifiedBy and ModificationTime on an update, with the
// logged-in user's name and the time to the second. Masters and standard narrations keep
// them alike.
class clsAuditStamps
{
public:
    // Takes the logged-in user and the time for the save about to be written.
    void Stamp();
    // Appends the four columns to a record's columns.
    void AddColumns(std::vector<clsRecordColumn>& columns);

    const QString& CreatedBy() const { return m_createdBy; }
    const QDateTime& CreationTime() const { return m_creationTime; }
    const QString& ModifiedBy() const { return m_modifiedBy; }
    const QDateTime& ModificationTime() const { return m_modificationTime; }

private:
    QString m_createdBy;
    QDateTime m_creationTime;
    QString m_modifiedBy;
    QDateTime m_modificationTime;
};
