/*
 * Turns the rows of the trial balance into grid text, bold and hidden flags and two column totals.
 * Fill builds the sheet in one pass and leaves the source rows as they are; DifferenceText works
 * on two totals alone and needs no sheet.
 */
#include "clsTrialBalanceSheet.h"

#include "clsDataManager.h"
#include "clsString.h"

#include <cmath>

namespace {

double Cents(double amount)
{
    return std::round(amount * 100) / 100;
}

} // namespace

QString clsTrialBalanceSheet::AmountText(double amount)
{
    return DataManager().String1().ChangeInThousand(amount, 2, true);
}

QString clsTrialBalanceSheet::TotalText(double total)
{
    return DataManager().String1().ChangeInThousand(total, 2, false);
}

QString clsTrialBalanceSheet::DifferenceText(double debitTotal, double creditTotal)
{
    const double debit = Cents(debitTotal);
    const double credit = Cents(creditTotal);
    // Both sides are rounded first, so a trace left by adding doubles is no difference: 1500.004
    // against 1500.00 compares as equal and falls through to the empty string.
    if (debit > credit)
        return QStringLiteral("Difference :  ") + AmountText(debit - credit) + QStringLiteral(" Cr");
    if (credit > debit)
        return QStringLiteral("Difference : ") + AmountText(std::fabs(debit - credit)) + QStringLiteral(" Dr");
    return QString();
}

clsTrialBalanceSheet clsTrialBalanceSheet::Fill(const clsDisplayTrialBalance::Rows& rows, Mode mode)
{
    clsTrialBalanceSheet sheet;
    sheet.Lines.reserve(rows.size());
    for (const clsDisplayTrialBalance& row : rows) {
        const bool group = row.MasterAs == QLatin1String("Grp");
        Line line;
        const QString debit = AmountText(row.Debit);
        const QString credit = AmountText(row.Credit);
        const QString name = mode == Mode::GroupSummary && !group ? QStringLiteral("   ") + row.Name1 : row.Name1;
        line.Cells = {name, debit, credit, QString::number(row.Code), row.MasterAs, row.CodeString};
        if (mode == Mode::GroupSummary)
            line.Bold = group;
        else
            line.Hidden = debit.isEmpty() && credit.isEmpty();
        if (!group) {
            sheet.DebitTotal += row.Debit;
            sheet.CreditTotal += row.Credit;
        }
        sheet.Lines.push_back(std::move(line));
    }
    // The group summary rounds its totals here; by list they stay as summed, and DifferenceText
    // rounds them itself before comparing.
    if (mode == Mode::GroupSummary) {
        sheet.DebitTotal = Cents(sheet.DebitTotal);
        sheet.CreditTotal = Cents(sheet.CreditTotal);
    }
    return sheet;
}
