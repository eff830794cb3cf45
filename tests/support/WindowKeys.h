#pragma once
#include "SmartTextBox.h"
#include "ui/VSFlexGrid.h"

#include <QApplication>
#include <QTest>

// Showing a window and typing into its fields as a user would, for the window tests.
namespace WindowKeys {

// Shows the window and waits until it is the active one.
inline bool Show(QWidget& window)
{
    window.show();
    window.activateWindow();
    return QTest::qWaitForWindowActive(&window);
}

// Enters the field as a Tab would and types keys into it.
inline void Type(SmartTextBox* field, const QString& keys)
{
    field->setFocus(Qt::TabFocusReason);
    QApplication::processEvents();
    QTest::keyClicks(field, keys);
}

// Types text as the keyboard of its script gives it: a character beyond ASCII (a Devanagari
// letter, a combining accent or vowel sign) comes as a key of no name of Qt's carrying it as its
// text, one key a character, as the X server hands it over.
inline void TypeCharacters(QWidget* widget, const QString& text)
{
    for (const QChar c : text) {
        if (c.unicode() < 0x80) {
            QTest::keyClick(widget, char(c.unicode()));
            continue;
        }
        QTest::sendKeyEvent(QTest::Press, widget, Qt::Key_unknown, QString(c), Qt::NoModifier);
        QTest::sendKeyEvent(QTest::Release, widget, Qt::Key_unknown, QString(c), Qt::NoModifier);
    }
}

// Empties the field and types keys into it.
inline void Retype(SmartTextBox* field, const QString& keys)
{
    field->clear();
    Type(field, keys);
}

// Keys typed one at a time to whichever control has the focus at that moment, so that an
// editor or a window opened by one key takes the next.
inline void TypeAtFocus(const QString& text)
{
    for (const QChar c : text) {
        QApplication::processEvents();
        QTest::keyClick(QApplication::focusWidget(), c.toLatin1());
    }
    QApplication::processEvents();
}

inline void PressAtFocus(Qt::Key key)
{
    QApplication::processEvents();
    QTest::keyClick(QApplication::focusWidget(), key);
    QApplication::processEvents();
}

// Enter from the control at the focus until the target has it (at most 20 times); whether it
// got there.
inline bool EnterUntil(QWidget* target)
{
    for (int i = 0; i < 20 && QApplication::focusWidget() != target; ++i)
        PressAtFocus(Qt::Key_Return);
    return QApplication::focusWidget() == target;
}

// Enter from the control at the focus until the grid's cursor stands in the column, while it
// stays on the row (at most 30 times); whether it got to the column.
inline bool EnterToColumn(const VSFlexGrid& grid, int row, int column)
{
    for (int i = 0; i < 30 && grid.Row() == row && grid.Col() != column; ++i)
        PressAtFocus(Qt::Key_Return);
    return grid.Col() == column;
}

} // namespace WindowKeys
