/*
 * Times the outstanding reports over one set of seeded books, built on the first call to
 * outstandingBooks and shared by all benchmarks here. The report benchmarks time a load through
 * clsDisplayOutStanding together with the sheet that clsOutstandingSheet::Fill makes of its rows,
 * and a plain SQLite query gives a figure to compare them with. The print and sort benchmarks
 * prepare their rows or window first and time only the print or the key press. Each benchmark asks
 * for the books before its loop, which keeps the seeding out of the timings, and skips itself when
 * they are not ready.
 */
#include "BenchBooks.h"
#include "clsConstants.h"
#include "clsDisplayOutStanding.h"
#include "IPrintRows.h"
#include "VSFlexGrid.h"
#include "clsCompany.h"
#include "clsConfigFeature.h"
#include "clsOutstandingPrint.h"
#include "clsOutstandingSheet.h"
#include "frmDisplayOutstanding.h"
#include "db/dbConnection.h"
#include "db/dbGroupTransaction.h"

#include <QApplication>
#include <QKeyEvent>
#include <benchmark/benchmark.h>
#include <memory>
#include <sqlite3.h>

namespace {

// With kReferences this gives each party 100 bills.
constexpr int kParties = 500;
constexpr int kReferences = 50000;

// The look-ups and balances bench company (100,000 accounts under Sundry Debtors in 200
// groups, 100,000 items, a million ledger and stock rows) with 50,000 bill references over
// 500 of its parties through the year: sales bills, three of every five part paid by a
// receipt, every fourth of those paid in a second receipt too; each bill and receipt is a
// ledger posting of its party.
struct OutstandingBooks
{
    Books books{100000, 200, 100000, 1000000};
    bool ready = false;

    // Leaves ready false when the company could not be made, and sets it only after the commit, so
    // a benchmark never runs on half-seeded books.
    OutstandingBooks()
    {
        if (!books.ready)
            return;
        // Done before any benchmark can run; the ageing benchmark takes its group string from
        // these constants.
        books.hub.Constants().RefreshConstants();
        dbConnection& db = *books.hub.CompanyConnection();
        // Holds some 165,000 inserts, two for each of 82,500 lines, in one transaction. Without it
        // SQLite would commit every insert on its own.
        dbGroupTransaction group(db);
        qint64 refCode = 0;
        qint64 vchCode = 2000000;
        // Writes one reference line and the ledger posting that shares its voucher code. Method 3
        // is a bill and gets voucher type 9, method 2 a receipt of type 14. refDate fills
        // VoucherDate and sets DueDate 30 days on, so a receipt carries the dates of its bill and
        // only VchDate is its own. Bill and receipts belong together by party, refNo and refDate,
        // as every line has a new RefCode and VchCode.
        auto line = [&](qint32 party, int method, const QDate& date, const QDate& refDate, const QString& refNo,
                        double value) {
            ++refCode;
            ++vchCode;
            db.executeNative("INSERT INTO Trans3 (RefCode, RecType, GridIndex, VchCode, VchType, MasterCode1, SrNumber, "
                             "VchDate, DueDate, RefNo, Status, Method, Type, Value1, Balance1, VoucherDate) VALUES "
                             "(?, 1, 1, ?, ?, ?, 1, ?, ?, ?, 1, ?, 1, ?, ?, ?)",
                             {refCode, vchCode, method == 3 ? 9 : 14, party, date, refDate.addDays(30), refNo, method,
                              value, value, refDate});
            db.executeNative("INSERT INTO Trans2 (RecType, VchCode, MasterCode1, VchDate, VchType, Value1) "
                             "VALUES (1, ?, ?, ?, ?, ?)",
                             {vchCode, party, date, method == 3 ? 9 : 14, value});
        };
        for (int bill = 0; bill < kReferences; ++bill) {
            // Integer division puts about 167 bills on each day. Bill 49999 falls on day 299, 25
            // January 2008, so even a receipt 40 days later is dated within the year.
            const QDate date = QDate(2007, 4, 1).addDays(bill * 300 / kReferences);
            const double amount = 1000 + bill % 997;
            const qint32 party = kFirstAccount + bill % kParties;
            const QString refNo = QString::number(bill + 1);
            // Bills are negative and receipts positive. Bill 0 is -1000 with receipts of 500 and
            // 250, which leaves -250; bill 1 is -1001 with one receipt of 500.5.
            line(party, 3, date, date, refNo, -amount);
            // As 500 is a multiple of 5, this depends on the party as much as on the bill: 300
            // parties have every bill half paid and the other 200 have no receipt at all.
            if (bill % 5 < 3)
                line(party, 2, date.addDays(20), date, refNo, amount / 2);
            // Every multiple of 20 has passed the test above, so this is always a second receipt.
            // There are 2,500 of them, all with the same 25 parties.
            if (bill % 20 == 0)
                line(party, 2, date.addDays(40), date, refNo, amount / 4);
        }
        group.commit();
        ready = true;
    }
};

OutstandingBooks& outstandingBooks()
{
    static OutstandingBooks books;
    return books;
}

QDate yearFrom()
{
    return QDate(2007, 4, 1);
}

QDate yearTo()
{
    return QDate(2008, 3, 31);
}

void AmountReceivable(benchmark::State& state)
{
    if (!outstandingBooks().ready)
        return state.SkipWithError("no books");
    std::size_t rows = 0;
    for (auto _ : state) {
        clsDisplayOutStanding data;
        auto loaded = data.LoadAmountReceivable(yearFrom(), yearTo());
        if (!loaded)
            return state.SkipWithError("the load failed");
        // The count is taken before the rows are moved into Fill, since they may not be relied on
        // afterwards.
        rows = loaded->size();
        // The second argument is the kind of sheet: 1 here, 2 for payables, 3 for bill to bill and
        // 5 for ageing. It has to match the load that made the rows.
        const auto sheet = clsOutstandingSheet::Fill(std::move(*loaded), 1, QDate(), 0, false);
        benchmark::DoNotOptimize(sheet.Lines.data());
    }
    state.counters["rows"] = double(rows);
}
BENCHMARK(AmountReceivable)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(5);

void AmountPayable(benchmark::State& state)
{
    if (!outstandingBooks().ready)
        return state.SkipWithError("no books");
    std::size_t rows = 0;
    for (auto _ : state) {
        clsDisplayOutStanding data;
        auto loaded = data.LoadAmountPayable(yearFrom(), yearTo());
        if (!loaded)
            return state.SkipWithError("the load failed");
        rows = loaded->size();
        const auto sheet = clsOutstandingSheet::Fill(std::move(*loaded), 2, QDate(), 0, false);
        benchmark::DoNotOptimize(sheet.Lines.data());
    }
    state.counters["rows"] = double(rows);
}
BENCHMARK(AmountPayable)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(5);

// Every party's bills with their receipts, days and interest, all or the pending ones.
void BillToBillAllParties(benchmark::State& state)
{
    if (!outstandingBooks().ready)
        return state.SkipWithError("no books");
    // The benchmark argument chooses the rows: 0 passes an empty flag for all bills, 1 passes
    // PENDING.
    const QString flag = state.range(0) ? QStringLiteral("PENDING") : QString();
    std::size_t rows = 0;
    for (auto _ : state) {
        clsDisplayOutStanding data;
        auto loaded = data.LoadBillToBillDetail(0, yearFrom(), yearTo(), 0, 0, 0, flag, QString());
        if (!loaded)
            return state.SkipWithError("the load failed");
        rows = loaded->size();
        const auto sheet = clsOutstandingSheet::Fill(std::move(*loaded), 3, yearTo(), 18, false);
        benchmark::DoNotOptimize(sheet.Lines.data());
    }
    state.counters["rows"] = double(rows);
}
BENCHMARK(BillToBillAllParties)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(5);

// The reference of the same run: every party's bill-by-bill lines of the year with their
// party's name, read by a plain statement in reference order (date, number, party, line date).
void BillToBillPlainQuery(benchmark::State& state)
{
    if (!outstandingBooks().ready)
        return state.SkipWithError("no books");
    // The raw handle goes around the classes measured above, so this loop times SQLite and the
    // reading of its columns.
    sqlite3* db = outstandingBooks().books.hub.CompanyConnection()->handle();
    int rows = 0;
    for (auto _ : state) {
        sqlite3_stmt* stmt = nullptr;
        sqlite3_prepare_v2(db,
                           "SELECT Trans3.VchCode, Trans3.VchType, Trans3.Method, Trans3.VoucherDate, Trans3.VchDate, "
                           "Trans3.RefNo, Trans3.Value1, Trans3.DueDate, Trans3.MasterCode1, Master.Name FROM Trans3 "
                           "INNER JOIN Master ON Trans3.MasterCode1 = Master.Code WHERE Trans3.RecType = 1 AND "
                           "Trans3.VoucherDate >= '2007-04-01 00:00:00' AND Trans3.VoucherDate <= '2008-03-31 00:00:00' "
                           "ORDER BY Trans3.VoucherDate, Trans3.RefNo, Trans3.MasterCode1, Trans3.VchDate",
                           -1, &stmt, nullptr);
        int n = 0;
        double sum = 0;
        while (sqlite3_step(stmt) == SQLITE_ROW) {
            ++n;
            // Reads all ten selected columns, so that fetching the values is part of the time. A
            // text adds its length in bytes and anything else its number; the sum only keeps the
            // reads from being optimized away.
            for (int c = 0; c < 10; ++c)
                sum += sqlite3_column_type(stmt, c) == SQLITE_TEXT ? sqlite3_column_bytes(stmt, c)
                                                                   : sqlite3_column_double(stmt, c);
        }
        sqlite3_finalize(stmt);
        benchmark::DoNotOptimize(sum);
        rows = n;
    }
    state.counters["rows"] = double(rows);
}
BENCHMARK(BillToBillPlainQuery)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(5);

void AgeingOfSundryDebtors(benchmark::State& state)
{
    if (!outstandingBooks().ready)
        return state.SkipWithError("no books");
    const QString debtors = outstandingBooks().books.hub.Constants().GROUP_STRING_SUNDRY_DEBTORS();
    std::size_t rows = 0;
    for (auto _ : state) {
        clsDisplayOutStanding data;
        auto loaded = data.LoadAgeingAnalysis(QStringLiteral("REC"), debtors, yearTo());
        if (!loaded)
            return state.SkipWithError("the load failed");
        rows = loaded->size();
        const auto sheet = clsOutstandingSheet::Fill(std::move(*loaded), 5, QDate(), 0, false);
        benchmark::DoNotOptimize(sheet.Lines.data());
    }
    state.counters["rows"] = double(rows);
}
BENCHMARK(AgeingOfSundryDebtors)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(5);

// The bill to bill print of all parties (every row of the year's references with its
// receipts) from the rows as the window shows them; the load and fill are not timed.
void BillToBillPrintAllParties(benchmark::State& state)
{
    if (!outstandingBooks().ready)
        return state.SkipWithError("no books");
    clsDisplayOutStanding data;
    auto loaded = data.LoadBillToBillDetail(0, yearFrom(), yearTo(), 0, 0, 0, QString(), QString());
    if (!loaded)
        return state.SkipWithError("the load failed");
    const auto sheet = clsOutstandingSheet::Fill(std::move(*loaded), 3, yearTo(), 18, false);
    clsPrintRowTable rows;
    rows.reserve(int(sheet.Lines.size()) + 2);
    // The table is laid out like the window's grid, with 17 columns: an empty heading row 0, the
    // lines from row 1, and the totals in the last row.
    rows.AddRow(QStringList(17));
    for (const auto& line : sheet.Lines)
        rows.AddRow(QStringList(line.cells.begin(), line.cells.end()));
    const int total = rows.AddRow(QStringList(17));
    for (const auto& [column, text] : sheet.TotalTexts)
        rows.setCell(total, column, text);
    outstandingBooks().books.company->ConfigGenral()->setLinePerPage(67);
    PrintOptions options;
    options.ReportTitle = QStringLiteral("BILL TO BILL DETAIL");
    clsOutstandingPrint::Report report;
    report.FormType = 3;
    report.StartingDate = yearFrom();
    report.EndingDate = yearTo();
    // Table rows are one ahead of the sheet lines, so row 1 reads Lines[0]. The heading and totals
    // rows give 0: with three lines, these are rows 0 and 4. The sheet is captured by reference
    // and must live as long as the prints.
    const auto amountOf = [&](int row, int column) {
        return row >= 1 && row <= int(sheet.Lines.size()) ? sheet.Lines[size_t(row - 1)].row.Amount(column) : 0.0;
    };
    for (auto _ : state) {
        clsOutstandingPrint print(rows, amountOf, options, report);
        print.PrintBillToBill();
    }
    state.counters["rows"] = double(sheet.Lines.size());
}
BENCHMARK(BillToBillPrintAllParties)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(5);

// F12 on the "Balance" column of the bill to bill window of all parties: each press sorts
// the bills with their receipts, the totals row kept last.
void BillToBillSortKey(benchmark::State& state)
{
    if (!outstandingBooks().ready)
        return state.SkipWithError("no books");
    // The window is opened before the loop, so its load and fill are not timed. The form type and
    // dates are set ahead of show().
    frmDisplayOutstanding window;
    window.setFormType(3);
    window.setStartingDate(yearFrom());
    window.setEndingDate(yearTo());
    window.show();
    QApplication::processEvents();
    VSFlexGrid* grid = window.Grid();
    // The key goes to the grid's current cell, so the column must be selected before the first
    // press.
    grid->Select(1, clsOutstandingSheet::BillBalance);
    for (auto _ : state) {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_F12, Qt::NoModifier);
        // sendEvent returns only after the handler has run, so the work done on the key falls
        // inside the timed loop.
        QApplication::sendEvent(grid, &press);
    }
    state.counters["rows"] = double(grid->Rows());
}
// One press for each repetition, and each repetition opens a new window, so no sort starts from
// rows that an earlier press has ordered.
BENCHMARK(BillToBillSortKey)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(5);

} // namespace
