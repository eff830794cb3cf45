// The query result window over the bench company with its inventory, whose year holds ten
// times the sales lines of a shop's year: a list of about a year's worth of lines (36 days
// here, some 20,000 lines) opened (queried, filled and totalled), Alt+F1 to the summary view and back, F12 on the date
// column, and the reload a drill-down ends with; that list printed into Query.tmp in the
// detail view, and the barcode labels of a current stock list of 10,000 units. Each is run
// several times: the first run (first_ms) and the median of the others (median_ms).
#include "BenchCalls.h"
#include "BenchInventory.h"
#include "VSFlexGrid.h"
#include "SmartComboList.h"
#include "SmartTextBox.h"
#include "frmDate.h"
#include "frmDisplayQuery.h"
#include "frmOptionsQuery.h"
#include "modEntryFunction.h"
#include "modStartup.h"

#include <QApplication>
#include <QLabel>
#include <QKeyEvent>
#include <QPointer>
#include <QTimer>
#include <chrono>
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

// A key pressed in the field of a window that has the focus, as the keyboard sends it.
void QwPress(QWidget* window, Qt::Key key)
{
    QWidget* target = window->focusWidget() ? window->focusWidget() : window;
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
    QApplication::sendEvent(target, &press);
}

// The sales criteria of one item group over the year, F12 (Show), the period taken as offered
// with Enter, and the list of the group's sales lines among the company's million lines: timed
// from F12 until the list has painted its first screen.
void BM_QueryGroupShownToFirstPaint(benchmark::State& state)
{
    if (!queryWindowBooks().ready)
        return state.SkipWithError("the bench company could not be made");
    // The windows the program knows at its start, the list among them.
    modGloble::RegisterWindows();
    int lines = 0;
    bool listed = true;
    std::vector<double> ms;
    for (int call = 0; call < kQwCalls; ++call) {
        frmOptionsQuery criteria;
        criteria.setFormType(9);
        criteria.show();
        QApplication::processEvents();
        modEntryFunction::TextBox_Let(*criteria.txtSmartText(7), true);
        modEntryFunction::DataCombo_Let(*criteria.txtSmartCombo(7), *criteria.vsfSmartCombo(7),
                                        QStringLiteral("Group 7"));
        // The modal windows Show opens are answered as soon as the event loop is free: the
        // period with Enter, the list (once painted) closed.
        using Clock = std::chrono::steady_clock;
        Clock::time_point start, painted;
        QTimer driver;
        driver.setInterval(0);
        QObject::connect(&driver, &QTimer::timeout, [&] {
            QWidget* modal = QApplication::activeModalWidget();
            if (auto* period = qobject_cast<frmDate*>(modal)) {
                QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
                QApplication::sendEvent(period->txtSmartText(1), &enter);
            } else if (auto* list = qobject_cast<frmDisplayQuery*>(modal); list && list->isVisible()) {
                list->repaint();
                painted = Clock::now();
                lines = list->Grid()->Rows() - 2;
                driver.stop();
                list->close();
            }
        });
        driver.start();
        start = Clock::now();
        QwPress(&criteria, Qt::Key_F12);
        driver.stop();
        if (painted < start) {
            listed = false;
            break;
        }
        ms.push_back(std::chrono::duration<double, std::milli>(painted - start).count());
        criteria.close();
    }
    for (auto _ : state) {
    }
    if (!listed || ms.empty())
        return state.SkipWithError("the list was not shown");
    const auto [first, median] = BenchFirstAndMedianOf(ms);
    state.counters["first_ms"] = first;
    state.counters["median_ms"] = median;
    state.counters["lines"] = double(lines);
}
BENCHMARK(BM_QueryGroupShownToFirstPaint)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace
