/*
 * Looks up the main window anew at each call and keeps no pointer to it, so a window installed or
 * removed between two calls is respected.
 */
#include "modBusy.h"

#include "IMainWindow.h"
#include "clsString.h"

#include <algorithm>

void ShowBusy(const QString& strText)
{
    if (IMainWindow* main = IMainWindow::Current())
        main->ShowBusy(strText);
}

void StepBusy(const QString& strText)
{
    if (IMainWindow* main = IMainWindow::Current())
        main->StepBusy(strText);
}

void StepBusyNoText()
{
    if (IMainWindow* main = IMainWindow::Current())
        main->StepBusyNoText();
}

void HideBusy()
{
    if (IMainWindow* main = IMainWindow::Current())
        main->HideBusy();
}

QString BusyCount(const QString& what, qint64 done, qint64 total)
{
    // Counts grouped the Indian way, as every figure the program shows ("3,00,022").
    const clsString text;
    const auto count = [&text](qint64 n) { return text.ChangeInThousand(double(n), 0, false); };
    // A total of 0 counts as known and gives "0 of 0"; only a negative one drops the "of" part.
    // The texts go into a single arg call, so a "%1" inside `what` stays as it is.
    return total < 0 ? QStringLiteral("%1 . . . %2").arg(what, count(done))
                     : QStringLiteral("%1 . . . %2 of %3").arg(what, count(done), count(total));
}

void clsBusyWork::Done(qint64 units, const QString& text)
{
    // With a whole of 100 and 90 done, 30 more units give 100, not 120. Zero or negative units
    // leave the share alone.
    if (units > 0)
        m_done = std::min(m_whole, m_done + units);
    // Kept before the window is looked for, so done() and text() are right without one too.
    m_text = text;
    IMainWindow* main = IMainWindow::Current();
    if (!main)
        return;
    main->StepBusyShare(m_text, m_done, m_whole);
    main->AnswerWhileBusy();
}

void clsBusyWork::Answer()
{
    if (IMainWindow* main = IMainWindow::Current())
        main->AnswerWhileBusy();
}
