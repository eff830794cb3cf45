#include "db/dbCatalog.h"
#include "db/dbConnection.h"
#include "db/dbGroupTransaction.h"
#include "db/dbKeyProvider.h"
#include "dvError.h"
#include "support/TestServer.h"
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <sqlite3.h>

namespace {

class DbCatalogTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        db = dbConnection::create();
        db->open(dir.filePath("Data.db"), dbKeyProvider::key(dir.path()));
        db->execute("CREATE TABLE Master (Code Long NOT NULL, Name Text(40), Kind Byte, Flag YesNo DEFAULT 0, "
                    "Opened Date, Amount Currency)");
        for (int i = 1; i <= 50; ++i)
            db->execute("INSERT INTO Master (Code, Name, Kind, Flag, Opened, Amount) VALUES (?, ?, ?, ?, ?, ?)",
                        {i, QString("Name %1").arg(i), i % 3, i % 2, QDate(2026, 4, 1).addDays(i), i * 1.5});
    }
    void TearDown() override { dbKeyProvider::forget(); }
    dbCatalog& cat() { return db->catalog(); }

    QTemporaryDir dir;
    std::shared_ptr<dbConnection> db;
};

// What the catalog tells of a table, the same of the company file and of a server.
class DbCatalogOnEachStorage : public ::testing::TestWithParam<dbStorage>
{
protected:
    void SetUp() override
    {
        db = company.open(GetParam());
        db->execute("CREATE TABLE Master (Code Long NOT NULL, Name Text(40), Kind Byte, Flag YesNo DEFAULT 0, "
                    "Opened Date, Amount Currency)");
        for (int i = 1; i <= 50; ++i)
            db->execute("INSERT INTO Master (Code, Name, Kind, Flag, Opened, Amount) VALUES (?, ?, ?, ?, ?, ?)",
                        {i, QString("Name %1").arg(i), i % 3, i % 2, QDate(2026, 4, 1).addDays(i), i * 1.5});
    }
    void TearDown() override { dbKeyProvider::forget(); }
    dbCatalog& cat() { return db->catalog(); }

    testserver::CompanyOnEither company;
    std::shared_ptr<dbConnection> db;
};

INSTANTIATE_TEST_SUITE_P(Storages, DbCatalogOnEachStorage, ::testing::Values(dbStorage::File, dbStorage::Server),
                         [](const auto& info) { return info.param == dbStorage::File ? "File" : "Server"; });

TEST_P(DbCatalogOnEachStorage, ReportsTypesAndSizes)
{
    EXPECT_TRUE(cat().tableExists("MASTER"));
    EXPECT_FALSE(cat().tableExists("Nope"));
    EXPECT_TRUE(cat().columnExists("Master", "name"));
    EXPECT_FALSE(cat().columnExists("Master", "Nope"));
    struct Case
    {
        const char* column;
        dbJetType type;
    };
    const Case cases[] = {{"Code", dbJetType::Long},   {"Name", dbJetType::Text},   {"Kind", dbJetType::Byte},
                          {"Flag", dbJetType::YesNo},  {"Opened", dbJetType::Date}, {"Amount", dbJetType::Double}};
    for (const auto& c : cases)
        EXPECT_EQ(cat().columnType("Master", c.column), c.type) << c.column;
    // A column is found by its name in any case; a name the table lacks has no type or size.
    for (const char* name : {"Name", "NAME", "name", "nAmE"}) {
        EXPECT_EQ(cat().definedSize("master", name), 40) << name;
        EXPECT_EQ(cat().columnType("MASTER", name), dbJetType::Text) << name;
    }
    EXPECT_EQ(cat().definedSize("Master", "Nope"), 0);
    EXPECT_EQ(cat().columnType("Master", "Nope"), dbJetType::Unknown);
    EXPECT_EQ(cat().definedSize("Nope", "Name"), 0);
    EXPECT_THROW(db->execute("INSERT INTO Master (Code, Kind) VALUES (99, 256)"), dvError);
}

// A table's columns by name are those the schema holds now: a map taken before a change keeps
// what it was, and one taken after it has the columns added, widened and dropped.
TEST_F(DbCatalogTest, TheColumnsByNameFollowTheSchema)
{
    EXPECT_EQ(cat().columnMap("Nope"), nullptr);
    const auto before = cat().columnMap("MASTER");
    ASSERT_NE(before, nullptr);
    // Every column under its name as stored and in lower case, and nothing else.
    EXPECT_EQ(before->size(), 12);
    for (const auto& c : cat().columns("Master"))
        for (const QString& name : {c.name, c.name.toLower()}) {
            ASSERT_TRUE(before->contains(name)) << qPrintable(name);
            EXPECT_EQ(before->value(name).name, c.name) << qPrintable(name);
            EXPECT_EQ(before->value(name).type, c.type) << qPrintable(name);
            EXPECT_EQ(before->value(name).size, c.size) << qPrintable(name);
        }
    EXPECT_EQ(before->value("name").size, 40);
    EXPECT_EQ(cat().columnMap("Master"), before); // read once while the schema stands still

    db->execute("ALTER TABLE Master ADD COLUMN Note Text(12)");
    db->execute("Alter Table Master ALTER COLUMN Name Char(60)");
    db->execute("ALTER TABLE Master DROP COLUMN Amount");
    const auto after = cat().columnMap("Master");
    ASSERT_NE(after, nullptr);
    EXPECT_EQ(after->value("note").type, dbJetType::Text);
    EXPECT_EQ(after->value("note").size, 12);
    EXPECT_EQ(after->value("name").size, 60);
    EXPECT_FALSE(after->contains("amount"));
    EXPECT_EQ(cat().definedSize("Master", "NOTE"), 12);
    EXPECT_EQ(cat().definedSize("Master", "Name"), 60);
    EXPECT_EQ(cat().columnType("Master", "Amount"), dbJetType::Unknown);
    EXPECT_EQ(before->value("name").size, 40);
    EXPECT_TRUE(before->contains("amount"));
}

TEST_F(DbCatalogTest, SchemaChangesRebuildAndKeepEveryRow)
{
    db->execute("Create Index INDEX_01 On Master (Kind, Name)");
    db->execute("ALTER TABLE Master ADD CONSTRAINT p_key PRIMARY KEY (Code)");
    EXPECT_EQ(cat().primaryKeyName("Master"), "p_key");
    EXPECT_TRUE(cat().indexExists("Master", "INDEX_01"));
    EXPECT_TRUE(db->scalar("SELECT COUNT(*) FROM sqlite_master WHERE name = 'Master__INDEX_01'").toInt() == 1);
    // The same index name on another table: names are per table, as in Jet.
    db->execute("CREATE TABLE Other (Kind Byte)");
    db->execute("Create Index INDEX_01 On Other (Kind)");

    // A partial index: only the rows that meet its condition.
    cat().createIndex("Master", "ODD_01", {"Name"}, false, "Flag <> 0");
    const char* oddNames = "SELECT Count(*) FROM Master INDEXED BY Master__ODD_01 WHERE Name > '' AND Flag <> 0";
    EXPECT_EQ(db->scalar(oddNames).toInt(), 25);

    db->execute("Alter Table Master ALTER COLUMN Name Char(60)");
    EXPECT_EQ(cat().definedSize("Master", "Name"), 60);
    // The rebuilt table's partial index keeps its condition.
    for (const dbCatalog::Index& index : cat().indexes("Master"))
        EXPECT_EQ(index.where, index.name == "ODD_01" ? QString("Flag <> 0") : QString()) << index.name.toStdString();
    EXPECT_EQ(db->scalar(oddNames).toInt(), 25);
    db->execute("ALTER TABLE Master ADD COLUMN Note Memo");
    db->execute("ALTER TABLE Master DROP COLUMN Amount");
    EXPECT_FALSE(cat().columnExists("Master", "Amount"));
    EXPECT_TRUE(cat().indexExists("Master", "INDEX_01"));
    EXPECT_EQ(cat().primaryKeyName("Master"), "p_key");
    EXPECT_EQ(db->scalar("SELECT COUNT(*) FROM Master").toInt(), 50);
    EXPECT_EQ(db->scalar("SELECT Opened FROM Master WHERE Code = 7").toString(), "2026-04-08 00:00:00");
    EXPECT_THROW(db->execute("INSERT INTO Master (Code) VALUES (7)"), dvError); // the key holds

    db->execute("ALTER TABLE Master DROP CONSTRAINT p_key");
    EXPECT_TRUE(cat().primaryKeyName("Master").isEmpty());
    db->execute("INSERT INTO Master (Code) VALUES (7)");
    EXPECT_EQ(db->scalar("SELECT COUNT(*) FROM Master").toInt(), 51);
}

TEST_F(DbCatalogTest, FailedRebuildLeavesTableAsItWas)
{
    // Shrinking a column below its data is refused and rolled back whole.
    EXPECT_THROW(db->execute("Alter Table Master ALTER COLUMN Name Char(3)"), dvError);
    EXPECT_EQ(cat().definedSize("Master", "Name"), 40);
    EXPECT_EQ(db->scalar("SELECT COUNT(*) FROM Master").toInt(), 50);
    EXPECT_THROW(db->execute("ALTER TABLE Master DROP COLUMN Nope"), dvError);
    db->execute("Create Index INDEX_02 On Master (Name)");
    EXPECT_THROW(db->execute("ALTER TABLE Master DROP COLUMN Name"), dvError); // part of an index
    EXPECT_TRUE(cat().columnExists("Master", "Name"));
}

TEST_P(DbCatalogOnEachStorage, CreateTableFromDefinitions)
{
    std::vector<dbColumnDef> cols(3);
    cols[0].name = "Id";
    cols[0].type = dbJetType::Counter;
    cols[1].name = "Label";
    cols[1].type = dbJetType::Text;
    cols[1].size = 5;
    cols[1].allowZeroLength = false;
    cols[2].name = "Small";
    cols[2].type = dbJetType::Integer;
    cols[2].required = true;
    cols[2].defaultValue = "0";
    cat().createTable("T1", cols, {"Id"}, "PrimaryKey");
    EXPECT_EQ(cat().columnType("T1", "Id"), dbJetType::Counter);
    EXPECT_EQ(cat().columnType("T1", "Small"), dbJetType::Integer);
    db->execute("INSERT INTO T1 (Label) VALUES ('abc')");
    db->execute("INSERT INTO T1 (Label) VALUES ('abd')");
    EXPECT_EQ(db->lastInsertRowId(), 2);
    EXPECT_THROW(db->execute("INSERT INTO T1 (Label) VALUES ('')"), dvError);
    EXPECT_THROW(db->execute("INSERT INTO T1 (Label, Small) VALUES ('a', 32768)"), dvError);
    EXPECT_THROW(cat().createTable("t1", cols), dvError);
    EXPECT_THROW(db->execute("CREATE TABLE Bad (X Whatever)"), dvError);
}

// A table made from definitions is read back as it was made, alike on both storages: each
// field's type, size, Required, zero length and default, the key by its name, and the indexes
// with their columns, uniqueness and condition; a field or a key added afterwards too.
TEST_P(DbCatalogOnEachStorage, ATableIsReadBackAsItWasMade)
{
    const std::vector<dbColumnDef> made{
        dbColumnDef{"Id", dbJetType::Counter, 50, true, true, ""},
        dbColumnDef{"Code", dbJetType::Text, 12, true, false, ""},
        dbColumnDef{"Label", dbJetType::Text, 40, false, true, "'-'"},
        dbColumnDef{"Note", dbJetType::Memo, 0, false, true, ""},
        dbColumnDef{"Kind", dbJetType::Byte, 50, false, true, "0"},
        dbColumnDef{"Small", dbJetType::Integer, 50, false, true, ""},
        dbColumnDef{"Qty", dbJetType::Long, 50, true, true, "0"},
        dbColumnDef{"Rate", dbJetType::Single, 50, false, true, ""},
        dbColumnDef{"Amount", dbJetType::Double, 50, false, true, ""},
        dbColumnDef{"Opened", dbJetType::Date, 50, false, true, ""},
        dbColumnDef{"Flag", dbJetType::YesNo, 50, false, true, "0"},
    };
    const auto shown = [](const std::vector<dbColumnDef>& columns) {
        QStringList out;
        for (const dbColumnDef& c : columns)
            out << QString("%1 %2 %3 %4 %5 [%6]")
                       .arg(c.name)
                       .arg(int(c.type))
                       .arg(c.size)
                       .arg(c.required ? "required" : "-")
                       .arg(c.allowZeroLength ? "empty" : "-")
                       .arg(c.defaultValue);
        return out;
    };
    const auto shownIndexes = [this](const QString& table) {
        QStringList out;
        for (const dbCatalog::Index& index : cat().indexes(table))
            out << QString("%1 (%2)%3%4 %5")
                       .arg(index.name, index.columns.join(','), index.unique ? " unique" : "",
                            index.primaryKey ? " key" : "", index.where);
        out.sort(); // in no order of their own
        return out;
    };
    cat().createTable("Sales", made, {"Id"}, "SalesKey");
    cat().createIndex("Sales", "ByCode", {"Code"}, true);
    cat().createIndex("Sales", "Flagged", {"Kind", "Code"}, false, "Flag <> 0");
    EXPECT_EQ(shown(cat().columnDefinitions("SALES")), shown(made));
    EXPECT_EQ(cat().primaryKeyName("Sales"), "SalesKey");
    EXPECT_EQ(shownIndexes("Sales"),
              QStringList({"ByCode (Code) unique ", "Flagged (Kind,Code) Flag <> 0", "SalesKey (Id) unique key "}));
    EXPECT_EQ(cat().tables(), QStringList({"Master", "Sales"}));

    // A Yes/No added later keeps -1 or 0 as the first did; a key added to a table without one.
    std::vector<dbColumnDef> grown = made;
    grown.push_back(dbColumnDef{"Posted", dbJetType::YesNo, 50, false, true, "0"});
    cat().addColumn("Sales", grown.back());
    db->execute("INSERT INTO Sales (Code, Qty, Flag, Posted) VALUES ('A1', 3, 1, 1)");
    EXPECT_EQ(db->scalar("SELECT Flag FROM Sales WHERE Code = 'A1'").toInt(), -1);
    EXPECT_EQ(db->scalar("SELECT Posted FROM Sales WHERE Code = 'A1'").toInt(), -1);
    EXPECT_EQ(shown(cat().columnDefinitions("Sales")), shown(grown));
    cat().addPrimaryKey("Master", "MasterKey", {"Code"});
    EXPECT_EQ(shownIndexes("Master"), QStringList({"MasterKey (Code) unique key "}));
    EXPECT_TRUE(cat().columnDefinitions("Master")[0].required);
    cat().dropConstraint("Master", "MasterKey");
    EXPECT_TRUE(shownIndexes("Master").isEmpty());
    EXPECT_EQ(db->scalar("SELECT Count(*) FROM Master").toInt(), 50);
}

// What was read of a server company's tables is kept as the connection closes and serves the
// next opening without asking the server again; after a change of the schema made here, the
// opening after reads it anew.
TEST(DbCatalogOnServer, TheTablesReadBeforeAClosingServeTheNextOpeningWithoutAskingTheServerAgain)
{
    testserver::Company company;
    ASSERT_FALSE(testserver::connectionText().isEmpty());
    std::shared_ptr<dbConnection> db = company.open();
    db->execute("CREATE TABLE Items (Code Long NOT NULL, Name Text(10))");
    const auto reopened = [&] {
        db->close();
        db = company.open();
    };
    // Whether the catalog asks the server for the table: the last statement the company's
    // session sent, as the server tells it to another connection.
    const auto askedForTheTable = [&] {
        const QString session = db->scalar("SELECT pg_backend_pid()").toString();
        EXPECT_EQ(db->catalog().definedSize("Items", "Name"), 10);
        const QString last = testserver::value("SELECT query FROM pg_stat_activity WHERE pid = " + session.toUtf8());
        EXPECT_FALSE(last.isEmpty());
        return last.contains("pg_attribute");
    };
    reopened();
    EXPECT_TRUE(askedForTheTable()); // the closing after the table was made kept nothing
    reopened();
    EXPECT_FALSE(askedForTheTable());
    reopened();
    EXPECT_FALSE(askedForTheTable());
    db->catalog().createIndex("Items", "ByName", {"Name"});
    reopened();
    EXPECT_TRUE(askedForTheTable());
}

// The first value a statement gives, read straight from SQLite (pragmas and INDEXED BY).
QString catalogFirst(dbConnection& db, const char* sql)
{
    sqlite3_stmt* stmt = nullptr;
    sqlite3_prepare_v2(db.handle(), sql, -1, &stmt, nullptr);
    const QString value = sqlite3_step(stmt) == SQLITE_ROW
                              ? QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0)))
                              : QString();
    sqlite3_finalize(stmt);
    return value;
}

// Indexes made again around a statement that moves their entries come back whole, by the same
// names and columns, or, when the statement fails, roll back with the rest of the group; either
// way the connection wipes freed pages again afterwards, as it did before.
TEST_F(DbCatalogTest, IndexesMadeAgainAroundAStatementComeBackWholeOrRollBackWithIt)
{
    db->execute("Create Index INDEX_01 On Master (Kind, Name)");
    db->execute("Create Unique Index INDEX_02 On Master (Name, Kind)");
    db->execute("Create Unique Index INDEX_03 On Master (Code)");
    cat().createIndex("Master", "INDEX_04", {"Kind", "Code"}, false, "Flag <> 0");
    const QString wiping = catalogFirst(*db, "PRAGMA secure_delete");
    ASSERT_EQ(wiping, "1"); // as SQLCipher is built
    std::vector<dbCatalog::Index> moved;
    for (const dbCatalog::Index& index : cat().indexes("Master"))
        if (index.columns.contains("Kind"))
            moved.push_back(index);
    ASSERT_EQ(moved.size(), 3u);
    const auto shape = [this] {
        QStringList out;
        for (const dbCatalog::Index& index : cat().indexes("Master"))
            out << index.name + ":" + index.columns.join(',') + (index.unique ? "!" : "") + " " + index.where;
        out.sort();
        return out;
    };
    const QStringList before = shape();
    const char* sevensOfTheIndex = "SELECT Count(*) FROM Master INDEXED BY Master__INDEX_01 WHERE Kind = 7";
    for (const bool fails : {true, false}) {
        SCOPED_TRACE(fails);
        {
            dbGroupTransaction group(*db);
            const auto body = [&] {
                db->executeNative("UPDATE Master SET Kind = 7 WHERE Kind = 1");
                if (fails)
                    db->executeNative("INSERT INTO Master (Code, Name, Kind) VALUES (1, 'Name 1', 7)"); // INDEX_03
            };
            if (fails)
                EXPECT_THROW(cat().remakeIndexesAround("Master", moved, body), dvError);
            else
                cat().remakeIndexesAround("Master", moved, body);
            EXPECT_EQ(catalogFirst(*db, "PRAGMA secure_delete"), wiping);
            if (!fails)
                group.commit();
        }
        EXPECT_EQ(shape(), before);
        EXPECT_EQ(catalogFirst(*db, sevensOfTheIndex), fails ? "0" : "17");
        EXPECT_EQ(catalogFirst(*db, "SELECT Count(*) FROM Master INDEXED BY Master__INDEX_04 WHERE Kind = 7 AND "
                                    "Flag <> 0"),
                  fails ? "0" : "9");
        EXPECT_EQ(db->scalar("SELECT Count(*) FROM Master WHERE Kind = 1").toInt(), fails ? 17 : 0);
        EXPECT_EQ(catalogFirst(*db, "PRAGMA integrity_check"), "ok");
    }
    // Outside a group the call is its own transaction.
    cat().remakeIndexesAround("Master", moved, [&] { db->executeNative("UPDATE Master SET Kind = 1 WHERE Kind = 7"); });
    EXPECT_EQ(shape(), before);
    EXPECT_EQ(catalogFirst(*db, "SELECT Count(*) FROM Master INDEXED BY Master__INDEX_01 WHERE Kind = 1"), "17");
    EXPECT_EQ(catalogFirst(*db, "PRAGMA integrity_check"), "ok");
}

} // namespace
