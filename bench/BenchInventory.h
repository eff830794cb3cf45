#pragma once
// Inventory for the bench company (Books), added only by the benchmarks that ask for it:
// 5,000 items in 100 top-level item groups, 20 shades, 12 sizes and 4 material centres, an
// opening for every item (its Trans21 row and its opening lines by shade, size and centre),
// and 100,000 purchase and sales invoices of 4 stock lines each, numbered through the year,
// with their party and sale or purchase rows and an item-wise ledger row for each line
// (1,000,000 Trans2 rows in all).
#include "BenchBooks.h"
#include "clsConstants.h"
#include "clsConfigFeatureInventory.h"
#include "db/dbGroupTransaction.h"

namespace BenchInventory {

inline constexpr int kItems = 5000;
inline constexpr int kGroups = 100;
inline constexpr int kShades = 20;
inline constexpr int kSizes = 12;
inline constexpr int kCentres = 4;
inline constexpr int kInvoices = 100000;
inline constexpr int kLinesPerInvoice = 4;
inline constexpr qint32 kFirstGroup = 20000;
inline constexpr qint32 kFirstShade = 21000;
inline constexpr qint32 kFirstSize = 22000;
inline constexpr qint32 kFirstCentre = 23000;
// In the range of the bench company's items: the company it is added to is made without items.
inline constexpr qint32 kFirstItem = ::kFirstItem;

// Adds the inventory to a company made by Books (which holds accounts from kFirstAccount on).
inline void AddInventory(Books& books, int accounts)
{
    dbConnection& db = *books.hub.CompanyConnection();
    books.hub.Constants().RefreshConstants();
    auto run = [&](const QString& sql) { db.executeNative(sql); };
    auto numbers = [](int count) {
        return QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < %1) ")
            .arg(count - 1);
    };
    auto code6 = [](const QString& code) { return QStringLiteral("substr('000000' || (%1), -6)").arg(code); };
    dbGroupTransaction group(db);
    run(numbers(kGroups) + QStringLiteral("INSERT INTO Master (Code, MasterType, Name, ParentGrp, CodeString, B11) "
                                          "SELECT %1 + i, 5, 'Group ' || i, 0, %2, 0 FROM n")
                               .arg(kFirstGroup)
                               .arg(code6(QStringLiteral("%1 + i").arg(kFirstGroup))));
    run(numbers(kShades) + QStringLiteral("INSERT INTO Master (Code, MasterType, Name, B11) "
                                          "SELECT %1 + i, 9, 'Shade ' || i, 0 FROM n")
                               .arg(kFirstShade));
    run(numbers(kSizes) + QStringLiteral("INSERT INTO Master (Code, MasterType, Name, CM1, B11) "
                                         "SELECT %1 + i, 10, CAST(i + 4 AS TEXT), i + 4, 0 FROM n")
                              .arg(kFirstSize));
    run(numbers(kCentres) + QStringLiteral("INSERT INTO Master (Code, MasterType, Name, CodeString, B11) "
                                           "SELECT %1 + i, 11, 'Centre ' || i, %2, 0 FROM n")
                                .arg(kFirstCentre)
                                .arg(code6(QStringLiteral("%1 + i").arg(kFirstCentre))));
    run(numbers(kItems) + QStringLiteral("INSERT INTO Master (Code, MasterType, Name, Alias, ParentGrp, CodeString, CM1, "
                                         "D1, D3, D4, D5, D7, B11) "
                                         "SELECT %1 + i, 6, 'Item ' || i, 'I' || i, %2 + i % %3, %4 || %5, 405, "
                                         "i % 3 * 5, 150 + i % 50, 100 + i % 50, 200 + i % 50, 90 + i % 50, 0 FROM n")
                              .arg(kFirstItem)
                              .arg(kFirstGroup)
                              .arg(kGroups)
                              .arg(code6(QStringLiteral("%1 + i % %2").arg(kFirstGroup).arg(kGroups)))
                              .arg(code6(QStringLiteral("%1 + i").arg(kFirstItem))));
    // The opening: 12 of each item at 100, as three lines of 4 by shade, size and centre.
    run(numbers(kItems) + QStringLiteral("INSERT INTO Trans21 (MasterCode, MasterType, S1, S2, D1, D15) "
                                         "SELECT %1 + i, 6, '2007', 'OPBAL', 12, 1200 FROM n")
                              .arg(kFirstItem));
    run(numbers(kItems * 3) + QStringLiteral("INSERT INTO Trans22 (MasterCode, CM1, CM2, CM4, D1, S1) "
                                             "SELECT %1 + i / 3, %2 + i % %3, %4 + (i / 3 + i % 3) % %5, %6 + i % %7, "
                                             "4, '2007' FROM n")
                                  .arg(kFirstItem)
                                  .arg(kFirstShade)
                                  .arg(kShades)
                                  .arg(kFirstSize)
                                  .arg(kSizes)
                                  .arg(kFirstCentre)
                                  .arg(kCentres));
    // Invoices through the year, even ones purchases (type 2), odd ones sales (type 9); `v` is
    // the invoice's number from 0.
    auto date = [](const char* v) {
        return QStringLiteral("date('2007-04-01', '+' || (%1 * 365 / %2) || ' days') || ' 00:00:00'")
            .arg(QLatin1String(v))
            .arg(kInvoices);
    };
    auto type = [](const char* v) { return QStringLiteral("(CASE WHEN %1 % 2 = 0 THEN 2 ELSE 9 END)").arg(QLatin1String(v)); };
    auto account = [](const char* v) { return QStringLiteral("(CASE WHEN %1 % 2 = 0 THEN 78 ELSE 82 END)").arg(QLatin1String(v)); };
    auto sign = [](const char* v) { return QStringLiteral("(CASE WHEN %1 % 2 = 0 THEN 1 ELSE -1 END)").arg(QLatin1String(v)); };
    auto party = [&](const char* v) {
        return QStringLiteral("(%1 + (%2 * 7919) % %3)").arg(kFirstAccount).arg(QLatin1String(v)).arg(accounts);
    };
    run(numbers(kInvoices) + QStringLiteral("INSERT INTO Trans1 (VchCode, VchType, VchDate, VchNo, AutoVchNo) "
                                            "SELECT 500001 + i, %1, %2, CAST(i + 1 AS TEXT), i + 1 FROM n")
                                 .arg(type("i"), date("i")));
    run(numbers(kInvoices) + QStringLiteral("INSERT INTO Trans2 (RecType, VchCode, VchType, VchDate, VchNo, SrNumber, "
                                            "MasterCode1, Value1, CM2, CM3) "
                                            "SELECT 1, 500001 + i, %1, %2, CAST(i + 1 AS TEXT), 1, %3, %4 * 4000, %5, 4 "
                                            "FROM n UNION ALL SELECT 1, 500001 + i, %1, %2, CAST(i + 1 AS TEXT), 2, %5, "
                                            "-%4 * 4000, %3, 4 FROM n")
                                 .arg(type("i"), date("i"), party("i"), sign("i"), account("i")));
    // Four stock lines of four items each: purchases bring in 1 to 10, sales take out 1 to 5;
    // and the item-wise ledger row of each line.
    const QString lines = QStringLiteral(", l(j) AS (SELECT 0 UNION ALL SELECT 1 UNION ALL SELECT 2 UNION ALL SELECT 3) ");
    const QString line = QStringLiteral("(n.i * 4 + l.j)");
    const QString item = QStringLiteral("(%1 + (%2 * 7) % %3)").arg(kFirstItem).arg(line).arg(kItems);
    const QString qty = QStringLiteral("(CASE WHEN n.i % 2 = 0 THEN 1 + %1 % 10 ELSE -(1 + %1 % 5) END)").arg(line);
    const QString rate = QStringLiteral("(100 + %1 % 37)").arg(line);
    run(numbers(kInvoices) + lines +
        QStringLiteral("INSERT INTO Trans2 (RecType, VchCode, VchType, VchDate, VchNo, SrNumber, MasterCode1, "
                       "MasterCode2, Value1, Value3, D1, D2, D5, D6, D8, CM6, CM7) "
                       "SELECT 2, 500001 + n.i, %1, %2, CAST(n.i + 1 AS TEXT), l.j + 1, %3, %4 + l.j, %5, %5 * %6, "
                       "abs(%5), %6, abs(%5) * %6, 0, 200, %7 + %8 % %9, %10 + %8 % %11 FROM n, l")
            .arg(type("n.i"), date("n.i"), item, QString::number(kFirstCentre), qty, rate,
                 QString::number(kFirstShade), line, QString::number(kShades))
            .arg(kFirstSize)
            .arg(kSizes));
    run(numbers(kInvoices) + lines +
        QStringLiteral("INSERT INTO Trans2 (RecType, VchCode, VchType, VchDate, VchNo, SrNumber, MasterCode1, Value1, "
                       "CM2, CM3) SELECT 1, 500001 + n.i, %1, %2, CAST(n.i + 1 AS TEXT), l.j + 3, %3, -%4 * 1000, %5, 4 "
                       "FROM n, l")
            .arg(type("n.i"), date("n.i"), account("n.i"), sign("n.i"), party("n.i")));
    group.commit();
}

} // namespace BenchInventory
