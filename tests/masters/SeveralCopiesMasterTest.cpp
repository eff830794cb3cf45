/*
 * Checks that a record compares itself with the table again at the moment it writes, so that a
 * change made through the other connection is neither overwritten nor duplicated. Names are
 * checked against the Name and Alias of the rows present then; a modify or delete goes ahead only
 * while the row's Stamp is the one the record took at its last load or save. The other connection
 * writes by plain SQL, which is why the update raises Stamp itself.
 */
#include "MastersFixture.h"

#include "clsMaster.h"
#include "clsMasterUnit.h"
#include "db/dbConnection.h"
#include "support/MessageScript.h"

// Two copies of the program on one company: this test's hub is one, a connection of its own to
// the same file is the other.
namespace {

class SeveralCopiesMasterTest : public MastersTest
{
protected:
    using Window = RecordWindow<clsMasterUnit>;

    void SetUp() override
    {
        MastersTest::SetUp();
        other = anotherCopy();
    }
    void TearDown() override
    {
        // Released first, so this test's hold on the second connection ends before the base class
        // takes the company down.
        other.reset();
        MastersTest::TearDown();
    }
    QString printName(long code) const
    {
        return db().scalar("SELECT PrintName FROM Master WHERE Code = ?", {qlonglong(code)}).toString();
    }

    std::shared_ptr<dbConnection> other;
};

TEST_F(SeveralCopiesMasterTest, ANameAnotherCopySavedAfterTheWindowLookedIsRefused)
{
    for (const char* column : {"Name", "Alias"}) {
        SCOPED_TRACE(column);
        const QString name = QStringLiteral("Box ") + QLatin1String(column);
        // The window looked: free.
        ASSERT_EQ(MasterObject().ValidMasterName(8, name), 0);
        const bool byName = column == QLatin1String("Name");
        // First pass: 9001 is named "Box Name" and has no alias. Second pass: 9002 is named
        // "Other" with the alias "Box Alias", so only a check of both columns finds the clash.
        other->execute("INSERT INTO Master (Code, MasterType, Name, Alias) VALUES (?, 8, ?, ?)",
                       {byName ? 9001 : 9002, byName ? name : "Other", byName ? QVariant() : QVariant(name)});
        Window w;
        w.record.setOperationMode(1);
        w.record.setName1(name.toUpper()); // names compare without regard to case
        MessageScript script;
        EXPECT_FALSE(w.record.Save());
        EXPECT_EQ(w.saved, 0);
        EXPECT_EQ(script.texts(), QStringList{QStringLiteral("\"%1\" is already the name of another master of this "
                                                             "kind (another user may have just saved it).\r\nNothing "
                                                             "was saved: choose another name.")
                                                  .arg(name.toUpper())});
        EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM Master WHERE MasterType = 8 AND (Name = '%1' OR Alias = "
                                       "'%1')")
                            .arg(name)),
                  1);
    }
}

TEST_F(SeveralCopiesMasterTest, AModifyOrDeleteOfAMasterAnotherCopyChangedIsRefused)
{
    Window first;
    first.record.setOperationMode(1);
    first.record.setName1("Crate");
    ASSERT_TRUE(first.record.Save());
    const long code = first.record.Code();

    Window mine;
    mine.record.setCode(code);
    ASSERT_TRUE(mine.record.Load1());
    mine.record.setOperationMode(2);
    other->execute("UPDATE Master SET Stamp = Stamp + 1, PrintName = 'THEIRS' WHERE Code = ?", {qlonglong(code)});
    const QString changed = "\"Crate\" was changed by another user since you opened it: open it again to see the "
                            "changes, then make yours.\r\n";
    {
        MessageScript script;
        mine.record.setPrintName("MINE");
        EXPECT_FALSE(mine.record.Save());
        // The refused save must not pick up the new stamp, or this delete would go through and
        // remove the other user's change.
        EXPECT_FALSE(mine.record.Delete());
        EXPECT_EQ(script.texts(), (QStringList{changed + "Nothing was saved.", changed + "Nothing was deleted."}));
    }
    EXPECT_EQ(printName(code), QStringLiteral("THEIRS"));

    // Opened again, the change goes through, and so does a second save of the same record.
    ASSERT_TRUE(mine.record.Load1());
    mine.record.setPrintName("MINE");
    EXPECT_TRUE(mine.record.Save());
    mine.record.setPrintName("MINE 2");
    // Works without a reload only because the save before it left the record holding the row's new
    // stamp.
    EXPECT_TRUE(mine.record.Save());
    EXPECT_EQ(printName(code), QStringLiteral("MINE 2"));
    // The first window's record still holds the stamp of its own save: it is refused too.
    MessageScript script;
    // Three writes have passed since this record was saved: one through the other connection and
    // two by the second window.
    first.record.setOperationMode(2);
    first.record.setPrintName("FIRST");
    EXPECT_FALSE(first.record.Save());
    EXPECT_EQ(printName(code), QStringLiteral("MINE 2"));
}

} // namespace
