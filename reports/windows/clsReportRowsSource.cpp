/*
 * Feeds a grid from a report's row model, which is held by reference and read at each call, so it
 * must outlive this source.
 */
#include "clsReportRowsSource.h"
#include "modReportText.h"

#include <algorithm>

clsReportRowsSource::clsReportRowsSource(const clsReportRows& rows, int firstLine, int columns, LineTexts texts)
    : m_rows(rows), m_first(firstLine), m_columns(columns), m_texts(std::move(texts))
{
}

int clsReportRowsSource::RecordCount() const
{
    // A first line past the end gives 0 records, not a negative count.
    return std::max(0, m_rows.Count() - m_first);
}

QVariant clsReportRowsSource::Value(int record, int field) const
{
    for (const auto& [column, amount] : m_rows.At(m_first + record).Amounts())
        if (column == field)
            return amount;
    return QVariant();
}

bool clsReportRowsSource::Texts(int record, std::vector<QString>& texts) const
{
    const int line = m_first + record;
    for (const auto& [column, amount] : m_rows.At(line).Amounts())
        if (column >= 0 && column < int(texts.size()))
            texts[size_t(column)] = modReportText::Amount(amount);
    if (m_texts)
        m_texts(line, texts);
    return true;
}
