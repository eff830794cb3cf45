#pragma once
#include "clsDisplayOutStanding.h"
#include "clsReportRows.h"

#include <QDate>
#include <QString>
#include <utility>
#include <vector>

// What the outstanding window shows for the rows of a report kind: each grid line's cell
// texts beside its line of the row model (kind, voucher, amounts as numbers), the columns its
// totals row sums and the texts written over that row, and the captions of the total labels.
// Everything worked out here (bill balances, days, interest, variances) comes from the rows'
// numbers and dates, never from cell text.
class clsOutstandingSheet
{
public:
    // Grid columns of the bill to bill report that the window and the prints read.
    enum BillColumn {
        BillAccount = 0, BillRefNo = 1, BillDate = 2, BillAmount = 3, BillDueDate = 4, BillRcptDate = 5,
        BillRcptAmt = 6, BillBalance = 7, BillDay = 8, BillVchCode = 9, BillVchType = 10, BillDebit = 11,
        BillCredit = 12, BillBalanceValue = 13, BillDue = 14, BillInterest = 15, BillParty = 16
    };

    struct Line
    {
        clsReportRow row;
        std::vector<QString> cells;
    };

    // formType 1 to 6; asOn and rateOfInterest (percent a year) count for bill to bill only;
    // overCompanies: receivable and payable of several companies, sorted by account and company.
    static clsOutstandingSheet Fill(clsDisplayOutStanding::Rows rows, int formType, const QDate& asOn,
                                    double rateOfInterest, bool overCompanies);

    // The number of grid columns of a report kind's layout (0 for another kind).
    static int Columns(int formType);

    std::vector<Line> Lines;
    // The totals row: the columns it sums (none: no totals row) and the texts written over it.
    std::vector<int> TotalColumns;
    std::vector<std::pair<int, QString>> TotalTexts;
    // Captions of the labels under the grid: 2, 4 and 5.
    QString Label2;
    QString Label4;
    QString Label5;

private:
    void FillBalances(const clsDisplayOutStanding::Rows& rows);
    void FillBillToBill(const clsDisplayOutStanding::Rows& rows, const QDate& asOn, double rate);
    void FillCreditLimit(const clsDisplayOutStanding::Rows& rows);
    void FillAgeing(const clsDisplayOutStanding::Rows& rows);
};
