#pragma once
#include "frmRecordWindow.h"

// A settings window: a record window that edits one settings row of the open company, always
// in modify mode. Settings are the whole company's: before saving, an operator must give the
// super user's password (every time), a super user his own modify password when he has one.
// After a save it shows its confirmation, hands its record to the company (which keeps the
// loaded settings) and closes.
class frmConfigWindow : public frmRecordWindow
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
};
