/*
 * Keeps a second grid beside an entry window's item lines, with the same row numbers, holding the
 * quantity figures the lines have no columns for. Ask puts a line's figures into the dialog's
 * store, runs the dialog and writes its fields back to the line. ToStore and FromStore carry the
 * quantities between store and voucher record on load and save. Since row r of the store belongs
 * to row r of the lines, the window has to call MoveRow for each line it shifts and Clear for a
 * new voucher.
 */
#include "clsQuantityDetail.h"

#include "clsCompany.h"
#include "clsConfigFeatureInventory.h"
#include "clsConfigFeatureVoucherEntry.h"
#include "clsDataManager.h"
#include "clsEntryNumber.h"
#include "clsString.h"
#include "clsVoucherLineRecord.h"
#include "modEntryFunction.h"
#include "SmartTextBox.h"
#include "ui/VSFlexGrid.h"

#include <stdexcept>

clsQuantityDetail::clsQuantityDetail(QWidget* owner, VSFlexGrid& lines, int itemColumn)
    : m_owner(owner), m_lines(lines), m_itemColumn(itemColumn)
{
}

// Read from the open company at each call, so a changed setting takes effect at once; no company
// or no inventory settings counts as no.
bool clsQuantityDetail::SeparateQuantities()
{
    const clsCompany* company = OpenCompany();
    return company && company->ConfigInventory() && company->ConfigInventory()->DiffActualBillQty();
}

// The settings are read when the dialog is made, so its layout stays as it was for as long as that
// dialog lives. With neither setting on, the form type is left at the dialog's own default.
void clsQuantityDetail::Init()
{
    if (m_dialog)
        return;
    // One store row is asked for each line below the heading: a grid of 21 rows passes 20.
    m_dialog = new frmTransInvQuantity(m_owner, m_lines.Rows() - 1);
    const clsCompany* company = OpenCompany();
    auto inventory = company ? company->ConfigInventory() : nullptr;
    const bool discount = inventory && inventory->SepDiscountColumn();
    const bool separate = inventory && inventory->DiffActualBillQty();
    if (discount && separate)
        m_dialog->setFormType(QStringLiteral("DIFFQTY_DISCOUNT"));
    else if (separate)
        m_dialog->setFormType(QStringLiteral("DIFFQTY"));
    else if (discount)
        m_dialog->setFormType(QStringLiteral("DISCOUNT"));
}

// Stops at the first line whose item cell is empty, so figures left in store rows further down do
// not count. With items in rows 1 to 3 and row 4 empty, rows 1, 2 and 3 are summed.
double clsQuantityDetail::ActualTotal() const
{
    if (!m_dialog)
        return 0;
    const VSFlexGrid& store = m_dialog->Store();
    double total = 0;
    for (int r = 1; r < m_lines.Rows() && r < store.Rows() && !m_lines.TextMatrix(r, m_itemColumn).isEmpty(); ++r)
        total += clsEntryNumber::Leading(store.TextMatrix(r, frmTransInvQuantity::ActualQuantity));
    return total;
}

void clsQuantityDetail::ToStore(int row, const clsVoucherLineRecord& line)
{
    if (!SeparateQuantities())
        return;
    Init();
    VSFlexGrid& store = m_dialog->Store();
    // A line beyond the store is passed over silently here, while FromStore throws for the same
    // row, which stops the caller from saving a line without its detail.
    if (row < 1 || row >= store.Rows())
        return;
    // The position in this array is the store column written below, so its order has to follow the
    // dialog's field constants.
    const double values[frmTransInvQuantity::FieldCount] = {line.ActualQuantity(), line.BilledQuantity(), line.Price(),
                                                             line.Amount(), line.Discount()};
    for (int k = 0; k < frmTransInvQuantity::FieldCount; ++k)
        store.setTextMatrix(row, k, clsEntryNumber::Plain(values[k]));
}

bool clsQuantityDetail::FromStore(int row, clsVoucherLineRecord& line) const
{
    if (!SeparateQuantities() || !m_dialog)
        return false;
    // Both quantity cells have to be blank for the line to be left alone; one filled cell is
    // enough for both quantities to be taken from the store.
    const VSFlexGrid& store = m_dialog->Store();
    if (row < 1 || row >= store.Rows())
        throw std::out_of_range("no quantity detail row for the line");
    // A line whose detail was never entered keeps the quantity of its grid row.
    if (store.TextMatrix(row, frmTransInvQuantity::ActualQuantity).trimmed().isEmpty()
        && store.TextMatrix(row, frmTransInvQuantity::BilledQuantity).trimmed().isEmpty())
        return false;
    line.setBilledQuantity(clsEntryNumber::Leading(store.TextMatrix(row, frmTransInvQuantity::BilledQuantity)));
    line.setActualQuantity(clsEntryNumber::Leading(store.TextMatrix(row, frmTransInvQuantity::ActualQuantity)));
    return true;
}

void clsQuantityDetail::Clear()
{
    if (m_dialog)
        m_dialog->ClearStore();
}

void clsQuantityDetail::MoveRow(int from, int to)
{
    if (!m_dialog)
        return;
    VSFlexGrid& store = m_dialog->Store();
    if (to < 1 || to >= store.Rows() || from >= store.Rows())
        return;
    for (int c = 0; c < frmTransInvQuantity::FieldCount && c < store.Cols(); ++c)
        store.setTextMatrix(to, c, from < 1 ? QString() : store.TextMatrix(from, c));
}

bool clsQuantityDetail::Ask(int row, const LineColumns& columns, bool newVoucher)
{
    VSFlexGrid& g = m_lines;
    if (!SeparateQuantities() || row < 1 || row >= g.Rows())
        return false;
    Init();
    frmTransInvQuantity& dialog = *m_dialog;
    VSFlexGrid& store = dialog.Store();
    // The dialog is told its row before its discount box is read further down.
    dialog.setGridIndex(row);
    // Passes the cell through a number and back, so the store gets plain figures whatever format
    // the line shows.
    auto number = [&g, row](int c) { return clsEntryNumber::Plain(clsEntryNumber::Leading(g.TextMatrix(row, c))); };
    store.setTextMatrix(row, frmTransInvQuantity::BilledQuantity, number(columns.qty));
    store.setTextMatrix(row, frmTransInvQuantity::Rate, number(columns.price));
    store.setTextMatrix(row, frmTransInvQuantity::Amount, number(columns.amount));
    // The dialog's discount is a percent: it is offered from, and goes back to, the same column.
    if (newVoucher && modEntryFunction::TextBox_Get(*dialog.txtSmartText(frmTransInvQuantity::Discount)).toDouble() == 0)
        store.setTextMatrix(row, frmTransInvQuantity::Discount, number(columns.discountPercent));
    dialog.exec();

    // The dialog's result is not looked at: the fields are written back however it was closed, and
    // true means that it was shown. The decimals come from the settings in force now, with two
    // places where there are none.
    const clsCompany* company = OpenCompany();
    auto inventory = company ? company->ConfigInventory() : nullptr;
    auto entry = company ? company->ConfigVoucherEntry() : nullptr;
    clsString& text = DataManager().String1();
    auto field = [&dialog](int k) { return modEntryFunction::TextBox_Get(*dialog.txtSmartText(k)).toDouble(); };
    g.setTextMatrix(row, columns.qty,
                    text.RoundIt(field(frmTransInvQuantity::BilledQuantity),
                                 inventory ? inventory->QtyFormatString() : QStringLiteral("#0.00"),
                                 inventory ? inventory->QtyDecimalPlace() : 2));
    // The rate has its own precision: three places with this setting, otherwise two, while amount
    // and discount stay at two.
    const bool threeDigits = entry && entry->Price3Digit();
    g.setTextMatrix(row, columns.price,
                    text.RoundIt(field(frmTransInvQuantity::Rate), threeDigits ? QStringLiteral("#0.000") : QStringLiteral("#0.00"),
                                 threeDigits ? 3 : 2));
    g.setTextMatrix(row, columns.amount, text.RoundIt(field(frmTransInvQuantity::Amount), QStringLiteral("#0.00"), 2));
    g.setTextMatrix(row, columns.discountPercent,
                    text.RoundIt(field(frmTransInvQuantity::Discount), QStringLiteral("#0.00"), 2));
    return true;
}
