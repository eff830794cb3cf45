#pragma once
#include "modVoucherPosting.h"

#include <memory>

class dbConnection;
class dbStoredRows;

// A modified voucher's Trans2 rows written again without rewriting the rows that stay as they
// were (dbStoredRows): each row the voucher's records write is compared, as it would be stored,
// with the stored rows of its line (same VchCode, RecType and SrNumber) that no row written
// before took. An identical stored row is left alone; else the columns that differ of the
// line's first stored row are updated, or the row is inserted, at once, so that a row the
// table refuses fails the record writing it. Apply then deletes the stored rows no record
// wrote again. The voucher ends with exactly the rows that deleting all its rows and inserting
// them again gives (their rowids aside).
//
// Balances are not its business: the caller takes the stored ledger rows out before, and
// WriteLedgerRow posts the rows written, as for a full rewrite. Rows that another statement
// of the save deletes or adds meanwhile are left to it (dbStoredRows watches them).
class clsVoucherRowsRewrite
{
public:
    // The rewrite of the voucher's rows; null where the storage cannot follow the rows a save
    // changes (a company on a server), when the caller deletes the stored rows and writes them
    // all again, which leaves the same rows.
    static std::unique_ptr<clsVoucherRowsRewrite> Start(dbConnection& db, long code);
    ~clsVoucherRowsRewrite();
    clsVoucherRowsRewrite(const clsVoucherRowsRewrite&) = delete;
    clsVoucherRowsRewrite& operator=(const clsVoucherRowsRewrite&) = delete;

    // Whether the Trans2 row given belongs to the voucher rewritten.
    bool Holds(const modVoucherPosting::ColumnValues& values) const;
    // Writes one row of the voucher, or what differs of it, in the caller's transaction.
    void Write(const modVoucherPosting::ColumnValues& values);
    // Deletes the stored rows no Write took, before the commit. Throws dvError on failure.
    void Apply();

private:
    clsVoucherRowsRewrite(dbConnection& db, long code, std::unique_ptr<dbStoredRows> rows);

    dbConnection& m_db;
    long m_code = 0;
    std::unique_ptr<dbStoredRows> m_rows;
};
