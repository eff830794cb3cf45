#pragma once
#include "frmConfigPrintDocument.h"

#include <memory>

class clsConfigPrintVoucher;

// "Document Configuration" of an accounting voucher type (receipt, contra, journal, debit
// and credit notes, payment): title, terms, signatory line, layout, amount marks, page
// eject, designed format and duplicate-number policy.
class frmConfigPrintVoucher : public frmConfigPrintDocument
{
    Q_OBJECT
public:
    explicit frmConfigPrintVoucher(QWidget* parent = nullptr);
    ~frmConfigPrintVoucher() override;

    clsRecord* Record() override;

protected:
    QString TypeCaption() const override;
    void SetRecordKey() override;
    bool ValidateFields() override;
    bool ControlToClass() override;

private:
    std::unique_ptr<clsConfigPrintVoucher> objConfigPrintVoucher;
};
