/*
 * Shows one sales, purchase or issue / receipt analysis, driven by a table that maps the end of
 * the form type to a grid layout, a loader and a drill-down target. Set-up comes first:
 * CheckFormType finds the table entry, keeps it in m_key and has SetLayout build the columns. A
 * load then fetches the rows and fills the plain or the grouping grid; for the plain one it also
 * works out shares, print caption and footer from m_totals. Figures are held twice there, as
 * rounded cell text and as full numbers in the report rows, which sorting, shares and printing
 * read.
 */
#include "frmDisplayAnalysis.h"
#include "modAmountColumns.h"

#include "SmartStatusBar.h"
#include "VSFlexGroup.h"
#include "clsAnalysisPrint.h"
#include "clsCompany.h"
#include "clsConfigFeatureInventory.h"
#include "clsConfigInvLabel.h"
#include "clsDataManager.h"
#include "clsGridPrintRows.h"
#include "clsDisplayProductAnalysis.h"
#include "clsError.h"
#include "clsInformation.h"
#include "clsReportPrintFile.h"
#include "clsString.h"
#include "clsWindowOpener.h"
#include "frmUtilVchType.h"
#include "dvError.h"
#include "modBusy.h"
#include "modCommon.h"
#include "modVoucherType.h"
#include "modWindowRights.h"
#include "ui/VSFlexGrid.h"
#include "ui/VSFlexGridConstants.h"

#include <QApplication>
#include <QBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QTimer>

namespace {

constexpr int L = flexAlignLeftCenter;
constexpr int C = flexAlignCenterCenter;
constexpr int R = flexAlignRightCenter;

} // namespace

// What the loader of a key is given: a master's code or group path of the opener's slots.
enum class AnSource { None, Code1, Code2, Path1, Path2 };
// Decides which loader of m_analysis LoadRows calls, and with it how an entry's first and second
// are read: Item and Account take a code and then a path, Master takes two codes, Group takes two
// paths, and Features and ShadeSize use neither.
enum class AnLoader { Item, Account, Master, Group, Features, ShadeSize };
// Where a drill-down's master comes from: the row, or this window's first or second master.
enum class AnFrom { None, Row, This1, This2 };

// A report of the analysis: its suffix (and for the item-wise and party-wise reports whether
// it is the one-master form), the layout and its first heading, the heading lines (%1 and %2
// the names of the opener's masters), the grid's changes, the width file, the loader and the
// narrower report Enter opens from a summary row.
struct AnalysisKey
{
    // Compared with m_formType after its first six characters, so "SALES_ITEM_WISE" is looked up
    // as "ITEM_WISE". Key() returns the first match, so a suffix may stand twice only if Key()
    // also tells the two apart by oneMaster.
    const char* suffix;
    bool oneMaster;
    // False keeps the entry from windows with the "ISRCT_" prefix; the two classification reports
    // are kept out this way.
    bool issueToo;
    // 1 to 4 are column sets of the plain grid, 6 and 7 go to the grouping grid. SetLayout sends a
    // number without its own case to the grouping branch, so a new plain layout needs a case there
    // and in FillDisplayData and SetFooterTotals.
    int layout;
    const char* heading;
    const char* line1;
    // Null leaves the third heading label hidden, while an empty string shows it without text. The
    // one-master PARTY_WISE entry uses the empty string, because LoadReport writes the period into
    // that label.
    const char* line3;
    bool unitHidden;
    bool percent;
    // Entries with the same name ask for the same stored column widths, as ONE_PARTY_ALL_ITEM and
    // ONE_ITEM_ALL_PARTY do.
    const char* widthKey;
    AnLoader loader;
    // These slots follow the loader's arguments, not the heading lines. ONE_PARTY_GROUP_ITEM takes
    // the party from Code2 and the item group from Path1, while its headings name the item group
    // first.
    AnSource first;
    AnSource second;
    // Handed to the loader as text, except that Master turns it into a number, so it must stay
    // numeric there. AddUnmoved reads it too: on the Item and Account loaders an empty flag means
    // a list of single items or parties, not of groups.
    const char* flag;
    // Drill-down from a summary row: the new report and where its slots come from.
    const char* drillTo;
    // A master source fills both MasterCode and MasterName of a slot in the new window, a path
    // source its CodeString. Only layout 1 reads these; DrillDown sets the slots of layout 3
    // itself, so they stay None in those entries.
    AnFrom master1, path1, master2, path2;
};

namespace {

using S = AnSource;
using D = AnFrom;
using LD = AnLoader;

// clang-format off
const AnalysisKey kAnKeys[] = {
    {"ITEM_WISE", true, true, 2, nullptr, "Item Name : %1", nullptr, false, false, "AnalItem1", LD::Master, S::Code1, S::None, "6", nullptr, D::None, D::None, D::None, D::None},
    {"ITEM_WISE", false, true, 1, "Item Name", "@Item Group : %2|All Items", nullptr, false, true, "AnalItem2", LD::Item, S::None, S::Path2, "", "ITEM_WISE", D::Row, D::None, D::None, D::None},
    {"PARTY_WISE", true, true, 4, nullptr, "Account Name : %1", "", false, false, "AnalPt4", LD::Master, S::Code1, S::None, "2", nullptr, D::None, D::None, D::None, D::None},
    {"PARTY_WISE", false, true, 3, "Account Name", "@Account Group : %2|All Parties", nullptr, false, false, "AnalPt3", LD::Account, S::None, S::Path2, "", nullptr, D::None, D::None, D::None, D::None},
    {"ITEM_GROUP_WISE", false, true, 1, "Item Group Name", "All Item Groups", nullptr, false, true, "AnalItem", LD::Item, S::None, S::None, "AIG", "ITEM_WISE", D::Row, D::None, D::Row, D::Row},
    {"PARTY_GROUP_WISE", false, true, 3, "Account Group Name", "All Account Groups", nullptr, false, false, "AnalPt", LD::Account, S::None, S::None, "AAG", nullptr, D::None, D::None, D::None, D::None},
    {"ONE_PARTY_ALL_ITEM", false, true, 1, "Item Name", "All Items", "Account Name : %1", false, true, "AnalItem", LD::Item, S::Code1, S::None, "", "ONE_ITEM_ONE_PARTY", D::Row, D::None, D::This1, D::None},
    {"ONE_PARTY_GROUP_ITEM", false, true, 1, "Item Name", "Item Group : %1", "Account Name : %2", false, true, "AnalItem", LD::Item, S::Code2, S::Path1, "", "ONE_ITEM_ONE_PARTY", D::Row, D::None, D::This2, D::None},
    {"ONE_PARTY_ALL_GROUP", false, true, 1, "Item Group Name", "All Item Groups", "Account Name : %1", false, true, "AnalItem", LD::Item, S::Code1, S::None, "AIG", "ONE_PARTY_GROUP_ITEM", D::Row, D::Row, D::This1, D::None},
    {"ONE_GROUP_ALL_ITEM", false, true, 1, "Item Name", "All Items", "Account Group : %1", false, true, "AnalItem", LD::Group, S::Path1, S::Path2, "GAAI", "ONE_ITEM_GROUP_PARTY", D::This1, D::This1, D::Row, D::None},
    {"GROUP_PARTY_GROUP_ITEM", false, true, 1, "Item Name", "Item Group : %1", "Account Group : %2", false, true, "AnalItem", LD::Group, S::Path2, S::Path1, "GAGI", "ONE_ITEM_GROUP_PARTY", D::This2, D::This2, D::Row, D::None},
    {"ONE_ITEM_ALL_PARTY", false, true, 1, "Account Name", "All Accounts", "Item Name : %1", true, true, "AnalItem", LD::Account, S::Code1, S::None, "", "ONE_ITEM_ONE_PARTY", D::This1, D::None, D::Row, D::None},
    {"ONE_ITEM_GROUP_PARTY", false, true, 1, "Account Name", "Account Group : %1", "Item Name : %2", true, true, "AnalItem", LD::Account, S::Code2, S::Path1, "", "ONE_ITEM_ONE_PARTY", D::This2, D::None, D::Row, D::None},
    {"ONE_ITEM_ALL_GROUP", false, true, 1, "Account Group Name", "All Account Groups", "Item Name : %1", true, true, "AnalItem", LD::Account, S::Code1, S::None, "AAG", "ONE_ITEM_GROUP_PARTY", D::Row, D::Row, D::This1, D::None},
    {"ONE_GROUP_ALL_PARTY", false, true, 1, "Account Name", "All Accounts", "Item Group : %1", true, true, "AnalItem", LD::Group, S::Path1, S::Path2, "GIAA", "ONE_PARTY_GROUP_ITEM", D::This1, D::This1, D::Row, D::None},
    {"GROUP_ITEM_GROUP_PARTY", false, true, 1, "Account Name", "Account Group : %1", "Item Group : %2", true, true, "AnalItem", LD::Group, S::Path2, S::Path1, "GIGA", "ONE_PARTY_GROUP_ITEM", D::This2, D::This2, D::Row, D::None},
    {"ONE_ITEM_ONE_PARTY", false, true, 2, nullptr, "Item Name : %1", "Account Name : %2", false, false, "Anal1Item", LD::Master, S::Code1, S::Code2, "6", nullptr, D::None, D::None, D::None, D::None},
    {"ITEM_SPC_FEATURE", false, false, 6, nullptr, "All Items", nullptr, false, false, "AnalItemSp", LD::Features, S::None, S::None, "", nullptr, D::None, D::None, D::None, D::None},
    {"ITEM_SHADE_SIZE", false, false, 7, nullptr, "All Items", nullptr, false, false, "AnalItemSh", LD::ShadeSize, S::None, S::None, "", nullptr, D::None, D::None, D::None, D::None},
};
// clang-format on

// Figures are written "#0.00" (a negative zero as zero).
QString AnNumber(double value)
{
    const double v = clsDisplayProductAnalysis::Round2(value);
    // A negative zero compares equal to 0 and would print as "-0.00", so it is swapped for a plain
    // zero. The test comes after the rounding because a tiny negative value may become zero only
    // then.
    return QString::number(v == 0 ? 0.0 : v, 'f', 2);
}

// Text for totals and counts, grouped by the shared string helper. The number of decimals is
// narrowed to quint8, so it must lie between 0 and 255; the row count passes 0.
QString AnGrouped(double value, int decimals = 2)
{
    return DataManager().String1().ChangeInThousand(value, quint8(decimals), false);
}

// Percentage of part in whole. A zero whole gives 0 instead of a division by zero, which happens
// when outgoing and incoming figures cancel out. A part of 250 in a whole of 1000 gives 25;
// opposite signs give a negative share.
double AnShare(double part, double whole)
{
    return whole == 0 ? 0 : part * 100 / whole;
}

// Grid columns of the layouts.
namespace col {
// Layout 1.
constexpr int Name = 0, Unit = 1, QtyOut = 2, QtyIn = 3, QtyNet = 4, AmtOut = 5, AmtIn = 6, AmtNet = 7, Code = 8,
              Path = 9, QtyPct = 10, AmtPct = 11;
// Layout 2.
constexpr int LineQty = 4, LineAmt = 6, LineCode = 7, LineType = 8;
// Layout 3.
constexpr int PartyOut = 1, PartyIn = 2, PartyNet = 3, PartyCode = 4, PartyPath = 5, PartyPct = 6;
// Layout 4.
constexpr int VchAmt = 2, VchCode = 3, VchType = 4;
} // namespace col

} // namespace

// Prepares what does not depend on the report. The form type is not read yet: CheckFormType later
// replaces this title and shows Label(3) again if the table entry has a third line.
frmDisplayAnalysis::frmDisplayAnalysis(QWidget* owner) : frmReportWindow(owner, "frmDisplayAnalysis")
{
    setWindowTitle(QStringLiteral("Sales Analysis"));
    QFont title = Label(0)->font();
    title.setPointSize(12);
    title.setBold(true);
    Label(0)->setFont(title);
    Label(0)->setAlignment(Qt::AlignCenter);
    UseTwoHeadingLines();
    Label(3)->hide();
    Label(4)->hide();
    VSFlexGrid* grid = Grid();
    connect(grid, &VSFlexGrid::KeyDown, this, &frmDisplayAnalysis::vsfDisplay_KeyDown);
    connect(grid, &VSFlexGrid::DblClick, this, [this] {
        // A double click acts as Enter without modifiers. The handler takes the key by reference,
        // so it needs a variable and not the constant.
        int key = Qt::Key_Return;
        vsfDisplay_KeyDown(key, 0);
    });
}

frmDisplayAnalysis::~frmDisplayAnalysis() = default;

// Finds the table entry for m_formType, or null if the prefix or the suffix is unknown. The suffix
// must match in full, and an issue / receipt window also needs issueToo. The pointer leads into a
// static table, so it can be kept without owning it.
const AnalysisKey* frmDisplayAnalysis::Key() const
{
    const QString prefix = m_formType.left(6);
    const bool known = prefix == QLatin1String("SALES_") || prefix == QLatin1String("PURCH_");
    if (!known && prefix != QLatin1String("ISRCT_"))
        return nullptr;
    const QString suffix = m_formType.mid(6);
    for (const AnalysisKey& key : kAnKeys) {
        if (suffix != QLatin1String(key.suffix) || (!known && !key.issueToo))
            continue;
        // These two suffixes stand in the table twice. For SALES_ITEM_WISE the one-master form
        // gives the voucher list of layout 2, the other form the item list of layout 1.
        const bool twoForms = suffix == QLatin1String("ITEM_WISE") || suffix == QLatin1String("PARTY_WISE");
        if (!twoForms || key.oneMaster == OneMaster())
            return &key;
    }
    return nullptr;
}

QString frmDisplayAnalysis::GridSettingsKey() const
{
    // Empty until CheckFormType has found an entry, and again after a failed set-up.
    return m_key ? QString::fromLatin1(m_key->widthKey) : QString();
}

// ---- set-up --------------------------------------------------------------------------------

bool frmDisplayAnalysis::SetUpReport()
{
    ShowBusy(QStringLiteral("Loading . . ."));
    bool ready = false;
    try {
        CheckFormType();
        // CheckFormType reports an unknown form type itself and leaves m_key null, so a missing
        // entry and a thrown error both end with ready at false.
        ready = m_key != nullptr;
    } catch (...) {
        // m_key is set midway through CheckFormType, so an error in SetLayout would leave it
        // pointing at an entry whose grid is half made. With null, LoadReport returns at once.
        m_key = nullptr;
        DataManager().Error().ErrorHandler(objectName(), QStringLiteral("CheckFormType"));
    }
    HideBusy();
    // An unknown key or a set-up that failed opens nothing half-built.
    if (!ready)
        QTimer::singleShot(0, this, &QWidget::close);
    // The close above is queued for the event loop and not called directly, so the caller gets
    // this result before the window goes.
    return ready;
}

// Turns m_formType into titles, flags, m_key and a finished grid. The order matters: SetLayout
// reads m_key and puts both flags into the column headings, so they must be set before it runs.
void frmDisplayAnalysis::CheckFormType()
{
    setSort(-1, 0);
    ResolvePeriod(false);
    // Five characters are enough to choose the title. Whatever is neither SALES nor PURCH takes
    // the issue / receipt branch, and Key() below then turns away prefixes other than "ISRCT_".
    const QString prefix = m_formType.left(5);
    QString title;
    if (prefix == QLatin1String("SALES")) {
        title = QStringLiteral("Sales Analysis");
        // The flag serves twice: as a word in headings and help, such as "NetSaleQty", and as an
        // argument of the loaders. Changing its text for display would also change what the
        // loaders receive.
        m_transFlag = QStringLiteral("Sale");
        m_returnFlag = QStringLiteral("Return");
    } else if (prefix == QLatin1String("PURCH")) {
        title = QStringLiteral("Purchase Analysis");
        m_transFlag = QStringLiteral("Purc.");
        m_returnFlag = QStringLiteral("Return");
    } else {
        title = QStringLiteral("Issue / Receipt Analysis");
        m_transFlag = QStringLiteral("Issue");
        m_returnFlag = QStringLiteral("Receipt");
    }
    m_key = Key();
    if (!m_key) {
        modGloble::ShowMessage(QStringLiteral("Invalid Value"), clsInformation::IconStop, clsInformation::StyleOk);
        return;
    }
    SetTitle(title);
    setWindowTitle(title);
    Label(1)->setText(Line(m_key->line1));
    if (m_key->line3) {
        Label(3)->setText(Line(m_key->line3));
        Label(3)->show();
    }
    SetLayout();
    QString help = QStringLiteral("F2=>Date Range  ");
    if (m_key->percent)
        help += QStringLiteral("F3=>% ") + m_transFlag;
    // The filter keys the grid answers, named as the company names its inventory labels.
    const clsCompany* company = OpenCompany();
    if (company && company->ConfigInventory() && company->ConfigInventory()->MaintainItemSplFeature()) {
        // Without label settings the help line just leaves out the names; the keys themselves
        // depend only on the MaintainItemSplFeature setting.
        const std::shared_ptr<clsConfigInvLabel> l = company->ConfigInvLabel();
        if (l)
            help += QStringLiteral(" F5=>%1 F6=>%2 F7=>%3 F8=>%4").arg(l->Label1(), l->Label2(), l->Label3(), l->Label4());
    }
    SetHelpLine(help);
    setRememberedRow(1);
}

// Turns a heading pattern of the table into text with the names of the opener's masters. "@Item
// Group : %2|All Items" with a second master named Bolts gives "Item Group : Bolts"; with
// m_masterCode2 at 0 it gives "All Items".
QString frmDisplayAnalysis::Line(const char* pattern) const
{
    QString text = QString::fromLatin1(pattern);
    // "@with|without": the first when a second master is chosen.
    if (text.startsWith(QLatin1Char('@'))) {
        const QStringList forms = text.mid(1).split(QLatin1Char('|'));
        text = m_masterCode2 != 0 ? forms.value(0) : forms.value(1);
    }
    // One pass, so a master named "%2" stays as it is.
    QString out;
    for (int i = 0; i < text.size(); ++i) {
        // The check on i + 1 keeps the look-ahead inside the text when a pattern ends in a percent
        // sign. A percent sign not followed by 1 or 2 is copied as it stands.
        if (text[i] == QLatin1Char('%') && i + 1 < text.size() && (text[i + 1] == QLatin1Char('1') || text[i + 1] == QLatin1Char('2'))) {
            out += text[i + 1] == QLatin1Char('1') ? m_masterName1 : m_masterName2;
            ++i;
        } else {
            out += text[i];
        }
    }
    return out;
}

QString frmDisplayAnalysis::PeriodLine() const
{
    return QStringLiteral("From %1 To %2")
        .arg(StartingDate().toString(QStringLiteral("dd-MMM-yyyy")), EndingDate().toString(QStringLiteral("dd-MMM-yyyy")));
}

// Builds the columns of the entry's layout; LoadReport later replaces rows only. The column order
// must agree with the constants in col and with the plain indices in FillDisplayData, and the
// widths are in twips.
void frmDisplayAnalysis::SetLayout()
{
    m_gridLayout = m_key->layout;
    const QString t = m_transFlag, r = m_returnFlag;
    const QString heading = m_key->heading ? QString::fromLatin1(m_key->heading) : QString();
    switch (m_gridLayout) {
    case 1: {
        // Columns 8 and 9 carry the master's code and group path and stay hidden. Columns 10 and
        // 11 hold the shares and start hidden; SwitchPercentView shows them.
        std::vector<ReportColumn> columns = {
            {heading, 2100, L},          {QStringLiteral("Unit"), 700, L}, {t + QStringLiteral("Qty"), 1200, R},
            {r + QStringLiteral("Qty"), 900, R}, {QStringLiteral("Net") + t + QStringLiteral("Qty"), 1200, R},
            {t + QStringLiteral("Amt"), 1550, R}, {r + QStringLiteral("Amt"), 950, R},
            {QStringLiteral("Net") + t + QStringLiteral("Amt"), 1550, R}, {QString(), 0, R, true}, {QString(), 0, R, true},
            {QStringLiteral("% ") + t + QStringLiteral("Qty"), 1200, R, true},
            {QStringLiteral("% ") + t + QStringLiteral("Amt"), 1200, R, true}};
        if (m_key->unitHidden) {
            // The name takes over the unit's room, 2100 + 700 = 2800. The unit column is hidden
            // and not removed, so the indices of the columns after it still hold.
            columns[0].width += columns[1].width;
            columns[1].hidden = true;
        }
        SetColumns(columns);
        break;
    }
    case 2: {
        std::vector<ReportColumn> columns = {
            {QStringLiteral("Date"), 1300, C},   {QStringLiteral("Type"), 700, C}, {QStringLiteral("Party Name"), 3050, L},
            {QStringLiteral("Vch No"), 1000, C}, {QStringLiteral("Qty."), 1400, R}, {QStringLiteral("Unit"), 800, L},
            {QStringLiteral("Amount"), 1900, R}, {QString(), 0, -1, true},         {QString(), 0, -1, true}};
        // With the party chosen its column gives its room to the others.
        if (m_formType.endsWith(QLatin1String("ONE_ITEM_ONE_PARTY"))) {
            // Four columns get 500 each and the amount 1000, which hands out 3000 of the 3050
            // twips the party column had. The column itself stays, so the indices after it do not
            // shift.
            columns[2].hidden = true;
            for (int c : {1, 3, 4, 5})
                columns[size_t(c)].width += 500;
            columns[6].width += 1000;
        }
        SetColumns(columns);
        break;
    }
    case 3:
        SetColumns({{heading, 3850, L},
                    {t + QStringLiteral(" Amt."), 2000, R},
                    {r + QStringLiteral(" Amt."), 1500, R},
                    {QStringLiteral("Net ") + t + QStringLiteral(" Amt."), 2000, R},
                    {QString(), 0, R, true},
                    {QString(), 0, R, true},
                    {QStringLiteral("%Amt"), 800, R}});
        break;
    case 4:
        // This list has three visible columns of 1500 + 1850 + 2300 = 5650 twips, so the window is
        // narrowed to 6500 twips, converted to pixels. The height is kept.
        resize(6500 / VSFlexGrid::TwipsPerPixel, height());
        SetColumns({{QStringLiteral("Date"), 1500, C},
                    {QStringLiteral("Bill/Vch No."), 1850, C},
                    {QStringLiteral("Amount"), 2300, R},
                    {QString(), 0, -1, true},
                    {QString(), 0, -1, true}});
        // The period stands on the second heading line.
        Label(2)->hide();
        Label(3)->show();
        break;
    default: {
        // The classification reports stand in the grouping grid in place of the plain one.
        m_group = new VSFlexGroup(this);
        m_group->setObjectName(QStringLiteral("VSFlexGroup1"));
        // The box that holds the plain grid is searched for, and the grouping grid takes the same
        // place in it with a stretch of 1. The plain grid is hidden but kept, because code shared
        // by all layouts still calls Grid().
        for (QBoxLayout* box : findChildren<QBoxLayout*>()) {
            const int at = box->indexOf(Grid());
            if (at >= 0) {
                box->insertWidget(at, m_group, 1);
                break;
            }
        }
        Grid()->hide();
        m_group->setSumCol1(2);
        VSFlexGrid* g = m_group->FlexGrid();
        g->setCols(7);
        g->setRows(1);
        const std::shared_ptr<clsConfigInvLabel> l = OpenCompany() ? OpenCompany()->ConfigInvLabel() : nullptr;
        // n must be 1 to 7; it is not checked. Without a company or label settings the text is
        // empty, so the column appears with a blank heading.
        const auto label = [&](int n) {
            if (!l)
                return QString();
            const QString labels[] = {l->Label1(), l->Label2(), l->Label3(), l->Label4(),
                                      l->Label5(), l->Label6(), l->Label7()};
            return labels[n - 1];
        };
        // Row 0 serves layout 6 and row 1 layout 7. Both follow the cell order of FillGroupGrid,
        // five texts and then quantity and amount; changing one place alone would put headings
        // over the wrong data.
        const QString headings[2][7] = {
            {QStringLiteral("Item Name"), label(1), label(2), label(3), label(4), QStringLiteral("Qty"), QStringLiteral("Amount")},
            {QStringLiteral("Item Name"), QStringLiteral("Item Group"), label(6), label(7), label(5), QStringLiteral("Qty"),
             QStringLiteral("Amount")}};
        for (int c = 0; c < 7; ++c) {
            g->setTextMatrix(0, c, headings[m_gridLayout == 6 ? 0 : 1][c]);
            g->setColWidth(c, c == 0 ? 2100 : c == 6 ? 1500 : 1300);
            g->setColAlignment(c, c >= 5 ? R : L);
            g->setFixedAlignment(c, c >= 5 ? R : L);
        }
        m_group->Update();
        Label(5)->hide();
        // The widths saved under the layout's key go to the plain grid, as in every layout;
        // the grouping grid keeps its own.
        break;
    }
    }
    // The amounts show grouped as the footer's totals do; the cells keep the plain figures.
    VSFlexGrid* grid = m_group ? m_group->FlexGrid() : Grid();
    // Each column is reset first, so that only the amount columns named below show a text
    // different from their cell.
    for (int c = 0; c < grid->Cols(); ++c)
        grid->setColShownText(c, {});
    switch (m_gridLayout) {
    case 1: modAmountColumns::ShowGrouped(*grid, {col::AmtOut, col::AmtIn, col::AmtNet}); break;
    case 2: modAmountColumns::ShowGrouped(*grid, {col::LineAmt}); break;
    case 3: modAmountColumns::ShowGrouped(*grid, {col::PartyOut, col::PartyIn, col::PartyNet}); break;
    case 4: modAmountColumns::ShowGrouped(*grid, {col::VchAmt}); break;
    default: modAmountColumns::ShowGrouped(*grid, {6}); break;
    }
    // Stored widths come last, because SetColumns and the width changes above would overwrite
    // them.
    RestoreWidths(GridSettingsKey(), true);
}

// ---- loading -------------------------------------------------------------------------------

std::optional<clsDisplayAnalysis::Rows> frmDisplayAnalysis::LoadRows() const
{
    // The two helpers turn a table slot into an argument; None or a slot of the other kind gives
    // code 0 or an empty path. For ONE_ITEM_GROUP_PARTY the account loader thus gets
    // m_masterCode2, the item, and m_codeString1, the path of the account group.
    const auto code = [this](AnSource s) {
        return s == AnSource::Code1 ? m_masterCode1 : s == AnSource::Code2 ? m_masterCode2 : 0;
    };
    const auto path = [this](AnSource s) {
        return s == AnSource::Path1 ? m_codeString1 : s == AnSource::Path2 ? m_codeString2 : QString();
    };
    const QString flag = QString::fromLatin1(m_key->flag);
    const QDate& from = StartingDate();
    const QDate& to = EndingDate();
    const qint32* f = m_filters;
    switch (m_key->loader) {
    case AnLoader::Item:
        return m_analysis.LoadAnalysisItem(code(m_key->first), path(m_key->second), from, to, flag, m_transFlag, f[0],
                                           f[1], f[2], f[3]);
    case AnLoader::Account:
        return m_analysis.LoadAnalysisAccount(code(m_key->first), path(m_key->second), from, to, flag, m_transFlag);
    case AnLoader::Master:
        // The flag is a number here, "6" in the item entries and "2" in the party entry; toInt
        // would make 0 of any other text. The second code is 0 except for ONE_ITEM_ONE_PARTY,
        // where it narrows the item's entries to one party.
        return m_analysis.LoadAnalysisMaster(flag.toInt(), code(m_key->first), from, to, m_transFlag,
                                             code(m_key->second), f[0], f[1], f[2], f[3]);
    case AnLoader::Group:
        return m_analysis.LoadAnalysisGroup(path(m_key->first), path(m_key->second), from, to, flag, m_transFlag,
                                            f[0], f[1], f[2], f[3]);
    case AnLoader::Features:
        // The classification loaders are told the kind of report by the five-character prefix,
        // "SALES" or "PURCH", and not by m_transFlag.
        return m_analysis.LoadProductAnalysis2(m_formType.left(5), from, to, f[0], f[1], f[2], f[3]);
    case AnLoader::ShadeSize:
        return m_analysis.LoadProductAnalysis3(m_formType.left(5), from, to, f[0], f[1], f[2], f[3]);
    }
    // Reached only by a loader value without a case above. LoadReport treats the empty result as a
    // failed load.
    return std::nullopt;
}

// Loads for the current period, masters and filters and refills the grid. AddUnmoved works on the
// fetched rows before they are filled in, so the rows it adds are counted in RowCount like the
// others.
void frmDisplayAnalysis::LoadReport()
{
    if (!m_key)
        return;
    Label(2)->setText(PeriodLine());
    // Layout 4 shows the period in Label(3), as Label(2) is hidden there. Label(2) is still
    // written above, because WritePrintFile takes the period from it.
    if (m_gridLayout == 4)
        Label(3)->setText(PeriodLine());
    std::optional<clsDisplayAnalysis::Rows> rows = LoadRows();
    // The loader has said why; the rows and totals of the last load stay.
    if (!rows)
        throw dvError(5, QStringLiteral("The analysis could not be loaded."), objectName());
    if (m_showUnmoved)
        AddUnmoved(*rows);
    if (m_group)
        FillGroupGrid(*rows);
    else
        FillDisplayData(*rows);
}

void frmDisplayAnalysis::AddUnmoved(clsDisplayAnalysis::Rows& rows) const
{
    // Lists of items or parties only: the item and party rows of the loaders (not their group
    // rows), under the group path that restricts the rows themselves.
    const QString flag = QString::fromLatin1(m_key->flag);
    // The Item loader also serves the group list with flag "AIG", so the loader alone does not
    // prove that the rows are items. For the Group loader the flag says whether the rows are items
    // or parties.
    const bool items = (m_key->loader == AnLoader::Item && flag.isEmpty()) || flag == QLatin1String("GAAI") ||
                       flag == QLatin1String("GAGI");
    const bool parties = (m_key->loader == AnLoader::Account && flag.isEmpty()) || flag == QLatin1String("GIAA") ||
                         flag == QLatin1String("GIGA");
    if (!items && !parties)
        return;
    // GAAI and GIAA list all items or all accounts, and their one group restricts the other side,
    // so no path applies to the rows. In the other lists m_key->second is the rows' own group:
    // GROUP_PARTY_GROUP_ITEM has Path1 there, the item group.
    const AnSource source = flag == QLatin1String("GAAI") || flag == QLatin1String("GIAA") ? AnSource::None : m_key->second;
    const QString path = source == AnSource::Path1 ? m_codeString1 : source == AnSource::Path2 ? m_codeString2 : QString();
    clsDisplayAnalysis::AddUnmoved(rows, items ? 6 : 2, path);
}

// Fills the grouping grid of layouts 6 and 7. Unlike FillDisplayData it keeps no report rows,
// paths or totals, so drill-down, footer and print do not apply to these layouts.
void frmDisplayAnalysis::FillGroupGrid(const clsDisplayAnalysis::Rows& rows)
{
    VSFlexGrid* g = m_group->FlexGrid();
    std::vector<std::vector<QString>> lines;
    lines.reserve(size_t(rows.size()));
    for (const clsDisplayAnalysis& row : rows) {
        if (m_gridLayout == 6)
            lines.push_back({row.MasterName(), row.Department(), row.BrandName(), row.ProdType(), row.ProdStyle(),
                             AnNumber(row.QuantityIn()), AnNumber(row.AmountIn())});
        else
            lines.push_back({row.MasterName(), row.ItemGroup(), row.Shade(), row.Size(), row.Sole(),
                             AnNumber(row.QuantityIn()), AnNumber(row.AmountIn())});
    }
    g->setRedraw(false);
    // Keeps the heading row that SetLayout wrote, as it is not written again here. The new lines
    // are complete by now, so the old rows go only once their replacements exist.
    g->setRows(1);
    for (auto& line : lines)
        g->AddItem(std::move(line));
    g->setRedraw(true);
    m_group->Update();
}

// Works in three passes: it makes cells, report rows and totals in memory, then replaces the
// grid's rows, then writes the shares, which need the finished totals. m_paths and m_marks are
// filled in the order of the report rows, so the one index kept in RowData serves all three.
void frmDisplayAnalysis::FillDisplayData(const clsDisplayAnalysis::Rows& rows)
{
    // Every line is made first, so that a failure leaves the rows and totals on screen as
    // they were.
    struct Made
    {
        std::vector<QString> cells;
        clsReportRow line;
        QString path;
        int colour = 0; // 1 blue, 2 red
    };
    std::vector<Made> made;
    made.reserve(size_t(rows.size()));
    Totals totals;
    // Must equal the number of columns SetLayout makes, hidden ones included. The cells are
    // written with unchecked indices, so a column added there needs its place here.
    const int cols = m_gridLayout == 1 ? 12 : m_gridLayout == 2 ? 9 : m_gridLayout == 3 ? 7 : 5;
    const bool itemWithParty = m_formType.endsWith(QLatin1String("ONE_ITEM_ONE_PARTY"));
    for (const clsDisplayAnalysis& row : rows) {
        Made m;
        m.cells.resize(size_t(cols));
        auto& c = m.cells;
        clsReportRow& line = m.line;
        // Keeps a figure in both forms: 10.333 stays whole in the report row, while the cell reads
        // "10.33". Later steps take the number from the row, so roundings do not add up.
        const auto put = [&](int column, double value) {
            line.setAmount(column, value);
            c[size_t(column)] = AnNumber(value);
        };
        switch (m_gridLayout) {
        case 1: {
            c[col::Name] = row.MasterName();
            c[col::Unit] = row.UnitName();
            put(col::QtyOut, row.QuantityOut());
            put(col::QtyIn, row.QuantityIn());
            // Net is the outgoing minus the incoming figure: 100 and 15 give 85. FirstTotal and
            // SecondTotal add up these nets and are the base of the percentages.
            put(col::QtyNet, row.QuantityOut() - row.QuantityIn());
            put(col::AmtOut, row.AmountOut());
            put(col::AmtIn, row.AmountIn());
            put(col::AmtNet, row.AmountOut() - row.AmountIn());
            // The code is stored as an amount as well, which is where RowCode finds it. A double
            // holds any qint32 exactly, so nothing is lost on the way back.
            line.setAmount(col::Code, row.Code());
            c[col::Code] = QString::number(row.Code());
            c[col::Path] = row.CodeString();
            m.path = row.CodeString();
            totals.FirstTotal += row.QuantityOut() - row.QuantityIn();
            totals.SecondTotal += row.AmountOut() - row.AmountIn();
            totals.QuantityOutTotal += row.QuantityOut();
            totals.QuantityInTotal += row.QuantityIn();
            totals.AmountOutTotal += row.AmountOut();
            totals.AmountInTotal += row.AmountIn();
            break;
        }
        case 2:
            // The row is replaced by a voucher entry before put is called; assigning it later
            // would wipe the amounts already stored in it.
            line = clsReportRow(clsReportRow::Entry, row.VchType(), row.Code());
            line.setVchDate(row.VchDate());
            c[0] = row.VchDate().toString(QStringLiteral("dd-MM-yyyy"));
            c[1] = modGloble::VoucherTypeCode(row.VchType());
            if (!itemWithParty)
                c[2] = row.MasterName();
            c[3] = row.VchNo();
            put(col::LineQty, row.QuantityIn());
            c[5] = row.UnitName();
            put(col::LineAmt, row.AmountIn());
            c[col::LineCode] = QString::number(row.Code());
            c[col::LineType] = QString::number(row.VchType());
            totals.FirstTotal += row.QuantityIn();
            totals.SecondTotal += row.AmountIn();
            // An InventoryCode of -1 colours the line blue and -2 red. Either one also sets the
            // line's entry in m_marks, which the print reads.
            m.colour = row.InventoryCode() == -1 ? 1 : row.InventoryCode() == -2 ? 2 : 0;
            break;
        case 3:
            c[0] = row.MasterName();
            put(col::PartyOut, row.AmountOut());
            put(col::PartyIn, row.AmountIn());
            put(col::PartyNet, row.AmountOut() - row.AmountIn());
            line.setAmount(col::PartyCode, row.Code());
            c[col::PartyCode] = QString::number(row.Code());
            c[col::PartyPath] = row.CodeString();
            m.path = row.CodeString();
            totals.FirstTotal += row.AmountOut() - row.AmountIn();
            totals.AmountOutTotal += row.AmountOut();
            totals.AmountInTotal += row.AmountIn();
            break;
        default:
            line = clsReportRow(clsReportRow::Entry, row.VchType(), row.Code());
            line.setVchDate(row.VchDate());
            c[0] = row.VchDate().toString(QStringLiteral("dd-MM-yyyy"));
            c[1] = row.VchNo();
            put(col::VchAmt, row.AmountIn());
            c[col::VchCode] = QString::number(row.Code());
            c[col::VchType] = QString::number(row.VchType());
            // FirstTotal is an amount in layouts 3 and 4 but a quantity in layouts 1 and 2, so
            // whoever reads m_totals must go by m_gridLayout.
            totals.FirstTotal += row.AmountIn();
            break;
        }
        ++totals.RowCount;
        made.push_back(std::move(m));
    }

    VSFlexGrid* grid = Grid();
    // The old rows, paths and marks are dropped together. If one list kept its old entries, the
    // shared index would lead to another row's path or mark.
    ClearReport();
    m_paths.clear();
    m_marks.clear();
    m_totals = totals;
    EditRows().Reserve(int(made.size()));
    m_paths.reserve(made.size());
    for (Made& m : made) {
        m_paths.push_back(m.path);
        m_marks.push_back(m.colour != 0);
        // Path and mark are pushed just before the row is added, which keeps the three in step.
        // The colours below use the returned grid row and not the position in the loop.
        const int r = AddReportRow(std::move(m.cells), std::move(m.line));
        if (m.colour != 0) {
            grid->setCell(flexcpForeColor, r, 0, r, grid->Cols() - 1, m.colour == 1 ? QColor(0, 0, 255) : QColor(255, 0, 0));
            grid->setCell(flexcpFontBold, r, 0, r, grid->Cols() - 1, true);
            grid->setCell(flexcpFontItalic, r, 0, r, grid->Cols() - 1, true);
        }
    }
    // Each party's or group's share of the net amount.
    if (m_gridLayout == 3)
        for (int r = grid->FixedRows(); r < grid->Rows(); ++r)
            if (const clsReportRow* line = ReportRow(r)) {
                const double share = AnShare(line->Amount(col::PartyNet), m_totals.FirstTotal);
                // RowData leads from the grid row to its report row; the grid row number itself
                // cannot be used for that once the grid is sorted. The share goes into the report
                // row too, so that its column sorts by number.
                EditRows().At(grid->RowData(r).toInt()).setAmount(col::PartyPct, share);
                grid->setTextMatrix(r, col::PartyPct, AnNumber(share));
            }
    if (m_key->percent)
        SetPercentValue();

    // The summary line of the print; the footer shows the totals on screen.
    const QString count = AnGrouped(m_totals.RowCount, 0);
    const QString gap = QStringLiteral("     ");
    QString caption;
    switch (m_gridLayout) {
    case 1:
        caption = (m_formType.mid(6) == QLatin1String("ITEM_WISE") ? QStringLiteral("Total Inv/Vch's = ")
                                                                   : QStringLiteral("Total Item/Group's = ")) +
                  count + gap + QStringLiteral("Total Qty = ") + AnGrouped(m_totals.FirstTotal) + gap +
                  QStringLiteral("Total Amount = ") + AnGrouped(m_totals.SecondTotal);
        break;
    case 2:
        caption = QStringLiteral("Total Inv/Vch's = ") + count + gap + QStringLiteral("Total Qty = ") +
                  AnGrouped(m_totals.FirstTotal) + gap + QStringLiteral("Total Amount = ") +
                  AnGrouped(m_totals.SecondTotal);
        break;
    case 3:
        caption = (m_formType.mid(6) == QLatin1String("PARTY_GROUP_WISE") ? QStringLiteral("Total Group's = ")
                                                                           : QStringLiteral("Total Party's = ")) +
                  count + gap + QStringLiteral("Total Amount = ") + AnGrouped(m_totals.FirstTotal);
        break;
    default:
        caption = QStringLiteral("Total Inv/Vch's = ") + count + gap + QStringLiteral("Total Amount = ") +
                  AnGrouped(m_totals.FirstTotal);
        break;
    }
    // The text is kept although SetFooterTotals hides this label right away: WritePrintFile takes
    // it as the totals line.
    Label(5)->setText(caption);
    SetFooterTotals();
}

// Writes each row's share of the net quantity and the net amount. It uses the columns of layout 1
// and needs m_totals from the same load. It runs on every fill, even while the columns are hidden,
// so F3 has nothing to calculate. A net quantity of 40 in a total of 160 gives "25.00".
void frmDisplayAnalysis::SetPercentValue()
{
    // From the rows' numbers, not from the rounded cell text.
    VSFlexGrid* grid = Grid();
    for (int r = grid->FixedRows(); r < grid->Rows(); ++r) {
        const clsReportRow* line = ReportRow(r);
        if (!line)
            continue;
        clsReportRow& edit = EditRows().At(grid->RowData(r).toInt());
        const double qty = AnShare(line->Amount(col::QtyNet), m_totals.FirstTotal);
        const double amount = AnShare(line->Amount(col::AmtNet), m_totals.SecondTotal);
        edit.setAmount(col::QtyPct, qty);
        edit.setAmount(col::AmtPct, amount);
        grid->setTextMatrix(r, col::QtyPct, AnNumber(qty));
        grid->setTextMatrix(r, col::AmtPct, AnNumber(amount));
    }
}

// Puts each total under the column it adds up, in footer labels from 6 on: layout 1 uses 6 to 11,
// layout 3 uses 6 to 8. It reads only m_totals and the grid's columns, so it can run again without
// a load.
void frmDisplayAnalysis::SetFooterTotals()
{
    struct Figure
    {
        double value;
        int column;
    };
    std::vector<Figure> figures;
    const Totals& t = m_totals;
    switch (m_gridLayout) {
    case 1:
        figures = {{t.QuantityOutTotal, col::QtyOut}, {t.QuantityInTotal, col::QtyIn},   {t.FirstTotal, col::QtyNet},
                   {t.AmountOutTotal, col::AmtOut},   {t.AmountInTotal, col::AmtIn},     {t.SecondTotal, col::AmtNet}};
        break;
    case 2: figures = {{t.FirstTotal, col::LineQty}, {t.SecondTotal, col::LineAmt}}; break;
    case 3: figures = {{t.AmountOutTotal, col::PartyOut}, {t.AmountInTotal, col::PartyIn}, {t.FirstTotal, col::PartyNet}}; break;
    case 4: figures = {{t.FirstTotal, col::VchAmt}}; break;
    default: return;
    }
    Label(5)->hide();
    for (size_t i = 0; i < figures.size(); ++i) {
        const int label = 6 + int(i);
        QLabel* l = FooterLabel(label);
        l->setText(AnGrouped(figures[i].value));
        // A figure whose column the view hides is not shown under another column.
        l->setVisible(!Grid()->ColHidden(figures[i].column));
        PlaceUnderColumn(label, figures[i].column, 0);
    }
}

// Gives the sort a number for a cell, or returns false to leave the column to its text. As text
// "10.00" would come before "9.00", and day-first dates would sort by day; the Julian day rises by
// one with each date.
bool frmDisplayAnalysis::ModelSortKey(const clsReportRow& line, int column, double& key) const
{
    // The figures sort by their numbers; texts and dates by the cell (dates of the voucher
    // lists by the voucher date).
    if ((m_gridLayout == 2 || m_gridLayout == 4) && column == 0 && line.VchDate().isValid()) {
        key = double(line.VchDate().toJulianDay());
        return true;
    }
    // Only columns stored with setAmount are listed here. Names, units and voucher numbers are not
    // among them and end at false.
    for (const auto& [c, value] : line.Amounts())
        if (c == column) {
            key = value;
            return true;
        }
    return false;
}

// ---- keys ----------------------------------------------------------------------------------

VSFlexGrid* frmDisplayAnalysis::ExportedGrid() const
{
    // The classification reports stand in the grouping grid; the plain one is hidden.
    return m_group ? m_group->FlexGrid() : Grid();
}

// Refuses an empty grid, then a report without a print layout, then a page that is too short, and
// only then passes on to the base class.
bool frmDisplayAnalysis::ReadyToPrint(bool preview)
{
    const VSFlexGrid* shown = ExportedGrid();
    // Rows() includes the heading rows, so a count equal to FixedRows() means there is no data.
    if (shown->Rows() <= shown->FixedRows()) {
        modGloble::ShowMessage(preview ? QStringLiteral("No Data For Printing") : QStringLiteral("No Data Found for Print"),
                               clsInformation::IconStop, clsInformation::StyleOk);
        return false;
    }
    // The classification reports have no print.
    if (!CanPrint()) {
        modGloble::ShowMessage(QStringLiteral("Invalid Value"), clsInformation::IconStop, clsInformation::StyleOk);
        return false;
    }
    // A page length without room for rows is refused before anything is asked or written.
    if (!clsReportPrintFile::PageLengthFits(clsAnalysisPrint::Reserve)) {
        modGloble::ShowMessage(clsReportPrintFile::PageLengthMessage(clsAnalysisPrint::Reserve),
                               clsInformation::IconWarning, clsInformation::StyleOk);
        return false;
    }
    return frmReportWindow::ReadyToPrint(preview);
}

bool frmDisplayAnalysis::CanPrint() const
{
    // The layout is tested first because only layout 1 has column 10; the others must not be asked
    // about it. The view on screen counts: with the shares showing, LayoutOf is asked for the
    // percentage form.
    const bool percent = m_gridLayout == 1 && !Grid()->ColHidden(col::QtyPct);
    return !m_group && clsAnalysisPrint::LayoutOf(m_formType, OneMaster(), percent).has_value();
}

QString frmDisplayAnalysis::PrintFileName() const
{
    return clsAnalysisPrint::FileName();
}

void frmDisplayAnalysis::PresetPrintOptions(QVariantMap& answers)
{
    answers[QStringLiteral("ReportTitle")] = clsAnalysisPrint::TitleOf(m_formType);
}

// Copies the screen into a sheet and hands it to clsAnalysisPrint. Rows go out in their present
// grid order, so a sort made on screen carries over to the print. The layout is looked up again as
// in CanPrint, so a call for a report without one throws before a sheet is made.
void frmDisplayAnalysis::WritePrintFile(const PrintOptions& options)
{
    const VSFlexGrid* grid = Grid();
    const bool percent = m_gridLayout == 1 && !grid->ColHidden(col::QtyPct);
    const std::optional<clsAnalysisPrint::Layout> layout = clsAnalysisPrint::LayoutOf(m_formType, OneMaster(), percent);
    if (!layout)
        throw dvError(5, QStringLiteral("This analysis has no print."), objectName());
    // The figures each layout adds up: quantity and amount columns of its grid.
    int quantityColumn = col::QtyNet, amountColumn = col::AmtNet;
    if (m_gridLayout == 2) {
        quantityColumn = col::LineQty;
        amountColumn = col::LineAmt;
    } else if (m_gridLayout == 3) {
        amountColumn = col::PartyNet;
    } else if (m_gridLayout == 4) {
        amountColumn = col::VchAmt;
    }
    clsAnalysisPrint::Sheet sheet;
    for (int c = 0; c < grid->Cols(); ++c)
        sheet.headings << grid->TextMatrix(0, c);
    // The cells as the screen shows them: the amounts grouped.
    const clsGridPrintRows shown(*grid);
    for (int r = grid->FixedRows(); r < grid->Rows(); ++r) {
        clsAnalysisPrint::Row row;
        for (int c = 0; c < grid->Cols(); ++c)
            row.cells << shown.TextMatrix(r, c);
        if (const clsReportRow* line = ReportRow(r)) {
            // The row's numbers come from the report row and its texts from the grid. A grid row
            // without a report row still prints its cells and keeps the default figures.
            row.quantity = line->Amount(quantityColumn);
            row.amount = line->Amount(amountColumn);
            const int index = grid->RowData(r).toInt();
            // m_marks is in load order, so it is read through RowData and the mark follows its row
            // through a sort. The bounds check leaves a row without a valid index unmarked.
            row.marked = index >= 0 && size_t(index) < m_marks.size() && m_marks[size_t(index)];
        }
        sheet.rows.push_back(std::move(row));
    }
    sheet.subject = Label(1)->text();
    sheet.period = Label(2)->text();
    sheet.secondSubject = Label(3)->text();
    // isVisibleTo asks whether the label would show when this window does. isVisible would also be
    // false while the window itself is not shown.
    sheet.secondShown = Label(3)->isVisibleTo(this);
    sheet.totals = Label(5)->text();
    sheet.from = StartingDate();
    sheet.to = EndingDate();
    clsAnalysisPrint::Print(*layout, sheet, options);
}

// Gives the grouping grid the function keys that the plain grid gets through its KeyDown signal.
// It returns true once the key is handed over, even if the handler does nothing with it, as for F3
// in layouts 6 and 7.
bool frmDisplayAnalysis::ListKey(QKeyEvent* event)
{
    // Keys of the grouping grid that the window does not use go to the grid's handler.
    const int key = event->key();
    const bool gridKey = key == Qt::Key_F2 || key == Qt::Key_F3 || (key >= Qt::Key_F5 && key <= Qt::Key_F8);
    if (m_group && gridKey && m_group->isAncestorOf(QApplication::focusWidget())) {
        int code = key;
        // Shift codes for the handler: 0 is no modifier, 4 is Alt alone and 1 stands for anything
        // else. None of these keys accepts 1, so Ctrl+F5 does nothing.
        vsfDisplay_KeyDown(code, event->modifiers() == Qt::AltModifier ? 4 : event->modifiers() == Qt::NoModifier ? 0 : 1);
        return true;
    }
    return false;
}

// Answers the keys of both grids and the double click. It is called from Qt's signal and event
// handling, which an exception must not pass through, so errors end here in the error handler.
void frmDisplayAnalysis::vsfDisplay_KeyDown(int& keyCode, int shift)
{
    try {
        const int key = keyCode;
        VSFlexGrid* grid = Grid();
        // Enter needs a data row with text in its first column, and it does nothing in the
        // grouping grid. The row test comes before the cell is read.
        if ((key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space) && !m_group &&
            grid->Row() >= grid->FixedRows() && !grid->TextMatrix(grid->Row(), 0).isEmpty()) {
            DrillDown();
        } else if (key == Qt::Key_F2 && (shift == 0 || shift == 4)) {
            if (AskNewPeriod())
                Reload();
        } else if (key == Qt::Key_F3 && shift == 0) {
            if (m_gridLayout == 1)
                SwitchPercentView();
        } else if (key >= Qt::Key_F5 && key <= Qt::Key_F8 && shift == 0) {
            const clsCompany* company = OpenCompany();
            // The same setting that puts these keys into the help line. F5 to F8 have consecutive
            // key codes, so the difference is 0 to 3, the index ChooseFilter needs.
            if (company && company->ConfigInventory() && company->ConfigInventory()->MaintainItemSplFeature())
                ChooseFilter(key - Qt::Key_F5);
        }
    } catch (...) {
        DataManager().Error().ErrorHandler(objectName(), QStringLiteral("vsfDisplay_KeyDown"));
    }
}

// Switches layout 1 between the figures and the shares. The state is held only in the grid: a
// hidden QtyPct column means the figures are showing, and the print reads the same sign. Name,
// unit and the net columns are left alone in both views.
void frmDisplayAnalysis::SwitchPercentView()
{
    VSFlexGrid* grid = Grid();
    const bool percent = grid->ColHidden(col::QtyPct);
    for (int c : {col::QtyOut, col::QtyIn, col::AmtOut, col::AmtIn})
        grid->setColHidden(c, percent);
    for (int c : {col::QtyPct, col::AmtPct})
        grid->setColHidden(c, !percent);
    // The help names the view F3 leads to, so "F3=>% Sale" turns into "F3=>Net Sale" while the
    // shares show. This goes by exact text and must match the wording in CheckFormType.
    QString help = StatusBar()->Message();
    if (percent)
        help.replace(QStringLiteral("F3=>%"), QStringLiteral("F3=>Net"));
    else
        help.replace(QStringLiteral("F3=>Net"), QStringLiteral("F3=>%"));
    SetHelpLine(help);
    // The footer follows the columns the view shows.
    SetFooterTotals();
    PlaceLabels();
}

// Code of the master behind a row of layout 1 or 3, or 0 when the grid row has no report row.
// Voucher rows keep their code in VchCode and are not meant for this.
qint32 frmDisplayAnalysis::RowCode(int gridRow) const
{
    const clsReportRow* line = ReportRow(gridRow);
    if (!line)
        return 0;
    return qint32(line->Amount(m_gridLayout == 3 ? col::PartyCode : col::Code));
}

// Group path of a row, found through RowData so that it is right after a sort. It is empty for a
// row without a report row and for voucher rows.
QString frmDisplayAnalysis::RowPath(int gridRow) const
{
    const int index = Grid()->RowData(gridRow).toInt();
    return ReportRow(gridRow) && index >= 0 && size_t(index) < m_paths.size() ? m_paths[size_t(index)] : QString();
}

// Opens what stands behind the current row, a voucher in layouts 2 and 4 or a narrower analysis in
// layouts 1 and 3, and then reloads. Hidden rows and rows without a report row are ignored.
void frmDisplayAnalysis::DrillDown()
{
    VSFlexGrid* grid = Grid();
    const int row = grid->Row();
    if (row < grid->FixedRows() || grid->RowHidden(row))
        return;
    const clsReportRow* line = ReportRow(row);
    if (!line)
        return;
    const QString prefix = m_formType.left(6);
    if (m_gridLayout == 2 || m_gridLayout == 4) {
        OpenVoucher(line->VchType(), line->VchCode());
    } else if (m_gridLayout == 1 || m_gridLayout == 3) {
        const qint32 code = RowCode(row);
        const QString name = grid->TextMatrix(row, 0);
        const QString path = RowPath(row);
        clsWindowOpener::PropertyList properties;
        // Fills slot n of the new window. From ONE_PARTY_ALL_GROUP, slot 1 takes code, name and
        // path of the item group's row, and slot 2 takes this window's first master, the party.
        // ONE_PARTY_GROUP_ITEM then reads the party from its second code and the group from its
        // first path. None leaves the property out.
        const auto slot = [&](int n, AnFrom master, AnFrom codeString) {
            const QString s = QString::number(n);
            if (master != AnFrom::None) {
                properties.emplace_back(QStringLiteral("MasterCode") + s,
                                        master == AnFrom::Row     ? code
                                        : master == AnFrom::This1 ? m_masterCode1
                                                                  : m_masterCode2);
                properties.emplace_back(QStringLiteral("MasterName") + s,
                                        master == AnFrom::Row     ? name
                                        : master == AnFrom::This1 ? m_masterName1
                                                                  : m_masterName2);
            }
            if (codeString != AnFrom::None)
                properties.emplace_back(QStringLiteral("CodeString") + s,
                                        codeString == AnFrom::Row     ? path
                                        : codeString == AnFrom::This1 ? m_codeString1
                                                                      : m_codeString2);
        };
        if (m_gridLayout == 3) {
            // The target of layout 3 is fixed here; its table entries have no drillTo. Slot 2 is
            // filled for a group's row because the list form of PARTY_WISE takes its name and path
            // from the second slot.
            properties.emplace_back(QStringLiteral("FormType"), prefix + QStringLiteral("PARTY_WISE"));
            slot(1, AnFrom::Row, AnFrom::None);
            // A group's row lists the group's parties; a party's row its vouchers.
            if (m_formType.mid(6) == QLatin1String("PARTY_GROUP_WISE"))
                slot(2, AnFrom::Row, AnFrom::Row);
        } else {
            if (!m_key->drillTo)
                return;
            // The prefix is carried over, so a purchase report opens purchase reports. A new
            // target also needs issueToo if issue / receipt windows are to open it.
            properties.emplace_back(QStringLiteral("FormType"), prefix + QLatin1String(m_key->drillTo));
            slot(1, m_key->master1, m_key->path1);
            slot(2, m_key->master2, m_key->path2);
        }
        properties.emplace_back(QStringLiteral("StartingDate"), StartingDate());
        properties.emplace_back(QStringLiteral("EndingDate"), EndingDate());
        clsWindowOpener::Open(QStringLiteral("frmDisplayAnalysis"), properties, this);
    } else {
        return;
    }
    // What was changed in the window just closed shows at once.
    setRememberedRow(row);
    // The reload replaces the report rows, so line must not be used after this. It also runs when
    // OpenVoucher returned without opening anything.
    Reload();
}

// A code of 0 means there is no voucher behind the line, and nothing opens. The same holds for a
// user without the right to modify this kind of voucher.
void frmDisplayAnalysis::OpenVoucher(qint32 vchType, qint32 vchCode)
{
    if (vchCode == 0)
        return;
    // Opening the voucher is a change of it: the user's right to modify its kind decides.
    if (!modWindowRights::MayModifyVoucher(vchType))
        return;
    clsWindowOpener::PropertyList properties{{QStringLiteral("FormType"), vchType},
                                             {QStringLiteral("InvoiceCode"), vchCode},
                                             {QStringLiteral("SubForm"), true}};
    OpenEntryWindow(QStringLiteral("frmTransInvAdd"), properties);
}

// filter runs from 0 to 3 for F5 to F8 and indexes both kinds and m_filters unchecked. The present
// choice is handed to the picker; cancelling keeps it and skips the reload.
void frmDisplayAnalysis::ChooseFilter(int filter)
{
    // The order is that of the keys and not of the numbers: F5 picks from 104, F6 from 101.
    // LoadRows passes m_filters on by the same index, so reordering this list would send a choice
    // to the wrong loader argument.
    static const int kinds[] = {104, 101, 102, 103};
    const auto picked = PickMaster({{QStringLiteral("FormType"), frmUtilVchType::MastersWithAll},
                                    {QStringLiteral("MasterFormType"), kinds[filter]},
                                    {QStringLiteral("MasterCode1"), m_filters[filter]}},
                                   true);
    if (!picked)
        return;
    m_filters[filter] = picked->code;
    Reload();
}
