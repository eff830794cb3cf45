#pragma once
#include "clsMasterClassification.h"

#include <memory>
#include <vector>

// A category of customers (a Master row of type 108, named by a customer's CM1), kept as the
// classifications are: name, alias, print name and discontinued switch; refused a delete
// while customers are sorted into it. The kind is CategoryType (108 unless a caller says
// otherwise).
//
// CreateItemMaster adds a stock item with its opening row, for the creation of several items
// at once from a list of names.
class clsMasterCategory : public clsMasterClassification
{
public:
    clsMasterCategory();

    int CategoryType() const { return MasterType(); }
    void setCategoryType(int value) { setMasterKind(value); }

    // The categories of the kind in name order, with Code, Name1, AliasName and PrintName.
    // Empty when no company is open or the reading failed.
    std::vector<std::shared_ptr<clsMasterCategory>> GetState();

    // Writes item strName1 under group lngParentGrpCode (path strParentGrpString) with its
    // unit, sole number, classifications and sale price, and its empty opening row of the
    // working year, both or neither. Code is then the item's code. False (reported) when no
    // company is open or a statement failed; the caller makes sure the name is new.
    bool CreateItemMaster(const QString& strName1, long lngParentGrpCode, const QString& strParentGrpString,
                          long lngUnitCode, long lngSoleNumberCode, long lngDepartmentCode,
                          long lngProductBrandCode, long lngProductTypeCode, long lngProductStyleCode,
                          double dblSalesPrice);
};
