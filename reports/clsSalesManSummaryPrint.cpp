#include "clsSalesManSummaryPrint.h"

#include "clsReportPrintFile.h"

namespace {

const QString kWindow = QStringLiteral("frmDisplaySalesManSummary");

QString Rule(QChar c)
{
    return QString(80, c);
}

QString TotalLine(const QString& label, double quantity, double amount)
{
    return clsPrintFile::CPad(label, 25) + clsPrintFile::LPad(clsReportPrintFile::Amount(quantity), 15) +
           QLatin1Char(' ') + clsPrintFile::LPad(clsReportPrintFile::Amount(amount), 15);
}

} // namespace

clsSalesManSummaryPrint::clsSalesManSummaryPrint(const QStringList& captions, const std::vector<Line>& lines,
                                                 const PrintOptions& options, const QDate& from, const QDate& to)
    : m_captions(captions), m_lines(lines), m_options(options), m_from(from), m_to(to)
{}

QString clsSalesManSummaryPrint::ColumnLine(const std::array<QString, 5>& cells)
{
    const QChar blank(QLatin1Char(' '));
    return clsPrintFile::RPad(cells[0], 25) + clsPrintFile::LPad(cells[1], 15) + blank +
           clsPrintFile::LPad(cells[2], 15) + blank + clsPrintFile::LPad(cells[3], 10) + blank +
           clsPrintFile::LPad(cells[4], 10);
}

void clsSalesManSummaryPrint::PrintSalesManSummary()
{
    clsReportPrintFile file(FileName, kWindow, 2);
    std::array<QString, 5> captions;
    for (int c = 0; c < 5 && c < m_captions.size(); ++c)
        captions[size_t(c)] = m_captions[c];
    ReportLayout layout;
    layout.HeadRule = Rule(QLatin1Char('-'));
    layout.Caption = ColumnLine(captions);
    layout.CarriedLabel = QStringLiteral("Total C/O");
    layout.BroughtLabel = QStringLiteral("Total B/D");
    layout.TotalLine = [&file](const QString& label) { return TotalLine(label, file.Totals[0], file.Totals[1]); };

    file.OpenFile(m_options);
    file.WriteTitleBlock(m_options, m_from, m_to, true);
    file.WriteColumnHead(layout);
    for (const Line& line : m_lines) {
        if (file.PageFull(PageMargin))
            file.BreakPage(m_options, layout, m_from, m_to);
        file.WriteLine(ColumnLine(line.Cells));
        file.Totals[0] += line.Quantity;
        file.Totals[1] += line.Amount;
        ++file.LineCount;
    }
    // The end block follows the last row on its page, whatever room is left.
    file.WriteLine(Rule(QLatin1Char('=')));
    file.WriteLine(TotalLine(QStringLiteral("Grand Total"), file.Totals[0], file.Totals[1]));
    file.WriteLine(Rule(QLatin1Char('=')));
    file.ClosePrintFile();
}
