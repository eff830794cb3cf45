/*
 * Saves, loads, steps through and deletes vouchers against a database, then compares the tables,
 * the month totals and the messages with what is expected. Most tests go through VoucherWindow,
 * whose save takes a mode (1 stores a new voucher, 2 changes the one the window holds), the type,
 * date and number, and the lines. An amount below zero is a debit, one above zero a credit. Codes
 * are given in the order of saving from 1, and several tests name a code outright on that ground.
 * A MessageScript set up before a call that should be refused collects the texts it shows.
 */
#include "VoucherFixture.h"
#include "TestDates.h"
#include "support/LookAlikeCharacters.h"
#include "support/MessageScript.h"

#include "clsDataManager.h"
#include "clsString.h"
#include "clsVoucherAccountRules.h"

#include <gtest/gtest.h>

namespace {


// The column goes into the SQL text, since a placeholder can stand only for a value; pass it
// literals of the test, not data. A NULL reads as an empty string here, so a test that must tell
// the two apart asks scalar itself.
QString stored(dbConnection& db, const char* column, long code)
{
    return db.scalar(QStringLiteral("SELECT %1 FROM Trans1 WHERE VchCode = ?").arg(QLatin1String(column)), {qint64(code)})
        .toString();
}

// AutoVchNo holds the digits of the number as a value: "INV-0012" gives 12, not -12, because the
// dash is a separator, and the leading zeros fall away. A number without digits, or an empty one,
// gives 0.
TEST_F(VoucherTest, NumberValueOfTheVoucherNumberIsStoredWithoutTheSignOfASeparator)
{
    const struct
    {
        const char* number;
        qint32 value;
    } cases[] = {{"125", 125}, {"12/A", 12}, {"CR/0045", 45}, {"R-7", 7}, {"INV-0012", 12}, {"CASH", 0}, {"", 0}};
    VoucherWindow w;
    for (const auto& c : cases) {
        // Mode 1 makes a new voucher at each turn although the window is the same. A failed save
        // has to end the test, or the check below would read a code that doesn't belong to this
        // number.
        ASSERT_TRUE(w.save(1, 19, kMay15, QString::fromLatin1(c.number), {{acc::A, -10}, {acc::Cash, 10}}))
            << c.number;
        EXPECT_EQ(stored(db(), "AutoVchNo", w.header.Code()).toInt(), c.value) << c.number;
    }
}

// A voucher saved through its records, as every window and import saves one: a blank that is
// not the blank in its number, reference, narrations or a line's description is a blank, so "P" U+00A0 "1" is the
// number "P 1" and found as it; a character that shows nothing ("P-" U+200B "1" reads "P-1")
// refuses the save, naming the field and the character by its code point, and nothing is stored.
TEST_F(VoucherTest, ABlankThatIsNotTheBlankIsABlankAndACharacterThatShowsNothingRefusesTheVoucher)
{
    VoucherWindow w;
    for (const LookAlike::Character& c : LookAlike::Blanks()) {
        SCOPED_TRACE(c.Name().toStdString() + " " + c.what);
        w.header.setRefNumber(c.Between(QStringLiteral("Chq"), QStringLiteral("12")));
        w.header.setNarration1(c.Between(QStringLiteral("Cash"), QStringLiteral("Sale")));
        w.header.setNarration2(c.Text() + QStringLiteral("by hand"));
        ASSERT_TRUE(w.save(1, 14, kMay15, c.Between(QStringLiteral("P"), QStringLiteral("1")),
                           {{acc::Cash, -5, 0, c.Between(QStringLiteral("by"), QStringLiteral("cash"))}, {acc::A, 5}}));
        const long code = w.header.Code();
        // The description sits on the line's row in Trans2, not on the header in Trans1, so it
        // needs a query of its own.
        EXPECT_EQ(db().scalar("SELECT ShortNarr FROM Trans2 WHERE VchCode = ? AND SrNumber = 1", {qint64(code)}).toString(),
                  QStringLiteral("by cash"));
        EXPECT_EQ(stored(db(), "VchNo", code), QStringLiteral("P 1"));
        EXPECT_EQ(stored(db(), "RefNo", code), QStringLiteral("Chq 12"));
        EXPECT_EQ(stored(db(), "Narration1", code), QStringLiteral("Cash Sale"));
        // A blank at the start of a narration becomes a plain space and is kept, whereas a voucher
        // number loses the blanks at its ends.
        EXPECT_EQ(stored(db(), "Narration2", code), QStringLiteral(" by hand"));
        EXPECT_EQ(w.header.VchNumber(), QStringLiteral("P 1"));
        // The number as a window looks it up, written either way.
        EXPECT_EQ(w.header.ValidVoucherNumber(14, 0, QStringLiteral("P 1")), code);
        EXPECT_EQ(w.header.ValidVoucherNumber(14, 0, c.Between(QStringLiteral("P"), QStringLiteral("1"))), code);
        // The number "P 1" must be free again before the next kind of blank is tried, or that save
        // would be refused as a duplicate. The lines go as well, because the counts further down
        // expect two rows in Trans2 for each voucher.
        db().execute("DELETE FROM Trans2 WHERE VchCode = ?", {qint64(code)});
        db().execute("DELETE FROM Trans1 WHERE VchCode = ?", {qint64(code)});
    }
    ASSERT_TRUE(w.save(1, 14, kMay15, "P-1", {{acc::Cash, -5}, {acc::A, 5}}));
    // The state that every refusal below must leave as it is. Each voucher counted here has two
    // lines, which is why Trans2 is compared with twice this number.
    const qint64 vouchers = count("SELECT COUNT(*) FROM Trans1");
    const struct
    {
        // The name the refusal gives the field. Both narrations go by the same one, so the message
        // alone doesn't tell which of them was at fault.
        const char* caption;
        std::function<void(VoucherWindow&, const QString&)> set;
    } fields[] = {
        {"Voucher Number", [](VoucherWindow& v, const QString& text) { v.header.setVchNumber(text); }},
        {"Reference Number", [](VoucherWindow& v, const QString& text) { v.header.setRefNumber(text); }},
        {"Narration", [](VoucherWindow& v, const QString& text) { v.header.setNarration1(text); }},
        {"Narration", [](VoucherWindow& v, const QString& text) { v.header.setNarration2(text); }},
        {"Line Description", [](VoucherWindow& v, const QString& text) { v.lines[1].narration = text; }},
    };
    for (const LookAlike::Character& c : LookAlike::Invisibles()) {
        SCOPED_TRACE(c.Name().toStdString() + " " + c.what);
        for (const auto& field : fields) {
            SCOPED_TRACE(field.caption);
            VoucherWindow v;
            v.lines = {{acc::Cash, -5}, {acc::A, 5}};
            // The header is filled step by step and Save called on it directly, so that field.set
            // can replace a single value of an otherwise good voucher just before the save. The
            // other fields must stay acceptable, or the refusal could come from one of them.
            v.header.setOperationMode(1);
            v.header.setVchType(14);
            v.header.setVchDate(kMay15);
            v.header.setVchNumber(QStringLiteral("P-2"));
            field.set(v, c.Between(QStringLiteral("P-"), QStringLiteral("1")));
            MessageScript script;
            EXPECT_FALSE(v.header.Save());
            const QString refusal = QStringLiteral("%1 Takes No Invisible Character: The Character %2 Is Not Taken.")
                                        .arg(QLatin1String(field.caption), c.Name());
            // Compared through string_view, because == on two char pointers would compare
            // addresses and not the words. A line is refused in the midst of saving the voucher,
            // so its message carries the extra sentence that a header field's refusal lacks.
            const bool line = field.caption == std::string_view("Line Description");
            EXPECT_EQ(script.texts(),
                      QStringList{line ? refusal + QStringLiteral("\r\nNothing of the voucher was saved.") : refusal});
            EXPECT_EQ(count("SELECT COUNT(*) FROM Trans1"), vouchers);
            EXPECT_EQ(count("SELECT COUNT(*) FROM Trans2"), 2 * vouchers);
            EXPECT_FALSE(v.linesSaved);
        }
    }
}

// A voucher number is stored once within its type and year, by whatever road the voucher is
// saved: the record, which every window and import saves through, looks the number up as the
// window does (one blank between words, none at either end, A to Z as a to z) and refuses a
// number another voucher holds, unless the type lets numbers stand twice.
TEST_F(VoucherTest, AVoucherNumberAnotherVoucherHoldsIsRefusedByTheRecord)
{
    // Two numbers are stored first, both written untidily: " P-1  " loses the blanks at its ends,
    // and "P  2" keeps one blank of its two. The refusals below are measured against these tidy
    // forms.
    VoucherWindow first;
    ASSERT_TRUE(first.save(1, 19, kMay15, " P-1  ", {{acc::A, -100}, {acc::Cash, 100}}));
    EXPECT_EQ(stored(db(), "VchNo", first.header.Code()), QStringLiteral("P-1"));
    VoucherWindow spaced;
    ASSERT_TRUE(spaced.save(1, 19, kMay15, "P  2", {{acc::A, -100}, {acc::Cash, 100}}));
    EXPECT_EQ(stored(db(), "VchNo", spaced.header.Code()), QStringLiteral("P 2"));
    const qint64 vouchers = count("SELECT COUNT(*) FROM Trans1");
    // The first five spellings come down to "P-1" and the last two to "P 2". In the last one a
    // space, U+2800 and another space stand in a row and count as a single blank, and the small p
    // counts as the capital.
    for (const QString& number : {QStringLiteral("P-1"), QStringLiteral("p-1"), QStringLiteral("P-1 "),
                                  QStringLiteral(" P-1"), QStringLiteral("\u00A0P-1\u3000"), QStringLiteral("P 2"),
                                  QStringLiteral("p \u2800 2")}) {
        SCOPED_TRACE(number.toStdString());
        VoucherWindow second;
        MessageScript script;
        EXPECT_FALSE(second.save(1, 19, kMay15, number, {{acc::A, -50}, {acc::Cash, 50}}));
        EXPECT_EQ(script.texts(),
                  QStringList{QStringLiteral("Voucher number %1 is already the number of another voucher of this type "
                                             "(another user may have just saved it).\r\nNothing was saved: give this "
                                             "voucher another number and save it again.")
                                  .arg(clsString::NameLine(clsString::OneLine(number).value_or(QString())))});
        EXPECT_EQ(count("SELECT COUNT(*) FROM Trans1"), vouchers);
        // Nor given by a modify of another voucher.
        MessageScript renamed;
        // The voucher in `spaced` holds "P 2" itself, and a voucher may keep its own number. For
        // the two spellings of "P 2" it therefore asks for "P-1", which `first` holds; without the
        // swap the modify would go through and the test would fail.
        const bool its = clsString::NameKey(number) == QStringLiteral("p 2");
        EXPECT_FALSE(spaced.save(2, 19, kMay15, its ? QStringLiteral("P-1") : number,
                                 {{acc::A, -100}, {acc::Cash, 100}}));
        // The script made last takes the message, although the earlier one is still in scope, so
        // the count covers the modify alone.
        EXPECT_EQ(renamed.texts().size(), 1);
        EXPECT_EQ(stored(db(), "VchNo", spaced.header.Code()), QStringLiteral("P 2"));
    }
    // A voucher saved again keeps its own number; another type has numbers of its own.
    EXPECT_TRUE(first.save(2, 19, kMay15, "p-1", {{acc::A, -100}, {acc::Cash, 100}}));
    VoucherWindow receipt;
    EXPECT_TRUE(receipt.save(1, 14, kMay15, "P-1", {{acc::Cash, -100}, {acc::A, 100}}));
    // A type that lets numbers stand twice takes it.
    db().execute("UPDATE PrintConfig SET S53 = 'Allow' WHERE MasterType = 19 AND MasterCode = 1");
    // Read back because an UPDATE that matches no row raises no error. Without this check a
    // missing configuration row would show up only as a refused save further down, far from its
    // cause.
    const auto twiceRow = [this] {
        return db().scalar("SELECT S53 FROM PrintConfig WHERE MasterType = 19 AND MasterCode = 1").toString();
    };
    ASSERT_EQ(twiceRow(), QStringLiteral("Allow"));
    VoucherWindow twice;
    EXPECT_TRUE(twice.save(1, 19, kMay15, "P-1", {{acc::A, -50}, {acc::Cash, 50}}));
    // `first` was last saved as "p-1" and still counts here beside the new "P-1". The receipt with
    // the same number is of type 14 and stays out.
    EXPECT_EQ(count("SELECT COUNT(*) FROM Trans1 WHERE VchType = 19 AND VchNo = 'P-1'"), 2);
}

// R-1 is saved after R-2, so the order of the codes and the order of the numbers differ. The next
// number is the highest value plus one, 2 + 1 = 3; going by the voucher saved last would give 2.
TEST_F(VoucherTest, NextNumberFollowsNumbersWithSeparators)
{
    VoucherWindow w;
    ASSERT_TRUE(w.save(1, 14, kMay15, "R-2", {{acc::Cash, -5}, {acc::A, 5}}));
    ASSERT_TRUE(w.save(1, 14, kMay15, "R-1", {{acc::Cash, -5}, {acc::A, 5}}));
    EXPECT_EQ(w.header.NextVoucherNumber(14, 0), 3);
    // R-1 comes before R-2 on the same day.
    w.header.GetFirst();
    EXPECT_EQ(w.header.VchNumber(), QStringLiteral("R-1"));
    w.header.GetNext();
    EXPECT_EQ(w.header.VchNumber(), QStringLiteral("R-2"));
}

TEST_F(VoucherTest, CodesRunOverAllTypesAndAModifyRaisesTheStamp)
{
    // The codes 1 and 2 are written out below, which holds only if the table starts empty.
    ASSERT_EQ(count("SELECT COUNT(*) FROM Trans1"), 0);
    VoucherWindow w;
    ASSERT_TRUE(w.save(1, 19, kMay15, "1", {{acc::A, -100}, {acc::Cash, 100}}));
    EXPECT_EQ(w.header.Code(), 1);
    VoucherWindow other;
    ASSERT_TRUE(other.save(1, 14, kMay15, "1", {{acc::Cash, -100}, {acc::A, 100}}));
    EXPECT_EQ(other.header.Code(), 2);
    EXPECT_EQ(stored(db(), "Stamp", 1), QStringLiteral("1"));
    EXPECT_EQ(stored(db(), "CreatedBy", 1), QStringLiteral("Asha"));

    // The user changes between the first save and the modify. CreatedBy has to stay with Asha
    // while ModifiedBy takes Ravi, so a modify that rewrote the whole row with the current user
    // would be caught.
    company->UserMaster().setName1(QStringLiteral("Ravi"));
    w.header.setNarration1(QStringLiteral("changed"));
    ASSERT_TRUE(w.save(2, 19, kMay15, "1", {{acc::A, -100}, {acc::Cash, 100}}));
    EXPECT_EQ(w.header.Code(), 1);
    // The stamp starts at 1 and goes up by one with the modify, while the code stays 1 and no
    // further row appears.
    EXPECT_EQ(stored(db(), "Stamp", 1), QStringLiteral("2"));
    EXPECT_EQ(stored(db(), "CreatedBy", 1), QStringLiteral("Asha"));
    EXPECT_EQ(stored(db(), "ModifiedBy", 1), QStringLiteral("Ravi"));
    EXPECT_EQ(stored(db(), "Narration1", 1), QStringLiteral("changed"));
    EXPECT_EQ(count("SELECT COUNT(*) FROM Trans1"), 2);
}

TEST_F(VoucherTest, LinesPostTheirMonthAndARepostReplacesIt)
{
    VoucherWindow w;
    ASSERT_TRUE(w.save(1, 16, kMay15, "1", {{acc::A, -1000, acc::B}, {acc::B, 1000, acc::A}}));
    EXPECT_TRUE(w.linesSaved);
    const long code = w.header.Code();
    EXPECT_EQ(rows(code), (QStringList{QStringLiteral("1:6101:-1000:6102:2"), QStringLiteral("2:6102:1000:6101:2")}));
    // A date in May posts to month slot 3 and one in June to slot 4, so the slot is not the
    // calendar month's number.
    EXPECT_EQ(month(acc::A, 3), -1000);
    EXPECT_EQ(month(acc::B, 3), 1000);

    // The modify has to take the old amounts out before it posts the new ones. If it only added,
    // account A would stand at -1000 - 1500 = -2500 instead of -1500.
    ASSERT_TRUE(w.save(2, 16, kMay15, "1", {{acc::A, -1500, acc::B}, {acc::B, 1500, acc::A}}));
    EXPECT_EQ(month(acc::A, 3), -1500);
    EXPECT_EQ(month(acc::B, 3), 1500);

    // Only the date changes, so the same amounts must leave May and arrive in June. Taking them
    // out by the new date instead of the stored one would leave May at -1500.
    ASSERT_TRUE(w.save(2, 16, QDate(2007, 6, 1), "1", {{acc::A, -1500, acc::B}, {acc::B, 1500, acc::A}}));
    EXPECT_EQ(month(acc::A, 3), 0);
    EXPECT_EQ(month(acc::B, 3), 0);
    EXPECT_EQ(month(acc::A, 4), -1500);
    EXPECT_EQ(month(acc::B, 4), 1500);
    EXPECT_EQ(count("SELECT COUNT(*) FROM Trans2"), 2);
}

TEST_F(VoucherTest, ContraOfEachLineIsTheFirstAccountOnTheOtherSide)
{
    // A and B are debits, and the first credit is C, so both get C. C is a credit, and the first
    // debit is A, so it gets A and not B. The result keeps the order of the lines.
    const auto contras =
        clsTransVoucherDetail::ContraAccounts({{acc::A, -500}, {acc::B, -300}, {acc::C, 800}});
    EXPECT_EQ(contras, (std::vector<long>{acc::C, acc::C, acc::A}));
    // No line on the other side: no contra.
    EXPECT_EQ(clsTransVoucherDetail::ContraAccounts({{acc::A, -500}}), (std::vector<long>{0}));
}

// A line stored without an amount posts nothing and is proposed on neither side: the account
// proposed against the party is the one its earliest voucher really paid from.
TEST_F(VoucherTest, TheProposedAccountIsNeverALineWithoutAmount)
{
    VoucherWindow w;
    // The bank line without an amount stands before the cash line, so a search that took the first
    // line other than the party's would propose the bank.
    ASSERT_TRUE(w.save(1, 19, kMay15, "P1", {{acc::A, -500, acc::Bank}, {acc::Bank, 0, acc::A}, {acc::Cash, 500, acc::A}}));
    EXPECT_EQ(w.header.AccountDefaultName(acc::A, 19, QStringLiteral("C")), QStringLiteral("Petty Cash"));
    // The one debit of this voucher is the party's own line, and a party is not proposed against
    // itself, so the name comes back empty.
    EXPECT_EQ(w.header.AccountDefaultName(acc::A, 19, QStringLiteral("D")), QString());
}

TEST_F(VoucherTest, ALineThatFailsLeavesNothingOfTheVoucher)
{
    VoucherWindow w;
    ASSERT_TRUE(w.save(1, 16, kMay15, "1", {{acc::A, -100}, {acc::B, 100}}));
    MessageScript script({0, 0});
    // The second line names no account: the voucher's save fails whole, the old lines stay.
    w.header.setNarration1(QStringLiteral("new"));
    // Account 0 stands for no account. The first line is good and carries a new amount, so the
    // checks below would show -200 if it stayed behind when the second line failed.
    EXPECT_FALSE(w.save(2, 16, kMay15, "1", {{acc::A, -200}, {0, 200}}));
    EXPECT_EQ(rows(w.header.Code()), (QStringList{QStringLiteral("1:6101:-100:0:2"), QStringLiteral("2:6102:100:0:2")}));
    EXPECT_EQ(month(acc::A, 3), -100);
    // The changed narration belongs to the header, so its absence shows that header and lines are
    // undone together, not the lines alone.
    EXPECT_EQ(stored(db(), "Narration1", w.header.Code()), QString());

    // A new voucher that fails takes no code.
    EXPECT_FALSE(w.save(1, 16, kMay15, "2", {{0, 5}}));
    EXPECT_EQ(count("SELECT COUNT(*) FROM Trans1"), 1);
    EXPECT_EQ(script.texts().at(0),
              QStringLiteral("Line 2 could not be saved: the row has no account of its own.\r\nNothing of the voucher was saved."));
}

// Either handler can stop the save by setting Cancel, which it gets by reference. Each turn uses a
// window of its own, so the handler of the first turn can't cause the refusal in the second.
TEST_F(VoucherTest, AWindowThatRefusesWritesNothing)
{
    for (bool atValidate : {true, false}) {
        VoucherWindow w;
        if (atValidate)
            w.header.Events().ValidateControl = [](bool& Cancel) { Cancel = true; };
        else
            w.header.Events().ControlToClass = [](bool& Cancel) { Cancel = true; };
        EXPECT_FALSE(w.save(1, 19, kMay15, "1", {{acc::A, -1}, {acc::Cash, 1}}));
        EXPECT_EQ(count("SELECT COUNT(*) FROM Trans1"), 0);
        EXPECT_EQ(count("SELECT COUNT(*) FROM Trans2"), 0);
    }
}

TEST_F(VoucherTest, LoadFillsTheHeaderAndLinesAndAGoneVoucherIsReported)
{
    VoucherWindow w;
    w.header.setRefNumber(QStringLiteral("CHQ 7"));
    // An empty reference date is stored as NULL and loads again as an empty string. The check
    // below asks for isNull, since toString would give the same text for a NULL and for an empty
    // string.
    w.header.setRefDate(QString());
    w.header.setNarration2(QStringLiteral("second"));
    ASSERT_TRUE(w.save(1, 19, kMay15, "P/9", {{acc::A, -50, acc::Cash, "rent"}, {acc::Cash, 50, acc::A}}));
    const long code = w.header.Code();
    EXPECT_TRUE(db().scalar("SELECT RefDate FROM Trans1 WHERE VchCode = ?", {qint64(code)}).isNull());

    VoucherWindow reader;
    // Counts how often the record tells its window to show itself: once for the load that succeeds
    // and not again for the one that fails.
    int shown = 0;
    reader.header.Events().ClassToControl = [&] { ++shown; };
    reader.header.setCode(code);
    // Without a series row the voucher loads all the same.
    EXPECT_TRUE(reader.header.Load1());
    EXPECT_EQ(shown, 1);
    EXPECT_EQ(reader.header.VchNumber(), QStringLiteral("P/9"));
    EXPECT_EQ(reader.header.VchDate(), kMay15);
    EXPECT_EQ(reader.header.RefDate(), QString());
    EXPECT_EQ(reader.header.RefNumber(), QStringLiteral("CHQ 7"));
    EXPECT_EQ(reader.header.Narration2(), QStringLiteral("second"));
    ASSERT_EQ(reader.loaded.size(), 2u);
    EXPECT_EQ(reader.loaded[0].amount, -50);
    EXPECT_EQ(reader.loaded[0].narration, QStringLiteral("rent"));

    // A failed load empties the record as well as returning false, so the voucher read before
    // can't be mistaken for the missing one. ClassToControl isn't raised, so a window must act on
    // the return value to clear what it shows.
    reader.header.setCode(999);
    EXPECT_FALSE(reader.header.Load1());
    EXPECT_EQ(shown, 1);
    EXPECT_EQ(reader.header.VchNumber(), QString());
    EXPECT_FALSE(reader.header.VchDate().isValid());
}

TEST_F(VoucherTest, NextAndPreviousStepByDateNumberValueAndCode)
{
    VoucherWindow w;
    const struct
    {
        QDate date;
        // Saved in this order, they get the codes 1 to 4, but stepping goes by date first and then
        // by the number's value: 5, A/12, 13, and last the 1 of the next day. Sorted as text, "13"
        // would come before "5".
        const char* number;
    } vouchers[] = {{kMay15, "A/12"}, {kMay15, "13"}, {kMay15, "5"}, {QDate(2007, 5, 16), "1"}};
    for (const auto& v : vouchers)
        ASSERT_TRUE(w.save(1, 16, v.date, QString::fromLatin1(v.number), {{acc::A, -1}, {acc::B, 1}}));
    w.header.setCode(1);
    w.header.Load1();
    ASSERT_EQ(w.header.VchNumber(), QStringLiteral("A/12"));
    w.header.GetNext();
    EXPECT_EQ(w.header.VchNumber(), QStringLiteral("13"));
    w.header.GetNext();
    EXPECT_EQ(w.header.VchNumber(), QStringLiteral("1"));
    // At the last voucher GetNext returns false and leaves the record where it is, so the steps
    // back start from "1" and not from an empty record.
    EXPECT_FALSE(w.header.GetNext());
    EXPECT_EQ(w.header.VchNumber(), QStringLiteral("1"));
    w.header.GetPrevious();
    EXPECT_EQ(w.header.VchNumber(), QStringLiteral("13"));
    w.header.GetPrevious();
    EXPECT_EQ(w.header.VchNumber(), QStringLiteral("A/12"));
    w.header.GetPrevious();
    EXPECT_EQ(w.header.VchNumber(), QStringLiteral("5"));
}

TEST_F(VoucherTest, EntryMemoryRemembersTheTypeDateAndNarrations)
{
    clsDataManager& h = hub();
    // The window's reads create the rows the save updates.
    for (const char* type : {"LastEntry", "LastNarration1", "LastNarration2"})
        h.GetEntryConfig(QString::fromLatin1(type), QStringLiteral("Jrnl"));
    // Nothing is remembered before the first save. This value is kept under an empty second key,
    // since it concerns the last type used, while the others belong to one type.
    EXPECT_EQ(h.GetEntryConfig(QStringLiteral("LastVoucher"), QString()), QString());
    VoucherWindow w;
    // The blanks at both ends are there to be dropped: the memory gives back "first".
    w.header.setNarration1(QStringLiteral("  first  "));
    w.header.setNarration2(QStringLiteral("second"));
    ASSERT_TRUE(w.save(1, 16, kMay15, "1", {{acc::A, -1}, {acc::B, 1}}));
    EXPECT_EQ(h.GetEntryConfig(QStringLiteral("LastVoucher"), QString()), QStringLiteral("16"));
    EXPECT_EQ(h.GetEntryConfig(QStringLiteral("LastEntry"), QStringLiteral("Jrnl")), QStringLiteral("15-05-2007"));
    EXPECT_EQ(h.GetEntryConfig(QStringLiteral("LastNarration1"), QStringLiteral("Jrnl")), QStringLiteral("first"));
    EXPECT_EQ(h.GetEntryConfig(QStringLiteral("LastNarration2"), QStringLiteral("Jrnl")), QStringLiteral("second"));
}

TEST_F(VoucherTest, FrozenVouchersAreNeitherSavedChangedNorDeleted)
{
    VoucherWindow w;
    ASSERT_TRUE(w.save(1, 19, kMay15, "1", {{acc::A, -10}, {acc::Cash, 10}}));
    // The freeze date is set only after the voucher is stored, because a voucher dated before it
    // would be refused from the start.
    ASSERT_TRUE(company->SaveDataFreezeDate(QDate(2007, 6, 1)));
    MessageScript script({0, 0, 0});
    EXPECT_FALSE(w.save(1, 19, kMay15, "2", {{acc::A, -10}, {acc::Cash, 10}}));
    // The new date lies after the freeze, yet the modify is refused because the stored voucher is
    // dated in May. Checking only the date typed in would let a frozen voucher be moved out of its
    // period.
    EXPECT_FALSE(w.save(2, 19, QDate(2007, 7, 1), "1", {{acc::A, -10}, {acc::Cash, 10}}));
    EXPECT_FALSE(w.header.Delete());
    clsTransVoucherDetail lines;
    EXPECT_FALSE(lines.DeleteVoucher(1));
    // Four calls are refused but three messages come, so one of the refusals is silent and a
    // caller has to go by the return value.
    EXPECT_EQ(script.texts().size(), 3);
    EXPECT_TRUE(script.texts().at(0).startsWith(QStringLiteral("Voucher Date 15-05-2007 is before the Data Freeze Date")));
    EXPECT_EQ(count("SELECT COUNT(*) FROM Trans1"), 1);
    EXPECT_EQ(count("SELECT COUNT(*) FROM Trans2"), 2);
    EXPECT_EQ(month(acc::A, 3), -10);
}

TEST_F(VoucherTest, AListOfFrozenVouchersDeletesNothingAndSaysSo)
{
    VoucherWindow w;
    ASSERT_TRUE(w.save(1, 19, kMay15, "1", {{acc::A, -10}, {acc::Cash, 10}}));
    const long frozen = w.header.Code();
    ASSERT_TRUE(w.save(1, 19, QDate(2007, 7, 1), "2", {{acc::A, -20}, {acc::Cash, 20}}));
    const long open = w.header.Code();
    ASSERT_TRUE(company->SaveDataFreezeDate(QDate(2007, 6, 1)));
    clsTransVoucherDetail lines;
    MessageScript script;
    // True means that something was deleted. With only a frozen voucher in the list the answer is
    // false with one message, while the mixed list below returns true although the frozen voucher
    // stays.
    EXPECT_FALSE(lines.DeleteVoucherList(QString::number(frozen)));
    EXPECT_EQ(script.texts().size(), 1);
    EXPECT_EQ(count("SELECT COUNT(*) FROM Trans2"), 4);
    EXPECT_EQ(month(acc::A, 3), -10);
    // With a voucher that may go, that one goes.
    EXPECT_TRUE(lines.DeleteVoucherList(QStringLiteral("%1,%2").arg(frozen).arg(open)));
    EXPECT_EQ(count("SELECT COUNT(*) FROM Trans1"), 1);
    EXPECT_EQ(count("SELECT COUNT(*) FROM Trans2"), 2);
}

TEST_F(VoucherTest, LinesOfAVoucherWithoutLinesRaiseNothing)
{
    clsTransVoucherDetail lines;
    int loaded = 0, shown = 0;
    // Neither event comes for a code without lines, so a window can't count on them to empty its
    // grid; the false from Load1 is the sign to go by.
    lines.Events().Loaded = [&] { ++loaded; };
    lines.Events().ClassToControl = [&] { ++shown; };
    lines.setCode(999);
    EXPECT_FALSE(lines.Load1());
    EXPECT_EQ(loaded, 0);
    EXPECT_EQ(shown, 0);
}

TEST_F(VoucherTest, DeleteTakesTheWholeVoucherOutOfTheBooks)
{
    VoucherWindow w;
    ASSERT_TRUE(w.save(1, 14, kMay15, "1", {{acc::Cash, -70}, {acc::A, 70}}));
    const long code = w.header.Code();
    // Put in by hand so that the delete has a row of Trans3 to take along; the count of that table
    // would otherwise prove little.
    db().execute("INSERT INTO Trans3 (RecType, VchCode, RefCode, MasterCode1, Value1) VALUES (1, ?, 1, ?, 70)",
                 {qint64(code), acc::A});
    bool deleted = false;
    w.header.Events().Deleted = [&] { deleted = true; };
    EXPECT_TRUE(w.header.Delete());
    EXPECT_TRUE(deleted);
    EXPECT_EQ(count("SELECT COUNT(*) FROM Trans1"), 0);
    EXPECT_EQ(count("SELECT COUNT(*) FROM Trans2"), 0);
    EXPECT_EQ(count("SELECT COUNT(*) FROM Trans3"), 0);
    EXPECT_EQ(month(acc::A, 3), 0);
    // Gone already: nothing to delete, no event.
    deleted = false;
    // The same window asks again for a voucher that is gone. The flag is reset first, or the event
    // of the first delete would pass for a second one.
    EXPECT_FALSE(w.header.Delete());
    EXPECT_FALSE(deleted);
}

TEST_F(VoucherTest, DeletingByCodeAsksThePasswordAndRefusesBadLists)
{
    VoucherWindow w;
    for (int i = 1; i <= 3; ++i)
        ASSERT_TRUE(w.save(1, 19, kMay15, QString::number(i), {{acc::A, -double(i)}, {acc::Cash, double(i)}}));
    clsTransVoucherDetail lines;
    // The callback is asked before anything is deleted, and its false leaves the voucher in place.
    EXPECT_FALSE(lines.DeleteVoucher(1, [] { return false; }));
    EXPECT_EQ(count("SELECT COUNT(*) FROM Trans1"), 3);
    EXPECT_TRUE(lines.DeleteVoucher(1, [] { return true; }));
    EXPECT_EQ(count("SELECT COUNT(*) FROM Trans1 WHERE VchCode = 1"), 0);

    int asked = 0;
    const auto ask = [&] {
        ++asked;
        return true;
    };
    // The opening bill-by-bill references of 2007 are kept under the code -2007.
    db().execute("INSERT INTO Trans3 (RefCode, RecType, VchCode, MasterCode1, RefNo) VALUES (1, 1, -2007, ?, 'OP/1')",
                 {acc::A});
    // One bad entry refuses the whole list: "2,x" doesn't delete voucher 2 either. Codes must be
    // whole numbers above zero, which keeps the negative code of the opening references out of
    // reach. The list is checked before the password is asked, so `asked` stays 0.
    for (const char* bad : {"", "2,x", "2; DELETE FROM Master", "2,,3", "-2007", "2, -2007", "0", "2.5"})
        EXPECT_FALSE(lines.DeleteVoucherList(QString::fromLatin1(bad), ask)) << bad;
    EXPECT_EQ(asked, 0);
    EXPECT_EQ(count("SELECT COUNT(*) FROM Trans3 WHERE VchCode = -2007"), 1);
    // A blank after the comma is accepted, and the password is asked once for the list, not once
    // for each voucher.
    EXPECT_TRUE(lines.DeleteVoucherList(QStringLiteral("2, 3"), ask));
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(count("SELECT COUNT(*) FROM Trans1"), 0);
    EXPECT_EQ(count("SELECT COUNT(*) FROM Trans2"), 0);
    EXPECT_EQ(month(acc::A, 3), 0);
    EXPECT_EQ(month(acc::Cash, 3), 0);
}

TEST_F(VoucherTest, ListOfATypeShowsEachVoucherByItsFirstLine)
{
    VoucherWindow w;
    // Set once, yet both vouchers listed below show it, because the window's header keeps its
    // narration from one save to the next.
    w.header.setNarration1(QStringLiteral("n1"));
    ASSERT_TRUE(w.save(1, 19, QDate(2007, 5, 20), "7", {{acc::A, -12.5}, {acc::Cash, 12.5}}));
    ASSERT_TRUE(w.save(1, 19, kMay15, "30", {{acc::B, -4}, {acc::Cash, 4}}));
    ASSERT_TRUE(w.save(1, 14, kMay15, "1", {{acc::Cash, -4}, {acc::B, 4}}));
    clsTransVoucherDetail lines;
    const auto list = [&](long from, long to, const QDate& start, const QDate& end) {
        QStringList out;
        // The recordset can be null, so the loop tests it before reading. `from` skips that many
        // vouchers in date order: with 1, the one of 15 May drops out and the one of 20 May
        // remains. Invalid dates set no bounds.
        auto rs = lines.GetState(19, 0, start, end, from, to);
        for (; rs && !rs->isEOF(); rs->MoveNext())
            out << QStringLiteral("%1|%2|%3|%4|%5").arg(rs->Value(0).toString(), rs->Value(1).toString(),
                                                         rs->Value(2).toString(), rs->Value(3).toString(),
                                                         rs->Value(6).toString());
        return out;
    };
    // The later date was saved first, so the order shown comes from the date and not from the
    // code. The amount is the first line's without its sign, -12.5 as 12.50, and the voucher of
    // type 14 is left out.
    EXPECT_EQ(list(0, 25, kMay15, QDate(2007, 5, 31)),
              (QStringList{"15-05-2007|30|Account B|4.00|n1", "20-05-2007|7|Account A|12.50|n1"}));
    EXPECT_EQ(list(1, 10, {}, {}), (QStringList{"20-05-2007|7|Account A|12.50|n1"}));
    EXPECT_EQ(list(0, 0, QDate(2007, 5, 16), QDate(2007, 5, 31)).size(), 1);
}

TEST_F(VoucherTest, LookUpsOfTheEntryWindow)
{
    VoucherWindow w;
    ASSERT_TRUE(w.save(1, 14, QDate(2007, 5, 10), "R1", {{acc::Cash, -100}, {acc::A, 100}}));
    w.header.setNarration1(QStringLiteral("from A"));
    w.header.setNarration2(QStringLiteral("second line"));
    ASSERT_TRUE(w.save(1, 14, kMay15, "R2", {{acc::Bank, -100}, {acc::A, 100}}));
    ASSERT_TRUE(w.save(1, 19, QDate(2007, 6, 2), "P1", {{acc::A, -100}, {acc::Cash, 100}}));

    EXPECT_EQ(w.header.LastCreateVoucherNumber(14, 0), QStringLiteral("R2"));
    EXPECT_EQ(w.header.LastCreateVoucherNumber(15, 0), QString());
    // The date comes with slashes here, whereas the entry memory keeps it with dashes. A type
    // without vouchers gives an empty string.
    EXPECT_EQ(w.header.GetLastEntryDate(14), QStringLiteral("15/05/2007"));
    EXPECT_EQ(w.header.GetLastEntryDate(15), QString());
    EXPECT_EQ(w.header.GetLastNarrationAcc(acc::A, 14, 1), QStringLiteral("from A"));
    EXPECT_EQ(w.header.GetLastNarrationAcc(acc::A, 14, 2), QStringLiteral("second line"));
    EXPECT_EQ(w.header.DuplicateVoucherNumber(14), QStringLiteral("Ask for"));
    // Deleted first so that the row put in next is the only one for this type, whatever the table
    // held before.
    db().execute("DELETE FROM PrintConfig WHERE MasterCode = 1 AND MasterType = 15");
    db().execute("INSERT INTO PrintConfig (MasterCode, MasterType, S53) VALUES (1, 15, 'Not Allow')");
    EXPECT_EQ(w.header.DuplicateVoucherNumber(15), QStringLiteral("Not Allow"));

    // The earliest receipt with account A had cash on the debit side.
    long proposed = 0;
    w.header.Events().AccountDefaultName = [&](long& code, QString&, QString&) { proposed = code; };
    EXPECT_EQ(w.header.AccountDefaultName(acc::A, 14, QStringLiteral("D")), QStringLiteral("Petty Cash"));
    EXPECT_EQ(proposed, acc::Cash);
    // Reset because the event isn't raised when there is nothing to propose; the code of the
    // earlier call would otherwise remain and hide that.
    proposed = 0;
    EXPECT_EQ(w.header.AccountDefaultName(acc::A, 14, QStringLiteral("C")), QString());
    EXPECT_EQ(w.header.AccountDefaultName(acc::C, 14, QStringLiteral("D")), QString());
    EXPECT_EQ(proposed, 0);

    QStringList last;
    w.header.Events().LoadLastVouhcerDetail = [&](QString& date, QString& number, QString& name, double& amount,
                                                  long& code) {
        last << QStringLiteral("%1 %2 %3 %4 %5").arg(date, number, name).arg(amount).arg(code);
    };
    w.header.LoadLastVouhcerDetail(14, 0, 0);
    // The latest voucher comes first. Each entry names the account on the cash or bank side, with
    // the amount shown as 100 although the line holds -100, and ends with the voucher's code.
    EXPECT_EQ(last, (QStringList{"15/05/2007 R2 State Bank 100 2", "10/05/2007 R1 Petty Cash 100 1"}));
}

// The accounts offered by type, side and row (row 2 is where receipts and payments take
// their cash or bank account and sales vouchers their sales account).
TEST_F(VoucherTest, AccountsOfferedByTypeSideAndRow)
{
    // The loop below walks this list, so each expected list has to keep its order, and an account
    // missing here can't turn up in a result.
    const QList<qint32> all{acc::A,  acc::C,     acc::Cash,    acc::Bank,      acc::OD,  acc::Stock, acc::PL,
                            acc::Sales, acc::Purch, acc::Expense, acc::Duty, acc::Capital};
    const struct
    {
        long type;
        const char* side;
        int row;
        // Lets type 16 take cash accounts. The case with it set offers the whole list; the one
        // without it, on the other side, leaves out cash, bank, OD and stock.
        bool cashInJournal;
        QList<qint32> offered;
    } cases[] = {
        {14, "C", 1, false, {acc::A, acc::C, acc::PL, acc::Sales, acc::Purch, acc::Expense, acc::Duty, acc::Capital}},
        {14, "D", 2, false, {acc::Cash, acc::Bank, acc::OD}},
        {14, "D", 3, false, {acc::A, acc::C, acc::Cash, acc::Bank, acc::OD, acc::Sales, acc::Purch, acc::Expense, acc::Duty,
                             acc::Capital}},
        {15, "", 1, false, {acc::Cash, acc::Bank, acc::OD}},
        {16, "D", 1, true, all},
        {16, "C", 1, false, {acc::A, acc::C, acc::PL, acc::Sales, acc::Purch, acc::Expense, acc::Duty, acc::Capital}},
        {17, "D", 1, false, {acc::A, acc::C}},
        {17, "C", 2, false, {acc::A, acc::C, acc::Cash, acc::Bank, acc::OD, acc::PL, acc::Sales, acc::Purch, acc::Expense,
                             acc::Duty, acc::Capital}},
        {18, "C", 1, false, {acc::A, acc::C}},
        {19, "C", 2, false, {acc::Cash, acc::Bank, acc::OD}},
        {19, "D", 1, false, {acc::A, acc::C, acc::PL, acc::Sales, acc::Purch, acc::Expense, acc::Duty, acc::Capital}},
        {27, "C", 2, false, {acc::Sales}},
        {27, "C", 3, false, {acc::Sales, acc::Expense, acc::Duty}},
        {27, "D", 1, false, {acc::A, acc::C, acc::Cash}},
        {28, "D", 1, false, {acc::Purch}},
        {29, "D", 1, false, {acc::Sales}},
        {30, "C", 2, false, {acc::Purch}},
    };
    for (const auto& c : cases) {
        const clsVoucherAccountRules rules(c.type, QString::fromLatin1(c.side), c.row, c.cashInJournal);
        QList<qint32> offered;
        for (qint32 code : all)
            if (rules.Offers(db().scalar("SELECT CodeString FROM Master WHERE Code = ?", {code}).toString()))
                offered << code;
        EXPECT_EQ(offered, c.offered) << c.type << " " << c.side << " " << c.row;
    }
    // Type 9 has no rule of its own among those checked here, and the mode says so instead of
    // offering an empty list.
    EXPECT_EQ(clsVoucherAccountRules(9, "D", 1, false).RuleMode(), clsVoucherAccountRules::Mode::Unchanged);
}

} // namespace
