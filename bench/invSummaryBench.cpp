// The inventory summaries over the bench company with its inventory (5,000 items, 400,000 stock
// lines among a million Trans2 rows), with one item group of 500 items and one item of 20,000
// stock lines added: the consolidated summary of all items, the group summary of the 500-item
// group valued by FIFO, the monthly summary of the item of 20,000 lines and the daily sales
// calendar of the year (the window: layout, load, fill and totals). Before a report is timed,
// the plan of every statement its load runs on Trans2 and Trans21 is printed (EXPLAIN QUERY
// PLAN). Each report is loaded several times: the first from an empty page cache (first_ms),
// the median of the others (median_ms).
#include "BenchCalls.h"
#include "BenchInventory.h"
#include "BenchPlans.h"
#include "VSFlexGrid.h"
#include "clsConfigFeatureInventory.h"
#include "clsDisplayInvSummary.h"
#include "clsGridPrintRows.h"
#include "clsInvSummaryPrint.h"
#include "clsStockValuation.h"
#include "frmDisplayInventorySummary.h"

#include <QApplication>
#include <benchmark/benchmark.h>
#include <functional>
#include <sqlite3.h>

namespace {

constexpr int kInvSumCalls = 5;
constexpr int kInvSumAccounts = 2000;
constexpr qint32 kInvSumBigGroup = 29000;
constexpr qint32 kInvSumBusyItem = 29001;
const QDate kInvSumFrom(2007, 4, 1);
const QDate kInvSumTo(2008, 3, 31);

Books& invSumBooks()
{
    static Books* books = [] {
        auto* made = new Books(kInvSumAccounts, 20, 0, 0);
        if (!made->ready)
            return made;
        BenchInventory::AddInventory(*made, kInvSumAccounts);
        dbConnection& db = *made->hub.CompanyConnection();
        // A group of the first 500 items, and an item with a stock line every day or so.
        db.executeNative(QStringLiteral("INSERT INTO Master (Code, MasterType, Name, ParentGrp, CodeString, B11) "
                                        "VALUES (%1, 5, 'Big Group', 0, '0%1', 0)")
                             .arg(kInvSumBigGroup));
        db.executeNative(QStringLiteral("UPDATE Master SET ParentGrp = %1, CodeString = '0%1' || substr(CodeString, -6) "
                                        "WHERE MasterType = 6 AND Code < %2")
                             .arg(kInvSumBigGroup)
                             .arg(BenchInventory::kFirstItem + 500));
        db.executeNative(QStringLiteral("INSERT INTO Master (Code, MasterType, Name, ParentGrp, CodeString, CM1, B11) "
                                        "VALUES (%1, 6, 'Busy Item', 0, '0%1', 405, 0)")
                             .arg(kInvSumBusyItem));
        db.executeNative(
            QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < 19999) "
                           "INSERT INTO Trans2 (RecType, VchCode, VchType, VchDate, VchNo, SrNumber, MasterCode1, Value1, "
                           "D1, D2) SELECT 2, 700001 + i, CASE WHEN i % 2 = 0 THEN 2 ELSE 9 END, "
                           "date('2007-04-01', '+' || (i * 365 / 20000) || ' days') || ' 00:00:00', CAST(i AS TEXT), 1, "
                           "%1, CASE WHEN i % 2 = 0 THEN 3 ELSE -1 END, 1, 100 FROM n")
                .arg(kInvSumBusyItem));
        return made;
    }();
    return *books;
}

void MeasureSummary(benchmark::State& state, const char* name, const std::function<std::size_t()>& load)
{
    Books& books = invSumBooks();
    if (!books.ready)
        return state.SkipWithError("company creation failed");
    books.company->ConfigInventory()->setStockValMethod(clsStockValuation::Fifo);
    books.company->ConfigInventory()->setSepStkValMethod(false);
    sqlite3* db = books.hub.CompanyConnection()->handle();
    for (const char* table : {"Trans21", "Trans2"})
        BenchPrintPlans(db, name, table, [&] { load(); });
    std::size_t rows = 0;
    BenchFirstAndMedian(
        state, kInvSumCalls, [&] { sqlite3_db_release_memory(db); }, [&] { rows = load(); });
    state.counters["rows"] = double(rows);
}

std::size_t InvSumCount(const std::optional<clsDisplayInvSummary::Rows>& rows)
{
    return rows ? rows->size() : 0;
}

void ConsolidatedSummary(benchmark::State& state)
{
    MeasureSummary(state, "consolidated summary", [] {
        return InvSumCount(clsDisplayInvSummary().LoadConsolidatedSummary(QDate(2007, 10, 1), kInvSumTo));
    });
}
BENCHMARK(ConsolidatedSummary)->Unit(benchmark::kMillisecond)->Iterations(1);

void GroupSummaryFifo(benchmark::State& state)
{
    MeasureSummary(state, "group summary of 500 items, FIFO", [] {
        return InvSumCount(clsDisplayInvSummary().LoadGroupSummary(kInvSumBigGroup, kInvSumFrom, kInvSumTo, true));
    });
}
BENCHMARK(GroupSummaryFifo)->Unit(benchmark::kMillisecond)->Iterations(1);

void MonthlySummary(benchmark::State& state)
{
    MeasureSummary(state, "monthly summary of an item of 20,000 lines",
                   [] { return InvSumCount(clsDisplayInvSummary().LoadMonthlySummary(kInvSumBusyItem)); });
}
BENCHMARK(MonthlySummary)->Unit(benchmark::kMillisecond)->Iterations(1);

void DailySalesCalendar(benchmark::State& state)
{
    MeasureSummary(state, "daily sales calendar of the year (window)", [] {
        frmDisplayInventorySummary window;
        window.setFormType(frmDisplayInventorySummary::DailySales);
        window.show();
        QApplication::processEvents();
        const std::size_t rows = std::size_t(window.Grid()->Rows());
        window.close();
        return rows;
    });
}
BENCHMARK(DailySalesCalendar)->Unit(benchmark::kMillisecond)->Iterations(1);

// The consolidated summary of all 5,000 items printed into "InvSumm.tmp" from the window's
// grid and row model (the window loaded once, untimed): every line, page break and total.
void ConsolidatedSummaryPrint(benchmark::State& state)
{
    Books& books = invSumBooks();
    if (!books.ready)
        return state.SkipWithError("company creation failed");
    frmDisplayInventorySummary window;
    window.setFormType(frmDisplayInventorySummary::ConsolidatedSummary);
    window.show();
    QApplication::processEvents();
    const clsGridPrintRows rows(*window.Grid());
    InvSummaryPrintSource source;
    source.Rows = &rows;
    source.Amount = [&window](int row, int col) {
        const clsReportRow* line = window.ReportRow(row);
        return line ? line->Amount(col) : 0.0;
    };
    source.StartingDate = window.StartingDate();
    source.EndingDate = window.EndingDate();
    source.Decimals = 2;
    PrintOptions options;
    options.ReportTitle = QStringLiteral("CONSOLIDATE SUMMARY");
    BenchFirstAndMedian(state, kInvSumCalls, nullptr, [&] { clsInvSummaryPrint(options, source).Print(4); });
    state.counters["rows"] = double(window.Grid()->Rows() - 1);
    window.close();
}
BENCHMARK(ConsolidatedSummaryPrint)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace
