#include "clsSaleCalendar.h"

#include "clsDataManager.h"
#include "clsString.h"
#include "ui/VSFlexGrid.h"
#include "ui/VSFlexGridConstants.h"

#include <QColor>
#include <QStringList>

namespace {

const QString kQuarter = QStringLiteral("Quatarly");
const QString kYear = QStringLiteral("Yearly Total");

// English names whatever the locale.
const QStringList& WeekdayNames()
{
    static const QStringList names{"Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday", "Sunday"};
    return names;
}

const QStringList& MonthNames()
{
    static const QStringList names{"January", "February", "March",     "April",   "May",      "June",
                                   "July",    "August",   "September", "October", "November", "December"};
    return names;
}

QColor Magenta()
{
    return QColor(255, 0, 255);
}

} // namespace

clsSaleCalendar::clsSaleCalendar(VSFlexGrid& display, VSFlexGrid& dates) : m_display(display), m_dates(dates) {}

void clsSaleCalendar::SetColumns()
{
    m_display.setFixedRows(1);
    m_display.setRows(1);
    m_display.setCols(Columns);
    m_display.setFixedCols(1);
    m_display.setSelectionMode(flexSelectionFree);
    m_display.setTextMatrix(0, 0, QStringLiteral("Month"));
    m_display.setColWidth(0, 1500);
    m_display.setColAlignment(0, flexAlignCenterCenter);
    for (int w = 1; w <= 7; ++w) {
        const QString& name = WeekdayNames()[w - 1];
        for (int c : {2 * w - 1, 2 * w}) {
            m_display.setTextMatrix(0, c, name);
            m_display.setFixedAlignment(c, flexAlignCenterCenter);
        }
        m_display.setColWidth(2 * w - 1, 500);
        m_display.setColWidth(2 * w, 1500);
    }
    m_display.setTextMatrix(0, WeekTotalColumn, QStringLiteral("Weekly Total"));
    m_display.setColWidth(WeekTotalColumn, 2000);
    m_display.setColAlignment(WeekTotalColumn, flexAlignRightCenter);
    // The two headings of a weekday show as one, and so do the month names of its weeks.
    m_display.setMergeCells(flexMergeFixedOnly);
    m_display.setMergeRow(0, true);
    for (int c = 0; c < WeekTotalColumn; ++c)
        m_display.setMergeCol(c, true);
}

void clsSaleCalendar::AddRow(int& row)
{
    ++row;
    m_display.setRows(m_display.Rows() + 1);
    m_display.setMergeRow(row, true);
}

void clsSaleCalendar::Build(const QDate& from, const QDate& to)
{
    m_display.setRows(1);
    m_cells.clear();
    m_monthEnds.clear();
    int r = 0;
    std::vector<int> quarterRows;
    std::map<int, std::map<int, QString>> dates;
    for (QDate d = from; d.isValid() && d <= to; d = d.addDays(1)) {
        if (d.day() == 1 || d == from) {
            AddRow(r);
            if (d.day() == 1 && (d.month() == 7 || d.month() == 10 || d.month() == 1)) {
                m_display.setTextMatrix(r, 0, kQuarter);
                quarterRows.push_back(r);
                AddRow(r);
            }
        }
        const int w = d.dayOfWeek();
        m_display.setTextMatrix(r, 2 * w - 1, QString::number(d.day()));
        dates[r][2 * w] = d.toString(QStringLiteral("dd-MM-yyyy"));
        m_cells[d] = {r, 2 * w};
        if (w == 7) {
            m_display.setTextMatrix(r, 0, MonthNames()[d.month() - 1]);
            AddRow(r);
        }
    }
    AddRow(r);
    m_display.setTextMatrix(r, 0, kQuarter);
    AddRow(r);
    m_display.setTextMatrix(r, 0, kYear);
    const int last = m_display.Rows() - 1;
    for (int row = 1; row < last; ++row)
        if (m_display.TextMatrix(row, 0).isEmpty())
            m_monthEnds.push_back(row);

    m_dates.setRows(m_display.Rows());
    m_dates.setCols(Columns);
    for (const auto& [row, cells] : dates)
        for (const auto& [col, text] : cells)
            m_dates.setTextMatrix(row, col, text);
    m_figures.assign(size_t(m_display.Rows()) * Columns, 0.0);

    for (int row : quarterRows)
        m_display.setCell(flexcpForeColor, row, 1, row, WeekTotalColumn, Magenta());
    m_display.setCell(flexcpForeColor, last, 1, last, WeekTotalColumn, QColor(200, 50, 50));
    if (last >= 1) {
        for (int c = 1; c < WeekTotalColumn; c += 2)
            m_display.setCell(flexcpForeColor, 1, c, last, c, QColor(0, 0, 255));
        m_display.setCell(flexcpForeColor, 1, WeekTotalColumn, last, WeekTotalColumn, Magenta());
    }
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

QString clsSaleCalendar::Text(double value, int decimals) const
{
    return DataManager().String1().ChangeInThousand(value, quint8(decimals), true);
}

void clsSaleCalendar::SetFigure(int row, int col, double value, int decimals)
{
    if (row < 1 || row >= m_display.Rows() || col < 0 || col >= Columns)
        return;
    Figure(row, col) = value;
    m_display.setTextMatrix(row, col, Text(value, decimals));
}

void clsSaleCalendar::ClearFigures()
{
    std::fill(m_figures.begin(), m_figures.end(), 0.0);
    for (int row = 1; row < m_display.Rows(); ++row)
        for (int c = 2; c <= WeekTotalColumn; c += (c < 14 ? 2 : 1))
            m_display.setTextMatrix(row, c, QString());
    for (int row : m_monthEnds)
        m_display.setTextMatrix(row, 0, QString());
}

void clsSaleCalendar::DoDailySaleTotal(int decimals)
{
    const int rows = m_display.Rows();
    if (rows < 2)
        return;
    // Weeks, and each month's total in its last row's label.
    int blockStart = 1;
    for (int end : m_monthEnds) {
        double month = 0;
        for (int j = blockStart; j <= end; ++j) {
            double week = 0;
            for (int c = 2; c <= 14; c += 2)
                week += Figure(j, c);
            Figure(j, WeekTotalColumn) = week;
            m_display.setTextMatrix(j, WeekTotalColumn, Text(week, decimals));
            month += week;
        }
        m_display.setTextMatrix(end, 0, Text(month, decimals));
        blockStart = end + 1;
    }
    // Each quarter's sum of a column on its "Quatarly" row, the four on the year's row.
    const int last = rows - 1;
    for (int c = 2; c <= WeekTotalColumn; c += (c < 14 ? 2 : 1)) {
        double quarter = 0;
        double year = 0;
        for (int i = 1; i < last; ++i) {
            if (m_display.TextMatrix(i, 0) == kQuarter) {
                Figure(i, c) = quarter;
                m_display.setTextMatrix(i, c, Text(quarter, decimals));
                year += quarter;
                quarter = 0;
                continue;
            }
            quarter += Figure(i, c);
        }
        Figure(last, c) = year;
        m_display.setTextMatrix(last, c, Text(year, decimals));
    }
}
