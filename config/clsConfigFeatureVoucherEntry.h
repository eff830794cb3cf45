#pragma once
#include "clsConfigFeatureRow.h"

#include <QString>

// The company's voucher-entry features, the switches and small numbers the entry windows
// read while a voucher is typed (34 columns of the voucher-entry row RecType 6, Type 0).
class clsConfigFeatureVoucherEntry : public clsConfigFeatureRow
{
public:
    clsConfigFeatureVoucherEntry();

    bool Price3Digit() const { return m_price3Digit; }
    void setPrice3Digit(bool v) { m_price3Digit = v; }
    int AddQtySystem() const { return m_addQtySystem; }
    void setAddQtySystem(int v) { m_addQtySystem = v; }
    bool AddQtyCol() const { return m_addQtyCol; }
    void setAddQtyCol(bool v) { m_addQtyCol = v; }
    bool DoSizeShadeQty() const { return m_doSizeShadeQty; }
    void setDoSizeShadeQty(bool v) { m_doSizeShadeQty = v; }
    bool AllowZeroQuantity() const { return m_allowZeroQuantity; }
    void setAllowZeroQuantity(bool v) { m_allowZeroQuantity = v; }
    bool AllowZeroPrice() const { return m_allowZeroPrice; }
    void setAllowZeroPrice(bool v) { m_allowZeroPrice = v; }
    int RoundOffItemAmt() const { return m_roundOffItemAmt; }
    void setRoundOffItemAmt(int v) { m_roundOffItemAmt = v; }
    bool AllowCashInJournal() const { return m_allowCashInJournal; }
    void setAllowCashInJournal(bool v) { m_allowCashInJournal = v; }
    bool DiscountOnMRPStock() const { return m_discountOnMRPStock; }
    void setDiscountOnMRPStock(bool v) { m_discountOnMRPStock = v; }
    bool DiscountOnMRPApp() const { return m_discountOnMRPApp; }
    void setDiscountOnMRPApp(bool v) { m_discountOnMRPApp = v; }
    bool DiscountOnMRPSale() const { return m_discountOnMRPSale; }
    void setDiscountOnMRPSale(bool v) { m_discountOnMRPSale = v; }
    bool DiscountOnMRPPurch() const { return m_discountOnMRPPurch; }
    void setDiscountOnMRPPurch(bool v) { m_discountOnMRPPurch = v; }
    int AddSizeStock() const { return m_addSizeStock; }
    void setAddSizeStock(int v) { m_addSizeStock = v; }
    int AddSizeApproval() const { return m_addSizeApproval; }
    void setAddSizeApproval(int v) { m_addSizeApproval = v; }
    int AddSizeSale() const { return m_addSizeSale; }
    void setAddSizeSale(int v) { m_addSizeSale = v; }
    int AddSizePurch() const { return m_addSizePurch; }
    void setAddSizePurch(int v) { m_addSizePurch = v; }
    bool HideUnitInvVch() const { return m_hideUnitInvVch; }
    void setHideUnitInvVch(bool v) { m_hideUnitInvVch = v; }
    bool DisplayStockMRP() const { return m_displayStockMRP; }
    void setDisplayStockMRP(bool v) { m_displayStockMRP = v; }
    bool DisplayApprovalMRP() const { return m_displayApprovalMRP; }
    void setDisplayApprovalMRP(bool v) { m_displayApprovalMRP = v; }
    bool DisplayLastBillAmt() const { return m_displayLastBillAmt; }
    void setDisplayLastBillAmt(bool v) { m_displayLastBillAmt = v; }
    bool DisplayAmtInBig() const { return m_displayAmtInBig; }
    void setDisplayAmtInBig(bool v) { m_displayAmtInBig = v; }
    bool ShowNarrList() const { return m_showNarrList; }
    void setShowNarrList(bool v) { m_showNarrList = v; }
    bool ClearNarrInv() const { return m_clearNarrInv; }
    void setClearNarrInv(bool v) { m_clearNarrInv = v; }
    bool DisplaySaleMRP() const { return m_displaySaleMRP; }
    void setDisplaySaleMRP(bool v) { m_displaySaleMRP = v; }
    int DefaultDateVoucher() const { return m_defaultDateVoucher; }
    void setDefaultDateVoucher(int v) { m_defaultDateVoucher = v; }
    bool DisplayMRP() const { return m_displayMRP; }
    void setDisplayMRP(bool v) { m_displayMRP = v; }
    // Whether the lines of a voucher type carry an MRP of their own (the MRP column is entered):
    // sales and their returns, approvals, excess and shortage stock each by their switch, every
    // other type by DisplayMRP.
    bool MRPOnLines(int voucherType) const;
    int LastPrice() const { return m_lastPrice; }
    void setLastPrice(int v) { m_lastPrice = v; }
    bool IncludeRemQtyOrderAppr() const { return m_includeRemQtyOrderAppr; }
    void setIncludeRemQtyOrderAppr(bool v) { m_includeRemQtyOrderAppr = v; }
    bool IncludeUnComOrderAppr() const { return m_includeUnComOrderAppr; }
    void setIncludeUnComOrderAppr(bool v) { m_includeUnComOrderAppr = v; }
    bool DisplayColMaster() const { return m_displayColMaster; }
    void setDisplayColMaster(bool v) { m_displayColMaster = v; }
    bool InvBalOnVchDate() const { return m_invBalOnVchDate; }
    void setInvBalOnVchDate(bool v) { m_invBalOnVchDate = v; }
    bool AccBalOnVchDate() const { return m_accBalOnVchDate; }
    void setAccBalOnVchDate(bool v) { m_accBalOnVchDate = v; }
    bool SkipVchNo() const { return m_skipVchNo; }
    void setSkipVchNo(bool v) { m_skipVchNo = v; }
    bool SkipDate() const { return m_skipDate; }
    void setSkipDate(bool v) { m_skipDate = v; }

protected:
    std::vector<clsRecordColumn> Columns() override;

private:
    bool m_skipDate = false;
    bool m_skipVchNo = false;
    bool m_accBalOnVchDate = false;
    bool m_displayColMaster = false;
    bool m_includeUnComOrderAppr = false;
    bool m_invBalOnVchDate = false;
    bool m_includeRemQtyOrderAppr = false;
    int m_lastPrice = 0;
    bool m_displayMRP = false;
    int m_defaultDateVoucher = 0;
    bool m_displaySaleMRP = false;
    bool m_clearNarrInv = false;
    bool m_showNarrList = false;
    bool m_displayAmtInBig = false;
    bool m_displayLastBillAmt = false;
    bool m_displayApprovalMRP = false;
    bool m_displayStockMRP = false;
    bool m_hideUnitInvVch = false;
    int m_addSizePurch = 0;
    int m_addSizeSale = 0;
    int m_addSizeApproval = 0;
    int m_addSizeStock = 0;
    bool m_discountOnMRPPurch = false;
    bool m_discountOnMRPSale = false;
    bool m_discountOnMRPApp = false;
    bool m_discountOnMRPStock = false;
    bool m_allowCashInJournal = false;
    int m_roundOffItemAmt = 0;
    bool m_allowZeroPrice = false;
    bool m_allowZeroQuantity = false;
    bool m_doSizeShadeQty = false;
    bool m_addQtyCol = false;
    int m_addQtySystem = 0;
    bool m_price3Digit = false;
};
