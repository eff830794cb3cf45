#include "clsConfigFeatureRow.h"

clsConfigFeatureRow::clsConfigFeatureRow(const char* objectName, int recType, int type)
    : clsRecord(objectName, "Config", RowKind::Settings), m_recType(recType), m_type(type)
{
}

std::vector<clsRecordColumn> clsConfigFeatureRow::KeyColumns()
{
    return {clsRecordColumn::Fixed("RecType", m_recType), clsRecordColumn::Fixed("Type", m_type)};
}
