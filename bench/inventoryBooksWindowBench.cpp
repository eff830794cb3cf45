// The inventory books window over the bench company with its inventory (400,000 stock lines):
// the stock ledger of an item with 20,000 lines filled with its running balance, the day
// book of a month (about 35,000 lines) and the sales register of the year (200,000 lines).
// Enter on a month of the item's monthly summary into its stock ledger of that month.
// Each book is opened several times: the first from an empty page cache (first_ms), the
// median of the others (median_ms).
#include "BenchCalls.h"
#include "BenchInventory.h"
#include "BenchPlans.h"
#include "frmDisplayInventoryBooks.h"
#include "frmDisplayInventorySummary.h"
#include "modReportWindows.h"
#include "ui/VSFlexGrid.h"

#include <QApplication>
#include <QKeyEvent>
#include <QTimer>
#include <benchmark/benchmark.h>
#include <memory>
#include <sqlite3.h>

namespace {

constexpr int kInvAccounts = 2000;
constexpr qint32 kLedgerItem = BenchInventory::kFirstItem + 1;

Books& invBooks()
{
    static Books* books = [] {
        auto* made = new Books(kInvAccounts, 20, 0, 0);
        if (made->ready) {
            BenchInventory::AddInventory(*made, kInvAccounts);
            dbConnection& db = *made->hub.CompanyConnection();
            // Stock lines name their party and unit, as the invoice posting writes them; one
            // item gets a line in 20,000 more invoices.
            db.executeNative("UPDATE Trans2 SET CM1 = (SELECT MasterCode1 FROM Trans2 AS P WHERE P.VchCode = "
                             "Trans2.VchCode AND P.RecType = 1 AND P.SrNumber = 1), CM2 = 405 WHERE RecType = 2");
            db.executeNative("INSERT INTO Trans2 (RecType, VchCode, VchType, VchDate, VchNo, SrNumber, MasterCode1, "
                             "MasterCode2, Value1, D1, D2, D5, CM1, CM2, CM6, CM7) "
                             "SELECT 2, VchCode, VchType, VchDate, VchNo, 9, ?, ?, "
                             "CASE WHEN VchType = 2 THEN 3 ELSE -2 END, 2, 50, 100, CM1, 405, CM6, CM7 "
                             "FROM Trans2 WHERE RecType = 2 AND SrNumber = 1 AND VchCode < 520001",
                             {kLedgerItem, BenchInventory::kFirstCentre});
        }
        return made;
    }();
    return *books;
}

void MeasureBook(benchmark::State& state, int type, const QDate& from, const QDate& to)
{
    Books& books = invBooks();
    if (!books.ready)
        return state.SkipWithError("company creation failed");
    sqlite3* db = books.hub.CompanyConnection()->handle();
    int rows = 0;
    std::unique_ptr<frmDisplayInventoryBooks> w;
    BenchFirstAndMedian(
        state, 5, [&] { sqlite3_db_release_memory(db); },
        [&] {
            w = std::make_unique<frmDisplayInventoryBooks>();
            w->setFormType(type);
            w->setItemCode(kLedgerItem);
            w->setItemName(QStringLiteral("Item 1"));
            w->setStartingDate(from);
            w->setEndingDate(to);
            w->show();  // lays out the book and loads it
            rows = w->Grid()->Rows();
        },
        [&] { w.reset(); });
    state.counters["rows"] = rows;
}

void BM_StockLedgerOf20000Lines(benchmark::State& state)
{
    MeasureBook(state, 2, QDate(2007, 4, 1), QDate(2008, 3, 31));
}
BENCHMARK(BM_StockLedgerOf20000Lines)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_InventoryDayBookOfAMonth(benchmark::State& state)
{
    MeasureBook(state, 1, QDate(2007, 6, 1), QDate(2007, 6, 30));
}
BENCHMARK(BM_InventoryDayBookOfAMonth)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_SalesRegisterOfAYear(benchmark::State& state)
{
    MeasureBook(state, 5, QDate(2007, 4, 1), QDate(2008, 3, 31));
}
BENCHMARK(BM_SalesRegisterOfAYear)->Unit(benchmark::kMillisecond)->Iterations(1);

// The register's loader alone, to tell the statement from the window's fill.
void BM_SalesRegisterLoaderOfAYear(benchmark::State& state)
{
    Books& books = invBooks();
    if (!books.ready)
        return state.SkipWithError("company creation failed");
    sqlite3* db = books.hub.CompanyConnection()->handle();
    // The books read their lines in an index's order and are put in voucher order by their keys:
    // none sorts in the database.
    BenchPrintPlans(db, "sales register, day book, stock ledger, production and centre registers", "Trans2", [] {
        clsDisplayInvBooks books;
        books.LoadInventoryRegister(9, 0, QDate(2007, 4, 1), QDate(2007, 4, 2));
        books.LoadDayBook(QDate(2007, 4, 1), QDate(2007, 4, 2), 0);
        books.LoadLedger(kLedgerItem, 0, QDate(2007, 4, 1), QDate(2007, 4, 2));
        books.LoadProductionRegister(0, QDate(2007, 4, 1), QDate(2007, 4, 2));
        books.LoadMaterialCenterRegister(0, QDate(2007, 4, 1), QDate(2007, 4, 2));
    });
    std::size_t rows = 0;
    BenchFirstAndMedian(state, 3, [&] { sqlite3_db_release_memory(db); }, [&] {
        const auto loaded = clsDisplayInvBooks().LoadInventoryRegister(9, 0, QDate(2007, 4, 1), QDate(2008, 3, 31));
        rows = loaded ? loaded->size() : 0;
    });
    state.counters["rows"] = double(rows);
}
BENCHMARK(BM_SalesRegisterLoaderOfAYear)->Unit(benchmark::kMillisecond)->Iterations(1);

// The reference of the same run: the register's rows read by a plain statement over the same
// lines, joins and order, every column stepped through, from an empty page cache first as well.
// The voucher number is the voucher's, as the register reads it: the lines' index holds none.
void BM_SalesRegisterPlainQueryOfAYear(benchmark::State& state)
{
    Books& books = invBooks();
    if (!books.ready)
        return state.SkipWithError("company creation failed");
    sqlite3* db = books.hub.CompanyConnection()->handle();
    int rows = 0;
    BenchFirstAndMedian(state, 3, [&] { sqlite3_db_release_memory(db); }, [&] {
        sqlite3_stmt* stmt = nullptr;
        sqlite3_prepare_v2(
            db,
            "SELECT Trans2.VchCode, Trans2.VchDate, Trans2.VchType, Trans1.VchNo, AccountMaster.Name, "
            "ItemMaster.Name, ItemMaster.CodeString, ItemMaster.I6, Trans2.D1, Trans2.D9, UnitMaster.Name, "
            "Trans2.D2, Trans2.D4, Trans2.D5, Trans2.Value1 FROM Trans1, Trans2 INNER JOIN Master AS ItemMaster "
            "ON Trans2.MasterCode1 = ItemMaster.Code LEFT JOIN Master AS UnitMaster ON UnitMaster.Code = "
            "IIf(ItemMaster.I6 = 1 OR IFNULL(ItemMaster.CM1, 0) = 0, Trans2.CM2, ItemMaster.CM1) "
            "LEFT JOIN Master AS AccountMaster ON Trans2.CM1 = AccountMaster.Code "
            "WHERE Trans1.VchCode = Trans2.VchCode AND Trans2.VchDate >= '2007-04-01 00:00:00' AND "
            "Trans2.VchDate <= '2008-03-31 00:00:00' AND (Trans2.RecType = 2 OR Trans2.RecType = 15) "
            "AND Trans2.VchType IN (9) ORDER BY Trans2.VchDate, Trans2.VchType, Trans1.AutoVchNo, "
            "Trans1.VchNo, Trans2.VchCode, Trans2.SrNumber",
            -1, &stmt, nullptr);
        int n = 0;
        double sum = 0;
        while (sqlite3_step(stmt) == SQLITE_ROW) {
            ++n;
            for (int c = 0; c < 15; ++c)
                if (sqlite3_column_type(stmt, c) == SQLITE_TEXT)
                    sum += sqlite3_column_bytes(stmt, c);
                else
                    sum += sqlite3_column_double(stmt, c);
        }
        sqlite3_finalize(stmt);
        benchmark::DoNotOptimize(sum);
        rows = n;
    });
    state.counters["rows"] = rows;
}
BENCHMARK(BM_SalesRegisterPlainQueryOfAYear)->Unit(benchmark::kMillisecond)->Iterations(1);

// Enter on a month of the ledger item's monthly summary opens the stock ledger of that month,
// loaded (it closes as soon as it is up), and comes back to the reloaded summary.
void BM_MonthlySummaryEnterIntoTheStockLedger(benchmark::State& state)
{
    Books& books = invBooks();
    if (!books.ready)
        return state.SkipWithError("company creation failed");
    modReportWindows::Register();
    sqlite3* db = books.hub.CompanyConnection()->handle();
    frmDisplayInventorySummary summary;
    summary.setFormType(3);
    summary.setItemCode(kLedgerItem);
    summary.setItemName(QStringLiteral("Item 1"));
    summary.show();
    QApplication::processEvents();
    VSFlexGrid* grid = summary.Grid();
    if (grid->Rows() < 2)
        return state.SkipWithError("no months in the summary");
    int ledgerRows = 0;
    BenchFirstAndMedian(state, 5, [&] { sqlite3_db_release_memory(db); }, [&] {
        // April: the month of most of the item's 20,000 lines.
        grid->Select(1, 0);
        QTimer::singleShot(0, [&] {
            if (auto* ledger = qobject_cast<frmDisplayInventoryBooks*>(QApplication::activeModalWidget())) {
                ledgerRows = ledger->Grid()->Rows();
                ledger->close();
            }
        });
        QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
        QApplication::sendEvent(grid, &enter);
    });
    state.counters["ledger_rows"] = ledgerRows;
}
BENCHMARK(BM_MonthlySummaryEnterIntoTheStockLedger)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace
