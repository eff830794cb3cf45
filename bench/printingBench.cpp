// A report print file of 2,000 pages: counting its pages must stay under 0.1 s, loading and
// rendering any page under 30 ms, and 100 pages to a PDF file under 3 s.
#include "clsConstants.h"
#include "clsPageDocument.h"
#include "clsPageFormatter.h"
#include "clsPagePrinter.h"
#include "clsPrintPages.h"

#include <QAbstractTextDocumentLayout>
#include <QFile>
#include <QTemporaryDir>
#include <QTextDocument>
#include <benchmark/benchmark.h>

namespace {

constexpr int kPages = 2000;
constexpr int kLinesPerPage = 66;

// Pages as a report writes them: the company name in double width, a bold title, condensed
// rows of fixed-width columns, and the continuation line before each form feed.
QByteArray ReportFile()
{
    const clsConstants k;
    QByteArray file;
    file.reserve(kPages * kLinesPerPage * 140);
    for (int page = 1; page <= kPages; ++page) {
        file += k.P_NEW_PAGE_STRING() + k.P_DRAW_WIDE_ON() + "              DOVRANE TRADERS" + k.P_DRAW_WIDE_OFF() +
                "\r\n";
        file += k.P_FONT_BOLD_ON() + QByteArray(30, ' ') + "LEDGER OF CASH ACCOUNT" + k.P_FONT_BOLD_OFF() + "\r\n";
        file += QByteArray(70, ' ') + "Page : " + QByteArray::number(page) + "\r\n";
        for (int line = 0; line < kLinesPerPage - 4; ++line) {
            const int n = page * 100 + line;
            file += k.P_CONDENSE_ON() + QByteArray::number(1 + n % 28).rightJustified(2, '0') + "-04-2007  " +
                    QByteArray("Sales Account ").leftJustified(40, ' ') + QByteArray::number(n % 997).rightJustified(12) +
                    ".00" + QByteArray::number(n * 3 % 100000).rightJustified(14) + ".00 Dr" + k.P_CONDENSE_OFF() + "\r\n";
        }
        file += QByteArray(90, ' ') + "contd. on page " + QByteArray::number(page + 1) + " ..." + k.P_FORM_FEED() + "\r\n";
    }
    return file;
}

const QByteArray& File()
{
    static const QByteArray file = ReportFile();
    return file;
}

void BM_CountPages(benchmark::State& state)
{
    for (auto _ : state) {
        clsPrintPages pages(File());
        benchmark::DoNotOptimize(pages.CountPages());
    }
    state.counters["pages"] = kPages;
    state.counters["bytes"] = double(File().size());
}
BENCHMARK(BM_CountPages)->Unit(benchmark::kMillisecond);

// Cutting one page out, formatting it and laying it out as the preview shows it.
void BM_LoadAndRenderPage(benchmark::State& state)
{
    const clsPrintPages pages(File());
    const clsConstants codes;
    QTextDocument document;
    int page = 1;
    for (auto _ : state) {
        page = page % kPages + 1;
        clsPageDocument::Fill(document, clsPageFormatter::FormatPage(*pages.Page(page), codes));
        benchmark::DoNotOptimize(document.documentLayout()->documentSize());
    }
}
BENCHMARK(BM_LoadAndRenderPage)->Unit(benchmark::kMillisecond);

// Saving from the preview formats the whole file at once.
void BM_FormatWholeFile(benchmark::State& state)
{
    const clsConstants codes;
    for (auto _ : state)
        benchmark::DoNotOptimize(clsPageFormatter::FormatPage(File(), codes).size());
}
BENCHMARK(BM_FormatWholeFile)->Unit(benchmark::kMillisecond)->Iterations(2);

void BM_HundredPagesToPdf(benchmark::State& state)
{
    const clsPrintPages pages(File());
    QTemporaryDir folder;
    clsPagePrinter::Job job;
    job.PrinterName = clsPagePrinter::PdfPrinterName();
    job.PdfFile = folder.filePath(QStringLiteral("Ledger.pdf"));
    job.First = 1;
    job.Last = 100;
    for (auto _ : state)
        benchmark::DoNotOptimize(clsPagePrinter::Print(pages, job));
    state.counters["bytes"] = double(QFile(job.PdfFile).size());
}
BENCHMARK(BM_HundredPagesToPdf)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace
