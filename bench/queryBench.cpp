// The query engine over the bench company with its inventory (5,000 items, 400,000 stock lines
// among a million Trans2 rows) and 50,000 journals of three lines: a year of sales of one item
// group with a narration test, the journals whose credit total passes a test ("for Voucher"),
// the current stock of every item unpriced and priced by FIFO, and of the 1,000 items of an MRP
// range by FIFO. Before a query is timed, the plan of every statement it runs on Trans2 is
// printed (EXPLAIN QUERY PLAN); every query must reach Trans2 by an index. Each query runs several times: the first from an
// empty page cache (first_ms), the median of the others (median_ms).
#include "BenchCalls.h"
#include "BenchInventory.h"
#include "BenchPlans.h"
#include "clsConfigFeatureInventory.h"
#include "clsDisplayQuery.h"
#include "clsStockValuation.h"

#include <benchmark/benchmark.h>
#include <functional>
#include <sqlite3.h>

namespace {

constexpr int kQueryCalls = 5;
constexpr int kQueryAccounts = 2000;
constexpr int kJournals = 50000;
const QDate kQueryFrom(2007, 4, 1);
const QDate kQueryTo(2008, 3, 31);

Books& queryBooks()
{
    static Books* books = [] {
        auto* made = new Books(kQueryAccounts, 20, 0, 0);
        if (!made->ready)
            return made;
        BenchInventory::AddInventory(*made, kQueryAccounts);
        dbConnection& db = *made->hub.CompanyConnection();
        dbGroupTransaction group(db);
        // The stock lines in the items' unit and the invoices with their party, as invoices
        // store them.
        db.executeNative("UPDATE Trans2 SET CM2 = 405 WHERE RecType = 2");
        db.executeNative(QStringLiteral("UPDATE Trans1 SET MasterCode1 = %1 + VchCode % %2 WHERE VchType IN (2, 9)")
                             .arg(kFirstAccount)
                             .arg(kQueryAccounts));
        // Journals through the year: a debit and two credits of 60 % and 40 % of it.
        const QString numbers = QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n "
                                               "WHERE i < %1) ")
                                    .arg(kJournals - 1);
        const QString date = QStringLiteral("date('2007-04-01', '+' || (i * 365 / %1) || ' days') || ' 00:00:00'")
                                 .arg(kJournals);
        db.executeNative(numbers + QStringLiteral("INSERT INTO Trans1 (VchCode, VchType, VchDate, VchNo, AutoVchNo) "
                                                  "SELECT 900001 + i, 16, %1, 'J' || i, i + 1 FROM n")
                                       .arg(date));
        for (const auto& [line, share] : {std::pair{1, -1.0}, std::pair{2, 0.6}, std::pair{3, 0.4}})
            db.executeNative(numbers + QStringLiteral("INSERT INTO Trans2 (RecType, VchCode, VchType, VchDate, VchNo, "
                                                      "SrNumber, MasterCode1, Value1) SELECT 1, 900001 + i, 16, %1, "
                                                      "'J' || i, %2, %3 + (i * %2) % %4, %5 * (100 + i % 900) FROM n")
                                           .arg(date)
                                           .arg(line)
                                           .arg(kFirstAccount)
                                           .arg(kQueryAccounts)
                                           .arg(share));
        group.commit();
        // Opened again as the program opens a company of this size: its page cache fits the file.
        made->Reopen();
        return made;
    }();
    return *books;
}

void MeasureQuery(benchmark::State& state, const char* name, bool mustUseIndex, const std::function<std::size_t()>& load)
{
    Books& books = queryBooks();
    if (!books.ready)
        return state.SkipWithError("company creation failed");
    sqlite3* db = books.hub.CompanyConnection()->handle();
    if (!BenchPrintPlans(db, name, "Trans2", [&] { load(); }) && mustUseIndex)
        return state.SkipWithError("a statement scans Trans2 where an index serves");
    {
        BenchStatementTimes times(db);
        load();
        times.print(name, 1);
    }
    std::size_t rows = 0;
    BenchFirstAndMedian(
        state, kQueryCalls, [&] { sqlite3_db_release_memory(db); }, [&] { rows = load(); });
    state.counters["rows"] = double(rows);
}

std::size_t QueryRows(const std::optional<clsDisplayQuery::Rows>& rows)
{
    return rows ? std::size_t(rows->size()) : 0;
}

// No discount or tax range, as the criteria screen leaves them.
void OpenRanges(clsDisplayQuery& q)
{
    for (auto set : {&clsDisplayQuery::setTaxPercent, &clsDisplayQuery::setDiscountFrom, &clsDisplayQuery::setDiscountTo,
                     &clsDisplayQuery::setAddDiscFrom, &clsDisplayQuery::setAddDiscTo, &clsDisplayQuery::setDiscAmtFrom,
                     &clsDisplayQuery::setDiscAmtTo, &clsDisplayQuery::setAddDiscAmtFrom,
                     &clsDisplayQuery::setAddDiscAmtTo})
        (q.*set)(-1);
}

void QuerySalesOfAGroup(benchmark::State& state)
{
    MeasureQuery(state, "a year of sales of one item group, narration not containing", true, [] {
        clsDisplayQuery q;
        OpenRanges(q);
        q.setItemGroupString(QString::number(BenchInventory::kFirstGroup + 7).rightJustified(6, '0'));
        q.setLongNarrationCond("Not Containing");
        q.setLongNarration("x");
        return QueryRows(q.GetState(9, kQueryFrom, kQueryTo));
    });
}
BENCHMARK(QuerySalesOfAGroup)->Unit(benchmark::kMillisecond)->Iterations(1);

void QueryJournalsByVoucherTotal(benchmark::State& state)
{
    MeasureQuery(state, "a year of journals, for Voucher >= 900", true, [] {
        clsDisplayQuery q;
        q.setAmountOn("for Voucher");
        q.setAmountCond(">=");
        q.setAmount(900);
        return QueryRows(q.GetState1(16, kQueryFrom, kQueryTo));
    });
}
BENCHMARK(QueryJournalsByVoucherTotal)->Unit(benchmark::kMillisecond)->Iterations(1);

// `mrpBelow`, when not 0: only the items whose MRP is below it.
void QueryCurrentStock(benchmark::State& state, int method, bool priced, const char* name, double mrpBelow = 0)
{
    queryBooks().company->ConfigInventory()->setStockValMethod(method);
    // The stock reads the year's stock lines from their index, not the table.
    MeasureQuery(state, name, true, [priced, mrpBelow] {
        clsDisplayQuery q;
        q.setDisplayValue(priced);
        if (mrpBelow != 0) {
            q.setMRPOn(QStringLiteral("for One Item"));
            q.setMRPCond(QStringLiteral("<"));
            q.setMRP(mrpBelow);
        }
        return QueryRows(q.GetState3(kQueryTo));
    });
}

void QueryCurrentStockUnpriced(benchmark::State& state)
{
    QueryCurrentStock(state, clsStockValuation::Fifo, false, "current stock of every item, unpriced");
}
BENCHMARK(QueryCurrentStockUnpriced)->Unit(benchmark::kMillisecond)->Iterations(1);

void QueryCurrentStockFifo(benchmark::State& state)
{
    QueryCurrentStock(state, clsStockValuation::Fifo, true, "current stock of every item, FIFO");
}
BENCHMARK(QueryCurrentStockFifo)->Unit(benchmark::kMillisecond)->Iterations(1);

void QueryCurrentStockFifoOf1000Items(benchmark::State& state)
{
    // The items' MRPs run 200 to 249 by item number, so a fifth of them (1,000) lie below 210.
    QueryCurrentStock(state, clsStockValuation::Fifo, true, "current stock of 1,000 items, FIFO", 210);
}
BENCHMARK(QueryCurrentStockFifoOf1000Items)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace
