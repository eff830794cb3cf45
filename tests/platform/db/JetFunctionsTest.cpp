/*
 * Evaluates Jet expressions and compares the results, written as text, with the values Jet gives.
 * One shared table of cases runs twice: on an in-memory SQLite database, where the test translates
 * the expression itself, and through dbConnection on a company file and on a server. Further tests
 * cover date parts, the clock functions, First and Last, and JetFormat called directly. The last
 * test formats a whole table of rows in SQL and holds each result against the JetFormat calls for
 * that value alone.
 */
#include "db/JetFunctions.h"
#include "db/JetDialect.h"
#include "db/JetFormat.h"
#include "db/dbConnection.h"
#include "db/dbKeyProvider.h"
#include "support/TestServer.h"
#include <QTemporaryDir>

#include <QDateTime>
#include <cmath>
#include <ctime>
#include <QRegularExpression>
#include <gtest/gtest.h>

namespace {

// Evaluates Jet expressions on SQLCipher in memory with the Jet functions registered.
class JetFunctionsDb : public ::testing::Test
{
protected:
    // Opened anew for each test, so tables made by one test are not there in the next.
    sqlite3* db = nullptr;

    void SetUp() override
    {
        ASSERT_EQ(sqlite3_open(":memory:", &db), SQLITE_OK);
        // SQLite keeps application functions per connection, so they have to be registered on this
        // handle before eval can prepare a statement that calls them.
        JetFunctions::Register(db);
    }
    void TearDown() override { sqlite3_close(db); }

    // The value of "Select <expression>" as text, "Null" for Null, "error: <message>" on failure.
    QString eval(const QString& expression, const char* from = "")
    {
        // The from text is joined on before translation, so it goes through JetDialect together
        // with the expression.
        const QByteArray sql =
            JetDialect::Translate(QStringLiteral("Select ") + expression + QString::fromUtf8(from)).toUtf8();
        sqlite3_stmt* stmt = nullptr;
        // When preparing fails SQLite leaves stmt null, so there is nothing to finalize on this
        // way out. Mistakes found at this stage read the same as those raised while stepping.
        if (sqlite3_prepare_v2(db, sql.constData(), -1, &stmt, nullptr) != SQLITE_OK)
            return QStringLiteral("error: ") + QString::fromUtf8(sqlite3_errmsg(db));
        QString out;
        // Only the first row is read. A statement that ends without a row gives an empty text, not
        // "Null".
        const int rc = sqlite3_step(stmt);
        if (rc == SQLITE_ROW)
            out = sqlite3_column_type(stmt, 0) == SQLITE_NULL
                      ? QStringLiteral("Null")
                      : QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0)));
        else if (rc != SQLITE_DONE)
            out = QStringLiteral("error: ") + QString::fromUtf8(sqlite3_errmsg(db));
        // Comes after the error text has been copied, since a later call on the connection may
        // replace the message.
        sqlite3_finalize(stmt);
        return out;
    }
};

// One line of the table: a Jet expression and the text its result must have. Both pointers refer
// to string literals, which live as long as the program.
struct Case
{
    const char* expression;
    const char* expected;
};

// Each Jet function with the value Jet gives (as SQLite writes it as text: a real with its
// point), "error: <words>" for what it refuses.
const std::vector<Case>& jetFunctionCases()
{
    // Built on the first call and shared by the tests on all storages, so a new case must hold on
    // each of them. The text shows the type as well as the value: Int(2.7) is the real 2.0, while
    // Int(7) stays the integer 7. True is -1, as in IsNull(Null). Round settles ties on the even
    // digit, so Round(2.665, 2) is 2.66, while Format goes away from zero, so 0.125 under 0.00 is
    // 0.13.
    static const std::vector<Case> cases = {
        // Format: the date patterns the program uses
        {"Format('2007-07-27 14:05:09', 'dd/mm/yyyy')", "27/07/2007"},
        {"Format('2007-07-27 14:05:09', 'mm/dd/yyyy')", "07/27/2007"},
        {"Format('2007-07-27 14:05:09', 'dd-mm-yyyy')", "27-07-2007"},
        {"Format('2007-07-27 14:05:09', 'yyyy-mm')", "2007-07"},
        {"Format('2007-07-27 14:05:09', 'yyyy-mm-dd')", "2007-07-27"},
        {"Format('2007-07-27 14:05:09', 'yyyy')", "2007"},
        {"Format('2007-07-27 14:05:09', 'mm')", "07"},
        {"Format('2007-07-27 14:05:09', 'mmm')", "Jul"},
        {"Format('2007-07-27 14:05:09', 'mmmm')", "July"},
        {"Format('2007-07-27 14:05:09', 'dd-mmm-yyyy')", "27-Jul-2007"},
        {"Format('2007-07-27 14:05:09', 'dd mmmm yyyy  hh:mm:ss AMPM')", "27 July 2007  02:05:09 PM"},
        {"Format('2007-07-27 00:00:00', 'dddd d/m/yy')", "Friday 27/7/07"},
        {"Format(#07/27/2007#, 'Short Date')", "27/07/2007"},
        // Format: a text holding a day written day first, under a date's pattern
        {"Format('01/06/2007', 'dd-mm-yyyy')", "01-06-2007"},
        {"Format('1-6-07', 'dd mmm yyyy')", "01 Jun 2007"},
        {"Format('31/02/2007', 'dd-mm-yyyy')", "31/02/2007"},
        // Format: the number patterns
        {"Format(1234.5, '0.00')", "1234.50"},
        {"Format(1234.5, '#0.00')", "1234.50"},
        {"Format(0.5, '#0.000')", "0.500"},
        {"Format(1234567.891, '#,##0.00')", "1,234,567.89"},
        {"Format(-1234.5, '#,##0.00')", "-1,234.50"},
        {"Format(1234.5, 'Fixed')", "1234.50"},
        {"Format(1234.5, 'Standard')", "1,234.50"},
        {"Format(0.256, 'Percent')", "25.60%"},
        {"Format(2.675, '0.00')", "2.68"}, // half away from zero on the decimal digits
        {"Format(0.125, '0.00')", "0.13"},
        {"Format(-0.001, '0.00')", "0.00"}, // nothing left to be negative
        {"Format(5, '#.##')", "5."},
        {"Format(-5, '0.00;(0.00)')", "(5.00)"},
        {"Format(0, '0.00;(0.00);\"Nil\"')", "Nil"},
        {"Format('12.5', '0.00')", "12.50"},
        {"Format('abc', '0.00')", "abc"},
        {"Format(Null, '0.00')", "Null"},
        {"Format(2.5)", "2.5"},
        // text
        {"Mid('Dovrane', 2, 3)", "ovr"},
        {"Mid('Dovrane', 5)", "ane"},
        {"Mid('Dovrane', 20)", ""},
        {"Mid(Null, 1, 2)", "Null"},
        {"Left('Dovrane', 3)", "Dov"},
        {"Left('Dovrane', 30)", "Dovrane"},
        {"Right('Dovrane', 4)", "rane"},
        {"Len('Dovrane')", "7"},
        {"Len(12.5)", "4"},
        {"Len(Null)", "Null"},
        {"'[' & Trim('  a b  ') & ']'", "[a b]"},
        {"'[' & LTrim('  a ') & ']'", "[a ]"},
        {"'[' & RTrim('  a ') & ']'", "[  a]"},
        {"UCase('Ram''s')", "RAM'S"},
        {"LCase('ÄBC')", "äbc"},
        {"'[' & Space(3) & ']'", "[   ]"},
        {"InStr('Dovrane', 'RAN')", "4"},
        {"InStr(5, 'abcabc', 'b')", "5"},
        {"InStr('Grün Ärzte', 'äR')", "6"},
        {"InStr(2, 'ÄaÄa', 'ä')", "3"},
        // numbers
        {"Val('12.5abc')", "12.5"},
        {"Val(' 1 2 3')", "123.0"},
        {"Val('-3.5e2x')", "-350.0"},
        {"Val('&HFF')", "255.0"},
        {"Val('abc')", "0.0"},
        {"Val(Null)", "Null"},
        {"Int(2.7)", "2.0"},
        {"Int(-2.5)", "-3.0"},
        {"Int(7)", "7"},
        {"Abs(-3)", "3"},
        {"Abs(-2.5)", "2.5"},
        {"Round(2.5)", "2.0"}, // VB rounds half to even
        {"Round(3.5)", "4.0"},
        {"Round(-2.5)", "-2.0"},
        {"Round(2.675, 2)", "2.68"},
        {"Round(2.665, 2)", "2.66"},
        {"Round(1.005, 2)", "1.0"},
        {"Round(Null)", "Null"},
        // conversions
        {"CStr(0.1 + 0.2)", "0.3"},
        {"CStr(1E+20)", "1E+20"},
        {"CStr(CDbl('1.0049999999999999') * 100)", "100.5"},
        {"CStr(CDbl('-0.1') * 3)", "-0.3"},
        {"CStr(3)", "3"},
        {"CDbl('1,234.5')", "1234.5"},
        {"CLng(2.5)", "2"},
        {"CLng(3.5)", "4"},
        {"CLng('-7.5')", "-8"},
        {"CInt(40000)", "error: Overflow"},
        {"CLng('abc')", "error: Data type mismatch in criteria expression."},
        {"CStr(Null)", "error: Invalid use of Null"},
        {"CDate('27/07/2007')", "2007-07-27 00:00:00"},
        // Null and conditions
        {"IIf(1 = 1, 'yes', 'no')", "yes"},
        {"IIf(Null, 'yes', 'no')", "no"},
        {"IIf(0, 1, 2.5)", "2.5"},
        {"Switch(1 = 2, 'a', 2 = 2, 'b', True, 'c')", "b"},
        {"Switch(1 = 2, 'a')", "Null"},
        {"Switch(1 = 2)", "error: Invalid procedure call or argument"},
        {"Nz(Null, 5)", "5"},
        {"Nz(Null) & '|'", "|"},
        {"Nz(3, 5)", "3"},
        {"IsNull(Null)", "-1"},
        {"IsNull('')", "0"},
        // dates
        {"Year('2007-07-27 14:05:09')", "2007"},
        {"Month('2007-07-27 14:05:09')", "7"},
        {"Day('2007-07-27 14:05:09')", "27"},
        {"Year(#07/27/2007#)", "2007"},
        {"Day('27/07/2007')", "27"},
        {"Year(Null)", "Null"},
        {"Year('abc')", "error: Data type mismatch in criteria expression."},
        {"#04/01/2007# + 30", "2007-05-01 00:00:00"},
        {"DateSerial(2007, 13, 1)", "2008-01-01 00:00:00"},
        // failures Jet raised
        {"Mid('abc', 0, 1)", "error: Invalid procedure call or argument"},
        {"Left('abc', -1)", "error: Invalid procedure call or argument"},
        {"7 \\ 0", "error: Division by zero"},
    };
    return cases;
}

// EXPECT rather than ASSERT, so one failing case does not hide those after it; the expression is
// printed to tell which one it was.
TEST_F(JetFunctionsDb, ScalarFunctionsGiveJetsResults)
{
    for (const Case& c : jetFunctionCases())
        EXPECT_EQ(eval(QString::fromUtf8(c.expression)), QString::fromUtf8(c.expected)) << c.expression;
}

// The parts of a date written as the company stores it ('yyyy-mm-dd', with its time after a
// blank or a 'T', or without it) are those of the date it names, whatever the day; the stored
// form of a day or time that does not exist is refused as any text that is no date, and is
// shown by Format as it stands.
TEST_F(JetFunctionsDb, DatePartsOfTheStoredFormAreThoseOfItsDate)
{
    // Chosen for their edges: a leap day, the last second of a day, the T separator, a day without
    // time, day zero of the OLE calendar at noon, the day after 28 February in 2100 (no leap
    // year), and the year 100.
    const char* const stored[] = {"2007-04-01 00:00:00", "2008-02-29 23:59:59", "2007-12-31T06:07:08",
                                  "2009-01-05",          "1899-12-30 12:00:00", "2100-03-01 00:00:01",
                                  "0100-01-01 10:20:30", "2007-07-01 09:08:07"};
    for (const char* text : stored) {
        const QString value = QString::fromLatin1(text);
        // The expected parts come from QDateTime's own reading. A text of 10 characters has no
        // time and gets midnight; in the others the blank becomes a T for the ISO form.
        const QDateTime read = QDateTime::fromString(value.size() == 10 ? value + "T00:00:00" : QString(value).replace(' ', 'T'),
                                                     Qt::ISODate);
        ASSERT_TRUE(read.isValid()) << text;
        // Qt counts Monday as 1 and Sunday as 7, Jet counts Sunday as 1 and Saturday as 7. For
        // Sunday 2007-04-01, 7 % 7 + 1 gives 1; for a Friday, 5 % 7 + 1 gives 6.
        const std::pair<const char*, int> parts[] = {
            {"Year", read.date().year()},     {"Month", read.date().month()},   {"Day", read.date().day()},
            {"Hour", read.time().hour()},     {"Minute", read.time().minute()}, {"Second", read.time().second()},
            {"Weekday", read.date().dayOfWeek() % 7 + 1}};
        for (const auto& [part, expected] : parts)
            EXPECT_EQ(eval(QStringLiteral("%1('%2')").arg(QLatin1String(part), value)), QString::number(expected))
                << part << " of " << text;
        EXPECT_EQ(eval(QStringLiteral("Format('%1', 'dd-mm-yyyy')").arg(value)),
                  read.date().toString(QStringLiteral("dd-MM-yyyy")))
            << text;
        // DateValue drops the time but keeps the stored form, so the result ends in midnight even
        // for a text without a time.
        EXPECT_EQ(eval(QStringLiteral("DateValue('%1')").arg(value)),
                  read.date().toString(QStringLiteral("yyyy-MM-dd")) + QStringLiteral(" 00:00:00"))
            << text;
    }
    const QString refused = QStringLiteral("error: Data type mismatch in criteria expression.");
    // A 29 February outside a leap year, month 13, 31 April, hour 24, minute 60 and day 0.
    for (const char* text : {"2007-02-29 00:00:00", "2007-13-01 00:00:00", "2007-04-31", "2007-04-01 24:00:00",
                             "2007-04-01 10:60:00", "2007-04-00"}) {
        // The text is refused as a whole: Year fails for a bad minute too, although the year
        // itself could be read.
        for (const char* part : {"Year", "Month", "Day", "Hour", "Weekday"})
            EXPECT_EQ(eval(QStringLiteral("%1('%2')").arg(QLatin1String(part), QLatin1String(text))), refused)
                << part << " of " << text;
        // Format raises no error for these but hands the text back unchanged.
        EXPECT_EQ(eval(QStringLiteral("Format('%1', 'dd-mm-yyyy')").arg(QLatin1String(text))), QLatin1String(text))
            << text;
    }
    // Not the stored form: read as a date the general way.
    EXPECT_EQ(eval(QStringLiteral("Month('2007-07-27 14:05')")), QStringLiteral("7"));
    // Day first, as 27 can be no month.
    EXPECT_EQ(eval(QStringLiteral("Month('27/07/2007 14:05:09')")), QStringLiteral("7"));
    // A number counts days from 1899-12-30: 39173 is 1 April 2007, and 117 days later is 27 July.
    EXPECT_EQ(eval(QStringLiteral("Month(39290)")), QStringLiteral("7"));
}

TEST_F(JetFunctionsDb, NowAndDateAreTodayInTheStoredForm)
{
    const QString now = eval(QStringLiteral("Now()"));
    const QString today = eval(QStringLiteral("Date()"));
    const QString expectedDay = QDate::currentDate().toString(QStringLiteral("yyyy-MM-dd"));
    // Only the form of Now() is checked here; the test that runs on each storage also compares it
    // with the clock.
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^\\d{4}-\\d{2}-\\d{2} \\d{2}:\\d{2}:\\d{2}$"))
                    .match(now)
                    .hasMatch())
        << qPrintable(now);
    EXPECT_EQ(today, expectedDay + QStringLiteral(" 00:00:00"));
}

TEST_F(JetFunctionsDb, FirstAndLastKeepTheRowsValuesNullIncluded)
{
    // Group 1 begins with a Null, group 2 has a single row and group 3 has none; the checks below
    // lean on this and on the order of insertion.
    ASSERT_EQ(sqlite3_exec(
                  db,
                  "CREATE TABLE T (G INTEGER, V TEXT); INSERT INTO T VALUES (1, NULL), (1, 'b'), (1, 'c'), "
                  "(2, 'x');",
                  nullptr, nullptr, nullptr),
              SQLITE_OK);
    // First must give the Null of the first row instead of moving on to 'b'. The & operator takes
    // Null as empty text, hence "|c"; the next check proves that it was a Null and not an empty
    // text.
    EXPECT_EQ(eval(QStringLiteral("First(V) & '|' & Last(V)"), " From T Where G = 1"), QStringLiteral("|c"));
    EXPECT_EQ(eval(QStringLiteral("IsNull(First(V))"), " From T Where G = 1"), QStringLiteral("-1"));
    // An aggregate without Group By gives one row even when no row matches, and its value is then
    // Null.
    EXPECT_EQ(eval(QStringLiteral("First(V)"), " From T Where G = 3"), QStringLiteral("Null"));
    EXPECT_EQ(eval(QStringLiteral("Last(V)"), " From T Where G = 2"), QStringLiteral("x"));
}

// The Jet functions the program's statements call, on the company file and on a server (where
// they are made in the company's schema): the same value from each.
class JetFunctionsOnEachStorage : public ::testing::TestWithParam<dbStorage>
{
protected:
    // Members are destroyed in reverse order, so the fixture lets go of its connection before the
    // company and the directory go away.
    QTemporaryDir dir;
    std::unique_ptr<testserver::Company> company;
    std::shared_ptr<dbConnection> db;

    void SetUp() override
    {
        if (GetParam() == dbStorage::Server) {
            company = std::make_unique<testserver::Company>();
            // A fatal failure in SetUp keeps the test body from running, so without a connection
            // text the server tests fail instead of being skipped.
            ASSERT_FALSE(testserver::connectionText().isEmpty());
            db = company->open();
        } else {
            ASSERT_TRUE(dir.isValid());
            dbKeyProvider::forget();
            db = dbConnection::create();
            // The key is asked for with the temporary directory's path, the same directory that
            // holds the data file.
            db->open(dir.filePath("Data.db"), dbKeyProvider::key(dir.path()));
        }
        // The statement uses Jet's own type names, and the rows match those of the in-memory First
        // and Last test, so both can expect the same results.
        db->execute("CREATE TABLE T (G Long, V Text(10))");
        for (const char* row : {"1, Null", "1, 'b'", "1, 'c'", "2, 'x'"})
            db->execute(QStringLiteral("INSERT INTO T VALUES (%1)").arg(QLatin1String(row)));
    }
    void TearDown() override { dbKeyProvider::forget(); }

    // The value of "Select <expression>" as the program reads it, "Null" for Null.
    QString value(const QString& expression, const char* from = "")
    {
        // Exceptions become "error: " texts, the form eval gives, so that one table of expected
        // values serves both ways of running it.
        try {
            // No call to JetDialect here, unlike in eval: scalar() is handed the Jet text as it
            // stands.
            const QVariant v = db->scalar(QStringLiteral("Select ") + expression + QString::fromUtf8(from));
            if (!v.isValid() || v.isNull())
                return QStringLiteral("Null");
            // A double must look as SQLite writes a real: 2 comes out of QString::number as "2"
            // and gets ".0", while 2.5 and numbers with an exponent stay as they are. Integers
            // skip this branch, so a function that returns the wrong type still fails its case.
            if (v.typeId() == QMetaType::Double) {
                QString number = QString::number(v.toDouble(), 'g', 15);
                if (!number.contains(QLatin1Char('.')) && !number.contains(QLatin1Char('e')))
                    number += QLatin1String(".0");
                return number;
            }
            return v.toString();
        } catch (const std::exception& e) {
            return QStringLiteral("error: ") + QString::fromUtf8(e.what());
        }
    }
};

// The names given here end up in the test names, where gtest accepts only letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(Storages, JetFunctionsOnEachStorage, ::testing::Values(dbStorage::File, dbStorage::Server),
                         [](const auto& info) { return info.param == dbStorage::File ? "File" : "Server"; });

// Every case of the table, on both storages.
TEST_P(JetFunctionsOnEachStorage, ScalarFunctionsGiveJetsResults)
{
    // Compared as std::string so that gtest prints readable text when a case fails.
    for (const Case& c : jetFunctionCases())
        EXPECT_EQ(value(QString::fromUtf8(c.expression)).toStdString(), std::string(c.expected)) << c.expression;
}

// This computer's day and time, on a server too (whose own time zone is another here: the
// computer's is put 14 hours ahead of the server's for the test).
TEST_P(JetFunctionsOnEachStorage, NowAndDateAreTodayInTheStoredForm)
{
    const QByteArray saved = qgetenv("TZ");
    // Kept apart from the value, because an empty TZ and a missing one are different settings and
    // must be put back differently.
    const bool hadZone = qEnvironmentVariableIsSet("TZ");
    qputenv("TZ", "Pacific/Kiritimati");
    // Makes the C library read TZ again, so that local time in this process follows the new zone
    // from here on.
    tzset();
    // The destructor puts the zone back on every way out, also when opening the connection below
    // throws; otherwise later tests in this process would run in the wrong zone.
    struct Restore
    {
        QByteArray zone;
        bool had;
        ~Restore()
        {
            if (had)
                qputenv("TZ", zone);
            else
                qunsetenv("TZ");
            tzset();
        }
    } restore{saved, hadZone};
    // The connection from SetUp was opened under the former zone, so the server case needs a new
    // one. With a file there is no company, and the connection stays.
    if (company)
        db = company->open(); // a computer of that zone signs in
    // Two seconds of slack on each side, because Now() gives whole seconds: at 12:00:05.9 it reads
    // 12:00:05, which is earlier than the clock read just before.
    const QDateTime before = QDateTime::currentDateTime().addSecs(-2);
    const QString now = value(QStringLiteral("Now()"));
    const QDateTime after = QDateTime::currentDateTime().addSecs(2);
    const QDateTime read = QDateTime::fromString(now, QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    EXPECT_TRUE(read.isValid() && read >= before && read <= after) << qPrintable(now);
    const QString today = value(QStringLiteral("Date()"));
    // Either day will do, as midnight may pass between the call of Date() and this check.
    EXPECT_TRUE(today == QDate::currentDate().toString(QStringLiteral("yyyy-MM-dd 00:00:00")) ||
                today == after.date().toString(QStringLiteral("yyyy-MM-dd 00:00:00")))
        << qPrintable(today);
}

TEST_P(JetFunctionsOnEachStorage, FirstAndLastKeepTheRowsValuesNullIncluded)
{
    // The same expectations as in memory, so a storage whose First passed over Nulls would fail
    // here.
    EXPECT_EQ(value(QStringLiteral("First(V) & '|' & Last(V)"), " From T Where G = 1"), QStringLiteral("|c"));
    EXPECT_EQ(value(QStringLiteral("IsNull(First(V))"), " From T Where G = 1"), QStringLiteral("-1"));
    EXPECT_EQ(value(QStringLiteral("First(V)"), " From T Where G = 3"), QStringLiteral("Null"));
    EXPECT_EQ(value(QStringLiteral("Last(V)"), " From T Where G = 2"), QStringLiteral("x"));
}


TEST(JetFormat, ValAndNumberText)
{
    // The sum is really 0.30000000000000004; at 15 significant digits the tail disappears.
    EXPECT_EQ(JetFormat::NumberText(0.1 + 0.2), QStringLiteral("0.3"));
    EXPECT_EQ(JetFormat::NumberText(-1234567), QStringLiteral("-1234567"));
    EXPECT_EQ(JetFormat::NumberText(1.5e-7), QStringLiteral("1.5E-07"));
    // Val skips blanks even between digits and stops at the first character that cannot belong to
    // a number. A comma is such a character, although CDbl in the table above reads '1,234.5' as
    // 1234.5.
    EXPECT_DOUBLE_EQ(JetFormat::Val(u"  12 34.5 kg"), 1234.5);
    EXPECT_DOUBLE_EQ(JetFormat::Val(u"1,234"), 1.0);
    // ParseNumber wants the whole text to be a number and gives an empty optional otherwise, where
    // Val would return 12.
    EXPECT_FALSE(JetFormat::ParseNumber(u"12abc").has_value());
    EXPECT_FALSE(JetFormat::ParseDate(u"2007-02-30 00:00:00").has_value());
    // Whole days since 1899-12-30 with the time as a fraction of a day, so noon adds 0.5.
    EXPECT_EQ(JetFormat::ToOleDate(QDateTime(QDate(2007, 4, 1), QTime(12, 0))), 39173.5);
}

// Whole numbers come back as they are, a negative nought as nought; past 15 digits and with
// fractions the digits are still worked out.
TEST(JetFormat, RoundKeepsWholeNumbersAndWorksOutTheRest)
{
    // The 16-digit number is cut to 15 significant digits even though 2 decimals are asked for, so
    // ...3456 becomes ...3460. The double nearest 1.005 lies slightly below it, but its 15 digits
    // read as an exact tie, which goes away from zero to 1.01.
    const struct
    {
        double value;
        int decimals;
        bool halfToEven;
        double rounded;
    } cases[] = {
        {125000, 2, false, 125000},
        {-5, 3, false, -5},
        {999999999999999, 0, true, 999999999999999},
        {1234567890123456, 2, false, 1234567890123460},
        {2.5, 0, true, 2},
        {2.5, 0, false, 3},
        {-1.005, 2, false, -1.01},
        {1e-9, 3, false, 0},
    };
    for (const auto& c : cases) {
        // Adds the value to the failure message, which would otherwise not say which case failed.
        SCOPED_TRACE(c.value);
        EXPECT_EQ(JetFormat::Round(c.value, c.decimals, c.halfToEven), c.rounded);
    }
    // -0.0 == 0.0 holds, so only the sign bit can show that the negative nought is gone.
    EXPECT_FALSE(std::signbit(JetFormat::Round(-0.0, 2, false)));
}

// Format over the rows of a table, its pattern one for the statement or one a row, gives what
// the general date and number formatting gives each value alone: stored dates with and
// without their time, texts that only look like dates, amounts whole in their last decimal and
// not, ties, negatives that round to nothing, numbers kept as text.
TEST_F(JetFunctionsDb, FormatOverRowsIsTheGeneralFormatOfEachValue)
{
    // V has no declared type, so SQLite stores texts as text and doubles as reals without
    // converting either. N numbers the rows from 1 in the order of insertion, which ties each row
    // to its entry in rows.
    ASSERT_EQ(sqlite3_exec(db, "CREATE TABLE T (N INTEGER PRIMARY KEY, V, P TEXT)", nullptr, nullptr, nullptr),
              SQLITE_OK);
    // Besides real dates there are near misses of the stored form: an x for the separator, a month
    // of one digit, seconds cut short, letters in place of digits.
    const char* const dates[] = {"2007-07-27 14:05:09", "2007-07-27", "2008-02-29 00:00:00", "2007-02-29",
                                 "2007-13-01", "2007-07-27 24:00:00", "2007-07-27 14:60:09", "2007-07-27T14:05:09",
                                 "2007-07-27x14:05:09", "2007-7-27", "27-07-2007", "0999-01-01", "abcd-ef-gh",
                                 "2007-07-27 14:05:0"};
    const double numbers[] = {0,        1234.5,   -1234.5,  0.125,     1.005,     2.675,     -0.001,  -0.005,
                              0.004999, 1e15,     1e14 + 0.01, 123456789012.34, 99.995, 100, -100, 1e-9,
                              0.1 + 0.2, 7,       -7.25,    999999999999.995};
    // A pattern added here must also go into the list of statements below, or the count at the end
    // no longer fits.
    const char* const patterns[] = {"0.00", "#0.00", "0.000", "#0.000", "0.0"};
    sqlite3_stmt* insert = nullptr;
    ASSERT_EQ(sqlite3_prepare_v2(db, "INSERT INTO T (V, P) VALUES (?, ?)", -1, &insert, nullptr), SQLITE_OK);
    struct Row
    {
        QString value;
        double number;
        bool isText;
        QString pattern;
    };
    std::vector<Row> rows;
    // Inserts a row and remembers it in rows in the same order. ASSERT_EQ leaves only this lambda,
    // not the test; a failed row is not remembered.
    auto add = [&](const Row& r) {
        if (r.isText)
            sqlite3_bind_text(insert, 1, r.value.toUtf8().constData(), -1, SQLITE_TRANSIENT);
        else
            sqlite3_bind_double(insert, 1, r.number);
        // SQLITE_TRANSIENT has SQLite copy the text at once; the QByteArray it points into is gone
        // when the statement ends.
        sqlite3_bind_text(insert, 2, r.pattern.toUtf8().constData(), -1, SQLITE_TRANSIENT);
        ASSERT_EQ(sqlite3_step(insert), SQLITE_DONE);
        // A statement that has been stepped must be reset before new values can be bound to it.
        sqlite3_reset(insert);
        rows.push_back(r);
    };
    for (const char* d : dates) {
        add({QString::fromLatin1(d), 0, true, QStringLiteral("dd-mm-yyyy")});
        // The same pattern in capitals, which has to be recognised as a date pattern too.
        add({QString::fromLatin1(d), 0, true, QStringLiteral("DD/MM/YYYY")});
    }
    for (double n : numbers)
        for (const char* p : patterns) {
            add({QString(), n, false, QString::fromLatin1(p)});
            // The same number once more as text; 17 significant digits are enough to get the
            // identical double back.
            add({QString::number(n, 'g', 17), 0, true, QString::fromLatin1(p)});
        }
    sqlite3_finalize(insert);
    // The expected text for one value, worked out with the JetFormat calls. A text that is no date
    // comes back as it stands under a date pattern.
    auto general = [](const Row& r) {
        if (JetFormat::IsDatePattern(r.pattern)) {
            const auto d = JetFormat::ParseDate(r.value);
            return d ? JetFormat::FormatDate(*d, r.pattern) : r.value;
        }
        const double n = r.isText ? JetFormat::ParseNumber(r.value).value_or(0) : r.number;
        return JetFormat::FormatNumber(n, r.pattern);
    };
    // One pattern a row, and each pattern for a whole statement.
    std::vector<QString> statements = {QStringLiteral("SELECT N, Format(V, P) FROM T ORDER BY N")};
    // Here the pattern is a constant for the whole statement. arg() fills both places marked %1,
    // and SQLite compares text by case, so the two date patterns pick different rows.
    for (const char* p : {"dd-mm-yyyy", "DD/MM/YYYY", "0.00", "#0.00", "0.000", "#0.000", "0.0"})
        statements.push_back(QStringLiteral("SELECT N, Format(V, '%1') FROM T WHERE P = '%1' ORDER BY N").arg(p));
    int checked = 0;
    for (const QString& sql : statements) {
        sqlite3_stmt* stmt = nullptr;
        ASSERT_EQ(sqlite3_prepare_v2(db, sql.toUtf8().constData(), -1, &stmt, nullptr), SQLITE_OK) << sql.toStdString();
        while (sqlite3_step(stmt) == SQLITE_ROW) {
            // N starts at 1, the vector at 0.
            const Row& r = rows[size_t(sqlite3_column_int(stmt, 0) - 1)];
            const QString shown = QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(stmt, 1)));
            EXPECT_EQ(shown.toStdString(), general(r).toStdString()) << r.value.toStdString() << " " << r.number << " " << r.pattern.toStdString();
            ++checked;
        }
        sqlite3_finalize(stmt);
    }
    // Each row is met twice, once with its pattern from the column and once with it as a constant:
    // 14 dates by 2 patterns and 20 numbers by 5 patterns in 2 forms make 228 rows, so 456 checks.
    // It also catches a loop that stopped early on an error.
    EXPECT_EQ(checked, int(rows.size()) * 2);
}

} // namespace
