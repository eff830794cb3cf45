#pragma once
#include "clsConfigPrintRow.h"

#include <QString>

// The print settings of one accounting voucher type (PrintConfig row 1, type): the title,
// two lines of terms, the signatory line, the page eject, the amount marks, the built-in
// layout, the duplicate-number policy and whether a designed format prints instead.
class clsConfigPrintVoucher : public clsConfigPrintRow
{
public:
    clsConfigPrintVoucher();

    bool DesignPrintFormat() const { return m_designPrintFormat; }
    void setDesignPrintFormat(bool v) { m_designPrintFormat = v; }
    // "Allow", "Ask for" or "Not Allow"; empty counts as "Ask for".
    QString DuplicateVchNo() const { return m_duplicateVchNo; }
    void setDuplicateVchNo(const QString& v) { m_duplicateVchNo = v; }
    // "Company", "Voucher" or "WithGroup".
    QString PrintVoucherFormat() const { return m_printVoucherFormat; }
    void setPrintVoucherFormat(const QString& v) { m_printVoucherFormat = v; }
    // "None", "Dr/Cr", "DebitCredi" or "By/To".
    QString PrintAmountFormat() const { return m_printAmountFormat; }
    void setPrintAmountFormat(const QString& v) { m_printAmountFormat = v; }
    bool EjectPage() const { return m_ejectPage; }
    void setEjectPage(bool v) { m_ejectPage = v; }
    QString SignatoryInfo() const { return m_signatoryInfo; }
    void setSignatoryInfo(const QString& v) { m_signatoryInfo = v; }
    QString Terms2() const { return m_terms2; }
    void setTerms2(const QString& v) { m_terms2 = v; }
    QString Terms1() const { return m_terms1; }
    void setTerms1(const QString& v) { m_terms1 = v; }
    QString DocumentName() const { return m_documentName; }
    void setDocumentName(const QString& v) { m_documentName = v; }

    // The row code of voucher documents.
    static constexpr long VoucherConfigCode = 1;

protected:
    std::vector<clsRecordColumn> Columns() override;

private:
    bool m_designPrintFormat = false;
    QString m_duplicateVchNo;
    QString m_printVoucherFormat;
    QString m_printAmountFormat;
    bool m_ejectPage = false;
    QString m_signatoryInfo;
    QString m_terms2;
    QString m_terms1;
    QString m_documentName;
};
