#include "BenchBooks.h"
#include "BenchInvoices.h"
#include "SmartComboList.h"
#include "SmartTextBox.h"
#include "clsConfigFeatureVoucherEntry.h"
#include "clsConstants.h"
#include "frmTransInvAdd.h"
#include "modEntryFunction.h"
#include "modInvoiceColumns.h"

#include <QApplication>
#include <QKeyEvent>
#include <benchmark/benchmark.h>
#include <memory>

namespace {

constexpr int kAccounts = 2000;
constexpr int kItems = 50000;
constexpr int kRows = 100000;
// Typed one character at a time; the editor starts empty again after the last. Argument 2
// of the benchmark types only the first character, which every item begins with.
const QString kPrefix = QStringLiteral("Item 4321");

// One keystroke typed into the item editor of an open sales window with its 50,000 items,
// until the list shows the rows of the prefix typed so far (search, current row, top row,
// marks and the repaint). Argument 1: the company marks the rows that begin with the text;
// 2: the same, each keystroke the first one ("I", 50,000 rows marked).
void ItemEditorKeystroke(benchmark::State& state)
{
    Books books(kAccounts, 20, kItems, kRows);
    if (!books.ready)
        return state.SkipWithError("no books");
    books.hub.Constants().RefreshConstants();
    BenchInvoices::KeepItemListDesign(books);
    books.company->ConfigVoucherEntry()->setDisplayColMaster(state.range(0) >= 1);
    const int length = state.range(0) == 2 ? 1 : int(kPrefix.size());

    frmTransInvAdd window;
    window.setFormType(9);
    window.show();
    QApplication::processEvents();
    SmartTextBox* editor = window.CellEditor(modInvoiceColumns::Editor::Item);
    SmartComboList* list = window.ItemList();
    if (!editor || !list || list->Rows() != kItems + 1)
        return state.SkipWithError("items not listed");
    editor->setGeometry(10, 200, 300, 20);
    list->setGeometry(10, 222, 300, 9 * SmartComboList::RowHeightPixels + 4);
    editor->show();
    editor->setFocus();
    QApplication::processEvents();

    int typed = 0;
    for (auto _ : state) {
        if (typed == length) {
            state.PauseTiming();
            modEntryFunction::DataCombo1_Let(*editor, *list, QString());
            QApplication::processEvents();
            typed = 0;
            state.ResumeTiming();
        }
        BenchInvoices::TypeCharacter(editor, kPrefix.at(typed++));
    }
    const QString first = length == 1 ? QStringLiteral("Item 0") : QStringLiteral("Item 4321");
    if (editor->text() != kPrefix.left(typed) || list->TextMatrix(list->Row(), 0) != first)
        state.SkipWithError("prefix not found");
}
BENCHMARK(ItemEditorKeystroke)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond)->Iterations(90);

} // namespace
