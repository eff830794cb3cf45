#include "modReportWindows.h"

#include "clsWindowOpener.h"
#include "frmDisplayAccountBooks.h"
#include "frmDisplayBalanceSheet.h"
#include "frmDisplayDepreciation.h"
#include "frmDisplayInDate.h"
#include "frmDisplayInventoryBooks.h"
#include "frmDisplayOutstanding.h"
#include "frmDisplayTrialBalance.h"

namespace modReportWindows {

void Register()
{
    clsWindowOpener::Register(QStringLiteral("frmDisplayInDate"), &frmDisplayInDate::Create);
    clsWindowOpener::Register(QStringLiteral("frmDisplayAccountBooks"), &frmDisplayAccountBooks::Create);
    clsWindowOpener::Register(QStringLiteral("frmDisplayTrialBalance"), &frmDisplayTrialBalance::Create);
    clsWindowOpener::Register(QStringLiteral("frmDisplayBalanceSheet"), &frmDisplayBalanceSheet::Create);
    clsWindowOpener::Register(QStringLiteral("frmDisplayDepreciation"), &frmDisplayDepreciation::Create);
    clsWindowOpener::Register(QStringLiteral("frmDisplayOutstanding"), &frmDisplayOutstanding::Create);
    clsWindowOpener::Register(QStringLiteral("frmDisplayInventoryBooks"), &frmDisplayInventoryBooks::Create);
}

} // namespace modReportWindows
