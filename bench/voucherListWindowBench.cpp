// The voucher list window over a year of 50,000 sales of the bench company: the list loaded,
// filled and totalled as it opens, a reload that keeps the row and the sort, the list printed
// with its narrations, and the list opened for a year from the range window. Each is run
// several times: the first run (first_ms) and the median of the others (median_ms).
#include "BenchBooks.h"
#include "BenchCalls.h"
#include "VSFlexGrid.h"
#include "clsGridPrintRows.h"
#include "clsVoucherListPrint.h"
#include "clsWindowOpener.h"
#include "frmDisplayVoucher.h"
#include "frmTransList.h"
#include "modEntryFunction.h"
#include "modReportWindows.h"
#include "SmartTextBox.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QPushButton>
#include <QTimer>

#include <benchmark/benchmark.h>
#include <memory>
#include <sqlite3.h>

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
                db.executeNative("INSERT INTO Trans1 (VchCode, VchType, VchDate, VchNo, AutoVchNo, MasterCode1, D102, "
                                 "Narration1) VALUES (?, 9, ?, ?, ?, ?, ?, ?)",
                                 {500000 + s, QDate(2007, 4, 1).addDays(s % 365), QString("B-%1").arg(s + 1), s + 1,
                                  kFirstAccount + s % 200, 100.0 + s % 977,
                                  QString("Goods sent by road, bill %1").arg(s + 1)});
            group.commit();
            // The log's check-point after so many rows is the idle program's, not the first
            // list's.
            BenchIdle();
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

// The list's print with narrations, as Alt+P writes it once the options are answered.
void BM_SalesListPrinted(benchmark::State& state)
{
    if (!voucherListBooks().ready)
        return state.SkipWithError("the bench company could not be made");
    auto window = OpenSalesList();
    const clsGridPrintRows rows(*window->Grid());
    PrintOptions options;
    options.ReportTitle = window->windowTitle();
    clsVoucherListPrint::Answers answers;
    answers.Narration = true;
    answers.BalanceSummary = true;
    const frmDisplayVoucher* list = window.get();
    BenchFirstAndMedian(state, kCalls, nullptr, [&] {
        clsVoucherListPrint(
            rows,
            [list](int row) {
                const clsReportRow* line = list->ReportRow(row);
                return line ? line->Amount(3) : 0.0;
            },
            options, answers, QStringLiteral("From 01-Apr-2007 To 31-Mar-2008"))
            .Print();
    });
}
BENCHMARK(BM_SalesListPrinted)->Unit(benchmark::kMillisecond)->Iterations(1);

// The reference of the same run: the list's rows read by a plain statement over the same rows
// (dates and amounts as stored, no formatting), so the window's figures can be read as a ratio.
void BM_SalesListPlainQuery(benchmark::State& state)
{
    if (!voucherListBooks().ready)
        return state.SkipWithError("the bench company could not be made");
    sqlite3* db = voucherListBooks().hub.CompanyConnection()->handle();
    int rows = 0;
    BenchFirstAndMedian(state, kCalls, nullptr, [&] {
        sqlite3_stmt* stmt = nullptr;
        sqlite3_prepare_v2(db,
                           "SELECT Trans1.VchDate, Trans1.VchNo, Master.Name, Trans1.D102, Trans1.VchCode, "
                           "Trans1.RefDate, Trans1.Narration1, Master.CodeString, MasterAddressInfo.S24 FROM (Trans1 "
                           "INNER JOIN Master ON Trans1.MasterCode1 = Master.Code) LEFT JOIN MasterAddressInfo ON "
                           "Master.Code = MasterAddressInfo.MasterCode WHERE Trans1.VchType = 9 AND Trans1.VchDate >= "
                           "'2007-04-01 00:00:00' AND Trans1.VchDate <= '2008-03-31 00:00:00' ORDER BY Trans1.VchDate, "
                           "Trans1.AutoVchNo, Trans1.VchNo, Trans1.VchCode",
                           -1, &stmt, nullptr);
        rows = 0;
        while (sqlite3_step(stmt) == SQLITE_ROW) {
            for (int c = 0; c < 9; ++c)
                benchmark::DoNotOptimize(sqlite3_column_text(stmt, c));
            ++rows;
        }
        sqlite3_finalize(stmt);
    });
    state.counters["rows"] = double(rows);
}
BENCHMARK(BM_SalesListPlainQuery)->Unit(benchmark::kMillisecond)->Iterations(1);

// From the range window's Show to the year's list shown.
void BM_RangeWindowListOpened(benchmark::State& state)
{
    if (!voucherListBooks().ready)
        return state.SkipWithError("the bench company could not be made");
    modReportWindows::Register();
    frmTransList range;
    range.setFormType(9);
    range.show();
    QApplication::processEvents();
    modEntryFunction::TextBox_Let(*range.txtSmartText(1), QDate(2007, 4, 1));
    modEntryFunction::TextBox_Let(*range.txtSmartText(2), QDate(2008, 3, 31));
    int rows = 0;
    BenchFirstAndMedian(state, kCalls, nullptr, [&] {
        // The list is modal: it is closed as soon as it has been shown and filled.
        QTimer poll;
        QObject::connect(&poll, &QTimer::timeout, [&] {
            auto* list = qobject_cast<frmDisplayVoucher*>(QApplication::activeModalWidget());
            if (!list)
                return;
            poll.stop();
            rows = list->Grid()->Rows() - 2;
            list->close();
        });
        poll.start(0);
        range.cmdSmartButton(0)->click();
    });
    state.counters["rows"] = double(rows);
}
BENCHMARK(BM_RangeWindowListOpened)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace
