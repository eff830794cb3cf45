#pragma once
#include "clsTransRefDetail.h"
#include "frmTransBillByBill.h"

#include <QDate>
#include <QPointer>
#include <QString>
#include <functional>
#include <memory>

class QWidget;
class SmartComboList;
class SmartTextBox;
class clsRefDetailBinding;

// The bill-by-bill references of a voucher made out to one party (an invoice, a carrier
// invoice): the reference record, the bill-by-bill window (made on first need and kept,
// hidden, with the voucher's window; its grid is that window's copy of the references) and
// their binding. Loading, the allocation before a save, the save within the voucher's
// transaction and the delete go through here.
class clsPartyReferences
{
public:
    explicit clsPartyReferences(QWidget* owner);
    ~clsPartyReferences();
    clsPartyReferences(const clsPartyReferences&) = delete;
    clsPartyReferences& operator=(const clsPartyReferences&) = delete;

    clsTransRefDetail& Record() { return m_record; }
    // The window, made when there is none; null until then for Window().
    frmTransBillByBill& Dialog();
    frmTransBillByBill* Window() const { return m_window; }

    // A stored voucher's references into the window (made when needed), tied to no party yet.
    void Load(long vchCode);
    // The bill allocated in the window for the party (its pending references offered; rows
    // made for another party dropped first). False when the window was left with Esc.
    bool Allocate(long partyCode, const QString& partyName, const QString& vchNumber, long vchCode, double amount,
                  const QDate& vchDate, int vchType);
    // The save's allocation step over the voucher's party field: a typed name its list does
    // not hold is emptied (and the save stops); an empty one is the header checks' to tell.
    // Where the company keeps bill-by-bill references, the voucher type does (keepsReferences)
    // and the party's list row marks it (column 4), the bill is allocated as above. Where the
    // company no longer keeps them, stored references that no longer fit the party or the
    // bill are told about (they are kept). False stops the save.
    // The voucher is described only when the bill is allocated (reading a date field may
    // fill it).
    struct Bill
    {
        QString vchNumber;
        long vchCode = 0;
        double amount = 0;
        QDate vchDate;
        int vchType = 0;
    };
    bool AllocateForParty(SmartTextBox& partyField, SmartComboList& parties, bool keepsReferences,
                          const std::function<Bill()>& bill);
    // Within the voucher's save: the rows allocated for the voucher's party replace its stored
    // references; without an allocation for that party the stored ones are removed, unless
    // the company keeps no bill-by-bill references now: then those loaded are written again as
    // stored. False when writing failed.
    bool Save(long vchCode, int vchType, const QDate& vchDate, const QString& vchNumber, long partyCode);
    // Within the voucher's delete: its references removed.
    bool Delete(long vchCode);
    // A new voucher: the window's rows emptied, for no party.
    void Clear();

private:
    // Whether the company keeps bill-by-bill references (its setting now).
    static bool BillByBillKept();

    QWidget* m_owner;
    clsTransRefDetail m_record;
    QPointer<frmTransBillByBill> m_window;
    std::unique_ptr<clsRefDetailBinding> m_binding;
    // The stored voucher whose references were loaded last.
    long m_loadedFor = 0;
};
