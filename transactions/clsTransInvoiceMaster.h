#pragma once
#include "clsVoucherHeader.h"
#include "modRecordEvents.h"
#include "modVoucherPosting.h"
#include "PickListLayout.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>
#include <functional>

class dbConnection;
class dbRecordset;

// The events of the invoice header: the shared record events, then the header's own.
struct InvoiceMasterEvents : RecordEvents
{
    // One voucher of the list of last vouchers (the look-up that lists them raises it); the
    // date as "dd/MM/yyyy".
    std::function<void(QString& VchDate, QString& BillNo, QString& PartyName, double& dblAmount, long& lngVchCode)>
        LoadLastVouhcerDetail;
};

// The header of one inventory voucher (sales and purchases and their returns, orders,
// approvals, stock transfers, opening, excess and shortage stock, production): its Trans1
// row, the ledger rows it posts itself (party, sale or purchase account, tax, cash), its
// Excise row, its excise register entry (EXISE_DETAIL: a sale's duty, a purchase's or a return's
// MODVAT credit, a purchase return's reversal) and the remembered last entries of its voucher type.
//
// The entry window saves the header first; its Save opens the voucher's one group
// transaction (clsVoucherChain) and raises Saved inside it, so that the item lines and
// the bill sundries the window saves from there are written in the same transaction. The
// voucher is committed only when every record of the chain wrote all its rows; otherwise
// nothing of it (rows, balances, remembered entries, the new code) stays, and Save gives
// False. A modification takes the voucher's old rows out of the balances and deletes them
// inside the same transaction.
//
// Delete removes the whole voucher in one transaction (header, Excise and serial rows, its
// Trans2 rows with their balances, the lines' optional fields) and raises Deleted after
// the commit; the item-line record's Delete, which the window calls from there, then finds
// nothing left.
//
// Vouchers dated before the company's data-freeze date cannot be added, modified (from or
// to such a date) or deleted; the date of a stored voucher is read from the database.
class clsTransInvoiceMaster : public clsVoucherHeader
{
public:
    long PayMode() const { return m_payMode; }
    void setPayMode(long value) { m_payMode = value; }
    bool PostInLedger() const { return m_postInLedger; }
    void setPostInLedger(bool value) { m_postInLedger = value; }
    bool DiscountOnMRP() const { return m_discountOnMRP; }
    void setDiscountOnMRP(bool value) { m_discountOnMRP = value; }
    const QString& InvoiceNumber() const { return m_invoiceNumber; }
    void setInvoiceNumber(const QString& value) { m_invoiceNumber = value; }
    long InvoiceCode() const { return m_invoiceCode; }
    void setInvoiceCode(long value) { m_invoiceCode = value; }
    const QString& SalesManName() const { return m_salesManName; }
    void setSalesManName(const QString& value) { m_salesManName = value; }
    long SalesManCode() const { return m_salesManCode; }
    void setSalesManCode(long value) { m_salesManCode = value; }
    const QString& CustomerName() const { return m_customerName; }
    void setCustomerName(const QString& value) { m_customerName = value; }
    long CustomerCode() const { return m_customerCode; }
    void setCustomerCode(long value) { m_customerCode = value; }
    const QString& SalePurcAccountName() const { return m_salePurcAccountName; }
    void setSalePurcAccountName(const QString& value) { m_salePurcAccountName = value; }
    long SalePurcAccountCode() const { return m_salePurcAccountCode; }
    void setSalePurcAccountCode(long value) { m_salePurcAccountCode = value; }
    double ExciseRate1() const { return m_exciseRate1; }
    void setExciseRate1(double value) { m_exciseRate1 = value; }
    double ExcisableAmount1() const { return m_excisableAmount1; }
    void setExcisableAmount1(double value) { m_excisableAmount1 = value; }
    double ExciseRate() const { return m_exciseRate; }
    void setExciseRate(double value) { m_exciseRate = value; }
    double ExcisableAmount() const { return m_excisableAmount; }
    void setExcisableAmount(double value) { m_excisableAmount = value; }
    int ExciseType() const { return m_exciseType; }
    void setExciseType(int value) { m_exciseType = value; }
    double ExciseValue() const { return m_exciseValue; }
    void setExciseValue(double value) { m_exciseValue = value; }
    const QString& ExciseDocName() const { return m_exciseDocName; }
    void setExciseDocName(const QString& value) { m_exciseDocName = value; }
    bool ExciseApplicable() const { return m_exciseApplicable; }
    void setExciseApplicable(bool value) { m_exciseApplicable = value; }
    // The excise register a MODVAT voucher's duty is credited into (a purchase return's taken
    // back from), by the name the register record knows ("RG 23A - II (BED)", "RG 23C - II");
    // kept in the voucher's register entry, not in Trans1. Empty takes RG 23A-II.
    const QString& ExciseRegisterName() const { return m_exciseRegisterName; }
    void setExciseRegisterName(const QString& value) { m_exciseRegisterName = value; }
    double ItemTaxAmt() const { return m_itemTaxAmt; }
    void setItemTaxAmt(double value) { m_itemTaxAmt = value; }
    double ActualQuantity() const { return m_actualQuantity; }
    void setActualQuantity(double value) { m_actualQuantity = value; }
    double BillQuantity() const { return m_billQuantity; }
    void setBillQuantity(double value) { m_billQuantity = value; }
    double BillAmount() const { return m_billAmount; }
    void setBillAmount(double value) { m_billAmount = value; }
    double SundryAmount() const { return m_sundryAmount; }
    void setSundryAmount(double value) { m_sundryAmount = value; }
    double Amount() const { return m_amount; }
    void setAmount(double value) { m_amount = value; }
    const QString& Narration() const { return m_narration; }
    void setNarration(const QString& value) { m_narration = value; }
    const QString& MatCntName() const { return m_matCntName; }
    void setMatCntName(const QString& value) { m_matCntName = value; }
    long MatCntCode() const { return m_matCntCode; }
    void setMatCntCode(long value) { m_matCntCode = value; }
    const QString& AccountCodeStr() const { return m_accountCodeStr; }
    void setAccountCodeStr(const QString& value) { m_accountCodeStr = value; }
    const QString& AccountName() const { return m_accountName; }
    void setAccountName(const QString& value) { m_accountName = value; }
    long AccountCode() const { return m_accountCode; }
    void setAccountCode(long value) { m_accountCode = value; }
    const QString& BillTypeName() const { return m_billTypeName; }
    void setBillTypeName(const QString& value) { m_billTypeName = value; }
    const QString& PaymentDueDate() const { return m_paymentDueDate; }
    void setPaymentDueDate(const QString& value) { m_paymentDueDate = value; }
    const QDate& StockDate() const { return m_stockDate; }
    void setStockDate(const QDate& value) { m_stockDate = value; }
    const QString& SeriesName() const { return m_seriesName; }
    void setSeriesName(const QString& value) { m_seriesName = value; }

    InvoiceMasterEvents& Events() { return m_events; }

    // Fills the properties from the voucher of Code (ClassToControl when found), then
    // Loaded. True when the voucher was found.
    bool Load1() override;
    bool Delete() override;
    bool Save() override;

    // How the type treats a number already taken: "Allow", "Not Allow" or "Ask for" (also
    // when its invoice print settings say nothing).
    QString DuplicateVoucherNumber(long eVchType) const override;

    // ---- look-ups while a voucher is entered (they read only) ------------------------------
    // The narration of the party's latest voucher of the type (by creation, of any year) that
    // has one; "" when none.
    QString GetLastNarrationAcc(long lngAccountCode, long eVchType) const;
    // The latest voucher date of the type in the open year ("dd/MM/yyyy"); "" when none.
    QString GetLastEntryDate(long eVchType) const;
    // Raises LoadLastVouhcerDetail for the lngNoOfDetails (5 when 0, also left in it) vouchers
    // of the type (and series, unless 0) in the open year created last, newest first. Always
    // False.
    bool LoadLastVouhcerDetail(long VchType, long SeriesCode, long& lngNoOfDetails);
    // The customer pick list: the rows "None" and "Customer Detail" (each after the character
    // 20, code 0), then every customer not discontinued with a city and an address row, by
    // city then name: name, code, city, "telephone-mobile". layout: name 2200, code hidden,
    // city 1200, telephones 1600, all left. Always False.
    bool LoadCustomerList(QList<QStringList>& rows, PickListLayout& layout);
    // "Last Bill : <number> Amt : <amount>" of the type's latest voucher in the open year by
    // date and number value; "" when none.
    QString LastBillDetail(long eVchType) const;
    // The account linked to a sale or purchase type (its CM4); 0 when none.
    long GetSalePurchAccCode(long lngTransType) const;
    // The credit limit of an account (its D2); 0 when none.
    double GetAccountCreditLimit(long lngAccountCode) const;

protected:
    QString ObjectName() const override;
    QString NumberNoun() const override;
    std::vector<std::pair<const char*, QString*>> OneLineTexts() override;
    // What one kind of header stores beyond the columns every inventory voucher's Trans1 row
    // carries: its further columns, read back by the load (row null: no voucher found, the
    // kind's values go back to their defaults), and its postings after the row is written
    // (the invoices' ledger rows and Excise row).
    virtual void AddKindColumns(modVoucherPosting::ColumnValues& columns) const;
    virtual void LoadKindColumns(const dbRecordset* row);
    virtual void PostVoucher(dbConnection& db);

private:
    // One try of Delete: locked when another computer's save held the company meanwhile.
    bool DeleteOnce(bool& locked);
    // The Trans1 row, the remembered entries, then the kind's postings.
    void SaveData(dbConnection& db);
    void SaveData1(dbConnection& db, int row, long account, double amount, long contra);
    void SaveExiseDetail(dbConnection& db);
    void ResetLoaded();

    InvoiceMasterEvents m_events;
    long m_payMode = 0;
    bool m_postInLedger = false;
    bool m_discountOnMRP = false;
    QString m_invoiceNumber;
    long m_invoiceCode = 0;
    QString m_salesManName;
    long m_salesManCode = 0;
    QString m_customerName;
    long m_customerCode = 0;
    QString m_salePurcAccountName;
    long m_salePurcAccountCode = 0;
    double m_exciseRate1 = 0;
    double m_excisableAmount1 = 0;
    double m_exciseRate = 0;
    double m_excisableAmount = 0;
    int m_exciseType = 0;
    double m_exciseValue = 0;
    QString m_exciseDocName;
    bool m_exciseApplicable = false;
    QString m_exciseRegisterName;
    double m_itemTaxAmt = 0;
    double m_actualQuantity = 0;
    double m_billQuantity = 0;
    double m_billAmount = 0;
    double m_sundryAmount = 0;
    double m_amount = 0;
    QString m_narration;
    QString m_matCntName;
    long m_matCntCode = 0;
    QString m_accountCodeStr;
    QString m_accountName;
    long m_accountCode = 0;
    QString m_billTypeName;
    QString m_paymentDueDate;
    QDate m_stockDate;
    QString m_seriesName;
};
