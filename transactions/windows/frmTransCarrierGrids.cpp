// The carrier window's item grid beyond the frame's entry: deleting and repeating lines, the
// stock ledger of a line's item, the stock of the current line's item, a line's amount from
// its price and quantity, and the party's balance.
#include "frmTransCarrier.h"
#include "modCarrierColumns.h"
#include "modInvoiceCells.h"

#include "SmartTextBox.h"
#include "clsCompany.h"
#include "clsConfigFeatureVoucherEntry.h"
#include "clsDataManager.h"
#include "clsString.h"
#include "modCommon.h"
#include "modInvoiceColumns.h"
#include "ui/VSFlexGrid.h"

#include <QLabel>
#include <QPushButton>

namespace col = modInvoiceColumns;
namespace car = modCarrierColumns;

void frmTransCarrier::JoinCarrierGrids()
{
    VSFlexGrid* grid = vsfItemDetail;
    connect(grid, &VSFlexGrid::KeyDown, this, [this](int& KeyCode, int Shift) { vsfItemDetail_LineKeys(KeyCode, Shift); });
    connect(grid, &VSFlexGrid::DblClick, this, [this] { vsfItemDetail_DblClick(); });
    connect(grid, &VSFlexGrid::RowColChange, this, [this] { vsfItemDetail_RowColChange(); });
    connect(Combo(col::Header::Party), &SmartTextBox::LostFocus, this, [this] { ShowCurrentBalance(); });
}

// Delete (no shift key) removes the line after the question, Alt+E repeats the line above (or
// inserts a copy of it above a filled line), Ctrl+L or Alt+L opens the item's stock ledger.
// A key already taken (code 0) is left alone.
void frmTransCarrier::vsfItemDetail_LineKeys(int& KeyCode, int Shift)
{
    try {
        const bool lineKey = (KeyCode == Qt::Key_Delete && Shift == 0) || (KeyCode == Qt::Key_E && Shift == 4)
                             || (KeyCode == Qt::Key_L && Shift > 1);
        if (lineKey)
            ItemGridKeyDown(*vsfItemDetail, KeyCode, Shift);
    } catch (...) {
        modGloble::ReportError(QStringLiteral("frmTransCarrier"), QStringLiteral("vsfItemDetail_KeyDown"));
    }
}

// A line with an item opens its stock ledger; an empty line offers Apply for the grid's widths.
void frmTransCarrier::vsfItemDetail_DblClick()
{
    try {
        VSFlexGrid& g = *vsfItemDetail;
        if (g.Row() < 1)
            return;
        if (LineHasItem(g, g.Row()))
            OpenItemLedger(g, g.Row());
        else
            Button(2)->show();
    } catch (...) {
        modGloble::ReportError(QStringLiteral("frmTransCarrier"), QStringLiteral("vsfItemDetail_DblClick"));
    }
}

// The stock of the current line's item as it stood when the item was entered or loaded; an
// empty line shows none.
void frmTransCarrier::vsfItemDetail_RowColChange()
{
    try {
        const VSFlexGrid& g = *vsfItemDetail;
        const int r = g.Row();
        QLabel* label = Label(col::Label::CurrentStock);
        if (r < 1 || g.TextMatrix(r, car::Item::ItemName).isEmpty()) {
            label->clear();
            return;
        }
        label->setText(CurrentStockCaption(modInvoiceCells::Number(g.TextMatrix(r, car::Item::CurrentStock))));
    } catch (...) {
        modGloble::ReportError(QStringLiteral("frmTransCarrier"), QStringLiteral("vsfItemDetail_RowColChange"));
    }
}

void frmTransCarrier::ItemLineMoved(VSFlexGrid& /*grid*/, int from, int to, bool /*repeated*/)
{
    m_quantities->MoveRow(from, to);
}

void frmTransCarrier::ItemLedgerKey(VSFlexGrid& /*grid*/)
{
    vsfItemDetail_DblClick();
}

bool frmTransCarrier::DoAmountCalculation()
{
    const bool worked = frmTransEntryWindow::DoAmountCalculation();
    vsfItemDetail_RowColChange();
    return worked;
}

void frmTransCarrier::DoItemAmountCalculation(int Row, int Col)
{
    namespace I = car::Item;
    if (Col != I::Price && Col != I::Qty)
        return;
    VSFlexGrid& g = *vsfItemDetail;
    const clsCompany* company = OpenCompany();
    auto entry = company ? company->ConfigVoucherEntry() : nullptr;
    const double amount =
        modInvoiceCells::Number(g.TextMatrix(Row, I::Price)) * modInvoiceCells::Number(g.TextMatrix(Row, I::Qty));
    g.setTextMatrix(Row, I::Amount,
                    DataManager().String1().RoundIt(amount, QStringLiteral("#0.00"), entry ? entry->RoundOffItemAmt() : 2));
}

bool frmTransCarrier::AfterQuantityCommitted(VSFlexGrid& /*grid*/, int row)
{
    DoItemAmountCalculation(row, car::Item::Qty);
    return false;
}

bool frmTransCarrier::AfterPriceCommitted(VSFlexGrid& /*grid*/, int row)
{
    DoItemAmountCalculation(row, car::Item::Price);
    return false;
}
