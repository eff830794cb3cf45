#pragma once
#include <QString>

class QWidget;

// Keys every window shares: F10 starts a calculator; Esc pressed twice in the same
// control closes the window; Enter presses a focused button.
namespace modGloble {

// Called from a window's key handler (which sees keys before its controls) with the key
// (Qt::Key_*). Sets keyCode to 0 when it consumed the key. Returns true when it closed the
// window. shift is not used.
bool CommonFormKeyDown(QWidget* window, int& keyCode, int shift);

// Whether the close under way comes from Esc pressed twice (a window's closeEvent tells it
// from the close box and from the program's own closing).
bool ClosingByEsc();

// Gives a window the shared keys: every key pressed in it or its controls passes
// CommonFormKeyDown before the control. With escCloses false only F10 is handled (report
// windows close on a single Esc by themselves). The window stops the handling by its
// destruction.
void InstallCommonKeys(QWidget* window, bool escCloses = true);

// Back in front once the window over it is gone: one Esc on `field` leaves the window, as a
// press leaves every window (the Esc memory stands on the field).
void OneEscLeaves(QWidget* field);

// A window back in front by itself, not at the clerk's key (a select box after the master or
// voucher chosen in it was saved): no key typed before it came back reaches it, as none reaches
// a question, and one Esc on `field` leaves it, as a press leaves every window. No field for a
// window one Esc leaves anyway (a list or report).
void BackByItself(QWidget* window, QWidget* field);

} // namespace modGloble
