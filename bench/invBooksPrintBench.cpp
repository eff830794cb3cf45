// The prints of the inventory books window over rows as its grid shows them: the sales
// register of a year (200,000 lines: 50,000 invoices of 4 items) and the stock ledger of an
// item with 20,000 lines, balanced monthly with short and long narrations, each written to
// InvBook.tmp with the numbers of the row model beside the texts.
#include "BenchBooks.h"
#include "BenchCalls.h"
#include "clsInvBooksPrint.h"

#include <benchmark/benchmark.h>
#include <map>

namespace {

constexpr int kIbpCalls = 5;

struct IbpRows
{
    clsPrintRowTable rows;
    std::vector<std::pair<double, double>> numbers;  // by row: quantity and amount
};

IbpRows IbpSalesRegister()
{
    constexpr int lines = 200000;
    IbpRows out;
    out.rows.reserve(lines + 2);
    out.numbers.reserve(lines + 2);
    out.rows.AddRow({"Date", "Vch/BillNo", "Particulars", "Item", "Qty", "Unit", "Price", "Amount"});
    out.numbers.push_back({0, 0});
    for (int i = 0; i < lines; ++i) {
        const bool first = i % 4 == 0;
        const QDate date = QDate(2007, 4, 1).addDays(i * 365 / lines);
        const double qty = 1 + i % 7;
        const double price = 50 + i % 113;
        out.rows.AddRow({first ? date.toString(QStringLiteral("dd-MM-yyyy")) : QString(),
                         first ? QString::number(i / 4 + 1) : QString(),
                         first ? QStringLiteral("Party %1").arg(i % 3000) : QString(), QStringLiteral("Item %1").arg(i % 5000),
                         QString::number(qty, 'f', 2), QStringLiteral("Pcs"), QString::number(price, 'f', 2),
                         QString::number(qty * price, 'f', 2)});
        out.numbers.push_back({qty, qty * price});
    }
    out.rows.AddRow({"", "", "", "", "", "", "", ""});
    out.numbers.push_back({0, 0});
    return out;
}

IbpRows IbpStockLedger()
{
    constexpr int lines = 20000;
    IbpRows out;
    out.rows.reserve(lines + 1);
    out.numbers.reserve(lines + 1);
    out.rows.AddRow({"Date", "Type", "Vch/BillNo", "Particulars", "Shade", "Size", "Qty. In", "Qty. Out", "Balance"});
    out.numbers.push_back({0, 0});
    double balance = 100;
    for (int i = 0; i < lines; ++i) {
        const QDate date = QDate(2007, 4, 1).addDays(i * 365 / lines);
        const bool in = i % 3 == 0;
        const double qty = 1 + i % 5;
        balance += in ? qty : -qty;
        const QString shown = QString::number(qty, 'f', 2);
        out.rows.AddRow({date.toString(QStringLiteral("dd-MM-yyyy")), in ? QStringLiteral("Purc") : QStringLiteral("Sale"),
                         QString::number(i + 1), QStringLiteral("Party %1").arg(i % 3000), QString(), QString(),
                         in ? shown : QString(), in ? QString() : shown, QString::number(balance, 'f', 2), QString(),
                         QString(), QStringLiteral("line note %1").arg(i),
                         i % 5 ? QString() : QStringLiteral("Goods sent by road against order %1, to be paid within thirty days of receipt").arg(i),
                         QString()});
        out.numbers.push_back({in ? qty : 0, in ? 0 : qty});
    }
    return out;
}

BookPrintOptions IbpOptions(const QString& title)
{
    BookPrintOptions options;
    options.ReportTitle = title;
    options.PrintCompanyName = true;
    options.PrintPageNumber = true;
    options.PrintDateRange = true;
    options.PageNumberingFrom = 1;
    return options;
}

void IbpRun(benchmark::State& state, const IbpRows& data, const BookPrintOptions& options, clsInvBooksPrint::Kind kind,
            int qtyCol, int amountCol, int dataRows)
{
    InvBooksPrintSource source;
    source.Rows = &data.rows;
    source.Amount = [&](int row, int col) {
        const auto& n = data.numbers[size_t(row)];
        return col == qtyCol ? n.first : col == amountCol ? n.second : 0.0;
    };
    source.DataRows = dataRows;
    source.StartingDate = QDate(2007, 4, 1);
    source.EndingDate = QDate(2008, 3, 31);
    source.OpeningBalance = 100;
    source.FirstRowDate = QDate(2007, 4, 1);
    BenchFirstAndMedian(state, kIbpCalls, nullptr, [&] { clsInvBooksPrint(options, source).Print(kind); });
}

void BM_SalesRegisterPrintOf200000Lines(benchmark::State& state)
{
    Books books{10, 1, 0, 0};
    if (!books.ready) {
        state.SkipWithError("the bench company could not be made");
        return;
    }
    const IbpRows data = IbpSalesRegister();
    IbpRun(state, data, IbpOptions(QStringLiteral("SALES REGISTER")), clsInvBooksPrint::Register, 4, 7,
           data.rows.Rows() - 1);
}
BENCHMARK(BM_SalesRegisterPrintOf200000Lines)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_StockLedgerPrintOf20000LinesMonthlyWithNarrations(benchmark::State& state)
{
    Books books{10, 1, 0, 0};
    if (!books.ready) {
        state.SkipWithError("the bench company could not be made");
        return;
    }
    const IbpRows data = IbpStockLedger();
    BookPrintOptions options = IbpOptions(QStringLiteral("STOCK LEDGER"));
    options.SubTitle = QStringLiteral("Item Name :Item 7");
    options.OptionValue1 = true;
    options.OptionValue2 = true;
    options.OptionValue3 = true;
    options.OptionValue4 = true;
    options.OptionCVal1 = QStringLiteral("Monthly");
    IbpRun(state, data, options, clsInvBooksPrint::Ledger, 6, 7, data.rows.Rows());
}
BENCHMARK(BM_StockLedgerPrintOf20000LinesMonthlyWithNarrations)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace
