#include "BenchBooks.h"
#include "BenchCalls.h"
#include "BenchPlans.h"
#include "SmartComboList.h"
#include "clsInformation.h"
#include "clsUtilityMargeMaster.h"
#include "frmUtilityMargeMaster.h"

#include <benchmark/benchmark.h>
#include <sqlite3.h>
#include <string>
#include <vector>
#include <memory>

namespace {

// 100,000 accounts in 200 groups (the window's lists) and one account with 100,000 ledger
// rows in the year, posted to its monthly balances (the merge).
constexpr int kAccounts = 100000;
constexpr int kRows = 100000;

Books& books()
{
    static std::unique_ptr<Books> made;
    if (!made) {
        made = std::make_unique<Books>(kAccounts, 200, 10, 0);
        if (made->ready) {
            dbConnection& db = *made->hub.CompanyConnection();
            dbGroupTransaction group(db);
            for (int r = 0; r < kRows; ++r) {
                const QDate date = QDate(2007, 4, 1).addDays(r % 365);
                const double value = (r % 3 == 0 ? -1 : 1) * (1 + r % 97);
                db.executeNative("INSERT INTO Trans2 (RecType, VchCode, MasterCode1, VchDate, VchType, Value1) "
                                 "VALUES (1, ?, ?, ?, 16, ?)",
                                 {r / 2 + 1, kFirstAccount, date, value});
                if (r % 2 == 0)
                    db.executeNative("INSERT INTO Trans1 (VchCode, VchType, VchDate, MasterCode1) VALUES (?, 16, ?, ?)",
                                     {r / 2 + 1, date, kFirstAccount});
            }
            group.commit();
            clsBalanceBooks().RewriteBooks();
            made->Reopen();
        }
    }
    return *made;
}

// Each merge folds the rows one way, the next one back: every merge moves all of them. The
// statements of one merge after a first one (as the timed ones are) are timed by the database
// and printed with their plans and the pages it wrote first.
void MergeAnAccountOf100000Rows(benchmark::State& state)
{
    if (!books().ready)
        return state.SkipWithError("no books");
    // The count message is answered at once.
    clsInformation::SetAnswerer([](const InformationMessage&) { return 0; });
    clsUtilityMargeMaster merge;
    qint32 type = 2, source = kFirstAccount, target = kFirstAccount + 200; // same group
    bool failed = false;
    auto once = [&] {
        failed = failed || !merge.MargeMaster(type, source, target);
        std::swap(source, target);
    };
    once();
    BenchIdle();
    {
        BenchStatementTimes times(books().hub.CompanyConnection()->handle());
        BenchPageCounts pages(books().hub.CompanyConnection()->handle());
        once();
        std::printf("\nmerge: pages written %d, read from the file %d\n", pages.written(), pages.read());
        times.print("merge", 1);
    }
    // What the merge reads of the voucher rows (the counts and the months' amounts) comes
    // from the account's index, never from the rows.
    if (!BenchPrintPlans(books().hub.CompanyConnection()->handle(), "merge plans", "Trans2", once))
        failed = true;
    // Between two merges the user reads the count and chooses the next accounts.
    BenchFirstAndMedian(state, 5, [] { BenchIdle(); }, once, [] { BenchIdle(); });
    clsInformation::SetAnswerer(nullptr);
    if (failed)
        state.SkipWithError("merge failed");
}
BENCHMARK(MergeAnAccountOf100000Rows)->Unit(benchmark::kMillisecond)->Iterations(1);

// The reference of the same run: the writes of a merge as plain statements in one transaction
// (the indexes that hold the account dropped, the voucher rows and headers re-pointed, the
// indexes made again, the commit), without the program's counts and balances. The party index
// holds no account lines: it is left as it is. An even number
// of calls leaves the rows with the account they began with.
void MergeByPlainStatements(benchmark::State& state)
{
    if (!books().ready)
        return state.SkipWithError("no books");
    sqlite3* db = books().hub.CompanyConnection()->handle();
    std::vector<std::pair<std::string, std::string>> indexes;
    {
        sqlite3_stmt* stmt = nullptr;
        sqlite3_prepare_v2(db,
                           "SELECT name, sql FROM sqlite_master WHERE type = 'index' AND tbl_name = 'Trans2' "
                           "AND sql LIKE '%\"MasterCode1\"%' AND sql NOT LIKE '%) WHERE %'",
                           -1, &stmt, nullptr);
        while (sqlite3_step(stmt) == SQLITE_ROW)
            indexes.emplace_back(reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0)),
                                 reinterpret_cast<const char*>(sqlite3_column_text(stmt, 1)));
        sqlite3_finalize(stmt);
    }
    int wiping = 0;
    {
        sqlite3_stmt* stmt = nullptr;
        sqlite3_prepare_v2(db, "PRAGMA secure_delete", -1, &stmt, nullptr);
        if (sqlite3_step(stmt) == SQLITE_ROW)
            wiping = sqlite3_column_int(stmt, 0);
        sqlite3_finalize(stmt);
    }
    // The rows are with one of the two accounts, after however many merges ran before.
    qint32 source = kFirstAccount, target = kFirstAccount + 200;
    if (books().hub.CompanyConnection()->scalar(QStringLiteral("SELECT MasterCode1 FROM Trans2 LIMIT 1")).toInt() == target)
        std::swap(source, target);
    bool failed = indexes.empty();
    auto once = [&] {
        // The pages the drops free are left unwiped, as the program leaves them.
        std::string sql = "BEGIN; PRAGMA secure_delete = 0;";
        for (const auto& index : indexes)
            sql += "DROP INDEX \"" + index.first + "\";";
        sql += "PRAGMA secure_delete = " + std::to_string(wiping) + ";";
        const std::string codes = " SET MasterCode1 = " + std::to_string(target) + " WHERE MasterCode1 = " +
                                  std::to_string(source) + ";";
        sql += "UPDATE Trans2" + codes + "UPDATE Trans1" + codes;
        for (const auto& index : indexes)
            sql += index.second + ";";
        sql += "COMMIT;";
        failed = failed || sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr) != SQLITE_OK;
        std::swap(source, target);
    };
    BenchIdle();
    BenchFirstAndMedian(state, 6, [] { BenchIdle(); }, once, [] { BenchIdle(); });
    if (failed)
        state.SkipWithError("the statements failed");
}
BENCHMARK(MergeByPlainStatements)->Unit(benchmark::kMillisecond)->Iterations(1);

void OpenTheWindowOn100000Accounts(benchmark::State& state)
{
    if (!books().ready)
        return state.SkipWithError("no books");
    for (auto _ : state) {
        frmUtilityMargeMaster window;
        window.setFormType(2);
        benchmark::DoNotOptimize(window.List(1)->Rows());
    }
}
BENCHMARK(OpenTheWindowOn100000Accounts)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace
