#pragma once
#include "modVoucherPosting.h"

#include <QHash>
#include <QSet>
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
// rows of its line (same VchCode, RecType and SrNumber) that no row written before took:
// every column, the columns it does not give at their defaults, texts exactly (not without
// regard to case). An identical stored row is left alone; else the columns that differ of
// the line's first stored row are updated, or the row is inserted, at once, so that a row the
// table refuses fails the record writing it. Apply then deletes the stored rows no record
// wrote again. The voucher ends with exactly the rows that deleting all its rows and inserting
// them again gives (their rowids aside).
//
// Balances are not its business: the caller takes the stored ledger rows out before, and
// WriteLedgerRow posts the rows written, as for a full rewrite. Rows that another statement
// of the save deletes or adds meanwhile are left to it: the rewrite watches every row the
// connection deletes or inserts in Trans2 while it lives, so a stored row another record
// deleted is no longer the voucher's, and a row inserted meanwhile, even one that took the
// rowid of a row deleted before it, is never taken for a stored row and never deleted by Apply.
class clsVoucherRowsRewrite
{
public:
    clsVoucherRowsRewrite(dbConnection& db, long code);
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
    sqlite3_stmt* CompareStatement(const modVoucherPosting::ColumnValues& values, QVariantList& params);
    int ColumnIndex(const char* column) const;
    std::vector<qint64> StoredRowIds();
    // The connection's row hook: a Trans2 row deleted or inserted is no longer a stored row.
    static void RowChanged(void* self, int operation, const char* database, const char* table, qint64 rowid);

    dbConnection& m_db;
    long m_code = 0;
    // Trans2's columns in their order, with their types and defaults (SQL text, empty: NULL).
    QStringList m_columns;
    std::vector<QString> m_defaults;
    std::vector<bool> m_dates;
    std::vector<bool> m_yesNo;
    // The voucher's rows as stored when the rewrite began, and those a written row took.
    QSet<qint64> m_stored;
    QSet<qint64> m_taken;
    QHash<QString, sqlite3_stmt*> m_statements;
    // The row hook's owner before this rewrite (a rewrite of an outer chain), told in turn.
    void* m_outerHook = nullptr;
};
