/*
 * Times an item's opening stock lines being saved and loaded through clsMasterItemOpStock, then
 * the item window being opened, paged and saved, and a bulk update. The benchmarks share one Books
 * object, which books() builds on its first call, so what one of them saves is still stored when
 * the next one runs. Each checks ready before it touches the connection or the company. Those that
 * use the window or the bulk update then call Quiet, which reaches into the company and so must
 * come after that check.
 */
#include "BenchBooks.h"
#include "SmartTextBox.h"
#include "clsConfigFeatureInventory.h"
#include "clsConfigInvLabel.h"
#include "clsInformation.h"
#include "clsItemBulkUpdate.h"
#include "frmMasterItemAdd.h"
#include "frmMasterItemPrice.h"
#include "frmMasterItemText.h"
#include "modEntryFunction.h"
#include "clsMasterItemOpStock.h"
#include "clsOpStockLines.h"
#include "db/dbConnection.h"

#include <QApplication>
#include <QKeyEvent>
#include <benchmark/benchmark.h>

namespace {

// Sizes: accounts, groups, items, rows of the bench company.
void sizes(benchmark::internal::Benchmark* b)
{
    // books() reads these four by position as range(0) to range(3), so their order has to match
    // the Books constructor.
    b->Args({100000, 200, 100000, 1000000});
}

// The line formulas in HundredLines turn 100 rows into offsets 0 to 9, the ten shades and ten
// sizes books() inserts. Row 101 would ask for shade 900010, which has no master.
constexpr int kLines = 100;
constexpr qint32 kFirstShade = 900000;
constexpr qint32 kFirstSize = 900100;

Books& books(const benchmark::State& state)
{
    // Kept until the process ends. The sizes are read on the first call only, so the benchmarks
    // here must all register the same ones.
    static std::unique_ptr<Books> made;
    if (!made) {
        made = std::make_unique<Books>(int(state.range(0)), int(state.range(1)), int(state.range(2)),
                                       int(state.range(3)));
        // Books that failed to open are kept too and not tried again; the callers see ready as
        // false and skip.
        if (made->ready) {
            dbConnection& db = *made->hub.CompanyConnection();
            for (int i = 0; i < 10; ++i) {
                db.executeNative("INSERT INTO Master (Code, MasterType, Name, B11) VALUES (?, 52, ?, 0)",
                                 {kFirstShade + i, QString("Shade %1").arg(i)});
                db.executeNative("INSERT INTO Master (Code, MasterType, Name, B11) VALUES (?, 51, ?, 0)",
                                 {kFirstSize + i, QString::number(i + 3)});
            }
        }
    }
    return *made;
}

// An item's opening stock of 100 lines (ten shades by ten sizes).
clsOpStockLines HundredLines()
{
    clsOpStockLines lines;
    // Rows count from 1. Row 37 gives 36 / 10 = 3 and 36 % 10 = 6, so shade 900003 with size
    // 900106, named "9", and quantity 37. If RowCount is below 100, fewer lines are set, and the
    // "lines" counter shows how many.
    for (int row = 1; row <= kLines && row <= clsOpStockLines::RowCount; ++row) {
        OpStockLine line;
        line.shadeCode = kFirstShade + (row - 1) / 10;
        line.shadeName = QString("Shade %1").arg((row - 1) / 10);
        line.sizeCode = kFirstSize + (row - 1) % 10;
        line.sizeName = QString::number((row - 1) % 10 + 3);
        line.quantity = row;
        line.mrp = 499;
        lines.setLine(row, line);
    }
    return lines;
}

void SaveOpeningStockLines(benchmark::State& state)
{
    if (!books(state).ready)
        return state.SkipWithError("no books");
    clsOpStockLines lines = HundredLines();
    clsMasterItemOpStock record;
    lines.Attach(record);
    record.setCode(kFirstItem + 4242);
    record.setValue(12.5);
    // Each turn saves the same record under the same code, so from the second turn on the item has
    // already been saved.
    for (auto _ : state) {
        if (!record.Save())
            return state.SkipWithError("save failed");
    }
    state.counters["lines"] = lines.Count();
}
BENCHMARK(SaveOpeningStockLines)->Apply(sizes)->Unit(benchmark::kMillisecond);

void LoadOpeningStockLines(benchmark::State& state)
{
    if (!books(state).ready)
        return state.SkipWithError("no books");
    // The lines are stored through one pair of objects and loaded through another, so the timed
    // load can't find them left over in memory. Item 4243 also keeps it apart from the item
    // SaveOpeningStockLines writes.
    clsOpStockLines stored = HundredLines();
    clsMasterItemOpStock writer;
    stored.Attach(writer);
    writer.setCode(kFirstItem + 4243);
    if (!writer.Save())
        return state.SkipWithError("save failed");
    clsOpStockLines lines;
    clsMasterItemOpStock record;
    lines.Attach(record);
    record.setCode(kFirstItem + 4243);
    for (auto _ : state) {
        // Emptied before each load, so the count reported after the loop comes from the last load
        // alone.
        lines.Clear();
        record.Load1();
    }
    state.counters["lines"] = lines.Count();
}
BENCHMARK(LoadOpeningStockLines)->Apply(sizes)->Unit(benchmark::kMillisecond);

// The item window's notices answer themselves.
void Quiet(const benchmark::State& state)
{
    // Each message gets 0 at once, since a window waiting for a click would halt the run. Nothing
    // here takes the answerer away again, and the settings below likewise stay changed on the
    // shared company.
    clsInformation::SetAnswerer([](const InformationMessage&) { return 0; });
    // An item as the bench company keeps it: no sole, no classifications, no typed bar code.
    const std::shared_ptr<clsCompany>& company = books(state).company;
    company->ConfigInvLabel()->setApply11(false);
    company->ConfigInventory()->setMaintainItemSplFeature(false);
    company->ConfigInventory()->setInvoiceBarCode(false);
}

// A window on a stored item, shown (its lists and the item loaded).
std::unique_ptr<frmMasterItemAdd> OpenItem(qint32 code)
{
    // Code and name are set before show(), which does the loading. The name must belong to the
    // code: kFirstItem + 4242 is "Item 4242".
    auto window = std::make_unique<frmMasterItemAdd>();
    window->setCode(code);
    window->setName1(QString("Item %1").arg(code - kFirstItem));
    window->setSubForm(true);
    window->show();
    return window;
}

void OpenItemWindowInModifyMode(benchmark::State& state)
{
    if (!books(state).ready)
        return state.SkipWithError("no books");
    Quiet(state);
    for (auto _ : state) {
        // A new window each turn, so building, showing, hiding and destroying it are all in the
        // measured time.
        auto window = OpenItem(kFirstItem + 4242);
        benchmark::DoNotOptimize(window->Text(0)->Text());
        window->hide();
    }
}
BENCHMARK(OpenItemWindowInModifyMode)->Apply(sizes)->Unit(benchmark::kMillisecond)->Iterations(5);

void PageDownToTheNextItem(benchmark::State& state)
{
    if (!books(state).ready)
        return state.SkipWithError("no books");
    Quiet(state);
    // Opened once, outside the timing. Each key press moves on from the item the last one reached,
    // so the turns cover a run of items rather than one item repeatedly.
    auto window = OpenItem(kFirstItem + 4242);
    for (auto _ : state) {
        QKeyEvent key(QEvent::KeyPress, Qt::Key_PageDown, Qt::NoModifier);
        // sendEvent returns only after the event has been handled, so the move is inside the
        // measured turn. It doesn't take ownership, which is why the event can live on the stack.
        QApplication::sendEvent(window->Text(0), &key);
    }
    window->hide();
}
BENCHMARK(PageDownToTheNextItem)->Apply(sizes)->Unit(benchmark::kMillisecond);

void SaveItemWithPriceTextAndTenLines(benchmark::State& state)
{
    if (!books(state).ready)
        return state.SkipWithError("no books");
    Quiet(state);
    const qint32 code = kFirstItem + 777;
    dbConnection& db = *books(state).hub.CompanyConnection();
    // The item's old rows go first, so that running this function again leaves ten lines and not
    // twenty.
    db.executeNative("DELETE FROM Trans22 WHERE MasterCode = ?", {code});
    for (int line = 1; line <= 10; ++line)
        db.executeNative("INSERT INTO Trans22 (MasterCode, CM1, CM2, CM3, D1, D7, S1) VALUES (?, ?, ?, ?, 1, 0, ?)",
                         {code, kFirstShade + line % 10, kFirstSize + line % 10, line,
                          books(state).company->CurrentYear()});
    for (auto _ : state) {
        // Opening the window and typing the changes are left out of the time. The clock runs again
        // from SaveRecord on, which takes in the window's destruction at the end of the turn.
        state.PauseTiming();
        auto window = OpenItem(code);
        modEntryFunction::Let(*window->PriceWindow()->Field(frmMasterItemPrice::MRP), 250.0);
        window->TextWindow()->setLines({"Line one", "Line two"});
        state.ResumeTiming();
        if (!window->SaveRecord())
            return state.SkipWithError("save failed");
    }
}
BENCHMARK(SaveItemWithPriceTextAndTenLines)->Apply(sizes)->Unit(benchmark::kMillisecond)->Iterations(10);

void BulkUpdateOfEveryItem(benchmark::State& state)
{
    if (!books(state).ready)
        return state.SkipWithError("no books");
    Quiet(state);
    // The rate goes up with each turn (1, 2, 3), so no update repeats the value the one before it
    // wrote.
    double rate = 1;
    for (auto _ : state) {
        if (!clsItemBulkUpdate::Apply(clsItemBulkUpdate::Kind::Tax, {}, rate++))
            return state.SkipWithError("update failed");
    }
}
BENCHMARK(BulkUpdateOfEveryItem)->Apply(sizes)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace
