#pragma once
#include <QByteArray>
#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>
#include <memory>
#include <optional>
#include <vector>

// The fixed-width exchange files of Tally 4.5: the master file (one line per group or
// account) and the day book (one block of lines per voucher). Every line is 382 characters
// of Windows-1252 text ended by CR LF; fields are positions in the line.
//
// This class is the one place that knows the two layouts: it builds a line from values,
// reads fields back, and reads a whole file with its checks, so that an import sees either
// every line of a sound file or the list of what is wrong with it, never half a file.
class clsTallyFile
{
public:
    static constexpr int LineLength = 382;
    // A longer line is no line of these files; reading stops at it.
    static constexpr int LongestLine = 4096;
    // The same for the XML master file, whose lines hold one tag each.
    static constexpr int LongestXmlLine = 64 * 1024;

    // One field: first column (counted from 1), width, and whether it is right-aligned.
    struct Field
    {
        int start;
        int width;
        bool right;
    };

    // The master file.
    struct Master
    {
        static constexpr Field Kind{1, 1, false};
        static constexpr Field Name{2, 30, false};
        static constexpr Field Alias{32, 30, false};
        static constexpr Field Parent{62, 30, false};
        static constexpr Field ParentAlias{92, 30, false};
        static constexpr Field Address1{122, 30, false};
        static constexpr Field Address2{152, 30, false};
        static constexpr Field Address3{182, 30, false};
        static constexpr Field Address4{212, 30, false};
        static constexpr Field ITPAN{242, 30, false};
        static constexpr Field TIN{272, 20, false};
        static constexpr Field Opening{292, 15, true};
        static constexpr Field Constant{316, 15, true};
        static constexpr Field ParentAgain{331, 30, false};
        static constexpr Field YearEnd{361, 8, false};
    };

    // The day book.
    struct DayBook
    {
        static constexpr Field Running{1, 6, true};
        static constexpr Field Date{7, 8, false};
        static constexpr Field Kind{15, 4, false};
        static constexpr Field Number{19, 20, false};
        static constexpr Field Reference{39, 20, false};
        static constexpr Field Account{59, 30, false};
        static constexpr Field Amount{89, 15, true};
        static constexpr Field Zero{179, 4, true};
        static constexpr Field Narration{198, 150, false};
        // The narration as the import reads it: two parts.
        static constexpr Field Narration1{198, 80, false};
        static constexpr Field Narration2{278, 70, false};
    };

    // ---- building a line -------------------------------------------------------------
    // A field's text: the value trimmed, padded with fill to the width (on the left of a
    // right-aligned field) and cut to its first width characters whatever the alignment.
    static QString Pad(const QString& value, int width, bool right, QChar fill = QLatin1Char(' '));
    // Whether the value, trimmed, fits the field's width uncut.
    static bool Fits(const Field& field, const QString& value) { return value.trimmed().size() <= field.width; }
    // An amount as "#0.00": two decimals, a point, no grouping, "-" when negative.
    static QString Amount(double value);
    // A date as "yyyymmdd"; blank for no date.
    static QString Date(const QDate& date);
    // The running voucher number: six digits filled with "0" (a longer one keeps its first six).
    static QString Running(qint64 number);

    // One line of blanks with fields put in it.
    class Line
    {
    public:
        Line();
        Line& set(const Field& field, const QString& value);
        const QString& text() const { return m_text; }

    private:
        QString m_text;
    };

    // ---- reading a line --------------------------------------------------------------
    // A field's text as it stands (shorter when the line ends inside it).
    static QString Raw(const QString& line, const Field& field);
    // The same in its one-line form (modTextCheck::OneLineForm), trimmed.
    static QString Text(const QString& line, const Field& field);
    // An amount field: blank is 0; blanks inside are passed over; anything that is not a
    // plain number ("1,234.50", "12a") is no amount.
    static std::optional<double> ReadAmount(const QString& text);
    // Why an amount of money cannot be taken as the windows take it: " is not a number" (not a
    // plain number, see ReadAmount), " has more than two decimals" (zeros after the second
    // apart) or " has more digits than an amount keeps" (one a Double would hold as another
    // number, 12345678901234567 as ...568; 1234567890123456 and 123456789012345.67 are held as
    // written); empty when it can. Every figure a Tally file gives
    // passes it; decimals is the most a figure of its kind has (an amount's: AmountDecimals), or
    // -1 for a figure (a quantity) whose decimals are looked at against the company's own.
    // read, when given, gets the figure as ReadAmount reads it when the text is a number.
    static QString AmountFault(const QString& text, int decimals = AmountDecimals(), double* read = nullptr);
    // The most decimals an amount of a file takes: the two Tally writes, or the fewer the open
    // company's amounts keep (its windows would show 100.55 of a company of none as 101 and
    // save it so).
    static int AmountDecimals();
    // The same for the sum an import works out (an opening combined with the one stored): the
    // two figures as written with the decimals their kind keeps, added exactly; sum is given
    // the sum as written (which ReadAmount makes the figure to keep).
    static QString SumFault(double stored, double given, int decimals, QString* sum);
    // A date field "yyyymmdd" naming a day that exists; anything else is no date.
    static std::optional<QDate> ReadDate(const QString& text);

    // ---- a whole file ----------------------------------------------------------------
    // What is wrong with one line of a file (line counted from 1; 0 for the file itself).
    struct Fault
    {
        int line = 0;
        QString reason;
    };
    // Reads the file whole into one text, its line ends as written (a line ends at CR LF, LF or
    // CR). The file is UTF-16 text when it begins with UTF-16's byte-order mark (either byte
    // order; the mark left out), UTF-8 text when it begins with UTF-8's (left out too) or when
    // its bytes beyond ASCII all form UTF-8 characters; otherwise it is Windows-1252. A file
    // that cannot be opened, holds a NUL, a line longer than longest bytes (characters in
    // UTF-16), a line that is not UTF-8 or UTF-16 in a marked file or a byte Windows-1252 has
    // no character for gives a fault naming the line and no text.
    // An XML file (xml) is read as its declaration names it (<?xml ... encoding="..."?>): one
    // that declares UTF-8 is UTF-8 text, every line of it; one that declares Windows-1252,
    // ISO-8859-1 or US-ASCII is Windows-1252. One that declares another encoding, a UTF-16 file
    // that declares an 8-bit one, or one that begins with two byte-order marks is refused; one
    // that declares none, or UTF-16 without its mark (as Tally's exports in a code page do), is
    // read as above. codePageLines, when given, gets the lines (counted from 1) of a file read
    // as Windows-1252 without declaring it that hold a byte beyond ASCII: the lines the code
    // page was taken for (empty for a UTF-8 or UTF-16 file, or one that declares its encoding).
    static bool ReadText(const QString& path, QString& text, QList<Fault>& faults, int longest = LongestLine,
                         bool xml = false, QList<int>* codePageLines = nullptr);
    // The same text as its lines.
    static bool ReadLines(const QString& path, QStringList& lines, QList<Fault>& faults,
                          int longest = LongestLine);
    // The faults as the text of one message: a heading and one line per fault.
    static QString FaultText(const QString& heading, const QList<Fault>& faults);

    // ---- writing a file --------------------------------------------------------------
    // Where an export writes: an absolute path as given; any other name in the program folder
    // (its folder parts dropped, so that a name never reaches outside it; an existing file of
    // the name in another letter case is that file).
    static QString ExportPath(const QString& name);
    // Writes lines with CR LF in Windows-1252 under a temporary name and renames the file to
    // its path only at commit(), so that a failure leaves no partial file.
    class Writer
    {
    public:
        explicit Writer(const QString& path);
        ~Writer();
        Writer(const Writer&) = delete;
        Writer& operator=(const Writer&) = delete;
        bool open();
        void write(const QString& line);
        // True when every line was written and the file took its name.
        bool commit();
        QString errorString() const;

    private:
        struct Impl;
        std::unique_ptr<Impl> m_impl;
    };
};
