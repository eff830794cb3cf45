// The account summary window over the bench company: Enter on a month of the cash account's
// monthly summary (a ledger of 100,000 entries through the year) opens the account books of
// that month, loaded, and comes back to the reloaded summary; and the transaction summary's
// print file of 2,000 accounts. Each times several calls: the first from an empty page cache
// (first_ms), the median of the others (median_ms).
#include "BenchAccBooks.h"
#include "BenchCalls.h"
#include "IPrintRows.h"
#include "clsAccSummaryPrint.h"
#include "clsReportRows.h"
#include "frmDisplayAccountSummary.h"
#include "frmDisplayAccountBooks.h"
#include "modReportWindows.h"
#include "ui/VSFlexGrid.h"

#include <sqlite3.h>

#include <QApplication>
#include <QKeyEvent>
#include <QTimer>
#include <benchmark/benchmark.h>
#include <memory>

namespace {

using namespace BenchAccBooks;

void BM_MonthlySummaryEnterIntoTheMonthsLedger(benchmark::State& state)
{
    if (!Ready(state))
        return;
    modReportWindows::Register();
    accBooks().books.hub.SelectedCompanies().clear();
    frmDisplayAccountSummary summary;
    summary.setFormType(3);
    summary.setAccountCode(kCashAccount);
    summary.setAccountName(QStringLiteral("Cash"));
    summary.show();
    QApplication::processEvents();
    VSFlexGrid* grid = summary.Grid();
    if (grid->Rows() < 2) {
        state.SkipWithError("no months in the summary");
        return;
    }
    // The book closes as soon as it is up: its loading is done in its showing.
    int bookRows = 0;
    const auto closeBook = [&] {
        QTimer::singleShot(0, [&] {
            if (auto* book = qobject_cast<frmDisplayAccountBooks*>(QApplication::activeModalWidget())) {
                bookRows = book->Grid()->Rows();
                book->close();
            }
        });
    };
    BenchFirstAndMedian(state, 5, ColdCache, [&] {
        grid->Select(grid->Rows() / 2, 1);
        closeBook();
        QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
        QApplication::sendEvent(grid, &enter);
    });
    state.counters["book_rows"] = bookRows;
}
BENCHMARK(BM_MonthlySummaryEnterIntoTheMonthsLedger)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_TransactionSummaryPrintOf2000Accounts(benchmark::State& state)
{
    if (!Ready(state))
        return;
    static const char* const headings[] = {
        "Account Name",     "Opening Bal.",    "Sales(Debit)",    "Sales(Credit)",   "Purchase(Debit)",
        "Purchase(Credit)", "Payment(Debit)",  "Payment(Credit)", "Receipt(Debit)",  "Receipt(Credit)",
        "Journal(Debit)",   "Journal(Credit)", "Dt Note(Debit)",  "Dt Note(Credit)", "Cr Note(Debit)",
        "Cr Note(Credit)",  "Sl.Ret.(Debit)",  "Sl.Ret.(Credit)", "Pr.Ret.(Debit)",  "Pr.Ret.(Credit)",
        "Contra(Debit)",    "Contra(Credit)",  "Closing Bal.",    ""};
    clsPrintRowTable rows;
    std::vector<clsReportRow> lines;
    QStringList heading;
    for (const char* h : headings)
        heading << QString::fromLatin1(h);
    rows.AddRow(heading);
    for (int a = 0; a < 2000; ++a) {
        QStringList cells(24);
        clsReportRow line;
        cells[0] = QStringLiteral("Party %1 of the bench company").arg(a);
        cells[1] = QStringLiteral("1500.00 Dr");
        for (int c = 2; c <= 21; ++c) {
            const double amount = (a * 37 + c * 101) % 100000 / 100.0;
            cells[c] = QString::number(amount, 'f', 2);
            line.setAmount(c, amount);
        }
        cells[22] = QStringLiteral("12345.67 Cr");
        cells[23] = QString::number(a + 1000);
        rows.AddRow(cells);
        lines.push_back(line);
    }
    QStringList total(24);
    total[0] = QStringLiteral("Total");
    rows.AddRow(total);
    lines.emplace_back(clsReportRow::Total, 0, 0);
    PrintOptions options;
    options.ReportTitle = QStringLiteral("Sundry Debtors");
    options.SubTitle = QStringLiteral("TRANSACTION SUMMARY");
    AccSummaryPrintSource source;
    source.Rows = &rows;
    source.Line = [&lines](int row) { return row >= 1 && row <= int(lines.size()) ? &lines[size_t(row - 1)] : nullptr; };
    source.StartingDate = QDate(2007, 4, 1);
    source.EndingDate = QDate(2008, 3, 31);
    BenchFirstAndMedian(state, 5, nullptr, [&] { clsAccSummaryPrint(options, source).PrintTransactionSummary(); });
}
BENCHMARK(BM_TransactionSummaryPrintOf2000Accounts)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace
