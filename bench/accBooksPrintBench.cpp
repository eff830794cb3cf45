// The ledger print of the account books: an account of 100,000 entries through the year of
// the bench company, balanced monthly, with a short narration on every entry and a long one
// on every fifth, written to AccBook.tmp as the account books window hands it its rows.
#include "BenchBooks.h"
#include "clsAccBooksPrint.h"
#include "clsConfigFeature.h"

#include <benchmark/benchmark.h>

namespace {

constexpr int kEntries = 100000;

// The grid of the ledger as the window fills it: date, type, number, account, debit or
// credit, running balance and the narrations.
clsPrintRowTable LedgerRows()
{
    clsPrintRowTable rows;
    rows.reserve(kEntries + 1);
    rows.AddRow({"Date", "Type", "Vch No", "Account", "", "Debit", "Credit"});
    double balance = 0;
    for (int i = 0; i < kEntries; ++i) {
        const QDate date = QDate(2007, 4, 1).addDays(i * 365 / kEntries);
        const double amount = 100 + i % 997 + 0.25;
        const bool debit = i % 3 == 0;
        balance += debit ? -amount : amount;
        const QString shown = QString::number(amount, 'f', 2);
        rows.AddRow({date.toString(QStringLiteral("dd-MM-yyyy")), debit ? QStringLiteral("Pymt") : QStringLiteral("Rcpt"),
                     QString::number(i + 1), QStringLiteral("Account %1").arg(i % 2000), QString(),
                     debit ? shown : QString(), debit ? QString() : shown, QString(), QString(), QString(),
                     QString::number(std::abs(balance), 'f', 2) + (balance < 0 ? QStringLiteral(" Dr") : QStringLiteral(" Cr")),
                     QStringLiteral("Being cash received against bill %1").arg(i),
                     i % 5 ? QString() : QStringLiteral("Long narration of the voucher that runs over more than one printed line %1").arg(i)});
    }
    return rows;
}

void BM_LedgerPrintOf100000EntriesBalancedMonthly(benchmark::State& state)
{
    Books books{10, 1, 0, 0};
    if (!books.ready) {
        state.SkipWithError("the bench company could not be made");
        return;
    }
    const clsPrintRowTable rows = LedgerRows();
    BookPrintOptions options;
    options.ReportTitle = QStringLiteral("Account 7");
    options.PrintCompanyName = true;
    options.PrintPageNumber = true;
    options.PrintDateRange = true;
    options.PageNumberingFrom = 1;
    options.OptionValue1 = true;   // with balance
    options.OptionValue2 = true;   // short narration
    options.OptionValue3 = true;   // long narration
    options.OptionCVal1 = QStringLiteral("Monthly");
    BookPrintSource source;
    source.Rows = &rows;
    source.StartingDate = QDate(2007, 4, 1);
    source.EndingDate = QDate(2008, 3, 31);
    source.OpeningBalance = -12345.5;
    qint64 bytes = 0;
    for (auto _ : state) {
        clsAccBooksPrint print(options, source);
        print.PrintLedger();
        bytes = QFileInfo(print.File().Path()).size();
    }
    state.counters["entries"] = kEntries;
    state.counters["bytes"] = double(bytes);
    state.counters["linesPerPage"] = books.company->ConfigGenral()->LinePerPage();
}
BENCHMARK(BM_LedgerPrintOf100000EntriesBalancedMonthly)->Unit(benchmark::kMillisecond);

} // namespace
