#include "support/CompanyFixture.h"
#include "support/QStringPrinter.h"

#include "clsCompanySchema.h"
#include "clsDataManager.h"
#include "clsDatabaseUpgrade.h"
#include "db/dbCatalog.h"
#include "db/dbConnection.h"
#include "db/dbRecordset.h"


#include <gtest/gtest.h>

namespace {

// Every table with its columns (type, size, required, default) and its keys and indexes.
QStringList dbuCatalog(dbConnection& db)
{
    db.schemaChanged();
    dbCatalog& catalog = db.catalog();
    QStringList lines;
    for (const QString& table : catalog.tables()) {
        for (const dbCatalog::Column& c : catalog.columns(table))
            lines << QStringLiteral("%1.%2 %3 %4 %5 %6")
                         .arg(table.toLower(), c.name)
                         .arg(int(c.type))
                         .arg(c.size)
                         .arg(c.required)
                         .arg(c.defaultValue);
        for (const dbCatalog::Index& i : catalog.indexes(table))
            lines << QStringLiteral("%1 index %2 (%3) %4 %5")
                         .arg(table.toLower(), i.name, i.columns.join(','))
                         .arg(i.unique)
                         .arg(i.primaryKey);
    }
    lines.sort();
    return lines;
}

void dbuStamp(dbConnection& db, const QString& major, const QString& minor, const QString& revision)
{
    db.execute("DELETE FROM ENTRY_CONFIG WHERE CONFIG_TYPE = 'Version'");
    const std::pair<const char*, QString> rows[] = {{"Major", major}, {"Minor", minor}, {"Revision", revision}};
    for (const auto& [key, value] : rows)
        if (!value.isNull())
            db.execute("INSERT INTO ENTRY_CONFIG (CONFIG_TYPE, CONFIG_ON, CONFIG_VALUE) VALUES ('Version', ?, ?)",
                       {QString::fromLatin1(key), value});
}

// Today's company taken back to what a release of `revision` wrote: the tables and columns
// the later releases added are taken away, and the schema additions of this program's own
// releases with them.
void dbuMakeOld(dbConnection& db, int revision)
{
    dbCatalog& catalog = db.catalog();
    for (const clsCompanySchema::Key& index : clsCompanySchema::ReportIndexes())
        catalog.dropIndex(index.table, index.name);
    catalog.dropTable("EXISE_DETAIL");
    for (const auto& [table, column] : clsCompanySchema::AddedColumns())
        catalog.dropColumn(table, column);
    if (revision < 52) {
        for (const clsCompanySchema::Key& key : clsCompanySchema::Keys()) {
            if (!catalog.tableExists(key.table))
                continue;
            if (key.primary)
                catalog.dropConstraint(key.table, key.name);
            else
                catalog.dropIndex(key.table, key.name);
        }
        catalog.dropColumn("Master", "D15");
        catalog.dropColumn("Trans2", "D14");
    }
    if (revision < 51) {
        for (const char* table : {"Trans21", "Trans22", "Login", "PrintConfig"})
            catalog.dropTable(table);
        for (const char* column : {"CM6", "CM7", "CM8", "CM9", "CM10"})
            catalog.dropColumn("Master", column);
        for (const char* column : {"I1", "I2", "I3"})
            catalog.dropColumn("Trans2", column);
        for (const char* column : {"TIN", "LST", "CST", "LSTCode"})
            catalog.dropColumn("BillingDet", column);
        catalog.alterColumn("ENTRY_CONFIG", dbColumnDef{"CONFIG_VALUE", dbJetType::Text, 50});
        for (const char* table : {"Trans1", "Trans2", "Trans3", "Trans8", "Trans9", "StdNarr"})
            catalog.dropColumn(table, "VchType1");
        for (const char* column : {"RefNo", "RefDate", "CM6"})
            catalog.dropColumn("Trans1", column);
        for (const char* table : {"GridConfig", "FinYear"})
            catalog.dropTable(table);
        catalog.alterColumn("Master", dbColumnDef{"CodeString", dbJetType::Memo});
        for (const char* table : {"KeyShortcut", "DocFormat", "Config1", "DetailInfo", "ItemSerialDetail", "Temp"})
            catalog.dropTable(table);
        for (const auto& [table, column] : {std::pair{"Trans2", "CM8"}, std::pair{"Config", "D1"},
                                            std::pair{"Trans1", "D105"}, std::pair{"Master", "GrpPos"},
                                            std::pair{"Trans2", "Narration"}, std::pair{"USER_MASTER", "S1"},
                                            std::pair{"USER_MASTER", "S2"}, std::pair{"USER_MASTER", "CM1"},
                                            std::pair{"Master", "B11"}, std::pair{"Trans2", "CM9"},
                                            std::pair{"Trans2", "ShortNarr1"}, std::pair{"Trans2", "ShortNarr2"},
                                            std::pair{"StdNarr", "CreatedBy"}, std::pair{"StdNarr", "CreationTime"},
                                            std::pair{"StdNarr", "ModifiedBy"}, std::pair{"StdNarr", "ModificationTime"},
                                            std::pair{"Trans3", "VoucherDate"}, std::pair{"Master", "D13"},
                                            std::pair{"Master", "D14"}, std::pair{"COMPANY_MASTER", "COMPANY_SHORT_NAME"},
                                            std::pair{"Trans1", "CM7"}, std::pair{"Trans1", "CM8"}})
            catalog.dropColumn(table, column);
    }
    dbuStamp(db, "1", "0", QString::number(revision));
    db.schemaChanged();
}

class DatabaseUpgrade : public CompanyTest
{
protected:
    QString stamp(const char* key) { return clsDatabaseUpgrade::ReadStamp(db(), QString::fromLatin1(key)); }
    QString current() const { return QString::number(clsDatabaseUpgrade::CurrentRevision()); }
};

TEST_F(DatabaseUpgrade, EveryOlderRevisionEndsWithTheCatalogOfANewCompanyAndTheCurrentStamp)
{
    const QStringList fresh = dbuCatalog(db());
    for (const int revision : {0, 40, 46, 47, 50, 51, 54, 55}) {
        SCOPED_TRACE(revision);
        dbuMakeOld(db(), revision);
        ASSERT_NE(dbuCatalog(db()), fresh);
        const auto result = clsDatabaseUpgrade::Run(db());
        ASSERT_TRUE(result.ok) << result.failedStep.toStdString() << ": " << result.reason.toStdString();
        EXPECT_EQ(dbuCatalog(db()), fresh);
        EXPECT_EQ(stamp("Major"), "1");
        EXPECT_EQ(stamp("Minor"), "0");
        EXPECT_EQ(stamp("Revision"), current());
    }
}

// A file of the release that brought the report indexes, made before the ledger's index of
// voucher headers, gets that index when it is opened.
TEST_F(DatabaseUpgrade, AFileOfTheReportIndexesReleaseGetsTheLedgerIndex)
{
    const QStringList fresh = dbuCatalog(db());
    db().catalog().dropIndex("Trans1", "LEDGER_01");
    dbuStamp(db(), "1", "0", "59");
    ASSERT_NE(dbuCatalog(db()), fresh);
    const auto result = clsDatabaseUpgrade::Run(db());
    ASSERT_TRUE(result.ok) << result.failedStep.toStdString() << ": " << result.reason.toStdString();
    EXPECT_EQ(dbuCatalog(db()), fresh);
    EXPECT_EQ(stamp("Revision"), current());
}

TEST_F(DatabaseUpgrade, StampsDecideWhatRuns)
{
    struct Case
    {
        QString major, minor, revision;
        bool runs;
        QString major2, minor2, revision2; // the stamp afterwards
    };
    const QString now = current();
    const QString later = QString::number(clsDatabaseUpgrade::CurrentRevision() + 1);
    const Case cases[] = {
        {QString(), QString(), QString(), true, "1", "0", now}, // unstamped: taken as current
        {"", "", "", true, "1", "0", now},
        {"1", "0", QString(), true, "1", "0", now},             // no revision: every step
        {"1", "0", later, false, "1", "0", later},              // a later release is not lowered
        {"2", "0", "10", false, "2", "0", "10"},                // another version is left alone
        {"1", "1", "10", false, "1", "1", "10"},
        {"1", "0", "54.6", true, "1", "0", now},
        {"1", QString(), "10", true, "1", "", now},             // no minor row: read as 0, made empty
        {"1", QString(), now, false, "1", "", now},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE((c.major + "/" + c.minor + "/" + c.revision).toStdString());
        dbuStamp(db(), c.major, c.minor, c.revision);
        db().execute("DELETE FROM Trans2");
        db().execute("INSERT INTO Trans2 (VchCode, RecType, MasterCode1) VALUES (1, 3, 1)");
        const auto result = clsDatabaseUpgrade::Run(db());
        ASSERT_TRUE(result.ok) << result.reason.toStdString();
        EXPECT_EQ(stamp("Major"), c.major2);
        EXPECT_EQ(stamp("Minor"), c.minor2);
        EXPECT_EQ(stamp("Revision"), c.revision2);
        // Each of the three rows is there afterwards, unless the version is another one.
        if (c.major2 == "1")
            EXPECT_EQ(count("SELECT COUNT(*) FROM ENTRY_CONFIG WHERE CONFIG_TYPE = 'Version'"), 3);
        // Only a revision-0 database renumbers record type 3.
        const bool renumbered = count("SELECT COUNT(*) FROM Trans2 WHERE RecType = 10") == 1;
        EXPECT_EQ(renumbered, c.revision.isEmpty() && c.major == "1");
    }
    EXPECT_EQ(clsDatabaseUpgrade::StampNumber(" 5 0.5x"), 50.5);
    EXPECT_EQ(clsDatabaseUpgrade::StampNumber("abc"), 0.0);
}

TEST_F(DatabaseUpgrade, TheRepairsOfARevisionZeroDatabaseHoldTheOlderConventionsValues)
{
    dbuMakeOld(db(), 0);
    auto& d = db();
    // Record types 3 and 4; a voucher with the discount on the MRP and one without.
    d.execute("INSERT INTO Trans1 (VchCode, VchType, B2) VALUES (1, 9, -1)");
    d.execute("INSERT INTO Trans1 (VchCode, VchType, B2) VALUES (2, 9, 0)");
    d.execute("INSERT INTO Trans1 (VchCode, VchType, B2) VALUES (3, 2, 0)");
    d.execute("INSERT INTO Trans2 (VchCode, RecType, SrNumber) VALUES (1, 3, 9)");
    d.execute("INSERT INTO Trans2 (VchCode, RecType, SrNumber) VALUES (1, 4, 8)");
    d.execute("INSERT INTO Trans2 (VchCode, RecType, SrNumber, MasterCode1, D6, D8, D4, D5) "
              "VALUES (1, 2, 1, 900, 2, 0.4, 1, 15)");
    d.execute("INSERT INTO Trans2 (VchCode, RecType, SrNumber, MasterCode1, D6, D2, D5, Value3) "
              "VALUES (2, 2, 1, 900, 3, 10, 27, 5)");
    d.execute("INSERT INTO Trans2 (VchCode, RecType, SrNumber, MasterCode1, D6, D2, D5, D10) "
              "VALUES (3, 2, 1, 900, 1, 10, 10, 0)");
    d.execute("INSERT INTO Trans2 (VchCode, RecType, SrNumber, MasterCode1, D8) VALUES (3, 15, 2, 900, 0)");
    // An item with its MRP, an account without an address row, a reference without voucher.
    d.execute("INSERT INTO Master (Code, MasterType, Name, D5) VALUES (900, 6, 'Shirt', 250)");
    d.execute("INSERT INTO Master (Code, MasterType, Name) VALUES (901, 2, 'Ramesh')");
    d.execute("INSERT INTO Master (Code, MasterType, Name, CM4) VALUES (902, 13, 'Local Sale', 0)");
    d.execute("INSERT INTO Trans3 (RefCode, VchCode) VALUES (1, 77)");
    d.execute("INSERT INTO Trans3 (RefCode, VchCode) VALUES (2, 1)");
    // An account under Sales Account (group 22) and one outside the three VAT groups.
    const QString sales = d.scalar("SELECT CodeString FROM Master WHERE Code = 22").toString();
    ASSERT_FALSE(sales.isEmpty());
    d.execute("INSERT INTO Master (Code, MasterType, Name, CodeString, B3) VALUES (903, 2, 'Counter Sales', ?, 0)",
              {sales + "000903"});
    d.execute("UPDATE Master SET B3 = 0 WHERE Code = 901");
    // Older group names and a BillingDet row.
    d.execute("UPDATE Master SET Name = 'Sale' WHERE Code = 22");
    d.execute("UPDATE Master SET Alias = '' WHERE Code = 2");
    d.execute("INSERT INTO BillingDet (VchCode, PartyName) VALUES (1, 'Walk-in')");
    // Sizes, an item without classification and no department; the page length unset.
    d.execute("DELETE FROM Master WHERE MasterType IN (101, 102, 103, 104)");
    d.execute("INSERT INTO Master (Code, MasterType, Name, CM1) VALUES (950, 51, '10', 0)");
    d.execute("INSERT INTO Master (Code, MasterType, Name, CM1) VALUES (951, 51, 'XL', 0)");
    d.execute("INSERT INTO Master (Code, MasterType, Name, CM1) VALUES (952, 51, '7', 8)");
    d.execute("UPDATE Config SET I5 = 0, I6 = 40 WHERE RecType = 5 AND Type = 0");

    const auto result = clsDatabaseUpgrade::Run(d);
    ASSERT_TRUE(result.ok) << result.failedStep.toStdString() << ": " << result.reason.toStdString();

    EXPECT_EQ(count("SELECT COUNT(*) FROM Trans2 WHERE RecType = 10 AND SrNumber = 9"), 1);
    EXPECT_EQ(count("SELECT COUNT(*) FROM Trans2 WHERE RecType = 15 AND SrNumber = 8"), 1);
    // MRP discount: round(2 * 0.4, 2) - 1 - 15 = -15.2.
    EXPECT_NEAR(d.scalar("SELECT D10 FROM Trans2 WHERE VchCode = 1 AND RecType = 2").toDouble(), -15.2, 1e-9);
    // Rate discount: 30 - 27 = 3; then a discounted sales stock line of a file older than the
    // inventory-effect codes is a normal line (code 1): its signed amount is -D5.
    EXPECT_NEAR(d.scalar("SELECT D10 FROM Trans2 WHERE VchCode = 2").toDouble(), 3, 1e-9);
    EXPECT_NEAR(d.scalar("SELECT Value3 FROM Trans2 WHERE VchCode = 2").toDouble(), -27, 1e-9);
    // Stock lines were marked normal (I1 = 1) by the column block.
    EXPECT_EQ(count("SELECT COUNT(*) FROM Trans2 WHERE RecType IN (2, 15) AND I1 = 1"), 5);
    EXPECT_EQ(count("SELECT COUNT(*) FROM Trans2 WHERE RecType = 10 AND I1 = 0"), 1);
    // The largest stock-line MRP (0.4) rounds to 0: every stock and order line of the item
    // takes the item's.
    EXPECT_EQ(count("SELECT COUNT(*) FROM Trans2 WHERE MasterCode1 = 900 AND D8 = 250"), 4);
    EXPECT_EQ(count("SELECT COUNT(*) FROM MasterAddressInfo WHERE MasterCode = 901"), 1);
    EXPECT_EQ(count("SELECT COUNT(*) FROM Trans3 WHERE VchCode = 77"), 0);
    EXPECT_EQ(count("SELECT COUNT(*) FROM Trans3 WHERE VchCode = 1"), 1);
    EXPECT_EQ(count("SELECT COUNT(*) FROM Master WHERE Code = 902 AND CM4 = 82"), 1);
    EXPECT_EQ(count("SELECT COUNT(*) FROM Master WHERE Code = 903 AND B3 = -1"), 1);
    EXPECT_EQ(count("SELECT COUNT(*) FROM Master WHERE Code = 901 AND B3 = -1"), 0);
    EXPECT_EQ(d.scalar("SELECT Name FROM Master WHERE Code = 22").toString(), "Sales Account");
    EXPECT_EQ(d.scalar("SELECT Alias FROM Master WHERE Code = 2").toString(), "Bank OCC A/c");
    EXPECT_EQ(count("SELECT COUNT(*) FROM Master WHERE Code = 32 AND Name = 'Outstanding Liabilities'"), 1);
    EXPECT_EQ(d.scalar("SELECT TIN FROM BillingDet WHERE VchCode = 1").toString(), "");
    EXPECT_EQ(d.catalog().definedSize("ENTRY_CONFIG", "CONFIG_VALUE"), 255);
    EXPECT_EQ(count("SELECT COUNT(*) FROM Master WHERE Code BETWEEN 221 AND 224 AND Name = 'Genral'"), 4);
    EXPECT_EQ(count("SELECT COUNT(*) FROM Master WHERE Code = 900 AND CM6 = 221 AND CM7 = 222 AND CM8 = 223 "
                    "AND CM9 = 224"),
              1);
    EXPECT_EQ(count("SELECT COUNT(*) FROM Master WHERE (Code = 950 AND CM1 = 10) OR (Code = 951 AND CM1 = 0) "
                    "OR (Code = 952 AND CM1 = 8)"),
              3);
    EXPECT_EQ(count("SELECT COUNT(*) FROM Config WHERE RecType = 5 AND Type = 0 AND I5 = 67 AND I6 = 36"), 1);
}

TEST_F(DatabaseUpgrade, AStepThatFailsLeavesTheFileAsItWasAndUnstamped)
{
    dbuMakeOld(db(), 40);
    db().execute("INSERT INTO Trans2 (VchCode, RecType) VALUES (5, 3)");
    // An older file that lost its billing table: the billing columns cannot be added.
    db().catalog().dropTable("BillingDet");
    db().schemaChanged();
    const QStringList before = dbuCatalog(db());
    const auto result = clsDatabaseUpgrade::Run(db());
    EXPECT_FALSE(result.ok);
    EXPECT_EQ(result.failedStep, "balance, opening stock and login tables");
    EXPECT_FALSE(result.reason.isEmpty());
    EXPECT_EQ(dbuCatalog(db()), before);
    EXPECT_EQ(stamp("Revision"), "40");
    EXPECT_EQ(count("SELECT COUNT(*) FROM Trans2 WHERE RecType = 3"), 1);
}

TEST_F(DatabaseUpgrade, ALockedFileIsNotTakenForAnOldOneAndAWaitingCopyFindsItStamped)
{
    dbuMakeOld(db(), 50);
    auto other = anotherCopy();
    other->beginGroup(); // another copy holds the write lock
    db().setBusyTimeoutMs(50);
    const auto locked = clsDatabaseUpgrade::Run(db());
    EXPECT_FALSE(locked.ok);
    EXPECT_EQ(stamp("Revision"), "50");
    // The other copy upgrades it; this one then finds it stamped and runs nothing.
    const auto first = clsDatabaseUpgrade::Run(*other);
    other->commitGroup();
    ASSERT_TRUE(first.ok) << first.reason.toStdString();
    const auto second = clsDatabaseUpgrade::Run(db());
    EXPECT_TRUE(second.ok);
    EXPECT_FALSE(second.upgraded);
    EXPECT_EQ(stamp("Revision"), current());
}

// Rows of a query, one line each, to compare a table before and after a second run.
QStringList dbuRows(dbConnection& db, const QString& sql, int columns)
{
    QStringList rows;
    auto rs = db.query(sql);
    for (; !rs->isEOF(); rs->MoveNext()) {
        QStringList values;
        for (int i = 0; i < columns; ++i)
            values << rs->Value(i).toString();
        rows << values.join('|');
    }
    return rows;
}

TEST_F(DatabaseUpgrade, OlderVoucherColumnsTakeTheirValuesAndACodeStringIsTextAgain)
{
    dbuMakeOld(db(), 50);
    auto& d = db();
    ASSERT_EQ(d.catalog().columnType("Master", "CodeString"), dbJetType::Memo);
    d.execute("INSERT INTO Trans1 (VchCode, VchType) VALUES (1, 9)");
    d.execute("INSERT INTO Trans2 (VchCode, VchType, RecType, SrNumber) VALUES (1, 9, 2, 1)");
    d.execute("INSERT INTO Trans8 (VchCode, VchType) VALUES (1, 12)");
    d.execute("INSERT INTO Master (Code, MasterType, Name, CodeString) VALUES (960, 2, 'Long Path', ?)",
              {QString(48, '7')});
    const auto result = clsDatabaseUpgrade::Run(d);
    ASSERT_TRUE(result.ok) << result.failedStep.toStdString() << ": " << result.reason.toStdString();
    EXPECT_EQ(count("SELECT COUNT(*) FROM Trans1 WHERE VchType1 = 9 AND RefNo = '' AND RefDate IS NULL AND CM6 = 0"), 1);
    EXPECT_EQ(count("SELECT COUNT(*) FROM Trans2 WHERE VchType1 = 9"), 1);
    EXPECT_EQ(count("SELECT COUNT(*) FROM Trans8 WHERE VchType1 = 12"), 1);
    EXPECT_EQ(d.catalog().columnType("Master", "CodeString"), dbJetType::Text);
    EXPECT_EQ(d.catalog().definedSize("Master", "CodeString"), 50);
    EXPECT_EQ(d.scalar("SELECT CodeString FROM Master WHERE Code = 960").toString(), QString(48, '7'));
}

// A copy already present keeps what the user's release wrote there; a table that lacks it
// gets it even when the voucher headers have theirs.
TEST_F(DatabaseUpgrade, AVoucherTypeCopyAlreadyPresentIsNotOverwritten)
{
    dbuMakeOld(db(), 50);
    auto& d = db();
    clsCompanySchema::AddColumn(d, "Trans1", "VchType1");
    clsCompanySchema::AddColumn(d, "Trans2", "VchType1");
    d.execute("INSERT INTO Trans1 (VchCode, VchType, VchType1) VALUES (1, 9, 40)");
    d.execute("INSERT INTO Trans2 (VchCode, VchType, VchType1, RecType, SrNumber) VALUES (1, 9, 41, 2, 1)");
    d.execute("INSERT INTO Trans3 (RefCode, VchCode, VchType) VALUES (1, 1, 9)");
    const auto result = clsDatabaseUpgrade::Run(d);
    ASSERT_TRUE(result.ok) << result.failedStep.toStdString() << ": " << result.reason.toStdString();
    EXPECT_EQ(count("SELECT COUNT(*) FROM Trans1 WHERE VchType1 = 40"), 1);
    EXPECT_EQ(count("SELECT COUNT(*) FROM Trans2 WHERE VchType1 = 41"), 1);
    EXPECT_EQ(count("SELECT COUNT(*) FROM Trans3 WHERE VchType1 = 9"), 1);
}

TEST_F(DatabaseUpgrade, EmployeeGroupsMainSeriesAndOpeningStockValuesAreRepairedOnce)
{
    dbuMakeOld(db(), 50);
    auto& d = db();
    // A "Sales Man" group under another code with one employee, no cashier group, and a code
    // 182 free; no series of voucher type 31.
    d.execute("DELETE FROM Master WHERE MasterType = 106 OR Code IN (181, 182) OR MasterType = 21");
    d.execute("INSERT INTO Master (Code, MasterType, Name, Alias, CodeString) VALUES (150, 106, ' SALES MAN ', '', "
              "'000150')");
    d.execute("INSERT INTO Master (Code, MasterType, Name, ParentGrp, CodeString) VALUES (600, 107, 'Ravi', 150, "
              "'000150000600')");
    const qint64 highest = count("SELECT MAX(Code) FROM Master");
    // An older opening-stock table without its value column: rate 10 / 3 = 3.33 for item 900
    // in year 2024; item 901 has no value.
    clsCompanySchema::CreateTable(d, "Trans22");
    d.catalog().dropColumn("Trans22", "D6");
    clsCompanySchema::CreateTable(d, "Trans21");
    d.execute("INSERT INTO Trans21 (MasterCode, MasterType, S1, S2, D1, D15) VALUES (900, 6, '2024', 'OPBAL', 3, 10)");
    d.execute("INSERT INTO Trans21 (MasterCode, MasterType, S1, S2, D1, D15) VALUES (901, 6, '2024', 'OPBAL', 3, 0)");
    d.execute("INSERT INTO Trans22 (MasterCode, S1, D1) VALUES (900, '2024', 2)");
    d.execute("INSERT INTO Trans22 (MasterCode, S1, D1) VALUES (900, '2023', 2)");
    d.execute("INSERT INTO Trans22 (MasterCode, S1, D1) VALUES (901, '2024', 5)");
    d.schemaChanged();

    auto result = clsDatabaseUpgrade::Run(d);
    ASSERT_TRUE(result.ok) << result.failedStep.toStdString() << ": " << result.reason.toStdString();
    EXPECT_EQ(count("SELECT COUNT(*) FROM Master WHERE Code = 181 AND MasterType = 106 AND CodeString = '000181'"), 1);
    EXPECT_EQ(count("SELECT COUNT(*) FROM Master WHERE Code = 150"), 0);
    EXPECT_EQ(count("SELECT COUNT(*) FROM Master WHERE Code = 600 AND ParentGrp = 181 AND CodeString = "
                    "'000181000600'"),
              1);
    EXPECT_EQ(count("SELECT COUNT(*) FROM Master WHERE Code = 182 AND Name = 'Cashier' AND B1 = -1 AND CodeString = "
                    "'000182'"),
              1);
    for (int i = 1; i <= 3; ++i)
        EXPECT_EQ(count(QString("SELECT COUNT(*) FROM Master WHERE Code = %1 AND MasterType = 21 AND Name = 'Main' "
                                "AND ParentGrp = %2")
                            .arg(highest + i)
                            .arg(30 + i)),
                  1);
    EXPECT_NEAR(d.scalar("SELECT D6 FROM Trans22 WHERE MasterCode = 900 AND S1 = '2024'").toDouble(), 6.66, 1e-9);
    EXPECT_EQ(count("SELECT COUNT(*) FROM Trans22 WHERE D6 = 0 AND (S1 = '2023' OR MasterCode = 901)"), 2);

    // A second run (the stamp taken back) changes nothing, also a value the user set since.
    d.execute("UPDATE Trans22 SET D6 = 99 WHERE MasterCode = 901");
    const QString masters = "SELECT Code, MasterType, Name, ParentGrp, CodeString FROM Master ORDER BY Code";
    const QString stock = "SELECT MasterCode, S1, D1, D6 FROM Trans22 ORDER BY rowid";
    const QStringList mastersBefore = dbuRows(d, masters, 5);
    const QStringList stockBefore = dbuRows(d, stock, 4);
    const QStringList catalogBefore = dbuCatalog(d);
    dbuStamp(d, "1", "0", "50");
    result = clsDatabaseUpgrade::Run(d);
    ASSERT_TRUE(result.ok) << result.failedStep.toStdString() << ": " << result.reason.toStdString();
    EXPECT_EQ(dbuRows(d, masters, 5), mastersBefore);
    EXPECT_EQ(dbuRows(d, stock, 4), stockBefore);
    EXPECT_EQ(dbuCatalog(d), catalogBefore);
}

// A group found at its fixed code is left as it is; a fixed code another master holds is
// not taken, and the group found elsewhere keeps its members.
TEST_F(DatabaseUpgrade, AnEmployeeGroupIsNeverMovedOntoAnotherMaster)
{
    dbuMakeOld(db(), 50);
    auto& d = db();
    d.execute("DELETE FROM Master WHERE MasterType = 106 OR Code IN (181, 182)");
    d.execute("INSERT INTO Master (Code, MasterType, Name, CodeString) VALUES (181, 106, 'Sales Man', '000099')");
    d.execute("INSERT INTO Master (Code, MasterType, Name, CodeString) VALUES (182, 2, 'Some Account', '000182')");
    d.execute("INSERT INTO Master (Code, MasterType, Name, Alias, CodeString) VALUES (170, 106, 'Till', 'cashier', "
              "'000170')");
    d.execute("INSERT INTO Master (Code, MasterType, Name, ParentGrp, CodeString) VALUES (171, 107, 'Asha', 170, "
              "'000170000171')");
    const auto result = clsDatabaseUpgrade::Run(d);
    ASSERT_TRUE(result.ok) << result.failedStep.toStdString() << ": " << result.reason.toStdString();
    EXPECT_EQ(d.scalar("SELECT CodeString FROM Master WHERE Code = 181").toString(), "000099");
    EXPECT_EQ(d.scalar("SELECT Name FROM Master WHERE Code = 182").toString(), "Some Account");
    EXPECT_EQ(count("SELECT COUNT(*) FROM Master WHERE Code = 171 AND ParentGrp = 170 AND CodeString = "
                    "'000170000171'"),
              1);
    EXPECT_EQ(count("SELECT COUNT(*) FROM Master WHERE MasterType = 106"), 2);
}

TEST_F(DatabaseUpgrade, NewerTablesAndColumnsOfAnOlderFileTakeTheirDefaultsAndKeepUserValues)
{
    dbuMakeOld(db(), 50);
    auto& d = db();
    // An item with its MRP and an invoice quantity of its own, one without; opening stock
    // without its price column; narrations of 100 characters; no tax type.
    d.execute("INSERT INTO Master (Code, MasterType, Name, D5, D12) VALUES (900, 6, 'Shirt', 250, 0)");
    d.execute("INSERT INTO Master (Code, MasterType, Name, D12) VALUES (901, 6, 'Cap', 6)");
    d.execute("INSERT INTO Master (Code, MasterType, Name, ParentGrp) VALUES (910, 110, 'Orphan Format', 0)");
    d.execute("INSERT INTO Master (Code, MasterType, Name, ParentGrp) VALUES (911, 110, 'Bill Format', 9)");
    clsCompanySchema::CreateTable(d, "Trans22");
    d.catalog().dropColumn("Trans22", "D7");
    d.execute("INSERT INTO Trans22 (MasterCode, S1, D1) VALUES (900, '2024', 2)");
    d.execute("INSERT INTO Trans22 (MasterCode, S1, D1) VALUES (901, '2024', 2)");
    d.execute("INSERT INTO Trans22 (MasterCode, S1, D1) VALUES (77, '2024', 2)");
    d.catalog().alterColumn("Trans1", dbColumnDef{"Narration1", dbJetType::Text, 100});
    d.catalog().alterColumn("Trans1", dbColumnDef{"Narration2", dbJetType::Text, 150});
    d.execute("UPDATE Config SET S11 = '' WHERE RecType = 5 AND Type = 0");
    d.execute("INSERT INTO Trans1 (VchCode, VchType, Narration1) VALUES (1, 9, 'Cash sale')");
    d.execute("INSERT INTO Trans2 (VchCode, RecType, SrNumber) VALUES (1, 2, 1)");
    d.schemaChanged();

    auto result = clsDatabaseUpgrade::Run(d);
    ASSERT_TRUE(result.ok) << result.failedStep.toStdString() << ": " << result.reason.toStdString();
    EXPECT_EQ(count("SELECT COUNT(*) FROM Config1 WHERE ConfigType = 'InvLabel' AND S1 = 'Department' AND "
                    "S7 = 'Size' AND S8 = 'Sales man' AND B1 = 0 AND B2 = -1 AND B5 = -1 AND B6 = 0"),
              1);
    EXPECT_EQ(count("SELECT COUNT(*) FROM Master WHERE Code = 910"), 0);
    EXPECT_EQ(count("SELECT COUNT(*) FROM Master WHERE Code = 911"), 1);
    EXPECT_EQ(count("SELECT COUNT(*) FROM Config WHERE D1 <> 1"), 0);
    EXPECT_EQ(count("SELECT COUNT(*) FROM Master WHERE (Code = 900 AND D12 = 1) OR (Code = 901 AND D12 = 6)"), 2);
    EXPECT_EQ(count("SELECT COUNT(*) FROM Trans22 WHERE (MasterCode = 900 AND D7 = 250) OR (MasterCode <> 900 AND "
                    "D7 = 0)"),
              3);
    EXPECT_EQ(d.catalog().definedSize("Trans1", "Narration1"), 255);
    EXPECT_EQ(d.catalog().definedSize("Trans1", "Narration2"), 255);
    EXPECT_EQ(d.scalar("SELECT Narration1 FROM Trans1 WHERE VchCode = 1").toString(), "Cash sale");
    EXPECT_EQ(d.scalar("SELECT S11 FROM Config WHERE RecType = 5 AND Type = 0").toString(), "Taxable");
    EXPECT_EQ(count("SELECT COUNT(*) FROM Trans2 WHERE Narration = '' AND CM8 = 0"), 1);
    EXPECT_EQ(count("SELECT COUNT(*) FROM USER_MASTER WHERE CM1 <> 1 OR S1 <> '' OR S2 <> ''"), 0);

    // A second run changes nothing: a price or tax type the user set since is kept.
    d.execute("UPDATE Trans22 SET D7 = 300 WHERE MasterCode = 900");
    d.execute("UPDATE Config SET S11 = 'Tax Paid' WHERE RecType = 5 AND Type = 0");
    const QStringList catalogBefore = dbuCatalog(d);
    dbuStamp(d, "1", "0", "50");
    result = clsDatabaseUpgrade::Run(d);
    ASSERT_TRUE(result.ok) << result.failedStep.toStdString() << ": " << result.reason.toStdString();
    EXPECT_EQ(count("SELECT COUNT(*) FROM Trans22 WHERE MasterCode = 900 AND D7 = 300"), 1);
    EXPECT_EQ(d.scalar("SELECT S11 FROM Config WHERE RecType = 5 AND Type = 0").toString(), "Tax Paid");
    EXPECT_EQ(count("SELECT COUNT(*) FROM Config1"), 1);
    EXPECT_EQ(dbuCatalog(d), catalogBefore);
}

TEST_F(DatabaseUpgrade, DetailRowsLabelNameSettingsRowAndStockDatesOfAnOlderFile)
{
    dbuMakeOld(db(), 50);
    auto& d = db();
    d.execute("INSERT INTO Master (Code, MasterType, Name) VALUES (900, 6, 'Shirt')");
    d.execute("INSERT INTO Master (Code, MasterType, Name) VALUES (901, 2, 'Ramesh')");
    d.execute("DELETE FROM Config WHERE RecType = 8 AND Type = 0");
    // A named-settings table of its time: no B11, and an eighth label without a name.
    clsCompanySchema::CreateTable(d, "Config1");
    d.catalog().dropColumn("Config1", "B11");
    d.execute("INSERT INTO Config1 (ConfigType, S8) VALUES ('InvLabel', NULL)");
    d.execute("INSERT INTO Config1 (ConfigType, S8) VALUES ('Other', '')");
    d.execute("INSERT INTO Trans1 (VchCode, VchType, VchDate) VALUES (1, 9, '2024-05-01')");
    d.execute("INSERT INTO Trans1 (VchCode, VchType, VchDate, StockUpdationDate) VALUES (2, 9, '2024-05-01', "
              "'2024-06-01')");
    d.execute("INSERT INTO Trans2 (VchCode, RecType, SrNumber) VALUES (1, 2, 1)");
    d.schemaChanged();

    auto result = clsDatabaseUpgrade::Run(d);
    ASSERT_TRUE(result.ok) << result.failedStep.toStdString() << ": " << result.reason.toStdString();
    EXPECT_EQ(count("SELECT COUNT(*) FROM DetailInfo"), count("SELECT COUNT(*) FROM Master WHERE MasterType = 6"));
    EXPECT_EQ(count("SELECT COUNT(*) FROM DetailInfo WHERE DetailType = 6 AND Code = 900 AND S1 = ''"), 1);
    EXPECT_EQ(count("SELECT COUNT(*) FROM DetailInfo WHERE Code = 901"), 0);
    EXPECT_EQ(count("SELECT COUNT(*) FROM Master WHERE B11 <> 0"), 0);
    EXPECT_EQ(count("SELECT COUNT(*) FROM Config1 WHERE B11 = -1"), 2);
    EXPECT_EQ(d.scalar("SELECT S8 FROM Config1 WHERE ConfigType = 'InvLabel'").toString(), "Sales man");
    EXPECT_EQ(d.scalar("SELECT S8 FROM Config1 WHERE ConfigType = 'Other'").toString(), "");
    EXPECT_EQ(count("SELECT COUNT(*) FROM Config WHERE RecType = 8 AND Type = 0"), 1);
    EXPECT_EQ(d.scalar("SELECT StockUpdationDate FROM Trans1 WHERE VchCode = 1").toDate(), QDate(2024, 5, 1));
    EXPECT_EQ(d.scalar("SELECT StockUpdationDate FROM Trans1 WHERE VchCode = 2").toDate(), QDate(2024, 6, 1));
    EXPECT_EQ(count("SELECT COUNT(*) FROM Trans2 WHERE ShortNarr1 = '' AND ShortNarr2 = '' AND CM9 = 0"), 1);

    // Again: no second settings row, no second detail row, a label the user named is kept.
    d.execute("UPDATE Config1 SET S8 = ' ' WHERE ConfigType = 'InvLabel'");
    const QStringList catalogBefore = dbuCatalog(d);
    dbuStamp(d, "1", "0", "50");
    result = clsDatabaseUpgrade::Run(d);
    ASSERT_TRUE(result.ok) << result.failedStep.toStdString() << ": " << result.reason.toStdString();
    EXPECT_EQ(count("SELECT COUNT(*) FROM Config WHERE RecType = 8 AND Type = 0"), 1);
    EXPECT_EQ(count("SELECT COUNT(*) FROM DetailInfo WHERE Code = 900"), 1);
    EXPECT_EQ(d.scalar("SELECT S8 FROM Config1 WHERE ConfigType = 'InvLabel'").toString(), " ");
    EXPECT_EQ(dbuCatalog(d), catalogBefore);
}

TEST_F(DatabaseUpgrade, KeysOverSharedRowsStopTheUpgradeNamingTheRowsAndChangeNothing)
{
    dbuMakeOld(db(), 51);
    auto& d = db();
    d.execute("INSERT INTO Trans1 (VchCode, VchType, CM8) VALUES (1, 9, NULL)");
    d.execute("INSERT INTO Trans1 (VchCode, VchType, CM8) VALUES (2, 9, 4)");
    d.execute("INSERT INTO StdNarr (Code, Narration1) VALUES (7, 'Cash')");
    d.execute("INSERT INTO StdNarr (Code, Narration1) VALUES (7, 'Cash again')");
    const QStringList before = dbuCatalog(d);
    auto result = clsDatabaseUpgrade::Run(d);
    EXPECT_FALSE(result.ok);
    EXPECT_EQ(result.failedStep, "keys and indexes");
    EXPECT_TRUE(result.reason.contains("StdNarr")) << result.reason.toStdString();
    EXPECT_TRUE(result.reason.contains("Code = 7 (2 rows)")) << result.reason.toStdString();
    EXPECT_EQ(dbuCatalog(d), before);
    EXPECT_EQ(count("SELECT COUNT(*) FROM Trans1 WHERE CM8 IS NULL"), 1);
    EXPECT_EQ(stamp("Revision"), "51");

    // Once the rows are told apart the next opening makes every key.
    d.execute("UPDATE StdNarr SET Code = 8 WHERE Narration1 = 'Cash again'");
    result = clsDatabaseUpgrade::Run(d);
    ASSERT_TRUE(result.ok) << result.failedStep.toStdString() << ": " << result.reason.toStdString();
    EXPECT_EQ(count("SELECT COUNT(*) FROM Trans1 WHERE (VchCode = 1 AND CM8 = 0) OR (VchCode = 2 AND CM8 = 4)"), 2);
    EXPECT_EQ(d.catalog().primaryKeyName("StdNarr"), "Code");
    EXPECT_TRUE(d.catalog().indexExists("Master", "INDEX_04"));
}

TEST_F(DatabaseUpgrade, BillReferencesTakeTheDateOfTheRowThatOpenedThemForTheSameAccount)
{
    dbuMakeOld(db(), 50);
    auto& d = db();
    d.execute("INSERT INTO StdNarr (Code, Narration1) VALUES (1, 'Cash')");
    struct Row
    {
        int code, recType, method, account;
        const char* refNo;
        const char* date;
    };
    const Row rows[] = {
        {1, 1, 3, 500, "B/1", "2024-04-02"},     // opens B/1 of account 500
        {2, 1, 2, 500, "B/1", "2024-06-10"},     // against it
        {3, 1, 2, 501, "B/1", "2024-06-11"},     // another party's bill of the same number
        {4, 1, 2, 500, "B/9", "2024-06-12"},     // a reference never opened here
        {5, 4, 2, 500, "B/1", "2024-06-13"},     // an order row keeps its own
        {6, 1, 3, 502, "O'Neil/1", "2024-05-01"},
        {7, 1, 2, 502, "O'Neil/1", "2024-07-01"},
    };
    for (const Row& r : rows)
        d.execute("INSERT INTO Trans3 (RefCode, RecType, Method, MasterCode1, RefNo, VchDate, VchCode) "
                  "VALUES (?, ?, ?, ?, ?, ?, 1)",
                  {r.code, r.recType, r.method, r.account, r.refNo, QDate::fromString(r.date, Qt::ISODate)});
    const auto result = clsDatabaseUpgrade::Run(d);
    ASSERT_TRUE(result.ok) << result.failedStep.toStdString() << ": " << result.reason.toStdString();
    const std::pair<int, const char*> expected[] = {{1, "2024-04-02"}, {2, "2024-04-02"}, {3, "2024-06-11"},
                                                    {4, "2024-06-12"}, {5, "2024-06-13"}, {6, "2024-05-01"},
                                                    {7, "2024-05-01"}};
    for (const auto& [code, date] : expected)
        EXPECT_EQ(d.scalar("SELECT VoucherDate FROM Trans3 WHERE RefCode = ?", {code}).toDate(),
                  QDate::fromString(date, Qt::ISODate))
            << code;
    EXPECT_EQ(count("SELECT COUNT(*) FROM StdNarr WHERE CreatedBy = '' AND ModifiedBy = '' AND CreationTime IS NOT "
                    "NULL AND ModificationTime IS NOT NULL"),
              1);
    EXPECT_EQ(d.scalar("SELECT COMPANY_SHORT_NAME FROM COMPANY_MASTER").toString(), "");
}

// Stock lines stored in a line unit other than the item's with the price of one unit of the
// line: opened, a file of the release before takes the price and MRP of one unit of the item
// on those lines only, once. Kg item 900, Ton -> Kg 1000; item 901 is counted by its second
// quantity; Box (903) has no conversion to Kg.
TEST_F(DatabaseUpgrade, StockLinesInAnotherUnitTakeThePriceOfTheItemsUnitOnce)
{
    auto& d = db();
    d.execute("INSERT INTO Master (Code, MasterType, Name) VALUES (910, 8, 'Kg'), (911, 8, 'Ton'), (913, 8, 'Box')");
    d.execute("INSERT INTO Master (Code, MasterType, Name, CM1, CM2, D1) VALUES (912, 16, '', 911, 910, 1000)");
    d.execute("INSERT INTO Master (Code, MasterType, Name, CM1, I6) VALUES (900, 6, 'Sheet', 910, 0), "
              "(901, 6, 'Coil', 910, 1)");
    struct Line
    {
        int sr, recType;
        qint32 item, unit;
        double quantity, price, amount, mrp;
        double price2, mrp2; // after the upgrade
    };
    const Line lines[] = {
        {1, 2, 900, 911, 2000, 58000, 116000, 60000, 58, 60},   // 2 Ton at 58,000: turned
        {2, 2, 900, 910, 100, 57, 5700, 62, 57, 62},            // in the item's unit: as it was
        {3, 102, 900, 911, 1000, 58000, 58000, 0, 58, 0},       // a cancelled voucher's line too
        {4, 2, 900, 911, 2000, 58, 116000, 60, 58, 60},         // already of one Kg: as it was
        {5, 2, 901, 911, 2, 58000, 116000, 0, 58000, 0},        // counted by its second quantity
        {6, 2, 900, 913, 10, 500, 5000, 0, 500, 0},             // no conversion
        {7, 1, 900, 911, 2000, 58000, 116000, 0, 58000, 0},     // not a stock line
    };
    for (const Line& l : lines)
        d.execute("INSERT INTO Trans2 (VchCode, RecType, SrNumber, MasterCode1, CM2, D1, D2, D5, D8) "
                  "VALUES (1, ?, ?, ?, ?, ?, ?, ?, ?)",
                  {l.recType, l.sr, l.item, l.unit, l.quantity, l.price, l.amount, l.mrp});
    const auto stored = [&] {
        QStringList out;
        auto rs = d.query("SELECT SrNumber, D2, D8 FROM Trans2 WHERE VchCode = 1 ORDER BY SrNumber");
        for (; !rs->isEOF(); rs->MoveNext())
            out << QStringLiteral("%1:%2:%3").arg(rs->intValue(0)).arg(rs->doubleValue(1)).arg(rs->doubleValue(2));
        return out;
    };
    QStringList expected;
    for (const Line& l : lines)
        expected << QStringLiteral("%1:%2:%3").arg(l.sr).arg(l.price2).arg(l.mrp2);

    dbuStamp(d, "1", "0", "60");
    auto result = clsDatabaseUpgrade::Run(d);
    ASSERT_TRUE(result.ok) << result.failedStep.toStdString() << ": " << result.reason.toStdString();
    EXPECT_EQ(stored(), expected);
    EXPECT_EQ(stamp("Revision"), current());
    // Opened again, nothing more is turned.
    result = clsDatabaseUpgrade::Run(d);
    ASSERT_TRUE(result.ok);
    EXPECT_EQ(stored(), expected);
}

TEST_F(DatabaseUpgrade, TheLastStepsRepairBalanceTypesLineTypesRatesWidthsAndFreeQuantities)
{
    dbuMakeOld(db(), 52);
    auto& d = db();
    d.execute("INSERT INTO Master (Code, MasterType, Name, D1, D2) VALUES (900, 6, 'Shirt', 5, 0)");
    d.execute("INSERT INTO Master (Code, MasterType, Name, D1, D2) VALUES (901, 6, 'Cap', 5, 12)");
    d.execute("INSERT INTO Trans21 (MasterCode, MasterType, S1, S2) VALUES (900, 0, '2024', 'OPBAL')");
    d.execute("INSERT INTO Trans21 (MasterCode, MasterType, S1, S2) VALUES (999, 0, '2024', 'OPBAL')");
    // Beside its row of type 0 the shirt has a row of a wrong type, which the repair sets too;
    // the cap's only row, of a wrong type but not 0, is left alone.
    d.execute("INSERT INTO Trans21 (MasterCode, MasterType, S1, S2) VALUES (900, 5, '2023', 'OPBAL')");
    d.execute("INSERT INTO Trans21 (MasterCode, MasterType, S1, S2) VALUES (901, 5, '2024', 'OPBAL')");
    d.execute("INSERT INTO Trans1 (VchCode, VchType, CM1) VALUES (1, 9, 82)");
    struct Line
    {
        int vch, recType, sr, cm1;
        double freeQty;
    };
    const Line lines[] = {{1, 1, 1, 0, 0}, {1, 1, 2, 7, 0}, {1, 2, 3, 0, 2}, {1, 10, 4, 0, 3},
                          {1, 102, 5, 0, 4}, {2, 1, 1, 0, 0}};
    for (const Line& l : lines)
        d.execute("INSERT INTO Trans2 (VchCode, RecType, SrNumber, CM1, D6) VALUES (?, ?, ?, ?, ?)",
                  {l.vch, l.recType, l.sr, l.cm1, l.freeQty});
    for (const char* column : {"S7", "S8", "S9", "S10"})
        d.catalog().alterColumn("Config", dbColumnDef{column, dbJetType::Text, 20});
    d.catalog().addPrimaryKey("DetailInfo", "p_key", {"DetailType", "Code"});
    d.schemaChanged();

    const auto result = clsDatabaseUpgrade::Run(d);
    ASSERT_TRUE(result.ok) << result.failedStep.toStdString() << ": " << result.reason.toStdString();
    EXPECT_EQ(count("SELECT COUNT(*) FROM Trans21 WHERE MasterCode = 900 AND MasterType = 6"), 2);
    EXPECT_EQ(count("SELECT MasterType FROM Trans21 WHERE MasterCode = 901"), 5);
    EXPECT_EQ(count("SELECT MasterType FROM Trans21 WHERE MasterCode = 999"), 0);
    EXPECT_EQ(count("SELECT COUNT(*) FROM Trans2 WHERE VchCode = 1 AND RecType = 1 AND CM1 = 82"), 2);
    EXPECT_EQ(count("SELECT COUNT(*) FROM Trans2 WHERE VchCode = 2 AND CM1 = 0"), 1);
    EXPECT_EQ(count("SELECT COUNT(*) FROM Master WHERE (Code = 900 AND D2 = 5) OR (Code = 901 AND D2 = 12)"), 2);
    for (const char* column : {"S7", "S8", "S9", "S10"})
        EXPECT_EQ(d.catalog().definedSize("Config", column), 40) << column;
    EXPECT_TRUE(d.catalog().primaryKeyName("DetailInfo").isEmpty());
    // Free quantities of item lines, also of cancelled vouchers, are reset; a sundry line keeps its D6.
    EXPECT_EQ(count("SELECT COUNT(*) FROM Trans2 WHERE D6 <> 0"), 1);
    EXPECT_EQ(count("SELECT COUNT(*) FROM Trans2 WHERE RecType = 10 AND D6 = 3"), 1);
}

} // namespace

// The copy of item prices into the opening stock says "Updating ..." on the busy bar before it
// starts, and the bar goes on advancing once per step under that text.
TEST_F(DatabaseUpgrade, ThePriceCopyTellsTheBusyBarUpdatingBeforeItRuns)
{
    const auto stepsRunFrom = [](int revision) {
        QStringList names;
        for (const clsDatabaseUpgrade::Step& step : clsDatabaseUpgrade::Steps())
            if (revision < step.before)
                names << QString::fromUtf8(step.name);
        return names;
    };
    for (const int revision : {50, 51}) {
        SCOPED_TRACE(revision);
        // A file of that revision has no opening-lines index either, which holds the price.
        if (db().catalog().indexExists("Trans22", "OPENING_02"))
            db().execute("DROP INDEX OPENING_02 ON Trans22");
        if (db().catalog().columnExists("Trans22", "D7"))
            db().catalog().dropColumn("Trans22", "D7");
        dbuStamp(db(), "1", "0", QString::number(revision));
        db().schemaChanged();
        QStringList reports;
        bool priceColumnThere = true;
        const auto result = clsDatabaseUpgrade::Run(db(), [&](const QString& text) {
            if (!text.isEmpty())
                priceColumnThere = db().catalog().columnExists("Trans22", "D7");
            reports << text;
        });
        ASSERT_TRUE(result.ok) << result.failedStep.toStdString() << ": " << result.reason.toStdString();
        const QStringList steps = stepsRunFrom(revision);
        const int priceStep = int(steps.indexOf("prices of opening stock"));
        QStringList expected(steps.size(), QString());
        if (priceStep >= 0) {
            expected.insert(priceStep, "Updating ...");
            EXPECT_FALSE(priceColumnThere);
        }
        EXPECT_EQ(reports, expected);
        EXPECT_EQ(priceStep >= 0, revision == 50);
    }
}

namespace {

// A user of an older file: code, name and type (0 for a file without user types; -1 for a
// row whose type was never written).
struct OldUser
{
    int code;
    const char* name;
    int type;
};

} // namespace

// An older file keeps each user's type; where the users have none, the first (by code) is the
// super user and the rest operators, and the upgrade tells which users were made operators.
TEST_F(DatabaseUpgrade, UsersKeepTheirTypesAndUsersWithoutOneBecomeOneSuperUserAndOperators)
{
    const struct
    {
        const char* what;
        bool typed; // the file has the user-type column
        std::vector<OldUser> users;
        std::vector<std::pair<const char*, int>> types;
        QStringList told;
    } cases[] = {
        {"typed users",
         true,
         {{3, "Manager", 1}, {1, "Owner", 1}, {2, "Clerk", 2}},
         {{"Owner", 1}, {"Clerk", 2}, {"Manager", 1}},
         {}},
        {"an operator before the super user",
         true,
         {{1, "Clerk", 2}, {2, "Owner", 1}},
         {{"Clerk", 2}, {"Owner", 1}},
         {}},
        {"users without types",
         false,
         {{5, "Zed", 0}, {2, "Admin", 0}, {3, "D'Souza", 0}},
         {{"Admin", 1}, {"D'Souza", 2}, {"Zed", 2}},
         {"This company's users were stored without a user type. The first user, \"Admin\", is now its super "
          "user; \"D'Souza\", \"Zed\" are now operators, with an operator's rights only."}},
        {"one user without a type",
         false,
         {{1, "Admin", 0}},
         {{"Admin", 1}},
         {}},
        {"a super user and a user whose type was never written",
         true,
         {{1, "Owner", 1}, {2, "Clerk", -1}},
         {{"Owner", 1}, {"Clerk", 2}},
         {"Some of this company's users were stored without a user type. Its super user stays \"Owner\"; "
          "\"Clerk\" is now an operator, with an operator's rights only."}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        db().execute("DELETE FROM USER_MASTER");
        dbuMakeOld(db(), 50);
        if (c.typed)
            db().catalog().addColumn("USER_MASTER", dbColumnDef{"CM1", dbJetType::Long});
        db().schemaChanged();
        for (const OldUser& user : c.users) {
            if (!c.typed)
                db().execute("INSERT INTO USER_MASTER (USER_CODE, USER_NAME, USER_PASSWORD) VALUES (?, ?, 'x')",
                             {user.code, QString::fromLatin1(user.name)});
            else
                db().execute("INSERT INTO USER_MASTER (USER_CODE, USER_NAME, USER_PASSWORD, CM1) VALUES (?, ?, 'x', ?)",
                             {user.code, QString::fromLatin1(user.name), user.type < 0 ? QVariant() : QVariant(user.type)});
        }
        const auto result = clsDatabaseUpgrade::Run(db());
        ASSERT_TRUE(result.ok) << result.failedStep.toStdString() << ": " << result.reason.toStdString();
        for (const auto& [name, type] : c.types)
            EXPECT_EQ(db().scalar("SELECT CM1 FROM USER_MASTER WHERE USER_NAME = ?", {QString::fromLatin1(name)}).toInt(),
                      type)
                << name;
        EXPECT_EQ(result.told, c.told);
        // Brought up to date once: a second opening tells nothing more.
        EXPECT_TRUE(clsDatabaseUpgrade::Run(db()).told.isEmpty());
    }
}

namespace {

// An older release stored some names decomposed (a letter and its accent or vowel sign apart):
// the name as typed, composed, did not find them, and a second master of the same name could
// be made. The upgrade composes them; one that then bears another master's name of its kind
// takes a number after it, an alias so held goes, and the message says which.
TEST_F(DatabaseUpgrade, NamesStoredDecomposedAreComposedAndThoseThatThenClashAreTold)
{
    auto& d = db();
    const QString cafe = QStringLiteral("Caf\u00e9 Corner");
    const QString cafeApart = QStringLiteral("Cafe\u0301 Corner");
    const QString naam = QStringLiteral("\u0929\u093E\u092E Traders");
    const QString naamApart = QStringLiteral("\u0928\u093C\u093E\u092E Traders");
    const struct
    {
        int code, type;
        QString name, alias;
    } rows[] = {
        {920, 2, cafeApart, QString()},
        {921, 2, naamApart, QString()},
        {922, 2, naam, QString()},
        {923, 6, QStringLiteral("Boot"), QStringLiteral("Cafe\u0301")},
        {924, 6, QStringLiteral("Caf\u00e9"), QString()},
        // Of another kind: no clash with the account.
        {925, 1, cafeApart, QString()},
    };
    for (const auto& r : rows)
        d.execute("INSERT INTO Master (Code, MasterType, Name, Alias, PrintName) VALUES (?, ?, ?, ?, ?)",
                  {r.code, r.type, r.name, r.alias, r.name});
    const auto text = [&](const char* column, int code) {
        return d.scalar(QStringLiteral("SELECT %1 FROM Master WHERE Code = ?").arg(QLatin1String(column)), {code})
            .toString();
    };
    dbuStamp(d, "1", "0", "71");
    auto result = clsDatabaseUpgrade::Run(d);
    ASSERT_TRUE(result.ok) << result.failedStep.toStdString() << ": " << result.reason.toStdString();
    // The name as typed finds the account, as a look-up and the check for a namesake read it.
    EXPECT_EQ(d.scalar("SELECT Code FROM Master WHERE MasterType = 2 AND Name = ?", {cafe}).toInt(), 920);
    EXPECT_EQ(text("PrintName", 920), cafe);
    EXPECT_EQ(text("Name", 921), naam + QStringLiteral(" (2)"));
    EXPECT_EQ(text("Name", 922), naam);
    EXPECT_EQ(text("Alias", 923), QString());
    EXPECT_EQ(text("Name", 925), cafe);
    ASSERT_EQ(result.told.size(), 1);
    const QString told = result.told[0];
    EXPECT_TRUE(told.contains(QStringLiteral("The account \"%1\" is now named \"%1 (2)\": another account is named \"%1\".")
                                  .arg(naam)))
        << told.toStdString();
    EXPECT_TRUE(told.contains(QStringLiteral("The item \"Boot\" no longer has the alias \"Caf\u00e9\"")))
        << told.toStdString();
    EXPECT_TRUE(told.contains(QStringLiteral("Merge Masters"))) << told.toStdString();
    EXPECT_FALSE(told.contains(cafe)) << told.toStdString();
    EXPECT_EQ(stamp("Revision"), current());
    // Opened again, nothing more is changed or told.
    result = clsDatabaseUpgrade::Run(d);
    ASSERT_TRUE(result.ok);
    EXPECT_TRUE(result.told.isEmpty());
    EXPECT_EQ(text("Name", 921), naam + QStringLiteral(" (2)"));
}

} // namespace

namespace {

// The upgrade's steps as they run on a company made today (on the file, and on the server in
// the server runs): a company of this release stamped as one of an older one runs the steps
// from there on, in its one transaction, and keeps what they repair.
class UpgradeSteps : public CompanyTest
{
};

TEST_F(UpgradeSteps, TheStepsOfAnOlderStampRunOnACompanyOfToday)
{
    auto& d = db();
    // Sizes, an item without classification; a balance row of no kind; the page length unset.
    d.execute("DELETE FROM Master WHERE MasterType IN (101, 102, 103, 104)");
    d.execute("INSERT INTO Master (Code, MasterType, Name) VALUES (900, 6, 'Shirt')");
    d.execute("INSERT INTO Master (Code, MasterType, Name, CM1) VALUES (950, 51, '10', 0)");
    d.execute("INSERT INTO Master (Code, MasterType, Name, CM1) VALUES (951, 51, 'XL', 0)");
    d.execute("INSERT INTO Master (Code, MasterType, Name, CM1) VALUES (952, 51, '7', 8)");
    d.execute("INSERT INTO Master (Code, MasterType, Name, CM1) VALUES (953, 51, '9.5', 0)");
    d.execute("INSERT INTO Trans21 (MasterCode, S1, S2) VALUES (900, '2007', '')");
    d.execute("UPDATE Config SET I5 = 0, I6 = 40 WHERE RecType = 5 AND Type = 0");
    dbuStamp(d, "1", "0", "50");
    const auto result = clsDatabaseUpgrade::Run(d);
    ASSERT_TRUE(result.ok) << result.failedStep.toStdString() << ": " << result.reason.toStdString();
    EXPECT_EQ(clsDatabaseUpgrade::ReadStamp(d, "Revision"), QString::number(clsDatabaseUpgrade::CurrentRevision()));
    EXPECT_EQ(count("SELECT COUNT(*) FROM Master WHERE Code BETWEEN 221 AND 224 AND Name = 'Genral'"), 4);
    EXPECT_EQ(count("SELECT COUNT(*) FROM Master WHERE Code = 900 AND CM6 = 221 AND CM7 = 222 AND CM8 = 223 "
                    "AND CM9 = 224"),
              1);
    EXPECT_EQ(count("SELECT COUNT(*) FROM Master WHERE (Code = 950 AND CM1 = 10) OR (Code = 951 AND CM1 = 0) "
                    "OR (Code = 952 AND CM1 = 8) OR (Code = 953 AND CM1 = 10)"),
              4);
    EXPECT_EQ(count("SELECT COUNT(*) FROM Trans21 WHERE MasterCode = 900 AND S2 = 'OPBAL'"), 1);
    EXPECT_EQ(count("SELECT COUNT(*) FROM Config WHERE RecType = 5 AND Type = 0 AND I5 = 67 AND I6 = 36"), 1);
}

} // namespace
