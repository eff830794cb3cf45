#include "clsConfigFeatureRow.h"

#include "clsSmartSQL.h"

clsConfigFeatureRow::clsConfigFeatureRow(const char* objectName, int recType, int type)
    : clsConfigRecord(objectName, "Config"), m_recType(recType), m_type(type)
{
}

void clsConfigFeatureRow::AddKeyCondition(clsSmartSQL& sql) const
{
    sql.AddWhereClauseSimple(QStringLiteral("RecType"), m_recType);
    sql.AddWhereClauseSimple(QStringLiteral("Type"), m_type);
}

void clsConfigFeatureRow::AddKeyFields(QStringList& fields, QVariantList& values) const
{
    fields << QStringLiteral("RecType") << QStringLiteral("Type");
    values << m_recType << m_type;
}
