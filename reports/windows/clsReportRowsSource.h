#pragma once
#include "clsReportRows.h"
#include "ui/VSFlexDataSource.h"

#include <functional>
#include <vector>

// The lines of a report's row model from one line on, as the grid's data source
// (VSFlexGrid::AddDataSource): each grid row keeps the index of its line, its amount columns
// show the line's amounts as the report groups them ("1,23,456.00", nothing for 0) and the
// kind gives the other cells of a line (and may write over an amount's).
class clsReportRowsSource : public VSFlexDataSource
{
public:
    using LineTexts = std::function<void(int line, std::vector<QString>& texts)>;

    clsReportRowsSource(const clsReportRows& rows, int firstLine, int columns, LineTexts texts);

    int FieldCount() const override { return m_columns; }
    QString FieldName(int) const override { return QString(); }
    int RecordCount() const override;
    // An amount column's value as a number; the other cells give none.
    QVariant Value(int record, int field) const override;
    bool Texts(int record, std::vector<QString>& texts) const override;
    QVariant RecordData(int record) const override { return m_first + record; }

private:
    const clsReportRows& m_rows;
    int m_first;
    int m_columns;
    LineTexts m_texts;
};
