/*
 * Verifies the tree of master groups kept by clsMasterGroups, where the kind is given on
 * construction: 1 for account groups, 5 for item groups. Each row's CodeString is its path, the
 * codes from the top group down to the row itself, so moving a group means rewriting the path of
 * everything below it. The tests build small trees with addGroup and addAccount, then save, move,
 * delete or list, and read the rows back directly. Refused or failed operations must leave both
 * ParentGrp and the paths as they were.
 */
#include "MastersFixture.h"

#include "CodeString.h"
#include "clsMasterGroups.h"
#include "support/MessageScript.h"

namespace {

constexpr qint32 kCurrentAssets = 5;
constexpr qint32 kBankAccounts = 1;

class GroupRecordTest : public MastersTest
{
protected:
    using Window = RecordWindow<clsMasterGroups>;

    // Sets the parent's code but no path, which leaves it to Save to find the parent's path.
    long addGroup(const QString& name, long parent, int type = 1)
    {
        Window w(type);
        w.record.setOperationMode(1);
        w.record.setName1(name);
        w.record.setParentGrpCode(parent);
        EXPECT_TRUE(w.record.Save()) << name.toStdString();
        return w.record.Code();
    }
    // Writes the row through the fixture and not through a record, taking the next free code.
    // Accounts are kind 2 and serve as leaves whose paths must follow their group.
    long addAccount(const QString& name, long group)
    {
        const qint32 code = qint32(count("SELECT Max(Code) FROM Master") + 1);
        addMaster(code, 2, name, qint32(group));
        return code;
    }
    // The column name is put into the SQL text because a placeholder can stand for a value only;
    // the callers pass fixed names.
    QVariant column(const char* name, long code) const
    {
        return db().scalar(QString("SELECT %1 FROM Master WHERE Code = ?").arg(name), {qlonglong(code)});
    }
};

TEST_F(GroupRecordTest, ANewGroupTakesItsParentsPathAndItsOwnLevel)
{
    // Leaves 16 as the highest possible code, so the first group saved gets 17 and the second 18.
    db().execute("DELETE FROM Master WHERE Code >= 17");
    Window top;
    top.record.setOperationMode(1);
    top.record.setName1("Branch Accounts");
    top.record.setAliasName("Branches");
    ASSERT_TRUE(top.record.Save());
    EXPECT_EQ(top.saved, 1);
    EXPECT_EQ(top.record.Code(), 17);
    // After a save the record holds the group's own path; for a group without a parent that is
    // just its own level.
    EXPECT_EQ(top.record.CodeString(), "000017");
    EXPECT_EQ(column("CodeString", 17).toString(), "000017");
    EXPECT_EQ(column("ParentGrp", 17).toInt(), 0);
    // No print name was set, so the save uses the name in its place.
    EXPECT_EQ(column("PrintName", 17).toString(), "Branch Accounts");
    EXPECT_EQ(column("Alias", 17).toString(), "Branches");
    EXPECT_EQ(column("MasterType", 17).toInt(), 1);
    EXPECT_FALSE(column("B1", 17).toBool());

    const long under = addGroup("Deposits", kCurrentAssets);
    // The parent's path 000005 is followed by the new group's level, 000018.
    EXPECT_EQ(column("CodeString", under).toString(), "000005000018");
}

TEST_F(GroupRecordTest, ALoadGivesTheParentsPathAndNameAndFindsOnlyItsKind)
{
    Window w;
    w.record.setCode(kBankAccounts);
    w.record.Load1();
    EXPECT_EQ(w.shown, 1);
    EXPECT_EQ(w.record.Name1(), "Bank Accounts");
    EXPECT_EQ(w.record.ParentGrpCode(), kCurrentAssets);
    EXPECT_EQ(w.record.ParentGrpName(), "Current Assets");
    // After a load CodeString is the path of the parent, not of the group itself, whose stored
    // path would end in 000001. Code that reads it must know whether a load or a save came last.
    EXPECT_EQ(w.record.CodeString(), "000005");
    EXPECT_TRUE(w.record.System());

    // The same record is used again for a top-level group, so the parent's code, name and path
    // left by Bank Accounts have to be cleared.
    w.record.setCode(kCurrentAssets);
    w.record.Load1();
    EXPECT_EQ(w.record.ParentGrpCode(), 0);
    EXPECT_EQ(w.record.ParentGrpName(), "");
    EXPECT_EQ(w.record.CodeString(), "");

    // The item group "Genral" is no account group; the account group 1 no item group.
    Window items(5);
    // Code 1 exists, but as an account group. The load must therefore match the kind as well as
    // the code, and no shown event may come.
    items.record.setCode(kBankAccounts);
    items.record.Load1();
    EXPECT_EQ(items.shown, 0);
    items.record.setName1("genral");
    items.record.Load2();
    EXPECT_EQ(items.shown, 1);
    EXPECT_EQ(items.record.Code(), 201);
    // Without series the names are empty; with one, its name.
    EXPECT_EQ(items.record.SalesVchCode(), 0);
    EXPECT_EQ(items.record.SalesVchName(), "");
    // CM1 of an item group holds the code of its sales series; the name is not stored in the group
    // but looked up by the load.
    db().execute("UPDATE Master SET CM1 = 553 WHERE Code = 201");
    items.record.Load1();
    EXPECT_EQ(items.record.SalesVchName(), "Main");
}

TEST_F(GroupRecordTest, MovingAGroupToTheTopShortensEveryPathBelowItByTheOldParentsLevel)
{
    const long branches = addGroup("Branches", kSundryDebtors);
    const long north = addGroup("North", branches);
    const long account = addAccount("Delhi Traders", north);
    const QString oldPath = pathOf(qint32(branches));
    // Confirms the starting path, parent's path plus own level, since the move below is measured
    // by what it takes off the front.
    ASSERT_EQ(oldPath, pathOf(kSundryDebtors) + CodeString::Level(branches));

    Window w;
    // The load comes first so that the save in mode 2 writes back the fields that are not meant to
    // change.
    w.record.setCode(branches);
    w.record.Load1();
    w.record.setOperationMode(2);
    w.record.setParentGrpCode(0);
    w.record.setCodeString(QString());
    ASSERT_TRUE(w.record.Save());
    EXPECT_EQ(w.saved, 1);
    const QString newPath = CodeString::Level(branches);
    EXPECT_EQ(pathOf(qint32(branches)), newPath);
    EXPECT_EQ(w.record.CodeString(), newPath);
    // Only the part above Branches is cut off: North keeps two levels and the account three. Their
    // ParentGrp values stay, since each still lies under the same row.
    EXPECT_EQ(pathOf(qint32(north)), newPath + CodeString::Level(north));
    EXPECT_EQ(pathOf(qint32(account)), newPath + CodeString::Level(north) + CodeString::Level(account));
    EXPECT_EQ(column("ParentGrp", north).toLongLong(), branches);
    EXPECT_EQ(column("ParentGrp", account).toLongLong(), north);
    EXPECT_EQ(column("ParentGrp", branches).toLongLong(), 0);
}

TEST_F(GroupRecordTest, AGroupUnderItselfOrItsSubtreeIsRefusedAndNothingIsWritten)
{
    const long branches = addGroup("Branches", kSundryDebtors);
    const long north = addGroup("North", branches);
    // Tries both ways to close a loop: the group as its own parent, and its child as its parent.
    for (const long parent : {branches, north}) {
        Window w;
        w.record.setCode(branches);
        w.record.Load1();
        w.record.setOperationMode(2);
        // The new name travels with the forbidden parent, so finding "Branches" afterwards shows
        // that the save was refused as a whole.
        w.record.setName1("Renamed");
        w.record.setParentGrpCode(parent);
        w.record.setCodeString(pathOf(qint32(parent)));
        MessageScript script;
        EXPECT_FALSE(w.record.Save());
        EXPECT_EQ(w.saved, 0);
        ASSERT_EQ(script.texts(), QStringList{"Master Not Comes Under Sub Master"});
        EXPECT_EQ(script.shown()[0].icon, 1);
        EXPECT_EQ(column("Name", branches).toString(), "Branches");
        EXPECT_EQ(column("ParentGrp", branches).toLongLong(), kSundryDebtors);
        EXPECT_EQ(pathOf(qint32(north)), pathOf(kSundryDebtors) + CodeString::Level(branches) + CodeString::Level(north));
    }
}

TEST_F(GroupRecordTest, AFailedRecodeLeavesTheGroupWhereItWasAndSaysSo)
{
    // Seven levels under a top-level group fill 48 of the path's 50 characters.
    long parent = addGroup("Level 1", 0);
    const long top = parent;
    for (int level = 2; level <= 8; ++level)
        parent = addGroup(QString("Level %1").arg(level), parent);
    // The eight levels take 8 x 6 = 48 characters, as long as the codes have at most six digits;
    // the assertion below stops the test if they do not.
    const QString deepest = pathOf(qint32(parent));
    ASSERT_EQ(deepest.size(), 48);

    Window w;
    w.record.setCode(top);
    w.record.Load1();
    w.record.setOperationMode(2);
    // This move puts one more level of six in front of every path below: 48 + 6 = 54, which no
    // longer fits into 50, so recoding the deepest group fails.
    w.record.setParentGrpCode(kCurrentAssets);
    MessageScript script;
    EXPECT_FALSE(w.record.Save());
    EXPECT_EQ(w.saved, 0);
    // Looks at the last message only, so other messages may come before it.
    EXPECT_EQ(script.texts().last(), "Group Not Update Succefully. Please Save Again");
    EXPECT_EQ(script.shown().back().icon, 1);
    // The moved group and the deepest one must both be unchanged, which shows that the new parent
    // and the new paths are kept or dropped together.
    EXPECT_EQ(column("ParentGrp", top).toLongLong(), 0);
    EXPECT_EQ(pathOf(qint32(top)), CodeString::Level(top));
    EXPECT_EQ(pathOf(qint32(parent)), deepest);
}

TEST_F(GroupRecordTest, DeletingRefusesSystemGroupsAndGroupsWithRowsBelow)
{
    const long branches = addGroup("Branches", kSundryDebtors);
    const long north = addGroup("North", branches);
    addGroup("South", branches);
    addAccount("Delhi Traders", north);
    // Branches has two groups directly below it and an account under North. The expected 3 counts
    // the whole subtree; direct children alone would give 2.
    const struct
    {
        long code;
        const char* message;
    } cases[] = {
        {kSundryDebtors, "This Master Can't Deleted\r\nThis Is System Master"},
        {branches, "This Master Can't Deleted\r\nMaster Have 3 Sub Master"},
    };
    for (const auto& c : cases) {
        Window w;
        // Only the code is set, so Delete has to read the system flag and count the rows below by
        // itself.
        w.record.setCode(c.code);
        MessageScript script;
        EXPECT_FALSE(w.record.Delete());
        EXPECT_EQ(w.deleted, 0);
        ASSERT_EQ(script.texts(), QStringList{c.message});
        EXPECT_EQ(script.shown()[0].icon, 4);
        EXPECT_EQ(count(QString("SELECT Count(*) FROM Master WHERE Code = %1").arg(c.code)), 1);
    }
}

TEST_F(GroupRecordTest, DeletingAnEmptyGroupRemovesItsRowAndEveryBalanceRow)
{
    // Pre-Operative Expenses: created with the company, but no system group.
    constexpr qint32 kPreOperative = 16;
    opening(kPreOperative, 1, "2006", 3);
    // At least two balance rows must exist before the delete, or the test could not tell removing
    // all of them from removing one.
    ASSERT_GE(count("SELECT Count(*) FROM Trans21 WHERE MasterCode = 16"), 2);
    Window w;
    w.record.setCode(kPreOperative);
    w.record.Load1();
    ASSERT_TRUE(w.record.Delete());
    EXPECT_EQ(w.deleted, 1);
    EXPECT_EQ(count("SELECT Count(*) FROM Master WHERE Code = 16"), 0);
    EXPECT_EQ(count("SELECT Count(*) FROM Trans21 WHERE MasterCode = 16"), 0);
}

TEST_F(GroupRecordTest, TheListGivesTheGroupsOfTheKindInNameOrderWithinAPath)
{
    const long branches = addGroup("Branches", kSundryDebtors);
    const long north = addGroup("North", branches);
    // A group of another kind, 106, which must not turn up in the list of account groups; the
    // comparison of sizes below would show it.
    addGroup("A Staff Group", 0, 106);

    clsMasterGroups list(1);
    const auto all = list.GetState(QString());
    ASSERT_EQ(all.size(), std::size_t(count("SELECT Count(*) FROM Master WHERE MasterType = 1")));
    // Each name must be strictly less than the next without regard to case, so two equal names
    // side by side would fail too.
    for (std::size_t i = 1; i < all.size(); ++i)
        EXPECT_LT(all[i - 1]->Name1().compare(all[i]->Name1(), Qt::CaseInsensitive), 0);

    // A path selects the group itself as well as the groups below it, hence two entries. In a list
    // entry CodeString is the group's own path, unlike after a load.
    const auto under = list.GetState(pathOf(qint32(branches)));
    ASSERT_EQ(under.size(), 2u);
    EXPECT_EQ(under[0]->Name1(), "Branches");
    EXPECT_EQ(under[0]->CodeString(), pathOf(qint32(branches)));
    EXPECT_EQ(under[0]->ParentGrpCode(), kSundryDebtors);
    EXPECT_EQ(under[0]->ParentGrpName(), "Sundry Debtors");
    EXPECT_EQ(under[1]->Code(), north);
    EXPECT_FALSE(under[1]->System());

    // A caller's wildcard is no wildcard.
    EXPECT_TRUE(list.GetState("0000%").empty());
    // In an SQL LIKE pattern % stands for any run of characters and _ for any single one, so 0000%
    // left unescaped would match a path such as 000005.
    EXPECT_TRUE(list.GetState("_").empty());
}

} // namespace
