#include "clsConstants.h"
#include "clsPageFormatter.h"
#include "clsPrintFile.h"
#include "support/TestEnvironment.h"

#include <QFile>
#include <gtest/gtest.h>

namespace {

QByteArray Bytes(std::initializer_list<int> values)
{
    QByteArray b;
    for (int v : values)
        b.append(char(v));
    return b;
}

clsPrintRuns Format(const QByteArray& page)
{
    return clsPageFormatter::FormatPage(page, clsConstants());
}

QString Text(const QByteArray& page)
{
    return clsPageFormatter::PlainText(Format(page));
}

// The run that holds the text, or a run of no text when none does.
clsPrintRun RunOf(const clsPrintRuns& runs, const QString& text)
{
    for (const clsPrintRun& run : runs)
        if (run.Text.contains(text))
            return run;
    clsPrintRun missing;
    missing.Text = QStringLiteral("<missing>");
    return missing;
}

const clsConstants k;

} // namespace

struct CodeCase
{
    const char* name;
    QByteArray code;
    bool vanishes;
};

class PrinterCodes : public ::testing::TestWithParam<CodeCase>
{
};

TEST_P(PrinterCodes, VanishOrStayInThePageText)
{
    const CodeCase& c = GetParam();
    const QString shown = Text("A" + c.code + "B");
    if (c.vanishes)
        EXPECT_EQ(shown, "AB");
    else
        EXPECT_TRUE(shown.startsWith(QStringLiteral("A\u241BC")) && shown.endsWith('B')) << shown.toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Table, PrinterCodes,
    ::testing::Values(CodeCase{"FineFeedWithItsAmount", Bytes({27, 74, 66}), true},
                      CodeCase{"ReverseFeedWithItsAmount", Bytes({27, 106, 9}), true},
                      CodeCase{"ReverseFeedAndBellWhole", Bytes({27, 106, 50, 7}), true},
                      CodeCase{"TwelveInches", Bytes({27, 67, 0, 12}), true},
                      CodeCase{"ThreeInches", Bytes({27, 67, 0, 3}), true},
                      CodeCase{"EighteenLines", Bytes({27, 67, 18}), true},
                      CodeCase{"HundredLines", Bytes({27, 67, 100}), true},
                      CodeCase{"TwoInchesStay", Bytes({27, 67, 0, 2}), false},
                      CodeCase{"SeventeenLinesStay", Bytes({27, 67, 17}), false},
                      CodeCase{"InitialiseTwice", Bytes({27, 64, 27, 64}), true},
                      CodeCase{"LineSpacings", Bytes({27, 48, 27, 49, 27, 50}), true},
                      CodeCase{"LinesInLowerCase", Bytes({27, 99, 18}), true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(FormatPage, SwitchingCodesBecomeTheirLook)
{
    const clsPrintRuns runs = Format(k.P_FONT_BOLD_ON() + "bold" + k.P_FONT_BOLD_OFF() + " " + k.P_FONT_UNDERLINE_ON() +
                                     "under" + k.P_FONT_UNDERLINE_OFF() + " " + k.P_FONT_ITALIC_ON() + "it" +
                                     k.P_FONT_ITALIC_OFF() + " " + k.P_CONDENSE_ON() + "small" + k.P_CONDENSE_OFF() +
                                     " " + k.P_CPI12_ON() + "twelve" + k.P_CPI12_OFF() + " " + k.P_DRAW_WIDE_ON() +
                                     "wide" + k.P_DRAW_WIDE_OFF() + " " + k.P_FONT_BOLD1_ON() + "em" +
                                     k.P_FONT_BOLD1_OFF());
    EXPECT_EQ(clsPageFormatter::PlainText(runs), "bold under it small twelve wide em");
    EXPECT_TRUE(RunOf(runs, "bold").Bold);
    EXPECT_TRUE(RunOf(runs, "em").Bold);
    EXPECT_TRUE(RunOf(runs, "under").Underline);
    EXPECT_TRUE(RunOf(runs, "it").Italic);
    EXPECT_EQ(RunOf(runs, "small").PointSize, 7);
    EXPECT_EQ(RunOf(runs, "twelve").PointSize, 8);
    EXPECT_EQ(RunOf(runs, "wide").PointSize, 20);
    EXPECT_EQ(RunOf(runs, " under").PointSize, 10);
    EXPECT_FALSE(RunOf(runs, " under").Bold);
}

TEST(FormatPage, CodesAreFoundWhateverTheCaseOfTheirLetters)
{
    // A ESC g B ESC h C: bold on and off as ESC G and ESC H.
    const clsPrintRuns runs = Format("A" + Bytes({27}) + "gB" + Bytes({27}) + "hC");
    EXPECT_EQ(clsPageFormatter::PlainText(runs), "ABC");
    EXPECT_TRUE(RunOf(runs, "B").Bold);
    EXPECT_FALSE(RunOf(runs, "A").Bold);
    EXPECT_FALSE(RunOf(runs, "C").Bold);
    const clsPrintRuns wide = Format(Bytes({27, 'w', 1}) + "wide" + Bytes({27, 'W', 0}) + "x");
    EXPECT_EQ(clsPageFormatter::PlainText(wide), "widex");
    EXPECT_EQ(RunOf(wide, "wide").PointSize, 20);
    EXPECT_EQ(RunOf(wide, "x").PointSize, 10);
}

TEST(FormatPage, UnpairedCodes)
{
    // An ON without its OFF goes alone; an OFF with nothing to close stays as text.
    const clsPrintRuns onAlone = Format("a" + k.P_FONT_BOLD_ON() + "b");
    EXPECT_EQ(clsPageFormatter::PlainText(onAlone), "ab");
    EXPECT_FALSE(RunOf(onAlone, "b").Bold);
    EXPECT_EQ(Text("a" + k.P_FONT_BOLD_OFF() + "b"), QStringLiteral("a\u241BHb"));
    // An empty bold pair followed at once by another: every code goes, the second region is bold.
    const clsPrintRuns twice = Format(k.P_FONT_BOLD_ON() + k.P_FONT_BOLD_OFF() + k.P_FONT_BOLD_ON() + "x" +
                                      k.P_FONT_BOLD_OFF() + "y");
    EXPECT_EQ(clsPageFormatter::PlainText(twice), "xy");
    EXPECT_TRUE(RunOf(twice, "x").Bold);
    EXPECT_FALSE(RunOf(twice, "y").Bold);
}

TEST(FormatPage, LaterStepsWinWhereRegionsOverlap)
{
    // 12 per inch inside condensed shows at 8; a size tag inside double width at its own size.
    const clsPrintRuns cpi = Format(k.P_CONDENSE_ON() + "c" + k.P_CPI12_ON() + "t" + k.P_CPI12_OFF() + "c" +
                                    k.P_CONDENSE_OFF());
    EXPECT_EQ(RunOf(cpi, "t").PointSize, 8);
    EXPECT_EQ(RunOf(cpi, "c").PointSize, 7);

    const clsPrintRuns wide =
        Format(k.P_DRAW_WIDE_ON() + "big<FONT_SIZE_10>x</FONT_SIZE_10>big" + k.P_DRAW_WIDE_OFF() + "n");
    EXPECT_EQ(clsPageFormatter::PlainText(wide), "bigxbign");
    EXPECT_EQ(RunOf(wide, "x").PointSize, 10);
    EXPECT_EQ(RunOf(wide, "big").PointSize, 20);
    EXPECT_EQ(RunOf(wide, "n").PointSize, 10);
}

TEST(FormatPage, FontTags)
{
    // Tags of other letter case close; a closing tag of another value does not.
    const clsPrintRuns sizes = Format("<font_size_14>a</FONT_SIZE_14>b<FONT_SIZE_12>c</FONT_SIZE_9>d");
    EXPECT_EQ(clsPageFormatter::PlainText(sizes), "abc</FONT_SIZE_9>d");
    EXPECT_EQ(RunOf(sizes, "a").PointSize, 14);
    EXPECT_EQ(RunOf(sizes, "c").PointSize, 10);

    const clsPrintRuns names = Format("<FONT_NAME_Courier New>a</FONT_NAME_Courier New>"
                                      "<FONT_NAME_Serif>b</FONT_NAME_Serif>"
                                      "<FONT_NAME_Courier New>c</FONT_NAME_Courier New>d");
    EXPECT_EQ(clsPageFormatter::PlainText(names), "abcd");
    EXPECT_EQ(RunOf(names, "a").FontName, "Courier New");
    EXPECT_EQ(RunOf(names, "b").FontName, "Serif");
    EXPECT_EQ(RunOf(names, "c").FontName, "Courier New");
    EXPECT_EQ(RunOf(names, "d").FontName, "");

    // A prefix without ">" stays, with every later tag of its kind.
    EXPECT_EQ(Text("<FONT_SIZE_12 x"), "<FONT_SIZE_12 x");
}

TEST(FormatPage, FontSizesStayReadable)
{
    EXPECT_EQ(clsPageFormatter::FontSizeOf("10"), 10);
    EXPECT_EQ(clsPageFormatter::FontSizeOf("10.5"), 10);
    EXPECT_EQ(clsPageFormatter::FontSizeOf("11.5pt"), 12);
    EXPECT_EQ(clsPageFormatter::FontSizeOf("200"), 72);
    EXPECT_EQ(clsPageFormatter::FontSizeOf("2"), 6);
    EXPECT_EQ(clsPageFormatter::FontSizeOf("big"), 6);
    EXPECT_EQ(RunOf(Format("<FONT_SIZE_500>x</FONT_SIZE_500>"), "x").PointSize, 72);
}

TEST(FormatPage, RaisedAndLowered)
{
    // Both OFF codes are the same bytes: a superscript closes with the subscript's OFF.
    const clsPrintRuns runs = Format(k.P_FONT_SUPER_SCRIPT_ON() + "up" + k.P_FONT_SUB_SCRIPT_OFF() + "-" +
                                     k.P_FONT_SUB_SCRIPT_ON() + "down" + k.P_FONT_SUB_SCRIPT_OFF());
    EXPECT_EQ(clsPageFormatter::PlainText(runs), "up-down");
    EXPECT_EQ(RunOf(runs, "up").RaiseTwips, 72);
    EXPECT_EQ(RunOf(runs, "down").RaiseTwips, -72);
    EXPECT_EQ(RunOf(runs, "-").RaiseTwips, 0);
}

TEST(FormatPage, LineEndsAndFormFeeds)
{
    EXPECT_EQ(Text("a\r\nb\rc\nd"), "a\nb\nc\nd");
    EXPECT_EQ(Text("a\r\r\nb"), "a\nb");
    EXPECT_EQ(Text("a\fb"), "ab");
    // The carriage return and vertical tab of the 10-per-inch code stay.
    EXPECT_EQ(Text("a" + k.P_CPI10_ON() + "b"), QStringLiteral("a\n\u240Bb"));
    EXPECT_EQ(Text(clsPrintFile::Encode(QStringLiteral("Rs. \u20AC 5"))), QStringLiteral("Rs. \u20AC 5"));
}

class ImageTag : public DvTest
{
};

TEST_F(ImageTag, OnlyAPictureOfTheDesignFolder)
{
    QDir().mkpath(programFile("Design"));
    QFile logo(programFile("Design/Logo.png"));
    ASSERT_TRUE(logo.open(QIODevice::WriteOnly));
    logo.write("png");
    logo.close();

    const clsPrintRuns shown = Format("a<IMAGE_logo.png>b");
    ASSERT_EQ(shown.size(), 3u);
    EXPECT_EQ(shown[1].ImageFile, programFile("Design/Logo.png"));
    EXPECT_EQ(clsPageFormatter::PlainText(shown), "ab");

    for (const char* tag : {"a<IMAGE_Missing.png>b", "a<IMAGE_/etc/passwd>b", "a<IMAGE_../Design/Logo.png>b",
                            "a<IMAGE_C:\\Pics\\Logo.png>b"}) {
        const clsPrintRuns runs = Format(tag);
        EXPECT_EQ(clsPageFormatter::PlainText(runs), "ab") << tag;
        for (const clsPrintRun& run : runs)
            EXPECT_TRUE(run.ImageFile.isEmpty()) << tag;
    }
}

class WideCharacters : public DvTest
{
};

// Names the code page lacks (Devanagari, a character outside the basic plane) travel through
// the print file and show as they are, in the columns the layout counted, in bold as the codes
// around them ask.
TEST_F(WideCharacters, ShowAsTheyAreInTheirColumnsAndLooks)
{
    const QString hindi = QString::fromUtf8("रमेश कुमार");
    const QString outside = QString::fromUtf8("\xF0\x9D\x90\x80"); // U+1D400, two UTF-16 units
    for (const QString& name : {hindi, outside + QStringLiteral("x"), QStringLiteral("Ram Lal")}) {
        SCOPED_TRACE(name.toStdString());
        const QString line = clsPrintFile::Fit(name, 14) + QStringLiteral("|100.00");
        // Every text the code page has keeps its bytes; the others come back as written.
        EXPECT_EQ(clsPrintFile::Decode(clsPrintFile::Encode(line)), line);
        const QByteArray page = k.P_FONT_BOLD_ON() + clsPrintFile::Encode(clsPrintFile::Fit(name, 14)) +
                                k.P_FONT_BOLD_OFF() + clsPrintFile::Encode(QStringLiteral("|100.00"));
        const clsPrintRuns runs = Format(page);
        EXPECT_EQ(clsPageFormatter::PlainText(runs), line);
        EXPECT_TRUE(RunOf(runs, name).Bold);
        EXPECT_FALSE(RunOf(runs, QStringLiteral("|100.00")).Bold);
    }
    // Text the code page has is written as before, one byte a character.
    EXPECT_EQ(clsPrintFile::Encode(QString::fromUtf8("Café €5")), QByteArray("Caf\xE9 \x80" "5"));
}

TEST_F(WideCharacters, TextModeGetsOneQuestionMarkEachAndTheNamesOnce)
{
    const QString hindi = QString::fromUtf8("रमेश कुमार");
    const QByteArray file = clsPrintFile::Encode(clsPrintFile::Fit(hindi, 12) + QStringLiteral("|1")) + "\r\n" +
                            clsPrintFile::Encode(QString::fromUtf8("Ram Lal ₹5 ") + hindi) + "\r\n" +
                            clsPrintFile::Encode(QStringLiteral("Plain line")) + "\r\n";
    QStringList replaced;
    EXPECT_EQ(clsPrintFile::ForTextMode(file, &replaced),
              QByteArray("???? ?????  |1\r\nRam Lal ?5 ???? ?????\r\nPlain line\r\n"));
    EXPECT_EQ(replaced, (QStringList{hindi, QString::fromUtf8("₹")}));
    // A file without them is left as it is.
    replaced.clear();
    const QByteArray plain = clsPrintFile::Encode(QString::fromUtf8("Café")) + "\x1b" "E\r\n";
    EXPECT_EQ(clsPrintFile::ForTextMode(plain, &replaced), plain);
    EXPECT_TRUE(replaced.isEmpty());
    // A character outside the basic plane counts two columns in the layout: two "?".
    replaced.clear();
    const QString outside = QString::fromUtf8("\xF0\x9D\x90\x80");
    EXPECT_EQ(clsPrintFile::ForTextMode(clsPrintFile::Encode(outside + QStringLiteral("|")), &replaced), "??|");
    EXPECT_EQ(replaced, QStringList{outside});
}
