// The VAT report window: its catalogue of report keys and the grid's columns of each register.
#include "frmDisplayVATReport.h"

#include "clsDataManager.h"
#include "clsError.h"
#include "frmUtilGrid.h"
#include "modBusy.h"
#include "ui/VSFlexGrid.h"

#include <QLabel>

namespace {

constexpr int kVatCentre = flexAlignCenterCenter;
constexpr int kVatRight = flexAlignRightCenter;
constexpr int kVatLeft = flexAlignLeftCenter;

const char* const kVatHint = "F2=>Date Range  F11=>Sales/Purchase Type";

} // namespace

// Where the totals labels go: under three columns, under the grid emptied, hidden, or left
// as they are.
struct frmDisplayVATReport::Catalogue
{
    // Under places the three labels below the columns listed in under, which the other choices do
    // not read. Emptied clears their texts and sets them at the right; Hidden and Untouched are
    // handled alike by CheckFormType.
    enum class Labels { Under, Emptied, Hidden, Untouched };
    // Compared whole and with case, so VAT_SALES_REGISTER_8 does not catch VAT_SALES_REGISTER_82.
    // A null setUp marks a key that is known but has no grid here.
    const char* key;
    void (frmDisplayVATReport::*setUp)();
    Labels labels;
    int under[3];
    // The master type of the types F11 offers (13 sale types, 14 purchase types; 0 none).
    int typeMaster;
    Layout layout;
};

namespace {

using VatWindow = frmDisplayVATReport;

} // namespace

const frmDisplayVATReport::Catalogue* frmDisplayVATReport::Entry() const
{
    using L = Catalogue::Labels;
    using Y = Layout;
    // Built once and kept for the life of the program, so the pointer handed out stays valid. The
    // under numbers are column positions: the invoice registers begin with five voucher columns, 0
    // to 4, so 5, 6 and 7 are the first three amounts. The GJ_201 registers have GoodsHSN at 5,
    // which moves theirs to 6, 7 and 8.
    static const Catalogue catalogue[] = {
        {"VAT_SALES_DETAIL_MONTHLY", &VatWindow::SetFormatMonthDaily, L::Hidden, {}, 13, Y::MonthDaily},
        {"VAT_PURCH_DETAIL_MONTHLY", &VatWindow::SetFormatMonthDaily, L::Hidden, {}, 14, Y::MonthDaily},
        {"VAT_SALES_DETAIL_DAILY", &VatWindow::SetFormatMonthDaily, L::Hidden, {}, 13, Y::MonthDaily},
        {"VAT_PURCH_DETAIL_DAILY", &VatWindow::SetFormatMonthDaily, L::Hidden, {}, 14, Y::MonthDaily},
        {"VAT_PURCHASE_REGISTER_1", &VatWindow::SetFormatVAT7, L::Under, {5, 6, 7}, 14, Y::Form7},
        {"VAT_PURCHASE_REGISTER_2", &VatWindow::SetFormatVAT7, L::Under, {5, 6, 7}, 14, Y::Form7},
        {"VAT_SALES_REGISTER_8", &VatWindow::SetFormatVAT8, L::Under, {5, 6, 7}, 13, Y::Form8},
        {"VAT_PURCHASE_REGISTER", &VatWindow::SetFormatVAT8, L::Under, {5, 6, 7}, 14, Y::PurchaseByRate},
        {"VAT_SALES_REGISTER_82", &VatWindow::SetFormatVAT82, L::Under, {5, 6, 7}, 13, Y::Form82},
        {"VAT_SALES_REGISTER_9", &VatWindow::SetFormatVAT9, L::Under, {5, 6, 7}, 13, Y::Form9},
        {"VAT_SALES_REGISTER_91", &VatWindow::SetFormatVAT9, L::Under, {5, 6, 7}, 13, Y::Form9},
        {"GJ_201A", &VatWindow::SetFormatGJ201, L::Under, {6, 7, 8}, 13, Y::Gujarat201},
        {"GJ_201B", &VatWindow::SetFormatGJ201, L::Under, {6, 7, 8}, 14, Y::Gujarat201},
        {"GJ_202A", nullptr, L::Untouched, {}, 0, Y::None},
        {"VAT_RETURN_10", &VatWindow::SetFormatVAT10, L::Emptied, {}, 0, Y::Return10},
        {"VAT_RETURN_12", &VatWindow::SetFormatVAT12, L::Emptied, {}, 13, Y::Return12},
    };
    for (const Catalogue& entry : catalogue)
        if (m_reportKey == QLatin1String(entry.key))
            return &entry;
    // Null stands for a key outside the catalogue; each caller tests for it before using the
    // entry.
    return nullptr;
}

frmDisplayVATReport::Layout frmDisplayVATReport::LayoutOf() const
{
    const Catalogue* entry = Entry();
    // Layout::None answers both for an unknown key and for GJ_202A, which is in the catalogue
    // without a layout.
    return entry ? entry->layout : Layout::None;
}

bool frmDisplayVATReport::KeyLaidOut() const
{
    const Catalogue* entry = Entry();
    // Being in the catalogue is not enough: GJ_202A is found but has no setUp, so it gives false.
    return entry && entry->setUp;
}

frmDisplayVATReport::frmDisplayVATReport(QWidget* owner) : frmReportWindow(owner, "frmDisplayVATReport")
{
    setWindowTitle(QStringLiteral("VAT Report"));
    // The font is a copy, so the changes show only once it is set back on the label.
    QFont title = Label(0)->font();
    title.setPointSize(12);
    title.setBold(true);
    Label(0)->setFont(title);
    Label(0)->setAlignment(Qt::AlignCenter);
    setSelectionCaption(SelectionCaptionPlace::OverGridRight, false);
    connect(Grid(), &VSFlexGrid::KeyDown, this, &frmDisplayVATReport::vsfDisplay_KeyDown);
    connect(Grid(), &VSFlexGrid::KeyPress, this, &frmDisplayVATReport::FindTyped);
    connect(Grid(), &VSFlexGrid::DblClick, this, [this] {
        // A double-click is replayed as Enter without modifiers, so both go through the same
        // handler.
        int key = Qt::Key_Return;
        vsfDisplay_KeyDown(key, 0);
    });
}

frmDisplayVATReport::~frmDisplayVATReport() = default;

bool frmDisplayVATReport::SetUpReport()
{
    ShowBusy(QStringLiteral("Loading . . ."));
    try {
        CheckFormType();
    } catch (...) {
        DataManager().Error().ErrorHandler(objectName(), QStringLiteral("CheckFormType"));
        // The busy notice has to be taken down on this path too, or it would stay up after a
        // failed setup.
        HideBusy();
        return false;
    }
    HideBusy();
    // A key outside the catalogue, and the 202A list, set nothing up and load nothing.
    return KeyLaidOut();
}

// The report key and the form heading must be set before this runs, because the key selects the
// catalogue entry and the heading becomes both titles. An entry without a layout leaves after the
// period is resolved, with titles, columns and labels untouched.
void frmDisplayVATReport::CheckFormType()
{
    StepBusy(QStringLiteral("Loading Detail . . ."));
    setSort(-1, 0);
    ResolvePeriod(false);
    const Catalogue* entry = Entry();
    if (!entry || !entry->setUp)
        return;
    setWindowTitle(m_formHeadder);
    SetTitle(m_formHeadder);
    (this->*entry->setUp)();
    SetHelpLine(QString::fromLatin1(kVatHint));
    // The labels are handled after the entry's setUp has run, since the columns they stand under
    // do not exist before it.
    switch (entry->labels) {
    case Catalogue::Labels::Under:
        for (int i = 0; i < 3; ++i) {
            PlaceUnderColumn(3 + i, entry->under[i], 0);
            // The place is fixed now but the label stays hidden at this stage.
            Label(3 + i)->hide();
        }
        break;
    case Catalogue::Labels::Emptied:
        for (int i = 3; i <= 5; ++i) {
            Label(i)->setText(QString());
            PlaceAtRight(i, 0);
        }
        break;
    case Catalogue::Labels::Hidden:
    case Catalogue::Labels::Untouched:
        for (int i = 3; i <= 5; ++i)
            Label(i)->hide();
        break;
    }
    // A type chooser is made only for keys that have types to offer; for VAT_RETURN_10 none is
    // created here.
    if (entry->typeMaster != 0) {
        m_typeList = new frmUtilGrid(this);
        m_typeList->setMasterType(entry->typeMaster);
        m_typeList->setFormCaption(entry->typeMaster == 13 ? QStringLiteral("Sales VAT Type")
                                                           : QStringLiteral("Purchase VAT Type"));
    }
    // Read after the columns are set: with two heading rows, 0 and 1, the first data row is 2, and
    // with one heading row it is 1.
    setRememberedRow(Grid()->FixedRows());
}

// ---- columns -------------------------------------------------------------------------------

void frmDisplayVATReport::SetVatColumns(const std::vector<VatColumn>& columns, bool mergeAcrossRows)
{
    // The upper titles go through the common column setup, and the second heading row is added
    // afterwards if it is needed. One column with a lower title is enough to give the whole grid
    // two heading rows.
    std::vector<ReportColumn> upper;
    bool twoRows = false;
    for (const VatColumn& c : columns) {
        upper.push_back({c.upper, c.width, c.alignment, c.hidden});
        twoRows = twoRows || !c.lower.isEmpty();
    }
    SetColumns(upper);
    VSFlexGrid* grid = Grid();
    // No column is fixed, in one-row and two-row layouts alike, so this stands before the early
    // return.
    grid->setFixedCols(0);
    if (!twoRows)
        return;
    // The second row must exist before it can be made a heading row or take the lower titles.
    grid->setRows(2);
    grid->setFixedRows(2);
    for (int c = 0; c < int(columns.size()); ++c) {
        grid->setTextMatrix(1, c, columns[size_t(c)].lower);
        grid->setFixedAlignment(c, flexAlignCenterCenter);
        // A column allowed to merge joins its two heading cells when they hold the same text,
        // which is how a title spans both rows.
        grid->setMergeCol(c, mergeAcrossRows);
    }
    // Merging is confined to the heading, so equal neighbouring values in the data rows stay
    // separate cells.
    grid->setMergeCells(flexMergeFixedOnly);
    // Neighbouring columns with the same upper title become one heading: "VAT 4%" stands once over
    // its Amount and TAX columns.
    grid->setMergeRow(0, true);
    grid->setMergeRow(1, mergeAcrossRows);
}

namespace {

using VatColumns = std::vector<frmDisplayVATReport::VatColumn>;

// A title over both heading rows.
frmDisplayVATReport::VatColumn Spanning(const QString& title, int width, int alignment)
{
    // The two texts must be identical, since the grid merges cells by comparing their contents.
    return {title, title, width, alignment};
}

// A column of no width that carries row data without showing it. Its empty lower title does not by
// itself bring in a second heading row.
frmDisplayVATReport::VatColumn HiddenKey()
{
    return {QString(), QString(), 0, -1, true};
}

// The voucher columns that begin every invoice register (serial, number, date, party, TIN),
// spanning both heading rows when the register has two.
VatColumns VoucherColumns(bool twoRows, int serialWidth)
{
    const auto column = [twoRows](const char* title, int width, int alignment) {
        // With one heading row the lower title stays empty; filling it in would make SetVatColumns
        // add a second row.
        const QString text = QLatin1String(title);
        return frmDisplayVATReport::VatColumn{text, twoRows ? text : QString(), width, alignment};
    };
    // These take positions 0 to 4. Adding or removing one shifts every later column, so the under
    // positions in the catalogue would have to move with it.
    return {column("SrNo", serialWidth, kVatRight), column("InvNo", 1000, kVatCentre),
            column("Date", 1300, kVatCentre), column("Party Name", 2400, kVatLeft),
            column("Reg/TIN", 1000, kVatCentre)};
}

// The amount and tax columns of the four rate classes.
void AddRateColumns(VatColumns& columns)
{
    // Adds eight columns, an amount and its tax for each class. The pair shares its upper title so
    // that the two merge under it.
    for (const char* rate : {"VAT 1%", "VAT 4%", "VAT 12.5%", "Other Rates"}) {
        columns.push_back({QLatin1String(rate), QStringLiteral("Amount"), 1500, kVatRight});
        columns.push_back({QLatin1String(rate), QStringLiteral("TAX"), 1000, kVatRight});
    }
}

} // namespace

bool frmDisplayVATReport::PurchaseKey() const
{
    // The prefix does not reach the registers, because VAT_PURCHASE_REGISTER has an A where the
    // prefix ends in an underscore; that key is therefore compared by itself.
    // VAT_PURCHASE_REGISTER_1 and _2 give false, but their layout does not ask.
    return m_reportKey.startsWith(QLatin1String("VAT_PURCH_")) || m_reportKey == QLatin1String("VAT_PURCHASE_REGISTER");
}

void frmDisplayVATReport::SetFormatMonthDaily()
{
    const bool purchase = PurchaseKey();
    // The four keys share one layout; the ending decides only the title of the first column, Month
    // or Date.
    const bool monthly = m_reportKey.endsWith(QLatin1String("MONTHLY"));
    VatColumns columns{
        Spanning(monthly ? QStringLiteral("Month") : QStringLiteral("Date"), 1400, kVatLeft),
        Spanning(purchase ? QStringLiteral("Exempted Purchase") : QStringLiteral("Exempted Sale"), 1400, kVatRight),
        Spanning(QStringLiteral("Stock Transfer"), 1400, kVatRight),
        Spanning(purchase ? QStringLiteral("PurchAgt FormVAT-15") : QStringLiteral("SalesAgt FormVAT-15"), 1400,
                 kVatRight)};
    // The rate columns fall at 4 to 11, so Total TAX stands at 12 and the hidden keys at 13 and
    // 14.
    AddRateColumns(columns);
    columns.push_back(Spanning(QStringLiteral("Total TAX"), 1300, kVatRight));
    columns.push_back(HiddenKey());
    columns.push_back(HiddenKey());
    SetVatColumns(columns);
}

void frmDisplayVATReport::SetFormatVAT7()
{
    // A single heading row: the voucher columns take 0 to 4, which puts purchase value, VAT and
    // bill amount at 5, 6 and 7, the three columns that have total labels.
    VatColumns columns = VoucherColumns(false, 550);
    columns.push_back({QStringLiteral("Purch.Value"), {}, 1400, kVatRight});
    columns.push_back({QStringLiteral("VAT"), {}, 1000, kVatRight});
    columns.push_back({QStringLiteral("Bill Amount"), {}, 1500, kVatRight});
    columns.push_back(HiddenKey());
    columns.push_back(HiddenKey());
    SetVatColumns(columns);
}

void frmDisplayVATReport::SetFormatVAT8()
{
    // Sales and purchases have the same columns in the same places; only the two titles chosen by
    // this flag differ.
    const bool purchase = PurchaseKey();
    VatColumns columns = VoucherColumns(true, 600);
    columns.push_back(Spanning(QStringLiteral("Gross Amount"), 1400, kVatRight));
    columns.push_back(
        Spanning(purchase ? QStringLiteral("Exempted Purchase") : QStringLiteral("Exempted Sale"), 1400, kVatRight));
    columns.push_back(Spanning(QStringLiteral("Stock Transfer"), 1400, kVatRight));
    columns.push_back(Spanning(purchase ? QStringLiteral("PurchAgt FormVAT-15") : QStringLiteral("SalesAgt FormVAT-15"),
                               1400, kVatRight));
    // Four amounts stand before the rates here, at 5 to 8, so the rate columns run from 9 to 16
    // and Total TAX is 17.
    AddRateColumns(columns);
    columns.push_back(Spanning(QStringLiteral("Total TAX"), 1300, kVatRight));
    columns.push_back(HiddenKey());
    columns.push_back(HiddenKey());
    SetVatColumns(columns);
}

void frmDisplayVATReport::SetFormatVAT82()
{
    VatColumns columns = VoucherColumns(true, 600);
    columns.push_back(Spanning(QStringLiteral("Gross Amount"), 1400, kVatRight));
    columns.push_back(Spanning(QStringLiteral("Exempted Sale"), 1400, kVatRight));
    // All four columns at 7 to 10 use this one text, so their upper cells merge into a single
    // heading. The two TAX titles below are not neighbours and stay separate.
    const QString taxable = QStringLiteral("Taxable Sales");
    columns.push_back({taxable, QStringLiteral("Against'C'"), 1400, kVatRight});
    columns.push_back({taxable, QStringLiteral("TAX"), 1400, kVatRight});
    columns.push_back({taxable, QStringLiteral("Without'C'"), 1500, kVatRight});
    columns.push_back({taxable, QStringLiteral("TAX"), 1000, kVatRight});
    columns.push_back(Spanning(QStringLiteral("Total TAX"), 1500, kVatRight));
    columns.push_back(HiddenKey());
    columns.push_back(HiddenKey());
    SetVatColumns(columns);
}

void frmDisplayVATReport::SetFormatVAT9()
{
    VatColumns columns = VoucherColumns(true, 600);
    columns.push_back(Spanning(QStringLiteral("Gross Amount"), 1400, kVatRight));
    // Only the gross amount precedes the rates, so the total labels at 5, 6 and 7 stand under
    // Gross Amount and the amount and tax of the first rate class.
    AddRateColumns(columns);
    columns.push_back(Spanning(QStringLiteral("Total TAX"), 1300, kVatRight));
    columns.push_back(HiddenKey());
    columns.push_back(HiddenKey());
    SetVatColumns(columns);
}

void frmDisplayVATReport::SetFormatVAT10()
{
    // The return's descriptions are long: a smaller font than the reports' grids.
    QFont font = Grid()->font();
    font.setPointSize(9);
    Grid()->setFont(font);
    // Both visible columns have empty titles and no lower text, so the grid keeps a single blank
    // heading row. Only one hidden key follows, where the other layouts have two.
    SetVatColumns({{QString(), {}, 8000, kVatLeft}, {QString(), {}, 2200, kVatRight}, HiddenKey()});
}

void frmDisplayVATReport::SetFormatVAT12()
{
    // Each of these titles is repeated over its group of columns, 1 to 6 for the sale and 7 to 10
    // for the return, and merges across them.
    const QString sale = QStringLiteral("Details of sales out of which sales return is made");
    const QString ret = QStringLiteral("Deatils of sales return");
    SetVatColumns({{QStringLiteral("SrNo"), QStringLiteral("SrNo"), 550, kVatRight},
                   {sale, QStringLiteral("InvNo"), 1000, kVatCentre},
                   {sale, QStringLiteral("Date"), 1300, kVatCentre},
                   {sale, QStringLiteral("Party Name"), 2400, kVatLeft},
                   {sale, QStringLiteral("Goods"), 1000, kVatCentre},
                   {sale, QStringLiteral("Amount"), 1400, kVatRight},
                   {sale, QStringLiteral("VAT"), 1000, kVatRight},
                   {ret, QStringLiteral("ChlNo"), 1000, kVatCentre},
                   {ret, QStringLiteral("Date"), 1300, kVatCentre},
                   {ret, QStringLiteral("Amount"), 1400, kVatRight},
                   {ret, QStringLiteral("VAT"), 1000, kVatRight},
                   HiddenKey(),
                   HiddenKey()},
                  false);
    // Only the serial number spans both heading rows.
    Grid()->setMergeCol(0, true);
}

void frmDisplayVATReport::SetFormatGJ201()
{
    // No column has a lower title, so there is one heading row. GoodsHSN at 5 pushes value, VAT
    // and bill amount to 6, 7 and 8, the positions the catalogue gives for the labels.
    SetVatColumns({{QStringLiteral("SNo"), {}, 500, kVatRight},
                   {QStringLiteral("InvNo"), {}, 900, kVatCentre},
                   {QStringLiteral("Date"), {}, 1300, kVatCentre},
                   {QStringLiteral("Party Name"), {}, 2000, kVatLeft},
                   {QStringLiteral("Reg/TIN"), {}, 1000, kVatCentre},
                   {QStringLiteral("GoodsHSN"), {}, 1000, kVatRight},
                   {QStringLiteral("Value"), {}, 1000, kVatRight},
                   {QStringLiteral("VAT"), {}, 1000, kVatRight},
                   {QStringLiteral("Bill Amount"), {}, 1500, kVatRight},
                   HiddenKey(),
                   HiddenKey()});
}
