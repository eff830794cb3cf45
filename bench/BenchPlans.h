#pragma once
#include <QRegularExpression>
#include <QString>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <map>
#include <set>
#include <sqlite3.h>
#include <string>
#include <tuple>
#include <vector>

// Records the statements that run on a connection while a load runs.
struct BenchStatementTrace
{
    explicit BenchStatementTrace(sqlite3* db) : m_db(db)
    {
        sqlite3_trace_v2(m_db, SQLITE_TRACE_STMT, &BenchStatementTrace::record, this);
    }
    ~BenchStatementTrace() { sqlite3_trace_v2(m_db, 0, nullptr, nullptr); }
    static int record(unsigned, void* self, void* stmt, void*)
    {
        static_cast<BenchStatementTrace*>(self)->statements.insert(sqlite3_sql(static_cast<sqlite3_stmt*>(stmt)));
        return 0;
    }
    sqlite3* m_db;
    std::set<std::string> statements;
};

// Prints the plan of every select statement of a load that reads `table`; false when one of
// them scans the table itself rather than one of its indexes, or (with `ordered`) sorts all
// its rows in a temporary B-tree: such a book must take its order from an index, sorting at
// most the rows of one day.
inline bool BenchPrintPlans(sqlite3* db, const char* name, const char* table, const std::function<void()>& load,
                            bool ordered = false)
{
    BenchStatementTrace trace(db);
    load();
    bool indexed = true;
    std::printf("\n%s:\n", name);
    const QRegularExpression scan(QStringLiteral(R"(^SCAN (TABLE )?%1\b)").arg(QLatin1String(table)));
    for (const std::string& sql : trace.statements) {
        const QString text = QString::fromStdString(sql).trimmed();
        if (!text.startsWith(QLatin1String("select"), Qt::CaseInsensitive) || !text.contains(QLatin1String(table)))
            continue;
        const std::string explain = "EXPLAIN QUERY PLAN " + sql;
        sqlite3_stmt* stmt = nullptr;
        if (sqlite3_prepare_v2(db, explain.c_str(), -1, &stmt, nullptr) != SQLITE_OK)
            continue;
        std::printf("  %.160s...\n", sql.c_str());
        while (sqlite3_step(stmt) == SQLITE_ROW) {
            const QString line = QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(stmt, 3)));
            std::printf("    %s\n", qPrintable(line));
            if (scan.match(line).hasMatch() && !line.contains(QLatin1String("INDEX")))
                indexed = false;
            if (ordered && line.startsWith(QLatin1String("USE TEMP B-TREE FOR ORDER BY")))
                indexed = false;
        }
        sqlite3_finalize(stmt);
    }
    std::fflush(stdout);
    return indexed;
}

// The pages a connection wrote to its log and read from its file (its cache's misses) since
// it was made: what a command costs the disk and the cipher, whatever the clock says.
struct BenchPageCounts
{
    explicit BenchPageCounts(sqlite3* db) : m_db(db)
    {
        int current = 0;
        int high = 0;
        sqlite3_db_status(m_db, SQLITE_DBSTATUS_CACHE_WRITE, &current, &high, 1);
        sqlite3_db_status(m_db, SQLITE_DBSTATUS_CACHE_MISS, &current, &high, 1);
    }
    int written() const { return count(SQLITE_DBSTATUS_CACHE_WRITE); }
    int read() const { return count(SQLITE_DBSTATUS_CACHE_MISS); }
    int count(int what) const
    {
        int current = 0;
        int high = 0;
        sqlite3_db_status(m_db, what, &current, &high, 0);
        return current;
    }
    sqlite3* m_db;
};

// Times every statement run on a connection while it lives (the database's own clock), by
// statement text; print() lists the costliest per call of the work timed.
struct BenchStatementTimes
{
    explicit BenchStatementTimes(sqlite3* db) : m_db(db)
    {
        sqlite3_trace_v2(m_db, SQLITE_TRACE_PROFILE, &BenchStatementTimes::record, this);
    }
    ~BenchStatementTimes() { sqlite3_trace_v2(m_db, 0, nullptr, nullptr); }
    static int record(unsigned, void* self, void* stmt, void* ns)
    {
        auto& entry = static_cast<BenchStatementTimes*>(self)->times[sqlite3_sql(static_cast<sqlite3_stmt*>(stmt))];
        entry.first += double(*static_cast<sqlite3_int64*>(ns)) / 1e3;
        ++entry.second;
        return 0;
    }
    void print(const char* name, int calls) const
    {
        // The database times a statement to the millisecond: statements alike in time are
        // ranked by how often they ran.
        std::vector<std::tuple<double, int, std::string>> costs;
        double total = 0;
        int runs = 0;
        for (const auto& [sql, time] : times) {
            costs.emplace_back(time.first / calls, time.second, sql);
            total += time.first / calls;
            runs += time.second;
        }
        std::sort(costs.rbegin(), costs.rend());
        std::printf("\n%s: statements %.1f us a call, %.0f runs; the costliest:\n", name, total, double(runs) / calls);
        for (std::size_t i = 0; i < costs.size() && i < 10; ++i) {
            const auto& [us, ran, sql] = costs[i];
            std::printf("  %9.1f us %6.0fx  %.150s\n", us, double(ran) / calls, sql.c_str());
            // Its plan, for a statement that reads or writes a table.
            const std::string explain = "EXPLAIN QUERY PLAN " + sql;
            sqlite3_stmt* stmt = nullptr;
            if (sqlite3_prepare_v2(m_db, explain.c_str(), -1, &stmt, nullptr) != SQLITE_OK)
                continue;
            while (sqlite3_step(stmt) == SQLITE_ROW)
                std::printf("               %s\n", reinterpret_cast<const char*>(sqlite3_column_text(stmt, 3)));
            sqlite3_finalize(stmt);
        }
        std::fflush(stdout);
    }
    sqlite3* m_db;
    std::map<std::string, std::pair<double, int>> times; // microseconds, runs
};
