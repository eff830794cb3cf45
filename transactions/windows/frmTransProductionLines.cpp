// The production window's line entry: the keys of its two item grids, the pick and number
// editors' commits into the grid they lie over, the item's defaults filled into its line, and
// the line recalculation of the grid the line is in.
#include "frmTransProduction.h"
#include "modInvoiceCells.h"
#include "modProductionColumns.h"

#include "SmartComboList.h"
#include "SmartTextBox.h"
#include "clsCompany.h"
#include "clsConfigFeatureInventory.h"
#include "clsConfigFeatureInvoice.h"
#include "clsConfigFeatureVoucherEntry.h"
#include "clsEntryNumber.h"
#include "modCommon.h"
#include "modEntryFunction.h"
#include "modInvoiceColumns.h"
#include "ui/VSFlexGrid.h"

#include <QApplication>
#include <QLabel>

namespace {

namespace prodLine = modProductionColumns::Item;
namespace prodEditor = modInvoiceColumns::Editor;

using modInvoiceCells::Money;
using modInvoiceCells::Number;

} // namespace

// ---- the grids' events ------------------------------------------------------------------------------

void frmTransProduction::JoinItemGrids()
{
    for (int index : {0, 1}) {
        VSFlexGrid* grid = ItemGridOf(index);
        connect(grid, &VSFlexGrid::RowColChange, this, [this, grid] { vsfItemDetail_RowColChange(*grid); });
        connect(grid, &VSFlexGrid::KeyDown, this,
                [this, index](int& KeyCode, int Shift) { vsfItemDetail_KeyDown(index, KeyCode, Shift); });
        connect(grid, &VSFlexGrid::KeyPress, this, [this, index](int& KeyAscii) { vsfItemDetail_KeyPress(index, KeyAscii); });
        // A click while an editor is open commits it first; the grid does not scroll under it.
        connect(grid, &VSFlexGrid::Click, this, [this, grid] { CommitActiveEditor(*grid); });
        // The bar code and the narration are typed into the cell itself.
        connect(grid, &VSFlexGrid::AfterRowColChange, this, [this, grid](int, int, int NewRow, int NewCol) {
            Guarded("vsfItemDetail_AfterRowColChange", [&] {
                grid->setEditable(NewCol == prodLine::BarCode || NewCol == prodLine::Narration ? flexEDKbd : flexEDNone);
                if (NewRow >= 1 && NewRow < grid->Rows() && NewCol >= 0 && NewCol < grid->Cols())
                    grid->ShowCell(NewRow, NewCol);
            });
        });
        // Into the sundries: their first name cell.
        connect(grid, &VSFlexGrid::LostFocus, this, [this] {
            if (QApplication::focusWidget() == vsfSundryDetail) {
                vsfSundryDetail->Select(1, 1);
                vsfSundryDetail->ShowCell(1, 1);
            }
        });
        connect(grid, &VSFlexGrid::BeforeScroll, this, [this](int, int, int, int, bool& Cancel) {
            if (CellEditorActive())
                Cancel = true;
        });
        // A double click on a line without an item offers Apply for the grids' widths; on a
        // line with one, the item's stock ledger.
        connect(grid, &VSFlexGrid::DblClick, this, [this, grid] {
            const int row = grid->Row();
            if (row < 1)
                return;
            if (LineHasItem(*grid, row))
                Guarded("vsfItemDetail_DblClick", [&] { OpenItemLedger(*grid, row); });
            else
                Button(2)->show();
        });
    }
}

VSFlexGrid* frmTransProduction::ItemGridOf(int index) const
{
    return index == 0 ? vsfItemDetail : vsfRawDetail;
}

void frmTransProduction::vsfItemDetail_KeyDown(int Index, int& KeyCode, int Shift)
{
    m_itemGridIndex = Index;
    Guarded("vsfItemDetail_KeyDown", [&] { ItemGridKeyDown(*ItemGridOf(Index), KeyCode, Shift); });
}

void frmTransProduction::vsfItemDetail_KeyPress(int Index, int& KeyAscii)
{
    m_itemGridIndex = Index;
    Guarded("vsfItemDetail_KeyPress", [&] { ItemGridKeyPress(*ItemGridOf(Index), KeyAscii); });
}

qint32 frmTransProduction::StockCentre() const
{
    return m_formType == 5 ? qint32(Number(PickColumn(FirstCentreField, 1))) : 0;
}

// The stock of the current line's item: as entered with it for a production voucher; for a
// stock transfer, what the issuing centre (the first material centre) holds, less every line
// of the same item down to the first empty line.
void frmTransProduction::vsfItemDetail_RowColChange(VSFlexGrid& grid)
{
    Guarded("vsfItemDetail_RowColChange", [&] {
        QLabel* label = Label(modInvoiceColumns::Label::CurrentStock);
        const int row = grid.Row();
        if (row < 1 || !LineHasItem(grid, row)) {
            label->clear();
            return;
        }
        double stock = Number(grid.TextMatrix(row, prodLine::ClosingStock));
        if (m_formType == 5) {
            stock = ItemStockInCentre(qint32(Number(grid.TextMatrix(row, prodLine::ItemCode))), StockCentre());
            const QString item = grid.TextMatrix(row, prodLine::ItemName);
            for (int r = 1; r < grid.Rows() && LineHasItem(grid, r); ++r) {
                if (grid.TextMatrix(r, prodLine::ItemName) != item)
                    continue;
                const double mark = Number(grid.TextMatrix(r, prodLine::InventoryCode));
                // A line in another unit counts in the item's, as its save turns it.
                const double quantity =
                    Number(grid.TextMatrix(r, prodLine::Qty)) * LineUnitFactor(grid, r) * (mark < 0 ? -1 : 1);
                const double loaded = Number(grid.TextMatrix(r, prodLine::LoadedQty));
                if (m_secondCopy)
                    stock -= quantity;
                else
                    stock = mark > 0 ? stock - quantity + loaded : stock - quantity - loaded;
            }
        }
        label->setText(LineStockCaption(grid, row, stock));
    });
}

bool frmTransProduction::PriceBySizeWanted(const VSFlexGrid& grid, int row) const
{
    return m_master.OperationMode() == 1 || Number(grid.TextMatrix(row, prodLine::Price)) == 0
           || Number(grid.TextMatrix(row, prodLine::MRP)) == 0;
}

// ---- the grid in use ----------------------------------------------------------------------------------

// An editor lies over a cell of the grid it was opened on: over the raw material when its top
// is not above the top of that grid.
void frmTransProduction::ChooseGridOf(const QWidget& editor)
{
    const int rawTop = vsfRawDetail->mapTo(this, QPoint(0, 0)).y();
    m_itemGridIndex = rawTop > editor.mapTo(this, QPoint(0, 0)).y() ? 0 : 1;
}

clsInvoiceCalculation& frmTransProduction::LineCalculation() const
{
    return m_itemGridIndex == 0 ? *m_producedTotals : *m_calculation;
}

bool frmTransProduction::DoItemCalculateOnPrice(int Index, int Row, int Col)
{
    return (Index == 0 ? *m_producedTotals : *m_calculation).DoItemCalculateOnPrice(Row, Col);
}

bool frmTransProduction::DoAmountCalculation()
{
    m_producedTotals->DoAmountCalculation();
    return frmTransEntryWindow::DoAmountCalculation();
}

// ---- the cell editors' commits -----------------------------------------------------------------------

bool frmTransProduction::CommitPick(int Index, SmartTextBox& editor, SmartComboList& list)
{
    switch (Index) {
    case prodEditor::Group:
        ChooseGridOf(editor);
        CommitGroup(editor, list);
        return true;
    case prodEditor::Item:
        return CommitItem(editor, list);
    case prodEditor::Unit:
        ChooseGridOf(editor);
        CommitUnit(editor, list);
        return true;
    case prodEditor::Size:
    case prodEditor::Shade:
        // The item's and the size's commits run these on a hidden editor for the same line.
        if (editor.isVisible())
            ChooseGridOf(editor);
        if (Index == prodEditor::Size)
            CommitSize(editor, list);
        else
            CommitShade(editor, list);
        return true;
    case prodEditor::Sundry:
        if (!modGloble::SubMasterOpen())
            CommitSundryPick(editor, list);
        return true;
    default:
        return true;
    }
}

void frmTransProduction::CommitNumber(int Index, SmartTextBox& editor)
{
    if (Index == prodEditor::ItemNumber) {
        ChooseGridOf(editor);
        CommitLineNumber(editor);
    } else if (Index == prodEditor::SundryNumber) {
        CommitSundryNumber(editor);
    }
}

bool frmTransProduction::CommitItem(SmartTextBox& editor, SmartComboList& list)
{
    // The editor lies over the grid of the line being entered.
    ChooseGridOf(editor);
    QString code, name;
    switch (ReadItemChoice(editor, list, code, name)) {
    case ItemChoice::Unreadable: return true;
    case ItemChoice::Held:
    case ItemChoice::None: return false;
    case ItemChoice::Item: break;
    }
    VSFlexGrid& g = LineGrid();
    const int r = m_editRow;
    // Another item on a line that had one brings its defaults to a stored line too; the line
    // keeps the quantity, unit and price it holds.
    const double previous = Number(g.TextMatrix(r, prodLine::ItemCode));
    const bool replaced = previous != 0 && previous != Number(code);
    m_editCol = TakeItemIntoLine(g, r, code, name);
    vsfItemDetail_RowColChange(g);

    // The size: the first of the list when the size is not shown, else chosen from the
    // item's sizes with their stock.
    if (g.ColHidden(prodLine::Size)) {
        // The keyboard comes back to the line, wherever the key that closed the list sent it.
        g.setFocus();
        SmartComboList* sizes = vsfSmartCombo1.value(prodEditor::Size);
        if (sizes && sizes->Rows() >= 1) {
            if (SmartTextBox* sizeEditor = CellEditor(prodEditor::Size))
                sizeEditor->move(sizeEditor->x(), editor.y());
            sizes->setRow(0);
            txtSmartCombo1_LostFocus(prodEditor::Size);
        }
    } else {
        OpenShadeList(true);
    }
    g.ShowCell(r, m_editCol);
    CloseCellEditor(editor, &list);

    // A new voucher's line takes the item's defaults, and so does a line added to a stored one;
    // a stored line keeps what it had unless its item was replaced.
    if (LineTakesItemDefaults(g, r, replaced)) {
        long centre = modInvoiceCells::Whole(PickColumn(FirstCentreField, 1));
        long item = long(Number(code));
        long type = m_formType;
        m_detail.LoadItemDetail(centre, item, type);
    }
    DoAmountCalculation();
    return true;
}

// The item's defaults into the line being entered: its main unit, MRP, type, accounts and tax
// always; its quantity, unit and price only where the line has none, so that what the line
// already holds stays with another item chosen over it.
void frmTransProduction::objTransInvoiceDetail_LoadItemDetail(long lngUnitCode, const QString& strUnitName,
                                                              double dblPrice, double dblMRP, const QString& strItemType,
                                                              long lngSaleAccCode, long lngPurcAccCode, long lngTaxable,
                                                              double dblDefaultQty)
{
    VSFlexGrid& g = LineGrid();
    const int r = m_editRow;
    auto put = [&g, r](int column, const QString& text) { g.setTextMatrix(r, column, text); };
    auto Plain = [](double value) { return clsEntryNumber::Plain(value); };
    const double price = ItemDefaultPrice(dblPrice);
    PutItemDefaultQuantity(g, r, dblDefaultQty);
    put(prodLine::ItemUnitCode, Plain(lngUnitCode));
    put(prodLine::ItemUnitName, strUnitName);
    if (g.TextMatrix(r, prodLine::Unit).isEmpty()) {
        put(prodLine::Unit, strUnitName);
        put(prodLine::UnitCode, Plain(lngUnitCode));
    }
    if (Number(g.TextMatrix(r, prodLine::Price)) == 0) {
        const clsCompany* company = OpenCompany();
        const bool threeDigits = company && company->ConfigVoucherEntry() && company->ConfigVoucherEntry()->Price3Digit();
        put(prodLine::Price, threeDigits ? DataManager().String1().RoundIt(price, QStringLiteral("#0.000"), 3)
                                         : Money(price));
        DoItemCalculateOnPrice(m_itemGridIndex, r, prodLine::Price);
    }
    put(prodLine::ItemType, strItemType);
    put(prodLine::MRP, Money(dblMRP));
    put(prodLine::SalesAccCode, Plain(lngSaleAccCode));
    put(prodLine::PurchAccCode, Plain(lngPurcAccCode));
    put(prodLine::TaxType, Plain(lngTaxable));
    DoAmountCalculation();
}
