#pragma once
#include <QByteArrayView>
#include <QString>
#include <QVariant>
#include <vector>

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
    // A source that makes the texts of its records itself (a report's amounts and dates as the
    // report shows them) puts one text per field into `texts` (sized FieldCount()) and answers
    // true; the grid then keeps them as they are. False: the grid makes them from Value().
    virtual bool Texts(int record, std::vector<QString>& texts) const
    {
        Q_UNUSED(record);
        Q_UNUSED(texts);
        return false;
    }
    // What the grid keeps with a record's row (its RowData); invalid for nothing.
    virtual QVariant RecordData(int record) const
    {
        Q_UNUSED(record);
        return {};
    }
};
