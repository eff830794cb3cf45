#pragma once
#include <QObject>
#include <QString>
#include <functional>

class QAction;
class QKeyEvent;
class QToolBar;
class QWidget;
class SmartTextBox;

// The page toolbar of the windows that show pages one at a time: the buttons "Print", "Save",
// "PrintSetup", "First", "Prev", "Next", "Last", "GoTo" (named by their keys) and three page
// boxes, txtSmartText1_0 (the page shown), txtSmartText1_1 (a page to go to; Enter goes there,
// and the box is left only with a page that exists) and txtSmartText1_2 ("Total Page : n").
// It keeps the navigation buttons to the page shown and runs the Alt keys of the page windows:
// Home, End, Page Up and Page Down page through (when the button is enabled), P prints, S saves,
// T runs the print setup. Every command runs under the hourglass; a failure is reported through
// the common error handler under the window's name and the procedure given.
class clsPageToolbar : public QObject
{
    Q_OBJECT
public:
    struct Commands
    {
        std::function<void()> print;
        std::function<void()> save;
        std::function<void()> printSetup;
        // Shows a page; false when it could not be shown.
        std::function<bool(int page)> goTo;
    };

    clsPageToolbar(QWidget* window, Commands commands);

    QToolBar* Toolbar() const { return m_toolbar; }
    SmartTextBox* Box(int index) const;
    QAction* Button(const QString& key) const;

    // The page shown and the number of pages: the boxes and the buttons follow.
    void setPages(int current, int count);
    int CurrentPage() const { return m_current; }
    int PageCount() const { return m_count; }

    // The status bar's line that tells the Alt keys.
    static QString KeyHelpText();
    // The Alt keys above; true when the key was the toolbar's.
    bool WindowKey(QKeyEvent* event);
    // Takes the Alt keys pressed anywhere in the window, before its controls see them.
    void WatchWindowKeys();
    // Runs a command under the hourglass, reporting a failure under the procedure's name.
    void Run(const QString& procedure, const std::function<void()>& command);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void GoTo(int page);
    int TypedPage() const;

    QWidget* m_window;
    Commands m_commands;
    QToolBar* m_toolbar;
    int m_current = 1;
    int m_count = 0;
};
