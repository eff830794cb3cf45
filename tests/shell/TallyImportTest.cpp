/*
 * Runs the master and day-book exchange against a test company's database, in both directions.
 * Helpers build lines, write them to a file in the program folder, import it with a fresh exchange
 * object and keep its result; the tests then read the tables directly. Masters have to be in the
 * company before vouchers can post to them, so most voucher tests begin with addParties. A
 * recurring check takes a snapshot with tables() before a refused or repeated import and expects
 * the same figures after it. Exports are checked by their bytes, by the messages told and by
 * importing them again.
 */
#include "support/CompanyFixture.h"
#include "support/LookAlikeCharacters.h"
#include "TallyFiles.h"
#include "support/MessageScript.h"

#include "clsCompany.h"
#include "clsDataManager.h"
#include "clsMasterAccount.h"
#include "clsTallyFile.h"
#include "clsTallyImportData.h"
#include "db/dbConnection.h"
#include "db/dbRecordset.h"
#include "modCodePage.h"
#include "modVoucherPosting.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

namespace {

using Tally = clsTallyFile;
using Master = clsTallyFile::Master;
using DayBook = clsTallyFile::DayBook;

// Code of the Cash account in the test company, which the stored postings and contra accounts are
// compared with.
constexpr qint32 kTallyCash = 56;

// The opening balance is passed as text, so that a test can write one that is no number, such as
// "12a". Left empty, the field is blank.
QString TallyMasterLine(const char* kind, const QString& name, const QString& parent, const QString& opening = {},
                        const QString& alias = {})
{
    return Tally::Line()
        .set(Master::Kind, QString::fromLatin1(kind))
        .set(Master::Name, name)
        .set(Master::Alias, alias)
        .set(Master::Parent, parent)
        .set(Master::Opening, opening)
        .text();
}

// Gives each test a loaded company and short ways to import lines and look up what was stored. The
// import helpers write TEST.SDF again each time, so a file is gone once the next import starts.
class TallyImportTest : public CompanyTest
{
protected:
    void SetUp() override
    {
        CompanyTest::SetUp();
        company = std::make_shared<clsCompany>();
        hub().setCompanyObject(company);
        company->Load1();
        // Every date in these tests and the '2007' in the balance lookups rest on this year, so a
        // company with another year has to stop the test at once.
        ASSERT_EQ(company->FinYearFrom(), QDate(2007, 4, 1));
    }
    void TearDown() override
    {
        // The hub lets go of the company before the base class takes its part down, in reverse
        // order of SetUp.
        hub().setCompanyObject(nullptr);
        CompanyTest::TearDown();
    }
    QString file(const QStringList& lines, const char* name = "TEST.SDF")
    {
        return WriteTallyFile(programFile(QString::fromLatin1(name)), TallyBytes(lines));
    }
    QVariant value(const QString& sql, const QVariantList& params = {}) const { return db().scalar(sql, params); }
    // A null value turns into 0 here, so a test that must have the master compares the code with 0
    // before it relies on it.
    qint32 codeOf(const QString& name) const
    {
        return value("SELECT Code FROM Master WHERE Name = ?", {name}).toInt();
    }
    QString pathOf(qint32 code) const { return value("SELECT CodeString FROM Master WHERE Code = ?", {code}).toString(); }
    double opening(qint32 code, const char* column = "D1") const
    {
        // The column name is put into the text because SQL parameters can stand for values but not
        // for names. D1 is the opening balance and D14 the running total, both in the row of the
        // year.
        return value(QStringLiteral("SELECT %1 FROM Trans21 WHERE MasterCode = ? AND S1 = '2007' AND S2 = 'OPBAL'")
                         .arg(QLatin1String(column)),
                     {code})
            .toDouble();
    }
    // Counts of the tables an import writes, to show that a refused file changed nothing.
    std::vector<qint64> tables() const
    {
        std::vector<qint64> counts;
        for (const char* table : {"Master", "MasterAddressInfo", "Trans1", "Trans2", "Trans3", "Trans21"})
            counts.push_back(count(QStringLiteral("SELECT Count(*) FROM %1").arg(QLatin1String(table))));
        // Adding to an existing balance changes no row count, so the sum of the running totals and
        // April movements is compared as well, in whole hundredths to avoid comparing doubles.
        counts.push_back(qint64(value("SELECT Sum(D14) + Sum(D2) FROM Trans21").toDouble() * 100));
        return counts;
    }
    bool importMasters(const QStringList& lines, long option)
    {
        clsTallyImportData exchange;
        const bool done = exchange.ImportMasters(file(lines), option);
        // Taken for a refused import too, since tests look at completed and at the counts after a
        // failure. The exchange object ends with this function, so the result must be copied out.
        result = exchange.LastResult();
        return done;
    }
    bool importVouchers(const QStringList& lines, long option)
    {
        clsTallyImportData exchange;
        const bool done = exchange.ImportVouchers(file(lines), option);
        result = exchange.LastResult();
        return done;
    }
    // The lines as a file of UTF-8 text, marked so, which holds any character.
    QString utf8File(const QStringList& lines)
    {
        // The byte-order mark makes the reader hold the file to UTF-8; without it, the encoding
        // would depend on what the bytes happen to form.
        QByteArray bytes("\xEF\xBB\xBF");
        for (const QString& line : lines)
            bytes += line.toUtf8() + "\r\n";
        return WriteTallyFile(programFile(QStringLiteral("TEST.SDF")), bytes);
    }
    bool importUtf8(const QStringList& lines, long option, bool masters)
    {
        // The flag chooses which import reads the file; both go through the same marked UTF-8
        // text, so name and voucher-number checks can share a loop.
        clsTallyImportData exchange;
        const bool done = masters ? exchange.ImportMasters(utf8File(lines), option)
                                  : exchange.ImportVouchers(utf8File(lines), option);
        result = exchange.LastResult();
        return done;
    }
    // Two parties under Sundry Debtors.
    void addParties()
    {
        // ASSERT leaves the function it stands in, which must return void. It ends this helper but
        // not the test that called it. Neither party has an opening balance, so any movement on
        // them comes from the vouchers of the test.
        ASSERT_TRUE(importMasters({TallyMasterLine("L", "Ram Traders", "Sundry Debtors"),
                                   TallyMasterLine("L", "Shyam Traders", "Sundry Debtors")},
                                  clsTallyImportData::Ignore));
    }
    QStringList receipt(const char* number = "R-1")
    {
        // The line with a date opens the voucher; the lines with a blank date are its further
        // postings. Debits are negative, and the voucher balances: -1000 + 600 + 400 = 0. Tests
        // also take single lines of it to build a voucher that is cut short.
        return {TallyBookLine("20070415", "Rcpt", number, "Cash", "-1000.00", "Received"),
                TallyBookLine("", "", "", "Ram Traders", "600.00"),
                TallyBookLine("", "", "", "Shyam Traders", "400.00")};
    }
    double april(qint32 code) const
    {
        // D2 is the movement of the year's first month, April, in the same row that holds the
        // opening balance.
        return value("SELECT D2 FROM Trans21 WHERE MasterCode = ? AND S1 = '2007' AND S2 = 'OPBAL'", {code}).toDouble();
    }

    std::shared_ptr<clsCompany> company;
    // What the last import through a helper reported; each helper call overwrites it.
    clsTallyImportData::Result result;
};

const QStringList& TallyThreeMasters()
{
    // A parent stands before what lies under it. The first group names no parent and so becomes a
    // top group; the other two hang below it, which gives paths of one, two and three levels.
    static const QStringList lines = {TallyMasterLine("G", "North Debtors", ""),
                                      TallyMasterLine("G", "Local Parties", "North Debtors"),
                                      TallyMasterLine("L", "Ram's Traders", "Local Parties", "-1500.00"),
                                      // Passed over: no line kind of the file.
                                      TallyMasterLine("g", "Lower Case", ""), TallyMasterLine(" ", "Blank", "")};
    return lines;
}

TEST_F(TallyImportTest, MastersTakeTheNextCodesTheirPathsAndTheOpeningBalance)
{
    // Taken before the import, so the test does not depend on how many masters the company starts
    // with.
    const qint32 largest = value("SELECT Max(Code) FROM Master").toInt();
    ASSERT_TRUE(importMasters(TallyThreeMasters(), clsTallyImportData::Combine));
    const qint32 north = codeOf("North Debtors");
    const qint32 local = codeOf("Local Parties");
    const qint32 ram = codeOf("Ram's Traders");
    EXPECT_EQ(std::vector<qint32>({north, local, ram}), std::vector<qint32>({largest + 1, largest + 2, largest + 3}));
    // A path is the codes from the top group down to the master, each filled to six digits. With
    // made-up codes 120, 121 and 122 the account would have "000120000121000122". The fixed width
    // is what lets levels be told apart.
    const auto level = [](qint32 code) { return QString::number(code).rightJustified(6, '0'); };
    EXPECT_EQ(pathOf(north), level(north));
    EXPECT_EQ(pathOf(local), level(north) + level(local));
    EXPECT_EQ(pathOf(ram), level(north) + level(local) + level(ram));
    // The opening balance is stored three times, in the master, in the year's row and in the
    // running total, and the three must agree. With no movements yet, the running total equals the
    // opening.
    EXPECT_EQ(value("SELECT D1 FROM Master WHERE Code = ?", {ram}).toDouble(), -1500.0);
    EXPECT_EQ(opening(ram), -1500.0);
    EXPECT_EQ(opening(ram, "D14"), -1500.0);
    EXPECT_EQ(count("SELECT Count(*) FROM Master WHERE Name IN ('Lower Case', 'Blank')"), 0);
    // Five lines went in and three are counted: a lower-case or blank line kind is skipped without
    // a fault.
    EXPECT_EQ(result.added, 3);
    // Every account has its address row, those of the new company too.
    EXPECT_EQ(count("SELECT Count(*) FROM Master WHERE MasterType = 2 AND Code NOT IN (SELECT MasterCode FROM "
                    "MasterAddressInfo)"),
              0);
    EXPECT_TRUE(fileBytes(clsTallyImportData::LogPath("ImportMaster.txt")).contains("Successfully Completed."));

    // Again, combining: the groups stay, the balance doubles in the master and its year's row.
    ASSERT_TRUE(importMasters(TallyThreeMasters(), clsTallyImportData::Combine));
    // The largest code has not moved, so all three lines found their masters by name and none was
    // added again.
    EXPECT_EQ(value("SELECT Max(Code) FROM Master").toInt(), largest + 3);
    // -1500 is stored and -1500 comes in, which combining adds up to -3000.
    EXPECT_EQ(value("SELECT D1 FROM Master WHERE Code = ?", {ram}).toDouble(), -3000.0);
    EXPECT_EQ(opening(ram), -3000.0);
    EXPECT_EQ(opening(ram, "D14"), -3000.0);
    // The two groups have nothing to add and count as passed over, while the account counts as
    // changed. The two lines of no known kind are in neither count.
    EXPECT_EQ(result.passedOver, 2);
    EXPECT_EQ(result.changed, 1);

    // Ignoring duplicates changes nothing.
    const auto before = tables();
    ASSERT_TRUE(importMasters(TallyThreeMasters(), clsTallyImportData::Ignore));
    EXPECT_EQ(tables(), before);
    // Under this option the account is passed over as well, so its balance is not added a third
    // time.
    EXPECT_EQ(result.passedOver, 3);
}

// The next new account starts under the group of the last account the import wrote, as after
// saving them one by one.
TEST_F(TallyImportTest, TheNextNewAccountStartsUnderTheLastImportedAccountsGroup)
{
    // The entry starts as 0, so the group found afterwards must have been written by the import
    // and cannot be left from earlier.
    DataManager().SaveEntryConfig("LastEntry", "AccAddGrpName", "0");
    // The last line is a group on purpose: only accounts may move the remembered group, so the
    // answer is the group of Shyam Traders and not anything about South Debtors.
    ASSERT_TRUE(importMasters({TallyMasterLine("G", "North Debtors", ""),
                               TallyMasterLine("L", "Ram Traders", "North Debtors"),
                               TallyMasterLine("L", "Shyam Traders", "Sundry Debtors"),
                               TallyMasterLine("G", "South Debtors", "")},
                              clsTallyImportData::Ignore));
    EXPECT_EQ(DataManager().GetEntryConfig("LastEntry", "AccAddGrpName").toInt(),
              value("SELECT ParentGrp FROM Master WHERE Name = 'Shyam Traders'").toInt());
    // The two accounts must lie under different groups, or the check above could not tell the last
    // account from the first one.
    EXPECT_NE(codeOf("North Debtors"), value("SELECT ParentGrp FROM Master WHERE Name = 'Shyam Traders'").toInt());
    // The entry saved at the start must be updated in place; a second row for the same key would
    // leave it open which one is read.
    EXPECT_EQ(count("SELECT Count(*) FROM ENTRY_CONFIG WHERE CONFIG_TYPE = 'LastEntry' AND CONFIG_ON = 'AccAddGrpName'"),
              1);
}

TEST_F(TallyImportTest, ModifyingMovesAGroupWithEverythingUnderIt)
{
    ASSERT_TRUE(importMasters(TallyThreeMasters(), clsTallyImportData::Combine));
    const qint32 local = codeOf("Local Parties");
    const qint32 ram = codeOf("Ram's Traders");
    // Read before the change, since the moved paths are put together from it.
    const QString debtors = pathOf(codeOf("Sundry Debtors"));
    // Matched by its alias; now under Sundry Debtors, with a new name and balance.
    ASSERT_TRUE(importMasters({TallyMasterLine("G", "Town Parties", "Sundry Debtors", {}, "Local Parties"),
                               TallyMasterLine("L", "Ram's Traders", "Town Parties", "250.00")},
                              clsTallyImportData::Modify));
    // The group keeps its code under the new name, so whatever refers to it by code still finds
    // it.
    EXPECT_EQ(codeOf("Town Parties"), local);
    const auto level = [](qint32 code) { return QString::number(code).rightJustified(6, '0'); };
    EXPECT_EQ(pathOf(local), debtors + level(local));
    // The account's path began with North Debtors and must now begin with the path of Sundry
    // Debtors. Changing the group's own path alone would leave the account pointing to its old
    // place.
    EXPECT_EQ(pathOf(ram), debtors + level(local) + level(ram));
    // Modifying sets the balance: 250 replaces -1500, where combining would have given -1250.
    EXPECT_EQ(opening(ram), 250.0);
    EXPECT_EQ(value("SELECT ModifiedBy IS NOT NULL FROM Master WHERE Code = ?", {ram}).toBool(), true);
}

// An existing row (D1 100, D14 400, the second figure D15 20) given 250 and 30: set (mode 0)
// or added (mode 1), the movements kept in the running total; an update answers false. A
// master without a row gets one and the answer true.
TEST_F(TallyImportTest, TheOpeningBalanceIsSetOrAddedKeepingTheMovements)
{
    addParties();
    const qint32 ram = codeOf("Ram Traders");
    const struct
    {
        // Mode 0 sets: D1 goes from 100 to 250, a change of 150, so D14 goes from 400 to 550, and
        // D15 becomes 30. Mode 1 adds: 100 + 250 = 350, 400 + 250 = 650 and 20 + 30 = 50. In both,
        // D14 less D1 stays 300, the movements of the year.
        int mode;
        double d1;
        double d14;
        double d15;
    } cases[] = {{0, 250, 550, 30}, {1, 350, 650, 50}};
    for (const auto& c : cases) {
        // Each case starts from the same figures, as the case before it has changed the row.
        db().execute("UPDATE Trans21 SET D1 = 100, D14 = 400, D15 = 20 WHERE MasterCode = ? AND S1 = '2007' AND S2 = 'OPBAL'",
                     {ram});
        // The master holds a copy of the opening balance, so it has to start from the same 100 for
        // the comparison below to hold.
        db().execute("UPDATE Master SET D1 = 100 WHERE Code = ?", {ram});
        clsTallyImportData exchange;
        // Starts as true so that the call must clear it. The return value alone cannot show
        // success, because it tells a new row from an updated one.
        bool failed = true;
        EXPECT_FALSE(exchange.SaveOpeningBalance(2, ram, 250, 30, c.mode, &failed)) << c.mode;
        EXPECT_FALSE(failed) << c.mode;
        EXPECT_EQ(opening(ram), c.d1) << c.mode;
        EXPECT_EQ(opening(ram, "D14"), c.d14) << c.mode;
        EXPECT_EQ(opening(ram, "D15"), c.d15) << c.mode;
        EXPECT_EQ(value("SELECT D1 FROM Master WHERE Code = ?", {ram}).toDouble(), c.d1) << c.mode;
    }
    const qint32 shyam = codeOf("Shyam Traders");
    // Removes the year's row but keeps the account, to reach the path that inserts.
    db().execute("DELETE FROM Trans21 WHERE MasterCode = ? AND S2 = 'OPBAL'", {shyam});
    clsTallyImportData exchange;
    // Adding to a row that is not there amounts to setting: the figures given become the opening,
    // the running total and the second figure.
    EXPECT_TRUE(exchange.SaveOpeningBalance(2, shyam, 250, 30, 1));
    EXPECT_EQ(opening(shyam), 250.0);
    EXPECT_EQ(opening(shyam, "D14"), 250.0);
    EXPECT_EQ(opening(shyam, "D15"), 30.0);
}

TEST_F(TallyImportTest, AReceiptGetsItsLineCountContraAccountsAndMonthlyBalances)
{
    addParties();
    const qint32 ram = codeOf("Ram Traders");
    const qint32 shyam = codeOf("Shyam Traders");
    // Cash may already have moved in the test company, so its balance is checked by the difference
    // and not by a fixed figure.
    const double cashApril = april(kTallyCash);
    ASSERT_TRUE(importVouchers(receipt(), clsTallyImportData::Combine));
    // The voucher just imported has the largest code, as new ones are numbered upwards.
    const qint32 code = value("SELECT Max(VchCode) FROM Trans1").toInt();
    EXPECT_EQ(value("SELECT VchType FROM Trans1 WHERE VchCode = ?", {code}).toInt(), 14);
    EXPECT_EQ(value("SELECT VchDate FROM Trans1 WHERE VchCode = ?", {code}).toDate(), QDate(2007, 4, 15));
    EXPECT_EQ(value("SELECT VchNo FROM Trans1 WHERE VchCode = ?", {code}).toString(), "R-1");
    EXPECT_EQ(value("SELECT Narration1 FROM Trans1 WHERE VchCode = ?", {code}).toString(), "Received");
    auto rows = db().query("SELECT SrNumber, MasterCode1, Value1, CM3, CM2 FROM Trans2 WHERE VchCode = ? ORDER BY SrNumber",
                           {code});
    // Columns as in the query: line number, account, amount, number of lines, contra account. Each
    // of the three lines carries the count 3. Cash has the first party as its contra account, and
    // both parties have Cash.
    const std::vector<std::vector<double>> expected = {
        {1, kTallyCash, -1000, 3, double(ram)}, {2, double(ram), 600, 3, kTallyCash}, {3, double(shyam), 400, 3, kTallyCash}};
    for (const auto& row : expected) {
        ASSERT_FALSE(rows->isEOF());
        // The codes and the amounts are compared as doubles alike, which holds codes of this size
        // exactly.
        for (int i = 0; i < 5; ++i)
            EXPECT_EQ(rows->Value(i).toDouble(), row[std::size_t(i)]) << "row " << row[0] << " column " << i;
        rows->MoveNext();
    }
    // A fourth line would be as wrong as a missing one, so the rows must end here.
    EXPECT_TRUE(rows->isEOF());
    EXPECT_DOUBLE_EQ(april(kTallyCash), cashApril - 1000);
    EXPECT_DOUBLE_EQ(april(ram), 600);

    // Ignoring duplicates adds nothing.
    const auto once = tables();
    ASSERT_TRUE(importVouchers(receipt(), clsTallyImportData::Ignore));
    EXPECT_EQ(tables(), once);
    EXPECT_EQ(result.passedOver, 1);

    // Modifying replaces the voucher whole under a new code: its bill references go too, and
    // the balances end as after the first import.
    db().execute("INSERT INTO Trans3 (RecType, VchCode, MasterCode1, Value1) VALUES (1, ?, ?, 600)", {code, ram});
    ASSERT_TRUE(importVouchers(receipt(), clsTallyImportData::Modify));
    // The old code must be gone altogether; the replaced voucher is found again by its number,
    // under a new code.
    EXPECT_EQ(count(QStringLiteral("SELECT Count(*) FROM Trans1 WHERE VchCode = %1").arg(code)), 0);
    EXPECT_EQ(count(QStringLiteral("SELECT Count(*) FROM Trans3 WHERE VchCode = %1").arg(code)), 0);
    // Three lines and not six: the old postings were removed, not joined by the new ones.
    EXPECT_EQ(count("SELECT Count(*) FROM Trans2 WHERE VchNo = 'R-1'"), 3);
    EXPECT_DOUBLE_EQ(april(kTallyCash), cashApril - 1000);
    // Still 600. Had the old voucher's movement not been taken back before the new one was posted,
    // it would be 1200.
    EXPECT_DOUBLE_EQ(april(ram), 600);
    EXPECT_EQ(result.changed, 1);

    // Allowing duplicates adds a second copy.
    ASSERT_TRUE(importVouchers(receipt(), clsTallyImportData::Combine));
    EXPECT_EQ(count("SELECT Count(*) FROM Trans1 WHERE VchNo = 'R-1'"), 2);
    // Here both copies count, so 600 + 600 is right.
    EXPECT_DOUBLE_EQ(april(ram), 1200);
}

TEST_F(TallyImportTest, VouchersOutsideTheYearBeforeTheFreezeOrOfUnknownKindsArePassedOverAndCounted)
{
    addParties();
    // The voucher goes in before the freeze date is set, since afterwards the same date would be
    // passed over and there would be nothing to protect.
    ASSERT_TRUE(importVouchers(receipt("R-9"), clsTallyImportData::Combine));
    const qint32 frozenCode = value("SELECT Max(VchCode) FROM Trans1").toInt();
    ASSERT_TRUE(company->SaveDataFreezeDate(QDate(2007, 5, 1)));
    ASSERT_TRUE(company->IsFrozen(QDate(2007, 4, 15)));
    const auto before = tables();
    QStringList lines = receipt("R-9");
    // 31 March 2007 is one day before the year begins. The second voucher has a lower-case kind,
    // which is unknown; its account does not exist and its one posting does not balance, yet
    // neither is reported as a fault, because the voucher is passed over as a whole.
    lines << TallyBookLine("20070331", "Jrnl", "J-1", "Cash", "0") << TallyBookLine("20070601", "rcpt", "X", "Nobody", "5");
    // Modify is the option that would replace R-9, so it is the one the freeze has to hold
    // against. Vouchers passed over do not make the import fail.
    ASSERT_TRUE(importVouchers(lines, clsTallyImportData::Modify));
    // The frozen voucher is never replaced.
    EXPECT_EQ(count(QStringLiteral("SELECT Count(*) FROM Trans1 WHERE VchCode = %1").arg(frozenCode)), 1);
    EXPECT_EQ(tables(), before);
    // Each of the three vouchers falls into a count of its own, so the user can see why it was
    // left out.
    EXPECT_EQ(result.frozen, 1);
    EXPECT_EQ(result.outsideYear, 1);
    EXPECT_EQ(result.unlisted, 1);
    EXPECT_TRUE(fileBytes(clsTallyImportData::LogPath("ImportVoucher.txt")).contains("Undefine Voucher found , rcpt : "));
}

TEST_F(TallyImportTest, AFaultyFileIsRefusedByItsLinesAndChangesNothing)
{
    addParties();
    const struct
    {
        const char* what;
        bool masters;
        QStringList lines;
        // A part of the message expected, with its line number; the message may say more around
        // it.
        const char* told;
    } cases[] = {
        {"a grouped amount", false,
         {TallyBookLine("20070415", "Rcpt", "R-2", "Cash", "-1,000.00"), TallyBookLine("", "", "", "Ram Traders", "1000")},
         "Line 1: the amount \"-1,000.00\" is not a number"},
        {"a cut day book", false,
         {receipt("R-3")[0], receipt("R-3")[1], TallyBookLine("20070416", "Jrnl", "J-1", "Cash", "5"),
          TallyBookLine("", "", "", "Ram Traders", "-5")},
         "Line 1: the voucher \"R-3\" does not balance: its postings differ by -400.00"},
        {"an unknown account", false,
         {TallyBookLine("20070415", "Rcpt", "R-4", "Cash", "-10"), TallyBookLine("", "", "", "Mohan Traders", "10")},
         "Line 2: \"Mohan Traders\" is no account of this company"},
        {"a date that does not exist", false,
         {TallyBookLine("20070431", "Rcpt", "R-5", "Cash", "-10"), TallyBookLine("", "", "", "Ram Traders", "10")},
         "Line 1: the date \"20070431\" is no date"},
        {"a posting before the first voucher", false,
         {TallyBookLine("", "", "", "Ram Traders", "10"), receipt("R-6")[0]},
         "Line 1: a posting comes before the first voucher"},
        {"a new account without its group", true,
         {TallyMasterLine("G", "East Debtors", ""), TallyMasterLine("L", "Gopal", "West Debtors", "10")},
         "Line 2: the group \"West Debtors\" of the account \"Gopal\" is no account group"},
        {"a malformed opening", true, {TallyMasterLine("L", "Gopal", "Sundry Debtors", "12a")},
         "Line 1: the opening balance \"12a\" is not a number"},
    };
    for (const auto& c : cases) {
        const auto before = tables();
        // Holds one answer, for the one message a refusal may show, and keeps the text for the
        // checks below.
        MessageScript script({0});
        const bool done = c.masters ? importMasters(c.lines, clsTallyImportData::Combine)
                                    : importVouchers(c.lines, clsTallyImportData::Combine);
        EXPECT_FALSE(done) << c.what;
        // Several cases have sound lines before the faulty one, such as the new group East
        // Debtors; those must not be stored either.
        EXPECT_EQ(tables(), before) << c.what;
        ASSERT_EQ(script.texts().size(), 1) << c.what;
        EXPECT_TRUE(script.texts()[0].startsWith("The file was not imported; nothing was changed.")) << c.what;
        EXPECT_TRUE(script.texts()[0].contains(QString::fromLatin1(c.told))) << c.what << "\n" << qPrintable(script.texts()[0]);
        EXPECT_FALSE(result.completed) << c.what;
    }
    // The master import in addParties succeeded and logs to a file of its own, so the voucher log
    // must show no success at all.
    EXPECT_FALSE(fileBytes(clsTallyImportData::LogPath("ImportVoucher.txt")).contains("Successfully Completed."));
}

// A master file written from text copied out of a web page or a word processor carries a
// no-break space (0xA0 in Windows-1252) or another blank between the words: its "Ram" U+00A0
// "Lal" is the company's "Ram Lal", and so is the voucher number "R" U+00A0 "1" the number
// "R 1". A name, a voucher number or a narration holding a character that shows nothing
// refuses the file, naming the character by its code point, and changes nothing.
TEST_F(TallyImportTest, ABlankThatIsNotTheBlankIsABlankAndACharacterThatShowsNothingRefusesTheFile)
{
    addParties();
    ASSERT_TRUE(importMasters({TallyMasterLine("L", "Ram Lal", "Sundry Debtors", "-100.00")}, clsTallyImportData::Combine));
    const qint32 ramLal = codeOf("Ram Lal");
    // With a code of 0 the account would be missing, and the repeated imports below would add it
    // instead of finding it.
    ASSERT_NE(ramLal, 0);
    const QStringList book = {TallyBookLine("20070415", "Rcpt", "R 1", "Cash", "-10.00", "Received"),
                              TallyBookLine("", "", "", "Ram Traders", "10.00")};
    ASSERT_TRUE(importVouchers(book, clsTallyImportData::Combine));
    // Changes finished lines, so the blank reaches the file just as given. A blank of one
    // character in place of another leaves the columns where they are. The number is matched with
    // the blank after it, "R 1 ", so that the replacement falls on the whole number.
    const auto withBlanks = [](QStringList lines, const QString& blank) {
        for (QString& line : lines)
            line.replace(QStringLiteral("Ram Lal"), QStringLiteral("Ram") + blank + QStringLiteral("Lal"))
                .replace(QStringLiteral("R 1 "), QStringLiteral("R") + blank + QStringLiteral("1 "));
        return lines;
    };
    // The company now holds the account and the voucher, each with plain blanks. From here on
    // nothing in this test may change the tables.
    const auto before = tables();
    // As a file written in Windows-1252 holds it.
    ASSERT_TRUE(importMasters(withBlanks({TallyMasterLine("L", "Ram Lal", "Sundry Debtors", "-5.00")}, QStringLiteral("\u00A0")),
                              clsTallyImportData::Ignore));
    EXPECT_EQ(result.added, 0);
    EXPECT_EQ(tables(), before);
    for (const LookAlike::Character& c : LookAlike::Blanks()) {
        SCOPED_TRACE(c.Name().toStdString() + " " + c.what);
        ASSERT_TRUE(importUtf8(withBlanks({TallyMasterLine("L", "Ram Lal", "Sundry Debtors", "-5.00")}, c.Text()),
                               clsTallyImportData::Ignore, true));
        EXPECT_EQ(result.added, 0);
        // Added 0 alone could also mean that the line was not understood; passed over 1 shows that
        // it was matched to the existing account.
        EXPECT_EQ(result.passedOver, 1);
        // The voucher number is matched the same way. If "R 1" with another blank counted as a new
        // number, the receipt would be stored twice.
        ASSERT_TRUE(importUtf8(withBlanks(book, c.Text()), clsTallyImportData::Ignore, false));
        EXPECT_EQ(result.added, 0);
        EXPECT_EQ(result.passedOver, 1);
        EXPECT_EQ(tables(), before);
    }
    for (const LookAlike::Character& c : LookAlike::Invisibles()) {
        SCOPED_TRACE(c.Name().toStdString() + " " + c.what);
        const QString told = QStringLiteral("holds the invisible character ") + c.Name();
        // The character stands in turn in an account name, a voucher number and a narration, so
        // each of the three fields is known to be looked at.
        const QStringList files[] = {
            {TallyMasterLine("L", QStringLiteral("Ram") + c.Text() + QStringLiteral("Lal"), "Sundry Debtors")},
            {TallyBookLine("20070416", "Rcpt", QStringLiteral("R-") + c.Text() + QStringLiteral("1"), "Cash", "-10.00"),
             TallyBookLine("", "", "", "Ram Traders", "10.00")},
            {TallyBookLine("20070416", "Rcpt", "R-2", "Cash", "-10.00", QStringLiteral("Cash") + c.Text() + QStringLiteral("Sale")),
             TallyBookLine("", "", "", "Ram Traders", "10.00")},
        };
        for (const QStringList& lines : files) {
            MessageScript script({0});
            // Only the first file holds masters, and it is known by its address. The loop must
            // therefore go by reference; a copy would have another address and be read as a day
            // book.
            EXPECT_FALSE(importUtf8(lines, clsTallyImportData::Combine, &lines == &files[0]));
            // The option would let new vouchers in, so it is the refusal alone that keeps the
            // tables as they were.
            EXPECT_EQ(tables(), before);
            ASSERT_EQ(script.texts().size(), 1);
            EXPECT_TRUE(script.texts()[0].contains(told)) << qPrintable(script.texts()[0]);
        }
    }
}

// Export and import again: the file carries what the company holds.
TEST_F(TallyImportTest, ExportedMastersImportAgainAsTheyWere)
{
    // Codes above this one belong to the imported masters, which is how the test finds and deletes
    // them later.
    const qint32 largest = value("SELECT Max(Code) FROM Master").toInt();
    ASSERT_TRUE(importMasters(TallyThreeMasters(), clsTallyImportData::Combine));
    clsTallyImportData exchange;
    ASSERT_TRUE(exchange.ExportMasters("LEDLIST.SDF", true, 0));
    const QByteArray bytes = fileBytes(programFile("LEDLIST.SDF"));
    const QList<QByteArray> lines = bytes.split('\n');
    // The piece after the last line feed is empty and is left out. The others have the 382
    // characters of the layout and the CR that splitting at LF leaves on them.
    for (qsizetype i = 0; i + 1 < lines.size(); ++i)
        ASSERT_EQ(lines[i].size(), 383) << i;
    QString ramLine;
    for (const QByteArray& line : lines)
        if (line.startsWith("LRam's Traders"))
            ramLine = QString::fromLatin1(line);
    // Without this check an account that was not exported would give an empty line, and the field
    // checks would fail without saying why.
    ASSERT_FALSE(ramLine.isEmpty());
    EXPECT_EQ(Tally::Text(ramLine, Master::Parent), "Local Parties");
    // Read raw to see the alignment: 8 characters of amount after 7 blanks fill the 15 of the
    // field.
    EXPECT_EQ(Tally::Raw(ramLine, Master::Opening), QString(7, ' ') + "-1500.00");
    EXPECT_EQ(Tally::Text(ramLine, Master::ParentAgain), "Local Parties");
    // The last day of the company's year, which began on 1 April 2007.
    EXPECT_EQ(Tally::Text(ramLine, Master::YearEnd), "20080331");
    // The profit and loss group stays behind; groups come before what lies under them.
    EXPECT_FALSE(bytes.contains("GProfit & Loss"));
    // An import looks up the parent of each line, so a group has to be in the file before the
    // accounts that name it.
    EXPECT_LT(bytes.indexOf("GLocal Parties"), bytes.indexOf("LRam's Traders"));

    // Without the imported masters, the file brings them back as they were.
    const auto rowsOf = [this](qint32 from) {
        // The parent is taken by its name and not its code, because masters brought back by an
        // import get codes anew. Outer joins keep groups in the list even if they have no parent
        // or no balance row.
        QStringList rows;
        auto rs = db().query("SELECT M.MasterType, M.Name, P.Name, T.D1 FROM (Master AS M LEFT JOIN Master AS P ON "
                             "M.ParentGrp = P.Code) LEFT JOIN Trans21 AS T ON (T.MasterCode = M.Code AND T.S2 = 'OPBAL') "
                             "WHERE M.Code > ? ORDER BY M.Name",
                             {from});
        for (; !rs->isEOF(); rs->MoveNext())
            rows << QStringLiteral("%1 %2 / %3 %4").arg(rs->textValue(0), rs->textValue(1), rs->textValue(2), rs->textValue(3));
        return rows;
    };
    const QStringList imported = rowsOf(largest);
    ASSERT_EQ(imported.size(), 3);
    // The rows that refer to the masters go first and the masters last, so that nothing is left
    // behind that points to a code about to be given out again.
    db().execute("DELETE FROM Trans21 WHERE MasterCode > ?", {largest});
    db().execute("DELETE FROM MasterAddressInfo WHERE MasterCode > ?", {largest});
    db().execute("DELETE FROM Master WHERE Code > ?", {largest});
    clsTallyImportData again;
    // Masters still in the company are passed over, so only the missing ones are written and the
    // rest cannot change.
    ASSERT_TRUE(again.ImportMasters(programFile("LEDLIST.SDF"), clsTallyImportData::Ignore));
    // An account name longer than the file's 30 characters comes back cut, as a new account.
    const QStringList after = rowsOf(largest);
    // Looks for each imported row among those found, since the list may also hold accounts whose
    // long names came back cut.
    for (const QString& row : imported)
        EXPECT_TRUE(after.contains(row)) << qPrintable(row);
    // Ties the count the import reports to the rows really written.
    EXPECT_EQ(again.LastResult().added, after.size());
}

// An amount cut to its field would be another amount in the other books: nothing is written.
TEST_F(TallyImportTest, AnAmountWiderThanItsFieldRefusesTheExportNamingItsMasterAndWritesNothing)
{
    ASSERT_TRUE(importMasters(TallyThreeMasters(), clsTallyImportData::Combine));
    // Written straight into the table. As text the amount is "-98765432109876.00", 18 characters
    // with its sign and decimals, three more than the field holds.
    db().execute("UPDATE Trans21 SET D1 = ? WHERE MasterCode = ? AND S2 = 'OPBAL'",
                 {-98765432109876.0, codeOf("Ram's Traders")});
    const QString path = programFile("LEDLIST.SDF");
    // Runs once with no file at the target and once with an old one, since a refusal must neither
    // create the first nor harm the second.
    for (const bool existing : {false, true}) {
        QFile::remove(path);
        if (existing) {
            QFile old(path);
            ASSERT_TRUE(old.open(QIODevice::WriteOnly));
            old.write("old");
        }
        MessageScript script({0});
        clsTallyImportData exchange;
        EXPECT_FALSE(exchange.ExportMasters("LEDLIST.SDF", true, 0));
        EXPECT_FALSE(exchange.LastResult().completed);
        ASSERT_EQ(script.texts().size(), 1);
        EXPECT_EQ(script.texts()[0], QStringLiteral("The file was not exported; nothing was written.\r\nThe amount "
                                                    "-98765432109876.00 of the opening balance of the account "
                                                    "\"Ram's Traders\" is wider than the 15 characters of its field."));
        // There is a file afterwards just when there was one before.
        EXPECT_EQ(QFile::exists(path), existing);
        if (existing)
            EXPECT_EQ(fileBytes(path), QByteArray("old"));
        // The pattern also takes in longer names that begin with the file's name, so a temporary
        // file left beside the old one would be counted.
        EXPECT_TRUE(QDir(programFile(QString())).entryList({"LEDLIST.SDF*"}, QDir::Files).size() <= 1);
    }
    // Without the opening balances nothing is too wide.
    MessageScript script;
    clsTallyImportData exchange;
    // The oversized balance is still in the table, but it is not asked for and so is no reason to
    // refuse. The message script has no answer ready, as no message is expected.
    EXPECT_TRUE(exchange.ExportMasters("LEDLIST.SDF", false, 2));
}

TEST_F(TallyImportTest, AVoucherAmountWiderThanItsFieldRefusesTheDayBookNamingThePosting)
{
    addParties();
    ASSERT_TRUE(importVouchers(receipt(), clsTallyImportData::Combine));
    // Ram Traders is a new account with one posting, so the change touches a single line of the
    // receipt.
    db().execute("UPDATE Trans2 SET Value1 = ? WHERE MasterCode1 = ?", {9876543210987654.0, codeOf("Ram Traders")});
    MessageScript script({0});
    clsTallyImportData exchange;
    EXPECT_FALSE(exchange.ExportVouchers("DAYBOOK.SDF", false, 0, QString(), QString(), QDate(2007, 4, 1),
                                         QDate(2008, 3, 31), false, false));
    ASSERT_EQ(script.texts().size(), 1);
    // The user is told account, voucher number and date, with the day first, which is enough to
    // find the posting among many.
    EXPECT_TRUE(script.texts()[0].contains(QStringLiteral("the posting to \"Ram Traders\" in voucher R-1 of 15-04-2007")))
        << qPrintable(script.texts()[0]);
    // No day book existed before, so even an empty one would be a trace of the refused export.
    EXPECT_FALSE(QFile::exists(programFile("DAYBOOK.SDF")));
}

// A file the export cannot write is told with the reason, never as an unexpected failure.
TEST_F(TallyImportTest, AFileTheExportCannotWriteIsToldWithWhyAndNothingIsWritten)
{
    // A plain file stands where the path needs a folder, so the export cannot be written whatever
    // rights the test runs with. The file is closed at the end of the block, so its bytes can be
    // compared later.
    const QString blocking = programFile("BLOCK");
    {
        QFile file(blocking);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("a file, not a folder");
    }
    const QString path = blocking + "/LEDLIST.SDF";
    // Both exports must report the failure in the same words, so the same path is given to each.
    for (const bool vouchers : {false, true}) {
        MessageScript script({0});
        clsTallyImportData exchange;
        EXPECT_FALSE(vouchers ? exchange.ExportVouchers(path, false, 0, QString(), QString(), QDate(2007, 4, 1),
                                                        QDate(2008, 3, 31), false, false)
                              : exchange.ExportMasters(path, true, 0));
        EXPECT_FALSE(exchange.LastResult().completed);
        ASSERT_EQ(script.texts().size(), 1);
        // Only the start is compared, because the reason after the colon may be worded by the
        // system.
        EXPECT_TRUE(script.texts()[0].startsWith(
            QStringLiteral("The file was not exported; nothing was written.\r\nThe file %1 cannot be written: ").arg(path)))
            << qPrintable(script.texts()[0]);
        EXPECT_EQ(fileBytes(blocking), QByteArray("a file, not a folder"));
    }
}

// A name that makes no file (a folder's name, a folder that is not there) is refused naming
// what is wrong with it, never "Unknown error", and nothing is written.
TEST_F(TallyImportTest, AFileNameThatNamesAFolderOrNoFileIsRefusedSayingWhy)
{
    // The folder has to exist, or "EXPORTS" would be an ordinary name for a new file.
    ASSERT_TRUE(QDir(programFile(QString())).mkpath(QStringLiteral("EXPORTS")));
    // The first name has blanks around it and must still be seen as a folder's name. The last one
    // is a full path, so its folder is kept and found missing.
    const struct
    {
        const char* name;
        QString why;
    } cases[] = {
        {" .. ", QStringLiteral("it names a folder, not a file: give the file a name")},
        {".", QStringLiteral("it names a folder, not a file: give the file a name")},
        {"EXPORTS", QStringLiteral("it names a folder, not a file: give the file a name")},
        {"/nowhere-at-all/LEDLIST.SDF", QStringLiteral("the folder /nowhere-at-all does not exist")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        MessageScript script({0});
        clsTallyImportData exchange;
        EXPECT_FALSE(exchange.ExportMasters(QString::fromLatin1(c.name), true, 0));
        EXPECT_FALSE(exchange.LastResult().completed);
        ASSERT_EQ(script.texts().size(), 1);
        // The end is compared and not the whole text, since the path named before it depends on
        // where the test runs.
        EXPECT_TRUE(script.texts()[0].endsWith(QStringLiteral(" cannot be written: ") + c.why)) << qPrintable(script.texts()[0]);
        EXPECT_FALSE(script.texts()[0].contains(QStringLiteral("Unknown error")));
    }
}

// An import of the file knows a cut name by its first characters: the user is told which.
TEST_F(TallyImportTest, NamesCutToTheirFieldsAreToldAndTheFileIsStillWritten)
{
    ASSERT_TRUE(importMasters(TallyThreeMasters(), clsTallyImportData::Combine));
    const QString longGroup = QStringLiteral("Local Parties Of The Northern Districts");
    const QString longAccount = QStringLiteral("Ram's Traders And Commission Agents Pvt Ltd");
    // Each code is looked up by the name the master still has at that point, so a lookup must come
    // before the renaming of that same master.
    db().execute("UPDATE Master SET Name = ? WHERE Code = ?", {longGroup, codeOf("Local Parties")});
    db().execute("UPDATE Master SET Name = ? WHERE Code = ?", {longAccount, codeOf("Ram's Traders")});
    MessageScript script({0});
    clsTallyImportData exchange;
    ASSERT_TRUE(exchange.ExportMasters("LEDLIST.SDF", true, 0));
    const QStringList cut = exchange.LastResult().cutNames;
    // The company's own masters may have long names too, so the list is searched and not compared
    // as a whole.
    EXPECT_TRUE(cut.contains(longGroup));
    EXPECT_TRUE(cut.contains(longAccount));
    // The group's name is cut on its own line and again as the parent of its account, but the user
    // is told of it once.
    EXPECT_EQ(cut.count(longGroup), 1);
    // A name of exactly 30 characters fits its field and must not be listed.
    for (const QString& name : cut)
        EXPECT_GT(name.size(), 30) << qPrintable(name);
    ASSERT_EQ(script.texts().size(), 1);
    EXPECT_TRUE(script.texts()[0].startsWith(QStringLiteral("The file was exported, but these names are longer")));
    EXPECT_TRUE(script.texts()[0].contains(QStringLiteral("\r\n") + longAccount)) << qPrintable(script.texts()[0]);
    // What is left of the name is its first 30 characters, "Ram's Traders And Commission A",
    // straight after the line kind.
    EXPECT_TRUE(fileBytes(programFile("LEDLIST.SDF")).contains("LRam's Traders And Commission A"));
}

TEST_F(TallyImportTest, NamesTheFileCannotHoldAreToldAndTheFileIsStillWritten)
{
    ASSERT_TRUE(importMasters(TallyThreeMasters(), clsTallyImportData::Combine));
    const QString devanagari = QString::fromUtf8("\u0930\u093E\u092E \u091F\u094D\u0930\u0947\u0921\u0930\u094D\u0938");
    // Changed in the table after the import, as the import helper writes Windows-1252 and could
    // not carry this name.
    db().execute("UPDATE Master SET Name = ? WHERE Code = ?", {devanagari, codeOf("Ram's Traders")});
    MessageScript script({0});
    clsTallyImportData exchange;
    ASSERT_TRUE(exchange.ExportMasters("LEDLIST.SDF", true, 2));
    // Compared as a whole list, so names that can be written must not turn up in it.
    EXPECT_EQ(exchange.LastResult().unwritableNames, QStringList{devanagari});
    ASSERT_EQ(script.texts().size(), 1);
    EXPECT_TRUE(script.texts()[0].endsWith(QStringLiteral("written as \"?\":\r\n") + devanagari)) << qPrintable(script.texts()[0]);
    // A name that loses its characters is told but does not stop the export, unlike an amount too
    // wide for its field, which refuses it.
    EXPECT_TRUE(QFile::exists(programFile("LEDLIST.SDF")));
}

TEST_F(TallyImportTest, TheDayBookIsWrittenVoucherByVoucherAndReadsBack)
{
    addParties();
    // S-1 is a sale paid in cash, which the export will turn round. S-2 has one posting of zero,
    // so it balances alone, and the journal after it shows whether the next voucher's lines stay
    // its own.
    ASSERT_TRUE(importVouchers(
        {receipt()[0], receipt()[1], receipt()[2],
         // A cash sale, and one with its one posting only.
         TallyBookLine("20070416", "Sale", "S-1", "Cash", "-500.00", "Counter"), TallyBookLine("", "", "", "Sales", "500.00"),
         TallyBookLine("20070417", "Sale", "S-2", "Cash", "0"),
         TallyBookLine("20070418", "Jrnl", "J-1", "Ram Traders", "-50"), TallyBookLine("", "", "", "Shyam Traders", "50")},
        clsTallyImportData::Combine));
    clsTallyImportData exchange;
    ASSERT_TRUE(exchange.ExportVouchers("DAYBOOK.SDF", false, 0, "Cash Sale", QString(), QDate(2007, 4, 1),
                                        QDate(2008, 3, 31), true, false));
    const QList<QByteArray> bytes = fileBytes(programFile("DAYBOOK.SDF")).split('\n');
    QStringList lines;
    for (const QByteArray& line : bytes)
        if (!line.isEmpty()) {
            // 382 characters and the CR; the LF went with the split. The CR is cut off before the
            // fields are read.
            EXPECT_EQ(line.size(), 383);
            lines << QString::fromLatin1(line.chopped(1));
        }
    // Running number, date and kind are read raw, so that their blanks on further lines can be
    // seen; the other fields are trimmed.
    const auto summary = [](const QString& line) {
        return QStringList{Tally::Raw(line, DayBook::Running), Tally::Raw(line, DayBook::Date), Tally::Raw(line, DayBook::Kind),
                           Tally::Text(line, DayBook::Number), Tally::Text(line, DayBook::Account),
                           Tally::Text(line, DayBook::Amount), Tally::Text(line, DayBook::Narration)}
            .join('|');
    };
    QStringList written;
    for (const QString& line : lines)
        written << summary(line);
    // A voucher's further lines repeat its running number and leave date, kind and number blank.
    // S-1 is stored as a sale but goes out as "Rcpt": its Sales posting moves to the head line and
    // the cash follows under the name "Cash Sale" handed to the export. The journal starts number
    // 000004 of its own.
    EXPECT_EQ(written, QStringList({
                           "000001|20070415|Rcpt|R-1|Cash|-1000.00|Received",
                           "000001|        |    ||Ram Traders|600.00|",
                           "000001|        |    ||Shyam Traders|400.00|",
                           // The receipt's head posts the sale; the cash closes it under its name.
                           "000002|20070416|Rcpt|S-1|Sales|500.00|Counter",
                           "000002|        |    ||Cash Sale|-500.00|",
                           // One posting: written as any voucher, never borrowing the next one's.
                           "000003|20070417|Sale|S-2|Cash|0.00|",
                           "000004|20070418|Jrnl|J-1|Ram Traders|-50.00|",
                           "000004|        |    ||Shyam Traders|50.00|",
                       }));

    // Read back, every voucher is found as the one it came from.
    ASSERT_TRUE(exchange.ExportVouchers("DAYBOOK.SDF", false, 14, QString(), QString(), QDate(2007, 4, 1),
                                        QDate(2008, 3, 31), false, false));
    // The second export asked for type 14 only, so R-1 is the one voucher in the file and the one
    // passed over. S-1 is not in it, for its stored type is a sale even though the first export
    // wrote it as a receipt.
    const auto before = tables();
    clsTallyImportData again;
    ASSERT_TRUE(again.ImportVouchers(programFile("DAYBOOK.SDF"), clsTallyImportData::Ignore));
    EXPECT_EQ(tables(), before);
    EXPECT_EQ(again.LastResult().passedOver, 1);
}

} // namespace

namespace {

// A voucher stored as its window stores it: the header and one account line per posting.
void StoreVoucher(dbConnection& db, qint32 code, int type, const QDate& date, const QString& number,
                  const QList<QPair<qint32, double>>& postings)
{
    // Writes the header and the postings but no contra accounts and no monthly balances, so a test
    // using it must not read Trans21 for these vouchers. The code is the caller's and must be free
    // in the company.
    db.execute("INSERT INTO Trans1 (VchCode, VchType, VchDate, StockUpdationDate, VchNo, AutoVchNo) "
               "VALUES (?, ?, ?, ?, ?, 0)",
               {code, type, date, date, number});
    // Lines are numbered from 1 in the order given, and each carries the number of lines of its
    // voucher. An empty list stores the header alone.
    int line = 0;
    for (const auto& [account, value] : postings)
        db.execute("INSERT INTO Trans2 (RecType, VchCode, VchType, VchDate, VchNo, SrNumber, MasterCode1, Value1, CM3) "
                   "VALUES (1, ?, ?, ?, ?, ?, ?, ?, ?)",
                   {code, type, date, number, ++line, account, value, int(postings.size())});
}

} // namespace

// A return has no kind of its own in the day book: it goes out as the note it is to the party,
// a voucher of a type without any kind as a journal, and the summary tells both; read back,
// nothing of them is passed over and every account moves by what it moved.
TEST_F(TallyImportTest, ReturnsGoOutAsNotesOtherTypesAsJournalsAndReadBackWhole)
{
    addParties();
    const qint32 ram = codeOf("Ram Traders");
    const qint32 shyam = codeOf("Shyam Traders");
    constexpr qint32 sales = 82;
    constexpr qint32 purchase = 78;
    // Sales returns are types 3 and 29, purchase returns 10 and 30. Each voucher balances, as the
    // reading back needs, and the dates rise so that the order in the file is known.
    StoreVoucher(db(), 901, 3, QDate(2007, 5, 2), "SR-1", {{sales, -500}, {ram, 500}});
    StoreVoucher(db(), 902, 10, QDate(2007, 5, 3), "PR-1", {{shyam, -300}, {purchase, 300}});
    StoreVoucher(db(), 903, 29, QDate(2007, 5, 4), "SRV-1", {{sales, -40}, {ram, 40}});
    StoreVoucher(db(), 904, 30, QDate(2007, 5, 5), "PRV-1", {{shyam, -60}, {purchase, 60}});
    StoreVoucher(db(), 905, 34, QDate(2007, 5, 6), "C-1", {{ram, -100}, {sales, 100}});
    // An order has no account postings: it is not in the file, and the summary says so.
    StoreVoucher(db(), 906, 12, QDate(2007, 5, 7), "SO-1", {});

    clsTallyImportData exchange;
    ASSERT_TRUE(exchange.ExportVouchers("DAYBOOK.SDF", false, 0, QString(), QString(), QDate(2007, 4, 1),
                                        QDate(2008, 3, 31), false, false));
    QStringList heads;
    for (const QByteArray& line : fileBytes(programFile("DAYBOOK.SDF")).split('\n')) {
        const QString text = QString::fromLatin1(line);
        // A date marks the first line of a voucher, so further postings and the empty piece after
        // the last line drop out.
        if (!Tally::Text(text, DayBook::Date).isEmpty())
            heads << Tally::Text(text, DayBook::Number) + "|" + Tally::Raw(text, DayBook::Kind);
    }
    // Five heads for six vouchers, in the order of their dates; the order SO-1 is the one missing.
    // The kinds are read raw, which keeps the blank of "C/N ".
    EXPECT_EQ(heads, QStringList({"SR-1|C/N ", "PR-1|D/N ", "SRV-1|C/N ", "PRV-1|D/N ", "C-1|Jrnl"}));
    // Every voucher must be accounted for: four returns, one journal and one left out make the six
    // stored.
    const QString summary = exchange.LastResult().Summary();
    EXPECT_TRUE(summary.contains("Returns written as credit notes (sales) and debit notes (purchases) : 4 (Sales "
                                 "Return 1, Purchase Return 1, Sales Return Vch Type 1, Purchase Ret Vch Type 1)"))
        << qPrintable(summary);
    EXPECT_TRUE(summary.contains("Written as journals, the file having no kind for them : 1 (Carrier 1)"))
        << qPrintable(summary);
    EXPECT_TRUE(summary.contains("Left out, having no account postings : 1 (Sales Order 1)")) << qPrintable(summary);

    const auto moved = [&](qint32 account) {
        // Sums the account postings themselves, since these vouchers were stored without touching
        // the monthly balances.
        return value("SELECT Sum(Value1) FROM Trans2 WHERE RecType = 1 AND MasterCode1 = ?", {account}).toDouble();
    };
    const double before[] = {moved(ram), moved(shyam), moved(sales), moved(purchase)};
    clsTallyImportData again;
    // Adds the vouchers to the ones already there, which lets the sums be compared before and
    // after.
    ASSERT_TRUE(again.ImportVouchers(programFile("DAYBOOK.SDF"), clsTallyImportData::Combine));
    EXPECT_EQ(again.LastResult().added, 5);
    EXPECT_EQ(again.LastResult().unlisted, 0);
    const double after[] = {moved(ram), moved(shyam), moved(sales), moved(purchase)};
    // Sales, for instance, stands at -500 - 40 + 100 = -440 before and must stand at -880 after. A
    // posting that was lost or turned in sign would break the doubling.
    for (int i = 0; i < 4; ++i)
        EXPECT_DOUBLE_EQ(after[i], 2 * before[i]) << i;
    // The notes are read as notes, each with its amount as the registers show it.
    EXPECT_EQ(count("SELECT Count(*) FROM Trans1 WHERE VchType = 18 AND VchNo IN ('SR-1', 'SRV-1')"), 2);
    EXPECT_EQ(count("SELECT Count(*) FROM Trans1 WHERE VchType = 17 AND VchNo IN ('PR-1', 'PRV-1')"), 2);
    // The header of the note holds its amount as a positive figure, 500, taken from the postings
    // read back.
    EXPECT_DOUBLE_EQ(value("SELECT D102 FROM Trans1 WHERE VchType = 18 AND VchNo = 'SR-1'").toDouble(), 500);
}

// What the summary says the day book leaves behind counts the vouchers it writes (of the range
// and type asked for): the item lines of any date and the sale and purchase types of those
// written, and the vouchers of the range without an account posting of any date.
TEST_F(TallyImportTest, TheDayBookTellsWhatItLeavesBehindOfTheVouchersItWrites)
{
    addParties();
    const qint32 ram = codeOf("Ram Traders");
    constexpr qint32 sales = 82;
    const QDate may(2007, 5, 2);
    // Copies code and type from the stored header, so StoreVoucher has to run first; without a
    // header no line is inserted. The date is given apart, so that an item line can lie outside
    // the range of its voucher. The amount is 0, so no account moves.
    const auto itemLine = [&](qint32 code, int recType, const QDate& date) {
        db().execute("INSERT INTO Trans2 (RecType, VchCode, VchType, VchDate, SrNumber, MasterCode1, Value1) "
                     "SELECT ?, VchCode, VchType, ?, 9, ?, 0 FROM Trans1 WHERE VchCode = ?",
                     {recType, date, ram, code});
    };
    // A sale of a sale type with an item line; one without a type whose item line (goods on
    // approval) is dated after the year; a journal.
    StoreVoucher(db(), 911, 9, may, "S-1", {{ram, -500}, {sales, 500}});
    // CM1 on the header holds the sale type. S-2 is left without one, which makes the count of
    // types differ from the count of item lines.
    db().execute("UPDATE Trans1 SET CM1 = 1 WHERE VchCode = 911");
    itemLine(911, modVoucherPosting::RecStock, may);
    StoreVoucher(db(), 912, 9, may, "S-2", {{ram, -200}, {sales, 200}});
    // The line is dated after the exported range but its voucher is within it, so it must still be
    // counted.
    itemLine(912, modVoucherPosting::RecApprovalAdjustment, QDate(2008, 6, 1));
    StoreVoucher(db(), 913, 16, may, "J-1", {{ram, -10}, {sales, 10}});
    // After the range: a typed sale with an item line, not written and not counted.
    StoreVoucher(db(), 914, 9, QDate(2008, 5, 1), "S-3", {{ram, -50}, {sales, 50}});
    // Has both a type and an item line, so a count that ignored the range would be one too high in
    // each sentence.
    db().execute("UPDATE Trans1 SET CM1 = 1 WHERE VchCode = 914");
    itemLine(914, modVoucherPosting::RecStock, QDate(2008, 5, 1));
    // An order with an item line and no account posting: left out.
    StoreVoucher(db(), 915, 12, may, "SO-1", {});
    itemLine(915, modVoucherPosting::RecStock, may);
    // A sale of the range whose account lines are dated after it: not written, but posted.
    StoreVoucher(db(), 916, 9, may, "S-4", {{ram, -70}, {sales, 70}});
    // Only the lines move to the next year; the header stays in May. With no posting inside the
    // range there is nothing to write, but the voucher has postings, so it must not be told as one
    // without.
    db().execute("UPDATE Trans2 SET VchDate = ? WHERE VchCode = 916", {QDate(2008, 4, 2)});

    const QString items = QStringLiteral("the item lines and stock of %1 voucher(s)");
    const QString types = QStringLiteral("the sale and purchase types of %1 voucher(s)");
    const QString leftOut = QStringLiteral("Left out, having no account postings : ");
    const struct
    {
        // Type 0 asks for all types. It is printed as an int below, because a quint8 sent to a
        // stream comes out as a character.
        quint8 type;
        // For type 0 the file holds S-1, S-2 and J-1: two have item lines, one has a sale type,
        // and SO-1 is left out. For type 9 the sales counts stay and the order is no longer asked
        // for. For type 16 the journal has none of these.
        QStringList told;
        // Sentences that must be absent altogether. Those with a count are cut at the "%" of their
        // placeholder, so that no count, not even 0, lets them through.
        QStringList untold;
    } cases[] = {
        {0, {items.arg(2), types.arg(1), leftOut + "1 (Sales Order 1)"}, {}},
        {9, {items.arg(2), types.arg(1)}, {leftOut}},
        {16, {}, {items.section('%', 0, 0), types.section('%', 0, 0), leftOut}},
    };
    for (const auto& c : cases) {
        clsTallyImportData exchange;
        ASSERT_TRUE(exchange.ExportVouchers("DAYBOOK.SDF", false, c.type, QString(), QString(), QDate(2007, 4, 1),
                                            QDate(2008, 3, 31), false, false));
        const QString summary = exchange.LastResult().Summary();
        for (const QString& told : c.told)
            EXPECT_TRUE(summary.contains(told)) << int(c.type) << " " << qPrintable(told) << "\n" << qPrintable(summary);
        for (const QString& untold : c.untold)
            EXPECT_FALSE(summary.contains(untold))
                << int(c.type) << " " << qPrintable(untold) << "\n" << qPrintable(summary);
    }
}
