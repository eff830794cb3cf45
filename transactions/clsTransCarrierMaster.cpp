/*
 * Adds the second narration to the columns the invoice header saves and loads.
 */
#include "clsTransCarrierMaster.h"

#include "db/dbRecordset.h"

QString clsTransCarrierMaster::ObjectName() const
{
    return QStringLiteral("clsTransCarrierMaster");
}

void clsTransCarrierMaster::AddKindColumns(modVoucherPosting::ColumnValues& columns) const
{
    columns.emplace_back("Narration2", m_longNarration);
}

void clsTransCarrierMaster::LoadKindColumns(const dbRecordset* row)
{
    // Without a row the text is emptied, so no earlier narration stays.
    m_longNarration = row ? row->Value("Narration2").toString() : QString();
}
