#pragma once
#include <QString>
#include <QStringList>

class QWidget;

// Keys every window shares: F10 starts a calculator; Esc pressed twice in the same
// control closes the window; Enter presses a focused button.
namespace modGloble {

// The control at which a further Esc closes the current window (name and control-array
// index); empty and 0 when none. One memory for all windows.
QString EscControlName();
void setEscControlName(const QString& name);
int EscControlIndex();
void setEscControlIndex(int index);

// Called from a window's key handler (which sees keys before its controls) with the key
// (Qt::Key_*). Sets keyCode to 0 when it consumed the key. Returns true when it closed the
// window. shift is not used.
bool CommonFormKeyDown(QWidget* window, int& keyCode, int shift);

// Gives a window the shared keys: every key pressed in it or its controls passes
// CommonFormKeyDown before the control. With escCloses false only F10 is handled (report
// windows close on a single Esc by themselves). The window stops the handling by its
// destruction.
void InstallCommonKeys(QWidget* window, bool escCloses = true);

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
