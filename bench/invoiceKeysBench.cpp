#include "BenchBooks.h"
#include "BenchInvoices.h"
#include "SmartTextBox.h"
#include "clsConstants.h"
#include "frmTransInvAdd.h"
#include "modInvoiceColumns.h"
#include "ui/VSFlexGrid.h"

#include <QApplication>
#include <QKeyEvent>
#include <benchmark/benchmark.h>

namespace {

namespace col = modInvoiceColumns;

constexpr int kAccounts = 2000;
constexpr int kItems = 50000;
constexpr int kRows = 1000000;
constexpr int kVouchers = 20;
constexpr int kLines = 100;

// Sales of 100 lines and three sundries each, one a day; the code of the first, 0 when one
// could not be stored.
long StoreSales(Books& books)
{
    // The generated rows use the voucher codes up to 50,000; the sales come after them.
    books.hub.CompanyConnection()->executeNative(
        "INSERT INTO Trans1 (VchCode, VchType, VchDate, VchNo) VALUES (60000, 99, ?, 'X')", {QDate(2007, 4, 1)});
    return BenchInvoices::StoreSales(books, kVouchers, kLines, 3, QDate(2007, 9, 1));
}

void Press(QWidget* at, int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QKeyEvent press(QEvent::KeyPress, key, modifiers);
    QApplication::sendEvent(at, &press);
    QKeyEvent release(QEvent::KeyRelease, key, modifiers);
    QApplication::sendEvent(at, &release);
}

// Page Down in a sales window showing a stored sale of 100 lines: the next sale loaded, its
// header, lines, sundries and totals shown and the window ready for the next key.
void PageDownToTheNextVoucher(benchmark::State& state)
{
    Books books(kAccounts, 20, kItems, kRows);
    if (!books.ready)
        return state.SkipWithError("no books");
    books.hub.Constants().RefreshConstants();
    const long first = StoreSales(books);
    if (first == 0)
        return state.SkipWithError("sales not stored");
    frmTransInvAdd window;
    window.setFormType(9);
    window.setInvoiceCode(int(first));
    window.show();
    window.activateWindow();
    QApplication::processEvents();
    SmartTextBox* number = window.Text(col::Header::VchNo);
    number->setFocus();
    QApplication::processEvents();
    for (auto _ : state) {
        if (number->text() == QStringLiteral("B-%1").arg(kVouchers)) {
            state.PauseTiming();
            Press(number, Qt::Key_Home, Qt::ControlModifier);
            QApplication::processEvents();
            state.ResumeTiming();
        }
        const QString before = number->text();
        Press(number, Qt::Key_PageDown);
        QApplication::processEvents();
        if (number->text() == before || window.ItemGrid().TextMatrix(kLines, col::Item::ItemName).isEmpty())
            return state.SkipWithError("the next sale was not shown");
    }
}
BENCHMARK(PageDownToTheNextVoucher)->Unit(benchmark::kMillisecond)->Iterations(40);

} // namespace
