/*
 * Puts a message to the user and gives back the position of the button pressed. Message and
 * MessageCustom fill an InformationMessage and hand it to Ask, which turns to the installed
 * answerer first, then to the window, and with neither able to answer records the message and
 * gives the safe answer. The answerer, the window and the record are statics shared by the whole
 * process, so any clsInformation object, even a temporary one, behaves the same.
 */
#include "clsInformation.h"

#include "clsDataManager.h"
#include "db/dbConnection.h"

#include <exception>

namespace {

clsInformation::Answerer& TheAnswerer()
{
    static clsInformation::Answerer answerer;
    return answerer;
}

std::vector<InformationMessage>& Recorded()
{
    static std::vector<InformationMessage> recorded;
    return recorded;
}

constexpr std::size_t kRecordedLimit = 1000;

// A borrowed pointer, returned by reference so that SetWindow can replace it. Whoever destroys the
// window has to call SetWindow(nullptr) first, or the next message would call through a dead
// pointer.
clsInformation::Window*& TheWindow()
{
    static clsInformation::Window* window = nullptr;
    return window;
}

bool HasDisplay()
{
    return TheWindow() && TheWindow()->HasDisplay();
}

// Stops at the first empty caption, so positions have no gaps: "&Retry", "", "&Ignore" gives one
// button, not two.
QStringList CustomCaptions(const QString& caption1, const QString& caption2, const QString& caption3)
{
    QStringList captions;
    if (caption1.isEmpty())
        return captions;
    captions << caption1;
    if (caption2.isEmpty())
        return captions;
    captions << caption2;
    if (!caption3.isEmpty())
        captions << caption3;
    return captions;
}

void Record(const InformationMessage& message)
{
    auto& recorded = Recorded();
    // At the limit the oldest message makes room: the 1001st pushes out the first.
    if (recorded.size() >= kRecordedLimit)
        recorded.erase(recorded.begin());
    recorded.push_back(message);
    // An unknown style has no captions; value() then gives an empty string where indexing would
    // run past the end.
    qInfo("Message [%s] %s -> %s", qPrintable(message.title), qPrintable(message.text),
          qPrintable(message.captions.value(clsInformation::SafeAnswer(message.captions.size()))));
}

} // namespace

QString clsInformation::ProgramTitle()
{
    return QStringLiteral("Dovrane");
}

QStringList clsInformation::StyleCaptions(int msgStyle)
{
    switch (msgStyle) {
    case StyleOk:
        return {QStringLiteral("&OK")};
    case StyleOkCancel:
        return {QStringLiteral("&OK"), QStringLiteral("&Cancel")};
    case StyleYesNo:
        return {QStringLiteral("&Yes"), QStringLiteral("&No")};
    case StyleOkCancelRetry:
        return {QStringLiteral("&Ok"), QStringLiteral("&Cancel"), QStringLiteral("&Retry")};
    case StyleOkCancelIgnore:
        return {QStringLiteral("&Ok"), QStringLiteral("&Cancel"), QStringLiteral("&Ignore")};
    default:
        return {};
    }
}

int clsInformation::SafeAnswer(int buttonCount)
{
    // Each style with several buttons has Cancel or No at position 1. A caller of MessageCustom
    // has to keep to this and put the harmless choice second.
    return buttonCount > 1 ? 1 : 0;
}

void clsInformation::SetWindow(Window* window)
{
    TheWindow() = window;
}

void clsInformation::SetAnswerer(Answerer answerer)
{
    TheAnswerer() = std::move(answerer);
}

bool clsInformation::HasAnswerer()
{
    return static_cast<bool>(TheAnswerer());
}

clsInformation::Answerer clsInformation::CurrentAnswerer()
{
    return TheAnswerer();
}

const std::vector<InformationMessage>& clsInformation::RecordedMessages()
{
    return Recorded();
}

void clsInformation::ClearRecordedMessages()
{
    Recorded().clear();
}

int clsInformation::Message(const QString& strMessage, int msgIcon, int msgStyle, const QString& msgTitle,
                            int defaultButton)
{
    InformationMessage message{strMessage, msgIcon, msgStyle, msgTitle, StyleCaptions(msgStyle), defaultButton};
    return Ask(std::move(message), false, QStringLiteral("Message"));
}

int clsInformation::MessageCustom(const QString& strMessage, int msgIcon, const QString& msgTitle,
                                  const QString& strCaption1, const QString& strCaption2,
                                  const QString& strCaption3)
{
    InformationMessage message{strMessage, msgIcon, -1, msgTitle,
                               CustomCaptions(strCaption1, strCaption2, strCaption3)};
    return Ask(std::move(message), true, QStringLiteral("MessageCustom"));
}

int clsInformation::Ask(InformationMessage message, bool custom, const QString& strFunctionName)
{
    if (message.title.isEmpty())
        message.title = ProgramTitle();
    // The user may take his time: no moment of the books is held while he reads (what a
    // report reads after the message reads the books as they then stand).
    if (HasDataManager())
        if (dbConnection* db = DataManager().CompanyConnection())
            db->endReadMoment();
    // A message that could not be asked never counts as a Yes.
    const int safeAnswer = SafeAnswer(int(message.captions.size()));
    QString reason;
    try {
        // Starts as ShowWindow, so without an answerer but with a display the code goes on to the
        // window.
        int answer = ShowWindow;
        if (const Answerer& answerer = TheAnswerer())
            answer = answerer(message);
        else if (!HasDisplay()) {
            Record(message);
            return safeAnswer;
        }
        if (answer != ShowWindow)
            return answer;
        // Only an answerer that returned ShowWindow can arrive here without a window; the path
        // without one has already passed HasDisplay.
        if (!TheWindow())
            return safeAnswer;
        return TheWindow()->Show(message, custom);
    } catch (const std::exception& e) {
        reason = QString::fromUtf8(e.what());
    } catch (...) {
        reason = QStringLiteral("Unknown failure");
    }

    // The window's own failure is reported without the window (and without ErrorHandler,
    // which shows its messages through here).
    const QString text = QStringLiteral("Module Name : - clsInformation\r\nFunction Name : - ") + strFunctionName
                         + QStringLiteral("\r\nReason : - ") + reason;
    qWarning("%s", qPrintable(text));
    // With an answerer installed nothing is shown, so a run it drives is not held up by a failure
    // box.
    if (HasDisplay() && !HasAnswerer())
        TheWindow()->ShowFailure(text);
    // A window or answerer that throws counts as Cancel or No, or as the single button.
    return safeAnswer;
}
