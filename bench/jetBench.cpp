/*
 * Times the translation of Jet SQL by JetDialect and the running of a translated query that uses
 * the functions JetFunctions registers with SQLite. The first two benchmarks only turn text into
 * text and need no database. The third builds its own table in memory, translates its query once
 * before the clock starts, then prepares and steps it in each turn.
 */
#include "db/JetDialect.h"
#include "db/JetFunctions.h"

#include <QString>
#include <benchmark/benchmark.h>

namespace {

// A statement as the builder writes it for a master list.
const QString kTypical = QStringLiteral(
    "SELECT Master.Code, Master_1.Name FROM Master  LEFT JOIN Master As Master_1 ON Master.ParentGrp = "
    "Master_1.Code  WHERE  (Master.MasterType = 6)  ORDER BY Master.Name");

// A long report statement with dates, date arithmetic, Format and a UNION.
const QString kReport = QStringLiteral(
    " Select 3 as Op, Master.Code, Master.Name, UnitMaster.Name, format(Sum(Value1),'#0.000') as Balance "
    " From Trans2, Master, Master as UnitMaster Where Trans2.MasterCode1 = Master.Code  And Master.CM1 = "
    "UnitMaster.Code  And Master.MasterType = 6 And (Trans2.RecType = 2 Or Trans2.RecType = 5) And VchDate "
    ">= "
    "#04/01/2007# And iif(VchType = 31, VchDate - 1, VchDate) <= #03/31/2008# Group By Master.Code, "
    "Master.Name, "
    "UnitMaster.Name Union Select 1, Master.Code, Master.Name, UnitMaster.Name, "
    "format(Sum(Trans21.D1),'#0.000') "
    "From Trans21, Master, Master as UnitMaster Where Trans21.MasterCode = Master.Code And Trans21.S1 = "
    "'2007' "
    "Group By Master.Code, Master.Name, UnitMaster.Name Order By Op");

void BM_TranslateTypical(benchmark::State& state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(JetDialect::Translate(kTypical));
}
BENCHMARK(BM_TranslateTypical);

void BM_TranslateReport(benchmark::State& state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(JetDialect::Translate(kReport));
}
BENCHMARK(BM_TranslateReport);

// Format and IIf over 10,000 rows, as report queries call them.
void BM_FunctionsOverRows(benchmark::State& state)
{
    sqlite3* db = nullptr;
    sqlite3_open(":memory:", &db);
    // Functions belong to one connection, and SQLite looks their names up while preparing, so this
    // has to come before the prepare below.
    JetFunctions::Register(db);
    // Value1 runs from -4998.75 (i = 1) through 0 (i = 4000) to 7500 (i = 10000), so 3,999 rows
    // take the negative branch of iif and 6,001 the other.
    sqlite3_exec(db,
                 "CREATE TABLE Trans2 (VchDate DATETIME, Value1 REAL);"
                 "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 10000) "
                 "INSERT INTO Trans2 SELECT '2007-04-01 00:00:00', i * 1.25 - 5000 FROM n;",
                 nullptr, nullptr, nullptr);
    // Held in a named variable because constData() points into it for as long as the loop runs.
    const QByteArray sql =
        JetDialect::Translate(
            QStringLiteral("Select format(VchDate,'dd-mm-yyyy'), format(Value1,'#,##0.00'), "
                           "iif(Value1 < 0, -Value1, 0) From Trans2"))
            .toUtf8();
    for (auto _ : state) {
        sqlite3_stmt* stmt = nullptr;
        sqlite3_prepare_v2(db, sql.constData(), -1, &stmt, nullptr);
        // Column numbers start at 0, so this reads the formatted Value1. SQLite works out the
        // other columns of a row as well before it returns the row.
        while (sqlite3_step(stmt) == SQLITE_ROW)
            benchmark::DoNotOptimize(sqlite3_column_text(stmt, 1));
        // sqlite3_close refuses to close a connection that still has an unfinalized statement.
        sqlite3_finalize(stmt);
    }
    sqlite3_close(db);
}
BENCHMARK(BM_FunctionsOverRows)->Unit(benchmark::kMillisecond);

} // namespace
