#include "clsReportRows.h"

double clsReportRow::Amount(int column) const
{
    for (const auto& [col, value] : m_amounts)
        if (col == column)
            return value;
    return 0;
}

void clsReportRow::setAmount(int column, double value)
{
    for (auto& [col, held] : m_amounts)
        if (col == column) {
            held = value;
            return;
        }
    m_amounts.append({column, value});
}

int clsReportRows::Add(clsReportRow row)
{
    m_rows.push_back(std::move(row));
    return Count() - 1;
}

double clsReportRows::Sum(int column) const
{
    double sum = 0;
    for (const clsReportRow& row : m_rows)
        if (row.RowKind() != clsReportRow::Total && !row.IsSubtotal())
            sum += row.Amount(column);
    return sum;
}
