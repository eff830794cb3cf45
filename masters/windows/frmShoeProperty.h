#pragma once
#include "clsShoePropertyMaster.h"
#include "frmMasterWindow.h"

#include <memory>

// The window of sizes (FormType 51), shades (52) and sole numbers (53), named on screen by the
// company's inventory labels (Label7, Label6, Label5). Beside the name and the discontinued
// switch it keeps the bar code number, shown unless numbers are given automatically
// (AutoGenrateBarCode), the company prints no bar codes on invoices (InvoiceBarCode), or the
// kind is a sole number; a shade also shows its manufacturing and expiry months
// (MfgExpDateShade) and its price (MRPforShade).
//
// A bar code must not be 0 nor another master's of the kind; an automatic one is the largest
// of the kind plus 1, given inside the save. An expiry month comes after the manufacturing
// month or, without one, after the present month. In modify mode Alt also pages with Home and
// End, Ctrl+D and Alt+D delete while Delete is enabled (an invoice opens the window with
// DisableDelete), and F5 opens the master list only in add mode.
class frmShoeProperty : public frmMasterWindow
{
    Q_OBJECT
    Q_PROPERTY(int FormType READ FormType WRITE setFormType)
public:
    enum Field { Name = 0, BarCode = 1, MfgDate = 2, ExpDate = 3, MRP = 4, Discontinue = 5 };
    static constexpr int HeadingIndex = 101;

    explicit frmShoeProperty(QWidget* parent);
    ~frmShoeProperty() override;

    int FormType() const { return m_formType; }
    void setFormType(int value) { m_formType = value; }
    clsMasterRecord* MasterRecord() override { return m_record.get(); }

protected:
    void PrepareWindow() override;
    int RightMasterType() const override { return m_formType; }
    bool ValidateBeforeNameLookUp() override;
    bool ValidateKind() override;
    void ClassToControl() override;
    bool ControlToClass() override;
    bool WindowKey(QKeyEvent* event) override;

private:
    bool BarCodeShown() const;
    // The number the bar code box begins with (0 for none).
    qint64 TypedBarCode() const;
    void BarCodeCheck(bool& Cancel);
    void MonthCheck(int index, bool& Cancel);

    int m_formType = 0;
    std::unique_ptr<clsShoePropertyMaster> m_record;
};
