#include "clsConfigFeatureSalesTax.h"

#include "adoUtils.h"
#include "clsConstants.h"
#include "clsDataManager.h"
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

bool clsConfigFeatureSalesTax::WriteSideRows(bool inserted)
{
    Q_UNUSED(inserted);
    if (!m_enableVAT)
        return true;
    // A new company's default accounts start outside the VAT reports, so a return made from
    // them would show no tax. An account someone has saved since (its stamp raised) keeps what
    // was chosen for it.
    const clsConstants& c = DataManager().Constants();
    return DataManager().Ado().Execute(
        QStringLiteral("UPDATE Master SET B3 = -1 WHERE MasterType = 2 AND Code IN (?, ?, ?) "
                       "AND (B3 Is Null Or B3 = 0) AND (Stamp Is Null Or Stamp = 0)"),
        {int(c.ACCOUNT_MASTER_SALES()), int(c.ACCOUNT_MASTER_PURCHASE()), int(c.ACCOUNT_MASTER_LOCAL_SALES_TAX())});
}
