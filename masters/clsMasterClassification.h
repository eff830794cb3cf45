#pragma once
#include "MasterKind.h"
#include "clsMasterRecord.h"

#include <memory>
#include <vector>

// A classification of items: a department (type 104), a brand or manufacturing company (101),
// a product type (102) or a product style (103), each a Master row that items name by its code
// (CM6, CM7, CM8 and CM9 of the item row). The kinds differ only by the columns they keep and
// the words of their refusal, which the table of kinds in the .cpp holds:
//
//   department   name, discontinued
//   brand        name, alias, print name, discount (D1), sale discount (D2), salesman
//                commission (D3), discontinued
//   product type name, alias, print name, discount (D1), discontinued
//   product style name, alias, discontinued
//   region       name, alias, discontinued (type 105: a customer's city or area)
//   category     name, alias, print name, discontinued (type 108: a customer's category)
//
// A delete is refused while any item names the master (a region or a category: while any
// customer does, in CM4 or CM1). Several copies may hold one master
// at once: the master record's stamp refuses a save over a change made meanwhile, so nothing
// is held between a load and a save.
class clsMasterClassification : public clsMasterRecord
{
public:
    bool DiscontinueMaster() const { return m_discontinueMaster; }
    void setDiscontinueMaster(bool value) { m_discontinueMaster = value; }
    // Percentages, stored as given (no range applies).
    double Discount() const { return m_discount; }
    void setDiscount(double value) { m_discount = value; }
    double SaleDiscount() const { return m_saleDiscount; }
    void setSaleDiscount(double value) { m_saleDiscount = value; }
    double SalesManCommission() const { return m_salesManCommission; }
    void setSalesManCommission(double value) { m_salesManCommission = value; }

    // The item column that names a master of the kind (CM6 for departments).
    static QString ItemColumn(int masterType);

protected:
    clsMasterClassification(const char* objectName, int masterType);
    // For a class that serves several kinds of categories.
    using clsMasterRecord::setMasterKind;

    std::vector<clsRecordColumn> KindColumns() override;
    QString KindDependantsRefusal() override;

    // One master of a list: the columns the kind keeps, the others empty.
    struct StateRow
    {
        long code = 0;
        QString name;
        QString alias;
        QString printName;
        double percentages[3] = {0, 0, 0};
    };
    // The masters of the kind in name order. False when no company is open or the reading
    // failed.
    bool ReadState(const std::function<void(const StateRow&)>& add);

private:
    bool m_discontinueMaster = false;
    double m_discount = 0;
    double m_saleDiscount = 0;
    double m_salesManCommission = 0;
};

// The four kinds, by their own names. GetState: the masters of the kind in name order (empty
// when no company is open or the reading failed).
template <int Type, const char* Object> class clsMasterClassificationKind : public clsMasterClassification
{
public:
    clsMasterClassificationKind() : clsMasterClassification(Object, Type) {}

    std::vector<std::shared_ptr<clsMasterClassificationKind>> GetState()
    {
        std::vector<std::shared_ptr<clsMasterClassificationKind>> rows;
        const bool read = ReadState([&rows](const StateRow& row) {
            auto copy = std::make_shared<clsMasterClassificationKind>();
            copy->setCode(row.code);
            copy->setName1(row.name);
            copy->setAliasName(row.alias);
            copy->setDiscount(row.percentages[0]);
            copy->setSaleDiscount(row.percentages[1]);
            copy->setSalesManCommission(row.percentages[2]);
            rows.push_back(std::move(copy));
        });
        if (!read)
            rows.clear();
        return rows;
    }
};

namespace clsMasterClassificationNames {
inline constexpr char Department[] = "clsMasterDepartment";
inline constexpr char ProductCompany[] = "clsMasterProductCompany";
inline constexpr char ProductType[] = "clsMasterProductType";
inline constexpr char ProductStyle[] = "clsMasterProductStyle";
inline constexpr char Region[] = "clsMasterRegion";
} // namespace clsMasterClassificationNames

using clsMasterDepartment =
    clsMasterClassificationKind<MasterKind::Department, clsMasterClassificationNames::Department>;
using clsMasterProductCompany =
    clsMasterClassificationKind<MasterKind::Brand, clsMasterClassificationNames::ProductCompany>;
using clsMasterProductType =
    clsMasterClassificationKind<MasterKind::ProductType, clsMasterClassificationNames::ProductType>;
using clsMasterProductStyle =
    clsMasterClassificationKind<MasterKind::ProductStyle, clsMasterClassificationNames::ProductStyle>;
using clsMasterRegion = clsMasterClassificationKind<MasterKind::Region, clsMasterClassificationNames::Region>;
