#pragma once
#include <QMargins>
#include <QRect>
#include <QStringList>

class QLineEdit;
class QWidget;

// Fits a window to its texts and to its screen, once, as it is first shown: every window of
// the program passes here, whoever opens it (one filter on the application).
//  - a caption (label), check box, option or button narrower than its text is widened to its
//    text where the window leaves room: into the free space beside it on the side its text
//    runs to (a right-aligned caption to the left, a centred one both ways), never over
//    another control; one in a layout is let grow by its layout; a text field so too, to the
//    text it holds as it is shown (a title, a footer, a party's name);
//  - a window laid out by hand grows to hold every control it shows;
//  - a window is as wide as its title bar needs to show its title whole;
//  - no window is larger than the screen's free area, and every window lies within it;
//  - a text set once the window is up (a party chosen, its balance) is fitted again each time:
//    a field to its text, the window grown up to the screen where its layout needs it, and a
//    caption its layout still cannot give its width on two lines (or as many as it needs);
//  - a window the window manager makes narrower than its fit, however late, is fitted again.
namespace modWindowFit {

// Installs the filter (once; the windows' opener and the main window call it).
void Install();
// Fits the window now (the filter does it on the first show).
void Fit(QWidget* window);
// The free area of the screen the window is on (or would be on).
QRect AvailableGeometry(const QWidget* window);
// The width a text field needs to show its text whole; 0 for an empty or hidden-text field.
int TextFieldNeed(const QLineEdit& field);
// The frame the window manager gives the window: the real one once it has framed it, before
// that (as a window is first shown) the frame it gave the windows before.
QMargins FrameMargins(const QWidget* window);
// Whether the window's real frame has been fitted to the screen once the window manager framed
// it, and the X server has the whole frame on the screen (true for a window no manager frames,
// and for a maximized one); false again while a late answer of the manager that put it off the
// screen is being put right.
bool FittedToItsFrame(const QWidget* window);
// Whether the window manager has framed the window (true where no manager frames it).
bool FramedByManager(const QWidget* window);
// The sizes a fitted window took, in their order, each with who gave it: "281x120 by the fit",
// "244x120 by the window manager", "300x120 by the program" (the last few).
QStringList SizesAsTheyCame(const QWidget* window);

} // namespace modWindowFit
