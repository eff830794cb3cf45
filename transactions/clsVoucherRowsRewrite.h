#pragma once
#include "modVoucherPosting.h"

#include <QHash>
#include <QString>
#include <QStringList>
#include <vector>

class dbConnection;
struct sqlite3_stmt;

// A modified voucher's Trans2 rows written again without rewriting the rows that stay as they
// were: every row written carries the voucher's keys into each of the table's indexes, so a
// voucher of many lines saved again with one line changed would otherwise delete and insert
// all its lines.
//
// Each row the voucher's records write is compared, as it would be stored, with the stored
// rows of its line (same VchCode, RecType and SrNumber): every column, the columns it does not
// give at their defaults, texts exactly (not without regard to case). Nothing is written
// before Apply, which then leaves a stored row that is identical alone, updates the columns
// that differ of a stored row of the same line, deletes the stored rows no record wrote
// again and inserts the rows left over. The voucher ends with exactly the rows that deleting
// all its rows and inserting them again gives (their rowids aside).
//
// Balances are not its business: the caller takes the stored ledger rows out before, and
// WriteLedgerRow posts the rows written, as for a full rewrite. Rows that another statement
// of the save deletes or adds meanwhile are left to it; none may update a stored row between
// the Write compared with it and Apply.
class clsVoucherRowsRewrite
{
public:
    clsVoucherRowsRewrite(dbConnection& db, long code);
    ~clsVoucherRowsRewrite();
    clsVoucherRowsRewrite(const clsVoucherRowsRewrite&) = delete;
    clsVoucherRowsRewrite& operator=(const clsVoucherRowsRewrite&) = delete;

    // Whether the Trans2 row given belongs to the voucher rewritten.
    bool Holds(const modVoucherPosting::ColumnValues& values) const;
    // Takes one row of the voucher, compared at once with its stored line.
    void Write(const modVoucherPosting::ColumnValues& values);
    // Writes the differences in the caller's transaction. Throws dvError on failure.
    void Apply();

private:
    struct Candidate
    {
        qint64 rowid = 0;
        // Per column of the table: whether the stored value is the one the row would store.
        std::vector<bool> same;
    };
    struct Pending
    {
        modVoucherPosting::ColumnValues values;
        std::vector<Candidate> candidates;
    };
    sqlite3_stmt* CompareStatement(const modVoucherPosting::ColumnValues& values, QVariantList& params);
    int ColumnIndex(const char* column) const;
    std::vector<qint64> StoredRowIds();

    dbConnection& m_db;
    long m_code = 0;
    // Trans2's columns in their order, with their types and defaults (SQL text, empty: NULL).
    QStringList m_columns;
    std::vector<QString> m_defaults;
    std::vector<bool> m_dates;
    std::vector<bool> m_yesNo;
    std::vector<qint64> m_stored;
    std::vector<Pending> m_pending;
    QHash<QString, sqlite3_stmt*> m_statements;
};
