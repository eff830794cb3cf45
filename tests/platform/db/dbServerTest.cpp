#include "db/dbCatalog.h"
#include "db/dbConnection.h"
#include "db/dbGroupTransaction.h"
#include "db/dbRecordset.h"
#include "dvError.h"
#include "support/TestServer.h"
#include <gtest/gtest.h>
#include <thread>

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
        ASSERT_TRUE(company.run("SELECT pg_terminate_backend(" + pid.toUtf8() + ")"));
    }
    qint64 items() { return db->scalar("SELECT COUNT(*) FROM Items").toLongLong(); }

    testserver::Company company;
    std::shared_ptr<dbConnection> db;
};

TEST_F(ServerCompany, ALostServerRefusesTheSaveInWordsAndTheNextOneConnectsAgain)
{
    db->execute("INSERT INTO Items (Code) VALUES (1)");
    cutConnection();
    const Refusal lost = refusalOf([&] { db->execute("INSERT INTO Items (Code) VALUES (2)"); });
    EXPECT_EQ(lost.number, dvErr::Disconnected);
    EXPECT_TRUE(lost.words.contains("connection to the company's server was lost")) << qPrintable(lost.words);
    // The server is there again: the next save goes through.
    db->execute("INSERT INTO Items (Code) VALUES (2)");
    EXPECT_EQ(items(), 2);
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
        EXPECT_EQ(e.Number(), dvErr::Disconnected);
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

// Two counters each holding what the other wants next: the server gives up one of them, whose
// save is the Parts' Retry or Cancel, and the other's save goes through whole.
TEST_F(ServerCompany, ADeadlockOfTwoComputersIsALockConflictForOneOfThem)
{
    db->execute("INSERT INTO Items (Code, Name) VALUES (1, 'Soap')");
    db->execute("INSERT INTO Items (Code, Name) VALUES (2, 'Oil')");
    auto counter = company.open();
    // The server's deadlock finding decides, never a lock wait that runs out first on a busy
    // computer (each save waits far longer than the server takes to find the deadlock).
    db->setBusyTimeoutMs(60000);
    counter->setBusyTimeoutMs(60000);
    db->beginGroup();
    counter->beginGroup();
    db->execute("UPDATE Items SET Name = 'A1' WHERE Code = 1");
    counter->execute("UPDATE Items SET Name = 'B2' WHERE Code = 2");
    long mine = 0;
    // The save the server gives up lets go of what it holds at once (its Cancel), whichever of
    // the two it is, so that the other goes on.
    std::thread waiting([&] {
        mine = refusalOf([&] { db->execute("UPDATE Items SET Name = 'A2' WHERE Code = 2"); }).number;
        if (mine == dvErr::LockConflict)
            db->rollbackGroup();
    });
    const long theirs = refusalOf([&] { counter->execute("UPDATE Items SET Name = 'B1' WHERE Code = 1"); }).number;
    if (theirs == dvErr::LockConflict)
        counter->rollbackGroup();
    waiting.join();
    EXPECT_TRUE((mine == dvErr::LockConflict) != (theirs == dvErr::LockConflict)) << mine << " " << theirs;
    std::shared_ptr<dbConnection> lost = mine == dvErr::LockConflict ? db : counter;
    std::shared_ptr<dbConnection> kept = mine == dvErr::LockConflict ? counter : db;
    if (lost->groupDepth() > 0)
        lost->rollbackGroup();
    kept->commitGroup();
    const QString expected = kept == db ? "A1|A2" : "B1|B2";
    EXPECT_EQ(db->scalar("SELECT Name FROM Items WHERE Code = 1").toString() + "|" +
                  db->scalar("SELECT Name FROM Items WHERE Code = 2").toString(),
              expected);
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

} // namespace
