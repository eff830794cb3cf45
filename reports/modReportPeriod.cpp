/*
 * Checks a report's dates and shows the stop message itself, so callers need only the result; a
 * period of one day passes.
 */
#include "modReportPeriod.h"

#include "clsInformation.h"

namespace modReportPeriod {

QString ReversedMessage()
{
    return QStringLiteral("Starting Date Can Not Be After Ending Date");
}

bool Accepted(const QDate& from, const QDate& to)
{
    if (!from.isValid() || !to.isValid() || from <= to)
        return true;
    clsInformation().Message(ReversedMessage(), clsInformation::IconStop, clsInformation::StyleOk);
    return false;
}

} // namespace modReportPeriod
