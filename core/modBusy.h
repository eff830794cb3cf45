#pragma once
#include <QString>
#include <QtGlobal>

// The busy indicator of long operations (a text in the main window's progress bar and the
// hourglass pointer), driven through the installed main window (IMainWindow). With none
// installed the calls do nothing, so code below the main window (and tests) may call them
// freely.
void ShowBusy(const QString& strText);
void StepBusy(const QString& strText);
void StepBusyNoText();
void HideBusy();
// A count of a long command's things in the words of the shop, grouped the Indian way:
// "Copying vouchers . . . 40,000 of 3,00,022" (what, how many done, of how many; total < 0: not
// known, "Copying vouchers . . . 40,000").
QString BusyCount(const QString& what, qint64 done, qint64 total = -1);

// A long command whose whole work is counted ahead, in units of what it does (the rows it reads
// and writes, and a unit for each statement that does a table's work at once): the busy bar
// stands at the share of the whole done, never going back, and full once all is done; its text
// tells what is done now. Done() after each piece of work, a share of a table's rows at most,
// so that the window answers (IMainWindow::AnswerWhileBusy: it paints, its clock runs) at
// every piece whatever the computer's speed.
class clsBusyWork
{
public:
    explicit clsBusyWork(qint64 whole) : m_whole(whole > 0 ? whole : 0) {}
    clsBusyWork(const clsBusyWork&) = delete;
    clsBusyWork& operator=(const clsBusyWork&) = delete;

    // `units` more of the whole done (what is done past the whole counts as none), and the text
    // of what is done now.
    void Done(qint64 units, const QString& text);
    // The text of what is done now, the share as it stands.
    void Tell(const QString& text) { Done(0, text); }
    // Lets the window answer, text and share as they stand (inside a piece of work that is
    // counted in smaller steps than its units: a statement's own steps).
    void Answer();
    qint64 done() const { return m_done; }
    qint64 whole() const { return m_whole; }
    const QString& text() const { return m_text; }

private:
    qint64 m_whole;
    qint64 m_done = 0;
    QString m_text;
};
