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

#include <QLabel>

namespace col = modInvoiceColumns;
using Field = clsInvoiceLine::Field;

namespace {

const char* const Object = "frmTransInvAdd";

QString Fixed2(double value)
{
    return clsString::FormatFixed(value, 2);
}

// The item grid's column of each field of the model's line.
struct FieldColumn
{
    Field field;
    int column;
};
constexpr FieldColumn FieldColumns[] = {
    {Field::Qty, col::Item::Qty},
    {Field::AddQty, col::Item::AddQty},
    {Field::MRP, col::Item::MRP},
    {Field::Price, col::Item::Price},
    {Field::DiscPercent, col::Item::DiscPercent},
    {Field::Disc, col::Item::Disc},
    {Field::AddDiscPercent, col::Item::AddDiscPercent},
    {Field::AddDisc, col::Item::AddDisc},
    {Field::TaxPercent, col::Item::TaxPercent},
    {Field::TaxAmount, col::Item::TaxAmount},
    {Field::Amount, col::Item::Amount},
};

// The field a committed cell entered: none for -1, any other column recalculates the line.
unsigned FieldOfColumn(int column)
{
    if (column <= 0)
        return 0;
    for (const FieldColumn& fc : FieldColumns)
        if (fc.column == column)
            return fc.field;
    return Field::Other;
}

} // namespace

clsInvoiceCalculation::clsInvoiceCalculation(VSFlexGrid& items, VSFlexGrid& sundries, QHash<int, QLabel*> labels,
                                             QLabel* billAmount)
    : m_items(items), m_sundries(sundries), m_labels(std::move(labels)), m_billAmount(billAmount)
{
}

clsInvoiceCalculation::~clsInvoiceCalculation() = default;

clsInvoiceCalcOptions clsInvoiceCalculation::Options() const
{
    clsInvoiceCalcOptions o = clsInvoiceCalcOptions::ForInvoice(m_formType, OpenCompany(), m_invoiceSettings.get());
    o.discountsShown = !(m_items.ColHidden(col::Item::DiscPercent) && m_items.ColHidden(col::Item::AddDiscPercent));
    o.taxShown = !m_items.ColHidden(col::Item::TaxPercent);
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

double clsInvoiceCalculation::Num(int row, int c) const
{
    return JetFormat::Val(m_items.TextMatrix(row, c));
}

double clsInvoiceCalculation::SundryNum(int row, int c) const
{
    return JetFormat::Val(m_sundries.TextMatrix(row, c));
}

clsInvoiceLine clsInvoiceCalculation::ReadLine(int row) const
{
    namespace I = col::Item;
    clsInvoiceLine line;
    line.named = !m_items.TextMatrix(row, I::ItemName).isEmpty();
    line.sign = Num(row, I::InventoryCode) == I::NegativeLine ? -1 : 1;
    line.taxable = Num(row, I::TaxType) == 1;
    line.onAddQty = Num(row, I::CalculationOn) != 0;
    line.size = Num(row, I::Size);
    line.addQty = Num(row, I::AddQty);
    line.grossQty = Num(row, I::GrossQty);
    line.lessQty = Num(row, I::LessQty);
    line.qty = Num(row, I::Qty);
    line.rateFactor = Num(row, I::RateFactor);
    line.mrp = Num(row, I::MRP);
    line.price = Num(row, I::Price);
    line.discPercent = Num(row, I::DiscPercent);
    line.disc = Num(row, I::Disc);
    line.addDiscPercent = Num(row, I::AddDiscPercent);
    line.addDisc = Num(row, I::AddDisc);
    line.taxPercent = Num(row, I::TaxPercent);
    line.taxAmount = Num(row, I::TaxAmount);
    line.amount = Num(row, I::Amount);
    return line;
}

// The lines up to the first without an item.
void clsInvoiceCalculation::ReadLines()
{
    m_model.lines.clear();
    for (int r = 1; r < m_items.Rows(); ++r) {
        if (m_items.TextMatrix(r, col::Item::ItemName).isEmpty())
            break;
        m_model.lines.push_back(ReadLine(r));
    }
}

// The sundries up to the first without a name.
void clsInvoiceCalculation::ReadSundries()
{
    namespace S = col::Sundry;
    m_model.sundries.clear();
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
        s.notPostedInSale = isFalse(r, S::PostInSale);
        s.notPostedInPurc = isFalse(r, S::PostInPurc);
        m_model.sundries.push_back(std::move(s));
    }
}

// A cell that already shows the text is left alone: a pass rewrites every line, and an
// unchanged cell need not be repainted.
void clsInvoiceCalculation::Put(int row, int c, const QString& text)
{
    if (m_items.TextMatrix(row, c) != text)
        m_items.setTextMatrix(row, c, text);
}

void clsInvoiceCalculation::PutSundry(int row, int c, const QString& text)
{
    if (m_sundries.TextMatrix(row, c) != text)
        m_sundries.setTextMatrix(row, c, text);
}

// The fields a line calculation set, in the forms the cells are entered in.
void clsInvoiceCalculation::WriteLine(int row, const clsInvoiceLine& line, const clsInvoiceCalcOptions& o)
{
    namespace I = col::Item;
    const clsString& str = DataManager().String1();
    const QString money = QStringLiteral("#0.00");
    const unsigned set = line.changed;
    if (set & Field::Qty)
        Put(row, I::Qty, str.RoundIt(line.qty, o.qtyFormat, o.qtyDecimals));
    if (set & Field::AddQty)
        Put(row, I::AddQty, str.RoundIt(line.addQty, o.qtyFormat, o.qtyDecimals));
    if (set & Field::PriceIsTypedAmount)
        Put(row, I::Price, m_items.TextMatrix(row, I::Amount));
    else if (set & Field::Price)
        Put(row, I::Price, str.RoundIt(line.price, o.PricePattern(), o.PriceDecimals()));
    struct MoneyCell
    {
        Field field;
        int column;
        double clsInvoiceLine::*value;
    };
    static constexpr MoneyCell moneyCells[] = {
        {Field::DiscPercent, I::DiscPercent, &clsInvoiceLine::discPercent},
        {Field::Disc, I::Disc, &clsInvoiceLine::disc},
        {Field::AddDiscPercent, I::AddDiscPercent, &clsInvoiceLine::addDiscPercent},
        {Field::AddDisc, I::AddDisc, &clsInvoiceLine::addDisc},
        {Field::TaxAmount, I::TaxAmount, &clsInvoiceLine::taxAmount},
    };
    for (const MoneyCell& m : moneyCells)
        if (set & m.field)
            Put(row, m.column, str.RoundIt(line.*m.value, money, 2));
    if (set & Field::Amount)
        Put(row, I::Amount, str.RoundIt(line.amount, money, o.roundOffItemAmt));
}

// The money figures of a totalled line in their shown forms.
void clsInvoiceCalculation::ShowLine(int row, const clsInvoiceLine& line, const clsInvoiceCalcOptions& o)
{
    namespace I = col::Item;
    Put(row, I::Price, clsString::FormatFixed(line.price, o.PriceDecimals()));
    Put(row, I::DiscPercent, Fixed2(line.discPercent));
    Put(row, I::Disc, Fixed2(line.disc));
    Put(row, I::AddDiscPercent, Fixed2(line.addDiscPercent));
    Put(row, I::AddDisc, Fixed2(line.addDisc));
    Put(row, I::Amount, Fixed2(line.amount));
}

void clsInvoiceCalculation::WriteSundries()
{
    namespace S = col::Sundry;
    QString sizeLabel;
    if (clsCompany* company = OpenCompany())
        if (auto labels = company->ConfigInvLabel())
            sizeLabel = labels->Label7();
    for (std::size_t i = 0; i < m_model.sundries.size(); ++i) {
        const clsInvoiceSundry& s = m_model.sundries[i];
        if (!s.calculated)
            continue;
        const int r = int(i) + 1;
        switch (s.unit) {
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
    if (QLabel* label = m_labels.value(index))
        label->setText(text);
}

void clsInvoiceCalculation::ShowLineTotals(const clsInvoiceCalcOptions& o)
{
    const clsString& str = DataManager().String1();
    const clsInvoiceFigures& f = m_model.figures;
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
    if (o.method == clsInvoiceCalcOptions::LineMethod::None)
        return true;
    const char* procedure =
        o.method == clsInvoiceCalcOptions::LineMethod::MRP ? "DoItemCalculateOnMRP" : "DoItemCalculateOnPrice";
    return CalculateRow(std::move(o), procedure, Row, Col);
}

bool clsInvoiceCalculation::DoItemCalculateOnPrice(int Row, int Col)
{
    clsInvoiceCalcOptions o = Options();
    o.method = clsInvoiceCalcOptions::LineMethod::Price;
    return CalculateRow(std::move(o), "DoItemCalculateOnPrice", Row, Col);
}

bool clsInvoiceCalculation::DoItemCalculateOnMRP(int Row, int Col)
{
    clsInvoiceCalcOptions o = Options();
    o.method = clsInvoiceCalcOptions::LineMethod::MRP;
    return CalculateRow(std::move(o), "DoItemCalculateOnMRP", Row, Col);
}

bool clsInvoiceCalculation::CalculateRow(clsInvoiceCalcOptions options, const char* procedure, int Row, int Col)
{
    try {
        const clsInvoiceCalculator calculator = Calculator(std::move(options));
        clsInvoiceLine line = ReadLine(Row);
        QString reason;
        if (calculator.CalculateLine(line, FieldOfColumn(Col), &reason) == clsInvoiceCalculator::Outcome::Refused) {
            DataManager().Information().Message(reason, clsInformation::IconStop, clsInformation::StyleOk);
            return false;
        }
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

QString clsInvoiceCalculation::GetFieldByMarker(const QString& Marker, const QString& Text, const QString& Template)
{
    const qsizetype first = Template.indexOf(Marker, 0, Qt::CaseSensitive);
    const qsizetype last = Template.lastIndexOf(Marker, -1, Qt::CaseSensitive);
    if (Marker.isEmpty() || first < 0)
        throw dvError(dvErr::InvalidProcedureCall, QStringLiteral("Invalid procedure call or argument"));
    return Text.mid(first, last - first + 1);
}

// ---- totals -----------------------------------------------------------------------------

bool clsInvoiceCalculation::DoAmountCalculation()
{
    try {
        const clsInvoiceCalcOptions o = Options();
        ReadLines();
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
        ReadSundries();
        Calculator(Options()).CalculateSundries(m_model);
        WriteSundries();
    } catch (...) {
        DataManager().Error().ErrorHandler(Object, "DoSundryCalculation");
        return false;
    }
    return DoTotalBillCalculation();
}

bool clsInvoiceCalculation::DoTotalBillCalculation()
{
    try {
        ReadSundries();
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
    if (!DoAmountCalculation())
        return false;
    ReadSundries();
    const clsInvoicePostedAmounts posted = Calculator(Options()).PostedAmounts(m_model, header.ItemTaxAmt());
    header.setItemTaxAmt(posted.ItemTaxAmt);
    header.setAmount(posted.Amount);
    header.setSundryAmount(posted.SundryAmount);
    header.setBillAmount(posted.BillAmount);
    return true;
}
