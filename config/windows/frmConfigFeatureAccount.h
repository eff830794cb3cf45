#pragma once
#include "frmConfigWindow.h"

#include <memory>

class clsConfigFeatureAccount;

// "Company Features Accounting - Modify": the fourteen accounting switches. After a save the
// company takes the window's record and the accounting menu items are shown or hidden.
class frmConfigFeatureAccount : public frmConfigWindow
{
    Q_OBJECT
public:
    explicit frmConfigFeatureAccount(QWidget* parent = nullptr);
    ~frmConfigFeatureAccount() override;

    clsConfigRecord* Record() override;

protected:
    void ClassToControl() override;
    bool ControlToClass() override;
    void HandOver() override;

private:
    std::shared_ptr<clsConfigFeatureAccount> objConfigAccount;
};
