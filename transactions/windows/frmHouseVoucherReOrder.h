#pragma once
#include "clsWindowRight.h"
#include "frmEntryDialog.h"

#include <QPointer>
#include <QString>
#include <QStringList>

class QPushButton;
class SmartStatusBar;

// "Report Options" in front of the voucher lists of the house-keeping: the renumbering, the
// document reference copy and the missing numbers by date or by number. The opener sets the
// key (FormType); the dialog asks the voucher type and the period, the number range or the
// first new number, and Show (or F12) opens the house-keeping display with them. It stays
// open under the display, so the user can ask again, until Esc twice on one field.
//
// Controls keep the names and indexes of their arrays: lblLabel 0 (heading) to 4, the voucher
// type field txtSmartCombo 4 with its list vsfSmartCombo 4, the fields txtSmartText 1 to 3,
// the button cmdSmartButton 0.
class frmHouseVoucherReOrder : public frmEntryDialog, public clsWindowRight
{
    Q_OBJECT
    Q_PROPERTY(QString FormType READ FormType WRITE setFormType)
public:
    explicit frmHouseVoucherReOrder(QWidget* parent = nullptr);
    static QDialog* Create(QWidget* owner) { return new frmHouseVoucherReOrder(owner); }

    const QString& FormType() const { return m_formType; }
    void setFormType(const QString& key) { m_formType = key; }

    // The voucher types offered, as "name|number": those the company's settings enable, and
    // the sales and purchase voucher types (their returns too) where the company enters them;
    // by name, letter case counting.
    static QStringList VoucherTypes();

    QPushButton* ShowButton() const { return m_show; }

protected:
    // Its House-Keeping item (by the key), whichever road opens it.
    bool AskRight() override;
    bool ConfirmCommand() override;
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    bool CheckFormType();
    void CentreControl(QWidget* control);
    void Activate();
    void cmdSmartButton_Click();

    QString m_formType;
    bool m_loaded = false;
    bool m_known = false;
    bool m_showing = false;
    SmartStatusBar* m_statusBar = nullptr;
    QPushButton* m_show = nullptr;
};
