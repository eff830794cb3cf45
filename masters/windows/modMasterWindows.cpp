/*
 * Fills the window opener with the master windows, so that they can be created by name. One call
 * to Register covers the windows listed here, the classification windows, which register
 * themselves, and the item windows of the neighbouring module.
 */
#include "modMasterWindows.h"

#include "clsWindowOpener.h"
#include "frmConfigBarCodeMaster.h"
#include "frmMasterAccountAdd.h"
#include "frmMasterAccountAddress.h"
#include "frmMasterBillSundry.h"
#include "frmMasterBudgetTarget.h"
#include "frmMasterClassification.h"
#include "frmMasterCustomer.h"
#include "frmMasterEmployeeAdd.h"
#include "frmMasterGroupAdd.h"
#include "frmMasterItemCategory.h"
#include "frmMasterItemOpStock.h"
#include "frmMasterList.h"
#include "frmMasterModify.h"
#include "frmMasterMaterialCenterAdd.h"
#include "frmMasterSTFormAdd.h"
#include "frmMasterSeriesAdd.h"
#include "frmMasterStdNarrationAdd.h"
#include "frmMasterStdNarrationList.h"
#include "frmMasterTransType.h"
#include "frmMasterUnitAdd.h"
#include "frmMasterUnitConvAdd.h"
#include "frmShoeProperty.h"
#include "modItemWindows.h"

namespace modMasterWindows {

namespace {

// The class and its name are given separately and the compiler does not compare them, so renaming
// a class leaves its registered name as it was.
template <class Window> void Add(const char* name)
{
    // The lambda captures nothing and so stays usable after Add returns; each call makes a new
    // window with the given owner.
    clsWindowOpener::Register(QString::fromLatin1(name), [](QWidget* owner) { return new Window(owner); });
}

} // namespace

void Register()
{
    Add<frmMasterUnitAdd>("frmMasterUnitAdd");
    Add<frmMasterUnitConvAdd>("frmMasterUnitConvAdd");
    Add<frmMasterSTFormAdd>("frmMasterSTFormAdd");
    Add<frmMasterMaterialCenterAdd>("frmMasterMaterialCenterAdd");
    Add<frmMasterItemOpStock>("frmMasterItemOpStock");
    Add<frmMasterStdNarrationAdd>("frmMasterStdNarrationAdd");
    Add<frmMasterSeriesAdd>("frmMasterSeriesAdd");
    Add<frmMasterStdNarrationList>("frmMasterStdNarrationList");
    Add<frmMasterList>("frmMasterList");
    Add<frmMasterModify>("frmMasterModify");
    Add<frmMasterGroupAdd>("frmMasterGroupAdd");
    Add<frmMasterAccountAdd>("frmMasterAccountAdd");
    Add<frmMasterAccountAddress>("frmMasterAccountAddress");
    Add<frmMasterBudgetTarget>("frmMasterBudgetTarget");
    Add<frmMasterBillSundry>("frmMasterBillSundry");
    Add<frmMasterTransType>("frmMasterTransType");
    Add<frmShoeProperty>("frmShoeProperty");
    Add<frmConfigBarCodeMaster>("frmConfigBarCodeMaster");
    Add<frmMasterItemCategory>("frmMasterItemCategory");
    Add<frmMasterEmployeeAdd>("frmMasterEmployeeAdd");
    Add<frmMasterCustomer>("frmMasterCustomer");
    // Goes through the class's own Register instead of Add, so its names are set there.
    frmMasterClassification::Register();
    // Chained here, so a caller of this function needs no separate call for the item windows.
    modItemWindows::Register();
}

} // namespace modMasterWindows
