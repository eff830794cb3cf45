#include "modQueryWindows.h"

#include "clsWindowOpener.h"
#include "frmDisplayQuery.h"

namespace modQueryWindows {

void Register()
{
    clsWindowOpener::Register(QStringLiteral("frmDisplayQuery"), &frmDisplayQuery::Create);
}

} // namespace modQueryWindows
