/*
 * Shows one of several stock summaries in a single grid, the kind being chosen by FormType(), on
 * which most steps switch. SetUpReport sets captions, columns and dates; LoadReport fetches the
 * rows and passes them to FillSummaryGrid, which hands them to the month, calendar or plain row
 * filler. The fillers, DrillTarget and the print source know the columns by number, so a layout
 * cannot change without them. m_balance is shared by loading, filling and printing, and its
 * meaning depends on the kind. Keys lead to a drill-down, a new period or a print, where the file
 * is written before it is shown or sent.
 */
#include "frmDisplayInventorySummary.h"

#include "clsCompany.h"
#include "clsConfigFeatureInventory.h"
#include "clsConstants.h"
#include "clsDataManager.h"
#include "clsGridPrintRows.h"
#include "clsInformation.h"
#include "clsInvSummaryPrint.h"
#include "clsReportPrintFile.h"
#include "clsMaster.h"
#include "clsString.h"
#include "clsWindowOpener.h"
#include "frmDate.h"
#include "db/JetFormat.h"
#include "modCommon.h"
#include "modReportText.h"
#include "modSummaryLayouts.h"
#include "ui/VSFlexGrid.h"
#include "ui/VSFlexGridConstants.h"

#include <QKeyEvent>
#include <QLabel>

namespace {

// The summary's label numbers on the report window's labels: the right heading above the
// grid and the fourth total (never shown together) share the window's right-hand label.
constexpr int kLabelOf[7] = {0, 1, 4, 3, 2, 5, 4};

// Index 0 is April, so grid row r takes name r - 1: row 1 shows April, row 10 January and row 12
// March.
const QStringList& FinancialMonths()
{
    static const QStringList names{"April",    "May",     "June",    "July",    "August",   "September",
                                   "October", "November", "December", "January", "February", "March"};
    return names;
}

} // namespace

frmDisplayInventorySummary::frmDisplayInventorySummary(QWidget* parent)
    : frmReportWindow(parent, "frmDisplayInventorySummary")
{
    // The hidden twin of the report grid: for the daily sales and purchase kinds it holds the date
    // of each calendar cell, which DrillTarget reads. It has to exist before the calendar, which
    // is given a reference to it.
    m_dailySale = new VSFlexGrid(this);
    m_dailySale->setObjectName(QStringLiteral("vsfDailySale"));
    m_dailySale->setGeometry(0, 0, 1125 / VSFlexGrid::TwipsPerPixel, 720 / VSFlexGrid::TwipsPerPixel);
    m_dailySale->hide();
    m_calendar = std::make_unique<clsSaleCalendar>(*Grid(), *m_dailySale, EditRows());
    // These are the window's own label numbers, not the summary's numbers that lblLabel
    // translates.
    for (int i = 2; i <= 5; ++i)
        Label(i)->setText(QString());
    // A double click acts as Enter.
    connect(Grid(), &VSFlexGrid::DblClick, this, [this] {
        // Caught here because an exception must not leave a slot and run on through Qt's event
        // loop.
        try {
            DrillDown();
        } catch (...) {
            modGloble::ReportError(objectName(), QStringLiteral("vsfDisplay_KeyDown"));
        }
    });
}

frmDisplayInventorySummary::~frmDisplayInventorySummary() = default;

// The text goes through a double, so "12" and "12.0" both give 12. Text that is no number gives 0.
void frmDisplayInventorySummary::setItemCodeValue(const QVariant& value)
{
    // Openers pass the code as a number or as the pick list's text.
    m_itemCode = qint32(value.toString().trimmed().toDouble());
}

// For a value that is no Boolean, anything but zero counts as yes: -1 is true, while 0, an empty
// text and text that is no number are false.
void frmDisplayInventorySummary::setShowStockValueValue(const QVariant& value)
{
    // The report options pass -1 or 0, the stock status a Boolean.
    m_showStockValue = value.typeId() == QMetaType::Bool ? value.toBool() : value.toString().toDouble() != 0;
}

// Takes the summary's label number and returns the window's label: 4 gives window label 2, while 2
// and 6 both give window label 4. An index outside 0 to 6 gives null, which the callers here do
// not test because they pass fixed numbers in range.
QLabel* frmDisplayInventorySummary::lblLabel(int index) const
{
    return index >= 0 && index < 7 ? Label(kLabelOf[index]) : nullptr;
}

// Without an open company or its inventory settings the quantities are shown with 0 decimals. The
// clamp to 0 to 9 keeps the later cast to quint8 within range.
int frmDisplayInventorySummary::Decimals() const
{
    const clsCompany* company = OpenCompany();
    return company && company->ConfigInventory() ? std::clamp(company->ConfigInventory()->QtyDecimalPlace(), 0, 9) : 0;
}

// With blankZero a zero quantity leaves the cell empty, without it the zero is written out. Totals
// and openings use false, and many movement columns use true.
QString frmDisplayInventorySummary::Qty(double value, bool blankZero) const
{
    return DataManager().String1().ChangeInThousand(value, quint8(Decimals()), blankZero);
}

// Gives the closing stock of the item on that day. LoadReport asks for the day before the first
// one: for a period from 1 April the opening is the closing of 31 March.
double frmDisplayInventorySummary::StockAt(const QDate& day) const
{
    return MasterObject().GetClosingBalance2(DataManager().Constants().REC_TYPE_STOCK_LEDGER(), m_itemCode, day);
}

// ---- set-up ------------------------------------------------------------------------------

bool frmDisplayInventorySummary::SetUpReport()
{
    // The dates are resolved before the switch because the headings below are made from them. The
    // kinds that run on the financial year set their own dates again in their case.
    ResolvePeriod(false);
    const clsCompany& company = CompanyObject();
    const QString period = QStringLiteral("From ") + PeriodText();
    QString caption;
    switch (FormType()) {
    case DailyBalances:
        caption = QStringLiteral("Daily Balances - ") + m_itemName;
        SetHeadingLine(period);
        LayoutDayBalances();
        break;
    case DailySummary:
        caption = QStringLiteral("Daily Summary");
        SetHeadingLine(QStringLiteral("Item Name : ") + m_itemName);
        LayoutDaySummary();
        lblLabel(2)->setText(period);
        lblLabel(2)->show();
        break;
    case MonthlySummary:
        caption = QStringLiteral("Item Monthly Summary");
        SetHeadingLine(QStringLiteral("Item Name : ") + m_itemName);
        LayoutMonthly();
        // Whatever start the opener passed, the months run from the first day of the financial
        // year.
        setStartingDate(company.FinYearFrom());
        break;
    case ConsolidatedSummary:
        caption = QStringLiteral("Consolidated Summary");
        SetHeadingLine(period);
        LayoutConsolidated();
        break;
    case TransactionSummary:
        caption = QStringLiteral("Transaction Report");
        LayoutTransactions();
        break;
    case GroupSummary:
        caption = QStringLiteral("Item Group Summary");
        // The start is raised to the financial year before the label below is chosen, since the
        // comparison with the ending date depends on it.
        if (StartingDate() < company.FinYearFrom())
            setStartingDate(company.FinYearFrom());
        LayoutConsolidated();
        SetHeadingLine(QStringLiteral("Group Name : ") + m_itemName);
        // An ending date before the start is the opening stock the stock status drills into.
        lblLabel(2)->setText(EndingDate() >= StartingDate()
                                 ? QStringLiteral("From ") + modReportText::PeriodText(company.FinYearFrom(), EndingDate())
                                 : QStringLiteral("At the Start of : ") + modReportText::CaptionDate(StartingDate()));
        lblLabel(2)->show();
        // Comes after the label text on purpose of order: set earlier, the "At the Start of" line
        // would show the year's first day instead of the start that was passed.
        setStartingDate(company.FinYearFrom());
        break;
    case DailySales:
    case DailyPurchase:
        caption = FormType() == DailySales ? QStringLiteral("Daily Sales Report") : QStringLiteral("Daily Purchase Report");
        // Both dates must stand before LayoutSale, which builds the calendar from them.
        setStartingDate(company.FinYearFrom());
        setEndingDate(company.FinYearTo());
        LayoutSale();
        SetHeadingLine(QStringLiteral("From ") + modReportText::CellDate(StartingDate()) + QStringLiteral(" to ") +
                       modReportText::CellDate(EndingDate()));
        break;
    case RawMaterial:
    case FinishedGoods:
        caption = FormType() == RawMaterial ? QStringLiteral("Raw Material Consume")
                                            : QStringLiteral("Finish Goods (Production)");
        SetHeadingLine(period);
        LayoutProduction();
        break;
    case ProductionExpenses:
        caption = QStringLiteral("Expences (Production)");
        SetHeadingLine(period);
        // Shares the two columns of the daily balances, but FillRows adds its rows with empty
        // cells.
        LayoutDayBalances();
        break;
    default:
        break;
    }
    setWindowTitle(caption);
    SetTitle(caption);
    return true;
}

// ---- layouts -----------------------------------------------------------------------------

void frmDisplayInventorySummary::SetLayoutRows(int rows)
{
    Grid()->setRows(rows);
}

void frmDisplayInventorySummary::LayoutDayBalances()
{
    // FillRows writes the date to column 0 and the running balance to column 1. DrillTarget reads
    // the date back from column 0.
    SetColumns({{QStringLiteral("Date"), 6000, flexAlignCenterCenter}, {QStringLiteral("Qty."), 4200, flexAlignRightCenter}});
    SetLayoutRows(20);
    RestoreWidths(QStringLiteral("InvSDayB"), FormType() == DailyBalances);
    PlaceAtRight(kLabelOf[3], 0, 300);
}

void frmDisplayInventorySummary::LayoutDaySummary()
{
    SetColumns({{QStringLiteral("Date"), 1600, flexAlignCenterCenter},
                {QStringLiteral("Opening Bal."), 2300, flexAlignRightCenter},
                {QStringLiteral("Qty. In"), 2000, flexAlignRightCenter},
                {QStringLiteral("Qty. Out"), 2000, flexAlignRightCenter},
                {QStringLiteral("Closing Bal."), 2300, flexAlignRightCenter}});
    SetLayoutRows(20);
    RestoreWidths(QStringLiteral("InvSDayS"), true);
    // The label numbers run against the columns: 4 stands under "Qty. In" and 3 under "Qty. Out".
    // FillRows writes its totals in the same way, so a swap here would put each total under the
    // wrong heading.
    PlaceUnderColumn(kLabelOf[4], 2, 0);
    PlaceUnderColumn(kLabelOf[3], 3, 0);
    lblLabel(4)->show();
    lblLabel(3)->show();
    SetHelpLine(QStringLiteral("F2=>Date Range F4=>Item Master"));
}

void frmDisplayInventorySummary::LayoutMonthly()
{
    // The columns match the amounts FillMonths sets: 1 for in, 2 for out, 3 for the balance. The
    // totals stand in label 4 under column 1 and in label 3 under column 2.
    SetColumns({{QStringLiteral("Month"), 2300},
                {QStringLiteral("Qty. In"), 2600, flexAlignRightCenter},
                {QStringLiteral("Qty. Out"), 2600, flexAlignRightCenter},
                {QStringLiteral("Balance"), 3000, flexAlignRightCenter}});
    SetLayoutRows(21);
    RestoreWidths(QStringLiteral("InvSMonS"), true);
    PlaceUnderColumn(kLabelOf[4], 1, 0);
    PlaceUnderColumn(kLabelOf[3], 2, 0);
    lblLabel(4)->show();
    lblLabel(3)->show();
}

void frmDisplayInventorySummary::LayoutConsolidated()
{
    // The group summary has seven columns with or without stock values; without them price and
    // value are merely hidden and the others made wider. So the column numbers stay the same for
    // both, and WritePrintFile can tell the two apart by whether column 5 is hidden.
    if (FormType() == GroupSummary) {
        const bool values = m_showStockValue;
        SetColumns({{QStringLiteral("Item/Group"), values ? 2900 : 4800, flexAlignLeftCenter},
                    {QStringLiteral("Type"), values ? 800 : 1000, flexAlignCenterCenter},
                    {QStringLiteral("Quantity"), values ? 1800 : 2500, flexAlignRightCenter},
                    {QStringLiteral("Unit"), values ? 1000 : 1900, flexAlignLeftCenter},
                    {QString(), 0, -1, true},
                    {QStringLiteral("Price"), 1400, flexAlignRightCenter, !values},
                    {QStringLiteral("Value"), 2300, flexAlignRightCenter, !values}});
        SetLayoutRows(21);
        // One width file for both kinds, as the consolidated summary saves it.
        RestoreWidths(QStringLiteral("InvSConS"), false);
        PlaceUnderColumn(kLabelOf[3], 2, 0);
        lblLabel(3)->show();
        if (values) {
            PlaceUnderColumn(kLabelOf[4], 6, 0);
            lblLabel(4)->show();
        }
        return;
    }
    // Column 6 is hidden and holds the item code, from which DrillTarget opens the ledger. Column
    // 5, the unit, is hidden as well but still filled.
    SetColumns({{QStringLiteral("Item"), 3000, flexAlignLeftCenter},
                {QStringLiteral("Opening"), 1600, flexAlignRightCenter},
                {QStringLiteral("Qty. In"), 1800, flexAlignRightCenter},
                {QStringLiteral("Qty. Out"), 1800, flexAlignRightCenter},
                {QStringLiteral("Balance"), 2000, flexAlignRightCenter},
                {QStringLiteral("Unit"), 800, -1, true},
                {QString(), 0, -1, true}});
    SetLayoutRows(21);
    RestoreWidths(QStringLiteral("InvSConS"), true);
    PlaceUnderColumn(kLabelOf[5], 1, 0);
    PlaceUnderColumn(kLabelOf[4], 2, 0);
    PlaceUnderColumn(kLabelOf[3], 3, 0);
    PlaceUnderColumn(kLabelOf[6], 4, 0);
    // Labels 5, 4, 3 and 6 total the opening, in, out and balance columns. Label 6 is the same
    // widget as label 2, so this kind must not use label 2 for a text of its own.
    for (int i : {3, 4, 5, 6})
        lblLabel(i)->show();
}

void frmDisplayInventorySummary::LayoutTransactions()
{
    // Only the layout is made for this kind: LoadReport fetches no rows for it and empties the
    // cells.
    SetColumns(modSummaryLayouts::TransactionColumns());
    modSummaryLayouts::SetTransactionGrid(*Grid());
    SetLayoutRows(20);
    RestoreWidths(QStringLiteral("InvSTraS"), true);
}

void frmDisplayInventorySummary::LayoutProduction()
{
    SetColumns({{QStringLiteral("Item Name"), 6500, flexAlignLeftCenter},
                {QStringLiteral("Qty."), 2200, flexAlignRightCenter},
                {QStringLiteral("Unit"), 1500, flexAlignLeftCenter},
                {QString(), 0, -1, true}});
    SetLayoutRows(20);
    RestoreWidths(QStringLiteral("InvRaw"), false);
    PlaceAtRight(kLabelOf[3], 0, 300);
}

void frmDisplayInventorySummary::LayoutSale()
{
    // The columns must be set first, because BuildCalendar takes the grid's column count for the
    // width of the rows it adds.
    SetColumns(clsSaleCalendar::ColumnSet());
    m_calendar->SetUp();
    BuildCalendar();
    SetHelpLine(QStringLiteral("F2=>Date Range F4=>Ledger"));
    RestoreWidths(QStringLiteral("InvSSale"), true);
}

// Makes the calendar anew without figures. The calendar calls back for each row it needs and gets
// one with an empty text for every column, so the report rows and the grid rows grow together.
void frmDisplayInventorySummary::BuildCalendar()
{
    ClearReport();
    const int columns = Grid()->Cols();
    m_calendar->Build(StartingDate(), EndingDate(),
                      [this, columns] { return AddReportRow(std::vector<QString>(size_t(columns)), clsReportRow()); });
    setRememberedRow(1);
}

// ---- loading -----------------------------------------------------------------------------

void frmDisplayInventorySummary::ClearCellTexts()
{
    // Empties the cells but keeps the rows. The fixed rows and columns, with the headings, are
    // left out.
    VSFlexGrid* grid = Grid();
    for (int r = grid->FixedRows(); r < grid->Rows(); ++r)
        for (int c = grid->FixedCols(); c < grid->Cols(); ++c)
            grid->setTextMatrix(r, c, QString());
}

void frmDisplayInventorySummary::LoadReport()
{
    const clsCompany& company = CompanyObject();
    const QDate S = StartingDate();
    const QDate E = EndingDate();
    // Stays without a value when a loader fails and for the kinds that fetch nothing; the end of
    // the method tells these apart. An empty list is something else: it is filled as a report
    // without entries.
    std::optional<clsDisplayInvSummary::Rows> rows;
    switch (FormType()) {
    case DailyBalances:
        // The opening from which FillRows runs the balance on. It is read anew on each load
        // because FillRows leaves the last day's balance in the same field.
        m_balance = StockAt(S.addDays(-1));
        rows = m_data.LoadDailySummary(m_itemCode, S, E);
        break;
    case DailySummary:
        // This kind keeps its opening in m_openingBalance and runs the balance in a local, so the
        // field still holds the opening after filling.
        m_openingBalance = StockAt(S.addDays(-1));
        rows = m_data.LoadDailySummary(m_itemCode, S, E);
        SetHeadingLine(QStringLiteral("Item Name : ") + m_itemName);
        break;
    case MonthlySummary:
        // Set again on each load, so the year's first day holds even if the start was changed in
        // between.
        setStartingDate(company.FinYearFrom());
        m_balance = StockAt(company.FinYearFrom().addDays(-1));
        // Shown while m_balance holds the year's opening, which FillMonths then leaves untouched.
        ShowOpeningBalance();
        rows = m_data.LoadMonthlySummary(m_itemCode);
        break;
    case ConsolidatedSummary:
        rows = m_data.LoadConsolidatedSummary(S, E);
        break;
    case GroupSummary:
        rows = m_data.LoadGroupSummary(m_itemCode, S, E, m_showStockValue);
        break;
    case DailySales:
    case DailyPurchase:
        setStartingDate(company.FinYearFrom());
        setEndingDate(company.FinYearTo());
        // A reload starts from the calendar without figures.
        if (m_loaded)
            BuildCalendar();
        // Reads the dates again instead of using S and E, which were taken before the two lines
        // above set the financial year.
        rows = m_data.LoadDailySaleData(m_itemCode, StartingDate(), EndingDate(),
                                        FormType() == DailySales ? QStringLiteral("Sale") : QStringLiteral("Purc"));
        break;
    case RawMaterial:
    case FinishedGoods:
        SetHeadingLine(QStringLiteral("From ") + PeriodText());
        rows = m_data.LoadProductionSummary(FormType() == RawMaterial ? QStringLiteral("CONS") : QStringLiteral("PROD"),
                                            S, E);
        break;
    case ProductionExpenses:
        // Rows without figures: loaded once, emptied on a reload.
        if (!m_loaded)
            rows = m_data.LoadDailySummary(m_itemCode, S, E);
        else
            ClearCellTexts();
        break;
    default:
        ClearCellTexts();
        break;
    }
    // Set after the switch, whose cases still need to know whether this is the first load. An
    // exception from a loader leaves it as it was.
    m_loaded = true;
    // Without rows the grid is cleared, except for the four kinds named below: the sales and
    // purchase kinds keep their calendar without figures, and the other two keep their emptied
    // rows.
    if (rows)
        FillSummaryGrid(std::move(*rows));
    else if (FormType() != TransactionSummary && FormType() != ProductionExpenses && FormType() != DailySales &&
             FormType() != DailyPurchase)
        ClearReport(); // the loader failed and said so: the grid stays empty
}

// Expects m_balance to hold the year's opening, so LoadReport calls it right after reading the
// stock.
void frmDisplayInventorySummary::ShowOpeningBalance()
{
    // The opening always shows as a number ("0.000"), not blank.
    lblLabel(2)->setText(QStringLiteral("Opening Balance = ") + Qty(m_balance, false));
    lblLabel(2)->show();
}

// ---- filling -----------------------------------------------------------------------------

void frmDisplayInventorySummary::FillSummaryGrid(clsDisplayInvSummary::Rows rows)
{
    // The calendar kinds write into rows that are already there, while the month and plain fillers
    // clear the report and add their own.
    switch (FormType()) {
    case MonthlySummary:
        FillMonths(rows);
        break;
    case DailySales:
    case DailyPurchase:
        FillCalendar(rows);
        break;
    case TransactionSummary:
        break;
    default:
        FillRows(rows);
        break;
    }
}

void frmDisplayInventorySummary::FillRows(const clsDisplayInvSummary::Rows& rows)
{
    // The old rows go first, so a reload does not add to them. The totals below are locals and
    // start from 0 for the same reason.
    ClearReport();
    EditRows().Reserve(int(rows.size()));
    const int decimals = Decimals();
    // Each step of a running balance is rounded to the quantity decimals, so the next one starts
    // from the figure shown. At 2 decimals 0.1 + 0.2 is carried on as 0.3, without the small
    // remainder a double leaves.
    const auto round = [decimals](double v) { return JetFormat::Round(v, decimals, false); };
    double in = 0, out = 0, opening = 0, closingTotal = 0, valueTotal = 0;
    double running = m_openingBalance;
    if (FormType() == ConsolidatedSummary || FormType() == GroupSummary)
        m_balance = 0;
    for (const clsDisplayInvSummary& row : rows) {
        clsReportRow line(clsReportRow::Entry, 0, 0);
        std::vector<QString> cells(size_t(Grid()->Cols()));
        switch (FormType()) {
        case DailyBalances:
            // With an opening of 10, a day with 5 in and 3 out gives 12, and the next day runs on
            // from 12.
            m_balance = round(m_balance + row.QuantityIn() - row.QuantityOut());
            line.setVchDate(row.VchDate());
            line.setAmount(1, m_balance);
            cells[0] = modReportText::CellDate(row.VchDate());
            cells[1] = Qty(m_balance, true);
            break;
        case DailySummary: {
            // A day opens with the closing of the day before, as the grid shows it.
            const double dayOpening = running;
            // From an opening of 10, a day with 5 in and 3 out shows 10, 5, 3 and 12, and the next
            // row opens with 12.
            running = round(running + row.QuantityIn() - row.QuantityOut());
            line.setVchDate(row.VchDate());
            line.setAmount(1, dayOpening);
            line.setAmount(2, row.QuantityIn());
            line.setAmount(3, row.QuantityOut());
            line.setAmount(4, running);
            cells[0] = modReportText::CellDate(row.VchDate());
            cells[1] = Qty(dayOpening, false);
            cells[2] = Qty(row.QuantityIn(), false);
            cells[3] = Qty(row.QuantityOut(), false);
            cells[4] = Qty(running, false);
            in += row.QuantityIn();
            out += row.QuantityOut();
            break;
        }
        case ConsolidatedSummary: {
            // The closing at the quantity decimals: 12.346 stays 12.346.
            const double closing = round(row.QuantityIn() + row.Balance() - row.QuantityOut());
            // In this kind the row's Balance() is the opening, not the closing: 10 with 5 in and 3
            // out gives a closing of 12.
            line.setAmount(1, row.Balance());
            line.setAmount(2, row.QuantityIn());
            line.setAmount(3, row.QuantityOut());
            line.setAmount(4, closing);
            cells[0] = row.Name1();
            cells[1] = Qty(row.Balance(), false);
            cells[2] = Qty(row.QuantityIn(), true);
            cells[3] = Qty(row.QuantityOut(), true);
            cells[4] = Qty(closing, false);
            cells[5] = row.UnitName();
            cells[6] = QString::number(row.Code());
            in += row.QuantityIn();
            out += row.QuantityOut();
            opening += row.Balance();
            // Sums the rounded closings, so the total agrees with the figures in the column.
            closingTotal += closing;
            break;
        }
        case GroupSummary:
            line.setAmount(2, row.Balance());
            cells[0] = row.Name1();
            // Code() is the type of the row here, not an item code. DrillTarget compares these
            // very texts to choose between a deeper group and an item, so they have to be changed
            // in both places. Another code leaves the cell empty, and Enter then opens nothing.
            cells[1] = row.Code() == 5 ? QStringLiteral("Grp") : row.Code() == 6 ? QStringLiteral("Item") : QString();
            cells[2] = Qty(row.Balance(), true);
            cells[3] = row.UnitName();
            // For a group row QuantityOut() carries the code of the item or group. The cast to a
            // whole number makes it a plain text that DrillTarget can turn back into an integer.
            cells[4] = QString::number(qint64(row.QuantityOut()));
            if (m_showStockValue) {
                line.setAmount(5, row.Price());
                // In the group summary QuantityIn() carries the stock value, so it is formatted as
                // an amount and not as a quantity.
                line.setAmount(6, row.QuantityIn());
                cells[5] = modReportText::Amount(row.Price());
                cells[6] = modReportText::Amount(row.QuantityIn());
                valueTotal += row.QuantityIn();
            }
            // Here m_balance is the sum of the quantities and goes to label 3 below; that is why
            // it was set to 0 before the loop.
            m_balance += row.Balance();
            break;
        case RawMaterial:
        case FinishedGoods:
            line.setAmount(1, row.QuantityIn());
            cells[0] = row.Name1();
            cells[1] = Qty(row.QuantityIn(), true);
            cells[2] = row.UnitName();
            cells[3] = QString::number(row.Code());
            break;
        default:
            // Production expenses: a row for each loaded row, with nothing in it.
            break;
        }
        // The texts and the amounts go in together: the grid shows the cells, while the print
        // reads the figures from the line.
        AddReportRow(std::move(cells), std::move(line));
    }
    switch (FormType()) {
    case DailySummary:
        lblLabel(4)->setText(Qty(in, false));
        lblLabel(3)->setText(Qty(out, false));
        break;
    case ConsolidatedSummary:
        lblLabel(4)->setText(Qty(in, false));
        lblLabel(3)->setText(Qty(out, false));
        lblLabel(5)->setText(Qty(opening, false));
        lblLabel(6)->setText(Qty(closingTotal, false));
        break;
    case GroupSummary:
        lblLabel(3)->setText(Qty(m_balance, false));
        if (m_showStockValue)
            lblLabel(4)->setText(modReportText::Amount(valueTotal, true));
        break;
    default:
        break;
    }
    // Called last, once the totals have their texts and the rows are in the grid.
    PlaceLabels();
}

void frmDisplayInventorySummary::WriteMonthNames()
{
    // Stops at the last row of a shorter grid, so no cell outside it is written.
    for (int r = 1; r <= 12 && r < Grid()->Rows(); ++r)
        Grid()->setTextMatrix(r, 0, FinancialMonths()[r - 1]);
}

void frmDisplayInventorySummary::FillMonths(const clsDisplayInvSummary::Rows& rows)
{
    ClearReport();
    // Index 0 is not used: the indexes are the grid rows 1 to 12.
    double in[13] = {}, out[13] = {};
    double inTotal = 0, outTotal = 0;
    for (const clsDisplayInvSummary& row : rows) {
        // Name1() carries the calendar month as a number. Text that is no number gives 0 and is
        // passed over, as is anything above 12, which keeps the array index in range.
        const int month = row.Name1().toInt();
        if (month < 1 || month > 12)
            continue;
        // Turns the calendar month into the row of the financial year: April (4) goes to row 1,
        // December (12) to 9, January (1) to 10 and March (3) to 12.
        const int r = month > 3 ? month - 3 : month + 9;
        // Added, not set, so several rows for the same month come together in one.
        in[r] += row.QuantityIn();
        out[r] += row.QuantityOut();
        inTotal += row.QuantityIn();
        outTotal += row.QuantityOut();
    }
    // Each month's balance runs on from the year's opening.
    const int decimals = Decimals();
    // Runs in a local so that m_balance keeps the year's opening, which WritePrintFile passes on
    // for this kind.
    double balance = m_balance;
    // Writes twelve rows even when a month had no movement, so DrillTarget can count on row and
    // month matching. With an opening of 10 and 5 in, 3 out in April, April shows 12 and an empty
    // May shows 12 again.
    for (int r = 1; r <= 12; ++r) {
        balance = JetFormat::Round(in[r] + balance - out[r], decimals, false);
        clsReportRow line(clsReportRow::Entry, 0, 0);
        line.setAmount(1, in[r]);
        line.setAmount(2, out[r]);
        line.setAmount(3, balance);
        AddReportRow({FinancialMonths()[r - 1], Qty(in[r], true), Qty(out[r], true), Qty(balance, true)},
                     std::move(line));
    }
    lblLabel(4)->setText(Qty(inTotal, false));
    lblLabel(3)->setText(Qty(outTotal, false));
    PlaceLabels();
}

void frmDisplayInventorySummary::FillCalendar(const clsDisplayInvSummary::Rows& rows)
{
    for (const clsDisplayInvSummary& row : rows) {
        int r = 0, c = 0;
        // A date for which the calendar has no cell is passed over. Balance() carries the day's
        // figure in this kind.
        if (m_calendar->CellOf(row.VchDate(), r, c))
            m_calendar->SetFigure(r, c, row.Balance(), Qty(row.Balance(), true));
    }
    // Totals are made after the last figure is in; made earlier, they would miss the days still to
    // come.
    m_calendar->DoDailySaleTotal([this](double value) { return Qty(value, true); });
}

// ---- keys --------------------------------------------------------------------------------

bool frmDisplayInventorySummary::ListKey(QKeyEvent* event)
{
    // The keypad flag is dropped because the tests below compare the modifiers as a whole, and a
    // key from the number pad would fail them otherwise.
    const Qt::KeyboardModifiers shift = event->modifiers() & ~Qt::KeypadModifier;
    const int key = event->key();
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
        DrillDown();
        return true;
    }
    if (key == Qt::Key_F2) {
        // Plain F2 on the daily balances is the one case that passes false; with Alt, or in
        // another kind, it is true.
        ChangePeriod(shift == Qt::AltModifier || FormType() != DailyBalances);
        return true;
    }
    if (shift == Qt::AltModifier && (key == Qt::Key_V || key == Qt::Key_P)) {
        OpenSummaryPrint(key == Qt::Key_V);
        return true;
    }
    if (FormType() == DailySummary && event->key() == Qt::Key_F4 && shift == Qt::NoModifier) {
        PickSummaryItem();
        return true;
    }
    // Control and Alt are left out so that shortcuts do not move the selection, while Shift is
    // allowed for capitals. A key that nothing here takes gives false.
    if ((FormType() == MonthlySummary || FormType() == GroupSummary) && !(shift & (Qt::ControlModifier | Qt::AltModifier)) &&
        !event->text().isEmpty() && event->text().at(0).isPrint()) {
        TypeAhead(event->text());
        return true;
    }
    return false;
}

// Goes to the first row from the top whose column 0 starts with the typed character, whatever its
// case. The search does not go on from the current row, so typing the same letter again stays on
// the same row. Without a match the selection stays.
void frmDisplayInventorySummary::TypeAhead(const QString& typed)
{
    VSFlexGrid* grid = Grid();
    const QString first = typed.left(1);
    for (int r = grid->FixedRows(); r < grid->Rows(); ++r) {
        if (grid->TextMatrix(r, 0).startsWith(first, Qt::CaseInsensitive)) {
            // A negative column is raised to 0, so a cell is selected even when no column was
            // current.
            grid->Select(r, std::max(0, grid->Col()));
            grid->ShowCell(r, 0);
            return;
        }
    }
}

void frmDisplayInventorySummary::PickSummaryItem()
{
    // The order of the entries matters: the answer is read back below by position, 0 for the form
    // type, 2 for the code and 3 for the name.
    clsWindowOpener::PropertyList properties{{QStringLiteral("FormType"), 13},
                                             {QStringLiteral("MasterFormType"), 6},
                                             {QStringLiteral("MasterCode1"), m_itemCode}};
    properties.emplace_back(QStringLiteral("MasterName1"), m_itemName);
    if (!clsWindowOpener::Open(QStringLiteral("frmUtilVchType"), properties, this))
        return;
    const qint32 chosen = properties[2].second.toInt();
    // The picker has to come back with form type 0, in place of the 13 sent, for the choice to
    // count. The same item again changes nothing and spares the reload.
    if (properties[0].second.toInt() != 0 || chosen == m_itemCode)
        return;
    m_itemCode = chosen;
    m_itemName = properties[3].second.toString();
    Reload();
}

// ---- drill-down and period ----------------------------------------------------------------

bool frmDisplayInventorySummary::DrillTarget(int R, int C, clsWindowOpener::Window& target) const
{
    const VSFlexGrid& grid = *Grid();
    // Emptied first, because an empty name has a meaning: true with no name tells DrillDown to
    // open nothing but still reload, while false stops it altogether.
    target = {};
    // Row 0 is the heading. Blank filler rows and hidden rows lead nowhere.
    if (R < 1 || R >= grid.Rows() || grid.TextMatrix(R, 0).isEmpty() || grid.RowHidden(R))
        return false;
    const clsCompany& company = CompanyObject();
    // Reads the dates back from the cell texts, so these must keep the form dd-MM-yyyy. A text of
    // another form gives an invalid date.
    const auto dateOf = [](const QString& text) { return QDate::fromString(text.trimmed(), QStringLiteral("dd-MM-yyyy")); };
    const auto ledger = [&](const QString& name, qint32 code, const QDate& from, const QDate& to) {
        target.name = QStringLiteral("frmDisplayInventoryBooks");
        // Form type 2 is the stock ledger of the books window.
        target.properties = {{QStringLiteral("FormType"), 2},
                             {QStringLiteral("ItemName"), name},
                             {QStringLiteral("ItemCode"), code},
                             {QStringLiteral("StartingDate"), from},
                             {QStringLiteral("EndingDate"), to}};
    };
    switch (FormType()) {
    // Row 1 has no day above it and takes its own day for both ends. For row 5 the ledger runs
    // from the day of row 4 to the day of row 5.
    case DailyBalances:
        // From the day of the row above to the day of the row.
        ledger(m_itemName, m_itemCode, dateOf(grid.TextMatrix(R == 1 ? 1 : R - 1, 0)), dateOf(grid.TextMatrix(R, 0)));
        break;
    case DailySummary:
        ledger(m_itemName, m_itemCode, dateOf(grid.TextMatrix(R, 0)), dateOf(grid.TextMatrix(R, 0)));
        break;
    case MonthlySummary: {
        if (R > 12)
            break;
        // Rows 1 to 12 are April to March.
        const QDate first = R <= 9 ? QDate(company.FinYearFrom().year(), R + 3, 1)
                                   : QDate(company.FinYearTo().year(), R - 9, 1);
        // One month on and one day back gives the last day of any month: from 1 February to 28
        // February, or 29 in a leap year. Row 9 is December of the year's first calendar year and
        // row 10 January of its last.
        ledger(m_itemName, m_itemCode, first, first.addMonths(1).addDays(-1));
        break;
    }
    case ConsolidatedSummary: {
        // The item's ledger of the year up to the report day, whatever the summary's period.
        ledger(grid.TextMatrix(R, 0), qint32(grid.TextMatrix(R, 6).toInt()), company.FinYearFrom(), company.ReportDay());
        break;
    }
    case GroupSummary: {
        const QString type = grid.TextMatrix(R, 1);
        if (type != QLatin1String("Grp") && type != QLatin1String("Item"))
            break;
        // The deeper summary starts at the financial year and shows no stock values.
        target.name = QStringLiteral("frmDisplayInventorySummary");
        // The name, code and type come from columns 0, 4 and 1 as FillRows wrote them. A group
        // opens this same window one level deeper, an item opens its monthly summary.
        target.properties = {
            {QStringLiteral("FormType"), type == QLatin1String("Grp") ? int(GroupSummary) : int(MonthlySummary)},
            {QStringLiteral("ItemName"), grid.TextMatrix(R, 0)},
            {QStringLiteral("ItemCode"), qint32(grid.TextMatrix(R, 4).toInt())},
            {QStringLiteral("EndingDate"), EndingDate()}};
        break;
    }
    case DailySales:
    case DailyPurchase: {
        // The day's date stands in the same cell of the hidden twin; an empty day or a day
        // without quantity opens nothing and reloads nothing.
        if (C < 0 || C >= m_dailySale->Cols())
            return false;
        // R and C are used unchanged in the twin, so both grids must keep the same rows and
        // columns. The total cells and blanks there that hold no date end at the test below.
        const QDate day = dateOf(m_dailySale->TextMatrix(R, C));
        if (!day.isValid())
            return false;
        // The shown text is turned back into a number with the decimals it was written with, so a
        // blank cell and a zero are treated alike.
        if (DataManager().String1().ChangeInNormalQty(grid.TextMatrix(R, C), Decimals()) == 0)
            return false;
        target.name = QStringLiteral("frmDisplayInventoryBooks");
        // Types 5 and 6 are the sales and the purchase register, opened here for the single day.
        target.properties = {{QStringLiteral("FormType"), FormType() == DailySales ? 5 : 6},
                             {QStringLiteral("StartingDate"), day},
                             {QStringLiteral("EndingDate"), day}};
        break;
    }
    default:
        break;
    }
    return true;
}

void frmDisplayInventorySummary::DrillDown()
{
    const int R = Grid()->Row();
    clsWindowOpener::Window target;
    if (!DrillTarget(R, Grid()->Col(), target))
        return;
    // Noted before the other window opens and before Reload, which builds the rows again.
    setRememberedRow(R);
    if (!target.name.isEmpty())
        clsWindowOpener::Open(target, this);
    // Vouchers changed or deleted there show at once.
    Reload();
}

void frmDisplayInventorySummary::ChangePeriod(bool period)
{
    // Without a new period there is no reload, but the heading line is written in either case.
    if (AskNewPeriod(period))
        Reload();
    SetHeadingLine(QStringLiteral("From ") + modReportText::PeriodText(StartingDate(), EndingDate()));
}

// ---- printing ----------------------------------------------------------------------------

bool frmDisplayInventorySummary::ReadyToPrint(bool preview)
{
    // A grid with nothing below its fixed rows has only headings, so there is nothing to print.
    if (Grid()->Rows() <= Grid()->FixedRows()) {
        modGloble::ShowMessage(preview ? QStringLiteral("No Data For Printing") : QStringLiteral("No Data Found for Print"),
                               clsInformation::IconStop, clsInformation::StyleOk);
        return false;
    }
    return true;
}

QString frmDisplayInventorySummary::PrintFileName() const
{
    return clsInvSummaryPrint::FileName;
}

// Puts the title, and for the kinds about one item or group the name, into the answers. The kinds
// not listed leave the map as it came.
void frmDisplayInventorySummary::PresetPrintOptions(QVariantMap& answers)
{
    const QString title = QStringLiteral("ReportTitle");
    const QString subTitle = QStringLiteral("SubTitle");
    switch (FormType()) {
    case DailyBalances:
        answers[title] = QStringLiteral("DAILY BALANCE");
        break;
    case DailySummary:
        answers[title] = QStringLiteral("DAILY SUMMARY");
        answers[subTitle] = QStringLiteral("Item Name :") + m_itemName;
        break;
    case MonthlySummary:
        answers[title] = QStringLiteral("MONTHLY SUMMARY");
        answers[subTitle] = QStringLiteral("Item Name :") + m_itemName;
        break;
    case ConsolidatedSummary:
        answers[title] = QStringLiteral("CONSOLIDATE SUMMARY");
        break;
    case TransactionSummary:
        answers[title] = QStringLiteral("TRANSACTION SUMMARY");
        break;
    case GroupSummary:
        answers[title] = QStringLiteral("ITEM GROUP SUMMARY");
        answers[subTitle] = QStringLiteral("Group Name :") + m_itemName;
        break;
    case DailySales:
        answers[title] = QStringLiteral("DAILY SALES");
        break;
    case DailyPurchase:
        answers[title] = QStringLiteral("DAILY PURCHASE");
        break;
    default:
        break;
    }
}

void frmDisplayInventorySummary::WritePrintFile(const PrintOptions& options)
{
    // Lowered at the start and raised in the last line, so an early return or an exception leaves
    // it false and OpenSummaryPrint does not go on.
    m_printWritten = false;
    // A kind without a layout writes nothing, so an older file is never shown in its place.
    if (!clsInvSummaryPrint::HasLayout(FormType())) {
        modGloble::ShowMessage(QStringLiteral("This summary has no print layout: it cannot be printed."),
                               clsInformation::IconWarning, clsInformation::StyleOk);
        return;
    }
    const int margin = clsInvSummaryPrint::PageMargin(FormType());
    // A margin of 0 or less skips the test of the page length.
    if (margin > 0 && !clsReportPrintFile::PageLengthFits(margin)) {
        modGloble::ShowMessage(clsReportPrintFile::PageLengthMessage(margin), clsInformation::IconWarning,
                               clsInformation::StyleOk);
        return;
    }
    // The source points to this local object and the print reads through it, so it must outlive
    // the call of Print.
    const clsGridPrintRows rows(*Grid());
    InvSummaryPrintSource source;
    source.Rows = &rows;
    source.Amount = [this](int row, int col) {
        const clsReportRow* line = ReportRow(row);
        return line ? line->Amount(col) : 0.0;
    };
    source.ItemName = m_itemName;
    source.StartingDate = StartingDate();
    source.EndingDate = EndingDate();
    source.Decimals = Decimals();
    // Only in the monthly summary is m_balance still the opening at this point; in other kinds it
    // may hold a last balance or a sum, so they pass 0.
    source.OpeningBalance = FormType() == MonthlySummary ? m_balance : 0;
    // Column 5 is the price in the group summary, hidden there when stock values are off. The test
    // of the column count comes first, so a narrower grid is not asked for a column it lacks.
    source.ShowValues = Grid()->Cols() > 5 && !Grid()->ColHidden(5);
    clsInvSummaryPrint print(options, source);
    print.Print(FormType());
    m_printWritten = true;
}

bool frmDisplayInventorySummary::OpenSummaryPrint(bool preview)
{
    if (!ReadyToPrint(preview))
        return false;
    // Reset before PrintStep, so a file written by an earlier print is not taken for this one.
    m_printWritten = false;
    // Both are tested because PrintStep may succeed although WritePrintFile left early with a
    // message, and then there is no new file to show.
    if (!PrintStep() || !m_printWritten)
        return false;
    if (preview) {
        QVariantMap properties{{QStringLiteral("WindowCaption"), lblLabel(0)->text()},
                               {QStringLiteral("NoOfCopies"), 1},
                               {QStringLiteral("FileName"), clsInvSummaryPrint::FileName}};
        clsWindowOpener::Open(QStringLiteral("frmPrintPreview"), properties, this, QStringLiteral("Print Preview"));
    } else {
        // Both ways pass the file by its name, which WritePrintFile has just written. True means
        // it was handed over; the outcome of the preview or the printer is not looked at.
        QVariantMap properties{{QStringLiteral("File"), clsInvSummaryPrint::FileName}, {QStringLiteral("Copies"), 1}};
        clsWindowOpener::Run(QStringLiteral("PrintFileToPrinter"), properties, this, QStringLiteral("Print"));
    }
    return true;
}
