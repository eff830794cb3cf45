/*
 * Edits the opening stock of one item as lines of shade, size, quantity and MRP. The lines live in
 * m_lines; the grid is a picture of them that is repainted after a change. Two pick fields and one
 * number field float over the current cell, and leaving one enters its value in the line, repaints
 * the row and moves to the next cell. A nonzero m_code means a stored item, whose lines are loaded
 * on first show and saved by Ok; with m_code 0 the lines stay in memory for the opener. Code that
 * closes an editor raises m_discardEditors first, so that the loss of focus enters nothing.
 */
#include "frmMasterItemOpStock.h"
#include "ui/modTwips.h"

#include "SmartComboList.h"
#include "SmartTextBox.h"
#include "clsCompany.h"
#include "clsConfigFeatureInventory.h"
#include "clsConfigFeatureVoucherEntry.h"
#include "clsConfigInvLabel.h"
#include "clsConstants.h"
#include "clsDataManager.h"
#include "clsInformation.h"
#include "clsMaster.h"
#include "clsMasterPickList.h"
#include "clsPickListEntry.h"
#include "clsString.h"
#include "clsWindowOpener.h"
#include "modCommon.h"
#include "modEntryFunction.h"
#include "modPickListFill.h"
#include "modRecordEvents.h"
#include "ui/VSFlexGrid.h"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QTimer>
#include <QVBoxLayout>

namespace {

constexpr modTwips::Unit Twips{};
// Row 0 of the grid is the heading, so grid row n shows line n and the last usable row is GridRows
// - 1.
constexpr int GridRows = clsOpStockLines::RowCount + 1;
// These two numbers choose the pick list, and are passed as FormType to the window that creates a
// new shade or size; SizeType also serves the lookup of a size by name. The uses must stay in
// step.
constexpr int ShadeType = 52;
constexpr int SizeType = 51;
const char* const kCaption = "Item Opening Stock";

QString NoneRow()
{
    return QString(QChar(20)) + QStringLiteral(" None");
}

// Returns the button chosen. For a Yes/No question the callers here take 0 as Yes and 1 as No.
int Tell(const QString& text, int icon, int style = clsInformation::StyleOk)
{
    return modGloble::ShowMessage(text, icon, style);
}

// A number typed in the numeric editor; false for a text that is none.
bool TypedNumber(const QString& text, double& value)
{
    // Commas are dropped before the conversion, so "1,250.50" gives 1250.5. An empty text does not
    // convert: the result is false and value is 0.
    bool ok = false;
    QString plain = text.trimmed();
    plain.remove(QLatin1Char(','));
    value = plain.toDouble(&ok);
    return ok;
}

} // namespace

frmMasterItemOpStock::frmMasterItemOpStock(QWidget* parent)
    : frmRecordWindow(parent, "frmMasterItemOpStock", QString::fromLatin1(kCaption), "objMasterItemOpStock")
{
    // Relies on the base constructor having installed a vertical box layout; the cast does not
    // check it.
    auto* outer = static_cast<QVBoxLayout*>(layout());
    m_shoe = new VSFlexGrid(this);
    m_shoe->setObjectName(QStringLiteral("vsfShoeDetail_0"));
    outer->addWidget(m_shoe);
    m_totalLabel = new QLabel(QStringLiteral("0.00"), this);
    m_totalLabel->setObjectName(QStringLiteral("lblLabel_2"));
    m_totalLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    auto* totalRow = new QHBoxLayout;
    totalRow->addWidget(m_totalLabel);
    totalRow->addStretch();
    outer->addLayout(totalRow);

    // Index 0 is the shade picker and 1 the size picker, here and in FillList, OpenPicker,
    // PickerLeft and NewMasterFromPicker. The handlers capture index by value because the loop
    // variable is gone when they run.
    for (int index = 0; index < 2; ++index) {
        auto* list = new SmartComboList(this);
        list->setObjectName(QStringLiteral("vsfSmartCombo1_%1").arg(index));
        list->hide();
        m_lists[index] = list;
        auto* picker = new SmartTextBox(this, EntryFamily::DataCombo1);
        picker->setObjectName(QStringLiteral("txtSmartCombo1_%1").arg(index));
        picker->setTag(QStringLiteral("000G"));
        picker->setFrame(false);
        picker->setList(list);
        picker->hide();
        picker->installEventFilter(this);
        m_pickers[index] = picker;
        connect(picker, &SmartTextBox::LostFocus, this, [this, index] { PickerLeft(index); });
        connect(picker, &SmartTextBox::KeyDown, this,
                [this, index](int& KeyCode, int Shift) { PickerKeyDown(index, KeyCode, Shift); });
        // Emptying the field by hand brings the whole list back. The focus test keeps a clear()
        // made after hide() from reopening it.
        connect(picker, &QLineEdit::textChanged, this, [this, index](const QString& text) {
            if (text.isEmpty() && m_pickers[index]->hasFocus())
                m_lists[index]->ShowList();
        });
    }
    m_number = new SmartTextBox(this, EntryFamily::TextBox1);
    m_number->setObjectName(QStringLiteral("txtSmartText1_2"));
    m_number->setTag(QStringLiteral("Q00G"));
    m_number->setFrame(false);
    m_number->hide();
    m_number->installEventFilter(this);
    // The row is noted when the editor gets the focus, so the number goes to the line it was typed
    // for even if the grid's current row has moved by the time NumberLeft runs.
    connect(m_number, &SmartTextBox::GotFocus, this, [this] { m_editingRow = m_shoe->Row(); });
    connect(m_number, &SmartTextBox::Validate, this, [this](bool& Cancel) { NumberCheck(Cancel); });
    connect(m_number, &SmartTextBox::LostFocus, this, [this] { NumberLeft(); });

    setMainButtonCaption(QStringLiteral("&Ok"));
    setStatusText(QStringLiteral("Alt+E=>Duplicate Entry   Del=>Delete Line"));
    setDeferredOpening(true);
    // These calls need the widgets made above: SetUpGrid ends by writing the total into
    // m_totalLabel, and FillList fills m_lists.
    SetUpGrid();
    FillList(0);
    FillList(1);
    m_shoe->installEventFilter(this);
    connect(m_shoe, &VSFlexGrid::AfterRowColChange, this,
            [this](int, int, int newRow, int newCol) { m_shoe->ShowCell(newRow, newCol); });
    Finish();
}

// The child widgets are destroyed by the QWidget destructor, after this class's own members, so a
// focus signal sent at that time would run a handler on members that no longer exist.
frmMasterItemOpStock::~frmMasterItemOpStock()
{
    // The editors go after the lines: nothing of theirs may reach this window then.
    for (SmartTextBox* editor : {m_pickers[0], m_pickers[1], m_number})
        editor->disconnect(this);
    m_shoe->removeEventFilter(this);
    ReleaseRecord();
}

void frmMasterItemOpStock::SetUpGrid()
{
    QString shade = QStringLiteral("Shade");
    QString size = QStringLiteral("Size");
    // The company's own captions for shade and size replace the defaults when a company is open
    // and has labels configured.
    if (const clsCompany* company = OpenCompany(); company && company->ConfigInvLabel()) {
        shade = company->ConfigInvLabel()->Label6();
        size = company->ConfigInvLabel()->Label7();
    }
    // With this switch on, the MRP depends on the size: in pick mode PickerLeft sets it to 0 when
    // a shade is entered and looks it up when the size is chosen. With it off, the line takes
    // m_mrp as it stands.
    m_mrpBySize = MasterObject()
                      .GetCustomFieldValue(QStringLiteral("Config"), QStringLiteral("B12"),
                                           QStringLiteral("RecType = 8 And Type = 0"))
                      .toBool();
    m_shoe->setRows(GridRows);
    m_shoe->setCols(7);
    m_shoe->setFixedRows(1);
    m_shoe->setFixedCols(1);
    m_shoe->setEditable(0);
    m_shoe->setTextMatrix(0, 0, QStringLiteral("S No."));
    m_shoe->setTextMatrix(0, ColShade, shade);
    m_shoe->setTextMatrix(0, ColSize, size);
    m_shoe->setTextMatrix(0, ColQuantity, QStringLiteral("Quantity"));
    m_shoe->setTextMatrix(0, ColMRP, QStringLiteral("MRP"));
    m_shoe->setColWidth(0, 600);
    m_shoe->setColWidth(ColShade, 1995);
    m_shoe->setColWidth(ColSize, 1005);
    m_shoe->setColWidth(ColQuantity, 1200);
    m_shoe->setColWidth(ColShadeCode, 345);
    m_shoe->setColWidth(ColMRP, 1500);
    m_shoe->setColAlignment(ColShade, flexAlignLeftCenter);
    m_shoe->setColAlignment(ColSize, flexAlignLeftCenter);
    m_shoe->setColAlignment(ColQuantity, flexAlignRightCenter);
    m_shoe->setColAlignment(ColMRP, flexAlignRightCenter);
    // The two code columns are filled by ShowRow but not read back; the codes that count are those
    // in m_lines.
    m_shoe->setColHidden(ColShadeCode, true);
    m_shoe->setColHidden(ColSizeCode, true);
    for (int row = 1; row < GridRows; ++row)
        m_shoe->setTextMatrix(row, 0, QString::number(row) + QLatin1Char('.'));
    m_shoe->setMinimumHeight(14 * m_shoe->RowHeight(0) / Twips + 4);
    m_shoe->setMinimumWidth((600 + 1995 + 1005 + 1200 + 1500) / Twips + 24);
    // The widths up to and including the quantity column, 4800 twips in all, so the right-aligned
    // total ends beneath the quantities.
    m_totalLabel->setFixedWidth((600 + 1995 + 1005 + 1200) / Twips);
    m_shoe->Select(1, ColShade);
    ShowTotalQuantity();
}

// Called again after a new shade or size is created, so it must rebuild the list completely.
void frmMasterItemOpStock::FillList(int index)
{
    SmartComboList& list = *m_lists[index];
    modPickListFill::Fill(list, clsMasterPickList().Load(2, index == 0 ? ShadeType : SizeType));
    // Only shades get a none row, placed first. It carries no code, which PickerLeft reads as 0
    // and then leaves the line's shade alone.
    if (index == 0)
        list.AddItem(NoneRow() + QLatin1Char('|'), 0);
    list.setColWidth(0, 4995);
}

void frmMasterItemOpStock::showEvent(QShowEvent* event)
{
    frmRecordWindow::showEvent(event);
    // Loading happens on the first show, because the item's code is not known to the constructor.
    // A later show skips it and keeps the lines as edited.
    if (!m_loaded) {
        m_loaded = true;
        // A stored item's lines come from the database; a pick opener's lines stay.
        if (m_code != 0)
            m_lines.Clear();
        m_record.setCode(m_code);
        OpenInMode(m_code != 0 ? ModifyMode : AddMode);
        // Opening the record fills m_lines and not the grid, so the grid has to be painted
        // afterwards.
        ShowAll();
        if (m_code != 0 && !m_name1.isEmpty())
            setWindowTitle(QStringLiteral("Opening Stock Detail Of Item ===  ") + m_name1);
    }
    if (!m_itemName.isEmpty())
        setWindowTitle(QStringLiteral("Opening Stock Detail Of Item ===  ") + m_itemName);
    ShowTotalQuantity();
    m_shoe->setFocus();
}

// ---- the model and the grid -------------------------------------------------------------

QString frmMasterItemOpStock::FormatQuantity(double value) const
{
    // Without an open company or its inventory settings, quantities fall back to two decimals.
    const clsCompany* company = OpenCompany();
    if (company && company->ConfigInventory())
        return DataManager().String1().RoundIt(value, company->ConfigInventory()->QtyFormatString(),
                                               company->ConfigInventory()->QtyDecimalPlace());
    return DataManager().String1().RoundIt(value, QStringLiteral("#0.00"), 2);
}

QString frmMasterItemOpStock::FormatAmount(double value) const
{
    return DataManager().String1().RoundIt(value, QStringLiteral("#0.00"), 2);
}

// Copies one line from m_lines to the grid, which also wipes a character typed into the cell but
// not entered. A row that is no line shows blanks instead of zeros; a row number outside the grid
// is ignored.
void frmMasterItemOpStock::ShowRow(int row)
{
    if (row < 1 || row >= GridRows)
        return;
    const OpStockLine& line = m_lines.Line(row);
    const bool shown = line.IsLine();
    m_shoe->setTextMatrix(row, ColShade, line.shadeName);
    m_shoe->setTextMatrix(row, ColSize, line.sizeName);
    m_shoe->setTextMatrix(row, ColQuantity, shown ? FormatQuantity(line.quantity) : QString());
    m_shoe->setTextMatrix(row, ColShadeCode, shown ? QString::number(line.shadeCode) : QString());
    m_shoe->setTextMatrix(row, ColSizeCode,
                          shown && line.sizeCode ? QString::number(line.sizeCode) : QString());
    m_shoe->setTextMatrix(row, ColMRP, shown ? FormatAmount(line.mrp) : QString());
}

void frmMasterItemOpStock::ShowAll()
{
    for (int row = 1; row < GridRows; ++row)
        ShowRow(row);
}

void frmMasterItemOpStock::ShowTotalQuantity()
{
    // Besides the label this refreshes m_total, which the save, the proposed quantity and the
    // automatic picker rely on. Call it after any change to the lines.
    m_total = m_lines.TotalQuantity();
    m_totalLabel->setText(FormatQuantity(m_total));
}

void frmMasterItemOpStock::MoveTo(int row, int col)
{
    // Keeps the target on a usable row: 0 becomes 1, and a row past the end becomes the last one.
    row = qBound(1, row, GridRows - 1);
    m_shoe->Select(row, col);
    m_shoe->ShowCell(row, col);
}

void frmMasterItemOpStock::SendTab(bool next)
{
    focusNextPrevChild(next);
}

// ---- the completeness check and OK ------------------------------------------------------

void frmMasterItemOpStock::HideEditors()
{
    // Hiding an editor that has the focus makes it lose the focus. Without the flag PickerLeft or
    // NumberLeft would then enter the half-typed value as if the user had finished it.
    m_discardEditors = true;
    for (int index = 0; index < 2; ++index) {
        m_lists[index]->HideList();
        m_pickers[index]->hide();
        m_pickers[index]->clear();
    }
    m_number->hide();
    m_number->clear();
    m_discardEditors = false;
}

// Drops whatever stands in an open editor, then looks for a line that has a shade but no size. Row
// numbers start at 1, so 0 means there is none; otherwise the cursor goes to the missing size.
bool frmMasterItemOpStock::ValidateShoeDetail()
{
    HideEditors();
    const int row = m_lines.FirstLineWithoutSize();
    if (row == 0)
        return true;
    Tell(QStringLiteral("Please Enter Size Number"), clsInformation::IconStop);
    MoveTo(row, ColSize);
    m_shoe->setFocus();
    return false;
}

bool frmMasterItemOpStock::Ok()
{
    if (!ValidateShoeDetail())
        return false;
    if (m_code == 0) {
        // The opener reads the lines and destroys the window.
        accept();
        return true;
    }
    // Cleared for each attempt and set by ConfirmModifyPassword, so the failure message appears
    // only when the save stopped after the password was accepted. A refused password ends without
    // it.
    m_passwordGiven = false;
    if (SaveRecord())
        return true;
    if (m_passwordGiven)
        Tell(QStringLiteral("Opening Stock Not Saved\r\nThe Stored Lines Are Unchanged"),
             clsInformation::IconStop);
    return false;
}

bool frmMasterItemOpStock::BeforeSave()
{
    // The item's opening value as stored for the current year; it is not taken from this window.
    const double opening =
        MasterObject()
            .GetCustomFieldValue(
                QStringLiteral("Trans21"), QStringLiteral("D15"),
                clsMaster::Conditions{
                    {QStringLiteral("MasterCode"), m_code},
                    {QStringLiteral("S1"), OpenCompany() ? OpenCompany()->CurrentYear() : QString()},
                    {QStringLiteral("S2"), DataManager().Constants().BALANCE_OPENING()}})
            .toDouble();
    ShowTotalQuantity();
    // Values the lines at one common rate, rounded to two decimals: 1000 over a total of 8 gives
    // 125.00, over 3 gives 333.33. A total of 0 gives rate 0 and avoids the division.
    const double rate =
        m_total == 0
            ? 0
            : DataManager().String1().RoundIt(opening / m_total, QStringLiteral("#0.00"), 2).toDouble();
    m_record.setCode(m_code);
    m_record.setValue(rate);
    return true;
}

// Keeps the base window's answer for Ok(), which has to tell a refused password from a failed
// save.
bool frmMasterItemOpStock::ConfirmModifyPassword()
{
    m_passwordGiven = frmRecordWindow::ConfirmModifyPassword();
    return m_passwordGiven;
}

// m_record stands for one line at a time. Here the line just read goes into m_lines; RowFollows
// and RowToClass work the other way and feed the record from m_lines during a save.
void frmMasterItemOpStock::ClassToControl()
{
    m_lines.TakeLine(m_record);
}

bool frmMasterItemOpStock::RowFollows()
{
    return m_lines.Follows(m_record);
}

void frmMasterItemOpStock::RowToClass(bool& last)
{
    m_lines.GiveLine(m_record, last);
}

bool frmMasterItemOpStock::SaveSideRecords()
{
    // Uses the total that BeforeSave recomputed, so the item's opening balance agrees with the
    // lines being written.
    return m_record.UpdateOpeningBalance(m_total);
}

// The saved name and mode are put in the shared globals before accept() closes the window, so they
// are in place when control returns to the opener.
void frmMasterItemOpStock::Saved()
{
    Tell(QStringLiteral("Master Successfully Modified"), clsInformation::IconInformation);
    modGloble::setSavedMasterName(m_name1);
    modGloble::setSavedMasterMode(2);
    accept();
}

// A line without a size blocks closing too, so Escape, which calls close(), cannot leave
// incomplete lines behind.
void frmMasterItemOpStock::closeEvent(QCloseEvent* event)
{
    if (!ValidateShoeDetail()) {
        event->ignore();
        return;
    }
    // In pick mode closing only hides: the window and its lines stay for the opener.
    frmRecordWindow::closeEvent(event);
}

// ---- keys ---------------------------------------------------------------------------------

bool frmMasterItemOpStock::WindowKey(QKeyEvent* event)
{
    // F12 works wherever the focus is. The other keys are handled here only while the grid itself
    // has the focus, so an open editor keeps its own keys.
    if (event->key() == Qt::Key_F12) {
        Ok();
        return true;
    }
    if (focusWidget() == m_shoe)
        return GridKeyDown(event);
    return false;
}

bool frmMasterItemOpStock::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_shoe && event->type() == QEvent::FocusIn) {
        const auto reason = static_cast<QFocusEvent*>(event)->reason();
        // Coming back from another window or a popup must not open a picker. The zero timer waits
        // until the running handler is done: PickerLeft and NumberLeft focus the grid first and
        // move the cell afterwards, and AutoOpenPicker has to see the final cell.
        if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason)
            QTimer::singleShot(0, this, [this] { AutoOpenPicker(); });
    }
    return frmRecordWindow::eventFilter(watched, event);
}

void frmMasterItemOpStock::AutoOpenPicker()
{
    // Fast entry: the next row's shade picker opens while the lines fall short of the total.
    if (!isVisible() || !m_shoe->hasFocus() || m_shoe->Col() != ColShade || m_shoe->Row() <= 1)
        return;
    // qFuzzyCompare is of no use when a value is 0, so 1 is added to both sides; two zero totals
    // then compare as 1 and 1 and count as equal.
    if (!m_shoe->TextMatrix(m_shoe->Row(), ColShade).isEmpty() || qFuzzyCompare(1 + m_total, 1 + m_totalQty))
        return;
    OpenPicker();
}

// Returns true when the key is used up; false leaves it to the normal handling, such as the grid's
// own cell movement.
bool frmMasterItemOpStock::GridKeyDown(QKeyEvent* event)
{
    const int row = m_shoe->Row();
    const int col = m_shoe->Col();
    const bool last = row >= GridRows - 1;
    const bool hasShade = m_lines.Line(row).IsLine();
    // The keypad flag is removed so that keypad keys count as unmodified.
    const Qt::KeyboardModifiers shift = event->modifiers() & ~Qt::KeypadModifier;
    switch (event->key()) {
    case Qt::Key_Escape:
        close();
        return true;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // Enter runs from quantity to MRP and on to the next row's shade. On the last row, or on a
        // row without a shade, it leaves the grid instead, even from the quantity.
        if (col == ColQuantity || col == ColMRP) {
            if (hasShade && !last)
                col == ColMRP ? MoveTo(row + 1, ColShade) : MoveTo(row, ColMRP);
            else
                SendTab(true);
        } else if (hasShade || col != ColSize) {
            OpenPicker();
        } else {
            SendTab(true);
        }
        return true;
    case Qt::Key_Right:
        if (col != ColMRP)
            return false;
        // Right from the last visible column wraps to the next row's shade, and Left from the
        // shade goes back to the previous row's MRP. At either end of the grid the focus moves to
        // the neighbouring control.
        last ? SendTab(true) : MoveTo(row + 1, ColShade);
        return true;
    case Qt::Key_Left:
        if (col != ColShade)
            return false;
        row == 1 ? SendTab(false) : MoveTo(row - 1, ColMRP);
        return true;
    case Qt::Key_Delete:
        if (!hasShade || shift != Qt::NoModifier)
            return false;
        DeleteRow();
        return true;
    case Qt::Key_Space:
        OpenPicker();
        return true;
    case Qt::Key_E:
        if (shift == Qt::AltModifier) {
            DuplicateRow();
            return true;
        }
        break;
    default:
        break;
    }
    // Other Alt and Ctrl combinations are shortcuts and must not start an entry.
    if (shift & (Qt::AltModifier | Qt::ControlModifier))
        return false;
    const QString typed = event->text();
    if (typed.size() != 1)
        return false;
    const QChar c = typed.at(0);
    const bool letter =
        (c >= QLatin1Char('a') && c <= QLatin1Char('z')) || (c >= QLatin1Char('A') && c <= QLatin1Char('Z'));
    const bool digit = c.isDigit();
    if (col == ColShade || col == ColSize) {
        if (!letter && !digit)
            return false;
        // The character is put in the cell because OpenPicker reads its starting text from there:
        // typing "r" opens the list at the first name beginning with r. ShowRow later overwrites
        // it with the line's real name.
        m_shoe->setTextMatrix(row, col, typed);
        OpenPicker();
        return true;
    }
    if (col == ColQuantity || col == ColMRP) {
        if (digit || c == QLatin1Char('.'))
            OpenNumberEditor(typed);
        // A letter on a number cell does nothing.
        return digit || letter || c == QLatin1Char('.');
    }
    return false;
}

// ---- opening the editors ------------------------------------------------------------------

void frmMasterItemOpStock::PlaceOverCell(QWidget* editor)
{
    const int row = m_shoe->Row();
    const int col = m_shoe->Col();
    // The cell is scrolled into view before its position is read, since scrolling changes it. The
    // position is then mapped from the grid to this window, the editors' parent, and converted
    // from twips to pixels.
    m_shoe->ShowCell(row, col);
    const QPoint at = m_shoe->mapTo(this, QPoint(m_shoe->ColPos(col) / Twips, m_shoe->RowPos(row) / Twips));
    editor->setGeometry(at.x(), at.y(), qMax(20, m_shoe->ColWidth(col) / Twips - 1),
                        qMax(16, m_shoe->RowHeight(row) / Twips - 1));
    editor->raise();
}

void frmMasterItemOpStock::OpenPicker()
{
    const int row = m_shoe->Row();
    const int col = m_shoe->Col();
    int index = -1;
    if (col == ColShade) {
        // Shades must be entered without gaps from the top. Row 1 has no line above it, so the
        // heading caption takes that place and the test passes.
        const QString above = row == 1 ? m_shoe->TextMatrix(0, ColShade) : m_lines.Line(row - 1).shadeName;
        if (above.isEmpty()) {
            m_shoe->setTextMatrix(row, ColShade, QString());
            Tell(QStringLiteral("Empty Row No. %1 Not Allow").arg(row - 1), clsInformation::IconStop);
            MoveTo(row - 1, ColShade);
            return;
        }
        index = 0;
    } else if (col == ColSize) {
        // A size belongs to a line with a shade. On refusal the typed character is cleared and the
        // cursor goes to the shade.
        if (!m_lines.Line(row).IsLine()) {
            m_shoe->setTextMatrix(row, ColSize, QString());
            Tell(QStringLiteral("Please Enter Shade Name First"), clsInformation::IconStop);
            MoveTo(row, ColShade);
            return;
        }
        index = 1;
    } else {
        m_shoe->ShowCell(row, col);
        return;
    }
    SmartTextBox& picker = *m_pickers[index];
    SmartComboList& list = *m_lists[index];
    PlaceOverCell(&picker);
    const QString text = m_shoe->TextMatrix(row, col);
    modEntryFunction::DataCombo1_Let(picker, list, text);
    if (list.Row() < 0 && !text.isEmpty()) {
        // A typed first character: the list stands on the first name that begins with it.
        const int found = clsPickListEntry::FindVisible(list, text, 0);
        if (found >= 0)
            list.setRow(found);
    }
    picker.show();
    list.setGeometry(picker.x(), picker.y() + picker.height() + 4, qMax(picker.width(), 160),
                     8 * SmartComboList::RowHeightPixels + 4);
    list.ShowList();
    picker.setFocus();
    // Puts the caret after the preset text without selecting it, so the next key adds to the first
    // character instead of replacing it.
    picker.end(false);
}

void frmMasterItemOpStock::OpenNumberEditor(const QString& typed)
{
    const int row = m_shoe->Row();
    if (!m_lines.Line(row).IsLine()) {
        Tell(QStringLiteral("Please Enter Shade Name"), clsInformation::IconStop);
        MoveTo(row, ColShade);
        return;
    }
    m_number->setTag(m_shoe->Col() == ColQuantity ? QStringLiteral("Q00G") : QStringLiteral("C00G"));
    PlaceOverCell(m_number);
    m_number->show();
    // Taking the focus records the row being edited. The text is set last, which leaves the caret
    // behind the typed character.
    m_number->setFocus();
    m_number->setText(typed);
}

// ---- leaving the editors ------------------------------------------------------------------

void frmMasterItemOpStock::PickerLeft(int index)
{
    SmartTextBox& picker = *m_pickers[index];
    SmartComboList& list = *m_lists[index];
    // Leaves early when the window is hidden, the editors are being discarded or the picker is not
    // open, because then there is no choice to enter.
    if (!isVisible() || m_discardEditors || picker.isHidden())
        return;
    const int row = m_shoe->Row();
    const int listRow = list.Row();
    // With nothing selected in the list the name is empty and the code 0, so the line keeps its
    // shade or size.
    const QString name = listRow >= 0 ? list.TextMatrix(listRow, 0) : QString();
    const long code = listRow >= 0 ? list.TextMatrix(listRow, 1).toLong() : 0;
    OpStockLine line = m_lines.Line(row);
    if (index == 0) {
        if (code != 0) {
            line.shadeName = name;
            line.shadeCode = code;
            // An empty quantity is proposed as what is still missing: with m_totalQty 10 and 6
            // already entered it becomes 4. Lines that exceed the total give 0, not a negative
            // number.
            if (line.quantity == 0)
                line.quantity = qMax(0.0, m_totalQty - m_total);
        }
        // The MRP is preset in pick mode only; a stored item's line keeps its own.
        if (line.shadeCode != 0 && m_code == 0) {
            if (m_mrpBySize)
                m_mrp = 0;
            line.mrp = m_mrp;
        }
    } else if (listRow >= 0) {
        line.sizeName = name;
        line.sizeCode = code;
        if (m_code == 0) {
            if (m_mrpBySize)
                m_mrp = m_record.LoadItemMRPBySize(m_accountCode, m_itemCode, code, m_vchType);
            line.mrp = m_mrp;
        }
    }
    // A new shade fits the rows: never past a row without one.
    if (row == 1 || m_lines.Line(row - 1).IsLine())
        m_lines.setLine(row, line);
    ShowRow(row);
    // Hiding the picker can report the loss of focus again; the flag stops this handler from
    // running a second time inside itself.
    m_discardEditors = true;
    picker.hide();
    picker.clear();
    list.HideList();
    m_discardEditors = false;
    m_shoe->setFocus();
    MoveTo(row, index == 0 ? ColSize : ColQuantity);
    ShowTotalQuantity();
}

void frmMasterItemOpStock::NumberCheck(bool& Cancel)
{
    double value = 0;
    // An empty text is no number either, so it is refused as well. A hidden or discarded editor is
    // not checked.
    if (m_number->isHidden() || m_discardEditors || TypedNumber(m_number->Text(), value))
        return;
    Cancel = true;
    Tell(QStringLiteral("Please Enter A Number"), clsInformation::IconStop);
}

void frmMasterItemOpStock::NumberLeft()
{
    if (!isVisible() || m_discardEditors || m_number->isHidden())
        return;
    const int row = m_editingRow > 0 ? m_editingRow : m_shoe->Row();
    const int col = m_shoe->Col();
    double value = 0;
    // The text is read before the editor is cleared below. If it is no number, or the row has no
    // shade, the line keeps its old value.
    const bool number = TypedNumber(m_number->Text(), value);
    m_discardEditors = true;
    m_number->hide();
    m_number->clear();
    m_discardEditors = false;
    m_shoe->setFocus();
    OpStockLine line = m_lines.Line(row);
    if (number && line.IsLine()) {
        if (col == ColQuantity) {
            line.quantity = value;
            m_lines.setLine(row, line);
            ShowRow(row);
            // Moves to the MRP before the next size is offered, because OfferNextSize may move the
            // cursor on to the next row.
            MoveTo(row, ColMRP);
            ShowTotalQuantity();
            OfferNextSize(row);
        } else if (col == ColMRP) {
            line.mrp = value;
            m_lines.setLine(row, line);
            ShowRow(row);
            // On the last row the cell stays where it is.
            MoveTo(row < GridRows - 1 ? row + 1 : row, row < GridRows - 1 ? ColShade : ColMRP);
            ShowTotalQuantity();
        }
    }
    m_shoe->ShowCell(m_shoe->Row(), m_shoe->Col());
}

void frmMasterItemOpStock::OfferNextSize(int row)
{
    const OpStockLine& line = m_lines.Line(row);
    bool numeric = false;
    const double size = line.sizeName.trimmed().toDouble(&numeric);
    // The offer needs an MRP on the line, a size that is a number ("7" but not "XL") and a free
    // row below.
    if (line.mrp == 0 || row >= GridRows - 1 || !numeric || m_lines.Line(row + 1).IsLine())
        return;
    const clsCompany* company = OpenCompany();
    const int step =
        company && company->ConfigVoucherEntry() ? company->ConfigVoucherEntry()->AddSizeStock() : 0;
    // Size 7 with a configured step of 1 gives "8", and 7.5 gives "8.5". The result must be the
    // name of an existing size, otherwise nothing is offered.
    const QString next = QString::number(size + step);
    const qint32 code = MasterObject().GetMasterCode(SizeType, next);
    if (code == 0)
        return;
    const QString label =
        company && company->ConfigInvLabel() ? company->ConfigInvLabel()->Label7() : QStringLiteral("Size");
    if (Tell(QStringLiteral("Add Next ") + label + QStringLiteral(" : ") + next, clsInformation::IconQuestion,
             clsInformation::StyleYesNo) == 0) {
        // The new line keeps the shade and MRP and changes only the size. Its quantity starts at
        // 0, so the total does not move until one is typed.
        OpStockLine copy = line;
        copy.quantity = 0;
        copy.sizeName = next;
        copy.sizeCode = code;
        m_lines.setLine(row + 1, copy);
        ShowRow(row + 1);
        ShowTotalQuantity();
        MoveTo(row + 1, ColQuantity);
    } else {
        MoveTo(row + 1, ColShade);
    }
}

// ---- the pickers' keys ----------------------------------------------------------------------

void frmMasterItemOpStock::PickerKeyDown(int index, int& KeyCode, int Shift)
{
    // 114 is F3, and 67 with Shift 4 is Alt+C. Setting KeyCode to 0 marks the key as used up.
    if (KeyCode == 114 || (KeyCode == 67 && Shift == 4)) {
        NewMasterFromPicker(index);
        KeyCode = 0;
    }
}

void frmMasterItemOpStock::NewMasterFromPicker(int index)
{
    SmartTextBox& picker = *m_pickers[index];
    SmartComboList& list = *m_lists[index];
    const QString before = picker.Text();
    // Emptied first, so that a name left over from an earlier save is not taken for a new shade or
    // size when this window is cancelled.
    modGloble::setSavedMasterName(QString());
    QVariantMap properties{{QStringLiteral("FormType"), index == 0 ? ShadeType : SizeType},
                           {QStringLiteral("SubForm"), true}};
    clsWindowOpener::Open(QStringLiteral("frmShoeProperty"), properties, this);
    // The list is reloaded before the name is looked up, since a master created just now is not in
    // the old list. If none was saved, the earlier text is put back.
    FillList(index);
    const QString saved = modGloble::SavedMasterName().trimmed();
    if (!saved.isEmpty()) {
        modEntryFunction::DataCombo1_Let(picker, list, saved);
        modGloble::setSavedMasterName(QString());
    } else {
        modEntryFunction::DataCombo1_Let(picker, list, before);
    }
    if (index == 0) {
        // The new shade waits in the list; the picker closes without entering anything.
        m_discardEditors = true;
        picker.hide();
        picker.clear();
        list.HideList();
        m_discardEditors = false;
        ShowRow(m_shoe->Row());
        m_shoe->setFocus();
        MoveTo(m_shoe->Row(), ColShade);
        ShowTotalQuantity();
    } else {
        // A new size stays in the open picker, already selected, and is entered when the picker is
        // left.
        picker.setFocus();
        list.ShowList();
    }
}

// ---- rows ---------------------------------------------------------------------------------

void frmMasterItemOpStock::DeleteRow()
{
    if (Tell(QStringLiteral("     Delete Row Detail ???"), clsInformation::IconQuestion,
             clsInformation::StyleYesNo) == 1)
        return;
    // The whole grid is repainted afterwards, because removing a line can affect the rows below
    // it.
    m_lines.RemoveRow(m_shoe->Row());
    ShowAll();
    ShowTotalQuantity();
}

void frmMasterItemOpStock::DuplicateRow()
{
    const int row = m_shoe->Row();
    // The line above is the one copied, so row 1 has nothing to duplicate.
    if (row < 2 || !m_lines.Line(row - 1).IsLine())
        return;
    const bool last = row >= GridRows - 1;
    if (!m_lines.Line(row).IsLine()) {
        m_lines.setLine(row, m_lines.Line(row - 1));
    } else if (!m_lines.Line(GridRows - 1).IsLine()) {
        // A filled row is pushed down to make room, and only while the last row is free, so that
        // no line drops off the end. An empty row takes the copy without a question.
        if (Tell(QStringLiteral("Do You Want Add One More Item In Detail ???"), clsInformation::IconQuestion,
                 clsInformation::StyleYesNo) != 0)
            return;
        m_lines.InsertRow(row, m_lines.Line(row - 1));
    } else {
        return;
    }
    ShowAll();
    ShowTotalQuantity();
    MoveTo(last ? row : row + 1, m_shoe->Col());
}
