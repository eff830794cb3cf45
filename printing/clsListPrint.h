#pragma once
#include "clsPrintFile.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <functional>

// The printed form of a list window (key shortcuts, and the lists after it): an 80-column
// print file with the company header, the title block of the first page, the column head
// repeated on every page, one line per row and the footer with the list's count and
// "=== End of List ===". The plain form of the narration and series lists keeps only the
// company line, the bold title, the column head, rows of one or more lines and the end line.
class clsListPrint
{
public:
    // What the window shows around its rows.
    struct Texts
    {
        // The sub-heading, printed where a report prints its date range.
        QString SubHeading;
        // The footer ("No of Display Records : 12").
        QString Footer;
        // The caption line of the column head.
        QString ColumnHeading;
    };

    static constexpr int Width = 80;

    // Writes the rows' lines into the program folder's file. Throws dvError when the file
    // cannot be written; any older file of the name then stays as it was.
    static void Write(const QString& fileName, const PrintOptions& options, const Texts& texts,
                      const QStringList& bodyLines);

    // The plain form: the company's name in double width, an empty line, the title in bold
    // centred in 84 characters (its codes counted), an empty line and the column head between
    // two rules; each row's lines, a row kept whole on its page; a full page ends with "contd.
    // on page N ..." right-aligned in 100 characters and a form feed alone, and the next one
    // begins with the column head; the list ends with "=== End of List ===" right-aligned in 80
    // and a form feed. Throws dvError as Write does.
    static void WritePlain(const QString& fileName, const QString& title, const QString& columnHeading,
                           const QList<QStringList>& rows);

private:
    // Writes the rows and, after each one that fills its page, pageBreak; after the last row
    // a full page only moves the page number on.
    static void WriteRows(clsPrintFile& file, const QList<QStringList>& rows, const std::function<void()>& pageBreak);
    static void WriteColumnHead(clsPrintFile& file, const QString& columnHeading);
};
