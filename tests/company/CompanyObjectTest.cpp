#include "support/CompanyFixture.h"
#include "support/MessageScript.h"

#include "clsCompany.h"
#include "clsCompanySchema.h"
#include "clsConfigFeature.h"
#include "clsConfigFeatureInventory.h"
#include "clsConfigInvLabel.h"
#include "adoUtils.h"
#include "clsDataManager.h"
#include "db/dbCatalog.h"
#include "db/dbConnection.h"
#include "dvError.h"
#include "modPassword.h"

#include <QDate>
#include <QSignalSpy>
#include <gtest/gtest.h>
#include <sqlite3.h>

namespace {

// A fresh company (year from 1 April 2007, books from 15 June 2007) with the company object
// installed in the hub.
class CompanyObjectTest : public CompanyTest
{
protected:
    void SetUp() override
    {
        CompanyTest::SetUp();
        company = std::make_shared<clsCompany>();
        hub().setCompanyObject(company);
    }

    // Saves the company record as the new company window does.
    void saveRecord(const QString& name = QStringLiteral("Shree Traders"))
    {
        company->setOperationMode(1);
        company->Events().ControlToClass = [this, name](bool&) {
            company->setName1(name);
            company->setPrintName(name);
            company->setFinYearFrom(QDate(2007, 4, 1));
            company->setFinYearTo(QDate(2008, 3, 31));
            company->setBooksCommingsFrom(QDate(2007, 6, 15));
            company->Address().Address1 = QStringLiteral("12, M.G. Road");
        };
        ASSERT_TRUE(company->Record().Save());
        company->Events().clear();
        company->setOperationMode(0);
    }
    void addVoucher(long code, const QDate& date)
    {
        db().execute(QStringLiteral("INSERT INTO Trans1 (VchCode, VchType, VchDate) VALUES (?, 9, ?)"),
                     {qlonglong(code), date});
    }
    QString entry(const char* key) const
    {
        return db().scalar(QStringLiteral("SELECT CONFIG_VALUE FROM ENTRY_CONFIG WHERE CONFIG_TYPE = ? AND CONFIG_ON = ''"),
                           {QString::fromLatin1(key)})
            .toString();
    }
    QStringList visibleCaptions() const
    {
        QStringList captions;
        for (const auto& item : company->FinYearMenu().Items())
            if (item.visible && !item.isSeparator())
                captions << item.caption;
        return captions;
    }

    std::shared_ptr<clsCompany> company;
};

TEST_F(CompanyObjectTest, FirstSaveGivesCodeOneAndTheFirstYearRow)
{
    saveRecord();
    EXPECT_EQ(company->Code(), 1);
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM FinYear WHERE YearCode = 2007 AND Code = 1")), 1);

    clsCompany reader;
    hub().setCompanyObject(std::shared_ptr<clsCompany>(&reader, [](clsCompany*) {}));
    bool shown = false;
    reader.Events().ClassToControl = [&] { shown = true; };
    reader.Record().Load1();
    EXPECT_TRUE(shown);
    EXPECT_EQ(reader.Name1(), QStringLiteral("Shree Traders"));
    EXPECT_EQ(reader.BooksCommingsFrom(), QDate(2007, 6, 15));
    EXPECT_EQ(reader.Address().Address1, QStringLiteral("12, M.G. Road"));
    EXPECT_EQ(reader.CompanyShortName(), QString());
    hub().setCompanyObject(company);
}

TEST_F(CompanyObjectTest, OpeningLoadsTheWorkingYearAndDates)
{
    saveRecord();
    QSignalSpy menuChanged(company.get(), &clsCompany::FinYearMenuChanged);
    company->Load1();
    EXPECT_EQ(company->Name1(), QStringLiteral("Shree Traders"));
    EXPECT_EQ(company->FinYearFrom(), QDate(2007, 4, 1));
    EXPECT_EQ(company->FinYearTo(), QDate(2008, 3, 31));
    EXPECT_EQ(company->CurrentYear(), QStringLiteral("2007"));
    EXPECT_EQ(company->CurrentDate(), QStringLiteral("15-06-2007"));
    // No voucher yet: the year's last day stands in (never its first), and nothing is stored.
    EXPECT_EQ(company->LastVoucherDateText(), QString::fromLatin1(clsCompany::NoVoucherEntered));
    EXPECT_EQ(company->LastVoucherDate(), QStringLiteral("31/03/2008"));
    EXPECT_EQ(entry("LastVoucherDate"), QString());
    EXPECT_FALSE(company->HasDataFreezeDate());
    EXPECT_EQ(company->DataFreezeDate(), QDate(2007, 4, 1));
    EXPECT_FALSE(company->IsFrozen(QDate(2007, 4, 1)));
    EXPECT_EQ(menuChanged.count(), 1);
    EXPECT_EQ(visibleCaptions(), QStringList({"New Year From 01-04-2008"}));
}

// The last voucher date has one stored form and one reading, which also reads what older
// settings hold; a saved voucher moves it only forward.
TEST_F(CompanyObjectTest, TheLastVoucherDateIsReadOneWayAndKeptInOneForm)
{
    const struct
    {
        const char* stored;
        QDate read;
    } cases[] = {
        {"20/05/2007", QDate(2007, 5, 20)},          {"20-05-2007", QDate(2007, 5, 20)},
        {"20.05.2007", QDate(2007, 5, 20)},          {"2007-05-20", QDate(2007, 5, 20)},
        {"2007-05-20 00:00:00", QDate(2007, 5, 20)}, {"5/6/2007", QDate(2007, 6, 5)},
        {" 20/05/2007 ", QDate(2007, 5, 20)},        {"No Voucher Entered", QDate()},
        {"", QDate()},                               {"31/04/2007", QDate()},
    };
    saveRecord();
    company->Load1();
    for (const auto& c : cases) {
        EXPECT_EQ(clsCompany::ReadLastVoucherDate(QString::fromLatin1(c.stored)), c.read) << c.stored;
        company->setLastVoucherDate(QString::fromLatin1(c.stored));
        EXPECT_EQ(company->LastVoucherDay(), c.read.isValid() ? c.read : QDate(2008, 3, 31)) << c.stored;
        if (c.read.isValid())
            EXPECT_EQ(company->LastVoucherDateText(), c.read.toString(QStringLiteral("dd/MM/yyyy"))) << c.stored;
    }
    company->setLastVoucherDate(QStringLiteral("20-05-2007"));
    company->NoteVoucherDate(QDate(2007, 5, 10));
    EXPECT_EQ(company->LastVoucherDay(), QDate(2007, 5, 20));
    company->NoteVoucherDate(QDate(2007, 6, 2));
    EXPECT_EQ(company->LastVoucherDateText(), QStringLiteral("02/06/2007"));
    EXPECT_EQ(db().scalar(QStringLiteral("SELECT CONFIG_VALUE FROM ENTRY_CONFIG WHERE CONFIG_TYPE = 'LastVoucherDate'")),
              QStringLiteral("02/06/2007"));
}

TEST_F(CompanyObjectTest, EarliestVoucherGivesTheFirstYearOfACompanyWithoutYears)
{
    // 15-03-2007 lies in the year that began on 1 April 2006.
    addVoucher(1, QDate(2007, 3, 15));
    addVoucher(2, QDate(2007, 7, 20));
    company->Load1();
    EXPECT_EQ(count(QStringLiteral("SELECT YearCode FROM FinYear")), 2006);
    const auto& items = company->FinYearMenu().Items();
    ASSERT_EQ(items.size(), 4u);
    EXPECT_FALSE(items[0].visible);
    EXPECT_EQ(items[1].caption, QStringLiteral("From 01-04-2006 to 31-03-2007"));
    EXPECT_EQ(items[1].tag, QStringLiteral("2006"));
    EXPECT_TRUE(items[2].isSeparator());
    EXPECT_EQ(items[3].caption, QStringLiteral("New Year From 01-04-2007"));
    EXPECT_EQ(items[3].tag, QStringLiteral("NEW_2007"));
    // The working year 2007 has a voucher of 20-07-2007, after the working date 15-06-2007.
    EXPECT_EQ(company->LastVoucherDate(), QStringLiteral("20/07/2007"));
    EXPECT_EQ(company->CurrentDate(), QStringLiteral("15-06-2007"));
}

TEST_F(CompanyObjectTest, WorkingDateAfterTheLatestVoucherMovesBackToIt)
{
    saveRecord();
    addVoucher(1, QDate(2007, 5, 10));
    company->Load1();
    EXPECT_EQ(company->CurrentDate(), QStringLiteral("10-05-2007"));
    EXPECT_EQ(entry("CurrentDate"), QStringLiteral("10/05/2007"));
    EXPECT_EQ(entry("LastVoucherDate"), QStringLiteral("10/05/2007"));
}

// Opening again with nothing changed writes nothing (each write would cost a flush to disk);
// a later voucher is still remembered.
TEST_F(CompanyObjectTest, ReopeningWritesOnlyWhatChanged)
{
    saveRecord();
    addVoucher(1, QDate(2007, 5, 10));
    company->Load1();
    const int before = sqlite3_total_changes(db().handle());
    company->Load1();
    EXPECT_EQ(sqlite3_total_changes(db().handle()), before);
    EXPECT_EQ(company->LastVoucherDate(), QStringLiteral("10/05/2007"));
    addVoucher(2, QDate(2007, 7, 20));
    const int added = sqlite3_total_changes(db().handle());
    company->Load1();
    EXPECT_EQ(sqlite3_total_changes(db().handle()), added + 1);
    EXPECT_EQ(entry("LastVoucherDate"), QStringLiteral("20/07/2007"));
    EXPECT_EQ(company->CurrentDate(), QStringLiteral("10-05-2007"));
}

TEST_F(CompanyObjectTest, AMissingCompanyRecordLeavesNothingOfThePreviousCompany)
{
    company->setName1(QStringLiteral("Previous Company"));
    company->Address().Address1 = QStringLiteral("old street");
    company->Load1();
    EXPECT_EQ(company->Name1(), QString());
    EXPECT_EQ(company->Address().Address1, QString());
    EXPECT_EQ(company->FinYearFrom(), QDate(2007, 4, 1)); // the year keys still load
}

TEST_F(CompanyObjectTest, NewYearChangeOfYearAndTheDataFreezeDateOfEachYear)
{
    saveRecord();
    company->Load1();
    ASSERT_TRUE(company->SaveDataFreezeDate(QDate(2007, 6, 30)));
    // Frozen before the freeze date; a voucher dated on it can still be changed.
    EXPECT_FALSE(company->IsFrozen(QDate(2007, 6, 30)));
    EXPECT_TRUE(company->IsFrozen(QDate(2007, 6, 29)));
    EXPECT_FALSE(company->IsFrozen(QDate(2007, 7, 1)));

    MessageScript answers({1}); // no carry forward
    QSignalSpy yearChanged(company.get(), &clsCompany::WorkingYearChanged);
    ASSERT_TRUE(company->CreateNewFinYear(2008));
    EXPECT_EQ(answers.texts(), QStringList({"Closing Balance Carry Forward to Next Year ???"}));
    EXPECT_EQ(yearChanged.count(), 1);
    EXPECT_EQ(company->CurrentYear(), QStringLiteral("2008"));
    EXPECT_EQ(company->FinYearFrom(), QDate(2008, 4, 1));
    EXPECT_EQ(entry("CurrentYear"), QStringLiteral("2008"));
    EXPECT_EQ(company->CurrentDate(), QStringLiteral("01-04-2008"));
    // The new year has no freeze date of its own: the 2007 date must not follow it.
    EXPECT_FALSE(company->HasDataFreezeDate());
    EXPECT_EQ(company->DataFreezeDate(), QDate(2008, 4, 1));
    EXPECT_FALSE(company->IsFrozen(QDate(2008, 4, 1)));
    EXPECT_EQ(visibleCaptions(), QStringList({"From 01-04-2007 to 31-03-2008", "New Year From 01-04-2009"}));
    EXPECT_FALSE(company->FinYearMenu().BalanceCarryForwardVisible());

    ASSERT_TRUE(company->ChangeFinYearTo(2007));
    EXPECT_EQ(company->DataFreezeDate(), QDate(2007, 6, 30));
    EXPECT_TRUE(company->IsFrozen(QDate(2007, 6, 1)));
    EXPECT_TRUE(company->FinYearMenu().BalanceCarryForwardVisible());
    EXPECT_EQ(visibleCaptions(), QStringList({"From 01-04-2008 to 31-03-2009", "New Year From 01-04-2009"}));

    // A year without a row changes nothing; a year is added only once.
    EXPECT_FALSE(company->ChangeFinYearTo(1999));
    EXPECT_EQ(company->CurrentYear(), QStringLiteral("2007"));
    EXPECT_FALSE(company->CreateNewFinYear(2008));
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM FinYear")), 2);
}

TEST_F(CompanyObjectTest, DefaultBarCodeFormatsAreMadeOnceWithTheLabelNamesAsData)
{
    db().execute(QStringLiteral("UPDATE Config1 SET S6 = 'Col''our' WHERE ConfigType = 'InvLabel'"));
    company->Load1();
    company->Load1();
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM Master WHERE MasterType = 61")), 1);
    EXPECT_EQ(db().scalar(QStringLiteral("SELECT PrintName FROM Master WHERE MasterType = 61")).toString(),
              QStringLiteral("<ITEM_NAME><Col'our><Size><MRP>"));
    EXPECT_TRUE(db().scalar(QStringLiteral("SELECT C1 FROM Master WHERE MasterType = 61"))
                    .toString()
                    .startsWith(QStringLiteral("<ITEM_NAME>(<Col'our>)\r\nMRP : <MRP>     Size : <Size>\r\n")));

    // Switching the item serial numbers on adds their format once.
    db().execute(QStringLiteral("UPDATE Config SET B45 = True WHERE RecType = 5 AND Type = 0"));
    company->Load1();
    company->Load1();
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM Master WHERE MasterType = 61 AND Name = 'ItemSerial' "
                                   "AND B2 = True")),
              1);
}

TEST_F(CompanyObjectTest, CopiesOpeningANewCompanyAtOnceLeaveOneBarCodeFormatAndNoFailure)
{
    // Another copy opening the company at the same moment is writing the format.
    const auto other = anotherCopy();
    other->beginGroup();
    other->execute(QStringLiteral("INSERT INTO Master (Code, MasterType, Name, B2) SELECT MAX(Code) + 1, 61, "
                                  "'BarCode', 0 FROM Master"));
    db().setBusyTimeoutMs(50); // the program's 2 s, shortened
    std::vector<InformationMessage> shown;
    clsInformation::SetAnswerer([&](const InformationMessage& m) {
        shown.push_back(m);
        // Asked about the format's own insert: the other copy finishes first, then Retry.
        if (hub().Ado().LastSQL().contains(QStringLiteral("INSERT INTO Master"), Qt::CaseInsensitive)) {
            if (other->groupDepth() > 0)
                other->commitGroup();
            return 0;
        }
        return m.captions.size() > 1 ? 1 : 0;
    });
    company->Load1();
    if (other->groupDepth() > 0)
        other->commitGroup();
    company->Load1();
    clsInformation::SetAnswerer({});
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM Master WHERE MasterType = 61")), 1);
    for (const InformationMessage& m : shown)
        EXPECT_FALSE(m.text.contains(QStringLiteral("UNIQUE")) || m.title.startsWith(QStringLiteral("Application")))
            << m.text.toStdString();
}

TEST_F(CompanyObjectTest, OpeningLoadsTheSettingsObjectsAndServesAsTheSettingsLink)
{
    const auto general = company->ConfigGenral();
    ASSERT_NE(general, nullptr);
    company->Load1();
    EXPECT_TRUE(company->ConfigInventory()->RowFound());
    EXPECT_EQ(company->ConfigInvLabel()->Label7(), QStringLiteral("Size"));
    EXPECT_EQ(OpenCompany(), company.get());
    // A settings window hands its saved object to the company in place of the old one.
    auto replacement = std::make_shared<clsConfigFeature>();
    OpenCompany()->setConfigGenral(replacement);
    EXPECT_EQ(company->ConfigGenral(), replacement);
}

TEST_F(CompanyObjectTest, CompanyNameOfAFolderIsReadWithoutClosingTheOpenCompany)
{
    saveRecord(QStringLiteral("Mehta & Sons"));
    EXPECT_EQ(company->GetCompanyName(companyFolder()), QStringLiteral("Mehta & Sons"));
    EXPECT_EQ(company->GetCompanyName(programFile(QStringLiteral("Data/Comp9999"))), QString());
    EXPECT_NE(hub().CompanyConnection(), nullptr);
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM COMPANY_MASTER")), 1);
}

// The report indexes come with a new company, and a file made before them gets them through
// the hub's upgrade step when it is opened.
TEST_F(CompanyObjectTest, ReportIndexesAreAddedToAnOlderFileWhenItIsOpened)
{
    for (const clsCompanySchema::Key& index : clsCompanySchema::ReportIndexes()) {
        EXPECT_TRUE(db().catalog().indexExists(index.table, index.name)) << index.table.toStdString();
        db().execute(QStringLiteral("DROP INDEX %1 ON %2").arg(index.name, index.table));
    }
    hub().closeCompanyConnection();
    hub().setDataPath(dataDirectory() + "/Comp0001/Data.db");
    ASSERT_TRUE(hub().ConnectCompanyDataBase(true));
    for (const clsCompanySchema::Key& index : clsCompanySchema::ReportIndexes()) {
        bool found = false;
        for (const dbCatalog::Index& existing : db().catalog().indexes(index.table))
            if (existing.name == index.name) {
                found = true;
                EXPECT_EQ(existing.columns, index.columns) << index.table.toStdString();
                EXPECT_EQ(existing.where, index.where) << index.name.toStdString();
            }
        EXPECT_TRUE(found) << index.table.toStdString();
    }
}

// A file whose report index was made before a column was added to it (the salesman on the
// stock lines' analysis index), or with every line where it now leaves the account lines out
// (the party index), gets the index as it is now when it is opened.
TEST_F(CompanyObjectTest, AReportIndexMadeWithFewerColumnsIsMadeAgainWhenTheFileIsOpened)
{
    db().execute(QStringLiteral("DROP INDEX REPORT_07 ON Trans2"));
    db().execute(QStringLiteral("CREATE INDEX REPORT_07 ON Trans2 (VchType, VchDate, RecType, MasterCode1, CM1, I1, "
                                "Value1, Value3)"));
    db().execute(QStringLiteral("DROP INDEX REPORT_08 ON Trans2"));
    db().execute(QStringLiteral("CREATE INDEX REPORT_08 ON Trans2 (CM1, RecType, VchDate, MasterCode1, Value1)"));
    hub().closeCompanyConnection();
    hub().setDataPath(dataDirectory() + "/Comp0001/Data.db");
    ASSERT_TRUE(hub().ConnectCompanyDataBase(true));
    int found = 0;
    for (const dbCatalog::Index& existing : db().catalog().indexes(QStringLiteral("Trans2")))
        if (existing.name == QLatin1String("REPORT_07")) {
            ++found;
            EXPECT_EQ(existing.columns.join(','),
                      QStringLiteral("VchType,VchDate,RecType,MasterCode1,CM1,I1,Value1,Value3,CM3,VchCode,SrNumber,D1,D9,CM2,"
                                     "D2,D4,D5"));
        } else if (existing.name == QLatin1String("REPORT_08")) {
            ++found;
            EXPECT_EQ(existing.columns.join(','), QStringLiteral("CM1,RecType,VchDate,MasterCode1,Value1"));
            EXPECT_EQ(existing.where, QStringLiteral("RecType <> 1"));
        }
    EXPECT_EQ(found, 2);
}

// A file made with the indexes that others now stand for has them dropped when it is opened,
// and its stock index made again with its present columns (a file made while it held the day
// book's number and its lines by item within a day); a new company is made without them.
TEST_F(CompanyObjectTest, ARetiredIndexIsDroppedWhenTheFileIsOpened)
{
    for (const clsCompanySchema::Key& index : clsCompanySchema::RetiredIndexes())
        EXPECT_FALSE(db().catalog().indexExists(index.table, index.name)) << index.name.toStdString();
    db().execute(QStringLiteral("CREATE INDEX INDEX_01 ON Trans2 (MasterCode1, RecType, VchDate)"));
    db().execute(QStringLiteral("CREATE INDEX INDEX_02 ON Trans2 (VchCode, RecType, SrNumber)"));
    db().execute(QStringLiteral(
        "CREATE INDEX REPORT_04 ON Trans2 (VchDate, RecType, VchType, VchCode, SrNumber, VchNo, MasterCode1, Value1)"));
    db().execute(QStringLiteral("CREATE INDEX REPORT_02 ON Trans2 (MasterCode1, RecType, CM3, VchDate, VchCode, SrNumber)"));
    db().execute(QStringLiteral("DROP INDEX REPORT_01 ON Trans2"));
    db().execute(QStringLiteral("CREATE INDEX REPORT_01 ON Trans2 (MasterCode1, RecType, VchDate, Value1)"));
    db().execute(QStringLiteral("DROP INDEX STOCK_01 ON Trans2"));
    db().execute(QStringLiteral("CREATE INDEX STOCK_01 ON Trans2 (VchDate, RecType, MasterCode1, CM6, CM7, MasterCode2, "
                                "Value1, D2, VchCode, SrNumber, VchType, VchNo)"));
    db().execute(QStringLiteral("UPDATE ENTRY_CONFIG SET CONFIG_VALUE = '61' WHERE CONFIG_TYPE = 'Version' AND "
                                "CONFIG_ON = 'Revision'"));
    hub().closeCompanyConnection();
    hub().setDataPath(dataDirectory() + "/Comp0001/Data.db");
    ASSERT_TRUE(hub().ConnectCompanyDataBase(true));
    for (const char* retired : {"INDEX_01", "INDEX_02", "REPORT_02", "REPORT_04"})
        EXPECT_FALSE(db().catalog().indexExists(QStringLiteral("Trans2"), QLatin1String(retired))) << retired;
    EXPECT_TRUE(db().catalog().indexExists(QStringLiteral("Trans2"), QStringLiteral("REPORT_03")));
    // The two standing for the day book's and the ledger's are made again with their columns.
    QStringList remade;
    for (const dbCatalog::Index& index : db().catalog().indexes(QStringLiteral("Trans2")))
        if (index.name == QStringLiteral("REPORT_01") || index.name == QStringLiteral("STOCK_01"))
            remade << index.name + ": " + index.columns.join(',');
    remade.sort();
    EXPECT_EQ(remade, QStringList({QStringLiteral("REPORT_01: MasterCode1,RecType,VchDate,Value1,CM3,VchCode,SrNumber"),
                                   QStringLiteral("STOCK_01: VchDate,RecType,VchType,VchCode,SrNumber,MasterCode1,CM6,"
                                                  "CM7,MasterCode2,Value1,D2")}));
}

// An item's bar code is a 32-bit column in a new company, and a file made when it was 16-bit
// is rebuilt to 32 bits when it is opened, keeping its rows and the table's key and indexes.
TEST_F(CompanyObjectTest, TheBarCodeColumnIsWidenedInAnOlderFileWhenItIsOpened)
{
    dbCatalog& catalog = db().catalog();
    EXPECT_EQ(catalog.columnType(QStringLiteral("Master"), QStringLiteral("I5")), dbJetType::Long);
    const std::size_t indexes = catalog.indexes(QStringLiteral("Master")).size();
    db().execute(QStringLiteral("ALTER TABLE Master ALTER COLUMN I5 SHORT"));
    ASSERT_EQ(db().catalog().columnType(QStringLiteral("Master"), QStringLiteral("I5")), dbJetType::Integer);
    db().execute(QStringLiteral("INSERT INTO Master (Code, MasterType, Name, I5) VALUES (9001, 6, 'Derby Shoe', 32767)"));
    EXPECT_THROW(db().execute(QStringLiteral("UPDATE Master SET I5 = 40000 WHERE Code = 9001")), dvError);
    const qint64 masters = count(QStringLiteral("SELECT Count(*) FROM Master"));

    hub().closeCompanyConnection();
    hub().setDataPath(dataDirectory() + "/Comp0001/Data.db");
    ASSERT_TRUE(hub().ConnectCompanyDataBase(true));
    EXPECT_EQ(db().catalog().columnType(QStringLiteral("Master"), QStringLiteral("I5")), dbJetType::Long);
    EXPECT_EQ(db().catalog().primaryKeyName(QStringLiteral("Master")), QStringLiteral("Code"));
    EXPECT_EQ(db().catalog().indexes(QStringLiteral("Master")).size(), indexes);
    EXPECT_EQ(count(QStringLiteral("SELECT Count(*) FROM Master")), masters);
    EXPECT_EQ(count(QStringLiteral("SELECT I5 FROM Master WHERE Code = 9001")), 32767);
    db().execute(QStringLiteral("UPDATE Master SET I5 = 40000 WHERE Code = 9001"));
    EXPECT_EQ(count(QStringLiteral("SELECT I5 FROM Master WHERE Code = 9001")), 40000);
}

// The depreciation figures of an account are numbers that start at 0 in a new company, and a
// file made before them gets them, 0 for the accounts it already holds, when it is opened.
TEST_F(CompanyObjectTest, TheDepreciationFiguresAreAddedToAnOlderFileWhenItIsOpened)
{
    db().execute(QStringLiteral("INSERT INTO Master (Code, MasterType, Name) VALUES (9002, 2, 'Lathe')"));
    for (const auto& [table, column] : clsCompanySchema::AddedColumns()) {
        EXPECT_EQ(db().catalog().columnType(table, column), dbJetType::Double) << column.toStdString();
        EXPECT_EQ(count(QStringLiteral("SELECT Count(*) FROM Master WHERE Code = 9002 AND %1 = 0").arg(column)), 1)
            << column.toStdString();
        db().catalog().dropColumn(table, column);
    }
    db().execute(QStringLiteral("INSERT INTO Master (Code, MasterType, Name) VALUES (9003, 2, 'Drill')"));

    hub().closeCompanyConnection();
    hub().setDataPath(dataDirectory() + "/Comp0001/Data.db");
    ASSERT_TRUE(hub().ConnectCompanyDataBase(true));
    for (const auto& [table, column] : clsCompanySchema::AddedColumns()) {
        EXPECT_EQ(db().catalog().columnType(table, column), dbJetType::Double) << column.toStdString();
        EXPECT_EQ(count(QStringLiteral("SELECT Count(*) FROM Master WHERE Code IN (9002, 9003) AND %1 = 0").arg(column)),
                  2)
            << column.toStdString();
    }
}

// Bar code formats that cannot be read are not taken for none: opening the company adds no
// second format into the damaged file.
TEST_F(CompanyObjectTest, BarCodeFormatsThatCannotBeReadAreNotMadeAgain)
{
    const qint64 filled = zeroAPageOfAddedRows(
        QStringLiteral("Master"), 300,
        [this](int i) {
            db().execute(QStringLiteral("INSERT INTO Master (Code, MasterType, Name, PrintName, C1, B2) "
                                        "VALUES (?, 61, ?, ?, ?, False)"),
                         {90000 + i, QStringLiteral("F%1").arg(i), QString(150, QLatin1Char('p')),
                          QString(255, QLatin1Char('c'))});
        },
        QStringLiteral("SELECT COUNT(*) FROM Master WHERE MasterType = 61 AND B2 = False"));
    ASSERT_GT(filled, 0);
    // The page zeroed is one the formats are read from; the end of the table is whole.
    EXPECT_THROW(db().scalar(QStringLiteral("SELECT COUNT(*) FROM Master WHERE MasterType = 61 AND B2 = False")),
                 dvError);
    const auto newRows = [&] {
        return db().scalar(QStringLiteral("SELECT COUNT(*) FROM Master WHERE rowid > ?"), {filled}).toLongLong();
    };
    ASSERT_EQ(newRows(), 0);
    MessageScript script;
    company->Load1();
    EXPECT_EQ(newRows(), 0);
    ASSERT_FALSE(script.texts().isEmpty());
    EXPECT_TRUE(script.texts().join('|').contains("damaged")) << script.texts().join('|').toStdString();
}

} // namespace
