#pragma once
#include <functional>

// One command of the user's (a key, a button or a menu item of a window) as the windows run it.
// A question that something the command did raises, to be put to the user once the command is
// over (Later), waits for the outermost command to end: it comes after the command's own
// notices ("... Successfully Saved"), never in the middle of them, and once however many
// changes raised it. Raised with no command open, it is put as soon as the program is back in
// its event loop.
class clsUserAction
{
public:
    clsUserAction();
    ~clsUserAction();
    clsUserAction(const clsUserAction&) = delete;
    clsUserAction& operator=(const clsUserAction&) = delete;

    // Whether a command is being run.
    static bool Open();
    // Puts ask once the command is over; a second ask of the same key meanwhile is the same.
    static void Later(const void* key, std::function<void()> ask);
};
