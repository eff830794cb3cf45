#pragma once
#include "clsMasterRecord.h"

#include <memory>
#include <vector>

// One unit of measure (metres, pieces, pairs): a Master row of type 8 with its print name.
// Items name their unit in CM1, unit conversions their two units in CM1 and CM2, and the
// stock lines of vouchers the line's unit in Trans2.CM2; a delete is refused while any of
// them does ("Unit Can't Deleted" and where the unit is used).
class clsMasterUnit : public clsMasterRecord
{
public:
    clsMasterUnit();

    bool DiscontinueMaster() const { return m_discontinueMaster; }
    void setDiscontinueMaster(bool value) { m_discontinueMaster = value; }

    // Every unit in name order, each with Code, Name1 and PrintName. Empty when no company is
    // open or the reading failed.
    std::vector<std::shared_ptr<clsMasterUnit>> GetState();

protected:
    std::vector<clsRecordColumn> KindColumns() override;
    QString KindDependantsRefusal() override;

private:
    bool m_discontinueMaster = false;
};
