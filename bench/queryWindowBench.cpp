// The query result window over the bench company with its inventory, whose year holds ten
// times the sales lines of a shop's year: a list of about a year's worth of lines (36 days
// here, some 20,000 lines) opened (queried, filled and totalled), Alt+F1 to the summary view and back, F12 on the date
// column, and the reload a drill-down ends with; that list printed into Query.tmp in the
// detail view, and the barcode labels of a current stock list of 10,000 units. Each is run
// several times: the first run (first_ms) and the median of the others (median_ms).
#include "BenchCalls.h"
#include "BenchInventory.h"
#include "VSFlexGrid.h"
#include "frmDisplayQuery.h"

#include <QApplication>
#include <QLabel>
#include <QKeyEvent>
#include <benchmark/benchmark.h>
#include <memory>

namespace {

constexpr int kQwCalls = 5;

Books& queryWindowBooks()
{
    static Books* books = [] {
        auto* made = new Books(2000, 20, 0, 0);
        if (!made->ready)
            return made;
        BenchInventory::AddInventory(*made, 2000);
        dbConnection& db = *made->hub.CompanyConnection();
        dbGroupTransaction group(db);
        // Lines in the items' unit and invoices with their party, as invoices store them.
        db.executeNative("UPDATE Trans2 SET CM2 = 405 WHERE RecType = 2");
        db.executeNative(QStringLiteral("UPDATE Trans1 SET MasterCode1 = %1 + VchCode % 2000 WHERE VchType = 9")
                             .arg(kFirstAccount));
        group.commit();
        return made;
    }();
    return *books;
}

std::unique_ptr<frmDisplayQuery> OpenYearOfSales()
{
    auto window = std::make_unique<frmDisplayQuery>();
    window->setFormType(9);
    window->setStartingDate(QDate(2007, 4, 1));
    window->setEndingDate(QDate(2007, 5, 6));
    window->show();
    QApplication::processEvents();
    return window;
}

void QwKey(frmDisplayQuery& window, Qt::Key key, Qt::KeyboardModifiers modifiers)
{
    QKeyEvent press(QEvent::KeyPress, key, modifiers);
    QApplication::sendEvent(window.Grid(), &press);
}

void BM_QuerySalesListOpened(benchmark::State& state)
{
    if (!queryWindowBooks().ready)
        return state.SkipWithError("the bench company could not be made");
    int rows = 0;
    BenchFirstAndMedian(state, kQwCalls, nullptr, [&] {
        auto window = OpenYearOfSales();
        rows = window->Grid()->Rows() - 2;
        window->close();
    });
    state.counters["lines"] = double(rows);
}
BENCHMARK(BM_QuerySalesListOpened)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_QuerySalesSummarySwitch(benchmark::State& state)
{
    if (!queryWindowBooks().ready)
        return state.SkipWithError("the bench company could not be made");
    auto window = OpenYearOfSales();
    BenchFirstAndMedian(state, kQwCalls, nullptr, [&] { QwKey(*window, Qt::Key_F1, Qt::AltModifier); });
}
BENCHMARK(BM_QuerySalesSummarySwitch)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_QuerySalesSortByDate(benchmark::State& state)
{
    if (!queryWindowBooks().ready)
        return state.SkipWithError("the bench company could not be made");
    auto window = OpenYearOfSales();
    window->Grid()->setCol(0);
    BenchFirstAndMedian(state, kQwCalls, nullptr, [&] { QwKey(*window, Qt::Key_F12, Qt::NoModifier); });
}
BENCHMARK(BM_QuerySalesSortByDate)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_QuerySalesReloaded(benchmark::State& state)
{
    if (!queryWindowBooks().ready)
        return state.SkipWithError("the bench company could not be made");
    auto window = OpenYearOfSales();
    window->Grid()->setRow(window->Grid()->Rows() / 2);
    BenchFirstAndMedian(state, kQwCalls, nullptr, [&] { window->ReLoadDisplayData(); });
}
BENCHMARK(BM_QuerySalesReloaded)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_QuerySalesPrintFile(benchmark::State& state)
{
    if (!queryWindowBooks().ready)
        return state.SkipWithError("the bench company could not be made");
    auto window = OpenYearOfSales();
    PrintOptions options;
    options.ReportTitle = window->Label(0)->text();
    int rows = window->Grid()->Rows() - 2;
    BenchFirstAndMedian(state, kQwCalls, nullptr, [&] { window->PrintQuery(options); });
    state.counters["lines"] = double(rows);
}
BENCHMARK(BM_QuerySalesPrintFile)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_QueryStockBarCodeLabels(benchmark::State& state)
{
    if (!queryWindowBooks().ready)
        return state.SkipWithError("the bench company could not be made");
    auto window = std::make_unique<frmDisplayQuery>();
    window->setFormType1(QStringLiteral("CURRENT_STOCK"));
    window->setProperty("ItemCode", 1);
    window->show();
    QApplication::processEvents();
    // 1,000 rows of 10 units: the list whose labels are made.
    clsDisplayQuery::Rows rows(1000);
    for (int i = 0; i < 1000; ++i) {
        rows[i].setItemCode(i / 4 + 1);
        rows[i].setItemName(QStringLiteral("Item %1").arg(i / 4 + 1));
        rows[i].setQuantity(10);
        rows[i].setPrice(100);
        rows[i].setMRP(120);
        rows[i].setAmount(1000);
    }
    window->FillDisplayGrid(frmDisplayQuery::StockList, rows);
    qsizetype labels = 0;
    BenchFirstAndMedian(state, kQwCalls, nullptr, [&] { labels = window->StockBarCodeLabels().size(); });
    state.counters["labels"] = double(labels);
}
BENCHMARK(BM_QueryStockBarCodeLabels)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace
