#pragma once
#include <QDate>
#include <QString>
#include <QtGlobal>
#include <optional>
#include <vector>

// The bank reconciliation of one bank account: its entries of a period (all, or those not
// cleared as on a date), the clearing date of a voucher and the reconciliation statement.
//
// An entry is a ledger row of another account in a voucher where the bank has a ledger row
// (a deposit when that row is a credit, so the bank was debited), except in sales and
// purchases (types 9 and 2), where the entry is the bank's own row named after its opposite
// account. A voucher is cleared as on a date when its ClearDate is on or before that date; the
// date is kept on every Trans2 row of the voucher. Two equal rows are two entries, and the
// statement's totals count exactly the entries listed.
class clsDisplayBankStatment
{
public:
    // One bank entry.
    struct Entry
    {
        qint32 VchCode = 0;
        QDate VchDate;
        qint32 VchType = 0;
        QString VchNumber;
        qint32 AccountCode = 0;
        QString AccountName;
        // Deposited into and withdrawn from the bank, both zero or more.
        double Debit = 0;
        double Credit = 0;
        // Invalid while not cleared.
        QDate ClearDate;
        QString Narration;
    };
    using Entries = std::vector<Entry>;

    // One line of the reconciliation statement at its grid row (from 1): the particulars, the
    // amount as shown, and what the line leads to: Marker "LEDGER", "OPENING", or the period
    // (From, To) of the uncleared entries it counts.
    struct StatementLine
    {
        int Row = 0;
        QString Details;
        QString Amount;
        QString Marker;
        QDate From;
        QDate To;
    };
    using Statement = std::vector<StatementLine>;

    // The bank of the statement.
    qint32 AccountCode() const { return m_accountCode; }
    void setAccountCode(qint32 value) { m_accountCode = value; }

    // The bank's entries dated in the period, ordered by date, type, number and voucher;
    // bUnclearOnly: only those not cleared as on ClearingDate. No list on a failure (reported
    // as "LoadBankEntry"); an empty one without an open company.
    std::optional<Entries> LoadBankEntry(qint32 lngBankCode, const QDate& StartingDate, const QDate& EndingDate,
                                         bool bUnclearOnly, const QDate& ClearingDate) const;
    // Sets the clearing date of every Trans2 row of the voucher (an invalid date: not cleared),
    // in one transaction. True when the rows were written; a failure is reported.
    bool UpdateClearingDate(qint32 lngTransCode, const QDate& ClearDate) const;
    // The reconciliation statement of AccountCode for the period, not cleared as on EndingDate.
    // A failure is reported as "LoadBankStatment" and ends the lines made so far.
    Statement LoadBankStatment(const QDate& StartingDate, const QDate& EndingDate) const;

    // The amount of the uncleared deposits ("DEP") or issues ("ISS") of the bank dated from
    // first to last, not cleared as on clearing: the sum of the Debit or Credit of the
    // entries LoadBankEntry lists for them.
    double UnClearedChequeBalance(const QString& kind, qint32 bank, const QDate& first, const QDate& last,
                                  const QDate& clearing) const;
    // A balance with its side: "10,000.00 Dr" for a debit (negative), " Cr" for a credit,
    // "0.00" for none.
    static QString SignedAmount(double balance);

private:
    qint32 m_accountCode = 0;
};
