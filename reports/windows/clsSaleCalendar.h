#pragma once
#include "clsReportRows.h"
#include "frmReportWindow.h"

#include <QDate>
#include <QString>

#include <functional>
#include <map>
#include <vector>

class VSFlexGrid;

// The weekly calendar of a financial year that the daily sales and purchase summaries show
// (of the accounts and of the stock), with its hidden twin grid that holds each day's date
// ("dd-mm-yyyy") in the cell of the day's figure: row 0 the headings, column 0 the row label
// (the month's name on the row that reaches a Sunday, "Quatarly" after each quarter, "Yearly
// Total" last), for each weekday w (Monday 1 ... Sunday 7) column 2w-1 the day of the month
// and column 2w the day's figure, column 15 the week's total. A week is one row from Monday
// to Sunday, a month starts a new row and ends on exactly one row whose label is empty; that
// row's label cell takes the month's total.
//
// Each calendar row is a line of the report's row model: the figures and totals are kept
// there as numbers beside their texts, so the totals never read formatted text back.
class clsSaleCalendar
{
public:
    static constexpr int Columns = 16;
    static constexpr int WeekTotalColumn = 15;
    static QString QuarterCaption() { return QStringLiteral("Quatarly"); }

    // Appends a grid row with its line of the row model; gives the grid row.
    using AddRow = std::function<int()>;
    // A figure as the report shows it (blank for 0).
    using FigureText = std::function<QString(double)>;

    clsSaleCalendar(VSFlexGrid& display, VSFlexGrid& dates, clsReportRows& lines);

    // The headings and widths of the calendar's columns.
    static std::vector<ReportColumn> ColumnSet();
    // After the columns: the fixed month column, the merged headings and month names, the
    // selection of cells.
    void SetUp();
    // The rows of the year from `from` (a month's first day) to `to`, after the report was
    // cleared: labels, days, dates in the twin and the colours.
    void Build(const QDate& from, const QDate& to, const AddRow& addRow);
    // The cell of a day's figure; false for a day outside the calendar.
    bool CellOf(const QDate& date, int& row, int& col) const;
    void SetFigure(int row, int col, double value, const QString& text);
    // The week totals, the month totals in the label cells of the months' last rows, the
    // quarter totals on the "Quatarly" rows and the year's on the "Yearly Total" row.
    void DoDailySaleTotal(const FigureText& text);

private:
    clsReportRow& Line(int row);

    VSFlexGrid& m_display;
    VSFlexGrid& m_dates;
    clsReportRows& m_lines;
    std::map<QDate, std::pair<int, int>> m_cells;
    std::vector<int> m_monthEnds; // the last row of each month, in order
    std::vector<int> m_quarters;  // the "Quatarly" rows
};
