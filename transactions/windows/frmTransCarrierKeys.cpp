// The carrier invoice window's item grid typed from the keyboard: its keys walk the lines and
// open the pick and number editors over the current cell through the entry frame; a click
// commits an open editor first; the bar code and the narration are typed into the cell itself.
#include "frmTransCarrier.h"
#include "modCarrierColumns.h"

#include "SmartComboList.h"
#include "SmartTextBox.h"
#include "clsCompany.h"
#include "clsConfigFeatureVoucherEntry.h"
#include "clsDataManager.h"
#include "clsString.h"
#include "modInvoiceCells.h"
#include "modInvoiceColumns.h"
#include "ui/VSFlexGrid.h"

#include <QApplication>

namespace {

namespace carKeyItem = modCarrierColumns::Item;

} // namespace

void frmTransCarrier::JoinItemGrid()
{
    VSFlexGrid* grid = vsfItemDetail;
    connect(grid, &VSFlexGrid::KeyDown, this, [this](int& KeyCode, int Shift) { vsfItemDetail_KeyDown(KeyCode, Shift); });
    connect(grid, &VSFlexGrid::KeyPress, this, [this](int& KeyAscii) { vsfItemDetail_KeyPress(KeyAscii); });
    // A click while an editor is open commits it first; the grid does not scroll under it.
    connect(grid, &VSFlexGrid::Click, this, [this] { CommitActiveEditor(*vsfItemDetail); });
    connect(grid, &VSFlexGrid::BeforeScroll, this, [this](int, int, int, int, bool& Cancel) {
        if (CellEditorActive())
            Cancel = true;
    });
    connect(grid, &VSFlexGrid::AfterRowColChange, this, [this, grid](int, int, int NewRow, int NewCol) {
        Guarded("vsfItemDetail_AfterRowColChange", [&] {
            grid->setEditable(NewCol == carKeyItem::BarCode || NewCol == carKeyItem::Narration ? flexEDKbd : flexEDNone);
            if (NewRow >= 1 && NewRow < grid->Rows() && NewCol >= 0 && NewCol < grid->Cols())
                grid->ShowCell(NewRow, NewCol);
        });
    });
    // Into the sundries: their first name cell.
    connect(grid, &VSFlexGrid::LostFocus, this, [this] {
        if (QApplication::focusWidget() == vsfSundryDetail) {
            vsfSundryDetail->Select(1, modInvoiceColumns::Sundry::Name);
            vsfSundryDetail->ShowCell(1, modInvoiceColumns::Sundry::Name);
        }
    });
}

void frmTransCarrier::vsfItemDetail_KeyDown(int& KeyCode, int Shift)
{
    Guarded("vsfItemDetail_KeyDown", [&] { ItemGridKeyDown(*vsfItemDetail, KeyCode, Shift); });
}

void frmTransCarrier::vsfItemDetail_KeyPress(int& KeyAscii)
{
    Guarded("vsfItemDetail_KeyPress", [&] { ItemGridKeyPress(*vsfItemDetail, KeyAscii); });
}

bool frmTransCarrier::AfterQuantityCommitted(VSFlexGrid& grid, int row)
{
    grid.setRow(row);
    ToFirstShownColumn(grid, grid.TextMatrix(row, carKeyItem::Unit).isEmpty() ? carKeyItem::Unit : carKeyItem::MRP);
    return true;
}

long frmTransCarrier::ShownSeriesCode() const
{
    SmartTextBox* series = Combo(modInvoiceColumns::Header::Series);
    return series && !series->isHidden() ? SelectedSeriesCode() : 0;
}

void frmTransCarrier::UpdateLineAmount(int Row, int Col)
{
    if ((Col != carKeyItem::Qty && Col != carKeyItem::Price) || Row < 1 || Row >= vsfItemDetail->Rows())
        return;
    VSFlexGrid& g = *vsfItemDetail;
    using modInvoiceCells::Number;
    const double amount = Number(g.TextMatrix(Row, carKeyItem::Price)) * Number(g.TextMatrix(Row, carKeyItem::Qty));
    const clsCompany* company = OpenCompany();
    auto entry = company ? company->ConfigVoucherEntry() : nullptr;
    g.setTextMatrix(Row, carKeyItem::Amount,
                    DataManager().String1().RoundIt(amount, QStringLiteral("#0.00"), entry ? entry->RoundOffItemAmt() : 2));
}
