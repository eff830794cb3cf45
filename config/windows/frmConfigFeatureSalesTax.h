#pragma once
#include "frmConfigWindow.h"

#include <memory>

class clsConfigFeatureSalesTax;

// "Company Features Sales Tax - Modify": registration numbers, VAT and, while invoices show
// the tax in a column of its own, the account the tax is posted to and whether MRP includes
// the tax. After a save the company takes the window's record.
class frmConfigFeatureSalesTax : public frmConfigWindow
{
    Q_OBJECT
public:
    explicit frmConfigFeatureSalesTax(QWidget* parent = nullptr);
    ~frmConfigFeatureSalesTax() override;

    clsRecord* Record() override;

protected:
    void ClassToControl() override;
    bool ControlToClass() override;
    bool ValidateFields() override;
    void HandOver() override;

private:
    std::shared_ptr<clsConfigFeatureSalesTax> objConfigSalesTax;
};
