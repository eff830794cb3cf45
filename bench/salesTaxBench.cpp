// The sales-tax reports and the excise registers over the bench company of the account books
// (a million ledger lines, 50,000 sales invoices): every sale given a sale type (every third a
// multi-tax one) and every fifth still waiting for form C; an item with 10,000 stock lines on
// those invoices (every other one a receipt), and 10,000 PLA entries through the year. Each
// loader is timed from an empty page cache (first_ms) and as the median of further runs
// (median_ms); the plan of every statement it runs on Trans2 is printed first.
#include "BenchAccBooks.h"
#include "BenchCalls.h"
#include "BenchPlans.h"
#include "clsDisplayExiseReports.h"
#include "clsDisplaySalesTax.h"

#include <benchmark/benchmark.h>
#include <functional>

namespace {

using namespace BenchAccBooks;

// The stock lines are placed on every fifth invoice, so 10,000 of them span the 50,000 invoices. A
// larger count would look for voucher codes beyond the last invoice, and the join would drop those
// lines.
constexpr int kTaxItemLines = 10000;
constexpr int kTaxExciseEntries = 10000;
// The same code is written as the literal 99100 in the inserts of the item and of its opening
// balance below; all three must agree.
constexpr qint32 kTaxItem = 99100;

// Adds the tax data once to the shared account books. The result is kept, so a failure to make the
// books is reported to every later caller without another attempt.
bool TaxBenchReady()
{
    static const bool ready = [] {
        AccBooks& b = accBooks();
        if (!b.books.ready)
            return false;
        dbConnection& db = *b.books.hub.CompanyConnection();
        dbGroupTransaction group(db);
        // Builds the opening of a statement that supplies n with the numbers 0 to count - 1. Its
        // %1 is filled here, before the rest is appended, so the %1 of each following text takes
        // its own argument. In "i % 2" the blank after the sign keeps arg from reading it as a
        // marker.
        const auto numbers = [](int count) {
            return QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < %1) ")
                .arg(count - 1);
        };
        db.executeNative("INSERT INTO Master (Code, MasterType, Name, S2, S3, D1, B3, B11) VALUES "
                         "(6112, 13, 'VAT/Multi', 'M', 'L', 0, -1, 0), (6201, 12, 'C', NULL, NULL, 0, 0, 0), "
                         "(99100, 6, 'Bench Item', NULL, NULL, 12.5, 0, 0)");
        // The two divisions are independent, so the cases overlap: voucher 200010 divides by 3 and
        // by 5 and gets type 6112 with form 6201 and 1125 outstanding, 200001 gets type 6112 and
        // no form, and 200002 gets type 505 and no form.
        db.executeNative("UPDATE Trans1 SET CM1 = CASE WHEN VchCode % 3 = 0 THEN 6112 ELSE 505 END, "
                         "CM3 = CASE WHEN VchCode % 5 = 0 THEN 6201 ELSE 0 END, "
                         "FormRecAmt = CASE WHEN VchCode % 5 = 0 THEN 1125 ELSE 0 END, FormRecStatus = 0 "
                         "WHERE VchType = 9");
        db.executeNative("INSERT INTO Trans21 (MasterCode, MasterType, S1, S2, D1) VALUES (99100, 6, '2007', 'OPBAL', 500)");
        // Line i goes to voucher 200001 + 5i, from 200001 to 249996, and takes that voucher's date
        // and number. Even lines bring in 5 for 500 and odd ones take out 4 for 400, so each pair
        // adds 1: from the opening 500 the stock ends at 5,500 and does not fall below zero on the
        // way.
        db.executeNative(numbers(kTaxItemLines) +
                         QStringLiteral("INSERT INTO Trans2 (RecType, VchCode, VchType, VchDate, VchNo, SrNumber, "
                                        "MasterCode1, Value1, Value3) SELECT 2, Trans1.VchCode, 9, Trans1.VchDate, "
                                        "Trans1.VchNo, 4, %1, CASE WHEN i % 2 = 0 THEN 5 ELSE -4 END, "
                                        "CASE WHEN i % 2 = 0 THEN 500 ELSE -400 END FROM n, Trans1 "
                                        "WHERE Trans1.VchCode = 200001 + i * 5")
                             .arg(kTaxItem));
        // Integer division spreads the entries over the days: i = 27 gives day 0, i = 28 gives day
        // 1, and i = 9999 gives day 364, which is 30 March 2008. Each day so gets 27 or 28
        // entries.
        db.executeNative(numbers(kTaxExciseEntries) +
                         QStringLiteral("INSERT INTO EXISE_DETAIL (EXISE_DETAIL_CODE, EXISE_DETAIL_REGISTER_CODE, "
                                        "EXISE_DETAIL_VOUCHER_DATE, EXISE_DETAIL_VOUCHER_TYPE, EXISE_DETAIL_TRANS_CODE, "
                                        "EXISE_DETAIL_DOCUMENT_NAME, EXISE_DETAIL_BED_AMOUNT_DEBIT, "
                                        "EXISE_DETAIL_BED_AMOUNT_CREDIT, EXISE_DETAIL_AED_AMOUNT_DEBIT, "
                                        "EXISE_DETAIL_AED_AMOUNT_CREDIT) SELECT i + 1, 5, "
                                        "date('2007-04-01', '+' || (i * 365 / %1) || ' days') || ' 00:00:00', "
                                        "'Sale', 200001 + i, 'Invoice', i % 3, 10, 0, 2 FROM n")
                             .arg(kTaxExciseEntries));
        group.commit();
        // The checkpoint has to follow the commit, as SQLite refuses it inside a write
        // transaction. It moves the logged pages into the database file and empties the log, so
        // the timed reads do not go through a long log.
        db.executeNative("PRAGMA wal_checkpoint(TRUNCATE)");
        return true;
    }();
    return ready;
}

const QDate kTaxFrom(2007, 4, 1);
const QDate kTaxTo(2008, 3, 31);

// The order matters: the account books must exist before the tax data are added to them, and both
// before the connection is taken. The load then runs for its plans before it is timed, and the row
// count reported is that of the last run.
void TaxMeasure(benchmark::State& state, const char* name, const std::function<std::size_t()>& load)
{
    if (!Ready(state))
        return;
    if (!TaxBenchReady()) {
        state.SkipWithError("the sales-tax data were not made");
        return;
    }
    sqlite3* db = accBooks().books.hub.CompanyConnection()->handle();
    BenchPrintPlans(db, name, "Trans2", [&] { load(); });
    std::size_t rows = 0;
    BenchFirstAndMedian(state, 7, ColdCache, [&] { rows = load(); });
    state.counters["rows"] = double(rows);
}

std::size_t TaxRowsOf(const std::optional<clsDisplaySalesTax::Rows>& rows)
{
    return rows ? rows->size() : 0;
}

void BM_SalesTaxSummaryOfAYear(benchmark::State& state)
{
    TaxMeasure(state, "Sales tax summary of a year", [] {
        // The loader object is made inside the timed function, here and in the benchmarks below,
        // so no run can profit from what an earlier one left in it.
        clsDisplaySalesTax data;
        return TaxRowsOf(data.LoadTaxSummary(QStringLiteral("Sale"), kTaxFrom, kTaxTo));
    });
}
BENCHMARK(BM_SalesTaxSummaryOfAYear)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_PurchaseTaxSummaryOfAYear(benchmark::State& state)
{
    TaxMeasure(state, "Purchase tax summary of a year", [] {
        clsDisplaySalesTax data;
        return TaxRowsOf(data.LoadTaxSummary(QStringLiteral("Purc"), kTaxFrom, kTaxTo));
    });
}
BENCHMARK(BM_PurchaseTaxSummaryOfAYear)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_MonthlySaleTypeSummary(benchmark::State& state)
{
    TaxMeasure(state, "Monthly sale type summary", [] {
        clsDisplaySalesTax data;
        // This loader is given no dates, unlike the other summaries, so the period is its own
        // choice and kTaxFrom and kTaxTo do not affect it.
        return TaxRowsOf(data.LoadMonthlySalesTypeSummary());
    });
}
BENCHMARK(BM_MonthlySaleTypeSummary)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_FormsReceivableAllOfAYear(benchmark::State& state)
{
    TaxMeasure(state, "FORM_REC_ALL_ALL of a year", [] {
        clsDisplaySalesTax data;
        return TaxRowsOf(data.LoadFormReports(QStringLiteral("REC"), 0, 0, kTaxFrom, kTaxTo));
    });
}
BENCHMARK(BM_FormsReceivableAllOfAYear)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_RGIOfAnItemOf10000Lines(benchmark::State& state)
{
    TaxMeasure(state, "RG-I of an item of 10,000 lines", [] {
        clsDisplayExiseReports data;
        // The balance is asked for up to 31 March 2007, the day before the register starts. Its
        // result is not taken here, so what the register needs of it must stay in data; both calls
        // therefore use the same object, and both are timed.
        data.GetClosingBalance(kTaxItem, kTaxFrom.addDays(-1));
        const auto rows = data.DisplayRGI_Register(kTaxItem, kTaxFrom, kTaxTo);
        return rows ? rows->size() : std::size_t(0);
    });
}
BENCHMARK(BM_RGIOfAnItemOf10000Lines)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_RG23AIOfAnItemOf10000Lines(benchmark::State& state)
{
    TaxMeasure(state, "RG 23A-I of an item of 10,000 lines", [] {
        clsDisplayExiseReports data;
        std::size_t rows = 0;
        // The register hands over its rows through this callback, so it must be set before the
        // register is run. The counter starts at 0 in each run and outlives the call that changes
        // it.
        data.DisplayRG23AIRegister = [&rows](const clsDisplayExiseReports&) { ++rows; };
        data.GetClosingBalance(kTaxItem, kTaxFrom.addDays(-1));
        data.DisplayRG23AI_Register(kTaxItem, kTaxFrom, kTaxTo);
        return rows;
    });
}
BENCHMARK(BM_RG23AIOfAnItemOf10000Lines)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_PLARegisterOf10000Entries(benchmark::State& state)
{
    TaxMeasure(state, "PLA register of 10,000 entries", [] {
        clsDisplayExiseReports data;
        std::size_t rows = 0;
        data.DisplayPLARegister = [&rows](const clsDisplayExiseReports&) { ++rows; };
        data.DisplayPLA_Register(QStringLiteral("PLA"), kTaxFrom, kTaxTo);
        return rows;
    });
}
BENCHMARK(BM_PLARegisterOf10000Entries)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace
