// The account summaries over a bench company of 2,000 accounts in 200 groups under Sundry
// Debtors, half of them (1,000 accounts in 100 groups) gathered under one group "Debtors A",
// and a million ledger lines through the year 2007-08: the monthly summary of that group with
// its opening balance, the consolidated summary of every account and the group summary of
// Sundry Debtors. Before a load is timed, the plan of every statement it runs over Trans2 is
// printed; one that scans Trans2 itself fails.
#include "BenchPlans.h"
#include "BenchTrialBooks.h"
#include "clsDisplayAccSummary.h"
#include "clsMaster.h"

#include <benchmark/benchmark.h>

namespace {

using namespace TrialBench;

constexpr qint32 kDebtorsA = 9000;
const QString kDebtorsAPath = QStringLiteral("000005000027009000");
const QDate kFrom(2007, 4, 1);
const QDate kTo(2008, 3, 31);

// Groups 0 to 99 (codes from kFirstGroup) move under "Debtors A" with their accounts.
void GatherHalf(dbConnection& db)
{
    db.executeNative(QStringLiteral("INSERT INTO Master (Code, MasterType, Name, ParentGrp, CodeString, B11) "
                                    "VALUES (%1, 1, 'Debtors A', 27, '%2', 0)")
                         .arg(kDebtorsA)
                         .arg(kDebtorsAPath));
    const QString first =
        QStringLiteral("000005000027") + QString::number(kFirstGroup).rightJustified(6, '0');
    const QString end =
        QStringLiteral("000005000027") + QString::number(kFirstGroup + 100).rightJustified(6, '0');
    db.executeNative(QStringLiteral("UPDATE Master SET CodeString = '%1' || substr(CodeString, 13) "
                                    "WHERE CodeString >= '%2' AND CodeString < '%3'")
                         .arg(kDebtorsAPath, first, end));
    db.executeNative(
        QStringLiteral("UPDATE Master SET ParentGrp = %1 WHERE MasterType = 1 AND Code >= %2 AND Code < %3")
            .arg(kDebtorsA)
            .arg(kFirstGroup)
            .arg(kFirstGroup + 100));
}

TrialBooks& summaryBooks()
{
    static TrialBooks* made = new TrialBooks(200, &GatherHalf);
    return *made;
}

void Measure(benchmark::State& state, const char* name,
             const std::function<std::optional<clsDisplayAccSummary::Rows>()>& load)
{
    MeasureLoad<clsDisplayAccSummary::Rows>(state, summaryBooks(), name, load);
}

// As the window loads it: the opening balance at the starting date, then the months.
void BM_MonthlySummaryOfAThousandAccountGroup(benchmark::State& state)
{
    Measure(state, "monthly summary, 1,000 accounts", [] {
        MasterObject().GetClosingGroup2(1, kDebtorsA, kFrom.addDays(-1));
        return clsDisplayAccSummary().LoadMonthlySummary(kDebtorsAPath, kFrom, kTo);
    });
}
BENCHMARK(BM_MonthlySummaryOfAThousandAccountGroup)->Unit(benchmark::kMillisecond);

void BM_ConsolidatedSummaryOfAllAccounts(benchmark::State& state)
{
    Measure(state, "consolidated summary, all accounts",
            [] { return clsDisplayAccSummary().LoadConsolidatedSummary(QString(), kFrom, kTo); });
}
BENCHMARK(BM_ConsolidatedSummaryOfAllAccounts)->Unit(benchmark::kMillisecond);

void BM_GroupSummaryOfSundryDebtors(benchmark::State& state)
{
    Measure(state, "group summary, Sundry Debtors",
            [] { return clsDisplayAccSummary().LoadGroupSummary(27, kFrom, kTo, false); });
}
BENCHMARK(BM_GroupSummaryOfSundryDebtors)->Unit(benchmark::kMillisecond);

} // namespace
