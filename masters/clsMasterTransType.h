#pragma once
#include "clsMasterRecord.h"

#include <memory>
#include <vector>

// One sale type (TransType 1, a Master row of type 13) or purchase type (TransType 2, type
// 14): how an invoice is taxed. TaxType (S2) is "P" tax paid, "T" taxable, "D" unregistered
// dealer, "E" exempt, "M" multi tax, "S" against a sales-tax form or "F" tax free; Region
// (S3) "L" local, "C" central, "E" export or "T" stock transfer. The forms it issues and
// receives (CM1, CM2) are sales-tax forms, the tax sundry (CM3) a bill sundry and the account
// (CM4) the sales or purchase account. Set TransType before any other operation; a type has
// no alias and no print name.
//
// A delete is refused while a voucher header names the type ("Master Can't Deleted" /
// "Master Use In Some Transaction").
class clsMasterTransType : public clsMasterRecord
{
public:
    clsMasterTransType();

    // 1 sale type, 2 purchase type. Any other value loads purchase types, lists the masters
    // of every kind and saves nothing.
    int TransType() const { return m_transType; }
    void setTransType(int value);

    // The names of the masters the codes hold, looked up by a load; not saved.
    const QString& AccountName() const { return m_accountName; }
    void setAccountName(const QString& value) { m_accountName = value; }
    long AccountCode() const { return m_accountCode; }
    void setAccountCode(long value) { m_accountCode = value; }
    bool TaxInvoice() const { return m_taxInvoice; }
    void setTaxInvoice(bool value) { m_taxInvoice = value; }
    bool CapitalPurchase() const { return m_capitalPurchase; }
    void setCapitalPurchase(bool value) { m_capitalPurchase = value; }
    bool DiscontinueMaster() const { return m_discontinueMaster; }
    void setDiscontinueMaster(bool value) { m_discontinueMaster = value; }
    // A percentage taken of the total tax amount.
    double PercentCalculate() const { return m_percentCalculate; }
    void setPercentCalculate(double value) { m_percentCalculate = value; }
    const QString& TaxSundryName() const { return m_taxSundryName; }
    void setTaxSundryName(const QString& value) { m_taxSundryName = value; }
    long TaxSundryCode() const { return m_taxSundryCode; }
    void setTaxSundryCode(long value) { m_taxSundryCode = value; }
    double TaxPercent() const { return m_taxPercent; }
    void setTaxPercent(double value) { m_taxPercent = value; }
    const QString& ReceiveFormName() const { return m_receiveFormName; }
    void setReceiveFormName(const QString& value) { m_receiveFormName = value; }
    long ReceiveFormCode() const { return m_receiveFormCode; }
    void setReceiveFormCode(long value) { m_receiveFormCode = value; }
    const QString& IssueFormName() const { return m_issueFormName; }
    void setIssueFormName(const QString& value) { m_issueFormName = value; }
    long IssueFormCode() const { return m_issueFormCode; }
    void setIssueFormCode(long value) { m_issueFormCode = value; }
    const QString& Region() const { return m_region; }
    void setRegion(const QString& value) { m_region = value; }
    const QString& TaxType() const { return m_taxType; }
    void setTaxType(const QString& value) { m_taxType = value; }
    const QString& InvoiceDesc() const { return m_invoiceDesc; }
    void setInvoiceDesc(const QString& value) { m_invoiceDesc = value; }

    // Saves only a sale or a purchase type.
    bool Save() override;

    // The types of TransType's kind in name order, each with Code, Name1, Region and the
    // TransType of the list. Empty when no company is open or the reading failed.
    std::vector<std::shared_ptr<clsMasterTransType>> GetState();

protected:
    std::vector<clsRecordColumn> KindColumns() override;
    QString KindDependantsRefusal() override;
    void AfterKindLoad() override;

private:
    int m_transType = 0;
    QString m_accountName;
    long m_accountCode = 0;
    bool m_taxInvoice = false;
    bool m_capitalPurchase = false;
    bool m_discontinueMaster = false;
    double m_percentCalculate = 0;
    QString m_taxSundryName;
    long m_taxSundryCode = 0;
    double m_taxPercent = 0;
    QString m_receiveFormName;
    long m_receiveFormCode = 0;
    QString m_issueFormName;
    long m_issueFormCode = 0;
    QString m_region;
    QString m_taxType;
    QString m_invoiceDesc;
};
