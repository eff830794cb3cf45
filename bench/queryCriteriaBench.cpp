// The query criteria windows over a company of 100,000 accounts and 100,000 items: the
// chooser of voucher types, the sales invoice criteria with every setting on and every list
// filled, a three-letter prefix typed into the item list, the current stock criteria with its
// eleven lists, and the checks Show runs before it hands over. Each is run several times: the
// first run (first_ms) and the median of the others (median_ms).
#include "BenchBooks.h"
#include "BenchCalls.h"
#include "BenchPlans.h"
#include "SmartComboList.h"
#include "SmartTextBox.h"
#include "clsConfigFeatureAccount.h"
#include "clsConfigFeatureInventory.h"
#include "clsConfigFeatureSalesTax.h"
#include "frmOptions.h"
#include "frmOptionsQuery.h"
#include "frmOptionsStock.h"
#include "modEntryFunction.h"

#include <QApplication>
#include <QKeyEvent>
#include <benchmark/benchmark.h>
#include <memory>

namespace {

// Number of calls each benchmark hands to BenchFirstAndMedian: with 5, one is the first and the
// median comes from the other four.
constexpr int kQcCalls = 5;

// The company is built on the first call and shared by every benchmark here, so the settings below
// hold for all of them. It is never deleted. A failed creation is kept too and not tried again,
// which is why each benchmark tests ready before it opens a window.
Books& criteriaBooks()
{
    static Books* books = [] {
        auto* made = new Books(100000, 100, 100000, 0);
        if (made->ready) {
            auto* account = made->company->ConfigAccount().get();
            account->setMaintainVoucherSeries(true);
            account->setMaintainSalesPurchType(true);
            auto* inventory = made->company->ConfigInventory().get();
            inventory->setMaintainMultiGodown(true);
            inventory->setMaintainSalesMan(true);
            inventory->setItemNarrForInv(true);
            inventory->setSepDiscountColumn(true);
            inventory->setTransportDetail(true);
            made->company->ConfigSalesTax()->setSepTaxColumn(true);
        }
        return made;
    }();
    return *books;
}

// Runs `set` before show(), so the form type is already in place when the window handles its show
// event, then drains the event queue so that work posted while showing counts as part of the
// opening. W can't be deduced from a lambda passed as std::function, so callers name the window
// type.
template <typename W> std::unique_ptr<W> QcShown(const std::function<void(W&)>& set)
{
    auto window = std::make_unique<W>();
    set(*window);
    window->show();
    QApplication::processEvents();
    return window;
}

void QcType(QWidget* field, const QString& text)
{
    for (const QChar c : text) {
        // Qt's key codes for letters are the upper-case character codes, while the event's text
        // keeps the typed case: 'e' goes out as Key_E with the text "e". sendEvent returns only
        // after the field has handled the key.
        QKeyEvent press(QEvent::KeyPress, Qt::Key(c.toUpper().unicode()), Qt::NoModifier, QString(c));
        QApplication::sendEvent(field, &press);
    }
}

void BM_QueryChooserShown(benchmark::State& state)
{
    if (!criteriaBooks().ready)
        return state.SkipWithError("the bench company could not be made");
    BenchFirstAndMedian(state, kQcCalls, nullptr, [] {
        // The window is a temporary, closed and then destroyed at the end of this statement, so
        // each call covers creation, showing, closing and destruction.
        QcShown<frmOptions>([](frmOptions& w) { w.setFormType(QStringLiteral("QUERY_TRANSACTION")); })->close();
    });
}
BENCHMARK(BM_QueryChooserShown)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_QuerySalesInvoiceCriteriaShown(benchmark::State& state)
{
    if (!criteriaBooks().ready)
        return state.SkipWithError("the bench company could not be made");
    int items = 0;
    auto shown = [&items] {
        auto window = QcShown<frmOptionsQuery>([](frmOptionsQuery& w) { w.setFormType(9); });
        items = window->vsfSmartCombo(6)->Rows();
        window->close();
    };
    // The lists' statements with their plans: the names must come in an index's order, not
    // sorted in a temporary B-tree.
    {
        // This opening comes in addition to the kQcCalls measured ones and runs before them, so
        // first_ms is not the first time these lists are read. The block ends the statement timing
        // before measuring starts.
        BenchStatementTimes times(criteriaBooks().hub.CompanyConnection()->handle());
        shown();
        times.print("sales invoice criteria", 1);
    }
    BenchFirstAndMedian(state, kQcCalls, nullptr, shown);
    state.counters["item_rows"] = double(items);
}
BENCHMARK(BM_QuerySalesInvoiceCriteriaShown)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_QueryItemPrefixTyped(benchmark::State& state)
{
    if (!criteriaBooks().ready)
        return state.SkipWithError("the bench company could not be made");
    auto window = QcShown<frmOptionsQuery>([](frmOptionsQuery& w) { w.setFormType(9); });
    modEntryFunction::TextBox_Let(*window->txtSmartText(6), true);
    SmartTextBox* item = window->txtSmartCombo(6);
    // Focus is given and its events handled before measuring, which keeps that work out of the
    // typing time.
    item->setFocus();
    QApplication::processEvents();
    int row = -1;
    // The field is emptied between calls; otherwise the second call would add its letters to the
    // text left by the first instead of searching for "Ite" afresh.
    BenchFirstAndMedian(
        state, kQcCalls, nullptr, [&] { QcType(item, QStringLiteral("Ite")); row = window->vsfSmartCombo(6)->Row(); },
        [item] { item->clear(); });
    state.counters["row"] = double(row);
}
BENCHMARK(BM_QueryItemPrefixTyped)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_QueryStockCriteriaShown(benchmark::State& state)
{
    if (!criteriaBooks().ready)
        return state.SkipWithError("the bench company could not be made");
    BenchFirstAndMedian(state, kQcCalls, nullptr, [] {
        QcShown<frmOptionsStock>([](frmOptionsStock& w) { w.setFormType(QStringLiteral("CURRENT_STOCK")); })->close();
    });
}
BENCHMARK(BM_QueryStockCriteriaShown)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_QueryCriteriaChecked(benchmark::State& state)
{
    if (!criteriaBooks().ready)
        return state.SkipWithError("the bench company could not be made");
    auto window = QcShown<frmOptionsQuery>([](frmOptionsQuery& w) { w.setFormType(9); });
    SmartTextBox* item = window->txtSmartCombo(6);
    modEntryFunction::TextBox_Let(*window->txtSmartText(6), true);
    modEntryFunction::DataCombo_Let(*item, *window->vsfSmartCombo(6), QStringLiteral("Item 5000"));
    modEntryFunction::DataCombo_Let(*window->txtSmartCombo(1), *window->vsfSmartCombo(1), QStringLiteral("-ALL-"));
    // Holds the result of the last call. Reported as 1 or 0, it shows whether the time belongs to
    // a full pass or to checks that stopped at a refusal.
    bool passed = false;
    BenchFirstAndMedian(state, kQcCalls, nullptr, [&] { passed = window->ControlValidation(); });
    state.counters["passed"] = passed ? 1 : 0;
}
BENCHMARK(BM_QueryCriteriaChecked)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace
