#pragma once
#include "clsMasterRecord.h"

#include <memory>
#include <vector>

// One bill sundry: a named line an invoice adds to or takes from its total below the item
// lines (a tax, a charge, a discount, the round-off), a Master row of type 9. Its rows carry
// no audit stamps.
//
// SundryOn (S2) says how the amount is fed: "A" absolute, "P" a percentage of what PercentOn
// (S3) names, "Q" per main quantity, "S" per size quantity, "R" the bill's round-off. With
// "P", PercentOn is "B" net item amount, "T" total bill amount, "M" total item MRP, "D"
// additional discount, or names a master in PercentCode (CM2): "S" a bill sundry, "A" an
// account, "G" an account group.
//
// A delete is refused while a sale or purchase type takes its tax in the sundry, another
// sundry's percentage is of it, or a voucher row names it ("Bill Sundry Master Can't
// Deleted" and the first such use).
class clsMasterBillSundry : public clsMasterRecord
{
public:
    clsMasterBillSundry();

    bool DiscontinueMaster() const { return m_discontinueMaster; }
    void setDiscontinueMaster(bool value) { m_discontinueMaster = value; }
    const QString& Description() const { return m_description; }
    void setDescription(const QString& value) { m_description = value; }
    // The names of the masters the codes hold, looked up by a load; not saved.
    const QString& PurcAccName() const { return m_purcAccName; }
    void setPurcAccName(const QString& value) { m_purcAccName = value; }
    long PurcAccCode() const { return m_purcAccCode; }
    void setPurcAccCode(long value) { m_purcAccCode = value; }
    bool AdjustInPurc() const { return m_adjustInPurc; }
    void setAdjustInPurc(bool value) { m_adjustInPurc = value; }
    bool AffectCostOfPurc() const { return m_affectCostOfPurc; }
    void setAffectCostOfPurc(bool value) { m_affectCostOfPurc = value; }
    const QString& SaleAccName() const { return m_saleAccName; }
    void setSaleAccName(const QString& value) { m_saleAccName = value; }
    long SaleAccCode() const { return m_saleAccCode; }
    void setSaleAccCode(long value) { m_saleAccCode = value; }
    bool AdjustInSale() const { return m_adjustInSale; }
    void setAdjustInSale(bool value) { m_adjustInSale = value; }
    bool AffectCostOfSale() const { return m_affectCostOfSale; }
    void setAffectCostOfSale(bool value) { m_affectCostOfSale = value; }
    bool CanChangeAtInvoicing() const { return m_canChangeAtInvoicing; }
    void setCanChangeAtInvoicing(bool value) { m_canChangeAtInvoicing = value; }
    bool LedgerPostInPurc() const { return m_ledgerPostInPurc; }
    void setLedgerPostInPurc(bool value) { m_ledgerPostInPurc = value; }
    bool LedgerPostInSale() const { return m_ledgerPostInSale; }
    void setLedgerPostInSale(bool value) { m_ledgerPostInSale = value; }
    bool SundryForTax() const { return m_sundryForTax; }
    void setSundryForTax(bool value) { m_sundryForTax = value; }
    bool SundryForTaxableItem() const { return m_sundryForTaxableItem; }
    void setSundryForTaxableItem(bool value) { m_sundryForTaxableItem = value; }
    // "None", "Tenth", "Rupees" or "Ten".
    const QString& RoundOffIn() const { return m_roundOffIn; }
    void setRoundOffIn(const QString& value) { m_roundOffIn = value; }
    const QString& PercentOnName() const { return m_percentOnName; }
    void setPercentOnName(const QString& value) { m_percentOnName = value; }
    long PercentCode() const { return m_percentCode; }
    void setPercentCode(long value) { m_percentCode = value; }
    const QString& PercentOn() const { return m_percentOn; }
    void setPercentOn(const QString& value) { m_percentOn = value; }
    double Percent() const { return m_percent; }
    void setPercent(double value) { m_percent = value; }
    const QString& SundryOn() const { return m_sundryOn; }
    void setSundryOn(const QString& value) { m_sundryOn = value; }
    // "A" added to the bill, "S" subtracted.
    const QString& SundryType() const { return m_sundryType; }
    void setSundryType(const QString& value) { m_sundryType = value; }
    long AccountCode() const { return m_accountCode; }
    void setAccountCode(long value) { m_accountCode = value; }
    const QString& AccountName() const { return m_accountName; }
    void setAccountName(const QString& value) { m_accountName = value; }

    // Every bill sundry in name order, each with Code, Name1, AliasName and PrintName. Empty
    // when no company is open or the reading failed.
    std::vector<std::shared_ptr<clsMasterBillSundry>> GetState();

protected:
    std::vector<clsRecordColumn> KindColumns() override;
    bool KeepsAuditStamps() const override { return false; }
    QString KindDependantsRefusal() override;
    void AfterKindLoad() override;

private:
    bool m_discontinueMaster = false;
    QString m_description;
    QString m_purcAccName;
    long m_purcAccCode = 0;
    bool m_adjustInPurc = false;
    bool m_affectCostOfPurc = false;
    QString m_saleAccName;
    long m_saleAccCode = 0;
    bool m_adjustInSale = false;
    bool m_affectCostOfSale = false;
    bool m_canChangeAtInvoicing = false;
    bool m_ledgerPostInPurc = false;
    bool m_ledgerPostInSale = false;
    bool m_sundryForTax = false;
    bool m_sundryForTaxableItem = false;
    QString m_roundOffIn;
    QString m_percentOnName;
    long m_percentCode = 0;
    QString m_percentOn;
    double m_percent = 0;
    QString m_sundryOn;
    QString m_sundryType;
    long m_accountCode = 0;
    QString m_accountName;
};
