#pragma once
#include "frmConfigWindow.h"

#include <memory>

class clsConfigInvLabel;

// "Inventory Label Setup": renames the inventory classification labels and sets their
// switches. Rows of classifications the company does not use (item special features,
// salesmen) are hidden. After a save the company takes the window's record and the menus
// show the new names.
class frmConfigInvLabel : public frmConfigWindow
{
    Q_OBJECT
public:
    // Name1: the key of the row to edit ("InvLabel").
    explicit frmConfigInvLabel(QWidget* parent = nullptr, const QString& Name1 = QStringLiteral("InvLabel"));
    ~frmConfigInvLabel() override;

    clsConfigRecord* Record() override;
    QString Name1() const { return m_name1; }

protected:
    void ClassToControl() override;
    bool ControlToClass() override;
    bool ValidateFields() override;
    void HandOver() override;
    QString SavedMessage() const override;

private:
    QString m_name1;
    std::shared_ptr<clsConfigInvLabel> objConfigInvLabel;
};
