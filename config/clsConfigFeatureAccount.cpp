#include "clsConfigFeatureAccount.h"

clsConfigFeatureAccount::clsConfigFeatureAccount() : clsConfigFeatureRow("clsConfigFeatureAccount", 5)
{
    ResetToDefaults();
}

std::vector<clsConfigColumn> clsConfigFeatureAccount::Columns()
{
    return {
        {"B3", m_billByBill, false},
        {"B4", m_creditLimit, false},
        {"B5", m_targets, false},
        {"B6", m_costCenters, false},
        {"B7", m_budgets, false},
        {"B8", m_brockerWiseReport, false},
        {"B9", m_royaltyCalculation, false},
        {"B10", m_companyActDeperation, false},
        {"B11", m_vchNoBySeries, false},
        {"B31", m_maintainVoucherSeries, false},
        {"B32", m_maintainSalesPurchType, true},
        {"B33", m_maintainSalesPurchVoucher, false},
        {"B35", m_debitCreditNotes, false},
        {"B42", m_sundryAddressDetail, true},
    };
}

bool* clsConfigFeatureAccount::SwitchMember(int index)
{
    bool* members[] = {&m_billByBill,    &m_creditLimit,        &m_targets,
                       &m_costCenters,   &m_budgets,            &m_brockerWiseReport,
                       &m_royaltyCalculation, &m_companyActDeperation, &m_vchNoBySeries,
                       &m_maintainVoucherSeries, &m_maintainSalesPurchType, &m_maintainSalesPurchVoucher,
                       &m_debitCreditNotes, &m_sundryAddressDetail};
    return index >= 1 && index <= 14 ? members[index - 1] : nullptr;
}

bool clsConfigFeatureAccount::Switch(int index) const
{
    const bool* member = const_cast<clsConfigFeatureAccount*>(this)->SwitchMember(index);
    return member && *member;
}

void clsConfigFeatureAccount::setSwitch(int index, bool v)
{
    if (bool* member = SwitchMember(index))
        *member = v;
}
