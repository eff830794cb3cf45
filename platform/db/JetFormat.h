#pragma once

#include <QDateTime>
#include <QString>
#include <QStringView>
#include <optional>

// VB's conversions as Jet applies them in SQL: Format, Val, the text form of a number,
// rounding, and reading a stored or typed date. One place for every caller that needs
// VB's results.
namespace JetFormat {

// VB's Format of a number ("0.00", "#,##0.00", "Fixed", "Standard", "Percent", ...).
// Rounds half away from zero on the value's 15 significant digits, as VB does.
QString FormatNumber(double value, QStringView pattern);

// VB's Format of a date ("dd/mm/yyyy", "mmm", "dd-mmm-yyyy", "yyyy-mm", "hh:nn AM/PM", ...).
QString FormatDate(const QDateTime& value, QStringView pattern);

// True when the pattern formats a date rather than a number.
bool IsDatePattern(QStringView pattern);

// A Double as VB writes it: up to 15 significant digits, no trailing zeros, "1E+20".
QString NumberText(double value);

// VB's Val: the number at the start of the text, blanks ignored; 0 when there is none.
double Val(QStringView text);

// A text that VB's CDbl accepts as a number (blanks around, thousands commas, a sign).
std::optional<double> ParseNumber(QStringView text);

// Rounds to the given decimals on the value's 15 significant digits; half to even
// (VB's Round) or half away from zero (VB's Format).
double Round(double value, int decimals, bool halfToEven);

// A stored date ('YYYY-MM-DD HH:MM:SS', also without its time) or a date as users and the
// program write it (day first); nothing when the text is no date. Dates here carry no time
// zone (Qt::UTC), so reading one never consults the system's zone.
std::optional<QDateTime> ParseDate(QStringView text);

// The parts of a date written in the stored form, 'YYYY-MM-DD' or 'YYYY-MM-DD HH:MM:SS' (a 'T'
// read in place of the blank), read from its characters as they stand: the one reading of that
// form, for ParseDate and for the SQL functions that take a stored value's parts without making
// a date of it. Stored: the parts are a date that exists; NoDate: the form, but no such day or
// time (ParseDate reads nothing); Other: any other text, which takes the general reading.
struct StoredDateParts
{
    int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
};
enum class StoredForm { Stored, NoDate, Other };
StoredForm ReadStoredDate(QStringView text, StoredDateParts& parts);
// The same of UTF-8 text (a value as SQLite hands it over).
StoredForm ReadStoredDate(const char* text, qsizetype bytes, StoredDateParts& parts);

// The stored form 'YYYY-MM-DD HH:MM:SS'.
QString DateText(const QDateTime& value);

// Days since 30 December 1899, the number Jet keeps a date as.
double ToOleDate(const QDateTime& value);
QDateTime FromOleDate(double days);

} // namespace JetFormat
