/*
 * Checks the lowest layer of the exchange: how fields, amounts and dates become fixed columns, how
 * text is read back, and how whole files are read and written. The first tests call static
 * functions on strings and need no files. The tests on the fixture write raw bytes into the
 * program folder, so that line endings, encodings and broken input are exactly as given. Reading
 * is all or nothing: a fault leaves a line number and no lines. Writing replaces the old file at
 * commit and not before.
 */
#include "support/TestEnvironment.h"

#include "clsTallyFile.h"
#include "clsTallyImportData.h"

#include <QFile>
#include <gtest/gtest.h>

namespace {

using Tally = clsTallyFile;

// Both sides are finished strings, so one loop can compare results of quite different functions;
// what names the case when it fails.
struct TallyFieldCase
{
    const char* what;
    QString built;
    QString expected;
};

TEST(TallyLineTest, FieldsAreFilledAsTheExchangeFilesLayThemOut)
{
    const QString blanks30(30, ' ');
    // The widths can be counted by hand. "-1234.50" has 8 characters, so right-aligning it in 15
    // puts 7 blanks in front. Column 1 is the line kind, left blank here, so a name starts at the
    // second character. The narration case cuts at 197 of 382 characters and has 185 left: 150 of
    // the 200 given and 35 blanks. Kinds are four characters wide with their blanks, so two joined
    // ones show whether a trailing blank was lost.
    const TallyFieldCase cases[] = {
        {"a name is trimmed and padded", Tally::Pad(" Cash ", 30, false), "Cash" + QString(26, ' ')},
        {"a long name keeps its first characters",
         Tally::Pad("Shree Ganesh Traders And Sons Pvt", 30, false), "Shree Ganesh Traders And Sons "},
        {"a debit opening, right-aligned", Tally::Pad(Tally::Amount(-1234.5), 15, true), QString(7, ' ') + "-1234.50"},
        {"a zero amount", Tally::Pad(Tally::Amount(0), 15, true), QString(11, ' ') + "0.00"},
        {"a credit of 500", Tally::Pad(Tally::Amount(500), 15, true), QString(9, ' ') + "500.00"},
        {"a tiny negative is no \"-0.00\"", Tally::Amount(-0.001), "0.00"},
        {"no digit grouping", Tally::Amount(1234567.891), "1234567.89"},
        {"a date", Tally::Date(QDate(2007, 3, 31)), "20070331"},
        {"no date", Tally::Date(QDate()), ""},
        {"the 42nd voucher", Tally::Running(42), "000042"},
        {"a running number past six digits keeps its first six", Tally::Running(1234567), "123456"},
        {"sales returns of both types are credit notes",
         clsTallyImportData::KindOfType(3) + clsTallyImportData::KindOfType(29), "C/N C/N "},
        {"purchase returns of both types are debit notes",
         clsTallyImportData::KindOfType(10) + clsTallyImportData::KindOfType(30), "D/N D/N "},
        {"a stock transfer has no kind", clsTallyImportData::KindOfType(5), "    "},
        {"sales of both types", clsTallyImportData::KindOfType(9) + clsTallyImportData::KindOfType(27), "SaleSale"},
        {"purchases of both types", clsTallyImportData::KindOfType(2) + clsTallyImportData::KindOfType(28), "PurcPurc"},
        {"a debit note keeps its blank", clsTallyImportData::KindOfType(17), "D/N "},
        {"an empty line", Tally::Line().text(), QString(382, ' ')},
        {"a field in its columns", Tally::Line().set(Tally::Master::Name, "Cash").text().mid(0, 32),
         " Cash" + QString(27, ' ')},
        {"the last field ends the line", Tally::Line().set(Tally::DayBook::Narration, QString(200, 'x')).text().mid(197),
         QString(150, 'x') + QString(35, ' ')},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.built, c.expected) << c.what;
}

TEST(TallyLineTest, OnlyPlainNumbersAndRealDatesAreRead)
{
    // A blank field reads as 0, while text that is no number gives no value at all; callers must
    // keep the two apart. Blanks inside a figure are skipped, so " 1 234.50" is 1234.5, but a
    // comma, an exponent or a sign after the digits refuses it.
    const struct
    {
        const char* text;
        std::optional<double> amount;
    } amounts[] = {
        {"", 0.0},
        {"        ", 0.0},
        {"  -1500.00", -1500.0},
        {" 1 234.50", 1234.5},
        {"600", 600.0},
        {".5", 0.5},
        {"+12.", 12.0},
        {"1,234.50", std::nullopt},
        {"12a", std::nullopt},
        {"1e5", std::nullopt},
        {"--1", std::nullopt},
        {"-", std::nullopt},
        {".", std::nullopt},
        {"1.2.3", std::nullopt},
        {"+.5", 0.5},
        {"- 12.50", -12.5},
        {"1-", std::nullopt},
        {"\xd9\xa1", std::nullopt},
    };
    for (const auto& c : amounts)
        EXPECT_EQ(Tally::ReadAmount(QString::fromUtf8(c.text)), c.amount) << c.text;
    // An amount of money takes at most two decimals, zeros after them apart.
    const struct
    {
        const char* text;
        // The expected fault, empty for an accepted figure. Below 2^52 a double still holds
        // halves, so 4503599627370495.5 is kept; above it only whole numbers fit, so
        // 4503599627370496.5 is refused. 9007199254740993 is 2^53 + 1, which a double cannot hold.
        const char* fault;
    } faults[] = {{"12.34", ""},
                  {"12.3400", ""},
                  {"12.", ""},
                  {"12.345", " has more than two decimals"},
                  {"0.001", " has more than two decimals"},
                  {"1,2", " is not a number"},
                  // What reads back as written is kept (sixteen digits and more); what
                  // would be stored as another number is not.
                  {"123456789012345", ""},
                  {"-1234567890123.45", ""},
                  {"1234567890123456", ""},
                  {"-12345678901234.56", ""},
                  {"0012345678901234.50", ""},
                  {"123456789012345.67", ""},
                  {"4503599627370495.5", ""},
                  {"4503599627370496.5", " has more digits than an amount keeps"},
                  {"9007199254740993", " has more digits than an amount keeps"},
                  {"12345678901234567", " has more digits than an amount keeps"},
                  {"1234567890123456.78", " has more digits than an amount keeps"},
                  // Fifteen digits are held by any Double; the zeros that lead a figure or
                  // close its fraction are no digits of it. Past fifteen, the nines of a
                  // figure are where a Double holds it as another first.
                  {"9999999999999.99", ""},
                  {"-000000000000999999999999999.00", ""},
                  {"999999999999999.9", ""},
                  {"99999999999999.99", " has more digits than an amount keeps"},
                  {"9999999999999999", " has more digits than an amount keeps"},
                  {"", ""}};
    for (const auto& c : faults) {
        EXPECT_EQ(Tally::AmountFault(QString::fromLatin1(c.text)), QString::fromLatin1(c.fault)) << c.text;
        // The figure it reads is the one ReadAmount reads.
        double read = -1.0;
        if (Tally::AmountFault(QString::fromLatin1(c.text), 2, &read).isEmpty())
            EXPECT_EQ(std::optional<double>(read), Tally::ReadAmount(QString::fromLatin1(c.text))) << c.text;
    }

    const struct
    {
        const char* text;
        // An invalid date stands for a text that must be refused. 2008 is a leap year and 2007 is
        // not, which decides the two texts for 29 February; the last text has the letter O in
        // place of a zero.
        QDate date;
    } dates[] = {
        {"20070331", QDate(2007, 3, 31)}, {"20080229", QDate(2008, 2, 29)}, {"20070431", QDate()},
        {"20070229", QDate()},             {"2007033", QDate()},             {"2007O331", QDate()},
    };
    for (const auto& c : dates) {
        // A text without a date gives no value, and value_or turns that into the invalid date the
        // table expects.
        const std::optional<QDate> read = Tally::ReadDate(QString::fromLatin1(c.text));
        EXPECT_EQ(read.value_or(QDate()), c.date) << c.text;
    }
}

class TallyFileReading : public DvTest
{
protected:
    // Takes bytes and not text, so that a test decides the encoding and the line endings itself.
    // Each call writes the same TALLY.SDF and replaces what the last one wrote. The file is closed
    // when the function returns, so the bytes are there for the reader.
    QString writeBytes(const QByteArray& bytes)
    {
        const QString path = programFile("TALLY.SDF");
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return path;
    }
};

TEST_F(TallyFileReading, HostileFilesAreRefusedByTheirLine)
{
    // A line of the full layout width, which is read without a fault; the fault must then be
    // reported for the line after it.
    const QByteArray line = QByteArray(382, ' ');
    const struct
    {
        const char* what;
        // The NUL case gives its length of 8, six letters and blanks, the NUL and one blank after
        // it. Without the length the array would end at the NUL and hold nothing faulty.
        QByteArray bytes;
        int faultLine;
    } cases[] = {
        {"a NUL byte", line + "\r\n" + QByteArray("G Cash\0 ", 8) + "\r\n", 2},
        {"an over-long line", line + "\r\n" + line + "\r\n" + QByteArray(4097, 'G') + "\r\n", 3},
    };
    for (const auto& c : cases) {
        QStringList lines;
        QList<Tally::Fault> faults;
        EXPECT_FALSE(Tally::ReadLines(writeBytes(c.bytes), lines, faults)) << c.what;
        ASSERT_EQ(faults.size(), 1) << c.what;
        EXPECT_EQ(faults[0].line, c.faultLine) << c.what;
        // The lines before the faulty one were sound, yet none may be handed out: a caller must
        // not import half a file.
        EXPECT_TRUE(lines.isEmpty()) << c.what;
    }
    QStringList lines;
    QList<Tally::Fault> faults;
    EXPECT_FALSE(Tally::ReadLines(programFile("Missing.SDF"), lines, faults));
    ASSERT_EQ(faults.size(), 1);
    EXPECT_EQ(faults[0].line, 0);
}

TEST_F(TallyFileReading, LinesAreWindows1252WithEitherEnding)
{
    // The file mixes its endings: the first line closes with CR LF, the second with LF and the
    // last with nothing, and each must still come out as one line without remains of its ending.
    QStringList lines;
    QList<Tally::Fault> faults;
    // 0x80 is the euro sign in Windows-1252, where Latin-1 has a control character.
    ASSERT_TRUE(Tally::ReadLines(writeBytes("L Caf\xe9 \x80\r\nG Two\nG Three"), lines, faults));
    EXPECT_EQ(lines, QStringList({QString::fromUtf8("L Caf\u00e9 \u20ac"), "G Two", "G Three"}));
}

TEST_F(TallyFileReading, AFileIsReadAsTheTextItIsOrRefusedByItsLine)
{
    // Windows-1252 has no Devanagari, so this name can come back right only if the bytes were
    // taken as UTF-8.
    const QString ram = QString::fromUtf8("\u0930\u093E\u092E \u091F\u094D\u0930\u0947\u0921\u0930\u094D\u0938");
    const QByteArray ramUtf8 = ram.toUtf8();
    const struct
    {
        const char* what;
        QByteArray bytes;
        QStringList lines;
        int faultLine; // 0: read
    } cases[] = {
        {"UTF-8 with its byte-order mark", "\xEF\xBB\xBFL " + ramUtf8 + "\r\nG Two\r\n", {"L " + ram, "G Two"}, 0},
        {"UTF-8 without a mark", "G One\r\nL " + ramUtf8 + "\r\n", {"G One", "L " + ram}, 0},
        {"a mark before plain ASCII", "\xEF\xBB\xBFG One\r\n", {"G One"}, 0},
        {"Windows-1252 that is no UTF-8", "L Caf\xe9\r\nL \x93Quoted\x94\r\n",
         {QString::fromUtf8("L Caf\u00e9"), QString::fromUtf8("L \u201cQuoted\u201d")}, 0},
        {"a marked file with a line that is no UTF-8", "\xEF\xBB\xBFG One\r\nL Caf\xe9\r\n", {}, 2},
        {"a byte Windows-1252 has no character for", "G One\r\nG Two\r\nL Bad\x81\r\n", {}, 3},
    };
    for (const auto& c : cases) {
        QStringList lines;
        QList<Tally::Fault> faults;
        const bool read = Tally::ReadLines(writeBytes(c.bytes), lines, faults);
        EXPECT_EQ(read, c.faultLine == 0) << c.what;
        EXPECT_EQ(lines, c.lines) << c.what;
        if (c.faultLine != 0) {
            ASSERT_EQ(faults.size(), 1) << c.what;
            EXPECT_EQ(faults[0].line, c.faultLine) << c.what;
        } else {
            EXPECT_TRUE(faults.isEmpty()) << c.what;
        }
    }
}

TEST_F(TallyFileReading, AnExportGoesWhereItsNameSaysAndNeverLeavesAPartialFile)
{
    EXPECT_EQ(Tally::ExportPath("LEDLIST.SDF"), programFile("LEDLIST.SDF"));
    // A name's folder parts never reach outside the program folder.
    EXPECT_EQ(Tally::ExportPath("../../etc/LEDLIST.SDF"), programFile("LEDLIST.SDF"));
    // Backslashes part folders too, whatever the platform takes as its own separator.
    EXPECT_EQ(Tally::ExportPath("..\\x\\DAYBOOK.SDF"), programFile("DAYBOOK.SDF"));
    // A full path keeps its folders; the cutting above is for relative names.
    EXPECT_EQ(Tally::ExportPath(programFile("Out/A.SDF")), programFile("Out/A.SDF"));

    const QString path = programFile("A.SDF");
    writeBytes("old");
    // writeBytes writes to TALLY.SDF, so the old content is moved to the name under test.
    QFile::rename(programFile("TALLY.SDF"), path);
    {
        // The block ends the writer's life without a commit, which has to throw away what it
        // wrote.
        Tally::Writer writer(path);
        ASSERT_TRUE(writer.open());
        writer.write(Tally::Line().set(Tally::Master::Name, "Cash").text());
        // Not committed: the old file stays whole.
    }
    EXPECT_EQ(fileBytes(path), QByteArray("old"));
    Tally::Writer writer(path);
    ASSERT_TRUE(writer.open());
    writer.write(Tally::Line().set(Tally::Master::Kind, "G").text());
    ASSERT_TRUE(writer.commit());
    // The kind fills column 1, blanks fill the other 381, and the writer itself adds CR LF.
    // Nothing of the old content is left.
    EXPECT_EQ(fileBytes(path), "G" + QByteArray(381, ' ') + "\r\n");
}

} // namespace
