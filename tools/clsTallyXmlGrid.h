#pragma once
#include <QList>
#include <QString>
#include <QStringList>

// The import grid of a Tally XML master file: one row per master in the order of the file,
// fifteen text columns, column 0 the row's kind. The reader fills it; the master steps read
// a row by these columns. The window shows the same rows in its grid.
struct clsTallyXmlGrid
{
    enum Column
    {
        Kind = 0,            // "G" group, "L" ledger, "U" unit, "C" stock category,
                             // "S" stock group, "I" stock item
        Name = 1,
        Alias = 2,
        Parent = 3,
        TaxOrCategory = 4,   // ledger: VAT TIN; item: stock category
        BillWiseOrUnit = 5,  // ledger: bill-wise flag; item: base unit
        VatFlag = 6,         // ledger
        Opening = 7,         // ledger: opening balance as written; item: opening quantity
        PinOrValue = 8,      // ledger: PIN code; item: opening value, already negated
        State = 9,           // ledger
        Additional = 10,     // ledger: additional name; unit: symbol
        Address1 = 11,       // ledger: address lines 1 to 4 in columns 11 to 14
        Columns = 15,
    };

    struct Row
    {
        int line = 0; // the file's line that opened the row, for messages
        QString cell[Columns];
        QString kind() const { return cell[Kind]; }
    };

    QList<Row> rows;
    // The file's vouchers, which a master import passes over, and the ledgers they name (each
    // once, in the file's order).
    int vouchers = 0;
    QStringList voucherLedgers;
    // The lines read as Windows-1252 of a file that declares no encoding and is not UTF-8 text
    // (clsTallyFile::ReadText), for the import to tell.
    QList<int> codePageLines;
};

// A row moves as its bytes when the grid grows.
Q_DECLARE_TYPEINFO(clsTallyXmlGrid::Row, Q_RELOCATABLE_TYPE);
