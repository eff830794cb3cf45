// Report statements over a company with a million voucher lines. Each statement's plan is
// printed (EXPLAIN QUERY PLAN) before it is timed: over Trans2 and Trans21 a statement that
// reads most of the table scans it or reads a covering index, never an index that fetches
// the table's rows one at a time; a plan that breaks the rule fails its benchmark.
#include "BenchWorkspace.h"
#include "db/dbConnection.h"
#include "db/dbRecordset.h"

#include <QRegularExpression>

#include <benchmark/benchmark.h>
#include <cstdio>
#include <sqlite3.h>

namespace {

constexpr int kLines = 1000000;
constexpr int kAccounts = 2000;

struct Statement
{
    const char* name;
    const char* jet;
    bool readsMostOfTheTable;
};

const Statement kStatements[] = {
    {"balance by account", "SELECT MasterCode1, Sum(Value1) AS Balance FROM Trans2 GROUP BY MasterCode1", true},
    {"trial balance",
     "SELECT Master.Code, Master.Name, Sum(Value1) AS Balance FROM Trans2, Master "
     "WHERE Trans2.MasterCode1 = Master.Code AND Master.MasterType = 2 AND Trans2.RecType = 1 "
     "AND VchDate >= #04/01/2026# AND VchDate <= #03/31/2027# GROUP BY Master.Code, Master.Name",
     true},
    {"half-year columns",
     "SELECT MasterCode1, Sum(IIf(VchDate < #10/01/2026#, Value1, 0)) AS H1, "
     "Sum(IIf(VchDate >= #10/01/2026#, Value1, 0)) AS H2 FROM Trans2 WHERE RecType = 1 GROUP BY MasterCode1",
     true},
    {"opening balances",
     "SELECT Master.Code, Sum(Trans21.D1) AS OpBal FROM Trans21, Master WHERE Trans21.MasterCode = Master.Code "
     "AND Trans21.S1 = '2026-2027' AND Trans21.S2 = 'OPBAL' AND Master.MasterType = 2 GROUP BY Master.Code",
     true},
    {"one account's ledger",
     "SELECT VchDate, VchCode, Value1 FROM Trans2 WHERE MasterCode1 = 1057 AND RecType = 1 ORDER BY VchDate", false},
};

// A company made by the real company creation, with a million voucher lines over two
// thousand accounts, made once for every benchmark here.
struct Company
{
    BenchWorkspace work;
    dbConnection* db = nullptr;

    Company()
    {
        if (!work.createCompany("01/04/2026", "01/04/2026"))
            return;
        db = work.hub.CompanyConnection();
        db->executeNative(QStringLiteral(
                              "WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < %1) "
                              "INSERT INTO Master (Code, MasterType, Name, ParentGrp) "
                              "SELECT 1000 + i, 2, 'Account ' || i, 1 FROM n")
                              .arg(kAccounts - 1));
        db->executeNative(QStringLiteral(
                              "INSERT INTO Trans21 (MasterCode, MasterType, S1, S2, D1) "
                              "SELECT Code, 2, '2026-2027', 'OPBAL', Code * 10.5 FROM Master WHERE Code >= 1000"));
        // Lines dated through the year, each voucher with four lines, amounts both ways.
        db->executeNative(QStringLiteral(
                              "WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < %1) "
                              "INSERT INTO Trans2 (RecType, VchCode, MasterCode1, SrNumber, VchType, VchDate, VchNo, Value1) "
                              "SELECT 1, i / 4, 1000 + (i * 7919) % %2, i % 4, 12, "
                              "date('2026-04-01', '+' || (i % 365) || ' days') || ' 00:00:00', 'V' || (i / 4), "
                              "((i * 37) % 20001 - 10000) * 0.25 FROM n")
                              .arg(kLines - 1)
                              .arg(kAccounts));
    }
};

Company& company()
{
    static Company* made = new Company;
    return *made;
}

QStringList planOf(dbConnection& db, const QString& jet)
{
    const QByteArray sql = ("EXPLAIN QUERY PLAN " + dbConnection::translate(jet)).toUtf8();
    sqlite3_stmt* stmt = nullptr;
    QStringList lines;
    if (sqlite3_prepare_v2(db.handle(), sql.constData(), -1, &stmt, nullptr) == SQLITE_OK)
        while (sqlite3_step(stmt) == SQLITE_ROW)
            lines << QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(stmt, 3)));
    sqlite3_finalize(stmt);
    return lines;
}

// A line that reads Trans2 or Trans21 through an index that does not hold every column the
// statement needs.
bool fetchesRowsByIndex(const QString& line)
{
    static const QRegularExpression table(QStringLiteral(R"(\bTABLE (Trans2|Trans21)\b)"));
    return table.match(line).hasMatch() && line.contains(QLatin1String("USING INDEX"));
}

void BM_ReportStatement(benchmark::State& state)
{
    Company& c = company();
    if (!c.db) {
        state.SkipWithError("company creation failed");
        return;
    }
    const Statement& statement = kStatements[state.range(0)];
    const QString jet = QString::fromLatin1(statement.jet);
    const QStringList plan = planOf(*c.db, jet);
    // Google Benchmark may call the function more than once; the plan is printed once.
    static bool printed[std::size(kStatements)] = {};
    const bool print = !printed[state.range(0)];
    printed[state.range(0)] = true;
    if (print)
        std::printf("\n%s:\n  %s\n", statement.name, qPrintable(jet));
    bool broken = false;
    for (const QString& line : plan) {
        if (print)
            std::printf("    %s\n", qPrintable(line));
        broken = broken || (statement.readsMostOfTheTable && fetchesRowsByIndex(line));
    }
    std::fflush(stdout);
    if (broken) {
        state.SkipWithError("reads most of the table through an index that is not covering");
        return;
    }
    qint64 rows = 0;
    for (auto _ : state) {
        auto rs = c.db->query(jet, {}, dbCursor::ForwardOnly);
        double sum = 0;
        for (rows = 0; !rs->isEOF(); rs->MoveNext(), ++rows)
            sum += rs->doubleValue(rs->FieldCount() - 1);
        benchmark::DoNotOptimize(sum);
    }
    state.counters["rows"] = double(rows);
    state.SetLabel(statement.name);
}
BENCHMARK(BM_ReportStatement)->DenseRange(0, int(std::size(kStatements)) - 1)->Unit(benchmark::kMillisecond);

} // namespace
