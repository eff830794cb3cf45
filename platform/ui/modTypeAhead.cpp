#include "modTypeAhead.h"

#include <QAbstractNativeEventFilter>
#include <QApplication>
#include <QByteArray>
#include <QEvent>
#include <QGuiApplication>
#include <QPointer>
#include <QTimer>
#include <QWindow>
#include <QtGui/qguiapplication_platform.h>
#include <cstring>
#include <deque>

#include <xcb/xcb.h>

namespace {

// Whether a modal window stands between the keys and this window, as Qt judges it when it
// drops them: the topmost modal window blocks every window that is not it or one of its own,
// a window-modal one only the windows it was opened over.
bool Blocked(QWindow* window)
{
    QWindow* modal = QGuiApplication::modalWindow();
    if (!window || !modal || QApplication::activePopupWidget())
        return false;
    auto above = [](QWindow* w) { return w->transientParent() ? w->transientParent() : w->parent(); };
    for (QWindow* w = window; w; w = above(w))
        if (w == modal)
            return false;
    if (modal->modality() == Qt::WindowModal) {
        for (QWindow* w = above(modal); w; w = above(w))
            if (w == window)
                return true;
        return false;
    }
    return true;
}

QWindow* WindowOf(xcb_window_t id)
{
    for (QWindow* w : QGuiApplication::allWindows())
        if (w->handle() && xcb_window_t(w->winId()) == id)
            return w;
    return nullptr;
}

// Qt reads every key the server holds at once and aims it at the window that has the X focus
// then; the keys are delivered later, one by one, and a key whose window a modal window opened
// meanwhile now blocks is dropped. So only one key at a time is given to Qt: the next is held
// until the one before has been delivered (and whatever it opened is up), and then handed to
// the window that has the keys, through the server, which brings it back as a key of that window.
class TypeAhead final : public QObject, public QAbstractNativeEventFilter
{
public:
    explicit TypeAhead(xcb_connection_t* connection) : m_connection(connection)
    {
        connect(qApp, &QGuiApplication::focusWindowChanged, this, [this] { Later(); });
        // A modal window closed before it had the focus frees the window that kept it.
        qApp->installEventFilter(this);
        // A key handed on that never comes back (its window went meanwhile) holds the keys no longer.
        m_lost.setSingleShot(true);
        m_lost.setInterval(2000);
        connect(&m_lost, &QTimer::timeout, this, [this] {
            m_returning = 0;
            m_busy = false;
            Later();
        });
    }

    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr*) override
    {
        if (eventType != "xcb_generic_event_t")
            return false;
        auto* event = static_cast<xcb_generic_event_t*>(message);
        const uint8_t type = event->response_type & 0x7f;
        if (type != XCB_KEY_PRESS && type != XCB_KEY_RELEASE)
            return false;
        const auto* key = reinterpret_cast<const xcb_key_press_event_t*>(event);
        const bool returning = (event->response_type & 0x80) != 0 && m_returning > 0;
        QWindow* target = QGuiApplication::focusWindow();
        if (!target)
            target = WindowOf(key->event);
        if (returning) {
            --m_returning;
            m_lost.stop();
            if (Blocked(target)) {
                // A window opened since it was handed on: it comes before the keys held after it.
                m_held.push_front(Copy(key));
                m_busy = false;
                Later();
                return true;
            }
            Delivered();
            return false;
        }
        if (m_busy || !m_held.empty() || Blocked(target)) {
            m_held.push_back(Copy(key));
            Later();
            return true;
        }
        m_busy = true;
        Delivered();
        return false;
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::WindowUnblocked && !m_held.empty())
            Later();
        return QObject::eventFilter(watched, event);
    }

private:
    static QByteArray Copy(const xcb_key_press_event_t* key)
    {
        return QByteArray(reinterpret_cast<const char*>(key), sizeof(xcb_key_press_event_t));
    }

    // Qt delivers the key it was just given before it reads anything posted now, so the next
    // key is looked at once this one and what it started have been seen to.
    void Delivered()
    {
        QMetaObject::invokeMethod(
            this,
            [this] {
                m_busy = false;
                HandOn();
            },
            Qt::QueuedConnection);
    }

    void Later()
    {
        QMetaObject::invokeMethod(
            this, [this] { HandOn(); }, Qt::QueuedConnection);
    }

    // The first key held goes to the window that has the keys, once no modal window blocks it.
    void HandOn()
    {
        if (m_held.empty() || m_busy)
            return;
        QWindow* focus = QGuiApplication::focusWindow();
        if (!focus || !focus->isVisible() || Blocked(focus))
            return;
        xcb_key_press_event_t key;
        const QByteArray held = m_held.front();
        m_held.pop_front();
        std::memcpy(&key, held.constData(), sizeof key);
        key.event = xcb_window_t(focus->winId());
        key.child = XCB_NONE;
        const uint8_t type = key.response_type & 0x7f;
        key.response_type = type;
        xcb_send_event(m_connection, false, key.event,
                       type == XCB_KEY_PRESS ? XCB_EVENT_MASK_KEY_PRESS : XCB_EVENT_MASK_KEY_RELEASE,
                       reinterpret_cast<const char*>(&key));
        xcb_flush(m_connection);
        m_busy = true;
        ++m_returning;
        m_lost.start();
    }

public:
    int Pending() const { return int(m_held.size()) + m_returning; }

private:
    xcb_connection_t* m_connection;
    std::deque<QByteArray> m_held;
    // A key given to Qt and not yet seen to, or handed on and not yet back.
    bool m_busy = false;
    int m_returning = 0;
    QTimer m_lost;
};

} // namespace

namespace {
QPointer<TypeAhead> installed;
}

int modTypeAhead::Pending()
{
    return installed ? installed->Pending() : 0;
}

void modTypeAhead::Install()
{
    if (installed || !qApp || QGuiApplication::platformName() != QLatin1String("xcb"))
        return;
    auto* x11 = qApp->nativeInterface<QNativeInterface::QX11Application>();
    if (!x11 || !x11->connection())
        return;
    installed = new TypeAhead(x11->connection());
    installed->setParent(qApp);
    qApp->installNativeEventFilter(installed);
}
