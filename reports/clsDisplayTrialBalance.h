#pragma once
#include <QString>
#include <QtGlobal>
#include <vector>

// One line of the trial balance: an account or an account group with its balance split into
// a debit and a credit amount, both non-negative (a negative balance is a debit).
struct clsDisplayTrialBalance
{
    // Group path of the account or group (Master.CodeString).
    QString CodeString;
    // "Acc" an account, "Grp" a group of the group summary; empty for a top-level group row.
    QString MasterAs;
    double Credit = 0;
    double Debit = 0;
    QString Name1;
    qint32 Code = 0;

    using Rows = std::vector<clsDisplayTrialBalance>;
};
