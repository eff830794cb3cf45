#pragma once
#include "SmartTextBox.h"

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

// Empties the field and types keys into it.
inline void Retype(SmartTextBox* field, const QString& keys)
{
    field->clear();
    Type(field, keys);
}

} // namespace WindowKeys
