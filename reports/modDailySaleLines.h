#pragma once
#include <QString>
#include <QStringList>

class IPrintRows;

// The lines of the daily sales and purchase prints, drawn from the calendar grid of the
// summary windows (row 0 the headings; columns 1, 3 ... 13 the days of the month under Monday
// to Sunday, 2, 4 ... 14 their amounts, 15 the week's total). Every line has the same columns:
// the label in 15, each weekday in 20 (its day right-aligned in 4, so that two blanks at the
// least part it from the figure before it, its amount in 16: ten crores with a blank before
// them), then a blank and the total in 16; the heading names each weekday over its column,
// from the place of the day's tens, so the days stand under their weekdays.
namespace modDailySaleLines {

constexpr int LabelWidth = 15;
constexpr int DayWidth = 4;
constexpr int AmountWidth = 16;
constexpr int WeekdayWidth = DayWidth + AmountWidth;
// The width of every line but the title block's.
constexpr int Width = LabelWidth + 7 * WeekdayWidth + 1 + AmountWidth;

// The heading: row 0's texts over their columns.
QString Heading(const IPrintRows& rows);
// A row's seven days and amounts, each weekday in its column.
QString Days(const IPrintRows& rows, int row);
// Whether a row holds any day of the month (a month that ends on a Sunday has a last row
// without days, holding only its total).
bool HasDays(const IPrintRows& rows, int row);
// Eight figures (the seven weekdays and the total) in the amount columns, after the label.
QString Figures(const QString& label, const QStringList& figures);
// The line of a month's total: "June Total" and the total in the total column.
QString MonthTotal(const QString& month, const QString& total);

// Whether a row is a month's last: its label is the month's total (blank when it is zero).
bool IsMonthEnd(const IPrintRows& rows, int row);
// The month a row belongs to, named on its first rows.
QString MonthOf(const IPrintRows& rows, int row);
// The lines of a week row: the month's name on its first row only, the days under their
// weekdays and the week's total in bold; a month's last row is followed by its total, in bold,
// on a line of its own (zero: the total of nothing).
QStringList WeekLines(const IPrintRows& rows, int row, const QString& boldOn, const QString& boldOff,
                      const QString& zero);
// A quarter row's line: "Quatarly" and the quarter's totals in bold.
QString QuarterLine(const IPrintRows& rows, int row, const QString& boldOn, const QString& boldOff);
// The line of the year's row (the grid's cells as they stand).
QString YearLine(const IPrintRows& rows, int row);
// The columns of the figures, weekdays then the total.
constexpr int FigureColumns[8] = {2, 4, 6, 8, 10, 12, 14, 15};

} // namespace modDailySaleLines
