#pragma once
#include <QString>
#include <QVariant>

class dbRecordset;

// One field of the current row of a record set (ADO Field).
class dbField
{
public:
    dbField(dbRecordset* rs, int index) : m_rs(rs), m_index(index) {}
    QString Name() const;
    QVariant Value() const;
    void setValue(const QVariant& value);
    int Type() const;
    int DefinedSize() const;
    int index() const { return m_index; }

private:
    dbRecordset* m_rs;
    int m_index;
};
