#pragma once
// Keys typed ahead of a window that opens. A clerk types by rote: the Enter that opens a list
// or a dialog is followed at once by the keys meant for it, and those keys reach the program
// while the X focus is still on the window behind, which the new modal window blocks; Qt drops
// a key for a blocked window without a word, so a whole line typed ahead went nowhere. Here
// such keys are held back, in their order, and handed to the window that has the keys once the
// window manager has given it the focus (one at a time, each read before the next, so that a
// key that closes the window lets the next go where the focus then is). Keys that no modal
// window stands in the way of pass at once.
//
// Only on the X screen (the xcb platform); elsewhere nothing is installed.
namespace modTypeAhead {

// Installs the holding of typed-ahead keys for the application (once; later calls do nothing).
void Install();

// The keys held back or handed on and not yet back: 0 once every key read from the server has
// reached its window (and always where nothing is installed).
int Pending();

} // namespace modTypeAhead
