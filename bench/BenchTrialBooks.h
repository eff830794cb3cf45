#pragma once
#include "BenchBooks.h"
#include "clsConstants.h"

// The trial balance's bench company: 2,000 accounts in 20 groups, a million ledger lines
// through the year 2007-08, an opening balance for every third account and the monthly
// balance rows rewritten from the ledger.
namespace TrialBench {

constexpr int kAccounts = 2000;
constexpr int kLines = 1000000;

struct TrialBooks
{
    Books books{kAccounts, 20, 0, 0};

    TrialBooks()
    {
        if (!books.ready)
            return;
        dbConnection& db = *books.hub.CompanyConnection();
        books.hub.Constants().RefreshConstants();
        {
            dbGroupTransaction group(db);
            db.executeNative(QStringLiteral(
                                 "WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < %1) "
                                 "INSERT INTO Trans2 (RecType, VchCode, VchType, VchDate, SrNumber, MasterCode1, Value1) "
                                 "SELECT 1, i / 2 + 1, 16, date('2007-04-01', '+' || (i / 2 * 365 / %2) || ' days') "
                                 "|| ' 00:00:00', i % 2 + 1, %3 + (i * 7919) % %4, (1 - (i % 2) * 2) * (10 + i % 90) "
                                 "FROM n")
                                 .arg(kLines - 1)
                                 .arg(kLines / 2)
                                 .arg(kFirstAccount)
                                 .arg(kAccounts));
            // An opening balance for every third account.
            db.executeNative(QStringLiteral("INSERT INTO Trans21 (MasterCode, MasterType, S1, S2, D1) "
                                            "SELECT Code, 2, '2007', 'OPBAL', (Code % 7 - 3) * 100.5 FROM Master "
                                            "WHERE MasterType = 2 AND Code >= %1 AND Code % 3 = 0")
                                 .arg(kFirstAccount));
            group.commit();
        }
        ready = clsBalanceBooks().RewriteBooks();
        db.executeNative("PRAGMA wal_checkpoint(TRUNCATE)");
    }
    bool ready = false;
};

inline TrialBooks& trialBooks()
{
    static TrialBooks* made = new TrialBooks;
    return *made;
}

} // namespace TrialBench
