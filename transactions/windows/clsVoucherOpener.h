#pragma once
#include "clsWindowRight.h"

#include <QString>

class QWidget;

// What the opener of a voucher entry window sets before the window is first shown (by the
// window opener's properties): the voucher type, a stored voucher, whether the window opens
// over another one, and whether the stored voucher is only the template of a new one. The
// invoice frame and the accounting voucher window share it; each declares the four
// properties for the opener, reading and writing these members.
//
// Every road to a voucher window comes through these properties, so the right is asked here,
// once, as the window opens: a stored voucher (not a template) is modified, anything else is
// entered as a new voucher of the type.
class clsVoucherOpener : public clsWindowRight
{
public:
    virtual ~clsVoucherOpener() = default;

    // The voucher type the window serves (0: the window picks it when it sets itself up).
    int FormType() const { return m_formType; }
    void setFormType(int voucherType)
    {
        m_formType = voucherType;
        FormTypeSet();
    }
    // A stored voucher to show (0: a new voucher).
    int InvoiceCode() const { return m_invoiceCode; }
    void setInvoiceCode(int value) { m_invoiceCode = value; }
    // Opened over another window (a voucher reached from a report or a list).
    bool SubForm() const { return m_subForm; }
    void setSubForm(bool value) { m_subForm = value; }
    // The stored voucher is the template of a new one, saved under a new number.
    bool SecondCopy() const { return m_secondCopy; }
    void setSecondCopy(bool value) { m_secondCopy = value; }

    // Before a print of the shown voucher is asked or made (Alt+P, the print after a save): the
    // kind's Print item. Refused, the user is told and is neither asked nor shown a format to
    // pick; the printers ask the same again for every other road to a print.
    bool MayPrint() const;
    // The notice of a voucher saved in a window opened over another one, which then closes:
    // it names the window the keys go back to.
    static QString SavedOverText(const QString& notice, const QWidget* window);

protected:
    // A window that keeps the type in a part of its own follows it here.
    virtual void FormTypeSet() {}
    // The type the window opens on when the opener names none (0 stays 0: not restricted).
    virtual int DefaultType() const { return m_formType; }
    bool AskRight() override;

    int m_formType = 0;
    int m_invoiceCode = 0;
    bool m_subForm = false;
    bool m_secondCopy = false;
};
