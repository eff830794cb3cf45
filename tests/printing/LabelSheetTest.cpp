#include "clsLabelSheet.h"

#include <gtest/gtest.h>

namespace {

std::vector<QStringList> lshItems(int count)
{
    std::vector<QStringList> rows;
    for (int i = 0; i < count; ++i)
        rows.push_back({QStringLiteral("Item %1").arg(i), "Red", "8", "250.00", "12", "3", "7", "", "ALIAS"});
    return rows;
}

clsLabelSheet::Settings lshSettings(int times = 1, int format = 2)
{
    clsLabelSheet::Settings s;
    s.NoOfTimes = times;
    s.PrintFormat = format;
    return s;
}

struct lshCountCase
{
    int rows, times, blank, ending, pages;
};

// Pages of a 4 x 10 sheet.
TEST(LabelSheet, PageCounts)
{
    const lshCountCase cases[] = {{8, 1, 0, 0, 1}, {41, 1, 0, 0, 2}, {40, 1, 0, 0, 1}, {35, 1, 3, 2, 1},
                                  {0, 1, 0, 0, 0},  {0, 1, 3, 0, 1},  {20, 2, 0, 0, 1}, {21, 2, 0, 0, 2},
                                  {37, 1, 0, 4, 2}, {36, 1, 0, 4, 1}, {38, 1, 38, 5, 2}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.rows << " rows, " << c.times << " times, " << c.blank << "/" << c.ending);
        EXPECT_EQ(clsLabelSheet(lshSettings(c.times), lshItems(c.rows), c.blank, c.ending).PageCount(), c.pages);
    }
}

// Blank labels keep the first positions of page 1 empty; ending labels its last ones; the
// next page goes on with the first label not yet printed.
TEST(LabelSheet, BlankAndEndingPositions)
{
    const clsLabelSheet blank(lshSettings(), lshItems(50), 5, 0);
    const auto first = blank.LabelsOf(1);
    ASSERT_EQ(first.labels.size(), 35u);
    EXPECT_EQ(first.labels[0].SheetRow, 2);
    EXPECT_EQ(first.labels[0].SheetCol, 2);
    EXPECT_DOUBLE_EQ(first.labels[0].X, 0.05 + (8.5 - 0.05) / 4);
    EXPECT_DOUBLE_EQ(first.labels[0].Y, 0.05 + (11.7 - 0.05) / 10);
    EXPECT_EQ(blank.LabelsOf(2).labels.front().ListRow, 35);

    const clsLabelSheet ending(lshSettings(), lshItems(50), 0, 4);
    const auto page1 = ending.LabelsOf(1);
    ASSERT_EQ(page1.labels.size(), 36u);
    EXPECT_EQ(page1.labels.back().SheetRow, 9);
    EXPECT_EQ(page1.labels.back().SheetCol, 4);
    const auto page2 = ending.LabelsOf(2);
    EXPECT_EQ(page2.labels.front().ListRow, 36);
    EXPECT_EQ(page2.labels.front().SheetRow, 1);
    EXPECT_EQ(page2.labels.size(), 14u);
}

// Every list row gets its copies in neighbouring cells; copies never go missing or repeat,
// also when the blank labels make an item's copies run over to the next page.
TEST(LabelSheet, CopiesRunOnWithoutGaps)
{
    const clsLabelSheet two(lshSettings(2), lshItems(30), 0, 0);
    EXPECT_EQ(two.LabelsOf(2).labels.front().ListRow, 20);
    const clsLabelSheet odd(lshSettings(3), lshItems(30), 1, 2);
    std::vector<int> seen;
    for (int page = 1; page <= odd.PageCount(); ++page)
        for (const auto& label : odd.LabelsOf(page).labels)
            seen.push_back(label.ListRow);
    ASSERT_EQ(seen.size(), 90u);
    for (size_t i = 0; i < seen.size(); ++i)
        EXPECT_EQ(seen[i], int(i / 3)) << i;
}

// The bar code texts of the layouts and the command labels.
TEST(LabelSheet, BarCodeTextsOfTheLayouts)
{
    const QStringList item{"Shirt", "Red", "8", "250.00", "12", "3", "7", "", "SHRT"};
    EXPECT_EQ(clsLabelSheet::ComposedCode(item), "00120030700250");
    EXPECT_EQ(clsLabelSheet::ComposedCode({"X", "", "", "99.5", "1", "0", "0"}), "000100000099.5");
    EXPECT_EQ(clsLabelSheet::ComposedCode({"X", "", "", "99.5", "12345", "1234", "123"}), "123451234123099.5");
    const QStringList serial{"Shirt", "Red", "8", "250.00", "0", "3", "7", "4521", "SHRT"};
    EXPECT_EQ(clsLabelSheet::ComposedCode(serial), "0000004521");

    using L = clsLabelSheet;
    const auto one = L::Compose(L::Layout1, item, QString());
    EXPECT_EQ(one.Lines, (QStringList{"Shirt", "MRP : 250.00      Size : 8"}));
    const auto two = L::Compose(L::Layout2, item, "Thank You");
    EXPECT_EQ(two.Lines.front(), "Shirt  (Red)");
    EXPECT_EQ(two.Message, "Thank You");
    const auto three = L::Compose(L::Layout3, item, QString());
    EXPECT_EQ(three.Lines, (QStringList{"Shirt", "MRP : 250.00"}));
    EXPECT_EQ(three.BarCodeText, "SHRT");
    EXPECT_EQ(L::Compose(L::Layout3, serial, QString()).BarCodeText, "0000004521");
    const auto command = L::Compose(L::CommandLayout, {"SAVE", "", "", "", "SAVE"}, QString());
    EXPECT_TRUE(command.Lines.isEmpty());
    EXPECT_EQ(command.BarCodeText, "SAVE");
}

// The layout of a page: its first label decides a command page; an unknown layout number
// gives an empty page; settings without labels to a page give no pages.
TEST(LabelSheet, LayoutOfAPage)
{
    auto rows = lshItems(3);
    rows.insert(rows.begin(), {"SAVE", "", "", "", "SAVE", "", "", "", ""});
    EXPECT_EQ(clsLabelSheet(lshSettings(1, 3), rows).LabelsOf(1).layout, clsLabelSheet::CommandLayout);
    EXPECT_EQ(clsLabelSheet(lshSettings(1, 3), lshItems(2)).LabelsOf(1).layout, clsLabelSheet::Layout3);
    EXPECT_EQ(clsLabelSheet(lshSettings(1, 0), lshItems(2)).LabelsOf(1).layout, clsLabelSheet::Layout1);
    const auto none = clsLabelSheet(lshSettings(1, 4), lshItems(2)).LabelsOf(1);
    EXPECT_EQ(none.layout, clsLabelSheet::NoLayout);
    EXPECT_TRUE(none.labels.empty());
    for (auto change : {+[](clsLabelSheet::Settings& s) { s.LabelCols = 0; },
                        +[](clsLabelSheet::Settings& s) { s.LabelRows = 0; },
                        +[](clsLabelSheet::Settings& s) { s.NoOfTimes = 0; }}) {
        auto s = lshSettings();
        change(s);
        const clsLabelSheet sheet(s, lshItems(5));
        EXPECT_FALSE(sheet.Usable());
        EXPECT_EQ(sheet.PageCount(), 0);
        EXPECT_TRUE(sheet.LabelsOf(1).labels.empty());
    }
}

} // namespace
