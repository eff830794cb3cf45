#include "modReportWindows.h"

#include "clsWindowOpener.h"
#include "frmDisplayAccountBooks.h"
#include "frmDisplayInDate.h"

namespace modReportWindows {

void Register()
{
    clsWindowOpener::Register(QStringLiteral("frmDisplayInDate"), &frmDisplayInDate::Create);
    clsWindowOpener::Register(QStringLiteral("frmDisplayAccountBooks"), &frmDisplayAccountBooks::Create);
}

} // namespace modReportWindows
