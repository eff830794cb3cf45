#include "clsString.h"
#include "modTextCheck.h"
#include "clsError.h"
#include "LookAlikeCharacters.h"
#include "QStringPrinter.h"
#include "dvError.h"

#include <cmath>
#include <gtest/gtest.h>


namespace {

struct PadCase
{
    char kind; // L, R or C
    QString value;
    int length;
    QString fill;
    QString fillAfter;
    bool cut;
    QString expected;
};

TEST(StringPad, FitsTextIntoColumns)
{
    const PadCase cases[] = {
        {'L', " 42 ", 5, "0", "", false, "00042"},
        {'L', "abcdef", 3, "", "", false, "abcdef"},
        {'L', "abcdef", 3, "", "", true, "abc"},
        {'L', "x", 3, "", "", false, "  x"},
        {'L', "abc", 3, "*", "", true, "abc"},
        {'R', "abc", 6, "*", "", false, "abc***"},
        {'R', "", 4, " ", "", false, "    "},
        {'R', "  ab  ", 4, ".", "", false, "ab.."},
        {'R', "abcdef", 2, " ", "", true, "ab"},
        {'C', "abc", 8, "-", "=", false, "--abc==="},
        {'C', "abc", 6, "-", "=", false, "--abc="},
        {'C', "abc", 4, "-", "=", false, "abc="},
        {'C', "abc", 10, "-", "=", false, "----abc==="},
        {'C', "abcdef", 4, "-", "=", true, "abcd"},
        {'C', "abcdef", 4, "-", "=", false, "abcdef"},
    };
    clsString s;
    for (const PadCase& c : cases) {
        QString got;
        if (c.kind == 'L')
            got = s.LPad(c.value, c.length, c.fill, c.cut);
        else if (c.kind == 'R')
            got = s.RPad(c.value, c.length, c.fill, c.cut);
        else
            got = s.CPad(c.value, c.length, c.fill, c.fillAfter, c.cut);
        EXPECT_EQ(got, c.expected) << c.kind << "Pad of '" << c.value.toStdString() << "' width " << c.length;
    }
}

TEST(StringPad, NegativeWidthWithCutFailsToTheCaller)
{
    clsString s;
    EXPECT_THROW(s.LPad("abc", -1, " ", true), dvError);
    EXPECT_EQ(s.LPad("abc", -1, " ", false), "abc");
}

TEST(StringChangeInThousand, GroupsTheIndianWay)
{
    struct Case
    {
        QString text;
        quint8 decimals;
        bool blank;
        QString expected;
    };
    const Case cases[] = {
        {"1234567.5", 2, false, "12,34,567.50"},
        {"-1234567.5", 2, false, "-12,34,567.50"},
        {"1234567.5", 0, false, "12,34,568"},
        {"0", 2, false, "0.00"},
        {"0", 2, true, ""},
        {"0", 0, false, "0"},
        {"0.5", 2, false, "0.50"},
        {"-0.5", 2, false, "-0.50"},
        {"-0.004", 2, false, "0.00"},
        {"-0.004", 2, true, ""},
        {"999.999", 2, false, "1,000.00"},
        {"123", 3, false, "123.000"},
        {"1234", 2, false, "1,234.00"},
        {"123456", 0, false, "1,23,456"},
        {"12345678", 0, false, "1,23,45,678"},
        {"123456789012.345", 2, false, "1,23,45,67,89,012.35"},
        {"0.125", 2, false, "0.13"},
        {"-0.125", 2, false, "-0.13"},
        {"2.675", 2, false, "2.68"},
        {"12,34,567.50", 2, false, "12,34,567.50"},
        {"", 2, false, "0.00"},
        {"abc", 2, true, ""},
        {"100.1", 3, false, "100.100"},
    };
    clsString s;
    for (const Case& c : cases)
        EXPECT_EQ(s.ChangeInThousand(c.text, c.decimals, c.blank), c.expected)
            << c.text.toStdString() << " with " << int(c.decimals) << " decimals";
    EXPECT_EQ(s.ChangeInThousand(-1234567.5, 2, false), "-12,34,567.50");
    EXPECT_EQ(s.ChangeInThousand(0.1 + 0.2, 2, false), "0.30");
}

TEST(StringChangeInThousand, ANumberShowsAsItsTextDoes)
{
    // Halves at the decimals, sums that miss by a trace, digits past 15, powers past 10^15,
    // signs below one and what no number is.
    const double values[] = {0,       -0.0,         1e-20,     0.5,         -0.5,        -0.004,   0.125,
                             2.675,   1.005,        999.999,   1234567.5,   -1234567.5,  0.1 + 0.2,
                             123456789012.345,      1e15,      1e20,        -9.9999999999999e14,
                             12345.678901234,       7,         -7,          100000,      -0.0005,
                             std::nan(""),          HUGE_VAL};
    clsString s;
    for (const double value : values)
        for (quint8 decimals = 0; decimals <= 6; ++decimals)
            for (const bool blank : {false, true})
                EXPECT_EQ(s.ChangeInThousand(value, decimals, blank),
                          s.ChangeInThousand(clsString::PlainDecimal(value), decimals, blank))
                    << value << " with " << int(decimals) << " decimals";
}

TEST(StringChangeInThousand, AFigureAsACellHoldsItGroupsAsItsNumberDoes)
{
    // Figures of every length up to fifteen digits and past it, with fewer decimals than asked,
    // as many and more, signed or not; and texts that are figures only when read.
    QStringList texts = {"007",   "0.50",  "-0",    "-0.00", "12.",          "+5",  "1 234", " 12",
                         "12 ",   "1e5",   ".5",    "-.5",   "00.25",        "1,234", "99.995",
                         "123456789012345", "1234567890123456", "-999999999999999.9", "100000.00",
                         QString::fromUtf8("\xd9\xa1\xd9\xa2")};
    quint32 seed = 20070401;
    const auto next = [&seed](quint32 below) {
        seed = seed * 1664525u + 1013904223u;
        return (seed >> 8) % below;
    };
    for (int i = 0; i < 4000; ++i) {
        QString text = next(3) == 0 ? QStringLiteral("-") : QString();
        const int integers = 1 + int(next(17));
        text += QChar(u'1' + char16_t(next(9)));
        for (int k = 1; k < integers; ++k)
            text += QChar(u'0' + char16_t(next(10)));
        if (const int decimals = int(next(5)); decimals > 0) {
            text += u'.';
            for (int k = 0; k < decimals; ++k)
                text += QChar(u'0' + char16_t(next(10)));
        }
        texts << text;
    }
    clsString s;
    for (const QString& text : texts)
        for (quint8 decimals = 0; decimals <= 4; ++decimals)
            for (const bool blank : {false, true}) {
                double number = 0;
                if (!clsString::ParseNumber(text, &number))
                    number = 0;
                EXPECT_EQ(s.ChangeInThousand(text, decimals, blank), s.ChangeInThousand(number, decimals, blank))
                    << text.toStdString() << " with " << int(decimals) << " decimals";
            }
}

TEST(StringChangeInNormal, NormalisesAmountsAndQuantities)
{
    clsString s;
    EXPECT_DOUBLE_EQ(s.ChangeInNormal("1234.567"), 1234.57);
    EXPECT_DOUBLE_EQ(s.ChangeInNormal(""), 0);
    EXPECT_DOUBLE_EQ(s.ChangeInNormal("x1"), 0);
    EXPECT_DOUBLE_EQ(s.ChangeInNormal("12,34,567.50"), 1234567.5);
    EXPECT_DOUBLE_EQ(s.ChangeInNormal("-2.345"), -2.35);
    EXPECT_DOUBLE_EQ(s.ChangeInNormalQty("2.0006", 3), 2.001);
    EXPECT_DOUBLE_EQ(s.ChangeInNormalQty("2.5", 0), 3);

    s.setQtyDecimalPlaceSource([] { return 3; });
    EXPECT_DOUBLE_EQ(s.ChangeInNormalQty("2.0006"), 2.001);
    s.setQtyDecimalPlaceSource([] { return 0; });
    EXPECT_DOUBLE_EQ(s.ChangeInNormalQty("2.5"), 3);
}

TEST(StringRoundIt, RoundsHalvesUp)
{
    struct Case
    {
        double value;
        QString format;
        int decimals;
        QString expected;
    };
    const Case cases[] = {
        {2.5, "", 0, "3"},          {-2.5, "", 0, "-2"},       {-2.345, "", 2, "-2.34"},
        {2.675, "", 2, "2.68"},     {1.005, "#0.00", 2, "1.01"}, {2.7, "", 2, "2.7"},
        {2.7, "#0.00", 2, "2.70"},  {1234.5, "#0", 0, "1235"},  {0.0005, "#0.000", 3, "0.001"},
        {1234567.125, "#,##0.00", 2, "1,234,567.13"},
    };
    clsString s;
    for (const Case& c : cases)
        EXPECT_EQ(s.RoundIt(c.value, c.format, c.decimals), c.expected)
            << c.value << " '" << c.format.toStdString() << "' " << c.decimals;
    EXPECT_EQ(s.RoundIt(std::numeric_limits<double>::quiet_NaN(), "", 2), "0");
    EXPECT_EQ(s.RoundIt(1e308, "", 2), "0");
}

TEST(StringNumber2Words, SaysAmountsInLakhAndCrore)
{
    struct Case
    {
        QVariant amount;
        QString expected;
    };
    const Case cases[] = {
        {1234.5, "One Thousand Two Hundred Thirty Four Paisa Fifty"},
        {1234567.89, "Twelve Lac Thirty Four Thousand Five Hundred Sixty Seven Paisa Eighty Nine"},
        {1234.05, "One Thousand Two Hundred Thirty Four Paisa Five"},
        {1234, "One Thousand Two Hundred Thirty Four"},
        {0.5, "Paisa Fifty"},
        {0, ""},
        {0.004, ""},
        {-5, "- Five"},
        {1000000, "Ten Lac"},
        {12345678, "One Carore Twenty Three Lac Forty Five Thousand Six Hundred Seventy Eight"},
        {20000, "Twenty Thousand"},
        {100.5, "One Hundred Paisa Fifty"},
        {QString("1234.5"), "One Thousand Two Hundred Thirty Four Paisa Fifty"},
        {QString("abc"), ""},
        {QVariant(), ""},
        {12345678901.0, "Twelve Arab Thirty Four Carore Fifty Six Lac Seventy Eight Thousand Nine Hundred One"},
        {1234567890123.0,
         "Twelve Kharab Thirty Four Arab Fifty Six Carore Seventy Eight Lac Ninety Thousand One Hundred Twenty Three"},
        // One blank between words where a round ten meets its scale, and in the paisa.
        {2000000, "Twenty Lac"},
        {20000000.9, "Two Carore Paisa Ninety"},
        {90000.5, "Ninety Thousand Paisa Fifty"},
        {12345678901234.0, "Error"},
        {12345678901234.5, "Error Paisa Fifty"},
        {11.999, "Twelve"},
    };
    clsString s;
    for (const Case& c : cases)
        EXPECT_EQ(s.Number2Words(c.amount, "Paisa"), c.expected) << c.amount.toString().toStdString();
}

TEST(StringNumber2String, ReadsDigitByDigit)
{
    clsString s;
    EXPECT_EQ(s.Number2String(12.5, "Paisa"), "One Two Paisa Five Zero ");
    EXPECT_EQ(s.Number2String(0, "Paisa"), "Zero ");
    EXPECT_EQ(s.Number2String(-3.25, "Point"), "- Three Point Two Five ");
    EXPECT_EQ(s.Number2String(QString("x"), "Paisa"), "");
}

TEST(StringNames, MonthsAndWeekdays)
{
    clsString s;
    EXPECT_EQ(s.MonthName(1), "January");
    EXPECT_EQ(s.MonthName(12), "December");
    EXPECT_THROW(s.MonthName(13), dvError);
    EXPECT_THROW(s.MonthName(0), dvError);
    EXPECT_EQ(s.GetWeekDay(QDate(2026, 12, 15), "F"), "Tuesday");
    EXPECT_EQ(s.GetWeekDay(QDate(2026, 12, 15), "H"), "Tue");
    EXPECT_EQ(s.GetWeekDay(QDate(2026, 12, 13), "F"), "Sunday");
    EXPECT_EQ(s.GetWeekDay(QDate(2026, 12, 19), "f"), "Sat");
}

TEST(StringCounting, CountsAndTrims)
{
    clsString s;
    EXPECT_EQ(s.GetCharCount("a,,b", ","), 2);
    EXPECT_EQ(s.GetCharCount("    ", ","), 0);
    EXPECT_EQ(s.GetCharCount("a\r\n\r\nb", "\r\n"), 2);
    EXPECT_EQ(s.GetCharCount("aaaa", "aa"), 2);
    EXPECT_EQ(s.GetCharCount("abc", ""), 0);
    EXPECT_EQ(s.TrimCarriagereturn("line\r\n\r\n"), "line");
    EXPECT_EQ(s.TrimCarriagereturn("abc \r\n"), "abc ");
    EXPECT_EQ(s.TrimCarriagereturn("abc\r\n  "), "abc");
    EXPECT_EQ(s.TrimCarriagereturn("abc\n"), "abc\n");
}

TEST(StringNumberTexts, PlainDecimalAndFixed)
{
    EXPECT_EQ(clsString::PlainDecimal(1234.50), "1234.5");
    EXPECT_EQ(clsString::PlainDecimal(1234.00), "1234");
    EXPECT_EQ(clsString::PlainDecimal(0.1 + 0.2), "0.3");
    EXPECT_EQ(clsString::PlainDecimal(0.00001), "0.00001");
    EXPECT_EQ(clsString::PlainDecimal(-2.5), "-2.5");
    EXPECT_EQ(clsString::FormatFixed(2.5, 0), "3");
    EXPECT_EQ(clsString::FormatFixed(-2.5, 0), "-3");
    EXPECT_EQ(clsString::FormatFixed(0.125, 2), "0.13");
    EXPECT_EQ(clsString::FormatFixed(-0.001, 2), "0.00");
    EXPECT_EQ(clsString::FormatFixed(99.995, 2), "100.00");
}

// A fraction whose 16th significant digit is a 5 with nothing after it stands on a tie at the
// 15th: it rounds away from zero, as the figures always have (never to the even digit); its
// neighbours round to the nearer.
TEST(StringNumberTexts, AFractionOnATieAtTheFifteenthDigitRoundsAwayFromZero)
{
    const struct
    {
        double value;
        const char* plain;
    } cases[] = {
        {430387462027912.5, "430387462027913"},
        {-430387462027912.5, "-430387462027913"},
        {430387462027913.5, "430387462027914"},
        {31961069564805.25, "31961069564805.3"},
        {31961069564805.75, "31961069564805.8"},
        {31961069564805.27, "31961069564805.3"},
        {31961069564805.23, "31961069564805.2"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.plain);
        EXPECT_EQ(clsString::PlainDecimal(c.value), c.plain);
    }
}

// Whole numbers from one digit to fifteen, and past fifteen where only fifteen digits count.
TEST(StringNumberTexts, WholeNumbersKeepTheirDigits)
{
    const struct
    {
        double value;
        const char* plain;
        const char* fixed2;
    } cases[] = {
        {7, "7", "7.00"},
        {-40000, "-40000", "-40000.00"},
        {100000, "100000", "100000.00"},
        {999999999999999, "999999999999999", "999999999999999.00"},
        {1234567890123456, "1234567890123460", "1234567890123460.00"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.plain);
        EXPECT_EQ(clsString::PlainDecimal(c.value), c.plain);
        EXPECT_EQ(clsString::FormatFixed(c.value, 2), c.fixed2);
    }
    clsString s;
    EXPECT_EQ(s.ChangeInThousand(125000.0, 2, false), "1,25,000.00");
    EXPECT_EQ(s.ChangeInThousand(-5.0, 2, true), "-5.00");
}

} // namespace

// A one-line field's text: line breaks (CR, LF, CR LF) and tabs are one blank each; any other
// control character, the controls of writing direction among them, makes it none the field
// stores, and is named; the text is composed (NFC).
TEST(StringOneLine, LineBreaksAndTabsAreBlanksOtherControlCharactersAreRefused)
{
    struct Case
    {
        QString text;
        std::optional<QString> line;
        char32_t refused;
    } const cases[] = {
        {QStringLiteral("Ram Lal"), QStringLiteral("Ram Lal"), 0},
        {QStringLiteral("Ram\tLal"), QStringLiteral("Ram Lal"), 0},
        {QStringLiteral("line one\r\nline two"), QStringLiteral("line one line two"), 0},
        {QStringLiteral("a\n\nb\rc"), QStringLiteral("a  b c"), 0},
        {QStringLiteral("\u20b9 500 \u0928\u093e\u092e"), QStringLiteral("\u20b9 500 \u0928\u093e\u092e"),
         0},
        {QStringLiteral("ding\a"), std::nullopt, 7},
        {QStringLiteral("esc\x1b[0m"), std::nullopt, 0x1b},
        {QStringLiteral("del\x7f"), std::nullopt, 0x7f},
        {QString(QChar(0x85)), std::nullopt, 0x85},
        // The invisible controls of writing direction: an override, an isolate, the marks.
        {QStringLiteral("Ram \u202Esnos"), std::nullopt, 0x202E},
        {QStringLiteral("\u2066Ram\u2069"), std::nullopt, 0x2066},
        {QStringLiteral("Ram\u200F"), std::nullopt, 0x200F},
        {QStringLiteral("\u061CRam"), std::nullopt, 0x061C},
        {QStringLiteral("\u202AA\u202C"), std::nullopt, 0x202A},
        // One text in one form: a letter and its accent, a consonant and its nukta, composed.
        {QStringLiteral("Cafe\u0301"), QStringLiteral("Caf\u00e9"), 0},
        {QStringLiteral("\u0928\u093C\u093E\u092E"), QStringLiteral("\u0929\u093E\u092E"), 0},
        // What has no composed form stays apart (ka and nukta are not composed in Unicode).
        {QStringLiteral("\u0915\u093C"), QStringLiteral("\u0915\u093C"), 0},
    };
    for (const Case& c : cases) {
        char32_t refused = 0;
        EXPECT_EQ(clsString::OneLine(c.text, &refused), c.line) << c.text.toStdString();
        EXPECT_EQ(refused, c.refused) << c.text.toStdString();
    }
    // The mark of the program's own "N/A" entries is text where the program keeps it.
    const QString none = QString(QChar(20)) + QStringLiteral(" N/A");
    EXPECT_EQ(clsString::OneLine(none), std::nullopt);
    EXPECT_EQ(clsString::OneLine(none, nullptr, true), none);
    EXPECT_EQ(clsString::OneLine(none + QChar(7), nullptr, true), std::nullopt);
    EXPECT_EQ(clsString::ControlCharacterRefusal(QStringLiteral("Narration"), 7),
              QStringLiteral("Narration Takes No Control Character: The Character U+0007 Is Not Taken."));
}

// A character that shows nothing makes a text read as one without it ("Ram\u200BLal" reads
// "RamLal"): a one-line text takes none, and says which. A joiner that chooses how the letters
// of an Indian script (after a virama) or of Urdu join is text, as the signs of Arabic numbers.
TEST(StringOneLine, ACharacterThatShowsNothingIsRefusedUnlessItJoinsTheLettersAroundIt)
{
    for (const char16_t invisible : {u'\u200B', u'\u200C', u'\u200D', u'\uFEFF', u'\u2060', u'\u00AD', u'\u180E',
                                     u'\u2063', u'\u206F'}) {
        SCOPED_TRACE(int(invisible));
        for (const QString& text : {QStringLiteral("Ram") + QChar(invisible) + QStringLiteral("Lal"),
                                    QChar(invisible) + QStringLiteral("RamLal"),
                                    QStringLiteral("RamLal") + QChar(invisible)}) {
            char32_t refused = 0;
            EXPECT_EQ(clsString::OneLine(text, &refused, true), std::nullopt);
            EXPECT_EQ(refused, char32_t(invisible));
        }
        EXPECT_EQ(clsString::ControlCharacterRefusal(QStringLiteral("Name"), invisible),
                  QStringLiteral("Name Takes No Invisible Character: The Character U+%1 Is Not Taken.")
                      .arg(QString::number(int(invisible), 16).toUpper().rightJustified(4, u'0')));
    }
    const QString kept[] = {
        // Ka, virama, a joiner or non-joiner, ssa: the half form, or the virama shown.
        QStringLiteral("\u0915\u094D\u200D\u0937"),
        QStringLiteral("\u0915\u094D\u200C\u0937"),
        // Malayalam's chillu written with the joiner.
        QStringLiteral("\u0D28\u0D4D\u200D"),
        // Urdu: the non-joiner between two letters keeps them apart.
        QStringLiteral("\u0645\u06CC\u200C\u062E\u0648\u0627\u06C1"),
        // The sign that leads an Arabic number stands above it.
        QStringLiteral("\u0600\u0661\u0662"),
    };
    for (const QString& text : kept)
        EXPECT_EQ(clsString::OneLine(text), text) << text.toStdString();
    // A joiner between Latin letters, or a zero width space after a virama, is refused.
    for (const QString& text : {QStringLiteral("Ram\u200DLal"), QStringLiteral("\u0915\u094D\u200B\u0937"),
                                QStringLiteral("\u0645\u200C 1")})
        EXPECT_EQ(clsString::OneLine(text), std::nullopt) << text.toStdString();
}

// Text copied from a web page, a PDF or a word processor carries blanks that are not the blank
// (the no-break space between words above all): a one-line text takes each as a blank, so that
// "Ram" U+00A0 "Lal" is "Ram Lal". A character that shows nothing, beyond U+FFFF as much as
// within it, is refused and named by its code point, never by half of it.
TEST(StringOneLine, EveryOtherBlankIsABlankAndEveryCharacterThatShowsNothingIsRefusedByItsCodePoint)
{
    std::vector<LookAlike::Character> blanks = LookAlike::Blanks();
    std::vector<LookAlike::Character> invisibles = LookAlike::Invisibles();
    // Every variation selector and every tag, by the ranges Unicode gives them.
    for (char32_t c = 0xFE00; c <= 0xFE0F; ++c)
        invisibles.push_back({c, "variation selector"});
    for (char32_t c = 0xE0100; c <= 0xE01EF; ++c)
        invisibles.push_back({c, "variation selector supplement"});
    for (char32_t c = 0xE0020; c <= 0xE007F; ++c)
        invisibles.push_back({c, "tag"});
    for (const LookAlike::Character& c : blanks) {
        SCOPED_TRACE(c.what);
        EXPECT_TRUE(clsString::IsOtherBlank(c.code));
        EXPECT_EQ(clsString::OneLine(c.Between()), QStringLiteral("Ram Lal"));
        EXPECT_EQ(clsString::NameKey(c.Between() + c.Text()), QStringLiteral("ram lal"));
    }
    for (const LookAlike::Character& c : invisibles) {
        SCOPED_TRACE(c.Name().toStdString() + " " + c.what);
        EXPECT_TRUE(clsString::IsInvisible(c.code));
        for (const QString& text : {c.Between(), c.Text() + QStringLiteral("RamLal"), QStringLiteral("RamLal") + c.Text()}) {
            char32_t refused = 0;
            EXPECT_EQ(clsString::OneLine(text, &refused), std::nullopt);
            EXPECT_EQ(refused, c.code);
            EXPECT_EQ(clsString::RefusedCharacter(text), text.indexOf(c.Text()));
            EXPECT_EQ(clsString::NameKey(text), QStringLiteral("ramlal"));
        }
        EXPECT_EQ(clsString::ControlCharacterRefusal(QStringLiteral("Name"), c.code),
                  QStringLiteral("Name Takes No Invisible Character: The Character %1 Is Not Taken.").arg(c.Name()));
    }
    // The blank itself, letters beyond U+FFFF and the signs of numbers are text as they were.
    for (const QString& text : {QStringLiteral("Ram Lal"), QStringLiteral("\U0001F600 Sweets"),
                                QStringLiteral("\U00020B9F Traders"), QStringLiteral("\u0600\u0661\u0662"),
                                QStringLiteral("\U000110BD\U000110D0")})
        EXPECT_EQ(clsString::OneLine(text), text) << text.toStdString();
    // Half of a character beyond U+FFFF is none: the code of a surrogate is never named.
    char32_t refused = 0;
    EXPECT_EQ(clsString::OneLine(QStringLiteral("Ram\U000E0020"), &refused), std::nullopt);
    EXPECT_EQ(refused, char32_t(0xE0020));
}

// The form two names are one name in: as they read, whatever blank, invisible character, form
// of composition or case of A to Z each was written with; a name that reads otherwise is another.
TEST(StringNameKey, NamesThatReadAlikeHaveOneKey)
{
    const QString ramLal = clsString::NameKey(QStringLiteral("Ram Lal"));
    for (const QString& text :
         {QStringLiteral("Ram\u00A0Lal"), QStringLiteral(" RAM LAL\u3000"), QStringLiteral("Ram \u200BLal"),
          QStringLiteral("Ram\u202FLal\U000E0020"), QStringLiteral("\uFEFFram\u2009lal"), QStringLiteral("Ram\tLal"),
          // As many blanks between the words as one; the Braille blank is one.
          QStringLiteral("Ram  Lal"), QStringLiteral("  Ram \t \u00A0Lal "), QStringLiteral("Ram\u2800Lal"),
          QStringLiteral("Ram \u200B Lal")})
        EXPECT_EQ(clsString::NameKey(text), ramLal) << text.toStdString();
    for (const QString& text : {QStringLiteral("RamLal"), QStringLiteral("Ram Lal."), QStringLiteral("R am Lal")})
        EXPECT_NE(clsString::NameKey(text), ramLal) << text.toStdString();
    // The list mark within a name is nothing there (the program puts it at the start alone).
    EXPECT_EQ(clsString::NameKey(QStringLiteral("Ram") + QChar(clsString::ListMark) + QStringLiteral("Lal")),
              clsString::NameKey(QStringLiteral("RamLal")));
    EXPECT_EQ(clsString::NameKey(QStringLiteral("Cafe\u0301")), clsString::NameKey(QStringLiteral("CAF\u00E9")));
    // A joiner that chooses the letters' form stays, so the half form and the full one differ.
    EXPECT_EQ(clsString::NameKey(QStringLiteral("\u0915\u094D\u200D\u0937")), QStringLiteral("\u0915\u094D\u200D\u0937"));
    EXPECT_NE(clsString::NameKey(QStringLiteral("\u0915\u094D\u200D\u0937")), clsString::NameKey(QStringLiteral("\u0915\u094D\u0937")));
    // The program's own entries keep the mark that sets them apart.
    EXPECT_NE(clsString::NameKey(QChar(clsString::ListMark) + QStringLiteral("None")), clsString::NameKey(QStringLiteral("None")));
}

// A name is kept with one blank between its words and none at its ends, whatever the one-line
// form found fast; an older name's form says the first thing its stored text held that the form
// has not, where it stood.
TEST(StringNameKey, ANameIsKeptWithOneBlankBetweenItsWordsAndAnOlderOneToldWhatItHeld)
{
    const struct
    {
        QString stored;
        QString line;
        QString form;
        QString fault;
    } cases[] = {
        {QStringLiteral("Ram Lal"), QStringLiteral("Ram Lal"), QStringLiteral("Ram Lal"), QString()},
        {QStringLiteral(" Ram Lal "), QStringLiteral("Ram Lal"), QStringLiteral("Ram Lal"), QString()},
        {QStringLiteral("Ram  Lal"), QStringLiteral("Ram Lal"), QStringLiteral("Ram Lal"),
         QStringLiteral("two blanks in a row after \"Ram\"")},
        {QStringLiteral("Ram Lal   & Sons"), QStringLiteral("Ram Lal & Sons"), QStringLiteral("Ram Lal & Sons"),
         QStringLiteral("two blanks in a row after \"Ram Lal\"")},
        {QStringLiteral("   "), QString(), QString(), QString()},
        {QStringLiteral("Ram \u00A0Lal"), QStringLiteral("Ram Lal"), QStringLiteral("Ram Lal"),
         QStringLiteral("the blank U+00A0 (not the plain blank) after \"Ram\"")},
        {QStringLiteral("Ram\u2800Lal"), QStringLiteral("Ram Lal"), QStringLiteral("Ram Lal"),
         QStringLiteral("the blank U+2800 (not the plain blank) after \"Ram\"")},
        {QStringLiteral("Ram") + QChar(clsString::ListMark) + QStringLiteral("Lal"), QString(), QStringLiteral("RamLal"),
         QStringLiteral("the control character 0x14 after \"Ram\"")},
        {QChar(clsString::ListMark) + QStringLiteral(" N/A"), QString(), QChar(clsString::ListMark) + QStringLiteral(" N/A"),
         QString()},
        {QStringLiteral("Ram \u200B Lal"), QString(), QStringLiteral("Ram Lal"),
         QStringLiteral("the invisible character U+200B after \"Ram\"")},
        {QStringLiteral("Ram\U0001D159Lal"), QString(), QStringLiteral("RamLal"),
         QStringLiteral("the invisible character U+1D159 after \"Ram\"")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(clsError::EscapeControls(c.stored).toStdString());
        // The one-line form of a text typed refuses a character that shows nothing and the list
        // mark; an older name's form leaves them out, but the program's own mark at the start.
        const std::optional<QString> line = clsString::OneLine(c.stored);
        EXPECT_EQ(line ? clsString::NameLine(*line) : QString(), c.line);
        if (line)
            EXPECT_EQ(modTextCheck::NameLineForm(c.stored), c.line);
        EXPECT_EQ(clsString::NameForm(c.stored), c.form);
        EXPECT_EQ(clsString::NameForm(c.form), c.form);
        EXPECT_EQ(modTextCheck::NameFormFault(c.stored), c.fault);
    }
}
