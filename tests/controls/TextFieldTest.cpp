/*
 * Drives SmartTextBox fields with simulated keys, clicks and clipboard pastes, and checks their
 * text, colour, alignment, focus and messages. Tests that type build an EntryWindow, add fields,
 * show it active and then enter a field, in that order, because keys and focus need an active
 * window. Tests of values alone put a bare field on the stack and pass values through
 * modEntryFunction::TextBox_Let and TextBox_Get. In both, the tag given to the field selects its
 * rules for typing, formatting and reading. Company settings and the remembered date are state
 * outside the fields, so a test that depends on them sets them first.
 */
#include "ControlsFixture.h"
#include "support/MessageScript.h"

#include <QClipboard>
#include <QToolTip>

namespace {

// One row follows a field through entry, typing and leaving. In the first row 1,23,456.50 loses
// its grouping on entry (123456.5), no key is typed, and Tab puts the grouping back.
struct TypingCase
{
    const char* tag;
    const char* initial;
    const char* onEntry;  // text once the field has the focus
    const char* keys;     // typed after entry
    const char* typed;    // text after typing
    const char* onLeave;  // text after Tab to the next field
    // In the table number tags go from 0 to 1 on leaving, the date tag A goes from 1 to 0, and
    // word and text tags stay at 0.
    int alignWhileEditing;
    int alignAfterLeaving;
};

class Typing : public ControlsTest, public ::testing::WithParamInterface<TypingCase>
{
};

// The initial text is set before the window is shown, so entry finds it as a finished text. The
// second field is there to give Tab a place to go; without it the leaving half could not be
// checked.
TEST_P(Typing, EntryKeysAndLeavingFollowTheTag)
{
    const TypingCase& c = GetParam();
    EntryWindow w;
    SmartTextBox* field = w.AddField("txtSmartText_0", QString::fromLatin1(c.tag));
    SmartTextBox* next = w.AddField("txtSmartText_1", "P");
    field->setText(QString::fromLatin1(c.initial));
    // A fatal check, since keys typed into a window that is not active would make the later checks
    // fail for the wrong reason.
    ASSERT_TRUE(w.ShowActive());
    EntryWindow::Enter(field);
    ASSERT_TRUE(field->hasFocus());
    EXPECT_EQ(field->Text(), QString::fromLatin1(c.onEntry));
    EXPECT_EQ(field->BackColor(), 0xFFFFC0u);
    EXPECT_EQ(field->Alignment(), c.alignWhileEditing);
    // The first key after entry replaces the old text: 5 and then 7 gives 7, not 57. The rows
    // tagged C00G and 000G append instead: 12 and then 3 gives 123, ab and then c gives abc.
    QTest::keyClicks(field, QString::fromLatin1(c.keys));
    EXPECT_EQ(field->Text(), QString::fromLatin1(c.typed));
    QTest::keyClick(field, Qt::Key_Tab);
    EXPECT_TRUE(next->hasFocus());
    // Leaving brings the text into its finished form: 7 becomes 7.00 under C, an emptied amount
    // becomes 0.00, and P drops the trailing blank of "ram ".
    EXPECT_EQ(field->Text(), QString::fromLatin1(c.onLeave));
    EXPECT_EQ(field->BackColor(), 0xFFFFFFu);
    EXPECT_EQ(field->Alignment(), c.alignAfterLeaving);
}

// A decimal too many is dropped, not rounded: 12.345 under C gives 12.34. A refused second point
// lets later digits through (12..5 gives 12.5), but a point refused by a whole-number field also
// shuts out the digits behind it: 2.5 under N0 gives 2, not 25. A refused first key still clears
// the old text, as the Q row with "a" shows. NN keeps leading zeros. D turns 0 into Debit and 1
// into Credit and ignores z. The empty tag capitalises each word and lowers the rest, so RAM
// becomes Ram.
INSTANTIATE_TEST_SUITE_P(
    Tags, Typing,
    ::testing::Values(
        TypingCase{"C", "1,23,456.50", "123456.5", "", "123456.5", "1,23,456.50", 0, 1},
        TypingCase{"C", "0.00", "", "", "", "0.00", 0, 1},
        TypingCase{"C", "5", "5", "7", "7", "7.00", 0, 1},
        TypingCase{"C", "1,000.00", "1000", "12.345", "12.34", "12.34", 0, 1},
        TypingCase{"C", "", "", "12..5", "12.5", "12.50", 0, 1},
        TypingCase{"C00G", "12.00", "12", "3", "123", "123.00", 0, 1},
        TypingCase{"Q", "1.00", "1", "a", "", "0.00", 0, 1},
        TypingCase{"R", "", "", "1234.5", "1234.5", "1,234.500", 0, 1},
        TypingCase{"N", "0", "", "1234", "1234", "1,234", 0, 1},
        TypingCase{"N", "5", "5", "12a3", "123", "123", 0, 1},
        TypingCase{"N0", "", "", "2.5", "2", "2", 0, 1},
        TypingCase{"N", "", "", "12.345", "12", "12", 0, 1},
        TypingCase{"NN", "", "", "00123", "00123", "00123", 0, 1},
        TypingCase{"A", "", "", "15/4x", "15/4", "15/4", 1, 0},
        TypingCase{"D", "Credit", "Credit", "0", "Debit", "Debit", 0, 0},
        TypingCase{"D", "Debit", "Debit", "1", "Credit", "Credit", 0, 0},
        TypingCase{"D", "Debit", "Debit", "z", "Debit", "Debit", 0, 0},
        TypingCase{"Y", "Yes", "Yes", "x", "No", "No", 0, 0},
        TypingCase{"Y", "No", "No", "t", "Yes", "Yes", 0, 0},
        TypingCase{"T", "False", "False", "y", "True", "True", 0, 0},
        TypingCase{"U", "", "", "ram", "RAM", "RAM", 0, 0},
        TypingCase{"P", "old", "old", "ram ", "ram ", "ram", 0, 0},
        TypingCase{"", "", "", "ram kumar", "Ram Kumar", "Ram Kumar", 0, 0},
        TypingCase{"", "", "", "RAM", "Ram", "Ram", 0, 0},
        TypingCase{"a", "", "", "ram", "Ram", "Ram", 0, 0},
        TypingCase{"G", "ab", "ab", "c", "C", "C", 0, 0},
        TypingCase{"000G", "ab", "ab", "c", "abc", "abc", 0, 0}));

// Three fields of different kinds, text, amount and word, added in the order a, b, c. The tests
// rely on that order: Return and Down go towards c, Up and a Backspace at the start go towards a.
class FieldKeys : public ControlsTest
{
protected:
    // The base set-up runs before any field is made. A failed ASSERT here makes the framework skip
    // the test body, so the tests may use the three pointers without checking them.
    void SetUp() override
    {
        ControlsTest::SetUp();
        a = w.AddField("txtSmartText_0", "P");
        b = w.AddField("txtSmartText_1", "C");
        c = w.AddField("txtSmartText_2", "Y");
        ASSERT_TRUE(w.ShowActive());
    }
    EntryWindow w;
    SmartTextBox* a = nullptr;
    SmartTextBox* b = nullptr;
    SmartTextBox* c = nullptr;
};

TEST_F(FieldKeys, EnterAndDownMoveOnUpMovesBack)
{
    EntryWindow::Enter(a);
    QTest::keyClick(a, Qt::Key_Return);
    EXPECT_TRUE(b->hasFocus());
    // Down leaves the amount field just as Return does, so the empty text is formatted on the way
    // out and reads 0.00.
    QTest::keyClick(b, Qt::Key_Down);
    EXPECT_TRUE(c->hasFocus());
    EXPECT_EQ(b->Text(), "0.00");
    QTest::keyClick(c, Qt::Key_Up);
    EXPECT_TRUE(b->hasFocus());
}

// Backspace is an exception to the rule that the first key replaces the text. Straight after entry
// it takes one character off the end, 125 to 12.
TEST_F(FieldKeys, BackspaceAtTheStartMovesBackElsewhereItDeletes)
{
    b->setText("125");
    EntryWindow::Enter(b);
    QTest::keyClick(b, Qt::Key_Backspace);
    EXPECT_EQ(b->Text(), "12");
    EXPECT_TRUE(b->hasFocus());
    // With the caret at position 0 there is nothing before it to delete, so the same key now means
    // going back to the field before.
    b->setSelStart(0);
    QTest::keyClick(b, Qt::Key_Backspace);
    EXPECT_TRUE(a->hasFocus());
}

// Esc brings back the text from before entry, grouping included, and not the bare 123456.5 that
// entry makes of it. The caret goes to the end: the text has 11 characters.
TEST_F(FieldKeys, EscPutsBackTheTextTheFieldWasEnteredWith)
{
    b->setText("1,23,456.50");
    EntryWindow::Enter(b);
    QTest::keyClicks(b, "99");
    EXPECT_EQ(b->Text(), "99");
    QTest::keyClick(b, Qt::Key_Escape);
    EXPECT_EQ(b->Text(), "1,23,456.50");
    EXPECT_EQ(b->SelStart(), 11);
}

// A figure given of more digits than an amount field shows (it shows fifteen, or none when the
// rounded text cannot be read back) is read back as given while the field shows it: left,
// entered, entered and left, retyped and given back by Esc; a figure typed is read as typed.
// One the field shows as it is reads as shown. Entered and left as it is shown, the field is
// left without a word, showing the figure as it showed it.
TEST_F(FieldKeys, AFigureOfMoreDigitsThanShownIsReadBackAsGivenUntilTheClerkTypesAnother)
{
    // Stands over the whole loop, so the empty list checked at the end covers each figure and each
    // way of leaving the field.
    MessageScript told;
    // The first four figures need more than fifteen digits and so cannot be shown in full.
    // 1234567.5 is the counterpart whose shown text already carries the whole value.
    for (const double given :
         {1234567890123456.0, 123456789012345.67, -4503599627370495.5, 12345678901234568.0, 1234567.5}) {
        SCOPED_TRACE(QString::number(given, 'f', 2).toStdString());
        // Reads the field anew at each call. The checks compare doubles for equality without a
        // tolerance, so a value rebuilt from rounded text would fail.
        const auto read = [this] { return modEntryFunction::TextBox_Get(*b).toDouble(); };
        modEntryFunction::TextBox_Let(*b, given);
        // Kept for the check after leaving: a visit without typing must give back the same
        // characters as well as the same value.
        const QString shown = b->Text();
        EXPECT_EQ(read(), given);
        EntryWindow::Enter(b);
        EXPECT_EQ(read(), given);
        QTest::keyClick(b, Qt::Key_Return);
        EXPECT_TRUE(c->hasFocus());
        EXPECT_EQ(b->Text(), shown);
        EXPECT_EQ(b->Alignment(), 1);
        EXPECT_EQ(read(), given);
        EntryWindow::Enter(b);
        // Typing covers the given figure for a moment. Esc must bring back the figure itself along
        // with its text, or the value read after Return would be the rounded one or 98765.5.
        QTest::keyClicks(b, "98765.5");
        QTest::keyClick(b, Qt::Key_Escape);
        QTest::keyClick(b, Qt::Key_Return);
        EXPECT_EQ(read(), given);
        // The same keys without Esc: from here on the typed figure counts, both while the field is
        // being edited and after it is left. The round ends with the focus moved on, so the next
        // figure is put into a field nobody is editing.
        EntryWindow::Enter(b);
        QTest::keyClicks(b, "98765.5");
        EXPECT_EQ(read(), 98765.5);
        QTest::keyClick(b, Qt::Key_Return);
        EXPECT_EQ(read(), 98765.5);
    }
    EXPECT_EQ(told.texts(), QStringList());
}

// A word field holds one of its fixed words, so deleting single letters would leave a text such as
// "Ys" that is none of them.
TEST_F(FieldKeys, WordFieldsIgnoreDeleteAndBackspace)
{
    c->setText("Yes");
    EntryWindow::Enter(c);
    // The caret goes inside the word, because a Backspace at position 0 could be taken as the key
    // for moving back and would not test deletion.
    c->setSelStart(1);
    QTest::keyClick(c, Qt::Key_Delete);
    QTest::keyClick(c, Qt::Key_Backspace);
    EXPECT_EQ(c->Text(), "Yes");
    EXPECT_TRUE(c->hasFocus());
}

// Return and Tab both have to ask the Validate signal before the focus moves. The handler answers
// through its reference argument.
TEST_F(FieldKeys, ACancellingValidationKeepsTheFocus)
{
    bool refuse = true;
    QObject::connect(a, &SmartTextBox::Validate, [&refuse](bool& cancel) { cancel = refuse; });
    EntryWindow::Enter(a);
    QTest::keyClick(a, Qt::Key_Return);
    EXPECT_TRUE(a->hasFocus());
    QTest::keyClick(a, Qt::Key_Tab);
    EXPECT_TRUE(a->hasFocus());
    // The handler holds refuse by reference, so changing it here releases the field without
    // connecting another handler.
    refuse = false;
    QTest::keyClick(a, Qt::Key_Return);
    EXPECT_TRUE(b->hasFocus());
}

// A field greyed while it holds the focus (a sale's customer field once the party is no cash
// account) hands it on: nobody can correct a disabled field, so no check may keep the focus there.
TEST_F(FieldKeys, AFieldDisabledWhileItHasTheFocusHandsItOnUnchecked)
{
    // This check refuses each time, so the focus can reach b only if disabling the field passes it
    // by.
    QObject::connect(a, &SmartTextBox::Validate, [](bool& cancel) { cancel = true; });
    EntryWindow::Enter(a);
    a->setEnabled(false);
    // Lets pending events run before the focus is read.
    QApplication::processEvents();
    EXPECT_FALSE(a->hasFocus());
    EXPECT_TRUE(b->hasFocus());
}

// A click chooses its target without a key passing through the field, so the refusal has to hold
// on this way out too. The colour check makes sure the field also still looks entered.
TEST_F(FieldKeys, AClickElsewhereIsRefusedByACancellingValidation)
{
    QObject::connect(a, &SmartTextBox::Validate, [](bool& cancel) { cancel = true; });
    EntryWindow::Enter(a);
    QTest::mouseClick(c, Qt::LeftButton);
    QApplication::processEvents();
    EXPECT_TRUE(a->hasFocus());
    EXPECT_EQ(a->BackColor(), 0xFFFFC0u);
}

// Coming back from another window is no new entry. If it were, the 3 would count as a first key
// and replace the 12, leaving 3 instead of 123.
TEST_F(FieldKeys, AnEditGoesOnAfterAnotherWindowWasActive)
{
    EntryWindow::Enter(b);
    QTest::keyClicks(b, "12");
    QWidget other;
    other.show();
    other.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
    w.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
    ASSERT_TRUE(b->hasFocus());
    QTest::keyClicks(b, "3");
    EXPECT_EQ(b->Text(), "123");
}

// The field is full with five characters, yet the first key is taken because it replaces them all.
// After that the limit counts: behind the 6 the keys 7, 8, 9 and 0 fit, and 1 and 2 are refused.
TEST_F(FieldKeys, TheLengthLimitHoldsOnlyAfterTheFirstKey)
{
    a->setMaxLength(5);
    a->setText("12345");
    EntryWindow::Enter(a);
    QTest::keyClicks(a, "6");
    EXPECT_EQ(a->Text(), "6");
    QTest::keyClicks(a, "789012");
    EXPECT_EQ(a->Text(), "67890");
}

// The handler gets the key code by reference, and setting it to 0 uses the key up. F2 arrives as
// 113; Return does not match, passes unchanged and still moves to the next field.
TEST_F(FieldKeys, AWindowConsumesAKeyBeforeTheField)
{
    int seen = 0;
    QObject::connect(a, &SmartTextBox::KeyDown, [&seen](int& keyCode, int) {
        if (keyCode == 113) {
            ++seen;
            keyCode = 0;
        }
    });
    EntryWindow::Enter(a);
    QTest::keyClick(a, Qt::Key_F2);
    QTest::keyClick(a, Qt::Key_Return);
    EXPECT_EQ(seen, 1);
    EXPECT_TRUE(b->hasFocus());
}

// Both fields carry the tag A1, so the family alone makes the difference. The limit is read after
// entry, since no test code here sets one.
TEST_F(ControlsTest, DateFieldMaximumLengthDependsOnTheFamily)
{
    EntryWindow w;
    SmartTextBox* windowless = w.AddField("txtSmartText_0", "A1");
    SmartTextBox* standard = w.AddField("txtSmartText1_0", "A1", EntryFamily::TextBox1);
    ASSERT_TRUE(w.ShowActive());
    EntryWindow::Enter(windowless);
    EXPECT_EQ(windowless->MaxLength(), 7);
    EntryWindow::Enter(standard);
    EXPECT_EQ(standard->MaxLength(), 10);
}

// Entry stores the field's day, month and year, and ValidateDate completes a partial date from
// them: a typed 9 becomes 09-06-2008.
TEST_F(ControlsTest, EnteringADateFieldRemembersItsDate)
{
    EntryWindow w;
    SmartTextBox* date = w.AddField("txtSmartText_0", "A");
    date->setText("05-06-2008");
    ASSERT_TRUE(w.ShowActive());
    EntryWindow::Enter(date);
    EXPECT_EQ(modEntryFunction::EntryDay, 5);
    EXPECT_EQ(modEntryFunction::EntryMonth, 6);
    EXPECT_EQ(modEntryFunction::EntryYear, 2008);
    // As the first key, the 9 replaces the whole date, so the month and year in the result can
    // only come from the remembered parts.
    QTest::keyClicks(date, "9");
    EXPECT_TRUE(modEntryFunction::ValidateDate(*date));
    EXPECT_EQ(date->Text(), "09-06-2008");
}

// The expected value also fixes the type. An invalid QVariant means that the text must not be read
// as any value.
struct GetCase
{
    const char* tag;
    const char* text;
    QVariant value;
};

class FieldGet : public ControlsTest, public ::testing::WithParamInterface<GetCase>
{
};

TEST_P(FieldGet, ReadsTheTypedValue)
{
    SmartTextBox field(nullptr);
    field.setTag(QString::fromLatin1(GetParam().tag));
    field.setText(QString::fromLatin1(GetParam().text));
    const QVariant v = modEntryFunction::TextBox_Get(field);
    // The type is compared separately because QVariant equality can hold between different numeric
    // types, so an int 0 would pass for the double 0.0.
    EXPECT_EQ(v.typeId(), GetParam().value.typeId()) << GetParam().tag << " " << GetParam().text;
    EXPECT_EQ(v, GetParam().value) << GetParam().tag << " " << GetParam().text;
}

// Grouping by lakhs and by thousands reads as the same number, 1234567.5. The number of decimals
// depends on the tag: 1.235 is read under R, while 1.005 under C gives no value. An empty amount
// reads as 0.0 and an empty Y as false. Text tags lose their outer blanks, and U also turns the
// text into capitals.
INSTANTIATE_TEST_SUITE_P(Table, FieldGet,
                         ::testing::Values(GetCase{"C", "", 0.0}, GetCase{"C", "12,34,567.50", 1234567.5},
                                           GetCase{"C", "1,234,567.50", 1234567.5},
                                           // A number is read as shown or not at all, never rounded
                                           // or cut into another one.
                                           GetCase{"C", "1.005", QVariant()}, GetCase{"N", "2.5", QVariant()},
                                           GetCase{"N", "-2", -2.0}, GetCase{"Q", "abc", QVariant()},
                                           GetCase{"R", "1.23456", QVariant()}, GetCase{"R", "1.235", 1.235},
                                           GetCase{"D", "Yes", true}, GetCase{"D", "Debit", false},
                                           GetCase{"Y", "", false}, GetCase{"T", "True", true},
                                           GetCase{"U", "  ram kumar ", QString("RAM KUMAR")},
                                           GetCase{"P", " as typed ", QString("as typed")},
                                           GetCase{"", " Title ", QString("Title")}));

// A maxLength of 0 sets no limit: "abcdef" stays whole with 0 and is cut to "abcd" with 4.
struct TextLetCase
{
    const char* tag;
    QVariant value;
    int maxLength;
    const char* shown;
};

class FieldLet : public ControlsTest, public ::testing::WithParamInterface<TextLetCase>
{
};

TEST_P(FieldLet, ShowsTheValueInTheFormOfTheTag)
{
    // The expected quantity texts have two decimals, so the setting is fixed before the value is
    // formatted.
    Settings().setQtyDecimalPlace(2);
    SmartTextBox field(nullptr);
    field.setTag(QString::fromLatin1(GetParam().tag));
    // Must come before TextBox_Let, which cuts a text to the limit while putting it in.
    field.setMaxLength(GetParam().maxLength);
    modEntryFunction::TextBox_Let(field, GetParam().value);
    EXPECT_EQ(field.Text(), QString::fromLatin1(GetParam().shown));
}

// For Y both true and -1 show Yes, but 1 shows No. N rounds 1234.5 to 1,235 while NN shows it
// unrounded and ungrouped. A missing value shows as zero in the form of its tag: 0.00 for C and 0
// for NN.
INSTANTIATE_TEST_SUITE_P(
    Table, FieldLet,
    ::testing::Values(TextLetCase{"Y", true, 0, "Yes"}, TextLetCase{"Y", 0, 0, "No"}, TextLetCase{"Y", 1, 0, "No"},
                      TextLetCase{"Y", -1, 0, "Yes"}, TextLetCase{"D", true, 0, "Credit"}, TextLetCase{"T", false, 0, "False"},
                      TextLetCase{"C", QVariant(), 0, "0.00"}, TextLetCase{"C", 1234567.5, 0, "12,34,567.50"},
                      TextLetCase{"NN", 1234.5, 0, "1234.5"}, TextLetCase{"NN", QVariant(), 0, "0"},
                      TextLetCase{"N", 1234.5, 0, "1,235"}, TextLetCase{"Q", 1234567.5, 0, "12,34,567.50"},
                      TextLetCase{"R", 1234.5, 0, "1,234.500"}, TextLetCase{"P", QString("abcdef"), 4, "abcd"},
                      TextLetCase{"P", QString("abcdef"), 0, "abcdef"}, TextLetCase{"U", QString("abcdef"), 3, "ABC"},
                      // A date given to a text field is shown as every window shows a date.
                      TextLetCase{"P", QDate(2026, 4, 1), 0, "01-04-2026"},
                      TextLetCase{"", QDate(2026, 4, 20), 0, "20-04-2026"}));

// If only the point were refused, typing 12.345 would leave 12345, about a thousand times the
// figure meant. The digits behind a refused point are therefore refused with it.
TEST_F(ControlsTest, AWholeNumberAmountNeverTakesTheDigitsAfterARefusedPoint)
{
    Settings().setCurrencyDecimalPlace("0");
    Settings().setQtyDecimalPlace(0);
    // C takes its decimals from the currency setting and Q from the quantity setting, so both are
    // set to none and both tags run the same steps.
    for (const char* tag : {"C", "Q"}) {
        SCOPED_TRACE(tag);
        EntryWindow w;
        SmartTextBox* field = w.AddField("txtSmartText_0", tag);
        SmartTextBox* next = w.AddField("txtSmartText_1", "P");
        ASSERT_TRUE(w.ShowActive());
        EntryWindow::Enter(field);
        QTest::keyClicks(field, "12.345");
        EXPECT_EQ(field->Text(), "12");
        EXPECT_DOUBLE_EQ(modEntryFunction::Get(*field).toDouble(), 12.0);
        // Moving the caret ends the refusal: digits go where the caret is.
        QTest::keyClick(field, Qt::Key_Left);
        // The caret stands between 1 and 2, so the 5 makes 152. It is no longer the first key
        // after entry and replaces nothing.
        QTest::keyClicks(field, "5");
        EXPECT_EQ(field->Text(), "152");
        QTest::keyClick(field, Qt::Key_Tab);
        EXPECT_TRUE(next->hasFocus());
        EXPECT_DOUBLE_EQ(modEntryFunction::Get(*field).toDouble(), 152.0);
        // A new entry into the field starts without it.
        EntryWindow::Enter(field);
        QTest::keyClicks(field, "7");
        EXPECT_EQ(field->Text(), "7");
    }
}

// Covers a date, a text and an amount field, because each kind filters its keys by other rules and
// a selection has to give way in all three.
TEST_F(ControlsTest, SelectedTextIsReplacedByTheKeyInEveryTypedField)
{
    EntryWindow w;
    SmartTextBox* date = w.AddField("txtSmartText_0", "A");
    SmartTextBox* name = w.AddField("txtSmartText_1", "P");
    SmartTextBox* amount = w.AddField("txtSmartText_2", "C");
    SmartTextBox* last = w.AddField("txtSmartText_3", "P");
    name->setMaxLength(5);
    // Ties the date check to leaving the field, so that the Tab after an impossible date keeps the
    // focus there.
    QObject::connect(date, &SmartTextBox::Validate, [date](bool& cancel) { cancel = !modEntryFunction::ValidateDate(*date); });
    ASSERT_TRUE(w.ShowActive());

    // A refused date, then Ctrl+A and the right one typed over it.
    EntryWindow::Enter(date);
    // April has 30 days, so this date can be typed but not left.
    QTest::keyClicks(date, "31/04/2025");
    QTest::keyClick(date, Qt::Key_Tab);
    ASSERT_TRUE(date->hasFocus());
    QTest::keyClick(date, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(date, "15/04/2025");
    EXPECT_EQ(date->Text(), "15/04/2025");
    QTest::keyClick(date, Qt::Key_Tab);
    EXPECT_TRUE(name->hasFocus());
    // The slashes stay as typed until the check on leaving rewrites the date with dashes.
    EXPECT_EQ(date->Text(), "15-04-2025");

    // A full field: a selection made with the keys is replaced too.
    QTest::keyClicks(name, "Abcde");
    // Selects "de" in a field already at its limit of 5. The x replaces both letters and gives
    // Abcx, which leaves room for the y. Counting the length without allowing for the selection
    // would refuse the x.
    QTest::keyClick(name, Qt::Key_Left, Qt::ShiftModifier);
    QTest::keyClick(name, Qt::Key_Left, Qt::ShiftModifier);
    QTest::keyClicks(name, "xy");
    EXPECT_EQ(name->Text(), "Abcxy");
    QTest::keyClick(name, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(name, "Z");
    EXPECT_EQ(name->Text(), "Z");

    QTest::keyClick(name, Qt::Key_Tab);
    QTest::keyClicks(amount, "12.5");
    QTest::keyClick(amount, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(amount, "7");
    EXPECT_EQ(amount->Text(), "7");
    QTest::keyClick(amount, Qt::Key_Tab);
    EXPECT_TRUE(last->hasFocus());
}

// Combines no decimals with grouping in threes, where a missing value must still show a single 0
// and not an empty field.
TEST_F(ControlsTest, LetOfAnEmptyAmountWithoutDecimalsInThreesShowsZero)
{
    Settings().setCurrencyDecimalPlace("0");
    Settings().setFormatDisplayNumber("999,999.00");
    SmartTextBox field(nullptr);
    field.setTag("C");
    modEntryFunction::TextBox_Let(field, QVariant());
    EXPECT_EQ(field.Text(), "0");
}

// The display form asks for groups of three, which would give 1,234,567.50. A quantity does not
// follow it.
TEST_F(ControlsTest, QuantitiesKeepTheIndianGroupingInEveryDisplayForm)
{
    Settings().setFormatDisplayNumber("999,999.00");
    SmartTextBox field(nullptr);
    field.setTag("Q");
    modEntryFunction::TextBox_Let(field, 1234567.5);
    EXPECT_EQ(field.Text(), "12,34,567.50");
}

// Day 5 and month 4 could each be the other, so a mix-up of the order would give 4 May without any
// error. The comparison after the round trip finds it.
TEST_F(ControlsTest, DatesGoInAndComeOutInTheCompanyOrder)
{
    Settings().setDateFormat("MM/DD/YYYY");
    SmartTextBox field(nullptr);
    field.setTag("A");
    modEntryFunction::TextBox_Let(field, QDate(2007, 4, 5));
    EXPECT_EQ(field.Text(), "04-05-2007");
    EXPECT_EQ(modEntryFunction::TextBox_Get(field), QVariant(QDate(2007, 4, 5)));
    field.setTag("A1");
    modEntryFunction::TextBox_Let(field, QDate(2007, 4, 5));
    EXPECT_EQ(field.Text(), "04-2007");
    // A1 shows month and year only. The day is lost on the way in, and the field reads back as the
    // first of the month.
    EXPECT_EQ(modEntryFunction::TextBox_Get(field), QVariant(QDate(2007, 4, 1)));
}

// The result is a valid variant holding an empty string, not an invalid one, and reading writes
// nothing into the field.
TEST_F(ControlsTest, AnEmptyDateWithNothingRememberedReadsAsEmptyText)
{
    SmartTextBox field(nullptr);
    field.setTag("A");
    const QVariant v = modEntryFunction::TextBox_Get(field);
    EXPECT_EQ(v, QVariant(QString()));
    EXPECT_EQ(field.Text(), "");
}

// With a date remembered, the reader could fall back on 10 March or roll over to 1 May. It must do
// neither: the typed text comes back as a string and stays in the field.
TEST_F(ControlsTest, AnImpossibleDateIsNeverReadAsAnotherDay)
{
    Remember(10, 3, 2007);
    SmartTextBox field(nullptr);
    field.setTag("A");
    field.setText("31/04/2007");
    const QVariant v = modEntryFunction::TextBox_Get(field);
    EXPECT_EQ(v, QVariant(QString("31/04/2007")));
    EXPECT_EQ(field.Text(), "31/04/2007");
}

// What a number or date field shows is what it reads: keys it refuses are not typed, and a
// text pasted into it meets the same rule or is refused whole, the field keeping its text.
TEST_F(ControlsTest, WhatAFieldShowsIsWhatItReads)
{
    // Typing and pasting differ on the same text. Typed, 1e15 loses only the e and leaves 115;
    // pasted, it is refused whole and the field keeps what it had. A paste with correct grouping,
    // 1,23,456.50, is taken as it stands, while 1,00 is not.
    const struct
    {
        const char* tag;
        const char* initial;
        const char* keys;   // typed after entry
        const char* pasted; // then pasted at the caret (Ctrl+V)
        const char* shown;
        // An invalid variant here means that the row checks the shown text alone.
        QVariant read;
    } cases[] = {
        {"C", "", "1e15", "", "115", 115.0},
        {"C", "", "12.5.3", "", "12.53", 12.53},
        {"C", "", "1O0", "", "10", 10.0},
        {"C", "", "", "1e15", "", 0.0},
        {"C", "5", "", "1e15", "5", 5.0},
        {"C", "", "", "12.5.3", "", 0.0},
        {"C", "", "", "1O0", "", 0.0},
        {"C", "", "", "12.345", "", 0.0},
        {"C", "", "", "250.75", "250.75", 250.75},
        {"C", "", "", "1,23,456.50", "1,23,456.50", 123456.5},
        {"Q", "", "", "1,00", "", 0.0},
        {"N", "", "", "2.5", "", 0.0},
        {"N", "", "12", "34", "1234", 1234.0},
        {"R", "", "", "1.2345", "", 0.0},
        {"C", "", "", "1234567890123456", "", 0.0},
        {"A", "", "", "abc", "", QVariant()},
        {"A", "", "", "15/04/2007", "15/04/2007", QVariant()},
    };
    for (const auto& c : cases) {
        EntryWindow w;
        SmartTextBox* field = w.AddField("txtSmartText_0", QString::fromLatin1(c.tag));
        field->setText(QString::fromLatin1(c.initial));
        ASSERT_TRUE(w.ShowActive());
        EntryWindow::Enter(field);
        QTest::keyClicks(field, QString::fromLatin1(c.keys));
        // An empty string ends at its first character, so rows without a paste leave the clipboard
        // alone.
        if (*c.pasted) {
            QApplication::clipboard()->setText(QString::fromLatin1(c.pasted));
            // Puts the caret behind the existing text, so the paste is added to it: 12 and then 34
            // gives 1234.
            QTest::keyClick(field, Qt::Key_End);
            QTest::keyClick(field, Qt::Key_V, Qt::ControlModifier);
        }
        EXPECT_EQ(field->Text(), QString::fromLatin1(c.shown)) << c.tag << " " << c.keys << " " << c.pasted;
        if (c.read.isValid())
            EXPECT_EQ(modEntryFunction::TextBox_Get(*field), c.read) << c.tag << " " << c.keys << " " << c.pasted;
    }
}

// Every key, paste and date a typed field refuses is told under the field, in every field kind
// and both families (a grid cell's editor among them), naming what was refused and what the
// field takes; what it takes says nothing. Nothing is turned into another number unseen: a 16th
// digit would have left a number ten times smaller. Dates are checked as the windows check them
// when the field is left.
TEST_F(ControlsTest, EveryRefusedKeyPasteAndDateIsToldUnderTheField)
{
    const QString amount = QStringLiteral("Type Digits With One Decimal Point And At Most 2 Decimals.");
    const QString digits = QStringLiteral("This Field Holds At Most 15 Digits.");
    const QString dateForm = QStringLiteral("Type Day, Month And Year (31-03-2027).");
    // The ranges start at 0, so -1 cannot be a real maximum.
    constexpr qint64 none = -1;
    // The tip names the last thing refused and outlasts keys taken after it: in 12.5.3 the 3 is
    // accepted, yet the point is still named. For 1234567890123.456 the last 6 breaks both limits,
    // being the 16th digit and the third decimal, and the decimals are named. A refused paste into
    // a ranged field names the whole number it would have made: 1 and then 00000 is told as
    // 100000.
    const struct
    {
        const char* tag;
        EntryFamily family;
        // Names the field in the message. An empty caption becomes "This Field", and "(Alias)" is
        // told without its brackets.
        const char* caption;
        // 0 sets no limit of its own, but a date field still stops at 10 characters.
        int maxLength;
        qint64 maximum; // whole-number range 0 to maximum; none: no range
        const char* keys;
        const char* pasted; // then pasted at the end (Ctrl+V)
        bool checkDate;     // then checked as a window checks a date field being left
        const char* shown;
        // An empty string means that no tip may be showing.
        QString told;
    } cases[] = {
        // Keys a number field does not take.
        {"C", EntryFamily::TextBox, "", 0, none, "1e15", "", false, "115", "\"e\" Is Not Taken: " + amount},
        {"C", EntryFamily::TextBox, "", 0, none, "12.5.3", "", false, "12.53", "\".\" Is Not Taken: " + amount},
        {"Q", EntryFamily::TextBox, "", 0, none, "1O0", "", false, "10", "\"O\" Is Not Taken: " + amount},
        {"C", EntryFamily::TextBox, "", 0, none, "12.345", "", false, "12.34", "\"5\" Is Not Taken: " + amount},
        {"N", EntryFamily::TextBox, "", 0, none, "12.5", "", false, "12",
         "\".\" Is Not Taken: Type Digits Only, Without A Decimal Point."},
        // A 16th digit, in every number kind and in a grid cell's editor.
        {"C", EntryFamily::TextBox, "", 0, none, "1000000000000000", "", false, "100000000000000", "\"0\" Is Not Taken: " + digits},
        {"C00G", EntryFamily::TextBox1, "", 0, none, "1000000000000000", "", false, "100000000000000",
         "\"0\" Is Not Taken: " + digits},
        {"C", EntryFamily::TextBox, "", 0, none, "1234567890123.456", "", false, "1234567890123.45",
         "\"6\" Is Not Taken: " + amount},
        {"Q", EntryFamily::TextBox1, "", 0, none, "1234567890123456", "", false, "123456789012345", "\"6\" Is Not Taken: " + digits},
        {"R", EntryFamily::TextBox, "", 0, none, "1234567890123456", "", false, "123456789012345", "\"6\" Is Not Taken: " + digits},
        {"N", EntryFamily::TextBox, "", 0, none, "1234567890123456", "", false, "123456789012345", "\"6\" Is Not Taken: " + digits},
        {"NN", EntryFamily::TextBox, "", 0, none, "1234567890123456", "", false, "123456789012345", "\"6\" Is Not Taken: " + digits},
        // A number past the field's range, a text past its length: the field is named.
        {"N", EntryFamily::TextBox, "Width", 0, 32767, "40000", "", false, "4000",
         "\"0\" Is Not Taken: Width Takes A Number From 0 To 32767."},
        {"N", EntryFamily::TextBox, "Width", 0, 32767, "32767", "", false, "32767", QString()},
        {"P", EntryFamily::TextBox, "Name", 5, none, "abcdef", "", false, "abcde",
         "Name Takes At Most 5 Characters: \"f\" Is Not Taken."},
        {"U", EntryFamily::TextBox1, "", 3, none, "abcd", "", false, "ABC",
         "This Field Takes At Most 3 Characters: \"d\" Is Not Taken."},
        {"", EntryFamily::TextBox, "(Alias)", 3, none, "abcd", "", false, "Abc",
         "Alias Takes At Most 3 Characters: \"d\" Is Not Taken."},
        {"C", EntryFamily::TextBox, "", 4, none, "12345", "", false, "1234",
         "This Field Takes At Most 4 Characters: \"5\" Is Not Taken."},
        {"A", EntryFamily::TextBox, "", 0, none, "15-04-20077", "", false, "15-04-2007",
         "This Field Takes At Most 10 Characters: \"7\" Is Not Taken."},
        {"A", EntryFamily::TextBox, "", 0, none, "15x", "", false, "15",
         "\"x\" Is Not Taken In A Date: Type Day, Month And Year (31-03-2027)."},
        // A paste the field refuses is refused whole.
        {"C", EntryFamily::TextBox, "", 0, none, "", "1234567890123456", false, "",
         "\"1234567890123456\" Is Not Taken: " + digits},
        {"C", EntryFamily::TextBox1, "", 0, none, "", "1e15", false, "", "\"1e15\" Is Not Taken: " + amount},
        {"N", EntryFamily::TextBox, "Width", 0, 32767, "1", "00000", false, "1",
         "\"100000\" Is Not Taken: Width Takes A Number From 0 To 32767."},
        {"N", EntryFamily::TextBox, "Width", 0, 32767, "", "-5", false, "",
         "\"-5\" Is Not Taken: Width Takes A Number From 0 To 32767."},
        {"P", EntryFamily::TextBox, "Name", 5, none, "ab", "cdefgh", false, "ab",
         "Name Takes At Most 5 Characters: A Text Of 8 Characters Is Not Taken."},
        {"A", EntryFamily::TextBox, "", 0, none, "", "abc", false, "", "\"abc\" Is Not Taken In A Date: " + dateForm},
        // Dates that do not exist, with 10 March 2007 remembered.
        {"A", EntryFamily::TextBox, "", 0, none, "31/04/2007", "", true, "31/04/2007", "31-04-2007 Is No Date: April Has 30 Days"},
        {"A", EntryFamily::TextBox, "", 0, none, "29-02-2007", "", true, "29-02-2007",
         "29-02-2007 Is No Date: February 2007 Has 28 Days"},
        {"A", EntryFamily::TextBox, "", 0, none, "29/2", "", true, "29/2", "29-02-2007 Is No Date: February 2007 Has 28 Days"},
        {"A", EntryFamily::TextBox, "", 0, none, "30-02-2008", "", true, "30-02-2008",
         "30-02-2008 Is No Date: February 2008 Has 29 Days"},
        {"A", EntryFamily::TextBox, "", 0, none, "00-05-2007", "", true, "00-05-2007", "00-05-2007 Is No Date: May Has Days 01 To 31"},
        {"A", EntryFamily::TextBox, "", 0, none, "00-00-0000", "", true, "00-00-0000",
         "00-00-0000 Is No Date: A Year Has Months 01 To 12"},
        {"A", EntryFamily::TextBox, "", 0, none, "15/13/2007", "", true, "15/13/2007",
         "15-13-2007 Is No Date: A Year Has Months 01 To 12"},
        {"A", EntryFamily::TextBox, "", 0, none, "15-04-0000", "", true, "15-04-0000", "15-04-0000 Is No Date: A Year Is From 1 To 9999"},
        {"A", EntryFamily::TextBox, "", 0, none, "1234567890", "", true, "1234567890", "\"1234567890\" Is No Date: " + dateForm},
        {"A", EntryFamily::TextBox1, "", 0, none, "31-04-2007", "", true, "31-04-2007", "31-04-2007 Is No Date: April Has 30 Days"},
        {"A1", EntryFamily::TextBox, "", 0, none, "13-2007", "", true, "13-2007", "13-2007 Is No Date: A Year Has Months 01 To 12"},
        // What the fields take says nothing.
        {"C", EntryFamily::TextBox, "", 0, none, "1234.50", "", false, "1234.50", QString()},
        {"C", EntryFamily::TextBox, "", 0, none, "", "1,23,456.50", false, "1,23,456.50", QString()},
        {"A", EntryFamily::TextBox, "", 0, none, "15-04-2007", "", true, "15-04-2007", QString()},
        {"A", EntryFamily::TextBox, "", 0, none, "29-02-2008", "", true, "29-02-2008", QString()},
        {"P", EntryFamily::TextBox, "Name", 5, none, "ab", "cde", false, "abcde", QString()},
        {"D", EntryFamily::TextBox, "", 0, none, "z", "", false, "Debit", QString()},
        {"Y", EntryFamily::TextBox1, "", 0, none, "t", "", false, "Yes", QString()},
    };
    for (const auto& c : cases) {
        const std::string what = std::string(c.tag) + " " + c.keys + " " + c.pasted;
        // The tooltip belongs to the whole application, so one left by the row before could be
        // taken for this row's message.
        QToolTip::hideText();
        // Set again for each row, because entering a date field can change the remembered date. It
        // also supplies missing parts: 29/2 is completed to 29-02-2007, which does not exist.
        Remember(10, 3, 2007);
        EntryWindow w;
        SmartTextBox* field = w.AddField("txtSmartText_0", QString::fromLatin1(c.tag), c.family);
        field->setCaption(QString::fromLatin1(c.caption));
        field->setMaxLength(c.maxLength);
        if (c.maximum != none)
            field->setRange(0, c.maximum);
        ASSERT_TRUE(w.ShowActive());
        EntryWindow::Enter(field);
        QTest::keyClicks(field, QString::fromLatin1(c.keys));
        if (*c.pasted) {
            QApplication::clipboard()->setText(QString::fromLatin1(c.pasted));
            QTest::keyClick(field, Qt::Key_End);
            QTest::keyClick(field, Qt::Key_V, Qt::ControlModifier);
        }
        if (c.checkDate) {
            // Each family has its own check, and the row's family decides which one a window would
            // call.
            const bool valid = c.family == EntryFamily::TextBox1 ? modEntryFunction::ValidateDate1(*field)
                                                                  : modEntryFunction::ValidateDate(*field);
            // The verdict and the message must agree: a date passes exactly when nothing is told
            // about it.
            EXPECT_EQ(valid, c.told.isEmpty()) << what;
        }
        // The text is not compared for a date that passed, since the check may rewrite it in its
        // finished form.
        if (!c.checkDate || !c.told.isEmpty())
            EXPECT_EQ(field->Text(), QString::fromLatin1(c.shown)) << what;
        // Counts a hidden tip as no message, whatever text it last held.
        EXPECT_EQ(QToolTip::isVisible() ? QToolTip::text() : QString(), c.told) << what;
        EXPECT_EQ(QApplication::focusWidget(), field) << what;
    }
    // Keeps the last row's tip from reaching the tests that follow.
    QToolTip::hideText();
}

// A text a program put into a number field that is no number of it is never shown or read as
// another number: leaving the field refuses it, and it reads as no value.
TEST_F(ControlsTest, ANumberFieldRefusesToBeLeftWithATextThatIsNoNumber)
{
    const struct
    {
        const char* tag;
        const char* text;
        const char* message;
    } cases[] = {
        {"C", "1e15", "\"1e15\" Is Not A Number.\r\nType Digits With One Decimal Point And At Most 2 Decimals."},
        {"N", "12.5", "\"12.5\" Is Not A Number.\r\nType Digits Only, Without A Decimal Point."},
        {"Q", "12.5.3", "\"12.5.3\" Is Not A Number.\r\nType Digits With One Decimal Point And At Most 2 Decimals."},
    };
    for (const auto& c : cases) {
        EntryWindow w;
        SmartTextBox* field = w.AddField("txtSmartText_0", QString::fromLatin1(c.tag));
        SmartTextBox* next = w.AddField("txtSmartText_1", "P");
        ASSERT_TRUE(w.ShowActive());
        EntryWindow::Enter(field);
        // Set after entry and by the program, so none of the key and paste rules has seen this
        // text. Leaving the field is the first point where it can be caught.
        field->setText(QString::fromLatin1(c.text));
        // Has to stand before the key press, because the message comes up while Return is being
        // handled.
        MessageScript script({0});
        QTest::keyClick(field, Qt::Key_Return);
        EXPECT_EQ(script.texts(), QStringList{QString::fromLatin1(c.message)}) << c.text;
        EXPECT_TRUE(field->hasFocus()) << c.text;
        EXPECT_FALSE(next->hasFocus()) << c.text;
        // The refused text stays in place, so the clerk can see and correct it.
        EXPECT_EQ(field->Text(), QString::fromLatin1(c.text));
        EXPECT_FALSE(modEntryFunction::TextBox_Get(*field).isValid()) << c.text;
    }
}

// A figure typed past the field's fifteen digits ("1,23,45,67,89,01,23,460.00", the figure
// an account of sixteen digits shows, typed back) is none the field takes: each digit past them
// is told as it is refused, and the field is not left with the shorter figure it shows (saved,
// it was a tenth of the figure typed, or less). Typed again, it is left as it is.
TEST_F(ControlsTest, AFigureTypedPastTheFieldsDigitsIsNotLeftAsTheShorterOne)
{
    // Amount, quantity and whole number each apply the digit limit, so the refusal has to hold for
    // all three.
    for (const char* tag : {"C", "Q", "N"}) {
        SCOPED_TRACE(tag);
        EntryWindow w;
        SmartTextBox* field = w.AddField("txtSmartText_0", QString::fromLatin1(tag));
        field->setCaption(QStringLiteral("Opening Balance"));
        SmartTextBox* next = w.AddField("txtSmartText_1", "P");
        ASSERT_TRUE(w.ShowActive());
        EntryWindow::Enter(field);
        // Seventeen digits: the first fifteen are shown, the last two are refused. What remains is
        // a proper number, so the text alone cannot show that anything was lost.
        QTest::keyClicks(field, QStringLiteral("12345678901234567"));
        EXPECT_EQ(field->Text(), QStringLiteral("123456789012345"));
        {
            // The inner scope ends this script before the second one below is made, so each sees
            // only its own messages.
            MessageScript script({0});
            QTest::keyClick(field, Qt::Key_Return);
            EXPECT_EQ(script.texts(), QStringList{"Opening Balance Holds At Most 15 Digits: The Figure Typed Had More, "
                                                  "And \"123456789012345\" Is Not It. Type A Figure Of 15 Digits At "
                                                  "Most."});
            EXPECT_TRUE(field->hasFocus());
            EXPECT_FALSE(next->hasFocus());
        }
        // Put right (a digit taken away and typed again), it is left.
        QTest::keyClick(field, Qt::Key_End);
        // Taking the 5 away and typing it again gives exactly the text refused a moment ago. That
        // it may now be left shows that the refusal hangs on the lost digits and ends with a
        // correction, and does not depend on the text.
        QTest::keyClick(field, Qt::Key_Backspace);
        QTest::keyClicks(field, QStringLiteral("5"));
        EXPECT_EQ(field->Text(), QStringLiteral("123456789012345"));
        MessageScript script;
        QTest::keyClick(field, Qt::Key_Return);
        EXPECT_EQ(script.texts(), QStringList());
        EXPECT_TRUE(next->hasFocus());
        // Fifteen digits fit a double exactly, so equality is the right comparison.
        EXPECT_EQ(modEntryFunction::TextBox_Get(*field).toDouble(), 123456789012345.0);
    }
}

} // namespace

namespace {

// The keys go to another window (a message, a master created from the field) and, while they
// are there, the window's focus is put on another field (a refused save does that): back in
// the window, only the field that has the focus looks entered.
TEST_F(ControlsTest, OnlyTheFocusedFieldLooksEnteredAfterTheKeysCameBack)
{
    EntryWindow w;
    SmartTextBox* first = w.AddField("txtSmartText_0", "P");
    SmartTextBox* second = w.AddField("txtSmartText_1", "P");
    ASSERT_TRUE(w.ShowActive());
    EntryWindow::Enter(first);
    ASSERT_EQ(first->BackColor(), 0xFFFFC0u);
    {
        // Takes the activation away from the first window, so the focus change below happens while
        // that window gets no keys.
        EntryWindow other;
        ASSERT_TRUE(other.ShowActive());
        // In an inactive window this only decides which field will have the focus later. The first
        // field therefore does not lose it in the usual way, by a key or click, and could keep its
        // entered colour.
        second->setFocus(Qt::OtherFocusReason);
        other.close();
    }
    ASSERT_TRUE(w.ShowActive());
    // Activation and focus events must have been handled before the colours are compared.
    QApplication::processEvents();
    ASSERT_TRUE(second->hasFocus());
    EXPECT_EQ(second->BackColor(), 0xFFFFC0u);
    // The field entered earlier has to give up its colour even though it was never left by a key;
    // otherwise two fields would look entered at once.
    EXPECT_EQ(first->BackColor(), 0xFFFFFFu);
}

} // namespace
