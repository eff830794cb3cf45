#include "MastersFixture.h"
#include "NewCompanyCodes.h"

#include "EveryRow.h"
#include "PausePoints.h"
#include "clsBalanceBooks.h"
#include "clsConfigFeatureInventory.h"
#include "clsError.h"
#include "clsInformation.h"
#include "clsStockValuation.h"
#include "db/dbConnection.h"
#include "db/dbRecordset.h"

#include <QDir>
#include <QFile>
#include <algorithm>
#include <functional>
#include <memory>

namespace {

// The year end and the carry forward run while another copy of the program, a process of its
// own, saves on the company: each run ends whole (the new year as a fresh carry forward makes
// it, to the paisa, stock layers included) or with nothing changed and the working year as it
// was.
class YearEndWhole : public MastersTest
{
protected:
    enum class Job
    {
        YearEnd,        // Financial Year > New Year From, with the carry and the stock transfer
        BalanceForward, // House-Keeping > Balance C/F to Next Year, with the stock transfer
    };

    void SetUp() override
    {
        MastersTest::SetUp();
        InstallMasters(hub());
        addMaster(5401, 2, "Ram Lal Traders", kSundryDebtors);
        addMaster(5402, 2, "Closing Stock", kStockInHand);
        addMaster(5411, 6, "Shirt", 0);
        addMaster(5412, 6, "Trouser", 0);
        addMaster(5421, 11, "Godown", 0);
        addMaster(5422, 11, "Shop", 0);
        // The party owes 77,472.00 at the year's end.
        opening(5401, 2, "2007", -70000.55);
        ledger(1, 5401, QDate(2007, 5, 10), -7471.45);
        opening(5402, 2, "2007", 1000);
        db().execute("UPDATE Trans21 SET D13 = 1500 WHERE MasterCode = 5402");
        opening(5411, 6, "2007", 10, 500); // 10 at 50
        auto line = [&](qint32 item, qint32 shade, qint32 centre, double qty, double amount) {
            db().execute("INSERT INTO Trans22 (MasterCode, CM1, CM2, CM4, D1, D6, D7, S1) "
                         "VALUES (?, ?, 1, ?, ?, ?, 0, '2007')",
                         {item, shade, centre, qty, amount});
        };
        line(5411, 1, 5421, 6, 300);
        line(5411, 2, 5422, 4, 200);
        auto stock = [&](qint32 vch, int type, const QDate& date, qint32 item, qint32 shade, qint32 centre,
                         double qty, double rate) {
            db().execute("INSERT INTO Trans2 (RecType, VchCode, VchType, VchDate, SrNumber, MasterCode1, MasterCode2, "
                         "CM6, CM7, Value1, D2, D5, Value3) VALUES (2, ?, ?, ?, 1, ?, ?, ?, 1, ?, ?, ?, ?)",
                         {vch, type, date, item, centre, shade, qty, rate, qty * rate, qty * rate});
        };
        stock(30, 2, QDate(2007, 6, 1), 5411, 1, 5421, 5, 60.35);
        stock(31, 9, QDate(2007, 7, 1), 5411, 2, 5422, -3, 80);
        stock(32, 2, QDate(2007, 8, 1), 5412, 1, 5421, 8, 25.15);
        // The old year's last voucher: the new working year has none, and remembers so.
        db().execute("INSERT INTO Trans1 (VchCode, VchType, VchDate) VALUES (40, 9, ?)", {QDate(2008, 2, 10)});
    }
    void TearDown() override
    {
        dbConnection::setCommitWatch({});
        clsInformation::SetAnswerer(nullptr);
        MastersTest::TearDown();
    }

    // The company as the job finds it, kept to begin each run from.
    void keepStart(Job job)
    {
        if (job == Job::BalanceForward) {
            // The year after the working one is there: the year end made it without the carry.
            db().execute("INSERT INTO FinYear (Code, YearCode, FinYearFrom, FinYearTo) "
                         "SELECT Max(Code) + 1, 2008, ?, ? FROM FinYear",
                         {QDate(2008, 4, 1), QDate(2009, 3, 31)});
        }
        keepCompanyFile();
        reconnect();
    }
    void backToStart()
    {
        putBackCompanyFile();
        reconnect();
    }
    void reconnect()
    {
        // The other copy's lock is met after a short wait rather than the program's 2 s.
        db().setBusyTimeoutMs(100);
        company->Load1();
        ASSERT_EQ(company->CurrentYear(), "2007");
        company->ConfigInventory()->setStockValMethod(clsStockValuation::Fifo);
    }

    // What the year end can change, row by row: the balance rows, the shade and size lines
    // (the stock's layers), the years and the working year.
    QStringList books() const
    {
        QStringList out = EveryRowRead(db(), {"Trans21", "Trans22", "FinYear", "ENTRY_CONFIG"});
        out << "working year " + company->CurrentYear() + " from " + company->FinYearFrom().toString(Qt::ISODate);
        return out;
    }
    // The rows of a table (those `where` takes, when given), each its cells joined, sorted.
    QStringList rowsOf(const char* table, const QString& where = {}) const
    {
        QStringList rows;
        auto rs = db().query(QString("SELECT * FROM %1").arg(table) + (where.isEmpty() ? QString() : " WHERE " + where));
        for (; !rs->isEOF(); rs->MoveNext()) {
            QStringList cells;
            for (int i = 0; i < rs->FieldCount(); ++i)
                cells << rs->Value(i).toString();
            rows << QString(table) + ": " + cells.join('|');
        }
        rows.sort();
        return rows;
    }
    // Runs the job, answering Yes to its questions and `lockAnswer` (Retry 0, Cancel 1) to the
    // question of the company in use, noting what it was told.
    bool run(Job job, int lockAnswer = 0)
    {
        told.clear();
        clsInformation::SetAnswerer([this, lockAnswer](const InformationMessage& m) {
            told << m.text;
            return m.text == clsError::LockedQuestion() ? lockAnswer : 0;
        });
        const bool done = runJob(job);
        clsInformation::SetAnswerer(nullptr);
        return done;
    }

    // The job with the other copy taking the company after each of its commits in turn,
    // each run compared with a fresh carry forward (the job run undisturbed) and the start.
    // `answer` gives the button each of the job's questions takes (none: Yes to all).
    QStringList pausePoints(Job job, std::function<int(const QString&)> answer = {})
    {
        keepStart(job);
        return PausePoints::Table({companyFile(), [this] { backToStart(); }, [this] { return books(); },
                                   [this, job](const QStringList&) { return runJob(job); }, std::move(answer)});
    }
    bool runJob(Job job)
    {
        return job == Job::YearEnd ? company->CreateNewFinYear(2008) : hub().CreateNewYearBooks(2008, true, false);
    }

    QStringList told;
};

TEST_F(YearEndWhole, TheYearEndIsWholeOrNothingWhereverAnotherCopyTakesTheCompany)
{
    // One commit: the other copy can only be there before it begins (asked, then Retry once
    // it has finished gives the whole year) or after it ends.
    EXPECT_EQ(pausePoints(Job::YearEnd),
              (QStringList{"held after commit 0 of 1: whole, done (1 lock messages)",
                           "held after commit 1 of 1: whole, done (0 lock messages)"}));
}

TEST_F(YearEndWhole, TheCarryForwardIsWholeOrNothingWhereverAnotherCopyTakesTheCompany)
{
    EXPECT_EQ(pausePoints(Job::BalanceForward),
              (QStringList{"held after commit 0 of 1: whole, done (1 lock messages)",
                           "held after commit 1 of 1: whole, done (0 lock messages)"}));
}

// The new year the year end makes is the one a fresh carry forward of the old year makes, to
// the paisa, the stock's layers by shade, size and centre included; Rewrite Books of the new
// year keeps its openings.
TEST_F(YearEndWhole, TheNewYearIsWhatAFreshCarryForwardMakesAndRewriteBooksKeepsItsOpenings)
{
    // The year's rows of the balances (`kind` one of them, or all) and its shade and size lines.
    const auto newYear = [this](const char* kind) {
        return rowsOf("Trans21", QString("S1 = '2008'") + (kind ? QString(" AND S2 = '%1'").arg(kind) : QString())) +
               rowsOf("Trans22", "S1 = '2008'");
    };
    keepStart(Job::YearEnd);
    // The old year's balances as its ledger gives them.
    ASSERT_TRUE(clsBalanceBooks().RewriteBooks());
    ASSERT_TRUE(run(Job::YearEnd));
    ASSERT_EQ(company->CurrentYear(), "2008");
    const QStringList made = newYear(nullptr);
    // The party owes 77,472.00 from the first day of the new year.
    EXPECT_DOUBLE_EQ(db().scalar("SELECT D1 FROM Trans21 WHERE MasterCode = 5401 AND S1 = '2008' AND S2 = 'OPBAL'")
                         .toDouble(),
                     -77472);
    ASSERT_TRUE(company->ChangeFinYearTo(2007));
    // Carried again as the year end carries (its stock-in-hand rows too).
    MessageScript stockToo({0});
    ASSERT_TRUE(hub().CreateNewYearBooks(2008, true, true));
    EXPECT_TRUE(newYear(nullptr) == made) << PausePoints::Difference(newYear(nullptr), made);
    ASSERT_TRUE(company->ChangeFinYearTo(2008));
    const QStringList openings = newYear("OPBAL");
    ASSERT_TRUE(clsBalanceBooks().RewriteBooks());
    EXPECT_TRUE(newYear("OPBAL") == openings) << PausePoints::Difference(newYear("OPBAL"), openings);
}

// Answered No to the stock transfer, or to the carry itself (the year made with the masters'
// rows and no balances), the job is as whole wherever the other copy takes the company.
TEST_F(YearEndWhole, AnsweredNoToTheStockOrTheCarryTheJobIsWholeOrNothingWhereverAnotherCopyTakesTheCompany)
{
    const QString carry = QStringLiteral("Closing Balance Carry Forward to Next Year ???");
    const QString stock = QStringLiteral("Stock Transfer to Next Year ???");
    const struct
    {
        const char* name;
        Job job;
        QString no; // the question answered No
    } cases[] = {
        // The year end first: Balance C/F starts from the year it made.
        {"the year end, the stock not transferred", Job::YearEnd, stock},
        {"the year end, nothing carried", Job::YearEnd, carry},
        {"balance c/f, the stock not transferred", Job::BalanceForward, stock},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QStringList asked;
        const QStringList table = pausePoints(c.job, [&asked, no = c.no](const QString& question) {
            asked << question;
            return question == no ? 1 : 0;
        });
        EXPECT_EQ(table, (QStringList{"held after commit 0 of 1: whole, done (1 lock messages)",
                                      "held after commit 1 of 1: whole, done (0 lock messages)"}));
        EXPECT_TRUE(asked.contains(c.no)) << asked.join('|').toStdString();
        EXPECT_EQ(asked.contains(stock), c.no != carry) << asked.join('|').toStdString();
        backToStart();
    }
}

// Cancelled while another copy holds the company, the job has written nothing: the years, the
// books and the working year are as they were, and nothing more is asked or told.
TEST_F(YearEndWhole, CancelledWhileAnotherCopyHoldsTheCompanyNothingIsChanged)
{
    for (const Job job : {Job::YearEnd, Job::BalanceForward}) {
        SCOPED_TRACE(job == Job::YearEnd ? "year end" : "balance c/f");
        keepStart(job);
        const QStringList before = books();
        auto other = std::make_unique<CompanyHeldElsewhere>(companyFile());
        ASSERT_TRUE(other->Held());
        EXPECT_FALSE(run(job, 1));
        const QStringList questions = job == Job::YearEnd
                                          ? QStringList{"Closing Balance Carry Forward to Next Year ???",
                                                        "Stock Transfer to Next Year ???"}
                                          : QStringList{"Stock Transfer to Next Year ???"};
        EXPECT_EQ(told, questions + QStringList{clsError::LockedQuestion()});
        other.reset();
        EXPECT_TRUE(books() == before) << PausePoints::Difference(books(), before);
        EXPECT_EQ(company->CurrentYear(), "2007");
        EXPECT_EQ(company->FinYearTo(), QDate(2008, 3, 31));
        backToStart();
    }
}

// A step that fails, whichever it is, undoes every step before it: the job says it was not
// done and that nothing was changed, and the years, the books and the working year are as
// they were.
TEST_F(YearEndWhole, AFailureAtAnyStepLeavesNothingChanged)
{
    struct Step
    {
        const char* name;
        // what refuses the step's rows
        const char* table;
        const char* event;
        const char* when;
        bool yearEndOnly; // a step Balance C/F does not take
    } steps[] = {
        {"the year's row", "FinYear", "INSERT", "", true},
        {"the working year", "ENTRY_CONFIG", "UPDATE", "NEW.CONFIG_TYPE = 'CurrentYear'", true},
        {"the new year's rows", "Trans21", "INSERT", "NEW.S1 = '2008' AND NEW.S2 = 'OPBAL'", false},
        {"the accounts carried", "Trans21", "INSERT", "NEW.S2 = '_OPBAL'", false},
        {"the profit carried", "Trans21", "UPDATE", "NEW.MasterCode = 77 AND NEW.S1 = '2008'", false},
        {"the old year's stock rows", "Trans21", "DELETE", "OLD.S1 = '2007' AND OLD.MasterType = 6", false},
        {"the stock openings", "Trans21", "UPDATE OF D15", "NEW.S1 = '2008' AND NEW.MasterType = 6", false},
        {"the shades and sizes", "Trans22", "INSERT", "NEW.S1 = '2008'", false},
        {"the stock-in-hand rows", "Trans21", "UPDATE OF D7", "NEW.MasterCode = 5402 AND NEW.S1 = '2008'", true},
    };
    for (const Job job : {Job::YearEnd, Job::BalanceForward}) {
        keepStart(job);
        const QStringList before = books();
        const QString notDone = clsDataManager::NothingChangedNotice(
            job == Job::YearEnd ? "The New Year Was Not Created." : "The Balances Were Not Carried Forward.");
        for (const Step& step : steps) {
            if (step.yearEndOnly && job != Job::YearEnd)
                continue;
            SCOPED_TRACE(QString("%1, %2").arg(job == Job::YearEnd ? "year end" : "balance c/f", step.name).toStdString());
            backToStart();
            refuseWrites(step.table, step.event, step.when);
            EXPECT_FALSE(run(job));
            EXPECT_EQ(told.count(notDone), 1) << told.join('\n').toStdString();
            EXPECT_EQ(told.last(), notDone);
            EXPECT_TRUE(books() == before) << PausePoints::Difference(books(), before);
            EXPECT_EQ(company->CurrentYear(), "2007");
            if (job == Job::YearEnd)
                EXPECT_EQ(company->FinYearMenu().BalanceCarryForwardVisible(), false);
        }
        backToStart();
    }
}

} // namespace
