/*
 * Shows debit and credit balances by group or by account and lets the keys change form, period,
 * list and group. Setup lays out the columns and labels once; each load then picks a loader call
 * by FormType and hands the rows to FillGridData, which writes the grid and the totals. The F4
 * group filter only hides rows, so it is applied again after every successful fill. Hidden columns
 * carry each row's code, kind and group path, which drill-down and filtering read back. A company
 * must be open throughout.
 */
#include "frmDisplayTrialBalance.h"

#include "IPrintRows.h"
#include "SmartStatusBar.h"
#include "VSFlexGrid.h"
#include "VSFlexGridConstants.h"
#include "clsCompany.h"
#include "clsDataManager.h"
#include "clsError.h"
#include "clsInformation.h"
#include "clsRecordColumn.h"
#include "clsReportPrintFile.h"
#include "clsTrialBalanceLoader.h"
#include "clsTrialBalancePrint.h"
#include "clsWindowOpener.h"
#include "modBusy.h"

#include <QKeyEvent>
#include <QLabel>

namespace {

using Mode = clsTrialBalanceSheet::Mode;

// These positions must agree with the order of SetColumns in CheckFormType and with the order of
// the cells in a sheet line. The last three columns are hidden: the code passed on by drill-down,
// the kind ("Acc" for an account) and the path the F4 filter compares.
constexpr int kName = 0;
constexpr int kDebit = 1;
constexpr int kCredit = 2;
constexpr int kCode = 3;
constexpr int kKind = 4;
constexpr int kPath = 5;

const char* const kHelp = "F2=>Change Date Alt+F1=>Detail/Cond. F5=>Lead/Grouped";
const char* const kAllGroups = "-ALL-";

QString DayText(const QDate& date)
{
    return date.toString(QStringLiteral("dd-MMM-yyyy"));
}

// The grid's rows as the print layouts read them.
class GridRows : public IPrintRows
{
public:
    // Only a reference is kept, so the grid must outlive this object. Hidden rows are reported as
    // hidden, which lets a layout tell the rows filtered out with F4 from the rest.
    explicit GridRows(const VSFlexGrid& grid) : m_grid(grid) {}
    int Rows() const override { return m_grid.Rows(); }
    QString TextMatrix(int row, int col) const override { return m_grid.TextMatrix(row, col); }
    bool RowHidden(int row) const override { return m_grid.RowHidden(row); }
    bool MultiSelect() const override { return false; }
    bool IsSelected(int) const override { return false; }

private:
    const VSFlexGrid& m_grid;
};

const clsCompany& Company()
{
    // Dereferenced without a test: callers rely on a company being open for as long as the window
    // is.
    return *OpenCompany();
}

} // namespace

frmDisplayTrialBalance::frmDisplayTrialBalance(QWidget* owner)
    : frmReportWindow(owner, "frmDisplayTrialBalance")
{
    setWindowTitle(QStringLiteral("Trial Balance"));
    // A double-click acts as Enter.
    connect(Grid(), &VSFlexGrid::DblClick, this, [this] {
        // Qt does not support exceptions leaving a slot, so a failure in the drill-down is caught
        // and reported here.
        try {
            DrillDown();
        } catch (...) {
            DataManager().Error().ErrorHandler(objectName(), QStringLiteral("vsfDisplay_DblClick"));
        }
    });
}

frmDisplayTrialBalance::~frmDisplayTrialBalance() = default;

QString frmDisplayTrialBalance::PrintFileName() const
{
    return clsTrialBalancePrint::FileName;
}

Mode frmDisplayTrialBalance::FormMode() const
{
    // Only form 5 nests accounts under their groups; each other form is filled as a plain list.
    return FormType() == 5 ? Mode::GroupSummary : Mode::ByList;
}

// ---- opening ---------------------------------------------------------------------------------

bool frmDisplayTrialBalance::SetUpReport()
{
    try {
        // A failure while the window is being laid out is reported and answered with false instead
        // of reaching the caller.
        CheckFormType();
        return true;
    } catch (...) {
        DataManager().Error().ErrorHandler(objectName(), QStringLiteral("CheckFormType"));
    }
    return false;
}

void frmDisplayTrialBalance::CheckFormType()
{
    // The columns come first, since the saved widths are restored onto them and the total labels
    // are later placed under the debit and credit columns.
    SetColumns({{QStringLiteral("Account / Group"), 5200},
                {QStringLiteral("Debit (Rs)"), 2500, flexAlignRightCenter},
                {QStringLiteral("Credit (Rs)"), 2500, flexAlignRightCenter},
                {QString(), 0, -1, true},
                {QString(), 0, -1, true},
                {QString(), 0, -1, true}});
    RestoreWidths(QStringLiteral("TriBSheet"), true);
    SetHelpLine(QString::fromLatin1(kHelp));
    // An opener that gives no dates asks for the whole financial year.
    ResolvePeriod(false);
    setRememberedRow(1);
    SetTitle(QStringLiteral("Trial Balance"));
    // Two texts share the heading line and label 2. Forms 1 and 3 put "All Groups" in the heading
    // and the dates in label 2; forms 2 and 4 do the reverse. ShowPeriodCaption writes the date
    // half, so its cases must stay in step with these.
    switch (FormType()) {
    case 1:
    case 3:
        SetHeadingLine(QStringLiteral("All Groups"));
        break;
    case 2:
    case 4:
        Label(2)->setText(QStringLiteral("All Accounts"));
        break;
    case 5:
        Label(1)->hide();
        break;
    default:
        break;
    }
    // The lines naming the dates are written at each load (F2 changes the dates).
    ShowPeriodCaption();
    Label(2)->show();
    PlaceAtTopRight(2);
    Label(3)->setText(QStringLiteral("0.00"));
    Label(4)->setText(QStringLiteral("0.00"));
    Label(5)->setText(QString());
    Label(3)->show();
    Label(4)->show();
    Label(5)->show();
    PlaceUnderColumn(3, kDebit, 0);
    PlaceUnderColumn(4, kCredit, 0);
    PlaceAtRight(5, 1);
}

// ---- loading and filling ---------------------------------------------------------------------

void frmDisplayTrialBalance::LoadReport()
{
    ClearReport();
    // The totals are zeroed before loading, so a loader that fails leaves 0.00 under an empty grid
    // and not the sums of the former period.
    Label(3)->setText(QStringLiteral("0.00"));
    Label(4)->setText(QStringLiteral("0.00"));
    const clsCompany& company = Company();
    clsTrialBalanceLoader loader;
    std::optional<clsDisplayTrialBalance::Rows> rows;
    switch (FormType()) {
    case 1:
        rows = loader.LoadClosingTrialGroup(StartingDate(), EndingDate());
        break;
    case 2:
        // Forms 2 to 4 count from the start of the financial year, so a start date given by the
        // opener or chosen with F2 is replaced at each load. Forms 1 and 5 keep theirs.
        setStartingDate(company.FinYearFrom());
        rows = loader.LoadClosingTrialAccount(StartingDate(), EndingDate());
        break;
    case 3:
        setStartingDate(company.FinYearFrom());
        // Opening balances are the closing balances of the day before: with EndingDate 15 April
        // the loader is asked up to 14 April, while the caption still names the 15th.
        rows = loader.LoadClosingTrialGroup(StartingDate(), EndingDate().addDays(-1));
        break;
    case 4:
        setStartingDate(company.FinYearFrom());
        rows = loader.LoadClosingTrialAccount(StartingDate(), EndingDate().addDays(-1));
        break;
    case 5:
        // The window's period: the keyboard menu gives the year's start to the last voucher's
        // day, and F2 another.
        rows = loader.GetClosingGroupSummary(StartingDate(), EndingDate());
        break;
    default:
        // An unknown form ends here with the grid cleared, the totals at 0.00 and the caption
        // untouched.
        return;
    }
    // Written after the switch because forms 2 to 4 may just have changed the start date.
    ShowPeriodCaption();
    FillGridData(rows, FormMode());
}

void frmDisplayTrialBalance::ShowPeriodCaption()
{
    const QString asOn = QStringLiteral("As On : ") + DayText(EndingDate());
    switch (FormType()) {
    // Each form writes only the place that CheckFormType left free for the dates.
    case 1:
        Label(2)->setText(QStringLiteral("From ") + DayText(StartingDate()) + QStringLiteral(" to ") +
                          DayText(EndingDate()));
        break;
    case 2:
    case 4:
        SetHeadingLine(asOn);
        break;
    case 3:
        Label(2)->setText(asOn);
        break;
    case 5:
        // A period from the year's start reads as the day it ends on.
        Label(2)->setText(StartingDate() == Company().FinYearFrom()
                              ? QStringLiteral("for : ") + EndingDate().toString(QStringLiteral("dd-MM-yyyy"))
                              : QStringLiteral("From ") + DayText(StartingDate()) + QStringLiteral(" to ") +
                                    DayText(EndingDate()));
        break;
    default:
        break;
    }
}

void frmDisplayTrialBalance::FillGridData(const std::optional<clsDisplayTrialBalance::Rows>& rows, Mode mode)
{
    ClearReport();
    // A loader that failed has said so: the totals and the difference keep what they showed.
    if (!rows)
        return;
    VSFlexGrid& grid = *Grid();
    const clsTrialBalanceSheet sheet = clsTrialBalanceSheet::Fill(*rows, mode);
    for (size_t i = 0; i < sheet.Lines.size(); ++i) {
        // Lines and loaded rows are read with the same index, so Fill has to give one line per row
        // in the same order. A line left out there would pair names with the wrong amounts.
        const clsTrialBalanceSheet::Line& line = sheet.Lines[i];
        clsReportRow model;
        // The row model takes the amounts as numbers beside the formatted text that goes into the
        // cells.
        model.setAmount(kDebit, (*rows)[i].Debit);
        model.setAmount(kCredit, (*rows)[i].Credit);
        // The cells are set one by one: a name may hold any character.
        const int row = AddReportRow(QString(), std::move(model));
        for (int col = 0; col < line.Cells.size(); ++col)
            grid.setTextMatrix(row, col, line.Cells[col]);
        if (line.Bold)
            grid.setCell(flexcpFontBold, row, kName, row, kPath, true);
        grid.setRowHidden(row, line.Hidden);
    }
    // Set only after a successful fill, because ChangeFormat relies on it to know how the rows in
    // the grid were built.
    m_shownMode = mode;
    m_debitTotal = sheet.DebitTotal;
    m_creditTotal = sheet.CreditTotal;
    Label(5)->setText(clsTrialBalanceSheet::DifferenceText(m_debitTotal, m_creditTotal));
    Label(3)->setText(clsTrialBalanceSheet::TotalText(m_debitTotal));
    Label(4)->setText(clsTrialBalanceSheet::TotalText(m_creditTotal));
    PlaceLabels();
    // New rows arrive with the sheet's own visibility, so a group chosen earlier has to be applied
    // to them again.
    if (!m_groupPath.isEmpty())
        ChangeFormat();
}

void frmDisplayTrialBalance::ChangeFormat()
{
    ShowBusy(QStringLiteral("Change Format"));
    VSFlexGrid& grid = *Grid();
    for (int row = 1; row < grid.Rows(); ++row) {
        // Visibility is worked out afresh from the cells. In a plain list a row with neither debit
        // nor credit stays hidden whatever the filter; in the group summary such a row may be a
        // heading and stays visible.
        const bool empty = m_shownMode == Mode::ByList && grid.TextMatrix(row, kDebit).isEmpty() &&
                           grid.TextMatrix(row, kCredit).isEmpty();
        // A row belongs to the chosen group when its path begins with the group's path, which
        // takes in everything nested below it. An empty path filters nothing.
        const bool outside = !m_groupPath.isEmpty() && !grid.TextMatrix(row, kPath).startsWith(m_groupPath);
        grid.setRowHidden(row, empty || outside);
    }
    int row = grid.Row();
    if (row < 1 || row >= grid.Rows() || grid.RowHidden(row)) {
        int shown = 0;
        // Looks upward from the cursor first, then down from the top. With the cursor on hidden
        // row 7 and rows 3 and 9 shown, it moves to 3; with only 9 and 12 shown, it moves to 9. If
        // nothing is shown the cursor goes to row 0, the heading.
        for (int r = std::min(row, grid.Rows() - 1); r >= 1 && shown == 0; --r)
            if (!grid.RowHidden(r))
                shown = r;
        for (int r = 1; r < grid.Rows() && shown == 0; ++r)
            if (!grid.RowHidden(r))
                shown = r;
        grid.setRow(shown);
        if (shown > 0)
            grid.ShowCell(shown, grid.Col());
    }
    HideBusy();
}

// ---- keys ------------------------------------------------------------------------------------

bool frmDisplayTrialBalance::ListKey(QKeyEvent* event)
{
    const int key = event->key();
    const Qt::KeyboardModifiers mods = event->modifiers() & ~Qt::KeypadModifier;
    // Tested before the modifiers, so Enter drills down with Alt or Ctrl held as well.
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
        DrillDown();
        return true;
    }
    if (key == Qt::Key_F1 && mods == Qt::AltModifier) {
        // Forms 2 to 4 have no counterpart to switch to; for them the key is taken and nothing
        // happens.
        if (FormType() == 1 || FormType() == 5) {
            setFormType(FormType() == 1 ? 5 : 1);
            Reload();
        }
        return true;
    }
    // Other Alt and Ctrl combinations are left to the caller, and must not reach the letter search
    // below. Shift is not tested, so a capital letter still searches.
    if (mods & (Qt::AltModifier | Qt::ControlModifier))
        return false;
    switch (key) {
    case Qt::Key_F4:
        ChooseGroup();
        return true;
    case Qt::Key_F5:
        SwitchLedgerView();
        return true;
    case Qt::Key_F2:
        ChangePeriod();
        return true;
    default:
        break;
    }
    const QString text = event->text();
    if (text.size() == 1 && text[0].isPrint() && !text[0].isSpace()) {
        FindByLetter(text);
        return true;
    }
    return false;
}

void frmDisplayTrialBalance::DrillDown()
{
    VSFlexGrid& grid = *Grid();
    const int row = grid.Row();
    // The heading, a row number outside the grid and a line without a name have nothing to open.
    if (row < 1 || row >= grid.Rows() || grid.TextMatrix(row, kName).isEmpty())
        return;
    setRememberedRow(row);
    // The row's kind decides: an account opens its monthly summary, a group its group summary
    // (also after F5 has put the other list in the grid).
    const bool account = grid.TextMatrix(row, kKind) == QLatin1String("Acc");
    clsWindowOpener::PropertyList properties{
        {QStringLiteral("FormType"), account ? 3 : 8},
        {QStringLiteral("AccountCode"), grid.TextMatrix(row, kCode).toInt()},
        {QStringLiteral("AccountName"), grid.TextMatrix(row, kName)}};
    if (!account) {
        // Form 5 passes only its ending date for a group; the other forms pass both ends of the
        // period.
        if (FormType() != 5)
            properties.emplace_back(QStringLiteral("StartingDate"), StartingDate());
        properties.emplace_back(QStringLiteral("EndingDate"), EndingDate());
    }
    clsWindowOpener::Open(QStringLiteral("frmDisplayAccountSummary"), properties, this);
    // Vouchers may have changed meanwhile.
    Reload();
}

void frmDisplayTrialBalance::ChooseGroup()
{
    clsWindowOpener::PropertyList properties{{QStringLiteral("FormType"), 2},
                                             {QStringLiteral("MasterName1"), QString()},
                                             {QStringLiteral("MasterCodeString1"), QString()}};
    if (!clsWindowOpener::Open(QStringLiteral("frmUtilVchType"), properties, this))
        return;
    // The chooser answers through the same list it was opened with: entry 0 must come back as 0
    // for a choice to count, entry 1 holds the name and entry 2 the path. Reordering the list
    // above would break these reads.
    if (properties[0].second.toInt() != 0)
        return;
    const QString name = properties[1].second.toString();
    if (name == m_groupFilter)
        return;
    m_groupFilter = name;
    // "-ALL-" is kept as the name but gives an empty path, which ChangeFormat takes as no filter.
    m_groupPath = name == QLatin1String(kAllGroups) ? QString() : properties[2].second.toString();
    ChangeFormat();
}

void frmDisplayTrialBalance::ChangePeriod()
{
    if (AskNewPeriod())
        Reload();
}

void frmDisplayTrialBalance::SwitchLedgerView()
{
    clsTrialBalanceLoader loader;
    // This goes straight to the loader and not through LoadReport, so the totals are not zeroed
    // first and a failed load leaves the former ones standing. FormType stays as it is, so
    // printing still follows the form.
    m_ledgerView = !m_ledgerView;
    const auto rows = m_ledgerView ? loader.LoadClosingTrialAccount(StartingDate(), EndingDate())
                                   : loader.GetClosingGroupSummary(StartingDate(), EndingDate());
    FillGridData(rows, FormMode());
}

void frmDisplayTrialBalance::FindByLetter(const QString& letter)
{
    VSFlexGrid& grid = *Grid();
    // The search starts at the first data row each time and ignores case, so typing the same
    // letter again lands on the same row. Rows hidden by the filter are searched too.
    for (int row = 1; row < grid.Rows(); ++row)
        if (grid.TextMatrix(row, kName).startsWith(letter, Qt::CaseInsensitive)) {
            grid.setRow(row);
            grid.ShowCell(row, kName);
            return;
        }
}

// ---- printing --------------------------------------------------------------------------------

bool frmDisplayTrialBalance::ReadyToPrint(bool preview)
{
    clsInformation information;
    // One row means that only the heading is there.
    if (Grid()->Rows() <= 1) {
        information.Message(preview ? QStringLiteral("No Data For Printing")
                                    : QStringLiteral("No Data Found for Print"),
                            clsInformation::IconStop, clsInformation::StyleOk);
        return false;
    }
    if (!clsReportPrintFile::PageLengthFits(clsTrialBalancePrint::PageMargin)) {
        information.Message(clsReportPrintFile::PageLengthMessage(clsTrialBalancePrint::PageMargin),
                            clsInformation::IconWarning, clsInformation::StyleOk);
        return false;
    }
    if (preview)
        return true;
    // Only a real print asks, since a preview has returned already; the answer 0 is taken as
    // consent.
    return information.Message(QStringLiteral("Print Trial Balance ?"), clsInformation::IconQuestion,
                               clsInformation::StyleYesNo) == 0;
}

void frmDisplayTrialBalance::PresetPrintOptions(QVariantMap& answers)
{
    // Indexed directly by FormType: the empty first entry fills index 0, and the range test below
    // keeps other values from reading outside the array.
    static const char* const titles[] = {"",
                                         "T R I A L  B A L A N C E",
                                         "TRIAL BALANCE",
                                         "O P E N I N G  T R I A L",
                                         "O P E N I N G  T R I A L",
                                         "TRIAL BALANCE"};
    if (FormType() >= 1 && FormType() <= 5)
        answers[QStringLiteral("ReportTitle")] = QString::fromLatin1(titles[FormType()]);
}

void frmDisplayTrialBalance::WritePrintFile(const PrintOptions& options)
{
    const GridRows rows(*Grid());
    clsTrialBalancePrint print(rows, options, StartingDate(), EndingDate());
    switch (FormType()) {
    case 1:
        print.PrintAsOnTrialByGroup(QStringLiteral("T R I A L  B A L A N C E"));
        break;
    case 2:
        print.PrintAsOnTrialByAccount(QStringLiteral("T R I A L  B A L A N C E"));
        break;
    case 3:
        print.PrintAsOnTrialByGroup(QStringLiteral("O P E N I N G  T R I A L"));
        break;
    case 4:
        print.PrintAsOnTrialByAccount(QStringLiteral("O P E N I N G  T R I A L"));
        break;
    // Form 5 prints here, along with any form the cases above do not name.
    default:
        print.PrintPeriodTrial();
        break;
    }
}
