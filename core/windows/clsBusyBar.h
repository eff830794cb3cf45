#pragma once
#include <QPointer>
#include <QProgressBar>
#include <QString>
#include <functional>

// The main window's side of the busy indicator: a text in the status area's progress bar
// (range 0 to 350, text left-aligned inside it) and the wait cursor. Each step adds 10; a
// value past the range falls back to 0. A long command that counts its whole work ahead fills
// it instead to the share done (StepBusyShare). The main window drives it for the busy calls
// of the engine (modBusy); destroyed busy, it gives the pointer back.
class clsBusyBar
{
public:
    static constexpr int Maximum = 350;
    static constexpr int Step = 10;

    explicit clsBusyBar(QProgressBar* bar);
    // Any bar widget (the main window's own progress bar control): the indicator shows and
    // hides the widget and hands text and value (0 to Maximum) to the two setters.
    clsBusyBar(QWidget* bar, std::function<void(const QString&)> setText, std::function<void(int)> setValue);
    ~clsBusyBar();
    clsBusyBar(const clsBusyBar&) = delete;
    clsBusyBar& operator=(const clsBusyBar&) = delete;

    void ShowBusy(const QString& strText);
    void StepBusy(const QString& strText);
    void StepBusyNoText();
    // The text, and the bar filled to the share `done` of `whole` (all of it when the whole is
    // none) of what was left of it when the work began.
    void StepBusyShare(const QString& strText, qint64 done, qint64 whole);
    void HideBusy();
    // Serves the window's events but the user's input (its painting, its timers).
    void Answer();
    // Whether the events are being served by Answer now.
    bool answering() const { return m_answering; }

    int value() const { return m_value; }
    QString text() const { return m_text; }
    bool isBusy() const { return m_cursorSet; }

private:
    void show();
    void setValue(int value);
    void setText(const QString& text);

    QPointer<QWidget> m_bar;
    std::function<void(const QString&)> m_setText;
    std::function<void(int)> m_setValue;
    int m_value = 0;
    QString m_text;
    bool m_cursorSet = false;
    bool m_answering = false;
    // The work being shown by its share: the bar's value where it began, and the units done
    // last (-1: none, the bar steps).
    int m_shareFrom = 0;
    qint64 m_shareDone = -1;
};
