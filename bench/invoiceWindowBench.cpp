#include "BenchBooks.h"
#include "BenchInvoices.h"
#include "SmartTextBox.h"
#include "clsConfigFeatureAccount.h"
#include "clsConstants.h"
#include "clsInformation.h"
#include "clsTransInvoiceDetail.h"
#include "clsTransInvoiceMaster.h"
#include "clsTransInvoiceSundry.h"
#include "frmTransInvAdd.h"
#include "SmartComboList.h"
#include "ui/VSFlexGrid.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <benchmark/benchmark.h>
#include <memory>

namespace {

constexpr int kAccounts = 2000;
constexpr int kItems = 50000;
constexpr int kRows = 1000000;

using BenchInvoices::KeepItemListDesign;

// The bench company with five bill sundries and one sale of `lines` lines and the five
// sundries stored through the invoice records; the sale's code, 0 when it was not stored.
long StoreSale(Books& books, int lines)
{
    return BenchInvoices::StoreSales(books, 1, lines, 5, QDate(2007, 9, 10));
}

// The bench company of a million rows, made once for the binary and kept for the whole run,
// with its sale of 100 lines stored once.
Books& saleBooks()
{
    static Books* books = new Books(kAccounts, 20, kItems, kRows);
    return *books;
}

long storedSale()
{
    static const long code = saleBooks().ready ? StoreSale(saleBooks(), 100) : 0;
    return code;
}

// Opening the sales window on a stored sale of 100 lines and 5 sundries, until it is ready for
// keys (its lists, the header, the lines with their stock, the sundries and the totals).
void OpenStoredInvoice(benchmark::State& state)
{
    Books& books = saleBooks();
    if (!books.ready)
        return state.SkipWithError("no books");
    books.hub.Constants().RefreshConstants();
    const long code = storedSale();
    if (code == 0)
        return state.SkipWithError("sale not stored");
    for (auto _ : state) {
        frmTransInvAdd window;
        window.setFormType(9);
        window.setInvoiceCode(int(code));
        window.show();
        QCoreApplication::processEvents();
        if (window.ItemGrid().TextMatrix(100, 3).isEmpty())
            return state.SkipWithError("lines not shown");
    }
}
BENCHMARK(OpenStoredInvoice)->Unit(benchmark::kMillisecond)->Iterations(10);

// A new sales window, its item list of 50,000 items included, until it is ready for keys.
void OpenNewSalesWindow(benchmark::State& state)
{
    Books& books = saleBooks();
    if (!books.ready)
        return state.SkipWithError("no books");
    books.hub.Constants().RefreshConstants();
    KeepItemListDesign(books);
    for (auto _ : state) {
        frmTransInvAdd window;
        window.setFormType(9);
        window.show();
        QCoreApplication::processEvents();
    }
}
BENCHMARK(OpenNewSalesWindow)->Unit(benchmark::kMillisecond)->Iterations(10);

// The item column of an open sales window needing its list of 50,000 items the first time.
void FirstItemList(benchmark::State& state)
{
    Books& books = saleBooks();
    if (!books.ready)
        return state.SkipWithError("no books");
    books.hub.Constants().RefreshConstants();
    KeepItemListDesign(books);
    for (auto _ : state) {
        state.PauseTiming();
        auto window = std::make_unique<frmTransInvAdd>();
        window->setFormType(9);
        window->Form_Load();
        state.ResumeTiming();
        if (window->ItemList()->Rows() != kItems + 1)
            return state.SkipWithError("items not listed");
        state.PauseTiming();
        window.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(FirstItemList)->Unit(benchmark::kMillisecond)->Iterations(10);

// Every message answered by its first button (OK, Yes), as a user who confirms.
struct ConfirmAll
{
    ConfirmAll() { clsInformation::SetAnswerer([](const InformationMessage&) { return 0; }); }
    ~ConfirmAll() { clsInformation::SetAnswerer(nullptr); }
};

// A stored sale of 100 lines and 5 sundries saved again from its window (modify), saved as a
// new voucher from its duplicate copy (add), and deleted: the command alone is measured.
void StoreFromWindow(benchmark::State& state)
{
    Books& books = saleBooks();
    if (!books.ready)
        return state.SkipWithError("no books");
    books.hub.Constants().RefreshConstants();
    const long code = storedSale();
    if (code == 0)
        return state.SkipWithError("sale not stored");
    // Vouchers without a sale or purchase type.
    books.company->ConfigAccount()->setMaintainSalesPurchType(false);
    ConfirmAll confirm;
    const int command = int(state.range(0));
    int number = 0;
    for (auto _ : state) {
        state.PauseTiming();
        long target = code;
        if (command == 2) {
            // A copy of its own to delete.
            frmTransInvAdd copy;
            copy.setFormType(9);
            copy.setInvoiceCode(int(code));
            copy.setSecondCopy(true);
            copy.Form_Load();
            copy.Text(2)->setText(QString("X-%1").arg(++number));
            if (!copy.SaveCommand())
                return state.SkipWithError("copy not stored");
            target = copy.objTransInvoiceMaster().Code();
        }
        frmTransInvAdd window;
        window.setFormType(9);
        window.setInvoiceCode(int(target));
        window.setSecondCopy(command == 1);
        window.Form_Load();
        if (command == 1)
            window.Text(2)->setText(QString("N-%1").arg(++number));
        state.ResumeTiming();
        const bool done = command == 2 ? window.DeleteCommand() : window.SaveCommand();
        if (!done)
            return state.SkipWithError("command refused");
    }
}
// 0 modify, 1 add (a duplicate copy), 2 delete.
BENCHMARK(StoreFromWindow)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond)->Iterations(10);

} // namespace
