// The voucher list window over a year of 50,000 sales of the bench company: the list loaded,
// filled and totalled as it opens, and a reload that keeps the row and the sort. Each is run
// several times: the first run (first_ms) and the median of the others (median_ms).
#include "BenchBooks.h"
#include "BenchCalls.h"
#include "VSFlexGrid.h"
#include "frmDisplayVoucher.h"

#include <QApplication>
#include <QKeyEvent>

#include <benchmark/benchmark.h>
#include <memory>

namespace {

constexpr int kCalls = 5;
constexpr int kSales = 50000;

Books& voucherListBooks()
{
    static Books* books = [] {
        auto* made = new Books(200, 10, 0, 0);
        if (made->ready) {
            dbConnection& db = *made->hub.CompanyConnection();
            dbGroupTransaction group(db);
            for (int s = 0; s < kSales; ++s)
                db.executeNative("INSERT INTO Trans1 (VchCode, VchType, VchDate, VchNo, AutoVchNo, MasterCode1, D102) "
                                 "VALUES (?, 9, ?, ?, ?, ?, ?)",
                                 {500000 + s, QDate(2007, 4, 1).addDays(s % 365), QString("B-%1").arg(s + 1), s + 1,
                                  kFirstAccount + s % 200, 100.0 + s % 977});
            group.commit();
        }
        return made;
    }();
    return *books;
}

std::unique_ptr<frmDisplayVoucher> OpenSalesList()
{
    auto window = std::make_unique<frmDisplayVoucher>();
    window->setFormType(9);
    window->setStartingDate(QDate(2007, 4, 1));
    window->setEndingDate(QDate(2008, 3, 31));
    window->show();
    QApplication::processEvents();
    return window;
}

void BM_SalesListOpened(benchmark::State& state)
{
    if (!voucherListBooks().ready)
        return state.SkipWithError("the bench company could not be made");
    int rows = 0;
    BenchFirstAndMedian(state, kCalls, nullptr, [&] {
        auto window = OpenSalesList();
        rows = window->Grid()->Rows() - 2;
        window->close();
    });
    state.counters["rows"] = double(rows);
}
BENCHMARK(BM_SalesListOpened)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_SalesListReloadedSorted(benchmark::State& state)
{
    if (!voucherListBooks().ready)
        return state.SkipWithError("the bench company could not be made");
    auto window = OpenSalesList();
    window->Grid()->setCol(3);
    window->Grid()->setRow(25000);
    QKeyEvent f12(QEvent::KeyPress, Qt::Key_F12, Qt::NoModifier);
    QApplication::sendEvent(window->Grid(), &f12);
    BenchFirstAndMedian(state, kCalls, nullptr, [&] { window->ReLoadDisplayData(); });
    state.counters["row"] = double(window->Grid()->Row());
}
BENCHMARK(BM_SalesListReloadedSorted)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace
