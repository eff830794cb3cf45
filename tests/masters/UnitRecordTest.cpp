/*
 * Checks the unit and unit conversion records against a company database, each through a fixture
 * of its own. Both kinds are rows of the shared Master table, units under type 8 and conversions
 * under type 16, and both draw their codes from the one sequence of that table. Units are found
 * and paged by name, conversions by code. The tests act through a Window, whose counts saved,
 * shown and deleted tell a finished action from a refused one, and then read the table to see what
 * was really stored.
 */
#include "MastersFixture.h"
#include "NewCompanyCodes.h"

#include "clsMasterUnit.h"
#include "clsMasterUnitConversion.h"
#include "db/dbRecordset.h"
#include "support/MessageScript.h"

namespace {

// The units of every new company.
constexpr qint32 kMtr = 404;

class UnitRecordTest : public MastersTest
{
protected:
    using Window = RecordWindow<clsMasterUnit>;

    void SetUp() override
    {
        MastersTest::SetUp();
        company->UserMaster().setName1(QStringLiteral("Ramesh"));
    }
    // Saves a new unit and returns its code. The print name is the name in capitals, so the two
    // columns differ and a mix-up of them would show.
    long addUnit(const QString& name)
    {
        Window w;
        w.record.setOperationMode(1);
        w.record.setName1(name);
        w.record.setPrintName(name.toUpper());
        EXPECT_TRUE(w.record.Save()) << name.toStdString();
        EXPECT_EQ(w.saved, 1);
        return w.record.Code();
    }
    QVariant column(const char* name, long code) const
    {
        return db().scalar(QString("SELECT %1 FROM Master WHERE Code = ?").arg(name), {qlonglong(code)});
    }
};

TEST_F(UnitRecordTest, AUnitRoundTripsWithItsStampsAndANameWithAnApostrophe)
{
    // The largest code of all masters, not just of units: the new unit must get the one after it.
    const qint64 largest = count("SELECT Max(Code) FROM Master");
    const long code = addUnit("Kilo's");
    EXPECT_EQ(code, largest + 1);
    EXPECT_EQ(column("MasterType", code).toInt(), 8);
    EXPECT_EQ(column("PrintName", code).toString(), "KILO'S");
    EXPECT_EQ(column("CreatedBy", code).toString(), "Ramesh");
    EXPECT_TRUE(column("CreationTime", code).toDateTime().isValid());
    EXPECT_FALSE(column("B1", code).toBool());

    Window w;
    // The lookup ignores case and copes with the apostrophe, and the record then takes the stored
    // spelling "Kilo's".
    w.record.setName1("kilo's");
    w.record.Load2();
    EXPECT_EQ(w.shown, 1);
    EXPECT_EQ(w.record.Code(), code);
    EXPECT_EQ(w.record.Name1(), "Kilo's");
    EXPECT_EQ(w.record.PrintName(), "KILO'S");
    EXPECT_FALSE(w.record.DiscontinueMaster());

    // Mode 2 makes Save update the row of the loaded code instead of adding one.
    w.record.setOperationMode(2);
    w.record.setDiscontinueMaster(true);
    ASSERT_TRUE(w.record.Save());
    EXPECT_TRUE(column("B11", code).toBool());
    EXPECT_EQ(column("ModifiedBy", code).toString(), "Ramesh");
    EXPECT_EQ(column("CreatedBy", code).toString(), "Ramesh");

    // A master of another kind is no unit.
    w.record.setCode(kSundryDebtors);
    EXPECT_FALSE(w.record.Load1());
    // Still 1 from the load by name: a load that finds nothing shows nothing.
    EXPECT_EQ(w.shown, 1);
}

TEST_F(UnitRecordTest, AnEmptyMasterTableGivesTheFirstUnitCodeOne)
{
    // With no rows there is no largest code to count from, and numbering starts at 1.
    db().execute("DELETE FROM Master");
    EXPECT_EQ(addUnit("Box"), 1);
    EXPECT_EQ(addUnit("Dozen"), 2);
}

TEST_F(UnitRecordTest, AUnitInUseIsRefusedWithWhereItIsUsed)
{
    // Each case gives a row that refers to the unit, with %1 standing for the unit's code, and the
    // reason Delete must then name. The item is discontinued (B11 is -1) and the voucher
    // cancelled, yet both still hold the unit.
    const struct
    {
        const char* what;
        const char* setUp;
        const char* reason;
    } cases[] = {
        {"a discontinued item",
         "INSERT INTO Master (Code, MasterType, Name, CM1, B11) SELECT Max(Code) + 1, 6, 'Shoe', %1, -1 FROM "
         "Master",
         "Unit Name Use In Masters"},
        {"a conversion's sub unit",
         "INSERT INTO Master (Code, MasterType, CM1, CM2, D1) SELECT Max(Code) + 1, 16, 405, %1, 12 FROM "
         "Master",
         "Unit Name Use In Unit Conversion."},
        {"a cancelled voucher's stock line", "INSERT INTO Trans2 (RecType, VchCode, CM2) VALUES (102, 7, %1)",
         "Unit Use In Transactions"},
    };
    for (const auto& c : cases) {
        // A fresh unit for each case, named after it, so a reference left by an earlier case
        // cannot cause the refusal.
        const long code = addUnit(c.what);
        db().execute(QString::fromLatin1(c.setUp).arg(code));
        Window w;
        w.record.setCode(code);
        MessageScript script;
        EXPECT_FALSE(w.record.Delete()) << c.what;
        EXPECT_EQ(w.deleted, 0);
        EXPECT_EQ(script.texts(), QStringList{QString("Unit Can't Deleted\r\n") + c.reason}) << c.what;
        EXPECT_EQ(column("Code", code).toLongLong(), code);
    }

    // A unit nothing uses goes.
    Window w;
    // A unit that came with the new company can be deleted like an added one, as long as nothing
    // refers to it.
    w.record.setCode(kPair);
    MessageScript script;
    ASSERT_TRUE(w.record.Delete());
    EXPECT_EQ(w.deleted, 1);
    EXPECT_TRUE(script.texts().isEmpty());
    EXPECT_FALSE(column("Code", kPair).isValid());
}

TEST_F(UnitRecordTest, UnitsAreListedAndPagedInNameOrder)
{
    addUnit("Dozen");
    clsMasterUnit unit;
    QStringList listed;
    for (const auto& u : unit.GetState()) {
        listed << u->Name1();
        EXPECT_EQ(u->PrintName(), column("PrintName", u->Code()).toString());
    }
    EXPECT_EQ(listed, (QStringList{"Dozen", "Mtr", "Pair", "Pcs."}));

    Window w;
    ASSERT_TRUE(w.record.GetFirst());
    QStringList paged{w.record.Name1()};
    // Ends when GetNext returns false at the last unit. The record stays on that unit, as the
    // checks below confirm, so asking again is harmless.
    while (w.record.GetNext())
        paged << w.record.Name1();
    EXPECT_EQ(paged, listed);
    EXPECT_FALSE(w.record.GetNext());
    EXPECT_EQ(w.record.Code(), kPcs);

    // The same object lists again after the rows are gone, so GetState must read the table anew
    // and not add to an earlier list.
    db().execute("DELETE FROM Master WHERE MasterType = 8");
    EXPECT_TRUE(unit.GetState().empty());
}

TEST_F(UnitRecordTest, TheFirstUnitIsLoadedForItsNameInOtherLetters)
{
    // Sorts before the new company's Mtr, Pair and Pcs., which makes it the unit GetFirst goes to.
    const long apple = addUnit("Apple");
    Window w;
    w.record.setName1("apple");
    // The record holds "apple" and the first unit is "Apple". They differ letter for letter, so
    // GetFirst counts this as a move and loads it.
    ASSERT_TRUE(w.record.GetFirst());
    EXPECT_EQ(w.shown, 1);
    EXPECT_EQ(w.record.Code(), apple);
    EXPECT_EQ(w.record.Name1(), "Apple");
    // Shown letter for letter already: nothing to load.
    EXPECT_FALSE(w.record.GetFirst());
    EXPECT_EQ(w.shown, 1);
}

TEST_F(UnitRecordTest, NoCodeIsLeftAfterTheLargestAndNothingIsStored)
{
    // 2147483647 is the largest signed 32-bit value, so the next code would not fit. The row is
    // not a unit, which shows that the limit is shared by all masters.
    db().execute("INSERT INTO Master (Code, MasterType, Name) VALUES (2147483647, 12, 'Form Z')");
    const qint64 masters = count("SELECT COUNT(*) FROM Master");
    Window w;
    w.record.setOperationMode(1);
    w.record.setName1("Box");
    MessageScript script;
    EXPECT_FALSE(w.record.Save());
    EXPECT_EQ(w.saved, 0);
    EXPECT_TRUE(script.texts().join('|').contains("Overflow")) << script.texts().join('|').toStdString();
    EXPECT_EQ(count("SELECT COUNT(*) FROM Master"), masters);
    // The failed save must not leave a code in the record, or it would look like a stored unit.
    EXPECT_EQ(w.record.Code(), 0);
}

// ---- conversions --------------------------------------------------------------------------

class UnitConversionRecordTest : public MastersTest
{
protected:
    using Window = RecordWindow<clsMasterUnitConversion>;

    // Saves a new conversion and returns its code. The units are given by code only; their names
    // are filled in when the row is loaded.
    long addConversion(qint32 mainUnit, qint32 subUnit, double factor)
    {
        Window w;
        w.record.setOperationMode(1);
        w.record.setMainUnitCode(mainUnit);
        w.record.setSubUnitCode(subUnit);
        w.record.setConvFactor(factor);
        EXPECT_TRUE(w.record.Save());
        EXPECT_EQ(w.saved, 1);
        return w.record.Code();
    }
};

TEST_F(UnitConversionRecordTest, AConversionRowHasNoNameNoStampsAndLoadsByCodeWithItsUnitsNames)
{
    // A user name is set so that the empty stamps below come from the conversion itself and not
    // from a nameless user.
    company->UserMaster().setName1(QStringLiteral("Ramesh"));
    const qint64 largest = count("SELECT Max(Code) FROM Master");
    // One pair is 2 pieces: main unit Pair goes to CM1, sub unit Pcs. to CM2 and the factor 2 to
    // D1.
    const long code = addConversion(kPair, kPcs, 2);
    EXPECT_EQ(code, largest + 1);
    const auto row = db().query("SELECT MasterType, Name, CM1, CM2, D1, CreatedBy, CreationTime, ModifiedBy, "
                                "ModificationTime FROM Master WHERE Code = ?",
                                {qlonglong(code)});
    ASSERT_FALSE(row->isEOF());
    EXPECT_EQ(row->Value(0).toInt(), 16);
    EXPECT_TRUE(row->Value(1).toString().isEmpty());
    EXPECT_EQ(row->Value(2).toInt(), kPair);
    EXPECT_EQ(row->Value(3).toInt(), kPcs);
    EXPECT_EQ(row->Value(4).toDouble(), 2);
    // Columns 5 to 8 of the query are the four stamps; null and empty text both count as
    // unstamped.
    for (int audit = 5; audit <= 8; ++audit)
        EXPECT_TRUE(row->Value(audit).isNull() || row->Value(audit).toString().isEmpty()) << audit;

    // Load2 finds it by code, whatever the names hold.
    Window w;
    w.record.setCode(code);
    // A wrong name that the load must replace with "Pair", read through the unit's code.
    w.record.setMainUnitName("Nonsense");
    w.record.Load2();
    EXPECT_EQ(w.shown, 1);
    EXPECT_EQ(w.record.MainUnitName(), "Pair");
    EXPECT_EQ(w.record.SubUnitName(), "Pcs.");
    EXPECT_EQ(w.record.ConvFactor(), 2);

    w.record.setOperationMode(2);
    w.record.setConvFactor(2.5);
    ASSERT_TRUE(w.record.Save());
    EXPECT_EQ(db().scalar("SELECT D1 FROM Master WHERE Code = ?", {qlonglong(code)}).toDouble(), 2.5);
    EXPECT_TRUE(
        db().scalar("SELECT ModifiedBy FROM Master WHERE Code = ?", {qlonglong(code)}).toString().isEmpty());
}

TEST_F(UnitConversionRecordTest, TwoUnitsAreValidOnlyWhileNoConversionJoinsThem)
{
    clsMasterUnitConversion conversion;
    EXPECT_TRUE(conversion.ValidUnitConversion("Mtr", "Pcs."));
    // Stored with Pcs. as main unit and Mtr as sub unit, the reverse of the order asked about
    // first below.
    addConversion(kPcs, kMtr, 3);
    // Either direction, and by alias as by name.
    db().execute("UPDATE Master SET Alias = 'Metre' WHERE Code = ?", {kMtr});
    EXPECT_FALSE(conversion.ValidUnitConversion("Mtr", "Pcs."));
    EXPECT_FALSE(conversion.ValidUnitConversion("Pcs.", "Metre"));
    // Conversions of either unit with a third one do not join the two.
    EXPECT_TRUE(conversion.ValidUnitConversion("Mtr", "Pair"));
    // Mtr is now joined to both Pcs. and Pair, but the check looks for a direct conversion only,
    // so Pcs. and Pair may still be joined.
    addConversion(kMtr, kPair, 4);
    EXPECT_TRUE(conversion.ValidUnitConversion("Pcs.", "Pair"));
}

TEST_F(UnitConversionRecordTest, ConversionsAreListedAndPagedInCodeOrder)
{
    clsMasterUnitConversion conversion;
    EXPECT_TRUE(conversion.GetState().empty());
    const long first = addConversion(kMtr, kPcs, 1);
    const long middle = addConversion(kPair, kPcs, 2);
    const long last = addConversion(kPair, kMtr, 3);

    const auto listed = conversion.GetState();
    // Stops the test on a wrong size, since the lines below index the list.
    ASSERT_EQ(listed.size(), 3u);
    EXPECT_EQ(listed[0]->Code(), first);
    EXPECT_EQ(listed[1]->Code(), middle);
    EXPECT_EQ(listed[1]->MainUnitName(), "Pair");
    EXPECT_EQ(listed[1]->SubUnitName(), "Pcs.");
    EXPECT_EQ(listed[2]->ConvFactor(), 3);

    Window w;
    // Only the code is set and nothing is loaded: paging starts from the code the record holds.
    w.record.setCode(last);
    EXPECT_FALSE(w.record.GetNext());
    EXPECT_EQ(w.shown, 0);
    EXPECT_TRUE(w.record.GetPrevious());
    EXPECT_EQ(w.record.Code(), middle);
    EXPECT_EQ(w.record.ConvFactor(), 2);
    EXPECT_TRUE(w.record.GetFirst());
    EXPECT_EQ(w.record.Code(), first);
    EXPECT_FALSE(w.record.GetPrevious());
    // Already on the first conversion, so there is nothing to move to and nothing is shown.
    EXPECT_FALSE(w.record.GetFirst());
    EXPECT_TRUE(w.record.GetLast());
    EXPECT_EQ(w.record.Code(), last);
    // One for each move that succeeded: GetPrevious, GetFirst and GetLast. The four refused moves
    // add nothing.
    EXPECT_EQ(w.shown, 3);
}

} // namespace
