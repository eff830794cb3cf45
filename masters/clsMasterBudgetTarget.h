#pragma once
#include "clsRecord.h"

// For one master, the open company's working year and one balance kind, an annual amount and
// twelve monthly amounts in one row of Trans21: the "BUDGET" and "TARGET" rows of accounts,
// and the monthly closing stock of a stock-in-hand account in its "OPBAL" row.
//
// The names are crossed as the rest of the program knows them: Master is the master's kind
// (column MasterType, 2 for accounts) and MasterType the balance kind (column S2). Month1 to
// Month12 are calendar months, stored in financial-year order: April to December in D2 to
// D10, January to March in D11 to D13; Annual in D1 and TotalMonths in D14.
//
// A save only inserts: the caller deletes first, and a second save of the same key fails.
// Delete removes both the "BUDGET" and the "TARGET" row of the master for the year, whatever
// MasterType holds; DeleteStockValue the "OPBAL" row, without an event.
class clsMasterBudgetTarget : public clsRecord
{
public:
    clsMasterBudgetTarget();

    long Code() const { return m_code; }
    void setCode(long value) { m_code = value; }
    int Master() const { return m_master; }
    void setMaster(int value) { m_master = value; }
    const QString& MasterType() const { return m_kind; }
    void setMasterType(const QString& value) { m_kind = value; }
    double Annual() const { return m_annual; }
    void setAnnual(double value) { m_annual = value; }
    double TotalMonths() const { return m_totalMonths; }
    void setTotalMonths(double value) { m_totalMonths = value; }
    // The amount of a calendar month (1 January .. 12 December); 0 for any other number.
    double Month(int month) const;
    void setMonth(int month, double value);
    double Month1() const { return Month(1); }
    void setMonth1(double value) { setMonth(1, value); }
    double Month2() const { return Month(2); }
    void setMonth2(double value) { setMonth(2, value); }
    double Month3() const { return Month(3); }
    void setMonth3(double value) { setMonth(3, value); }
    double Month4() const { return Month(4); }
    void setMonth4(double value) { setMonth(4, value); }
    double Month5() const { return Month(5); }
    void setMonth5(double value) { setMonth(5, value); }
    double Month6() const { return Month(6); }
    void setMonth6(double value) { setMonth(6, value); }
    double Month7() const { return Month(7); }
    void setMonth7(double value) { setMonth(7, value); }
    double Month8() const { return Month(8); }
    void setMonth8(double value) { setMonth(8, value); }
    double Month9() const { return Month(9); }
    void setMonth9(double value) { setMonth(9, value); }
    double Month10() const { return Month(10); }
    void setMonth10(double value) { setMonth(10, value); }
    double Month11() const { return Month(11); }
    void setMonth11(double value) { setMonth(11, value); }
    double Month12() const { return Month(12); }
    void setMonth12(double value) { setMonth(12, value); }

    // Deletes the master's "OPBAL" row of the year. True when the statement ran.
    bool DeleteStockValue();

protected:
    std::vector<clsRecordColumn> KeyColumns() override;
    std::vector<clsRecordColumn> Columns() override;
    bool DeleteRows() override;
    // Every save inserts: its key is refused when the row is still there.
    void PrepareSave() override { setOperationMode(1); }

private:
    long m_code = 0;
    int m_master = 0;
    QString m_kind;
    double m_annual = 0;
    // Calendar months 1 to 12 (index 0 unused).
    double m_months[13] = {};
    double m_totalMonths = 0;
};
