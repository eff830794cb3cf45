#include "modBusy.h"

#include "IMainWindow.h"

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
