/*
 * Prints the outstanding reports from the rows of a grid, with Print choosing the layout by
 * FormType. Amounts receivable and bill to bill have their own loops, while credit limit and
 * ageing share PrintColumns. Cell texts come from the grid, but running totals are added from
 * m_amountOf, so the grouping in a text never affects a sum. Totals live in the print file's
 * Totals list, which the layouts' lambdas read by reference at each page break. WriteLine is
 * followed by a manual change of LineCount, and a line left uncounted would make PageFull break
 * too late.
 */
#include "clsOutstandingPrint.h"

#include "IPrintRows.h"
#include "clsCompany.h"
#include "clsConstants.h"
#include "clsDataManager.h"
#include "clsMaster.h"
#include "clsOutstandingSheet.h"
#include "clsReportPrintFile.h"
#include "clsString.h"

#include <cmath>

namespace {

const QString kWindow = QStringLiteral("frmDisplayOutstanding");
using Sheet = clsOutstandingSheet;

QString Blanks(int n)
{
    return QString(n, QLatin1Char(' '));
}

QString Rule(int width, char c = '-')
{
    return QString(width, QLatin1Char(c));
}

// Takes a pointer to a member function of clsConstants, so callers name the printer code and the
// shared constants object is fetched in one place.
QString Code(QByteArray (clsConstants::*code)() const)
{
    return clsPrintFile::Code((DataManager().Constants().*code)());
}

// Rounds to two decimals, halves away from zero. The side of a balance is tested after this, so a
// remainder such as -0.004 counts as zero and gets no side.
double Cents(double value)
{
    return std::round(value * 100.0) / 100.0;
}

// A running total of the bill to bill print: grouped, with its side; nothing for zero.
QString SideTotal(double value)
{
    // Negative is debit and positive is credit: -1234.5 is written as its absolute amount followed
    // by Dr.
    const double v = Cents(value);
    return DataManager().String1().ChangeInThousand(std::fabs(v), 2, true) + QStringLiteral(" ") +
           (v < 0   ? QStringLiteral("Dr")
            : v > 0 ? QStringLiteral("Cr")
                    : QString());
}

} // namespace

clsOutstandingPrint::clsOutstandingPrint(const IPrintRows& grid, AmountOf amountOf,
                                         const PrintOptions& options, const Report& report)
    : m_grid(grid), m_amountOf(std::move(amountOf)), m_options(options), m_report(report)
{}

// Forms 4 to 6 carry no totals from page to page and keep one line free; the others keep four for
// their closing lines.
int clsOutstandingPrint::Reserve(int formType)
{
    return formType >= 4 && formType <= 6 ? 1 : 4;
}

// A form type outside 1 to 6 returns without creating a print file.
void clsOutstandingPrint::Print()
{
    switch (m_report.FormType) {
    case 1:
    case 2:
        PrintAmountReceivable();
        break;
    case 3:
        PrintBillToBill();
        break;
    case 4:
        PrintCreditLimit();
        break;
    case 5:
    case 6:
        PrintAgeingAnalysis();
        break;
    default:
        break;
    }
}

// Bold and underlined, centred in 90: the ten code characters count, so the title stands in
// the middle of 80 printed columns. The rest of the title block follows as every report has it.
void clsOutstandingPrint::WriteUnderlinedTitle(clsReportPrintFile& file) const
{
    // A copy, because the title must be cleared for WriteTitleBlock below or it would be printed
    // twice, while m_options keeps it for the headings of further pages.
    PrintOptions rest = m_options;
    if (!m_options.ReportTitle.isEmpty()) {
        file.WriteLine(clsPrintFile::CPad(
            Code(&clsConstants::P_FONT_BOLD_ON) + Code(&clsConstants::P_FONT_UNDERLINE_ON) +
                m_options.ReportTitle + Code(&clsConstants::P_FONT_UNDERLINE_OFF) +
                Code(&clsConstants::P_FONT_BOLD_OFF),
            90));
        ++file.LineCount;
        rest.ReportTitle.clear();
    }
    file.WriteTitleBlock(rest, m_report.StartingDate, m_report.EndingDate);
}

// ---- amounts receivable and payable ------------------------------------------------------------

void clsOutstandingPrint::PrintAmountReceivable()
{
    const bool several = m_report.OverCompanies;
    const int reserve = Reserve(m_report.FormType);
    clsReportPrintFile file(FileName, kWindow, 2);
    // The report total and the party balance; OpenFile sets both to 0.
    QList<double>& sums = file.Totals;
    const auto money = [](double v) { return clsReportPrintFile::Amount(v); };

    ReportLayout layout;
    layout.HeadRule = Rule(80);
    layout.Caption = several ? clsPrintFile::RPad(QStringLiteral("Account Name   /Company"), 44) +
                                   clsPrintFile::RPad(QStringLiteral("Amount"), 5) + Blanks(10) +
                                   clsPrintFile::LPad(QStringLiteral("Balance"), 20)
                             : clsPrintFile::RPad(QStringLiteral("Account Name"), 50) +
                                   clsPrintFile::LPad(QStringLiteral("Amount (Rs.)"), 30);
    // With a nine-character label the amount ends at column 16 + 9 + 5 + 20 = 50 under the company
    // rows, or at 46 + 9 + 5 + 20 = 80 in the plain list, where the rows' amounts end too.
    layout.TotalLine = [&](const QString& label) {
        return Blanks(several ? 16 : 46) + label + Blanks(5) + clsPrintFile::LPad(money(sums[0]), 20);
    };

    file.OpenFile(m_options);
    WriteUnderlinedTitle(file);
    file.WriteLine(QString());
    file.WriteColumnHead(layout);
    // Counts the blank line written between the title and the column head.
    ++file.LineCount;

    const bool multi = m_grid.MultiSelect();
    const int rows = m_grid.Rows();
    // The account of the row printed last: a new account is told by the rows, never by the
    // heading above the first one.
    QString lastAccount;
    bool printedAny = false;
    for (int r = 1; r < rows; ++r) {
        if (file.PageFull(reserve))
            file.BreakPage(m_options, layout, m_report.StartingDate, m_report.EndingDate);
        // Skipped rows reach neither the paper nor the sums, so with a selection the grand total
        // covers the selected rows only.
        if (m_grid.RowHidden(r) || (multi && !m_grid.IsSelected(r)))
            continue;
        const QString account = m_grid.TextMatrix(r, 0);
        const QString amount = m_grid.TextMatrix(r, 2);
        const double value = m_amountOf(r, 2);
        // printedAny makes the first printed row a new account even when its name is empty and so
        // equals the initial lastAccount.
        const bool newAccount = !printedAny || account != lastAccount;
        if (!several) {
            file.WriteLine(clsPrintFile::RPad(account, 50) + clsPrintFile::LPad(amount, 30));
        } else if (!multi) {
            // The account name takes a line of its own here, which is counted separately from the
            // company line that follows.
            if (newAccount) {
                file.WriteLine(clsPrintFile::RPad(account, 45));
                ++file.LineCount;
            }
            // The party's running balance over its companies. Rows of 100 and 250 for one account
            // give 350 on the second line, at columns 51 to 80.
            sums[1] += value;
            const bool lastOfAccount = r + 1 >= rows || m_grid.TextMatrix(r + 1, 0) != account;
            QString line =
                Blanks(15) + clsPrintFile::Fit(m_grid.TextMatrix(r, 1), 15) + clsPrintFile::LPad(amount, 20);
            if (lastOfAccount) {
                if (m_report.PartyBalance)
                    line += clsPrintFile::LPad(money(sums[1]), 30);
                // Cleared even when the party balance is not printed, so that the next account
                // starts from 0.
                sums[1] = 0;
            }
            file.WriteLine(line);
        } else {
            // With a selection, name, company and amount share one line (45 + 15 + 20 = 80), the
            // name is left blank on repeated rows, and no party balance is kept.
            file.WriteLine((newAccount ? clsPrintFile::RPad(account, 45) : Blanks(45)) +
                           clsPrintFile::Fit(m_grid.TextMatrix(r, 1), 15) + clsPrintFile::LPad(amount, 20));
        }
        lastAccount = account;
        printedAny = true;
        sums[0] += value;
        ++file.LineCount;
    }
    file.WriteLine(Rule(80));
    // 44 + 11 + 5 + 20 = 80 columns, with the double rule below standing under the 20 of the
    // amount.
    file.WriteLine(Blanks(44) + QStringLiteral("Grand Total") + Blanks(5) +
                   clsPrintFile::LPad(money(sums[0]), 20));
    file.WriteLine(Blanks(60) + Rule(20, '='));
    file.ClosePrintFile();
}

// ---- credit limit and ageing -----------------------------------------------------------------

QString clsOutstandingPrint::ColumnLine(int row, const std::vector<int>& widths) const
{
    // The number of widths decides how many grid columns are printed. The first is a name and is
    // padded on the right; the others are figures and are aligned right.
    QString line;
    for (int c = 0; c < int(widths.size()); ++c) {
        const QString cell = m_grid.TextMatrix(row, c);
        line += c == 0 ? clsPrintFile::RPad(cell, widths[0]) : clsPrintFile::LPad(cell, widths[size_t(c)]);
    }
    return line;
}

// Prints grid row 0 as the caption, rows 1 to lastRow as lines and, when totalsRow is set, row
// lastRow + 1 in bold. The rule is as long as the widths together: 96 for the credit limit and 136
// for the ageing.
void clsOutstandingPrint::PrintColumns(const QString& pitchOn, const QString& pitchOff,
                                       const std::vector<int>& widths, int lastRow, bool totalsRow)
{
    int width = 0;
    for (int w : widths)
        width += w;
    const QString rule = Rule(width);
    const QString caption = ColumnLine(0, widths);
    const int reserve = Reserve(m_report.FormType);
    clsReportPrintFile file(FileName, kWindow, 0);
    file.OpenFile(m_options);
    WriteUnderlinedTitle(file);
    file.WriteLine(pitchOn);
    file.WriteLine(rule);
    file.WriteLine(caption);
    file.WriteLine(rule);
    // The pitch code has a line to itself on the first page, so four lines are counted; on further
    // pages it shares the line with the rule and only three are.
    file.LineCount += 4;
    for (int r = 1; r <= lastRow; ++r) {
        if (file.PageFull(reserve)) {
            // The pitch is switched off before the break, so that the heading of the next page is
            // not printed in the narrow pitch; it is switched on again after that heading.
            file.WriteLine(rule + pitchOff);
            file.WritePageBreak(m_options, 70);
            file.WriteFurtherPageHeading(m_options, m_report.StartingDate, m_report.EndingDate);
            file.WriteLine(pitchOn + rule);
            file.WriteLine(caption);
            file.WriteLine(rule);
            file.LineCount += 3;
        }
        if (m_grid.RowHidden(r))
            continue;
        file.WriteLine(ColumnLine(r, widths));
        ++file.LineCount;
    }
    if (totalsRow) {
        file.WriteLine(rule);
        file.WriteLine(Code(&clsConstants::P_FONT_BOLD_ON) + ColumnLine(lastRow + 1, widths) +
                       Code(&clsConstants::P_FONT_BOLD_OFF));
    }
    file.WriteLine(rule + pitchOff);
    file.ClosePrintFile();
}

// This grid is printed without a totals row, so every row after the caption is an account line.
void clsOutstandingPrint::PrintCreditLimit()
{
    PrintColumns(Code(&clsConstants::P_CPI12_ON), Code(&clsConstants::P_CPI12_OFF), {41, 15, 15, 15, 10},
                 m_grid.Rows() - 1, false);
}

// With five grid rows, row 0 is the caption, rows 1 to 3 are accounts and row 4 the totals. With
// fewer than three rows there is no account, and the totals row is left out as well.
void clsOutstandingPrint::PrintAgeingAnalysis()
{
    // The grid's last row is its totals row: printed once, in bold, after the accounts.
    PrintColumns(Code(&clsConstants::P_CONDENSE_ON), Code(&clsConstants::P_CONDENSE_OFF),
                 {40, 16, 16, 16, 16, 16, 16}, m_grid.Rows() - 2, m_grid.Rows() >= 3);
}

// ---- bill to bill ----------------------------------------------------------------------------

void clsOutstandingPrint::PrintBillToBill()
{
    // Any flag other than PENDING gives the wide layout, which adds receipt date, balance and day
    // and needs the 12 pitch for its 96 columns.
    const bool full = m_report.Flag != QLatin1String("PENDING");
    // Account code 0 means all parties. That adds party headings and party totals, and changes how
    // pages break and where the grand total comes from.
    const bool oneParty = m_report.AccountCode != 0;
    const int width = full ? 96 : 80;
    const QString rule = Rule(width);
    const QString closingRule = Rule(width, '=');
    const QString pitchOn = full ? Code(&clsConstants::P_CPI12_ON) : QString();
    const QString pitchOff = full ? Code(&clsConstants::P_CPI12_OFF) : QString();
    const int reserve = Reserve(3);
    const auto C = &clsPrintFile::CPad;
    const auto L = &clsPrintFile::LPad;
    // Caption and bill rows both go through this function, so their columns cannot drift apart.
    // The wide line is 47 + 49 = 96 characters, the narrow one 47 + 14 + 1 + 3 = 65. A changed
    // width here must be followed in the totals below.
    const auto fields = [&](const std::function<QString(int)>& cell) {
        QString line = C(cell(Sheet::BillRefNo), 8) + Blanks(1) + C(cell(Sheet::BillDate), 10) + Blanks(1) +
                       L(cell(Sheet::BillAmount), 15) + Blanks(1) + C(cell(Sheet::BillDueDate), 10) +
                       Blanks(1);
        if (full)
            line += C(cell(Sheet::BillRcptDate), 10) + Blanks(1) + L(cell(Sheet::BillRcptAmt), 15) +
                    Blanks(1) + L(cell(Sheet::BillBalance), 14) + Blanks(1) + L(cell(Sheet::BillDay), 3) +
                    Blanks(1) + L(cell(Sheet::BillDue), 3);
        else
            line += L(cell(Sheet::BillRcptAmt), 14) + Blanks(1) + L(cell(Sheet::BillDue), 3);
        return line;
    };
    const QString caption = fields([](int column) {
        switch (column) {
        case Sheet::BillRefNo:
            return QStringLiteral("Ref No");
        case Sheet::BillDate:
            return QStringLiteral("Date");
        case Sheet::BillAmount:
            return QStringLiteral("Amount");
        case Sheet::BillDueDate:
            return QStringLiteral("Due Date");
        case Sheet::BillRcptDate:
            return QStringLiteral("Rcpt Date");
        case Sheet::BillRcptAmt:
            return QStringLiteral("Rcpt Amt");
        case Sheet::BillBalance:
            return QStringLiteral("Balance");
        case Sheet::BillDay:
            return QStringLiteral("Day");
        default:
            return QStringLiteral("Due");
        }
    });

    clsReportPrintFile file(FileName, kWindow, 3);
    // Index 0 sums the bill amounts, 1 the receipts and 2 the balances. For one party they run
    // through the whole report; otherwise they restart with each party.
    QList<double>& t = file.Totals;
    // Amount and receipt totals, and in the wide layout the balance total, under their columns.
    const auto totals = [&](const QString& label, bool withBalance) {
        // The label must be 20 characters long, the width of reference number and date with their
        // blanks (8 + 1 + 10 + 1), or the totals shift away from their columns.
        QString line = label + L(SideTotal(t[0]), 15);
        if (full) {
            line += Blanks(23) + L(SideTotal(t[1]), 15);
            if (withBalance)
                line += Blanks(1) + L(SideTotal(t[2]), 14);
        } else {
            line += Blanks(12) + L(SideTotal(t[1]), 14);
            // The narrow layout has no balance column, so the balance goes right of the Due
            // column: 20 + 15 + 12 + 14 + 5 + 14 = 80.
            if (withBalance)
                line += Blanks(5) + L(SideTotal(t[2]), 14);
        }
        return line;
    };
    const QString boldOn = Code(&clsConstants::P_FONT_BOLD_ON);
    const QString boldOff = Code(&clsConstants::P_FONT_BOLD_OFF);
    const auto partyTotal = [&] {
        return boldOn + Code(&clsConstants::P_FONT_ITALIC_ON) +
               totals(QStringLiteral("    Total           "), true) + Code(&clsConstants::P_FONT_ITALIC_OFF) +
               boldOff;
    };
    ReportLayout layout;
    layout.PitchOn = pitchOn;
    layout.PitchOff = pitchOff;
    layout.HeadRule = rule;
    layout.Caption = caption;
    layout.ContinuationWidth = full ? 86 : 70;
    // Replaces the label passed in by one padded to 20 characters with its indent. Anything other
    // than "Total c/o" is taken as the brought-down line.
    layout.TotalLine = [&](const QString& label) {
        return totals(QStringLiteral("    ") + (label == QLatin1String("Total c/o")
                                                    ? QStringLiteral("Total  c/o      ")
                                                    : QStringLiteral("Total  b/d      ")),
                      full);
    };
    // Writes three lines for one party and four with the "Party Name" line, but does not count
    // them; each caller adds the number to LineCount.
    const auto headBlock = [&] {
        file.WriteLine(pitchOn + rule);
        if (!oneParty)
            file.WriteLine(Blanks(5) + QStringLiteral("Party Name"));
        file.WriteLine(caption);
        file.WriteLine(rule);
    };

    file.OpenFile(m_options);
    file.WriteTitleBlock(m_options, m_report.StartingDate, m_report.EndingDate);
    headBlock();
    file.LineCount += oneParty ? 3 : 4;

    // The grid's last row holds its totals and is kept out of the bill loop.
    const int totalRow = m_grid.Rows() - 1;
    for (int r = 1; r < totalRow; ++r) {
        if (file.PageFull(reserve)) {
            // One party's totals are carried over the page by BreakPage through TotalLine. With
            // several parties no totals are written at the break; they go on adding up until the
            // party ends.
            if (oneParty) {
                file.BreakPage(m_options, layout, m_report.StartingDate, m_report.EndingDate);
            } else {
                file.WriteLine(rule);
                file.WritePageBreak(m_options, layout.ContinuationWidth, pitchOff);
                file.WriteFurtherPageHeading(m_options, m_report.StartingDate, m_report.EndingDate);
                headBlock();
                file.LineCount += 4;
            }
        }
        if (m_grid.RowHidden(r))
            continue;
        // A party starts where its cell differs from the row above. At r = 1 that is the caption
        // row and no party has ended yet, so the r > 1 test keeps a total from being written
        // there.
        if (!oneParty &&
            m_grid.TextMatrix(r, Sheet::BillParty) != m_grid.TextMatrix(r - 1, Sheet::BillParty)) {
            if (r > 1) {
                file.WriteLine(partyTotal());
                ++file.LineCount;
            }
            // Must come after partyTotal, which still reads the sums of the party just finished.
            t[0] = t[1] = t[2] = 0;
            file.WriteLine(boldOn + m_grid.TextMatrix(r, Sheet::BillAccount) + boldOff);
            ++file.LineCount;
        }
        file.WriteLine(fields([&](int column) { return m_grid.TextMatrix(r, column); }));
        t[0] += m_amountOf(r, Sheet::BillAmount);
        t[1] += m_amountOf(r, Sheet::BillRcptAmt);
        t[2] += m_amountOf(r, Sheet::BillBalance);
        ++file.LineCount;
    }

    // Takes the text of the grid's own totals row, used where the running sums do not hold the
    // figure wanted.
    const auto totalCell = [&](int column, int w) { return L(m_grid.TextMatrix(totalRow, column), w); };
    if (oneParty) {
        file.WriteLine(rule);
        // One party's sums were never restarted, so they are the grand total; only the day and due
        // figures come from the grid.
        QString grand = totals(QStringLiteral("    Grand Total     "), full);
        if (full)
            grand += Blanks(1) + totalCell(Sheet::BillDay, 3);
        grand += Blanks(1) + totalCell(Sheet::BillDue, 3);
        file.WriteLine(grand);
    } else {
        // The loop writes a party's total when the next party begins, so the last one is still due
        // here. Without any bill row there is none to write.
        if (totalRow > 1)
            file.WriteLine(partyTotal());
        file.WriteLine(rule);
        // At this point the running sums hold the last party alone, so the grand total is taken
        // from the grid's totals row.
        QString grand = QStringLiteral("    Grand Total     ") + totalCell(Sheet::BillAmount, 15);
        if (full)
            grand += Blanks(23) + totalCell(Sheet::BillRcptAmt, 15) + Blanks(1) +
                     totalCell(Sheet::BillBalance, 14) + Blanks(1) + totalCell(Sheet::BillDay, 3) +
                     Blanks(1) + totalCell(Sheet::BillDue, 3);
        else
            grand += Blanks(12) + totalCell(Sheet::BillRcptAmt, 14) + Blanks(1) +
                     totalCell(Sheet::BillDue, 3) + Blanks(1) + totalCell(Sheet::BillBalance, 14);
        file.WriteLine(grand);
    }
    file.WriteLine(closingRule + pitchOff);

    // For one party the ledger's own figures follow the bills: the opening balance of the current
    // year and the closing balance up to the last voucher day. Both are read from the masters, not
    // summed from the rows above.
    if (oneParty) {
        const clsString& text = DataManager().String1();
        const clsConstants& k = DataManager().Constants();
        clsCompany& company = CompanyObject();
        const QString label = QStringLiteral("Opening Balance       : ");
        // A value that does not convert to a number becomes 0, and an opening of 0 writes no line
        // at all.
        const double opening =
            Cents(MasterObject()
                      .GetCustomFieldValue(
                          QStringLiteral("Trans21"), QStringLiteral("D1"),
                          clsMaster::Conditions{{QStringLiteral("MasterCode"), m_report.AccountCode},
                                                {QStringLiteral("S1"), company.CurrentYear()},
                                                {QStringLiteral("S2"), k.BALANCE_OPENING()}})
                      .toDouble());
        // A credit opening is read back from its grouped text and written without grouping.
        if (opening > 0)
            file.WriteLine(label + L(clsString::FormatFixed(
                                         text.ChangeInNormal(text.ChangeInThousand(opening, 2, false)), 2) +
                                         QStringLiteral(" Cr"),
                                     18));
        else if (opening < 0)
            file.WriteLine(label + L(text.ChangeInThousand(-opening, 2, false) + QStringLiteral(" Dr"), 18));
        // The sign only selects the side; the amount itself is written without it, so a ledger
        // balance of -750 shows as 750.00 Dr.
        const double ledger = Cents(MasterObject().GetClosingBalance2(
            k.REC_TYPE_ACCOUNT_LEDGER(), m_report.AccountCode, company.LastVoucherDay()));
        file.WriteLine(QStringLiteral("Balance As Per Ledger : ") +
                       L(text.ChangeInThousand(std::fabs(ledger), 2, false) +
                             (ledger > 0 ? QStringLiteral(" Cr") : QStringLiteral(" Dr")),
                         18));
    }
    file.ClosePrintFile();
}
