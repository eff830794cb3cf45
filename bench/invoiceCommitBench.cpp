#include "BenchBooks.h"
#include "BenchInvoices.h"
#include "SmartComboList.h"
#include "SmartTextBox.h"
#include "clsConstants.h"
#include "frmTransInvAdd.h"
#include "modInvoiceColumns.h"
#include "ui/VSFlexGrid.h"

#include <benchmark/benchmark.h>
#include <memory>

namespace {

namespace col = modInvoiceColumns;

constexpr int kAccounts = 2000;
constexpr int kItems = 50000;
constexpr int kRows = 1000000;

// A new sales window of the bench company, set up as it opens, its item list loaded.
std::unique_ptr<frmTransInvAdd> SalesWindow(Books& books)
{
    BenchInvoices::KeepItemListDesign(books);
    auto window = std::make_unique<frmTransInvAdd>();
    window->setFormType(9);
    window->Form_Load();
    window->ItemList();
    return window;
}

// Committing the item editor on a line: the item's code, stock, defaults (unit, price, tax,
// accounts) and the invoice recalculated. Each pass picks another item on the next line.
void CommitItem(benchmark::State& state)
{
    Books books(kAccounts, 20, kItems, kRows);
    if (!books.ready)
        return state.SkipWithError("no books");
    books.hub.Constants().RefreshConstants();
    auto window = SalesWindow(books);
    SmartComboList& list = *window->ItemList();
    if (list.Rows() < kItems)
        return state.SkipWithError("items not listed");
    VSFlexGrid& grid = window->ItemGrid();
    int line = 0;
    int pick = 1;
    for (auto _ : state) {
        state.PauseTiming();
        line = line % col::Item::LastLine + 1;
        if (line == 1)
            grid.Clear(flexClearScrollable, flexClearText);
        pick = (pick + 7919) % (list.Rows() - 1) + 1;
        window->Entry().EditRow = line;
        window->Entry().EditCol = col::Item::ItemName;
        list.setRow(pick);
        window->CellEditor(col::Editor::Item)->show();
        state.ResumeTiming();
        window->txtSmartCombo1_LostFocus(col::Editor::Item);
        if (grid.TextMatrix(line, col::Item::Unit).isEmpty())
            return state.SkipWithError("no defaults");
    }
}
BENCHMARK(CommitItem)->Unit(benchmark::kMillisecond)->Iterations(300);

// Committing a quantity typed on a line of an invoice of 100 lines: the line and the invoice
// recalculated.
void CommitQuantity(benchmark::State& state)
{
    Books books(kAccounts, 20, kItems, kRows);
    if (!books.ready)
        return state.SkipWithError("no books");
    books.hub.Constants().RefreshConstants();
    auto window = SalesWindow(books);
    VSFlexGrid& grid = window->ItemGrid();
    for (int r = 1; r <= 100; ++r) {
        grid.setTextMatrix(r, col::Item::ItemName, QString("Item %1").arg(r));
        grid.setTextMatrix(r, col::Item::ItemCode, QString::number(kFirstItem + r));
        grid.setTextMatrix(r, col::Item::Qty, "1.00");
        grid.setTextMatrix(r, col::Item::Price, "10.00");
        grid.setTextMatrix(r, col::Item::RateFactor, "1");
        grid.setTextMatrix(r, col::Item::InventoryCode, "1");
    }
    SmartTextBox& editor = *window->NumberEditor(col::Editor::ItemNumber);
    int line = 0;
    for (auto _ : state) {
        line = line % 100 + 1;
        window->Entry().EditRow = line;
        window->Entry().EditCol = col::Item::Qty;
        editor.setTag("Q00G");
        editor.setText(QString::number(line % 9 + 1));
        editor.show();
        window->txtSmartText1_LostFocus(col::Editor::ItemNumber);
    }
}
BENCHMARK(CommitQuantity)->Unit(benchmark::kMillisecond)->Iterations(300);

} // namespace
