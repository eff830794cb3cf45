#pragma once
#include <QDate>
#include <QString>

class IPrintRows;
struct PrintOptions;

// The print of the final accounts as their window shows them: the two sides of the grid side
// by side, 47 characters each with two blanks between, at 12 characters per inch, under the
// title block; the balance sheet ends with its side totals between double rules, the profit
// and loss account (whose totals are among its lines) with the pitch switched back. The whole
// sheet runs on as one page.
class clsBalanceSheetPrint
{
public:
    static const QString FileName; // "BalSheet.tmp"

    // Writes the print file from the grid's rows (row 0 the side headings); the date range
    // runs from the year's first day to the balance date. Throws dvError when the file could
    // not be written, leaving an earlier file as it was.
    static void PrintSheet(const IPrintRows& grid, const PrintOptions& options, bool balanceSheet,
                           const QDate& from, const QDate& balanceDate, const QString& leftTotal,
                           const QString& rightTotal);
};
