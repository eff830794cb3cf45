#include "BenchBooks.h"
#include "BenchInvoices.h"
#include "SmartTextBox.h"
#include "clsConstants.h"
#include "frmTransInvAdd.h"
#include "modInvoiceColumns.h"
#include "ui/VSFlexGrid.h"
#include "db/dbConnection.h"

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
constexpr int kScanLines = 300;

// The generated rows use the voucher codes up to 50,000; stored sales come after them.
void ReserveGeneratedCodes(Books& books)
{
    books.hub.CompanyConnection()->executeNative(
        "INSERT INTO Trans1 (VchCode, VchType, VchDate, VchNo) VALUES (60000, 99, ?, 'X')", {QDate(2007, 4, 1)});
}

// Sales of 100 lines and three sundries each, one a day; the code of the first, 0 when one
// could not be stored.
long StoreSales(Books& books)
{
    ReserveGeneratedCodes(books);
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

// A bar code scanned into the last row of a sale of 299 stored lines: the item found by the
// number the bar-code format marks, the 300th line filled and the invoice recalculated.
void ScanBarCodeIntoA300LineInvoice(benchmark::State& state)
{
    Books books(kAccounts, 20, kItems, kRows);
    if (!books.ready)
        return state.SkipWithError("no books");
    books.hub.Constants().RefreshConstants();
    ReserveGeneratedCodes(books);
    dbConnection& db = *books.hub.CompanyConnection();
    // A six-digit format marking only the item's number, and an item carrying number 12.
    db.executeNative("INSERT INTO Master (Code, MasterType, Name, CM1, CM2, CM3, CM4, CM5, PrintName) VALUES "
                     "(99001, 61, 'Item only', 6, 6, 0, 0, 0, '<ITEM_NAME>')");
    db.executeNative("UPDATE Master SET I5 = 12 WHERE Code = ?", {kFirstItem + 4321});
    const long code = BenchInvoices::StoreSales(books, 1, kScanLines - 1, 3, QDate(2007, 9, 1));
    if (code == 0)
        return state.SkipWithError("sale not stored");
    frmTransInvAdd window;
    window.setFormType(9);
    window.setInvoiceCode(int(code));
    window.show();
    window.activateWindow();
    QApplication::processEvents();
    VSFlexGrid& g = window.ItemGrid();
    if (g.Rows() <= kScanLines || g.TextMatrix(kScanLines - 1, col::Item::ItemName).isEmpty())
        return state.SkipWithError("the stored sale was not shown");
    g.setColHidden(col::Item::BarCode, false);
    g.setFocus();
    QApplication::processEvents();
    const QString name = QStringLiteral("Item 4321");
    for (auto _ : state) {
        state.PauseTiming();
        for (int c = 0; c < g.Cols(); ++c)
            g.setTextMatrix(kScanLines, c, QString());
        g.Select(kScanLines, col::Item::BarCode);
        state.ResumeTiming();
        g.setTextMatrix(kScanLines, col::Item::BarCode, QStringLiteral("000012"));
        window.vsfItemDetail_AfterEdit(kScanLines, col::Item::BarCode);
        if (g.TextMatrix(kScanLines, col::Item::ItemName) != name)
            return state.SkipWithError("the scanned item was not found");
    }
}
BENCHMARK(ScanBarCodeIntoA300LineInvoice)->Unit(benchmark::kMillisecond)->Iterations(100);

} // namespace
