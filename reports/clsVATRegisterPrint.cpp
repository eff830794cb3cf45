/*
 * Prints the VAT registers, the lists and the quarterly return as fixed-width text with printer
 * codes. A register method fills a Body with headings, pitch codes and the functions that make a
 * detail and a total line; PrintBody runs the page loop they share, and the method then writes its
 * declaration and closes the file. Detail cells come from the grid's text and sums from the row at
 * the same index, so the sheet's cells and lines must stay parallel. The quarterly return does
 * without PrintBody and lays out four fixed pages line by line.
 */
#include "clsVATRegisterPrint.h"

#include "clsCompany.h"
#include "clsConfigFeatureSalesTax.h"
#include "clsConstants.h"
#include "clsDataManager.h"
#include "clsDisplayVATReport.h"
#include "clsReportPrintFile.h"
#include "clsReportRows.h"
#include "clsString.h"
#include "dvError.h"

#include <cmath>
#include <iterator>

namespace {

using Group = clsVATRegisterPrint::Group;

// Takes the getter itself and not its value, as in VatCode(&clsConstants::P_CONDENSE_ON), and
// calls it on the data manager's constants. The result is printer control and not visible text, so
// it belongs outside a padded field whose visible width matters.
QString VatCode(QByteArray (clsConstants::*code)() const)
{
    return clsPrintFile::Code((DataManager().Constants().*code)());
}

QString VatBlanks(int n)
{
    return QString(n, QLatin1Char(' '));
}

QString VatRepeat(char c, int n)
{
    return QString(n, QLatin1Char(c));
}

// An amount as the screen shows it: grouped, two decimals.
QString VatGrouped(double value)
{
    return clsReportPrintFile::Amount(value);
}

// Typed text as the printer may take it: a control character (which the printer would obey)
// prints as a blank.
QString VatPrintable(const QString& text)
{
    // Replaces one character by one, so the length and with it the column widths stay the same. A
    // line feed is caught here too: PrintBody splits a detail at line feeds, and a cell holding
    // one would otherwise print as an extra line.
    QString shown = text;
    for (QChar& c : shown)
        if (c.unicode() < 0x20 || c.unicode() == 0x7f)
            c = QLatin1Char(' ');
    return shown;
}

QString VatCompanyName()
{
    return VatPrintable(clsPrintFile::CompanyName());
}

QString VatTinNumber()
{
    // Without a sales tax configuration the number is an empty text, and the TIN line prints its
    // label alone.
    const auto salesTax = CompanyObject().ConfigSalesTax();
    return salesTax ? VatPrintable(salesTax->TinNumber()) : QString();
}

// The optional groups of the registers by rate, from the exempted column on, and the total tax
// that ends every line. ratesLine3: the third heading line of the other rates.
std::vector<Group> VatRateGroups(int exempted, bool purchase, const QString& ratesLine3)
{
    // Lists the groups from left to right as they print. Column numbers run on from the exempted
    // one: single columns at +0, +1 and +2, an amount with its tax at +3, +5, +7 and +9, and the
    // total tax at +11. With exempted 6 the VAT 4% pair is grid columns 11 and 12. The first
    // heading line of a group is as wide as its widths together (12 and 10 make 22), which
    // PrintByGroups needs to measure the page.
    const QString amountTax = QStringLiteral("      Amount       Tax");
    const QString b22 = VatBlanks(22);
    std::vector<Group> groups;
    groups.push_back({exempted, {15},
                      {QStringLiteral("     Exempted  "),
                       purchase ? QStringLiteral("     Purchase  ") : QStringLiteral("     Sales     "), VatBlanks(15),
                       VatBlanks(15)}});
    groups.push_back({exempted + 1, {8},
                      {QStringLiteral("Stock   "), QStringLiteral("Transfer"), QStringLiteral("to agent"),
                       QStringLiteral(" Branch ")}});
    groups.push_back({exempted + 2, {9},
                      {purchase ? QStringLiteral(" Purchase") : QStringLiteral("  Sales  "), QStringLiteral("  Against"),
                       QStringLiteral("  VAT-15 "), VatBlanks(9)}});
    groups.push_back({exempted + 3, {12, 10}, {QStringLiteral("           VAT 1%     "), b22, b22, amountTax}});
    groups.push_back({exempted + 5, {12, 10}, {QStringLiteral("            VAT 4%    "), b22, b22, amountTax}});
    groups.push_back({exempted + 7, {12, 10}, {QStringLiteral("         VAT 12.5%    "), b22, b22, amountTax}});
    groups.push_back({exempted + 9, {12, 10},
                      {QStringLiteral("         Taxable at   "), QStringLiteral("          other VAT   "), ratesLine3,
                       amountTax}});
    // The last field keeps the total tax on the page even when it sums to zero. Its two lower
    // heading lines can be empty, since no group follows it.
    groups.push_back({exempted + 11, {10}, {QStringLiteral("     Total"), QStringLiteral("       Tax"), {}, {}}, true});
    return groups;
}

} // namespace

clsVATRegisterPrint::clsVATRegisterPrint(const Sheet& sheet, const PrintOptions& options)
    : m_sheet(sheet), m_options(options)
{}

// Gives indexes into the sheet and not the rows themselves, because one index serves both Cell for
// the text and Amount for the number. Null rows are left out, and so are the sheet's own total
// rows, which would be counted twice in the sums made while printing.
std::vector<int> clsVATRegisterPrint::DataRows() const
{
    std::vector<int> rows;
    for (int r = 0; r < int(m_sheet.lines.size()); ++r) {
        const clsReportRow* line = m_sheet.lines[size_t(r)];
        if (line && line->RowKind() != clsReportRow::Total)
            rows.push_back(r);
    }
    return rows;
}

double clsVATRegisterPrint::Amount(int row, int col) const
{
    // An index outside the sheet or a null row counts as zero, so a caller can add without a test.
    if (row < 0 || row >= int(m_sheet.lines.size()) || !m_sheet.lines[size_t(row)])
        return 0;
    return m_sheet.lines[size_t(row)]->Amount(col);
}

double clsVATRegisterPrint::ColumnSum(int col) const
{
    // Adds the same rows that DataRows lists. The rounding to two decimals matters to Present,
    // which compares with zero: a residue such as 0.0000001 from adding doubles would otherwise
    // bring up an empty group.
    double sum = 0;
    for (const clsReportRow* line : m_sheet.lines)
        if (line && line->RowKind() != clsReportRow::Total)
            sum += line->Amount(col);
    return std::round(sum * 100) / 100;
}

bool clsVATRegisterPrint::Present(const Group& group) const
{
    if (group.always)
        return true;
    // A group is decided by its first column, the amount: a tax without an amount at its rate
    // shows in the total tax alone.
    return ColumnSum(group.column) != 0;
}

QString clsVATRegisterPrint::Cell(int row, int col) const
{
    // This is the text of the grid; figures to be added come from Amount. Without a grid each cell
    // is empty.
    return m_sheet.cells ? VatPrintable(m_sheet.cells->TextMatrix(row, col)) : QString();
}

void clsVATRegisterPrint::WriteDealerLines(clsReportPrintFile& file, int tinLabelWidth) const
{
    // The standard opening of a register, used when its body brings no dealerLines of its own. The
    // lines are not counted here; PrintBody adds headCount for them and the column heading
    // together.
    const QString boldOn = VatCode(&clsConstants::P_FONT_BOLD_ON);
    const QString boldOff = VatCode(&clsConstants::P_FONT_BOLD_OFF);
    file.WriteLine(clsPrintFile::RPad(QStringLiteral("1. Name of the Dealer(Proprietor/Firm name/Company name etc)"), 50) +
                   VatBlanks(5) + boldOn + VatCompanyName() + boldOff);
    file.WriteLine(clsPrintFile::RPad(QStringLiteral("2. Registration No.(TIN) "), tinLabelWidth) + VatBlanks(5) + boldOn +
                   VatTinNumber() + boldOff);
    file.WriteLine(QString());
}

QString clsVATRegisterPrint::VoucherFields(int row, int tinWidth, int nameWidth) const
{
    // Number, voucher and date take 5, 10 and 10 columns and two single blanks, 27 in all, so a
    // name of 35 and a TIN of 15 put the first amount after 77. The totals functions pad their
    // labels to the same sum, and a width changed here has to be changed there too.
    return clsPrintFile::LPad(Cell(row, 0), 5) + clsPrintFile::CPad(Cell(row, 1), 10) + VatBlanks(1) +
           clsPrintFile::RPad(Cell(row, 2), 10) + VatBlanks(1) + clsPrintFile::Fit(Cell(row, 3), nameWidth) +
           clsPrintFile::CPad(Cell(row, 4), tinWidth);
}

// Writes a register from its title to its closing rule and leaves the file open, because the
// declaration that follows differs from form to form; the caller writes it and closes the file. A
// row is added to the totals only after it is printed, which the sums carried over at a page break
// rely on.
void clsVATRegisterPrint::PrintBody(clsReportPrintFile& file, const Body& body) const
{
    // Without a ruleWidth the rules are as long as the first heading line, so that line has to
    // carry the full width of the register.
    const int width = body.ruleWidth > 0 ? body.ruleWidth : int(body.heads[0].size());
    const QString rule = body.totalsRule.isEmpty() ? VatRepeat('-', width) : body.totalsRule;
    ReportLayout layout;
    layout.PitchOn = body.pitchOn;
    layout.PitchOff = body.pitchOff;
    layout.HeadRule = body.headRule.isEmpty() ? rule : body.headRule;
    layout.HeadRuleBelow = body.headRuleBelow;
    layout.Rule = rule;
    layout.Caption = body.heads[0];
    layout.Caption2 = body.heads[1];
    // Tests for null and not for empty: a heading line left unset is skipped, as the fourth of
    // PrintVATReport1, while one made of blanks still prints and keeps its place.
    for (int i = 2; i < 4; ++i)
        if (!body.heads[i].isNull())
            layout.MoreCaptions << body.heads[i];
    // The rule before a carried total ends in a pitch code. By default that switches the
    // register's pitch off; SetListPage gives the code that switches it on, so a list stays
    // condensed there.
    layout.CarriedRule = rule + (body.carriedPitch.isNull() ? body.pitchOff : body.carriedPitch);
    layout.ContinuationWidth = body.continuationWidth;
    layout.RegisterPage = true;
    layout.NumberedPitchOff = body.numberedPitchOff;
    layout.NextPageWidth = body.nextPageWidth;
    // The layout keeps this function for the page breaks, so it reads file.Totals as they stand at
    // that moment. It refers to file and body, and both outlive the layout.
    layout.TotalLine = [&](const QString& label) { return body.totals(file, label); };

    // Reserve is the same number that PageFull gets below. A page length that cannot hold it is
    // refused here, before OpenFile is called.
    if (!clsReportPrintFile::PageLengthFits(Reserve))
        throw dvError(dvErr::InvalidProcedureCall, clsReportPrintFile::PageLengthMessage(Reserve), WindowName);
    file.OpenFile(m_options);
    TitleBlockStyle style;
    style.registerTitle = true;
    style.subHeading = m_sheet.subHeading;
    file.WriteTitleBlock(m_options, m_sheet.from, m_sheet.to, style);
    if (body.dealerLines)
        body.dealerLines(file);
    else
        WriteDealerLines(file, body.tinLabelWidth);
    file.WriteColumnHead(layout, false);
    // Counts the dealer lines and the column heading of the first page in one step, so headCount
    // has to change with either of them.
    file.LineCount += body.headCount;

    const std::vector<int> rows = DataRows();
    // An empty register still prints: this line stands in place of the rows, and the rule and the
    // grand total follow as usual.
    if (rows.empty())
        file.WriteLine(VatBlanks(3) + NoRowsLine);
    for (int r : rows) {
        // The test comes once per row and before its first line, so this loop does not split a row
        // of two lines between pages. The row is not yet in the totals either: a sum carried at
        // the break covers just the rows already printed.
        if (file.PageFull(Reserve))
            file.BreakPage(m_options, layout, m_sheet.from, m_sheet.to);
        // A row may take more than one line.
        for (const QString& line : body.detail(r).split(QLatin1Char('\n'))) {
            file.WriteLine(line);
            ++file.LineCount;
        }
        // Totals start at 0 for column firstTotal: with firstTotal 5, column 7 is added to
        // Totals[2]. Columns whose group is not shown are added as well, which keeps the index
        // independent of what prints.
        for (int c = body.firstTotal; c <= body.lastTotal; ++c)
            file.Totals[c - body.firstTotal] += Amount(r, c);
    }
    file.WriteLine(rule);
    file.WriteLine(body.totals(file, QStringLiteral("Grand Total")));
    // The pitch goes off at the end of the last rule, so the declaration does not begin in the
    // register's pitch.
    file.WriteLine((body.closingRule.isEmpty() ? VatRepeat('=', width) : body.closingRule) + body.pitchOff);
}

void clsVATRegisterPrint::WriteDeclaration(clsReportPrintFile& file, bool twelvePitch) const
{
    // The line is written either way: with twelvePitch it carries the code, without it it is
    // blank. Place and signature fill 48 and 42 columns, and the name and the seal are padded to
    // the same 90. The bold codes stand outside the padding, which keeps the name's right edge at
    // column 90.
    file.WriteLine(twelvePitch ? VatCode(&clsConstants::P_CPI12_ON) : QString());
    file.WriteLine(clsPrintFile::RPad(QStringLiteral("Place ..........."), 48) +
                   clsPrintFile::LPad(QStringLiteral("Signature"), 42));
    file.WriteLine(clsPrintFile::RPad(QStringLiteral("Date  ..........."), 48));
    if (m_options.PrintCompanyName)
        file.WriteLine(VatCode(&clsConstants::P_FONT_BOLD_ON) +
                       clsPrintFile::LPad(QStringLiteral("Name ") + VatCompanyName(), 90) +
                       VatCode(&clsConstants::P_FONT_BOLD_OFF));
    file.WriteLine(QString());
    file.WriteLine(clsPrintFile::LPad(QStringLiteral("Status with seal "), 90));
    if (twelvePitch)
        file.WriteLine(VatCode(&clsConstants::P_CPI12_OFF));
}

// ---- the registers by rate and by month or day ----------------------------------------------

void clsVATRegisterPrint::PrintVATRateRegister()
{
    PrintByGroups(false);
}

void clsVATRegisterPrint::PrintVATMonthDaily()
{
    PrintByGroups(true);
}

// Both registers print the same groups and differ in the columns before them. The heading, the
// totals and the detail each walk through shown in its order, and that alone keeps them in line; a
// column added to one has to be added to the other two.
void clsVATRegisterPrint::PrintByGroups(bool monthly)
{
    const QString& key = m_sheet.formType;
    // A monthly key is told by its beginning, the register by rate by its whole name. A key that
    // does not match prints the sales wording.
    const bool purchase = monthly ? key.startsWith(QLatin1String("VAT_PURCH_"))
                                  : key == QLatin1String("VAT_PURCHASE_REGISTER");
    // The monthly register begins with its period column; the register by rate with the
    // invoice's columns and its gross amount.
    const int exempted = monthly ? 1 : 6;
    // By rate the sums begin one column before the groups, at the gross amount in column 5, and
    // run to 17, which takes Totals[0] to [12]. The monthly register has no gross column: its sums
    // run from 1 to 12 in Totals[0] to [11].
    const int firstTotal = monthly ? 1 : 5;
    const int lastTotal = exempted + 11;
    std::vector<Group> groups = VatRateGroups(
        exempted, purchase, monthly ? QStringLiteral("            Rates     ") : QStringLiteral("            Rates"));
    // Points into groups, which therefore must not grow or be reordered from here on. The
    // functions given to the body use these pointers until PrintBody returns.
    std::vector<const Group*> shown;
    for (const Group& group : groups)
        if (Present(group))
            shown.push_back(&group);

    QString heads[4];
    if (monthly) {
        // Both captions are 11 wide, as are the blanks of the other three lines and the period
        // cell of a detail line.
        heads[0] = key.contains(QLatin1String("MONTH")) ? QStringLiteral("  MONTH    ") : QStringLiteral("   DATE    ");
        for (int i = 1; i < 4; ++i)
            heads[i] = VatBlanks(11);
    } else {
        heads[0] = QStringLiteral("  SNo.   VAT      Date       Name of                         Registration   Gross amount");
        heads[1] = purchase
                       ? QStringLiteral("       Invoice               Salling    Dealer               No     (TIN)     of Invoice")
                       : QStringLiteral("       Invoice               Purchasing Dealer               No     (TIN)     of Invoice");
        heads[2] = QStringLiteral("         No                                                                   (excluding");
        heads[3] = QStringLiteral("                                                                                  VAT)  ");
    }
    for (const Group* group : shown)
        for (int i = 0; i < 4; ++i)
            heads[i] += group->heads[i];
    Body body;
    for (int i = 0; i < 4; ++i)
        body.heads[i] = heads[i];
    // Measured after the groups are added, since the pitch and the declaration depend on it. A
    // monthly register with two rates and the total tax is 11 + 22 + 22 + 10 = 65 wide and needs
    // no pitch code; three rates make 87 and take the P_CPI12 codes; the exempted column besides
    // makes 102, and the register is condensed.
    const int width = int(heads[0].size());
    // The monthly register's pitch follows its width; the register by rate is condensed.
    body.pitchOn = VatCode(&clsConstants::P_CONDENSE_ON);
    body.pitchOff = VatCode(&clsConstants::P_CONDENSE_OFF);
    // The limits are inclusive: 80 columns still go without a code and 96 still fit the middle
    // pitch. The register by rate keeps the condensed codes set above, whatever its width.
    if (monthly && width <= 96) {
        body.pitchOn = width > 80 ? VatCode(&clsConstants::P_CPI12_ON) : QString();
        body.pitchOff = width > 80 ? VatCode(&clsConstants::P_CPI12_OFF) : QString();
    }
    body.continuationWidth = 80;
    body.tinLabelWidth = 25;
    body.firstTotal = firstTotal;
    body.lastTotal = lastTotal;
    const QString boldOn = VatCode(&clsConstants::P_FONT_BOLD_ON);
    const QString boldOff = VatCode(&clsConstants::P_FONT_BOLD_OFF);
    // The label must fill the columns before the first figure. By month "Grand Total" has exactly
    // the 11 letters of the period column, and another label gets two blanks in front, which suits
    // nine letters. By rate 3 + 11 + 59 and 3 + 9 + 61 both make 73. A label of another length
    // would push its figures out of line.
    body.totals = [&](const clsReportPrintFile& file, const QString& label) {
        QString text;
        if (monthly)
            text = label == QLatin1String("Grand Total") ? boldOn + label : VatBlanks(2) + boldOn + label;
        else
            text = label == QLatin1String("Grand Total") ? boldOn + VatBlanks(3) + label + VatBlanks(59)
                                                         : VatBlanks(3) + boldOn + label + VatBlanks(61);
        // Only the register by rate has a gross amount, held in Totals[0]; by month that slot is
        // the exempted column and is printed with its group.
        if (!monthly)
            text += clsPrintFile::Figure(VatGrouped(file.Totals[0]), 15);
        // The index goes back from grid column to total: by rate the VAT 4% group starts at column
        // 11, so its amount is Totals[6] and its tax Totals[7].
        for (const Group* group : shown)
            for (size_t i = 0; i < group->widths.size(); ++i)
                text += clsPrintFile::Figure(VatGrouped(file.Totals[group->column + int(i) - firstTotal]), group->widths[i]);
        return text + boldOff;
    };
    body.detail = [&](int r) {
        QString text = monthly ? clsPrintFile::RPad(Cell(r, 0), 11) : VoucherFields(r, 12) + clsPrintFile::Figure(Cell(r, 5), 15);
        for (const Group* group : shown)
            for (size_t i = 0; i < group->widths.size(); ++i)
                text += clsPrintFile::Figure(Cell(r, group->column + int(i)), group->widths[i]);
        return text;
    };

    clsReportPrintFile file(FileName, WindowName, 13);
    PrintBody(file, body);
    // Up to 136 columns the declaration takes the twelve pitch. A monthly register with each group
    // present is 11 + 15 + 8 + 9 + 88 + 10 = 141 wide and goes without it.
    WriteDeclaration(file, width <= 136);
    file.ClosePrintFile();
}

// ---- Form 8 part II -------------------------------------------------------------------------

void clsVATRegisterPrint::PrintVATSalesRegister82()
{
    // One test decides the headings and the list of amounts together. Without exempted sales both
    // lose 14 columns and the later figures move left.
    const bool exempted = ColumnSum(6) != 0;
    QString heads[4] = {
        QStringLiteral("  SNo.   VAT      Date       Name of                            Registration  Gross amount"),
        QStringLiteral("       Invoice               Purchasing Dealer                  No     (TIN)    of Invoice"),
        QStringLiteral("         No                                                                     (excluding"),
        QStringLiteral("                                                                                    VAT)  ")};
    if (exempted) {
        heads[0] += QStringLiteral("      Exempted");
        heads[1] += QStringLiteral("         Sales");
        heads[2] += VatBlanks(14);
        heads[3] += VatBlanks(14);
    }
    heads[0] += QStringLiteral("            Taxable Sales                             Total");
    heads[1] += QStringLiteral("       Against       TAX       Without       TAX       Tax ");
    heads[2] += QStringLiteral("       form C                  form C                      ");
    heads[3] += VatBlanks(59);
    // Grid columns 5 to 11 and their widths; the exempted column (6) only when present.
    const std::vector<std::pair<int, int>> amounts = exempted
        ? std::vector<std::pair<int, int>>{{5, 14}, {6, 14}, {7, 14}, {8, 10}, {9, 14}, {10, 10}, {11, 12}}
        : std::vector<std::pair<int, int>>{{5, 14}, {7, 14}, {8, 10}, {9, 14}, {10, 10}, {11, 12}};
    Body body;
    for (int i = 0; i < 4; ++i)
        body.heads[i] = heads[i];
    body.pitchOn = VatCode(&clsConstants::P_CONDENSE_ON);
    body.pitchOff = VatCode(&clsConstants::P_CONDENSE_OFF);
    body.continuationWidth = 86;
    // This form's TIN label is padded to 5 only: five blanks before the number.
    body.tinLabelWidth = 5;
    // Columns 5 to 11 are summed whether or not the exempted one prints, so a total is found at
    // column minus 5 in both cases: column 9, 14 wide, reads Totals[4].
    body.firstTotal = 5;
    body.lastTotal = 11;
    body.totals = [&](const clsReportPrintFile& file, const QString& label) {
        // Both spacings put the first figure after 76 columns: 3 + 11 + 62 for the grand total and
        // 3 + 9 + 64 for a label of nine letters.
        QString text = VatBlanks(3) + label + VatBlanks(label == QLatin1String("Grand Total") ? 62 : 64);
        for (const auto& [col, w] : amounts)
            text += clsPrintFile::Figure(VatGrouped(file.Totals[col - 5]), w);
        return text;
    };
    body.detail = [&](int r) {
        QString text = VoucherFields(r, 15);
        for (const auto& [col, w] : amounts)
            text += clsPrintFile::Figure(Cell(r, col), w);
        return text;
    };

    clsReportPrintFile file(FileName, WindowName, 13);
    PrintBody(file, body);
    file.WriteLine(QString());
    file.WriteLine(clsPrintFile::RPad(QStringLiteral("Place ..........."), 48) +
                   clsPrintFile::LPad(QStringLiteral("Signature"), 48));
    file.WriteLine(clsPrintFile::RPad(QStringLiteral("Date  ..........."), 48));
    // The bold codes are inside the padded text and use up part of the 100, so the visible name
    // takes fewer columns than that. The signature and seal lines carry no codes and are laid out
    // to 96.
    if (m_options.PrintCompanyName)
        file.WriteLine(clsPrintFile::LPad(QStringLiteral("Name ") + VatCode(&clsConstants::P_FONT_BOLD_ON) +
                                              VatCompanyName() + VatCode(&clsConstants::P_FONT_BOLD_OFF),
                                          100));
    file.WriteLine(QString());
    file.WriteLine(clsPrintFile::LPad(QStringLiteral("Status with seal "), 96));
    file.ClosePrintFile();
}

// ---- Form 9 ---------------------------------------------------------------------------------

void clsVATRegisterPrint::PrintVATSalesRegister9()
{
    // Four buckets of an amount and its tax cover columns 6 to 13. The gross amount in column 5
    // and the total tax in column 14 belong to no bucket; the totals and the detail print them
    // outside the loop, so they appear even when no bucket has an amount.
    const QString b25 = VatBlanks(25);
    std::vector<Group> buckets{
        {6, {15, 10}, {QStringLiteral("             VAT 1%      "), b25, b25, QStringLiteral("       Amount       Tax  ")}},
        {8, {15, 10}, {QStringLiteral("              VAT 4%     "), b25, b25, QStringLiteral("        Amount      Tax  ")}},
        {10, {15, 10}, {QStringLiteral("           VAT 12.5%     "), b25, b25, QStringLiteral("        Amount      Tax  ")}},
        {12, {15, 10},
         {QStringLiteral("          Taxable at     "), QStringLiteral("           other VAT     "),
          QStringLiteral("             Rates       "), QStringLiteral("        Amount      Tax  ")}}};
    // Keeps the buckets with an amount, in column order. It points into buckets, which must stay
    // unchanged until the printing is done.
    std::vector<const Group*> shown;
    for (const Group& bucket : buckets)
        if (Present(bucket))
            shown.push_back(&bucket);

    Body body;
    body.heads[0] = QStringLiteral("  SNo.    VAT        Date    Name of                             Registration No  Gross amount");
    body.heads[1] = QStringLiteral("       Invoice No            Purchasing Dealer                         (TIN)       of Invoice ");
    body.heads[2] = VatBlanks(83) + QStringLiteral("(excluding ");
    body.heads[3] = VatBlanks(87) + QStringLiteral("VAT)   ");
    for (const Group* bucket : shown)
        for (int i = 0; i < 4; ++i)
            body.heads[i] += bucket->heads[i];
    body.heads[0] += QStringLiteral("       Total");
    body.heads[1] += QStringLiteral("        Tax ");
    body.heads[2] += VatBlanks(12);
    body.heads[3] += VatBlanks(12);
    // Each shown bucket adds 25 columns: 106 without one, 131 with one, 156 with two. The limit of
    // 136 further down therefore falls between one bucket and two.
    const int width = int(body.heads[0].size());
    body.pitchOn = VatCode(&clsConstants::P_CONDENSE_ON);
    body.pitchOff = VatCode(&clsConstants::P_CONDENSE_OFF);
    body.continuationWidth = 86;
    body.tinLabelWidth = 5;
    body.firstTotal = 5;
    body.lastTotal = 14;
    body.totals = [&](const clsReportPrintFile& file, const QString& label) {
        // There are 3 + 11 + 63 = 77 columns before the gross amount, the same as VoucherFields
        // gives with a name of 35 and a TIN of 15. The two further blanks make up for a label of
        // nine letters.
        QString text = VatBlanks(3) + label + VatBlanks(label == QLatin1String("Grand Total") ? 63 : 65) +
                       clsPrintFile::Figure(VatGrouped(file.Totals[0]), 15);
        for (const Group* bucket : shown)
            for (size_t i = 0; i < bucket->widths.size(); ++i)
                text += clsPrintFile::Figure(VatGrouped(file.Totals[bucket->column + int(i) - 5]), bucket->widths[i]);
        // Column 14 less the first total column 5 gives slot 9, the last one summed for this form.
        return text + clsPrintFile::Figure(VatGrouped(file.Totals[9]), 15);
    };
    body.detail = [&](int r) {
        QString text = VoucherFields(r, 15, 35) + clsPrintFile::Figure(Cell(r, 5), 15);
        for (const Group* bucket : shown)
            for (size_t i = 0; i < bucket->widths.size(); ++i)
                text += clsPrintFile::Figure(Cell(r, bucket->column + int(i)), bucket->widths[i]);
        return text + clsPrintFile::Figure(Cell(r, 14), 15);
    };

    clsReportPrintFile file(FileName, WindowName, 13);
    PrintBody(file, body);
    // A statement of one bucket or none fits a narrow declaration.
    const bool narrow = width < 136;
    file.WriteLine(QString());
    file.WriteLine(clsPrintFile::RPad(QStringLiteral("Place ..........."), narrow ? 28 : 48) +
                   clsPrintFile::LPad(QStringLiteral("Signature"), 48));
    file.WriteLine(clsPrintFile::RPad(QStringLiteral("Date  ..........."), narrow ? 28 : 48));
    if (m_options.PrintCompanyName)
        file.WriteLine(clsPrintFile::LPad(QStringLiteral("Name ") + VatCode(&clsConstants::P_FONT_BOLD_ON) +
                                              VatCompanyName() + VatCode(&clsConstants::P_FONT_BOLD_OFF),
                                          narrow ? 80 : 100));
    file.WriteLine(QString());
    file.WriteLine(clsPrintFile::LPad(QStringLiteral("Status with seal "), narrow ? 75 : 96));
    file.ClosePrintFile();
}

// ---- the lists of Form 7 and the Gujarat lists ----------------------------------------------

void clsVATRegisterPrint::SetListPage(Body& body, int ruleWidth, int headCount, int lastTotal)
{
    // The lists state the length of their rules instead of letting PrintBody measure the first
    // heading line. The page settings are common to them; the caller passes what differs. Sums
    // begin at grid column 5, so Totals[0] is column 5 in the lists' totals functions.
    body.ruleWidth = ruleWidth;
    body.pitchOn = VatCode(&clsConstants::P_CONDENSE_ON);
    body.pitchOff = VatCode(&clsConstants::P_CONDENSE_OFF);
    // The list stays condensed to its continuation line, which is padded at that pitch when
    // it names the page.
    body.carriedPitch = body.pitchOn;
    body.numberedPitchOff = body.pitchOff;
    body.continuationWidth = 130;
    body.nextPageWidth = 70;
    body.headCount = headCount;
    body.firstTotal = 5;
    body.lastTotal = lastTotal;
}

void clsVATRegisterPrint::PrintVATReport1()
{
    const QString boldOn = VatCode(&clsConstants::P_FONT_BOLD_ON);
    const QString boldOff = VatCode(&clsConstants::P_FONT_BOLD_OFF);
    Body body;
    body.heads[0] = QStringLiteral("SrNo.    VAT      Date of        Name of                            Registration No      "
                                   "Purchase         VAT      Gross amount");
    body.heads[1] = QStringLiteral("     Invoice No     VAT      Selling Dealer                         (TIN)of Selling        "
                                   "Value         Paid         of VAT");
    body.heads[2] = QStringLiteral("                  Invoice                                                Dealer          "
                                   "                            Invoice");
    // Nine lines make up the first heading: four from dealerLines below, three captions and the
    // two rules around them. A line added to either has to be added to the count. Columns 5, 6 and
    // 7 are summed.
    SetListPage(body, 128, 9, 7);
    // Only this exact key gives the capital goods heading; any other gives the one for other
    // goods.
    const bool capital = m_sheet.formType == QLatin1String("VAT_PURCHASE_REGISTER_2");
    body.dealerLines = [&](clsReportPrintFile& file) {
        file.WriteLine(clsPrintFile::RPad(QStringLiteral("1. Name of the Dealer "), 25) + boldOn + VatCompanyName() + boldOff);
        file.WriteLine(clsPrintFile::RPad(QStringLiteral("2. Registration No.(TIN) "), 25) + boldOn + VatTinNumber() +
                       boldOff);
        file.WriteLine(QString());
        file.WriteLine(boldOn +
                       clsPrintFile::CPad(capital ? QStringLiteral("For Purchase of Capital Goods within the State")
                                                  : QStringLiteral("For Purchase of Goods within State other than Capital Goods"),
                                          80) +
                       boldOff);
    };
    body.totals = [&](const clsReportPrintFile& file, const QString& label) {
        // The label part is 3 + 11 + 70 = 84 columns, as much as the detail has before its first
        // amount: 5 + 10 + 1 + 10 + 1 + 40 + 1 + 15 + 1.
        return VatBlanks(3) + label + VatBlanks(label == QLatin1String("Grand Total") ? 70 : 72) +
               clsPrintFile::LPad(VatGrouped(file.Totals[0]), 15) + VatBlanks(1) +
               clsPrintFile::LPad(VatGrouped(file.Totals[1]), 10) + VatBlanks(1) +
               clsPrintFile::LPad(VatGrouped(file.Totals[2]), 15);
    };
    body.detail = [&](int r) {
        return clsPrintFile::LPad(Cell(r, 0), 5) + clsPrintFile::CPad(Cell(r, 1), 10) + VatBlanks(1) +
               clsPrintFile::RPad(Cell(r, 2), 10) + VatBlanks(1) + clsPrintFile::RPad(Cell(r, 3), 40) + VatBlanks(1) +
               clsPrintFile::CPad(Cell(r, 4), 15) + VatBlanks(1) + clsPrintFile::LPad(Cell(r, 5), 15) + VatBlanks(1) +
               clsPrintFile::LPad(Cell(r, 6), 10) + VatBlanks(1) + clsPrintFile::LPad(Cell(r, 7), 15);
    };

    clsReportPrintFile file(FileName, WindowName, 13);
    PrintBody(file, body);
    file.WriteLine(QString());
    file.WriteLine(clsPrintFile::RPad(QStringLiteral("Place ..........."), 40) +
                   clsPrintFile::LPad(QStringLiteral("Signature"), 40));
    file.WriteLine(clsPrintFile::RPad(QStringLiteral("Date  ..........."), 40));
    // Padded to 84 against 80 in the signature and seal lines, with the bold codes counted within
    // the 84 though they take no room on paper.
    if (m_options.PrintCompanyName)
        file.WriteLine(clsPrintFile::LPad(QStringLiteral("Name ") + boldOn + VatCompanyName() + boldOff, 84));
    file.WriteLine(QString());
    file.WriteLine(clsPrintFile::LPad(QStringLiteral("Status with seal "), 80));
    file.ClosePrintFile();
}

// ---- the sales return register (Form VAT-12) ------------------------------------------------

void clsVATRegisterPrint::PrintVATSalesReturn()
{
    // The box is held together by widths alone. A detail line has 124 columns of fields and 12
    // bars, 136 in all; the sale's part is 86 wide with its inner bars and the return's 43.
    // Headings, rules and totals have their bars at the same places, so a changed field width has
    // to be carried through them all.
    const QString boldOn = VatCode(&clsConstants::P_FONT_BOLD_ON);
    const QString boldOff = VatCode(&clsConstants::P_FONT_BOLD_OFF);
    const QString bar = QStringLiteral("|");
    Body body;
    // Each return beside the sale it came back from, boxed.
    body.heads[0] = bar + VatBlanks(3) + bar +
                    clsPrintFile::CPad(QStringLiteral("Details of sales out of which sales return is made"), 86) + bar +
                    clsPrintFile::CPad(QStringLiteral("Deatils of sales return"), 43) + bar;
    // This heading line draws the inner rule itself, because the number column at the left has to
    // stay open while the others get their rule.
    body.heads[1] = QStringLiteral("| S +-------+----------+------------------------------+-------------+------------+---------"
                                   "+---------+----------+------------+---------|");
    body.heads[2] = QStringLiteral("|No.|  VAT  |   Date   |       To Whom Issued         |Name of Goods|   Amount   |   Tax   "
                                   "|Return by|   Date   |   Amount   |   Tax   |");
    body.heads[3] = QStringLiteral("|   |Invoice|          |                              |             |            |         "
                                   "|ChallanNo|          |            |         |");
    SetListPage(body, 136, 10, 10);
    // The upper rule has corners only where the first heading line has bars, the one below the
    // heading has a corner at each column. Without a headRule PrintBody would put the totals rule
    // on top.
    body.headRule = QStringLiteral("+---+--------------------------------------------------------------------------------------"
                                   "+-------------------------------------------+");
    body.headRuleBelow = QStringLiteral("+---+-------+----------+------------------------------+-------------+------------"
                                        "+---------+---------+----------+------------+---------+");
    body.totalsRule = QStringLiteral("+") + VatRepeat('-', 134) + QStringLiteral("+");
    // Makes the box end in dashes and corners; without it PrintBody closes with a line of "=".
    body.closingRule = body.totalsRule;
    body.dealerLines = [&](clsReportPrintFile& file) {
        file.WriteLine(clsPrintFile::RPad(QStringLiteral("1. Name of the Dealer "), 25) + boldOn + VatCompanyName() + boldOff);
        file.WriteLine(clsPrintFile::RPad(QStringLiteral("2. Registration No.(TIN) "), 25) + boldOn + VatTinNumber() +
                       boldOff);
        file.WriteLine(QString());
    };
    // Totals[0], [1] the sale's amount and tax; [4], [5] the return's.
    body.totals = [&](const clsReportPrintFile& file, const QString& label) {
        // The columns up to the goods become one cell of 67 (9 + 11 + 47), and the challan and
        // date of the return one of 20, which is 9 and 10 with the bar between them.
        return bar + VatBlanks(9) + label + VatBlanks(label == QLatin1String("Grand Total") ? 47 : 49) + bar +
               clsPrintFile::LPad(VatGrouped(file.Totals[0]), 12) + bar +
               clsPrintFile::LPad(VatGrouped(file.Totals[1]), 9) + bar + VatBlanks(20) + bar +
               clsPrintFile::LPad(VatGrouped(file.Totals[4]), 12) + bar +
               clsPrintFile::LPad(VatGrouped(file.Totals[5]), 9) + bar;
    };
    body.detail = [&](int r) {
        return bar + clsPrintFile::LPad(Cell(r, 0), 3) + bar + clsPrintFile::CPad(Cell(r, 1), 7) + bar +
               clsPrintFile::CPad(Cell(r, 2), 10) + bar + clsPrintFile::RPad(Cell(r, 3), 30) + bar +
               clsPrintFile::CPad(Cell(r, 4), 13) + bar + clsPrintFile::LPad(Cell(r, 5), 12) + bar +
               clsPrintFile::LPad(Cell(r, 6), 9) + bar + clsPrintFile::CPad(Cell(r, 7), 9) + bar +
               clsPrintFile::CPad(Cell(r, 8), 10) + bar + clsPrintFile::LPad(Cell(r, 9), 12) + bar +
               clsPrintFile::LPad(Cell(r, 10), 9) + bar;
    };

    clsReportPrintFile file(FileName, WindowName, 13);
    PrintBody(file, body);
    file.WriteLine(QString());
    file.WriteLine(clsPrintFile::RPad(QStringLiteral("Place ..........."), 40) +
                   clsPrintFile::LPad(QStringLiteral("Signature"), 40));
    file.WriteLine(clsPrintFile::RPad(QStringLiteral("Date  ..........."), 40));
    // The register is signed in the dealer's name whether or not the heading shows it.
    file.WriteLine(clsPrintFile::LPad(QStringLiteral("Name ") + boldOn + VatCompanyName() + boldOff, 84));
    file.WriteLine(QString());
    file.WriteLine(clsPrintFile::LPad(QStringLiteral("Status with seal "), 80));
    file.ClosePrintFile();
}

// ---- Gujarat lists 201A and 201B -----------------------------------------------------------

void clsVATRegisterPrint::PrintVATReport_GJ201()
{
    const QString boldOn = VatCode(&clsConstants::P_FONT_BOLD_ON);
    const QString boldOff = VatCode(&clsConstants::P_FONT_BOLD_OFF);
    // Only "GJ_201B" prints the purchase wording; the columns and widths are the same for both
    // lists.
    const bool sales = m_sheet.formType != QLatin1String("GJ_201B");
    Body body;
    body.heads[0] = sales ? QStringLiteral("SrNo.    TAX      Date of    Name with RC No. of registered  dealer to whom           "
                                           "Turnover of sale of taxable goods            ")
                          : QStringLiteral("SrNo.    TAX      Date of    Name with RC No. of registered  dealer to whom           "
                                           "Turnover of purchase of taxable goods        ");
    body.heads[1] = sales ? QStringLiteral("     Invoice No     VAT                        goods sold                            "
                                           "                                              ")
                          : QStringLiteral("     Invoice No     VAT                        goods purchase                        "
                                           "                                              ");
    body.heads[2] = QStringLiteral("                  Invoice         Name                         R.C.(TIN)No. Goods with HSN "
                                   "Value of goods        Tax          Total");
    // The dealer lines (4), the list's heading, the head's rules and three lines (6).
    SetListPage(body, 131, 10, 8);
    body.dealerLines = [&](clsReportPrintFile& file) {
        file.WriteLine(clsPrintFile::RPad(QStringLiteral("Registration No.(TIN) "), 30) + boldOn + VatTinNumber() + boldOff);
        file.WriteLine(clsPrintFile::RPad(QStringLiteral("Name and style of business"), 30) + boldOn + VatCompanyName() +
                       boldOff);
        file.WriteLine(clsPrintFile::RPad(QStringLiteral("Tax period"), 30) + boldOn + QStringLiteral("From ") +
                       clsReportPrintFile::DateText(m_sheet.from) + QStringLiteral(" to ") +
                       clsReportPrintFile::DateText(m_sheet.to) + boldOff);
        file.WriteLine(QString());
        file.WriteLine(boldOn +
                       (sales ? QStringLiteral("A. List showing sale of goods to registered dealers.")
                              : QStringLiteral("A. List showing purchase of goods to registered dealers.")) +
                       boldOff);
    };
    body.totals = [&](const clsReportPrintFile& file, const QString& label) {
        // The label part is 3 + 11 + 62 = 76 columns, as in the detail: 27 for number, voucher and
        // date, 48 for name and TIN, and a blank. The figures bring the line to 131, the length of
        // the rules.
        return VatBlanks(3) + label + VatBlanks(label == QLatin1String("Grand Total") ? 62 : 64) +
               clsPrintFile::LPad(VatGrouped(file.Totals[0]), 14) + VatBlanks(1) +
               clsPrintFile::LPad(VatGrouped(file.Totals[1]), 14) + VatBlanks(1) +
               clsPrintFile::LPad(VatGrouped(file.Totals[2]), 10) + VatBlanks(1) +
               clsPrintFile::LPad(VatGrouped(file.Totals[3]), 14);
    };
    body.detail = [&](int r) {
        // Trimmed before it is measured, so blanks around a short TIN do not cost a second line.
        const QString tin = Cell(r, 4).trimmed();
        // A TIN longer than its 12 columns goes on a line of its own under its heading.
        const bool twoLines = tin.size() > 12;
        QString text = clsPrintFile::LPad(Cell(r, 0), 4) + VatBlanks(1) + clsPrintFile::CPad(Cell(r, 1), 10) +
                       VatBlanks(1) + clsPrintFile::CPad(Cell(r, 2), 10) + VatBlanks(1);
        // With the TIN moved away the name takes its room as well, 35 + 1 + 12 = 48 columns, so
        // the figures begin at the same place in either case.
        text += twoLines ? clsPrintFile::Fit(Cell(r, 3), 48)
                         : clsPrintFile::Fit(Cell(r, 3), 35) + VatBlanks(1) + clsPrintFile::CPad(tin, 12);
        text += VatBlanks(1) + clsPrintFile::LPad(Cell(r, 5), 14) + VatBlanks(1) + clsPrintFile::LPad(Cell(r, 6), 14) +
                VatBlanks(1) + clsPrintFile::LPad(Cell(r, 7), 10) + VatBlanks(1) + clsPrintFile::LPad(Cell(r, 8), 14);
        // PrintBody splits at this line feed and counts both parts as lines. The 63 blanks are 27
        // for the fields before the name, 35 for the name and one between, which puts the TIN
        // under its heading.
        if (twoLines)
            text += QLatin1Char('\n') + VatBlanks(63) + clsPrintFile::CPad(tin, 12);
        return text;
    };

    clsReportPrintFile file(FileName, WindowName, 13);
    PrintBody(file, body);
    file.WriteLine(QString());
    file.WriteLine(boldOn + clsPrintFile::CPad(QStringLiteral("DECLARATION"), 80) + boldOff);
    // The codes are inside the centred text and count towards the 84, so the visible sentence has
    // fewer columns than that to be centred in.
    file.WriteLine(clsPrintFile::CPad(QStringLiteral("I, ") + boldOn + VatCompanyName().toUpper() + boldOff +
                                          QStringLiteral(" hereby declare that the contents"),
                                      84));
    file.WriteLine(QStringLiteral("of the above lists and tables are true and correct and nothing has been"));
    file.WriteLine(QStringLiteral("concealed therein."));
    file.WriteLine(clsPrintFile::RPad(QStringLiteral("Place ..........."), 30) +
                   QStringLiteral("Full signature of the authorised signatory"));
    file.WriteLine(QString());
    file.WriteLine(clsPrintFile::RPad(QStringLiteral("Date  ..........."), 30) + QStringLiteral("Name"));
    file.WriteLine(VatBlanks(30) + QStringLiteral("Status"));
    file.WriteLine(QString());
    file.WriteLine(QStringLiteral("Note: An authorized person alone shall sign each page of this list."));
    file.WriteLine(QStringLiteral("      A list signed by any person not authorised or an unsigned list shall be"));
    file.WriteLine(QStringLiteral("      treated as invalid."));
    file.ClosePrintFile();
}

// ---- the quarterly return (Form VAT-10) ----------------------------------------------------

namespace {

// The box lines of the return's four pages: 80 columns between the printer codes.
class VatReturnBox
{
public:
    // The codes are fetched once and reused for the whole return. The line methods pad the text
    // first and put the codes around the padded pieces, so a code does not eat into the 80
    // columns. Under draws the lower edge of a cell by underlining its line; a line written
    // without it stays open towards the next, which is how a cell takes two lines.
    VatReturnBox()
        : U1(VatCode(&clsConstants::P_FONT_UNDERLINE_ON)), U0(VatCode(&clsConstants::P_FONT_UNDERLINE_OFF)),
          B1(VatCode(&clsConstants::P_FONT_BOLD_ON)), B0(VatCode(&clsConstants::P_FONT_BOLD_OFF)),
          E1(VatCode(&clsConstants::P_FONT_BOLD1_ON)), E0(VatCode(&clsConstants::P_FONT_BOLD1_OFF))
    {}
    // "| 4.1 | ", "| 4.10| "; the blank cell "|     | ".
    static QString Item(const char* number)
    {
        // Fills the number out to four characters, so "4.1" and "4.10" both give a cell of 8. The
        // line methods count on these 8 and lay out the other 72.
        const QString n = QLatin1String(number);
        return QStringLiteral("| ") + n + (n.size() < 4 ? QStringLiteral(" ") : QString()) + QStringLiteral("| ");
    }
    static QString BlankItem() { return QStringLiteral("|     | "); }
    QString Under(const QString& line) const { return U1 + line + U0; }
    // Blanks are underlined to draw the rule, so it takes up a line of its own. The bold codes are
    // the only difference from PlainRule.
    QString Rule() const { return U1 + B1 + VatBlanks(80) + B0 + U0; }
    QString PlainRule() const { return U1 + VatBlanks(80) + U0; }
    QString Heading(const QString& title) const { return Under(QStringLiteral("|") + E1 + C(title, 78) + E0 + QStringLiteral("|")); }
    // Items 1 to 3: the caption, a colon in column 36 and the value.
    QString CaptionRow(const char* item, const QString& caption, const QString& value, bool bold = false) const
    {
        // 8 for the item, 27 for the caption, 2 for the colon, 42 for the value and the closing
        // bar make 80. A value to be filled in by hand is passed as blanks.
        return Under(Item(item) + R(caption, 27) + QStringLiteral(": ") + (bold ? B1 : QString()) + R(value, 42) +
                     (bold ? B0 : QString()) + QStringLiteral("|"));
    }
    // Item 4: the description and the amount cell (blank when no amount is given).
    static QString ItemLine(const QString& item, const QString& description, const QString* amount = nullptr)
    {
        // 8 + 50 + 1 + 21 = 80. The result is not underlined; the caller passes it to Under when
        // it is the last line of its cell.
        return item + R(description, 50) + QStringLiteral("|") + AmountCell(amount);
    }
    static QString AmountCell(const QString* amount)
    {
        // A null pointer and an empty text print the same 20 blanks and a bar. The pointer is read
        // at once and not kept.
        return amount ? L(*amount, 19) + QStringLiteral(" |") : VatBlanks(20) + QStringLiteral("|");
    }
    QString ColumnHeads(const QString& last) const
    {
        return Under(BlankItem() + E1 + R(QStringLiteral("Name of Commodity"), 18) + QStringLiteral("|") +
                     L(QStringLiteral("Turnover"), 20) + QStringLiteral(" |") + L(QStringLiteral("Tax Rate"), 9) +
                     QStringLiteral("|") + L(last, 19) + E0 + QStringLiteral(" |"));
    }
    QString RateLine(const char* item, const QString& turnover, const QString& rate, const QString& tax) const
    {
        return Under(Item(item) + VatBlanks(18) + QStringLiteral("|") + L(turnover, 20) + QStringLiteral(" |") + C(rate, 9) +
                     QStringLiteral("|") + L(tax, 19) + QStringLiteral(" |"));
    }
    QString TotalRateLine(const char* item, const QString& turnover, const QString& tax) const
    {
        // Bold runs from the word to the tax and ends before the last bar. The rate cell is blank,
        // as a sum over several rates has none.
        return Under(Item(item) + B1 + C(QStringLiteral("Total"), 18) + QStringLiteral("|") + L(turnover, 20) +
                     QStringLiteral(" |") + VatBlanks(9) + QStringLiteral("|") + L(tax, 19) + B0 + QStringLiteral(" |"));
    }
    static QString ReverseLine(const QString& item, const QString& description)
    {
        // The item comes as finished text and not as a number, because item 7.2 and the line under
        // it bring a cell of seven characters.
        return item + R(description, 55) + QStringLiteral("|") + VatBlanks(15) + QStringLiteral("|");
    }
    // Items 8 and 9: the purchase value, the rate and the input tax.
    QString InputHeads(const QString& caption) const
    {
        // Gives only the 72 columns after the item cell, unlike the methods that return a full
        // line; the caller puts the item cell in front and adds the underline where the cell ends.
        return E1 + C(caption, 43) + QStringLiteral("|") + C(QStringLiteral("Tax Rate"), 9) + QStringLiteral("|") +
               L(QStringLiteral("Input Tax"), 16) + E0 + QStringLiteral(" |");
    }
    QString InputLine(const char* item, const QString& value, const QString& rate, const QString& tax) const
    {
        return Under(Item(item) + L(value, 42) + QStringLiteral(" |") + C(rate, 9) + QStringLiteral("|") + L(tax, 16) +
                     QStringLiteral(" |"));
    }
    QString InputTotal(const char* item, const QString& value, const QString& tax) const
    {
        // Splits the 43 columns of the value cell into 11 for the word, a bar and 31 for the sum
        // with its blank, so the rate and tax cells stay where InputLine has them.
        return Under(Item(item) + C(QStringLiteral("TOTAL"), 11) + QStringLiteral("|") + L(value, 30) + QStringLiteral(" |") +
                     VatBlanks(9) + QStringLiteral("|") + L(tax, 16) + QStringLiteral(" |"));
    }
    QString InputBlank(const char* item, const QString& caption) const
    {
        return Under(Item(item) + R(caption, 43) + QStringLiteral("|") + VatBlanks(9) + QStringLiteral("|") +
                     VatBlanks(16) + QStringLiteral(" |"));
    }
    // Items 11 and 12: a caption of 55 and an amount of 15.
    static QString AmountLine(const QString& item, const QString& caption, const QString& amount)
    {
        // An empty amount prints 15 blanks, which serves the cells filled in by hand. Like
        // ItemLine it leaves the underline to the caller.
        return item + R(caption, 55) + QStringLiteral("|") + L(amount, 15) + QStringLiteral("|");
    }
    static QString Contd(int page)
    {
        // The form feed follows the text on the same line, so this has to be the last line of its
        // page.
        return L(QStringLiteral("contd. on page %1 ...").arg(page), 80) + VatCode(&clsConstants::P_FORM_FEED);
    }

    static QString C(const QString& t, int n) { return clsPrintFile::CPad(t, n); }
    static QString L(const QString& t, int n) { return clsPrintFile::LPad(t, n); }
    static QString R(const QString& t, int n) { return clsPrintFile::RPad(t, n); }

    const QString U1, U0, B1, B0, E1, E0;
};

} // namespace

// A rate row holds two things under the caption column: its text, which ends in the rate that
// ReturnRate takes, and its number, the turnover read here. An index outside the sheet or a null
// row gives an empty cell.
QString clsVATRegisterPrint::ReturnTurnover(int row) const
{
    if (row < 0 || row >= int(m_sheet.lines.size()) || !m_sheet.lines[size_t(row)])
        return QString();
    return clsReportPrintFile::Amount(m_sheet.lines[size_t(row)]->Amount(VatReturn10::CaptionColumn), true);
}

QString clsVATRegisterPrint::ReturnRate(int row) const
{
    // Takes the last ten characters of the caption; a shorter caption comes back whole.
    return Cell(row, VatReturn10::CaptionColumn).right(10);
}

// Writes the form from top to bottom without a page loop: the calls of nextPage fix where a page
// ends, so a line added to a page pushes down what follows on it. Figures are read from named grid
// rows and none are added up here. R in this method is the short name of VatReturn10 with its row
// numbers; the padding helper of the same letter has to be written VatReturnBox::R.
void clsVATRegisterPrint::PrintVATReturn10()
{
    namespace R = VatReturn10;
    // The named rows are read by index further down, so the grid must have at least RowCount of
    // them, and lines one entry for each grid row. The test stands before OpenFile, so an
    // incomplete return is refused before anything is written.
    if (!m_sheet.cells || m_sheet.cells->Rows() < R::RowCount || int(m_sheet.lines.size()) != m_sheet.cells->Rows())
        throw dvError(dvErr::InvalidProcedureCall, QStringLiteral("The return is not complete: nothing is printed."),
                      WindowName);
    const VatReturnBox box;
    const auto amount = [this](int row) { return Cell(row, VatReturn10::AmountColumn); };
    const QString& U1 = box.U1;
    const QString& U0 = box.U0;
    const QString& B1 = box.B1;
    const QString& B0 = box.B0;
    const QString& E1 = box.E1;
    const QString& E0 = box.E0;
    const QString bar = QStringLiteral("|");

    clsReportPrintFile file(FileName, WindowName, 0);
    file.OpenFile(m_options);
    TitleBlockStyle style;
    style.registerTitle = true;
    style.subHeading = m_sheet.subHeading;
    file.WriteTitleBlock(m_options, m_sheet.from, m_sheet.to, style);
    file.WriteLine(QString());
    const auto w = [&file](const QString& line) { file.WriteLine(line); };
    // The form's fixed page breaks. Each further page opens with the title and its page
    // number in one line: the pages of the form have no line to spare.
    const auto nextPage = [&](int page) {
        // The old page ends with its line and form feed before the number goes up. With a page
        // number the title has 70 columns and the number 10, without it the title has 80, so the
        // line is 80 wide either way. The argument is just the number in the "contd." line; the
        // heading takes file.PageNo, so the two have to agree.
        w(VatReturnBox::Contd(page));
        ++file.PageNo;
        if (m_options.PrintPageNumber)
            w(box.B1 + clsPrintFile::CPad(m_options.ReportTitle, 70) + box.B0 +
              clsPrintFile::RPad(QStringLiteral("Page : ") + QString::number(file.PageNo), 10));
        else
            w(box.B1 + clsPrintFile::CPad(m_options.ReportTitle, 80) + box.B0);
        ++file.LineCount;
    };

    // Page 1: the office box, items 1 to 3.
    const QString officeEdge = VatBlanks(43) + QStringLiteral("+") + VatRepeat('-', 35) + QStringLiteral("+");
    // The office box stands at the right: 43 blanks, two bars and the 35 columns between them make
    // 80.
    const QString officeBlank = VatBlanks(43) + bar + VatBlanks(35) + bar;
    w(officeEdge);
    w(VatBlanks(43) + QStringLiteral("|  Date of filling ...............  |"));
    w(officeBlank);
    w(officeBlank);
    w(VatBlanks(43) + QStringLiteral("|  Signature of assessing           |"));
    w(VatBlanks(43) + QStringLiteral("|  authority/authorized officer     |"));
    w(officeEdge);
    w(box.PlainRule());
    w(box.CaptionRow("1.1", QStringLiteral("Name of the Dealer"), VatCompanyName(), true));
    w(box.CaptionRow("1.2", QStringLiteral("Registration No.(TIN)"), VatTinNumber(), true));
    const clsCompany::CompanyAddress& address = CompanyObject().Address();
    // Only the second address line is underlined, so both stand in one cell. 22 columns of label,
    // 57 of address and the bar make 80; the second line has blanks in place of the label.
    w(QStringLiteral("| 1.3 | Address     : ") + clsPrintFile::Fit(address.Address1, 57) + bar);
    w(box.Under(VatReturnBox::BlankItem() + VatBlanks(14) + clsPrintFile::Fit(address.Address2, 57) + bar));
    w(box.PlainRule());
    w(box.CaptionRow("2.0", QStringLiteral("Due date of filling"), VatBlanks(42)));
    w(box.CaptionRow("3.0", QStringLiteral("Tax Period"),
                     QStringLiteral("From ") + clsReportPrintFile::DateText(m_sheet.from) + QStringLiteral(" to ") +
                         clsReportPrintFile::DateText(m_sheet.to)));
    w(box.Rule());

    // Item 4: turnover of sales.
    w(box.Heading(QStringLiteral("DETAIL  OF TURNOVER OF SALES")));
    // A named variable, because ItemLine takes the amount by address; it is set again before each
    // line that uses it. Item 4.1 has its figure on the first of two lines, and the underline
    // comes with the second.
    QString text = amount(R::GrossTurnover);
    w(VatReturnBox::ItemLine(VatReturnBox::Item("4.1"), QStringLiteral("Gross Turnover [Including turnover of  purchase"),
                             &text));
    w(box.Under(VatReturnBox::ItemLine(VatReturnBox::BlankItem(), QStringLiteral("liable to tax u/s4(2)]"))));
    w(box.Under(VatReturnBox::BlankItem() + B1 + VatReturnBox::R(QStringLiteral("Deduct:"), 50) + B0 + bar +
                VatReturnBox::AmountCell(nullptr)));
    // The entries must stand in the order of the grid rows from SalesReturns on, since the loop
    // pairs them by position: the third entry, item 4.4, reads row SalesReturns + 2. The 7 in the
    // loop is the length of this table.
    static const std::pair<const char*, const char*> deductions[] = {
        {"4.2", "Sales returns within the tax period"},
        {"4.3", "Turnover of Exempted Sales"},
        {"4.4", "Turnover on which Input Tax Credit is not allowed"},
        {"4.5", "Turnover of Sales to exporters (against VAT-15)"},
        {"4.6", "Turnover of Inter-State Sales"},
        {"4.7", "Turnover of sales outside the State of Rajasthan"},
        {"4.8", "Turnover of Export Sales"}};
    for (int i = 0; i < 7; ++i) {
        text = amount(R::SalesReturns + i);
        w(box.Under(VatReturnBox::ItemLine(VatReturnBox::Item(deductions[i].first), QLatin1String(deductions[i].second),
                                           &text)));
    }
    // Item 4.9 is one cell of three lines with its amount left blank for the hand; the underline
    // comes with the last.
    w(VatReturnBox::ItemLine(VatReturnBox::Item("4.9"), QStringLiteral("Other deductions, if any :")));
    w(VatReturnBox::ItemLine(VatReturnBox::BlankItem(), QStringLiteral("1. __________")));
    w(box.Under(VatReturnBox::ItemLine(VatReturnBox::BlankItem(), QStringLiteral("2. __________"))));
    text = amount(R::DeductionsTotal);
    w(box.Under(VatReturnBox::ItemLine(VatReturnBox::Item("4.10"), QStringLiteral("Total (4.2 to 4.9)"), &text)));
    text = amount(R::TaxableTurnover);
    w(box.Under(VatReturnBox::ItemLine(VatReturnBox::Item("4.11"), QStringLiteral("Taxable Turnover [(4.1) - (4.10)]"),
                                       &text)));
    w(box.Rule());

    // Items 5 and 6: output tax and purchase tax by rate.
    const auto rateBlock = [&](const char* title, const char* last, const std::vector<const char*>& items, int first,
                               const char* totalItem, int totalRow) {
        // Prints a heading, a line for each rate, the total and a rule. The items are matched to
        // consecutive grid rows beginning at first, so "5.3" reads OutputRates + 2. The total has
        // a grid row of its own and is not summed here.
        w(box.Heading(QLatin1String(title)));
        w(box.ColumnHeads(QLatin1String(last)));
        for (size_t i = 0; i < items.size(); ++i) {
            const int row = first + int(i);
            w(box.RateLine(items[i], ReturnTurnover(row), ReturnRate(row), amount(row)));
        }
        w(box.TotalRateLine(totalItem, ReturnTurnover(totalRow), amount(totalRow)));
        w(box.Rule());
    };
    rateBlock("COMPUTATION OF OUTPUT TAX", "Output Tax", {"5.1", "5.2", "5.3", "5.4", "5.5"}, R::OutputRates, "5.6",
              R::OutputTotal);
    rateBlock("COMPUTATION OF PURCHASE  TAX", "Tax", {"6.1", "6.2", "6.3", "6.4", "6.5"}, R::PurchaseTaxRates, "6.6",
              R::PurchaseTaxTotal);

    // Item 7: reverse tax, filled in by hand.
    w(box.Under(bar + E1 + VatReturnBox::C(QStringLiteral("REVERSE TAX"), 62) + E0 + bar +
                VatReturnBox::R(QStringLiteral("Reverse Tax Amt"), 15) + bar));
    w(box.Under(VatReturnBox::ReverseLine(VatReturnBox::Item("7.1"),
                                          QStringLiteral("On Return of goods purchased (including capital goods)."))));
    // The item cell is given here without its last blank, because this text and the next have 56
    // characters for a field of 55. Item and text together come to 7 + 56 = 63, the same as 8 + 55
    // in the other lines.
    w(VatReturnBox::ReverseLine(QStringLiteral("| 7.2 |"),
                                QStringLiteral("On goods purchased from registered dealers for a purpose")));
    w(box.Under(VatReturnBox::ReverseLine(QStringLiteral("|     |"),
                                          QStringLiteral("specifie in SEC 18(1)(a)to(g) and disposed off otherwise"))));
    w(VatReturnBox::ReverseLine(VatReturnBox::Item("7.3"),
                                QStringLiteral("On Stocks remained in case of switch over of option.")));
    w(box.Under(VatReturnBox::ReverseLine(VatReturnBox::BlankItem(), QStringLiteral("[See Rule 17(3)]"))));
    w(box.Under(VatReturnBox::ReverseLine(VatReturnBox::Item("7.4"), QStringLiteral("In any other case (Please specify)"))));
    w(box.Under(VatReturnBox::ReverseLine(VatReturnBox::Item("7.5"), QStringLiteral("TOTAL"))));
    nextPage(2);
    w(box.Rule());

    // Page 2, items 8 and 9: input tax on goods and on capital goods.
    const QString inputHead = QStringLiteral("Purchase Value(Excl VAT)as per VAT Invoices");
    const auto inputBlock = [&](const char* subTitle, const char* headItem, const std::vector<const char*>& items,
                                int first, const char* totalItem, int totalRow) {
        // Works as rateBlock does, with the value cells of items 8 and 9. The first heading line
        // has no underline, so it forms one cell with the subtitle under it. The block writes no
        // closing rule: after the capital goods come items 9.6 and 9.7, which stand above it.
        w(bar + E1 + VatReturnBox::C(QStringLiteral("COMPUTATION OF INPUT TAX"), 78) + E0 + bar);
        w(box.Heading(QLatin1String(subTitle)));
        w(box.Under(VatReturnBox::Item(headItem) + box.InputHeads(inputHead)));
        for (size_t i = 0; i < items.size(); ++i) {
            const int row = first + int(i);
            w(box.InputLine(items[i], ReturnTurnover(row), ReturnRate(row), amount(row)));
        }
        w(box.InputTotal(totalItem, ReturnTurnover(totalRow), amount(totalRow)));
    };
    inputBlock("(OTHER THAN  CAPITAL GOODS EXCEEDING RUPEES ONE LAC PER ITEM)", "8.0",
               {"8.1", "8.2", "8.3", "8.4", "8.5"}, R::InputRates, "8.6", R::InputTotal);
    w(box.Rule());
    inputBlock("(ON CAPITAL GOODS EXCEEDING RUPEES ONE LAC PER ITEM)", "9.0", {"9.1", "9.2", "9.3", "9.4"},
               R::CapitalRates, "9.5", R::CapitalTotal);
    w(box.InputBlank("9.6", QStringLiteral("ITC claimed in the Quarter: ")));
    w(box.InputBlank("9.7", QStringLiteral("ITC carried forward **")));
    w(box.Rule());

    // Item 10: lease transactions, filled in by hand.
    w(box.Heading(QStringLiteral("COMPUTATION OF INPUT TAX FOR LEASE TRANSACTIONS")));
    w(VatReturnBox::Item("10.0") + box.InputHeads(QStringLiteral("Purchase Value(Excl VAT)as per VAT invoices")));
    w(box.Under(VatReturnBox::BlankItem() + E1 +
                VatReturnBox::C(QStringLiteral("of leased goods or raw materials thereof"), 43) + bar + VatBlanks(9) +
                bar + VatBlanks(16) + E0 + QStringLiteral(" |")));
    static const std::pair<const char*, const char*> leases[] = {
        {"10.1", "1%"}, {"10.2", "4%"}, {"10.3", "12.5%"}, {"10.4", "---%"}};
    // Only the rate is printed; value and tax are empty texts that InputLine pads to full cells.
    for (const auto& [item, rate] : leases)
        w(box.InputLine(item, QString(), QLatin1String(rate), QString()));
    w(box.Under(VatReturnBox::Item("10.5") + VatReturnBox::C(QStringLiteral("TOTAL"), 42) + QStringLiteral(" |") +
                VatBlanks(9) + bar + VatBlanks(16) + QStringLiteral(" |")));
    w(box.Rule());

    // Item 11: total input tax.
    const auto amountHead = [&](const char* title) {
        // The 62 columns and the opening bar cover the item cell and caption of the AmountLine
        // rows below (8 + 55 = 63), so the bars before the amounts meet.
        return box.Under(bar + E1 + VatReturnBox::C(QLatin1String(title), 62) + E0 + bar +
                         VatReturnBox::R(QStringLiteral("AMOUNT"), 15) + bar);
    };
    w(amountHead("COMPUTATION OF TOTAL INPUT TAX"));
    w(VatReturnBox::AmountLine(VatReturnBox::Item("11.1"), QStringLiteral("Amount adjustable from balance of input tax"),
                               QString()));
    w(box.Under(VatReturnBox::AmountLine(VatReturnBox::BlankItem(), QStringLiteral("of earlier tax periods."), QString())));
    // Read from a row of its own and not from InputTotal, so the agreement with item 8.6 named in
    // the caption rests on what the grid holds.
    w(box.Under(VatReturnBox::AmountLine(VatReturnBox::Item("11.2"),
                                         QStringLiteral("On purchases of other than capital goods [as per 8.6]"),
                                         amount(R::InputOnGoods))));
    w(box.Under(VatReturnBox::AmountLine(VatReturnBox::Item("11.3"), QStringLiteral("On Capital goods"),
                                         amount(R::InputOnCapital))));
    w(box.Under(VatReturnBox::AmountLine(VatReturnBox::Item("11.4"), QStringLiteral("On Leasing of goods"), QString())));
    w(box.Under(VatReturnBox::AmountLine(VatReturnBox::Item("11.5"), QStringLiteral("Total Input Tax:"),
                                         amount(R::TotalInputTax))));
    w(box.Rule());

    // Item 12: tax payable.
    w(amountHead("TAX PAYABLE/ DEFERRED"));
    // The figures of item 12 are rows of the grid too; the sums named in the captions are not
    // worked out here.
    w(box.Under(VatReturnBox::AmountLine(VatReturnBox::Item("12.1"), QStringLiteral("Total TAX PAYABLE [(5.6) +(6.6)+(7.5)]"),
                                         amount(R::TaxPayable))));
    w(box.Under(VatReturnBox::AmountLine(VatReturnBox::Item("12.2"), QStringLiteral("Total Input Tax (11.5)"),
                                         amount(R::InputTaxCredit))));
    w(box.Under(VatReturnBox::AmountLine(VatReturnBox::Item("12.3"), QStringLiteral("Net Tax Payable [(12.1) - (12.2)]"),
                                         amount(R::NetTaxPayable))));
    w(box.Under(VatReturnBox::AmountLine(VatReturnBox::Item("12.4"), QStringLiteral("Tax Deferred."), QString())));
    w(box.Rule());
    // The rows under the return: what its figures leave out, as the window shows it.
    for (int row = R::RowCount; row < m_sheet.cells->Rows(); ++row) {
        // These rows lie beyond the form's own. One without an amount gets the full 78 columns for
        // its text; one with an amount is set like the lines of item 12, behind a blank item cell.
        const QString caption = Cell(row, R::CaptionColumn);
        if (amount(row).isEmpty())
            w(bar + VatReturnBox::R(caption, 78) + bar);
        else
            w(box.Under(VatReturnBox::AmountLine(VatReturnBox::BlankItem(), caption, amount(row))));
    }
    // Written only when such rows were printed: the rule before them already closes item 12, and a
    // second would follow directly on it.
    if (m_sheet.cells->Rows() > R::RowCount)
        w(box.Rule());

    // Items 13 to 15: deferment, deposits and adjustments, filled in by hand.
    const QString b10 = VatBlanks(10);
    w(box.Under(VatReturnBox::Item("13.0") + E1 + VatReturnBox::C(QStringLiteral("DETAILS OF DEFERMENT"), 38) + bar +
                VatReturnBox::C(QStringLiteral("Name"), 10) + bar + VatReturnBox::C(QStringLiteral("Period"), 10) + bar +
                E0 + VatReturnBox::R(QStringLiteral("AMOUNT"), 10) + bar));
    // Three blank cells of 10 with their bars, 34 columns, shared by items 13.1 to 13.6. With the
    // item's 8 and the caption's 38 they make 80.
    const QString deferCells = bar + b10 + bar + b10 + bar + b10 + bar;
    w(box.Under(VatReturnBox::Item("13.1") + VatReturnBox::C(QStringLiteral("Name of Deferment Scheme with E.C.No."), 38) +
                deferCells));
    static const std::pair<const char*, const char*> deferment[] = {
        {"13.2", "Eligible Amount and Period"},
        {"13.3", "Extent of Deferment"},
        {"13.4", "Amount availed up to last Quarter"},
        {"13.5", "Amount availed during the Quarter"},
        {"13.6", "Balance eligible deferred  Amount"}};
    for (const auto& [item, caption] : deferment)
        w(box.Under(VatReturnBox::Item(item) + VatReturnBox::R(QLatin1String(caption), 38) + deferCells));
    w(box.Rule());
    w(box.Heading(QStringLiteral("DETAILS OF DEPOSITS")));
    const auto c = [](const char* t, int n) { return VatReturnBox::C(QLatin1String(t), n); };
    // Cells of 7, 10, 9, 10, 9, 10 and 10 follow the item cell. The heading takes two lines with
    // the underline on the second; depositCells repeats the widths and has to change with them.
    w(VatReturnBox::BlankItem() + c("Period", 7) + bar + c("Due Date", 10) + bar + c("Deposit", 9) + bar + c("Amount", 10) +
      bar + c("Delay in", 9) + bar + c("Interest", 10) + bar + c("Interest", 10) + bar);
    w(box.Under(VatReturnBox::BlankItem() + VatBlanks(7) + bar + b10 + bar + c("Date", 9) + bar + b10 + bar +
                c("Deposit", 9) + bar + c("Payable", 10) + bar + c("deposit Dt", 10) + bar));
    const QString depositCells = VatBlanks(7) + bar + b10 + bar + VatBlanks(9) + bar + b10 + bar + VatBlanks(9) + bar +
                                 b10 + bar + b10 + bar;
    w(box.Under(VatReturnBox::Item("14.1") + depositCells));
    w(box.Under(VatReturnBox::Item("14.2") + depositCells));
    w(box.Rule());
    w(box.Heading(QStringLiteral("ADJUSTMENTS")));
    w(box.Under(VatReturnBox::BlankItem() + E1 +
                VatReturnBox::C(QStringLiteral("When the Net Payable amount (12.3) is negative"), 49) + bar +
                VatReturnBox::C(QStringLiteral("Period"), 10) + bar + E0 + VatReturnBox::R(QStringLiteral("AMOUNT"), 10) +
                bar));
    static const std::pair<const char*, const char*> adjustments[] = {
        {"15.1", "Adjust against CST dues (Specify period)"},
        {"15.2", "Adjust against VAT dues (Specify period)"},
        {"15.3", "Adjustment under Repealed Act (Specify period)"},
        {"15.4", "Any other dues"},
        {"15.5", "Balance carried forward [(12.3) - (15.1 to 15.4)]"}};
    for (const auto& [item, caption] : adjustments)
        w(box.Under(VatReturnBox::Item(item) + VatReturnBox::R(QLatin1String(caption), 49) + bar + b10 + bar + b10 + bar));
    nextPage(3);

    // Page 3: refunds, items 17 and 18, enclosures, signature and verification.
    w(box.Rule());
    w(box.Heading(QStringLiteral("REFUNDS")));
    w(box.Under(VatReturnBox::Item("16.1") + E1 + c("Refund claimed", 23) + bar + c("Cause of Refund", 23) + bar +
                c("AMOUNT", 23) + bar + E0));
    const QString b23 = VatBlanks(23);
    for (const char* item : {"16.2", "16.3", "16.4"})
        w(box.Under(VatReturnBox::Item(item) + b23 + bar + b23 + bar + b23 + bar));
    w(QString());
    w(QStringLiteral("17. Cases of evasion or avoidance made out by the Department, if any, during the"));
    w(QStringLiteral("    tax period with date and result thereof :"));
    w(QString());
    w(QString());
    w(QStringLiteral("18. Any other information which dealer wants to mention: "));
    w(QString());
    w(QString());
    w(box.Rule());
    w(box.Heading(QStringLiteral("Enclosures (if any):")));
    w(QStringLiteral("| ") + VatReturnBox::R(QStringLiteral("1. Part IV of Challans "), 77) + bar);
    // Number 1 is printed above with its own text; these are the blanks numbered 2 to 6. The box
    // stays open until the underlined blank line after the loop.
    for (int i = 2; i <= 6; ++i)
        w(QStringLiteral("| ") + VatReturnBox::R(QStringLiteral("%1. ___________________ ").arg(i), 77) + bar);
    w(box.Under(bar + VatBlanks(78) + bar));
    w(QString());
    const QString underscores = VatRepeat('_', 15);
    w(QStringLiteral("Signature ") + underscores);
    w(QStringLiteral("Name      ") + underscores);
    w(QStringLiteral("Status  : "));
    w(QStringLiteral("Date    : "));
    w(QStringLiteral("Place   : "));
    w(QString());
    w(box.Rule());
    w(bar + E1 + c("Verification:", 78) + E0 + bar);
    for (const char* sentence :
         {"I/We verify that the above information and its enclosures is true and correct",
          "to the best of my/our knowledge and belief.",
          "I /We declare on oath that I/We have assessed tax, interest and other dues etc",
          "on the basis of facts and information, which is true and correct to the best",
          " of my /our knowledge and belief."})
        w(bar + VatReturnBox::R(QLatin1String(sentence), 78) + bar);
    // A blank line inside a box. The verification box stays without an underline from its title
    // down to the last of these, where Under draws the lower edge.
    const QString emptyBox = bar + VatBlanks(78) + bar;
    w(emptyBox);
    w(emptyBox);
    w(QStringLiteral("| Signature ") + underscores + VatBlanks(52) + bar);
    w(QStringLiteral("| Name      ") + underscores + VatBlanks(52) + bar);
    for (const char* label : {"| Status  : ", "| Date    : ", "| Place   : "})
        w(QLatin1String(label) + VatBlanks(67) + bar);
    w(box.Under(emptyBox));
    nextPage(4);

    // Page 4: acknowledgement with the seal box, and the instructions.
    w(QString());
    w(box.Rule());
    w(bar + E1 + c("Acknowledgement:", 78) + E0 + bar);
    w(QStringLiteral("| Number  : ") + VatBlanks(67) + bar);
    w(emptyBox);
    w(QStringLiteral("| Signature ") + underscores + VatBlanks(52) + bar);
    // The 18 underlined blanks are the top edge of the seal box. They start after 12 + 15 + 25 =
    // 52 columns, where the box's left bar stands in the next lines (12 + 40), and 18 is its inner
    // 16 with the two bars.
    w(QStringLiteral("| Name      ") + underscores + VatBlanks(25) + U1 + VatBlanks(18) + U0 + VatBlanks(9) + bar);
    const QString seal = bar + VatBlanks(16) + bar + VatBlanks(9) + bar;
    w(QStringLiteral("| Status  : ") + VatBlanks(40) + seal);
    w(QStringLiteral("| Date    : ") + VatBlanks(40) + bar + c("Seal", 16) + bar + VatBlanks(9) + bar);
    w(QStringLiteral("| Place   : ") + VatBlanks(40) + seal);
    // The underline runs over the whole line and so closes the acknowledgement and the seal box
    // together.
    w(box.Under(bar + VatBlanks(11) + VatBlanks(40) + seal));
    w(QString());
    w(U1 + B1 + QStringLiteral("Instructions:") + B0 + U0);
    // Neighbouring literals without a comma between them are one entry: items 1 b, 2 and 3 are
    // each a single text broken only in the source. A comma put in there would print them on two
    // lines.
    static const char* const instructions[] = {
        "1.  This Form should be verified and signed by:",
        "    a.    Proprietor, in case of Proprietorship concern",
        "    b.    Managing Partner, in case of Partnership firm and where there is no Managing Partner,  by all the "
        "partners if there",
        "          is no registered partnership deed and in case of a registered partnership deed by any one of them.",
        "    c.    Managing Director or authorized signatory, in case of a Company ",
        "    d.    Karta, in case of Hindu Undivided Family ",
        "    e.    Authorised Signatory or Business Manager,  in all other cases. ",
        "2.  Enclose additional sheet(s) in case this space is not sufficient, Enclose all documents/ evidence that you "
        "want to be considered ",
        "3.  In the last quarter of the year or in the quarter of closure of  business, Please attach the following "
        "additional documents:- ",
        "    a.    Copy  of trading and manufacturing account;",
        "    b.    Profit and Loss account, ",
        "    c.    Details of tax collected and deposited;",
        "    d.    Details of goods received on consignment  / commission basis; and ",
        "    e.    Details of goods dispatched as consignment or by way of stock / branch / depot transfers."};
    // Taken from the size of the table, so an instruction can be added or removed without touching
    // the loop. The first line switches the condensed pitch on and the last one switches it off,
    // whichever they are.
    const int lastInstruction = int(std::size(instructions)) - 1;
    for (int i = 0; i <= lastInstruction; ++i)
        w((i == 0 ? VatCode(&clsConstants::P_CONDENSE_ON) : QString()) + QLatin1String(instructions[i]) +
          (i == lastInstruction ? VatCode(&clsConstants::P_CONDENSE_OFF) : QString()));
    for (int i = 0; i < 4; ++i)
        w(QString());
    file.ClosePrintFile();
}
