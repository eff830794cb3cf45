/*
 * Holds the opening stock rows of an item in a fixed block and passes them to and from a stock
 * record one at a time. Count decides where the lines end, and the totals, copies and size check
 * all stop there, so a filled row below a gap is left out. During a load TakeLine places each
 * record by its serial number; during a save Follows and GiveLine use that number as the cursor to
 * the next row.
 */
#include "clsOpStockLines.h"

#include "clsMasterItemOpStock.h"

// The vector holds 100 entries for rows 1 to 99, and every change below keeps that size, since
// rows are indexed without a further check.
clsOpStockLines::clsOpStockLines() : m_rows(RowCount + 1) {}

const OpStockLine& clsOpStockLines::Line(int row) const
{
    // A reference is returned, so the empty line must outlive the call.
    static const OpStockLine none;
    return row >= 1 && row <= RowCount ? m_rows[std::size_t(row)] : none;
}

bool clsOpStockLines::setLine(int row, const OpStockLine& line)
{
    if (row < 1 || row > RowCount)
        return false;
    m_rows[std::size_t(row)] = line;
    return true;
}

void clsOpStockLines::Clear()
{
    m_rows.assign(RowCount + 1, OpStockLine());
}

int clsOpStockLines::Count() const
{
    int count = 0;
    while (count < RowCount && m_rows[std::size_t(count + 1)].IsLine())
        ++count;
    return count;
}

std::vector<OpStockLine> clsOpStockLines::Lines() const
{
    const int count = Count();
    return std::vector<OpStockLine>(m_rows.begin() + 1, m_rows.begin() + 1 + count);
}

double clsOpStockLines::TotalQuantity() const
{
    double total = 0;
    for (int row = 1, count = Count(); row <= count; ++row)
        total += m_rows[std::size_t(row)].quantity;
    return total;
}

void clsOpStockLines::RemoveRow(int row)
{
    if (row < 1 || row > RowCount)
        return;
    // Erasing shortens the vector by one; the empty row added at the end restores its size.
    m_rows.erase(m_rows.begin() + row);
    m_rows.emplace_back();
}

bool clsOpStockLines::InsertRow(int row, const OpStockLine& line)
{
    if (row < 1 || row > RowCount)
        return false;
    m_rows.insert(m_rows.begin() + row, line);
    m_rows.pop_back();
    return true;
}

int clsOpStockLines::FirstLineWithoutSize() const
{
    for (int row = 1, count = Count(); row <= count; ++row)
        if (m_rows[std::size_t(row)].sizeName.isEmpty())
            return row;
    return 0;
}

void clsOpStockLines::TakeLine(const clsMasterItemOpStock& record)
{
    OpStockLine line;
    line.shadeName = record.ShadeName();
    line.sizeName = record.SizeName();
    line.quantity = record.Quantity();
    line.shadeCode = record.ShadeCode();
    line.sizeCode = record.SizeNumber();
    line.mrp = record.MRP();
    // A serial number outside the rows is refused by setLine, and the line is dropped.
    setLine(int(record.SerialNumber()), line);
}

bool clsOpStockLines::Follows(const clsMasterItemOpStock& record) const
{
    return Line(int(record.SerialNumber()) + 1).IsLine();
}

void clsOpStockLines::GiveLine(clsMasterItemOpStock& record, bool& last) const
{
    // The serial number is that of the row handed over last, so a save has to start from 0 to
    // begin with row 1. With lines in rows 1 to 3 and serial number 2, row 3 is given and last is
    // set because row 4 is empty.
    const int row = int(record.SerialNumber()) + 1;
    const OpStockLine& line = Line(row);
    record.setSerialNumber(row);
    record.setShadeCode(line.shadeCode);
    record.setSizeNumber(line.sizeCode);
    record.setQuantity(line.quantity);
    record.setMRP(line.mrp);
    // The flag is only ever set here, so the caller must pass it in as false.
    if (row >= RowCount || !Line(row + 1).IsLine())
        last = true;
}

void clsOpStockLines::Attach(clsMasterItemOpStock& record)
{
    RecordEvents& events = record.Events();
    // The handlers keep this object's address and a reference to the record, so both must stay
    // alive and in place while the events can fire.
    events.ClassToControl = [this, &record] { TakeLine(record); };
    events.ValidateControl = [this, &record](bool& Cancel) {
        if (!Follows(record))
            Cancel = true;
    };
    events.ControlToClass = [this, &record](bool& Cancel) { GiveLine(record, Cancel); };
}
