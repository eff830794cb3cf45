#pragma once
#include "BenchBooks.h"

#include <memory>

// `vouchers` journals of two lines through the company's first year (a voucher header and two
// ledger lines each, numbered 1 on) over `accounts` accounts from kFirstAccount: the second
// line's account the one after the first line's. With hotEvery, the first line of every
// hotEvery-th voucher is the first account's (kFirstAccount), which no other line is. The
// fill settled after it.
inline void BenchFillJournals(Books& books, int vouchers, int accounts, int hotEvery = 0)
{
    dbConnection& db = *books.hub.CompanyConnection();
    const BenchFill fill{db};
    const QString numbers = BenchFill::numbers(vouchers);
    const QString day = fill.day(QStringLiteral("i * 365 / %1").arg(vouchers));
    const int others = hotEvery ? accounts - 1 : accounts;
    const int firstOther = kFirstAccount + (hotEvery ? 1 : 0);
    const QString account = QStringLiteral("%1 + i % %2").arg(firstOther).arg(others);
    const QString next = QStringLiteral("%1 + (i + 1) % %2").arg(firstOther).arg(others);
    const QString first = hotEvery ? QStringLiteral("CASE WHEN i % %1 = 0 THEN %2 ELSE %3 END")
                                         .arg(hotEvery)
                                         .arg(kFirstAccount)
                                         .arg(account)
                                   : account;
    dbGroupTransaction group(db);
    fill.run(numbers + QStringLiteral("INSERT INTO Trans1 (VchCode, VchType, VchDate, VchNo, AutoVchNo, Stamp) "
                                      "SELECT i + 1, 16, %1, CAST(i + 1 AS TEXT), i + 1, 1 FROM n")
                           .arg(day));
    fill.run(numbers + QStringLiteral("INSERT INTO Trans2 (RecType, VchCode, VchType, VchDate, VchNo, SrNumber, "
                                      "MasterCode1, Value1, CM2, CM3) "
                                      "SELECT 1, i + 1, 16, %1, CAST(i + 1 AS TEXT), 1, %2, 10, %3, 2 FROM n UNION ALL "
                                      "SELECT 1, i + 1, 16, %1, CAST(i + 1 AS TEXT), 2, %3, -10, %2, 2 FROM n")
                           .arg(day, first, next));
    group.commit();
    fill.settle();
}

// A company of `vouchers` journals of two lines through its first year over 1,000 accounts
// (BenchFillJournals), made once for the size last asked for.
inline Books& BenchVoucherBooks(int vouchers)
{
    static std::unique_ptr<Books> made;
    static int madeFor = 0;
    if (made && madeFor == vouchers)
        return *made;
    made.reset();
    made = std::make_unique<Books>(1000, 10, 0, 0);
    madeFor = vouchers;
    if (!made->ready)
        return *made;
    BenchFillJournals(*made, vouchers, 1000);
    // Opened again as the program opens a company of this size: its page cache fits the file.
    made->Reopen();
    return *made;
}
