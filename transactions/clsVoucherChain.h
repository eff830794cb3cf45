#pragma once
#include <memory>

class dbConnection;
class dbGroupTransaction;

// The one group transaction of a voucher's save: the header opens it, the entry window's
// handlers of the header's Saved save the item lines and the bill sundries inside it, and it
// commits only when every record of the chain wrote all its rows. A record of the chain
// that fails (its own rows already rolled back) marks the chain failed, and the header
// then rolls back everything, its own row and balances included.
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
    // Commits when no record failed; otherwise rolls back. True when committed.
    bool Finish();
    void Rollback();

private:
    std::unique_ptr<dbGroupTransaction> m_group;
    clsVoucherChain* m_outer = nullptr;
    bool m_failed = false;
};
