#pragma once
#include <QByteArrayView>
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
    // A date value as its stored text 'YYYY-MM-DD HH:MM:SS', when the source keeps dates so
    // (an empty view otherwise): the grid then shows it without building a date-time.
    virtual QByteArrayView StoredDate(int record, int field) const
    {
        Q_UNUSED(record);
        Q_UNUSED(field);
        return {};
    }
};
