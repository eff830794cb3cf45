#pragma once
#include "clsMasterEmployee.h"
#include "frmMasterWindow.h"

// The employee window: an employee's name, alias, print name, group, basic salary,
// commission, joining date, in and out times and whether it is discontinued. A new employee
// starts in the group its opener names (EmployeeGroupCode: the invoice's salesman field
// gives "Sales Man"), else in the group of the last employee saved, and with today's date as
// its joining date; after a save in add mode the group stays for the next one.
class frmMasterEmployeeAdd : public frmMasterWindow
{
    Q_OBJECT
    Q_PROPERTY(int EmployeeGroupCode READ EmployeeGroupCode WRITE setEmployeeGroupCode)
public:
    explicit frmMasterEmployeeAdd(QWidget* parent = nullptr);
    ~frmMasterEmployeeAdd() override;

    clsMasterRecord* MasterRecord() override { return &objMasterEmployee; }

    int EmployeeGroupCode() const { return m_employeeGroupCode; }
    void setEmployeeGroupCode(int value) { m_employeeGroupCode = value; }

protected:
    void PrepareWindow() override;
    bool ValidateKind() override;

private:
    enum Field { Group = 3, BasicSalary = 4, Commission = 5, JoinDate = 6, InTime = 7, OutTime = 8, Discontinue = 9 };

    clsMasterEmployee objMasterEmployee;
    int m_employeeGroupCode = 0;
};
