/*
 * Exercises clsConfigDocMaster against the fixture's database. A format is a Master row of type
 * 110 whose ParentGrp holds the document type, paired with one DocFormat row found by DocCode. The
 * tests create formats through dfAdd, then compare what a second record, a list or plain SQL gives
 * back. Names, the default flag, listing and stepping all work within one document type, so types
 * 9 and 14 are set against each other. Where a save is to be refused, a MessageScript is in place
 * beforehand to take the message.
 */
#include "MastersFixture.h"

#include "clsConfigDocMaster.h"
#include "clsMasterListRows.h"
#include "support/MessageScript.h"

namespace {

class DocFormatRecordTest : public MastersTest
{
protected:
    using Window = RecordWindow<clsConfigDocMaster>;

    // Saves in mode 1, a new format, through a window of its own, so nothing carries over from one
    // call to the next. A refused save gives 0, which the tests use as the sign of refusal; a
    // successful one must also have raised the saved event exactly once.
    long dfAdd(long type, const QString& name, bool isDefault = false)
    {
        Window w;
        w.record.setOperationMode(1);
        w.record.setFormatType(type);
        w.record.setName1(name);
        w.record.setIsDefault(isDefault);
        if (!w.record.Save())
            return 0;
        EXPECT_EQ(w.saved, 1);
        return w.record.Code();
    }
    // Binds code to the query's single placeholder and reads one value as a number, so it serves
    // for columns such as ParentGrp as well as for counts.
    qint64 dfCount(const QString& sql, long code) const { return db().scalar(sql, {qlonglong(code)}).toLongLong(); }
};

} // namespace

TEST_F(DocFormatRecordTest, ANewFormatGetsTheNextCodeOfTheTableAndAnEmptyDesignRow)
{
    // The highest code is put on an item, type 6, beyond a gap: with a maximum of 1000 the item
    // gets 1025 and the format must get 1026. A code counted within type 110, or one filling the
    // gap, would fail.
    const qint64 last = count("SELECT Max(Code) FROM Master") + 25;
    db().execute("INSERT INTO Master (Code, MasterType, Name) VALUES (?, 6, 'Last Item')", {last});
    const long bill = dfAdd(9, "Bill");
    EXPECT_EQ(bill, last + 1);
    EXPECT_EQ(dfCount("SELECT ParentGrp FROM Master WHERE Code = ?", bill), 9);
    EXPECT_EQ(dfCount("SELECT MasterType FROM Master WHERE Code = ?", bill), 110);
    // The text columns must hold empty strings: in SQL a NULL compared with '' is not true, so a
    // row with NULLs would not be counted.
    EXPECT_EQ(dfCount("SELECT COUNT(*) FROM DocFormat WHERE DocCode = ? AND S1 = '' AND S13 = '' AND I1 = 0 "
                      "AND I5 = 0 AND B1 = 0 AND B5 = 0",
                      bill),
              1);
}

// Names are unique within a document type only, whatever their letter case and blanks; the
// record refuses inside its save what the window checks before it.
TEST_F(DocFormatRecordTest, NamesAreUniqueWithinTheDocumentType)
{
    const long bill = dfAdd(9, "Bill");
    clsConfigDocMaster probe;
    // The answer is the code of the format that already has the name, or 0 if the name is free.
    // Blanks are trimmed and case is ignored, so "  bILL " finds Bill in type 9, while type 14 has
    // no such name and a blank name clashes with nothing.
    EXPECT_EQ(probe.ValidMasterName(9, "  bILL "), bill);
    EXPECT_EQ(probe.ValidMasterName(14, "Bill"), 0);
    EXPECT_EQ(probe.ValidMasterName(9, "   "), 0);
    MessageScript answers({0});
    EXPECT_EQ(dfAdd(9, " bill "), 0);
    EXPECT_EQ(answers.texts(), QStringList{"Format Name Already Exists"});
    EXPECT_NE(dfAdd(14, "Bill"), 0);
    // Saving a format under its own name in other letters is no clash with itself.
    Window w;
    // Code and type are set before Load1, and mode 2 after it, so the save modifies the loaded
    // row. The name check then meets the row's own code and has to let it pass.
    w.record.setCode(bill);
    w.record.setFormatType(9);
    ASSERT_TRUE(w.record.Load1());
    w.record.setOperationMode(2);
    w.record.setName1("BILL");
    EXPECT_TRUE(w.record.Save());
    EXPECT_EQ(db().scalar("SELECT Name FROM Master WHERE Code = ?", {qlonglong(bill)}).toString(), "BILL");
}

// Two copies of the program each saw no default and each saves one: the second is refused
// inside its transaction, so the type never ends with two defaults.
TEST_F(DocFormatRecordTest, ADocumentTypeKeepsOneDefaultFormat)
{
    const long first = dfAdd(9, "First", true);
    ASSERT_NE(first, 0);
    // Gives the code of the type's default format, or 0 when the type has none.
    EXPECT_EQ(clsConfigDocMaster::ValidDefaultName(9), first);
    EXPECT_EQ(clsConfigDocMaster::ValidDefaultName(14), 0);
    MessageScript answers({0, 0});
    EXPECT_EQ(dfAdd(9, "Second", true), 0);
    // A refused new format must leave no Master row behind; otherwise the next dfAdd of "Second"
    // would clash with the leftover name.
    EXPECT_EQ(count("SELECT COUNT(*) FROM Master WHERE MasterType = 110 AND Name = 'Second'"), 0);
    const long second = dfAdd(9, "Second");
    Window w;
    w.record.setCode(second);
    w.record.setFormatType(9);
    ASSERT_TRUE(w.record.Load1());
    w.record.setOperationMode(2);
    w.record.setIsDefault(true);
    // The rule has to hold on the modify path as well: this format was saved without the flag and
    // now asks for it while First still has it.
    EXPECT_FALSE(w.record.Save());
    EXPECT_EQ(w.saved, 0);
    EXPECT_EQ(answers.texts(), QStringList({"Only Single Document\r\nMade as Default", "Only Single Document\r\nMade as Default"}));
    // B2 stores the default flag. Comparing with <> 0 counts a true value whether it is stored as
    // 1 or as -1.
    EXPECT_EQ(count("SELECT COUNT(*) FROM Master WHERE MasterType = 110 AND ParentGrp = 9 AND B2 <> 0"), 1);
    // The default itself saves again as the default; another type has a default of its own.
    Window d;
    // Here the default found for the type is the record being saved, so the check has to compare
    // codes and not merely see that a default exists.
    d.record.setCode(first);
    d.record.setFormatType(9);
    ASSERT_TRUE(d.record.Load1());
    d.record.setOperationMode(2);
    EXPECT_TRUE(d.record.IsDefault());
    EXPECT_TRUE(d.record.Save());
    EXPECT_NE(dfAdd(14, "Receipt Default", true), 0);
}

TEST_F(DocFormatRecordTest, FormatsAreListedAndSteppedWithinTheirTypeInNameOrder)
{
    // The names are added out of order, and "alpha" is lower case: a plain byte comparison would
    // put it after Beta and Zeta. Aardvark belongs to type 14 and would head the list if the type
    // were ignored.
    dfAdd(9, "Zeta");
    const long alpha = dfAdd(9, "alpha", true);
    dfAdd(9, "Beta");
    dfAdd(14, "Aardvark");
    clsConfigDocMaster lister;
    const auto formats = lister.GetState(9);
    ASSERT_EQ(formats.size(), 3u);
    EXPECT_EQ(formats[0]->Name1(), "alpha");
    EXPECT_TRUE(formats[0]->IsDefault());
    EXPECT_EQ(formats[0]->Code(), alpha);
    EXPECT_EQ(formats[1]->Name1(), "Beta");
    EXPECT_FALSE(formats[1]->IsDefault());
    EXPECT_EQ(formats[2]->Name1(), "Zeta");
    EXPECT_TRUE(lister.GetState(13).empty());

    Window w;
    w.record.setFormatType(9);
    w.record.setName1("Beta");
    // Load2 finds the format by name within the type set above, where Load1 goes by code.
    ASSERT_TRUE(w.record.Load2());
    EXPECT_TRUE(w.record.GetNext());
    EXPECT_EQ(w.record.Name1(), "Zeta");
    // At the end of the list a step returns false and leaves the record on the format it had, so
    // the name is still Zeta.
    EXPECT_FALSE(w.record.GetNext());
    EXPECT_EQ(w.record.Name1(), "Zeta");
    EXPECT_TRUE(w.record.GetFirst());
    EXPECT_EQ(w.record.Name1(), "alpha");
    EXPECT_TRUE(w.record.IsDefault());
    EXPECT_FALSE(w.record.GetPrevious());
    EXPECT_FALSE(w.record.GetFirst());
    EXPECT_TRUE(w.record.GetLast());
    EXPECT_EQ(w.record.Name1(), "Zeta");
    EXPECT_TRUE(w.record.GetPrevious());
    EXPECT_EQ(w.record.Name1(), "Beta");
    // Only moves that reach a format raise the shown event: Load2, GetNext, GetFirst, GetLast and
    // GetPrevious make 5, and the three refused steps add nothing.
    EXPECT_EQ(w.shown, 5);
}

// The list deletes through the kind's record: the master and its design row go together; a
// second format keeps its own.
TEST_F(DocFormatRecordTest, DeletingAFormatRemovesItsDesignRow)
{
    const long gone = dfAdd(9, "Gone");
    const long kept = dfAdd(9, "Kept");
    // The caller holds only the base type, clsMasterRecord, so the removal of the DocFormat row
    // has to happen inside the Delete of the record that RecordOf picks for kind 110.
    std::unique_ptr<clsMasterRecord> record = clsMasterListRows::RecordOf(110);
    ASSERT_NE(record, nullptr);
    record->setCode(gone);
    EXPECT_TRUE(record->Delete());
    EXPECT_EQ(dfCount("SELECT COUNT(*) FROM Master WHERE Code = ?", gone), 0);
    EXPECT_EQ(dfCount("SELECT COUNT(*) FROM DocFormat WHERE DocCode = ?", gone), 0);
    EXPECT_EQ(dfCount("SELECT COUNT(*) FROM DocFormat WHERE DocCode = ?", kept), 1);
    // After the delete the list for type 9 must hold just the remaining format, with its name in
    // the second cell.
    const auto rows = clsMasterListRows::Load(110, QString(), clsMasterListRows::Filter{{}, {}, 9});
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].cells[1], "Kept");
    EXPECT_EQ(rows[0].code, kept);
}
