/*
 * Ties the name of each query window to the Create function that makes it, so that the window
 * opener can find it by name once Register has run.
 */
#include "modQueryWindows.h"

#include "clsWindowOpener.h"
#include "frmDisplayQuery.h"
#include "frmOptions.h"
#include "frmOptionsQuery.h"
#include "frmOptionsStock.h"

namespace modQueryWindows {

void Register()
{
    clsWindowOpener::Register(QStringLiteral("frmDisplayQuery"), &frmDisplayQuery::Create);
    clsWindowOpener::Register(QStringLiteral("frmOptions"), &frmOptions::Create);
    clsWindowOpener::Register(QStringLiteral("frmOptionsQuery"), &frmOptionsQuery::Create);
    clsWindowOpener::Register(QStringLiteral("frmOptionsStock"), &frmOptionsStock::Create);
}

} // namespace modQueryWindows
