/*
 * Exercises clsMasterDetailInfo, which keeps the text lines of an owner in one DetailInfo row,
 * found by DetailType and Code together, with line n in column Sn. Save takes the lines from the
 * window through ControlToClass, can be stopped by ValidateControl or by a line that is too long,
 * and then inserts or updates, depending on whether the owner has a row. The tests compare the
 * stored columns with what the record was given, and use type 9 as a second kind for the same
 * code.
 */
#include "MastersFixture.h"

#include "clsMasterDetailInfo.h"
#include "support/MessageScript.h"

namespace {

constexpr long kItemLines = 6;

class DetailInfoTest : public MastersTest
{
protected:
    using Window = RecordWindow<clsMasterDetailInfo>;

    qint64 rowsOf(long type, long code) const
    {
        return count(QString("SELECT Count(*) FROM DetailInfo WHERE DetailType = %1 AND Code = %2").arg(type).arg(code));
    }
    // Reads a column past the record. A missing row and an empty column both give an empty string,
    // so rowsOf() is needed to tell them apart.
    QString stored(long code, const char* column, long type = kItemLines) const
    {
        return db()
            .scalar(QString("SELECT %1 FROM DetailInfo WHERE DetailType = ? AND Code = ?").arg(column),
                    {qlonglong(type), qlonglong(code)})
            .toString();
    }
    // Saves lines for an owner as the item window does: key, then the lines from ControlToClass.
    bool save(Window& w, long code, const QStringList& lines)
    {
        w.record.setDetailType(kItemLines);
        w.record.setCode(code);
        w.record.Events().ControlToClass = [&w, lines](bool&) {
            for (int line = 1; line <= lines.size(); ++line)
                w.record.setText(line, lines[line - 1]);
        };
        return w.record.Save();
    }
};

TEST_F(DetailInfoTest, EachLineIsReadFromItsOwnColumnAndQuotesRoundTrip)
{
    // The gap at S2 shows up a line that is read from its neighbour's column, and a column without
    // a value has to load as an empty text.
    db().execute("INSERT INTO DetailInfo (DetailType, Code, CM1, S1, S3, S10) "
                 "VALUES (6, 700, 4, 'Baker''s leather', 'He said \"soft\" and it''s true', 'last')");
    Window w;
    w.record.setDetailType(kItemLines);
    w.record.setCode(700);
    w.record.Load1();
    ASSERT_EQ(w.shown, 1);
    EXPECT_EQ(w.record.SrCode1(), 4);
    EXPECT_EQ(w.record.Text1(), "Baker's leather");
    EXPECT_EQ(w.record.Text3(), "He said \"soft\" and it's true");
    EXPECT_EQ(w.record.Text10(), "last");
    EXPECT_TRUE(w.record.Text2().isEmpty());

    // The window saves the first five lines; the others keep what was loaded.
    ASSERT_TRUE(save(w, 700, {"O'Brien \"classic\"", "", "", "", "five"}));
    EXPECT_EQ(w.saved, 1);
    EXPECT_EQ(rowsOf(kItemLines, 700), 1);
    EXPECT_EQ(stored(700, "S1"), "O'Brien \"classic\"");
    EXPECT_EQ(stored(700, "S5"), "five");
    EXPECT_EQ(stored(700, "S10"), "last");
    Window again;
    again.record.setDetailType(kItemLines);
    again.record.setCode(700);
    again.record.Load1();
    EXPECT_EQ(again.record.Text1(), "O'Brien \"classic\"");
}

TEST_F(DetailInfoTest, ASecondSaveUpdatesTheOwnersRowAndOtherKindsAreLeftAlone)
{
    db().execute("INSERT INTO DetailInfo (DetailType, Code, S1) VALUES (9, 700, 'other kind')");
    Window w;
    // A new owner's lines, saved without a load: one insert, then updates.
    ASSERT_TRUE(save(w, 700, {"first"}));
    ASSERT_TRUE(save(w, 700, {"second"}));
    EXPECT_EQ(rowsOf(kItemLines, 700), 1);
    EXPECT_EQ(stored(700, "S1"), "second");
    // A fresh record for an owner that has a row updates it too.
    Window fresh;
    // The table decides between insert and update, not what this record did before: it has neither
    // loaded nor saved anything yet.
    ASSERT_TRUE(save(fresh, 700, {"third"}));
    EXPECT_EQ(rowsOf(kItemLines, 700), 1);
    EXPECT_EQ(stored(700, "S1"), "third");
    EXPECT_EQ(stored(700, "S1", 9), "other kind");
    EXPECT_EQ(rowsOf(9, 700), 1);

    // Loading an owner without a row raises nothing and keeps nothing of the last owner.
    w.record.setCode(701);
    w.record.Load1();
    EXPECT_EQ(w.shown, 0);
    // A line left over from owner 700 would go into the row of 701 with the next Save, as the
    // handler replaces only the lines it has.
    EXPECT_TRUE(w.record.Text1().isEmpty());
    ASSERT_TRUE(save(w, 701, {"new owner"}));
    EXPECT_EQ(rowsOf(kItemLines, 701), 1);
    EXPECT_EQ(rowsOf(kItemLines, 700), 1);
}

TEST_F(DetailInfoTest, ALineLongerThanItsColumnIsRefusedNeverCut)
{
    Window w;
    // Exactly 80 characters still fit. The limit is passed with the 81 below.
    ASSERT_TRUE(save(w, 700, {QString(80, 'a')}));
    EXPECT_EQ(stored(700, "S1").size(), 80);

    MessageScript script;
    EXPECT_FALSE(save(w, 700, {"kept", "", QString(81, 'b')}));
    EXPECT_EQ(w.saved, 1);
    EXPECT_EQ(script.texts(), QStringList{"Line 3 Is Longer Than 80 Characters\r\nPlease Shorten It"});
    EXPECT_EQ(stored(700, "S1").size(), 80);
    EXPECT_TRUE(stored(700, "S3").isEmpty());
}

TEST_F(DetailInfoTest, ACancelWritesNothingAndADeleteRemovesOnlyTheOwnersRow)
{
    db().execute("INSERT INTO DetailInfo (DetailType, Code, S1) VALUES (9, 700, 'other kind')");
    Window w;
    w.record.Events().ValidateControl = [](bool& cancel) { cancel = true; };
    EXPECT_FALSE(save(w, 700, {"never"}));
    EXPECT_EQ(w.saved, 0);
    // The handler had already put the line in the record, but the cancel comes before the write.
    EXPECT_EQ(rowsOf(kItemLines, 700), 0);

    // Without a handler nothing cancels, and Save goes through.
    w.record.Events().ValidateControl = nullptr;
    ASSERT_TRUE(save(w, 700, {"lines"}));
    ASSERT_TRUE(w.record.Delete());
    EXPECT_EQ(w.deleted, 1);
    EXPECT_EQ(rowsOf(kItemLines, 700), 0);
    // The other row has the same code and differs only in its type, so a delete by code alone
    // would take it too.
    EXPECT_EQ(rowsOf(9, 700), 1);
    // Nothing left to delete: no success is told.
    EXPECT_FALSE(w.record.Delete());
    EXPECT_EQ(w.deleted, 1);
    EXPECT_FALSE(w.record.Load2());
}

} // namespace
