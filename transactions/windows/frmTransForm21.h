#pragma once
#include "frmTransEntryDialog.h"

#include <QStringList>

// The particulars of a tractor sold, for its sale certificate: the sales invoice of the sale
// (its number, checked against the sales invoices of the open year, fills the date and the
// serial number) and the vehicle's class, capacity, fuel, cylinders, year, seats, weights,
// colour and body. The dialog writes nothing: its opener reads InvoiceCode and Particulars
// (the texts of fields 1 to 12) once it is closed, and Confirmed tells whether it was left by
// Ok or F12 (Esc and the close box leave it unconfirmed).
class frmTransForm21 : public frmTransEntryDialog
{
    Q_OBJECT
    Q_PROPERTY(int InvoiceCode READ InvoiceCode)
    Q_PROPERTY(QStringList Particulars READ Particulars)
    Q_PROPERTY(bool Confirmed READ Confirmed)
public:
    enum Field {
        VchNo = 0, Date = 1, SrNumber = 2, Vehicle = 3, Capacity = 4, Fuel = 5, Cylinders = 6, MfgYear = 7,
        Seating = 8, UnladenWt = 9, Colour = 10, GrossWt = 11, Body = 12
    };

    explicit frmTransForm21(QWidget* owner = nullptr);
    static void Register();

    int InvoiceCode() const { return m_invoiceCode; }
    QStringList Particulars() const;
    bool Confirmed() const { return m_confirmed; }
    // The field of an index: a text field or a pick field.
    SmartTextBox* Field(int index) const;

protected:
    QWidget* FirstField() const override;
    bool Ok() override;

private:
    void ValidateNumber(bool& cancel);

    int m_invoiceCode = 0;
    bool m_confirmed = false;
};
