#include "modMasterWindows.h"

#include "clsWindowOpener.h"
#include "frmMasterAccountAddress.h"
#include "frmMasterBudgetTarget.h"
#include "frmMasterGroupAdd.h"
#include "frmMasterMaterialCenterAdd.h"
#include "frmMasterSTFormAdd.h"
#include "frmMasterUnitAdd.h"
#include "frmMasterUnitConvAdd.h"

namespace modMasterWindows {

namespace {

template <class Window> void Add(const char* name)
{
    clsWindowOpener::Register(QString::fromLatin1(name), [](QWidget* owner) { return new Window(owner); });
}

} // namespace

void Register()
{
    Add<frmMasterUnitAdd>("frmMasterUnitAdd");
    Add<frmMasterUnitConvAdd>("frmMasterUnitConvAdd");
    Add<frmMasterSTFormAdd>("frmMasterSTFormAdd");
    Add<frmMasterMaterialCenterAdd>("frmMasterMaterialCenterAdd");
    Add<frmMasterGroupAdd>("frmMasterGroupAdd");
    Add<frmMasterAccountAddress>("frmMasterAccountAddress");
    Add<frmMasterBudgetTarget>("frmMasterBudgetTarget");
}

} // namespace modMasterWindows
