/*
 * Times the masters' everyday work on large books: finding and checking names, closing balances,
 * posting a voucher, filling pick lists, valuing stock, saving items and updating prices and names
 * in bulk. The benchmarks take their data from books(), which keeps one set and builds another
 * only when the sizes change. Saved items, new prices and rebuilt names therefore stay for
 * whatever runs afterwards; only the voucher posting is rolled back. Each benchmark skips itself
 * when the books aren't ready.
 */
#include "BenchBooks.h"
#include "BenchCalls.h"
#include "BenchPlans.h"
#include "clsBalanceBooks.h"
#include "clsMaster.h"
#include "clsMasterItem.h"
#include "clsMasterItemInfo.h"
#include "clsMasterPickList.h"
#include "clsStock.h"
#include "SmartComboList.h"
#include "modPickListFill.h"
#include "db/dbConnection.h"

#include <benchmark/benchmark.h>

namespace {

// Sizes: accounts, groups, items, rows (the full size is 100000, 200, 100000, 1000000).
void sizes(benchmark::internal::Benchmark* b) { b->Args({100000, 200, 100000, 1000000}); }

Books& books(const benchmark::State& state)
{
    static std::unique_ptr<Books> made;
    // The sizes the kept books were built for. They are noted even if the books failed to open, so
    // a failed set isn't built again for the same sizes.
    static std::vector<int64_t> madeFor;
    const std::vector<int64_t> want{state.range(0), state.range(1), state.range(2), state.range(3)};
    if (!made || madeFor != want) {
        // Frees the old books before the new ones are built; the assignment alone would hold both
        // at once. A reference taken from an earlier call is dead after this.
        made.reset();
        made = std::make_unique<Books>(int(want[0]), int(want[1]), int(want[2]), int(want[3]));
        madeFor = want;
    }
    return *made;
}

void GetMasterCode(benchmark::State& state)
{
    if (!books(state).ready)
        return state.SkipWithError("no books");
    clsMaster master;
    int n = 0;
    // The remainder is taken before the multiplication, so n = 999 asks for "Account 96903" and n
    // = 1000 starts again at "Account 0". That spreads a thousand names over the 100,000 accounts.
    // Building the name is part of the measured time.
    for (auto _ : state)
        benchmark::DoNotOptimize(master.GetMasterCode(2, QString("Account %1").arg(n++ % 1000 * 97)));
}
BENCHMARK(GetMasterCode)->Apply(sizes)->Unit(benchmark::kMicrosecond);

void ValidMasterName(benchmark::State& state)
{
    if (!books(state).ready)
        return state.SkipWithError("no books");
    clsMaster master;
    // The name is given in lower case with blanks around it, unlike the plain "Account 4242" form
    // that GetMasterCode looks up.
    for (auto _ : state)
        benchmark::DoNotOptimize(master.ValidMasterName(2, "  account 4242  "));
}
BENCHMARK(ValidMasterName)->Apply(sizes)->Unit(benchmark::kMicrosecond);

void ClosingBalanceOfAnAccount(benchmark::State& state)
{
    if (!books(state).ready)
        return state.SkipWithError("no books");
    clsMaster master;
    for (auto _ : state)
        benchmark::DoNotOptimize(master.GetClosingBalance2(1, kFirstAccount + 17, QDate(2008, 3, 31)));
}
BENCHMARK(ClosingBalanceOfAnAccount)->Apply(sizes)->Unit(benchmark::kMillisecond);

void ClosingBalanceOfSundryDebtors(benchmark::State& state)
{
    if (!books(state).ready)
        return state.SkipWithError("no books");
    clsMaster master;
    for (auto _ : state)
        benchmark::DoNotOptimize(master.GetClosingGroup2(1, 27, QDate(2008, 3, 31)));
}
BENCHMARK(ClosingBalanceOfSundryDebtors)->Apply(sizes)->Unit(benchmark::kMillisecond);

void PostAVoucherOf20Lines(benchmark::State& state)
{
    Books& b = books(state);
    if (!b.ready)
        return state.SkipWithError("no books");
    clsMaster master;
    dbConnection& db = *b.hub.CompanyConnection();
    // A posting runs inside its voucher's save; the save's commit (a disk flush) is not the
    // posting's cost, so each turn is rolled back.
    for (auto _ : state) {
        dbGroupTransaction save(db);
        master.UpdateMonthlyBalance1(1, true);
        // Rolling back also restores the balances, so each turn posts onto the same figures
        // instead of adding to those of the turn before.
        save.rollback();
    }
}
BENCHMARK(PostAVoucherOf20Lines)->Apply(sizes)->Unit(benchmark::kMillisecond);

void LoadAccountsList(benchmark::State& state)
{
    if (!books(state).ready)
        return state.SkipWithError("no books");
    clsMasterPickList lists;
    for (auto _ : state)
        benchmark::DoNotOptimize(lists.Load(2, 2));
}
BENCHMARK(LoadAccountsList)->Apply(sizes)->Unit(benchmark::kMillisecond);

// The loader's rows put into the drop-down a pick-list field shows.
void LoadAccountsIntoPickList(benchmark::State& state)
{
    if (!books(state).ready)
        return state.SkipWithError("no books");
    clsMasterPickList lists;
    // One list serves all turns, so each fill after the first meets the rows of the one before.
    // The time covers loading and filling together; LoadAccountsList gives the loading alone.
    SmartComboList list;
    for (auto _ : state)
        benchmark::DoNotOptimize(modPickListFill::Fill(list, lists.Load(2, 2)));
}
BENCHMARK(LoadAccountsIntoPickList)->Apply(sizes)->Unit(benchmark::kMillisecond);

void RewriteBooks(benchmark::State& state)
{
    if (!books(state).ready)
        return state.SkipWithError("no books");
    for (auto _ : state)
        clsBalanceBooks().RewriteBooks();
}
BENCHMARK(RewriteBooks)->Apply(sizes)->Unit(benchmark::kMillisecond)->Iterations(1);

void ClosingStockValue(benchmark::State& state)
{
    if (!books(state).ready)
        return state.SkipWithError("no books");
    clsStock stock;
    // One call shared by the statement timing and the measurement, so that both run the same
    // valuation over the same dates.
    const auto value = [&] { benchmark::DoNotOptimize(stock.GetClosingStockValue(QDate(2007, 4, 1), QDate(2008, 3, 31))); };
    {
        // Lives only inside this block, so it is gone before the measured calls begin. The call
        // made here also means that those aren't the first valuation in this function.
        BenchStatementTimes times(books(state).hub.CompanyConnection()->handle());
        value();
        times.print("closing stock value", 1);
    }
    // There is no loop over the state here: the helper is given the state and the call to measure.
    // The null stands where other callers pass a step to run between the calls.
    BenchFirstAndMedian(state, 5, nullptr, value);
}
BENCHMARK(ClosingStockValue)->Apply(sizes)->Unit(benchmark::kMillisecond)->Iterations(1);

void SaveANewItem(benchmark::State& state)
{
    if (!books(state).ready)
        return state.SkipWithError("no books");
    // Google Benchmark calls this more than once while it sizes the iterations (and once a
    // size), each call saving into books kept for the run: the count runs on across them.
    static int n = 0;
    for (auto _ : state) {
        // A fresh object each turn, so nothing carries over from the item saved before. Mode 1
        // goes with a new item here, mode 2 with the loaded one in SaveAChangedItem.
        clsMasterItem item;
        item.setOperationMode(1);
        item.setName1(QString("New Item %1").arg(n++));
        item.setParentGrpCode(201);
        item.setUnitCode(405);
        item.setOpeningBalance(10);
        item.setOpeningValue(500);
        if (!item.Save())
            return state.SkipWithError("save failed");
    }
}
BENCHMARK(SaveANewItem)->Apply(sizes)->Unit(benchmark::kMillisecond);

void SaveAChangedItem(benchmark::State& state)
{
    if (!books(state).ready)
        return state.SkipWithError("no books");
    clsMasterItem item;
    // Load1 takes no argument and works from the code, so the code is set first. The item is
    // loaded once, outside the timing, and the same object is then saved in each turn.
    item.setCode(kFirstItem + 4242);
    item.Load1();
    item.setOperationMode(2);
    int n = 0;
    for (auto _ : state) {
        // Counts 1, 2, 3 and so on, so each save in the loop carries a balance different from the
        // last.
        item.setOpeningBalance(++n);
        if (!item.Save())
            return state.SkipWithError("save failed");
    }
}
BENCHMARK(SaveAChangedItem)->Apply(sizes)->Unit(benchmark::kMillisecond);

void ItemPriceList(benchmark::State& state)
{
    if (!books(state).ready)
        return state.SkipWithError("no books");
    clsMasterItemInfo info;
    for (auto _ : state)
        benchmark::DoNotOptimize(info.GetState(QString(), -1, -1, -1, -1, -1, -1, -1, -1, -1, -1));
}
BENCHMARK(ItemPriceList)->Apply(sizes)->Unit(benchmark::kMillisecond);

void UpdateItemPrice(benchmark::State& state)
{
    if (!books(state).ready)
        return state.SkipWithError("no books");
    clsMasterItemInfo info;
    // Even turns use method 1 and odd turns method 5, so the reported time is an average over both
    // formulas. The count starts again at 0 each time the function is called.
    long method = 0;
    // The two rounded formulas, one after the other.
    for (auto _ : state)
        if (!info.UpdateItemPrice(method++ % 2 ? 5 : 1))
            return state.SkipWithError("update failed");
}
BENCHMARK(UpdateItemPrice)->Apply(sizes)->Unit(benchmark::kMillisecond);

void UpdateItemNames(benchmark::State& state)
{
    if (!books(state).ready)
        return state.SkipWithError("no books");
    clsMasterItem items;
    // The second of the two turns starts from names that the first has already rebuilt.
    for (auto _ : state)
        benchmark::DoNotOptimize(items.UpdateItemNames());
}
BENCHMARK(UpdateItemNames)->Apply(sizes)->Unit(benchmark::kMillisecond)->Iterations(2);

} // namespace
