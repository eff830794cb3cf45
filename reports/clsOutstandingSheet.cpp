/*
 * Turns the rows of an outstanding report into grid lines: cell texts for show and, beside them,
 * the amounts as numbers for the row model. Fill picks one filler by report kind, and that filler
 * appends to Lines and sets whatever labels or totals its kind has. Balances, credit limit and
 * ageing work out each line from its own row, while bill to bill carries running state from row to
 * row and closes a bill when the next one starts. Signed amounts in bill to bill are negative for
 * a debit and positive for a credit, so a bill and its receipts settle by plain addition.
 */
#include "clsOutstandingSheet.h"

#include "CodeString.h"
#include "clsConstants.h"
#include "clsDataManager.h"
#include "modReportText.h"

#include <algorithm>
#include <cmath>

namespace {

using modReportText::Amount;
using modReportText::CellDate;
using modReportText::Plain;

// Halves go away from zero, unlike in Whole. Callers compare the result with 0, so a tiny residue
// left by adding doubles counts as nothing.
double Round2(double value)
{
    return std::round(value * 100.0) / 100.0;
}

// The nearest whole number, halves going up (-12.5 gives -12).
double Whole(double value)
{
    return std::floor(value + 0.5);
}

// An amount with its side: "10,000.00 Dr", "4,000.00 Cr", a lone blank for nothing.
QString WithSide(double value)
{
    // Rounding comes before the side is chosen, so -0.004 gets neither "Dr" nor "Cr".
    const double v = Round2(value);
    return Amount(std::fabs(v)) + QStringLiteral(" ") +
           (v < 0 ? QStringLiteral("Dr") : v > 0 ? QStringLiteral("Cr") : QString());
}

// A total with its side ("10,000.00 Dr"); nothing for zero.
QString TotalWithSide(double value)
{
    return modReportText::Balance(value, false);
}

} // namespace

// Each count must match the cells its filler builds. The 17 of bill to bill also follows from
// BillColumn, whose last value is 16.
int clsOutstandingSheet::Columns(int formType)
{
    switch (formType) {
    case 1:
    case 2:
        return 4;
    case 3:
        return 17;
    case 4:
        return 7;
    case 5:
    case 6:
        return 8;
    default:
        return 0;
    }
}

// The rows are taken by value, so the sorting below leaves the caller's list as it was. A kind
// outside 1 to 6 gives a sheet without lines.
clsOutstandingSheet clsOutstandingSheet::Fill(clsDisplayOutStanding::Rows rows, int formType, const QDate& asOn,
                                              double rateOfInterest, bool overCompanies)
{
    clsOutstandingSheet sheet;
    switch (formType) {
    case 1:
    case 2:
        if (overCompanies)
            std::stable_sort(rows.begin(), rows.end(),
                             [](const clsDisplayOutStanding& a, const clsDisplayOutStanding& b) {
                                 // Case is ignored in both names; rows equal in both keep the
                                 // order they came in, as the sort is stable.
                                 const int c = a.Name1().compare(b.Name1(), Qt::CaseInsensitive);
                                 if (c != 0)
                                     return c < 0;
                                 return a.CompanyName().compare(b.CompanyName(), Qt::CaseInsensitive) < 0;
                             });
        sheet.FillBalances(rows);
        break;
    case 3:
        sheet.FillBillToBill(rows, asOn, rateOfInterest);
        break;
    case 4:
        sheet.FillCreditLimit(rows);
        break;
    case 5:
    case 6:
        sheet.FillAgeing(rows);
        break;
    default:
        break;
    }
    return sheet;
}

// Receivable and payable both read their balance from Credit. Its sum goes into Label2 alone:
// TotalColumns stays empty, so these kinds have no totals row.
void clsOutstandingSheet::FillBalances(const clsDisplayOutStanding::Rows& rows)
{
    double total = 0;
    for (const clsDisplayOutStanding& r : rows) {
        Line line{clsReportRow(clsReportRow::Entry, 0, 0), std::vector<QString>(4)};
        line.row.setAmount(2, r.Credit());
        line.cells = {r.Name1(), r.CompanyName(), Amount(r.Credit()), Plain(r.Code())};
        total += r.Credit();
        Lines.push_back(std::move(line));
    }
    Label2 = Amount(total, true);
}

void clsOutstandingSheet::FillCreditLimit(const clsDisplayOutStanding::Rows& rows)
{
    const clsConstants& constants = DataManager().Constants();
    const QString debtors = constants.GROUP_STRING_SUNDRY_DEBTORS();
    const QString creditors = constants.GROUP_STRING_SUNDRY_CREDITOR();
    for (const clsDisplayOutStanding& r : rows) {
        Line line{clsReportRow(clsReportRow::Entry, 0, 0), {}};
        line.row.setAmount(1, r.CreditLimit());
        line.row.setAmount(2, r.Debit());
        line.row.setAmount(3, r.Credit());
        // A debtor's balance is measured on its debit side first, a creditor's on its credit side.
        double balance = 0;
        // An account under neither group keeps a balance of 0 and therefore shows no variance.
        if (CodeString::Within(r.CodeString(), debtors))
            balance = r.Debit() != 0 ? r.Debit() : r.Credit();
        else if (CodeString::Within(r.CodeString(), creditors))
            balance = r.Credit() != 0 ? r.Credit() : r.Debit();
        QString variance;
        // The variance is the percentage over the limit: a balance of 1,250 against a limit of
        // 1,000 gives 25.00, one of 800 gives -20.00. Without a limit there is nothing to divide
        // by and the cell stays blank.
        if (balance != 0 && r.CreditLimit() != 0)
            variance = QString::number((balance - r.CreditLimit()) / r.CreditLimit() * 100.0, 'f', 2);
        line.cells = {r.Name1(),   Amount(r.CreditLimit()), Amount(r.Debit()), Amount(r.Credit()),
                      variance,    Plain(r.Code()),         r.CodeString()};
        Lines.push_back(std::move(line));
    }
}

// The six amounts fill grid columns 1 to 6, between the name and the code; the last of them is
// read from CreditLimit. Without rows no totals row is asked for.
void clsOutstandingSheet::FillAgeing(const clsDisplayOutStanding::Rows& rows)
{
    double sums[6] = {0, 0, 0, 0, 0, 0};
    for (const clsDisplayOutStanding& r : rows) {
        const double amounts[6] = {r.Credit(),  r.Amount1(), r.Amount2(),
                                   r.Amount3(), r.Amount4(), r.CreditLimit()};
        Line line{clsReportRow(clsReportRow::Entry, 0, 0), {r.Name1()}};
        for (int i = 0; i < 6; ++i) {
            line.row.setAmount(i + 1, amounts[i]);
            line.cells.push_back(Amount(amounts[i]));
            sums[i] += amounts[i];
        }
        line.cells.push_back(Plain(r.Code()));
        Lines.push_back(std::move(line));
    }
    if (Lines.empty())
        return;
    // The totals are the sums of the amounts shown; a column without any shows none.
    for (int i = 0; i < 6; ++i) {
        // Every amount column is summed by the totals row; the empty text covers a sum that rounds
        // to zero.
        TotalColumns.push_back(i + 1);
        if (Round2(sums[i]) == 0)
            TotalTexts.emplace_back(i + 1, QString());
    }
}

// Needs the rows grouped by bill, the reference row first and its receipts in date order, since
// lastReceipt takes the date read last. The variables up here are either totals of the whole
// report or the state of the current bill, which each reference row sets anew.
void clsOutstandingSheet::FillBillToBill(const clsDisplayOutStanding::Rows& rows, const QDate& asOn, double rate)
{
    double amountTotal = 0, receiptTotal = 0, balanceTotal = 0;
    double billAmount = 0, billReceipts = 0, interestBase = 0;
    double daySum = 0, dueSum = 0, interestSum = 0;
    int dayCount = 0, dueCount = 0;
    QDate dueDate;
    QDate lastReceipt; // the bill's latest receipt so far
    int billLast = -1;  // the line the current bill ends on
    // Interest is the party's on its own bills only: an advance or an amount on account is
    // what the party gave, never what it owes.
    bool bearsInterest = false;
    double billSide = 0; // the side of the bill: negative a debit
    // The part of a signed amount still owed on the bill's side; nothing once it is settled
    // or overpaid.
    auto Owed = [&](double amount) {
        return (billSide < 0 ? -amount : amount) > 0 ? std::fabs(amount) : 0.0;
    };

    // Closes a bill on its last line, where balance, due days and remaining interest are shown. It
    // reads the state of the current bill, so it must run before that state is replaced.
    auto finish = [&](int at) {
        Line& line = Lines[size_t(at)];
        // With the signs, a bill of -10,000 and a receipt of 4,000 leave -6,000, shown as
        // "6,000.00 Dr".
        const double balance = Round2(billAmount + billReceipts);
        if (balance != 0) {
            line.cells[BillBalance] = WithSide(balance);
            line.row.setAmount(BillBalance, balance);
            // Negative while the due date still lies ahead of asOn.
            const int due = dueDate.isValid() ? int(dueDate.daysTo(asOn)) : 0;
            line.cells[BillDue] = Plain(due);
            line.row.setAmount(BillDue, due);
            dueSum += due;
            ++dueCount;
            // What stays owed on the bill bears interest for the days it stays so after the due
            // date: from the due date, or from the last receipt when that came later.
            if (rate != 0 && bearsInterest && Owed(balance) != 0 && dueDate.isValid()) {
                const QDate from = lastReceipt.isValid() && lastReceipt > dueDate ? lastReceipt : dueDate;
                const qint64 days = from.daysTo(asOn);
                if (days > 0) {
                    // 36500 is 365 days times 100 percent: 6,000 owed at 18 percent for 10 days
                    // gives 29.59, rounded to 30. The line may already carry interest from its own
                    // receipt, so the new part is added to it, and only that part goes into
                    // interestSum, which has the earlier one.
                    const double interest =
                        Whole(Owed(balance) * rate * double(days) / 36500.0) + line.row.Amount(BillInterest);
                    interestSum += interest - line.row.Amount(BillInterest);
                    line.row.setAmount(BillInterest, interest);
                    line.cells[BillInterest] = Plain(interest);
                }
            }
        }
        // Written for a settled bill as well, unlike the BillBalance cell, which then stays blank.
        line.cells[BillBalanceValue] = Plain(balance);
        balanceTotal += balance;
    };

    for (const clsDisplayOutStanding& r : rows) {
        // The row that opens a bill becomes an Entry, the further rows of the bill become Detail
        // lines.
        Line line{clsReportRow(r.IsReference() ? clsReportRow::Entry : clsReportRow::Detail, r.VchType(), r.Code()),
                  std::vector<QString>(17)};
        std::vector<QString>& c = line.cells;
        line.row.setVchDate(r.RcptDate().isValid() ? r.RcptDate() : r.RefDate());
        if (r.IsReference()) {
            c[BillAccount] = r.Name1();
            c[BillRefNo] = r.RefNo();
        }
        c[BillDate] = CellDate(r.RefDate());
        c[BillAmount] = WithSide(r.Debit());
        c[BillDueDate] = CellDate(r.DueDate());
        c[BillRcptDate] = CellDate(r.RcptDate());
        c[BillRcptAmt] = WithSide(r.Credit());
        c[BillVchCode] = Plain(r.Code());
        c[BillVchType] = Plain(r.VchType());
        c[BillDebit] = Plain(r.Debit());
        c[BillCredit] = Plain(r.Credit());
        c[BillParty] = Plain(r.AccountCode());
        line.row.setAmount(BillAmount, r.Debit());
        line.row.setAmount(BillRcptAmt, r.Credit());
        Lines.push_back(std::move(line));
        // Taken after the push, which may move the lines in memory. finish adds no line, so the
        // reference stays valid through the call below.
        Line& added = Lines.back();
        const int at = int(Lines.size()) - 1;

        if (r.IsReference()) {
            // A new reference row ends the bill before it, whose figures are still in the
            // variables at this point.
            if (billLast >= 0)
                finish(billLast);
            billAmount = r.Debit();
            billReceipts = r.Credit();
            interestBase = r.Debit();
            billSide = r.Debit();
            bearsInterest = r.Method() != 1 && r.Method() != 4;
            dueDate = QDate();
            lastReceipt = QDate();
        } else {
            billAmount += r.Debit();
            billReceipts += r.Credit();
        }
        // A row without a due date leaves the bill's earlier one in force for its receipt.
        if (r.DueDate().isValid())
            dueDate = r.DueDate();
        if (r.RcptDate().isValid() && dueDate.isValid()) {
            const int days = int(dueDate.daysTo(r.RcptDate()));
            // Negative for a receipt ahead of the due date. One on the very day shows no figure
            // and stays out of the average.
            if (days != 0) {
                added.cells[BillDay] = Plain(days);
                added.row.setAmount(BillDay, days);
                daySum += days;
                ++dayCount;
                // A settlement (a receipt, a return) bears interest on what it found still owed
                // for the days past the due date since the settlement before it; one before the
                // due date bears none, so it never lessens the interest of later days.
                const QDate before = r.IsReference() || !lastReceipt.isValid() ? dueDate : lastReceipt;
                const QDate from = before > dueDate ? before : dueDate;
                // For a bill of 10,000 due on 1 April at 18 percent, a receipt on 11 April bears
                // 10 days on the whole 10,000, which is 49. A second one on 21 April bears 10 days
                // more, on what the first left owed.
                const qint64 overdue = from.daysTo(r.RcptDate());
                if (rate != 0 && bearsInterest && Owed(interestBase) != 0 && overdue > 0) {
                    const double interest = Whole(Owed(interestBase) * rate * double(overdue) / 36500.0);
                    added.cells[BillInterest] = Plain(interest);
                    added.row.setAmount(BillInterest, interest);
                    interestSum += interest;
                }
            }
        }
        // Date and base move on only after the interest above, because a receipt bears interest on
        // the amount owed before it came in.
        if (r.RcptDate().isValid())
            lastReceipt = r.RcptDate();
        interestBase += r.Credit();
        amountTotal += r.Debit();
        receiptTotal += r.Credit();
        billLast = at;
    }
    // No reference row follows the last bill, so it is closed here.
    if (billLast >= 0)
        finish(billLast);

    Label2 = TotalWithSide(amountTotal);
    Label4 = TotalWithSide(receiptTotal);
    Label5 = TotalWithSide(balanceTotal);
    if (Lines.empty())
        return;
    TotalColumns = {BillAmount, BillRcptAmt, BillBalance, BillDay, BillDue, BillInterest};
    // The two day columns show averages in place of sums: 10 and 5 days give 7.5, written as 8.
    // The counts guard the division, and a column without any days shows nothing.
    TotalTexts = {{BillAmount, Label2},
                  {BillRcptAmt, Label4},
                  {BillBalance, Label5},
                  {BillDay, dayCount != 0 ? Plain(Whole(daySum / dayCount)) : QString()},
                  {BillDue, dueCount != 0 ? Plain(Whole(dueSum / dueCount)) : QString()},
                  {BillInterest, Plain(interestSum)}};
}
