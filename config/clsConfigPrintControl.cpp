/*
 * Keeps nineteen one-per-document-type settings in an array whose index is the column number, and
 * maps voucher types to those columns. The form type picks which of two rows the same array is
 * loaded from and saved to.
 */
#include "clsConfigPrintControl.h"

namespace {

// Voucher types by the column that holds their setting.
struct TypeColumn
{
    int vchType;
    int column;
};

// Voucher type first, column second: {9, 3} puts type 9 in S3. Each type stands once, as the
// lookup stops at the first match.
constexpr TypeColumn kAfterSave[] = {
    {12, 1}, {13, 2}, {9, 3},   {2, 4},   {3, 5},   {10, 6},  {19, 7},  {14, 8},  {16, 9},  {15, 10},
    {17, 11}, {18, 12}, {27, 13}, {28, 14}, {11, 15}, {4, 16}, {31, 17}, {32, 18}, {33, 19},
};

} // namespace

clsConfigPrintControl::clsConfigPrintControl() : clsConfigPrintRow("clsConfigPrintControl", PrintingControlCode) {}

void clsConfigPrintControl::setFormType(const QString& v)
{
    m_formType = v;
    // Only the key changes; values already held stay until the next load.
    setConfigCode(v == GenrateItemSerial() ? ItemSerialCode : PrintingControlCode);
}

QString clsConfigPrintControl::Value(int column) const
{
    // Slot 0 is never used, so the 0 of a type without a column reads as empty.
    return column >= 1 && column <= 19 ? m_values[std::size_t(column)] : QString();
}

void clsConfigPrintControl::setValue(int column, const QString& v)
{
    if (column >= 1 && column <= 19)
        m_values[std::size_t(column)] = v;
}

std::vector<clsRecordColumn> clsConfigPrintControl::Columns()
{
    static const char* const names[] = {nullptr, "S1",  "S2",  "S3",  "S4",  "S5",  "S6",  "S7",  "S8",  "S9", "S10",
                                        "S11",   "S12", "S13", "S14", "S15", "S16", "S17", "S18", "S19"};
    std::vector<clsRecordColumn> columns;
    for (int i = 1; i <= 16; ++i)
        columns.emplace_back(names[i], m_values[std::size_t(i)]);
    // S51 stands between S16 and S17 in the statement order.
    columns.emplace_back("S51", m_printMethod);
    for (int i = 17; i <= 19; ++i)
        columns.emplace_back(names[i], m_values[std::size_t(i)]);
    return columns;
}

void clsConfigPrintControl::AfterLoad()
{
    // The stock documents' columns came later; a row stored without them reads "N".
    if (!RowFound())
        return;
    for (int i = 17; i <= 19; ++i)
        if (m_values[std::size_t(i)].isEmpty())
            m_values[std::size_t(i)] = QStringLiteral("N");
}

int clsConfigPrintControl::AfterSaveColumn(int vchType)
{
    for (const TypeColumn& t : kAfterSave)
        if (t.vchType == vchType)
            return t.column;
    return 0;
}

int clsConfigPrintControl::ItemSerialColumn(int vchType)
{
    // The accounting vouchers (columns 7 to 14) have no items.
    const int column = AfterSaveColumn(vchType);
    // Type 19 has column 7 and gives 0; type 11 has column 15 and keeps it.
    return column >= 7 && column <= 14 ? 0 : column;
}
