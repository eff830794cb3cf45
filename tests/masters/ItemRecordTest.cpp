/*
 * Exercises the item record clsMasterItem from saving to deletion, with its lists and its bulk
 * changes, against the test company's database. A save writes the item's row in Master, the
 * remembered group and unit in ENTRY_CONFIG and the year's opening row in Trans21, and the tests
 * hold it to all or nothing. Most items are made by addItem() through the record itself, so they
 * carry the code, path and opening a real save gives; SQL then adds what that save does not set.
 * Window counters show which events were raised, and MessageScript collects the messages that
 * would otherwise be shown to the user. The renaming tests also watch the busy display through
 * BusyTexts.
 */
#include "MastersFixture.h"
#include "NewCompanyCodes.h"

#include "CodeString.h"
#include "IMainWindow.h"
#include "clsMasterItem.h"
#include "support/MessageScript.h"

#include <cmath>

namespace {


// The busy display of the main window, as texts.
struct BusyTexts : IMainWindow
{
    // Installs itself for its lifetime and removes itself at the end, so that no later code
    // reaches a destroyed object. Create it as a local variable, just before the call to be
    // watched.
    BusyTexts() { IMainWindow::Install(this); }
    ~BusyTexts() override { IMainWindow::Install(nullptr); }
    void ShowBusy(const QString& text) override { shown << text; }
    void StepBusy(const QString& text) override { shown << text; }
    void HideBusy() override { hidden = true; }
    QStringList shown;
    bool hidden = false;
};

// Adds to the masters fixture a way to create items by a real save and short readers for the
// tables such a save touches.
class ItemRecordTest : public MastersTest
{
protected:
    using Window = RecordWindow<clsMasterItem>;

    // A new item through the record; its code.
    long addItem(const QString& name, long group = kGenral, double quantity = 0, double value = 0)
    {
        // Mode 1 is a new item and mode 2 a change of an existing one. The code is not set here:
        // Save chooses it, and the caller gets it from the record afterwards.
        Window w;
        w.record.setOperationMode(1);
        w.record.setName1(name);
        w.record.setPrintName(name);
        w.record.setParentGrpCode(group);
        w.record.setUnitCode(kPcs);
        w.record.setOpeningBalance(quantity);
        w.record.setOpeningValue(value);
        // EXPECT is used because GoogleTest's ASSERT macros cannot stand in a function that
        // returns a value. After a failed save the test therefore goes on with whatever code the
        // record holds.
        EXPECT_TRUE(w.record.Save()) << name.toStdString();
        EXPECT_EQ(w.saved, 1);
        return w.record.Code();
    }
    QVariant opbal(long code, const char* column, const QString& year = "2007") const
    {
        // Reads the opening row of one year. D1 is the opening quantity, D14 the running total, D5
        // the movements as the tests set them, and D15 the opening value.
        return balance(qint32(code), year, "OPBAL", column);
    }
    QVariant column(const char* name, long code) const
    {
        // The cast selects one of QVariant's integer constructors, since a plain long matches none
        // of them exactly.
        return db().scalar(QString("SELECT %1 FROM Master WHERE Code = ?").arg(name), {qlonglong(code)});
    }
    qint64 rows(const QString& table, const QString& condition) const
    {
        // Table and condition are pasted into the statement as text; "1 = 1" counts the whole
        // table.
        return count(QString("SELECT Count(*) FROM %1 WHERE %2").arg(table, condition));
    }
    void stockLine(long item, int recType, long unit = 0)
    {
        // The tests rely on the record type: 2, 5 and 15 are the stock, approval and order lines
        // that hold an item, while 102 is a cancelled voucher's. The unit goes to CM2.
        db().execute("INSERT INTO Trans2 (RecType, VchCode, MasterCode1, CM2, Value1) VALUES (?, 1, ?, ?, 1)",
                     {recType, qlonglong(item), qlonglong(unit)});
    }
};

TEST_F(ItemRecordTest, ANewItemTakesTheNextCodeOfAllMastersAndItsGroupsPath)
{
    // Everything from 301 up is removed so that the largest code is known. With the unit at 344
    // the new item must get 345; counting items or groups alone would give a lower code, perhaps
    // one already in use.
    db().execute("DELETE FROM Master WHERE Code >= 301");
    addMaster(301, 5, "Footwear", 0);
    // The largest code is a unit's, not an item's.
    addMaster(344, 8, "Dozen", 0);
    // A path has six digits for each level, so a group at the top has only its own: 301 gives
    // 000301. The item then adds its level, 000301 followed by 000345.
    ASSERT_EQ(pathOf(301), "000301");
    Window w;
    w.record.setOperationMode(1);
    w.record.setName1("Derby Shoe");
    w.record.setParentGrpCode(301);
    w.record.setUnitCode(344);
    // Whatever a caller leaves in CodeString, the path comes from the group's row.
    w.record.setCodeString("999999");
    ASSERT_TRUE(w.record.Save());
    // Record and row are checked separately: the window goes on with the record's code and path
    // after saving and must not differ from what is stored.
    EXPECT_EQ(w.record.Code(), 345);
    EXPECT_EQ(w.record.CodeString(), "000301000345");
    EXPECT_EQ(pathOf(345), "000301000345");
    EXPECT_EQ(column("MasterType", 345).toInt(), 6);
    EXPECT_EQ(column("ParentGrp", 345).toInt(), 301);
    // The group and unit are remembered for the next new item.
    EXPECT_EQ(hub().GetEntryConfig("LastEntry", "ItemAddGrpName"), "301");
    EXPECT_EQ(hub().GetEntryConfig("LastEntry", "ItemAddUnitName"), "344");
}

TEST_F(ItemRecordTest, TheOpeningRowOfTheYearTakesTheQuantityTheValueAndMovesItsTotal)
{
    const long code = addItem("Derby Shoe", kGenral, 10, 500);
    EXPECT_EQ(opbal(code, "D1").toDouble(), 10);
    EXPECT_EQ(opbal(code, "D14").toDouble(), 10);
    EXPECT_EQ(opbal(code, "D15").toDouble(), 500);
    EXPECT_EQ(opbal(code, "MasterType").toInt(), 6);
    // One row only, so quantity, value and total share it and are not spread over several.
    EXPECT_EQ(rows("Trans21", QString("MasterCode = %1").arg(code)), 1);

    // The year's movements are in the total; a new opening moves it by the difference.
    db().execute("UPDATE Trans21 SET D14 = 40, D5 = 30 WHERE MasterCode = ?", {qlonglong(code)});
    // The item's tax rates in D1 and D2 are the price record's, never the opening.
    db().execute("UPDATE Master SET D1 = 18, D2 = 12 WHERE Code = ?", {qlonglong(code)});
    // Loading first fills the record with the stored item, so the later save changes just the two
    // opening fields.
    Window w;
    w.record.setCode(code);
    w.record.Load1();
    EXPECT_EQ(w.shown, 1);
    EXPECT_EQ(w.record.OpeningBalance(), 10);
    EXPECT_EQ(w.record.OpeningValue(), 500);
    w.record.setOperationMode(2);
    w.record.setOpeningBalance(12);
    w.record.setOpeningValue(630);
    ASSERT_TRUE(w.record.Save());
    EXPECT_EQ(opbal(code, "D1").toDouble(), 12);
    // 40 + (12 - 10) = 42. Writing the opening over the total would lose the 30 of movements,
    // which D5 still shows.
    EXPECT_EQ(opbal(code, "D14").toDouble(), 42);
    EXPECT_EQ(opbal(code, "D5").toDouble(), 30);
    EXPECT_EQ(opbal(code, "D15").toDouble(), 630);
    // The opening row also has columns called D1 and D2, so a value sent to the wrong table would
    // show up here as a changed tax rate.
    EXPECT_EQ(column("D1", code).toDouble(), 18);
    EXPECT_EQ(column("D2", code).toDouble(), 12);

    // Another year's row stays; an item without a row for the year loads no opening.
    opening(qint32(code), 6, "2006", 7, 70);
    db().execute("DELETE FROM Trans21 WHERE MasterCode = ? AND S1 = '2007'", {qlonglong(code)});
    // The same record held 12 and 630 just before. It must come back to 0, not keep them and not
    // take the 7 and 70 of 2006.
    w.record.Load1();
    EXPECT_EQ(w.record.OpeningBalance(), 0);
    EXPECT_EQ(w.record.OpeningValue(), 0);
    ASSERT_TRUE(w.record.Save());
    EXPECT_EQ(opbal(code, "D1", "2006").toDouble(), 7);
    // Changing an item that lacks an opening row for the year creates the row again, while the
    // 2006 row is left as it was.
    EXPECT_TRUE(opbal(code, "D14").isValid());
}

// An opening value of sixteen digits is kept as it is given; an opening that is no number is
// refused in words, the item's row with it.
TEST_F(ItemRecordTest, AnOpeningValueOfSixteenDigitsIsKeptAndOneThatIsNoNumberIsRefused)
{
    // A double needs up to 17 significant digits to survive a trip through text. The exact
    // comparisons below would fail if either number were written with fewer on its way to the
    // database.
    const long code = addItem("Crore Boot", kGenral, 1234567890.125, 12345678901234.567);
    EXPECT_EQ(opbal(code, "D1").toDouble(), 1234567890.125);
    EXPECT_EQ(opbal(code, "D15").toDouble(), 12345678901234.567);
    const qint64 masters = rows("Master", "1 = 1");
    // Each of the two fields is tried with a value that is no number, and infinity counts as one
    // too: on the usual floating point -HUGE_VAL is minus infinity. The message names the field at
    // fault.
    const struct
    {
        double quantity, value;
        const char* told;
    } cases[] = {{std::nan(""), 0, "Opening Quantity Must Be A Number"},
                 {1, std::nan(""), "Opening Value Must Be A Number"},
                 {1, -HUGE_VAL, "Opening Value Must Be A Number"}};
    for (const auto& c : cases) {
        Window w;
        w.record.setOperationMode(1);
        w.record.setName1("No Number Boot");
        w.record.setParentGrpCode(kGenral);
        w.record.setUnitCode(kPcs);
        w.record.setOpeningBalance(c.quantity);
        w.record.setOpeningValue(c.value);
        // Created before Save, so that the refusal lands in the script and its exact text can be
        // compared.
        MessageScript script;
        EXPECT_FALSE(w.record.Save());
        EXPECT_EQ(script.texts(), QStringList{QString::fromLatin1(c.told)});
    }
    EXPECT_EQ(rows("Master", "1 = 1"), masters);
}

TEST_F(ItemRecordTest, EveryColumnRoundTripsWithTheNamesOfWhatTheItemNames)
{
    // One master for each kind of name an item can point to. Brand and style also have an alias,
    // yet the loaded item must give their full names.
    addMaster(901, 53, "Sole PU", 0);
    addMaster(902, 104, "Ladies", 0);
    addMaster(903, 101, "Bata", 0, "BT");
    addMaster(904, 102, "Sandal", 0);
    addMaster(905, 103, "Strap", 0, "ST");
    const long code = addItem("Baker's Sandal");
    // These two columns are not set through the record. They must come through the save unchanged
    // and be read by the load as CaluclationOn and PriceFactor.
    db().execute("UPDATE Master SET I6 = 3, D15 = 1.25 WHERE Code = ?", {qlonglong(code)});

    Window w;
    w.record.setCode(code);
    w.record.Load1();
    w.record.setOperationMode(2);
    w.record.setAliasName("BKS");
    w.record.setPrintName("Baker's Sandal (Ladies)");
    w.record.setSoleNumberCode(901);
    w.record.setDepartmentCode(902);
    w.record.setProductBrandCode(903);
    w.record.setProductTypeCode(904);
    w.record.setProductStyleCode(905);
    // Past the 16-bit range of the older column.
    w.record.setBarCode(40000);
    w.record.setDiscontinueMaster(true);
    w.record.setItemSerailNumber(true);
    ASSERT_TRUE(w.record.Save());
    EXPECT_EQ(column("I5", code).toLongLong(), 40000);
    EXPECT_EQ(column("I6", code).toInt(), 3);

    Window loaded;
    // Load2 searches by name and not by code. The small letters check that case does not matter,
    // and the apostrophe that the name cannot break the SQL text.
    loaded.record.setName1("baker's sandal");
    loaded.record.Load2();
    ASSERT_EQ(loaded.shown, 1);
    const clsMasterItem& item = loaded.record;
    EXPECT_EQ(item.Code(), code);
    EXPECT_EQ(item.Name1(), "Baker's Sandal");
    EXPECT_EQ(item.AliasName(), "BKS");
    EXPECT_EQ(item.PrintName(), "Baker's Sandal (Ladies)");
    EXPECT_EQ(item.ParentGrpCode(), kGenral);
    EXPECT_EQ(item.ParentGrpName(), "Genral");
    // 000201 is the path of the group kGenral, followed by the item's own six digits.
    EXPECT_EQ(item.CodeString(), "000201" + CodeString::Level(code));
    EXPECT_EQ(item.UnitCode(), kPcs);
    EXPECT_EQ(item.UnitName(), "Pcs.");
    EXPECT_EQ(item.SoleNumberName(), "Sole PU");
    EXPECT_EQ(item.DepartmentCode(), 902);
    EXPECT_EQ(item.DepartmentName(), "Ladies");
    EXPECT_EQ(item.ProductBrandName(), "Bata");
    EXPECT_EQ(item.ProductTypeName(), "Sandal");
    EXPECT_EQ(item.ProductStyleCode(), 905);
    EXPECT_EQ(item.ProductStyleName(), "Strap");
    EXPECT_EQ(item.BarCode(), 40000);
    EXPECT_TRUE(item.DiscontinueMaster());
    EXPECT_TRUE(item.ItemSerailNumber());
    EXPECT_EQ(item.CaluclationOn(), 3);
    EXPECT_EQ(item.PriceFactor(), 1.25);
    EXPECT_FALSE(item.System());

    // A load of a code that is no item's leaves nothing of the item before it.
    loaded.record.setCode(kSundryDebtors);
    loaded.record.Load1();
    // Still 1: a load that finds no item clears the fields but does not tell the window to show
    // them.
    EXPECT_EQ(loaded.shown, 1);
    EXPECT_TRUE(loaded.record.UnitName().isEmpty());
    EXPECT_EQ(loaded.record.BarCode(), 0);
}

TEST_F(ItemRecordTest, AFailureAfterTheItemsRowLeavesNothingAndARetryIsNoDuplicate)
{
    // The clean-up at the end of each round deletes every item, so this count fits the second
    // round only if the company starts without items.
    const qint64 items = rows("Master", "MasterType = 6");
    // Each later step of the save fails once: the remembered values, then the opening row.
    for (const char* table : {"ENTRY_CONFIG", "Trans21"}) {
        // Remembered before the attempt, because a failed save must not change the group proposed
        // for the next new item either.
        const QString group = hub().GetEntryConfig("LastEntry", "ItemAddGrpName");
        MessageScript script;
        // A step may insert a row or update one that is there, so both are refused to make it fail
        // either way.
        for (const char* event : {"INSERT", "UPDATE"})
            refuseWrites(table, event);
        Window w;
        w.record.setOperationMode(1);
        w.record.setName1("Derby Shoe");
        w.record.setParentGrpCode(kGenral);
        w.record.setOpeningBalance(10);
        EXPECT_FALSE(w.record.Save()) << table;
        EXPECT_EQ(w.saved, 0) << table;
        // The save had already chosen a code when it failed. It must go back to 0, or the record
        // would claim a row that was undone.
        EXPECT_EQ(w.record.Code(), 0) << table;
        EXPECT_EQ(rows("Master", "MasterType = 6"), items) << table;
        EXPECT_EQ(rows("Trans21", "MasterType = 6"), 0) << table;
        EXPECT_EQ(hub().GetEntryConfig("LastEntry", "ItemAddGrpName"), group) << table;
        // The name is still free, so the window's duplicate check lets a retry through.
        EXPECT_EQ(master.ValidMasterName(6, "Derby Shoe"), 0) << table;

        for (const char* event : {"INSERT", "UPDATE"})
            allowWrites(table, event);
        // The retry uses the same record without setting anything again, as a user would who
        // presses save twice. It succeeds only if the failure left the record's fields and the
        // tables as they were.
        ASSERT_TRUE(w.record.Save()) << table;
        EXPECT_EQ(w.saved, 1);
        EXPECT_EQ(rows("Master", "MasterType = 6 AND Name = 'Derby Shoe'"), 1) << table;
        EXPECT_EQ(opbal(w.record.Code(), "D1").toDouble(), 10) << table;
        // Without this the next round's "Derby Shoe" would already exist.
        db().execute("DELETE FROM Master WHERE MasterType = 6");
        db().execute("DELETE FROM Trans21 WHERE MasterType = 6");
    }
}

TEST_F(ItemRecordTest, AnItemUsedByStockApprovalOrOrderLinesIsKept)
{
    const long code = addItem("Derby Shoe", kGenral, 5, 50);
    // Each type is tried alone, since with several lines together one that does not hold the item
    // would go unnoticed.
    for (const int recType : {2, 5, 15}) {
        stockLine(code, recType);
        Window w;
        w.record.setCode(code);
        MessageScript script;
        EXPECT_FALSE(w.record.Delete()) << recType;
        EXPECT_EQ(w.deleted, 0);
        ASSERT_EQ(script.texts(), QStringList{"Item Master Can't Deleted\r\nMaster Have Some Transaction"});
        EXPECT_EQ(script.shown()[0].icon, 4);
        EXPECT_EQ(rows("Master", QString("Code = %1").arg(code)), 1) << recType;
        // Clears the line before the next type, and after the last one leaves nothing but the
        // system mark to stop the delete below.
        db().execute("DELETE FROM Trans2");
    }
    // A system item is kept whatever the record was told.
    db().execute("UPDATE Master SET B1 = -1 WHERE Code = ?", {qlonglong(code)});
    Window system;
    // Only the code is set and nothing is loaded, so Delete has to read the mark from the stored
    // row.
    system.record.setCode(code);
    MessageScript script;
    EXPECT_FALSE(system.record.Delete());
    EXPECT_EQ(script.texts(), QStringList{"This Master Can't Deleted\r\nThis Is System Master"});
}

TEST_F(ItemRecordTest, DeletingAnItemRemovesEveryRowThatBelongsToIt)
{
    const long code = addItem("Derby Shoe", kGenral, 5, 50);
    // The code in the type that the bound values take.
    const qlonglong key = code;
    // A cancelled voucher's line does not keep the item.
    stockLine(code, 102);
    opening(qint32(code), 6, "2006", 3, 30);
    // Opening stock by shade and size for two years. Deleting the item takes all years, unlike
    // deleting the opening stock itself, which keeps to the open year.
    for (const int year : {2006, 2007})
        db().execute("INSERT INTO Trans22 (MasterCode, CM1, CM2, D1, S1) VALUES (?, 1, 2, 4, ?)",
                     {key, QString::number(year)});
    db().execute("INSERT INTO DetailInfo (DetailType, Code, S1) VALUES (6, ?, 'Leather')", {key});
    // Text lines of another kind with the same code are not the item's.
    db().execute("INSERT INTO DetailInfo (DetailType, Code, S1) VALUES (9, ?, 'Other')", {key});

    Window w;
    w.record.setCode(code);
    // Starts at -1 so that a 0 afterwards proves both that the event was raised and that nothing
    // was left.
    qint64 leftWhenDeleted = -1;
    // The rows are counted inside the handler, because a window may refresh its list right there;
    // the deletion must be complete before the event.
    w.record.Events().Deleted = [&] {
        const QString mine = QString("= %1").arg(code);
        leftWhenDeleted = rows("Master", "Code " + mine) + rows("Trans21", "MasterCode " + mine) +
                          rows("Trans22", "MasterCode " + mine) + rows("DetailInfo", "DetailType = 6 AND Code " + mine);
    };
    ASSERT_TRUE(w.record.Delete());
    EXPECT_EQ(leftWhenDeleted, 0);
    // DetailInfo is shared by several kinds of record, and the same code can appear under each, so
    // the delete has to ask for the type as well.
    EXPECT_EQ(rows("DetailInfo", QString("DetailType = 9 AND Code = %1").arg(code)), 1);

    // A second delete finds no row: nothing is deleted and no success is told.
    Window again;
    again.record.setCode(code);
    EXPECT_FALSE(again.record.Delete());
    EXPECT_EQ(again.deleted, 0);
}

TEST_F(ItemRecordTest, TheListGivesTheItemsUnderAPathWithUnitOpeningAndBarCode)
{
    addMaster(921, 5, "Footwear", kGenral);
    const long shoe = addItem("Derby Shoe", 921, 4, 400);
    const long belt = addItem("Belt", kGenral, 2, 60);
    // 70000 does not fit into 16 bits, signed or not, so the list must carry the bar code in a
    // wider type.
    db().execute("UPDATE Master SET I5 = 70000 WHERE Code = ?", {qlonglong(shoe)});
    // An item without an opening row must still be listed, with 0 for quantity and value, and not
    // drop out of the join.
    db().execute("DELETE FROM Trans21 WHERE MasterCode = ?", {qlonglong(belt)});

    clsMasterItem list;
    const auto all = list.GetState(pathOf(kGenral));
    // Both items appear under kGenral's path although the shoe belongs to the subgroup. Belt comes
    // first by name, even though its code is the higher one.
    ASSERT_EQ(all.size(), 2u);
    EXPECT_EQ(all[0]->Code(), belt);
    EXPECT_EQ(all[0]->OpeningBalance(), 0);
    EXPECT_EQ(all[0]->OpeningValue(), 0);
    const clsMasterItem& item = *all[1];
    EXPECT_EQ(item.Code(), shoe);
    EXPECT_EQ(item.Name1(), "Derby Shoe");
    EXPECT_EQ(item.UnitName(), "Pcs.");
    EXPECT_EQ(item.ParentGrpCode(), 921);
    EXPECT_EQ(item.ParentGrpName(), "Footwear");
    EXPECT_EQ(item.CodeString(), pathOf(qint32(shoe)));
    EXPECT_EQ(item.OpeningBalance(), 4);
    EXPECT_EQ(item.OpeningValue(), 400);
    EXPECT_EQ(item.BarCode(), 70000);

    EXPECT_EQ(list.GetState(pathOf(921)).size(), 1u);
    // A null path sets no limit on the group.
    EXPECT_EQ(list.GetState(QString()).size(), std::size_t(rows("Master", "MasterType = 6")));
    // The path is taken literally: a percent sign, the wildcard of LIKE, finds nothing and does
    // not open the whole list.
    EXPECT_TRUE(list.GetState("%").empty());
}

TEST_F(ItemRecordTest, NamesAreRebuiltFromBrandTypeAndStyleAndDuplicatesCounted)
{
    // Each part of a built name is the alias where there is one and the full name otherwise: AB
    // for Bata, Sandal, and X for Strap give "AB Sandal X".
    addMaster(903, 101, "Bata", 0, "AB");
    addMaster(904, 102, "Sandal", 0);
    addMaster(905, 103, "Strap", 0, "X");
    addMaster(906, 103, "Sling \"Back\"", 0);
    addMaster(907, 103, "Buckle", 0, "Y");
    // The second master has no alias, so its 150 letters go into the name: "AB Sandal " adds 10,
    // which makes 160.
    addMaster(908, 103, QString(150, 'L'), 0);
    const auto classify = [&](long item, qint32 style) {
        // Brand, type and style are the columns CM7, CM8 and CM9. They are written directly, so
        // the item's name stays as it was until the rebuild.
        db().execute("UPDATE Master SET CM7 = 903, CM8 = 904, CM9 = ? WHERE Code = ?", {style, qlonglong(item)});
    };
    const long first = addItem("First");
    const long second = addItem("Second");
    const long third = addItem("Third");
    const long plain = addItem("Without Style");
    const long quoted = addItem("Quoted");
    const long tooLong = addItem("Too Long");
    classify(first, 905);
    classify(second, 905);
    classify(third, 907);
    classify(quoted, 906);
    classify(tooLong, 908);
    // Brand and type without a style are not enough, so this item is not renamed at all.
    db().execute("UPDATE Master SET CM7 = 903, CM8 = 904, CM9 = 0 WHERE Code = ?", {qlonglong(plain)});

    // Installed after the items have been added, so only the texts of the rebuild are collected.
    BusyTexts busy;
    clsMasterItem items;
    // Two of the six items would share "AB Sandal X"; neither takes it.
    EXPECT_EQ(items.ItemNameChanges(), 2);
    // The result is the number of duplicate names, not of renamed items, so 0 is the good answer
    // even though two items change.
    EXPECT_EQ(items.UpdateItemNames(), 0);
    // Items that lose out to each other are listed under the names they keep. The one that is too
    // long and the one without a style are not among them.
    EXPECT_EQ(items.NameClashes(), QStringList({"First", "Second"}));
    EXPECT_EQ(busy.shown.first(), "Updating Items ... ");
    EXPECT_EQ(busy.shown.last(), "Updating Items ... 2");
    EXPECT_TRUE(busy.hidden);

    EXPECT_EQ(column("Name", first).toString(), "First");
    EXPECT_EQ(column("PrintName", second).toString(), "Second");
    EXPECT_EQ(column("Name", third).toString(), "AB Sandal Y");
    EXPECT_EQ(column("PrintName", third).toString(), "AB Sandal Y");
    // Stored as built: a double quote stays single.
    EXPECT_EQ(column("Name", quoted).toString(), "AB Sandal Sling \"Back\"");
    EXPECT_EQ(column("Name", plain).toString(), "Without Style");
    EXPECT_EQ(column("PrintName", plain).toString(), "Without Style");
    // A name longer than the column holds is never cut: the item keeps its own.
    EXPECT_EQ(column("Name", tooLong).toString(), "Too Long");

    // Rebuilding again changes nothing and makes no duplicate.
    EXPECT_EQ(items.ItemNameChanges(), 0);
    EXPECT_EQ(items.UpdateItemNames(), 0);
    EXPECT_EQ(rows("Master", "MasterType = 6 AND Name = 'AB Sandal Y'"), 1);

    // The third item would now take the name the first two are kept from: all three keep theirs.
    classify(third, 905);
    EXPECT_EQ(items.UpdateItemNames(), 0);
    // The third item is listed as "AB Sandal Y", the name the first rebuild gave it.
    EXPECT_EQ(items.NameClashes(), QStringList({"First", "Second", "AB Sandal Y"}));
    EXPECT_EQ(column("Name", third).toString(), "AB Sandal Y");
}

TEST_F(ItemRecordTest, ANewNameAnotherItemHoldsOrWouldKeepIsNeverWritten)
{
    addMaster(903, 101, "Bata", 0);
    addMaster(904, 102, "Sandal", 0);
    addMaster(905, 103, "Strap", 0);
    addMaster(906, 103, "Buckle", 0);
    // Makes an item under a given name first and classifies it afterwards, so its present name and
    // its built name differ.
    const auto classified = [&](const char* name, qint32 style) {
        const long item = addItem(QString::fromLatin1(name));
        db().execute("UPDATE Master SET CM7 = 903, CM8 = 904, CM9 = ? WHERE Code = ?", {style, qlonglong(item)});
        return item;
    };
    // Unclassified, it holds the name the first item would get (names compare without case).
    const long holder = addItem("bata sandal strap");
    // Style 905 would rename it "Bata Sandal Strap", which the holder already has apart from the
    // case.
    const long first = classified("Bata Sandal Buckle", 905);
    // Its new name is the first item's present one, which the first keeps: it keeps its own too.
    const long second = classified("Chained", 906);

    clsMasterItem items;
    // Refusing the first item also blocks the second, whose new name would have been free had the
    // first one moved. Clashes must therefore be followed until nothing changes, not checked once
    // against the present names.
    EXPECT_EQ(items.ItemNameChanges(), 0);
    EXPECT_EQ(items.UpdateItemNames(), 0);
    EXPECT_EQ(items.NameClashes(), QStringList({"Bata Sandal Buckle", "Chained"}));
    const struct
    {
        long item;
        const char* name;
    } kept[] = {{holder, "bata sandal strap"}, {first, "Bata Sandal Buckle"}, {second, "Chained"}};
    for (const auto& k : kept)
        EXPECT_EQ(column("Name", k.item).toString(), QString::fromLatin1(k.name)) << k.name;
}

TEST_F(ItemRecordTest, EachRenamedItemStepsTheBusyText)
{
    addMaster(903, 101, "Bata", 0, "AB");
    addMaster(904, 102, "Sandal", 0);
    addMaster(905, 103, "Strap", 0, "X");
    addMaster(906, 103, "Buckle", 0, "Y");
    for (const auto& [name, style] : {std::pair{"First", 905}, {"Second", 906}})
        db().execute("UPDATE Master SET CM7 = 903, CM8 = 904, CM9 = ? WHERE Code = ?",
                     {style, qlonglong(addItem(QString::fromLatin1(name)))});
    // Created after both saves, so the list starts with the rebuild's own opening text.
    BusyTexts busy;
    clsMasterItem().UpdateItemNames();
    // One text opens the display and one follows for each renamed item, with a running number from
    // 1.
    EXPECT_EQ(busy.shown,
              QStringList({"Updating Items ... ", "Updating Items ... 1", "Updating Items ... 2"}));
    EXPECT_TRUE(busy.hidden);
}

TEST_F(ItemRecordTest, ACompanyWithoutItemsHasNoDuplicateNames)
{
    db().execute("DELETE FROM Master WHERE MasterType = 6");
    // Without items there is nothing to compare, and the result is a plain 0 rather than an error
    // or an empty value.
    EXPECT_EQ(clsMasterItem().UpdateItemNames(), 0);
}

TEST_F(ItemRecordTest, TheUnitChangesInTheItemsStockApprovalAndOrderLinesOnly)
{
    const long item = addItem("Derby Shoe");
    const long other = addItem("Belt");
    // Five lines of the same item: the first three types take the new unit, a cancelled voucher's
    // (102) and type 1 do not.
    for (const int recType : {2, 5, 15, 102, 1})
        stockLine(item, recType, kPcs);
    stockLine(other, 2, kPcs);
    clsMasterItem record;
    ASSERT_TRUE(record.UpdateItemUnit(item, 410));
    // Two counts of 3 together pin the result down: three lines of this item changed, and no line
    // of the other item did.
    EXPECT_EQ(rows("Trans2", QString("MasterCode1 = %1 AND CM2 = 410").arg(item)), 3);
    EXPECT_EQ(rows("Trans2", "CM2 = 410 AND RecType IN (2, 5, 15)"), 3);
    // The three still in the old unit are this item's lines of type 102 and 1, and the other
    // item's single line.
    EXPECT_EQ(rows("Trans2", QString("CM2 = %1").arg(kPcs)), 3);
}

TEST_F(ItemRecordTest, ABarCodeIsFreeWhenNoOtherItemCarriesIt)
{
    const long shoe = addItem("Derby Shoe");
    const long belt = addItem("Belt");
    // The bar code is kept in I5, the same column that other kinds of master may use for something
    // else.
    db().execute("UPDATE Master SET I5 = 40000 WHERE Code = ?", {qlonglong(shoe)});
    // A master of another kind with the number does not hold it.
    db().execute("UPDATE Master SET I5 = 123 WHERE Code = ?", {kSundryDebtors});
    clsMasterItem record;
    // A bar code of 0 means none and is never valid. An item may keep its own number, so 40000 is
    // valid for the shoe but not for the belt, nor for item 0, which stands for one not yet saved.
    const struct
    {
        long barCode;
        long item;
        bool valid;
    } cases[] = {{0, shoe, false}, {0, 0, false}, {40000, shoe, true}, {40000, belt, false},
                 {40000, 0, false}, {40001, belt, true}, {123, belt, true}};
    for (const auto& c : cases)
        EXPECT_EQ(record.IsValidBarCode(c.barCode, c.item), c.valid) << c.barCode << " " << c.item;
}

TEST_F(ItemRecordTest, NoCodeIsLeftAfterTheLargestAndNothingIsStored)
{
    // This is the largest 32-bit code. Codes are shared by all masters, so one form of another
    // type is enough to leave no next code for an item.
    db().execute("INSERT INTO Master (Code, MasterType, Name) VALUES (2147483647, 12, 'Form Z')");
    const qint64 masters = count("SELECT COUNT(*) FROM Master");
    const qint64 balances = count("SELECT COUNT(*) FROM Trans21");
    Window w;
    w.record.setOperationMode(1);
    w.record.setName1("Cap");
    w.record.setParentGrpCode(kGenral);
    w.record.setUnitCode(kPcs);
    w.record.setOpeningBalance(2);
    w.record.setOpeningValue(50);
    MessageScript script;
    EXPECT_FALSE(w.record.Save());
    EXPECT_EQ(w.saved, 0);
    // The user has to be told the reason, so the save may not fail silently; only the word is
    // looked for, not the whole text.
    EXPECT_TRUE(script.texts().join('|').contains("Overflow")) << script.texts().join('|').toStdString();
    EXPECT_EQ(count("SELECT COUNT(*) FROM Master"), masters);
    EXPECT_EQ(count("SELECT COUNT(*) FROM Trans21"), balances);
    // Adding 1 in 32 bits could wrap round to a negative code. None may be stored.
    EXPECT_EQ(count("SELECT COUNT(*) FROM Master WHERE Code < 0"), 0);
}

TEST_F(ItemRecordTest, MovesGoAlongTheItemsOnly)
{
    // All other items are removed, so that the moves have exactly two stops and no master of
    // another kind may turn up between them.
    db().execute("DELETE FROM Master WHERE MasterType = 6");
    // Belt is added first and so has the lower code; order by name and order by code are the same
    // here.
    addItem("Belt");
    addItem("Derby Shoe");
    Window w;
    ASSERT_TRUE(w.record.GetFirst());
    EXPECT_EQ(w.record.Name1(), "Belt");
    ASSERT_TRUE(w.record.GetNext());
    EXPECT_EQ(w.record.Name1(), "Derby Shoe");
    // At the last item the move fails and nothing is shown again, so the count stays at the two
    // successful moves.
    EXPECT_FALSE(w.record.GetNext());
    EXPECT_EQ(w.shown, 2);
}

} // namespace
