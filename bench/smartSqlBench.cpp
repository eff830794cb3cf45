/*
 * Times how clsSmartSQL turns fields, values and conditions into the text of a statement; no
 * database is opened, so execution plays no part. Two benchmarks fill a builder, render it and
 * reset it in every iteration, one for an insert and one for a joined select. The third fills its
 * builder once before the loop, so that the cost of rendering can be told apart from the cost of
 * filling.
 */
#include "clsSmartSQL.h"

#include <QDate>
#include <benchmark/benchmark.h>

namespace {

// A voucher-line insert as the record classes build it: a dozen columns of every kind.
void BM_SmartSqlInsert(benchmark::State& state)
{
    // One builder serves all iterations. Reset at the end of each keeps the fields from piling up,
    // and the statement type is set again after it.
    clsSmartSQL sql;
    const QDate date(2007, 7, 27);
    for (auto _ : state) {
        sql.setStatementType(clsSmartSQL::Insert);
        sql.AddTable("Trans2");
        sql.AddField("VchCode");
        sql.AddValue(15);
        sql.AddField("RecType");
        sql.AddValue(1);
        sql.AddField("VchDate");
        sql.AddValue(date);
        sql.AddField("MasterCode1");
        sql.AddValue(1042);
        sql.AddField("Value1");
        sql.AddValue(12500.75);
        sql.AddField("Qty");
        sql.AddValue(3.5);
        sql.AddField("Narration");
        // The apostrophe makes the builder deal with a quote inside a text value, and the empty
        // QVariant below gives it a value without a type.
        sql.AddValue("Being goods sold to Ram's Traders");
        sql.AddField("RefNo");
        sql.AddValue(QVariant());
        sql.AddField("Flag");
        sql.AddValue(true);
        benchmark::DoNotOptimize(sql.SQL());
        sql.Reset();
    }
}
BENCHMARK(BM_SmartSqlInsert);

// A report query: a self join, conditions, grouping and ordering.
void BM_SmartSqlSelect(benchmark::State& state)
{
    clsSmartSQL sql;
    const QDate from(2007, 4, 1);
    const QDate to(2008, 3, 31);
    for (auto _ : state) {
        sql.AddField("Master.Code");
        sql.AddField("Master_1.Name");
        sql.AddField("Sum(Trans2.Value1) as Balance");
        // Joins each master to its parent by ParentGrp and Code, so Master_1.Name is the parent's
        // name.
        sql.SetupJoin("Master", "ParentGrp", "Master_1", "Code", 0, 2);
        sql.AddWhereClauseSimple("MasterType", 6, "Master");
        sql.AddWhereClauseSimple("VchDate", from, "Trans2", clsSmartSQL::OpGreaterEqual);
        sql.AddWhereClauseSimple("VchDate", to, "Trans2", clsSmartSQL::OpLessEqual);
        sql.AddWhereClauseSimple("Name", "Ram", "Master", clsSmartSQL::OpBeginsWith);
        sql.AddGroupBy("Code", "Master");
        sql.AddGroupBy("Name", "Master_1");
        sql.AddOrderClause("Name", 0, "Master_1");
        benchmark::DoNotOptimize(sql.SQL());
        sql.Reset();
    }
}
BENCHMARK(BM_SmartSqlSelect);

// Rendering alone: the same filled builder composed again.
void BM_SmartSqlRenderOnly(benchmark::State& state)
{
    clsSmartSQL sql;
    sql.setStatementType(clsSmartSQL::Update);
    sql.AddTable("Master");
    for (const char* column : {"Name", "Alias", "ParentGrp", "OpBal", "Address1", "Address2"})
        sql.AddField(column);
    // Values match the columns above by position, six of each, so a column added there needs a
    // value here.
    sql.AddValues({"Ram Traders", "RT", 12, 1500.5, "12, M.G. Road", "Pune"});
    sql.AddWhereClauseSimple("Code", 1042);
    // There is no Reset here: the builder must stay filled for each pass to render the same
    // statement.
    for (auto _ : state)
        benchmark::DoNotOptimize(sql.SQL());
}
BENCHMARK(BM_SmartSqlRenderOnly);

} // namespace
