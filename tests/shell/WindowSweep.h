#pragma once
// The windows a road of the program opens, each looked at as it first shows and then closed:
// the sweep the tests over every window of the menus share.
#include "clsWindowOpener.h"
#include "frmMain.h"
#include "modMenuBar.h"
#include "support/MessageScript.h"

#include <QApplication>
#include <QDateTime>
#include <QDialog>
#include <QGuiApplication>
#include <QMap>
#include <QSet>
#include <QStringList>
#include <QTest>
#include <QTimer>
#include <functional>
#include <iostream>
#include <vector>

namespace WindowSweep {

// Under a window manager a window is framed a moment after it shows, and the program fits the
// frame to the screen once it knows it; the frame is what must lie on the screen, so a window
// is looked at a moment after it has its frame (or after 3 s without one).
inline bool Framed(QWidget* window)
{
    if (QGuiApplication::platformName() == QLatin1String("offscreen"))
        return true;
    const qint64 now = QDateTime::currentMSecsSinceEpoch();
    const QVariant since = window->property("_testSeenSince");
    if (!since.isValid())
        window->setProperty("_testSeenSince", now);
    else if (now - since.toLongLong() > 3000)
        return true;
    if (window->frameGeometry() == window->geometry())
        return false;
    const QVariant framed = window->property("_testFramedSince");
    if (!framed.isValid()) {
        window->setProperty("_testFramedSince", now);
        return false;
    }
    return now - framed.toLongLong() > 150;
}

// Every window the menus open, as it first shows: the window, its title and its faults.
struct Seen
{
    QString window;
    QString title;
    QStringList faults;
};

// Keys pressed, one after another, at the field that has the cursor, or at the named field
// of the window, put there first.
struct KeyPress
{
    Qt::Key key;
    Qt::KeyboardModifiers modifiers = Qt::NoModifier;
    const char* field = nullptr;
    const char* typed = nullptr; // typed there before the key
};

// Runs `open` and looks at every window that comes up over the main window (`look` tells what
// is wrong with it), closing each once seen. A window named in `keys` first has those keys
// pressed at its cursor, and the windows they open are looked at too.
inline std::vector<Seen> Follow(const std::function<void()>& open, const std::function<QStringList(QWidget*)>& look,
                         const QMap<QString, std::vector<KeyPress>>& keys = {})
{
    std::vector<Seen> seen;
    MessageScript script;
    QTimer closer;
    closer.setInterval(2);
    QSet<QWidget*> looked;
    QSet<QWidget*> asked; // windows whose keys have not yet all come back
    QSet<QWidget*> rejected;
    QObject::connect(&closer, &QTimer::timeout, [&] {
        auto* window = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (!window || !window->isVisible() || asked.contains(window))
            return;
        if (!looked.contains(window) && !Framed(window))
            return;
        if (!looked.contains(window)) {
            looked.insert(window);
            seen.push_back({window->objectName(), window->windowTitle(), look(window)});
            // The report options show their report too, with the options as they open.
            std::vector<KeyPress> presses = keys.value(window->objectName(), keys.value(window->windowTitle()));
            if (window->objectName() == QLatin1String("frmDisplayInDate"))
                presses = {{Qt::Key_F12}};
            if (!presses.empty()) {
                asked.insert(window);
                const size_t index = seen.size() - 1;
                QTimer::singleShot(0, window, [window, presses, &asked, &seen, index, &look] {
                    for (const KeyPress& press : presses) {
                        if (!window->isVisible())
                            break;
                        // The window is the user's again once a window its last key opened has closed.
                        if (QApplication::activeWindow() != window) {
                            window->activateWindow();
                            QApplication::processEvents();
                        }
                        QWidget* at = window->focusWidget() ? window->focusWidget() : window;
                        if (press.field)
                            if (auto* field = window->findChild<QWidget*>(QString::fromLatin1(press.field));
                                field && field->isVisible()) {
                                field->setFocus();
                                at = field;
                            }
                        if (press.typed)
                            QTest::keyClicks(at, QString::fromLatin1(press.typed));
                        QTest::keyClick(at, press.key, press.modifiers);
                        if (qEnvironmentVariableIsSet("DOVRANE_FIT_TRACE"))
                            std::cerr << "  key " << press.key << " at " << at->objectName().toStdString() << " -> "
                                      << (window->focusWidget() ? window->focusWidget()->objectName().toStdString() : "") << "\n";
                        QApplication::processEvents();
                    }
                    // What the keys showed in the window itself (a list in place of another).
                    if (window->isVisible() && window->objectName() != QLatin1String("frmDisplayInDate"))
                        for (const QString& fault : look(window))
                            if (!seen[index].faults.contains(fault))
                                seen[index].faults << fault;
                    asked.remove(window);
                });
                return;
            }
        }
        // A window that asked whether to quit (and was told no, the safe answer) is told yes.
        if (rejected.contains(window) && !script.shown().empty() &&
            script.shown().back().text == QLatin1String("Do You Want Quit Now ???"))
            script.answer({0});
        rejected.insert(window);
        window->done(QDialog::Rejected);
    });
    closer.start();
    open();
    return seen;
}

// Whether the user sees the item: it and every heading above it shown.
inline bool Offered(const frmMain& main, const QString& array, int index)
{
    for (const modMenuBar::Row* row = modMenuBar::Find(array, index); row; row = modMenuBar::HeadingOf(row->array))
        if (!main.MenuVisible(row->array, row->index))
            return false;
    return true;
}

// Every window the menu bar offers the user, once for each window and properties, with the
// row that opens it, until `visit` answers false; the company-wide tasks that end the session
// are left out.
inline void ForEachMenuWindow(const frmMain& main, const std::function<bool(const modMenuBar::Row&)>& visit)
{
    QSet<QString> done;
    for (const modMenuBar::Row& row : modMenuBar::Rows()) {
        const auto* open = std::get_if<modMenuBar::OpenWindow>(&row.action);
        if (!open || !clsWindowOpener::IsRegistered(open->window) || !Offered(main, row.array, row.index))
            continue;
        if (open->window == QLatin1String("frmCompany") || row.array == QLatin1String("mnuCompanySub"))
            continue;
        QString key = open->window;
        for (const auto& [name, value] : open->properties)
            key += QLatin1Char('|') + name + QLatin1Char('=') + value.toString();
        if (done.contains(key))
            continue;
        done.insert(key);
        if (!visit(row))
            return;
    }
}

} // namespace WindowSweep
