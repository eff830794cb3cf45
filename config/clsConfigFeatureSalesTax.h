#pragma once
#include "clsConfigFeatureRow.h"

#include <QString>

// The company's sales-tax and VAT settings (columns S7 to S10, B25, B50, B51 and L1 of the
// feature row): registration numbers, the tax ledger account and three switches.
// TaxAccountName is not stored: each load looks up the name of the account.
// Saved with VAT on, it also counts the company's default Sales, Purchase and VAT Tax accounts
// in the VAT reports while nobody has saved those accounts since the company was made.
class clsConfigFeatureSalesTax : public clsConfigFeatureRow
{
public:
    clsConfigFeatureSalesTax();

    QString RSTRegNumber() const { return m_rSTRegNumber; }
    void setRSTRegNumber(const QString& v) { m_rSTRegNumber = v; }
    QString CSTRegNumber() const { return m_cSTRegNumber; }
    void setCSTRegNumber(const QString& v) { m_cSTRegNumber = v; }
    bool EnableVAT() const { return m_enableVAT; }
    void setEnableVAT(bool v) { m_enableVAT = v; }
    QString TinNumber() const { return m_tinNumber; }
    void setTinNumber(const QString& v) { m_tinNumber = v; }
    QString ServiceTaxNumber() const { return m_serviceTaxNumber; }
    void setServiceTaxNumber(const QString& v) { m_serviceTaxNumber = v; }
    bool SepTaxColumn() const { return m_sepTaxColumn; }
    void setSepTaxColumn(bool v) { m_sepTaxColumn = v; }
    int TaxAccountCode() const { return m_taxAccountCode; }
    void setTaxAccountCode(int v) { m_taxAccountCode = v; }
    QString TaxAccountName() const { return m_taxAccountName; }
    void setTaxAccountName(const QString& v) { m_taxAccountName = v; }
    bool MRPIncludeTax() const { return m_mRPIncludeTax; }
    void setMRPIncludeTax(bool v) { m_mRPIncludeTax = v; }

protected:
    std::vector<clsRecordColumn> Columns() override;
    void AfterLoad() override;
    bool WriteSideRows(bool inserted) override;

private:
    QString m_rSTRegNumber;
    QString m_cSTRegNumber;
    bool m_enableVAT = false;
    QString m_tinNumber;
    QString m_serviceTaxNumber;
    bool m_sepTaxColumn = false;
    int m_taxAccountCode = 0;
    bool m_mRPIncludeTax = false;
    QString m_taxAccountName;
};
