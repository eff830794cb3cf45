// The account books over the bench company (2,000 accounts, a million ledger lines): the
// ledger of an account with 100,000 entries, a month's day book, a year's sales register of
// 50,000 invoices and a ledger gathered over three such companies. Before a book is timed,
// the plan of every statement its load runs is printed (EXPLAIN QUERY PLAN); a statement
// that reads Trans2 without one of its indexes fails its benchmark.
#include "BenchBooks.h"
#include "clsConstants.h"
#include "clsDisplayAccBooks.h"
#include "db/dbRecordset.h"

#include <QFile>
#include <QRegularExpression>

#include <benchmark/benchmark.h>
#include <cstdio>
#include <functional>
#include <set>
#include <sqlite3.h>

namespace {

constexpr int kAccounts = 2000;
constexpr int kCashVouchers = 100000; // two lines each, one of them cash
constexpr int kInvoices = 50000;      // party, sales and tax lines
constexpr int kJournals = 130000;     // five lines each
constexpr qint32 kCashAccount = 56;
constexpr qint32 kTaxAccount = 99000;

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
                .arg(account));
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

AccBooks& accBooks()
{
    static AccBooks* made = new AccBooks;
    return *made;
}

// Records the statements that run on the connection while a load runs.
struct StatementTrace
{
    explicit StatementTrace(sqlite3* db) : m_db(db)
    {
        sqlite3_trace_v2(m_db, SQLITE_TRACE_STMT, &StatementTrace::record, this);
    }
    ~StatementTrace() { sqlite3_trace_v2(m_db, 0, nullptr, nullptr); }
    static int record(unsigned, void* self, void* stmt, void*)
    {
        static_cast<StatementTrace*>(self)->statements.insert(sqlite3_sql(static_cast<sqlite3_stmt*>(stmt)));
        return 0;
    }
    sqlite3* m_db;
    std::set<std::string> statements;
};

// Prints the plan of every select statement of a load; false when one of them scans Trans2.
bool PrintPlans(sqlite3* db, const char* name, const std::function<void()>& load)
{
    StatementTrace trace(db);
    load();
    bool indexed = true;
    std::printf("\n%s:\n", name);
    for (const std::string& sql : trace.statements) {
        const QString text = QString::fromStdString(sql).trimmed();
        if (!text.startsWith(QLatin1String("select"), Qt::CaseInsensitive) || !text.contains(QLatin1String("Trans2")))
            continue;
        const std::string explain = "EXPLAIN QUERY PLAN " + sql;
        sqlite3_stmt* stmt = nullptr;
        if (sqlite3_prepare_v2(db, explain.c_str(), -1, &stmt, nullptr) != SQLITE_OK)
            continue;
        std::printf("  %.160s...\n", sql.c_str());
        while (sqlite3_step(stmt) == SQLITE_ROW) {
            const QString line = QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(stmt, 3)));
            std::printf("    %s\n", qPrintable(line));
            static const QRegularExpression scan(QStringLiteral(R"(^SCAN (TABLE )?Trans2\b)"));
            if (scan.match(line).hasMatch() && !line.contains(QLatin1String("INDEX")))
                indexed = false;
        }
        sqlite3_finalize(stmt);
    }
    std::fflush(stdout);
    return indexed;
}

void Measure(benchmark::State& state, const char* name, const std::function<std::size_t()>& load)
{
    AccBooks& b = accBooks();
    if (!b.books.ready) {
        state.SkipWithError("company creation failed");
        return;
    }
    sqlite3* db = b.books.hub.CompanyConnection()->handle();
    if (!PrintPlans(db, name, [&] { load(); })) {
        state.SkipWithError("a statement reads Trans2 without its indexes");
        return;
    }
    std::size_t rows = 0;
    for (auto _ : state)
        rows = load();
    state.counters["rows"] = double(rows);
}

std::size_t Size(const std::optional<clsDisplayAccBooks::Rows>& rows)
{
    return rows ? rows->size() : 0;
}

void BM_LedgerOf100000Entries(benchmark::State& state)
{
    Measure(state, "ledger", [] {
        accBooks().books.hub.SelectedCompanies().clear();
        clsDisplayAccBooks books;
        return Size(books.LoadLedger(kCashAccount, QString(), QDate(2007, 4, 1), QDate(2008, 3, 31), false, 0));
    });
}
BENCHMARK(BM_LedgerOf100000Entries)->Unit(benchmark::kMillisecond);

void BM_DayBookOfAMonth(benchmark::State& state)
{
    Measure(state, "day book", [] {
        clsDisplayAccBooks books;
        return Size(books.LoadDayBook(QDate(2007, 6, 1), QDate(2007, 6, 30)));
    });
}
BENCHMARK(BM_DayBookOfAMonth)->Unit(benchmark::kMillisecond);

void BM_SalesRegisterOfAYear(benchmark::State& state)
{
    Measure(state, "sales register", [] {
        clsDisplayAccBooks books;
        return Size(books.LoadInvoiceRegister(9, "-ALL-", "-ALL-", QDate(2007, 4, 1), QDate(2008, 3, 31), QString(), 0,
                                              QString(), QString(), QString()));
    });
}
BENCHMARK(BM_SalesRegisterOfAYear)->Unit(benchmark::kMillisecond);

void BM_LedgerOverThreeCompanies(benchmark::State& state)
{
    Measure(state, "ledger over three companies", [] {
        accBooks().books.hub.SelectedCompanies() = accBooks().files;
        clsDisplayAccBooks books;
        const auto rows = books.LoadLedger(kCashAccount, QString(), QDate(2007, 4, 1), QDate(2008, 3, 31), false, 0);
        accBooks().books.hub.SelectedCompanies().clear();
        return Size(rows);
    });
}
BENCHMARK(BM_LedgerOverThreeCompanies)->Unit(benchmark::kMillisecond);

} // namespace
