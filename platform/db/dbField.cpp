/*
 * Hands every call to the record set by index; a field keeps no value, so the record set must
 * outlive it.
 */
#include "db/dbField.h"
#include "db/dbRecordset.h"

QString dbField::Name() const { return m_rs->fieldName(m_index); }
QVariant dbField::Value() const { return m_rs->Value(m_index); }
void dbField::setValue(const QVariant& value) { m_rs->setValue(m_index, value); }
int dbField::Type() const { return m_rs->fieldType(m_index); }
int dbField::DefinedSize() const { return m_rs->fieldDefinedSize(m_index); }
