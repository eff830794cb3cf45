#pragma once
// The bench company of the account books (2,000 accounts, a million ledger lines): 100,000
// cash receipts and payments, 50,000 sales invoices and 130,000 journals of five lines, a
// voucher header for every voucher, numbered through the year; and two copies of it for the
// ledger over three companies.
#include "BenchBooks.h"
#include "clsConstants.h"
#include "clsDisplayAccBooks.h"

#include <QFile>
#include <benchmark/benchmark.h>
#include <sqlite3.h>

namespace BenchAccBooks {

inline constexpr int kAccounts = 2000;
inline constexpr int kCashVouchers = 100000; // two lines each, one of them cash
inline constexpr int kInvoices = 50000;      // party, sales and tax lines
inline constexpr int kJournals = 130000;     // five lines each
inline constexpr qint32 kCashAccount = 56;
inline constexpr qint32 kTaxAccount = 99000;
// A party of 25,000 lines: the other line of every fourth cash voucher.
inline constexpr qint32 kHotAccount = 99001;
inline constexpr int kHotEvery = 4;

// The books: a voucher header for every voucher and its account lines, numbered through the
// year, with the line counts and ledger accounts voucher entry writes.
struct AccBooks
{
    Books books{kAccounts, 20, 0, 0};
    QStringList files;

    AccBooks()
    {
        if (!books.ready)
            return;
        dbConnection& db = *books.hub.CompanyConnection();
        books.hub.Constants().RefreshConstants();
        // Vouchers are entered day by day: each kind's vouchers run through the year in order.
        auto days = [](int count) {
            return QStringLiteral("date('2007-04-01', '+' || (i * 365 / %1) || ' days') || ' 00:00:00'").arg(count);
        };
        const QString account = QStringLiteral("(%1 + (i * 7919) % %2)").arg(kFirstAccount).arg(kAccounts);
        const QString party = QStringLiteral("(CASE WHEN i % %1 = 0 THEN %2 ELSE %3 END)")
                                  .arg(kHotEvery)
                                  .arg(kHotAccount)
                                  .arg(account);
        auto run = [&](const QString& sql) { db.executeNative(sql); };
        auto numbers = [](int count) {
            return QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < %1) ")
                .arg(count - 1);
        };
        dbGroupTransaction group(db);
        const QString taxes = db.scalar("SELECT CodeString FROM Master WHERE Code = 7").toString();
        db.executeNative("INSERT INTO Master (Code, MasterType, Name, ParentGrp, CodeString, B11) "
                         "VALUES (?, 2, 'Output Tax', 7, ?, 0)",
                         {kTaxAccount, taxes + QString::number(kTaxAccount).rightJustified(6, '0')});
        const QString debtors = db.scalar("SELECT CodeString FROM Master WHERE Code = 27").toString();
        db.executeNative("INSERT INTO Master (Code, MasterType, Name, ParentGrp, CodeString, B11) "
                         "VALUES (?, 2, 'Hot Party', 27, ?, 0)",
                         {kHotAccount, debtors + QString::number(kHotAccount).rightJustified(6, '0')});
        run(numbers(kAccounts) + QStringLiteral("INSERT INTO MasterAddressInfo (MasterCode, S3) "
                                                "SELECT %1 + i, 'TIN' || i FROM n")
                                     .arg(kFirstAccount));
        // Receipts and payments in cash: vouchers 1 to 100,000.
        run(numbers(kCashVouchers) +
            QStringLiteral("INSERT INTO Trans1 (VchCode, VchType, VchDate, VchNo, AutoVchNo, Narration1) "
                           "SELECT i + 1, 14 + (i % 2) * 5, %1, CAST(i + 1 AS TEXT), i + 1, 'cash ' || i FROM n")
                .arg(days(kCashVouchers)));
        run(numbers(kCashVouchers) +
            QStringLiteral("INSERT INTO Trans2 (RecType, VchCode, VchType, VchDate, VchNo, SrNumber, MasterCode1, "
                           "Value1, CM2, CM3, ShortNarr) "
                           "SELECT 1, i + 1, 14 + (i % 2) * 5, %1, CAST(i + 1 AS TEXT), 1, %2, "
                           "(1 - (i % 2) * 2) * (10 + i % 90), %3, 2, 'line' FROM n "
                           "UNION ALL SELECT 1, i + 1, 14 + (i % 2) * 5, %1, CAST(i + 1 AS TEXT), 2, %3, "
                           "-(1 - (i % 2) * 2) * (10 + i % 90), %2, 2, '' FROM n")
                .arg(days(kCashVouchers))
                .arg(kCashAccount)
                .arg(party));
        // Sales invoices: vouchers 200,001 on.
        const int firstInvoice = 200001;
        run(numbers(kInvoices) +
            QStringLiteral("INSERT INTO Trans1 (VchCode, VchType, VchDate, VchNo, AutoVchNo, MasterCode1, D102, D103) "
                           "SELECT %2 + i, 9, %1, CAST(i + 1 AS TEXT), i + 1, %3, 1125, 3 FROM n")
                .arg(days(kInvoices))
                .arg(firstInvoice)
                .arg(account));
        run(numbers(kInvoices) +
            QStringLiteral("INSERT INTO Trans2 (RecType, VchCode, VchType, VchDate, VchNo, SrNumber, MasterCode1, "
                           "Value1, CM2, CM3) "
                           "SELECT 1, %2 + i, 9, %1, CAST(i + 1 AS TEXT), 1, %3, -1125, 82, 3 FROM n "
                           "UNION ALL SELECT 1, %2 + i, 9, %1, CAST(i + 1 AS TEXT), 2, 82, 1000, %3, 3 FROM n "
                           "UNION ALL SELECT 1, %2 + i, 9, %1, CAST(i + 1 AS TEXT), 3, %4, 125, %3, 3 FROM n")
                .arg(days(kInvoices))
                .arg(firstInvoice)
                .arg(account)
                .arg(kTaxAccount));
        // Journals of five lines: vouchers 300,001 on.
        const int firstJournal = 300001;
        run(numbers(kJournals) +
            QStringLiteral("INSERT INTO Trans1 (VchCode, VchType, VchDate, VchNo, AutoVchNo) "
                           "SELECT %2 + i, 16, %1, CAST(i + 1 AS TEXT), i + 1 FROM n")
                .arg(days(kJournals))
                .arg(firstJournal));
        for (int line = 1; line <= 5; ++line)
            run(numbers(kJournals) +
                QStringLiteral("INSERT INTO Trans2 (RecType, VchCode, VchType, VchDate, VchNo, SrNumber, MasterCode1, "
                               "Value1, CM2, CM3) "
                               "SELECT 1, %2 + i, 16, %1, CAST(i + 1 AS TEXT), %3, "
                               "%4 + ((i * 7919) + %3 * 13) % %5, %6, %4 + ((i * 7919) + 5 * 13) % %5, 5 FROM n")
                    .arg(days(kJournals))
                    .arg(firstJournal)
                    .arg(line)
                    .arg(kFirstAccount)
                    .arg(kAccounts)
                    .arg(line == 5 ? QStringLiteral("40") : QStringLiteral("-10")));
        // The company record the company list reads.
        db.executeNative("INSERT INTO COMPANY_MASTER (COMPANY_CODE, COMPANY_NAME, COMPANY_SHORT_NAME) "
                         "SELECT 1, 'Bench', 'B' WHERE NOT EXISTS (SELECT 1 FROM COMPANY_MASTER)");
        group.commit();
        db.executeNative("PRAGMA wal_checkpoint(TRUNCATE)");
        // Two more companies with the same books, for the ledger over three companies.
        files << books.hub.DataPath();
        const QDir data(books.hub.DataDirectory());
        for (const char* folder : {"Comp0802", "Comp0803"}) {
            data.mkpath(QLatin1String(folder));
            const QString file = data.filePath(QLatin1String(folder) + QStringLiteral("/Data.db"));
            QFile::copy(books.hub.DataPath(), file);
            files << file;
        }
        clsDisplayAccBooks::setCompanyLogin([](const QString&, const QString&) { return true; });
    }
};

inline AccBooks& accBooks()
{
    static AccBooks* made = new AccBooks;
    return *made;
}

// Empties the page cache of the company's connection: the next read decrypts every page again.
inline void ColdCache()
{
    accBooks().books.hub.CompanyConnection()->releaseCache();
}

// Whether the bench company was made; a benchmark without it is skipped with the reason.
inline bool Ready(benchmark::State& state)
{
    if (accBooks().books.ready)
        return true;
    state.SkipWithError("company creation failed");
    return false;
}

} // namespace BenchAccBooks
