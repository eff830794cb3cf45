#pragma once
#include "clsMasterItemInfo.h"
#include "frmRecordWindow.h"

class QGroupBox;

// "Item Price Information": an item's prices, tax rates, tax type, accounts, valuation method,
// default invoice quantity and stock levels. Two uses:
//
//  - the item window keeps one as the holder of its price fields (Companion): it fills the
//    lists, shows the optional fields, and moves values between its price record and the
//    fields (ShowRecord, CollectRecord). Ok (F12), Esc twice and the close box only hide it:
//    what was typed stays for the item's save, whatever the item window's mode;
//  - the price and critical level lists open it on its own for a stored item (Code and Name1):
//    it loads the item's prices; Ok asks the modify password and saves them ("Master
//    Successfully Modified", SavedMasterName Name1 with mode 2) and it closes. Its valuation
//    method and account lists are not filled there: the stored method and accounts are kept.
//
// Leaving "M. R. P." gives a zero retail, minimum or self-value price the M.R.P.; leaving the
// M.R.P. or a tax rate proposes the retail price (M.R.P. less the sale tax it includes, when
// the M.R.P. includes tax) and the purchase price (M.R.P. less the purchase tax percentage),
// and leaving a typed "G Profit %" the retail price from the purchase price (an empty margin
// changes no price); for a stored item only
// prices that are 0 are proposed. Proposals are rounded to the paisa.
class frmMasterItemPrice : public frmRecordWindow
{
    Q_OBJECT
    Q_PROPERTY(int Code READ Code WRITE setCode)
    Q_PROPERTY(QString Name1 READ Name1 WRITE setName1)
    Q_PROPERTY(bool SubForm READ SubForm WRITE setSubForm)
public:
    // Field indexes: txtSmartText1 for the retail price and the M.R.P., txtSmartCombo for the
    // lists, txtSmartText for the others.
    enum Field {
        RetailPrice = 0, PurchasePrice = 1, MRP = 2, MinSalesPrice = 3, SelfValuePrice = 4, ValuationMethod = 5,
        CriticalSwitch = 6, MinimumQty = 7, MinimumDays = 8, ReOrderQty = 9, ReOrderDays = 10, MaximumQty = 11,
        MaximumDays = 12, SalesAccount = 13, PurchAccount = 14, TaxType = 15, SaleDiscount = 16, DefaultQty = 19,
        SaleTax = 20, PurchTax = 21, PurchDiscount = 22, GrossProfit = 23
    };

    explicit frmMasterItemPrice(QWidget* parent = nullptr);
    ~frmMasterItemPrice() override;

    int Code() const { return m_code; }
    void setCode(int code) { m_code = code; }
    QString Name1() const { return m_name1; }
    void setName1(const QString& name) { m_name1 = name; }
    bool SubForm() const { return m_subForm; }
    void setSubForm(bool subForm) { m_subForm = subForm; }
    // Held by the item window: never loads or saves a record of its own.
    void setCompanion(bool companion) { m_companion = companion; }

    clsRecord* Record() override { return &objMasterItemInfo; }
    bool MainCommand() override;

    // The tax types, the company's default first; any other default leaves the list empty.
    void FillTaxTypes(const QString& defaultType);
    // The valuation methods, and the sales and purchase accounts (each by name and by alias).
    void FillValuationMethods();
    void FillAccounts();
    // Record to fields and fields to record. A list without a chosen row leaves the record's
    // value alone (the stored method and accounts of an item whose lists are not filled).
    void ShowRecord(const clsMasterItemInfo& record);
    void CollectRecord(clsMasterItemInfo& record);
    // Empties the prices, rates, levels and accounts for the next item; the valuation method
    // and tax type stay.
    void ClearPrices();
    double PurchasePriceValue();
    // 1 "Taxable", 2 "Tax Paid", 3 "Tax Free" for the field's text (the list's first entry when
    // it is empty); 0 for any other text.
    int ItemTaxTypeCode();
    static QString ItemTaxTypeName(int code);

    SmartTextBox* Field(int index) const;

protected:
    void ClassToControl() override;
    bool ControlToClass() override;
    void Saved() override;
    void showEvent(QShowEvent* event) override;

private:
    bool SavesItself() const { return !m_companion && m_code != 0 && !m_name1.isEmpty(); }
    double Value(int index);
    void SetValue(int index, double value);
    void MRPValidate();
    void ProposeFromMRP();
    void ProposeFromProfit();

    clsMasterItemInfo objMasterItemInfo;
    QGroupBox* m_critical = nullptr;
    int m_code = 0;
    QString m_name1;
    bool m_subForm = false;
    bool m_companion = false;
    bool m_loaded = false;
    // The M.R.P. as the window last showed or proposed from it.
    double m_mrpSeen = 0;
};
