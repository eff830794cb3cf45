#include "clsConfigFeatureSalesTax.h"

#include "modConfigData.h"

clsConfigFeatureSalesTax::clsConfigFeatureSalesTax() : clsConfigFeatureRow("clsConfigFeatureSalesTax", 5)
{
    ResetToDefaults();
}

std::vector<clsRecordColumn> clsConfigFeatureSalesTax::Columns()
{
    using namespace RecordRange;
    return {
        {"S7", m_rSTRegNumber, QString()},
        {"S8", m_cSTRegNumber, QString()},
        {"B25", m_enableVAT, false},
        {"S9", m_tinNumber, QString()},
        {"S10", m_serviceTaxNumber, QString()},
        {"B50", m_sepTaxColumn, false},
        {"L1", m_taxAccountCode, 0, LongMin, LongMax},
        {"B51", m_mRPIncludeTax, false},
    };
}

void clsConfigFeatureSalesTax::AfterLoad()
{
    m_taxAccountName = modConfigData::AccountName(m_taxAccountCode);
}
