#include "modReportWindows.h"

#include "clsWindowOpener.h"
#include "frmDisplayInDate.h"

namespace modReportWindows {

void Register()
{
    clsWindowOpener::Register(QStringLiteral("frmDisplayInDate"), &frmDisplayInDate::Create);
}

} // namespace modReportWindows
