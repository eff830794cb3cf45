#include "db/dbCatalog.h"
#include "db/dbCommitMark.h"
#include "db/dbConnection.h"
#include "db/dbGroupTransaction.h"
#include "db/dbKeyProvider.h"
#include "db/dbRecordset.h"
#include "dvError.h"
#include "support/TestServer.h"
#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QFileInfo>
#include <gtest/gtest.h>
#include <chrono>
#include <thread>
#include <sys/stat.h>

namespace {

class DbConnectionTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        dbKeyProvider::forget();
        db = open();
        db->execute("CREATE TABLE Items (Code Long NOT NULL, Name Text(10), Made Date, Active YesNo, Qty Integer2, "
                    "Rate Double, CONSTRAINT Code PRIMARY KEY (Code))");
    }
    void TearDown() override { dbKeyProvider::forget(); }

    std::shared_ptr<dbConnection> open() const
    {
        auto c = dbConnection::create();
        c->open(file(), dbKeyProvider::key(dir.path()));
        return c;
    }
    QString file() const { return dir.filePath("Data.db"); }
    qint64 count(const QString& sql = "SELECT COUNT(*) FROM Items") const { return db->scalar(sql).toLongLong(); }

    QTemporaryDir dir;
    std::shared_ptr<dbConnection> db;
};

long errorNumber(const std::function<void()>& body)
{
    try {
        body();
    } catch (const dvError& e) {
        return e.Number();
    }
    return 0;
}

// The same table on the company file and on a server: what the layers above rely on holds on
// both.
class DbConnectionOnEachStorage : public ::testing::TestWithParam<dbStorage>
{
protected:
    void SetUp() override
    {
        if (GetParam() == dbStorage::Server) {
            company = std::make_unique<testserver::Company>();
            ASSERT_FALSE(testserver::connectionText().isEmpty());
        } else {
            ASSERT_TRUE(dir.isValid());
            dbKeyProvider::forget();
        }
        db = open();
        db->execute("CREATE TABLE Items (Code Long NOT NULL, Name Text(10), Made Date, Active YesNo, Qty Integer2, "
                    "Rate Double, CONSTRAINT Code PRIMARY KEY (Code))");
    }
    void TearDown() override { dbKeyProvider::forget(); }

    // A connection of the program to the company; a second one is another copy's.
    std::shared_ptr<dbConnection> open() const
    {
        if (company)
            return company->open();
        auto c = dbConnection::create();
        c->open(dir.filePath("Data.db"), dbKeyProvider::key(dir.path()));
        return c;
    }
    qint64 count(const QString& sql = "SELECT COUNT(*) FROM Items") const { return db->scalar(sql).toLongLong(); }

    QTemporaryDir dir;
    std::unique_ptr<testserver::Company> company;
    std::shared_ptr<dbConnection> db;
};

INSTANTIATE_TEST_SUITE_P(Storages, DbConnectionOnEachStorage, ::testing::Values(dbStorage::File, dbStorage::Server),
                         [](const auto& info) { return info.param == dbStorage::File ? "File" : "Server"; });

TEST_P(DbConnectionOnEachStorage, BoundDatesAndYesNoAreStoredNormalisedAndReadBackTyped)
{
    struct Case
    {
        QVariant made;
        QVariant active;
        QString storedDate;
        qint64 storedFlag;
    };
    const Case cases[] = {
        {QDate(2026, 4, 1), true, "2026-04-01 00:00:00", -1},
        {QDateTime(QDate(2026, 12, 16), QTime(22, 5, 9)), 1, "2026-12-16 22:05:09", -1},
        {"16/12/2026 10:05:00 PM", 5, "2026-12-16 22:05:00", -1},
        {"05-04-2026", "True", "2026-04-05 00:00:00", -1},
        {"2026-04-05", 0, "2026-04-05 00:00:00", 0},
        {"01/01/2027 12:00:00 AM", false, "2027-01-01 00:00:00", 0},
    };
    int code = 1;
    for (const auto& c : cases) {
        db->execute("INSERT INTO Items (Code, Made, Active, Rate) VALUES (?, ?, ?, ?)", {code, c.made, c.active, 0.1 * code});
        auto rs = db->query("SELECT Made, Active, Rate FROM Items WHERE Code = ?", {code});
        EXPECT_EQ(rs->Value("Made").toDateTime().toString("yyyy-MM-dd HH:mm:ss"), c.storedDate) << code;
        EXPECT_EQ(rs->Value("Active").typeId(), QMetaType::Bool);
        EXPECT_EQ(rs->Value("Active").toBool(), c.storedFlag != 0) << code;
        EXPECT_EQ(rs->Value("Rate").toDouble(), 0.1 * code) << code;
        EXPECT_EQ(db->scalar("SELECT Active FROM Items WHERE Code = ?", {code}).toBool(), c.storedFlag != 0) << code;
        ++code;
    }
    // A day that does not exist is refused, never rolled over.
    EXPECT_EQ(errorNumber([&] { db->execute("UPDATE Items SET Made = ? WHERE Code = 1", {"31/04/2027"}); }),
              dvErr::ConstraintFailed);
    EXPECT_EQ(count("SELECT COUNT(*) FROM Items WHERE Made = #04/01/2026#"), 1);
}

// One table of values bound for a Date, a Yes/No and a limited column, each written on the
// company file and on a server and read back: the file's quick ways with the values a program
// binds most (a date, a date-time, a stored text; a flag as a Bool or a whole number) store what
// the server's general way stores, and both refuse the same values with the same number.
TEST(DbConnectionOnBothStorages, ABoundValueIsStoredOrRefusedAlikeOnBothStorages)
{
    ASSERT_FALSE(testserver::connectionText().isEmpty());
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    dbKeyProvider::forget();
    auto file = dbConnection::create();
    file->open(dir.filePath("Data.db"), dbKeyProvider::key(dir.path()));
    testserver::Company company;
    auto server = company.open();
    for (const auto& db : {file, server})
        db->execute("CREATE TABLE Items (Code Long NOT NULL, Name Text(10), Made Date, Active YesNo, Qty Integer2, "
                    "Rate Double, CONSTRAINT Code PRIMARY KEY (Code))");
    struct Case
    {
        const char* column;
        QVariant value;
        QString stored; // read back, or the refusal's number
    };
    const QString refused = QString::number(dvErr::ConstraintFailed);
    const QString limit = QString::number(dvErr::FieldLimit);
    const Case cases[] = {
        {"Active", true, "-1"},
        {"Active", false, "0"},
        {"Active", 5, "-1"},
        {"Active", 0, "0"},
        {"Active", -1, "-1"},
        {"Active", qlonglong(1) << 40, "-1"},
        {"Active", qlonglong(0), "0"},
        {"Active", 2.5, "-1"},
        {"Active", 0.0, "0"},
        {"Active", "Yes", "-1"},
        {"Active", " no ", "0"},
        {"Active", "0", "0"},
        {"Active", "-1", "-1"},
        {"Active", "1.5", "-1"},
        {"Active", "maybe", refused},
        {"Active", QVariant(), "null"},
        {"Made", QDate(2026, 4, 1), "2026-04-01 00:00:00"},
        {"Made", QDateTime(QDate(2026, 12, 16), QTime(22, 5, 9, 750)), "2026-12-16 22:05:09"},
        {"Made", QDateTime(QDate(2026, 12, 16), QTime(0, 0)), "2026-12-16 00:00:00"},
        {"Made", "2026-04-05 13:14:15", "2026-04-05 13:14:15"},
        {"Made", "2026-02-30 00:00:00", refused},
        {"Made", "05-04-2026", "2026-04-05 00:00:00"},
        {"Made", "2026-04-05", "2026-04-05 00:00:00"},
        {"Made", QDate(), "1899-12-30 00:00:00"}, // a date of none is Jet's day 0
        {"Made", "not a date", refused},
        {"Made", QVariant(), "null"},
        {"Name", "Ten chars!", "Ten chars!"},
        {"Name", QString::fromUtf8("नमस्ते"), QString::fromUtf8("नमस्ते")},
        {"Name", QString::fromUtf8("नमस्ते दुकान"), limit}, // twelve characters
        {"Name", "Eleven char", limit},
        {"Name", "", ""},
        {"Qty", 32767, "32767"},
        {"Qty", -32768, "-32768"},
        {"Qty", 32768, limit},
        {"Qty", "12", "12"},
    };
    int code = 0;
    for (const Case& c : cases) {
        ++code;
        QString on[2];
        for (int i = 0; i < 2; ++i) {
            dbConnection& db = i == 0 ? *file : *server;
            const QString insert = QStringLiteral("INSERT INTO Items (Code, %1) VALUES (?, ?)").arg(c.column);
            if (const long number = errorNumber([&] { db.execute(insert, {code, c.value}); }); number != 0) {
                on[i] = QString::number(number);
                continue;
            }
            const QVariant read = db.query(QStringLiteral("SELECT %1 FROM Items WHERE Code = ?").arg(c.column), {code})
                                      ->Value(c.column);
            if (read.isNull())
                on[i] = "null";
            else if (QLatin1String(c.column) == QLatin1String("Made"))
                on[i] = read.toDateTime().toString("yyyy-MM-dd HH:mm:ss");
            else if (QLatin1String(c.column) == QLatin1String("Active"))
                on[i] = db.scalar("SELECT Active FROM Items WHERE Code = ?", {code}).toString();
            else
                on[i] = read.toString();
        }
        EXPECT_EQ(on[0].toStdString(), c.stored.toStdString()) << code << " " << c.column << " on the file";
        EXPECT_EQ(on[1].toStdString(), c.stored.toStdString()) << code << " " << c.column << " on a server";
    }
    dbKeyProvider::forget();
}

// Rows handed as stored values are written as they stand and read back so: a whole number, a
// date's stored text, a Yes/No, a real, a text and an empty one (never Null), and a Null; all of
// them or none, a refused row writing nothing of the others.
// A name compares as Jet's SQL compares it on the file: A to Z without regard to case, every
// other letter as it is written (É and é two letters), a bound value as a literal; the server's
// database is made in locale C, as the README has a shop make it.
TEST_P(DbConnectionOnEachStorage, NamesCompareAToZWithoutCaseAndOtherLettersAsWritten)
{
    db->execute("INSERT INTO Items (Code, Name) VALUES (1, 'Ram Lal'), (2, 'Éclair'), (3, 'éclair')");
    const struct
    {
        const char* where;
        QVariantList params;
        const char* codes;
    } cases[] = {{"Name = 'RAM lal'", {}, "1"},
                 {"Name = ?", {QStringLiteral("ram LAL")}, "1"},
                 {"Name = 'Éclair'", {}, "2"},
                 {"Name = ?", {QStringLiteral("ÉCLAIR")}, "2"},
                 {"Name = 'ÉCLAIR'", {}, "2"},
                 {"Name Like 'é*'", {}, "3"},
                 {"Name > 'R'", {}, "1,2,3"}};
    for (const auto& c : cases) {
        QStringList codes;
        for (auto rs = db->query(QStringLiteral("SELECT Code FROM Items WHERE %1 ORDER BY Code").arg(c.where), c.params);
             !rs->isEOF(); rs->MoveNext())
            codes << rs->Value(0).toString();
        EXPECT_EQ(codes.join(QLatin1Char(',')).toStdString(), c.codes) << c.where;
    }
}

TEST_P(DbConnectionOnEachStorage, StoredRowsAreWrittenAsTheyStandAllOrNone)
{
    using Kind = dbRowSource::Kind;
    class Rows : public dbRowSource
    {
    public:
        explicit Rows(std::vector<std::vector<Value>> rows) : m_rows(std::move(rows)) {}
        int rowCount() const override { return int(m_rows.size()); }
        Value value(int row, int column) const override { return m_rows[size_t(row)][size_t(column)]; }
        qint64 rowId(int) const override { return 0; }

    private:
        std::vector<std::vector<Value>> m_rows;
    };
    const auto whole = [](qint64 i) { return dbRowSource::Value{Kind::Int, i, 0, {}}; };
    const auto real = [](double d) { return dbRowSource::Value{Kind::Real, 0, d, {}}; };
    const auto text = [](const char* t) { return dbRowSource::Value{Kind::Text, 0, 0, QByteArrayView(t)}; };
    const dbRowSource::Value null;
    const QStringList columns{"Code", "Made", "Active", "Rate", "Name"};
    EXPECT_EQ(db->insertStoredRows("Items", columns,
                                   Rows({{whole(1), text("2026-04-01 00:00:00"), whole(-1), real(0.1), text("Asha")},
                                         {whole(2), null, whole(0), real(-2.5), dbRowSource::Value{Kind::Text, 0, 0, {}}},
                                         {whole(3), text("2026-12-16 22:05:09"), null, null, null}})),
              3);
    auto rs = db->query("SELECT Code, Made, Active, Rate, Name FROM Items ORDER BY Code");
    QStringList read;
    for (; !rs->isEOF(); rs->MoveNext()) {
        QStringList row;
        for (int i = 0; i < 5; ++i)
            row << (rs->isNull(i) ? QStringLiteral("Null") : rs->textValue(i));
        read << row.join('|');
    }
    EXPECT_EQ(read, (QStringList{"1|2026-04-01 00:00:00|true|0.1|Asha", "2|Null|false|-2.5|", "3|2026-12-16 22:05:09|Null|Null|Null"}))
        << read.join(" ; ").toStdString();
    // The code 1 is taken: none of the rows is written.
    EXPECT_THROW(db->insertStoredRows("Items", {"Code", "Name"}, Rows({{whole(4), text("Four")}, {whole(1), text("Again")}})),
                 dvError);
    EXPECT_EQ(count(), 3);
}

// Another copy of the program holds what this one writes: the Parts' Retry or Cancel, and
// once it lets go the write goes through.
TEST_P(DbConnectionOnEachStorage, AWriteThatMeetsAnotherCopysHoldIsALockConflict)
{
    db->execute("INSERT INTO Items (Code, Name) VALUES (1, 'Apple')");
    auto other = open();
    other->beginGroup();
    other->execute("UPDATE Items SET Name = 'Pear' WHERE Code = 1");
    db->setBusyTimeoutMs(300); // the 2 s of the program, shortened for the test
    EXPECT_EQ(errorNumber([&] { db->execute("UPDATE Items SET Name = 'Plum' WHERE Code = 1"); }), dvErr::LockConflict);
    EXPECT_EQ(db->groupDepth(), 0);
    other->rollbackGroup();
    db->execute("UPDATE Items SET Name = 'Plum' WHERE Code = 1");
    EXPECT_EQ(db->scalar("SELECT Name FROM Items WHERE Code = 1").toString(), "Plum");
}

TEST(DbKeyProviderTest, CreatesOwnerOnlyRawKeyOfHexDigitsAndReusesIt)
{
    QTemporaryDir dir;
    dbKeyProvider::forget();
    const QString data = dir.filePath("Data");
    const QByteArray key = dbKeyProvider::key(data);
    QFile file(dbKeyProvider::keyFile(data));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray stored = file.readAll();
    EXPECT_TRUE(QRegularExpression("^[0-9a-f]{64}$").match(QString::fromLatin1(stored)).hasMatch()) << stored.size();
    // Handed to SQLCipher as its raw key, so no key derivation runs.
    EXPECT_EQ(key, "x'" + stored + "'");
    struct stat st {};
    ASSERT_EQ(::stat(QFile::encodeName(dbKeyProvider::keyFile(data)).constData(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0600u);
    dbKeyProvider::forget();
    EXPECT_EQ(dbKeyProvider::key(data), key); // read back from the file
    QTemporaryDir other;
    EXPECT_NE(dbKeyProvider::key(other.path()), key);
    dbKeyProvider::forget();
}

TEST(DbKeyProviderTest, DamagedKeyFileFailsClearly)
{
    QTemporaryDir dir;
    dbKeyProvider::forget();
    QFile f(dbKeyProvider::keyFile(dir.path()));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("short");
    f.close();
    EXPECT_EQ(errorNumber([&] { dbKeyProvider::key(dir.path()); }), dvErr::PathFileAccess);
    dbKeyProvider::forget();
}

TEST_F(DbConnectionTest, WrongKeyOrNotADatabaseFailsToOpen)
{
    db->execute("INSERT INTO Items (Code, Name) VALUES (1, 'A')");
    db.reset();
    auto other = dbConnection::create();
    EXPECT_NE(errorNumber([&] { other->open(file(), "WrongKey123456"); }), 0);
    EXPECT_FALSE(other->isOpen());
    QFile text(dir.filePath("plain.db"));
    ASSERT_TRUE(text.open(QIODevice::WriteOnly));
    text.write(QByteArray(8192, 'x'));
    text.close();
    EXPECT_NE(errorNumber([&] { other->open(text.fileName(), dbKeyProvider::key(dir.path())); }), 0);
    EXPECT_EQ(errorNumber([&] { other->open(dir.filePath("missing.db"), "x", false); }), dvErr::FileNotFound);
    db = open();
    EXPECT_EQ(count(), 1);
}

TEST_F(DbConnectionTest, FileIsEncryptedAndInWalMode)
{
    db->execute("INSERT INTO Items (Code, Name) VALUES (1, 'Secret')");
    QFile f(file());
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_FALSE(f.readAll().contains("SQLite format 3"));
    EXPECT_EQ(db->scalar("PRAGMA journal_mode").toString(), "wal");
    EXPECT_EQ(db->scalar("PRAGMA synchronous").toInt(), 2);
}

TEST_F(DbConnectionTest, DateAndYesNoWritesAreNormalised)
{
    struct Case
    {
        QVariant made;
        QVariant active;
        QString storedDate;
        qint64 storedFlag;
    };
    const Case cases[] = {
        {QDate(2026, 4, 1), true, "2026-04-01 00:00:00", -1},
        {QDateTime(QDate(2026, 12, 16), QTime(22, 5, 9)), 1, "2026-12-16 22:05:09", -1},
        {"16/12/2026 10:05:00 PM", 5, "2026-12-16 22:05:00", -1},
        {"05-04-2026", "True", "2026-04-05 00:00:00", -1},
        {"2026-04-05", 0, "2026-04-05 00:00:00", 0},
        {"01/01/2027 12:00:00 AM", false, "2027-01-01 00:00:00", 0},
    };
    int code = 1;
    for (const auto& c : cases) {
        db->execute("INSERT INTO Items (Code, Made, Active) VALUES (?, ?, ?)", {code, c.made, c.active});
        EXPECT_EQ(db->scalar("SELECT Made FROM Items WHERE Code = ?", {code}).toString(), c.storedDate) << code;
        EXPECT_EQ(db->scalar("SELECT Active FROM Items WHERE Code = ?", {code}).toLongLong(), c.storedFlag) << code;
        ++code;
    }
    // Literals in the statement text and UPDATEs are normalised the same way.
    db->execute("UPDATE Items SET Made = '31/03/2027', Active = 1 WHERE Code = 1");
    EXPECT_EQ(db->scalar("SELECT Made FROM Items WHERE Code = 1").toString(), "2027-03-31 00:00:00");
    EXPECT_EQ(db->scalar("SELECT Active FROM Items WHERE Code = 1").toLongLong(), -1);
    // A day that does not exist is refused, never rolled over, and the row stays as it was.
    EXPECT_EQ(errorNumber([&] { db->execute("UPDATE Items SET Made = '31/04/2027' WHERE Code = 1"); }),
              dvErr::ConstraintFailed);
    EXPECT_EQ(db->scalar("SELECT Made FROM Items WHERE Code = 1").toString(), "2027-03-31 00:00:00");
    // The record set reads them back typed.
    auto rs = db->query("SELECT Made, Active FROM Items WHERE Code = 1");
    EXPECT_EQ(rs->Value("Made").toDateTime(), QDateTime(QDate(2027, 3, 31), QTime(0, 0)));
    EXPECT_EQ(rs->Value("Active").typeId(), QMetaType::Bool);
    EXPECT_TRUE(rs->Value("Active").toBool());
}

TEST_F(DbConnectionTest, JetLiteralsInStatementTextAreStoredNormalised)
{
    db->execute("INSERT INTO Items (Code, Made, Active) VALUES (9, #12/31/2026#, True)");
    db->execute("INSERT INTO Items (Code, Made, Active) VALUES (10, #01/02/2027 13:05:00#, False)");
    EXPECT_EQ(db->scalar("SELECT Made FROM Items WHERE Code = 9").toString(), "2026-12-31 00:00:00");
    EXPECT_EQ(db->scalar("SELECT Active FROM Items WHERE Code = 9").toLongLong(), -1);
    EXPECT_EQ(db->scalar("SELECT Made FROM Items WHERE Code = 10").toString(), "2027-01-02 13:05:00");
    EXPECT_EQ(count("SELECT COUNT(*) FROM Items WHERE Made > #12/01/2026# AND Active = True"), 1);
}

TEST_P(DbConnectionOnEachStorage, TextComparesWithoutCaseAndSizeLimitsHold)
{
    db->execute("INSERT INTO Items (Code, Name) VALUES (1, 'Apple')");
    db->execute("INSERT INTO Items (Code, Name) VALUES (2, 'banana')");
    EXPECT_EQ(count("SELECT COUNT(*) FROM Items WHERE Name = 'APPLE'"), 1);
    auto rs = db->query("SELECT Name FROM Items ORDER BY Name DESC");
    EXPECT_EQ(rs->Value("Name").toString(), "banana");
    EXPECT_EQ(errorNumber([&] { db->execute("INSERT INTO Items (Code, Name) VALUES (3, 'Eleven chars')"); }),
              dvErr::ConstraintFailed);
    EXPECT_EQ(errorNumber([&] { db->execute("INSERT INTO Items (Code, Qty) VALUES (3, 40000)"); }),
              dvErr::ConstraintFailed);
    EXPECT_EQ(errorNumber([&] { db->execute("INSERT INTO Items (Code) VALUES (1)"); }), dvErr::ConstraintFailed);
    EXPECT_EQ(count(), 2);
    // Written from the statement's text, the refusal is told in words, naming the table.
    try {
        db->execute("INSERT INTO Items (Code, Name) VALUES (3, 'Eleven chars')");
        ADD_FAILURE() << "the long name was taken";
    } catch (const dvError& e) {
        EXPECT_EQ(e.Description(), "A value is longer or larger than its field of Items holds: nothing was written.");
    }
    // Bound, it is refused before it is written, naming the field and its limit.
    try {
        db->execute("INSERT INTO Items (Code, Name, Qty) VALUES (3, ?, ?)", {QStringLiteral("Eleven chars"), 1});
        ADD_FAILURE() << "the long name was taken";
    } catch (const dvError& e) {
        EXPECT_EQ(e.Number(), dvErr::FieldLimit);
        EXPECT_EQ(e.Description(), "Name Takes At Most 10 Characters: A Text Of 12 Characters Is Not Taken.");
    }
}

// The rebuild makes the indexes again and gives back the room of removed rows: every row and
// every key stays, and a rebuild is never run inside a transaction.
TEST_P(DbConnectionOnEachStorage, ARebuildKeepsEveryRowAndKeyAndRunsOnlyOutsideATransaction)
{
    db->execute("CREATE INDEX ByName ON Items (Name)");
    db->transaction([&] {
        for (int code = 1; code <= 2000; ++code)
            db->execute("INSERT INTO Items (Code, Name, Rate) VALUES (?, ?, ?)",
                        {code, QStringLiteral("N%1").arg(code % 97), code * 1.25});
    });
    db->execute("DELETE FROM Items WHERE Code > 500");
    const auto freePages = [&] { return db->scalar("PRAGMA freelist_count").toLongLong(); };
    if (GetParam() == dbStorage::File)
        ASSERT_GT(freePages(), 0);
    db->beginGroup();
    EXPECT_EQ(errorNumber([&] { db->rebuild(); }), dvErr::InvalidProcedureCall);
    db->rollbackGroup();

    db->rebuild();
    EXPECT_EQ(count(), 500);
    EXPECT_EQ(count("SELECT COUNT(*) FROM Items WHERE Name = 'N5'"), 6); // 5, 102, ... 490
    EXPECT_EQ(db->scalar("SELECT Sum(Rate) FROM Items").toDouble(), 1.25 * 500 * 501 / 2);
    EXPECT_EQ(errorNumber([&] { db->execute("INSERT INTO Items (Code) VALUES (7)"); }), dvErr::ConstraintFailed);
    if (GetParam() == dbStorage::File)
        EXPECT_EQ(freePages(), 0);
    // The connection goes on as before.
    db->execute("INSERT INTO Items (Code, Name) VALUES (501, 'After')");
    EXPECT_EQ(count(), 501);
}

// A read moment on either storage: one state of the company for every read until it ends,
// whatever another copy commits meanwhile; a write inside it refused (the moment going on), and
// no moment inside it or inside a group; what waits for no group open told as it ends.
TEST_P(DbConnectionOnEachStorage, AReadMomentReadsOneStateRefusesWritesAndTellsWhatWaitedAsItEnds)
{
    db->execute("INSERT INTO Items (Code, Name) VALUES (1, 'One')");
    auto other = open();
    db->beginReadMoment();
    EXPECT_TRUE(db->readMomentHeld());
    EXPECT_TRUE(db->inTransactionNow());
    EXPECT_EQ(count(), 1);
    other->execute("INSERT INTO Items (Code, Name) VALUES (2, 'Two')");
    EXPECT_EQ(count(), 1);
    EXPECT_NE(errorNumber([&] { db->execute("INSERT INTO Items (Code, Name) VALUES (3, 'Three')"); }), 0);
    EXPECT_EQ(errorNumber([&] { db->beginReadMoment(); }), dvErr::InvalidProcedureCall);
    EXPECT_EQ(count(), 1);
    bool told = false;
    db->whenNoGroup([&] { told = true; });
    EXPECT_FALSE(told);
    db->endReadMoment();
    EXPECT_TRUE(told);
    EXPECT_FALSE(db->readMomentHeld());
    EXPECT_FALSE(db->inTransactionNow());
    EXPECT_EQ(count(), 2);
    db->execute("INSERT INTO Items (Code, Name) VALUES (3, 'Three')");
    EXPECT_EQ(other->scalar("SELECT COUNT(*) FROM Items").toLongLong(), 3);

    db->beginGroup();
    EXPECT_EQ(errorNumber([&] { db->beginReadMoment(); }), dvErr::InvalidProcedureCall);
    db->rollbackGroup();
    // A moment again, after the first: it reads the company as it stands now.
    db->beginReadMoment();
    EXPECT_EQ(count(), 3);
    db->endReadMoment();
}

// An interrupt stops only a statement running at that moment (the file's whole-file check,
// from the thread that waits on it). With none running it is nothing, on either storage: the
// open transaction and the statements after it go on whole. On a server it stops nothing at
// all, since no statement there is stopped from another thread.
TEST_P(DbConnectionOnEachStorage, AnInterruptWithNothingRunningLeavesTheTransactionAndWhatFollowsWhole)
{
    db->interrupt();
    db->execute("INSERT INTO Items (Code, Name) VALUES (1, 'One')");
    db->beginGroup();
    db->execute("INSERT INTO Items (Code, Name) VALUES (2, 'Two')");
    db->interrupt();
    db->execute("INSERT INTO Items (Code, Name) VALUES (3, 'Three')");
    EXPECT_EQ(count(), 3);
    db->commitGroup();
    EXPECT_EQ(count(), 3);
    auto other = open();
    EXPECT_EQ(other->scalar("SELECT COUNT(*) FROM Items").toLongLong(), 3);
}

TEST_P(DbConnectionOnEachStorage, GroupTransactionCommitsOnlyWhenTold)
{
    {
        dbGroupTransaction group(*db);
        db->execute("INSERT INTO Items (Code) VALUES (1)");
        db->execute("INSERT INTO Items (Code) VALUES (2)");
        group.commit();
    }
    EXPECT_EQ(count(), 2);
    try {
        dbGroupTransaction group(*db);
        db->execute("INSERT INTO Items (Code) VALUES (3)");
        {
            dbGroupTransaction inner(*db);
            db->execute("INSERT INTO Items (Code) VALUES (4)");
            inner.commit();
        }
        db->execute("INSERT INTO Items (Code) VALUES (1)"); // duplicate key half-way
        group.commit();
        FAIL() << "the duplicate was accepted";
    } catch (const dvError& e) {
        EXPECT_EQ(e.Number(), dvErr::ConstraintFailed);
    }
    EXPECT_EQ(count(), 2);
    EXPECT_EQ(db->groupDepth(), 0);
    {
        dbGroupTransaction group(*db);
        db->execute("INSERT INTO Items (Code) VALUES (5)");
        // A failed statement inside the group takes back only itself.
        EXPECT_THROW(db->execute("INSERT INTO Items (Code) VALUES (5)"), dvError);
        group.commit();
    }
    EXPECT_EQ(count(), 3);
    {
        dbGroupTransaction group(*db); // an early return: no commit
        db->execute("DELETE FROM Items");
    }
    EXPECT_EQ(count(), 3);
}

TEST_P(DbConnectionOnEachStorage, AJoiningGroupTakesTheGroupsInsideAndFailsWholeWhenOneRollsBack)
{
    using Nested = dbGroupTransaction::Nested;
    {
        dbGroupTransaction group(*db, Nested::Joined);
        for (int code = 1; code <= 3; ++code) {
            dbGroupTransaction inner(*db);
            db->execute(QStringLiteral("INSERT INTO Items (Code) VALUES (%1)").arg(code));
            EXPECT_EQ(db->groupDepth(), 2);
            inner.commit();
        }
        group.commit();
    }
    EXPECT_EQ(count(), 3);
    EXPECT_EQ(db->groupDepth(), 0);
    // A part that rolls back cannot take back its own rows alone: the whole group fails,
    // whatever the group did after it (a later part that commits keeps nothing either).
    {
        dbGroupTransaction group(*db, Nested::Joined);
        db->execute("INSERT INTO Items (Code) VALUES (4)");
        {
            dbGroupTransaction inner(*db);
            db->execute("INSERT INTO Items (Code) VALUES (5)");
        }
        {
            dbGroupTransaction inner(*db);
            db->execute("INSERT INTO Items (Code) VALUES (9)");
            inner.commit();
        }
        EXPECT_THROW(group.commit(), dvError);
    }
    EXPECT_EQ(count(), 3);
    EXPECT_EQ(db->groupDepth(), 0);
    // Inside an ordinary group a joining one is a savepoint of its own; after it the groups
    // nest as savepoints again.
    {
        dbGroupTransaction outer(*db);
        db->execute("INSERT INTO Items (Code) VALUES (6)");
        {
            dbGroupTransaction joining(*db, Nested::Joined);
            {
                dbGroupTransaction inner(*db);
                db->execute("INSERT INTO Items (Code) VALUES (7)");
                inner.commit();
            }
        }
        {
            dbGroupTransaction inner(*db);
            db->execute("INSERT INTO Items (Code) VALUES (8)");
        }
        outer.commit();
    }
    EXPECT_EQ(count("SELECT COUNT(*) FROM Items WHERE Code > 5"), 1);
    EXPECT_EQ(db->groupDepth(), 0);
}

// A statement inside a joining group has no savepoint of its own either: refused, it cannot
// take back its part alone, so the group fails whole, even when its caller goes on; in an
// ordinary group the refused statement alone is undone.
TEST_P(DbConnectionOnEachStorage, AStatementRefusedInsideAJoiningGroupFailsTheWholeGroup)
{
    db->execute("INSERT INTO Items (Code) VALUES (1)");
    db->execute("INSERT INTO Items (Code) VALUES (2)");
    for (const auto nested : {dbGroupTransaction::Nested::Joined, dbGroupTransaction::Nested::Savepoints}) {
        const bool joined = nested == dbGroupTransaction::Nested::Joined;
        SCOPED_TRACE(joined ? "joined" : "savepoints");
        {
            dbGroupTransaction group(*db, nested);
            db->execute("INSERT INTO Items (Code) VALUES (3)");
            // Every row given one code: the second one is refused.
            EXPECT_THROW(db->execute("UPDATE Items SET Code = 7 WHERE Code <= 2"), dvError);
            db->execute("INSERT INTO Items (Code) VALUES (4)");
            if (joined)
                EXPECT_THROW(group.commit(), dvError);
            else
                group.commit();
        }
        EXPECT_EQ(db->groupDepth(), 0);
        EXPECT_EQ(count("SELECT COUNT(*) FROM Items WHERE Code IN (1, 2)"), 2);
        EXPECT_EQ(count("SELECT COUNT(*) FROM Items WHERE Code = 7"), 0);
        EXPECT_EQ(count("SELECT COUNT(*) FROM Items WHERE Code IN (3, 4)"), joined ? 0 : 2);
    }
}

TEST_F(DbConnectionTest, SecondConnectionHoldingWriteLockGivesLockConflictAfterTimeout)
{
    auto other = open();
    other->beginGroup();
    other->execute("INSERT INTO Items (Code) VALUES (1)");
    db->setBusyTimeoutMs(300); // the 2 s of the program, shortened for the test
    QElapsedTimer timer;
    timer.start();
    EXPECT_EQ(errorNumber([&] { db->execute("INSERT INTO Items (Code) VALUES (2)"); }), dvErr::LockConflict);
    EXPECT_GE(timer.elapsed(), 250);
    EXPECT_EQ(db->busyTimeoutMs(), 300);
    other->rollbackGroup();
    db->execute("INSERT INTO Items (Code) VALUES (2)");
    EXPECT_EQ(count(), 1);
}

// The connection beside reads exactly what the company's own connection sees while it is
// held: the committed rows, and no other program's commit meanwhile, which has to wait.
TEST_F(DbConnectionTest, TheConnectionBesideReadsWhatTheOwnOneSeesWhileItIsHeld)
{
    db->execute("INSERT INTO Items (Code, Name) VALUES (1, 'one')");
    auto other = open(); // another program on the same company
    other->setBusyTimeoutMs(100);
    {
        const auto beside = db->readBeside();
        ASSERT_TRUE(beside);
        EXPECT_TRUE(db->hasBeside());
        dbConnection& reading = beside->connection();
        EXPECT_EQ(reading.scalar("SELECT Name FROM Items WHERE Code = 1").toString(), "one");
        EXPECT_EQ(errorNumber([&] { other->execute("INSERT INTO Items (Code) VALUES (2)"); }), dvErr::LockConflict);
        EXPECT_EQ(reading.scalar("SELECT COUNT(*) FROM Items").toLongLong(), 1);
        // The connection beside writes nothing.
        EXPECT_NE(errorNumber([&] { reading.executeNative("INSERT INTO Items (Code) VALUES (3)"); }), 0);
        // A set read ahead on each at once, both to their ends.
        auto own = db->query("SELECT Code FROM Items", {}, dbCursor::ReadAhead);
        auto besides = reading.query("SELECT Code FROM Items", {}, dbCursor::ReadAhead);
        EXPECT_EQ(own->intValue(0), 1);
        EXPECT_EQ(besides->intValue(0), 1);
        own->Close();
        besides->Close();
    }
    // Let go, the other program writes and the connection beside sees it the next time.
    other->execute("INSERT INTO Items (Code) VALUES (2)");
    const auto again = db->readBeside();
    ASSERT_TRUE(again);
    EXPECT_EQ(again->connection().scalar("SELECT COUNT(*) FROM Items").toLongLong(), 2);
}

// None is given inside a transaction (the connection beside would not see its changes) or
// while another program writes (its commit would fall between the two); the company's own
// connection goes on as before, its groups included.
TEST_F(DbConnectionTest, NoConnectionBesideInsideATransactionOrWhileAnotherProgramWrites)
{
    db->beginGroup();
    db->execute("INSERT INTO Items (Code) VALUES (1)");
    EXPECT_FALSE(db->readBeside());
    db->commitGroup();

    auto other = open();
    other->beginGroup();
    other->execute("INSERT INTO Items (Code) VALUES (2)");
    QElapsedTimer timer;
    timer.start();
    EXPECT_FALSE(db->readBeside());
    EXPECT_LT(timer.elapsed(), 1500); // not after the busy timeout of 2 s
    other->commitGroup();

    bool told = false;
    {
        const auto beside = db->readBeside();
        ASSERT_TRUE(beside);
        // A group begun meanwhile is a part of the hold, and what waits for no group waits for it.
        db->whenNoGroup([&] { told = true; });
        EXPECT_FALSE(told);
    }
    EXPECT_TRUE(told);
    dbGroupTransaction group(*db);
    db->execute("INSERT INTO Items (Code) VALUES (3)");
    group.commit();
    EXPECT_EQ(count(), 3);
}

// The key a company file was opened with is kept only for the connection beside it, and only
// while the file is open: closed, nothing of it is left, so that a file opened afterwards on the
// same connection for reading only (which keeps no key) gets no connection beside it.
TEST_F(DbConnectionTest, TheKeyKeptForTheConnectionBesideGoesWhenTheFileCloses)
{
    db->execute("INSERT INTO Items (Code, Name) VALUES (1, 'one')");
    ASSERT_TRUE(db->readBeside());
    db->close();
    EXPECT_FALSE(db->hasBeside());
    db->openReadOnly(file(), dbKeyProvider::key(dir.path()));
    EXPECT_EQ(count(), 1);
    EXPECT_FALSE(db->readBeside());
    EXPECT_FALSE(db->hasBeside());
    db->close();
    // Opened for writing again, the key is kept again.
    db = open();
    EXPECT_TRUE(db->readBeside());
}

// A read moment on the file takes the connection beside into it when the write lock comes at
// once: both read the moment, whatever another program commits meanwhile, until it ends. While
// another program holds the lock the moment is this connection's alone (none beside), and it
// still reads one state. Ended, the moment leaves both connections outside any transaction and
// this one writing again.
TEST_F(DbConnectionTest, AReadMomentTakesTheConnectionBesideOnlyWhenTheWriteLockComesAtOnce)
{
    db->execute("INSERT INTO Items (Code, Name) VALUES (1, 'one')");
    auto other = open();
    db->beginReadMoment();
    {
        const auto beside = db->readBeside();
        ASSERT_TRUE(beside);
        other->execute("INSERT INTO Items (Code, Name) VALUES (2, 'two')");
        EXPECT_EQ(beside->connection().scalar("SELECT COUNT(*) FROM Items").toLongLong(), 1);
        EXPECT_EQ(count(), 1);
    }
    // Let go inside the moment, the beside still reads it.
    const auto again = db->readBeside();
    ASSERT_TRUE(again);
    EXPECT_EQ(again->connection().scalar("SELECT COUNT(*) FROM Items").toLongLong(), 1);
    db->endReadMoment();
    EXPECT_FALSE(db->inTransactionNow());
    EXPECT_FALSE(again->connection().inTransactionNow());
    EXPECT_EQ(again->connection().scalar("SELECT COUNT(*) FROM Items").toLongLong(), 2);
    db->execute("INSERT INTO Items (Code, Name) VALUES (3, 'three')");

    other->beginGroup();
    other->execute("INSERT INTO Items (Code, Name) VALUES (4, 'four')");
    QElapsedTimer timer;
    timer.start();
    db->beginReadMoment();
    EXPECT_LT(timer.elapsed(), 1500); // not after the busy timeout of 2 s
    EXPECT_FALSE(db->readBeside());
    other->commitGroup();
    EXPECT_EQ(count(), 3);
    db->endReadMoment();
    EXPECT_EQ(count(), 4);
    db->execute("INSERT INTO Items (Code, Name) VALUES (5, 'five')");
    EXPECT_EQ(count(), 5);
}

// What waits for the commit runs once the outermost group commits, once for its key however
// often it was asked for inside; a group rolled back, or a commit that fails, forgets it. Outside
// any group it runs at once.
TEST_P(DbConnectionOnEachStorage, WhatWaitsForACommitRunsOnceAfterItAndNeverAfterARollback)
{
    static const char key = 0;
    int told = 0;
    const auto tell = [&] { ++told; };
    {
        dbGroupTransaction outer(*db);
        db->execute("INSERT INTO Items (Code) VALUES (1)");
        db->whenCommitted(&key, tell);
        {
            dbGroupTransaction inner(*db);
            db->whenCommitted(&key, tell);
            inner.commit();
        }
        EXPECT_EQ(told, 0);
        outer.commit();
    }
    EXPECT_EQ(told, 1);
    {
        dbGroupTransaction rolledBack(*db);
        db->execute("INSERT INTO Items (Code) VALUES (2)");
        db->whenCommitted(&key, tell);
    }
    EXPECT_EQ(told, 1);
    EXPECT_EQ(count(), 1);
    {
        dbGroupTransaction next(*db);
        next.commit();
    }
    EXPECT_EQ(told, 1);
    db->whenCommitted(&key, tell);
    EXPECT_EQ(told, 2);
}

// What is written as the group commits is written once, by the last one told of its key,
// inside the transaction: it goes with a rollback, and one that fails rolls the whole group
// back and leaves the connection free for the next.
TEST_P(DbConnectionOnEachStorage, WhatIsWrittenAsAGroupCommitsIsTheLastOfItsKeyAndFailsTheGroupWhole)
{
    static const char key = 0;
    static const char other = 0;
    const auto remember = [&](int code) { return [this, code] { db->execute("INSERT INTO Items (Code) VALUES (?)", {code}); }; };
    {
        dbGroupTransaction outer(*db, dbGroupTransaction::Nested::Joined);
        for (int code = 1; code <= 3; ++code) {
            dbGroupTransaction save(*db);
            db->execute("INSERT INTO Items (Code) VALUES (?)", {100 + code});
            db->whenCommitting(&key, remember(code));
            save.commit();
        }
        db->whenCommitting(&other, remember(50));
        EXPECT_EQ(count("SELECT COUNT(*) FROM Items WHERE Code < 100"), 0);
        outer.commit();
    }
    EXPECT_EQ(count("SELECT COUNT(*) FROM Items WHERE Code < 100"), 2);
    EXPECT_EQ(count("SELECT COUNT(*) FROM Items WHERE Code = 3 OR Code = 50"), 2);
    EXPECT_EQ(count("SELECT COUNT(*) FROM Items WHERE Code > 100"), 3);

    {
        dbGroupTransaction rolledBack(*db);
        db->whenCommitting(&key, remember(4));
    }
    {
        dbGroupTransaction next(*db);
        next.commit();
    }
    EXPECT_EQ(count("SELECT COUNT(*) FROM Items WHERE Code = 4"), 0);

    // The code of the save's own row is taken again by what is written at the commit.
    {
        dbGroupTransaction save(*db);
        db->execute("INSERT INTO Items (Code) VALUES (200)");
        db->whenCommitting(&key, remember(200));
        EXPECT_THROW(save.commit(), dvError);
    }
    EXPECT_EQ(db->groupDepth(), 0);
    EXPECT_EQ(count("SELECT COUNT(*) FROM Items WHERE Code = 200"), 0);
    db->execute("INSERT INTO Items (Code) VALUES (201)");
    EXPECT_EQ(count("SELECT COUNT(*) FROM Items WHERE Code = 201"), 1);

    // Outside a group at once.
    db->whenCommitting(&key, remember(5));
    EXPECT_EQ(count("SELECT COUNT(*) FROM Items WHERE Code = 5"), 1);
}

// A forward-only set of a text asked for again steps the statement kept for it once the one
// before has let it go, and one of its own while the one before still reads: each reads its
// own rows, and a set left open past the schema's change or the connection's close keeps its
// row.
TEST_F(DbConnectionTest, ForwardOnlySetsOfOneTextEachReadTheirOwnRows)
{
    for (int code = 1; code <= 4; ++code)
        db->execute("INSERT INTO Items (Code, Name) VALUES (?, ?)", {code, QString("n%1").arg(code)});
    const QString sql = "SELECT Name FROM Items WHERE Code >= ? ORDER BY Code";
    auto first = db->query(sql, {2}, dbCursor::ForwardOnly);
    auto second = db->query(sql, {3}, dbCursor::ForwardOnly);
    EXPECT_EQ(first->Value(0).toString(), "n2");
    EXPECT_EQ(second->Value(0).toString(), "n3");
    first->MoveNext();
    EXPECT_EQ(first->Value(0).toString(), "n3");
    first.reset();
    for (int round = 0; round < 3; ++round) {
        auto again = db->query(sql, {1 + round}, dbCursor::ForwardOnly);
        int rows = 0;
        for (; !again->isEOF(); again->MoveNext())
            ++rows;
        EXPECT_EQ(rows, 4 - round);
    }
    second->MoveNext();
    EXPECT_EQ(second->Value(0).toString(), "n4");
    // Read to its end, the statement is back: the next set reads from the start.
    auto partly = db->query(sql, {1}, dbCursor::ForwardOnly);
    EXPECT_EQ(partly->Value(0).toString(), "n1");
    EXPECT_EQ(db->query(sql, {4}, dbCursor::ForwardOnly)->Value(0).toString(), "n4");
    EXPECT_EQ(partly->Value(0).toString(), "n1");
    db->execute("CREATE TABLE Other (Code Long)");
    EXPECT_EQ(db->query(sql, {2}, dbCursor::ForwardOnly)->Value(0).toString(), "n2");
    partly->MoveNext();
    EXPECT_EQ(partly->Value(0).toString(), "n2");
    db->close();
    partly.reset();
    second.reset();
}

TEST_F(DbConnectionTest, ProgramDefaultBusyTimeoutIsTwoSeconds)
{
    EXPECT_EQ(dbConnection().busyTimeoutMs(), 2000);
}

TEST_F(DbConnectionTest, AFullDiskNamesTheFolderAndKeepsEverythingCommitted)
{
    db->execute("INSERT INTO Items (Code, Name) VALUES (1, 'kept')");
    db->execute("CREATE TABLE Big (Memo1 Memo)");
    // A file that may not grow stands in for a disk that is full.
    db->scalar("PRAGMA max_page_count = " + QString::number(db->scalar("PRAGMA page_count").toLongLong()));
    try {
        db->beginGroup();
        for (int i = 0; i < 100; ++i)
            db->execute("INSERT INTO Big (Memo1) VALUES (?)", {QString(4000, QChar(u'x'))});
        db->commitGroup();
        ADD_FAILURE() << "the file grew";
    } catch (const dvError& e) {
        db->rollbackGroup();
        EXPECT_EQ(e.Number(), dvErr::DiskFull);
        EXPECT_EQ(e.Description(), QStringLiteral("The disk holding the folder %1 is full: nothing was saved.\r\n"
                                                  "Free some space on that disk and try again.")
                                       .arg(QFileInfo(file()).absolutePath()));
    }
    EXPECT_EQ(db->scalar("SELECT Name FROM Items WHERE Code = 1").toString(), QStringLiteral("kept"));
}

TEST_F(DbConnectionTest, BoundValuesAreNeverSql)
{
    const QString hostile = "x'); DROP TABLE Items; --";
    db->execute("INSERT INTO Items (Code, Name) VALUES (1, ?)", {hostile.left(10)});
    EXPECT_EQ(db->scalar("SELECT Name FROM Items WHERE Code = 1").toString(), hostile.left(10));
    EXPECT_TRUE(db->catalog().tableExists("Items"));
    EXPECT_EQ(errorNumber([&] { db->execute("INSERT INTO Items (Code) VALUES (?)", {}); }), dvErr::InvalidProcedureCall);
}

TEST_F(DbConnectionTest, LastInsertRowIdSurvivesNormalisation)
{
    db->execute("CREATE TABLE Log (Id Counter, At Date, Note Text(20))");
    db->execute("INSERT INTO Log (At, Note) VALUES ('01/02/2026', 'a')");
    db->execute("INSERT INTO Log (At, Note) VALUES ('02/02/2026', 'b')");
    EXPECT_EQ(db->lastInsertRowId(), 2);
    EXPECT_EQ(db->scalar("SELECT At FROM Log WHERE Id = 2").toString(), "2026-02-02 00:00:00");
}

} // namespace

namespace {

void RunEventLoopFor(int ms)
{
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

} // namespace

// A commit leaves its pages in the write-ahead log; they reach the file once the program has
// been idle a moment, or at once when the log is full, never lost either way.
TEST_F(DbConnectionTest, ACommitsPagesReachTheFileWhenTheProgramIsIdleOrTheLogIsFull)
{
    db->executeNative("CREATE TABLE Big (Data BLOB)");
    RunEventLoopFor(dbConnection::IdleCheckpointMs + 300);
    const auto fileSize = [&] { return QFileInfo(file()).size(); };
    const auto fill = [&](int rows) {
        db->executeNative(QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < %1) "
                                         "INSERT INTO Big SELECT randomblob(3000) FROM n")
                              .arg(rows));
    };

    const qint64 before = fileSize();
    fill(500);
    EXPECT_EQ(fileSize(), before) << "copied into the file inside the commit";
    RunEventLoopFor(dbConnection::IdleCheckpointMs + 300);
    EXPECT_GE(fileSize(), before + 500 * 3000);

    // A change that fills the log alone waits for the idle time after it too; a second one
    // with no idle time between copies the full log in itself.
    const qint64 idle = fileSize();
    fill(dbConnection::CheckpointBackstopPages + 500);
    EXPECT_EQ(fileSize(), idle);
    fill(1);
    EXPECT_GE(fileSize(), idle + qint64(dbConnection::CheckpointBackstopPages) * 3000)
        << "a full log waits for no idle time";

    // Whatever the file holds by now, a new connection reads every committed row.
    db->close();
    db = open();
    EXPECT_EQ(count("SELECT COUNT(*) FROM Big"), 500 + dbConnection::CheckpointBackstopPages + 500 + 1);
}

// A long run of commits with no idle time between them, in a thread without an event loop (an
// import), keeps only a short log: the copier beside the work copies it into the file, and no
// commit waits for that. How far the copier lags depends on how busy the machine is, so what is
// checked is that it catches up: once it has, the next commit starts the log again from its
// beginning, with no idle time given. Every committed row is read back.
TEST_F(DbConnectionTest, ALongRunOfCommitsKeepsTheLogShortWithoutIdleTime)
{
    db->executeNative("CREATE TABLE Big (Data BLOB)");
    db->executeNative("CREATE TABLE Nudge (N INTEGER)");
    db->executeNative("INSERT INTO Nudge VALUES (0)");
    constexpr int kCommits = 90, kRows = 100; // 9,000 pages, below the backstop
    static_assert(kCommits * kRows < dbConnection::CheckpointBackstopPages);
    qint64 longest = 0;
    for (int i = 0; i < kCommits; ++i) {
        dbGroupTransaction save(*db);
        db->executeNative(QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < %1) "
                                         "INSERT INTO Big SELECT randomblob(3000) FROM n")
                              .arg(kRows));
        save.commit();
        // A commit now and then leaves a moment between saves, as the work between them does.
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
        longest = std::max<qint64>(longest, db->logPages());
    }
    EXPECT_GE(longest, dbConnection::LogShortPages) << "the run is long enough to need the copier";
    // Small commits go on (each a moment apart, as saves come) until the copier has caught up
    // and a commit has started the log again; a copier that never copied leaves it long.
    qint64 pages = db->logPages();
    for (int i = 0; i < 2000 && pages >= dbConnection::LogShortPages; ++i) {
        dbGroupTransaction nudge(*db);
        db->executeNative("UPDATE Nudge SET N = N + 1");
        nudge.commit();
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
        pages = db->logPages();
    }
    EXPECT_LT(pages, dbConnection::LogShortPages) << "the log still holds " << pages << " pages";
    db->close();
    db = open();
    EXPECT_EQ(count("SELECT COUNT(*) FROM Big"), kCommits * kRows);
}

// Each commit that changes rows raises the count the file keeps, and its mark beside the file
// follows; one that changes nothing, or rolls back, leaves both. A record cut short or garbled
// reads as no mark.
TEST_F(DbConnectionTest, EachCommitThatChangesRowsIsCountedInTheFileAndMarkedBesideIt)
{
    const QString markFile = dbCommitMark::FileOf(file());
    db->execute("INSERT INTO Items (Code, Name) VALUES (1, 'unmarked')");
    EXPECT_FALSE(QFileInfo::exists(markFile));
    EXPECT_EQ(db->commitCount(), 0);

    db->markCommits();
    const QDateTime start = QDateTime::currentDateTime().addSecs(-1);
    db->execute("INSERT INTO Items (Code, Name) VALUES (2, 'own')");
    {
        dbGroupTransaction save(*db);
        db->execute("INSERT INTO Items (Code, Name) VALUES (3, 'group')");
        db->execute("INSERT INTO Items (Code, Name) VALUES (4, 'group')");
        save.commit();
    }
    db->execute("UPDATE Items SET Name = 'none' WHERE Code = 99");
    {
        dbGroupTransaction undone(*db);
        db->execute("INSERT INTO Items (Code, Name) VALUES (5, 'undone')");
    }
    EXPECT_EQ(db->commitCount(), 2);
    const dbCommitMark::Mark mark = dbCommitMark::Read(file());
    ASSERT_TRUE(mark.valid);
    EXPECT_EQ(mark.count, 2);
    EXPECT_GE(mark.time, start);
    EXPECT_LE(mark.time, QDateTime::currentDateTime().addSecs(1));
    // The count is the file's own: a connection opened afresh reads it.
    db->close();
    db = open();
    EXPECT_EQ(db->commitCount(), 2);

    QFile record(markFile);
    const QByteArray whole = [&] {
        record.open(QIODevice::ReadOnly);
        return record.readAll();
    }();
    record.close();
    for (const QByteArray& bytes : {whole.left(30), QByteArray(whole).replace("2 ", "7 "), QByteArray(96, '\0')}) {
        ASSERT_TRUE(record.open(QIODevice::WriteOnly | QIODevice::Truncate));
        record.write(bytes);
        record.close();
        EXPECT_FALSE(dbCommitMark::Read(file()).valid) << bytes.toStdString();
    }
}

// The commit count is raised under the save's write lock, after what the group writes as it
// commits (so that that is counted too), and read there afresh (another copy's commits are
// counted); the mark beside the file is written only once the commit is made, before what waits
// for the commit is told; a group whose last writes fail leaves count and mark as they were. A
// mark that cannot be written is told once, after what waits for the commit.
TEST_F(DbConnectionTest, TheCountIsRaisedUnderTheSavesLockAndTheMarkWrittenOnceTheCommitIsMade)
{
    static const char key = 0;
    db->markCommits();
    qint64 countAsCommitting = -1;
    qint64 markOnceCommitted = -1;
    qint64 countElsewhere = -1;
    auto other = open();
    {
        dbGroupTransaction save(*db);
        db->execute("INSERT INTO Items (Code, Name) VALUES (1, 'one')");
        db->whenCommitting(&key, [&] {
            countAsCommitting = db->commitCount();
            db->execute("INSERT INTO Items (Code, Name) VALUES (2, 'two')");
        });
        db->whenCommitted(&key, [&] {
            markOnceCommitted = dbCommitMark::Read(file()).count;
            countElsewhere = other->commitCount();
        });
        save.commit();
    }
    EXPECT_EQ(countAsCommitting, 0);
    EXPECT_EQ(markOnceCommitted, 1);
    EXPECT_EQ(countElsewhere, 1);
    EXPECT_EQ(count(), 2);

    {
        dbGroupTransaction save(*db);
        db->execute("INSERT INTO Items (Code, Name) VALUES (3, 'three')");
        db->whenCommitting(&key, [&] { db->execute("INSERT INTO Items (Code, Name) VALUES (1, 'again')"); });
        EXPECT_NE(errorNumber([&] { save.commit(); }), 0);
    }
    EXPECT_EQ(db->commitCount(), 1);
    EXPECT_EQ(dbCommitMark::Read(file()).count, 1);
    EXPECT_EQ(count(), 2);

    // Another copy marking its commits too: the count is read under the lock, not remembered.
    other->markCommits(1);
    other->execute("INSERT INTO Items (Code, Name) VALUES (4, 'four')");
    db->execute("INSERT INTO Items (Code, Name) VALUES (5, 'five')");
    EXPECT_EQ(db->commitCount(), 3);
    EXPECT_EQ(dbCommitMark::Read(file()).count, 3);
    other->close();

    // The mark cannot be written (a folder stands in its place).
    db->stopMarkingCommits();
    ASSERT_TRUE(QFile::remove(dbCommitMark::FileOf(file())));
    ASSERT_TRUE(QDir().mkdir(dbCommitMark::FileOf(file())));
    std::vector<std::string> told;
    db->whenMarkFails([&](int error) { told.push_back("mark " + std::to_string(error != 0)); });
    db->markCommits();
    EXPECT_NE(db->commitMarkFailure(), 0);
    for (int code : {6, 7}) {
        dbGroupTransaction save(*db);
        db->execute("INSERT INTO Items (Code) VALUES (?)", {code});
        db->whenCommitted(&key, [&] { told.push_back("committed"); });
        save.commit();
    }
    EXPECT_EQ(told, (std::vector<std::string>{"committed", "mark 1", "committed"}));
    EXPECT_EQ(db->commitCount(), 5);
}

// A file that grows well past the cache it was opened with (an import into a new company)
// gets the cache it would get if opened now, without being opened again.
TEST_F(DbConnectionTest, TheCacheGrowsWithTheFile)
{
    const auto cacheKiB = [&] { return -db->scalar("PRAGMA cache_size").toLongLong(); };
    EXPECT_EQ(cacheKiB(), dbConnection::PageCacheKiB);
    db->executeNative("CREATE TABLE Big (Data BLOB)");
    const int rows = 25000; // about 75 MB
    {
        dbGroupTransaction group(*db);
        db->executeNative(QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < %1) "
                                         "INSERT INTO Big SELECT randomblob(3000) FROM n")
                              .arg(rows));
        EXPECT_EQ(cacheKiB(), dbConnection::PageCacheKiB) << "sized before the change is kept";
        group.commit();
    }
    const qint64 bytes = db->scalar("PRAGMA page_count").toLongLong() * 4096;
    EXPECT_GE(cacheKiB(), bytes / 1024);
    db->close();
    db = open();
    EXPECT_EQ(cacheKiB(), bytes / 1024 + bytes / 4096) << "as an open sizes it";
}
