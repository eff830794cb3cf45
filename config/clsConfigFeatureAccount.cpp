#include "clsConfigFeatureAccount.h"

clsConfigFeatureAccount::clsConfigFeatureAccount() : clsConfigFeatureRow("clsConfigFeatureAccount", 5)
{
    ResetToDefaults();
}

std::vector<clsRecordColumn> clsConfigFeatureAccount::Columns()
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
