#pragma once
#include <QString>

// The check that the user's short-date format is day-month-year. The user's locale
// short-date pattern stands in for the regional setting the check was made for.
namespace modRegister {

// True when the pattern is day, month, year (dd/MM/yyyy, dd-MM-yy, dd.MM.yyyy).
bool IsDayMonthYear(const QString& shortDateFormat);
// The warning of a pattern that is not day-month-year: what a Linux user sets to change it.
QString DateFormatNotice();
// Checks the given pattern and warns when it is not day-month-year. Returns whether it passed.
bool CheckDateFormat(const QString& shortDateFormat);
// Checks the system locale's short-date pattern.
bool CheckDateFormat();

} // namespace modRegister
