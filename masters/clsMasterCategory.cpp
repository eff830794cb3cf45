/*
 * Lists the categories of one kind and, separately, creates stock items with their opening rows.
 * The listing goes through the base class's ReadState and turns each row into an object of its
 * own. Item creation bypasses the record's save and writes directly to Master and Trans21 in one
 * group, then leaves the new item's code in this object.
 */
#include "clsMasterCategory.h"

#include "CodeString.h"
#include "clsCompany.h"
#include "clsConfigFeatureInventory.h"
#include "clsDataManager.h"
#include "clsError.h"
#include "clsMaster.h"
#include "db/dbConnection.h"
#include "db/dbGroupTransaction.h"

#include <QDateTime>

namespace {

const char* const kObject = "clsMasterCategory";

// The item's tax type (I4) from the company's inventory setting; another text is taxable.
int ItemTaxType()
{
    // The setting is compared exactly, including case; with no company or no inventory settings
    // the text is empty and the result is 1.
    const clsCompany* company = OpenCompany();
    const auto inventory = company ? company->ConfigInventory() : nullptr;
    const QString type = inventory ? inventory->ItemTaxType() : QString();
    if (type == QLatin1String("Tax Paid"))
        return 2;
    if (type == QLatin1String("Tax Free"))
        return 3;
    return 1;
}

} // namespace

clsMasterCategory::clsMasterCategory() : clsMasterClassification(kObject, MasterKind::CustomerCategory) {}

std::vector<std::shared_ptr<clsMasterCategory>> clsMasterCategory::GetState()
{
    std::vector<std::shared_ptr<clsMasterCategory>> rows;
    const int kind = CategoryType();
    const bool read = ReadState([&rows, kind](const StateRow& row) {
        auto copy = std::make_shared<clsMasterCategory>();
        // A new object starts as CustomerCategory, so the kind being listed has to be handed on to
        // each copy.
        copy->setCategoryType(kind);
        copy->setCode(row.code);
        copy->setName1(row.name);
        copy->setAliasName(row.alias);
        copy->setPrintName(row.printName);
        rows.push_back(std::move(copy));
    });
    // A reading that breaks off halfway may have added rows already; they are dropped so that a
    // caller never gets part of a list.
    if (!read)
        rows.clear();
    return rows;
}

bool clsMasterCategory::CreateItemMaster(const QString& strName1, long lngParentGrpCode,
                                         const QString& strParentGrpString, long lngUnitCode,
                                         long lngSoleNumberCode, long lngDepartmentCode, long lngProductBrandCode,
                                         long lngProductTypeCode, long lngProductStyleCode, double dblSalesPrice)
{
    try {
        dbConnection* db = clsMaster::CompanyDb();
        const clsCompany* company = OpenCompany();
        if (!db || !company)
            return false;
        // Both inserts belong to this group: an exception in either one skips the commit and ends
        // in the handler below.
        dbGroupTransaction group(*db);
        // The highest code is taken over masters of all types, because Master rows are looked up
        // by Code alone. With 57 as the highest the item gets 58; in an empty table Max is null,
        // which converts to 0 and gives 1.
        const qlonglong code = db->scalar(QStringLiteral("SELECT Max(Code) FROM Master")).toLongLong() + 1;
        // The path includes the item's own code, so the code must be known before the row is
        // written.
        const QString path = CodeString::Path(strParentGrpString, code);
        // The values follow the column list by position. Alias is a literal and takes no value,
        // and the name is passed twice, for Name and PrintName.
        db->execute(QStringLiteral("INSERT INTO Master (CreatedBy, CreationTime, Code, MasterType, Name, Alias, "
                                   "PrintName, ParentGrp, CodeString, CM1, CM5, CM6, CM7, CM8, CM9, D3, I4) "
                                   "VALUES (?, ?, ?, ?, ?, '', ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                    {company->UserMaster().Name1(), QDateTime::currentDateTime(), code, MasterKind::Item, strName1,
                     strName1, qlonglong(lngParentGrpCode), path, qlonglong(lngUnitCode),
                     qlonglong(lngSoleNumberCode), qlonglong(lngDepartmentCode), qlonglong(lngProductBrandCode),
                     qlonglong(lngProductTypeCode), qlonglong(lngProductStyleCode), dblSalesPrice, ItemTaxType()});
        db->execute(QStringLiteral("INSERT INTO Trans21 (MasterCode, MasterType, S1, S2, D1, D14, D15) "
                                   "VALUES (?, ?, ?, ?, 0, 0, 0)"),
                    {code, MasterKind::Item, company->CurrentYear(), OpeningKind()});
        group.commit();
        // Set only after the commit, so a failed creation leaves the object's previous code in
        // place.
        setCode(long(code));
        return true;
    } catch (...) {
        DataManager().Error().ErrorHandler(QString::fromLatin1(kObject), QStringLiteral("CreateItemMaster"));
    }
    return false;
}
