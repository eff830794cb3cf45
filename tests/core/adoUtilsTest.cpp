/*
 * Exercises adoUtils against a real database file rather than a mock. Before a test runs, the
 * fixture builds a temporary program folder with a small company database in it; the test then
 * works through the shared ado object, and what was written is checked through a separate
 * connection. The lock tests add a second connection that holds an uncommitted write, so a save
 * meets a busy database and has to ask the user. Messages are caught by a script or an answerer
 * set by the test, which also decides which button was pressed. The recordset tests at the end
 * build their data in memory.
 */
#include "adoUtils.h"
#include "clsError.h"
#include "clsInformation.h"
#include "db/dbConnection.h"
#include "db/dbFields.h"
#include "db/dbGroupTransaction.h"
#include "db/dbKeyProvider.h"
#include "db/dbRecordset.h"
#include "support/MessageScript.h"
#include "support/TestEnvironment.h"
#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

namespace {

class AdoUtilsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Cleared here and again in TearDown, so that a key obtained for one test's folder is not
        // carried into a test with another folder.
        dbKeyProvider::forget();
        folder = std::make_unique<TemporaryProgramFolder>();
        dataDir = folder->file("Data");
        QDir().mkpath(dataDir + "/Comp0001");
        dbFile = dataDir + "/Comp0001/Data.db";
        // This connection is local to SetUp and adoUtils takes no part in it, so a test starts
        // with ado unconnected.
        auto db = dbConnection::create();
        db->open(dbFile, dbKeyProvider::key(dataDir));
        db->execute("CREATE TABLE Master (Code Long, Name Text(40), Amount Double, Flag YesNo, "
                    "CONSTRAINT Code PRIMARY KEY (Code))");
        // Has no rows, so an aggregate over it finds no value at all; GetMax must turn that into
        // 0.
        db->execute("CREATE TABLE Empty (Code Long)");
        // The codes go in as 7, 41, 12, so the highest is not in the last row. The amounts add up
        // to 2.5 + 4 + 0.5 = 7, and the two halves show how GetMin and GetMax round to whole
        // numbers.
        db->execute("INSERT INTO Master VALUES (7, 'Seven', 2.5, 0)");
        db->execute("INSERT INTO Master VALUES (41, 'Forty-one', 4, -1)");
        db->execute("INSERT INTO Master VALUES (12, 'Twelve', 0.5, 0)");
    }
    void TearDown() override
    {
        // Closed before the folder goes, so that ado no longer has the database file open when it
        // is removed.
        ado.CloseAll();
        folder.reset();
        dbKeyProvider::forget();
    }
    // ASSERT_TRUE in a helper leaves only the helper: if connecting fails, the test is marked as
    // failed but its next lines still run.
    void connect()
    {
        ado.setConnectString(dbFile);
        ASSERT_TRUE(ado.Connect(2));
    }
    // Reads through a connection of its own, so it sees what reached the database and not what ado
    // believes it wrote. The condition is appended as it stands and must bring its leading blank,
    // as in " WHERE Code = 51".
    qint64 count(const QString& where = QString())
    {
        auto db = dbConnection::create();
        db->open(dbFile, dbKeyProvider::key(dataDir), false);
        return db->scalar("SELECT COUNT(*) FROM Master" + where).toLongLong();
    }

    std::unique_ptr<TemporaryProgramFolder> folder;
    QString dataDir, dbFile;
    adoUtils ado;
};

// With no path set, a call fails by its return value: false, null, 0 or, from GetRS, a closed
// recordset that is not null, so a caller may ask its State or pass it to EmptyRS. CloseAll still
// succeeds with nothing open.
TEST_F(AdoUtilsTest, WithoutConnectStringNothingConnects)
{
    MessageScript script;
    EXPECT_FALSE(ado.Connect(2));
    EXPECT_EQ(ado.GetConnection(2), nullptr);
    EXPECT_FALSE(ado.Execute("DELETE FROM Master"));
    EXPECT_EQ(ado.GetMax("Master", "Code"), 0);
    auto rs = ado.GetRS("SELECT * FROM Master");
    ASSERT_NE(rs, nullptr);
    EXPECT_EQ(rs->State(), 0);
    EXPECT_TRUE(ado.EmptyRS(rs));
    EXPECT_TRUE(ado.CloseAll());
    QFile log(folder->file("Error.log"));
    ASSERT_TRUE(log.open(QIODevice::ReadOnly));
    EXPECT_TRUE(log.readAll().contains("adoUtils,GetRS"));
}

TEST_F(AdoUtilsTest, ConnectionKinds)
{
    ado.setConnectString(dbFile);
    // An unknown kind is refused and must not leave a connection behind under another kind.
    EXPECT_FALSE(ado.Connect(3));
    EXPECT_EQ(ado.GetConnection(2), nullptr);
    ASSERT_TRUE(ado.Connect(2));
    const auto first = ado.GetConnection(2);
    ASSERT_TRUE(ado.Connect(2));
    EXPECT_EQ(ado.GetConnection(2), first); // opened once
    EXPECT_EQ(ado.GetConnection(0), nullptr);
    ASSERT_TRUE(ado.Connect(0));
    EXPECT_EQ(ado.GetConnection(0), first); // one connection serves every kind
    EXPECT_TRUE(ado.CloseAll());
    EXPECT_EQ(ado.GetConnection(2), nullptr);
    EXPECT_EQ(ado.ConnectString(), dbFile); // the path, never the key
    ado.setConnectString(dataDir + "/Comp0002/Data.db");
    EXPECT_FALSE(ado.Connect(2)); // no such company: never created by connecting
    EXPECT_FALSE(QFile::exists(dataDir + "/Comp0002/Data.db"));
    EXPECT_FALSE(ado.LastError().isEmpty());
}

TEST_F(AdoUtilsTest, SingleValuesAndTheirStatements)
{
    connect();
    EXPECT_EQ(ado.GetMax("Master", "Code"), 41);
    EXPECT_EQ(ado.LastSQL(), "Select Max (Code) FROM Master");
    EXPECT_EQ(ado.GetMax("Master", "Code", "Code < 0"), 0);
    EXPECT_EQ(ado.GetMax("Empty", "Code"), 0);
    EXPECT_EQ(ado.GetMin("Master", "Code"), 7);
    EXPECT_EQ(ado.GetMax("Master", "Amount"), 4);
    EXPECT_EQ(ado.GetMin("Master", "Amount"), 0); // 0.5 goes to the even 0
    EXPECT_EQ(ado.GetMax("Master", "Amount", "Code = 7"), 2); // 2.5 goes to 2
    EXPECT_DOUBLE_EQ(ado.GetSum("Master", "Amount"), 7.0);
    EXPECT_DOUBLE_EQ(ado.GetSum("Master", "Amount", "Code > 100"), 0.0);
    EXPECT_EQ(ado.GetCount("Master"), 3);
    EXPECT_EQ(ado.LastSQL(), "Select Count (*) FROM Master");
    // Only an empty condition drops the WHERE. The two blanks are added after "WHERE ", which
    // gives the three at the end of the statement below.
    EXPECT_EQ(ado.GetCount("Master", "  "), 0); // blanks are a condition, and a wrong one
    EXPECT_EQ(ado.LastSQL(), "Select Count (*) FROM Master WHERE   ");
    EXPECT_FALSE(ado.LastError().isEmpty());
    const QString first = ado.LastError();
    ado.GetCount("Nope");
    EXPECT_EQ(ado.LastError(), first); // the first failure is kept
    ado.ErrorClear();
    ado.GetCount("Nope");
    EXPECT_TRUE(ado.LastError().contains("Nope"));
}

TEST_F(AdoUtilsTest, MySQLTakesTheStatementAndResetsTheBuilder)
{
    ado.SmartSQL().AddTable("Master");
    ado.SmartSQL().AddField("Name");
    const QString sql = ado.MySQL();
    // Taking the statement empties the builder, so a second call returns nothing and the next
    // statement starts without this one's table and field.
    EXPECT_TRUE(sql.contains("Master"));
    EXPECT_EQ(ado.MySQL(), QString());
}

TEST_F(AdoUtilsTest, GetRSAndEmptyRS)
{
    connect();
    // The fourth argument asks for a detached recordset and the last is the connection kind. With
    // kind 2 the request fails into LastError, yet the recordset comes back open and usable; with
    // kind 0 below it is detached and keeps its three rows.
    auto attached = ado.GetRS("SELECT * FROM Master ORDER BY Code", 1, 3, true, 2);
    EXPECT_EQ(attached->State(), 1);
    EXPECT_NE(attached->ActiveConnection(), nullptr); // kind 2 cannot detach
    EXPECT_TRUE(ado.LastError().contains("3705"));
    EXPECT_FALSE(ado.EmptyRS(attached));
    auto detached = ado.GetRS("SELECT * FROM Master", 1, 3, true, 0);
    EXPECT_EQ(detached->ActiveConnection(), nullptr);
    EXPECT_EQ(detached->RecordCount(), 3);
    EXPECT_TRUE(ado.EmptyRS(ado.GetRS("SELECT * FROM Master WHERE Code = 0", 1, 3, true, 2)));
    attached->Close();
    EXPECT_TRUE(ado.EmptyRS(attached));
    EXPECT_TRUE(ado.EmptyRS(std::shared_ptr<dbRecordset>()));
    // Sorted, the rows are 7, 12, 41, so "Seven" lies before the current row once MoveLast has
    // gone to 41.
    detached->setSort("Code");
    detached->MoveLast();
    // Not found forward from the last row, so searched backward from the end.
    EXPECT_EQ(ado.Find(detached, "Name", "Seven"), QVariant(true));
    EXPECT_EQ(detached->Value("Code").toInt(), 7);
    EXPECT_EQ(ado.Find(detached, "Name", "Nobody"), QVariant(false));
}

TEST_F(AdoUtilsTest, ExecuteWritesAndReportsOtherFailures)
{
    connect();
    // Catches the message of the duplicate key below, so its title can be compared: a failure that
    // trying again cannot cure must not offer the Retry question of a locked database.
    MessageScript script;
    EXPECT_TRUE(ado.Execute("INSERT INTO Master (Code, Name) VALUES (50, 'Fifty')"));
    EXPECT_EQ(count(), 4);
    EXPECT_FALSE(ado.Execute("INSERT INTO Master (Code, Name) VALUES (50, 'Again')")); // key: never Retry
    for (const auto& m : script.shown())
        EXPECT_NE(m.title, clsError::LockedTitle());
    // The result is the number of the new row, 1 for the first in this table, and not the 5 stored
    // in Code.
    EXPECT_EQ(ado.ExecuteID("INSERT INTO Empty (Code) VALUES (5)"), 1);
    // Takes the highest Code, 50 from the insert above, adds one and also inserts a row with the
    // new code, which the count below confirms.
    EXPECT_EQ(ado.GetIncrement("Master", "Code", "Name", "Fifty"), 51);
    EXPECT_EQ(count(" WHERE Code = 51"), 1);
}

class AdoUtilsLockTest : public AdoUtilsTest
{
protected:
    // The group is left open after the update, so the other connection keeps its write lock until
    // the test calls rollbackGroup. Connecting ado still works meanwhile; only its writes are held
    // up. The timeout can be set only after connect(), since GetConnection(2) is null before it.
    void holdLock()
    {
        other = dbConnection::create();
        other->open(dbFile, dbKeyProvider::key(dataDir), false);
        other->beginGroup();
        other->execute("UPDATE Master SET Name = 'Held' WHERE Code = 7");
        connect();
        ado.GetConnection(2)->setBusyTimeoutMs(150); // the program's 2 s, shortened
    }
    std::shared_ptr<dbConnection> other;
};

TEST_F(AdoUtilsLockTest, RetryAfterTheOtherReleasesSucceeds)
{
    holdLock();
    std::vector<InformationMessage> shown;
    // The answer is an index into the captions, 0 for &Retry and 1 for &Cancel. Releasing the lock
    // inside the answerer makes the very next attempt succeed, hence exactly one message.
    clsInformation::SetAnswerer([&](const InformationMessage& m) {
        shown.push_back(m);
        other->rollbackGroup(); // the other workstation finishes before the user answers
        return 0;               // &Retry
    });
    const bool ok = ado.Execute("UPDATE Master SET Name = 'Mine' WHERE Code = 7");
    // Removed before the assertions, because the answerer refers to locals of this test and a
    // failing ASSERT would return with it still set.
    clsInformation::SetAnswerer({});
    EXPECT_TRUE(ok);
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].text, clsError::LockedQuestion());
    EXPECT_TRUE(shown[0].text.startsWith("Some of User Also Working \r\non Same Transaction ???\r\n"
                                         "Another copy of Dovrane is saving to this company"));
    EXPECT_EQ(shown[0].title, "Network Application Error !!!");
    EXPECT_EQ(shown[0].title, clsError::LockedTitle());
    EXPECT_EQ(shown[0].icon, 4);
    EXPECT_EQ(shown[0].captions, (QStringList{"&Retry", "&Cancel"}));
    EXPECT_EQ(count(" WHERE Name = 'Mine'"), 1);
}

TEST_F(AdoUtilsLockTest, CancelLeavesTheDatabaseUnchanged)
{
    holdLock();
    MessageScript script({1});
    // Writes to row 12 while the other connection changed row 7: the lock covers the database, not
    // a single row, so the question comes all the same.
    EXPECT_FALSE(ado.Execute("UPDATE Master SET Name = 'Mine' WHERE Code = 12"));
    ASSERT_EQ(script.shown().size(), 1u);
    // The lock is released before counting, so the counts show only what ado's cancelled statement
    // left behind.
    other->rollbackGroup();
    EXPECT_EQ(count(" WHERE Name = 'Mine'"), 0);
    EXPECT_EQ(count(" WHERE Name = 'Twelve'"), 1);
}

TEST_F(AdoUtilsTest, LiteralsAndShapedCommand)
{
    EXPECT_EQ(adoUtils::sqlEncode("it's"), "it''s");
    EXPECT_EQ(adoUtils::sqlEncode("it's", true), "'it''s'");
    struct Case
    {
        int type;
        QVariant value;
        QString literal;
    };
    // Text is quoted with its apostrophes doubled, so the DROP TABLE case stays one literal. True
    // is -1, numbers stand bare, and type 136 has no literal and gives an empty string.
    const Case cases[] = {{202, "it's", "'it''s'"}, {11, true, "-1"}, {11, false, "0"},
                          {3, 12, "12"},            {136, "x", ""},     {130, "a'); DROP TABLE x; --", "'a''); DROP TABLE x; --'"}};
    for (const auto& c : cases)
        EXPECT_EQ(ado.Mask(c.type, c.value), c.literal) << c.type;
    // The number for true follows the builder's SQL type: 1 under type 1, -1 under type 0.
    ado.SmartSQL().setSQLType(1);
    EXPECT_EQ(ado.SQLBoolean(true), 1);
    ado.SmartSQL().setSQLType(0);
    EXPECT_EQ(ado.SQLBoolean(true), -1);

    EXPECT_EQ(adoUtils::ShapeCommand("Trans1", "Trans2", "VchCode", "VchCode"),
              "SHAPE {SELECT * FROM Trans1  } \r\nAPPEND ({SELECT * FROM Trans2  }  RELATE VchCode TO VchCode) AS "
              "ChildItems");
    // The field list is split at "|" and joined with commas, and the limit of 10 applies to the
    // parent query alone. Parts left empty add no clause but do leave their blanks, which the
    // expected text has to match exactly.
    EXPECT_EQ(adoUtils::ShapeCommand("Trans1", "Trans2", "VchCode", "VchCode", "VchDate", "SrNumber", "VchType = 9", "",
                                     "VchCode|VchNo", "", 10),
              "SHAPE {SELECT TOP 10 VchCode, VchNo FROM Trans1  WHERE VchType = 9  ORDER By VchDate} \r\n"
              "APPEND ({SELECT * FROM Trans2   ORDER By SrNumber}  RELATE VchCode TO VchCode) AS ChildItems");
    EXPECT_FALSE(adoUtils::ShapeCommand("T1", "T2", "A", "A", "", "", "", "", "", "", 0).contains("TOP"));
    EXPECT_EQ(ado.Clone(std::make_shared<dbRecordset>()), nullptr);
}

// Makes an open recordset with no database behind it: rows (1, b1) and (3, 4), the 4 stored in a
// text column. The columns are appended before Open, and MoveFirst puts the reader back on the row
// with b1, which should fit the column's 20 characters.
std::shared_ptr<dbRecordset> twoColumnSet(const QVariant& b1)
{
    auto rs = std::make_shared<dbRecordset>();
    rs->Fields().Append("A", adType::Integer);
    rs->Fields().Append("B", adType::VarWChar, 20);
    rs->Open();
    rs->AddNew();
    rs->setValue("A", 1);
    rs->setValue("B", b1);
    rs->Update();
    rs->AddNew();
    rs->setValue("A", 3);
    rs->setValue("B", 4);
    rs->Update();
    rs->MoveFirst();
    return rs;
}

TEST_F(AdoUtilsTest, RecordsetToHTML)
{
    // The null in B must become &nbsp; so that its cell is not left empty.
    const QString html = ado.RecordsetToHTML(twoColumnSet(QVariant()), "border=1");
    const QStringList lines = html.split("\r\n");
    EXPECT_EQ(lines, (QStringList{"<TABLE border=1>", "\t<HEAD>", "\t\t<TD><B>A</B></TD>", "\t\t<TD><B>B</B></TD>",
                                  "\t</HEAD>", "\t<TR>", "\t\t<TD>1</TD>", "\t\t<TD>&nbsp;</TD>", "\t</TR>", "\t<TR>",
                                  "\t\t<TD>3</TD>", "\t\t<TD>4</TD>", "\t</TR>", "</TABLE>"}));
    const QString bare = ado.RecordsetToHTML(twoColumnSet("x"), "", "", false);
    EXPECT_FALSE(bare.contains("<HEAD>"));
    // A user's text never breaks the page.
    const QString escaped = ado.RecordsetToHTML(twoColumnSet("<b>A&B</b>"), "");
    EXPECT_TRUE(escaped.contains("&lt;b&gt;A&amp;B&lt;/b&gt;"));
}

TEST_F(AdoUtilsTest, StructureCopyAndXmlRoundTrip)
{
    // The text holds an ampersand, quotes and angle brackets, the characters XML has to escape, so
    // reading it back unchanged proves both directions. The set read back stands on its first row,
    // and a file that does not exist gives a closed recordset, not null.
    auto source = twoColumnSet("Tom & \"Jerry\" <x>");
    auto copy = ado.CloneFieldStructure(source);
    EXPECT_EQ(copy->State(), 0);
    ASSERT_EQ(copy->FieldCount(), 2);
    EXPECT_EQ(copy->Fields()[1].Name(), "B");
    EXPECT_EQ(copy->Fields()[1].DefinedSize(), 20);
    const QString file = folder->file("rs.xml");
    EXPECT_TRUE(ado.RS2XML(source, file));
    auto back = ado.XML2RS(file);
    ASSERT_EQ(back->State(), 1);
    EXPECT_EQ(back->RecordCount(), 2);
    EXPECT_EQ(back->Value("B").toString(), "Tom & \"Jerry\" <x>");
    EXPECT_EQ(back->Value("A").toInt(), 1);
    EXPECT_EQ(ado.XML2RS(folder->file("missing.xml"))->State(), 0);
}

} // namespace
