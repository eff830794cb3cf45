#include "InvoiceFixture.h"
#include "TestDates.h"
#include "support/AnotherCopy.h"
#include "support/ComputersAtWork.h"
#include "support/MessageScript.h"
#include "support/TestServer.h"
#include "support/TestServerOfItsOwn.h"
#include "support/VoucherRecords.h"

#include "clsBalanceBooks.h"
#include "clsCompanyLocation.h"
#include "clsError.h"
#include "clsInformation.h"
#include "modCreateCompany.h"

#include <QElapsedTimer>
#include <QRandomGenerator>
#include <QUuid>
#include <csignal>
#include <thread>

#include <gtest/gtest.h>

// The computers of a shop on one company kept on a PostgreSQL server, each a process with a
// program folder of its own, saving, modifying and deleting every kind of voucher at the same
// moments: afterwards every voucher, number and balance is checked against what each computer
// says it stored.
namespace {

using computers::Computer;
using computers::Stored;
using computers::Work;

class SeveralComputers : public DvTest
{
protected:
    void SetUp() override
    {
        DvTest::SetUp();
        ASSERT_FALSE(testserver::connectionText().isEmpty());
        database = QStringLiteral("dvc_") + QUuid::createUuid().toString(QUuid::Id128).left(24);
        ASSERT_TRUE(testserver::run("CREATE DATABASE \"" + database.toUtf8() + "\""));
        place = clsServerPlace::FromConnection(testserver::connectionText(), QStringLiteral("shop"));
        place.database = database;
        // The office computer makes the company on the server, and its masters.
        modCreateCompany::Install();
        ASSERT_TRUE(hub().CreateNewCompany(QStringLiteral("01/04/2007"), QStringLiteral("15/06/2007"), place,
                                           testserver::password()) &&
                    modCreateCompany::PublishNewCompany(hub()));
        company = std::make_shared<clsCompany>();
        hub().setCompanyObject(company);
        company->Load1();
        PrepareCompanyForTheComputers(db(), *company);
    }
    void TearDown() override
    {
        counters.clear();
        hub().setCompanyObject(nullptr);
        hub().closeCompanyConnection();
        testserver::run("DROP DATABASE IF EXISTS \"" + database.toUtf8() + "\" WITH (FORCE)");
        DvTest::TearDown();
    }
    dbConnection& db() const { return *hub().CompanyConnection(); }

    // The shop's counters, each with its own program folder ("Counter1", ...).
    void makeCounters(int n)
    {
        for (int i = 1; i <= n; ++i)
            counters.push_back(
                std::make_unique<Computer>(programFile(QStringLiteral("Counter%1").arg(i)), place, testserver::password()));
    }
    // Makes `n` counters and starts them working for `seconds`, their choices drawn from a seed
    // of their own each, from a seed drawn for the run and printed (to run it again); gives it.
    quint32 startCounters(int n, double seconds)
    {
        makeCounters(n);
        const quint32 seed = QRandomGenerator::global()->generate();
        std::printf("[ seed     ] %u\n", seed);
        for (std::size_t i = 0; i < counters.size(); ++i)
            counters[i]->Start(seconds, seed + quint32(i));
        return seed;
    }

    // A voucher as the books hold it, in the form the computers log it.
    struct Held
    {
        Stored stored;
        QString createdBy;
        // Its account rows add up to nothing, and it has rows.
        bool whole = false;
    };
    static bool invoice(int type) { return type == 9 || type == 2; }
    std::map<long, Held> vouchers() const
    {
        std::map<long, Held> held;
        for (auto rs = db().query("SELECT VchCode, VchType, VchNo, CreatedBy FROM Trans1"); !rs->isEOF(); rs->MoveNext())
            held[long(rs->Value(0).toLongLong())] =
                Held{Stored{rs->Value(1).toInt(), rs->Value(2).toString(), {}}, rs->Value(3).toString(), false};
        std::map<long, QStringList> rows;
        std::map<long, double> accounts;
        std::map<long, int> accountRows;
        for (auto rs = db().query("SELECT VchCode, RecType, MasterCode1, Value1, Value3 FROM Trans2"); !rs->isEOF();
             rs->MoveNext()) {
            const long code = long(rs->Value(0).toLongLong());
            const int recType = rs->Value(1).toInt();
            const auto found = held.find(code);
            if (found == held.end()) {
                ADD_FAILURE() << "a row of voucher " << code << ", which is not stored";
                continue;
            }
            if (recType == 1) {
                accounts[code] += rs->Value(3).toDouble();
                ++accountRows[code];
            }
            if (invoice(found->second.stored.type) && recType != 1)
                rows[code] << QStringLiteral("%1:%2:%3")
                                  .arg(rs->Value(2).toLongLong())
                                  .arg(std::abs(rs->Value(3).toDouble()))
                                  .arg(std::abs(rs->Value(4).toDouble()));
            else if (!invoice(found->second.stored.type) && recType == 1)
                rows[code] << QStringLiteral("%1:%2").arg(rs->Value(2).toLongLong()).arg(rs->Value(3).toDouble());
        }
        for (auto& [code, h] : held) {
            rows[code].sort();
            h.stored.rows = rows[code].join(QLatin1Char(','));
            h.whole = !rows[code].isEmpty() && accountRows[code] >= 2 && std::abs(accounts[code]) < 0.005;
        }
        return held;
    }

    // What every computer of the shop can check on the books at any time: no number given
    // twice, every voucher whole, and every balance of the months the sum of its rows.
    void expectSoundBooks() const
    {
        QStringList twice;
        for (auto rs = db().query("SELECT VchType, VchSeriesCode, VchNo FROM Trans1 GROUP BY VchType, VchSeriesCode, "
                                  "VchNo HAVING COUNT(*) > 1");
             !rs->isEOF(); rs->MoveNext())
            twice << QStringLiteral("type %1 number %2").arg(rs->Value(0).toInt()).arg(rs->Value(2).toString());
        EXPECT_TRUE(twice.isEmpty()) << "numbers given twice: " << twice.join(", ").toStdString();
        for (const auto& [code, h] : vouchers())
            EXPECT_TRUE(h.whole) << "voucher " << code << " is not whole: " << h.stored.rows.toStdString();
        // Each account's month (D2 April .. D13 March) against its rows of the month.
        std::map<std::pair<qint64, int>, double> ofRows;
        for (auto rs = db().query("SELECT MasterCode1, Month(VchDate), Sum(Value1) FROM Trans2 WHERE RecType = 1 "
                                  "GROUP BY MasterCode1, Month(VchDate)");
             !rs->isEOF(); rs->MoveNext())
            ofRows[{rs->Value(0).toLongLong(), rs->Value(1).toInt()}] = rs->Value(2).toDouble();
        int months = 0;
        for (auto rs = db().query("SELECT MasterCode, D2, D3, D4, D5, D6, D7, D8, D9, D10, D11, D12, D13 FROM Trans21 "
                                  "WHERE S1 = '2007' AND S2 = 'OPBAL'");
             !rs->isEOF(); rs->MoveNext()) {
            for (int column = 1; column <= 12; ++column) {
                const int month = (column + 2) % 12 + 1; // D2 is April
                const double expected = ofRows[{rs->Value(0).toLongLong(), month}];
                const double balance = rs->Value(column).toDouble();
                EXPECT_NEAR(balance, expected, 0.005) << "account " << rs->Value(0).toLongLong() << " month " << month;
                months += std::abs(balance) >= 0.005;
            }
        }
        EXPECT_GT(months, 0) << "no balance moved";
        EXPECT_NEAR(db().scalar("SELECT Sum(Value1) FROM Trans2 WHERE RecType = 1").toDouble(), 0, 0.005);
    }

    // What a computer says it stored is what the books hold of its vouchers. A step it may or
    // may not have done (the one it was killed in, one refused as the server went away) may have
    // added a voucher, modified or deleted one: whole, as every voucher is.
    void expectItsWorkThere(const QString& name, const Work& work, bool killed) const
    {
        SCOPED_TRACE(name.toStdString());
        QStringList unknown = work.uncertain;
        if (killed && !work.inFlight.isEmpty())
            unknown << work.inFlight;
        const auto mayHave = [&](const char* step, long code) {
            return unknown.contains(QStringLiteral("%1 %2").arg(QLatin1String(step)).arg(code));
        };
        int mayAdd = int(unknown.filter(QRegularExpression(QStringLiteral("^add "))).size());
        std::map<long, Stored> its;
        for (const auto& [code, h] : vouchers())
            if (h.createdBy == name)
                its[code] = h.stored;
        for (const auto& [code, stored] : its) {
            const auto logged = work.kept.find(code);
            if (logged == work.kept.end()) {
                EXPECT_TRUE(!work.deleted.count(code) ? mayAdd-- > 0 : mayHave("delete", code))
                    << "voucher " << code << " is stored, its computer never said so";
                continue;
            }
            if (mayHave("modify", code))
                continue;
            EXPECT_EQ(stored.type, logged->second.type) << code;
            EXPECT_EQ(stored.number, logged->second.number) << code;
            EXPECT_EQ(stored.rows.toStdString(), logged->second.rows.toStdString()) << "voucher " << code << " lost an update";
        }
        for (const auto& [code, logged] : work.kept)
            EXPECT_TRUE(its.count(code) || mayHave("delete", code)) << "voucher " << code << " was stored and is gone";
        // A save the user cancelled at the lock question said it was not done.
        EXPECT_LE(work.cancelled, work.refused);
        if (!killed && work.uncertain.isEmpty())
            EXPECT_EQ(work.refused, work.cancelled);
        // Each reading of the trial balance was of one moment: its debits are its credits.
        for (const auto& [debit, credit] : work.reports)
            EXPECT_NEAR(debit, credit, 0.005);
    }
    // Every message a computer was shown is one of these (besides the renumbering of a voucher
    // whose number another computer took meanwhile, and the lock question).
    static void expectToldOnly(const QString& name, const Work& work, const QStringList& allowed = {})
    {
        for (const QString& told : work.told) {
            bool known = told.contains("was taken by another user while you entered this voucher");
            for (const QString& words : allowed)
                known = known || told.contains(words);
            EXPECT_TRUE(known) << name.toStdString() << " was told: " << told.toStdString();
        }
    }
    QString counterName(std::size_t i) const { return QStringLiteral("Counter%1").arg(i + 1); }

    // The office computer (this program) holds the company's write lock, as a long save would,
    // until `computers` counters have met it and been asked Retry or Cancel.
    void holdUntilAsked(int computers)
    {
        std::vector<int> before;
        for (const auto& c : counters)
            before.push_back(c->Logged("asked"));
        db().beginGroup();
        db().execute("UPDATE Master SET Name = Name WHERE Code = ?", {computers::kCash});
        int met = 0;
        for (std::size_t i = 0; i < counters.size() && met < computers; ++i)
            met += counters[i]->WaitForLogged("asked", before[i] + 1);
        db().commitGroup();
        EXPECT_EQ(met, computers);
    }

    QString database;
    clsServerPlace place;
    std::shared_ptr<clsCompany> company;
    std::vector<std::unique_ptr<Computer>> counters;
};

// Four counters for a minute of mixed saves, modifications and deletes of every kind of
// voucher, reading the trial balance between them; twice the office holds the company as a long
// save would, and the counters meeting it are asked Retry or Cancel.
TEST_F(SeveralComputers, AMinuteOfMixedSavesLosesNothingAndGivesNoNumberTwice)
{
    constexpr double kSeconds = 60;
    startCounters(4, kSeconds);
    for (int round = 1; round <= 2; ++round) {
        for (const auto& c : counters)
            ASSERT_TRUE(c->WaitForLogged("stored", 20 * round));
        holdUntilAsked(3);
    }
    for (std::size_t i = 0; i < counters.size(); ++i)
        EXPECT_TRUE(counters[i]->Finished()) << counterName(i).toStdString();
    int saves = 0, asked = 0, reports = 0;
    for (std::size_t i = 0; i < counters.size(); ++i) {
        const Work work = counters[i]->ReadLog();
        EXPECT_TRUE(work.ended) << counterName(i).toStdString();
        EXPECT_GT(work.saves, 40) << counterName(i).toStdString();
        expectItsWorkThere(counterName(i), work, false);
        expectToldOnly(counterName(i), work);
        saves += work.saves;
        asked += work.asked;
        reports += int(work.reports.size());
    }
    EXPECT_GE(asked, 6);
    expectSoundBooks();
    std::printf("[ books    ] %d saves and deletes, %d lock questions, %d trial balances read\n", saves, asked,
                reports);
}

// Counters killed (kill -9) at random points of their work, most of them inside a save: every
// voucher is whole or absent, every balance the sum of its rows, and the others go on.
TEST_F(SeveralComputers, ACounterKilledAtAnyPointLeavesEveryVoucherWholeOrAbsent)
{
    // The last counter works on while the others are killed one by one.
    const quint32 seed = startCounters(4, 600);
    QRandomGenerator random(seed);
    for (std::size_t i = 0; i + 1 < counters.size(); ++i) {
        const int steps = 20 + int(random.bounded(150));
        ASSERT_TRUE(counters[i]->WaitForLogged("try ", steps)) << counterName(i).toStdString();
        counters[i]->Kill();
        std::printf("[ killed   ] %s in its step %d: %s\n", qPrintable(counterName(i)), steps,
                    qPrintable(counters[i]->ReadLog().inFlight));
    }
    counters.back()->Stop();
    EXPECT_TRUE(counters.back()->Finished());
    for (std::size_t i = 0; i < counters.size(); ++i) {
        const Work work = counters[i]->ReadLog();
        expectItsWorkThere(counterName(i), work, i + 1 < counters.size());
        expectToldOnly(counterName(i), work);
    }
    expectSoundBooks();
    // A counter started again saves on the books the killed ones left.
    Computer again(programFile(QStringLiteral("Counter1")), place, testserver::password());
    QFile::remove(again.LogFile());
    again.Start(1, seed);
    EXPECT_TRUE(again.Finished());
    const Work work = again.ReadLog();
    EXPECT_GT(work.saves, 5);
    expectToldOnly(QStringLiteral("Counter1"), work);
    expectSoundBooks();
}

// A counter whose program stops answering in the middle of a save (stopped, SIGSTOP, its
// connection up, which no keepalive of the network notices) holds the company only until the
// server ends its save: the office's save goes through while the counter is still stopped, and
// the counter, woken, is told in words that nothing of its save was written, and saves on.
TEST_F(SeveralComputers, ACounterStoppedInsideASaveHoldsTheOthersOnlyUntilTheServerEndsIt)
{
    startCounters(1, 600);
    Computer& counter = *counters.front();
    ASSERT_TRUE(counter.WaitForLogged("stored", 5));
    const pid_t pid = pid_t(counter.ProcessId());
    ASSERT_GT(pid, 0);
    // The sessions standing idle inside a save: holding the company's write lock.
    testserver::RawSession watch(database);
    const QByteArray holding =
        "SELECT count(*) FROM pg_stat_activity a JOIN pg_locks l ON l.pid = a.pid WHERE a.datname = current_database() "
        "AND a.state = 'idle in transaction' AND l.locktype = 'advisory' AND l.granted AND l.objsubid = 2 "
        "AND l.classid::int8 = (hashtext('Dovrane: the company is written')::int8 + 4294967296) % 4294967296";
    // Stopped, and let go again, until it is stopped in the middle of a save (seen twice, so
    // that a commit already on its way is not taken for one).
    for (int tries = 0;; ++tries) {
        ASSERT_LT(tries, 100000) << "the counter was never stopped inside a save";
        ASSERT_EQ(::kill(pid, SIGSTOP), 0);
        if (watch.Count(holding) == 1 && watch.Count(holding) == 1)
            break;
        ASSERT_EQ(::kill(pid, SIGCONT), 0);
        std::this_thread::sleep_for(std::chrono::milliseconds(1 + int(QRandomGenerator::global()->bounded(20))));
    }
    const int refusedBefore = counter.Logged("refused");
    // The office saves meanwhile, answering Retry to the lock question (Cancel once it has been
    // held far longer than the server lets a save stand still).
    QStringList told;
    AnswerLockQuestions(told, [](int asked) { return asked <= 30 ? 0 : 1; });
    QElapsedTimer held;
    held.start();
    VoucherWindow office;
    const bool saved =
        office.save(1, 14, kMay15, QStringLiteral("R-1"), {{computers::kCash, -500}, {kParty, 500}});
    const qint64 heldMs = held.elapsed();
    clsInformation::SetAnswerer({});
    const int asked = int(told.count(clsError::LockedQuestion()));
    std::printf("[ held     ] the office waited %.1f s, asked %d times\n", double(heldMs) / 1000, asked);
    // Still stopped: the server let the company go, not the counter.
    QFile processState(QStringLiteral("/proc/%1/stat").arg(pid));
    ASSERT_TRUE(processState.open(QIODevice::ReadOnly));
    const QByteArray state = processState.readAll();
    EXPECT_EQ(state.mid(state.lastIndexOf(')') + 2, 1), "T") << state.toStdString();
    ::kill(pid, SIGCONT);
    EXPECT_TRUE(saved) << told.join(" | ").toStdString();
    EXPECT_EQ(told.size(), asked) << told.join(" | ").toStdString();
    // Each question follows a wait of the lock timeout (2 s): the save stood still no longer than
    // the server lets one, a few seconds past it at the most.
    EXPECT_LE(asked, (dbServer::SaveStandsStillMs + 4000) / 2000) << told.join(" | ").toStdString();
    // Woken, the counter is told that nothing of its save was written, and goes on saving.
    ASSERT_TRUE(counter.WaitForLogged("refused", refusedBefore + 1));
    const int storedBefore = counter.Logged("stored");
    ASSERT_TRUE(counter.WaitForLogged("stored", storedBefore + 5));
    counter.Stop();
    EXPECT_TRUE(counter.Finished());
    const Work work = counter.ReadLog();
    const QString words = QStringLiteral("the company's server ended it so that the other computers could go on: "
                                         "nothing of it was written");
    EXPECT_EQ(work.told.filter(words).size(), 1) << work.told.join(" | ").toStdString();
    expectItsWorkThere(counterName(0), work, false);
    expectToldOnly(counterName(0), work, {words});
    EXPECT_EQ(db().scalar("SELECT COUNT(*) FROM Trans1 WHERE VchNo = 'R-1' AND VchType = 14").toInt(), 1);
    expectSoundBooks();
}

// The year end made at the office while three counters bill, the year end and the counters'
// saves taking the company's write lock in turn: the new year it opens is one moment of the
// books, whatever the counters saved meanwhile (its openings balance, to the paisa, the profit
// carried among them), and every counter's work is there, whole.
TEST_F(SeveralComputers, TheYearEndMadeWhileCountersBillCarriesOneMomentOfTheBooks)
{
    InstallMasters(hub()); // what the program installs at start-up
    startCounters(3, 600);
    for (const auto& c : counters)
        ASSERT_TRUE(c->WaitForLogged("stored", 10));
    QStringList told;
    int asked = 0;
    // Yes to the carry forward, No to the stock transfer (which values the old year's items
    // again); Retry whenever a counter is saving.
    clsInformation::SetAnswerer([&](const InformationMessage& m) {
        told << m.text;
        asked += m.text == clsError::LockedQuestion();
        return m.text == QLatin1String("Stock Transfer to Next Year ???") ? 1 : 0;
    });
    std::vector<int> storedBefore;
    for (const auto& c : counters)
        storedBefore.push_back(c->Logged("stored"));
    const bool made = company->CreateNewFinYear(2008);
    clsInformation::SetAnswerer({});
    // The counters go on billing after it.
    for (std::size_t i = 0; i < counters.size(); ++i)
        ASSERT_TRUE(counters[i]->WaitForLogged("stored", storedBefore[i] + 10)) << counterName(i).toStdString();
    for (const auto& c : counters)
        c->Stop();
    for (std::size_t i = 0; i < counters.size(); ++i)
        EXPECT_TRUE(counters[i]->Finished()) << counterName(i).toStdString();
    EXPECT_TRUE(made) << told.join('\n').toStdString();
    EXPECT_EQ(company->CurrentYear(), "2008");
    const double openings =
        db().scalar("SELECT Sum(D1) FROM Trans21 WHERE S1 = '2008' AND S2 = 'OPBAL' AND MasterType = 2").toDouble();
    const double profit =
        db().scalar("SELECT D1 FROM Trans21 WHERE S1 = '2008' AND S2 = 'OPBAL' AND MasterCode = 77").toDouble();
    std::printf("[ year end ] openings %.2f, profit %.2f, %d lock questions\n", openings, profit, asked);
    EXPECT_NEAR(openings, 0, 0.005);
    EXPECT_GT(db().scalar("SELECT COUNT(*) FROM Trans21 WHERE S1 = '2008' AND S2 = 'OPBAL' AND MasterType = 2 "
                          "AND Abs(D1) >= 0.005")
                  .toInt(),
              0)
        << "nothing was carried";
    for (std::size_t i = 0; i < counters.size(); ++i) {
        const Work work = counters[i]->ReadLog();
        expectItsWorkThere(counterName(i), work, false);
        expectToldOnly(counterName(i), work);
    }
    expectSoundBooks();
}

// The same shop on a server of the test's own, which the test stops and starts again as the
// shop's owner would (pg_ctl), while the counters save.
class ServerStoppedUnderASave : public SeveralComputers
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(server.Started());
        SeveralComputers::SetUp();
    }
    // A save of the office's: a receipt of 500 in cash.
    bool officeSaves(VoucherWindow& w)
    {
        return w.save(w.header.Code() ? 2 : 1, 14, kMay15, QStringLiteral("R-1"),
                      {{computers::kCash, -500}, {kParty, 500}});
    }
    qint64 count(const char* jet) { return db().scalar(QString::fromLatin1(jet)).toLongLong(); }

    testserver::ServerOfItsOwn server;
};

// Stopped while the office is idle, and while its save waits inside its transaction (another
// program holding a balance row it writes): the save is refused in words and keeps nothing,
// and once the server is back the same save, tried again in the same program, is stored.
TEST_F(ServerStoppedUnderASave, TheSaveIsRefusedInWordsAndTheSameSaveGoesThroughOnceTheServerIsBack)
{
    // The balance rows of the cash account are there, written by a first voucher.
    VoucherWindow first;
    ASSERT_TRUE(first.save(1, 19, kMay15, QStringLiteral("P-1"), {{kParty, -100}, {computers::kCash, 100}}));
    db().setBusyTimeoutMs(120000); // a wait far longer than the stop takes
    for (const bool insideTheSave : {false, true}) {
        SCOPED_TRACE(insideTheSave ? "stopped inside the save" : "stopped while idle");
        std::unique_ptr<testserver::RawSession> holder;
        std::thread stopping;
        if (insideTheSave) {
            holder = std::make_unique<testserver::RawSession>(database);
            ASSERT_TRUE(holder->Run("BEGIN; SELECT * FROM shop.trans21 WHERE mastercode = " +
                                    QByteArray::number(computers::kCash) + " FOR UPDATE"));
            // Stopped once the save waits on the row, its voucher written up to there.
            stopping = std::thread([&] {
                testserver::RawSession watch(database);
                while (watch.Count("SELECT count(*) FROM pg_stat_activity WHERE wait_event_type = 'Lock' AND "
                                   "datname = current_database()") == 0)
                    std::this_thread::sleep_for(std::chrono::milliseconds(5));
                server.Halt();
            });
        } else {
            server.Halt();
        }
        VoucherWindow w;
        {
            MessageScript script;
            EXPECT_FALSE(officeSaves(w));
            if (stopping.joinable())
                stopping.join();
            ASSERT_EQ(script.shown().size(), 1u) << script.texts().join(" / ").toStdString();
            const QString told = script.shown()[0].text;
            EXPECT_TRUE(told.contains("company's server") && told.contains(" written")) << told.toStdString();
        }
        holder.reset();
        ASSERT_TRUE(server.Resume());
        EXPECT_EQ(count("SELECT COUNT(*) FROM Trans1 WHERE VchNo = 'R-1'"), 0);
        EXPECT_EQ(count("SELECT COUNT(*) FROM Trans2 WHERE VchNo = 'R-1'"), 0);
        {
            MessageScript script;
            EXPECT_TRUE(officeSaves(w));
            EXPECT_TRUE(script.shown().empty()) << script.texts().join(" / ").toStdString();
        }
        EXPECT_EQ(count("SELECT COUNT(*) FROM Trans1 WHERE VchNo = 'R-1'"), 1);
        expectSoundBooks();
        ASSERT_TRUE(w.header.Load1() && w.header.Delete());
    }
}

// Two counters at work while the server is stopped and started again: the saves under way are
// refused in words, and each counter saves again once it is back, without being started again.
TEST_F(ServerStoppedUnderASave, CountersGoOnSavingOnceTheServerIsBack)
{
    startCounters(2, 600);
    for (const auto& c : counters)
        ASSERT_TRUE(c->WaitForLogged("stored", 20));
    ASSERT_TRUE(server.Halt());
    for (const auto& c : counters)
        ASSERT_TRUE(c->WaitForLogged("refused", 1));
    std::vector<int> before;
    for (const auto& c : counters)
        before.push_back(c->Logged("stored"));
    ASSERT_TRUE(server.Resume());
    for (std::size_t i = 0; i < counters.size(); ++i)
        ASSERT_TRUE(counters[i]->WaitForLogged("stored", before[i] + 10));
    for (const auto& c : counters)
        c->Stop();
    for (std::size_t i = 0; i < counters.size(); ++i) {
        EXPECT_TRUE(counters[i]->Finished());
        const Work work = counters[i]->ReadLog();
        EXPECT_FALSE(work.uncertain.isEmpty()) << counterName(i).toStdString();
        expectItsWorkThere(counterName(i), work, false);
        expectToldOnly(counterName(i), work, {QStringLiteral("company's server")});
    }
    expectSoundBooks();
}

} // namespace
