/*
 * Moves an invoice's figures between two grids and a calculation model: cells are read into
 * m_model, a clsInvoiceCalculator works on them, and the results go back as cell texts and total
 * labels. Text listeners on both grids mark what changed, and the Sync methods read just that
 * again before a calculation uses the model. A single line is calculated straight from its row by
 * CalculateRow, without the model. A full pass runs in a fixed order: item lines and their totals,
 * then the bill sundries twice, each time followed by the bill total. SetInvoiceAmounts runs such
 * a pass before it fills the header.
 */
#include "clsInvoiceCalculation.h"

#include "clsCompany.h"
#include "clsConfigInvLabel.h"
#include "clsDataManager.h"
#include "clsError.h"
#include "clsInformation.h"
#include "clsString.h"
#include "clsTransInvoiceMaster.h"
#include "modInvoiceColumns.h"

#include "db/JetFormat.h"
#include "db/dvError.h"
#include "ui/VSFlexGrid.h"
#include "ui/VSFlexGridModel.h"

#include <QLabel>
#include <algorithm>
#include <tuple>

namespace col = modInvoiceColumns;
using Field = clsInvoiceLine::Field;

namespace {

// The object name under which the methods here report their errors, together with the procedure's
// name.
const char* const Object = "frmTransInvAdd";

QString Fixed2(double value)
{
    return clsString::FormatFixed(value, 2);
}

} // namespace

// The columns are matched by position, so this order must be that of the members of ItemColumns.
// Two swapped entries would still compile and would read one figure as another.
clsInvoiceCalculation::ItemColumns clsInvoiceCalculation::ItemColumns::Invoice()
{
    namespace I = col::Item;
    return {I::ItemName,    I::TaxType, I::Size,           I::AddQty,  I::GrossQty,   I::LessQty,   I::Qty,
            I::RateFactor,  I::MRP,     I::Price,          I::DiscPercent, I::Disc,   I::AddDiscPercent,
            I::AddDisc,     I::TaxPercent, I::TaxAmount,   I::Amount,  I::InventoryCode, I::CalculationOn};
}

// Notes which item columns feed the calculation and starts listening to both grids. The grids are
// held by reference and the listeners capture this object, so both grids must outlive it and it
// must stay at its address.
clsInvoiceCalculation::clsInvoiceCalculation(VSFlexGrid& items, VSFlexGrid& sundries, QHash<int, QLabel*> labels,
                                             QLabel* billAmount, ItemColumns columns)
    : m_columns(columns), m_items(items), m_sundries(sundries), m_labels(std::move(labels)), m_billAmount(billAmount)
{
    const ItemColumns& c = m_columns;
    for (int column : {c.itemName, c.taxType, c.size, c.addQty, c.grossQty, c.lessQty, c.qty, c.rateFactor, c.mrp,
                       c.price, c.discPercent, c.disc, c.addDiscPercent, c.addDisc, c.taxPercent, c.taxAmount,
                       c.amount, c.inventoryCode, c.calculationOn}) {
        // A negative number stands for a column this grid does not have.
        if (column < 0)
            continue;
        // The vector is indexed by column number and grows to the highest one met: column 12 makes
        // it 13 long, with the new places false.
        if (int(m_figureColumn.size()) <= column)
            m_figureColumn.resize(std::size_t(column) + 1, false);
        m_figureColumn[std::size_t(column)] = true;
    }
    m_items.gridModel()->setTextListener([this](int row, int col) { ItemTextChanged(row, col); });
    // Any change to a sundry cell has all the sundries read again; rows are not tracked singly as
    // they are for the items.
    m_sundries.gridModel()->setTextListener([this](int, int) { m_sundriesStale = true; });
}

// Collects the item rows to be read again. A negative row marks all lines stale, after which
// single rows need no noting. Texts in columns that carry no figure are ignored. A row may be
// noted several times; SyncLines removes the repeats.
void clsInvoiceCalculation::ItemTextChanged(int row, int col)
{
    if (row < 0)
        m_linesStale = true;
    else if (!m_linesStale && col < int(m_figureColumn.size()) && m_figureColumn[std::size_t(col)])
        m_staleRows.push_back(row);
}

// The field a committed cell entered: none for -1, any other column recalculates the line.
unsigned clsInvoiceCalculation::FieldOfColumn(int column) const
{
    // This test must come before the search: the columns below may themselves be -1 when absent,
    // and a column of -1 would then match the first absent one.
    if (column <= 0)
        return 0;
    const ItemColumns& c = m_columns;
    const std::pair<Field, int> fields[] = {
        {Field::Qty, c.qty},           {Field::AddQty, c.addQty},   {Field::MRP, c.mrp},
        {Field::Price, c.price},       {Field::DiscPercent, c.discPercent}, {Field::Disc, c.disc},
        {Field::AddDiscPercent, c.addDiscPercent}, {Field::AddDisc, c.addDisc}, {Field::TaxPercent, c.taxPercent},
        {Field::TaxAmount, c.taxAmount}, {Field::Amount, c.amount},
    };
    for (const auto& [field, fieldColumn] : fields)
        if (fieldColumn == column)
            return field;
    return Field::Other;
}

// The listeners hold a pointer to this object, so they are taken off before it goes; otherwise the
// next cell change would call into a destroyed object.
clsInvoiceCalculation::~clsInvoiceCalculation()
{
    m_items.gridModel()->setTextListener({});
    m_sundries.gridModel()->setTextListener({});
}

// Built afresh at each call, so a column hidden or a setting changed meanwhile counts from the
// next calculation on. A function in m_optionsOf takes the place of the company's invoice
// settings.
clsInvoiceCalcOptions clsInvoiceCalculation::Options() const
{
    clsInvoiceCalcOptions o = m_optionsOf
                                  ? m_optionsOf(m_formType)
                                  : clsInvoiceCalcOptions::ForInvoice(m_formType, OpenCompany(), m_invoiceSettings.get());
    // An absent column counts as hidden, and the test for it keeps a negative number from reaching
    // the grid.
    auto hidden = [&](int c) { return c < 0 || m_items.ColHidden(c); };
    // One visible percentage column is enough: with discPercent hidden and addDiscPercent shown,
    // discounts count as shown.
    o.discountsShown = !(hidden(m_columns.discPercent) && hidden(m_columns.addDiscPercent));
    o.taxShown = !hidden(m_columns.taxPercent);
    return o;
}

clsInvoiceCalculator clsInvoiceCalculation::Calculator(clsInvoiceCalcOptions options) const
{
    clsInvoiceCalculator calculator(std::move(options));
    if (m_inGroup)
        calculator.setMasterInGroup(m_inGroup);
    return calculator;
}

// ---- the grids as the model -----------------------------------------------------------

double clsInvoiceCalculation::Num(int row, int c, double absent) const
{
    // The default applies only to a column the grid lacks; an empty cell of an existing column
    // still goes through Val.
    return c < 0 ? absent : JetFormat::Val(m_items.TextMatrix(row, c));
}

double clsInvoiceCalculation::SundryNum(int row, int c) const
{
    return JetFormat::Val(m_sundries.TextMatrix(row, c));
}

// Takes one row as it stands in the grid, whether or not it names an item; the callers look at
// named or test the item cell themselves.
clsInvoiceLine clsInvoiceCalculation::ReadLine(int row) const
{
    const ItemColumns& c = m_columns;
    clsInvoiceLine line;
    line.named = !m_items.TextMatrix(row, c.itemName).isEmpty();
    line.sign = Num(row, c.inventoryCode) == col::Item::NegativeLine ? -1 : 1;
    line.taxable = Num(row, c.taxType) == 1;
    line.onAddQty = Num(row, c.calculationOn) != 0;
    line.size = Num(row, c.size);
    line.addQty = Num(row, c.addQty);
    line.grossQty = Num(row, c.grossQty);
    line.lessQty = Num(row, c.lessQty);
    line.qty = Num(row, c.qty);
    // A grid without this column gets a factor of 1 instead of the 0 that other absent columns
    // read as.
    line.rateFactor = Num(row, c.rateFactor, 1);
    line.mrp = Num(row, c.mrp);
    line.price = Num(row, c.price);
    line.discPercent = Num(row, c.discPercent);
    line.disc = Num(row, c.disc);
    line.addDiscPercent = Num(row, c.addDiscPercent);
    line.addDisc = Num(row, c.addDisc);
    line.taxPercent = Num(row, c.taxPercent);
    line.taxAmount = Num(row, c.taxAmount);
    line.amount = Num(row, c.amount);
    return line;
}

// The lines up to the first without an item.
void clsInvoiceCalculation::ReadLines()
{
    m_model.lines.clear();
    // Row 0 holds no line, so line i of the model belongs to row i + 1, which the writing back
    // relies on. A filled row below an empty one is not read.
    for (int r = 1; r < m_items.Rows(); ++r) {
        if (m_items.TextMatrix(r, m_columns.itemName).isEmpty())
            break;
        m_model.lines.push_back(ReadLine(r));
    }
}

// The lines written since the model last took them; a line that gained or lost its item moves
// the end of the lines, so the model takes every line from there on.
void clsInvoiceCalculation::SyncLines()
{
    if (m_linesStale) {
        // Everything is read anyway, so the single rows are dropped. The flag is cleared only
        // after the reading, so that a failure leaves the lines stale for the next attempt.
        m_staleRows.clear();
        ReadLines();
        m_linesStale = false;
        return;
    }
    if (m_staleRows.empty())
        return;
    // Ascending order without repeats (7, 3, 3 becomes 3, 7) lets the loop stop at the first row
    // that moves the end of the lines, as the reading from there covers the later rows too.
    std::sort(m_staleRows.begin(), m_staleRows.end());
    m_staleRows.erase(std::unique(m_staleRows.begin(), m_staleRows.end()), m_staleRows.end());
    std::vector<clsInvoiceLine>& lines = m_model.lines;
    for (int row : m_staleRows) {
        if (row < 1)
            continue;
        const std::size_t index = std::size_t(row) - 1;
        // With three lines, row 4 (index 3) may add a line, but row 5 (index 4) lies behind a row
        // still without an item and does not count. Had row 4 gained an item, it would have come
        // earlier in this order. Later rows lie further out still, so the loop ends.
        if (index > lines.size())
            break;
        clsInvoiceLine line = ReadLine(row);
        // The row was a line and still is one, so only its own entry is replaced.
        if (index < lines.size() && line.named) {
            lines[index] = line;
            continue;
        }
        // The end of the lines moved: from this row on, up to the first line without an item.
        lines.resize(index);
        // With five lines, row 3 losing its item cuts the model to two lines and this loop ends at
        // once, so rows 4 and 5 no longer count. Giving row 3 an item again brings back all three.
        for (int r = row; r < m_items.Rows() && !m_items.TextMatrix(r, m_columns.itemName).isEmpty(); ++r)
            lines.push_back(ReadLine(r));
        break;
    }
    m_staleRows.clear();
}

void clsInvoiceCalculation::SyncSundries()
{
    // The flag falls only after a complete reading, so sundries whose reading failed are read
    // again next time.
    if (!m_sundriesStale)
        return;
    ReadSundries();
    m_sundriesStale = false;
}

// The sundries up to the first without a name.
void clsInvoiceCalculation::ReadSundries()
{
    namespace S = col::Sundry;
    m_model.sundries.clear();
    // Only the words True and False count, in any case. An empty or other text is neither, so each
    // flag below has its own default.
    auto isTrue = [&](int r, int c) { return m_sundries.TextMatrix(r, c).compare(QLatin1String("True"), Qt::CaseInsensitive) == 0; };
    auto isFalse = [&](int r, int c) { return m_sundries.TextMatrix(r, c).compare(QLatin1String("False"), Qt::CaseInsensitive) == 0; };
    for (int r = 1; r < m_sundries.Rows(); ++r) {
        clsInvoiceSundry s;
        s.name = m_sundries.TextMatrix(r, S::Name);
        if (s.name.isEmpty())
            break;
        s.type = m_sundries.TextMatrix(r, S::Type);
        s.on = m_sundries.TextMatrix(r, S::On);
        s.percentOn = m_sundries.TextMatrix(r, S::PercentOn);
        s.percentOnName = m_sundries.TextMatrix(r, S::PercentOnName);
        s.roundOffIn = m_sundries.TextMatrix(r, S::RoundOffIn);
        s.percentOnCode = SundryNum(r, S::PercentOnCode);
        s.rate = SundryNum(r, S::Percent);
        s.amount = SundryNum(r, S::Amount);
        s.percentCalculate = SundryNum(r, S::PercentCalculate);
        s.salesAccCode = SundryNum(r, S::SalesAccCode);
        s.purchAccCode = SundryNum(r, S::PurchAccCode);
        s.onTaxableItem = isTrue(r, S::OnTaxableItem);
        // Posting is the default: only an explicit False takes a sundry out, while an empty cell
        // leaves it posted. The taxable flag above works the other way and needs an explicit True.
        s.notPostedInSale = isFalse(r, S::PostInSale);
        s.notPostedInPurc = isFalse(r, S::PostInPurc);
        m_model.sundries.push_back(std::move(s));
    }
}

// A cell that already shows the text is left alone: a pass rewrites every line, and an
// unchanged cell need not be repainted.
void clsInvoiceCalculation::Put(int row, int c, const QString& text)
{
    if (c >= 0 && m_items.TextMatrix(row, c) != text)
        m_items.setTextMatrix(row, c, text);
}

// Has no test for an absent column, unlike Put: the sundry columns are fixed numbers.
void clsInvoiceCalculation::PutSundry(int row, int c, const QString& text)
{
    if (m_sundries.TextMatrix(row, c) != text)
        m_sundries.setTextMatrix(row, c, text);
}

// The fields a line calculation set, in the forms the cells are entered in.
void clsInvoiceCalculation::WriteLine(int row, const clsInvoiceLine& line, const clsInvoiceCalcOptions& o)
{
    const ItemColumns& c = m_columns;
    const clsString& str = DataManager().String1();
    const QString money = QStringLiteral("#0.00");
    // The calculator marks in changed which fields it set; cells of unmarked fields keep the text
    // the user entered.
    const unsigned set = line.changed;
    if (set & Field::Qty)
        Put(row, c.qty, str.RoundIt(line.qty, o.qtyFormat, o.qtyDecimals));
    if (set & Field::AddQty)
        Put(row, c.addQty, str.RoundIt(line.addQty, o.qtyFormat, o.qtyDecimals));
    // The price takes over the text of the amount cell as it stands. This must come before the
    // amount is written at the end of this method, which may replace that text with a rounded one.
    if (set & Field::PriceIsTypedAmount)
        Put(row, c.price, m_items.TextMatrix(row, c.amount));
    else if (set & Field::Price)
        Put(row, c.price, str.RoundIt(line.price, o.PricePattern(), o.PriceDecimals()));
    const std::tuple<Field, int, double> moneyCells[] = {
        {Field::DiscPercent, c.discPercent, line.discPercent}, {Field::Disc, c.disc, line.disc},
        {Field::AddDiscPercent, c.addDiscPercent, line.addDiscPercent}, {Field::AddDisc, c.addDisc, line.addDisc},
        {Field::TaxAmount, c.taxAmount, line.taxAmount},
    };
    for (const auto& [field, column, value] : moneyCells)
        if (set & field)
            Put(row, column, str.RoundIt(value, money, 2));
    // The pattern shows two decimals, while the rounding itself follows the roundOffItemAmt
    // setting.
    if (set & Field::Amount)
        Put(row, c.amount, str.RoundIt(line.amount, money, o.roundOffItemAmt));
}

// The money figures of a totalled line in their shown forms.
void clsInvoiceCalculation::ShowLine(int row, const clsInvoiceLine& line, const clsInvoiceCalcOptions& o)
{
    const ItemColumns& c = m_columns;
    // With emptyPriceStays, a price cell left empty stays empty instead of showing a zero. The
    // other figures are written whether or not the calculator changed them.
    if (!(o.emptyPriceStays && c.price >= 0 && m_items.TextMatrix(row, c.price).isEmpty()))
        Put(row, c.price, clsString::FormatFixed(line.price, o.PriceDecimals()));
    Put(row, c.discPercent, Fixed2(line.discPercent));
    Put(row, c.disc, Fixed2(line.disc));
    Put(row, c.addDiscPercent, Fixed2(line.addDiscPercent));
    Put(row, c.addDisc, Fixed2(line.addDisc));
    Put(row, c.amount, Fixed2(line.amount));
}

void clsInvoiceCalculation::WriteSundries()
{
    namespace S = col::Sundry;
    QString sizeLabel;
    // Without an open company or its labels, the size label stays empty.
    if (clsCompany* company = OpenCompany())
        if (auto labels = company->ConfigInvLabel())
            sizeLabel = labels->Label7();
    for (std::size_t i = 0; i < m_model.sundries.size(); ++i) {
        const clsInvoiceSundry& s = m_model.sundries[i];
        // A sundry that was not calculated keeps both its unit and its amount as entered.
        if (!s.calculated)
            continue;
        // ReadSundries starts at row 1 and stops at the first gap, so entry 0 is row 1.
        const int r = int(i) + 1;
        switch (s.unit) {
        // The unit cell is left alone, yet the amount below is still written; None, by contrast,
        // empties the unit cell.
        case clsInvoiceSundry::Unit::Untouched: break;
        case clsInvoiceSundry::Unit::None: PutSundry(r, S::RateUnit, QString()); break;
        case clsInvoiceSundry::Unit::PerQty: PutSundry(r, S::RateUnit, QStringLiteral("Per Qty")); break;
        case clsInvoiceSundry::Unit::PerSize:
            PutSundry(r, S::RateUnit, QStringLiteral("/") + sizeLabel + QStringLiteral(" Qty"));
            break;
        case clsInvoiceSundry::Unit::Percent: PutSundry(r, S::RateUnit, QStringLiteral("%")); break;
        }
        PutSundry(r, S::Amount, Fixed2(s.amount));
    }
}

void clsInvoiceCalculation::ShowLabel(int index, const QString& text)
{
    // value() gives null for an index without a label, so a window that lacks one of the totals
    // simply does not show it.
    if (QLabel* label = m_labels.value(index))
        label->setText(text);
}

void clsInvoiceCalculation::ShowLineTotals(const clsInvoiceCalcOptions& o)
{
    const clsString& str = DataManager().String1();
    const clsInvoiceFigures& f = m_model.figures;
    // A negative number of decimals would wrap in the unsigned type (-1 becomes 255), so it is
    // raised to 0 first. Only the quantity totals use these places; the money totals show two.
    const auto qtyPlaces = static_cast<quint8>(qMax(0, o.qtyDecimals));
    ShowLabel(col::Label::SizeTotal, str.ChangeInThousand(f.SizeTotal, qtyPlaces, false));
    ShowLabel(col::Label::AddQtyTotal, str.ChangeInThousand(f.AddQtyTotal, qtyPlaces, false));
    ShowLabel(col::Label::GrossTotal, str.ChangeInThousand(f.GrossTotal, qtyPlaces, false));
    ShowLabel(col::Label::LessTotal, str.ChangeInThousand(f.LessTotal, qtyPlaces, false));
    ShowLabel(col::Label::QtyTotal, str.ChangeInThousand(f.QtyTotal, qtyPlaces, false));
    ShowLabel(col::Label::ItemTotal, str.ChangeInThousand(f.ItemTotal, 2, false));
    ShowLabel(col::Label::MRPTotal, str.ChangeInThousand(f.MRPValueTotal, 2, false));
    ShowLabel(col::Label::DiscTotal, str.ChangeInThousand(f.DiscTotal, 2, false));
    ShowLabel(col::Label::AddDiscTotal, str.ChangeInThousand(f.AddDiscTotal, 2, false));
    ShowLabel(col::Label::TaxTotal, str.ChangeInThousand(f.TaxTotal, 2, false));
    ShowLabel(col::Label::PriceTotal, str.ChangeInThousand(f.PriceValueTotal, 2, false));
}

void clsInvoiceCalculation::ShowBillTotals()
{
    const clsString& str = DataManager().String1();
    ShowLabel(col::Label::SundryTotal, str.ChangeInThousand(m_model.figures.SundryTotal, 2, false));
    ShowLabel(col::Label::BillTotal, str.ChangeInThousand(m_model.figures.BillTotal, 2, false));
}

// ---- one item line --------------------------------------------------------------------

bool clsInvoiceCalculation::DoItemCalculate(int Row, int Col)
{
    clsInvoiceCalcOptions o = Options();
    // Nothing to calculate is a success: the row stays as it is and the caller goes on.
    if (o.method == clsInvoiceCalcOptions::LineMethod::None)
        return true;
    // An error is reported under the name of the method that would have been called directly for
    // this way of calculating.
    const char* procedure =
        o.method == clsInvoiceCalcOptions::LineMethod::MRP ? "DoItemCalculateOnMRP" : "DoItemCalculateOnPrice";
    return CalculateRow(std::move(o), procedure, Row, Col);
}

bool clsInvoiceCalculation::DoItemCalculateOnPrice(int Row, int Col)
{
    clsInvoiceCalcOptions o = Options();
    // Overrides the method the options chose, so the line is calculated on its price whatever the
    // settings say.
    o.method = clsInvoiceCalcOptions::LineMethod::Price;
    return CalculateRow(std::move(o), "DoItemCalculateOnPrice", Row, Col);
}

bool clsInvoiceCalculation::DoItemCalculateOnMRP(int Row, int Col)
{
    clsInvoiceCalcOptions o = Options();
    o.method = clsInvoiceCalcOptions::LineMethod::MRP;
    return CalculateRow(std::move(o), "DoItemCalculateOnMRP", Row, Col);
}

// Calculates one row from its current cells and writes the changed fields back. Col tells which
// cell was entered and so which field the others are worked out from. False means refused or
// failed, and in both cases the user has been told or the error reported.
bool clsInvoiceCalculation::CalculateRow(clsInvoiceCalcOptions options, const char* procedure, int Row, int Col)
{
    try {
        const clsInvoiceCalculator calculator = Calculator(std::move(options));
        clsInvoiceLine line = ReadLine(Row);
        QString reason;
        if (calculator.CalculateLine(line, FieldOfColumn(Col), &reason) == clsInvoiceCalculator::Outcome::Refused) {
            // A refused line returns before WriteLine, so the cells keep what was entered and the
            // user can correct it.
            DataManager().Information().Message(reason, clsInformation::IconStop, clsInformation::StyleOk);
            return false;
        }
        // The options were moved into the calculator, so they are taken from there.
        WriteLine(Row, line, calculator.Options());
        return true;
    } catch (...) {
        DataManager().Error().ErrorHandler(Object, procedure);
        return false;
    }
}

bool clsInvoiceCalculation::IsEmptyItemRow(int Row) const
{
    bool empty = true;
    try {
        // Column 0 is not looked at: a row with text only there counts as empty.
        for (int c = 1; c < m_items.Cols(); ++c) {
            if (!m_items.TextMatrix(Row, c).isEmpty()) {
                empty = false;
                break;
            }
        }
    } catch (...) {
        DataManager().Error().ErrorHandler(Object, "IsEmptyItemRow");
    }
    return empty;
}

// Cuts out of Text the stretch that Marker covers in Template. With Template "AAA-BBBB" and Marker
// "B", first is 4 and last is 7, so Text "INV-0012" gives the four characters "0012". Whatever
// lies between the first and last marker is included.
QString clsInvoiceCalculation::GetFieldByMarker(const QString& Marker, const QString& Text, const QString& Template)
{
    const qsizetype first = Template.indexOf(Marker, 0, Qt::CaseSensitive);
    const qsizetype last = Template.lastIndexOf(Marker, -1, Qt::CaseSensitive);
    // An empty marker is found at position 0, so the search alone would not reject it.
    if (Marker.isEmpty() || first < 0)
        throw dvError(dvErr::InvalidProcedureCall, QStringLiteral("Invalid procedure call or argument"));
    return Text.mid(first, last - first + 1);
}

// ---- totals -----------------------------------------------------------------------------

bool clsInvoiceCalculation::DoAmountCalculation()
{
    try {
        // One set of options serves both the totalling and the showing, so the figures are
        // formatted by the settings they were calculated with.
        const clsInvoiceCalcOptions o = Options();
        SyncLines();
        Calculator(o).TotalLines(m_model);
        for (std::size_t i = 0; i < m_model.lines.size(); ++i)
            ShowLine(int(i) + 1, m_model.lines[i], o);
        ShowLineTotals(o);
    } catch (...) {
        DataManager().Error().ErrorHandler(Object, "DoAmountCalculation");
        return false;
    }
    // A percentage of a sundry listed further down is current after the second pass.
    if (!DoSundryCalculation() || !DoSundryCalculation())
        return false;
    if (m_billAmount)
        if (QLabel* bill = m_labels.value(col::Label::BillTotal))
            m_billAmount->setText(bill->text());
    return true;
}

// ---- bill sundries -----------------------------------------------------------------------

bool clsInvoiceCalculation::DoSundryCalculation()
{
    try {
        SyncSundries();
        Calculator(Options()).CalculateSundries(m_model);
        // The amounts are written at two decimals and then read back. Sundries of 10.004 and 5.004
        // come back as 10.00 and 5.00 and add up to 15.00 as shown, where the unrounded sum of
        // 15.008 would show 15.01.
        WriteSundries();
        // The amounts as their cells show them, as the bill total takes them.
        m_sundriesStale = true;
    } catch (...) {
        DataManager().Error().ErrorHandler(Object, "DoSundryCalculation");
        return false;
    }
    return DoTotalBillCalculation();
}

// Reads changed sundries again but not the item lines: those stay as the last DoAmountCalculation
// left them, so after a change to a line that method must run first.
bool clsInvoiceCalculation::DoTotalBillCalculation()
{
    try {
        SyncSundries();
        Calculator(Options()).TotalBill(m_model);
        ShowBillTotals();
    } catch (...) {
        DataManager().Error().ErrorHandler(Object, "DoTotalBillCalculation");
        return false;
    }
    return true;
}

// ---- the amounts the header posts ----------------------------------------------------------

bool clsInvoiceCalculation::SetInvoiceAmounts(clsTransInvoiceMaster& header)
{
    // The full pass comes first, so the header gets the figures of the current cells. When it
    // fails, the header is left untouched.
    if (!DoAmountCalculation())
        return false;
    SyncSundries();
    // The header's present item tax goes into the calculation and is replaced by the result below,
    // so it must be read before the first setter runs. No error is caught here: one thrown by this
    // step reaches the caller.
    const clsInvoicePostedAmounts posted = Calculator(Options()).PostedAmounts(m_model, header.ItemTaxAmt());
    header.setItemTaxAmt(posted.ItemTaxAmt);
    header.setAmount(posted.Amount);
    header.setSundryAmount(posted.SundryAmount);
    header.setBillAmount(posted.BillAmount);
    return true;
}
