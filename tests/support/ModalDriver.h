#pragma once
#include <QPointer>
#include "WindowsOpened.h"
#include "SmartComboList.h"
#include "SmartTextBox.h"
#include "modEntryFunction.h"

#include <QApplication>
#include <QTest>
#include <QTimer>
#include <deque>
#include <exception>
#include <vector>
#include <functional>
#include <gtest/gtest.h>

// Drives the modal windows the code under test opens: each step runs on the modal window
// shown at that moment, in turn. Should a window never come, every modal window is closed so
// that the test ends (and fails) instead of waiting.
class ModalDriver
{
public:
    using Step = std::function<void(QWidget* window)>;

    // A modal window already showing when the driver is made (the window under test) is not
    // the first step's window: that step waits for the window the code opens over it.
    explicit ModalDriver(std::initializer_list<Step> steps)
        : m_steps(steps), m_before(QApplication::activeModalWidget())
    {
        schedule();
    }
    // The steps made up at run time.
    explicit ModalDriver(const std::vector<Step>& steps)
        : m_steps(steps.begin(), steps.end()), m_before(QApplication::activeModalWidget())
    {
        schedule();
    }
    ~ModalDriver() { EXPECT_TRUE(m_steps.empty()) << m_steps.size() << " steps never ran"; }

private:
    void schedule() { QTimer::singleShot(5, &m_context, [this] { poll(); }); }
    void poll()
    {
        if (m_steps.empty())
            return;
        QWidget* window = QApplication::activeModalWidget();
        if (!m_stepped && window && window == m_before)
            window = nullptr;
        // A window whose step is still running (it opened the window now closing, or is about
        // to open the next) is never the next step's window, however late a poll comes.
        for (const QPointer<QWidget>& running : m_running)
            if (window && running == window)
                window = nullptr;
        if (!window || !window->isVisible() || window == m_last) {
            if (++m_waits > 400) {
                for (QWidget* w : QApplication::topLevelWidgets())
                    if (w->isModal() && w->isVisible())
                        w->close();
                return;
            }
            if (window != m_last || m_waits > 20)
                m_last = nullptr;
            schedule();
            return;
        }
        // A watch on this window sees it before its answer closes it.
        WindowsOpened::NoteAll();
        if (!window->isVisible()) {
            schedule();
            return;
        }
        if (!window->isActiveWindow()) {
            window->activateWindow();
            QApplication::setActiveWindow(window);
        }
        m_waits = 0;
        Step step = m_steps.front();
        m_steps.pop_front();
        m_last = window;
        m_stepped = true;
        // The step may open a nested modal window; the next poll must run inside its loop.
        schedule();
        m_running.push_back(window);
        try {
            step(window);
        } catch (const std::exception& thrown) {
            failStep(thrown.what());
        } catch (...) {
            failStep("an exception of another kind");
        }
        m_running.pop_back(); // steps end in the reverse order of their start
    }
    // A step runs inside the modal window's event loop, which no exception may cross (Qt's
    // loops cannot be unwound: the window's end then touches a loop gone): what a step threw
    // fails the test, the steps left are dropped and every modal window is closed, so that
    // the code under test returns and the test ends.
    void failStep(const char* what)
    {
        ADD_FAILURE() << "a step on a modal window threw: " << what;
        m_steps.clear();
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->isModal() && w->isVisible())
                w->close();
    }

    QObject m_context;
    std::deque<Step> m_steps;
    QPointer<QWidget> m_before;
    bool m_stepped = false;
    QWidget* m_last = nullptr;
    std::vector<QPointer<QWidget>> m_running;
    int m_waits = 0;
};

inline SmartTextBox* field(QWidget* window, const QString& name)
{
    auto* box = window->findChild<SmartTextBox*>(name);
    EXPECT_NE(box, nullptr) << name.toStdString();
    return box;
}

// Types into a field of the window, replacing what it held.
inline void type(QWidget* window, const char* name, const QString& text)
{
    SmartTextBox* box = field(window, QString::fromLatin1(name));
    if (!box)
        return;
    box->setFocus();
    box->clear();
    QTest::keyClicks(box, text);
}

inline void pressKey(QWidget* window, Qt::Key key)
{
    QWidget* target = window->focusWidget() ? window->focusWidget() : window;
    QTest::keyClick(target, key);
}

// Esc twice in the field that has the focus: a window asks whether to close.
inline void pressEscTwice(QWidget* window)
{
    pressKey(window, Qt::Key_Escape);
    pressKey(window, Qt::Key_Escape);
}

// Chooses the row of a pick field (txtSmartCombo index) that shows the text, as typing would,
// and leaves the field with Enter.
inline void chooseIn(QWidget* window, int index, const QString& text)
{
    auto* box = window->findChild<SmartTextBox*>(QStringLiteral("txtSmartCombo_%1").arg(index));
    auto* list = window->findChild<SmartComboList*>(QStringLiteral("vsfSmartCombo_%1").arg(index));
    ASSERT_TRUE(box && list);
    box->setFocus();
    modEntryFunction::DataCombo_Let(*box, *list, text);
    QTest::keyClick(box, Qt::Key_Return);
}
