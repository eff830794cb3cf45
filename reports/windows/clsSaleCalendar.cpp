/*
 * Lays out a period as a calendar of weeks with quarter and year rows, then sums figures into
 * them. Build adds the rows and notes each day's cell, the last row of each month and the quarter
 * rows. CellOf finds a day's cell and SetFigure fills it; DoDailySaleTotal comes after the days
 * are filled. Sums are taken from the report lines, not from the displayed texts.
 */
#include "clsSaleCalendar.h"

#include "modReportText.h"
#include "ui/VSFlexGrid.h"
#include "ui/VSFlexGridConstants.h"

#include <QColor>
#include <QLocale>

namespace {

QColor Magenta()
{
    return QColor(255, 0, 255);
}

} // namespace

clsSaleCalendar::clsSaleCalendar(VSFlexGrid& display, VSFlexGrid& dates, clsReportRows& lines)
    : m_display(display), m_dates(dates), m_lines(lines)
{
}

std::vector<ReportColumn> clsSaleCalendar::ColumnSet()
{
    std::vector<ReportColumn> columns;
    columns.push_back({QStringLiteral("Month"), 1500, flexAlignCenterCenter});
    // English names whatever the locale, the week from Monday.
    for (int day = 1; day <= 7; ++day) {
        // A weekday takes two columns, the day number at 2 * day - 1 and the figure at 2 * day:
        // Monday has 1 and 2, Sunday 13 and 14. The weekly total follows as column 15.
        const QString name = QLocale::c().dayName(day, QLocale::LongFormat);
        columns.push_back({name, 500});
        columns.push_back({name, 1500});
    }
    columns.push_back({QStringLiteral("Weekly Total"), 2000, flexAlignRightCenter});
    return columns;
}

void clsSaleCalendar::SetUp()
{
    m_display.setFixedCols(1);
    // The two headings of a weekday show as one, and so do the month names of its weeks.
    m_display.setMergeCells(flexMergeFixedOnly);
    for (int c = 0; c < m_display.Cols(); ++c) {
        m_display.setMergeCol(c, true);
        m_display.setFixedAlignment(c, flexAlignCenterCenter);
    }
    m_display.setMergeRow(0, true);
    m_display.setSelectionMode(flexSelectionFree);
    m_display.setExplorerBar(0);
}

clsReportRow& clsSaleCalendar::Line(int row)
{
    return m_lines.At(m_display.RowData(row).toInt());
}

void clsSaleCalendar::Build(const QDate& from, const QDate& to, const AddRow& addRow)
{
    m_cells.clear();
    m_monthEnds.clear();
    m_quarters.clear();
    m_dates.setRows(1);
    m_dates.setCols(Columns);
    const auto add = [&] {
        const int row = addRow();
        m_display.setMergeRow(row, true);
        m_dates.setRows(m_display.Rows());
        return row;
    };
    int row = 0;
    for (QDate day = from; day.isValid() && day <= to; day = day.addDays(1)) {
        // A month starts on a new row, so no row mixes two months. On the first of July, October
        // or January the row just added becomes the quarter's row and the day takes another.
        if (day.day() == 1 || day == from) {
            row = add();
            if (day.day() == 1 && (day.month() == 7 || day.month() == 10 || day.month() == 1)) {
                m_display.setTextMatrix(row, 0, QuarterCaption());
                m_display.setCell(flexcpForeColor, row, 1, row, WeekTotalColumn, Magenta());
                m_quarters.push_back(row);
                row = add();
            }
        }
        const int weekday = day.dayOfWeek();
        // Saturday 01-Apr-2006 has weekday 6: "1" goes to column 11, and its date to column 12 of
        // the dates grid.
        m_display.setTextMatrix(row, 2 * weekday - 1, QString::number(day.day()));
        m_dates.setTextMatrix(row, 2 * weekday, modReportText::CellDate(day));
        m_cells[day] = {row, 2 * weekday};
        Line(row).setVchDate(day);
        // Sunday closes the week and labels its row with the month. After Sunday 30-Apr-2006 the
        // row added here stays blank, since May starts its own, and it becomes April's month end.
        if (weekday == 7) {
            m_display.setTextMatrix(row, 0, QLocale::c().monthName(day.month(), QLocale::LongFormat));
            row = add();
        }
    }
    const int lastQuarter = add();
    m_display.setTextMatrix(lastQuarter, 0, QuarterCaption());
    m_quarters.push_back(lastQuarter);
    const int yearly = add();
    m_display.setTextMatrix(yearly, 0, QStringLiteral("Yearly Total"));
    m_display.setCell(flexcpForeColor, yearly, 1, yearly, WeekTotalColumn, QColor(200, 50, 50));
    Line(yearly).setRowKind(clsReportRow::Total);
    // Weeks that reached Sunday and the total rows have their labels by now, so a row without one
    // is the last of its month.
    for (int r = 1; r < yearly; ++r)
        if (m_display.TextMatrix(r, 0).isEmpty())
            m_monthEnds.push_back(r);
    for (int c = 1; c < WeekTotalColumn; c += 2)
        m_display.setCell(flexcpForeColor, 1, c, yearly, c, QColor(0, 0, 255));
    m_display.setCell(flexcpForeColor, 1, WeekTotalColumn, yearly, WeekTotalColumn, Magenta());
}

bool clsSaleCalendar::CellOf(const QDate& date, int& row, int& col) const
{
    const auto it = m_cells.find(date);
    if (it == m_cells.end())
        return false;
    row = it->second.first;
    col = it->second.second;
    return true;
}

void clsSaleCalendar::SetFigure(int row, int col, double value, const QString& text)
{
    Line(row).setAmount(col, value);
    m_display.setTextMatrix(row, col, text);
}

void clsSaleCalendar::DoDailySaleTotal(const FigureText& text)
{
    const int last = m_display.Rows() - 1;
    if (last < 1)
        return;
    // Weeks, and each month's total in its last row's label.
    int monthStart = 1;
    // Runs before the quarter sums: the span after a quarter begins on the quarter's own row, and
    // amounts already there would count into the month.
    for (int end : m_monthEnds) {
        double month = 0;
        for (int w = monthStart; w <= end; ++w) {
            double week = 0;
            for (int c = 2; c < WeekTotalColumn; c += 2)
                week += Line(w).Amount(c);
            SetFigure(w, WeekTotalColumn, week, text(week));
            month += week;
        }
        SetFigure(end, 0, month, text(month));
        monthStart = end + 1;
    }
    // Each quarter's sum of a column on its "Quatarly" row, the four on the year's row.
    for (int c : {2, 4, 6, 8, 10, 12, 14, WeekTotalColumn}) {
        double sum = 0;
        double year = 0;
        std::size_t next = 0;
        for (int r = 1; r < last; ++r) {
            // The last quarter row stands just above the year's row, so the loop still reaches it.
            // Quarters of 300, 400, 250 and 50 give a year of 1,000.
            if (next < m_quarters.size() && r == m_quarters[next]) {
                ++next;
                SetFigure(r, c, sum, text(sum));
                year += sum;
                sum = 0;
                continue;
            }
            sum += Line(r).Amount(c);
        }
        SetFigure(last, c, year, text(year));
    }
}
