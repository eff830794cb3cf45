/*
 * Stores a master's yearly and monthly amounts as one Trans21 row through the column lists that
 * clsRecord asks for. The key joins the master, the current year and the balance kind, and the
 * remaining columns carry the amounts. Because each save is an insert, the old row has to be
 * deleted before the same key is saved again. Both deletes take the year at the moment of the call
 * and their kinds from the constants, not from this object's own kind.
 */
#include "clsMasterBudgetTarget.h"

#include "clsConstants.h"
#include "clsDataManager.h"
#include "clsMaster.h"

namespace {

const QString kBalances = QStringLiteral("Trans21");

} // namespace

clsMasterBudgetTarget::clsMasterBudgetTarget() : clsRecord("clsMasterBudgetTarget", "Trans21", RowKind::Entity)
{
    // Every save inserts the row.
    setOperationMode(1);
}

// Index 0 exists in the array but is no month, so the guard refuses it along with numbers above
// 12.
double clsMasterBudgetTarget::Month(int month) const
{
    return month >= 1 && month <= 12 ? m_months[month] : 0.0;
}

void clsMasterBudgetTarget::setMonth(int month, double value)
{
    if (month >= 1 && month <= 12)
        m_months[month] = value;
}

std::vector<clsRecordColumn> clsMasterBudgetTarget::KeyColumns()
{
    return {{"MasterCode", m_code}, clsRecordColumn::Fixed("S1", clsMaster::CurrentYear()), {"S2", m_kind}};
}

std::vector<clsRecordColumn> clsMasterBudgetTarget::Columns()
{
    // April (D2) to March (D13): the financial year's order.
    static const char* const monthColumns[] = {"D2", "D3", "D4", "D5", "D6", "D7", "D8", "D9", "D10", "D11", "D12", "D13"};
    std::vector<clsRecordColumn> columns{
        {"MasterType", m_master, 0, RecordRange::IntMin, RecordRange::IntMax},
        {"D1", m_annual},
    };
    // Turns the column position into a calendar month: i = 0 gives 4 (April, D2), i = 8 gives 12
    // (December, D10), i = 9 wraps to 1 (January, D11) and i = 11 gives 3 (March, D13).
    for (int i = 0; i < 12; ++i)
        columns.emplace_back(monthColumns[i], m_months[(i + 3) % 12 + 1]);
    columns.emplace_back("D14", m_totalMonths);
    return columns;
}

bool clsMasterBudgetTarget::DeleteRows()
{
    const clsConstants& constants = DataManager().Constants();
    // A failed first delete ends the loop, so the second kind is then not tried.
    for (const QString& kind : {constants.BALANCE_BUDGET(), constants.BALANCE_TARGET()}) {
        if (!DeleteWhere(kBalances,
                         {clsRecordColumn::Fixed("MasterCode", qlonglong(m_code)),
                          clsRecordColumn::Fixed("S1", clsMaster::CurrentYear()), clsRecordColumn::Fixed("S2", kind)},
                         false))
            return false;
    }
    return true;
}

bool clsMasterBudgetTarget::DeleteStockValue()
{
    return DeleteWhere(kBalances,
                       {clsRecordColumn::Fixed("MasterCode", qlonglong(m_code)),
                        clsRecordColumn::Fixed("S1", clsMaster::CurrentYear()),
                        clsRecordColumn::Fixed("S2", DataManager().Constants().BALANCE_OPENING())},
                       false);
}
