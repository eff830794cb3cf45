/*
 * Decides whether a short-date pattern is day-month-year and, when it is not, shows a stop message
 * telling the user how to change it. The check without an argument fetches the system locale's
 * pattern and hands it to the one that takes a pattern, so both warn alike. No state is kept: a
 * caller learns the outcome from the returned bool.
 */
#include "modRegister.h"

#include "clsInformation.h"
#include "modCommon.h"

#include <QLocale>
#include <QStringList>

namespace modRegister {

bool IsDayMonthYear(const QString& shortDateFormat)
{
    QString separator;
    if (shortDateFormat.contains(u'.'))
        separator = QStringLiteral(".");
    else if (shortDateFormat.contains(u'/'))
        separator = QStringLiteral("/");
    else if (shortDateFormat.contains(u'-'))
        separator = QStringLiteral("-");
    else
        return false;
    // Day and month need two letters each: "dd/MM/yyyy" passes, while "d/M/yyyy" gives "D" and "M"
    // and fails. A pattern with mixed separators, such as "dd.MM/yyyy", splits into two parts and
    // fails here.
    const QStringList parts = shortDateFormat.split(separator);
    if (parts.size() != 3)
        return false;
    const QString year = parts[2].toUpper();
    return parts[0].toUpper() == QLatin1String("DD") && parts[1].toUpper() == QLatin1String("MM") &&
           (year == QLatin1String("YYYY") || year == QLatin1String("YY"));
}

QString DateFormatNotice()
{
    return QStringLiteral("Please Change Date format \r\nto DD/MM/YYYY\r\n\r\n"
                          "Choose a day-first short date (such as 31/12/2025) in the regional settings of your "
                          "desktop (Region & Language > Formats), or start Dovrane with LC_TIME set to a "
                          "day-first locale, for example LC_TIME=en_IN.UTF-8 or LC_TIME=en_GB.UTF-8.");
}

bool CheckDateFormat(const QString& shortDateFormat)
{
    if (IsDayMonthYear(shortDateFormat))
        return true;
    const QString text = DateFormatNotice();
    modGloble::ShowMessage(text, clsInformation::IconStop, clsInformation::StyleOk);
    return false;
}

bool CheckDateFormat()
{
    return CheckDateFormat(QLocale::system().dateFormat(QLocale::ShortFormat));
}

} // namespace modRegister
