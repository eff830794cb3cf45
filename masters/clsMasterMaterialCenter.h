#pragma once
#include "MasterKind.h"
#include "clsMasterRecord.h"

#include <memory>
#include <vector>

// One material centre (a godown, a shop, a store room): a Master row of type 11 under a
// material-centre group (type 10), with its code path below the group's. Stock vouchers name
// their centre in Trans1.MasterCode2 and Trans2.MasterCode2; opening-stock, excess and shortage
// vouchers name it as their party (modStockLine::Centre reads either).
//
// A save remembers the group for the next new centre ("LastEntry", "MatAddGrpName"). A
// delete is refused while any voucher row names the centre, cancelled vouchers' included;
// otherwise the centre goes together with its address row.
class clsMasterMaterialCenter : public clsMasterRecord
{
public:
    clsMasterMaterialCenter();

    bool DiscontinueMaster() const { return m_discontinueMaster; }
    void setDiscontinueMaster(bool value) { m_discontinueMaster = value; }
    // Kept and written back as loaded; nothing edits it, so a new centre stores 0.
    double OpeningBalance() const { return m_openingBalance; }
    void setOpeningBalance(double value) { m_openingBalance = value; }

    // The centres in name order, those under the code path strParentCodeStr when it is not
    // empty, each with Code, Name1, AliasName, OpeningBalance, ParentGrpCode, ParentGrpName
    // and CodeString. Empty when no company is open or the reading failed.
    std::vector<std::shared_ptr<clsMasterMaterialCenter>> GetState(const QString& strParentCodeStr);

protected:
    std::vector<clsRecordColumn> KindColumns() override;
    int ParentKind() const override { return MasterKind::MaterialCenterGroup; }
    QString KindDependantsRefusal() override;
    bool WriteKindSideRows(bool inserted) override;

private:
    bool m_discontinueMaster = false;
    double m_openingBalance = 0;
};
