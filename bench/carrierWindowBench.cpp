// The carrier invoice window on the bench company (2,000 accounts, 50,000 items, a million
// ledger and stock lines): a new window ready for keys, and a stored invoice of 100 lines and
// 5 sundries shown.
#include "BenchBooks.h"
#include "SmartComboList.h"
#include "SmartTextBox.h"
#include "clsInformation.h"
#include "frmTransCarrier.h"
#include "modCarrierColumns.h"
#include "modEntryFunction.h"
#include "modInvoiceColumns.h"
#include "ui/VSFlexGrid.h"

#include <QCoreApplication>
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

// A carrier invoice of 100 lines and 5 sundries keyed into a new window and saved; its code.
long StoreCarrier(Books& books)
{
    books.hub.CompanyConnection()->execute(
        "INSERT INTO Master (Code, MasterType, Name, CM3, CM4) VALUES (?, 9, 'Freight', ?, ?)",
        {kCarSundry, kFirstAccount + 1, kFirstAccount + 2});
    CarConfirmAll confirm;
    frmTransCarrier window;
    window.setFormType(34);
    window.Form_Load();
    SmartComboList& parties = *window.ComboList(modInvoiceColumns::Header::Party);
    modEntryFunction::DataCombo_Let(*window.Combo(modInvoiceColumns::Header::Party), parties, parties.TextMatrix(0, 0));
    VSFlexGrid& g = window.ItemGrid();
    for (int r = 1; r <= 100; ++r)
        for (const auto& [c, text] : {std::pair{I::ItemName, QString("Carton lot %1").arg(r)}, {I::ShortNarr1, QString("M%1").arg(r)},
                                      {I::ShortNarr2, QString("Box")}, {I::Qty, QString::number(r % 7 + 1)},
                                      {I::Price, QString("12.50")}, {I::Amount, QString::number((r % 7 + 1) * 12.5, 'f', 2)}})
            g.setTextMatrix(r, c, text);
    VSFlexGrid& s = window.SundryGrid();
    for (int r = 1; r <= 5; ++r)
        for (const auto& [c, text] : {std::pair{S::Name, QString("Freight")}, {S::Code, QString::number(kCarSundry)},
                                      {S::Amount, QString::number(r * 10)}, {S::Type, QString("A")}, {S::On, QString("A")},
                                      {S::PercentCalculate, QString("100")}})
            s.setTextMatrix(r, c, text);
    window.DoAmountCalculation();
    if (!window.SaveCommand())
        return 0;
    return long(books.hub.CompanyConnection()->scalar("SELECT MAX(VchCode) FROM Trans1 WHERE VchType = 34").toLongLong());
}

// A new carrier window until it is ready for keys: its layout, lists, the proposed date and
// number and the last invoice's sundries.
void NewCarrierWindow(benchmark::State& state)
{
    Books books(kCarAccounts, 20, kCarItems, kCarRows);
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
    Books books(kCarAccounts, 20, kCarItems, kCarRows);
    if (!books.ready)
        return state.SkipWithError("no books");
    books.hub.Constants().RefreshConstants();
    const long code = StoreCarrier(books);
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

} // namespace
