#pragma once
#include <QDate>
#include <QString>
#include <QtGlobal>
#include <optional>
#include <vector>

// The sales-tax reports of the open company. One object is a line of a report (a bill waiting
// for its statutory form, a sale or purchase type's month or its tax summary), and any object
// loads a whole report as a new list of new rows. A loader that finds nothing gives an empty
// list; one that fails reports the failure and gives no list, so a window never shows half a
// report as if it were complete.
class clsDisplaySalesTax
{
public:
    using Rows = std::vector<clsDisplaySalesTax>;

    // ---- row properties ------------------------------------------------------------------
    const QString& MasterCodeString() const { return m_masterCodeString; }
    void setMasterCodeString(const QString& value) { m_masterCodeString = value; }
    const QString& MasterName() const { return m_masterName; }
    void setMasterName(const QString& value) { m_masterName = value; }
    // The bill's voucher type number, 0 to 255; any other value is an overflow error.
    qint16 VchType() const { return m_vchType; }
    void setVchType(qint16 value);
    const QString& VchNumber() const { return m_vchNumber; }
    void setVchNumber(const QString& value) { m_vchNumber = value; }
    const QDate& VchDate() const { return m_vchDate; }
    void setVchDate(const QDate& value) { m_vchDate = value; }
    double Amount1() const { return m_amount1; }
    void setAmount1(double value) { m_amount1 = value; }
    double Amount() const { return m_amount; }
    void setAmount(double value) { m_amount = value; }
    const QString& TransType() const { return m_transType; }
    void setTransType(const QString& value) { m_transType = value; }
    // The calendar month (1 January to 12 December) of a monthly summary's row; the voucher
    // type (9, 3, 2, 10) of a tax summary's row.
    qint16 Month() const { return m_month; }
    void setMonth(qint16 value) { m_month = value; }
    // The sale or purchase type's code (summaries) or the bill's voucher code (form lists).
    qint32 Code() const { return m_code; }
    void setCode(qint32 value) { m_code = value; }

    // ---- loaders -------------------------------------------------------------------------
    // The working financial year's net sales (sales less sales returns, on the accounts under
    // the Sales group) of each sale type by month: one row per type and month, the type's code
    // in Code, in the order of the type's code. Vouchers without a type are left out.
    std::optional<Rows> LoadMonthlySalesTypeSummary();
    // The same of the purchases (purchases less purchase returns, under the Purchase group).
    std::optional<Rows> LoadMonthlyPurchaseTypeSummary();
    // The period's amount (on the sales or purchase accounts) and tax (on the duties and taxes
    // accounts) of each type and voucher type: sType "Sale" the sales and sales returns
    // (credit positive), any other the purchases and purchase returns (debit positive). In
    // the order of the type's name.
    std::optional<Rows> LoadTaxSummary(const QString& sType, const QDate& StartingDate, const QDate& EndingDate);
    // The bills of the period (sales, purchases and their returns) still waiting for the
    // statutory form to be received (FormType "REC") or issued ("ISS"), of the party
    // (lngAccountCode, 0 all) and form (lngFormCode, 0 all), in date then voucher order. A
    // cash bill shows its billing party's name when it has one.
    std::optional<Rows> LoadFormReports(const QString& FormType, qint32 lngAccountCode, qint32 lngFormCode,
                                        const QDate& StartingDate, const QDate& EndingDate);

    // A line of the break-down of one type in a tax summary.
    struct DetailRow
    {
        enum Kind { TaxType, Rate, Total };
        Kind kind = TaxType;
        QString label;      // "Taxable", "TaxPaid", "TaxFree" (TaxType); "Total" (Total)
        double rate = 0;    // the tax percent of a Rate line
        double amount = 0;
        double tax = 0;
    };
    using DetailRows = std::vector<DetailRow>;
    // Options: "SALES", "SALES_RET", "PURCH" or "PURCH_RET" (anything else is refused as a
    // failure). The type's item lines of the period by tax type ("Taxable", "TaxPaid",
    // "TaxFree", those with lines), less the deduction of its ledger postings on the sales or
    // purchase accounts of the other side, which falls on the first line; the deduction is
    // left in Amount.
    std::optional<DetailRows> LoadTaxTypeDetail(const QDate& StartingDate, const QDate& EndingDate,
                                                qint32 lngTransType, const QString& Options);
    // The type's item and approval adjustment lines of the period by tax rate, with their
    // amount and tax, and a "Total" line (also when there is no line); the totals are left in
    // Amount and Amount1.
    std::optional<DetailRows> LoadTaxPercentDetail(const QDate& StartingDate, const QDate& EndingDate,
                                                   qint32 lngTransType, const QString& Options);

private:
    std::optional<Rows> LoadMonthlyTypeSummary(bool purchase, const char* procedure);

    QDate m_vchDate;
    QString m_masterCodeString;
    QString m_masterName;
    QString m_vchNumber;
    QString m_transType;
    double m_amount = 0;
    double m_amount1 = 0;
    qint32 m_code = 0;
    qint16 m_month = 0;
    qint16 m_vchType = 0;
};
