// The report options screen on the bench company (2,000 accounts in 200 groups, 10 sales
// series): opened and ready for the account ledger, its list of accounts filled, under 100 ms.
// With 5,000 item groups (every tenth with an alias), opened for a stock status key with its
// list of groups, under 100 ms.
#include "BenchBooks.h"
#include "SmartComboList.h"
#include "clsDataManager.h"
#include "frmDisplayInDate.h"

#include <benchmark/benchmark.h>

namespace {

// The company is built on the first call and shared by the benchmarks here. Each of them checks
// ready before its timed loop, so that first call, with the cost of making the books, falls
// outside the measured time.
Books& books()
{
    static Books b(2000, 200, 0, 0);
    // A static initialiser runs once, so the ten series, codes 900000 to 900009, are inserted a
    // single time however often books() is called. A second run would insert the same codes again.
    static const bool seriesAdded = [] {
        if (!b.ready)
            return false;
        dbConnection& db = *b.hub.CompanyConnection();
        for (int s = 0; s < 10; ++s)
            db.executeNative("INSERT INTO Master (Code, MasterType, Name, ParentGrp, B11) VALUES (?, 21, ?, 9, 0)",
                             {900000 + s, QString("Series %1").arg(s)});
        return true;
    }();
    (void)seriesAdded;
    return b;
}

void OpenForLedger(benchmark::State& state)
{
    if (!books().ready)
        return state.SkipWithError("no books");
    for (auto _ : state) {
        // The window is created and destroyed inside the iteration, so both are part of the
        // measured time, and no iteration finds a list already filled by the one before.
        frmDisplayInDate window;
        window.setDisplayForm(QStringLiteral("Ledger"));
        window.Load();
        benchmark::DoNotOptimize(window.vsfSmartCombo(3)->Rows());
    }
}
BENCHMARK(OpenForLedger)->Unit(benchmark::kMillisecond);

void OpenForSalesRegister(benchmark::State& state)
{
    if (!books().ready)
        return state.SkipWithError("no books");
    for (auto _ : state) {
        frmDisplayInDate window;
        window.setDisplayForm(QStringLiteral("Sales"));
        window.Load();
        benchmark::DoNotOptimize(window.vsfSmartCombo(3)->Rows());
    }
}
BENCHMARK(OpenForSalesRegister)->Unit(benchmark::kMillisecond);

// The groups go into the same company that books() returns, so a benchmark run after this one
// opens its window with them present. The ledger and sales benchmarks are registered earlier and
// by default run before it.
Books& booksWithItemGroups()
{
    Books& b = books();
    static const bool groupsAdded = [&b] {
        if (!b.ready)
            return false;
        dbConnection& db = *b.hub.CompanyConnection();
        // One transaction holds the 5,000 inserts; without it SQLite would commit after every row.
        dbGroupTransaction group(db);
        // For g = 10 the row has code 700010, alias IG10 and CodeString 000201700010, the parent's
        // code and its own, each padded to six digits. For g = 11 the alias is an empty string, so
        // 500 groups carry an alias.
        for (int g = 0; g < 5000; ++g)
            db.executeNative("INSERT INTO Master (Code, MasterType, Name, Alias, ParentGrp, CodeString, B11) "
                             "VALUES (?, 5, ?, ?, 201, ?, 0)",
                             {700000 + g, QString("Item Group %1").arg(g),
                              g % 10 ? QVariant(QString()) : QVariant(QString("IG%1").arg(g)),
                              QString("000201") + QString::number(700000 + g).rightJustified(6, '0')});
        group.commit();
        return true;
    }();
    (void)groupsAdded;
    return b;
}

void OpenForStockStatus(benchmark::State& state)
{
    if (!booksWithItemGroups().ready)
        return state.SkipWithError("no books");
    for (auto _ : state) {
        frmDisplayInDate window;
        window.setDisplayForm(QStringLiteral("StockClosingGroup"));
        window.Load();
        benchmark::DoNotOptimize(window.vsfSmartCombo(3)->Rows());
    }
    state.counters["groups"] = 5000;
}
BENCHMARK(OpenForStockStatus)->Unit(benchmark::kMillisecond);

} // namespace
