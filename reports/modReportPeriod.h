#pragma once
#include <QDate>
#include <QString>

// The period every report is asked for.
namespace modReportPeriod {

// The message a period whose starting date comes after its ending date is refused with.
QString ReversedMessage();

// Whether a report may run over the period: a starting date after the ending date is refused
// with ReversedMessage (dates not given are the report's to fill in, and pass).
bool Accepted(const QDate& from, const QDate& to);

} // namespace modReportPeriod
