#pragma once
#include <QString>
#include <vector>

class clsMasterItemOpStock;

// One opening stock line: a shade and a size (names and codes), a quantity and an MRP.
struct OpStockLine
{
    QString shadeName;
    QString sizeName;
    double quantity = 0;
    long shadeCode = 0;
    long sizeCode = 0;
    double mrp = 0;

    // A row is a line when it has a shade.
    bool IsLine() const { return !shadeName.isEmpty(); }
};

// The rows of an item's opening stock by shade and size, numbered from 1 as the entry grid
// shows them: the one model behind that grid, which the item window and invoice entry read
// and fill instead of the grid's cells. The lines are the rows from row 1 down to the first
// row without a shade; quantities and MRPs are kept as numbers, never as formatted text.
//
// It also answers the events of an opening stock record (TakeLine on ClassToControl, Follows
// on ValidateControl, GiveLine on ControlToClass), so that every owner moves lines between
// the record and the rows in the same way; Attach sets all three.
class clsOpStockLines
{
public:
    // Data rows, as many as the entry grid has.
    static constexpr int RowCount = 99;

    clsOpStockLines();

    // Row 1 to RowCount; an empty line for any other number.
    const OpStockLine& Line(int row) const;
    // False for a row outside 1 to RowCount.
    bool setLine(int row, const OpStockLine& line);
    // Empties every row.
    void Clear();
    // The number of lines (rows from 1 with a shade).
    int Count() const;
    // The lines, in row order.
    std::vector<OpStockLine> Lines() const;
    // The quantities of the lines.
    double TotalQuantity() const;
    // The rows below move up one; the last row becomes empty.
    void RemoveRow(int row);
    // The line goes in at the row; the rows from there move down and the last row's line
    // drops off. False for a row outside 1 to RowCount.
    bool InsertRow(int row, const OpStockLine& line);
    // The first line without a size; 0 when every line has one.
    int FirstLineWithoutSize() const;

    // Record events: the loaded line goes into the row of its line number (ignored beyond the
    // last row); whether another line follows those handed over; the next line handed to the
    // record, last set when no line follows it.
    void TakeLine(const clsMasterItemOpStock& record);
    bool Follows(const clsMasterItemOpStock& record) const;
    void GiveLine(clsMasterItemOpStock& record, bool& last) const;
    // Joins the record's ClassToControl, ValidateControl and ControlToClass to this model.
    void Attach(clsMasterItemOpStock& record);

private:
    // Index 0 unused, so that a row number is its index.
    std::vector<OpStockLine> m_rows;
};
