#pragma once
#include "frmRecordWindow.h"

#include <memory>

class clsUserMaster;

// The operator's window (Administration > Users > Operator): the user's name, login,
// modify and delete passwords, and a switch that masks the three passwords (on when the
// window opens). The opener sets the properties before showing it: Code, the user to modify
// (0 adds one); FormType, the user type the saved user gets (2, the operator); SubForm, whether
// the window closes after an add (otherwise it empties itself for the next user).
//
// Stored passwords never reach a field: a password field the user did not type in keeps the
// stored password (a clear one left by an older database is written in its hash form); one
// typed in and left empty removes it. A name another user has, in any letter case, is
// refused. Only the super user may open the window (Create).
class frmUserMaster : public frmRecordWindow
{
    Q_OBJECT
    Q_PROPERTY(int FormType READ FormType WRITE setFormType)
    Q_PROPERTY(bool SubForm READ SubForm WRITE setSubForm)
    Q_PROPERTY(QString Name1 READ Name1 WRITE setName1)
    Q_PROPERTY(int Code READ Code WRITE setCode)
public:
    explicit frmUserMaster(QWidget* parent = nullptr);
    ~frmUserMaster() override;

    // The window for the window opener: refused, with a message, to anybody but the super
    // user of the open company.
    static QDialog* Create(QWidget* owner);

    int FormType() const { return m_formType; }
    void setFormType(int value) { m_formType = value; }
    bool SubForm() const { return m_subForm; }
    void setSubForm(bool value) { m_subForm = value; }
    const QString& Name1() const { return m_name1; }
    void setName1(const QString& value) { m_name1 = value; }
    int Code() const { return m_code; }
    void setCode(int value) { m_code = value; }

    clsRecord* Record() override;

protected:
    void showEvent(QShowEvent* event) override;
    bool ConfirmModifyPassword() override { return true; }
    void ClassToControl() override;
    bool ControlToClass() override;
    bool ValidateFields() override;
    void Saved() override;

private:
    void CheckFormType();
    void ShowMasked();
    // Whether the field's name is taken by another user (the message is shown).
    bool NameTaken(bool onSave);
    void ClearPasswordFields();

    std::unique_ptr<clsUserMaster> objMasterUser;
    // An opener that gives no user type sets up the operator.
    int m_formType = 2;
    bool m_subForm = false;
    QString m_name1;
    int m_code = 0;
    bool m_setUp = false;
    bool m_changed[4] = {false, false, false, false};
};
