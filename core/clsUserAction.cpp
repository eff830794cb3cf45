#include "clsUserAction.h"

#include <QCoreApplication>
#include <QTimer>
#include <utility>
#include <vector>

namespace {

int& Depth()
{
    static int depth = 0;
    return depth;
}

std::vector<std::pair<const void*, std::function<void()>>>& Waiting()
{
    static std::vector<std::pair<const void*, std::function<void()>>> waiting;
    return waiting;
}

bool IsWaiting(const void* key)
{
    for (const auto& ask : Waiting())
        if (ask.first == key)
            return true;
    return false;
}

void AskWaiting()
{
    // A question asked may run another command: take the list first.
    std::vector<std::pair<const void*, std::function<void()>>> asks;
    asks.swap(Waiting());
    for (const auto& ask : asks)
        ask.second();
}

} // namespace

clsUserAction::clsUserAction()
{
    ++Depth();
}

clsUserAction::~clsUserAction()
{
    if (--Depth() > 0)
        return;
    try {
        AskWaiting();
    } catch (...) {
        // Ends a command that may be unwinding: nothing may escape.
    }
}

bool clsUserAction::Open()
{
    return Depth() > 0;
}

void clsUserAction::Later(const void* key, std::function<void()> ask)
{
    if (IsWaiting(key))
        return;
    const bool first = Waiting().empty();
    Waiting().emplace_back(key, std::move(ask));
    if (Depth() > 0 || !first || !QCoreApplication::instance())
        return;
    // No command open: asked once the program is back in its event loop, unless a command
    // that begins meanwhile asks it as it ends.
    QTimer::singleShot(0, QCoreApplication::instance(), [] {
        if (Depth() == 0)
            AskWaiting();
    });
}
