#pragma once
#include "clsMasterRecord.h"

#include <memory>
#include <vector>

// One sales-tax form (the statutory forms "C", "D" and the like that a dealer issues or
// receives): a Master row of type 12 with its print name and registration type FormType (S1,
// "Local" or "Centerl" as the list offers them, or empty). Its rows carry no audit stamps.
//
// A delete is refused while a sale or purchase type issues or receives the form, or a form
// voucher (Trans8) records it ("Form Name Can't Deleted" and the first such use).
class clsMasterForms : public clsMasterRecord
{
public:
    clsMasterForms();

    const QString& FormType() const { return m_formType; }
    void setFormType(const QString& value) { m_formType = value; }

    // Every form in name order, each with Code, Name1, PrintName and System. Empty when no
    // company is open or the reading failed.
    std::vector<std::shared_ptr<clsMasterForms>> GetState();

protected:
    std::vector<clsRecordColumn> KindColumns() override;
    bool KeepsAuditStamps() const override { return false; }
    QString KindDependantsRefusal() override;

private:
    QString m_formType;
};
