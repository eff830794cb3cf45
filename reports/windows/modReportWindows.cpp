#include "modReportWindows.h"

#include "clsWindowOpener.h"
#include "frmDisplayAccountBooks.h"
#include "frmDisplayInDate.h"
#include "frmDisplayTrialBalance.h"

namespace modReportWindows {

void Register()
{
    clsWindowOpener::Register(QStringLiteral("frmDisplayInDate"), &frmDisplayInDate::Create);
    clsWindowOpener::Register(QStringLiteral("frmDisplayAccountBooks"), &frmDisplayAccountBooks::Create);
    clsWindowOpener::Register(QStringLiteral("frmDisplayTrialBalance"), &frmDisplayTrialBalance::Create);
}

} // namespace modReportWindows
