#include "modPickListFill.h"

#include "SmartComboList.h"
#include "VSFlexGrid.h"
#include "VSFlexPickList.h"
#include "db/dbRecordset.h"

#include <algorithm>

namespace {

// Every row of the record set as its cells' texts.
std::vector<QStringList> readRows(dbRecordset* rs, int& cols, int most = -1)
{
    std::vector<QStringList> out;
    cols = 0;
    if (!rs || !rs->State())
        return out;
    cols = most >= 0 ? std::min(most, rs->FieldCount()) : rs->FieldCount();
    const int count = rs->RecordCount();
    if (count > 0)
        out.reserve(static_cast<size_t>(count));
    for (rs->MoveFirst(); !rs->isEOF(); rs->MoveNext()) {
        QStringList cells;
        cells.reserve(cols);
        for (int c = 0; c < cols; ++c)
            cells.append(rs->isNull(c) ? QString() : rs->Value(c).toString());
        out.push_back(std::move(cells));
    }
    return out;
}

int widest(const QList<QStringList>& rows)
{
    int cols = 0;
    for (const QStringList& r : rows)
        cols = std::max(cols, static_cast<int>(r.size()));
    return cols;
}

void put(SmartComboList& list, std::vector<QStringList>&& rows, int cols)
{
    if (cols > 0)
        list.setCols(cols);
    list.LoadRows(std::move(rows));
}

void put(VSFlexPickList& list, const std::vector<QStringList>& rows, int cols)
{
    VSFlexGrid* grid = list.Grid();
    const bool redraw = grid->Redraw();
    grid->setRedraw(false);
    grid->setRows(0);
    if (cols > 0)
        grid->setCols(cols);
    grid->setRows(static_cast<int>(rows.size()));
    const int shown = grid->Cols();
    for (int r = 0; r < static_cast<int>(rows.size()); ++r) {
        const QStringList& cells = rows[static_cast<size_t>(r)];
        const int n = std::min(shown, static_cast<int>(cells.size()));
        for (int c = 0; c < n; ++c)
            if (!cells[c].isEmpty())
                grid->setTextMatrix(r, c, cells[c]);
    }
    grid->setRedraw(redraw);
}

} // namespace

namespace modPickListFill {

int Fill(SmartComboList& list, dbRecordset* rows)
{
    int cols = 0;
    std::vector<QStringList> cells = readRows(rows, cols);
    put(list, std::move(cells), cols);
    return list.Rows();
}

int Fill(SmartComboList& list, dbRecordset* rows, int columns)
{
    int cols = 0;
    std::vector<QStringList> cells = readRows(rows, cols, columns);
    put(list, std::move(cells), cols);
    return list.Rows();
}

int Fill(VSFlexPickList& list, dbRecordset* rows)
{
    int cols = 0;
    const std::vector<QStringList> cells = readRows(rows, cols);
    put(list, cells, cols);
    return list.Rows();
}

int Fill(SmartComboList& list, const QList<QStringList>& rows)
{
    put(list, std::vector<QStringList>(rows.cbegin(), rows.cend()), widest(rows));
    return list.Rows();
}

int Fill(VSFlexPickList& list, const QList<QStringList>& rows)
{
    put(list, std::vector<QStringList>(rows.cbegin(), rows.cend()), widest(rows));
    return list.Rows();
}

} // namespace modPickListFill
