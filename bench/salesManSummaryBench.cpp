// The salesman summary over the bench company with its inventory (1,000,000 Trans2 rows, 200,000
// of them stock lines of sales), every sales line given one of 20 salesmen (every tenth line
// none): the salesman view of the year, the month view of one salesman and the top level of
// the item-group view, then "SaleSumm.tmp" of 1,000 rows. The plans of the statements on
// Trans2 are printed before each load is timed; first_ms is the load from an empty page cache,
// median_ms the median of the others.
#include "BenchCalls.h"
#include "BenchInventory.h"
#include "BenchPlans.h"
#include "clsDisplaySalesManSummary.h"
#include "clsSalesManSummaryPrint.h"

#include <benchmark/benchmark.h>
#include <functional>
#include <map>
#include <string>
#include <sqlite3.h>

namespace {

constexpr int kSManCalls = 5;
constexpr int kSManAccounts = 2000;
// The salesmen take the codes 31000 to 31019. The inserts, the update and the month queries derive
// their codes from this one value, so they move together when it changes.
constexpr qint32 kSManFirst = 31000;
const QDate kSManFrom(2007, 4, 1);
const QDate kSManTo(2008, 3, 31);

// The books are made on the first call and kept behind a pointer that is not deleted, so no
// destructor runs for them at exit. They are returned even when creation failed, which is why
// callers must test ready before using the connection.
Books& sManBooks()
{
    static Books* books = [] {
        auto* made = new Books(kSManAccounts, 20, 0, 0);
        if (!made->ready)
            return made;
        BenchInventory::AddInventory(*made, kSManAccounts);
        dbConnection& db = *made->hub.CompanyConnection();
        // The recursion counts from 0 to 19 and gives twenty rows. CodeString is the code padded
        // to six digits: 31007 becomes 031007.
        db.executeNative(QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < 19) "
                                        "INSERT INTO Master (Code, MasterType, Name, CodeString, B11) "
                                        "SELECT %1 + i, 107, 'Salesman ' || i, substr('000000' || (%1 + i), -6), 0 "
                                        "FROM n")
                             .arg(kSManFirst));
        // The salesman follows from the voucher code, so all sales lines of one voucher share him:
        // voucher 27 gives 31000 + 7 = 31007, and voucher 30 gives 0. As multiples of ten are
        // taken out first, the remainders 0 and 10 do not occur, and 31000 and 31010 receive no
        // lines. The month benchmarks use 31002, who has the vouchers with remainder 2, such as
        // 42.
        db.executeNative(QStringLiteral("UPDATE Trans2 SET CM3 = CASE WHEN VchCode % 10 = 0 THEN 0 ELSE %1 + VchCode % 20 END "
                                        "WHERE VchType IN (9, 3) AND RecType = 2")
                             .arg(kSManFirst));
        return made;
    }();
    return *books;
}

// Takes the load as a function so that the same call serves twice, first for printing its plans
// and then for timing. A benchmark only has to supply a name and the call.
void MeasureSManLoad(benchmark::State& state, const char* name,
                     const std::function<std::optional<clsDisplaySalesManSummary::Rows>()>& load)
{
    Books& books = sManBooks();
    if (!books.ready)
        return state.SkipWithError("company creation failed");
    sqlite3* db = books.hub.CompanyConnection()->handle();
    BenchPrintPlans(db, name, "Trans2", [&] { load(); });
    std::size_t rows = 0;
    // The first function empties the page cache by having SQLite release what memory the
    // connection can spare. The operating system's own file cache is untouched, so a first load is
    // cold for SQLite but not necessarily for the disk.
    BenchFirstAndMedian(
        state, kSManCalls, [&] { sqlite3_db_release_memory(db); },
        [&] {
            const auto loaded = load();
            // A load that returns nothing counts as zero rows, so a counter of 0 can mean either a
            // failed load or an empty report.
            rows = loaded ? loaded->size() : 0;
        });
    state.counters["rows"] = double(rows);
}

void SalesManYear(benchmark::State& state)
{
    MeasureSManLoad(state, "salesman view of the year", [] {
        return clsDisplaySalesManSummary().LoadDaySaleReport(0, 0, 0, 0, kSManFrom, kSManTo);
    });
}
// Google Benchmark is held to one iteration because BenchFirstAndMedian makes the repeated calls
// itself, as many as kSManCalls asks for.
BENCHMARK(SalesManYear)->Unit(benchmark::kMillisecond)->Iterations(1);

void SalesManMonths(benchmark::State& state)
{
    MeasureSManLoad(state, "month view of one salesman", [] {
        return clsDisplaySalesManSummary().LoadMonthlySaleReport(0, 0, 0, 0, kSManFirst + 2, kSManFrom, kSManTo);
    });
}
BENCHMARK(SalesManMonths)->Unit(benchmark::kMillisecond)->Iterations(1);

// The reference of the same run: the month view's lines read by a plain statement (the
// month cut from the stored date, summed here), from an empty page cache first as well.
void SalesManMonthsPlainQuery(benchmark::State& state)
{
    Books& books = sManBooks();
    if (!books.ready)
        return state.SkipWithError("company creation failed");
    sqlite3* db = books.hub.CompanyConnection()->handle();
    int months = 0;
    BenchFirstAndMedian(
        state, kSManCalls, [&] { sqlite3_db_release_memory(db); },
        [&] {
            // The statement is prepared and finalized within each run, so the time includes
            // parsing and planning. The dates are stored as text with the year first, so comparing
            // them as strings also orders them by time; the two bounds repeat kSManFrom and
            // kSManTo and must change with them.
            sqlite3_stmt* stmt = nullptr;
            sqlite3_prepare_v2(db,
                               "SELECT substr(Trans2.VchDate, 1, 7), Trans2.Value1, Trans2.Value3 FROM Trans2 "
                               "INNER JOIN Master ON Trans2.MasterCode1 = Master.Code WHERE Trans2.VchType IN (9, 3) "
                               "AND Trans2.RecType IN (?, ?) AND Trans2.VchDate >= '2007-04-01 00:00:00' AND "
                               "Trans2.VchDate <= '2008-03-31 00:00:00' AND Trans2.CM3 = ?",
                               -1, &stmt, nullptr);
            // Parameters are numbered from 1 in the order of the question marks: the two record
            // types, then the salesman.
            sqlite3_bind_int(stmt, 1, int(books.hub.Constants().REC_TYPE_STOCK_LEDGER()));
            sqlite3_bind_int(stmt, 2, int(books.hub.Constants().REC_TYPE_APPROVAL_ADJUSTMENT()));
            sqlite3_bind_int(stmt, 3, kSManFirst + 2);
            std::map<std::string, std::pair<double, double>> sums;
            while (sqlite3_step(stmt) == SQLITE_ROW) {
                // The key is the first seven characters of the date, such as 2007-04. SQLite keeps
                // the column text valid only until the next step, so the map's own string copy is
                // needed.
                auto& sum = sums[reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0))];
                // Subtracting turns the sign round: a stored value of -500 adds 500 to the month.
                sum.first -= sqlite3_column_double(stmt, 1);
                sum.second -= sqlite3_column_double(stmt, 2);
            }
            sqlite3_finalize(stmt);
            months = int(sums.size());
        });
    state.counters["rows"] = double(months);
}
BENCHMARK(SalesManMonthsPlainQuery)->Unit(benchmark::kMillisecond)->Iterations(1);

void SalesManTopGroups(benchmark::State& state)
{
    MeasureSManLoad(state, "item-group view, top level", [] {
        return clsDisplaySalesManSummary().LoadItemGroupReport(0, 0, 0, 0, kSManFirst + 2, QString(), kSManFrom,
                                                               kSManTo, false);
    });
}
BENCHMARK(SalesManTopGroups)->Unit(benchmark::kMillisecond)->Iterations(1);

void SalesManPrint(benchmark::State& state)
{
    Books& books = sManBooks();
    if (!books.ready)
        return state.SkipWithError("company creation failed");
    // The lines are filled before timing starts, so only the printing is measured. Each has five
    // cells of ready text, one for each heading passed below, with the quantity and amount given
    // again as numbers.
    std::vector<clsSalesManSummaryPrint::Line> lines(1000);
    for (int i = 0; i < int(lines.size()); ++i) {
        lines[size_t(i)].Cells = {QStringLiteral("Item %1").arg(i), QStringLiteral("12.00"),
                                  QStringLiteral("1,234.50"), QStringLiteral("0.10"), QStringLiteral("0.10")};
        lines[size_t(i)].Quantity = 12;
        lines[size_t(i)].Amount = 1234.5;
    }
    PrintOptions options;
    options.ReportTitle = QStringLiteral("DAILY SALES -SALESMANWISE");
    // No cache function is passed, since the lines are already in memory. The print object is made
    // anew in each run and its construction is timed too.
    BenchFirstAndMedian(state, kSManCalls, nullptr, [&] {
        clsSalesManSummaryPrint({"Item", "Quanity", "Amount", "% Qty", "% Amount"}, lines, options, kSManFrom, kSManTo)
            .PrintSalesManSummary();
    });
    state.counters["rows"] = double(lines.size());
}
BENCHMARK(SalesManPrint)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace
