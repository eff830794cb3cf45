#include "clsAuditStamps.h"

#include "clsCompany.h"

void clsAuditStamps::Stamp()
{
    QDateTime now = QDateTime::currentDateTime();
    now.setTime(QTime(now.time().hour(), now.time().minute(), now.time().second()));
    const clsCompany* company = OpenCompany();
    m_createdBy = m_modifiedBy = company ? company->UserMaster().Name1() : QString();
    m_creationTime = m_modificationTime = now;
}

void clsAuditStamps::AddColumns(std::vector<clsRecordColumn>& columns)
{
    columns.push_back(clsRecordColumn("CreatedBy", m_createdBy).WrittenOn(clsRecordColumn::OnInsert));
    columns.push_back(clsRecordColumn("CreationTime", m_creationTime).WrittenOn(clsRecordColumn::OnInsert));
    columns.push_back(clsRecordColumn("ModifiedBy", m_modifiedBy).WrittenOn(clsRecordColumn::OnUpdate));
    columns.push_back(clsRecordColumn("ModificationTime", m_modificationTime).WrittenOn(clsRecordColumn::OnUpdate));
}
