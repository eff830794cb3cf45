#pragma once
#include "clsVoucherRecord.h"
#include "modRecordEvents.h"

#include <QDate>
#include <QString>
#include <functional>
#include <memory>
#include <vector>

class dbConnection;

// The events of the carrier line record: the shared record events, then the item defaults.
// Every argument is passed by reference.
struct CarrierDetailEvents : RecordEvents
{
    std::function<void(long& lngUnitCode, QString& strUnitName, double& dblPrice, double& dblMRP, QString& strItemType,
                       long& lngSaleAccCode, long& lngPurcAccCode, long& lngTaxable, double& dblDiscount,
                       double& dblDefaultQty, double& dblTax)>
        LoadItemDetail;
};

// The item lines of a carrier invoice (voucher type 34): one Trans2 row of RecType 6 each
// (106 in a cancelled voucher), neither stock nor ledger, so they move no balance. One
// object serves every line: Load1 raises ClassToControl per stored line (SrNumber order, with
// the line's item, shade, size and unit names, so a modified voucher keeps them); Save raises
// ValidateControl and ControlToClass per line, the window putting its next grid row into the
// properties and setting Cancel on the last line, which is still written.
//
// A save replaces the voucher's stored lines, and only them (its bill sundries stay), in one
// group transaction: a line the window could not fill (its SerialNumber not advanced, neither
// item nor description) or a row that fails ends the save with the stored voucher as it was,
// and fails the voucher's chain (clsVoucherChain) when the header is saving.
class clsTransCarrierDetail : public clsVoucherRecord
{
public:
    const QString& ShortNarr2() const { return m_shortNarr2; }
    void setShortNarr2(const QString& value) { m_shortNarr2 = value; }
    const QString& ShortNarr1() const { return m_shortNarr1; }
    void setShortNarr1(const QString& value) { m_shortNarr1 = value; }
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
    // The line number within the voucher, from 1; kept as a 16-bit number, as stored
    // (a value outside -32768 to 32767 fails with overflow, error 6).
    long SerialNumber() const { return m_serialNumber; }
    void setSerialNumber(long value);

    CarrierDetailEvents& Events() { return m_events; }

    // ClassToControl per stored line, then Loaded. True when a line was found.
    bool Load1() override;
    bool Save() override;
    // All the voucher's Trans2 rows and its lines' optional fields, in one transaction (not
    // in the frozen period); Deleted once they are gone.
    bool Delete() override;

    // Lines are numbered below this; rows from it on are not lines.
    static constexpr int MaxLines = 999;

    // Raises LoadItemDetail with the item's unit, price, MRP, accounts, taxable flag,
    // discount, default quantity and tax; the price is the sale price for the sales side
    // (9, 3, 11, 12), else the purchase price, or the item's last price on the voucher type
    // when the settings ask for the last price and it has one. Nothing for an item not stored.
    void LoadItemDetail(long& lngAccountCode, long& lngItemCode, long& TransType);
    // The carrier vouchers of a type (and series, centre unless 0) in a number range of the
    // open year (from lngStartingNumber, when not 0) or between two dates, in voucher order:
    // one record each with Code, VchDate, VchNumber, AccountName (the party), Amount (the bill)
    // and IsCancelled. Empty without a company or on a failure (reported).
    std::vector<std::shared_ptr<clsTransCarrierDetail>> GetState(long VchType, long SeriesCode,
                                                                 const QDate& StartingDate, const QDate& EndingDate,
                                                                 long lngMatCenterCode, long lngStartingNumber,
                                                                 long lngEndingNumber);
    // Deletes a whole stored voucher (header, lines, sundries, references and side rows) in
    // one transaction, unless it lies in the frozen period or the user's delete password is
    // not confirmed (asked through confirmDelete of a user who has one). VchDate receives the
    // voucher's stored date. True when its rows are gone.
    bool DeleteVoucher(long lngVchCode, const std::function<bool()>& confirmDelete = {});

private:
    void SaveData(dbConnection& db);

    CarrierDetailEvents m_events;
    QString m_shortNarr2;
    QString m_shortNarr1;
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
    long m_serialNumber = 0;
};
