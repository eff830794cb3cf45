#include "clsDataManager.h"
#include "modCreateCompany.h"

#include <QDir>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

// A fresh program folder and hub for one benchmark.
struct Workspace
{
    Workspace()
    {
        qputenv("DOVRANE_HOME", QFile::encodeName(folder.path()));
        QDir().mkpath(folder.filePath("Data"));
        hub.setDataDirectory(folder.filePath("Data"));
        SetDataManager(&hub);
        modCreateCompany::Install();
    }
    ~Workspace() { SetDataManager(nullptr); }
    QTemporaryDir folder;
    clsDataManager hub;
};

void CreateNewCompany(benchmark::State& state)
{
    Workspace work;
    for (auto _ : state) {
        if (!work.hub.CreateNewCompany("01/04/2007", "15/06/2007"))
            state.SkipWithError("company creation failed");
        state.PauseTiming();
        work.hub.closeCompanyConnection();
        QDir(QFileInfo(work.hub.DataPath()).absolutePath()).removeRecursively();
        state.ResumeTiming();
    }
}
BENCHMARK(CreateNewCompany)->Unit(benchmark::kMillisecond);

void ConnectAndDisconnect(benchmark::State& state)
{
    Workspace work;
    if (!work.hub.CreateNewCompany("01/04/2007", "15/06/2007")) {
        state.SkipWithError("company creation failed");
        return;
    }
    const QString path = work.hub.DataPath();
    work.hub.DisconnectCompanyDataBase();
    for (auto _ : state) {
        work.hub.setDataPath(path);
        if (!work.hub.ConnectCompanyDataBase(false))
            state.SkipWithError("connect failed");
        work.hub.DisconnectCompanyDataBase();
    }
}
BENCHMARK(ConnectAndDisconnect)->Unit(benchmark::kMillisecond);

} // namespace
