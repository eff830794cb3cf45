#include "clsMasterForms.h"

#include "MasterKind.h"
#include "db/dbRecordset.h"

namespace {

const char* const kObject = "clsMasterForms";

} // namespace

clsMasterForms::clsMasterForms() : clsMasterRecord(kObject, MasterKind::SalesTaxForm) {}

std::vector<clsRecordColumn> clsMasterForms::KindColumns()
{
    return {PrintNameColumn(), {"S1", m_formType}};
}

QString clsMasterForms::KindDependantsRefusal()
{
    const QString code = QString::number(Code());
    return FirstUse(
        "Form Name Can't Deleted",
        {
            // Only the types keep forms in CM1 and CM2: other kinds hold numbers of their own
            // there (an account its credit days), which may equal a form's code.
            {QStringLiteral("Master"),
             QStringLiteral("MasterType IN (%1, %2) AND (CM1 = %3 OR CM2 = %3)")
                 .arg(MasterKind::SaleType)
                 .arg(MasterKind::PurchaseType)
                 .arg(code),
             "Form Used In Sales/Purchase Type"},
            {QStringLiteral("Trans8"), QStringLiteral("FormCode = ") + code, "Form Used In Transactions"},
        });
}

std::vector<std::shared_ptr<clsMasterForms>> clsMasterForms::GetState()
{
    std::vector<std::shared_ptr<clsMasterForms>> forms;
    const bool read = ReadList(
        ObjectName(),
        QStringLiteral("SELECT M.Code, M.Name, M.PrintName, M.B1 FROM Master AS M WHERE M.MasterType = ?"),
        {MasterKind::SalesTaxForm}, QString(), [&](const dbRecordset& row) {
            auto form = std::make_shared<clsMasterForms>();
            form->setCode(long(row.Value(0).toLongLong()));
            form->setName1(Text(row.Value(1)));
            form->setPrintName(Text(row.Value(2)));
            form->setSystem(row.Value(3).toBool());
            forms.push_back(std::move(form));
        });
    if (!read)
        forms.clear();
    return forms;
}
