/*
 * Lays out rows of the calendar grid as fixed-width print lines. WeekLines asks IsMonthEnd and
 * HasDays whether a row gives a line of days, a total line or both, and MonthOf for the month to
 * name. Nothing is kept between calls: months and their ends are read back from the labels in
 * column 0, so the order of the grid's rows matters.
 */
#include "modDailySaleLines.h"

#include "IPrintRows.h"
#include "clsPrintFile.h"

namespace modDailySaleLines {

QString Heading(const IPrintRows& rows)
{
    QString line = clsPrintFile::RPad(rows.TextMatrix(0, 0), LabelWidth);
    // The name from the place of the day's tens, over the day's number and its amount.
    const QString lead(DayWidth - 2, QLatin1Char(' '));
    for (int c = 2; c <= 14; c += 2)
        line += lead + clsPrintFile::RPad(rows.TextMatrix(0, c), WeekdayWidth - int(lead.size()));
    return line + QLatin1Char(' ') + clsPrintFile::LPad(rows.TextMatrix(0, 15), AmountWidth);
}

QString Days(const IPrintRows& rows, int row)
{
    QString days;
    for (int c = 1; c <= 13; c += 2)
        days += clsPrintFile::LPad(rows.TextMatrix(row, c), DayWidth) +
                clsPrintFile::Figure(rows.TextMatrix(row, c + 1), AmountWidth);
    return days;
}

bool HasDays(const IPrintRows& rows, int row)
{
    for (int c = 1; c <= 13; c += 2)
        if (!rows.TextMatrix(row, c).trimmed().isEmpty())
            return true;
    return false;
}

QString Figures(const QString& label, const QStringList& figures)
{
    QString line = clsPrintFile::RPad(label, LabelWidth);
    // A list shorter than eight gives empty texts for the missing figures, so the columns still
    // stand.
    for (int i = 0; i < 7; ++i)
        line += QString(DayWidth, QLatin1Char(' ')) + clsPrintFile::Figure(figures.value(i), AmountWidth);
    return line + QLatin1Char(' ') + clsPrintFile::Figure(figures.value(7), AmountWidth);
}

// The label takes 15 + 7 * 20 = 155 places, which puts the total under the week totals.
QString MonthTotal(const QString& month, const QString& total)
{
    return clsPrintFile::RPad(month.isEmpty() ? QStringLiteral("Total") : month + QStringLiteral(" Total"),
                              LabelWidth + 7 * WeekdayWidth) +
           QLatin1Char(' ') + clsPrintFile::Figure(total, AmountWidth);
}

bool IsMonthEnd(const IPrintRows& rows, int row)
{
    QString label = rows.TextMatrix(row, 0).trimmed();
    if (label.isEmpty())
        return true;
    label.remove(QLatin1Char(','));
    bool number = false;
    label.toDouble(&number);
    return number;
}

QString MonthOf(const IPrintRows& rows, int row)
{
    // Walks up past total rows to the nearest named one. If that is an earlier quarter row, the
    // month has no name and MonthTotal prints just "Total".
    for (int r = row; r >= 1; --r)
        if (!IsMonthEnd(rows, r))
            return r == row || rows.TextMatrix(r, 0) != QLatin1String("Quatarly") ? rows.TextMatrix(r, 0) : QString();
    return QString();
}

QStringList WeekLines(const IPrintRows& rows, int row, const QString& boldOn, const QString& boldOff,
                      const QString& zero)
{
    QStringList lines;
    const bool monthEnd = IsMonthEnd(rows, row);
    const QString label = rows.TextMatrix(row, 0);
    const QString week = QLatin1Char(' ') + boldOn + clsPrintFile::LPad(rows.TextMatrix(row, 15), AmountWidth) + boldOff;
    // Row 1 is not compared with row 0, which holds the headings.
    const bool continued = monthEnd || (row > 1 && label == rows.TextMatrix(row - 1, 0));
    // A month's last row with days gives two lines; without days it gives only the total.
    if (HasDays(rows, row) || !monthEnd)
        lines << (continued ? QString(LabelWidth, QLatin1Char(' ')) : clsPrintFile::RPad(label, LabelWidth)) +
                     Days(rows, row) + week;
    if (monthEnd)
        lines << boldOn + MonthTotal(MonthOf(rows, row), label.trimmed().isEmpty() ? zero : label) + boldOff;
    return lines;
}

QString QuarterLine(const IPrintRows& rows, int row, const QString& boldOn, const QString& boldOff)
{
    return clsPrintFile::RPad(rows.TextMatrix(row, 0), LabelWidth) + boldOn + Days(rows, row) + QLatin1Char(' ') +
           clsPrintFile::LPad(rows.TextMatrix(row, 15), AmountWidth) + boldOff;
}

QString YearLine(const IPrintRows& rows, int row)
{
    QStringList figures;
    // FigureColumns puts the total last, where Figures expects it.
    for (int c : FigureColumns)
        figures << rows.TextMatrix(row, c);
    return Figures(rows.TextMatrix(row, 0), figures);
}

} // namespace modDailySaleLines
