/*
 * Serves a record set by record number, moving its current row on demand. Value() and StoredDate()
 * both go through moveTo(), which trusts m_record to match the set's position, so nothing else may
 * move the set between reads. The set must outlive this object.
 */
#include "ui/VSFlexRecordsetSource.h"
#include "db/dbRecordset.h"
#include "db/dbTypes.h"
#include "db/dbValue.h"

VSFlexRecordsetSource::VSFlexRecordsetSource(dbRecordset& rs) : m_rs(rs)
{
    for (int f = 0; f < rs.FieldCount(); ++f)
        m_dates.push_back(rs.fieldType(f) == adType::Date);
}

int VSFlexRecordsetSource::FieldCount() const
{
    return m_rs.FieldCount();
}

QString VSFlexRecordsetSource::FieldName(int field) const
{
    return m_rs.fieldName(field);
}

int VSFlexRecordsetSource::RecordCount() const
{
    const int count = m_rs.isForwardOnly() ? 0 : m_rs.RecordCount();
    return count > 0 ? count : 0;
}

void VSFlexRecordsetSource::moveTo(int record) const
{
    if (record == m_record)
        return;
    // Records count from 0 and positions from 1. The start value -1 makes the first read set the
    // position outright, even for record 0.
    if (m_record >= 0 && record == m_record + 1)
        m_rs.MoveNext();
    else
        m_rs.setAbsolutePosition(record + 1);
    m_record = record;
}

QVariant VSFlexRecordsetSource::Value(int record, int field) const
{
    moveTo(record);
    return m_rs.Value(field);
}

QByteArrayView VSFlexRecordsetSource::StoredDate(int record, int field) const
{
    if (field < 0 || field >= int(m_dates.size()) || !m_dates[size_t(field)])
        return {};
    moveTo(record);
    const QByteArrayView text = m_rs.storedText(field);
    // Only a real day and time in the stored form; anything else is shown as Value() gives it.
    if (!dbValue::parseStored(text.data(), text.size(), nullptr))
        return {};
    return text;
}
