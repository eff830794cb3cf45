/*
 * Checks how Jet SQL is turned into the SQL that SQLite and a server run, by the rows a statement
 * gives and by the exact text it becomes. One table of cases, jetRuleCases(), drives two fixtures:
 * JetDialectDb translates a statement itself and steps it on an SQLite handle in memory, while
 * JetRulesOnEachStorage hands the Jet text to a dbConnection, once for each storage. Both fill
 * Master and Trans2 with the same rows and flatten a result row to "a|b|c", so one expected list
 * serves both, and a change to the data of one fixture has to be made in the other as well. The
 * plain tests of JetDialect open no database and only compare strings.
 */
#include "db/JetDialect.h"
#include "db/JetFunctions.h"
#include "db/dbConnection.h"
#include "db/dbKeyProvider.h"
#include "db/dbRecordset.h"
#include "support/TestServer.h"

#include <QDateTime>
#include <QStringList>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// A small company-like database on SQLCipher in memory, with the Jet functions registered.
class JetDialectDb : public ::testing::Test
{
protected:
    // Opened in SetUp and closed in TearDown, so each test starts from a new database. Null until
    // then, and sqlite3_close accepts a null handle.
    sqlite3* db = nullptr;

    void SetUp() override
    {
        ASSERT_EQ(sqlite3_open(":memory:", &db), SQLITE_OK);
        // SQLite keeps added functions per connection, so they must be registered on this handle
        // before a translated statement is prepared. Translations call names such as jet_concat
        // and jet_right, which SQLite itself does not have.
        JetFunctions::Register(db);
        // This is SQLite's own text, not Jet's, and goes around the translator. NOCASE on the two
        // text columns makes comparisons and sorting of them ignore the case of A to Z. SQLite
        // gives YESNO and DATETIME numeric affinity, so B1 holds -1 or 0, while a date stays text
        // because it does not read as a number.
        exec("CREATE TABLE Master (Code INTEGER, Name TEXT COLLATE NOCASE, ParentGrp INTEGER, "
             "MasterType INTEGER, CodeString TEXT COLLATE NOCASE, D1 REAL, B1 YESNO)");
        exec("CREATE TABLE Trans2 (VchCode INTEGER, VchDate DATETIME, VchType INTEGER, Value1 REAL, "
             "MasterCode1 INTEGER, I1 INTEGER)");
        // The cases lean on these values: Shyam's D1 is the only Null there, the codes of Ram and
        // Shyam begin with the code 000001 of their parent row 1, and the fifth name holds both %
        // and _ for the Like cases.
        exec("INSERT INTO Master VALUES (1,'Sundry Debtors',0,1,'000001',0,-1), "
             "(2,'Ram',1,2,'000001000002',5,0), "
             "(3,'Shyam',1,2,'000001000003',NULL,-1), (4,'Cash',0,2,'000004',2.5,0), "
             "(5,'50% Off_Sale',0,2,'000005',1,0)");
        // The dates stand on the edges of a range: the first day, the last day and the day after
        // it. MasterCode1 99 matches no row of Master and codes 1, 4 and 5 have no voucher, so
        // outer joins have unmatched rows on both sides.
        exec("INSERT INTO Trans2 VALUES (1,'2007-04-01 00:00:00',9,-100,2,7), (2,'2007-04-02 "
             "00:00:00',31,50,2,2), "
             "(3,'2008-03-31 00:00:00',9,-25.5,3,-3), (4,'2008-04-01 00:00:00',9,10,99,0)");
    }

    void TearDown() override { sqlite3_close(db); }

    // Runs set-up SQL as it stands. ASSERT_EQ returns from this helper only, so after a failure
    // the caller goes on with its next statement, although the test is already marked as failed.
    void exec(const char* sql)
    {
        char* message = nullptr;
        ASSERT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, &message), SQLITE_OK) << (message ? message : "");
    }

    // Runs a Jet statement through the translator; the rows as "a|b|c", Null as "Null".
    QStringList rows(const QString& jetSql, QStringList* names = nullptr)
    {
        const QString sql = JetDialect::Translate(jetSql);
        // Kept in a variable because constData() points into it: the bytes must live through the
        // prepare call and are used again in the failure messages.
        const QByteArray utf8 = sql.toUtf8();
        sqlite3_stmt* stmt = nullptr;
        QStringList out;
        if (sqlite3_prepare_v2(db, utf8.constData(), -1, &stmt, nullptr) != SQLITE_OK) {
            // A fatal ASSERT cannot be used in a function that returns a value, so the failure is
            // recorded and an empty list returned. After a failed prepare stmt is null and there
            // is nothing to finalize.
            ADD_FAILURE() << sqlite3_errmsg(db) << "\n  Jet: " << qPrintable(jetSql)
                          << "\n  SQLite: " << utf8.constData();
            return out;
        }
        // The names are read from the prepared statement before the first step, so a query without
        // rows still gives them. The test with Where 1 = 0 depends on this.
        if (names) {
            names->clear();
            for (int i = 0; i < sqlite3_column_count(stmt); ++i)
                names->append(QString::fromUtf8(sqlite3_column_name(stmt, i)));
        }
        int rc;
        // A Delete or Insert gives no row: its first step does all the work and returns
        // SQLITE_DONE. That is why tests also call rows() just to run a statement.
        while ((rc = sqlite3_step(stmt)) == SQLITE_ROW) {
            QStringList row;
            for (int i = 0; i < sqlite3_column_count(stmt); ++i) {
                // Null is told apart by its type first, since sqlite3_column_text gives a null
                // pointer for it and that would read as an empty text. The type must also be asked
                // before the text, because reading the text may convert the value.
                row.append(
                    sqlite3_column_type(stmt, i) == SQLITE_NULL
                        ? QStringLiteral("Null")
                        : QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(stmt, i))));
            }
            out.append(row.join(QLatin1Char('|')));
        }
        // The loop ends on an error as well as at the end of the rows. Without this check a
        // statement that breaks off halfway would look like a shorter result.
        if (rc != SQLITE_DONE)
            ADD_FAILURE() << sqlite3_errmsg(db) << "\n  SQLite: " << utf8.constData();
        sqlite3_finalize(stmt);
        return out;
    }
};

// One statement and its rows. The lists are compared as a whole, so the order of the rows counts
// as much as their text.
struct RowsCase
{
    // Printed when the case fails; the only thing that tells which pass of the loop it was.
    const char* rule;
    // Jet text, before translation. In a Union the Order By after the last branch orders the whole
    // result: the branches giving codes 2 and 3, ended by Order By Code Desc, come out as 3 and
    // then 2, and the Order By Name inside the first branch does not change that.
    const char* jet;
    // Values as SQLite writes them as text, so a real keeps its point. In the format case -25.5 *
    // 3 is -76.5, formatted as the text -76.50, and taking 1 from it gives -77.5. The days from
    // 2007-03-30 to 2007-04-01 are 2.0, not 2.
    QStringList expected;
};

// Each rule of the dialect with the rows Jet gives, on the tables of JetDialectDb.
const std::vector<RowsCase>& jetRuleCases()
{
    static const std::vector<RowsCase> cases = {
        {"date literal, month first",
         "Select VchCode From Trans2 Where VchDate >= #04/01/2007# And VchDate <= #03/31/2008#",
         {"1", "2", "3"}},
        {"date literal with time",
         "Select VchCode From Trans2 Where VchDate > #04/01/2007 23:59:59#",
         {"2", "3", "4"}},
        {"True and False",
         "Select Code From Master Where B1 = True And Code <> 1 Or B1 = False And Code = 4",
         {"3", "4"}},
        {"& with Null as empty",
         "Select Name & '*' & D1, Null & Null, D1 & '' From Master Where Code In (3, 4)",
         {"Shyam*|Null|", "Cash*2.5|Null|2.5"}},
        {"& binds looser than +", "Select 1 + 2 & 3 * 2 From Master Where Code = 1", {"36"}},
        {"double-quoted literals", "Select Code From Master Where Name = \"Ram\" Or Name = \"\"", {"2"}},
        {"/ divides as reals", "Select 7 / 2, I1 / 2 From Trans2 Where VchCode = 1", {"3.5|3.5"}},
        {"\\ and Mod",
         "Select 7 \\ 2, -7 \\ 2, 7 Mod 3, 2 + 10 Mod 4 * 2, 5.5 \\ 1 From Master Where Code = 1",
         {"3|-3|1|4|6"}},
        {"Top n", "Select Top 2 Name From Master Order By Name Desc", {"Sundry Debtors", "Shyam"}},
        {"Top in a subquery",
         "Select Name From Master Where Code In (Select Top 1 MasterCode1 From Trans2 Order By VchDate)",
         {"Ram"}},
        {"Top in a UNION branch",
         "Select Name From Master Where Code = 4 Union All Select Top 1 Name From Master Order By Name",
         {"50% Off_Sale", "Cash"}},
        {"UNION whose branches have their own ORDER BY",
         "Select Code, Name From Master Where Code = 2 Order By Name Union Select Code, Name From Master "
         "Where Code = 3 "
         "Order By Code Desc",
         {"3|Shyam", "2|Ram"}},
        {"UNION sorts text without regard to case",
         "Select 'apple' as N From Master Where Code = 1 Union All Select Name From Master Where Code In (2, "
         "4) Order By N",
         {"apple", "Cash", "Ram"}},
        {"an expression sorts without regard to case",
         "Select Name From Master Where Code In (2, 4) Order By IIf(Code = 2, 'apple', Name)",
         {"Ram", "Cash"}},
        {"RIGHT JOIN",
         "Select Trans2.VchCode, Master.Name From Master RIGHT JOIN Trans2 ON Master.Code = "
         "Trans2.MasterCode1 "
         "Order By Trans2.VchCode",
         {"1|Ram", "2|Ram", "3|Shyam", "4|Null"}},
        {"RIGHT JOIN of a join",
         "Select M2.Code, Count(Trans2.VchCode) From (Master RIGHT JOIN Trans2 ON Master.Code = "
         "Trans2.MasterCode1) "
         "RIGHT JOIN Master AS M2 ON M2.Code = Master.Code Group By M2.Code",
         {"1|0", "2|2", "3|1", "4|0", "5|0"}},
        {"FULL JOIN",
         "Select Master.Code, Trans2.VchCode From Master FULL OUTER JOIN Trans2 ON Master.Code = "
         "Trans2.MasterCode1 "
         "Where Master.Code Is Null Or Master.Code >= 3 Order By Master.Code",
         {"Null|4", "3|3", "4|Null", "5|Null"}},
        {"Like with Jet's * and ?",
         "Select Code From Master Where Name Like 'R?m' Or Name Like 'Sh*'",
         {"2", "3"}},
        {"Like with % keeps _ and % as the builder writes them",
         "Select Code From Master Where Name Like '%Off%'",
         {"5"}},
        {"Like of a pattern without letters: a code path's digits, digits in a name",
         "Select Code From Master Where Master.CodeString Like '000001?00003' Or [Name] Like '50%' Order By Code",
         {"3", "5"}},
        {"Is Null, In, Between",
         "Select Code From Master Where D1 Is Null Or Code In (1, 2) And D1 Between 0 And 5",
         {"1", "2", "3"}},
        {"text compares without case",
         "Select Code From Master Where Name = 'RAM' Or 'abc' = 'ABC' And Code = 4",
         {"2", "4"}},
        {"date minus days",
         "Select VchCode From Trans2 Where iif(VchType = 31, VchDate - 1, VchDate) <= #04/01/2007#",
         {"1", "2"}},
        {"days between dates", "Select VchDate - #03/30/2007# From Trans2 Where VchCode = 1", {"2.0"}},
        {"IIf over IsNull of an aggregate",
         "Select IIf(IsNull(Sum(D1)), 0.5, Sum(D1)) From Master Where Code > 10",
         {"0.5"}},
        {"IIf evaluates only the branch it returns",
         "Select IIf(D1 Is Null, 'none', Mid(Name, D1 - 10)) From Master Where Code = 3",
         {"none"}},
        {"Left and Right",
         "Select Left(CodeString, 6), Right$(CodeString, 6) From Master Where Code = 2",
         {"000001|000002"}},
        {"First and Last",
         "Select MasterCode1, First(VchCode), Last(VchCode) From Trans2 Group By MasterCode1",
         {"2|1|2", "3|3|3", "99|4|4"}},
        {"format of a text, then arithmetic on it",
         "Select format(Value1 * 3, '0.00') - 1 From Trans2 Where VchCode = 3",
         {"-77.5"}},
        {"rows in the order they were written (rowid)",
         "Select VchCode From Trans2 Where VchType = 9 Order By Trans2.rowid Desc",
         {"4", "3", "1"}},
        {"the largest rowid is the last row written",
         "Select T.VchCode From Trans2 As T Where T.rowid = (Select Max(rowid) From Trans2)",
         {"4"}},
        {"group_concat of the values that are not Null",
         "Select group_concat(IIf(VchType = 9, VchCode, Null)) From Trans2 Where VchCode < 4",
         {"1,3"}},
        {"group_concat with the text written between the values",
         "Select group_concat(VchCode, ';') From Trans2 Where VchType = 9",
         {"1;3;4"}},
        {"substr of a date takes its stored form, from the start or from the end",
         "Select substr(VchDate, 6, 2), substr(VchDate, 1, 10), substr(VchDate, -8), substr(Name, 3) From Trans2 "
         "Inner Join Master On Master.Code = Trans2.MasterCode1 Where VchCode = 3",
         {"03|2008-03-31|00:00:00|yam"}},
        {"IIf giving a number on some rows and text on others sorts Null, the numbers, then the text",
         "Select Code From Master Order By IIf(Code > 3, Name, D1), Code",
         {"3", "1", "2", "5", "4"}},
        {"and the other way round when descending",
         "Select Code From Master Order By IIf(Code > 3, Name, D1) Desc, Code",
         {"4", "5", "2", "1", "3"}},
        {"a column a grouped select neither groups by nor sums is the value of its group's rows",
         "Select Trans2.MasterCode1, Master.Name, Sum(Value1), Master.Code From Trans2 Inner Join Master "
         "On Master.Code = Trans2.MasterCode1 Group By Trans2.MasterCode1",
         {"2|Ram|-50.0|2", "3|Shyam|-25.5|3"}},
        {"a grouped select sorted by the IIf it groups by",
         "Select IIf(VchType = 9, 'sale', 'other') As Kind, Count(*) From Trans2 "
         "Group By IIf(VchType = 9, 'sale', 'other') Order By IIf(VchType = 9, 'sale', 'other') Desc",
         {"sale|3", "other|1"}},
        {"Switch's values sorted the same way, Null where no condition holds",
         "Select Code From Master Order By Switch(Code = 1, 'b', Code = 2, 7, Code = 3, IIf(B1, 'A', 0)), Code",
         {"4", "5", "2", "3", "1"}},
        {"group_concat of each group, of texts, of only Nulls and of no row",
         "Select MasterCode1, group_concat(VchCode), group_concat(IIf(VchType = 31, VchCode, Null)) From Trans2 "
         "Group By MasterCode1 Order By MasterCode1",
         {"2|1,2|2", "3|3|Null", "99|4|Null"}},
        {"group_concat of texts and of no row",
         "Select group_concat(Name), (Select group_concat(VchCode) From Trans2 Where VchCode > 10) From Master "
         "Where Code < 4",
         {"Sundry Debtors,Ram,Shyam|Null"}},
    };
    return cases;
}

// For the case sorted by IIf(Code > 3, Name, D1) the keys of codes 1 to 5 are 0, 5, Null, 'Cash'
// and '50% Off_Sale'. Null comes first, then the numbers, then the text, which gives 3, 1, 2, 5,
// 4.
TEST_F(JetDialectDb, EachRuleGivesJetsRows)
{
    // The cases only read, so they can share one database and run in any order. EXPECT lets the
    // loop go on, so one run reports each rule that fails.
    for (const RowsCase& c : jetRuleCases())
        EXPECT_EQ(rows(QString::fromUtf8(c.jet)), c.expected) << c.rule;
}

// The same tables made through the connection, on the company file and on a server: every
// rule gives the same rows on both, read through the record set the program reads.
class JetRulesOnEachStorage : public ::testing::TestWithParam<dbStorage>
{
protected:
    // Members are destroyed in reverse order, so the connection goes first, then the company, and
    // the directory with its file is removed last. Keep db declared below the other two.
    QTemporaryDir dir;
    // Set only for the server storage. It is a member so that it lives as long as the connection
    // opened from it.
    std::unique_ptr<testserver::Company> company;
    std::shared_ptr<dbConnection> db;

    // Ends with the same tables and rows on both storages. A fatal failure here skips the test
    // body, but TearDown still runs, possibly with db null.
    void SetUp() override
    {
        if (GetParam() == dbStorage::Server) {
            company = std::make_unique<testserver::Company>();
            ASSERT_FALSE(testserver::connectionText().isEmpty());
            db = company->open();
        } else {
            ASSERT_TRUE(dir.isValid());
            // The key belongs to the path of this test's own new directory. The provider is told
            // to forget before the key is asked for and again in TearDown, so one test does not
            // lean on the key of another.
            dbKeyProvider::forget();
            db = dbConnection::create();
            db->open(dir.filePath("Data.db"), dbKeyProvider::key(dir.path()));
        }
        // Types and values are written in Jet's words here (Long, Text(50), YesNo, True,
        // #04/01/2007#), because the statements go through the connection. The tables therefore
        // depend on the translation of Create and Insert too, and a fault there shows up in each
        // case.
        db->execute("CREATE TABLE Master (Code Long, Name Text(50), ParentGrp Long, MasterType Long, "
                    "CodeString Text(50), D1 Double, B1 YesNo)");
        db->execute("CREATE TABLE Trans2 (VchCode Long, VchDate DateTime, VchType Long, Value1 Double, "
                    "MasterCode1 Long, I1 Long)");
        // The same five rows as in JetDialectDb, with True for -1 and False for 0. The expected
        // rows are shared, so a value changed here alone makes the two fixtures disagree.
        const char* const masters[] = {"1, 'Sundry Debtors', 0, 1, '000001', 0, True",
                                       "2, 'Ram', 1, 2, '000001000002', 5, False",
                                       "3, 'Shyam', 1, 2, '000001000003', Null, True",
                                       "4, 'Cash', 0, 2, '000004', 2.5, False",
                                       "5, '50% Off_Sale', 0, 2, '000005', 1, False"};
        for (const char* m : masters)
            db->execute(QStringLiteral("INSERT INTO Master VALUES (%1)").arg(QLatin1String(m)));
        const char* const vouchers[] = {"1, #04/01/2007#, 9, -100, 2, 7", "2, #04/02/2007#, 31, 50, 2, 2",
                                        "3, #03/31/2008#, 9, -25.5, 3, -3", "4, #04/01/2008#, 9, 10, 99, 0"};
        for (const char* v : vouchers)
            db->execute(QStringLiteral("INSERT INTO Trans2 VALUES (%1)").arg(QLatin1String(v)));
    }
    void TearDown() override
    {
        // db is still null when SetUp stopped at one of its assertions.
        if (db)
            db->close();
        dbKeyProvider::forget();
    }

    // The rows as "a|b|c", Null as "Null", each value written as the file's SQLite writes it
    // as text (a real with its point), so that the table of cases serves both tests.
    QStringList rows(const QString& jetSql)
    {
        QStringList out;
        // The connection reports errors by throwing. They are turned into a recorded failure here,
        // so that one bad statement does not end the loop over the rest of the cases; rows read
        // before the error are still returned.
        try {
            auto rs = db->query(jetSql);
            // A new record set already stands on its first row, and one without rows is at its end
            // from the start, so the test comes before the first read.
            for (; !rs->isEOF(); rs->MoveNext()) {
                QStringList row;
                for (int i = 0; i < rs->FieldCount(); ++i) {
                    // The type of the value decides its text. A Yes/No value comes back as a Bool
                    // and is written as -1 or 0, the numbers the other fixture stores, and a date
                    // is written in the form the SQLite text has.
                    const QVariant v = rs->Value(i);
                    if (!v.isValid() || v.isNull())
                        row << QStringLiteral("Null");
                    else if (v.typeId() == QMetaType::Double) {
                        // Fifteen significant digits, as SQLite writes a real. Qt leaves out the
                        // point of a whole number, so -50 becomes "-50" and gets ".0" to match the
                        // expected "-50.0". A number in exponent form is left as it is.
                        QString number = QString::number(v.toDouble(), 'g', 15);
                        if (!number.contains(QLatin1Char('.')) && !number.contains(QLatin1Char('e')))
                            number += QLatin1String(".0");
                        row << number;
                    } else if (v.typeId() == QMetaType::QDateTime)
                        row << v.toDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
                    else if (v.typeId() == QMetaType::Bool)
                        row << (v.toBool() ? QStringLiteral("-1") : QStringLiteral("0"));
                    else
                        row << v.toString();
                }
                out << row.join(QLatin1Char('|'));
            }
        } catch (const std::exception& e) {
            // The statement is translated once more for the storage under test, so that the
            // message shows the SQL beside the Jet text it came from.
            ADD_FAILURE() << e.what() << "\n  Jet: " << qPrintable(jetSql) << "\n  as run: "
                          << qPrintable(JetDialect::Translate(jetSql, GetParam()));
        }
        return out;
    }
};

// The Switch case shows the mixed order again: codes 4 and 5 meet no condition and give Null, code
// 2 gives 7, code 3 has B1 true and gives 'A', and code 1 gives 'b', so the rows come as 4, 5, 2,
// 3, 1.
TEST_P(JetRulesOnEachStorage, EachRuleGivesJetsRows)
{
    for (const RowsCase& c : jetRuleCases())
        EXPECT_EQ(rows(QString::fromUtf8(c.jet)), c.expected) << c.rule;
}

TEST_P(JetRulesOnEachStorage, JoinedColumnsOfOneNameAreNamedAsJetNamesThem)
{
    // Two selected columns are called Name, so each keeps its table or alias in front. Code occurs
    // once in the list and loses its prefix, although both joined tables have such a column.
    auto rs = db->query("SELECT Master.Name, Master_1.Name, Master.Code FROM Master  LEFT JOIN Master As Master_1 "
                        "ON Master.ParentGrp = Master_1.Code  WHERE  (Master.Code = 2)");
    ASSERT_EQ(rs->FieldCount(), 3);
    EXPECT_EQ(rs->fieldName(0), "Master.Name");
    EXPECT_EQ(rs->fieldName(1), "Master_1.Name");
    EXPECT_EQ(rs->fieldName(2), "Code");
    // The prefixed name also works for looking a value up. Ram's ParentGrp is 1, so the joined row
    // is Sundry Debtors.
    EXPECT_EQ(rs->Value("Master_1.Name").toString(), "Sundry Debtors");
    // Typed as the columns are: a date, Yes/No and a number read back as themselves.
    auto typed = db->query("Select VchDate, VchCode From Trans2 Where VchCode = 2");
    EXPECT_EQ(typed->Value("VchDate").toDateTime(), QDateTime(QDate(2007, 4, 2), QTime(0, 0)));
    auto flags = db->query("Select B1, D1 From Master Where Code = 4");
    // The type is checked apart from the value, because a plain 0 would also read as false.
    EXPECT_EQ(flags->Value("B1").typeId(), QMetaType::Bool);
    EXPECT_FALSE(flags->Value("B1").toBool());
    EXPECT_EQ(flags->Value("D1").toDouble(), 2.5);
}

TEST_P(JetRulesOnEachStorage, DeleteStarAndBoundValuesWork)
{
    // Vouchers 1, 3 and 4 have type 9, so execute returns 3, the number of rows deleted, and only
    // voucher 2 is left.
    EXPECT_EQ(db->execute("Delete * From Trans2 Where VchType = ?", {9}), 3);
    EXPECT_EQ(rows("Select VchCode From Trans2"), QStringList{"2"});
    // The bound pattern s% matches Sundry Debtors and Shyam whatever their case; Code > 1 then
    // leaves Shyam alone. Bound values are taken in the order of the question marks.
    EXPECT_EQ(db->query("Select Name From Master Where Name Like ? And Code > ?", {QStringLiteral("s%"), 1})
                  ->Value(0)
                  .toString(),
              "Shyam");
    // The star may also carry the table's name. With no Where it removes the remaining voucher.
    db->execute("Delete Trans2.* From Trans2");
    EXPECT_TRUE(rows("Select VchCode From Trans2").isEmpty());
}

// A + after a bound value adds, as the upgrade of the codes of groups writes it: the same rows
// on the file and on a server.
TEST_P(JetRulesOnEachStorage, APlusAfterABoundValueAdds)
{
    // In the first case ? + 1 is 6 + 1, and the text of 000001000002 from its seventh character is
    // 000002. If the + were dropped, the statement would break or give other rows. The second case
    // has the + on either side of the bound value, with and without blanks, and the third has a
    // leading + that changes nothing: 10 + 3 is 13.
    const struct
    {
        const char* jet;
        QVariantList values;
        QStringList expected;
    } cases[] = {
        {"Select substr(CodeString, ? + 1) From Master Where Code = ?", {6, 2}, {"000002"}},
        {"Select Code From Master Where Code = ? + 1 Or Code = 3+? Order By Code", {1, 1}, {"2", "4"}},
        {"Select ? + Code From Master Where Code = +?", {10, 3}, {"13"}},
    };
    for (const auto& c : cases) {
        QStringList got;
        try {
            for (auto rs = db->query(c.jet, c.values); !rs->isEOF(); rs->MoveNext())
                got << rs->Value(0).toString();
        } catch (const std::exception& e) {
            ADD_FAILURE() << e.what();
        }
        // Compared after the catch, so a statement that throws also shows its translation and the
        // rows it gave before that.
        EXPECT_EQ(got, c.expected) << c.jet << "\n  as run: " << qPrintable(JetDialect::Translate(c.jet, GetParam()));
    }
    // The upgrade's own statement: the code string's head replaced, its tail kept.
    EXPECT_EQ(db->execute("UPDATE Master SET CodeString = ? || substr(CodeString, ? + 1) WHERE substr(CodeString, 1, ?) = ?",
                          {QStringLiteral("000009"), 6, 6, QStringLiteral("000001")}),
              3);
    EXPECT_EQ(rows("Select CodeString From Master Where ParentGrp = 1 Or Code = 1 Order By Code"),
              (QStringList{"000009", "000009000002", "000009000003"}));
}

// Names that differ by a sign, a digit, the case of a letter or an accent come in one order on
// both storages: A to Z read as a to z, then by their codes (' - digits _ letters, an accented
// letter after z), sorted by the column, by an expression of it and as a comparison reads them.
TEST_P(JetRulesOnEachStorage, NamesSortByTheirCodesWithoutRegardToCase)
{
    db->execute("CREATE TABLE Names (Code Long, Name Text(50))");
    // The position in this list is also the row's Code. Letters are read as small ones, which puts
    // _ before them: Baker_s comes before bakers, where capitals would put it after. Digits go one
    // by one, so baker10 comes before Baker2. Accented letters are not folded, so the capital
    // accented Eclair comes before the small one.
    const QStringList sorted = {
        QStringLiteral("Baker's"), QStringLiteral("Baker-s"),     QStringLiteral("baker10"),
        QStringLiteral("Baker2"),  QStringLiteral("Baker_s"),     QStringLiteral("bakers"),
        QStringLiteral("BAKERT"),  QStringLiteral("Bz"),          QStringLiteral("B\u00e4ker"),
        QStringLiteral("Eclair"),  QStringLiteral("\u00c9clair"), QStringLiteral("\u00e9clair")};
    // Written in another order than they sort in.
    const int written[] = {9, 4, 0, 11, 6, 2, 10, 7, 1, 5, 3, 8};
    // Each position of the list has to occur once in written; a name added to the list without its
    // position there would never be inserted. The shuffled order keeps a missing sort from passing
    // by luck.
    for (int i : written)
        db->execute("INSERT INTO Names (Code, Name) VALUES (?, ?)", {i, sorted[i]});
    // The expected slices follow from the positions. Names below 'Baker_s', at position 4, are the
    // first four. From 'eclair' on there are the last three, as the accented ones sort after z.
    // Order By Code gives the sorted order too, because Code is the position. 'BAKERS' equals only
    // the name at position 5.
    const struct
    {
        const char* how;
        const char* jet;
        QStringList expected;
        // Empty unless the case binds a value, so the other cases can leave it out.
        QVariantList values = {};
    } cases[] = {
        {"the column", "Select Name From Names Order By Name", sorted},
        {"the column, last first", "Select Name From Names Order By Name Desc",
         QStringList(sorted.rbegin(), sorted.rend())},
        {"a concatenation", "Select Name From Names Order By Name & ''", sorted},
        {"a function of the column", "Select Name From Names Order By Trim(Name), Code", sorted},
        {"a comparison", "Select Name From Names Where Name < 'Baker_s' Order By Name", sorted.mid(0, 4)},
        {"a comparison with a bound value",
         "Select Name From Names Where Name >= ? Order By Code",
         sorted.mid(9),
         {QStringLiteral("eclair")}},
        {"a UNION with a literal",
         "Select Name From Names Where Code < 2 Union Select 'Baker' & '_s' "
         "From Names Where Code = 0 Order By Name",
         QStringList{sorted[0], sorted[1], sorted[4]}},
        {"the same name in another case", "Select Name From Names Where Name = 'BAKERS'", sorted.mid(5, 1)},
    };
    for (const auto& c : cases) {
        QStringList got;
        for (auto rs = db->query(c.jet, c.values); !rs->isEOF(); rs->MoveNext())
            got << rs->Value(0).toString();
        // Joined to a single standard string so that a failure prints the whole order in readable
        // form.
        EXPECT_EQ(got.join(QLatin1String(" | ")).toStdString(),
                  c.expected.join(QLatin1String(" | ")).toStdString())
            << c.how << "\n  as run: " << qPrintable(JetDialect::Translate(c.jet, GetParam()));
    }
}

// Runs each TEST_P of the fixture once per storage. The lambda ends the test names in File or
// Server instead of a number.
INSTANTIATE_TEST_SUITE_P(Storages, JetRulesOnEachStorage, ::testing::Values(dbStorage::File, dbStorage::Server),
                         [](const auto& info) { return info.param == dbStorage::File ? "File" : "Server"; });

TEST_F(JetDialectDb, DeleteStarRemovesTheRows)
{
    // Called only for its effect; an error in the statement is still reported from inside rows().
    rows(QStringLiteral("Delete * From Trans2 Where VchType = 9"));
    EXPECT_EQ(rows(QStringLiteral("Select VchCode From Trans2")), QStringList{"2"});
    rows(QStringLiteral("Delete Trans2.* From Trans2"));
    EXPECT_TRUE(rows(QStringLiteral("Select VchCode From Trans2")).isEmpty());
}

TEST_F(JetDialectDb, IdentityIsTheLastInsertedRow)
{
    // Code is not a primary key here, so the identity is SQLite's own rowid. SetUp writes five
    // rows, which makes this one the sixth; that its Code is 6 as well is a matter of the data.
    // last_insert_rowid belongs to the connection, so both statements must use the same handle.
    rows(QStringLiteral("Insert Into Master (Code, Name) Values (6, 'Bank')"));
    EXPECT_EQ(rows(QStringLiteral("SELECT @@IDENTITY")), QStringList{"6"});
}

TEST_F(JetDialectDb, JoinedColumnsOfOneNameAreNamedAsJetNamesThem)
{
    QStringList names;
    const QStringList got =
        rows(QStringLiteral(
                 "SELECT Master.Name, Master_1.Name, Master.Code FROM Master  LEFT JOIN Master As Master_1 "
                 "ON Master.ParentGrp = Master_1.Code  WHERE  (Master.Code = 2)"),
             &names);
    EXPECT_EQ(names, (QStringList{"Master.Name", "Master_1.Name", "Code"}));
    EXPECT_EQ(got, QStringList{"Ram|Sundry Debtors|2"});

    // Names go by the selected columns, not by the tables joined: Code, Name and VchCode occur
    // once each and stay short, even though Master is joined twice.
    rows(QStringLiteral(
             "Select Master.Code, M.Name, Trans2.VchCode From Master, Master As M, Trans2 Where 1 = 0"),
         &names);
    EXPECT_EQ(names, (QStringList{"Code", "Name", "VchCode"}));
}

TEST(JetDialect, TranslationText)
{
    // The whole text is compared, so blanks and the case of words count: what needs no change must
    // come out letter by letter, double blanks included. Top 1 becomes a LIMIT 1 at the end, and /
    // gets a factor of 1.0, because SQLite divides two integers as integers and 7 / 2 would give
    // 3. An apostrophe inside a double-quoted text is doubled when the quotes become single.
    const struct
    {
        const char* jet;
        const char* sqlite;
    } cases[] = {
        {"SELECT Code, Name FROM Master  WHERE  (MasterType = 8)  ORDER BY Name",
         "SELECT Code, Name FROM Master  WHERE  (MasterType = 8)  ORDER BY Name"},
        {"INSERT INTO Trans2 (VchDate, B1) VALUES (#07/27/2007 14:05:09#, True)",
         "INSERT INTO Trans2 (VchDate, B1) VALUES ('2007-07-27 14:05:09', -1)"},
        {"Delete * from Temp", "Delete from Temp"},
        {"Select Top 1 D2 as Price From Trans2 Order By VchDate Desc",
         "Select D2 as Price From Trans2 Order By VchDate Desc LIMIT 1"},
        {"Update Master Set CodeString = '000181' & Right(CodeString,LEN(CodeString)-6) Where Code = 3",
         "Update Master Set CodeString = jet_concat('000181', jet_right(CodeString,LEN(CodeString)-6)) Where "
         "Code = 3"},
        {"Select a / b From t", "Select a * 1.0 / b From t"},
        {"Select Name From Master Where Name = \"It's\"",
         "Select Name From Master Where Name = 'It''s' COLLATE NOCASE"},
        // Quoted text and bracketed names are left alone.
        {"Select [Item & Name], 'a & b / #01/01/2007# True \"x\"' From [My Table]",
         "Select [Item & Name], 'a & b / #01/01/2007# True \"x\"' From [My Table]"},
        {"SELECT @@IDENTITY", "SELECT last_insert_rowid()"},
        {"Select Sum(IIf(Value1 < 0, -Value1, 0)), Switch(a = 1, 'x', True, 'y') From t",
         "Select Sum(CASE WHEN Value1 < 0 THEN -Value1 ELSE 0 END), CASE WHEN a = 1 THEN 'x' WHEN -1 THEN "
         "'y' END From t"},
    };
    // Without a second argument Translate writes the SQL for the file's SQLite.
    for (const auto& c : cases)
        EXPECT_EQ(JetDialect::Translate(QString::fromUtf8(c.jet)), QString::fromUtf8(c.sqlite)) << c.jet;
}

// Where a server differs from the file, the dialect writes the server's text.
TEST(JetDialect, TranslationTextForAServer)
{
    // The expected text is PostgreSQL's. Question marks become $1, $2 in the order they stand.
    // Bracketed names become quoted and lower case, because PostgreSQL folds unquoted names to
    // lower case but takes quoted ones literally. It also sorts Null as the largest value, so
    // NULLS FIRST is added when ascending and NULLS LAST when descending to keep Null lowest, as
    // in SQLite. A Union is wrapped in a subquery before it is sorted, since its own Order By may
    // name result columns but not hold expressions.
    const struct
    {
        const char* jet;
        const char* server;
    } cases[] = {
        {"INSERT INTO Trans2 (VchDate, B1) VALUES (#07/27/2007 14:05:09#, True)",
         "INSERT INTO Trans2 (VchDate, B1) VALUES (TIMESTAMP '2007-07-27 14:05:09', -1)"},
        {"Select [Item Name] From [My Table] Where Code = ? And Name Like ?",
         "Select \"item name\" From \"my table\" Where Code = $1 And Name ILIKE $2"},
        {"Select a / b, Name & '*' From t Order By a Desc, Name",
         "Select a * float8 '1' / b, jet_concat(jet_str(Name), jet_str('*')) From t Order By a Desc NULLS LAST, Name NULLS FIRST"},
        {"Select IIf(B1, Left(Name, 2), Format(D1, '0.00')) From t", 
         "Select CASE WHEN jet_true(B1) THEN jet_left(Name, 2) ELSE jet_format(D1, '0.00') END From t"},
        {"Select Name From t Where Name = 'ram'", "Select Name From t Where Name = CAST('ram' AS citext)"},
        // A column matched against a pattern without letters is matched as its text; one with a
        // letter, a bound pattern, Not Like and an expression keep ILIKE.
        {"Select Code From t Where t.CodeString Like '000001%' And Name Like 'R%' And Code Like ? "
         "And Alias Not Like '1%' And D1 + 1 Like '2%'",
         "Select Code From t Where t.CodeString::text LIKE '000001%' And Name ILIKE 'R%' And Code ILIKE $1 "
         "And Alias Not ILIKE '1%' And D1 + 1 ILIKE '2%'"},
        {"SELECT @@IDENTITY", "SELECT lastval()"},
        // What statements take from SQLite itself: an index hint, a unary +, IFNULL, Total, a
        // LIMIT of their own, a UNION sorted by a column named with its table.
        {"Select Count(*) From Trans2 INDEXED BY Trans2__REPORT_08 Where +VchDate >= ? And Code = +1",
         "Select Count(*) From Trans2 Where VchDate >= $1 And Code = 1"},
        {"Select IFNULL(Name, ''), Total(Value1) From t Order By Code LIMIT 1",
         "Select COALESCE(Name, ''), jet_total(Value1) From t Order By Code NULLS FIRST LIMIT 1"},
        {"Select Count(*) From (Select Distinct Name From t)",
         "Select Count(*) From (Select DISTINCT Name From t) AS dv_from6"},
        {"Select t.a From t Union Select u.a From u Order By t.a",
         "SELECT * FROM (Select t.a From t Union Select u.a From u) AS dv_union Order By jet_order(a) NULLS FIRST"},
        {"Select Code, Name From t Union All Select Code, Name From u Order By Name, 1 Desc",
         "SELECT * FROM (Select Code, Name From t Union All Select Code, Name From u) AS dv_union "
         "Order By jet_order(Name) NULLS FIRST, 1 Desc NULLS LAST"},
        // SQLite's rowid, group_concat and INSERT OR IGNORE.
        {"Select Trans2.rowid, Max(rowid), group_concat(VchCode) From Trans2 Order By CM3, rowid",
         "Select jet_rowid(Trans2.ctid), Max(jet_rowid(ctid)), jet_group_concat(VchCode) From Trans2 Order By CM3 "
         "NULLS FIRST, jet_rowid(ctid) NULLS FIRST"},
        {"INSERT OR IGNORE INTO Master (Code, Name) VALUES (?, 'x')",
         "INSERT INTO Master (Code, Name) VALUES ($1, 'x') ON CONFLICT DO NOTHING"},
    };
    // The second argument picks the server's text; the same Jet statement gives other SQL without
    // it.
    for (const auto& c : cases)
        EXPECT_EQ(JetDialect::Translate(QString::fromUtf8(c.jet), dbStorage::Server), QString::fromUtf8(c.server))
            << c.jet;
}

// A + after a value adds to it on a server as on the file; only a + that starts an operand is
// SQLite's index hint, dropped there.
TEST(JetDialect, PlusAfterAValueAddsOnAServer)
{
    // What stands before the + decides. After something that ends a value (a name, a number, a
    // text, a bound value, a closing parenthesis, Null or the End of a Case) it is an addition and
    // stays. At the start, or after an opening parenthesis, a comma, a comparison, a logic word or
    // another operator, it begins an operand and goes: a - +1 becomes a - 1.
    const struct
    {
        // Names what precedes the + and is used only in the failure message.
        const char* before;
        const char* jet;
        const char* server;
    } cases[] = {
        {"a bound value", "Select substr(CodeString, ? + 1) From t", "Select jet_substr(CodeString, $1 + 1) From t"},
        {"a bound value without blanks", "Select ?+1, ?+? From t", "Select $1+1, $2+$3 From t"},
        {"a closing parenthesis", "Select Len(Name) + 1 From t", "Select jet_len(Name) + 1 From t"},
        {"a bracketed name", "Select [Item Code] + 1 From t", "Select \"item code\" + 1 From t"},
        {"a name", "Select D1 + D2 From t", "Select D1 + D2 From t"},
        {"a name of a table's column", "Select t.D1 + 1 From t", "Select t.D1 + 1 From t"},
        {"a number", "Select 1 + D1 From t", "Select 1 + D1 From t"},
        {"a text", "Select '1' + D1 From t", "Select '1' + D1 From t"},
        {"a double-quoted text", "Select \"1\" + D1 From t", "Select '1' + D1 From t"},
        {"Null", "Select Null + 1 From t", "Select Null + 1 From t"},
        {"the end of a CASE", "Select CASE WHEN a = 1 THEN 2 END + 1 From t",
         "Select CASE WHEN a = 1 THEN 2 END + 1 From t"},
        // Unary: the index hint, dropped.
        {"the start", "+1", "1"},
        {"an opening parenthesis", "Select Count(*) From t Where (+VchDate >= ?)",
         "Select Count(*) From t Where (VchDate >= $1)"},
        {"a comma", "Select Max(a, +b) From t", "Select Max(a, b) From t"},
        {"a comparison", "Select a From t Where Code = +? And D1 > +1", "Select a From t Where Code = $1 And D1 > 1"},
        {"a logic word", "Select a From t Where a = 1 And +VchDate < ?", "Select a From t Where a = 1 And VchDate < $1"},
        {"another operator", "Select a - +1, ? * +2 From t", "Select a - 1, $1 * 2 From t"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(JetDialect::Translate(QString::fromUtf8(c.jet), dbStorage::Server).toStdString(), c.server)
            << "after " << c.before << ": " << c.jet;
        // The file's SQLite takes the statement as written.
        EXPECT_EQ(JetDialect::Translate(QString::fromUtf8(c.jet)).count(QLatin1Char('+')),
                  QString::fromUtf8(c.jet).count(QLatin1Char('+')))
            << "after " << c.before << ": " << c.jet;
    }
}

TEST(JetDialect, DateLiterals)
{
    // Month first is tried before day first: 04/01/2007 is the first of April, while 27/07/2007
    // can only be the 27th of July. A two-digit year may fall in either century, 07 as 2007 and 45
    // as 1945. A time alone gets Jet's day zero, 1899-12-30. An hour of 13 with PM is refused, as
    // is 25.
    const struct
    {
        // The text between the two # signs, without them.
        const char* literal;
        // The form dates are stored in, always with a time. An empty text means that the literal
        // is not a date.
        const char* stored;
    } cases[] = {
        {"04/01/2007", "2007-04-01 00:00:00"},
        {"07/27/2007 14:05:09", "2007-07-27 14:05:09"},
        {"7/27/2007 2:05:09 PM", "2007-07-27 14:05:09"},
        {"27/07/2007", "2007-07-27 00:00:00"}, // day first only when month first is impossible
        {"2007-04-01", "2007-04-01 00:00:00"},
        {"04-01-2007", "2007-04-01 00:00:00"}, // month first with "-", as the balance sheet writes it
        {"03-31-2008", "2008-03-31 00:00:00"},
        {"02-30-2008", ""},
        {"1-Apr-2007", "2007-04-01 00:00:00"},
        {"Apr 1, 2007", "2007-04-01 00:00:00"},
        {"04/01/07", "2007-04-01 00:00:00"},
        {"04/01/45", "1945-04-01 00:00:00"},
        {"14:05", "1899-12-30 14:05:00"},
        {"02/30/2007", ""}, // no such day
        {"13/13/2007", ""},
        {"07/27/2007 25:00:00", ""},
        {"07/27/2007 13:00 PM", ""},
        {"abc", ""},
        {"", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(JetDialect::DateLiteralText(QString::fromUtf8(c.literal)), QString::fromUtf8(c.stored))
            << c.literal;
}

TEST(JetDialect, MalformedStatementsNeverCrash)
{
    // Statements cut off or unbalanced at places where the translator has to look ahead or find a
    // partner: an open quote, bracket, # or parenthesis, and a Top, Join, Union or operator with
    // nothing after it.
    const char* cases[] = {"",
                           "   ",
                           "(",
                           ")",
                           "Select (",
                           "Select 'abc",
                           "#",
                           "#12/",
                           "[abc",
                           "a & & b",
                           "Select Top",
                           "Delete *",
                           "&",
                           "Select * From A RIGHT JOIN",
                           "Select Top 1 From",
                           "Select x From (a RIGHT JOIN b",
                           "Union",
                           "Select 1 Union",
                           "Select a - From t",
                           "Select ((((((1"};
    for (const char* c : cases) {
        const QString in = QString::fromUtf8(c);
        // No particular translation is expected. The result may be blank only if the statement
        // was, so a broken statement must not vanish into an empty one.
        EXPECT_EQ(JetDialect::Translate(in).trimmed().isEmpty(), in.trimmed().isEmpty()) << c;
    }
}

} // namespace
