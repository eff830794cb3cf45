#pragma once
#include "clsRecord.h"

// The column widths of one grid of an entry window, per voucher type, in table GridConfig
// (one row per column). The window sets Code and SubCode and handles the events:
//  - loading raises ClassToControl once per stored column, in column order, with ColNumber
//    and ColWidth (twips) set;
//  - saving replaces the stored set: the window sets ColNumber to -1, and each
//    ControlToClass adds 1 to ColNumber, sets ColWidth and sets the flag at the last column;
//    a ValidateControl that sets the flag cancels. The old rows are deleted and the new ones
//    written in one group transaction: a cancelled or failed save keeps the old set.
class clsConfigGridSetting : public clsRecord
{
public:
    clsConfigGridSetting();

    long Code() const { return m_code; }
    void setCode(long v) { m_code = v; }
    long SubCode() const { return m_subCode; }
    void setSubCode(long v) { m_subCode = v; }
    long ColNumber() const { return m_colNumber; }
    void setColNumber(long v) { m_colNumber = v; }
    double ColWidth() const { return m_colWidth; }
    void setColWidth(double v) { m_colWidth = v; }

    // Replaces the stored widths of (Code, SubCode); True when the whole set was written.
    bool Save1() { return Save(); }

    // A window that never marks its last column cannot make the save run for ever.
    static constexpr int MaxColumns = MaxRows;

protected:
    std::vector<clsRecordColumn> KeyColumns() override;
    std::vector<clsRecordColumn> Columns() override;
    QString OrderColumn() const override { return QStringLiteral("CM1"); }

private:
    long m_code = 0;
    long m_subCode = 0;
    long m_colNumber = 0;
    double m_colWidth = 0;
};
