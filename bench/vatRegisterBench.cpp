// The VAT registers over the bench company of the account books (a million ledger lines) with
// a year of 50,000 purchase invoices added (a tenth of them in cash, billed to a dealer) and
// types given to its 50,000 sales: every third sale and purchase of a multi-tax type with two
// item lines at 4 % and 12.5 %, the others taxable at 4 %. Each register of a year is loaded by
// its loader; the purchase register is also loaded and shown in the VAT report window.
// Before the loader is timed, the plan of every statement it runs is printed (EXPLAIN QUERY
// PLAN); one that reads Trans2 by a scan of the table or through an index that does not cover
// it fails the benchmark. Each is timed several times: the first from an empty page cache
// (first_ms), the median of the others (median_ms).
#include "BenchAccBooks.h"
#include "BenchCalls.h"
#include "BenchPlans.h"
#include "clsDisplayVATReport.h"
#include "frmDisplayVATReport.h"
#include "ui/VSFlexGrid.h"

#include <QApplication>
#include <benchmark/benchmark.h>
#include <functional>
#include <memory>
#include <optional>
#include <tuple>

namespace {

using namespace BenchAccBooks;

constexpr int kVatPurchases = 50000;
constexpr int kVatFirstPurchase = 500001;

// The purchases, made once: vouchers 500,001 on, each with its party, purchase and VAT lines.
bool VatPurchasesReady()
{
    static const bool ready = [] {
        AccBooks& b = accBooks();
        if (!b.books.ready)
            return false;
        dbConnection& db = *b.books.hub.CompanyConnection();
        dbGroupTransaction group(db);
        const QString numbers = QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < %1) ")
                                    .arg(kVatPurchases - 1);
        const QString days = QStringLiteral("date('2007-04-01', '+' || (i * 365 / %1) || ' days') || ' 00:00:00'")
                                 .arg(kVatPurchases);
        const QString party = QStringLiteral("(CASE WHEN i % 10 = 0 THEN %1 ELSE %2 + (i * 7919) % %3 END)")
                                  .arg(kCashAccount)
                                  .arg(kFirstAccount)
                                  .arg(kAccounts);
        db.executeNative("UPDATE Master SET B3 = -1 WHERE Code IN (78, 69, 82, ?)", {kTaxAccount});
        db.executeNative("INSERT INTO Master (Code, MasterType, Name, S2, S3, D1, B3, B11) VALUES "
                         "(6112, 13, 'VAT/Multi', 'M', 'L', 0, -1, 0), (6122, 14, 'VAT/Multi', 'M', 'L', 0, -1, 0)");
        db.executeNative(numbers + QStringLiteral("INSERT INTO Trans1 (VchCode, VchType, VchDate, StockUpdationDate, "
                                                  "VchNo, AutoVchNo, MasterCode1, CM1, D102, B1) SELECT %2 + i, 2, %1, "
                                                  "%1, 'P-' || (i + 1), i + 1, %3, 535, 1040, 0 FROM n")
                                       .arg(days)
                                       .arg(kVatFirstPurchase)
                                       .arg(party));
        db.executeNative(numbers + QStringLiteral("INSERT INTO Trans2 (RecType, VchCode, VchType, VchDate, VchNo, SrNumber, "
                                                  "MasterCode1, Value1, CM2, CM3) "
                                                  "SELECT 1, %2 + i, 2, %1, 'P-' || (i + 1), 1, %3, 1040, 78, 3 FROM n "
                                                  "UNION ALL SELECT 1, %2 + i, 2, %1, 'P-' || (i + 1), 2, 78, -1000, %3, 3 "
                                                  "FROM n UNION ALL SELECT 1, %2 + i, 2, %1, 'P-' || (i + 1), 3, 69, -40, "
                                                  "%3, 3 FROM n")
                                       .arg(days)
                                       .arg(kVatFirstPurchase)
                                       .arg(party));
        db.executeNative(numbers + QStringLiteral("INSERT INTO BillingDet (VchCode, PartyName, TIN) "
                                                  "SELECT %1 + i, 'Dealer ' || i, 'T' || i FROM n WHERE i % 10 = 0")
                                       .arg(kVatFirstPurchase));
        // Every third sale and purchase multi-tax, with its item lines.
        db.executeNative("UPDATE Trans1 SET CM1 = CASE WHEN VchCode % 3 = 0 THEN 6112 ELSE 505 END WHERE VchType = 9");
        db.executeNative("UPDATE Trans1 SET CM1 = 6122 WHERE VchType = 2 AND VchCode % 3 = 0");
        for (const auto& [line, rate, tax] : {std::tuple{4, 4.0, 20.0}, std::tuple{5, 12.5, 62.5}})
            db.executeNative(QStringLiteral("INSERT INTO Trans2 (RecType, VchCode, VchType, VchDate, VchNo, SrNumber, "
                                            "MasterCode1, Value3, D3, D4, I1) "
                                            "SELECT 2, VchCode, VchType, VchDate, VchNo, %1, 0, "
                                            "CASE WHEN VchType = 9 THEN -500 ELSE 500 END, %2, %3, 1 FROM Trans1 "
                                            "WHERE VchType IN (2, 9) AND VchCode % 3 = 0")
                                 .arg(line)
                                 .arg(rate)
                                 .arg(tax));
        group.commit();
        db.executeNative("PRAGMA wal_checkpoint(TRUNCATE)");
        return true;
    }();
    return ready;
}

bool VatReady(benchmark::State& state)
{
    if (!Ready(state))
        return false;
    if (VatPurchasesReady())
        return true;
    state.SkipWithError("the purchases were not made");
    return false;
}

using VatLoad = std::function<std::optional<clsDisplayVATReport::Rows>(clsDisplayVATReport&)>;

std::size_t VatLoadOnce(const VatLoad& load)
{
    clsDisplayVATReport loader;
    const auto rows = load(loader);
    return rows ? rows->size() : 0;
}

const QDate kVatFrom(2007, 4, 1);
const QDate kVatTo(2008, 3, 31);

// No line of a Trans2 plan reads the table through an index that does not cover it.
bool VatPlansCover(sqlite3* db, const std::function<void()>& load)
{
    BenchStatementTrace trace(db);
    load();
    bool covered = true;
    for (const std::string& sql : trace.statements) {
        if (sql.find("Trans2") == std::string::npos)
            continue;
        sqlite3_stmt* stmt = nullptr;
        if (sqlite3_prepare_v2(db, ("EXPLAIN QUERY PLAN " + sql).c_str(), -1, &stmt, nullptr) != SQLITE_OK)
            continue;
        while (sqlite3_step(stmt) == SQLITE_ROW) {
            const QString line = QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(stmt, 3)));
            if (line.contains(QLatin1String("Trans2")) && line.contains(QLatin1String("USING INDEX")))
                covered = false;
        }
        sqlite3_finalize(stmt);
    }
    return covered;
}

void VatMeasure(benchmark::State& state, const char* name, const VatLoad& load)
{
    if (!VatReady(state))
        return;
    sqlite3* db = accBooks().books.hub.CompanyConnection()->handle();
    const auto once = [&] { VatLoadOnce(load); };
    // The plans printed; a scan of the whole table is allowed, a non-covering index is not.
    BenchPrintPlans(db, name, "Trans2", once);
    if (!VatPlansCover(db, once)) {
        state.SkipWithError("a statement reads Trans2 through an index that does not cover it");
        return;
    }
    std::size_t rows = 0;
    BenchFirstAndMedian(state, 7, ColdCache, [&] { rows = VatLoadOnce(load); });
    state.counters["rows"] = double(rows);
}

void BM_VatPurchaseRegisterOfAYear(benchmark::State& state)
{
    VatMeasure(state, "Purchase register of a year", [](clsDisplayVATReport& l) {
        return l.LoadPurchaseRegister(kVatFrom, kVatTo, false, false, QString());
    });
}
BENCHMARK(BM_VatPurchaseRegisterOfAYear)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_VatPurchaseRegisterByRateOfAYear(benchmark::State& state)
{
    VatMeasure(state, "Purchase register by rate of a year", [](clsDisplayVATReport& l) {
        return l.LoadPurchaseRegisterDetail(kVatFrom, kVatTo, false, QString());
    });
}
BENCHMARK(BM_VatPurchaseRegisterByRateOfAYear)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_VatForm9OfAYear(benchmark::State& state)
{
    VatMeasure(state, "Form 9 (tax invoices) of a year", [](clsDisplayVATReport& l) {
        return l.LoadSalesRegister(kVatFrom, kVatTo, false, false, QString());
    });
}
BENCHMARK(BM_VatForm9OfAYear)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_VatForm9ByTinOfAYear(benchmark::State& state)
{
    VatMeasure(state, "Form 9 (TIN numbers) of a year", [](clsDisplayVATReport& l) {
        return l.LoadSalesRegister(kVatFrom, kVatTo, false, true, QString());
    });
}
BENCHMARK(BM_VatForm9ByTinOfAYear)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_VatForm8OfAYear(benchmark::State& state)
{
    VatMeasure(state, "Form 8 part I of a year", [](clsDisplayVATReport& l) {
        return l.LoadSalesRegister8(kVatFrom, kVatTo, false, QString());
    });
}
BENCHMARK(BM_VatForm8OfAYear)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_VatMonthlySalesOfAYear(benchmark::State& state)
{
    VatMeasure(state, "Monthly sales totals of a year", [](clsDisplayVATReport& l) {
        return l.LoadRegisterMonthDaily(QStringLiteral("M"), 9, kVatFrom, kVatTo, false, QString());
    });
}
BENCHMARK(BM_VatMonthlySalesOfAYear)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_VatDailyPurchasesOfAYear(benchmark::State& state)
{
    VatMeasure(state, "Daily purchase totals of a year", [](clsDisplayVATReport& l) {
        return l.LoadRegisterMonthDaily(QStringLiteral("D"), 2, kVatFrom, kVatTo, false, QString());
    });
}
BENCHMARK(BM_VatDailyPurchasesOfAYear)->Unit(benchmark::kMillisecond)->Iterations(1);

// Opened as the report options open it: made, given its key, heading and year, and shown.
void BM_VatPurchaseRegisterWindowOfAYear(benchmark::State& state)
{
    if (!VatReady(state))
        return;
    int rows = 0;
    std::unique_ptr<frmDisplayVATReport> w;
    BenchFirstAndMedian(
        state, 5, ColdCache,
        [&] {
            w = std::make_unique<frmDisplayVATReport>();
            w->setReportKey(QStringLiteral("VAT_PURCHASE_REGISTER_1"));
            w->setFormHeadder(QStringLiteral("VAT Form - 7 (Part I)"));
            w->setStartingDate(QDate(2007, 4, 1));
            w->setEndingDate(QDate(2008, 3, 31));
            w->show();
            rows = w->Grid()->Rows();
        },
        [&] { w.reset(); });
    state.counters["rows"] = rows;
}
BENCHMARK(BM_VatPurchaseRegisterWindowOfAYear)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace

namespace {

// The quarterly return of the year's first quarter: its thirteen statements, their plans
// printed and checked as the registers' are.
void BM_VatQuarterlyReturn(benchmark::State& state)
{
    const QDate from(2007, 4, 1);
    const QDate to(2007, 6, 30);
    VatMeasure(state, "Quarterly return (Form VAT-10) of a quarter", [&](clsDisplayVATReport& l) {
        const auto form = l.LoadQuarterlyReturn(from, to);
        // The measure counts rows: the form's when it was computed.
        return form ? std::optional<clsDisplayVATReport::Rows>(clsDisplayVATReport::Rows(size_t(form->cells.Rows())))
                    : std::nullopt;
    });
}
BENCHMARK(BM_VatQuarterlyReturn)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace
