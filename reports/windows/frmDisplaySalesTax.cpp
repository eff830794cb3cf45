// The sales-tax reports window: its report keys, grid layouts and the loading and filling of
// each report with its totals.
#include "frmDisplaySalesTax.h"

#include "clsCompany.h"
#include "clsConfigFeatureInventory.h"
#include "clsConstants.h"
#include "clsDataManager.h"
#include "clsError.h"
#include "modAmountColumns.h"
#include "modBusy.h"
#include "modReportText.h"
#include "modVoucherType.h"
#include "ui/VSFlexGrid.h"

#include <QHash>
#include <QLabel>
#include <QLocale>
#include <cmath>

namespace {

constexpr int kTaxCentre = flexAlignCenterCenter;
constexpr int kTaxRight = flexAlignRightCenter;
constexpr int kTaxLeft = flexAlignLeftCenter;

// The labels under the tax summary's columns 1 to 6 (label 4 is the line above the grid).
constexpr int kTotalLabels[6] = {2, 3, 5, 6, 7, 8};

// Both prefixes, FORM_REC_ and FORM_ISS_, are nine characters long, and SetFormHeadings and
// WritePrintFile cut the key at that position to read its scope. A key with a prefix of another
// length would break both.
const char* const kFormKeys[] = {"FORM_REC_ONE_ONE", "FORM_REC_ONE_ALL", "FORM_REC_ALL_ONE", "FORM_REC_ALL_ALL",
                                 "FORM_ISS_ONE_ONE", "FORM_ISS_ONE_ALL", "FORM_ISS_ALL_ONE", "FORM_ISS_ALL_ALL"};

// Rounds to two decimals, halves away from zero. The fill methods round after additions so that
// binary remainders do not pile up: 0.1 + 0.2 gives 0.30000000000000004, which is stored as 0.3.
double TaxRound(double value)
{
    return std::round(value * 100) / 100;
}

QString TaxGrouped(double value)
{
    return modReportText::Amount(value, true);
}

// The rules are plain cell text, not grid lines, so they travel with the rows of the monthly
// summary like any other cell.
const QString kMonthRule = QString(15, QLatin1Char('='));
const QString kTotalRule = QString(30, QLatin1Char('='));

// The grid column of a calendar month: April first, March last.
int MonthColumn(int month)
{
    // April (4) gives column 1, December (12) gives 9, January (1) gives 10 and March (3) gives
    // 12. SetMonthlyGrid and DrillDown hold the inverse of this formula, so the three must change
    // together.
    return month >= 4 ? month - 3 : month + 9;
}

} // namespace

frmDisplaySalesTax::frmDisplaySalesTax(QWidget* owner) : frmReportWindow(owner, "frmDisplaySalesTax")
{
    setWindowTitle(QStringLiteral("Sales Tax Reports"));
    QFont title = Label(0)->font();
    title.setPointSize(12);
    title.setBold(true);
    Label(0)->setFont(title);
    Label(0)->setAlignment(Qt::AlignCenter);
    // The window is the parent of the break-down grid, so Qt deletes it with the window and the
    // destructor needs no code. It is a child of the window and not of the main grid, which is why
    // ShowDetail has to translate positions.
    m_detail = new VSFlexGrid(this);
    m_detail->setObjectName(QStringLiteral("vsfItemTypeDetail"));
    m_detail->setFixedRows(1);
    m_detail->setFixedCols(0);
    m_detail->hide();
    connect(Grid(), &VSFlexGrid::KeyDown, this, &frmDisplaySalesTax::vsfDisplay_KeyDown);
    connect(Grid(), &VSFlexGrid::DblClick, this, [this] {
        // The handler takes the key by reference and clears it, so a double click needs a variable
        // of its own to stand in for Enter.
        int key = Qt::Key_Return;
        vsfDisplay_KeyDown(key, 0);
    });
    connect(m_detail, &VSFlexGrid::KeyDown, this, [this](int& keyCode, int) {
        if (keyCode == Qt::Key_Return || keyCode == Qt::Key_Enter) {
            keyCode = 0;
            HideDetail();
        }
    });
    connect(m_detail, &VSFlexGrid::LostFocus, this, &frmDisplaySalesTax::HideDetail);
}

frmDisplaySalesTax::~frmDisplaySalesTax() = default;

// Sorts the report key into the family that decides layout, loading, keys and printing. The
// comparison is exact and case-sensitive, so an empty or differently written key gives None. It is
// worked out afresh on each call, so it follows a changed key at once.
frmDisplaySalesTax::Family frmDisplaySalesTax::FamilyOf() const
{
    for (const char* key : kFormKeys)
        if (m_reportKey == QLatin1String(key))
            return Family::Forms;
    if (m_reportKey == QLatin1String("M_SALE_TAX_SUMM") || m_reportKey == QLatin1String("M_PURC_TAX_SUMM"))
        return Family::Monthly;
    if (m_reportKey == QLatin1String("SALE_TAX_SUMM") || m_reportKey == QLatin1String("PURC_TAX_SUMM"))
        return Family::Summary;
    return Family::None;
}

// Looks at the prefix alone and is meaningful only once FamilyOf has returned Forms; false then
// means issuable.
bool frmDisplaySalesTax::Receivable() const
{
    return m_reportKey.startsWith(QLatin1String("FORM_REC_"));
}

bool frmDisplaySalesTax::Purchases() const
{
    return m_reportKey == QLatin1String("M_PURC_TAX_SUMM") || m_reportKey == QLatin1String("PURC_TAX_SUMM");
}

double frmDisplaySalesTax::ColumnTotal(int column) const
{
    return column >= 1 && column <= 6 ? m_columnTotal[column - 1] : 0;
}

// Columns 1 to 3 use labels 2, 3 and 5, and columns 4 to 6 use labels 6, 7 and 8, which come from
// FooterLabel; the cast is there because this method is const. Outside 1 to 6 the result is null,
// and the loops in this file do not test for it, so they must stay within that range.
QLabel* frmDisplaySalesTax::TotalLabel(int column) const
{
    if (column < 1 || column > 6)
        return nullptr;
    const int label = kTotalLabels[column - 1];
    return label >= 6 ? const_cast<frmDisplaySalesTax*>(this)->FooterLabel(label) : Label(label);
}

bool frmDisplaySalesTax::SetUpReport()
{
    if (!RunCheckFormType([this] { CheckFormType(); }))
        return false;
    // A key that is none of the twelve lays nothing out and loads nothing.
    return FamilyOf() != Family::None;
}

// Prepares the window for the family of the key. The sort, the remembered row and the six total
// labels are reset first, so that the tax summary alone turns the labels on again. Filling is left
// to LoadReport.
void frmDisplaySalesTax::CheckFormType()
{
    setSort(-1, 0);
    setRememberedRow(1);
    for (int c = 1; c <= 6; ++c)
        TotalLabel(c)->hide();
    switch (FamilyOf()) {
    case Family::Forms:
        SetTitle(Receivable() ? QStringLiteral("Form Receivable") : QStringLiteral("Form Issuable"));
        ResolvePeriod(false);
        SetFormReportGrid();
        SetFormHeadings();
        break;
    case Family::Monthly:
        // The monthly reports resolve no period and show no heading line: their loaders take no
        // dates, and DrillDown derives the month from the company's financial year.
        SetTitle(Purchases() ? QStringLiteral("Purchase Type Report (Monthly)")
                             : QStringLiteral("Sales Type Report (Monthly)"));
        Label(1)->hide();
        Label(4)->hide();
        SetMonthlyGrid();
        break;
    case Family::Summary:
        SetTitle(Purchases() ? QStringLiteral("Purchase Tax Report") : QStringLiteral("Sales Tax Report"));
        // The period has to be settled before the heading line below reads its two dates.
        ResolvePeriod(false);
        SetHeadingLine(QStringLiteral("From ") + modReportText::CaptionDate(StartingDate()) + QStringLiteral(" To ") +
                       modReportText::CaptionDate(EndingDate()));
        Label(4)->hide();
        SetTaxSummaryGrid();
        // The labels are placed by grid column, so this loop has to follow SetTaxSummaryGrid. The
        // zeros stand until ShowTotals writes the loaded sums.
        for (int c = 1; c <= 6; ++c) {
            PlaceUnderColumn(kTotalLabels[c - 1], c, 0);
            TotalLabel(c)->setText(TaxGrouped(0));
            TotalLabel(c)->show();
        }
        break;
    case Family::None:
        break;
    }
}

// ---- layouts ---------------------------------------------------------------------------------

void frmDisplaySalesTax::SetMonthlyGrid()
{
    std::vector<ReportColumn> columns{{QStringLiteral("Trans Type"), 2000}};
    // Columns 1 to 9 are months 4 to 12 and columns 10 to 12 are months 1 to 3, so column 1 reads
    // April and column 10 January. The C locale keeps the names English whatever the user's
    // language.
    for (int c = 1; c <= 12; ++c)
        columns.push_back({QLocale::c().monthName(c >= 10 ? c - 9 : c + 3), 1500, kTaxRight});
    columns.push_back({QStringLiteral("Total Amount"), 2000, kTaxRight});
    SetColumns(columns);
    Grid()->setFixedCols(0);
    modAmountColumns::ShowGroupedFrom(*Grid(), 1, 13);
    SetHelpLine(QString());
    RestoreWidths(QStringLiteral("TaxRp"), true);
}

void frmDisplaySalesTax::SetTaxSummaryGrid()
{
    const clsCompany& company = CompanyObject();
    const bool returns = company.ConfigInventory() && company.ConfigInventory()->EnableReturnGoods();
    const bool purchase = Purchases();
    // Picks a column width by whether the company uses returns. With returns the seven visible
    // widths add up to 10200; without them the return columns get 0 and the other five 2000 each,
    // 10000 in all, so the grid stays about as wide.
    const auto width = [returns](int withReturns, int without) { return returns ? withReturns : without; };
    // Columns 1 to 6 are three pairs of amount and tax: main, returned and net. The hidden column
    // 7 carries the type's code, which TypeLine writes and ShowDetail reads back, so its position
    // is fixed in three places.
    SetColumns({{purchase ? QStringLiteral("Purchase Type") : QStringLiteral("Sales Type"), width(1500, 2000), kTaxLeft},
                {purchase ? QStringLiteral("Purchase") : QStringLiteral("Sales"), width(1700, 2000), kTaxRight},
                {QStringLiteral("Tax"), width(1400, 2000), kTaxRight},
                {purchase ? QStringLiteral("Purchase Return") : QStringLiteral("Sales Return"), width(1300, 0), kTaxRight},
                {QStringLiteral("Tax"), width(1000, 0), kTaxRight},
                {purchase ? QStringLiteral("Net Purchase") : QStringLiteral("Net Sales"), width(1800, 2000), kTaxRight},
                {QStringLiteral("Net Tax"), width(1500, 2000), kTaxRight},
                {QString(), 0, -1, true}});
    VSFlexGrid* grid = Grid();
    grid->setFixedCols(0);
    // Without returns the two return columns vanish (a saved width may bring them back).
    if (!returns)
        for (int c : {3, 4})
            grid->setColWidth(c, 0);
    for (int c = 1; c <= 6; ++c)
        grid->setFixedAlignment(c, kTaxRight);
    modAmountColumns::ShowGroupedFrom(*grid, 1, 6);
    SetHelpLine(QStringLiteral("F6=>Item Type Detail (Taxable/TaxPaid/TaxFree)   F7=>Invoice Tax Detail"));
    RestoreWidths(QStringLiteral("TaxSumm"), true);
}

void frmDisplaySalesTax::SetFormReportGrid()
{
    // The last two columns are hidden and take the bill's code and voucher type from FillFormRows.
    // DrillDown reads the same two values from the row model, not from these cells.
    SetColumns({{QStringLiteral("Party"), 3500, kTaxLeft},
                {QStringLiteral("Bill No"), 1400, kTaxCentre},
                {QStringLiteral("Type"), 1000, kTaxCentre},
                {QStringLiteral("Dated"), 1300, kTaxCentre},
                {QStringLiteral("Form Amount"), 2000, kTaxRight},
                {QStringLiteral("Form"), 1000, kTaxLeft},
                {QString(), 0, -1, true},
                {QString(), 0, -1, true}});
    SetHelpLine(QStringLiteral("F2=>Date Range"));
    RestoreWidths(QStringLiteral("TaxFrmRp"), true);
}

void frmDisplaySalesTax::SetFormHeadings()
{
    if (FamilyOf() != Family::Forms)
        return;
    // FORM_ISS_ONE_ALL leaves ONE_ALL: the first half is the party scope and the second the form
    // scope, here one party and all forms.
    const QString scope = m_reportKey.mid(9);
    const bool oneParty = scope.startsWith(QLatin1String("ONE_"));
    const bool oneForm = scope.endsWith(QLatin1String("_ONE"));
    SetHeadingLine(oneParty ? QStringLiteral("Party Name : ") + m_itemName : QStringLiteral("All Parties"));
    Label(4)->setText(oneForm ? QStringLiteral("Form Name : ") + m_formName : QStringLiteral("All Forms"));
    Label(1)->show();
    Label(4)->show();
    VSFlexGrid* grid = Grid();
    // A party or form that is the same for the whole list stands in the heading, so its column is
    // hidden. Both flags are set either way, which also brings a column back when the scope is
    // all.
    grid->setColHidden(0, oneParty);
    grid->setColHidden(5, oneForm);
    // Column 0 has just been hidden, so the current cell moves to the first column still in view.
    if (oneParty)
        grid->setCol(1);
}

// ---- loading ---------------------------------------------------------------------------------

void frmDisplaySalesTax::LoadReport()
{
    // Rows, cash flags and totals are emptied together. The flags are appended by line and the
    // totals are added to, so a reload without this would shift the bold lines and count the sums
    // twice.
    ClearReport();
    m_cashLines.clear();
    std::fill(std::begin(m_columnTotal), std::end(m_columnTotal), 0.0);
    const Family family = FamilyOf();
    std::optional<clsDisplaySalesTax::Rows> rows;
    switch (family) {
    case Family::Forms:
        rows = m_taxData.LoadFormReports(Receivable() ? QStringLiteral("REC") : QStringLiteral("ISS"), m_code,
                                         m_formCode, StartingDate(), EndingDate());
        if (rows)
            FillFormRows(*rows);
        break;
    case Family::Monthly:
        rows = Purchases() ? m_taxData.LoadMonthlyPurchaseTypeSummary() : m_taxData.LoadMonthlySalesTypeSummary();
        // A failed load shows no rows, not even totals of nothing.
        if (rows)
            FillMonthlyRows(*rows);
        break;
    case Family::Summary:
        rows = m_taxData.LoadTaxSummary(Purchases() ? QStringLiteral("Purc") : QStringLiteral("Sale"), StartingDate(),
                                        EndingDate());
        if (rows)
            FillSummaryRows(*rows);
        // Runs after a failed load too. The totals were zeroed above, so the labels then show
        // zeros and not the sums of the load before.
        ShowTotals();
        break;
    case Family::None:
        break;
    }
}

void frmDisplaySalesTax::FillFormRows(const clsDisplaySalesTax::Rows& rows)
{
    const QString cash = DataManager().Constants().GROUP_STRING_CASH_IN_HAND();
    VSFlexGrid* grid = Grid();
    EditRows().Reserve(int(rows.size()));
    for (const clsDisplaySalesTax& row : rows) {
        // The model line keeps the voucher type and code for DrillDown, and the date and the
        // amount of column 4 for ModelSortKey. It has to be complete before it is moved into
        // AddReportRow below.
        clsReportRow line(clsReportRow::Entry, row.VchType(), row.Code());
        line.setVchDate(row.VchDate());
        line.setAmount(4, row.Amount());
        // The empty test matters because every string contains the empty string: with no cash
        // group set, all parties would otherwise turn bold and italic.
        const bool cashParty = !cash.isEmpty() && row.MasterCodeString().contains(cash);
        // A voucher type outside 1 to 34 leaves the cell blank and is not looked up.
        const QString type = row.VchType() >= 1 && row.VchType() <= 34 ? modGloble::VoucherTypeCode(row.VchType())
                                                                       : QString();
        const int r = AddReportRow(std::vector<QString>{row.MasterName(), row.VchNumber(), type,
                                                        modReportText::CellDate(row.VchDate()), TaxGrouped(row.Amount()),
                                                        row.TransType(), QString::number(row.Code()),
                                                        QString::number(row.VchType())},
                                   std::move(line));
        // One flag is added for each line, cash or not, so that a flag's index equals the line's
        // index in the row model. WritePrintFile relies on this when it looks the flag up.
        m_cashLines.push_back(cashParty);
        if (cashParty) {
            grid->setCell(flexcpFontBold, r, 0, r, grid->Cols() - 1, true);
            grid->setCell(flexcpFontItalic, r, 0, r, grid->Cols() - 1, true);
        }
    }
}

// Returns the grid row that gathers a type's figures, adding it on first sight. The row numbers
// kept in lineOfType and gridRows hold only while rows are appended and not moved, so both live no
// longer than one fill.
int frmDisplaySalesTax::TypeLine(QHash<qint32, int>& lineOfType, std::vector<int>& gridRows,
                                 const clsDisplaySalesTax& row, int cols, int codeColumn)
{
    // One line per type, found by its code: two types of one name stay apart.
    auto found = lineOfType.find(row.Code());
    if (found != lineOfType.end())
        return found.value();
    auto cells = std::vector<QString>(size_t(cols));
    cells[0] = row.TransType();
    if (codeColumn >= 0)
        cells[size_t(codeColumn)] = QString::number(row.Code());
    const int r = AddReportRow(std::move(cells), clsReportRow(clsReportRow::Entry, 0, 0));
    lineOfType.insert(row.Code(), r);
    gridRows.push_back(r);
    return r;
}

void frmDisplaySalesTax::FillMonthlyRows(const clsDisplaySalesTax::Rows& rows)
{
    VSFlexGrid* grid = Grid();
    QHash<qint32, int> lineOfType;
    std::vector<int> gridRows;
    for (const clsDisplaySalesTax& row : rows) {
        const int r = TypeLine(lineOfType, gridRows, row, 14, -1);
        const int col = MonthColumn(row.Month());
        // The line is fetched after TypeLine, which may just have appended to the row model, and
        // is fetched again on each pass.
        clsReportRow* line = &EditLine(r);
        // Several rows for one type and month add up: 100.10 and then 50.25 leave 150.35 in the
        // cell. A month with no row gets neither amount nor text and stays blank.
        const double amount = TaxRound(line->Amount(col) + row.Amount());
        line->setAmount(col, amount);
        grid->setTextMatrix(r, col, modReportText::Fixed2(amount));
    }
    // Each type's total, and under the types the month totals between two rules; the rules
    // and the totals stay last whatever the sort.
    double totals[14] = {};
    for (int r : gridRows) {
        // The months are summed across for the type and down for the report in the same pass. The
        // grand total in column 13 adds the rounded type totals, so it agrees with the column
        // above it.
        clsReportRow* line = &EditLine(r);
        double sum = 0;
        for (int c = 1; c <= 12; ++c) {
            sum += line->Amount(c);
            totals[c] += line->Amount(c);
        }
        sum = TaxRound(sum);
        line->setAmount(13, sum);
        totals[13] += sum;
        grid->setTextMatrix(r, 13, modReportText::Fixed2(sum));
    }
    const auto rule = [this] {
        std::vector<QString> cells(14, kMonthRule);
        // The blank name cell makes DrillDown ignore a rule line, since it returns when column 0
        // is empty.
        cells[0].clear();
        cells[13] = kTotalRule;
        AddReportRow(std::move(cells), clsReportRow(clsReportRow::Total, 0, 0));
    };
    rule();
    std::vector<QString> cells(14);
    // DrillDown recognises the total line by exactly these two texts and opens the register for
    // all types, so they must be changed in both places.
    cells[0] = Purchases() ? QStringLiteral("Total Purchase") : QStringLiteral("Total Sale");
    clsReportRow total(clsReportRow::Total, 0, 0);
    for (int c = 1; c <= 13; ++c) {
        totals[c] = TaxRound(totals[c]);
        total.setAmount(c, totals[c]);
        cells[size_t(c)] = modReportText::Fixed2(totals[c]);
    }
    AddReportRow(std::move(cells), std::move(total));
    rule();
}

void frmDisplaySalesTax::FillSummaryRows(const clsDisplaySalesTax::Rows& rows)
{
    VSFlexGrid* grid = Grid();
    QHash<qint32, int> lineOfType;
    std::vector<int> gridRows;
    for (const clsDisplaySalesTax& row : rows) {
        // The type's code goes into hidden column 7 of the eight.
        const int r = TypeLine(lineOfType, gridRows, row, 8, 7);
        // A return's amount and tax are shown as positive amounts returned.
        const bool main = row.Month() == 9 || row.Month() == 2;
        // Month() selects the column pair here and is no calendar month: 9 and 2 fill columns 1
        // and 2 as they are, other values fill 3 and 4 with the sign turned. A return of -200 with
        // tax -10 is thus shown as 200 and 10.
        const int amountCol = main ? 1 : 3;
        const double sign = main ? 1 : -1;
        clsReportRow* line = &EditLine(r);
        line->setAmount(amountCol, TaxRound(line->Amount(amountCol) + sign * row.Amount()));
        line->setAmount(amountCol + 1, TaxRound(line->Amount(amountCol + 1) + sign * row.Amount1()));
        grid->setTextMatrix(r, amountCol, modReportText::Fixed2(line->Amount(amountCol)));
        grid->setTextMatrix(r, amountCol + 1, modReportText::Fixed2(line->Amount(amountCol + 1)));
    }
    // The net columns: the amount and the tax less the returns'.
    for (int r : gridRows) {
        clsReportRow* line = &EditLine(r);
        // Sales of 1000 with tax 50, less returns of 200 with tax 10, give 800 and 40. A type with
        // returns alone gets negative net figures.
        line->setAmount(5, TaxRound(line->Amount(1) - line->Amount(3)));
        line->setAmount(6, TaxRound(line->Amount(2) - line->Amount(4)));
        for (int c = 1; c <= 6; ++c) {
            m_columnTotal[c - 1] += line->Amount(c);
            if (c >= 5)
                grid->setTextMatrix(r, c, modReportText::Fixed2(line->Amount(c)));
        }
    }
}

// The grid row's data holds the index of its line in the row model, so the two need not be in the
// same order. A row without such data would convert to 0 and reach the first line, so pass data
// rows only.
clsReportRow& frmDisplaySalesTax::EditLine(int gridRow)
{
    return EditRows().At(Grid()->RowData(gridRow).toInt());
}

void frmDisplaySalesTax::ShowTotals()
{
    for (int c = 1; c <= 6; ++c) {
        m_columnTotal[c - 1] = TaxRound(m_columnTotal[c - 1]);
        TotalLabel(c)->setText(TaxGrouped(m_columnTotal[c - 1]));
        // The new text changes the label's width, so the label is resized before PlaceLabels
        // positions it.
        TotalLabel(c)->adjustSize();
    }
    PlaceLabels();
}

// Supplies a number to sort by and returns true, or returns false and leaves key untouched.
// Amounts come from the model, not from the grouped cell text.
bool frmDisplaySalesTax::ModelSortKey(const clsReportRow& line, int column, double& key) const
{
    const Family family = FamilyOf();
    if (family == Family::Forms && column == 3 && line.VchDate().isValid()) {
        // The Julian day counts days, so dates sort by calendar: 1 January 2000 is 2451545. A line
        // without a valid date ends in the false at the bottom.
        key = double(line.VchDate().toJulianDay());
        return true;
    }
    if ((family == Family::Forms && column == 4) || (family != Family::Forms && column >= 1 && column <= 13)) {
        // A monthly summary's empty month sorts as nothing, not as 0.
        for (const auto& [c, value] : line.Amounts())
            if (c == column) {
                key = value;
                return true;
            }
    }
    return false;
}
