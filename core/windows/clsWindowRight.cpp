/*
 * Asks for a window's right once, keeps the answer for later calls, and closes a refused window
 * through the event queue instead of during its showing.
 */
#include "clsWindowRight.h"

#include <QDialog>
#include <QMetaObject>
#include <QPointer>

bool clsWindowRight::RightGiven()
{
    if (!m_given)
        m_given = AskRight();
    return *m_given;
}

bool clsWindowRight::RightGivenOnShow(QDialog& window)
{
    if (RightGiven())
        return true;
    QPointer<QDialog> refused(&window);
    QMetaObject::invokeMethod(
        &window,
        [refused] {
            if (refused)
                refused->reject();
        },
        Qt::QueuedConnection);
    return false;
}
