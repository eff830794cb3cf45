/*
 * Turns a filled Sheet into fixed-width printer text, in one of three layouts. A layout checks the
 * page length, opens a clsReportPrintFile, writes its headings, walks the grid rows from 1 and
 * closes the file after the grand total. The file object carries the state of the run: LineCount
 * decides when a page ends and Totals holds the running sums. Printed cells are the grid's texts,
 * while the running sums come from the number vectors beside them. Column widths recur in the
 * heading, row and total lines of a layout, so changing one means changing the others.
 */
#include "clsStockStatusPrint.h"

#include "clsConstants.h"
#include "clsDataManager.h"
#include "clsReportPrintFile.h"
#include "clsString.h"
#include "dvError.h"

namespace {

const QString kWindow = QStringLiteral("frmDisplayStockStatus");

QString Blanks(int n)
{
    return QString(n, QLatin1Char(' '));
}

QString Repeat(char c, int n)
{
    return QString(n, QLatin1Char(c));
}

// Takes a pointer to a clsConstants member, so that callers name the printer code they want and
// its conversion to text stays in one place.
QString Code(QByteArray (clsConstants::*code)() const)
{
    return clsPrintFile::Code((DataManager().Constants().*code)());
}

// Aligned and cut to the width.
QString RCut(const QString& text, int width)
{
    return clsPrintFile::RPad(text.trimmed().left(width), width);
}

// Trims before cutting, so leading blanks in a cell do not use up the width.
QString LCut(const QString& text, int width)
{
    return clsPrintFile::LPad(text.trimmed().left(width), width);
}

// L and R pad without a cut of their own, for numbers and headings, where a lost character would
// change the meaning; RCut and LCut are for free text.
QString L(const QString& text, int width)
{
    return clsPrintFile::LPad(text.trimmed(), width);
}

QString R(const QString& text, int width)
{
    return clsPrintFile::RPad(text.trimmed(), width);
}

// The decimals are bounded before the cast because a negative count would wrap in quint8: -1 would
// become 255. The final false asks for a zero to be printed, so a total of nothing still shows a
// figure.
QString QtyText(double value, int decimals)
{
    return DataManager().String1().ChangeInThousand(value, quint8(qBound(0, decimals, 9)), false);
}

// Called first in each layout, before the print file object exists, so a page length that is too
// short ends the report with nothing opened. It also keeps the divisors of the page tests above
// zero.
void CheckPageLength(int reserve)
{
    if (!clsReportPrintFile::PageLengthFits(reserve))
        throw dvError(dvErr::InvalidProcedureCall, clsReportPrintFile::PageLengthMessage(reserve), kWindow);
}

} // namespace

// Only a reference to the sheet is kept, so the caller's Sheet must outlive this object; the
// options are copied.
clsStockStatusPrint::clsStockStatusPrint(const Sheet& sheet, const PrintOptions& options)
    : m_sheet(sheet), m_options(options)
{}

// The bounds are tested before the cast to size_t, so a negative or too large column counts as not
// shown. The row readers below do the same and give false or 0 for a row beyond their vector.
bool clsStockStatusPrint::Shown(int col) const
{
    return col >= 0 && col < int(m_sheet.columnShown.size()) && m_sheet.columnShown[size_t(col)];
}

bool clsStockStatusPrint::ItemTotal(int row) const
{
    return row >= 0 && row < int(m_sheet.itemTotal.size()) && m_sheet.itemTotal[size_t(row)];
}

double clsStockStatusPrint::Quantity(int row) const
{
    return row >= 0 && row < int(m_sheet.quantity.size()) ? m_sheet.quantity[size_t(row)] : 0;
}

double clsStockStatusPrint::Value(int row) const
{
    return row >= 0 && row < int(m_sheet.value.size()) ? m_sheet.value[size_t(row)] : 0;
}

QString clsStockStatusPrint::Cell(int row, int col) const
{
    return m_sheet.cells.TextMatrix(row, col);
}

// Up to three centred lines, each counted in LineCount as it is written. Callers therefore add
// only the lines they write themselves.
void clsStockStatusPrint::WriteHeadingBlock(clsReportPrintFile& file) const
{
    const QString boldOn = Code(&clsConstants::P_FONT_BOLD_ON);
    const QString boldOff = Code(&clsConstants::P_FONT_BOLD_OFF);
    // 84 holds the four characters of the bold codes: the text is centred on 80.
    const auto centred = [&](const QString& text) {
        file.WriteLine(clsPrintFile::CPad(boldOn + text + boldOff, 84));
        ++file.LineCount;
    };
    if (!m_options.ReportTitle.isEmpty())
        centred(m_options.ReportTitle);
    if (!m_options.SubTitle.isEmpty())
        centred(m_options.SubTitle);
    if (m_options.PrintDateRange)
        centred(m_sheet.dateCaption);
}

// 70 blanks and a field of 10 end the page number at column 80. With page numbers off the text is
// empty but callers still write the line, so the headings take the same height either way.
QString clsStockStatusPrint::PageLine(const clsReportPrintFile& file) const
{
    if (!m_options.PrintPageNumber)
        return QString();
    return Blanks(70) + clsPrintFile::RPad(QStringLiteral("Page : ") + QString::number(file.PageNo), 10);
}

// ---- the list by group or by name -----------------------------------------------------------

void clsStockStatusPrint::PrintStockList()
{
    CheckPageLength(ListReserve);
    const QString boldOn = Code(&clsConstants::P_FONT_BOLD_ON);
    const QString boldOff = Code(&clsConstants::P_FONT_BOLD_OFF);
    const QString cpiOn = Code(&clsConstants::P_CPI12_ON);
    const QString cpiOff = Code(&clsConstants::P_CPI12_OFF);
    // Column 5 is the value column. It adds 16 characters to a row, which is why the rule grows
    // from 80 to 96 and the pitch changes with it.
    const bool wide = Shown(5);
    const QString rule = Repeat('-', wide ? 96 : 80);
    // The pitch code travels with the first rule of each page, so the titles above it keep the
    // normal pitch.
    const QString firstRule = wide ? cpiOn + rule : rule;
    const int decimals = m_sheet.qtyDecimals;
    QString heading = R(QStringLiteral("SrNo"), 4) + Blanks(1) + R(Cell(0, 0), 40) + Blanks(1) + L(Cell(0, 2), 20) +
                      Blanks(1) + R(Cell(0, 3), 10);
    if (wide)
        heading += Blanks(1) + L(Cell(0, 5), 15);

    clsReportPrintFile file(FileName, kWindow, 2);
    // The indents line the sums up with the rows. "Total c/o" has 9 characters and "Grand Total"
    // 11, so 27 + 9 and 25 + 11 both give 36; 10 blanks and a width of 20 then end the quantity at
    // column 66, as in a row (4 + 1 + 40 + 1 + 20). The value ends at 93 in both.
    const auto totals = [&](const QString& label, bool bold) {
        QString line = Blanks(bold && label == QLatin1String("Grand Total") ? 25 : 27) + (bold ? boldOn : QString()) +
                       label + Blanks(10) + L(QtyText(file.Totals[0], decimals), 20);
        if (wide)
            line += Blanks(12) + L(QtyText(file.Totals[1], 2), 15);
        return line + (bold ? boldOff : QString());
    };

    file.OpenFile(m_options);
    WriteHeadingBlock(file);
    file.WriteLine(PageLine(file));
    file.WriteLine(firstRule);
    file.WriteLine(heading);
    file.WriteLine(rule);
    // The page line, two rules and the heading.
    file.LineCount += 4;
    const int rows = m_sheet.cells.Rows();
    for (int row = 1; row < rows; ++row) {
        if (m_sheet.cells.RowHidden(row))
            continue;
        // The number printed is the grid row, so hidden rows leave gaps in the numbering.
        QString line = L(QString::number(row) + QLatin1Char('.'), 4) + Blanks(1) + RCut(Cell(row, 0), 40) + Blanks(1) +
                       LCut(Cell(row, 2), 20) + Blanks(1) + R(Cell(row, 3), 10);
        if (wide)
            line += Blanks(1) + L(Cell(row, 5), 15);
        file.WriteLine(line);
        // An item's total repeats quantities already added from its own lines, so it is printed
        // but not summed.
        if (!ItemTotal(row)) {
            file.Totals[0] += Quantity(row);
            if (wide)
                file.Totals[1] += Value(row);
        }
        ++file.LineCount;
        // Integer division gives 0 until LineCount + 1 reaches the page length. With 60 lines a
        // page, a count of 58 goes on and 59 ends the page.
        if ((file.LineCount + 1) / clsPrintFile::LinePerPage() == 0)
            continue;
        file.LineCount = 0;
        // After the last row the grand total follows directly, with no carried total.
        if (row == rows - 1)
            break;
        file.WriteLine(rule);
        file.WriteLine(totals(QStringLiteral("Total c/o"), false));
        file.WriteLine(wide ? rule + cpiOff : rule);
        // Rows still to come may all be hidden. Looking ahead avoids starting a page that would
        // hold totals but no rows.
        bool more = false;
        for (int next = row + 1; next < rows && !more; ++next)
            more = !m_sheet.cells.RowHidden(next);
        if (!more)
            continue;
        file.WritePageBreak(m_options, 70);
        QString title = clsReportPrintFile::FurtherPageHeading(m_options, QDate(), QDate());
        if (m_options.PrintDateRange) {
            // The heading above holds no period: the window's date line stands for it.
            PrintOptions noDates = m_options;
            noDates.PrintDateRange = false;
            title = clsReportPrintFile::FurtherPageHeading(noDates, QDate(), QDate()) + QStringLiteral(" : ") +
                    m_sheet.dateCaption;
        }
        if (!title.isEmpty()) {
            file.WriteLine(boldOn + title + boldOff);
            ++file.LineCount;
        }
        file.WriteLine(firstRule);
        file.WriteLine(heading);
        file.WriteLine(rule);
        // Built by hand because the totals helper's bold form prints no carried label at this
        // indent elsewhere; the widths must stay equal to that helper's.
        file.WriteLine(Blanks(27) + boldOn + QStringLiteral("Total b/d") + Blanks(10) +
                       L(QtyText(file.Totals[0], decimals), 20) +
                       (wide ? Blanks(12) + L(QtyText(file.Totals[1], 2), 15) : QString()) + boldOff);
        file.LineCount += 4;
    }
    file.WriteLine(rule);
    file.WriteLine(totals(QStringLiteral("Grand Total"), true));
    file.WriteLine(wide ? Repeat('=', 96) + cpiOff : Repeat('=', 80));
    file.ClosePrintFile();
}

// ---- shade and size detail -----------------------------------------------------------------

void clsStockStatusPrint::PrintStockSizeDetail(const QString& dateText)
{
    CheckPageLength(SizeReserve);
    const QString boldOn = Code(&clsConstants::P_FONT_BOLD_ON);
    const QString boldOff = Code(&clsConstants::P_FONT_BOLD_OFF);
    const QString cpiOn = Code(&clsConstants::P_CPI12_ON);
    const QString cpiOff = Code(&clsConstants::P_CPI12_OFF);
    // The alias column counts as shown only when it is wider than 500 twips; its width decides,
    // not columnShown.
    const bool wide = m_sheet.aliasWidth > 500;
    const bool shade = m_sheet.withShade;
    // The shade column takes a blank and 7 characters, exactly what the name gives up: 21 + 8 =
    // 29. The line therefore stays 80 wide with or without shade (4 + 1 + 29 + 1 + 35 + 1 + 9), or
    // 96 with the alias.
    const int nameWidth = shade ? 21 : 29;
    // Where the size column starts: 4 + 1 + 29 + 1 = 35, and 16 more with the alias. Continued
    // size texts rely on it.
    const int indent = wide ? 51 : 35;
    const QString rule = Repeat('-', wide ? 96 : 80);
    const QString firstRule = wide ? cpiOn + rule : rule;
    // The columns after the serial number, cut to their widths (the heading is not cut).
    const auto columns = [&](int row, bool cut) {
        const auto left = [cut](const QString& text, int width) { return cut ? RCut(text, width) : R(text, width); };
        QString line = left(Cell(row, 0), nameWidth);
        if (wide)
            line += Blanks(1) + left(Cell(row, 1), 15);
        if (shade)
            line += Blanks(1) + left(Cell(row, 2), 7);
        return line;
    };
    const QString heading = L(QStringLiteral("SNo."), 4) + Blanks(1) + columns(0, false) + Blanks(1) +
                            R(m_sheet.sizeLabel + QStringLiteral(" Detail"), 35) + Blanks(1) +
                            L(QStringLiteral("Qty."), 9);

    clsReportPrintFile file(FileName, kWindow, 1);
    const auto columnHead = [&] {
        file.WriteLine(firstRule);
        file.WriteLine(heading);
        file.WriteLine(rule);
    };
    // The item group line and the date and page line, written whatever the page-number option.
    const auto groupAndPage = [&](const QString& date) {
        if (m_sheet.itemCode != 0)
            file.WriteLine(boldOn + QStringLiteral("Item Group Name : ") + m_sheet.itemName + boldOff);
        else
            file.WriteLine(QString());
        file.WriteLine(clsPrintFile::RPad(boldOn + date + boldOff, 40) +
                       clsPrintFile::LPad(QStringLiteral("Page No : ") + QString::number(file.PageNo), 40));
    };
    file.OpenFile(m_options);
    if (m_sheet.summaryPages) {
        file.WriteLine(QString());
        // The ten code characters count in the 88 the title is centred in.
        file.WriteLine(clsPrintFile::CPad(boldOn + Code(&clsConstants::P_FONT_UNDERLINE_ON) +
                                              QStringLiteral("S T O C K  S T A T U S") +
                                              Code(&clsConstants::P_FONT_UNDERLINE_OFF) + boldOff,
                                          88));
        groupAndPage(dateText);
    } else {
        WriteHeadingBlock(file);
        file.WriteLine(PageLine(file));
    }
    columnHead();
    file.LineCount += 7;
    file.Serial = 1;
    const int rows = m_sheet.cells.Rows();
    // With 60 lines a page, room is 56 and the page ends once LineCount reaches it.
    const int room = clsPrintFile::LinePerPage() - SizeReserve;
    for (int row = 1; row < rows; ++row) {
        // With shade detail the window's totals print as bold lines without a number; without
        // it every row is numbered. An item's total never adds to the grand total.
        const bool total = shade && ItemTotal(row);
        const QString sizes = Cell(row, 3).trimmed();
        const QString body = columns(row, true) + Blanks(1) + R(sizes.left(35), 35) + Blanks(1) + L(Cell(row, 4), 9);
        // Five blanks stand in for the serial number and its gap, so a total's columns stay under
        // those of the numbered rows.
        if (total) {
            file.WriteLine(boldOn + Blanks(5) + body + boldOff);
        } else {
            file.WriteLine(L(QString::number(file.Serial) + QLatin1Char('.'), 4) + Blanks(1) + body);
            ++file.Serial;
        }
        if (!ItemTotal(row))
            file.Totals[0] += Quantity(row);
        int written = 1;
        // The rest of a long size text follows in pieces of 35 under its column.
        for (int at = 35; at < sizes.size(); at += 35, ++written) {
            const QString piece = Blanks(indent) + clsPrintFile::RPad(sizes.mid(at, 35), 35);
            file.WriteLine(total ? boldOn + piece + boldOff : piece);
        }
        file.LineCount += written;
        // A row with neither name nor shade, such as one holding just an item's sizes, is followed
        // by an empty line that also counts towards the page.
        if (Cell(row, 0).isEmpty() && Cell(row, 2).isEmpty()) {
            file.WriteLine(QString());
            ++file.LineCount;
        }
        // Tested after the row and all its size pieces are written, so a long size text is never
        // split between pages, though the page may then run past room.
        if (file.LineCount / room == 0)
            continue;
        file.LineCount = 0;
        // Raised before the "contd. on page" line, so that line and the next page's heading both
        // show the new number.
        ++file.PageNo;
        if (row == rows - 1)
            break;
        // Written whatever the page-number option says, the pitch switched back first where
        // the pages set one.
        file.WriteLine((m_sheet.summaryPages ? QString() : cpiOff) +
                       clsPrintFile::LPad(QStringLiteral("contd. on page ") + QString::number(file.PageNo) +
                                              QStringLiteral(" ..."),
                                          70) +
                       Code(&clsConstants::P_FORM_FEED));
        groupAndPage(dateText);
        columnHead();
        // Two lines from groupAndPage and three from columnHead.
        file.LineCount += 5;
    }
    file.WriteLine((wide ? cpiOff : QString()) + Blanks(70) + Repeat('=', 10));
    // 54 + 11 + 15 = 80, so the figure ends under the right edge of the double rules.
    file.WriteLine(Blanks(54) + QStringLiteral("Grand Total") + boldOn +
                   clsPrintFile::LPad(QtyText(file.Totals[0], m_sheet.qtyDecimals), 15) + boldOff);
    file.WriteLine(Blanks(70) + Repeat('=', 10));
    file.ClosePrintFile();
}

// ---- sizes across --------------------------------------------------------------------------

void clsStockStatusPrint::PrintStockSizeHorizontal()
{
    CheckPageLength(SizeReserve);
    const QString boldOn = Code(&clsConstants::P_FONT_BOLD_ON);
    const QString boldOff = Code(&clsConstants::P_FONT_BOLD_OFF);
    const QString condenseOn = Code(&clsConstants::P_CONDENSE_ON);
    const QString condenseOff = Code(&clsConstants::P_CONDENSE_OFF);
    const QString rule = Repeat('-', 134);
    const int cols = int(m_sheet.columnShown.size());
    const int last = cols - 1;
    const bool alias = m_sheet.aliasWidth > 500;
    const bool shade = Shown(2);
    std::vector<int> sizes;
    // The last column holds the row's total, so the sizes run from column 3 up to but not
    // including it. Hidden size columns take no room on the paper.
    for (int c = 3; c < last; ++c)
        if (Shown(c))
            sizes.push_back(c);
    // The width before the total column: 4 + 1 + 30 for number and name, 16 for the alias, 11 for
    // the shade and 6 a size, each with its bar. With alias, shade and ten sizes that is 62 + 60 =
    // 122, and the total with its two bars brings the line to 133, within the rule of 134.
    const int prefix = 35 + (alias ? 16 : 0) + (shade ? 11 : 0) + 6 * int(sizes.size());
    const int decimals = m_sheet.qtyDecimals;

    // Size captions are cut to 5 characters, but size quantities are not, since a cut number would
    // read as another one.
    const auto line = [&](int row, bool heading) {
        const auto left = [heading](const QString& text, int width) {
            return heading ? R(text, width) : RCut(text, width);
        };
        QString out = (heading ? L(QStringLiteral("SrNo"), 4) : L(QString::number(row) + QLatin1Char('.'), 4)) +
                      QLatin1Char('|') + left(Cell(row, 0), 30);
        if (alias)
            out += QLatin1Char('|') + left(Cell(row, 1), 15);
        if (shade)
            out += QLatin1Char('|') + left(Cell(row, 2), 10);
        for (int c : sizes)
            out += QLatin1Char('|') + (heading ? LCut(Cell(row, c), 5) : L(Cell(row, c), 5));
        return out + QLatin1Char('|') + L(Cell(row, last), 9) + QLatin1Char('|');
    };
    clsReportPrintFile file(FileName, kWindow, 1);
    // Stepping back 16 leaves room for the 9-character label and a wider total: prefix - 16 + 9 +
    // 1 + 16 + 1 equals prefix + 11, so the closing bar falls under that of the rows.
    const auto carried = [&](const QString& label) {
        return Blanks(prefix - 16) + label + QLatin1Char('|') + L(QtyText(file.Totals[0], decimals), 16) +
               QLatin1Char('|');
    };
    const QString heading = line(0, true);

    file.OpenFile(m_options);
    WriteHeadingBlock(file);
    file.WriteLine(PageLine(file));
    file.WriteLine(condenseOn + rule);
    file.WriteLine(heading);
    file.WriteLine(rule);
    file.LineCount += 3;
    const int rows = m_sheet.cells.Rows();
    const int room = clsPrintFile::LinePerPage() - SizeReserve;
    // The grid's last row holds the totals and is left for the grand total line.
    for (int row = 1; row < rows - 1; ++row) {
        // Tested before a row is written, so a page break always has a row to follow it and the
        // carried total covers exactly the rows already printed.
        if (file.LineCount / room != 0) {
            file.WriteLine(carried(QStringLiteral("Total c/o")));
            // Condensed print ends before the page break and starts again with the next rule, so
            // the title between them prints at normal width.
            file.WriteLine(rule + condenseOff);
            file.WritePageBreak(m_options, 70);
            const QString title = clsReportPrintFile::FurtherPageHeading(m_options, m_sheet.from, m_sheet.to);
            // A title or sub-title counts its line twice.
            if (!m_options.ReportTitle.isEmpty() || !m_options.SubTitle.isEmpty())
                ++file.LineCount;
            if (!title.isEmpty()) {
                file.WriteLine(boldOn + title + boldOff);
                ++file.LineCount;
            }
            file.WriteLine(condenseOn + rule);
            file.WriteLine(heading);
            file.WriteLine(rule);
            file.WriteLine(carried(QStringLiteral("Total b/d")));
            file.WriteLine(rule);
            file.LineCount += 5;
        }
        file.WriteLine(line(row, false));
        file.WriteLine(rule);
        file.Totals[0] += Quantity(row);
        // The row and the rule beneath it.
        file.LineCount += 2;
    }
    // The label fills the number, name and alias columns (35, or 51 with the alias) and blanks
    // fill the shade, so the size totals fall under their columns. These figures are the grid's
    // own total row, not file.Totals, which here serves the carried lines.
    QString grand = boldOn + clsPrintFile::CPad(QStringLiteral("Grand Total"), alias ? 51 : 35) +
                    (shade ? Blanks(11) : QString());
    const int totalRow = rows - 1;
    for (int c : sizes)
        grand += QLatin1Char('|') + L(Cell(totalRow, c), 5);
    grand += QLatin1Char('|') + L(Cell(totalRow, last), 9) + QLatin1Char('|') + boldOff;
    file.WriteLine(grand);
    file.WriteLine(Repeat('=', 134) + condenseOff);
    file.ClosePrintFile();
}
