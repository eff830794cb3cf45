#include "BenchBooks.h"
#include "clsMasterAccount.h"
#include "clsMasterGroups.h"

#include <benchmark/benchmark.h>

namespace {

constexpr int kAccounts = 100000;

// The chart to measure on: the real company creation plus 100,000 accounts in one group
// under Sundry Debtors.
Books& chart()
{
    static Books books(kAccounts, 1, 0, 0);
    return books;
}

// Modifying an account: the Master row, the remembered group and the opening posting, in
// one transaction.
void SaveAnAccount(benchmark::State& state)
{
    if (!chart().ready)
        return state.SkipWithError("no books");
    clsMasterAccount account;
    account.setCode(kFirstAccount + 4242);
    account.Load1();
    account.setOperationMode(2);
    double opening = 0;
    for (auto _ : state) {
        account.setOpeningBalance(opening -= 1);
        if (!account.Save())
            return state.SkipWithError("save failed");
    }
}
BENCHMARK(SaveAnAccount)->Unit(benchmark::kMillisecond);

// Adding an account: a new code over the whole table, its path and its balance row.
void AddAnAccount(benchmark::State& state)
{
    if (!chart().ready)
        return state.SkipWithError("no books");
    clsMasterAccount account;
    // Google Benchmark calls this more than once while it sizes the iterations, and each
    // call saves into the same books: the count runs on across the calls.
    static int n = 0;
    for (auto _ : state) {
        account.setOperationMode(1);
        account.setName1(QString("New Account %1").arg(n++));
        account.setParentGrpCode(kFirstGroup);
        account.setOpeningBalance(-100);
        if (!account.Save())
            return state.SkipWithError("save failed");
    }
}
BENCHMARK(AddAnAccount)->Unit(benchmark::kMillisecond);

// Paging through the accounts in name order: one step loads the next account.
void GetNextAccount(benchmark::State& state)
{
    if (!chart().ready)
        return state.SkipWithError("no books");
    clsMasterAccount account;
    account.setName1("Account 0");
    account.Load2();
    for (auto _ : state)
        if (!account.GetNext())
            account.GetFirst();
}
BENCHMARK(GetNextAccount)->Unit(benchmark::kMicrosecond);

// Moving the group that holds every account to the top level and back: its row and the
// re-coding of all rows below it.
void MoveAGroupOf100000Accounts(benchmark::State& state)
{
    if (!chart().ready)
        return state.SkipWithError("no books");
    clsMasterGroups group(1);
    group.setCode(kFirstGroup);
    group.Load1();
    group.setOperationMode(2);
    bool top = false;
    for (auto _ : state) {
        top = !top;
        group.setParentGrpCode(top ? 0 : 27);
        if (!group.Save())
            return state.SkipWithError("move failed");
    }
}
BENCHMARK(MoveAGroupOf100000Accounts)->Unit(benchmark::kMillisecond)->Iterations(6);

} // namespace
