#pragma once
#include "clsLoadedStamp.h"
#include "clsVoucherRecord.h"
#include "impNavigation.h"

#include <QString>
#include <QVariantList>
#include <functional>
#include <utility>
#include <vector>

class dbConnection;

// What the header records of every voucher kind (invoices and accounting vouchers) share:
// stepping through the vouchers of the type in the open financial year, the number proposed
// for a new voucher, the look-up of a number already taken and the type's duplicate-number
// choice. The kind supplies its load (Load1, which raises its events) and names itself in
// error reports.
//
// Navigation orders by the stored keys: VchDate, then AutoVchNo, then VchCode. Next and
// Previous step from the loaded voucher's date and number value, so vouchers of one date with
// equal number values are passed together; at either end nothing is loaded.
class clsVoucherHeader : public clsVoucherRecord, public impNavigation
{
public:
    bool GetFirst() override;
    bool GetLast() override;
    bool GetNext() override;
    bool GetPrevious() override;

    // The number proposed for a new voucher of the type: the largest number value of its
    // vouchers in the financial year plus 1 (of the series alone when numbers run by series
    // and a series is given). Not reserved; 1 without an open company.
    long NextVoucherNumber(long VchType, long lngSeriesCode) const;
    // The code of a voucher of the type in the financial year (and of the series, when numbers
    // run by series and a series is given) that already carries this number; 0 when none.
    long ValidVoucherNumber(long VchType, long lngSeriesCode, const QString& strVoucherNumber) const;
    // Whether a new voucher still carries the number last proposed (NextVoucherNumber, behind
    // any series prefix): such a number is settled inside the save, where a number another
    // copy took meanwhile gives way to the next free one.
    bool KeepsProposedNumber(const QString& number) const;

    // What the type's duplicate-number choice makes of a number for this voucher (of type
    // VchType in the series), looked up as ValidVoucherNumber looks it up. The one rule of a
    // number taken: the save settles a number by it, and an entry window asks it before the
    // save (NumberMayStand).
    enum class NumberStanding
    {
        // No other voucher holds it; or no number is given; or the voucher modified keeps the
        // number it has (another voucher's too, stored when the type allowed it).
        Free,
        // A new voucher's proposed number (KeepsProposedNumber) that another voucher took since:
        // the save gives it the next free number.
        Proposed,
        // Another voucher holds it and the type lets numbers stand twice.
        Allowed,
        // Another voucher holds it and the type asks ("Ask for", also when it says nothing).
        Ask,
        // Another voucher holds it and the type does not allow it ("Not Allow").
        Refused,
    };
    NumberStanding StandingOfNumber(long VchType, long lngSeriesCode, const QString& strVoucherNumber) const;
    // An entry window's check of the number in its field, before anything is saved: a number
    // the type does not allow is told ("This Voucher Number" or "This Invoice Number", a line
    // break, "AllReady Exist !!!"), one it asks about is asked (Yes lets it stand, and the save
    // then takes it). True when the number may stand; the window puts the focus back on the
    // number field otherwise.
    bool NumberMayStand(long VchType, long lngSeriesCode, const QString& strVoucherNumber) const;

    // What a voucher that moves nothing is told: no line or sundry of it has a quantity or an
    // amount. The save refuses such a voucher, whatever its kind.
    static QString NothingToSave();
    // Whether the voucher's rows as written carry no quantity and no amount at all (a header
    // written without rows is not asked about here).
    static bool MovesNothing(dbConnection& db, long code);
    // The number value of a voucher number (Trans1.AutoVchNo).
    static qint32 AutoVchNo(const QString& number) { return modVoucherPosting::AutoVchNo(number); }

protected:
    // The record's name in error reports ("clsTransInvoiceMaster").
    virtual QString ObjectName() const = 0;
    // The type's duplicate-number choice (DuplicatePolicy of the kind's configuration row).
    virtual QString DuplicateVoucherNumber(long eVchType) const = 0;
    // What the kind's windows call its number in their messages ("Voucher", "Invoice").
    virtual QString NumberNoun() const = 0;
    // The header's texts of one line, each with the Trans1 column that keeps it: the voucher
    // number, and what the kind adds (its narrations, its reference). The save takes each in
    // its one-line form (a blank that is not the blank a blank) before it looks the number up,
    // and refuses a text holding a control character or one that shows nothing, naming it.
    virtual std::vector<std::pair<const char*, QString*>> OneLineTexts();
    // How a type treats a number already taken, from its print configuration row
    // (configCode 1 the voucher document, 11 the invoice document): "Allow", "Not Allow" or
    // "Ask for" (also when the row says nothing).
    static QString DuplicatePolicy(long eVchType, int configCode);
    // Whether the open company numbers its vouchers by series.
    static bool NumbersBySeries();

    // What a kind does at each step of its save; removeStored may be empty.
    struct SaveSteps
    {
        std::function<bool()> refusedByValidation; // the window's checks; true refuses
        std::function<void(dbConnection&)> removeStored; // a modified voucher's old rows
        std::function<bool()> refusedByWindow; // the window's fields into the record; true refuses
        std::function<void(dbConnection&)> write; // the header and its rows
        std::function<void()> saved; // still inside the transaction
        // After the write, inside the transaction: why what was written may not stand (told,
        // and nothing is kept); empty lets it. May be empty.
        std::function<QString(dbConnection&)> refusedAfterWrite;
    };
    // A new voucher's code, inside the save's transaction (the largest so far plus 1); a
    // modified voucher keeps its own.
    void AllocateCode(dbConnection& db);
    // The Trans1 row: inserted with the first stamp and its creator, or updated with the stamp
    // raised and its modifier (a voucher no longer stored fails).
    void WriteHeaderRow(dbConnection& db, const modVoucherPosting::ColumnValues& columns);
    // The save of a voucher in its one transaction: neither the stored date of a modified
    // voucher nor the new date may be frozen, the window may refuse, and only a commit counts.
    // Inside it a modified voucher must still be the one loaded (its stamp unchanged); a
    // proposed number (KeepsProposedNumber) another copy took meanwhile gives way to the next
    // free one (the user is told after the commit); a number the window looked up
    // (ValidVoucherNumber) and found free must still be free, unless the type allows
    // duplicates, else the save is refused. While
    // another copy holds the company's lock the user may retry. After it the record is in
    // modify mode; after a refusal or a failure (reported) it keeps the code it had.
    bool SaveInChain(const SaveSteps& steps);
    // A delete of the stored voucher, when the user's rights allow it: one try at a time
    // (deleteOnce, locked when another copy's save held the company), asked Retry or Cancel
    // after each that met the lock.
    bool DeleteInTurns(const std::function<bool(bool& locked)>& deleteOnce);
    // A load remembers the stamp of the voucher it read; a modify or a delete compares it with
    // the stored one inside its transaction.
    void RememberStamp(const QVariant& stamp);
    // Inside a modify's or a delete's transaction: why the loaded voucher may not be changed
    // because another user changed or deleted it since it was loaded; empty when it may (or
    // when this record did not load it).
    QString ChangedSinceLoaded(dbConnection& db) const;

private:
    // The duplicate-number check inside the save; false when refused, with `refusal` (nothing
    // told yet).
    bool SettleNumber(QString& notice, QString& refusal);
    // Every text of OneLineTexts in its one-line form; the refusal of the first that cannot be.
    QString OneLineRefusal();
    bool SaveOnce(const SaveSteps& steps, bool& locked);

    clsLoadedStamp m_loadedStamp{"Trans1"};
    // The last number proposed, and the last number looked up with what carried it.
    mutable long m_proposed = 0;
    struct Lookup
    {
        long type = 0;
        long series = 0;
        QString number;
        long holder = 0;
    };
    mutable Lookup m_lookup;

    // Loads the first (or last) voucher the condition on the type and the financial year
    // finds in the order given; unless it is the loaded one when skipLoaded.
    bool MoveTo(const char* procedure, const QString& condition, const QVariantList& params, const QString& order,
                bool last, bool skipLoaded);
};
