#pragma once
#include <QString>

// The busy indicator of long operations (a text in the main window's progress bar and the
// hourglass pointer), driven through the installed main window (IMainWindow). With none
// installed the calls do nothing, so code below the main window (and tests) may call them
// freely.
void ShowBusy(const QString& strText);
void StepBusy(const QString& strText);
void StepBusyNoText();
void HideBusy();
