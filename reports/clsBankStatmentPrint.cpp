/*
 * Prints a window's grid in one of two ways. PrintBankEntries takes the shape of its lines from an
 * EntryLayout, uses it for captions and rows alike, and adds two amounts per row into the file's
 * Totals, which the total lines read back. BankEntries and OrderStatus build such layouts, both
 * with their total columns at the same print positions. PrintBankStatment writes two fields per
 * row, with no totals and no page test.
 */
#include "clsBankStatmentPrint.h"

#include "IPrintRows.h"
#include "clsConstants.h"
#include "clsDataManager.h"
#include "clsReportPrintFile.h"

namespace {

const QString kWindow = QStringLiteral("frmDisplayBankStatment");
// EntryLine's eight fields and the seven blanks between them: 10 + 10 + 6 + 40 + 15 + 15 + 10 + 23
// + 7 = 136.
constexpr int kEntryWidth = 136;

QString Code(QByteArray (clsConstants::*code)() const)
{
    return clsPrintFile::Code((DataManager().Constants().*code)());
}

} // namespace

// The grid is kept by reference and must outlive this object; the options and dates are copies.
clsBankStatmentPrint::clsBankStatmentPrint(const IPrintRows& grid, const PrintOptions& options, const QDate& from,
                                           const QDate& to)
    : m_grid(grid), m_options(options), m_from(from), m_to(to)
{}

QString clsBankStatmentPrint::EntryLine(const QStringList& cells)
{
    // A cell missing at the end of the list prints as an empty padded field, so the fields after
    // it keep their columns.
    const auto cell = [&](int i) { return i < cells.size() ? cells.at(i) : QString(); };
    return QStringList{clsPrintFile::CPad(cell(0), 10), clsPrintFile::CPad(cell(1), 10),
                       clsPrintFile::CPad(cell(2), 6),  clsPrintFile::RPad(cell(3), 40),
                       clsPrintFile::LPad(cell(4), 15), clsPrintFile::LPad(cell(5), 15),
                       clsPrintFile::CPad(cell(6), 10), clsPrintFile::RPad(cell(7), 23)}
        .join(QLatin1Char(' '));
}

clsBankStatmentPrint::EntryLayout clsBankStatmentPrint::BankEntries()
{
    EntryLayout body;
    body.Line = &EntryLine;
    body.Window = kWindow;
    return body;
}

clsBankStatmentPrint::EntryLayout clsBankStatmentPrint::OrderStatus()
{
    EntryLayout body;
    body.Line = [](const QStringList& cells) {
        const auto cell = [&](int i) { return i < cells.size() ? cells.at(i) : QString(); };
        QStringList fields{clsPrintFile::Fit(cell(0), 30), clsPrintFile::Fit(cell(1), 6)};
        // Columns 0 to 3 with their blanks take 31 + 7 + 16 + 16 = 70 places, so column 4 starts
        // at 71 and column 5 at 87, under the total line's fields.
        for (int c = 2; c < 6; ++c)
            fields << clsPrintFile::LPad(cell(c), 15);
        return fields.join(QLatin1Char(' '));
    };
    body.Columns = 6;
    body.FirstTotal = 4;
    body.SecondTotal = 5;
    body.Window = QStringLiteral("frmDisplayOrderReport");
    return body;
}

void clsBankStatmentPrint::PrintBankEntries(int dataRows, const AmountOf& amountOf, const EntryLayout& body)
{
    clsReportPrintFile file(FileName, body.Window, 2);
    // A reference, not a copy: TotalLine below reads the sums as they stand when it is called.
    QList<double>& sums = file.Totals;
    ReportLayout layout;
    const QString condenseOff = Code(&clsConstants::P_CONDENSE_OFF);
    layout.PitchOn = Code(&clsConstants::P_CONDENSE_ON);
    layout.HeadRule = QString(kEntryWidth, QLatin1Char('-'));
    // The rule under the carried totals ends the condensed print, so the continuation line
    // of a full page prints at the normal pitch.
    layout.CarriedRule = layout.HeadRule + condenseOff;
    QStringList captions;
    for (int c = 0; c < body.Columns; ++c)
        captions << m_grid.TextMatrix(0, c);
    layout.Caption = body.Line(captions);
    layout.ContinuationWidth = 80;
    layout.TotalLine = [&](const QString& label) {
        // 59 + 11 puts the first sum at column 71; a layout with other field widths would need
        // this line changed too.
        return QString(59, QLatin1Char(' ')) + clsPrintFile::RPad(label, 11) +
               clsPrintFile::LPad(clsReportPrintFile::Amount(sums[0]), 15) + QLatin1Char(' ') +
               clsPrintFile::LPad(clsReportPrintFile::Amount(sums[1]), 15);
    };

    file.OpenFile(m_options);
    file.WriteTitleBlock(m_options, m_from, m_to);
    file.WriteColumnHead(layout);
    for (int r = 1; r <= dataRows && r < m_grid.Rows(); ++r) {
        // Tested before the row is written and added, so at a page break the sums cover just the
        // rows already printed.
        if (file.PageFull(Reserve))
            file.BreakPage(m_options, layout, m_from, m_to);
        QStringList cells;
        for (int c = 0; c < body.Columns; ++c)
            cells << m_grid.TextMatrix(r, c);
        file.WriteLine(body.Line(cells));
        // amountOf gets the grid's row number, so the first entry is row 1, not 0.
        sums[0] += amountOf(r, body.FirstTotal);
        sums[1] += amountOf(r, body.SecondTotal);
        ++file.LineCount;
    }
    file.WriteEnd(layout, {layout.TotalLine(QStringLiteral("Grand Total"))}, layout.HeadRule + condenseOff);
}

void clsBankStatmentPrint::PrintBankStatment(const QString& accountName)
{
    clsReportPrintFile file(FileName, kWindow, 0);
    file.OpenFile(m_options);
    file.WriteTitleBlock(m_options, m_from, m_to);
    file.WriteLine(QStringLiteral("Account Name : ") + Code(&clsConstants::P_FONT_UNDERLINE_ON) + accountName +
                   Code(&clsConstants::P_FONT_UNDERLINE_OFF));
    file.WriteLine(QString());
    file.WriteLine(Code(&clsConstants::P_FONT_BOLD_ON) + clsPrintFile::RPad(m_grid.TextMatrix(0, 0), 65) +
                   clsPrintFile::LPad(m_grid.TextMatrix(0, 1), 15) + Code(&clsConstants::P_FONT_BOLD_OFF));
    file.WriteLine(QString());
    for (int r = 1; r < m_grid.Rows(); ++r)
        file.WriteLine(clsPrintFile::RPad(m_grid.TextMatrix(r, 0), 65) + clsPrintFile::LPad(m_grid.TextMatrix(r, 1), 15));
    file.ClosePrintFile();
}
