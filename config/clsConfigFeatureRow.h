#pragma once
#include "clsRecord.h"

// A settings record in a row of table Config, keyed by RecType and Type (the feature row
// 5, 0 shared by five records; the voucher-entry row 6, 0). Each record owns only its own
// columns of the shared row.
class clsConfigFeatureRow : public clsRecord
{
protected:
    clsConfigFeatureRow(const char* objectName, int recType, int type = 0);

    std::vector<clsRecordColumn> KeyColumns() override;

private:
    int m_recType;
    int m_type;
};
