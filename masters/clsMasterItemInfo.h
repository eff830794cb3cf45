#pragma once
#include "clsRecord.h"

#include <memory>
#include <vector>

class dbRecordset;

// The commercial side of one item, kept in 21 columns of the item's own Master row: prices,
// sale and purchase tax percentages and discounts, the quantity proposed on invoices, gross
// profit, stock valuation method (1 to 11), sales and purchase accounts, tax type (1
// taxable, 2 tax paid, 3 tax free) and critical stock levels.
//
// It never creates an item's row (clsMasterItem does): a save always updates the row of an
// item of Code, and fails without Saved when there is none. Its delete is the item's delete,
// with every refusal and side row of clsMasterItem. It has no name and no navigation.
//
// Besides one item it offers three operations over every item of the company: the price list
// (GetState), the critical level list (GetCriticalLavel) and the bulk price formulas
// (UpdateItemPrice).
class clsMasterItemInfo : public clsRecord
{
public:
    clsMasterItemInfo();

    long Code() const { return m_code; }
    void setCode(long value) { m_code = value; }
    // The item's name and alias: filled in the lists' records only.
    const QString& Name1() const { return m_name; }
    void setName1(const QString& value) { m_name = value; }
    const QString& Alias() const { return m_alias; }
    void setAlias(const QString& value) { m_alias = value; }
    double SalesPrice() const { return m_salesPrice; }
    void setSalesPrice(double value) { m_salesPrice = value; }
    double PurchPrice() const { return m_purchPrice; }
    void setPurchPrice(double value) { m_purchPrice = value; }
    double MRP() const { return m_mrp; }
    void setMRP(double value) { m_mrp = value; }
    double MinSalesPrice() const { return m_minSalesPrice; }
    void setMinSalesPrice(double value) { m_minSalesPrice = value; }
    double SelfValuePrice() const { return m_selfValuePrice; }
    void setSelfValuePrice(double value) { m_selfValuePrice = value; }
    long StkValMethodCode() const { return m_stkValMethodCode; }
    void setStkValMethodCode(long value) { m_stkValMethodCode = value; }
    int ItemTaxTypeCode() const { return m_itemTaxTypeCode; }
    void setItemTaxTypeCode(int value) { m_itemTaxTypeCode = value; }
    // The sales account; in the price list's records the item's group code instead.
    long SalesAccCode() const { return m_salesAccCode; }
    void setSalesAccCode(long value) { m_salesAccCode = value; }
    // The sales account's name (looked up by a load); in the price list's records the item's
    // code path instead.
    const QString& SalesAccName() const { return m_salesAccName; }
    void setSalesAccName(const QString& value) { m_salesAccName = value; }
    long PurchAccCode() const { return m_purchAccCode; }
    void setPurchAccCode(long value) { m_purchAccCode = value; }
    const QString& PurchAccName() const { return m_purchAccName; }
    void setPurchAccName(const QString& value) { m_purchAccName = value; }
    double MinimumQty() const { return m_minimumQty; }
    void setMinimumQty(double value) { m_minimumQty = value; }
    double ReOrderQty() const { return m_reOrderQty; }
    void setReOrderQty(double value) { m_reOrderQty = value; }
    double MaximumQty() const { return m_maximumQty; }
    void setMaximumQty(double value) { m_maximumQty = value; }
    int MinimumDays() const { return m_minimumDays; }
    void setMinimumDays(int value) { m_minimumDays = value; }
    int ReOrderDays() const { return m_reOrderDays; }
    void setReOrderDays(int value) { m_reOrderDays = value; }
    int MaximumDays() const { return m_maximumDays; }
    void setMaximumDays(int value) { m_maximumDays = value; }
    double Discount() const { return m_discount; }
    void setDiscount(double value) { m_discount = value; }
    double InvoiceDefaultQty() const { return m_invoiceDefaultQty; }
    void setInvoiceDefaultQty(double value) { m_invoiceDefaultQty = value; }
    // Sale tax percentage.
    double Tax() const { return m_tax; }
    void setTax(double value) { m_tax = value; }
    double TaxPurch() const { return m_taxPurch; }
    void setTaxPurch(double value) { m_taxPurch = value; }
    double DiscountPurch() const { return m_discountPurch; }
    void setDiscountPurch(double value) { m_discountPurch = value; }
    double GProfit() const { return m_gProfit; }
    void setGProfit(double value) { m_gProfit = value; }

    // Deletes the item through clsMasterItem; Deleted follows only when it is gone.
    bool Delete() override;

    // The price list: the items under the code path strParentCodeStr (all for empty text)
    // whose sale price, purchase price, M.R.P., discount and sale tax lie within the bounds
    // (a negative bound: none on that side), in name order, each with Code, Name1, Alias,
    // SalesAccCode (the group's code), SalesAccName (the item's code path), SalesPrice,
    // PurchPrice, MRP, MinSalesPrice, SelfValuePrice, Discount and Tax. Empty when no
    // company is open or the reading failed.
    std::vector<std::shared_ptr<clsMasterItemInfo>> GetState(const QString& strParentCodeStr, double dblFromSale,
                                                              double dblToSale, double dblFromPurch, double dblToPurch,
                                                              double dblFromMRP, double dblToMRP, double dblFromDISC,
                                                              double dblToDISC, double dblFromTax, double dblToTax);
    // The critical level list: every item under the code path (all for empty text), whatever
    // its levels, in name order, with Code, Name1, Alias, MinimumQty, ReOrderQty and
    // MaximumQty.
    std::vector<std::shared_ptr<clsMasterItemInfo>> GetCriticalLavel(const QString& strParentCodeStr);
    // Recomputes one price column of every item from its own columns, in one statement:
    // 1 sale price = M.R.P. less the sale tax it includes (an item whose tax is -100 keeps
    // its price), 2 sale price = M.R.P., 3 M.R.P. = sale price, 4 M.R.P. = minimum sale
    // price, 5 purchase price = M.R.P. less the purchase tax percentage (D2), 6 purchase
    // price = M.R.P., 7 purchase price = minimum sale price. Methods 1 and 5 round to two
    // decimals as clsString::RoundIt does. False for any other method (nothing runs) and
    // when the statement failed.
    bool UpdateItemPrice(long lngMethodCode);
    // How many items UpdateItemPrice would give another price by the method; -1 for any other
    // method, when no company is open or the reading failed.
    long PriceChanges(long lngMethodCode);

protected:
    std::vector<clsRecordColumn> KeyColumns() override;
    std::vector<clsRecordColumn> Columns() override;
    void PrepareSave() override;
    void AfterLoad() override;

private:
    // A list's record of the row's Code, Name and Alias (its first three fields).
    static std::shared_ptr<clsMasterItemInfo> ListEntry(const dbRecordset& row);

    long m_code = 0;
    QString m_name;
    QString m_alias;
    double m_salesPrice = 0;
    double m_purchPrice = 0;
    double m_mrp = 0;
    double m_minSalesPrice = 0;
    double m_selfValuePrice = 0;
    long m_stkValMethodCode = 0;
    int m_itemTaxTypeCode = 0;
    long m_salesAccCode = 0;
    QString m_salesAccName;
    long m_purchAccCode = 0;
    QString m_purchAccName;
    double m_minimumQty = 0;
    double m_reOrderQty = 0;
    double m_maximumQty = 0;
    int m_minimumDays = 0;
    int m_reOrderDays = 0;
    int m_maximumDays = 0;
    double m_discount = 0;
    double m_invoiceDefaultQty = 0;
    double m_tax = 0;
    double m_taxPurch = 0;
    double m_discountPurch = 0;
    double m_gProfit = 0;
};
