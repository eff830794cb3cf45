#pragma once
#include "clsMasterRecord.h"

#include <memory>
#include <vector>

// One group of any of the four group kinds: account groups (1), item groups (5),
// material-centre groups (10) and employee groups (106). GroupType is the kind (Master's
// MasterType); set it before any operation. A group's parent is a group of the same kind or
// none (the top level, ParentGrpCode 0).
//
// After a load CodeString holds the parent's path (empty at the top level), so that the
// window can offer the current parent; after a save it holds the group's own path. Moving a
// group re-codes every row below it in the save's transaction; when that fails the group
// stays where it was and "Group Not Update Succefully. Please Save Again" is shown. A delete
// is refused for a system group and for a group with rows below it ("Master Have n Sub
// Master"). PrintName is written as the name; CM1 and CM2 keep the sales and purchase
// voucher series of an item group (0: none).
class clsMasterGroups : public clsMasterRecord
{
public:
    explicit clsMasterGroups(int groupType = 1);

    int GroupType() const { return MasterType(); }
    void setGroupType(int value) { setMasterKind(value); }
    long SalesVchCode() const { return m_salesVchCode; }
    void setSalesVchCode(long value) { m_salesVchCode = value; }
    // The series' name, looked up by a load.
    const QString& SalesVchName() const { return m_salesVchName; }
    void setSalesVchName(const QString& value) { m_salesVchName = value; }
    long PurchVchCode() const { return m_purchVchCode; }
    void setPurchVchCode(long value) { m_purchVchCode = value; }
    const QString& PurchVchName() const { return m_purchVchName; }
    void setPurchVchName(const QString& value) { m_purchVchName = value; }

    // The groups of GroupType in name order, those of the subtree of strParentCodeStr when it
    // is not empty, each with Code, Name1, AliasName, CodeString (its own path), System,
    // ParentGrpCode and ParentGrpName. Empty when no company is open or the reading failed.
    std::vector<std::shared_ptr<clsMasterGroups>> GetState(const QString& strParentCodeStr);

protected:
    std::vector<clsRecordColumn> KindColumns() override;
    int ParentKind() const override { return GroupType(); }
    QString KindDependantsRefusal() override;
    void AfterKindLoad() override;
    void MoveFailed() override;

private:
    long m_salesVchCode = 0;
    QString m_salesVchName;
    long m_purchVchCode = 0;
    QString m_purchVchName;
};
