#pragma once
#include "frmTransEntryDialog.h"

// "Exise Detail" of a purchase, a sales return or a purchase return: whether the MODVAT details
// are recorded (txtSmartText 1, Yes/No, No when empty at showing), the register the credit is
// adjusted in (txtSmartCombo 2, one of the two MODVAT registers; kept in the voucher's register
// entry),
// the document (3) and the BED and AED amounts (4, 5). RG 23C-II keeps no AED: with it chosen
// the AED field and its caption are hidden (the amount is still read). The register field is
// left only with a register chosen.
//
// Esc on the remembered field (the first one at showing, or the field of a first Esc) or the
// close box leaves it unanswered (exec gives Rejected); Ok and F12 answer it, also from a
// register field that refuses to be left.
class frmTransModvat : public frmTransEntryDialog
{
    Q_OBJECT
public:
    enum Field { Update = 1, AdjustIn = 2, Document = 3, BEDAmount = 4, AEDAmount = 5 };

    explicit frmTransModvat(QWidget* parent = nullptr);

    // The register the AED fields are hidden for.
    static QString NoAedRegister() { return QStringLiteral("RG 23C-II Register"); }
    // The chosen register; empty when none is chosen.
    QString AdjustInRegister() const;
    // The register chosen (one of the list's names; empty chooses none).
    void setAdjustInRegister(const QString& listName);
    // The list's name of a register the register record knows by its own name, and back
    // ("RG 23C - II" and "RG 23C-II Register"; RG 23A-II for any other).
    static QString RegisterOfRecord(const QString& recordName);
    static QString RecordRegister(const QString& listName);

protected:
    QWidget* FirstField() const override;
    void showEvent(QShowEvent* event) override;

private:
    void ApplyAedRule();
};
