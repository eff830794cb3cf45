// The product analysis over the bench company with its inventory (5,000 items, a million Trans2
// rows), the items spread over 200 departments: the valuation of every item and of one
// department, the department report with its valuations, the item report, and the grid fill of
// 5,000 rows with totals. The plan of every statement on Trans2 is printed first (EXPLAIN QUERY
// PLAN); each call is timed cold (first_ms) and warm (median_ms).
#include "BenchCalls.h"
#include "BenchLoads.h"
#include "BenchInventory.h"
#include "BenchPlans.h"
#include "clsDisplayProductAnalysis.h"
#include "frmDisplayProductAnalysis.h"
#include "ui/VSFlexGrid.h"

#include <QApplication>
#include <benchmark/benchmark.h>
#include <functional>
#include <sqlite3.h>

namespace {

constexpr int kPabCalls = 5;
constexpr int kPabAccounts = 2000;
constexpr int kPabDepartments = 200;
// Departments take the codes 30000 to 30199.
constexpr qint32 kPabFirstDepartment = 30000;

// Made once and never deleted, so no destructor of the books runs at exit. A failed creation is
// kept too, and each benchmark then skips itself.
Books& PabBooks()
{
    static Books* books = [] {
        // Books is asked for no items and no rows of its own, because AddInventory brings them.
        auto* made = new Books(kPabAccounts, 20, 0, 0);
        if (made->ready) {
            BenchInventory::AddInventory(*made, kPabAccounts);
            auto db = made->hub.CompanyConnection();
            for (int d = 0; d < kPabDepartments; ++d)
                db->execute(QStringLiteral("INSERT INTO Master (Code, MasterType, Name, B11) VALUES (?, 104, ?, 0)"),
                            {kPabFirstDepartment + d, QStringLiteral("Department %1").arg(d, 3, 10, QLatin1Char('0'))});
            // Must follow AddInventory, as it updates the items that call has added. An item of
            // code 1207 gets 30000 + 7, the department named "Department 007".
            db->execute(QStringLiteral("UPDATE Master SET CM6 = ? + (Code % ?) WHERE MasterType = 6"),
                        {kPabFirstDepartment, kPabDepartments});
        }
        return made;
    }();
    return *books;
}

void PabMeasure(benchmark::State& state, const char* name, const std::function<std::size_t()>& load)
{
    Books& books = PabBooks();
    if (!books.ready)
        return state.SkipWithError("company creation failed");
    BenchMeasureLoad(state, books.hub.CompanyConnection()->handle(), name, kPabCalls, load);
}

// Starting in July rather than April leaves the movements of earlier months outside the period of
// the reports.
const QDate kPabFrom(2007, 7, 1);
const QDate kPabTo(2008, 3, 31);

void ValuationOfAllItems(benchmark::State& state)
{
    PabMeasure(state, "closing value of every item", [] {
        const auto v = clsDisplayProductAnalysis().GetClosingBalance({}, kPabFrom, kPabTo);
        // The valuation is a single result, so the count only says whether there was one: 1 or 0.
        return std::size_t(v ? 1 : 0);
    });
}
BENCHMARK(ValuationOfAllItems)->Unit(benchmark::kMillisecond)->Iterations(1);

void ValuationOfOneDepartment(benchmark::State& state)
{
    PabMeasure(state, "closing value of one department", [] {
        clsDisplayProductAnalysis::Codes codes;
        // Limits the valuation to department 30007, which holds the items whose code leaves 7 when
        // divided by 200, about 25 of the 5,000.
        codes.code[0] = kPabFirstDepartment + 7;
        const auto v = clsDisplayProductAnalysis().GetClosingBalance(codes, kPabFrom, kPabTo);
        return std::size_t(v ? 1 : 0);
    });
}
BENCHMARK(ValuationOfOneDepartment)->Unit(benchmark::kMillisecond)->Iterations(1);

void DepartmentReport(benchmark::State& state)
{
    PabMeasure(state, "PROD_ANA_DEPT from 1 July", [] {
        // The first argument picks the report, 1 for departments here and 5 for items below. The
        // codes after it stay 0.
        const auto rows = clsDisplayProductAnalysis().LoadProductAnalysisItem(1, 0, 0, 0, 0, 0, kPabFrom, kPabTo);
        return rows ? rows->size() : 0;
    });
}
BENCHMARK(DepartmentReport)->Unit(benchmark::kMillisecond)->Iterations(1);

void ItemReport(benchmark::State& state)
{
    PabMeasure(state, "PROD_ANA_ITEM_1 over every item", [] {
        const auto rows = clsDisplayProductAnalysis().LoadProductAnalysisItem(5, 0, 0, 0, 0, 0, kPabFrom, kPabTo);
        return rows ? rows->size() : 0;
    });
}
BENCHMARK(ItemReport)->Unit(benchmark::kMillisecond)->Iterations(1);

// Times the grid alone: the rows are made in memory before the timing, and the window is opened
// once.
void FillOf5000Rows(benchmark::State& state)
{
    Books& books = PabBooks();
    if (!books.ready)
        return state.SkipWithError("company creation failed");
    clsDisplayProductAnalysis::Rows rows;
    for (int i = 0; i < 5000; ++i) {
        clsDisplayProductAnalysis row;
        row.setMasterCode(i + 1);
        row.setMasterName(QStringLiteral("Item %1").arg(i, 5, 10, QLatin1Char('0')));
        // The differing cycle lengths vary the mix of figures from row to row, zeros included. Row
        // 40 opens with 3 pieces worth 37.5, buys 7 for 92.75, sells 5 for 97.5 and closes at 110.
        row.setOpeningQty(i % 37);
        row.setOpeningAmt((i % 37) * 12.5);
        row.setPurchaseQty(i % 11);
        row.setPurchaseAmt((i % 11) * 13.25);
        row.setSalesQty(i % 7);
        row.setSalesAmt((i % 7) * 19.5);
        row.setClosingAmt((i % 29) * 10.0);
        row.setConsumptionAmt((i % 7) * 12.0);
        rows.push_back(row);
    }
    frmDisplayProductAnalysis window;
    window.setProperty("FormType", QStringLiteral("PROD_ANA_ITEM_1"));
    window.show();
    QApplication::processEvents();
    // The same window is filled each time, so every call after the first starts from a grid that
    // already holds the rows.
    BenchFirstAndMedian(state, kPabCalls, nullptr, [&] { window.FillDisplayGrid(rows); });
    state.counters["rows"] = double(window.Grid()->Rows());
}
BENCHMARK(FillOf5000Rows)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace
