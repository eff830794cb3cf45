#pragma once
#include <QString>
#include <QStringList>

// Which accounts an accounting voucher offers on a line, by voucher type, the side of the
// line ("D", "C" or empty) and the line's row: only the accounts of some default groups, all
// but those, all, or (a type without rules) whatever the list showed before. Membership of a
// group is by the account's code path (Master.CodeString) lying under the group's path, as
// the open company's constants hold them.
class clsVoucherAccountRules
{
public:
    enum class Mode { Unchanged, All, Only, AllExcept };

    // The rule of a line; allowCashInJournal is the voucher-entry setting of journals.
    clsVoucherAccountRules(long voucherType, const QString& side, int row, bool allowCashInJournal);

    Mode RuleMode() const { return m_mode; }
    // Whether an account of this code path is offered (not asked for Unchanged).
    bool Offers(const QString& codeString) const;

    // The side of a voucher's first line ("D" or "C"); "" for a type without one.
    static QString FirstLineSide(long voucherType);
    // The side a line with an empty side takes: the first line's, "D" for other types.
    static QString DefaultSide(long voucherType);
    // The side of the line after those entered, from the debit and credit totals: the side
    // of the smaller total, and when they are equal "C" for the types that start with a
    // debit, "D" for the others.
    static QString NextSide(long voucherType, double debitTotal, double creditTotal);
    // Whether an account of this code path lies under cash in hand, bank accounts or bank
    // overdraft accounts (by the path's prefix, as every group test).
    static bool CashOrBank(const QString& codeString);
    // The name of the type in captions ("Receipt"); "" for another number.
    static QString TypeName(long voucherType);

private:
    Mode m_mode = Mode::Unchanged;
    QStringList m_paths;
};
