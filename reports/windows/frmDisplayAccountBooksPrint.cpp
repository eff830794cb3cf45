/*
 * Handles the account books window's shortcut keys, gathering the window's report settings into
 * one Book record for the preview or print command.
 */
#include "frmDisplayAccountBooks.h"

#include "VSFlexGrid.h"
#include "clsAccBooksPrintCommand.h"

#include <QKeyEvent>
#include <QLabel>

bool frmDisplayAccountBooks::ListKey(QKeyEvent* event)
{
    // The keypad flag is dropped because the tests below compare modifiers exactly: Alt+V matches,
    // Alt+Shift+V does not.
    const Qt::KeyboardModifiers shift = event->modifiers() & ~Qt::KeypadModifier;
    const int key = event->key();
    // Escape counts here only with a modifier held; plain Escape returns false below.
    if (key == Qt::Key_Escape && shift != Qt::NoModifier) {
        close();
        return true;
    }
    if (shift == Qt::ControlModifier && key == Qt::Key_S) {
        SwitchMultiSelection();
        return true;
    }
    if (shift != Qt::AltModifier || (key != Qt::Key_V && key != Qt::Key_P))
        return false;
    clsAccBooksPrintCommand::Book book;
    book.FormType = FormType();
    book.AccountName = AccountName();
    book.Options = Options();
    book.GroupString = GroupString();
    book.StartingDate = StartingDate();
    book.EndingDate = EndingDate();
    book.OpeningBalance = OpeningBalance();
    book.DisplayFormat = DisplayFormat();
    book.Grid = Grid();
    book.Caption = Label(0)->text();
    clsAccBooksPrintCommand command(this);
    if (key == Qt::Key_V)
        command.Preview(book);
    else
        command.Print(book);
    return true;
}
