#pragma once
#include <QDate>
#include <QString>

#include <map>
#include <vector>

class VSFlexGrid;

// The weekly calendar of a financial year in a report grid, with its hidden twin grid that
// holds each day's date ("dd-mm-yyyy") in the cell of the day's figure: row 0 the headings,
// column 0 the row label (the month's name on the row that reaches a Sunday, "Quatarly" after
// each quarter, "Yearly Total" last), for each weekday w (Monday 1 ... Sunday 7) column 2w-1
// the day of the month and column 2w the day's figure, column 15 the week's total. A week is
// one row from Monday to Sunday, a month starts a new row and ends on exactly one row whose
// label is empty; that row's label cell takes the month's total.
//
// Figures are kept as numbers beside their texts, so the totals never read formatted text
// back, and a second fill after clearing gives the same totals as the first.
class clsSaleCalendar
{
public:
    static constexpr int Columns = 16;
    static constexpr int WeekTotalColumn = 15;

    clsSaleCalendar(VSFlexGrid& display, VSFlexGrid& dates);

    // The columns, headings, widths, fixed column 0, merging and the selection of cells.
    void SetColumns();
    // The rows of the year from `from` to `to` (a year starting on a month's first day), the
    // label, day and total colours; both grids get the same rows.
    void Build(const QDate& from, const QDate& to);
    // The cell of a day's figure; false for a day outside the calendar.
    bool CellOf(const QDate& date, int& row, int& col) const;
    // The figures, week, month, quarter and year totals emptied; labels and days stay.
    void ClearFigures();
    // A day's figure (blank for 0), at the given decimals.
    void SetFigure(int row, int col, double value, int decimals);
    // The week totals, the month totals in the label cells of the months' last rows, the
    // quarter totals on the "Quatarly" rows and the year's on the "Yearly Total" row.
    void DoDailySaleTotal(int decimals);

private:
    QString Text(double value, int decimals) const;
    double& Figure(int row, int col) { return m_figures[size_t(row) * Columns + size_t(col)]; }
    void AddRow(int& row);

    VSFlexGrid& m_display;
    VSFlexGrid& m_dates;
    std::map<QDate, std::pair<int, int>> m_cells;
    std::vector<int> m_monthEnds;  // the last row of each month, in order
    std::vector<double> m_figures; // rows x columns
};
