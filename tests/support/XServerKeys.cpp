#include "XServerKeys.h"

#include "ui/modTypeAhead.h"

#include <QApplication>
#include <QDialog>
#include <QPointer>
#include <QTimer>
#include <QEvent>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QTest>
#include <QWindow>
#include <algorithm>

// Before the X headers, whose macros take Qt's event names.
bool XServerKeys::Releases::eventFilter(QObject* watched, QEvent* event)
{
    // A key reaches the program at its window first; a widget's own copy is not looked at.
    if (event->type() == QEvent::KeyRelease && watched->isWindowType())
        window = watched;
    return false;
}

bool XServerKeys::Releases::nativeEventFilter(const QByteArray& eventType, void* message, qintptr*)
{
    // Every release the program takes from the server, the one meant for a window that a
    // window opened by the key's press now blocks too (Qt hands that one to no window). A key
    // the program holds back and hands on comes back marked as sent: it was counted when read.
    constexpr quint8 KeyRelease = 3; // the X protocol's event code
    if (eventType == "xcb_generic_event_t" && *static_cast<const quint8*>(message) == KeyRelease)
        ++read;
    return false;
}

#ifdef DOVRANE_XTEST
#include <X11/XKBlib.h>
#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>
#endif

#ifdef DOVRANE_XTEST
namespace {

Display* display(void* d) { return static_cast<Display*>(d); }

KeySym SymOfKey(Qt::Key key);

// The characters `XServerKeys::Key` makes: the keys of Qt's special range, from the start of
// the private use area.
constexpr char16_t FirstKeyChar = 0xE000;
constexpr int SpecialKeys = 0x01000000;

KeySym SymOfChar(QChar c)
{
    if (c.unicode() >= FirstKeyChar && c.unicode() < FirstKeyChar + 0x200)
        return SymOfKey(Qt::Key(SpecialKeys + (c.unicode() - FirstKeyChar)));
    switch (c.unicode()) {
    case ' ': return XK_space;
    case '\n': return XK_Return;
    case '\t': return XK_Tab;
    case 0x1b: return XK_Escape;
    default: return static_cast<KeySym>(c.toLatin1()); // Latin-1 key symbols are their codes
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
    }
#endif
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
        if (event.type == m_xkbEvent && reinterpret_cast<XkbAnyEvent*>(&event)->xkb_type == XkbBellNotify)
            ++m_bells;
    }
#endif
    return m_bells;
}

XServerKeys::~XServerKeys()
{
#ifdef DOVRANE_XTEST
    if (m_display)
        XCloseDisplay(display(m_display));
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

void XServerKeys::TypeHeld(const QString& text, int heldMs, int apartMs)
{
    AwaitFocus();
    Send(text, apartMs, heldMs);
    Settle();
}

void XServerKeys::Send(const QString& text, int apartMs, int heldMs)
{
    m_releases.window = nullptr;
#ifdef DOVRANE_XTEST
    bool first = true;
    for (const QChar c : text) {
        const KeySym sym = SymOfChar(c);
        // The server holds each key back (and every request after it) for the time given.
        Tap(sym, Shifted(sym) ? ShiftMask : 0, first ? 0 : static_cast<unsigned long>(apartMs), static_cast<unsigned long>(heldMs));
        first = false;
    }
#else
    Q_UNUSED(text);
    Q_UNUSED(apartMs);
    Q_UNUSED(heldMs);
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
        if (Pending() || modal != lastModal || focus != lastFocus) {
            lastModal = modal;
            lastFocus = focus;
            still.restart();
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
        if (!modal || still.elapsed() < 1000)
            return;
        still.restart();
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

bool XServerKeys::Shifted(unsigned long sym) const
{
#ifdef DOVRANE_XTEST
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
    const KeyCode code = XKeysymToKeycode(d, sym);
    if (code == 0)
        return;
    const auto hold = [this, d](KeySym modifier, bool down) {
        XTestFakeKeyEvent(d, XKeysymToKeycode(d, modifier), down ? True : False, 0);
        if (!down)
            ++m_sent;
    };
    if (mask & ShiftMask)
        hold(XK_Shift_L, true);
    if (mask & ControlMask)
        hold(XK_Control_L, true);
    if (mask & Mod1Mask)
        hold(XK_Alt_L, true);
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
