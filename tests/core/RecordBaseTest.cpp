/*
 * Tests the load, save, delete and navigation of clsRecord through the derived clsFruit, checking
 * both the record's members and the rows left in the database. A typical test stores rows,
 * attaches a Handlers object to the record's events, sets the key in code or name, loads, and then
 * sets the mode: with 1 Save adds a row, with 2 it updates the row of its code. Values reach a
 * save through the copy callback, which runs in ControlToClass before the write, or are set on the
 * record directly. Saved and Deleted report success.
 */
#include "support/FruitTable.h"
#include "support/MessageScript.h"

#include <gtest/gtest.h>

namespace {

// The window side: counts the events and can cancel at either step.
struct Handlers
{
    int shown = 0;
    int saved = 0;
    int deleted = 0;
    bool cancelValidate = false;
    bool cancelCopy = false;
    // May stay empty, and then ControlToClass just answers with cancelCopy. It is looked up at
    // each event, so a test can swap it between two saves.
    std::function<void()> copy;

    // The callbacks hold this and read the flags when they fire: flags set after attach still
    // count, and the object must stay alive and in place while the record can raise events.
    void attach(clsRecord& record)
    {
        RecordEvents& e = record.Events();
        e.ClassToControl = [this] { ++shown; };
        e.ValidateControl = [this](bool& Cancel) { Cancel = cancelValidate; };
        e.ControlToClass = [this](bool& Cancel) {
            if (copy)
                copy();
            // Set after copy has run, so a save cancelled here has already changed the record's
            // members while the stored row must stay untouched.
            Cancel = cancelCopy;
        };
        e.Saved = [this] { ++saved; };
        e.Deleted = [this] { ++deleted; };
    }
};

using RecordBaseTest = FruitTest;

} // namespace

TEST_F(RecordBaseTest, ALoadReadsEveryColumnOfTheKeysRow)
{
    storePlum();
    clsFruit fruit;
    Handlers window;
    window.attach(fruit);
    fruit.code = 3;
    EXPECT_TRUE(fruit.Load1());
    EXPECT_TRUE(fruit.RowFound());
    EXPECT_EQ(fruit.name, QStringLiteral("Plum"));
    EXPECT_EQ(fruit.qty, 40);
    EXPECT_EQ(fruit.price, 2.25);
    EXPECT_FALSE(fruit.fresh);
    EXPECT_EQ(fruit.picked, QDate(2007, 5, 10));
    EXPECT_EQ(window.shown, 1);

    // By name, in any letter case: the load learns the code.
    clsFruit byName;
    // The row holds "Plum", so this spelling finds it only when the lookup ignores case.
    byName.name = QStringLiteral("PLUM");
    EXPECT_TRUE(byName.Load2());
    EXPECT_EQ(byName.code, 3);
    EXPECT_EQ(byName.qty, 40);
}

TEST_F(RecordBaseTest, AMissingRowLoadsTheDefaultsAndKeepsTheKey)
{
    storePlum();
    for (const auto kind : {clsRecord::RowKind::Entity, clsRecord::RowKind::Settings}) {
        clsFruit fruit(kind);
        Handlers window;
        window.attach(fruit);
        fruit.code = 3;
        fruit.Load1();
        // Moves the members away from both Plum's values and the defaults, so expectDefaults can't
        // pass on leftovers. The key is set after it, so Load1 looks for 8 whatever the fill
        // wrote.
        fillWithOtherValues(fruit);
        fruit.code = 8;
        EXPECT_FALSE(fruit.Load1());
        EXPECT_FALSE(fruit.RowFound());
        expectDefaults(fruit);
        EXPECT_EQ(fruit.code, 8);
        // A settings record shows its defaults; a master shows nothing for a missing row.
        EXPECT_EQ(window.shown, kind == clsRecord::RowKind::Settings ? 2 : 1);
    }
    clsFruit byName;
    fillWithOtherValues(byName);
    byName.name = QStringLiteral("Pear");
    // Here the name is the key: it stays "Pear" and doesn't fall back to the default "Apple",
    // while qty, not part of the key, returns to its default 5.
    EXPECT_FALSE(byName.Load2());
    EXPECT_EQ(byName.name, QStringLiteral("Pear"));
    EXPECT_EQ(byName.qty, 5);
}

TEST_F(RecordBaseTest, NullValuesLoadAsTheirDefaultsAndTheLoadGoesOn)
{
    db->execute("INSERT INTO Fruit (Code, Kind, Name, Qty, Price, Fresh, Picked, Sys) "
                "VALUES (4, 7, NULL, NULL, NULL, NULL, NULL, -1)");
    clsFruit fruit;
    // Without other values in the members first, a load that skipped Null columns would leave the
    // constructor's values in place and still pass.
    fillWithOtherValues(fruit);
    fruit.code = 4;
    EXPECT_TRUE(fruit.Load1());
    EXPECT_EQ(fruit.name, QStringLiteral("Apple"));
    EXPECT_EQ(fruit.qty, 5);
    EXPECT_EQ(fruit.price, 1.5);
    EXPECT_TRUE(fruit.fresh);
    EXPECT_EQ(fruit.picked, QDate(2007, 4, 1));
    // The column after the Nulls was still read.
    EXPECT_TRUE(fruit.system);
}

TEST_F(RecordBaseTest, AddAllocatesTheNextCodeOfTheWholeTableInsideTheSave)
{
    storePlum();
    // The codes are now 3 in kind 7 and 9 in kind 3. Numbering within the kind would give 4, so
    // the result below tells the two apart.
    db->execute("INSERT INTO Fruit (Code, Kind, Name) VALUES (9, 3, 'Other kind')");
    clsFruit fruit;
    Handlers window;
    window.attach(fruit);
    // A row written while the window copies its fields (inside the chain) is seen by the
    // allocation, which runs at the write.
    window.copy = [&fruit] {
        fruit.name = QStringLiteral("Mango");
        DataManager().Ado().Execute(QStringLiteral("Insert Into Fruit (Code, Kind, Name) Values (10, 3, 'Late')"));
    };
    fruit.setOperationMode(1);
    ASSERT_TRUE(fruit.Save());
    // The late row took code 10 during the copy, so the next one is 11. A code picked before the
    // copy would have been 10 and clashed with that row.
    EXPECT_EQ(fruit.code, 11);
    EXPECT_EQ(value("Name", 11).toString(), QStringLiteral("Mango"));
    EXPECT_EQ(value("Kind", 11).toInt(), 7);
    EXPECT_EQ(window.saved, 1);
    // The record stays in add mode with the code just made: saving it again adds another row
    // under a further code, the first one kept as written.
    EXPECT_EQ(fruit.OperationMode(), 1);
    window.copy = [&fruit] { fruit.name = QStringLiteral("Guava"); };
    ASSERT_TRUE(fruit.Save());
    EXPECT_EQ(fruit.code, 12);
    EXPECT_EQ(value("Name", 11).toString(), QStringLiteral("Mango"));
    EXPECT_EQ(value("Name", 12).toString(), QStringLiteral("Guava"));
    // Both adds left a log row with Added = -1, written by the same save as the fruit.
    EXPECT_EQ(count("SELECT COUNT(*) FROM FruitLog WHERE Added = -1"), 2);
    // Its owner turning it to modify: the next save updates the row of its code.
    fruit.setOperationMode(2);
    window.copy = [&fruit] { fruit.name = QStringLiteral("Papaya"); };
    ASSERT_TRUE(fruit.Save());
    EXPECT_EQ(fruit.code, 12);
    EXPECT_EQ(value("Name", 12).toString(), QStringLiteral("Papaya"));
    // Counts codes 11 and 12. Rows 9 and 10 are of kind 3 and drop out, so a third row here would
    // mean that the modify had inserted.
    EXPECT_EQ(count("SELECT COUNT(*) FROM Fruit WHERE Kind = 7 AND Code > 3"), 2);
}

TEST_F(RecordBaseTest, ACancelledOrRefusedSaveWritesNothing)
{
    storePlum();
    // Each case runs in add and in modify mode. A cancel from the window is silent (0 messages),
    // while the record's own refusals show one; a qty of 1 is accepted, so the first three cases
    // fail for their named reason.
    const struct
    {
        const char* what;
        bool cancelValidate;
        bool cancelCopy;
        const char* refusal;
        int qty;
        std::size_t messages;
    } cases[] = {
        {"Cancel in ValidateControl", true, false, "", 1, 0},
        {"Cancel in ControlToClass", false, true, "", 1, 0},
        {"the kind's check", false, false, "Fruit Must Be Named", 1, 1},
        {"a number outside its column's range", false, false, "", 40000, 1},
    };
    for (const auto& c : cases) {
        for (const int mode : {1, 2}) {
            clsFruit fruit;
            Handlers window;
            window.attach(fruit);
            // Loaded in add mode too, so the record starts with code 3 and a change of its code by
            // the failed add would show.
            fruit.code = 3;
            fruit.Load1();
            window.cancelValidate = c.cancelValidate;
            window.cancelCopy = c.cancelCopy;
            window.copy = [&fruit, &c] {
                fruit.name = QStringLiteral("Changed");
                fruit.qty = c.qty;
            };
            fruit.refusal = QString::fromLatin1(c.refusal);
            fruit.setOperationMode(mode);
            // Must exist before Save to catch its messages, and is made anew for each run so that
            // the count starts at zero.
            MessageScript script;
            EXPECT_FALSE(fruit.Save()) << c.what << " mode " << mode;
            EXPECT_EQ(window.saved, 0) << c.what;
            EXPECT_EQ(script.shown().size(), c.messages) << c.what;
            EXPECT_EQ(fruits(), 1) << c.what;
            EXPECT_EQ(value("Name", 3).toString(), QStringLiteral("Plum")) << c.what;
            EXPECT_EQ(logRows(), 0) << c.what;
            if (mode == 1) {
                EXPECT_EQ(fruit.code, 3) << c.what << ": no code was given away";
            }
        }
    }
}

TEST_F(RecordBaseTest, AFailedWriteLeavesTheRowAsItWas)
{
    storePlum();
    // The row's own statement fails (a name longer than its column), or a side row fails
    // after the row was written: either way the whole save is rolled back.
    for (const bool sideRowsFail : {false, true}) {
        for (const int mode : {1, 2}) {
            clsFruit fruit;
            Handlers window;
            window.attach(fruit);
            fruit.code = 3;
            fruit.Load1();
            // One failure is chosen per run: "Fig" fits its column, so that save gets as far as
            // the side rows, while the long name stops the row's own statement.
            window.copy = [&fruit, sideRowsFail] {
                fruit.name = sideRowsFail ? QStringLiteral("Fig") : QStringLiteral("Much too long a name");
                fruit.qty = 1;
            };
            fruit.failSideRows = sideRowsFail;
            fruit.setOperationMode(mode);
            MessageScript script;
            EXPECT_FALSE(fruit.Save());
            EXPECT_EQ(window.saved, 0);
            EXPECT_EQ(fruits(), 1);
            EXPECT_EQ(value("Name", 3).toString(), QStringLiteral("Plum"));
            // The copy put 1 into qty, so 40 here means the update was undone as a whole, not just
            // for the name.
            EXPECT_EQ(value("Qty", 3).toInt(), 40);
            EXPECT_EQ(logRows(), 0);
            // In add mode the write makes a new code, 4 after Plum's 3. When it fails the record
            // must hold 3 again, or it would point at a row that doesn't exist.
            EXPECT_EQ(fruit.code, 3);
        }
    }
}

TEST_F(RecordBaseTest, AfterTheFirstSaveASettingsRowIsUpdated)
{
    clsFruit settings(clsRecord::RowKind::Settings);
    settings.code = 5;
    settings.Load1();
    // No row 5 exists yet. The missed load itself puts a Settings record in add mode; nobody sets
    // the mode here.
    EXPECT_EQ(settings.OperationMode(), 1);
    settings.qty = 6;
    ASSERT_TRUE(settings.Save());
    // Unlike a master, which stays in add mode after a save, a Settings record turns to modify, so
    // the second save changes row 5 and adds none.
    EXPECT_EQ(settings.OperationMode(), 2);
    settings.qty = 7;
    ASSERT_TRUE(settings.Save());
    EXPECT_EQ(fruits(), 1);
    EXPECT_EQ(value("Qty", 5).toInt(), 7);
    // The fixed key is written with the row, and the code it was given is kept.
    EXPECT_EQ(value("Kind", 5).toInt(), 7);

    // A master loaded for modifying updates its row.
    clsFruit master;
    master.code = 5;
    master.Load1();
    master.setOperationMode(2);
    master.qty = 8;
    ASSERT_TRUE(master.Save());
    EXPECT_EQ(fruits(), 1);
    EXPECT_EQ(value("Qty", 5).toInt(), 8);
    // A column the record never writes keeps the stored value.
    db->execute("UPDATE Fruit SET Sys = -1 WHERE Code = 5");
    // The member says false and the row says true. Were Sys part of the update, this save would
    // clear the flag.
    master.system = false;
    ASSERT_TRUE(master.Save());
    EXPECT_TRUE(value("Sys", 5).toBool());
}

TEST_F(RecordBaseTest, ADeleteRefusedByItsDependantsWritesNothing)
{
    storePlum();
    db->execute("INSERT INTO FruitLog VALUES (3, 0)");
    // Every case starts from Plum with one log row and must leave both. A null message means that
    // the text isn't checked, as for the failing side rows; an empty setUp runs no statement.
    const struct
    {
        const char* what;
        const char* setUp;
        bool sideRowsFail;
        const char* message;
    } cases[] = {
        {"in a basket", "INSERT INTO Basket VALUES (3)", false, "Fruit Can't Deleted\r\nFruit Is In A Basket"},
        {"a system master", "UPDATE Fruit SET Sys = -1 WHERE Code = 3", false,
         "This Master Can't Deleted\r\nThis Is System Master"},
        {"its side rows fail", "", true, nullptr},
    };
    for (const auto& c : cases) {
        if (*c.setUp)
            db->execute(QString::fromLatin1(c.setUp));
        clsFruit fruit;
        Handlers window;
        window.attach(fruit);
        fruit.code = 3;
        fruit.Load1();
        // The checks read the database, not what a caller set.
        fruit.system = false;
        // Makes the delete of the log rows fail, so the fruit row has to survive as well.
        fruit.failDeleteSideRows = c.sideRowsFail;
        MessageScript script;
        EXPECT_FALSE(fruit.Delete()) << c.what;
        EXPECT_EQ(window.deleted, 0) << c.what;
        EXPECT_EQ(fruits(), 1) << c.what;
        EXPECT_EQ(logRows(), 1) << c.what;
        if (c.message) {
            ASSERT_EQ(script.shown().size(), 1u) << c.what;
            EXPECT_EQ(script.shown()[0].text, QString::fromLatin1(c.message));
            EXPECT_EQ(script.shown()[0].icon, 4);
        }
        // Takes back the case's set-up, so the next case is refused for its own reason and the
        // delete after the loop meets no obstacle.
        db->execute("DELETE FROM Basket");
        db->execute("UPDATE Fruit SET Sys = 0");
    }

    clsFruit fruit;
    Handlers window;
    window.attach(fruit);
    fruit.code = 3;
    // Setting the key is enough for a delete; no load comes first. The log row goes along with the
    // fruit.
    ASSERT_TRUE(fruit.Delete());
    EXPECT_EQ(window.deleted, 1);
    EXPECT_EQ(fruits(), 0);
    EXPECT_EQ(logRows(), 0);
}

TEST_F(RecordBaseTest, ARowGoneMeanwhileIsNeitherUpdatedNorDeleted)
{
    storePlum();
    clsFruit fruit;
    Handlers window;
    window.attach(fruit);
    fruit.code = 3;
    fruit.Load1();
    fruit.setOperationMode(2);
    // Removes the row behind the loaded record. In mode 2 Save then finds nothing to update and
    // must fail, not insert the row again.
    db->execute("DELETE FROM Fruit");
    db->execute("INSERT INTO FruitLog VALUES (3, 0)");
    EXPECT_FALSE(fruit.Save());
    EXPECT_EQ(window.saved, 0);
    EXPECT_EQ(fruits(), 0);
    // Nothing was deleted, so neither are the rows that go with it.
    EXPECT_FALSE(fruit.Delete());
    EXPECT_EQ(window.deleted, 0);
    EXPECT_EQ(logRows(), 1);
}

TEST_F(RecordBaseTest, WindowsReachTheColumnsByName)
{
    clsFruit fruit;
    // The key column Code and the fixed Kind aren't in the list, and asking for Kind by name
    // further down gives an invalid QVariant.
    EXPECT_EQ(fruit.ColumnNames(), QStringList({"Name", "Qty", "Price", "Fresh", "Picked", "Sys"}));
    EXPECT_TRUE(fruit.setColumnValue(QStringLiteral("qty"), QStringLiteral(" 12 ")));
    EXPECT_EQ(fruit.qty, 12);
    EXPECT_EQ(fruit.ColumnValue(QStringLiteral("Qty")).toInt(), 12);
    // Text that is no number leaves the member as it was.
    EXPECT_FALSE(fruit.setColumnValue(QStringLiteral("Qty"), QStringLiteral("many")));
    EXPECT_EQ(fruit.qty, 12);
    EXPECT_TRUE(fruit.setColumnValue(QStringLiteral("Picked"), QStringLiteral("15/06/2007")));
    EXPECT_EQ(fruit.picked, QDate(2007, 6, 15));
    // Dates are read day first, and April has 30 days, so this one is rejected.
    EXPECT_FALSE(fruit.setColumnValue(QStringLiteral("Picked"), QStringLiteral("31/04/2007")));
    EXPECT_FALSE(fruit.setColumnValue(QStringLiteral("Colour"), QStringLiteral("red")));
    EXPECT_FALSE(fruit.ColumnValue(QStringLiteral("Kind")).isValid());
}

TEST_F(RecordBaseTest, NavigationMovesInNameOrderWithinTheKind)
{
    storePlum();
    db->execute("INSERT INTO Fruit (Code, Kind, Name, Qty) VALUES (5, 7, 'fig', 50)");
    db->execute("INSERT INTO Fruit (Code, Kind, Name, Qty) VALUES (6, 7, 'Kiwi', 60)");
    db->execute("INSERT INTO Fruit (Code, Kind, Name, Qty) VALUES (8, 3, 'Banana', 80)");
    // Within kind 7 the order is fig (5), Kiwi (6), Plum (3). Sorting by letter case would put fig
    // last, and ignoring the kind would put Banana first.
    clsFruit fruit;
    Handlers window;
    window.attach(fruit);
    fruit.code = 6;
    fruit.Load1();
    const struct
    {
        bool (clsRecord::*step)();
        bool moves;
        const char* name;
        long code;
    } steps[] = {
        {&clsRecord::GetNext, true, "Plum", 3},      {&clsRecord::GetNext, false, "Plum", 3},
        {&clsRecord::GetFirst, true, "fig", 5},      {&clsRecord::GetPrevious, false, "fig", 5},
        {&clsRecord::GetNext, true, "Kiwi", 6},      {&clsRecord::GetLast, true, "Plum", 3},
        {&clsRecord::GetPrevious, true, "Kiwi", 6},
    };
    int shown = window.shown;
    for (const auto& s : steps) {
        // A step past either end returns false and keeps the current row: GetNext on Plum stays on
        // Plum with code 3.
        EXPECT_EQ((fruit.*s.step)(), s.moves) << s.name;
        EXPECT_EQ(fruit.name, QString::fromLatin1(s.name));
        EXPECT_EQ(fruit.code, s.code);
        // The expected count is raised inside the comparison, by one for a move and by none for a
        // refused step, so a refused step must not refresh the window.
        EXPECT_EQ(window.shown, shown += s.moves ? 1 : 0) << s.name;
    }
    EXPECT_EQ(fruit.qty, 60);
}
