/*
 * Turns the rows of an account summary grid into a text report, with one layout per group of
 * summary kinds. Print picks the layout, which creates a fresh m_file, writes the title and
 * headings, then walks the grid from row 1, since row 0 holds the headings. Cell texts are printed
 * from the grid, while totals are added from the row model behind it through AmountOf. The helpers
 * that write lines work on m_file, so they may run only after a layout has created it. Page tests
 * rest on file.LineCount, which the layouts raise by hand beside the rows they write.
 */
#include "clsAccSummaryPrint.h"

#include <algorithm>
#include <vector>

#include "modDailySaleLines.h"

#include "IPrintRows.h"
#include "clsConstants.h"
#include "clsDataManager.h"
#include "clsReportPrintFile.h"
#include "clsReportRows.h"

#include <cmath>
#include <iterator>

namespace {

QString Blanks(int n)
{
    return QString(n, QLatin1Char(' '));
}

QString Rule(int n, char c = '-')
{
    return QString(n, QLatin1Char(c));
}

// The text stands at the left and the padding goes on its right, hence RPad. L and R are named for
// the side the text stands on, not for the side that is padded.
QString L(const QString& text, int width)
{
    return clsPrintFile::RPad(text, width);
}

QString R(const QString& text, int width)
{
    return clsPrintFile::LPad(text, width);
}

// A total as the total lines print it: grouped, two decimals, zero as "0.00".
QString Total(double amount)
{
    return clsReportPrintFile::Amount(amount);
}

QString Code(const QByteArray& code)
{
    return clsPrintFile::Code(code);
}

// The calendar's amount columns: the seven days and the week's total.

} // namespace

// Both arguments are copied, but the copied source still holds the caller's Rows pointer and
// whatever its Line function captures, so those must outlive this object. The layouts use Rows
// without a null test. Line may be empty, and amounts then count as 0.
clsAccSummaryPrint::clsAccSummaryPrint(const PrintOptions& options, const AccSummaryPrintSource& source)
    : m_options(options), m_source(source)
{}

// Defined here because the header only forward-declares clsReportPrintFile: the unique_ptr member
// needs the complete type to delete it.
clsAccSummaryPrint::~clsAccSummaryPrint() = default;

// The kinds accepted here are the ones Print dispatches. A new layout needs its kind in both
// switches, and in PageReserve as well if it breaks pages by line count.
bool clsAccSummaryPrint::HasLayout(int formType)
{
    switch (formType) {
    case 1:
    case 2:
    case 3:
    case 4:
    case 5:
    case 8:
    case 10:
    case 21:
    case 22:
        return true;
    default:
        return false;
    }
}

int clsAccSummaryPrint::PageReserve(int formType)
{
    // The lines a page break writes below the last row: the rule and the continuation line,
    // with the carried totals and their second rule where the layout carries totals.
    switch (formType) {
    case 1:
    case 5:
        return 2;
    case 2:
    case 4:
    case 8:
    case 10:
        return 4;
    // Kinds 3, 21 and 22 end here: the monthly summary never breaks a page, and the calendar
    // breaks after a quarter instead of at a line count.
    default:
        return 0;
    }
}

void clsAccSummaryPrint::Print(int formType)
{
    switch (formType) {
    case 1:
        PrintDailyBalances();
        break;
    case 2:
        PrintDailySummary();
        break;
    case 3:
        PrintMonthlySummary();
        break;
    case 4:
        PrintConsolidatedSummary();
        break;
    case 5:
        PrintTransactionSummary();
        break;
    case 8:
    case 10:
        PrintGroupBalance();
        break;
    case 21:
    case 22:
        PrintDailySale();
        break;
    default:
        break;
    }
}

bool clsAccSummaryPrint::Printed(int row, bool skipHidden) const
{
    const IPrintRows& rows = *m_source.Rows;
    // A selection overrides hiding: with multi-select on, a selected row prints even when it is
    // hidden, and skipHidden has no effect.
    if (rows.MultiSelect())
        return rows.IsSelected(row);
    return !skipHidden || !rows.RowHidden(row);
}

double clsAccSummaryPrint::AmountOf(int row, int column) const
{
    const clsReportRow* line = m_source.Line ? m_source.Line(row) : nullptr;
    // Rounding each amount before it is added keeps a total equal to the sum of the two-decimal
    // figures above it. Two rows of 0.333 add up to 0.66, where the raw amounts would give 0.67.
    return line ? std::round(line->Amount(column) * 100) / 100 : 0;
}

void clsAccSummaryPrint::BreakPlain(const ReportLayout& layout, const QStringList& bottomLines)
{
    clsReportPrintFile& file = *m_file;
    // The bottom lines belong to the old page, so they go out before the break. The column head
    // comes last because it stands under the heading of the new page.
    for (const QString& line : bottomLines)
        file.WriteLine(line);
    file.WritePageBreak(m_options, layout.ContinuationWidth, layout.PitchOff);
    file.WriteFurtherPageHeading(m_options, m_source.StartingDate, m_source.EndingDate);
    file.WriteColumnHead(layout);
}

// ---- group balance ---------------------------------------------------------------------------

void clsAccSummaryPrint::PrintGroupBalance()
{
    const IPrintRows& rows = *m_source.Rows;
    m_file = std::make_unique<clsReportPrintFile>(QString::fromLatin1(FileName), QString::fromLatin1(WindowName), 2);
    clsReportPrintFile& file = *m_file;
    ReportLayout layout;
    layout.HeadRule = Rule(80);
    // The fields before the debit take 4 + 1 + 39 + 4 + 1 = 49 characters, so the debit starts at
    // offset 49 and the credit at 65, and the line ends at 80. The rows, the carried totals, the
    // grand total and the net balance are built to the same offsets, so a width changed here must
    // change in all of them.
    layout.Caption = R(QStringLiteral("SNo."), 4) + Blanks(1) + L(QStringLiteral("Account Name"), 39) +
                     L(QStringLiteral("Type"), 4) + Blanks(1) + R(QStringLiteral("Debit Bal."), 15) + Blanks(1) +
                     R(QStringLiteral("Credit Bal."), 15);
    layout.Rule = Blanks(45) + Rule(35);
    // "Total C/O" at the foot of a page, "Total B/D" at the head of the next.
    layout.TotalLine = [&file](const QString& label) {
        // Runs when a page breaks, not here. The lambda refers to the file, so it reads the totals
        // as they stand at that moment. 40 blanks and a label field of 9 lead to the debit column
        // at offset 49.
        return Blanks(40) + clsPrintFile::CPad(label.left(6) + label.mid(6).toUpper(), 9) +
               R(Total(file.Totals[0]), 15) + Blanks(1) + R(Total(file.Totals[1]), 15);
    };

    file.OpenFile(m_options);
    file.WriteTitleBlock(m_options, m_source.StartingDate, m_source.EndingDate, true);
    file.WriteColumnHead(layout);
    const int count = rows.Rows();
    for (int row = 1; row < count; ++row) {
        if (Printed(row, true)) {
            // The serial number counts printed rows, not grid rows, so a skipped row leaves no gap
            // in the numbering.
            ++file.Serial;
            file.WriteLine(R(QString::number(file.Serial) + QLatin1Char('.'), 4) + Blanks(1) +
                           L(rows.TextMatrix(row, 0).trimmed().left(39), 39) + L(rows.TextMatrix(row, 1), 4) +
                           Blanks(1) + R(rows.TextMatrix(row, 2), 15) + Blanks(1) + R(rows.TextMatrix(row, 3), 15));
            file.Totals[0] += AmountOf(row, 2);
            file.Totals[1] += AmountOf(row, 3);
            ++file.LineCount;
        }
        // The test follows the row, so the totals carried forward already include the last row
        // printed on the page. The other layouts that test for a full page do so before the row.
        if (file.PageFull(PageReserve(8)))
            file.BreakPage(m_options, layout, m_source.StartingDate, m_source.EndingDate);
    }
    const double debit = file.Totals[0];
    const double credit = file.Totals[1];
    file.WriteLine(Blanks(45) + Rule(35, '='));
    file.WriteLine(Blanks(35) + clsPrintFile::CPad(QStringLiteral("Grand Total"), 14) + R(Total(debit), 15) +
                   Blanks(1) + R(Total(credit), 15));
    // The difference is taken in whole hundredths, so that equal totals give exactly 0 and no net
    // line, whatever binary fractions the sums hold. Debit 100.50 and credit 250.75 give 10050 -
    // 25075 = -15025, printed as 150.25 in the credit column: 37 + 11 + 17 = 65.
    const qint64 net = std::llround(debit * 100) - std::llround(credit * 100);
    const QString netText = clsReportPrintFile::Amount(std::fabs(double(net)) / 100, true);
    if (net > 0)
        file.WriteLine(Blanks(37) + QStringLiteral("Net Balance") + Blanks(1) + R(netText, 15));
    else if (net < 0)
        file.WriteLine(Blanks(37) + QStringLiteral("Net Balance") + Blanks(17) + R(netText, 15));
    file.WriteLine(Blanks(45) + Rule(35, '='));
    file.ClosePrintFile();
}

// ---- daily balances --------------------------------------------------------------------------

void clsAccSummaryPrint::PrintDailyBalances()
{
    const IPrintRows& rows = *m_source.Rows;
    m_file = std::make_unique<clsReportPrintFile>(QString::fromLatin1(FileName), QString::fromLatin1(WindowName), 0);
    clsReportPrintFile& file = *m_file;
    ReportLayout layout;
    layout.HeadRule = Rule(80);
    layout.Caption = Blanks(10) + L(QStringLiteral("Date"), 12) + Blanks(10) + R(QStringLiteral("Debit Bal."), 15) +
                     Blanks(5) + R(QStringLiteral("Credit Bal."), 15);

    file.OpenFile(m_options);
    file.WriteTitleBlock(m_options, m_source.StartingDate, m_source.EndingDate, true);
    file.WriteColumnHead(layout);
    const int count = rows.Rows();
    for (int row = 1; row < count; ++row) {
        // Tested before the row, so a page filled by the last grid row is not broken again: the
        // loop ends and the closing rule follows on the same page.
        if (file.PageFull(PageReserve(1)))
            BreakPlain(layout, {Rule(80)});
        if (!Printed(row, false))
            continue;
        file.WriteLine(Blanks(10) + L(rows.TextMatrix(row, 0), 12) + Blanks(10) + R(rows.TextMatrix(row, 1), 15) +
                       Blanks(3) + R(rows.TextMatrix(row, 2), 15));
        ++file.LineCount;
    }
    file.WriteLine(Rule(80));
    file.ClosePrintFile();
}

// ---- daily and consolidated summaries --------------------------------------------------------

void clsAccSummaryPrint::PrintTotalled(const ReportLayout& layout, const QString& grandTotalPrefix,
                                       const QString& closingRule)
{
    const IPrintRows& rows = *m_source.Rows;
    // The caller must have created m_file already, because layout.TotalLine holds a reference to
    // it. Replacing the file here would leave that reference dangling.
    clsReportPrintFile& file = *m_file;
    // A pitch code marks the consolidated layout, whose first column is 40 wide instead of 10. The
    // cells then come to 110 characters (40 + 1 + 18 + 1 + 15 + 1 + 15 + 1 + 18) or to 80, the
    // lengths of the rules the two callers pass.
    const bool condensed = !layout.PitchOn.isEmpty();
    const auto cells = [&](int row) {
        // The balances of columns 1 and 4 carry their sides.
        const QString opening = clsReportPrintFile::Sided(rows.TextMatrix(row, 1));
        const QString closing = clsReportPrintFile::Sided(rows.TextMatrix(row, 4));
        return L(rows.TextMatrix(row, 0), condensed ? 40 : 10) + Blanks(1) + R(opening, 18) + Blanks(1) +
               R(rows.TextMatrix(row, 2), 15) + Blanks(1) + R(rows.TextMatrix(row, 3), 15) + Blanks(1) + R(closing, 18);
    };
    file.OpenFile(m_options);
    file.WriteTitleBlock(m_options, m_source.StartingDate, m_source.EndingDate, true);
    file.WriteColumnHead(layout);
    const int count = rows.Rows();
    for (int row = 1; row < count; ++row) {
        // The coming row is not yet in the totals, so a break here carries forward just the rows
        // already printed.
        if (file.PageFull(PageReserve(2)))
            file.BreakPage(m_options, layout, m_source.StartingDate, m_source.EndingDate);
        if (!Printed(row, false))
            continue;
        file.WriteLine(cells(row));
        // Columns 2 and 3, debit and credit, are added. The opening and closing balances in
        // columns 1 and 4 are printed but have no total.
        file.Totals[0] += AmountOf(row, 2);
        file.Totals[1] += AmountOf(row, 3);
        ++file.LineCount;
    }
    file.WriteEnd(layout,
                  {grandTotalPrefix + R(Total(file.Totals[0]), 15) + Blanks(1) + R(Total(file.Totals[1]), 15)},
                  closingRule);
}

void clsAccSummaryPrint::PrintDailySummary()
{
    m_file = std::make_unique<clsReportPrintFile>(QString::fromLatin1(FileName), QString::fromLatin1(WindowName), 2);
    clsReportPrintFile& file = *m_file;
    ReportLayout layout;
    layout.HeadRule = Rule(80);
    layout.Caption = L(QStringLiteral("Date"), 10) + Blanks(1) + R(QStringLiteral("Opening Bal."), 18) + Blanks(1) +
                     R(QStringLiteral("Debit"), 15) + Blanks(1) + R(QStringLiteral("Credit"), 15) + Blanks(1) +
                     R(QStringLiteral("Closing Bal."), 18);
    layout.TotalLine = [&file](const QString& label) {
        // With a label of nine characters, 5 + 9 + 16 = 30 reaches the debit column, which follows
        // the date (10), the opening balance (18) and two blanks. The grand total prefix below
        // gets there with 11 + 19.
        return Blanks(5) + label + Blanks(16) + R(Total(file.Totals[0]), 15) + Blanks(1) +
               R(Total(file.Totals[1]), 15);
    };
    PrintTotalled(layout, QStringLiteral("Grand Total") + Blanks(19), Rule(80, '='));
}

void clsAccSummaryPrint::PrintConsolidatedSummary()
{
    const clsConstants& codes = DataManager().Constants();
    m_file = std::make_unique<clsReportPrintFile>(QString::fromLatin1(FileName), QString::fromLatin1(WindowName), 2);
    clsReportPrintFile& file = *m_file;
    ReportLayout layout;
    layout.PitchOn = Code(codes.P_CONDENSE_ON());
    layout.PitchOff = Code(codes.P_CONDENSE_OFF());
    layout.HeadRule = Rule(110);
    layout.Caption = L(QStringLiteral("Account Name"), 40) + Blanks(1) + R(QStringLiteral("Opening Bal."), 18) +
                     Blanks(1) + R(QStringLiteral("Debit"), 15) + Blanks(1) + R(QStringLiteral("Credit"), 15) +
                     Blanks(1) + R(QStringLiteral("Closing Bal."), 18);
    layout.ContinuationWidth = 100;
    layout.TotalLine = [&file](const QString& label) {
        return clsPrintFile::CPad(label, 40) + Blanks(20) + R(Total(file.Totals[0]), 15) + Blanks(1) +
               R(Total(file.Totals[1]), 15);
    };
    // The prefix is 40 + 20 = 60 wide, the space of the name, the opening balance and the two
    // blanks between the fields. The pitch is switched off after the closing rule, so that the
    // rule itself is still printed condensed.
    PrintTotalled(layout, clsPrintFile::CPad(QStringLiteral("Grand Total"), 40) + Blanks(20),
                  Rule(110, '=') + layout.PitchOff);
}

// ---- monthly summary -------------------------------------------------------------------------

void clsAccSummaryPrint::PrintMonthlySummary()
{
    const IPrintRows& rows = *m_source.Rows;
    m_file = std::make_unique<clsReportPrintFile>(QString::fromLatin1(FileName), QString::fromLatin1(WindowName), 2);
    clsReportPrintFile& file = *m_file;
    const auto line = [](const QString& month, const QString& debit, const QString& credit, const QString& balance) {
        // The fields and gaps add up to the 80 of the rules: 15 + 5 + 15 + 5 + 15 + 5 + 20. The
        // grand total line starts its debit at the same offset of 20, from 5 + 11 + 4.
        return L(month, 15) + Blanks(5) + R(debit, 15) + Blanks(5) + R(credit, 15) + Blanks(5) + R(balance, 20);
    };
    file.OpenFile(m_options);
    file.WriteTitleBlock(m_options, m_source.StartingDate, m_source.EndingDate, true);
    // The window's caption as it stands, neither aligned nor counted: no page breaks here.
    file.WriteLine(m_source.OpeningCaption);
    file.WriteLine(Rule(80));
    file.WriteLine(line(QStringLiteral("Month Name"), QStringLiteral("Debit"), QStringLiteral("Credit"),
                        QStringLiteral("Closing Bal.")));
    file.WriteLine(Rule(80));
    const int count = rows.Rows();
    for (int row = 1; row < count; ++row) {
        if (!Printed(row, false))
            continue;
        file.WriteLine(line(rows.TextMatrix(row, 0), rows.TextMatrix(row, 1), rows.TextMatrix(row, 2),
                            rows.TextMatrix(row, 3)));
        // This grid has no opening column, so debit and credit are columns 1 and 2 here, not 2 and
        // 3 as in the daily summary.
        file.Totals[0] += AmountOf(row, 1);
        file.Totals[1] += AmountOf(row, 2);
    }
    file.WriteLine(Rule(80));
    file.WriteLine(Blanks(5) + QStringLiteral("Grand Total") + Blanks(4) + R(Total(file.Totals[0]), 15) + Blanks(5) +
                   R(Total(file.Totals[1]), 15));
    file.WriteLine(Rule(80, '='));
    file.ClosePrintFile();
}

// ---- daily sales and purchase calendar -------------------------------------------------------

bool clsAccSummaryPrint::IsMonthEnd(int row) const
{
    const clsReportRow* line = m_source.Line ? m_source.Line(row) : nullptr;
    if (!line)
        return false;
    // The presence of an entry for column 0 decides, not its value, so a month whose total is 0
    // still counts as ended.
    for (const auto& [column, value] : line->Amounts())
        if (column == 0)
            return true;
    return false;
}

void clsAccSummaryPrint::PrintDailySale()
{
    const IPrintRows& rows = *m_source.Rows;
    m_file = std::make_unique<clsReportPrintFile>(QString::fromLatin1(FileName), QString::fromLatin1(WindowName), 0);
    clsReportPrintFile& file = *m_file;
    file.OpenFile(m_options);
    file.WriteTitleBlock(m_options, m_source.StartingDate, m_source.EndingDate, false, 40);
    file.WriteLine(Rule(modDailySaleLines::Width));
    file.WriteLine(modDailySaleLines::Heading(rows));
    file.WriteLine(Rule(modDailySaleLines::Width));
    // Counts the two rules and the heading just written.
    file.LineCount += 3;
    const int count = rows.Rows();
    for (int row = 1; row < count; ++row)
        if (!rows.RowHidden(row))
            PrintDailySaleRow(row);
    PrintDailySaleSummary();
    file.WriteLine(Rule(modDailySaleLines::Width));
    // The year's figures are read from the last grid row. PrintDailySaleRow passes over the row
    // labelled as the yearly total, so it is not printed among the weeks as well.
    file.WriteLine(modDailySaleLines::YearLine(rows, count - 1));
    file.WriteLine(Rule(modDailySaleLines::Width, '='));
    file.ClosePrintFile();
}

void clsAccSummaryPrint::PrintDailySaleRow(int row)
{
    const IPrintRows& rows = *m_source.Rows;
    clsReportPrintFile& file = *m_file;
    const clsConstants& codes = DataManager().Constants();
    const QString boldOn = Code(codes.P_FONT_BOLD_ON());
    const QString boldOff = Code(codes.P_FONT_BOLD_OFF());
    const QString label = rows.TextMatrix(row, 0);
    if (label == QLatin1String("Yearly Total"))
        return;
    // The label is compared letter for letter with the grid's first column, here and in
    // PrintDailySaleSummary, so the spelling must stay the same in all these places.
    if (label == QLatin1String("Quatarly")) {
        // This line is not added to LineCount, since the page is broken right after it.
        file.WriteLine(modDailySaleLines::QuarterLine(rows, row, boldOn, boldOff));
        // Each quarter stands on a page of its own.
        ReportLayout layout;
        layout.HeadRule = Rule(modDailySaleLines::Width);
        layout.Caption = modDailySaleLines::Heading(rows);
        layout.ContinuationWidth = 86;
        BreakPlain(layout, {layout.HeadRule});
        return;
    }
    for (const QString& line : modDailySaleLines::WeekLines(rows, row, boldOn, boldOff, Total(0))) {
        file.WriteLine(line);
        ++file.LineCount;
    }
}

void clsAccSummaryPrint::PrintDailySaleSummary()
{
    const IPrintRows& rows = *m_source.Rows;
    clsReportPrintFile& file = *m_file;
    const clsConstants& codes = DataManager().Constants();
    double sums[std::size(modDailySaleLines::FigureColumns)] = {};
    const int count = rows.Rows();
    for (int row = 1; row < count; ++row) {
        // The row is added before the month test, so the last row of a month counts in that month.
        // Rows of 100, 250 and a month end of 50 print 400.00, and the sums start again from 0.
        for (size_t i = 0; i < std::size(sums); ++i)
            sums[i] += AmountOf(row, modDailySaleLines::FigureColumns[i]);
        if (IsMonthEnd(row)) {
            QStringList figures;
            for (double& sum : sums) {
                figures << Total(sum);
                sum = 0;
            }
            file.WriteLine(modDailySaleLines::Figures(modDailySaleLines::MonthOf(rows, row), figures));
        } else if (rows.TextMatrix(row, 0) == QLatin1String("Quatarly")) {
            QStringList figures;
            // The quarter prints its own amounts, not the sums. The loop above has just added
            // those amounts to the sums, so they must be cleared here, or the next month would
            // start with a whole quarter in it.
            for (size_t i = 0; i < std::size(sums); ++i) {
                figures << Total(AmountOf(row, modDailySaleLines::FigureColumns[i]));
                sums[i] = 0;
            }
            file.WriteLine(Code(codes.P_FONT_BOLD_ON()) + modDailySaleLines::Figures(rows.TextMatrix(row, 0), figures) +
                           Code(codes.P_FONT_BOLD_OFF()));
        }
    }
}

// ---- transaction summary ---------------------------------------------------------------------

void clsAccSummaryPrint::PrintTransactionSummary()
{
    const IPrintRows& rows = *m_source.Rows;
    const clsConstants& codes = DataManager().Constants();
    m_file = std::make_unique<clsReportPrintFile>(QString::fromLatin1(FileName), QString::fromLatin1(WindowName), 0);
    clsReportPrintFile& file = *m_file;
    // The last column of the grid. Columns 1 and 22 are printed but not totalled, so the total
    // loops run from 2 to 21.
    constexpr int kClosing = 22;
    const int count = rows.Rows();
    // The rows printed, and what they add up to: the summary's own total row is printed as it
    // stands and never added again.
    std::vector<int> printed;
    double totals[kClosing] = {};
    for (int row = 1; row < count; ++row) {
        if (!Printed(row, false))
            continue;
        // Recorded before the test for a total row, because the cells of that row are printed too
        // and must count in the column widths.
        printed.push_back(row);
        const clsReportRow* model = m_source.Line ? m_source.Line(row) : nullptr;
        if (model && model->RowKind() == clsReportRow::Total)
            continue;
        for (int c = 2; c < kClosing; ++c)
            totals[c] += AmountOf(row, c);
    }
    // The name in 40, each figure in 15 or as wide as its longest (a balance of crores with its
    // side, a total of crores), so that the rules run under every figure whole.
    std::vector<int> widths(size_t(kClosing) + 1, 15);
    widths[0] = 40;
    // A cell of 18 characters widens its column from 15 to 18 for the whole report. Column 0 is
    // not measured and stays at 40.
    for (const int row : printed)
        for (int c = 1; c <= kClosing; ++c)
            widths[size_t(c)] = std::max(widths[size_t(c)], int(rows.TextMatrix(row, c).size()));
    // A grand total can be longer than the cells it adds up, so it is measured as well.
    for (int c = 2; c < kClosing; ++c)
        widths[size_t(c)] = std::max(widths[size_t(c)], int(Total(totals[c]).size()));
    // The headings of these columns stand at the left of their fields.
    const auto leftHeading = [](int c) { return c == 0 || c == 6 || c == 7 || c == 9 || c == 10; };
    const auto line = [&](int row, bool heading) {
        QString text;
        for (int c = 0; c <= kClosing; ++c) {
            const QString cell = rows.TextMatrix(row, c);
            const int width = widths[size_t(c)];
            if (c > 0)
                text += Blanks(1);
            // A heading follows leftHeading, while in the rows only the name in column 0 stands at
            // the left.
            text += (heading ? leftHeading(c) : c == 0) ? L(cell, width) : R(cell, width);
        }
        return text;
    };
    ReportLayout layout;
    layout.PitchOn = Code(codes.P_CONDENSE_ON());
    layout.PitchOff = Code(codes.P_CONDENSE_OFF());
    layout.Caption = line(0, true);
    // The rules run the width of the columns: on paper too wide for them the page printer cuts
    // the lines into parts across, each part ruled under all its columns.
    const int width = int(layout.Caption.size());
    // With no column widened, the width is 40 + 22 * (1 + 15) = 392. Taking it from the finished
    // caption makes the rules follow the measured columns.
    layout.HeadRule = Rule(width);
    layout.ContinuationWidth = 100;

    file.OpenFile(m_options);
    file.WriteTitleBlock(m_options, m_source.StartingDate, m_source.EndingDate, true);
    file.WriteColumnHead(layout);
    for (int row = 1; row < count; ++row) {
        if (file.PageFull(PageReserve(5)))
            BreakPlain(layout, {layout.HeadRule});
        // Must be the same test as in the first pass: a row printed here but not measured there
        // could overrun its column and would be missing from the totals.
        if (!Printed(row, false))
            continue;
        file.WriteLine(line(row, false));
        ++file.LineCount;
    }
    // The blanks cover column 1 and the gap before it, so the first total falls under column 2.
    QString grand = L(QStringLiteral("Grand Total"), widths[0]) + Blanks(1 + widths[1]);
    for (int c = 2; c < kClosing; ++c)
        grand += Blanks(1) + R(Total(totals[c]), widths[size_t(c)]);
    file.WriteEnd(layout, {grand}, Rule(width, '=') + layout.PitchOff);
}
