#include "clsConfigGridSetting.h"

clsConfigGridSetting::clsConfigGridSetting() : clsRecord("clsConfigGridSetting", "GridConfig", RowKind::RowSet) {}

std::vector<clsRecordColumn> clsConfigGridSetting::KeyColumns()
{
    return {{"Code", m_code}, {"SubCode", m_subCode}};
}

std::vector<clsRecordColumn> clsConfigGridSetting::Columns()
{
    return {{"CM1", m_colNumber}, {"D1", m_colWidth}};
}
