// A sheet of 1,000 labels (the default 4 x 10 sheet, layout 2: 25 pages) laid out, drawn with
// its Code 128 symbols and printed into a PDF file must stay under 2 s.
#include "clsLabelPainter.h"
#include "clsLabelSheet.h"
#include "clsPagePrinter.h"

#include <QFile>
#include <QPainter>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

constexpr int kLabels = 1000;

std::vector<QStringList> LabelRows()
{
    std::vector<QStringList> rows;
    // Row 10 is "Cotton Shirt 10", "Navy Blue", size "38", price "309.00", then "11", "10", "10"
    // and two empty fields. The remainders keep sizes within 36 to 43 and prices within 299 to
    // 798.
    for (int i = 0; i < kLabels; ++i)
        rows.push_back({QStringLiteral("Cotton Shirt %1").arg(i), QStringLiteral("Navy Blue"), QString::number(36 + i % 8),
                        QStringLiteral("%1.00").arg(299 + i % 500), QString::number(1 + i % 9000),
                        QString::number(i % 400), QString::number(i % 40), QString(), QString()});
    return rows;
}

void BM_LabelSheetToPdf(benchmark::State& state)
{
    const std::vector<QStringList> rows = LabelRows();
    // Removes the folder with the PDF when the function returns, so the file's size has to be read
    // before then.
    QTemporaryDir folder;
    const QString pdf = folder.filePath(QStringLiteral("Labels.pdf"));
    int pages = 0;
    for (auto _ : state) {
        const clsLabelSheet sheet(clsLabelSheet::Settings{}, rows);
        pages = sheet.PageCount();
        clsPagePrinter::Job job;
        job.PrinterName = clsPagePrinter::PdfPrinterName();
        job.PdfFile = pdf;
        // Pages count from 1 and Last is included: 25 pages are 1 to 25.
        job.First = 1;
        job.Last = pages;
        job.PaperInches = QSizeF(sheet.SheetSettings().PageWidth, sheet.SheetSettings().PageHeight);
        // The callback borrows the sheet by reference, which holds because the sheet lives to the
        // end of the turn. The result is compared with the page count, so a partly printed job is
        // reported as an error.
        const int printed = clsPagePrinter::PrintDrawn(
            [&](QPainter& painter, int page) { return clsLabelPainter::Paint(painter, sheet, sheet.LabelsOf(page)); },
            clsLabelPainter::PixelsPerInch, job);
        if (printed != pages)
            state.SkipWithError("not every page was printed");
    }
    state.counters["labels"] = kLabels;
    state.counters["pages"] = pages;
    state.counters["bytes"] = double(QFile(pdf).size());
}
// Five repetitions of one print each, every one reported by itself beside the mean and the other
// aggregates.
BENCHMARK(BM_LabelSheetToPdf)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(5)->ReportAggregatesOnly(false);

// Laying out the 1,000 labels and encoding their symbols, without drawing.
void BM_LabelLayoutAndSymbols(benchmark::State& state)
{
    const std::vector<QStringList> rows = LabelRows();
    for (auto _ : state) {
        const clsLabelSheet sheet(clsLabelSheet::Settings{}, rows);
        int modules = 0;
        for (int page = 1; page <= sheet.PageCount(); ++page)
            for (const auto& label : sheet.LabelsOf(page).labels) {
                clsCode128::Symbol symbol;
                // Text that can't be encoded adds nothing. The sum depends on each encoded symbol,
                // and handing it to DoNotOptimize keeps the work from being optimized away.
                if (clsCode128::Encode(label.BarCodeText, symbol))
                    modules += symbol.Modules();
            }
        benchmark::DoNotOptimize(modules);
    }
}
BENCHMARK(BM_LabelLayoutAndSymbols)->Unit(benchmark::kMillisecond);

} // namespace
