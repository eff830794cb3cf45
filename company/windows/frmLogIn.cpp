#include "frmLogIn.h"
#include "clsCompanyLocation.h"

#include "SmartTextBox.h"
#include "clsCompany.h"
#include "clsDataManager.h"
#include "clsError.h"
#include "clsInformation.h"
#include "db/dbConnection.h"
#include "db/dbKeyProvider.h"
#include "dvError.h"
#include "frmUserPassword.h"
#include "modBusy.h"
#include "modCommon.h"
#include "modCommonKeys.h"
#include "modPassword.h"
#include "modUserLogin.h"

#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QKeyEvent>

namespace {

const char* const kModule = "frmLogIn";
constexpr int kFieldLength = 20;

int message(const QString& text, int icon)
{
    return modGloble::ShowMessage(text, icon, clsInformation::StyleOk);
}

} // namespace

frmLogIn::frmLogIn(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmLogIn"));
    setModal(true);
    setWindowTitle(QStringLiteral("Login - "));

    auto* layout = new QGridLayout(this);
    const QStringList captions{QStringLiteral("User Name"), QStringLiteral("Password"), QStringLiteral("Re Password")};
    for (int i = 0; i < captions.size(); ++i) {
        auto* label = new QLabel(captions[i], this);
        label->setObjectName(QStringLiteral("lblLabel_%1").arg(i));
        auto* field = new SmartTextBox(this, EntryFamily::TextBox1);
        field->setObjectName(QStringLiteral("txtSmartText1_%1").arg(i));
        field->setTag(QStringLiteral("P"));
        field->setMaxLength(kFieldLength);
        if (i > 0) {
            field->setEchoMode(QLineEdit::Password);
            field->setStyleSheet(QStringLiteral("lineedit-password-character: 42;"));
            connect(field, &QLineEdit::textEdited, this, [this] { m_passwordChanged = true; });
        }
        connect(field, &SmartTextBox::Validate, this, [this, i](bool& Cancel) { txtSmartText1_Validate(i, Cancel); });
        label->setBuddy(field);
        layout->addWidget(label, i, 0);
        layout->addWidget(field, i, 1);
        m_labels.push_back(label);
        m_fields.push_back(field);
    }
    layout->setColumnMinimumWidth(1, 180);
    m_button = new QPushButton(QStringLiteral("LogIn"), this);
    m_button->setObjectName(QStringLiteral("cmdSmartButton_0"));
    m_button->setAutoDefault(false);
    layout->addWidget(m_button, 3, 1, Qt::AlignRight);
    connect(m_button, &QPushButton::clicked, this, [this] { cmdSmartButton_Click(); });

    for (SmartTextBox* field : m_fields)
        field->installEventFilter(this);
    m_button->installEventFilter(this);

    modGloble::InstallCommonKeys(this, true);
}

frmLogIn::~frmLogIn()
{
    clearPasswords();
}

bool frmLogIn::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_F12) {
        m_button->setFocus();
        cmdSmartButton_Click();
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

void frmLogIn::clearPasswords()
{
    for (std::size_t i = 1; i < m_fields.size(); ++i)
        m_fields[i]->clear();
}

void frmLogIn::setFormType(int value)
{
    m_formType = value;
    ShowBusy(QStringLiteral("Loading . . ."));
    CheckFormType();
    HideBusy();
}

void frmLogIn::CheckFormType()
{
    try {
        auto* layout = static_cast<QGridLayout*>(this->layout());
        switch (m_formType) {
        case 1:
            m_labels[2]->hide();
            m_fields[2]->hide();
            layout->removeWidget(m_button);
            layout->addWidget(m_button, 2, 1, Qt::AlignRight);
            m_button->setText(QStringLiteral("LogIn"));
            break;
        case 2:
            setWindowTitle(QStringLiteral("Super User Password Entry"));
            m_button->setText(QStringLiteral("&Save"));
            layout->setVerticalSpacing(2);
            break;
        case 3:
            setWindowTitle(QStringLiteral("User Name & Password Modify"));
            m_fields[0]->setText(CompanyObject().UserMaster().Name1());
            clearPasswords();
            m_passwordChanged = false;
            m_button->setText(QStringLiteral("&Save"));
            layout->setVerticalSpacing(2);
            break;
        default:
            break;
        }
    } catch (...) {
        modGloble::ReportError(kModule, QStringLiteral("CheckFormType"));
    }
}

void frmLogIn::txtSmartText1_Validate(int index, bool& Cancel)
{
    try {
        if (m_formType != 2 || !m_fields[std::size_t(index)]->text().isEmpty())
            return;
        message(m_labels[std::size_t(index)]->text() + QStringLiteral(" Must Be Enter"), clsInformation::IconWarning);
        Cancel = true;
    } catch (...) {
        modGloble::ReportError(kModule, QStringLiteral("txtSmartText1_Validate"));
    }
}

void frmLogIn::cmdSmartButton_Click()
{
    try {
        clsCompany& company = CompanyObject();
        const QString name = m_fields[0]->text();
        const QString password = m_fields[1]->text();
        if ((m_formType == 2 || m_formType == 3) && m_fields[2]->text() != password) {
            message(QStringLiteral("Please ReCheck Password !!!"), clsInformation::IconStop);
            return;
        }
        switch (m_formType) {
        case 1: {
            const bool accepted = m_otherCompany ? modUserLogin::Verify(*m_otherCompany, name, password)
                                                 : company.EnterUserLogin(name, password);
            // The typed password is not kept in the window, whatever the outcome.
            clearPasswords();
            if (accepted) {
                m_otherLoggedIn = m_otherCompany != nullptr;
                accept();
                return;
            }
            message(QStringLiteral("User Name Or Password\nMay Be InCorrect"), clsInformation::IconWarning);
            if (!m_otherCompany)
                company.UserMaster().setName1(QString());
            m_fields[0]->setFocus();
            break;
        }
        case 2: {
            for (std::size_t i = 0; i < m_fields.size(); ++i)
                if (m_fields[i]->text().isEmpty()) {
                    message(m_labels[i]->text() + QStringLiteral(" Must Be Enter"), clsInformation::IconWarning);
                    m_fields[i]->setFocus();
                    return;
                }
            const bool created = company.CreateNewUser(name, password);
            clearPasswords();
            message(created ? QStringLiteral("Super User Created") : QStringLiteral("User Not Created"),
                    clsInformation::IconWarning);
            if (created)
                accept();
            else
                reject();
            break;
        }
        case 3: {
            clsUserMaster& user = company.UserMaster();
            if (name.trimmed().isEmpty()) {
                message(QStringLiteral("User Name Must Be Enter"), clsInformation::IconStop);
                m_fields[0]->setFocus();
                return;
            }
            if (user.ValidMasterName(name, user.Code()) != 0) {
                message(QStringLiteral("User Name Already Exists"), clsInformation::IconStop);
                m_fields[0]->setFocus();
                return;
            }
            const QString stored = HashPassword(m_passwordChanged ? password : user.Password());
            clearPasswords();
            if (company.UpdateUser(user.Name1(), name, stored)) {
                message(QStringLiteral("Super User Modified"), clsInformation::IconWarning);
                user.setName1(name);
                user.setPassword(stored);
                accept();
            } else {
                message(QStringLiteral("User Not Modified"), clsInformation::IconWarning);
                reject();
            }
            break;
        }
        default:
            break;
        }
    } catch (...) {
        clearPasswords();
        const long number = clsError::PendingNumber(std::current_exception());
        // The other company's damage is told under its own name, not the open company's.
        if (number == dvErr::DamagedDatabase && m_otherCompany) {
            const QString found = clsError::PendingDescription(std::current_exception());
            DataManager().Error().Log(kModule, QStringLiteral("cmdSmartButton_Click"), number, found);
            message(clsError::DamagedCompanyNotice(m_otherCompanyName, found), clsInformation::IconStop);
        } else
            modGloble::ReportError(kModule, QStringLiteral("cmdSmartButton_Click"));
        // A user table that cannot be read lets nobody in: the window closes, the company
        // stays closed.
        if (number == dvErr::DamagedDatabase && m_formType == 1) {
            if (!m_otherCompany)
                CompanyObject().UserMaster().setName1(QString());
            reject();
        }
    }
}

bool frmLogIn::EnterSuperUser(QWidget* owner)
{
    clsCompany& company = CompanyObject();
    try {
        if (company.HasUsers())
            return true;
        frmLogIn window(owner);
        window.setFormType(2);
        window.exec();
        return company.HasUsers();
    } catch (...) {
        // A user table that cannot be read is damage: told as such, and nobody logs in.
        modGloble::ReportError(kModule, QStringLiteral("EnterSuperUser"));
    }
    return false;
}

bool frmLogIn::LoginOpenCompany(const QString& companyName, QWidget* owner)
{
    clsCompany& company = CompanyObject();
    // Nobody from an earlier company may still count as logged in.
    company.UserMaster().Clear();
    company.setAdminPassword(QString());
    if (!EnterSuperUser(owner))
        return false;
    // A file whose users are all operators (an older release stored them so) has nobody who
    // may set up users or company-wide settings: told before the login, and the first user
    // to log in may become the super user.
    bool noSuperUser = false;
    try {
        noSuperUser = !company.HasSuperUser();
    } catch (...) {
        modGloble::ReportError(kModule, QStringLiteral("LoginOpenCompany"));
        return false;
    }
    if (noSuperUser)
        message(NoSuperUserText(), clsInformation::IconWarning);
    frmLogIn window(owner);
    window.setFormType(1);
    window.setWindowTitle(window.windowTitle() + companyName);
    window.exec();
    const QString user = company.UserMaster().Name1();
    if (user.isEmpty())
        return false;
    if (noSuperUser) {
        const bool yes = DataManager().Information().Message(
                             QStringLiteral("Make \"%1\" The Super User Of This Company ???").arg(user),
                             clsInformation::IconQuestion, clsInformation::StyleYesNo) == 0;
        if (yes && company.MakeLoggedInUserSuperUser())
            message(QStringLiteral("Super User Created"), clsInformation::IconWarning);
        else if (yes)
            message(QStringLiteral("User Not Modified"), clsInformation::IconWarning);
    }
    return true;
}

QString frmLogIn::NoSuperUserText()
{
    return QStringLiteral("This Company Has No Super User: All Its Users Are Operators,\r\n"
                          "So Nobody May Set Up Users Or The Company's Settings.\r\n"
                          "Log In With One Of Its Users And Answer Yes\r\n"
                          "To Make That User The Super User.");
}

bool frmLogIn::LoginOtherCompany(const QString& databaseFile, const QString& companyName, QWidget* owner)
{
    frmLogIn window(owner);
    try {
        // A connection of its own, as the report reads that company on one: the open company's
        // connection stays as it is.
        window.m_otherCompany = clsCompanyLocation::OfFile(databaseFile).Open();
    } catch (...) {
        // The report leaves the company out and names it.
        return false;
    }
    window.m_otherCompanyName = companyName;
    window.setFormType(1);
    window.setWindowTitle(window.windowTitle() + companyName);
    window.exec();
    return window.m_otherLoggedIn;
}

void frmLogIn::ModifyUser(QWidget* owner)
{
    // Whoever sits at an open company may change its user's name and password only by
    // knowing the password in force.
    if (!frmUserPassword::AskPassword(0, CompanyObject().UserMaster().Password(), owner)) {
        message(QStringLiteral("Password May Be InCorrect"), clsInformation::IconWarning);
        return;
    }
    frmLogIn window(owner);
    window.setFormType(3);
    window.exec();
}
