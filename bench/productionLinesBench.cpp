#include "BenchBooks.h"
#include "BenchInvoices.h"
#include "SmartComboList.h"
#include "SmartTextBox.h"
#include "clsConstants.h"
#include "frmTransProduction.h"
#include "modEntryFunction.h"
#include "modInvoiceColumns.h"
#include "modProductionColumns.h"
#include "db/dbGroupTransaction.h"
#include "ui/VSFlexGrid.h"

#include <QApplication>
#include <benchmark/benchmark.h>

namespace {

constexpr int kProdAccounts = 2000;
constexpr int kProdItems = 50000;
constexpr int kProdRows = 1000000;

namespace prodI = modProductionColumns::Item;
namespace prodE = modInvoiceColumns::Editor;

// A character typed on a cell of a production window's raw-material grid, as the grid hands it on.
void ProdTypeOnCell(frmTransProduction& window, int row, int column, char c)
{
    window.RawGrid().Select(row, column);
    int ascii = c;
    window.vsfItemDetail_KeyPress(1, ascii);
}

// The bench company of a million rows, made once for the binary and kept for the whole run.
Books& prodBooks()
{
    static Books* books = new Books(kProdAccounts, 20, kProdItems, kProdRows);
    return *books;
}

// The bench company ready for a benchmark (the benchmark is skipped when it is not).
bool ProdBooksReady(Books& books, benchmark::State& state)
{
    if (!books.ready) {
        state.SkipWithError("no books");
        return false;
    }
    books.hub.Constants().RefreshConstants();
    BenchInvoices::KeepItemListDesign(books);
    return true;
}

// A stored voucher in the production window, shown and ready for keys.
void ProdShowStored(frmTransProduction& window, long code)
{
    window.setFormType(6);
    window.setInvoiceCode(int(code));
    window.show();
    QApplication::processEvents();
}

// A new production voucher's window over the bench company's 50,000 items, shown.
bool ProdOpenNew(frmTransProduction& window)
{
    window.setFormType(6);
    window.show();
    QApplication::processEvents();
    SmartComboList* list = window.CellEditorList(prodE::Item);
    return list && list->Rows() == kProdItems + 1;
}

// The item chosen in the item editor of a raw-material line committed into the line: its code,
// stock, name, the item's defaults and the voucher's totals.
void ProdCommitItem(benchmark::State& state)
{
    Books& books = prodBooks();
    if (!ProdBooksReady(books, state))
        return;
    frmTransProduction window;
    if (!ProdOpenNew(window))
        return state.SkipWithError("items not listed");
    SmartComboList* list = window.CellEditorList(prodE::Item);
    int pick = 0;
    for (auto _ : state) {
        state.PauseTiming();
        ProdTypeOnCell(window, 1, prodI::ItemName, 'I');
        list->setRow(1 + (pick++ * 997) % kProdItems);
        state.ResumeTiming();
        window.txtSmartCombo1_LostFocus(prodE::Item);
    }
    if (window.RawGrid().TextMatrix(1, prodI::ItemName).isEmpty())
        state.SkipWithError("item not committed");
}
BENCHMARK(ProdCommitItem)->Unit(benchmark::kMillisecond)->Iterations(50);

// One keystroke in the item editor of a raw-material line, until the list shows the rows of
// the text typed so far.
void ProdItemEditorKeystroke(benchmark::State& state)
{
    Books& books = prodBooks();
    if (!ProdBooksReady(books, state))
        return;
    frmTransProduction window;
    if (!ProdOpenNew(window))
        return state.SkipWithError("items not listed");
    SmartTextBox* editor = window.CellEditor(prodE::Item);
    const QString prefix = QStringLiteral("Item 4321");
    int typed = prefix.size();
    for (auto _ : state) {
        if (typed == prefix.size()) {
            state.PauseTiming();
            editor->hide();
            ProdTypeOnCell(window, 1, prodI::ItemName, 'I');
            QApplication::processEvents();
            typed = 1;
            state.ResumeTiming();
        }
        BenchInvoices::TypeCharacter(editor, prefix.at(typed++));
    }
    if (!editor->text().startsWith(QLatin1Char('I')))
        state.SkipWithError("nothing typed");
}
BENCHMARK(ProdItemEditorKeystroke)->Unit(benchmark::kMillisecond)->Iterations(80);

// A quantity typed into a raw-material line of a stored 300-line production voucher and
// committed: the line worked out again, the cursor on, both grids' totals, the sundries and
// the bill total.
void ProdCommitQuantity(benchmark::State& state)
{
    Books& books = prodBooks();
    if (!ProdBooksReady(books, state))
        return;
    const long code = BenchInvoices::StoreSales(books, 1, 300, 10, QDate(2007, 9, 10), 6, 150);
    if (code == 0)
        return state.SkipWithError("production not stored");
    frmTransProduction window;
    ProdShowStored(window, code);
    int step = 0;
    for (auto _ : state) {
        state.PauseTiming();
        ProdTypeOnCell(window, 1 + step % 150, prodI::Qty, char('1' + step % 9));
        ++step;
        state.ResumeTiming();
        window.txtSmartText1_LostFocus(prodE::ItemNumber);
    }
    if (window.BillAmountLabel()->text().isEmpty())
        state.SkipWithError("no bill");
}
BENCHMARK(ProdCommitQuantity)->Unit(benchmark::kMillisecond)->Iterations(50);

// The list of the sizes of an item kept in 200 sizes, each with its stock in 200 shades, opened
// under a raw-material line (the stock summed by size), and the shades of one size.
void ProdOpenSizeShadeList(benchmark::State& state)
{
    Books& books = prodBooks();
    if (!ProdBooksReady(books, state))
        return;
    dbConnection& db = *books.hub.CompanyConnection();
    const qint32 item = kFirstItem + 37;
    // The sizes and shades are written once: both lists are measured on the company kept for
    // the binary.
    static bool written = false;
    if (!written) {
        written = true;
        dbGroupTransaction group(db);
        for (int n = 0; n < 200; ++n) {
            db.executeNative("INSERT INTO Master (Code, MasterType, Name, CM1, B11) VALUES (?, 51, ?, ?, 0)",
                             {960000 + n, QString("S%1").arg(n, 3, 10, QLatin1Char('0')), n});
            db.executeNative("INSERT INTO Master (Code, MasterType, Name, B11) VALUES (?, 52, ?, 0)",
                             {961000 + n, QString("Shade %1").arg(n, 3, 10, QLatin1Char('0'))});
        }
        const QString year = books.company->CurrentYear();
        for (int size = 0; size < 200; ++size)
            for (int shade = 0; shade < 200; shade += 20)
                db.executeNative("INSERT INTO Trans22 (S1, MasterCode, CM1, CM2, D1) VALUES (?, ?, ?, ?, ?)",
                                 {year, item, 961000 + (shade + size) % 200, 960000 + size, 1 + shade % 7});
        group.commit();
    }
    frmTransProduction window;
    if (!ProdOpenNew(window))
        return state.SkipWithError("items not listed");
    VSFlexGrid& g = window.RawGrid();
    g.setTextMatrix(1, prodI::ItemName, QStringLiteral("Item"));
    g.setTextMatrix(1, prodI::ItemCode, QString::number(item));
    g.setTextMatrix(1, prodI::SizeCode, QString::number(960000 + 7));
    // A key on the raw material makes it the grid the list serves.
    int none = 0;
    window.vsfItemDetail_KeyPress(1, none);
    const bool sizes = state.range(0) == 0;
    for (auto _ : state) {
        g.Select(1, prodI::Size);
        if (!window.OpenShadeList(sizes))
            return state.SkipWithError("nothing listed");
        state.PauseTiming();
        window.ShadeGrid().hide();
        state.ResumeTiming();
    }
    if (window.ShadeGrid().Rows() < (sizes ? 201 : 11))
        state.SkipWithError("not all listed");
}
// 0 the sizes, 1 the shades of one size.
BENCHMARK(ProdOpenSizeShadeList)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(30);

// Page Down and Page Up between two stored production vouchers of 100 lines each (50 produced,
// 50 raw): the next voucher shown with its lines, stock, sundries and totals.
void ProdPageToNextVoucher(benchmark::State& state)
{
    Books& books = prodBooks();
    if (!ProdBooksReady(books, state))
        return;
    const long code = BenchInvoices::StoreSales(books, 2, 100, 10, QDate(2007, 9, 10), 6, 50);
    if (code == 0)
        return state.SkipWithError("production not stored");
    frmTransProduction window;
    ProdShowStored(window, code);
    window.Text(modInvoiceColumns::Header::Narration)->setFocus();
    QApplication::processEvents();
    bool forward = true;
    QString first = window.Text(modInvoiceColumns::Header::VchNo)->text();
    for (auto _ : state) {
        int key = forward ? Qt::Key_PageDown : Qt::Key_PageUp;
        window.Form_KeyDown(key, 0);
        forward = !forward;
    }
    if (window.RawGrid().TextMatrix(50, prodI::ItemName).isEmpty())
        state.SkipWithError("lines not shown");
    if (window.Text(modInvoiceColumns::Header::VchNo)->text() == first && !forward)
        state.SkipWithError("no other voucher shown");
}
BENCHMARK(ProdPageToNextVoucher)->Unit(benchmark::kMillisecond)->Iterations(20);

} // namespace
