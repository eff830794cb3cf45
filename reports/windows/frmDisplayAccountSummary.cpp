/*
 * Shows account and group summaries, from daily balances to the sales and purchase calendars, in
 * one grid whose columns, captions, loader and print titles all hang on FormType(). SetUpReport
 * runs CheckFormType, which picks the layout and places the total labels; LoadReport then fills
 * the grid and heading lines and can run again for a reload. LoadReport may itself change the form
 * type to 10 when the group turns out to be stock in hand. Printing reads back the grid and labels
 * as the last load left them, so set-up, load and print must follow in that order.
 */
#include "frmDisplayAccountSummary.h"

#include "CodeString.h"
#include "VSFlexGrid.h"
#include "VSFlexGridConstants.h"
#include "clsAccSummaryPrint.h"
#include "clsGridPrintRows.h"
#include "clsReportPrintFile.h"
#include "clsCompany.h"
#include "clsConstants.h"
#include "clsDataManager.h"
#include "clsError.h"
#include "clsInformation.h"
#include "clsMaster.h"
#include "modBusy.h"
#include "modReportText.h"
#include "modAmountColumns.h"
#include "modSummaryLayouts.h"

#include <QKeyEvent>
#include <QLabel>
#include <cmath>

namespace {

const char* const kDateRangeHelp = "F2=>Date Range F4=>Ledger";
const char* const kEntryHelp = "  Alt+A=Add Voucher  Alt+I=Add Invoice";

// Money is nil when it rounds to nothing at two decimals.
bool Nil(double amount)
{
    // Works in whole hundredths: 0.004 gives 0.4, which rounds to 0 and is nil, while 0.006 gives
    // 0.6, which rounds to 1 and is not. This also absorbs tiny remainders left by adding doubles.
    return std::llround(amount * 100) == 0;
}

QString Grouped(double value)
{
    return modReportText::Amount(value, true);
}

const clsCompany& Company()
{
    // Needs a company to be open, since the pointer is dereferenced as it comes.
    return *OpenCompany();
}

QVariant MasterField(const char* field, qint32 code)
{
    // Finds the Master record whose Code equals the given code and returns one field of it as a
    // variant, which callers turn into text.
    return MasterObject().GetCustomFieldValue(QStringLiteral("Master"), QLatin1String(field),
                                              QStringLiteral("Code"), QVariant(code));
}

} // namespace

frmDisplayAccountSummary::frmDisplayAccountSummary(QWidget* owner)
    : frmReportWindow(owner, "frmDisplayAccountSummary")
{
    setWindowTitle(QStringLiteral("Account Summary"));
    // The second grid must exist before the calendar is made, as the calendar is handed references
    // to both grids.
    m_dailySale = new VSFlexGrid(this);
    m_dailySale->setObjectName(QStringLiteral("vsfDailySale"));
    m_dailySale->hide();
    m_calendar = std::make_unique<clsSaleCalendar>(*Grid(), *m_dailySale, EditRows());
    setSelectionCaption(SelectionCaptionPlace::WindowTopRight, false);
    Grid()->setHighLight(flexHighlightWithFocus);
    Grid()->setBackColorAlternate(QColor(251, 227, 251));
    connect(Grid(), &VSFlexGrid::DblClick, this, [this] {
        // Exceptions stop here and go to the error handler, because Qt does not support throwing
        // out of a slot through its signal delivery.
        try {
            DrillDown();
        } catch (...) {
            DataManager().Error().ErrorHandler(QStringLiteral("frmDisplayACCOUNTSummary"),
                                               QStringLiteral("vsfDisplay_KeyDown"));
        }
    });
}

frmDisplayAccountSummary::~frmDisplayAccountSummary() = default;

// The sign carries the side: above zero is credit, below zero is debit, and the figure itself is
// shown without a sign. So 1500 ends in " Cr" and -1500 shows the same figure ending in " Dr". The
// nil test comes first, so -0.004 gets no side at all.
QString frmDisplayAccountSummary::OpeningText(double balance)
{
    if (Nil(balance))
        return QStringLiteral("Nill");
    return Grouped(std::fabs(balance)) + (balance > 0 ? QStringLiteral(" Cr") : QStringLiteral(" Dr"));
}

QString frmDisplayAccountSummary::OpeningCaption(double balance)
{
    return QStringLiteral("Opening Balance = ") +
           (Nil(balance) ? QStringLiteral(" Nill") : OpeningText(balance));
}

// ---- opening -------------------------------------------------------------------------------

bool frmDisplayAccountSummary::SetUpReport()
{
    StepBusy(QStringLiteral("Loading Detail . . ."));
    try {
        // A throw skips the remaining steps of CheckFormType, so the titles, total labels or help
        // line may be left unset when loading goes on.
        CheckFormType();
    } catch (...) {
        DataManager().Error().ErrorHandler(QStringLiteral("frmDisplayACCOUNTSummary"),
                                           QStringLiteral("CheckFormType"));
    }
    // The summary loads whatever the set-up managed.
    return true;
}

// Starts from hidden labels, then lets the form type choose caption, columns and help text. The
// column layout has to be set before PlaceTotals, which positions labels under columns by index.
// Group forms share the layouts of types 1 to 5 and differ here only in their captions.
void frmDisplayAccountSummary::CheckFormType()
{
    ResolvePeriod(false);
    Label(3)->hide();
    Label(4)->hide();
    Label(5)->hide();
    Label(2)->hide();
    PlaceAtTopRight(2);
    const bool group = IsGroupForm();
    QString caption;
    QString heading;
    QString help = QString::fromLatin1(kDateRangeHelp);
    switch (FormType()) {
    case 1:
        caption = group ? QStringLiteral("Group Daily Balances") : QStringLiteral("Daily Balances");
        SetDailyBalancesLayout();
        break;
    case 2:
        caption = group ? QStringLiteral("Group Daily Summary") : QStringLiteral("Daily Summary");
        SetDailySummaryLayout();
        break;
    case 3:
        caption = group ? QStringLiteral("Group Monthly Summary") : QStringLiteral("Monthly Summary");
        SetMonthlySummaryLayout();
        break;
    case 4:
        caption =
            group ? QStringLiteral("Group Consolidated Summary") : QStringLiteral("Consolidated Summary");
        SetConsolidatedLayout();
        break;
    case 5:
        caption = group ? QStringLiteral("Group Transaction Summary") : QStringLiteral("Transaction Summary");
        SetTransactionSummaryLayout();
        help.clear();
        break;
    case 8:
        caption = QStringLiteral("Group Summary");
        SetConsolidatedLayout();
        break;
    case 9:
        caption = QStringLiteral("Cash/Bank Summary");
        heading = QStringLiteral("Bank Accounts");
        SetConsolidatedLayout();
        break;
    case 21:
    case 22: {
        // The calendars are those of the default sales and purchase accounts, whatever the
        // opener passed.
        const clsConstants& constants = DataManager().Constants();
        // The code is replaced first because both lookups after it, name and code string, are made
        // by the new code.
        m_accountCode =
            FormType() == 21 ? constants.ACCOUNT_MASTER_SALES() : constants.ACCOUNT_MASTER_PURCHASE();
        m_accountName = MasterField("Name", m_accountCode).toString();
        m_groupString = MasterField("CodeString", m_accountCode).toString();
        caption =
            FormType() == 21 ? QStringLiteral("Daily Sales Report") : QStringLiteral("Daily Purchase Report");
        // Lays out the calendar's day rows already at set-up, so the first LoadReport only has to
        // fill them.
        SetDailySalesLayout();
        help.clear();
        break;
    }
    default:
        help.clear();
        break;
    }
    // Only type 9 gives a heading of its own; the others repeat the caption. A type without a case
    // has neither, and the window title set in the constructor stays.
    if (heading.isEmpty())
        heading = caption;
    if (!caption.isEmpty())
        setWindowTitle(caption);
    SetTitle(heading);
    PlaceTotals();
    // A heading click sorts the summaries; the window makes the sort itself.
    if (Sortable())
        Grid()->setExplorerBar(flexExSort);
    // The entry keys are offered for every type. Where help was cleared, they stand alone;
    // otherwise their leading blanks part them from the date range and ledger keys.
    SetHelpLine(help + QString::fromLatin1(kEntryHelp));
}

// The debit and credit totals stand under their columns; the group summary's net balance
// line under the credit column, one line lower.
void frmDisplayAccountSummary::PlaceTotals()
{
    // Holds the index of the debit column in the layout just set, with credit expected right after
    // it. Types 2, 4 and 8 have two columns before debit, type 3 only the month. Moving a column
    // in those layouts means changing the index here too.
    int debit = -1;
    switch (FormType()) {
    case 2:
    case 4:
    case 8:
        debit = 2;
        break;
    case 3:
        debit = 1;
        break;
    default:
        return;
    }
    Label(3)->setText(QStringLiteral("0.00"));
    Label(4)->setText(QStringLiteral("0.00"));
    PlaceUnderColumn(3, debit, 0);
    PlaceUnderColumn(4, debit + 1, 0);
    Label(3)->show();
    Label(4)->show();
    if (FormType() == 8) {
        Label(5)->setText(QString());
        PlaceUnderColumn(5, 3, 1);
        Label(5)->show();
    }
}

// ---- layouts -------------------------------------------------------------------------------

void frmDisplayAccountSummary::SetDailyBalancesLayout()
{
    SetColumns({{QStringLiteral("Date"), 4200, flexAlignCenterCenter},
                {QStringLiteral("Debit Balance"), 3000, flexAlignRightCenter},
                {QStringLiteral("Credit Balance"), 3000, flexAlignRightCenter}});
    // Comes after SetColumns so that the widths kept under this key are applied to columns that
    // already exist. The other layouts keep the same order, each with its own key.
    RestoreWidths(QStringLiteral("AcSDayB"), true);
}

void frmDisplayAccountSummary::SetDailySummaryLayout()
{
    SetColumns({{QStringLiteral("Date"), 1600, flexAlignCenterCenter},
                {QStringLiteral("Opening Bal."), 2300, flexAlignRightCenter},
                {QStringLiteral("Debit Bal."), 2000, flexAlignRightCenter},
                {QStringLiteral("Credit Bal."), 2000, flexAlignRightCenter},
                {QStringLiteral("Closing Bal."), 2300, flexAlignRightCenter}});
    RestoreWidths(QStringLiteral("AcSDayS"), true);
}

void frmDisplayAccountSummary::SetMonthlySummaryLayout()
{
    SetColumns({{QStringLiteral("Month"), 2300},
                {QStringLiteral("Debit (Rs)"), 2600, flexAlignRightCenter},
                {QStringLiteral("Credit (Rs)"), 2600, flexAlignRightCenter},
                {QStringLiteral("Balance (Rs)"), 3000, flexAlignRightCenter}});
    RestoreWidths(QStringLiteral("AcSMonS"), true);
}

void frmDisplayAccountSummary::SetConsolidatedLayout()
{
    const int money = flexDTCurrency;
    switch (FormType()) {
    case 4:
        SetColumns({{QStringLiteral("Account"), 3000},
                    {QStringLiteral("Opening Bal."), 1600, flexAlignRightCenter, false, money},
                    {QStringLiteral("Debit"), 1800, flexAlignRightCenter, false, money},
                    {QStringLiteral("Credit"), 1800, flexAlignRightCenter, false, money},
                    {QStringLiteral("Balance"), 2000, flexAlignRightCenter, false, money},
                    {QString(), 0, -1, true}});
        // The balance keeps its plain figure and side ("4800000.00Dr") for the print.
        modAmountColumns::ShowGrouped(*Grid(), {1, 2, 3, 4});
        break;
    case 8:
    case 10:
        // Type 10 borrows these columns; LoadReport renames Debit and Credit to opening and
        // closing balance once the grid is filled.
        SetColumns({{QStringLiteral("Account/Group"), 4500, flexAlignLeftCenter},
                    {QStringLiteral("Type"), 700, flexAlignCenterCenter},
                    {QStringLiteral("Debit"), 2500, flexAlignRightCenter, false, money},
                    {QStringLiteral("Credit"), 2500, flexAlignRightCenter, false, money},
                    {QString(), 0, -1, true}});
        break;
    case 9:
        SetColumns({{QStringLiteral("P a r t i c u l a r s"), 4600, flexAlignLeftCenter},
                    {QStringLiteral("Debit"), 2800, flexAlignRightCenter, false, money},
                    {QStringLiteral("Credit"), 2800, flexAlignRightCenter, false, money},
                    {QString(), 0, -1, true},
                    {QString(), 0, -1, true}});
        break;
    default:
        break;
    }
    // The stock-in-hand summary takes the shared widths but saves none.
    RestoreWidths(QStringLiteral("AcSConS"), FormType() != 10);
}

void frmDisplayAccountSummary::SetTransactionSummaryLayout()
{
    SetColumns(modSummaryLayouts::TransactionColumns());
    modSummaryLayouts::SetTransactionGrid(*Grid());
    RestoreWidths(QStringLiteral("AcSTraS"), true);
}

void frmDisplayAccountSummary::SetDailySalesLayout()
{
    SetColumns(clsSaleCalendar::ColumnSet());
    m_calendar->SetUp();
    // Old rows go before Build adds new ones, otherwise a reload would append a second calendar
    // below the first.
    ClearReport();
    const clsCompany& company = Company();
    const int columns = Grid()->Cols();
    // The calendar covers the whole financial year, whatever period is set. Build gets each new
    // row through the callback, which adds an empty report row with one blank cell per grid
    // column.
    m_calendar->Build(company.FinYearFrom(), company.FinYearTo(),
                      [this, columns] { return AddReportRow(std::vector<QString>(size_t(columns)), clsReportRow()); });
    setRememberedRow(1);
    RestoreWidths(QStringLiteral("AcSSales"), true);
}

// ---- loading -------------------------------------------------------------------------------

void frmDisplayAccountSummary::LoadReport()
{
    const clsCompany& company = Company();
    // Fetched ahead of the stock-in-hand test below, which compares this string.
    if (m_groupString.isEmpty())
        m_groupString = MasterField("CodeString", m_accountCode).toString();
    if (!StartingDate().isValid())
        setStartingDate(company.FinYearFrom());
    // The empty check keeps an account without a code string from matching an empty constant. Once
    // the type is 10 it stays so for later loads.
    if (!m_groupString.isEmpty() && m_groupString == DataManager().Constants().GROUP_STRING_STOCK_IN_HAND())
        setFormType(10);
    // The stock-in-hand summary has its own columns, whatever its opener's layout was.
    if (FormType() == 10 && !m_stockLayout) {
        // The flag limits the change of layout to the first load as type 10, so reloads leave the
        // columns alone. Frozen and fixed columns and merging from the former layout are reset
        // before the new columns are set.
        m_stockLayout = true;
        Grid()->setFrozenCols(0);
        Grid()->setFixedCols(0);
        Grid()->setMergeCells(flexMergeNever);
        SetConsolidatedLayout();
        // isVisibleTo answers for the label itself even while the window is not yet on screen,
        // which isVisible would not. Totals in use are moved because the columns under them have
        // just been replaced.
        if (Label(3)->isVisibleTo(this)) {
            PlaceUnderColumn(3, 2, 0);
            PlaceUnderColumn(4, 3, 0);
        }
    }
    const bool calendar = FormType() == 21 || FormType() == 22;
    if (calendar) {
        // The first load uses the calendar built at set-up. Later loads build it afresh, so new
        // figures do not land on rows that already hold the old ones.
        if (m_calendarFilled)
            SetDailySalesLayout();
    } else {
        ClearReport();
    }

    // Read again on each load for single accounts, so the string follows m_accountCode if that has
    // changed since. Group forms and calendars keep the string they have.
    if (FormType() >= 1 && FormType() <= 5 && !IsGroupForm())
        m_groupString = MasterField("CodeString", m_accountCode).toString();
    const QString account =
        (IsGroupForm() ? QStringLiteral("Group Name : ") : QStringLiteral("Account : ")) + m_accountName;
    // The range line: "From 01-May-2007 to 31-May-2007".
    const auto rangeLine = [](const QDate& from, const QDate& to) {
        return QStringLiteral("From ") + modReportText::PeriodText(from, to);
    };
    const QString period = rangeLine(StartingDate(), EndingDate());
    const auto secondLine = [this](const QString& text, bool shown) {
        Label(2)->setText(text);
        Label(2)->setVisible(shown);
    };
    std::optional<clsDisplayAccSummary::Rows> rows;
    switch (FormType()) {
    case 1:
    case 2:
    case 3:
        SetHeadingLine(account);
        // The opening balance is the closing balance of the day before the period: a start of
        // 01-May-2007 asks for 30-Apr-2007. The running balance starts from the same figure, so
        // both must be set before the grid is filled.
        m_openingBalance = MasterObject().GetClosingGroup2(
            DataManager().Constants().REC_TYPE_ACCOUNT_LEDGER(), m_accountCode, StartingDate().addDays(-1));
        m_runningBalance = m_openingBalance;
        if (FormType() == 3) {
            secondLine(OpeningCaption(m_openingBalance), true);
            rows = m_data.LoadMonthlySummary(m_groupString, StartingDate(), EndingDate());
        } else {
            secondLine(period, true);
            rows = m_data.LoadDailySummary(m_groupString, StartingDate(), EndingDate());
        }
        break;
    case 4:
        SetHeadingLine(period);
        rows = m_data.LoadConsolidatedSummary(m_groupString, StartingDate(), EndingDate());
        break;
    case 5:
        SetHeadingLine(period);
        rows = m_data.LoadTransactionSummary(m_groupString, StartingDate(), EndingDate());
        break;
    case 8:
        SetHeadingLine(QStringLiteral("Group Name : ") + m_accountName);
        // The text is set now but kept hidden; the label is shown only after the grid has been
        // filled.
        secondLine(period, false);
        rows = m_data.LoadGroupSummary(m_accountCode, StartingDate(), EndingDate(), m_changeOnly);
        break;
    case 10:
        SetHeadingLine(QStringLiteral("Group Name : ") + m_accountName);
        secondLine(rangeLine(company.FinYearFrom(), EndingDate()), false);
        rows = m_data.LoadStockInHandSummary(m_accountCode, StartingDate(), EndingDate());
        break;
    case 21:
    case 22:
        // The period is forced to the full financial year to agree with the days that Build laid
        // out.
        setStartingDate(company.FinYearFrom());
        setEndingDate(company.FinYearTo());
        SetHeadingLine(QStringLiteral("Account : ") + m_accountName);
        secondLine(rangeLine(StartingDate(), EndingDate()), true);
        rows = m_data.LoadDailySummary(m_groupString, StartingDate(), EndingDate());
        break;
    default:
        return;
    }
    FillSummaryGrid(rows);
    // Set only after filling has returned, so a load that throws earlier does not mark the
    // calendar as filled.
    if (calendar)
        m_calendarFilled = true;
    if (FormType() == 8 || FormType() == 10)
        Label(2)->show();
    if (FormType() == 10) {
        // Row 0 is the heading row. Columns 2 and 3 were titled Debit and Credit by the layout
        // shared with type 8.
        Grid()->setTextMatrix(0, 2, QStringLiteral("Opening Balance"));
        Grid()->setTextMatrix(0, 3, QStringLiteral("Closing Balance"));
    }
    PlaceLabels();
}

// ---- selection and printing ----------------------------------------------------------------

bool frmDisplayAccountSummary::CanPrint() const
{
    return clsAccSummaryPrint::HasLayout(FormType());
}

QString frmDisplayAccountSummary::PrintFileName() const
{
    return QString::fromLatin1(clsAccSummaryPrint::FileName);
}

// Tests run from layout to data to page length, and the first that fails shows its message and
// returns false. The preview flag changes only the wording of the no-data message.
bool frmDisplayAccountSummary::ReadyToPrint(bool preview)
{
    clsInformation information;
    if (!CanPrint()) {
        information.Message(QStringLiteral("Printing of this summary is not available."), clsInformation::IconWarning,
                            clsInformation::StyleOk);
        return false;
    }
    // The heading takes one row, so a count of 1 means there are no data rows.
    if (Grid()->Rows() <= 1) {
        information.Message(preview ? QStringLiteral("No Data For Printing") : QStringLiteral("No Data Found for Print"),
                            clsInformation::IconStop, clsInformation::StyleOk);
        return false;
    }
    // The page test divides by what the layout leaves of a page.
    const int reserve = clsAccSummaryPrint::PageReserve(FormType());
    // A reserve of zero means the layout needs no page length test.
    if (reserve > 0 && !clsReportPrintFile::PageLengthFits(reserve)) {
        information.Message(clsReportPrintFile::PageLengthMessage(reserve), clsInformation::IconWarning,
                            clsInformation::StyleOk);
        return false;
    }
    return true;
}

// Fills in the title answers by form type, overwriting what the map held under those keys. A type
// without a case leaves the map untouched.
void frmDisplayAccountSummary::PresetPrintOptions(QVariantMap& answers)
{
    const QString title = QStringLiteral("ReportTitle");
    const QString subTitle = QStringLiteral("SubTitle");
    const auto preset = [&](const QString& text, const char* sub) {
        answers[title] = text;
        answers[subTitle] = QString::fromLatin1(sub);
    };
    switch (FormType()) {
    case 1:
        preset(m_accountName, "DAILY  BALANCES");
        break;
    case 2:
        preset(m_accountName, "DAILY SUMMARY");
        break;
    case 3:
        preset(m_accountName, "MONTHLY SUMMARY");
        break;
    case 4:
        // The sub-title stays as the last print left it.
        answers[title] = QStringLiteral("CONSOLIDATED SUMMARY");
        break;
    case 5:
        preset(m_accountName, "TRANSACTION SUMMARY");
        break;
    case 8:
    case 10:
        preset(m_accountName, "G R O U P  B A L A N C E");
        break;
    case 21:
    case 22:
        // The calendars keep the titles of their last print (the window's heading at first).
        if (m_calendarTitle)
            answers[title] = *m_calendarTitle;
        break;
    default:
        break;
    }
}

void frmDisplayAccountSummary::WritePrintFile(const PrintOptions& options)
{
    // The source keeps only a pointer to this object, so it must live until Print has returned;
    // both are locals of this method for that reason.
    const clsGridPrintRows rows(*Grid());
    AccSummaryPrintSource source;
    source.Rows = &rows;
    source.Line = [this](int row) { return ReportRow(row); };
    source.StartingDate = StartingDate();
    source.EndingDate = EndingDate();
    // Takes the second heading line as the last load left it: the opening balance for type 3, a
    // date range for types 1, 2, 8, 10, 21 and 22.
    source.OpeningCaption = Label(2)->text();
    // Remembered before printing starts, so PresetPrintOptions offers this title next time even if
    // the print itself fails.
    if (FormType() == 21 || FormType() == 22)
        m_calendarTitle = options.ReportTitle;
    clsAccSummaryPrint(options, source).Print(FormType());
}
