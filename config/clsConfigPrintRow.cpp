/*
 * Builds the two-part key afresh on each call, so a changed code or type counts from the next call
 * on.
 */
#include "clsConfigPrintRow.h"

clsConfigPrintRow::clsConfigPrintRow(const char* objectName, long configCode, long vchType)
    : clsRecord(objectName, "PrintConfig", RowKind::Settings), m_configCode(configCode), m_vchType(vchType)
{
}

std::vector<clsRecordColumn> clsConfigPrintRow::KeyColumns()
{
    return {clsRecordColumn::Fixed("MasterCode", qint64(m_configCode)),
            clsRecordColumn::Fixed("MasterType", qint64(m_vchType))};
}
