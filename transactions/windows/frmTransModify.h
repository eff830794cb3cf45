#pragma once
#include "clsTransVoucherMaster.h"
#include "frmEntryDialog.h"

#include <QString>

// Picks one stored voucher of a type by its series and number and opens it: in its entry
// window for change (the Transactions menus' "Modify"), or, with Flag "BARCODE", in the item
// bar-code window that prints labels for its items. The number is looked up among the
// vouchers of the type dated in the open financial year, typed in any letter case and with
// blanks around it. The window stays open after the voucher's window closed, so several
// vouchers are changed one after the other; Esc twice closes it.
class frmTransModify : public frmEntryDialog
{
    Q_OBJECT
    Q_PROPERTY(int FormType READ FormType WRITE setFormType)
    Q_PROPERTY(QString Flag READ Flag WRITE setFlag)
public:
    explicit frmTransModify(QWidget* owner = nullptr);
    static QDialog* Create(QWidget* owner) { return new frmTransModify(owner); }
    static void Register();

    int FormType() const { return m_formType; }
    void setFormType(int value) { m_formType = value; }
    const QString& Flag() const { return m_flag; }
    void setFlag(const QString& value) { m_flag = value; }

    // The voucher accepted and not yet opened (0: none).
    qint32 ChosenVoucherCode() const { return m_chosenCode; }

    // " Sales Invoice" and the like: the caption suffix of a type; empty for a type without one.
    static QString CaptionSuffix(int voucherType);

protected:
    bool ConfirmCommand() override;
    void showEvent(QShowEvent* event) override;

private:
    bool BarCodeMode() const { return m_flag == QLatin1String("BARCODE"); }
    bool SeriesKept() const;
    // The field the box has the cursor in as it opens and whenever it comes back in front: the
    // series where the company keeps series, else the number.
    SmartTextBox* EntryField();
    void CheckFormType();
    qint32 SeriesCode() const;
    void SuggestNumber();
    // Looks the typed number up; tells the user and answers false when it is empty or unknown.
    bool AcceptNumber();
    void ValidateNumber(bool& cancel);
    void NumberLeft();
    void OpenChosen();

    clsTransVoucherMaster m_master;
    QString m_flag;
    int m_formType = 0;
    qint32 m_chosenCode = 0;
    bool m_setUp = false;
    // The number of the voucher whose window has just closed, while the field still shows it
    // untouched: keys typed on after that window was left do not open it again.
    QString m_numberLeft;
};
