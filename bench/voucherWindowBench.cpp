#include "BenchBooks.h"
#include "SmartComboList.h"
#include "clsConstants.h"
#include "frmTransVoucherAdd.h"
#include "ui/VSFlexGrid.h"

#include <benchmark/benchmark.h>

namespace {

// 10,000 accounts: the accounting voucher window's account list narrowed to the type and the
// side of a line, as it is on every line, side change and type switch.
void FilterAccountList(benchmark::State& state)
{
    Books books(int(state.range(0)), 20, 0, 0);
    if (!books.ready)
        return state.SkipWithError("no books");
    books.hub.Constants().RefreshConstants();
    frmTransVoucherAdd window;
    window.setFormType(14);
    window.LoadAccountList();
    if (window.AccountList()->Rows() < state.range(0))
        return state.SkipWithError("accounts not listed");
    VSFlexGrid* grid = window.VoucherGrid();
    int row = 1;
    for (auto _ : state) {
        // Receipt lines: credit on line 1, cash or bank on line 2, anything but stock below.
        grid->setTextMatrix(row, frmTransVoucherAdd::ColSide, row == 1 ? "C" : "D");
        grid->Select(row, frmTransVoucherAdd::ColAccount);
        window.FilterAccountList(false);
        row = row % 3 + 1;
    }
}
BENCHMARK(FilterAccountList)->Arg(10000)->Unit(benchmark::kMillisecond);

} // namespace
