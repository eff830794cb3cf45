#include "frmTransInvDate.h"

#include "SmartTextBox.h"
#include "clsCompany.h"
#include "clsConstants.h"
#include "clsDataManager.h"
#include "clsMaster.h"
#include "modEntryFunction.h"
#include "ui/modTypeAhead.h"

#include <QFont>
#include <QLabel>
#include <QTimer>

frmTransInvDate::frmTransInvDate(QWidget* parent)
    : frmTransEntryDialog(parent, "frmTransInvDate", 4665, 2385, true, Keys{true, false})
{
    QLabel* heading = AddLabel(QStringLiteral("lblLabel_0"), QString(), TwipRect(120, 120, 4425, 270));
    QFont bold = heading->font();
    bold.setBold(true);
    heading->setFont(bold);
    heading->setAlignment(Qt::AlignHCenter);
    AddLabel(QStringLiteral("lblLabel_1"), QStringLiteral("VchNo"), TwipRect(195, 630, 585, 270));
    AddText(Number, QStringLiteral("U"), TwipRect(1125, 630, 1305, 300));
    AddLabel(QStringLiteral("lblLabel_2"), QStringLiteral("Date"), TwipRect(195, 1035, 405, 270));
    AddText(Date, QStringLiteral("A"), TwipRect(1125, 1035, 1305, 300));
    AddLabel(QStringLiteral("lblLabel_3"), QStringLiteral("Party"), TwipRect(195, 1440, 495, 270));
    AddText(Party, QStringLiteral("U"), TwipRect(1125, 1440, 3330, 300));
    AddLabel(QStringLiteral("lblLabel_4"), QStringLiteral("Amount"), TwipRect(195, 1845, 705, 270));
    AddText(Amount, QStringLiteral("C"), TwipRect(1125, 1845, 1875, 300))->setText(QStringLiteral("0.00"));
    // What the look-up found is shown, never typed over.
    for (int index : {int(Date), int(Party), int(Amount)})
        txtSmartText(index)->setReadOnly(true);
    // The box comes up on the way into a return's lines whether or not the return is against
    // a sale: one Esc leaves it, whatever was typed into the number.
    setSingleEscCloses(true);
    connect(txtSmartText(Number), &SmartTextBox::Validate, this, &frmTransInvDate::NumberLeaving);
    for (int index : {int(Date), int(Amount)})
        connect(txtSmartText(index), &SmartTextBox::KeyDown, this, [this](int& keyCode, int) { ClosingKey(keyCode); });
}

void frmTransInvDate::showEvent(QShowEvent* event)
{
    if (!m_loaded) {
        m_loaded = true;
        lblLabel(0)->setText(m_formHeadder);
        modEntryFunction::TextBox_Let(*txtSmartText(Number), m_invoiceNumber);
    }
    frmTransEntryDialog::showEvent(event);
}

QWidget* frmTransInvDate::FirstField() const
{
    return txtSmartText(Number);
}

void frmTransInvDate::Leaving()
{
    m_invoiceCode = m_foundInvoiceCode;
}

void frmTransInvDate::ClosingKey(int& keyCode)
{
    if (keyCode != 13 && keyCode != 40)
        return;
    keyCode = 0;
    done(QDialog::Accepted);
}

void frmTransInvDate::NumberLeaving(bool& cancel)
{
    if (!isVisible())
        return;
    const QString number = txtSmartText(Number)->text();
    if (number.trimmed().isEmpty()) {
        for (int index : {int(Date), int(Party), int(Amount)})
            txtSmartText(index)->clear();
        m_foundInvoiceCode = 0;
        m_invoiceCode = 0;
        // Closed once the focus change has finished.
        QTimer::singleShot(0, this, [this] {
            if (isVisible())
                done(QDialog::Accepted);
        });
        return;
    }
    if (!CheckNumber(number)) {
        m_foundInvoiceCode = 0;
        m_invoiceCode = 0;
        cancel = true;
        // Told, with the bell: the box shows over the lines, and a clerk who typed the first
        // line into it by habit would have its keys pile up in the number without a word. The
        // keys he typed on after the Enter are dropped with it.
        txtSmartText(Number)->ShowNotice(
            QStringLiteral("No Sales Invoice Of This Year Is Numbered \"%1\"").arg(number.trimmed().toUpper()));
        modTypeAhead::RefuseKeyRead();
    }
}

bool frmTransInvDate::CheckNumber(const QString& number)
{
    const clsCompany* company = OpenCompany();
    if (!company)
        return false;
    clsMaster& master = MasterObject();
    // The number column compares without regard to letter case, as the upper-cased number
    // would; leading blanks count.
    const clsMaster::Conditions sought{
        {QStringLiteral("VchNo"), number.toUpper(), clsSmartSQL::OpEqual},
        {QStringLiteral("VchType"), 9, clsSmartSQL::OpEqual},
        {QStringLiteral("VchDate"), company->FinYearFrom(), clsSmartSQL::OpGreaterEqual},
        {QStringLiteral("VchDate"), company->FinYearTo(), clsSmartSQL::OpLessEqual}};
    const QVariant code = master.GetCustomFieldValue(QStringLiteral("Trans1"), QStringLiteral("VchCode"), sought,
                                                     {{QStringLiteral("VchCode")}});
    if (!code.isValid() || code.isNull())
        return false;
    const clsMaster::Conditions voucher{{QStringLiteral("VchCode"), code, clsSmartSQL::OpEqual}};
    const QVariant date = master.GetCustomFieldValue(QStringLiteral("Trans1"), QStringLiteral("VchDate"), voucher);
    if (!date.isValid() || date.toString().isEmpty())
        return false;
    modEntryFunction::TextBox_Let(*txtSmartText(Date), date.toDate());
    m_foundInvoiceCode = code.toInt();

    const qint32 account =
        master.GetCustomFieldValue(QStringLiteral("Trans1"), QStringLiteral("MasterCode1"), voucher).toInt();
    const QString path = master.GetMasterCodeString(2, account);
    const clsConstants& constants = DataManager().Constants();
    const auto under = [&](const QString& group) { return !group.isEmpty() && path.contains(group); };
    QString party;
    if (under(constants.GROUP_STRING_CASH_IN_HAND()) || under(constants.GROUP_STRING_BANK_ACCOUNTS()) ||
        under(constants.GROUP_STRING_BANK_OD_ACCOUNTS()))
        party = master.GetCustomFieldValue(QStringLiteral("BillingDet"), QStringLiteral("PartyName"), voucher).toString();
    if (party.isEmpty())
        party = master.GetMasterName(2, account);
    modEntryFunction::TextBox_Let(*txtSmartText(Party), party);
    modEntryFunction::TextBox_Let(*txtSmartText(Amount),
                                  master.GetCustomFieldValue(QStringLiteral("Trans1"), QStringLiteral("D102"), voucher)
                                      .toDouble());
    return true;
}
