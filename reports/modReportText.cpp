#include "modReportText.h"

#include "clsDataManager.h"
#include "clsString.h"

#include <QLocale>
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
    return date.isValid() ? date.toString(QStringLiteral("dd-MM-yyyy")) : QString();
}

QString Amount(double value, bool zeroShown)
{
    return DataManager().String1().ChangeInThousand(value, 2, !zeroShown);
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
    return QString::number(value, 'g', 15);
}

} // namespace modReportText
