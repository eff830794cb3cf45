#pragma once
#include "clsDisplayTrialBalance.h"

#include <QString>
#include <QStringList>
#include <vector>

// What the trial balance window shows of a list of rows: the six cells of each grid row
// (name, debit, credit, code, kind, group path), which rows are bold and which hidden, the two
// column totals and the difference line.
//
// By list (the closing and opening forms) every row shows its name as it is and a row without
// an amount is hidden; in the group summary a "Grp" row is bold and every other name is
// indented by three blanks. The totals count the accounts only: a "Grp" row repeats what its
// accounts carry.
class clsTrialBalanceSheet
{
public:
    enum class Mode { ByList, GroupSummary };
    struct Line
    {
        QStringList Cells;
        bool Bold = false;
        bool Hidden = false;
    };

    static clsTrialBalanceSheet Fill(const clsDisplayTrialBalance::Rows& rows, Mode mode);

    // "Difference :  100.00 Cr" when the debit total is the larger, "Difference : 100.00 Dr"
    // when the credit total is, empty when they agree to the paisa.
    static QString DifferenceText(double debitTotal, double creditTotal);
    // An amount as the grid shows it: Indian digit grouping, two decimals, blank for zero.
    static QString AmountText(double amount);
    // A total as its label shows it ("0.00" for zero).
    static QString TotalText(double total);

    std::vector<Line> Lines;
    double DebitTotal = 0;
    double CreditTotal = 0;
};
