#pragma once
#include <QDate>
#include <QString>

// The texts every report shows the same way.
namespace modReportText {

// "01-Apr-2006 to 31-Mar-2007".
QString PeriodText(const QDate& from, const QDate& to);
// A date as a caption shows it: "01-Apr-2006".
QString CaptionDate(const QDate& date);
// A date as a grid cell or a print shows it: "01-04-2006" (dbValue::shownText).
QString CellDate(const QDate& date);
// The amount with Indian grouping and two decimals; an empty text for zero ("0.00" with
// zeroShown).
QString Amount(double value, bool zeroShown = false);
// A signed balance (credit positive) as a label words it: "1,250.50 Dr." / "Cr.", no suffix
// for zero ("0.00"). withPoint false gives the grid's " Dr" / " Cr" and an empty text for zero.
QString Balance(double signedBalance, bool withPoint);
// A number as plain text without grouping or fixed decimals (1500, 1500.5, 0).
QString Plain(double value);
// "#0.00": two decimals, no grouping, never "-0.00".
QString Fixed2(double value);

} // namespace modReportText
