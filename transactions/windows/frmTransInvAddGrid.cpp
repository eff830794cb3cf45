/*
 * Runs the invoice's item grid: keys and edits arrive as grid events, change the current line and
 * lead to new amounts or a new stock caption. Only four columns take typing in the cell; what is
 * typed or scanned as a bar code goes through ScanIntoLine, which saves the voucher or finds the
 * item and fills the line. The stock shown starts from the line's closing stock or its centre's
 * and is corrected by the lines of the same item. Grid rows, their row data and the quantity store
 * share one numbering and have to move together.
 */
#include "frmTransInvAdd.h"

// The item grid's keys, the cell editors laid over it and its editing events.

#include "SmartComboList.h"
#include "SmartTextBox.h"
#include "clsCompany.h"
#include "clsCompanyDefaults.h"
#include "clsConfigFeatureInventory.h"
#include "clsConfigFeatureInvoice.h"
#include "clsConfigFeatureVoucherEntry.h"
#include "clsConstants.h"
#include "clsDataManager.h"
#include "clsFocusRules.h"
#include "clsInformation.h"
#include "clsInvoiceCalculation.h"
#include "clsMaster.h"
#include "clsString.h"
#include "clsWindowOpener.h"
#include "frmTransInvQuantity.h"
#include "modWindowRights.h"
#include "db/JetFormat.h"
#include "modCommon.h"
#include "modEntryFunction.h"
#include "modInvoiceColumns.h"
#include "modPickListFill.h"
#include "ui/VSFlexGrid.h"

#include <QApplication>
#include <QDate>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QVariantMap>
#include <cmath>

namespace col = modInvoiceColumns;

namespace {

std::shared_ptr<clsConfigFeatureInventory> InventorySettings()
{
    const clsCompany* company = OpenCompany();
    return company ? company->ConfigInventory() : nullptr;
}

std::shared_ptr<clsConfigFeatureVoucherEntry> EntrySettings()
{
    const clsCompany* company = OpenCompany();
    return company ? company->ConfigVoucherEntry() : nullptr;
}

double Val(const QString& text)
{
    return JetFormat::Val(text);
}

// The characters of a scanned code at the positions its format marks with `marker`, from the
// first to the last such position. A format that does not mark the part has none: the caller
// stops there.
bool BarCodeField(QChar marker, const QString& code, const QString& format, QString& field)
{
    // With format AAAABB and code 001207, marker A gives 0012 and B gives 07. Characters between
    // the first and last mark are taken along whatever their own mark. A code shorter than its
    // format gives a short or empty field and still returns true.
    const qsizetype first = format.indexOf(marker);
    if (first < 0)
        return false;
    const qsizetype last = format.lastIndexOf(marker);
    field = code.mid(first, last - first + 1);
    return true;
}

// A number of a bar code as the lists hold it ("12" for "0012").
QString NumberText(double value)
{
    return QString::number(value, 'g', 15);
}

// The columns typed in the grid cell itself. vsfItemDetail_AfterRowColChange opens only these to
// the keyboard, and a new one also needs a place in vsfItemDetail_AfterEdit, or its text is taken
// for a scan.
bool IsInCellColumn(int c)
{
    return c == col::Item::BarCode || c == col::Item::Narration || c == col::Item::ChallanNo
           || c == col::Item::ChallanDate;
}

} // namespace

// ---- joining the grid's events ---------------------------------------------------------------------

void frmTransInvAdd::JoinItemGrid()
{
    VSFlexGrid* g = vsfItemDetail;
    connect(g, &VSFlexGrid::KeyDown, this, [this](int& KeyCode, int Shift) { vsfItemDetail_KeyDown(KeyCode, Shift); });
    connect(g, &VSFlexGrid::KeyPress, this, [this](int& KeyAscii) { vsfItemDetail_KeyPress(KeyAscii); });
    connect(g, &VSFlexGrid::LostFocus, this, [this] { vsfItemDetail_LostFocus(); });
    connect(g, &VSFlexGrid::AfterEdit, this, [this](int Row, int Col) { vsfItemDetail_AfterEdit(Row, Col); });
    connect(g, &VSFlexGrid::AfterRowColChange, this, [this](int OldRow, int OldCol, int NewRow, int NewCol) {
        vsfItemDetail_AfterRowColChange(OldRow, OldCol, NewRow, NewCol);
    });
    connect(g, &VSFlexGrid::RowColChange, this, [this] { vsfItemDetail_RowColChange(); });
    connect(g, &VSFlexGrid::BeforeScroll, this,
            [this](int OldTopRow, int OldLeftCol, int NewTopRow, int NewLeftCol, bool& Cancel) {
                vsfItemDetail_BeforeScroll(OldTopRow, OldLeftCol, NewTopRow, NewLeftCol, Cancel);
            });
    connect(g, &VSFlexGrid::AfterUserResize, this, [this](int Row, int Col) { vsfItemDetail_AfterUserResize(Row, Col); });
    connect(g, &VSFlexGrid::Click, this, [this] { vsfItemDetail_Click(); });
    connect(g, &VSFlexGrid::DblClick, this, [this] { vsfItemDetail_DblClick(); });
}

// ---- keys ----------------------------------------------------------------------------------------

void frmTransInvAdd::vsfItemDetail_KeyDown(int& KeyCode, int Shift)
{
    VSFlexGrid& g = *vsfItemDetail;
    try {
        const int row = g.Row();
        // F3 turns the line's inventory effect: normal, negative, approval adjustment.
        if (KeyCode == Qt::Key_F3) {
            if (!LineHasItem(row))
                return;
            auto inventory = InventorySettings();
            // 1 goes to -1; -1 goes to -2 where material issue and receipt is enabled and the type
            // is neither 4 nor 11; everything else, an empty mark included, goes to 1.
            const QString mark = g.TextMatrix(row, col::Item::InventoryCode);
            QString next = QStringLiteral("1");
            if (mark == QLatin1String("1"))
                next = QStringLiteral("-1");
            else if (mark == QLatin1String("-1") && m_formType != 11 && m_formType != 4 && inventory
                     && inventory->EnableMatIssRcpt())
                next = QStringLiteral("-2");
            g.setTextMatrix(row, col::Item::InventoryCode, next);
            ShowLineMark(g, row);
            DoAmountCalculation();
            KeyCode = 0;
            return;
        }
        ItemGridKeyDown(g, KeyCode, Shift);
    } catch (...) {
        modGloble::ReportError(QStringLiteral("frmTransInvAdd"), QStringLiteral("vsfItemDetail_KeyDown"));
    }
}

void frmTransInvAdd::ItemLineMoved(VSFlexGrid& grid, int from, int to, bool repeated)
{
    // A line's serial numbers move with it; a deleted line's go with it, a repeated line has
    // none of its own yet.
    grid.setRowData(to, from < 0 || repeated ? QVariant() : grid.RowData(from));
    CopyQuantityRow(from, to);
}

void frmTransInvAdd::EnterPassedColumn(int column)
{
    if (column == col::Item::Qty && m_invoiceSettings && m_invoiceSettings->ItemWiseDesc()
        && m_invoiceSettings->NoOfOpField() != 0)
        DisplayItemOpField();
}

void frmTransInvAdd::CopyQuantityRow(int from, int to)
{
    // The stock display reads the store by grid row number, so a row moved in one and not in the
    // other would count another line's actual quantity. With m_quantities unset there is nothing
    // to move.
    if (m_quantities)
        m_quantities->MoveRow(from, to);
}

void frmTransInvAdd::vsfItemDetail_KeyPress(int& KeyAscii)
{
    try {
        ItemGridKeyPress(*vsfItemDetail, KeyAscii);
    } catch (...) {
        modGloble::ReportError(QStringLiteral("frmTransInvAdd"), QStringLiteral("vsfItemDetail_KeyPress"));
    }
}

void frmTransInvAdd::vsfItemDetail_LostFocus()
{
    try {
        // Told by object name: renaming the sundry grid's object would end the jump to its first
        // cell without any error.
        QWidget* active = clsFocusRules(this).ActiveControl();
        if (active && active->objectName() == QLatin1String("vsfSundryDetail")) {
            vsfSundryDetail->Select(1, 1);
            vsfSundryDetail->ShowCell(1, 1);
        }
    } catch (...) {
        modGloble::ReportError(QStringLiteral("frmTransInvAdd"), QStringLiteral("vsfItemDetail_LostFocus"));
    }
}

// ---- editing events ------------------------------------------------------------------------------

void frmTransInvAdd::vsfItemDetail_AfterRowColChange(int OldRow, int OldCol, int NewRow, int NewCol)
{
    Q_UNUSED(OldRow);
    Q_UNUSED(OldCol);
    try {
        VSFlexGrid& g = *vsfItemDetail;
        g.setEditable(IsInCellColumn(NewCol) ? flexEDKbd : flexEDNone);
        if (NewRow >= g.FixedRows() && NewRow < g.Rows() && NewCol >= 0 && NewCol < g.Cols())
            g.ShowCell(NewRow, NewCol);
    } catch (...) {
        modGloble::ReportError(QStringLiteral("frmTransInvAdd"), QStringLiteral("vsfItemDetail_AfterRowColChange"));
    }
}

void frmTransInvAdd::vsfItemDetail_AfterEdit(int Row, int Col)
{
    try {
        if (Col == col::Item::Narration || Col == col::Item::ChallanNo || Col == col::Item::ChallanDate)
            return;
        ScanIntoLine(Row, Col);
    } catch (...) {
        modGloble::ReportError(QStringLiteral("frmTransInvAdd"), QStringLiteral("vsfItemDetail_AfterEdit"));
    }
}

// Fills line Row from a scan or runs a typed command. The text is taken out of the cell before
// anything is checked, so the scan does not stay there whichever way this ends. The line above
// must have an item, for commands too, which keeps the lines without a gap; otherwise the
// selection goes back one row.
void frmTransInvAdd::ScanIntoLine(int Row, int Col)
{
    VSFlexGrid& g = *vsfItemDetail;
    m_commits.EnteredBarCode = g.TextMatrix(Row, Col);
    g.setTextMatrix(Row, Col, QString());
    if (!LineHasItem(Row - 1)) {
        g.Select(Row - 1, g.Col());
        return;
    }
    if (m_commits.EnteredBarCode.isEmpty())
        return;
    m_entry.EditRow = Row;
    m_entry.EditCol = Col;

    // Typed commands: the voucher is saved as it stands.
    const QString command = m_commits.EnteredBarCode.toUpper();
    if (command == QLatin1String("SAVEPRINT") || command == QLatin1String("SAVE")) {
        const bool print = command == QLatin1String("SAVEPRINT");
        setSaveFromGrid(true, print);
        // SaveCommand may end with this window deleted; the pointer then turns null and no member
        // may be touched, not even through isVisible().
        const QPointer<frmTransInvAdd> alive(this);
        const bool saved = SaveCommand();
        if (!alive)
            return;
        // A save that stored nothing leaves no scan behind for the next one.
        if (!saved)
            setSaveFromGrid(false, false);
        if (!print && !isVisible())
            return;
        ShowCurrentBalance();
        g.Select(1, col::Item::BarCode);
        g.setFocus();
        return;
    }

    SmartComboList* items = ItemList();
    // In this mode the scan is matched as it stands to column 0 of the item list, without a
    // format. An unknown name fills nothing and leaves the selection where it is.
    if (m_invoiceSettings && m_invoiceSettings->BarCodeByItemName()) {
        const int found = items ? items->FindRow(m_commits.EnteredBarCode, 0, 0, false, true) : -1;
        if (found < 0)
            return;
        ScannedItemFound(Row, found);
        NextCellAfterScan();
        return;
    }

    m_commits.BarCodeTemplate = m_detail.GetItemBarCodeString(m_commits.EnteredBarCode);
    auto inventory = InventorySettings();
    const double value = Val(m_commits.EnteredBarCode);
    // With serial numbers on, a scan whose value is not 0 is handed over as a serial and this
    // method writes nothing more to the line. A scan with value 0 goes on to the format.
    if (inventory && inventory->ItemSerailNumber() && value != 0) {
        m_commits.BarCodeTemplate = QStringLiteral("ITEM_SERAIL");
        long serial = long(std::llround(value));
        m_detail.IsValidItemSerialNumber(serial);
        return;
    }
    QString field;
    // The format marks the item part with character 201, the shade with 202 and the size with 203.
    // With four 201 marks and then two 202 marks, the scan 001207 gives item 12 and shade 7. The
    // lists are searched by text, so leading zeros have to go first.
    if (!BarCodeField(QChar(201), m_commits.EnteredBarCode, m_commits.BarCodeTemplate, field))
        return;
    if (items) {
        const int found = items->FindRow(NumberText(Val(field)), 0, items->Cols() - 1, false, true);
        if (found >= 0)
            ScannedItemFound(Row, found);
    }
    const std::pair<QChar, int> parts[] = {{QChar(202), col::Editor::Shade}, {QChar(203), col::Editor::Size}};
    for (const auto& [marker, index] : parts) {
        // A format without shade marks ends the scan here, before the size, with the item already
        // written and the selection not moved on. An unknown shade or size only leaves its own two
        // cells alone.
        if (!BarCodeField(marker, m_commits.EnteredBarCode, m_commits.BarCodeTemplate, field))
            return;
        SmartComboList* list = CellEditorList(index);
        const int found = list ? list->FindRow(NumberText(Val(field)), 0, 2, false, true) : -1;
        if (found < 0)
            continue;
        if (index == col::Editor::Shade) {
            g.setTextMatrix(Row, col::Item::Shade, list->TextMatrix(found, 0));
            g.setTextMatrix(Row, col::Item::ShadeCode, list->TextMatrix(found, 1));
        } else {
            g.setTextMatrix(Row, col::Item::Size, list->TextMatrix(found, 0));
            g.setTextMatrix(Row, col::Item::SizeCode, list->TextMatrix(found, 1));
        }
    }
    NextCellAfterScan();
}

// Writes the item and its closing stock into line Row. listRow must come from a search in
// ItemList(), which also means the list exists, as it is not tested again here. Name and code are
// counted from the end of the list: with 8 columns they are in 4 and 3.
void frmTransInvAdd::ScannedItemFound(int Row, int listRow)
{
    VSFlexGrid& g = *vsfItemDetail;
    SmartComboList* items = ItemList();
    const int cols = items->Cols();
    const QString name = items->TextMatrix(listRow, cols - 4);
    const QString code = items->TextMatrix(listRow, cols - 5);
    g.setTextMatrix(Row, col::Item::ItemName, name);
    g.setTextMatrix(Row, col::Item::ItemCode, code);

    const clsCompany* company = OpenCompany();
    auto entry = EntrySettings();
    QString date = company ? company->LastVoucherDate() : QString();
    // The stock is taken at the last voucher date unless the settings ask for the voucher's own
    // date and its field is there.
    if (entry && entry->InvBalOnVchDate()) {
        if (SmartTextBox* field = Text(col::Header::Date)) {
            const QVariant value = modEntryFunction::TextBox_Get(*field);
            date = value.typeId() == QMetaType::QDate ? value.toDate().toString(QStringLiteral("dd/MM/yyyy"))
                                                       : value.toString();
        }
    }
    const double stock =
        MasterObject().GetClosingBalance1(DataManager().Constants().REC_TYPE_STOCK_LEDGER(), 6, name, date);
    g.setTextMatrix(Row, col::Item::ClosingStock, NumberText(stock));
    // Reads the closing stock cell, so it has to come after that cell is written.
    vsfItemDetail_RowColChange();

    long party = 0;
    if (SmartComboList* parties = ComboList(col::Header::Party); parties && parties->Row() >= 0)
        party = long(Val(parties->TextMatrix(parties->Row(), 1)));
    long itemCode = long(Val(code));
    long type = m_formType;
    m_detail.LoadItemDetail(party, itemCode, type);
    // A mark the line already has is kept; only an unmarked line becomes normal.
    if (g.TextMatrix(Row, col::Item::InventoryCode).isEmpty())
        g.setTextMatrix(Row, col::Item::InventoryCode, QStringLiteral("1"));
}

// Sends the user to what the current line still lacks: quantity 1 with price 0 leads to the price,
// both filled lead to the next line's bar code, ready for another scan. On the last row it leaves
// the grid at once, even with a quantity of 0.
void frmTransInvAdd::NextCellAfterScan()
{
    VSFlexGrid& g = *vsfItemDetail;
    const int row = g.Row();
    if (row >= g.Rows() - 1) {
        LeaveItemGrid(true);
        return;
    }
    if (Val(g.TextMatrix(row, col::Item::Qty)) == 0) {
        g.setCol(col::Item::Qty);
    } else if (Val(g.TextMatrix(row, col::Item::Price)) == 0) {
        g.setCol(col::Item::Price);
    } else {
        g.Select(row + 1, col::Item::BarCode);
        g.ShowCell(row + 1, col::Item::BarCode);
    }
}

void frmTransInvAdd::vsfItemDetail_BeforeScroll(int OldTopRow, int OldLeftCol, int NewTopRow, int NewLeftCol,
                                                bool& Cancel)
{
    Q_UNUSED(OldTopRow);
    Q_UNUSED(OldLeftCol);
    Q_UNUSED(NewTopRow);
    Q_UNUSED(NewLeftCol);
    // An editor lies over its cell, and a scroll would move the cell away beneath it.
    if (CellEditorActive())
        Cancel = true;
}

void frmTransInvAdd::vsfItemDetail_AfterUserResize(int Row, int Col)
{
    Q_UNUSED(Row);
    Q_UNUSED(Col);
    // Copied after any resize, so the column that was moved needs no test.
    if (SmartComboList* items = vsfSmartCombo1.value(col::Editor::Item))
        items->setColWidth(0, vsfItemDetail->ColWidthAsGiven(col::Item::ItemName));
}

void frmTransInvAdd::vsfItemDetail_Click()
{
    CommitActiveEditor(*vsfItemDetail);
}

void frmTransInvAdd::vsfItemDetail_DblClick()
{
    try {
        VSFlexGrid& g = *vsfItemDetail;
        const int row = g.Row();
        // Without an item there is no ledger to open; the row brings up button 2 instead.
        if (!LineHasItem(row)) {
            if (QPushButton* apply = Button(2))
                apply->setVisible(true);
            return;
        }
        OpenItemLedger(g, row);
    } catch (...) {
        modGloble::ReportError(QStringLiteral("frmTransInvAdd"), QStringLiteral("vsfItemDetail_DblClick"));
    }
}

// ---- current stock -------------------------------------------------------------------------------

qint32 frmTransInvAdd::StockCentre() const
{
    // A stock transfer takes its lines out of the centre it issues from (the material-centre
    // field). With several centres kept, every voucher's lines are at its centre: the opening,
    // excess and shortage vouchers name it as their party, the others in the material-centre
    // field.
    if (m_formType != 5) {
        auto inventory = InventorySettings();
        // 0 stands for no centre, and the stock display then takes the line's closing stock. A
        // transfer does not pass this test, so it names its centre even where several centres are
        // not kept.
        if (!(inventory && inventory->MaintainMultiGodown()))
            return 0;
        if (IsStockAdjustment(m_formType))
            return qint32(Val(PickColumn(col::Header::Party, 1)));
    }
    return qint32(Val(PickColumn(col::Header::MatCentre, 1)));
}

// Shows the current line's stock with this voucher's lines counted in. Each line of the same item
// is added or taken at its present quantity, while the quantity it was loaded with is turned back,
// so that an opened voucher does not count twice.
void frmTransInvAdd::vsfItemDetail_RowColChange()
{
    try {
        VSFlexGrid& g = *vsfItemDetail;
        QLabel* label = lblLabel.value(col::Label::CurrentStock);
        const int row = g.Row();
        if (row < g.FixedRows() || !LineHasItem(row)) {
            if (label)
                label->clear();
            return;
        }
        auto inventory = InventorySettings();
        // At a centre the stock shown is what that centre holds (less the lines), not the
        // company's.
        const bool transfer = m_formType == 5;
        const qint32 centre = StockCentre();
        double stock = transfer || centre != 0
                           ? ItemStockInCentre(qint32(Val(g.TextMatrix(row, col::Item::ItemCode))), centre)
                           : Val(g.TextMatrix(row, col::Item::ClosingStock));
        const bool order = m_formType == 12 || m_formType == 13;
        const bool outward = transfer || m_formType == 9 || m_formType == 10 || m_formType == 11 || m_formType == 33;
        const bool inward = m_formType == 2 || m_formType == 3 || m_formType == 4 || m_formType == 31 || m_formType == 32;
        if (!order && (outward || inward)) {
            const QString item = g.TextMatrix(row, col::Item::ItemName);
            // Stops at the first line without an item, so it relies on the lines having no gap.
            for (int r = 1; r < g.Rows() && LineHasItem(r); ++r) {
                if (g.TextMatrix(r, col::Item::ItemName) != item)
                    continue;
                frmTransInvQuantity* dialog = QuantityDialog();
                // The store is read only where actual and billed quantities may differ and it has
                // a row r; otherwise the grid's quantity counts.
                const bool actual = dialog && inventory && inventory->DiffActualBillQty() && r < dialog->Store().Rows();
                double q = actual ? Val(dialog->Store().TextMatrix(r, frmTransInvQuantity::ActualQuantity))
                                  : Val(g.TextMatrix(r, col::Item::Qty));
                // A line in another unit counts in the item's, as its save turns it.
                if (const double factor = LineUnitFactor(g, r); factor != 1)
                    q = Val(g.TextMatrix(r, col::Item::Qty)) * factor;
                const double mark = Val(g.TextMatrix(r, col::Item::InventoryCode));
                if (mark < 0)
                    q = -q;
                const double loaded = Val(g.TextMatrix(r, col::Item::LoadedQty));
                // Outward from 100 with quantity 10 and loaded 4: mark 1 gives 100 - 10 + 4 = 94;
                // mark -1 has turned q into -10 and gives 100 + 10 - 4 = 106. Inward is the mirror
                // image, 106 and 94.
                if (outward) {
                    // For a second copy the loaded quantity is left out: 100 with a quantity of 10
                    // gives 90.
                    if (m_secondCopy)
                        stock -= q;
                    else
                        stock = mark > 0 ? stock - q + loaded : stock - q - loaded;
                } else {
                    if (m_secondCopy)
                        stock += q;
                    else
                        stock = mark > 0 ? stock + q - loaded : stock + q + loaded;
                }
            }
        }
        m_commits.dblCurrentStock = stock;
        const QString text = LineStockCaption(g, row, stock);
        if (label)
            label->setText(text);
    } catch (...) {
        modGloble::ReportError(QStringLiteral("frmTransInvAdd"), QStringLiteral("vsfItemDetail_RowColChange"));
    }
}
