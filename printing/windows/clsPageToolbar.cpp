/*
 * Builds a row of page buttons and three page boxes for a window and turns clicks, Enter and Alt
 * keys into calls of the commands the window handed over. Clicks, Enter and keys go through Run,
 * which shows the wait cursor and catches what a command throws. Paging then passes through GoTo,
 * which checks the page against the current page and the count and asks the window to show it.
 * Only when that succeeds does setPages move the current page, which the boxes and buttons follow.
 * The window has to call setPages with its page count first, since the count starts at 0 and GoTo
 * then refuses every page.
 */
#include "clsPageToolbar.h"

#include "SmartTextBox.h"
#include "modCommon.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QToolBar>

clsPageToolbar::clsPageToolbar(QWidget* window, Commands commands)
    : QObject(window), m_window(window), m_commands(std::move(commands)), m_toolbar(new QToolBar(window))
{
    m_toolbar->setObjectName(QStringLiteral("Toolbar1"));
    m_toolbar->setToolButtonStyle(Qt::ToolButtonTextOnly);
    // The lambdas read m_current, m_count and the typed page when the button is clicked, not when
    // the toolbar is built.
    const struct
    {
        const char* key;
        const char* tip;
        std::function<void()> command;
    } buttons[] = {
        {"Print", "Print File", [this] { m_commands.print(); }},
        {"Save", "Save Current File", [this] { m_commands.save(); }},
        {"PrintSetup", "Change Printing Mode", [this] { if (m_commands.printSetup) m_commands.printSetup(); }},
        {"First", "Go To First Page", [this] { GoTo(1); }},
        {"Prev", "Go To Previous Page", [this] { GoTo(m_current - 1); }},
        {"Next", "Go To Next Page", [this] { GoTo(m_current + 1); }},
        {"Last", "Go To Last Page", [this] { GoTo(m_count); }},
        {"GoTo", "Go To Selected Page", [this] { GoTo(TypedPage()); }},
    };
    for (const auto& b : buttons) {
        // The key serves as both the button's text and its object name; Button() finds the action
        // by that name, so a renamed key must be changed in setPages and WindowKey too.
        QAction* action = m_toolbar->addAction(QString::fromLatin1(b.key));
        action->setObjectName(QString::fromLatin1(b.key));
        action->setToolTip(QString::fromLatin1(b.tip));
        // A copy, because the buttons array ends with the constructor while the connection lives
        // on.
        const auto command = b.command;
        connect(action, &QAction::triggered, this, [this, command] { Run(QStringLiteral("Toolbar1_ButtonClick"), command); });
    }
    m_toolbar->addSeparator();
    for (int i = 0; i < 3; ++i) {
        auto* box = new SmartTextBox(m_toolbar, EntryFamily::TextBox1);
        box->setObjectName(QStringLiteral("txtSmartText1_%1").arg(i));
        box->setTag(QStringLiteral("NN"));
        box->setText(QStringLiteral("1"));
        box->setAlignmentRight(i != 2);
        box->setFixedWidth(i == 2 ? 160 : 60);
        m_toolbar->addWidget(box);
    }
    Box(0)->setEnabled(false);
    Box(2)->setEnabled(false);
    Box(2)->setFrame(false);
    Box(2)->setFocusPolicy(Qt::NoFocus);
    connect(Box(1), &SmartTextBox::KeyDown, this, [this](int& keyCode, int) {
        if (keyCode == 13)
            Run(QStringLiteral("txtSmartText1_KeyDown"), [this] { GoTo(TypedPage()); });
    });
    // Refuses to leave the box while it holds no existing page: with 5 pages, 0, 6 and "abc" (read
    // as 0) all set cancel.
    connect(Box(1), &SmartTextBox::Validate, this, [this](bool& cancel) {
        const int page = TypedPage();
        cancel = page <= 0 || page > m_count;
    });
}

SmartTextBox* clsPageToolbar::Box(int index) const
{
    return m_toolbar->findChild<SmartTextBox*>(QStringLiteral("txtSmartText1_%1").arg(index));
}

// Gives null for an unknown key. The actions of the separator and the boxes are in the list too,
// but bear other names.
QAction* clsPageToolbar::Button(const QString& key) const
{
    for (QAction* action : m_toolbar->actions())
        if (action->objectName() == key)
            return action;
    return nullptr;
}

void clsPageToolbar::setPages(int current, int count)
{
    m_current = current;
    m_count = count;
    Box(0)->setText(QString::number(current));
    Box(2)->setText(QStringLiteral("Total Page : ") + QString::number(count));
    Button(QStringLiteral("First"))->setEnabled(current != 1);
    Button(QStringLiteral("Prev"))->setEnabled(current >= 2);
    Button(QStringLiteral("Next"))->setEnabled(current < count);
    Button(QStringLiteral("Last"))->setEnabled(current != count);
}

int clsPageToolbar::TypedPage() const
{
    // Nine digits at most always fit an int, so a long entry is cut instead of overflowing:
    // "1234567890" is read as 123456789. Text that is no number gives 0, which GoTo and the
    // Validate handler both refuse.
    bool ok = false;
    const int number = Box(1)->Text().trimmed().left(9).toInt(&ok);
    return ok ? number : 0;
}

void clsPageToolbar::GoTo(int page)
{
    // Out-of-range requests end here quietly, so the callers need no checks: Next on page 3 of 3
    // asks for page 4 and nothing happens.
    if (page < 1 || page > m_count || page == m_current)
        return;
    if (m_commands.goTo(page))
        setPages(page, m_count);
}

void clsPageToolbar::Run(const QString& procedure, const std::function<void()>& command)
{
    // Qt stacks override cursors, so each way out must restore exactly once. On failure the cursor
    // is restored before the error is reported, and the exception stops here because Qt's event
    // handling must not be unwound by one.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    try {
        command();
    } catch (...) {
        QApplication::restoreOverrideCursor();
        modGloble::ReportError(m_window->objectName(), procedure);
        return;
    }
    QApplication::restoreOverrideCursor();
}

QString clsPageToolbar::KeyHelpText()
{
    return QStringLiteral("(With Alt) Home=>First Page  End=>Last Page  PageUp=>Previous Page  PageDown=>Next Page  "
                          "P=>Print  S=>Save T=>Mode");
}

bool clsPageToolbar::WindowKey(QKeyEvent* event)
{
    // The keypad flag is masked out so that Home, End and the paging keys of the numeric keypad
    // count as well; a further Shift or Ctrl makes the key not the toolbar's.
    if ((event->modifiers() & ~Qt::KeypadModifier) != Qt::AltModifier)
        return false;
    const auto when = [this](const char* button, int page) {
        return [this, button, page] {
            if (Button(QString::fromLatin1(button))->isEnabled())
                GoTo(page);
        };
    };
    std::function<void()> command;
    switch (event->key()) {
    case Qt::Key_P: command = m_commands.print; break;
    case Qt::Key_S: command = m_commands.save; break;
    case Qt::Key_T: command = [this] { if (m_commands.printSetup) m_commands.printSetup(); }; break;
    case Qt::Key_Home: command = when("First", 1); break;
    case Qt::Key_PageDown: command = when("Next", m_current + 1); break;
    case Qt::Key_PageUp: command = when("Prev", m_current - 1); break;
    case Qt::Key_End: command = when("Last", m_count); break;
    default: return false;
    }
    // The key counts as handled even when its button is disabled and nothing was run, so it does
    // not reach the control with the focus.
    Run(QStringLiteral("Form_KeyDown"), command);
    return true;
}

void clsPageToolbar::WatchWindowKeys()
{
    qApp->installEventFilter(this);
}

bool clsPageToolbar::eventFilter(QObject* watched, QEvent* event)
{
    // The filter sits on the application and sees the events of every object, so key presses for
    // other windows are let through. The widget test comes before the cast, which is valid for
    // widgets only.
    if (event->type() != QEvent::KeyPress || !watched->isWidgetType() ||
        static_cast<QWidget*>(watched)->window() != m_window)
        return false;
    return WindowKey(static_cast<QKeyEvent*>(event));
}
