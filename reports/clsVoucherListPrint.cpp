/*
 * Prints four kinds of voucher grid as fixed-width text mixed with printer codes: the voucher
 * list, stock transfers, production vouchers and form lists. Each layout opens its own print file,
 * writes titles and a table head, walks the grid from row 1, breaks pages as they fill, and ends
 * with the end-of-list line before closing. Cell texts are printed as the grid shows them, while
 * totals are added from the numbers the caller's amount function gives for a row. LineCount is
 * raised by hand beside the lines written, because the page breaks depend on it. Pitch codes stay
 * in force across lines, so a layout that switches one on must switch it off before the end line.
 */
#include "clsVoucherListPrint.h"

#include "IPrintRows.h"
#include "clsConstants.h"
#include "clsDataManager.h"
#include "clsReportPrintFile.h"
#include "clsString.h"

namespace {

const QString kVoucherListWindow = QStringLiteral("frmDisplayVoucher");
// Characters on a line at the normal pitch. Both forms of LineOf add up to exactly this, so rule
// and columns end together.
constexpr int kWidth = 80;
// The grid columns the layout reads.
constexpr int kDate = 0, kNumber = 1, kParticulars = 2, kAmount = 3, kNarration = 6, kGroup = 7, kPlace = 8;

QString VoucherRule()
{
    return QString(kWidth, QLatin1Char('-'));
}

// Trims before cutting, so leading blanks do not use up the column: "  Main Store Central" at
// width 10 gives "Main Store". A text shorter than the width comes back whole and still needs
// padding by the caller.
QString Cut(const QString& text, int width)
{
    return text.trimmed().left(width);
}

} // namespace

// Apart from the production layout, which takes no totals, the layouts call amountOf with a grid
// row number for each row they print and do not test it first, so it must be callable.
clsVoucherListPrint::clsVoucherListPrint(const IPrintRows& grid, AmountOf amountOf, const PrintOptions& options,
                                         const Answers& answers, const QString& rangeCaption)
    : m_grid(grid), m_amountOf(std::move(amountOf)), m_options(options), m_answers(answers), m_range(rangeCaption)
{
}

// Builds both the column header and the rows, so that the two cannot drift apart. Header titles
// are passed uncut; in a row the number, particulars and place are cut to their columns, but the
// date and the amount are not.
QString clsVoucherListPrint::LineOf(const QString& date, const QString& number, const QString& particulars,
                                    const QString& place, const QString& amount, bool withPlace, bool head)
{
    // The place column is paid for by the number and the amount, keeping 80 characters either way.
    // Without it: 10+1+15+1+32+1+20. With it: 10+1+10+1+32+1+10+1+14. Changing one width means
    // changing another in the same form.
    const int numberWidth = withPlace ? 10 : 15;
    // The column header centres its date title; a row's date stands at the left.
    QString line = (head ? clsPrintFile::CPad(date, 10) : clsPrintFile::RPad(date, 10)) + QLatin1Char(' ');
    line += head ? clsPrintFile::CPad(number, numberWidth) : clsPrintFile::CPad(Cut(number, numberWidth), numberWidth);
    line += QLatin1Char(' ') + clsPrintFile::RPad(head ? particulars : Cut(particulars, 32), 32);
    if (withPlace)
        line += QLatin1Char(' ') + clsPrintFile::RPad(head ? place : Cut(place, 10), 10);
    line += QLatin1Char(' ') + clsPrintFile::LPad(amount, withPlace ? 14 : 20);
    return line;
}

// The form feed ejects the last page, so this has to be the last line a layout writes.
QString clsVoucherListPrint::EndLine()
{
    return clsPrintFile::LPad(QStringLiteral("=== End of List ==="), kWidth)
           + clsPrintFile::Code(DataManager().Constants().P_FORM_FEED());
}

// Joins what the first page shows on separate lines into one: title "Sales", sub-title "Cash" and
// a printed range give "Sales : Cash (range)". It is empty only when there is no title, no
// sub-title and no date range, and the callers then leave the line out.
QString clsVoucherListPrint::FurtherHeading() const
{
    QString heading = m_options.ReportTitle;
    if (!m_options.SubTitle.isEmpty())
        heading = heading.isEmpty() ? m_options.SubTitle : heading + QStringLiteral(" : ") + m_options.SubTitle;
    if (m_options.PrintDateRange)
        heading += QStringLiteral(" (") + m_range + QLatin1Char(')');
    return heading;
}

// Writes nothing for an empty title or sub-title and counts only the lines written. The pitch code
// goes in front of the padded text, outside the width that CPad fills.
void clsVoucherListPrint::WriteTitles(clsPrintFile& file, const QString& pitch) const
{
    const clsConstants& codes = DataManager().Constants();
    const QString boldOn = clsPrintFile::Code(codes.P_FONT_BOLD_ON());
    const QString boldOff = clsPrintFile::Code(codes.P_FONT_BOLD_OFF());
    if (!m_options.ReportTitle.isEmpty()) {
        // The bold and underline codes are part of the padded text although they take no room on
        // paper, hence a width above the 80 of the line. The sub-title below has no underline
        // codes and gets 84 instead of 90.
        file.WriteLine(pitch + clsPrintFile::CPad(boldOn + clsPrintFile::Code(codes.P_FONT_UNDERLINE_ON())
                                                      + m_options.ReportTitle
                                                      + clsPrintFile::Code(codes.P_FONT_UNDERLINE_OFF()) + boldOff,
                                                  90));
        ++file.LineCount;
    }
    if (!m_options.SubTitle.isEmpty()) {
        file.WriteLine(pitch + clsPrintFile::CPad(boldOn + m_options.SubTitle + boldOff, 84));
        ++file.LineCount;
    }
}

// Adds each printed row to the overall total and to one of three groups, so cash, credit and bank
// together make up the printed total. Rows left out by the selection count in neither.
void clsVoucherListPrint::Print()
{
    const clsConstants& codes = DataManager().Constants();
    const QString boldOn = clsPrintFile::Code(codes.P_FONT_BOLD_ON());
    const QString boldOff = clsPrintFile::Code(codes.P_FONT_BOLD_OFF());
    const bool place = m_answers.PlaceName;
    clsReportPrintFile file(FileName, kVoucherListWindow, 3);
    file.OpenFile(m_options);
    // These are references into the file's totals, which is why the file is created with three of
    // them.
    double& cash = file.Totals[0];
    double& credit = file.Totals[1];
    double& bank = file.Totals[2];

    const auto columnHead = [&] {
        file.WriteLine(VoucherRule());
        file.WriteLine(LineOf(QStringLiteral("VchDate"), QStringLiteral("VchNo"),
                              QStringLiteral("Particulars"), QStringLiteral("Place"), QStringLiteral("Amount"), place,
                              true));
        file.WriteLine(VoucherRule());
        file.LineCount += 3;
    };

    // The first page.
    WriteTitles(file);
    // Padded to 44 rather than 40 to allow for the bold codes inside it; the blank used when no
    // range is printed has no codes and is 40 wide. The page number then fills the other 40
    // columns.
    const QString range = clsPrintFile::RPad(boldOn + m_range + boldOff, 44);
    if (m_options.PrintPageNumber) {
        file.WriteLine(QString());
        file.WriteLine((m_options.PrintDateRange ? range : QString(40, QLatin1Char(' ')))
                       + clsPrintFile::LPad(QStringLiteral("Page No : ") + QString::number(file.PageNo), 40));
        file.LineCount += 2;
    } else if (m_options.PrintDateRange) {
        file.WriteLine(QString());
        file.WriteLine(range);
        file.LineCount += 2;
    }
    columnHead();

    // The further pages' title line.
    const QString heading = FurtherHeading();

    const clsString& strings = DataManager().String1();
    const QString cashGroup = codes.GROUP_STRING_CASH_IN_HAND();
    const QString bankGroup = codes.GROUP_STRING_BANK_ACCOUNTS();
    const QString overdraftGroup = codes.GROUP_STRING_BANK_OD_ACCOUNTS();
    // Without multiple selection in the grid every entry row is printed and the selection is not
    // asked.
    const bool selection = m_grid.MultiSelect();
    int printed = 0;
    double printedTotal = 0;
    // The last row is the totals row, which is never printed.
    const int last = m_grid.Rows() - 1;
    for (int row = 1; row < last; ++row) {
        if (!selection || m_grid.IsSelected(row)) {
            file.WriteLine(LineOf(m_grid.TextMatrix(row, kDate), m_grid.TextMatrix(row, kNumber),
                                  m_grid.TextMatrix(row, kParticulars), m_grid.TextMatrix(row, kPlace),
                                  m_grid.TextMatrix(row, kAmount), place));
            ++file.LineCount;
            const double amount = m_amountOf(row);
            ++printed;
            printedTotal += amount;
            const QString group = m_grid.TextMatrix(row, kGroup);
            // An empty group name must be tested for first, since contains() is true for an empty
            // string and would put every row under cash. The order matters too: a row whose group
            // text holds both the cash and a bank name counts as cash, and what matches no name
            // falls to credit.
            if (!cashGroup.isEmpty() && group.contains(cashGroup))
                cash += amount;
            else if ((!bankGroup.isEmpty() && group.contains(bankGroup))
                     || (!overdraftGroup.isEmpty() && group.contains(overdraftGroup)))
                bank += amount;
            else
                credit += amount;
            const QString narration = m_grid.TextMatrix(row, kNarration);
            if (m_answers.Narration && !narration.isEmpty()) {
                QString text = QStringLiteral("   Narr : ") + narration;
                // The prefix takes 10 characters, so 70 of narration just fill the 80 columns of
                // the normal pitch. At 12 characters per inch the same width holds 96, which is 86
                // plus the prefix. Anything longer is condensed. The text is not cut or wrapped,
                // so it counts as one line.
                if (narration.size() > 86)
                    text = clsPrintFile::Code(codes.P_CONDENSE_ON()) + text + clsPrintFile::Code(codes.P_CONDENSE_OFF());
                else if (narration.size() > 70)
                    text = clsPrintFile::Code(codes.P_CPI12_ON()) + text + clsPrintFile::Code(codes.P_CPI12_OFF());
                file.WriteLine(text);
                ++file.LineCount;
            }
        }
        // Tested after the row, with one line kept for the closing rule: if a page held 60 lines,
        // the break would come once 59 are written and the rule would be the 60th. The loop does
        // not reset LineCount itself and relies on the page break call for that.
        if (file.LineCount + 1 >= clsPrintFile::LinePerPage()) {
            file.WriteLine(VoucherRule());
            file.WritePageBreak(m_options, kWidth);
            if (!heading.isEmpty()) {
                file.WriteLine(boldOn + heading + boldOff);
                ++file.LineCount;
            }
            columnHead();
        }
    }

    file.WriteLine(VoucherRule());
    // Uses the loop's own count and sum, so it covers the printed rows only, whatever totals the
    // grid's last row shows.
    const QString count = QStringLiteral("No of Vouchers : %1").arg(printed) + QString(5, QLatin1Char(' '))
                          + QStringLiteral(" Total Amount : ") + strings.ChangeInThousand(printedTotal, 2, false);
    file.WriteLine(clsPrintFile::LPad(boldOn + count + boldOff, kWidth));
    if (m_answers.BalanceSummary) {
        file.WriteLine(VoucherRule());
        const auto summary = [&](const QString& label, double value) {
            file.WriteLine(label + clsPrintFile::LPad(clsReportPrintFile::Amount(value), 15));
        };
        summary(QStringLiteral("Cash      : "), cash);
        summary(QStringLiteral("Credit    : "), credit);
        // Cash and credit are printed even at zero; the bank line appears only when its sum is not
        // zero.
        if (bank != 0)
            summary(QStringLiteral("Bank/Card : "), bank);
    }
    file.LineCount = 0;
    file.PageNo = 0;
    file.WriteLine(EndLine());
    file.CloseFile();
}

// Prints every entry row whatever the selection, with a running quantity carried from page to
// page. As in the voucher list, the grid's last row is left out.
void clsVoucherListPrint::PrintStockTransfer(const QDate& endingDate, int qtyDecimals)
{
    const clsConstants& codes = DataManager().Constants();
    const QString boldOn = clsPrintFile::Code(codes.P_FONT_BOLD_ON());
    const QString boldOff = clsPrintFile::Code(codes.P_FONT_BOLD_OFF());
    const QString condenseOn = clsPrintFile::Code(codes.P_CONDENSE_ON());
    const QString condenseOff = clsPrintFile::Code(codes.P_CONDENSE_OFF());
    const QString rule(136, QLatin1Char('-'));
    const clsString& strings = DataManager().String1();
    clsReportPrintFile file(FileName, kVoucherListWindow, 1);
    file.OpenFile(m_options);
    double& total = file.Totals[0];
    // Padded to 15 like the quantity column, so totals stand under the quantities. The decimals
    // are narrowed to quint8, so qtyDecimals has to lie between 0 and 255.
    const auto quantity = [&](double value) {
        return clsPrintFile::LPad(strings.ChangeInThousand(value, quint8(qtyDecimals), false), 15);
    };
    // The quantity column ends at character 125 (10+10+25+25+40+15). The total lines below are
    // indented to end there too, so a change of width here has to be carried into their indents.
    const auto tableLine = [&](const QString& date, const QString& number, const QString& from, const QString& to,
                               const QString& item, const QString& qty, const QString& unit, bool head) {
        return clsPrintFile::CPad(date, 10) + clsPrintFile::CPad(number, 10)
               + clsPrintFile::RPad(head ? from : Cut(from, 25), 25) + clsPrintFile::RPad(head ? to : Cut(to, 25), 25)
               + clsPrintFile::RPad(head ? item : Cut(item, 40), 40) + clsPrintFile::LPad(qty, 15) + QStringLiteral("  ")
               + clsPrintFile::RPad(head ? unit : Cut(unit, 8), 8);
    };
    const QString columnHead = tableLine(QStringLiteral("Date"), QStringLiteral("VchNo"),
                                         QStringLiteral("From Material Center"), QStringLiteral("To Material Center"),
                                         QStringLiteral("Item Name"), QStringLiteral("Quantity"), QStringLiteral("Unit"), true);
    const QString asOn = QStringLiteral("( As On Date : ") + clsReportPrintFile::DateText(endingDate) + QStringLiteral(" )");
    const auto centred = [&](const QString& text) {
        file.WriteLine(clsPrintFile::CPad(boldOn + text + boldOff, 84));
        ++file.LineCount;
    };
    if (!m_options.ReportTitle.isEmpty())
        centred(m_options.ReportTitle);
    if (!m_options.SubTitle.isEmpty())
        centred(m_options.SubTitle);
    if (m_options.PrintDateRange)
        centred(asOn);
    if (m_options.PrintPageNumber) {
        file.WriteLine(QString(70, QLatin1Char(' ')) + clsPrintFile::RPad(QStringLiteral("Page : ") + QString::number(file.PageNo), 10));
        ++file.LineCount;
    }
    // Condensed print starts with this rule and stays on for the whole table, since 136 characters
    // do not fit the normal pitch.
    file.WriteLine(condenseOn + rule);
    file.WriteLine(columnHead);
    file.WriteLine(rule);
    file.LineCount += 3;

    // Composed like FurtherHeading, but with the as-on date in place of the date range, which this
    // layout does not print.
    QString heading = m_options.ReportTitle;
    if (!m_options.SubTitle.isEmpty())
        heading = heading.isEmpty() ? m_options.SubTitle : heading + QStringLiteral(" : ") + m_options.SubTitle;
    if (m_options.PrintDateRange)
        heading += QLatin1Char(' ') + asOn;

    const int last = m_grid.Rows() - 1;
    for (int row = 1; row < last; ++row) {
        // Tested before the row is written, so a page is closed only when another row follows. The
        // four lines kept free take the rule, the carried total, the second rule and the page
        // break's own line.
        if (file.LineCount >= clsPrintFile::LinePerPage() - 4) {
            file.WriteLine(rule);
            // 96 blanks, the 9 characters of the label, 5 blanks and 15 for the number end at 125,
            // under the quantities.
            file.WriteLine(QString(96, QLatin1Char(' ')) + QStringLiteral("Total c/o") + QString(5, QLatin1Char(' ')) + quantity(total));
            file.WriteLine(rule);
            // Condensed print is switched off here so that the heading of the new page comes out
            // at the normal pitch; the table's first rule switches it on again.
            file.WritePageBreak(m_options, 70, condenseOff);
            if (!heading.isEmpty()) {
                file.WriteLine(boldOn + heading + boldOff);
                ++file.LineCount;
            }
            file.WriteLine(condenseOn + rule);
            file.WriteLine(columnHead);
            file.WriteLine(rule);
            // Nothing is added between the two pages, so this repeats the number carried over. It
            // is the fourth line counted below, after the three of the head.
            file.WriteLine(QString(96, QLatin1Char(' ')) + QStringLiteral("Total b/d") + QString(5, QLatin1Char(' ')) + quantity(total));
            file.LineCount += 4;
        }
        // The printed quantity is formatted from this number and not read from grid column 5, so
        // the rows and the totals show the same number of decimals.
        const double qty = m_amountOf(row);
        file.WriteLine(tableLine(m_grid.TextMatrix(row, 0), m_grid.TextMatrix(row, 1), m_grid.TextMatrix(row, 2),
                                 m_grid.TextMatrix(row, 3), m_grid.TextMatrix(row, 4),
                                 strings.ChangeInThousand(qty, quint8(qtyDecimals), false), m_grid.TextMatrix(row, 6),
                                 false));
        total += qty;
        ++file.LineCount;
    }
    file.WriteLine(rule);
    // The label is two characters longer than "Total c/o", so the indent is two shorter:
    // 94+11+5+15 is again 125.
    file.WriteLine(QString(94, QLatin1Char(' ')) + QStringLiteral("Grand Total") + QString(5, QLatin1Char(' ')) + quantity(total));
    // The double rule starts at 110, where the quantity column begins. Condensed print ends here,
    // before the end line, which is laid out for 80 columns at the normal pitch.
    file.WriteLine(QString(110, QLatin1Char(' ')) + QString(16, QLatin1Char('=')) + condenseOff);
    file.LineCount = 0;
    file.PageNo = 0;
    file.WriteLine(EndLine());
    file.CloseFile();
}

// Unlike the voucher list it reads the grid to its last row, skips hidden rows and keeps no
// totals. isBold may be empty, in which case no row is printed bold.
void clsVoucherListPrint::PrintProduction(const std::function<bool(int row)>& isBold)
{
    const clsConstants& codes = DataManager().Constants();
    const QString boldOn = clsPrintFile::Code(codes.P_FONT_BOLD_ON());
    const QString boldOff = clsPrintFile::Code(codes.P_FONT_BOLD_OFF());
    const QString pitchOn = clsPrintFile::Code(codes.P_CPI12_ON());
    const QString pitchOff = clsPrintFile::Code(codes.P_CPI12_OFF());
    // The columns add up to 96 (10+1+10+1+32+10+1+10+10+1+10), which at 12 characters per inch is
    // as wide as 80 at the normal pitch.
    const QString rule(96, QLatin1Char('-'));
    clsReportPrintFile file(FileName, kVoucherListWindow, 0);
    file.OpenFile(m_options);
    const auto lineOf = [](const QString& date, const QString& number, const QString& item, const QString& produced,
                           const QString& unit1, const QString& consumed, const QString& unit2, bool head) {
        return (head ? clsPrintFile::CPad(date, 10) : clsPrintFile::RPad(date, 10)) + QLatin1Char(' ')
               + clsPrintFile::CPad(head ? number : Cut(number, 10), 10) + QLatin1Char(' ')
               + clsPrintFile::RPad(head ? item : Cut(item, 32), 32) + clsPrintFile::LPad(produced, 10)
               + QLatin1Char(' ') + clsPrintFile::RPad(unit1, 10) + clsPrintFile::LPad(consumed, 10)
               + QLatin1Char(' ') + clsPrintFile::RPad(unit2, 10);
    };
    const QString columnHead = lineOf(QStringLiteral("VchDate"), QStringLiteral("VchNo"), QStringLiteral("Particulars"),
                                      QStringLiteral("Qty Prod"), QStringLiteral("Unit"), QStringLiteral("Qty Raw"),
                                      QStringLiteral("Unit"), true);
    const auto tableHead = [&] {
        // The pitch is switched on with each table head, because the page break before it has
        // switched it off.
        file.WriteLine(pitchOn + rule);
        file.WriteLine(columnHead);
        file.WriteLine(rule);
        file.LineCount += 3;
    };
    WriteTitles(file);
    const QString range = clsPrintFile::RPad(boldOn + m_range + boldOff, 44);
    if (m_options.PrintPageNumber) {
        file.WriteLine(QString());
        file.WriteLine((m_options.PrintDateRange ? range : QString(40, QLatin1Char(' ')))
                       + clsPrintFile::LPad(QStringLiteral("Page No : ") + QString::number(file.PageNo), 40));
        file.LineCount += 2;
    } else if (m_options.PrintDateRange) {
        file.WriteLine(QString());
        file.WriteLine(range);
        file.LineCount += 2;
    }
    tableHead();
    const QString heading = FurtherHeading();

    const bool selection = m_grid.MultiSelect();
    const int rowCount = m_grid.Rows();
    for (int row = 1; row < rowCount; ++row) {
        // A hidden row also passes over the page test below, so it can never cause a break.
        if (m_grid.RowHidden(row))
            continue;
        if (!selection || m_grid.IsSelected(row)) {
            const QString line = lineOf(m_grid.TextMatrix(row, 0), m_grid.TextMatrix(row, 1), m_grid.TextMatrix(row, 2),
                                        m_grid.TextMatrix(row, 3), m_grid.TextMatrix(row, 4), m_grid.TextMatrix(row, 5),
                                        m_grid.TextMatrix(row, 6), false);
            // The codes go round the finished line, after the padding, so a bold row keeps its
            // columns.
            file.WriteLine(isBold && isBold(row) ? boldOn + line + boldOff : line);
            ++file.LineCount;
        }
        if (file.LineCount + 1 < clsPrintFile::LinePerPage())
            continue;
        // A full page breaks only when a shown row follows.
        bool more = false;
        // Looks ahead past hidden rows: if rows 8 and 9 are the last and both are hidden, a page
        // filled by row 7 gets no further page, only the closing rule and the end line.
        for (int next = row + 1; next < rowCount && !more; ++next)
            more = !m_grid.RowHidden(next);
        if (!more) {
            file.LineCount = 0;
            ++file.PageNo;
            break;
        }
        file.WriteLine(rule);
        file.WritePageBreak(m_options, kWidth, pitchOff);
        if (!heading.isEmpty()) {
            file.WriteLine(boldOn + heading + boldOff);
            ++file.LineCount;
        }
        tableHead();
    }
    // The pitch is on from the last table head until here; the end line follows at the normal
    // pitch.
    file.WriteLine(rule + pitchOff);
    file.LineCount = 0;
    file.PageNo = 0;
    file.WriteLine(EndLine());
    file.CloseFile();
}

// Lists the forms of one kind, or of all kinds with a form name column, with totals carried across
// pages. The loop takes in the grid's last row, so a totals row there would be printed and added
// as an entry.
void clsVoucherListPrint::PrintForms(bool oneForm, const QString& formCaption)
{
    const clsConstants& codes = DataManager().Constants();
    const QString boldOn = clsPrintFile::Code(codes.P_FONT_BOLD_ON());
    const QString boldOff = clsPrintFile::Code(codes.P_FONT_BOLD_OFF());
    const QString pitchOn = clsPrintFile::Code(codes.P_CPI12_ON());
    const QString pitchOff = clsPrintFile::Code(codes.P_CPI12_OFF());
    const QString condenseOn = clsPrintFile::Code(codes.P_CONDENSE_ON());
    const QString condenseOff = clsPrintFile::Code(codes.P_CONDENSE_OFF());
    // The all-forms layout is ten columns wider (its form name column) at 12 characters per inch.
    const int extra = oneForm ? 0 : 10;
    // The ten extra characters are the 9 of the form name and the blank before it. They have to be
    // added to every indent and rule that follows, which is why extra turns up throughout.
    const QString rule(80 + extra, QLatin1Char('-'));
    const QString pitch = oneForm ? QString() : pitchOn;
    clsReportPrintFile file(FileName, kVoucherListWindow, 1);
    file.OpenFile(m_options);
    double& total = file.Totals[0];

    const auto lineOf = [&](const QString& serial, const QString& date, const QString& form, const QString& number,
                            const QString& party, const QString& amount) {
        QString line = clsPrintFile::LPad(serial, 4) + QLatin1Char(' ') + clsPrintFile::CPad(date, 10);
        if (!oneForm)
            line += QLatin1Char(' ') + clsPrintFile::CPad(form, 9);
        return line + QLatin1Char(' ') + clsPrintFile::CPad(number, 11) + QLatin1Char(' ')
               + clsPrintFile::RPad(party, 35) + QLatin1Char(' ') + clsPrintFile::LPad(amount, 15);
    };
    const auto columnLine = [&](bool further) {
        return lineOf(QStringLiteral("SrNo"), QStringLiteral("Date"), QStringLiteral("Form Name"),
                      further && oneForm ? QStringLiteral("FormNo") : QStringLiteral("Form Number"),
                      QStringLiteral("Party Name"), QStringLiteral("Amount"));
    };
    // Reads the total at the moment of the call. The indents make the amount end with the amount
    // column: 50+9+5+15 for the carried totals and 48+11+5+15 for the grand total both give 79, or
    // 89 with the form name column.
    const auto totalLine = [&](const QString& label, int indent) {
        return QString(indent + extra, QLatin1Char(' ')) + label + QString(5, QLatin1Char(' '))
               + clsPrintFile::LPad(clsReportPrintFile::Amount(total), 15);
    };

    // The first page.
    WriteTitles(file, pitch);
    file.WriteLine(boldOn + formCaption + boldOff);
    ++file.LineCount;
    // Each half of the line grows by 5 in the all-forms layout, giving 45+45 for its 90 columns;
    // the 4 above that allow for the bold codes.
    const QString range = clsPrintFile::RPad(boldOn + m_range + boldOff, 44 + extra / 2);
    if (m_options.PrintPageNumber) {
        file.WriteLine((m_options.PrintDateRange ? range : QString(40 + extra / 2, QLatin1Char(' ')))
                       + clsPrintFile::LPad(QStringLiteral("Page No : ") + QString::number(file.PageNo), 40 + extra / 2));
        ++file.LineCount;
    } else if (m_options.PrintDateRange) {
        file.WriteLine(range);
        ++file.LineCount;
    }
    // The all-forms table is at 12 characters per inch even without a title to switch it on.
    file.WriteLine(pitch + rule);
    file.WriteLine(columnLine(false));
    file.WriteLine(rule);
    file.LineCount += 3;

    const QString heading = FurtherHeading();

    const bool selection = m_grid.MultiSelect();
    const int rows = m_grid.Rows();
    for (int row = 1; row < rows; ++row) {
        // Comes before the row and before the selection test, so the totals carried over hold
        // exactly the rows already printed.
        if (file.PageFull()) {
            // The page number is raised before the continuation line is written, because that line
            // names the page to come: leaving page 1 it says "contd. on page 2 ...". This layout
            // writes its page break itself, so it must also reset the count.
            file.LineCount = 0;
            ++file.PageNo;
            file.WriteLine(rule);
            file.WriteLine(totalLine(QStringLiteral("Total c/o"), 50));
            file.WriteLine(rule);
            const QString continued = m_options.PrintPageNumber
                                          ? QStringLiteral("contd. on page %1 ...").arg(file.PageNo)
                                          : QStringLiteral("contd. on next page ...");
            file.WriteLine(clsPrintFile::LPad(continued, 80) + clsPrintFile::Code(codes.P_FORM_FEED()));
            if (m_options.PrintPageNumber)
                file.WriteLine(clsPrintFile::RPad(m_options.PrintCompanyName ? clsPrintFile::CompanyName() : QString(), 80)
                               + clsPrintFile::RPad(QStringLiteral("Page : ") + QString::number(file.PageNo), 10));
            else if (m_options.PrintCompanyName)
                file.WriteLine(clsPrintFile::RPad(clsPrintFile::CompanyName(), 70));
            if (!heading.isEmpty())
                file.WriteLine(boldOn + heading + boldOff);
            file.WriteLine(rule);
            file.WriteLine(columnLine(true));
            file.WriteLine(rule);
            file.WriteLine(totalLine(QStringLiteral("Total b/d"), 50));
            // The highest number of lines a new page can start with: the company or page line, the
            // heading, the three lines of the head and the total brought down. It is used even
            // when one of the first two is not written.
            file.LineCount = 6;
        }
        if (selection && !m_grid.IsSelected(row))
            continue;
        // The serial is the grid row and not a running count, so with only rows 2 and 5 selected
        // the list shows "2." and "5.".
        file.WriteLine(lineOf(QString::number(row) + QLatin1Char('.'), m_grid.TextMatrix(row, 0), m_grid.TextMatrix(row, 6),
                              m_grid.TextMatrix(row, 1), m_grid.TextMatrix(row, 2), m_grid.TextMatrix(row, 4)));
        const QString narration = m_grid.TextMatrix(row, 3);
        if (!narration.isEmpty()) {
            // The indent puts the narration under the party name: 4+1+10+1+11+1 is 28, and 38 with
            // the form name column. The all-forms layout leaves its 12-pitch before condensing and
            // returns to it afterwards, or the next row would come out at another width.
            file.WriteLine(oneForm ? QString(28, QLatin1Char(' ')) + condenseOn + narration + condenseOff
                                   : QString(38, QLatin1Char(' ')) + pitchOff + condenseOn + narration + condenseOff
                                         + pitchOn);
            ++file.LineCount;
        }
        total += m_amountOf(row);
        ++file.LineCount;
    }
    file.WriteLine(rule);
    file.WriteLine(totalLine(QStringLiteral("Grand Total"), 48));
    file.WriteLine(QString(60 + extra, QLatin1Char(' ')) + QString(20, QLatin1Char('=')) + pitchOff);
    file.LineCount = 0;
    file.PageNo = 0;
    file.WriteLine(EndLine());
    file.CloseFile();
}
