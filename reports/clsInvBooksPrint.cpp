/*
 * Turns the rows of a display grid into fixed-width text lines for a printer, in four layouts
 * chosen by Print. A layout checks the page length, opens the print file, zeroes its running
 * totals, writes headings, then walks the rows from 1, adding to the totals what it prints. Before
 * a row goes out, the page is tested for room, so a break closes with the sums of the rows above
 * it and the next page opens with the same sums. Printed text comes from the grid, totals from the
 * Amount function, so both must be read from matching columns. Column positions are sums of pad
 * widths, and a width changed in a row line usually needs the same change in its heading and total
 * lines.
 */
#include "clsInvBooksPrint.h"

#include "clsConstants.h"
#include "clsDataManager.h"
#include "clsReportPrintFile.h"
#include "clsString.h"
#include "dvError.h"

#include <cmath>

namespace {

using F = clsReportPrintFile;

// A negative count gives an empty string, so a caller can pass a difference such as length - 39
// without testing it first.
QString Sp(int n)
{
    return QString(n < 0 ? 0 : n, QLatin1Char(' '));
}

QString Dashes(int n)
{
    return QString(n < 0 ? 0 : n, QLatin1Char('-'));
}

QString Code(const QByteArray& code)
{
    return clsPrintFile::Code(code);
}

const clsConstants& Codes()
{
    return DataManager().Constants();
}

// The font codes become part of the string and of its size, so text has to be padded to its column
// width before it is made bold, not after.
QString Bold(const QString& text)
{
    return Code(Codes().P_FONT_BOLD_ON()) + text + Code(Codes().P_FONT_BOLD_OFF());
}

QString PageText(int page)
{
    return QStringLiteral("Page : ") + QString::number(page);
}

} // namespace

clsInvBooksPrint::clsInvBooksPrint(const BookPrintOptions& options, const InvBooksPrintSource& source)
    : m_options(options), m_source(source)
{
    // Without a row count from the caller, the grid's own count is used: 12 grid rows print rows 1
    // to 11. A grid that ends in a totals row needs DataRows set by the caller, or that row would
    // be printed and added as well. The source is held as a copy, but the grid behind Rows is not,
    // so it must outlive the print.
    if (m_source.DataRows <= 0 && m_source.Rows)
        m_source.DataRows = m_source.Rows->Rows();
}

void clsInvBooksPrint::Print(Kind kind)
{
    // The day book and the registers share one layout. A value outside the enum writes nothing.
    switch (kind) {
    case DayBook: PrintRegister(true); break;
    case Register: PrintRegister(false); break;
    case Ledger: PrintLedger(); break;
    case MCRegister: PrintMaterialCenterRegister(); break;
    case StockTransfer: PrintStockTransferRegister(); break;
    }
}

// Gives empty text when there is no grid. The layouts themselves read the grid directly, so Rows
// must be set before they run.
QString clsInvBooksPrint::Cell(int row, int col) const
{
    return m_source.Rows ? m_source.Rows->TextMatrix(row, col) : QString();
}

QString clsInvBooksPrint::QtyTotal(double value, bool blankZero) const
{
    return DataManager().String1().ChangeInThousand(value, quint8(m_source.Decimals), blankZero);
}

// Every layout calls this before it opens its file, so a page that is too short throws before any
// printing starts.
void clsInvBooksPrint::CheckPageLength() const
{
    // A page that holds no row after the closing lines would break before every row.
    if (!F::PageLengthFits(PageMargin))
        throw dvError(dvErr::InvalidProcedureCall, F::PageLengthMessage(PageMargin), QString::fromLatin1(WindowName));
}

// Used by the two layouts that write a page line of their own, the material-centre and the
// stock-transfer register; both add that line right after these titles.
void clsInvBooksPrint::FirstPageTitles(clsReportPrintFile& file) const
{
    file.WriteTitleBlock(m_options, m_source.StartingDate, m_source.EndingDate, false, F::NoPageLine);
}

// ---- the day book and the registers --------------------------------------------------------

void clsInvBooksPrint::PrintRegister(bool dayBook, int width)
{
    CheckPageLength();
    const IPrintRows& rows = *m_source.Rows;
    F file(FileName, QString::fromLatin1(WindowName), 0);
    file.OpenFile(m_options);
    m_in = m_amount = 0;
    file.WriteTitleBlock(m_options, m_source.StartingDate, m_source.EndingDate);

    // The day book's columns start with the voucher type; the registers have none.
    const int shift = dayBook ? 1 : 0;
    // Quantity and amount are the second and fifth cells of the item line, which starts at column
    // 3 + shift: columns 4 and 7 in a register, 5 and 8 in the day book. These two must move with
    // itemLine, or the totals add up other cells than those printed.
    const int qtyCol = 4 + shift;
    const int amountCol = 7 + shift;
    // The day book has the same widths for its heading and its rows and so ignores the flag; the
    // registers space the two differently.
    const auto firstLine = [&](int r, bool heading) {
        if (dayBook)
            return F::RPad(rows.TextMatrix(r, 0), 10) + Sp(2) + F::RPad(rows.TextMatrix(r, 1), 4) + Sp(1)
                   + F::CPad(rows.TextMatrix(r, 2), 15) + Sp(1) + F::Fit(rows.TextMatrix(r, 3), 40);
        if (heading)
            return F::RPad(rows.TextMatrix(r, 0), 10) + F::RPad(rows.TextMatrix(r, 1), 4) + Sp(2)
                   + F::Fit(rows.TextMatrix(r, 2), 40);
        return F::RPad(rows.TextMatrix(r, 0), 10) + Sp(4) + F::RPad(rows.TextMatrix(r, 1), 4) + Sp(5)
               + F::Fit(rows.TextMatrix(r, 2), 40);
    };
    // The widths add up to 94 (30 + 4 x 16), one less than the default rule of 95. Row 0 passed
    // here gives the second heading line.
    const auto itemLine = [&](int r) {
        const int c = 3 + shift;
        return F::RPad(rows.TextMatrix(r, c), 30) + Sp(1) + F::LPad(rows.TextMatrix(r, c + 1), 15) + Sp(1)
               + F::LPad(rows.TextMatrix(r, c + 2), 15) + Sp(1) + F::LPad(rows.TextMatrix(r, c + 3), 15) + Sp(1)
               + F::LPad(rows.TextMatrix(r, c + 4), 15);
    };

    ReportLayout layout;
    layout.PitchOn = Code(Codes().P_CPI12_ON());
    layout.PitchOff = Code(Codes().P_CPI12_OFF());
    layout.HeadRule = Dashes(width);
    layout.Caption = firstLine(0, true);
    layout.Caption2 = itemLine(0);
    layout.ContinuationWidth = width - 10;
    // The totals are read when the function is called, not when it is set, so one layout built
    // before the loop gives the running sums at each page break. With a nine-character label both
    // prefixes take 25 characters (15 + 9 + 1 and 12 + 9 + 4), which keeps the figures in the same
    // columns whichever label is printed.
    layout.TotalLine = [this](const QString& label) {
        const bool carried = label == QLatin1String("Total c/o");
        return (carried ? Sp(15) + label + Sp(1) : Sp(12) + label + Sp(4)) + F::LPad(QtyTotal(m_in), 16) + Sp(33)
               + F::LPad(F::Amount(m_amount), 15);
    };
    file.WriteColumnHead(layout);

    for (int r = 1; r < m_source.DataRows; ++r) {
        // A voucher's further item rows leave the date empty: they print their item line alone.
        const bool voucher = !rows.TextMatrix(r, 0).trimmed().isEmpty();
        // A voucher's two lines stay on one page, above the page break's lines.
        if (file.PageFull(voucher ? PageMargin + 1 : PageMargin))
            file.BreakPage(m_options, layout, m_source.StartingDate, m_source.EndingDate);
        // A hidden row is neither printed nor added, so the totals match the lines on paper.
        if (rows.RowHidden(r))
            continue;
        if (voucher)
            file.WriteLine(Bold(firstLine(r, false)));
        file.WriteLine(itemLine(r));
        m_in += m_source.Amount(r, qtyCol);
        m_amount += m_source.Amount(r, amountCol);
        // Must equal the lines just written, since the page test relies on this count.
        file.LineCount += voucher ? 2 : 1;
    }
    // Ends its figures at columns 41 and 89 like the page totals: 11 + 15 + 15 = 41, then 32 + 16
    // more. A quantity total of zero is left blank here, while the page totals show it.
    const QString grand = QStringLiteral("Grand Total") + Sp(15) + F::LPad(QtyTotal(m_in, true), 15) + Sp(32)
                          + F::LPad(F::Amount(m_amount, true), 16);
    file.WriteEnd(layout, {grand}, QString(width, QLatin1Char('=')) + layout.PitchOff);
}

// ---- the stock ledger --------------------------------------------------------------------

QString clsInvBooksPrint::LedgerHeading() const
{
    // Uses the same widths as LedgerLine, and the two have to change together. The widths add up
    // to 90 without options; a shown label column adds 15 and the balance column another 15.
    const IPrintRows& rows = *m_source.Rows;
    QString line = F::CPad(rows.TextMatrix(0, 0), 10) + Sp(1) + F::CPad(rows.TextMatrix(0, 1), 6) + Sp(1)
                   + F::CPad(rows.TextMatrix(0, 2), 10) + Sp(1) + F::Fit(rows.TextMatrix(0, 3), 36);
    if (m_source.LabelsApplied)
        for (int i = 0; i < 2; ++i)
            if (m_source.LabelShown[i])
                line += F::RPad(rows.TextMatrix(0, 4 + i), 15);
    line += F::LPad(rows.TextMatrix(0, 6), 12) + Sp(1) + F::LPad(rows.TextMatrix(0, 7), 12);
    if (m_options.OptionValue1)
        line += F::LPad(QStringLiteral("Balance"), 15);
    return line;
}

QString clsInvBooksPrint::LedgerLine(int r) const
{
    const IPrintRows& rows = *m_source.Rows;
    QString line = F::CPad(rows.TextMatrix(r, 0), 10) + Sp(1) + F::CPad(rows.TextMatrix(r, 1), 6) + Sp(1)
                   + F::CPad(rows.TextMatrix(r, 2), 10) + Sp(1) + F::Fit(rows.TextMatrix(r, 3), 36);
    // The test is the same as in the heading, so a label column appears in both or in neither.
    if (m_source.LabelsApplied)
        for (int i = 0; i < 2; ++i)
            if (m_source.LabelShown[i])
                line += F::RPad(rows.TextMatrix(r, 4 + i), 15);
    line += F::LPad(rows.TextMatrix(r, 6), 12) + Sp(1) + F::LPad(rows.TextMatrix(r, 7), 12);
    if (m_options.OptionValue1)
        line += F::LPad(rows.TextMatrix(r, 8), 15);
    return line;
}

void clsInvBooksPrint::LedgerHeadingBlock(clsReportPrintFile& file, const QString& heading)
{
    const QString rule = Dashes(int(heading.size()));
    // Switches on the pitch that m_narrow chose; the page break and the end of the ledger switch
    // off the same one. m_narrow therefore has to be set before the first heading is written.
    file.WriteLine(Code(m_narrow ? Codes().P_CPI12_ON() : Codes().P_CONDENSE_ON()) + rule);
    file.WriteLine(heading);
    file.WriteLine(rule);
    // Gives the rules a length to follow when no row has been printed yet, so a ledger without
    // rows closes as wide as its heading.
    m_lineBuffer = heading;
}

// Builds the period text for the title of further pages, with a leading space so that it can be
// joined to the title. With OptionValue4 set, the method in OptionCVal1 narrows the period around
// the first row's date; "Yearly" keeps the full period and an unknown method gives no text. An
// invalid first date also leaves the full period.
QString clsInvBooksPrint::LedgerPeriod() const
{
    if (!m_options.PrintDateRange)
        return QString();
    QDate from = m_source.StartingDate;
    QDate to = m_source.EndingDate;
    if (m_options.OptionValue4) {
        const QString& method = m_options.OptionCVal1;
        const QDate& first = m_source.FirstRowDate;
        if (method == QLatin1String("Daily")) {
            if (first.isValid())
                from = to = first;
        } else if (method == QLatin1String("Monthly")) {
            if (first.isValid()) {
                from = QDate(first.year(), first.month(), 1);
                // The last day is found by stepping back from the next month, which copes with any
                // month length: 15 Feb 2024 gives 1 Feb, then 1 Mar less one day, 29 Feb.
                to = from.addMonths(1).addDays(-1);
            }
        } else if (method != QLatin1String("Yearly")) {
            return QString();
        }
    }
    return QStringLiteral(" ( From ") + F::DateText(from) + QStringLiteral(" to ") + F::DateText(to)
           + QStringLiteral(" )");
}

void clsInvBooksPrint::LedgerPageBreak(clsReportPrintFile& file, const QString& heading)
{
    // Raised before the closing lines are written, because the "contd. on page" line names the
    // page to come. The line count restarts here too, so the old page's closing lines do not count
    // against the new page.
    ++file.PageNo;
    file.LineCount = 0;
    // Follows the last line printed, or the heading when there was none.
    const QString rule = Dashes(int(m_lineBuffer.size()));
    const auto totals = [this](const QString& label) {
        return Sp(30) + label + Sp(26) + F::LPad(QtyTotal(m_in), 15) + Sp(1) + F::LPad(QtyTotal(m_out), 15);
    };
    file.WriteLine(rule);
    file.WriteLine(totals(QStringLiteral("Total c/o")));
    file.WriteLine(rule);
    // The continuation line is written at normal pitch, numbered whether or not pages are.
    file.WriteLine(Code(m_narrow ? Codes().P_CPI12_OFF() : Codes().P_CONDENSE_OFF())
                   + F::LPad(QStringLiteral("contd. on page ") + QString::number(file.PageNo) + QStringLiteral(" ..."), 80)
                   + Code(Codes().P_FORM_FEED()));

    const QString name = F::CompanyName();
    const QString centre = F::RPad(QStringLiteral("Material Center : ") + m_source.MCenterName, 20);
    const QString page = F::RPad(PageText(file.PageNo), 10);
    const bool pages = m_options.PrintPageNumber;
    const bool company = m_options.PrintCompanyName;
    const bool within = m_source.WithinCentre;
    // The page number starts at column 70 in both cases that print one: after a name padded to 70,
    // or after a centre text padded to 20 and 50 spaces. The centre gets its own line only when
    // name and page number already fill the first.
    if (pages && company) {
        file.WriteLine(F::RPad(name, 70) + page);
        ++file.LineCount;
        if (within) {
            file.WriteLine(centre);
            ++file.LineCount;
        }
    } else if (pages) {
        file.WriteLine(within ? centre + Sp(50) + page : Sp(70) + page);
        ++file.LineCount;
    } else if (company) {
        file.WriteLine(within ? F::RPad(name, 50) + centre : F::RPad(name, 70));
        ++file.LineCount;
    } else if (within) {
        file.WriteLine(centre + Sp(50));
        ++file.LineCount;
    }

    QString text;
    if (!m_options.ReportTitle.isEmpty() && !m_options.SubTitle.isEmpty())
        text = m_options.ReportTitle + QStringLiteral(" : ") + m_options.SubTitle;
    else
        text = m_options.ReportTitle.isEmpty() ? m_options.SubTitle : m_options.ReportTitle;
    if (!text.isEmpty())
        ++file.LineCount;
    text += LedgerPeriod();
    if (!text.isEmpty()) {
        file.WriteLine(Bold(text));
        ++file.LineCount;
    }

    // Turns the ledger's pitch back on, which the continuation line had switched off. No row has
    // been added since, so "Total b/d" repeats the figures of "Total c/o".
    LedgerHeadingBlock(file, heading);
    file.WriteLine(totals(QStringLiteral("Total b/d")));
    // The three lines of the heading block, which does not count its own, and the "Total b/d"
    // line.
    file.LineCount += 4;
}

// Writes the narrations below a ledger row and counts their lines: the short one from column 11
// under OptionValue2, the long ones from columns 12 and 13 under OptionValue3. Blank texts are
// skipped.
void clsInvBooksPrint::LedgerNarration(clsReportPrintFile& file, int r) const
{
    const QString italicOn = Code(Codes().P_FONT_ITALIC_ON());
    const QString italicOff = Code(Codes().P_FONT_ITALIC_OFF());
    const QString shortNarr = Cell(r, 11);
    if (m_options.OptionValue2 && !shortNarr.trimmed().isEmpty()) {
        file.WriteLine(Sp(29) + italicOn + shortNarr + italicOff);
        ++file.LineCount;
    }
    if (!m_options.OptionValue3)
        return;
    constexpr int piece = 46;
    bool started = false;
    for (int col = 12; col <= 13; ++col) {
        const QString text = Cell(r, col);
        if (text.trimmed().isEmpty())
            continue;
        // A narration longer than three lines is left out whole rather than cut.
        if (text.size() > 3 * piece)
            continue;
        // A text of 100 characters prints as pieces of 46, 46 and 8. "Narr : " stands before the
        // first piece only, even when both columns hold text; later pieces get seven spaces, the
        // same width, and so line up.
        for (int at = 0; at < text.size(); at += piece) {
            const QString prefix = started ? Sp(7) : QStringLiteral("Narr : ");
            started = true;
            file.WriteLine(Sp(10) + italicOn + prefix + text.mid(at, piece) + italicOff);
            ++file.LineCount;
        }
    }
}

void clsInvBooksPrint::PrintLedger()
{
    CheckPageLength();
    F file(FileName, QString::fromLatin1(WindowName), 0);
    file.OpenFile(m_options);
    m_in = m_out = 0;
    // Without label columns and balance the line stays at its shortest, and the wider pitch
    // serves. LabelsApplied alone selects the condensed pitch, even if the grid shows neither
    // label column.
    m_narrow = !m_source.LabelsApplied && !m_options.OptionValue1;
    const QString heading = LedgerHeading();
    LedgerHeadingBlock(file, heading);

    // The opening balance counts in the totals: an opening of 0 or less stands, unsigned,
    // under the out cell.
    const double opening = m_source.OpeningBalance;
    // Fifteen spaces for each label column shown, so that the opening figure moves right along
    // with the quantity columns.
    QString labels;
    if (m_source.LabelsApplied)
        for (bool shown : m_source.LabelShown)
            if (shown)
                labels += Sp(15);
    const clsString& s = DataManager().String1();
    // Zero is handled apart because negating it would give a negative zero, which can print with a
    // sign.
    const QString openingQty = s.RoundIt(opening > 0 ? opening : (opening == 0 ? 0.0 : -opening),
                                         m_source.QtyFormat, m_source.Decimals);
    // The text starts at column 29, where the particulars begin (10 + 1 + 6 + 1 + 10 + 1), and
    // fills their 36. Thirteen more spaces skip the in cell and its gap: an opening of -5 shows 5
    // under the out cell and goes into m_out as 5.
    file.WriteLine(Sp(29) + Bold(F::RPad(QStringLiteral("Opening Balance"), 36) + labels
                                 + (opening > 0 ? QString() : Sp(13)) + F::LPad(openingQty, 12)));
    if (opening > 0)
        m_in = opening;
    else
        m_out = -opening;
    ++file.LineCount;

    const IPrintRows& rows = *m_source.Rows;
    for (int r = 1; r < m_source.DataRows; ++r) {
        if (file.PageFull(PageMargin))
            LedgerPageBreak(file, heading);
        if (rows.RowHidden(r))
            continue;
        // Kept beyond this row, as the next page break and the closing rule take their length from
        // it.
        m_lineBuffer = LedgerLine(r);
        file.WriteLine(m_lineBuffer);
        LedgerNarration(file, r);
        // Columns 6 and 7 are the in and out cells that LedgerLine prints.
        m_in += m_source.Amount(r, 6);
        m_out += m_source.Amount(r, 7);
        ++file.LineCount;
    }

    const int length = int(m_lineBuffer.size());
    // Places the totals under the in and out cells. A 90-character line gives w = 58, so in ends
    // at 58 + 7 + 12 = 77 and out at 77 + 1 + 12 = 90. With the balance column, 105 - 47 gives the
    // same 58. The minimum of 11 is the length of "Grand Total".
    const int w = qMax(11, length - (m_options.OptionValue1 ? 47 : 32));
    file.WriteLine(Dashes(length));
    file.WriteLine(F::LPad(QStringLiteral("Grand Total"), w) + Sp(7) + F::LPad(QtyTotal(m_in), 12) + Sp(1)
                   + F::LPad(QtyTotal(m_out), 12));
    // Compared as printed, so that equal totals never show a closing of "0.00" or "-0.00".
    const double factor = std::pow(10.0, m_source.Decimals);
    // With two decimals, totals of 10.004 and 10 differ by 0.004, which becomes 0.4, rounds to 0
    // and prints no closing line.
    const double closing = std::round((m_in - m_out) * factor) / factor;
    // A surplus stands under the in cell; otherwise 20 spaces (7 + 12 + 1) move the figure under
    // the out cell.
    if (closing != 0)
        file.WriteLine(Bold(F::LPad(QStringLiteral("Closing Balance"), w) + Sp(closing > 0 ? 7 : 20)
                            + F::LPad(QtyTotal(closing), 12)));
    // The 25 signs span the two quantity cells, 12 + 1 + 12. The line also carries the code that
    // ends the pitch begun by the heading.
    if (m_narrow)
        file.WriteLine(Sp(length - 25) + QString(25, QLatin1Char('=')) + Code(Codes().P_CPI12_OFF()));
    else
        file.WriteLine(Sp(length - 39) + QString(39, QLatin1Char('=')) + Code(Codes().P_CONDENSE_OFF()));
    file.ClosePrintFile();
}

// ---- the material-centre register ----------------------------------------------------------

void clsInvBooksPrint::PrintMaterialCenterRegister(int width)
{
    CheckPageLength();
    const IPrintRows& rows = *m_source.Rows;
    F file(FileName, QString::fromLatin1(WindowName), 0);
    file.OpenFile(m_options);
    m_in = m_out = m_amount = 0;
    FirstPageTitles(file);
    if (m_options.PrintPageNumber) {
        file.WriteLine(Sp(70) + F::LPad(PageText(file.PageNo), 10));
        ++file.LineCount;
    }

    // The widths add up to 96, the default length of the rules. Row 0 gives the second heading
    // line.
    const auto itemLine = [&](int r) {
        return Sp(3) + F::RPad(rows.TextMatrix(r, 4), 28) + F::RPad(rows.TextMatrix(r, 5), 10)
               + F::RPad(rows.TextMatrix(r, 6), 10) + F::LPad(rows.TextMatrix(r, 7), 10)
               + F::LPad(rows.TextMatrix(r, 8), 10) + F::LPad(rows.TextMatrix(r, 9), 5)
               + F::Figure(rows.TextMatrix(r, 10), 8) + F::Figure(rows.TextMatrix(r, 11), 12);
    };
    const auto heading = [&](int typeWidth, int particularsWidth) {
        return F::RPad(rows.TextMatrix(0, 0), 10) + Sp(3) + F::RPad(rows.TextMatrix(0, 1), typeWidth) + Sp(2)
               + F::CPad(rows.TextMatrix(0, 2), 10) + Sp(2) + F::Fit(rows.TextMatrix(0, 3), particularsWidth);
    };
    ReportLayout layout;
    layout.PitchOn = Code(Codes().P_CPI12_ON());
    layout.PitchOff = Code(Codes().P_CPI12_OFF());
    layout.HeadRule = Dashes(width);
    layout.Caption = heading(6, 40);
    layout.Caption2 = itemLine(0);
    layout.ContinuationWidth = width - 10;
    // The varying widths bring the amount to column 93 in both cases: 9 + 15 + 14 + 1 + 13 + 26 +
    // 15 when carried over, 9 + 15 + 14 + 1 + 12 + 25 + 17 otherwise. A change to one branch has
    // to be balanced within it.
    layout.TotalLine = [this](const QString& label) {
        const bool carried = label == QLatin1String("Total c/o");
        return label + Sp(15) + F::LPad(QtyTotal(m_in), 14) + Sp(1) + F::LPad(QtyTotal(m_out), carried ? 13 : 12)
               + Sp(carried ? 26 : 25) + F::LPad(F::Amount(m_amount), carried ? 15 : 17);
    };
    file.WriteColumnHead(layout);
    // Further pages head the columns narrower.
    layout.Caption = heading(4, 25);

    for (int r = 1; r < m_source.DataRows; ++r) {
        if (file.PageFull(PageMargin))
            file.BreakPage(m_options, layout, m_source.StartingDate, m_source.EndingDate);
        if (rows.RowHidden(r))
            continue;
        // A filled first column marks the start of a voucher, whose details go on a bold line
        // above its first item. Further items leave it empty and print their item line alone.
        if (!rows.TextMatrix(r, 0).trimmed().isEmpty()) {
            file.WriteLine(Bold(F::RPad(rows.TextMatrix(r, 0), 10) + Sp(3) + F::RPad(rows.TextMatrix(r, 1), 4) + Sp(2)
                                + F::CPad(rows.TextMatrix(r, 2), 10) + Sp(3) + F::RPad(rows.TextMatrix(r, 3), 38)));
            ++file.LineCount;
        }
        file.WriteLine(itemLine(r));
        m_in += m_source.Amount(r, 7);
        m_out += m_source.Amount(r, 8);
        m_amount += m_source.Amount(r, 11);
        ++file.LineCount;
    }
    // In ends at column 38 and the amount at 93, as in the page totals: 11 + 13 + 14 = 38, then 1
    // + 12 + 27 + 15.
    const QString grand = QStringLiteral("Grand Total") + Sp(13) + F::LPad(QtyTotal(m_in, true), 14) + Sp(1)
                          + F::LPad(QtyTotal(m_out, true), 12) + Sp(27) + F::LPad(F::Amount(m_amount, true), 15);
    file.WriteEnd(layout, {grand}, QString(width, QLatin1Char('=')) + layout.PitchOff);
}

// ---- the stock-transfer register -----------------------------------------------------------

void clsInvBooksPrint::PrintStockTransferRegister()
{
    CheckPageLength();
    const IPrintRows& rows = *m_source.Rows;
    F file(FileName, QString::fromLatin1(WindowName), 0);
    file.OpenFile(m_options);
    m_in = 0;
    const QString centre = QStringLiteral("Material Center : ") + m_source.MCenterName;
    const QString pitchOn = Code(Codes().P_CPI12_ON());
    const QString pitchOff = Code(Codes().P_CPI12_OFF());
    const auto line = [&](int r) {
        return F::RPad(rows.TextMatrix(r, 0), 10) + Sp(1) + F::CPad(rows.TextMatrix(r, 1), 6) + Sp(1)
               + F::CPad(rows.TextMatrix(r, 2), 10) + Sp(1) + F::CPad(rows.TextMatrix(r, 3), 10) + Sp(1)
               + F::Fit(rows.TextMatrix(r, 4), 36) + F::LPad(rows.TextMatrix(r, 5), 15) + Sp(1)
               + F::LPad(rows.TextMatrix(r, 6), 10);
    };
    // The quantity ends at column 80 (30 + 9 + 26 + 15), as do the opening balance (53 + 20 + 7)
    // and the grand total (52 + 11 + 7 + 10).
    const auto totals = [this](const QString& label) {
        return Sp(30) + label + Sp(26) + F::LPad(QtyTotal(m_in), 15);
    };

    FirstPageTitles(file);
    if (m_options.PrintPageNumber) {
        file.WriteLine(F::RPad(centre, 40) + Sp(30) + F::LPad(PageText(file.PageNo), 10));
        ++file.LineCount;
    }
    file.WriteLine(pitchOn + Dashes(96));
    file.WriteLine(line(0));
    file.WriteLine(Dashes(96));
    file.WriteLine(Sp(53) + Bold(F::RPad(QStringLiteral("Opening Balance"), 20) + F::LPad(QtyTotal(m_in), 7)));
    file.LineCount += 4;

    for (int r = 1; r < m_source.DataRows; ++r) {
        if (file.PageFull(PageMargin)) {
            // The new number is needed at once by the continuation line, and the count starts
            // afresh for the next page.
            ++file.PageNo;
            file.LineCount = 0;
            file.WriteLine(Dashes(95));
            file.WriteLine(totals(QStringLiteral("Total c/o")));
            file.WriteLine(Dashes(95));
            // Sent at the end of the continuation line, so the page is ejected only after that
            // text. The pitch is off from here until the column heading turns it on again, and the
            // title lines between print at normal pitch.
            const QString feed = pitchOff + Code(Codes().P_FORM_FEED());
            // The centre is named here only when there is no print name; a print name takes the
            // whole line.
            const QString companyLine = m_source.PrintName.isEmpty()
                                            ? F::RPad(F::CompanyName(), 50) + F::RPad(centre, 20)
                                            : F::RPad(m_source.PrintName, 70);
            if (m_options.PrintPageNumber) {
                file.WriteLine(F::LPad(QStringLiteral("contd. on page ") + QString::number(file.PageNo)
                                           + QStringLiteral(" ..."),
                                       85)
                               + feed);
                // The company line carries no page number.
                file.WriteLine(m_options.PrintCompanyName ? companyLine : Sp(70) + F::RPad(PageText(file.PageNo), 10));
                ++file.LineCount;
            } else {
                file.WriteLine(F::LPad(QStringLiteral("contd. on next page ..."), 85) + feed);
                if (m_options.PrintCompanyName) {
                    file.WriteLine(companyLine);
                    ++file.LineCount;
                }
            }
            file.WriteFurtherPageHeading(m_options, m_source.StartingDate, m_source.EndingDate);
            file.WriteLine(pitchOn + Dashes(95));
            file.WriteLine(line(0));
            file.WriteLine(Dashes(95));
            file.WriteLine(totals(QStringLiteral("Total b/d")));
            // Two rules, the column heading and the "Total b/d" line.
            file.LineCount += 4;
        }
        if (rows.RowHidden(r))
            continue;
        file.WriteLine(line(r));
        // Column 5 is the quantity that the row line prints; it is the only figure this register
        // adds up.
        m_in += m_source.Amount(r, 5);
        ++file.LineCount;
    }
    file.WriteLine(Dashes(95));
    file.WriteLine(Sp(52) + QStringLiteral("Grand Total") + Sp(7) + F::LPad(QtyTotal(m_in), 10));
    file.WriteLine(Sp(50) + QString(46, QLatin1Char('=')) + pitchOff);
    file.ClosePrintFile();
}
