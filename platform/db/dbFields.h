#pragma once
#include "db/dbField.h"
#include <QString>

class dbRecordset;

// The fields of a record set (ADO Fields collection).
class dbFields
{
public:
    explicit dbFields(dbRecordset* rs) : m_rs(rs) {}
    int Count() const;
    // Throws dvError (InvalidPropertyIndex) for an unknown name or index.
    dbField Item(int index) const;
    dbField Item(const QString& name) const;
    dbField operator[](int index) const { return Item(index); }
    dbField operator[](const QString& name) const { return Item(name); }
    bool contains(const QString& name) const;
    void Append(const QString& name, int adoType, int definedSize = 0);

private:
    dbRecordset* m_rs;
};
