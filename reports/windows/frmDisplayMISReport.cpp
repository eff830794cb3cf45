/*
 * Shows management reports in one grid window, with FormType choosing among cash and funds flow,
 * item level lists, and master or voucher statistics. CheckFormType sets the period, headings and
 * columns; LoadReport then clears the rows, asks m_data for the figures and hands them to a fill
 * method. The fill methods write display text into the grid and keep the same numbers as amounts
 * in a clsReportRow, which sorting, totals and printing use. Keys change the period or the filters
 * in m_filter and load again, and Enter opens a more detailed window for the current row.
 */
#include "frmDisplayMISReport.h"

#include "VSFlexGrid.h"
#include "VSFlexGridConstants.h"
#include "clsCompany.h"
#include "clsConfigFeatureInventory.h"
#include "clsConfigInvLabel.h"
#include "clsDataManager.h"
#include "clsError.h"
#include "clsGridPrintRows.h"
#include "clsInformation.h"
#include "clsMISReportPrint.h"
#include "clsReportPrintFile.h"
#include "clsString.h"
#include "clsWindowOpener.h"
#include "modBusy.h"
#include "modCommon.h"
#include "modReportText.h"
#include "modWindowRights.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLocale>
#include <algorithm>

namespace {

// The columns of the cash and funds flow.
constexpr int kFlowOpening = 1;
// These positions serve both as grid columns and as amount slots of the model row, so the column
// list in CheckFormType and the texts in FillFlow must keep the same order.
constexpr int kFlowIn = 2;
constexpr int kFlowOut = 3;
constexpr int kFlowNett = 4;
constexpr int kMisStatTotal = 1;
// A hidden column in the statistics. It carries the code that DrillDown reads back from the grid
// text, so it must stay filled even though the user never sees it.
constexpr int kMisStatCode = 2;
// A code in the master statistics that stands for no master type: DrillDown tests for it and opens
// the narration list instead of the master list.
constexpr int kMisStdNarration = -1;
// A row of the monthly statistics for each month, April first.
const char* const kMisMonths[] = {"April",   "May",      "June",     "July",    "August",   "September",
                                  "October", "November", "December", "January", "February", "March"};

// The clamp keeps a configured value within 0 to 9, so 12 becomes 9, and the narrowing to quint8
// in MisQuantity loses nothing. Without an open company 3 decimals are used.
int MisQtyDecimals()
{
    const clsCompany* company = OpenCompany();
    return company ? std::clamp(company->QtyDecimalPlace(), 0, 9) : 3;
}

QString MisQuantity(double value, int decimals)
{
    return DataManager().String1().ChangeInThousand(value, quint8(decimals), false);
}

QString MisCount(double value)
{
    return DataManager().String1().ChangeInThousand(value, 0, false);
}

// Null when no company is open or it has no label configuration, so callers must test the result
// before using a label.
std::shared_ptr<clsConfigInvLabel> MisLabels()
{
    const clsCompany* company = OpenCompany();
    return company ? company->ConfigInvLabel() : nullptr;
}

// Month names are English whatever the user's locale.
QString MisCaptionDate(const QDate& date)
{
    return QLocale::c().toString(date, QStringLiteral("dd-MMM-yyyy"));
}

} // namespace

// Double-click and Enter share DrillDown, so both pass through the same row checks and rights
// check.
frmDisplayMISReport::frmDisplayMISReport(QWidget* owner) : frmReportWindow(owner, "frmDisplayMISReport")
{
    // A double-click acts as Enter.
    OnDoubleClick([this] { DrillDown(); }, QStringLiteral("vsfDisplay_KeyDown"));
    SortOnHeadingClick(true);
}

frmDisplayMISReport::~frmDisplayMISReport() = default;

// The name comes from the print class itself, so the file that is written and the file that is
// later opened cannot drift apart.
QString frmDisplayMISReport::PrintFileName() const
{
    return clsMISReportPrint::FileName;
}

// ---- set-up --------------------------------------------------------------------------------

bool frmDisplayMISReport::SetUpReport()
{
    return RunCheckFormType([this] { CheckFormType(); });
}

// Lays out the window for its kind before any rows exist. An unknown kind returns early, without
// columns, caption or title. Kind 8 also needs m_voucherType by now, because it becomes part of
// the caption.
void frmDisplayMISReport::CheckFormType()
{
    ResolvePeriod(false);
    setSort(-1, 0);
    QString caption;
    const int kind = FormType();
    switch (kind) {
    case 1:
    case 2:
        caption =
            kind == 1 ? QStringLiteral("Cash Flow") : QStringLiteral("Funds Flow ( Working Capital Basis )");
        // The company's own financial year.
        SetHeadingLine(QStringLiteral("F. Y From ") +
                       CompanyObject().FinYearFrom().toString(QStringLiteral("dd-MM-yyyy")));
        SetColumns({{QStringLiteral("Month"), 1500},
                    {QStringLiteral("Opening"), 1500, flexAlignRightCenter},
                    {QStringLiteral("InFlow"), 1500, flexAlignRightCenter},
                    {QStringLiteral("OutFlow"), 1500, flexAlignRightCenter},
                    {QStringLiteral("NettFlow"), 1500, flexAlignRightCenter},
                    {QString(), 1500, flexAlignRightCenter}});
        // Widths are restored after SetColumns, since they apply to the columns just defined.
        // Kinds 1 and 2 share one key, as do 3 to 5 and 6 to 8, so a width changed in one kind
        // carries over to its siblings.
        RestoreWidths(QStringLiteral("MISCash"), true);
        break;
    case 3:
    case 4:
    case 5: {
        static const char* const captions[] = {"Item Minimum Level", "Item Maximum Level",
                                               "Item Reorder Level"};
        static const char* const levels[] = {"Min. Level", "Max. Level", "ReOrd Level"};
        // The kind minus 3 indexes the caption and heading arrays here and the level array in
        // LoadReport: kind 4 gives index 1, the maximum level. The three arrays must keep the same
        // order.
        caption = QString::fromLatin1(captions[kind - 3]);
        resize(10995 / VSFlexGrid::TwipsPerPixel, 7605 / VSFlexGrid::TwipsPerPixel);
        SetHeadingLine(QStringLiteral("As On :"));
        SetColumns(
            {{QStringLiteral("Item"), 4300, flexAlignLeftCenter},
             {QStringLiteral("Unit"), 1000, flexAlignLeftCenter},
             {QString::fromLatin1(levels[kind - 3]), 1600, flexAlignRightCenter},
             {QStringLiteral("Curr Stock"), 1700, flexAlignRightCenter},
             {kind == 4 ? QStringLiteral("Excess") : QStringLiteral("Shortage"), 1600, flexAlignRightCenter},
             {QString(), 0, -1, true}});
        RestoreWidths(QStringLiteral("MISItem"), true);
        const clsCompany& company = CompanyObject();
        const auto labels = MisLabels();
        // The key hints need the special item feature and the labels together; the tests run left
        // to right, so a null configuration is never dereferenced.
        if (company.ConfigInventory() && company.ConfigInventory()->MaintainItemSplFeature() && labels)
            SetHelpLine(QStringLiteral(" F3=>ItmGrp  F4=") + labels->Label1() + QStringLiteral(" F5=>") +
                        labels->Label2() + QStringLiteral(" F6=>") + labels->Label3() +
                        QStringLiteral(" F7=>") + labels->Label4() + QStringLiteral(" F8=>") +
                        labels->Label5());
        break;
    }
    case 6:
    case 7:
    case 8:
        caption = kind == 6   ? QStringLiteral("Master Statistcs")
                  : kind == 7 ? QStringLiteral("Voucher Statistcs")
                              : QStringLiteral("Monthly Voucher Statistcs - ") + m_voucherType;
        resize(5500 / VSFlexGrid::TwipsPerPixel, height());
        SetColumns({{kind == 6   ? QStringLiteral("Type of Master")
                     : kind == 7 ? QStringLiteral("Type of Voucher")
                                 : QStringLiteral("Month Name"),
                     3300, flexAlignLeftCenter},
                    {QStringLiteral("Total"), 1400, flexAlignRightCenter},
                    {QString(), 0, -1, true}});
        RestoreWidths(QStringLiteral("MISStats"), true);
        // A placeholder that LoadReport replaces with the total. The label is made visible and
        // placed here because only the statistics kinds use it.
        Label(2)->setText(QStringLiteral("0"));
        Label(2)->show();
        PlaceAtRight(2, 0);
        break;
    default:
        return;
    }
    setWindowTitle(caption);
    SetTitle(caption);
}

// ---- loading and filling ---------------------------------------------------------------------

void frmDisplayMISReport::LoadReport()
{
    ClearReport();
    Label(2)->setText(QStringLiteral("0"));
    std::optional<clsDisplayMISReport::Rows> rows;
    switch (FormType()) {
    case 1:
    case 2:
        // The flows come as a different row type, with an opening and a closing per month, so they
        // bypass FillDisplayGrid and return before the statistics total.
        FillFlow(m_data.LoadFlow(FormType() == 1 ? clsDisplayMISReport::Flow::Cash
                                                 : clsDisplayMISReport::Flow::Funds,
                                 StartingDate(), EndingDate()));
        return;
    case 3:
    case 4:
    case 5: {
        static const clsDisplayMISReport::Level levels[] = {clsDisplayMISReport::Level::Minimum,
                                                            clsDisplayMISReport::Level::Maximum,
                                                            clsDisplayMISReport::Level::ReOrder};
        SetHeadingLine(QStringLiteral("As On : ") + EndingDate().toString(QStringLiteral("dd-MM-yyyy")));
        // The whole filter goes along on each load, so choices made with F3 to F8 add up: picking
        // a brand keeps the item group picked earlier.
        rows = m_data.LoadCriticalLavel(levels[FormType() - 3], StartingDate(), EndingDate(), m_option1,
                                        m_filter);
        break;
    }
    case 6:
        rows = m_data.LoadMasterStatistics();
        break;
    case 7:
        rows = m_data.LoadVoucherStatistics(StartingDate(), EndingDate());
        break;
    case 8:
        rows = m_data.LoadMonthlyVoucherStatistics(m_voucherCode, StartingDate(), EndingDate());
        break;
    default:
        return;
    }
    FillDisplayGrid(rows);
    if (IsStatistics()) {
        // The total is summed from the model's amounts, not from the cell texts, which hold
        // thousand separators. The labels are placed again afterwards because the new text has
        // another width.
        const double total = Rows().Sum(kMisStatTotal);
        Label(2)->setText(
            (FormType() == 6 ? QStringLiteral("Total Masters = ") : QStringLiteral("Total Vouchers = ")) +
            QString::number(qint64(total)));
        PlaceLabels();
    }
}

// Failure and an empty result differ here: no value means the loader failed, while an empty list
// is still passed on to the fill method. Kind 8 treats both alike and always gets its twelve month
// rows.
void frmDisplayMISReport::FillDisplayGrid(const std::optional<clsDisplayMISReport::Rows>& rows)
{
    // A loader that failed has said so; the months stand without counts.
    if (FormType() == 8) {
        FillMonths(rows ? *rows : clsDisplayMISReport::Rows());
        return;
    }
    if (!rows)
        return;
    if (IsLevelList())
        FillItemLevels(*rows);
    else
        FillStatistics(*rows);
}

// Shows the gap between the required level and the stock. With a minimum of 50 and a stock of 30
// the shortage is 20; with a maximum of 100 and a stock of 130 the excess is 30. The item code
// goes into the last, hidden column for DrillDown.
void frmDisplayMISReport::FillItemLevels(const clsDisplayMISReport::Rows& rows)
{
    const int decimals = MisQtyDecimals();
    const bool excess = FormType() == 4;
    // One more than the item count, to leave room for the totals row added after the loop.
    EditRows().Reserve(int(rows.size()) + 1);
    int count = 0;
    for (const clsDisplayMISReport::Row& row : rows) {
        // Both figures are at the quantity decimals already: so is their difference.
        const double difference = (excess ? row.StockQty - row.ReqQty : row.ReqQty - row.StockQty) + 0.0;
        clsReportRow line(clsReportRow::Entry, 0, 0);
        line.setAmount(ColLevel, row.ReqQty);
        line.setAmount(ColStock, row.StockQty);
        line.setAmount(ColDifference, difference);
        AddReportRow(std::vector<QString>{row.Name1, row.UnitName, MisQuantity(row.ReqQty, decimals),
                                          MisQuantity(row.StockQty, decimals),
                                          MisQuantity(difference, decimals), QString::number(row.ListCode)},
                     std::move(line));
        // Moves the busy display on once every 50 rows, so long lists show progress without paying
        // for an update on each row.
        if (++count % 50 == 0)
            StepBusyNoText();
    }
    const int totals = AddTotalsRow({ColLevel, ColStock, ColDifference});
    if (totals < 0)
        return;
    // The sums at the quantity decimals, from the model's numbers.
    for (int column : {ColLevel, ColStock, ColDifference})
        Grid()->setTextMatrix(totals, column, MisQuantity(ReportRow(totals)->Amount(column), decimals));
}

void frmDisplayMISReport::FillStatistics(const clsDisplayMISReport::Rows& rows)
{
    for (const clsDisplayMISReport::Row& row : rows) {
        clsReportRow line(clsReportRow::Entry, 0, 0);
        line.setAmount(kMisStatTotal, row.Total);
        AddReportRow(std::vector<QString>{row.Name1, MisCount(row.Total), QString::number(row.ListCode)},
                     std::move(line));
    }
}

// Finds the year for a bare month number. If the period starts on 15-Jun-2023, the base is
// 1-Jun-2023: month 6 gives 1-Jun-2023, while month 2 would fall before the base and so becomes
// 1-Feb-2024. Taking the first of the starting month as the base keeps a partly covered first
// month in its own year.
QDate frmDisplayMISReport::MonthOfRow(int month) const
{
    // The month's first occurrence in the window's period, which may lie in any year.
    const QDate first(StartingDate().year(), StartingDate().month(), 1);
    QDate date(first.year(), month, 1);
    if (date < first)
        date = date.addYears(1);
    return date;
}

void frmDisplayMISReport::FillMonths(const clsDisplayMISReport::Rows& rows)
{
    // Indexed by calendar month 1 to 12, so slot 0 stays unused. Name1 carries the month number as
    // text; a text that is no number converts to 0 and is dropped by the range test, and several
    // rows for one month are added together.
    qint32 counts[13] = {};
    for (const clsDisplayMISReport::Row& row : rows) {
        const int month = row.Name1.toInt();
        if (month >= 1 && month <= 12)
            counts[month] += row.Total;
    }
    for (int r = 0; r < 12; ++r) {
        // Turns the April-first row into a calendar month: row 0 gives 4 (April), row 8 gives 12
        // and row 9 wraps to 1 (January). It must match the order of kMisMonths, which is indexed
        // by the row.
        const int month = (r + 3) % 12 + 1;
        const QDate first = MonthOfRow(month);
        clsReportRow line(clsReportRow::Entry, 0, 0);
        // The first of the month is kept on the model row because the row's text has no year;
        // ModelSortKey and DrillDown both depend on this date.
        line.setVchDate(first);
        line.setAmount(kMisStatTotal, counts[month]);
        const int gridRow = AddReportRow(
            std::vector<QString>{QString::fromLatin1(kMisMonths[r]), MisCount(counts[month]), QString()},
            std::move(line));
        // A month wholly outside the period is hidden.
        HideRow(gridRow, first > EndingDate() || first.addMonths(1).addDays(-1) < StartingDate());
    }
    SetHeadingLine(QStringLiteral("From ") + MisCaptionDate(StartingDate()) + QStringLiteral(" To ") +
                   MisCaptionDate(EndingDate()));
    Label(1)->show();
}

// Writes one row per month in the order loaded. That order matters, since the totals row takes its
// opening from the first entry and its closing from the last.
void frmDisplayMISReport::FillFlow(const std::optional<clsDisplayMISReport::FlowMonths>& months)
{
    // A loader that failed has said so: the captions stand alone.
    if (!months || months->empty())
        return;
    for (const clsDisplayMISReport::FlowMonth& month : *months) {
        clsReportRow line(clsReportRow::Entry, 0, 0);
        line.setVchDate(month.From);
        line.setAmount(kFlowOpening, month.Opening);
        line.setAmount(kFlowIn, month.InFlow);
        line.setAmount(kFlowOut, month.OutFlow);
        line.setAmount(kFlowNett, month.Closing);
        // The index turns a calendar month into the April-first position: April is (4 + 8) % 12 =
        // 0 and January is (1 + 8) % 12 = 9.
        AddReportRow(std::vector<QString>{QString::fromLatin1(kMisMonths[(month.From.month() + 8) % 12]),
                                          modReportText::Amount(month.Opening, true),
                                          modReportText::Amount(month.InFlow, true),
                                          modReportText::Amount(month.OutFlow, true),
                                          modReportText::Amount(month.Closing, true), QString()},
                     std::move(line));
    }
    // The year's flows summed; its opening is the first month's and its closing the last's.
    const int totals = AddTotalsRow({kFlowIn, kFlowOut});
    if (totals < 0)
        return;
    // The grid row's data holds the index of its model row. Both sides are set, the amounts here
    // and the texts below, so that whatever reads the model agrees with what the grid shows.
    clsReportRow& line = EditRows().At(Grid()->RowData(totals).toInt());
    line.setAmount(kFlowOpening, months->front().Opening);
    line.setAmount(kFlowNett, months->back().Closing);
    Grid()->setTextMatrix(totals, kFlowOpening, modReportText::Amount(months->front().Opening, true));
    Grid()->setTextMatrix(totals, kFlowNett, modReportText::Amount(months->back().Closing, true));
}

// Gives a numeric key so that 1,000 sorts after 900, which comparing the formatted texts would not
// ensure. The range tests rely on the figure columns standing next to each other. When it returns
// false, key is left untouched.
bool frmDisplayMISReport::ModelSortKey(const clsReportRow& line, int column, double& key) const
{
    if (IsLevelList() && column >= ColLevel && column <= ColDifference) {
        key = line.Amount(column);
        return true;
    }
    if (IsStatistics() && column == kMisStatTotal) {
        key = line.Amount(column);
        return true;
    }
    if (IsFlow() && column >= kFlowOpening && column <= kFlowNett) {
        key = line.Amount(column);
        return true;
    }
    // Months sort by date, not by their names.
    if ((FormType() == 8 || IsFlow()) && column == 0 && line.VchDate().isValid()) {
        // The Julian day number grows by one each day, so December 2023 sorts before January 2024
        // although its month number is higher.
        key = double(line.VchDate().toJulianDay());
        return true;
    }
    return false;
}

// ---- keys ------------------------------------------------------------------------------------

bool frmDisplayMISReport::ListKey(QKeyEvent* event)
{
    // Keys on the numeric pad carry an extra modifier; it is removed so that they count as
    // unmodified keys in the tests below.
    const Qt::KeyboardModifiers mods = event->modifiers() & ~Qt::KeypadModifier;
    // An exception must not travel on into Qt's event handling, so it is reported here and the key
    // counts as used.
    try {
        if (GridKey(event->key(), mods))
            return true;
    } catch (...) {
        DataManager().Error().ErrorHandler(objectName(), QStringLiteral("vsfDisplay_KeyDown"));
        return true;
    }
    const QString text = event->text();
    // Only a single visible character typed without modifiers starts the search in the first
    // column; spaces and control characters are left to others.
    if (mods == Qt::NoModifier && text.size() == 1 && text[0].isPrint() && !text[0].isSpace()) {
        FindByLetter(text, 0);
        return true;
    }
    return false;
}

// Returns true when the key is used up, which includes function keys that do nothing in the
// current kind. Enter is tested before the modifiers, so it opens the detail whatever modifier is
// held; the function keys work only without one.
bool frmDisplayMISReport::GridKey(int key, Qt::KeyboardModifiers mods)
{
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
        DrillDown();
        return true;
    }
    if (mods != Qt::NoModifier)
        return false;
    const clsCompany& company = CompanyObject();
    const auto inventory = company.ConfigInventory();
    const auto labels = MisLabels();
    const bool special = inventory && inventory->MaintainItemSplFeature() && labels;
    switch (key) {
    case Qt::Key_F2:
        // The kind is tested first, so the period question appears only in the voucher statistics,
        // and the rows are loaded again only if the question was accepted.
        if ((FormType() == 7 || FormType() == 8) && AskNewPeriod())
            Reload();
        return true;
    case Qt::Key_F3:
        ChooseItemGroup();
        return true;
    case Qt::Key_F4:
        if (special)
            ChooseLabel(labels->Label1(), 104, m_filter.Department);
        return true;
    case Qt::Key_F5:
        if (special)
            ChooseLabel(labels->Label2(), 101, m_filter.Brand);
        return true;
    case Qt::Key_F6:
        if (special)
            ChooseLabel(labels->Label3(), 102, m_filter.ProductType);
        return true;
    case Qt::Key_F7:
        if (special)
            ChooseLabel(labels->Label4(), 103, m_filter.ProductStyle);
        return true;
    case Qt::Key_F8:
        if (labels && labels->Apply5())
            ChooseLabel(labels->Label5(), 53, m_filter.Sole);
        return true;
    default:
        return false;
    }
}

void frmDisplayMISReport::DrillDown()
{
    VSFlexGrid& grid = *Grid();
    const int row = grid.Row();
    // Headings, hidden rows, rows without a name and the totals row have no detail to open. The
    // grid can have no valid current row, so the bounds are checked before any cell is read.
    if (row < grid.FixedRows() || row >= grid.Rows() || grid.RowHidden(row) ||
        grid.TextMatrix(row, 0).trimmed().isEmpty())
        return;
    const clsReportRow* line = ReportRow(row);
    if (!line || line->RowKind() == clsReportRow::Total)
        return;
    QString window;
    clsWindowOpener::PropertyList properties;
    switch (FormType()) {
    case 3:
    case 4:
    case 5: {
        const int item = grid.TextMatrix(row, ColCode).toInt();
        if (item == 0)
            return;
        // In the level lists the current column decides: the stock figure opens the item's stock
        // for the same period, the level figure opens the master list, and any other column does
        // nothing.
        if (grid.Col() == ColStock) {
            window = QStringLiteral("frmDisplayInventoryBooks");
            properties = {{QStringLiteral("FormType"), 2},
                          {QStringLiteral("ItemName"), grid.TextMatrix(row, ColItem)},
                          {QStringLiteral("ItemCode"), item},
                          {QStringLiteral("StartingDate"), StartingDate()},
                          {QStringLiteral("EndingDate"), EndingDate()}};
        } else if (grid.Col() == ColLevel) {
            window = QStringLiteral("frmMasterList");
            properties = {{QStringLiteral("FormType"), 6},
                          {QStringLiteral("Flag"), QStringLiteral("CRITICAL_LEVEL")}};
        } else {
            return;
        }
        break;
    }
    case 6: {
        const int type = grid.TextMatrix(row, kMisStatCode).toInt();
        if (type == 0)
            return;
        if (type == kMisStdNarration) {
            window = QStringLiteral("frmMasterStdNarrationList");
            properties = {{QStringLiteral("Flag"), QStringLiteral("NARRATION")}};
        } else {
            window = QStringLiteral("frmMasterList");
            properties = {{QStringLiteral("FormType"), type}};
            if (type == 2 || type == 6)
                properties.emplace_back(QStringLiteral("Flag"), QStringLiteral("LIST"));
        }
        break;
    }
    case 7:
        // Opens this same window class one step deeper, as kind 8, passing the voucher's name for
        // the caption and its code for the loader.
        window = QStringLiteral("frmDisplayMISReport");
        properties = {{QStringLiteral("VoucherType"), grid.TextMatrix(row, 0)},
                      {QStringLiteral("VoucherCode"), grid.TextMatrix(row, kMisStatCode).toInt()},
                      {QStringLiteral("FormType"), 8},
                      {QStringLiteral("StartingDate"), StartingDate()},
                      {QStringLiteral("EndingDate"), EndingDate()}};
        break;
    case 8: {
        // The part of the row's month that lies in the window's period, in the period's year.
        const QDate first = line->VchDate();
        if (!first.isValid())
            return;
        window = QStringLiteral("frmDisplayVoucher");
        // With a period from 15-Jun-2023 to 10-Feb-2024, the June row opens 15-Jun to 30-Jun and
        // the February row 1-Feb to 10-Feb. Adding a month and taking off a day gives the month's
        // last day, leap years included.
        properties = {{QStringLiteral("FormType"), m_voucherCode},
                      {QStringLiteral("SeriesName"), QStringLiteral("-ALL-")},
                      {QStringLiteral("StartingDate"), std::max(StartingDate(), first)},
                      {QStringLiteral("EndingDate"), std::min(first.addMonths(1).addDays(-1), EndingDate())}};
        break;
    }
    default:
        return;
    }
    // The user reaches here only what his menus let him open (the nested months are this
    // window's own).
    if (FormType() != 7 &&
        !modWindowRights::MayOpen(window, properties.front().first == QLatin1String("FormType")
                                              ? properties.front().second.toInt()
                                              : -1))
        return;
    // The row is noted before the other window opens, because the reload after it clears and
    // rebuilds the rows.
    setRememberedRow(row);
    if (clsWindowOpener::Open(window, properties, this))
        Reload();
}

// Cancelling leaves both the filter and the rows as they were. Code 0 empties the path and so
// lifts the group filter. m_groupCode only brings the last choice back into the picker; the loader
// gets the path.
void frmDisplayMISReport::ChooseItemGroup()
{
    const auto picked = PickMaster({{QStringLiteral("FormType"), 13},
                                    {QStringLiteral("FormCaption"), QStringLiteral("Item Group")},
                                    {QStringLiteral("MasterFormType"), 5},
                                    {QStringLiteral("MasterCode1"), m_groupCode}},
                                   true);
    if (!picked)
        return;
    m_groupCode = picked->code;
    m_filter.GroupPath = picked->code == 0 ? QString() : picked->codeString;
    Reload();
}

// The code parameter is a reference to one field of m_filter: its old value is offered to the
// picker and the new one is stored straight into the filter, so the reload that follows already
// uses it. Cancelling changes nothing.
void frmDisplayMISReport::ChooseLabel(const QString& caption, int masterType, qint32& code)
{
    const auto picked = PickMaster({{QStringLiteral("FormType"), 13},
                                    {QStringLiteral("FormCaption"), caption},
                                    {QStringLiteral("MasterFormType"), masterType},
                                    {QStringLiteral("MasterCode1"), code}},
                                   true);
    if (!picked)
        return;
    code = picked->code;
    Reload();
}

// ---- printing --------------------------------------------------------------------------------

bool frmDisplayMISReport::ReadyToPrint(bool preview)
{
    if (!frmReportWindow::ReadyToPrint(preview))
        return false;
    if (clsReportPrintFile::PageLengthFits(clsMISReportPrint::Reserve))
        return true;
    modGloble::ShowMessage(clsReportPrintFile::PageLengthMessage(clsMISReportPrint::Reserve),
                           clsInformation::IconWarning, clsInformation::StyleOk);
    return false;
}

void frmDisplayMISReport::PresetPrintOptions(QVariantMap& answers)
{
    answers[QStringLiteral("ReportTitle")] = Label(0)->text();
}

// Texts come from the grid rows, while amounts come through amountOf from the model, so the
// layouts need not parse formatted figures. The function captures this window and must not be kept
// beyond the call.
void frmDisplayMISReport::WritePrintFile(const PrintOptions& options)
{
    const clsGridPrintRows rows(*Grid());
    clsMISReportPrint print(rows, options, EndingDate(), MisQtyDecimals());
    const auto amountOf = [this](int row, int column) { return ModelAmount(row, column); };
    if (IsFlow())
        print.PrintFlow(PrintedRowCount(), StartingDate(), amountOf);
    else
        print.PrintItemLevels(PrintedRowCount(), amountOf);
}
