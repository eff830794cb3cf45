#pragma once
#include "ui/VSFlexDataSource.h"
#include <vector>

class dbRecordset;

// A static record set as the grid's data source (VSFlexGrid::setDataSource). Reading moves
// the set's current row; the grid reads row after row, so each row costs one step. Dates go
// to the grid as their stored text.
class VSFlexRecordsetSource : public VSFlexDataSource
{
public:
    explicit VSFlexRecordsetSource(dbRecordset& rs);

    int FieldCount() const override;
    QString FieldName(int field) const override;
    int RecordCount() const override;
    QVariant Value(int record, int field) const override;
    QByteArrayView StoredDate(int record, int field) const override;

private:
    void moveTo(int record) const;

    dbRecordset& m_rs;
    mutable int m_record = -1;
    std::vector<bool> m_dates;
};
