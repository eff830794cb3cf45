#include "clsCode128.h"

#include <gtest/gtest.h>
#include <set>

namespace {

struct c128Case
{
    const char* text;
    std::vector<int> values; // start, data, switches and check
    int modules;
};

class Code128Values : public ::testing::TestWithParam<c128Case>
{
};

// Text to symbol values, check digits and widths.
TEST_P(Code128Values, TextGivesTheValuesCheckAndWidth)
{
    const c128Case& c = GetParam();
    clsCode128::Symbol symbol;
    ASSERT_TRUE(clsCode128::Encode(QString::fromLatin1(c.text), symbol));
    EXPECT_EQ(symbol.Values, c.values);
    EXPECT_EQ(symbol.Check, c.values.back());
    EXPECT_EQ(symbol.Modules(), c.modules);
    const QString pattern = symbol.Pattern();
    EXPECT_EQ(pattern.size(), c.modules);
    // The widths are the table's patterns, one after the other, then the stop.
    QString expected;
    for (int v : c.values)
        expected += clsCode128::Pattern(v);
    EXPECT_EQ(pattern, expected + clsCode128::StopPattern());
}

INSTANTIATE_TEST_SUITE_P(
    Texts, Code128Values,
    ::testing::Values(c128Case{"12345678", {105, 12, 34, 56, 78, 47}, 79},
                      c128Case{"1234567", {104, 17, 99, 23, 45, 67, 79}, 90},
                      c128Case{"AB1234", {104, 33, 34, 99, 12, 34, 102}, 90},
                      c128Case{"A1234B", {104, 33, 17, 18, 19, 20, 34, 90}, 101},
                      c128Case{"AB12", {104, 33, 34, 17, 18, 19}, 79},
                      c128Case{"123", {104, 17, 18, 19, 8}, 68},
                      c128Case{"a", {104, 65, 66}, 46},
                      c128Case{"0001000000099.5", {104, 16, 16, 16, 17, 16, 16, 16, 16, 16, 16, 16, 25, 25, 14, 21, 34}, 200},
                      c128Case{"SAVEPRINT", {104, 51, 33, 54, 37, 48, 50, 41, 46, 52, 31}, 134}));

// The table: the published patterns of the starts and the stop, every pattern 11 modules of
// three bars, and no two alike (a reader could not tell them apart).
TEST(Code128Table, PatternsAreTheSymbologys)
{
    EXPECT_EQ(clsCode128::Pattern(0), "11011001100");
    EXPECT_EQ(clsCode128::Pattern(104), "11010010000");
    EXPECT_EQ(clsCode128::Pattern(105), "11010011100");
    EXPECT_EQ(clsCode128::Pattern(99), "10111011110");
    EXPECT_EQ(clsCode128::StopPattern(), "1100011101011");
    EXPECT_EQ(clsCode128::Pattern(106), "");
    std::set<QString> seen;
    for (int v = 0; v <= 105; ++v) {
        const QString p = clsCode128::Pattern(v);
        ASSERT_EQ(p.size(), 11) << v;
        EXPECT_TRUE(p.startsWith('1') && p.endsWith('0')) << v;
        EXPECT_TRUE(seen.insert(p).second) << v;
    }
}

// A text the code sets cannot carry is refused: no symbol, and a message that names it.
TEST(Code128Table, TextsOutsideTheCodeSetsAreRefused)
{
    const struct
    {
        QString text;
        clsCode128::Refusal why;
        int at;
    } cases[] = {{QString(), clsCode128::Refusal::Empty, 0},
                 {QStringLiteral("AB\tC"), clsCode128::Refusal::Character, 2},
                 {QStringLiteral("Caf\u00e9"), clsCode128::Refusal::Character, 3},
                 {QStringLiteral("12\u0915"), clsCode128::Refusal::Character, 2}};
    for (const auto& c : cases) {
        clsCode128::Symbol symbol;
        symbol.Values = {1, 2, 3};
        clsCode128::Refusal why = clsCode128::Refusal::None;
        int at = -1;
        EXPECT_FALSE(clsCode128::Encode(c.text, symbol, &why, &at)) << c.text.toStdString();
        EXPECT_EQ(why, c.why);
        EXPECT_EQ(at, c.at);
        EXPECT_EQ(symbol.Values, (std::vector<int>{1, 2, 3}));
        EXPECT_FALSE(clsCode128::RefusalText(c.text).isEmpty());
    }
    EXPECT_EQ(clsCode128::RefusalText(QStringLiteral("Caf\u00e9")),
              QStringLiteral("Bar Code \"Caf\u00e9\" Cannot Be Printed: The Character \"\u00e9\" Is Not Allowed In A "
                             "Bar Code"));
    EXPECT_TRUE(clsCode128::RefusalText(QStringLiteral(" ~")).isEmpty());
}

} // namespace
