/*
 * Tests how column widths are kept in one text file per layout key in the Grid folder. SaveWidths
 * and LoadWidths write and read the list itself, while col_resize and frmLoad or frmLoadData carry
 * it between such a file and a VSFlexGrid. The fixture gives each test its own program folder, and
 * MessageScript shows whether a message came up.
 */
#include "support/MessageScript.h"
#include "support/TestEnvironment.h"
#include "dvError.h"
#include "modGridWidths.h"
#include "ui/VSFlexGrid.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

namespace {

using namespace modGridSetting;

class GridSettingFiles : public ::testing::Test
{
protected:
    void SetUp() override { QDir(home.path()).mkdir("Grid"); }
    QByteArray bytes(const QString& name) const
    {
        QFile f(home.file(name));
        // The marker text tells a file that cannot be opened from one that is empty.
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
    }
    void write(const QString& name, const QByteArray& content) const
    {
        QFile f(home.file(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(content);
    }

    TemporaryProgramFolder home;
    MessageScript messages;
};

TEST_F(GridSettingFiles, WritesOneLinePerColumnInTwips)
{
    SaveWidths("StStatus", {1500, 0, 2400});
    // A number is written with a blank before and after it and ends in CR LF; a minus sign takes
    // the place of the leading blank. The second save leaves two lines, so the old content is
    // replaced as a whole.
    EXPECT_EQ(bytes("Grid/StStatus.ini"), QByteArray(" 1500 \r\n 0 \r\n 2400 \r\n"));
    SaveWidths("StStatus", {-1, 30});
    EXPECT_EQ(bytes("Grid/StStatus.ini"), QByteArray("-1 \r\n 30 \r\n"));
    EXPECT_EQ(LoadWidths("StStatus", 10), QList<int>({-1, 30}));
}

TEST_F(GridSettingFiles, ReadsWhatTheFileHolds)
{
    struct Case
    {
        QByteArray content;
        int columns;
        QList<int> expected;
    };
    const Case cases[] = {
        {" 1500 \r\n 900 \r\n", 4, {1500, 900}},           // fewer lines than columns
        {" 1 \r\n 2 \r\n 3 \r\n 4 \r\n", 2, {1, 2}},         // extra lines ignored
        {" 1 \r\nabc\r\n 3 \r\n", 3, {1, 0, 3}},            // not a number: width 0
        {" 1200.6 \r\n12x\r\n", 2, {1201, 12}},             // nearest whole number, leading digits
        {"", 3, {}},
    };
    for (const Case& c : cases) {
        write("Grid/BalSheet.ini", c.content);
        EXPECT_EQ(LoadWidths("BalSheet", c.columns), c.expected) << c.content.toStdString();
    }
}

TEST_F(GridSettingFiles, NamesAreLookedUpWithoutRegardToCase)
{
    SaveWidths("OSAmt", {100, 200});
    EXPECT_EQ(LoadWidths("OsAmt", 5), QList<int>({100, 200}));
    // This save goes into OSAmt.ini, the file found without regard to case. A second file beside
    // it would give one key two layouts where file names are case-sensitive.
    SaveWidths("OsAmt", {300});
    EXPECT_EQ(QDir(home.file("Grid")).entryList(QDir::Files), QStringList({"OSAmt.ini"}));
    EXPECT_EQ(LoadWidths("OSAMT", 5), QList<int>({300}));
}

TEST_F(GridSettingFiles, MissingFilesAndFolders)
{
    EXPECT_TRUE(LoadWidths("Never", 5).isEmpty());
    QDir(home.file("Grid")).removeRecursively();
    // The Grid folder is gone, so the save has to make it again first.
    SaveWidths("AccSales", {10});
    EXPECT_EQ(bytes("Grid/AccSales.ini"), QByteArray(" 10 \r\n"));
    EXPECT_TRUE(messages.shown().empty());
    // A layout key names a file inside Grid/, never a path elsewhere.
    EXPECT_THROW(SaveWidths("../Dovrane", {1}), dvError);
    EXPECT_THROW(LoadWidths("sub/Key", 1), dvError);
    EXPECT_FALSE(QFile::exists(home.file("Dovrane.ini")));
}

TEST_F(GridSettingFiles, GridWidthsRoundTrip)
{
    VSFlexGrid report;
    report.setCols(3);
    report.setColWidth(0, 1500);
    report.setColWidth(1, 3000);
    report.setColWidth(2, 900);
    frmLoad("BalSheet", report); // first showing: the designed widths stay
    EXPECT_EQ(report.ColWidth(1), 3000);

    report.setColWidth(1, 4500);
    // Saves the widths of all three columns, not just the one that changed.
    col_resize("BalSheet", report);
    EXPECT_EQ(bytes("Grid/BalSheet.ini"), QByteArray(" 1500 \r\n 4500 \r\n 900 \r\n"));

    // Another window with the same key and more columns: the first three take the saved widths.
    VSFlexGrid other;
    other.setCols(4);
    for (int c = 0; c < 4; ++c)
        other.setColWidth(c, 600);
    // The file has three lines, so the fourth column keeps its 600.
    frmLoadData("balsheet", other);
    EXPECT_EQ(other.ColWidth(0), 1500);
    EXPECT_EQ(other.ColWidth(1), 4500);
    EXPECT_EQ(other.ColWidth(2), 900);
    EXPECT_EQ(other.ColWidth(3), 600);
    EXPECT_TRUE(messages.shown().empty());
}

} // namespace
