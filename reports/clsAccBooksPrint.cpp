/*
 * Prints the account books held in a grid as fixed-width text: the ledger, the voucher registers,
 * and the sales, purchase and sundry registers. BookPrintPlan::For turns a form type into a plan,
 * and Print runs the routine for the plan's kind. A routine builds its ReportLayout, opens the
 * print file, writes the headings, walks the grid rows and closes with the totals. The running
 * sums live in the print file's Totals, which the layout's TotalLine reads when called, so a row
 * is added after the page test and its own line. Captions, rows and totals share column widths,
 * which must change together.
 */
#include "clsAccBooksPrint.h"

#include <algorithm>

#include "clsCompany.h"
#include "clsConfigFeatureInventory.h"
#include "clsConstants.h"
#include "clsDataManager.h"
#include "clsString.h"

#include <QSet>

#include <algorithm>

namespace {

QString Blanks(int n)
{
    return QString(n, QLatin1Char(' '));
}

QString Repeat(char c, int n)
{
    return QString(n, QLatin1Char(c));
}

const clsConstants& Codes()
{
    return DataManager().Constants();
}

// Codes are joined to a line outside the padded fields: the padding counts characters and would
// take those of a code as width.
QString Code(const QByteArray& code)
{
    return clsPrintFile::Code(code);
}

// The value without its leading and trailing blanks, as the padding routines take it.
QStringView Trimmed(const QString& text)
{
    // The view points into text, so it may be used only while text lives.
    return clsString::BlankTrimmed(text);
}

// The alignment of clsString (LPad, RPad, CPad with blanks), built straight into a line.
void AppendBlanks(QString& line, qsizetype n)
{
    // A value as wide as its field, or wider, gives an n of zero or less and adds nothing.
    if (n > 0)
        line.resize(line.size() + n, u' ');
}

// Right-aligns the value. "125.00" in 15 columns gets nine blanks before it. A value longer than
// the width is written whole and pushes the rest of the line to the right, so an amount keeps all
// its digits.
void AppendL(QString& line, const QString& text, int width)
{
    const QStringView value = Trimmed(text);
    AppendBlanks(line, width - value.size());
    line.append(value);
}

// Left-aligns the value. Text longer than the width ends at the width only with cut set; without
// it the text runs on and shifts the columns behind it.
void AppendR(QString& line, const QString& text, int width, bool cut = false)
{
    const QStringView value = Trimmed(text);
    if (cut && value.size() > width) {
        line.append(value.left(width));
        return;
    }
    line.append(value);
    AppendBlanks(line, width - value.size());
}

void AppendC(QString& line, const QString& text, int width)
{
    const QStringView value = Trimmed(text);
    if (value.size() >= width) {
        line.append(value);
        return;
    }
    const qsizetype space = width - value.size();
    // Half the space before, an exact half going to the even number.
    qsizetype before = space / 2;
    // Seven spare columns halve to 3, which goes up to 4, leaving 4 before and 3 after; five halve
    // to 2 and stay, leaving 2 before and 3 after.
    if (space % 2 == 1 && before % 2 == 1)
        ++before;
    AppendBlanks(line, before);
    line.append(value);
    AppendBlanks(line, space - before);
}

// L, R, C and Cut return a string of their own for lines joined with +. LedgerEntry uses the
// Append forms instead, to fill one reserved string.
QString L(const QString& text, int width)
{
    QString line;
    AppendL(line, text, width);
    return line;
}

QString R(const QString& text, int width)
{
    QString line;
    AppendR(line, text, width);
    return line;
}

QString C(const QString& text, int width)
{
    QString line;
    AppendC(line, text, width);
    return line;
}

// Left-aligned and cut to the width.
QString Cut(const QString& text, int width)
{
    QString line;
    AppendR(line, text, width, true);
    return line;
}

// The amount a grid cell shows, as clsString::ChangeInNormal reads it back. Grouped digits
// with at most two decimals are read at once (to the same double); any other text goes
// through ChangeInNormal.
double Number(const QString& text)
{
    const QStringView value = Trimmed(text);
    // A blank cell counts as zero and never reaches ChangeInNormal.
    if (value.isEmpty())
        return 0;
    qsizetype i = 0;
    const bool negative = value.at(0) == u'-';
    if (negative)
        ++i;
    // The digits are gathered as one whole number and brought to hundredths at the end: "-1,234.5"
    // gives 12345 with one decimal, then 123450, then -1234.5.
    qint64 cents = 0;
    int digits = 0;
    // -1 means that no point has been met; from the point on this counts the digits behind it.
    int decimals = -1;
    for (; i < value.size(); ++i) {
        const char16_t c = value.at(i).unicode();
        if (c >= u'0' && c <= u'9') {
            // A sixteenth digit or a third decimal leaves the quick path. With 15 digits at most,
            // cents still fits a qint64 after the two multiplications by ten below.
            if (++digits > 15 || decimals >= 2)
                return DataManager().String1().ChangeInNormal(text);
            cents = cents * 10 + (c - u'0');
            if (decimals >= 0)
                ++decimals;
        } else if (c == u',' && decimals < 0) {
            // Commas are skipped wherever they stand before the point; their grouping is not
            // checked. A comma behind the point goes to ChangeInNormal.
            continue;
        } else if (c == u'.' && decimals < 0) {
            decimals = 0;
        } else {
            return DataManager().String1().ChangeInNormal(text);
        }
    }
    // A lone sign, comma or point holds no digit, so ChangeInNormal decides what it is worth.
    if (digits == 0)
        return DataManager().String1().ChangeInNormal(text);
    // No decimals means two steps, one decimal means one step, and two decimals mean none.
    for (int d = decimals < 0 ? 0 : decimals; d < 2; ++d)
        cents *= 10;
    const double amount = double(cents) / 100.0;
    return negative ? -amount : amount;
}

QString Amount(double value, bool blankZero = false)
{
    return clsReportPrintFile::Amount(value, blankZero);
}

// The date of a grid cell written "dd-mm-yyyy"; invalid for any other text.
QDate GridDate(const QString& text)
{
    const QStringView value = QStringView(text).trimmed();
    // Day and month need their leading zeros. The ledger relies on this strictness: it takes a row
    // whose first cell is no date as a line of text and not as a dated entry.
    if (value.size() != 10 || value.at(2) != u'-' || value.at(5) != u'-')
        return QDate();
    int parts[3] = {0, 0, 0};
    const int starts[3] = {0, 3, 6};
    const int lengths[3] = {2, 2, 4};
    for (int p = 0; p < 3; ++p)
        for (int k = 0; k < lengths[p]; ++k) {
            const char16_t c = value.at(starts[p] + k).unicode();
            if (c < u'0' || c > u'9')
                return QDate();
            parts[p] = parts[p] * 10 + (c - u'0');
        }
    // QDate is invalid for a day its month does not have, so the 31st of February fails here
    // although its digits passed.
    return QDate(parts[2], parts[1], parts[0]);
}


// An invalid date gives an empty key. LedgerPeriodRange reads the key back with "01-" put before
// it, so the two patterns must stay in step.
QString MonthKey(const QDate& date)
{
    return date.toString(QStringLiteral("MM-yyyy"));
}

} // namespace

// The ledger's form by its two options: balance column, company column.
struct clsAccBooksPrint::LedgerForm
{
    // Adds the running balance, 25 columns wide, behind the two amounts.
    bool Balance = false;
    // Adds the company, 3 blanks and 10 columns, at the end of the line.
    bool Companies = false;
    ReportLayout Layout;
};

// The two italic codes are looked up once and kept, since each narration line uses both.
clsAccBooksPrint::clsAccBooksPrint(const BookPrintOptions& options, const BookPrintSource& source)
    : m_options(options), m_source(source),
      m_file(std::make_unique<clsReportPrintFile>(QString::fromLatin1(FileName), QString::fromLatin1(WindowName), 5)),
      m_italicOn(Code(Codes().P_FONT_ITALIC_ON())), m_italicOff(Code(Codes().P_FONT_ITALIC_OFF()))
{
}

// Stands here because the unique_ptr needs the complete clsReportPrintFile to delete it.
clsAccBooksPrint::~clsAccBooksPrint() = default;

// The larger margin is for ledgers balanced by day or month. It is five above the other, as many
// as the lines BalancePeriod writes when the next period goes on along the same page.
int clsAccBooksPrint::PageMargin(bool ledger, const QString& balancing)
{
    return ledger && balancing != QStringLiteral("Yearly") ? 9 : 4;
}

// Under multi-row selection only selected rows pass, otherwise all do; hiddenCounts then takes out
// the hidden ones in both cases. The ledger passes true. The voucher registers pass it only while
// multi-row selection is off, so there a selected row prints even when it is hidden.
bool clsAccBooksPrint::Printable(int row, bool hiddenCounts) const
{
    const IPrintRows& rows = *m_source.Rows;
    if (rows.MultiSelect())
        return rows.IsSelected(row) && !(hiddenCounts && rows.RowHidden(row));
    return !(hiddenCounts && rows.RowHidden(row));
}

// ---- narration lines -------------------------------------------------------------------

QStringList clsAccBooksPrint::NarrationPieces(const QString& text)
{
    // Three lines of 46 hold 138 characters, the longest text that yields pieces. A text of 100
    // characters gives pieces of 46, 46 and 8.
    if (text.size() >= 139)
        return {};
    QStringList pieces;
    for (qsizetype at = 0; at < text.size(); at += 46)
        pieces << text.mid(at, 46);
    return pieces;
}

// opensNarration is false for a text that follows another one of the same row. Only the very first
// piece bears the label; the others get seven blanks, the width of "Narr : ", so that all pieces
// start in one column.
void clsAccBooksPrint::WriteNarrationBlock(const QString& text, bool opensNarration)
{
    const QString& italicOn = m_italicOn;
    const QString& italicOff = m_italicOff;
    bool first = true;
    for (const QString& piece : NarrationPieces(text)) {
        const QString lead = first && opensNarration ? QStringLiteral("Narr : ") : Blanks(7);
        m_file->WriteLine(Blanks(10) + italicOn + lead + piece + italicOff);
        // Each piece is a line of its own on paper, so a text in three pieces adds three to
        // LineCount.
        ++m_file->LineCount;
        first = false;
    }
}

// Writes the narrations of the row in CurrentRow, which the caller sets first. Column 11 holds the
// short text, columns 12 and 13 the two long ones; OptionValue2 and OptionValue3 switch them on
// separately.
void clsAccBooksPrint::PrintLedgerNarration()
{
    const IPrintRows& rows = *m_source.Rows;
    const int r = CurrentRow;
    const QString& italicOn = m_italicOn;
    const QString& italicOff = m_italicOff;
    const QString shortText = rows.TextMatrix(r, 11);
    if (m_options.OptionValue2 && !Trimmed(shortText).isEmpty()) {
        // The 23 blanks bring the text under Particulars, behind date, type and voucher number
        // (10, 4 and 6 columns with a blank after each).
        m_file->WriteLine(Blanks(23) + italicOn + shortText + italicOff);
        ++m_file->LineCount;
    }
    if (!m_options.OptionValue3)
        return;
    // In the detailed display the long narrations follow the voucher's last line only.
    if (r < rows.Rows() - 1 && m_source.DisplayFormat == 1 && !GridDate(rows.TextMatrix(r + 1, 0)).isValid())
        return;
    const QString first = rows.TextMatrix(r, 12);
    const QString second = rows.TextMatrix(r, 13);
    if (!Trimmed(first).isEmpty())
        WriteNarrationBlock(first, true);
    // The second text takes the label only when the first is blank; otherwise it continues the
    // first.
    if (!Trimmed(second).isEmpty())
        WriteNarrationBlock(second, Trimmed(first).isEmpty());
}

// Works like the ledger's narration but with the options one lower: OptionValue1 for the short
// text, OptionValue2 for the long ones. Columns 5, 8 and 9 are those of a book without a type
// column. With one, column 5 holds the credit amount, and BookPrintPlan::For gives no narration
// captions for that form.
void clsAccBooksPrint::PrintRegisterNarration()
{
    const IPrintRows& rows = *m_source.Rows;
    const int r = CurrentRow;
    const QString shortText = rows.TextMatrix(r, 5);
    if (m_options.OptionValue1 && !Trimmed(shortText).isEmpty()) {
        m_file->WriteLine(Blanks(30) + m_italicOn + shortText + m_italicOff);
        ++m_file->LineCount;
    }
    if (!m_options.OptionValue2)
        return;
    const QString first = rows.TextMatrix(r, 8);
    const QString second = rows.TextMatrix(r, 9);
    if (!Trimmed(first).isEmpty())
        WriteNarrationBlock(first, true);
    if (!Trimmed(second).isEmpty())
        WriteNarrationBlock(second, Trimmed(first).isEmpty());
}

// ---- voucher registers -----------------------------------------------------------------

void clsAccBooksPrint::PrintVoucherRegister(bool typeColumn, int width)
{
    const IPrintRows& rows = *m_source.Rows;
    clsReportPrintFile& file = *m_file;
    const QString rule = Repeat('-', width);
    // Both forms fill 95 columns: the type takes 4 and a blank, and the account gives up the same
    // 5 by going from 40 to 35. The caption and the rows go through this one lambda, so they
    // cannot drift apart.
    const auto line = [&](const QString& date, const QString& type, const QString& number, const QString& account,
                          const QString& debit, const QString& credit) {
        QString text = R(date, 10) + Blanks(2);
        if (typeColumn)
            text += R(type, 4) + Blanks(1);
        return text + C(number, 10) + Blanks(1) + Cut(account, typeColumn ? 35 : 40) + Blanks(1) + L(debit, 15)
               + Blanks(1) + L(credit, 15);
    };
    // Cells of the book: with the type column the voucher's columns move one to the right.
    const int shift = typeColumn ? 1 : 0;

    ReportLayout layout;
    layout.PitchOn = Code(Codes().P_CPI12_ON());
    layout.PitchOff = Code(Codes().P_CPI12_OFF());
    layout.HeadRule = rule;
    layout.Caption = line(QStringLiteral("Date"), QStringLiteral("Type"), QStringLiteral("Vch/BillNo"),
                          QStringLiteral("Particulars"), QStringLiteral("Debit Amt."), QStringLiteral("Credit Amt."));
    layout.ContinuationWidth = width - 10;
    // Captures the file by reference and so shows the sums as they stand when it is called. The
    // amounts start after 64 characters: 40 blanks, a label of nine and 15 blanks. The grand total
    // gets there with 38, 11 and 15.
    layout.TotalLine = [&file](const QString& label) {
        return Blanks(40) + label + Blanks(15) + L(Amount(file.Totals[0]), 15) + Blanks(1)
               + L(Amount(file.Totals[1]), 15);
    };

    const QDate from = m_source.StartingDate;
    const QDate to = m_source.EndingDate;
    file.OpenFile(m_options);
    file.WriteTitleBlock(m_options, from, to);
    file.WriteColumnHead(layout);
    // Row 0 and the last grid row are left out: a grid of ten rows gives lines for rows 1 to 8,
    // and one of two rows gives none.
    const int last = rows.Rows() - 2;
    for (int r = 1; r <= last; ++r) {
        // PrintRegisterNarration takes its row from here, so this must be set before it is called.
        CurrentRow = r;
        // Tested before the row is written or added, so that a page breaks with the sums of the
        // rows already printed.
        if (file.PageFull())
            file.BreakPage(m_options, layout, from, to);
        if (!Printable(r, !rows.MultiSelect()))
            continue;
        // Without a type column, column 1 is the voucher number and is passed as the type too; the
        // lambda then ignores the type.
        file.WriteLine(line(rows.TextMatrix(r, 0), rows.TextMatrix(r, 1), rows.TextMatrix(r, 1 + shift),
                            rows.TextMatrix(r, 2 + shift), rows.TextMatrix(r, 3 + shift),
                            rows.TextMatrix(r, 4 + shift)));
        if (m_options.OptionValue1 || m_options.OptionValue2)
            PrintRegisterNarration();
        // The sums come from the cells just printed: columns 3 and 4, or 4 and 5 with the type
        // column.
        file.Totals[0] += Number(rows.TextMatrix(r, 3 + shift));
        file.Totals[1] += Number(rows.TextMatrix(r, 4 + shift));
        ++file.LineCount;
    }
    // PitchOff goes out behind the closing rule, so the totals and the rule still print in the
    // pitch that the columns were laid out for.
    file.WriteEnd(layout,
                  {Blanks(38) + QStringLiteral("Grand Total") + Blanks(15) + L(Amount(file.Totals[0], true), 15)
                   + Blanks(1) + L(Amount(file.Totals[1], true), 15)},
                  Repeat('=', width) + layout.PitchOff);
}

// ---- sales, purchase and sundry registers -----------------------------------------------

namespace {

// One register over the grid rows 1 to last: the page test before every row, only the
// selected rows under multi-row selection (hidden rows print like the others), one line and
// its amounts per printed row.
void PrintRows(clsReportPrintFile& file, const BookPrintOptions& options, const BookPrintSource& source,
               const ReportLayout& layout, int last, const std::function<QString(int)>& detail,
               const std::function<void(int)>& add)
{
    const IPrintRows& rows = *source.Rows;
    // The file is opened first, since the title block and the column head are written into it.
    file.OpenFile(options);
    file.WriteTitleBlock(options, source.StartingDate, source.EndingDate);
    file.WriteColumnHead(layout);
    for (int r = 1; r <= last; ++r) {
        if (file.PageFull())
            file.BreakPage(options, layout, source.StartingDate, source.EndingDate);
        if (rows.MultiSelect() && !rows.IsSelected(r))
            continue;
        // detail makes the line and add puts the row's amounts into Totals. The line is counted
        // here, so neither callback may touch LineCount.
        file.WriteLine(detail(r));
        add(r);
        ++file.LineCount;
    }
}

} // namespace

// The short form: one amount per bill, taken from column 6, which the form with tax prints as its
// total amount. The line is 80 columns wide and sets no pitch codes.
void clsAccBooksPrint::PrintRegister()
{
    const IPrintRows& rows = *m_source.Rows;
    clsReportPrintFile& file = *m_file;
    const auto line = [](const QString& date, const QString& number, const QString& account, const QString& amount) {
        return R(date, 10) + Blanks(1) + C(number, 10) + Blanks(1) + Cut(account, 40) + Blanks(3) + L(amount, 15);
    };
    ReportLayout layout;
    layout.HeadRule = Repeat('-', 80);
    layout.Caption = line(QStringLiteral("Date"), QStringLiteral("Vch/BillNo"), QStringLiteral("Particulars"),
                          QStringLiteral("Amount"));
    layout.ContinuationWidth = 70;
    // 51 blanks, a label of nine and 5 blanks make 65, where the amount column starts; the grand
    // total reaches it with 49, 11 and 5.
    layout.TotalLine = [&file](const QString& label) {
        return Blanks(51) + label + Blanks(5) + L(Amount(file.Totals[0]), 15);
    };
    PrintRows(
        file, m_options, m_source, layout, rows.Rows() - 2,
        [&](int r) {
            return line(rows.TextMatrix(r, 0), rows.TextMatrix(r, 1), rows.TextMatrix(r, 2), rows.TextMatrix(r, 6));
        },
        [&](int r) { file.Totals[0] += Number(rows.TextMatrix(r, 6)); });
    file.WriteEnd(layout, {Blanks(49) + QStringLiteral("Grand Total") + Blanks(5) + L(Amount(file.Totals[0]), 15)},
                  Blanks(60) + Repeat('=', 20));
}

// Prints each bill with its amount, tax, other amount and total. amountCaption heads the first of
// these only, as it differs between sales, purchases and their returns.
void clsAccBooksPrint::PrintRegisterWithTax(const QString& amountCaption)
{
    const IPrintRows& rows = *m_source.Rows;
    clsReportPrintFile& file = *m_file;
    // The seven fields and their blanks make 120 columns, the length of the head rule; the amounts
    // start after 68. Only the account is cut.
    const auto line = [](const QStringList& c) {
        return R(c[0], 10) + Blanks(1) + C(c[1], 16) + Blanks(1) + Cut(c[2], 39) + Blanks(1) + L(c[3], 14) + Blanks(1)
               + L(c[4], 10) + Blanks(1) + L(c[5], 10) + Blanks(1) + L(c[6], 15);
    };
    // Totals[3] is printed before Totals[2]: the other amount is kept in 3 and the bill total in
    // 2, while on paper the total comes last.
    const auto totals = [&file]() {
        return L(Amount(file.Totals[0]), 14) + Blanks(1) + L(Amount(file.Totals[1]), 10) + Blanks(1)
               + L(Amount(file.Totals[3]), 10) + Blanks(1) + L(Amount(file.Totals[2]), 15);
    };
    ReportLayout layout;
    layout.PitchOn = Code(Codes().P_CONDENSE_ON());
    layout.PitchOff = Code(Codes().P_CONDENSE_OFF());
    layout.HeadRule = Repeat('-', 120);
    layout.Caption = line({QStringLiteral("Date"), QStringLiteral("BillNo"), QStringLiteral("Particulars"),
                           amountCaption, QStringLiteral("Tax Amt."), QStringLiteral("Other Amt"),
                           QStringLiteral("Total Amount")});
    layout.ContinuationWidth = 115;
    layout.TotalLine = [&](const QString& label) { return Blanks(51) + label + Blanks(8) + totals(); };
    PrintRows(
        file, m_options, m_source, layout, rows.Rows() - 2,
        [&](int r) {
            // The grid's columns 0 to 6 already stand in the order of the paper, so they are taken
            // as they come.
            QStringList cells;
            for (int c = 0; c <= 6; ++c)
                cells << rows.TextMatrix(r, c);
            return line(cells);
        },
        [&](int r) {
            // The places in Totals must match the order in which the totals lambda above reads
            // them: 0, 1, 3, 2.
            file.Totals[0] += Number(rows.TextMatrix(r, 3));
            file.Totals[1] += Number(rows.TextMatrix(r, 4));
            file.Totals[3] += Number(rows.TextMatrix(r, 5));
            file.Totals[2] += Number(rows.TextMatrix(r, 6));
        });
    file.WriteEnd(layout, {Blanks(49) + QStringLiteral("Grand Total") + Blanks(8) + totals()},
                  Blanks(64) + Repeat('=', 56) + layout.PitchOff);
}

// Prints the same amounts as the form with tax, with the party's TIN number before them and the
// quantity behind. The sums keep the same places in Totals, and the quantity takes Totals[4].
void clsAccBooksPrint::PrintRegisterWithTin(const QString& amountCaption)
{
    const IPrintRows& rows = *m_source.Rows;
    clsReportPrintFile& file = *m_file;
    // 80 columns up to the first amount and 56 from there on make 136; the closing rule below
    // covers just those 56.
    const auto line = [](const QStringList& c) {
        return R(c[0], 10) + Blanks(1) + C(c[1], 16) + Blanks(1) + Cut(c[2], 35) + Blanks(1) + Cut(c[3], 15)
               + Blanks(1) + L(c[4], 12) + Blanks(1) + L(c[5], 9) + Blanks(1) + L(c[6], 9) + Blanks(1) + L(c[7], 14)
               + Blanks(1) + L(c[8], 8);
    };
    const QString boldOn = Code(Codes().P_FONT_BOLD_ON());
    const QString boldOff = Code(Codes().P_FONT_BOLD_OFF());
    const auto totals = [&file]() {
        // Without an inventory configuration the quantity is rounded with an empty format and no
        // decimals.
        const auto inventory = CompanyObject().ConfigInventory();
        const QString quantity = DataManager().String1().RoundIt(
            file.Totals[4], inventory ? inventory->QtyFormatString() : QString(), inventory ? inventory->QtyDecimalPlace() : 0);
        // The quantity takes 9 columns with no blank before it, which equals the blank and 8
        // columns of a row.
        return L(Amount(file.Totals[0]), 12) + Blanks(1) + L(Amount(file.Totals[1]), 9) + Blanks(1)
               + L(Amount(file.Totals[3]), 9) + Blanks(1) + L(Amount(file.Totals[2]), 14) + L(quantity, 9);
    };
    ReportLayout layout;
    layout.PitchOn = Code(Codes().P_CONDENSE_ON());
    layout.PitchOff = Code(Codes().P_CONDENSE_OFF());
    layout.HeadRule = Repeat('-', 136);
    layout.Caption = line({QStringLiteral("Date"), QStringLiteral("BillNo"), QStringLiteral("Particulars"),
                           QStringLiteral("TIN Number"), amountCaption, QStringLiteral("Tax Amt."),
                           QStringLiteral("Other Amt"), QStringLiteral("Total Amount"), QStringLiteral("Quantity")});
    layout.ContinuationWidth = 115;
    // The bold codes enclose the whole line and stay outside the padding, so the amounts still
    // start after 51, 9 and 20 characters, that is 80.
    layout.TotalLine = [&](const QString& label) { return boldOn + Blanks(51) + label + Blanks(20) + totals() + boldOff; };
    PrintRows(
        file, m_options, m_source, layout, rows.Rows() - 2,
        [&](int r) {
            // Columns 8 and 9 of the grid are not printed; the quantity is read from column 10.
            return line({rows.TextMatrix(r, 0), rows.TextMatrix(r, 1), rows.TextMatrix(r, 2), rows.TextMatrix(r, 3),
                         rows.TextMatrix(r, 4), rows.TextMatrix(r, 5), rows.TextMatrix(r, 6), rows.TextMatrix(r, 7),
                         rows.TextMatrix(r, 10)});
        },
        [&](int r) {
            file.Totals[0] += Number(rows.TextMatrix(r, 4));
            file.Totals[1] += Number(rows.TextMatrix(r, 5));
            file.Totals[2] += Number(rows.TextMatrix(r, 7));
            file.Totals[3] += Number(rows.TextMatrix(r, 6));
            // Quantities are read back with their own decimals, not rounded to two.
            const auto inventory = CompanyObject().ConfigInventory();
            file.Totals[4] += DataManager().String1().ChangeInNormalQty(rows.TextMatrix(r, 10),
                                                                        inventory ? inventory->QtyDecimalPlace() : 0);
        });
    file.WriteEnd(layout, {boldOn + Blanks(49) + QStringLiteral("Grand Total") + Blanks(20) + totals() + boldOff},
                  Blanks(80) + Repeat('=', 56) + layout.PitchOff);
}

// Prints one line per sundry of an invoice. The first total counts net bills, the second adds up
// the amounts in column 5.
void clsAccBooksPrint::PrintSundryRegister()
{
    const IPrintRows& rows = *m_source.Rows;
    clsReportPrintFile& file = *m_file;
    ReportLayout layout;
    layout.PitchOn = Code(Codes().P_CPI12_ON());
    layout.PitchOff = Code(Codes().P_CPI12_OFF());
    layout.HeadRule = Repeat('-', 96);
    // The captions are read from row 0 of the grid, so the printed heading follows what the grid
    // shows.
    layout.Caption = R(rows.TextMatrix(0, 0), 10) + R(rows.TextMatrix(0, 1), 12) + Blanks(1)
                     + Cut(rows.TextMatrix(0, 2), 35) + L(rows.TextMatrix(0, 3), 15) + Blanks(1)
                     + L(rows.TextMatrix(0, 4), 6) + Blanks(1) + L(rows.TextMatrix(0, 5), 15);
    layout.ContinuationWidth = 85;
    // The first amount starts after 58 characters (47, a label of nine, 2) and the second after
    // 81, since the 8 blanks span the 6-wide column between them and its two gaps.
    layout.TotalLine = [&file](const QString& label) {
        return Blanks(47) + label + Blanks(2) + L(Amount(file.Totals[0]), 15) + Blanks(8) + L(Amount(file.Totals[1]), 15);
    };
    // Every row of an invoice repeats its net bill: the total counts each invoice (its voucher
    // type and code in the hidden columns) once.
    QSet<QString> invoicesCounted;
    // The grid's last row is printed here as well: the walk ends at Rows() - 1, not at Rows() - 2
    // as in the other registers.
    PrintRows(
        file, m_options, m_source, layout, rows.Rows() - 1,
        [&](int r) {
            return R(rows.TextMatrix(r, 0), 10) + C(rows.TextMatrix(r, 1), 12) + Blanks(1) + Cut(rows.TextMatrix(r, 2), 35)
                   + L(rows.TextMatrix(r, 3), 15) + Blanks(1) + L(rows.TextMatrix(r, 4), 6) + Blanks(1)
                   + L(rows.TextMatrix(r, 5), 15);
        },
        [&](int r) {
            const QString type = rows.TextMatrix(r, 6).trimmed();
            const QString code = rows.TextMatrix(r, 7).trimmed();
            // A row without a code cannot be matched to an invoice, so its net bill is added each
            // time.
            const bool known = !code.isEmpty();
            // Three rows of one invoice with a net bill of 500 add 500, not 1500. The slash keeps
            // type and code apart, so that 1 with 23 and 12 with 3 stay two invoices. Only printed
            // rows come here: under a selection, an invoice counts from its first selected row.
            if (!known || !invoicesCounted.contains(type + QLatin1Char('/') + code))
                file.Totals[0] += Number(rows.TextMatrix(r, 3));
            if (known)
                invoicesCounted.insert(type + QLatin1Char('/') + code);
            // This amount belongs to the row itself, so each printed row adds it.
            file.Totals[1] += Number(rows.TextMatrix(r, 5));
        });
    file.WriteEnd(layout,
                  {Blanks(47) + QStringLiteral("Grand Total") + L(Amount(file.Totals[0]), 15) + Blanks(8)
                   + L(Amount(file.Totals[1]), 15)},
                  Blanks(46) + Repeat('=', 50) + layout.PitchOff);
}

// ---- the ledger ------------------------------------------------------------------------

clsAccBooksPrint::LedgerForm clsAccBooksPrint::LedgerLayout() const
{
    // Builds the caption and layout for the chosen columns. LedgerEntry must place its cells in
    // the same widths. PrintLedgerHeading builds the form anew for each heading, while PrintLedger
    // keeps one for its rows.
    LedgerForm form;
    form.Balance = m_options.OptionValue1;
    form.Companies = m_source.Companies > 0;
    int ruleWidth = 95;
    if (form.Balance && form.Companies)
        ruleWidth = 134;
    else if (form.Balance)
        ruleWidth = 121;
    else if (form.Companies)
        ruleWidth = 108;
    // Without extra columns a line is 95 characters and goes out in 12 cpi; either extra column
    // makes it longer and calls for condensed print.
    const bool twelveCpi = !form.Balance && !form.Companies;
    form.Layout.PitchOn = Code(twelveCpi ? Codes().P_CPI12_ON() : Codes().P_CONDENSE_ON());
    form.Layout.PitchOff = Code(twelveCpi ? Codes().P_CPI12_OFF() : Codes().P_CONDENSE_OFF());
    form.Layout.HeadRule = Repeat('-', ruleWidth);
    // Rules off the two amount columns only: they start after 64 characters and take 15, 1 and 15.
    form.Layout.Rule = Blanks(64) + Repeat('-', 31);
    form.Layout.ContinuationWidth = twelveCpi ? 85 : 100;
    QString caption = R(QStringLiteral("Date"), 10) + Blanks(1) + C(QStringLiteral("Type"), 4) + Blanks(1)
                      + C(QStringLiteral("Vch No"), 6) + Blanks(1) + Cut(QStringLiteral("Particulars"), 40) + Blanks(1)
                      + L(QStringLiteral("Debit"), 15) + Blanks(1) + L(QStringLiteral("Credit"), 15);
    if (form.Balance)
        caption += L(QStringLiteral("Balance"), 25);
    if (form.Companies)
        caption += Blanks(3) + R(QStringLiteral("Company"), 10);
    form.Layout.Caption = caption;
    // The lambda leaves this function inside the form, so it captures the pointer by value. The
    // file belongs to this object, and the form must not outlive it.
    clsReportPrintFile* file = m_file.get();
    form.Layout.TotalLine = [file](const QString& label) {
        return Blanks(45) + label + Blanks(10) + L(Amount(file->Totals[0]), 15) + Blanks(1) + L(Amount(file->Totals[1]), 15);
    };
    return form;
}

QString clsAccBooksPrint::LedgerEntry(const LedgerForm& form, int row) const
{
    const IPrintRows& rows = *m_source.Rows;
    QString text;
    // With both extra columns a line has 95 + 25 + 13 = 133 characters, so the string need not
    // grow unless a cell overruns its width.
    text.reserve(140);
    AppendR(text, rows.TextMatrix(row, 0), 10);
    text.append(u' ');
    AppendC(text, rows.TextMatrix(row, 1), 4);
    text.append(u' ');
    AppendC(text, rows.TextMatrix(row, 2), 6);
    text.append(u' ');
    // Only the account is cut to its field; a longer value in another cell moves the columns
    // behind it.
    AppendR(text, rows.TextMatrix(row, 3), 40, true);
    text.append(u' ');
    AppendL(text, rows.TextMatrix(row, 5), 15);
    text.append(u' ');
    AppendL(text, rows.TextMatrix(row, 6), 15);
    // Follows the credit amount without a blank; its width of 25 leaves the gap as long as the
    // balance is shorter.
    if (form.Balance)
        AppendL(text, rows.TextMatrix(row, 10), 25);
    if (form.Companies) {
        AppendBlanks(text, 3);
        AppendR(text, rows.TextMatrix(row, 14), 10);
    }
    return text;
}

void clsAccBooksPrint::PrintLedgerHeading(bool companyHeader, const QDate& from, const QDate& to)
{
    // PrintLedger passes false for the first page. BalancePeriod passes true, because it starts a
    // new page itself with a form feed.
    if (companyHeader)
        m_file->WriteCompanyHeader(m_options);
    m_file->WriteTitleBlock(m_options, from, to);
    m_file->WriteColumnHead(LedgerLayout().Layout, false);
}

// Gives the dates for a page heading. For a book from the 10th of February to the 25th of March,
// balanced monthly, February is headed from the 10th to its last day and March from the 1st to the
// 25th. A key that is no day or month leaves the whole book's dates.
void clsAccBooksPrint::LedgerPeriodRange(const QString& key, QDate* from, QDate* to) const
{
    *from = m_source.StartingDate;
    *to = m_source.EndingDate;
    // Without a page break for each period a page may hold several, so the heading names the whole
    // book.
    if (!m_options.OptionValue4)
        return;
    if (m_options.OptionCVal1 == QStringLiteral("Daily")) {
        const QDate day = GridDate(key);
        if (day.isValid())
            *from = *to = day;
    } else if (m_options.OptionCVal1 == QStringLiteral("Monthly")) {
        // The key is "MM-yyyy", so "01-" makes it the first of the month; a month later less one
        // day is then the last, whatever the month's length.
        const QDate first = QDate::fromString(QStringLiteral("01-") + key, QStringLiteral("dd-MM-yyyy"));
        // A month the book begins or ends in is headed with the book's own dates: a ledger asked
        // up to the 25th never says it runs to the month's end.
        if (first.isValid()) {
            *from = std::max(first, m_source.StartingDate);
            *to = std::min(first.addMonths(1).addDays(-1), m_source.EndingDate);
        }
    }
}

// Closes a period and, with a row above 0, opens the next one for that row. With debit 1500 and
// credit 900 it writes 600 as closing balance under credit, 1500 under both columns, and carries
// 600 as the opening debit. Row 0 marks the end of the ledger and carries nothing.
void clsAccBooksPrint::BalancePeriod(const LedgerForm& form, int row)
{
    clsReportPrintFile& file = *m_file;
    const clsConstants& codes = Codes();
    double& debit = file.Totals[0];
    double& credit = file.Totals[1];
    file.WriteLine(form.Layout.TotalsRule());
    file.WriteLine(Blanks(20) + R(QStringLiteral("Total"), 44) + L(Amount(debit, true), 15) + Blanks(1)
                   + L(Amount(credit, true), 15));
    const QString boldOn = Code(codes.P_FONT_BOLD_ON());
    const QString boldOff = Code(codes.P_FONT_BOLD_OFF());
    const QString underOn = Code(codes.P_FONT_UNDERLINE_ON());
    const QString underOff = Code(codes.P_FONT_UNDERLINE_OFF());
    // Equal sides count as a debit closing, with a balance of zero.
    const bool closingDebit = debit >= credit;
    const double larger = closingDebit ? debit : credit;
    // The balance is written in the column of the smaller side, to bring it level with the larger:
    // a debit balance goes past 16 more blanks into the credit column, a credit balance into the
    // debit column.
    if (closingDebit)
        file.WriteLine(boldOn + C(QStringLiteral("Closing Balance (Debit)"), 64) + boldOff + underOn + Blanks(16)
                       + L(Amount(debit - credit, true), 15) + underOff);
    else
        file.WriteLine(boldOn + C(QStringLiteral("Closing Balance (Credit)"), 64) + boldOff + underOn
                       + L(Amount(credit - debit, true), 15) + Blanks(16) + underOff);
    // Both sides now come to the larger sum, so the same amount stands in both columns.
    file.WriteLine(Blanks(64) + boldOn + underOn + L(Amount(larger), 15) + Blanks(1) + L(Amount(larger), 15) + underOff
                   + boldOff);
    if (row <= 0)
        return;

    // The balance carried into the next period on its own side.
    if (closingDebit) {
        // debit and credit are references into the file's Totals, so the next period's sums start
        // from the carried balance.
        debit -= credit;
        credit = 0;
    } else {
        credit -= debit;
        debit = 0;
    }
    const IPrintRows& rows = *m_source.Rows;
    const QString dateText = rows.TextMatrix(row, 0);
    const bool daily = m_options.OptionCVal1 == QStringLiteral("Daily");
    // The key must have the form that PrintLedger compares with file.Period: the cell's own text
    // for a day, "MM-yyyy" for a month.
    const QString key = daily ? dateText : MonthKey(GridDate(dateText));
    if (m_options.OptionValue4) {
        // The pitch is switched off before the form feed; the column head that follows belongs to
        // a new page.
        file.WriteLine(form.Layout.PitchOff + Code(codes.P_FORM_FEED()));
        // Each period numbers its pages from 1.
        file.PageNo = 1;
        QDate from, to;
        LedgerPeriodRange(key, &from, &to);
        PrintLedgerHeading(true, from, to);
    } else {
        // The five lines are the rule, the total, the closing balance, the levelled sums and the
        // opening balance below.
        file.LineCount += 5;
    }
    const QString bold1On = Code(codes.P_FONT_BOLD1_ON());
    const QString bold1Off = Code(codes.P_FONT_BOLD1_OFF());
    if (closingDebit)
        file.WriteLine(Blanks(23) + bold1On + R(QStringLiteral("Opening Balance"), 41) + L(Amount(debit), 15) + bold1Off);
    else
        file.WriteLine(Blanks(23) + bold1On + R(QStringLiteral("Opening Balance"), 41) + Blanks(16)
                       + L(Amount(credit), 15) + bold1Off);
    // Without this the period's later rows would each differ from file.Period and be balanced
    // again.
    file.Period = key;
}

void clsAccBooksPrint::PrintLedger()
{
    const IPrintRows& rows = *m_source.Rows;
    clsReportPrintFile& file = *m_file;
    const clsConstants& codes = Codes();
    const LedgerForm form = LedgerLayout();
    const QString balancing = m_options.OptionCVal1;
    const bool daily = balancing == QStringLiteral("Daily");
    const bool monthly = balancing == QStringLiteral("Monthly");
    const int last = rows.Rows() - 1;

    file.OpenFile(m_options);
    // References into Totals, so that BalancePeriod and the layout's TotalLine work on the same
    // sums as the row loop.
    double& debit = file.Totals[0];
    double& credit = file.Totals[1];

    // The first page's period: the first row's day or month when each period has its pages.
    QString firstKey;
    // With no rows, or with yearly balancing, the key stays empty and the heading names the whole
    // book.
    if (last >= 1) {
        const QDate firstDate = GridDate(rows.TextMatrix(1, 0));
        if (daily)
            firstKey = rows.TextMatrix(1, 0);
        else if (monthly && firstDate.isValid())
            firstKey = MonthKey(firstDate);
    }
    QDate from, to;
    LedgerPeriodRange(firstKey, &from, &to);
    PrintLedgerHeading(false, from, to);

    const QString boldOn = Code(codes.P_FONT_BOLD_ON());
    const QString boldOff = Code(codes.P_FONT_BOLD_OFF());
    const double opening = m_source.OpeningBalance;
    // A positive opening balance is a credit and a negative one a debit, written without its sign;
    // zero takes the debit column.
    if (opening > 0) {
        credit = opening;
        file.WriteLine(Blanks(23) + boldOn + R(QStringLiteral("Opening Balance"), 40) + Blanks(1) + Blanks(15)
                       + Blanks(1) + L(Amount(opening), 15) + boldOff);
    } else {
        debit = -opening;
        file.WriteLine(Blanks(23) + boldOn + R(QStringLiteral("Opening Balance"), 40) + Blanks(1) + L(Amount(-opening), 15)
                       + Blanks(1) + Blanks(15) + boldOff);
    }
    file.LineCount += 4;
    file.Period = firstKey;

    const int margin = PageMargin(true, balancing);
    for (int r = 1; r <= last; ++r) {
        CurrentRow = r;
        // The page is headed with the period still open, not with the date of the coming row: that
        // row may begin a new period, and the old one is closed only further down.
        if (file.PageFull(margin)) {
            QDate pageFrom, pageTo;
            LedgerPeriodRange(file.Period, &pageFrom, &pageTo);
            file.BreakPage(m_options, form.Layout, pageFrom, pageTo);
        }
        if (!Printable(r, true))
            continue;
        const QString dateText = rows.TextMatrix(r, 0);
        const QDate date = GridDate(dateText);
        // Such a row continues the entry above it: its text stands 13 blanks in, cut to 50. What
        // it holds in columns 5 and 6 is still added below.
        if (!date.isValid()) {
            file.WriteLine(Blanks(13) + Cut(dateText, 50));
        } else {
            // The old period must be closed before the row is written and added, or the row would
            // count in it. Under multi-row selection no period is closed on the way, and the
            // chosen rows are balanced once at the end.
            if (!rows.MultiSelect()
                && ((daily && dateText != file.Period) || (monthly && MonthKey(date) != file.Period)))
                BalancePeriod(form, r);
            file.WriteLine(LedgerEntry(form, r));
        }
        PrintLedgerNarration();
        // Added after the line, so a balance written for this row holds only the rows before it.
        debit += Number(rows.TextMatrix(r, 5));
        credit += Number(rows.TextMatrix(r, 6));
        ++file.LineCount;
    }
    // Closes the last period, or the whole ledger when balanced yearly, without carrying anything
    // on.
    BalancePeriod(form, 0);
    file.WriteLine(form.Layout.PitchOff);
    file.ClosePrintFile();
}

// ---- the print command's plan ----------------------------------------------------------

bool BookPrintPlan::IsCashBook(const QString& groupString, const QString& cashGroup)
{
    // The group's own path opens the path of every account and group under it.
    return !cashGroup.isEmpty() && groupString.startsWith(cashGroup);
}

// Chooses layout, titles and questions from the form type alone, except that the ledger also looks
// at the group and the plain registers at options. It prints nothing; Print takes the finished
// plan.
BookPrintPlan BookPrintPlan::For(int formType, const QString& accountName, const QString& options,
                                 const QString& groupString, const QString& cashGroup)
{
    BookPrintPlan plan;
    const auto registerOf = [&](const QString& title, const QString& caption) {
        plan.ReportTitle = title;
        plan.AmountCaption = caption;
        // "Y" gives the 80-column form with one amount; any other value gives the form with tax.
        plan.Kind = options == QStringLiteral("Y") ? Register : RegisterWithTax;
    };
    const auto voucherRegister = [&](const QString& title, bool typeColumn) {
        plan.ReportTitle = title;
        plan.Kind = VoucherRegister;
        plan.TypeColumn = typeColumn;
        // The sum of the fields in either form of PrintVoucherRegister; another value would leave
        // the rules out of line with the columns.
        plan.Width = 95;
        if (!typeColumn) {
            plan.OptionCaption[0] = QStringLiteral("Print With Short Narration ?");
            plan.OptionCaption[1] = QStringLiteral("Print With Long Narration ?");
        }
    };
    switch (formType) {
    case 1:
        voucherRegister(QStringLiteral("D A Y  B O O K"), true);
        break;
    case 2:
    case 18: {
        const bool cash = IsCashBook(groupString, cashGroup);
        plan.Kind = Ledger;
        plan.ReportTitle = cash ? QStringLiteral("CASH BOOK") : accountName;
        // The four questions stand in the order in which the ledger reads the answers:
        // OptionValue1 balance, OptionValue2 short narration, OptionValue3 long narration,
        // OptionValue4 page break.
        plan.OptionCaption[0] = QStringLiteral("Print With Balance ?");
        plan.OptionCaption[1] = QStringLiteral("Print With Short Narration ?");
        plan.OptionCaption[2] = QStringLiteral("Print With Long Narration ?");
        plan.OptionCaption[3] = QStringLiteral("Page Break On Balance     ?");
        plan.OptionPreset[1] = plan.OptionPreset[2] = plan.OptionPreset[3] = true;
        plan.ComboCaption = QStringLiteral("Method of Balancing            :");
        // The ledger code compares OptionCVal1 with exactly these names, so a change here must be
        // made in PageMargin, LedgerPeriodRange, BalancePeriod and PrintLedger too.
        const QPair<QString, QString> daily{QStringLiteral("Daily"), QStringLiteral("1")};
        const QPair<QString, QString> monthly{QStringLiteral("Monthly"), QStringLiteral("2")};
        const QPair<QString, QString> yearly{QStringLiteral("Yearly"), QStringLiteral("3")};
        // The order is what differs: a cash book lists daily first, any other account monthly.
        plan.ComboEntries = cash ? QList<QPair<QString, QString>>{daily, monthly, yearly}
                                 : QList<QPair<QString, QString>>{monthly, daily, yearly};
        break;
    }
    case 4:
        registerOf(QStringLiteral("SALES REGISTER"), QStringLiteral("Sales Amount"));
        break;
    case 5:
        registerOf(QStringLiteral("PURCHASE REGISTER"), QStringLiteral("Purchase Amt."));
        break;
    case 6:
        registerOf(QStringLiteral("SALES RETURN REGISTER"), QStringLiteral("Sales Ret Amt."));
        break;
    case 7:
        registerOf(QStringLiteral("PURCHASE RETURN REGISTER"), QStringLiteral("Purch Ret Amt."));
        break;
    case 8:
        voucherRegister(QStringLiteral("PAYMENT REGISTER"), false);
        break;
    case 9:
        voucherRegister(QStringLiteral("RECEIPT REGISTER"), false);
        break;
    case 10:
        voucherRegister(QStringLiteral("JOURNAL REGISTER"), false);
        break;
    case 11:
        voucherRegister(QStringLiteral("DEBIT NOTE REGISTER"), false);
        break;
    case 12:
        voucherRegister(QStringLiteral("CREDIT NOTE REGISTER"), false);
        break;
    case 13:
    case 17:
        // Both sundry registers share one layout and differ in title; the account name goes into
        // the subtitle.
        plan.Kind = SundryRegister;
        plan.ReportTitle = formType == 13 ? QStringLiteral("PURCHASE SUNDRY REGISTER") : QStringLiteral("SALES SUNDRY REGISTER");
        plan.SetsSubTitle = true;
        plan.SubTitle = accountName;
        break;
    case 19:
        voucherRegister(QStringLiteral("AUDIT REPORT"), true);
        break;
    case 20:
        // The layout with TIN is fixed for types 20 and 21, whatever options says, though the
        // titles equal those of types 4 and 5.
        plan.Kind = RegisterWithTin;
        plan.ReportTitle = QStringLiteral("SALES REGISTER");
        plan.AmountCaption = QStringLiteral("Sales Amount");
        break;
    case 21:
        plan.Kind = RegisterWithTin;
        plan.ReportTitle = QStringLiteral("PURCHASE REGISTER");
        plan.AmountCaption = QStringLiteral("Purchase Amt.");
        break;
    default:
        // The cash and bank books (their grid holds payment before receipt and no running
        // balance), the account - voucher type ledger, the item type sales detail and the
        // sales summaries have no print layout.
        break;
    }
    return plan;
}

// Passes on only what the layouts need: type column and width for voucher registers, the amount
// caption for those with tax or TIN. Titles and questions are not applied here. Kind None opens no
// file.
void clsAccBooksPrint::Print(const BookPrintPlan& plan)
{
    switch (plan.Kind) {
    case BookPrintPlan::Ledger:
        PrintLedger();
        break;
    case BookPrintPlan::VoucherRegister:
        PrintVoucherRegister(plan.TypeColumn, plan.Width);
        break;
    case BookPrintPlan::Register:
        PrintRegister();
        break;
    case BookPrintPlan::RegisterWithTax:
        PrintRegisterWithTax(plan.AmountCaption);
        break;
    case BookPrintPlan::RegisterWithTin:
        PrintRegisterWithTin(plan.AmountCaption);
        break;
    case BookPrintPlan::SundryRegister:
        PrintSundryRegister();
        break;
    case BookPrintPlan::None:
        break;
    }
}
