/*
 * Checks what creating a company leaves on disk and in the database: tables, keys, defaults,
 * default rows, progress reports and the result of a failed attempt. The CreateCompany tests start
 * from a company the fixture has already made and query its rows or change them. The
 * CreateCompanyFresh tests start without one and call CreateTestCompany themselves, so they can
 * prepare the data directory or listen to the hub first. Many expected values depend on the two
 * dates given at creation, here a year from 01/04/2007 and a current date of 15/06/2007.
 */
#include "support/CompanyFixture.h"

#include "clsCompanySchema.h"
#include "clsDataManager.h"
#include "clsInformation.h"
#include "dvError.h"
#include "db/dbCatalog.h"
#include "db/dbConnection.h"
#include "db/dbKeyProvider.h"
#include "db/dbRecordset.h"
#include "IMainWindow.h"
#include "modBusy.h"
#include "modCreateCompany.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>

#include <gtest/gtest.h>
#include <sqlite3.h>

namespace {

// Returns the first column of each row as text, in the statement's order, so a caller expecting
// several rows needs an ORDER BY. A null becomes empty text and no rows give an empty list.
QStringList column(dbConnection& db, const QString& sql)
{
    QStringList values;
    for (auto rs = db.query(sql); !rs->isEOF(); rs->MoveNext())
        values << rs->Value(0).toString();
    return values;
}

// Reads one remembered value by its kind and what it is remembered on. The index on these two
// columns is not unique, so if a pair were stored twice this would show just one of the rows.
QString entry(dbConnection& db, const QString& type, const QString& on)
{
    return db.scalar(QStringLiteral("SELECT CONFIG_VALUE FROM ENTRY_CONFIG WHERE CONFIG_TYPE = ? AND CONFIG_ON = ?"),
                     {type, on})
        .toString();
}

// Stands in for the main window and records what the creation reports. Texts from ShowBusy and
// StepBusy go into one list in order of arrival; steps without a text are only counted.
class CountingBusy : public IMainWindow
{
public:
    void ShowBusy(const QString& text) override { shown << text; }
    void StepBusy(const QString& text) override { shown << text; }
    void StepBusyNoText() override { ++steps; }
    void HideBusy() override {}
    QStringList shown;
    int steps = 0;
};

// The lines of SQLite's plan for a Jet statement.
QStringList queryPlan(dbConnection& db, const QString& jetSql)
{
    // The plan is asked for the translated statement, since SQLite cannot parse Jet forms such as
    // #04/01/2007#.
    const QByteArray sql = ("EXPLAIN QUERY PLAN " + dbConnection::translate(jetSql)).toUtf8();
    sqlite3_stmt* stmt = nullptr;
    // An ASSERT cannot be used in a function that returns a value, so a failed prepare only
    // records the failure; the loop below therefore tests stmt for null.
    EXPECT_EQ(sqlite3_prepare_v2(db.handle(), sql.constData(), -1, &stmt, nullptr), SQLITE_OK) << sql.constData();
    QStringList lines;
    // Column 3 of EXPLAIN QUERY PLAN holds the readable text; the columns before it are numbers
    // that link the plan's steps.
    while (stmt && sqlite3_step(stmt) == SQLITE_ROW)
        lines << QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(stmt, 3)));
    // Finalizing a null statement does nothing, so this line also serves a failed prepare.
    sqlite3_finalize(stmt);
    return lines;
}

} // namespace

using CreateCompany = CompanyTest;

// Compares the file with the schema's own list, names and order of columns included, then
// spot-checks types and sizes against literals that do not come from that list.
TEST_F(CreateCompany, HasTheTwentyNineTablesWithTheirColumns)
{
    const QStringList tables = db().catalog().tables();
    EXPECT_EQ(tables.size(), 29);
    for (const clsCompanySchema::Table& table : clsCompanySchema::Tables()) {
        ASSERT_TRUE(db().catalog().tableExists(table.name)) << table.name.toStdString();
        const auto columns = db().catalog().columns(table.name);
        // Must stop the test on a mismatch, because the loop below uses one index for both lists.
        ASSERT_EQ(columns.size(), table.columns.size()) << table.name.toStdString();
        for (size_t i = 0; i < columns.size(); ++i)
            EXPECT_EQ(columns[i].name, table.columns[i].name) << table.name.toStdString();
    }
    struct Case { const char* table; const char* column; dbJetType type; int size; };
    const Case cases[] = {
        {"Master", "CodeString", dbJetType::Text, 50},   {"Master", "B11", dbJetType::YesNo, 0},
        {"Trans2", "Narration", dbJetType::Memo, 0},     {"FinYear", "DT1", dbJetType::Date, 0},
        {"FinYear", "YearCode", dbJetType::Integer, 0},  {"PrintConfig", "S20", dbJetType::Text, 1},
        {"PrintConfig", "S51", dbJetType::Text, 10},     {"Trans22", "S3", dbJetType::Text, 30},
        {"Config1", "B11", dbJetType::YesNo, 0},         {"DocFormat", "S13", dbJetType::Memo, 0},
        {"Trans1", "D106", dbJetType::Double, 0},        {"Login", "Code", dbJetType::Long, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(db().catalog().columnType(c.table, c.column), c.type) << c.table << "." << c.column;
        // Only text columns have a size to compare; the 0 in the other cases is a filler.
        if (c.type == dbJetType::Text) {
            EXPECT_EQ(db().catalog().definedSize(c.table, c.column), c.size) << c.table << "." << c.column;
        }
    }
}

// Looks up each key of the schema in the catalog, counts both kinds, and then tries rows that the
// primary keys must refuse.
TEST_F(CreateCompany, HasThePrimaryKeysAndIndexes)
{
    int keys = 0, indexes = 0;
    for (const clsCompanySchema::Key& key : clsCompanySchema::Keys()) {
        bool found = false;
        for (const dbCatalog::Index& index : db().catalog().indexes(key.table)) {
            // The name may differ in case, but the kind must agree: a plain index bearing a
            // primary key's name is passed over and leaves found false.
            if (index.name.compare(key.name, Qt::CaseInsensitive) != 0 || index.primaryKey != key.primary)
                continue;
            found = true;
            EXPECT_EQ(index.columns.join(","), key.columns.join(",")) << key.table.toStdString();
            // Fails only for a plain index that is unique, which would refuse rows the schema
            // allows.
            EXPECT_FALSE(!key.primary && index.unique) << key.table.toStdString();
        }
        EXPECT_TRUE(found) << key.table.toStdString() << " " << key.name.toStdString();
        (key.primary ? keys : indexes)++;
    }
    EXPECT_EQ(keys, 11);
    EXPECT_EQ(indexes, 8);
    // Report indexes stand for the account lines' first index, the voucher lines' index, the
    // day book's and the ledger's.
    for (const char* retired : {"INDEX_01", "INDEX_02", "REPORT_02", "REPORT_04"})
        EXPECT_FALSE(db().catalog().indexExists("Trans2", retired)) << retired;
    EXPECT_TRUE(db().catalog().indexes("Trans3").empty());
    // The remembered values only by their kind and what they are remembered on.
    const auto remembered = db().catalog().indexes("ENTRY_CONFIG");
    // Must hold before front() is called, which is undefined on an empty list.
    ASSERT_EQ(remembered.size(), 1u);
    EXPECT_EQ(remembered.front().columns.join(","), "CONFIG_TYPE,CONFIG_ON");
    EXPECT_FALSE(remembered.front().unique);

    // The keys hold: a second balance row of one master, year and kind is refused.
    EXPECT_THROW(db().execute("INSERT INTO Trans21 (MasterCode, MasterType, S1, S2) VALUES (56, 2, '2007', 'OPBAL')"),
                 dvError);
    // Only the year differs from the refused row, which shows that S1 is part of the key.
    db().execute("INSERT INTO Trans21 (MasterCode, MasterType, S1, S2) VALUES (56, 2, '2008', 'OPBAL')");
    // The first insert has to succeed, so that the refusal of the second can only come from the
    // repeated pair.
    db().execute("INSERT INTO PrintConfig (MasterCode, MasterType) VALUES (5, 5)");
    EXPECT_THROW(db().execute("INSERT INTO PrintConfig (MasterCode, MasterType) VALUES (5, 5)"), dvError);
}

TEST_F(CreateCompany, AnOlderFileGainsTheExciseRegisterTableWithItsKeys)
{
    // Dropping the table turns the new file into one made before the table existed.
    db().catalog().dropTable("EXISE_DETAIL");
    ASSERT_FALSE(db().catalog().tableExists("EXISE_DETAIL"));
    clsCompanySchema::AddMissingTables(db());
    ASSERT_TRUE(db().catalog().tableExists("EXISE_DETAIL"));
    // The table must come back with its three indexes, not just its columns.
    EXPECT_EQ(db().catalog().indexes("EXISE_DETAIL").size(), 3u);
    // Numbers start at 0, so every row counts in the register sums; texts are left as written.
    db().execute("INSERT INTO EXISE_DETAIL (EXISE_DETAIL_CODE, EXISE_DETAIL_VOUCHER_TYPE) VALUES (1, NULL)");
    EXPECT_EQ(db().scalar("SELECT EXISE_DETAIL_BED_AMOUNT_DEBIT + EXISE_DETAIL_TRANS_CODE FROM EXISE_DETAIL").toInt(), 0);
    // Code 1 is already taken by the row above, so the refusal shows that the primary key was made
    // again and works.
    EXPECT_THROW(db().execute("INSERT INTO EXISE_DETAIL (EXISE_DETAIL_CODE) VALUES (1)"), dvError);
    // A file that has it is left alone.
    clsCompanySchema::AddMissingTables(db());
    // Still one row: the refused insert added nothing, and the second call did not make the table
    // anew.
    EXPECT_EQ(count("SELECT COUNT(*) FROM EXISE_DETAIL"), 1);
}

// Inserts rows that name only a few columns and reads what the others were given.
TEST_F(CreateCompany, ColumnsStartWithTheirDefaults)
{
    db().execute("INSERT INTO FinYear (Code, YearCode) VALUES (1, 2007)");
    auto rs = db().query("SELECT DT1, CM1, D1, I1 FROM FinYear");
    // A date has no starting value; an invalid and a null QVariant are both accepted as "nothing
    // there".
    EXPECT_FALSE(rs->Value("DT1").isValid() && !rs->Value("DT1").isNull());
    EXPECT_EQ(rs->Value("CM1").toInt(), 0);
    EXPECT_EQ(rs->Value("D1").toDouble(), 0.0);
    db().execute("INSERT INTO Master (Code) VALUES (1000)");
    rs = db().query("SELECT Name, C1, B2, D15 FROM Master WHERE Code = 1000");
    EXPECT_EQ(rs->Value("Name").toString(), QString());
    // A null would also read as empty text above, so this check tells a stored empty name from a
    // missing one.
    EXPECT_TRUE(rs->Value("Name").isValid());
    EXPECT_FALSE(rs->Value("B2").toBool());
    // Text columns keep their limits; a memo takes any length.
    EXPECT_THROW(db().execute("UPDATE Master SET Alias = ? WHERE Code = 1000", {QString(41, 'x')}), dvError);
    // Exactly 40 characters fit where 41 were refused, so the limit of Alias is neither lower nor
    // higher.
    db().execute("UPDATE Master SET Name = ?, Alias = ? WHERE Code = 1000", {QString(150, 'n'), QString(40, 'a')});
    db().execute("INSERT INTO Trans2 (VchCode, Narration) VALUES (1, ?)", {QString(3000, 'z')});
    EXPECT_EQ(db().scalar("SELECT Narration FROM Trans2").toString().size(), 3000);
}

// Checks the counts, some single rows, and then the path of every group and account against its
// parent's.
TEST_F(CreateCompany, WritesTheChartOfGroupsAndAccounts)
{
    EXPECT_EQ(count("SELECT COUNT(*) FROM Master WHERE MasterType = 1"), 30);
    EXPECT_EQ(count("SELECT COUNT(*) FROM Master WHERE MasterType = 2"), 45);
    // clsConstants has codes 30 and 31 as account groups, but a new company gets no rows for them,
    // so their paths read empty.
    EXPECT_EQ(count("SELECT COUNT(*) FROM Master WHERE Code IN (30, 31)"), 0);
    EXPECT_EQ(db().scalar("SELECT Name FROM Master WHERE Code = 56").toString(), "Cash");
    // Cash is 56 under group 4 under group 5: 000005, 000004 and 000056 joined.
    EXPECT_EQ(db().scalar("SELECT CodeString FROM Master WHERE Code = 56").toString(), "000005000004000056");
    EXPECT_EQ(db().scalar("SELECT Alias FROM Master WHERE Code = 2").toString(), "Bank OCC A/c");
    EXPECT_EQ(db().scalar("SELECT PrintName FROM Master WHERE Code = 69").toString(), "VAT Tax");
    EXPECT_EQ(column(db(), "SELECT Code FROM Master WHERE MasterType = 1 AND B1 = 0"), QStringList{"16"});
    EXPECT_EQ(column(db(), "SELECT Code FROM Master WHERE MasterType = 2 AND B1 <> 0 ORDER BY Code"),
              (QStringList{"56", "77", "78", "82"}));

    // Every path is the parent's path followed by the six-digit code.
    auto rs = db().query("SELECT m.Code AS C, m.ParentGrp AS P, m.CodeString AS S, p.CodeString AS PS "
                         "FROM Master AS m LEFT JOIN Master AS p ON p.Code = m.ParentGrp "
                         "WHERE m.MasterType IN (1, 2)");
    // Counts the rows compared, as a loop over an empty result would pass without checking
    // anything. The total must be the 30 groups and 45 accounts.
    int checked = 0;
    for (; !rs->isEOF(); rs->MoveNext(), ++checked) {
        // Pads with zeros on the left: 56 becomes 000056.
        const QString own = rs->Value("C").toString().rightJustified(6, '0');
        // A parent of 0 marks a top-level group, whose path is its own code alone. The LEFT JOIN
        // keeps such rows, which have no parent row to join; an inner join would drop them and the
        // count would fall short of 75.
        const QString expected = rs->Value("P").toInt() == 0 ? own : rs->Value("PS").toString() + own;
        EXPECT_EQ(rs->Value("S").toString(), expected) << rs->Value("C").toInt();
    }
    EXPECT_EQ(checked, 75);
}

// Counts the default masters by type, then reads single rows whose values tie one master to
// another.
TEST_F(CreateCompany, WritesTheOtherDefaultMasters)
{
    struct Case { int masterType; int rows; };
    // The type is added to the failure message, since all cases share this one check.
    for (const Case c : {Case{9, 8}, Case{12, 2}, Case{5, 1}, Case{8, 3}, Case{10, 1}, Case{11, 1}, Case{21, 39},
                         Case{13, 5}, Case{14, 5}, Case{51, 1}, Case{52, 1}, Case{53, 1}, Case{106, 2},
                         Case{101, 1}, Case{104, 1}})
        EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM Master WHERE MasterType = %1").arg(c.masterType)), c.rows)
            << c.masterType;
    EXPECT_EQ(count("SELECT COUNT(*) FROM VchMaster"), 22);
    EXPECT_EQ(db().scalar("SELECT Name FROM VchMaster WHERE Code = 23").toString(), "Consumpation");
    // Series: one per voucher type 2 to 40, the carrier's is 584.
    EXPECT_EQ(db().scalar("SELECT Code FROM Master WHERE MasterType = 21 AND ParentGrp = 34").toInt(), 584);
    // Together with the 39 rows counted for type 21, this shows that every series is named Main.
    EXPECT_EQ(count("SELECT COUNT(*) FROM Master WHERE MasterType = 21 AND Name = 'Main'"), 39);
    // The placeholders' names start with the control character 20.
    const QString placeholder = db().scalar("SELECT Name FROM Master WHERE Code = 524").toString();
    EXPECT_EQ(placeholder, QChar(20) + QStringLiteral(" N/A"));
    // Here count reads the statement's single value, the content of I5, and not a number of rows;
    // several checks below use it the same way.
    EXPECT_EQ(count("SELECT I5 FROM Master WHERE Code = 527"), 1);
    // Sales and purchase types post to the constants' accounts; quotes are kept.
    EXPECT_EQ(column(db(), "SELECT DISTINCT CM4 FROM Master WHERE MasterType = 13"), QStringList{"82"});
    // 82 and 78 are the constants' sales and purchase accounts. DISTINCT with a one-item list
    // means that no row of the type posts elsewhere.
    EXPECT_EQ(column(db(), "SELECT DISTINCT CM4 FROM Master WHERE MasterType = 14"), QStringList{"78"});
    EXPECT_EQ(db().scalar("SELECT C1 FROM Master WHERE Code = 501").toString(), "Against 'Full Tax'");
    EXPECT_EQ(db().scalar("SELECT CM2 FROM Master WHERE Code = 503").toInt(), 431);
    EXPECT_EQ(db().scalar("SELECT CM1 FROM Master WHERE Code = 533").toInt(), 431);
    EXPECT_EQ(db().scalar("SELECT D1 FROM Master WHERE Code = 504").toDouble(), 12.5);
    // The local sales tax sundry, 455, posts to the local sales tax account, 69, both as numbered
    // in clsConstants.
    EXPECT_EQ(db().scalar("SELECT CM4 FROM Master WHERE Code = 455").toInt(), 69);
    EXPECT_EQ(db().scalar("SELECT B6 FROM Master WHERE Code = 455").toInt(), 0);
    // A Jet Yes is stored as -1, not 1, so conditions on such columns should test for <> 0.
    EXPECT_EQ(db().scalar("SELECT B6 FROM Master WHERE Code = 454").toInt(), -1);
    EXPECT_EQ(db().scalar("SELECT CodeString FROM Master WHERE Code = 351").toString(), "000301000351");
    // The same path that clsConstants gives for the salesman group without reading it, so the two
    // have to agree.
    EXPECT_EQ(db().scalar("SELECT CodeString FROM Master WHERE Code = 181").toString(), "000181");
}

// Dates are remembered as dd/MM/yyyy text, so they are compared as strings.
TEST_F(CreateCompany, RemembersValuesFromTheTwoDates)
{
    // With the two rows that make the company itself: its folder's code and when it was made.
    EXPECT_EQ(count("SELECT COUNT(*) FROM ENTRY_CONFIG"), 65);
    EXPECT_EQ(db().scalar("SELECT CONFIG_VALUE FROM ENTRY_CONFIG WHERE CONFIG_TYPE = 'Company' AND CONFIG_ON = 'Code'")
                  .toString(),
              "Comp0001");
    // The year's end is derived from its start: a year on from 01/04/2007, less one day, is
    // 31/03/2008. The current year is the year of the start.
    EXPECT_EQ(entry(db(), "FinYearStarting", ""), "01/04/2007");
    EXPECT_EQ(entry(db(), "FinYearEnding", ""), "31/03/2008");
    EXPECT_EQ(entry(db(), "CurrentYear", ""), "2007");
    EXPECT_EQ(entry(db(), "CurrentDate", ""), "15/06/2007");
    EXPECT_EQ(entry(db(), "LastVoucherDate", ""), "15/06/2007");
    // Filtered by value as well, because LastEntry rows do not all hold dates: SaleBill has 1 and
    // MCenterAddGrpName 0.
    EXPECT_EQ(count("SELECT COUNT(*) FROM ENTRY_CONFIG WHERE CONFIG_TYPE = 'LastEntry' AND CONFIG_VALUE = '15/06/2007'"),
              23);
    EXPECT_EQ(entry(db(), "LastEntry", "SRVo"), "15/06/2007");
    EXPECT_EQ(entry(db(), "LastEntry", "SaleBill"), "1");
    EXPECT_EQ(entry(db(), "LastEntry", "MCenterAddGrpName"), "0");
    EXPECT_EQ(count("SELECT COUNT(*) FROM ENTRY_CONFIG WHERE CONFIG_TYPE LIKE 'LastNarration%'"), 29);
    EXPECT_EQ(count("SELECT COUNT(*) FROM ENTRY_CONFIG WHERE CONFIG_TYPE = 'Version'"), 0);
}

// Spot-checks one area after another; the row counts catch a missing or doubled default that the
// single values would not show.
TEST_F(CreateCompany, WritesSettingsGridPrintAndAddressRows)
{
    auto rs = db().query("SELECT * FROM Config WHERE RecType = 5 AND Type = 0");
    // Stops here if the row is missing or doubled, since the values below are read from the
    // current row.
    ASSERT_EQ(rs->RecordCount(), 1);
    EXPECT_EQ(rs->Value("S1").toString(), "Rs.");
    EXPECT_EQ(rs->Value("S4").toString(), "9,99,999.00");
    EXPECT_EQ(rs->Value("I5").toInt(), 67);
    EXPECT_TRUE(rs->Value("B41").toBool());
    EXPECT_TRUE(rs->Value("B32").toBool());
    EXPECT_TRUE(rs->Value("B21").toBool());
    EXPECT_FALSE(rs->Value("B22").toBool());
    EXPECT_EQ(rs->Value("S11").toString(), "Taxable");
    EXPECT_EQ(count("SELECT I7 FROM Config WHERE RecType = 6"), 2);
    EXPECT_EQ(count("SELECT COUNT(*) FROM Config WHERE RecType = 8"), 1);

    EXPECT_EQ(count("SELECT COUNT(*) FROM GridConfig"), 378);
    // The same number as above, so no combination of Code, SubCode and CM1 occurs twice.
    EXPECT_EQ(count("SELECT COUNT(*) FROM (SELECT DISTINCT Code, SubCode, CM1 FROM GridConfig)"), 378);
    EXPECT_EQ(count("SELECT D1 FROM GridConfig WHERE Code = 32 AND CM1 = 13"), 1560);
    EXPECT_EQ(count("SELECT D1 FROM GridConfig WHERE Code = 32 AND CM1 = 14"), 1140);
    EXPECT_EQ(count("SELECT D1 FROM GridConfig WHERE Code = 2 AND CM1 = 3"), 2235);

    EXPECT_EQ(count("SELECT COUNT(*) FROM PrintConfig"), 17);
    rs = db().query("SELECT * FROM PrintConfig WHERE MasterCode = 1001");
    // Joins S1 to S20 so that one comparison covers all twenty settings, and a letter's position
    // gives its column: the first A is S3. A blank setting would shorten the text and fail too.
    QString letters;
    for (int i = 1; i <= 20; ++i)
        letters += rs->Value(QStringLiteral("S%1").arg(i)).toString();
    EXPECT_EQ(letters, "NNANNNAAAANNNNAANNNN");
    EXPECT_EQ(rs->Value("S51").toString(), "ONE");
    const QString signatory = db().scalar("SELECT S24 FROM PrintConfig WHERE MasterCode = 1 AND MasterType = 19").toString();
    // The width is part of the value: the two captions sit at the ends of 80 characters, so a
    // longer caption has to take its room from the middle.
    EXPECT_EQ(signatory.size(), 80);
    EXPECT_TRUE(signatory.startsWith("Prepered By ") && signatory.endsWith(" Authorised By"));
    EXPECT_EQ(db().scalar("SELECT S21 FROM PrintConfig WHERE MasterCode = 11 AND MasterType = 3").toString(),
              "Sales Retrun/Exchange");
    EXPECT_EQ(db().scalar("SELECT D2 FROM PrintConfig WHERE MasterCode = -1").toDouble(), 11.7);

    rs = db().query("SELECT * FROM Config1 WHERE ConfigType = 'InvLabel'");
    ASSERT_EQ(rs->RecordCount(), 1);
    EXPECT_EQ(rs->Value("S6").toString(), "Shade");
    EXPECT_TRUE(rs->Value("B2").toBool());
    EXPECT_FALSE(rs->Value("B6").toBool());
    EXPECT_TRUE(rs->Value("B11").toBool());

    EXPECT_EQ(count("SELECT COUNT(*) FROM MasterAddressInfo"), 46);
    EXPECT_EQ(count("SELECT COUNT(*) FROM MasterAddressInfo WHERE MasterCode = 351 AND S21 = ''"), 1);

    // Do not read this as one row for each of the 75 groups and accounts: master 29 has none, and
    // master 201, of type 5, is in the table as well.
    EXPECT_EQ(count("SELECT COUNT(*) FROM Trans21 WHERE S2 = 'OPBAL' AND S1 = '2007'"), 75);
    EXPECT_EQ(count("SELECT COUNT(*) FROM Trans21 WHERE MasterCode = 29"), 0);
    EXPECT_EQ(count("SELECT MasterType FROM Trans21 WHERE MasterCode = 201"), 5);
}

// Opens the file with a separate program, which shows that its encryption does not depend on this
// program's own code for reading it. The test is skipped where the shell is not installed.
TEST_F(CreateCompany, OpensInTheSqlcipherShellWithTheKey)
{
    const QString shell = QStandardPaths::findExecutable("sqlcipher");
    if (shell.isEmpty())
        GTEST_SKIP() << "no sqlcipher shell";
    // Closed first, so that the other process finds a finished file that nobody else holds open.
    hub().closeCompanyConnection();
    // The key belongs to the data directory. The shell must be given it, and the page size, before
    // the first SELECT, because SQLCipher needs both to read the first page.
    const QByteArray key = dbKeyProvider::key(dataDirectory());
    QProcess process;
    process.start(shell, {companyFile()});
    ASSERT_TRUE(process.waitForStarted());
    // The shell takes the raw key in the same x'...' form, given as a quoted name.
    process.write("PRAGMA key = \"" + key + "\";\nPRAGMA cipher_page_size = 4096;\n"
                  "SELECT COUNT(*) FROM sqlite_master WHERE type = 'table';\n"
                  "SELECT Name FROM Master WHERE Code = 56;\n.quit\n");
    // Ends the shell's input, so it cannot sit waiting for more and use up the ten seconds below.
    process.closeWriteChannel();
    ASSERT_TRUE(process.waitForFinished(10000));
    const QString output = QString::fromUtf8(process.readAllStandardOutput());
    EXPECT_TRUE(output.contains("29\n")) << output.toStdString();
    EXPECT_TRUE(output.contains("Cash")) << output.toStdString();
}

// Built on DvTest, not CompanyTest, so no company exists when a test begins and the first folder
// number is still free.
class CreateCompanyFresh : public DvTest
{
};

// The number is the lowest free one, not the highest plus one: with 1, 2 and 4 taken, the company
// goes into Comp0003.
TEST_F(CreateCompanyFresh, TakesTheFirstFreeFolderNumber)
{
    const QDir data(dataDirectory());
    for (const char* name : {"Comp0001", "Comp0002", "Comp0004"})
        data.mkdir(name);
    ASSERT_TRUE(CreateTestCompany(hub()));
    EXPECT_EQ(hub().DataPath(), data.filePath("Comp0003/Data.db"));
    // Creation has set the data path, so the hub can open the new company without being told where
    // it is.
    EXPECT_TRUE(hub().ConnectDB());
    hub().closeCompanyConnection();

    // A plain file of that name counts as taken too.
    QFile file(data.filePath("Comp0005"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    // Folders 1 to 4 and the file 5 are taken, so 6 is next. The result is the bare name, without
    // the directory.
    EXPECT_EQ(modCreateCompany::NextCompanyFolder(dataDirectory()), "Comp0006");
}

// Follows progress on two channels: the hub's Creating signal for the named stages, and the
// installed main window for the busy indicator.
TEST_F(CreateCompanyFresh, RaisesEveryStageAndStepsTheBusyIndicator)
{
    CountingBusy busy;
    // Has to be installed before the creation starts, or its first reports would be missed.
    IMainWindow::Install(&busy);
    QStringList stages;
    QObject::connect(&hub(), &clsDataManager::Creating, [&](const QString& text) { stages << text; });
    ASSERT_TRUE(CreateTestCompany(hub()));
    // busy is local to this test, so the program must not keep a pointer to it afterwards.
    IMainWindow::Install(nullptr);
    // Text and order are both pinned, so a new, renamed or moved stage has to be entered here.
    EXPECT_EQ(stages, (QStringList{"Check Data Directory . . .", "Create New Data Files . . .", "Create Masters . . .",
                                   "Create Transactions . . .", "Create Configuration . . .",
                                   "Create Default Account Group . . .", "Create Default Accounts . . .",
                                   "Create Bill Sundrys . . .", "Create Default Forms . . .",
                                   "Create Default Units . . .", "Create Default Vouchers . . .",
                                   "Create Default Voucher Series . . .", "Create Transaction Types . . .",
                                   "Create Software Configuration . . .", "Create Company Configuration . . .",
                                   "Create Employee Group . . ."}));
    EXPECT_TRUE(busy.shown.contains("Creating Company Data . . ."));
    EXPECT_EQ(busy.steps, 21);
}

TEST_F(CreateCompanyFresh, YearEndOfALeapDay)
{
    // 29/02 does not exist in 2009, so adding a year gives 28/02/2009, and taking off a day gives
    // 27/02/2009.
    ASSERT_TRUE(CreateTestCompany(hub(), "29/02/2008", "01/03/2008"));
    EXPECT_EQ(entry(*hub().CompanyConnection(), "FinYearEnding", ""), "27/02/2009");
    EXPECT_EQ(entry(*hub().CompanyConnection(), "CurrentYear", ""), "2008");
    hub().closeCompanyConnection();
}

// Provokes a key clash in the middle of the creation, then checks that the connection, folder and
// file are gone and that a second attempt works.
TEST_F(CreateCompanyFresh, AFailureHalfWayLeavesNothingBehind)
{
    // Another program takes account code 56 while the defaults are written.
    QObject::connect(&hub(), &clsDataManager::Creating, [&](const QString& text) {
        // The signal comes before the stage writes its rows, and the slot runs at once within the
        // creation. The planted row is therefore already there when the creation adds its own
        // account 56, which is then refused.
        if (text == "Create Default Accounts . . .")
            hub().CompanyConnection()->execute("INSERT INTO Master (Code, Name) VALUES (56, 'Taken')");
    });
    EXPECT_FALSE(CreateTestCompany(hub()));
    EXPECT_FALSE(hub().ConnectDB());
    EXPECT_EQ(hub().CompanyConnection(), nullptr);
    // AllEntries lists files as well as folders, so a leftover of either kind under a Comp name is
    // found.
    EXPECT_TRUE(QDir(dataDirectory()).entryList({"Comp*"}, QDir::AllEntries).isEmpty());
    EXPECT_FALSE(clsInformation::RecordedMessages().empty());

    // Without this the slot would plant its row again and the second attempt would fail as well.
    QObject::disconnect(&hub(), &clsDataManager::Creating, nullptr, nullptr);
    ASSERT_TRUE(CreateTestCompany(hub()));
    // The failed attempt used up no number, so the retry gets Comp0001.
    EXPECT_TRUE(hub().DataPath().endsWith("Comp0001/Data.db"));
    hub().closeCompanyConnection();
}

// April has 30 days, so 31/04/2007 is no date. The creation must report failure and leave no
// company folder, not move the start to a nearby day.
TEST_F(CreateCompanyFresh, AYearStartThatIsNoDateCreatesNothing)
{
    EXPECT_FALSE(CreateTestCompany(hub(), "31/04/2007", "01/05/2007"));
    EXPECT_TRUE(QDir(dataDirectory()).entryList({"Comp*"}, QDir::AllEntries).isEmpty());
}

// Statements that read most of Trans2 or Trans21 (balances of every account) either scan
// the table or read an index that holds every column they use; an index that is not
// covering would fetch the table's pages one row at a time.
TEST_F(CreateCompany, ReportStatementsOverMostOfATableReadACoveringIndexOrScan)
{
    // The dates are Jet literals with the month first, so #04/01/2007# is 1 April. SQLite plans
    // from the schema and any stored statistics, so the statements can be judged without filling
    // the tables with vouchers.
    const QString statements[] = {
        "SELECT MasterCode1, Sum(Value1) FROM Trans2 GROUP BY MasterCode1",
        "SELECT Master.Code, Master.Name, Sum(Value1) AS Balance FROM Trans2, Master "
        "WHERE Trans2.MasterCode1 = Master.Code AND Master.MasterType = 2 AND Trans2.RecType = 1 "
        "AND VchDate >= #04/01/2007# AND VchDate <= #03/31/2008# GROUP BY Master.Code, Master.Name",
        "SELECT MasterCode1, Sum(IIf(VchDate < #10/01/2007#, Value1, 0)) AS H1, "
        "Sum(IIf(VchDate >= #10/01/2007#, Value1, 0)) AS H2 FROM Trans2 WHERE RecType = 1 GROUP BY MasterCode1",
        "SELECT Master.Code, Sum(Trans21.D1) AS OpBal FROM Trans21, Master WHERE Trans21.MasterCode = Master.Code "
        "AND Trans21.S1 = '2007-2008' AND Trans21.S2 = 'OPBAL' AND Master.MasterType = 2 GROUP BY Master.Code",
        // What an account's ledger counts of its lines before reading them.
        "SELECT Count(*), group_concat(IIf(CM3 > 2, VchCode, Null)) FROM Trans2 "
        "WHERE MasterCode1 = 56 AND RecType = 1 AND VchDate >= #04/01/2007# AND VchDate <= #03/31/2008#",
        // The day book of a month.
        "SELECT Trans2.VchCode, Trans2.VchDate, Trans2.VchType, Trans1.VchNo, Trans2.MasterCode1, "
        "IIF(Value1>0,Value1,0) as Credit, IIF(Value1<0,-Value1,0) as Debit, Trans1.CreatedBy FROM Trans2 CROSS JOIN "
        "Trans1 WHERE Trans2.VchDate >= #04/01/2007# AND Trans2.VchDate <= #04/30/2007# AND Trans2.RecType = 1 "
        "AND Trans1.VchCode = Trans2.VchCode ORDER BY Trans2.VchDate, Trans2.VchType, Trans1.AutoVchNo, "
        "Trans1.VchNo, Trans2.VchCode, Trans2.SrNumber",
    };
    // Picks the plan lines about the two large tables. The closing \b keeps Trans22 from matching
    // as Trans2; lines on Master or Trans1 are not judged.
    const QRegularExpression table(QStringLiteral(R"(\bTABLE (Trans2|Trans21)\b)"));
    for (const QString& statement : statements) {
        const QStringList lines = queryPlan(db(), statement);
        // An empty plan would let the loop below pass with nothing checked.
        ASSERT_FALSE(lines.isEmpty()) << statement.toStdString();
        for (const QString& line : lines) {
            if (!table.match(line).hasMatch())
                continue;
            // A scan counts only if it reads the table itself: "SCAN TABLE Trans2" passes, while a
            // scan or search "USING INDEX" fails unless the index is a covering one.
            const bool scan = line.startsWith("SCAN") && !line.contains("USING");
            EXPECT_TRUE(scan || line.contains("USING COVERING INDEX"))
                << line.toStdString() << "\n  in " << statement.toStdString();
        }
    }
}
