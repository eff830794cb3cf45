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
// A step of a long operation over many rows: the text with how many of them are done, and of
// how many when that is known (total < 0: not known), "Copying Trans2 . . . 4,000 of 10,000
// rows". The window answers meanwhile (IMainWindow::AnswerWhileBusy).
void StepBusyRows(const QString& what, qint64 done, qint64 total = -1);
