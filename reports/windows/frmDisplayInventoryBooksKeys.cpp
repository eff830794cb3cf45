// The inventory books window: the grid's key commands (opening, adding and deleting vouchers,
// the period, the detail and condensed views, the voucher-type, item and centre choices, the
// daily break-up) and the print keys.
#include "frmDisplayInventoryBooks.h"
#include "clsUserAction.h"

#include "clsCompany.h"
#include "clsDataManager.h"
#include "clsError.h"
#include "clsInformation.h"
#include "clsWindowOpener.h"
#include "modBusy.h"
#include "modCommon.h"
#include "modReportText.h"
#include "modWindowRights.h"
#include "ui/VSFlexGrid.h"

#include <QKeyEvent>
#include <QLabel>

namespace {

// The key tests compare shift with this value by equality, so Alt has to be the only modifier held
// for a command to match.
constexpr int kAlt = 4;

bool IsEnter(int key)
{
    // Qt reports the main Enter key as Key_Return and the keypad one as Key_Enter, so both are
    // accepted.
    return key == Qt::Key_Return || key == Qt::Key_Enter;
}

// The entry window of an inventory voucher type: invoices (orders, sales, purchases, returns,
// approvals, transfers, opening, excess and shortage stock) or production; empty for others.
QString InventoryEntryWindow(qint32 type)
{
    switch (type) {
    case 12: case 13: case 9: case 3: case 2: case 10: case 11: case 4: case 5: case 31: case 32: case 33:
        return QStringLiteral("frmTransInvAdd");
    case 6:
        return QStringLiteral("frmTransProduction");
    // Callers treat the empty name differently: DisplayVoucher opens nothing, while AddNewVoucher
    // falls back to frmTransVoucherAdd.
    default:
        return QString();
    }
}

} // namespace

// Reads a cell as a whole number and answers 0 for whatever names no voucher: column -1, a heading
// row, a row past the end, the totals row, blank or non-numeric text. "57" gives 57, "57.5" gives
// 0. The commands rely on this and test only for 0, so they can pass the current row and a kind's
// column unchecked.
qint32 frmDisplayInventoryBooks::RowNumber(int row, int column) const
{
    const VSFlexGrid* grid = Grid();
    if (column < 0 || row < grid->FixedRows() || row >= grid->Rows())
        return 0;
    const clsReportRow* line = ReportRow(row);
    if (line && line->RowKind() == clsReportRow::Total)
        return 0;
    bool ok = false;
    const qint32 value = grid->TextMatrix(row, column).trimmed().toInt(&ok);
    return ok ? value : 0;
}

// Builds the property list for an entry window. A formType of 0 and an invalid invoiceCode are
// left out of the list rather than sent as empty values; callers adding a voucher pass QVariant()
// for the code. This method hides the base class's one of the same name, hence the qualified call
// at the end.
int frmDisplayInventoryBooks::OpenEntryWindow(const QString& name, int formType, const QVariant& invoiceCode)
{
    clsWindowOpener::PropertyList properties;
    if (formType != 0)
        properties.emplace_back(QStringLiteral("FormType"), formType);
    if (invoiceCode.isValid())
        properties.emplace_back(QStringLiteral("InvoiceCode"), invoiceCode);
    properties.emplace_back(QStringLiteral("SubForm"), true);
    return frmReportWindow::OpenEntryWindow(name, properties);
}

// ---- the grid's keys -----------------------------------------------------------------------

void frmDisplayInventoryBooks::vsfDisplay_KeyDown(int& keyCode, int shift)
{
    const int type = FormType();
    const int typeCol = VchTypeColumn(type);
    const int codeCol = VchCodeColumn(type);
    VSFlexGrid* grid = Grid();
    try {
        // Enter and Space work with any modifier. The kinds without voucher columns (typeCol -1),
        // the heading row and hidden rows open nothing, though the key still counts as used
        // because keyCode is already 0.
        if (IsEnter(keyCode) || keyCode == Qt::Key_Space) {
            keyCode = 0;
            const int row = grid->Row();
            if (typeCol < 0 || row <= 0 || row >= grid->Rows() || grid->RowHidden(row))
                return;
            // Remembered before the voucher opens, because DisplayVoucher ends in a reload.
            setRememberedRow(row);
            // The Alt+F2 test must stay ahead of the next branch, which takes F2 with any modifier
            // and would swallow it.
            DisplayVoucher(typeCol, codeCol);
        } else if (keyCode == Qt::Key_F2 && shift == kAlt) {
            keyCode = 0;
            ChangePeriod(true);
        } else if (keyCode == Qt::Key_F2) {
            keyCode = 0;
            // Only the day book passes false, so in the other kinds F2 and Alt+F2 do the same.
            ChangePeriod(type != 1);
        } else if (keyCode == Qt::Key_D && shift == kAlt) {
            keyCode = 0;
            DeleteRowVoucher();
        } else if (keyCode == Qt::Key_A && shift == kAlt) {
            keyCode = 0;
            if (type == 1)
                AddNewVoucher(typeCol);
        } else if (keyCode == Qt::Key_I && shift == kAlt) {
            keyCode = 0;
            AddInvoice();
        } else if (keyCode == Qt::Key_F1 && shift == kAlt) {
            // Unlike the branches above, keyCode is cleared only when the kind has two views;
            // otherwise the key is left as it came.
            if (type == 1 || type == 4 || IsRegister()) {
                keyCode = 0;
                SwitchView();
            }
        } else if (keyCode == Qt::Key_F4 && shift == 0) {
            keyCode = 0;
            if (type == 1)
                ChooseVoucherType();
            else if (type == 2 || type == 3)
                ChooseMaster(11, 6);
            else if (type == 4)
                ChooseMaster(13, 11);
        } else if (keyCode == Qt::Key_F6 && shift == 0 && (type == 2 || type == 3)) {
            keyCode = 0;
            DailyBreakUp();
        }
    } catch (...) {
        // Catches what the commands without a handler of their own throw, such as AddNewVoucher or
        // ChangePeriod.
        DataManager().Error().ErrorHandler(objectName(), QStringLiteral("vsfDisplay_KeyDown"));
    }
}

void frmDisplayInventoryBooks::DisplayVoucher(int typeColumn, int codeColumn)
{
    // The row's type picks the window and is also passed to it as FormType: type 9 opens
    // frmTransInvAdd with FormType 9. A type without an entry window opens nothing and only
    // reloads; a missing right to modify returns before the reload.
    try {
        const int row = Grid()->Row();
        const qint32 code = RowNumber(row, codeColumn);
        if (code == 0)
            return;
        const qint32 type = RowNumber(row, typeColumn);
        const QString window = InventoryEntryWindow(type);
        if (!window.isEmpty()) {
            if (!modWindowRights::MayModifyVoucher(type))
                return;
            OpenEntryWindow(window, type, QString::number(code));
        }
        // The voucher may have been changed or deleted there.
        ReLoadDisplayData();
    } catch (...) {
        DataManager().Error().ErrorHandler(objectName(), QStringLiteral("DisplayVoucher"));
    }
}

void frmDisplayInventoryBooks::AddNewVoucher(int typeColumn)
{
    const qint32 type = RowNumber(Grid()->Row(), typeColumn);
    // The totals row and an empty book name no voucher type.
    if (type == 0)
        return;
    QString window = InventoryEntryWindow(type);
    if (window.isEmpty())
        window = QStringLiteral("frmTransVoucherAdd");
    if (!modWindowRights::MayEnterVoucher(type))
        return;
    // Only a result of 1 reloads the book, whereas DisplayVoucher ignores the result and reloads
    // anyway.
    if (OpenEntryWindow(window, type, QVariant()) == 1)
        ReLoadDisplayData();
}

void frmDisplayInventoryBooks::AddInvoice()
{
    // The invoice window starts with a sale.
    if (!modWindowRights::MayEnterVoucher(9))
        return;
    // With 0 no FormType is sent, so the right checked above is the one for type 9.
    if (OpenEntryWindow(QStringLiteral("frmTransInvAdd"), 0, QVariant()) == 1)
        ReLoadDisplayData();
}

void frmDisplayInventoryBooks::DeleteRowVoucher()
{
    // Whatever the command changed is offered to be carried forward again once it is over.
    const clsUserAction userCommand;
    VSFlexGrid* grid = Grid();
    const int type = FormType();
    const int row = grid->Row();
    const qint32 code = RowNumber(row, VchCodeColumn(type));
    if (code == 0)
        return;
    // The voucher's date stands on its first row.
    if (FrozenForBooks(RowVoucherDate(row)))
        return;
    const qint32 vchType = RowNumber(row, VchTypeColumn(type));
    if (!AskDeleteVoucher(vchType, code))
        return;
    // Reached only once the user has agreed. A row without a voucher, a frozen date or a declined
    // question returns earlier and leaves the previous value in place.
    m_lastDeletion = m_books.DeleteVoucher(vchType, code);
    setRememberedRow(row);
    if (m_lastDeletion)
        ReLoadDisplayData();
}

void frmDisplayInventoryBooks::ChangePeriod(bool period)
{
    if (AskNewPeriod(period))
        ReLoadDisplayData();
    // Set even if the user gave up the question; after a change it follows the reload, so it shows
    // the new period.
    SetHeadingLine(QStringLiteral("From ") + PeriodText());
}

void frmDisplayInventoryBooks::SwitchView()
{
    VSFlexGrid* grid = Grid();
    ShowBusy(QStringLiteral("Changing Display Format . . ."));
    // These ranges suit the day book: columns 4 to 8 belong to the detailed view, 12 and 13 to the
    // condensed one. Material centre registers use 4 to 11 and 15 to 17, the other registers 3 to
    // 7 with 12 and 13. They must follow the column order of the grid set-up methods.
    int firstDetail = 4, lastDetail = 8, firstCondensed = 12, lastCondensed = 13;
    if (FormType() == 4) {
        lastDetail = 11;
        firstCondensed = 15;
        lastCondensed = 17;
    } else if (IsRegister()) {
        firstDetail = 3;
        lastDetail = 7;
    }
    // The view to switch to, taken once before any column changes and used by all the steps below.
    const bool condensed = !Condensed();
    for (int c = firstDetail; c <= lastDetail; ++c)
        grid->setColHidden(c, condensed);
    for (int c = firstCondensed; c <= lastCondensed; ++c)
        grid->setColHidden(c, !condensed);
    // The first row is for the detailed view, the second for the condensed one; the four columns
    // grow from 4800 to 7400 in total.
    const int widths[2][4] = {{1300, 1000, 1000, 1500}, {1500, 1500, 1500, 2900}};
    for (int c = 0; c < 4; ++c)
        grid->setColWidth(c, widths[condensed ? 1 : 0][c]);
    const int rows = grid->Rows();
    for (int r = grid->FixedRows(); r < rows; ++r) {
        const clsReportRow* line = ReportRow(r);
        // RowData holds the line's index into m_excluded. Excluded lines stay hidden in both
        // views; without this test, going back to detail would show items outside the chosen
        // group. An index beyond the vector counts as not excluded.
        const int index = grid->RowData(r).toInt();
        const bool excluded = index >= 0 && index < int(m_excluded.size()) && m_excluded[size_t(index)];
        const bool detail = line && line->RowKind() == clsReportRow::Detail;
        grid->setRowHidden(r, excluded || (condensed && detail));
    }
    // Back to the first row of the current voucher, or the first row.
    int cur = grid->Row();
    const int codeCol = VchCodeColumn(FormType());
    // An empty first column marks a continuation row. If voucher 57 fills rows 5 to 7 with column
    // 0 filled only in row 5, a cursor on 7 climbs to 6 and then 5. A row with no code goes to row
    // 1.
    if (cur >= 1 && cur < rows && grid->TextMatrix(cur, 0).isEmpty()) {
        const QString code = grid->TextMatrix(cur, codeCol);
        if (code.isEmpty()) {
            cur = 1;
        } else {
            while (cur > 1 && grid->TextMatrix(cur, 0).isEmpty() && grid->TextMatrix(cur - 1, codeCol) == code)
                --cur;
        }
    }
    // A cursor that is out of range or on a hidden row moves to row 1, or to 0 when the grid has
    // only its heading.
    if (cur < 1 || cur >= rows || grid->RowHidden(cur))
        cur = rows > 1 ? 1 : 0;
    grid->setRow(cur);
    grid->ShowCell(cur, 0);
    PlaceLabels();
    HideBusy();
}

void frmDisplayInventoryBooks::ChooseVoucherType()
{
    clsWindowOpener::PropertyList properties{{QStringLiteral("FormType"), 1},
                                             {QStringLiteral("MasterCode1"), m_vchTypeFilter},
                                             {QStringLiteral("FormHeadder"), QStringLiteral("Voucher Type")}};
    if (!clsWindowOpener::Open(QStringLiteral("frmUtilVchType"), properties, this))
        return;
    // The window answers through the same list, read here by position, so the order of the entries
    // above matters. A FormType other than 0 on return leaves the filter unchanged.
    if (properties[0].second.toInt() != 0)
        return;
    // A returned -1 is stored as 0, the filter's value for every type.
    qint32 chosen = properties[1].second.toInt();
    if (chosen == -1)
        chosen = 0;
    if (chosen == m_vchTypeFilter)
        return;
    ShowBusy(QStringLiteral("Change Voucher Types ..."));
    m_vchTypeFilter = chosen;
    ReLoadDisplayData();
    HideBusy();
}

void frmDisplayInventoryBooks::ChooseMaster(int formType, int masterFormType)
{
    const auto picked = PickMaster({{QStringLiteral("FormType"), formType},
                                    {QStringLiteral("MasterFormType"), masterFormType},
                                    {QStringLiteral("MasterCode1"), m_itemCode}});
    if (!picked)
        return;
    // Code, name and group path change together so that they describe the same master. In the
    // Material Center Register the picked centre lands here too, since ItemCode names the centre
    // there.
    m_itemCode = picked->code;
    m_itemName = picked->name;
    m_itemGroupString = picked->codeString;
    ReLoadDisplayData();
}

void frmDisplayInventoryBooks::DailyBreakUp()
{
    // Passes on the current item and period; nothing is read back, so no reload follows.
    QVariantMap properties{{QStringLiteral("FormType"), 2},
                           {QStringLiteral("ItemCode"), m_itemCode},
                           {QStringLiteral("ItemName"), m_itemName},
                           {QStringLiteral("StartingDate"), StartingDate()},
                           {QStringLiteral("EndingDate"), EndingDate()}};
    clsWindowOpener::Open(QStringLiteral("frmDisplayInventorySummary"), properties, this);
}

// ---- printing ------------------------------------------------------------------------------

bool frmDisplayInventoryBooks::ListKey(QKeyEvent* event)
{
    // The keypad flag is dropped so that it cannot spoil the exact comparison with Alt below.
    const Qt::KeyboardModifiers shift = event->modifiers() & ~Qt::KeypadModifier;
    const int key = event->key();
    if (shift != Qt::AltModifier || (key != Qt::Key_V && key != Qt::Key_P))
        return false;
    const bool preview = key == Qt::Key_V;
    const int type = FormType();
    const bool nothing = type == 13 || type == 14 || LayoutOf() == Layout::None;
    // One row means the heading alone, so there is nothing to print.
    if (nothing || Grid()->Rows() <= 1) {
        modGloble::ShowMessage(preview ? QStringLiteral("No Data For Printing") : QStringLiteral("No Data Found for Print"),
                               clsInformation::IconStop, clsInformation::StyleOk);
        // True means the key was dealt with, not that something was printed; for the same reason
        // the result of PrintBook is not used below.
        return true;
    }
    PrintBook(preview);
    return true;
}
