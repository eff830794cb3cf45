/*
 * Checks the lists that clsMasterPickList builds from the Master table: which names and aliases
 * they carry, in what order, and which requests come back as null. The fixture stores a few
 * masters before each test, and shown() flattens a record set into "name=code" strings so that a
 * whole list can be compared at once. Tests that compare a complete list pass a lower limit on
 * Code to keep other masters out.
 */
#include "MastersFixture.h"

#include "clsMasterPickList.h"
#include "db/dbRecordset.h"

#include <QRegularExpression>
#include <algorithm>

namespace {

using G = clsMasterPickList::Groups;

class PickListTest : public MastersTest
{
protected:
    void SetUp() override
    {
        MastersTest::SetUp();
        addMaster(5001, 2, "City Bank Current Account", kSundryDebtors, "CBC");
        addMaster(5002, 2, "Gone Away", kSundryDebtors);
        db().execute("UPDATE Master SET B11 = -1 WHERE Code = 5002");
        addMaster(5003, 1, "Sales Returns Group", 21);
        addMaster(5101, 51, "10", 0);
        addMaster(5102, 51, "9", 0);
        // CM1 runs against the other orders: by code, or by name as text, "10" would come before
        // "9".
        db().execute("UPDATE Master SET CM1 = 2 WHERE Code = 5101");
        db().execute("UPDATE Master SET CM1 = 1 WHERE Code = 5102");
    }
    // Column 0 and column 1 of every row of a record set.
    static QStringList shown(const std::shared_ptr<dbRecordset>& rs)
    {
        QStringList out;
        // A null record set gives an empty list, so the tests for a refused load compare the
        // pointer itself.
        if (!rs)
            return out;
        for (rs->MoveFirst(); !rs->isEOF(); rs->MoveNext())
            out << rs->Value(0).toString() + "=" + rs->Value(1).toString();
        return out;
    }
    clsMasterPickList lists;
};

TEST_F(PickListTest, AliasRowsDiscontinuedMastersAndColumns)
{
    for (int loader : {3, 4, 5}) {
        const QStringList rows = shown(lists.Load(loader, 2, loader == 5 ? G::All : G::Sundry));
        EXPECT_TRUE(rows.contains("City Bank Current Account=5001")) << loader;
        EXPECT_TRUE(rows.contains("CBC=5001")) << loader;
        // contains() on a list matches whole entries, so the rows are joined to find the name
        // whatever code follows it.
        EXPECT_FALSE(rows.join(',').contains("Gone Away")) << loader;
    }
    auto rs = lists.Load(4, 2, G::Sundry);
    ASSERT_TRUE(rs);
    EXPECT_EQ(rs->FieldCount(), 6);
    // Find moves to the alias row, where column 2 still gives the master's own name.
    ASSERT_TRUE(rs->Find("MasterName = 'CBC'"));
    EXPECT_EQ(rs->Value(2).toString(), "City Bank Current Account");
    EXPECT_EQ(shown(lists.Load(2, 2)).filter("5001").size(), 1); // loader 2 lists no alias
    const auto rows = lists.LoadRows(2, G::Sundry);
    const auto alias = std::find_if(rows.begin(), rows.end(), [](const QStringList& r) { return r[0] == "CBC"; });
    ASSERT_NE(alias, rows.end());
    EXPECT_EQ(*alias, (QStringList{"CBC", "5001", "City Bank Current Account", pathOf(5001), "False"}));
    EXPECT_EQ(std::count_if(rows.begin(), rows.end(), [](const QStringList& r) { return r[1] == "5002"; }), 0);
}

// The names and aliases of a kind make one list in order whatever their case; an empty alias
// and a missing one add no row.
TEST_F(PickListTest, NamesAndAliasesMakeOneListInOrder)
{
    addMaster(5011, 2, "beta Traders", kSundryDebtors, "ZED");
    addMaster(5012, 2, "Alpha Stores", kSundryDebtors);
    addMaster(5013, 2, "Gamma", kSundryDebtors);
    addMaster(5014, 2, "Delta", kSundryDebtors, "cash a/c");
    db().execute("UPDATE Master SET Alias = '' WHERE Code = 5012");
    const clsMaster::Conditions ours{{"Code", 5011, clsSmartSQL::OpGreaterEqual}};
    // Four masters give six rows, as 5011 and 5014 have an alias each. A case-sensitive order
    // would put "beta Traders" and "cash a/c" after "ZED".
    const QStringList expected{"Alpha Stores=5012", "beta Traders=5011", "cash a/c=5014", "Delta=5014", "Gamma=5013",
                               "ZED=5011"};
    for (int loader : {3, 4, 5})
        EXPECT_EQ(shown(lists.Load(loader, 2, loader == 5 ? G::All : G::Sundry, ours)), expected) << loader;
}

TEST_F(PickListTest, SizesByTheirOrderThenName)
{
    // The company's own sizes aside.
    const clsMaster::Conditions ours{{"Code", 5000, clsSmartSQL::OpGreaterEqual}};
    EXPECT_EQ(shown(lists.Load(1, 51, G::All, ours)), (QStringList{"9=5102", "10=5101"}));
    EXPECT_EQ(shown(lists.Load(3, 51, G::All, ours)), (QStringList{"9=5102", "10=5101"}));
    const auto rows = lists.LoadRows(51, G::All, ours);
    ASSERT_EQ(rows.size(), 2);
    EXPECT_EQ(rows[0][0], "9");
}

TEST_F(PickListTest, FamiliesAndTypedFilters)
{
    const QStringList groups = shown(lists.Load(1, 1, G::NotPlRevenue));
    EXPECT_TRUE(groups.contains("Sales Returns Group=5003"));
    // The "=" and "$" pin the whole code, so 21 itself must be absent while 5003, created under
    // it, stays.
    EXPECT_EQ(groups.filter(QRegularExpression("=21$")).size(), 0);
    EXPECT_EQ(groups.filter(QRegularExpression("=17$")).size(), 0);
    // A family the loader does not know is refused, not sent to the database.
    EXPECT_EQ(lists.Load(2, 2, G::Sales), nullptr);
    EXPECT_EQ(lists.Load(5, 2, G::Sales), nullptr);
    // Both rows belong to 5001, its name and its alias; 5002 has the same parent but is left out.
    EXPECT_EQ(shown(lists.Load(3, 2, G::All, {{"ParentGrp", kSundryDebtors}})).size(), 2);
    // The first part of a condition has to be a plain column name; otherwise the load returns
    // null.
    EXPECT_EQ(lists.Load(3, 2, G::All, {{"ParentGrp = 27 OR 1", 1}}), nullptr);
    // Names with quotes and wildcards are data.
    EXPECT_EQ(shown(lists.Load(3, 2, G::All, {{"Name", "O'Brien 100%_"}})).size(), 0);
}

} // namespace
