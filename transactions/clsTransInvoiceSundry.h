#pragma once
#include "clsVoucherRecord.h"
#include "modRecordEvents.h"
#include "modVoucherPosting.h"

#include <QDate>
#include <QString>
#include <functional>

class dbConnection;

// The events of the bill-sundry record: the shared record events with DeletingDetail, then
// the look-ups' own.
struct InvoiceSundryEvents : RecordEvents
{
    std::function<void(bool& Cancel)> DeletingDetail;
    std::function<void()> LastSundryDetail;
    std::function<void(long& lngAccCode, QString& sType, QString& sOn, double& Percent, QString& PercentOn,
                       long& PercentOnCode, QString& PercentOnName, QString& RoundOffIn, bool& bSundryTaxableItem,
                       long& lngSalesAccCode, long& lngPurcAccCode, double& dblPercentCalculate, bool& bPostInSale,
                       bool& bPostInPurc, bool& bCanChange)>
        LoadBillSundryDetail;
};

// The bill sundries of one inventory voucher (freight, taxes, discounts, the round-off),
// one Trans2 row of RecType 10 each, with a ledger row on the sundry's own account where
// the voucher type posts it. One object serves every row, as the item lines' record does:
// Save raises ValidateControl per row (Cancel there is the normal end of the rows) and
// ControlToClass (Cancel there marks the last row, which is still written).
//
// All rows of a save are one group transaction: a row the window could not fill (its
// SerialNumber not advanced, no sundry) or a row that fails ends the save with nothing of
// it stored, and fails the voucher's chain when the header is saving. The rows go with the
// voucher's other Trans2 rows, so Delete does nothing.
class clsTransInvoiceSundry : public clsVoucherRecord
{
public:
    clsTransInvoiceSundry() = default;
    bool PostInLedger() const { return m_postInLedger; }
    void setPostInLedger(bool value) { m_postInLedger = value; }
    bool CanChangeAtInvoicing() const { return m_canChangeAtInvoicing; }
    void setCanChangeAtInvoicing(bool value) { m_canChangeAtInvoicing = value; }
    bool PostInPurc() const { return m_postInPurc; }
    void setPostInPurc(bool value) { m_postInPurc = value; }
    bool PostInSale() const { return m_postInSale; }
    void setPostInSale(bool value) { m_postInSale = value; }
    double PercentCalculate() const { return m_percentCalculate; }
    void setPercentCalculate(double value) { m_percentCalculate = value; }
    long MasterSerialNumber() const { return m_masterSerialNumber; }
    void setMasterSerialNumber(long value) { m_masterSerialNumber = value; }
    long PurchAccCode() const { return m_purchAccCode; }
    void setPurchAccCode(long value) { m_purchAccCode = value; }
    long SalesAccCode() const { return m_salesAccCode; }
    void setSalesAccCode(long value) { m_salesAccCode = value; }
    bool OnTaxableItem() const { return m_onTaxableItem; }
    void setOnTaxableItem(bool value) { m_onTaxableItem = value; }
    long AccountCode() const { return m_accountCode; }
    void setAccountCode(long value) { m_accountCode = value; }
    const QString& RoundOffIn() const { return m_roundOffIn; }
    void setRoundOffIn(const QString& value) { m_roundOffIn = value; }
    const QString& PercentOnName() const { return m_percentOnName; }
    void setPercentOnName(const QString& value) { m_percentOnName = value; }
    long PercentOnCode() const { return m_percentOnCode; }
    void setPercentOnCode(long value) { m_percentOnCode = value; }
    const QString& PercentOn() const { return m_percentOn; }
    void setPercentOn(const QString& value) { m_percentOn = value; }
    const QString& SundryOn() const { return m_sundryOn; }
    void setSundryOn(const QString& value) { m_sundryOn = value; }
    const QString& SundryType() const { return m_sundryType; }
    void setSundryType(const QString& value) { m_sundryType = value; }
    double SundryAmount() const { return m_sundryAmount; }
    void setSundryAmount(double value) { m_sundryAmount = value; }
    double Percent() const { return m_percent; }
    void setPercent(double value) { m_percent = value; }
    const QString& SundryName() const { return m_sundryName; }
    void setSundryName(const QString& value) { m_sundryName = value; }
    long SundryCode() const { return m_sundryCode; }
    void setSundryCode(long value) { m_sundryCode = value; }
    long SerialNumber() const { return m_serialNumber; }
    void setSerialNumber(long value) { m_serialNumber = value; }
    long MasterAccCode() const { return m_masterAccCode; }
    void setMasterAccCode(long value) { m_masterAccCode = value; }

    InvoiceSundryEvents& Events() { return m_events; }

    // ClassToControl per stored sundry row, then Loaded. True when a row was found.
    bool Load1() override;
    // Nothing: the voucher's header and item lines delete its rows. Always False.
    bool Delete() override { return false; }
    bool Save() override;

    // The stored codes of the letter codes, and back (0 and the empty text outside the
    // tables).
    static int SundryTypeToCode(const QString& text);
    static int SundryOnToCode(const QString& text);
    static int PercentOnToCode(const QString& text);
    static int RoundOffToCode(const QString& text);
    static QString SundryTypeFromCode(int code);
    static QString SundryOnFromCode(int code);
    static QString PercentOnFromCode(int code);
    static QString RoundOffFromCode(int code);

    static constexpr int MaxRows = 1000;

    // Raises LastSundryDetail for each sundry row of the latest voucher of VchType (the one
    // stored last, whatever its rows), in row order, with the row and the sundry master's
    // current accounts and flags in the properties; PercentCalculate from the sale (9, 3, 11)
    // or purchase (2, 10, 4, 5) type naming the sundry as its tax sundry. The amount is not
    // carried over. With taxType (the name of the voucher's sale or purchase type) a sundry
    // that some type of that side takes as its tax sundry comes only when taxType's type takes
    // it: an exempt bill is never proposed the tax of the VAT bill before it. Always False.
    // A remembered tax sundry that taxType's type takes is worked afresh for it: the rate and
    // "Calculate Tax of Total Tax Amount" the type gives, as picking the sundry would give them,
    // never the rate of the earlier bill's own type.
    bool LoadLastSundryDetail(const QString& taxType = QString());
    // How a sale or purchase type takes a bill sundry on a voucher of a kind: whether some type
    // of the kind's side (sale types for sales, returns, approvals issued and sales orders;
    // purchase types for the purchase kinds) names the sundry as its tax sundry, whether the
    // type named does, and then the rate and "Calculate Tax of Total Tax Amount" it gives (a
    // type rate of 0 gives the sundry's own rate, as LoadBillSundryDetail does).
    struct TaxTypeTake
    {
        bool taxSundry = false;
        bool taken = false;
        double rate = 0;
        double percentCalculate = 0;
    };
    TaxTypeTake TaxTypeTakes(long VchType, const QString& taxType, long lngBillSundryCode);
    // Raises LoadBillSundryDetail with the defaults of a bill sundry for a voucher of the type
    // whose sale or purchase type is named strBillType: the type's tax rate and "Calculate Tax
    // of Total Tax Amount" when the type names this sundry as its tax sundry (and its rate is
    // not 0), else the sundry's own rate and 0. Nothing for a code that is no bill sundry.
    void LoadBillSundryDetail(long VchType, const QString& strBillType, long lngBillSundryCode);

protected:
    // A kind of voucher whose sundries are the invoice's under another name in error reports.
    explicit clsTransInvoiceSundry(QString object);
    // Inside the save's transaction, before the first row: what the kind removes of the
    // voucher's stored rows itself (the invoice's go with the header's modification).
    virtual void ReplaceStoredRows(dbConnection&) {}

private:
    void SaveData(dbConnection& db);
    void SaveData1(dbConnection& db, int row, long account, double amount, long contra);

    QString m_object = QStringLiteral("clsTransInvoiceSundry");
    InvoiceSundryEvents m_events;
    bool m_postInLedger = false;
    bool m_canChangeAtInvoicing = false;
    bool m_postInPurc = false;
    bool m_postInSale = false;
    double m_percentCalculate = 0;
    long m_masterSerialNumber = 0;
    long m_purchAccCode = 0;
    long m_salesAccCode = 0;
    bool m_onTaxableItem = false;
    long m_accountCode = 0;
    QString m_roundOffIn;
    QString m_percentOnName;
    long m_percentOnCode = 0;
    QString m_percentOn;
    QString m_sundryOn;
    QString m_sundryType;
    double m_sundryAmount = 0;
    double m_percent = 0;
    QString m_sundryName;
    long m_sundryCode = 0;
    long m_serialNumber = 0;
    long m_masterAccCode = 0;
};
