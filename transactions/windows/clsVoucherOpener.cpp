#include "clsVoucherOpener.h"

#include "modWindowRights.h"

bool clsVoucherOpener::AskRight()
{
    const int type = m_formType != 0 ? m_formType : DefaultType();
    if (type == 0)
        return true;
    const bool stored = m_invoiceCode != 0 && !m_secondCopy;
    return modWindowRights::MayVoucher(type, stored ? modWindowRights::Action::Modify : modWindowRights::Action::Add);
}
