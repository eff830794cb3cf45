/*
 * Gives a main window defaults that allow everything, and lets other code ask the installed window
 * through static functions. Those read Current() and, when no window is installed, answer yes, or
 * an empty list for MayEnterTypes. Otherwise the installed window's own member decides.
 */
#include "IMainWindow.h"

namespace {
// Only the address is kept; nothing here deletes the window.
IMainWindow* g_mainWindow = nullptr;
}

void IMainWindow::setMenuVisible(const QString&, int, bool) {}

bool IMainWindow::MenuVisible(const QString&, int) const
{
    return true;
}

void IMainWindow::setMenuCaption(const QString&, int, const QString&) {}

void IMainWindow::setNavigatorText(int, const QString&) {}

bool IMainWindow::WindowAllowed(const QString&, int) const
{
    return true;
}

bool IMainWindow::MayOpen(const QString& window, int formType)
{
    const IMainWindow* main = Current();
    return !main || main->WindowAllowed(window, formType);
}

bool IMainWindow::VoucherAllowed(int, bool) const
{
    return true;
}

bool IMainWindow::MayEnterVoucher(int voucherType)
{
    return MayVoucher(voucherType, Action::Add);
}

bool IMainWindow::MayModifyVoucher(int voucherType)
{
    return MayVoucher(voucherType, Action::Modify);
}

bool IMainWindow::RoadsAllowed(const std::vector<Road>&) const
{
    return true;
}

// Add asks VoucherAllowed with false, Modify and Delete ask it with true. Other actions are
// allowed without asking, so a new Action stays open until it gets a case.
bool IMainWindow::VoucherActionAllowed(int voucherType, Action action) const
{
    switch (action) {
    case Action::Add:
        return VoucherAllowed(voucherType, false);
    case Action::Modify:
    case Action::Delete:
        return VoucherAllowed(voucherType, true);
    default:
        return true;
    }
}

bool IMainWindow::MasterActionAllowed(int, const QString&, Action) const
{
    return true;
}

std::vector<int> IMainWindow::EnterableTypes(const QString&) const
{
    return {};
}

// The default EnterableTypes is empty too, so an empty list doesn't show whether a window is
// installed.
std::vector<int> IMainWindow::MayEnterTypes(const QString& window)
{
    const IMainWindow* main = Current();
    return main ? main->EnterableTypes(window) : std::vector<int>();
}

bool IMainWindow::MayReach(const std::vector<Road>& roads)
{
    const IMainWindow* main = Current();
    return !main || main->RoadsAllowed(roads);
}

bool IMainWindow::MayVoucher(int voucherType, Action action)
{
    const IMainWindow* main = Current();
    return !main || main->VoucherActionAllowed(voucherType, action);
}

bool IMainWindow::MayMaster(int masterType, const QString& addWindow, Action action)
{
    const IMainWindow* main = Current();
    return !main || main->MasterActionAllowed(masterType, addWindow, action);
}

IMainWindow* IMainWindow::Current()
{
    return g_mainWindow;
}

// Replaces the former pointer. Pass nullptr before the window is destroyed, or Current() would
// return a dangling address.
void IMainWindow::Install(IMainWindow* window)
{
    g_mainWindow = window;
}
