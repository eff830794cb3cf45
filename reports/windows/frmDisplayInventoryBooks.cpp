/*
 * Shows the stock day book, ledgers, material centre register, transaction registers and stock
 * transfers in one grid, with FormType() choosing among them. SetUpReport() lays out columns and
 * headings through CheckFormType(); LoadReport() then fetches rows into m_loaded, and
 * FillGridData() moves them into a source that makes cell texts on demand. Report lines keep the
 * numbers by grid column, and ShowTotals() sums those rather than the texts. Column positions are
 * therefore shared between the Set...Grid() routines, the cell source, the totals and the voucher
 * key lookups, and must change together.
 */
#include "frmDisplayInventoryBooks.h"

#include "clsCompany.h"
#include "clsConfigFeatureInventory.h"
#include "clsConfigInvLabel.h"
#include "clsConstants.h"
#include "clsDataManager.h"
#include "clsError.h"
#include "clsMaster.h"
#include "clsReportRowsSource.h"
#include "clsString.h"
#include "modBusy.h"
#include "modReportText.h"
#include "modVoucherType.h"
#include "ui/VSFlexGrid.h"

#include <QHash>
#include <QLabel>

namespace {

constexpr int kCentre = flexAlignCenterCenter;
constexpr int kRight = flexAlignRightCenter;
constexpr int kLeft = flexAlignLeftCenter;

const char* const kDayBookHelp =
    "Alt+F1=>Detail/Cond.  F2=>Date  F4=>ChangeVch  Alt+F2=>Period  Alt+A=>AddNew  Alt+D=>Delete";
const char* const kMCRegisterHelp = "Alt+F1=>Detail/Cond. F4=>Change Material Center Alt+F2=>Period";
const char* const kRegisterHelp = "Alt+F1=>Detail/Cond. Alt+F2=>Period";
const char* const kLedgerHelp = "F2=>Date Range  F4=>Ledger  F6=>Daily BrkUp  Alt+A=Add Voucher  Alt+I=Add Invoice";
const char* const kStockTransferHelp = "Alt+F2=>Period";

// The registers' titles and voucher types by FormType 5 to 16 (12 to 14 list nothing).
struct RegisterKind
{
    int formType;
    const char* title;
    qint32 vchType;
};
const RegisterKind kRegisters[] = {{5, "Sales Register", 9},           {6, "Purchase Register", 2},
                                   {7, "Sales Return Register", 3},    {8, "Purchase Return Register", 10},
                                   {9, "Approval Issue Register", 11}, {10, "Approval Receipt Register", 4},
                                   {11, "Stock Transfer Register", 5}, {12, "Production Register", 6},
                                   {15, "Sales Order Register", 12},   {16, "Purchase Order Register", 13}};

// Gives null for a FormType without an entry, such as 13. CheckFormType() uses the title without
// testing for null, so a type that LayoutOf() maps to Layout::Register must also have an entry in
// kRegisters.
const RegisterKind* RegisterOf(int formType)
{
    for (const RegisterKind& kind : kRegisters)
        if (kind.formType == formType)
            return &kind;
    return nullptr;
}

// The empty heading for columns that are not shown, several of which carry the voucher type and
// code of a row.
QString Hidden()
{
    return QString();
}

// Texts that repeat from row to row of a book (a day's date, a voucher type's code), made
// once and shared by the rows.
class RepeatedTexts
{
public:
    // Remembers only the latest date, which is enough when neighbouring rows share a day. The null
    // test covers the first call, where an invalid date would equal the initial m_day and pass for
    // cached. The reference is to a member that the next call may overwrite, so copy the text at
    // once.
    const QString& Date(const QDate& date)
    {
        if (date != m_day || m_dayText.isNull()) {
            m_day = date;
            m_dayText = modReportText::CellDate(date);
        }
        return m_dayText;
    }
    const QString& TypeCode(const QString& type)
    {
        // The code is worked out once for each distinct type text. The returned reference points
        // into the hash and should be copied before another type is inserted.
        auto found = m_codes.constFind(type);
        if (found == m_codes.constEnd())
            found = m_codes.insert(type, modGloble::VoucherTypeCode(type.toInt()));
        return *found;
    }

private:
    QDate m_day;
    QString m_dayText;
    QHash<QString, QString> m_codes;
};

} // namespace

frmDisplayInventoryBooks::frmDisplayInventoryBooks(QWidget* owner)
    : frmReportWindow(owner, "frmDisplayInventoryBooks")
{
    setWindowTitle(QStringLiteral("Inventory Books"));
    QFont title = Label(0)->font();
    title.setPointSize(12);
    title.setBold(true);
    Label(0)->setFont(title);
    connect(Grid(), &VSFlexGrid::KeyDown, this, &frmDisplayInventoryBooks::vsfDisplay_KeyDown);
    // A double-click is passed on as Return without modifiers, so both take the same route through
    // vsfDisplay_KeyDown().
    connect(Grid(), &VSFlexGrid::DblClick, this, [this] {
        int key = Qt::Key_Return;
        vsfDisplay_KeyDown(key, 0);
    });
}

frmDisplayInventoryBooks::~frmDisplayInventoryBooks() = default;

// The one place that sorts a FormType into a layout. Types without a case, 13 and 14 among them,
// give Layout::None, which makes SetUpReport() return false.
frmDisplayInventoryBooks::Layout frmDisplayInventoryBooks::LayoutOf() const
{
    switch (FormType()) {
    case 1: return Layout::DayBook;
    case 2: case 3: return Layout::Ledger;
    case 4: return Layout::MCRegister;
    case 11: return Layout::StockTransfer;
    case 5: case 6: case 7: case 8: case 9: case 10: case 12: case 15: case 16: return Layout::Register;
    default: return Layout::None;
    }
}

bool frmDisplayInventoryBooks::IsRegister() const
{
    return LayoutOf() == Layout::Register;
}

// Grid column holding the voucher type, which must match both the Set...Grid() column lists and
// the cells written in FillGridData(). In the day book and the ledgers it is 9, with the
// transaction code beside it in 10. A type not named here gives -1.
int frmDisplayInventoryBooks::VchTypeColumn(int formType)
{
    switch (formType) {
    case 1: case 2: case 3: return 9;
    case 4: return 12;
    case 5: case 6: case 7: case 8: case 9: case 10: case 15: case 16: return 8;
    case 11: return 7;
    default: return -1;
    }
}

int frmDisplayInventoryBooks::VchCodeColumn(int formType)
{
    // The transaction code stands just right of the voucher type. The -1 is passed through
    // unchanged, since adding one would turn it into 0, the date column.
    const int col = VchTypeColumn(formType);
    return col < 0 ? -1 : col + 1;
}

bool frmDisplayInventoryBooks::Condensed() const
{
    // No flag is kept for the condensed view: it is read from the grid, by whether the first
    // billed column is visible. That is column 12 in the day book and registers and 15 in the
    // material centre register. The other layouts have no condensed view.
    int first = -1;
    switch (LayoutOf()) {
    case Layout::DayBook: case Layout::Register: first = 12; break;
    case Layout::MCRegister: first = 15; break;
    default: return false;
    }
    // The column count is tested first because the grid may not have been laid out yet.
    return first < Grid()->Cols() && !Grid()->ColHidden(first);
}

QString frmDisplayInventoryBooks::Qty(double value, bool blank) const
{
    // Two decimals, the common case, take the reports' quick grouping.
    if (m_qtyDecimals == 2)
        return modReportText::Amount(value, !blank);
    // This formatter and the quick one above take the zero flag in opposite senses, hence the
    // negation there and none here.
    return DataManager().String1().ChangeInThousand(value, quint8(m_qtyDecimals), blank);
}

// ---- set-up --------------------------------------------------------------------------------

bool frmDisplayInventoryBooks::SetUpReport()
{
    ShowBusy(QStringLiteral("Loading . . ."));
    bool ok = false;
    // Any exception is reported and leaves ok false, and HideBusy() still runs because it stands
    // after the handler. A FormType without a layout also ends in false, without an error.
    try {
        CheckFormType();
        ok = LayoutOf() != Layout::None;
    } catch (...) {
        DataManager().Error().ErrorHandler(objectName(), QStringLiteral("CheckFormType"));
    }
    HideBusy();
    return ok;
}

void frmDisplayInventoryBooks::CheckFormType()
{
    StepBusy(QStringLiteral("Loading Detail . . ."));
    // Comes before PeriodText(), so that the heading is built from the resolved dates.
    ResolvePeriod(false);
    const int type = FormType();
    const QString period = QStringLiteral("From ") + PeriodText();
    // Only the ledgers sort on a heading click.
    SortOnHeadingClick(LayoutOf() == Layout::Ledger);
    switch (LayoutOf()) {
    case Layout::DayBook:
        setWindowTitle(QStringLiteral("Inventory Day Book"));
        SetTitle(windowTitle());
        SetHeadingLine(period);
        SetDayBookGrid();
        break;
    // Type 2 follows an item over the period; type 3 follows it within one material centre and
    // needs the extra label for the centre's name.
    case Layout::Ledger: {
        const QString title = type == 2 ? QStringLiteral("Stock Ledger") : QStringLiteral("Item Material Center Ledger");
        setWindowTitle(title + QStringLiteral(" - ") + period);
        SetTitle(title);
        SetHeadingLine(QStringLiteral("Item Name : ") + m_itemName);
        if (type == 3) {
            Label(4)->setText(QStringLiteral("Material Center Name : ") + m_mCenterName);
            Label(4)->show();
        }
        SetLedgerGrid();
        break;
    }
    case Layout::MCRegister:
        setWindowTitle(QStringLiteral("Material Center Register"));
        SetTitle(windowTitle());
        SetHeadingLine(QStringLiteral("Material Center : ") + m_itemName);
        SetMCRegisterGrid();
        break;
    case Layout::StockTransfer:
        setWindowTitle(QStringLiteral("Stock Transfer Register"));
        SetTitle(windowTitle());
        SetHeadingLine(period);
        SetStockTransferGrid();
        break;
    case Layout::Register:
        setWindowTitle(QString::fromLatin1(RegisterOf(type)->title));
        SetTitle(windowTitle());
        SetHeadingLine(period);
        SetRegisterGrid();
        break;
    case Layout::None:
        break;
    }
}

void frmDisplayInventoryBooks::SetDayBookGrid()
{
    // Columns 9 and 10 carry the voucher type and transaction code for the key handling. Columns
    // 12 and 13 start hidden, and showing 12 is what Condensed() takes as the condensed view.
    SetColumns({{QStringLiteral("Date"), 1300, kCentre},
                {QStringLiteral("Type"), 1000, kCentre},
                {QStringLiteral("Vch/BillNo"), 1400, kCentre},
                {QStringLiteral("Particulars"), 3500, kLeft},
                {QStringLiteral("Item"), 3000, kLeft},
                {QStringLiteral("Qty"), 1600, kRight},
                {QStringLiteral("Unit"), 1100, kLeft},
                {QStringLiteral("Price"), 1900, kRight},
                {QStringLiteral("Amount"), 2500, kRight},
                {Hidden(), 0, -1, true},
                {Hidden(), 0, -1, true},
                {Hidden(), 0, -1, true},
                {QStringLiteral("Billed Qty."), 1400, kRight, true},
                {QStringLiteral("Billed Amt."), 1400, kRight, true}});
    SetHelpLine(QString::fromLatin1(kDayBookHelp));
    RestoreWidths(QStringLiteral("InvBDayB"), true);
}

void frmDisplayInventoryBooks::SetMCRegisterGrid()
{
    // Without a label configuration the two headings are empty but the columns remain. Label 7
    // (size) comes before label 6 (shade) here, the reverse of the ledger, and FillGridData()
    // writes SizeName to column 5 and ShadeName to 6 to match.
    const auto labels = CompanyObject().ConfigInvLabel();
    SetColumns({{QStringLiteral("Date"), 1300, kCentre},
                {QStringLiteral("Type"), 1000, kCentre},
                {QStringLiteral("Vch/BillNo"), 1400, kCentre},
                {QStringLiteral("Particulars"), 3500, kLeft},
                {QStringLiteral("Item"), 3000, kLeft},
                {labels ? labels->Label7() : QString(), 1000, kLeft},
                {labels ? labels->Label6() : QString(), 1600, kLeft},
                {QStringLiteral("Qty In"), 1600, kRight},
                {QStringLiteral("Qty Out"), 1600, kRight},
                {QStringLiteral("Unit"), 1100, kLeft},
                {QStringLiteral("Price"), 1900, kRight},
                {QStringLiteral("Amount"), 2500, kRight},
                {Hidden(), 1300, -1, true},
                {Hidden(), 1300, -1, true},
                {Hidden(), 1300, -1, true},
                {QStringLiteral("Qty.In"), 0, kRight, true},
                {QStringLiteral("Qty.Out"), 0, kRight, true},
                {QStringLiteral("Billed Amount"), 0, kRight, true}});
    SetHelpLine(QString::fromLatin1(kMCRegisterHelp));
    RestoreWidths(QStringLiteral("InvBMCReg"), true);
    // Label 6 is reached through FooterLabel6() and the others through Label(). They stand under
    // Qty In, Qty Out and Amount, columns 7, 8 and 11, and get their texts from the totals row in
    // ShowTotals().
    for (int label : {5, 6, 3}) {
        QLabel* l = label == 6 ? FooterLabel6() : Label(label);
        l->show();
    }
    PlaceUnderColumn(5, 7, 0);
    PlaceUnderColumn(6, 8, 0);
    PlaceUnderColumn(3, 11, 0);
}

void frmDisplayInventoryBooks::SetRegisterGrid()
{
    // One layout serves the sales, purchase, return, approval, order and production registers. It
    // has no Type column, since a register lists one voucher type, so Particulars and what follows
    // stand one place further left than in the day book; the voucher type and code are in 8 and 9.
    SetColumns({{QStringLiteral("Date"), 1300, kCentre},
                {QStringLiteral("Vch/BillNo"), 1400, kCentre},
                {QStringLiteral("Particulars"), 3000, kLeft},
                {QStringLiteral("Item"), 2900, kLeft},
                {QStringLiteral("Qty"), 1600, kRight},
                {QStringLiteral("Unit"), 1100, kLeft},
                {QStringLiteral("Price"), 1900, kRight},
                {QStringLiteral("Amount"), 2500, kRight},
                {Hidden(), 0, -1, true},
                {Hidden(), 0, -1, true},
                {Hidden(), 0, -1, true},
                {Hidden(), 0, -1, true},
                {QStringLiteral("Billed Qty"), 1900, kRight, true},
                {QStringLiteral("Billed Amount"), 2500, kRight, true}});
    SetHelpLine(QString::fromLatin1(kRegisterHelp));
    // Kinds without a book of their own keep no widths.
    RestoreWidths(QStringLiteral("InvBSale"), FormType() != 12);
    // Emptied at set-up so that no earlier text shows before ShowTotals() writes the quantity and
    // amount under columns 4 and 7.
    Label(3)->setText(QString());
    Label(5)->setText(QString());
    Label(3)->show();
    Label(5)->show();
    PlaceUnderColumn(3, 4, 0);
    PlaceUnderColumn(5, 7, 0);
}

void frmDisplayInventoryBooks::SetLedgerGrid()
{
    const auto labels = CompanyObject().ConfigInvLabel();
    const bool shade = labels && labels->Apply6();
    const bool size = labels && labels->Apply7();
    // Each optional column takes 1000 twips, and the others give up the same: 400 from Particulars
    // and 300 from each quantity. With both shown, 2700 + 2000 + 1200 + 1200 makes 7100, the same
    // as 3500 + 1800 + 1800 with neither, so the grid keeps its width.
    const int shown = int(shade) + int(size);
    SetColumns({{QStringLiteral("Date"), 1300, kCentre},
                {QStringLiteral("Type"), 800, kCentre},
                {QStringLiteral("Vch/BillNo"), 1000, kCentre},
                {QStringLiteral("Particulars"), 3500 - 400 * shown, kLeft},
                {labels ? labels->Label6() : QString(), 1000, kLeft, !shade},
                {labels ? labels->Label7() : QString(), 1000, kLeft, !size},
                {QStringLiteral("Qty. In"), 1800 - 300 * shown, kRight},
                {QStringLiteral("Qty. Out"), 1800 - 300 * shown, kRight},
                {QStringLiteral("Balance"), 1850, kRight, true},
                {Hidden(), 0, -1, true},
                {Hidden(), 0, -1, true},
                {Hidden(), 0, -1, true},
                {Hidden(), 0, -1, true},
                {Hidden(), 0, -1, true}});
    SetHelpLine(QString::fromLatin1(kLedgerHelp));
    RestoreWidths(QStringLiteral("InvBLed"), true);
    // Label 2 carries the opening balance, label 3 the closing balance, and labels 5 and 6 the
    // sums of Qty. In and Qty. Out under their columns.
    Label(2)->show();
    PlaceAtTopRight(2);
    Label(3)->show();
    FooterLabel6()->show();
    Label(5)->show();
    PlaceUnderColumn(5, 6, 0);
    PlaceUnderColumn(6, 7, 0);
    PlaceAtRight(3, 1);
}

void frmDisplayInventoryBooks::SetStockTransferGrid()
{
    // From is filled with a row's AccountName and To with its Narration. Voucher type and
    // transaction code are in the hidden columns 7 and 8.
    SetColumns({{QStringLiteral("Date"), 1300, kCentre},
                {QStringLiteral("Vch/BillNo"), 1400, kCentre},
                {QStringLiteral("From"), 2300, kLeft},
                {QStringLiteral("To"), 2300, kLeft},
                {QStringLiteral("Item"), 2800, kLeft},
                {QStringLiteral("Qty"), 1600, kRight},
                {QStringLiteral("Unit"), 1600, kRight},
                {Hidden(), 0, -1, true},
                {Hidden(), 0, -1, true}});
    SetHelpLine(QString::fromLatin1(kStockTransferHelp));
    RestoreWidths(QStringLiteral("InvBStTra"), true);
    Label(5)->show();
    PlaceUnderColumn(5, 5, 0);
}

// ---- loading -------------------------------------------------------------------------------

void frmDisplayInventoryBooks::LoadReport()
{
    const clsCompany& company = CompanyObject();
    const auto inventory = company.ConfigInventory();
    // Set before anything is formatted, because Qty() reads it, also later when the grid asks for
    // the texts of a row. Two decimals stand in when there is no inventory configuration.
    m_qtyDecimals = inventory ? inventory->QtyDecimalPlace() : 2;
    ClearReport();
    m_openingBalance = 0;
    m_loaded.reset();
    const int type = FormType();
    const QDate& from = StartingDate();
    const QDate& to = EndingDate();
    switch (LayoutOf()) {
    case Layout::DayBook:
        m_loaded = m_books.LoadDayBook(from, to, m_vchTypeFilter);
        break;
    case Layout::Ledger:
        // The item's ledger within a centre runs from the year's first day.
        if (type == 3)
            setStartingDate(company.FinYearFrom());
        // The opening balance is the closing balance of the day before: a ledger from 1 April asks
        // for 31 March. StartingDate() is read again here, after type 3 may have moved it to the
        // start of the year, so this must stay below that step.
        m_openingBalance = MasterObject().GetClosingBalance2(DataManager().Constants().REC_TYPE_STOCK_LEDGER(),
                                                             m_itemCode, StartingDate().addDays(-1));
        // Within a centre the year opens with what its opening-stock vouchers of the first day
        // brought in too.
        if (type == 3)
            m_openingBalance += m_books.OpeningVoucherQuantity(m_itemCode, m_mCenterCode, StartingDate());
        Label(2)->setText(QStringLiteral("Opening Balance = ") + Qty(m_openingBalance, false));
        m_loaded =
            m_books.LoadLedger(m_itemCode, type == 3 ? m_mCenterCode : 0, StartingDate(), to, type == 3);
        break;
    case Layout::MCRegister:
        // For this book m_itemCode and m_itemName hold the material centre, not an item, as the
        // heading built from m_itemName shows.
        m_loaded = m_books.LoadMaterialCenterRegister(m_itemCode, from, to);
        break;
    case Layout::Register:
    case Layout::StockTransfer:
        // The production register's list chooses the production type by its code.
        if (type == 12)
            m_loaded = m_books.LoadProductionRegister(m_itemCode, from, to);
        else if (const RegisterKind* kind = RegisterOf(type); kind && kind->vchType != 0)
            m_loaded = m_books.LoadInventoryRegister(kind->vchType, 0, from, to);
        break;
    case Layout::None:
        break;
    }
    // When no rows were delivered the grid stays as ClearReport() left it, and neither the totals
    // nor the closing lines are written.
    if (!m_loaded)
        return;
    FillGridData();
    // The rows were moved out by FillGridData(), so what is left in m_loaded is not to be read
    // again.
    m_loaded.reset();
    if (LayoutOf() == Layout::Ledger) {
        ShowLedgerLines(m_qtyDecimals);
        // Written at each load as well as at set-up, so the heading follows m_itemName if that has
        // changed in between.
        SetHeadingLine(QStringLiteral("Item Name : ") + m_itemName);
    } else if (type == 4) {
        SetHeadingLine(QStringLiteral("Material Center : ") + m_itemName);
    }
}

void frmDisplayInventoryBooks::FillGridData()
{
    VSFlexGrid* grid = Grid();
    // The loaded rows and what each shows beyond its own fields stay with the grid's source,
    // which makes a row's texts when the row is first shown.
    struct Kept
    {
        clsDisplayInvBooks::Rows rows;
        std::vector<quint8> flags;
        std::vector<double> balance;
        RepeatedTexts repeated;
    };
    // Shared between this routine and the cell source, so the rows and flags outlive this call for
    // as long as the grid keeps the source.
    auto kept = std::make_shared<Kept>();
    kept->rows = std::move(*m_loaded);
    // A shorthand for the loop only. The cell source below captures by copy, so naming rows, flags
    // or balance inside it would copy the whole vector; it goes through kept instead.
    const clsDisplayInvBooks::Rows& rows = kept->rows;
    const int count = int(rows.size());
    const Layout layout = LayoutOf();
    m_quantityIn = m_quantityOut = m_quantityTotal = 0;
    clsReportRows& lines = EditRows();
    // One place more than the rows, for the totals line that ShowTotals() may add.
    lines.Reserve(count + 1);
    grid->ReserveRows(grid->Rows() + count + 1);
    // m_excluded runs parallel to the report lines and is indexed by line number, not grid row.
    // Entries for lines already present are set to false so that the new ones start at firstLine.
    const int firstLine = lines.Count();
    m_excluded.assign(size_t(firstLine), false);

    // What a row shows beyond its own fields: whether it starts or ends its voucher, whether a
    // transfer names its account again, and a ledger's running balance.
    enum : quint8 { First = 1, Last = 2, TransferAccount = 4 };
    std::vector<quint8>& flags = kept->flags;
    flags.assign(size_t(count), 0);
    std::vector<double>& balance = kept->balance;
    // Only the ledgers have a running balance; for the other layouts the vector stays empty and
    // must not be indexed.
    balance.assign(layout == Layout::Ledger ? size_t(count) : 0, 0.0);
    const bool transfers = layout == Layout::DayBook || layout == Layout::Ledger || layout == Layout::MCRegister;
    // The item group restricts the registers alone, and only when one has been chosen.
    const bool group = IsRegister() && !m_itemGroupString.isEmpty();
    qint32 lastCode = 0;
    QString previousTransfer;
    for (int i = 0; i < count; ++i) {
        const clsDisplayInvBooks& r = rows[size_t(i)];
        // A voucher is a run of neighbouring rows with the same TransCode, so the rows must arrive
        // grouped by voucher. Codes 7, 7, 9 give First, Last, and First with Last: the change at
        // the third row marks the second as the end of its voucher, and the step after the loop
        // closes the final one.
        const bool first = i == 0 || r.TransCode() != lastCode;
        lastCode = r.TransCode();
        if (first) {
            flags[size_t(i)] |= First;
            if (i > 0)
                flags[size_t(i - 1)] |= Last;
        }
        const qint32 vchType = r.VchType().toInt();
        // Within a stock transfer the account can change from row to row. With accounts A, A, B in
        // one voucher the third row is flagged and names B; the first needs no flag because a
        // voucher's first row shows its account anyway.
        if (transfers && vchType == 5) {
            if (r.AccountName() != previousTransfer && !first)
                flags[size_t(i)] |= TransferAccount;
            previousTransfer = r.AccountName();
        }
        clsReportRow line(first ? clsReportRow::Entry : clsReportRow::Detail, vchType, r.TransCode());
        line.setVchDate(r.VchDate());
        // Numbers are stored under the index of the grid column that shows them, which is how
        // ShowTotals() finds them. In the day book and the registers the Amount column is fed from
        // QuantityOut, both here and in the cell source.
        switch (layout) {
        case Layout::DayBook:
            line.setAmount(5, r.QuantityIn());
            line.setAmount(8, r.QuantityOut());
            break;
        case Layout::Ledger:
            m_quantityIn += r.QuantityIn();
            m_quantityOut += r.QuantityOut();
            // Opening balance plus all receipts less all issues so far. From 100, a receipt of 20
            // and then an issue of 5 give 120 and 115.
            balance[size_t(i)] = m_openingBalance + m_quantityIn - m_quantityOut;
            line.setAmount(6, r.QuantityIn());
            line.setAmount(7, r.QuantityOut());
            break;
        case Layout::MCRegister:
            line.setAmount(7, r.QuantityIn());
            line.setAmount(8, r.QuantityOut());
            line.setAmount(11, r.Amount());
            break;
        case Layout::Register:
            line.setAmount(4, r.QuantityIn());
            line.setAmount(7, r.QuantityOut());
            break;
        case Layout::StockTransfer:
            m_quantityTotal += r.QuantityIn();
            line.setAmount(5, r.QuantityIn());
            break;
        case Layout::None:
            break;
        }
        // A line is added for an excluded row too, together with its entry in m_excluded; such a
        // row is hidden later and left out of the sums, so line numbers stay in step with the
        // loaded rows.
        lines.Add(std::move(line));
        // A group path is matched on its whole segments from the start of the item's path.
        m_excluded.push_back(group && !r.ItemCodeString().startsWith(m_itemGroupString));
        if ((i + 1) % 300 == 0)
            StepBusyNoText();
    }
    // The loop marks an end only when the next voucher begins, so the last row is marked here. The
    // test keeps an empty book from indexing -1.
    if (count > 0)
        flags[size_t(count - 1)] |= Last;

    const auto two = [](double v) { return modReportText::Amount(v, true); };
    auto source = std::make_shared<clsReportRowsSource>(lines, firstLine, grid->Cols(),
                                                        [=, this, &lines](int index, std::vector<QString>& c) {
        // The source is asked by report line number, so firstLine is taken off to reach the loaded
        // row.
        const int i = index - firstLine;
        const clsDisplayInvBooks& r = kept->rows[size_t(i)];
        const quint8 f = kept->flags[size_t(i)];
        RepeatedTexts& repeated = kept->repeated;
        const bool first = f & First;
        // The first switch writes what belongs to the voucher, on its first row only apart from a
        // transfer's changed account; the second writes what belongs to the row itself.
        switch (layout) {
        case Layout::DayBook:
        case Layout::Ledger:
        case Layout::MCRegister:
            if (first) {
                c[0] = repeated.Date(r.VchDate());
                c[1] = repeated.TypeCode(r.VchType());
                c[2] = r.VchNumber();
            }
            if (first || (f & TransferAccount))
                c[3] = r.AccountName();
            break;
        case Layout::Register:
        case Layout::StockTransfer:
            if (first) {
                c[0] = repeated.Date(r.VchDate());
                c[1] = r.VchNumber();
                c[2] = r.AccountName();
            }
            break;
        case Layout::None:
            break;
        }
        switch (layout) {
        case Layout::DayBook:
            c[4] = r.ItemName();
            c[5] = Qty(r.QuantityIn(), false);
            c[6] = r.UnitName();
            c[7] = two(r.Price());
            c[8] = two(r.QuantityOut());
            // The voucher type and transaction code are written on every row, not just the first,
            // so a detail row also identifies its voucher.
            c[9] = r.VchType();
            c[10] = QString::number(r.TransCode());
            break;
        case Layout::Ledger:
            c[4] = r.ShadeName();
            c[5] = r.SizeName();
            c[6] = Qty(r.QuantityIn(), true);
            c[7] = Qty(r.QuantityOut(), true);
            c[8] = Qty(kept->balance[size_t(i)], true);
            c[9] = r.VchType();
            c[10] = QString::number(r.TransCode());
            c[11] = r.ShortNarr();
            // Every voucher's long narration stands on its last row, the book's last included.
            if (f & Last) {
                c[12] = r.LongNarration1();
                c[13] = r.LongNarration2();
            }
            break;
        case Layout::MCRegister:
            c[4] = r.ItemName();
            c[5] = r.SizeName();
            c[6] = r.ShadeName();
            c[7] = Qty(r.QuantityIn(), true);
            c[8] = Qty(r.QuantityOut(), true);
            c[9] = r.UnitName();
            c[10] = two(r.Price());
            c[11] = two(r.Amount());
            c[12] = r.VchType();
            c[13] = QString::number(r.TransCode());
            break;
        case Layout::Register:
            c[3] = r.ItemName();
            c[4] = two(r.QuantityIn());
            c[5] = r.UnitName();
            c[6] = two(r.Price());
            c[7] = two(r.QuantityOut());
            c[8] = r.VchType();
            c[9] = QString::number(r.TransCode());
            break;
        case Layout::StockTransfer:
            if (first)
                c[3] = r.Narration();
            c[4] = r.ItemName();
            c[5] = two(r.QuantityIn());
            c[6] = r.UnitName();
            c[7] = r.VchType();
            c[8] = QString::number(r.TransCode());
            break;
        case Layout::None:
            break;
        }
    });
    const int firstRow = grid->Rows();
    grid->AddDataSource(std::move(source));
    // A reload keeps the condensed view: rows that do not start a voucher are hidden again,
    // alongside those outside the item group.
    const bool condensed = Condensed();
    for (int i = 0; i < count; ++i)
        if (m_excluded[size_t(firstLine + i)] || (condensed && !(flags[size_t(i)] & First)))
            HideRow(firstRow + i, true);
    ShowTotals();
}

// The totals row and the total lines under the grid: the sums of the rows the book shows.
void frmDisplayInventoryBooks::ShowTotals()
{
    const Layout layout = LayoutOf();
    // The ledgers fall to the default and return, as ShowLedgerLines() writes their sums. Stock
    // transfers return too, with their total under the grid and no totals row.
    std::vector<int> quantities;
    std::vector<int> amounts;
    switch (layout) {
    case Layout::DayBook: quantities = {5}; amounts = {8}; break;
    case Layout::MCRegister: quantities = {7, 8}; amounts = {11}; break;
    case Layout::Register: quantities = {4}; amounts = {7}; break;
    // Quantity totals under the grid show the quantity decimals, as the totals row does.
    case Layout::StockTransfer:
        Label(5)->setText(Qty(m_quantityTotal, false));
        PlaceLabels();
        return;
    default:
        return;
    }
    VSFlexGrid* grid = Grid();
    const clsString& s = DataManager().String1();
    // Quantities come first and amounts after, and the formatting below relies on that order. The
    // material centre register gives 7, 8, 11, so sums 0 and 1 are quantities and sum 2 is an
    // amount.
    std::vector<int> columns = quantities;
    columns.insert(columns.end(), amounts.begin(), amounts.end());
    std::vector<double> sums(columns.size(), 0.0);
    // RowData() gives the report line number of a grid row, the index m_excluded needs. Total
    // lines are skipped so they are not added to themselves. Rows hidden by the condensed view are
    // still summed, since only m_excluded is tested and not visibility.
    for (int r = grid->FixedRows(); r < grid->Rows(); ++r) {
        const clsReportRow* line = ReportRow(r);
        if (!line || line->RowKind() == clsReportRow::Total || m_excluded[size_t(grid->RowData(r).toInt())])
            continue;
        for (size_t i = 0; i < columns.size(); ++i)
            sums[i] += line->Amount(columns[i]);
    }
    const int totals = AddTotalsRow(columns);
    if (totals >= 0) {
        const auto inventory = CompanyObject().ConfigInventory();
        const QString format = inventory ? inventory->QtyFormatString() : QStringLiteral("0.00");
        for (size_t i = 0; i < columns.size(); ++i) {
            const bool quantity = i < quantities.size();
            grid->setTextMatrix(totals, columns[i],
                                quantity ? s.RoundIt(sums[i], format, m_qtyDecimals)
                                         : s.ChangeInThousand(sums[i], 2, true));
        }
        // The totals row has a report line of its own, so it gets an entry here to keep m_excluded
        // the same length as the lines.
        m_excluded.push_back(false);
    }
    // The material centre register copies the finished texts from the totals row, so this must
    // follow the formatting above. The registers format the sums again, quantity from sum 0 and
    // amount from sum 1, with zero handled by the other flag value.
    if (layout == Layout::MCRegister) {
        const int last = grid->Rows() - 1;
        Label(5)->setText(grid->TextMatrix(last, 7));
        FooterLabel6()->setText(grid->TextMatrix(last, 8));
        Label(3)->setText(grid->TextMatrix(last, 11));
    } else if (layout == Layout::Register) {
        Label(3)->setText(Qty(sums[0], false));
        Label(5)->setText(s.ChangeInThousand(sums[1], 2, false));
    }
    PlaceLabels();
}

void frmDisplayInventoryBooks::ShowLedgerLines(int decimals)
{
    const clsString& s = DataManager().String1();
    const quint8 d = quint8(decimals);
    // The same sum as the balance of the last row: 100 opening, 20 in and 5 out close at 115. It
    // reads the sums left by FillGridData(), so it has to run after it; for a ledger without rows
    // they are zero and the closing balance equals the opening one.
    Label(3)->setText(QStringLiteral("Closing Balance  = ") +
                      s.ChangeInThousand(m_openingBalance + m_quantityIn - m_quantityOut, d, false));
    Label(5)->setText(s.ChangeInThousand(m_quantityIn, d, false));
    FooterLabel6()->setText(s.ChangeInThousand(m_quantityOut, d, false));
    PlaceLabels();
}
