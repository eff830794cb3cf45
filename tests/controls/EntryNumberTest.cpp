/*
 * Checks how amounts are shown and how typed numbers are read and rounded. ChangeInCurrencyFormat
 * turns a text into the display form chosen in the settings. Among the clsEntryNumber functions,
 * Leading is the lenient reader that takes the number a text starts with, while ReadAsShown
 * refuses a text that is not a complete number within the given decimals.
 */
#include "ControlsFixture.h"
#include "clsEntryNumber.h"

namespace {

// The form decides the grouping, and decimals the number of places, even against the form: 1234567
// with 0 decimals in 999,999.00 is shown as 1,234,567.
struct CurrencyCase
{
    const char* amount;
    const char* decimals;
    const char* form;
    const char* shown;
};

class CurrencyFormat : public ControlsTest, public ::testing::WithParamInterface<CurrencyCase>
{
};

TEST_P(CurrencyFormat, ShowsTheAmountInTheDisplayForm)
{
    const CurrencyCase& c = GetParam();
    Settings().setCurrencyDecimalPlace(QString::fromLatin1(c.decimals));
    Settings().setFormatDisplayNumber(QString::fromLatin1(c.form));
    EXPECT_EQ(modEntryFunction::ChangeInCurrencyFormat(QString::fromLatin1(c.amount)), QString::fromLatin1(c.shown));
}

INSTANTIATE_TEST_SUITE_P(
    Table, CurrencyFormat,
    ::testing::Values(CurrencyCase{"1234567.5", "2", "9,99,999.00", "12,34,567.50"},
                      CurrencyCase{"123456789", "2", "9,99,999.00", "12,34,56,789.00"},
                      CurrencyCase{"0.5", "2", "9,99,999.00", "0.50"},
                      CurrencyCase{"5", "2", "9,99,999.00", "5.00"},
                      CurrencyCase{"-1234.5", "2", "9,99,999.00", "-1,234.50"},
                      CurrencyCase{"0", "2", "9,99,999.00", "0.00"},
                      CurrencyCase{"", "2", "9,99,999.00", "0.00"},
                      CurrencyCase{"abc", "2", "9,99,999.00", "0.00"},
                      CurrencyCase{"12,34,567.5", "2", "9,99,999.00", "12,34,567.50"},
                      CurrencyCase{"1.005", "2", "9,99,999.00", "1.01"},
                      CurrencyCase{"1234567.5", "2", "999,999.00", "1,234,567.50"},
                      CurrencyCase{"123456789", "2", "999,999.00", "123,456,789.00"},
                      CurrencyCase{"0.5", "2", "999,999.00", "0.50"},
                      CurrencyCase{"5", "2", "999,999.00", "5.00"},
                      CurrencyCase{"-1234.5", "2", "999,999.00", "-1,234.50"},
                      CurrencyCase{"", "2", "999,999.00", "0.00"},
                      CurrencyCase{"1,234,567.50", "2", "999,999.00", "1,234,567.50"},
                      CurrencyCase{"1234567", "0", "999,999.00", "1,234,567"},
                      CurrencyCase{"5", "0", "999,999.00", "5"},
                      CurrencyCase{"", "0", "999,999.00", "0"},
                      CurrencyCase{"2.5", "0", "9,99,999.00", "3"},
                      CurrencyCase{"1234.5678", "3", "9,99,999.00", "1,234.568"}));

TEST(EntryNumber, ReadsTheLeadingNumberWithCommasAnywhere)
{
    EXPECT_DOUBLE_EQ(clsEntryNumber::Leading("12,34,567.50"), 1234567.5);
    EXPECT_DOUBLE_EQ(clsEntryNumber::Leading("1,234,567.50"), 1234567.5);
    EXPECT_DOUBLE_EQ(clsEntryNumber::Leading("-2.5"), -2.5);
    // Reading stops at the first character that cannot belong to the number, and a text with no
    // number in front gives 0, not an error.
    EXPECT_DOUBLE_EQ(clsEntryNumber::Leading("12abc"), 12);
    EXPECT_DOUBLE_EQ(clsEntryNumber::Leading("abc"), 0);
    EXPECT_DOUBLE_EQ(clsEntryNumber::Leading(".5"), 0.5);
}

TEST(EntryNumber, RoundsHalvesAwayFromZero)
{
    EXPECT_DOUBLE_EQ(clsEntryNumber::Round(2.5, 0), 3);
    EXPECT_DOUBLE_EQ(clsEntryNumber::Round(-2.5, 0), -3);
    // As doubles, 1.005 and 2.675 lie slightly below the half, so rounding their binary values
    // directly would give 1.00 and 2.67. The decimal value as written has to decide.
    EXPECT_DOUBLE_EQ(clsEntryNumber::Round(1.005, 2), 1.01);
    EXPECT_DOUBLE_EQ(clsEntryNumber::Round(2.675, 2), 2.68);
    EXPECT_EQ(clsEntryNumber::Plain(1234567.5), "1234567.5");
    // Plain writes large values out in full, without an exponent.
    EXPECT_EQ(clsEntryNumber::Plain(1e20), "100000000000000000000");
}

// A typed number is read as shown or not at all: nothing is read from the part of a text
// that is a number, nothing is rounded.
TEST(EntryNumberReading, ATextIsReadAsShownOrNotAtAll)
{
    // The limit is 15 digits, with closing zeros after the point not counted: 12345678901234.56
    // has 16 and is refused, while 1,23,45,67,89,01,234.50 counts as 15 and is read. Commas must
    // split the digits in one of the two display groupings, so 1,00 and 1,2345 fail.
    const struct
    {
        const char* text;
        int decimals;
        std::optional<double> read;
    } cases[] = {
        {"", 2, 0.0},
        {"  ", 2, 0.0},
        {"115", 2, 115.0},
        {"12.53", 2, 12.53},
        {"12.", 2, 12.0},
        {".5", 2, 0.5},
        {".", 2, 0.0},
        {"0012", 0, 12.0},
        {"-1,234.50", 2, -1234.5},
        {"12,34,567.50", 2, 1234567.5},
        {"1,234,567.50", 2, 1234567.5},
        {"123456789012345", 0, 123456789012345.0},
        {"1e15", 2, std::nullopt},
        {"12.5.3", 2, std::nullopt},
        {"1O0", 2, std::nullopt},
        {"12.534", 2, std::nullopt},
        {"12.5", 0, std::nullopt},
        {"1,00", 2, std::nullopt},
        {"1,2345", 2, std::nullopt},
        {",123", 2, std::nullopt},
        {"123,", 2, std::nullopt},
        {"12 3", 2, std::nullopt},
        {"+5", 2, std::nullopt},
        {"-", 2, std::nullopt},
        {"--1", 2, std::nullopt},
        {"0x10", 2, std::nullopt},
        {"1234567890123456", 0, std::nullopt},
        {"12345678901234.56", 2, std::nullopt},
        {"1,23,45,67,89,01,234.50", 2, 12345678901234.5},
        {"10,000,000,000,000.00", 2, 10000000000000.0},
    };
    // Comparing the optionals keeps a refusal apart from a zero: an empty text must give 0.0, a
    // lone minus no value.
    for (const auto& c : cases)
        EXPECT_EQ(clsEntryNumber::ReadAsShown(QString::fromLatin1(c.text), c.decimals), c.read)
            << c.text << " with " << c.decimals << " decimals";
}

} // namespace
