#pragma once
#include "clsRecord.h"

#include <QString>

#include <map>
#include <tuple>
#include <vector>

// The opening stock of one item for the open year, line by line by shade and size: rows of
// Trans22 (MasterCode the item, CM1 the shade, CM2 the size, CM3 the line number, D1 the
// quantity, D6 the value, D7 the MRP, S1 the year label). The record holds one line at a
// time; its owner moves the lines through the record events:
//  - Load1 raises ClassToControl once per stored line, in line order, numbering the lines
//    1, 2, 3 ... as they come (a gap left by an older program closes up, so no line is lost
//    behind it); a line whose shade or size master is gone is not read. Its result is False.
//  - Save replaces the item's lines of the year as a whole (rows no line can show, whose shade
//    or size has no master, stay, and count in the opening quantity), in one group transaction: the
//    owner's ValidateControl sets Cancel when no further line follows (at the first call: the
//    item has none), its ControlToClass advances SerialNumber, fills the line and sets Cancel
//    at the last one. Each line's value is Value (the rate) times its quantity, rounded to the
//    paisa; a line kept as it loaded keeps its stored rows (layers, centres, values). A failed delete or insert rolls everything back: the stored lines stay as they were.
//  - Delete removes the lines of the open year only; it is done also when there were none.
// UpdateOpeningBalance keeps the item's opening quantity (Trans21 D1, D14 moving with it);
// an owner that saves lines and quantity together opens a group transaction around both.
class clsMasterItemOpStock : public clsRecord
{
public:
    clsMasterItemOpStock();

    double MRP() const { return m_mrp; }
    void setMRP(double value) { m_mrp = value; }
    // The rate per piece the next save values its lines at.
    double Value() const { return m_value; }
    void setValue(double value) { m_value = value; }
    long SerialNumber() const { return m_serialNumber; }
    void setSerialNumber(long value) { m_serialNumber = value; }
    double Quantity() const { return m_quantity; }
    void setQuantity(double value) { m_quantity = value; }
    QString SizeName() const { return m_sizeName; }
    void setSizeName(const QString& value) { m_sizeName = value; }
    long SizeNumber() const { return m_sizeNumber; }
    void setSizeNumber(long value) { m_sizeNumber = value; }
    QString ShadeName() const { return m_shadeName; }
    void setShadeName(const QString& value) { m_shadeName = value; }
    long ShadeCode() const { return m_shadeCode; }
    void setShadeCode(long value) { m_shadeCode = value; }
    long Code() const { return m_code; }
    void setCode(long value) { m_code = value; }

    // Sets the item's opening quantity of the open year: a new opening row (MasterType 6,
    // D1 = D14 = the quantity), or D1 set and D14 moved by the change. True when written.
    bool UpdateOpeningBalance(double dblOpeningBalance);
    // The MRP to propose for the item in a size (0: any size) on a voucher of TransType for a
    // party: the MRP of the item's last line on that side of trade (sales side: vouchers 12, 9,
    // 3 and 11; any other type: the other side), of that party only when the company shows a
    // party's last price; the item's own MRP when there is none or it was 0. 0 for a code that
    // is no item.
    double LoadItemMRPBySize(long lngAccountCode, long lngItemCode, long lngSizeCode, long TransType);

    bool Load1() override;
    bool Load2() override { return false; }
    // The lines are asked for from the first, whatever line the record last held.
    bool Save() override;

protected:
    std::vector<clsRecordColumn> KeyColumns() override;
    std::vector<clsRecordColumn> Columns() override;
    QString CheckValues() override;
    bool DeleteRows() override;
    bool ValidateEndsRows() const override { return true; }
    void PrepareSave() override;
    void PrepareRow() override;
    bool SaveKeepsRows() const override { return true; }

private:
    // The lines are the item's and year's the record last loaded.
    bool Loaded() const;
    // The MRP of the last line by voucher date and line; 0 when there is none.
    double GetLastTransPrice(long account, long item, long vchType, long size);

    double m_mrp = 0;
    double m_value = 0;
    long m_serialNumber = 0;
    double m_quantity = 0;
    QString m_sizeName;
    long m_sizeNumber = 0;
    QString m_shadeName;
    long m_shadeCode = 0;
    long m_code = 0;
    // D6, CM3 and CM4 of the line being written.
    double m_lineValue = 0;
    long m_lineNumber = 0;
    long m_centre = 0;
    // The stored rows as the load read them, by the shade, size and MRP of the line that shows
    // them: the year end carries a line's stock as the cost layers it holds, each a row with its
    // own number (the layers' order), centre and value. A line saved with the quantity it
    // loaded with, where some line holds several rows, is written back as those rows, so that a
    // save keeps the layers and where the stock is; another line is one row at the rate, at the
    // centre of its first stored row.
    struct StoredRow
    {
        long number;
        long centre;
        double quantity;
        double value;
    };
    // The rows as the load read them, in line order, with the shade, size and MRP of their line.
    struct LoadedRow
    {
        long shade;
        long size;
        double mrp;
        StoredRow row;
    };
    std::vector<LoadedRow> m_loaded;
    struct StoredLine
    {
        double quantity = 0;
        std::vector<StoredRow> rows;
        bool written = false;
    };
    // The loaded rows by their line, made as a save begins.
    std::map<std::tuple<long, long, double>, StoredLine> m_stored;
    // Of the line being written: its value from its stored row, not from the rate.
    bool m_storedValue = false;
    // Some line holds several rows (layers), as the save found the loaded rows.
    bool m_layered = false;
    long m_storedItem = 0;
    bool m_keepRows = false;
    // The quantity of the rows no line shows (their shade or size has no master).
    double m_unshownQty = 0;
    QString m_storedYear;
};
