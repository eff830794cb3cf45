#pragma once
#include "clsConfigFeatureRow.h"

// The company's accounting features: fourteen switches (columns B3 to B11, B31 to B33, B35
// and B42 of the feature row).
class clsConfigFeatureAccount : public clsConfigFeatureRow
{
public:
    clsConfigFeatureAccount();

    bool SundryAddressDetail() const { return m_sundryAddressDetail; }
    void setSundryAddressDetail(bool v) { m_sundryAddressDetail = v; }
    bool DebitCreditNotes() const { return m_debitCreditNotes; }
    void setDebitCreditNotes(bool v) { m_debitCreditNotes = v; }
    bool MaintainSalesPurchVoucher() const { return m_maintainSalesPurchVoucher; }
    void setMaintainSalesPurchVoucher(bool v) { m_maintainSalesPurchVoucher = v; }
    bool MaintainSalesPurchType() const { return m_maintainSalesPurchType; }
    void setMaintainSalesPurchType(bool v) { m_maintainSalesPurchType = v; }
    bool MaintainVoucherSeries() const { return m_maintainVoucherSeries; }
    void setMaintainVoucherSeries(bool v) { m_maintainVoucherSeries = v; }
    bool VchNoBySeries() const { return m_vchNoBySeries; }
    void setVchNoBySeries(bool v) { m_vchNoBySeries = v; }
    bool CompanyActDeperation() const { return m_companyActDeperation; }
    void setCompanyActDeperation(bool v) { m_companyActDeperation = v; }
    bool RoyaltyCalculation() const { return m_royaltyCalculation; }
    void setRoyaltyCalculation(bool v) { m_royaltyCalculation = v; }
    bool BrockerWiseReport() const { return m_brockerWiseReport; }
    void setBrockerWiseReport(bool v) { m_brockerWiseReport = v; }
    bool Budgets() const { return m_budgets; }
    void setBudgets(bool v) { m_budgets = v; }
    bool CostCenters() const { return m_costCenters; }
    void setCostCenters(bool v) { m_costCenters = v; }
    bool Targets() const { return m_targets; }
    void setTargets(bool v) { m_targets = v; }
    bool CreditLimit() const { return m_creditLimit; }
    void setCreditLimit(bool v) { m_creditLimit = v; }
    bool BillByBill() const { return m_billByBill; }
    void setBillByBill(bool v) { m_billByBill = v; }

protected:
    std::vector<clsRecordColumn> Columns() override;

private:
    bool m_billByBill = false;
    bool m_creditLimit = false;
    bool m_targets = false;
    bool m_costCenters = false;
    bool m_budgets = false;
    bool m_brockerWiseReport = false;
    bool m_royaltyCalculation = false;
    bool m_companyActDeperation = false;
    bool m_vchNoBySeries = false;
    bool m_maintainVoucherSeries = false;
    bool m_maintainSalesPurchType = false;
    bool m_maintainSalesPurchVoucher = false;
    bool m_debitCreditNotes = false;
    bool m_sundryAddressDetail = false;
};
