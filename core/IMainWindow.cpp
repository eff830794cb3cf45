#include "IMainWindow.h"

namespace {
IMainWindow* g_mainWindow = nullptr;
}

void IMainWindow::setMenuVisible(const QString&, int, bool) {}

bool IMainWindow::MenuVisible(const QString&, int) const
{
    return true;
}

void IMainWindow::setMenuCaption(const QString&, int, const QString&) {}

void IMainWindow::setNavigatorText(int, const QString&) {}

IMainWindow* IMainWindow::Current()
{
    return g_mainWindow;
}

void IMainWindow::Install(IMainWindow* window)
{
    g_mainWindow = window;
}
