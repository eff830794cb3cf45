#include "frmTransInvAdd.h"
#include "modInvoiceCells.h"

// The bill sundry grid and the pop-up lists over the item grid: the sizes and shades of a
// line's item with their stock, the salesmen of the lines and the last vouchers (F11).

#include "SmartComboList.h"
#include "SmartTextBox.h"
#include "clsCompany.h"
#include "clsConfigFeatureInventory.h"
#include "clsConfigFeatureInvoice.h"
#include "clsConfigFeatureVoucherEntry.h"
#include "clsConfigInvLabel.h"
#include "clsDataManager.h"
#include "clsEntryNumber.h"
#include "clsFocusRules.h"
#include "clsInformation.h"
#include "clsString.h"
#include "clsWindowOpener.h"
#include "modCommon.h"
#include "modEntryFunction.h"
#include "modInvoiceColumns.h"
#include "modWindowRights.h"
#include "ui/VSFlexGrid.h"

#include <QApplication>
#include <QKeyEvent>
#include <cmath>

namespace col = modInvoiceColumns;

namespace {

using modInvoiceCells::Money;
using modInvoiceCells::Number;

constexpr int Twips = VSFlexGrid::TwipsPerPixel;
const QColor CurrentHeading(255, 0, 0);
const QColor OtherHeading(190, 170, 244);

bool IsEnter(int keyCode)
{
    return keyCode == Qt::Key_Return || keyCode == Qt::Key_Enter;
}

// A pop-up grid as wide as its shown columns, a few rows high.
void SizePopup(VSFlexGrid& grid, int shownRows)
{
    int width = 0;
    for (int c = 0; c < grid.Cols(); ++c)
        if (!grid.ColHidden(c))
            width += grid.ColWidth(c);
    const int rows = qBound(2, shownRows, 9);
    grid.resize(width / Twips + 20, rows * grid.RowHeight(0) / Twips + 6);
}

} // namespace

void frmTransInvAdd::JoinSubGridHandlers()
{
    JoinSundryGrid();

    VSFlexGrid* shades = vsfShadeDetail;
    connect(shades, &VSFlexGrid::KeyDown, this, [this](int& KeyCode, int Shift) { vsfShadeDetail_KeyDown(KeyCode, Shift); });
    connect(shades, &VSFlexGrid::Click, this, [this] {
        int key = Qt::Key_Return;
        vsfShadeDetail_KeyDown(key, 0);
    });
    connect(shades, &VSFlexGrid::AfterRowColChange, this, [this](int, int OldCol, int, int NewCol) {
        try {
            MarkHeadingColumn(*vsfShadeDetail, OldCol, NewCol);
        } catch (...) {
            modGloble::ReportError(QStringLiteral("frmTransInvAdd"), QStringLiteral("vsfShadeDetail_AfterRowColChange"));
        }
    });
    connect(shades, &VSFlexGrid::LostFocus, this, [this] { vsfShadeDetail_LostFocus(); });

    VSFlexGrid* employees = vsfEmployee;
    connect(employees, &VSFlexGrid::KeyDown, this, [this](int& KeyCode, int Shift) { vsfEmployee_KeyDown(KeyCode, Shift); });
    connect(employees, &VSFlexGrid::Click, this, [this] {
        int key = Qt::Key_Return;
        vsfEmployee_KeyDown(key, 0);
    });
    connect(employees, &VSFlexGrid::AfterRowColChange, this, [this](int, int OldCol, int, int NewCol) {
        try {
            MarkHeadingColumn(*vsfEmployee, OldCol, NewCol);
        } catch (...) {
            modGloble::ReportError(QStringLiteral("frmTransInvAdd"), QStringLiteral("vsfEmployee_AfterRowColChange"));
        }
    });
    connect(employees, &VSFlexGrid::LostFocus, this, [this] { vsfEmployee->hide(); });

    JoinLastVouchers();
}

void frmTransInvAdd::MarkHeadingColumn(VSFlexGrid& grid, int OldCol, int NewCol)
{
    if (OldCol >= 0 && OldCol < grid.Cols() && OldCol != NewCol)
        grid.setCell(flexcpBackColor, 0, OldCol, 0, OldCol, OtherHeading);
    if (NewCol >= 0 && NewCol < grid.Cols())
        grid.setCell(flexcpBackColor, 0, NewCol, 0, NewCol, CurrentHeading);
}


// ---- the shade and size list ------------------------------------------------------------------

bool frmTransInvAdd::OpenShadeList(bool sizes)
{
    const clsCompany* company = OpenCompany();
    auto labels = company ? company->ConfigInvLabel() : nullptr;
    auto inventory = company ? company->ConfigInventory() : nullptr;
    VSFlexGrid& list = *vsfShadeDetail;
    VSFlexGrid& g = *vsfItemDetail;
    const int line = g.Row();
    if (line < 1)
        return false;
    list.setTextMatrix(0, col::Shade::Name, labels ? (sizes ? labels->Label7() : labels->Label6()) : QString());
    list.setRows(1);

    clsString& text = DataManager().String1();
    auto append = [&](const QString& name, double quantity, long code) {
        const int row = list.Rows();
        list.setRows(row + 1);
        list.setTextMatrix(row, col::Shade::Name, name);
        list.setTextMatrix(row, col::Shade::Qty, Money(quantity));
        list.setTextMatrix(row, col::Shade::Particulars, QString::number(code));
        return row;
    };
    const long item = long(Number(g.TextMatrix(line, col::Item::ItemCode)));
    const bool showZero = m_invoiceSettings && m_invoiceSettings->ShowZeroBalSizeShade();
    // The record's answers come here for this opening only.
    const auto sizeHandler = m_detail.Events().LoadItemSizeDetail;
    const auto shadeHandler = m_detail.Events().LoadItemShadeDetail;
    if (sizes) {
        m_detail.Events().LoadItemSizeDetail = [&](QString& name, double& quantity, long& code) {
            append(name, quantity, code);
        };
        m_detail.LoadItemSizeDetail(item, showZero);
    } else {
        m_detail.Events().LoadItemShadeDetail = [&](QString& name, double& quantity, long& code, QString& mfg,
                                                    QString& exp, QString& mrp) {
            const int row = append(name, quantity, code);
            list.setTextMatrix(row, col::Shade::Mfg, mfg);
            list.setTextMatrix(row, col::Shade::Exp, exp);
            list.setTextMatrix(row, col::Shade::MRP, text.ChangeInThousand(mrp, 2, false));
        };
        m_detail.LoadItemShadeDetail(item, long(Number(g.TextMatrix(line, col::Item::SizeCode))), showZero);
    }
    m_detail.Events().LoadItemSizeDetail = sizeHandler;
    m_detail.Events().LoadItemShadeDetail = shadeHandler;

    if (list.Rows() <= 1) {
        // Nothing to choose: the list folds away and the line goes on in the item grid.
        if (list.isVisible())
            FoldShadeList();
        g.setFocus();
        return false;
    }
    if (list.Row() < 1)
        list.setRow(1);
    m_entry.SubGridRow = line;
    if (!sizes && inventory && inventory->MfgExpDateShade())
        for (int c = col::Shade::Mfg; c <= col::Shade::MRP; ++c)
            list.setColHidden(c, false);
    SizePopup(list, list.Rows());
    list.move(CellCorner(g, this, line, g.Col(), true));
    list.setCol(col::Shade::Name);
    const QString current = g.TextMatrix(line, sizes ? col::Item::Size : col::Item::Shade);
    if (!current.isEmpty()) {
        const int found = list.FindRow(current, 1, col::Shade::Name);
        if (found >= 1) {
            list.setRow(found);
            list.ShowCell(found, col::Shade::Name);
        }
    }
    list.show();
    list.raise();
    list.setFocus();
    return true;
}

void frmTransInvAdd::vsfShadeDetail_KeyDown(int& KeyCode, int Shift)
{
    Q_UNUSED(Shift);
    if (KeyCode == Qt::Key_Escape) {
        KeyCode = 0;
        FoldShadeList();
        vsfItemDetail->setFocus();
        return;
    }
    if (!IsEnter(KeyCode))
        return;
    // The list's own movement takes no Enter.
    KeyCode = 0;
    const clsCompany* company = OpenCompany();
    auto labels = company ? company->ConfigInvLabel() : nullptr;
    if (!labels || vsfShadeDetail->Row() < 1)
        return;
    const QString heading = vsfShadeDetail->TextMatrix(0, col::Shade::Name);
    if (heading == labels->Label6())
        TakeShade();
    else if (heading == labels->Label7())
        TakeSize(KeyCode);
}

void frmTransInvAdd::TakeShade()
{
    VSFlexGrid& list = *vsfShadeDetail;
    VSFlexGrid& g = *vsfItemDetail;
    const int entry = list.Row();
    const QString name = list.TextMatrix(entry, col::Shade::Name);
    const QString code = list.TextMatrix(entry, col::Shade::Particulars);
    FoldShadeList();
    g.setFocus();
    const int line = m_entry.SubGridRow;
    g.setTextMatrix(line, col::Item::Shade, name);
    g.setTextMatrix(line, col::Item::ShadeCode, code);
    ApplyQuantityFormula(line);
    for (int c = col::Item::AddQty; c < g.Cols(); ++c) {
        if (!g.ColHidden(c)) {
            g.setCol(c);
            break;
        }
    }
}

void frmTransInvAdd::TakeSize(int& KeyCode)
{
    const clsCompany* company = OpenCompany();
    auto entry = company ? company->ConfigVoucherEntry() : nullptr;
    VSFlexGrid& list = *vsfShadeDetail;
    VSFlexGrid& g = *vsfItemDetail;
    const int entryRow = list.Row();
    const int line = m_entry.SubGridRow;
    g.setTextMatrix(line, col::Item::Size, list.TextMatrix(entryRow, col::Shade::Name));
    g.setTextMatrix(line, col::Item::SizeCode, list.TextMatrix(entryRow, col::Shade::Particulars));

    const clsConfigFeatureInvoice* invoice = m_invoiceSettings.get();
    if (invoice && (invoice->ItemPriceBySize() || invoice->ItemMRPBySize())
        && (g.TextMatrix(line, col::Item::Unit).isEmpty() || m_master.OperationMode() == 1)) {
        SmartComboList* parties = ComboList(col::Header::Party);
        long account = parties && parties->Row() >= 0 ? long(Number(parties->TextMatrix(parties->Row(), 1))) : 0;
        long item = long(Number(g.TextMatrix(line, col::Item::ItemCode)));
        long size = long(Number(g.TextMatrix(line, col::Item::SizeCode)));
        long type = m_formType;
        double mrp = 0;
        const double price = m_detail.LoadItemPriceBySize(account, item, size, type, mrp);
        const bool threeDigits = entry && entry->Price3Digit();
        g.setTextMatrix(line, col::Item::Price,
                        DataManager().String1().RoundIt(price, threeDigits ? QStringLiteral("#0.000") : QStringLiteral("#0.00"),
                                                        threeDigits ? 3 : 2));
        DoItemCalculate(line, col::Item::Price);
        g.setTextMatrix(line, col::Item::MRP, Money(mrp));
        DoItemCalculate(line, col::Item::MRP);
        DoAmountCalculation();
    }
    g.setCol(col::Item::Shade);
    ApplyQuantityFormula(line);
    if (g.ColHidden(col::Item::Shade)) {
        SmartComboList* shades = vsfSmartCombo1.value(col::Editor::Shade);
        if (shades && shades->Rows() > 0) {
            shades->setRow(0);
            txtSmartCombo1_LostFocus(col::Editor::Shade);
        }
    } else if (OpenShadeList(false)) {
        KeyCode = 0;
    }
    for (int c = col::Item::Shade; c < g.Cols(); ++c) {
        if (!g.ColHidden(c)) {
            g.setCol(c);
            break;
        }
    }
}

void frmTransInvAdd::vsfShadeDetail_LostFocus()
{
    FoldShadeList();
}

// The list hides; a shade list that showed its dates and MRP folds them away, and gives the
// line the MRP of the shade as its price when the company prices shades by MRP.
void frmTransInvAdd::FoldShadeList()
{
    VSFlexGrid& list = *vsfShadeDetail;
    list.hide();
    if (list.ColHidden(col::Shade::Mfg))
        return;
    for (int c = col::Shade::Mfg; c <= col::Shade::MRP; ++c)
        list.setColHidden(c, true);
    SizePopup(list, list.Rows());
    const clsCompany* company = OpenCompany();
    auto inventory = company ? company->ConfigInventory() : nullptr;
    const int entry = list.Row();
    const int line = m_entry.SubGridRow;
    if (!(inventory && inventory->MRPforShade()) || entry < 1 || line < 1)
        return;
    const double mrp = DataManager().String1().ChangeInNormal(list.TextMatrix(entry, col::Shade::MRP));
    vsfItemDetail->setTextMatrix(line, col::Item::Price, clsEntryNumber::Plain(std::round(mrp * 100) / 100));
    DoItemCalculate(line, col::Item::Price);
    DoAmountCalculation();
}

// ---- the salesman list ------------------------------------------------------------------------

void frmTransInvAdd::vsfEmployee_KeyDown(int& KeyCode, int Shift)
{
    Q_UNUSED(Shift);
    if (!IsEnter(KeyCode) && KeyCode != Qt::Key_Escape)
        return;
    KeyCode = 0;
    VSFlexGrid& list = *vsfEmployee;
    VSFlexGrid& g = *vsfItemDetail;
    const int chosen = list.Row();
    const int line = m_entry.SubGridRow;
    list.hide();
    if (line < 1)
        return;
    g.setTextMatrix(line, col::Item::SalesManCode, chosen >= 0 ? list.TextMatrix(chosen, col::Employee::Code) : QString());
    g.setCol(col::Item::Size);
    g.setFocus();
    if (g.ColHidden(col::Item::Size)) {
        SmartComboList* sizes = vsfSmartCombo1.value(col::Editor::Size);
        if (sizes && sizes->Rows() > 0) {
            sizes->setRow(0);
            txtSmartCombo1_LostFocus(col::Editor::Size);
        }
        return;
    }
    OpenShadeList(true);
}
