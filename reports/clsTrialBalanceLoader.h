#pragma once
#include "clsDisplayTrialBalance.h"

#include <QDate>
#include <QString>
#include <optional>

// Loads the trial balance of the open company. The balance of an account over a period is
// its opening balance of the working year plus its ledger lines dated from the start to the
// end date, both days included. Each loader runs one statement, walks it once and returns a
// new list of rows: empty when no company is open, nothing (after a report) when it fails.
//
// The movement of a period of whole months of the working year is read from the monthly
// balance rows (Trans21 D2 to D13), which posting keeps equal to the ledger's sums; any other
// period is summed from the ledger.
class clsTrialBalanceLoader
{
public:
    enum class Movement { Best, Ledger };
    explicit clsTrialBalanceLoader(Movement movement = Movement::Best) : m_movement(movement) {}

    // One row for every account, in name order, zero balances included, each with its group
    // path so that the window can show the accounts of one group.
    std::optional<clsDisplayTrialBalance::Rows> LoadClosingTrialAccount(const QDate& StartingDate,
                                                                        const QDate& EndingDate);
    // One row for every top-level group in path order, with the debit balances and the credit
    // balances of the accounts beneath it added up apart. Opening balances count only when
    // the period starts on the first day of the working year.
    std::optional<clsDisplayTrialBalance::Rows> LoadClosingTrialGroup(const QDate& StartingDate,
                                                                      const QDate& EndingDate);
    // For every group that directly holds accounts with a balance, a "Grp" row with the net of
    // those accounts followed by an "Acc" row for each of them; groups in path order.
    std::optional<clsDisplayTrialBalance::Rows> GetClosingGroupSummary(const QDate& StartingDate,
                                                                       const QDate& EndingDate);

    // The month columns ("D3", "D4") of a period of whole months within the working year
    // from..to; nothing when the period is not such a period or is empty.
    static std::optional<QStringList> MonthColumns(const QDate& StartingDate, const QDate& EndingDate,
                                                   const QDate& FinYearFrom, const QDate& FinYearTo);

private:
    // The movement columns of the period as one sum, or nothing when the ledger must be read.
    std::optional<QString> MonthlyMovement(const QDate& StartingDate, const QDate& EndingDate) const;

    Movement m_movement;
};
