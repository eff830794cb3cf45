#include "frmDisplayOutstanding.h"

#include "VSFlexGrid.h"
#include "VSFlexGridConstants.h"
#include "clsAccBooksPrintCommand.h"
#include "clsDataManager.h"
#include "clsError.h"
#include "clsInformation.h"
#include "clsOutstandingSheet.h"
#include "clsReportRowsSource.h"
#include "modBusy.h"
#include "modReportText.h"

#include <QBoxLayout>
#include <QKeyEvent>
#include <QLabel>

namespace {

using Sheet = clsOutstandingSheet;

constexpr int kLeft = flexAlignLeftCenter;
constexpr int kRight = flexAlignRightCenter;
constexpr int kCentre = flexAlignCenterCenter;
constexpr int kMoney = flexDTCurrency;

bool OverCompanies()
{
    return !DataManager().SelectedCompanies().isEmpty();
}

} // namespace

frmDisplayOutstanding::frmDisplayOutstanding(QWidget* owner) : frmReportWindow(owner, "frmDisplayOutstanding")
{
    m_select = new QLabel(QStringLiteral("Multi Record Selection"), this);
    m_select->setObjectName(QStringLiteral("lblSelect"));
    m_select->setStyleSheet(QStringLiteral("color: rgb(255, 0, 0); font-weight: bold;"));
    m_select->hide();
    // Above the grid, beside the information lines.
    for (QBoxLayout* row : findChildren<QBoxLayout*>())
        if (row != layout() && row->indexOf(Label(1)) >= 0) {
            row->insertWidget(row->indexOf(Label(1)) + 1, m_select);
            break;
        }
}

frmDisplayOutstanding::~frmDisplayOutstanding() = default;

bool frmDisplayOutstanding::MultiSelect() const
{
    return Grid()->SelectionMode() == flexSelectionListBox;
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
        PlaceUnderColumn(2, 2, 0);
        break;
    }
    case 3:
        m_asOnDate = QDate::currentDate();
        setWindowTitle(m_accountCode != 0 ? QStringLiteral("Bill to Bill - (By Account)")
                                          : QStringLiteral("Bill to Bill - for All Account"));
        SetTitle(QStringLiteral("Bill to Bill Detail"));
        DisplayBillToBill();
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
    default:
        break;
    }
    ClearTotals();
    SetHelpLine(QStringLiteral(" Alt+F2=>Period  ") + help);
}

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

void frmDisplayOutstanding::DisplayBillToBill()
{
    QFont font = Grid()->font();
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
    ClearReport();
    const QString asOn = QStringLiteral("As On : ") + modReportText::CaptionDate(EndingDate());
    switch (FormType()) {
    case 1:
    case 2:
    case 4:
        SetHeadingLine(asOn);
        break;
    case 3:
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
    std::optional<clsDisplayOutStanding::Rows> rows = LoadRows();
    if (!rows) {
        // The loader has reported why; nothing of an earlier load stays to be taken for this one.
        ClearReport();
        ClearTotals();
        MessageLine()->setText(QStringLiteral("The report could not be loaded."));
        MessageLine()->show();
        return;
    }
    MessageLine()->hide();
    FillDisplayGrid(std::move(*rows));
}

std::optional<clsDisplayOutStanding::Rows> frmDisplayOutstanding::LoadRows()
{
    switch (FormType()) {
    case 1:
        return m_data.LoadAmountReceivable(StartingDate(), EndingDate());
    case 2:
        return m_data.LoadAmountPayable(StartingDate(), EndingDate());
    case 3:
        return m_data.LoadBillToBillDetail(m_accountCode, StartingDate(), EndingDate(), m_fromNo, m_toNo, m_method,
                                           m_flag, m_groupString);
    case 4:
        return m_data.LoadCreditLimit(StartingDate(), EndingDate());
    case 5:
        return m_data.LoadAgeingAnalysis(QStringLiteral("REC"), m_groupString, EndingDate());
    case 6:
        return m_data.LoadAgeingAnalysis(QStringLiteral("PAY"), m_groupString, EndingDate());
    default:
        return clsDisplayOutStanding::Rows();
    }
}

void frmDisplayOutstanding::FillDisplayGrid(clsDisplayOutStanding::Rows rows)
{
    const Sheet sheet = Sheet::Fill(std::move(rows), FormType(), m_asOnDate, m_rateOfInterest, OverCompanies());
    clsReportRows& lines = EditRows();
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
    grid->AddDataSource(source);
    if (!sheet.TotalColumns.empty()) {
        const int row = AddTotalsRow(sheet.TotalColumns);
        if (row >= 0)
            for (const auto& [column, text] : sheet.TotalTexts)
                grid->setTextMatrix(row, column, text);
    }
    Label(2)->setText(sheet.Label2);
    Label(3)->setText(sheet.Label4);
    Label(5)->setText(sheet.Label5);
    PlaceLabels();
}

void frmDisplayOutstanding::ClearTotals()
{
    for (int label : {2, 3, 5})
        Label(label)->setText(QString());
}

// ---- keys and printing -----------------------------------------------------------------------

bool frmDisplayOutstanding::ListKey(QKeyEvent* event)
{
    const Qt::KeyboardModifiers shift = event->modifiers() & ~Qt::KeypadModifier;
    if (shift == Qt::ControlModifier && event->key() == Qt::Key_S) {
        clsAccBooksPrintCommand::SwitchSelection(*Grid(), m_select);
        return true;
    }
    return false;
}

bool frmDisplayOutstanding::ReadyToPrint(bool preview)
{
    if (Grid()->Rows() <= Grid()->FixedRows()) {
        DataManager().Information().Message(preview ? QStringLiteral("No Data For Printing")
                                                    : QStringLiteral("No Data Found for Print"),
                                            clsInformation::IconStop, clsInformation::StyleOk);
        return false;
    }
    return PrintReport();
}

bool frmDisplayOutstanding::PrintReport()
{
    DataManager().Information().Message(QStringLiteral("Printing of this report is not available yet."),
                                        clsInformation::IconWarning, clsInformation::StyleOk);
    return false;
}
