#include "BenchVouchers.h"
#include "BenchCalls.h"
#include "BenchPlans.h"
#include "BenchWorkspace.h"
#include "clsConstants.h"
#include "db/dbConnection.h"
#include "db/dbKeyProvider.h"

#include <benchmark/benchmark.h>
#include <sqlite3.h>

namespace {

using Workspace = BenchWorkspace;

// A workspace with its company made (and connected), for the benchmarks that open it; null when
// the creation failed (the benchmark is skipped).
std::unique_ptr<Workspace> withCompany(benchmark::State& state)
{
    auto work = std::make_unique<Workspace>();
    if (!work->createCompany()) {
        state.SkipWithError("company creation failed");
        return nullptr;
    }
    return work;
}

void CreateNewCompany(benchmark::State& state)
{
    Workspace work;
    for (auto _ : state) {
        if (!work.createCompany())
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
    const auto made = withCompany(state);
    if (!made)
        return;
    Workspace& work = *made;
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
    const auto made = withCompany(state);
    if (!made)
        return;
    Workspace& work = *made;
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
    const auto made = withCompany(state);
    if (!made)
        return;
    Workspace& work = *made;
    const QByteArray plain = QFile::encodeName(work.folder.filePath("Plain.db"));
    // The company's connection opens only files that exist (an attached one too): the copy's
    // file is made first, empty.
    {
        sqlite3* made = nullptr;
        sqlite3_open_v2(plain.constData(), &made, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
        sqlite3_close(made);
    }
    work.hub.CompanyConnection()->executeNative(QStringLiteral("ATTACH DATABASE ? AS plain KEY ''"),
                                                {QString::fromUtf8(plain)});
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

// A company opened as the company list opens it after the login: the connection with the
// file's upgrade checks, the company's settings and the working dates, the constants. The
// argument is the number of ledger lines (two to a voucher); the time should not grow with
// it. rows_written counts the rows the open writes.
void OpenTheCompany(benchmark::State& state)
{
    Books& books = BenchVoucherBooks(int(state.range(0) / 2));
    if (!books.ready)
        return state.SkipWithError("company creation failed");
    clsDataManager& hub = books.hub;
    const QString path = hub.DataPath();
    hub.closeCompanyConnection();
    auto open = [&] {
        hub.setDataPath(path);
        if (!hub.ConnectCompanyDataBase(true))
            state.SkipWithError("the company does not open");
        books.company->Load1();
        hub.Constants().RefreshConstants();
    };
    // The statements the company's settings run on the voucher headers, with their plans.
    hub.setDataPath(path);
    hub.ConnectCompanyDataBase(true);
    BenchPrintPlans(hub.CompanyConnection()->handle(), "company open", "Trans1", [&] { books.company->Load1(); });
    hub.closeCompanyConnection();
    int written = 0;
    BenchFirstAndMedian(state, 9, nullptr, open, [&] {
        written = sqlite3_total_changes(hub.CompanyConnection()->handle());
        hub.closeCompanyConnection();
    });
    state.counters["rows_written"] = written;
    hub.setDataPath(path);
    hub.ConnectCompanyDataBase(false);
}
BENCHMARK(OpenTheCompany)->ArgName("lines")->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace
