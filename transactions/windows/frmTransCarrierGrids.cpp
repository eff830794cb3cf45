// The carrier window's item grid beyond the frame's keys: the stock ledger of a line's item,
// the stock of the current line's item, and the quantity detail following moved lines.
#include "frmTransCarrier.h"
#include "modCarrierColumns.h"
#include "modInvoiceCells.h"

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
    connect(grid, &VSFlexGrid::DblClick, this, [this] { vsfItemDetail_DblClick(); });
    connect(grid, &VSFlexGrid::RowColChange, this, [this] { vsfItemDetail_RowColChange(); });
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
        label->setText(LineStockCaption(g, r, modInvoiceCells::Number(g.TextMatrix(r, car::Item::CurrentStock))));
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
