// The lines grid of the voucher window: moving between cells, its keys, the account and
// amount editors laid over its cells, the running balance of a line's account, and deleting,
// cutting and pasting lines with their bill-by-bill references.
#include "ui/modTwips.h"
#include "frmTransVoucherAdd.h"
#include "modAccountBalance.h"

#include "SmartComboList.h"
#include "SmartTextBox.h"
#include "clsPickListEntry.h"
#include "clsCompany.h"
#include "clsConfigFeatureVoucherEntry.h"
#include "clsDataManager.h"
#include "clsEntryNumber.h"
#include "clsFocusRules.h"
#include "clsInformation.h"
#include "clsString.h"
#include "db/dbConnection.h"
#include "db/dbCatalog.h"
#include "db/dbFieldLimits.h"
#include "clsTextEntry.h"
#include "clsVoucherAccountRules.h"
#include "clsWindowOpener.h"
#include "frmTransBillByBill.h"
#include "modCommon.h"
#include "modEntryFunction.h"
#include "modRecordEvents.h"
#include "modWindowRights.h"
#include "ui/VSFlexGrid.h"

#include <QApplication>
#include <QKeyEvent>
#include <QScopedValueRollback>
#include <QTimer>
#include <cmath>

namespace {

// The grid measures in twips while widget geometry is in pixels, so positions and sizes read from
// the grid are divided by this.
constexpr modTwips::Unit Twips{};
// Row 0 holds the column captions, so voucher lines run from row 1 to this one.
constexpr int LastLine = frmTransVoucherAdd::GridRows - 1;

// An amount as its cell shows it: at the 15 digits a figure holds, so that what was typed is
// what shows (99999999999999.9 is 99999999999999.90, never the .91 of its binary form).
QString Money(double value)
{
    return clsString::FormatFixed(value, 2);
}

// The kept columns of a line (side to clearing date).
constexpr int FirstLineCol = frmTransVoucherAdd::ColSide;
// Moving, cutting and pasting copy each column from FirstLineCol to this one. A column placed
// outside the range would stay on its row when its line moves.
constexpr int LastLineCol = frmTransVoucherAdd::ColClearDate;

int Message(const QString& text, int icon, int style)
{
    return modGloble::ShowMessage(text, icon, style);
}

} // namespace

// Ties the grid, its two floating editors and the last vouchers list to the methods below. Key
// handlers get the key by reference and set it to 0 once they have dealt with it.
void frmTransVoucherAdd::ConnectGrid()
{
    m_grid->installEventFilter(this);
    m_display->installEventFilter(this);
    m_accountEditor->installEventFilter(this);
    m_amountEditor->installEventFilter(this);
    connect(m_grid, &VSFlexGrid::KeyDown, this, [this](int& keyCode, int shift) { GridKeyDown(keyCode, shift); });
    connect(m_grid, &VSFlexGrid::KeyPress, this, [this](int& keyAscii) { GridKeyPress(keyAscii); });
    connect(m_grid, &VSFlexGrid::AfterRowColChange, this,
            [this](int oldRow, int oldCol, int newRow, int newCol) { GridCellMoved(oldRow, oldCol, newRow, newCol); });
    connect(m_grid, &VSFlexGrid::DblClick, this, [this] { ShowLedger(); });
    connect(m_grid, &VSFlexGrid::BeforeScroll, this, [this](int, int, int, int, bool& cancel) {
        // An open editor stays over its cell.
        if (EditorOpen())
            cancel = true;
    });
    // A line's narration is one line its row can hold: a pasted line break or tab is a blank,
    // another control character or a text past the row's length is refused under the cell,
    // the editor kept open.
    connect(m_grid, &VSFlexGrid::ValidateEdit, this, [this](int row, int col, bool& cancel) {
        if (col != ColNarration)
            return;
        const QString caption = m_grid->TextMatrix(0, ColNarration).trimmed();
        char32_t refused = 0;
        const std::optional<QString> line = clsString::OneLine(m_grid->EditText(), &refused);
        QString refusal;
        if (!line) {
            refusal = clsString::ControlCharacterRefusal(caption, refused);
        } else {
            // Without a company connection the length stays 0, which skips the length test below
            // while control characters are still refused.
            const dbConnection* db = DataManager().CompanyConnection();
            const int length = db ? const_cast<dbConnection*>(db)->catalog().definedSize(QStringLiteral("Trans2"),
                                                                                           QStringLiteral("ShortNarr"))
                                  : 0;
            // The length is tested on the cleaned text, the one written back to the editor when it
            // differs from what was typed.
            if (length > 0 && line->size() > length)
                refusal = dbFieldLimits::TooLong(caption, length, int(line->size()));
            else if (*line != m_grid->EditText())
                m_grid->setEditText(*line);
        }
        if (refusal.isEmpty())
            return;
        cancel = true;
        // The bottom left corner of the cell, in pixels of the grid, so the notice does not cover
        // the text being corrected.
        const QPoint below(m_grid->ColPos(col) / Twips, (m_grid->RowPos(row) + m_grid->RowHeight(row)) / Twips);
        clsTextEntry::ShowNotice(*m_grid, below, refusal);
    });
    // The narration is typed in the grid's own editor; Enter ends it, on the next line.
    connect(m_grid, &VSFlexGrid::AfterEdit, this, [this](int row, int) {
        // Once the grid has closed its editor.
        QTimer::singleShot(0, this, [this, row] {
            // The row is captured when the edit ends, because the current row may have changed by
            // the time the timer runs. The last line has no next one, so the focus leaves the
            // grid.
            if (row < LastLine)
                m_grid->Select(row + 1, ColSide);
            else
                TabOut(true);
        });
    });

    connect(m_accountEditor, &SmartTextBox::GotFocus, this, [this] { SetDefaultDrCr(); });
    connect(m_accountEditor, &SmartTextBox::KeyDown, this,
            [this](int& keyCode, int shift) { AccountEditorKeyDown(keyCode, shift); });
    connect(m_accountEditor, &SmartTextBox::KeyPress, this, [this](int& keyAscii) { AccountEditorKeyPress(keyAscii); });
    connect(m_accountEditor, &SmartTextBox::LostFocus, this, [this] { AccountEditorLeft(); });
    // Emptying the editor by hand brings the whole list back. The focus test keeps the list shut
    // when the code clears the editor after the focus has gone back to the grid.
    connect(m_accountEditor, &SmartTextBox::textChanged, this, [this](const QString& text) {
        if (text.isEmpty() && m_accountEditor->hasFocus())
            m_accountList->ShowList();
    });
    connect(m_amountEditor, &SmartTextBox::LostFocus, this, [this] { AmountEditorLeft(); });

    connect(m_display, &VSFlexGrid::KeyDown, this, [this](int& keyCode, int) {
        if (keyCode == Qt::Key_Escape) {
            keyCode = 0;
            m_display->hide();
            m_grid->setFocus();
        } else if (keyCode == Qt::Key_Return || keyCode == Qt::Key_Enter) {
            keyCode = 0;
            OpenLastVoucher();
        }
    });
    connect(m_display, &VSFlexGrid::DblClick, this, [this] { OpenLastVoucher(); });
}

// True only while one of the two floating editors is both visible and the active control. The cast
// is there because clsFocusRules takes a window it may change.
bool frmTransVoucherAdd::EditorOpen() const
{
    const QWidget* focus = clsFocusRules(const_cast<frmTransVoucherAdd*>(this)).ActiveControl();
    return (focus == m_accountEditor || focus == m_amountEditor) && focus->isVisible();
}

// Giving the grid the focus makes the editor lose it, and that is what stores its value, through
// AccountEditorLeft or AmountEditorLeft. Returning true tells Qt that the move is done.
bool frmTransVoucherAdd::focusNextPrevChild(bool next)
{
    // Leaving a floating editor goes back to its grid, whatever the tab order says.
    QWidget* focus = focusWidget();
    if (focus == m_accountEditor || focus == m_amountEditor) {
        m_grid->setFocus(Qt::OtherFocusReason);
        return true;
    }
    return frmRecordWindow::focusNextPrevChild(next);
}

// Turns the grid's own editing off before the focus goes to the next or previous control.
// GridCellMoved turns it on again when a narration cell is entered.
void frmTransVoucherAdd::TabOut(bool next)
{
    m_grid->setEditable(flexEDNone);
    clsFocusRules(this).MoveFocus(next);
}

// A side in the cell is what marks a line as used; FirstFreeLine, the paste rules and the key
// handling rest on it.
bool frmTransVoucherAdd::RowHasSide(int row) const
{
    return !m_grid->TextMatrix(row, ColSide).isEmpty();
}

bool frmTransVoucherAdd::RowHasAccount(int row) const
{
    return !m_grid->TextMatrix(row, ColAccount).isEmpty();
}

// Gives Rows() when each line has a side, so FirstFreeLine() - 1 is the last used line in that
// case too. With sides on rows 1 to 3 it gives 4; on an empty grid it gives 1, and so 0 for the
// last used line.
int frmTransVoucherAdd::FirstFreeLine() const
{
    for (int row = 1; row < m_grid->Rows(); ++row)
        if (!RowHasSide(row))
            return row;
    return m_grid->Rows();
}

// ---- moving between cells -------------------------------------------------------------------------

void frmTransVoucherAdd::GridCellMoved(int, int oldCol, int newRow, int newCol)
{
    try {
        // Only the narration is typed in the grid's own editor. Side, account and amounts go
        // through GridKeyPress and the floating editors.
        m_grid->setEditable(newCol == ColNarration ? flexEDKbdMouse : flexEDNone);
        if (newRow < 1) {
            ShowCurrentBalance();
            return;
        }
        const QString side = m_grid->TextMatrix(newRow, ColSide);
        // Entering the blank account cell of a line that has a side opens the account list at
        // once, without waiting for a key.
        if (newCol == ColAccount && !RowHasAccount(newRow) && !side.isEmpty()) {
            SpaceAction();
            return;
        }
        // A credit line has no debit cell to stop at. Coming from the account the cursor goes on
        // to the credit, and coming from the other direction it goes back to the account.
        if (side == QLatin1String("C") && newCol == ColDebit) {
            m_grid->setCol(oldCol == ColAccount ? ColCredit : ColAccount);
            return;
        }
        // The mirror case for a debit line: from the debit the cursor goes on to the narration,
        // and from the narration it goes back to the debit.
        if (side == QLatin1String("D") && newCol == ColCredit) {
            m_grid->setCol(oldCol == ColDebit ? ColNarration : ColDebit);
            return;
        }
        m_grid->ShowCell(newRow, newCol);
        ShowCurrentBalance();
    } catch (...) {
        modGloble::ReportError(objectName(), QStringLiteral("vsfVoucherDetail_AfterRowColChange"));
    }
}

double frmTransVoucherAdd::BalanceAfterLines(int row) const
{
    // The account's balance shown on the line, with the lines of the voucher on that account
    // in place of what they were when loaded.
    const QString account = m_grid->TextMatrix(row, ColAccount);
    // Credits add and debits subtract. With a stored balance of 1000 and a line loaded as credit
    // 200 and now credit 300, the result is 1000 + 300 - 200 = 1100.
    double balance = Amount(row, ColBalance);
    // Each line on the same account counts, not just the one asked for. The loop ends at the first
    // line without an account, which relies on lines being filled without gaps.
    for (int line = 1; line < m_grid->Rows() && RowHasAccount(line); ++line)
        if (m_grid->TextMatrix(line, ColAccount) == account)
            balance += Amount(line, ColCredit) - Amount(line, ColDebit) - Amount(line, ColLoadedCredit)
                       + Amount(line, ColLoadedDebit);
    return clsEntryNumber::Round(balance, 2);
}

void frmTransVoucherAdd::ShowCurrentBalance()
{
    QLabel* label = Label(BalanceLabel);
    const int row = m_grid->Row();
    // Row 0 is the caption row and would pass for a line with an account, so it is ruled out
    // first.
    if (row < 1 || !RowHasAccount(row)) {
        label->clear();
        return;
    }
    label->setText(modAccountBalance::Caption(BalanceAfterLines(row)));
}

// ---- the grid's keys ------------------------------------------------------------------------------------

void frmTransVoucherAdd::SpaceAction()
{
    const int row = m_grid->Row();
    if (row < 1)
        return;
    // A line may take an account only when the line above has one, which keeps the lines free of
    // gaps. Row 1 is let through before the row above it, the captions, is looked at.
    if (row == 1 || RowHasAccount(row - 1)) {
        FilterAccountList(true);
        return;
    }
    m_grid->setTextMatrix(row, ColAccount, QString());
    Message(QStringLiteral("Empty Row No. %1 Not Allow").arg(row - 1), clsInformation::IconStop,
            clsInformation::StyleOk);
    // The cursor goes to the line that has to be filled first: on row 3 with row 2 empty, the
    // message names row 2 and the cursor moves there.
    m_grid->setRow(row - 1);
}

// Handles the keys that move, leave, delete, cut and paste. A key whose code is left as it is goes
// on to the grid's own handling, such as the arrows between inner cells.
void frmTransVoucherAdd::GridKeyDown(int& keyCode, int shift)
{
    try {
        const int row = m_grid->Row();
        const int col = m_grid->Col();
        switch (keyCode) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
            keyCode = 0;
            // Enter walks side, account, amount, narration, then the side of the next line. On a
            // line without a side it leaves the grid, but only when the debit and credit totals
            // agree. They are compared as whole hundredths, 100.10 as 10010, so binary fractions
            // cannot make equal totals differ.
            if (col == ColSide && RowHasSide(row))
                m_grid->setCol(ColAccount);
            else if (col == ColAccount && RowHasSide(row))
                SpaceAction();
            else if (col == ColDebit || col == ColCredit)
                m_grid->setCol(ColNarration);
            else if (col == ColNarration && row < LastLine)
                m_grid->Select(row + 1, ColSide);
            else if (col == ColNarration)
                TabOut(true);
            else if (std::round(LabelAmount(DebitTotal) * 100) == std::round(LabelAmount(CreditTotal) * 100))
                TabOut(true);
            break;
        case Qt::Key_Space:
            keyCode = 0;
            if (col == ColAccount)
                SpaceAction();
            break;
        case Qt::Key_Backspace:
            keyCode = 0;
            // Before the first cell of the first line there is nothing to go back to, so the focus
            // leaves for the previous control. This test also keeps row - 1 below from reaching
            // the caption row.
            if (col <= ColSide && row == 1) {
                TabOut(false);
                return;
            }
            // Steps back one cell, passing over a single blank one: from the credit of a C line,
            // whose debit is blank, to the account. From the side it goes to the end of the line
            // above, or to that line's side when it is unused.
            if (col <= ColSide)
                m_grid->Select(row - 1, RowHasSide(row - 1) ? ColNarration : ColSide);
            else if (!RowHasSide(row))
                m_grid->setCol(ColSide);
            else
                m_grid->setCol(m_grid->TextMatrix(row, col - 1).isEmpty() && col - 2 >= ColSide ? col - 2 : col - 1);
            m_grid->ShowCell(m_grid->Row(), m_grid->Col());
            break;
        case Qt::Key_Right:
            // From the last cell typed on a line, Right wraps to the next line's side, as Left
            // wraps from a side to the narration of the line above.
            if (col == ColNarration) {
                keyCode = 0;
                if (row < LastLine)
                    m_grid->Select(row + 1, ColSide);
                else
                    TabOut(true);
            }
            break;
        case Qt::Key_Left:
            if (col == ColSide) {
                keyCode = 0;
                if (row > 1)
                    m_grid->Select(row - 1, ColNarration);
                else
                    TabOut(false);
            }
            break;
        case Qt::Key_Down:
            // Past the last line Down leaves the grid forwards, and on row 1 Up leaves it
            // backwards.
            if (row == LastLine) {
                keyCode = 0;
                TabOut(true);
            }
            break;
        case Qt::Key_Up:
            if (row == 1) {
                keyCode = 0;
                TabOut(false);
            }
            break;
        case Qt::Key_Escape:
            keyCode = 0;
            close();
            break;
        case Qt::Key_Delete:
            keyCode = 0;
            // The first line is not deleted with this key, and a line without a side is passed
            // over without a question.
            if (shift == 0 && row > 1 && RowHasSide(row)
                && Message(QStringLiteral("     Delete Row Detail ???"), clsInformation::IconQuestion,
                           clsInformation::StyleYesNo)
                       != 1)
                DeleteLine(row);
            break;
        case Qt::Key_X:
            if (shift == 2) {
                keyCode = 0;
                CutLine(row);
            }
            break;
        case Qt::Key_V:
            if (shift == 2) {
                keyCode = 0;
                PasteLine();
            }
            break;
        case Qt::Key_L:
            if (shift == 4) {
                keyCode = 0;
                ShowLedger();
            }
            break;
        default:
            break;
        }
    } catch (...) {
        modGloble::ReportError(objectName(), QStringLiteral("vsfVoucherDetail_KeyDown"));
    }
}

// Turns a typed character into an account search, an amount or a side, depending on the column.
// The key is set to 0 in these three columns, so the grid does not act on it as well.
void frmTransVoucherAdd::GridKeyPress(int& keyAscii)
{
    try {
        const int row = m_grid->Row();
        const int col = m_grid->Col();
        const QChar key(keyAscii);
        if (col == ColAccount) {
            const bool letter = (key >= QLatin1Char('A') && key <= QLatin1Char('Z'))
                                || (key >= QLatin1Char('a') && key <= QLatin1Char('z'));
            const bool digit = key >= QLatin1Char('0') && key <= QLatin1Char('9');
            keyAscii = 0;
            if (!letter && !digit)
                return;
            // The cell keeps its account until a row of the list is chosen: a key the list
            // refuses never stays in it.
            SpaceAction();
            // SpaceAction opens no editor when the line above has no account; the character is
            // then dropped.
            if (m_accountEditor->isVisible()) {
                // The editor takes the character as if typed into it.
                m_accountEditor->clear();
                m_accountEditor->TypeKey(key);
            }
            return;
        }
        if (col == ColDebit || col == ColCredit) {
            const bool amountKey = key.isDigit() || key == QLatin1Char('.');
            // Any other character goes to the editor too, which tells it is not taken ("-500"
            // would otherwise save 500 without a word).
            const bool typed = amountKey || keyAscii > 32;
            keyAscii = 0;
            if (!typed)
                return;
            // An amount needs an account first, so the cursor is sent to the account cell and the
            // typed character is not kept.
            if (!RowHasAccount(row)) {
                Message(QStringLiteral("Please Enter Account Name"), clsInformation::IconStop, clsInformation::StyleOk);
                m_grid->setCol(ColAccount);
                return;
            }
            const QString side = m_grid->TextMatrix(row, ColSide);
            // The cell opposite to the line's side takes no amount, since a line holds either a
            // debit or a credit.
            if ((side == QLatin1String("D") && col == ColCredit) || (side == QLatin1String("C") && col == ColDebit))
                return;
            // A digit or point becomes the editor's first text. Another character is typed into an
            // empty editor instead, so that the editor itself answers it.
            if (amountKey) {
                OpenAmountEditor(QString(key));
            } else {
                OpenAmountEditor(QString());
                m_amountEditor->TypeKey(key);
            }
            return;
        }
        if (col == ColSide) {
            keyAscii = 0;
            // The side of the first line can be typed only in form type 16.
            if (m_formType != 16 && row == 1)
                return;
            // The same rule against gaps as in SpaceAction, here before a side is set on a line
            // that follows an empty one.
            if (row > 1 && !RowHasAccount(row - 1)) {
                Message(QStringLiteral("Empty Row No. %1 Not Allow").arg(row - 1), clsInformation::IconStop,
                        clsInformation::StyleOk);
                m_grid->Select(row - 1, ColAccount);
                return;
            }
            // C, T or 1 makes a credit line, and D, F or 0 a debit line, in either letter case.
            // The amount moves with the side: pressing C on a debit line of 500.00 gives credit
            // 500.00 and a blank debit. An amount already in the target column is kept.
            if (QStringLiteral("CcTt1").contains(key)) {
                m_grid->setTextMatrix(row, ColSide, QStringLiteral("C"));
                if (Amount(row, ColCredit) == 0)
                    m_grid->setTextMatrix(row, ColCredit, m_grid->TextMatrix(row, ColDebit));
                m_grid->setTextMatrix(row, ColDebit, QString());
            } else if (QStringLiteral("DdFf0").contains(key)) {
                m_grid->setTextMatrix(row, ColSide, QStringLiteral("D"));
                if (Amount(row, ColDebit) == 0)
                    m_grid->setTextMatrix(row, ColDebit, m_grid->TextMatrix(row, ColCredit));
                m_grid->setTextMatrix(row, ColCredit, QString());
            } else {
                return;
            }
            CalculateTotal();
            // Marks a list that opened because a side was typed: moving to the blank account cell
            // opens it through GridCellMoved. The mark is kept only if the account editor really
            // ended up with the focus, and AccountEditorKeyDown uses it.
            m_listOpenedBySide = !RowHasAccount(row);
            m_grid->setCol(ColAccount);
            m_listOpenedBySide = m_listOpenedBySide && m_accountEditor->hasFocus();
        }
    } catch (...) {
        modGloble::ReportError(objectName(), QStringLiteral("vsfVoucherDetail_KeyPress"));
    }
}

// ---- the account editor ---------------------------------------------------------------------------------

void frmTransVoucherAdd::AccountEditorKeyDown(int& keyCode, int shift)
{
    const bool openedBySide = m_listOpenedBySide;
    // Cleared by the first key, whatever it is, so the mark affects one key press only.
    m_listOpenedBySide = false;
    // An Enter pressed straight after the side, as in C then Enter, is swallowed, so no account is
    // chosen from a list that has only just opened. A second Enter goes through.
    if (openedBySide && shift == 0 && keyCode == 13
        && m_accountEditor->text().isEmpty()) {
        keyCode = 0;
        return;
    }
    if (!IsCreateMasterKey(keyCode, shift))
        return;
    keyCode = 0;
    if (!modWindowRights::MayOpen(QStringLiteral("frmMasterAccountAdd")))
        return;
    // A new account made on the spot is chosen at once.
    const QString typed = m_accountEditor->text();
    // Emptied first, so a name found after the window closes can only come from this opening.
    modGloble::setSavedMasterName(QString());
    // While this is set AccountEditorLeft does nothing. The editor loses the focus to the new
    // window, and without the flag that would store the list's current row on the line.
    modGloble::setSubMasterOpen(true);
    QVariantMap properties{{QStringLiteral("SubForm"), true}};
    clsWindowOpener::Open(QStringLiteral("frmMasterAccountAdd"), properties, this);
    modGloble::setSubMasterOpen(false);
    // The list has to be read again before the new name is looked up, as it was filled before the
    // account existed.
    LoadAccountList();
    FilterAccountList(false);
    const QString saved = modGloble::SavedMasterName();
    // If nothing was saved, what the user had typed is put back.
    modEntryFunction::DataCombo1_Let(*m_accountEditor, *m_accountList, saved.isEmpty() ? typed : saved);
    modGloble::setSavedMasterName(QString());
    m_accountList->ShowList();
    m_accountEditor->setFocus();
}

// Lets an amount be typed straight after an account already on the line. With "Cash" on the line
// and in the editor, a 5 goes to the amount cell, unless a visible account matches "Cash5" or "5";
// then it stays a search character.
void frmTransVoucherAdd::AccountEditorKeyPress(int& keyAscii)
{
    const QChar key(keyAscii);
    if (!key.isDigit() && key != QLatin1Char('.'))
        return;
    const int row = m_editRow;
    const QString account = m_accountEditor->text().trimmed();
    // The text, the line and the list's current row must all name the same account. Otherwise
    // leaving the editor could store a different account than the one shown.
    if (row < 1 || row >= m_grid->Rows() || account.isEmpty() || account != m_grid->TextMatrix(row, ColAccount).trimmed()
        || m_accountList->Row() < 0
        || m_accountList->TextMatrix(m_accountList->Row(), 2).trimmed().compare(account, Qt::CaseInsensitive) != 0)
        return;
    if (clsPickListEntry::FindVisible(*m_accountList, account + key, 0) >= 0
        || clsPickListEntry::FindVisible(*m_accountList, QString(key), 0) >= 0)
        return;
    // Dropped here because the character is handed to the grid below; it would otherwise be typed
    // in the account editor as well.
    keyAscii = 0;
    // Leaving the editor takes the line's account and goes to its amount cell.
    m_grid->setFocus();
    int typed = key.unicode();
    // A hidden editor and an unchanged row show that the account was stored and the cursor is on
    // this line's amount cell. GridKeyPress then opens the amount editor with the character.
    if (!m_accountEditor->isVisible() && m_grid->Row() == row)
        GridKeyPress(typed);
}

// Stores the list's current row on the line being edited, moves to its amount cell, and may
// propose an amount there. With no current row the editor just closes and the line keeps what it
// had.
void frmTransVoucherAdd::AccountEditorLeft()
{
    m_listOpenedBySide = false;
    // Storing moves the focus and hides the editor, which can bring this method up again;
    // m_committing stops that second run. AmountEditorLeft shares the flag.
    if (m_committing || modGloble::SubMasterOpen() || !m_accountEditor->isVisible())
        return;
    m_committing = true;
    try {
        const int row = m_editRow;
        const int pick = m_accountList->Row();
        if (row >= 1 && row < m_grid->Rows() && pick >= 0) {
            modEntryFunction::DataCombo1_Let(*m_accountEditor, *m_accountList, m_accountList->TextMatrix(pick, 2));
            // As used here, list column 1 is the account's code, 2 its name, 3 its code string and
            // 4 its bill-by-bill flag.
            m_grid->setTextMatrix(row, ColAccountCode, m_accountList->TextMatrix(pick, 1));
            m_grid->setTextMatrix(row, ColCodeString, m_accountList->TextMatrix(pick, 3));
            // One numeric flag, however the list shows the account's Yes/No.
            const QString flag = m_accountList->TextMatrix(pick, 4).trimmed();
            // The word true in any letter case, or a number other than 0, counts as yes.
            const bool kept = flag.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0
                              || clsEntryNumber::Leading(flag) != 0;
            m_grid->setTextMatrix(row, ColBillByBill, kept ? QStringLiteral("1") : QStringLiteral("0"));
            m_grid->setTextMatrix(row, ColAccount, m_accountList->TextMatrix(pick, 2));
            const bool credit = m_grid->TextMatrix(row, ColSide) == QLatin1String("C");
            m_grid->Select(row, credit ? ColCredit : ColDebit);
            m_grid->setFocus();
            m_accountEditor->hide();
            m_accountEditor->clear();
            m_accountList->HideList();
            m_accountList->hide();
            // The code is read back from the cell, so this has to come after the new code was
            // stored above. ShowCurrentBalance needs the stored balance in turn.
            m_grid->setTextMatrix(row, ColBalance,
                                  clsEntryNumber::Plain(AccountBalance(m_grid->TextMatrix(row, ColAccountCode).toLong())));
            ShowCurrentBalance();
            if (FirstFreeLine() == row + 1) {
                const double balance = GetBalanceAmount(QStringLiteral("Combo"), row);
                m_grid->setTextMatrix(row, credit ? ColCredit : ColDebit, Money(balance));
                CalculateTotal();
            }
        } else {
            m_accountEditor->hide();
            m_accountList->hide();
        }
    } catch (...) {
        modGloble::ReportError(objectName(), QStringLiteral("txtSmartCombo1_LostFocus"));
    }
    // Stands after the catch so that an error cannot leave the flag set, which would stop both
    // editors from storing anything again.
    m_committing = false;
}

// Closes both editors without storing what is in them. With m_committing set, the loss of focus
// makes AccountEditorLeft and AmountEditorLeft return at once; the flag gets its earlier value
// back on leaving the method.
void frmTransVoucherAdd::DropOpenEditors()
{
    const QScopedValueRollback<bool> committing(m_committing, true);
    if (m_accountEditor->hasFocus() || m_amountEditor->hasFocus())
        m_grid->setFocus();
    m_accountEditor->hide();
    m_accountEditor->clear();
    m_accountList->HideList();
    m_accountList->hide();
    m_amountEditor->hide();
    modEntryFunction::TextBox1_Let(*m_amountEditor, QString());
}

// ---- the amount editor ---------------------------------------------------------------------------------

void frmTransVoucherAdd::OpenAmountEditor(const QString& first)
{
    const int row = m_grid->Row();
    const int col = m_grid->Col();
    // The cell is scrolled into view before its position is read. Afterwards BeforeScroll holds
    // the grid still for as long as the editor is open.
    m_grid->ShowCell(row, col);
    const QPoint cell = m_grid->mapTo(this, QPoint(m_grid->ColPos(col) / Twips, m_grid->RowPos(row) / Twips));
    m_amountEditor->setGeometry(cell.x(), cell.y(), (m_grid->ColWidth(col) - 15) / Twips,
                                (m_grid->RowHeight(row) - 15) / Twips);
    // Kept because the value is stored after the focus is lost, when the grid's current cell may
    // be another one.
    m_editRow = row;
    m_editCol = col;
    m_amountEditor->show();
    m_amountEditor->raise();
    m_amountEditor->setFocus();
    m_amountEditor->setText(first);
    // The cursor stands after the first character, so 5 followed by 0 reads 50.
    m_amountEditor->setCursorPosition(first.size());
}

// Stores the typed amount, moves to the narration, prepares the next line if one is needed and
// adjusts the last line in operation mode 1.
void frmTransVoucherAdd::AmountEditorLeft()
{
    if (m_committing || !m_amountEditor->isVisible())
        return;
    m_committing = true;
    try {
        const int row = m_editRow;
        const double value = modEntryFunction::TextBox1_Get(*m_amountEditor).toDouble();
        m_grid->setTextMatrix(row, m_editCol, Money(value));
        m_amountEditor->hide();
        m_grid->Select(row, ColNarration);
        m_grid->setFocus();
        // The totals have to be fresh here, because the balance test below reads them from their
        // labels.
        CalculateTotal();
        // A voucher that balances needs no further line: none is proposed (a modify whose
        // amounts were retyped showed a line of the voucher's other account until F12).
        const bool balanced =
            std::round(LabelAmount(DebitTotal) * 100) == std::round(LabelAmount(CreditTotal) * 100);
        // Only a balanced voucher whose next line is unused skips this step; if the next line
        // already has a side, the step runs even when the totals agree.
        if (row < LastLine && !(balanced && !RowHasSide(row + 1))) {
            SetNextDrCr();
            const long firstAccount = m_grid->TextMatrix(1, ColAccountCode).toLong();
            if (!RowHasAccount(row + 1) && firstAccount != 0) {
                m_master.AccountDefaultName(firstAccount, m_formType, m_grid->TextMatrix(row + 1, ColSide));
                // Tested again because the call above works on the lines itself: the balance is
                // looked up only if the next line has an account now.
                if (RowHasAccount(row + 1)) {
                    m_grid->setTextMatrix(
                        row + 1, ColBalance,
                        clsEntryNumber::Plain(AccountBalance(m_grid->TextMatrix(row + 1, ColAccountCode).toLong())));
                    ShowCurrentBalance();
                }
            }
        }
        if (m_master.OperationMode() == 1) {
            // The last line after the one typed takes what balances; the line typed keeps
            // its amount.
            const int last = FirstFreeLine() - 1;
            if (last >= 1 && last > row) {
                const double balance = GetBalanceAmount(QStringLiteral("Text"), std::min(row + 1, LastLine));
                const bool credit = m_grid->TextMatrix(last, ColSide) == QLatin1String("C");
                m_grid->setTextMatrix(last, credit ? ColCredit : ColDebit, Money(balance));
            }
        }
        // Runs a second time because the last line's amount may have changed since the totals were
        // taken.
        CalculateTotal();
        modEntryFunction::TextBox1_Let(*m_amountEditor, QString());
    } catch (...) {
        modGloble::ReportError(objectName(), QStringLiteral("txtSmartText1_LostFocus"));
    }
    m_committing = false;
}

// ---- ledger and the last vouchers ------------------------------------------------------------------------

void frmTransVoucherAdd::ShowLedger()
{
    const int row = m_grid->Row();
    // Needs a line with an account, as the ledger is opened by that line's account code.
    if (row < 1 || !RowHasAccount(row))
        return;
    const clsCompany* company = OpenCompany();
    if (!company || !modWindowRights::MayOpen(QStringLiteral("frmDisplayAccountBooks"), 2))
        return;
    QVariantMap properties{{QStringLiteral("FormType"), 2},
                           {QStringLiteral("AccountCode"), m_grid->TextMatrix(row, ColAccountCode).toInt()},
                           {QStringLiteral("AccountName"), m_grid->TextMatrix(row, ColAccount)},
                           {QStringLiteral("StartingDate"), company->WorkingMonthStart()},
                           {QStringLiteral("EndingDate"), company->ReportDay()}};
    clsWindowOpener::Open(QStringLiteral("frmDisplayAccountBooks"), properties, this);
}

// Opens the voucher of the chosen row in a further window of this same kind, marked as a sub form.
// The list is hidden and the grid focused first, whether or not a voucher opens.
void frmTransVoucherAdd::OpenLastVoucher()
{
    m_display->hide();
    m_grid->setFocus();
    const int row = m_display->Row();
    if (m_display->Rows() <= 1 || row < 1 || m_master.OperationMode() == 2)
        return;
    // Column 4 of the list holds the voucher's code. A blank or non-numeric cell reads as 0, and
    // then nothing opens.
    const int code = m_display->TextMatrix(row, 4).toInt();
    if (code == 0 || !modWindowRights::MayModifyVoucher(m_formType))
        return;
    QVariantMap properties{{QStringLiteral("FormType"), m_formType},
                           {QStringLiteral("InvoiceCode"), code},
                           {QStringLiteral("SubForm"), true}};
    clsWindowOpener::Open(QStringLiteral("frmTransVoucherAdd"), properties, this);
}

// ---- deleting, cutting and pasting lines -------------------------------------------------------------

VSFlexGrid* frmTransVoucherAdd::ReferenceGrid() const
{
    // Null as long as the bill-by-bill window has not been created; the methods below test for
    // that and then leave the references alone.
    return m_billByBill ? &m_billByBill->Grid() : nullptr;
}

void frmTransVoucherAdd::MoveLinesUp(int row)
{
    for (int line = row; line < LastLine; ++line)
        for (int col = FirstLineCol; col <= LastLineCol; ++col)
            m_grid->setTextMatrix(line, col, m_grid->TextMatrix(line + 1, col));
    for (int col = FirstLineCol; col <= LastLineCol; ++col)
        m_grid->setTextMatrix(LastLine, col, QString());
    CalculateTotal();
}

void frmTransVoucherAdd::ShiftReferences(int from, int by)
{
    VSFlexGrid* refs = ReferenceGrid();
    if (!refs)
        return;
    for (int r = 1; r < refs->Rows(); ++r) {
        const int line = refs->TextMatrix(r, frmTransBillByBill::ColLine).toInt();
        if (line != 0 && line >= from)
            refs->setTextMatrix(r, frmTransBillByBill::ColLine, QString::number(line + by));
    }
}

// Copies out the references of one line and blanks their rows. The rows are not removed, so
// PutReferences can fill them again, and column 0 keeps its content.
QList<QStringList> frmTransVoucherAdd::TakeReferences(int line)
{
    QList<QStringList> taken;
    VSFlexGrid* refs = ReferenceGrid();
    if (!refs)
        return taken;
    for (int r = 1; r < refs->Rows(); ++r) {
        if (refs->TextMatrix(r, frmTransBillByBill::ColLine).toInt() != line)
            continue;
        QStringList cells;
        for (int col = 0; col < frmTransBillByBill::ColCount; ++col) {
            cells << refs->TextMatrix(r, col);
            if (col > 0)
                refs->setTextMatrix(r, col, QString());
        }
        taken << cells;
    }
    return taken;
}

// Writes references into free rows under a new line number and stops when no free row is left. The
// search goes on from the last row used, since a row just filled has a line number and no longer
// counts as free.
void frmTransVoucherAdd::PutReferences(const QList<QStringList>& references, int line)
{
    if (references.isEmpty())
        return;
    VSFlexGrid* refs = ReferenceGrid();
    if (!refs)
        return;
    int r = 1;
    for (const QStringList& cells : references) {
        // A row is free only if it has neither a line number nor a method.
        while (r < refs->Rows()
               && (refs->TextMatrix(r, frmTransBillByBill::ColLine).toInt() != 0
                   || !refs->TextMatrix(r, frmTransBillByBill::ColMethod).isEmpty()))
            ++r;
        if (r >= refs->Rows())
            return;
        for (int col = 1; col < frmTransBillByBill::ColCount && col < cells.size(); ++col)
            refs->setTextMatrix(r, col, cells.at(col));
        // Replaces the line number copied from the cut row, as the line may be pasted at another
        // place.
        refs->setTextMatrix(r, frmTransBillByBill::ColLine, QString::number(line));
    }
}

void frmTransVoucherAdd::DeleteLine(int row)
{
    if (row < 1 || row > LastLine)
        return;
    TakeReferences(row);
    ShiftReferences(row + 1, -1);
    MoveLinesUp(row);
}

// Adds the line to the end of the cut lines and closes the gap it leaves. Several lines can be cut
// one after another before pasting.
void frmTransVoucherAdd::CutLine(int row)
{
    if (row < 1 || row > LastLine)
        return;
    const int cut = m_cut->Rows();
    m_cut->setRows(cut + 1);
    for (int col = FirstLineCol; col <= LastLineCol; ++col)
        m_cut->setTextMatrix(cut, col, m_grid->TextMatrix(row, col));
    // One entry is added for each cut line, even an empty one, so entry n of this list belongs to
    // row n of m_cut.
    m_cutReferences.append(TakeReferences(row));
    // As in DeleteLine, this must follow the taking of the cut line's own references.
    ShiftReferences(row + 1, -1);
    MoveLinesUp(row);
}

// Puts back the oldest cut line first, either by inserting it at a used line or by filling the
// blank line right after a used one.
void frmTransVoucherAdd::PasteLine()
{
    if (m_cut->Rows() < 1)
        return;
    const int row = m_grid->Row();
    if (row < 1)
        return;
    const bool insert = RowHasSide(row) && !RowHasSide(LastLine);
    const bool fill = !RowHasSide(row) && row > 1 && RowHasSide(row - 1);
    if (!insert && !fill)
        return;
    if (insert) {
        // Copies from the bottom up; from the top down, the current line would be repeated in all
        // the lines below.
        for (int line = LastLine; line > row; --line)
            for (int col = FirstLineCol; col <= LastLineCol; ++col)
                m_grid->setTextMatrix(line, col, m_grid->TextMatrix(line - 1, col));
        // Comes before the pasted references are written, which would otherwise be moved to the
        // next line as well.
        ShiftReferences(row, 1);
    }
    for (int col = FirstLineCol; col <= LastLineCol; ++col)
        m_grid->setTextMatrix(row, col, m_cut->TextMatrix(0, col));
    // The references leave their list together with the cut line's row below, which keeps the two
    // paired for the next paste.
    PutReferences(m_cutReferences.isEmpty() ? QList<QStringList>() : m_cutReferences.takeFirst(), row);
    m_cut->RemoveItem(0);
    // Moving on lets repeated pastes put lines down in the order they were cut.
    if (row < LastLine)
        m_grid->setRow(row + 1);
    CalculateTotal();
}
