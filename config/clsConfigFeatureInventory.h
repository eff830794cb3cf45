#pragma once
#include "clsConfigFeatureRow.h"

#include <QString>

// The company's inventory features: quantity decimals, the stock valuation method, which
// inventory vouchers and item details exist, how invoices are entered and which item master
// values a saved invoice updates (columns I2, I3, I7, D1, S11, B12 to B23, B26 to B30, B34,
// B36 to B40 and B43 to B49 of the feature row).
class clsConfigFeatureInventory : public clsConfigFeatureRow
{
public:
    clsConfigFeatureInventory();

    // "#0" for no decimals, else "#0." and one zero per decimal; kept in memory only, set
    // by QtyDecimalPlace, a load that read the row and a successful save.
    QString QtyFormatString() const { return m_qtyFormatString; }
    void setQtyFormatString(const QString& v) { m_qtyFormatString = v; }
    QString ItemTaxType() const { return m_itemTaxType; }
    void setItemTaxType(const QString& v) { m_itemTaxType = v; }
    bool ItemNarrForInv() const { return m_itemNarrForInv; }
    void setItemNarrForInv(bool v) { m_itemNarrForInv = v; }
    double DefaultQtyForItem() const { return m_defaultQtyForItem; }
    void setDefaultQtyForItem(double v) { m_defaultQtyForItem = v; }
    int AddSize() const { return m_addSize; }
    void setAddSize(int v) { m_addSize = v; }
    bool UpdateMRPMaster() const { return m_updateMRPMaster; }
    void setUpdateMRPMaster(bool v) { m_updateMRPMaster = v; }
    bool MaintainSalesMan() const { return m_maintainSalesMan; }
    void setMaintainSalesMan(bool v) { m_maintainSalesMan = v; }
    bool MaintainItemSplFeature() const { return m_maintainItemSplFeature; }
    void setMaintainItemSplFeature(bool v) { m_maintainItemSplFeature = v; }
    bool ItemSerailNumber() const { return m_itemSerailNumber; }
    void setItemSerailNumber(bool v) { m_itemSerailNumber = v; }
    bool ItemMasterTransAccount() const { return m_itemMasterTransAccount; }
    void setItemMasterTransAccount(bool v) { m_itemMasterTransAccount = v; }
    bool AutoGenrateBarCode() const { return m_autoGenrateBarCode; }
    void setAutoGenrateBarCode(bool v) { m_autoGenrateBarCode = v; }
    bool ItemCreticalLavel() const { return m_itemCreticalLavel; }
    void setItemCreticalLavel(bool v) { m_itemCreticalLavel = v; }
    bool ItemPriceDetail() const { return m_itemPriceDetail; }
    void setItemPriceDetail(bool v) { m_itemPriceDetail = v; }
    bool GroupWithItem() const { return m_groupWithItem; }
    void setGroupWithItem(bool v) { m_groupWithItem = v; }
    bool SalePurchAccountOfVoucher() const { return m_salePurchAccountOfVoucher; }
    void setSalePurchAccountOfVoucher(bool v) { m_salePurchAccountOfVoucher = v; }
    bool EnableMatIssRcpt() const { return m_enableMatIssRcpt; }
    void setEnableMatIssRcpt(bool v) { m_enableMatIssRcpt = v; }
    bool EnableReturnGoods() const { return m_enableReturnGoods; }
    void setEnableReturnGoods(bool v) { m_enableReturnGoods = v; }
    bool MaintainMultiGodown() const { return m_maintainMultiGodown; }
    void setMaintainMultiGodown(bool v) { m_maintainMultiGodown = v; }
    bool TransportDetail() const { return m_transportDetail; }
    void setTransportDetail(bool v) { m_transportDetail = v; }
    bool PartyDetailInCash() const { return m_partyDetailInCash; }
    void setPartyDetailInCash(bool v) { m_partyDetailInCash = v; }
    bool SepDiscountColumn() const { return m_sepDiscountColumn; }
    void setSepDiscountColumn(bool v) { m_sepDiscountColumn = v; }
    bool DiffActualBillQty() const { return m_diffActualBillQty; }
    void setDiffActualBillQty(bool v) { m_diffActualBillQty = v; }
    bool ItemDescription() const { return m_itemDescription; }
    void setItemDescription(bool v) { m_itemDescription = v; }
    bool InvoiceBarCode() const { return m_invoiceBarCode; }
    void setInvoiceBarCode(bool v) { m_invoiceBarCode = v; }
    bool ShowPartyLastPrice() const { return m_showPartyLastPrice; }
    void setShowPartyLastPrice(bool v) { m_showPartyLastPrice = v; }
    bool SepStkValMethod() const { return m_sepStkValMethod; }
    void setSepStkValMethod(bool v) { m_sepStkValMethod = v; }
    bool SalePurchAccountOfItem() const { return m_salePurchAccountOfItem; }
    void setSalePurchAccountOfItem(bool v) { m_salePurchAccountOfItem = v; }
    bool MRPforShade() const { return m_mRPforShade; }
    void setMRPforShade(bool v) { m_mRPforShade = v; }
    bool AllocateExpToItems() const { return m_allocateExpToItems; }
    void setAllocateExpToItems(bool v) { m_allocateExpToItems = v; }
    bool UpdatePurchasePrice() const { return m_updatePurchasePrice; }
    void setUpdatePurchasePrice(bool v) { m_updatePurchasePrice = v; }
    bool EnableProduction() const { return m_enableProduction; }
    void setEnableProduction(bool v) { m_enableProduction = v; }
    bool OrderProcessing() const { return m_orderProcessing; }
    void setOrderProcessing(bool v) { m_orderProcessing = v; }
    bool UpdateSalesPrice() const { return m_updateSalesPrice; }
    void setUpdateSalesPrice(bool v) { m_updateSalesPrice = v; }
    bool MfgExpDateShade() const { return m_mfgExpDateShade; }
    void setMfgExpDateShade(bool v) { m_mfgExpDateShade = v; }
    int StockValMethod() const { return m_stockValMethod; }
    void setStockValMethod(int v) { m_stockValMethod = v; }
    int QtyDecimalPlace() const { return m_qtyDecimalPlace; }
    // Also sets QtyFormatString.
    void setQtyDecimalPlace(int v);

    // The name of a stock valuation method (1 to 11) and back; unknown gives "" and 0.
    static QString StockValMethodName(int method);
    static int StockValMethodCode(const QString& name);

protected:
    std::vector<clsRecordColumn> Columns() override;
    void AfterLoad() override;
    void AfterSave() override;

private:
    void RecomputeQtyFormat();

    int m_qtyDecimalPlace = 0;
    int m_stockValMethod = 0;
    bool m_mfgExpDateShade = false;
    bool m_updateSalesPrice = false;
    bool m_orderProcessing = false;
    bool m_enableProduction = false;
    bool m_updatePurchasePrice = false;
    bool m_allocateExpToItems = false;
    bool m_mRPforShade = false;
    bool m_salePurchAccountOfItem = false;
    bool m_sepStkValMethod = false;
    bool m_showPartyLastPrice = false;
    bool m_invoiceBarCode = false;
    bool m_itemDescription = false;
    bool m_diffActualBillQty = false;
    bool m_sepDiscountColumn = false;
    bool m_partyDetailInCash = false;
    bool m_transportDetail = false;
    bool m_maintainMultiGodown = false;
    bool m_enableReturnGoods = false;
    bool m_enableMatIssRcpt = false;
    bool m_salePurchAccountOfVoucher = false;
    bool m_groupWithItem = false;
    bool m_itemPriceDetail = false;
    bool m_itemCreticalLavel = false;
    bool m_autoGenrateBarCode = false;
    bool m_itemMasterTransAccount = false;
    bool m_itemSerailNumber = false;
    bool m_maintainItemSplFeature = false;
    bool m_maintainSalesMan = false;
    bool m_updateMRPMaster = false;
    int m_addSize = 0;
    double m_defaultQtyForItem = 0.0;
    bool m_itemNarrForInv = false;
    QString m_itemTaxType;
    QString m_qtyFormatString;
};
