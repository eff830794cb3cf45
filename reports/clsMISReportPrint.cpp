/*
 * Prints the two MIS lists through a clsReportPrintFile on 80 columns, one for item levels and one
 * for the monthly flow. Each print builds a ReportLayout first, then opens the file, writes the
 * title block and column head, and loops over the grid rows. The cells' texts make the lines,
 * while amountOf supplies the numbers added to file.Totals. The layout's TotalLine reads those
 * totals by reference, so a page break shows the sums reached so far. LineCount is raised by hand
 * after each row written, and PageFull depends on it.
 */
#include "clsMISReportPrint.h"

#include "IPrintRows.h"
#include "clsDataManager.h"
#include "clsReportPrintFile.h"
#include "clsString.h"

#include <algorithm>

namespace {

constexpr int kLevel = 2;

// The widths 36 + 8 + 3 x 12 fill the 80 columns, and a list with fewer than five cells leaves
// blanks instead of failing.
QString MisLevelLine(const QStringList& cells)
{
    const auto cell = [&](int i) { return i < cells.size() ? cells.at(i) : QString(); };
    return clsPrintFile::Fit(cell(0), 36) + clsPrintFile::Fit(cell(1), 8) + clsPrintFile::LPad(cell(2), 12) +
           clsPrintFile::LPad(cell(3), 12) + clsPrintFile::LPad(cell(4), 12);
}

// The flow's columns, in the grid and on 80 print columns: each figure in 16, so that
// 99,99,99,999.99 keeps a blank before it.
constexpr int kFlowColumns = 5;
constexpr int kFlowOpening = 1;
constexpr int kFlowIn = 2;
constexpr int kFlowNett = 4;

// value() gives an empty text for a missing cell, so a short list still yields a full line.
QString MisFlowLine(const QStringList& cells)
{
    QString line = clsPrintFile::Fit(cells.value(0), 16);
    for (int c = 1; c < kFlowColumns; ++c)
        line += clsPrintFile::LPad(cells.value(c), 16);
    return line;
}

} // namespace

clsMISReportPrint::clsMISReportPrint(const IPrintRows& grid, const PrintOptions& options, const QDate& asOn,
                                     int qtyDecimals)
    : m_grid(grid), m_options(options), m_asOn(asOn), m_qtyDecimals(qtyDecimals)
{}

void clsMISReportPrint::PrintItemLevels(int dataRows, const AmountOf& amountOf)
{
    clsReportPrintFile file(FileName, QStringLiteral("frmDisplayMISReport"), 3);
    QList<double>& sums = file.Totals;
    const clsString& text = DataManager().String1();
    // Evaluated anew at every call, so the same lambda serves the carried totals and the grand
    // total.
    const auto figures = [&] {
        QString line;
        for (double sum : sums)
            line += clsPrintFile::LPad(text.ChangeInThousand(sum, quint8(m_qtyDecimals), false), 12);
        return line;
    };
    ReportLayout layout;
    layout.HeadRule = QString(80, QLatin1Char('-'));
    layout.Caption =
        MisLevelLine({QStringLiteral("Item Name/Particulars"), QStringLiteral("Unit"),
                      m_grid.TextMatrix(0, 2), m_grid.TextMatrix(0, 3), m_grid.TextMatrix(0, 4)});
    const QString asOn =
        QStringLiteral("( As On Date : ") + clsReportPrintFile::DateText(m_asOn) + QStringLiteral(" )");
    layout.DateRange = asOn;
    // With a nine-character label such as "Total c/o" the line is 30 + 9 + 5 + 36 = 80, which puts
    // the sums under their columns.
    layout.TotalLine = [&](const QString& label) {
        return QString(30, QLatin1Char(' ')) + label + QString(5, QLatin1Char(' ')) + figures();
    };
    TitleBlockStyle style;
    style.dateRange = asOn;

    file.OpenFile(m_options);
    file.WriteTitleBlock(m_options, m_asOn, m_asOn, style);
    file.WriteColumnHead(layout);
    for (int r = 1; r <= dataRows && r < m_grid.Rows(); ++r) {
        // Tested before the row is written and added, so the carried totals hold only rows already
        // printed.
        if (file.PageFull(Reserve))
            file.BreakPage(m_options, layout, m_asOn, m_asOn);
        QStringList cells;
        for (int c = 0; c < 5; ++c)
            cells << m_grid.TextMatrix(r, c);
        file.WriteLine(MisLevelLine(cells));
        ++file.LineCount;
        for (int i = 0; i < 3; ++i)
            sums[i] += amountOf(r, kLevel + i);
    }
    // "Grand Total" is two characters longer than a carried label, hence 28 blanks instead of 30;
    // the closing rule underlines just the 36 columns of figures.
    file.WriteEnd(layout,
                  {QString(28, QLatin1Char(' ')) + QStringLiteral("Grand Total") +
                   QString(5, QLatin1Char(' ')) + figures()},
                  QString(44, QLatin1Char(' ')) + QString(36, QLatin1Char('=')));
}

void clsMISReportPrint::PrintFlow(int dataRows, const QDate& from, const AmountOf& amountOf)
{
    clsReportPrintFile file(FileName, QStringLiteral("frmDisplayMISReport"), 2);
    QList<double>& sums = file.Totals;
    const auto amount = [](double value) { return clsReportPrintFile::Amount(value); };
    ReportLayout layout;
    layout.HeadRule = QString(80, QLatin1Char('-'));
    QStringList captions;
    for (int c = 0; c < kFlowColumns; ++c)
        captions << m_grid.TextMatrix(0, c);
    layout.Caption = MisFlowLine(captions);
    // Opening and closing stay blank here because balances of different months cannot be added up;
    // only inflow and outflow are carried.
    layout.TotalLine = [&](const QString& label) {
        return MisFlowLine({label, QString(), amount(sums[0]), amount(sums[1]), QString()});
    };

    file.OpenFile(m_options);
    file.WriteTitleBlock(m_options, from, m_asOn);
    file.WriteColumnHead(layout);
    // Row 0 holds the captions, so a grid of 14 rows ends at row 13; with dataRows 12 the loop
    // stops at 12.
    const int last = std::min(dataRows, m_grid.Rows() - 1);
    for (int r = 1; r <= last; ++r) {
        if (file.PageFull(Reserve))
            file.BreakPage(m_options, layout, from, m_asOn);
        QStringList cells;
        for (int c = 0; c < kFlowColumns; ++c)
            cells << m_grid.TextMatrix(r, c);
        file.WriteLine(MisFlowLine(cells));
        ++file.LineCount;
        sums[0] += amountOf(r, kFlowIn);
        sums[1] += amountOf(r, kFlowIn + 1);
    }
    // Without a month row both balances are 0, as row 1 must not be read then.
    const double opening = last >= 1 ? amountOf(1, kFlowOpening) : 0.0;
    const double closing = last >= 1 ? amountOf(last, kFlowNett) : 0.0;
    file.WriteEnd(layout,
                  {MisFlowLine({QStringLiteral("Grand Total"), amount(opening), amount(sums[0]), amount(sums[1]),
                                amount(closing)})},
                  QString(80, QLatin1Char('=')));
}
