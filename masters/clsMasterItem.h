#pragma once
#include "clsMasterRecord.h"

#include <QStringList>
#include <memory>
#include <vector>

// One item (a stock article): a Master row of type 6 under an item group, with the codes of
// its unit, sole, department, brand, product type and product style (a load looks their
// names up), its bar code (I5, a 32-bit number, 0 for none) and its opening quantity and
// value of the working financial year.
//
// The opening lives in the year's "OPBAL" row of Trans21: quantity in D1, value in D15, and
// D14 the year's running total, moved by every change of the quantity. A save writes the
// item, the group and unit remembered for the next new item ("LastEntry", "ItemAddGrpName"
// and "ItemAddUnitName") and that row in one transaction: all of them or none. The item's
// prices, tax rates and levels, in other columns of the same row, are clsMasterItemInfo's
// and never written here (its D1 and D2 are the tax rates).
//
// A delete is refused while a stock, approval adjustment or order line uses the item; it
// removes with the item its balance rows and its opening stock lines by shade and size
// (Trans22) of every year and its description lines (DetailInfo of detail type 6), so that a
// code used again inherits nothing.
class clsMasterItem : public clsMasterRecord
{
public:
    clsMasterItem();

    long UnitCode() const { return m_unitCode; }
    void setUnitCode(long value) { m_unitCode = value; }
    const QString& UnitName() const { return m_unitName; }
    void setUnitName(const QString& value) { m_unitName = value; }
    double OpeningBalance() const { return m_openingBalance; }
    void setOpeningBalance(double value) { m_openingBalance = value; }
    double OpeningValue() const { return m_openingValue; }
    void setOpeningValue(double value) { m_openingValue = value; }
    long SoleNumberCode() const { return m_soleNumberCode; }
    void setSoleNumberCode(long value) { m_soleNumberCode = value; }
    const QString& SoleNumberName() const { return m_soleNumberName; }
    void setSoleNumberName(const QString& value) { m_soleNumberName = value; }
    long BarCode() const { return m_barCode; }
    void setBarCode(long value) { m_barCode = value; }
    long DepartmentCode() const { return m_departmentCode; }
    void setDepartmentCode(long value) { m_departmentCode = value; }
    const QString& DepartmentName() const { return m_departmentName; }
    void setDepartmentName(const QString& value) { m_departmentName = value; }
    long ProductBrandCode() const { return m_productBrandCode; }
    void setProductBrandCode(long value) { m_productBrandCode = value; }
    const QString& ProductBrandName() const { return m_productBrandName; }
    void setProductBrandName(const QString& value) { m_productBrandName = value; }
    long ProductTypeCode() const { return m_productTypeCode; }
    void setProductTypeCode(long value) { m_productTypeCode = value; }
    const QString& ProductTypeName() const { return m_productTypeName; }
    void setProductTypeName(const QString& value) { m_productTypeName = value; }
    long ProductStyleCode() const { return m_productStyleCode; }
    void setProductStyleCode(long value) { m_productStyleCode = value; }
    const QString& ProductStyleName() const { return m_productStyleName; }
    void setProductStyleName(const QString& value) { m_productStyleName = value; }
    bool DiscontinueMaster() const { return m_discontinueMaster; }
    void setDiscontinueMaster(bool value) { m_discontinueMaster = value; }
    // Serial numbers are recorded for the item.
    bool ItemSerailNumber() const { return m_itemSerailNumber; }
    void setItemSerailNumber(bool value) { m_itemSerailNumber = value; }
    // Read by the invoice lines; kept as loaded (0 for a new item).
    int CaluclationOn() const { return m_caluclationOn; }
    void setCaluclationOn(int value) { m_caluclationOn = value; }
    double PriceFactor() const { return m_priceFactor; }
    void setPriceFactor(double value) { m_priceFactor = value; }

    // The items in name order, those under the code path strParentCodeStr when it is not
    // empty, each with Code, Name1, AliasName, UnitName, ParentGrpCode, ParentGrpName,
    // CodeString, OpeningBalance and OpeningValue (0 without a row for the year) and BarCode.
    // Empty when no company is open or the reading failed.
    std::vector<std::shared_ptr<clsMasterItem>> GetState(const QString& strParentCodeStr);

    // Renames every item whose brand, product type and product style are all there to their
    // three parts (each its alias, or its name when the alias is empty) joined by spaces, in
    // Name and PrintName, in one transaction (all of them or none); an item whose new name is
    // too long for the column, or is a name another item holds or gets, keeps its own (see
    // NameClashes). The number of items whose names are duplicates afterwards.
    long UpdateItemNames();
    // How many items UpdateItemNames would rename now; -1 when it cannot tell.
    long ItemNameChanges();
    // The names of the items the last UpdateItemNames left as they were because their new
    // name clashed with another item's, in code order.
    const QStringList& NameClashes() const { return m_nameClashes; }
    // Puts the unit into the item's stock, approval adjustment and order lines of every
    // voucher (quantities unchanged). True when the statement ran.
    bool UpdateItemUnit(long lngItemCode, long lngUnitCode);
    // Whether the bar code may be given to the item lngMasterCode: not 0, and no other item
    // carries it.
    bool IsValidBarCode(long lngBarCode, long lngMasterCode);

protected:
    std::vector<clsRecordColumn> KindColumns() override;
    int ParentKind() const override;
    QString KindDependantsRefusal() override;
    bool WriteKindSideRows(bool inserted) override;
    std::vector<std::pair<QString, double>> OpeningFigures() const override
    {
        return {{QStringLiteral("Opening Quantity"), m_openingBalance}, {QStringLiteral("Opening Value"), m_openingValue}};
    }
    bool DeleteKindSideRows() override;
    void AfterKindLoad() override;

private:
    long m_unitCode = 0;
    QStringList m_nameClashes;
    QString m_unitName;
    double m_openingBalance = 0;
    double m_openingValue = 0;
    long m_soleNumberCode = 0;
    QString m_soleNumberName;
    long m_barCode = 0;
    long m_departmentCode = 0;
    QString m_departmentName;
    long m_productBrandCode = 0;
    QString m_productBrandName;
    long m_productTypeCode = 0;
    QString m_productTypeName;
    long m_productStyleCode = 0;
    QString m_productStyleName;
    bool m_discontinueMaster = false;
    bool m_itemSerailNumber = false;
    int m_caluclationOn = 0;
    double m_priceFactor = 0;
};
