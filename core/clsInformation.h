#pragma once
#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

// One message as the user sees it: the text, icon and style codes, the window title shown
// and the captions of the buttons, left to right (position 0 first).
struct InformationMessage
{
    QString text;
    int icon = 0;
    int style = 0;  // -1 for MessageCustom
    QString title;
    QStringList captions;
    // The button Enter presses as the message shows (its position).
    int defaultButton = 0;
};

// The program's message box. Message and MessageCustom show the installed message window
// modally and return the zero-based position of the button pressed: 0 for "&OK", "&Yes" or
// "&Ok", 1 for "&Cancel" or "&No", 2 for "&Retry" or "&Ignore".
//
// The engine asks its questions here and never sees a window: the program installs the
// window at start (SetWindow). Tests and runs without a display never block: an installed
// answerer decides the button; with none installed and no window or no display the safe
// answer (button 1 when there is one, else 0) is given and the message is recorded
// (RecordedMessages) and written to the diagnostic output.
class clsInformation
{
public:
    // Icon codes.
    static constexpr int IconWarning = 1;     // yellow triangle: notices
    static constexpr int IconQuestion = 2;    // green question mark
    static constexpr int IconExclamation = 3; // yellow circle
    static constexpr int IconStop = 4;        // red stop sign: refusals and errors
    static constexpr int IconInformation = 5; // blue "i": a task done ("... Successfully ...")
    // Style codes.
    static constexpr int StyleOk = 0;
    static constexpr int StyleOkCancel = 1;
    static constexpr int StyleYesNo = 2;
    static constexpr int StyleOkCancelRetry = 3;
    static constexpr int StyleOkCancelIgnore = 4;

    // The program's title, used when a message is given no title.
    static QString ProgramTitle();

    // defaultButton: the button that has the focus as the message shows, which Enter presses.
    int Message(const QString& strMessage, int msgIcon = IconWarning, int msgStyle = StyleOk,
                const QString& msgTitle = QString(), int defaultButton = 0);
    int MessageCustom(const QString& strMessage, int msgIcon, const QString& msgTitle,
                      const QString& strCaption1, const QString& strCaption2 = QString(),
                      const QString& strCaption3 = QString());

    // The buttons of a style, left to right (empty for a style outside 0 to 4).
    static QStringList StyleCaptions(int msgStyle);
    // The answer when the window is closed without a button: Cancel or No (1) when there is
    // more than one button, else 0.
    static int SafeAnswer(int buttonCount);

    // Answers in place of the window. Returning ShowWindow lets the real window ask (tests
    // that drive it by keys). An empty function removes the answerer.
    static constexpr int ShowWindow = -1;
    using Answerer = std::function<int(const InformationMessage&)>;
    static void SetAnswerer(Answerer answerer);
    static bool HasAnswerer();
    static Answerer CurrentAnswerer();

    // The window that puts a message before a person.
    class Window
    {
    public:
        virtual ~Window() = default;
        // Whether a person can answer now (false offscreen, in tests, without an application).
        virtual bool HasDisplay() const = 0;
        // Shows the message modally; returns the position of the button pressed.
        virtual int Show(const InformationMessage& message, bool custom) = 0;
        // Reports that showing a message failed, without the message window.
        virtual void ShowFailure(const QString& text) = 0;
    };
    // The caller keeps ownership; nullptr removes the window.
    static void SetWindow(Window* window);

    // Messages answered with no display and no answerer, oldest first (the last 1000 kept).
    static const std::vector<InformationMessage>& RecordedMessages();
    static void ClearRecordedMessages();

private:
    int Ask(InformationMessage message, bool custom, const QString& strFunctionName);
};
