#include "BenchBooks.h"
#include "SmartComboList.h"
#include "SmartTextBox.h"
#include "clsConfigFeatureVoucherEntry.h"
#include "frmTransInvAdd.h"
#include "modEntryFunction.h"
#include "modInvoiceColumns.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QKeyEvent>
#include <benchmark/benchmark.h>
#include <memory>

namespace {

constexpr int kAccounts = 2000;
constexpr int kItems = 50000;
constexpr int kRows = 100000;
// Typed one character at a time; the editor starts empty again after the last.
const QString kPrefix = QStringLiteral("Item 4321");

// One keystroke typed into the item editor of an open sales window with its 50,000 items,
// until the list shows the rows of the prefix typed so far (search, current row, top row,
// marks and the repaint). Argument 1: the company marks the rows that begin with the text.
void ItemEditorKeystroke(benchmark::State& state)
{
    Books books(kAccounts, 20, kItems, kRows);
    if (!books.ready)
        return state.SkipWithError("no books");
    books.hub.Constants().RefreshConstants();
    QDir().mkpath(books.folder.filePath("Design"));
    QFile(books.folder.filePath("Design/ItemLst.inf")).open(QIODevice::WriteOnly);
    books.company->ConfigVoucherEntry()->setDisplayColMaster(state.range(0) == 1);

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
        if (typed == kPrefix.size()) {
            state.PauseTiming();
            modEntryFunction::DataCombo1_Let(*editor, *list, QString());
            QApplication::processEvents();
            typed = 0;
            state.ResumeTiming();
        }
        QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, kPrefix.mid(typed++, 1));
        QApplication::sendEvent(editor, &press);
        QApplication::processEvents();
    }
    if (editor->text() != kPrefix.left(typed) || list->TextMatrix(list->Row(), 0) != QStringLiteral("Item 4321"))
        state.SkipWithError("prefix not found");
}
BENCHMARK(ItemEditorKeystroke)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(90);

} // namespace
