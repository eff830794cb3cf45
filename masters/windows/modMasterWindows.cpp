#include "modMasterWindows.h"

#include "clsWindowOpener.h"
#include "frmMasterBillSundry.h"
#include "frmMasterMaterialCenterAdd.h"
#include "frmMasterSTFormAdd.h"
#include "frmMasterTransType.h"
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
    Add<frmMasterBillSundry>("frmMasterBillSundry");
    Add<frmMasterTransType>("frmMasterTransType");
}

} // namespace modMasterWindows
