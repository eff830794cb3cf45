#pragma once
#include <QDialog>
#include <QString>
#include <memory>
#include <vector>

class QLabel;
class dbConnection;
class QPushButton;
class SmartTextBox;

// The login window of the open company, in three modes chosen by FormType before it is shown:
//   1 "Login - " + company name: logs a user in (clsCompany::EnterUserLogin);
//   2 "Super User Password Entry": writes the first user of a company, its super user;
//   3 "User Name & Password Modify": renames the logged-in user and sets its password.
// F12 runs the button; Esc twice closes without any action.
class frmLogIn : public QDialog
{
    Q_OBJECT
public:
    explicit frmLogIn(QWidget* parent = nullptr);
    ~frmLogIn() override;

    int FormType() const { return m_formType; }
    // Sets the window up for the mode (call before showing it).
    void setFormType(int value);

    // The login of a company that has just been connected. A company without users first
    // gets its super user (mode 2); closing that window leaves the company unopened. True
    // when a user is logged in (the company's UserMaster then holds the user).
    static bool LoginOpenCompany(const QString& companyName, QWidget* owner = nullptr);
    // The super user of a company that has none (mode 2). True when the company has its
    // super user afterwards.
    static bool EnterSuperUser(QWidget* owner = nullptr);
    // The notice at the login of a company that has users but no super user.
    static QString NoSuperUserText();
    // Mode 3 for the logged-in user, after the user's current password was typed.
    static void ModifyUser(QWidget* owner = nullptr);
    // Mode 1 for another company (its database file), which a report over several companies
    // reads: the user name and password are checked against that company's own users, and
    // nothing of the open company changes. True after a right login; false when the window is
    // closed without one or the company cannot be read.
    static bool LoginOtherCompany(const QString& databaseFile, const QString& companyName, QWidget* owner = nullptr);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void CheckFormType();
    void cmdSmartButton_Click();
    void txtSmartText1_Validate(int index, bool& Cancel);
    void clearPasswords();

    int m_formType = 0;
    // Set for the login to another company: the connection its users are read on.
    std::shared_ptr<dbConnection> m_otherCompany;
    QString m_otherCompanyName;
    bool m_otherLoggedIn = false;
    bool m_passwordChanged = false;
    std::vector<QLabel*> m_labels;
    std::vector<SmartTextBox*> m_fields;
    QPushButton* m_button = nullptr;
};
