#pragma once
#include "clsDisplayBalanceSheet.h"

#include <QString>

class VSFlexGrid;

// The two sides of the final accounts in a grid, as on a printed T-account: the liabilities
// (debit) side in column 0, the assets (credit) side in column 1, each running down from row
// 1 on its own; columns 2 and 3 hold each line's key (what a drill-down opens), 4 and 5 its
// master code. The grid grows as the longer side needs; it never shrinks, so a refill keeps
// the rows of a longer earlier one, emptied.
class clsBalanceSheetGrid
{
public:
    static constexpr int LineWidth = 47;
    // The designed size: a heading row and 18 lines.
    static constexpr int DesignedRows = 19;
    static const QString ProfitLossKey;     // the net profit or loss line of a balance sheet
    static const QString OpeningKey;        // its opening difference line
    static QString Rule();                  // the rule under the amounts of the profit and loss account

    explicit clsBalanceSheetGrid(VSFlexGrid& grid) : m_grid(grid) {}

    // Six columns, the keys and codes hidden, the balance sheet's headings.
    void SetUp();
    // Empties every cell below the heading row and sets the headings of the sheet.
    void Clear(bool profitLoss);

    // A line: the name, blanks and the amount (two decimals, digit-grouped, zero as 0.00),
    // 47 characters wide when both fit with at least one blank, else 5 blanks between them.
    static QString LineText(const QString& name, double amount);
    // A result or total line: 47 - (word + amount) blanks, none when they do not fit.
    static QString ResultText(const QString& word, const QString& amountText);

    // Writes the balance sheet's lines and the opening difference; the side totals.
    struct Totals
    {
        double left = 0;
        double right = 0;
    };
    Totals ShowBalanceSheet(const clsDisplayBalanceSheet::Lines& lines, double openingDifference);

    // The profit and loss account, written pair by pair as the loader hands them over.
    void StartProfitLoss();
    void WritePair(const clsDisplayBalanceSheet& pair);
    Totals ProfitLossTotals() const { return m_totals; }

private:
    void ensureRow(int row);
    void writeLine(int row, int side, const QString& text, const QString& key, const QString& code);

    VSFlexGrid& m_grid;
    // The profit and loss account's write row and running totals.
    int m_row = 1;
    Totals m_totals;
};
