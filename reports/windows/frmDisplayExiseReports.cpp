/*
 * Shows one of six excise registers, picked by the report key, each with balances that run from
 * line to line. CheckFormType sets the captions and columns, and LoadReport then resets the
 * balances, fetches the opening quantity where an item is concerned and asks m_data for the lines.
 * One register comes back as a list, while the others arrive line by line through callbacks that
 * add to the balances as they write. Order therefore matters: the balances must be in place before
 * a load starts, and lines must arrive in register order. Enter or a double-click opens the
 * document behind a line and loads the register again.
 */
#include "frmDisplayExiseReports.h"

#include "clsDataManager.h"
#include "clsError.h"
#include "clsWindowOpener.h"
#include "modAmountColumns.h"
#include "modBusy.h"
#include "modReportText.h"
#include "ui/VSFlexGrid.h"

#include <QLabel>
#include <algorithm>
#include <cmath>

namespace {

constexpr int kExiseCentre = flexAlignCenterCenter;
// The data rows of the register's form.
constexpr int kExiseFormRows = 14;

// Blank for an exact zero only: 0.004 is not blanked but goes through Fixed2 like any other value.
QString ExiseNonZero(double value)
{
    return value == 0 ? QString() : modReportText::Fixed2(value);
}

// Rounds to hundredths, halves away from zero: 12.346 becomes 1234.6, then 1235, then 12.35.
double ExiseRound(double value)
{
    return std::round(value * 100) / 100;
}

// A column without heading or width, for the codes a line carries but the user does not see.
ReportColumn ExiseHidden()
{
    return {QString(), 0, -1, true};
}

} // namespace

frmDisplayExiseReports::frmDisplayExiseReports(QWidget* owner) : frmReportWindow(owner, "frmDisplayExiseReports")
{
    QFont title = Label(0)->font();
    title.setPointSize(12);
    title.setBold(true);
    Label(0)->setFont(title);
    Label(0)->setAlignment(Qt::AlignCenter);
    connect(Grid(), &VSFlexGrid::KeyDown, this, &frmDisplayExiseReports::vsfDisplay_KeyDown);
    connect(Grid(), &VSFlexGrid::DblClick, this, [this] {
        // A double-click goes through the same handler as Enter. The key needs a variable of its
        // own because the handler takes it by reference and sets it to 0.
        int key = Qt::Key_Return;
        vsfDisplay_KeyDown(key, 0);
    });
    // Connected once, before any load. The callbacks hold a pointer to this window, and m_data is
    // its member, so they are not kept beyond the window's life.
    m_data.DisplayPLARegister = [this](const clsDisplayExiseReports& row) { WritePLARow(row); };
    m_data.DisplayRG23AIIRegister = [this](const clsDisplayExiseReports& row) { WriteRG23AIIRow(row); };
    m_data.DisplayRG23AIRegister = [this](const clsDisplayExiseReports& row) { WriteRG23AIRow(row); };
}

frmDisplayExiseReports::~frmDisplayExiseReports() = default;

// Turns the report key into the enum that the rest of the window switches on. The comparison is
// exact, and a key not in the table gives None, which SetUpReport turns into a refusal to open.
frmDisplayExiseReports::Register frmDisplayExiseReports::RegisterOf() const
{
    static const std::pair<const char*, Register> keys[] = {
        {"RG-I_REGISTER", Register::RGI},         {"PLA_REGISTER", Register::PLA},
        {"RG23A-I_REGISTER", Register::RG23AI},   {"RG23A-II_REGISTER", Register::RG23AII},
        {"RG23C-II_REGISTER", Register::RG23CII}, {"EXISE_DUTY_REGISTER", Register::Duty}};
    for (const auto& [key, kind] : keys)
        if (m_reportKey == QLatin1String(key))
            return kind;
    return Register::None;
}

bool frmDisplayExiseReports::SetUpReport()
{
    // CheckFormType returns nothing, so an unknown key is noticed only by the test that follows.
    if (!RunCheckFormType([this] { CheckFormType(); }))
        return false;
    return RegisterOf() != Register::None;
}

void frmDisplayExiseReports::CheckFormType()
{
    StepBusy(QStringLiteral("Loading Detail . . ."));
    setRememberedRow(1);
    // Must come before the caption, which is built from the resolved dates.
    ResolvePeriod(false);
    const QString period = QStringLiteral("From ") + modReportText::CaptionDate(StartingDate()) +
                           QStringLiteral(" to ") + modReportText::CaptionDate(EndingDate());
    const Register kind = RegisterOf();
    // Indexed by the number of the Register value, so the order here has to be the order of the
    // enum: None, RG-I, PLA, RG23A-I, RG23A-II, RG23C-II, Duty. A new register needs its place in
    // both.
    static const char* const captions[] = {"",
                                           "Form RG-I",
                                           "PLA Register",
                                           "RG 23A-I Register",
                                           "RG 23A-II Register",
                                           "RG 23C-II Register",
                                           "Exise Duty Register"};
    if (kind == Register::None)
        return;
    setWindowTitle(QLatin1String(captions[int(kind)]));
    SetTitle(windowTitle());
    // These two follow the quantity of one item; the others are kept for the whole period without
    // an item, so they hide the label for the opening quantity.
    if (kind == Register::RGI || kind == Register::RG23AI) {
        // The item on the left; the period and the opening quantity on the right.
        SetHeadingLine(QStringLiteral("Item Name : ") + m_itemName);
        PlaceAtTopRight(5);
        Label(5)->setText(period + QStringLiteral("    "));
        Label(5)->show();
        Label(4)->show();
    } else {
        SetHeadingLine(period);
        Label(4)->hide();
    }
    // Four layouts serve six registers: the duty register uses the columns of RG23A-II, and
    // RG23C-II those of the PLA. Changing a shared layout changes both.
    switch (kind) {
    case Register::RGI: SetRGIGrid(); break;
    case Register::RG23AI: SetRG23AIGrid(); break;
    case Register::RG23AII:
    case Register::Duty: SetRG23AIIGrid(); break;
    case Register::PLA:
    case Register::RG23CII: SetPLAGrid(); break;
    case Register::None: break;
    }
}

// ---- layouts ---------------------------------------------------------------------------------

void frmDisplayExiseReports::SetRGIGrid()
{
    // FillRGIGrid addresses these columns by number, with the voucher code in hidden column 10 and
    // the type in 11. A column put in between would shift every index there.
    SetColumns({{QStringLiteral("Date"), 1300, kExiseCentre},
                {QStringLiteral("Vch/Bill No"), 1800, kExiseCentre},
                {QStringLiteral("Qty.In"), 1800},
                {QStringLiteral("Qty.Out(With Duty)"), 2000},
                {QStringLiteral("Value"), 1800},
                {QStringLiteral("Qty.Out(W/O Duty)"), 2000},
                {QStringLiteral("Value"), 1800},
                {QStringLiteral("Duty Details"), 2000, kExiseCentre},
                {QStringLiteral("Duty Amt."), 1800},
                {QStringLiteral("Balance Qty."), 2500},
                ExiseHidden(),
                ExiseHidden()});
    // Grouping covers the two values and the duty amount; the quantity columns are left out.
    modAmountColumns::ShowGrouped(*Grid(), {4, 6, 8});
}

void frmDisplayExiseReports::SetRG23AIGrid()
{
    // WriteRG23AIRow writes by these numbers: receipts in 3, issues in 6 or 7, the balance in 8
    // and the voucher code in hidden column 9.
    SetColumns({{QStringLiteral("Date"), 1300, kExiseCentre},
                {QStringLiteral("Type"), 600, kExiseCentre},
                {QStringLiteral("Bill No"), 1200, kExiseCentre},
                {QStringLiteral("Qty.Recv."), 1600},
                {QStringLiteral("Party"), 3000},
                {QStringLiteral("Qty.Out(For Mfg.)"), 2000},
                {QStringLiteral("Qty.Out(With Duty)"), 2000},
                {QStringLiteral("Qty.Out(W/O Duty)"), 2000},
                {QStringLiteral("Balance Qty."), 3000},
                ExiseHidden()});
}

void frmDisplayExiseReports::SetRG23AIIGrid()
{
    // Two sets of debit, credit and balance stand side by side: columns 3 to 5 for BED and 6 to 8
    // for AED, in the order WriteRG23AIIRow fills them.
    SetColumns({{QStringLiteral("Date"), 1300, kExiseCentre},
                {QStringLiteral("Doc. Type"), 2000, kExiseCentre},
                {QStringLiteral("Bill No"), 1200, kExiseCentre},
                {QStringLiteral("Debit(BED)"), 1400},
                {QStringLiteral("Credit(BED)"), 1400},
                {QStringLiteral("Balance(BED)"), 1500},
                {QStringLiteral("Debit(AED)"), 1400},
                {QStringLiteral("Credit(AED)"), 1400},
                {QStringLiteral("Balance(AED)"), 1500},
                ExiseHidden()});
    modAmountColumns::ShowGrouped(*Grid(), {3, 4, 5, 6, 7, 8});
}

void frmDisplayExiseReports::SetPLAGrid()
{
    // No hidden code column here: DrillDown opens the adjustment of a line by the date in column
    // 0.
    SetColumns({{QStringLiteral("Date"), 1300, kExiseCentre},
                {QStringLiteral("Doc.Type"), 1800, kExiseCentre},
                {QStringLiteral("Bill No"), 1200, kExiseCentre},
                {QStringLiteral("Debit"), 1500},
                {QStringLiteral("Credit"), 1500},
                {QStringLiteral("Balance"), 1800}});
    modAmountColumns::ShowGrouped(*Grid(), {3, 4, 5});
}

// ---- loading ---------------------------------------------------------------------------------

void frmDisplayExiseReports::LoadReport()
{
    ClearReport();
    // The callbacks only add to these, so a second load without the reset would carry on from the
    // end of the first. Registers without an item start from 0.
    m_runningBalance = 0;
    m_bedBalance = 0;
    m_aedBalance = 0;
    const Register kind = RegisterOf();
    if (kind == Register::RGI || kind == Register::RG23AI) {
        // The item's quantity at the end of the day before the period.
        const std::optional<double> opening = m_data.GetClosingBalance(m_itemCode, StartingDate().addDays(-1));
        // Without an opening quantity each balance below it would be wrong, so no line is loaded;
        // the label stays without a number and the empty form is shown.
        if (!opening) {
            Label(4)->setText(QStringLiteral("Opening Quantity = "));
            AddEmptyRows();
            return;
        }
        // Set before the register is asked for, as the first line already builds on it.
        m_runningBalance = *opening;
        Label(4)->setText(QStringLiteral("Opening Quantity = ") + modReportText::Fixed2(m_runningBalance));
    }
    // Lines written by callbacks are in the grid before it is known whether the load reached its
    // end. This flag carries the outcome to the check after the switch.
    bool complete = true;
    switch (kind) {
    case Register::RGI: {
        // The one register that comes back as a whole list, so nothing is written if it failed.
        // The others write while the call runs.
        const auto rows = m_data.DisplayRGI_Register(m_itemCode, StartingDate(), EndingDate());
        complete = rows.has_value();
        if (rows)
            FillRGIGrid(*rows);
        break;
    }
    case Register::RG23AI: complete = m_data.DisplayRG23AI_Register(m_itemCode, StartingDate(), EndingDate()); break;
    case Register::RG23AII: complete = m_data.DisplayRG23AII_Register(StartingDate(), EndingDate()); break;
    case Register::Duty: complete = m_data.DisplayExiseDutyRegister(StartingDate(), EndingDate()); break;
    case Register::PLA: complete = m_data.DisplayPLA_Register(QStringLiteral("PLA"), StartingDate(), EndingDate()); break;
    case Register::RG23CII:
        complete = m_data.DisplayPLA_Register(QStringLiteral("RG23C-II"), StartingDate(), EndingDate());
        break;
    case Register::None: break;
    }
    // A register whose rows stopped half-way has been reported: none of them is shown.
    if (!complete)
        ClearReport();
    // Done last, after a possible clearing, so that a failed register also shows the empty form.
    AddEmptyRows();
}

void frmDisplayExiseReports::AddEmptyRows()
{
    // The form's page: at least its 14 rows, and always an empty row under the last entry,
    // as a register kept by hand has. The empty rows have no line: nothing opens from them.
    VSFlexGrid* grid = Grid();
    // With 3 entries the grid has 4 rows counting the heading, and the larger of 15 and 5 gives
    // the 14-row form. With 20 entries it has 21, and the larger of 15 and 22 leaves one empty row
    // at the end.
    grid->setRows(std::max(kExiseFormRows + 1, grid->Rows() + 1));
}

// Writes each movement as a receipt, an issue bearing duty or an issue without duty, and carries
// the balance along. From an opening 100, a receipt of 50 shows 150; an issue of 30 bearing duty
// then shows 120, on its second line.
void frmDisplayExiseReports::FillRGIGrid(const clsDisplayExiseReports::Rows& rows)
{
    for (const clsDisplayExiseReports& row : rows) {
        const qint32 type = row.VoucherType().toInt();
        clsReportRow line(clsReportRow::Entry, type, row.TransCode());
        line.setVchDate(row.VoucherDate());
        std::vector<QString> cells(12);
        cells[0] = modReportText::CellDate(row.VoucherDate());
        cells[1] = row.VoucherNumber();
        cells[10] = QString::number(row.TransCode());
        cells[11] = row.VoucherType();
        // Any quantity received makes the line a receipt, whatever its duty detail says; the
        // detail is looked at only for issues.
        if (row.QuantityIn() != 0) {
            cells[2] = modReportText::Fixed2(row.QuantityIn());
            line.setAmount(2, row.QuantityIn());
            m_runningBalance += row.QuantityIn();
        } else if (!row.DutyDetail().isEmpty()) {
            // An issue bearing duty takes two lines: BED on the first, AED and the balance on
            // the second.
            cells[3] = modReportText::Fixed2(row.QuantityOut());
            cells[4] = modReportText::Fixed2(row.Value());
            cells[7] = QStringLiteral("BED @ ") + modReportText::Fixed2(row.BEDRate()) + QLatin1Char('%');
            cells[8] = modReportText::Fixed2(row.BEDAmount());
            line.setAmount(3, row.QuantityOut());
            line.setAmount(4, row.Value());
            line.setAmount(8, row.BEDAmount());
            AddReportRow(std::move(cells), std::move(line));
            // Both objects were moved into the grid, so they are built afresh for the second line.
            cells = std::vector<QString>(12);
            cells[10] = QString::number(row.TransCode());
            cells[11] = row.VoucherType();
            // The second line keeps the voucher's type and code but has an empty date cell.
            // DrillDown ignores rows without a date, so the voucher opens from the first line
            // alone.
            line = clsReportRow(clsReportRow::Detail, type, row.TransCode());
            cells[7] = QStringLiteral("AED @ ") + modReportText::Fixed2(row.AEDRate()) + QLatin1Char('%');
            cells[8] = modReportText::Fixed2(row.AEDAmount());
            line.setAmount(8, row.AEDAmount());
            m_runningBalance -= ExiseRound(row.QuantityOut());
        } else {
            cells[5] = modReportText::Fixed2(row.QuantityOut());
            cells[6] = modReportText::Fixed2(row.Value());
            line.setAmount(5, row.QuantityOut());
            line.setAmount(6, row.Value());
            m_runningBalance -= row.QuantityOut();
        }
        // Reached by all three cases, with the cells of the last line still unwritten; for an
        // issue bearing duty that is the AED line.
        cells[9] = modReportText::Fixed2(m_runningBalance);
        line.setAmount(9, m_runningBalance);
        AddReportRow(std::move(cells), std::move(line));
    }
}

// The amounts travel in the quantity fields: QuantityIn is the credit and QuantityOut the debit.
// From a balance of 0, a credit of 500 and then a debit of 120 leave 380.
void frmDisplayExiseReports::WritePLARow(const clsDisplayExiseReports& row)
{
    m_runningBalance += row.QuantityIn() - row.QuantityOut();
    clsReportRow line(clsReportRow::Entry, 0, row.TransCode());
    line.setVchDate(row.VoucherDate());
    line.setAmount(3, row.QuantityOut());
    line.setAmount(4, row.QuantityIn());
    line.setAmount(5, m_runningBalance);
    AddReportRow(std::vector<QString>{modReportText::CellDate(row.VoucherDate()), row.DocumentName(),
                                      row.VoucherNumber(), modReportText::Fixed2(row.QuantityOut()),
                                      modReportText::Fixed2(row.QuantityIn()), modReportText::Fixed2(m_runningBalance)},
                 std::move(line));
}

// One record carries two accounts: QuantityIn and QuantityOut are the BED credit and debit,
// DutyAmount and Value the AED credit and debit. Zero amounts are left blank, but both balances
// are written on every line, even when only one of them moved.
void frmDisplayExiseReports::WriteRG23AIIRow(const clsDisplayExiseReports& row)
{
    // Both balances carried at two decimals from line to line, as the grid shows them.
    m_bedBalance = ExiseRound(m_bedBalance + row.QuantityIn() - row.QuantityOut());
    m_aedBalance = ExiseRound(m_aedBalance + row.DutyAmount() - row.Value());
    clsReportRow line(clsReportRow::Entry, 0, row.TransCode());
    line.setVchDate(row.VoucherDate());
    line.setAmount(3, row.QuantityOut());
    line.setAmount(4, row.QuantityIn());
    line.setAmount(5, m_bedBalance);
    line.setAmount(6, row.Value());
    line.setAmount(7, row.DutyAmount());
    line.setAmount(8, m_aedBalance);
    AddReportRow(std::vector<QString>{modReportText::CellDate(row.VoucherDate()), row.DocumentName(),
                                      row.VoucherNumber(), ExiseNonZero(row.QuantityOut()),
                                      ExiseNonZero(row.QuantityIn()), modReportText::Fixed2(m_bedBalance),
                                      ExiseNonZero(row.Value()), ExiseNonZero(row.DutyAmount()),
                                      modReportText::Fixed2(m_aedBalance), QString::number(row.TransCode())},
                 std::move(line));
}

// Writes one movement of the item; unlike RG-I, an issue bearing duty takes a single line here.
void frmDisplayExiseReports::WriteRG23AIRow(const clsDisplayExiseReports& row)
{
    const qint32 type = row.VoucherType().toInt();
    clsReportRow line(clsReportRow::Entry, type, row.TransCode());
    line.setVchDate(row.VoucherDate());
    std::vector<QString> cells(10);
    cells[0] = modReportText::CellDate(row.VoucherDate());
    cells[1] = row.VoucherType();
    cells[2] = row.VoucherNumber();
    cells[4] = row.AccountName();
    cells[9] = QString::number(row.TransCode());
    // A line is a receipt or an issue, with its duty or without.
    const int col = row.QuantityIn() != 0 ? 3 : !row.DutyDetail().isEmpty() ? 6 : 7;
    const double quantity = col == 3 ? row.QuantityIn() : row.QuantityOut();
    m_runningBalance += col == 3 ? quantity : -quantity;
    cells[size_t(col)] = modReportText::Fixed2(quantity);
    cells[8] = modReportText::Fixed2(m_runningBalance);
    line.setAmount(col, quantity);
    line.setAmount(8, m_runningBalance);
    AddReportRow(std::move(cells), std::move(line));
}

// ---- keys ------------------------------------------------------------------------------------

void frmDisplayExiseReports::vsfDisplay_KeyDown(int& keyCode, int shift)
{
    Q_UNUSED(shift);
    if (keyCode != Qt::Key_Return && keyCode != Qt::Key_Enter)
        return;
    // The key is marked as used before anything opens, so that the grid does not act on it as
    // well. Other keys leave the handler unchanged.
    keyCode = 0;
    try {
        DrillDown();
    } catch (...) {
        DataManager().Error().ErrorHandler(objectName(), QStringLiteral("vsfDisplay_KeyDown"));
    }
}

void frmDisplayExiseReports::DrillDown()
{
    VSFlexGrid* grid = Grid();
    const int row = grid->Row();
    const clsReportRow* line = ReportRow(row);
    // Filters out the heading and the empty form rows, which have no line, and the AED line of an
    // issue, which has no date.
    if (!line || grid->TextMatrix(row, 0).trimmed().isEmpty())
        return;
    // Noted before another window opens, while the grid still holds the row the user chose.
    setRememberedRow(row);
    const auto openVoucher = [this](qint32 type, qint32 code) {
        clsWindowOpener::PropertyList properties{{QStringLiteral("FormType"), type},
                                                 {QStringLiteral("InvoiceCode"), code},
                                                 {QStringLiteral("SubForm"), true}};
        OpenEntryWindow(QStringLiteral("frmTransInvAdd"), properties);
    };
    // An adjustment has no code of its own here; it is found by the date as the grid shows it, so
    // the text of column 0 is passed on.
    const auto openAdjustment = [this, grid, row] {
        clsWindowOpener::PropertyList properties{{QStringLiteral("AdjustDate"), grid->TextMatrix(row, 0)}};
        clsWindowOpener::Open(QStringLiteral("frmTransAdjustExise"), properties, this);
    };
    switch (RegisterOf()) {
    case Register::RGI:
    case Register::RG23AI:
        if (line->VchType() != 0 && line->VchCode() != 0)
            openVoucher(line->VchType(), line->VchCode());
        break;
    case Register::PLA:
    case Register::RG23CII: openAdjustment(); break;
    case Register::Duty: {
        // This register mixes adjustments and vouchers, told apart by the text in "Doc. Type". The
        // two words must stay the same as those the register's lines are written with.
        const QString document = grid->TextMatrix(row, 1);
        if (document == QLatin1String("BED Adjusted") || document == QLatin1String("AED Adjusted"))
            openAdjustment();
        else if (line->VchCode() != 0)
            openVoucher(9, line->VchCode());
        break;
    }
    case Register::RG23AII:
    case Register::None: break;
    }
    // The voucher or the adjustment may have changed: the register as it now stands.
    Reload();
}
