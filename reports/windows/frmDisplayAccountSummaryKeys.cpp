/*
 * Handles the keys of the summary window and what they lead to: finer summaries and ledgers, the
 * entry of closing stock, a new period or account, new vouchers and the letter search. ListKey
 * turns a key into one action and reports whether it was used. DrillDown builds a property list
 * from the current row and hands it to OpenChild, which reloads the summary once the window call
 * returns. Column numbers tie this code to the fillers, because account codes and row kinds are
 * read back from grid cells. The account's code, name and group string are shared state that
 * drill-down passes on and ChangeAccount replaces together.
 */
#include "frmDisplayAccountSummary.h"

#include "VSFlexGrid.h"
#include "VSFlexGridConstants.h"
#include "clsCompany.h"
#include "clsConstants.h"
#include "clsDataManager.h"
#include "clsInformation.h"
#include "clsMasterBudgetTarget.h"
#include "db/dbGroupTransaction.h"
#include "frmMasterBudgetTarget.h"
#include "frmUserPassword.h"
#include "modEntryFunction.h"
#include "modRecordEvents.h"
#include "modWindowRights.h"

#include <QKeyEvent>
#include <QLocale>

namespace {

// Columns as the fillers write them: 5 in the consolidated summary, 22 and 23 in the transaction
// summary, 1 and 4 in the group summary. If a filler moves one of them and this copy stays, a row
// drills into the wrong account or into none.
constexpr int kConsolidatedCode = 5;
constexpr int kTransactionClosing = 22;
constexpr int kTransactionCode = 23;
constexpr int kGroupKind = 1;
constexpr int kGroupCode = 4;

bool IsEnter(int key)
{
    return key == Qt::Key_Return || key == Qt::Key_Enter;
}

// The number a cell begins with; 0 for none.
qint32 LeadingNumber(const QString& text)
{
    // Reads an optional sign and the digits after it, then stops: " 45 abc" gives 45, "12.50"
    // gives 12 and "-7x" gives -7. A lone sign, a text without leading digits and a number too
    // large for qint32 give 0.
    const QString t = text.trimmed();
    int end = 0;
    if (end < t.size() && (t[end] == QLatin1Char('-') || t[end] == QLatin1Char('+')))
        ++end;
    while (end < t.size() && t[end].isDigit())
        ++end;
    bool ok = false;
    const qint32 value = t.left(end).toInt(&ok);
    return ok ? value : 0;
}

// The voucher type of a transaction summary column pair; 0 outside the pairs.
qint32 TransactionColumnType(int column)
{
    // Both columns of a pair give the same type: 8 and 9 both lead to index 3, which is type 14.
    // Where the filler adds several types into one pair, only the first of them is returned, so
    // column 2 gives 9 and not 27.
    static const qint32 types[] = {9, 2, 19, 14, 16, 17, 18, 3, 10, 15};
    if (column < 2 || column > 21)
        return 0;
    return types[(column - 2) / 2];
}

} // namespace

// True means the key was used, even where nothing visible happens; false leaves it to the caller.
bool frmDisplayAccountSummary::ListKey(QKeyEvent* event)
{
    // Keys on the number pad carry a modifier of their own; without dropping it they would fail
    // the tests for no modifier.
    const Qt::KeyboardModifiers shift = event->modifiers() & ~Qt::KeypadModifier;
    const int key = event->key();
    const bool calendar = FormType() == 21 || FormType() == 22;
    if (key == Qt::Key_Escape) {
        close();
        return true;
    }
    if (shift == Qt::ControlModifier && key == Qt::Key_S) {
        SwitchMultiSelection();
        return true;
    }
    if (IsEnter(key)) {
        DrillDown();
        return true;
    }
    // On the calendars F2 and F4 change nothing but still count as used.
    if (key == Qt::Key_F2 && (shift == Qt::NoModifier || shift == Qt::AltModifier)) {
        if (!calendar)
            ChangePeriod();
        return true;
    }
    if (key == Qt::Key_F4 && shift == Qt::NoModifier) {
        if (!calendar)
            ChangeAccount();
        return true;
    }
    if (shift == Qt::AltModifier && key == Qt::Key_A) {
        AddVoucher(0);
        return true;
    }
    if (shift == Qt::AltModifier && key == Qt::Key_I) {
        AddInvoice();
        return true;
    }
    // Alt+V and Alt+P are the list's: the print options, then "AccSumm.tmp" previewed or printed.
    if (shift == Qt::NoModifier || shift == Qt::ShiftModifier) {
        // Digits and signs count as well as letters, and Shift is let through because the search
        // ignores case. A space, or a key without text, is not used here.
        const QString text = event->text();
        // Only the monthly and group summaries search; the others keep the cursor where it is.
        if (text.size() == 1 && text[0].isPrint() && !text[0].isSpace()) {
            if (FormType() == 3 || FormType() == 8)
                FindByLetter(text);
            return true;
        }
    }
    return false;
}

// ---- drill-down ------------------------------------------------------------------------------

void frmDisplayAccountSummary::OpenChild(const QString& name, clsWindowOpener::PropertyList& properties)
{
    clsWindowOpener::Open(name, properties, this);
    // The reload does not depend on a result, since nothing here tells whether the child changed
    // any figures.
    ReLoadDisplayData();
}

void frmDisplayAccountSummary::DrillDown()
{
    VSFlexGrid& grid = *Grid();
    const int row = grid.Row();
    // Row 0 is the heading, so only rows from 1 can be drilled. Hidden rows are left out because
    // the group summary hides its rows without amounts.
    if (row < 1 || row >= grid.Rows() || grid.RowHidden(row))
        return;
    // While multi selection is on, Enter gives only this message; Ctrl+S switches it off again.
    if (grid.SelectionMode() == flexSelectionListBox) {
        clsInformation().Message(QStringLiteral("Press Ctrl+S for Disable Multi Selection"),
                                 clsInformation::IconStop, clsInformation::StyleOk);
        return;
    }
    // Stored before a child opens, because OpenChild fills the grid again before it returns.
    setRememberedRow(row);
    const QString books = QStringLiteral("frmDisplayAccountBooks");
    const QString first = grid.TextMatrix(row, 0);
    const clsReportRow* line = ReportRow(row);
    // The base for the types whose rows all belong to the window's own account; each case adds its
    // dates. The consolidated and transaction summaries build their own lists, as each of their
    // rows is a different account.
    clsWindowOpener::PropertyList ledger{{QStringLiteral("FormType"), 2},
                                         {QStringLiteral("AccountCode"), m_accountCode},
                                         {QStringLiteral("AccountName"), m_accountName},
                                         {QStringLiteral("GroupString"), m_groupString},
                                         {QStringLiteral("Options"), m_flag}};
    switch (FormType()) {
    case 1: {
        // From the day after the row above (the period's start on the first row) to the row's day.
        QDate from = StartingDate();
        if (row > 1)
            from = ReportRow(row - 1) && ReportRow(row - 1)->VchDate().isValid()
                       ? ReportRow(row - 1)->VchDate()
                       : QDate::fromString(grid.TextMatrix(row - 1, 0), QStringLiteral("dd-MM-yyyy"));
        const QDate to = line && line->VchDate().isValid()
                             ? line->VchDate()
                             : QDate::fromString(first, QStringLiteral("dd-MM-yyyy"));
        ledger.emplace_back(QStringLiteral("StartingDate"), from);
        ledger.emplace_back(QStringLiteral("EndingDate"), to);
        OpenChild(books, ledger);
        break;
    }
    case 2: {
        // Both bounds are this one day. The row shown after a failed load gets no date on its
        // line, so the cell text serves as the fallback.
        const QDate day = line && line->VchDate().isValid() ? line->VchDate()
                                                             : QDate::fromString(first, QStringLiteral("dd-MM-yyyy"));
        ledger.emplace_back(QStringLiteral("StartingDate"), day);
        ledger.emplace_back(QStringLiteral("EndingDate"), day);
        OpenChild(books, ledger);
        break;
    }
    case 3: {
        // The row's month, from its first to its last day.
        const QDate month = line && line->VchDate().isValid()
                                ? line->VchDate()
                                : QLocale::c().toDate(first, QStringLiteral("MMMM, yyyy"));
        // A row with neither a stored date nor a month as its text opens nothing.
        if (!month.isValid())
            return;
        const QDate start(month.year(), month.month(), 1);
        ledger.emplace_back(QStringLiteral("StartingDate"), start);
        // The first of the next month less one day gives the last day whatever the month's length:
        // 1 February 2024 leads to 29 February.
        ledger.emplace_back(QStringLiteral("EndingDate"), start.addMonths(1).addDays(-1));
        OpenChild(books, ledger);
        break;
    }
    case 4: {
        clsWindowOpener::PropertyList account{
            {QStringLiteral("FormType"), 2},
            {QStringLiteral("AccountCode"), LeadingNumber(grid.TextMatrix(row, kConsolidatedCode))},
            {QStringLiteral("AccountName"), first},
            {QStringLiteral("StartingDate"), StartingDate()},
            {QStringLiteral("EndingDate"), EndingDate()}};
        OpenChild(books, account);
        break;
    }
    case 5: {
        // The column decides here: 2 to 21 open the account's entries of that pair's voucher type,
        // 22 opens its ledger, and the name and opening columns do nothing.
        const int column = grid.Col();
        const qint32 code = LeadingNumber(grid.TextMatrix(row, kTransactionCode));
        if (column >= 2 && column <= 21) {
            clsWindowOpener::PropertyList account{{QStringLiteral("FormType"), 14},
                                                  {QStringLiteral("AccountCode"), code},
                                                  {QStringLiteral("AccountName"), first},
                                                  {QStringLiteral("StartingDate"), StartingDate()},
                                                  {QStringLiteral("EndingDate"), EndingDate()},
                                                  {QStringLiteral("TransType"), TransactionColumnType(column)}};
            OpenChild(books, account);
        } else if (column == kTransactionClosing) {
            // The closing balance: the whole year's ledger up to the report day.
            const clsCompany& company = CompanyObject();
            clsWindowOpener::PropertyList account{{QStringLiteral("FormType"), 2},
                                                  {QStringLiteral("AccountCode"), code},
                                                  {QStringLiteral("AccountName"), first},
                                                  {QStringLiteral("StartingDate"), company.FinYearFrom()},
                                                  {QStringLiteral("EndingDate"), company.ReportDay()}};
            OpenChild(books, account);
        }
        break;
    }
    case 8:
    case 10:
        DrillIntoGroupRow(row);
        break;
    case 21:
    case 22: {
        const int column = grid.Col();
        // The twin grid holds the date at the same row and column as the amount. A cell without a
        // date or with an amount that rounds to zero opens nothing.
        const QString day = DailySaleGrid()->TextMatrix(row, column);
        const bool amount = line && std::llround(line->Amount(column) * 100) != 0;
        if (day.isEmpty() || !amount)
            return;
        const QDate date = QDate::fromString(day, QStringLiteral("dd-MM-yyyy"));
        ledger.emplace_back(QStringLiteral("StartingDate"), date);
        ledger.emplace_back(QStringLiteral("EndingDate"), date);
        OpenChild(books, ledger);
        break;
    }
    default:
        // A type without a case above, such as the cash and bank summary (9), has no finer window
        // here and only reloads.
        ReLoadDisplayData();
        break;
    }
}

void frmDisplayAccountSummary::DrillIntoGroupRow(int row)
{
    VSFlexGrid& grid = *Grid();
    const QString kind = grid.TextMatrix(row, kGroupKind);
    const qint32 code = LeadingNumber(grid.TextMatrix(row, kGroupCode));
    const QString name = grid.TextMatrix(row, 0);
    const QString summary = QStringLiteral("frmDisplayAccountSummary");
    if (kind == QLatin1String("Grp")) {
        // The child is a group summary (8) over the same dates with the same ChangeOnly, so groups
        // can be followed down level by level, one window over another.
        clsWindowOpener::PropertyList group{{QStringLiteral("FormType"), 8},
                                            {QStringLiteral("AccountCode"), code},
                                            {QStringLiteral("AccountName"), name},
                                            {QStringLiteral("StartingDate"), StartingDate()},
                                            {QStringLiteral("ChangeOnly"), m_changeOnly},
                                            {QStringLiteral("EndingDate"), EndingDate()}};
        OpenChild(summary, group);
    } else if (kind == QLatin1String("Acc") &&
               m_groupString != DataManager().Constants().GROUP_STRING_STOCK_IN_HAND()) {
        // The account's monthly summary from the year's first day.
        clsWindowOpener::PropertyList account{{QStringLiteral("GroupString"), m_groupString},
                                              {QStringLiteral("FormType"), 3},
                                              {QStringLiteral("AccountCode"), code},
                                              {QStringLiteral("AccountName"), name},
                                              {QStringLiteral("EndingDate"), EndingDate()}};
        // The list has no StartingDate on purpose: a date not given becomes the bound of the
        // financial year. Passing this window's date would cut off the earlier months.
        OpenChild(summary, account);
    } else if (kind == QLatin1String("Acc")) {
        // Reached only when the window's group string equals the stock-in-hand string exactly; it
        // is no CodeString::Within test, so a group below that one takes the branch above.
        EnterClosingStock(row);
    } else {
        ReLoadDisplayData();
    }
}

// The closing stock of a stock-in-hand account at the end of each month, kept in its opening
// balance row of the year with the sign reversed (a stock is a debit).
void frmDisplayAccountSummary::EnterClosingStock(int row)
{
    VSFlexGrid& grid = *Grid();
    const qint32 code = LeadingNumber(grid.TextMatrix(row, kGroupCode));
    clsMasterBudgetTarget record;
    // These three pick the record and so come before Load1. The same object is later deleted and
    // saved, so they must not change in between.
    record.setCode(code);
    record.setMaster(2);
    record.setMasterType(DataManager().Constants().BALANCE_OPENING());
    record.Load1();

    frmMasterBudgetTarget dialog(this);
    dialog.setAccountName(QStringLiteral("Closing Stock - ") + grid.TextMatrix(row, 0));
    dialog.setFormType(QStringLiteral("STOCK"));
    // The sign turns on the way to the dialog and turns back before saving: a stored -5000 shows
    // as 5000, and 5000 entered is stored as -5000. Changing one side alone would flip the stock.
    modEntryFunction::Let(*dialog.Amount(frmMasterBudgetTarget::Annual), -record.Annual());
    for (int month = 1; month <= 12; ++month)
        modEntryFunction::Let(*dialog.Amount(month), -record.Month(month));
    // The value is global and may still be "ESC" from an earlier window; without this reset a
    // confirmed entry could be taken for an abandoned one.
    modGloble::setSavedMasterName(QString());
    dialog.exec();
    if (modGloble::SavedMasterName() == QLatin1String("ESC")) {
        // Cleared again so that the "ESC" of this dialog does not reach the next reader of the
        // global value.
        modGloble::setSavedMasterName(QString());
        ReLoadDisplayData();
        return;
    }
    // A wrong or abandoned modify password saves nothing and leaves the summary as it is.
    if (!frmUserPassword::ConfirmModify(this))
        return;
    // The dialog object outlives exec(), so its fields can still be read here, after the password
    // question.
    record.setAnnual(-modEntryFunction::Get(*dialog.Amount(frmMasterBudgetTarget::Annual)).toDouble());
    for (int month = 1; month <= 12; ++month)
        record.setMonth(month, -modEntryFunction::Get(*dialog.Amount(month)).toDouble());
    record.setTotalMonths(record.Month3());
    // The old amounts go only when the new ones are written.
    dbConnection* db = DataManager().CompanyConnection();
    if (db) {
        dbGroupTransaction group(*db);
        // The delete comes first and && stops at a failure: Save is not tried after a failed
        // delete, and the commit needs both to succeed.
        if (record.DeleteStockValue() && record.Save())
            group.commit();
    }
    ReLoadDisplayData();
}

// ---- period, account, new vouchers -----------------------------------------------------------

void frmDisplayAccountSummary::ChangePeriod()
{
    if (AskNewPeriod())
        ReLoadDisplayData();
}

void frmDisplayAccountSummary::ChangeAccount()
{
    // FormType 3: a ledger taken from the account pick list.
    const auto picked = PickMaster({{QStringLiteral("FormType"), 3}, {QStringLiteral("MasterCode1"), m_accountCode}});
    if (!picked)
        return;
    // The three must change together: drill-down passes them on as one account, and the group
    // string also decides whether Enter opens the closing stock and whether a group summary shows
    // its net balance.
    m_accountCode = picked->code;
    m_accountName = picked->name;
    m_groupString = picked->codeString;
    ReLoadDisplayData();
}

void frmDisplayAccountSummary::AddVoucher(int column)
{
    VSFlexGrid& grid = *Grid();
    const int row = grid.Row();
    // Without a valid current row the text is empty, the same as for an empty cell.
    const QString cell = row >= 0 && row < grid.Rows() ? grid.TextMatrix(row, column).trimmed() : QString();
    QString window = BookNewEntryWindowOf(cell);
    clsWindowOpener::PropertyList properties;
    qint32 type = 0;
    if (window.isEmpty()) {
        // A day, a month or a name is no voucher type: the voucher window takes its own.
        window = QStringLiteral("frmTransVoucherAdd");
    } else {
        // The right is asked for the type found, before any window opens; a refusal opens nothing.
        // The branch above passes no type and asks no right here.
        type = cell.toInt();
        if (!modWindowRights::MayEnterVoucher(type))
            return;
        properties.emplace_back(QStringLiteral("FormType"), type);
    }
    properties.emplace_back(QStringLiteral("SubForm"), true);
    clsWindowOpener::Open(window, properties, this);
    // Unlike OpenChild, this reloads only when the mode reads 1 after the window has returned.
    if (modGloble::SavedMasterMode() == 1)
        ReLoadDisplayData();
}

// Does not depend on the current row. The right for type 9 is asked because the window begins with
// that type, and no FormType is passed to it.
void frmDisplayAccountSummary::AddInvoice()
{
    // The invoice window starts with a sale.
    if (!modWindowRights::MayEnterVoucher(9))
        return;
    clsWindowOpener::PropertyList properties{{QStringLiteral("SubForm"), true}};
    clsWindowOpener::Open(QStringLiteral("frmTransInvAdd"), properties, this);
    if (modGloble::SavedMasterMode() == 1)
        ReLoadDisplayData();
}

// ---- search and sort -------------------------------------------------------------------------

void frmDisplayAccountSummary::FindByLetter(const QString& letter)
{
    VSFlexGrid& grid = *Grid();
    // Each search starts at the top and stops at the first match, so the same letter typed twice
    // stays on the same row: "m" finds "May, 2024" when May stands above March. Without a match
    // the cursor does not move.
    for (int row = 1; row < grid.Rows(); ++row)
        if (grid.TextMatrix(row, 0).startsWith(letter, Qt::CaseInsensitive)) {
            grid.setRow(row);
            grid.ShowCell(row, 0);
            return;
        }
}

