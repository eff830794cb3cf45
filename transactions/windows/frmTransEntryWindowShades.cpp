// The entry frame's shade and size list: the sizes of a line's item, or the shades of its size,
// with their stock, opened under the line's cell; the choice goes into the line.
#include "ui/modTwips.h"
#include "frmTransEntryWindow.h"

#include "SmartComboList.h"
#include "SmartTextBox.h"
#include "clsCompany.h"
#include "clsConfigFeatureInventory.h"
#include "clsConfigFeatureInvoice.h"
#include "clsConfigFeatureVoucherEntry.h"
#include "clsConfigInvLabel.h"
#include "clsDataManager.h"
#include "clsEntryNumber.h"
#include "clsInformation.h"
#include "clsString.h"
#include "modCommon.h"
#include "modEntryFunction.h"
#include "modInvoiceCells.h"
#include "modInvoiceColumns.h"
#include "ui/VSFlexGrid.h"

#include <QKeyEvent>
#include <cmath>

namespace {

namespace shadeCol = modInvoiceColumns::Shade;
using modInvoiceCells::Money;
using modInvoiceCells::Number;

constexpr modTwips::Unit Twips{};
// The heading cell over the current column is red and the one just left goes back to lilac;
// MarkHeadingColumn paints both.
const QColor CurrentHeading(255, 0, 0);
const QColor OtherHeading(190, 170, 244);

// The main Return key and the keypad Enter have separate Qt codes, and both count as a choice.
bool IsEnter(int keyCode)
{
    return keyCode == Qt::Key_Return || keyCode == Qt::Key_Enter;
}

} // namespace

// KeyDown, Click, the heading colours and LostFocus are wired by JoinPopupList. KeyPress is
// connected separately, since it is this list's own way of handing a typed character back to the
// line.
void frmTransEntryWindow::JoinShadeList()
{
    JoinPopupList(vsfShadeDetail, QStringLiteral("vsfShadeDetail"),
                  [this](int& KeyCode, int Shift) { vsfShadeDetail_KeyDown(KeyCode, Shift); },
                  [this] { vsfShadeDetail_LostFocus(); });
    // The character comes by reference, so the handler can set it to 0 to mark it as used. An
    // exception is reported here and does not pass on into the signal's sender.
    connect(vsfShadeDetail, &VSFlexGrid::KeyPress, this, [this](int& KeyAscii) {
        try {
            vsfShadeDetail_KeyPress(KeyAscii);
        } catch (...) {
            modGloble::ReportError(objectName(), QStringLiteral("vsfShadeDetail_KeyPress"));
        }
    });
}

// Mouse and keyboard share one path: a click calls the same keyDown handler with Return and no
// shift state, so a clicked entry is taken exactly as Enter would take it. Both lambdas hold their
// own copy of keyDown, as the parameter is gone when the signals fire.
void frmTransEntryWindow::JoinPopupList(VSFlexGrid* grid, const QString& name, std::function<void(int&, int)> keyDown,
                                        std::function<void()> lostFocus)
{
    connect(grid, &VSFlexGrid::KeyDown, this, [keyDown](int& KeyCode, int Shift) { keyDown(KeyCode, Shift); });
    connect(grid, &VSFlexGrid::Click, this, [keyDown] {
        // The handler takes its key by reference and may set it to 0, so a click needs a variable
        // here; its final value is not used.
        int key = Qt::Key_Return;
        keyDown(key, 0);
    });
    connect(grid, &VSFlexGrid::AfterRowColChange, this, [this, grid, name](int, int OldCol, int, int NewCol) {
        try {
            MarkHeadingColumn(*grid, OldCol, NewCol);
        } catch (...) {
            modGloble::ReportError(objectName(), name + QStringLiteral("_AfterRowColChange"));
        }
    });
    connect(grid, &VSFlexGrid::LostFocus, this, std::move(lostFocus));
}

// Row 0 holds the headings. Moving from column 0 to column 1 paints 0 lilac and 1 red; moving
// between rows within column 1 skips the first step and paints 1 red again. The range checks pass
// over a column of -1 or one the grid no longer has.
void frmTransEntryWindow::MarkHeadingColumn(VSFlexGrid& grid, int OldCol, int NewCol)
{
    if (OldCol >= 0 && OldCol < grid.Cols() && OldCol != NewCol)
        grid.setCell(flexcpBackColor, 0, OldCol, 0, OldCol, OtherHeading);
    if (NewCol >= 0 && NewCol < grid.Cols())
        grid.setCell(flexcpBackColor, 0, NewCol, 0, NewCol, CurrentHeading);
}


// Fills the popup with the item's sizes, or with the shades of the line's size, and opens it under
// the current cell. True means the list is open and has the focus. False means that no line is
// current or that there was nothing to choose; in the second case the item grid gets the focus.
bool frmTransEntryWindow::OpenShadeList(bool sizes)
{
    const clsCompany* company = OpenCompany();
    auto labels = company ? company->ConfigInvLabel() : nullptr;
    auto inventory = company ? company->ConfigInventory() : nullptr;
    VSFlexGrid& list = *vsfShadeDetail;
    VSFlexGrid& g = LineGrid();
    const int line = g.Row();
    if (line < 1)
        return false;
    // The heading is more than a caption: the key handlers compare it with Label6 and Label7 to
    // tell whether the list holds shades or sizes.
    list.setTextMatrix(0, shadeCol::Name, labels ? (sizes ? labels->Label7() : labels->Label6()) : QString());
    // Cutting the grid to its heading row drops the entries of the previous opening.
    list.setRows(1);

    clsString& text = DataManager().String1();
    // The entry's code goes as text into the Particulars column, where TakeShade and TakeSize read
    // it back. The row number is returned so that the shade handler can fill in the dates and MRP.
    auto append = [&](const QString& name, double quantity, long code) {
        const int row = list.Rows();
        list.setRows(row + 1);
        list.setTextMatrix(row, shadeCol::Name, name);
        list.setTextMatrix(row, shadeCol::Qty, Money(quantity));
        list.setTextMatrix(row, shadeCol::Particulars, QString::number(code));
        return row;
    };
    const long item = long(Number(g.TextMatrix(line, m_columns.itemCode)));
    const bool showZero = m_invoiceSettings && m_invoiceSettings->ShowZeroBalSizeShade();
    // The record's answers come here for this opening only.
    const auto sizeHandler = m_detail.Events().LoadItemSizeDetail;
    const auto shadeHandler = m_detail.Events().LoadItemShadeDetail;
    if (sizes) {
        m_detail.Events().LoadItemSizeDetail = [&](QString& name, double& quantity, long& code) {
            append(name, quantity, code);
        };
        m_detail.LoadItemSizeDetail(item, showZero, StockCentre());
    } else {
        m_detail.Events().LoadItemShadeDetail = [&](QString& name, double& quantity, long& code, QString& mfg,
                                                    QString& exp, QString& mrp) {
            const int row = append(name, quantity, code);
            list.setTextMatrix(row, shadeCol::Mfg, mfg);
            list.setTextMatrix(row, shadeCol::Exp, exp);
            list.setTextMatrix(row, shadeCol::MRP, text.ChangeInThousand(mrp, 2, false));
        };
        m_detail.LoadItemShadeDetail(item, long(Number(g.TextMatrix(line, m_columns.sizeCode))), showZero,
                                     StockCentre());
    }
    // The temporary handlers refer to locals of this call, so the former ones go back before any
    // return below.
    m_detail.Events().LoadItemSizeDetail = sizeHandler;
    m_detail.Events().LoadItemShadeDetail = shadeHandler;

    // A count of 1 is the heading alone. Folding is kept to a list that is showing, because
    // FoldShadeList can also write a price into a line.
    if (list.Rows() <= 1) {
        // Nothing to choose: the list folds away and the line goes on in the item grid.
        if (list.isVisible())
            FoldShadeList();
        g.setFocus();
        return false;
    }
    // An entry must be current, as Enter does nothing while the list stands on row 0.
    if (list.Row() < 1)
        list.setRow(1);
    // Remembers which line the list serves. The choice, a typed character and the folding go to
    // this line, not to whatever row the item grid has current by then.
    SubGridLine() = line;
    // The date and MRP columns are shown for shades only, and only under this setting.
    // FoldShadeList reads their being visible as the sign that it has them to fold away.
    if (!sizes && inventory && inventory->MfgExpDateShade())
        for (int c = shadeCol::Mfg; c <= shadeCol::MRP; ++c)
            list.setColHidden(c, false);
    SizePopup(list, list.Rows());
    list.move(CellCorner(g, this, line, g.Col(), true));
    list.setCol(shadeCol::Name);
    // The list opens on the size or shade the line already has; a text not found leaves the
    // current entry as it is.
    const QString current = g.TextMatrix(line, sizes ? m_columns.figures.size : m_columns.shade);
    if (!current.isEmpty()) {
        const int found = list.FindRow(current, 1, shadeCol::Name);
        if (found >= 1) {
            list.setRow(found);
            list.ShowCell(found, shadeCol::Name);
        }
    }
    list.show();
    list.raise();
    list.setFocus();
    return true;
}

void frmTransEntryWindow::vsfShadeDetail_KeyDown(int& KeyCode, int Shift)
{
    Q_UNUSED(Shift);
    if (KeyCode == Qt::Key_Escape) {
        KeyCode = 0;
        FoldShadeList();
        LineGrid().setFocus();
        return;
    }
    if (!IsEnter(KeyCode))
        return;
    // The list's own movement takes no Enter.
    KeyCode = 0;
    const clsCompany* company = OpenCompany();
    auto labels = company ? company->ConfigInvLabel() : nullptr;
    // Without the labels the two kinds of list cannot be told apart, so the Enter is used up and
    // nothing is taken.
    if (!labels || vsfShadeDetail->Row() < 1)
        return;
    const QString heading = vsfShadeDetail->TextMatrix(0, shadeCol::Name);
    // If both labels have the same text, the list is taken for shades; vsfShadeDetail_KeyPress
    // tests in the same order, so both handlers agree.
    if (heading == labels->Label6())
        TakeShade();
    else if (heading == labels->Label7())
        TakeSize(KeyCode);
}

// The list offers what is in stock; a size or shade the item has never had (a purchase of a new
// size) is typed: the character goes to the line's cell, whose list holds every size or shade
// of the company, and starts its search there. The list's own search would stop on an entry in
// stock, which Enter would then take for the one typed.
void frmTransEntryWindow::vsfShadeDetail_KeyPress(int& KeyAscii)
{
    if (!IsPickKey(KeyAscii))
        return;
    const clsCompany* company = OpenCompany();
    auto labels = company ? company->ConfigInvLabel() : nullptr;
    if (!labels)
        return;
    // Shades first, as Enter tells the two lists apart.
    const QString heading = vsfShadeDetail->TextMatrix(0, shadeCol::Name);
    // A heading that matches neither label gives -1, which the check below turns away before the
    // column is used.
    const int column = heading == labels->Label6()   ? m_columns.shade
                       : heading == labels->Label7() ? m_columns.figures.size
                                                     : -1;
    VSFlexGrid& g = LineGrid();
    const int line = SubGridLine();
    if (column < 0 || g.ColHidden(column) || line < g.FixedRows() || line >= g.Rows())
        return;
    g.setFocus();
    FoldShadeList();
    // The cell is selected before the key is passed on, so that the character starts its search in
    // the size or shade column of the line the list was opened for.
    g.Select(line, column);
    ItemGridKeyPress(g, KeyAscii);
    KeyAscii = 0;
}

// Name and code are read before the list folds. Folding may put the shade's MRP into the line as
// its price; after that the shade is written and the quantity worked out from it.
void frmTransEntryWindow::TakeShade()
{
    VSFlexGrid& list = *vsfShadeDetail;
    VSFlexGrid& g = LineGrid();
    const int entry = list.Row();
    const QString name = list.TextMatrix(entry, shadeCol::Name);
    const QString code = list.TextMatrix(entry, shadeCol::Particulars);
    FoldShadeList();
    g.setFocus();
    const int line = SubGridLine();
    g.setTextMatrix(line, m_columns.shade, name);
    g.setTextMatrix(line, m_columns.shadeCode, code);
    ApplyQuantityFormula(line);
    // The cursor goes on to the first shown column from the added quantity onwards; if all of them
    // are hidden it stays where it is.
    for (int c = m_columns.figures.addQty; c < g.Cols(); ++c) {
        if (!g.ColHidden(c)) {
            g.setCol(c);
            break;
        }
    }
}

// Once the size is in the line the shade comes next: with the shade column hidden the first shade
// is committed unasked, otherwise the same popup is filled again with the shades of this size.
void frmTransEntryWindow::TakeSize(int& KeyCode)
{
    const clsCompany* company = OpenCompany();
    auto entry = company ? company->ConfigVoucherEntry() : nullptr;
    VSFlexGrid& list = *vsfShadeDetail;
    VSFlexGrid& g = LineGrid();
    // Entry and line are read first, because OpenShadeList further down refills this same grid.
    const int entryRow = list.Row();
    const int line = SubGridLine();
    g.setTextMatrix(line, m_columns.figures.size, list.TextMatrix(entryRow, shadeCol::Name));
    g.setTextMatrix(line, m_columns.sizeCode, list.TextMatrix(entryRow, shadeCol::Particulars));

    // Needs the size code written just above, since the price is looked up by the code in the
    // line.
    LoadPriceBySize(g, line);
    g.setCol(m_columns.shade);
    ApplyQuantityFormula(line);
    if (g.ColHidden(m_columns.shade)) {
        SmartComboList* shades = vsfSmartCombo1.value(m_columns.shadeEditor);
        if (shades && shades->Rows() > 0) {
            shades->setRow(0);
            txtSmartCombo1_LostFocus(m_columns.shadeEditor);
        }
    } else if (OpenShadeList(false)) {
        KeyCode = 0;
    }
    // Ends on the shade column, or on the next shown one when that is hidden.
    for (int c = m_columns.shade; c < g.Cols(); ++c) {
        if (!g.ColHidden(c)) {
            g.setCol(c);
            break;
        }
    }
}

// Mode 1 is a new voucher, where a chosen size always brings its price. In a voucher being
// modified only a line still without a unit gets one, so a stored line keeps the price it was
// saved with.
bool frmTransEntryWindow::PriceBySizeWanted(const VSFlexGrid& grid, int row) const
{
    return grid.TextMatrix(row, m_columns.unit).isEmpty() || m_master.OperationMode() == 1;
}

// Either setting, price or MRP by size, is enough to load both figures. Each is written and the
// line recalculated for that column before the next, and the voucher's totals follow once at the
// end.
void frmTransEntryWindow::LoadPriceBySize(VSFlexGrid& g, int line)
{
    const clsConfigFeatureInvoice* invoice = m_invoiceSettings.get();
    if (!invoice || !(invoice->ItemPriceBySize() || invoice->ItemMRPBySize()) || !PriceBySizeWanted(g, line))
        return;
    const clsCompany* company = OpenCompany();
    auto entry = company ? company->ConfigVoucherEntry() : nullptr;
    SmartComboList* parties = ComboList(m_columns.partyField);
    // Account 0 stands for no party chosen yet.
    long account = parties && parties->Row() >= 0 ? long(Number(parties->TextMatrix(parties->Row(), 1))) : 0;
    long item = long(Number(g.TextMatrix(line, m_columns.itemCode)));
    long size = long(Number(g.TextMatrix(line, m_columns.sizeCode)));
    long type = m_formType;
    double mrp = 0;
    const double price = m_detail.LoadItemPriceBySize(account, item, size, type, mrp);
    // Three decimals when prices are kept to three.
    const bool threeDigits = entry && entry->Price3Digit();
    g.setTextMatrix(line, m_columns.figures.price,
                    DataManager().String1().RoundIt(price, threeDigits ? QStringLiteral("#0.000") : QStringLiteral("#0.00"),
                                                    threeDigits ? 3 : 2));
    DoItemCalculate(line, m_columns.figures.price);
    g.setTextMatrix(line, m_columns.figures.mrp, Money(mrp));
    DoItemCalculate(line, m_columns.figures.mrp);
    DoAmountCalculation();
}

// Works out the line's quantity from its size and shade, read as numbers, and overwrites what the
// quantity cell held. A setting outside 1 to 3 leaves the cell alone. It must run after the size,
// shade or added quantity has been written, as it reads the cells.
void frmTransEntryWindow::ApplyQuantityFormula(int row)
{
    const clsCompany* company = OpenCompany();
    auto entry = company ? company->ConfigVoucherEntry() : nullptr;
    const int system = entry ? entry->AddQtySystem() : 0;
    if (system < 1 || system > 3)
        return;
    VSFlexGrid& g = LineGrid();
    const double size = Number(g.TextMatrix(row, m_columns.figures.size));
    const double shade = Number(g.TextMatrix(row, m_columns.shade));
    const double add = Number(g.TextMatrix(row, m_columns.figures.addQty));
    // With size 40, shade 3 and an added quantity of 5, system 1 gives 120, system 2 gives 125 and
    // system 3 gives 600. Under system 3 an added quantity of 0 makes the whole quantity 0.
    const double quantity = system == 1 ? shade * size : system == 2 ? shade * size + add : shade * size * add;
    g.setTextMatrix(row, m_columns.figures.qty, modInvoiceCells::Quantity(quantity));
    DoItemCalculate(row, m_columns.figures.qty);
    DoAmountCalculation();
}

// Takes the size chosen in the cell editor into the line. The code is written first because
// LoadPriceBySize and OpenShadeList read it from the cell. While a sub master is open only the
// code and the quantity are updated: the cursor stays and the editor is not closed.
void frmTransEntryWindow::CommitSize(SmartTextBox& editor, SmartComboList& list)
{
    VSFlexGrid& g = LineGrid();
    const int r = EditRow();
    g.setTextMatrix(r, m_columns.sizeCode, list.TextMatrix(list.Row(), 1));
    if (!modGloble::SubMasterOpen()) {
        LoadPriceBySize(g, r);
        ToNextShownColumn(g, EditCol());
        g.setRow(r);
        g.setTextMatrix(r, m_columns.figures.size, modEntryFunction::DataCombo1_Get(editor, list));
        if (SizeOpensShade() && g.ColHidden(m_columns.shade)) {
            SmartComboList* shades = vsfSmartCombo1.value(m_columns.shadeEditor);
            if (shades && shades->Rows() >= 1) {
                // The shade editor takes the size editor's place: its commit serves the same line.
                if (SmartTextBox* shadeEditor = txtSmartCombo1.value(m_columns.shadeEditor))
                    shadeEditor->move(shadeEditor->x(), editor.y());
                // A hidden shade column cannot be filled by the clerk, so the first shade is
                // chosen and committed through the editor's own lost-focus path.
                shades->setRow(0);
                txtSmartCombo1_LostFocus(m_columns.shadeEditor);
            }
        } else if (SizeOpensShade()) {
            OpenShadeList(false);
        }
        CloseCellEditor(editor, &list);
    }
    // Runs last, when the size text and any shade committed on the way are in the line.
    ApplyQuantityFormula(r);
}

// Follows the steps of CommitSize without a price lookup: code first, then the move to the next
// shown column and the shade's name, and the quantity at the end.
void frmTransEntryWindow::CommitShade(SmartTextBox& editor, SmartComboList& list)
{
    VSFlexGrid& g = LineGrid();
    const int r = EditRow();
    g.setTextMatrix(r, m_columns.shadeCode, list.TextMatrix(list.Row(), 1));
    if (!modGloble::SubMasterOpen()) {
        ToNextShownColumn(g, EditCol());
        g.setRow(r);
        g.setTextMatrix(r, m_columns.shade, modEntryFunction::DataCombo1_Get(editor, list));
        g.setFocus();
        CloseCellEditor(editor, &list);
    }
    ApplyQuantityFormula(r);
}

// The list does not stay open once the focus has gone elsewhere. A second fold after one already
// done only hides the list again and stops at the hidden Mfg column.
void frmTransEntryWindow::vsfShadeDetail_LostFocus()
{
    FoldShadeList();
}

// The list hides; a shade list that showed its dates and MRP folds them away, and gives the
// line the MRP of the shade as its price when the company prices shades by MRP.
void frmTransEntryWindow::FoldShadeList()
{
    VSFlexGrid& list = *vsfShadeDetail;
    list.hide();
    // Hidden date columns mean a size list, a shade list without dates, or a list folded before;
    // none of these changes the line's price.
    if (list.ColHidden(shadeCol::Mfg))
        return;
    for (int c = shadeCol::Mfg; c <= shadeCol::MRP; ++c)
        list.setColHidden(c, true);
    SizePopup(list, list.Rows());
    const clsCompany* company = OpenCompany();
    auto inventory = company ? company->ConfigInventory() : nullptr;
    const int entry = list.Row();
    const int line = SubGridLine();
    if (!(inventory && inventory->MRPforShade()) || entry < 1 || line < 1)
        return;
    // The cell shows the MRP with thousands separators, put there by ChangeInThousand, so it is
    // turned back into a plain number first.
    const double mrp = DataManager().String1().ChangeInNormal(list.TextMatrix(entry, shadeCol::MRP));
    // Rounded to two decimals: 249.999 becomes 24999.9, then 25000, and is written as 250.
    LineGrid().setTextMatrix(line, m_columns.figures.price, clsEntryNumber::Plain(std::round(mrp * 100) / 100));
    DoItemCalculate(line, m_columns.figures.price);
    DoAmountCalculation();
}

// Copies the group, item, shade and size, each with its code, from the record's current line into
// grid row r. A negative column is one this kind of voucher does not have, and its value is passed
// over.
void frmTransEntryWindow::LineIdentityToRow(VSFlexGrid& g, int r)
{
    const EntryColumns& c = m_columns;
    auto plain = [](double value) { return clsEntryNumber::Plain(value); };
    const std::pair<int, QString> cells[] = {
        {c.groupCode, plain(m_detail.ParentGrpCode())}, {c.group, m_detail.ParentGrpName()},
        {c.figures.itemName, m_detail.ItemName()},      {c.itemCode, plain(m_detail.ItemCode())},
        {c.shade, m_detail.ShadeName()},                {c.shadeCode, plain(m_detail.ShadeCode())},
        {c.figures.size, m_detail.SizeNumber()},        {c.sizeCode, plain(m_detail.SizeCode())}};
    for (const auto& [column, text] : cells)
        if (column >= 0)
            g.setTextMatrix(r, column, text);
}
