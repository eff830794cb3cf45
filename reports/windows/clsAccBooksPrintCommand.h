#pragma once
#include "clsAccBooksPrint.h"

#include <QDate>
#include <QPointer>
#include <QString>

class QWidget;
class VSFlexGrid;
#include "frmPrintOptions.h"

// The print, preview and selection commands of the account books window: the print options
// dialog the window keeps for its life (its answers carry over from one print to the next),
// its presets by book type, the book's print layout writing "AccBook.tmp", and the hand-over
// to the preview or the printer.
//
// A book without a print layout, a page length too short for the layout and a print that
// failed are told to the user and hand nothing over: an earlier "AccBook.tmp" is never shown
// or printed in their place.
class clsAccBooksPrintCommand
{
public:
    // What the window shows: its book type and parameters, the opening balance and display
    // format of the ledger, its grid and its title (the preview's caption).
    struct Book
    {
        int FormType = 0;
        QString AccountName;
        QString Options;
        QString GroupString;
        QDate StartingDate;
        QDate EndingDate;
        double OpeningBalance = 0;
        int DisplayFormat = 0;
        const VSFlexGrid* Grid = nullptr;
        QString Caption;
    };

    // window: the account books window, owner of the dialogs; the print options dialog it
    // already holds is used again.
    explicit clsAccBooksPrintCommand(QWidget* window);

    // Presets and shows the print options, then writes the book's print file. True when the
    // file was written; false when the user left the options with Esc, when the book cannot be
    // printed or the print failed (each but Esc told to the user).
    bool PrintAccountBook(const Book& book);
    // Alt+V: the print file in a new preview window.
    void Preview(const Book& book);
    // Alt+P: the print file to the printer, one copy.
    void Print(const Book& book);

    // The window's print options dialog, made at the first print and kept by the window.
    frmPrintOptions* Options() const { return m_options; }

private:
    QWidget* m_window;
    QPointer<frmPrintOptions> m_options;
};
