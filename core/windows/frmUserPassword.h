#pragma once
#include <QDialog>
#include <QString>
#include <functional>

class QFrame;
class QLabel;
class SmartTextBox;

// The password prompt asked before a protected action. It only collects the text: Enter or
// the Down arrow confirms (Password = the typed text), Esc twice abandons (Password stays
// empty). The caller verifies what was typed; the static members below do the whole protected
// step, verifying and then forgetting the typed text.
class frmUserPassword : public QDialog
{
    Q_OBJECT
public:
    enum Kind { ModifyPrompt = 1, DeletePrompt = 2, AdminPrompt = 3 };

    explicit frmUserPassword(QWidget* parent = nullptr);
    ~frmUserPassword() override;

    // 1 "Modify Password", 2 "Delete Password", 3 "Admin Password"; others "User Password".
    int FormType() const { return m_formType; }
    void setFormType(int value);
    const QString& Password() const { return m_password; }
    // Forgets the typed text (the field and Password).
    void ClearPassword();

    // Shows a prompt of the kind (unless storedPassword is empty: then the action goes ahead
    // without one) and tells whether the typed text matches the stored password. The typed
    // text is forgotten before returning. A mismatch or an abandoned prompt gives False,
    // without a message; typedWrong (when given) tells a mismatch from an abandoned prompt.
    static bool AskPassword(int formType, const QString& storedPassword, QWidget* owner = nullptr,
                            bool* typedWrong = nullptr);

    // The protected actions of the open company's logged-in user.
    // Modifying a record: the user's modify password.
    static bool ConfirmModify(QWidget* owner = nullptr);
    // Deleting a record: the user's delete password.
    static bool ConfirmDelete(QWidget* owner = nullptr);
    // An operator using the administration utilities or changing the working year: the
    // operator's modify password; the super user goes ahead.
    static bool ConfirmOperatorAction(QWidget* owner = nullptr);
    // An action on the whole company (its settings windows, the Utilities): an operator goes
    // ahead only with the super user's login password, read afresh and asked every time; a
    // super user goes ahead, asked for the modify password first when
    // askSuperUsersModifyPassword and the user has one; nobody else (no user logged in, an
    // unknown user type) goes ahead. A wrong or abandoned password refuses without a message.
    static bool ConfirmCompanyAction(QWidget* owner, bool askSuperUsersModifyPassword);
    // Administrator actions (a new financial year, the compact data restore): only the super
    // user, with the super user's login password read afresh from the company; an operator is
    // refused.
    static bool ConfirmAdmin(QWidget* owner = nullptr);
    // Deleting a list of vouchers at once: the user's own login password.
    static bool ConfirmLoginPassword(QWidget* owner = nullptr);
    // Restoring or deleting a backup from the company list: the super user's login password
    // of the connected company.
    static bool ConfirmCompanySuperUser(QWidget* owner = nullptr, bool* typedWrong = nullptr);
    // A rewrite of many rows of the open company (renumbering, repairs): whoever is logged in
    // types the super user's login password, asked every time and checked by the company; an
    // empty text, or a company without that password, never goes ahead.
    static bool ConfirmSuperUserPassword(QWidget* owner = nullptr);

protected:
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void txtSmartText_KeyDown(int& KeyCode, int Shift);

    int m_formType = 0;
    QString m_password;
    QFrame* m_formBorder = nullptr;
    QLabel* m_heading = nullptr;
    SmartTextBox* m_text = nullptr;
};
