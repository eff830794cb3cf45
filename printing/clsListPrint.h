#pragma once
#include "clsPrintFile.h"

#include <QString>
#include <QStringList>

// The printed form of a list window (key shortcuts, and the lists after it): an 80-column
// print file with the company header, the title block of the first page, the column head
// repeated on every page, one line per row and the footer with the list's count and
// "=== End of List ===".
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
};
