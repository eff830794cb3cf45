#pragma once
// Where a key goes: the one place that decides, for every key the program reads, whether it
// reaches a window now, is held and handed on later, or is dropped. The windows, the message box
// and the Esc guard ask here; none of them keeps a rule of keys of its own.
//
// - Keys typed ahead of a window that opens. A clerk types by rote: the Enter that opens a list
//   or a dialog is followed at once by the keys meant for it, and those keys reach the program
//   while the X focus is still on the window behind, which the new modal window blocks; Qt
//   drops a key for a blocked window without a word. Such keys are held back, in their order,
//   and handed to the window that has the keys once the window manager has given it the focus
//   (one at a time, each read before the next, so that a key that closes the window lets the
//   next go where the focus then is). Only on the X screen (the xcb platform).
// - Keys typed as a window closes. A window of the program that has the X focus as it closes
//   hands the focus to the window the keys go to next (the one it was opened over, or else the
//   one that had the keys before it) before it leaves the screen, so that no key typed before
//   the window manager moves the focus goes to no window. Only on the X screen.
// - A window that takes only keys pressed while it shows (a question, a window that opens by
//   itself): every key typed before it showed is dropped for it, whether it was held, waiting
//   in the server or posted, and so are the keys of its first moment on the screen, in which no
//   one reads a question and answers it.
// - Keys typed after a question is answered, while the code that asked it still runs: held, and
//   handed to the field that has the focus once that code is done.
// - The clerk's own save: the keys he types on while it runs are held in their order and go to
//   the windows it puts in front (its notice, its print question) as he typed them for, and the
//   rest to the next voucher once the save is done, however long it takes.
// - The second Esc of a quick pair that left a window is spent, never reaching the window
//   behind.
// - When a part of a window (a drop-down list) reached the screen, by the server's clock, so
//   that a press of the mouse made before it showed is known as aimed at what lay beneath it.
class QObject;
class QWidget;
class QWindow;

namespace modTypeAhead {

// What became of a key the program read: the rule that held, handed on, kept or dropped it,
// noted for whoever asked for the notes (the desktop tests' journal of keys). Off unless asked:
// with no journal set a key costs one test of a pointer.
struct KeyNote
{
    // The rule, in a few words ("held: a window blocks", "dropped: typed ahead of a question").
    const char* what;
    // The key as the server gave it: its key code, a press or a release, the server's time (key
    // code 0 for a note of the focus, no key).
    unsigned keyCode;
    bool press;
    unsigned long time;
    // The window or widget it went to or was kept from, where there is one.
    const QObject* window;
};
using KeyJournal = void (*)(const KeyNote& note);
// Sets the journal the notes go to (nullptr: none, as on start).
void JournalKeys(KeyJournal journal);

// Installs the holding of typed-ahead keys for the application (once; later calls do nothing).
void Install();

// The keys held back or handed on and not yet back: 0 once every key read from the server has
// reached its window (and always where nothing is installed).
int Pending();
// The keys read from the server and held back, why the first of them is not handed on now
// (the key before it still on its way, no window with the keys, a modal window or a save
// holding them; none: nothing stops it, or nothing is held) and the window that has the keys.
struct HeldKeys
{
    int count = 0;
    const char* why = nullptr;
    const QWindow* window = nullptr;
};
HeldKeys Held();
// While keys are held, how often the queue looks again whether the first can go on, besides
// every event that can let it: what ends a block unheard of lets the keys go at the next look.
constexpr int RecheckMs = 50;

// What a window that takes only keys pressed while it shows is.
enum class Shows {
    // A question (more than one button): no key typed before it showed reaches it.
    Question,
    // A notice with one button: a typed-ahead Enter still closes it; no other typed-ahead key
    // reaches it.
    Notice,
    // A window that opens or comes back by itself, not at the clerk's key: as a question, but
    // it is a window that is left (the Esc guard treats it as any window that opens).
    ByItself,
    // "Do You Want Print Now ???" after the clerk's own save (the window names it so while
    // `AskingPrintAfterSave` stands): a typed-ahead N or Y answers it, in the order typed. Any
    // other key typed ahead (an Enter, a Space, a digit, a letter of the next voucher) answers
    // nothing: the program beeps once, the question waits for an N, a Y or an Esc pressed while
    // it shows, and the keys typed on meanwhile reach the next voucher once it is answered.
    PrintAfterSave,
};

// From now until the window hides, keys typed before it showed are dropped for it (and reach
// no window behind it): the keys held back or waiting in the server, keys posted to windows,
// keys held after an earlier answer, and the keys pressed within ReadingMs of its getting the
// keys (from its next getting them, or from now when it has them already). Call it as the
// window is about to show, or comes back. Where keys do not come from the X server (offscreen,
// Qt Test) nothing is dropped.
void TakeOnlyKeysPressedWhileShown(QWidget* window, Shows kind);
// Whether a key pressed now reaches the window: false while its first moment lasts (and before
// it has the keys). True for a window not named above, and where nothing is installed.
bool TakesKeysNow(const QWidget* window);
// The first moment of a window that takes only keys pressed while it shows: a key pressed
// sooner after it got the keys was typed before the clerk could have read it. So is a key
// pressed sooner than this after such a key: a run of keys typed on without a pause.
constexpr int ReadingMs = 250;

// The clerk's own save, from the key that saves until its work is done: every key he types
// meanwhile is held in its order and handed only to the windows the save puts in front (a detail
// it asks for, its notices and questions, by their rules); the rest go to where the keys are once
// the save is done (the next voucher's first field). No event pump the save runs hands one to the
// window that saves.
class HoldKeysWhileSaving
{
public:
    HoldKeysWhileSaving();
    ~HoldKeysWhileSaving();
    HoldKeysWhileSaving(const HoldKeysWhileSaving&) = delete;
    HoldKeysWhileSaving& operator=(const HoldKeysWhileSaving&) = delete;
};

// While it stands, the question put is the print question after the clerk's own save
// (Shows::PrintAfterSave).
class AskingPrintAfterSave
{
public:
    AskingPrintAfterSave();
    ~AskingPrintAfterSave();
    AskingPrintAfterSave(const AskingPrintAfterSave&) = delete;
    AskingPrintAfterSave& operator=(const AskingPrintAfterSave&) = delete;
};

// From a window's answer until the code that asked it is done: keys pressed meanwhile are held,
// then handed in their order to the field that has the focus.
void HoldKeysAfterAnswer(const QWidget* answered);
void ReleaseKeysAfterAnswer();

// A part of a window that shows and hides inside it (a drop-down list): from each showing, the
// server's time it reached the screen is asked once its first painting has gone to the server.
// Call it as the widget is about to show (more calls for the same widget change nothing).
void TimeShowing(QWidget* widget);
// Whether a press of the mouse at the server's time given was made before the widget reached
// the screen since it last showed: pressed earlier than that time, or while the time is not yet
// known (the widget not painted yet, or the answer still on its way from the server, which sent
// the press first, so had it first). False for a widget
// not timed, one not showing, and where the mouse does not come from the X server (offscreen).
bool PressedBeforeShown(const QWidget* widget, unsigned long pressTime);

// The key just read was refused where it landed (a field that may not be left with its text
// took the Enter): the keys the clerk typed on after it without a pause were meant for where it
// should have taken him, so they are dropped as after a key dropped (up to his first pause), and
// the bell rings once. Where keys do not come from the X server, the bell alone.
void RefuseKeyRead();

// Spends the second Esc of a quick pair that left a window; puts this handling before every
// other key handling of the application (called as a window installs its common keys).
void GuardEscPairs();

} // namespace modTypeAhead
