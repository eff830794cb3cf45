#pragma once
#include "frmReportWindow.h"

#include <vector>

class VSFlexGrid;

// Layouts the summaries of the accounts and of the stock share.
namespace modSummaryLayouts {

// The transaction summary: the account, its opening balance, the debit and credit of each
// voucher kind, the closing balance and a hidden column.
std::vector<ReportColumn> TransactionColumns();
// After those columns: the account stays in view while the amounts scroll sideways, cells are
// selected one by one, the amount headings stand right.
void SetTransactionGrid(VSFlexGrid& grid);

} // namespace modSummaryLayouts
