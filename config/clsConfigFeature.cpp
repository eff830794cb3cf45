#include "clsConfigFeature.h"

#include "dvError.h"

clsConfigFeature::clsConfigFeature() : clsConfigFeatureRow("clsConfigFeature", 5)
{
    ResetToDefaults();
}

void clsConfigFeature::setCurrencyDecimalPlace(const QString& v)
{
    bool ok = false;
    const int number = v.trimmed().toInt(&ok);
    if (!ok)
        throw dvError(13, QStringLiteral("Type mismatch"), QStringLiteral("clsConfigFeature"));
    m_currencyDecimalPlace = number;
}

std::vector<clsRecordColumn> clsConfigFeature::Columns()
{
    using namespace RecordRange;
    return {
        {"S1", m_currencySymbol, QStringLiteral("Rs.")},
        {"S2", m_currencyString, QStringLiteral("Rupees")},
        {"S3", m_currencySubString, QStringLiteral("Paisa")},
        {"S4", m_formatDisplayNumber, QStringLiteral("9,99,999.00")},
        {"S5", m_dateFormat, QStringLiteral("DD/MM/YYYY")},
        {"S6", m_dateSeperator, QStringLiteral("-")},
        {"I1", m_currencyDecimalPlace, 2, 0, 9},
        {"B1", m_enableExcise, false},
        {"B2", m_enableTDS, false},
        {"B41", m_enableAutoBackup, true},
        {"I5", m_linePerPage, 67, MinLinePerPage, IntMax},
        {"I6", m_linePerPage1, 36, 0, IntMax},
        {"SL12", m_businessType, QString()},
        {"SL11", m_printingMode, QStringLiteral("DOS")},
        {"I8", m_autoBackupTime, 0, 0, IntMax},
    };
}

QString clsConfigFeature::CheckValues()
{
    if (m_linePerPage < MinLinePerPage)
        return QStringLiteral("Rows Print Per Page Must Be At Least 2");
    return QString();
}
