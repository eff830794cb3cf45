#pragma once
#include "clsInvoiceModel.h"

#include <QString>
#include <functional>

class clsCompany;
class clsConfigFeatureInvoice;

// How one voucher type calculates: the company's number settings and the type's own
// differences. Every entry window (invoice, production, carrier) fills one of these; the
// calculation itself is the same.
struct clsInvoiceCalcOptions
{
    enum class LineMethod { None, Price, MRP };
    enum class MRPBase { MRPValue, MRPSum };

    // ---- the company's number settings ----
    bool price3Digit = false;
    bool allowZeroQuantity = false;
    bool allowZeroPrice = false;
    int roundOffItemAmt = 2;
    QString qtyFormat = QStringLiteral("#0");
    int qtyDecimals = 0;

    // ---- a line ----
    // None: lines are entered, not calculated (their amounts are only totalled).
    LineMethod method = LineMethod::Price;
    // The discounts come off the MRP value whatever the method.
    bool discountsOnMRP = false;
    // A price typed with its tax: the tax is worked out of the value, not added.
    bool priceIncludesTax = false;
    // Whether the window lets the user enter discounts and a tax percent; an amount typed on
    // a line is worked back through what the user can see.
    bool discountsShown = true;
    bool taxShown = true;

    // ---- totals ----
    // A price cell left empty stays empty when the lines are shown in their forms (else it
    // shows its zero).
    bool emptyPriceStays = false;
    // A line whose sign is -1 counts negatively (otherwise every line adds).
    bool signedLines = true;

    // ---- sundries ----
    // The ways of working a sundry ("on" codes) and the bases of a percentage this voucher
    // type calculates; a sundry with another code keeps the amount it has.
    QString sundryOnCodes = QStringLiteral("AQSRP");
    QString percentOnCodes = QStringLiteral("BTSAGMD");
    // Tax contained in the MRP of taxable lines: their MRP value, or the MRP column's sum.
    MRPBase taxableMRPBase = MRPBase::MRPValue;
    // The sundry's account that "A" and "G" bases match: the sales or the purchase account.
    bool salesAccounts = false;

    // ---- the amounts the header posts ----
    // The purchase or the sales account and post flag of a sundry.
    bool postingOnPurchase = false;
    // A sundry type other than "A" and "S": left out (false) or subtracted (true).
    bool otherTypesSubtract = false;
    // Whether the calculation sets the header's item tax (else the header's own is used).
    bool setsItemTax = true;

    QString PricePattern() const { return price3Digit ? QStringLiteral("#0.000") : QStringLiteral("#0.00"); }
    int PriceDecimals() const { return price3Digit ? 3 : 2; }

    // The company's number settings as they stand (defaults without an open company).
    static clsInvoiceCalcOptions FromCompany(const clsCompany* company);
    // The sales and purchase invoice voucher types: the line method by the type's
    // discount-on-MRP setting, the sundry accounts and posting side by the type, and the
    // invoice settings' MRP-only discounts and tax-inclusive prices.
    static clsInvoiceCalcOptions ForInvoice(int voucherType, const clsCompany* company,
                                            const clsConfigFeatureInvoice* invoice);
    // A production voucher: lines by price and totalled as they stand (no line counts
    // negatively), no additional-discount base (such a sundry keeps its amount), the purchase
    // side's accounts, and the header's own item tax.
    static clsInvoiceCalcOptions ForProduction(const clsCompany* company);
    // A carrier invoice: lines are entered, not worked out (only totalled, a line marked -1
    // counting negatively); sundries absolute, per quantity or by percentage on the item total,
    // the running total, another sundry or the sundries of an account or group (matched on
    // their purchase account); the header's amounts by the sales side, a sundry of another type
    // than "A" subtracted.
    static clsInvoiceCalcOptions ForCarrier(const clsCompany* company);
};

// The amounts an invoice header posts, so that Amount + ItemTaxAmt + SundryAmount is the bill.
struct clsInvoicePostedAmounts
{
    double Amount = 0;
    double ItemTaxAmt = 0;
    double SundryAmount = 0;
    double BillAmount = 0;
};

// The calculation of an entry voucher over its model: each item line from its quantity,
// price or MRP, discounts and tax; the column totals; the bill sundries; the bill total; the
// amounts the header posts. Numbers are rounded as the cells show them, so a view that
// writes the figures back and reads them again gets the same numbers.
class clsInvoiceCalculator
{
public:
    enum class Outcome { Done, Refused };

    explicit clsInvoiceCalculator(clsInvoiceCalcOptions options);

    const clsInvoiceCalcOptions& Options() const { return m_options; }
    // Whether an account lies in an account group (the group base); the master look-up
    // unless replaced.
    void setMasterInGroup(std::function<bool(qint32 group, qint32 account)> lookUp) { m_inGroup = std::move(lookUp); }

    // Recomputes a line after the field `changed` (a clsInvoiceLine::Field, 0: none) was
    // entered; line.changed says which fields were set. A line that cannot be calculated (a
    // tax percent of -100 or less, an amount typed on a line with a 100 % discount) is left
    // as it was: Refused, with the reason for the user in *reason.
    Outcome CalculateLine(clsInvoiceLine& line, unsigned changed, QString* reason = nullptr) const;

    // The column totals of the named lines, bringing each line's money figures to their
    // shown precision; the sundry and bill totals are kept.
    void TotalLines(clsInvoiceModel& model) const;
    // One pass over the sundries, ending in the bill total.
    void CalculateSundries(clsInvoiceModel& model) const;
    void TotalBill(clsInvoiceModel& model) const;
    // The whole: the line totals and two sundry passes (a percentage of a sundry further
    // down is current after the second).
    void Calculate(clsInvoiceModel& model) const;
    // The amounts the header posts from the figures as they stand; headerItemTax is the
    // header's own item tax, used when the options say the calculation does not set it.
    clsInvoicePostedAmounts PostedAmounts(const clsInvoiceModel& model, double headerItemTax = 0) const;

private:
    bool LineAllowed(const clsInvoiceLine& line, unsigned changed, QString* reason) const;
    void Recalculate(clsInvoiceLine& line, unsigned changed, bool keepAmount) const;
    void AmountEntryOnPrice(clsInvoiceLine& line) const;
    void AmountEntryOnMRP(clsInvoiceLine& line) const;
    bool ZeroLineEntry(clsInvoiceLine& line, bool zeroChoice) const;
    void DefaultQuantity(clsInvoiceLine& line) const;
    void SetQuantity(clsInvoiceLine& line, double value) const;
    double SundryBase(const clsInvoiceModel& model, std::size_t row, const QString& percentOn) const;

    clsInvoiceCalcOptions m_options;
    std::function<bool(qint32, qint32)> m_inGroup;
};
