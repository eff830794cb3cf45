#include "BenchBooks.h"
#include "BenchCalls.h"
#include "BenchPlans.h"
#include "clsHouseDisplay.h"
#include "db/dbConnection.h"
#include "frmHouseDisplay.h"
#include "ui/VSFlexGrid.h"

#include <sqlite3.h>

#include <QApplication>
#include <QFileInfo>
#include <benchmark/benchmark.h>

namespace {

constexpr int kHkVouchers = 100000;
constexpr int kHkLinesPerVoucher = 10;
constexpr int kHkItems = 100000;
const QDate kHkYearFrom(2007, 4, 1);
const QDate kHkYearTo(2008, 3, 31);

// The house-keeping bench company: 100,000 sales vouchers (type 9) through the year with ten
// lines each (1,000,000 lines), numbered 1 on, and 100,000 items with an opening row and two
// shade-and-size detail rows each, every tenth disagreeing with its opening.
Books& HkBooks()
{
    static Books books(1000, 10, 0, 0);
    static bool filled = false;
    if (filled || !books.ready)
        return books;
    filled = true;
    dbConnection& db = *books.hub.CompanyConnection();
    const auto numbers = [](int last) {
        return QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < %1) ").arg(last - 1);
    };
    const QString day = QStringLiteral("date('2007-04-01', '+' || (i * 365 / %1) || ' days') || ' 00:00:00'").arg(kHkVouchers);
    dbGroupTransaction group(db);
    db.executeNative(numbers(kHkVouchers) +
                     QStringLiteral("INSERT INTO Trans1 (VchCode, VchType, VchDate, VchNo, AutoVchNo, Stamp) "
                                    "SELECT i + 1, 9, %1, CAST(i + 1 AS TEXT), i + 1, 1 FROM n")
                         .arg(day));
    const QString lineDay =
        QStringLiteral("date('2007-04-01', '+' || ((i / %1) * 365 / %2) || ' days') || ' 00:00:00'").arg(kHkLinesPerVoucher).arg(kHkVouchers);
    db.executeNative(numbers(kHkVouchers * kHkLinesPerVoucher) +
                     QStringLiteral("INSERT INTO Trans2 (RecType, VchCode, VchType, VchDate, VchNo, SrNumber, MasterCode1, Value1) "
                                    "SELECT 2, i / %1 + 1, 9, %2, CAST(i / %1 + 1 AS TEXT), i % %1 + 1, %3, 10 FROM n")
                         .arg(kHkLinesPerVoucher)
                         .arg(lineDay)
                         .arg(kFirstItem));
    const QString year = books.company->CurrentYear();
    db.executeNative(numbers(kHkItems) + QStringLiteral("INSERT INTO Master (Code, MasterType, Name, B11, CM5) "
                                                        "SELECT %1 + i, 6, 'Item ' || i, 0, 0 FROM n")
                                             .arg(kFirstItem));
    db.executeNative(numbers(kHkItems) + QStringLiteral("INSERT INTO Trans21 (MasterCode, MasterType, S1, S2, D1, D14) "
                                                        "SELECT %1 + i, 6, ?, 'OPBAL', 10, 10 FROM n")
                                             .arg(kFirstItem),
                     {year});
    db.executeNative(numbers(kHkItems * 2) + QStringLiteral("INSERT INTO Trans22 (MasterCode, S1, D1) "
                                                            "SELECT %1 + i / 2, ?, CASE WHEN (i / 2) % 10 = 0 THEN 6 ELSE 5 END "
                                                            "FROM n")
                                                 .arg(kFirstItem),
                     {year});
    group.commit();
    db.executeNative(QStringLiteral("PRAGMA wal_checkpoint(TRUNCATE)"));
    // The page cache the company gets when it is opened at this size (it was made small).
    const qint64 bytes = QFileInfo(books.hub.DataPath()).size();
    db.executeNative(QStringLiteral("PRAGMA cache_size = -%1").arg(bytes / 1024 + bytes / 4096));
    return books;
}

// The renumbering list of the year (100,000 vouchers), read through Trans1(VchType, VchDate).
void HouseVoucherReordringForTheYear(benchmark::State& state)
{
    Books& books = HkBooks();
    if (!books.ready)
        return state.SkipWithError("no books");
    dbConnection& db = *books.hub.CompanyConnection();
    if (!BenchPrintPlans(db.handle(), "VoucherReordring", "Trans1",
                         [&] { clsHouseDisplay::VoucherReordring(db, 9, kHkYearFrom, kHkYearTo); }))
        return state.SkipWithError("the list scans Trans1");
    size_t rows = 0;
    for (auto _ : state)
        rows = clsHouseDisplay::VoucherReordring(db, 9, kHkYearFrom, kHkYearTo).size();
    state.counters["rows"] = double(rows);
}
BENCHMARK(HouseVoucherReordringForTheYear)->Unit(benchmark::kMillisecond)->Iterations(5);

// The renumbering window for the year as the option dialog opens it: the list loaded and its
// 100,000 rows filled into the grid with their caption and footer, until the window is up.
// The first call from an empty page cache (first_ms), the median of the others (median_ms).
void HouseRenumberingWindowLoadAndFill(benchmark::State& state)
{
    Books& books = HkBooks();
    if (!books.ready)
        return state.SkipWithError("no books");
    int rows = 0;
    QString footer;
    BenchFirstAndMedian(
        state, 5, [&] { sqlite3_db_release_memory(books.hub.CompanyConnection()->handle()); },
        [&] {
            frmHouseDisplay window;
            window.setHouseKey(QStringLiteral("VOUCHER_REORDER"));
            window.setProperty("SeriesCode", 9);
            window.setProperty("SeriesName", QStringLiteral("Sales"));
            window.setProperty("StartingDate", kHkYearFrom);
            window.setProperty("EndingDate", kHkYearTo);
            window.setProperty("StartingNumber", 1);
            window.show();
            QApplication::processEvents();
            rows = window.Grid()->Rows() - 1;
            footer = window.Label(5)->text();
            window.hide();
        });
    state.counters["rows"] = rows;
    if (rows != kHkVouchers)
        state.SkipWithError(qPrintable(QStringLiteral("the window listed %1 rows: %2").arg(rows).arg(footer)));
}
BENCHMARK(HouseRenumberingWindowLoadAndFill)->Unit(benchmark::kMillisecond)->Iterations(1);

// 20,000 vouchers (200,000 lines) renumbered in one transaction; every round really changes
// every number (alternately from 1 and from 1,000,001).
void HouseRenumber20kVouchers(benchmark::State& state)
{
    Books& books = HkBooks();
    if (!books.ready)
        return state.SkipWithError("no books");
    dbConnection& db = *books.hub.CompanyConnection();
    qint64 start = 1000001;
    qint64 changed = 0;
    for (auto _ : state) {
        std::vector<clsHouseRenumbering> list;
        list.reserve(20000);
        for (qint64 code = 1; code <= 20000; ++code)
            list.push_back({code, start + code - 1});
        const auto result = clsHouseDisplay::RenumberVouchers(db, 9, list, kHkYearFrom, kHkYearTo, QDate());
        if (!result.Refusal.isEmpty())
            return state.SkipWithError(qPrintable(result.Refusal));
        changed = result.Changed;
        start = start == 1 ? 1000001 : 1;
    }
    state.counters["changed"] = double(changed);
}
BENCHMARK(HouseRenumber20kVouchers)->Unit(benchmark::kMillisecond)->Iterations(5);

// The opening quantities of 100,000 items against their detail, summed once by grouping.
void HouseOpeningQtyDetail100kItems(benchmark::State& state)
{
    Books& books = HkBooks();
    if (!books.ready)
        return state.SkipWithError("no books");
    dbConnection& db = *books.hub.CompanyConnection();
    const QString year = books.company->CurrentYear();
    size_t rows = 0;
    for (auto _ : state)
        rows = clsHouseDisplay::LoadItemOPeningQtyDetail(db, year, 2).size();
    state.counters["rows"] = double(rows);
}
BENCHMARK(HouseOpeningQtyDetail100kItems)->Unit(benchmark::kMillisecond)->Iterations(5);

} // namespace
