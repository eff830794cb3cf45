/*
 * Collects the name, address and tax numbers of a party, with an account list as a shortcut for
 * filling them. The first showing loads the list; leaving the account field then runs AccountLeft,
 * which copies the chosen account's data only while the party name is blank. The current row of
 * the list is the state that links these steps, so loading and clearing both reset it to -1.
 */
#include "frmTransParty.h"

#include "SmartComboList.h"
#include "SmartTextBox.h"
#include "clsMasterAddress.h"
#include "clsMasterPickList.h"
#include "modEntryFunction.h"
#include "modPickListFill.h"

#include <QLabel>

namespace {
// The special rows of lists begin with the character of code 20, so that they sort first.
const QString kNone = QString(QChar(20)) + QStringLiteral(" None");
} // namespace

frmTransParty::frmTransParty(QWidget* parent)
    : frmTransEntryDialog(parent, "frmTransParty", 5505, 5070, false, Keys{true, true}),
      m_address(std::make_unique<clsMasterAddress>())
{
    setWindowTitle(QStringLiteral("Party Information"));
    AddLabel(QStringLiteral("lblLabel_4"), QStringLiteral("Account"), TwipRect(90, 180, 1100, 270));
    AddLabel(QStringLiteral("lblLabel_0"), QStringLiteral("Party Name"), TwipRect(90, 600, 1100, 270));
    AddText(0, QStringLiteral("P"), TwipRect(1245, 600, 4005, 300));
    AddLabel(QStringLiteral("lblLabel_1"), QStringLiteral("Address"), TwipRect(90, 990, 1100, 270));
    for (int i = 1; i <= 4; ++i)
        AddText(i, QStringLiteral("P"), TwipRect(1245, 990 + 390 * (i - 1), 4005, 300));
    AddLabel(QStringLiteral("lblLabel_5"), QStringLiteral("TIN No"), TwipRect(90, 2580, 1100, 270));
    AddText(TIN, QStringLiteral("P"), TwipRect(1245, 2580, 4005, 300));
    AddLabel(QStringLiteral("lblLabel_6"), QStringLiteral("LST No"), TwipRect(90, 2985, 1100, 270));
    AddText(LSTCode, QStringLiteral("P"), TwipRect(1230, 2985, 630, 300));
    AddText(LST, QStringLiteral("P"), TwipRect(1980, 2970, 3255, 300));
    AddLabel(QStringLiteral("lblLabel_7"), QStringLiteral("CST No"), TwipRect(90, 3375, 1100, 270));
    AddText(CST, QStringLiteral("P"), TwipRect(1230, 3375, 4005, 300));
    AddButton(0, QStringLiteral("&Ok"), TwipRect(2152, 3990, 1200, 420));
    // Created last, so that the account field comes first in the tab order and its list
    // opens over the fields below it.
    SmartTextBox* account = AddCombo(0, TwipRect(1245, 180, 4005, 300), 4035, 14);
    QWidget* previous = account;
    // The LST code (8) comes before the LST number (6) because it stands to its left on the same
    // line.
    for (int i : {0, 1, 2, 3, 4, 5, 8, 6, 7}) {
        setTabOrder(previous, txtSmartText(i));
        previous = txtSmartText(i);
    }
    setTabOrder(previous, cmdSmartButton(0));
    vsfSmartCombo(0)->raise();
    // An emptied account field opens its list again, but only with the focus in it, so clearing it
    // from code while the user is elsewhere opens nothing.
    connect(account, &QLineEdit::textChanged, this, [this, account](const QString& text) {
        if (text.isEmpty() && account->hasFocus())
            vsfSmartCombo(0)->ShowList();
    });
    connect(account, &SmartTextBox::LostFocus, this, &frmTransParty::AccountLeft);
}

frmTransParty::~frmTransParty() = default;

void frmTransParty::LoadAccounts()
{
    clsMasterPickList lists;
    QList<QStringList> rows = lists.LoadRows(2, clsMasterPickList::Groups::Sundry);
    // The empty second column turns into code 0 in AccountLeft, so choosing this row copies
    // nothing.
    rows.prepend(QStringList{kNone, QString(), QString(), QString()});
    SmartComboList& list = *vsfSmartCombo(0);
    modPickListFill::Fill(list, rows);
    list.setRow(-1);
}

void frmTransParty::showEvent(QShowEvent* event)
{
    // The accounts are read once per dialog object; later showings reuse the rows.
    if (!m_loaded) {
        m_loaded = true;
        LoadAccounts();
    }
    frmTransEntryDialog::showEvent(event);
}

QWidget* frmTransParty::FirstField() const
{
    if (txtSmartText(PartyName)->text().trimmed().isEmpty())
        return txtSmartCombo(0);
    vsfSmartCombo(0)->HideList();
    return txtSmartText(PartyName);
}

void frmTransParty::AccountLeft()
{
    SmartTextBox& account = *txtSmartCombo(0);
    SmartComboList& list = *vsfSmartCombo(0);
    const int row = list.Row();
    if (row < 0)
        return;
    const long code = list.TextMatrix(row, 1).toLong();
    modEntryFunction::ComboBox_Let(account, list, list.TextMatrix(row, 2));
    list.HideList();
    // A party name already entered protects all nine fields from being overwritten; blanks alone
    // do not count as a name.
    if (code == 0 || !txtSmartText(PartyName)->text().trimmed().isEmpty())
        return;
    // An account without an address row gives empty lines and numbers.
    if (!m_address->Load1(code))
        m_address = std::make_unique<clsMasterAddress>();
    // Bound after the possible replacement above, since a reference taken earlier would be left
    // dangling.
    const clsMasterAddress& a = *m_address;
    // The order must follow the Field numbers, as the loop uses the position as field index: the
    // LST code is last because it is field 8.
    const QString values[Fields] = {account.text(), a.Address1(), a.Address2(), a.Address3(), a.Address4(),
                                    a.TIN(),        a.LST(),      a.CST(),      a.LSTCode()};
    for (int i = 0; i < Fields; ++i)
        modEntryFunction::TextBox_Let(*txtSmartText(i), values[i]);
}

void frmTransParty::ClearFields()
{
    frmTransEntryDialog::ClearFields();
    // With the old row left in place, leaving the account field would fill the cleared fields from
    // that account again.
    vsfSmartCombo(0)->setRow(-1);
}
