#pragma once
#include "clsPrintFile.h"

#include <QDate>
#include <QString>
#include <functional>

class IPrintRows;

// The print layouts of the bank reconciliation window, written into "BankRecn.tmp" from its
// grid as shown: the bank entries, condensed on 136 columns with their deposit and withdrawal
// totals carried from page to page, and the reconciliation statement on one page of 80
// columns. The entries' totals come from the row model as numbers (AmountOf), never from the
// cells' texts; the grid's own totals row is not printed.
//
// A layout throws dvError when the file cannot be written or the page length leaves no room
// for its rows; the earlier "BankRecn.tmp" then stays as it was and nothing is shown.
class clsBankStatmentPrint
{
public:
    static inline const QString FileName = QStringLiteral("BankRecn.tmp");
    // The lines a page keeps for its closing totals.
    static constexpr int Reserve = 4;
    // The columns of the entry grid the totals are taken from.
    static constexpr int DepositColumn = 4;
    static constexpr int WithdrawalColumn = 5;

    // The amount of a data row's line in a column (the model's number).
    using AmountOf = std::function<double(int row, int column)>;

    // The body of an entries print: the line made of a grid row's first Columns cells, the two
    // columns whose totals are carried (printed in the fields at columns 71 and 87 of the
    // total lines) and the window its failures are reported under. The order status prints
    // its items on this page too.
    struct EntryLayout
    {
        std::function<QString(const QStringList& cells)> Line;
        int Columns = 8;
        int FirstTotal = DepositColumn;
        int SecondTotal = WithdrawalColumn;
        QString Window;
    };
    static EntryLayout BankEntries();
    // Item name 30 and unit 6 on the left, ordered, transacted, balance and supply 15 each on
    // the right: balance and supply stand under the totals.
    static EntryLayout OrderStatus();

    // dataRows: the grid rows from 1 that hold entries (the totals row after them is left out).
    clsBankStatmentPrint(const IPrintRows& grid, const PrintOptions& options, const QDate& from, const QDate& to);

    void PrintBankEntries(int dataRows, const AmountOf& amountOf, const EntryLayout& body = BankEntries());
    void PrintBankStatment(const QString& accountName);

    // A body line of the entries: date, number, type, account, deposit, withdrawal, clearing
    // date and narration in their fields, one blank between them.
    static QString EntryLine(const QStringList& cells);

private:
    const IPrintRows& m_grid;
    PrintOptions m_options;
    QDate m_from;
    QDate m_to;
};
