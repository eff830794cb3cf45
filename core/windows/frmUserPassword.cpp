/*
 * Asks for a password in a modal dialog and decides whether a protected action may go ahead. The
 * confirming key moves the text from the entry field into m_password and ends exec(); the static
 * methods then copy it, clear the dialog and check the copy. Where a stored password is at hand
 * they go through AskPassword, which skips the prompt when that password is empty.
 * ConfirmSuperUserPassword and the operator branch of ConfirmCompanyAction run the prompt
 * themselves, because there the company object does the check.
 */
#include "frmUserPassword.h"

#include "SmartTextBox.h"
#include "clsCompany.h"
#include "clsDataManager.h"
#include "clsInformation.h"
#include "modCommon.h"
#include "modCommonKeys.h"
#include "modPassword.h"

#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QPointer>
#include <QTimer>

namespace {

const char* const kModule = "frmUserPassword";

// VB key codes of the keys that confirm.
constexpr int kKeyReturn = 13;
constexpr int kKeyDown = 40;

// Overwrites the characters first, since clear() alone does not. QString shares its data between
// copies, and fill() on a shared string writes to a buffer of its own, so each holder of the text
// has to be wiped; the last one reaches the original characters.
void wipe(QString& text)
{
    text.fill(QChar(u'\0'));
    text.clear();
}

} // namespace

frmUserPassword::frmUserPassword(QWidget* parent) : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint)
{
    setObjectName(QStringLiteral("frmUserPassword"));
    setModal(true);

    m_formBorder = new QFrame(this);
    m_formBorder->setObjectName(QStringLiteral("FormBorder"));
    m_formBorder->setFrameShape(QFrame::Box);
    // The frame spans the whole dialog, so it must not take the mouse clicks itself.
    m_formBorder->setAttribute(Qt::WA_TransparentForMouseEvents);

    m_heading = new QLabel(QStringLiteral("User Password"), this);
    m_heading->setObjectName(QStringLiteral("lblLabel_3"));
    QFont headingFont = m_heading->font();
    headingFont.setBold(true);
    m_heading->setFont(headingFont);
    m_heading->setAlignment(Qt::AlignCenter);

    auto* label = new QLabel(QStringLiteral("Password"), this);
    label->setObjectName(QStringLiteral("lblLabel_0"));

    m_text = new SmartTextBox(this, EntryFamily::TextBox);
    m_text->setObjectName(QStringLiteral("txtSmartText_0"));
    m_text->setTag(QStringLiteral("P"));
    m_text->setMaxLength(20);
    m_text->setEchoMode(QLineEdit::Password);
    m_text->setStyleSheet(QStringLiteral("lineedit-password-character: 42;"));
    label->setBuddy(m_text);
    connect(m_text, &SmartTextBox::KeyDown, this,
            [this](int& KeyCode, int Shift) { txtSmartText_KeyDown(KeyCode, Shift); });

    auto* layout = new QGridLayout(this);
    layout->setContentsMargins(12, 10, 12, 12);
    layout->addWidget(m_heading, 0, 0, 1, 2);
    layout->addWidget(label, 1, 0);
    layout->addWidget(m_text, 1, 1);
    layout->setColumnMinimumWidth(1, 160);

    modGloble::InstallCommonKeys(this, true);
}

frmUserPassword::~frmUserPassword()
{
    // The child widgets are deleted later, by the base class destructor, so m_text is still valid
    // here.
    ClearPassword();
}

// The kind selects the heading and nothing else; whose password is checked is up to the caller.
void frmUserPassword::setFormType(int value)
{
    m_formType = value;
    switch (value) {
    case ModifyPrompt:
        m_heading->setText(QStringLiteral("Modify Password"));
        break;
    case DeletePrompt:
        m_heading->setText(QStringLiteral("Delete Password"));
        break;
    case AdminPrompt:
        m_heading->setText(QStringLiteral("Admin Password"));
        break;
    default:
        m_heading->setText(QStringLiteral("User Password"));
        break;
    }
}

void frmUserPassword::ClearPassword()
{
    wipe(m_password);
    if (m_text)
        m_text->clear();
}

void frmUserPassword::resizeEvent(QResizeEvent* event)
{
    QDialog::resizeEvent(event);
    // The border is in no layout, so its size has to follow the dialog by hand.
    m_formBorder->setGeometry(0, 0, width(), height());
}

void frmUserPassword::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    const QPointer<SmartTextBox> text = m_text;
    // Focus is set from the event loop, after the show event has been handled. With this as
    // context the timer dies with the dialog, and the QPointer covers a field deleted earlier.
    QTimer::singleShot(0, this, [text] {
        if (text)
            text->setFocus(Qt::ActiveWindowFocusReason);
    });
}

void frmUserPassword::closeEvent(QCloseEvent* event)
{
    // No Esc mark survives the prompt.
    modGloble::setEscControlName(QString());
    modGloble::setEscControlIndex(0);
    QDialog::closeEvent(event);
}

void frmUserPassword::txtSmartText_KeyDown(int& KeyCode, int Shift)
{
    Q_UNUSED(Shift);
    try {
        if (KeyCode != kKeyReturn && KeyCode != kKeyDown)
            return;
        KeyCode = 0;
        // The text must be taken before the field is cleared. Enter on an empty field leaves
        // m_password empty, which the callers treat like an abandoned prompt.
        m_password = m_text->text();
        m_text->clear();
        accept();
    } catch (...) {
        modGloble::ReportError(kModule, QStringLiteral("txtSmartText_KeyDown"));
    }
}

// The result of exec() is ignored: an empty Password stands for no answer. With a stored password
// set, an abandoned prompt returns false with typedWrong false, a wrong text returns false with
// typedWrong true, and a right one returns true with typedWrong false.
bool frmUserPassword::AskPassword(int formType, const QString& storedPassword, QWidget* owner, bool* typedWrong)
{
    if (typedWrong)
        *typedWrong = false;
    if (storedPassword.isEmpty())
        return true;
    frmUserPassword prompt(owner);
    prompt.setFormType(formType);
    prompt.exec();
    // The copy has to come before ClearPassword, which empties m_password.
    QString typed = prompt.Password();
    prompt.ClearPassword();
    const bool matches = !typed.isEmpty() && PasswordMatches(typed, storedPassword);
    if (typedWrong)
        *typedWrong = !typed.isEmpty() && !matches;
    wipe(typed);
    return matches;
}

bool frmUserPassword::ConfirmModify(QWidget* owner)
{
    // No company object, no signed-in user: nothing to ask.
    if (!HasDataManager() || !DataManager().hasCompanyObject())
        return true;
    return AskPassword(ModifyPrompt, CompanyObject().UserMaster().ModifyPassword(), owner);
}

bool frmUserPassword::ConfirmDelete(QWidget* owner)
{
    // No company object, no signed-in user: nothing to ask.
    if (!HasDataManager() || !DataManager().hasCompanyObject())
        return true;
    return AskPassword(DeletePrompt, CompanyObject().UserMaster().DeletePassword(), owner);
}

bool frmUserPassword::ConfirmOperatorAction(QWidget* owner)
{
    const clsUserMaster& user = CompanyObject().UserMaster();
    if (!user.IsOperator())
        return true;
    return AskPassword(ModifyPrompt, user.ModifyPassword(), owner);
}

bool frmUserPassword::ConfirmCompanyAction(QWidget* owner, bool askSuperUsersModifyPassword)
{
    try {
        clsCompany& company = CompanyObject();
        const clsUserMaster& user = company.UserMaster();
        // With the flag false the || stops before AskPassword, so no prompt appears.
        if (user.IsSuperUser())
            return !askSuperUsersModifyPassword || AskPassword(ModifyPrompt, user.ModifyPassword(), owner);
        if (!user.IsOperator()) {
            DataManager().Information().Message(QStringLiteral("Only the Super User can do this"),
                                                clsInformation::IconStop, clsInformation::StyleOk);
            return false;
        }
        // The prompt is shown even when the super user has no password: an operator is never
        // let through unasked.
        frmUserPassword prompt(owner);
        prompt.setFormType(AdminPrompt);
        prompt.exec();
        QString typed = prompt.Password();
        prompt.ClearPassword();
        const bool matches = company.VerifySuperUserPassword(typed);
        wipe(typed);
        return matches;
    } catch (...) {
        modGloble::ReportError(kModule, QStringLiteral("ConfirmCompanyAction"));
    }
    // Reached only after an exception, so a check that fails to run refuses the action.
    return false;
}

bool frmUserPassword::ConfirmAdmin(QWidget* owner)
{
    try {
        clsCompany& company = CompanyObject();
        if (!company.UserMaster().IsSuperUser()) {
            DataManager().Information().Message(QStringLiteral("Only the Super User can do this"),
                                                clsInformation::IconStop, clsInformation::StyleOk);
            return false;
        }
        return AskPassword(AdminPrompt, company.SuperUserStoredPassword(), owner);
    } catch (...) {
        modGloble::ReportError(kModule, QStringLiteral("ConfirmAdmin"));
    }
    return false;
}

bool frmUserPassword::ConfirmSuperUserPassword(QWidget* owner)
{
    try {
        frmUserPassword prompt(owner);
        prompt.setFormType(AdminPrompt);
        prompt.exec();
        QString typed = prompt.Password();
        prompt.ClearPassword();
        // The emptiness test comes first, so an abandoned prompt is refused without asking the
        // company.
        const bool matches = !typed.isEmpty() && CompanyObject().VerifySuperUserPassword(typed);
        wipe(typed);
        return matches;
    } catch (...) {
        modGloble::ReportError(kModule, QStringLiteral("ConfirmSuperUserPassword"));
    }
    return false;
}

// AdminPrompt only sets the heading; the password compared is the logged-in user's own. Nothing is
// caught here, so an exception reaches the caller.
bool frmUserPassword::ConfirmLoginPassword(QWidget* owner)
{
    return AskPassword(AdminPrompt, CompanyObject().UserMaster().Password(), owner);
}

bool frmUserPassword::ConfirmCompanySuperUser(QWidget* owner, bool* typedWrong)
{
    try {
        // The stored password is fetched before AskPassword starts. If that throws, *typedWrong
        // keeps the value the caller gave it, so set it beforehand.
        return AskPassword(AdminPrompt, CompanyObject().SuperUserStoredPassword(), owner, typedWrong);
    } catch (...) {
        modGloble::ReportError(kModule, QStringLiteral("ConfirmCompanySuperUser"));
    }
    return false;
}
