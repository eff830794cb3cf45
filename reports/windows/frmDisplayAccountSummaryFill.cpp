/*
 * Turns the rows a loader returned into grid rows and, from the same figures, builds the running
 * balance, the debit and credit totals and the labels under the grid. Control enters at
 * FillSummaryGrid, which clears the totals and picks a filler by FormType. The list fillers keep a
 * line in two forms: cell text to show, and dates and signed numbers on the clsReportRow for
 * sorting and drill-down. In balances credit is positive and debit negative. The running balance
 * is added to but not reset here, so it must hold the opening balance before a fill starts.
 */
#include "frmDisplayAccountSummary.h"

#include "CodeString.h"
#include "VSFlexGrid.h"
#include "VSFlexGridConstants.h"
#include "clsConstants.h"
#include "clsDataManager.h"
#include "modReportText.h"

#include <QLabel>
#include <QLocale>
#include <cmath>
#include <map>

namespace {

// Columns 2 to 21 hold ten debit and credit pairs, so the closing balance stands at 22 and the
// account code at 23. The key handling has its own copies of both numbers, which must change
// together with these.
constexpr int kTransactionClosing = 22;
constexpr int kTransactionCode = 23;

// An amount is nil when it rounds to no hundredth: 0.004 gives 0 and is nil, 0.006 gives 1 and is
// not. Sums of doubles can leave such remainders, so a test for exactly zero would miss them.
bool IsNil(double amount)
{
    return std::llround(amount * 100) == 0;
}

// Indian grouping with two decimals; "0.00" for zero.
QString Grouped(double value)
{
    return modReportText::Amount(value, true);
}

// The same with an empty text for zero.
QString GroupedBlank(double value)
{
    return modReportText::Amount(value, false);
}

// Two decimals without grouping.
QString Fixed(double value)
{
    // A plain 0.0 for nil amounts keeps a remainder such as -0.001 from showing as "-0.00".
    return QString::number(IsNil(value) ? 0.0 : value, 'f', 2);
}

// A signed balance with its side: credit above zero.
QString Sided(const QString& amount, double balance, const char* blank)
{
    // Zero would fall to the Dr side here, so the callers test IsNil first and leave the cell
    // empty.
    return amount + QLatin1String(blank) + (balance > 0 ? QStringLiteral("Cr") : QStringLiteral("Dr"));
}

// The debit column of a voucher type in the transaction summary; -1 for a type it has none.
int VoucherTypeColumn(qint32 vchType)
{
    // The credit column is the result plus one: type 9 puts debits in column 2 and credits in
    // column 3. Types that share a case add into one pair. TransactionColumnType in the key
    // handling maps a column back to the first type of its case, so the two must keep the same
    // order.
    switch (vchType) {
    case 9:
    case 27:
        return 2;
    case 2:
    case 28:
        return 4;
    case 19:
        return 6;
    case 14:
        return 8;
    case 16:
        return 10;
    case 17:
        return 12;
    case 18:
        return 14;
    case 3:
    case 29:
        return 16;
    case 10:
    case 30:
        return 18;
    case 15:
        return 20;
    default:
        return -1;
    }
}

} // namespace

// Gives sorting a number in place of the cell text, since "1,200.00 Cr" does not order by value as
// text. False means the line holds no figure for the column, and key is then left untouched.
bool frmDisplayAccountSummary::ModelSortKey(const clsReportRow& line, int column, double& key) const
{
    // The Julian day number grows by one a day, so dates sort by calendar and not by the day of
    // the month their text begins with.
    if (column == 0 && line.VchDate().isValid()) {
        key = double(line.VchDate().toJulianDay());
        return true;
    }
    for (const auto& [c, value] : line.Amounts())
        if (c == column) {
            key = value;
            return true;
        }
    return false;
}

void frmDisplayAccountSummary::FillSummaryGrid(const std::optional<clsDisplayAccSummary::Rows>& rows)
{
    m_debitTotal = 0;
    m_creditTotal = 0;
    // No value means the load failed, while an empty list is a normal result that still runs its
    // filler; the transaction summary then shows only a Total row of zeros.
    if (!rows) {
        // A loader that failed has said so; the daily summaries still show where they start.
        if (FormType() == 1 || FormType() == 2) {
            std::vector<QString> cells(size_t(Grid()->Cols()));
            cells[0] = modReportText::CellDate(StartingDate());
            cells[1] = OpeningText(m_openingBalance);
            if (FormType() == 2)
                cells[4] = cells[1];
            AddReportRow(std::move(cells), clsReportRow());
        }
        return;
    }
    // The extra place is for the Total row the transaction summary adds after its accounts.
    EditRows().Reserve(int(rows->size()) + 1);
    switch (FormType()) {
    case 1:
        FillDailyBalances(*rows);
        break;
    case 2:
        FillDailySummary(*rows);
        break;
    case 3:
        FillMonthlySummary(*rows);
        // This second pass walks the grid, so all the months must be in it first.
        DoMonthlySummaryTotal();
        break;
    case 4:
        FillConsolidatedSummary(*rows);
        break;
    case 5:
        FillTransactionSummary(*rows);
        break;
    case 8:
    case 10:
        FillGroupSummary(*rows);
        break;
    case 21:
    case 22:
        FillDailySales(*rows);
        break;
    default:
        break;
    }
}

void frmDisplayAccountSummary::ShowTotals()
{
    Label(3)->setText(Grouped(m_debitTotal));
    Label(4)->setText(Grouped(m_creditTotal));
}

void frmDisplayAccountSummary::FillDailyBalances(const clsDisplayAccSummary::Rows& rows)
{
    for (const clsDisplayAccSummary& r : rows) {
        // From a balance of 500, a day with 200 credit and 900 debit leaves -200, shown as 200.00
        // in the debit column 1; a positive balance goes to column 2.
        m_runningBalance += r.Credit() - r.Debit();
        std::vector<QString> cells(3);
        cells[0] = modReportText::CellDate(r.VchDate());
        clsReportRow line;
        line.setVchDate(r.VchDate());
        // A nil balance leaves both columns blank and sets no amount, so ModelSortKey finds no key
        // for them.
        if (!IsNil(m_runningBalance)) {
            const int column = m_runningBalance > 0 ? 2 : 1;
            cells[size_t(column)] = Grouped(std::fabs(m_runningBalance));
            line.setAmount(column, std::fabs(m_runningBalance));
        }
        AddReportRow(std::move(cells), std::move(line));
    }
}

void frmDisplayAccountSummary::FillDailySummary(const clsDisplayAccSummary::Rows& rows)
{
    // The closing is carried to the next row as text and as number. With an opening of 1000, a day
    // of 300 debit and 100 credit closes at "800.00 Cr", and the next row opens with that. The
    // opening and the running balance must be equal on entry, or the first row would not add up.
    QString previousClosing = OpeningText(m_openingBalance);
    double previousBalance = m_openingBalance;
    for (const clsDisplayAccSummary& r : rows) {
        std::vector<QString> cells(5);
        clsReportRow line;
        line.setVchDate(r.VchDate());
        cells[0] = modReportText::CellDate(r.VchDate());
        // The first day opens with the opening balance, every later day with the closing of
        // the day before.
        cells[1] = previousClosing;
        line.setAmount(1, previousBalance);
        cells[2] = GroupedBlank(r.Debit());
        cells[3] = GroupedBlank(r.Credit());
        line.setAmount(2, r.Debit());
        line.setAmount(3, r.Credit());
        m_runningBalance += r.Credit() - r.Debit();
        // A balance that rounds to zero shows as "0.00 Cr", even when a remainder leaves it just
        // below zero.
        cells[4] = m_runningBalance < 0 && !IsNil(m_runningBalance)
                       ? Grouped(-m_runningBalance) + QStringLiteral(" Dr")
                       : Grouped(IsNil(m_runningBalance) ? 0 : m_runningBalance) + QStringLiteral(" Cr");
        line.setAmount(4, m_runningBalance);
        previousClosing = cells[4];
        previousBalance = m_runningBalance;
        m_debitTotal += r.Debit();
        m_creditTotal += r.Credit();
        AddReportRow(std::move(cells), std::move(line));
    }
    ShowTotals();
}

void frmDisplayAccountSummary::FillMonthlySummary(const clsDisplayAccSummary::Rows& rows)
{
    for (const clsDisplayAccSummary& r : rows) {
        // The loader names a month by year and number: "2024-04" becomes 1 April 2024 and shows as
        // "April, 2024". That date is also the sort key and what DrillDown takes the month from.
        const QDate month =
            QDate::fromString(r.Name1() + QStringLiteral("-01"), QStringLiteral("yyyy-MM-dd"));
        clsReportRow line;
        line.setVchDate(month);
        line.setAmount(1, r.Debit());
        line.setAmount(2, r.Credit());
        std::vector<QString> cells(4);
        cells[0] = QLocale::c().toString(month, QStringLiteral("MMMM, yyyy"));
        // These two texts are provisional: DoMonthlySummaryTotal writes them again with grouping
        // and fills the balance in column 3.
        cells[1] = modReportText::Plain(r.Debit());
        cells[2] = modReportText::Plain(r.Credit());
        m_debitTotal += r.Debit();
        m_creditTotal += r.Credit();
        AddReportRow(std::move(cells), std::move(line));
    }
    ShowTotals();
}

// The balance column carried on from the opening balance, and the amounts grouped.
void frmDisplayAccountSummary::DoMonthlySummaryTotal()
{
    // Adds to the running balance, so it may run only once in a fill. The order of the rows on the
    // grid decides which months a balance includes.
    VSFlexGrid* grid = Grid();
    for (int row = 1; row < grid->Rows(); ++row) {
        const clsReportRow* shown = ReportRow(row);
        if (!shown)
            continue;
        // The row's data is its index among the stored rows, which gives the line in a form that
        // can be changed.
        clsReportRow& line = EditRows().At(grid->RowData(row).toInt());
        m_runningBalance += line.Amount(2) - line.Amount(1);
        QString balance = QStringLiteral("0.00");
        if (!IsNil(m_runningBalance))
            balance = Grouped(std::fabs(m_runningBalance)) +
                      (m_runningBalance > 0 ? QStringLiteral(" Cr") : QStringLiteral(" Dr"));
        line.setAmount(3, m_runningBalance);
        grid->setTextMatrix(row, 3, balance);
        grid->setTextMatrix(row, 1, GroupedBlank(line.Amount(1)));
        grid->setTextMatrix(row, 2, GroupedBlank(line.Amount(2)));
    }
}

void frmDisplayAccountSummary::FillConsolidatedSummary(const clsDisplayAccSummary::Rows& rows)
{
    for (const clsDisplayAccSummary& r : rows) {
        std::vector<QString> cells(6);
        clsReportRow line;
        cells[0] = r.Name1();
        // DrillDown reads the account code back from this cell.
        cells[5] = QString::number(r.Code());
        if (!IsNil(r.Amount()))
            cells[1] = Sided(Grouped(std::fabs(r.Amount())), r.Amount(), "");
        cells[2] = GroupedBlank(r.Debit());
        cells[3] = GroupedBlank(r.Credit());
        // Amount is the opening balance here: -500 with 200 debit and 1000 credit closes at 300,
        // shown as "300.00Cr".
        const double closing = r.Credit() + r.Amount() - r.Debit();
        if (!IsNil(closing))
            cells[4] = Sided(Fixed(std::fabs(closing)), closing, "");
        line.setAmount(1, r.Amount());
        line.setAmount(2, r.Debit());
        line.setAmount(3, r.Credit());
        line.setAmount(4, closing);
        m_debitTotal += r.Debit();
        m_creditTotal += r.Credit();
        AddReportRow(std::move(cells), std::move(line));
    }
    ShowTotals();
}

void frmDisplayAccountSummary::FillTransactionSummary(const clsDisplayAccSummary::Rows& rows)
{
    // One row an account, in the loader's order; each voucher type's debits and credits go to
    // its pair of columns. A voucher type without a pair moves no column.
    struct Account
    {
        qint32 code;
        QString name;
        double opening;
        // Indexed by grid column, so entries 0, 1 and 22 stay zero.
        double amounts[kTransactionClosing + 1] = {};
    };
    std::vector<Account> accounts;
    // Holds positions and not pointers, because the vector may move its elements as it grows.
    std::map<qint32, size_t> byCode;
    for (const clsDisplayAccSummary& r : rows) {
        auto it = byCode.find(r.Code());
        // Name and opening come from the account's first row; the Amount of later rows is not
        // read. The account is entered before the voucher type is tested, so a row without a
        // column pair still brings its account in.
        if (it == byCode.end()) {
            it = byCode.emplace(r.Code(), accounts.size()).first;
            accounts.push_back({r.Code(), r.Name1(), r.Amount()});
        }
        const int c = VoucherTypeColumn(r.VchType());
        if (c < 0)
            continue;
        accounts[it->second].amounts[c] += r.Debit();
        accounts[it->second].amounts[c + 1] += r.Credit();
    }
    const auto sided = [](double value, const QString& zero) {
        if (IsNil(value))
            return zero;
        return Fixed(std::fabs(value)) + (value > 0 ? QStringLiteral(" Cr") : QStringLiteral(" Dr"));
    };
    double totals[kTransactionClosing + 1] = {};
    for (const Account& a : accounts) {
        std::vector<QString> cells(kTransactionCode + 1);
        clsReportRow line;
        cells[0] = a.name;
        cells[kTransactionCode] = QString::number(a.code);
        cells[1] = sided(a.opening, QString());
        line.setAmount(1, a.opening);
        double closing = a.opening;
        for (int c = 2; c < kTransactionClosing; ++c) {
            const double amount = a.amounts[c];
            if (!IsNil(amount)) {
                cells[size_t(c)] = Fixed(amount);
                line.setAmount(c, amount);
            }
            totals[c] += amount;
            // Even columns are debits and odd ones credits: an opening of 100 with 40 in column 2
            // and 10 in column 3 closes at "70.00 Cr".
            closing += c % 2 == 0 ? -amount : amount;
        }
        cells[kTransactionClosing] = sided(closing, QStringLiteral("0.00"));
        line.setAmount(kTransactionClosing, closing);
        AddReportRow(std::move(cells), std::move(line));
    }
    std::vector<QString> cells(kTransactionCode + 1);
    cells[0] = QStringLiteral("Total");
    clsReportRow total(clsReportRow::Total, 0, 0);
    // Only the voucher columns are totalled; the opening, closing and code cells of this row stay
    // empty.
    for (int c = 2; c < kTransactionClosing; ++c) {
        cells[size_t(c)] = Fixed(totals[c]);
        total.setAmount(c, totals[c]);
    }
    const int row = AddReportRow(std::move(cells), std::move(total));
    Grid()->setCell(flexcpBackColor, row, 0, row, Grid()->Cols() - 1, QColor(255, 192, 128));
}

void frmDisplayAccountSummary::FillGroupSummary(const clsDisplayAccSummary::Rows& rows)
{
    const bool groupSummary = FormType() == 8;
    for (const clsDisplayAccSummary& r : rows) {
        std::vector<QString> cells(5);
        clsReportRow line;
        cells[0] = r.Name1();
        // DrillIntoGroupRow compares these captions to tell a group from an account, so both
        // places must use the same words.
        cells[1] =
            r.Code() == 1 ? QStringLiteral("Grp") : (r.Code() == 2 ? QStringLiteral("Acc") : QString());
        cells[2] = GroupedBlank(r.Debit());
        cells[3] = GroupedBlank(r.Credit());
        // The hidden column holds the code the row drills into.
        cells[4] = groupSummary ? QString::number(r.MasterCode()) : modReportText::Plain(r.Amount());
        line.setAmount(2, r.Debit());
        line.setAmount(3, r.Credit());
        m_debitTotal += r.Debit();
        m_creditTotal += r.Credit();
        const int row = AddReportRow(std::move(cells), std::move(line));
        // Such a row stays on the grid but hidden, and DrillDown ignores it.
        if (groupSummary && IsNil(r.Debit()) && IsNil(r.Credit()))
            HideRow(row, true);
    }
    ShowTotals();
    if (!groupSummary)
        return;
    // A party group (sundry debtors or creditors, or a group below them) shows its net.
    const clsConstants& constants = DataManager().Constants();
    const bool parties = CodeString::Within(m_groupString, constants.GROUP_STRING_SUNDRY_DEBTORS()) ||
                         CodeString::Within(m_groupString, constants.GROUP_STRING_SUNDRY_CREDITOR());
    // Stays empty for other groups and for a nil difference, which clears the text of an earlier
    // fill. With 5000 debit and 1200 credit the difference is -3800 and the label ends in
    // "3,800.00 Dr".
    QString net;
    const double difference = m_creditTotal - m_debitTotal;
    if (parties && !IsNil(difference))
        net = difference < 0
                  ? QStringLiteral("Net Balance :  ") + GroupedBlank(-difference) + QStringLiteral(" Dr")
                  : QStringLiteral("Net Balance : ") + GroupedBlank(difference) + QStringLiteral(" Cr");
    Label(5)->setText(net);
}

void frmDisplayAccountSummary::FillDailySales(const clsDisplayAccSummary::Rows& rows)
{
    const bool sales = FormType() == 21;
    for (const clsDisplayAccSummary& r : rows) {
        int row = 0, column = 0;
        if (!m_calendar->CellOf(r.VchDate(), row, column))
            continue;
        // Sales are credits and purchases debits, so 900 credit and 100 debit give 800 of sales. A
        // day on which the other side is larger comes out negative.
        const double amount = sales ? r.Credit() - r.Debit() : r.Debit() - r.Credit();
        m_calendar->SetFigure(row, column, amount, GroupedBlank(amount));
    }
    // Must follow the loop, as the totals need the day figures to be in place.
    m_calendar->DoDailySaleTotal(&GroupedBlank);
}
