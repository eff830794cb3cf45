/*
 * Checks how clsDocTemplate turns the tags of a format section into text and printer bytes.
 * Substitute and FindTagValue put one value in place of a field tag, padded or cut by the
 * parameters in the tag. ReplacePrinterCode handles printer and system tags and leaves field tags
 * standing, so they can still be filled. A tag with a bad number empties the whole section, while
 * an unknown tag stays as written. The tests are mostly tables of a section and its result, with
 * square brackets showing where the padding ends.
 */
#include "printing/InvoicePrintFixture.h"

#include "clsDocTemplate.h"

namespace {

// The template language needs the open company's constants for its printer codes.
class DocTemplateTest : public InvoicePrintTest
{
protected:
    // The tag is passed without its closing bracket, because the parameters follow the name. The
    // match is by this beginning: <PARTY_NAMEX,5> is taken as PARTY_NAME with X added to the
    // value, giving abX and two blanks.
    static QString Fill(const char* tag, const char* text, const char* value)
    {
        return clsDocTemplate::Substitute(QString::fromLatin1(tag), QString::fromLatin1(text), QString::fromLatin1(value));
    }
    // Sends the bytes through the same Decode that is used to read print files, so both sides of a
    // comparison are in one form. Bytes are added one by one, so a 0 inside a code, as in 27, 67,
    // 0, 12, does not end the text. Values have to lie between 0 and 255.
    static QString Bytes(std::initializer_list<int> bytes)
    {
        QByteArray raw;
        for (int b : bytes)
            raw += char(quint8(b));
        return clsPrintFile::Decode(raw);
    }
    clsDocTemplate tpl{QStringLiteral("clsPrintInvoice")};
};

} // namespace

// Centred text puts half of the blanks on the left, and a half is rounded to the even number: 7
// blanks give 4 left, 5 give 2, 3 give 2. A value longer than its width loses its end, numbers
// included, so 1234.50 in width 6 prints as 1234.5.
TEST_F(DocTemplateTest, FieldTagsTakeWidthDecimalsAndAlignmentFromTheirParameters)
{
    const struct
    {
        const char* tag;
        // Parameters are width, decimals and alignment. A width that is no number leaves the value
        // unpadded, while an empty or zero width prints nothing. Alignment takes small letters,
        // but a blank before the R makes the text left-aligned. In 12.25 just the first digit
        // after the point counts, so 3 prints as 3.00.
        const char* text;
        // CHAR_VALUE tags take no value from here: the code and the count stand in the tag itself,
        // so 45 with 20 gives twenty hyphens. Without a count, 45 is printed as plain text.
        const char* value;
        const char* expected;
    } cases[] = {
        {"<COMPANY_NAME", "[<COMPANY_NAME>]", "  Acme, Ltd ", "[Acme, Ltd]"},
        {"<PARTY_NAME", "[<PARTY_NAME,10>]", "abc", "[abc       ]"},
        {"<PARTY_NAME", "[<PARTY_NAME,10,R>]", "abc", "[       abc]"},
        {"<PARTY_NAME", "[<PARTY_NAME,10,C>]", "abc", "[    abc   ]"},
        {"<PARTY_NAME", "[<PARTY_NAME,7,C>]", "abc", "[  abc  ]"},
        {"<PARTY_NAME", "[<PARTY_NAME,7,C>]", "ab", "[  ab   ]"},
        {"<PARTY_NAME", "[<PARTY_NAME,6,C>]", "abc", "[  abc ]"},
        {"<PARTY_NAME", "[<PARTY_NAME,2>]", "abc", "[ab]"},
        {"<VOUCHER_NUMBER", "[<VOUCHER_NUMBER,6,R>]", "1234567", "[123456]"},
        {"<VOUCHER_NUMBER", "[<VOUCHER_NUMBER,6>]", "65", "[65    ]"},
        {"<ITEM_AMOUNT", "[<ITEM_AMOUNT,10.2,R>]", "1234.5", "[   1234.50]"},
        {"<ITEM_AMOUNT", "[<ITEM_AMOUNT,6.2,R>]", "1234.5", "[1234.5]"},
        {"<ITEM_AMOUNT", "[<ITEM_AMOUNT,10.0,R>]", "1500", "[      1500]"},
        {"<ITEM_AMOUNT", "[<ITEM_AMOUNT,12.25,R>]", "3", "[        3.00]"},
        {"<ITEM_AMOUNT", "[<ITEM_AMOUNT,10.2>]", "0", "[0.00      ]"},
        // An amount with a width alone is padded, never printed as a run of characters.
        {"<ITEM_AMOUNT", "[<ITEM_AMOUNT,10.2>]", "12.5", "[12.50     ]"},
        {"<ITEM_AMOUNT", "[<ITEM_AMOUNT,8>]", "1250", "[1250    ]"},
        {"<ITEM_AMOUNT", "[<ITEM_AMOUNT,10.2,R>]", "-3.456", "[     -3.46]"},
        {"<ITEM_AMOUNT", "[<ITEM_AMOUNT,8.2,R>]", "n/a", "[     n/a]"},
        {"<PARTY_NAME", "[<PARTY_NAME,10, R>]", "abc", "[abc       ]"},
        {"<PARTY_NAME", "[<PARTY_NAME,10,r>]", "abc", "[       abc]"},
        {"<PARTY_NAME", "[<PARTY_NAME,abc>]", "abc", "[abc]"},
        {"<PARTY_NAME", "[<PARTY_NAME,,R>]", "abc", "[]"},
        {"<PARTY_NAME", "[<PARTY_NAME,0,R>]", "abc", "[]"},
        {"<PARTY_NAME", "[<PARTY_NAME,10,R,Y>]", "abc", "[abc,10,R,Y]"},
        {"<PARTY_NAME", "[<PARTY_NAME>]", "", "[]"},
        {"<PARTY_NAME", "[<PARTY_NAMEX,5>]", "ab", "[abX  ]"},
        {"<PARTY_NAME", "[<party_name,5>]", "ab", "[<party_name,5>]"},
        {"<PARTY_NAME", "[<PARTY_NAME,5>|<PARTY_NAME,8,R>|<PARTY_NAME,5>]", "ab", "[ab   |      ab|ab   ]"},
        {"<PARTY_NAME", "[<PARTY_NAME,12>]", "Shah, Sons", "[Shah, Sons  ]"},
        {"<PARTY_NAME", "[<PARTY_NAME,5", "ab", "[<PARTY_NAME,5"},
        {"<CHAR_VALUE_", "[<CHAR_VALUE_45,20>]", "", "[--------------------]"},
        {"<CHAR_VALUE_", "[<CHAR_VALUE_32,3>]", "", "[   ]"},
        {"<CHAR_VALUE_", "[<CHAR_VALUE_0,3>]", "", "[0  ]"},
        {"<CHAR_VALUE_", "[<CHAR_VALUE_45,0>]", "", "[]"},
        {"<CHAR_VALUE_", "[<CHAR_VALUE_45>]", "", "[45]"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Fill(c.tag, c.text, c.value), QString::fromLatin1(c.expected)) << c.text << " " << c.value;
}

TEST_F(DocTemplateTest, AFailedTagEmptiesTheSection)
{
    MessageScript messages;
    // The first code, 300, does not fit in a byte, and 40000 is beyond a signed 16-bit number; the
    // other two have a negative count or width. The a and b around each tag must vanish too.
    const std::pair<const char*, const char*> cases[] = {{"<CHAR_VALUE_", "a <CHAR_VALUE_300,2> b"},
                                                         {"<CHAR_VALUE_", "a <CHAR_VALUE_45,-2> b"},
                                                         {"<PARTY_NAME", "a <PARTY_NAME,40000> b"},
                                                         {"<PARTY_NAME", "a <PARTY_NAME,-3,R> b"}};
    for (const auto& [tag, text] : cases)
        EXPECT_EQ(tpl.FindTagValue(QString::fromLatin1(tag), QString::fromLatin1(text), QString()), QString()) << text;
    // An invalid argument is reported without a message.
    EXPECT_TRUE(messages.texts().isEmpty());
}

TEST_F(DocTemplateTest, PrinterTagsBecomeTheirEscPCodes)
{
    // Left at its defaults, because no tag in this table prints a user, a date or a time.
    const clsDocTemplate::EntryData entry;
    const struct
    {
        // The number may follow the name after an underscore, a comma or a blank: the three forms
        // of PAGE_LEN_LINE with 72 give the same bytes. Tags in small letters or with a blank
        // before the bracket are not recognised and stay.
        const char* text;
        // Numbers are sent as one byte, not as digits. Page lengths in inches are rounded to whole
        // numbers with halves going to the even one: 11.5 gives 12, 7.5 gives 8 and 6.5 gives 6.
        QString expected;
    } cases[] = {
        {"<PRINTER_INIT><BOLD_ON>A<BOLD_OFF>", Bytes({27, 64, 27, 71}) + "A" + Bytes({27, 72})},
        {"<CPI_10_ON><CONDENSED_ON><CONDENSED_OFF><FORM_FEED>", Bytes({27, 48, 13, 11, 27, 15, 18, 12})},
        {"<DRAW_WIDE_ON><DRAW_WIDE_OFF><UNDERLINE_ON>", Bytes({27, 87, 1, 27, 87, 0, 27, 45, 49})},
        {"<PAGE_LEN_LINE_72>", Bytes({27, 67, 72})},
        {"<PAGE_LEN_LINE,72>", Bytes({27, 67, 72})},
        {"<PAGE_LEN_LINE 72>", Bytes({27, 67, 72})},
        {"<PAGE_LEN_INCH,12>", Bytes({27, 67, 0, 12})},
        {"<PAGE_LEN_INCH,11.5>", Bytes({27, 67, 0, 12})},
        {"<PAGE_LEN_INCH,7.5>", Bytes({27, 67, 0, 8})},
        {"<PAGE_LEN_INCH,6.5>", Bytes({27, 67, 0, 6})},
        {"<PAGE_LEN_INCH,x>", Bytes({27, 67, 0, 0})},
        {"<PAGE_FEED_INCH_216>", Bytes({27, 74, 216})},
        {"<PAGE_BACK_INCH_216>", Bytes({27, 106, 216})},
        {"<PAGE_LEN_LINE_66>|<PAGE_LEN_LINE_72>|<PAGE_LEN_LINE_66>", Bytes({27, 67, 66}) + "|" + Bytes({27, 67, 72}) + "|" +
                                                                         Bytes({27, 67, 66})},
        {"<LINE_SPACE_1/8><ITALIC_ON><SUPER_SCRIPT_ON><LINE_BACK>", Bytes({27, 48, 27, 52, 27, 83, 48, 27, 106, 50, 7})},
        {"<CHAR_VALUE_32,10>", QString(10, QLatin1Char(' '))},
        {"[<CHAR_VALUE_45,0>]", "[]"},
        {"plain text", "plain text"},
        {"<bold_on><BOLD_ON >", "<bold_on><BOLD_ON >"},
        {"<FONT_SIZE_10>x</FONT_SIZE_10><FONT_NAME_Courier New><IMAGE_fullfath><PARTY_NAME,10>",
         "<FONT_SIZE_10>x</FONT_SIZE_10><FONT_NAME_Courier New><IMAGE_fullfath><PARTY_NAME,10>"},
        {"a <CHAR_VALUE_45", "a <CHAR_VALUE_45"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(tpl.ReplacePrinterCode(QString::fromLatin1(c.text), entry), c.expected) << c.text;
}

TEST_F(DocTemplateTest, BrokenPrinterTagsEmptyTheSection)
{
    MessageScript messages;
    // Covers a missing number, a missing closing bracket and two numbers above 255, the largest
    // value of a byte. An unclosed PAGE_LEN_INCH empties the section, whereas the unclosed
    // CHAR_VALUE in the table above stays as text.
    for (const char* text : {"a <PAGE_LEN_INCH> b", "a <PAGE_LEN_INCH,12 b", "<PAGE_LEN_LINE_300>", "<CHAR_VALUE_256,2>"})
        EXPECT_EQ(tpl.ReplacePrinterCode(QString::fromLatin1(text), {}), QString()) << text;
    EXPECT_TRUE(messages.texts().isEmpty());
}

TEST_F(DocTemplateTest, SystemTagsPrintTodayAndTheEntryDayFirst)
{
    // The current time is handed in with the entry, so the expected text does not depend on the
    // clock.
    clsDocTemplate::EntryData entry;
    entry.createdBy = QStringLiteral("Meena");
    entry.creationTime = QDateTime(QDate(2007, 4, 3), QTime(14, 5));
    entry.now = QDateTime(QDate(2007, 5, 6), QTime(0, 30));
    // Day and month differ in both dates, so a swapped order would show. The times cover both
    // halves of the day: 0:30 becomes 12:30 AM and 14:05 becomes 02:05 PM.
    EXPECT_EQ(tpl.ReplacePrinterCode(QStringLiteral("[<SYSTEM_CURRENT_DATE,10,C>][<SYSTEM_CURRENT_TIME,8,C>]"
                                                    "[<SYSTEM_USER_NAME,8,L>][<SYSTEM_ENTRY_DATE>][<SYSTEM_ENTRY_TIME>]"),
                                     entry),
              QStringLiteral("[06-05-2007][12:30 AM][Meena   ][03-04-2007][02:05 PM]"));
    // A value that holds a printer tag's text is printed as it is.
    entry.createdBy = QStringLiteral("<BOLD_ON>");
    // The inserted name is not searched for tags again; otherwise the user's name would turn into
    // a printer code.
    EXPECT_EQ(tpl.ReplacePrinterCode(QStringLiteral("<SYSTEM_USER_NAME>"), entry), QStringLiteral("<BOLD_ON>"));
}
