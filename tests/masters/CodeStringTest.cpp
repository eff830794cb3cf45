/*
 * Checks the code paths that place a master in its tree: six digits for each level, the top level
 * first, so that a subtree is the group's path and whatever continues it. The rules are tested on
 * plain strings and on the SQL conditions built from them, without a database.
 */
#include "CodeString.h"
#include "clsSmartSQL.h"

#include <gtest/gtest.h>

TEST(CodeStringTest, LevelsAndPaths)
{
    EXPECT_EQ(CodeString::Level(17), "000017");
    EXPECT_EQ(CodeString::Level(999999), "999999");
    // A longer code is written whole, never cut.
    EXPECT_EQ(CodeString::Level(1234567), "1234567");
    EXPECT_EQ(CodeString::Path("", 17), "000017");
    EXPECT_EQ(CodeString::Path("000005000004", 56), "000005000004000056");
    EXPECT_EQ(CodeString::ParentPath("000005000004000056", 56), "000005000004");
    EXPECT_EQ(CodeString::ParentPath("000017", 17), "");
    // The last level is cut off only if it is the given code. This path ends in 4 and not in 56,
    // so it comes back whole.
    EXPECT_EQ(CodeString::ParentPath("000005000004", 56), "000005000004");
}

TEST(CodeStringTest, SubtreesCompareWholePathsFromTheirStart)
{
    const struct
    {
        const char* path;
        const char* group;
        bool within;
        // False for the group itself, for which within is true.
        bool below;
    } cases[] = {
        {"000025", "000025", true, false},
        {"000025000090", "000025", true, true},
        // "000025" inside the path, straddling two levels, is not group 25.
        {"000100002500000001", "000025", false, false},
        {"000005000001", "000005000001", true, false},
        {"000005000010", "000005000001", false, false},
        {"000005000001", "", false, false},
        // A caller's wildcards are text, and text that is no path holds nothing.
        {"000005000001", "00000%", false, false},
        {"000005000001", "000005_", false, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(CodeString::Within(c.path, c.group), c.within) << c.path << " in " << c.group;
        EXPECT_EQ(CodeString::Below(c.path, c.group), c.below) << c.path << " below " << c.group;
    }
}

TEST(CodeStringTest, ConditionsAreLiteralRanges)
{
    const CodeString::Condition under = CodeString::WithinCondition("M.CodeString", "000027");
    EXPECT_EQ(under.text, "M.CodeString >= ? AND M.CodeString < ?");
    // "A" sorts after the digits, so 000027000090 lies before 000027A and is found, while 000028
    // lies after it and is not.
    EXPECT_EQ(under.values, QVariantList({"000027", "000027A"}));

    clsSmartSQL sql;
    sql.AddTable("Master");
    sql.AddField("Code");
    CodeString::AddWithin(sql, "00'%");
    // The quote is doubled inside the literal, and the percent sign is an ordinary character
    // because the comparison is a range and not a LIKE.
    EXPECT_EQ(sql.SQL().simplified().toStdString(), "SELECT Code FROM Master WHERE (CodeString >= '00''%') AND (CodeString < '00''%A')");
}
