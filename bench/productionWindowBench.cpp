#include "BenchBooks.h"
#include "BenchCalls.h"
#include "BenchInvoices.h"
#include "BenchPlans.h"
#include "SmartComboList.h"
#include "SmartTextBox.h"
#include "clsConstants.h"
#include "clsInformation.h"
#include "frmTransProduction.h"
#include "modEntryFunction.h"
#include "modProductionColumns.h"
#include "ui/VSFlexGrid.h"

#include <QCoreApplication>
#include <QLabel>
#include <benchmark/benchmark.h>
#include <chrono>
#include <optional>
#include <sqlite3.h>
#include <string>

namespace {

constexpr int kAccounts = 2000;
constexpr int kItems = 50000;
constexpr int kRows = 1000000;

namespace I = modProductionColumns::Item;

using Clock = std::chrono::steady_clock;

double MsSince(Clock::time_point start)
{
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// The first of the timed commands and the median of the others, as BenchCalls.h reports them.
void ReportFirstAndMedian(benchmark::State& state, const std::vector<double>& ms)
{
    if (ms.empty())
        return;
    const auto [first, median] = BenchFirstAndMedianOf(ms);
    state.counters["first_ms"] = first;
    state.counters["median_ms"] = median;
}

// A production voucher of 300 lines (150 goods produced, 150 raw materials) and 10 sundries
// stored through the invoice records; its code, 0 when it was not stored.
long StoreProduction(Books& books)
{
    return BenchInvoices::StoreSales(books, 1, 300, 10, QDate(2007, 9, 10), 6, 150);
}

// The stored voucher opened in the production window until it is ready for keys: its lists,
// the header, both grids' lines with their stock, the sundries and the totals.
void OpenStoredProduction(benchmark::State& state)
{
    Books books(kAccounts, 20, kItems, kRows);
    if (books.ready)
        books.Reopen();
    if (!books.ready)
        return state.SkipWithError("no books");
    books.hub.Constants().RefreshConstants();
    const long code = StoreProduction(books);
    if (code == 0)
        return state.SkipWithError("production not stored");
    const auto open = [code] {
        frmTransProduction window;
        window.setFormType(6);
        window.setInvoiceCode(int(code));
        window.show();
        QCoreApplication::processEvents();
        return !window.RawGrid().TextMatrix(150, I::ItemName).isEmpty();
    };
    BenchPrintPlans(books.hub.CompanyConnection()->handle(), "open: plans", "Trans2", [&] { open(); });
    std::vector<double> ms;
    for (auto _ : state) {
        const auto start = Clock::now();
        if (!open())
            return state.SkipWithError("lines not shown");
        ms.push_back(MsSince(start));
    }
    ReportFirstAndMedian(state, ms);
}
BENCHMARK(OpenStoredProduction)->Unit(benchmark::kMillisecond)->Iterations(10);

// One raw-material amount changed in that window and everything worked out again: both grids'
// totals, two passes over the sundries and the bill total.
void RecalculateOneCell(benchmark::State& state)
{
    Books books(kAccounts, 20, kItems, kRows);
    if (books.ready)
        books.Reopen();
    if (!books.ready)
        return state.SkipWithError("no books");
    books.hub.Constants().RefreshConstants();
    const long code = StoreProduction(books);
    if (code == 0)
        return state.SkipWithError("production not stored");
    frmTransProduction window;
    window.setFormType(6);
    window.setInvoiceCode(int(code));
    window.Form_Load();
    int step = 0;
    for (auto _ : state) {
        window.RawGrid().setTextMatrix(1, I::Amount, QString::number(100 + ++step));
        window.CalculateProduction();
        if (window.BillAmountLabel()->text().isEmpty())
            return state.SkipWithError("no bill");
    }
}
BENCHMARK(RecalculateOneCell)->Unit(benchmark::kMillisecond)->Iterations(50);

// Every message answered by its first button (OK, Yes), as a user who confirms.
struct ProdConfirmAll
{
    ProdConfirmAll() { clsInformation::SetAnswerer([](const InformationMessage&) { return 0; }); }
    ~ProdConfirmAll() { clsInformation::SetAnswerer(nullptr); }
};

// The window's first material centre chosen from its list (the stored voucher's account is none).
void ChooseCentre(frmTransProduction& window)
{
    SmartTextBox& field = *window.Combo(frmTransProduction::FirstCentreField);
    SmartComboList& list = *window.ComboList(frmTransProduction::FirstCentreField);
    modEntryFunction::DataCombo_Let(field, list, list.TextMatrix(0, 0));
}

// The stored voucher saved again from its window (modify) or deleted from it: the command
// alone is measured.
void StoreProductionFromWindow(benchmark::State& state)
{
    Books books(kAccounts, 20, kItems, kRows);
    if (books.ready)
        books.Reopen();
    if (!books.ready)
        return state.SkipWithError("no books");
    books.hub.Constants().RefreshConstants();
    long code = StoreProduction(books);
    if (code == 0)
        return state.SkipWithError("production not stored");
    ProdConfirmAll confirm;
    // 2: the reference of the same run, the copy's rows deleted by plain statements in one
    // transaction (without the program's checks and balances).
    const bool plain = state.range(0) == 2;
    const bool deleting = state.range(0) >= 1;
    int number = 0;
    bool printed = false;
    std::vector<double> ms;
    std::vector<double> written;
    std::vector<double> read;
    for (auto _ : state) {
        state.PauseTiming();
        long target = code;
        if (deleting) {
            // A copy of its own to delete.
            frmTransProduction copy;
            copy.setFormType(6);
            copy.setInvoiceCode(int(code));
            copy.setSecondCopy(true);
            copy.Form_Load();
            ChooseCentre(copy);
            copy.Text(2)->setText(QString("X-%1").arg(++number));
            if (!copy.SaveCommand())
                return state.SkipWithError("copy not stored");
            target = copy.objTransInvoiceMaster().Code();
        }
        frmTransProduction window;
        window.setFormType(6);
        window.setInvoiceCode(int(target));
        window.Form_Load();
        ChooseCentre(window);
        // The user reads the voucher before the command.
        BenchIdle();
        state.ResumeTiming();
        const auto start = Clock::now();
        // The first command's statements are timed by the database and printed with their plans.
        std::optional<BenchStatementTimes> times;
        if (number <= 1 && !printed)
            times.emplace(books.hub.CompanyConnection()->handle());
        const BenchPageCounts pages(books.hub.CompanyConnection()->handle());
        if (plain) {
            const std::string code = std::to_string(target);
            std::string sql = "BEGIN;";
            for (const char* table : {"Trans2", "Trans1", "BillingDet", "VchOtherInfo"})
                sql += std::string("DELETE FROM ") + table + " WHERE VchCode = " + code + ";";
            sql += "COMMIT;";
            if (sqlite3_exec(books.hub.CompanyConnection()->handle(), sql.c_str(), nullptr, nullptr, nullptr) != SQLITE_OK)
                return state.SkipWithError("the statements failed");
        } else if (!(deleting ? window.DeleteCommand() : window.SaveCommand()))
            return state.SkipWithError("command refused");
        ms.push_back(MsSince(start));
        written.push_back(pages.written());
        read.push_back(pages.read());
        if (times) {
            state.PauseTiming();
            times->print(plain ? "plain delete" : deleting ? "delete" : "save", 1);
            times.reset();
            printed = true;
            state.ResumeTiming();
        }
    }
    ReportFirstAndMedian(state, ms);
    // The pages of one command: its log writes and its reads past the cache.
    if (!written.empty()) {
        state.counters["pages_written"] = BenchFirstAndMedianOf(written).second;
        state.counters["pages_read"] = BenchFirstAndMedianOf(read).second;
    }
}
// 0 modify, 1 delete, 2 the plain statements' delete.
BENCHMARK(StoreProductionFromWindow)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond)->Iterations(10);

} // namespace
