#include "clsBalanceBooks.h"
#include "clsCompany.h"
#include "clsDataManager.h"
#include "clsMaster.h"
#include "clsMasterItem.h"
#include "clsMasterItemInfo.h"
#include "clsMasterPickList.h"
#include "clsStock.h"
#include "db/dbConnection.h"
#include "db/dbGroupTransaction.h"
#include "modCreateCompany.h"

#include <QDir>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>
#include <memory>

namespace {

constexpr qint32 kFirstGroup = 10000;
constexpr qint32 kFirstAccount = 100000;
constexpr qint32 kFirstItem = 300000;
constexpr qint32 kFirstClass = 5000;

// The books to measure on: the real company creation plus `accounts` accounts in `groups`
// groups under Sundry Debtors, `items` items and `rows` ledger and stock rows in the
// company's first year (half of each kind), `linesPerVoucher` rows to a voucher.
struct Books
{
    Books(int accounts, int groups, int items, int rows, int linesPerVoucher = 20)
    {
        qputenv("DOVRANE_HOME", QFile::encodeName(folder.path()));
        QDir().mkpath(folder.filePath("Data"));
        hub.setDataDirectory(folder.filePath("Data"));
        SetDataManager(&hub);
        modCreateCompany::Install();
        InstallMasters(hub);
        if (!hub.CreateNewCompany("01/04/2007", "01/04/2007"))
            return;
        company = std::make_shared<clsCompany>();
        hub.setCompanyObject(company);
        company->Load1();
        dbConnection& db = *hub.CompanyConnection();
        dbGroupTransaction group(db);
        const QString debtors = db.scalar("SELECT CodeString FROM Master WHERE Code = 27").toString();
        auto code6 = [](qint32 code) { return QString::number(code).rightJustified(6, '0'); };
        for (int g = 0; g < groups; ++g)
            db.executeNative("INSERT INTO Master (Code, MasterType, Name, ParentGrp, CodeString, B11) VALUES (?, 1, ?, 27, ?, 0)",
                             {kFirstGroup + g, QString("Group %1").arg(g), debtors + code6(kFirstGroup + g)});
        for (int a = 0; a < accounts; ++a) {
            const qint32 parent = kFirstGroup + a % groups;
            db.executeNative("INSERT INTO Master (Code, MasterType, Name, ParentGrp, CodeString, B11) VALUES (?, 2, ?, ?, ?, 0)",
                             {kFirstAccount + a, QString("Account %1").arg(a), parent,
                              debtors + code6(parent) + code6(kFirstAccount + a)});
        }
        // Items under the company's item group, each with a brand, product type and style of
        // ten of each, an M.R.P. and tax rates.
        for (int c = 0; c < 10; ++c)
            for (const int type : {101, 102, 103})
                db.executeNative("INSERT INTO Master (Code, MasterType, Name, Alias, B11) VALUES (?, ?, ?, ?, 0)",
                                 {kFirstClass + type * 10 + c, type, QString("Class %1-%2").arg(type).arg(c),
                                  c % 2 ? QVariant(QString("C%1").arg(c)) : QVariant(QString())});
        for (int i = 0; i < items; ++i)
            db.executeNative("INSERT INTO Master (Code, MasterType, Name, ParentGrp, CodeString, B11, CM1, CM7, CM8, CM9, "
                             "D5, D1, D2) VALUES (?, 6, ?, 201, ?, 0, 405, ?, ?, ?, ?, ?, ?)",
                             {kFirstItem + i, QString("Item %1").arg(i), QString("000201") + code6(kFirstItem + i),
                              kFirstClass + 1010 + i % 10, kFirstClass + 1020 + (i / 10) % 10,
                              kFirstClass + 1030 + (i / 100) % 10, 100 + i % 900 + 0.25, double(i % 4 * 4),
                              double(i % 3 * 5)});
        for (int r = 0; r < rows; ++r) {
            const bool ledger = r % 2 == 0;
            const QDate date = QDate(2007, 4, 1).addDays(r % 365);
            const qint32 master = ledger ? kFirstAccount + (r / 2) % accounts : kFirstItem + (r / 2) % items;
            const double value = (r % 3 == 0 ? -1 : 1) * (1 + r % 97);
            db.executeNative("INSERT INTO Trans2 (RecType, VchCode, MasterCode1, VchDate, VchType, Value1, D2, D5) "
                             "VALUES (?, ?, ?, ?, 2, ?, 10, ?)",
                             {ledger ? 1 : 2, r / linesPerVoucher + 1, master, date, value, value * 10});
        }
        group.commit();
        ready = true;
    }
    ~Books()
    {
        hub.closeCompanyConnection();
        hub.setCompanyObject(nullptr);
        SetDataManager(nullptr);
    }
    QTemporaryDir folder;
    clsDataManager hub;
    std::shared_ptr<clsCompany> company;
    bool ready = false;
};

// Sizes: accounts, groups, items, rows (the full size is 100000, 200, 100000, 1000000).
void sizes(benchmark::internal::Benchmark* b) { b->Args({100000, 200, 100000, 1000000}); }

Books& books(const benchmark::State& state)
{
    static std::unique_ptr<Books> made;
    static std::vector<int64_t> madeFor;
    const std::vector<int64_t> want{state.range(0), state.range(1), state.range(2), state.range(3)};
    if (!made || madeFor != want) {
        made.reset();
        made = std::make_unique<Books>(int(want[0]), int(want[1]), int(want[2]), int(want[3]));
        madeFor = want;
    }
    return *made;
}

void GetMasterCode(benchmark::State& state)
{
    if (!books(state).ready)
        return state.SkipWithError("no books");
    clsMaster master;
    int n = 0;
    for (auto _ : state)
        benchmark::DoNotOptimize(master.GetMasterCode(2, QString("Account %1").arg(n++ % 1000 * 97)));
}
BENCHMARK(GetMasterCode)->Apply(sizes)->Unit(benchmark::kMicrosecond);

void ValidMasterName(benchmark::State& state)
{
    if (!books(state).ready)
        return state.SkipWithError("no books");
    clsMaster master;
    for (auto _ : state)
        benchmark::DoNotOptimize(master.ValidMasterName(2, "  account 4242  "));
}
BENCHMARK(ValidMasterName)->Apply(sizes)->Unit(benchmark::kMicrosecond);

void ClosingBalanceOfAnAccount(benchmark::State& state)
{
    if (!books(state).ready)
        return state.SkipWithError("no books");
    clsMaster master;
    for (auto _ : state)
        benchmark::DoNotOptimize(master.GetClosingBalance2(1, kFirstAccount + 17, QDate(2008, 3, 31)));
}
BENCHMARK(ClosingBalanceOfAnAccount)->Apply(sizes)->Unit(benchmark::kMillisecond);

void ClosingBalanceOfSundryDebtors(benchmark::State& state)
{
    if (!books(state).ready)
        return state.SkipWithError("no books");
    clsMaster master;
    for (auto _ : state)
        benchmark::DoNotOptimize(master.GetClosingGroup2(1, 27, QDate(2008, 3, 31)));
}
BENCHMARK(ClosingBalanceOfSundryDebtors)->Apply(sizes)->Unit(benchmark::kMillisecond);

void PostAVoucherOf20Lines(benchmark::State& state)
{
    if (!books(state).ready)
        return state.SkipWithError("no books");
    clsMaster master;
    for (auto _ : state)
        master.UpdateMonthlyBalance1(1, true);
}
BENCHMARK(PostAVoucherOf20Lines)->Apply(sizes)->Unit(benchmark::kMillisecond);

void LoadAccountsList(benchmark::State& state)
{
    if (!books(state).ready)
        return state.SkipWithError("no books");
    clsMasterPickList lists;
    for (auto _ : state)
        benchmark::DoNotOptimize(lists.Load(2, 2));
}
BENCHMARK(LoadAccountsList)->Apply(sizes)->Unit(benchmark::kMillisecond);

void RewriteBooks(benchmark::State& state)
{
    if (!books(state).ready)
        return state.SkipWithError("no books");
    for (auto _ : state)
        clsBalanceBooks().RewriteBooks();
}
BENCHMARK(RewriteBooks)->Apply(sizes)->Unit(benchmark::kMillisecond)->Iterations(1);

void ClosingStockValue(benchmark::State& state)
{
    if (!books(state).ready)
        return state.SkipWithError("no books");
    clsStock stock;
    for (auto _ : state)
        benchmark::DoNotOptimize(stock.GetClosingStockValue(QDate(2007, 4, 1), QDate(2008, 3, 31)));
}
BENCHMARK(ClosingStockValue)->Apply(sizes)->Unit(benchmark::kMillisecond)->Iterations(1);

void SaveANewItem(benchmark::State& state)
{
    if (!books(state).ready)
        return state.SkipWithError("no books");
    int n = 0;
    for (auto _ : state) {
        clsMasterItem item;
        item.setOperationMode(1);
        item.setName1(QString("New Item %1").arg(n++));
        item.setParentGrpCode(201);
        item.setUnitCode(405);
        item.setOpeningBalance(10);
        item.setOpeningValue(500);
        if (!item.Save())
            return state.SkipWithError("save failed");
    }
}
BENCHMARK(SaveANewItem)->Apply(sizes)->Unit(benchmark::kMillisecond);

void SaveAChangedItem(benchmark::State& state)
{
    if (!books(state).ready)
        return state.SkipWithError("no books");
    clsMasterItem item;
    item.setCode(kFirstItem + 4242);
    item.Load1();
    item.setOperationMode(2);
    int n = 0;
    for (auto _ : state) {
        item.setOpeningBalance(++n);
        if (!item.Save())
            return state.SkipWithError("save failed");
    }
}
BENCHMARK(SaveAChangedItem)->Apply(sizes)->Unit(benchmark::kMillisecond);

void ItemPriceList(benchmark::State& state)
{
    if (!books(state).ready)
        return state.SkipWithError("no books");
    clsMasterItemInfo info;
    for (auto _ : state)
        benchmark::DoNotOptimize(info.GetState(QString(), -1, -1, -1, -1, -1, -1, -1, -1, -1, -1));
}
BENCHMARK(ItemPriceList)->Apply(sizes)->Unit(benchmark::kMillisecond);

void UpdateItemPrice(benchmark::State& state)
{
    if (!books(state).ready)
        return state.SkipWithError("no books");
    clsMasterItemInfo info;
    long method = 0;
    // The two rounded formulas, one after the other.
    for (auto _ : state)
        if (!info.UpdateItemPrice(method++ % 2 ? 5 : 1))
            return state.SkipWithError("update failed");
}
BENCHMARK(UpdateItemPrice)->Apply(sizes)->Unit(benchmark::kMillisecond);

void UpdateItemNames(benchmark::State& state)
{
    if (!books(state).ready)
        return state.SkipWithError("no books");
    clsMasterItem items;
    for (auto _ : state)
        benchmark::DoNotOptimize(items.UpdateItemNames());
}
BENCHMARK(UpdateItemNames)->Apply(sizes)->Unit(benchmark::kMillisecond)->Iterations(2);

} // namespace
