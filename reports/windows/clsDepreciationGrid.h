#pragma once
#include <QString>

class VSFlexGrid;
class clsDisplayDepreciation;

// The depreciation chart in a grid: the layouts of the two charts and one account's row, its
// figures written as "#0.00" and the worked-out columns computed from the figures shown. A
// figure that could not be read shows as unavailable, and every column worked out from it is
// unavailable too: no sum ever takes in a figure that is not there.
class clsDepreciationGrid
{
public:
    static const QString Unavailable;
    static constexpr int DesignedRows = 16;

    explicit clsDepreciationGrid(VSFlexGrid& grid) : m_grid(grid) {}

    void FormatGridIncomeTax();
    void FormatGridWDV();
    // Writes the account now in `row` at `r`: a row of the Income Tax Act chart or of the
    // written-down-value chart.
    void WriteIncomeTax(const clsDisplayDepreciation& row, int r);
    void WriteWDV(const clsDisplayDepreciation& row, int r);
    // "#0.00": two decimals, no grouping, rounded half away from zero.
    static QString Number(double value);

private:
    void format(const char* const* headings, const int* widths, int columns);

    VSFlexGrid& m_grid;
};
