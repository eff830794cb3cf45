#include "modBusy.h"

#include "IMainWindow.h"

#include <QLocale>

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

void StepBusyRows(const QString& what, qint64 done, qint64 total)
{
    IMainWindow* main = IMainWindow::Current();
    if (!main)
        return;
    // Counts in groups of three ("12,000").
    QLocale numbers = QLocale::c();
    numbers.setNumberOptions(QLocale::DefaultNumberOptions);
    main->StepBusy(total < 0 ? QStringLiteral("%1 . . . %2 rows").arg(what, numbers.toString(done))
                             : QStringLiteral("%1 . . . %2 of %3 rows")
                                   .arg(what, numbers.toString(done), numbers.toString(total)));
    main->AnswerWhileBusy();
}
