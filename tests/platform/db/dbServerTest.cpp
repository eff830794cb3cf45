#include "db/dbCatalog.h"
#include "db/dbConnection.h"
#include "db/dbGroupTransaction.h"
#include "db/dbRecordset.h"
#include "db/dbServer.h"
#include "dvError.h"
#include "support/ServerRelay.h"
#include "support/TestServer.h"
#include <QUuid>
#include <libpq-fe.h>
#include <chrono>
#include <thread>
#include <gtest/gtest.h>

// What only a company on a server meets: a server that goes away, a sign-in it refuses, a
// company it does not hold, and the other computers' saves.
namespace {

struct Refusal
{
    long number = 0;
    QString words;
};

Refusal refusalOf(const std::function<void()>& body)
{
    try {
        body();
    } catch (const dvError& e) {
        return {e.Number(), e.Description()};
    }
    return {};
}

class ServerCompany : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_FALSE(testserver::connectionText().isEmpty());
        db = company.open();
        db->execute("CREATE TABLE Items (Code Long NOT NULL, Name Text(10), CONSTRAINT Code PRIMARY KEY (Code))");
    }
    // Ends the program's session on the server, as a server restarted or a cable pulled would.
    void cutConnection()
    {
        const QString pid = db->scalar("SELECT pg_backend_pid()").toString();
        // Once the session's process has ended, as a server's stop waits for it.
        ASSERT_TRUE(company.run("SELECT pg_terminate_backend(" + pid.toUtf8() + ", 60000)"));
    }
    qint64 items() { return db->scalar("SELECT COUNT(*) FROM Items").toLongLong(); }

    testserver::Company company;
    std::shared_ptr<dbConnection> db;
};

// The server ended the session while the program was idle (restarted, or its administrator):
// the next save goes on a new connection at once, never failing on the dead one.
TEST_F(ServerCompany, ASessionEndedWhileIdleIsMadeAgainBeforeTheNextSave)
{
    db->execute("INSERT INTO Items (Code) VALUES (1)");
    const QString before = db->scalar("SELECT pg_backend_pid()").toString();
    cutConnection();
    db->execute("INSERT INTO Items (Code) VALUES (2)");
    EXPECT_EQ(items(), 2);
    EXPECT_NE(db->scalar("SELECT pg_backend_pid()").toString(), before);
    // A save of its own transaction too.
    cutConnection();
    {
        dbGroupTransaction save(*db);
        db->execute("INSERT INTO Items (Code) VALUES (3)");
        save.commit();
    }
    EXPECT_EQ(items(), 3);
}

// A company an earlier build made kept its names in the database's collation (a reader's
// order, "Baker_s" before "Baker's") and had no key for sorting an expression: the next
// opening sorts them by their codes, as the file does.
TEST_F(ServerCompany, ACompanyOfAnEarlierBuildSortsNamesByTheirCodesOnceOpenedAgain)
{
    db->execute("INSERT INTO Items (Code, Name) VALUES (1, 'Baker_s'), (2, 'Baker''s'), (3, 'baker-s')");
    db->close();
    const QByteArray schema = '"' + company.schema().toUtf8() + '"';
    ASSERT_TRUE(company.run(
        "ALTER TABLE " + schema +
        ".items ALTER COLUMN name TYPE dovrane_types.citext COLLATE \"default\"; "
        "DO $$ DECLARE f regprocedure; BEGIN FOR f IN SELECT p.oid FROM pg_proc p JOIN pg_namespace n "
        "ON n.oid = p.pronamespace WHERE n.nspname = '" +
        company.schema().toUtf8() +
        "' AND p.proname = 'jet_order' LOOP EXECUTE 'DROP FUNCTION ' || f; END LOOP; END $$"));
    db = company.open();
    for (const char* jet :
         {"SELECT Name FROM Items ORDER BY Name", "SELECT Name FROM Items ORDER BY Name & ''"}) {
        QStringList names;
        for (auto rs = db->query(jet); !rs->isEOF(); rs->MoveNext())
            names << rs->Value(0).toString();
        EXPECT_EQ(names.join(QLatin1Char(' ')).toStdString(), "Baker's baker-s Baker_s") << jet;
    }
}

// A company an earlier build made joined a group's values one row at a time (the aggregate of
// its own step) and had functions the server would not call in a parallel plan: the next
// opening makes this build's, which give the same values.
TEST_F(ServerCompany, ACompanyOfAnEarlierBuildJoinsAGroupsValuesAsThisOneOnceOpenedAgain)
{
    db->execute("INSERT INTO Items (Code, Name) VALUES (1, 'a'), (2, Null), (3, 'c'), (4, 'd')");
    db->close();
    const QByteArray schema = '"' + company.schema().toUtf8() + '"';
    ASSERT_TRUE(company.run(
        "SET search_path = " + schema + "; DROP AGGREGATE jet_group_concat(anycompatible); "
        "DROP FUNCTION jet_group_concat_final(anycompatiblearray); "
        "CREATE FUNCTION jet_group_concat_step(text, anyelement) RETURNS text LANGUAGE sql IMMUTABLE AS "
        "$$ SELECT CASE WHEN $2 IS NULL THEN $1 WHEN $1 IS NULL THEN $2::text ELSE $1 || ',' || $2::text END $$; "
        "CREATE AGGREGATE jet_group_concat(anyelement) (SFUNC = jet_group_concat_step, STYPE = text); "
        "ALTER FUNCTION jet_nz(text) PARALLEL UNSAFE"));
    db = company.open();
    EXPECT_EQ(db->scalar("SELECT group_concat(Name) & '|' & group_concat(Code) FROM Items").toString(),
              QStringLiteral("a,c,d|1,2,3,4"));
    EXPECT_FALSE(db->scalar("SELECT group_concat(Name) FROM Items WHERE Code = 2").isValid());
    // This build's functions, each safe in a parallel plan.
    EXPECT_TRUE(company.run("SELECT CASE WHEN bool_and(proparallel = 's') THEN 1 ELSE 1 / (count(*) - count(*)) END FROM pg_proc WHERE oid IN ('" +
                            schema + ".jet_group_concat_final(anycompatiblearray)'::regprocedure, '" + schema +
                            ".jet_nz(text)'::regprocedure)"));
}

// A company an earlier build made has every function this one calls, one of them as that build
// wrote it: the next opening finds the functions made by another build (the fingerprint the
// schema's comment names) and makes this build's.
TEST_F(ServerCompany, ACompanyOfAnEarlierBuildGetsThisBuildsFunctionsWhereOneOfThemChanged)
{
    db->execute("INSERT INTO Items (Code, Name) VALUES (1, 'a'), (2, Null)");
    db->close();
    const QByteArray schema = '"' + company.schema().toUtf8() + '"';
    ASSERT_TRUE(company.run("SET search_path = " + schema +
                            "; CREATE OR REPLACE FUNCTION jet_nz(text) RETURNS text LANGUAGE sql IMMUTABLE AS "
                            "$$ SELECT coalesce($1, 'as an earlier build wrote it') $$; "
                            "COMMENT ON SCHEMA " + schema + " IS 'Dovrane Jet functions of an earlier build'"));
    db = company.open();
    EXPECT_EQ(db->scalar("SELECT Nz(Name) & '|' FROM Items WHERE Code = 2").toString(), QStringLiteral("|"));
    // Opened again, the company is this build's: nothing is made again.
    ASSERT_TRUE(company.run("SET search_path = " + schema +
                            "; CREATE OR REPLACE FUNCTION jet_nz(text) RETURNS text LANGUAGE sql IMMUTABLE AS "
                            "$$ SELECT coalesce($1, 'left as it is') $$"));
    db->close();
    db = company.open();
    EXPECT_EQ(db->scalar("SELECT Nz(Name) & '|' FROM Items WHERE Code = 2").toString(), QStringLiteral("left as it is|"));
}

// A company an earlier build made sorted text by a key the server computed through a function
// call for every row: the next opening makes this build's, whose key the server computes
// within the statement itself, and the order is the same.
TEST_F(ServerCompany, ACompanyOfAnEarlierBuildSortsTextByAKeyOfTheStatementItselfOnceOpenedAgain)
{
    db->execute("INSERT INTO Items (Code, Name) VALUES (1, 'Baker_s'), (2, 'Baker''s'), (3, 'baker-s'), (4, 'apple')");
    db->close();
    const QByteArray schema = '"' + company.schema().toUtf8() + '"';
    ASSERT_TRUE(company.run("SET search_path = " + schema +
                            "; ALTER FUNCTION jet_order(text) IMMUTABLE; "
                            "COMMENT ON SCHEMA " + schema + " IS 'Dovrane Jet functions of an earlier build'"));
    db = company.open();
    QStringList names;
    for (auto rs = db->query("SELECT Name FROM Items WHERE Code < 3 UNION SELECT Name FROM Items WHERE Code >= 3 "
                             "ORDER BY Name");
         !rs->isEOF(); rs->MoveNext())
        names << rs->Value(0).toString();
    EXPECT_EQ(names.join(QLatin1Char(' ')).toStdString(), "apple Baker's baker-s Baker_s");
    // The plan sorts by the key the statement computes; no function is called for it.
    EXPECT_TRUE(company.run(
        "SET search_path = " + schema +
        ", dovrane_types; DO $$ DECLARE line text; BEGIN FOR line IN EXPLAIN (VERBOSE) SELECT * FROM (SELECT name "
        "FROM items UNION SELECT name FROM items) AS u ORDER BY jet_order(name) LOOP IF line LIKE '%Sort Key%' AND "
        "line NOT LIKE '%convert_to(lower(%' THEN RAISE EXCEPTION '%', line; END IF; END LOOP; END $$"));
}

// A sorted union is planned with its values at every run, never prepared, while a statement
// of one table run as often is: from a prepared statement's sixth run the server would plan the
// union for any values (the period of a trial balance on a day).
TEST_F(ServerCompany, ASortedUnionIsPlannedWithItsValuesAtEveryRun)
{
    db->execute("INSERT INTO Items (Code, Name) VALUES (1, 'b'), (2, 'a')");
    for (int run = 0; run < 7; ++run) {
        QStringList names;
        for (auto rs = db->query("SELECT Code, Name FROM Items WHERE Code >= ? UNION ALL SELECT Code, Name FROM Items "
                                 "WHERE Code = 0 ORDER BY Name",
                                 {1});
             !rs->isEOF(); rs->MoveNext())
            names << rs->Value(1).toString();
        EXPECT_EQ(names.join(QLatin1Char(' ')).toStdString(), "a b");
        EXPECT_EQ(db->scalar("SELECT Name FROM Items WHERE Code = ?", {2}).toString(), "a");
    }
    EXPECT_EQ(db->scalar("SELECT Count(*) FROM pg_prepared_statements WHERE InStr(statement, 'dv_union') > 0").toInt(), 0);
    EXPECT_EQ(db->scalar("SELECT Count(*) FROM pg_prepared_statements WHERE InStr(statement, 'WHERE Code = $1') > 0").toInt(),
              1);
}

// A statement run again and again is prepared on the server: what another computer changes of
// the table (a column added, a column's type) shows in its next run, and a change made through
// the connection itself too.
TEST_F(ServerCompany, AStatementRunAgainSeesTheColumnsAsTheyAreNow)
{
    db->execute("INSERT INTO Items (Code, Name) VALUES (1, 'a')");
    auto fields = [&](const QString& jet) {
        QStringList seen;
        auto rs = db->query(jet, {1});
        for (int i = 0; i < rs->FieldCount(); ++i)
            seen << rs->Value(i).toString();
        return seen.join(QLatin1Char('|')).toStdString();
    };
    for (int run = 0; run < 3; ++run) {
        EXPECT_EQ(fields("SELECT * FROM Items WHERE Code = ?"), "1|a");
        EXPECT_EQ(fields("SELECT Code, Name FROM Items WHERE Code = ?"), "1|a");
    }
    const QByteArray table = '"' + company.schema().toUtf8() + "\".items";
    ASSERT_TRUE(company.run("ALTER TABLE " + table + " ADD COLUMN qty integer DEFAULT 7; "
                            "ALTER TABLE " + table + " ALTER COLUMN code TYPE bigint"));
    EXPECT_EQ(fields("SELECT * FROM Items WHERE Code = ?"), "1|a|7");
    EXPECT_EQ(fields("SELECT Code, Name FROM Items WHERE Code = ?"), "1|a");
    db->execute("ALTER TABLE Items ADD COLUMN Rate Double");
    db->execute("UPDATE Items SET Rate = 2.5 WHERE Code = ?", {1});
    EXPECT_EQ(fields("SELECT * FROM Items WHERE Code = ?"), "1|a|7|2.5");
    EXPECT_EQ(fields("SELECT Code, Name FROM Items WHERE Code = ?"), "1|a");
}

TEST_F(ServerCompany, AConnectionLostInsideASaveKeepsNothingOfItAndConnectsOnlyAfterIt)
{
    try {
        dbGroupTransaction save(*db);
        db->execute("INSERT INTO Items (Code) VALUES (1)");
        cutConnection();
        // Not written on a new connection outside the save: that would keep half of it.
        db->execute("INSERT INTO Items (Code) VALUES (2)");
        save.commit();
        ADD_FAILURE() << "the save went on without its connection";
    } catch (const dvError& e) {
        EXPECT_EQ(e.Number(), dvErr::ServerLost);
        EXPECT_TRUE(e.Description().contains("connection to the company's server was lost")) << qPrintable(e.Description());
    }
    EXPECT_EQ(db->groupDepth(), 0);
    EXPECT_EQ(items(), 0);
    {
        dbGroupTransaction save(*db);
        db->execute("INSERT INTO Items (Code) VALUES (3)");
        save.commit();
    }
    EXPECT_EQ(items(), 1);
}

// The connection goes with the COMMIT sent, at the one moment the relay between the program and
// the server chooses: before the server had it, or once it answered and before the answer came.
// The save is told as the server has it: kept and saved, not written, or (the server out of
// reach when asked) not known, never the wrong one; and the program goes on saving after it.
TEST_F(ServerCompany, ASaveWhoseCommitAnswerIsLostIsToldAsTheServerHasIt)
{
    using Drop = testserver::Relay::Drop;
    struct Case
    {
        const char* what;
        Drop drop;
        bool serverGoesAway;
        const char* told; // none: saved
        qint64 kept;
    };
    const Case cases[] = {
        {"lost before the server had it", Drop::BeforeCommit, false, "what was being written was not written", 0},
        {"the answer lost", Drop::AfterCommitAnswered, false, nullptr, 1},
        {"the answer lost, the server gone", Drop::AfterCommitAnswered, true,
         "could not be known: look at the voucher list before saving again", 1},
        {"lost before the server had it, the server gone", Drop::BeforeCommit, true,
         "could not be known: look at the voucher list before saving again", 0},
    };
    int code = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        testserver::Relay relay;
        ASSERT_NE(relay.Port(), 0);
        auto program = dbConnection::create();
        program->openServer({relay.Connection(), {}, company.schema()});
        program->execute("INSERT INTO Items (Code) VALUES (?)", {++code});
        relay.DropAtNextCommit(c.drop, c.serverGoesAway);
        const int saved = ++code;
        const Refusal refusal = refusalOf([&] {
            dbGroupTransaction save(*program);
            program->execute("INSERT INTO Items (Code, Name) VALUES (?, 'saved')", {saved});
            save.commit();
        });
        EXPECT_TRUE(relay.Dropped()) << qPrintable(refusal.words);
        if (c.told) {
            EXPECT_EQ(refusal.number, dvErr::ServerLost);
            EXPECT_TRUE(refusal.words.contains(QLatin1String(c.told))) << qPrintable(refusal.words);
        } else {
            EXPECT_EQ(refusal.number, 0) << qPrintable(refusal.words);
        }
        EXPECT_EQ(program->groupDepth(), 0);
        // As the server has it, read by another computer.
        EXPECT_EQ(db->scalar("SELECT COUNT(*) FROM Items WHERE Code = ?", {saved}).toLongLong(), c.kept);
        // The program saves on, once the server can be reached, and so does another computer:
        // nothing of the lost connection holds the company.
        if (c.serverGoesAway)
            ASSERT_TRUE(relay.Listen());
        program->execute("INSERT INTO Items (Code) VALUES (?)", {++code});
        db->execute("INSERT INTO Items (Code) VALUES (?)", {++code});
        EXPECT_EQ(db->scalar("SELECT COUNT(*) FROM Items WHERE Code IN (?, ?)", {code - 1, code}).toLongLong(), 2);
        program->close();
    }
}

// The network drops the connection in the middle of a save: the server, which has not seen it
// go, keeps the save's transaction open, and with it the company's write lock. Once the program
// connects again it ends that session: its next save, and another computer's, are written
// rather than waiting on a lock nobody will let go.
TEST_F(ServerCompany, ASessionLeftOpenByAConnectionLostMidSaveIsEndedWhenTheProgramConnectsAgain)
{
    testserver::Relay relay;
    ASSERT_NE(relay.Port(), 0);
    auto program = dbConnection::create();
    program->openServer({relay.Connection(), {}, company.schema()});
    program->execute("INSERT INTO Items (Code) VALUES (1)");
    relay.DropBeforeNext("SAVEPOINT");
    const Refusal refusal = refusalOf([&] {
        dbGroupTransaction save(*program);
        program->execute("INSERT INTO Items (Code) VALUES (2)");
        save.commit();
    });
    EXPECT_TRUE(relay.Dropped());
    EXPECT_EQ(refusal.number, dvErr::ServerLost) << qPrintable(refusal.words);
    const Refusal again = refusalOf([&] {
        dbGroupTransaction save(*program);
        program->execute("INSERT INTO Items (Code) VALUES (3)");
        save.commit();
    });
    EXPECT_EQ(again.number, 0) << qPrintable(again.words);
    db->execute("INSERT INTO Items (Code) VALUES (4)");
    EXPECT_EQ(db->scalar("SELECT COUNT(*) FROM Items WHERE Code IN (1, 3, 4)").toLongLong(), 3);
    EXPECT_EQ(db->scalar("SELECT COUNT(*) FROM Items WHERE Code = 2").toLongLong(), 0);
}

// Writes whose counts nobody reads go to the server with the next statement. One that fails is
// thrown there (by a read, the end of the group it was written in, or the commit), the
// transaction taken back to just before it and the writes after it never run; and a save one
// failed in is never committed, whatever caught the failure.
TEST_F(ServerCompany, AWriteSentWithTheNextStatementThatFailsFailsTheWholeSave)
{
    struct Case
    {
        const char* what;
        std::function<void(dbConnection&)> next; // what sends the kept writes
    };
    const Case cases[] = {
        {"a read", [](dbConnection& c) { c.scalar("SELECT COUNT(*) FROM Items WHERE Code > 0"); }},
        {"a write that is counted", [](dbConnection& c) { c.execute("UPDATE Items SET Name = 'x' WHERE Code = 1"); }},
        {"the end of a group joined into the save",
         [](dbConnection& c) {
             dbGroupTransaction part(c, dbGroupTransaction::Nested::Joined);
             c.executeUncounted("INSERT INTO Items (Code) VALUES (4)");
             part.commit();
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        db->execute("DELETE FROM Items");
        db->execute("INSERT INTO Items (Code, Name) VALUES (2, 'kept')");
        Refusal failed;
        qint64 inside = -1;
        const Refusal committed = refusalOf([&] {
            dbGroupTransaction save(*db);
            db->executeUncounted("INSERT INTO Items (Code) VALUES (1)");
            db->executeUncounted("INSERT INTO Items (Code) VALUES (2)"); // the key is taken
            db->executeUncounted("INSERT INTO Items (Code) VALUES (3)");
            failed = refusalOf([&] { c.next(*db); });
            // The save as it stood before the failed write: the first one in, the third never run.
            inside = db->scalar("SELECT COUNT(*) FROM Items WHERE Code IN (1, 3, 4)").toLongLong();
            save.commit();
        });
        EXPECT_EQ(failed.number, dvErr::ConstraintFailed) << qPrintable(failed.words);
        EXPECT_EQ(inside, 1);
        EXPECT_NE(committed.number, 0);
        EXPECT_TRUE(committed.words.contains("nothing was written")) << qPrintable(committed.words);
        EXPECT_EQ(db->groupDepth(), 0);
        EXPECT_EQ(db->scalar("SELECT COUNT(*) FROM Items").toLongLong(), 1);
        EXPECT_EQ(db->scalar("SELECT Name FROM Items WHERE Code = 2").toString(), "kept");
    }
    // The next save is whole.
    {
        dbGroupTransaction save(*db);
        db->executeUncounted("INSERT INTO Items (Code) VALUES (5)");
        db->executeUncounted("UPDATE Items SET Name = 'five' WHERE Code = 5");
        save.commit();
    }
    EXPECT_EQ(db->scalar("SELECT Name FROM Items WHERE Code = 5").toString(), "five");
}

// A save of many rows keeps more writes than one exchange carries: they reach the server in
// their order, every one of them.
TEST_F(ServerCompany, ASaveOfManyUncountedWritesKeepsThemAllInTheirOrder)
{
    constexpr int kRows = 300;
    {
        dbGroupTransaction save(*db);
        for (int code = 1; code <= kRows; ++code) {
            db->executeUncounted("INSERT INTO Items (Code, Name) VALUES (?, 'new')", {code});
            // Each one changes the row the write before it made.
            db->executeUncounted("UPDATE Items SET Name = ? WHERE Code = ?", {QString::number(code), code});
        }
        save.commit();
    }
    EXPECT_EQ(items(), kRows);
    EXPECT_EQ(db->scalar("SELECT COUNT(*) FROM Items WHERE Name = Format(Code)").toLongLong(), kRows);
}

// A transaction a failed statement spoiled is ended by the server with a rollback, even when
// asked to commit: that end is refused in words, never taken for a commit.
TEST_F(ServerCompany, ACommitTheServerEndsWithARollbackIsRefused)
{
    dbServer connection(company.address(), 1000, dbServer::Making::OpenOnly);
    connection.beginWriting();
    connection.run(QStringLiteral("INSERT INTO items (code) VALUES (1)"));
    EXPECT_NE(refusalOf([&] { connection.run(QStringLiteral("INSERT INTO items (code) VALUES (1)")); }).number, 0);
    const Refusal refusal = refusalOf([&] { connection.control("COMMIT"); });
    EXPECT_NE(refusal.number, 0);
    EXPECT_TRUE(refusal.words.contains("nothing was written")) << qPrintable(refusal.words);
    EXPECT_FALSE(connection.inTransaction());
    EXPECT_EQ(items(), 0);
}

TEST_F(ServerCompany, AnotherComputersSaveIsSeenAndAClashOfKeysIsRefused)
{
    auto counter = company.open(); // the second counter of the shop
    counter->execute("INSERT INTO Items (Code, Name) VALUES (1, 'Soap')");
    EXPECT_EQ(db->scalar("SELECT Name FROM Items WHERE Code = 1").toString(), "Soap");
    EXPECT_EQ(refusalOf([&] { db->execute("INSERT INTO Items (Code, Name) VALUES (1, 'Oil')"); }).number,
              dvErr::ConstraintFailed);
    // The tables it made are the company's on every computer, named as they were made.
    EXPECT_TRUE(counter->catalog().tableExists("ITEMS"));
    EXPECT_EQ(counter->catalog().tables(), QStringList{"Items"});
    EXPECT_EQ(counter->catalog().columnType("Items", "name"), dbJetType::Text);
    EXPECT_EQ(counter->catalog().definedSize("Items", "Name"), 10);
    EXPECT_EQ(counter->catalog().primaryKeyName("Items"), "Code");
}

// Two counters saving at once: the second waits for the first's whole save (whatever the first
// read before it wrote stays as it read it), and meets the lock conflict of the file, the Parts'
// Retry or Cancel, once its wait runs out; after the first, its save goes through on what the
// first left.
TEST_F(ServerCompany, OneComputerWritesTheCompanyAtATimeTheOtherMeetsTheLockConflict)
{
    db->execute("INSERT INTO Items (Code, Name) VALUES (1, 'Soap')");
    auto counter = company.open(); // the second counter of the shop
    counter->setBusyTimeoutMs(50);
    db->beginGroup();
    const qint64 next = db->scalar("SELECT Max(Code) + 1 FROM Items").toLongLong();
    EXPECT_EQ(refusalOf([&] { counter->beginGroup(); }).number, dvErr::LockConflict);
    EXPECT_EQ(counter->groupDepth(), 0);
    // A statement of its own transaction meets it too, and is not written.
    EXPECT_EQ(refusalOf([&] { counter->execute("INSERT INTO Items (Code, Name) VALUES (2, 'Oil')"); }).number,
              dvErr::LockConflict);
    db->execute("INSERT INTO Items (Code, Name) VALUES (?, 'Oil')", {next});
    db->commitGroup();
    // Retry: the second counter's save reads what the first wrote.
    counter->beginGroup();
    const qint64 theirs = counter->scalar("SELECT Max(Code) + 1 FROM Items").toLongLong();
    counter->execute("INSERT INTO Items (Code, Name) VALUES (?, 'Salt')", {theirs});
    counter->commitGroup();
    EXPECT_EQ(theirs, 3);
    EXPECT_EQ(items(), 3);
    // The lock is the company's: another company of the same database is written meanwhile.
    testserver::Company other;
    auto elsewhere = other.open();
    elsewhere->setBusyTimeoutMs(50);
    db->beginGroup();
    elsewhere->execute("CREATE TABLE Notes (Code Long)");
    elsewhere->execute("INSERT INTO Notes (Code) VALUES (1)");
    db->rollbackGroup();
}

// A company closed and another (or the same) opened next goes on the connection the closing
// left, kept by the program for it, with nothing of the session it served: another company's
// rows are read, not the first one's, and the first company's hold is let go, so that another
// computer may take it alone.
TEST_F(ServerCompany, TheNextOpeningGoesOnTheConnectionTheClosingKeptWithNothingOfItsSession)
{
    for (int code : {1, 2, 3})
        db->execute("INSERT INTO Items (Code, Name) VALUES (?, 'a')", {code});
    // Run twice: prepared on the server, under this company's schema.
    EXPECT_EQ(items(), 3);
    EXPECT_EQ(items(), 3);
    const QString session = db->scalar("SELECT pg_backend_pid()").toString();
    db->close();

    testserver::Company other;
    auto elsewhere = other.open();
    EXPECT_EQ(elsewhere->scalar("SELECT pg_backend_pid()").toString(), session);
    elsewhere->execute("CREATE TABLE Items (Code Long NOT NULL, Name Text(10), CONSTRAINT Code PRIMARY KEY (Code))");
    elsewhere->execute("INSERT INTO Items (Code, Name) VALUES (9, 'b')");
    EXPECT_EQ(elsewhere->scalar("SELECT COUNT(*) FROM Items").toLongLong(), 1);
    EXPECT_EQ(elsewhere->scalar("SELECT COUNT(*) FROM Items").toLongLong(), 1);
    EXPECT_EQ(elsewhere->scalar("SELECT Name FROM Items WHERE Code = ?", {9}).toString(), "b");
    dbServer mover(company.address(), 1000, dbServer::Making::OpenOnly);
    EXPECT_TRUE(mover.holdCompanyAlone());
}

// What only the company file does, asked of a company on a server: what would write or read
// the file is refused, in words, and changes nothing; what asks after the file's mark, log, page
// cache or statement steps answers that there is none; the company goes on whole.
TEST_F(ServerCompany, TheFilesOwnStepsAreRefusedOrAnswerNoneOnAServer)
{
    db->execute("INSERT INTO Items (Code, Name) VALUES (1, 'one')");
    const auto refusal = [](const std::function<void()>& body) { return refusalOf(body).number; };
    const long commandFailed = -2147217900;
    EXPECT_EQ(refusal([&] { db->markCommits(); }), commandFailed);
    EXPECT_EQ(refusal([&] { db->commitCount(); }), commandFailed);
    EXPECT_EQ(refusal([&] { db->executeNative("INSERT INTO Items (Code) VALUES (2)"); }), commandFailed);
    EXPECT_EQ(refusal([&] { db->prepare("SELECT 1"); }), commandFailed);
    EXPECT_EQ(refusal([&] { db->wholeFileFailure(1024, {}); }), commandFailed);
    EXPECT_EQ(refusal([&] { db->integrityFailure(); }), dvErr::ObjectNotSet);
    EXPECT_FALSE(db->marksCommits());
    EXPECT_EQ(db->commitMarkFailure(), 0);
    EXPECT_EQ(db->logPages(), 0);
    EXPECT_EQ(db->handle(), nullptr);
    EXPECT_EQ(db->dataVersion(), 0);
    db->stopMarkingCommits();
    db->releaseCache();
    int steps = 0;
    db->setStatementSteps([&] { ++steps; }, 1);
    db->execute("INSERT INTO Items (Code, Name) VALUES (3, 'three')");
    db->setStatementSteps({}, 0);
    EXPECT_EQ(steps, 0);
    EXPECT_EQ(items(), 2);
    EXPECT_EQ(company.open()->scalar("SELECT COUNT(*) FROM Items").toLongLong(), 2);
}

// An interrupt stops nothing on a server, not even a statement running there at that moment:
// a cancel sent to the server would race with the statement after it (arriving as that one
// starts, it would cancel a save nothing asked to stop), and the only work the program stops so
// is the file's whole-file check. A save waiting for another computer's lock while it is
// interrupted is made whole once the lock is let go.
TEST_F(ServerCompany, AnInterruptStopsNoStatementRunningOnTheServer)
{
    auto other = company.open(); // another computer, saving
    other->beginGroup();
    other->execute("INSERT INTO Items (Code, Name) VALUES (1, 'other')");
    const QString pid = db->scalar("SELECT pg_backend_pid()").toString();
    db->setBusyTimeoutMs(120000);
    long failure = -1;
    std::thread saving([&] {
        try {
            db->execute("INSERT INTO Items (Code, Name) VALUES (2, 'own')");
            failure = 0;
        } catch (const dvError& e) {
            failure = e.Number();
        }
    });
    // Until the save waits on the other computer's lock (read on a session of the test's own).
    const QByteArray waiting = "SELECT count(*) FROM pg_stat_activity WHERE wait_event_type = 'Lock' AND pid = " +
                               pid.toUtf8();
    bool seen = false;
    for (int tries = 0; tries < 6000 && !seen; ++tries) {
        seen = testserver::value(waiting) == QLatin1String("1");
        if (!seen)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    EXPECT_TRUE(seen);
    db->interrupt();
    other->commitGroup();
    saving.join();
    EXPECT_EQ(failure, 0);
    EXPECT_EQ(items(), 2);
    // And the connection goes on.
    db->execute("INSERT INTO Items (Code, Name) VALUES (3, 'after')");
    EXPECT_EQ(items(), 3);
}

// A second session of the company reads the read moment held, as the file's connection beside
// does: what another computer commits meanwhile shows on neither, both read at once (each on
// a thread of its own), and the next moment shows it on both. None is given outside a moment.
// Closed, the company's own session is the one kept for the next opening, and nothing of either
// holds the company.
TEST_F(ServerCompany, TheSessionBesideReadsTheMomentHeldWhateverAnotherComputerCommits)
{
    db->execute("INSERT INTO Items (Code, Name) VALUES (1, 'one')");
    EXPECT_FALSE(db->readBeside());
    auto other = company.open(); // another computer on the company
    const QString own = db->scalar("SELECT pg_backend_pid()").toString();
    db->beginReadMoment();
    other->execute("INSERT INTO Items (Code, Name) VALUES (2, 'two')");
    {
        const auto beside = db->readBeside();
        ASSERT_TRUE(beside);
        dbConnection& reading = beside->connection();
        EXPECT_NE(reading.scalar("SELECT pg_backend_pid()").toString(), own);
        other->execute("INSERT INTO Items (Code, Name) VALUES (3, 'three')");
        qint64 besides = 0;
        std::thread there([&] { besides = reading.scalar("SELECT COUNT(*) FROM Items").toLongLong(); });
        const qint64 here = items();
        there.join();
        EXPECT_EQ(here, 1);
        EXPECT_EQ(besides, 1);
        EXPECT_EQ(reading.scalar("SELECT Name FROM Items WHERE Code = 1").toString(), "one");
        // The session beside writes nothing.
        EXPECT_NE(refusalOf([&] { reading.execute("INSERT INTO Items (Code) VALUES (4)"); }).number, 0);
    }
    // Let go inside the moment, it is the moment's again.
    const auto again = db->readBeside();
    ASSERT_TRUE(again);
    EXPECT_EQ(again->connection().scalar("SELECT COUNT(*) FROM Items").toLongLong(), 1);
    db->endReadMoment();
    db->beginReadMoment();
    const auto next = db->readBeside();
    ASSERT_TRUE(next);
    EXPECT_EQ(next->connection().scalar("SELECT COUNT(*) FROM Items").toLongLong(), 3);
    db->endReadMoment();
    other->close();
    db->close();

    testserver::Company elsewhere;
    EXPECT_EQ(elsewhere.open()->scalar("SELECT pg_backend_pid()").toString(), own);
    dbServer mover(company.address(), 1000, dbServer::Making::OpenOnly);
    EXPECT_TRUE(mover.holdCompanyAlone());
}

// A table read in parts inside a read moment: every row once, in the select's order, with its
// values in their types, never more than a part's rows at a time; another computer's commit
// meanwhile is not among them. A reader that stops is given no more, and the connection reads on
// as before, a second reading in parts included. Outside a moment the rows come in one part.
TEST_F(ServerCompany, ATableReadInPartsInsideAMomentComesAPartAtATimeInItsOrderAndWhole)
{
    std::vector<QVariantList> rows;
    for (int code = 1; code <= 25; ++code)
        rows.push_back({code, QStringLiteral("n%1").arg(code)});
    db->insertRows("Items", {"Code", "Name"}, rows);
    auto other = company.open();
    db->beginReadMoment();
    other->execute("INSERT INTO Items (Code, Name) VALUES (100, 'later')");
    for (const int size : {1, 7, 25, 40}) {
        SCOPED_TRACE(size);
        std::vector<int> parts;
        QStringList read;
        const bool all = db->queryInParts("SELECT Code, Name FROM Items ORDER BY Code", {}, size, [&](dbRecordset& part) {
            int count = 0;
            for (; !part.isEOF(); part.MoveNext(), ++count) {
                EXPECT_EQ(part.Value(0).typeId(), QMetaType::Int);
                read << QStringLiteral("%1 %2").arg(part.Value(0).toInt()).arg(part.Value(1).toString());
            }
            parts.push_back(count);
            return true;
        });
        EXPECT_TRUE(all);
        QStringList wanted;
        for (int code = 1; code <= 25; ++code)
            wanted << QStringLiteral("%1 n%1").arg(code);
        EXPECT_EQ(read, wanted);
        EXPECT_EQ(parts.size(), size_t((25 + size - 1) / size));
        for (const int count : parts)
            EXPECT_LE(count, size);
    }
    int given = 0;
    EXPECT_FALSE(db->queryInParts("SELECT Code FROM Items", {}, 5, [&](dbRecordset&) { return ++given < 2; }));
    EXPECT_EQ(given, 2);
    EXPECT_EQ(items(), 25);
    EXPECT_TRUE(db->queryInParts("SELECT Code FROM Items", {}, 10, [&](dbRecordset&) { return true; }));
    db->endReadMoment();
    int whole = 0;
    int wholeParts = 0;
    EXPECT_TRUE(db->queryInParts("SELECT Code FROM Items", {}, 5, [&](dbRecordset& part) {
        ++wholeParts;
        for (; !part.isEOF(); part.MoveNext())
            ++whole;
        return true;
    }));
    EXPECT_EQ(whole, 26);
    EXPECT_EQ(wholeParts, 1);
    other->close();
}

// The server ended the kept connection meanwhile (restarted, or its administrator): the next
// opening is made on a new one, as if none had been kept.
TEST_F(ServerCompany, AKeptConnectionTheServerEndedIsNotTakenTheNextOpeningConnectsAnew)
{
    db->execute("INSERT INTO Items (Code) VALUES (1)");
    const QString session = db->scalar("SELECT pg_backend_pid()").toString();
    db->close();
    ASSERT_TRUE(company.run("SELECT pg_terminate_backend(" + session.toUtf8() + ", 60000)"));
    db = company.open();
    EXPECT_EQ(items(), 1);
    EXPECT_NE(db->scalar("SELECT pg_backend_pid()").toString(), session);
}

// A closed company's kept connection ends at its minute, no other opening coming: the server
// lists its session no more; the next opening connects anew.
TEST_F(ServerCompany, AKeptConnectionEndsAtItsMinuteWhetherOrNotAnOpeningComes)
{
    db->execute("INSERT INTO Items (Code) VALUES (1)");
    const QByteArray session = db->scalar("SELECT pg_backend_pid()").toString().toUtf8();
    const auto listed = [&session] {
        return testserver::value("SELECT count(*) FROM pg_stat_activity WHERE pid = " + session) == "1";
    };
    // A shorter minute, for the test to wait less.
    dbServer::setKeptConnectionMs(3000);
    db->close();
    dbServer::setKeptConnectionMs(60000);
    EXPECT_TRUE(listed());
    // (Half the program's minute at the most: a connection kept a minute would still be there.)
    const QDeadlineTimer patience(30000);
    while (listed() && !patience.hasExpired())
        QThread::msleep(20);
    EXPECT_FALSE(listed());
    db = company.open();
    EXPECT_EQ(items(), 1);
    EXPECT_NE(db->scalar("SELECT pg_backend_pid()").toString().toUtf8(), session);
}

// What was read of the company's tables is kept for the next opening only while the server's
// catalog of them stands as it was: a column another program added, or one whose Jet size it
// changed (its comment alone), between two openings is seen by the second.
TEST_F(ServerCompany, TheTablesReadAtOneOpeningServeTheNextOnlyWhileTheServerHasThemSo)
{
    db->execute("INSERT INTO Items (Code, Name) VALUES (1, 'a')");
    EXPECT_EQ(db->query("SELECT Code, Name FROM Items")->FieldCount(), 2);
    EXPECT_EQ(db->catalog().definedSize("Items", "Name"), 10);
    const QByteArray table = '"' + company.schema().toUtf8() + "\".items";
    const auto reopened = [&] {
        db->close();
        db = company.open();
    };
    reopened();
    EXPECT_EQ(db->catalog().definedSize("Items", "Name"), 10);
    EXPECT_FALSE(db->catalog().columnExists("Items", "Rate"));
    db->close();
    ASSERT_TRUE(company.run("ALTER TABLE " + table + " ADD COLUMN rate double precision DEFAULT 2.5; COMMENT ON COLUMN " +
                            table + ".rate IS 'jet:" + QByteArray::number(int(dbJetType::Double)) + ":0:0:Rate'"));
    db = company.open();
    EXPECT_TRUE(db->catalog().columnExists("Items", "Rate"));
    EXPECT_EQ(db->columnType("Items", "Rate"), dbJetType::Double);
    EXPECT_EQ(db->scalar("SELECT Rate FROM Items WHERE Code = ?", {1}).toDouble(), 2.5);
    reopened();
    db->close();
    ASSERT_TRUE(company.run("COMMENT ON COLUMN " + table + ".name IS 'jet:" + QByteArray::number(int(dbJetType::Text)) +
                            ":20:1:Name'"));
    db = company.open();
    EXPECT_EQ(db->catalog().definedSize("Items", "Name"), 20);
}

// Two computers making a company of one name at the same moment: the one whose turn comes
// second finds the other's company there and is refused, and nothing of it is written into the
// other's schema (no table, no function, no row).
TEST(ServerCreation, ACompanyMadeByAnotherComputerWhileThisOneWaitedItsTurnIsRefused)
{
    // In a database of its own: the other computer's schema, which holds a table and no mark of
    // Dovrane's while it is made, would make the tests' shared database another program's for
    // the suites running meanwhile.
    const QString database = QStringLiteral("dvc_") + QUuid::createUuid().toString(QUuid::Id128).left(24);
    ASSERT_TRUE(testserver::run("CREATE DATABASE \"" + database.toUtf8() + "\""));
    const QString where = testserver::connectionText() + QStringLiteral(" dbname=") + database;
    const dbServerAddress address{where, {}, QStringLiteral("t_") + QUuid::createUuid().toString(QUuid::Id128).left(20)};
    const QByteArray schema = '"' + address.schema.toUtf8() + '"';
    // The other computer, making its company: it holds the database's turn to make one.
    PGconn* other = PQconnectdb(where.toUtf8().constData());
    ASSERT_EQ(PQstatus(other), CONNECTION_OK);
    const auto otherRuns = [other](const QByteArray& sql) {
        PGresult* r = PQexec(other, sql.constData());
        const bool done = PQresultStatus(r) == PGRES_COMMAND_OK || PQresultStatus(r) == PGRES_TUPLES_OK;
        PQclear(r);
        return done;
    };
    ASSERT_TRUE(otherRuns("BEGIN"));
    ASSERT_TRUE(otherRuns("SELECT pg_advisory_xact_lock(hashtext('Dovrane: a company is made'))"));
    Refusal refusal{-1, {}};
    std::thread making([&] {
        refusal = refusalOf([&] { dbConnection::create()->createServerCompany(address); });
    });
    // Once this computer waits for its turn (the company not there when it looked) ...
    const QByteArray waiting = "SELECT count(*) FROM pg_stat_activity WHERE " +
                               QByteArray::number(PQbackendPID(other)) + " = ANY (pg_blocking_pids(pid))";
    while (testserver::value(waiting) == "0")
        std::this_thread::yield();
    // ... the other's company is made and its turn ends.
    ASSERT_TRUE(otherRuns("CREATE SCHEMA " + schema));
    ASSERT_TRUE(otherRuns("CREATE TABLE " + schema + ".items (code integer)"));
    ASSERT_TRUE(otherRuns("INSERT INTO " + schema + ".items VALUES (7)"));
    ASSERT_TRUE(otherRuns("COMMIT"));
    making.join();
    PQfinish(other);
    EXPECT_EQ(refusal.number, dvErr::PathFileAccess) << qPrintable(refusal.words);
    EXPECT_TRUE(refusal.words.contains("already holds a company")) << qPrintable(refusal.words);
    const QByteArray inSchema = "(SELECT oid FROM pg_namespace WHERE nspname = '" + address.schema.toUtf8() + "')";
    EXPECT_EQ(testserver::value("SELECT count(*) FROM pg_class WHERE relnamespace = " + inSchema, database), "1");
    EXPECT_EQ(testserver::value("SELECT count(*) FROM pg_proc WHERE pronamespace = " + inSchema, database), "0");
    EXPECT_EQ(testserver::value("SELECT string_agg(code::text, ',') FROM " + schema + ".items", database), "7");
    testserver::run("DROP DATABASE IF EXISTS \"" + database.toUtf8() + "\" WITH (FORCE)");
}

TEST(ServerSignIn, AWrongPasswordOrAMissingCompanyIsToldInWordsAndMakesNothing)
{
    testserver::Company company;
    dbServerAddress address = company.address();
    ASSERT_FALSE(address.connection.isEmpty());
    address.password = "not-the-password";
    auto db = dbConnection::create();
    const Refusal refused = refusalOf([&] { db->openServer(address); });
    EXPECT_EQ(refused.number, dvErr::Disconnected);
    EXPECT_TRUE(refused.words.contains("refused the sign-in")) << qPrintable(refused.words);
    EXPECT_FALSE(refused.words.contains("not-the-password"));
    EXPECT_FALSE(db->isOpen());
    // A company the database does not hold is not made unless asked for.
    const Refusal missing = refusalOf([&] { db->openServer(company.address(), false); });
    EXPECT_EQ(missing.number, dvErr::FileNotFound);
    EXPECT_FALSE(db->isOpen());
    EXPECT_FALSE(company.run("SET search_path = \"" + company.schema().toUtf8() + "\"; SELECT jet_str(1)"));
    // Asked for, it is made with the functions its statements call.
    db->openServer(company.address(), true);
    EXPECT_EQ(db->scalar("SELECT Format(1234.5, '#,##0.00') & ' ' & Year(#03/31/2008#)").toString(), "1,234.50 2008");
    // A statement written for the file is refused, never sent.
    EXPECT_EQ(refusalOf([&] { db->executeNative("PRAGMA user_version = 1"); }).number, -2147217900);
    EXPECT_EQ(refusalOf([&] { db->prepare("SELECT 1"); }).number, -2147217900);
}

// A company is made only in a database that is Dovrane's: one its first company marked, or,
// unmarked (an earlier build's), one holding nothing but Dovrane's companies; a database with
// another program's tables and no mark is refused and nothing is made there.
TEST(ServerDatabase, ACompanyIsMadeOnlyInADatabaseThatIsDovranes)
{
    const QString name = QStringLiteral("dvd_") + QUuid::createUuid().toString(QUuid::Id128).left(24);
    ASSERT_TRUE(testserver::run("CREATE DATABASE \"" + name.toUtf8() + "\""));
    const auto in = [&](const char* schema) {
        return dbServerAddress{testserver::connectionText() + QStringLiteral(" dbname=") + name, {},
                               QString::fromLatin1(schema)};
    };
    const auto sql = [&](const char* text) { return testserver::run(text, name); };
    const char* unmark = "DROP TABLE dovrane_types.dovrane_database";
    const char* marked = "SELECT program FROM dovrane_types.dovrane_database";
    // Empty, it takes the first company, which leaves the mark.
    dbConnection::create()->openServer(in("first"), true);
    EXPECT_TRUE(sql(marked));
    // An earlier build's, unmarked, holding Dovrane's companies alone: taken, and marked.
    ASSERT_TRUE(sql(unmark));
    dbConnection::create()->openServer(in("second"), true);
    EXPECT_TRUE(sql(marked));
    // Marked, it stays Dovrane's whatever else is put in it later.
    ASSERT_TRUE(sql("CREATE TABLE public.orders (id integer)"));
    dbConnection::create()->openServer(in("third"), true);
    EXPECT_EQ(dbConnection::serverCompanies(in("")), (QStringList{"first", "second", "third"}));
    // Unmarked with another program's table: refused, and nothing is made.
    ASSERT_TRUE(sql(unmark));
    for (const auto& attempt : std::vector<std::function<void()>>{
             [&] { dbConnection::create()->openServer(in("fourth"), true); },
             [&] { dbConnection::serverCompanies(in("")); }}) {
        const Refusal refused = refusalOf(attempt);
        EXPECT_EQ(refused.number, dvErr::PathFileAccess);
        EXPECT_TRUE(refused.words.contains("belongs to another program: it holds its tables (public.orders)"))
            << qPrintable(refused.words);
    }
    EXPECT_TRUE(sql("DO $$ BEGIN IF EXISTS (SELECT 1 FROM pg_namespace WHERE nspname = 'fourth') OR EXISTS (SELECT 1 "
                    "FROM pg_class WHERE relname = 'dovrane_database') THEN RAISE EXCEPTION 'made'; END IF; END $$"));
    testserver::run("DROP DATABASE IF EXISTS \"" + name.toUtf8() + "\" WITH (FORCE)");
}

} // namespace
