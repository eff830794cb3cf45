#pragma once
#include "frmConfigWindow.h"

#include <memory>

class clsConfigFeatureExise;

// "Company Exise Details - Modify": the company's excise registration details. After a save
// the company takes the window's record; no menu changes.
class frmConfigFeatureExise : public frmConfigWindow
{
    Q_OBJECT
public:
    explicit frmConfigFeatureExise(QWidget* parent = nullptr);
    ~frmConfigFeatureExise() override;

    clsConfigRecord* Record() override;

    // Fills the "Type of Duty" list with "AED" and "SED".
    void FillAedSedMethod();
    // The code of the duty type in the field: 1 "AED", 2 "SED", else 0.
    int GetAedSedMethod();
    // The name of a duty code: 1 "AED", 2 "SED", else empty text.
    static QString SetAedSedMethod(int code);

protected:
    void ClassToControl() override;
    bool ControlToClass() override;
    void HandOver() override;

private:
    std::shared_ptr<clsConfigFeatureExise> objConfigExise;
};
