#include "modReportText.h"
#include "db/dbValue.h"

#include "clsDataManager.h"
#include "clsString.h"

#include <QLocale>
#include <charconv>
#include <cmath>

namespace modReportText {

QString PeriodText(const QDate& from, const QDate& to)
{
    return CaptionDate(from) + QStringLiteral(" to ") + CaptionDate(to);
}

QString CaptionDate(const QDate& date)
{
    return QLocale::c().toString(date, QStringLiteral("dd-MMM-yyyy"));
}

QString CellDate(const QDate& date)
{
    return dbValue::shownText(date);
}

QString Amount(double value, bool zeroShown)
{
    // A whole number of paisa (nearly every amount of a book) is grouped here directly; any
    // other value takes the common formatting with its rounding.
    const double paisa = value * 100.0;
    const double rounded = std::round(paisa);
    if (!std::isfinite(paisa) || std::fabs(paisa - rounded) > 1e-6 || std::fabs(rounded) > 1e15)
        return DataManager().String1().ChangeInThousand(value, 2, !zeroShown);
    qint64 cents = qint64(rounded);
    if (cents == 0)
        return zeroShown ? QStringLiteral("0.00") : QString();
    const bool negative = cents < 0;
    if (negative)
        cents = -cents;
    char buffer[40];
    int at = int(sizeof buffer);
    buffer[--at] = char('0' + cents % 10);
    buffer[--at] = char('0' + cents / 10 % 10);
    buffer[--at] = '.';
    qint64 whole = cents / 100;
    int digits = 0;
    do {
        // Three digits, then groups of two: 12,34,567.
        if (digits == 3 || (digits > 3 && (digits - 3) % 2 == 0))
            buffer[--at] = ',';
        buffer[--at] = char('0' + whole % 10);
        whole /= 10;
        ++digits;
    } while (whole > 0);
    if (negative)
        buffer[--at] = '-';
    return QString::fromLatin1(buffer + at, int(sizeof buffer) - at);
}

QString Balance(double signedBalance, bool withPoint)
{
    // Rounded to the paisa first: a balance of 0.001 is no balance.
    const double rounded = std::round(signedBalance * 100.0) / 100.0;
    if (rounded == 0)
        return withPoint ? Amount(0, true) : QString();
    const QString suffix = rounded > 0 ? QStringLiteral(" Cr") : QStringLiteral(" Dr");
    return Amount(std::fabs(rounded), true) + suffix + (withPoint ? QStringLiteral(".") : QString());
}

QString Plain(double value)
{
    // The shortest text that reads back as the value, when it has at most 15 digits, is its
    // rounding to 15 digits with the trailing zeros dropped (it lies within half a unit of the
    // value's last binary place, far nearer than half a unit of the 15th digit), so the general
    // conversion, whose precise mode falls back to long arithmetic for most whole numbers, is
    // needed only for the rest and for what it writes with an exponent.
    if (value != 0 && std::isfinite(value)) {
        char shortest[40];
        const auto written = std::to_chars(shortest, shortest + sizeof shortest, value, std::chars_format::scientific);
        if (written.ec == std::errc()) {
            const char* p = shortest;
            const char* const end = written.ptr;
            const bool negative = *p == '-';
            if (negative)
                ++p;
            char digits[20];
            int count = 0;
            for (; p < end && *p != 'e'; ++p)
                if (*p != '.' && count < int(sizeof digits))
                    digits[count++] = *p;
            int exponent = 0;
            if (p < end && std::from_chars(p + (p[1] == '+' ? 2 : 1), end, exponent).ec == std::errc() &&
                count <= 15 && exponent >= -4 && exponent < 15) {
                char text[40];
                int at = 0;
                if (negative)
                    text[at++] = '-';
                if (exponent < 0) {
                    text[at++] = '0';
                    text[at++] = '.';
                    for (int z = -1; z > exponent; --z)
                        text[at++] = '0';
                    for (int d = 0; d < count; ++d)
                        text[at++] = digits[d];
                } else {
                    for (int d = 0; d <= exponent; ++d)
                        text[at++] = d < count ? digits[d] : '0';
                    if (count > exponent + 1) {
                        text[at++] = '.';
                        for (int d = exponent + 1; d < count; ++d)
                            text[at++] = digits[d];
                    }
                }
                return QString::fromLatin1(text, at);
            }
        }
    }
    return QString::number(value, 'g', 15);
}

QString Fixed2(double value)
{
    QString text = QString::number(value, 'f', 2);
    if (text == QLatin1String("-0.00"))
        text = QStringLiteral("0.00");
    return text;
}

} // namespace modReportText
