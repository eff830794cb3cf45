#pragma once
#include "frmEntryDialog.h"

#include <QStringList>

// The small dialogs an entry window keeps for the values of one voucher (transport, challan
// and order, party, item description, the invoice a return is made against). The owner makes
// one when it first needs it, shows it modally whenever the user must see it, and deletes it
// when the owner itself closes; in between the dialog is only hidden, so its fields are the
// owner's copy of those values.
//
// Keys, on top of the entry dialog's frame:
//  - on every showing the first field takes the focus and is remembered as the control at
//    which Esc hides the dialog, so an Esc right after opening hides it at once; Esc on another
//    control only remembers that one (a second Esc then hides). Esc never reaches a field;
//  - F12 and the Ok button do Ok (hide, unless the kind does more);
//  - the close box hides the dialog as well;
//  - a kind says whether any other key forgets the remembered control and whether F10 starts
//    the calculator.
class frmTransEntryDialog : public frmEntryDialog
{
    Q_OBJECT
public:
    // Empties every text field (a new voucher).
    virtual void ClearFields();
    // The texts of the fields txtSmartText 0 to count - 1, and setting them (missing texts
    // empty a field).
    QStringList FieldTexts(int count) const;
    void setFieldTexts(const QStringList& texts, int count);

protected:
    struct Keys
    {
        bool otherKeysForget = false;
        bool calculator = true;
    };
    frmTransEntryDialog(QWidget* parent, const char* objectName, int widthTwips, int heightTwips, bool frameless,
                        Keys keys);

    // The field that takes the focus when the dialog is shown.
    virtual QWidget* FirstField() const = 0;
    // Ok: hides the dialog. A kind that checks first answers false to stay.
    virtual bool Ok();
    // Every way the dialog is left (Ok, F12, Esc, the close box) passes here first.
    virtual void Leaving() {}

    bool ConfirmCommand() override;
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void done(int result) override;

    // Makes the control the remembered one (name and index of its control array).
    static void Remember(const QWidget* control);

private:
    Keys m_keys;
};
