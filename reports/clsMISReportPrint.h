#pragma once
#include "clsPrintFile.h"

#include <QDate>
#include <QString>
#include <functional>

class IPrintRows;

// The print of the MIS window's item level lists into "MisRep.tmp": item, unit, level, stock
// and shortage (or excess) on 80 columns as the grid shows them, the level, stock and
// difference totals carried from page to page and a grand total. The totals come from the row
// model as numbers (AmountOf), never from the cells' texts; the grid's own totals row is not
// printed.
//
// It throws dvError when the file cannot be written or the page length leaves no room for its
// rows; the earlier "MisRep.tmp" then stays as it was and nothing is shown.
class clsMISReportPrint
{
public:
    static inline const QString FileName = QStringLiteral("MisRep.tmp");
    // The lines a page keeps for its closing totals.
    static constexpr int Reserve = 4;

    // The quantity of a data row's line in a grid column (the model's number).
    using AmountOf = std::function<double(int row, int column)>;

    clsMISReportPrint(const IPrintRows& grid, const PrintOptions& options, const QDate& asOn,
                      int qtyDecimals);

    // dataRows: the grid rows from 1 that hold items (the totals row after them is left out).
    void PrintItemLevels(int dataRows, const AmountOf& amountOf);
    // The cash or funds flow of the period from..to: month, opening, inflow, outflow and
    // closing ("NettFlow") as the grid shows them, the inflows and outflows carried from page
    // to page, and the year's line: the first month's opening, the sums and the last month's
    // closing. dataRows: the month rows from 1 (the year's row after them is left out).
    void PrintFlow(int dataRows, const QDate& from, const AmountOf& amountOf);

private:
    const IPrintRows& m_grid;
    PrintOptions m_options;
    QDate m_asOn;
    int m_qtyDecimals;
};
