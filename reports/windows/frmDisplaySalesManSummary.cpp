/*
 * Shows sales by salesman, by month or by item group and item, as FormType is 1, 2 or 3, with each
 * row's percentage of the quantity and amount totals. CheckFormType lays out the grid, LoadReport
 * fetches the rows through m_loader, and FillDisplayGrid turns them into cells, raw sort values
 * and totals. The filter keys store their choice in a member and call Reload, so the members hold
 * the state the next load works from. DrillDown opens this same window one level deeper and hands
 * it the period and filters.
 */
#include "frmDisplaySalesManSummary.h"

#include "SmartStatusBar.h"
#include "VSFlexGrid.h"
#include "VSFlexGridConstants.h"
#include "clsCompany.h"
#include "clsConfigInvLabel.h"
#include "clsDataManager.h"
#include "clsError.h"
#include "clsInformation.h"
#include "clsReportPrintFile.h"
#include "clsSalesManSummaryPrint.h"
#include "clsString.h"
#include "clsWindowOpener.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLocale>
#include <algorithm>

namespace {

// Column positions, in the order CheckFormType builds them. kQuantity to kAmountShare must stay
// adjacent, because ModelSortKey tests them as a range and WritePrintFile loops from kName to
// kAmountShare.
constexpr int kName = 0;
constexpr int kQuantity = 1;
constexpr int kAmount = 2;
constexpr int kQuantityShare = 3;
constexpr int kAmountShare = 4;
// These three are hidden columns and do not exist in every layout: FormType 1 has kCode only,
// FormType 2 has none, FormType 3 has all three.
constexpr int kCode = 5;
constexpr int kCodeString = 6;
constexpr int kMasterType = 7;
// Not columns: kItemGroup and kItem are values of a row's Master(), and share their numbers with
// kCode and kCodeString only by coincidence.
constexpr int kItemGroup = 5;
constexpr int kItem = 6;

const QString kWindowName = QStringLiteral("frmDisplaySalesManSummary");

// Gives an empty string when there is no open company or no label set, so headings and hints are
// still built. Any number outside 1 to 4 yields Label8; the callers pass 8 for it.
QString InvLabel(int n)
{
    const clsCompany* company = OpenCompany();
    const auto labels = company ? company->ConfigInvLabel() : nullptr;
    if (!labels)
        return QString();
    switch (n) {
    case 1: return labels->Label1();
    case 2: return labels->Label2();
    case 3: return labels->Label3();
    case 4: return labels->Label4();
    default: return labels->Label8();
    }
}

// Cells, percentages and totals all pass through here so they look alike. The result is for
// display; sorting and printing take the raw values from clsReportRow.
QString Figure(double value)
{
    return DataManager().String1().ChangeInThousand(value, 2, false);
}

// A zero total gives 0 instead of a division by zero. With negative rows a share can leave the 0
// to 100 range: 150 and -50 total 100 and give 150 and -50 percent.
double Share(double value, double total)
{
    return total != 0 ? value / total * 100 : 0.0;
}

// Month names are English whatever the user's locale.
QString MonthText(const QDate& month)
{
    return QLocale::c().toString(month, QStringLiteral("MMMM, yyyy"));
}

} // namespace

frmDisplaySalesManSummary::frmDisplaySalesManSummary(QWidget* owner)
    : frmReportWindow(owner, "frmDisplaySalesManSummary")
{
    // A double-click acts as Enter.
    connect(Grid(), &VSFlexGrid::DblClick, this, [this] {
        // An exception must not travel out of a slot into Qt's event loop, so it is reported here,
        // just as ListKey does for the keyboard.
        try {
            DrillDown();
        } catch (...) {
            DataManager().Error().ErrorHandler(objectName(), QStringLiteral("vsfDisplay_KeyDown"));
        }
    });
}

frmDisplaySalesManSummary::~frmDisplaySalesManSummary() = default;

QString frmDisplaySalesManSummary::PrintFileName() const
{
    return clsSalesManSummaryPrint::FileName;
}

// ---- opening ---------------------------------------------------------------------------------

bool frmDisplaySalesManSummary::SetUpReport()
{
    try {
        CheckFormType();
        return true;
    } catch (...) {
        DataManager().Error().ErrorHandler(objectName(), QStringLiteral("CheckFormType"));
    }
    return false;
}

// Resets period, remembered row and sorting for every form type, then builds the layout. An
// unknown FormType returns before any column is set.
void frmDisplaySalesManSummary::CheckFormType()
{
    ResolvePeriod(false);
    setRememberedRow(1);
    setSort(-1, 0);
    const char* caption = nullptr;
    const char* widthKey = nullptr;
    QString firstHeading;
    QString hint;
    const QString l1 = InvLabel(1), l2 = InvLabel(2), l3 = InvLabel(3), l4 = InvLabel(4), l8 = InvLabel(8);
    switch (FormType()) {
    case 1:
        caption = "Day Wise Sales Analysis (Sales-Man)";
        widthKey = "SManDay";
        firstHeading = l8;
        hint = QStringLiteral("F2=>Date Range  F5=>") + l1 + QStringLiteral("  F6=>") + l2 +
               QStringLiteral("  F7=>Prod. Type  F8=>Style");
        break;
    case 2:
        caption = "Monthly Sales Analysis (Sales-Man)";
        widthKey = "SManMon";
        firstHeading = QStringLiteral("Month");
        hint = QStringLiteral("F2=>Date Range F4=>") + l8 + QStringLiteral("  F5=>") + l1 + QStringLiteral("  F6=>") +
               l2 + QStringLiteral("  F7=>") + l3 + QStringLiteral("  F8=>") + l4;
        break;
    case 3:
        caption = "Item/Group Wise Sales (Sales-Man)";
        widthKey = "SManItem";
        firstHeading = QStringLiteral("Item Group /Item Master");
        hint = QStringLiteral("F2=>Date Range  F3=>ItemGrp  F4=>") + l8 + QStringLiteral("  F5=>") + l1 +
               QStringLiteral("  F6=>") + l2 + QStringLiteral("  F7=>") + l3 + QStringLiteral("  F8=>") + l4;
        break;
    default:
        return;
    }
    setWindowTitle(QString::fromLatin1(caption));
    SetTitle(QString::fromLatin1(caption));
    std::vector<ReportColumn> columns{{firstHeading, 3400, flexAlignLeftCenter},
                                      {QStringLiteral("Quanity"), 1700, flexAlignRightCenter},
                                      {QStringLiteral("Amount"), 1700, flexAlignRightCenter},
                                      {QStringLiteral("% Qty"), 1700, flexAlignRightCenter},
                                      {QStringLiteral("% Amount"), 1700, flexAlignRightCenter}};
    // Adds the hidden columns after the five visible ones, giving 6, 5 and 8 columns for FormType
    // 1, 2 and 3. FillDisplayGrid writes to them by position, so the counts here and its FormType
    // tests must change together.
    const int hidden = FormType() == 1 ? 1 : FormType() == 3 ? 3 : 0;
    for (int i = 0; i < hidden; ++i)
        columns.push_back({QString(), 0, -1, true});
    SetColumns(columns);
    RestoreWidths(QString::fromLatin1(widthKey), true);
    SetHelpLine(hint);
    // FormType 2 and 3 use the heading line for the salesman's name, so their period goes into
    // label 2. FormType 1 has the period in the heading line itself.
    if (FormType() != 1) {
        Label(2)->show();
        PlaceAtTopRight(2);
    }
    PlaceUnderColumn(3, kQuantity, 0);
    PlaceUnderColumn(4, kAmount, 0);
}

// ---- loading and filling ---------------------------------------------------------------------

void frmDisplaySalesManSummary::LoadReport()
{
    // The old rows and totals go before the load starts, so a load that fails or throws cannot
    // leave earlier figures under the new heading.
    ClearReport();
    Label(3)->hide();
    Label(4)->hide();
    m_totalQuantity = 0;
    m_totalAmount = 0;
    // Must come before PeriodText and the loader calls, so that the heading and the loaded rows
    // cover the same dates.
    if (!StartingDate().isValid())
        setStartingDate(CompanyObject().FinYearFrom());
    const QString period = QStringLiteral("From ") + PeriodText();
    // An empty optional means the load failed; an empty list means it succeeded without rows.
    // FillDisplayGrid shows zero totals only for the second.
    std::optional<clsDisplaySalesManSummary::Rows> rows;
    switch (FormType()) {
    case 1:
        SetHeadingLine(period);
        rows = m_loader.LoadDaySaleReport(m_departmentCode, m_companyCode, m_typeCode, m_styleCode, StartingDate(),
                                          EndingDate());
        break;
    case 2:
    case 3:
        SetHeadingLine(InvLabel(8) + QStringLiteral(" Name: ") + m_employeeName);
        Label(2)->setText(period);
        rows = FormType() == 2 ? m_loader.LoadMonthlySaleReport(m_departmentCode, m_companyCode, m_typeCode,
                                                                m_styleCode, m_employeeCode, StartingDate(),
                                                                EndingDate())
                               : m_loader.LoadItemGroupReport(m_departmentCode, m_companyCode, m_typeCode,
                                                              m_styleCode, m_employeeCode, m_groupString,
                                                              StartingDate(), EndingDate(), m_itemsOnly);
        break;
    default:
        return;
    }
    FillDisplayGrid(rows);
}

void frmDisplaySalesManSummary::FillDisplayGrid(const std::optional<clsDisplaySalesManSummary::Rows>& rows)
{
    ClearReport();
    Label(3)->hide();
    Label(4)->hide();
    m_totalQuantity = 0;
    m_totalAmount = 0;
    // A loader that failed has said so: no figures are shown for what could not be read.
    if (!rows)
        return;
    // The totals need a pass of their own, since no share can be worked out until they are
    // complete: quantities 30 and 10 total 40 and give 75 and 25 percent.
    double quantity = 0;
    double amount = 0;
    for (const clsDisplaySalesManSummary& row : *rows) {
        quantity += row.Quantity();
        amount += row.Amount();
    }
    // The rows are made whole before the grid takes any, and the grid takes all or none.
    struct Made
    {
        std::vector<QString> cells;
        clsReportRow line;
        bool bold = false;
    };
    std::vector<Made> made;
    made.reserve(rows->size());
    const int cols = Grid()->Cols();
    for (const clsDisplaySalesManSummary& row : *rows) {
        Made m;
        // Sized from the grid, so the hidden columns of the current layout have a place. Writing
        // kCode or beyond in a layout without them would run past the end.
        m.cells.resize(size_t(cols));
        const double quantityShare = Share(row.Quantity(), quantity);
        const double amountShare = Share(row.Amount(), amount);
        m.cells[kName] = FormType() == 2 ? MonthText(row.Month()) : row.Name1();
        m.cells[kQuantity] = Figure(row.Quantity());
        m.cells[kAmount] = Figure(row.Amount());
        m.cells[kQuantityShare] = Figure(quantityShare);
        m.cells[kAmountShare] = Figure(amountShare);
        if (FormType() == 1 || FormType() == 3)
            m.cells[kCode] = QString::number(row.Code());
        if (FormType() == 3) {
            m.cells[kCodeString] = row.CodeString();
            m.cells[kMasterType] = QString::number(row.Master());
            m.bold = row.Master() == kItemGroup;
        }
        // The unrounded numbers go along with the text, because ModelSortKey and WritePrintFile
        // read amounts from the line, not from formatted cells.
        m.line.setAmount(kQuantity, row.Quantity());
        m.line.setAmount(kAmount, row.Amount());
        m.line.setAmount(kQuantityShare, quantityShare);
        m.line.setAmount(kAmountShare, amountShare);
        // For FormType 2 this date is what sorts the months and what DrillDown turns into a
        // period.
        m.line.setVchDate(row.Month());
        made.push_back(std::move(m));
    }
    VSFlexGrid& grid = *Grid();
    try {
        for (Made& m : made) {
            // Cells and line are moved away here; of this entry only bold may still be read
            // afterwards.
            const int r = AddReportRow(std::move(m.cells), std::move(m.line));
            if (m.bold)
                grid.setCell(flexcpFontBold, r, 0, r, cols - 1, true);
        }
    } catch (...) {
        // Removes the rows already added before passing the error on, which keeps the all-or-none
        // promise. The totals are still zero and hidden at this point.
        ClearReport();
        throw;
    }
    m_totalQuantity = quantity;
    m_totalAmount = amount;
    Label(3)->setText(Figure(quantity));
    Label(4)->setText(Figure(amount));
    Label(3)->show();
    Label(4)->show();
    PlaceLabels();
}

// Supplies a numeric key where text order would mislead, and returns false for columns it has no
// key for. By text, "April, 2024" would come before "January, 2024"; by Julian day January comes
// first.
bool frmDisplaySalesManSummary::ModelSortKey(const clsReportRow& line, int column, double& key) const
{
    if (column >= kQuantity && column <= kAmountShare) {
        key = line.Amount(column);
        return true;
    }
    // Months sort by date, not by their names.
    if (column == kName && FormType() == 2 && line.VchDate().isValid()) {
        key = double(line.VchDate().toJulianDay());
        return true;
    }
    return false;
}

// ---- keys ------------------------------------------------------------------------------------

bool frmDisplaySalesManSummary::ListKey(QKeyEvent* event)
{
    // Keys on the numeric pad carry an extra modifier flag; without dropping it, the pad's Enter
    // or digits would not count as unmodified.
    const Qt::KeyboardModifiers mods = event->modifiers() & ~Qt::KeypadModifier;
    if (event->key() == Qt::Key_S && mods == Qt::ControlModifier) {
        SwitchMultiSelection();
        return true;
    }
    try {
        // Grid keys are tried before the letter search. If one throws, the key still counts as
        // handled, so it is not acted on twice.
        if (GridKey(event->key(), mods))
            return true;
    } catch (...) {
        DataManager().Error().ErrorHandler(objectName(), QStringLiteral("vsfDisplay_KeyDown"));
        return true;
    }
    const QString text = event->text();
    if (mods == Qt::NoModifier && text.size() == 1 && text[0].isPrint() && !text[0].isSpace()) {
        FindByLetter(text);
        return true;
    }
    return false;
}

// Returns true when the key is used up. Enter works with any modifier and F2 also with Alt; the
// other function keys must come without modifiers.
bool frmDisplaySalesManSummary::GridKey(int key, Qt::KeyboardModifiers mods)
{
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
        DrillDown();
        return true;
    }
    if (key == Qt::Key_F2 && (mods == Qt::NoModifier || mods == Qt::AltModifier)) {
        if (AskNewPeriod())
            Reload();
        return true;
    }
    if (mods != Qt::NoModifier)
        return false;
    switch (key) {
    case Qt::Key_F3:
        // F3 and F4 are used up even in form types where they do nothing.
        if (FormType() == 3)
            ChooseItemGroup();
        return true;
    case Qt::Key_F4:
        if (FormType() == 2 || FormType() == 3)
            ChooseSalesMan();
        return true;
    case Qt::Key_F5:
        // The filter member is passed by reference, so ChooseFilter can both preselect the current
        // code and store the new one.
        ChooseFilter(104, m_departmentCode);
        return true;
    case Qt::Key_F6:
        ChooseFilter(101, m_companyCode);
        return true;
    case Qt::Key_F7:
        ChooseFilter(102, m_typeCode);
        return true;
    case Qt::Key_F8:
        ChooseFilter(103, m_styleCode);
        return true;
    default:
        return false;
    }
}

// Goes from salesman to months, from month to item groups, and from a group to what lies below it.
// Heading rows, rows without a line and items, the lowest level, do nothing; multi-selection is
// refused with a message.
void frmDisplaySalesManSummary::DrillDown()
{
    VSFlexGrid& grid = *Grid();
    const int row = grid.Row();
    if (row < grid.FixedRows() || row >= grid.Rows())
        return;
    if (MultiSelection()) {
        DataManager().Information().Message(QStringLiteral("Press Ctrl+S for Disable Multi Selection"),
                                            clsInformation::IconStop, clsInformation::StyleOk);
        return;
    }
    const clsReportRow* line = ReportRow(row);
    if (!line)
        return;
    if (FormType() == 3 && grid.TextMatrix(row, kMasterType).toInt() == kItem)
        return;
    // The whole period is passed on unless the month case below narrows it.
    QDate from = StartingDate();
    QDate to = EndingDate();
    clsWindowOpener::PropertyList properties;
    switch (FormType()) {
    case 1:
        properties = {{QStringLiteral("FormType"), 2},
                      {QStringLiteral("EmployeeCode"), grid.TextMatrix(row, kCode).toInt()},
                      {QStringLiteral("EmployeeName"), grid.TextMatrix(row, kName)}};
        break;
    case 2: {
        // Only the part of the month that lies in the period.
        const QDate month = line->VchDate();
        if (!month.isValid())
            return;
        from = std::max(month, from);
        // One month forward and one day back gives the month's last day, provided the row's date
        // is the first of the month. With a period of 10 April to 20 June, the April row opens 10
        // to 30 April and the June row 1 to 20 June.
        to = std::min(month.addMonths(1).addDays(-1), to);
        properties = {{QStringLiteral("FormType"), 3},
                      {QStringLiteral("EmployeeCode"), m_employeeCode},
                      {QStringLiteral("EmployeeName"), m_employeeName}};
        break;
    }
    case 3:
        // The same form type opens again, with the row's code string as its group, so groups can
        // be followed down level by level.
        properties = {{QStringLiteral("FormType"), 3},
                      {QStringLiteral("EmployeeCode"), m_employeeCode},
                      {QStringLiteral("EmployeeName"), m_employeeName},
                      {QStringLiteral("GroupString"), grid.TextMatrix(row, kCodeString)}};
        break;
    default:
        return;
    }
    properties.insert(properties.end(), {{QStringLiteral("StartingDate"), from},
                                         {QStringLiteral("EndingDate"), to},
                                         {QStringLiteral("DepartmentCode"), m_departmentCode},
                                         {QStringLiteral("CompanyCode"), m_companyCode},
                                         {QStringLiteral("TypeCode"), m_typeCode},
                                         {QStringLiteral("StyleCode"), m_styleCode}});
    // Must be stored before Reload, which discards the present rows. The reload runs whatever Open
    // returned.
    setRememberedRow(row);
    clsWindowOpener::Open(kWindowName, properties, this);
    Reload();
}

void frmDisplaySalesManSummary::ChooseItemGroup()
{
    // The map works both ways: it carries the current group in, and the answer is read back from
    // it. Unless FormType comes back as 0, the present filter stays.
    QVariantMap properties{{QStringLiteral("FormType"), 6},
                           {QStringLiteral("MasterCode1"), 0},
                           {QStringLiteral("MasterName1"), QString()},
                           {QStringLiteral("MasterCodeString1"), m_groupString}};
    if (!clsWindowOpener::Open(QStringLiteral("frmUtilVchType"), properties, this))
        return;
    if (properties.value(QStringLiteral("FormType")).toInt() != 0)
        return;
    // Every item below the chosen group from now on, also after the next reloads.
    m_groupString = properties.value(QStringLiteral("MasterCodeString1")).toString();
    m_itemsOnly = true;
    Reload();
}

void frmDisplaySalesManSummary::ChooseSalesMan()
{
    const auto picked = PickMaster({{QStringLiteral("FormType"), 31}, {QStringLiteral("MasterCode1"), m_employeeCode}},
                                   true);
    if (!picked)
        return;
    // Code and name must change together: the loader filters by the code, while the heading, the
    // drill-down and the print subtitle show the name.
    m_employeeCode = picked->code;
    // The list's row without a salesman carries a mark for its place; headings and prints
    // read the name alone.
    m_employeeName = picked->code == 0 ? clsDisplaySalesManSummary::NotMentioned() : picked->name;
    Reload();
}

// The code is overwritten only after a choice; a cancelled list leaves the filter and the grid as
// they were.
void frmDisplaySalesManSummary::ChooseFilter(int masterType, int& code)
{
    const auto picked = PickMaster({{QStringLiteral("FormType"), 13},
                                    {QStringLiteral("MasterFormType"), masterType},
                                    {QStringLiteral("MasterCode1"), code}},
                                   true);
    if (!picked)
        return;
    code = picked->code;
    Reload();
}

void frmDisplaySalesManSummary::FindByLetter(const QString& letter)
{
    VSFlexGrid& grid = *Grid();
    // The search ignores case, matches the start of the name and begins at the first data row each
    // time, so repeating a letter finds the same row. Without a match the current row stays.
    const int row = grid.FindRow(letter, grid.FixedRows(), kName, false, false);
    if (row > 0) {
        grid.setRow(row);
        grid.ShowCell(row, kName);
    }
}

// ---- printing --------------------------------------------------------------------------------

bool frmDisplaySalesManSummary::ReadyToPrint(bool preview)
{
    clsInformation& information = DataManager().Information();
    // A single row is just the heading, so there is nothing to print.
    if (Grid()->Rows() <= 1) {
        information.Message(preview ? QStringLiteral("No Data For Printing") : QStringLiteral("No Data Found for Print"),
                            clsInformation::IconStop, clsInformation::StyleOk);
        return false;
    }
    if (!clsReportPrintFile::PageLengthFits(clsSalesManSummaryPrint::PageMargin)) {
        information.Message(clsReportPrintFile::PageLengthMessage(clsSalesManSummaryPrint::PageMargin),
                            clsInformation::IconWarning, clsInformation::StyleOk);
        return false;
    }
    return true;
}

// Fills in the answers before the user sees them. FormType 3 gets an empty title, so no preset
// text stands there.
void frmDisplaySalesManSummary::PresetPrintOptions(QVariantMap& answers)
{
    switch (FormType()) {
    case 1:
        answers[QStringLiteral("ReportTitle")] = QStringLiteral("DAILY SALES -SALESMANWISE");
        break;
    case 2:
        answers[QStringLiteral("ReportTitle")] = QStringLiteral("MONTHLY SALES -SALESMANWISE");
        answers[QStringLiteral("SubTitle")] = m_employeeName;
        break;
    default:
        answers[QStringLiteral("ReportTitle")] = QString();
        break;
    }
}

void frmDisplaySalesManSummary::WritePrintFile(const PrintOptions& options)
{
    const VSFlexGrid& grid = *Grid();
    QStringList captions;
    for (int c = kName; c <= kAmountShare; ++c)
        captions << grid.TextMatrix(0, c);
    std::vector<clsSalesManSummaryPrint::Line> lines;
    // The clamp comes before the cast, since a negative count would become a huge size_t.
    lines.reserve(size_t(std::max(0, grid.Rows() - 1)));
    // Rows are taken in their current grid order, so a sort on screen carries over to paper. Cells
    // hold the text as shown, while Quantity and Amount hold raw numbers, or 0 for a row without a
    // line.
    for (int r = grid.FixedRows(); r < grid.Rows(); ++r) {
        const clsReportRow* row = ReportRow(r);
        clsSalesManSummaryPrint::Line line;
        for (int c = kName; c <= kAmountShare; ++c)
            line.Cells[size_t(c)] = grid.TextMatrix(r, c);
        line.Quantity = row ? row->Amount(kQuantity) : 0;
        line.Amount = row ? row->Amount(kAmount) : 0;
        lines.push_back(std::move(line));
    }
    clsSalesManSummaryPrint(captions, lines, options, StartingDate(), EndingDate()).PrintSalesManSummary();
}
