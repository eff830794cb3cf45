/*
 * Shows opening, purchase, sale and closing figures for a period, one grid row per master of a
 * classification, and lets a row be opened into the next finer classification. The report key
 * selects a table entry, and that entry settles the title, hints, heading lines, loader family and
 * level. Set-up checks the key and builds the columns. Loading then fetches the rows for the
 * current filters and period, and filling the grid derives totals and percentages from them. Each
 * grid row carries an index that leads both to its report row and to its entry in m_masters, so
 * the two lists must grow together. The view on screen has no flag of its own: switching, the
 * print choice and the print writer all read it from which columns are hidden.
 */
#include "frmDisplayProductAnalysis.h"

#include "clsCompany.h"
#include "clsConfigInvLabel.h"
#include "clsDataManager.h"
#include "clsError.h"
#include "clsInformation.h"
#include "clsProductAnalysisPrint.h"
#include "clsReportPrintFile.h"
#include "clsWindowOpener.h"
#include "frmUtilVchType.h"
#include "modAmountColumns.h"
#include "dvError.h"
#include "modBusy.h"
#include "modCommon.h"
#include "modVoucherTypeSwitch.h"
#include "ui/VSFlexGrid.h"
#include "ui/VSFlexGridConstants.h"

#include <QBoxLayout>
#include <QKeyEvent>
#include <QLabel>

namespace {

using PA = frmDisplayProductAnalysis;

// The filters a heading line can show, in the order of the table below.
enum PaFilter { PaDept, PaComp, PaType, PaStyle, PaGroup, PaSole, PaSize, PaShade, PaItem };

// How a heading line shows its filter: the name whatever the code, the all-entry text for
// code 0, or (packed) only when the name is not empty.
enum class PaShow { Name, ByCode, IfNamed };

// One heading line of a report key: which filter it names and under what condition its text
// appears.
struct PaLine
{
    // Also the index into kPaFilterLabel, kPaFilterProperty and the filters array of
    // SetHeadingLines, so all of these must keep the order of PaFilter.
    PaFilter filter;
    PaShow show;
};

// The name of a filter in a heading line: "%n" is the inventory label n.
const char* const kPaFilterLabel[] = {"%1", "%2", "%3", "%4", "Item Group", "%5", "%7", "%6", "Item"};

// The hints that hold for each report key. CheckFormType appends the key's own filter hints, or
// shows this part alone when the key is unknown.
const char* const kPaHintPrefix = "F2=>Date Range F3=>Stock Analysis Alt+F3=>ShowProfit ";

// The totals row (Windows colour 8438015).
QColor PaTotalsColour()
{
    // A Windows colour keeps red in its lowest byte: 8438015 is hex 80C0FF, so blue is 128, green
    // 192 and red 255.
    return QColor(255, 192, 128);
}

// Gives the cell text with two decimals. A value that rounds to negative zero also compares equal
// to 0 and is replaced, so the cell reads "0.00" and not "-0.00".
QString PaNumber(double value)
{
    const double v = clsDisplayProductAnalysis::Round2(value);
    return QString::number(v == 0 ? 0.0 : v, 'f', 2);
}

// Percentage of part in whole, rounded once at the end: 1 of 3 gives 33.33. A whole of zero gives
// 0, so empty columns need no check by the callers.
double PaShare(double part, double whole)
{
    return whole == 0 ? 0 : clsDisplayProductAnalysis::Round2(part * 100 / whole);
}

} // namespace

// A report key: title, column-0 heading and hints ("%n" the inventory label n), the loader
// family (0 department ... style, 1 item group ... shade) and level, and the heading lines
// that go into labels 1, 3 and 4 in turn.
struct frmDisplayProductAnalysis::KeyEntry
{
    // Compared with m_reportKey. The same spelling must stand in kPaLevelKey, from which DrillDown
    // takes the key of the next window.
    const char* key;
    const char* title;
    const char* heading;
    const char* hint;
    // Selects the loader in LoadReport and is the first index of the kPaLevel tables, so only 0
    // and 1 are valid.
    int family;
    // Runs from 1 to 5. Levels 1 to 4 are classifications with a filter of their own; level 5 is
    // the item list, which cannot be opened further.
    int level;
    // At most three lines, because SetHeadingLines has three labels to put them in.
    std::vector<PaLine> lines;
};

// Finds the table entry of the current report key by exact comparison, or returns nullptr for an
// unknown key, which callers must check. The table is static, so the returned pointer stays valid
// after the call.
const frmDisplayProductAnalysis::KeyEntry* frmDisplayProductAnalysis::Entry() const
{
    using S = PaShow;
    static const KeyEntry keys[] = {
        {"PROD_ANA_DEPT", "Product Analysis (%1 Wise)", "%1", "F5=>%1", 0, 1, {{PaDept, S::Name}}},
        {"PROD_ANA_COMP", "Product Analysis (%2 Wise)", "%2", "F5=>%1  F6=>%2", 0, 2,
         {{PaDept, S::IfNamed}, {PaComp, S::ByCode}}},
        {"PROD_ANA_TYPE", "Product Analysis (%3 Wise)", "%3", "F5=>%1 F6=>%2 F7=>%3", 0, 3,
         {{PaDept, S::IfNamed}, {PaComp, S::IfNamed}, {PaType, S::ByCode}}},
        {"PROD_ANA_STYL", "Product Analysis (%4 Wise)", "%4", "F5=>%1 F6=>%2 F7=>%3 F8=>%4", 0, 4,
         {{PaDept, S::ByCode}, {PaComp, S::ByCode}, {PaType, S::ByCode}}},
        {"PROD_ANA_ITEM_1", "Product Analysis (Item Wise)", "Item Name", "F5=>%1 F6=>%2 F7=>%3 F8=>%4", 0, 5,
         {{PaDept, S::ByCode}, {PaComp, S::ByCode}, {PaType, S::ByCode}}},
        {"PROD_ANA_ITEM_GROUP", "Product Analysis (Item Group Wise)", "Item Group", "F5=>ItemGroup", 1, 1,
         {{PaGroup, S::Name}}},
        {"PROD_ANA_SOLE", "Product Analysis (%5 Wise)", "%5", "F5=>ItemGroup  F6=>%5", 1, 2,
         {{PaGroup, S::IfNamed}, {PaSole, S::ByCode}}},
        {"PROD_ANA_SIZE", "Product Analysis (%7 Wise)", "%7", "F5=>ItemGroup  F6=>%5  F7=>%7", 1, 3,
         {{PaGroup, S::IfNamed}, {PaSole, S::IfNamed}, {PaSize, S::ByCode}}},
        {"PROD_ANA_SHADE", "Product Analysis (%6 Wise)", "%6", "F5=>ItemGroup  F6=>%5 F7=>%7 F8=>%6", 1, 4,
         {{PaGroup, S::ByCode}, {PaSole, S::ByCode}, {PaSize, S::ByCode}}},
        {"PROD_ANA_ITEM_2", "Product Analysis (Item Wise)", "Item Name", "F5=>ItemGroup F6=>%5 F7=>%7 F8=>%6", 1, 5,
         {{PaGroup, S::ByCode}, {PaSole, S::ByCode}, {PaSize, S::ByCode}}},
    };
    for (const KeyEntry& entry : keys)
        if (m_reportKey == QLatin1String(entry.key))
            return &entry;
    return nullptr;
}

QString frmDisplayProductAnalysis::AllEntryText()
{
    // The leading control character has code 20, below the space and all letters. SetHeadingLines
    // removes it again before the text is shown.
    return QChar(20) + QStringLiteral(" ALL");
}

frmDisplayProductAnalysis::frmDisplayProductAnalysis(QWidget* owner)
    : frmReportWindow(owner, "frmDisplayProductAnalysis")
{
    setWindowTitle(QStringLiteral("Product Analysis"));
    QFont title = Label(0)->font();
    title.setPointSize(12);
    title.setBold(true);
    Label(0)->setFont(title);
    Label(0)->setAlignment(Qt::AlignCenter);
    ArrangeHeadingLabels();

    VSFlexGrid* grid = Grid();
    grid->setExplorerBar(flexExSort);
    connect(grid, &VSFlexGrid::KeyDown, this, &frmDisplayProductAnalysis::vsfDisplay_KeyDown);
    // A double-click acts as Enter. The handler takes the key code by reference, so it needs a
    // named variable here and not a constant.
    connect(grid, &VSFlexGrid::DblClick, this, [this] {
        int key = Qt::Key_Return;
        vsfDisplay_KeyDown(key, 0);
    });
}

frmDisplayProductAnalysis::~frmDisplayProductAnalysis() = default;

void frmDisplayProductAnalysis::ArrangeHeadingLabels()
{
    UseTwoHeadingLines();
    // The totals line under the grid stays empty: the window keeps no voucher count.
    Label(5)->setText(QString());
    Label(5)->hide();
}

// Replaces "%1" to "%7" in a pattern by the inventory labels of the open company. With label 2 set
// to "Brand", "F6=>%2" becomes "F6=>Brand". Without a company or its label settings the labels are
// empty and the marks simply vanish.
QString frmDisplayProductAnalysis::Labelled(const char* pattern) const
{
    const clsCompany* company = OpenCompany();
    const std::shared_ptr<clsConfigInvLabel> l = company ? company->ConfigInvLabel() : nullptr;
    const QString labels[7] = {l ? l->Label1() : QString(), l ? l->Label2() : QString(), l ? l->Label3() : QString(),
                               l ? l->Label4() : QString(), l ? l->Label5() : QString(), l ? l->Label6() : QString(),
                               l ? l->Label7() : QString()};
    // One pass, so a label holding "%2" stays as typed.
    const QString text = QString::fromLatin1(pattern);
    QString out;
    for (int i = 0; i < text.size(); ++i) {
        // Only a percent sign followed by 1 to 7 counts as a mark; others, including one at the
        // very end, are copied as they are. The length test comes first so that the next character
        // is not read past the end.
        if (text[i] == QLatin1Char('%') && i + 1 < text.size() && text[i + 1] >= QLatin1Char('1') &&
            text[i + 1] <= QLatin1Char('7')) {
            // The digit is turned into an index from 0: "%3" takes labels[2], which is Label3. The
            // extra step of i then skips the digit.
            out += labels[text[i + 1].unicode() - '1'];
            ++i;
        } else {
            out += text[i];
        }
    }
    return out;
}

// ---- set-up ----------------------------------------------------------------------------------

bool frmDisplayProductAnalysis::SetUpReport()
{
    // The busy notice is taken down on both ways out, after a normal set-up and after a caught
    // error.
    ShowBusy(QStringLiteral("Loading . . ."));
    try {
        CheckFormType();
    } catch (...) {
        DataManager().Error().ErrorHandler(objectName(), QStringLiteral("CheckFormType"));
        HideBusy();
        return false;
    }
    HideBusy();
    // An unknown key raises no exception in CheckFormType, only a message, so the entry is looked
    // up again here to report the failure.
    return Entry() != nullptr;
}

void frmDisplayProductAnalysis::CheckFormType()
{
    setSort(-1, 0);
    ResolvePeriod(false);
    const KeyEntry* entry = Entry();
    if (!entry) {
        DataManager().Information().Message(QStringLiteral("Invalid Value"), clsInformation::IconStop,
                                            clsInformation::StyleOk);
        SetHelpLine(QString::fromLatin1(kPaHintPrefix));
        return;
    }
    const QString title = Labelled(entry->title);
    SetTitle(title);
    // The first column is headed by what the rows are, for instance label 2 for PROD_ANA_COMP; the
    // other headings are the same for each report key.
    SetGridLayout(Labelled(entry->heading));
    SetHelpLine(QString::fromLatin1(kPaHintPrefix) + Labelled(entry->hint));
    setWindowTitle(title);
    setRememberedRow(1);
}

void frmDisplayProductAnalysis::SetGridLayout(const QString& heading)
{
    constexpr int L = flexAlignLeftCenter;
    constexpr int R = flexAlignRightCenter;
    // The order of this list must match the column constants, since cells are addressed by number
    // everywhere else. The two untitled columns of width 0 receive the row's master code and code
    // string.
    SetColumns({{heading, 1400, L},         {"Op Qty", 900, R},         {"% Op", 700, R, true},
                {"Op Amt", 1300, R},        {"Purh Qty", 900, R},       {"%Purh", 700, R, true},
                {"Purh Amt", 1300, R},      {"Total", 900, R, true},    {"%Total", 700, R, true},
                {"Total Amt", 0, R, true},  {"Sale Qty", 900, R},       {"%Sale", 700, R, true},
                {"Sale Amt", 1300, R},      {"Clg Qty", 900, R},        {"%Clg", 700, R, true},
                {"Clg Amt", 1300, R},       {"%Move", 700, R, true},    {QString(), 0, R, true},
                {QString(), 0, R, true},    {"Consumption", 1200, R, true}, {"GP Amount", 1000, R, true},
                {"%GP", 600, R, true}});
    VSFlexGrid* grid = Grid();
    for (int c = 0; c < ColumnCount; ++c)
        grid->setFixedAlignment(c, c == 0 ? L : R);
    modAmountColumns::ShowGrouped(*grid, {ColOpAmt, ColPurAmt, ColTotAmt, ColSaleAmt, ColClgAmt, ColConsumption, ColGpAmt});
    RestoreWidths(QStringLiteral("PdAnaly"), true);
}

// ---- loading ---------------------------------------------------------------------------------

void frmDisplayProductAnalysis::SetHeadingLines(const KeyEntry& entry)
{
    // Indexed by line.filter, so the pairs must stand in the order of PaFilter. The names are held
    // as pointers to the members and are not copied.
    const std::pair<qint32, const QString*> filters[] = {
        {m_departmentCode, &m_departmentName}, {m_companyCode, &m_companyName}, {m_typeCode, &m_typeName},
        {m_styleCode, &m_styleName},           {m_itemGroupCode, &m_itemGroupName}, {m_soleCode, &m_soleName},
        {m_sizeCode, &m_sizeName},             {m_shadeCode, &m_shadeName},     {m_itemCode, &m_itemName}};
    // Label 2 is left out because LoadReport writes the period there.
    static const int places[] = {1, 3, 4};
    // Moves on only when a line is really shown, so a skipped filter leaves no gap. For
    // PROD_ANA_COMP with an empty department name, the company line goes into label 1 instead of
    // label 3.
    size_t slot = 0;
    for (const PaLine& line : entry.lines) {
        const auto& [code, name] = filters[line.filter];
        if (line.show == PaShow::IfNamed && name->isEmpty())
            continue;
        // With ByCode the code decides and not the stored name: code 0 reads as ALL even while the
        // name is still empty.
        QString shown = line.show == PaShow::ByCode && code == 0 ? AllEntryText() : *name;
        // The mark that sorts the ALL row first in the pick lists is no part of the heading.
        if (shown.startsWith(QChar(20)))
            shown = shown.mid(1).trimmed();
        Label(places[slot++])->setText(Labelled(kPaFilterLabel[line.filter]) + QStringLiteral(" : ") + shown);
    }
}

void frmDisplayProductAnalysis::LoadReport()
{
    // The old rows and heading texts go before the key is checked, so neither an unknown key nor a
    // failed load leaves figures of an earlier run on screen.
    ClearReport();
    m_masters.clear();
    for (int i = 1; i <= 4; ++i)
        Label(i)->setText(QString());
    const KeyEntry* entry = Entry();
    if (!entry)
        return;
    Label(2)->setText(QStringLiteral("From %1 To %2")
                          .arg(StartingDate().toString(QStringLiteral("dd-MMM-yyyy")),
                               EndingDate().toString(QStringLiteral("dd-MMM-yyyy"))));
    SetHeadingLines(*entry);
    // Family 0 filters by department, company, type and style, family 1 by item group, sole, size
    // and shade; both also pass the item code and the period. The level tells the loader which
    // classification the rows stand for.
    const std::optional<clsDisplayProductAnalysis::Rows> rows =
        entry->family == 0
            ? m_loader.LoadProductAnalysisItem(entry->level, m_departmentCode, m_companyCode, m_typeCode, m_styleCode,
                                               m_itemCode, StartingDate(), EndingDate())
            : m_loader.LoadProductAnalysisItem1(entry->level, m_itemGroupCode, m_soleCode, m_sizeCode, m_shadeCode,
                                                m_itemCode, StartingDate(), EndingDate());
    // The loader has said why; the heading row alone stays, so nothing prints.
    if (!rows)
        throw dvError(5, QStringLiteral("The product analysis could not be loaded."), objectName());
    FillDisplayGrid(*rows);
}

void frmDisplayProductAnalysis::FillDisplayGrid(const clsDisplayProductAnalysis::Rows& rows)
{
    ClearReport();
    // Emptied together with the report rows, because one index serves both lists.
    m_masters.clear();
    if (!Entry())
        return;
    using R = clsDisplayProductAnalysis;
    // Every figure is kept at two decimals once; the percentages and totals come from those.
    double totals[ColumnCount] = {};
    // Adds one row to the grid, the report rows and m_masters, and returns its grid row. The Total
    // also gets an entry in m_masters, with an empty code string, so that the lists stay in step.
    const auto addRow = [&](clsReportRow line, const QString& name, const QString& codeString) {
        std::vector<QString> cells(ColumnCount);
        cells[ColName] = name;
        for (const auto& [column, value] : line.Amounts())
            cells[size_t(column)] = PaNumber(value);
        if (line.RowKind() != clsReportRow::Total) {
            // The loop above has already written the code as an amount, such as "17.00"; this
            // replaces it with the whole number "17". The Total has no code, so its two code cells
            // stay empty.
            cells[ColCode] = QString::number(qint64(line.Amount(ColCode)));
            cells[ColCodeString] = codeString;
        }
        m_masters.push_back({name, codeString});
        return AddReportRow(std::move(cells), std::move(line));
    };
    // Painting is held back until all rows and percentages are in place.
    Grid()->setRedraw(false);
    for (const R& row : rows) {
        clsReportRow line(clsReportRow::Entry, 0, 0);
        const double opQty = R::Round2(row.OpeningQty()), opAmt = R::Round2(row.OpeningAmt());
        const double purQty = R::Round2(row.PurchaseQty()), purAmt = R::Round2(row.PurchaseAmt());
        const double saleQty = R::Round2(row.SalesQty()), saleAmt = R::Round2(row.SalesAmt());
        const double consumption = R::Round2(row.ConsumptionAmt());
        // Derived from the rounded figures, so that the columns add up as displayed. Opening 10,
        // purchase 5 and sale 12 give a total of 15 and a closing quantity of 3. The closing
        // amount is not derived but comes from the loader.
        const double figures[][2] = {{ColOpQty, opQty},
                                     {ColOpAmt, opAmt},
                                     {ColPurQty, purQty},
                                     {ColPurAmt, purAmt},
                                     {ColTotQty, R::Round2(opQty + purQty)},
                                     {ColTotAmt, R::Round2(opAmt + purAmt)},
                                     {ColSaleQty, saleQty},
                                     {ColSaleAmt, saleAmt},
                                     {ColClgQty, R::Round2(opQty + purQty - saleQty)},
                                     {ColClgAmt, R::Round2(row.ClosingAmt())},
                                     {ColConsumption, consumption},
                                     {ColGpAmt, R::Round2(saleAmt - consumption)}};
        for (const auto& [column, value] : figures) {
            line.setAmount(int(column), value);
            // Sums the same rounded values the cells show, so the Total agrees with adding up the
            // column by hand.
            totals[int(column)] += value;
        }
        // A row's profit is measured against its consumption: sales of 150 with consumption of 120
        // give 25. Without consumption the result is 0.
        line.setAmount(ColGpPct, PaShare(saleAmt - consumption, consumption));
        // Kept as an amount of the report row, from where RowCode reads it back for the
        // drill-down.
        line.setAmount(ColCode, row.MasterCode());
        addRow(std::move(line), row.MasterName(), row.MasterCodeString());
    }
    // The sums are rounded once more on the way in, which removes the small binary remainders that
    // adding many decimals leaves.
    clsReportRow total(clsReportRow::Total, 0, 0);
    for (int column : {ColOpQty, ColOpAmt, ColPurQty, ColPurAmt, ColTotQty, ColTotAmt, ColSaleQty, ColSaleAmt,
                       ColClgQty, ColClgAmt, ColConsumption, ColGpAmt})
        total.setAmount(column, R::Round2(totals[column]));
    // The Total's %GP is the profit's share of the sales, not an average of the rows'.
    total.setAmount(ColGpPct, PaShare(total.Amount(ColGpAmt), total.Amount(ColSaleAmt)));
    const int totalRow = addRow(std::move(total), QStringLiteral("Total"), QString());
    VSFlexGrid* grid = Grid();
    grid->setCell(flexcpBackColor, totalRow, 0, totalRow, ColumnCount - 1, PaTotalsColour());

    // Each row's share of the column totals, and its sales against what was available.
    const struct
    {
        int column, of;
    } shares[] = {{ColOpPct, ColOpQty}, {ColPurPct, ColPurQty}, {ColTotPct, ColTotQty}, {ColSalePct, ColSaleQty},
                  {ColClgPct, ColClgQty}};
    // A second pass is needed because the shares depend on the finished totals. The Total row
    // takes part too: its share of itself is 100, or 0 where the column adds up to 0.
    for (int r = grid->FixedRows(); r < grid->Rows(); ++r) {
        // The report row is found through the index stored with the grid row, not through the row
        // number, which also counts the heading.
        const int index = grid->RowData(r).toInt();
        clsReportRow& line = EditRows().At(index);
        for (const auto& share : shares) {
            const double value = PaShare(line.Amount(share.of), R::Round2(totals[share.of]));
            line.setAmount(share.column, value);
            // The cell text was made in addRow before the shares were known, so both the stored
            // amount and the text have to be set here.
            grid->setTextMatrix(r, share.column, PaNumber(value));
        }
        // Sales as a percentage of opening plus purchase: 12 sold out of 15 gives 80. Nothing
        // available gives 0.
        const double move = PaShare(line.Amount(ColSaleQty), line.Amount(ColTotQty));
        line.setAmount(ColMove, move);
        grid->setTextMatrix(r, ColMove, PaNumber(move));
    }
    grid->setRedraw(true);
}

// Returns 0 for the Total and for a grid row without a report row; DrillDown takes 0 as nothing to
// open.
qint32 frmDisplayProductAnalysis::RowCode(int gridRow) const
{
    const clsReportRow* line = ReportRow(gridRow);
    return line && line->RowKind() != clsReportRow::Total ? qint32(line->Amount(ColCode)) : 0;
}

QString frmDisplayProductAnalysis::RowCodeString(int gridRow) const
{
    const clsReportRow* line = ReportRow(gridRow);
    if (!line || line->RowKind() == clsReportRow::Total)
        return QString();
    // The range check makes a row without a matching master entry yield an empty string instead of
    // reading outside the list.
    const int index = Grid()->RowData(gridRow).toInt();
    return index >= 0 && size_t(index) < m_masters.size() ? m_masters[size_t(index)].codeString : QString();
}

// ---- keys ------------------------------------------------------------------------------------

bool frmDisplayProductAnalysis::ListKey(QKeyEvent* event)
{
    // Esc closes whatever else is held.
    if (event->key() == Qt::Key_Escape) {
        close();
        return true;
    }
    return false;
}

bool frmDisplayProductAnalysis::ReadyToPrint(bool preview)
{
    // The heading and Total rows alone, or the heading row after a failed load: nothing to print.
    if (Grid()->Rows() <= Grid()->FixedRows() + 1) {
        DataManager().Information().Message(preview ? QStringLiteral("No Data For Printing")
                                                    : QStringLiteral("No Data Found for Print"),
                                            clsInformation::IconStop, clsInformation::StyleOk);
        return false;
    }
    // A page length without room for rows is refused before anything is asked or written.
    if (!clsReportPrintFile::PageLengthFits(clsProductAnalysisPrint::NoPageLength)) {
        DataManager().Information().Message(clsReportPrintFile::PageLengthMessage(clsProductAnalysisPrint::NoPageLength),
                                            clsInformation::IconWarning, clsInformation::StyleOk);
        return false;
    }
    // Reset for each print, so an earlier choice cannot carry over. It stays 0 in the consumption
    // view, whose writer takes no option.
    m_printOption = 0;
    // The consumption view prints without a choice; the others ask which figures.
    if (Grid()->ColHidden(ColConsumption)) {
        // The numbers have a meaning only together with the view: 2 is "With Qty Only" while the
        // percentages are hidden and "With Total Stock" while they are shown. WritePrintFile tests
        // the same columns to choose the writer that receives the number.
        const QList<QPair<QString, int>> options =
            Grid()->ColHidden(ColOpPct)
                ? QList<QPair<QString, int>>{{QStringLiteral("With Qty/Amount"), 1},
                                             {QStringLiteral("With Qty Only"), 2},
                                             {QStringLiteral("With Amount Only"), 3}}
                : QList<QPair<QString, int>>{{QStringLiteral("With Opening/Purchase"), 1},
                                             {QStringLiteral("With Total Stock"), 2}};
        m_printOption = modVoucherTypeSwitch::ChooseType(this, QStringLiteral("Printing Option"), options);
        // Closed without a choice: nothing is printed.
        if (m_printOption == 0)
            return false;
    }
    // The base class has its say last, once there is something to print, the page length fits and
    // an option is chosen.
    return frmReportWindow::ReadyToPrint(preview);
}

// ---- grid keys -------------------------------------------------------------------------------

namespace {

// The classifications of each family's levels 1 to 4 and their master kinds.
constexpr PaFilter kPaLevelFilter[2][4] = {{PaDept, PaComp, PaType, PaStyle}, {PaGroup, PaSole, PaSize, PaShade}};
// Same layout as kPaLevelFilter, by family and then by level less one. ChooseFilter passes the
// number as MasterFormType to the pick list.
constexpr int kPaLevelKind[2][4] = {{104, 101, 102, 103}, {5, 53, 51, 52}};
// The second index starts at 0 while levels start at 1, so indexing with the current level gives
// the key of the next one: family 0, level 1 leads to PROD_ANA_COMP.
const char* const kPaLevelKey[2][5] = {
    {"PROD_ANA_DEPT", "PROD_ANA_COMP", "PROD_ANA_TYPE", "PROD_ANA_STYL", "PROD_ANA_ITEM_1"},
    {"PROD_ANA_ITEM_GROUP", "PROD_ANA_SOLE", "PROD_ANA_SIZE", "PROD_ANA_SHADE", "PROD_ANA_ITEM_2"}};
// In the order of PaFilter. DrillDown appends "Code" and "Name" to form the property names of the
// window it opens, so a spelling here must match those properties.
const char* const kPaFilterProperty[] = {"Department", "Company", "Type",  "Style", "ItemGroup",
                                         "Sole",       "Size",    "Shade", "Item"};

} // namespace

// Returns pointers to the members behind a filter, so that ChooseFilter can change them through
// the result while others only read. A value outside the listed cases is treated as the item
// filter.
std::pair<qint32*, QString*> frmDisplayProductAnalysis::FilterOf(int filter)
{
    switch (filter) {
    case PaDept:
        return {&m_departmentCode, &m_departmentName};
    case PaComp:
        return {&m_companyCode, &m_companyName};
    case PaType:
        return {&m_typeCode, &m_typeName};
    case PaStyle:
        return {&m_styleCode, &m_styleName};
    case PaGroup:
        return {&m_itemGroupCode, &m_itemGroupName};
    case PaSole:
        return {&m_soleCode, &m_soleName};
    case PaSize:
        return {&m_sizeCode, &m_sizeName};
    case PaShade:
        return {&m_shadeCode, &m_shadeName};
    default:
        return {&m_itemCode, &m_itemName};
    }
}

// Handles the grid's keys; a shift of 0 means no modifier and 4 means Alt, as in Alt+F3. Errors
// raised by an action are reported here and do not leave the event handler.
void frmDisplayProductAnalysis::vsfDisplay_KeyDown(int& keyCode, int shift)
{
    try {
        const int key = keyCode;
        if (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space) {
            // A row with an empty first column opens nothing.
            if (!Grid()->TextMatrix(Grid()->Row(), 0).isEmpty())
                DrillDown();
        } else if (key == Qt::Key_F2 && (shift == 0 || shift == 4)) {
            if (AskNewPeriod())
                Reload();
        } else if (key >= Qt::Key_F5 && key <= Qt::Key_F8 && shift == 0) {
            // F5 to F8 become levels 1 to 4; whether the level applies to the current report is
            // decided in ChooseFilter.
            ChooseFilter(key - Qt::Key_F5 + 1);
        } else if (key == Qt::Key_F3 && shift == 0) {
            SwitchPercentView();
        } else if (key == Qt::Key_F3 && shift == 4) {
            SwitchConsumptionView();
        }
    } catch (...) {
        DataManager().Error().ErrorHandler(objectName(), QStringLiteral("vsfDisplay_KeyDown"));
    }
}

// Opens the same kind of window one level deeper for the current row. From PROD_ANA_COMP with
// department 3, the row of company 12 opens PROD_ANA_TYPE with DepartmentCode 3, CompanyCode 12
// and the same period.
void frmDisplayProductAnalysis::DrillDown()
{
    const KeyEntry* entry = Entry();
    const int row = Grid()->Row();
    // Level 5 has no next key in kPaLevelKey and no filter in kPaLevelFilter, so this test also
    // keeps the table accesses below within range.
    if (!entry || entry->level >= 5 || row < Grid()->FixedRows() || Grid()->RowHidden(row))
        return;
    const qint32 code = RowCode(row);
    const clsReportRow* line = ReportRow(row);
    if (code == 0 || !line)
        return;
    // Leads to the master's name and code string stored by addRow. It may be used without a range
    // check because ReportRow has already found a row here.
    const int index = Grid()->RowData(row).toInt();
    const RowMaster& master = m_masters[size_t(index)];
    clsWindowOpener::PropertyList properties{
        {QStringLiteral("FormType"), QString::fromLatin1(kPaLevelKey[entry->family][entry->level])}};
    const auto add = [&](int filter, qint32 value, const QString& name) {
        const QString property = QString::fromLatin1(kPaFilterProperty[filter]);
        properties.emplace_back(property + QStringLiteral("Code"), value);
        properties.emplace_back(property + QStringLiteral("Name"), name);
    };
    // The levels above keep their filters; the row's own level takes the row.
    for (int level = 1; level < entry->level; ++level) {
        const auto [filterCode, filterName] = FilterOf(kPaLevelFilter[entry->family][level - 1]);
        add(kPaLevelFilter[entry->family][level - 1], *filterCode, *filterName);
        // Below the first level the group's path is the one this window was given or the user
        // chose, as the rows no longer stand for groups.
        if (entry->family == 1 && level == 1)
            properties.emplace_back(QStringLiteral("ItemGroupString"), m_itemGroupString);
    }
    add(kPaLevelFilter[entry->family][entry->level - 1], code, master.name);
    // At the first level each row is itself an item group, so the path comes from the row.
    if (entry->family == 1 && entry->level == 1)
        properties.emplace_back(QStringLiteral("ItemGroupString"), master.codeString);
    properties.emplace_back(QStringLiteral("StartingDate"), StartingDate());
    properties.emplace_back(QStringLiteral("EndingDate"), EndingDate());
    clsWindowOpener::Open(QStringLiteral("frmDisplayProductAnalysis"), properties, this);
}

// Lets the user pick the master for one filter level and reloads if it changed. Levels deeper than
// the report's own are ignored: at level 2, F5 and F6 work while F7 and F8 do nothing.
void frmDisplayProductAnalysis::ChooseFilter(int level)
{
    const KeyEntry* entry = Entry();
    // Level 1 passes the next test even without a table entry, so a family is needed here; 0 makes
    // it the department filter.
    const int family = entry ? entry->family : 0;
    if (level > 1 && (!entry || entry->level < level))
        return;
    const auto [code, name] = FilterOf(kPaLevelFilter[family][level - 1]);
    // The list carries the answer back as well, and it is read by position below: 0 is FormType, 2
    // the code, 3 the name and 4 the code string. A new property must not shift these places.
    clsWindowOpener::PropertyList properties{{QStringLiteral("FormType"), frmUtilVchType::MastersWithAll},
                                             {QStringLiteral("MasterFormType"), kPaLevelKind[family][level - 1]},
                                             {QStringLiteral("MasterCode1"), *code},
                                             {QStringLiteral("MasterName1"), QVariant()},
                                             {QStringLiteral("MasterCodeString1"), QVariant()}};
    if (!clsWindowOpener::Open(QStringLiteral("frmUtilVchType"), properties, this))
        return;
    const qint32 chosen = properties[2].second.toInt();
    // A FormType that is not 0 on return, or the same code as before, leaves the filter alone and
    // spares a reload.
    if (properties[0].second.toInt() != 0 || chosen == *code)
        return;
    *code = chosen;
    *name = chosen == 0 ? AllEntryText() : properties[3].second.toString();
    // Nested windows inherit the group's path: the chosen group's own (none for all groups).
    if (family == 1 && level == 1)
        m_itemGroupString = chosen == 0 ? QString() : properties[4].second.toString();
    // The name and the group's path are set before this, because loading writes the heading lines
    // from them.
    Reload();
}

// Exchanges the four amount columns for the percentages, the total quantity and the movement, or
// back again. The quantity columns of opening, purchase, sale and closing stay as they are.
void frmDisplayProductAnalysis::SwitchPercentView()
{
    VSFlexGrid* grid = Grid();
    // True while the percentages are hidden, that is, when this call is to show them. Reading the
    // grid instead of a flag keeps the state in one place.
    const bool on = grid->ColHidden(ColOpPct);
    for (int c : {ColOpAmt, ColPurAmt, ColSaleAmt, ColClgAmt})
        grid->setColHidden(c, on);
    for (int c : {ColOpPct, ColPurPct, ColTotQty, ColTotPct, ColSalePct, ColClgPct, ColMove})
        grid->setColHidden(c, !on);
}

// Turns the consumption and profit columns on or off. While they are on, the opening and purchase
// columns are hidden and the total columns stand in for them.
void frmDisplayProductAnalysis::SwitchConsumptionView()
{
    VSFlexGrid* grid = Grid();
    const bool on = grid->ColHidden(ColConsumption);
    // The three arrays belong together by position: the total quantity, for example, is 700 wide
    // with the profit columns and 900 without.
    const int columns[] = {ColTotQty, ColTotAmt, ColSaleQty, ColSaleAmt, ColClgQty, ColClgAmt};
    const int narrow[] = {700, 1000, 800, 1000, 800, 1000};
    const int wide[] = {900, 1300, 900, 1300, 900, 1300};
    for (int i = 0; i < 6; ++i)
        grid->setColWidth(columns[i], on ? narrow[i] : wide[i]);
    for (int c : {ColOpQty, ColOpAmt, ColPurQty, ColPurAmt})
        grid->setColHidden(c, on);
    for (int c : {ColTotQty, ColTotAmt, ColMove, ColConsumption, ColGpAmt, ColGpPct})
        grid->setColHidden(c, !on);
    PlaceLabels();
}

void frmDisplayProductAnalysis::SortByCurrentColumn()
{
    frmReportWindow::SortByCurrentColumn();
    // After sorting, the selection goes to the first row below the heading and stays in the sorted
    // column.
    Grid()->Select(Grid()->FixedRows(), Grid()->Col());
}

// ---- printing --------------------------------------------------------------------------------

bool frmDisplayProductAnalysis::CanPrint() const
{
    // Printing is offered at all times; ReadyToPrint decides whether there is anything to print.
    return true;
}

void frmDisplayProductAnalysis::WritePrintFile(const PrintOptions& options)
{
    clsProductAnalysisPrint::Sheet sheet;
    const VSFlexGrid* grid = Grid();
    // Starts at row 0, so the heading row goes along as the first line of the sheet. Columns
    // hidden on screen are copied too, which keeps the cell positions equal to the column
    // constants.
    for (int r = 0; r < grid->Rows(); ++r) {
        QStringList cells;
        for (int c = 0; c < grid->Cols(); ++c)
            cells << grid->TextMatrix(r, c);
        sheet.rows.push_back(cells);
        // One mark for each entry of rows, at the same index, so that the writers can tell which
        // rows are hidden on screen.
        sheet.hidden.push_back(grid->RowHidden(r));
    }
    sheet.from = StartingDate();
    sheet.to = EndingDate();
    using F = clsProductAnalysisPrint::Filter;
    // Copies the current code and name of a filter next to its caption. Captions without a percent
    // mark, such as "Type", pass through Labelled unchanged.
    const auto filter = [this](const char* caption, int which) {
        const auto [code, name] = FilterOf(which);
        return F{Labelled(caption), *code, *name};
    };
    // The eight classification filters go in as pairs whatever the report key is, including those
    // of the other family; the item filter is not among them.
    sheet.filterLines = {{filter("%1", PaDept), filter("%2", PaComp)},
                         {filter("Type", PaType), filter("Style", PaStyle)},
                         {filter("ItemGroup", PaGroup), filter("%5", PaSole)},
                         {filter("%7", PaSize), filter("Shade", PaShade)}};
    // The writer of the view on screen.
    if (!grid->ColHidden(ColConsumption))
        clsProductAnalysisPrint::PrintProfitView(sheet, options);
    else if (grid->ColHidden(ColOpPct))
        clsProductAnalysisPrint::PrintQtyAmountReport(sheet, options, m_printOption);
    else
        clsProductAnalysisPrint::PrintStockAnalysis(sheet, options, m_printOption);
}
