/*
 * Checks that values written through dbConnection into Date and Yes/No columns end up exactly as
 * if they had been stored raw and normalised afterwards. For bound values and literals, the
 * expected result comes from the Reference table: the value goes in through plain SQLite, is read
 * back and is passed to dbValue's normalising functions. The same value then goes through
 * db->execute into Items, and the two outcomes are compared by storage class and text, with an
 * empty optional standing for a refused write. Tests on copied rows, unmatched updates, text and
 * time zones compare with fixed values instead. The tables and the helpers live in one fixture,
 * and the helpers empty their table before each write because they read it back without a WHERE.
 */
#include "db/dbConnection.h"
#include "db/dbKeyProvider.h"
#include "db/dbValue.h"
#include "dvError.h"
#include <QDateTime>
#include <QTemporaryDir>
#include <ctime>
#include <gtest/gtest.h>
#include <sqlite3.h>

// Values written into Date and Yes/No columns are normalised as they are written. The
// stored values must be exactly those of writing the value as it stands and normalising what
// SQLite stored (the column's numeric affinity included): that is the reference each case is
// checked against, computed here on a table the layer does not touch.
namespace {

// What one column value looks like inside SQLite. Storage class and text are both compared, so the
// integer 0 and the text "0" differ although they print alike. A default Stored{} is NULL with
// empty text, which is how the tests write an expected NULL.
struct Stored
{
    int type = SQLITE_NULL;
    QString text;
    bool operator==(const Stored&) const = default;
};

// Lets a failed comparison print readably: a stored text shows as "3:2026-04-05 00:00:00", 3 being
// SQLITE_TEXT.
std::ostream& operator<<(std::ostream& out, const Stored& s)
{
    return out << s.type << ":" << s.text.toStdString();
}

class WriteNormalisation : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        dbKeyProvider::forget();
        db = dbConnection::create();
        db->open(dir.filePath("Data.db"), dbKeyProvider::key(dir.path()));
        db->execute("CREATE TABLE Items (Code Long, Name Text(50), Made Date, Active YesNo)");
        db->execute("CREATE TABLE Source (Code Long, Name Text(50), Made Date, Active YesNo)");
        // The same declared types, written without the layer.
        raw("CREATE TABLE Reference (Made DATETIME, Active YESNO)");
    }
    void TearDown() override { dbKeyProvider::forget(); }

    // Goes straight to the SQLite handle, so nothing is translated or normalised on the way.
    // ASSERT_EQ leaves only this helper when it fails; the calling test records the failure and
    // runs on.
    void raw(const char* sql) { ASSERT_EQ(sqlite3_exec(db->handle(), sql, nullptr, nullptr, nullptr), SQLITE_OK); }

    static Stored storedOf(sqlite3_stmt* stmt, int column)
    {
        Stored s;
        // The type has to be read before the text: sqlite3_column_text may convert the value in
        // place, and SQLite leaves the column's type undefined after that.
        s.type = sqlite3_column_type(stmt, column);
        if (s.type != SQLITE_NULL)
            s.text = QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(stmt, column)));
        return s;
    }
    Stored select(const QString& sql)
    {
        sqlite3_stmt* stmt = db->prepare(sql);
        // A query that finds no row returns the same Stored{} as a NULL value, so an expected NULL
        // does not by itself show that the row exists.
        Stored s;
        if (sqlite3_step(stmt) == SQLITE_ROW)
            s = storedOf(stmt, 0);
        sqlite3_finalize(stmt);
        return s;
    }
    // What writing the value as it stands and normalising the stored value gives; nothing
    // when the stored value is no date (no truth value).
    std::optional<Stored> reference(const char* column, const QVariant& value)
    {
        // Keeps Reference at a single row, so that normalisedReference reads the value just
        // written and not an earlier one.
        raw("DELETE FROM Reference");
        sqlite3_stmt* stmt = db->prepare(QStringLiteral("INSERT INTO Reference (%1) VALUES (?)").arg(column));
        dbValue::bind(stmt, 1, value);
        EXPECT_EQ(sqlite3_step(stmt), SQLITE_DONE);
        sqlite3_finalize(stmt);
        return normalisedReference(column);
    }
    std::optional<Stored> referenceOfLiteral(const char* column, const QString& literal)
    {
        raw("DELETE FROM Reference");
        const QByteArray sql = QStringLiteral("INSERT INTO Reference (%1) VALUES (%2)").arg(column, literal).toUtf8();
        raw(sql.constData());
        return normalisedReference(column);
    }
    // Has three outcomes that callers must keep apart: Stored{} when the column holds NULL, an
    // empty optional when the stored value cannot be normalised and the layer is expected to
    // refuse it, and otherwise the normalised value with the storage class it should have.
    std::optional<Stored> normalisedReference(const char* column)
    {
        sqlite3_stmt* stmt = db->prepare(QStringLiteral("SELECT %1 FROM Reference").arg(column));
        EXPECT_EQ(sqlite3_step(stmt), SQLITE_ROW);
        const QVariant stored = dbValue::column(stmt, 0);
        sqlite3_finalize(stmt);
        // NULL is a valid value for both columns, so it is settled before the normalising
        // functions, whose empty result means a refusal.
        if (!stored.isValid())
            return Stored{};
        if (QByteArray(column) == "Made") {
            const auto text = dbValue::normaliseDate(stored);
            if (!text)
                return std::nullopt;
            return Stored{SQLITE_TEXT, *text};
        }
        const auto flag = dbValue::normaliseYesNo(stored);
        if (!flag)
            return std::nullopt;
        return Stored{SQLITE_INTEGER, QString::number(*flag)};
    }
    // Runs a write through the layer; nothing when it was refused.
    std::optional<Stored> written(const char* column, const QString& jetSql, const QVariantList& params = {})
    {
        db->execute("DELETE FROM Items");
        try {
            db->execute(jetSql, params);
        } catch (const dvError& e) {
            // Only a constraint failure counts as a refusal; an error with another number fails
            // the test here. The count then checks that the refused statement left no row behind.
            EXPECT_EQ(e.Number(), dvErr::ConstraintFailed) << e.Description().toStdString();
            EXPECT_EQ(db->scalar("SELECT COUNT(*) FROM Items").toInt(), 0);
            return std::nullopt;
        }
        return select(QStringLiteral("SELECT %1 FROM Items").arg(column));
    }

    QTemporaryDir dir;
    std::shared_ptr<dbConnection> db;
};

// Inputs only; what each should become is worked out by reference(), so a new case needs no
// expected value. Among them are texts that affinity turns into numbers ("45000"), numbers with a
// fraction, days that do not exist (31 April, 29 February 2027), and both empty text and NULL,
// which are different inputs.
const QVariant kDateValues[] = {
    QDate(2026, 4, 1),
    QDateTime(QDate(2026, 12, 16), QTime(22, 5, 9)),
    QDateTime(QDate(2027, 1, 1), QTime(0, 0)),
    QString("16/12/2026 10:05:00 PM"),
    QString("01/01/2027 12:00:00 AM"),
    QString("05-04-2026"),
    QString("5.4.26"),
    QString("2026-04-05"),
    QString("2026-04-05T10:11:12"),
    QString(" 2026-04-05 00:00:00 "),
    QString("2026-04-05 00:00:00"),
    QString("31/12/2026 23:59:59"),
    QString("10:30 PM"),
    QString("45000"),
    QString(" 45000.75 "),
    QString("5000000"),
    45000,
    qint64(45000),
    45000.75,
    -1.25,
    true,
    QString("31/04/2027"),
    QString("2027-02-29 00:00:00"),
    QString("not a date"),
    QString(""),
    QByteArray("2026-04-05"),
    QVariant(),
};

const QVariant kYesNoValues[] = {
    true, false, 1, 0, 5, -1, qint64(-7), 2.5, 0.0, QString("True"), QString("no"), QString(" ON "), QString("Off"),
    QString("1.0"), QString(" 0 "), QString("-3"), QString("maybe"), QString(""), QDate(2026, 1, 1), QVariant(),
};

TEST_F(WriteNormalisation, BoundValuesAreStoredAsWritingAndNormalisingStoredThem)
{
    for (const QVariant& v : kDateValues) {
        const auto expected = reference("Made", v);
        EXPECT_EQ(written("Made", "INSERT INTO Items (Code, Made) VALUES (1, ?)", {v}), expected) << v.toString().toStdString();
        // The same value by UPDATE, the column named in another case.
        db->execute("DELETE FROM Items");
        db->execute("INSERT INTO Items (Code) VALUES (1)");
        // Stays empty if the UPDATE is refused, which is also what the reference returns for a bad
        // value, so one comparison covers both outcomes.
        std::optional<Stored> updated;
        try {
            db->execute("UPDATE Items SET made = ? WHERE Code = ?", {v, 1});
            updated = select("SELECT Made FROM Items");
        } catch (const dvError&) {
            EXPECT_EQ(select("SELECT Made FROM Items"), Stored{}); // left as it was
        }
        EXPECT_EQ(updated, expected) << v.toString().toStdString();
    }
    for (const QVariant& v : kYesNoValues)
        EXPECT_EQ(written("Active", "INSERT INTO Items (Code, Active) VALUES (1, ?)", {v}), reference("Active", v))
            << v.toString().toStdString();
}

TEST_F(WriteNormalisation, LiteralsAndExpressionsInTheStatementAreStoredTheSameWay)
{
    const QString dateLiterals[] = {"'16/12/2026 10:05:00 PM'", "'05-04-2026'", "'2026-04-05'", "'2026-04-05 00:00:00'",
                                    "45000", "45000.75", "-2", "'45000'", "NULL", "'31/04/2027'", "'x'",
                                    "'05-04-' || '2026'", "44000 + 1000", "#12/31/2026#", "Date()"};
    for (const QString& literal : dateLiterals) {
        // Jet's own forms (#..#, Date()) are checked against the SQLite text they become.
        const QString sqlite = dbConnection::translate(literal);
        const auto expected = referenceOfLiteral("Made", sqlite);
        EXPECT_EQ(written("Made", "INSERT INTO Items (Code, Made) VALUES (1, " + literal + ")"), expected)
            << literal.toStdString();
        // Without a column list the value has to be matched to Made by its position, third in the
        // table.
        EXPECT_EQ(written("Made", "INSERT INTO Items VALUES (1, 'A', " + literal + ", 0)"), expected)
            << literal.toStdString();
    }
    const QString flagLiterals[] = {"True", "False", "1", "0", "5", "-1", "2.5", "'True'", "'no'", "'1.0'",
                                    "'maybe'", "NULL", "3 - 3", "(1 = 1)", "NOT 0"};
    for (const QString& literal : flagLiterals) {
        const auto expected = referenceOfLiteral("Active", dbConnection::translate(literal));
        EXPECT_EQ(written("Active", "INSERT INTO Items (Code, Active) VALUES (1, " + literal + ")"), expected)
            << literal.toStdString();
        db->execute("DELETE FROM Items");
        // The second row is the only one the UPDATE may touch, and Active is set next to Name, a
        // column that needs no normalising. A refusal must leave the old 0 in place.
        db->execute("INSERT INTO Items (Code, Active) VALUES (1, 0), (2, 0)");
        std::optional<Stored> updated;
        try {
            db->execute("UPDATE Items SET Name = 'x', Active = " + literal + " WHERE Code = 2");
            updated = select("SELECT Active FROM Items WHERE Code = 2");
        } catch (const dvError&) {
            EXPECT_EQ(select("SELECT Active FROM Items WHERE Code = 2"), (Stored{SQLITE_INTEGER, "0"}));
        }
        EXPECT_EQ(updated, expected) << literal.toStdString();
    }
}

TEST_F(WriteNormalisation, RowsCopiedBySelectAreNormalisedAndBadOnesRefuseTheWholeStatement)
{
    db->execute("INSERT INTO Source (Code, Name, Made, Active) VALUES (1, '05-04-2026', '2026-01-31', -1)");
    db->execute("INSERT INTO Source (Code, Name, Made, Active) VALUES (2, '31/12/2026 11:00:00 PM', NULL, 0)");
    // Crosses the columns on purpose: the text in Name goes to Made, and Code - 1 goes to Active.
    // For Code 1 that gives '05-04-2026', read day first as 5 April, and 0; for Code 2 it gives 11
    // PM as 23:00:00, and 1, which is stored as -1. The bound parameter sits in the WHERE and must
    // still reach its place.
    db->execute("INSERT INTO Items (Code, Made, Active) SELECT Code, Name, Code - 1 FROM Source WHERE Code > ? ORDER BY Code",
                {0});
    EXPECT_EQ(select("SELECT Made FROM Items WHERE Code = 1"), (Stored{SQLITE_TEXT, "2026-04-05 00:00:00"}));
    EXPECT_EQ(select("SELECT Made FROM Items WHERE Code = 2"), (Stored{SQLITE_TEXT, "2026-12-31 23:00:00"}));
    EXPECT_EQ(select("SELECT Active FROM Items WHERE Code = 1"), (Stored{SQLITE_INTEGER, "0"}));
    EXPECT_EQ(select("SELECT Active FROM Items WHERE Code = 2"), (Stored{SQLITE_INTEGER, "-1"}));
    // Every column, no list: the values go to the columns in their order.
    db->execute("DELETE FROM Items");
    db->execute("INSERT INTO Items SELECT * FROM Source");
    EXPECT_EQ(select("SELECT Made FROM Items WHERE Code = 1"), (Stored{SQLITE_TEXT, "2026-01-31 00:00:00"}));
    EXPECT_EQ(select("SELECT Made FROM Items WHERE Code = 2"), Stored{});

    // Source now holds two rows that can be copied and one that cannot. The count of 0 at the end
    // shows that the good rows are not kept either, and the error text has to name the offending
    // value.
    db->execute("INSERT INTO Source (Code, Name) VALUES (3, '30/02/2026')");
    db->execute("DELETE FROM Items");
    try {
        db->execute("INSERT INTO Items (Code, Made) SELECT Code, Name FROM Source");
        ADD_FAILURE() << "a day that does not exist was copied";
    } catch (const dvError& e) {
        EXPECT_EQ(e.Number(), dvErr::ConstraintFailed);
        EXPECT_TRUE(e.Description().contains("30/02/2026")) << e.Description().toStdString();
    }
    EXPECT_EQ(db->scalar("SELECT COUNT(*) FROM Items").toInt(), 0);
}

TEST_F(WriteNormalisation, AnUpdateThatMatchesNoRowRefusesNothingItDoesNotWrite)
{
    db->execute("INSERT INTO Items (Code, Made) VALUES (1, '2026-04-01')");
    // The bad literal is harmless here because no row has Code 2: a value is refused only when it
    // would be written to a row. The result is the number of rows changed.
    EXPECT_EQ(db->execute("UPDATE Items SET Made = 'not a date' WHERE Code = 2"), 0);
    EXPECT_EQ(select("SELECT Made FROM Items"), (Stored{SQLITE_TEXT, "2026-04-01 00:00:00"}));
}

// Other values are bound as they always were: a null QString inside a QVariant is empty text
// (Qt 6 does not count it as null), an invalid QVariant is NULL, text keeps every character.
TEST_F(WriteNormalisation, OtherValuesAreBoundAsGiven)
{
    struct Case
    {
        QVariant value;
        Stored stored;
    };
    // Numbers come back from the Name column as text, 42 as "42". The UTF-8 literal is split after
    // \x9f because a hex escape takes in every hex digit that follows and would swallow the letter
    // e.
    const Case cases[] = {
        {QString(), {SQLITE_TEXT, ""}},
        {QString(""), {SQLITE_TEXT, ""}},
        {QVariant(), {}},
        {QString("Ram's Traders"), {SQLITE_TEXT, "Ram's Traders"}},
        {QString::fromUtf8("Gr\xc3\xbc\xc3\x9f" "e \xe0\xa4\xb0\xe0\xa4\xbe\xe0\xa4\xae"),
         {SQLITE_TEXT, QString::fromUtf8("Gr\xc3\xbc\xc3\x9f" "e \xe0\xa4\xb0\xe0\xa4\xbe\xe0\xa4\xae")}},
        {42, {SQLITE_TEXT, "42"}},
        {2.5, {SQLITE_TEXT, "2.5"}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(written("Name", "INSERT INTO Items (Code, Name) VALUES (1, ?)", {c.value}), c.stored)
            << c.value.toString().toStdString();
        // Twice through the kept statement, a longer text first.
        db->execute("DELETE FROM Items");
        db->execute("INSERT INTO Items (Code, Name) VALUES (1, ?)", {QString(40, 'x')});
        db->execute("UPDATE Items SET Name = ? WHERE Code = ?", {c.value, 1});
        EXPECT_EQ(select("SELECT Name FROM Items"), c.stored) << c.value.toString().toStdString();
    }
}

// A Jet day number names a day and a time of day: the same stored text in any zone, also on
// the days a zone moves its clocks (8 March 2026 in New York, 25 October 2026 in London).
TEST_F(WriteNormalisation, DayNumbersAreStoredAsTheirDayAndTimeInAnyZone)
{
    const QByteArray saved = qgetenv("TZ");
    // qgetenv returns an empty array both for an unset variable and for an empty one, so whether
    // TZ was set is remembered separately.
    const bool hadZone = qEnvironmentVariableIsSet("TZ");
    for (const char* zone : {"UTC", "America/New_York", "Europe/London", "Asia/Kolkata"}) {
        qputenv("TZ", zone);
        // The C library may keep the zone it read earlier; tzset makes it read the changed TZ.
        tzset();
        // Day 0 is 30 December 1899, so 46089 is 8 March 2026 and .5 is noon; 46320.75 below is 25
        // October 2026 at 18:00.
        EXPECT_EQ(written("Made", "INSERT INTO Items (Code, Made) VALUES (1, ?)", {46089.5}),
                  (Stored{SQLITE_TEXT, "2026-03-08 12:00:00"}))
            << zone;
        EXPECT_EQ(written("Made", "INSERT INTO Items (Code, Made) VALUES (1, 46320.75)"),
                  (Stored{SQLITE_TEXT, "2026-10-25 18:00:00"}))
            << zone;
        // .125 of a day is 3:00, just past the hour New York skips that morning. Adding three
        // elapsed hours to local midnight would give 4:00 there.
        EXPECT_EQ(dbValue::fromOleDate(46089.125).time(), QTime(3, 0)) << zone;
    }
    // The zone belongs to the whole process, so it is put back for the tests that run after this
    // one. The checks in the loop are EXPECTs, so a mismatch does not skip this.
    if (hadZone)
        qputenv("TZ", saved);
    else
        qunsetenv("TZ");
    tzset();
}

} // namespace
