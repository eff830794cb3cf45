#pragma once
#include "frmConfigWindow.h"

#include <memory>

class clsConfigFeature;

// "Company Features Modify": edits the general features. After a save the company takes
// the window's record, the auto-backup timer follows the new minutes and the excise and TDS
// menu items are shown or hidden.
class frmConfigFeature : public frmConfigWindow
{
    Q_OBJECT
public:
    explicit frmConfigFeature(QWidget* parent = nullptr);
    ~frmConfigFeature() override;

    clsConfigRecord* Record() override;

protected:
    bool BeforeSave() override;
    void ClassToControl() override;
    bool ControlToClass() override;
    void HandOver() override;

private:
    std::shared_ptr<clsConfigFeature> objConfigFeature;
};
