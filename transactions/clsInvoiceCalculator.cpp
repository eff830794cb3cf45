#include "clsInvoiceCalculator.h"

#include "clsCompany.h"
#include "clsConfigFeatureInventory.h"
#include "clsConfigFeatureInvoice.h"
#include "clsConfigFeatureVoucherEntry.h"
#include "clsDataManager.h"
#include "clsError.h"
#include "clsMaster.h"
#include "clsString.h"

#include "db/JetFormat.h"
#include "db/dvError.h"

#include <cmath>

using Field = clsInvoiceLine::Field;

namespace {

const QString& MoneyPattern()
{
    static const QString pattern = QStringLiteral("#0.00");
    return pattern;
}

// x rounded half up to `places` and read back, as a cell that shows it holds it.
double Rounded(double x, const QString& pattern, int places)
{
    return JetFormat::Val(DataManager().String1().RoundIt(x, pattern, places));
}

double Cent(double x)
{
    return Rounded(x, MoneyPattern(), 2);
}

// The number a two-decimal text of x holds.
double Fixed2(double x)
{
    return clsString::FormatFixed(x, 2).toDouble();
}

// The number a total keeps between passes: a sum read back at 15 significant digits, so
// that adding two-decimal amounts leaves no binary dust.
double Clean(double value)
{
    return QString::number(value, 'g', 15).toDouble();
}

bool OneOf(const QString& code, const QString& codes)
{
    return code.size() == 1 && codes.contains(code.at(0));
}

// A sundry's amount as the bill counts it: added, subtracted, or (0) not counted.
int BillSign(const clsInvoiceSundry& s)
{
    if (s.type == QLatin1String("A"))
        return 1;
    if (s.type == QLatin1String("S"))
        return -1;
    return 0;
}

} // namespace

// ---- options --------------------------------------------------------------------------

clsInvoiceCalcOptions clsInvoiceCalcOptions::FromCompany(const clsCompany* company)
{
    clsInvoiceCalcOptions o;
    if (!company)
        return o;
    if (auto entry = company->ConfigVoucherEntry()) {
        o.price3Digit = entry->Price3Digit();
        o.allowZeroQuantity = entry->AllowZeroQuantity();
        o.allowZeroPrice = entry->AllowZeroPrice();
        o.roundOffItemAmt = entry->RoundOffItemAmt();
    }
    if (auto inventory = company->ConfigInventory()) {
        o.qtyFormat = inventory->QtyFormatString();
        o.qtyDecimals = inventory->QtyDecimalPlace();
    }
    return o;
}

clsInvoiceCalcOptions clsInvoiceCalcOptions::ForInvoice(int voucherType, const clsCompany* company,
                                                        const clsConfigFeatureInvoice* invoice)
{
    clsInvoiceCalcOptions o = FromCompany(company);
    std::shared_ptr<clsConfigFeatureVoucherEntry> entry;
    if (company)
        entry = company->ConfigVoucherEntry();
    bool onMRP = false;
    switch (voucherType) {
    case 2: case 5: case 10: case 13: onMRP = entry && entry->DiscountOnMRPPurch(); break;
    case 3: case 9: case 12: onMRP = entry && entry->DiscountOnMRPSale(); break;
    case 4: case 11: onMRP = entry && entry->DiscountOnMRPApp(); break;
    // Excesses Stock is a stock adjustment like Opening and Shortage Stock.
    case 31: case 32: case 33: onMRP = entry && entry->DiscountOnMRPStock(); break;
    default: o.method = LineMethod::None; break;
    }
    if (o.method != LineMethod::None)
        o.method = onMRP ? LineMethod::MRP : LineMethod::Price;
    if (invoice) {
        o.discountsOnMRP = invoice->DiscMRPOnlySale();
        o.priceIncludesTax = invoice->PriceIncTAXSale();
    }
    o.salesAccounts = voucherType == 9 || voucherType == 3 || voucherType == 11;
    o.postingOnPurchase = voucherType == 2 || voucherType == 10 || voucherType == 13;
    return o;
}

clsInvoiceCalcOptions clsInvoiceCalcOptions::ForProduction(const clsCompany* company)
{
    clsInvoiceCalcOptions o = FromCompany(company);
    o.method = LineMethod::Price;
    o.signedLines = false;
    o.percentOnCodes = QStringLiteral("BTSAGM");
    o.salesAccounts = false;
    // The header's amounts take a sundry's own account and its posting flag from the sales
    // side, as the production window keeps them.
    o.postingOnPurchase = false;
    o.setsItemTax = false;
    return o;
}

clsInvoiceCalcOptions clsInvoiceCalcOptions::ForCarrier(const clsCompany* company)
{
    clsInvoiceCalcOptions o = FromCompany(company);
    o.method = LineMethod::None;
    o.signedLines = true;
    // A description line without a price keeps its empty price cell.
    o.emptyPriceStays = true;
    o.sundryOnCodes = QStringLiteral("AQP");
    o.percentOnCodes = QStringLiteral("BTSAG");
    o.salesAccounts = false;
    o.postingOnPurchase = false;
    o.otherTypesSubtract = true;
    o.setsItemTax = true;
    return o;
}

// ---- one line ---------------------------------------------------------------------------

clsInvoiceCalculator::clsInvoiceCalculator(clsInvoiceCalcOptions options) : m_options(std::move(options))
{
    m_inGroup = [](qint32 group, qint32 account) { return MasterObject().MasterInGroup(group, account); };
}

clsInvoiceCalculator::Outcome clsInvoiceCalculator::CalculateLine(clsInvoiceLine& line, unsigned changed,
                                                                  QString* reason) const
{
    line.changed = 0;
    if (m_options.method == clsInvoiceCalcOptions::LineMethod::None)
        return Outcome::Done;
    if (!LineAllowed(line, changed, reason))
        return Outcome::Refused;
    if (changed == Field::Amount) {
        if (m_options.method == clsInvoiceCalcOptions::LineMethod::Price)
            AmountEntryOnPrice(line);
        else
            AmountEntryOnMRP(line);
    } else {
        Recalculate(line, changed, false);
    }
    return Outcome::Done;
}

// Checked before any field is set, so a refused line stays as it was.
bool clsInvoiceCalculator::LineAllowed(const clsInvoiceLine& line, unsigned changed, QString* reason) const
{
    QString why;
    if (line.taxPercent <= -100)
        why = QStringLiteral("Tax % of a Line must be more than -100");
    else if (m_options.method == clsInvoiceCalcOptions::LineMethod::Price && changed == Field::Amount &&
             (line.discPercent == 100 || line.addDiscPercent == 100))
        why = QStringLiteral("Amount can not be Entered on a Line" "\r\n" "with 100 % Discount");
    if (why.isEmpty())
        return true;
    if (reason)
        *reason = why;
    return false;
}

void clsInvoiceCalculator::SetQuantity(clsInvoiceLine& line, double value) const
{
    if (line.onAddQty)
        line.addQty = value;
    else
        line.qty = value;
    line.changed |= line.QuantityField();
}

void clsInvoiceCalculator::Recalculate(clsInvoiceLine& line, unsigned changed, bool keepAmount) const
{
    const clsInvoiceCalcOptions& o = m_options;
    const bool onMRP = o.method == clsInvoiceCalcOptions::LineMethod::MRP;
    const double quantity = line.Quantity();
    const double mrpValue = Cent(line.mrp * quantity);
    const double discPercent = line.discPercent;
    const double addDiscPercent = line.addDiscPercent;
    const double taxPercent = line.taxPercent;
    auto priceValue = [&] { return Cent(line.price * quantity * line.rateFactor); };

    // 1. The base of the discounts.
    const double gross = (onMRP || o.discountsOnMRP) ? mrpValue : priceValue();

    // 2. The discounts, by the field that changed.
    auto recomputeAddDisc = [&] {
        line.addDisc = Cent((gross - line.disc) * (addDiscPercent * 0.01));
        line.changed |= Field::AddDisc;
    };
    const unsigned valueField = onMRP ? Field::MRP : Field::Price;
    if (changed == unsigned(line.QuantityField()) || changed == valueField) {
        if (discPercent != 0) {
            line.disc = Cent(discPercent * 0.01 * gross);
            line.changed |= Field::Disc;
        }
        if (addDiscPercent != 0)
            recomputeAddDisc();
    } else if (changed == Field::DiscPercent) {
        if (discPercent == 0)
            line.disc = 0;
        else if (onMRP)
            line.disc = Cent(discPercent * 0.01 * gross);
        else
            line.disc = Fixed2(discPercent * 0.01 * gross);
        line.changed |= Field::Disc;
        recomputeAddDisc();
    } else if (changed == Field::Disc) {
        if (line.disc == 0) {
            line.discPercent = 0;
            line.changed |= Field::DiscPercent;
        }
        recomputeAddDisc();
    } else if (changed == Field::AddDiscPercent) {
        recomputeAddDisc();
    } else if (changed == Field::AddDisc) {
        if (line.addDisc == 0) {
            line.addDiscPercent = 0;
            line.changed |= Field::AddDiscPercent;
        }
    }

    // 3. The line value before tax.
    double value = 0;
    if (!onMRP) {
        value = priceValue() - line.disc - line.addDisc;
    } else {
        // The MRP includes the tax: the price is what is left of it after the discounts.
        const double net = Cent((gross - line.disc - line.addDisc) * 100 / (taxPercent + 100));
        if (quantity != 0) {
            line.price = Rounded(net / quantity, o.PricePattern(), o.PriceDecimals());
            line.changed |= Field::Price;
        }
        value = priceValue();
    }

    // 4. The tax. A price derived from the MRP is already without tax, so the tax is
    // always added to it; only a price typed with its tax has the tax worked out of it.
    if (!onMRP && o.priceIncludesTax) {
        const double withoutTax = Cent(value * 100 / (taxPercent + 100));
        line.taxAmount = Cent(value - withoutTax);
    } else {
        line.taxAmount = Cent(taxPercent * 0.01 * value);
        value = line.taxAmount + value;
    }
    line.changed |= Field::TaxAmount;

    // 5. The amount.
    if (changed != 0 && !keepAmount) {
        const bool keepTyped = changed == unsigned(line.QuantityField()) && o.allowZeroQuantity && line.price == 0;
        if (!keepTyped) {
            line.amount = Rounded(value, MoneyPattern(), o.roundOffItemAmt);
            line.changed |= Field::Amount;
        }
    }
}

// An amount typed on a line with neither quantity nor price: the line takes quantity 0 and
// no price, or quantity 1 and the amount as its price, as zeroChoice says. True when done;
// any other line gets its default quantity when it has none, and False.
bool clsInvoiceCalculator::ZeroLineEntry(clsInvoiceLine& line, bool zeroChoice) const
{
    if (line.Quantity() != 0 || line.price != 0) {
        DefaultQuantity(line);
        return false;
    }
    SetQuantity(line, Rounded(zeroChoice ? 0 : 1, m_options.qtyFormat, m_options.qtyDecimals));
    if (zeroChoice) {
        line.price = 0;
        line.changed |= Field::Price;
    } else {
        line.price = line.amount;
        line.changed |= Field::Price | Field::PriceIsTypedAmount;
    }
    line.discPercent = line.disc = line.addDiscPercent = line.addDisc = line.taxAmount = 0;
    line.changed |= Field::DiscPercent | Field::Disc | Field::AddDiscPercent | Field::AddDisc | Field::TaxAmount;
    return true;
}

void clsInvoiceCalculator::DefaultQuantity(clsInvoiceLine& line) const
{
    if (line.Quantity() != 0)
        return;
    SetQuantity(line, Rounded(m_options.allowZeroQuantity ? 0 : 1, m_options.qtyFormat, m_options.qtyDecimals));
}

// The price is solved from the typed amount with every term the line applies to it (the
// tax, both discounts, the rate factor), so that the line comes back to that amount; the
// typed amount stays.
void clsInvoiceCalculator::AmountEntryOnPrice(clsInvoiceLine& line) const
{
    const clsInvoiceCalcOptions& o = m_options;
    if (ZeroLineEntry(line, o.allowZeroQuantity))
        return;
    const double quantity = line.Quantity();
    const double typedPrice = line.price;

    const double withoutTax = o.priceIncludesTax ? line.amount : Cent(line.amount * 100 / (line.taxPercent + 100));
    const double units = quantity * (line.rateFactor != 0 ? line.rateFactor : 1);
    auto putPrice = [&](double value, bool zero) {
        line.price = zero ? 0 : Rounded(value / units, o.PricePattern(), o.PriceDecimals());
        line.changed |= Field::Price;
    };

    const bool anyDiscount = line.discPercent != 0 || line.disc != 0 || line.addDiscPercent != 0 || line.addDisc != 0;
    if (o.discountsShown && anyDiscount) {
        if (!o.taxShown) {
            const double priceValue = Cent(typedPrice * quantity * line.rateFactor);
            line.disc = Cent(priceValue - line.addDisc - line.amount);
            line.changed |= Field::Disc;
            return;
        }
        double priceValue = 0;
        if (o.discountsOnMRP) {
            // The discounts come off the MRP value whatever the price: add them back.
            const double mrpValue = Cent(line.mrp * quantity);
            const double disc = Cent(line.discPercent * 0.01 * mrpValue);
            const double addDisc = Cent((mrpValue - disc) * line.addDiscPercent * 0.01);
            priceValue = withoutTax + disc + addDisc;
        } else {
            priceValue = withoutTax / ((1 - line.discPercent * 0.01) * (1 - line.addDiscPercent * 0.01));
        }
        putPrice(priceValue, quantity == 0);
        Recalculate(line, Field::DiscPercent, true);
        return;
    }
    putPrice(withoutTax, (typedPrice == 0 && o.allowZeroPrice) || quantity == 0);
    Recalculate(line, 0, true);
}

// The discount that brings the MRP value to the typed amount.
void clsInvoiceCalculator::AmountEntryOnMRP(clsInvoiceLine& line) const
{
    const clsInvoiceCalcOptions& o = m_options;
    if (ZeroLineEntry(line, o.allowZeroPrice))
        return;
    const double quantity = line.Quantity();
    const double mrpValue = Cent(line.mrp * quantity);
    auto zeroPriceWithoutQuantity = [&] {
        if (quantity == 0) {
            line.price = 0;
            line.changed |= Field::Price;
        }
    };

    const bool anyDiscount = line.discPercent != 0 || line.disc != 0 || line.addDiscPercent != 0 || line.addDisc != 0;
    if (o.discountsShown && anyDiscount) {
        line.disc = Cent(mrpValue - line.addDisc - line.amount);
        line.changed |= Field::Disc;
        if (!o.taxShown)
            return;
        zeroPriceWithoutQuantity();
        Recalculate(line, Field::Disc, false);
        return;
    }
    if (o.discountsShown) {
        line.disc = Cent(mrpValue - line.amount);
        line.changed |= Field::Disc;
    }
    zeroPriceWithoutQuantity();
    Recalculate(line, 0, false);
}

// ---- totals -----------------------------------------------------------------------------

void clsInvoiceCalculator::TotalLines(clsInvoiceModel& model) const
{
    const int pricePlaces = m_options.PriceDecimals();
    clsInvoiceFigures f;
    for (clsInvoiceLine& line : model.lines) {
        if (!line.named)
            break;
        const double sign = m_options.signedLines && line.sign == -1 ? -1 : 1;
        const double quantity = line.Quantity();
        const double mrpValue = line.mrp * quantity * line.rateFactor;
        f.SizeTotal += sign * line.size;
        f.AddQtyTotal += sign * line.addQty;
        f.GrossTotal += sign * line.grossQty;
        f.LessTotal += sign * line.lessQty;
        f.QtyTotal += sign * line.qty;
        f.MRPValueTotal += sign * mrpValue;
        f.MRPSum += line.mrp;
        f.DiscTotal += sign * line.disc;
        f.AddDiscTotal += sign * line.addDisc;
        f.TaxTotal += sign * line.taxAmount;
        f.PriceValueTotal += sign * line.price * quantity * line.rateFactor;

        // The money figures at the precision they are shown with; the amount is totalled so.
        line.price = clsString::FormatFixed(line.price, pricePlaces).toDouble();
        line.discPercent = Fixed2(line.discPercent);
        line.disc = Fixed2(line.disc);
        line.addDiscPercent = Fixed2(line.addDiscPercent);
        line.addDisc = Fixed2(line.addDisc);
        line.amount = Fixed2(line.amount);
        line.changed = Field::Price | Field::DiscPercent | Field::Disc | Field::AddDiscPercent | Field::AddDisc |
                       Field::Amount;
        f.ItemTotal += sign * line.amount;
        if (line.taxable) {
            f.TaxableAmount += sign * line.amount;
            f.TaxableMRP += sign * mrpValue;
        }
    }
    for (double* v : {&f.SizeTotal, &f.AddQtyTotal, &f.GrossTotal, &f.LessTotal, &f.QtyTotal, &f.MRPValueTotal,
                      &f.MRPSum, &f.PriceValueTotal, &f.DiscTotal, &f.AddDiscTotal, &f.TaxTotal, &f.ItemTotal,
                      &f.TaxableAmount, &f.TaxableMRP})
        *v = Clean(*v);
    f.SundryTotal = model.figures.SundryTotal;
    f.BillTotal = model.figures.BillTotal;
    model.figures = f;
}

void clsInvoiceCalculator::Calculate(clsInvoiceModel& model) const
{
    TotalLines(model);
    CalculateSundries(model);
    CalculateSundries(model);
}

// ---- bill sundries -----------------------------------------------------------------------

// The base of a percentage on another sundry (by name, by account, by account group): the
// amount of the last matching sundry other than `row`.
double clsInvoiceCalculator::SundryBase(const clsInvoiceModel& model, std::size_t row, const QString& percentOn) const
{
    const clsInvoiceSundry& self = model.sundries[row];
    auto account = [&](const clsInvoiceSundry& s) { return m_options.salesAccounts ? s.salesAccCode : s.purchAccCode; };
    double base = 0;
    for (std::size_t r = 0; r < model.sundries.size(); ++r) {
        const clsInvoiceSundry& other = model.sundries[r];
        if (other.name.isEmpty())
            break;
        if (r == row)
            continue;
        bool match = false;
        if (percentOn == QLatin1String("S"))
            match = other.name == self.percentOnName;
        else if (percentOn == QLatin1String("A"))
            match = account(other) == self.percentOnCode;
        else
            match = m_inGroup && m_inGroup(static_cast<qint32>(self.percentOnCode), static_cast<qint32>(account(other)));
        if (match)
            base = other.amount;
    }
    return base;
}

void clsInvoiceCalculator::CalculateSundries(clsInvoiceModel& model) const
{
    const clsInvoiceCalcOptions& o = m_options;
    const clsInvoiceFigures& f = model.figures;
    const clsString& str = DataManager().String1();
    const double itemTotal = f.ItemTotal;
    // The running total of the sundries above `row`, from `start`.
    auto runningTotal = [&](std::size_t row, double start) {
        double total = start;
        for (std::size_t r = 0; r < row; ++r)
            total += BillSign(model.sundries[r]) * model.sundries[r].amount;
        return total;
    };

    for (std::size_t r = 0; r < model.sundries.size(); ++r) {
        clsInvoiceSundry& s = model.sundries[r];
        if (s.name.isEmpty())
            break;
        s.calculated = false;
        s.unit = clsInvoiceSundry::Unit::Untouched;
        if (!OneOf(s.on, o.sundryOnCodes))
            continue;
        const QChar on = s.on.at(0);
        double amount = 0;
        if (on == u'A') {
            s.unit = clsInvoiceSundry::Unit::None;
            amount = s.amount;
        } else if (on == u'Q') {
            s.unit = clsInvoiceSundry::Unit::PerQty;
            amount = Cent(s.rate * f.QtyTotal);
        } else if (on == u'S') {
            s.unit = clsInvoiceSundry::Unit::PerSize;
            amount = Cent(s.rate * f.SizeTotal);
        } else if (on == u'R') {
            s.unit = clsInvoiceSundry::Unit::None;
            const double total = runningTotal(r, itemTotal);
            const double whole = JetFormat::Val(str.RoundIt(total, QString(), 0));
            s.amount = Fixed2(whole - total);
            s.calculated = true;
            continue;
        } else if (on == u'P') {
            s.unit = clsInvoiceSundry::Unit::Percent;
            const double rate = s.rate;
            const double startTotal = s.onTaxableItem ? f.TaxableAmount : itemTotal;
            const QString& percentOn = s.percentOn;
            if (!OneOf(percentOn, o.percentOnCodes)) {
                // No base to work from: the amount stands as it is, its share already taken.
                s.calculated = true;
                continue;
            }
            if (percentOn == QLatin1String("B")) {
                amount = rate * startTotal * 0.01;
            } else if (percentOn == QLatin1String("T")) {
                amount = rate * runningTotal(r, startTotal) * 0.01;
            } else if (percentOn == QLatin1String("S") || percentOn == QLatin1String("A") ||
                       percentOn == QLatin1String("G")) {
                amount = rate * SundryBase(model, r, percentOn) * 0.01;
            } else if (percentOn == QLatin1String("M")) {
                // The tax contained in an MRP value that includes it; no tax is contained
                // at a rate of -100 or less.
                const double taxable =
                    o.taxableMRPBase == clsInvoiceCalcOptions::MRPBase::MRPSum ? f.MRPSum : f.TaxableMRP;
                const double base = s.onTaxableItem ? taxable : f.MRPValueTotal;
                amount = rate + 100 > 0 ? Cent(base - Cent(base * 100 / (rate + 100))) : 0;
            } else { // "D"
                amount = Cent(rate * f.AddDiscTotal * 0.01);
            }
            amount = amount * s.percentCalculate * 0.01;
            if (s.roundOffIn == QLatin1String("Tenth")) {
                amount = Rounded(amount, MoneyPattern(), 1);
            } else if (s.roundOffIn == QLatin1String("Rupees")) {
                amount = Rounded(amount, MoneyPattern(), 0);
            } else if (s.roundOffIn == QLatin1String("Ten")) {
                // Whole rupees first; then units 0 to 4 go down to the ten, 5 to 9 up. A
                // negative amount is rounded as its size, keeping its sign.
                const double sign = amount < 0 ? -1 : 1;
                const double whole = Rounded(std::fabs(amount), MoneyPattern(), 0);
                const double units = std::fmod(whole, 10);
                amount = sign * (units < 5 ? whole - units : whole + 10 - units);
            }
        }
        if (!std::isfinite(amount))
            throw dvError(clsError::Overflow, QStringLiteral("Overflow"));
        s.amount = Fixed2(amount);
        s.calculated = true;
    }
    TotalBill(model);
}

void clsInvoiceCalculator::TotalBill(clsInvoiceModel& model) const
{
    double sundryTotal = 0;
    for (const clsInvoiceSundry& s : model.sundries) {
        if (s.name.isEmpty())
            break;
        sundryTotal += BillSign(s) * s.amount;
    }
    model.figures.SundryTotal = Clean(sundryTotal);
    model.figures.BillTotal = Clean(model.figures.ItemTotal + sundryTotal);
}

// ---- the amounts the header posts ----------------------------------------------------------

clsInvoicePostedAmounts clsInvoiceCalculator::PostedAmounts(const clsInvoiceModel& model, double headerItemTax) const
{
    const bool purchase = m_options.postingOnPurchase;
    double amount = model.figures.ItemTotal;
    double notPosted = 0;
    for (const clsInvoiceSundry& s : model.sundries) {
        if (s.name.isEmpty())
            break;
        int sign = BillSign(s);
        if (sign == 0 && m_options.otherTypesSubtract)
            sign = -1;
        if (sign == 0)
            continue;
        const double signedAmount = sign * s.amount;
        if ((purchase ? s.purchAccCode : s.salesAccCode) == 0)
            amount += signedAmount;
        if (purchase ? s.notPostedInPurc : s.notPostedInSale)
            notPosted += signedAmount;
    }
    const double tax = m_options.setsItemTax ? model.figures.TaxTotal : headerItemTax;
    const double bill = model.figures.BillTotal;
    amount = amount - notPosted - tax;
    clsInvoicePostedAmounts out;
    out.ItemTaxAmt = Fixed2(tax);
    out.Amount = Fixed2(amount);
    // The sundries' share of the bill, so that Amount + ItemTaxAmt + SundryAmount is the bill.
    out.SundryAmount = Fixed2(bill - notPosted - amount - tax);
    out.BillAmount = Fixed2(bill - notPosted);
    return out;
}
