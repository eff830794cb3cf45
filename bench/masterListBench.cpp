// The master lists and the customer window on the bench company with 2,000 accounts (with
// opening balances), 5,000 items (with opening stock) and 20,000 customers in 500 cities:
// the item, account and customer lists opened and filled, the customer window opened on a
// customer and saved, the customers' GetState, the PIN and STD code a city proposes, every
// item's price updated by a method, every item's name rebuilt, and the item list printed.
#include "BenchBooks.h"
#include "SmartTextBox.h"
#include "clsInformation.h"
#include "clsMasterCustomer.h"
#include "clsMasterItem.h"
#include "clsMasterItemInfo.h"
#include "frmMasterCustomer.h"
#include "frmMasterList.h"

#include <benchmark/benchmark.h>
#include <memory>

namespace {

constexpr int kMlbAccounts = 2000;
constexpr int kMlbItems = 5000;
constexpr int kMlbCustomers = 20000;
constexpr int kMlbCities = 500;
constexpr qint32 kMlbFirstCity = 700000;
constexpr qint32 kMlbFirstCustomer = 800000;
constexpr qint32 kMlbCategory = 790000;

Books& mlbBooks()
{
    static std::unique_ptr<Books> made;
    if (made)
        return *made;
    made = std::make_unique<Books>(kMlbAccounts, 20, kMlbItems, 0);
    if (!made->ready)
        return *made;
    dbConnection& db = *made->hub.CompanyConnection();
    dbGroupTransaction group(db);
    for (int a = 0; a < kMlbAccounts; ++a)
        db.executeNative("INSERT INTO Trans21 (MasterCode, MasterType, S1, S2, D1) VALUES (?, 2, '2007', 'OPBAL', ?)",
                         {kFirstAccount + a, double((a % 7) - 3) * 1000.5});
    for (int i = 0; i < kMlbItems; ++i)
        db.executeNative(
            "INSERT INTO Trans21 (MasterCode, MasterType, S1, S2, D1, D15) VALUES (?, 6, '2007', 'OPBAL', ?, ?)",
            {kFirstItem + i, double(i % 50), double(i % 50) * 12.5});
    db.executeNative("INSERT INTO Master (Code, MasterType, Name, B11) VALUES (?, 108, 'Retail', 0)", {kMlbCategory});
    for (int c = 0; c < kMlbCities; ++c)
        db.executeNative("INSERT INTO Master (Code, MasterType, Name, B11) VALUES (?, 105, ?, 0)",
                         {kMlbFirstCity + c, QString("City %1").arg(c)});
    for (int n = 0; n < kMlbCustomers; ++n) {
        const qint32 code = kMlbFirstCustomer + n;
        db.executeNative("INSERT INTO Master (Code, MasterType, Name, S1, CM1, CM4, B11) VALUES (?, 109, ?, 'Mr.', ?, ?, 0)",
                         {code, QString("Customer %1").arg(n), kMlbCategory, kMlbFirstCity + n % kMlbCities});
        db.executeNative("INSERT INTO MasterAddressInfo (MasterCode, S21, S11, S14, S1, S5, S15) "
                         "VALUES (?, ?, ?, ?, ?, '7', ?)",
                         {code, QString("House %1").arg(n), QString("0141-%1").arg(n), QString("98%1").arg(n),
                          QString("3020%1").arg(n % 100), n % 1000 == 0 ? QString("WISH %1").arg(n) : QString()});
    }
    db.executeNative("INSERT INTO Master (Code, MasterType, Name, CM1, B11) VALUES (799999, 51, '7', 7, 0)", {});
    group.commit();
    return *made;
}

void OpenList(benchmark::State& state, int formType, int expected)
{
    if (!mlbBooks().ready)
        return state.SkipWithError("no books");
    for (auto _ : state) {
        frmMasterList list;
        list.setFormType(formType);
        list.show();
        if (list.ListedCount() < expected)
            return state.SkipWithError("not listed");
        list.hide();
    }
}

void OpenTheItemList(benchmark::State& state)
{
    OpenList(state, 6, kMlbItems);
}
BENCHMARK(OpenTheItemList)->Unit(benchmark::kMillisecond)->Iterations(10);

void OpenTheAccountList(benchmark::State& state)
{
    OpenList(state, 2, kMlbAccounts);
}
BENCHMARK(OpenTheAccountList)->Unit(benchmark::kMillisecond)->Iterations(10);

void OpenTheCustomerList(benchmark::State& state)
{
    OpenList(state, 109, kMlbCustomers);
}
BENCHMARK(OpenTheCustomerList)->Unit(benchmark::kMillisecond)->Iterations(10);

// The customer window on a customer in the middle of the list.
void OpenTheCustomerWindowOnACustomer(benchmark::State& state)
{
    if (!mlbBooks().ready)
        return state.SkipWithError("no books");
    for (auto _ : state) {
        frmMasterCustomer window;
        window.setCode(kMlbFirstCustomer + 12345);
        window.setName1(QStringLiteral("Customer 12345"));
        window.setSubForm(true);
        window.show();
        if (window.NameField()->Text() != QStringLiteral("Customer 12345"))
            return state.SkipWithError("not loaded");
    }
}
BENCHMARK(OpenTheCustomerWindowOnACustomer)->Unit(benchmark::kMillisecond)->Iterations(20);

// A customer's change saved from the window (master and address row together).
void SaveACustomer(benchmark::State& state)
{
    if (!mlbBooks().ready)
        return state.SkipWithError("no books");
    clsInformation::SetAnswerer([](const InformationMessage&) { return 0; });
    for (auto _ : state) {
        state.PauseTiming();
        auto window = std::make_unique<frmMasterCustomer>();
        window->setCode(kMlbFirstCustomer + 12345);
        window->setName1(QStringLiteral("Customer 12345"));
        window->setSubForm(true);
        window->show();
        state.ResumeTiming();
        if (!window->SaveRecord())
            return state.SkipWithError("not saved");
    }
    clsInformation::SetAnswerer(nullptr);
}
BENCHMARK(SaveACustomer)->Unit(benchmark::kMillisecond)->Iterations(20);

void ReadEveryCustomer(benchmark::State& state)
{
    if (!mlbBooks().ready)
        return state.SkipWithError("no books");
    clsMasterCustomer customers;
    for (auto _ : state) {
        if (customers.GetState().size() != size_t(kMlbCustomers))
            return state.SkipWithError("not every customer");
    }
}
BENCHMARK(ReadEveryCustomer)->Unit(benchmark::kMillisecond)->Iterations(10);

// What leaving the city field proposes: the city's newest PIN and STD code.
void ProposePinAndStdCode(benchmark::State& state)
{
    if (!mlbBooks().ready)
        return state.SkipWithError("no books");
    for (auto _ : state) {
        const QString pin = clsMasterCustomer::GetCityPINCode(kMlbFirstCity + 250);
        const QString std = clsMasterCustomer::GetCitySTDCode(kMlbFirstCity + 250);
        if (pin.isEmpty() || std.isEmpty())
            return state.SkipWithError("nothing proposed");
    }
}
BENCHMARK(ProposePinAndStdCode)->Unit(benchmark::kMillisecond)->Iterations(50);

// Every item's sale price set to its M.R.P. in one statement.
void UpdateEveryItemPrice(benchmark::State& state)
{
    if (!mlbBooks().ready)
        return state.SkipWithError("no books");
    clsMasterItemInfo items;
    for (auto _ : state) {
        if (!items.UpdateItemPrice(2))
            return state.SkipWithError("not updated");
    }
}
BENCHMARK(UpdateEveryItemPrice)->Unit(benchmark::kMillisecond)->Iterations(10);

// Every item renamed from its brand, product type and style (each item has all three).
void RebuildEveryItemName(benchmark::State& state)
{
    if (!mlbBooks().ready)
        return state.SkipWithError("no books");
    clsMasterItem items;
    for (auto _ : state) {
        if (items.UpdateItemNames() < 0)
            return state.SkipWithError("not rebuilt");
    }
}
BENCHMARK(RebuildEveryItemName)->Unit(benchmark::kMillisecond)->Iterations(5);

// The item list's print file written from its filled grid.
void PrintTheItemList(benchmark::State& state)
{
    if (!mlbBooks().ready)
        return state.SkipWithError("no books");
    frmMasterList list;
    list.setFormType(6);
    list.show();
    if (list.ListedCount() < kMlbItems)
        return state.SkipWithError("not listed");
    PrintOptions options;
    options.ReportTitle = list.MasterListTitle();
    for (auto _ : state)
        list.PrintMasterList(options);
}
BENCHMARK(PrintTheItemList)->Unit(benchmark::kMillisecond)->Iterations(10);

} // namespace
