#pragma once
#include <QDate>
#include <QList>
#include <QString>
#include <optional>

class clsConfigFeatureVoucherEntry;
class clsStockValuation;

// The question and the answer of the query system. The query window sets the criteria of the
// kind of query it wants on one instance and runs the query; each query answers with a list of
// new instances, one per result row, of which only the result fields are filled. A property can
// be a criterion of the question and a result field of the rows (see each query).
//
// Criteria conventions: a code or number of 0 and an empty text give no condition; a
// ...GroupString is a group's code string (the group and its subgroups); a comparison (...On,
// ...Cond and the value) applies only when its ...On is a phrase the query knows and its
// ...Cond one of "=", ">", "<", ">=", "<=", "<>"; the narration words are "Equal To",
// "Not Equal To", "Starting With", "Not Starting With", "Ending With", "Not Ending With",
// "Containing" and "Not Containing", compared without regard to case. Every value of the
// criteria reaches the statement as a bound parameter.
class clsDisplayQuery
{
public:
    using Rows = QList<clsDisplayQuery>;

    void setInventoryCode(qint32 value) { m_inventoryCode = value; }
    qint32 InventoryCode() const { return m_inventoryCode; }
    void setTotalBillAmount(double value) { m_totalBillAmount = value; }
    double TotalBillAmount() const { return m_totalBillAmount; }
    void setTotalQty(double value) { m_totalQty = value; }
    double TotalQty() const { return m_totalQty; }
    void setPrice1(double value) { m_price1 = value; }
    double Price1() const { return m_price1; }
    void setUnitName(const QString& value) { m_unitName = value; }
    const QString& UnitName() const { return m_unitName; }
    void setVchNumber(const QString& value) { m_vchNumber = value; }
    const QString& VchNumber() const { return m_vchNumber; }
    void setVchType(qint32 value) { m_vchType = value; }
    qint32 VchType() const { return m_vchType; }
    void setVchDate(const QDate& value) { m_vchDate = value; }
    const QDate& VchDate() const { return m_vchDate; }
    void setCode(qint32 value) { m_code = value; }
    qint32 Code() const { return m_code; }
    void setDisplayValue(bool value) { m_displayValue = value; }
    bool DisplayValue() const { return m_displayValue; }
    void setDisplayPrice(bool value) { m_displayPrice = value; }
    bool DisplayPrice() const { return m_displayPrice; }
    void setProdStyleCode(qint32 value) { m_prodStyleCode = value; }
    qint32 ProdStyleCode() const { return m_prodStyleCode; }
    void setProdTypeCode(qint32 value) { m_prodTypeCode = value; }
    qint32 ProdTypeCode() const { return m_prodTypeCode; }
    void setProdCompanyCode(qint32 value) { m_prodCompanyCode = value; }
    qint32 ProdCompanyCode() const { return m_prodCompanyCode; }
    void setDepartmentCode(qint32 value) { m_departmentCode = value; }
    qint32 DepartmentCode() const { return m_departmentCode; }
    void setRefDate(const QString& value) { m_refDate = value; }
    const QString& RefDate() const { return m_refDate; }
    void setRefNumber(const QString& value) { m_refNumber = value; }
    const QString& RefNumber() const { return m_refNumber; }
    void setSoleCode(qint32 value) { m_soleCode = value; }
    qint32 SoleCode() const { return m_soleCode; }
    void setToNumber(qint32 value) { m_toNumber = value; }
    qint32 ToNumber() const { return m_toNumber; }
    void setFromNumber(qint32 value) { m_fromNumber = value; }
    qint32 FromNumber() const { return m_fromNumber; }
    void setSizeName(const QString& value) { m_sizeName = value; }
    const QString& SizeName() const { return m_sizeName; }
    void setSizeCode(qint32 value) { m_sizeCode = value; }
    qint32 SizeCode() const { return m_sizeCode; }
    void setShadeName(const QString& value) { m_shadeName = value; }
    const QString& ShadeName() const { return m_shadeName; }
    void setAddDiscAmtTo(double value) { m_addDiscAmtTo = value; }
    double AddDiscAmtTo() const { return m_addDiscAmtTo; }
    void setAddDiscAmtFrom(double value) { m_addDiscAmtFrom = value; }
    double AddDiscAmtFrom() const { return m_addDiscAmtFrom; }
    void setDiscAmtTo(double value) { m_discAmtTo = value; }
    double DiscAmtTo() const { return m_discAmtTo; }
    void setDiscAmtFrom(double value) { m_discAmtFrom = value; }
    double DiscAmtFrom() const { return m_discAmtFrom; }
    void setShadeCode(qint32 value) { m_shadeCode = value; }
    qint32 ShadeCode() const { return m_shadeCode; }
    void setAddDiscAmt(double value) { m_addDiscAmt = value; }
    double AddDiscAmt() const { return m_addDiscAmt; }
    void setAddDiscTo(double value) { m_addDiscTo = value; }
    double AddDiscTo() const { return m_addDiscTo; }
    void setAddDiscFrom(double value) { m_addDiscFrom = value; }
    double AddDiscFrom() const { return m_addDiscFrom; }
    void setDiscountAmt(double value) { m_discountAmt = value; }
    double DiscountAmt() const { return m_discountAmt; }
    void setDiscountTo(double value) { m_discountTo = value; }
    double DiscountTo() const { return m_discountTo; }
    void setDiscountFrom(double value) { m_discountFrom = value; }
    double DiscountFrom() const { return m_discountFrom; }
    void setTaxAmount(double value) { m_taxAmount = value; }
    double TaxAmount() const { return m_taxAmount; }
    void setTaxPercent(double value) { m_taxPercent = value; }
    double TaxPercent() const { return m_taxPercent; }
    void setItemNarrationCond(const QString& value) { m_itemNarrationCond = value; }
    const QString& ItemNarrationCond() const { return m_itemNarrationCond; }
    void setItemNarration(const QString& value) { m_itemNarration = value; }
    const QString& ItemNarration() const { return m_itemNarration; }
    void setLongNarrationCond(const QString& value) { m_longNarrationCond = value; }
    const QString& LongNarrationCond() const { return m_longNarrationCond; }
    void setLongNarration(const QString& value) { m_longNarration = value; }
    const QString& LongNarration() const { return m_longNarration; }
    void setQuantity(double value) { m_quantity = value; }
    double Quantity() const { return m_quantity; }
    void setQuantityCond(const QString& value) { m_quantityCond = value; }
    const QString& QuantityCond() const { return m_quantityCond; }
    void setQuantityOn(const QString& value) { m_quantityOn = value; }
    const QString& QuantityOn() const { return m_quantityOn; }
    void setAmount(double value) { m_amount = value; }
    double Amount() const { return m_amount; }
    void setAmountCond(const QString& value) { m_amountCond = value; }
    const QString& AmountCond() const { return m_amountCond; }
    void setAmountOn(const QString& value) { m_amountOn = value; }
    const QString& AmountOn() const { return m_amountOn; }
    void setMRP(double value) { m_mrp = value; }
    double MRP() const { return m_mrp; }
    void setMRPCond(const QString& value) { m_mrpCond = value; }
    const QString& MRPCond() const { return m_mrpCond; }
    void setMRPOn(const QString& value) { m_mrpOn = value; }
    const QString& MRPOn() const { return m_mrpOn; }
    void setPrice(double value) { m_price = value; }
    double Price() const { return m_price; }
    void setPriceCond(const QString& value) { m_priceCond = value; }
    const QString& PriceCond() const { return m_priceCond; }
    void setPriceOn(const QString& value) { m_priceOn = value; }
    const QString& PriceOn() const { return m_priceOn; }
    void setSalesManCode(qint32 value) { m_salesManCode = value; }
    qint32 SalesManCode() const { return m_salesManCode; }
    void setBillTypeCode(qint32 value) { m_billTypeCode = value; }
    qint32 BillTypeCode() const { return m_billTypeCode; }
    void setItemGroupString(const QString& value) { m_itemGroupString = value; }
    const QString& ItemGroupString() const { return m_itemGroupString; }
    void setItemName(const QString& value) { m_itemName = value; }
    const QString& ItemName() const { return m_itemName; }
    void setItemCode(qint32 value) { m_itemCode = value; }
    qint32 ItemCode() const { return m_itemCode; }
    void setMCenterGroupString(const QString& value) { m_mCenterGroupString = value; }
    const QString& MCenterGroupString() const { return m_mCenterGroupString; }
    void setMCenterName(const QString& value) { m_mCenterName = value; }
    const QString& MCenterName() const { return m_mCenterName; }
    void setMCenterCode(qint32 value) { m_mCenterCode = value; }
    qint32 MCenterCode() const { return m_mCenterCode; }
    void setAccountGroupString(const QString& value) { m_accountGroupString = value; }
    const QString& AccountGroupString() const { return m_accountGroupString; }
    void setAccountName(const QString& value) { m_accountName = value; }
    const QString& AccountName() const { return m_accountName; }
    void setAccountCode(qint32 value) { m_accountCode = value; }
    qint32 AccountCode() const { return m_accountCode; }
    // How a transaction line moves stock: 1 in, -1 out (its signed stock quantity).
    void setStockDirection(int value) { m_stockDirection = value; }
    int StockDirection() const { return m_stockDirection; }
    void setSeriesCode(qint32 value) { m_seriesCode = value; }
    qint32 SeriesCode() const { return m_seriesCode; }

    // Whether the lists of a voucher type show and compare the lines' own MRP (else the item's):
    // purchases, their returns and opening stock by DisplayMRP, sales and their returns by
    // DisplaySaleMRP, approvals by DisplayApprovalMRP, every other type by DisplayStockMRP. The
    // result window's MRP column and the transaction query's MRP condition both follow it.
    static bool MRPShown(const clsConfigFeatureVoucherEntry* settings, int formType);
    // The transaction query: the item lines of the vouchers of a type (0: every type) in a
    // period, by date, AutoVchNo, number text, voucher code and line; the stock and approval
    // lines of invoices and stock vouchers, the order lines of orders (every type: the stock
    // and approval lines only, a stock transfer's issuing rows included, the centre being
    // each line's own). Criteria: series,
    // numbers, reference, party or its group, material centre or its group, item or its group,
    // shade, size, the item's sole, department, brand, type and style, the sale or purchase
    // type, the salesman, the MRP, price, amount and quantity comparisons, both narrations, the
    // tax percent and the discount ranges (a negative bound, a non-positive upper bound: open).
    // Rows: the voucher (Code, VchType, VchDate, VchNumber, TotalBillAmount, TotalQty), party
    // (AccountName; a stock transfer's receiving centre), MCenterName (the centre when the
    // company keeps several; a stock transfer's sending one), item, unit, shade, size, Quantity,
    // Price1, MRP, TaxAmount, DiscountAmt, AddDiscAmt, Amount (with tax), InventoryCode and
    // StockDirection.
    // Failures as the account voucher query's.
    std::optional<Rows> GetState(qint32 VchType, const QDate& StartingDate, const QDate& EndingDate) const;

    // The current stock query: the balance at EndingDate of each item by size, shade and sole
    // (the year's opening stock plus its movements up to the date, summed by item, size and
    // shade, and by MRP under the "Invoice MRP" method when prices are asked for), by item
    // name, size value and name, shade and sole. Criteria: material centre or its group, item
    // or its group, shade, size, the item's sole, department, brand, type and style, the item's
    // MRP, sale price (Price) and purchase price (Amount) "for One Item"; QuantityOn "for One
    // Item" with QuantityCond and Quantity keeps the lines whose balance passes (none with
    // another word or operator), else the lines whose balance is not 0. With DisplayPrice or
    // DisplayValue each line is priced by the company's valuation method and valued.
    // Rows: ItemCode, ItemName, UnitName, Quantity, MRP, Price, Amount; the size in
    // AccountCode and AccountName, the shade in MCenterCode and MCenterName, the sole's name in
    // AccountGroupString, the bar-code numbers of item, shade and size in InventoryCode,
    // ShadeCode and SizeCode. Failures as the other queries'.
    std::optional<Rows> GetState3(const QDate& EndingDate) const;

    // The account voucher query: the ledger lines of the vouchers of a type in a period, by
    // date, voucher number text, voucher code and line. Criteria: SeriesCode, FromNumber and
    // ToNumber (AutoVchNo), RefNumber (contained), RefDate (a day-first date), AccountCode,
    // AccountGroupString, ItemGroupString (a text the line's short narration contains),
    // LongNarration with LongNarrationCond, and Amount with AmountCond by AmountOn: "for
    // Account" tests each line's amount, "for Voucher" the voucher's credit total, every line of
    // a qualifying voucher being listed. Cancelled vouchers are not listed. Rows: Code,
    // VchDate, VchNumber, AccountName, the debit in Amount and the credit in Quantity.
    // Empty when nothing matches or no company is open; a RefDate that is no date is refused
    // with a message (empty list); any other failure is reported and gives no list.
    std::optional<Rows> GetState1(qint32 VchType, const QDate& StartingDate, const QDate& EndingDate) const;

private:
    // The reference date criterion: true with date invalid when none is given, false (told)
    // for a text that is no date.
    bool ReferenceDate(QDate& date) const;
    // An item's price by one of the line-based valuation methods (1 FIFO, 2 LIFO, 3 last
    // purchase, 4 last inward, 5 last sale, 7 weighted average) of the valuation, over its
    // period: for FIFO and LIFO the value of the quantity, else a price per unit. 0 (reported)
    // when the valuation fails.
    double GetItemPrice(clsStockValuation& valuation, qint32 item, int method, double quantity) const;
    qint32 m_inventoryCode = 0;
    double m_totalBillAmount = 0;
    double m_totalQty = 0;
    double m_price1 = 0;
    QString m_unitName;
    QString m_vchNumber;
    qint32 m_vchType = 0;
    QDate m_vchDate;
    qint32 m_code = 0;
    bool m_displayValue = false;
    bool m_displayPrice = false;
    qint32 m_prodStyleCode = 0;
    qint32 m_prodTypeCode = 0;
    qint32 m_prodCompanyCode = 0;
    qint32 m_departmentCode = 0;
    QString m_refDate;
    QString m_refNumber;
    qint32 m_soleCode = 0;
    qint32 m_toNumber = 0;
    qint32 m_fromNumber = 0;
    QString m_sizeName;
    qint32 m_sizeCode = 0;
    QString m_shadeName;
    double m_addDiscAmtTo = 0;
    double m_addDiscAmtFrom = 0;
    double m_discAmtTo = 0;
    double m_discAmtFrom = 0;
    qint32 m_shadeCode = 0;
    double m_addDiscAmt = 0;
    double m_addDiscTo = 0;
    double m_addDiscFrom = 0;
    double m_discountAmt = 0;
    double m_discountTo = 0;
    double m_discountFrom = 0;
    double m_taxAmount = 0;
    double m_taxPercent = 0;
    QString m_itemNarrationCond;
    QString m_itemNarration;
    QString m_longNarrationCond;
    QString m_longNarration;
    double m_quantity = 0;
    QString m_quantityCond;
    QString m_quantityOn;
    double m_amount = 0;
    QString m_amountCond;
    QString m_amountOn;
    double m_mrp = 0;
    QString m_mrpCond;
    QString m_mrpOn;
    double m_price = 0;
    QString m_priceCond;
    QString m_priceOn;
    qint32 m_salesManCode = 0;
    qint32 m_billTypeCode = 0;
    QString m_itemGroupString;
    QString m_itemName;
    qint32 m_itemCode = 0;
    QString m_mCenterGroupString;
    QString m_mCenterName;
    qint32 m_mCenterCode = 0;
    QString m_accountGroupString;
    QString m_accountName;
    qint32 m_accountCode = 0;
    qint32 m_seriesCode = 0;
    int m_stockDirection = 1;
};
