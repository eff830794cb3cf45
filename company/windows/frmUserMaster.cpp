#include "frmUserMaster.h"

#include "SmartTextBox.h"
#include "clsCompany.h"
#include "clsInformation.h"
#include "clsUserMaster.h"
#include "modBusy.h"
#include "modCommon.h"
#include "modEntryFunction.h"
#include "modRecordEvents.h"


namespace {

const char* const kModule = "frmUserMaster";
constexpr int kPasswordLength = 20;
constexpr int kSwitch = 4;

int Tell(const QString& text, int icon)
{
    return modGloble::ShowMessage(text, icon, clsInformation::StyleOk);
}

} // namespace

frmUserMaster::frmUserMaster(QWidget* parent)
    : frmRecordWindow(parent, kModule, QStringLiteral("User Master - Add"), "objMasterUser"),
      objMasterUser(std::make_unique<clsUserMaster>())
{
    ShowBusy(QStringLiteral("Loading . . ."));
    Bind(AddText(0, QStringLiteral("User Name"), QStringLiteral("P"), 0, 0, kPasswordLength), "USER_NAME");
    const QStringList captions{QStringLiteral("Password"), QStringLiteral("Modify Password"),
                               QStringLiteral("Delete Password")};
    for (int index = 1; index <= 3; ++index) {
        SmartTextBox* field = AddText(index, captions[index - 1], QStringLiteral("P"), 0, index, kPasswordLength);
        field->setStyleSheet(QStringLiteral("lineedit-password-character: 42;"));
        connect(field, &QLineEdit::textEdited, this, [this, index] { m_changed[index] = true; });
    }
    SmartTextBox* masked = AddText(kSwitch, QStringLiteral("Display with  \" * \"  Character"), QStringLiteral("Y"), 0, 4);
    masked->setText(QStringLiteral("Yes"));
    for (int index = 0; index <= kSwitch; ++index)
        connect(Text(index), &QLineEdit::textChanged, this, [this] { ShowMasked(); });
    connect(Text(0), &SmartTextBox::Validate, this, [this](bool& Cancel) {
        try {
            if (modEntryFunction::Get(*Text(0)).toString().isEmpty()) {
                Tell(QStringLiteral("User Name Must Be Enter"), clsInformation::IconStop);
                Cancel = true;
            } else if (NameTaken(false)) {
                Cancel = true;
            }
        } catch (...) {
            modGloble::ReportError(QString::fromLatin1(kModule), QStringLiteral("txtSmartText1_Validate"));
        }
    });
    ShowMasked();
    Finish();
    HideBusy();
}

frmUserMaster::~frmUserMaster()
{
    // The typed passwords go with the window.
    ClearPasswordFields();
    ReleaseRecord();
}

QDialog* frmUserMaster::Create(QWidget* owner)
{
    clsCompany* company = OpenCompany();
    if (!company || !company->UserMaster().IsSuperUser()) {
        Tell(QStringLiteral("Only The Super User Can Set Up The Operator !!!"), clsInformation::IconStop);
        return nullptr;
    }
    return new frmUserMaster(owner);
}

clsRecord* frmUserMaster::Record()
{
    return objMasterUser.get();
}

void frmUserMaster::showEvent(QShowEvent* event)
{
    // The opener sets the properties after making the window and before showing it.
    if (!m_setUp) {
        m_setUp = true;
        ShowBusy(QStringLiteral("Loading . . ."));
        CheckFormType();
        modGloble::setSavedMasterMode(0);
        HideBusy();
    }
    frmRecordWindow::showEvent(event);
}

void frmUserMaster::CheckFormType()
{
    try {
        bool modify = m_code != 0;
        if (modify) {
            objMasterUser->setCode(m_code);
            objMasterUser->setName1(m_name1);
            StepBusy(QStringLiteral("Load Detail . . ."));
            objMasterUser->setOperationMode(2);
            // A user that is no longer stored is added afresh.
            modify = objMasterUser->Load1();
        }
        if (!modify) {
            objMasterUser->Clear();
            objMasterUser->setOperationMode(1);
        }
        setMode(modify ? ModifyMode : AddMode);
        setWindowTitle(modify ? QStringLiteral("User Master - Modify") : QStringLiteral("User Master - Add"));
        setConfirmQuit(true);
    } catch (...) {
        modGloble::ReportError(QString::fromLatin1(kModule), QStringLiteral("CheckFormType"));
    }
}

void frmUserMaster::ShowMasked()
{
    const bool mask = modEntryFunction::Get(*Text(kSwitch)).toBool();
    for (int index = 1; index <= 3; ++index)
        Text(index)->setEchoMode(mask ? QLineEdit::Password : QLineEdit::Normal);
}

void frmUserMaster::ClearPasswordFields()
{
    for (int index = 1; index <= 3; ++index) {
        if (SmartTextBox* field = Text(index))
            field->clear();
        m_changed[index] = false;
    }
}

bool frmUserMaster::NameTaken(bool onSave)
{
    const QString name = modEntryFunction::Get(*Text(0)).toString();
    if (name.toUpper() == m_name1.toUpper() && WindowMode() == ModifyMode)
        return false;
    if (objMasterUser->ValidMasterName(name, WindowMode() == ModifyMode ? objMasterUser->Code() : 0) == 0)
        return false;
    Tell(QStringLiteral("User Name Already Exists"), clsInformation::IconStop);
    if (onSave)
        Text(0)->setFocus();
    return true;
}

void frmUserMaster::ClassToControl()
{
    frmRecordWindow::ClassToControl();
    m_name1 = objMasterUser->Name1();
    // A stored password is never put into a field.
    ClearPasswordFields();
}

bool frmUserMaster::ValidateFields()
{
    if (modEntryFunction::Get(*Text(0)).toString().isEmpty()) {
        Tell(QStringLiteral("Master Name Must Be Enter"), clsInformation::IconStop);
        Text(0)->setFocus();
        return false;
    }
    return !NameTaken(true);
}

bool frmUserMaster::ControlToClass()
{
    if (!frmRecordWindow::ControlToClass())
        return false;
    objMasterUser->setUserType(QString::number(m_formType));
    if (m_changed[1])
        objMasterUser->setPassword(Text(1)->text());
    if (m_changed[2])
        objMasterUser->setModifyPassword(Text(2)->text());
    if (m_changed[3])
        objMasterUser->setDeletePassword(Text(3)->text());
    return true;
}

void frmUserMaster::Saved()
{
    try {
        const bool added = WindowMode() == AddMode;
        if (added) {
            Tell(QStringLiteral("User Successfully Created"), clsInformation::IconInformation);
            Text(0)->setFocus();
            modGloble::setSavedMasterMode(1);
        } else {
            Tell(QStringLiteral("Master Successfully Modified"), clsInformation::IconInformation);
            if (objMasterUser->Name1() != m_name1)
                modGloble::setSavedMasterMode(2);
        }
        modGloble::setSavedMasterName(Text(0)->text());
        if (m_subForm || !added) {
            setConfirmQuit(false);
            accept();
            return;
        }
        // Ready for the next user: nothing of the one just written stays in the record.
        objMasterUser->Clear();
        objMasterUser->setOperationMode(1);
        Text(0)->clear();
        ClearPasswordFields();
        Text(0)->setFocus();
    } catch (...) {
        modGloble::ReportError(QString::fromLatin1(kModule), QStringLiteral("objMasterUser_Saved"));
    }
}
