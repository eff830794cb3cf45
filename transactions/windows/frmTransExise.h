#pragma once
#include "frmTransEntryDialog.h"

// "Exise Detail" of a sales invoice: whether excise applies (txtSmartText 1, Yes/No), the
// excise document (2), the assessable value (3), the BED rate and amount (4, 5), the AED rate
// and amount (6, 7), and the date and time of the invoice and of the removal of the goods (8,
// 9). Fields 2 to 9 are open only while field 1 reads Yes. It checks and stores nothing: the
// invoice window fills it, shows it before each save and reads it back into the voucher.
//
// Esc on the remembered field (the first one right after showing) or the close box leaves it
// unanswered (exec gives Rejected); Ok and F12 answer it. Any other key forgets the remembered
// field.
class frmTransExise : public frmTransEntryDialog
{
    Q_OBJECT
public:
    enum Field {
        Applicable = 1,
        Document = 2,
        Value = 3,
        BEDRate = 4,
        BEDAmount = 5,
        AEDRate = 6,
        AEDAmount = 7,
        InvoiceTime = 8,
        RemovalTime = 9
    };

    explicit frmTransExise(QWidget* parent = nullptr);

protected:
    QWidget* FirstField() const override;

private:
    void ApplicableChanged();
};
