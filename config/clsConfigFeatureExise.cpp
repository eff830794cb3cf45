#include "clsConfigFeatureExise.h"

clsConfigFeatureExise::clsConfigFeatureExise() : clsConfigFeatureRow("clsConfigFeatureExise", 5)
{
    ResetToDefaults();
}

std::vector<clsRecordColumn> clsConfigFeatureExise::Columns()
{
    using namespace RecordRange;
    return {
        {"SL1", m_exiseRegNo, QString()},
        {"SL2", m_eccCode, QString()},
        {"SL3", m_pLANo, QString()},
        {"SL4", m_range, QString()},
        {"SL5", m_rangeAddress, QString()},
        {"SL6", m_devision, QString()},
        {"SL7", m_devisionAddress, QString()},
        {"SL8", m_collectorate, QString()},
        {"B24", m_enableAED, false},
        {"I4", m_aED_SEDCode, 0, ByteMin, ByteMax},
    };
}
