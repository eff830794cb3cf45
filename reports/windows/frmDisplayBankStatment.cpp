/*
 * Shows one bank account either as a list of entries or as a reconciliation statement, the mode
 * string being looked up in a small table that steers everything else. SetUpReport lays out the
 * columns for the mode, and LoadReport then fills the grid from m_data for the period and the
 * clearing date. ListKey and the double-click lead to the commands, which find the voucher or the
 * statement line through hidden cells of the current row. Commands that may have changed stored
 * data load the grid again, except the clearing date, which is patched into the rows directly.
 */
#include "frmDisplayBankStatment.h"

#include "VSFlexGrid.h"
#include "VSFlexGridConstants.h"
#include "clsBankStatmentPrint.h"
#include "clsDataManager.h"
#include "clsError.h"
#include "clsGridPrintRows.h"
#include "clsInformation.h"
#include "clsRecordColumn.h"
#include "clsReportPrintFile.h"
#include "clsString.h"
#include "clsWindowOpener.h"
#include "frmDate.h"
#include "modBusy.h"
#include "modCommon.h"
#include "modEntryWindows.h"
#include "modRecordEvents.h"
#include "modReportText.h"
#include "modVoucherType.h"
#include "modWindowRights.h"

#include <QKeyEvent>
#include <QLabel>

// What each mode of the window shows: its heading, whether it is the statement, the key its
// column widths are kept under and the keys it offers.
struct frmDisplayBankStatmentMode
{
    const char* key;
    const char* heading;
    bool statement;
    const char* widthKey;
    const char* help;
};

namespace {

// The keys are in capitals because setMode turns the opener's text into capitals before
// CurrentMode compares it. Both entry modes name "BankRecn", so they share one set of column
// widths, while the statement with its other columns has its own.
const frmDisplayBankStatmentMode kModes[] = {
    {"BANK_RECON_ALL", "Check Bank Entries", false, "BankRecn", "Alt+A=>AddVch  Alt+F2=>Period  F11=>Clearing Date"},
    {"BANK_RECON_ALL_UNCLEAR", "Uncleared Bank Entries", false, "BankRecn",
     "Alt+A=>AddVch  Alt+F2=>Period  F6=>ClearingAsOn  F11=>Clearing Date"},
    {"BANK_RECON_STATMENT", "Bank Reconsiliation Statment", true, "BankStat", "Alt+F2=>Period"},
};

// The voucher type Alt+A hands to AddVoucher, whatever row is current.
constexpr int kContra = 15;

// An invalid date becomes an empty cell, which is how an uncleared entry looks in "Clr.Date".
// CellDate reads the same format back, so the two formats have to change together.
QString GridDate(const QDate& date)
{
    return date.isValid() ? date.toString(QStringLiteral("dd-MM-yyyy")) : QString();
}

// Gives an invalid date for an empty cell or for a word such as "LEDGER". Callers rely on that to
// tell an uncleared entry, or a statement marker that is no date, from a real one.
QDate CellDate(const QString& text)
{
    return QDate::fromString(text.trimmed(), QStringLiteral("dd-MM-yyyy"));
}

QString Grouped(double value, bool blankZero)
{
    // Zero is judged after rounding to hundredths: 0.004 gives 0 and a blank cell, while 0.006
    // gives 1 and is written. The entry cells ask for blanks, the total labels do not and so show
    // a zero.
    if (blankZero && qRound64(value * 100) == 0)
        return QString();
    return DataManager().String1().ChangeInThousand(value, 2, false);
}

bool IsEnter(int key)
{
    return key == Qt::Key_Return || key == Qt::Key_Enter;
}

} // namespace

frmDisplayBankStatment::frmDisplayBankStatment(QWidget* owner) : frmReportWindow(owner, "frmDisplayBankStatment")
{
    // A double-click acts as Enter.
    connect(Grid(), &VSFlexGrid::DblClick, this, [this] {
        // Qt does not support exceptions leaving a slot, so whatever Enter throws is caught and
        // reported here.
        try {
            Enter();
        } catch (...) {
            DataManager().Error().ErrorHandler(objectName(), QStringLiteral("vsfDisplay_DblClick"));
        }
    });
    SortOnHeadingClick(true);
}

frmDisplayBankStatment::~frmDisplayBankStatment() = default;

// Takes a QVariant because the opener sets it as a property. If no usable date comes out of it,
// SetUpReport puts the end of the period in its place.
void frmDisplayBankStatment::setClearingDateValue(const QVariant& value)
{
    m_clearingDate = clsRecordColumn::StoredDate(value);
}

// Returns a pointer into the constant table, which stays valid for the whole run, or null when the
// mode is none of the table's keys. Callers test for null before they use it.
const frmDisplayBankStatmentMode* frmDisplayBankStatment::CurrentMode() const
{
    for (const frmDisplayBankStatmentMode& mode : kModes)
        if (m_mode == QLatin1String(mode.key))
            return &mode;
    return nullptr;
}

// An unknown mode counts as an entry list here, but SetUpReport has already refused it by then.
bool frmDisplayBankStatment::IsStatement() const
{
    const frmDisplayBankStatmentMode* mode = CurrentMode();
    return mode && mode->statement;
}

// ---- set-up and loading ----------------------------------------------------------------------

bool frmDisplayBankStatment::SetUpReport()
{
    try {
        const frmDisplayBankStatmentMode* mode = CurrentMode();
        // Without a mode there are no columns to lay out, so the user is told and the set-up
        // fails.
        if (!mode) {
            modGloble::ShowMessage(QStringLiteral("Invalid Value"), clsInformation::IconStop, clsInformation::StyleOk);
            return false;
        }
        // The period has to be settled before the next step, since its last day is the clearing
        // date used when the opener gave none.
        ResolvePeriod(false);
        if (!m_clearingDate.isValid() || IsNoDate(m_clearingDate))
            m_clearingDate = EndingDate();
        StepBusy(QStringLiteral("Load Detail . . ."));
        SetTitle(QString::fromLatin1(mode->heading));
        if (mode->statement) {
            // The two hidden columns hold the marker and the end date that StatementDrillDown
            // reads from cells 2 and 3.
            SetColumns({{QStringLiteral("Details"), 8000, flexAlignLeftCenter},
                        {QStringLiteral("Amount"), 2200, flexAlignRightCenter},
                        {QString(), 0, -1, true},
                        {QString(), 0, -1, true}});
            // Restored, never written back from here.
            RestoreWidths(QString::fromLatin1(mode->widthKey), false);
            // The statement has a single money column, so only label 2 is placed, under "Amount".
            PlaceUnderColumn(2, 1, 0);
        } else {
            const ReportColumn hidden{QString(), 0, -1, true};
            // The order of these columns is that of the Column enum, and FillDisplayGrid builds
            // its cells in the same order. The two hidden ones at the end are ColVchCode and
            // ColVchType. A column added in one place must be added in all three.
            SetColumns({{QStringLiteral("Date"), 1300, flexAlignCenterCenter, false, flexDTDate},
                        {QStringLiteral("VchNo"), 700, flexAlignCenterCenter},
                        {QStringLiteral("Type"), 600, flexAlignCenterCenter},
                        {QStringLiteral("Account"), 2500, flexAlignLeftCenter},
                        {QStringLiteral("Deposit"), 1300, flexAlignRightCenter, false, flexDTCurrency},
                        {QStringLiteral("Withdrawls"), 1300, flexAlignRightCenter, false, flexDTCurrency},
                        {QStringLiteral("Clr.Date"), 1300, flexAlignCenterCenter, false, flexDTDate},
                        {QStringLiteral("Narration"), 1200, flexAlignLeftCenter},
                        hidden,
                        hidden});
            RestoreWidths(QString::fromLatin1(mode->widthKey), true);
            // Each total under its own column.
            PlaceUnderColumn(2, ColDeposit, 0);
            PlaceUnderColumn(3, ColWithdrawal, 0);
            Label(3)->show();
        }
        Label(2)->show();
        SetHelpLine(QString::fromLatin1(mode->help));
        return true;
    } catch (...) {
        DataManager().Error().ErrorHandler(objectName(), QStringLiteral("CheckFormType"));
    }
    return false;
}

void frmDisplayBankStatment::LoadReport()
{
    ClearReport();
    // Reset before anything is fetched, so a load that fails leaves zeros and not the totals of
    // the load before.
    for (int label : {2, 3, 5})
        Label(label)->setText(QStringLiteral("0.00"));
    SetHeadingLine(QStringLiteral("Account Name : ") + m_accountName);
    if (IsStatement()) {
        FillStatement();
    } else {
        setWindowTitle(QStringLiteral("Bank Statment - ") + modReportText::CaptionDate(StartingDate()) +
                       QStringLiteral(" to ") + modReportText::CaptionDate(EndingDate()));
        // The clearing date and m_optionValue1 go to the loader as they stand, and the entries to
        // show are picked there, not in this window. The result is empty when the load failed,
        // which differs from a period without entries: that still gets its totals row.
        auto entries = m_data.LoadBankEntry(m_accountCode, StartingDate(), EndingDate(), m_optionValue1, m_clearingDate);
        // A failed load (reported by the loader) leaves the grid empty.
        if (entries)
            FillDisplayGrid(std::move(*entries));
    }
    PlaceLabels();
}

// Each entry is kept twice: as text in the cells and as numbers and a date in the row model.
// Totals, sorting and printing use the model, so the grouping and rounding of the text do not
// affect them. The voucher code and type also go into the hidden cells, where the commands read
// them.
void frmDisplayBankStatment::FillDisplayGrid(clsDisplayBankStatment::Entries entries)
{
    EditRows().Reserve(int(entries.size()));
    int count = 0;
    for (const clsDisplayBankStatment::Entry& entry : entries) {
        clsReportRow line(clsReportRow::Entry, entry.VchType, entry.VchCode);
        line.setVchDate(entry.VchDate);
        line.setAmount(ColDeposit, entry.Debit);
        line.setAmount(ColWithdrawal, entry.Credit);
        std::vector<QString> cells{GridDate(entry.VchDate),
                                   entry.VchNumber,
                                   modGloble::VoucherTypeCode(entry.VchType),
                                   entry.AccountName,
                                   Grouped(entry.Debit, true),
                                   Grouped(entry.Credit, true),
                                   GridDate(entry.ClearDate),
                                   entry.Narration,
                                   QString::number(entry.VchCode),
                                   QString::number(entry.VchType)};
        AddReportRow(std::move(cells), std::move(line));
        // The busy display moves on once per 300 entries, at 300, 600 and so on, which keeps its
        // cost small in a long list.
        if (++count % 300 == 0)
            StepBusyNoText();
    }
    // Comes after the loop because the entries must already be in the row model when they are
    // totalled.
    AddTotalsRow({ColDeposit, ColWithdrawal});
    // The labels from the row model's numbers.
    Label(2)->setText(Grouped(Rows().Sum(ColDeposit), false));
    Label(3)->setText(Grouped(Rows().Sum(ColWithdrawal), false));
}

void frmDisplayBankStatment::FillStatement()
{
    // The statement loader takes the account from m_data and not as an argument, so the account
    // must be set before the call.
    m_data.setAccountCode(m_accountCode);
    const clsDisplayBankStatment::Statement lines = m_data.LoadBankStatment(StartingDate(), EndingDate());
    // Counts the grid rows written so far. With lines for rows 1 and 4, the first goes straight
    // into row 1; the second raises the count to 2 and 3, adding an empty row each time, and lands
    // in row 4. The lines must come in rising order: one whose row is already taken simply goes
    // into the next free row.
    int row = 0;
    for (const clsDisplayBankStatment::StatementLine& line : lines) {
        // Rows the statement steps over stay empty.
        while (++row < line.Row)
            AddReportRow(std::vector<QString>(4), clsReportRow(clsReportRow::Detail, 0, 0));
        // The end date is filled in only where the marker is the line's own start date, that is,
        // on lines that open the uncleared entries of a period.
        AddReportRow(std::vector<QString>{line.Details, line.Amount, line.Marker,
                                          line.Marker == GridDate(line.From) ? GridDate(line.To) : QString()},
                     clsReportRow(clsReportRow::Entry, 0, 0));
    }
}

// Dates sort by day number and amounts by value, since their text would sort wrongly: "02-01" of a
// later year comes before "31-12" of an earlier one. False means there is no key from the model
// for that column; the statement gives none at all, as its lines have a fixed order.
bool frmDisplayBankStatment::ModelSortKey(const clsReportRow& line, int column, double& key) const
{
    if (IsStatement())
        return false;
    switch (column) {
    case ColDate:
        key = double(line.VchDate().toJulianDay());
        return true;
    case ColDeposit:
    case ColWithdrawal:
        key = line.Amount(column);
        return true;
    default:
        return false;
    }
}

// ---- printing ----------------------------------------------------------------------------------

QString frmDisplayBankStatment::PrintFileName() const
{
    return clsBankStatmentPrint::FileName;
}

bool frmDisplayBankStatment::ReadyToPrint(bool preview)
{
    Q_UNUSED(preview);
    // The page length is checked for the entry lists alone; the statement goes to print whatever
    // the length.
    if (IsStatement() || clsReportPrintFile::PageLengthFits(clsBankStatmentPrint::Reserve))
        return true;
    modGloble::ShowMessage(clsReportPrintFile::PageLengthMessage(clsBankStatmentPrint::Reserve),
                           clsInformation::IconWarning, clsInformation::StyleOk);
    return false;
}

void frmDisplayBankStatment::PresetPrintOptions(QVariantMap& answers)
{
    answers[QStringLiteral("ReportTitle")] = Label(0)->text();
}

void frmDisplayBankStatment::WritePrintFile(const PrintOptions& options)
{
    const clsGridPrintRows rows(*Grid());
    clsBankStatmentPrint print(rows, options, StartingDate(), EndingDate());
    if (IsStatement()) {
        print.PrintBankStatment(m_accountName);
        return;
    }
    // Leaves out the heading row and, if the last row is the totals row, that one too. With one
    // heading, 20 entries and a total the grid has 22 rows, and 22 - 1 - 1 = 20 are printed as
    // data.
    int dataRows = Grid()->Rows() - 1;
    if (const clsReportRow* last = ReportRow(Grid()->Rows() - 1); last && last->RowKind() == clsReportRow::Total)
        --dataRows;
    // Amounts are taken from the row model rather than parsed from grouped text. A row without a
    // model line counts as 0.
    print.PrintBankEntries(dataRows, [this](int row, int column) {
        const clsReportRow* line = ReportRow(row);
        return line ? line->Amount(column) : 0.0;
    });
}

// ---- the grid's commands -----------------------------------------------------------------------

bool frmDisplayBankStatment::ListKey(QKeyEvent* event)
{
    // The keypad flag is dropped so that a key pressed on the keypad still counts as unmodified in
    // the tests below.
    const Qt::KeyboardModifiers shift = event->modifiers() & ~Qt::KeypadModifier;
    const int key = event->key();
    const bool statement = IsStatement();
    if (shift == Qt::ControlModifier && key == Qt::Key_S) {
        SwitchMultiSelection();
        return true;
    }
    // Tested without the modifiers, so plain F2 and the Alt+F2 of the help line both arrive here.
    if (key == Qt::Key_F2) {
        ChangePeriod();
        return true;
    }
    if (IsEnter(key)) {
        Enter();
        return true;
    }
    // The keys below need the entry columns. The statement has four columns and no voucher cells,
    // so it stops here.
    if (statement)
        return false;
    if (shift == Qt::AltModifier && key == Qt::Key_A) {
        AddVoucher(kContra);
        return true;
    }
    if (shift == Qt::AltModifier && key == Qt::Key_C) {
        // The key counts as handled even when the current row is no entry; then nothing opens.
        if (const int row = EntryRow(); row > 0)
            AddVoucher(Grid()->TextMatrix(row, ColVchType).toInt());
        return true;
    }
    if (key == Qt::Key_F6 && m_mode == QLatin1String("BANK_RECON_ALL_UNCLEAR")) {
        ChangeClearingAsOn();
        return true;
    }
    if (key == Qt::Key_F11 && shift == Qt::NoModifier) {
        EnterClearingDate();
        return true;
    }
    return false;
}

// Guards the commands that work on a voucher. The heading, a row number outside the grid and rows
// that are no voucher, such as the totals, all give -1, so callers need only test the sign.
int frmDisplayBankStatment::EntryRow() const
{
    const VSFlexGrid* grid = Grid();
    const int row = grid->Row();
    if (row < grid->FixedRows() || row >= grid->Rows())
        return -1;
    const clsReportRow* line = ReportRow(row);
    if (!line || !line->IsVoucher())
        return -1;
    return row;
}

void frmDisplayBankStatment::Enter()
{
    if (IsStatement()) {
        StatementDrillDown();
        return;
    }
    const int row = EntryRow();
    if (row < 0)
        return;
    // The clearing date is asked for only when the cursor is on its column and the row has a
    // readable date; in any other column Enter opens the voucher.
    if (Grid()->Col() == ColClearDate && CellDate(Grid()->TextMatrix(row, ColDate)).isValid())
        EnterClearingDate();
    else
        DisplayVoucher();
}

void frmDisplayBankStatment::ChangePeriod()
{
    if (AskNewPeriod())
        ReLoadDisplayData();
}

void frmDisplayBankStatment::ChangeClearingAsOn()
{
    frmDate dialog(this);
    dialog.setFormType(frmDate::SingleDate);
    dialog.setFormHeadder(QStringLiteral("ClearingAsOn"));
    dialog.setStartingDate(m_clearingDate);
    dialog.setEndingDate(m_clearingDate);
    // A result other than 0 is taken as the dialog being left without a choice. An unchanged date
    // needs no new load either.
    if (dialog.Show() != 0 || dialog.StartingDate() == m_clearingDate)
        return;
    m_clearingDate = dialog.StartingDate();
    ReLoadDisplayData();
}

void frmDisplayBankStatment::EnterClearingDate()
{
    const int row = EntryRow();
    if (row < 0)
        return;
    VSFlexGrid* grid = Grid();
    const QDate entryDate = CellDate(grid->TextMatrix(row, ColDate));
    const qint32 code = grid->TextMatrix(row, ColVchCode).toInt();
    if (!entryDate.isValid() || code == 0)
        return;
    const QDate cleared = CellDate(grid->TextMatrix(row, ColClearDate));
    frmDate dialog(this);
    dialog.setFormType(frmDate::ClearingDate);
    // The option tells the dialog whether the entry is already cleared. An uncleared entry starts
    // with its own voucher date as the proposal.
    dialog.setOptionValue1(cleared.isValid());
    dialog.setStartingDate(cleared.isValid() ? cleared : entryDate);
    dialog.setEndingDate(cleared.isValid() ? cleared : entryDate);
    if (dialog.Show() != 0)
        return;
    // With the option off on return, an invalid date is passed on to be stored. GridDate turns
    // that into an empty cell, so the entry shows as uncleared again.
    const QDate chosen = dialog.OptionValue1() ? dialog.EndingDate() : QDate();
    // The row shows only what was stored.
    if (!m_data.UpdateClearingDate(code, chosen)) {
        modGloble::ShowMessage(QStringLiteral("The Clearing Date could not be saved."), clsInformation::IconStop,
                               clsInformation::StyleOk);
        return;
    }
    // Every entry of the voucher shows the date its rows now carry.
    for (int r = grid->FixedRows(); r < grid->Rows(); ++r) {
        const clsReportRow* line = ReportRow(r);
        if (line && line->IsVoucher() && line->VchCode() == code)
            grid->setTextMatrix(r, ColClearDate, GridDate(chosen));
    }
}

void frmDisplayBankStatment::DisplayVoucher()
{
    try {
        const int row = EntryRow();
        if (row < 0)
            return;
        const qint32 code = Grid()->TextMatrix(row, ColVchCode).toInt();
        const int type = Grid()->TextMatrix(row, ColVchType).toInt();
        const QString window = BookEntryWindowOf(type);
        // A row without a code, a type with no window of its own and a user without the right to
        // change it all end here silently.
        if (code == 0 || window.isEmpty() || !modWindowRights::MayModifyVoucher(type))
            return;
        clsWindowOpener::PropertyList properties{{QStringLiteral("FormType"), type},
                                                 {QStringLiteral("InvoiceCode"), code},
                                                 {QStringLiteral("SubForm"), true},
                                                 {QStringLiteral("SecondCopy"), false}};
        const int mode = OpenEntryWindow(window, properties);
        // Results 1 to 3 load the list again; any other result leaves the grid as it is.
        if (mode >= 1 && mode <= 3)
            ReLoadDisplayData();
    } catch (...) {
        DataManager().Error().ErrorHandler(objectName(), QStringLiteral("DisplayVoucher"));
    }
}

void frmDisplayBankStatment::AddVoucher(int voucherType)
{
    // Every type goes to the window that shows it (approvals and stock transfers to invoices).
    const QString window = modEntryWindows::EntryWindowOf(voucherType);
    if (window.isEmpty() || !modWindowRights::MayEnterVoucher(voucherType))
        return;
    clsWindowOpener::PropertyList properties{{QStringLiteral("FormType"), voucherType},
                                             {QStringLiteral("SubForm"), true}};
    if (OpenEntryWindow(window, properties) == 1)
        ReLoadDisplayData();
}

void frmDisplayBankStatment::StatementDrillDown()
{
    const VSFlexGrid* grid = Grid();
    const int row = grid->Row();
    if (row < grid->FixedRows() || row >= grid->Rows())
        return;
    // The hidden marker decides what opens. The two words are tested first and a date last; a line
    // with any other marker does nothing.
    const QString marker = grid->TextMatrix(row, 2).trimmed();
    if (marker == QLatin1String("LEDGER")) {
        const QString window = QStringLiteral("frmDisplayAccountBooks");
        if (!modWindowRights::MayOpen(window, 2))
            return;
        clsWindowOpener::PropertyList properties{{QStringLiteral("FormType"), 2},
                                                 {QStringLiteral("AccountCode"), m_accountCode},
                                                 {QStringLiteral("AccountName"), m_accountName},
                                                 {QStringLiteral("StartingDate"), StartingDate()},
                                                 {QStringLiteral("EndingDate"), EndingDate()}};
        if (clsWindowOpener::Open(window, properties, this))
            ReLoadDisplayData();
    } else if (marker == QLatin1String("OPENING")) {
        const QString window = QStringLiteral("frmMasterAccountAdd");
        if (!modWindowRights::MayOpen(window))
            return;
        // Emptied before the account window opens. Otherwise a name left by an earlier save would
        // look like a save made now and cause a needless load.
        modGloble::setSavedMasterName(QString());
        clsWindowOpener::PropertyList properties{{QStringLiteral("SubForm"), true},
                                                 {QStringLiteral("Name1"), m_accountName},
                                                 {QStringLiteral("Code"), m_accountCode}};
        if (clsWindowOpener::Open(window, properties, this) && !modGloble::SavedMasterName().isEmpty())
            ReLoadDisplayData();
    } else if (const QDate from = CellDate(marker); from.isValid()) {
        const QDate to = CellDate(grid->TextMatrix(row, 3));
        // Opens this same window class in its uncleared mode for the line's period, or for the
        // single day when there is no end date. The clearing date is the end of the statement's
        // period, so both windows judge the entries as on the same day.
        clsWindowOpener::PropertyList properties{{QStringLiteral("FormType"), QStringLiteral("BANK_RECON_ALL_UNCLEAR")},
                                                 {QStringLiteral("AccountName"), m_accountName},
                                                 {QStringLiteral("AccountCode"), m_accountCode},
                                                 {QStringLiteral("StartingDate"), from},
                                                 {QStringLiteral("EndingDate"), to.isValid() ? to : from},
                                                 {QStringLiteral("ClearingDate"), EndingDate()},
                                                 {QStringLiteral("OptionValue1"), true}};
        clsWindowOpener::Open(QStringLiteral("frmDisplayBankStatment"), properties, this);
        // The clearing dates set there are counted again.
        ReLoadDisplayData();
    }
}
