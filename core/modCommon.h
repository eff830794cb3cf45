#pragma once
#include <QString>
#include <QStringList>

// What the keys every window shares need below the windows: the memory of the control at
// which a further Esc closes the window, the calculator of F10, and the message box and
// error handler of the hub.
namespace modGloble {

// The control at which a further Esc closes the current window (name and control-array
// index); empty and 0 when none. One memory for all windows.
QString EscControlName();
void setEscControlName(const QString& name);
int EscControlIndex();
void setEscControlIndex(int index);

// The message box and the error handler of the hub (of their own when no hub is installed,
// as in early start-up and in tests).
int ShowMessage(const QString& text, int icon, int style);
// Call inside a catch block: reports the failure being handled.
void ReportError(const QString& module, const QString& procedure);

// The calculator programs tried, in order, on PATH.
QStringList CalculatorPrograms();
// Starts the first calculator found on PATH, without a shell; otherwise shows
// "Calculator not available on your computer". True when one started.
bool StartCalculator();

} // namespace modGloble
