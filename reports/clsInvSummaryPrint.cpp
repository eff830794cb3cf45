#include "clsInvSummaryPrint.h"

#include "modDailySaleLines.h"

#include "IPrintRows.h"
#include "clsConstants.h"
#include "clsDataManager.h"
#include "clsReportPrintFile.h"
#include "clsString.h"
#include "db/JetFormat.h"

namespace {

QString Blanks(int n)
{
    return QString(n, QLatin1Char(' '));
}

QString Repeat(char c, int n)
{
    return QString(n, QLatin1Char(c));
}

QString L(const QString& text, int width)
{
    return clsPrintFile::LPad(text, width);
}

QString R(const QString& text, int width)
{
    return clsPrintFile::RPad(text, width);
}

QString Code(const QByteArray& code)
{
    return clsPrintFile::Code(code);
}

QString PageText(int page)
{
    return R(QStringLiteral("Page : ") + QString::number(page), 10);
}

// The kinds of the window (FormType) that print.
enum Kind { DailyBalances = 1, DailySummary = 2, MonthlySummary = 3, Consolidated = 4, Group = 9, Sales = 20, Purchase = 21 };

} // namespace

bool clsInvSummaryPrint::HasLayout(int kind)
{
    switch (kind) {
    case DailyBalances:
    case DailySummary:
    case MonthlySummary:
    case Consolidated:
    case Group:
    case Sales:
    case Purchase:
        return true;
    default:
        return false;
    }
}

int clsInvSummaryPrint::PageMargin(int kind)
{
    switch (kind) {
    case DailyBalances:
        return 2;
    case Sales:
    case Purchase:
        return 0;
    default:
        return 4;
    }
}

clsInvSummaryPrint::clsInvSummaryPrint(const PrintOptions& options, const InvSummaryPrintSource& source)
    : m_options(options), m_source(source)
{
    // The summaries always number their pages from 1.
    m_options.PageNumberingFrom = 1;
}

void clsInvSummaryPrint::Print(int kind)
{
    switch (kind) {
    case DailyBalances:
        PrintDailyBalance();
        break;
    case DailySummary:
        PrintDailySummary();
        break;
    case MonthlySummary:
        PrintMonthlySummary();
        break;
    case Consolidated:
        PrintConsolidatedSummary();
        break;
    case Group:
        PrintGroupSummary();
        break;
    case Sales:
    case Purchase:
        PrintDailySale();
        break;
    default:
        break;
    }
}

QString clsInvSummaryPrint::Cell(int row, int col) const
{
    return m_source.Rows->TextMatrix(row, col);
}

QString clsInvSummaryPrint::Qty(double value) const
{
    return DataManager().String1().ChangeInThousand(value, quint8(m_source.Decimals), false);
}

double clsInvSummaryPrint::QtyAt(int row, int col) const
{
    return m_source.Amount ? JetFormat::Round(m_source.Amount(row, col), m_source.Decimals, false) : 0.0;
}

void clsInvSummaryPrint::TitleBlock(clsReportPrintFile& file) const
{
    file.WriteTitleBlock(m_options, m_source.StartingDate, m_source.EndingDate, false,
                         clsReportPrintFile::NoPageLine);
}

void clsInvSummaryPrint::FurtherHeading(clsReportPrintFile& file) const
{
    file.WriteFurtherPageHeading(m_options, m_source.StartingDate, m_source.EndingDate);
}

// ---- daily balances ----------------------------------------------------------------------

void clsInvSummaryPrint::PrintDailyBalance()
{
    const IPrintRows& grid = *m_source.Rows;
    clsReportPrintFile file(FileName, QString::fromLatin1(WindowName), 0);
    const QString rule = Blanks(10) + Repeat('-', 60);
    const QString caption = Blanks(20) + R(QStringLiteral("Date"), 12) + Blanks(10) + L(QStringLiteral("Balance Qty."), 15);
    const QString item = QStringLiteral("Item : ") + m_source.ItemName;
    const auto head = [&] {
        file.WriteLine(rule);
        file.WriteLine(caption);
        file.WriteLine(rule);
        file.LineCount += 3;
    };

    file.OpenFile(m_options);
    TitleBlock(file);
    file.WriteLine(R(item, 70) + (m_options.PrintPageNumber ? PageText(file.PageNo) : QString()));
    ++file.LineCount;
    head();
    const int rows = grid.Rows();
    for (int r = 1; r < rows; ++r) {
        if (file.PageFull(PageMargin(DailyBalances))) {
            file.WriteLine(rule);
            if (m_options.PrintPageNumber) {
                file.WriteContinuation(70);
                if (m_options.PrintCompanyName) {
                    file.WriteLine(R(clsPrintFile::CompanyName(), 70) + PageText(file.PageNo));
                    file.WriteLine(R(item, 70));
                    file.LineCount += 2;
                } else {
                    file.WriteLine(R(item, 70) + PageText(file.PageNo));
                    ++file.LineCount;
                }
            } else {
                ++file.PageNo;
                file.LineCount = 0;
                file.WriteLine(L(QStringLiteral("contd. on next page ..."), 70)
                               + Code(DataManager().Constants().P_FORM_FEED()));
                if (m_options.PrintCompanyName) {
                    file.WriteLine(R(clsPrintFile::CompanyName(), 70) + R(item, 30));
                    ++file.LineCount;
                }
            }
            FurtherHeading(file);
            head();
        }
        if (grid.RowHidden(r))
            continue;
        file.WriteLine(Blanks(20) + R(Cell(r, 0), 12) + Blanks(10) + L(Cell(r, 1), 15));
        ++file.LineCount;
    }
    file.WriteLine(rule);
    file.ClosePrintFile();
}

// ---- daily, consolidated and monthly summaries -------------------------------------------

void clsInvSummaryPrint::PrintDailySummary()
{
    const IPrintRows& grid = *m_source.Rows;
    clsReportPrintFile file(FileName, QString::fromLatin1(WindowName), 2);
    const auto totals = [&](const QString& label) {
        return label + L(Qty(file.Totals[0]), 15) + Blanks(1) + L(Qty(file.Totals[1]), 15);
    };
    ReportLayout layout;
    layout.HeadRule = Repeat('-', 80);
    layout.Caption = R(QStringLiteral("Date"), 10) + Blanks(1) + L(QStringLiteral("Opening Bal."), 18) + Blanks(1)
                     + L(QStringLiteral("Quantity In"), 15) + Blanks(1) + L(QStringLiteral("Quantity Out"), 15)
                     + Blanks(1) + L(QStringLiteral("Closing Bal."), 18);
    layout.ContinuationWidth = 85;
    layout.ShortPageLine = true;
    layout.TotalLine = [&](const QString& label) { return totals(Blanks(5) + label + Blanks(16)); };

    file.OpenFile(m_options);
    file.WriteTitleBlock(m_options, m_source.StartingDate, m_source.EndingDate);
    file.WriteColumnHead(layout);
    const int rows = grid.Rows();
    for (int r = 1; r < rows; ++r) {
        if (file.PageFull(PageMargin(DailySummary)))
            file.BreakPage(m_options, layout, m_source.StartingDate, m_source.EndingDate);
        if (grid.RowHidden(r))
            continue;
        file.WriteLine(R(Cell(r, 0), 10) + Blanks(1) + L(Cell(r, 1), 18) + Blanks(1) + L(Cell(r, 2), 15) + Blanks(1)
                       + L(Cell(r, 3), 15) + Blanks(1) + L(Cell(r, 4), 18));
        file.Totals[0] += QtyAt(r, 2);
        file.Totals[1] += QtyAt(r, 3);
        ++file.LineCount;
    }
    file.WriteEnd(layout, {totals(QStringLiteral("Grand Total") + Blanks(19))}, Repeat('=', 80));
}

void clsInvSummaryPrint::PrintConsolidatedSummary()
{
    const IPrintRows& grid = *m_source.Rows;
    const clsConstants& codes = DataManager().Constants();
    clsReportPrintFile file(FileName, QString::fromLatin1(WindowName), 4);
    const auto line = [&](int r) {
        return R(Cell(r, 0), 32) + L(Cell(r, 1), 15) + Blanks(1) + L(Cell(r, 2), 15) + Blanks(1) + L(Cell(r, 3), 15)
               + Blanks(1) + L(Cell(r, 4), 15);
    };
    const auto totals = [&](const QString& label) {
        return clsPrintFile::CPad(label, 30) + Blanks(2) + L(Qty(file.Totals[0]), 15) + Blanks(1)
               + L(Qty(file.Totals[1]), 15) + Blanks(1) + L(Qty(file.Totals[2]), 15) + L(Qty(file.Totals[3]), 16);
    };
    ReportLayout layout;
    layout.PitchOn = Code(codes.P_CPI12_ON());
    layout.PitchOff = Code(codes.P_CPI12_OFF());
    layout.HeadRule = Repeat('-', 96);
    layout.Caption = line(0);
    layout.ContinuationWidth = 85;
    layout.ShortPageLine = true;
    layout.TotalLine = totals;

    file.OpenFile(m_options);
    file.WriteTitleBlock(m_options, m_source.StartingDate, m_source.EndingDate);
    file.WriteColumnHead(layout);
    const int rows = grid.Rows();
    for (int r = 1; r < rows; ++r) {
        if (file.PageFull(PageMargin(Consolidated)))
            file.BreakPage(m_options, layout, m_source.StartingDate, m_source.EndingDate);
        if (grid.RowHidden(r))
            continue;
        file.WriteLine(line(r));
        for (int c = 1; c <= 4; ++c)
            file.Totals[c - 1] += QtyAt(r, c);
        ++file.LineCount;
    }
    file.WriteEnd(layout, {totals(QStringLiteral("Grand Total"))}, Repeat('=', 96) + layout.PitchOff);
}

void clsInvSummaryPrint::PrintMonthlySummary()
{
    const IPrintRows& grid = *m_source.Rows;
    clsReportPrintFile file(FileName, QString::fromLatin1(WindowName), 2);
    const auto line = [&](const QString& month, const QString& in, const QString& out, const QString& balance) {
        return R(month, 15) + Blanks(5) + L(in, 15) + Blanks(5) + L(out, 15) + Blanks(5) + L(balance, 20);
    };
    const auto totals = [&](const QString& label) {
        return label + L(Qty(file.Totals[0]), 15) + Blanks(5) + L(Qty(file.Totals[1]), 15);
    };
    ReportLayout layout;
    layout.HeadRule = Repeat('-', 80);
    layout.Caption = line(QStringLiteral("Month Name"), QStringLiteral("Quantity In"), QStringLiteral("Quantity Out"),
                          QStringLiteral("Closing Bal."));
    layout.ContinuationWidth = 80;
    layout.ShortPageLine = true;
    layout.TotalLine = [&](const QString& label) { return totals(Blanks(5) + label + Blanks(6)); };

    file.OpenFile(m_options);
    TitleBlock(file);
    // The opening line stands in for the page line of the first page.
    QString opening = QStringLiteral("Opening Balance  =  ") + Qty(m_source.OpeningBalance);
    if (m_options.PrintPageNumber)
        opening += Blanks(45) + PageText(file.PageNo);
    file.WriteLine(opening);
    ++file.LineCount;
    file.WriteColumnHead(layout);
    // Further pages head the columns with the grid's own headings.
    layout.Caption = line(Cell(0, 0), Cell(0, 1), Cell(0, 2), Cell(0, 3));
    const int rows = grid.Rows();
    for (int r = 1; r < rows; ++r) {
        if (file.PageFull(PageMargin(MonthlySummary)))
            file.BreakPage(m_options, layout, m_source.StartingDate, m_source.EndingDate);
        if (grid.RowHidden(r))
            continue;
        file.WriteLine(line(Cell(r, 0), Cell(r, 1), Cell(r, 2), Cell(r, 3)));
        file.Totals[0] += QtyAt(r, 1);
        file.Totals[1] += QtyAt(r, 2);
        ++file.LineCount;
    }
    file.WriteEnd(layout, {totals(Blanks(5) + QStringLiteral("Grand Total") + Blanks(4))}, Repeat('=', 80));
}

// ---- item group summary ------------------------------------------------------------------

void clsInvSummaryPrint::PrintGroupSummary()
{
    const IPrintRows& grid = *m_source.Rows;
    const clsConstants& codes = DataManager().Constants();
    const bool values = m_source.ShowValues;
    clsReportPrintFile file(FileName, QString::fromLatin1(WindowName), 2);
    const auto line = [&](const QString& serial, int r) {
        QString text = R(serial, 4) + Blanks(1) + R(Cell(r, 0), 32) + Blanks(1) + R(Cell(r, 1), 6) + L(Cell(r, 2), 13)
                       + Blanks(1) + R(Cell(r, 3), 10);
        if (values)
            text += L(Cell(r, 5), 14) + L(Cell(r, 6), 14);
        return text;
    };
    ReportLayout layout;
    layout.PitchOn = Code(codes.P_CPI12_ON());
    layout.PitchOff = Code(codes.P_CPI12_OFF());
    layout.HeadRule = Repeat('-', 96);
    layout.Rule = Blanks(45) + Repeat('-', 35);
    layout.Caption = line(QStringLiteral("S.No"), 0);
    layout.ContinuationWidth = m_options.PrintPageNumber ? 100 : 85;
    layout.ShortPageLine = true;
    layout.TotalLine = [&](const QString& label) {
        // This layout writes its carried totals as "Total C/O" and "Total B/D".
        return Blanks(40) + label.left(6) + label.mid(6).toUpper() + L(Qty(file.Totals[0]), 15);
    };

    file.OpenFile(m_options);
    file.WriteTitleBlock(m_options, m_source.StartingDate, m_source.EndingDate);
    file.WriteColumnHead(layout);
    // Further pages rule their table in 80.
    layout.HeadRule = Repeat('-', 80);
    const int rows = grid.Rows();
    for (int r = 1; r < rows; ++r) {
        if (file.PageFull(PageMargin(Group)))
            file.BreakPage(m_options, layout, m_source.StartingDate, m_source.EndingDate);
        if (grid.RowHidden(r))
            continue;
        // The serial is the grid's row number: a hidden row leaves a gap.
        file.WriteLine(line(QString::number(r) + QLatin1Char('.'), r));
        file.Totals[0] += QtyAt(r, 2);
        file.Totals[1] += m_source.Amount ? JetFormat::Round(m_source.Amount(r, 6), 2, false) : 0.0;
        ++file.LineCount;
    }
    file.WriteLine(Blanks(26) + Repeat('=', 70));
    QString grand = Blanks(25) + clsPrintFile::CPad(QStringLiteral("Grand Total"), 17) + L(Qty(file.Totals[0]), 15);
    if (values)
        grand += Blanks(24) + L(clsReportPrintFile::Amount(file.Totals[1]), 15);
    file.WriteLine(grand);
    file.WriteLine(Blanks(45) + Repeat('=', values ? 51 : 35) + layout.PitchOff);
    file.ClosePrintFile();
}

// ---- daily sales and purchase calendars --------------------------------------------------

void clsInvSummaryPrint::PrintDailySale()
{
    const IPrintRows& grid = *m_source.Rows;
    clsReportPrintFile file(FileName, QString::fromLatin1(WindowName), 0);
    file.OpenFile(m_options);
    TitleBlock(file);
    if (m_options.PrintPageNumber) {
        file.WriteLine(Blanks(40) + PageText(file.PageNo));
        ++file.LineCount;
    }
    const QString rule = Repeat('-', modDailySaleLines::Width);
    file.WriteLine(rule);
    file.WriteLine(modDailySaleLines::Heading(grid));
    file.WriteLine(rule);
    file.LineCount += 3;

    const int rows = grid.Rows();
    for (int r = 1; r < rows; ++r)
        if (!grid.RowHidden(r))
            PrintDailySaleRow(file, r);
    PrintDailySaleMonthTotals(file);

    file.WriteLine(rule);
    file.WriteLine(modDailySaleLines::YearLine(grid, rows - 1));
    file.WriteLine(Repeat('=', modDailySaleLines::Width));
    file.ClosePrintFile();
}

void clsInvSummaryPrint::PrintDailySaleRow(clsReportPrintFile& file, int r)
{
    const IPrintRows& grid = *m_source.Rows;
    const clsConstants& codes = DataManager().Constants();
    const QString boldOn = Code(codes.P_FONT_BOLD_ON());
    const QString boldOff = Code(codes.P_FONT_BOLD_OFF());
    const QString label = Cell(r, 0);
    if (label == QLatin1String("Yearly Total"))
        return;
    if (label == QLatin1String("Quatarly")) {
        file.WriteLine(modDailySaleLines::QuarterLine(grid, r, boldOn, boldOff));
        ++file.LineCount;
        // Each quarter ends its page.
        const QString rule = Repeat('-', modDailySaleLines::Width);
        file.WriteLine(rule);
        file.WritePageBreak(m_options, 86);
        FurtherHeading(file);
        file.WriteLine(rule);
        file.WriteLine(modDailySaleLines::Heading(grid));
        file.WriteLine(rule);
        file.LineCount += 3;
        return;
    }
    for (const QString& line : modDailySaleLines::WeekLines(grid, r, boldOn, boldOff, Qty(0))) {
        file.WriteLine(line);
        ++file.LineCount;
    }
}

void clsInvSummaryPrint::PrintDailySaleMonthTotals(clsReportPrintFile& file)
{
    const IPrintRows& grid = *m_source.Rows;
    const clsConstants& codes = DataManager().Constants();
    double sums[8] = {};
    const int rows = grid.Rows();
    for (int r = 1; r < rows; ++r) {
        for (int i = 0; i < 8; ++i)
            sums[i] += QtyAt(r, modDailySaleLines::FigureColumns[i]);
        const QString label = Cell(r, 0);
        if (modDailySaleLines::IsMonthEnd(grid, r)) {
            QStringList figures;
            for (double& sum : sums) {
                figures << Qty(sum);
                sum = 0;
            }
            file.WriteLine(modDailySaleLines::Figures(modDailySaleLines::MonthOf(grid, r), figures));
            ++file.LineCount;
        } else if (label == QLatin1String("Quatarly")) {
            QStringList figures;
            for (int i = 0; i < 8; ++i) {
                figures << Qty(QtyAt(r, modDailySaleLines::FigureColumns[i]));
                sums[i] = 0;
            }
            file.WriteLine(Code(codes.P_FONT_BOLD_ON()) + modDailySaleLines::Figures(label, figures) +
                           Code(codes.P_FONT_BOLD_OFF()));
            ++file.LineCount;
        }
    }
}
