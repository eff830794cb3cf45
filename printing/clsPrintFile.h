#pragma once
#include <QByteArray>
#include <QTemporaryFile>
#include <QString>
#include <QStringList>
#include <memory>

// The answers of the print options dialog that every printed list and report reads.
struct PrintOptions
{
    QString ReportTitle;
    QString SubTitle;
    bool PrintCompanyName = true;
    bool PrintAddress = false;
    bool PrintPageNumber = true;
    bool PrintDateRange = true;
    int PageNumberingFrom = 1;
};

// One print file of the program folder ("VchList.tmp", "Inv.tmp") as its writer makes it:
// whole lines of text in the Windows-1252 code page with the printer codes of clsConstants
// between them, each line ending in CR LF; and the frame that every list layout shares: the
// line count and page number of the print, the company header of the first page and the page
// break with its continuation line.
//
// The file is readable by its owner only, and the old file of that name is replaced only when
// Close succeeds; a print that failed leaves it as it was, and the caller, which previews or
// prints only after a successful Close, never shows it.
//
//     clsPrintFile file(QStringLiteral("Trial.tmp"));
//     if (!file.Open()) return false;
//     file.WriteLine(constants.P_NEW_PAGE_STRING() + clsPrintFile::Encode(title));
//     ...
//     file.WriteLine(constants.P_FORM_FEED());
//     return file.Close();
class clsPrintFile
{
public:
    // name: a file of the program folder ("Inv.tmp"), or an absolute path.
    explicit clsPrintFile(const QString& name);
    ~clsPrintFile();
    clsPrintFile(const clsPrintFile&) = delete;
    clsPrintFile& operator=(const clsPrintFile&) = delete;

    // The full path written.
    const QString& Path() const { return m_path; }
    // Starts the file. False when it cannot be made.
    bool Open();
    // Appends the bytes and CR LF.
    void WriteLine(const QByteArray& line);
    // Appends the text in Windows-1252 and CR LF. The list mark that leads the program's own
    // "N/A", "None" and "ALL" names (clsString::ListMark), which is no printer code and has no
    // glyph, is written as a blank wherever a layout put it, so that no print shows it (as a
    // box) and the columns stay where the layout counted them.
    void WriteLine(const QString& text);
    // Puts the file in place of the old one. False, with the old one kept, when any write
    // failed.
    bool Close();

    // ---- the list frame ----------------------------------------------------------------
    // Opens the file and writes the company header of the first page: the print starts at
    // PageNumberingFrom, the company name in double width (counted as two lines) or the
    // printer reset alone, the address lines, and an empty line after either. Throws dvError
    // (75) when the file cannot be made.
    void OpenFile(const PrintOptions& options);
    // The company header alone, as OpenFile writes it on the open file; the line count of the
    // page starts again with it. Without the company name the header is the printer reset
    // alone (counted), or nothing at all when resetWithoutName is false.
    void WriteCompanyHeader(const PrintOptions& options, bool resetWithoutName = true);
    // Close for the list frame: throws dvError (75) when the file could not be written.
    void CloseFile();

    // Lines counted on the current page, and the current page number.
    int LineCount = 0;
    int PageNo = 0;

    // The end of a full page: PageNo goes up and the count starts again; the continuation line
    // right-aligned in `width` characters (the layout's pitch switched back by pitchOff) ends
    // with a form feed, and the new page begins with the company name and its page number (in
    // a field of pageWidth characters), as the options ask. Its company and page line puts the
    // name in 70 and, without the name, 70 blanks before the page number; in the short form
    // (shortPageLine) 50 blanks, and without the page number a company that has no print name
    // gives its name in 50.
    void WritePageBreak(const PrintOptions& options, int width, const QString& pitchOff = QString(), int pageWidth = 10,
                        bool shortPageLine = false);
    // The end of a full page alone: PageNo goes up, the count starts again and "contd. on page
    // N ..." right-aligned in `width` characters ends the page with a form feed.
    void WriteContinuation(int width, const QString& pitchOff = QString());

    // A printer code of clsConstants as text of a line.
    static QString Code(const QByteArray& code);
    // The open company's name as printed: its print name, else its name.
    static QString CompanyName();
    // Lines of a page: the open company's general setting, read again for every row.
    static int LinePerPage();

    // Alignment without cutting, as every layout pads (the printer codes count as characters).
    static QString CPad(const QString& text, int width);
    static QString LPad(const QString& text, int width);
    static QString RPad(const QString& text, int width);
    // A figure column: right-aligned in `width` and always led by at least one blank, so a
    // figure that fills or outgrows its column never runs into the column before it.
    static QString Figure(const QString& text, int width);
    // Text the user typed in a column of its own: left-aligned, filled and cut to the width,
    // its control characters (which a printer would obey) printed as blanks.
    static QString Fit(const QString& text, int width);
    // Text the user typed, whole, with its control characters printed as blanks.
    static QString Printable(const QString& text);

    // Text to the bytes of the print file and back. Every one of the 256 byte values has its
    // character, so Decode(Encode(x)) keeps any text written from a print file. A character
    // Windows-1252 lacks (a name in Devanagari) is kept as a wide character: ESC DEL and the
    // four hex digits of its UTF-16 unit, which the preview and the page printer show as the
    // character and text mode prints as "?" (ForTextMode). Widths are counted on the text, so
    // a wide character takes one column like any other.
    static QByteArray Encode(const QString& text);
    static QString Decode(const QByteArray& bytes);
    // The UTF-16 unit of the wide character at `at` of the bytes; false when none starts there.
    static bool WideUnitAt(const QByteArray& bytes, qsizetype at, char16_t& unit);
    static constexpr qsizetype WideLength = 6;
    // The bytes as a text-mode printer takes them: each wide character becomes one "?". The
    // names that held them (runs of such characters with single blanks between) are added to
    // `replaced` once each. Bytes without wide characters come back as they are.
    static QByteArray ForTextMode(const QByteArray& bytes, QStringList* replaced = nullptr);
    // The path of a print file named relative to the program folder; an absolute path stays
    // as it is.
    static QString Resolve(const QString& name);
    // Writes bytes as a whole file readable by its owner only. False when it could not.
    static bool WriteWhole(const QString& path, const QByteArray& bytes);

private:
    static constexpr char WideMark[] = "\x1b\x7f";
    static QByteArray EncodeWide(const QString& text);
    void Abandon();

    QString m_path;
    // The print as it is written, beside the file under a name of its own until Close, when it
    // takes the name of the file written (m_path, or the file a link there names).
    std::unique_ptr<QTemporaryFile> m_file;
    QString m_written;
    bool m_failed = false;
};
