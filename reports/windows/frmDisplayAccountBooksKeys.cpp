// The account books window: the grid's key commands (opening, adding and deleting vouchers,
// the period, the pickers, the display format, the voucher-type filter and the audit marks).
#include "frmDisplayAccountBooks.h"
#include "clsUserAction.h"

#include "clsCompany.h"
#include "clsDataManager.h"
#include "clsError.h"
#include "clsInformation.h"
#include "frmUtilGrid.h"
#include "IMainWindow.h"
#include "modBusy.h"
#include "modCommon.h"
#include "modReportText.h"
#include "modWindowRights.h"
#include "ui/VSFlexGrid.h"

#include <QApplication>
#include <QLabel>

namespace {

constexpr int kShift = 1;
// Commands compare the whole shift value with this, so Alt pressed together with another modifier
// does not match.
constexpr int kAlt = 4;

// Qt reports the main Return key and the keypad's Enter as different keys; both open the voucher.
bool IsEnter(int key)
{
    return key == Qt::Key_Return || key == Qt::Key_Enter;
}

void Tell(const QString& text)
{
    modGloble::ShowMessage(text, clsInformation::IconStop, clsInformation::StyleOk);
}


// Gives 0 for a row or column that does not exist, an empty cell or text that is not a whole
// number. Callers take 0 as "no voucher", and a column of -1, for a report without such a column,
// needs no check of its own.
qint32 CellNumber(const VSFlexGrid& grid, int row, int col)
{
    if (col < 0 || row < 0 || row >= grid.Rows())
        return 0;
    bool ok = false;
    const qint32 value = grid.TextMatrix(row, col).trimmed().toInt(&ok);
    return ok ? value : 0;
}

// Reads column 0 as a date. In a ledger it is valid for an entry and invalid for a detail line,
// whose column 0 holds name and amount; LedgerDisplayFormat depends on that difference.
QDate CellDate(const VSFlexGrid& grid, int row)
{
    return QDate::fromString(grid.TextMatrix(row, 0).trimmed(), QStringLiteral("dd-MM-yyyy"));
}

} // namespace

// ---- the grid's keys -----------------------------------------------------------------------

void frmDisplayAccountBooks::vsfDisplay_KeyDown(int& keyCode, int shift)
{
    const int type = FormType();
    const int typeCol = VchTypeColumn(type);
    const int codeCol = VchCodeColumn(type);
    VSFlexGrid* grid = Grid();
    try {
        if (IsEnter(keyCode)) {
            keyCode = 0;
            const int row = grid->Row();
            // Row 0 is the heading, and a hidden row can stay current after a filter; neither
            // opens a voucher.
            if (row <= 0 || grid->RowHidden(row))
                return;
            if (m_multiSelect) {
                modGloble::ShowMessage(QStringLiteral("Press Ctrl+S for Disable Multi Selection"),
                                       clsInformation::IconStop, clsInformation::StyleOk);
                return;
            }
            // The row is noted before the entry window opens, because a change made there reloads
            // the report and rebuilds its rows.
            setRememberedRow(row);
            if (typeCol >= 0)
                DisplayVoucher(typeCol, codeCol, false);
        } else if (keyCode == Qt::Key_2 && shift == kAlt) {
            keyCode = 0;
            setRememberedRow(grid->Row());
            if (typeCol >= 0)
                DisplayVoucher(typeCol, codeCol, true);
        } else if (keyCode == Qt::Key_D && shift == kAlt) {
            keyCode = 0;
            DeleteRowVoucher();
        } else if (keyCode == Qt::Key_F2) {
            keyCode = 0;
            // In the day books, types 1 and 19, F2 alone passes false and Alt+F2 true; in the
            // other reports F2 passes true either way.
            ChangePeriod(shift == kAlt || !(type == 1 || type == 19));
        } else if (keyCode == Qt::Key_A && shift == kAlt) {
            keyCode = 0;
            if (typeCol >= 0)
                AddNewVoucher(typeCol);
        } else if (keyCode == Qt::Key_I && shift == kAlt) {
            keyCode = 0;
            AddInvoice();
        } else {
            switch (type) {
            case 1: case 19:
                DayBookKeyDown(keyCode, shift);
                break;
            case 2: case 3: case 18:
                LedgerKeyDown(keyCode, shift);
                break;
            case 4: case 5: case 6: case 7: case 20: case 21:
                RegisterKeyDown(keyCode, shift);
                break;
            case 13: case 17:
                SundryRegisterKeyDown(keyCode, shift);
                break;
            default:
                break;
            }
        }
    } catch (...) {
        DataManager().Error().ErrorHandler(objectName(), QStringLiteral("vsfDisplay_KeyDown"));
    }
}

// The voucher code of a data row, or 0 for headings, rows out of range and the totals row. The
// commands use it as their test for whether the row stands for a voucher at all.
qint32 frmDisplayAccountBooks::RowVoucherCode(int row) const
{
    const VSFlexGrid* grid = Grid();
    if (row < grid->FixedRows() || row >= grid->Rows())
        return 0;
    const clsReportRow* line = ReportRow(row);
    if (line && line->RowKind() == clsReportRow::Total)
        return 0;
    return CellNumber(*grid, row, VchCodeColumn(FormType()));
}

bool frmDisplayAccountBooks::MayUseRowVoucher(int row, qint32 vchType)
{
    const clsReportRow* line = ReportRow(row);
    // Index 0 is the open company. A ledger over several companies can show vouchers of others,
    // whose codes mean something else here, so they are refused before the rights are asked.
    if (line && line->CompanyIndex() != 0) {
        Tell(QStringLiteral("This voucher belongs to another company: open that company to change it."));
        return false;
    }
    return modWindowRights::MayModifyVoucher(vchType);
}

void frmDisplayAccountBooks::DisplayVoucher(int typeColumn, int codeColumn, bool secondCopy)
{
    try {
        VSFlexGrid* grid = Grid();
        const int row = grid->Row();
        const qint32 code = CellNumber(*grid, row, codeColumn);
        if (code == 0 || RowVoucherCode(row) == 0)
            return;
        const qint32 type = CellNumber(*grid, row, typeColumn);
        const QString window = BookEntryWindowOf(type);
        // The exception goes to the handler at the end of this method, so a type without an entry
        // window is reported and nothing is opened.
        if (window.isEmpty())
            throw std::runtime_error("no entry window for the voucher type");
        if (!MayUseRowVoucher(row, type))
            return;
        clsWindowOpener::PropertyList properties{{QStringLiteral("FormType"), type},
                                                 {QStringLiteral("InvoiceCode"), code},
                                                 {QStringLiteral("SubForm"), true},
                                                 {QStringLiteral("SecondCopy"), secondCopy}};
        const int mode = OpenEntryWindow(window, properties);
        // Results 1 to 3 reload the report; with another result the rows stay as they are.
        if (mode >= 1 && mode <= 3)
            ReLoadDisplayData();
    } catch (...) {
        DataManager().Error().ErrorHandler(objectName(), QStringLiteral("DisplayVoucher"));
    }
}

void frmDisplayAccountBooks::DeleteRowVoucher()
{
    // Whatever the command changed is offered to be carried forward again once it is over.
    const clsUserAction userCommand;
    VSFlexGrid* grid = Grid();
    const int type = FormType();
    if (grid->Rows() <= grid->FixedRows() || VchTypeColumn(type) < 0)
        return;
    const int row = grid->Row();
    const qint32 code = RowVoucherCode(row);
    if (code == 0)
        return;
    // The voucher's date stands on its first line.
    QDate date = RowVoucherDate(row);
    const clsReportRow* line = ReportRow(row);
    if (!date.isValid() && line)
        date = line->VchDate();
    if (FrozenForBooks(date))
        return;
    const qint32 vchType = CellNumber(*grid, row, VchTypeColumn(type));
    if (line && line->CompanyIndex() != 0) {
        Tell(QStringLiteral("This voucher belongs to another company: open that company to delete it."));
        return;
    }
    // The question comes after the tests for frozen books and for another company, so the user is
    // not asked to confirm a deletion that would then be refused.
    if (!AskDeleteVoucher(vchType, code))
        return;
    m_lastDeletion = m_books.DeleteVoucher(vchType, code);
    setRememberedRow(row);
    // A failed deletion leaves the report as it is. After a reload the line pointer taken above no
    // longer belongs to the shown rows and must not be used.
    if (m_lastDeletion)
        ReLoadDisplayData();
}

void frmDisplayAccountBooks::ChangePeriod(bool period)
{
    if (AskNewPeriod(period))
        ReLoadDisplayData();
}

void frmDisplayAccountBooks::AddNewVoucher(int typeColumn)
{
    VSFlexGrid* grid = Grid();
    // A voucher of the row's kind: the totals row and an empty book name none.
    const int row = grid->Row();
    if (RowVoucherCode(row) == 0)
        return;
    const QString cell = grid->TextMatrix(row, typeColumn).trimmed();
    const qint32 type = CellNumber(*grid, row, typeColumn);
    // Any other text: the accounting voucher window.
    QString window = BookNewEntryWindowOf(cell);
    if (window.isEmpty())
        window = QStringLiteral("frmTransVoucherAdd");
    if (!modWindowRights::MayEnterVoucher(type))
        return;
    clsWindowOpener::PropertyList properties{{QStringLiteral("FormType"), type}, {QStringLiteral("SubForm"), true}};
    // Only result 1 reloads here and in AddInvoice, whereas DisplayVoucher, which opens an
    // existing voucher, accepts 1 to 3.
    if (OpenEntryWindow(window, properties) == 1)
        ReLoadDisplayData();
}

void frmDisplayAccountBooks::AddInvoice()
{
    // The invoice window starts with a sale, which the Transaction menu offers every user.
    if (!modWindowRights::MayEnterVoucher(9))
        return;
    clsWindowOpener::PropertyList properties{{QStringLiteral("SubForm"), true}};
    if (OpenEntryWindow(QStringLiteral("frmTransInvAdd"), properties) == 1)
        ReLoadDisplayData();
}

// ---- day book and audit report -------------------------------------------------------------

void frmDisplayAccountBooks::DayBookKeyDown(int keyCode, int shift)
{
    if (keyCode == Qt::Key_F1 && shift == kAlt)
        DayBookDisplayFormat();
    else if (keyCode == Qt::Key_F4 && shift == 0)
        DayBookVoucherType();
    else if (FormType() == 19 && (keyCode == Qt::Key_F7 || keyCode == Qt::Key_F8) && (shift == 0 || shift == kAlt))
        CheckMarks(keyCode == Qt::Key_F7, shift == kAlt);
}

// Switches between all lines, format 0, and first lines only, format 1, by hiding rows in place
// without loading again. The current row is then moved to one that is still on view, and the
// totals are taken anew from the visible rows.
void frmDisplayAccountBooks::DayBookDisplayFormat()
{
    VSFlexGrid* grid = Grid();
    ShowBusy(QStringLiteral("Changing Display Format . . ."));
    const int rows = grid->Rows();
    int cur = grid->Row();
    const auto code = [grid](int r) { return grid->TextMatrix(r, 8); };
    const auto dateCell = [grid](int r) { return grid->TextMatrix(r, 0); };
    if (m_displayFormat == 0) {
        // The loop ends at the first row without a voucher code, which keeps the totals row from
        // being hidden.
        for (int r = 1; r < rows && !code(r).isEmpty(); ++r)
            if (dateCell(r).isEmpty())
                grid->setRowHidden(r, true);
        // The current row is a further line that has just been hidden, so the first row with its
        // code is chosen. If rows 5 to 7 belong to one voucher and the user stood on 7, the new
        // row is 5.
        if (cur >= 1 && cur < rows && (!code(cur).isEmpty() || !dateCell(cur).isEmpty()) && dateCell(cur).isEmpty()) {
            const QString voucher = code(cur);
            for (int r = 1; r < rows; ++r)
                if (code(r) == voucher) {
                    cur = r;
                    break;
                }
        } else if (cur < 1 || cur >= rows || (code(cur).isEmpty() && dateCell(cur).isEmpty())) {
            cur = 1;
        }
        if (cur < rows && grid->RowHidden(cur))
            cur = 1;
        m_displayFormat = 1;
    } else {
        const QString filter = QString::number(m_eVchType);
        for (int r = 1; r < rows && !code(r).isEmpty(); ++r)
            if (grid->RowHidden(r) && (m_eVchType == 0 || grid->TextMatrix(r, 9) == filter))
                grid->setRowHidden(r, false);
        if (cur < 1 || cur >= rows || (code(cur).isEmpty() && dateCell(cur).isEmpty()) || grid->RowHidden(cur))
            cur = 1;
        m_displayFormat = 0;
    }
    ShowDayBookTotals();
    if (cur < rows) {
        grid->setRow(cur);
        grid->ShowCell(cur, 0);
    }
    HideBusy();
}

void frmDisplayAccountBooks::DayBookVoucherType()
{
    // MasterName1 given no value: only read back.
    clsWindowOpener::PropertyList properties{{QStringLiteral("FormType"), 1},
                                             {QStringLiteral("MasterCode1"), m_eVchType},
                                             {QStringLiteral("FormHeadder"), QStringLiteral("Voucher Type")},
                                             {QStringLiteral("MasterName1"), QVariant()}};
    if (!clsWindowOpener::Open(QStringLiteral("frmUtilVchType"), properties, this))
        return;
    int answered = m_eVchType;
    bool confirmed = false;
    // The picker answers by changing the property list. FormType went in as 1 and comes back as 0
    // when the user confirmed; otherwise the old type is kept.
    for (const auto& [name, value] : properties) {
        if (name == QLatin1String("FormType"))
            confirmed = value.toInt() == 0;
        else if (name == QLatin1String("MasterCode1"))
            answered = value.toInt();
    }
    if (!confirmed)
        answered = m_eVchType;
    VSFlexGrid* grid = Grid();
    const int rows = grid->Rows();
    if (rows > 1) {
        grid->setRow(1);
        grid->ShowCell(1, 0);
    }
    if (answered == m_eVchType)
        return;
    ShowBusy(QStringLiteral("Change Voucher Types ..."));
    // Both -1 and 0 mean every type. The filter is stored as 0 further down, the value the other
    // methods test for.
    const bool all = answered == -1 || answered == 0;
    const QString chosen = QString::number(answered);
    for (int r = 1; r < rows && !grid->TextMatrix(r, 9).isEmpty(); ++r) {
        const bool further = grid->TextMatrix(r, 0).isEmpty();
        const bool ofType = all || grid->TextMatrix(r, 9) == chosen;
        // Combines the type choice with the display format, so that a change of type in the
        // summary form does not bring further lines back. Choosing 9 also keeps rows of type 27,
        // since column 9 holds the folded type.
        grid->setRowHidden(r, !ofType || (further && m_displayFormat == 1));
    }
    ShowDayBookTotals();
    if (all) {
        m_eVchType = 0;
        Label(4)->setText(QString());
    } else {
        m_eVchType = answered;
        QString name;
        for (const auto& [key, value] : properties)
            if (key == QLatin1String("MasterName1"))
                name = value.toString();
        Label(4)->setText(QStringLiteral("List of ") + name + QStringLiteral(" Vouchers"));
    }
    PlaceLabels();
    const int top = grid->TopRow();
    if (top > 0 && top < rows) {
        grid->setRow(top);
        grid->ShowCell(top, 0);
    }
    HideBusy();
}

void frmDisplayAccountBooks::CheckMarks(bool check, bool all)
{
    VSFlexGrid* grid = Grid();
    const int rows = grid->Rows();
    const int lastCol = grid->Cols() - 1;
    if (!all) {
        const int row = grid->Row();
        // A single mark needs the voucher's first line; on a further line, with its empty date
        // cell, the key does nothing.
        if (row < 1 || grid->TextMatrix(row, 0).isEmpty())
            return;
        const qint32 code = CellNumber(*grid, row, 8);
        if (code == 0)
            return;
        if (!modWindowRights::MayModifyVoucher(CellNumber(*grid, row, 7)))
            return;
        if (m_books.UpdateCheckBy(check, QString::number(code)))
            grid->setCell(flexcpFontBold, row, 0, row, lastCol, true);
        return;
    }
    // Every voucher of the report, those hidden by a filter included; the totals row is left
    // out, and so are vouchers of kinds the user may not modify (passed over without a word).
    QStringList codes;
    std::vector<int> marked;
    for (int r = 1; r < rows - 1; ++r) {
        if (grid->TextMatrix(r, 0).isEmpty())
            continue;
        const qint32 code = CellNumber(*grid, r, 8);
        // This check is silent, unlike the one for a single voucher, because a message for each
        // refused row would interrupt the run.
        if (code == 0 || !IMainWindow::MayModifyVoucher(CellNumber(*grid, r, 7)))
            continue;
        codes << QString::number(code);
        marked.push_back(r);
    }
    if (codes.isEmpty())
        return;
    // The codes go in one call as a list such as 101,105. If it fails, no row of the grid is
    // touched.
    if (!m_books.UpdateCheckBy(check, codes.join(QLatin1Char(','))))
        return;
    // The marked vouchers with their further lines.
    for (size_t i = 0; i < marked.size(); ++i) {
        const int first = marked[i];
        int last = first;
        // Finds the end of the voucher: with a date in rows 4 and 7 and none in 5 and 6, the
        // voucher at 4 runs to 6. The totals row is never reached.
        while (last + 1 < rows - 1 && grid->TextMatrix(last + 1, 0).isEmpty())
            ++last;
        grid->setCell(flexcpFontBold, first, 0, last, lastCol, true);
    }
}

// ---- ledgers -------------------------------------------------------------------------------

void frmDisplayAccountBooks::LedgerKeyDown(int keyCode, int shift)
{
    if (keyCode == Qt::Key_F1 && shift == kAlt)
        LedgerDisplayFormat();
    else if (keyCode == Qt::Key_F5 && shift == 0)
        LedgerVoucherType();
    else if (keyCode == Qt::Key_F4 && shift == 0)
        ChangeAccount();
    else if (keyCode == Qt::Key_F6 && shift == 0)
        DailyBreakUp();
}

// Changes the ledger form in place. Going to format 0 hides the detail lines and puts the account
// name in column 3; going to format 1 shows them again and puts the note about details there.
// Column 9 keeps whichever text is not in use.
void frmDisplayAccountBooks::LedgerDisplayFormat()
{
    VSFlexGrid* grid = Grid();
    // Override cursors are stacked, so this one must be restored exactly once; a return added in
    // between would leave the wait cursor on.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const QString details = QStringLiteral("(as per details)");
    const int rows = grid->Rows();
    if (m_displayFormat == 1) {
        for (int r = 1; r < rows; ++r) {
            if (CellDate(*grid, r).isValid()) {
                // Entries with the note in column 3 have their name waiting in column 9. Other
                // entries show the name in both forms and are left alone.
                if (grid->TextMatrix(r, 3) == details) {
                    grid->setTextMatrix(r, 3, grid->TextMatrix(r, 9));
                    grid->setTextMatrix(r, 9, details);
                }
            } else {
                grid->setRowHidden(r, true);
            }
        }
        m_displayFormat = 0;
        int cur = grid->Row();
        if (cur >= 1 && cur < rows) {
            const QString code = grid->TextMatrix(cur, 8);
            // The current row was a detail line and is now hidden, so the search goes to the first
            // row with its voucher code.
            if ((!code.isEmpty() || !grid->TextMatrix(cur, 0).isEmpty()) && !CellDate(*grid, cur).isValid()) {
                for (int r = 1; r < rows; ++r)
                    if (grid->TextMatrix(r, 8) == code) {
                        cur = r;
                        break;
                    }
            } else if (code.isEmpty() && grid->TextMatrix(cur, 0).isEmpty()) {
                cur = 1;
            }
            if (grid->RowHidden(cur))
                cur = 1;
            if (cur < rows) {
                grid->setRow(cur);
                grid->ShowCell(cur, 0);
            }
        }
    } else {
        for (int r = 1; r < rows; ++r) {
            // In format 0 the hidden rows are the detail lines and the visible ones the entries,
            // so a row needs either showing or swapping, not both.
            if (grid->RowHidden(r)) {
                grid->setRowHidden(r, false);
            } else if (grid->TextMatrix(r, 9) == details) {
                grid->setTextMatrix(r, 9, grid->TextMatrix(r, 3));
                grid->setTextMatrix(r, 3, details);
            }
        }
        m_displayFormat = 1;
    }
    QApplication::restoreOverrideCursor();
}

void frmDisplayAccountBooks::LedgerVoucherType()
{
    clsWindowOpener::PropertyList properties{{QStringLiteral("FormType"), 1},
                                             {QStringLiteral("MasterCode1"), m_eVchType},
                                             {QStringLiteral("FormHeadder"), QStringLiteral("Voucher Type")}};
    if (!clsWindowOpener::Open(QStringLiteral("frmUtilVchType"), properties, this))
        return;
    // The answers are read by position, so FormType and MasterCode1 must stay first and second in
    // the list above.
    const QVariant formType = properties[0].second;
    const int code = properties[1].second.toInt();
    if (formType.toInt() != 0 || code == m_eVchType)
        return;
    // -1 means every type and is stored as 0; if the filter was 0 already, nothing is reloaded.
    const int filter = code == -1 ? 0 : code;
    if (filter == m_eVchType)
        return;
    m_eVchType = filter;
    // The ledger is loaded again instead of hiding rows as the day book does, because its running
    // balances and totals are worked out while it is filled.
    ReLoadDisplayData();
}

void frmDisplayAccountBooks::ChangeAccount()
{
    const auto picked = PickMaster({{QStringLiteral("FormType"), 3},
                                    {QStringLiteral("MasterCode1"), m_accountCode},
                                    {QStringLiteral("FormHeadder"), QStringLiteral("Account Master")}});
    if (!picked)
        return;
    // Code, name and group path are replaced together before the reload, so that they describe the
    // same account.
    m_accountCode = picked->code;
    m_accountName = picked->name;
    m_groupString = picked->codeString;
    ReLoadDisplayData();
}

void frmDisplayAccountBooks::DailyBreakUp()
{
    // Hands the summary window the account and period now on view. Nothing is read back, and this
    // report is not reloaded.
    QVariantMap properties{{QStringLiteral("FormType"), 2},
                           {QStringLiteral("AccountCode"), m_accountCode},
                           {QStringLiteral("AccountName"), m_accountName},
                           {QStringLiteral("StartingDate"), StartingDate()},
                           {QStringLiteral("EndingDate"), EndingDate()}};
    clsWindowOpener::Open(QStringLiteral("frmDisplayAccountSummary"), properties, this, QStringLiteral("Daily Summary"));
}

// ---- registers -----------------------------------------------------------------------------

void frmDisplayAccountBooks::RegisterKeyDown(int keyCode, int shift)
{
    if (shift != 0)
        return;
    if (keyCode == Qt::Key_F4)
        MasterPicker(13, 2, QStringLiteral("Account Master"), keyCode);
    else if (keyCode == Qt::Key_F5)
        MasterPicker(13, 1, QStringLiteral("Account Group"), keyCode);
    else if (keyCode == Qt::Key_F11)
        VatTypePicker();
}

void frmDisplayAccountBooks::SundryRegisterKeyDown(int keyCode, int shift)
{
    if (shift != 0)
        return;
    if (keyCode == Qt::Key_F6)
        MasterPicker(11, 9, QStringLiteral("Bill Sundry Master"), keyCode);
    else
        RegisterKeyDown(keyCode, shift);
}

// Asks for a master and stores the answer where the key and report require it. F5 sets the group
// path. F6 sets the account code and name. F4 sets m_masterCode1 in the sundry registers, where
// the account code belongs to F6, and the account code elsewhere.
void frmDisplayAccountBooks::MasterPicker(int formType, int masterType, const QString& heading, int key)
{
    const bool sundry = FormType() == 13 || FormType() == 17;
    const bool group = key == Qt::Key_F5;
    const qint32 current = key == Qt::Key_F4 && sundry ? m_masterCode1 : m_accountCode;
    clsWindowOpener::PropertyList properties{{QStringLiteral("FormType"), formType},
                                             {QStringLiteral("MasterFormType"), masterType}};
    // The picker gets the present choice in one property, the path for a group or the code
    // otherwise; the other is added empty so that there is a place for its answer.
    if (group)
        properties.emplace_back(QStringLiteral("MasterCodeString1"), m_groupString);
    else
        properties.emplace_back(QStringLiteral("MasterCode1"), current);
    properties.emplace_back(QStringLiteral("FormHeadder"), heading);
    // Given no value: only read back.
    properties.emplace_back(group ? QStringLiteral("MasterCode1") : QStringLiteral("MasterCodeString1"), QVariant());
    properties.emplace_back(QStringLiteral("MasterName1"), QVariant());
    if (!clsWindowOpener::Open(QStringLiteral("frmUtilVchType"), properties, this))
        return;
    QVariantMap answer;
    for (const auto& [name, value] : properties)
        answer.insert(name, value);
    // FormType goes in as 11 or 13, so a list the picker left unchanged also counts as not
    // confirmed.
    if (answer.value(QStringLiteral("FormType")).toInt() != 0)
        return;
    if (group) {
        const QString path = answer.value(QStringLiteral("MasterCodeString1")).toString();
        if (path == m_groupString)
            return;
        m_groupString = path;
    } else {
        const qint32 code = answer.value(QStringLiteral("MasterCode1")).toInt();
        // Choosing the same master again ends here and saves a reload.
        if (code == current)
            return;
        if (key == Qt::Key_F6) {
            m_accountCode = code;
            m_accountName = answer.value(QStringLiteral("MasterName1")).toString();
        } else if (sundry) {
            m_masterCode1 = code;
        } else {
            m_accountCode = code;
        }
    }
    ReLoadDisplayData();
}

void frmDisplayAccountBooks::VatTypePicker()
{
    const std::optional<QString> codes = PickTypeCodes(m_vatPicker);
    // Only a missing answer stops here. An empty text of codes is still an answer: it is stored
    // and the report loaded again.
    if (!codes)
        return;
    m_vatTypeCodes = *codes;
    ReLoadDisplayData();
}
