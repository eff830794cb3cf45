/*
 * Drives the hub's reading and saving of ENTRY_CONFIG values, its general Update and Delete, and
 * the remembered exchange file path, against the database of a test company. The tests act through
 * hub() and look at the rows through db() or count(), so a write is judged by what the table holds
 * and not only by what a later read reports. A value is found by its pair of CONFIG_TYPE and
 * CONFIG_ON, and the table accepts a pair more than once. CurrentDate and CurrentYear are pairs
 * with an empty CONFIG_ON that the company already holds.
 */
#include "support/CompanyFixture.h"

#include "clsDataManager.h"
#include "clsExchangeFile.h"
#include "support/MessageScript.h"
#include "db/dbConnection.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

using EntryConfig = CompanyTest;

namespace {
// Spliced into the counting queries with arg(), so it must name the same pair as the "Test", "On"
// given to the hub.
const char* const kPair = "CONFIG_TYPE = 'Test' AND CONFIG_ON = 'On'";
}

// Reading has a side effect: a pair without a row gets one, and the caller sees an empty text.
TEST_F(EntryConfig, AMissingRowIsCreatedEmptyOnFirstRead)
{
    EXPECT_EQ(hub().GetEntryConfig("Test", "On"), "");
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM ENTRY_CONFIG WHERE %1").arg(kPair)), 1);
    EXPECT_EQ(hub().GetEntryConfig("Test", "On"), "");
    // The second read must find the row made by the first; a count of 2 would mean that reading
    // adds a row each time.
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM ENTRY_CONFIG WHERE %1").arg(kPair)), 1);
}

TEST_F(EntryConfig, DatesComeBackDayMonthYearWithHyphens)
{
    struct Case { const char* stored; const char* read; };
    // A slashed day/month/year is padded and hyphenated, so 1/4/2007 reads 01-04-2007, and a
    // stored date with a time loses the time. Text that is no real date comes back as it is, only
    // trimmed: April has no day 31, so 31/04/2007 keeps its slashes, and 2007, 1 and 12.5 are not
    // taken for dates.
    const Case cases[] = {
        {"28/05/2007", "28-05-2007"}, {"1/4/2007", "01-04-2007"},   {"15-06-2007", "15-06-2007"},
        {"2007", "2007"},             {"1", "1"},                   {"  Sale  ", "Sale"},
        {"31/04/2007", "31/04/2007"}, {"2007-06-15 00:00:00", "15-06-2007"}, {"12.5", "12.5"},
    };
    for (const Case& c : cases) {
        // The pair must be emptied for each case, as a read answers with the first row of a pair
        // and would go on returning the first case's value.
        db().execute("DELETE FROM ENTRY_CONFIG WHERE CONFIG_TYPE = 'Test'");
        db().execute("INSERT INTO ENTRY_CONFIG (CONFIG_TYPE, CONFIG_ON, CONFIG_VALUE) VALUES ('Test', 'On', ?)",
                     {QString::fromLatin1(c.stored)});
        EXPECT_EQ(hub().GetEntryConfig("Test", "On"), QString::fromLatin1(c.read)) << c.stored;
    }
    EXPECT_EQ(hub().GetEntryConfig("CurrentDate", ""), "15-06-2007");
    EXPECT_EQ(hub().GetEntryConfig("CurrentYear", ""), "2007");
}

TEST_F(EntryConfig, SaveTrimsAndInsertsAMissingPair)
{
    EXPECT_TRUE(hub().SaveEntryConfig("Test", "On", "  O'Brien & Sons  "));
    // The pair had no row before the save, so the save itself inserted it; the second save below
    // updates that row and the count stays 1.
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM ENTRY_CONFIG WHERE %1").arg(kPair)), 1);
    EXPECT_EQ(hub().GetEntryConfig("Test", "On"), "O'Brien & Sons");
    EXPECT_TRUE(hub().SaveEntryConfig("Test", "On", "second"));
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM ENTRY_CONFIG WHERE %1").arg(kPair)), 1);
    EXPECT_EQ(hub().GetEntryConfig("Test", "On"), "second");
    // A key with a quote reaches the database as text, not as SQL.
    EXPECT_TRUE(hub().SaveEntryConfig("Test' OR 'x' = 'x", "On", "evil"));
    // Spliced into a statement, the quoted key would also match the rows of type Test, and "evil"
    // would have replaced this value.
    EXPECT_EQ(hub().GetEntryConfig("Test", "On"), "second");
}

// With two rows for one pair the read takes the one inserted first, while a save changes both, so
// the two rows agree afterwards.
TEST_F(EntryConfig, TwoRowsOfOnePairReadTheFirstAndSaveBoth)
{
    db().execute("INSERT INTO ENTRY_CONFIG (CONFIG_TYPE, CONFIG_ON, CONFIG_VALUE) VALUES ('Test', 'On', 'a')");
    db().execute("INSERT INTO ENTRY_CONFIG (CONFIG_TYPE, CONFIG_ON, CONFIG_VALUE) VALUES ('Test', 'On', 'b')");
    EXPECT_EQ(hub().GetEntryConfig("Test", "On"), "a");
    EXPECT_TRUE(hub().SaveEntryConfig("Test", "On", "c"));
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM ENTRY_CONFIG WHERE %1 AND CONFIG_VALUE = 'c'").arg(kPair)), 2);
}

TEST_F(EntryConfig, AValueTooLongIsRefusedAndTheOldOneStays)
{
    ASSERT_TRUE(hub().SaveEntryConfig("Test", "On", "kept"));
    // 256 characters are already too many. The save answers false and does not cut the value to
    // fit.
    EXPECT_FALSE(hub().SaveEntryConfig("Test", "On", QString(256, 'x')));
    EXPECT_EQ(hub().GetEntryConfig("Test", "On"), "kept");
}

TEST_F(EntryConfig, UpdateAndDeleteRefuseAnEmptyCondition)
{
    // The fourth argument is the whole condition here; left empty it would select every row of
    // Master, so the call is refused.
    EXPECT_FALSE(hub().Update("Master", "Alias", "all", ""));
    // With a fifth argument the fourth names the key column, so the value 5 without a column is
    // still no condition.
    EXPECT_FALSE(hub().Update("Master", "Alias", "all", "", QVariant(5)));
    EXPECT_EQ(count("SELECT COUNT(*) FROM Master WHERE Alias = 'all'"), 0);
    EXPECT_FALSE(hub().Delete("Master", "", QVariant(), ""));
    EXPECT_EQ(count("SELECT COUNT(*) FROM Master WHERE MasterType = 1"), 30);
}

TEST_F(EntryConfig, UpdateAndDeleteChangeTheChosenRows)
{
    EXPECT_TRUE(hub().Update("Master", "Alias", "Petty 'Cash'", "Code", QVariant(56)));
    EXPECT_EQ(db().scalar("SELECT Alias FROM Master WHERE Code = 56").toString(), "Petty 'Cash'");
    EXPECT_TRUE(hub().Update("Master", "Alias", "Two", "Code IN (57, 58)"));
    EXPECT_EQ(count("SELECT COUNT(*) FROM Master WHERE Alias = 'Two'"), 2);
    // The column with its value and the extra condition must both hold: only type 2 rows with a
    // Code over 90 go, and 40 of that type stay. Were the extra condition ignored, none would be
    // left.
    EXPECT_TRUE(hub().Delete("Master", "MasterType", QVariant(2), "Code > 90"));
    EXPECT_EQ(count("SELECT COUNT(*) FROM Master WHERE MasterType = 2"), 40);
    // Deleting no type 2 row still counts as success, and the quote in the value does not break
    // the statement.
    EXPECT_TRUE(hub().Delete("Master", "Name", "O'Hara", ""));
    EXPECT_EQ(count("SELECT COUNT(*) FROM Master WHERE MasterType = 2"), 40);
}

TEST_F(EntryConfig, NothingHappensWithoutAConnection)
{
    // Closing the connection and clearing the path leaves the hub neither an open database nor a
    // file to open one from.
    hub().closeCompanyConnection();
    hub().setDataPath(QString());
    EXPECT_FALSE(hub().Update("Master", "Alias", "x", "Code", QVariant(56)));
    EXPECT_FALSE(hub().Delete("Master", "Code", QVariant(56), ""));
    // Without a database the read gives an empty text instead of raising an error.
    EXPECT_EQ(hub().GetEntryConfig("CurrentDate", ""), "");
    EXPECT_FALSE(hub().SaveEntryConfig("CurrentDate", "", "01/01/2008"));
}

// Several values in one call: pairs with a row are updated (trimmed), a pair stored twice in
// both rows, a missing pair gets one row; a key of no value is the empty key.
TEST_F(EntryConfig, SeveralValuesAreSavedTogether)
{
    // The starting rows cover the different cases: Test has one row, Twice has two, and Missing
    // has none.
    ASSERT_TRUE(hub().SaveEntryConfig("Test", "On", "old"));
    db().execute("INSERT INTO ENTRY_CONFIG (CONFIG_TYPE, CONFIG_ON, CONFIG_VALUE) VALUES ('Twice', 'On', 'a')");
    db().execute("INSERT INTO ENTRY_CONFIG (CONFIG_TYPE, CONFIG_ON, CONFIG_VALUE) VALUES ('Twice', 'On', 'b')");
    ASSERT_TRUE(hub().SaveEntryConfigs({{"Test", "On", "  new  "},
                                        {"Twice", "On", "both"},
                                        {"Missing", "On", "made"},
                                        {"CurrentYear", QString(), "2009"},
                                        {"Test' OR 'x' = 'x", "On", "evil"}}));
    // rows is how many rows must hold exactly this value, so Twice expects 2 and the others 1.
    struct Case { const char* type; const char* on; const char* value; int rows; };
    const Case cases[] = {{"Test", "On", "new", 1},         {"Twice", "On", "both", 2},
                          {"Missing", "On", "made", 1},     {"CurrentYear", "", "2009", 1},
                          {"Test' OR 'x' = 'x", "On", "evil", 1}};
    for (const Case& c : cases) {
        // The type is placed inside an SQL literal here, so its quotes are doubled; the row with
        // the quoted key could not be counted otherwise.
        EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM ENTRY_CONFIG WHERE CONFIG_TYPE = '%1' AND CONFIG_ON = '%2' "
                                       "AND CONFIG_VALUE = '%3'")
                            .arg(QString::fromLatin1(c.type).replace("'", "''"), QString::fromLatin1(c.on),
                                 QString::fromLatin1(c.value))),
                  c.rows)
            << c.type;
    }
    // Saved again, nothing is added.
    const int rows = count("SELECT COUNT(*) FROM ENTRY_CONFIG");
    ASSERT_TRUE(hub().SaveEntryConfigs({{"Missing", "On", "again"}, {"Test", "On", "third"}}));
    EXPECT_EQ(count("SELECT COUNT(*) FROM ENTRY_CONFIG"), rows);
    EXPECT_EQ(hub().GetEntryConfig("Missing", "On"), "again");
}

// A pair already holding its value is not written again (the save's commit leaves its page
// out); a value that differs only in its letters' case, or a stored null, is written.
TEST_F(EntryConfig, AValueAlreadyStoredIsNotWrittenAgain)
{
    ASSERT_TRUE(hub().SaveEntryConfigs({{"Test", "On", "same"}, {"CurrentYear", "", "2007"}}));
    // SQLite counts the rows changed since the connection was opened, and an update that stores
    // the same value counts too, so a needless write shows up.
    const auto written = [&] { return sqlite3_total_changes(db().handle()); };
    const int before = written();
    // The comparison is made after trimming, and a null key finds the same row as the empty key.
    ASSERT_TRUE(hub().SaveEntryConfigs({{"Test", "On", " same "}, {"CurrentYear", QString(), "2007"}}));
    EXPECT_EQ(written(), before) << "nothing written";
    struct Case { const char* stored; const char* saved; };
    for (const Case c : {Case{"same", "SAME"}, Case{nullptr, ""}}) {
        if (!c.stored)
            db().execute("UPDATE ENTRY_CONFIG SET CONFIG_VALUE = NULL WHERE CONFIG_TYPE = 'Test'");
        // Taken after the row was set to NULL, so that this change is not counted as the save's.
        const int start = written();
        ASSERT_TRUE(hub().SaveEntryConfigs({{"Test", "On", QString::fromLatin1(c.saved)}, {"CurrentYear", "", "2007"}}));
        // Exactly one more: CurrentYear in the same call already holds 2007, and only the Test row
        // is written.
        EXPECT_EQ(written(), start + 1) << c.saved;
        const QVariant stored = db().scalar(QStringLiteral("SELECT CONFIG_VALUE FROM ENTRY_CONFIG WHERE %1").arg(kPair));
        // A NULL would also turn into an empty text, so only this check tells that the empty value
        // really replaced it.
        EXPECT_FALSE(stored.isNull()) << c.saved;
        EXPECT_EQ(stored.toString(), QString::fromLatin1(c.saved));
    }
}

// A value too long refuses the whole call: no value of it is kept.
TEST_F(EntryConfig, SeveralValuesAreSavedAllOrNone)
{
    ASSERT_TRUE(hub().SaveEntryConfig("Test", "On", "kept"));
    // The good value comes first, so a save that kept each pair as it went would leave "changed"
    // behind.
    EXPECT_FALSE(hub().SaveEntryConfigs({{"Test", "On", "changed"}, {"CurrentYear", "", QString(256, 'x')}}));
    EXPECT_EQ(hub().GetEntryConfig("Test", "On"), "kept");
    EXPECT_EQ(hub().GetEntryConfig("CurrentYear", ""), "2007");
}

// A file's path is remembered whole for the next exchange, or not at all: a path longer than
// the remembered entry holds is not offered again, and the user is not troubled about it.
TEST_F(EntryConfig, AnExchangeFilesPathIsRememberedWholeOrNotAtAll)
{
    MessageScript script;
    // This path has 9 + 200 + 4 = 213 characters and is kept; the next has 313 and is refused.
    const QString fits = QStringLiteral("/exports/") + QString(200, QLatin1Char('f')) + QStringLiteral(".SDF");
    const QString past = QStringLiteral("/exports/") + QString(300, QLatin1Char('p')) + QStringLiteral(".SDF");
    EXPECT_TRUE(clsExchangeFile::Remember(clsExchangeFile::Masters45, fits));
    EXPECT_EQ(clsExchangeFile::Proposed(clsExchangeFile::Masters45), fits);
    EXPECT_FALSE(clsExchangeFile::Remember(clsExchangeFile::Masters45, past));
    // The refused path neither clears nor shortens the earlier one, which is still proposed.
    EXPECT_EQ(clsExchangeFile::Proposed(clsExchangeFile::Masters45), fits);
    EXPECT_TRUE(script.texts().isEmpty()) << script.texts().join(" | ").toStdString();
}
