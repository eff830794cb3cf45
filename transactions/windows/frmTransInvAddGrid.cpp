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

constexpr int Twips = VSFlexGrid::TwipsPerPixel;
constexpr int LastItemColumn = col::Item::Cols - 1;

const QColor MarkNegative(0, 0, 255);
const QColor MarkApproval(255, 0, 0);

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

int Message(const QString& text, int icon = clsInformation::IconStop, int style = clsInformation::StyleOk)
{
    return modGloble::ShowMessage(text, icon, style);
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

bool IsNumberColumn(int c)
{
    switch (c) {
    case col::Item::AddQty: case col::Item::GrossQty: case col::Item::LessQty: case col::Item::Qty:
    case col::Item::FreeQty: case col::Item::MRP: case col::Item::Price: case col::Item::DiscPercent:
    case col::Item::Disc: case col::Item::AddDiscPercent: case col::Item::AddDisc: case col::Item::TaxPercent:
    case col::Item::Amount:
        return true;
    default:
        return false;
    }
}

bool IsInCellColumn(int c)
{
    return c == col::Item::BarCode || c == col::Item::Narration || c == col::Item::ChallanNo
           || c == col::Item::ChallanDate;
}

bool IsLetterOrDigit(int ascii)
{
    return (ascii >= 'A' && ascii <= 'Z') || (ascii >= 'a' && ascii <= 'z') || (ascii >= '0' && ascii <= '9');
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

// ---- positions of a line ---------------------------------------------------------------------------

bool frmTransInvAdd::LineHasItem(int row) const
{
    return row >= 0 && row < vsfItemDetail->Rows() && !vsfItemDetail->TextMatrix(row, col::Item::ItemName).isEmpty();
}

bool frmTransInvAdd::LineHasGroup(int row) const
{
    return row >= 0 && row < vsfItemDetail->Rows() && !vsfItemDetail->TextMatrix(row, col::Item::Group).isEmpty();
}

int frmTransInvAdd::ItemStartColumn() const
{
    auto inventory = InventorySettings();
    return inventory && inventory->GroupWithItem() ? col::Item::Group : col::Item::ItemName;
}

int frmTransInvAdd::FirstVisibleItemColumn() const
{
    const VSFlexGrid& g = *vsfItemDetail;
    if (!g.ColHidden(col::Item::BarCode))
        return col::Item::BarCode;
    if (!g.ColHidden(col::Item::Group))
        return col::Item::Group;
    return col::Item::ItemName;
}

int frmTransInvAdd::LastVisibleLineColumn() const
{
    const VSFlexGrid& g = *vsfItemDetail;
    if (!g.ColHidden(col::Item::ChallanDate))
        return col::Item::ChallanDate;
    if (!g.ColHidden(col::Item::Narration))
        return col::Item::Narration;
    return col::Item::Amount;
}

int frmTransInvAdd::NextVisibleItemColumn(int column) const
{
    for (int c = column + 1; c <= LastItemColumn; ++c)
        if (!vsfItemDetail->ColHidden(c))
            return c;
    return -1;
}

int frmTransInvAdd::PreviousVisibleItemColumn(int column) const
{
    for (int c = column - 1; c >= col::Item::BarCode; --c)
        if (!vsfItemDetail->ColHidden(c))
            return c;
    return -1;
}

void frmTransInvAdd::LeaveItemGrid(bool next)
{
    clsFocusRules(this).MoveFocus(next);
}

void frmTransInvAdd::ShowLineMark(int row)
{
    VSFlexGrid& g = *vsfItemDetail;
    const QString mark = g.TextMatrix(row, col::Item::InventoryCode);
    QColor colour(Qt::black);
    bool emphasis = false;
    if (mark == QLatin1String("-1")) {
        colour = MarkNegative;
        emphasis = true;
    } else if (mark == QLatin1String("-2")) {
        colour = MarkApproval;
        emphasis = true;
    }
    g.setCell(flexcpForeColor, row, 0, row, g.Cols() - 1, colour);
    g.setCell(flexcpFontBold, row, 0, row, g.Cols() - 1, emphasis);
    g.setCell(flexcpFontItalic, row, 0, row, g.Cols() - 1, emphasis);
}

// ---- keys ----------------------------------------------------------------------------------------

void frmTransInvAdd::vsfItemDetail_KeyDown(int& KeyCode, int Shift)
{
    VSFlexGrid& g = *vsfItemDetail;
    // The number editor's commit steps on with the Down code of the keyboard (40).
    if (KeyCode == 40)
        KeyCode = Qt::Key_Down;
    try {
        auto inventory = InventorySettings();
        const int row = g.Row();
        const int column = g.Col();
        const int lastRow = g.Rows() - 1;
        bool shown = false;
        switch (KeyCode) {
        case Qt::Key_F3: {
            if (!LineHasItem(row))
                break;
            const QString mark = g.TextMatrix(row, col::Item::InventoryCode);
            QString next = QStringLiteral("1");
            if (mark == QLatin1String("1"))
                next = QStringLiteral("-1");
            else if (mark == QLatin1String("-1") && m_formType != 11 && m_formType != 4 && inventory
                     && inventory->EnableMatIssRcpt())
                next = QStringLiteral("-2");
            g.setTextMatrix(row, col::Item::InventoryCode, next);
            ShowLineMark(row);
            DoAmountCalculation();
            KeyCode = 0;
            break;
        }
        case Qt::Key_Backspace:
            KeyCode = 0;
            shown = true;
            if (column <= FirstVisibleItemColumn()) {
                if (row <= 1)
                    LeaveItemGrid(false);
                else if (!LineHasItem(row - 1))
                    g.Select(row - 1, column);
                else
                    g.Select(row - 1, LastVisibleLineColumn());
            } else if (!LineHasItem(row - 1)) {
                g.Select(row, FirstVisibleItemColumn());
            } else {
                const int previous = PreviousVisibleItemColumn(column);
                if (previous >= 0)
                    g.Select(row, previous);
            }
            break;
        case Qt::Key_Escape:
            KeyCode = 0;
            close();
            return;
        case Qt::Key_Right:
            shown = true;
            if (NextVisibleItemColumn(column) < 0) {
                if (row < lastRow) {
                    KeyCode = 0;
                    g.Select(row + 1, ItemStartColumn());
                } else {
                    KeyCode = 0;
                    LeaveItemGrid(true);
                }
            }
            break;
        case Qt::Key_Left:
            shown = true;
            if (column <= FirstVisibleItemColumn()) {
                KeyCode = 0;
                if (row <= 1)
                    LeaveItemGrid(false);
                else
                    g.Select(row - 1, LastVisibleLineColumn());
            }
            break;
        case Qt::Key_Return:
        case Qt::Key_Enter:
            KeyCode = 0;
            shown = EnterWalk();
            break;
        case Qt::Key_Delete:
            if (Shift != 0)
                break;
            KeyCode = 0;
            DeleteItemLine();
            shown = true;
            break;
        case Qt::Key_Down:
            if (row >= lastRow) {
                KeyCode = 0;
                LeaveItemGrid(true);
            }
            break;
        case Qt::Key_Up:
            if (row <= 1) {
                KeyCode = 0;
                LeaveItemGrid(false);
            }
            break;
        case Qt::Key_E:
            if (Shift != 4)
                break;
            KeyCode = 0;
            RepeatLineAbove();
            shown = true;
            break;
        case Qt::Key_L:
            if (Shift <= 1)
                break;
            KeyCode = 0;
            vsfItemDetail_DblClick();
            break;
        case Qt::Key_Space:
            KeyCode = 0;
            ItemGridSpaceAction();
            break;
        default:
            break;
        }
        if (shown && g.Row() >= g.FixedRows() && g.Col() >= 0)
            g.ShowCell(g.Row(), g.Col());
    } catch (...) {
        modGloble::ReportError(QStringLiteral("frmTransInvAdd"), QStringLiteral("vsfItemDetail_KeyDown"));
    }
}

// Enter: columns 2, 3, 5 and 6 open their lists, the others step on. True when the cursor
// stays in the grid to be shown.
bool frmTransInvAdd::EnterWalk()
{
    VSFlexGrid& g = *vsfItemDetail;
    const int row = g.Row();
    const int column = g.Col();
    const int lastRow = g.Rows() - 1;
    auto nextLine = [&] {
        if (row >= lastRow) {
            LeaveItemGrid(true);
            return false;
        }
        g.Select(row + 1, ItemStartColumn());
        return true;
    };
    if (column == col::Item::Group) {
        const bool item = LineHasItem(row - 1), group = LineHasGroup(row - 1);
        if (!item && !group) {
            LeaveItemGrid(true);
            return false;
        }
        if (item && group) {
            ItemGridSpaceAction();
            return false;
        }
        if (group) {
            Message(QStringLiteral("Please Specify Item Name"));
            g.Select(row - 1, col::Item::ItemName);
        } else {
            Message(QStringLiteral("Please Specify Group Name"));
            g.Select(row - 1, col::Item::Group);
        }
        return true;
    }
    if (column == col::Item::ItemName) {
        if (LineHasItem(row - 1))
            ItemGridSpaceAction();
        else
            LeaveItemGrid(true);
        return false;
    }
    const bool item = LineHasItem(row);
    if (item && (column == col::Item::Shade || column == col::Item::Size)) {
        ItemGridSpaceAction();
        return false;
    }
    if (!item) {
        LeaveItemGrid(true);
        return false;
    }
    if (column < col::Item::Amount) {
        if (column == col::Item::Qty && m_invoiceSettings && m_invoiceSettings->ItemWiseDesc()
            && m_invoiceSettings->NoOfOpField() != 0)
            DisplayItemOpField();
        const int next = NextVisibleItemColumn(column);
        if (next >= 0)
            g.Select(row, next);
        return true;
    }
    const bool textColumns = !g.ColHidden(col::Item::Narration) || !g.ColHidden(col::Item::ChallanDate);
    if (textColumns && column < col::Item::ChallanDate) {
        const int next = NextVisibleItemColumn(column);
        if (next >= 0) {
            g.Select(row, next);
            return true;
        }
    }
    return nextLine();
}

void frmTransInvAdd::DeleteItemLine()
{
    VSFlexGrid& g = *vsfItemDetail;
    const int row = g.Row();
    if (row < g.FixedRows() || Calculation().IsEmptyItemRow(row))
        return;
    if (Message(QStringLiteral("     Delete Row Detail ???"), clsInformation::IconQuestion, clsInformation::StyleYesNo)
        != 0)
        return;
    const int lastRow = g.Rows() - 1;
    for (int r = row; r < lastRow; ++r) {
        for (int c = 1; c < g.Cols(); ++c)
            g.setTextMatrix(r, c, g.TextMatrix(r + 1, c));
        // The line's serial numbers move with it; the deleted line's go with it.
        g.setRowData(r, g.RowData(r + 1));
        ShowLineMark(r);
        CopyQuantityRow(r + 1, r);
    }
    for (int c = 1; c < g.Cols(); ++c)
        g.setTextMatrix(lastRow, c, QString());
    g.setRowData(lastRow, QVariant());
    ShowLineMark(lastRow);
    CopyQuantityRow(-1, lastRow);
    DoAmountCalculation();
}

void frmTransInvAdd::RepeatLineAbove()
{
    VSFlexGrid& g = *vsfItemDetail;
    const int row = g.Row();
    const int lastRow = g.Rows() - 1;
    if (row < 2 || !LineHasItem(row - 1))
        return;
    if (LineHasItem(row)) {
        if (LineHasItem(lastRow))
            return;
        if (Message(QStringLiteral("Do You Want Add One\nMore Item In Detail ???"), clsInformation::IconQuestion,
                    clsInformation::StyleYesNo)
            != 0)
            return;
        // The lines from here down move one row down; the last row's falls off.
        for (int r = lastRow; r > row; --r) {
            for (int c = 1; c < g.Cols(); ++c)
                g.setTextMatrix(r, c, g.TextMatrix(r - 1, c));
            g.setRowData(r, g.RowData(r - 1));
            ShowLineMark(r);
            CopyQuantityRow(r - 1, r);
        }
    }
    for (int c = 1; c < g.Cols(); ++c)
        g.setTextMatrix(row, c, g.TextMatrix(row - 1, c));
    // A repeated line is a new line: no serial numbers of its own yet.
    g.setRowData(row, QVariant());
    ShowLineMark(row);
    CopyQuantityRow(row - 1, row);
    for (int r = 1; r <= lastRow; ++r)
        g.setTextMatrix(r, col::Item::Serial, QString::number(r) + QLatin1Char('.'));
    DoAmountCalculation();
    if (row < lastRow)
        g.Select(row + 1, g.Col());
}

void frmTransInvAdd::CopyQuantityRow(int from, int to)
{
    frmTransInvQuantity* dialog = QuantityDialog();
    if (!dialog)
        return;
    VSFlexGrid& store = dialog->Store();
    if (to < 1 || to >= store.Rows() || from >= store.Rows())
        return;
    for (int c = 0; c < frmTransInvQuantity::FieldCount && c < store.Cols(); ++c)
        store.setTextMatrix(to, c, from < 1 ? QString() : store.TextMatrix(from, c));
}

// ---- opening the cell editors ---------------------------------------------------------------------

void frmTransInvAdd::ItemGridSpaceAction()
{
    VSFlexGrid& g = *vsfItemDetail;
    const int row = g.Row();
    const int column = g.Col();
    if (row < g.FixedRows())
        return;
    auto inventory = InventorySettings();
    const bool groupWithItem = inventory && inventory->GroupWithItem();
    const QString emptyRow = QStringLiteral("Empty Row No. %1 Not Allow").arg(row - 1);
    switch (column) {
    case col::Item::Group:
        if (!LineHasGroup(row - 1)) {
            Message(emptyRow);
            g.setTextMatrix(row, column, QString());
            g.Select(row - 1, column);
            return;
        }
        if (!LineHasItem(row - 1)) {
            Message(QStringLiteral("Please Specify Item Name"));
            g.setTextMatrix(row, column, QString());
            g.Select(row - 1, col::Item::ItemName);
            return;
        }
        OpenCellList(col::Editor::Group);
        return;
    case col::Item::ItemName:
        if (groupWithItem && !LineHasGroup(row)) {
            if (row == 1) {
                g.setTextMatrix(row, column, QString());
                Message(QStringLiteral("Please Specify Group Name First"));
                g.Select(row, col::Item::Group);
            } else {
                LeaveItemGrid(true);
            }
            return;
        }
        if (!LineHasItem(row - 1)) {
            g.setTextMatrix(row, column, QString());
            Message(emptyRow);
            g.Select(row - 1, column);
            return;
        }
        OpenCellList(col::Editor::Item);
        return;
    case col::Item::Size:
    case col::Item::Shade:
        if (!LineHasItem(row)) {
            Message(QStringLiteral("Please Enter Item Name"));
            g.setTextMatrix(row, column, QString());
            g.Select(row, col::Item::ItemName);
            return;
        }
        OpenCellList(column == col::Item::Size ? col::Editor::Size : col::Editor::Shade);
        return;
    case col::Item::Unit:
        if (!LineHasItem(row)) {
            Message(QStringLiteral("Please Enter Item Name"));
            g.Select(row, col::Item::ItemName);
            return;
        }
        OpenCellList(col::Editor::Unit);
        return;
    default:
        return;
    }
}

void frmTransInvAdd::PlaceCellEditor(QWidget* editor, int row, int column)
{
    VSFlexGrid& g = *vsfItemDetail;
    const QPoint cell = g.mapTo(this, QPoint(g.ColPos(column) / Twips, g.RowPos(row) / Twips));
    editor->setGeometry(cell.x(), cell.y(), qMax((g.ColWidth(column) - 15) / Twips, 10),
                        qMax((g.RowHeight(row) - 15) / Twips, 10));
}

void frmTransInvAdd::OpenCellList(int index)
{
    VSFlexGrid& g = *vsfItemDetail;
    const int row = g.Row();
    const int column = g.Col();
    SmartTextBox* editor = txtSmartCombo1.value(index);
    if (!editor)
        return;
    g.ShowCell(row, column);
    if (index == col::Editor::Item) {
        auto inventory = InventorySettings();
        if (inventory && inventory->GroupWithItem())
            ReloadItemListByGroup(row);
    }
    SmartComboList* list = CellEditorList(index);
    PlaceCellEditor(editor, row, column);
    if (IPickList* pick = editor->List())
        modEntryFunction::DataCombo1_Let(*editor, *pick, g.TextMatrix(row, column));
    editor->show();
    editor->raise();
    if (list) {
        list->move(editor->x(), editor->y() + editor->height() + 60 / Twips);
        if (index != col::Editor::Item)
            list->setFixedWidth(editor->width());
        list->show();
        list->raise();
    }
    m_entry.EditRow = row;
    m_entry.EditCol = column;
    editor->setFocus(Qt::OtherFocusReason);
}

// The item list of the line's group, narrowed to the items of the account chosen in the
// header where items carry their sales or purchase account.
void frmTransInvAdd::ReloadItemListByGroup(int row)
{
    const QString group = vsfItemDetail->TextMatrix(row, col::Item::GroupCode);
    const int account = m_entry.ItemListAccountCode;
    clsMaster::Conditions filter;
    if (account != 0) {
        switch (m_formType) {
        case 2: case 4: case 5: case 10:
            filter.push_back({QStringLiteral("CM4"), qint64(account)});
            break;
        case 3: case 9: case 11:
            filter.push_back({QStringLiteral("CM3"), qint64(account)});
            break;
        default:
            return;
        }
    }
    filter.push_back({QStringLiteral("ParentGrp"), qint64(Val(group))});
    PickListLayout layout;
    m_entry.ItemListRecordset = m_detail.LoadItemMaster4(filter, layout);
    SmartComboList* list = ItemList();
    if (!list)
        return;
    modPickListFill::Fill(*list, m_entry.ItemListRecordset);
    // The " None" row above the items, as the list opens with.
    list->AddItem(QString(QChar(20)) + QStringLiteral(" None|0"), 0);
}

void frmTransInvAdd::vsfItemDetail_KeyPress(int& KeyAscii)
{
    VSFlexGrid& g = *vsfItemDetail;
    try {
        const int row = g.Row();
        const int column = g.Col();
        if (row < g.FixedRows())
            return;
        if (column == col::Item::Group || column == col::Item::ItemName || column == col::Item::Size
            || column == col::Item::Shade) {
            if (!IsLetterOrDigit(KeyAscii))
                return;
            g.setTextMatrix(row, column, QString(QChar(KeyAscii)));
            int space = Qt::Key_Space;
            vsfItemDetail_KeyDown(space, 0);
            KeyAscii = 0;
            return;
        }
        if (!IsNumberColumn(column))
            return;
        if (!(KeyAscii >= '0' && KeyAscii <= '9') && KeyAscii != '.')
            return;
        auto inventory = InventorySettings();
        if (inventory && inventory->DiffActualBillQty() && (column == col::Item::Qty || column == col::Item::Price))
            return;
        if (!LineHasItem(row)) {
            Message(QStringLiteral("Please Enter Item Name"));
            g.Select(row, col::Item::ItemName);
            return;
        }
        SmartTextBox* editor = txtSmartText1.value(col::Editor::ItemNumber);
        if (!editor)
            return;
        auto entry = EntrySettings();
        QString tag = QStringLiteral("C00G");
        if (column == col::Item::GrossQty || column == col::Item::LessQty || column == col::Item::Qty
            || column == col::Item::FreeQty)
            tag = QStringLiteral("Q00G");
        else if (column == col::Item::Price && entry && entry->Price3Digit())
            tag = QStringLiteral("R00G");
        editor->setTag(tag);
        g.ShowCell(row, column);
        PlaceCellEditor(editor, row, column);
        editor->show();
        editor->raise();
        m_entry.EditRow = row;
        m_entry.EditCol = column;
        editor->setFocus(Qt::OtherFocusReason);
        editor->setText(QString(QChar(KeyAscii)));
        editor->setSelStart(1);
        KeyAscii = 0;
    } catch (...) {
        modGloble::ReportError(QStringLiteral("frmTransInvAdd"), QStringLiteral("vsfItemDetail_KeyPress"));
    }
}

void frmTransInvAdd::vsfItemDetail_LostFocus()
{
    try {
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
    if (inventory && inventory->ItemSerailNumber() && value != 0) {
        m_commits.BarCodeTemplate = QStringLiteral("ITEM_SERAIL");
        long serial = long(std::llround(value));
        m_detail.IsValidItemSerialNumber(serial);
        return;
    }
    QString field;
    if (!BarCodeField(QChar(201), m_commits.EnteredBarCode, m_commits.BarCodeTemplate, field))
        return;
    if (items) {
        const int found = items->FindRow(NumberText(Val(field)), 0, items->Cols() - 1, false, true);
        if (found >= 0)
            ScannedItemFound(Row, found);
    }
    const std::pair<QChar, int> parts[] = {{QChar(202), col::Editor::Shade}, {QChar(203), col::Editor::Size}};
    for (const auto& [marker, index] : parts) {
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
    vsfItemDetail_RowColChange();

    long party = 0;
    if (SmartComboList* parties = ComboList(col::Header::Party); parties && parties->Row() >= 0)
        party = long(Val(parties->TextMatrix(parties->Row(), 1)));
    long itemCode = long(Val(code));
    long type = m_formType;
    m_detail.LoadItemDetail(party, itemCode, type);
    if (g.TextMatrix(Row, col::Item::InventoryCode).isEmpty())
        g.setTextMatrix(Row, col::Item::InventoryCode, QStringLiteral("1"));
}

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
    if (CellEditorActive())
        Cancel = true;
}

void frmTransInvAdd::vsfItemDetail_AfterUserResize(int Row, int Col)
{
    Q_UNUSED(Row);
    Q_UNUSED(Col);
    if (SmartComboList* items = vsfSmartCombo1.value(col::Editor::Item))
        items->setColWidth(0, vsfItemDetail->ColWidth(col::Item::ItemName));
    AlignTotalLabels();
    // The widths are stored as Apply stores them; the Apply button keeps its state.
    QPushButton* apply = Button(2);
    const bool applyShown = apply && !apply->isHidden();
    ApplyCommand();
    if (apply)
        apply->setVisible(applyShown);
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
        if (!LineHasItem(row)) {
            if (QPushButton* apply = Button(2))
                apply->setVisible(true);
            return;
        }
        const QString window = QStringLiteral("frmDisplayInventoryBooks");
        if (!modWindowRights::MayOpen(window, 2))
            return;
        const clsCompany* company = OpenCompany();
        const QDate current = company ? clsCompanyDefaults::ParseDayFirst(company->CurrentDate()) : QDate();
        QVariantMap properties;
        properties.insert(QStringLiteral("FormType"), 2);
        properties.insert(QStringLiteral("ItemCode"), qint64(Val(g.TextMatrix(row, col::Item::ItemCode))));
        properties.insert(QStringLiteral("ItemName"), g.TextMatrix(row, col::Item::ItemName));
        properties.insert(QStringLiteral("StartingDate"),
                          QStringLiteral("01/") + (current.isValid() ? current.toString(QStringLiteral("MM/yyyy")) : QString()));
        properties.insert(QStringLiteral("EndingDate"), company ? company->LastVoucherDate() : QString());
        clsWindowOpener::Open(window, properties, this);
    } catch (...) {
        modGloble::ReportError(QStringLiteral("frmTransInvAdd"), QStringLiteral("vsfItemDetail_DblClick"));
    }
}

// ---- current stock -------------------------------------------------------------------------------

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
        double stock = Val(g.TextMatrix(row, col::Item::ClosingStock));
        const bool order = m_formType == 12 || m_formType == 13;
        const bool outward = m_formType == 9 || m_formType == 10 || m_formType == 11 || m_formType == 33;
        const bool inward = m_formType == 2 || m_formType == 3 || m_formType == 4 || m_formType == 5
                            || m_formType == 31 || m_formType == 32;
        if (!order && (outward || inward)) {
            const QString item = g.TextMatrix(row, col::Item::ItemName);
            for (int r = 1; r < g.Rows() && LineHasItem(r); ++r) {
                if (g.TextMatrix(r, col::Item::ItemName) != item)
                    continue;
                frmTransInvQuantity* dialog = QuantityDialog();
                const bool actual = dialog && inventory && inventory->DiffActualBillQty() && r < dialog->Store().Rows();
                double q = actual ? Val(dialog->Store().TextMatrix(r, frmTransInvQuantity::ActualQuantity))
                                  : Val(g.TextMatrix(r, col::Item::Qty));
                const double mark = Val(g.TextMatrix(r, col::Item::InventoryCode));
                if (mark < 0)
                    q = -q;
                const double loaded = Val(g.TextMatrix(r, col::Item::LoadedQty));
                if (outward) {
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
        const int decimals = inventory ? inventory->QtyDecimalPlace() : 2;
        const clsString& str = DataManager().String1();
        QString text;
        if (stock > 0)
            text = QStringLiteral("Current Stock = ") + str.ChangeInThousand(NumberText(stock), quint8(decimals), false);
        else if (stock < 0)
            text = QStringLiteral("Current Stock = - ")
                   + str.ChangeInThousand(NumberText(std::fabs(stock)), quint8(decimals), false);
        else
            text = QStringLiteral("Current Stock = ")
                   + str.RoundIt(0, inventory ? inventory->QtyFormatString() : QStringLiteral("#0.00"), decimals);
        if (label)
            label->setText(text);
    } catch (...) {
        modGloble::ReportError(QStringLiteral("frmTransInvAdd"), QStringLiteral("vsfItemDetail_RowColChange"));
    }
}
