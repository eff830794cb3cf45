#pragma once
// Keys typed through the X server, as a keyboard types them: each key goes to the X test
// extension, the server hands it to the window that has the X focus, and Qt reads it from its
// connection, with the text, modifiers and shortcut handling a real key press gets. Keys given
// to Qt directly (QTest::keyClick) take another road: they name their receiver, carry the text
// Qt Test makes up, and never meet the window manager's focus.
//
// Only where the program runs on a real X screen (the desktop tests run it under Xvfb with
// openbox); elsewhere `Available()` is false and the tests that need it skip.
#include <QAbstractNativeEventFilter>
#include <QObject>
#include <QPointer>
#include <QSize>
#include <QString>
#include <QStringList>
#include <Qt>
#include <atomic>
#include <functional>
#include <initializer_list>
#include <thread>

class QPoint;
class QWidget;

class XServerKeys
{
public:
    XServerKeys();
    ~XServerKeys();
    XServerKeys(const XServerKeys&) = delete;
    XServerKeys& operator=(const XServerKeys&) = delete;

    bool Available() const { return m_display != nullptr; }

    // Text typed at once, as a clerk types by rote: every key is in the server before the
    // program reads the first ("\x1b" is Esc: two of them are a double press; `Key` puts a
    // function or cursor key into the text; a control character other than Tab and Enter is its
    // letter with Ctrl: "\x01" Ctrl+A). A character no key of the keyboard gives (a no-break
    // space, a letter beyond U+FFFF) comes from a key that has no symbol, bound to it for the
    // while, as an input method or a compose table hands such a character over.
    void Type(const QString& text);
    // Text typed as a hand types it, each key `apartMs` after the one before by the server's
    // clock, whether or not the program has read the one before by then.
    void TypeApart(const QString& text, int apartMs);
    // Text typed as `TypeApart` types it, back at once, before the program has read the keys
    // (Settle lets it read them): the clerk types on while the program works.
    void TypeOn(const QString& text, int apartMs = 0);
    // Text typed at once as a burst of its own, `afterMs` after the last key sent before it by
    // the server's clock, as the clerk types on (no wait for the window in front): back at once.
    void TypeOnAfter(int afterMs, const QString& text);
    // Text typed at once as `Type` types it, with no step of the test in between: back once
    // every key has reached its window and what the keys started is done. A window the keys
    // opened and left open (its own loop runs inside this call, every key has reached its
    // window and the program waits for more) is closed so that the test goes on: the titles of
    // those windows, in their order. A window in front that was open before (a report back by
    // itself over the window the keys left) is never closed. With `apartMs`, the keys come as
    // `TypeApart` types them.
    QStringList TypeByRote(const QString& text, int apartMs = 0);
    // Texts typed by rote one after another, as a clerk types on with a glance at the screen
    // between them: each is typed at once as `Type` types it, the next once every key before it
    // has reached its window and nothing has moved on the screen for a reader's moment (the
    // window a question or a window back by itself shows takes only keys pressed while it
    // shows). The windows left open at the end, as `TypeByRote` gives them, "N keys never
    // read" where keys given to the server reached no window of the program for 10 s, and "N
    // keys held, not handed on, the focus on <window> (why)" where the program's own queue held
    // keys it read and handed none of them on for 10 s.
    QStringList TypeByRote(const QStringList& steps, int apartMs = 0);
    // A key that is not a character (Qt::Key_F12, Qt::Key_Down ...) as one character of a text
    // to type.
    static QString Key(Qt::Key key);
    // Whether keys sent are still on their way to their windows (read from the server or held
    // back by the program while a window opens).
    bool Pending() const;
    // One key with its modifiers (Qt::Key_Return, Qt::Key_F12, Qt::Key_C with Alt...).
    void Press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
    // The key pressed twice as a hand presses it twice: the second `apartMs` after the first by
    // the server's clock, whether or not the program has read the first by then.
    void PressTwice(Qt::Key key, int apartMs = 150);
    // Keys typed at once as one command (Alt+D; Esc twice; F12), then `next` `apartMs` after the
    // last by the server's clock, whether or not the program has read them by then: a key typed
    // ahead of what the command opens. Returns at once, before the program has read the keys
    // (Settle lets it read them).
    void PressThen(std::initializer_list<QKeyCombination> command, Qt::Key next, int apartMs);
    // Text typed as a quick hand types it: each key let go `heldMs` after its press and the next
    // pressed `apartMs` after that, by the server's clock (a few ms held, the press may reach the
    // program on its own and its release only after the program took the press), whether or not
    // the program has read the keys before; back once every key has reached its window.
    void TypeHeld(const QString& text, int heldMs, int apartMs = 0);
    // The same key pressed several times, each read before the next comes.
    void PressTimes(Qt::Key key, int times);
    // A click of the left mouse button at the point of the widget, through the server as a
    // mouse gives it (the pointer moved there first).
    void Click(QWidget* widget, const QPoint& point);
    // The key pressed and then a click at the point of the widget, sent at once, before the
    // program has read the key (the pointer is moved there first): the clerk clicks where he
    // aims as he types the key, ahead of what the key opens. Returns at once (Settle lets the
    // program read them).
    void PressThenClick(Qt::Key key, QWidget* widget, const QPoint& point);
    // The left mouse button pressed at one point of the widget, the mouse moved with it held to
    // another in a few steps and let go there, through the server as a mouse drags.
    void Drag(QWidget* widget, const QPoint& from, const QPoint& to);
    // Lets the program read what the server holds: every key sent reaches its window (on a
    // busy machine the program may read them late), and whatever they opened shows. Keys the
    // program read and holds, none handed on for 10 s, fail the test: "N keys held, not handed
    // on, the focus on <window> (why)".
    void Settle(int quietMs = 80);
    // The window that read the last key sent (its top-level widget), or none.
    QWidget* LastReader() const;
    // Whether keys sent have not all been read from the server by the program yet (a key the
    // program holds back once read counts as read).
    bool Unread() const { return m_releases.read < m_sent; }
    // The bells the X server has rung (the program's beeps) since these keys were made.
    int Bells();
    // The mouse moved to the point of the screen, through the server, and left there.
    void PointAt(const QPoint& global);
    // Until the server has taken the keyboard focus off the window (it left the screen, or the
    // focus went to another window), within 5 s.
    void AwaitFocusOff(const QWidget* window);

    // The X focus put on the window by the server at once, as a window manager puts it by
    // itself (a slow one late, on the window behind the one the program has in front): keys
    // typed next go to that window. The window manager gives it back as it will. No window: the
    // focus put on none, as a manager leaves it while it has no window to give it to.
    void FocusGivenTo(const QWidget* window);
    // A window manager's late answer, as a busy computer's manager gives it: the window told
    // through the server, as the manager tells it (a configure notice sent to the window), that
    // it stands at the width given, an older size than the one it was last given; the window
    // itself is left as it stands on the server. Back once the program has read the notice
    // (within 10 s), whether or not it changes what Qt has the window at.
    void ManagerAnswersWidth(const QWidget* window, int width);
    // So with the whole size: the width and the height given (the size the manager first knew
    // the window by, a hundred by thirty, before it answers the program's).
    void ManagerAnswersSize(const QWidget* window, const QSize& size);
    // The frame a window manager says it drew around the window (_NET_FRAME_EXTENTS: its left,
    // right, top and bottom sides), put on the window through the server as the manager puts it
    // once it has framed it; what the window stands at on the server is left as it is.
    void ManagerFrames(const QWidget* window, int left, int right, int top, int bottom);
    // The window manager asked to size the window to the width given, as a user's drag of its
    // border or the manager's own sizing asks it: the manager sizes it at the server as it allows
    // (within the least size the window tells it) and tells the window.
    void ManagerSizesWidth(const QWidget* window, int width);

    // The journal of every key sent, from the test's start: when it was sent, when the program
    // read it from the server and with which window in front, the rule of the program that held,
    // handed on, kept or dropped it, the window and field it reached, and the bells. A test that
    // fails gives it with its output (the last lines of a long one, the whole in a file named
    // there).
    static QStringList Journal();

private:
    void AwaitFocus();
    // Until the window the server gives the keys to is as `done` wants it, for `withinMs` at most.
    void AwaitServerFocus(const std::function<bool(unsigned long focus)>& done, int withinMs);
    void Send(const QString& text, int apartMs = 0, int heldMs = 0, int afterMs = 0);
    void Tap(unsigned long sym, unsigned mask, unsigned long delayMs = 0, unsigned long heldMs = 0);
    bool Shifted(unsigned long sym) const;
    // The key that gives the symbol: the keyboard's own, else the spare key bound to it.
    unsigned char KeyOf(unsigned long sym);
    unsigned char m_spare = 0;
    unsigned long m_spareSym = 0;
    static unsigned Mask(Qt::KeyboardModifiers modifiers);
    void* m_display = nullptr;
    // The key releases sent and those the program has read from the server: each key sent is
    // released, so when the two are equal every key has arrived.
    class Releases : public QObject, public QAbstractNativeEventFilter
    {
    public:
        bool eventFilter(QObject* watched, QEvent* event) override;
        bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* result) override;
        long long read = 0;
        // The manager's answer a test sent last (a configure notice: the window, its width and
        // height) and whether the program has read it.
        quint32 answerWindow = 0;
        quint16 answerWidth = 0, answerHeight = 0;
        bool answerRead = true;
        QPointer<QObject> window; // that read the last
        const QEvent* seen = nullptr; // the key event last journaled as reaching a widget; compared only
    };
    Releases m_releases;
    long long m_sent = 0;
    int m_xkbEvent = -1;
    int m_bells = 0;
};

// Text on the X server's clipboard as another program puts it there (a browser, a PDF reader,
// a word processor the text was copied from): a window of its own, on a connection of its own,
// owns the CLIPBOARD selection and hands the text over as UTF-8 to whoever asks, until it is
// destroyed. A paste in the program (Ctrl+V through XServerKeys) asks the server for it, as it
// asks for any other program's copy. Only on a real X screen (`Owns` is false elsewhere).
class XServerClipboard
{
public:
    explicit XServerClipboard(const QString& text);
    ~XServerClipboard();
    XServerClipboard(const XServerClipboard&) = delete;
    XServerClipboard& operator=(const XServerClipboard&) = delete;

    // Whether the server gave it the clipboard.
    bool Owns() const { return m_owns; }

private:
    // Answers the requests for the text on its own thread (the program waits for the answer
    // on its main thread).
    void Serve();
    void* m_display = nullptr;
    unsigned long m_window = 0;
    QByteArray m_utf8;
    bool m_owns = false;
    std::atomic<bool> m_stop{false};
    std::thread m_thread;
};
