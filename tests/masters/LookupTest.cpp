/*
 * Runs clsMaster's lookups, updates and deletes against real rows in a test database. The set-up
 * adds four masters with awkward names; a test adds whatever else it needs, calls `master` and
 * compares the result. A code of 0, an invalid QVariant or an empty optional stands for no match.
 * The last test uses a plainer fixture and its own clsMaster, to check the answers given when no
 * company is open.
 */
#include "MastersFixture.h"

#include "clsConfigFeatureAccount.h"
#include "db/dbGroupTransaction.h"

namespace {

class LookupTest : public MastersTest
{
protected:
    void SetUp() override
    {
        MastersTest::SetUp();
        // 5001 and 5004 share a name under types 2 and 6, so a lookup that ignored the type could
        // return the wrong one. The quote in 5002 would end an SQL literal built by pasting, and
        // the percent sign and underscore in 5003 are wildcards to LIKE.
        addMaster(5001, 2, "City Bank Current Account", kSundryDebtors, "CBC");
        addMaster(5002, 2, "O'Brien & Sons", kSundryDebtors);
        addMaster(5003, 2, "100% Cotton_Mills", kSundryDebtors);
        addMaster(5004, 6, "City Bank Current Account", 0);
    }
};

TEST_F(LookupTest, MasterCodeByNameOrAliasWithinItsType)
{
    // The name must match whole: "100% Cotton_Mill", one letter short, gives 0. An alias counts
    // only within its master's type, so CBC is found under 2 but not under 6.
    struct Case
    {
        int type;
        const char* name;
        qint32 code;
    } cases[] = {
        {2, "City Bank Current Account", 5001}, {2, "CBC", 5001}, {6, "City Bank Current Account", 5004},
        {2, "O'Brien & Sons", 5002},           {2, "100% Cotton_Mills", 5003}, {2, "100% Cotton_Mill", 0},
        {2, "", 0},                            {2, "' OR '1'='1", 0},         {6, "CBC", 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(master.GetMasterCode(c.type, c.name), c.code) << c.name;
    EXPECT_EQ(master.GetMasterName(2, 5002), "O'Brien & Sons");
    EXPECT_EQ(master.GetMasterName(2, 0), "");
    // The path is the group's path followed by the master's own code padded to six digits.
    EXPECT_EQ(master.GetMasterCodeString(2, 5001), pathOf(kSundryDebtors) + "005001");
}

TEST_F(LookupTest, NameTakenWhateverTheCaseAndBlanks)
{
    // The result is the code of the master already holding the name. Read as a LIKE pattern, "100_
    // cotton%mills" would match 5003, with _ taking the percent sign and % the underscore; the
    // expected 0 shows both are compared as plain characters.
    struct Case
    {
        const char* name;
        qint32 code;
    } cases[] = {{"  city bank current account  ", 5001}, {"cbc", 5001}, {"o'brien & sons", 5002},
                 {"100% COTTON_MILLS", 5003},             {"   ", 0},     {"100_ cotton%mills", 0}};
    for (const Case& c : cases)
        EXPECT_EQ(master.ValidMasterName(2, c.name), c.code) << c.name;
}

TEST_F(LookupTest, AliasGivesASecondEntryRightAfterTheName)
{
    const auto names = master.LoadMasterName(2);
    ASSERT_TRUE(names.has_value());
    // Stays -1 until the first entry of 5001 is found; the test on `at` keeps the alias entry,
    // which has the same code, from replacing it.
    int at = -1;
    for (int i = 0; i < names->size(); ++i)
        if (names->at(i).Code == 5001 && at < 0)
            at = i;
    ASSERT_GE(at, 0);
    // Stops the test before at(at + 1) could read past the end of the list.
    ASSERT_LT(at + 1, names->size());
    EXPECT_EQ(names->at(at).Name1, "City Bank Current Account");
    EXPECT_EQ(names->at(at + 1).Code, 5001);
    EXPECT_EQ(names->at(at + 1).Name1, "CBC");
    // The alias entry has the two texts swapped: the alias is in Name1 and the real name in
    // AliasName.
    EXPECT_EQ(names->at(at + 1).AliasName, "City Bank Current Account");
    // A type without masters gives no list at all, not an empty one, so callers must test the
    // optional before reading it.
    EXPECT_FALSE(master.LoadMasterName(9999).has_value());
}

TEST_F(LookupTest, TypedFieldValueBindsValuesAndRefusesNamesThatAreNotNames)
{
    using C = clsMaster::Conditions;
    EXPECT_EQ(master.GetCustomFieldValue("Master", "Code", C{{"Name", "O'Brien & Sons"}}).toInt(), 5002);
    EXPECT_EQ(master.GetCustomFieldValue("Master", "Code", C{{"Name", "100%", clsSmartSQL::OpBeginsWith}}).toInt(),
              5003);
    // A user's "%" is a character, not a wildcard.
    EXPECT_FALSE(master.GetCustomFieldValue("Master", "Code", C{{"Name", "%Cotton", clsSmartSQL::OpBeginsWith}})
                     .isValid());
    // Conditions are joined by AND and the true flag sorts descending: 5001, 5002 and 5003
    // qualify, and the highest comes first. Joined by OR, 5004 of type 6 would win.
    EXPECT_EQ(master.GetCustomFieldValue("Master", "Code", C{{"MasterType", 2}, {"Code", 5000, clsSmartSQL::OpGreater}},
                                         {{"Code", true}})
                  .toInt(),
              5003);
    // Table and column names cannot be bound as parameters, so text that is not a plain name is
    // refused. The caller gets the same invalid QVariant as when no row matches.
    EXPECT_FALSE(master.GetCustomFieldValue("Master; DROP TABLE Master", "Code", C{}).isValid());
    EXPECT_FALSE(master.GetCustomFieldValue("Master", "Code", C{{"Code = 1 OR 1", 1}}).isValid());
    EXPECT_FALSE(master.GetCustomFieldValue("Master", "Code", C{{"Code", 999999}}).isValid());
    // The older form keeps its column-and-value case.
    EXPECT_EQ(master.GetCustomFieldValue("Master", "Name", "Code", QVariant(5002)).toString(), "O'Brien & Sons");
    // The table is still there after the DROP attempt, with more rows than the four added in the
    // set-up.
    EXPECT_GT(count("SELECT COUNT(*) FROM Master"), 4);
    // Its order clause, written whole as callers pass it or as its columns only.
    for (const char* order : {" Order By Code Desc", "Code Desc", "ORDER BY Code DESC"})
        EXPECT_EQ(master.GetCustomFieldValue("Master", "Code", "MasterType = 2 And Code >= 5000", std::nullopt,
                                             QString::fromLatin1(order))
                      .toInt(),
                  5003)
            << order;
}

TEST_F(LookupTest, TypedUpdateAndDeleteNeedACondition)
{
    using C = clsMaster::Conditions;
    // An empty condition list would mean the whole table, so both calls return false.
    EXPECT_FALSE(master.Update("Master", "Alias", "X", C{}));
    EXPECT_FALSE(master.Delete("Master", C{}));
    EXPECT_TRUE(master.Update("Master", "Alias", "O'B", C{{"Code", 5002}}));
    EXPECT_EQ(master.GetMasterCode(2, "O'B"), 5002);
    EXPECT_TRUE(master.Delete("Master", C{{"Name", "O'Brien & Sons"}, {"MasterType", 2}}));
    EXPECT_EQ(master.GetMasterCode(2, "O'Brien & Sons"), 0);
    EXPECT_EQ(master.GetMasterCode(6, "City Bank Current Account"), 5004);
}

TEST_F(LookupTest, MasterInGroupTestsThePathsBeginning)
{
    // Builds a chain: 5100 lies under kSundryDebtors and 5101 under 5100.
    addMaster(5100, 1, "Local Debtors", kSundryDebtors);
    addMaster(5101, 2, "Ram Lal", 5100);
    // A path that holds the group's path in its middle lies elsewhere in the tree.
    db().execute("INSERT INTO Master (Code, MasterType, Name, CodeString) VALUES (5200, 2, 'Stray', ?)",
                 {QString("000099") + pathOf(5100)});
    struct Case
    {
        // A master counts as inside itself, but a group is not inside its member, and an unknown
        // code on either side gives false.
        qint32 group, member;
        bool inside;
    } cases[] = {{kSundryDebtors, 5101, true}, {5100, 5101, true},  {5101, 5101, true}, {5101, 5100, false},
                 {5100, 5200, false},          {999999, 5101, false}, {5100, 999999, false}};
    for (const Case& c : cases)
        EXPECT_EQ(master.MasterInGroup(c.group, c.member), c.inside) << c.group << " " << c.member;
}

TEST_F(LookupTest, VoucherNumberTakenInTheOpenYearAndSeries)
{
    auto voucher = [&](qint32 code, int type, const QDate& date, const char* no, qint32 series) {
        db().execute("INSERT INTO Trans1 (VchCode, VchType, VchDate, VchNo, VchSeriesCode) VALUES (?, ?, ?, ?, ?)",
                     {code, type, date, no, series});
    };
    voucher(1, 9, QDate(2007, 5, 1), "S'1", 1);
    voucher(2, 9, QDate(2007, 3, 31), "S2", 1);
    voucher(3, 9, QDate(2008, 3, 31), "S3", 2);
    // Vouchers of type 21 are looked up by FormNo in Trans8, not by VchNo in Trans1.
    db().execute("INSERT INTO Trans8 (VchCode, VchType, VchDate, FormNo) VALUES (4, 21, ?, 'F1')",
                 {QDate(2007, 6, 1)});
    // The arguments are type, series and number; the result is the VchCode of the voucher that has
    // the number.
    EXPECT_EQ(master.ValidVoucherNumber(9, 1, "S'1"), 1);
    EXPECT_EQ(master.ValidVoucherNumber(9, 1, "S2"), 0);  // before the year
    EXPECT_EQ(master.ValidVoucherNumber(9, 1, "S3"), 3);  // the year's last day; series not asked
    EXPECT_EQ(master.ValidVoucherNumber(2, 1, "S'1"), 0); // another voucher type
    EXPECT_EQ(master.ValidVoucherNumber(21, 5, "F1"), 4);
    // From here the series counts too. S3 belongs to series 2, so asking for series 1 no longer
    // finds it, while series 0 matches whatever the series. The Trans8 lookup ignores the setting.
    company->ConfigAccount()->setVchNoBySeries(true);
    EXPECT_EQ(master.ValidVoucherNumber(9, 1, "S3"), 0);
    EXPECT_EQ(master.ValidVoucherNumber(9, 2, "S3"), 3);
    EXPECT_EQ(master.ValidVoucherNumber(9, 0, "S3"), 3);
    EXPECT_EQ(master.ValidVoucherNumber(21, 5, "F1"), 4);
}

using NoCompanyTest = DvTest;

TEST_F(NoCompanyTest, EveryLookUpAnswersAsIfNoRowMatched)
{
    clsMaster master;
    EXPECT_EQ(master.GetMasterCode(2, "Cash"), 0);
    EXPECT_EQ(master.ValidMasterName(2, "Cash"), 0);
    EXPECT_FALSE(master.LoadMasterName(2).has_value());
    EXPECT_FALSE(master.GetCustomFieldValue("Master", "Code", clsMaster::Conditions{{"Code", 56}}).isValid());
    EXPECT_FALSE(master.Delete("Master", clsMaster::Conditions{{"Code", 1}}));
    EXPECT_FALSE(master.Delete("Master", "Code", 1, QString()));
    EXPECT_EQ(master.GetClosingBalance2(1, 56, QDate(2008, 3, 31)), 0);
    EXPECT_FALSE(master.UpdateMonthlyBalance1(1, true));
}

} // namespace
