#include "frmConfigWindow.h"

#include "modWindowRights.h"

#include "clsInformation.h"
#include "clsSettingsNotice.h"
#include "frmUserPassword.h"
#include "modCommon.h"

frmConfigWindow::frmConfigWindow(QWidget* parent, const char* objectName, const QString& caption,
                                 const char* recordName)
    : frmRecordWindow(parent, objectName, caption, recordName)
{
    setMode(ModifyMode);
}

frmConfigWindow::~frmConfigWindow() = default;

QString frmConfigWindow::SavedMessage() const
{
    return QStringLiteral("Configuration Successfully Changed");
}

void frmConfigWindow::Saved()
{
    // The record now belongs to the company; it must not call into this window again.
    ReleaseRecord();
    modGloble::ShowMessage(SavedMessage(), clsInformation::IconInformation, clsInformation::StyleOk);
    HandOver();
    // Menus and timers that depend on the settings follow the notice.
    clsSettingsNotice::Notify(RecordName());
    accept();
}

bool frmConfigWindow::ConfirmModifyPassword()
{
    return frmUserPassword::ConfirmCompanyAction(this, true);
}

bool frmConfigWindow::AskRight()
{
    return modWindowRights::MayHave(*this);
}

void frmConfigWindow::showEvent(QShowEvent* event)
{
    frmRecordWindow::showEvent(event);
    if (!m_rightAsked) {
        m_rightAsked = true;
        if (!RightGivenOnShow(*this))
            setConfirmQuit(false);
    }
}
