#pragma once
#include "clsConfigRecord.h"

// A settings record in a row of table Config, keyed by RecType and Type (the feature row
// 5, 0 shared by five records; the voucher-entry row 6, 0).
class clsConfigFeatureRow : public clsConfigRecord
{
protected:
    clsConfigFeatureRow(const char* objectName, int recType, int type = 0);

    void AddKeyCondition(clsSmartSQL& sql) const override;
    void AddKeyFields(QStringList& fields, QVariantList& values) const override;

private:
    int m_recType;
    int m_type;
};
