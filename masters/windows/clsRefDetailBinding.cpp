/*
 * Carries reference rows between a record and the grid of a bill-by-bill window through three
 * callbacks set on the record. Load starts the record's own read, and ClassToControl places a
 * loaded row in the grid; Save starts at grid row 1 and lets ValidateControl and ControlToClass
 * walk down from there. The grid's current row is the cursor of that walk, so both of them move
 * it.
 */
#include "clsRefDetailBinding.h"
#include "db/dbValue.h"

#include "clsRecordColumn.h"
#include "clsTransRefDetail.h"
#include "frmTransBillByBill.h"
#include "ui/VSFlexGrid.h"

namespace {

using W = frmTransBillByBill;

QString DateText(const QDate& date)
{
    return dbValue::shownText(date);
}

} // namespace

clsRefDetailBinding::clsRefDetailBinding(clsTransRefDetail& record, frmTransBillByBill& window, bool singleParty)
    : m_record(record), m_window(window), m_singleParty(singleParty)
{
    RecordEvents& events = m_record.Events();
    events.ClassToControl = [this] { ClassToControl(); };
    events.ValidateControl = [this](bool& Cancel) { ValidateControl(Cancel); };
    events.ControlToClass = [this](bool& Cancel) { ControlToClass(Cancel); };
}

clsRefDetailBinding::~clsRefDetailBinding()
{
    // The callbacks hold this object's address, so they are taken off before it goes. The record
    // must therefore outlive the binding.
    RecordEvents& events = m_record.Events();
    events.ClassToControl = nullptr;
    events.ValidateControl = nullptr;
    events.ControlToClass = nullptr;
}

void clsRefDetailBinding::Load()
{
    m_record.Load1();
}

bool clsRefDetailBinding::Save()
{
    m_window.Grid().setRow(1);
    return m_record.Save();
}

void clsRefDetailBinding::ClassToControl()
{
    VSFlexGrid& g = m_window.Grid();
    const int row = m_record.SerialNumber();
    // A serial number beyond the grid's last row is passed over; no row is added for it.
    if (row >= 1 && row < g.Rows()) {
        g.setTextMatrix(row, W::ColMethod, m_record.MethodName());
        g.setTextMatrix(row, W::ColName, m_record.RefName());
        g.setTextMatrix(row, W::ColDueDate, DateText(m_record.RefDate()));
        g.setTextMatrix(row, W::ColAmount, QString::number(m_record.Amount(), 'f', 2));
        g.setTextMatrix(row, W::ColSide, m_record.DrCr());
        g.setTextMatrix(row, W::ColLine, QString::number(m_record.GridIndex()));
        g.setTextMatrix(row, W::ColAccount, QString::number(m_record.MasterCode1()));
        g.setTextMatrix(row, W::ColRefCode, QString::number(m_record.Code()));
        g.setTextMatrix(row, W::ColMethodCode, QString::number(m_record.MethodCode()));
        g.setTextMatrix(row, W::ColVoucherDate, DateText(m_record.VoucherDate()));
    }
    m_window.setVchCode(int(m_record.VchCode()));
    m_window.setVchType(int(m_record.VchType()));
    if (m_singleParty)
        m_window.setAccountCode(int(m_record.MasterCode1()));
}

int clsRefDetailBinding::NextReference(int row) const
{
    const VSFlexGrid& g = m_window.Grid();
    // The start is raised to at least 1, so row 0 is never returned and 0 can mean none. If rows 1
    // to 4 carry a line but row 3 has no method, a start at 3 gives 4.
    for (int r = qMax(row, 1); r < g.Rows(); ++r) {
        if (g.TextMatrix(r, W::ColLine).trimmed().toInt() != 0 && !g.TextMatrix(r, W::ColMethodCode).trimmed().isEmpty())
            return r;
    }
    return 0;
}

void clsRefDetailBinding::ValidateControl(bool& Cancel)
{
    VSFlexGrid& g = m_window.Grid();
    const int row = NextReference(g.Row());
    if (row == 0) {
        Cancel = true;
        return;
    }
    g.setRow(row);
}

void clsRefDetailBinding::ControlToClass(bool& Cancel)
{
    VSFlexGrid& g = m_window.Grid();
    const int row = g.Row();
    auto cell = [&](int col) { return g.TextMatrix(row, col).trimmed(); };
    // The serial number counts the rows taken, not the grid's rows: counting from 0, with grid row
    // 2 passed over, grid row 3 gets number 2.
    m_record.setSerialNumber(m_record.SerialNumber() + 1);
    m_record.setMethodCode(cell(W::ColMethodCode).toLong());
    m_record.setRefName(cell(W::ColName));
    m_record.setRefDate(clsRecordColumn::DayFirstDate(cell(W::ColDueDate)));
    m_record.setAmount(cell(W::ColAmount).toDouble());
    m_record.setDrCr(cell(W::ColSide));
    m_record.setGridIndex(cell(W::ColLine).toLong());
    m_record.setMasterCode1(cell(W::ColAccount).toLong());
    m_record.setCode(cell(W::ColRefCode).toLong());
    const QDate made = clsRecordColumn::DayFirstDate(cell(W::ColVoucherDate));
    // Reads the method code back from the record, so setMethodCode must come first. A date cell
    // that does not parse falls back to VchDate even for method code 2.
    m_record.setVoucherDate(m_record.MethodCode() == 2 && made.isValid() ? made : m_record.VchDate());
    // The last row: none with a line and a method below.
    if (row + 1 >= g.Rows() || NextReference(row + 1) == 0)
        Cancel = true;
    else
        g.setRow(row + 1);
}
