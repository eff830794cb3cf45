// The VAT register by rate of a year of 50,000 sale invoices, printed into VAT.tmp as the VAT
// report window hands it its grid and the rows behind it: every invoice at 4 % or 12.5 %,
// every tenth exempt and every seventh against Form VAT-15, so that most column groups print.
// Times the first print and the median of the others (first_ms, median_ms).
#include "BenchBooks.h"
#include "BenchCalls.h"
#include "clsConfigFeature.h"
#include "clsReportRows.h"
#include "clsVATRegisterPrint.h"

#include <QFileInfo>
#include <benchmark/benchmark.h>

namespace {

constexpr int kVatPrintInvoices = 50000;

// The grid of Form 8 part I: two heading rows, the invoices, the totals row; the amounts of
// grid columns 5 to 17 also as numbers on each row's line.
struct VatPrintGrid
{
    clsPrintRowTable cells;
    clsReportRows rows;
    std::vector<int> lineOf;
};

void VatPrintFill(VatPrintGrid& grid)
{
    grid.cells.reserve(kVatPrintInvoices + 3);
    grid.rows.Reserve(kVatPrintInvoices + 1);
    grid.cells.AddRow({"SrNo"});
    grid.cells.AddRow({"SrNo"});
    grid.lineOf = {-1, -1};
    for (int i = 0; i < kVatPrintInvoices; ++i) {
        const double value = 1000 + i % 977 + 0.5;
        double amounts[13] = {};
        amounts[0] = value;
        if (i % 10 == 0)
            amounts[1] = value;
        else if (i % 7 == 0)
            amounts[3] = value;
        else if (i % 2 == 0) {
            amounts[6] = value;
            amounts[7] = value * 0.04;
        } else {
            amounts[8] = value;
            amounts[9] = value * 0.125;
        }
        amounts[12] = amounts[7] + amounts[9];
        QStringList cells{QString::number(i + 1) + QLatin1Char('.'), QStringLiteral("S-%1").arg(i + 1),
                          QDate(2007, 4, 1).addDays(i * 365 / kVatPrintInvoices).toString(QStringLiteral("dd-MM-yyyy")),
                          QStringLiteral("Party %1").arg(i % 2000), QStringLiteral("08%1").arg(i % 2000, 9, 10, QLatin1Char('0'))};
        clsReportRow line(clsReportRow::Entry, 9, i + 1);
        for (int c = 0; c < 13; ++c) {
            cells << QString::number(amounts[c], 'f', 2);
            line.setAmount(c + 5, amounts[c]);
        }
        grid.cells.AddRow(cells);
        grid.lineOf.push_back(grid.rows.Add(std::move(line)));
    }
    grid.cells.AddRow({QStringLiteral("Total")});
    grid.lineOf.push_back(grid.rows.Add(clsReportRow(clsReportRow::Total, 0, 0)));
}

void BM_VatRateRegisterPrintOfAYear(benchmark::State& state)
{
    Books books{10, 1, 0, 0};
    if (!books.ready) {
        state.SkipWithError("the bench company could not be made");
        return;
    }
    VatPrintGrid grid;
    VatPrintFill(grid);
    clsVATRegisterPrint::Sheet sheet;
    sheet.cells = &grid.cells;
    for (int index : grid.lineOf)
        sheet.lines.push_back(index < 0 ? nullptr : &grid.rows.At(index));
    sheet.formType = QStringLiteral("VAT_SALES_REGISTER_8");
    sheet.from = QDate(2007, 4, 1);
    sheet.to = QDate(2008, 3, 31);
    sheet.subHeading = QStringLiteral("Sales Register");
    PrintOptions options;
    options.ReportTitle = QStringLiteral("VAT Form - 8 (Part I)");
    options.SubTitle = QStringLiteral("[See Rule 18(1)(b)& 36]");
    const QString path = clsPrintFile::Resolve(clsVATRegisterPrint::FileName);
    BenchFirstAndMedian(state, 7, nullptr, [&] { clsVATRegisterPrint(sheet, options).PrintVATRateRegister(); });
    state.counters["invoices"] = kVatPrintInvoices;
    state.counters["bytes"] = double(QFileInfo(path).size());
    state.counters["linesPerPage"] = books.company->ConfigGenral()->LinePerPage();
}
BENCHMARK(BM_VatRateRegisterPrintOfAYear)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace
