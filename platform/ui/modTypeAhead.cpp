#include "modTypeAhead.h"

#include <QAbstractNativeEventFilter>
#include <QApplication>
#include <QByteArray>
#include <QDialog>
#include <QElapsedTimer>
#include <QEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QPointer>
#include <QStyleHints>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <QtGui/qguiapplication_platform.h>
#include <algorithm>
#include <bitset>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <utility>
#include <vector>

#include <xcb/xcb.h>

namespace {

// Whether the modal window stands between the keys and this window, as Qt judges it when it
// drops them: a modal window blocks every window that is not it or one of its own, a
// window-modal one only the windows it was opened over.
bool BlockedBy(QWindow* window, QWindow* modal)
{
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
// The same for the topmost modal window.
bool Blocked(QWindow* window)
{
    QWindow* modal = QGuiApplication::modalWindow();
    if (!window || !modal || QApplication::activePopupWidget())
        return false;
    return BlockedBy(window, modal);
}

QWindow* WindowOf(xcb_window_t id)
{
    for (QWindow* w : QGuiApplication::allWindows())
        if (w->handle() && xcb_window_t(w->winId()) == id)
            return w;
    return nullptr;
}

class TypeAhead;
QPointer<TypeAhead> installed;

// A key as the program read it, kept to be handed on later.
struct Key
{
    QEvent::Type type;
    int key;
    Qt::KeyboardModifiers modifiers;
    QString text;
    bool autoRepeat;
    quint16 count;
    // The server's time it was typed at (0: made by the program), kept as it is handed on by
    // the server's road.
    ulong timestamp;
    // The key as the server gave it (its key code and modifier state), to hand it on again.
    quint32 scanCode;
    quint32 nativeModifiers;
};
Key KeyOf(const QKeyEvent* key)
{
    return {key->type(),         key->key(),       key->modifiers(),      key->text(),
            key->isAutoRepeat(), quint16(key->count()), key->timestamp(), key->nativeScanCode(),
            key->nativeModifiers()};
}

// The notes of what became of each key, for the journal asked for (none: nothing is noted).
modTypeAhead::KeyJournal journal = nullptr;
void Note(const char* what, const xcb_key_press_event_t* key, const QObject* window)
{
    if (journal)
        journal({what, key->detail, (key->response_type & 0x7f) == XCB_KEY_PRESS, key->time, window});
}
void Note(const char* what, const QByteArray& held, const QObject* window)
{
    if (journal)
        Note(what, reinterpret_cast<const xcb_key_press_event_t*>(held.constData()), window);
}
void Note(const char* what, const Key& key, const QObject* window)
{
    if (journal)
        journal({what, key.scanCode, key.type == QEvent::KeyPress, key.timestamp, window});
}
void Note(const char* what, const QKeyEvent* key, const QObject* window)
{
    if (journal && key->type() != QEvent::ShortcutOverride)
        journal({what, key->nativeScanCode(), key->type() == QEvent::KeyPress, key->timestamp(), window});
}

// The keys' road inside the program: every key event passes here before any window's own key
// handling (this filter is kept in front of the others).
class KeyRoute final : public QObject
{
public:
    static KeyRoute& Instance()
    {
        static KeyRoute* route = new KeyRoute(QCoreApplication::instance());
        return *route;
    }

    // The filter installed last sees the events first.
    void InFront()
    {
        qApp->removeEventFilter(this);
        qApp->installEventFilter(this);
    }

    // ---- windows that take only keys pressed while they show ----

    void TakeOnlyKeysPressedWhileShown(QWidget* window, modTypeAhead::Shows kind)
    {
        if (!window)
            return;
        Shown* shown = Find(window);
        if (!shown) {
            m_shown.emplace_back();
            shown = &m_shown.back();
            shown->window = window;
        }
        // The question put while the window asks whether to print what the clerk just saved.
        shown->kind = kind == modTypeAhead::Shows::Question && m_printAfterSave > 0 ? modTypeAhead::Shows::PrintAfterSave : kind;
        shown->focused = false;
        shown->timeKnown = false;
        shown->runKnown = false;
        shown->typedOn = false;
        shown->keptForNext.clear();
        shown->droppedTold = false;
        // Keys already on their way to a window were typed before this one showed: dropped,
        // and told by a beep as a key dropped on its arrival is.
        const bool heldDropped = !m_held.empty() || m_posted > 0;
        for (const Key& key : m_held) {
            Note("dropped: held after an answer as a question showed", key, window);
            if (key.type == QEvent::KeyPress && key.timestamp != 0)
                RunDropped(key.timestamp, key.scanCode, true);
        }
        for (QEvent::Type type : {QEvent::ShortcutOverride, QEvent::KeyPress, QEvent::KeyRelease})
            QCoreApplication::removePostedEvents(nullptr, type);
        DropHeldAfterAnswer();
        if (heldDropped) {
            shown->droppedTold = true;
            QApplication::beep();
        }
        InFront();
        // A window that has the keys already counts from now.
        if (window->windowHandle() && QGuiApplication::focusWindow() == window->windowHandle())
            AskTime(*shown);
    }

    bool TakesKeysNow(const QWidget* window) const
    {
        const Shown* shown = Find(window);
        return !shown || !XKeys() || ReadingOver(*shown);
    }

    // The server's time when the window got the keys (asked for at its focus): its reading
    // moment starts there.
    void TimeKnown(xcb_window_t id, quint32 time)
    {
        for (Shown& shown : m_shown)
            if (shown.window && shown.window->internalWinId() == WId(id) && shown.waiting > 0) {
                --shown.waiting;
                shown.from = time;
                shown.timeKnown = true;
                shown.since.start();
            }
    }

    // ---- keys after an answer ----

    void HoldKeysAfterAnswer(const QWidget* answered)
    {
        if (m_answered)
            return;
        m_answered = answered;
        m_holding = true;
        // The keys typed on while the print question waited come first, in their order.
        if (Shown* shown = Find(answered); shown && !shown->keptForNext.empty()) {
            m_held.insert(m_held.begin(), std::make_move_iterator(shown->keptForNext.begin()),
                          std::make_move_iterator(shown->keptForNext.end()));
            shown->keptForNext.clear();
        }
        InFront();
    }

    // ---- the print question after a save ----

    void AskingPrintAfterSave(bool asking) { m_printAfterSave += asking ? 1 : -1; }

    void ReleaseKeysAfterAnswer()
    {
        if (!m_holding)
            return;
        m_holding = false;
        m_answered = nullptr;
        if (m_saving > 0) {
            // Within the clerk's save they go on once it is done, to the next voucher.
            m_afterSave.insert(m_afterSave.end(), std::make_move_iterator(m_held.begin()),
                               std::make_move_iterator(m_held.end()));
            m_held.clear();
            return;
        }
        for (Key& key : m_held)
            Post(std::move(key));
        m_held.clear();
    }

    // ---- the clerk's own save ----

    void BeginSave() { ++m_saving; }
    // The keys the save's windows kept for the next voucher, once the save is done.
    std::vector<Key> EndSave()
    {
        if (m_saving == 0 || --m_saving > 0)
            return {};
        return std::exchange(m_afterSave, {});
    }

    // Keys handed on and not yet delivered.
    int Posted() const { return m_posted; }
    // Keys not from the server, handed to the field that has the focus, in their order.
    void HandOn(std::vector<Key> keys)
    {
        for (Key& key : keys)
            Post(std::move(key));
    }

    // ---- a run typed by rote a key of which was dropped ----

    // A key pressed was dropped (at the server's time given): the keys the clerk typed on after it
    // without a pause were typed for what it should have done, and would land wherever it left
    // the keys. They are dropped too, each up to ReadingMs after the one before by the server's
    // clock, until his first pause; the bell tells him once (unless the drop itself rang it).
    void RunDropped(unsigned long time, quint32 scanCode, bool rung)
    {
        if (!m_runDropped) {
            m_runDropped = true;
            m_runPressed.reset();
            m_runLast = quint32(time);
            if (!rung)
                QApplication::beep();
        } else if (qint32(quint32(time) - m_runLast) > 0) {
            m_runLast = quint32(time);
        }
        if (scanCode < m_runPressed.size())
            m_runPressed.set(scanCode);
    }

    // The key last read from the server refused where it landed: the run typed on after it is
    // dropped as after a key dropped, and the bell tells it. Off the X screen the bell alone.
    void RefuseLastRead()
    {
        if (!XKeys() || !m_lastRead.known) {
            QApplication::beep();
            return;
        }
        Note("refused where it landed: the keys typed on after it are dropped", m_lastRead.key, nullptr);
        RunDropped(m_lastRead.key.timestamp, m_lastRead.key.scanCode, false);
    }

protected:
    // Whether a key from the server is one of a run a key of which was dropped: pressed within
    // ReadingMs of the key of the run before it (a release only where its press was dropped).
    bool InDroppedRun(QEvent::Type type, quint32 scanCode, unsigned long time)
    {
        if (!m_runDropped || time == 0)
            return false;
        const qint32 gap = qint32(quint32(time) - m_runLast);
        if (gap < 0)
            return false;
        const bool press = type == QEvent::KeyPress || type == QEvent::ShortcutOverride;
        if (gap >= modTypeAhead::ReadingMs) {
            // The clerk paused: the keys from here on are his again.
            m_runDropped = false;
            return false;
        }
        m_runLast = quint32(time);
        if (press) {
            if (scanCode < m_runPressed.size())
                m_runPressed.set(scanCode);
            return true;
        }
        return scanCode < m_runPressed.size() && m_runPressed.test(scanCode);
    }
    bool InDroppedRun(const QKeyEvent* key)
    {
        return XKeys() && InDroppedRun(key->type(), key->nativeScanCode(), key->timestamp());
    }

public:
    // ---- Esc pairs ----

    void GuardEscPairs()
    {
        m_escPairs = true;
        InFront();
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        const QEvent::Type type = event->type();
        if (type == QEvent::ShortcutOverride || type == QEvent::KeyPress || type == QEvent::KeyRelease) {
            if (event->spontaneous() && InDroppedRun(static_cast<QKeyEvent*>(event))) {
                Note("dropped: typed on without a pause after a key that was dropped", static_cast<QKeyEvent*>(event), watched);
                event->accept();
                return true;
            }
            if (HeldAfterAnswer(watched, event))
                return true;
            switch (ForShown(watched, event)) {
            case Route::Reaches:
                if (type == QEvent::KeyPress && event->spontaneous())
                    LastRead(*static_cast<QKeyEvent*>(event));
                break;
            case Route::Dropped:
                Note("dropped: typed ahead of a window that takes only keys pressed while it shows",
                     static_cast<QKeyEvent*>(event), watched);
                // Taken as a key (no shortcut acts on it), then dropped as it arrives; never
                // unseen: the first one dropped for the window beeps, so that the clerk looks up
                // and types again what the window did not take.
                if (type == QEvent::KeyPress) {
                    ToldDropped(watched);
                    RunDropped(static_cast<QKeyEvent*>(event)->timestamp(), static_cast<QKeyEvent*>(event)->nativeScanCode(), true);
                }
                event->accept();
                return true;
            case Route::KeptForNext:
                Note("kept for the next voucher by the print question", static_cast<QKeyEvent*>(event), watched);
                event->accept();
                return true;
            }
            return m_escPairs && type != QEvent::KeyRelease && EscPair(watched, event);
        }
        switch (type) {
        case QEvent::MouseButtonPress:
            m_spendNext = false;
            m_escWindow = nullptr;
            m_lastWasEsc = false;
            return false;
        case QEvent::Show:
            // A window that opens is not the one the pair left (the message box is answered,
            // not left).
            if (qobject_cast<QDialog*>(watched) && !Answered(watched))
                m_spendNext = false;
            return false;
        case QEvent::Hide:
            // A window of the program (never the message box) hidden by the first Esc of a pair.
            if (m_escWindow && watched == m_escWindow.data() && qobject_cast<QDialog*>(watched) && !Answered(watched)) {
                m_escWindow = nullptr;
                m_spendNext = m_escTime != 0;
            }
            Forget(watched);
            return false;
        default:
            return false;
        }
    }

    bool event(QEvent* event) override
    {
        if (event->type() != ReplayType())
            return QObject::event(event);
        if (m_posted > 0)
            --m_posted;
        const Key& key = static_cast<Replay*>(event)->key;
        if (key.timestamp != 0 && InDroppedRun(key.type, key.scanCode, key.timestamp)) {
            Note("dropped: typed on without a pause after a key that was dropped", key, nullptr);
            return true;
        }
        QWidget* target = QApplication::focusWidget() ? QApplication::focusWidget() : QApplication::activeWindow();
        if (!target) {
            Note("dropped: handed on after an answer with no window to take it", key, nullptr);
            if (key.type == QEvent::KeyPress && key.timestamp != 0)
                RunDropped(key.timestamp, key.scanCode, false);
            return true;
        }
        Note("handed on after an answer", key, target);
        if (key.type == QEvent::KeyPress) {
            QKeyEvent offer(QEvent::ShortcutOverride, key.key, key.modifiers, key.text, key.autoRepeat, key.count);
            QCoreApplication::sendEvent(target, &offer);
        }
        QKeyEvent press(key.type, key.key, key.modifiers, key.text, key.autoRepeat, key.count);
        QCoreApplication::sendEvent(target, &press);
        return true;
    }

private:
    explicit KeyRoute(QObject* parent) : QObject(parent)
    {
        // A window that takes only keys pressed while it shows counts them from when it gets
        // the keys; the server says when that was.
        connect(qApp, &QGuiApplication::focusWindowChanged, this, [this](QWindow* focus) {
            for (Shown& shown : m_shown)
                if (focus && shown.window && shown.window->windowHandle() == focus)
                    AskTime(shown);
        });
    }


    struct Shown
    {
        QPointer<QWidget> window;
        modTypeAhead::Shows kind;
        bool focused = false;
        bool timeKnown = false;
        int waiting = 0;  // times asked of the server and not yet told
        quint32 from = 0; // the server's time when it got the keys
        QElapsedTimer since;
        // The last key typed ahead of it (the run a key pressed soon after it belongs to).
        bool runKnown = false;
        quint32 lastAhead = 0;
        // The print question: a key that answers nothing came (the clerk typed on), and the
        // keys kept for the next voucher meanwhile.
        bool typedOn = false;
        std::vector<Key> keptForNext;
        // A key typed ahead of it was dropped and the beep that tells it given.
        bool droppedTold = false;
    };

    void ToldDropped(QObject* watched)
    {
        Shown* shown = For(watched);
        if (!shown || shown->droppedTold)
            return;
        shown->droppedTold = true;
        QApplication::beep();
    }

    static bool XKeys() { return installed != nullptr; }
    void AskTime(Shown& shown);

    Shown* Find(const QWidget* window)
    {
        for (Shown& shown : m_shown)
            if (shown.window && shown.window == window)
                return &shown;
        return nullptr;
    }
    const Shown* Find(const QWidget* window) const { return const_cast<KeyRoute*>(this)->Find(window); }

    // The window taking only keys pressed while it shows that this event is for.
    Shown* For(QObject* watched)
    {
        for (Shown& shown : m_shown) {
            if (!shown.window || !shown.window->isVisible())
                continue;
            if (watched == shown.window.data() || (watched->isWidgetType() && static_cast<QWidget*>(watched)->window() == shown.window) ||
                (shown.window->windowHandle() && watched == static_cast<QObject*>(shown.window->windowHandle())))
                return &shown;
        }
        return nullptr;
    }

    bool Answered(QObject* watched) const
    {
        for (const Shown& shown : m_shown)
            if (shown.window && watched == shown.window.data())
                return shown.kind != modTypeAhead::Shows::ByItself;
        return false;
    }

    void Forget(QObject* watched)
    {
        std::erase_if(m_shown, [watched](const Shown& shown) { return !shown.window || watched == shown.window.data(); });
    }

    static bool ReadingOver(const Shown& shown)
    {
        return shown.focused && shown.timeKnown && shown.waiting == 0 && shown.since.elapsed() >= modTypeAhead::ReadingMs;
    }

    enum class Route { Reaches, Dropped, KeptForNext };

    // Whether a key from the server was typed ahead of the window: before it had the keys, in
    // its first moment, or on from such a key without a pause (by the server's clock, the
    // clerk's own pace, never the program's).
    static bool TypedAhead(Shown& shown, const QKeyEvent* key)
    {
        const quint32 at = quint32(key->timestamp());
        const bool ahead = !shown.focused || !shown.timeKnown || shown.waiting > 0 ||
                           qint32(at - shown.from) < modTypeAhead::ReadingMs ||
                           (shown.runKnown && qint32(at - shown.lastAhead) < modTypeAhead::ReadingMs);
        if (ahead && (!shown.runKnown || qint32(at - shown.lastAhead) > 0)) {
            shown.runKnown = true;
            shown.lastAhead = at;
        }
        return ahead;
    }

    // Where a key for a window that takes only keys pressed while it shows goes.
    Route ForShown(QObject* watched, QEvent* event)
    {
        if (!XKeys())
            return Route::Reaches;
        Shown* shown = For(watched);
        if (!shown)
            return Route::Reaches;
        const auto* key = static_cast<QKeyEvent*>(event);
        // Not from the server (made by the program or a test): pressed now.
        if (key->timestamp() == 0)
            return Route::Reaches;
        if (shown->kind == modTypeAhead::Shows::Notice && (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter))
            return Route::Reaches;
        const bool ahead = TypedAhead(*shown, key);
        if (shown->kind == modTypeAhead::Shows::PrintAfterSave)
            return PrintQuestionKey(*shown, event, ahead);
        return ahead ? Route::Dropped : Route::Reaches;
    }

    // The print question after the clerk's save takes the N or the Y he typed for it, in the
    // order typed; a key of the next voucher answers it never, and is kept for that voucher.
    static Route PrintQuestionKey(Shown& shown, QEvent* event, bool ahead)
    {
        const auto* key = static_cast<QKeyEvent*>(event);
        const bool plain = (key->modifiers() & ~(Qt::KeypadModifier | Qt::ShiftModifier)) == Qt::NoModifier;
        bool answers = false;
        switch (plain ? key->key() : 0) {
        case Qt::Key_N:
        case Qt::Key_Y:
            // Once the clerk typed on, an N or a Y of the same run is a letter of the next voucher.
            answers = !(ahead && shown.typedOn);
            break;
        case Qt::Key_Escape:
            answers = !ahead;
            break;
        case Qt::Key_Return:
        case Qt::Key_Enter:
        case Qt::Key_Space:
        case Qt::Key_Left:
        case Qt::Key_Right:
        case Qt::Key_Up:
        case Qt::Key_Down:
        case Qt::Key_Tab:
        case Qt::Key_Backtab:
            answers = !ahead && !shown.typedOn;
            break;
        default:
            break;
        }
        if (answers)
            return Route::Reaches;
        if (event->type() == QEvent::ShortcutOverride)
            return Route::KeptForNext;
        if (event->type() == QEvent::KeyPress && !shown.typedOn) {
            // Told once: the question waits for its answer.
            shown.typedOn = true;
            QApplication::beep();
        }
        shown.keptForNext.push_back(KeyOf(key));
        return Route::KeptForNext;
    }

    // Keys the user types once a question is answered, while the code that asked it still runs
    // (the window behind goes on to its next voucher): handed to the field that has the focus
    // once that code is done, as if typed then. A key pressed at once after the answer arrives
    // in the same batch of window events as the answer itself, before the code after the
    // question ran.
    bool HeldAfterAnswer(QObject* watched, QEvent* event)
    {
        if (!m_holding || !event->spontaneous())
            return false;
        if ((watched->isWidgetType() && static_cast<QWidget*>(watched)->window() == m_answered) ||
            (m_answered && m_answered->windowHandle() && watched == static_cast<QObject*>(m_answered->windowHandle())))
            return false;
        auto* key = static_cast<QKeyEvent*>(event);
        if (event->type() == QEvent::ShortcutOverride) {
            // No shortcut acts on a held key; its offer is made again when it is handed on.
            key->accept();
            return true;
        }
        m_held.push_back(KeyOf(key));
        Note("held: typed after an answer, while the code that asked runs", key, watched);
        return true;
    }

    // Keys typed before a question showed answer nothing, nor reach the window behind it.
    void DropHeldAfterAnswer()
    {
        m_held.clear();
        QCoreApplication::removePostedEvents(this, ReplayType());
        m_posted = 0;
    }

    void Post(Key key)
    {
        ++m_posted;
        QCoreApplication::postEvent(this, new Replay(std::move(key)));
    }

    // The clerk leaves every window with Esc pressed twice. A window that leaves on the first Esc
    // of the pair (a report, a list, the report options with nothing to choose) would hand the
    // second to the window behind it, where it counts as that window's first Esc, or closes it:
    // the second Esc of a double press (typed within the double-click time of the first, by the
    // times the window system gives the keys) is spent here. A key of another kind, a click or a
    // window opening in between keeps nothing back, and so does an Esc pressed on its own later.
    bool EscPair(QObject* watched, QEvent* event)
    {
        if (event->type() == QEvent::ShortcutOverride) {
            m_seen = nullptr;
            if (!m_spendNext)
                return false;
            if (Spent(event)) {
                // Taken as a key (no shortcut acts on it), then spent as it arrives.
                event->accept();
                return true;
            }
            m_spendNext = false;
            return false;
        }
        if (!watched->isWidgetType() || event == m_seen)
            return false;
        m_seen = event;
        QWidget* window = static_cast<QWidget*>(watched)->window();
        const bool esc = PlainEsc(event);
        if (m_spendNext) {
            m_spendNext = false;
            if (Spent(event)) {
                Note("spent: the second Esc of a pair that left a window", static_cast<QKeyEvent*>(event), watched);
                // The pair is complete: the next Esc is a first one again.
                m_lastKeyWindow = nullptr;
                m_lastWasEsc = false;
                m_escWindow = nullptr;
                return true;
            }
        }
        m_escWindow = esc && !(m_lastWasEsc && m_lastKeyWindow == window) ? window : nullptr;
        m_escTime = static_cast<QKeyEvent*>(event)->timestamp();
        m_lastWasEsc = esc;
        m_lastKeyWindow = window;
        return false;
    }

    static bool PlainEsc(QEvent* event)
    {
        const auto* key = static_cast<QKeyEvent*>(event);
        return key->key() == Qt::Key_Escape && (key->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
    }

    // The second Esc of the double press that left a window.
    bool Spent(QEvent* event) const
    {
        if (!PlainEsc(event))
            return false;
        const quint64 at = static_cast<QKeyEvent*>(event)->timestamp();
        return at >= m_escTime && at - m_escTime <= quint64(QGuiApplication::styleHints()->mouseDoubleClickInterval());
    }

    static QEvent::Type ReplayType()
    {
        static const auto type = QEvent::Type(QEvent::registerEventType());
        return type;
    }
    struct Replay : QEvent
    {
        explicit Replay(Key k) : QEvent(ReplayType()), key(std::move(k)) {}
        Key key;
    };

    std::vector<Shown> m_shown;
    // A run typed by rote a key of which was dropped: its last key's server time, and the keys
    // whose press it dropped (their releases go with them).
    bool m_runDropped = false;
    // The last key press read from the server that reached its window.
    struct
    {
        Key key;
        bool known = false;
    } m_lastRead;
    void LastRead(const QKeyEvent& key)
    {
        m_lastRead.key = KeyOf(&key);
        m_lastRead.known = key.timestamp() != 0;
    }
    quint32 m_runLast = 0;
    std::bitset<256> m_runPressed;
    int m_printAfterSave = 0; // the print question after a save is being put
    int m_saving = 0;         // the clerk's own save runs
    int m_posted = 0;         // replays posted and not yet delivered
    std::vector<Key> m_afterSave; // keys for the next voucher, handed on once the save is done

    // Held from an answer until the code that asked the question is done.
    bool m_holding = false;
    const QWidget* m_answered = nullptr; // compared only
    std::vector<Key> m_held;

    bool m_escPairs = false;
    QPointer<QWidget> m_escWindow;     // the window the Esc being handled is the first of a pair in
    quint64 m_escTime = 0;             // when that Esc was typed (0: not known)
    QPointer<QWidget> m_lastKeyWindow; // the window of the key pressed before
    bool m_lastWasEsc = false;
    bool m_spendNext = false;          // the next key, when an Esc, may complete a pair already spent
    const QEvent* m_seen = nullptr;    // the key press being handed on; compared only
};

// The parts of windows whose reaching the screen the server times (TimeShowing): each showing
// is followed to its first painting, and the server's time is asked once that painting has gone
// to the server (the backing store sends it as the paint events of that pass are done), on the
// program's own connection, as the keys' times are asked.
class Showings final : public QObject
{
public:
    static Showings& Instance()
    {
        static Showings* showings = new Showings(QCoreApplication::instance());
        return *showings;
    }

    void Time(QWidget* widget)
    {
        m_timed.erase(std::remove_if(m_timed.begin(), m_timed.end(), [](const Showing& s) { return !s.widget; }),
                      m_timed.end());
        for (const Showing& s : m_timed)
            if (s.widget == widget)
                return;
        // Already showing: when it reached the screen is not known, so no press is taken from it.
        m_timed.push_back({widget});
        m_timed.back().untimed = widget->isVisible();
    }

    bool PressedBefore(const QWidget* widget, quint32 time) const
    {
        for (const Showing& s : m_timed) {
            if (s.widget != widget)
                continue;
            if (!widget->isVisible() || s.untimed)
                return false;
            return !s.known || qint32(time - s.at) < 0;
        }
        return false;
    }

    // The times come in the order asked, a window's one by one.
    void TimeKnown(xcb_window_t id, quint32 time)
    {
        const auto ask = std::find_if(m_asks.begin(), m_asks.end(), [id](const Ask& a) { return a.window == id; });
        if (ask == m_asks.end())
            return;
        const Ask answered = *ask;
        m_asks.erase(ask);
        for (Showing& s : m_timed)
            if (s.widget == answered.widget && s.showing == answered.showing) {
                s.known = true;
                s.at = time;
            }
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        const QEvent::Type type = event->type();
        if ((type != QEvent::Show && type != QEvent::Hide && type != QEvent::Paint) || !watched->isWidgetType())
            return false;
        auto* widget = static_cast<QWidget*>(watched);
        for (Showing& s : m_timed) {
            if (!s.widget)
                continue;
            if (type != QEvent::Paint) {
                // Each showing is timed afresh; an answer still on its way is for the one before.
                if (widget == s.widget)
                    s = Showing{s.widget, s.showing + 1};
                continue;
            }
            if (s.painted || !s.widget->isVisible() || (widget != s.widget && !s.widget->isAncestorOf(widget)))
                continue;
            s.painted = true;
            QMetaObject::invokeMethod(this, [this, timed = s.widget, showing = s.showing] { AskTime(timed, showing); },
                                      Qt::QueuedConnection);
        }
        return false;
    }

private:
    explicit Showings(QObject* parent) : QObject(parent) { qApp->installEventFilter(this); }

    void AskTime(const QPointer<QWidget>& widget, int showing);

    struct Showing
    {
        QPointer<QWidget> widget;
        int showing = 0;        // the showings counted, to tell an answer meant for an earlier one
        bool painted = false;   // painted since it showed, its time asked
        bool known = false;     // the server's time it reached the screen known
        bool untimed = false;   // the server could not be asked: nothing is known of its presses
        quint32 at = 0;
    };
    struct Ask
    {
        QPointer<QWidget> widget;
        int showing;
        xcb_window_t window;
    };
    std::vector<Showing> m_timed;
    std::deque<Ask> m_asks;
};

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
        m_recheck.setInterval(modTypeAhead::RecheckMs);
        connect(&m_recheck, &QTimer::timeout, this, [this] {
            // Qt names no window as having the keys for a whole look while the server gives them
            // to a window of the program: Qt missed the focus coming back (a focus lost to a
            // grab or to the window behind, its return read after Qt had given it up), and the
            // window would show no cursor and the keys held wait for a change of focus that never
            // comes. It is told again where the server has the focus, as the server told it.
            QWindow* focus = QGuiApplication::focusWindow();
            bool told = false;
            if (focus || m_busy) {
                m_noFocusLooks = 0;
            } else if (++m_noFocusLooks >= 2) {
                m_noFocusLooks = 0;
                TellFocus();
                told = true;
            }
            if (!m_held.empty())
                HandOn();
            else if (focus || told)
                m_recheck.stop();
        });
        connect(qApp, &QGuiApplication::focusWindowChanged, this, [this](QWindow* focus) {
            Focused(focus);
            // No window has the keys: looked at again until one has.
            if (!focus && !m_recheck.isActive())
                m_recheck.start();
            Later();
        });
        // A modal window closed before it had the focus frees the window that kept it; a
        // window shown is followed to its hiding.
        qApp->installEventFilter(this);
        m_timeAtom = Atom("_DOVRANE_KEYS_FROM");
        m_shownAtom = Atom("_DOVRANE_SHOWN_AT");
        // A window of its own, never shown, whose property change follows each key handed on:
        // the server reports the change after the key, so a key not back by then went nowhere
        // (its window went meanwhile), and the keys behind it wait no longer.
        const xcb_setup_t* setup = xcb_get_setup(m_connection);
        const xcb_screen_iterator_t screen = xcb_setup_roots_iterator(setup);
        if (screen.rem > 0)
            m_root = screen.data->root;
        if (screen.rem > 0 && m_timeAtom != XCB_ATOM_NONE) {
            m_marker = xcb_generate_id(m_connection);
            const uint32_t mask[] = {XCB_EVENT_MASK_PROPERTY_CHANGE};
            xcb_create_window(m_connection, XCB_COPY_FROM_PARENT, m_marker, screen.data->root, 0, 0, 1, 1, 0,
                              XCB_WINDOW_CLASS_INPUT_ONLY, XCB_COPY_FROM_PARENT, XCB_CW_EVENT_MASK, mask);
            xcb_flush(m_connection);
        }
    }
    ~TypeAhead() override
    {
        if (m_marker != XCB_WINDOW_NONE)
            xcb_destroy_window(m_connection, m_marker);
    }

    // The server's time now, told by the property change it reports on the window (a change of
    // its own for a part of the window shown, kept apart from the times of the keys).
    bool AskTime(QWindow* window, bool shown = false)
    {
        const xcb_atom_t atom = shown ? m_shownAtom : m_timeAtom;
        if (!window || !window->handle() || atom == XCB_ATOM_NONE)
            return false;
        xcb_change_property(m_connection, XCB_PROP_MODE_APPEND, xcb_window_t(window->winId()), atom,
                            XCB_ATOM_STRING, 8, 0, nullptr);
        xcb_flush(m_connection);
        return true;
    }

    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr*) override
    {
        if (eventType != "xcb_generic_event_t")
            return false;
        auto* event = static_cast<xcb_generic_event_t*>(message);
        const uint8_t type = event->response_type & 0x7f;
        if (type == XCB_PROPERTY_NOTIFY) {
            const auto* notify = reinterpret_cast<const xcb_property_notify_event_t*>(event);
            if (notify->atom == m_shownAtom && m_shownAtom != XCB_ATOM_NONE) {
                Showings::Instance().TimeKnown(notify->window, notify->time);
                return true;
            }
            if (notify->atom != m_timeAtom || m_timeAtom == XCB_ATOM_NONE)
                return false;
            if (notify->window == m_marker) {
                Marked();
                return true;
            }
            KeyRoute::Instance().TimeKnown(notify->window, notify->time);
            return false;
        }
        if (type == XCB_FOCUS_IN) {
            FocusCame(*reinterpret_cast<const xcb_focus_in_event_t*>(event));
            return false;
        }
        if (type != XCB_KEY_PRESS && type != XCB_KEY_RELEASE)
            return false;
        const auto* key = reinterpret_cast<const xcb_key_press_event_t*>(event);
        const bool returning = (event->response_type & 0x80) != 0 && m_returning > 0;
        QWindow* target = QGuiApplication::focusWindow();
        if (!target)
            target = WindowOf(key->event);
        // The X focus on a window of the program that a modal window blocks (a window manager put
        // it there by itself, late after a window closed, and gives it back to the modal window
        // only once Qt asks): Qt aims the key at that window, not at the one Qt still names as
        // having the keys, and drops it there. Held, it goes to the window that has the keys.
        QWindow* aimedAt = WindowOf(key->event);
        const bool aimedAtBlocked = aimedAt && aimedAt != target && Blocked(aimedAt);
        // Within a save, the release of a key whose press reached its window goes on at once
        // when no key waits before it (never past a held key: an Alt let go before the letter
        // typed with it would leave the menu bar lit): a press delivered to the save's question,
        // its release kept back by the save, would hold the keys behind it until the save is
        // done. Elsewhere a release waits its turn as every key does.
        const bool freeRelease = m_saving > 0 && type == XCB_KEY_RELEASE && m_down.test(key->detail);
        if (returning) {
            --m_returning;
            if (!freeRelease && (Blocked(target) || aimedAtBlocked || SaveHolds(target))) {
                // A window opened since it was handed on: it comes before the keys held after it.
                Note(Blocked(target) || aimedAtBlocked ? "held again: back to a window a modal window now blocks"
                                                       : "held again: back while the save holds the keys", key, target);
                m_held.push_front(Copy(key));
                m_busy = false;
                Later();
                return true;
            }
            m_again = false;
            Note("given to Qt: handed on and back", key, target);
            Down(key);
            Delivered();
            return false;
        }
        if (freeRelease && m_held.empty()) {
            Note("given to Qt: a release let go within a save", key, target);
            Down(key);
            return false;
        }
        if (m_busy || !m_held.empty() || Blocked(target) || aimedAtBlocked || SaveHolds(target)) {
            Note(m_busy             ? "held: the key before it is being delivered"
                 : !m_held.empty()  ? "held: keys are held before it"
                 : Blocked(target)  ? "held: a modal window blocks its window"
                 : aimedAtBlocked   ? "held: the X focus is on a window a modal window blocks"
                                    : "held: the save holds the keys",
                 key, aimedAtBlocked ? aimedAt : target);
            m_held.push_back(Copy(key));
            Later();
            return true;
        }
        m_busy = true;
        Note("given to Qt", key, target);
        Down(key);
        Delivered();
        return false;
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::WindowUnblocked && m_focusBehindBlock)
            FocusBackSoon();
        if (event->type() == QEvent::WindowUnblocked && !m_held.empty())
            Later();
        if (event->type() == QEvent::Show && watched->isWindowType())
            connect(static_cast<QWindow*>(watched), &QWindow::visibleChanged, this, &TypeAhead::VisibleChanged,
                    Qt::UniqueConnection);
        return QObject::eventFilter(watched, event);
    }

    // The clerk's own save begins (the window that saves is in front) and ends.
    void BeginSave()
    {
        if (m_saving++ == 0)
            m_saver = QGuiApplication::modalWindow() ? QGuiApplication::modalWindow() : QGuiApplication::focusWindow();
    }
    // The save done: the keys its windows kept for the next voucher go first, by the server's
    // road as every held key does (so the window has done what its focus started before each
    // comes), then the keys still held.
    void EndSave(const std::vector<Key>& kept)
    {
        if (m_saving == 0 || --m_saving > 0)
            return;
        m_saver = nullptr;
        for (auto key = kept.rbegin(); key != kept.rend(); ++key) {
            Note("held: kept by the save for the next voucher", *key, nullptr);
            m_held.push_front(ServerKey(*key));
        }
        Later();
    }

private:
    // A window that has the X focus as it closes hands it on itself, before it leaves the
    // screen: the server would otherwise put the focus nowhere (or the window manager on a
    // window of its own) until the window manager gives it to another window, and every key
    // typed meanwhile would reach no window of the program. On a slow computer the window
    // manager comes late, and a clerk typing by rote lost the keys he typed for the window
    // behind a notice, a question or a choice he had just closed. The focus goes where the keys
    // go next: to the window the closing one was opened over, or else to the window that had
    // the keys before it, whichever still shows and is not held behind another modal window.
    // Qt tells a window's hiding before it takes the window off the screen.
    void VisibleChanged(bool visible)
    {
        auto* closing = qobject_cast<QWindow*>(sender());
        if (!visible && !m_held.empty())
            Later();
        if (visible || !closing || !closing->isTopLevel() || !closing->handle())
            return;
        QWindow* next = NextForKeys(closing);
        if (!next)
            return;
        const auto from = xcb_window_t(closing->winId());
        const auto to = xcb_window_t(next->winId());
        // Looked at and moved in one step: no other client (the window manager focusing a
        // window just opened) changes the focus in between.
        xcb_grab_server(m_connection);
        xcb_get_input_focus_reply_t* focus = xcb_get_input_focus_reply(m_connection, xcb_get_input_focus(m_connection), nullptr);
        xcb_get_window_attributes_reply_t* shown =
            xcb_get_window_attributes_reply(m_connection, xcb_get_window_attributes(m_connection, to), nullptr);
        if (focus && focus->focus == from && shown && shown->map_state == XCB_MAP_STATE_VIEWABLE)
            xcb_set_input_focus(m_connection, XCB_INPUT_FOCUS_POINTER_ROOT, to, XCB_CURRENT_TIME);
        xcb_ungrab_server(m_connection);
        xcb_flush(m_connection);
        std::free(focus);
        std::free(shown);
    }

    QWindow* NextForKeys(QWindow* closing) const
    {
        std::vector<QWindow*> candidates;
        for (QWindow* w = closing->transientParent(); w; w = w->transientParent())
            candidates.push_back(w);
        for (auto w = m_focusOrder.rbegin(); w != m_focusOrder.rend(); ++w)
            if (*w)
                candidates.push_back(*w);
        const QWindowList windows = QGuiApplication::topLevelWindows();
        for (QWindow* candidate : candidates) {
            if (candidate == closing || !candidate->isVisible() || !candidate->handle() ||
                candidate->type() == Qt::Popup || candidate->type() == Qt::ToolTip)
                continue;
            bool held = false;
            for (QWindow* modal : windows)
                held = held || (modal != closing && modal != candidate && modal->isModal() && modal->isVisible() &&
                                BlockedBy(candidate, modal));
            if (!held)
                return candidate;
        }
        return nullptr;
    }

    // The windows in the order they had the keys, the last one last.
    void Focused(QWindow* focus)
    {
        m_focusOrder.erase(std::remove_if(m_focusOrder.begin(), m_focusOrder.end(),
                                          [focus](const QPointer<QWindow>& w) { return !w || w == focus; }),
                           m_focusOrder.end());
        if (focus)
            m_focusOrder.emplace_back(focus);
    }

    // While a save runs, keys reach only a window it put in front of the one that saves: a
    // modal window of its own, which the window keeping the keys is (or is inside of).
    bool SaveHolds(QWindow* target) const
    {
        if (m_saving == 0)
            return false;
        QWindow* modal = QGuiApplication::modalWindow();
        if (!modal || modal == m_saver.data() || !target || Blocked(target))
            return true;
        for (QWindow* w = target; w; w = w->transientParent() ? w->transientParent() : w->parent())
            if (w == modal)
                return false;
        return true;
    }

    // The keys whose press reached a window and whose release has not yet.
    void Down(const xcb_key_press_event_t* key)
    {
        m_down.set(key->detail, (key->response_type & 0x7f) == XCB_KEY_PRESS);
    }
    bool FreeRelease(const QByteArray& held) const
    {
        const auto* key = reinterpret_cast<const xcb_key_press_event_t*>(held.constData());
        return m_saving > 0 && (key->response_type & 0x7f) == XCB_KEY_RELEASE && m_down.test(key->detail);
    }

    // A key the program read, as the server would give it again.
    QByteArray ServerKey(const Key& key) const
    {
        xcb_key_press_event_t event;
        std::memset(&event, 0, sizeof event);
        event.response_type = key.type == QEvent::KeyRelease ? XCB_KEY_RELEASE : XCB_KEY_PRESS;
        event.detail = xcb_keycode_t(key.scanCode);
        event.time = xcb_timestamp_t(key.timestamp);
        event.root = m_root;
        event.state = uint16_t(key.nativeModifiers);
        event.same_screen = 1;
        return Copy(&event);
    }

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

    // The focus as the server has it, told to Qt again: the server's focus-in event for the
    // window of the program that has the X focus, sent to that window (Qt gives the focus to it,
    // or to the modal window that blocks it, as for every focus-in).
    void TellFocus()
    {
        xcb_get_input_focus_reply_t* reply = xcb_get_input_focus_reply(m_connection, xcb_get_input_focus(m_connection), nullptr);
        const xcb_window_t id = reply ? reply->focus : xcb_window_t(XCB_WINDOW_NONE);
        std::free(reply);
        QWindow* window = WindowOf(id);
        if (!window || !window->isVisible() || !window->isTopLevel())
            return;
        if (!m_held.empty())
            Note("held: Qt names no window with the keys; told the window the server gives them to", m_held.front(), window);
        xcb_focus_in_event_t focusIn;
        std::memset(&focusIn, 0, sizeof focusIn);
        focusIn.response_type = XCB_FOCUS_IN;
        focusIn.detail = XCB_NOTIFY_DETAIL_NONLINEAR;
        focusIn.event = id;
        focusIn.mode = XCB_NOTIFY_MODE_NORMAL;
        xcb_send_event(m_connection, false, id, XCB_EVENT_MASK_FOCUS_CHANGE, reinterpret_cast<const char*>(&focusIn));
        xcb_flush(m_connection);
    }

    // Qt gives a focus the server brings to a window that a modal window blocks on to the modal
    // window (it asks for it to be activated) and names no window of its own for it; where the
    // modal window goes before the window manager has given it the focus (a box closed by a key
    // typed ahead, on a busy computer), the focus stays on the window it came to and the server
    // tells no change again: Qt, which let the focus go on the way (the window before it lost
    // it, and Qt waits only a moment for the next), names no window with the keys while the
    // server gives them to the bill. The window it came to is kept, and once no modal window
    // blocks it Qt is told where the server has the focus.
    void FocusCame(const xcb_focus_in_event_t& focus)
    {
        if (focus.detail == XCB_NOTIFY_DETAIL_POINTER)
            return;
        QWindow* window = WindowOf(focus.event);
        if (!window)
            return;
        if (!Blocked(window)) {
            m_focusBehindBlock = nullptr;
            return;
        }
        m_focusBehindBlock = window;
        NoteFocus("the X focus came to a window a modal window blocks: Qt passes it to the modal window", window);
    }

    // Once the block of the window the focus came to has ended (after the events of the moment:
    // every window freed hears of it): Qt is told the focus the server has, where it names none.
    void FocusBackSoon()
    {
        if (m_focusBackDue)
            return;
        m_focusBackDue = true;
        QTimer::singleShot(0, this, [this] {
            m_focusBackDue = false;
            if (!m_focusBehindBlock || Blocked(m_focusBehindBlock))
                return;
            const QPointer<QWindow> window = m_focusBehindBlock;
            m_focusBehindBlock = nullptr;
            QWindow* focus = QGuiApplication::focusWindow();
            if (focus && focus->isVisible())
                return;
            NoteFocus("Qt names no window with the keys as the block of the window the X focus came to ends: told the "
                      "window the server gives them to",
                      window);
            TellFocus();
        });
    }

    static void NoteFocus(const char* what, const QWindow* window)
    {
        if (journal)
            journal({what, 0, false, 0, window});
    }

    // Why the first key held cannot be handed on now (none: it can, or nothing is held).
    const char* Waits(QWindow* focus) const
    {
        if (m_held.empty())
            return nullptr;
        if (m_busy)
            return m_returning > 0 ? "not handed on: the key before it is on its way back"
                                   : "not handed on: the key before it is being delivered";
        if (!focus)
            return "not handed on: no window of the program has the keys";
        if (!focus->isVisible())
            return "not handed on: the window that has the keys is hidden";
        if (FreeRelease(m_held.front()))
            return nullptr;
        if (Blocked(focus))
            return "not handed on: a modal window blocks the window that has the keys";
        if (SaveHolds(focus))
            return "not handed on: the save holds the keys";
        return nullptr;
    }

    // The first key held goes to the window that has the keys, once no modal window blocks it.
    // Called on every event that can end what holds it (a key read, a key delivered, the focus
    // changed, a window unblocked or closed, a save done), and, while keys are held, again and
    // again as the program runs: a block that ends unheard of (the focus back where it was, with
    // no change Qt tells) holds no key for longer than the next look.
    void HandOn()
    {
        if (m_held.empty()) {
            if (QGuiApplication::focusWindow())
                m_recheck.stop();
            m_waitNoted = nullptr;
            return;
        }
        if (!m_recheck.isActive())
            m_recheck.start();
        if (m_busy)
            return;
        QWindow* focus = QGuiApplication::focusWindow();
        if (const char* why = Waits(focus)) {
            // Told once for each key and cause.
            if (why != m_waitNoted || m_held.front() != m_waitKey) {
                m_waitNoted = why;
                m_waitKey = m_held.front();
                Note(why, m_waitKey, focus);
            }
            return;
        }
        m_waitNoted = nullptr;
        xcb_key_press_event_t key;
        const QByteArray held = m_held.front();
        m_held.pop_front();
        std::memcpy(&key, held.constData(), sizeof key);
        key.event = xcb_window_t(focus->winId());
        key.child = XCB_NONE;
        const uint8_t type = key.response_type & 0x7f;
        key.response_type = type;
        Note("handed on", &key, focus);
        xcb_send_event(m_connection, false, key.event,
                       type == XCB_KEY_PRESS ? XCB_EVENT_MASK_KEY_PRESS : XCB_EVENT_MASK_KEY_RELEASE,
                       reinterpret_cast<const char*>(&key));
        if (m_marker != XCB_WINDOW_NONE)
            xcb_change_property(m_connection, XCB_PROP_MODE_APPEND, m_marker, m_timeAtom, XCB_ATOM_STRING, 8, 0, nullptr);
        xcb_flush(m_connection);
        m_busy = true;
        ++m_returning;
        ++m_marks;
        m_handedOn = held;
    }

    // The mark after a key handed on: the key, when not back, went to a window that went. It
    // is handed once more, to where the keys are now; lost again, it is dropped.
    void Marked()
    {
        if (m_marks > 0)
            --m_marks;
        if (m_marks > 0 || m_returning == 0)
            return;
        m_returning = 0;
        m_busy = false;
        if (!m_handedOn.isEmpty() && !m_again) {
            Note("held again: handed on and not back (its window went)", m_handedOn, nullptr);
            m_held.push_front(m_handedOn);
            m_again = true;
        } else {
            if (!m_handedOn.isEmpty()) {
                Note("dropped: handed on twice and not back", m_handedOn, nullptr);
                const auto* lost = reinterpret_cast<const xcb_key_press_event_t*>(m_handedOn.constData());
                if ((lost->response_type & 0x7f) == XCB_KEY_PRESS)
                    KeyRoute::Instance().RunDropped(lost->time, lost->detail, false);
            }
            m_again = false;
        }
        m_handedOn.clear();
        Later();
    }

public:
    int Pending() const { return int(m_held.size()) + m_returning; }
    modTypeAhead::HeldKeys Held() const
    {
        QWindow* focus = QGuiApplication::focusWindow();
        return {int(m_held.size()), Waits(focus), focus};
    }

private:
    xcb_connection_t* m_connection;
    xcb_atom_t Atom(const char* name) const
    {
        xcb_atom_t atom = XCB_ATOM_NONE;
        xcb_intern_atom_reply_t* reply =
            xcb_intern_atom_reply(m_connection, xcb_intern_atom(m_connection, false, uint16_t(std::strlen(name)), name), nullptr);
        if (reply) {
            atom = reply->atom;
            std::free(reply);
        }
        return atom;
    }

    xcb_atom_t m_timeAtom = XCB_ATOM_NONE;
    xcb_atom_t m_shownAtom = XCB_ATOM_NONE;
    xcb_window_t m_marker = XCB_WINDOW_NONE;
    xcb_window_t m_root = XCB_WINDOW_NONE;
    int m_marks = 0;         // marks asked for and not yet seen
    QByteArray m_handedOn;   // the key handed on last, while not back
    bool m_again = false;    // it is handed on a second time
    std::deque<QByteArray> m_held;
    // The look again at the keys held, while any are; what stopped the first of them last told.
    QTimer m_recheck;
    int m_noFocusLooks = 0; // looks in a row at which Qt named no window with the keys
    // The window the X focus came to while a modal window blocked it, until the block ends.
    QPointer<QWindow> m_focusBehindBlock;
    bool m_focusBackDue = false;
    const char* m_waitNoted = nullptr;
    QByteArray m_waitKey;
    // A key given to Qt and not yet seen to, or handed on and not yet back.
    bool m_busy = false;
    int m_returning = 0;
    // The clerk's own save running (nested saves counted), and the window that saves.
    int m_saving = 0;
    QPointer<QWindow> m_saver;
    std::bitset<256> m_down;
    std::vector<QPointer<QWindow>> m_focusOrder;
};

void KeyRoute::AskTime(Shown& shown)
{
    shown.focused = true;
    if (installed && installed->AskTime(shown.window->windowHandle()))
        ++shown.waiting;
}

void Showings::AskTime(const QPointer<QWidget>& widget, int showing)
{
    for (Showing& s : m_timed) {
        if (!widget || s.widget != widget || s.showing != showing || s.known)
            continue;
        QWindow* window = widget->window()->windowHandle();
        if (!installed || !window || !installed->AskTime(window, true)) {
            s.untimed = true;
            return;
        }
        m_asks.push_back({widget, showing, xcb_window_t(window->winId())});
    }
}

} // namespace

void modTypeAhead::TimeShowing(QWidget* widget)
{
    if (installed && widget)
        Showings::Instance().Time(widget);
}

bool modTypeAhead::PressedBeforeShown(const QWidget* widget, unsigned long pressTime)
{
    return installed && widget && pressTime != 0 && Showings::Instance().PressedBefore(widget, quint32(pressTime));
}

void modTypeAhead::JournalKeys(KeyJournal keys)
{
    journal = keys;
}

int modTypeAhead::Pending()
{
    return installed ? installed->Pending() + KeyRoute::Instance().Posted() : 0;
}

modTypeAhead::HeldKeys modTypeAhead::Held()
{
    return installed ? installed->Held() : HeldKeys{};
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

void modTypeAhead::TakeOnlyKeysPressedWhileShown(QWidget* window, Shows kind)
{
    KeyRoute::Instance().TakeOnlyKeysPressedWhileShown(window, kind);
}

bool modTypeAhead::TakesKeysNow(const QWidget* window)
{
    return KeyRoute::Instance().TakesKeysNow(window);
}

void modTypeAhead::HoldKeysAfterAnswer(const QWidget* answered)
{
    KeyRoute::Instance().HoldKeysAfterAnswer(answered);
}

void modTypeAhead::ReleaseKeysAfterAnswer()
{
    KeyRoute::Instance().ReleaseKeysAfterAnswer();
}

void modTypeAhead::RefuseKeyRead()
{
    KeyRoute::Instance().RefuseLastRead();
}

void modTypeAhead::GuardEscPairs()
{
    KeyRoute::Instance().GuardEscPairs();
}

modTypeAhead::HoldKeysWhileSaving::HoldKeysWhileSaving()
{
    KeyRoute::Instance().BeginSave();
    if (installed)
        installed->BeginSave();
}

modTypeAhead::HoldKeysWhileSaving::~HoldKeysWhileSaving()
{
    std::vector<Key> kept = KeyRoute::Instance().EndSave();
    if (installed)
        installed->EndSave(kept);
    else
        KeyRoute::Instance().HandOn(std::move(kept));
}

modTypeAhead::AskingPrintAfterSave::AskingPrintAfterSave()
{
    KeyRoute::Instance().AskingPrintAfterSave(true);
}

modTypeAhead::AskingPrintAfterSave::~AskingPrintAfterSave()
{
    KeyRoute::Instance().AskingPrintAfterSave(false);
}
