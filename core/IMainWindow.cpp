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
    const IMainWindow* main = Current();
    return !main || main->VoucherAllowed(voucherType, false);
}

bool IMainWindow::MayModifyVoucher(int voucherType)
{
    const IMainWindow* main = Current();
    return !main || main->VoucherAllowed(voucherType, true);
}

IMainWindow* IMainWindow::Current()
{
    return g_mainWindow;
}

void IMainWindow::Install(IMainWindow* window)
{
    g_mainWindow = window;
}
