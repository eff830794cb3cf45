#pragma once
#include "clsWindowRight.h"
#include "frmRecordWindow.h"

// A settings window: a record window that edits one settings row of the open company, always
// in modify mode. Settings are the whole company's: before saving, an operator must give the
// super user's password (every time), a super user his own modify password when he has one.
// After a save it shows its confirmation, hands its record to the company (which keeps the
// loaded settings) and closes. Whichever road opens it (its menu item, F8, F9, F11 or F12),
// it opens only for a user whom a menu item opening it (with its FormType) is offered.
class frmConfigWindow : public frmRecordWindow, public clsWindowRight
{
    Q_OBJECT
public:
    ~frmConfigWindow() override;

protected:
    frmConfigWindow(QWidget* parent, const char* objectName, const QString& caption, const char* recordName);

    // Hands the saved record to the company and drops the window's own reference.
    virtual void HandOver() = 0;
    virtual QString SavedMessage() const;

    void Saved() override;
    bool ConfirmModifyPassword() override;
    bool AskRight() override;
    void showEvent(QShowEvent* event) override;

private:
    bool m_rightAsked = false;
};
