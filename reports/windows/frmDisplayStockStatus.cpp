/*
 * Shows the stock of the open company, or of several selected ones, as a list, an item/shade/size
 * sheet or a sheet with sizes across, and prints it; the form type picks the layout, the loader
 * and whether closing or opening stock is meant. SetUpReport prepares headings, labels and any
 * fixed columns, then LoadReport has m_data fetch rows, which FillGrid turns into grid lines and
 * totals. Filters, dates and the tax range live in member fields; a key that changes one ends in
 * Reload. Printing reads the finished grid back, so the grid rows and the report rows behind them
 * must stay in step.
 */
#include "frmDisplayStockStatus.h"

#include "VSFlexGrid.h"
#include "VSFlexGridConstants.h"
#include "clsCompany.h"
#include "clsConfigFeatureInventory.h"
#include "clsConfigInvLabel.h"
#include "clsDataManager.h"
#include "clsError.h"
#include "clsInformation.h"
#include "clsReportPrintFile.h"
#include "clsReportRowsSource.h"
#include "clsStockStatusPrint.h"
#include "clsWindowOpener.h"
#include "frmDate.h"
#include "modBusy.h"

#include <QKeyEvent>
#include <QLabel>

namespace {

using Sheet = clsStockStatusSheet;

constexpr int kLeft = flexAlignLeftCenter;
constexpr int kRight = flexAlignRightCenter;

// A company has to be open before any method here runs: the pointer is dereferenced without a
// test.
const clsCompany& StockCompany()
{
    return *OpenCompany();
}

// The company's name of an inventory label (1 department ... 7 size).
QString InvLabel(int n)
{
    const auto labels = StockCompany().ConfigInvLabel();
    if (!labels)
        return QString();
    switch (n) {
    case 1:
        return labels->Label1();
    case 2:
        return labels->Label2();
    case 3:
        return labels->Label3();
    case 4:
        return labels->Label4();
    case 5:
        return labels->Label5();
    case 6:
        return labels->Label6();
    default:
        return labels->Label7();
    }
}

// True for the form types that show opening stock, the ones whose print titles begin with OPENING.
// StockDate moves the cut-off back by a day for them.
bool OpeningKind(int kind)
{
    return kind == 3 || kind == 4 || kind == 11 || kind == 13;
}

} // namespace

frmDisplayStockStatus::frmDisplayStockStatus(QWidget* owner) : frmDisplayStockStatus(owner, "frmDisplayStockStatus") {}

frmDisplayStockStatus::frmDisplayStockStatus(QWidget* owner, const char* name) : frmReportWindow(owner, name)
{
    setWindowTitle(QStringLiteral("Stock Status"));
    VSFlexGrid* grid = Grid();
    // A heading click reaches HeadingSort, which sorts whole items and keeps the totals last.
    grid->setExplorerBar(flexExSort);
    // Errors are caught inside the handler because an exception must not travel through Qt's
    // signal delivery. A double click drills down without asking for values; Alt+Enter in ListKey
    // is the way to ask for them.
    connect(grid, &VSFlexGrid::DblClick, this, [this] {
        try {
            DrillDown(false);
        } catch (...) {
            DataManager().Error().ErrorHandler(objectName(), QStringLiteral("vsfDisplay_DblClick"));
        }
    });
}

frmDisplayStockStatus::~frmDisplayStockStatus() = default;

QString frmDisplayStockStatus::PrintFileName() const
{
    return clsStockStatusPrint::FileName;
}

// An empty selection means the report covers the open company alone. With a selection the list
// gains its Company column and DrillDown is switched off.
bool frmDisplayStockStatus::OverCompanies() const
{
    return !DataManager().SelectedCompanies().isEmpty();
}

// Falls back to whole quantities when the company has no inventory configuration.
int frmDisplayStockStatus::QtyDecimals() const
{
    const auto inventory = StockCompany().ConfigInventory();
    return inventory ? inventory->QtyDecimalPlace() : 0;
}

// Last day whose movements count. Opening stock at the start of a day is the closing stock of the
// day before: with an ending date of 1 April, form type 3 loads up to 31 March, while form type 1
// loads up to 1 April itself.
QDate frmDisplayStockStatus::StockDate() const
{
    return OpeningKind(FormType()) ? EndingDate().addDays(-1) : EndingDate();
}

// Prints the ending date as chosen, not the shifted StockDate. Opening stock for 1 April therefore
// reads "At the Start of : 01-Apr-..." although its rows were loaded up to 31 March.
QString frmDisplayStockStatus::DateCaption() const
{
    QString prefix;
    switch (FormType()) {
    case 2:
    case 4:
        prefix = QStringLiteral("As On : ");
        break;
    case 3:
        prefix = QStringLiteral("At the Start of : ");
        break;
    case 11:
    case 13:
        prefix = QStringLiteral("As the Start of : ");
        break;
    default:
        prefix = QStringLiteral("At the End of : ");
        break;
    }
    return prefix + EndingDate().toString(QStringLiteral("dd-MMM-yyyy"));
}

// ---- set-up ----------------------------------------------------------------------------------

bool frmDisplayStockStatus::SetUpReport()
{
    try {
        CheckFormType();
        return true;
    } catch (...) {
        DataManager().Error().ErrorHandler(objectName(), QStringLiteral("CheckFormType"));
    }
    return false;
}

// Brings the window to its starting state for the form type. The period is resolved before the
// date caption is built from it, and columns are set before labels are placed under them. The
// horizontal layout gets no columns here: its sizes are known only after loading, so LoadReport
// builds that grid.
void frmDisplayStockStatus::CheckFormType()
{
    // -1 at both ends is the starting tax range; ChangeTaxRange offers these values in its dialog
    // and LoadRows hands them to the loader.
    m_fromTax = -1;
    m_toTax = -1;
    setSort(-1, flexSortNone);
    ResolvePeriod(false);
    SetTitle(QStringLiteral("Stock Status"));
    const int kind = FormType();
    const QString groupLine =
        m_itemCode != 0 ? QStringLiteral("Item Group Name : ") + m_itemName : QStringLiteral("All Items");
    // Both totals read zero, with the company's decimals, until ShowTotals writes the loaded
    // figures.
    for (int label : {2, 3})
        Label(label)->setText(Sheet::Quantity(0, QtyDecimals()));
    if (Sheet::IsList(kind)) {
        const QString heading = kind == 1 || kind == 3 ? QStringLiteral("All Groups") : QStringLiteral("All Items");
        SetHeadingLine(heading + CentreHeading(QStringLiteral("  ")));
        SetStockStatusGrid();
        Label(2)->show();
        Label(3)->setVisible(m_showStockValue);
        PlaceUnderColumn(2, Sheet::ListQty, 0);
        PlaceUnderColumn(3, Sheet::ListValue, 0);
    } else if (Sheet::IsShadeSize(kind)) {
        SetHeadingLine(groupLine + CentreHeading(QStringLiteral("  ")));
        SetShadeSizeGrid();
        Label(3)->show();
        PlaceUnderColumn(3, Sheet::ShadeQty, 0);
    } else if (Sheet::IsHorizontal(kind)) {
        // No total labels are placed for this layout; ShowTotals adds a totals row to the grid
        // instead.
        SetHeadingLine(groupLine + CentreHeading(QStringLiteral("  ")));
    }
    if (Sheet::IsList(kind) || Sheet::IsShadeSize(kind) || Sheet::IsHorizontal(kind)) {
        Label(4)->setText(DateCaption());
        Label(4)->show();
    }
    SetHelpLine(HelpLine());
}

QString frmDisplayStockStatus::InvLabelName(int n)
{
    return InvLabel(n);
}

// Builds the key help with the company's own label names. The key and label pairs repeat the table
// in ChooseFilter, so a change to one belongs in the other as well.
QString frmDisplayStockStatus::HelpLine() const
{
    const auto inventory = StockCompany().ConfigInventory();
    QString help = QStringLiteral("F2=>Change Date");
    if (inventory && inventory->MaintainItemSplFeature())
        help += QStringLiteral(" F3=>ItmGrp Alt+F3=>TaxRng F4=") + InvLabel(1) + QStringLiteral(" F5=>") +
                InvLabel(2) + QStringLiteral(" F6=>") + InvLabel(3) + QStringLiteral(" F7=>") + InvLabel(4) +
                QStringLiteral(" F8=>") + InvLabel(7) + QStringLiteral(" F9=>") + InvLabel(6) +
                QStringLiteral(" F11=>") + InvLabel(5);
    else
        help += QStringLiteral(" F3=>ItmGrp  Alt+F3=>TaxRange  F8=>") + InvLabel(7) + QStringLiteral(" F9=>") +
                InvLabel(6) + QStringLiteral(" F11=>") + InvLabel(5);
    return help;
}

void frmDisplayStockStatus::SetStockStatusGrid()
{
    const bool several = OverCompanies();
    // The name column gives up the room the optional columns need, so the visible total stays at
    // 10200. One company without values: 5200 + 2500 + 2500. Several companies with values: 1700 +
    // 1500 + 2500 + 2500 + 2000.
    const int nameWidth = (several ? 3700 : 5200) - (m_showStockValue ? 2000 : 0);
    // The order of the columns must agree with the Sheet::List constants, which other methods use
    // to place totals, read the item code and collect print amounts. Optional columns are hidden
    // rather than left out, so the indexes never shift.
    SetColumns({{QStringLiteral("Item / Group"), nameWidth, kLeft},
                {QStringLiteral("Company"), 1500, kLeft, !several},
                {QStringLiteral("Qty."), 2500, kRight},
                {QStringLiteral("Unit"), 2500, kLeft},
                {QString(), 0, -1, true},
                {QStringLiteral("Value"), 2000, kRight, !m_showStockValue}});
    if (KeepsWidths())
        RestoreWidths(QStringLiteral("StStatus"), true);
}

void frmDisplayStockStatus::SetShadeSizeGrid()
{
    const bool shade = ShowsShadeColumn();
    // Name, shade and size share 8200 in both forms: 2500 + 1500 + 4200 with the shade column,
    // 3000 + 5200 without it. Hidden columns keep their place, which holds Sheet::ShadeQty steady.
    SetColumns({{QStringLiteral("Item Name"), shade ? 2500 : 3000, kLeft},
                {QStringLiteral("Alias"), 1500, kLeft, !ShowsAlias()},
                {InvLabel(6), 1500, kLeft, !shade},
                {InvLabel(7), shade ? 4200 : 5200, kLeft},
                {QStringLiteral("Qty."), 2000, kRight},
                {QString(), 0, -1, true}});
    if (KeepsWidths())
        RestoreWidths(QStringLiteral("StkShade"), true);
}

// Builds the grid for sizes across the page. It runs after the loader has named the sizes and
// before FillGrid, which needs the final column count.
void frmDisplayStockStatus::SetShadeSizeHorGrid(const QStringList& sizes)
{
    const bool shade = m_showStockValue2;
    SetColumns({{QStringLiteral("Item Name"), shade ? 2500 : 3000, kLeft},
                {QStringLiteral("Alias"), 1500, kLeft},
                {InvLabel(6), 1500, kLeft, !shade}});
    // The saved widths reach the fixed columns only: the size columns change with the stock.
    RestoreWidths(QStringLiteral("StkShadeHor"), true);
    VSFlexGrid* grid = Grid();
    QStringList headings = sizes;
    // Two columns always follow the sizes, so three sizes give five columns from FirstSizeColumn
    // on. Total has to stay last: WritePrintFile takes the row quantity from the final column.
    headings << QStringLiteral("Others") << QStringLiteral("Total");
    grid->setCols(Sheet::FirstSizeColumn + int(headings.size()));
    for (int i = 0; i < headings.size(); ++i) {
        const int col = Sheet::FirstSizeColumn + i;
        // ShowTotals hides columns whose sum is zero, so each column is shown again here before a
        // new load fills it.
        grid->setColHidden(col, false);
        grid->setTextMatrix(0, col, headings[i]);
        grid->setColAlignment(col, kRight);
    }
}

// ---- loading and filling ---------------------------------------------------------------------

void frmDisplayStockStatus::LoadReport()
{
    ShowBusy(QStringLiteral("Loading Report . . ."));
    ClearReport();
    m_totalIn = 0;
    m_totalOut = 0;
    const int kind = FormType();
    if (!Sheet::IsList(kind) && !Sheet::IsShadeSize(kind) && !Sheet::IsHorizontal(kind))
        return;
    // Stock is built up from the first day of the company's financial year; the cut-off date comes
    // from StockDate.
    setStartingDate(StockCompany().FinYearFrom());
    QStringList sizes;
    std::optional<clsDisplayStockStatus::Rows> rows = LoadRows(sizes);
    // Done before the failure test, so the horizontal grid has its columns even when no rows came
    // back.
    if (Sheet::IsHorizontal(kind))
        SetShadeSizeHorGrid(sizes);
    // Only a missing result counts as failure. A load that succeeds with no rows goes on to
    // FillGrid and shows zero totals.
    if (!rows) {
        // The loader has said why; nothing of an earlier load stays to be taken for this one.
        ClearReport();
        for (int label : {2, 3})
            Label(label)->setText(Sheet::Quantity(0, QtyDecimals()));
        MessageLine()->setText(QStringLiteral("The report could not be loaded."));
        MessageLine()->show();
        return;
    }
    MessageLine()->hide();
    FillGrid(*rows, sizes);
}

// Picks the loader for the form type and passes it the filters it takes. The group loader takes
// only the period, the value flag and the material centre; the tax range goes to the by-name
// loader alone. The argument list fills sizes only for the horizontal layout.
std::optional<clsDisplayStockStatus::Rows> frmDisplayStockStatus::LoadRows(QStringList& sizes)
{
    const QDate from = StartingDate();
    const QDate to = StockDate();
    switch (FormType()) {
    case 1:
    case 3:
        return m_data.LoadClosingStockGroup(from, to, m_showStockValue, m_matCenterString);
    case 2:
    case 4:
        return m_data.LoadClosingStockAlpha(from, to, m_showStockValue, m_departmentCode, m_brandCode,
                                            m_typeCode, m_styleCode, m_soleCode, m_shadeCode, m_sizeCode,
                                            m_itemCode, m_fromTax, m_toTax, m_matCenterString);
    case 10:
    case 11:
        return m_data.LoadClosingStockAlphaShadeSize(m_itemCode, from, to, m_showStockValue1, m_showStockValue2,
                                                     m_departmentCode, m_brandCode, m_typeCode, m_styleCode,
                                                     m_soleCode, m_shadeCode, m_sizeCode, m_matCenterString);
    // Reached by the horizontal form types, since LoadReport has already turned away any type
    // outside the three layouts.
    default: {
        // The loader names the size columns before it gives the rows.
        m_data.setEvents({{}, [&sizes](QString& name) { sizes << name; }});
        auto rows = m_data.LoadClosingStockShadeSizeHorizantal(
            m_itemCode, from, to, m_showStockValue1, m_showStockValue2, m_departmentCode, m_brandCode, m_typeCode,
            m_styleCode, m_soleCode, m_shadeCode, m_sizeCode, m_matCenterString);
        // The handler refers to the caller's size list, so it is taken off as soon as the loader
        // is done; a later load must not write into a list that is gone.
        m_data.setEvents({});
        return rows;
    }
    }
}

// Converts the loaded rows to display lines, then adds each line twice: its data to the report
// rows, its texts to the grid. Both go in the same order, which lets totals, sorting and printing
// find the data behind a grid row.
void frmDisplayStockStatus::FillGrid(const clsDisplayStockStatus::Rows& rows, const QStringList& sizes)
{
    const int kind = FormType();
    const int decimals = QtyDecimals();
    Sheet::Options options;
    options.formType = kind;
    options.showValue = m_showStockValue;
    options.itemSizeDetail = m_showStockValue1;
    options.overCompanies = OverCompanies();
    options.qtyDecimals = decimals;
    options.blankZeros = BlankZeroCells();
    options.sizes = sizes;
    const Sheet sheet = Sheet::Fill(rows, options);

    VSFlexGrid* grid = Grid();
    clsReportRows& lines = EditRows();
    // Both starting positions are taken before anything is added. They map line i of the sheet to
    // report row firstLine + i and grid row firstRow + i.
    const int firstLine = lines.Count();
    const int firstRow = grid->Rows();
    lines.Reserve(firstLine + int(sheet.Lines.size()));
    for (const Sheet::Line& line : sheet.Lines)
        lines.Add(line.row);
    // Every cell is set on its own: a "|" in a name stays in its cell.
    const clsReportRowsSource source(lines, firstLine, grid->Cols(), [&](int index, std::vector<QString>& cells) {
        const std::vector<QString>& texts = sheet.Lines[size_t(index - firstLine)].cells;
        // Stops at the shorter of the two, so a line with fewer texts than the grid has columns
        // leaves its remaining cells as they were.
        for (size_t c = 0; c < texts.size() && c < cells.size(); ++c)
            cells[c] = texts[c];
    });
    grid->AddDataSource(source);
    // Hiding and bold type wait until the data source is added, because the grid rows they address
    // do not exist earlier.
    for (size_t i = 0; i < sheet.Lines.size(); ++i) {
        const Sheet::Line& line = sheet.Lines[i];
        const int row = firstRow + int(i);
        if (line.hidden)
            HideRow(row, true);
        if (line.bold)
            grid->setCell(flexcpFontBold, row, 0, row, grid->Cols() - 1, true);
    }
    m_totalIn = sheet.TotalIn;
    m_totalOut = sheet.TotalOut;
    ShowTotals();
    Label(4)->setText(DateCaption());
    PlaceLabels();
}

// Puts the totals where the layout wants them. In a list m_totalIn appears under the quantity
// column and m_totalOut under the value column, whatever their names suggest; a shade/size sheet
// shows m_totalOut as its quantity. The horizontal layout sums every column from the first size to
// the last into a totals row.
void frmDisplayStockStatus::ShowTotals()
{
    const int kind = FormType();
    const int decimals = QtyDecimals();
    VSFlexGrid* grid = Grid();
    if (Sheet::IsList(kind)) {
        Label(2)->setText(Sheet::Quantity(m_totalIn, decimals));
        Label(3)->setText(Sheet::Quantity(m_totalOut, decimals));
    } else if (Sheet::IsShadeSize(kind)) {
        Label(3)->setText(Sheet::Quantity(m_totalOut, decimals));
    } else if (Sheet::IsHorizontal(kind)) {
        const int last = grid->Cols() - 1;
        std::vector<int> columns;
        for (int c = Sheet::FirstSizeColumn; c <= last; ++c)
            columns.push_back(c);
        const int totals = AddTotalsRow(columns);
        // A negative result means no totals row was added, and then no column is hidden.
        if (totals >= 0) {
            const clsReportRow* line = ReportRow(totals);
            for (int c : columns) {
                // The sum comes from the report row as a number; the cell then gets it rounded to
                // the company's decimals. The test for zero uses the unrounded sum.
                const double sum = line ? line->Amount(c) : 0;
                grid->setTextMatrix(totals, c, Sheet::Rounded(sum, decimals));
                // A size no row holds takes no room.
                grid->setColHidden(c, sum == 0);
            }
        }
        grid->AutoSize(Sheet::FirstSizeColumn, last, false, 100);
    }
}

// ---- keys ------------------------------------------------------------------------------------

bool frmDisplayStockStatus::ListKey(QKeyEvent* event)
{
    const int key = event->key();
    // The keypad flag is dropped so that Alt with the keypad's Enter still compares equal to Alt
    // alone.
    const Qt::KeyboardModifiers mods = event->modifiers() & ~Qt::KeypadModifier;
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
        DrillDown(mods == Qt::AltModifier);
        return true;
    }
    if (key == Qt::Key_F2) {
        ChangeDate();
        return true;
    }
    if (key == Qt::Key_F3 && mods == Qt::AltModifier) {
        ChangeTaxRange();
        return true;
    }
    // Shift passes because capital letters need it for the search below; the filter keys still
    // require no modifier at all.
    if (mods != Qt::NoModifier && mods != Qt::ShiftModifier)
        return false;
    if (mods == Qt::NoModifier) {
        switch (key) {
        case Qt::Key_F3:
        case Qt::Key_F4:
        case Qt::Key_F5:
        case Qt::Key_F6:
        case Qt::Key_F7:
        case Qt::Key_F8:
        case Qt::Key_F9:
        case Qt::Key_F11:
            ChooseFilter(key);
            return true;
        default:
            break;
        }
    }
    const QString text = event->text();
    if (text.size() == 1 && text[0].isPrint() && !text[0].isSpace()) {
        FindByLetter(text);
        return true;
    }
    return false;
}

// Opens the inventory summary for the current row and reloads afterwards. It does nothing outside
// the list layouts, over several companies, on the heading row or on a row without a name.
// withValues matters only for the group lists, since the by-name lists do not pass it on.
void frmDisplayStockStatus::DrillDown(bool withValues)
{
    const int kind = FormType();
    VSFlexGrid& grid = *Grid();
    const int row = grid.Row();
    if (!Sheet::IsList(kind) || OverCompanies() || row < 1 || row >= grid.Rows() ||
        grid.TextMatrix(row, Sheet::ListName).isEmpty())
        return;
    setRememberedRow(row);
    const bool groups = kind == 1 || kind == 3;
    clsWindowOpener::PropertyList properties{{QStringLiteral("FormType"), groups ? 9 : 3},
                                             {QStringLiteral("ItemCode"), grid.TextMatrix(row, Sheet::ListCode).toInt()},
                                             {QStringLiteral("ItemName"), grid.TextMatrix(row, Sheet::ListName)}};
    if (groups) {
        properties.emplace_back(QStringLiteral("EndingDate"), StockDate());
        properties.emplace_back(QStringLiteral("ShowStockValue"), withValues);
    }
    // When the window could not be opened, nothing can have changed and the reload is skipped.
    if (!clsWindowOpener::Open(QStringLiteral("frmDisplayInventorySummary"), properties, this))
        return;
    // Stock may have moved meanwhile.
    Reload();
}

void frmDisplayStockStatus::ChangeDate()
{
    frmDate dialog(this);
    dialog.setFormType(frmDate::SingleDate);
    dialog.setStartingDate(EndingDate());
    // The same date again reads the books again: what other computers saved meanwhile.
    if (dialog.Show() != 0)
        return;
    setEndingDate(dialog.StartingDate());
    Reload();
}

// Unlike ChangeDate, an unchanged range ends here without reading the books again.
void frmDisplayStockStatus::ChangeTaxRange()
{
    frmDate dialog(this);
    dialog.setFormType(frmDate::AmountRange);
    dialog.setFormHeadder(QStringLiteral("Item TAX Range"));
    dialog.setStartingNumber(m_fromTax);
    dialog.setEndingNumber(m_toTax);
    if (dialog.Show() != 0)
        return;
    if (dialog.StartingNumber() == m_fromTax && dialog.EndingNumber() == m_toTax)
        return;
    m_fromTax = dialog.StartingNumber();
    m_toTax = dialog.EndingNumber();
    Reload();
}

// Lets the user pick a master for one filter key and reloads if the choice differs. Each table
// entry ties a key to its label, its list of masters, the field in this window and the matching
// setter of m_data. F4, for instance, uses label 1 and changes m_departmentCode.
void frmDisplayStockStatus::ChooseFilter(int key)
{
    struct Filter
    {
        int key;
        int label; // 0: "Item Group"
        int masterType;
        qint32 frmDisplayStockStatus::*field;
        void (clsDisplayStockStatus::*store)(qint32);
    };
    static const Filter filters[] = {
        {Qt::Key_F3, 0, 5, &frmDisplayStockStatus::m_itemCode, &clsDisplayStockStatus::setGroupCode},
        {Qt::Key_F4, 1, 104, &frmDisplayStockStatus::m_departmentCode, &clsDisplayStockStatus::setDepartmentCode},
        {Qt::Key_F5, 2, 101, &frmDisplayStockStatus::m_brandCode, &clsDisplayStockStatus::setBrandCode},
        {Qt::Key_F6, 3, 102, &frmDisplayStockStatus::m_typeCode, &clsDisplayStockStatus::setProdTypeCode},
        {Qt::Key_F7, 4, 103, &frmDisplayStockStatus::m_styleCode, &clsDisplayStockStatus::setProdStyleCode},
        {Qt::Key_F8, 7, 51, &frmDisplayStockStatus::m_sizeCode, &clsDisplayStockStatus::setSizeCode},
        {Qt::Key_F9, 6, 52, &frmDisplayStockStatus::m_shadeCode, &clsDisplayStockStatus::setShadeCode},
        {Qt::Key_F11, 5, 53, &frmDisplayStockStatus::m_soleCode, &clsDisplayStockStatus::setSoleCode},
    };
    for (const Filter& f : filters) {
        if (f.key != key)
            continue;
        const qint32 current = this->*f.field;
        // The list carries values in both directions, and the answers are read back by position: 0
        // for the outcome, 3 for the code, 4 for the name. Reordering the entries would break
        // those reads.
        clsWindowOpener::PropertyList properties{
            {QStringLiteral("FormType"), 13},
            {QStringLiteral("FormCaption"), f.label == 0 ? QStringLiteral("Item Group") : InvLabel(f.label)},
            {QStringLiteral("MasterFormType"), f.masterType},
            {QStringLiteral("MasterCode1"), current},
            {QStringLiteral("MasterName1"), QString()}};
        if (!clsWindowOpener::Open(QStringLiteral("frmUtilVchType"), properties, this))
            return;
        // Anything but zero in the returned form type means no choice was made, so the filter
        // stays as it was.
        if (properties[0].second.toInt() != 0)
            return;
        const qint32 chosen = properties[3].second.toInt();
        if (chosen == current)
            return;
        this->*f.field = chosen;
        // Only the item group keeps its name beside the code, because headings and prints show it.
        // Code 0 stands for all items and clears the name.
        if (key == Qt::Key_F3) {
            // The group's name follows its code into the heading and the prints.
            m_itemName = chosen != 0 ? properties[4].second.toString() : QString();
            if (!Sheet::IsList(FormType()))
                SetHeadingLine(chosen != 0 ? QStringLiteral("Item Group Name : ") + m_itemName
                                           : QStringLiteral("All Items"));
        }
        (m_data.*f.store)(chosen);
        Reload();
        return;
    }
}

// Selects the first row whose first column starts with the letter, in either case. The search
// starts below the headings each time, so repeating a letter finds the same row; without a match
// the current row stays.
void frmDisplayStockStatus::FindByLetter(const QString& letter)
{
    VSFlexGrid& grid = *Grid();
    for (int row = grid.FixedRows(); row < grid.Rows(); ++row)
        if (grid.TextMatrix(row, 0).startsWith(letter, Qt::CaseInsensitive)) {
            grid.setRow(row);
            grid.ShowCell(row, 0);
            return;
        }
}

// A click on the column already sorted ascending turns it to descending; any other click sorts
// ascending.
void frmDisplayStockStatus::HeadingSort(int col, int& order)
{
    // The window sorts, not the grid: whole items, the totals row kept last. A reload keeps
    // the column current and shows the rows as loaded.
    const int wanted = col == SortColumn() && Grid()->ColSort(col) == flexSortGenericAscending
                           ? flexSortGenericDescending
                           : flexSortGenericAscending;
    // Handing back "none" keeps the grid from sorting by itself after this handler. The direction
    // is stored per column, where the next click reads it.
    order = flexSortNone;
    Grid()->setColSort(col, wanted);
    SortRows(col, wanted);
    Grid()->Select(Grid()->FixedRows(), col);
    setSort(col, flexSortNone);
}

// ---- printing --------------------------------------------------------------------------------

bool frmDisplayStockStatus::ReadyToPrint(bool preview)
{
    Q_UNUSED(preview);
    clsInformation information;
    if (Grid()->Rows() <= Grid()->FixedRows()) {
        information.Message(QStringLiteral("No Data For Printing"), clsInformation::IconStop, clsInformation::StyleOk);
        return false;
    }
    const int reserve = Sheet::IsList(FormType()) ? clsStockStatusPrint::ListReserve : clsStockStatusPrint::SizeReserve;
    if (!clsReportPrintFile::PageLengthFits(reserve)) {
        information.Message(clsReportPrintFile::PageLengthMessage(reserve), clsInformation::IconWarning,
                            clsInformation::StyleOk);
        return false;
    }
    return Sheet::IsList(FormType()) || Sheet::IsShadeSize(FormType()) || Sheet::IsHorizontal(FormType());
}

// Fills in the title and subtitle for the print options. Form types without a title leave the
// answers untouched, the subtitle included.
void frmDisplayStockStatus::PresetPrintOptions(QVariantMap& answers)
{
    const int kind = FormType();
    QString title;
    switch (kind) {
    case 1:
        title = QStringLiteral("CLOSING STOCK STATUS - BY GROUP");
        break;
    case 2:
        title = QStringLiteral("CLOSING STOCK STATUS - BY NAME");
        break;
    case 3:
        title = QStringLiteral("OPENING STOCK STATUS - BY GROUP");
        break;
    case 4:
        title = QStringLiteral("OPENING STOCK STATUS - BY NAME");
        break;
    case 10:
    case 12:
        title = QStringLiteral("CLOSING STOCK STATUS");
        break;
    case 11:
    case 13:
        title = QStringLiteral("OPENING STOCK STATUS");
        break;
    default:
        return;
    }
    answers[QStringLiteral("ReportTitle")] = title;
    // A report of one material centre says which on paper too.
    if (kind >= 10 && m_itemCode != 0)
        answers[QStringLiteral("SubTitle")] =
            QStringLiteral("Group Name : ") + m_itemName + CentreHeading(QStringLiteral("  "));
    else if (const QString centre = CentreHeading(QString()); !centre.isEmpty())
        answers[QStringLiteral("SubTitle")] = centre;
}

// The separator is added only when there is a centre to name, so callers can append the result
// without leaving trailing spaces.
QString frmDisplayStockStatus::CentreHeading(const QString& separator) const
{
    const QString centre = clsDisplayStockStatus::CentreName(m_matCenterString);
    return centre.isEmpty() ? QString() : separator + QStringLiteral("Material Center : ") + centre;
}

// Copies the grid as it stands, headings and hidden rows included, into a print sheet and lets
// clsStockStatusPrint lay it out. Sorting and hidden columns on screen therefore carry over to
// paper.
void frmDisplayStockStatus::WritePrintFile(const PrintOptions& options)
{
    const int kind = FormType();
    const VSFlexGrid& grid = *Grid();
    const int rows = grid.Rows();
    const int cols = grid.Cols();
    // In the horizontal layout the last column is Total, which serves as the row's quantity.
    const int qtyColumn = Sheet::IsList(kind) ? Sheet::ListQty : Sheet::IsShadeSize(kind) ? Sheet::ShadeQty : cols - 1;
    // This is the printer's own sheet type, not the Sheet alias used elsewhere here. Its cells,
    // quantity, value and itemTotal lists are parallel: each gets exactly one entry per grid row.
    clsStockStatusPrint::Sheet sheet;
    sheet.cells.reserve(rows);
    sheet.quantity.reserve(size_t(rows));
    sheet.value.reserve(size_t(rows));
    sheet.itemTotal.reserve(size_t(rows));
    for (int r = 0; r < rows; ++r) {
        QStringList cells;
        cells.reserve(cols);
        for (int c = 0; c < cols; ++c)
            cells << grid.TextMatrix(r, c);
        sheet.cells.AddRow(cells, grid.RowHidden(r));
        // Rows with no report data behind them give a null pointer and count as zero and as no
        // subtotal. Amounts come from the data, not from the cell text, so rounding and blanked
        // zeros do not affect them.
        const clsReportRow* line = ReportRow(r);
        sheet.quantity.push_back(line ? line->Amount(qtyColumn) : 0);
        sheet.value.push_back(line ? line->Amount(Sheet::ListValue) : 0);
        sheet.itemTotal.push_back(line && line->IsSubtotal());
    }
    for (int c = 0; c < cols; ++c)
        sheet.columnShown.push_back(!grid.ColHidden(c));
    // Column 1 is the alias in the size sheets and the company in the lists; a hidden one is
    // passed as width 0.
    sheet.aliasWidth = cols > 1 && !grid.ColHidden(1) ? grid.ColWidth(1) : 0;
    sheet.withShade = m_showStockValue2;
    sheet.summaryPages = PrintsSummaryPages();
    sheet.itemCode = m_itemCode;
    sheet.itemName = m_itemName;
    sheet.dateCaption = Label(4)->text();
    sheet.from = StartingDate();
    sheet.to = EndingDate();
    sheet.qtyDecimals = QtyDecimals();
    sheet.sizeLabel = InvLabel(7);
    clsStockStatusPrint print(sheet, options);
    if (Sheet::IsList(kind))
        print.PrintStockList();
    else if (Sheet::IsShadeSize(kind))
        print.PrintStockSizeDetail((kind == 10 ? QStringLiteral("At the End of : ") : QStringLiteral("At the Start of : ")) +
                                   clsReportPrintFile::DateText(EndingDate()));
    else
        print.PrintStockSizeHorizontal();
}
