/*
 * Writes a depreciation chart row by row and works out its result columns from the cells already
 * written. A figure goes into its cell as text and is read back from there, so the results agree
 * with the two-decimal figures beside them. A missing figure travels through the arithmetic
 * helpers as an empty optional and ends as Unavailable. The column numbers in the two row writers
 * follow the heading order of the matching format method.
 */
#include "clsDepreciationGrid.h"

#include "VSFlexGrid.h"
#include "clsDisplayDepreciation.h"
#include "db/JetFormat.h"

#include <optional>

namespace {

using Figure = std::optional<double>;

// The figure a cell shows, read back; nothing when it shows none.
Figure Shown(const VSFlexGrid& grid, int row, int col)
{
    const QString text = grid.TextMatrix(row, col);
    // Tested before parsing, which would make a number of the marker and let the missing figure
    // count as an amount.
    if (text == clsDepreciationGrid::Unavailable)
        return std::nullopt;
    return JetFormat::Val(text);
}

void Write(VSFlexGrid& grid, int row, int col, const Figure& value)
{
    grid.setTextMatrix(row, col, value ? clsDepreciationGrid::Number(*value) : clsDepreciationGrid::Unavailable);
}

Figure Sum(std::initializer_list<Figure> terms)
{
    double sum = 0;
    for (const Figure& term : terms) {
        if (!term)
            return std::nullopt;
        sum += *term;
    }
    return sum;
}

Figure Times(const Figure& value, double rate)
{
    // The rate is a percentage: 12500 at 15 gives 1875.
    return value ? Figure(*value * rate * 0.01) : std::nullopt;
}

Figure Minus(const Figure& value)
{
    return value ? Figure(-*value) : std::nullopt;
}

} // namespace

const QString clsDepreciationGrid::Unavailable = QStringLiteral("N.A.");

QString clsDepreciationGrid::Number(double value)
{
    const QString text = JetFormat::FormatNumber(value, u"#0.00");
    // A small negative such as -0.004 rounds to zero but can keep its sign in the text.
    return text == QLatin1String("-0.00") ? QStringLiteral("0.00") : text;
}

void clsDepreciationGrid::format(const char* const* headings, const int* widths, int columns)
{
    m_grid.setFixedCols(0);
    m_grid.setFixedRows(1);
    m_grid.setRows(DesignedRows);
    m_grid.setCols(columns);
    // Both arrays must hold at least this many entries, as nothing here checks their length.
    for (int c = 0; c < columns; ++c) {
        m_grid.setTextMatrix(0, c, QLatin1String(headings[c]));
        m_grid.setColWidth(c, widths[c]);
    }
}

void clsDepreciationGrid::FormatGridIncomeTax()
{
    static const char* const headings[] = {"Account / Group", "Rate(%)",      "Op. Bal.",    "Add.Ist Half", "Add.IInd Half",
                                           "Sold/Removed",    "Final Value",  "Depreciation", "w.d.v"};
    static const int widths[] = {3000, 800, 2000, 1500, 1500, 1800, 2000, 1800, 2000};
    format(headings, widths, 9);
}

void clsDepreciationGrid::FormatGridWDV()
{
    static const char* const headings[] = {"Account / Group", "Gross Block",  "Op. Bal.",   "Additions",
                                           "Sold/Removed",    "Final Value",  "Rate(%)",    "Dep. Up To",
                                           "Depreciation",    "Total Dep.",   "w.d.v"};
    static const int widths[] = {3000, 1800, 1500, 1500, 1500, 1800, 800, 1800, 1800, 2000, 2000};
    format(headings, widths, 11);
}

void clsDepreciationGrid::WriteIncomeTax(const clsDisplayDepreciation& row, int r)
{
    // The cell is read at the moment of the call, so the order of the writes matters: columns 2 to
    // 5 before 6, then 7, then 8.
    const auto v = [&](int c) { return Shown(m_grid, r, c); };
    m_grid.setTextMatrix(r, 0, row.Name1());
    Write(m_grid, r, 1, row.DepRate1());
    Write(m_grid, r, 2, row.OpeningBalance());
    Write(m_grid, r, 3, row.Additions1());
    Write(m_grid, r, 4, row.Additions2());
    Write(m_grid, r, 5, row.Removed());
    Write(m_grid, r, 6, Sum({v(2), v(3), v(4), Minus(v(5))}));
    Write(m_grid, r, 7, Times(v(6), row.DepRate1()));
    Write(m_grid, r, 8, Sum({v(6), Minus(v(7))}));
}

void clsDepreciationGrid::WriteWDV(const clsDisplayDepreciation& row, int r)
{
    const auto v = [&](int c) { return Shown(m_grid, r, c); };
    m_grid.setTextMatrix(r, 0, row.Name1());
    Write(m_grid, r, 1, row.GrossBlock());
    Write(m_grid, r, 2, row.OpeningBalance());
    Write(m_grid, r, 3, row.Additions1());
    Write(m_grid, r, 4, row.Removed());
    // An opening balance of 100.05 with no movement gives 100.05 here. At 15% column 8 shows 15.01
    // for 15.0075, and column 10 takes off the 15.01 shown, leaving 85.04.
    Write(m_grid, r, 5, Sum({v(2), v(3), Minus(v(4))}));
    Write(m_grid, r, 6, row.DepRate1());
    Write(m_grid, r, 7, row.DepUpTo());
    Write(m_grid, r, 8, Times(v(5), row.DepRate1()));
    Write(m_grid, r, 9, Sum({v(7), v(8)}));
    Write(m_grid, r, 10, Sum({v(5), Minus(v(8))}));
}
