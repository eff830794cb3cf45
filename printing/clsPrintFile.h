#pragma once
#include <QSaveFile>
#include <QString>
#include <QStringList>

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

// One print file of the program folder ("VchList.tmp", "AccBook.tmp"): lines of fixed-width
// text with the printer codes of clsConstants inline, written as Windows-1252 bytes, each
// ending in CR LF, and the frame that every layout shares: the line count and page number of
// the print, the company header of the first page and the page break with its continuation
// line.
//
// The file is written beside its final name and takes that name only on Close: a print that
// fails half-way, or is given up, leaves any older file of the name as it was, and the caller,
// which previews or prints only after a successful Close, never shows the older file.
// Failures throw dvError (75 for a file that cannot be opened or written).
class clsPrintFile
{
public:
    // A file of the program folder.
    explicit clsPrintFile(const QString& fileName);
    ~clsPrintFile();
    clsPrintFile(const clsPrintFile&) = delete;
    clsPrintFile& operator=(const clsPrintFile&) = delete;

    // Opens the file for writing and writes the company header of the first page: the print
    // starts at PageNumberingFrom, the company name in double width (counted as two lines) or
    // the printer reset alone, the address lines, and an empty line after either.
    void OpenFile(const PrintOptions& options);
    // One line of text and codes.
    void WriteLine(const QString& line);
    // Ends the file: it replaces any older file of its name.
    void Close();

    // Lines counted on the current page, and the current page number.
    int LineCount = 0;
    int PageNo = 0;

    // The end of a full page: PageNo goes up and the count starts again; the continuation line
    // right-aligned in `width` characters (the layout's pitch switched back by pitchOff) ends
    // with a form feed, and the new page begins with the company name and its page number, as
    // the options ask.
    void WritePageBreak(const PrintOptions& options, int width, const QString& pitchOff = QString());
    // The end of a full page alone: PageNo goes up, the count starts again and "contd. on page
    // N ..." right-aligned in `width` characters ends the page with a form feed.
    void WriteContinuation(int width, const QString& pitchOff = QString());

    // A printer code of clsConstants as text of a line.
    static QString Code(const QByteArray& code);
    // The open company's name as printed: its print name, else its name.
    static QString CompanyName();
    // Lines of a page: the open company's general setting, read again for every row.
    static int LinePerPage();
    // The file's full path in the program folder.
    static QString PathOf(const QString& fileName);

    // Alignment without cutting, as every layout pads (the printer codes count as characters).
    static QString CPad(const QString& text, int width);
    static QString LPad(const QString& text, int width);
    static QString RPad(const QString& text, int width);
    // Text the user typed in a column of its own: left-aligned, filled and cut to the width,
    // its control characters (which a printer would obey) printed as blanks.
    static QString Fit(const QString& text, int width);

private:
    QString m_path;
    QSaveFile m_file;
};
