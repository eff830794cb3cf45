#include "clsQuantityDetail.h"

#include "clsCompany.h"
#include "clsConfigFeatureInventory.h"
#include "clsEntryNumber.h"
#include "clsVoucherLineRecord.h"
#include "ui/VSFlexGrid.h"

#include <stdexcept>

clsQuantityDetail::clsQuantityDetail(QWidget* owner, VSFlexGrid& lines, int itemColumn)
    : m_owner(owner), m_lines(lines), m_itemColumn(itemColumn)
{
}

bool clsQuantityDetail::SeparateQuantities()
{
    const clsCompany* company = OpenCompany();
    return company && company->ConfigInventory() && company->ConfigInventory()->DiffActualBillQty();
}

void clsQuantityDetail::Init()
{
    if (m_dialog)
        return;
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
    if (row < 1 || row >= store.Rows())
        return;
    const double values[frmTransInvQuantity::FieldCount] = {line.ActualQuantity(), line.BilledQuantity(), line.Price(),
                                                             line.Amount(), line.Discount()};
    for (int k = 0; k < frmTransInvQuantity::FieldCount; ++k)
        store.setTextMatrix(row, k, clsEntryNumber::Plain(values[k]));
}

bool clsQuantityDetail::FromStore(int row, clsVoucherLineRecord& line) const
{
    if (!SeparateQuantities() || !m_dialog)
        return false;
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
