#pragma once
#include "frmConfigPrintDocument.h"

#include <memory>

class clsConfigPrintInvoice;

// "Invoice Configuration" of an inventory document type: heading, title, message line, page
// eject, paper feeds, built-in layout, designed format and duplicate-number policy.
class frmConfigPrintInvoice : public frmConfigPrintDocument
{
    Q_OBJECT
public:
    explicit frmConfigPrintInvoice(QWidget* parent = nullptr);
    ~frmConfigPrintInvoice() override;

    clsRecord* Record() override;

protected:
    QString TypeCaption() const override;
    void PrepareForType() override;
    bool CentreHeading() const override { return false; }
    void SetRecordKey() override;
    bool ValidateFields() override;
    void ClassToControl() override;

private:
    std::unique_ptr<clsConfigPrintInvoice> objConfigPrintInvoice;
};
