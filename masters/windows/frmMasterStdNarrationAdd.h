#pragma once
#include "clsMasterStdNarration.h"
#include "frmMasterWindow.h"

// The standard narration window: a voucher type and the narration's two lines. The opener
// passes the code of a narration to alter in NarrationCode (0: add mode) and may preselect
// a voucher type (VchType). Adding asks no password; altering asks the modify password and
// keeps the voucher type changeable. The opener gets back the first line, a blank and the
// second line. Ctrl+D and Alt+D delete as the button does; F5 lists the narrations, also in a
// window opened from another one.
class frmMasterStdNarrationAdd : public frmMasterWindow
{
    Q_OBJECT
    Q_PROPERTY(int NarrationCode READ NarrationCode WRITE setNarrationCode)
    Q_PROPERTY(int VchType READ VchType WRITE setVchType)
public:
    explicit frmMasterStdNarrationAdd(QWidget* parent = nullptr);
    ~frmMasterStdNarrationAdd() override;

    int NarrationCode() const { return Name1().toInt(); }
    void setNarrationCode(int code) { setName1(code != 0 ? QString::number(code) : QString()); }

    clsRecord* Record() override { return &objStdNarration; }
    const clsMasterStdNarration& StdNarration() const { return objStdNarration; }

protected:
    void ClassToControl() override;
    bool ControlToClass() override;
    bool ValidateKind() override;
    void ClearControls() override;
    QString NameForOpener() const override;

private:
    enum Field { VoucherType = 0, FirstLine = 1, SecondLine = 2 };

    clsMasterStdNarration objStdNarration;
};
