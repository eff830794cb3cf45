#include "clsPartyReferences.h"

#include "SmartComboList.h"
#include "SmartTextBox.h"
#include "clsCompany.h"
#include "clsConfigFeatureAccount.h"
#include "clsDataManager.h"
#include "clsEntryNumber.h"
#include "clsRefDetailBinding.h"
#include "modEntryFunction.h"

#include <cmath>
#include "frmTransBillByBill.h"

clsPartyReferences::clsPartyReferences(QWidget* owner) : m_owner(owner)
{
}

clsPartyReferences::~clsPartyReferences() = default;

frmTransBillByBill& clsPartyReferences::Dialog()
{
    if (!m_window) {
        m_window = new frmTransBillByBill(m_owner);
        m_binding = std::make_unique<clsRefDetailBinding>(m_record, *m_window, true);
    }
    return *m_window;
}

void clsPartyReferences::Load(long vchCode)
{
    frmTransBillByBill& dialog = Dialog();
    dialog.ClearRows();
    dialog.setAccountCode(0);
    m_record.setClassType(1);
    m_record.setVchCode(vchCode);
    m_binding->Load();
    m_loadedFor = vchCode;
}

bool clsPartyReferences::Allocate(long partyCode, const QString& partyName, const QString& vchNumber, long vchCode,
                                  double amount, const QDate& vchDate, int vchType)
{
    frmTransBillByBill& dialog = Dialog();
    dialog.FillPendingRefList(m_record.LoadPandingVchAmtList(partyCode).value_or(clsTransRefDetail::List()));
    // References made for another party (a stored voucher whose party was changed, or an
    // earlier allocation) do not carry over: the bill is allocated again for this party, and
    // the stored ones stay until the voucher is saved with the new ones.
    if (dialog.AccountCode() != 0 && dialog.AccountCode() != partyCode)
        dialog.ClearRows();
    dialog.setGridIndex(1);
    dialog.setVchNumber(vchNumber);
    dialog.setAccountCode(int(partyCode));
    dialog.setAccountName(partyName);
    dialog.setVchCode(int(vchCode));
    dialog.setAmount(amount);
    dialog.setVchDate(vchDate);
    dialog.setVchType(vchType);
    return dialog.Allocate();
}

bool clsPartyReferences::AllocateForParty(SmartTextBox& partyField, SmartComboList& parties, bool keepsReferences,
                                          const std::function<Bill()>& bill)
{
    if (partyField.text().trimmed().isEmpty())
        return true;
    const QString party = modEntryFunction::DataCombo_Get(partyField, parties);
    if (party.isEmpty()) {
        modEntryFunction::DataCombo_Let(partyField, parties, QString());
        partyField.setFocus();
        return false;
    }
    if (!keepsReferences)
        return true;
    if (!BillByBillKept()) {
        // Nothing is allocated: the stored references stay as they are (Save), told when the
        // voucher's party or amount no longer fits them.
        if (m_window && m_window->AccountCode() != 0) {
            const long partyCode = long(clsEntryNumber::Leading(parties.TextMatrix(parties.Row(), 1)));
            if (!m_window->LineMatches(1, partyCode, bill().amount))
                frmTransBillByBill::TellReferencesNoLongerMatch();
        }
        return true;
    }
    const QString flag = parties.TextMatrix(parties.Row(), 4).trimmed();
    if (flag.compare(QLatin1String("True"), Qt::CaseInsensitive) != 0 && std::lround(clsEntryNumber::Leading(flag)) == 0)
        return true;
    const long partyCode = long(clsEntryNumber::Leading(parties.TextMatrix(parties.Row(), 1)));
    const Bill b = bill();
    return Allocate(partyCode, party, b.vchNumber, b.vchCode, b.amount, b.vchDate, b.vchType);
}

bool clsPartyReferences::Save(long vchCode, int vchType, const QDate& vchDate, const QString& vchNumber,
                              long partyCode)
{
    m_record.setClassType(1);
    m_record.setVchCode(vchCode);
    const long held = m_window ? m_window->AccountCode() : 0;
    const bool on = BillByBillKept();
    const bool allocated = on && partyCode != 0 && held == partyCode;
    // A setting switched off later deletes nothing stored: the references loaded are written
    // again as they are, for the party they were made for.
    // Only the voucher they were stored with: a copy saved as a new voucher takes none, or the
    // party would hold two references of each name.
    const bool kept = !on && held != 0 && vchCode == m_loadedFor;
    if (!allocated && !kept)
        return m_record.Delete();
    m_record.setVchType(vchType);
    m_record.setVchDate(vchDate);
    m_record.setVchNumber(vchNumber);
    m_record.setMasterCode1(held);
    const bool rows = m_binding->HasRows();
    // Without rows the save only removes the stored ones.
    return m_binding->Save() || !rows;
}

bool clsPartyReferences::BillByBillKept()
{
    const clsCompany* company = OpenCompany();
    return company && company->ConfigAccount() && company->ConfigAccount()->BillByBill();
}

bool clsPartyReferences::Delete(long vchCode)
{
    m_record.setClassType(1);
    m_record.setVchCode(vchCode);
    return m_record.Delete();
}

void clsPartyReferences::Clear()
{
    m_loadedFor = 0;
    if (!m_window)
        return;
    m_window->ClearRows();
    m_window->setAccountCode(0);
}
