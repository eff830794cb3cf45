/*
 * Registers the item windows with the window opener, each under a text name paired with a function
 * that creates it.
 */
#include "modItemWindows.h"

#include "clsWindowOpener.h"
#include "frmMasterItemAdd.h"
#include "frmMasterItemPrice.h"
#include "frmMasterItemTaxUpdate.h"
#include "frmMasterItemText.h"

namespace modItemWindows {

namespace {

template <class Window> void Add(const char* name)
{
    // Nothing is created here; the lambda builds a window for the given owner when called.
    clsWindowOpener::Register(QString::fromLatin1(name), [](QWidget* owner) { return new Window(owner); });
}

} // namespace

void Register()
{
    Add<frmMasterItemAdd>("frmMasterItemAdd");
    Add<frmMasterItemPrice>("frmMasterItemPrice");
    Add<frmMasterItemText>("frmMasterItemText");
    Add<frmMasterItemTaxUpdate>("frmMasterItemTaxUpdate");
}

} // namespace modItemWindows
