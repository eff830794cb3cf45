#pragma once
#include "clsMasterRecord.h"

#include <memory>
#include <vector>

// The classification of one item (a Master row of MasterType 6): its department (CM6), brand
// (CM7), product type (CM8) and product style (CM9), each the code of a classification master
// or 0 for none. A save writes only the item's name and these four columns (with the audit
// stamps); every other column of the item stays as it was. A load also fills the names of the
// four masters (empty for 0 or a code without a row). It neither pages nor deletes: Delete
// and the paging steps do nothing and answer False.
class clsMasterItemCategory : public clsMasterRecord
{
public:
    clsMasterItemCategory();

    long DepartmentCode() const { return m_codes[0]; }
    void setDepartmentCode(long value) { m_codes[0] = value; }
    long ProductBrandCode() const { return m_codes[1]; }
    void setProductBrandCode(long value) { m_codes[1] = value; }
    long ProductTypeCode() const { return m_codes[2]; }
    void setProductTypeCode(long value) { m_codes[2] = value; }
    long ProductStyleCode() const { return m_codes[3]; }
    void setProductStyleCode(long value) { m_codes[3] = value; }
    const QString& DepartmentName() const { return m_names[0]; }
    const QString& ProductBrandName() const { return m_names[1]; }
    const QString& ProductTypeName() const { return m_names[2]; }
    const QString& ProductStyleName() const { return m_names[3]; }
    // By level, 0 department to 3 product style.
    long LevelCode(int level) const { return m_codes[level]; }
    void setLevelCode(int level, long value) { m_codes[level] = value; }
    const QString& LevelName(int level) const { return m_names[level]; }

    bool Delete() override { return false; }
    std::vector<IMainWindow::Road> OwnRoads() const override;
    bool GetFirst() override { return false; }
    bool GetLast() override { return false; }
    bool GetNext() override { return false; }
    bool GetPrevious() override { return false; }

    // Every item with its four classifications, in name order; CodeString holds the item's
    // group path. Empty when no company is open or the reading failed.
    std::vector<std::shared_ptr<clsMasterItemCategory>> GetState();
    // The masters of one kind in name order: Code, Name1 and, in AliasName, the alias (empty
    // when it has none).
    static std::vector<std::shared_ptr<clsMasterItemCategory>> GetMasterList(int masterType);

protected:
    std::vector<clsRecordColumn> KindColumns() override;
    void AfterKindLoad() override;

private:
    long m_codes[4] = {0, 0, 0, 0};
    QString m_names[4];
};
