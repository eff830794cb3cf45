// The account books over the bench company (2,000 accounts, a million ledger lines): the
// ledger of an account with 100,000 entries, a month's day book, a year's sales register of
// 50,000 invoices and a ledger gathered over three such companies. Before a book is timed,
// the plan of every statement its load runs is printed (EXPLAIN QUERY PLAN); a statement
// that reads Trans2 without one of its indexes fails its benchmark.
#include "BenchAccBooks.h"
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

using namespace BenchAccBooks;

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
