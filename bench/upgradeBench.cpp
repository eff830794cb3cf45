#include "BenchWorkspace.h"
#include "clsCompanySchema.h"
#include "clsDatabaseUpgrade.h"
#include "db/dbCatalog.h"
#include "db/dbConnection.h"

#include <QElapsedTimer>
#include <cstdio>
#include <functional>
#include <benchmark/benchmark.h>

namespace {

// The check every opening of an up-to-date company makes.
void UpgradeStampCheckOfACurrentFile(benchmark::State& state)
{
    BenchWorkspace work;
    if (!work.createCompany()) {
        state.SkipWithError("company creation failed");
        return;
    }
    dbConnection& db = *work.hub.CompanyConnection();
    clsDatabaseUpgrade::Run(db);
    for (auto _ : state)
        benchmark::DoNotOptimize(clsDatabaseUpgrade::Run(db));
}
BENCHMARK(UpgradeStampCheckOfACurrentFile)->Unit(benchmark::kMicrosecond);

// Vouchers and their lines of a bench-company-sized file, and `items` items with a sale tax
// rate and no purchase rate.
void upgradeBenchFill(dbConnection& db, int lines, int items)
{
    db.transaction([&] {
        db.executeNative("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < ?) "
                         "INSERT INTO Trans1 (VchCode, VchType, VchDate, CM1) "
                         "SELECT i, CASE i % 3 WHEN 0 THEN 9 WHEN 1 THEN 2 ELSE 10 END, 39300 + i % 300, 82 FROM n",
                         {lines / 10});
        db.executeNative("WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i + 1 < ?) "
                         "INSERT INTO Trans2 (VchCode, RecType, SrNumber, MasterCode1, VchDate, CM1, D6, Value1) "
                         "SELECT i / 10 + 1, CASE i % 10 WHEN 0 THEN 1 ELSE 2 END, i % 10, 100000 + i % ?, "
                         "39300 + i % 300, 0, 1, 29 FROM n",
                         {lines, items});
        db.executeNative("WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i + 1 < ?) "
                         "INSERT INTO Master (Code, MasterType, Name, D1, D2) SELECT 100000 + i, 6, 'Item ' || i, "
                         "5, 0 FROM n",
                         {items});
    });
}

void upgradeBenchStamp(dbConnection& db, int revision)
{
    db.execute("DELETE FROM ENTRY_CONFIG WHERE CONFIG_TYPE = 'Version'");
    const std::pair<const char*, QString> rows[] = {{"Major", "1"}, {"Minor", "0"}, {"Revision", QString::number(revision)}};
    for (const auto& [key, value] : rows)
        db.execute("INSERT INTO ENTRY_CONFIG (CONFIG_TYPE, CONFIG_ON, CONFIG_VALUE) VALUES ('Version', ?, ?)",
                   {QString::fromLatin1(key), value});
}

// The primary keys and indexes the keys step makes, taken away as the releases before it had
// none.
void upgradeBenchDropKeys(dbConnection& db)
{
    dbCatalog& catalog = db.catalog();
    for (const clsCompanySchema::Key& key : clsCompanySchema::Keys())
        if (catalog.tableExists(key.table)) {
            if (key.primary)
                catalog.dropConstraint(key.table, key.name);
            else
                catalog.dropIndex(key.table, key.name);
        }
    db.schemaChanged();
}

// Runs the upgrade of a file stamped `revision`, each step's time (ms) a counter; the steps
// with their times are written to the error stream as well, by name.
void upgradeBenchRun(benchmark::State& state, dbConnection& db, int revision)
{
    QElapsedTimer clock;
    std::vector<qint64> stepTimes;
    state.ResumeTiming();
    clock.start();
    const auto result = clsDatabaseUpgrade::Run(db, [&](const QString& text) {
        // A step's own busy text comes before it runs; the empty one ends it.
        if (text.isEmpty())
            stepTimes.push_back(clock.restart());
    });
    state.PauseTiming();
    if (!result.ok)
        state.SkipWithError(result.reason.toStdString().c_str());
    std::vector<const char*> names;
    for (const clsDatabaseUpgrade::Step& step : clsDatabaseUpgrade::Steps())
        if (revision < step.before)
            names.push_back(step.name);
    for (std::size_t i = 0; i < stepTimes.size(); ++i) {
        state.counters["step" + std::to_string(i + 1) + "_ms"] = double(stepTimes[i]);
        std::fprintf(stderr, "  step %2zu %6lld ms  %s\n", i + 1, static_cast<long long>(stepTimes[i]),
                     i < names.size() ? names[i] : "?");
    }
    state.ResumeTiming();
}

// Upgrades a new company that `makeOld` took back to an older release.
void upgradeBenchFrom(benchmark::State& state, int revision, const std::function<void(dbConnection&)>& makeOld)
{
    for (auto _ : state) {
        state.PauseTiming();
        BenchWorkspace work;
        if (!work.createCompany()) {
            state.SkipWithError("company creation failed");
            return;
        }
        dbConnection& db = *work.hub.CompanyConnection();
        makeOld(db);
        upgradeBenchRun(state, db, revision);
    }
}

// A bench-company-sized file (1M voucher lines over 100,000 vouchers) written by the oldest
// release: record types 3 and 4, no inventory-effect codes, no balance or opening-stock tables.
void UpgradeFromRevisionZero(benchmark::State& state)
{
    const int lines = int(state.range(0));
    upgradeBenchFrom(state, 0, [&](dbConnection& db) {
        upgradeBenchDropKeys(db);
        dbCatalog& catalog = db.catalog();
        // The report indexes came with this program's own releases, long after.
        for (const clsCompanySchema::Key& index : clsCompanySchema::ReportIndexes())
            catalog.dropIndex(index.table, index.name);
        // The inventory-effect columns go with every index that holds one.
        const QStringList effects{QStringLiteral("I1"), QStringLiteral("I2"), QStringLiteral("I3")};
        for (const dbCatalog::Index& index : catalog.indexes(QStringLiteral("Trans2")))
            for (const QString& column : index.columns)
                if (effects.contains(column, Qt::CaseInsensitive)) {
                    catalog.dropIndex(QStringLiteral("Trans2"), index.name);
                    break;
                }
        for (const QString& column : effects)
            catalog.dropColumn(QStringLiteral("Trans2"), column);
        for (const char* table : {"Trans21", "Trans22", "Login", "PrintConfig"})
            catalog.dropTable(table);
        db.schemaChanged();
        db.transaction([&] {
            db.executeNative("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < ?) "
                             "INSERT INTO Trans1 (VchCode, VchType, VchDate, B2) "
                             "SELECT i, CASE i % 3 WHEN 0 THEN 9 WHEN 1 THEN 2 ELSE 10 END, 39300 + i % 300, "
                             "CASE WHEN i % 5 = 0 THEN -1 ELSE 0 END FROM n",
                             {lines / 10});
            db.executeNative("WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i + 1 < ?) "
                             "INSERT INTO Trans2 (VchCode, RecType, SrNumber, MasterCode1, VchDate, D2, D4, D5, D6, "
                             "D8, D10, Value1, Value3) "
                             "SELECT i / 10 + 1, CASE i % 10 WHEN 0 THEN 1 WHEN 9 THEN 3 WHEN 8 THEN 4 ELSE 2 END, "
                             "i % 10, 1000 + i % 500, 39300 + i % 300, 10, 0, 29, 3, 0, 1, 29, 29 FROM n",
                             {lines});
        });
        db.execute("DELETE FROM ENTRY_CONFIG WHERE CONFIG_TYPE = 'Version'");
        db.execute("INSERT INTO ENTRY_CONFIG (CONFIG_TYPE, CONFIG_ON, CONFIG_VALUE) VALUES ('Version', 'Major', '1')");
        db.execute("INSERT INTO ENTRY_CONFIG (CONFIG_TYPE, CONFIG_ON, CONFIG_VALUE) VALUES ('Version', 'Minor', '0')");
    });
}
BENCHMARK(UpgradeFromRevisionZero)->Arg(1000000)->Iterations(1)->Unit(benchmark::kMillisecond);

// A file of the release before the keys: 1M voucher lines without the primary keys and
// indexes; step 1 is the keys and indexes.
void UpgradeKeysAndIndexes(benchmark::State& state)
{
    upgradeBenchFrom(state, 51, [&](dbConnection& db) {
        upgradeBenchDropKeys(db);
        upgradeBenchFill(db, int(state.range(0)), 100000);
        upgradeBenchStamp(db, 51);
    });
}
BENCHMARK(UpgradeKeysAndIndexes)->Arg(1000000)->Iterations(1)->Unit(benchmark::kMillisecond);

// The last steps over 100,000 items and 1M voucher lines: steps 1 to 3 are the balance
// types, widths, line types and rates; the detail key; the free quantities.
void UpgradeLastStepsOverItems(benchmark::State& state)
{
    upgradeBenchFrom(state, 52, [&](dbConnection& db) {
        upgradeBenchFill(db, 1000000, int(state.range(0)));
        upgradeBenchStamp(db, 52);
    });
}
BENCHMARK(UpgradeLastStepsOverItems)->Arg(100000)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace
