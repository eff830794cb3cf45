#pragma once
#include "clsVoucherRecord.h"
#include "modRecordEvents.h"
#include "modVoucherPosting.h"

#include <QDate>
#include <QString>
#include <functional>

class dbConnection;

// The events of the item-line record: the shared record events, then the line's own, in
// this order. Every argument is passed by reference.
struct InvoiceDetailEvents : RecordEvents
{
    std::function<void(long& lngUnitCode, QString& strUnitName, double& dblPrice, double& dblMRP, QString& strItemType,
                       long& lngSaleAccCode, long& lngPurcAccCode, long& lngTaxable, double& dblDiscount,
                       double& dblDefaultQty, double& dblTax, int& intCalculationOn, double& dblRateFactor)>
        LoadItemDetail;
    std::function<void(QString& strShadename, double& dblQuantity, long& lngShadeCode, QString& strMfgDate,
                       QString& strExpDate, QString& strMRP)>
        LoadItemShadeDetail;
    std::function<void(QString& strSizeName, double& dblQuantity, long& lngSizeCode)> LoadItemSizeDetail;
    std::function<void(long& lngItemSerial, long& lngItemCode, long& lngSizeCode, long& lngShadeCode, double& dblMRP)>
        LoadItemSerialDetail;
    std::function<void(long& lngBatchCode, QString& strBatchName, QDate& strMfgDate, QDate& strExpDate, double& dblMRP)>
        LoadBatchDetail;
};

// The item lines of one inventory voucher. One object serves every line: Load1 raises
// ClassToControl once per stored line (SrNumber order) with that line in the properties;
// Save raises ValidateControl and ControlToClass per line, the window putting its next grid
// row into the properties (SerialNumber advanced by one, the Cancel flag set on the last
// line), and writes each line: its stock row (an order row for orders, an approval
// adjustment for a line taken over from an approval), the optional fields, prices copied to
// the item when the settings ask, the item-wise ledger row, and for a stock transfer the
// mirror row at the issuing centre (SrNumber n + 1000).
//
// All lines of a save are one group transaction: a line the window could not fill (its
// SerialNumber not advanced, no item) or a row that fails ends the save with nothing of
// it stored, and fails the voucher's chain (clsVoucherChain) when the header is saving.
// Lines without a shade or size carry the "N/A" masters (521, 524), so the load finds them.
class clsTransInvoiceDetail : public clsVoucherRecord
{
public:
    double RateFactor() const { return m_rateFactor; }
    void setRateFactor(double value) { m_rateFactor = value; }
    int CalculationOn() const { return m_calculationOn; }
    void setCalculationOn(int value) { m_calculationOn = value; }
    const QString& ChallanDate() const { return m_challanDate; }
    void setChallanDate(const QString& value) { m_challanDate = value; }
    const QString& ChallanNo() const { return m_challanNo; }
    void setChallanNo(const QString& value) { m_challanNo = value; }
    // The line's optional fields 10 down to 1 (DetailInfo S10 to S1).
    const QString& OpField10() const { return m_opField[9]; }
    void setOpField10(const QString& value) { m_opField[9] = value; }
    const QString& OpField9() const { return m_opField[8]; }
    void setOpField9(const QString& value) { m_opField[8] = value; }
    const QString& OpField8() const { return m_opField[7]; }
    void setOpField8(const QString& value) { m_opField[7] = value; }
    const QString& OpField7() const { return m_opField[6]; }
    void setOpField7(const QString& value) { m_opField[6] = value; }
    const QString& OpField6() const { return m_opField[5]; }
    void setOpField6(const QString& value) { m_opField[5] = value; }
    const QString& OpField5() const { return m_opField[4]; }
    void setOpField5(const QString& value) { m_opField[4] = value; }
    const QString& OpField4() const { return m_opField[3]; }
    void setOpField4(const QString& value) { m_opField[3] = value; }
    const QString& OpField3() const { return m_opField[2]; }
    void setOpField3(const QString& value) { m_opField[2] = value; }
    const QString& OpField2() const { return m_opField[1]; }
    void setOpField2(const QString& value) { m_opField[1] = value; }
    const QString& OpField1() const { return m_opField[0]; }
    void setOpField1(const QString& value) { m_opField[0] = value; }
    quint8 NoOfOpField() const { return m_noOfOpField; }
    void setNoOfOpField(quint8 value) { m_noOfOpField = value; }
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
    double FreeQuantity() const { return m_freeQuantity; }
    void setFreeQuantity(double value) { m_freeQuantity = value; }
    double BilledQuantity() const { return m_billedQuantity; }
    void setBilledQuantity(double value) { m_billedQuantity = value; }
    long ItemTaxType() const { return m_itemTaxType; }
    void setItemTaxType(long value) { m_itemTaxType = value; }
    long PurchAccountCode() const { return m_purchAccountCode; }
    void setPurchAccountCode(long value) { m_purchAccountCode = value; }
    long SalesAccountCode() const { return m_salesAccountCode; }
    void setSalesAccountCode(long value) { m_salesAccountCode = value; }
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
    double LessQty() const { return m_lessQty; }
    void setLessQty(double value) { m_lessQty = value; }
    double GrossQty() const { return m_grossQty; }
    void setGrossQty(double value) { m_grossQty = value; }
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
    int SerialNumber() const { return m_serialNumber; }
    void setSerialNumber(int value) { m_serialNumber = value; }

    InvoiceDetailEvents& Events() { return m_events; }

    // ClassToControl per stored line, then Loaded. True when a line was found.
    bool Load1() override;
    // Takes the voucher's ledger rows out of the balances and deletes its Trans2 rows and
    // the lines' optional fields, in one transaction; Deleted after the commit.
    bool Delete() override;
    bool Save() override;

    // Clears the payment due date of a voucher. True when the statement ran.
    bool UpdatePaymentDueDate(long lngTransCode);
    // Raises LoadBatchDetail with the first batch (shade master) of the code (when not 0)
    // and name (when not empty) whose dates can be read.
    void LoadBatchDetail(long lngBatchCode, const QString& strBatchName);

    // A save refuses more lines than this (a window that never marks its last line).
    static constexpr int MaxLines = 5000;

private:
    void SaveData(dbConnection& db);
    void SaveData1(dbConnection& db, int row, long account, double amount);
    void SaveData3(dbConnection& db);
    // The columns of the line's stock row, or of its mirror row at the issuing centre.
    modVoucherPosting::ColumnValues StockRow(int recType, int serial, long centre, long other, double quantity,
                                             double amount, bool mirror) const;
    void SaveItemOptField(dbConnection& db);
    void ClearItemOptField();
    // The stock quantity of the line, before its sign.
    double StockQuantity(bool withFree) const;

    InvoiceDetailEvents m_events;
    double m_rateFactor = 0;
    int m_calculationOn = 0;
    QString m_challanDate;
    QString m_challanNo;
    QString m_opField[10];
    quint8 m_noOfOpField = 0;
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
    double m_freeQuantity = 0;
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
    double m_lessQty = 0;
    double m_grossQty = 0;
    double m_actualQuantity = 0;
    double m_addQuantity = 0;
    QString m_itemName;
    long m_itemCode = 0;
    long m_matCntCode = 0;
    QString m_accountName;
    long m_accountCode = 0;
    int m_serialNumber = 0;
};
