#pragma once
#include <QByteArray>
#include <QString>

class VSFlexGrid;

// The exports of a list or report grid that Alt+E offers: an .xlsx workbook written by the
// grid itself (no spreadsheet program is needed) and a web page of one HTML table that copies
// the visible cells with their merged ranges, colours, fonts, alignment, relative widths and
// the indentation of the grid's outline tree. Every list and report window keeps one.
//
// Both write beside the final name and rename when complete, so a failed export leaves no
// partial file and an older file of the name as it was; the failure is told to the user. A
// name without a folder goes into the program folder. Workbook cells are texts or numbers,
// never formulas. The web page is Windows-1252 text: every cell text is escaped, and a
// character outside the code page is written as a character reference ("&#8377;").
class clsExportToExcel
{
public:
    // True when the file was written.
    bool ExportToExcelFile(const QString& strFileName, const VSFlexGrid& vsfGrid);
    bool ExportToHTMLFile(const QString& strFileName, const VSFlexGrid& vsfGrid);
    // A text file of the rows and columns shown, cells separated by tabs.
    bool ExportToTextFile(const QString& strFileName, const VSFlexGrid& vsfGrid);

    // The web page of the grid, as written.
    static QByteArray HtmlPage(const VSFlexGrid& vsfGrid);
    static QByteArray TextFile(const VSFlexGrid& vsfGrid);
    // Where an export of the name is written: the name itself when it names a folder, else
    // the program folder's file.
    static QString ExportPath(const QString& strFileName);
    // The column of the grid's outline tree, or -1 when the grid shows no tree.
    static int OutlineTreeColumn(const VSFlexGrid& vsfGrid);

private:
    // Writes the bytes in place of the file; a failure is told and nothing replaced.
    static bool WriteExport(const QString& strFileName, const QByteArray& bytes, const char* procedure);
};
