// The stock summary window over the bench company with its inventory (5,000 items moving
// through a million Trans2 rows) and 95,000 further items that hold only an opening: 100,000
// items in all, valued by FIFO. The 5,000 moving items make one item group of their own, the
// others fill the remaining groups. Timed: closing stock by name with values, by name in
// quantities only and by group with values, each made, loaded and filled; the by-name load
// alone; by shade and size of the moving items' group; and Stock.tmp of the 100,000 items by
// name. Before a load is timed, the plan of every statement
// it runs on Trans21 and Trans2 is printed (EXPLAIN QUERY PLAN); a statement that scans a table
// the load must reach by an index fails its benchmark. Each is run several times: the first
// run from an empty page cache (first_ms) and the median of the others (median_ms).
#include "BenchCalls.h"
#include "BenchInventory.h"
#include "BenchPrintOptions.h"
#include "BenchPlans.h"
#include "VSFlexGrid.h"
#include "clsConfigFeatureInventory.h"
#include "clsDisplayStockStatus.h"
#include "clsStockValuation.h"
#include "frmDisplayStockSummary.h"

#include <QApplication>

#include <algorithm>
#include <benchmark/benchmark.h>
#include <initializer_list>
#include <memory>
#include <sqlite3.h>
#include <string>

namespace {

constexpr int kSsbCalls = 5;
constexpr int kSsbAccounts = 2000;
constexpr int kSsbMoreItems = 95000;
constexpr qint32 kSsbFirstMoreItem = BenchInventory::kFirstItem + BenchInventory::kItems;

Books& SsbBooks()
{
    static Books* books = [] {
        auto* made = new Books(kSsbAccounts, 20, 0, 0);
        if (!made->ready)
            return made;
        BenchInventory::AddInventory(*made, kSsbAccounts);
        using BenchInventory::kFirstGroup;
        using BenchInventory::kGroups;
        dbConnection& db = *made->hub.CompanyConnection();
        dbGroupTransaction group(db);
        const QString firstGroup = QString::number(kFirstGroup).rightJustified(6, QLatin1Char('0'));
        db.executeNative(QStringLiteral("UPDATE Master SET ParentGrp = %1, CodeString = '%2' || substr(CodeString, 7) "
                                        "WHERE MasterType = 6")
                             .arg(kFirstGroup)
                             .arg(firstGroup));
        const QString numbers = QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n "
                                               "WHERE i < %1) ")
                                    .arg(kSsbMoreItems - 1);
        db.executeNative(numbers + QStringLiteral("INSERT INTO Master (Code, MasterType, Name, Alias, ParentGrp, "
                                                  "CodeString, CM1, B11) SELECT %1 + i, 6, 'Stock ' || i, 'S' || i, "
                                                  "%2 + 1 + i % %3, substr('000000' || (%2 + 1 + i % %3), -6) || "
                                                  "substr('000000' || (%1 + i), -6), 405, 0 FROM n")
                                       .arg(kSsbFirstMoreItem)
                                       .arg(kFirstGroup)
                                       .arg(kGroups - 1));
        db.executeNative(numbers + QStringLiteral("INSERT INTO Trans21 (MasterCode, MasterType, S1, S2, D1, D15) "
                                                  "SELECT %1 + i, 6, '2007', 'OPBAL', 1 + i % 20, (1 + i % 20) * 100 "
                                                  "FROM n")
                                       .arg(kSsbFirstMoreItem));
        group.commit();
        // Opened again as the program opens a company of this size: its page cache fits the file.
        made->Reopen();
        made->company->ConfigInventory()->setStockValMethod(clsStockValuation::Fifo);
        BenchConfirmPrintOptions();
        return made;
    }();
    return *books;
}

std::unique_ptr<frmDisplayStockSummary> SsbOpen(const QVariantMap& properties)
{
    auto window = std::make_unique<frmDisplayStockSummary>();
    window->setProperty("EndingDate", QDate(2008, 3, 31));
    for (auto it = properties.begin(); it != properties.end(); ++it)
        window->setProperty(it.key().toUtf8().constData(), it.value());
    window->show();
    QApplication::processEvents();
    return window;
}

// `indexed`: the tables every statement of the load must reach by an index.
void SsbMeasure(benchmark::State& state, const char* name, const QVariantMap& properties,
                std::initializer_list<const char*> indexed)
{
    Books& books = SsbBooks();
    if (!books.ready)
        return state.SkipWithError("company creation failed");
    sqlite3* db = books.hub.CompanyConnection()->handle();
    int rows = 0;
    const auto load = [&] {
        auto window = SsbOpen(properties);
        rows = window->Grid()->Rows() - 1;
        window->close();
    };
    bool planned = true;
    for (const char* table : {"Trans21", "Trans2"})
        if (!BenchPrintPlans(db, name, table, load) && std::find_if(indexed.begin(), indexed.end(), [&](const char* t) {
                return std::string(t) == table;
            }) != indexed.end())
            planned = false;
    if (!planned)
        return state.SkipWithError("a statement scans a table where an index serves");
    {
        BenchStatementTimes times(db);
        load();
        times.print(name, 1);
    }
    BenchFirstAndMedian(
        state, kSsbCalls, [&] { sqlite3_db_release_memory(db); }, load);
    state.counters["rows"] = double(rows);
}

void SummaryByName(benchmark::State& state)
{
    // The valuation reads every item's layers in one pass over the stock lines' index.
    SsbMeasure(state, "closing stock by name, FIFO values", {{"FormType", 2}, {"ShowStockValue", true}},
               {"Trans21", "Trans2"});
}
BENCHMARK(SummaryByName)->Unit(benchmark::kMillisecond)->Iterations(1);

void SummaryByNameQuantities(benchmark::State& state)
{
    SsbMeasure(state, "closing stock by name, quantities", {{"FormType", 2}}, {"Trans21", "Trans2"});
}
BENCHMARK(SummaryByNameQuantities)->Unit(benchmark::kMillisecond)->Iterations(1);

// The by-name load alone, without the window: what the fill adds is the difference.
void SummaryByNameLoadOnly(benchmark::State& state)
{
    Books& books = SsbBooks();
    if (!books.ready)
        return state.SkipWithError("company creation failed");
    std::size_t rows = 0;
    BenchFirstAndMedian(state, kSsbCalls, nullptr, [&] {
        const auto loaded = clsDisplayStockStatus().LoadClosingStockAlpha(QDate(2007, 4, 1), QDate(2008, 3, 31), true,
                                                                          0, 0, 0, 0, 0, 0, 0, 0, -1, -1);
        rows = loaded ? loaded->size() : 0;
    });
    state.counters["rows"] = double(rows);
}
BENCHMARK(SummaryByNameLoadOnly)->Unit(benchmark::kMillisecond)->Iterations(1);

void SummaryByGroup(benchmark::State& state)
{
    SsbMeasure(state, "closing stock by group, FIFO values", {{"FormType", 1}, {"ShowStockValue", true}},
               {"Trans21", "Trans2"});
}
BENCHMARK(SummaryByGroup)->Unit(benchmark::kMillisecond)->Iterations(1);

void SummaryShadeAndSizeOfAGroup(benchmark::State& state)
{
    // The period's movements are summed in one pass over the stock lines' index, not item by
    // item.
    SsbMeasure(state, "shade and size of the 5,000-item group, item totals",
               {{"FormType", 10}, {"ItemCode", BenchInventory::kFirstGroup}, {"ItemName", "Group 0"},
                {"ShowStockValue", true}},
               {"Trans21", "Trans2"});
}
BENCHMARK(SummaryShadeAndSizeOfAGroup)->Unit(benchmark::kMillisecond)->Iterations(1);

void SummaryPrintFileOf100000Items(benchmark::State& state)
{
    if (!SsbBooks().ready)
        return state.SkipWithError("company creation failed");
    auto window = SsbOpen({{"FormType", 2}, {"ShowStockValue", true}});
    bool written = true;
    BenchFirstAndMedian(state, kSsbCalls, nullptr, [&] { written = window->PrintStep() && written; });
    state.counters["rows"] = double(window->Grid()->Rows() - 1);
    if (!written)
        state.SkipWithError("Stock.tmp was not written");
}
BENCHMARK(SummaryPrintFileOf100000Items)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace
