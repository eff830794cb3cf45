#include "clsVoucherChain.h"

#include "clsVoucherRowsRewrite.h"
#include "db/dbConnection.h"
#include "db/dbGroupTransaction.h"

namespace {

clsVoucherChain* g_current = nullptr;

} // namespace

clsVoucherChain::clsVoucherChain(dbConnection& connection)
    : m_group(std::make_unique<dbGroupTransaction>(connection, dbGroupTransaction::Nested::Joined)),
      m_outer(g_current)
{
    g_current = this;
}

clsVoucherChain::~clsVoucherChain()
{
    g_current = m_outer;
}

void clsVoucherChain::FailCurrent()
{
    if (g_current)
        g_current->m_failed = true;
}

bool clsVoucherChain::StartRewrite(dbConnection& connection, long code)
{
    // Where the rows a save changes cannot be followed, the caller deletes the stored rows and
    // writes them all again, which leaves the same rows.
    if (!g_current)
        return false;
    g_current->m_rewrite = clsVoucherRowsRewrite::Start(connection, code);
    return g_current->m_rewrite != nullptr;
}

clsVoucherRowsRewrite* clsVoucherChain::RewriteOf(const modVoucherPosting::ColumnValues& row)
{
    for (clsVoucherChain* chain = g_current; chain; chain = chain->m_outer)
        if (chain->m_rewrite && chain->m_rewrite->Holds(row))
            return chain->m_rewrite.get();
    return nullptr;
}

bool clsVoucherChain::Finish()
{
    if (m_failed) {
        Rollback();
        return false;
    }
    Settle();
    m_group->commit();
    return true;
}

void clsVoucherChain::Settle()
{
    if (m_failed || !m_rewrite)
        return;
    // Applied once; a failure leaves the chain to roll back.
    const std::unique_ptr<clsVoucherRowsRewrite> rewrite = std::move(m_rewrite);
    rewrite->Apply();
}

void clsVoucherChain::Rollback()
{
    m_failed = true;
    m_rewrite.reset();
    m_group->rollback();
    // A chain opened inside another one's transaction fails that one too.
    if (m_outer)
        m_outer->m_failed = true;
}
