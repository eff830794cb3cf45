#pragma once
// The window manager held still for the life of one object, as on a slow computer where it has
// not had its turn yet: a window that closes or opens meanwhile is followed by nothing it does
// (no focus given to the window behind, no frame), until the object goes and it runs on. Only
// on the desktop of tests/desktop/under-openbox.sh, which names the window manager's process;
// elsewhere `Available()` is false and the tests that need it skip.
#include <QElapsedTimer>
#include <QString>
#include <QtGlobal>

#include <csignal>
#include <fstream>
#include <sstream>
#include <string>
#include <sys/types.h>
#include <thread>

class WindowManagerHeld
{
public:
    static bool Available() { return Process() > 0; }

    // Back once the window manager has stopped (within 5 s; else it is not held).
    WindowManagerHeld()
    {
        if (Process() <= 0 || kill(Process(), SIGSTOP) != 0)
            return;
        m_held = true;
        QElapsedTimer clock;
        clock.start();
        while (!Stopped() && clock.elapsed() < 5000)
            std::this_thread::yield();
    }
    ~WindowManagerHeld()
    {
        if (m_held)
            kill(Process(), SIGCONT);
    }
    WindowManagerHeld(const WindowManagerHeld&) = delete;
    WindowManagerHeld& operator=(const WindowManagerHeld&) = delete;

    bool Held() const { return m_held && Stopped(); }

private:
    static pid_t Process() { return pid_t(qEnvironmentVariableIntValue("DOVRANE_WINDOW_MANAGER_PID")); }
    // The process's state, as the system tells it: T once it has stopped.
    static bool Stopped()
    {
        std::ifstream stat("/proc/" + std::to_string(Process()) + "/stat");
        std::string line;
        std::getline(stat, line);
        const auto name = line.rfind(')');
        return name != std::string::npos && name + 2 < line.size() && line[name + 2] == 'T';
    }
    bool m_held = false;
};
