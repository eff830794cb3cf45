#pragma once
#include "BenchBooks.h"

#include <memory>

// A company of `vouchers` journals of two lines through its first year (a voucher header and
// two ledger lines each, numbered 1 on), made once for the size last asked for.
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
    dbConnection& db = *made->hub.CompanyConnection();
    const QString numbers =
        QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < %1) ").arg(vouchers - 1);
    const QString day = QStringLiteral("date('2007-04-01', '+' || (i * 365 / %1) || ' days') || ' 00:00:00'").arg(vouchers);
    dbGroupTransaction group(db);
    db.executeNative(numbers + QStringLiteral("INSERT INTO Trans1 (VchCode, VchType, VchDate, VchNo, AutoVchNo, Stamp) "
                                              "SELECT i + 1, 16, %1, CAST(i + 1 AS TEXT), i + 1, 1 FROM n")
                                   .arg(day));
    db.executeNative(numbers + QStringLiteral("INSERT INTO Trans2 (RecType, VchCode, VchType, VchDate, VchNo, SrNumber, "
                                              "MasterCode1, Value1, CM2, CM3) "
                                              "SELECT 1, i + 1, 16, %1, CAST(i + 1 AS TEXT), 1, %2 + i % 1000, 10, "
                                              "%2 + (i + 1) % 1000, 2 FROM n UNION ALL "
                                              "SELECT 1, i + 1, 16, %1, CAST(i + 1 AS TEXT), 2, %2 + (i + 1) % 1000, -10, "
                                              "%2 + i % 1000, 2 FROM n")
                                   .arg(day)
                                   .arg(kFirstAccount));
    group.commit();
    db.executeNative(QStringLiteral("PRAGMA wal_checkpoint(TRUNCATE)"));
    // Opened again as the program opens a company of this size: its page cache fits the file.
    made->Reopen();
    return *made;
}
