#include "clsDataManager.h"
#include "db/dbConnection.h"
#include "db/dbKeyProvider.h"
#include "modCreateCompany.h"

#include <QDir>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>
#include <sqlite3.h>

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

// The company database opened and closed by the layer: the key, the settings of every
// connection and the first read of the schema.
void OpenCompanyDatabase(benchmark::State& state)
{
    Workspace work;
    if (!work.hub.CreateNewCompany("01/04/2007", "15/06/2007")) {
        state.SkipWithError("company creation failed");
        return;
    }
    const QString path = work.hub.DataPath();
    work.hub.DisconnectCompanyDataBase();
    const QByteArray key = dbKeyProvider::key(work.hub.DataDirectory());
    for (auto _ : state) {
        auto db = dbConnection::create();
        db->open(path, key, false);
        db->close();
    }
}
BENCHMARK(OpenCompanyDatabase)->Unit(benchmark::kMillisecond);

// The floor: the same schema as a plain SQLite file, opened and its schema read.
void OpenPlainSqliteForComparison(benchmark::State& state)
{
    Workspace work;
    if (!work.hub.CreateNewCompany("01/04/2007", "15/06/2007")) {
        state.SkipWithError("company creation failed");
        return;
    }
    const QByteArray plain = QFile::encodeName(work.folder.filePath("Plain.db"));
    work.hub.CompanyConnection()->executeNative(
        QStringLiteral("ATTACH DATABASE '%1' AS plain KEY ''").arg(QString::fromUtf8(plain)));
    sqlite3_exec(work.hub.CompanyConnection()->handle(), "SELECT sqlcipher_export('plain')", nullptr, nullptr, nullptr);
    work.hub.CompanyConnection()->executeNative(QStringLiteral("DETACH DATABASE plain"));
    work.hub.DisconnectCompanyDataBase();
    if (state.range(0)) {
        // As every company file is kept: write-ahead log, whose files each open makes again.
        sqlite3* db = nullptr;
        sqlite3_open_v2(plain.constData(), &db, SQLITE_OPEN_READWRITE, nullptr);
        sqlite3_exec(db, "PRAGMA journal_mode = WAL", nullptr, nullptr, nullptr);
        sqlite3_close(db);
    }
    for (auto _ : state) {
        sqlite3* db = nullptr;
        sqlite3_open_v2(plain.constData(), &db, SQLITE_OPEN_READWRITE, nullptr);
        if (sqlite3_exec(db, "SELECT count(*) FROM sqlite_master", nullptr, nullptr, nullptr) != SQLITE_OK)
            state.SkipWithError("the plain copy does not open");
        sqlite3_close(db);
    }
}
BENCHMARK(OpenPlainSqliteForComparison)->ArgName("wal")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

} // namespace
