/*
 * Exercises the adding, changing, moving, loading, paging and deleting that clsMasterRecord gives
 * its kinds, through a small kind whose hooks refuse or fail on demand. Employee groups and
 * employees form a tree: ParentGrp names the parent, and CodeString holds the parent's path plus
 * the own six-digit level, so a move has to rewrite the paths below it. A test sets the operation
 * mode, 1 to add or 2 to change a loaded row, then the fields, and calls Save(). Results are
 * judged by the return value, the events counted, the messages and snapshots of the table.
 */
#include "MastersFixture.h"

#include "CodeString.h"
#include "clsMasterRecord.h"
#include "db/dbRecordset.h"
#include "support/MessageScript.h"

#include <QDateTime>

namespace {

constexpr int kEmployeeGroup = 106;
constexpr int kEmployee = 107;
constexpr qint32 kSalesMan = 181; // a system employee group of every new company

// A kind of the tests' own on the master base: employee groups under employee groups, or
// employees under them, with an amount in D1 and hooks that refuse or fail on demand.
class clsTestMaster : public clsMasterRecord
{
public:
    explicit clsTestMaster(int type = kEmployeeGroup) : clsMasterRecord("clsTestMaster", type) {}

    // Travels to and from column D1 by way of KindColumns().
    double amount = 0;
    // Handed back by CheckKindValues(); while it is empty the save goes ahead, otherwise it is the
    // message shown.
    QString saveRefusal;
    QString deleteRefusal;
    // Makes WriteKindSideRows() return false without a message of its own, as a failure halfway
    // through a save.
    bool failSideRows = false;
    bool failDeleteSideRows = false;

    // The window side: counts the events.
    int shown = 0;
    int saved = 0;
    int deleted = 0;
    // Optional; runs inside the Deleted event, so a test can look at the database at that very
    // moment.
    std::function<void()> onDeleted;
    // The handlers hold this object's address, so it must stay where it is while events can be
    // raised. Without this call the counters remain at 0.
    void attach()
    {
        Events().ClassToControl = [this] { ++shown; };
        Events().Saved = [this] { ++saved; };
        Events().Deleted = [this] {
            ++deleted;
            if (onDeleted)
                onDeleted();
        };
    }

protected:
    std::vector<clsRecordColumn> KindColumns() override { return {AliasColumn(), {"D1", amount}}; }
    // The same for both types: an employee's parent is a group too, so no employee can be a
    // parent.
    int ParentKind() const override { return kEmployeeGroup; }
    QString CheckKindValues() override { return saveRefusal; }
    QString KindDependantsRefusal() override { return deleteRefusal; }
    bool WriteKindSideRows(bool) override { return !failSideRows; }
    bool DeleteKindSideRows() override { return !failDeleteSideRows; }
    // Queued until the rollback is done, which puts this text after the report of the statement
    // that failed.
    void MoveFailed() override { ReportAfterRollback(QStringLiteral("Moved Badly"), clsInformation::IconWarning); }
};

class MasterRecordTest : public MastersTest
{
protected:
    // The user's name is set for every test because the audit stamps are taken from it.
    void SetUp() override
    {
        MastersTest::SetUp();
        company->UserMaster().setName1(QStringLiteral("Ramesh"));
    }

    // Adds a master of the kind through the record; its code.
    long add(const QString& name, long parent, int type = kEmployeeGroup)
    {
        clsTestMaster master(type);
        master.setOperationMode(1);
        master.setName1(name);
        master.setParentGrpCode(parent);
        // A failed save is recorded but does not stop the test, so the returned code means a
        // stored master only if this passed.
        EXPECT_TRUE(master.Save()) << name.toStdString();
        return master.Code();
    }
    // Every row's code, parent and path, to see that nothing changed.
    QStringList tree() const
    {
        QStringList rows;
        // The fixed order lets two snapshots be compared as plain lists, and the name is included
        // so that a stray rename shows too.
        auto rs = db().query("SELECT Code, ParentGrp, CodeString, Name FROM Master ORDER BY Code");
        for (; !rs->isEOF(); rs->MoveNext())
            rows << QStringList{rs->Value(0).toString(), rs->Value(1).toString(), rs->Value(2).toString(),
                                rs->Value(3).toString()}
                        .join('|');
        return rows;
    }
    qint64 maxCode() const { return count("SELECT Max(Code) FROM Master"); }
};

TEST_F(MasterRecordTest, ANewMasterTakesTheNextCodeOfTheWholeTableAndItsParentsPath)
{
    // Codes are counted over every kind: the company's largest code is no employee group's.
    const qint64 largest = maxCode();
    ASSERT_GT(largest, kSalesMan);
    clsTestMaster group;
    group.attach();
    group.setOperationMode(1);
    // A code set by the caller is ignored when adding: the 5 must give way to the next free code.
    group.setCode(5);
    group.setName1("Drivers");
    group.amount = 12.5;
    ASSERT_TRUE(group.Save());
    EXPECT_EQ(group.saved, 1);
    EXPECT_EQ(group.Code(), largest + 1);
    // No parent was set, so the path is the own level alone.
    EXPECT_EQ(group.CodeString(), CodeString::Level(largest + 1));
    EXPECT_EQ(pathOf(qint32(group.Code())), group.CodeString());

    // A top-level group's path is its own level; a member's follows its group's.
    db().execute("DELETE FROM Master WHERE Code >= 17");
    // With the codes from 17 upwards gone, Packers takes 17 and Hari 18, and Hari's path becomes
    // 000017 followed by 000018.
    const long top = add("Packers", 0);
    const long member = add("Hari", top, kEmployee);
    EXPECT_EQ(top, 17);
    EXPECT_EQ(pathOf(17), "000017");
    EXPECT_EQ(db().scalar("SELECT ParentGrp FROM Master WHERE Code = 17").toInt(), 0);
    EXPECT_EQ(pathOf(qint32(member)), "000017000018");
    EXPECT_EQ(db().scalar("SELECT ParentGrp FROM Master WHERE Code = 18").toInt(), 17);
}

TEST_F(MasterRecordTest, AuditStampsNameTheUserAndAreStoredAsDates)
{
    // A second of slack is needed because times are stored to the whole second: a row made at
    // 10:00:00.7 is stamped 10:00:00, earlier than the moment the test began.
    const QDateTime before = QDateTime::currentDateTime().addSecs(-1);
    const long code = add("Drivers", kSalesMan);
    // A column name cannot be a bound parameter, so it is put into the text, while the code is
    // bound.
    const auto stamp = [&](const char* column) {
        return db().scalar(QString("SELECT %1 FROM Master WHERE Code = ?").arg(column), {qlonglong(code)});
    };
    EXPECT_EQ(stamp("CreatedBy").toString(), "Ramesh");
    EXPECT_TRUE(stamp("ModifiedBy").toString().isEmpty());
    // A new master has no modification time at all until it is first changed.
    EXPECT_FALSE(stamp("ModificationTime").isValid());
    const QDateTime created = stamp("CreationTime").toDateTime();
    EXPECT_TRUE(created.isValid());
    EXPECT_GE(created, before);
    EXPECT_LE(created, QDateTime::currentDateTime().addSecs(1));
    // Nineteen characters are a full date and time without fractions, as in 2007-04-01 10:00:00.
    EXPECT_EQ(db().scalar("SELECT Len(CreationTime) FROM Master WHERE Code = ?", {qlonglong(code)}).toInt(), 19);

    // A second user makes the change, so that creator and modifier can be told apart.
    company->UserMaster().setName1(QStringLiteral("Suresh"));
    clsTestMaster group;
    group.setCode(code);
    ASSERT_TRUE(group.Load1());
    EXPECT_EQ(group.CreatedBy(), "Ramesh");
    EXPECT_EQ(group.CreationTime(), created);
    group.setOperationMode(2);
    ASSERT_TRUE(group.Save());
    // The change fills the Modified columns and leaves the creator as stored.
    EXPECT_EQ(stamp("CreatedBy").toString(), "Ramesh");
    EXPECT_EQ(stamp("ModifiedBy").toString(), "Suresh");
    EXPECT_TRUE(stamp("ModificationTime").toDateTime().isValid());
}

TEST_F(MasterRecordTest, LoadingFillsTheRowTheParentsNameAndTheOwnPath)
{
    const long drivers = add("Drivers", kSalesMan);
    clsTestMaster group;
    group.attach();
    group.setName1("DRIVERS");
    // Load2() finds the master by name whatever its case, and the name in memory then takes the
    // stored spelling.
    group.Load2();
    EXPECT_EQ(group.shown, 1);
    EXPECT_EQ(group.Code(), drivers);
    EXPECT_EQ(group.Name1(), "Drivers");
    EXPECT_EQ(group.ParentGrpCode(), kSalesMan);
    EXPECT_EQ(group.ParentGrpName(), "Sales Man");
    EXPECT_EQ(group.CodeString(), "000181" + CodeString::Level(drivers));
    EXPECT_FALSE(group.System());

    // A code of another kind is not this kind's master.
    group.setCode(kSundryDebtors);
    EXPECT_FALSE(group.Load1());
    // A load that finds nothing raises no event, so the window is not refilled.
    EXPECT_EQ(group.shown, 1);
}

TEST_F(MasterRecordTest, MovingAGroupRecodesEveryRowBelowItAndKeepsTheirParents)
{
    const long outer = add("Outer", 0);
    const long inner = add("Inner", outer);
    const long deepest = add("Deepest", inner);
    // The chain is now Outer, Inner, Deepest, Hari, which leaves two levels below the group that
    // moves.
    const long member = add("Hari", deepest, kEmployee);

    clsTestMaster group;
    group.attach();
    group.setCode(inner);
    group.Load1();
    group.setOperationMode(2);
    // Parent 0 makes Inner a top-level group, so Hari's path shrinks from four levels to three.
    group.setParentGrpCode(0);
    ASSERT_TRUE(group.Save());
    EXPECT_EQ(group.saved, 1);
    // Every path below loses the old parent's level and keeps the rest.
    const QString innerPath = CodeString::Level(inner);
    EXPECT_EQ(pathOf(qint32(inner)), innerPath);
    EXPECT_EQ(group.CodeString(), innerPath);
    EXPECT_EQ(pathOf(qint32(deepest)), innerPath + CodeString::Level(deepest));
    EXPECT_EQ(pathOf(qint32(member)), innerPath + CodeString::Level(deepest) + CodeString::Level(member));
    // Only the paths are rewritten below the moved group; each row still names the same direct
    // parent.
    EXPECT_EQ(db().scalar("SELECT ParentGrp FROM Master WHERE Code = ?", {qlonglong(deepest)}).toLongLong(), inner);
    EXPECT_EQ(db().scalar("SELECT ParentGrp FROM Master WHERE Code = ?", {qlonglong(member)}).toLongLong(), deepest);
    EXPECT_EQ(pathOf(qint32(outer)), CodeString::Level(outer));

    // And back under a group whose path is two levels long.
    group.setParentGrpCode(outer);
    // The same record is saved again without a new load, so this also checks the state the first
    // move left in it.
    ASSERT_TRUE(group.Save());
    EXPECT_EQ(pathOf(qint32(member)),
              CodeString::Level(outer) + innerPath + CodeString::Level(deepest) + CodeString::Level(member));
}

TEST_F(MasterRecordTest, AGroupGoesNeitherUnderItselfNorUnderItsSubtree)
{
    const long outer = add("Outer", 0);
    const long inner = add("Inner", outer);
    const long member = add("Hari", inner, kEmployee);
    // Taken once before the loop: each refused save must leave exactly this table for the next
    // case.
    const QStringList before = tree();
    const struct
    {
        long parent;
        const char* message;
    } cases[] = {
        {outer, "Master Not Comes Under Sub Master"},
        {inner, "Master Not Comes Under Sub Master"},
        // Not a group of the kind, or no row at all.
        {member, "Parent Group Not Found"},
        {kSundryDebtors, "Parent Group Not Found"},
        {999999, "Parent Group Not Found"},
    };
    for (const auto& c : cases) {
        clsTestMaster group;
        group.attach();
        group.setCode(outer);
        group.Load1();
        group.setOperationMode(2);
        // A new name goes along with the bad parent, to show that the whole save is refused and
        // not just the move.
        group.setName1("Renamed");
        group.setParentGrpCode(c.parent);
        MessageScript script;
        EXPECT_FALSE(group.Save()) << c.parent;
        EXPECT_EQ(group.saved, 0);
        ASSERT_EQ(script.shown().size(), 1u) << c.parent;
        EXPECT_EQ(script.shown()[0].text, c.message);
        EXPECT_EQ(script.shown()[0].icon, clsInformation::IconWarning);
        EXPECT_EQ(tree(), before);
    }
}

TEST_F(MasterRecordTest, AFailedRecodeLeavesTheGroupWhereItWas)
{
    // Eight levels fill the column's 50 characters to 48; one more level cannot be stored.
    long parent = 0;
    long top = 0;
    for (int level = 1; level <= 8; ++level) {
        // Each group becomes the parent of the next, so the path grows by six characters a round,
        // up to 8 x 6 = 48.
        parent = add(QString("Level %1").arg(level), parent);
        if (level == 1)
            top = parent;
    }
    ASSERT_EQ(pathOf(qint32(parent)).size(), 48);
    const QStringList before = tree();

    clsTestMaster group;
    group.attach();
    group.setCode(top);
    group.Load1();
    group.setOperationMode(2);
    // One level more suits the top group, whose path would be 12 characters, but the deepest would
    // need 54. The failure thus lies below the group being moved, and the group has to be put back
    // as well.
    group.setParentGrpCode(kSalesMan);
    MessageScript script;
    EXPECT_FALSE(group.Save());
    EXPECT_EQ(group.saved, 0);
    EXPECT_EQ(tree(), before);
    // The group's own failure message comes last, after the failed statement's report.
    ASSERT_FALSE(script.shown().empty());
    EXPECT_EQ(script.shown().back().text, "Moved Badly");
    // Its path in memory is still the one stored.
    EXPECT_EQ(group.CodeString(), CodeString::Level(top));
}

TEST_F(MasterRecordTest, ARefusedOrFailedSaveWritesNothing)
{
    const QStringList before = tree();
    // The first round is refused by the check on the values, the second fails later, while the
    // side rows are written.
    for (const bool refuse : {true, false}) {
        clsTestMaster group;
        group.attach();
        group.setOperationMode(1);
        group.setName1("Drivers");
        group.setParentGrpCode(kSalesMan);
        group.saveRefusal = refuse ? QStringLiteral("Not Today") : QString();
        group.failSideRows = !refuse;
        // Noted before the save, because a failed add must not leave the record holding a code
        // that was never stored.
        const long code = group.Code();
        MessageScript script;
        EXPECT_FALSE(group.Save());
        EXPECT_EQ(group.saved, 0);
        EXPECT_EQ(group.Code(), code);
        EXPECT_EQ(tree(), before);
        // The refusal shows its own text. The failing hook reports nothing, and the base adds no
        // message for it.
        EXPECT_EQ(script.texts(), refuse ? QStringList{"Not Today"} : QStringList{});
    }
}

TEST_F(MasterRecordTest, ADeleteReadsTheSystemFlagAndDependantsFromTheRow)
{
    const struct
    {
        const char* what;
        // 0 stands for the Drivers group, whose code is not known until it is added below.
        long code;
        const char* refusal;
        const char* message;
    } refused[] = {
        {"a system group, whatever the caller says", kSalesMan, "", "This Master Can't Deleted\r\nThis Is System Master"},
        {"the kind's dependants", 0, "Master Have Employees", "Master Have Employees"},
    };
    const long drivers = add("Drivers", kSalesMan);
    for (const auto& c : refused) {
        const QStringList before = tree();
        clsTestMaster group;
        group.attach();
        group.setCode(c.code ? c.code : drivers);
        // The record is never loaded here, so Delete() has to find the flag in the row itself and
        // may not rely on this value.
        group.setSystem(false);
        group.deleteRefusal = c.refusal;
        MessageScript script;
        EXPECT_FALSE(group.Delete()) << c.what;
        EXPECT_EQ(group.deleted, 0);
        EXPECT_EQ(tree(), before);
        ASSERT_EQ(script.shown().size(), 1u) << c.what;
        EXPECT_EQ(script.shown()[0].text, c.message);
        EXPECT_EQ(script.shown()[0].icon, clsInformation::IconStop);
    }
}

TEST_F(MasterRecordTest, ADeleteRemovesTheMastersRowsTogetherAndOnlyThen)
{
    const long drivers = add("Drivers", kSalesMan);
    const qlonglong code = drivers;
    // Openings of two years, so a delete that cleared one year only would leave a row behind.
    opening(qint32(drivers), kEmployeeGroup, "2006", 5);
    opening(qint32(drivers), kEmployeeGroup, "2007", 7);
    db().execute("INSERT INTO MasterAddressInfo (MasterCode, S21) VALUES (?, 'Gate 2')", {code});
    const auto rowsOf = [&] {
        return count(QString("SELECT Count(*) FROM Master WHERE Code = %1").arg(code)) +
               count(QString("SELECT Count(*) FROM Trans21 WHERE MasterCode = %1").arg(code)) +
               count(QString("SELECT Count(*) FROM MasterAddressInfo WHERE MasterCode = %1").arg(code));
    };
    // One master, two openings and one address row.
    ASSERT_EQ(rowsOf(), 4);

    // Side rows that fail keep every row.
    clsTestMaster failing;
    failing.attach();
    failing.setCode(drivers);
    // The hook's false must undo the deletes of the other tables too, so all four rows are still
    // there.
    failing.failDeleteSideRows = true;
    EXPECT_FALSE(failing.Delete());
    EXPECT_EQ(failing.deleted, 0);
    EXPECT_EQ(rowsOf(), 4);

    clsTestMaster group;
    group.attach();
    group.setCode(drivers);
    // Starts at -1 so that an event that never came cannot pass for a count of 0.
    qint64 leftWhenDeleted = -1;
    // Counts during the event: whoever hears it must already find the rows gone.
    group.onDeleted = [&] { leftWhenDeleted = rowsOf(); };
    ASSERT_TRUE(group.Delete());
    EXPECT_EQ(group.deleted, 1);
    EXPECT_EQ(leftWhenDeleted, 0);

    // Gone already, or a master of another kind: nothing to delete, nothing touched.
    const qint64 balancesOfAnAccount = count("SELECT Count(*) FROM Trans21 WHERE MasterCode = 51");
    // The suffix on 51 gives both entries the type long, which a braced list in a for loop needs.
    for (const long other : {drivers, 51L}) {
        clsTestMaster again;
        again.attach();
        again.setCode(other);
        EXPECT_FALSE(again.Delete());
        EXPECT_EQ(again.deleted, 0);
    }
    EXPECT_EQ(count("SELECT Count(*) FROM Master WHERE Code = 51"), 1);
    EXPECT_EQ(count("SELECT Count(*) FROM Trans21 WHERE MasterCode = 51"), balancesOfAnAccount);
}

TEST_F(MasterRecordTest, NamesWithQuotesAndWildcardsAreFoundByNameAndByPaging)
{
    // In name order: Baker's, Baker_s, Bakers, Cashier (the company's), Sales Man (the company's).
    for (const char* name : {"Bakers", "Baker's", "Baker_s", "100% Cotton", "100 Percent"})
        add(name, 0);
    clsTestMaster group;
    group.attach();
    // Each name has a near twin: an underscore read as a wildcard would also match Baker's, so the
    // name found is compared as well.
    for (const char* name : {"baker's", "BAKER_S", "100% cotton"}) {
        group.setName1(name);
        EXPECT_TRUE(group.Load2()) << name;
        EXPECT_EQ(group.Name1().toLower(), QString(name).toLower());
    }
    // Read as a pattern this would match three masters; taken literally it matches none.
    group.setName1("Baker%");
    EXPECT_FALSE(group.Load2());

    // Only groups of this kind are paged. A space sorts before the percent sign, and the
    // apostrophe before the underscore and the letters.
    const QStringList expected{"100 Percent", "100% Cotton", "Baker's", "Baker_s", "Bakers", "Cashier", "Sales Man"};
    ASSERT_TRUE(group.GetFirst());
    QStringList forward{group.Name1()};
    // At the end GetNext() returns false and the record stays on the last master, which is where
    // the way back starts.
    while (group.GetNext())
        forward << group.Name1();
    EXPECT_EQ(forward, expected);
    QStringList backward{group.Name1()};
    while (group.GetPrevious())
        backward.prepend(group.Name1());
    EXPECT_EQ(backward, expected);
    // Three loads by name, one GetFirst() and six steps each way make 16. The failed load and the
    // two steps past an end add nothing.
    EXPECT_EQ(group.shown, 3 + 2 * (expected.size() - 1) + 1);
}

} // namespace
