/*
 * Prints a trial balance from the rows of a grid as 80-column text, either for a period with group
 * headings or as on a date with serial numbers. Both routes open the print file, write the
 * headings, walk the grid from row 1 and finish in WriteClosingBlock, which also closes the file.
 * The running debit and credit totals and the line count live in the clsReportPrintFile and are
 * passed along with it. The totals come from the amounts as the grid shows them, so hidden rows
 * and "Grp" rows stay out of them.
 */
#include "clsTrialBalancePrint.h"

#include "IPrintRows.h"
#include "clsConstants.h"
#include "clsDataManager.h"
#include "clsReportPrintFile.h"
#include "clsString.h"

#include <cmath>

namespace {

const QString kWindow = QStringLiteral("frmDisplayTrialBalance");

QString Blanks(int n)
{
    return QString(n, QLatin1Char(' '));
}

QString Rule80()
{
    return QString(80, QLatin1Char('-'));
}

// Turns a cell's text back into a number, so the totals add up what stands on the paper and not
// balances held elsewhere.
double ShownAmount(const QString& text)
{
    return DataManager().String1().ChangeInNormal(text);
}

double ToCents(double amount)
{
    return std::round(amount * 100) / 100;
}

} // namespace

clsTrialBalancePrint::clsTrialBalancePrint(const IPrintRows& grid, const PrintOptions& options, const QDate& from,
                                           const QDate& to)
    : m_grid(grid), m_options(options), m_from(from), m_to(to)
{
}

QString clsTrialBalancePrint::Total(double amount)
{
    return clsPrintFile::LPad(clsReportPrintFile::Amount(amount, true), 15);
}

// Reads the totals at the moment of the call. With a nine-character label such as "Total c/o" the
// line is 37 + 9 + 2 + 15 + 2 + 15 = 80 wide, and its amounts fall under the debit and credit
// columns.
QString clsTrialBalancePrint::TotalLine(const clsReportPrintFile& file, const QString& label) const
{
    return Blanks(37) + label + Blanks(2) + Total(file.Totals[0]) + Blanks(2) + Total(file.Totals[1]);
}

void clsTrialBalancePrint::PrintPeriodTrial()
{
    const clsConstants& codes = DataManager().Constants();
    const QString boldOn = clsPrintFile::Code(codes.P_FONT_BOLD_ON());
    const QString boldOff = clsPrintFile::Code(codes.P_FONT_BOLD_OFF());
    clsReportPrintFile file(FileName, kWindow, 2);
    ReportLayout layout;
    layout.HeadRule = Rule80();
    layout.Caption = clsPrintFile::RPad(QStringLiteral("Particulars"), 46) + Blanks(2)
                     + clsPrintFile::LPad(QStringLiteral("Debit Bal."), 15) + Blanks(2)
                     + clsPrintFile::LPad(QStringLiteral("Credit Bal."), 15);
    layout.ContinuationWidth = 80;
    // Holds the file by reference, so a page break gets the totals reached by then and not the
    // zeros of the start.
    layout.TotalLine = [&](const QString& label) { return TotalLine(file, label); };

    file.OpenFile(m_options);
    file.WriteTitleBlock(m_options, m_from, m_to);
    file.WriteColumnHead(layout);
    for (int row = 1; row < m_grid.Rows(); ++row) {
        // Tested before the row's amounts are added, so a total carried over covers just the rows
        // already printed.
        if (file.PageFull(PageMargin))
            file.BreakPage(m_options, layout, m_from, m_to);
        if (m_grid.RowHidden(row))
            continue;
        const QString name = m_grid.TextMatrix(row, 0);
        const QString debit = m_grid.TextMatrix(row, 1);
        const QString credit = m_grid.TextMatrix(row, 2);
        const QString amounts = Blanks(2) + clsPrintFile::LPad(debit, 15) + Blanks(2) + clsPrintFile::LPad(credit, 15);
        if (m_grid.TextMatrix(row, 4) == QLatin1String("Grp")) {
            // A group repeats what its accounts carry: it never adds to the totals.
            file.WriteLine(QString());
            // Counts the blank line above a group. With the increment at the end of the loop a
            // group takes two lines of the page and an account one.
            ++file.LineCount;
            file.WriteLine(boldOn + clsPrintFile::RPad(name, 46) + amounts + boldOff);
        } else {
            // The indent of 6 and the name of 40 fill the same 46 columns as a group's name, which
            // keeps the amounts aligned.
            file.WriteLine(Blanks(6) + clsPrintFile::RPad(name, 40) + amounts);
            file.Totals[0] += ShownAmount(debit);
            file.Totals[1] += ShownAmount(credit);
        }
        ++file.LineCount;
    }
    WriteClosingBlock(file, layout.HeadRule);
}

void clsTrialBalancePrint::PrintAsOnTrialByAccount(const QString& title)
{
    PrintAsOn(title, QStringLiteral("Account Name"));
}

void clsTrialBalancePrint::PrintAsOnTrialByGroup(const QString& title)
{
    PrintAsOn(title, QStringLiteral("Group Name"));
}

// Shared by the account and group lists, which differ in title and name caption. Only the end date
// is shown; m_from plays no part.
void clsTrialBalancePrint::PrintAsOn(const QString& title, const QString& nameCaption)
{
    const clsConstants& codes = DataManager().Constants();
    const QString boldOn = clsPrintFile::Code(codes.P_FONT_BOLD_ON());
    const QString boldOff = clsPrintFile::Code(codes.P_FONT_BOLD_OFF());
    const QString asOn = QStringLiteral("( As on ") + clsReportPrintFile::DateText(m_to) + QStringLiteral(" )");
    const QString caption = clsPrintFile::LPad(QStringLiteral("S.No."), 5) + Blanks(1)
                            + clsPrintFile::RPad(nameCaption, 40) + Blanks(2)
                            + clsPrintFile::LPad(QStringLiteral("Debit Bal."), 15) + Blanks(2)
                            + clsPrintFile::LPad(QStringLiteral("Credit Bal."), 15);
    clsReportPrintFile file(FileName, kWindow, 2);
    const auto columnHead = [&] {
        file.WriteLine(Rule80());
        file.WriteLine(caption);
        file.WriteLine(Rule80());
    };

    file.OpenFile(m_options);
    file.WriteLine(clsPrintFile::CPad(boldOn + title + boldOff, 84));
    file.WriteLine(clsPrintFile::CPad(boldOn + asOn + boldOff, 84));
    file.WriteLine(QString());
    columnHead();
    // Three heading lines and the three of columnHead.
    file.LineCount += 6;
    for (int row = 1; row < m_grid.Rows(); ++row) {
        if (file.PageFull(PageMargin)) {
            file.WriteLine(Rule80());
            file.WriteLine(TotalLine(file, QStringLiteral("Total c/o")));
            file.WriteLine(Blanks(46) + QString(34, QLatin1Char('=')));
            // Every page but the first names the title, the date and its number.
            file.WriteContinuation(70);
            file.WriteLine(clsPrintFile::RPad(title + QStringLiteral("  :  ") + asOn, 70)
                           + clsPrintFile::RPad(QStringLiteral("Page : ") + QString::number(file.PageNo), 10));
            columnHead();
            file.WriteLine(TotalLine(file, QStringLiteral("Total b/d")));
            // Set, not added, because the count starts again on a new page: the page line, three
            // lines of column head and "Total b/d".
            file.LineCount = 5;
        }
        if (m_grid.RowHidden(row))
            continue;
        // Raised after the hidden test, so the printed numbers run without gaps.
        ++file.Serial;
        const QString debit = m_grid.TextMatrix(row, 1);
        const QString credit = m_grid.TextMatrix(row, 2);
        file.WriteLine(clsPrintFile::LPad(QString::number(file.Serial) + QLatin1Char('.'), 5) + Blanks(1)
                       + clsPrintFile::RPad(m_grid.TextMatrix(row, 0), 40) + Blanks(2)
                       + clsPrintFile::LPad(debit, 15) + Blanks(2) + clsPrintFile::LPad(credit, 15));
        // A group of the group summary repeats what its accounts carry.
        if (m_grid.TextMatrix(row, 4) != QLatin1String("Grp")) {
            file.Totals[0] += ShownAmount(debit);
            file.Totals[1] += ShownAmount(credit);
        }
        ++file.LineCount;
    }
    WriteClosingBlock(file, Rule80());
}

// Must come last, as it closes the file.
void clsTrialBalancePrint::WriteClosingBlock(clsReportPrintFile& file, const QString& rule)
{
    QStringList lines;
    lines << Blanks(35) + QStringLiteral("Grand Total") + Blanks(2) + Total(file.Totals[0]) + Blanks(2)
                 + Total(file.Totals[1]);
    const double debit = ToCents(file.Totals[0]);
    const double credit = ToCents(file.Totals[1]);
    const double difference = debit - credit;
    if (debit != credit) {
        // The difference stands on the smaller side, so that both columns balance below it.
        if (difference > 0)
            lines << Blanks(35) + QStringLiteral("Difference") + Blanks(20) + Total(difference);
        else
            lines << Blanks(35) + QStringLiteral("Difference") + Blanks(3) + Total(-difference);
        // This equals the larger total. With debit 1500 and credit 1200, the difference of 300 is
        // printed under credit and both columns end at 1200 + 300 = 1500.
        const double balanced = std::min(debit, credit) + std::fabs(difference);
        lines << Blanks(46) + QString(34, QLatin1Char('-'));
        lines << Blanks(48) + Total(balanced) + Blanks(2) + Total(balanced);
    }
    file.WriteLine(rule);
    for (const QString& line : lines)
        file.WriteLine(line);
    file.WriteLine(Blanks(46) + QString(34, QLatin1Char('=')));
    file.ClosePrintFile();
}
