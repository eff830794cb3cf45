/*
 * Checks that the column widths of a grid are saved and loaded as one set for a code and sub-code.
 * GridWindow plays the part of the window: Save1 asks it for one column after another through
 * events, and Load1 hands the columns back in the same way.
 */
#include "config/ConfigFixture.h"

#include "clsConfigGridSetting.h"

#include <vector>

namespace {

// A window's side of the protocol for a grid of the given widths.
class GridWindow
{
public:
    explicit GridWindow(std::vector<double> widths) : widths(std::move(widths)) {}

    bool Save(long code, long subCode)
    {
        clsConfigGridSetting setting;
        setting.setCode(code);
        setting.setSubCode(subCode);
        setting.setColNumber(-1);
        // The number starts at -1 and is raised before it is used, so widths 100, 200 and 300 go
        // out as columns 0, 1 and 2, and last turns true at 2. Save needs at least one width.
        setting.Events().ControlToClass = [&](bool& last) {
            setting.setColNumber(setting.ColNumber() + 1);
            setting.setColWidth(widths[std::size_t(setting.ColNumber())]);
            last = setting.ColNumber() == long(widths.size()) - 1;
        };
        setting.Events().ValidateControl = [&](bool& stop) {
            // cancelAt counts from 1, so 2 stops the save at column 1, and the initial -1 never
            // matches.
            if (setting.ColNumber() + 1 == cancelAt)
                stop = true;
        };
        return setting.Save1();
    }
    std::vector<std::pair<long, double>> Load(long code, long subCode)
    {
        std::vector<std::pair<long, double>> loaded;
        clsConfigGridSetting setting;
        setting.setCode(code);
        setting.setSubCode(subCode);
        setting.Events().ClassToControl = [&] { loaded.emplace_back(setting.ColNumber(), setting.ColWidth()); };
        setting.Load1();
        return loaded;
    }

    std::vector<double> widths;
    long cancelAt = -1;
};

} // namespace

TEST_F(ConfigTest, NewCompanySalesInvoiceWidthsLoadInColumnOrder)
{
    // Column 0 is deleted and inserted again so that its row is the newest one; the load has to
    // order by column number, not by insertion.
    exec("Delete From GridConfig Where Code = 9 And SubCode = 1 And CM1 = 0");
    exec("Insert Into GridConfig (Code, SubCode, CM1, D1) Values (9, 1, 0, 615)");
    const auto loaded = GridWindow({}).Load(9, 1);
    ASSERT_EQ(loaded.size(), 25u);
    for (std::size_t i = 0; i < loaded.size(); ++i)
        EXPECT_EQ(loaded[i].first, long(i));
    EXPECT_EQ(loaded[0].second, 615);
    EXPECT_EQ(loaded[1].second, 1140);
    EXPECT_EQ(loaded[3].second, 2235);
}

TEST_F(ConfigTest, SavingReplacesTheWholeSetOfOneGridOnly)
{
    GridWindow window({100, 200, 300});
    const qint64 otherRows = count("Select Count(*) From GridConfig Where Not (Code = 9 And SubCode = 1)");
    ASSERT_TRUE(window.Save(9, 1));
    const auto loaded = window.Load(9, 1);
    ASSERT_EQ(loaded.size(), 3u);
    EXPECT_EQ(loaded[2], std::make_pair(2L, 300.0));
    EXPECT_EQ(count("Select Count(*) From GridConfig Where Not (Code = 9 And SubCode = 1)"), otherRows);
}

TEST_F(ConfigTest, ACancelledGridSaveKeepsTheOldSet)
{
    GridWindow window({100, 200, 300});
    ASSERT_TRUE(window.Save(9, 1));
    GridWindow changed({5, 6, 7, 8});
    // Column 0 has already been handed over when column 1 is stopped, so a save that replaced rows
    // as it went would leave a width of 5 behind.
    changed.cancelAt = 2;
    EXPECT_FALSE(changed.Save(9, 1));
    const auto loaded = window.Load(9, 1);
    ASSERT_EQ(loaded.size(), 3u);
    EXPECT_EQ(loaded[0].second, 100);
}
