/*
 * Lists outstanding amounts in one grid whose layout depends on FormType: balances (1, 2), single
 * bills (3), credit limits (4) or ageing brackets (5, 6). CheckFormType prepares captions, columns
 * and labels; LoadReport fetches the rows through LoadRows, and FillDisplayGrid has
 * clsOutstandingSheet turn them into lines, texts and totals for the row model and the grid.
 * Dates, party, group and interest rate are members that the keys change before they call
 * ReLoadDisplayData, so a load reads the current choice. Enter or a double-click leads from a line
 * to its voucher, account master or monthly summary. The switches on FormType belong together: a
 * new kind needs its branch in set-up, loading, drill-down and printing.
 */
#include "frmDisplayOutstanding.h"

#include "VSFlexGrid.h"
#include "VSFlexGridConstants.h"
#include "clsDataManager.h"
#include "clsError.h"
#include "clsGridPrintRows.h"
#include "clsInformation.h"
#include "clsMaster.h"
#include "clsOutstandingPrint.h"
#include "clsOutstandingSheet.h"
#include "clsReportPrintFile.h"
#include "clsReportRowsSource.h"
#include "clsWindowOpener.h"
#include "frmDate.h"
#include "modBusy.h"
#include "modEntryWindows.h"
#include "modRecordEvents.h"
#include "modReportText.h"
#include "modWindowRights.h"

#include <QKeyEvent>
#include <QLabel>
#include <cmath>

namespace {

using Sheet = clsOutstandingSheet;

constexpr int kLeft = flexAlignLeftCenter;
constexpr int kRight = flexAlignRightCenter;
constexpr int kCentre = flexAlignCenterCenter;
constexpr int kMoney = flexDTCurrency;

// An empty selection stands for the books that are open. With companies selected, the balance
// lists show the Company column and DrillDown opens nothing.
bool OverCompanies()
{
    return !DataManager().SelectedCompanies().isEmpty();
}

} // namespace

frmDisplayOutstanding::frmDisplayOutstanding(QWidget* owner) : frmReportWindow(owner, "frmDisplayOutstanding")
{
    // A double-click acts as Enter.
    connect(Grid(), &VSFlexGrid::DblClick, this, [this] {
        // Qt does not support exceptions that leave a slot, so a failed drill-down has to be
        // caught and reported here.
        try {
            DrillDown();
        } catch (...) {
            DataManager().Error().ErrorHandler(objectName(), QStringLiteral("vsfDisplay_DblClick"));
        }
    });
}

frmDisplayOutstanding::~frmDisplayOutstanding() = default;

bool frmDisplayOutstanding::MultiSelect() const
{
    return MultiSelection();
}

// ---- set-up ----------------------------------------------------------------------------------

bool frmDisplayOutstanding::SetUpReport()
{
    try {
        CheckFormType();
        return true;
    } catch (...) {
        DataManager().Error().ErrorHandler(objectName(), QStringLiteral("CheckFormType"));
    }
    return false;
}

void frmDisplayOutstanding::CheckFormType()
{
    ResolvePeriod(false);
    QString help;
    switch (FormType()) {
    case 1:
    case 2: {
        const QString caption = FormType() == 1 ? QStringLiteral("Amount Receivable") : QStringLiteral("Amount Payable");
        setWindowTitle(caption);
        SetTitle(caption);
        AmountReceivable();
        Label(2)->show();
        // The first 2 is the label, the second the Balance column, which keeps that index even
        // while the Company column is hidden.
        PlaceUnderColumn(2, 2, 0);
        break;
    }
    case 3:
        // The bills are reckoned as on today until F5 sets another day; this date is separate from
        // the end of the period.
        m_asOnDate = QDate::currentDate();
        setWindowTitle(m_accountCode != 0 ? QStringLiteral("Bill to Bill - (By Account)")
                                          : QStringLiteral("Bill to Bill - for All Account"));
        SetTitle(QStringLiteral("Bill to Bill Detail"));
        DisplayBillToBill();
        // With a single party the column would repeat one name on each row. It is hidden and not
        // left out, so the other Sheet column numbers stay valid, and this must follow
        // DisplayBillToBill, which creates the columns.
        Grid()->setColHidden(Sheet::BillAccount, m_accountCode != 0);
        for (int label : {2, 3, 5})
            Label(label)->show();
        PlaceUnderColumn(2, Sheet::BillAmount, 0);
        PlaceUnderColumn(3, Sheet::BillRcptAmt, 0);
        PlaceUnderColumn(5, Sheet::BillBalance, 0);
        Label(4)->show();
        help = QStringLiteral("F4=>Ledger  F5=>As On Date  F6=>Rate of Interest");
        break;
    case 4:
        setWindowTitle(QStringLiteral("Check Credit Limit"));
        SetTitle(windowTitle());
        DisplayCreditLimit();
        break;
    case 5:
    case 6:
        setWindowTitle(FormType() == 5 ? QStringLiteral("Ageing Analysis (Receivable)")
                                       : QStringLiteral("Ageing Analysis (Payable)"));
        SetTitle(windowTitle());
        DisplayAgeingAnalysis();
        Label(4)->show();
        break;
    // A FormType outside 1 to 6 gets no title and no columns, and LoadRows answers it with an
    // empty list.
    default:
        break;
    }
    // The labels shown above stay blank until a load has figures for them.
    ClearTotals();
    SetHelpLine(QStringLiteral(" Alt+F2=>Period  ") + help);
}

// Lays out the payable list as well as the receivable one. The Company column exists in both
// layouts and is merely hidden for a single company, so the hidden column at index 3, where
// OpenAccountSummary finds the account code, never moves. The visible widths add up to 10200
// either way: 6000 + 4200, or 5700 + 1500 + 3000.
void frmDisplayOutstanding::AmountReceivable()
{
    const bool several = OverCompanies();
    SetColumns({{QStringLiteral("Account"), several ? 5700 : 6000},
                {QStringLiteral("Company"), 1500, kLeft, !several},
                {QStringLiteral("Balance"), several ? 3000 : 4200, kRight, false, kMoney},
                {QString(), 0, -1, true}});
    // "OSAmt" where the widths are saved: one file with "OsAmt", as file names ignore case.
    RestoreWidths(QStringLiteral("OsAmt"), true);
}

// Builds the 17 columns that the Bill numbers of clsOutstandingSheet address. The order has to
// match those numbers, and a hidden column cannot be dropped, because DrillDown and the methods it
// calls read codes from cells of the row.
void frmDisplayOutstanding::DisplayBillToBill()
{
    QFont font = Grid()->font();
    // The eleven visible columns add up to 12500, against 10200 in the balance lists; the smaller
    // font lets more of each text show.
    font.setPointSize(9);
    Grid()->setFont(font);
    const ReportColumn hidden{QString(), 0, -1, true};
    SetColumns({{QStringLiteral("Account"), 2300, kLeft},
                {QStringLiteral("Ref No"), 900, kCentre},
                {QStringLiteral("Date"), 1150, kCentre},
                {QStringLiteral("Amount"), 1400, kRight},
                {QStringLiteral("Due Date"), 1150, kCentre},
                {QStringLiteral("Rcpt Date"), 1150, kCentre},
                {QStringLiteral("Rcpt Amt"), 1400, kRight},
                {QStringLiteral("Balance"), 1400, kRight},
                {QStringLiteral("Day"), 450, kRight},
                hidden,
                hidden,
                hidden,
                hidden,
                hidden,
                {QStringLiteral("Due"), 450, kRight},
                {QStringLiteral("Int."), 750, kRight},
                hidden});
    RestoreWidths(QStringLiteral("OutBillA"), true);
}

void frmDisplayOutstanding::DisplayCreditLimit()
{
    // Index 5, the first hidden column, is where OpenAccountSummary reads the account code, so a
    // column inserted before it would break the drill-down.
    SetColumns({{QStringLiteral("Account"), 3600, kLeft},
                {QStringLiteral("Credit Limit"), 1700, kRight, false, kMoney},
                {QStringLiteral("Balance(Dr)"), 1700, kRight, false, kMoney},
                {QStringLiteral("Balance(Cr)"), 1700, kRight, false, kMoney},
                {QStringLiteral("Variance(%)"), 1500, kRight},
                {QString(), 0, -1, true},
                {QString(), 0, -1, true}});
    RestoreWidths(QStringLiteral("OsCrdtLt"), true);
}

void frmDisplayOutstanding::DisplayAgeingAnalysis()
{
    std::vector<ReportColumn> columns{{QStringLiteral("Account"), 2200, kLeft}};
    // These six take the indexes 1 to 6, which puts the hidden column at 7, where
    // OpenAccountSummary reads the account code.
    for (const char* heading : {"Panding", "0 - 30", "31 - 60", "61 - 90", "91 - 180", " > 180"})
        columns.push_back({QString::fromLatin1(heading), 1330, kRight, false, kMoney});
    columns.push_back({QString(), 0, -1, true});
    SetColumns(columns);
    RestoreWidths(QStringLiteral("OsAgeAn"), true);
}

// ---- loading and filling ---------------------------------------------------------------------

void frmDisplayOutstanding::LoadReport()
{
    StepBusy(QStringLiteral("Loading Detail . . ."));
    // Clearing comes before the headings and the load, so that FillDisplayGrid starts without the
    // lines of the load before.
    ClearReport();
    // Built at each load, since F2 may have moved the closing date in between.
    const QString asOn = QStringLiteral("As On : ") + modReportText::CaptionDate(EndingDate());
    switch (FormType()) {
    case 1:
    case 2:
    case 4:
        SetHeadingLine(asOn);
        break;
    case 3:
        // Read from the members at each load, so a party chosen with F4 appears in the heading.
        SetHeadingLine(m_accountCode != 0 ? QStringLiteral("Account Name : ") + m_accountName
                                          : QStringLiteral("for All Account"));
        Label(4)->setText(QStringLiteral("From ") + modReportText::PeriodText(StartingDate(), EndingDate()));
        break;
    case 5:
    case 6:
        SetHeadingLine(QStringLiteral("Group Name : ") + m_accountName);
        Label(4)->setText(asOn);
        break;
    default:
        break;
    }
    // No value means that the load failed. An empty list is a valid answer and goes on to
    // FillDisplayGrid as a report without lines.
    std::optional<clsDisplayOutStanding::Rows> rows = LoadRows();
    if (!rows) {
        // The loader has reported why; nothing of an earlier load stays to be taken for this one.
        ClearReport();
        ClearTotals();
        MessageLine()->setText(QStringLiteral("The report could not be loaded."));
        MessageLine()->show();
        return;
    }
    // Takes away the message that an earlier failed load may have left.
    MessageLine()->hide();
    FillDisplayGrid(std::move(*rows));
}

// Picks the loader for the FormType and gives it the filters as they stand. The result is passed
// on untouched, so LoadReport alone decides what the user sees after a failure.
std::optional<clsDisplayOutStanding::Rows> frmDisplayOutstanding::LoadRows()
{
    switch (FormType()) {
    case 1:
        return m_data.LoadAmountReceivable(StartingDate(), EndingDate());
    case 2:
        return m_data.LoadAmountPayable(StartingDate(), EndingDate());
    case 3:
        // The bill list alone uses the reference number range, the method and the flag;
        // ChangeDates alters either the number range or the period.
        return m_data.LoadBillToBillDetail(m_accountCode, StartingDate(), EndingDate(), m_fromNo, m_toNo, m_method,
                                           m_flag, m_groupString);
    case 4:
        return m_data.LoadCreditLimit(StartingDate(), EndingDate());
    case 5:
        // Ageing looks at one day, so the closing date is passed without a starting date, and the
        // group comes as m_groupString and not as a code.
        return m_data.LoadAgeingAnalysis(QStringLiteral("REC"), m_groupString, EndingDate());
    case 6:
        return m_data.LoadAgeingAnalysis(QStringLiteral("PAY"), m_groupString, EndingDate());
    default:
        // An empty list and not a missing one: an unknown kind shows an empty grid without the
        // failure message.
        return clsDisplayOutStanding::Rows();
    }
}

// Fills the row model first and the grid from it, so that ReportRow finds the line behind a grid
// row for drill-down and printing. The sheet decides on texts, totals and label figures; this
// method just places them.
void frmDisplayOutstanding::FillDisplayGrid(clsDisplayOutStanding::Rows rows)
{
    const Sheet sheet = Sheet::Fill(std::move(rows), FormType(), m_asOnDate, m_rateOfInterest, OverCompanies());
    clsReportRows& lines = EditRows();
    // Remembers where the new lines begin in the model, as the source below counts in model
    // positions.
    const int firstLine = lines.Count();
    lines.Reserve(firstLine + int(sheet.Lines.size()));
    for (const Sheet::Line& line : sheet.Lines)
        lines.Add(line.row);
    // Every cell is set on its own: a "|" in a name stays in its cell.
    const clsReportRowsSource source(lines, firstLine, Sheet::Columns(FormType()),
                                     [&](int index, std::vector<QString>& cells) {
                                         const std::vector<QString>& texts = sheet.Lines[size_t(index - firstLine)].cells;
                                         for (size_t c = 0; c < texts.size() && c < cells.size(); ++c)
                                             cells[c] = texts[c];
                                     });
    VSFlexGrid* grid = Grid();
    // The source's callback refers to local variables of this method, so it must not be kept
    // beyond this call.
    grid->AddDataSource(source);
    // A sheet that names no total columns gets no total row. Where there is one, the sheet's own
    // texts replace what AddTotalsRow wrote in those cells.
    if (!sheet.TotalColumns.empty()) {
        const int row = AddTotalsRow(sheet.TotalColumns);
        if (row >= 0)
            for (const auto& [column, text] : sheet.TotalTexts)
                grid->setTextMatrix(row, column, text);
    }
    Label(2)->setText(sheet.Label2);
    // The numbers differ on purpose of layout: the sheet's Label4 goes into Label(3), which stands
    // under Rcpt Amt in the bill list.
    Label(3)->setText(sheet.Label4);
    Label(5)->setText(sheet.Label5);
    PlaceLabels();
}

// Leaves Label(4) out, because it holds the period or the "As On" caption and not a figure.
void frmDisplayOutstanding::ClearTotals()
{
    for (int label : {2, 3, 5})
        Label(label)->setText(QString());
}

// ---- keys and printing -----------------------------------------------------------------------

bool frmDisplayOutstanding::ListKey(QKeyEvent* event)
{
    // Without this, a key pressed on the numeric pad would not count as a key without modifiers.
    const Qt::KeyboardModifiers shift = event->modifiers() & ~Qt::KeypadModifier;
    const int key = event->key();
    if (shift == Qt::ControlModifier && key == Qt::Key_S) {
        SwitchMultiSelection();
        return true;
    }
    // Tested ahead of the modifier check further down, so Enter drills down with Shift or Alt held
    // as well.
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
        DrillDown();
        return true;
    }
    if (key == Qt::Key_F2 && (shift == Qt::NoModifier || shift == Qt::AltModifier)) {
        ChangeDates();
        return true;
    }
    // From here on the keys count only when pressed alone; false reports the key as not handled.
    if (shift != Qt::NoModifier)
        return false;
    const int kind = FormType();
    // F4 picks a party for the kinds 3 and 4 and an account group for 5 and 6.
    if (key == Qt::Key_F4 && kind >= 3 && kind <= 6) {
        ChangeMaster();
        return true;
    }
    if (key == Qt::Key_F5 && (kind == 3 || kind == 4)) {
        ChangeAsOnDate();
        return true;
    }
    if (key == Qt::Key_F6 && (kind == 3 || kind == 4)) {
        ChangeRateOfInterest();
        return true;
    }
    return false;
}

bool frmDisplayOutstanding::ReadyToPrint(bool preview)
{
    clsInformation& information = DataManager().Information();
    // Rows() includes the heading rows, so a grid with no more than the fixed ones has no line to
    // print.
    if (Grid()->Rows() <= Grid()->FixedRows()) {
        information.Message(preview ? QStringLiteral("No Data For Printing")
                                    : QStringLiteral("No Data Found for Print"),
                            clsInformation::IconStop, clsInformation::StyleOk);
        return false;
    }
    // The space needed besides the lines differs by kind; test and message use the same figure.
    const int reserve = clsOutstandingPrint::Reserve(FormType());
    if (!clsReportPrintFile::PageLengthFits(reserve)) {
        information.Message(clsReportPrintFile::PageLengthMessage(reserve), clsInformation::IconWarning,
                            clsInformation::StyleOk);
        return false;
    }
    return true;
}

bool frmDisplayOutstanding::PrintReport()
{
    return PrintStep();
}

void frmDisplayOutstanding::PresetPrintOptions(QVariantMap& answers)
{
    const QString caption = QStringLiteral("OptionCaption1");
    // The answers carry over from one print to the next, so the caption is emptied first;
    // otherwise the choice for several companies would still be offered after the selection is
    // gone.
    answers[caption] = QString();
    switch (FormType()) {
    case 1:
    case 2:
        answers[QStringLiteral("ReportTitle")] = FormType() == 1
                                                     ? QStringLiteral("A M O U N T  R E C E I V A B L E")
                                                     : QStringLiteral("A M O U N T  P A Y A B L E");
        if (OverCompanies()) {
            answers[caption] = QStringLiteral("Print With Party Balance");
            // Ticked at the first print; later prints keep the user's answer.
            if (!answers.contains(QStringLiteral("OptionValue1")))
                answers[QStringLiteral("OptionValue1")] = true;
        }
        break;
    case 3:
        answers[QStringLiteral("ReportTitle")] = QStringLiteral("BILL TO BILL DETAIL");
        if (m_accountCode != 0)
            answers[QStringLiteral("SubTitle")] = m_accountName;
        break;
    case 4:
        answers[QStringLiteral("ReportTitle")] = QStringLiteral("CHECK CREDIT LIMIT");
        break;
    case 5:
    case 6:
        answers[QStringLiteral("ReportTitle")] = Label(0)->text().toUpper();
        break;
    default:
        break;
    }
}

void frmDisplayOutstanding::WritePrintFile(const PrintOptions& options)
{
    // The print takes its texts from the grid and its numbers from the row model through the
    // callback. This local must stay alive until Print has finished.
    const clsGridPrintRows rows(*Grid());
    clsOutstandingPrint::Report report;
    report.FormType = FormType();
    report.StartingDate = StartingDate();
    report.EndingDate = EndingDate();
    report.AccountCode = m_accountCode;
    report.Flag = m_flag;
    // Judged by the Company column of the grid and not by the current selection, so the print
    // matches the list on the screen even if the selection has changed since the set-up.
    report.OverCompanies = (FormType() == 1 || FormType() == 2) && !Grid()->ColHidden(1);
    // The stored tick counts for a list over several companies only; an answer left from an
    // earlier print has no effect on the others.
    report.PartyBalance =
        report.OverCompanies && PrintAnswers().value(QStringLiteral("OptionValue1")).toBool();
    clsOutstandingPrint print(
        rows,
        [this](int row, int column) {
            // A grid row without a line in the model, such as a heading, gives 0.
            const clsReportRow* line = ReportRow(row);
            return line ? line->Amount(column) : 0.0;
        },
        options, report);
    print.Print();
}

// ---- grid keys -------------------------------------------------------------------------------

void frmDisplayOutstanding::DrillDown()
{
    VSFlexGrid* grid = Grid();
    const int row = grid->Row();
    // Covers the headings, an empty grid and a current row that no longer exists.
    if (row < grid->FixedRows() || row >= grid->Rows())
        return;
    if (MultiSelect()) {
        DataManager().Information().Message(QStringLiteral("Press Ctrl+S for Disable Multi Selection"),
                                            clsInformation::IconStop, clsInformation::StyleOk);
        return;
    }
    // The rows of other companies belong to their own books.
    if (OverCompanies())
        return;
    const clsReportRow* line = ReportRow(row);
    // The total row stands for no single account or bill.
    if (line && line->RowKind() == clsReportRow::Total)
        return;
    if (FormType() == 3) {
        // The sign tells what the bill comes from: a negative code leads to the party's account
        // master, a positive one to a voucher, and 0 or a cell without a number opens nothing.
        const qint32 code = grid->TextMatrix(row, Sheet::BillVchCode).toInt();
        if (code < 0)
            OpenOpeningReference(row);
        else if (code > 0)
            OpenBillVoucher(row);
    } else if (FormType() >= 1 && FormType() <= 6) {
        OpenAccountSummary(row);
    }
}

void frmDisplayOutstanding::OpenAccountSummary(int row)
{
    // The account code sits in the first hidden column of each layout: 3 for the balance lists, 5
    // for the credit limits, 7 for the ageing lists. The bill list never comes here, as DrillDown
    // handles it apart.
    const int column = FormType() <= 2 ? 3 : FormType() == 4 ? 5 : 7;
    // toInt gives 0 for an empty or non-numeric cell, which the next test turns away.
    const qint32 code = Grid()->TextMatrix(row, column).toInt();
    if (code == 0)
        return;
    const QString window = QStringLiteral("frmDisplayAccountSummary");
    // The 3 is the FormType passed to the window below; both have to change together, so that the
    // right checked is that of the summary opened.
    if (!modWindowRights::MayOpen(window, 3))
        return;
    clsWindowOpener::PropertyList properties{{QStringLiteral("FormType"), 3},
                                             {QStringLiteral("AccountCode"), code},
                                             {QStringLiteral("AccountName"), Grid()->TextMatrix(row, 0)}};
    if (clsWindowOpener::Open(window, properties, this, QStringLiteral("Monthly Summary")))
        ReLoadDisplayData();
}

void frmDisplayOutstanding::OpenBillVoucher(int row)
{
    const VSFlexGrid* grid = Grid();
    const qint32 code = grid->TextMatrix(row, Sheet::BillVchCode).toInt();
    const qint32 type = grid->TextMatrix(row, Sheet::BillVchType).toInt();
    // A bill is an invoice's or an accounting voucher's: a production, which bills no party,
    // opens nothing here.
    const QString window = modEntryWindows::EntryWindowOf(type, modEntryWindows::Invoices | modEntryWindows::Accounting);
    if (window.isEmpty())
        return;
    // The right depends on the voucher's type, so it is asked after the type is known to have an
    // entry window.
    if (!modWindowRights::MayModifyVoucher(type))
        return;
    clsWindowOpener::PropertyList properties{{QStringLiteral("FormType"), type},
                                             {QStringLiteral("InvoiceCode"), code},
                                             {QStringLiteral("SubForm"), true}};
    // The entry window reports back through this global value. It is set to 0 first, so that a
    // value left by an earlier entry cannot be taken for a change made now.
    modGloble::setSavedMasterMode(0);
    if (!clsWindowOpener::Open(window, properties, this))
        return;
    const int mode = modGloble::SavedMasterMode();
    // Modes 1 to 3 call for a reload; a value still at 0 means that the list is up to date.
    if (mode >= 1 && mode <= 3)
        ReLoadDisplayData();
}

void frmDisplayOutstanding::OpenOpeningReference(int row)
{
    // The row's own party: in the report of all parties the window has none.
    qint32 code = m_accountCode;
    QString name = m_accountName;
    if (code == 0) {
        code = Grid()->TextMatrix(row, Sheet::BillParty).toInt();
        // The 2 is the kind that ChangeMaster also passes when it asks for an "Account Master".
        name = MasterObject().GetMasterName(2, code);
    }
    // Neither the window nor the row names a party, so there is no master to open.
    if (code == 0)
        return;
    const QString window = QStringLiteral("frmMasterAccountAdd");
    if (!modWindowRights::MayOpen(window))
        return;
    // Works like the mode in OpenBillVoucher: emptied before the window opens, and a name found
    // afterwards means that the list must be loaded again.
    modGloble::setSavedMasterName(QString());
    clsWindowOpener::PropertyList properties{{QStringLiteral("Name1"), name}, {QStringLiteral("Code"), code}};
    if (!clsWindowOpener::Open(window, properties, this))
        return;
    if (!modGloble::SavedMasterName().isEmpty())
        ReLoadDisplayData();
}

// Asks for whatever limits the current list: one closing date, a range of reference numbers or a
// whole period. Leaving the dialog without accepting returns early, so the reload at the end runs
// only after an answer.
void frmDisplayOutstanding::ChangeDates()
{
    const int kind = FormType();
    if (kind < 1 || kind > 6)
        return;
    frmDate dialog(this);
    if (kind != 3) {
        dialog.setFormType(frmDate::SingleDate);
        // Both ends start at the closing date, as a single day is asked for; the starting date of
        // the report is not changed.
        dialog.setStartingDate(EndingDate());
        dialog.setEndingDate(EndingDate());
        if (dialog.Show() != 0)
            return;
        setEndingDate(dialog.EndingDate());
    } else if (m_fromNo != 0) {
        // A starting number other than 0 means that the bills were chosen by reference number, so
        // F2 changes that range and leaves the period alone.
        dialog.setFormType(frmDate::PageRange);
        dialog.setFormHeadder(QStringLiteral("Ref Number Range"));
        dialog.setStartingNumber(m_fromNo);
        dialog.setEndingNumber(m_toNo);
        if (dialog.Show() != 0)
            return;
        // Whole numbers, a half going to the even neighbour.
        const qint32 from = qint32(std::nearbyint(dialog.StartingNumber()));
        // In the default rounding mode 12.5 becomes 12 and 13.5 becomes 14.
        const qint32 to = qint32(std::nearbyint(dialog.EndingNumber()));
        // The comparison uses the rounded numbers, so an entry that rounds to the old range does
        // not load again.
        if (from == m_fromNo && to == m_toNo)
            return;
        m_fromNo = from;
        m_toNo = to;
    } else if (!AskNewPeriod()) {
        return;
    }
    ReLoadDisplayData();
}

void frmDisplayOutstanding::ChangeMaster()
{
    const bool group = FormType() >= 5;
    // The list carries values both ways: the window writes its choice into it, and the entries
    // without a value are places for the name and the code string that are read below.
    clsWindowOpener::PropertyList properties{
        {QStringLiteral("FormType"), 11},
        {QStringLiteral("MasterFormType"), group ? 1 : 2},
        {QStringLiteral("Flag"), QStringLiteral("SUNDRY")},
        {QStringLiteral("MasterCode1"), m_accountCode},
        {QStringLiteral("FormHeadder"),
         group ? QStringLiteral("Account Group") : QStringLiteral("Account Master")},
        {QStringLiteral("MasterName1"), QVariant()},
        {QStringLiteral("MasterCodeString1"), QVariant()}};
    if (!clsWindowOpener::Open(QStringLiteral("frmUtilVchType"), properties, this))
        return;
    QVariantMap answer;
    for (const auto& [name, value] : properties)
        answer.insert(name, value);
    const qint32 code = answer.value(QStringLiteral("MasterCode1")).toInt();
    // FormType goes in as 11 and must come back as 0 for the choice to count. No code, or the code
    // already shown, also leaves the report as it is.
    if (answer.value(QStringLiteral("FormType")).toInt() != 0 || code == 0 || code == m_accountCode)
        return;
    // For the ageing lists this member holds the code of the group, which also marks the current
    // group when F4 is pressed again.
    m_accountCode = code;
    m_accountName = answer.value(QStringLiteral("MasterName1")).toString();
    // The ageing loaders select by this string and not by the code, so it has to change along with
    // the group.
    if (group)
        m_groupString = answer.value(QStringLiteral("MasterCodeString1")).toString();
    ReLoadDisplayData();
}

void frmDisplayOutstanding::ChangeAsOnDate()
{
    frmDate dialog(this);
    dialog.setFormType(frmDate::SingleDate);
    dialog.setFormHeadder(QStringLiteral("As On Date"));
    dialog.setStartingDate(m_asOnDate);
    dialog.setEndingDate(m_asOnDate);
    // Cancelling or keeping the same day avoids a needless load.
    if (dialog.Show() != 0 || dialog.EndingDate() == m_asOnDate)
        return;
    m_asOnDate = dialog.EndingDate();
    ReLoadDisplayData();
}

void frmDisplayOutstanding::ChangeRateOfInterest()
{
    frmDate dialog(this);
    dialog.setFormType(frmDate::SingleAmount);
    dialog.setFormHeadder(QStringLiteral("Rate of Interest"));
    dialog.setStartingNumber(m_rateOfInterest);
    if (dialog.Show() != 0 || dialog.StartingNumber() == m_rateOfInterest)
        return;
    // The rate enters the figures in Sheet::Fill, so the new one shows only after the reload that
    // follows.
    m_rateOfInterest = dialog.StartingNumber();
    ReLoadDisplayData();
}
