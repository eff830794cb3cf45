#include "ControlsFixture.h"
#include "clsEntryNumber.h"

namespace {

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
    EXPECT_DOUBLE_EQ(clsEntryNumber::Leading("12abc"), 12);
    EXPECT_DOUBLE_EQ(clsEntryNumber::Leading("abc"), 0);
    EXPECT_DOUBLE_EQ(clsEntryNumber::Leading(".5"), 0.5);
}

TEST(EntryNumber, RoundsHalvesAwayFromZero)
{
    EXPECT_DOUBLE_EQ(clsEntryNumber::Round(2.5, 0), 3);
    EXPECT_DOUBLE_EQ(clsEntryNumber::Round(-2.5, 0), -3);
    EXPECT_DOUBLE_EQ(clsEntryNumber::Round(1.005, 2), 1.01);
    EXPECT_DOUBLE_EQ(clsEntryNumber::Round(2.675, 2), 2.68);
    EXPECT_EQ(clsEntryNumber::Plain(1234567.5), "1234567.5");
    EXPECT_EQ(clsEntryNumber::Plain(1e20), "100000000000000000000");
}

} // namespace
