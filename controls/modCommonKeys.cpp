#include "modCommonKeys.h"

#include "modCommon.h"
#include "ui/modTypeAhead.h"

#include <QApplication>
#include <QGuiApplication>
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

void BackByItself(QWidget* window, QWidget* field)
{
    if (!window)
        return;
    modTypeAhead::TakeOnlyKeysPressedWhileShown(window, modTypeAhead::Shows::ByItself);
    if (field)
        OneEscLeaves(field);
}

void OneEscLeaves(QWidget* field)
{
    if (!field)
        return;
    // The Esc memory stands on the field, so that the first Esc is the pair's second.
    QString name;
    int index = 0;
    bool inArray = false;
    controlIdentity(field, &name, &index, &inArray);
    setEscControlName(name);
    setEscControlIndex(inArray ? index : 0);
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
    // The second Esc of a quick pair that left a window never reaches the window behind.
    modTypeAhead::GuardEscPairs();
}

} // namespace modGloble
