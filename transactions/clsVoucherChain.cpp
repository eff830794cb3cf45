#include "clsVoucherChain.h"

#include "db/dbGroupTransaction.h"

namespace {

clsVoucherChain* g_current = nullptr;

} // namespace

clsVoucherChain::clsVoucherChain(dbConnection& connection)
    : m_group(std::make_unique<dbGroupTransaction>(connection)), m_outer(g_current)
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

bool clsVoucherChain::Finish()
{
    if (m_failed) {
        Rollback();
        return false;
    }
    m_group->commit();
    return true;
}

void clsVoucherChain::Rollback()
{
    m_failed = true;
    m_group->rollback();
    // A chain opened inside another one's transaction fails that one too.
    if (m_outer)
        m_outer->m_failed = true;
}
