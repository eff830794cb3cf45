#pragma once
#include "clsConfigPrintRow.h"

#include <QString>
#include <array>

// The after-save printing control (PrintConfig row 1001, 0): per document type "N" nothing,
// "P" print at once or "A" ask, and the text-mode print method; or, for the purpose
// "GENRATE_ITEM_SERIAL", the item-serial control (row 1002, 0): per inventory document type
// "Y" when item serial numbers are made for its units.
class clsConfigPrintControl : public clsConfigPrintRow
{
public:
    clsConfigPrintControl();

    // "GENRATE_ITEM_SERIAL" selects row 1002, anything else row 1001.
    QString FormType() const { return m_formType; }
    void setFormType(const QString& v);

    QString ShortageStock() const { return Value(19); }
    void setShortageStock(const QString& v) { setValue(19, v); }
    QString ExcessStock() const { return Value(18); }
    void setExcessStock(const QString& v) { setValue(18, v); }
    QString OpeningStock() const { return Value(17); }
    void setOpeningStock(const QString& v) { setValue(17, v); }
    QString PrintMethod() const { return m_printMethod; }
    void setPrintMethod(const QString& v) { m_printMethod = v; }
    QString MaterialReceipt() const { return Value(16); }
    void setMaterialReceipt(const QString& v) { setValue(16, v); }
    QString MaterialIssue() const { return Value(15); }
    void setMaterialIssue(const QString& v) { setValue(15, v); }
    QString PurchaseVoucher() const { return Value(14); }
    void setPurchaseVoucher(const QString& v) { setValue(14, v); }
    QString SalesVoucher() const { return Value(13); }
    void setSalesVoucher(const QString& v) { setValue(13, v); }
    QString CreditNote() const { return Value(12); }
    void setCreditNote(const QString& v) { setValue(12, v); }
    QString DebitNote() const { return Value(11); }
    void setDebitNote(const QString& v) { setValue(11, v); }
    QString Contra() const { return Value(10); }
    void setContra(const QString& v) { setValue(10, v); }
    QString Journal() const { return Value(9); }
    void setJournal(const QString& v) { setValue(9, v); }
    QString Receipt() const { return Value(8); }
    void setReceipt(const QString& v) { setValue(8, v); }
    QString Payment() const { return Value(7); }
    void setPayment(const QString& v) { setValue(7, v); }
    QString PurchaseReturn() const { return Value(6); }
    void setPurchaseReturn(const QString& v) { setValue(6, v); }
    QString SalesReturn() const { return Value(5); }
    void setSalesReturn(const QString& v) { setValue(5, v); }
    QString PurchaseInvoice() const { return Value(4); }
    void setPurchaseInvoice(const QString& v) { setValue(4, v); }
    QString SalesInvoice() const { return Value(3); }
    void setSalesInvoice(const QString& v) { setValue(3, v); }
    QString PurchaseOrder() const { return Value(2); }
    void setPurchaseOrder(const QString& v) { setValue(2, v); }
    QString SalesOrder() const { return Value(1); }
    void setSalesOrder(const QString& v) { setValue(1, v); }

    // Column Sn of the row, n from 1 to 19 (empty for any other n).
    QString Value(int column) const;
    void setValue(int column, const QString& v);

    static constexpr long PrintingControlCode = 1001;
    static constexpr long ItemSerialCode = 1002;
    static QString PrintingControl() { return QStringLiteral("PRINTING_CONTROL"); }
    static QString GenrateItemSerial() { return QStringLiteral("GENRATE_ITEM_SERIAL"); }

    // The column of a voucher type in row 1001 (0 for a type without one: it never prints
    // after saving) and in row 1002 (0: never serial numbers).
    static int AfterSaveColumn(int vchType);
    static int ItemSerialColumn(int vchType);

protected:
    std::vector<clsRecordColumn> Columns() override;
    void AfterLoad() override;

private:
    QString m_formType;
    QString m_printMethod;
    std::array<QString, 20> m_values;
};
