#pragma once
#include "modVoucherPosting.h"

#include <memory>

class dbConnection;
class dbGroupTransaction;
class clsVoucherRowsRewrite;

// The one group transaction of a voucher's save: the header opens it, the entry window's
// handlers of the header's Saved save the item lines and the bill sundries inside it, and it
// commits only when every record of the chain wrote all its rows. A record of the chain
// that fails (its own rows already rolled back) marks the chain failed, and the header
// then rolls back everything, its own row and balances included.
//
// The groups the records open inside it are taken into it rather than made savepoints: a
// savepoint would copy every page the rows touch into the statement journal, encrypted, on
// every save, to undo a part that the chain undoes whole anyway. A part that rolls back
// without marking the chain failed still fails it: the commit refuses and keeps nothing.
//
// Chains do not nest across companies or threads: the program saves one voucher at a time.
class clsVoucherChain
{
public:
    explicit clsVoucherChain(dbConnection& connection);
    ~clsVoucherChain();
    clsVoucherChain(const clsVoucherChain&) = delete;
    clsVoucherChain& operator=(const clsVoucherChain&) = delete;

    // Marks the chain being saved failed; nothing when no chain is open.
    static void FailCurrent();
    bool Failed() const { return m_failed; }
    // A modified voucher's rows written again inside the chain being saved are compared with
    // its stored rows (clsVoucherRowsRewrite): only the differences are written, and Finish
    // deletes the stored rows no record wrote again before the commit. False when no chain is
    // open, or where the storage cannot follow the rows a save changes (clsVoucherRowsRewrite::
    // Start): the caller then deletes the stored rows itself.
    static bool StartRewrite(dbConnection& connection, long code);
    // The rewrite of the open chains that takes a Trans2 row; null when none does.
    static clsVoucherRowsRewrite* RewriteOf(const modVoucherPosting::ColumnValues& row);
    // The rewrite's left-over rows deleted now, inside the transaction, so that the voucher
    // reads as it will be committed; nothing after a failure or when done already.
    void Settle();
    // Commits when no record failed (the rewrite's left-over rows deleted first); otherwise
    // rolls back. True when committed; throws when those rows cannot be deleted.
    bool Finish();
    void Rollback();

private:
    std::unique_ptr<dbGroupTransaction> m_group;
    std::unique_ptr<clsVoucherRowsRewrite> m_rewrite;
    clsVoucherChain* m_outer = nullptr;
    bool m_failed = false;
};
