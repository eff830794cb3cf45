/*
 * Checks how clsDateEntry::Validate completes, checks and rewrites a typed date. Validate changes
 * the text in place and takes parts left out from the remembered date, held in the shared
 * EntryDay, EntryMonth and EntryYear of modEntryFunction. That date moves on when a text is
 * accepted and stays when one is refused, so a test calls Remember first and the order of its
 * Validate calls matters. Order and separator come from the settings, which a table of cases
 * varies.
 */
#include "ControlsFixture.h"
#include "clsDateEntry.h"

namespace {

// The order decides how the typed parts are read and written back, the separator only how they are
// written: the typed text may use others. For a refused text, after equals typed, as a refusal
// must leave the user's text alone.
struct DateCase
{
    const char* order;
    const char* separator;
    const char* typed;
    bool monthField;
    bool valid;
    const char* after;
};

// Remembered date 10 March 2007 in every case.
class DateValidation : public ControlsTest, public ::testing::WithParamInterface<DateCase>
{
};

TEST_P(DateValidation, CompletesChecksAndRewritesTheText)
{
    const DateCase& c = GetParam();
    Settings().setDateFormat(QString::fromLatin1(c.order));
    Settings().setDateSeperator(QString::fromLatin1(c.separator));
    Remember(10, 3, 2007);
    QString text = QString::fromLatin1(c.typed);
    EXPECT_EQ(clsDateEntry::Validate(text, c.monthField), c.valid) << c.typed;
    EXPECT_EQ(text, QString::fromLatin1(c.after));
    if (!c.valid) {
        // A refused text is not remembered.
        EXPECT_EQ(modEntryFunction::EntryDay, 10);
        EXPECT_EQ(modEntryFunction::EntryMonth, 3);
        EXPECT_EQ(modEntryFunction::EntryYear, 2007);
    }
}

// Parts left out come from 10 March 2007: 15 becomes 15-03-2007 and /4/2007 becomes 10-04-2007.
// Two-digit years turn at 30, so 29 gives 2029 and 30 gives 1930, but 00 is refused and does not
// become 2000. A fourth part is ignored: 1/2/3/4 reads as 1 February 2003. The largest year
// accepted is 9999, and 29 February passes for 2008 but not for 2007. Lower-case order texts work
// like upper-case ones.
INSTANTIATE_TEST_SUITE_P(
    Table, DateValidation,
    ::testing::Values(DateCase{"DD/MM/YYYY", "-", "15/4/2007", false, true, "15-04-2007"},
                      DateCase{"DD/MM/YYYY", "-", "15.4.07", false, true, "15-04-2007"},
                      DateCase{"DD/MM/YYYY", "-", "15/4", false, true, "15-04-2007"},
                      DateCase{"DD/MM/YYYY", "-", "15", false, true, "15-03-2007"},
                      // A part typed as zeros is no part left out: refused, never completed.
                      DateCase{"DD/MM/YYYY", "-", "0/4/2007", false, false, "0/4/2007"},
                      DateCase{"DD/MM/YYYY", "-", "00-00-0000", false, false, "00-00-0000"},
                      DateCase{"DD/MM/YYYY", "-", "15/00/2007", false, false, "15/00/2007"},
                      DateCase{"DD/MM/YYYY", "-", "15/4/0000", false, false, "15/4/0000"},
                      DateCase{"DD/MM/YYYY", "-", "15/4/00", false, false, "15/4/00"},
                      DateCase{"DD/MM/YYYY", "-", "00-2007", true, false, "00-2007"},
                      DateCase{"DD/MM/YYYY", "-", "/4/2007", false, true, "10-04-2007"},
                      DateCase{"DD/MM/YYYY", "-", "05/04/2007", false, true, "05-04-2007"},
                      DateCase{"DD/MM/YYYY", "-", "10/4/2007", false, true, "10-04-2007"},
                      DateCase{"DD/MM/YYYY", "-", "", false, true, "10-03-2007"},
                      DateCase{"DD/MM/YYYY", "-", "31/4/2007", false, false, "31/4/2007"},
                      DateCase{"DD/MM/YYYY", "-", "30/2/2007", false, false, "30/2/2007"},
                      DateCase{"DD/MM/YYYY", "-", "29/2/2007", false, false, "29/2/2007"},
                      DateCase{"DD/MM/YYYY", "-", "29/2/2008", false, true, "29-02-2008"},
                      DateCase{"DD/MM/YYYY", "-", "32/4/2007", false, false, "32/4/2007"},
                      DateCase{"DD/MM/YYYY", "-", "15/13/2007", false, false, "15/13/2007"},
                      DateCase{"DD/MM/YYYY", "-", "4/2007", true, true, "04-2007"},
                      DateCase{"DD/MM/YYYY", "-", "1234567890", false, false, "1234567890"},
                      DateCase{"DD/MM/YYYY", "-", "99999999999999", false, false, "99999999999999"},
                      DateCase{"DD/MM/YYYY", "-", "1/1/10000", false, false, "1/1/10000"},
                      DateCase{"DD/MM/YYYY", "-", "1/1/9999", false, true, "01-01-9999"},
                      DateCase{"DD/MM/YYYY", "-", "1/1/29", false, true, "01-01-2029"},
                      DateCase{"DD/MM/YYYY", "-", "1/1/30", false, true, "01-01-1930"},
                      DateCase{"DD/MM/YYYY", "-", "1/2/3/4", false, true, "01-02-2003"},
                      DateCase{"DD/MM/YYYY", "/", "5-6-2008", false, true, "05/06/2008"},
                      DateCase{"MM/DD/YYYY", "-", "4/15/2007", false, true, "04-15-2007"},
                      DateCase{"MM/DD/YYYY", "-", "4/31/2007", false, false, "4/31/2007"},
                      DateCase{"YYYY/MM/DD", ".", "2007/4/15", false, true, "2007.04.15"},
                      DateCase{"YYYY/MM/DD", ".", "2007-4", true, true, "2007.04"},
                      DateCase{"dd/mm/yyyy", "-", "15/4/2007", false, true, "15-04-2007"}));

// Relies on the fixture starting with no remembered date, so Remember must not be called here.
// With nothing to complete from, 15/4 lacks a year and is refused like the empty text.
TEST_F(ControlsTest, NothingRememberedMakesAnIncompleteDateInvalid)
{
    QString text;
    EXPECT_FALSE(clsDateEntry::Validate(text, false));
    EXPECT_EQ(text, "");
    text = "15/4";
    EXPECT_FALSE(clsDateEntry::Validate(text, false));
}

TEST_F(ControlsTest, ARefusedDateLeavesTheLastGoodDateForCompletion)
{
    Remember(10, 3, 2007);
    QString text = "45/4/2007";
    EXPECT_FALSE(clsDateEntry::Validate(text, false));
    text = "";
    EXPECT_TRUE(clsDateEntry::Validate(text, false));
    EXPECT_EQ(text, "10-03-2007");
    // The accepted 15 moves the remembered day on from 10, so a later incomplete date would be
    // completed with the new one.
    text = "15";
    EXPECT_TRUE(clsDateEntry::Validate(text, false));
    EXPECT_EQ(text, "15-03-2007");
    EXPECT_EQ(modEntryFunction::EntryDay, 15);
}

TEST_F(ControlsTest, EmptySettingsAreFilledWithTheDefaults)
{
    Settings().setDateFormat("");
    Settings().setDateSeperator("");
    Remember(10, 3, 2007);
    QString text = "15/4/2007";
    EXPECT_TRUE(clsDateEntry::Validate(text, false));
    EXPECT_EQ(text, "15-04-2007");
    // Validate writes the defaults back into the settings, so they stay filled after the call.
    EXPECT_EQ(Settings().DateFormat(), "DD/MM/YYYY");
    EXPECT_EQ(Settings().DateSeperator(), "-");
}

TEST_F(ControlsTest, AMonthFieldRemembersTheFirstOfTheMonth)
{
    Remember(20, 3, 2007);
    QString text = "5/2008";
    EXPECT_TRUE(clsDateEntry::Validate(text, true));
    EXPECT_EQ(text, "05-2008");
    // The day becomes 1 and not the earlier 20, because a month text has no day of its own and 20
    // belonged to another date.
    EXPECT_EQ(clsDateEntry::Remembered(), QDate(2008, 5, 1));
}

} // namespace
