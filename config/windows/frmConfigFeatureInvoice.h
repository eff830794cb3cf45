#pragma once
#include "frmConfigWindow.h"

#include <memory>

class clsConfigFeatureInvoice;
class frmMasterOpField;

// "Advance Invoice Features - Modify": the twenty-one invoice switches, the account of the
// additional discount (chosen only while the additional discount column is on) and, through
// the optional fields dialog opened from "Item wise Description", the optional fields of
// invoice lines. A company without the row sees every switch "No" and no account.
class frmConfigFeatureInvoice : public frmConfigWindow
{
    Q_OBJECT
public:
    // The text of the account list's first row, which stands for no account (code 0).
    static QString NoneText();

    explicit frmConfigFeatureInvoice(QWidget* parent = nullptr);
    ~frmConfigFeatureInvoice() override;

    clsRecord* Record() override;
    frmMasterOpField* OpFieldDialog() const { return m_opField; }

protected:
    void ClassToControl() override;
    bool ControlToClass() override;
    bool ValidateFields() override;
    void HandOver() override;

private:
    std::shared_ptr<clsConfigFeatureInvoice> objConfigFeatureInvoice;
    frmMasterOpField* m_opField = nullptr;
};
