#pragma once
#include "clsConfigFeatureRow.h"

#include <QString>

// The company's advanced invoice options (row 8, 0 of table Config): twenty-one switches, the
// account of the additional discount (L1) and the number (I1) and captions (S1 to S10) of the
// optional fields of invoice lines. Captions 1 to 6 hold at most 20 characters, 7 to 10 at
// most 40, as their columns do. DiscAccountName is not stored: each load looks up the name of
// the account, empty when the code names none.
class clsConfigFeatureInvoice : public clsConfigFeatureRow
{
public:
    static constexpr int OpFieldCount = 10;

    clsConfigFeatureInvoice();

    // The longest caption optional field `number` (1 to 10) can keep.
    static int OpFieldLength(int number) { return number <= 6 ? 20 : 40; }

    bool FreeQtyCol() const { return m_freeQtyCol; }
    void setFreeQtyCol(bool v) { m_freeQtyCol = v; }
    bool DeliveryAddress() const { return m_deliveryAddress; }
    void setDeliveryAddress(bool v) { m_deliveryAddress = v; }
    bool GrossQtyColum() const { return m_grossQtyColum; }
    void setGrossQtyColum(bool v) { m_grossQtyColum = v; }
    bool ChlWiseItmDtl() const { return m_chlWiseItmDtl; }
    void setChlWiseItmDtl(bool v) { m_chlWiseItmDtl = v; }
    bool NatveCashAlrm() const { return m_natveCashAlrm; }
    void setNatveCashAlrm(bool v) { m_natveCashAlrm = v; }
    bool PaymentMode() const { return m_paymentMode; }
    void setPaymentMode(bool v) { m_paymentMode = v; }
    bool BarCodeByItemName() const { return m_barCodeByItemName; }
    void setBarCodeByItemName(bool v) { m_barCodeByItemName = v; }
    bool DiscMRPOnlySale() const { return m_discMRPOnlySale; }
    void setDiscMRPOnlySale(bool v) { m_discMRPOnlySale = v; }
    bool ShowZeroBalSizeShade() const { return m_showZeroBalSizeShade; }
    void setShowZeroBalSizeShade(bool v) { m_showZeroBalSizeShade = v; }
    bool ItemMRPBySize() const { return m_itemMRPBySize; }
    void setItemMRPBySize(bool v) { m_itemMRPBySize = v; }
    // Captions of optional fields 1 to 10 (OpField1 ... OpField10).
    QString OpField(int number) const;
    void setOpField(int number, const QString& v);
    int NoOfOpField() const { return m_noOfOpField; }
    void setNoOfOpField(int v) { m_noOfOpField = v; }
    bool ItemWiseDesc() const { return m_itemWiseDesc; }
    void setItemWiseDesc(bool v) { m_itemWiseDesc = v; }
    bool PostProdSundry() const { return m_postProdSundry; }
    void setPostProdSundry(bool v) { m_postProdSundry = v; }
    bool PriceIncTAXSale() const { return m_priceIncTAXSale; }
    void setPriceIncTAXSale(bool v) { m_priceIncTAXSale = v; }
    bool NatveStkAlrm() const { return m_natveStkAlrm; }
    void setNatveStkAlrm(bool v) { m_natveStkAlrm = v; }
    bool DisplaySizeTotal() const { return m_displaySizeTotal; }
    void setDisplaySizeTotal(bool v) { m_displaySizeTotal = v; }
    bool SaleDueDate() const { return m_saleDueDate; }
    void setSaleDueDate(bool v) { m_saleDueDate = v; }
    bool SepStockDatePurc() const { return m_sepStockDatePurc; }
    void setSepStockDatePurc(bool v) { m_sepStockDatePurc = v; }
    bool ItemPriceBySize() const { return m_itemPriceBySize; }
    void setItemPriceBySize(bool v) { m_itemPriceBySize = v; }
    bool ChallanDetail() const { return m_challanDetail; }
    void setChallanDetail(bool v) { m_challanDetail = v; }
    bool OrderDetail() const { return m_orderDetail; }
    void setOrderDetail(bool v) { m_orderDetail = v; }
    // Set only by loading.
    QString DiscAccountName() const { return m_discAccountName; }
    int DiscAccountCode() const { return m_discAccountCode; }
    void setDiscAccountCode(int v) { m_discAccountCode = v; }
    bool AddDiscountColumn() const { return m_addDiscountColumn; }
    void setAddDiscountColumn(bool v) { m_addDiscountColumn = v; }

protected:
    std::vector<clsRecordColumn> Columns() override;
    void AfterLoad() override;

private:
    bool m_addDiscountColumn = false;
    int m_discAccountCode = 0;
    bool m_orderDetail = false;
    bool m_challanDetail = false;
    bool m_itemPriceBySize = false;
    bool m_sepStockDatePurc = false;
    bool m_saleDueDate = false;
    bool m_displaySizeTotal = false;
    bool m_natveStkAlrm = false;
    bool m_priceIncTAXSale = false;
    bool m_postProdSundry = false;
    bool m_itemWiseDesc = false;
    int m_noOfOpField = 0;
    QString m_opField[OpFieldCount];
    bool m_itemMRPBySize = false;
    bool m_showZeroBalSizeShade = false;
    bool m_discMRPOnlySale = false;
    bool m_barCodeByItemName = false;
    bool m_paymentMode = false;
    bool m_natveCashAlrm = false;
    bool m_chlWiseItmDtl = false;
    bool m_grossQtyColum = false;
    bool m_deliveryAddress = false;
    bool m_freeQtyCol = false;
    QString m_discAccountName;
};
