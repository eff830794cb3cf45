#pragma once
#include "clsVoucherRecord.h"
#include "modVoucherPosting.h"

#include <QString>

// What the item-line records of inventory vouchers and of carrier invoices share: one line's
// item, unit, shade and size, quantities, price, discounts, tax and amount, with the header's
// values the window copies into every line, and the columns every line row of Trans2 carries.
class clsVoucherLineRecord : public clsVoucherRecord
{
public:
    long ItemSerial() const { return m_itemSerial; }
    void setItemSerial(long value) { m_itemSerial = value; }
    bool DiscountOnMRP() const { return m_discountOnMRP; }
    void setDiscountOnMRP(bool value) { m_discountOnMRP = value; }
    const QString& ItemUnitName() const { return m_itemUnitName; }
    void setItemUnitName(const QString& value) { m_itemUnitName = value; }
    long ItemUnitCode() const { return m_itemUnitCode; }
    void setItemUnitCode(long value) { m_itemUnitCode = value; }
    double ItemTaxAmt() const { return m_itemTaxAmt; }
    void setItemTaxAmt(double value) { m_itemTaxAmt = value; }
    double TaxAmount() const { return m_taxAmount; }
    void setTaxAmount(double value) { m_taxAmount = value; }
    double TaxPercent() const { return m_taxPercent; }
    void setTaxPercent(double value) { m_taxPercent = value; }
    const QString& ItemShortNarr() const { return m_itemShortNarr; }
    void setItemShortNarr(const QString& value) { m_itemShortNarr = value; }
    long CustomerCode() const { return m_customerCode; }
    void setCustomerCode(long value) { m_customerCode = value; }
    long SalesManCode() const { return m_salesManCode; }
    void setSalesManCode(long value) { m_salesManCode = value; }
    int InventoryCode() const { return m_inventoryCode; }
    void setInventoryCode(int value) { m_inventoryCode = value; }
    long SizeCode() const { return m_sizeCode; }
    void setSizeCode(long value) { m_sizeCode = value; }
    long ShadeCode() const { return m_shadeCode; }
    void setShadeCode(long value) { m_shadeCode = value; }
    const QString& SizeNumber() const { return m_sizeNumber; }
    void setSizeNumber(const QString& value) { m_sizeNumber = value; }
    const QString& ShadeName() const { return m_shadeName; }
    void setShadeName(const QString& value) { m_shadeName = value; }
    const QString& ParentGrpName() const { return m_parentGrpName; }
    void setParentGrpName(const QString& value) { m_parentGrpName = value; }
    long ParentGrpCode() const { return m_parentGrpCode; }
    void setParentGrpCode(long value) { m_parentGrpCode = value; }
    double AddDiscountAmt() const { return m_addDiscountAmt; }
    void setAddDiscountAmt(double value) { m_addDiscountAmt = value; }
    double AddDiscount() const { return m_addDiscount; }
    void setAddDiscount(double value) { m_addDiscount = value; }
    double DiscountAmt() const { return m_discountAmt; }
    void setDiscountAmt(double value) { m_discountAmt = value; }
    double Discount() const { return m_discount; }
    void setDiscount(double value) { m_discount = value; }
    double BilledQuantity() const { return m_billedQuantity; }
    void setBilledQuantity(double value) { m_billedQuantity = value; }
    long ItemTaxType() const { return m_itemTaxType; }
    void setItemTaxType(long value) { m_itemTaxType = value; }
    long PurchAccountCode() const { return m_purchAccountCode; }
    void setPurchAccountCode(long value) { m_purchAccountCode = value; }
    long SalesAccountCode() const { return m_salesAccountCode; }
    void setSalesAccountCode(long value) { m_salesAccountCode = value; }
    // A text of the line's own: an invoice line keeps the serial numbers of its goods in it,
    // joined by commas, loaded and written back with the line.
    const QString& Narration() const { return m_narration; }
    void setNarration(const QString& value) { m_narration = value; }
    double Amount() const { return m_amount; }
    void setAmount(double value) { m_amount = value; }
    double Price() const { return m_price; }
    void setPrice(double value) { m_price = value; }
    double MRP() const { return m_mRP; }
    void setMRP(double value) { m_mRP = value; }
    const QString& UnitName() const { return m_unitName; }
    void setUnitName(const QString& value) { m_unitName = value; }
    long UnitCode() const { return m_unitCode; }
    void setUnitCode(long value) { m_unitCode = value; }
    double ActualQuantity() const { return m_actualQuantity; }
    void setActualQuantity(double value) { m_actualQuantity = value; }
    double AddQuantity() const { return m_addQuantity; }
    void setAddQuantity(double value) { m_addQuantity = value; }
    const QString& ItemName() const { return m_itemName; }
    void setItemName(const QString& value) { m_itemName = value; }
    long ItemCode() const { return m_itemCode; }
    void setItemCode(long value) { m_itemCode = value; }
    long MatCntCode() const { return m_matCntCode; }
    void setMatCntCode(long value) { m_matCntCode = value; }
    const QString& AccountName() const { return m_accountName; }
    void setAccountName(const QString& value) { m_accountName = value; }
    long AccountCode() const { return m_accountCode; }
    void setAccountCode(long value) { m_accountCode = value; }

protected:
    // The columns of a line row shared by every kind: the voucher's keys, the line's number,
    // item and centre, the quantity and amount as signed for the row (Value1, Value3), the other
    // account (CM1), and the line's own values. The kinds add the columns of their own (D6 and
    // beyond).
    modVoucherPosting::ColumnValues LineColumns(int recType, int serial, long centre, long other, double quantity,
                                                double amount) const;

    long m_itemSerial = 0;
    bool m_discountOnMRP = false;
    QString m_itemUnitName;
    long m_itemUnitCode = 0;
    double m_itemTaxAmt = 0;
    double m_taxAmount = 0;
    double m_taxPercent = 0;
    QString m_itemShortNarr;
    long m_customerCode = 0;
    long m_salesManCode = 0;
    int m_inventoryCode = 0;
    long m_sizeCode = 0;
    long m_shadeCode = 0;
    QString m_sizeNumber;
    QString m_shadeName;
    QString m_parentGrpName;
    long m_parentGrpCode = 0;
    double m_addDiscountAmt = 0;
    double m_addDiscount = 0;
    double m_discountAmt = 0;
    double m_discount = 0;
    double m_billedQuantity = 0;
    long m_itemTaxType = 0;
    long m_purchAccountCode = 0;
    long m_salesAccountCode = 0;
    QString m_narration;
    double m_amount = 0;
    double m_price = 0;
    double m_mRP = 0;
    QString m_unitName;
    long m_unitCode = 0;
    double m_actualQuantity = 0;
    double m_addQuantity = 0;
    QString m_itemName;
    long m_itemCode = 0;
    long m_matCntCode = 0;
    QString m_accountName;
    long m_accountCode = 0;
};
