#include "modCommonKeys.h"

#include "modCommon.h"

#include <QApplication>
#include <QDialog>
#include <QGuiApplication>
#include <QStyleHints>
#include <QKeyEvent>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>
#include <QWidget>

namespace modGloble {

namespace {

// Set while Esc pressed twice closes a window.
bool closingByEsc = false;

// A control array element carries its index in its object name ("txtSmartText_3").
void controlIdentity(const QWidget* control, QString* name, int* index, bool* inArray)
{
    static const QRegularExpression element(QStringLiteral("^(.+)_(\\d+)$"));
    QString objectName = control->objectName();
    if (objectName.isEmpty()) {
        // An unnamed control still needs an identity of its own, never the empty "none".
        objectName = QString::fromLatin1(control->metaObject()->className()) + u'@' +
                     QString::number(quintptr(control), 16);
    }
    const QRegularExpressionMatch match = element.match(objectName);
    *inArray = match.hasMatch();
    *name = *inArray ? match.captured(1) : objectName;
    *index = *inArray ? match.captured(2).toInt() : 0;
}

// Sees every key meant for one window before its controls do.
class CommonKeyFilter : public QObject
{
public:
    static constexpr const char* Name = "dvCommonKeyFilter";

    CommonKeyFilter(QWidget* window, bool escCloses) : QObject(window), m_window(window), m_escCloses(escCloses)
    {
        setObjectName(QLatin1String(Name));
        qApp->installEventFilter(this);
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // Every new key press is first offered to the shortcuts: from here on it is not counted.
        if (event->type() == QEvent::ShortcutOverride)
            m_counted = nullptr;
        if (event->type() != QEvent::KeyPress || !m_window || !watched->isWidgetType())
            return false;
        auto* receiver = static_cast<QWidget*>(watched);
        if (receiver->window() != m_window)
            return false;
        auto* key = static_cast<QKeyEvent*>(event);
        QWidget* focus = m_window->focusWidget() ? m_window->focusWidget() : m_window.data();
        // A key the window system hands to the window itself (no control of it holds the
        // keyboard) is counted as the window's own; one coming back up from a control that
        // did not take it was counted there.
        const bool cameBackUp = receiver == m_window && key == m_counted;
        if (receiver != focus && (receiver != m_window || cameBackUp)) {
            // A dialog would close on a single Esc here.
            return m_escCloses && receiver == m_window && key->key() == Qt::Key_Escape;
        }
        m_counted = key;
        if (key->key() == Qt::Key_Escape && !m_escCloses)
            return false;
        int keyCode = key->key();
        const QPointer<QWidget> window = m_window;
        const bool closed = CommonFormKeyDown(window, keyCode, int(key->modifiers()));
        if (closed || keyCode == 0)
            return true;
        return m_escCloses && receiver == m_window && key->key() == Qt::Key_Escape;
    }

private:
    QPointer<QWidget> m_window;
    bool m_escCloses;
    const QKeyEvent* m_counted = nullptr; // the key press being handed on; compared only
};

// The clerk leaves every window with Esc pressed twice. A window that leaves on the first Esc
// of the pair (a report, a list, the report options with nothing to choose) would hand the
// second to the window behind it, where it counts as that window's first Esc, or closes it:
// the second Esc of a double press (typed within the double-click time of the first, by the
// times the window system gives the keys) is spent here. A key of another kind, a click or a
// window opening in between keeps nothing back, and so does an Esc pressed on its own later.
// The guard sees every key before the windows' own key handling.
class EscPairGuard : public QObject
{
public:
    static EscPairGuard& Instance()
    {
        static EscPairGuard* guard = new EscPairGuard(qApp);
        return *guard;
    }

    // Puts the guard before every other key handling of the application (the filter installed
    // last sees the events first).
    void InFront()
    {
        qApp->removeEventFilter(this);
        qApp->installEventFilter(this);
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        switch (event->type()) {
        case QEvent::ShortcutOverride: {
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
        case QEvent::KeyPress: {
            if (!watched->isWidgetType() || event == m_seen)
                return false;
            m_seen = event;
            QWidget* window = static_cast<QWidget*>(watched)->window();
            const bool esc = PlainEsc(event);
            if (m_spendNext) {
                m_spendNext = false;
                if (Spent(event)) {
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
        case QEvent::MouseButtonPress:
            m_spendNext = false;
            m_escWindow = nullptr;
            m_lastWasEsc = false;
            return false;
        case QEvent::Show:
            // A window that opens is not the one the pair left.
            if (qobject_cast<QDialog*>(watched) && watched->objectName() != QLatin1String("frmMessageBox"))
                m_spendNext = false;
            return false;
        case QEvent::Hide:
            // A window of the program (never the message box, which is answered, not left)
            // hidden by the first Esc of a pair.
            if (m_escWindow && watched == m_escWindow.data() && qobject_cast<QDialog*>(watched) &&
                watched->objectName() != QLatin1String("frmMessageBox")) {
                m_escWindow = nullptr;
                m_spendNext = m_escTime != 0;
            }
            return false;
        default:
            return false;
        }
    }

private:
    explicit EscPairGuard(QObject* parent) : QObject(parent) {}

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

    QPointer<QWidget> m_escWindow;     // the window the Esc being handled is the first of a pair in
    quint64 m_escTime = 0;             // when that Esc was typed (0: not known)
    QPointer<QWidget> m_lastKeyWindow; // the window of the key pressed before
    bool m_lastWasEsc = false;
    bool m_spendNext = false;          // the next key, when an Esc, may complete a pair already spent
    const QEvent* m_seen = nullptr;    // the key press being handed on; compared only
};

} // namespace

bool CommonFormKeyDown(QWidget* window, int& keyCode, int /*shift*/)
{
    if (!window)
        return false;
    if (keyCode == Qt::Key_Escape) {
        const QWidget* control = window->focusWidget() ? window->focusWidget() : window;
        QString name;
        int index = 0;
        bool inArray = false;
        controlIdentity(control, &name, &index, &inArray);
        if (name == EscControlName() && (!inArray || index == EscControlIndex())) {
            // Forgotten before closing, so the next window starts disarmed.
            setEscControlName(QString());
            setEscControlIndex(0);
            closingByEsc = true;
            window->close();
            closingByEsc = false;
            return true;
        }
        setEscControlName(name);
        if (inArray)
            setEscControlIndex(index);
        return false;
    }
    if (keyCode == Qt::Key_F10) {
        keyCode = 0;
        StartCalculator();
        return false;
    }
    if (!EscControlName().isEmpty()) {
        setEscControlName(QString());
        setEscControlIndex(0);
    }
    // Enter presses a focused button, as Space does, whether or not it is a dialog's default.
    if (keyCode == Qt::Key_Return || keyCode == Qt::Key_Enter) {
        if (auto* button = qobject_cast<QPushButton*>(window->focusWidget()); button && button->isEnabled()) {
            keyCode = 0;
            const QPointer<QWidget> alive = window;
            button->click();
            return !alive || !alive->isVisible();
        }
    }
    return false;
}

bool ClosingByEsc()
{
    return closingByEsc;
}

void InstallCommonKeys(QWidget* window, bool escCloses)
{
    // A second filter would count one Esc twice and close on the first press.
    if (window && !window->findChild<QObject*>(QLatin1String(CommonKeyFilter::Name), Qt::FindDirectChildrenOnly))
        new CommonKeyFilter(window, escCloses);
    EscPairGuard::Instance().InFront();
}

} // namespace modGloble
