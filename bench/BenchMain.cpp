#include "BenchEnd.h"

#include <QApplication>
#include <QDir>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

// One main for every benchmark: widgets need an application object, on the offscreen
// platform when no other is asked for. Every bench company is made below one temporary
// folder of the run, removed when the run ends: the large companies are kept for the whole
// run and never destroyed, so their own folders would otherwise stay behind; what a benchmark
// keeps outside that folder (a company on a server) it takes away at the end (BenchAtEnd).
int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    if (qEnvironmentVariableIsEmpty("TZ"))
        qputenv("TZ", ":/etc/localtime");
    QTemporaryDir root(QDir::tempPath() + QStringLiteral("/dovrane-bench-XXXXXX"));
    if (root.isValid())
        qputenv("TMPDIR", QFile::encodeName(root.path()));
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    for (auto ending = BenchAtEnd().rbegin(); ending != BenchAtEnd().rend(); ++ending)
        (*ending)();
    benchmark::Shutdown();
    return 0;
}
