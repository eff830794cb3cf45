// The MIS and order status reports on the bench company (100,000 items, a million ledger and
// stock lines, every item with a minimum level, 100,000 voucher headers of 22 types): the
// minimum level list of all items, the voucher and master statistics and the monthly
// statistics of sales; the order status of a party with 5,000 order and stock lines; the
// order status window of a party with 10,000 items opened and filled, and its print written
// into "BankRecn.tmp". The plans of the statements on Trans2 and Trans1 are printed and must
// read them by their indexes. first_ms is the call from an empty page cache, median_ms the
// median of the others.
#include "BenchBooks.h"
#include "BenchCalls.h"
#include "BenchPlans.h"
#include "VSFlexGrid.h"
#include "clsBankStatmentPrint.h"
#include "clsConfigFeature.h"
#include "clsConfigFeatureAccount.h"
#include "clsConfigFeatureInventory.h"
#include "clsDisplayMISReport.h"
#include "clsDisplayOrderReport.h"
#include "clsGridPrintRows.h"
#include "frmDisplayOrderReport.h"

#include <QApplication>
#include <benchmark/benchmark.h>
#include <functional>
#include <memory>
#include <sqlite3.h>

namespace {

// Handed to BenchFirstAndMedian as the number of calls, which is why the registrations below ask
// for a single iteration each.
constexpr int kMisCalls = 5;
// Seeding and loading must share this code, since it is what ties the 5,000 lines to the party
// through CM1. Lines go in pairs, RecType 15 then 2, onto one item: i = 0 and 1 both hit
// kFirstItem. That makes 2,500 pairs over 1,000 items, so the first 500 items get three pairs and
// the rest two.
constexpr qint32 kMisParty = 900301;
// Its items lie seven codes apart, from kFirstItem to kFirstItem + 69993, so they stay inside the
// 100,000 items asked for below and none comes twice.
constexpr qint32 kMisWideParty = 900302;
// The range has to cover the seeded dates. They run from 1 April 2007 to 364 days later, which is
// 30 March 2008 because of the leap day.
const QDate kMisFrom(2007, 4, 1);
const QDate kMisTo(2008, 3, 31);

// Built on the first call and shared by every benchmark of this file. A failed creation is kept as
// well: made is then set with ready false, so later calls do not try again and each benchmark
// skips itself. The inserts use fixed codes and rely on running just once.
Books& MisBooks()
{
    static std::unique_ptr<Books> made;
    if (!made) {
        made = std::make_unique<Books>(100000, 200, 100000, 1000000);
        if (made->ready) {
            dbConnection& db = *made->hub.CompanyConnection();
            // Every kind of voucher and master counted.
            const auto inventory = made->company->ConfigInventory();
            inventory->setOrderProcessing(true);
            inventory->setEnableReturnGoods(true);
            inventory->setEnableMatIssRcpt(true);
            inventory->setMaintainMultiGodown(true);
            const auto account = made->company->ConfigAccount();
            account->setMaintainSalesPurchVoucher(true);
            account->setDebitCreditNotes(true);
            account->setMaintainSalesPurchType(true);
            // Gives i from 0 to count - 1: numbers(5) recurses while i < 4 and yields 0 to 4. The
            // text ends in a space so that the INSERT can follow directly. Callers fill their own
            // %1 and %2 separately, because .arg binds to their literal before the + joins the
            // two.
            const auto numbers = [](int count) {
                return QStringLiteral(
                           "WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < %1) ")
                    .arg(count - 1);
            };
            // D8 spreads from 20 to 59 by item code while D10 stays at 60, above all of them. Code
            // 1035 gives 20 + 35 = 55.
            db.executeNative(
                QStringLiteral("UPDATE Master SET D8 = 20 + Code % 40, D10 = 60 WHERE MasterType = 6"));
            // The remainder of i by 22 picks the type: 0 to 3 give types 2 to 5, 4 to 14 give 9 to
            // 19, and 15 to 21 give 27 to 33. Voucher codes end at 3099999, clear of the blocks
            // from 3200000 and 3300000 used below.
            db.executeNative(
                numbers(100000) +
                QStringLiteral("INSERT INTO Trans1 (VchCode, VchType, VchDate, VchNo, AutoVchNo) "
                               "SELECT 3000000 + i, CASE WHEN i % 22 < 4 THEN 2 + i % 22 "
                               "WHEN i % 22 < 15 THEN 5 + i % 22 ELSE 12 + i % 22 END, "
                               "date('2007-04-01', '+' || (i % 365) || ' days') || ' 00:00:00', "
                               "CAST(i AS TEXT), i FROM n"));
            // The party of 5,000 lines: orders and stock lines of 1,000 items through the year.
            db.executeNative(
                numbers(5000) +
                QStringLiteral("INSERT INTO Trans2 (RecType, VchCode, VchType, VchDate, SrNumber, "
                               "MasterCode1, Value1, CM1) SELECT CASE WHEN i % 2 = 0 THEN 15 ELSE 2 END, "
                               "3200000 + i, 9, date('2007-04-01', '+' || (i % 365) || ' days') || "
                               "' 00:00:00', 1, %1 + (i / 2) % 1000, -(1 + i % 7), %2 FROM n")
                    .arg(kFirstItem)
                    .arg(kMisParty));
            // The party of 10,000 items, each ordered once.
            db.executeNative(
                numbers(10000) +
                QStringLiteral("INSERT INTO Trans2 (RecType, VchCode, VchType, VchDate, SrNumber, "
                               "MasterCode1, Value1, CM1) SELECT 15, 3300000 + i, 12, '2007-06-01 "
                               "00:00:00', 1, %1 + i * 7, -(1 + i % 9), %2 FROM n")
                    .arg(kFirstItem)
                    .arg(kMisWideParty));
            // Has to follow the inserts: it stores the statistics SQLite's planner chooses indexes
            // by, and the plan check in MeasureMis depends on those choices.
            db.execute("ANALYZE");
        }
    }
    return *made;
}

// Runs one report load under the plan check and then under the timer. The first call to MisBooks
// builds the company here, before any timing starts.
void MeasureMis(benchmark::State& state, const char* name, const char* table,
                const std::function<std::size_t()>& load)
{
    Books& books = MisBooks();
    if (!books.ready)
        return state.SkipWithError("company creation failed");
    sqlite3* db = books.hub.CompanyConnection()->handle();
    if (!BenchPrintPlans(db, name, table, [&] { load(); }))
        state.SkipWithError("a statement scans the table");
    std::size_t rows = 0;
    // Releasing the connection's memory drops its cached pages, including those left by the plan
    // check. The operating system's file cache is not touched.
    BenchFirstAndMedian(
        state, kMisCalls, [&] { sqlite3_db_release_memory(db); }, [&] { rows = load(); });
    state.counters["rows"] = double(rows);
}

// An empty optional counts as 0, the same as a report without rows, so a rows counter of 0 does
// not tell the two apart.
template <typename Rows> std::size_t MisCount(const std::optional<Rows>& rows)
{
    return rows ? rows->size() : 0;
}

void BM_MisMinimumLevelOfAllItems(benchmark::State& state)
{
    MeasureMis(state, "minimum level of all items", "Trans2", [] {
        return MisCount(clsDisplayMISReport().LoadCriticalLavel(clsDisplayMISReport::Level::Minimum, kMisFrom,
                                                                kMisTo, false, {}));
    });
}
BENCHMARK(BM_MisMinimumLevelOfAllItems)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_MisVoucherStatistics(benchmark::State& state)
{
    MeasureMis(state, "voucher statistics", "Trans1",
               [] { return MisCount(clsDisplayMISReport().LoadVoucherStatistics(kMisFrom, kMisTo)); });
}
BENCHMARK(BM_MisVoucherStatistics)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_MisMasterStatistics(benchmark::State& state)
{
    MeasureMis(state, "master statistics", "Master",
               [] { return MisCount(clsDisplayMISReport().LoadMasterStatistics()); });
}
BENCHMARK(BM_MisMasterStatistics)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_MisMonthlySales(benchmark::State& state)
{
    MeasureMis(state, "monthly statistics of sales", "Trans1", [] {
        // Type 9 is what the seeding gives to i % 22 = 4, which makes 4,546 of the 100,000
        // headers.
        return MisCount(clsDisplayMISReport().LoadMonthlyVoucherStatistics(9, kMisFrom, kMisTo));
    });
}
BENCHMARK(BM_MisMonthlySales)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_OrderStatusOfAParty(benchmark::State& state)
{
    MeasureMis(state, "order status of a party of 5,000 lines", "Trans2", [] {
        return MisCount(
            clsDisplayOrderReport().LoadOrderPartyWise(kMisParty, kMisFrom, kMisTo, kMisFrom, kMisTo, true));
    });
}
BENCHMARK(BM_OrderStatusOfAParty)->Unit(benchmark::kMillisecond)->Iterations(1);

// The properties are set before show(), and processEvents then delivers the pending events, so
// callers read the grid only after that. The caller owns the window.
std::unique_ptr<frmDisplayOrderReport> OpenWideParty()
{
    auto window = std::make_unique<frmDisplayOrderReport>();
    window->setProperty("FormType", QStringLiteral("ORDER_REP_PARTY"));
    window->setProperty("AccountCode", kMisWideParty);
    window->setProperty("AccountName", QStringLiteral("Wide Party"));
    window->setProperty("StartingDate", kMisFrom);
    window->setProperty("EndingDate", kMisTo);
    window->show();
    QApplication::processEvents();
    return window;
}

void BM_OrderStatusWindowOf10000Items(benchmark::State& state)
{
    if (!MisBooks().ready)
        return state.SkipWithError("company creation failed");
    int rows = 0;
    // No cache reset is passed, so the first call is not a cold read of the database. Each call
    // builds, shows, closes and destroys its own window, and all of that is timed.
    BenchFirstAndMedian(state, kMisCalls, nullptr, [&] {
        auto window = OpenWideParty();
        rows = window->Grid()->Rows() - 1;
        window->close();
    });
    state.counters["rows"] = double(rows);
}
BENCHMARK(BM_OrderStatusWindowOf10000Items)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_OrderStatusPrintOf10000Items(benchmark::State& state)
{
    if (!MisBooks().ready)
        return state.SkipWithError("company creation failed");
    // This changes the shared company, so the setting stays for whatever runs after it.
    MisBooks().company->ConfigGenral()->setLinePerPage(66);
    // Opened once and untimed. It must outlive the prints, because the callback below asks it for
    // the amount of a row and column.
    auto window = OpenWideParty();
    const clsGridPrintRows rows(*window->Grid());
    PrintOptions options;
    options.ReportTitle = QStringLiteral("Order Status - Party Wise");
    BenchFirstAndMedian(state, kMisCalls, nullptr, [&] {
        clsBankStatmentPrint(rows, options, kMisFrom, kMisTo)
            .PrintBankEntries(
                window->PrintedRowCount(),
                [&](int row, int column) { return window->ModelAmount(row, column); },
                clsBankStatmentPrint::OrderStatus());
    });
    state.counters["rows"] = double(window->Grid()->Rows() - 2);
}
BENCHMARK(BM_OrderStatusPrintOf10000Items)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace
