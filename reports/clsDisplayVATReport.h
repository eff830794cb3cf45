#pragma once
#include "IPrintRows.h"
#include "clsReportRows.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

class dbConnection;

// The state VAT registers: one object is a line of a register (in the invoice registers one
// voucher: its party, TIN, value, tax and the value and tax by rate class), and any object
// loads a whole register of the open company for a period as a new list of new rows. A loader
// that finds nothing gives an empty list; one that fails reports the failure and gives no list.
//
// Type lists (strCodeString) are the comma-separated codes of the sale or purchase types the
// user ticked; an empty list applies the register's own choice of types. A list holding
// anything but codes is refused as a failure, never put into a statement.
// The rows of the quarterly return (Form VAT-10) that are read by number: row 0 is the
// heading row, rows 1 to 100 the lines of the form in its fixed order.
namespace VatReturn10 {
constexpr int RowCount = 101;
constexpr int GrossTurnover = 4;       // 4.1
constexpr int SalesReturns = 6;        // 4.2; the six classes of 4.3 to 4.8 follow
constexpr int DeductionsTotal = 14;    // 4.10
constexpr int TaxableTurnover = 16;
constexpr int OutputRates = 21;        // 5.1 to 5.5
constexpr int OutputTotal = 27;        // 5.6
constexpr int PurchaseTaxRates = 32;   // 6.1 to 6.5
constexpr int PurchaseTaxTotal = 38;   // 6.6
constexpr int ReverseTaxTotal = 48;    // 7.5
constexpr int InputRates = 54;         // 8.1 to 8.5
constexpr int InputTotal = 60;         // 8.6
constexpr int CapitalRates = 66;       // 9.1 to 9.4
constexpr int CapitalTotal = 70;       // 9.5
constexpr int InputOnGoods = 88;       // 11.2
constexpr int InputOnCapital = 89;     // 11.3
constexpr int InputOnLeasing = 90;     // 11.4
constexpr int TotalInputTax = 92;      // 11.5
constexpr int TaxPayable = 96;         // 12.1
constexpr int InputTaxCredit = 97;     // 12.2
constexpr int NetTaxPayable = 98;      // 12.3
// In a rate or total row of items 5 to 9, the row model holds the turnover under this column
// and the tax under AmountColumn; every other amount row holds its amount under AmountColumn.
constexpr int CaptionColumn = 0;
constexpr int AmountColumn = 1;
} // namespace VatReturn10

class clsDisplayVATReport
{
public:
    using Rows = std::vector<clsDisplayVATReport>;

    // The quarterly return as the window shows it: the 101 rows of three cells (the caption,
    // the amount text, a hidden empty cell), the line behind each row with its amounts as
    // numbers (rounded to paise, the figures the form shows), and the rows whose caption is
    // bold (the section headings).
    struct QuarterlyReturn
    {
        clsPrintRowTable cells;
        std::vector<clsReportRow> lines;
        std::vector<int> boldRows;
        // The accounts, by name, whose postings the tax by rate would have counted but left
        // out because they are not included in the VAT reports.
        QStringList leftOut;
        // The purchases (and purchase returns) of local taxable or multi-tax types that the
        // input tax leaves out because their type is not marked "Tax Invoice": the type's name,
        // the voucher's number, date and tax. Written under the return (rows from RowCount on,
        // their tax under AmountColumn), then their total.
        struct LeftOutVoucher
        {
            QString typeName;
            QString vchNo;
            QDate vchDate;
            double tax = 0;
        };
        std::vector<LeftOutVoucher> leftOutVouchers;
        // The sales and purchases (and their returns) of the period without a sale or purchase
        // type, which the tax by rate cannot class and leaves out.
        int untypedVouchers = 0;
    };

    // ---- row properties ------------------------------------------------------------------
    // A second date of the line as text (the sales return register's sale invoice date).
    const QString& VchDate1() const { return m_vchDate1; }
    void setVchDate1(const QString& value) { m_vchDate1 = value; }
    double Amount5() const { return m_amount5; }
    void setAmount5(double value) { m_amount5 = value; }
    double Tax4() const { return m_tax4; }
    void setTax4(double value) { m_tax4 = value; }
    double Amount4() const { return m_amount4; }
    void setAmount4(double value) { m_amount4 = value; }
    double Tax3() const { return m_tax3; }
    void setTax3(double value) { m_tax3 = value; }
    double Amount3() const { return m_amount3; }
    void setAmount3(double value) { m_amount3 = value; }
    double Tax2() const { return m_tax2; }
    void setTax2(double value) { m_tax2 = value; }
    double Amount2() const { return m_amount2; }
    void setAmount2(double value) { m_amount2 = value; }
    double Tax1() const { return m_tax1; }
    void setTax1(double value) { m_tax1 = value; }
    double Amount1() const { return m_amount1; }
    void setAmount1(double value) { m_amount1 = value; }
    // The purchase register: the bill amount. The rate-wise registers: the exempted value.
    double Amount() const { return m_amount; }
    void setAmount(double value) { m_amount = value; }
    double Tax() const { return m_tax; }
    void setTax(double value) { m_tax = value; }
    // The value of the goods without tax.
    double Value() const { return m_value; }
    void setValue(double value) { m_value = value; }
    const QString& AccountTIN() const { return m_accountTIN; }
    void setAccountTIN(const QString& value) { m_accountTIN = value; }
    // The party (or the billing party of a cash or bank purchase); the period text
    // ("yyyy-mm", "yyyy-mm-dd") of the monthly and daily totals.
    const QString& AccountName() const { return m_accountName; }
    void setAccountName(const QString& value) { m_accountName = value; }
    qint32 AccountCode() const { return m_accountCode; }
    void setAccountCode(qint32 value) { m_accountCode = value; }
    const QDate& VchDate() const { return m_vchDate; }
    void setVchDate(const QDate& value) { m_vchDate = value; }
    const QString& VchNo() const { return m_vchNo; }
    void setVchNo(const QString& value) { m_vchNo = value; }
    qint32 VchType() const { return m_vchType; }
    void setVchType(qint32 value) { m_vchType = value; }
    qint32 VchCode() const { return m_vchCode; }
    void setVchCode(qint32 value) { m_vchCode = value; }

    // ---- loaders -------------------------------------------------------------------------
    // The purchase register (Form 7): one row per purchase invoice dated in the period, in
    // the order of its stock updation date (which the row shows), with the party, its TIN,
    // the value and tax of its postings on the VAT accounts and its bill amount. Without a
    // type list: the local purchase types, of capital goods or of other goods by
    // bCapitalPurchase. A cancelled invoice is listed with every amount 0.
    std::optional<Rows> LoadPurchaseRegister(const QDate& StartingDate, const QDate& EndingDate,
                                             bool bCapitalPurchase, bool bIncludeReturn,
                                             const QString& strCodeString);

    // The rate classes of the registers below: 1 %, 4 %, 12.5 %, 0 % and every other rate. A
    // voucher of a multi-tax type ("M") is classed line by line by its item lines' rates; a
    // voucher of a single-rate type falls whole into the class of its type's rate, with the
    // value and tax of its postings on the VAT accounts. Value and Tax are the postings' value
    // and tax; a cancelled voucher counts in no class and no total. Returns (types 3 and 10)
    // are never listed; bIncludeReturn changes nothing.

    // The purchase register by rate: one row per local purchase of a multi-tax or taxable
    // type in the period, in voucher order; Amount the exempted (0 %) value, Amount1 to
    // Amount4 and Tax1 to Tax4 the classes 1 %, 4 %, 12.5 % and other rates.
    std::optional<Rows> LoadPurchaseRegisterDetail(const QDate& StartingDate, const QDate& EndingDate,
                                                   bool bIncludeReturn, const QString& strCodeString);
    // The sales to dealers (Form 9): one row per local sale of a multi-tax or taxable type,
    // under a type issuing tax invoices or (bTINOnly) to a party with a TIN or billed to a
    // dealer with one; Amount4 takes the 0 % class with the other rates.
    std::optional<Rows> LoadSalesRegister(const QDate& StartingDate, const QDate& EndingDate, bool bIncludeReturn,
                                          bool bTINOnly, const QString& strCodeString);
    // The monthly ("M") or daily ("D") totals of the sales (eVchType 9) or purchases (2) of
    // local multi-tax, taxable and against-form types, one row per period with vouchers, its
    // text ("yyyy-mm", "yyyy-mm-dd") in AccountName; Amount the exempted value, Amount5 the
    // value of sales against a form at 0 %, the classes as Form 8.
    std::optional<Rows> LoadRegisterMonthDaily(const QString& strRepType, qint32 eVchType, const QDate& StartingDate,
                                               const QDate& EndingDate, bool bIncludeReturn,
                                               const QString& strCodeString);
    // The sales register of Form 8 part I: one row per local sale of a multi-tax, taxable or
    // against-form type, in voucher order, with the classes as the monthly totals.
    std::optional<Rows> LoadSalesRegister8(const QDate& StartingDate, const QDate& EndingDate, bool bIncludeReturn,
                                           const QString& strCodeString);
    // The sales register of Form 8 part II: one row per central sale (without a type list:
    // every sale of a central type) in voucher order, with Value and Tax of its postings on
    // the VAT accounts, split by its type's taxation: against form C ("S") in Amount1 and
    // Tax1, exempt or tax free ("E", "F") in Amount (no tax class), any other in Amount2 and
    // Tax2. A party (or billing party) without a TIN shows the first 11 characters of its CST
    // number.
    // The Gujarat lists 201A (eVchType 9, sales) and 201B (2, purchases): one row per voucher
    // whose stock date lies in the period, in voucher order, with its party, the party's TIN,
    // Value on the VAT sale (purchase) accounts, Tax on the VAT tax accounts and Amount the
    // bill (0 for a cancelled voucher). Without a type list, bTaxInvoice alone keeps the local
    // types issuing tax invoices, bRetailInvoice alone the other local types, both or neither
    // every type.
    std::optional<Rows> LoadGujaratRegister(qint32 eVchType, const QDate& StartingDate, const QDate& EndingDate,
                                            bool bTaxInvoice, bool bRetailInvoice, const QString& strCodeString);
    std::optional<Rows> LoadSalesRegister82(const QDate& StartingDate, const QDate& EndingDate, bool bIncludeReturn,
                                            const QString& strCodeString);

    // The sales return register (Form VAT-12): one row per local sales return of a multi-tax,
    // taxable or against-form type dated in the period that names its sale invoice, in the
    // order of its stock date (which the row shows), with its party, VchNo, Amount and Tax of
    // its postings on the VAT accounts, and beside it the sale invoice of any date: its number
    // in AccountTIN, its date in VchDate1, its value and tax in Amount1 and Tax1 (empty and 0
    // when the invoice has no such posting).
    std::optional<Rows> LoadSalesReturnRegister(const QDate& StartingDate, const QDate& EndingDate,
                                                const QString& strCodeString);

    // The quarterly return (Form VAT-10) of the period, both days included: the turnover of
    // sales and its deductions from the sales accounts, the output tax and the input tax by
    // rate from the local multi-tax item lines and the ledger postings of the local taxable
    // types, and the total input tax and tax payable from those figures. The items the books
    // cannot give keep an empty amount. Nothing when it fails (the failure is reported).
    std::optional<QuarterlyReturn> LoadQuarterlyReturn(const QDate& StartingDate, const QDate& EndingDate);

    // The accounts, by name, carrying postings of the last register's vouchers that it left out
    // because they are not included in the VAT reports (empty for the Gujarat lists).
    const QStringList& LeftOutAccounts() const { return m_leftOutAccounts; }
    // The vouchers of the last register's side and period left out of it for want of a sale or
    // purchase type (account vouchers of sales and purchases, vouchers imported from a day
    // book): the register classes its vouchers by their type.
    int UntypedVouchers() const { return m_untypedVouchers; }

    // The vouchers of a side (sales 9, purchases 2, sales returns 3, purchase returns 10, with
    // the account vouchers of the same kind) dated in the period that post to the accounts but
    // carry no sale or purchase type; 0 for any other type.
    static int CountUntyped(dbConnection& db, qint32 vchType, const QDate& from, const QDate& to);

private:
    QStringList m_leftOutAccounts;
    int m_untypedVouchers = 0;
    QDate m_vchDate;
    QString m_vchDate1;
    QString m_vchNo;
    QString m_accountName;
    QString m_accountTIN;
    double m_value = 0;
    double m_tax = 0;
    double m_amount = 0;
    double m_amount1 = 0;
    double m_amount2 = 0;
    double m_amount3 = 0;
    double m_amount4 = 0;
    double m_amount5 = 0;
    double m_tax1 = 0;
    double m_tax2 = 0;
    double m_tax3 = 0;
    double m_tax4 = 0;
    qint32 m_vchCode = 0;
    qint32 m_vchType = 0;
    qint32 m_accountCode = 0;
};
