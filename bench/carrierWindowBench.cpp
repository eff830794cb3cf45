// The carrier invoice window on the bench company (2,000 accounts, 50,000 items, a million
// ledger and stock lines): a new window ready for keys, a stored invoice of 100 lines and 5
// sundries shown, one cell of a 300-line invoice with 20 sundries worked out again, a line
// repeated into line 300 with Alt+E and the first of 300 lines deleted with Delete (each under
// 10 ms), and an invoice of 20 lines, 3 sundries and a reference saved again from its window.
#include "BenchBooks.h"
#include "SmartComboList.h"
#include "SmartTextBox.h"
#include "clsConstants.h"
#include "clsInformation.h"
#include "frmTransBillByBill.h"
#include "frmTransCarrier.h"
#include "modCarrierColumns.h"
#include "modEntryFunction.h"
#include "modInvoiceColumns.h"
#include "ui/VSFlexGrid.h"

#include <QApplication>
#include <QCoreApplication>
#include <QKeyEvent>
#include <benchmark/benchmark.h>

namespace {

constexpr int kCarAccounts = 2000;
constexpr int kCarItems = 50000;
constexpr int kCarRows = 1000000;
constexpr qint32 kCarSundry = 900201;

namespace I = modCarrierColumns::Item;
namespace S = modInvoiceColumns::Sundry;

// Every message answered by its first button (OK, Yes), as a user who confirms.
struct CarConfirmAll
{
    CarConfirmAll() { clsInformation::SetAnswerer([](const InformationMessage&) { return 0; }); }
    ~CarConfirmAll() { clsInformation::SetAnswerer(nullptr); }
};

// Lines 1 to `lines` of a carrier invoice and `sundries` sundries (a freight, then percentages
// of the running total) keyed into a window with its first party chosen.
void KeyCarrier(frmTransCarrier& window, int lines, int sundries)
{
    SmartComboList& parties = *window.ComboList(modInvoiceColumns::Header::Party);
    modEntryFunction::DataCombo_Let(*window.Combo(modInvoiceColumns::Header::Party), parties, parties.TextMatrix(0, 0));
    VSFlexGrid& g = window.ItemGrid();
    for (int r = 1; r <= lines; ++r)
        for (const auto& [c, text] : {std::pair{I::ItemName, QString("Carton lot %1").arg(r)}, {I::ShortNarr1, QString("M%1").arg(r)},
                                      {I::ShortNarr2, QString("Box")}, {I::Qty, QString::number(r % 7 + 1)},
                                      {I::Price, QString("12.50")}, {I::Amount, QString::number((r % 7 + 1) * 12.5, 'f', 2)}})
            g.setTextMatrix(r, c, text);
    VSFlexGrid& s = window.SundryGrid();
    for (int r = 1; r <= sundries; ++r)
        for (const auto& [c, text] : {std::pair{S::Name, QString("Freight")}, {S::Code, QString::number(kCarSundry)},
                                      {S::Amount, QString::number(r * 10)}, {S::Type, QString("A")},
                                      {S::On, QString(r == 1 ? "A" : "P")}, {S::PercentOn, QString("T")},
                                      {S::Percent, QString("1")}, {S::RoundOffIn, QString("None")},
                                      {S::PercentCalculate, QString("100")}})
            s.setTextMatrix(r, c, text);
    window.DoAmountCalculation();
}

// A carrier invoice keyed into a new window and saved; its code.
// The bench company of a million rows, made once for the binary and kept for the whole run.
Books& carrierBooks()
{
    static Books* books = new Books(kCarAccounts, 20, kCarItems, kCarRows);
    return *books;
}

long StoreCarrier(Books& books, int lines, int sundries)
{
    books.hub.CompanyConnection()->execute(
        "INSERT OR IGNORE INTO Master (Code, MasterType, Name, CM3, CM4) VALUES (?, 9, 'Freight', ?, ?)",
        {kCarSundry, kFirstAccount + 1, kFirstAccount + 2});
    CarConfirmAll confirm;
    frmTransCarrier window;
    window.setFormType(34);
    window.Form_Load();
    KeyCarrier(window, lines, sundries);
    if (!window.SaveCommand())
        return 0;
    return long(books.hub.CompanyConnection()->scalar("SELECT MAX(VchCode) FROM Trans1 WHERE VchType = 34").toLongLong());
}

// A new carrier window until it is ready for keys: its layout, lists, the proposed date and
// number and the last invoice's sundries.
void NewCarrierWindow(benchmark::State& state)
{
    Books& books = carrierBooks();
    if (!books.ready)
        return state.SkipWithError("no books");
    books.hub.Constants().RefreshConstants();
    for (auto _ : state) {
        frmTransCarrier window;
        window.setFormType(34);
        window.show();
        QCoreApplication::processEvents();
        if (window.Text(modInvoiceColumns::Header::VchNo)->text().isEmpty())
            return state.SkipWithError("no number proposed");
    }
}
BENCHMARK(NewCarrierWindow)->Unit(benchmark::kMillisecond)->Iterations(10);

// The stored invoice opened until it is ready for keys: header, 100 lines with their stock,
// 5 sundries and the totals.
void OpenStoredCarrier(benchmark::State& state)
{
    Books& books = carrierBooks();
    if (!books.ready)
        return state.SkipWithError("no books");
    books.hub.Constants().RefreshConstants();
    const long code = StoreCarrier(books, 100, 5);
    if (code == 0)
        return state.SkipWithError("carrier invoice not stored");
    for (auto _ : state) {
        frmTransCarrier window;
        window.setFormType(34);
        window.setInvoiceCode(int(code));
        window.show();
        QCoreApplication::processEvents();
        if (window.ItemGrid().TextMatrix(100, I::ItemName).isEmpty() || window.SundryGrid().TextMatrix(5, S::Name).isEmpty())
            return state.SkipWithError("lines not shown");
    }
}
BENCHMARK(OpenStoredCarrier)->Unit(benchmark::kMillisecond)->Iterations(10);

// One amount of a 300-line invoice with 20 sundries changed and everything worked out again:
// the column totals, two passes over the sundries and the bill total.
void RecalculateOneCarrierCell(benchmark::State& state)
{
    Books& books = carrierBooks();
    if (!books.ready)
        return state.SkipWithError("no books");
    books.hub.Constants().RefreshConstants();
    frmTransCarrier window;
    window.setFormType(34);
    window.Form_Load();
    KeyCarrier(window, 300, 20);
    int step = 0;
    for (auto _ : state) {
        window.ItemGrid().setTextMatrix(1, I::Amount, QString::number(100 + ++step));
        window.DoAmountCalculation();
        if (window.BillAmountLabel()->text().isEmpty())
            return state.SkipWithError("no bill");
    }
}
BENCHMARK(RecalculateOneCarrierCell)->Unit(benchmark::kMillisecond)->Iterations(50);

// A key pressed and released in a control, as the keyboard delivers it.
void CarKey(QWidget* at, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QKeyEvent press(QEvent::KeyPress, key, modifiers);
    QApplication::sendEvent(at, &press);
    QKeyEvent release(QEvent::KeyRelease, key, modifiers);
    QApplication::sendEvent(at, &release);
}

// A line key on a full invoice of 300 lines and 20 sundries, pressed in the item grid:
// range(0) 0 Alt+E on the empty line 300 (the line above repeated into it), 1 Delete on line 1
// (the 299 lines below move up; the question answered Yes). Only the key is measured.
void CarrierLineKey(benchmark::State& state)
{
    Books& books = carrierBooks();
    if (!books.ready)
        return state.SkipWithError("no books");
    books.hub.Constants().RefreshConstants();
    CarConfirmAll confirm;
    frmTransCarrier window;
    window.setFormType(34);
    window.Form_Load();
    const bool repeat = state.range(0) == 0;
    VSFlexGrid& g = window.ItemGrid();
    for (auto _ : state) {
        state.PauseTiming();
        KeyCarrier(window, repeat ? 299 : 300, 20);
        g.Select(repeat ? 300 : 1, I::Qty);
        state.ResumeTiming();
        if (repeat)
            CarKey(&g, Qt::Key_E, Qt::AltModifier);
        else
            CarKey(&g, Qt::Key_Delete);
        state.PauseTiming();
        const bool done = repeat ? !g.TextMatrix(300, I::ItemName).isEmpty() : g.TextMatrix(300, I::ItemName).isEmpty();
        if (!done)
            return state.SkipWithError("the key changed nothing");
        for (int c = 1; c < g.Cols(); ++c)
            g.setTextMatrix(300, c, QString());
        state.ResumeTiming();
    }
}
BENCHMARK(CarrierLineKey)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(20);

// A stored invoice of 20 lines, 3 sundries and a bill reference saved again from its window
// (header, lines, sundries, other information and the reference in one transaction): the save
// alone is measured.
void SaveCarrierFromWindow(benchmark::State& state)
{
    Books& books = carrierBooks();
    if (!books.ready)
        return state.SkipWithError("no books");
    books.hub.Constants().RefreshConstants();
    const long code = StoreCarrier(books, 20, 3);
    if (code == 0)
        return state.SkipWithError("carrier invoice not stored");
    CarConfirmAll confirm;
    for (auto _ : state) {
        state.PauseTiming();
        frmTransCarrier window;
        window.setFormType(34);
        window.setInvoiceCode(int(code));
        window.Form_Load();
        frmTransBillByBill* refs = window.BillByBillWindow();
        if (!refs)
            return state.SkipWithError("no reference window");
        using B = frmTransBillByBill;
        const long party = window.objTransCarrierMaster().AccountCode();
        for (const auto& [c, text] : {std::pair{B::ColMethod, QString("New Ref")}, {B::ColName, QString("C-1")},
                                      {B::ColDueDate, QString("15-10-2007")}, {B::ColAmount, QString("100.00")},
                                      {B::ColSide, QString("Dr")}, {B::ColLine, QString("1")},
                                      {B::ColAccount, QString::number(party)}, {B::ColMethodCode, QString("3")}})
            refs->Grid().setTextMatrix(1, c, text);
        refs->setAccountCode(int(party));
        state.ResumeTiming();
        if (!window.SaveCommand())
            return state.SkipWithError("save refused");
    }
}
BENCHMARK(SaveCarrierFromWindow)->Unit(benchmark::kMillisecond)->Iterations(10);

} // namespace
