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
constexpr int LastSundryLine = col::Sundry::Rows - 1;
const QColor CurrentHeading(255, 0, 0);
const QColor OtherHeading(190, 170, 244);

bool IsEnter(int keyCode)
{
    return keyCode == Qt::Key_Return || keyCode == Qt::Key_Enter;
}

// The window position of a cell's top-left corner (below the cell with below).
QPoint CellCorner(const VSFlexGrid& grid, QWidget* window, int row, int column, bool below)
{
    const int top = grid.RowPos(row) + (below ? grid.RowHeight(row) : 0);
    return grid.mapTo(window, QPoint(grid.ColPos(column) / Twips, top / Twips));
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
    VSFlexGrid* sundry = vsfSundryDetail;
    connect(sundry, &VSFlexGrid::KeyDown, this, [this](int& KeyCode, int Shift) { vsfSundryDetail_KeyDown(KeyCode, Shift); });
    connect(sundry, &VSFlexGrid::KeyPress, this, [this](int& KeyAscii) { vsfSundryDetail_KeyPress(KeyAscii); });
    connect(sundry, &VSFlexGrid::Click, this, [this] { vsfSundryDetail_Click(); });
    connect(sundry, &VSFlexGrid::BeforeScroll, this, [this](int, int, int, int, bool& Cancel) {
        // The open editor stays over its cell.
        QWidget* focus = clsFocusRules(this).ActiveControl();
        for (SmartTextBox* editor : txtSmartCombo1)
            Cancel = Cancel || editor == focus;
        for (SmartTextBox* editor : txtSmartText1)
            Cancel = Cancel || editor == focus;
    });
    connect(sundry, &VSFlexGrid::AfterRowColChange, this, [this](int, int, int NewRow, int NewCol) {
        try {
            if (NewRow >= 0 && NewCol >= 0)
                vsfSundryDetail->ShowCell(NewRow, NewCol);
        } catch (...) {
            modGloble::ReportError(QStringLiteral("frmTransInvAdd"), QStringLiteral("vsfSundryDetail_AfterRowColChange"));
        }
    });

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

// ---- the bill sundry grid ---------------------------------------------------------------------

bool frmTransInvAdd::SundryLineUsed(int Row) const
{
    // The heading row stands for a line in use above line 1.
    if (Row <= 0)
        return true;
    return !vsfSundryDetail->TextMatrix(Row, col::Sundry::Name).isEmpty();
}

// The focus goes on to the next control in tab order (the Save button) or back to the one
// before, as Tab and Shift+Tab would move it.
void frmTransInvAdd::SundryLeave(bool forward)
{
    clsFocusRules(this).MoveFocus(forward);
}

void frmTransInvAdd::vsfSundryDetail_KeyDown(int& KeyCode, int Shift)
{
    try {
        VSFlexGrid& g = *vsfSundryDetail;
        const int row = g.Row();
        const int column = g.Col();
        if (row < 1)
            return;
        switch (KeyCode) {
        case Qt::Key_Escape:
            KeyCode = 0;
            close();
            return;
        case Qt::Key_Right:
            if (column == col::Sundry::Amount) {
                KeyCode = 0;
                if (row < LastSundryLine)
                    g.Select(row + 1, col::Sundry::Name);
                else
                    SundryLeave(true);
            }
            return;
        case Qt::Key_Left:
            if (column == col::Sundry::Name) {
                KeyCode = 0;
                if (row == 1)
                    SundryLeave(false);
                else
                    g.Select(row - 1, col::Sundry::Amount);
            }
            return;
        case Qt::Key_Return:
        case Qt::Key_Enter:
            KeyCode = 0;
            if (column == col::Sundry::Name && SundryLineUsed(row - 1)) {
                if (row == 1 && !SundryLineUsed(1))
                    SundryLeave(true);
                else
                    OpenSundryNameEditor();
            } else if (!SundryLineUsed(row)) {
                SundryLeave(true);
            } else if (column == col::Sundry::Percent || column == col::Sundry::RateUnit) {
                g.Select(row, col::Sundry::Amount);
            } else if (column == col::Sundry::Amount) {
                if (row == LastSundryLine) {
                    SundryLeave(true);
                } else {
                    g.Select(row + 1, col::Sundry::Name);
                    g.ShowCell(row + 1, col::Sundry::Name);
                }
            }
            return;
        case Qt::Key_Delete:
            if (Shift == 0 && SundryLineUsed(row)) {
                KeyCode = 0;
                DeleteSundryLine(row);
            }
            return;
        case Qt::Key_Space:
            if (column == col::Sundry::Name) {
                KeyCode = 0;
                OpenSundryNameEditor();
            }
            return;
        case Qt::Key_Down:
            if (row == LastSundryLine) {
                KeyCode = 0;
                SundryLeave(true);
            }
            return;
        case Qt::Key_Up:
            if (row == 1) {
                KeyCode = 0;
                SundryLeave(false);
            }
            return;
        default:
            return;
        }
    } catch (...) {
        modGloble::ReportError(QStringLiteral("frmTransInvAdd"), QStringLiteral("vsfSundryDetail_KeyDown"));
    }
}

void frmTransInvAdd::vsfSundryDetail_KeyPress(int& KeyAscii)
{
    try {
        VSFlexGrid& g = *vsfSundryDetail;
        const int row = g.Row();
        const int column = g.Col();
        const QChar key(KeyAscii);
        // Typed characters only start the editors: the grid does not search its rows.
        if (KeyAscii < 32 || row < 1)
            return;
        KeyAscii = 0;
        if (column == col::Sundry::Name) {
            const bool letter = (key >= QLatin1Char('a') && key <= QLatin1Char('z'))
                                || (key >= QLatin1Char('A') && key <= QLatin1Char('Z'));
            const bool digit = key >= QLatin1Char('0') && key <= QLatin1Char('9');
            if (!letter && !digit)
                return;
            g.setTextMatrix(row, col::Sundry::Name, QString(key));
            if (!OpenSundryNameEditor())
                return;
            // The character starts the search in the sundry list.
            SmartTextBox* editor = CellEditor(col::Editor::Sundry);
            editor->clear();
            const int qtKey = digit ? Qt::Key_0 + (key.unicode() - '0') : Qt::Key_A + (key.toUpper().unicode() - 'A');
            QKeyEvent press(QEvent::KeyPress, qtKey, Qt::NoModifier, QString(key));
            QApplication::sendEvent(editor, &press);
            return;
        }
        if (column != col::Sundry::Percent && column != col::Sundry::Amount)
            return;
        if (!key.isDigit() && key != QLatin1Char('.'))
            return;
        if (!SundryLineUsed(row)) {
            modGloble::ShowMessage(QStringLiteral("Please Enter Bill Sundry Name"), clsInformation::IconStop,
                                   clsInformation::StyleOk);
            g.Select(row, col::Sundry::Name);
            return;
        }
        if (g.TextMatrix(row, col::Sundry::CanChangeAtInvoicing) == QLatin1String("False"))
            return;
        const QString kind = g.TextMatrix(row, col::Sundry::On);
        const bool rateClosed = kind == QLatin1String("A") || kind == QLatin1String("R");
        const bool amountClosed = kind == QLatin1String("P") || kind == QLatin1String("Q") || kind == QLatin1String("S");
        if ((column == col::Sundry::Percent && rateClosed) || (column == col::Sundry::Amount && amountClosed))
            return;
        OpenSundryNumberEditor(QString(key));
    } catch (...) {
        modGloble::ReportError(QStringLiteral("frmTransInvAdd"), QStringLiteral("vsfSundryDetail_KeyPress"));
    }
}

bool frmTransInvAdd::OpenSundryNameEditor()
{
    VSFlexGrid& g = *vsfSundryDetail;
    const int row = g.Row();
    const int column = g.Col();
    if (row < 1)
        return false;
    if (row > 1 && !SundryLineUsed(row - 1)) {
        g.setTextMatrix(row, col::Sundry::Name, QString());
        modGloble::ShowMessage(QStringLiteral("Empty Row No. %1 Not Allow").arg(row - 1), clsInformation::IconStop,
                               clsInformation::StyleOk);
        g.Select(row - 1, column);
        return false;
    }
    SmartTextBox* editor = CellEditor(col::Editor::Sundry);
    SmartComboList* list = vsfSmartCombo1.value(col::Editor::Sundry);
    if (!editor || !list)
        return false;
    g.ShowCell(row, col::Sundry::Name);
    const QPoint corner = CellCorner(g, this, row, col::Sundry::Name, false);
    const int width = (g.ColWidth(col::Sundry::Name) - 15) / Twips;
    editor->setGeometry(corner.x(), corner.y(), width, qMax((g.RowHeight(row) - 60) / Twips, 16));
    modEntryFunction::DataCombo1_Let(*editor, *list, g.TextMatrix(row, col::Sundry::Name));
    m_entry.EditRow = row;
    m_entry.EditCol = column;
    editor->show();
    editor->raise();
    // The list opens above the editor.
    const int shown = qMax(1, int(Number(list->Tag())));
    list->setGeometry(corner.x(), corner.y() - shown * SmartComboList::RowHeightPixels - 6 - 4, width,
                      shown * SmartComboList::RowHeightPixels + 4);
    list->ShowList();
    list->raise();
    editor->setFocus(Qt::OtherFocusReason);
    return true;
}

void frmTransInvAdd::OpenSundryNumberEditor(const QString& first)
{
    VSFlexGrid& g = *vsfSundryDetail;
    const int row = g.Row();
    const int column = g.Col();
    SmartTextBox* editor = NumberEditor(col::Editor::SundryNumber);
    if (!editor)
        return;
    g.ShowCell(row, column);
    const QPoint corner = CellCorner(g, this, row, column, false);
    editor->setGeometry(corner.x(), corner.y(), (g.ColWidth(column) - 15) / Twips,
                        qMax((g.RowHeight(row) - 15) / Twips, 16));
    m_entry.EditRow = row;
    m_entry.EditCol = column;
    editor->show();
    editor->raise();
    editor->setFocus(Qt::OtherFocusReason);
    editor->setText(first);
    editor->setSelStart(int(first.size()));
    modEntryFunction::TypeOver = false;
}

void frmTransInvAdd::vsfSundryDetail_Click()
{
    SmartTextBox* number = NumberEditor(col::Editor::SundryNumber);
    SmartTextBox* name = CellEditor(col::Editor::Sundry);
    QWidget* focus = clsFocusRules(this).ActiveControl();
    if (number && (number == focus || number->isVisible())) {
        txtSmartText1_LostFocus(col::Editor::SundryNumber);
        vsfSundryDetail->setFocus();
    } else if (name && (name == focus || name->isVisible())) {
        txtSmartCombo1_LostFocus(col::Editor::Sundry);
        vsfSundryDetail->setFocus();
    }
}

void frmTransInvAdd::DeleteSundryLine(int Row)
{
    if (modGloble::ShowMessage(QStringLiteral("     Delete Row Detail ???"), clsInformation::IconQuestion,
                               clsInformation::StyleYesNo)
        == 1)
        return;
    VSFlexGrid& g = *vsfSundryDetail;
    for (int line = Row; line < LastSundryLine; ++line)
        for (int c = col::Sundry::Name; c < col::Sundry::Cols; ++c)
            g.setTextMatrix(line, c, g.TextMatrix(line + 1, c));
    for (int c = col::Sundry::Name; c < col::Sundry::Cols; ++c)
        g.setTextMatrix(LastSundryLine, c, QString());
    DoAmountCalculation();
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
