#pragma once
#include "frmTransEntryDialog.h"

// The sales invoice a sales return is made against: the user types its number (txtSmartText 1,
// upper case); leaving the field looks it up among the sales invoices of the open financial
// year and shows its date, party and bill amount (fields 2 to 4, shown only). A number no
// sales invoice of the year has keeps the focus in the field, told under it with the bell; an empty
// number closes the dialog with no invoice. Every way of closing hands back the voucher code
// of the last invoice found (InvoiceCode), 0 when none was found in this dialog.
//
// No title bar, no button: one Esc, F12 anywhere, and Enter or Down in the date or amount field
// close it (the box comes up on the way into every return's lines, asked for or not).
class frmTransInvDate : public frmTransEntryDialog
{
    Q_OBJECT
    Q_PROPERTY(QString FormHeadder READ FormHeadder WRITE setFormHeadder)
    Q_PROPERTY(QString InvoiceNumber READ InvoiceNumber WRITE setInvoiceNumber)
    Q_PROPERTY(int InvoiceCode READ InvoiceCode WRITE setInvoiceCode)
public:
    enum Field { Number = 1, Date = 2, Party = 3, Amount = 4 };

    explicit frmTransInvDate(QWidget* parent = nullptr);

    QString FormHeadder() const { return m_formHeadder; }
    void setFormHeadder(const QString& value) { m_formHeadder = value; }
    // The number the field shows when the dialog is first shown.
    QString InvoiceNumber() const { return m_invoiceNumber; }
    void setInvoiceNumber(const QString& value) { m_invoiceNumber = value; }
    int InvoiceCode() const { return m_invoiceCode; }
    void setInvoiceCode(int value) { m_invoiceCode = value; }
    int FoundInvoiceCode() const { return m_foundInvoiceCode; }

    // Looks the number up (see above); false when no sales invoice of the year has it.
    bool CheckNumber(const QString& number);

protected:
    QWidget* FirstField() const override;
    void Leaving() override;
    void showEvent(QShowEvent* event) override;

private:
    void NumberLeaving(bool& cancel);
    void ClosingKey(int& keyCode);

    QString m_formHeadder;
    QString m_invoiceNumber;
    int m_invoiceCode = 0;
    int m_foundInvoiceCode = 0;
    bool m_loaded = false;
};
