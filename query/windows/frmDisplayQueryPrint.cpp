// The query window's print layouts and its barcode labels.
#include "frmDisplayQuery.h"
#include "frmDisplayQueryColumns.h"

#include "clsCompany.h"
#include "clsConfigFeatureInventory.h"
#include "clsConstants.h"
#include "clsDataManager.h"
#include "clsGridPrintRows.h"
#include "clsInformation.h"
#include "clsReportPrintFile.h"
#include "clsString.h"
#include "clsWindowOpener.h"
#include "modBusy.h"
#include "modCommon.h"
#include "ui/VSFlexGrid.h"
#include "ui/VSFlexGridConstants.h"

#include <QLabel>
#include <cmath>

namespace {

namespace qcol = queryColumns::qcol;
namespace qvcol = queryColumns::qvcol;
namespace qscol = queryColumns::qscol;

// The invoice layout's rule and the width an item heading may have at 12 characters per inch.
constexpr int kQueryRuleWidth = 96;

// A column of the invoice layout's item line.
struct QueryItemColumn
{
    int column;
    int width;
    bool leftAligned;  // RPad (left-aligned) or LPad (right-aligned)
    bool cut;          // cut to the width
    bool whileVisible; // left out while the grid column is hidden
};

// The entries print in this order. With all columns shown a line takes 3 blanks of indent, 130
// characters of cells and 10 separators, 143 in all, which is over the 96 of the rule. With the
// optional columns hidden it is 3 + 69 + 3 = 75. Amount has to stay last and stay printed, because
// GetItemLine leaves out the separator after it.
constexpr QueryItemColumn kQueryItemColumns[] = {
    {qcol::Item, 35, true, true, false},      {qcol::Label7, 6, true, true, true},
    {qcol::Label6, 10, true, true, true},     {qcol::Qty, 9, false, false, false},
    {qcol::Unit, 5, true, true, true},        {qcol::MRP, 12, false, false, true},
    {qcol::Price, 12, false, false, false},   {qcol::Disc, 10, false, false, true},
    {qcol::AddDisc, 8, false, false, true},   {qcol::Tax, 10, false, false, true},
    {qcol::Amount, 13, false, false, false}};

// A column of the stock layout in each of its four forms (0: not printed).
struct QueryStockColumn
{
    int column;
    // The widths with price and value, with neither, with the value only and with the price only.
    // Counting one blank between columns they fill 96, 80, 91 and 91 characters, so a column made
    // wider in the first two forms needs another made narrower to stay within the rule.
    int both, neither, valueOnly, priceOnly;
    bool leftAligned;
};

constexpr QueryStockColumn kQueryStockColumns[] = {
    {qscol::Item, 36, 40, 40, 40, true},   {qscol::Label7, 6, 6, 6, 6, true},     {qscol::Label6, 10, 10, 10, 10, true},
    {qscol::Label5, 10, 10, 10, 10, true}, {qscol::Qty, 10, 10, 10, 10, false},   {qscol::Price, 8, 0, 0, 10, false},
    {qscol::Value, 10, 0, 10, 0, false}};

// A cell as the layouts print it: as the screen shows it (the figures grouped), trimmed by the
// padding, its control characters blanked.
QString QueryCell(const VSFlexGrid& grid, int row, int col)
{
    return clsPrintFile::Printable(clsGridPrintRows(grid).TextMatrix(row, col));
}

QString QueryRule(int width)
{
    return QString(width, QLatin1Char('-'));
}

} // namespace

// ---- the print command -----------------------------------------------------------------------

bool frmDisplayQuery::CanPrint() const
{
    return m_known && m_kind != NoList;
}

// Row 0 is the heading, so a grid of one row or none has nothing to print and the user is told so.
// The base class makes its own checks only after this one has passed.
bool frmDisplayQuery::ReadyToPrint(bool preview)
{
    if (Grid()->Rows() <= 1) {
        DataManager().Information().Message(preview ? QStringLiteral("No Data For Printing")
                                                    : QStringLiteral("No Data Found for Print"),
                                            clsInformation::IconStop, clsInformation::StyleOk);
        return false;
    }
    return frmReportWindow::ReadyToPrint(preview);
}

void frmDisplayQuery::PrintQuery(const PrintOptions& options)
{
    // The file takes the place of an older one only when the whole print was written: a
    // failure on the way leaves nothing new to preview or print.
    clsReportPrintFile file(PrintFileName(), objectName(), 0);
    file.OpenFile(options);
    // The text of Label(1) heads the first page here; each layout reads it again as its period and
    // passes it on at every page break.
    file.WriteListPageHead(options, Label(1)->text());
    // The list of every invoice and the stock transfers have the invoice grid: they print in
    // its layout.
    if (IsStockList())
        PrintStockList(file, options);
    else if (m_kind == TransactionList)
        PrintInvoiceList(file, options);
    else if (m_kind == VoucherList)
        PrintVoucherList(file, options);
    file.ClosePrintFile();
}

// Tells a page break whether a visible row is still to come. It scans forward from the given row,
// but the layouts call it only when a page is full, so the scan doesn't run for each row.
bool frmDisplayQuery::ShownAfter(int row) const
{
    const VSFlexGrid* grid = Grid();
    for (int r = row + 1; r < grid->Rows(); ++r)
        if (!grid->RowHidden(r))
            return true;
    return false;
}

// ---- the invoice layout ----------------------------------------------------------------------

QString frmDisplayQuery::GetItemLine(int row) const
{
    const VSFlexGrid& grid = *Grid();
    const clsString& text = DataManager().String1();
    const QString blank(QLatin1Char(' '));
    QString line(3, QLatin1Char(' '));
    for (const QueryItemColumn& c : kQueryItemColumns) {
        // A hidden column drops out together with its separator and the columns after it move
        // left. The heading goes through the same test as the rows, so both stay in line.
        if (c.whileVisible && grid.ColHidden(c.column))
            continue;
        const QString cell = QueryCell(grid, row, c.column);
        line += c.leftAligned ? text.RPad(cell, c.width, blank, c.cut) : text.LPad(cell, c.width, blank, c.cut);
        if (c.column != qcol::Amount)
            line += blank;
    }
    return line;
}

// Prints each voucher as a voucher line followed by its item lines, or as the voucher line alone
// in the summary form. The grid's last row is the grand total: the loop leaves it out and the
// closing block prints it.
void frmDisplayQuery::PrintInvoiceList(clsReportPrintFile& file, const PrintOptions& options)
{
    const VSFlexGrid& grid = *Grid();
    const clsConstants& codes = DataManager().Constants();
    const QString boldOn = clsPrintFile::Code(codes.P_FONT_BOLD_ON());
    const QString boldOff = clsPrintFile::Code(codes.P_FONT_BOLD_OFF());
    const QString condensedOn = clsPrintFile::Code(codes.P_CONDENSE_ON());
    const QString condensedOff = clsPrintFile::Code(codes.P_CONDENSE_OFF());
    const QString cpi12Off = clsPrintFile::Code(codes.P_CPI12_OFF());
    const QString rule = QueryRule(kQueryRuleWidth);
    const QString period = Label(1)->text();
    // The bill quantity column is visible only in the summary form, so its state decides whether
    // item lines and their heading are printed.
    const bool summary = !grid.ColHidden(qcol::BillQty);
    const int rows = grid.Rows();
    const int lastCol = grid.Cols() - 1;

    // The widths add up to 10 + 15 + 40 + 10 + 15 = 90, and 4 separators make it 94, which fits
    // the rule of 96. Row 0 gives the column headings through the same code.
    const auto voucherLine = [&grid](int row) {
        return clsPrintFile::CPad(QueryCell(grid, row, qcol::Date), 10) + QLatin1Char(' ') +
               clsPrintFile::CPad(QueryCell(grid, row, qcol::Number), 15) + QLatin1Char(' ') +
               clsPrintFile::RPad(QueryCell(grid, row, qcol::Party), 40) + QLatin1Char(' ') +
               clsPrintFile::LPad(QueryCell(grid, row, qcol::BillQty), 10) + QLatin1Char(' ') +
               clsPrintFile::LPad(QueryCell(grid, row, qcol::BillAmount), 15);
    };
    // Reads m_printCondensed at the time of the call, so it gives the right answer only after the
    // first column block has measured the heading.
    const auto condensed = [&](const QString& line) {
        return m_printCondensed ? condensedOn + line + condensedOff : line;
    };
    const auto columnBlock = [&](bool firstPage) {
        file.WriteLine(clsPrintFile::Code(codes.P_CPI12_ON()) + rule);
        file.WriteLine(voucherLine(0));
        if (!summary) {
            const QString heading = GetItemLine(0);
            if (firstPage) {
                // The length is measured before the printer codes are added, since they would
                // count as characters. A heading of 143 characters turns condensed print on, one
                // of 75 leaves the setting as it was. Item lines and the headings of later pages
                // then follow the same setting.
                if (heading.size() > kQueryRuleWidth) {
                    m_printCondensed = true;
                    file.WriteLine(condensedOn + heading + condensedOff);
                } else {
                    file.WriteLine(heading);
                }
            } else {
                file.WriteLine(condensed(heading));
            }
            // Counts the item heading; the two rules and the voucher heading are the 3 added
            // below. Every line written in the body has to be counted, because ListPageFull is
            // asked after each row.
            ++file.LineCount;
        }
        file.WriteLine(rule);
        file.LineCount += 3;
    };
    const auto itemLine = [&](int row) {
        QString line = GetItemLine(row);
        // The bold codes go around the finished line. Put into a cell they would be blanked by
        // QueryCell and would upset the padding.
        if (lastCol >= 0 && grid.Cell(flexcpFontBold, row, 0, row, lastCol).toBool())
            line = boldOn + line + boldOff;
        file.WriteLine(condensed(line));
    };

    columnBlock(true);
    // Stops before the last row: with 10 rows in the grid, rows 1 to 8 are printed here and row 9,
    // the grand total, in the closing block.
    for (int r = 1; r <= rows - 2; ++r) {
        if (grid.RowHidden(r))
            continue;
        // An empty date marks a further item of the voucher above it. A row with a date opens a
        // new voucher and also holds its first item, so outside the summary it gives two lines and
        // counts as two.
        if (grid.TextMatrix(r, qcol::Date).isEmpty()) {
            itemLine(r);
        } else if (summary) {
            file.WriteLine(voucherLine(r));
        } else {
            file.WriteLine(boldOn + voucherLine(r) + boldOff);
            ++file.LineCount;
            itemLine(r);
        }
        ++file.LineCount;
        if (file.ListPageFull()) {
            // The foot of the page ends with the code that turns 12 characters per inch off, and
            // the column block of the next page turns it on again. The headings are repeated only
            // when BreakListPage reports true.
            if (file.BreakListPage(options, ShownAfter(r), rule + cpi12Off, 15, period))
                columnBlock(false);
        }
    }
    // The closing block: the grand-total row, shown or hidden, and the totals text.
    file.WriteLine(rule);
    // With only the heading row in the grid, rows - 1 would be 0 and the heading would be printed
    // as the total.
    if (rows >= 2)
        file.WriteLine(condensed(GetItemLine(rows - 1)));
    file.WriteLine(rule);
    file.WriteLine(boldOn + clsPrintFile::Printable(Label(5)->text()) + boldOff);
    file.WriteLine(rule + cpi12Off);
}

// ---- the voucher layout ----------------------------------------------------------------------

void frmDisplayQuery::PrintVoucherList(clsReportPrintFile& file, const PrintOptions& options)
{
    const VSFlexGrid& grid = *Grid();
    const clsConstants& codes = DataManager().Constants();
    const QString cpi12Off = clsPrintFile::Code(codes.P_CPI12_OFF());
    const QString rule = QueryRule(kQueryRuleWidth);
    const QString period = Label(1)->text();
    // The cells take 10 + 15 + 40 + 13 + 13 = 91 characters and the 4 separators bring the line to
    // 95, one less than the rule.
    const auto line = [&grid](int row) {
        return clsPrintFile::CPad(QueryCell(grid, row, qvcol::Date), 10) + QLatin1Char(' ') +
               clsPrintFile::CPad(QueryCell(grid, row, qvcol::Number), 15) + QLatin1Char(' ') +
               clsPrintFile::RPad(QueryCell(grid, row, qvcol::Account), 40) + QLatin1Char(' ') +
               clsPrintFile::LPad(QueryCell(grid, row, qvcol::Debit), 13) + QLatin1Char(' ') +
               clsPrintFile::LPad(QueryCell(grid, row, qvcol::Credit), 13);
    };
    const auto columnBlock = [&] {
        file.WriteLine(clsPrintFile::Code(codes.P_CPI12_ON()) + rule);
        file.WriteLine(line(0));
        file.WriteLine(rule);
        file.LineCount += 3;
    };
    columnBlock();
    // Runs to the last row of the grid, unlike the invoice layout, which keeps its last row for
    // the closing block.
    for (int r = 1; r < grid.Rows(); ++r) {
        if (grid.RowHidden(r))
            continue;
        file.WriteLine(line(r));
        ++file.LineCount;
        if (file.ListPageFull() && file.BreakListPage(options, ShownAfter(r), rule + cpi12Off, 10, period))
            columnBlock();
    }
    file.WriteLine(rule);
    file.WriteLine(clsPrintFile::Code(codes.P_FONT_BOLD_ON()) + clsPrintFile::Printable(Label(5)->text()) +
                   clsPrintFile::Code(codes.P_FONT_BOLD_OFF()));
    file.WriteLine(rule + cpi12Off);
}

// ---- the stock layout ------------------------------------------------------------------------

void frmDisplayQuery::PrintStockList(clsReportPrintFile& file, const PrintOptions& options)
{
    const VSFlexGrid& grid = *Grid();
    const clsConstants& codes = DataManager().Constants();
    const QString cpi12Off = clsPrintFile::Code(codes.P_CPI12_OFF());
    const QString period = Label(1)->text();
    // Price or value makes the line longer than 80 characters, so these forms use the 96 character
    // rule at 12 characters per inch. Without both the list stays at 80 in the normal pitch and no
    // pitch codes are sent.
    const bool wide = m_displayPrice || m_displayValue;
    const int ruleWidth = wide ? kQueryRuleWidth : 80;
    const auto widthOf = [this](const QueryStockColumn& c) {
        if (m_displayPrice && m_displayValue)
            return c.both;
        if (m_displayValue)
            return c.valueOnly;
        return m_displayPrice ? c.priceOnly : c.neither;
    };
    const auto line = [&](int row) {
        QString text;
        for (const QueryStockColumn& c : kQueryStockColumns) {
            const int width = widthOf(c);
            // The test comes before the separator, so a column left out leaves no double blank
            // behind.
            if (width == 0)
                continue;
            if (!text.isEmpty())
                text += QLatin1Char(' ');
            const QString cell = QueryCell(grid, row, c.column);
            text += c.leftAligned ? clsPrintFile::RPad(cell, width) : clsPrintFile::LPad(cell, width);
        }
        return text;
    };
    const auto columnBlock = [&] {
        file.WriteLine((wide ? clsPrintFile::Code(codes.P_CPI12_ON()) : QString()) + QueryRule(ruleWidth));
        file.WriteLine(line(0));
        file.WriteLine(QueryRule(ruleWidth));
        file.LineCount += 3;
    };
    columnBlock();
    const int rows = grid.Rows();
    for (int r = 1; r < rows; ++r) {
        if (!grid.RowHidden(r)) {
            file.WriteLine(line(r));
            ++file.LineCount;
        }
        if (file.ListPageFull() &&
            file.BreakListPage(options, ShownAfter(r), QueryRule(ruleWidth) + (wide ? cpi12Off : QString()), 10, period))
            columnBlock();
    }
    // The closing rules are 80 characters in every form, so the 12 characters per inch are turned
    // off before the first of them and not after the last.
    file.WriteLine((wide ? cpi12Off : QString()) + QueryRule(80));
    file.WriteLine(clsPrintFile::Code(codes.P_FONT_BOLD_ON()) + clsPrintFile::Printable(Label(5)->text()) +
                   clsPrintFile::Code(codes.P_FONT_BOLD_OFF()));
    file.WriteLine(QueryRule(80));
}

// ---- barcode labels of the current stock -----------------------------------------------------

QVariantList frmDisplayQuery::StockBarCodeLabels() const
{
    const VSFlexGrid& grid = *Grid();
    const auto inventory = CompanyObject().ConfigInventory();
    // Under "Invoice MRP" the labels carry the price the list shows, else the item's MRP.
    const bool invoiceMRP = inventory && inventory->StockValMethod() == 11;
    QVariantList labels;
    QString item;
    for (int r = 1; r < grid.Rows(); ++r) {
        // A row with an empty item cell belongs to the item named last above it, so the name is
        // carried forward. This has to come before the quantity test, or an item whose first row
        // has no stock would leave its later rows under the wrong name.
        if (!grid.TextMatrix(r, qscol::Item).isEmpty())
            item = grid.TextMatrix(r, qscol::Item);
        // The quantity the row holds, never its grouped text ("5.00-" is five units short).
        const clsReportRow* row = ReportRow(r);
        const double quantity = row ? row->Amount(qscol::Qty) : 0.0;
        // NaN and infinity count as 0, because they can't be converted to the whole number the
        // loop below needs. In the default rounding mode halves go to the even number: 2.5 gives 2
        // labels, 1.5 gives 2 and 0.5 none. Negative stock gives none either.
        const double count = std::isfinite(quantity) ? std::nearbyint(quantity) : 0.0;
        if (count < 1)
            continue;
        // A missing report row gave a quantity of 0 and was skipped above, so row is not null
        // here.
        const double price = invoiceMRP ? row->Amount(qscol::Price) : grid.TextMatrix(r, qscol::MRP).toDouble();
        // The seven texts are told apart by position alone, and Label6 comes before Label7, the
        // reverse of the grid. One entry is built per row and appended once for each piece in
        // stock.
        const QVariant label(QStringList{item, grid.TextMatrix(r, qscol::Label6), grid.TextMatrix(r, qscol::Label7),
                                         QString::number(price, 'f', 2), grid.TextMatrix(r, qscol::ItemBarCode),
                                         grid.TextMatrix(r, qscol::ShadeBarCode), grid.TextMatrix(r, qscol::SizeBarCode)});
        for (qint64 n = 0; n < qint64(count); ++n)
            labels.append(label);
        if (r % 100 == 0)
            StepBusyNoText();
    }
    return labels;
}

// Builds the whole label list first and then hands it to the label window as one property. The
// busy display is taken down on both ways out, before the window opens or before the exception
// goes on to the caller.
void frmDisplayQuery::PrintStockBarCodes()
{
    ShowBusy(QStringLiteral("Genrate BarCodes ...."));
    QVariantList labels;
    try {
        labels = StockBarCodeLabels();
    } catch (...) {
        HideBusy();
        throw;
    }
    HideBusy();
    clsWindowOpener::PropertyList properties{
        {QStringLiteral("WindowCaption"), QStringLiteral("Item Bar Codes for Current Stock")},
        {QStringLiteral("ItemGrid"), labels}};
    clsWindowOpener::Open(QStringLiteral("frmMasterItemBarCode"), properties, this, QStringLiteral("Item Bar Codes"));
}
