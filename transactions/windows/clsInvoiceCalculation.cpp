#include "clsInvoiceCalculation.h"

#include "clsCompany.h"
#include "clsConfigFeatureInventory.h"
#include "clsConfigFeatureInvoice.h"
#include "clsConfigFeatureVoucherEntry.h"
#include "clsConfigInvLabel.h"
#include "clsDataManager.h"
#include "clsError.h"
#include "clsInformation.h"
#include "clsMaster.h"
#include "clsString.h"
#include "clsTransInvoiceMaster.h"
#include "modInvoiceColumns.h"

#include "db/JetFormat.h"
#include "db/dvError.h"
#include "ui/VSFlexGrid.h"

#include <QLabel>
#include <cmath>

namespace col = modInvoiceColumns;

namespace {

const char* const Object = "frmTransInvAdd";

QString Fixed2(double value)
{
    return clsString::FormatFixed(value, 2);
}

// The number a total keeps between passes: a sum read back at 15 significant digits, so
// that adding two-decimal amounts leaves no binary dust.
double Clean(double value)
{
    return QString::number(value, 'g', 15).toDouble();
}

double Money(double value)
{
    return clsString::FormatFixed(value, 2).toDouble();
}

} // namespace

// The company's settings as one calculation reads them.
struct clsInvoiceCalculation::Settings
{
    bool price3Digit = false;
    bool allowZeroQuantity = false;
    bool allowZeroPrice = false;
    int roundOffItemAmt = 2;
    QString qtyFormat = QStringLiteral("#0");
    int qtyDecimals = 0;
    bool discMRPOnlySale = false;
    bool priceIncTAXSale = false;
    bool discountOnMRPPurch = false;
    bool discountOnMRPSale = false;
    bool discountOnMRPApp = false;
    bool discountOnMRPStock = false;
    QString sizeLabel;

    QString PricePattern() const { return price3Digit ? QStringLiteral("#0.000") : QStringLiteral("#0.00"); }
    int PriceDecimals() const { return price3Digit ? 3 : 2; }
    QString ZeroPrice() const { return price3Digit ? QStringLiteral("0.000") : QStringLiteral("0.00"); }
};

// The figures of one line as its cells stand.
struct clsInvoiceCalculation::Line
{
    int row = 0;
    int basisCol = col::Item::Qty;
    double quantity = 0;
    double rateFactor = 0;
    double mrp = 0;
    double price = 0;
    double discPercent = 0;
    double disc = 0;
    double addDiscPercent = 0;
    double addDisc = 0;
    double taxPercent = 0;
    double amount = 0;
};

clsInvoiceCalculation::clsInvoiceCalculation(VSFlexGrid& items, VSFlexGrid& sundries, QHash<int, QLabel*> labels,
                                             QLabel* billAmount)
    : m_items(items), m_sundries(sundries), m_labels(std::move(labels)), m_billAmount(billAmount)
{
    m_inGroup = [](qint32 group, qint32 account) { return MasterObject().MasterInGroup(group, account); };
}

clsInvoiceCalculation::~clsInvoiceCalculation() = default;

clsInvoiceCalculation::Settings clsInvoiceCalculation::ReadSettings() const
{
    Settings s;
    if (clsCompany* company = OpenCompany()) {
        if (auto entry = company->ConfigVoucherEntry()) {
            s.price3Digit = entry->Price3Digit();
            s.allowZeroQuantity = entry->AllowZeroQuantity();
            s.allowZeroPrice = entry->AllowZeroPrice();
            s.roundOffItemAmt = entry->RoundOffItemAmt();
            s.discountOnMRPPurch = entry->DiscountOnMRPPurch();
            s.discountOnMRPSale = entry->DiscountOnMRPSale();
            s.discountOnMRPApp = entry->DiscountOnMRPApp();
            s.discountOnMRPStock = entry->DiscountOnMRPStock();
        }
        if (auto inventory = company->ConfigInventory()) {
            s.qtyFormat = inventory->QtyFormatString();
            s.qtyDecimals = inventory->QtyDecimalPlace();
        }
        if (auto labels = company->ConfigInvLabel())
            s.sizeLabel = labels->Label7();
    }
    if (m_invoiceSettings) {
        s.discMRPOnlySale = m_invoiceSettings->DiscMRPOnlySale();
        s.priceIncTAXSale = m_invoiceSettings->PriceIncTAXSale();
    }
    return s;
}

double clsInvoiceCalculation::Num(int row, int c) const
{
    return JetFormat::Val(m_items.TextMatrix(row, c));
}

double clsInvoiceCalculation::SundryNum(int row, int c) const
{
    return JetFormat::Val(m_sundries.TextMatrix(row, c));
}

// A cell that already shows the text is left alone: a pass rewrites every line, and an
// unchanged cell need not be repainted.
void clsInvoiceCalculation::Put(int row, int c, const QString& text)
{
    if (m_items.TextMatrix(row, c) != text)
        m_items.setTextMatrix(row, c, text);
}

void clsInvoiceCalculation::ShowLabel(int index, const QString& text)
{
    if (QLabel* label = m_labels.value(index))
        label->setText(text);
}

// ---- one item line --------------------------------------------------------------------

bool clsInvoiceCalculation::DoItemCalculate(int Row, int Col)
{
    const Settings s = ReadSettings();
    bool onMRP = false;
    switch (m_formType) {
    case 2: case 5: case 10: case 13: onMRP = s.discountOnMRPPurch; break;
    case 3: case 9: case 12: onMRP = s.discountOnMRPSale; break;
    case 4: case 11: onMRP = s.discountOnMRPApp; break;
    // Excesses Stock is a stock adjustment like Opening and Shortage Stock.
    case 31: case 32: case 33: onMRP = s.discountOnMRPStock; break;
    default: return true;
    }
    return onMRP ? DoItemCalculateOnMRP(Row, Col) : DoItemCalculateOnPrice(Row, Col);
}

bool clsInvoiceCalculation::DoItemCalculateOnPrice(int Row, int Col)
{
    return Calculate(Method::Price, "DoItemCalculateOnPrice", Row, Col);
}

bool clsInvoiceCalculation::DoItemCalculateOnMRP(int Row, int Col)
{
    return Calculate(Method::MRP, "DoItemCalculateOnMRP", Row, Col);
}

bool clsInvoiceCalculation::Calculate(Method method, const char* procedure, int Row, int Col)
{
    try {
        const Settings s = ReadSettings();
        Line line;
        line.row = Row;
        line.basisCol = Num(Row, col::Item::CalculationOn) == 0 ? col::Item::Qty : col::Item::AddQty;
        line.quantity = Num(Row, line.basisCol);
        line.rateFactor = Num(Row, col::Item::RateFactor);
        line.mrp = Num(Row, col::Item::MRP);
        line.price = Num(Row, col::Item::Price);
        line.discPercent = Num(Row, col::Item::DiscPercent);
        line.disc = Num(Row, col::Item::Disc);
        line.addDiscPercent = Num(Row, col::Item::AddDiscPercent);
        line.addDisc = Num(Row, col::Item::AddDisc);
        line.taxPercent = Num(Row, col::Item::TaxPercent);
        line.amount = Num(Row, col::Item::Amount);
        if (!LineAllowed(method, line, Col))
            return false;
        if (Col == col::Item::Amount) {
            if (method == Method::Price)
                AmountEntryOnPrice(s, line);
            else
                AmountEntryOnMRP(s, line);
        } else {
            Recalculate(method, s, Row, Col, false);
        }
        return true;
    } catch (...) {
        DataManager().Error().ErrorHandler(Object, procedure);
        return false;
    }
}

// Checked before any cell is written, so a refused line stays as it was.
bool clsInvoiceCalculation::LineAllowed(Method method, const Line& line, int Col) const
{
    QString reason;
    if (line.taxPercent <= -100)
        reason = QStringLiteral("Tax % of a Line must be more than -100");
    else if (method == Method::Price && Col == col::Item::Amount &&
             (line.discPercent == 100 || line.addDiscPercent == 100))
        reason = QStringLiteral("Amount can not be Entered on a Line" "\r\n" "with 100 % Discount");
    if (reason.isEmpty())
        return true;
    DataManager().Information().Message(reason, clsInformation::IconStop, clsInformation::StyleOk);
    return false;
}

void clsInvoiceCalculation::Recalculate(Method method, const Settings& s, int Row, int Col, bool keepAmount)
{
    const clsString& str = DataManager().String1();
    auto cent = [&](double x) { return JetFormat::Val(str.RoundIt(x, QStringLiteral("#0.00"), 2)); };
    const QString money = QStringLiteral("#0.00");

    const int basisCol = Num(Row, col::Item::CalculationOn) == 0 ? col::Item::Qty : col::Item::AddQty;
    const double quantity = Num(Row, basisCol);
    const double rateFactor = Num(Row, col::Item::RateFactor);
    const double mrpValue = cent(Num(Row, col::Item::MRP) * quantity);
    const double discPercent = Num(Row, col::Item::DiscPercent);
    const double addDiscPercent = Num(Row, col::Item::AddDiscPercent);
    const double taxPercent = Num(Row, col::Item::TaxPercent);
    auto priceValue = [&] { return cent(Num(Row, col::Item::Price) * quantity * rateFactor); };

    // 1. The base of the discounts.
    const double gross = (method == Method::MRP || s.discMRPOnlySale) ? mrpValue : priceValue();

    // 2. The discounts, by the column that changed.
    double disc = Num(Row, col::Item::Disc);
    double addDisc = Num(Row, col::Item::AddDisc);
    auto recomputeAddDisc = [&] {
        const QString text = str.RoundIt((gross - disc) * (addDiscPercent * 0.01), money, 2);
        Put(Row, col::Item::AddDisc, text);
        addDisc = JetFormat::Val(text);
    };
    const int valueCol = method == Method::MRP ? col::Item::MRP : col::Item::Price;
    if (Col == basisCol || Col == valueCol) {
        if (discPercent != 0) {
            const QString text = str.RoundIt(discPercent * 0.01 * gross, money, 2);
            Put(Row, col::Item::Disc, text);
            disc = JetFormat::Val(text);
        }
        if (addDiscPercent != 0)
            recomputeAddDisc();
    } else if (Col == col::Item::DiscPercent) {
        QString text;
        if (discPercent == 0)
            text = QStringLiteral("0.00");
        else if (method == Method::MRP)
            text = str.RoundIt(discPercent * 0.01 * gross, money, 2);
        else
            text = Fixed2(discPercent * 0.01 * gross);
        Put(Row, col::Item::Disc, text);
        disc = JetFormat::Val(text);
        recomputeAddDisc();
    } else if (Col == col::Item::Disc) {
        if (disc == 0)
            Put(Row, col::Item::DiscPercent, QStringLiteral("0.00"));
        recomputeAddDisc();
    } else if (Col == col::Item::AddDiscPercent) {
        recomputeAddDisc();
    } else if (Col == col::Item::AddDisc) {
        if (addDisc == 0)
            Put(Row, col::Item::AddDiscPercent, QStringLiteral("0.00"));
    }

    // 3. The line value before tax.
    double value = 0;
    if (method == Method::Price) {
        value = priceValue() - disc - addDisc;
    } else {
        // The MRP includes the tax: the price is what is left of it after the discounts.
        const double net = cent((gross - disc - addDisc) * 100 / (taxPercent + 100));
        if (quantity != 0)
            Put(Row, col::Item::Price, str.RoundIt(net / quantity, s.PricePattern(), s.PriceDecimals()));
        value = priceValue();
    }

    // 4. The tax. A price derived from the MRP is already without tax, so the tax is
    // always added to it; only a price typed with its tax has the tax worked out of it.
    if (method == Method::Price && s.priceIncTAXSale) {
        const double withoutTax = cent(value * 100 / (taxPercent + 100));
        Put(Row, col::Item::TaxAmount, str.RoundIt(value - withoutTax, money, 2));
    } else {
        Put(Row, col::Item::TaxAmount, str.RoundIt(taxPercent * 0.01 * value, money, 2));
        value = Num(Row, col::Item::TaxAmount) + value;
    }

    // 5. The amount.
    if (Col > 0 && !keepAmount) {
        const bool keepTyped = Col == basisCol && s.allowZeroQuantity && Num(Row, col::Item::Price) == 0;
        if (!keepTyped)
            Put(Row, col::Item::Amount, str.RoundIt(value, money, s.roundOffItemAmt));
    }
}

bool clsInvoiceCalculation::DiscountsShown() const
{
    return !(m_items.ColHidden(col::Item::DiscPercent) && m_items.ColHidden(col::Item::AddDiscPercent));
}

// An amount typed on a line with neither quantity nor price: the line takes quantity 0 and
// no price, or quantity 1 and the amount as its price, as zeroChoice says. True when done.
bool clsInvoiceCalculation::ZeroLineEntry(const Settings& s, Line& line, bool zeroChoice)
{
    if (line.quantity != 0 || line.price != 0)
        return false;
    const clsString& str = DataManager().String1();
    if (zeroChoice) {
        Put(line.row, line.basisCol, str.RoundIt(0, s.qtyFormat, s.qtyDecimals));
        Put(line.row, col::Item::Price, s.ZeroPrice());
    } else {
        Put(line.row, line.basisCol, str.RoundIt(1, s.qtyFormat, s.qtyDecimals));
        Put(line.row, col::Item::Price, m_items.TextMatrix(line.row, col::Item::Amount));
    }
    for (int c : {col::Item::DiscPercent, col::Item::Disc, col::Item::AddDiscPercent, col::Item::AddDisc,
                  col::Item::TaxAmount})
        Put(line.row, c, QStringLiteral("0.00"));
    return true;
}

void clsInvoiceCalculation::DefaultQuantity(const Settings& s, Line& line)
{
    if (line.quantity != 0)
        return;
    const QString text = DataManager().String1().RoundIt(s.allowZeroQuantity ? 0 : 1, s.qtyFormat, s.qtyDecimals);
    Put(line.row, line.basisCol, text);
    line.quantity = JetFormat::Val(text);
}

// The price is solved from the typed amount with every term the line applies to it (the
// tax, both discounts, the rate factor), so that the line comes back to that amount; the
// typed amount stays.
void clsInvoiceCalculation::AmountEntryOnPrice(const Settings& s, Line& line)
{
    const clsString& str = DataManager().String1();
    auto cent = [&](double x) { return JetFormat::Val(str.RoundIt(x, QStringLiteral("#0.00"), 2)); };
    if (ZeroLineEntry(s, line, s.allowZeroQuantity))
        return;
    DefaultQuantity(s, line);

    const double withoutTax = s.priceIncTAXSale ? line.amount : cent(line.amount * 100 / (line.taxPercent + 100));
    const double units = line.quantity * (line.rateFactor != 0 ? line.rateFactor : 1);
    auto putPrice = [&](double value, bool zero) {
        Put(line.row, col::Item::Price,
            zero ? s.ZeroPrice() : str.RoundIt(value / units, s.PricePattern(), s.PriceDecimals()));
    };

    const bool anyDiscount = line.discPercent != 0 || line.disc != 0 || line.addDiscPercent != 0 || line.addDisc != 0;
    if (DiscountsShown() && anyDiscount) {
        if (m_items.ColHidden(col::Item::TaxPercent)) {
            const double priceValue = cent(line.price * line.quantity * line.rateFactor);
            Put(line.row, col::Item::Disc, str.RoundIt(priceValue - line.addDisc - line.amount, QStringLiteral("#0.00"), 2));
            return;
        }
        double priceValue = 0;
        if (s.discMRPOnlySale) {
            // The discounts come off the MRP value whatever the price: add them back.
            const double mrpValue = cent(line.mrp * line.quantity);
            const double disc = cent(line.discPercent * 0.01 * mrpValue);
            const double addDisc = cent((mrpValue - disc) * line.addDiscPercent * 0.01);
            priceValue = withoutTax + disc + addDisc;
        } else {
            priceValue = withoutTax / ((1 - line.discPercent * 0.01) * (1 - line.addDiscPercent * 0.01));
        }
        putPrice(priceValue, line.quantity == 0);
        Recalculate(Method::Price, s, line.row, col::Item::DiscPercent, true);
        return;
    }
    putPrice(withoutTax, (line.price == 0 && s.allowZeroPrice) || line.quantity == 0);
    Recalculate(Method::Price, s, line.row, -1, true);
}

// The discount that brings the MRP value to the typed amount.
void clsInvoiceCalculation::AmountEntryOnMRP(const Settings& s, Line& line)
{
    const clsString& str = DataManager().String1();
    auto cent = [&](double x) { return JetFormat::Val(str.RoundIt(x, QStringLiteral("#0.00"), 2)); };
    if (ZeroLineEntry(s, line, s.allowZeroPrice))
        return;
    DefaultQuantity(s, line);
    const double mrpValue = cent(line.mrp * line.quantity);
    auto zeroPriceWithoutQuantity = [&] {
        if (line.quantity == 0)
            Put(line.row, col::Item::Price, s.ZeroPrice());
    };

    const bool anyDiscount = line.discPercent != 0 || line.disc != 0 || line.addDiscPercent != 0 || line.addDisc != 0;
    if (DiscountsShown() && anyDiscount) {
        Put(line.row, col::Item::Disc, str.RoundIt(mrpValue - line.addDisc - line.amount, QStringLiteral("#0.00"), 2));
        if (m_items.ColHidden(col::Item::TaxPercent))
            return;
        zeroPriceWithoutQuantity();
        Recalculate(Method::MRP, s, line.row, col::Item::Disc, false);
        return;
    }
    if (DiscountsShown())
        Put(line.row, col::Item::Disc, str.RoundIt(mrpValue - line.amount, QStringLiteral("#0.00"), 2));
    zeroPriceWithoutQuantity();
    Recalculate(Method::MRP, s, line.row, -1, false);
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
        const Settings s = ReadSettings();
        const clsString& str = DataManager().String1();
        const int pricePlaces = s.PriceDecimals();
        clsInvoiceFigures f;
        for (int r = 1; r < m_items.Rows(); ++r) {
            if (m_items.TextMatrix(r, col::Item::ItemName).isEmpty())
                break;
            const double sign = Num(r, col::Item::InventoryCode) == col::Item::NegativeLine ? -1 : 1;
            const double quantity =
                Num(r, Num(r, col::Item::CalculationOn) == 0 ? col::Item::Qty : col::Item::AddQty);
            const double rateFactor = Num(r, col::Item::RateFactor);
            const double mrpValue = Num(r, col::Item::MRP) * quantity * rateFactor;
            f.SizeTotal += sign * Num(r, col::Item::Size);
            f.AddQtyTotal += sign * Num(r, col::Item::AddQty);
            f.GrossTotal += sign * Num(r, col::Item::GrossQty);
            f.LessTotal += sign * Num(r, col::Item::LessQty);
            f.QtyTotal += sign * Num(r, col::Item::Qty);
            f.MRPValueTotal += sign * mrpValue;
            f.DiscTotal += sign * Num(r, col::Item::Disc);
            f.AddDiscTotal += sign * Num(r, col::Item::AddDisc);
            f.TaxTotal += sign * Num(r, col::Item::TaxAmount);
            f.PriceValueTotal += sign * Num(r, col::Item::Price) * quantity * rateFactor;

            Put(r, col::Item::Price, clsString::FormatFixed(Num(r, col::Item::Price), pricePlaces));
            for (int c : {col::Item::DiscPercent, col::Item::Disc, col::Item::AddDiscPercent, col::Item::AddDisc,
                          col::Item::Amount})
                Put(r, c, Fixed2(Num(r, c)));
            const double amount = Num(r, col::Item::Amount);
            f.ItemTotal += sign * amount;
            if (Num(r, col::Item::TaxType) == 1) {
                f.TaxableAmount += sign * amount;
                f.TaxableMRP += sign * mrpValue;
            }
        }
        for (double* v : {&f.SizeTotal, &f.AddQtyTotal, &f.GrossTotal, &f.LessTotal, &f.QtyTotal, &f.MRPValueTotal,
                          &f.PriceValueTotal, &f.DiscTotal, &f.AddDiscTotal, &f.TaxTotal, &f.ItemTotal,
                          &f.TaxableAmount, &f.TaxableMRP})
            *v = Clean(*v);
        f.SundryTotal = m_figures.SundryTotal;
        f.BillTotal = m_figures.BillTotal;
        m_figures = f;

        const auto qtyPlaces = static_cast<quint8>(qMax(0, s.qtyDecimals));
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

bool clsInvoiceCalculation::IsSalesSide() const
{
    return m_formType == 9 || m_formType == 3 || m_formType == 11;
}

// The base of a percentage on another sundry (by name, by posting account, by account
// group): the amount of the last matching row other than `row` among the listed rows.
double clsInvoiceCalculation::SundryBase(int row, int last, const QString& percentOn) const
{
    const int accountCol = IsSalesSide() ? col::Sundry::SalesAccCode : col::Sundry::PurchAccCode;
    const QString name = m_sundries.TextMatrix(row, col::Sundry::PercentOnName);
    const double code = SundryNum(row, col::Sundry::PercentOnCode);
    double base = 0;
    for (int r = 1; r <= last; ++r) {
        if (r == row)
            continue;
        bool match = false;
        if (percentOn == QLatin1String("S"))
            match = m_sundries.TextMatrix(r, col::Sundry::Name) == name;
        else if (percentOn == QLatin1String("A"))
            match = SundryNum(r, accountCol) == code;
        else
            match = m_inGroup && m_inGroup(static_cast<qint32>(code), static_cast<qint32>(SundryNum(r, accountCol)));
        if (match)
            base = SundryNum(r, col::Sundry::Amount);
    }
    return base;
}

bool clsInvoiceCalculation::DoSundryCalculation()
{
    try {
        RunSundries();
    } catch (...) {
        DataManager().Error().ErrorHandler(Object, "DoSundryCalculation");
        return false;
    }
    return DoTotalBillCalculation();
}

void clsInvoiceCalculation::RunSundries()
{
    const Settings s = ReadSettings();
    const clsString& str = DataManager().String1();
    auto r2 = [&](double x) { return JetFormat::Val(str.RoundIt(x, QStringLiteral("#0.00"), 2)); };
    const double itemTotal = m_figures.ItemTotal;

    int last = 0;
    while (last + 1 < m_sundries.Rows() && !m_sundries.TextMatrix(last + 1, col::Sundry::Name).isEmpty())
        ++last;
    // The running total of the rows above `row`, from `start`.
    auto runningTotal = [&](int row, double start) {
        double total = start;
        for (int r = 1; r < row; ++r) {
            const QString type = m_sundries.TextMatrix(r, col::Sundry::Type);
            if (type == QLatin1String("A"))
                total += SundryNum(r, col::Sundry::Amount);
            else if (type == QLatin1String("S"))
                total -= SundryNum(r, col::Sundry::Amount);
        }
        return total;
    };

    for (int r = 1; r <= last; ++r) {
        const QString on = m_sundries.TextMatrix(r, col::Sundry::On);
        const double rate = SundryNum(r, col::Sundry::Percent);
        double amount = 0;
        if (on == QLatin1String("A")) {
            m_sundries.setTextMatrix(r, col::Sundry::RateUnit, QString());
            amount = SundryNum(r, col::Sundry::Amount);
        } else if (on == QLatin1String("Q")) {
            m_sundries.setTextMatrix(r, col::Sundry::RateUnit, QStringLiteral("Per Qty"));
            amount = r2(rate * m_figures.QtyTotal);
        } else if (on == QLatin1String("S")) {
            m_sundries.setTextMatrix(r, col::Sundry::RateUnit, QStringLiteral("/") + s.sizeLabel + QStringLiteral(" Qty"));
            amount = r2(rate * m_figures.SizeTotal);
        } else if (on == QLatin1String("R")) {
            m_sundries.setTextMatrix(r, col::Sundry::RateUnit, QString());
            const double total = runningTotal(r, itemTotal);
            const double whole = JetFormat::Val(str.RoundIt(total, QString(), 0));
            m_sundries.setTextMatrix(r, col::Sundry::Amount, Fixed2(whole - total));
            continue;
        } else if (on == QLatin1String("P")) {
            m_sundries.setTextMatrix(r, col::Sundry::RateUnit, QStringLiteral("%"));
            const QString percentOn = m_sundries.TextMatrix(r, col::Sundry::PercentOn);
            const bool taxableOnly =
                m_sundries.TextMatrix(r, col::Sundry::OnTaxableItem).compare(QLatin1String("True"), Qt::CaseInsensitive) == 0;
            const double startTotal = taxableOnly ? m_figures.TaxableAmount : itemTotal;
            if (percentOn == QLatin1String("B")) {
                amount = rate * startTotal * 0.01;
            } else if (percentOn == QLatin1String("T")) {
                amount = rate * runningTotal(r, startTotal) * 0.01;
            } else if (percentOn == QLatin1String("S") || percentOn == QLatin1String("A") ||
                       percentOn == QLatin1String("G")) {
                amount = rate * SundryBase(r, last, percentOn) * 0.01;
            } else if (percentOn == QLatin1String("M")) {
                // The tax contained in an MRP value that includes it; no tax is contained
                // at a rate of -100 or less.
                const double base = taxableOnly ? m_figures.TaxableMRP : m_figures.MRPValueTotal;
                amount = rate + 100 > 0 ? r2(base - r2(base * 100 / (rate + 100))) : 0;
            } else if (percentOn == QLatin1String("D")) {
                amount = r2(rate * m_figures.AddDiscTotal * 0.01);
            } else {
                amount = SundryNum(r, col::Sundry::Amount);
            }
            amount = amount * SundryNum(r, col::Sundry::PercentCalculate) * 0.01;
            const QString roundOff = m_sundries.TextMatrix(r, col::Sundry::RoundOffIn);
            if (roundOff == QLatin1String("Tenth")) {
                amount = JetFormat::Val(str.RoundIt(amount, QStringLiteral("#0.00"), 1));
            } else if (roundOff == QLatin1String("Rupees")) {
                amount = JetFormat::Val(str.RoundIt(amount, QStringLiteral("#0.00"), 0));
            } else if (roundOff == QLatin1String("Ten")) {
                // Whole rupees first; then units 0 to 4 go down to the ten, 5 to 9 up. A
                // negative amount is rounded as its size, keeping its sign.
                const double sign = amount < 0 ? -1 : 1;
                const double whole = JetFormat::Val(str.RoundIt(std::fabs(amount), QStringLiteral("#0.00"), 0));
                const double units = std::fmod(whole, 10);
                amount = sign * (units < 5 ? whole - units : whole + 10 - units);
            }
        } else {
            continue;
        }
        if (!std::isfinite(amount))
            throw dvError(clsError::Overflow, QStringLiteral("Overflow"));
        m_sundries.setTextMatrix(r, col::Sundry::Amount, Fixed2(amount));
    }
}

bool clsInvoiceCalculation::DoTotalBillCalculation()
{
    try {
        TotalBill();
    } catch (...) {
        DataManager().Error().ErrorHandler(Object, "DoTotalBillCalculation");
        return false;
    }
    return true;
}

void clsInvoiceCalculation::TotalBill()
{
    double sundryTotal = 0;
    for (int r = 1; r < m_sundries.Rows(); ++r) {
        if (m_sundries.TextMatrix(r, col::Sundry::Name).isEmpty())
            break;
        const QString type = m_sundries.TextMatrix(r, col::Sundry::Type);
        if (type == QLatin1String("A"))
            sundryTotal += SundryNum(r, col::Sundry::Amount);
        else if (type == QLatin1String("S"))
            sundryTotal -= SundryNum(r, col::Sundry::Amount);
    }
    m_figures.SundryTotal = Clean(sundryTotal);
    m_figures.BillTotal = Clean(m_figures.ItemTotal + sundryTotal);
    const clsString& str = DataManager().String1();
    ShowLabel(col::Label::SundryTotal, str.ChangeInThousand(m_figures.SundryTotal, 2, false));
    ShowLabel(col::Label::BillTotal, str.ChangeInThousand(m_figures.BillTotal, 2, false));
}

// ---- the amounts the header posts ----------------------------------------------------------

bool clsInvoiceCalculation::SetInvoiceAmounts(clsTransInvoiceMaster& header)
{
    if (!DoAmountCalculation())
        return false;
    const bool purchaseSide = m_formType == 2 || m_formType == 10 || m_formType == 13;
    const int accountCol = purchaseSide ? col::Sundry::PurchAccCode : col::Sundry::SalesAccCode;
    const int postCol = purchaseSide ? col::Sundry::PostInPurc : col::Sundry::PostInSale;

    double amount = m_figures.ItemTotal;
    double notPosted = 0;
    for (int r = 1; r < m_sundries.Rows(); ++r) {
        if (m_sundries.TextMatrix(r, col::Sundry::Name).isEmpty())
            break;
        // Only the sundries the bill total counts, with the same sign.
        const QString type = m_sundries.TextMatrix(r, col::Sundry::Type);
        double signedAmount = SundryNum(r, col::Sundry::Amount);
        if (type == QLatin1String("S"))
            signedAmount = -signedAmount;
        else if (type != QLatin1String("A"))
            continue;
        if (SundryNum(r, accountCol) == 0)
            amount += signedAmount;
        if (m_sundries.TextMatrix(r, postCol).compare(QLatin1String("False"), Qt::CaseInsensitive) == 0)
            notPosted += signedAmount;
    }
    const double tax = m_figures.TaxTotal;
    const double bill = m_figures.BillTotal;
    amount = amount - notPosted - tax;
    header.setItemTaxAmt(Money(tax));
    header.setAmount(Money(amount));
    // The sundries' share of the bill, so that Amount + ItemTaxAmt + SundryAmount is the bill.
    header.setSundryAmount(Money(bill - notPosted - amount - tax));
    header.setBillAmount(Money(bill - notPosted));
    return true;
}
