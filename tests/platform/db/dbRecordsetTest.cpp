#include "db/dbConnection.h"
#include "db/dbFields.h"
#include "db/dbGroupTransaction.h"
#include "db/dbKeyProvider.h"
#include "db/dbRecordset.h"
#include "dvError.h"
#include "support/TestServer.h"
#include <QDateTime>
#include <ctime>
#include <QTemporaryDir>
#include <cstdlib>
#include <gtest/gtest.h>
#include <malloc.h>
#include <sqlite3.h>

namespace {

// The departments and their people the sets are read from.
class RecordsetTables
{
protected:
    static void fill(dbConnection& db)
    {
        db.execute("CREATE TABLE Dept (Code Long, Name Text(20), CONSTRAINT Code PRIMARY KEY (Code))");
        db.execute("CREATE TABLE Emp (Code Long, Name Text(20), Dept Long, Pay Double, Joined Date, "
                   "CONSTRAINT Code PRIMARY KEY (Code))");
        db.execute("INSERT INTO Dept VALUES (1, 'Sales')");
        db.execute("INSERT INTO Dept VALUES (2, 'Stores')");
        const char* rows[] = {"(1, 'asha', 1, 500, '01/04/2026')", "(2, 'Bala', 2, 300, '15/05/2026')",
                              "(3, 'Chitra', 1, 700, '20/06/2026')", "(4, 'dev', 2, 300, NULL)"};
        for (const char* r : rows)
            db.execute(QStringLiteral("INSERT INTO Emp VALUES ") + r);
    }
    static QStringList names(dbRecordset& rs, const char* field = "Name")
    {
        QStringList out;
        if (rs.RecordCount() == 0)
            return out;
        for (rs.MoveFirst(); !rs.isEOF(); rs.MoveNext())
            out << rs.Value(field).toString();
        return out;
    }
};

// The sets the layers above read and write, on the company file and on a server alike.
class DbRecordsetOnEachStorage : public ::testing::TestWithParam<dbStorage>, protected RecordsetTables
{
protected:
    void SetUp() override
    {
        if (GetParam() == dbStorage::Server) {
            company = std::make_unique<testserver::Company>();
            ASSERT_FALSE(testserver::connectionText().isEmpty());
            db = company->open();
        } else {
            ASSERT_TRUE(dir.isValid());
            db = dbConnection::create();
            db->open(dir.filePath("Data.db"), dbKeyProvider::key(dir.path()));
        }
        fill(*db);
    }
    void TearDown() override { dbKeyProvider::forget(); }

    QTemporaryDir dir;
    std::unique_ptr<testserver::Company> company;
    std::shared_ptr<dbConnection> db;
};

INSTANTIATE_TEST_SUITE_P(Storages, DbRecordsetOnEachStorage, ::testing::Values(dbStorage::File, dbStorage::Server),
                         [](const auto& info) { return info.param == dbStorage::File ? "File" : "Server"; });

class DbRecordsetTest : public ::testing::Test, protected RecordsetTables
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        db = dbConnection::create();
        db->open(dir.filePath("Data.db"), dbKeyProvider::key(dir.path()));
        fill(*db);
    }
    void TearDown() override { dbKeyProvider::forget(); }

    QTemporaryDir dir;
    std::shared_ptr<dbConnection> db;
};

TEST_P(DbRecordsetOnEachStorage, NavigationFollowsAdo)
{
    auto rs = db->query("SELECT * FROM Emp ORDER BY Code");
    EXPECT_EQ(rs->State(), 1);
    EXPECT_EQ(rs->RecordCount(), 4);
    EXPECT_FALSE(rs->isBOF());
    EXPECT_EQ(rs->AbsolutePosition(), 1);
    rs->MoveLast();
    EXPECT_EQ(rs->Value("code").toInt(), 4);
    rs->MoveNext();
    EXPECT_TRUE(rs->isEOF());
    EXPECT_EQ(rs->AbsolutePosition(), dbRecordset::PosEOF);
    EXPECT_THROW(rs->Value("Name"), dvError);
    EXPECT_THROW(rs->MoveNext(), dvError);
    rs->MoveFirst();
    rs->MovePrevious();
    EXPECT_TRUE(rs->isBOF());
    rs->Move(3);
    EXPECT_EQ(rs->Value(0).toInt(), 3);
    rs->setAbsolutePosition(2);
    EXPECT_EQ(rs->Fields()["NAME"].Value().toString(), "Bala");
    EXPECT_EQ(rs->Fields().Count(), 5);
    EXPECT_EQ(rs->Fields()[4].Type(), adType::Date);
    EXPECT_EQ(rs->Fields()["Name"].Type(), adType::VarWChar);
    EXPECT_EQ(rs->Fields()["Name"].DefinedSize(), 20);
    EXPECT_EQ(rs->Fields()["Pay"].Value().typeId(), QMetaType::Double);
    rs->MoveLast();
    EXPECT_FALSE(rs->Value("Joined").isValid()); // null
    EXPECT_THROW(rs->Fields()["Nope"], dvError);
    rs->Close();
    EXPECT_EQ(rs->State(), 0);
    EXPECT_TRUE(rs->isEOF() && rs->isBOF());

    auto empty = db->query("SELECT * FROM Emp WHERE Code = 99");
    EXPECT_TRUE(empty->isBOF() && empty->isEOF());
    EXPECT_EQ(empty->RecordCount(), 0);
}

TEST_P(DbRecordsetOnEachStorage, JoinedColumnsAreReachableByTableAndPlainName)
{
    auto rs = db->query("SELECT Emp.Name, Dept.Name, Emp.Pay FROM Emp INNER JOIN Dept ON Emp.Dept = Dept.Code "
                        "WHERE Emp.Code = 2");
    ASSERT_EQ(rs->RecordCount(), 1);
    EXPECT_EQ(rs->Value("Emp.Name").toString(), "Bala");
    EXPECT_EQ(rs->Value("Dept.Name").toString(), "Stores");
    EXPECT_EQ(rs->Value("Pay").toDouble(), 300.0);     // unique plain name
    EXPECT_EQ(rs->Value("Emp.Pay").toDouble(), 300.0); // prefixed name of a plain field
    EXPECT_EQ(rs->fieldIndex("Name"), -1);             // two of them: ambiguous
    EXPECT_FALSE(rs->isUpdatable());
    EXPECT_THROW(rs->setValue("Emp.Name", "x"), dvError);
}

TEST_P(DbRecordsetOnEachStorage, SortFilterAndFind)
{
    auto rs = db->query("SELECT * FROM Emp");
    rs->setSort("Pay DESC, Name");
    EXPECT_EQ(names(*rs), (QStringList{"Chitra", "asha", "Bala", "dev"}));
    rs->setSort("Name");
    EXPECT_EQ(names(*rs), (QStringList{"asha", "Bala", "Chitra", "dev"})); // case ignored

    struct Case
    {
        const char* filter;
        QStringList expected;
    };
    const Case cases[] = {
        {"Pay = 300", {"Bala", "dev"}},
        {"Name = 'ASHA'", {"asha"}},
        {"Name LIKE 'c*'", {"Chitra"}},
        {"Pay > 300 AND (Dept = 1 OR Dept = 5)", {"asha", "Chitra"}},
        {"Joined = Null", {"dev"}},
        {"Joined >= #05/15/2026#", {"Bala", "Chitra"}},
        {"Name <> 'dev' AND Pay <= 500", {"asha", "Bala"}},
    };
    for (const auto& c : cases) {
        rs->setFilter(c.filter);
        EXPECT_EQ(names(*rs), c.expected) << c.filter;
    }
    EXPECT_THROW(rs->setFilter("Nope = 1"), dvError);
    EXPECT_EQ(rs->Filter(), "Name <> 'dev' AND Pay <= 500"); // a bad filter keeps the last one
    rs->setFilter("");
    EXPECT_EQ(rs->RecordCount(), 4);

    rs->MoveFirst();
    EXPECT_TRUE(rs->Find("Pay = 300"));
    EXPECT_EQ(rs->Value("Name").toString(), "Bala");
    EXPECT_TRUE(rs->Find("Pay = 300", 1));
    EXPECT_EQ(rs->Value("Name").toString(), "dev");
    EXPECT_TRUE(rs->Find("Pay = 300", 1, dbRecordset::SearchBackward));
    EXPECT_EQ(rs->Value("Name").toString(), "Bala");
    EXPECT_FALSE(rs->Find("Name = 'zed'"));
    EXPECT_TRUE(rs->isEOF());
}

TEST_P(DbRecordsetOnEachStorage, WritesGoBackToTheTable)
{
    auto rs = db->query("SELECT Code, Name, Pay, Pay * 2 AS Twice, Joined FROM Emp ORDER BY Code");
    ASSERT_TRUE(rs->isUpdatable());
    rs->setValue("Name", "Asha K");
    rs->setValue("Joined", QDate(2026, 4, 2));
    rs->Update();
    EXPECT_EQ(db->scalar("SELECT Name FROM Emp WHERE Code = 1").toString(), "Asha K");
    EXPECT_EQ(db->scalar("SELECT Joined FROM Emp WHERE Code = 1").toString(), "2026-04-02 00:00:00");
    EXPECT_THROW(rs->setValue("Twice", 1), dvError); // computed
    EXPECT_THROW(rs->setValue("Name", QString(21, 'x')), dvError);

    rs->AddNew();
    rs->setValue("Code", 5);
    rs->setValue("Name", "Esha");
    rs->setValue("Joined", "01/07/2026");
    rs->Update();
    EXPECT_EQ(rs->RecordCount(), 5);
    EXPECT_EQ(rs->Value("Joined").toDateTime(), QDateTime(QDate(2026, 7, 1), QTime(0, 0)));
    EXPECT_EQ(db->scalar("SELECT Name FROM Emp WHERE Code = 5").toString(), "Esha");

    rs->MoveFirst();
    rs->MoveNext(); // Bala
    rs->Delete();
    EXPECT_EQ(db->scalar("SELECT COUNT(*) FROM Emp WHERE Code = 2").toInt(), 0);
    EXPECT_EQ(rs->RecordCount(), 4);
    rs->MoveNext();
    EXPECT_EQ(rs->Value("Code").toInt(), 3);

    // A refused write changes neither the table nor the set.
    rs->AddNew();
    rs->setValue("Code", 3);
    EXPECT_THROW(rs->Update(), dvError);
    rs->CancelUpdate();
    EXPECT_EQ(rs->RecordCount(), 4);
    EXPECT_EQ(db->scalar("SELECT COUNT(*) FROM Emp").toInt(), 4);

    // Detached, a set keeps its changes to itself.
    rs->detach();
    rs->MoveFirst();
    rs->setValue("Name", "Local");
    rs->Update();
    EXPECT_EQ(db->scalar("SELECT Name FROM Emp WHERE Code = 1").toString(), "Asha K");
}

// A set ordered by the number of a field follows that field, not where its rows stand (no
// hidden field of the set's own takes the number).
TEST_P(DbRecordsetOnEachStorage, ASetOrderedByTheNumberOfAFieldFollowsThatField)
{
    db->execute("UPDATE Emp SET Code = 10 WHERE Code = 1");
    for (const auto& [sql, codes] : std::vector<std::pair<const char*, QStringList>>{
             {"SELECT Code, Name FROM Emp ORDER BY 1", {"2", "3", "4", "10"}},
             {"SELECT Code, Pay FROM Emp WHERE Code > 0 ORDER BY 2 DESC, 1", {"3", "10", "2", "4"}}}) {
        SCOPED_TRACE(sql);
        auto rs = db->query(sql);
        EXPECT_EQ(names(*rs, "Code"), codes);
    }
}

TEST_P(DbRecordsetOnEachStorage, CloneSharesRowsAndBookmarks)
{
    auto rs = db->query("SELECT * FROM Emp ORDER BY Code");
    rs->Move(2);
    const qint64 mark = rs->Bookmark();
    auto clone = rs->Clone();
    EXPECT_EQ(clone->AbsolutePosition(), 1);
    clone->setBookmark(mark);
    EXPECT_EQ(clone->Value("Name").toString(), "Chitra");
    clone->Delete();
    EXPECT_EQ(rs->RecordCount(), 3);
    EXPECT_THROW(rs->Value("Name"), dvError); // its current row is gone
}

TEST_F(DbRecordsetTest, InMemorySetWithAppendedFields)
{
    dbRecordset rs;
    rs.Fields().Append("Name", adType::VarWChar, 10);
    rs.Fields().Append("Amount", adType::Double);
    rs.Fields().Append("On", adType::Date);
    rs.Open();
    EXPECT_TRUE(rs.isBOF() && rs.isEOF());
    const char* rows[] = {"b", "a", "c"};
    double amount = 1;
    for (const char* r : rows) {
        rs.AddNew();
        rs.Fields()["Name"].setValue(QString::fromLatin1(r));
        rs.setValue("Amount", amount++);
        rs.setValue("On", "02/03/2026");
        rs.Update();
    }
    EXPECT_EQ(rs.RecordCount(), 3);
    rs.setSort("Name");
    EXPECT_EQ(names(rs), (QStringList{"a", "b", "c"}));
    rs.MoveFirst();
    EXPECT_EQ(rs.Value("On").toDateTime().date(), QDate(2026, 3, 2));
    EXPECT_THROW(rs.Fields().Append("Late", adType::Integer), dvError);
}

TEST_F(DbRecordsetTest, ForwardOnlyStepsOnce)
{
    for (dbCursor cursor : {dbCursor::ForwardOnly, dbCursor::ReadAhead}) {
        auto rs = db->query("SELECT Name FROM Emp ORDER BY Code", {}, cursor);
        EXPECT_TRUE(rs->isForwardOnly());
        QStringList seen;
        while (!rs->isEOF()) {
            seen << rs->Value("Name").toString();
            rs->MoveNext();
        }
        EXPECT_EQ(seen, (QStringList{"asha", "Bala", "Chitra", "dev"}));
        EXPECT_FALSE(rs->isBOF());
        EXPECT_EQ(rs->RecordCount(), -1);
        EXPECT_THROW(rs->MovePrevious(), dvError);
        EXPECT_THROW(rs->MoveNext(), dvError);
        auto none = db->query("SELECT Name FROM Emp WHERE 0", {}, cursor);
        EXPECT_TRUE(none->isBOF() && none->isEOF());
    }
}

// Rows read ahead, many batches of them, are the rows the statement gives stepped in place:
// texts of every length (empty ones, and long ones among short), blobs, Nulls, whole and
// fractional numbers, in their order.
TEST_F(DbRecordsetTest, RowsReadAheadAreTheStatementsRowsInItsOrder)
{
    const char* sql = "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 5000) "
                      "SELECT i, CASE WHEN i % 7 = 0 THEN NULL ELSE 'row ' || i END AS Label, "
                      "substr(printf('%400d', 0), 1, i % 300) AS Padding, "
                      "CASE WHEN i % 5 = 0 THEN '' ELSE i * 1.5 END AS Mixed, "
                      "CASE WHEN i % 3 = 0 THEN zeroblob(i % 40) END AS Bytes FROM n";
    auto rows = [&](dbCursor cursor) {
        std::vector<QVariantList> out;
        auto rs = db->query(sql, {}, cursor);
        for (; !rs->isEOF(); rs->MoveNext()) {
            QVariantList row;
            for (int c = 0; c < rs->FieldCount(); ++c)
                row << rs->Value(c);
            row << rs->isStoredText(1) << rs->storedText(2).size();
            out.push_back(row);
        }
        return out;
    };
    const auto stepped = rows(dbCursor::ForwardOnly);
    ASSERT_EQ(stepped.size(), 5000u);
    EXPECT_EQ(rows(dbCursor::ReadAhead), stepped);
    EXPECT_EQ(stepped[300][3].toDouble(), 451.5);
    EXPECT_EQ(stepped[299][6].toInt(), 0);
    EXPECT_EQ(stepped[298][6].toInt(), 299);
}

// A statement that fails part way gives its rows before the failure, then the failure where
// it comes, as stepped in place; the connection goes on.
TEST_F(DbRecordsetTest, AStatementReadAheadThatFailsPartWayFailsWhereItComes)
{
    const char* sql = "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 5000) "
                      "SELECT CASE WHEN i = 3000 THEN length(zeroblob(i * 700000)) ELSE i END FROM n";
    for (dbCursor cursor : {dbCursor::ForwardOnly, dbCursor::ReadAhead}) {
        auto rs = db->query(sql, {}, cursor);
        qint64 last = 0;
        try {
            for (; !rs->isEOF(); rs->MoveNext()) {
                last = rs->intValue(0);
                // What the reader asks of the connection meanwhile, a failure of its own even,
                // does not change the failure's text.
                if (last == 2999) {
                    const auto held = rs->holdConnection();
                    EXPECT_THROW(db->scalar("SELECT Name FROM NoSuchTable"), dvError);
                }
            }
            ADD_FAILURE() << "the statement did not fail";
        } catch (const dvError& e) {
            EXPECT_TRUE(e.Description().contains(QStringLiteral("too big"))) << qPrintable(e.Description());
        }
        EXPECT_EQ(last, 2999);
        EXPECT_TRUE(rs->isEOF());
        EXPECT_EQ(db->scalar("SELECT Count(*) FROM Emp").toInt(), 4);
    }
}

// While a set is read ahead, the connection held answers other statements, writes too, and
// the set's rows go on as they were; a set closed part way leaves its statement behind it
// (the table it read can be dropped at once).
TEST_F(DbRecordsetTest, TheConnectionHeldFromASetReadAheadServesOtherStatements)
{
    db->executeNative("CREATE TABLE Many (Id INTEGER, Label TEXT)");
    db->executeNative("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 20000) "
                      "INSERT INTO Many SELECT i, 'label ' || i FROM n");
    auto rs = db->query("SELECT Id, Label FROM Many ORDER BY Id", {}, dbCursor::ReadAhead);
    qint64 expected = 1;
    for (; !rs->isEOF(); rs->MoveNext(), ++expected) {
        ASSERT_EQ(rs->intValue(0), expected);
        ASSERT_EQ(rs->textValue(1), QStringLiteral("label %1").arg(expected));
        if (expected % 997 == 0) {
            const auto held = rs->holdConnection();
            EXPECT_TRUE(held.owns_lock());
            EXPECT_EQ(db->scalar("SELECT Name FROM Emp WHERE Code = 2").toString(), QStringLiteral("Bala"));
            db->execute("UPDATE Emp SET Pay = Pay + 1 WHERE Code = 1");
        }
    }
    EXPECT_EQ(expected, 20001);
    EXPECT_EQ(db->scalar("SELECT Pay FROM Emp WHERE Code = 1").toInt(), 520);
    EXPECT_FALSE(db->query("SELECT Name FROM Emp", {}, dbCursor::ForwardOnly)->holdConnection().owns_lock());

    auto part = db->query("SELECT Id FROM Many ORDER BY Id", {}, dbCursor::ReadAhead);
    for (int i = 0; i < 10; ++i)
        part->MoveNext();
    EXPECT_EQ(part->intValue(0), 11);
    part->Close();
    db->executeNative("DROP TABLE Many");
    EXPECT_FALSE(db->catalog().tableExists(QStringLiteral("Many")));
}

// The typed readers and Value() agree on every kind of column, in both cursors, and a
// field looked up by a name of another case or as Table.Column is the same field.
TEST_P(DbRecordsetOnEachStorage, TypedReadersAgreeWithValueInBothCursors)
{
    for (dbCursor cursor : {dbCursor::Static, dbCursor::ForwardOnly, dbCursor::ReadAhead}) {
        auto rs = db->query("SELECT Emp.Code, Emp.Name, Pay, Joined, Dept.Name FROM Emp, Dept WHERE Emp.Dept = Dept.Code "
                            "ORDER BY Emp.Code",
                            {}, cursor);
        const int code = rs->fieldIndex("CODE"), name = rs->fieldIndex("emp.name"), pay = rs->fieldIndex("Pay"),
                  joined = rs->fieldIndex(u"Joined"), dept = rs->fieldIndex(QStringLiteral("Dept.Name"));
        EXPECT_EQ(code, 0);
        EXPECT_EQ(name, 1);
        EXPECT_EQ(pay, 2);
        EXPECT_EQ(joined, 3);
        EXPECT_EQ(dept, 4);
        EXPECT_EQ(rs->fieldIndex("Nothing"), -1);
        int rows = 0;
        for (; !rs->isEOF(); rs->MoveNext(), ++rows) {
            EXPECT_EQ(rs->intValue(code), rs->Value("Code").toLongLong());
            EXPECT_EQ(rs->textValue(name), rs->Value("Emp.Name").toString());
            EXPECT_EQ(rs->doubleValue(pay), rs->Value("Pay").toDouble());
            EXPECT_EQ(rs->intValue(pay), qRound64(rs->Value("Pay").toDouble()));
            EXPECT_EQ(rs->isNull(joined), !rs->Value("Joined").isValid());
            EXPECT_EQ(rs->dateTimeValue(joined), rs->Value("Joined").toDateTime());
            EXPECT_EQ(rs->dateValue(joined), rs->Value("Joined").toDateTime().date());
            EXPECT_EQ(rs->textValue(dept), rs->Value("Dept.Name").toString());
        }
        EXPECT_EQ(rows, 4);
    }
    auto rs = db->query("SELECT Joined FROM Emp WHERE Code = 4");
    EXPECT_TRUE(rs->isNull(0));
    EXPECT_EQ(rs->intValue(0), 0);
    EXPECT_FALSE(rs->dateValue(0).isValid());
    EXPECT_TRUE(rs->textValue(0).isEmpty());
    // A value being edited is read as edited.
    rs->setValue(0, QDate(2026, 7, 1));
    EXPECT_EQ(rs->dateValue(0), QDate(2026, 7, 1));
    rs->CancelUpdate();
    rs->MoveNext();
    EXPECT_THROW(rs->intValue(0), dvError);
}

// A stored text (a date's too), an empty one as well, is told from a Null and a number in both
// cursors; a row being edited has none.
TEST_P(DbRecordsetOnEachStorage, AStoredTextIsToldFromANullAndANumberEvenWhenEmpty)
{
    db->execute("INSERT INTO Emp VALUES (5, '', 1, 100, NULL)");
    for (dbCursor cursor : {dbCursor::Static, dbCursor::ForwardOnly, dbCursor::ReadAhead}) {
        auto rs = db->query("SELECT Name, Joined, Pay FROM Emp WHERE Code IN (1, 5) ORDER BY Code", {}, cursor);
        ASSERT_FALSE(rs->isEOF());
        EXPECT_TRUE(rs->isStoredText(0));
        EXPECT_TRUE(rs->isStoredText(1)); // a date, stored as its text
        EXPECT_FALSE(rs->isStoredText(2));
        rs->MoveNext();
        ASSERT_FALSE(rs->isEOF());
        EXPECT_TRUE(rs->isStoredText(0));
        EXPECT_TRUE(rs->storedText(0).isEmpty());
        EXPECT_FALSE(rs->isStoredText(1));
        EXPECT_FALSE(rs->isStoredText(-1));
        if (cursor == dbCursor::Static) {
            rs->setValue(0, QStringLiteral("edited"));
            EXPECT_FALSE(rs->isStoredText(0));
            rs->CancelUpdate();
        }
    }
}

// The stored values of a row, in every cursor and on either storage: a whole number, a real, a
// text, a date in its stored text and a Null, each of its own kind; a row being edited or none
// at all has none.
TEST_P(DbRecordsetOnEachStorage, StoredValuesComeOfTheirOwnKind)
{
    using Kind = dbRowSource::Kind;
    for (dbCursor cursor : {dbCursor::Static, dbCursor::ForwardOnly, dbCursor::ReadAhead}) {
        SCOPED_TRACE(int(cursor));
        auto rs = db->query("SELECT Code, Pay, Name, Joined FROM Emp WHERE Code IN (3, 4) ORDER BY Code", {}, cursor);
        ASSERT_FALSE(rs->isEOF());
        struct Case
        {
            int field;
            Kind kind;
            qint64 whole;
            double real;
            QByteArray bytes;
        };
        const Case third[] = {{0, Kind::Int, 3, 0, {}},
                              {1, Kind::Real, 0, 700, {}},
                              {2, Kind::Text, 0, 0, "Chitra"},
                              {3, Kind::Text, 0, 0, "2026-06-20 00:00:00"}};
        for (const Case& c : third) {
            const dbRowSource::Value v = rs->storedValue(c.field);
            EXPECT_EQ(v.kind, c.kind) << c.field;
            EXPECT_EQ(v.i, c.whole) << c.field;
            EXPECT_EQ(v.d, c.real) << c.field;
            EXPECT_EQ(v.bytes.toByteArray(), c.bytes) << c.field;
        }
        EXPECT_THROW(rs->storedValue(4), dvError);
        rs->MoveNext();
        ASSERT_FALSE(rs->isEOF());
        EXPECT_EQ(rs->storedValue(3).kind, Kind::Null);
        if (cursor == dbCursor::Static) {
            rs->setValue(2, QStringLiteral("edited"));
            EXPECT_THROW(rs->storedValue(2), dvError);
            rs->CancelUpdate();
        }
        rs->MoveNext();
        EXPECT_THROW(rs->storedValue(0), dvError);
    }
}

// The shown text of every kind of column, in both cursors, is what Value() converts to: a
// Yes/No, an amount kept as a whole number, a date, a number in a text column, a computed
// column holding a stored date or a number, and Null.
TEST_F(DbRecordsetTest, StringValueShowsWhatValueConvertsTo)
{
    db->execute("CREATE TABLE Kinds (Code Long, Flag YesNo, Amount Double, Joined Date, Label Text(30), "
                "CONSTRAINT Code PRIMARY KEY (Code))");
    db->execute("INSERT INTO Kinds VALUES (1, True, 12, #2026-04-01#, 'plain')");
    db->execute("INSERT INTO Kinds VALUES (2, False, 12.5, NULL, '2026-04-01 00:00:00')");
    db->executeNative("INSERT INTO Kinds VALUES (3, 0, 0, NULL, 42)");
    db->execute("INSERT INTO Kinds VALUES (4, NULL, NULL, NULL, NULL)");
    for (dbCursor cursor : {dbCursor::Static, dbCursor::ForwardOnly, dbCursor::ReadAhead}) {
        auto rs = db->query("SELECT Code, Flag, Amount, Joined, Label, Label AS Computed, Code * 2 AS Twice, "
                            "Amount / 4 AS Quarter FROM Kinds ORDER BY Code",
                            {}, cursor);
        int rows = 0;
        for (; !rs->isEOF(); rs->MoveNext(), ++rows)
            for (int c = 0; c < rs->FieldCount(); ++c)
                EXPECT_EQ(rs->stringValue(c), rs->Value(c).toString()) << rows << " " << qPrintable(rs->fieldName(c));
        EXPECT_EQ(rows, 4);
    }
}

// Dates are read from their stored text: the same day and time in any time zone, also
// around midnight and the ends of months.
TEST_P(DbRecordsetOnEachStorage, DatesReadTheSameInEveryTimeZone)
{
    const char* texts[] = {"2026-03-31 23:59:59", "2026-04-01 00:00:00", "2024-02-29 00:00:00", "2025-12-31 23:59:59",
                           "2026-01-01 00:00:00", "2026-04-30 18:30:00", "2026-05-31 05:30:00", "2027-02-28 12:00:00",
                           "1999-12-31 18:29:59"};
    db->execute("CREATE TABLE Days (Id Long, Day Date)");
    int id = 0;
    for (const char* t : texts)
        db->execute("INSERT INTO Days VALUES (?, ?)", {++id, QString::fromLatin1(t)});
    const QByteArray saved = qgetenv("TZ");
    const bool hadZone = qEnvironmentVariableIsSet("TZ");
    for (const char* zone : {"", "UTC", "Asia/Kolkata"}) {
        if (*zone)
            qputenv("TZ", zone);
        else
            qunsetenv("TZ");
        tzset();
        for (dbCursor cursor : {dbCursor::Static, dbCursor::ForwardOnly, dbCursor::ReadAhead}) {
            auto rs = db->query("SELECT Day FROM Days ORDER BY Id", {}, cursor);
            for (const char* t : texts) {
                ASSERT_FALSE(rs->isEOF());
                const QDateTime expected = QDateTime::fromString(QString::fromLatin1(t), "yyyy-MM-dd HH:mm:ss");
                const QDateTime value = rs->Value("Day").toDateTime();
                EXPECT_EQ(value.date(), expected.date()) << zone << " " << t;
                EXPECT_EQ(value.time(), expected.time()) << zone << " " << t;
                EXPECT_EQ(rs->dateTimeValue(0).date(), expected.date()) << zone << " " << t;
                EXPECT_EQ(rs->dateTimeValue(0).time(), expected.time()) << zone << " " << t;
                EXPECT_EQ(rs->dateValue(0), expected.date()) << zone << " " << t;
                rs->MoveNext();
            }
        }
    }
    if (hadZone)
        qputenv("TZ", saved);
    else
        qunsetenv("TZ");
    tzset();
}

// A forward-only set keeps no rows: a later row read after the earlier ones gives its own
// values, and the set reads as many rows as a snapshot of the same statement.
TEST_F(DbRecordsetTest, ForwardOnlySetReadsEachRowFromTheStatement)
{
    dbGroupTransaction group(*db);
    for (int i = 5; i < 2005; ++i)
        db->execute("INSERT INTO Emp (Code, Name, Pay) VALUES (?, ?, ?)", {i, QString("E%1").arg(i), i * 0.5});
    group.commit();
    auto forward = db->query("SELECT Code, Name, Pay FROM Emp ORDER BY Code", {}, dbCursor::ForwardOnly);
    auto snapshot = db->query("SELECT Code, Name, Pay FROM Emp ORDER BY Code");
    int rows = 0;
    for (; !forward->isEOF(); forward->MoveNext(), snapshot->MoveNext(), ++rows) {
        ASSERT_FALSE(snapshot->isEOF());
        EXPECT_EQ(forward->intValue(0), snapshot->intValue(0));
        EXPECT_EQ(forward->Value("Name"), snapshot->Value("Name"));
        EXPECT_EQ(forward->doubleValue(2), snapshot->doubleValue(2));
    }
    EXPECT_EQ(rows, 2004);
    EXPECT_TRUE(snapshot->isEOF());
}

} // namespace

// The rows ordered by dbRowOrder come in the order the database's ORDER BY gives them, over
// values of every kind: Null, integers and reals (equal ones too, and past what a double holds
// exactly), texts of either case, prefixes and bytes past ASCII, blobs; rows of equal keys keep
// the order they were read in.
TEST_F(DbRecordsetTest, RowOrderMatchesTheDatabasesOrderBy)
{
    const char* firsts[] = {"NULL", "2", "2.0", "2.5", "-1", "9007199254740993", "9007199254740992.0", "-0.5",
                            "'abc'", "'ABC'", "'ab'", "'2'", "'é'", "'E'", "x'00'", "x'0001'", "'_'"};
    const char* seconds[] = {"NULL", "'b'", "'B'", "'ba'", "'Ba'", "'É'", "'é'", "3", "x'62'", "'['"};
    db->executeNative("CREATE TABLE Keys (A, B TEXT COLLATE NOCASE)");
    // Every pair twice, in an order of neither key.
    std::vector<std::pair<int, int>> pairs;
    for (int copy = 0; copy < 2; ++copy)
        for (int i = 0; i < int(std::size(firsts)); ++i)
            for (int j = 0; j < int(std::size(seconds)); ++j)
                pairs.emplace_back(i, j);
    for (std::size_t k = 0; k < pairs.size(); ++k) {
        const auto [i, j] = pairs[(k * 37) % pairs.size()];
        db->executeNative(QStringLiteral("INSERT INTO Keys VALUES (%1, %2)").arg(firsts[i], seconds[j]));
    }
    auto expected = [&](const char* orderBy) {
        std::vector<std::size_t> rows;
        sqlite3_stmt* stmt = nullptr;
        sqlite3_prepare_v2(db->handle(), (QByteArray("SELECT rowid FROM Keys ORDER BY ") + orderBy).constData(), -1,
                           &stmt, nullptr);
        while (sqlite3_step(stmt) == SQLITE_ROW)
            rows.push_back(std::size_t(sqlite3_column_int64(stmt, 0) - 1));
        sqlite3_finalize(stmt);
        return rows;
    };
    // Read in the order they were written, or already by the first key (sorted then run by run).
    const struct
    {
        std::vector<dbRowOrder::Key> keys;
        const char* orderBy;
        const char* readBy;
    } cases[] = {{{{1}, {2, true}}, "A, B, rowid", "rowid"},
                 {{{1}, {2, true}}, "A, B, rowid", "A, rowid"},
                 {{{2, true}, {1}}, "B, A, rowid", "rowid"},
                 {{{2, true}, {1}}, "B, A, rowid", "B, rowid"},
                 {{{1, true}}, "A COLLATE NOCASE, rowid", "rowid"},
                 {{{2}}, "B COLLATE BINARY, rowid", "rowid"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(QStringLiteral("%1 read by %2").arg(c.orderBy, c.readBy).toStdString());
        dbRowOrder order(c.keys);
        auto rs = db->query(QStringLiteral("SELECT rowid, A, B FROM Keys ORDER BY %1").arg(c.readBy), {},
                            dbCursor::ForwardOnly);
        std::vector<std::size_t> read;
        while (!rs->isEOF()) {
            order.add(*rs);
            read.push_back(std::size_t(rs->intValue(0) - 1));
            rs->MoveNext();
        }
        std::vector<std::size_t> rows;
        for (const std::size_t r : order.order())
            rows.push_back(read[r]);
        EXPECT_EQ(rows.size(), pairs.size());
        EXPECT_EQ(rows, expected(c.orderBy));
    }
}

// The memory a snapshot's rows took is all given back by the end of the process: the blocks
// kept for the next snapshot go with their pool, and the rows of a set that an exit handler
// frees after the pool ended (a company a bench or a test keeps in a static, closed at the
// exit) are freed at once, not put back in a pool that is no more.
TEST(DbRecordsetAtExit, TheRowsOfEverySnapshotAreFreedByTheEndOfTheProcess)
{
    // A process of its own, whose first snapshot comes after its exit handlers are set.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            static QTemporaryDir dir;
            static std::shared_ptr<dbConnection> db;
            static std::shared_ptr<dbRecordset> late;
            static size_t before = 0;
            static const auto held = [] {
                const struct mallinfo2 m = mallinfo2();
                return m.uordblks + m.hblkhd;
            };
            // Set first, so it runs last: what the process still holds once all else ended. A
            // snapshot below takes five blocks of 256 KB; one block is more than the statements
            // and the texts of the test leave behind.
            std::atexit([] { std::_Exit(held() <= before + 256 * 1024 ? 0 : 3); });
            // Set before the first snapshot, so it runs after the pool ended.
            std::atexit([] {
                late.reset();
                db->close();
                db.reset();
            });
            db = dbConnection::create();
            db->open(dir.filePath("Data.db"), dbKeyProvider::key(dir.path()));
            db->execute("CREATE TABLE Lines (Code Long, Name Text(20))");
            db->executeNative("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 20000) "
                              "INSERT INTO Lines SELECT i, 'Line ' || i FROM n");
            before = held();
            {
                // Its blocks go to the pool for the next snapshot; the other set's stay with it.
                const auto kept = db->query("SELECT Code, Name FROM Lines", {}, dbCursor::Static);
                late = db->query("SELECT Code, Name FROM Lines WHERE Code > 0", {}, dbCursor::Static);
                if (kept->RecordCount() != 20000 || late->RecordCount() != 20000)
                    std::_Exit(4);
            }
            std::exit(0);
        },
        ::testing::ExitedWithCode(0), "");
}
