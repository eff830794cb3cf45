// The carrier invoice window typed from the keyboard on the bench company (2,000 accounts,
// 50,000 items, a million ledger and stock lines): leaving the party field, an item chosen in
// its editor committed into a line, and one keystroke in the item editor.
#include "BenchBooks.h"
#include "BenchInvoices.h"
#include "SmartComboList.h"
#include "SmartTextBox.h"
#include "clsConstants.h"
#include "frmTransCarrier.h"
#include "modCarrierColumns.h"
#include "modEntryFunction.h"
#include "modInvoiceColumns.h"
#include "ui/VSFlexGrid.h"

#include <QApplication>
#include <QLabel>
#include <benchmark/benchmark.h>

namespace {

constexpr int kCarkAccounts = 2000;
constexpr int kCarkItems = 50000;
constexpr int kCarkRows = 1000000;

namespace carkI = modCarrierColumns::Item;
namespace carkE = modInvoiceColumns::Editor;
namespace carkH = modInvoiceColumns::Header;

bool CarkBooksReady(Books& books, benchmark::State& state)
{
    if (!books.ready) {
        state.SkipWithError("no books");
        return false;
    }
    books.hub.Constants().RefreshConstants();
    BenchInvoices::KeepItemListDesign(books);
    books.company->setLastVoucherDate(QStringLiteral("31/03/2008"));
    return true;
}

// A character typed on a cell of the item grid, as the grid hands it on.
void CarkTypeOnCell(frmTransCarrier& window, int row, int column, char c)
{
    window.ItemGrid().Select(row, column);
    int ascii = c;
    window.vsfItemDetail_KeyPress(ascii);
}

SmartComboList* CarkItemList(frmTransCarrier& window)
{
    return window.findChild<SmartComboList*>(QStringLiteral("vsfSmartCombo1_%1").arg(carkE::Item));
}

// A new carrier window over the bench company, shown, with its item editor opened once (the
// item list is read on first use).
bool CarkOpenNew(frmTransCarrier& window)
{
    window.setFormType(34);
    window.show();
    QApplication::processEvents();
    CarkTypeOnCell(window, 1, carkI::ItemName, 'I');
    QApplication::processEvents();
    SmartComboList* list = CarkItemList(window);
    return list && list->Rows() == kCarkItems + 1;
}

// Leaving the party field of a new carrier invoice: the party taken by its name (argument 0)
// or its alias (argument 1), its code kept, the field showing the name and the balance line
// the party's current balance.
void CarrierLeavePartyField(benchmark::State& state)
{
    Books books(kCarkAccounts, 20, kCarkItems, kCarkRows);
    if (!CarkBooksReady(books, state))
        return;
    books.hub.CompanyConnection()->executeNative("UPDATE Master SET Alias = 'RL-1234' WHERE Code = ?",
                                                 {kFirstAccount + 1234});
    frmTransCarrier window;
    window.setFormType(34);
    window.Form_Load();
    SmartTextBox& party = *window.Combo(carkH::Party);
    SmartComboList& list = *window.ComboList(carkH::Party);
    const QString typed = state.range(0) == 1 ? QStringLiteral("RL-1234") : QStringLiteral("Account 1234");
    for (auto _ : state) {
        modEntryFunction::DataCombo_Let(party, list, typed);
        modEntryFunction::DataCombo_LostFocuse(party, list);
        window.txtSmartCombo_LostFocus(carkH::Party);
        if (party.text() != QLatin1String("Account 1234")
            || window.Label(modInvoiceColumns::Label::Balance)->text() == QLatin1String("Current Balance = 0.00"))
            return state.SkipWithError("party not taken");
    }
}
BENCHMARK(CarrierLeavePartyField)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(50);

// The item chosen in the item editor committed into a line: its code, stock, name, the item's
// defaults and the invoice's totals.
void CarrierCommitItem(benchmark::State& state)
{
    Books books(kCarkAccounts, 20, kCarkItems, kCarkRows);
    if (!CarkBooksReady(books, state))
        return;
    frmTransCarrier window;
    if (!CarkOpenNew(window))
        return state.SkipWithError("items not listed");
    SmartComboList* list = CarkItemList(window);
    int pick = 0;
    for (auto _ : state) {
        state.PauseTiming();
        CarkTypeOnCell(window, 1, carkI::ItemName, 'I');
        list->setRow(1 + (pick++ * 997) % kCarkItems);
        state.ResumeTiming();
        window.txtSmartCombo1_LostFocus(carkE::Item);
    }
    if (window.ItemGrid().TextMatrix(1, carkI::ItemCode).isEmpty())
        state.SkipWithError("item not committed");
}
BENCHMARK(CarrierCommitItem)->Unit(benchmark::kMillisecond)->Iterations(50);

// One keystroke in the item editor, until the list shows the rows of the text typed so far.
void CarrierItemEditorKeystroke(benchmark::State& state)
{
    Books books(kCarkAccounts, 20, kCarkItems, kCarkRows);
    if (!CarkBooksReady(books, state))
        return;
    frmTransCarrier window;
    if (!CarkOpenNew(window))
        return state.SkipWithError("items not listed");
    SmartTextBox* editor = window.CellEditor(carkE::Item);
    const QString prefix = QStringLiteral("Item 4321");
    int typed = prefix.size();
    for (auto _ : state) {
        if (typed == prefix.size()) {
            state.PauseTiming();
            editor->hide();
            CarkTypeOnCell(window, 1, carkI::ItemName, 'I');
            QApplication::processEvents();
            typed = 1;
            state.ResumeTiming();
        }
        BenchInvoices::TypeCharacter(editor, prefix.at(typed++));
    }
    if (!editor->text().startsWith(QLatin1Char('I')))
        state.SkipWithError("nothing typed");
}
BENCHMARK(CarrierItemEditorKeystroke)->Unit(benchmark::kMillisecond)->Iterations(80);

} // namespace
