#include "XServerKeys.h"

#include "ui/modTypeAhead.h"

#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QDialog>
#include <QPointer>
#include <QTimer>
#include <QEvent>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QTest>
#include <QWindow>
#include <QDir>
#include <QFile>
#include <QKeyEvent>
#include <QTextStream>
#include <QThread>
#include <algorithm>
#include <utility>
#include <array>
#include <cstring>
#include <cstdio>
#include <gtest/gtest.h>

namespace {

// ---- the journal of keys ----------------------------------------------------------------
// Kept for the whole test, from its start, whichever XServerKeys typed its keys; given with
// the output of a test that fails.
struct KeysJournal
{
    QElapsedTimer clock;
    QStringList lines;
    // The keys' names by key code, from the X server's keyboard map.
    std::array<QString, 256> names;

    static KeysJournal& Of()
    {
        static KeysJournal journal;
        return journal;
    }
    void Add(const QString& line)
    {
        if (!clock.isValid())
            clock.start();
        lines << QStringLiteral("%1 ms  ").arg(clock.elapsed(), 7) + line;
    }
    QString Name(unsigned code) const
    {
        const QString& name = code < names.size() ? names[code] : QString();
        return name.isEmpty() ? QStringLiteral("key %1").arg(code) : name;
    }
    QString Key(unsigned code, bool press, unsigned long time) const
    {
        return QStringLiteral("%1 %2 (server %3)").arg(Name(code), press ? QStringLiteral("press") : QStringLiteral("release")).arg(time);
    }
};

QString Named(const QObject* object)
{
    if (!object)
        return QStringLiteral("no window");
    if (object->isWidgetType()) {
        const auto* widget = static_cast<const QWidget*>(object);
        const QWidget* window = widget->window();
        QString name = QString::fromLatin1(widget->metaObject()->className());
        if (!widget->objectName().isEmpty())
            name += QLatin1Char(' ') + widget->objectName();
        if (window != widget)
            name += QStringLiteral(" in ") + Named(window);
        else
            name += QStringLiteral(" \"%1\"").arg(widget->windowTitle());
        return name;
    }
    if (object->isWindowType())
        return QStringLiteral("window \"%1\"").arg(static_cast<const QWindow*>(object)->title());
    return QString::fromLatin1(object->metaObject()->className());
}

QString Where()
{
    QString where = QStringLiteral("focus ") + Named(QApplication::focusWidget());
    if (QWindow* modal = QGuiApplication::modalWindow())
        where += QStringLiteral(", modal ") + Named(modal);
    return where;
}

// The program's own queue of keys stalled: keys it read from the server and holds, none handed
// on for a while, with why the first is not and the window that has the keys. None: it holds none.
QString HeldStall()
{
    const modTypeAhead::HeldKeys held = modTypeAhead::Held();
    if (held.count == 0)
        return {};
    return QStringLiteral("%1 keys held, not handed on, the focus on %2 (%3)")
        .arg(held.count)
        .arg(Named(held.window), held.why ? QString::fromLatin1(held.why) : QStringLiteral("nothing stops the first"));
}

void ProgramNote(const modTypeAhead::KeyNote& note)
{
    KeysJournal& journal = KeysJournal::Of();
    QString line = QStringLiteral("  program: ") +
                   (note.keyCode != 0 ? journal.Key(note.keyCode, note.press, note.time) + QStringLiteral(": ") : QString()) +
                   QString::fromLatin1(note.what);
    if (note.window)
        line += QStringLiteral(" [") + Named(note.window) + QLatin1Char(']');
    journal.Add(line);
}

// Gives the journal with the output of a test that fails; a new test starts a new journal.
class JournalOnFailure : public ::testing::EmptyTestEventListener
{
public:
    static void Install()
    {
        static bool installed = false;
        if (installed)
            return;
        installed = true;
        ::testing::UnitTest::GetInstance()->listeners().Append(new JournalOnFailure);
    }
    void OnTestStart(const ::testing::TestInfo&) override
    {
        KeysJournal::Of().lines.clear();
        KeysJournal::Of().clock.restart();
    }
    void OnTestEnd(const ::testing::TestInfo& test) override
    {
        KeysJournal& journal = KeysJournal::Of();
        if (!test.result()->Failed() || journal.lines.isEmpty()) {
            journal.lines.clear();
            return;
        }
        constexpr qsizetype shownLines = 3000;
        QStringList shown = journal.lines;
        QString whole;
        if (shown.size() > shownLines) {
            // The whole journal in a file; its last lines, where the fault most often is, here.
            QString name = QString::fromLatin1(test.test_suite_name()) + QLatin1Char('.') + QString::fromLatin1(test.name());
            name.replace(QLatin1Char('/'), QLatin1Char('_'));
            whole = QDir::temp().filePath(QStringLiteral("dovrane-keys-%1-%2.txt").arg(name).arg(QCoreApplication::applicationPid()));
            QFile file(whole);
            if (file.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text))
                file.write(journal.lines.join(QLatin1Char('\n')).toUtf8() + '\n');
            shown = shown.mid(shown.size() - shownLines);
        }
        std::fprintf(stdout, "---- the keys of %s.%s (%lld lines%s) ----\n", test.test_suite_name(), test.name(),
                     static_cast<long long>(journal.lines.size()),
                     whole.isEmpty() ? "" : qPrintable(QStringLiteral("; the last %1 here, the whole in %2").arg(shownLines).arg(whole)));
        for (const QString& line : shown)
            std::fprintf(stdout, "%s\n", qPrintable(line));
        std::fprintf(stdout, "---- end of the keys ----\n");
        std::fflush(stdout);
        journal.lines.clear();
    }
};

} // namespace

// Before the X headers, whose macros take Qt's event names.
bool XServerKeys::Releases::eventFilter(QObject* watched, QEvent* event)
{
    // A key reaches the program at its window first; a widget's own copy is not looked at.
    if (event->type() == QEvent::KeyRelease && watched->isWindowType())
        window = watched;
    // Each key reaches its window before its widgets (which may be given it at the same address).
    if (event->type() == QEvent::KeyPress && watched->isWindowType())
        seen = nullptr;
    // The widget a key press from the server reaches first (the field with the focus; what the
    // it to after an answer is noted by the program). Keys a test hands a widget itself are not.
    if (event->type() == QEvent::KeyPress && watched->isWidgetType() && event->spontaneous() && event != seen &&
        static_cast<const QKeyEvent*>(event)->nativeScanCode() != 0) {
        seen = event;
        const auto* key = static_cast<const QKeyEvent*>(event);
        KeysJournal::Of().Add(QStringLiteral("  reached: ") + KeysJournal::Of().Key(key->nativeScanCode(), true, key->timestamp()) +
                              QStringLiteral(" -> ") + Named(watched));
    }
    return false;
}

bool XServerKeys::Releases::nativeEventFilter(const QByteArray& eventType, void* message, qintptr*)
{
    // Every release the program takes from the server, the one meant for a window that a
    // window opened by the key's press now blocks too (Qt hands that one to no window). A key
    // the program holds back and hands on comes back marked as sent: it was counted when read.
    constexpr quint8 KeyPress = 2, KeyRelease = 3; // the X protocol's event codes
    if (eventType != "xcb_generic_event_t")
        return false;
    const auto* bytes = static_cast<const quint8*>(message);
    if (*bytes == KeyRelease)
        ++read;
    // A configure notice sent through the server (a synthetic one): the window it tells of, then
    // past the window above and the place, the width and the height.
    constexpr quint8 ConfigureNotify = 22;
    if (*bytes == (ConfigureNotify | 0x80) && !answerRead) {
        quint32 id = 0;
        quint16 width = 0, height = 0;
        std::memcpy(&id, bytes + 8, sizeof id);
        std::memcpy(&width, bytes + 20, sizeof width);
        std::memcpy(&height, bytes + 22, sizeof height);
        answerRead = id == answerWindow && width == answerWidth && height == answerHeight;
    }
    const quint8 code = *bytes & 0x7f;
    if (code == KeyPress || code == KeyRelease) {
        // The X protocol's key event: its key code, then the server's time.
        quint32 time = 0;
        std::memcpy(&time, bytes + 4, sizeof time);
        KeysJournal::Of().Add(QStringLiteral("read: ") + KeysJournal::Of().Key(bytes[1], code == KeyPress, time) +
                              ((*bytes & 0x80) ? QStringLiteral(" handed on by the program, back") : QString()) + QStringLiteral("; ") +
                              Where());
    }
    return false;
}

#ifdef DOVRANE_XTEST
#include <X11/XKBlib.h>
#include <X11/Xlib.h>
#include <X11/Xatom.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>
#include <poll.h>
#endif

#ifdef DOVRANE_XTEST
namespace {

Display* display(void* d) { return static_cast<Display*>(d); }

KeySym SymOfKey(Qt::Key key);

// The characters `XServerKeys::Key` makes: the keys of Qt's special range, from the start of
// the private use area.
constexpr char16_t FirstKeyChar = 0xE000;
constexpr int SpecialKeys = 0x01000000;

// A control character other than Tab and Enter is its letter typed with Ctrl ("\x01" Ctrl+A).
bool Controlled(char32_t c)
{
    return c >= 0x01 && c <= 0x1a && c != U'\t' && c != U'\n' && c != U'\r';
}

KeySym SymOfChar(char32_t c)
{
    if (c >= FirstKeyChar && c < FirstKeyChar + 0x200)
        return SymOfKey(Qt::Key(SpecialKeys + (c - FirstKeyChar)));
    switch (c) {
    case ' ': return XK_space;
    case '\n': return XK_Return;
    case '\t': return XK_Tab;
    case 0x1b: return XK_Escape;
    default:
        if (Controlled(c))
            return XK_a + (c - 1);
        // Latin-1 key symbols are their codes; every other character's is its code point
        // above 0x01000000.
        return c < 0x100 ? static_cast<KeySym>(c) : static_cast<KeySym>(0x01000000 + c);
    }
}

KeySym SymOfKey(Qt::Key key)
{
    if (key >= Qt::Key_F1 && key <= Qt::Key_F24)
        return XK_F1 + (key - Qt::Key_F1);
    if (key >= Qt::Key_A && key <= Qt::Key_Z)
        return XK_a + (key - Qt::Key_A);
    if (key >= Qt::Key_0 && key <= Qt::Key_9)
        return XK_0 + (key - Qt::Key_0);
    switch (key) {
    case Qt::Key_Return: return XK_Return;
    case Qt::Key_Enter: return XK_KP_Enter;
    case Qt::Key_Escape: return XK_Escape;
    case Qt::Key_Tab: return XK_Tab;
    // Shift+Tab: the Tab key's shifted symbol.
    case Qt::Key_Backtab: return XK_ISO_Left_Tab;
    case Qt::Key_Backspace: return XK_BackSpace;
    case Qt::Key_Delete: return XK_Delete;
    case Qt::Key_Insert: return XK_Insert;
    case Qt::Key_Home: return XK_Home;
    case Qt::Key_End: return XK_End;
    case Qt::Key_Left: return XK_Left;
    case Qt::Key_Right: return XK_Right;
    case Qt::Key_Up: return XK_Up;
    case Qt::Key_Down: return XK_Down;
    case Qt::Key_PageUp: return XK_Page_Up;
    case Qt::Key_PageDown: return XK_Page_Down;
    case Qt::Key_Space: return XK_space;
    case Qt::Key_Minus: return XK_minus;
    case Qt::Key_Alt: return XK_Alt_L;
    default: return XK_VoidSymbol;
    }
}

} // namespace
#endif

XServerKeys::XServerKeys()
{
#ifdef DOVRANE_XTEST
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        return;
    Display* d = XOpenDisplay(nullptr);
    int event = 0, error = 0, major = 0, minor = 0;
    if (d && !XTestQueryExtension(d, &event, &error, &major, &minor)) {
        XCloseDisplay(d);
        d = nullptr;
    }
    m_display = d;
    if (m_display) {
        // The bells the server rings (the program's beeps), told to this connection.
        int opcode = 0, xkbError = 0, xkbMajor = XkbMajorVersion, xkbMinor = XkbMinorVersion;
        if (XkbQueryExtension(d, &opcode, &m_xkbEvent, &xkbError, &xkbMajor, &xkbMinor))
            XkbSelectEvents(d, XkbUseCoreKbd, XkbBellNotifyMask, XkbBellNotifyMask);
        else
            m_xkbEvent = -1;
        qApp->installEventFilter(&m_releases);
        qApp->installNativeEventFilter(&m_releases);
        KeysJournal& journal = KeysJournal::Of();
        for (int code = 8; code < 256; ++code)
            if (const KeySym sym = XkbKeycodeToKeysym(d, KeyCode(code), 0, 0); sym != NoSymbol)
                if (const char* name = XKeysymToString(sym))
                    journal.names[std::size_t(code)] = QString::fromLatin1(name);
        JournalOnFailure::Install();
        modTypeAhead::JournalKeys(&ProgramNote);
    }
#endif
}

QStringList XServerKeys::Journal()
{
    return KeysJournal::Of().lines;
}

int XServerKeys::Bells()
{
#ifdef DOVRANE_XTEST
    if (!m_display || m_xkbEvent < 0)
        return m_bells;
    Display* d = display(m_display);
    // A round trip: every bell rung before now has been told.
    XSync(d, False);
    while (XPending(d) > 0) {
        XEvent event;
        XNextEvent(d, &event);
        if (event.type == m_xkbEvent && reinterpret_cast<XkbAnyEvent*>(&event)->xkb_type == XkbBellNotify) {
            ++m_bells;
            KeysJournal::Of().Add(QStringLiteral("bell (server %1)").arg(reinterpret_cast<XkbBellNotifyEvent*>(&event)->time));
        }
    }
#endif
    return m_bells;
}

XServerKeys::~XServerKeys()
{
#ifdef DOVRANE_XTEST
    if (m_display) {
        Bells(); // into the journal
        modTypeAhead::JournalKeys(nullptr);
        // The spare key given back as it was.
        if (m_spare != 0) {
            KeySym none[] = {NoSymbol, NoSymbol};
            XChangeKeyboardMapping(display(m_display), m_spare, 2, none, 1);
            XSync(display(m_display), False);
        }
        XCloseDisplay(display(m_display));
    }
#endif
}

void XServerKeys::AwaitFocus()
{
    // A window just shown has the X focus only once the window manager gives it: keys sent
    // before would go to the window behind, which a modal window blocks. An open menu never has
    // the X focus (it grabs the keyboard, and Qt hands it the keys of the window it opened
    // over): the keys wait for that window's focus, not for the menu's, which never comes.
    QWidget* top = QApplication::activeModalWidget();
    if (!top)
        top = QApplication::activeWindow();
#ifdef DOVRANE_XTEST
    if (!top || !m_display)
        return;
    const Window wanted = Window(top->window()->winId());
    AwaitServerFocus([wanted](unsigned long focus) { return focus == wanted; }, 3000);
#else
    Q_UNUSED(top);
#endif
}

void XServerKeys::AwaitServerFocus(const std::function<bool(unsigned long)>& done, int withinMs)
{
#ifdef DOVRANE_XTEST
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < withinMs) {
        Window focus = 0;
        int revert = 0;
        XGetInputFocus(display(m_display), &focus, &revert);
        if (done(focus))
            return;
        QApplication::processEvents(QEventLoop::AllEvents, 10);
        QTest::qSleep(5);
    }
#else
    Q_UNUSED(done);
    Q_UNUSED(withinMs);
#endif
}

void XServerKeys::Type(const QString& text)
{
    TypeApart(text, 0);
}

void XServerKeys::TypeApart(const QString& text, int apartMs)
{
    AwaitFocus();
    Send(text, apartMs);
    Settle();
}

void XServerKeys::TypeOn(const QString& text, int apartMs)
{
    AwaitFocus();
    Send(text, apartMs);
}

void XServerKeys::TypeOnAfter(int afterMs, const QString& text)
{
    Send(text, 0, 0, afterMs);
}

void XServerKeys::TypeHeld(const QString& text, int heldMs, int apartMs)
{
    AwaitFocus();
    Send(text, apartMs, heldMs);
    Settle();
}

void XServerKeys::Send(const QString& text, int apartMs, int heldMs, int afterMs)
{
    m_releases.window = nullptr;
#ifdef DOVRANE_XTEST
    bool first = true;
    for (const char32_t c : text.toUcs4()) {
        const KeySym sym = SymOfChar(c);
        // The server holds each key back (and every request after it) for the time given.
        Tap(sym, (Shifted(sym) ? ShiftMask : 0) | (Controlled(c) ? ControlMask : 0),
            first ? static_cast<unsigned long>(afterMs) : static_cast<unsigned long>(apartMs), static_cast<unsigned long>(heldMs));
        first = false;
    }
#else
    Q_UNUSED(text);
    Q_UNUSED(apartMs);
    Q_UNUSED(heldMs);
    Q_UNUSED(afterMs);
#endif
}

QStringList XServerKeys::TypeByRote(const QString& text, int apartMs)
{
    return TypeByRote(QStringList{text}, apartMs);
}

QStringList XServerKeys::TypeByRote(const QStringList& steps, int apartMs)
{
    QStringList leftOpen;
    if (steps.isEmpty())
        return leftOpen;
    // The guard looks at the screen as the clerk does, from whatever window's loop runs: the
    // keys on their way, the window in front and the field with the keys; any change starts
    // the still moment afresh. The next step is typed once the screen has been still for a
    // reader's moment; after the last, a window left still for a second is closed.
    QTimer guard;
    guard.setInterval(20);
    qsizetype next = 1;
    QPointer<QWidget> lastModal;
    QPointer<QWidget> lastFocus;
    QElapsedTimer still;
    still.start();
    // Keys the server was given and the program never read, none of them for 10 s, went to no
    // window of the program (the server's focus was on none of them): they are told as lost and
    // the typing goes on, so that what they should have done is found missing.
    QElapsedTimer unread;
    unread.start();
    long long readBefore = m_releases.read;
    // Keys the program read and holds, none of them handed on for 10 s: its queue stalled (told
    // once, in its own words).
    QElapsedTimer held;
    held.start();
    int heldBefore = 0;
    bool stallTold = false;
    // A window whose own loop the keys started (it runs inside this one) is the only kind that
    // keeps the typing from coming back; the windows in front whose loops ran before (a report
    // back in front by itself) are the program's to keep. Such a window is closed once every key
    // has been read and handed on, and the program has since had nothing left to do and waited
    // for more (twice, with nothing changed on the screen).
    const int level = QThread::currentThread()->loopLevel();
    int idle = 0;
    const QMetaObject::Connection waits =
        QObject::connect(QAbstractEventDispatcher::instance(), &QAbstractEventDispatcher::aboutToBlock, [&idle] { ++idle; });
    QObject::connect(&guard, &QTimer::timeout, [&] {
        QWidget* modal = QApplication::activeModalWidget();
        QWidget* focus = QApplication::focusWidget();
        if (m_releases.read != readBefore || m_releases.read >= m_sent || modTypeAhead::Pending() > 0) {
            readBefore = m_releases.read;
            unread.restart();
        } else if (unread.elapsed() >= 10000) {
            leftOpen << QStringLiteral("%1 keys never read").arg(m_sent - m_releases.read);
            m_releases.read = m_sent;
        }
        const int pending = modTypeAhead::Pending();
        if (pending == 0 || pending != heldBefore) {
            heldBefore = pending;
            held.restart();
        } else if (held.elapsed() >= 10000 && !stallTold) {
            stallTold = true;
            if (const QString stall = HeldStall(); !stall.isEmpty()) {
                KeysJournal::Of().Add(QStringLiteral("stalled: ") + stall);
                leftOpen << stall;
            }
        }
        if (Pending() || modal != lastModal || focus != lastFocus) {
            lastModal = modal;
            lastFocus = focus;
            still.restart();
            idle = 0;
            return;
        }
        if (next < steps.size()) {
            // A window that takes only keys pressed while it shows is read first (for three
            // seconds at the most: one the window manager never focuses reads no key).
            const bool read = !modal || modTypeAhead::TakesKeysNow(modal);
            if ((read && still.elapsed() >= modTypeAhead::ReadingMs + 100) || still.elapsed() >= 3000) {
                Send(steps.at(next++), apartMs);
                still.restart();
            }
            return;
        }
        if (!modal || QThread::currentThread()->loopLevel() <= level || idle < 2)
            return;
        still.restart();
        idle = 0;
        KeysJournal::Of().Add(QStringLiteral("left open by the keys, closed by the test: ") + Named(modal));
        leftOpen << modal->windowTitle();
        if (auto* dialog = qobject_cast<QDialog*>(modal))
            dialog->done(QDialog::Rejected);
        else
            modal->hide();
    });
    guard.start();
    TypeApart(steps.first(), apartMs);
    // Until every step is typed and read (each window the steps open runs its own loop in here).
    QElapsedTimer clock;
    clock.start();
    while ((next < steps.size() || Pending()) && clock.elapsed() < 60000) {
        QApplication::processEvents(QEventLoop::AllEvents, 10);
        QTest::qSleep(2);
    }
    Settle(200);
    QObject::disconnect(waits);
    return leftOpen;
}

QString XServerKeys::Key(Qt::Key key)
{
    return QString(QChar(char16_t(0xE000 + (int(key) - 0x01000000))));
}

bool XServerKeys::Pending() const
{
    return m_releases.read < m_sent || modTypeAhead::Pending() > 0;
}

void XServerKeys::Press(Qt::Key key, Qt::KeyboardModifiers modifiers)
{
    AwaitFocus();
    m_releases.window = nullptr;
#ifdef DOVRANE_XTEST
    Tap(SymOfKey(key), Mask(modifiers));
#else
    Q_UNUSED(key);
    Q_UNUSED(modifiers);
#endif
    Settle();
}

unsigned XServerKeys::Mask(Qt::KeyboardModifiers modifiers)
{
    unsigned mask = 0;
#ifdef DOVRANE_XTEST
    if (modifiers & Qt::ShiftModifier)
        mask |= ShiftMask;
    if (modifiers & Qt::ControlModifier)
        mask |= ControlMask;
    if (modifiers & Qt::AltModifier)
        mask |= Mod1Mask;
#else
    Q_UNUSED(modifiers);
#endif
    return mask;
}

void XServerKeys::PressThen(std::initializer_list<QKeyCombination> command, Qt::Key next, int apartMs)
{
    AwaitFocus();
    m_releases.window = nullptr;
#ifdef DOVRANE_XTEST
    for (const QKeyCombination& key : command)
        Tap(SymOfKey(key.key()), Mask(key.keyboardModifiers()));
    // The server holds the key back (and every request after it) for the time given.
    Tap(SymOfKey(next), 0, static_cast<unsigned long>(apartMs));
#else
    Q_UNUSED(command);
    Q_UNUSED(next);
    Q_UNUSED(apartMs);
#endif
}

void XServerKeys::PressTwice(Qt::Key key, int apartMs)
{
    AwaitFocus();
    m_releases.window = nullptr;
#ifdef DOVRANE_XTEST
    Tap(SymOfKey(key), 0);
    // The server holds the second press back (and every request after it) for the time given.
    Tap(SymOfKey(key), 0, static_cast<unsigned long>(apartMs));
#else
    Q_UNUSED(key);
    Q_UNUSED(apartMs);
#endif
    Settle();
}

void XServerKeys::Click(QWidget* widget, const QPoint& point)
{
    AwaitFocus();
#ifdef DOVRANE_XTEST
    Display* d = display(m_display);
    if (!d || !widget)
        return;
    const QPoint at = widget->mapToGlobal(point);
    XTestFakeMotionEvent(d, -1, at.x(), at.y(), 0);
    XTestFakeButtonEvent(d, 1, True, 0);
    XTestFakeButtonEvent(d, 1, False, 0);
    XFlush(d);
#else
    Q_UNUSED(widget);
    Q_UNUSED(point);
#endif
    Settle();
}

void XServerKeys::PressThenClick(Qt::Key key, QWidget* widget, const QPoint& point)
{
    AwaitFocus();
    m_releases.window = nullptr;
#ifdef DOVRANE_XTEST
    Display* d = display(m_display);
    if (!d || !widget)
        return;
    const QPoint at = widget->mapToGlobal(point);
    PointAt(at);
    Tap(SymOfKey(key), 0);
    KeysJournal::Of().Add(QStringLiteral("sent: a click at %1,%2 of the screen").arg(at.x()).arg(at.y()));
    XTestFakeButtonEvent(d, 1, True, 0);
    XTestFakeButtonEvent(d, 1, False, 0);
    XFlush(d);
#else
    Q_UNUSED(key);
    Q_UNUSED(widget);
    Q_UNUSED(point);
#endif
}

void XServerKeys::Drag(QWidget* widget, const QPoint& from, const QPoint& to)
{
    AwaitFocus();
#ifdef DOVRANE_XTEST
    Display* d = display(m_display);
    if (!d || !widget)
        return;
    const QPoint start = widget->mapToGlobal(from);
    const QPoint end = widget->mapToGlobal(to);
    XTestFakeMotionEvent(d, -1, start.x(), start.y(), 0);
    XTestFakeButtonEvent(d, 1, True, 0);
    constexpr int steps = 6;
    for (int i = 1; i <= steps; ++i) {
        const QPoint at = start + (end - start) * i / steps;
        XTestFakeMotionEvent(d, -1, at.x(), at.y(), 0);
    }
    XTestFakeButtonEvent(d, 1, False, 0);
    XFlush(d);
#else
    Q_UNUSED(widget);
    Q_UNUSED(from);
    Q_UNUSED(to);
#endif
    Settle();
}

void XServerKeys::PointAt(const QPoint& global)
{
#ifdef DOVRANE_XTEST
    if (!m_display)
        return;
    XTestFakeMotionEvent(display(m_display), -1, global.x(), global.y(), 0);
    XSync(display(m_display), False);
#else
    Q_UNUSED(global);
#endif
}

void XServerKeys::AwaitFocusOff(const QWidget* window)
{
#ifdef DOVRANE_XTEST
    if (!m_display || !window)
        return;
    const Window gone = Window(window->winId());
    AwaitServerFocus([gone](unsigned long focus) { return focus != gone; }, 5000);
#else
    Q_UNUSED(window);
#endif
}

void XServerKeys::FocusGivenTo(const QWidget* window)
{
#ifdef DOVRANE_XTEST
    if (!m_display)
        return;
    KeysJournal::Of().Add(QStringLiteral("X focus given to ") + Named(window));
    XSetInputFocus(display(m_display), window ? Window(window->winId()) : None, RevertToPointerRoot, CurrentTime);
    XFlush(display(m_display));
#else
    Q_UNUSED(window);
#endif
}

void XServerKeys::ManagerAnswersWidth(const QWidget* window, int width)
{
    ManagerAnswersSize(window, QSize(width, -1));
}

void XServerKeys::ManagerAnswersSize(const QWidget* window, const QSize& size)
{
#ifdef DOVRANE_XTEST
    if (!m_display || !window)
        return;
    Display* d = display(m_display);
    const Window id = Window(window->winId());
    XWindowAttributes now;
    if (!XGetWindowAttributes(d, id, &now))
        return;
    const int width = size.width();
    const int height = size.height() > 0 ? size.height() : now.height;
    int x = 0, y = 0;
    Window child = 0;
    XTranslateCoordinates(d, id, DefaultRootWindow(d), 0, 0, &x, &y, &child);
    KeysJournal::Of().Add(QStringLiteral("the window manager's late answer: %1 stands %2x%3").arg(Named(window)).arg(width).arg(height));
    XEvent event{};
    event.xconfigure.type = ConfigureNotify;
    event.xconfigure.display = d;
    event.xconfigure.event = id;
    event.xconfigure.window = id;
    event.xconfigure.x = x;
    event.xconfigure.y = y;
    event.xconfigure.width = width;
    event.xconfigure.height = height;
    event.xconfigure.border_width = 0;
    event.xconfigure.above = None;
    event.xconfigure.override_redirect = False;
    m_releases.answerWindow = quint32(id);
    m_releases.answerWidth = quint16(width);
    m_releases.answerHeight = quint16(height);
    m_releases.answerRead = false;
    XSendEvent(d, id, False, StructureNotifyMask, &event);
    XFlush(d);
    QElapsedTimer clock;
    clock.start();
    while (!m_releases.answerRead && clock.elapsed() < 10000)
        QTest::qWait(10);
    m_releases.answerRead = true;
#else
    Q_UNUSED(window);
    Q_UNUSED(size);
#endif
}

void XServerKeys::ManagerFrames(const QWidget* window, int left, int right, int top, int bottom)
{
#ifdef DOVRANE_XTEST
    if (!m_display || !window)
        return;
    Display* d = display(m_display);
    KeysJournal::Of().Add(QStringLiteral("the window manager frames %1: %2, %3, %4, %5")
                              .arg(Named(window))
                              .arg(left)
                              .arg(right)
                              .arg(top)
                              .arg(bottom));
    const long sides[] = {left, right, top, bottom};
    XChangeProperty(d, Window(window->winId()), XInternAtom(d, "_NET_FRAME_EXTENTS", False), XA_CARDINAL, 32,
                    PropModeReplace, reinterpret_cast<const unsigned char*>(sides), 4);
    XFlush(d);
#else
    Q_UNUSED(window);
    Q_UNUSED(left);
    Q_UNUSED(right);
    Q_UNUSED(top);
    Q_UNUSED(bottom);
#endif
}

void XServerKeys::ManagerSizesWidth(const QWidget* window, int width)
{
#ifdef DOVRANE_XTEST
    if (!m_display || !window)
        return;
    KeysJournal::Of().Add(QStringLiteral("the window manager asked to size %1 %2 wide").arg(Named(window)).arg(width));
    // A request of another client: the manager, which takes every sizing of the windows it
    // frames, makes it in the window's place.
    XResizeWindow(display(m_display), Window(window->winId()), unsigned(width), unsigned(window->height()));
    XFlush(display(m_display));
#else
    Q_UNUSED(window);
    Q_UNUSED(width);
#endif
}

void XServerKeys::PressTimes(Qt::Key key, int times)
{
    for (int i = 0; i < times; ++i)
        Press(key);
}

void XServerKeys::Settle(int quietMs)
{
#ifdef DOVRANE_XTEST
    if (m_display)
        XSync(display(m_display), False);
#endif
    // Until every key sent has been read and reached its window, the keys the program holds
    // back while a window opens included, however slowly they come (given up after 10 s in
    // which no key moved: a key the window manager gave no window is never read), then a quiet
    // moment for what the keys started.
    QElapsedTimer clock;
    clock.start();
    long long readBefore = m_releases.read;
    int pendingBefore = modTypeAhead::Pending();
    while ((m_releases.read < m_sent || modTypeAhead::Pending() > 0) && clock.elapsed() < 10000) {
        QApplication::processEvents(QEventLoop::AllEvents, 10);
        QTest::qSleep(2);
        if (m_releases.read != readBefore || modTypeAhead::Pending() != pendingBefore) {
            readBefore = m_releases.read;
            pendingBefore = modTypeAhead::Pending();
            clock.restart();
        }
    }
    if (modTypeAhead::Pending() > 0 && clock.elapsed() >= 10000) {
        const QString stall = HeldStall();
        if (!stall.isEmpty()) {
            KeysJournal::Of().Add(QStringLiteral("stalled: ") + stall);
            ADD_FAILURE() << stall.toStdString();
        }
    }
    m_releases.read = m_sent = std::max(m_releases.read, m_sent);
    clock.restart();
    while (clock.elapsed() < quietMs) {
        QApplication::processEvents(QEventLoop::AllEvents, 10);
        QTest::qSleep(2);
    }
    QApplication::processEvents();
}

QWidget* XServerKeys::LastReader() const
{
    for (QWidget* w : QApplication::topLevelWidgets())
        if (m_releases.window && w->windowHandle() == m_releases.window.data())
            return w;
    return nullptr;
}

unsigned char XServerKeys::KeyOf(unsigned long sym)
{
#ifdef DOVRANE_XTEST
    Display* d = display(m_display);
    if (sym == m_spareSym && m_spare != 0)
        return m_spare;
    // This connection reads no keymap change: a key found on the spare one is stale.
    const KeyCode code = XKeysymToKeycode(d, sym);
    if (code != 0 && code != m_spare)
        return code;
    if (m_spare == 0) {
        // The highest key of the keyboard that has no symbol.
        int min = 0, max = 0, per = 0;
        XDisplayKeycodes(d, &min, &max);
        KeySym* map = XGetKeyboardMapping(d, KeyCode(min), max - min + 1, &per);
        for (int k = max; k >= min && m_spare == 0 && map; --k)
            if (std::all_of(map + (k - min) * per, map + (k - min + 1) * per, [](KeySym s) { return s == NoSymbol; }))
                m_spare = static_cast<unsigned char>(k);
        if (map)
            XFree(map);
        if (m_spare == 0)
            return 0;
    }
    // The spare key becomes the character's, as an input method binds one: the program hears
    // of the new keymap before the key (the server tells its clients in order).
    KeySym syms[] = {sym, sym};
    XChangeKeyboardMapping(d, m_spare, 2, syms, 1);
    XSync(d, False);
    m_spareSym = sym;
    return m_spare;
#else
    Q_UNUSED(sym);
    return 0;
#endif
}

bool XServerKeys::Shifted(unsigned long sym) const
{
#ifdef DOVRANE_XTEST
    if (sym == m_spareSym)
        return false;
    const KeyCode code = XKeysymToKeycode(display(m_display), sym);
    return code != 0 && XkbKeycodeToKeysym(display(m_display), code, 0, 0) != sym;
#else
    Q_UNUSED(sym);
    return false;
#endif
}

void XServerKeys::Tap(unsigned long sym, unsigned mask, unsigned long delayMs, unsigned long heldMs)
{
#ifdef DOVRANE_XTEST
    Display* d = display(m_display);
    if (!d)
        return;
    const KeyCode code = KeyOf(sym);
    if (code == 0)
        return;
    KeysJournal& journal = KeysJournal::Of();
    // The delay is the first event's: a modifier pressed with the key comes with it.
    const auto hold = [this, d, &journal, &delayMs](KeySym modifier, bool down) {
        const KeyCode held = XKeysymToKeycode(d, modifier);
        journal.Add(QStringLiteral("sent: %1 %2").arg(journal.Name(held), down ? QStringLiteral("press") : QStringLiteral("release")));
        XTestFakeKeyEvent(d, held, down ? True : False, down ? std::exchange(delayMs, 0) : 0);
        if (!down)
            ++m_sent;
    };
    if (mask & ShiftMask)
        hold(XK_Shift_L, true);
    if (mask & ControlMask)
        hold(XK_Control_L, true);
    if (mask & Mod1Mask)
        hold(XK_Alt_L, true);
    journal.Add(QStringLiteral("sent: %1 press%2, release%3")
                    .arg(journal.Name(code), delayMs ? QStringLiteral(" %1 ms after the key before").arg(delayMs) : QString(),
                         heldMs ? QStringLiteral(" %1 ms after").arg(heldMs) : QString()));
    XTestFakeKeyEvent(d, code, True, delayMs);
    // The server holds the release back (and every request after it) for the time given.
    XTestFakeKeyEvent(d, code, False, heldMs);
    ++m_sent;
    if (mask & Mod1Mask)
        hold(XK_Alt_L, false);
    if (mask & ControlMask)
        hold(XK_Control_L, false);
    if (mask & ShiftMask)
        hold(XK_Shift_L, false);
    XFlush(d);
#else
    Q_UNUSED(sym);
    Q_UNUSED(mask);
    Q_UNUSED(delayMs);
    Q_UNUSED(heldMs);
#endif
}

XServerClipboard::XServerClipboard(const QString& text) : m_utf8(text.toUtf8())
{
#ifdef DOVRANE_XTEST
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        return;
    Display* d = XOpenDisplay(nullptr);
    if (!d)
        return;
    m_display = d;
    m_window = XCreateSimpleWindow(d, DefaultRootWindow(d), 0, 0, 1, 1, 0, 0, 0);
    const Atom clipboard = XInternAtom(d, "CLIPBOARD", False);
    XSetSelectionOwner(d, clipboard, m_window, CurrentTime);
    m_owns = XGetSelectionOwner(d, clipboard) == m_window;
    XSync(d, False);
    m_thread = std::thread([this] { Serve(); });
#endif
}

XServerClipboard::~XServerClipboard()
{
#ifdef DOVRANE_XTEST
    m_stop = true;
    if (m_thread.joinable())
        m_thread.join();
    if (m_display) {
        Display* d = display(m_display);
        XDestroyWindow(d, m_window);
        XCloseDisplay(d);
    }
#endif
}

void XServerClipboard::Serve()
{
#ifdef DOVRANE_XTEST
    Display* d = display(m_display);
    const Atom targets = XInternAtom(d, "TARGETS", False);
    const Atom utf8 = XInternAtom(d, "UTF8_STRING", False);
    const Atom plain = XInternAtom(d, "text/plain;charset=utf-8", False);
    while (!m_stop) {
        if (XPending(d) == 0) {
            // Woken by the next request, or soon enough to see that it is to stop.
            pollfd connection{ConnectionNumber(d), POLLIN, 0};
            poll(&connection, 1, 50);
            continue;
        }
        XEvent event;
        XNextEvent(d, &event);
        if (event.type != SelectionRequest)
            continue;
        const XSelectionRequestEvent& request = event.xselectionrequest;
        XSelectionEvent answer{};
        answer.type = SelectionNotify;
        answer.display = d;
        answer.requestor = request.requestor;
        answer.selection = request.selection;
        answer.target = request.target;
        answer.time = request.time;
        const Atom property = request.property == None ? request.target : request.property;
        answer.property = property;
        if (request.target == targets) {
            Atom offered[] = {targets, utf8, plain};
            XChangeProperty(d, request.requestor, property, XA_ATOM, 32, PropModeReplace,
                            reinterpret_cast<unsigned char*>(offered), 3);
        } else if (request.target == utf8 || request.target == plain) {
            XChangeProperty(d, request.requestor, property, request.target, 8, PropModeReplace,
                            reinterpret_cast<const unsigned char*>(m_utf8.constData()), int(m_utf8.size()));
        } else {
            answer.property = None;
        }
        XSendEvent(d, request.requestor, False, NoEventMask, reinterpret_cast<XEvent*>(&answer));
        XFlush(d);
    }
#endif
}
