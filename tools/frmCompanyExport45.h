#pragma once
#include "clsExchangeFile.h"
#include "frmEntryDialog.h"

class SmartStatusBar;

// The options of the Tally 4.5 exports, one window for two: masters (FormType 56: the file,
// whether opening balances go too, which masters) and vouchers (57: the file, the voucher
// type, the names and forms of cash sales and purchases, the dates). The choices are
// remembered in the company's entry settings; the file is the kind's exchange file
// (clsExchangeFile), the one its import offers next. The file name must end in ".SDF"; an
// existing file (the one the export would write: an absolute path as typed, any other name in
// the program folder) is replaced only when the user says so. The button (and F12) runs the
// export once and is then disabled; a written file is told by name with what it holds, a
// refused one with why.
class frmCompanyExport45 : public frmEntryDialog
{
    Q_OBJECT
    Q_PROPERTY(int FormType READ FormType WRITE setFormType)
public:
    static constexpr int MastersForm = 56;
    static constexpr int VouchersForm = 57;

    explicit frmCompanyExport45(QWidget* parent = nullptr);
    ~frmCompanyExport45() override;

    static void Register();

    int FormType() const { return m_formType; }
    void setFormType(int value) { m_formType = value; }

    // The button's action (also F12). True when the file was written.
    bool cmdSmartButton_Click();

protected:
    bool ConfirmCommand() override { return cmdSmartButton_Click(); }
    void showEvent(QShowEvent* event) override;

private:
    void CheckFormType();
    void txtSmartText_Validate(int index, bool& cancel);
    // Whether the file may be written: a new file, or an existing one the user lets go.
    bool txtSmartText_ValidateFileName();
    clsExchangeFile::Kind ExchangeKind() const;
    int ChosenCode() const;

    int m_formType = 0;
    bool m_loaded = false;
    SmartStatusBar* m_statusBar = nullptr;
};
