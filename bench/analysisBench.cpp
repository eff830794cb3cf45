// The sale and purchase analysis over the bench company with its inventory (5,000 items, a
// million Trans2 rows of which 400,000 stock lines of 2,000 parties): the item list of a year's
// sales, the item-group list, one party's vouchers and one item's lines, each loader's plan
// printed first (EXPLAIN QUERY PLAN); then the analysis window filled and footed for every
// item, and the options screen of an item and a party opened. Each call is timed cold
// (first_ms) and warm (median_ms).
#include "BenchCalls.h"
#include "BenchLoads.h"
#include "BenchInventory.h"
#include "BenchPlans.h"
#include "clsAnalysisPrint.h"
#include "clsDisplayAnalysis.h"
#include "frmDisplayAnalysis.h"
#include "frmOptionsSalePurcAnal.h"
#include "ui/VSFlexGrid.h"

#include <QApplication>
#include <QKeyEvent>
#include <benchmark/benchmark.h>
#include <functional>
#include <sqlite3.h>

namespace {

// One call gives first_ms and the other four the median, so a change here also changes how many
// samples the median rests on.
constexpr int kAnbCalls = 5;
constexpr int kAnbAccounts = 2000;
const QDate kAnbFrom(2007, 4, 1);
const QDate kAnbTo(2008, 3, 31);
// The offset must stay below kAnbAccounts, or the code names no party that AnbBooks gives to a
// stock line.
constexpr qint32 kAnbParty = kFirstAccount + 77;

// Builds the company on the first call and hands the same one to every benchmark here, so the
// costly filling is paid once and outside the timed calls. The object is never deleted, so no
// destructor runs at exit. It is returned even when its creation failed, which is why callers test
// ready first.
Books& AnbBooks()
{
    static Books* books = [] {
        auto* made = new Books(kAnbAccounts, 20, 0, 0);
        if (made->ready) {
            BenchInventory::AddInventory(*made, kAnbAccounts);
            // The party of each stock line, as an invoice's lines carry it.
            made->hub.CompanyConnection()->executeNative(
                QStringLiteral("UPDATE Trans2 SET CM1 = %1 + ((VchCode - 500001) * 7919) % %2 WHERE RecType = 2")
                    .arg(kFirstAccount)
                    .arg(kAnbAccounts));
        }
        return made;
    }();
    return *books;
}

// Shared frame of the loader benchmarks: load runs one query and returns its number of rows, and
// name labels its output. The raw SQLite handle goes along so that the plans can be printed for
// the connection the loaders read. The loaders return something that can be null, and each lambda
// turns that into a count of 0.
void AnbMeasure(benchmark::State& state, const char* name, const std::function<std::size_t()>& load)
{
    Books& books = AnbBooks();
    if (!books.ready)
        return state.SkipWithError("company creation failed");
    BenchMeasureLoad(state, books.hub.CompanyConnection()->handle(), name, kAnbCalls, load);
}

void AllItemsOfAYearsSales(benchmark::State& state)
{
    AnbMeasure(state, "LoadAnalysisItem, every item, Sale", [] {
        // The 0 stands where OnePartysItems passes its party, so this load is not narrowed to one
        // party.
        const auto rows = clsDisplayAnalysis().LoadAnalysisItem(0, {}, kAnbFrom, kAnbTo, {}, "Sale");
        return rows ? std::size_t(rows->size()) : 0;
    });
}
BENCHMARK(AllItemsOfAYearsSales)->Unit(benchmark::kMillisecond)->Iterations(1);

void ItemGroupsOfAYearsSales(benchmark::State& state)
{
    AnbMeasure(state, "LoadAnalysisItem, AIG, Sale", [] {
        // Differs from the item list only in the fifth argument, "AIG" instead of an empty one, so
        // the two timings compare directly.
        const auto rows = clsDisplayAnalysis().LoadAnalysisItem(0, {}, kAnbFrom, kAnbTo, "AIG", "Sale");
        return rows ? std::size_t(rows->size()) : 0;
    });
}
BENCHMARK(ItemGroupsOfAYearsSales)->Unit(benchmark::kMillisecond)->Iterations(1);

void OnePartysVouchers(benchmark::State& state)
{
    AnbMeasure(state, "LoadAnalysisMaster, one party", [] {
        // The first argument has to match the kind of code after it: 2 goes with an account here,
        // 6 with an item in OneItemsLines.
        const auto rows = clsDisplayAnalysis().LoadAnalysisMaster(2, kAnbParty, kAnbFrom, kAnbTo, "Sale");
        return rows ? std::size_t(rows->size()) : 0;
    });
}
BENCHMARK(OnePartysVouchers)->Unit(benchmark::kMillisecond)->Iterations(1);

void OneItemsLines(benchmark::State& state)
{
    AnbMeasure(state, "LoadAnalysisMaster, one item", [] {
        const auto rows =
            clsDisplayAnalysis().LoadAnalysisMaster(6, BenchInventory::kFirstItem + 11, kAnbFrom, kAnbTo, "Sale");
        return rows ? std::size_t(rows->size()) : 0;
    });
}
BENCHMARK(OneItemsLines)->Unit(benchmark::kMillisecond)->Iterations(1);

void OnePartysItems(benchmark::State& state)
{
    AnbMeasure(state, "LoadAnalysisItem, one party", [] {
        const auto rows = clsDisplayAnalysis().LoadAnalysisItem(kAnbParty, {}, kAnbFrom, kAnbTo, {}, "Sale");
        return rows ? std::size_t(rows->size()) : 0;
    });
}
BENCHMARK(OnePartysItems)->Unit(benchmark::kMillisecond)->Iterations(1);

// The counterpart of OnePartysItems: there the party is fixed and the items are listed, here the
// item is fixed and the parties are listed.
void OneItemsParties(benchmark::State& state)
{
    AnbMeasure(state, "LoadAnalysisAccount, one item", [] {
        const auto rows =
            clsDisplayAnalysis().LoadAnalysisAccount(BenchInventory::kFirstItem + 11, {}, kAnbFrom, kAnbTo, {}, "Sale");
        return rows ? std::size_t(rows->size()) : 0;
    });
}
BENCHMARK(OneItemsParties)->Unit(benchmark::kMillisecond)->Iterations(1);

void ItemWiseWindowFilledAndFooted(benchmark::State& state)
{
    Books& books = AnbBooks();
    if (!books.ready)
        return state.SkipWithError("company creation failed");
    frmDisplayAnalysis window;
    // The form type and the dates are set before the window shows. Showing it and handling the
    // pending events stay outside the timing, so what is measured is ReLoadDisplayData on a window
    // already open.
    window.setProperty("FormType", QStringLiteral("SALES_ITEM_WISE"));
    window.setProperty("StartingDate", kAnbFrom);
    window.setProperty("EndingDate", kAnbTo);
    window.show();
    QApplication::processEvents();
    BenchFirstAndMedian(state, kAnbCalls, nullptr, [&] { window.ReLoadDisplayData(); });
    state.counters["rows"] = double(window.Grid()->Rows());
    window.close();
}
BENCHMARK(ItemWiseWindowFilledAndFooted)->Unit(benchmark::kMillisecond)->Iterations(1);

// F3 (the percentage view and back) and F12 (a sort of the net amount) on every item's row.
void ItemWiseWindowKeys(benchmark::State& state)
{
    Books& books = AnbBooks();
    if (!books.ready)
        return state.SkipWithError("company creation failed");
    frmDisplayAnalysis window;
    window.setProperty("FormType", QStringLiteral("SALES_ITEM_WISE"));
    window.setProperty("StartingDate", kAnbFrom);
    window.setProperty("EndingDate", kAnbTo);
    window.show();
    QApplication::processEvents();
    VSFlexGrid* grid = window.Grid();
    // F12 sorts by the selected column, so the net amount in column 7 has to be current before the
    // keys are sent.
    grid->Select(1, 7);
    BenchFirstAndMedian(state, kAnbCalls, nullptr, [&] {
        // F3 is pressed once a call, so the calls alternate between entering the percentage view
        // and leaving it, and the sort that follows runs on whichever view is then up. F3 calls
        // the window's handler directly, while F12 is sent to the grid as a key event and has to
        // find its own way to the window.
        int f3 = Qt::Key_F3;
        window.vsfDisplay_KeyDown(f3, 0);
        QKeyEvent f12(QEvent::KeyPress, Qt::Key_F12, Qt::NoModifier);
        QApplication::sendEvent(grid, &f12);
    });
    state.counters["rows"] = double(grid->Rows());
    // The column the last F12 sorted (7 when the key reached the grid).
    state.counters["sorted"] = double(window.SortColumn());
    window.close();
}
BENCHMARK(ItemWiseWindowKeys)->Unit(benchmark::kMillisecond)->Iterations(1);

void OneItemOnePartyOptionsOpen(benchmark::State& state)
{
    Books& books = AnbBooks();
    if (!books.ready)
        return state.SkipWithError("company creation failed");
    // Each call makes a new screen, loads it and destroys it, all inside the timing. The form type
    // is set before Load, and the screen is never shown.
    BenchFirstAndMedian(state, kAnbCalls, nullptr, [&] {
        frmOptionsSalePurcAnal screen;
        screen.setFormType(QStringLiteral("SALES_ONE_ITEM_ONE_PARTY"));
        screen.Load();
    });
}
BENCHMARK(OneItemOnePartyOptionsOpen)->Unit(benchmark::kMillisecond)->Iterations(1);

// The print of a sheet of rows as the window hands it over: the summary of 5,000 items and
// the bills of one item with 20,000 lines.
void AnbPrint(benchmark::State& state, clsAnalysisPrint::Layout layout, int rows)
{
    Books& books = AnbBooks();
    if (!books.ready)
        return state.SkipWithError("company creation failed");
    // The sheet is made up here rather than read from the books, and it is complete before the
    // timing starts, so only Print is measured.
    clsAnalysisPrint::Sheet sheet;
    sheet.from = kAnbFrom;
    sheet.to = kAnbTo;
    sheet.subject = QStringLiteral("All Items");
    sheet.period = QStringLiteral("From 01-Apr-2007 To 31-Mar-2008");
    sheet.totals = QStringLiteral("Total Inv/Vch's = %1").arg(rows);
    // Any layout other than ItemBills gets the summary's columns and cells, so a new layout with
    // other columns needs its own case here.
    const bool bills = layout == clsAnalysisPrint::Layout::ItemBills;
    sheet.headings = bills ? QStringList{"Date", "Type", "Party Name", "Vch No", "Qty.", "Unit", "Amount", "", ""}
                           : QStringList{"Item Name", "Unit", "SaleQty", "ReturnQty", "NetSaleQty", "SaleAmt",
                                         "ReturnAmt", "NetSaleAmt", "", "", "% SaleQty", "% SaleAmt"};
    for (int i = 0; i < rows; ++i) {
        const QString n = QString::number(i);
        clsAnalysisPrint::Row row;
        row.cells = bills ? QStringList{"05-06-2007", "Sale", "Party " + n, n, "2.00", "Pcs", "250.00"}
                          : QStringList{"Item " + n, "Pcs", "3.00", "1.00", "2.00", "300.00", "100.00", "200.00"};
        // These repeat as numbers what the cells hold as text and must agree with them: in the
        // summary 3.00 sold less 1.00 returned is 2, and 300.00 less 100.00 is 200; a bill line
        // has 2 and 250.
        row.quantity = 2;
        row.amount = bills ? 250 : 200;
        // Marks rows 0, 50, 100 and so on: 100 of the summary's 5,000 rows and 400 of the 20,000
        // bill lines.
        row.marked = i % 50 == 0;
        sheet.rows.push_back(row);
    }
    PrintOptions options;
    options.ReportTitle = QStringLiteral("SALES ANALYSIS");
    BenchFirstAndMedian(state, kAnbCalls, nullptr, [&] { clsAnalysisPrint::Print(layout, sheet, options); });
    state.counters["rows"] = double(rows);
}

void PrintSummaryOf5000Items(benchmark::State& state)
{
    AnbPrint(state, clsAnalysisPrint::Layout::SummaryDetail, 5000);
}
BENCHMARK(PrintSummaryOf5000Items)->Unit(benchmark::kMillisecond)->Iterations(1);

void PrintBillsOf20000Lines(benchmark::State& state)
{
    AnbPrint(state, clsAnalysisPrint::Layout::ItemBills, 20000);
}
BENCHMARK(PrintBillsOf20000Lines)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace
