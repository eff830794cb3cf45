/*
 * Checks how print output is cut into pages and how a print file is written. The table tests cut
 * byte strings at form feeds with clsPrintPages and bring page ranges into bounds with its static
 * Bounded, without touching the disk. The PrintFileWriter tests take clsPrintFile through Open,
 * WriteLine and Close in that order and then read the bytes back from the program folder, since a
 * print reaches its final name only at Close. The last test sends bytes and text through Encode,
 * Decode and ForTextMode.
 */
#include "clsPrintFile.h"
#include "clsPrintPages.h"
#include "support/TestEnvironment.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>

// The form feeds and the pages are counted apart because text after the last feed makes one more
// page: "a\f\r\nb\f\r\ntail\r\n" has 2 feeds and 3 pages.
struct PagesCase
{
    const char* name;
    QByteArray file;
    int feeds;
    QList<QByteArray> pages;
};

class PrintPages : public ::testing::TestWithParam<PagesCase>
{
};

TEST_P(PrintPages, CutAtFormFeeds)
{
    const PagesCase& c = GetParam();
    const clsPrintPages pages(c.file);
    EXPECT_EQ(pages.CountPages(), c.feeds);
    ASSERT_EQ(pages.PageCount(), c.pages.size());
    for (int i = 0; i < c.pages.size(); ++i)
        EXPECT_EQ(pages.Page(i + 1).value_or("<none>"), c.pages[i]) << "page " << i + 1;
    EXPECT_FALSE(pages.Page(0));
    EXPECT_FALSE(pages.Page(pages.PageCount() + 1));
}

// A line end straight after a form feed belongs to the feed and to neither page, while one before
// it stays with its page: "a\r\n\f\r\nb\f\r\n" gives "a\r\n" and "b". An empty file still has one
// page, an empty one.
INSTANTIATE_TEST_SUITE_P(
    Table, PrintPages,
    ::testing::Values(
        PagesCase{"NoFormFeed", "one\r\ntwo\r\n", 0, {"one\r\ntwo\r\n"}},
        PagesCase{"Empty", "", 0, {""}},
        PagesCase{"TwoPages", "a\r\n\f\r\nb\f\r\n", 2, {"a\r\n", "b"}},
        PagesCase{"EmptyPageBetween", "a\f\r\n\f\r\nb\f\r\n", 3, {"a", "", "b"}},
        // The next page starts right after a form feed with no line end after it.
        PagesCase{"FeedWithoutLineEnd", "ab\fcd\f\r\n", 2, {"ab", "cd"}},
        PagesCase{"FeedWithLineFeedOnly", "ab\f\ncd\f\n", 2, {"ab", "cd"}},
        // Page 1 begins with the first byte, a form feed included.
        PagesCase{"LeadingFeed", "\f\r\nx\f\r\n", 2, {"", "x"}},
        // Text after the last form feed is the last page; blank line ends after it are none.
        PagesCase{"TextAfterLastFeed", "a\f\r\nb\f\r\ntail\r\n", 2, {"a", "b", "tail\r\n"}},
        PagesCase{"BlankAfterLastFeed", "a\f\r\n\r\n  \r\n", 1, {"a"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(PrintPagesBytes, ChosenPagesAsTheyStandWithTheirFormFeeds)
{
    // Four form feeds and the text after them make 5 pages. The pages asked for keep their form
    // feeds and line ends; "tail", which has no line end, gets one added. A range past the last
    // page gives no bytes.
    const clsPrintPages pages(QByteArray("p1\f\r\np2\f\r\np3\f\r\np4\f\r\ntail"));
    EXPECT_EQ(pages.PageCount(), 5);
    EXPECT_EQ(pages.PagesBytes(2, 3), QByteArray("p2\f\r\np3\f\r\n"));
    EXPECT_EQ(pages.PagesBytes(4, 5), QByteArray("p4\f\r\ntail\r\n"));
    EXPECT_EQ(pages.PagesBytes(1, 1), QByteArray("p1\f\r\n"));
    EXPECT_EQ(pages.PagesBytes(6, 7), QByteArray());
}

struct RangeCase
{
    int first;
    int last;
    int count;
    int wantFirst; // 0: nothing is printed
    int wantLast;
};

class PageRanges : public ::testing::TestWithParam<RangeCase>
{
};

TEST_P(PageRanges, Bounded)
{
    const RangeCase& c = GetParam();
    const auto range = clsPrintPages::Bounded(c.first, c.last, c.count);
    if (c.wantFirst == 0) {
        EXPECT_FALSE(range);
        return;
    }
    ASSERT_TRUE(range);
    EXPECT_EQ(range->First, c.wantFirst);
    EXPECT_EQ(range->Last, c.wantLast);
}

// A last page below the first means up to the end: 3 to 2 of 5 becomes 3 to 5. A last page past
// the count is cut to it, so 2 to 9 becomes 2 to 5. A first page of 0 is raised to 1, and one past
// the count leaves nothing to print.
INSTANTIATE_TEST_SUITE_P(FivePages, PageRanges,
                         ::testing::Values(RangeCase{3, 2, 5, 3, 5}, RangeCase{2, 9, 5, 2, 5}, RangeCase{7, 7, 5, 0, 0},
                                           RangeCase{4, 6, 6, 4, 6}, RangeCase{2, 3, 5, 2, 3},
                                           RangeCase{0, 2, 5, 1, 2}));

class PrintFileWriter : public DvTest
{
};

TEST_F(PrintFileWriter, LinesInTheCodePageReadableByTheOwnerOnly)
{
    clsPrintFile file(QStringLiteral("Trial.tmp"));
    ASSERT_TRUE(file.Open());
    file.WriteLine(QByteArray("\x1b@", 2) + clsPrintFile::Encode(QStringLiteral("Caf\u00E9 \u20AC")));
    // The length is given because the literal begins with a zero byte, which would otherwise end
    // it at once.
    file.WriteLine(QByteArray("\0\f", 2));
    ASSERT_TRUE(file.Close());
    QFile written(programFile("Trial.tmp"));
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    // The euro sign becomes the single byte 0x80, and WriteLine adds "\r\n" to each line: 8 + 2
    // bytes and then 2 + 2 make the 14.
    EXPECT_EQ(written.readAll(), QByteArray("\x1b@Caf\xe9 \x80\r\n\0\f\r\n", 14));
    EXPECT_EQ(written.permissions() & (QFileDevice::ReadGroup | QFileDevice::ReadOther | QFileDevice::WriteGroup |
                                       QFileDevice::WriteOther),
              QFileDevice::Permissions());
}

// A print over an earlier one leaves that one whole until it is closed, then stands in its
// place, readable by its owner only, with nothing of its writing left beside it; a print file
// of a folder that is not there is refused at its opening and its close.
TEST_F(PrintFileWriter, APrintTakesThePlaceOfTheEarlierOneWholeOnceClosed)
{
    // The earlier file is longer than the print that follows, whose 5000 lines come to 53,890
    // bytes. If the new bytes were laid over the old ones without shortening the file, x's would
    // remain at the end and the endsWith check would fail.
    ASSERT_TRUE(clsPrintFile::WriteWhole(programFile("Inv.tmp"), QByteArray(100000, 'x')));
    clsPrintFile file(QStringLiteral("Inv.tmp"));
    ASSERT_TRUE(file.Open());
    for (int i = 0; i < 5000; ++i)
        file.WriteLine(QByteArray("line ") + QByteArray::number(i));
    EXPECT_EQ(fileBytes(programFile("Inv.tmp")), QByteArray(100000, 'x'));
    ASSERT_TRUE(file.Close());
    const QByteArray printed = fileBytes(programFile("Inv.tmp"));
    EXPECT_TRUE(printed.startsWith("line 0\r\nline 1\r\n"));
    EXPECT_TRUE(printed.endsWith("line 4999\r\n"));
    EXPECT_EQ(printed.count("\r\n"), 5000);
    EXPECT_EQ(QFile(programFile("Inv.tmp")).permissions() &
                  (QFileDevice::ReadGroup | QFileDevice::ReadOther | QFileDevice::WriteGroup | QFileDevice::WriteOther),
              QFileDevice::Permissions());
    EXPECT_EQ(QDir(programFolder()).entryList({QStringLiteral("Inv.tmp*")}, QDir::Files | QDir::Hidden),
              QStringList{QStringLiteral("Inv.tmp")});

    clsPrintFile nowhere(programFolder() + QStringLiteral("/not there/Inv.tmp"));
    EXPECT_FALSE(nowhere.Open());
    // A write after a failed Open goes nowhere, and Close still reports the failure, so a caller
    // that looks at Close alone learns of it.
    nowhere.WriteLine(QByteArray("lost"));
    EXPECT_FALSE(nowhere.Close());
    EXPECT_FALSE(QFileInfo::exists(programFolder() + QStringLiteral("/not there")));
}

TEST_F(PrintFileWriter, AnAbandonedPrintLeavesTheOlderFileAsItWas)
{
    QFile old(programFile("Inv.tmp"));
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write("last week's invoice");
    old.close();
    {
        // The inner block ends the life of this object without a Close, so its destruction has to
        // drop the line already written.
        clsPrintFile file(QStringLiteral("Inv.tmp"));
        ASSERT_TRUE(file.Open());
        file.WriteLine(QStringLiteral("half"));
    }
    QFile kept(programFile("Inv.tmp"));
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    EXPECT_EQ(kept.readAll(), QByteArray("last week's invoice"));
}

TEST(PrintFileCodePage, EveryByteComesBack)
{
    QByteArray all;
    for (int i = 0; i < 256; ++i)
        all.append(char(i));
    const QString text = clsPrintFile::Decode(all);
    EXPECT_EQ(text.at(0x80), QChar(0x20AC));
    EXPECT_EQ(clsPrintFile::Encode(text), all);
    // A character the code page lacks comes back too; a text-mode printer gets "?" for it.
    EXPECT_EQ(clsPrintFile::Decode(clsPrintFile::Encode(QStringLiteral("\u0915"))), QStringLiteral("\u0915"));
    EXPECT_EQ(clsPrintFile::ForTextMode(clsPrintFile::Encode(QStringLiteral("\u0915"))), QByteArray("?"));
}
