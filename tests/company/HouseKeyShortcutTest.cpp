/*
 * Checks how clsHouseKeyShortcut lists, loads, saves and deletes the rows of the KeyShortcut
 * table. The record's user code chooses the rows, and the callbacks in Events() pass single rows
 * between the record and a window. Rows are prepared and counted directly in the table, so the
 * class is not tested against itself.
 */
#include "support/CompanyFixture.h"

#include "clsCompany.h"
#include "clsDataManager.h"
#include "clsHouseKeyShortcut.h"
#include "db/dbConnection.h"

#include <QStringList>
#include <gtest/gtest.h>

namespace {

class HouseKeyShortcutTest : public CompanyTest
{
protected:
    void SetUp() override
    {
        CompanyTest::SetUp();
        hub().setCompanyObject(std::make_shared<clsCompany>());
    }
    // Writes the row without going through Save. The casts are needed because QVariant has no
    // constructor for long.
    void add(long user, const QString& key, const QString& function = QString(), long value = 0)
    {
        db().execute(QStringLiteral("INSERT INTO KeyShortcut (UserCode, KeyName, KeyValue, KeyFunction) VALUES (?, ?, ?, ?)"),
                     {qlonglong(user), key, qlonglong(value), function});
    }
    qint64 rows(long user) const
    {
        return db().scalar(QStringLiteral("SELECT COUNT(*) FROM KeyShortcut WHERE UserCode = ?"), {qlonglong(user)})
            .toLongLong();
    }
    static QStringList names(const clsHouseKeyShortcut::List& list)
    {
        QStringList out;
        for (const auto& shortcut : list)
            out << shortcut->KeyName();
        return out;
    }
};

} // namespace

TEST_F(HouseKeyShortcutTest, ListsOneUsersShortcutsInKeyNameTextOrder)
{
    // Added out of order on purpose. The order is that of text, not of numbers: F10, F11 and F12
    // come before F2, as 1 sorts before 2.
    for (const char* key : {"F2", "Ctrl + A", "F10", "C", "F1", "F12", "F11"})
        add(0, QString::fromLatin1(key), QStringLiteral("Open ") + QString::fromLatin1(key), 3);
    add(7, QStringLiteral("A"), QStringLiteral("of another user"));
    clsHouseKeyShortcut record;
    const auto listed = record.GetState();
    ASSERT_TRUE(listed.has_value());
    EXPECT_EQ(names(*listed), QStringList({"C", "Ctrl + A", "F1", "F10", "F11", "F12", "F2"}));
    EXPECT_EQ(listed->front()->KeyFunction(), "Open C");
    EXPECT_EQ(listed->front()->KeyValue(), 3);
    EXPECT_EQ(listed->front()->UserCode(), 0);

    record.setUserCode(7);
    const auto other = record.GetState();
    ASSERT_TRUE(other.has_value());
    EXPECT_EQ(names(*other), QStringList({"A"}));
    // The listed objects never carry the user's code.
    EXPECT_EQ(other->front()->UserCode(), 0);
}

TEST_F(HouseKeyShortcutTest, LoadRaisesOneEventPerRowAndSaysNothingThroughItsResult)
{
    clsHouseKeyShortcut record;
    record.setUserCode(3);
    QStringList seen;
    // The record is filled before the callback runs, so KeyName() gives the row just loaded.
    record.Events().ClassToControl = [&] { seen << record.KeyName(); };
    // The result is false here without rows and again below with three, so a caller cannot learn
    // from it whether anything was loaded.
    EXPECT_FALSE(record.Load1());
    EXPECT_TRUE(seen.isEmpty());
    // No rows give an empty list, not an empty optional.
    EXPECT_TRUE(record.GetState()->empty());

    add(3, QStringLiteral("A"), QStringLiteral("first"));
    add(3, QStringLiteral("B"), QStringLiteral("second"));
    add(3, QStringLiteral("C"), QStringLiteral("third"), 9);
    EXPECT_FALSE(record.Load1());
    EXPECT_EQ(seen, QStringList({"A", "B", "C"}));
    // After loading, the record keeps the values of the last row.
    EXPECT_EQ(record.KeyFunction(), "third");
    EXPECT_EQ(record.KeyValue(), 9);
    EXPECT_EQ(record.UserCode(), 3);
}

TEST_F(HouseKeyShortcutTest, SaveAddsRowsAndNeverReplacesThoseStored)
{
    clsHouseKeyShortcut record;
    record.setUserCode(2);
    record.setKeyName(QStringLiteral("F5"));
    record.setKeyFunction(QStringLiteral("Day Book"));
    EXPECT_TRUE(record.Save());
    EXPECT_TRUE(record.Save());
    // With no callback set, each save adds one row from the record's fields, even when the same
    // row exists.
    EXPECT_EQ(rows(2), 2);

    // A window supplying two rows adds both; a cancelled save adds none.
    int supplied = 0;
    bool saved = false;
    // Save asks for rows until last is set: the first call supplies Ctrl + A, the second Ctrl + B
    // and ends it, so 2 rows become 4.
    record.Events().ControlToClass = [&](bool& last) {
        record.setKeyName(QStringLiteral("Ctrl + %1").arg(QChar(u'A' + supplied)));
        last = ++supplied == 2;
    };
    record.Events().Saved = [&] { saved = true; };
    EXPECT_TRUE(record.Save());
    EXPECT_TRUE(saved);
    EXPECT_EQ(rows(2), 4);
    record.Events().ValidateControl = [](bool& Cancel) { Cancel = true; };
    // Reset, as the successful save above left it true.
    saved = false;
    EXPECT_FALSE(record.Save());
    EXPECT_FALSE(saved);
    EXPECT_EQ(rows(2), 4);
}

TEST_F(HouseKeyShortcutTest, DeleteRemovesEveryRowOfTheUser)
{
    add(7, QStringLiteral("A"));
    add(7, QStringLiteral("F1"));
    add(8, QStringLiteral("A"));
    clsHouseKeyShortcut record;
    record.setUserCode(7);
    // This key name matches no row, yet both rows of user 7 go: deleting looks at the user code
    // alone.
    record.setKeyName(QStringLiteral("nothing stored"));
    bool deleted = false;
    record.Events().Deleted = [&] { deleted = true; };
    EXPECT_TRUE(record.Delete());
    EXPECT_TRUE(deleted);
    EXPECT_EQ(rows(7), 0);
    EXPECT_EQ(rows(8), 1);
}
