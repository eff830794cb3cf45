/*
 * Turns a record set or ready-made rows into lists of cell texts and hands them to a drop-down,
 * replacing what it held. readRows or widest finds the column count, and one of the two put
 * functions then sets the columns before the rows go in. SmartComboList takes over the whole
 * vector, while the grid behind VSFlexPickList is filled cell by cell.
 */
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
    // A null or closed record set gives no rows and 0 columns, which put takes as leaving the
    // column count alone.
    if (!rs || !rs->State())
        return out;
    // With 5 fields, most = 2 reads 2 columns, most = 9 reads 5, and -1 reads all 5.
    cols = most >= 0 ? std::min(most, rs->FieldCount()) : rs->FieldCount();
    // The count only sizes the reservation; the loop below stops at isEOF(), so a count of 0 or
    // less loses no rows.
    const int count = rs->RecordCount();
    if (count > 0)
        out.reserve(static_cast<size_t>(count));
    // Reused for each row. Entries are filled from left to right and compared only with earlier
    // columns, so a view left from the former row is never read.
    std::vector<QByteArrayView> stored(static_cast<size_t>(cols));
    for (rs->MoveFirst(); !rs->isEOF(); rs->MoveNext()) {
        QStringList cells;
        cells.reserve(cols);
        for (int c = 0; c < cols; ++c) {
            // A list often shows a text twice (a name as the pick text and as the name): the
            // second cell shares the first one's string when both columns read text alike (a
            // 19-character text may read as a date in one column and not in another, so it is
            // never shared).
            stored[size_t(c)] = rs->storedText(c);
            const QByteArrayView text = stored[size_t(c)];
            // With "Cash" in columns 0 and 1 of the same field type, same becomes 0 and cell 1 is
            // a copy of cell 0's QString, which shares its data.
            int same = -1;
            if (!text.isEmpty() && text.size() != 19)
                for (int earlier = 0; earlier < c && same < 0; ++earlier)
                    if (stored[size_t(earlier)] == text && rs->fieldType(earlier) == rs->fieldType(c))
                        same = earlier;
            cells.append(same >= 0 ? cells[same] : rs->stringValue(c));
        }
        out.push_back(std::move(cells));
    }
    return out;
}

// Rows may differ in length: rows of 2 and 3 cells give 3. No rows give 0.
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
    // Drawing stays off while the rows are replaced, and the former setting is put back at the
    // end, so a caller that had already turned it off keeps it off.
    grid->setRedraw(false);
    grid->setRows(0);
    if (cols > 0)
        grid->setCols(cols);
    grid->setRows(static_cast<int>(rows.size()));
    // Read back from the grid, since with cols at 0 its former column count still applies. Cells
    // beyond it are dropped, and a shorter row leaves its last cells unset.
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

int Fill(SmartComboList& list, std::function<std::shared_ptr<dbRecordset>()> load,
         std::function<void(SmartComboList&)> after)
{
    // The closure holds the list by reference and can run again later, so the list must outlive
    // it. The pointer from load() lives until the inner Fill returns, which keeps the record set
    // alive while it is read. after has to follow Fill, which would otherwise replace the rows it
    // adds.
    list.ReadWith([&list, load = std::move(load), after = std::move(after)] {
        Fill(list, load().get());
        if (after)
            after(list);
    });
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
