#pragma once
#include <QString>
#include <QVariant>

// What the grid needs from a record set to show it: field names and values by
// position. A record set adapts itself to this so the grid stays below the database.
class VSFlexDataSource
{
public:
    virtual ~VSFlexDataSource() = default;
    virtual int FieldCount() const = 0;
    virtual QString FieldName(int field) const = 0;
    virtual int RecordCount() const = 0;
    virtual QVariant Value(int record, int field) const = 0;
};
