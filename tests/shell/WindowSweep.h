#pragma once
// The windows a road of the program opens, each looked at as it first shows and then closed:
// the sweep the tests over every window of the menus share.
#include "WindowFitFaults.h"
#include "clsWindowOpener.h"
#include "frmMain.h"
#include "modMenuBar.h"
#include "support/MessageScript.h"
#include "ui/VSFlexGrid.h"
#include "ui/modWindowFit.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QDateTime>
#include <QDialog>
#include <QGuiApplication>
#include <QMap>
#include <QSet>
#include <QStringList>
#include <QTest>
#include <QTimer>
#include <QtGui/qguiapplication_platform.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <iostream>
#include <vector>

#include <xcb/xcb.h>

namespace WindowSweep {

// Whether the window manager has answered every request the program made of it before the
// question was asked: a request of the frame's sides of a window of the test's own, never
// shown, which the manager answers in its turn, after every request that came before it (a
// busy computer's manager answers a placing or a sizing late, and an older one may stand a
// moment after the program's last). Asked anew with `ask`; true once answered.
inline bool ManagerAnswered(bool ask)
{
    static xcb_window_t probe = 0;
    static xcb_atom_t extents = XCB_ATOM_NONE;
    auto* x11 = qApp->nativeInterface<QNativeInterface::QX11Application>();
    xcb_connection_t* connection = x11 ? x11->connection() : nullptr;
    xcb_screen_t* screen = connection ? xcb_setup_roots_iterator(xcb_get_setup(connection)).data : nullptr;
    if (!screen)
        return true;
    if (extents == XCB_ATOM_NONE) {
        xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(
            connection, xcb_intern_atom(connection, false, 18, "_NET_FRAME_EXTENTS"), nullptr);
        extents = reply ? reply->atom : XCB_ATOM_NONE;
        std::free(reply);
    }
    if (ask) {
        if (!probe) {
            probe = xcb_generate_id(connection);
            xcb_create_window(connection, XCB_COPY_FROM_PARENT, probe, screen->root, 0, 0, 1, 1, 0,
                              XCB_WINDOW_CLASS_INPUT_OUTPUT, screen->root_visual, 0, nullptr);
        }
        xcb_delete_property(connection, probe, extents);
        xcb_intern_atom_reply_t* request = xcb_intern_atom_reply(
            connection, xcb_intern_atom(connection, false, 26, "_NET_REQUEST_FRAME_EXTENTS"), nullptr);
        xcb_client_message_event_t message{};
        message.response_type = XCB_CLIENT_MESSAGE;
        message.format = 32;
        message.window = probe;
        message.type = request ? request->atom : XCB_ATOM_NONE;
        std::free(request);
        xcb_send_event(connection, false, screen->root,
                       XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                       reinterpret_cast<const char*>(&message));
        xcb_flush(connection);
        return false;
    }
    xcb_get_property_reply_t* reply = xcb_get_property_reply(
        connection, xcb_get_property(connection, false, probe, extents, XCB_ATOM_CARDINAL, 0, 4), nullptr);
    const bool answered = reply && reply->type == XCB_ATOM_CARDINAL;
    std::free(reply);
    return answered;
}

// Under a window manager a window is framed a moment after it shows, and the program fits the
// frame to the screen once it knows it; the frame is what must lie on the screen, so a window
// is looked at once the manager has framed it, the program has fitted it to that frame and the
// X server has the frame where the program put it (modWindowFit::FittedToItsFrame), its frame
// stands whole on the screen with its title whole, and the manager has answered all the
// program asked of it till then (ManagerAnswered): as the clerk sees it, however slowly the
// manager answers. After 30 s without that the window is looked at as it then stands, so that
// the sweep goes on and tells what it sees.
inline bool Framed(QWidget* window)
{
    if (QGuiApplication::platformName() == QLatin1String("offscreen"))
        return true;
    const qint64 now = QDateTime::currentMSecsSinceEpoch();
    const QVariant since = window->property("_testSeenSince");
    if (!since.isValid())
        window->setProperty("_testSeenSince", now);
    else if (now - since.toLongLong() > 30000)
        return true;
    // The title is whole also while Qt does not know the frame: a busy computer's manager may
    // answer an earlier size after the program's last, a moment before it answers that.
    const auto whole = [window] {
        return modWindowFit::FramedByManager(window) && modWindowFit::FittedToItsFrame(window) &&
               (window->isMaximized() || window->isFullScreen() || window->frameGeometry() == window->geometry() ||
                FrameFaults(window).isEmpty()) &&
               !TitleCut(window);
    };
    const char* const asked = "_testManagerAsked";
    if (!window->property(asked).toBool()) {
        if (whole()) {
            window->setProperty(asked, true);
            ManagerAnswered(true);
        }
        return false;
    }
    if (!ManagerAnswered(false))
        return false;
    // What the manager answered reaches the window, and the program's own answer to it.
    QApplication::processEvents();
    window->setProperty(asked, false);
    return whole();
}

// A text of the window that holds a control character (the character 20 that sorts a "None"
// or "ALL" row first has no glyph and is never shown): the window's title, every caption,
// button, field and list of choices, and what every grid draws, its heading too.
inline QStringList ControlCharacters(QWidget* window)
{
    QStringList faults;
    const auto control = [](const QString& text) {
        return std::any_of(text.cbegin(), text.cend(),
                           [](QChar ch) { return ch.unicode() < 0x20 && ch != u'\n' && ch != u'\r' && ch != u'\t'; });
    };
    const auto shown = [](QString text) { return text.replace(QChar(20), QStringLiteral("\\x14")); };
    if (control(window->windowTitle()))
        faults << QStringLiteral("the title \"%1\" holds a control character").arg(shown(window->windowTitle()));
    for (QWidget* w : window->findChildren<QWidget*>()) {
        if (w->isWindow())
            continue;
        QStringList texts;
        if (auto* label = qobject_cast<QLabel*>(w))
            texts << label->text();
        else if (auto* button = qobject_cast<QAbstractButton*>(w))
            texts << button->text();
        else if (auto* field = qobject_cast<QLineEdit*>(w))
            texts << field->QLineEdit::text();
        else if (auto* box = qobject_cast<QGroupBox*>(w))
            texts << box->title();
        else if (auto* combo = qobject_cast<QComboBox*>(w))
            for (int i = 0; i < combo->count(); ++i)
                texts << combo->itemText(i);
        else if (auto* grid = qobject_cast<VSFlexGrid*>(w)) {
            for (const VSFlexGrid::HeadingCell& cell : grid->HeadingCells())
                texts << cell.text;
            for (int r = grid->FixedRows(); r < grid->Rows() && r < grid->FixedRows() + 200; ++r)
                for (int c = 0; c < grid->Cols(); ++c)
                    texts << grid->ScreenText(r, c);
        }
        for (const QString& text : texts)
            if (control(text)) {
                faults << QStringLiteral("%1 shows \"%2\" with a control character").arg(w->objectName(), shown(text));
                break;
            }
    }
    return faults;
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
// pressed at its cursor, and the windows they open are looked at too; a window the map does not
// name has the keys `keysOf` gives it (a kind of window rather than one by name).
inline std::vector<Seen> Follow(const std::function<void()>& open, const std::function<QStringList(QWidget*)>& look,
                         const QMap<QString, std::vector<KeyPress>>& keys = {},
                         const std::function<std::vector<KeyPress>(QWidget*)>& keysOf = {})
{
    std::vector<Seen> seen;
    // Whatever else is looked for, no text of any window shows a control character.
    const std::function<QStringList(QWidget*)> lookAll = [&look](QWidget* window) {
        return look(window) + ControlCharacters(window);
    };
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
            seen.push_back({window->objectName(), window->windowTitle(), lookAll(window)});
            // The report options show their report too, with the options as they open.
            std::vector<KeyPress> presses = keys.value(window->objectName(), keys.value(window->windowTitle()));
            if (presses.empty() && keysOf)
                presses = keysOf(window);
            if (window->objectName() == QLatin1String("frmDisplayInDate"))
                presses = {{Qt::Key_F12}};
            if (!presses.empty()) {
                asked.insert(window);
                const size_t index = seen.size() - 1;
                QTimer::singleShot(0, window, [window, presses, &asked, &seen, index, &lookAll] {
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
                        for (const QString& fault : lookAll(window))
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

// What a sweep of the menus found: the windows looked at, and each fault named by the menu row
// that opened its window.
struct Sweep
{
    int windows = 0;
    QStringList faults;
};

// Every window of the menus, as ForEachMenuWindow offers them, opened and looked at by `follow`
// (rows it leaves out give no windows); the company stays open throughout.
inline Sweep SweepMenus(const frmMain& main, const std::function<std::vector<Seen>(const modMenuBar::Row&)>& follow)
{
    Sweep sweep;
    ForEachMenuWindow(main, [&](const modMenuBar::Row& row) {
        for (const Seen& seen : follow(row)) {
            ++sweep.windows;
            for (const QString& fault : seen.faults)
                sweep.faults << QStringLiteral("%1 %2 (%3 \"%4\"): %5")
                                    .arg(row.array)
                                    .arg(row.index)
                                    .arg(seen.window, seen.title, fault);
        }
        EXPECT_TRUE(main.CompanyOpen()) << row.array.toStdString() << " " << row.index;
        return main.CompanyOpen();
    });
    return sweep;
}

} // namespace WindowSweep
