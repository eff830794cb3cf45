// The stock status window over the bench company with its inventory (5,000 items, a million
// Trans2 rows): closing stock by name with FIFO values, made, opened and filled; F12 on its
// quantity column; and its print file Stock.tmp written from the filled grid. Each is run
// several times: the first run (first_ms) and the median of the others (median_ms).
#include "BenchCalls.h"
#include "BenchInventory.h"
#include "BenchPrintOptions.h"
#include "VSFlexGrid.h"
#include "clsConfigFeatureInventory.h"
#include "clsStockValuation.h"
#include "frmDisplayStockStatus.h"

#include <QApplication>
#include <QKeyEvent>

#include <benchmark/benchmark.h>
#include <memory>

namespace {

constexpr int kCalls = 5;
constexpr int kStockAccounts = 2000;

Books& stockWindowBooks()
{
    static Books* books = [] {
        auto* made = new Books(kStockAccounts, 20, 0, 0);
        if (made->ready) {
            BenchInventory::AddInventory(*made, kStockAccounts);
            made->company->ConfigInventory()->setStockValMethod(clsStockValuation::Fifo);
            BenchConfirmPrintOptions();
        }
        return made;
    }();
    return *books;
}

std::unique_ptr<frmDisplayStockStatus> OpenByName()
{
    auto window = std::make_unique<frmDisplayStockStatus>();
    window->setFormType(2);
    window->setProperty("EndingDate", QDate(2008, 3, 31));
    window->setProperty("ShowStockValue", true);
    window->show();
    QApplication::processEvents();
    return window;
}

void BM_StockByNameWindowOpened(benchmark::State& state)
{
    if (!stockWindowBooks().ready)
        return state.SkipWithError("the bench company could not be made");
    int rows = 0;
    BenchFirstAndMedian(state, kCalls, nullptr, [&] {
        auto window = OpenByName();
        rows = window->Grid()->Rows() - 1;
        window->close();
    });
    state.counters["rows"] = double(rows);
}
BENCHMARK(BM_StockByNameWindowOpened)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_StockByNameF12(benchmark::State& state)
{
    if (!stockWindowBooks().ready)
        return state.SkipWithError("the bench company could not be made");
    auto window = OpenByName();
    window->Grid()->Select(1, 2);
    BenchFirstAndMedian(state, kCalls, nullptr, [&] {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_F12, Qt::NoModifier);
        QApplication::sendEvent(window->Grid(), &press);
    });
    state.counters["rows"] = double(window->Grid()->Rows() - 1);
}
BENCHMARK(BM_StockByNameF12)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_StockByNamePrintFile(benchmark::State& state)
{
    if (!stockWindowBooks().ready)
        return state.SkipWithError("the bench company could not be made");
    auto window = OpenByName();
    bool written = true;
    BenchFirstAndMedian(state, kCalls, nullptr, [&] { written = window->PrintStep() && written; });
    if (!written)
        state.SkipWithError("Stock.tmp was not written");
}
BENCHMARK(BM_StockByNamePrintFile)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace
