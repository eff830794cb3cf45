/*
 * Exercises clsShoePropertyMaster, one class for three kinds of Master row told apart by
 * MasterType1: sizes are 51, shades 52 and soles 53. The tests set the kind first, because it
 * decides which rows a load or list sees and which fields a save keeps. Saving also turns the name
 * into a number in CM1 and puts the bar code in I5. shoe77Add goes through the record while
 * shoe77At reads the columns raw, so a value the record drops or clamps shows up.
 */
#include "MastersFixture.h"

#include "clsShoePropertyMaster.h"
#include "support/MessageScript.h"

namespace {

class ShoePropertyRecordTest : public MastersTest
{
protected:
    // Saves a new master of the kind; its code, 0 when refused.
    long shoe77Add(int kind, const QString& name, long barCode = 0, const QString& month = QString())
    {
        clsShoePropertyMaster record;
        record.setMasterType1(kind);
        record.setOperationMode(1);
        record.setName1(name);
        record.setBarCode(barCode);
        record.setMfgDate(month);
        record.setExpDate(month);
        return record.Save() ? record.Code() : 0;
    }
    // The column is pasted into the text because SQL cannot bind a name, so pass only literals.
    // With no such row the result is an invalid QVariant, which the delete test relies on.
    QVariant shoe77At(long code, const char* column) const
    {
        return db().scalar(QString("SELECT %1 FROM Master WHERE Code = ?").arg(column), {qlonglong(code)});
    }
};

TEST_F(ShoePropertyRecordTest, TheNameValueIsTheLeadingNumberClampedTo32Bits)
{
    // Spaces are skipped and reading stops at the first character that is no part of a number: "6
    // 1/2" reads as 61, "7.5" is rounded to 8, and "XL" and an empty name give 0.
    const struct
    {
        const char* name;
        long value;
    } cases[] = {{"42", 42}, {"XL", 0}, {"99999999999", 2147483647}, {"-99999999999", -2147483648L},
                 {"6 1/2", 61}, {" 1 0", 10}, {"7.5", 8}, {"", 0}};
    for (const auto& c : cases) {
        EXPECT_EQ(clsShoePropertyMaster::NumericValue(c.name), c.value) << c.name;
    }
    const long code = shoe77Add(clsShoePropertyMaster::Size, "99999999999", 7);
    ASSERT_NE(code, 0);
    EXPECT_EQ(shoe77At(code, "CM1").toLongLong(), 2147483647);
}

TEST_F(ShoePropertyRecordTest, SizesListInNumericOrderThenByName)
{
    db().execute("DELETE FROM Master WHERE MasterType = 51");
    // All five carry bar code 0 and still save, so zero is no duplicate here, although
    // IsValidBarCode itself refuses it for a shade.
    for (const char* name : {"10", "5", "6 1/2", "XL", "L"})
        ASSERT_NE(shoe77Add(clsShoePropertyMaster::Size, name), 0) << name;
    clsShoePropertyMaster sizes;
    sizes.setMasterType1(clsShoePropertyMaster::Size);
    QStringList names;
    for (const auto& row : sizes.GetState())
        names << row->Name1();
    // L and XL both have the value 0 and fall back to name order; then come 5, 10 and, read as 61,
    // "6 1/2".
    EXPECT_EQ(names, (QStringList{"L", "XL", "5", "10", "6 1/2"}));
    clsShoePropertyMaster shades;
    shades.setMasterType1(clsShoePropertyMaster::Shade);
    EXPECT_EQ(shades.GetState().size(), 1u); // the new company's own shade only
}

TEST_F(ShoePropertyRecordTest, BarCodesAreUniqueWithinTheirKindOnly)
{
    const long red = shoe77Add(clsShoePropertyMaster::Shade, "Red", 5);
    ASSERT_NE(red, 0);
    // The arguments are the bar code, the code of the master to leave out, and the kind. Red may
    // keep its own 5, a new shade may not take it, and a size may.
    EXPECT_FALSE(clsShoePropertyMaster::IsValidBarCode(0, 0, 52));
    EXPECT_FALSE(clsShoePropertyMaster::IsValidBarCode(5, 0, 52));
    EXPECT_TRUE(clsShoePropertyMaster::IsValidBarCode(5, red, 52));
    EXPECT_TRUE(clsShoePropertyMaster::IsValidBarCode(5, 0, 51));

    // A record that has just added a master, set to add again as the window does, checks its
    // next new one against the one just added too.
    clsShoePropertyMaster record;
    record.setMasterType1(clsShoePropertyMaster::Shade);
    record.setOperationMode(1);
    record.setName1("Blue");
    record.setBarCode(6);
    ASSERT_TRUE(record.Save());
    record.setOperationMode(1);
    // Only the name changes, so the bar code is still 6. If the check left out the code of the
    // master just saved, as it does for one keeping its own number, Green would pass.
    record.setName1("Green");
    MessageScript script;
    EXPECT_FALSE(record.Save());
    EXPECT_EQ(script.texts(), QStringList{"Bar Code Not Duplicate"});
    EXPECT_EQ(db().scalar("SELECT Count(*) FROM Master WHERE Name = 'Green'").toInt(), 0);
    // A size may take a shade's number.
    EXPECT_NE(shoe77Add(clsShoePropertyMaster::Size, "9", 6), 0);
}

TEST_F(ShoePropertyRecordTest, ABarCodeOutsideTheColumnIsRefusedBeforeWriting)
{
    for (long barCode : {-1L, clsShoePropertyMaster::MaxBarCode + 1}) {
        MessageScript script;
        EXPECT_EQ(shoe77Add(clsShoePropertyMaster::Shade, "Wide", barCode), 0) << barCode;
        EXPECT_EQ(script.texts(), QStringList{"Bar Code Must Be Between 1 And 2147483647"});
    }
    EXPECT_EQ(db().scalar("SELECT Count(*) FROM Master WHERE Name = 'Wide'").toInt(), 0);
    const long code = shoe77Add(clsShoePropertyMaster::Shade, "Wide", clsShoePropertyMaster::MaxBarCode);
    ASSERT_NE(code, 0);
    EXPECT_EQ(shoe77At(code, "I5").toLongLong(), clsShoePropertyMaster::MaxBarCode);
}

TEST_F(ShoePropertyRecordTest, OnlyShadesKeepTheirMonthsAndTheLoadReadsThem)
{
    const long shade = shoe77Add(clsShoePropertyMaster::Shade, "Red", 3, "04-2026");
    const long size = shoe77Add(clsShoePropertyMaster::Size, "8", 3, "27-07-1979");
    const long sole = shoe77Add(clsShoePropertyMaster::Sole, "S1", 0, "27-07-1979");
    ASSERT_TRUE(shade && size && sole);
    EXPECT_EQ(shoe77At(shade, "S1").toString(), "04-2026");
    EXPECT_EQ(shoe77At(size, "S1").toString(), "");
    EXPECT_EQ(shoe77At(sole, "S2").toString(), "");
    EXPECT_EQ(shoe77At(sole, "I5").toInt(), 0);

    // Set behind the record's back to show that the load reads D1 as the MRP and turns a NULL
    // month into empty text.
    db().execute("UPDATE Master SET D1 = 120.5, S2 = NULL WHERE Code = ?", {qlonglong(shade)});
    clsShoePropertyMaster record;
    record.setMasterType1(clsShoePropertyMaster::Shade);
    record.setCode(size); // a size is no shade
    EXPECT_FALSE(record.Load1());
    record.setName1("Red");
    record.Load2();
    EXPECT_EQ(record.Code(), shade);
    EXPECT_EQ(record.BarCode(), 3);
    EXPECT_EQ(record.MfgDate(), "04-2026");
    EXPECT_EQ(record.ExpDate(), "");
    EXPECT_DOUBLE_EQ(record.MRP(), 120.5);
}

TEST_F(ShoePropertyRecordTest, AUsedMasterIsNotDeleted)
{
    const long shade = shoe77Add(clsShoePropertyMaster::Shade, "Red", 3);
    const long size = shoe77Add(clsShoePropertyMaster::Size, "8", 3);
    const long sole = shoe77Add(clsShoePropertyMaster::Sole, "S1");
    const struct
    {
        const char* what;
        int kind;
        long code;
        const char* use;
        const char* reason;
    } cases[] = {
        {"shade on voucher lines", 52, shade, "INSERT INTO Trans2 (RecType, VchCode, CM6) VALUES (2, 1, %1)",
         "Master Have Some Transaction"},
        {"shade in opening stock", 52, shade, "INSERT INTO Trans22 (MasterCode, CM1, CM2) VALUES (2001, %1, 0)",
         "Master Use In Opening Stock Detail"},
        {"size on voucher lines", 51, size, "INSERT INTO Trans2 (RecType, VchCode, CM7) VALUES (2, 1, %1)",
         "Master Have Some Transaction"},
        {"size in opening stock", 51, size, "INSERT INTO Trans22 (MasterCode, CM1, CM2) VALUES (2001, 0, %1)",
         "Master Use In Opening Stock Detail"},
        {"sole on an item", 53, sole,
         "INSERT INTO Master (Code, MasterType, Name, CM5) SELECT Max(Code) + 1, 6, 'Boot', %1 FROM Master",
         "Master Use In Item Master"},
    };
    // Rows pile up from case to case: the shade's voucher line is still there when its
    // opening-stock row is tried, and the same holds for the size. The opening-stock reason must
    // win then, so Delete has to report that use ahead of voucher lines.
    for (const auto& c : cases) {
        db().execute(QString::fromLatin1(c.use).arg(c.code));
        clsShoePropertyMaster record;
        record.setMasterType1(c.kind);
        record.setCode(c.code);
        MessageScript script;
        EXPECT_FALSE(record.Delete()) << c.what;
        EXPECT_EQ(script.texts(), QStringList{QString("Master Can't Deleted\r\n") + c.reason}) << c.what;
        EXPECT_TRUE(shoe77At(c.code, "Code").isValid()) << c.what;
    }
    // With these rows gone nothing uses the size any more; the item added above refers to the sole
    // only.
    db().execute("DELETE FROM Trans2");
    db().execute("DELETE FROM Trans22");
    clsShoePropertyMaster record;
    record.setMasterType1(clsShoePropertyMaster::Size);
    record.setCode(size);
    EXPECT_TRUE(record.Delete());
    EXPECT_FALSE(shoe77At(size, "Code").isValid());
}

} // namespace
