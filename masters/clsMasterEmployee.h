#pragma once
#include "MasterKind.h"
#include "clsMasterRecord.h"

#include <memory>
#include <vector>

// One employee: a Master row of type 107 under an employee group (106, "Sales Man" and
// "Cashier" in a new company), with its salary, commission, joining date and working hours
// kept as the window gives them. A save remembers the group for the next new employee
// ("LastEntry", "EmpAddGrpName"). A delete is refused while a voucher names the employee as
// salesman: on an item or approval line (Trans2.CM3) or on a sales voucher's header
// (Trans1.CM6).
class clsMasterEmployee : public clsMasterRecord
{
public:
    clsMasterEmployee();

    bool DiscontinueMaster() const { return m_discontinueMaster; }
    void setDiscontinueMaster(bool value) { m_discontinueMaster = value; }
    double BasicSalary() const { return m_basicSalary; }
    void setBasicSalary(double value) { m_basicSalary = value; }
    double Commission() const { return m_commission; }
    void setCommission(double value) { m_commission = value; }
    const QString& JoinDate() const { return m_joinDate; }
    void setJoinDate(const QString& value) { m_joinDate = value; }
    const QString& InTime() const { return m_inTime; }
    void setInTime(const QString& value) { m_inTime = value; }
    const QString& OutTime() const { return m_outTime; }
    void setOutTime(const QString& value) { m_outTime = value; }

    // The group remembered by the last save (0 when none).
    static long RememberedGroup();

    // The employees in name order, those under the code path strParentCodeStr when it is not
    // empty, each with Code, Name1, AliasName, ParentGrpCode, ParentGrpName and CodeString.
    // Empty when no company is open or the reading failed.
    std::vector<std::shared_ptr<clsMasterEmployee>> GetState(const QString& strParentCodeStr);

protected:
    std::vector<clsRecordColumn> KindColumns() override;
    int ParentKind() const override { return MasterKind::EmployeeGroup; }
    QString KindDependantsRefusal() override;
    bool WriteKindSideRows(bool inserted) override;

private:
    bool m_discontinueMaster = false;
    double m_basicSalary = 0;
    double m_commission = 0;
    QString m_joinDate;
    QString m_inTime;
    QString m_outTime;
};
