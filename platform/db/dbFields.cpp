/*
 * Finds fields by position or name in the record set and hands out dbField handles pointing back
 * to it, so neither may outlive the record set.
 */
#include "db/dbFields.h"
#include "db/dbRecordset.h"
#include "dvError.h"

int dbFields::Count() const { return m_rs->FieldCount(); }

dbField dbFields::Item(int index) const
{
    // Positions run from 0 to FieldCount() - 1; the dbField made below does not test its index
    // again.
    if (index < 0 || index >= m_rs->FieldCount())
        throw dvError(dvErr::InvalidPropertyIndex,
                      QStringLiteral("Item cannot be found in the collection corresponding to the requested name or ordinal."),
                      QStringLiteral("dbFields"));
    return dbField(m_rs, index);
}

dbField dbFields::Item(const QString& name) const
{
    const int index = m_rs->fieldIndex(name);
    if (index < 0)
        throw dvError(dvErr::InvalidPropertyIndex,
                      QStringLiteral("Item cannot be found in the collection corresponding to the requested name or ordinal: ") + name,
                      QStringLiteral("dbFields"));
    return dbField(m_rs, index);
}

// Answers for an unknown name without throwing, unlike Item().
bool dbFields::contains(const QString& name) const { return m_rs->fieldIndex(name) >= 0; }

void dbFields::Append(const QString& name, int adoType, int definedSize)
{
    m_rs->appendField(name, adoType, definedSize);
}
