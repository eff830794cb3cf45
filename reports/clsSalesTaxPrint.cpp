#include "clsSalesTaxPrint.h"

#include "clsCompany.h"
#include "clsConstants.h"
#include "clsDataManager.h"
#include "clsReportPrintFile.h"
#include "clsReportRows.h"
#include "clsString.h"

namespace {

constexpr int kTaxTotals = 6;
// Lines a page keeps free below the rows for the carried totals.
constexpr int kTaxMargin = 4;

QString TaxCode(QByteArray (clsConstants::*code)() const)
{
    return clsPrintFile::Code((DataManager().Constants().*code)());
}

QString TaxRepeat(char c, int n)
{
    return QString(n, QLatin1Char(c));
}

QString TaxBlanks(int n)
{
    return TaxRepeat(' ', n);
}

// Typed text as the printer may take it: a control character (which the printer would obey)
// prints as a blank; nothing is cut.
QString TaxPrintable(const QString& text)
{
    QString shown = text;
    for (QChar& c : shown)
        if (c.unicode() < 0x20 || c.unicode() == 0x7f)
            c = QLatin1Char(' ');
    return shown;
}

const QString kMonthSeparator = TaxRepeat('=', 15);
const QString kTotalSeparator = TaxRepeat('=', 30);

} // namespace

clsSalesTaxPrint::clsSalesTaxPrint(const Sheet& sheet, const PrintOptions& options)
    : m_sheet(sheet), m_options(options)
{}

QString clsSalesTaxPrint::Cell(int row, int col) const
{
    return TaxPrintable(m_sheet.cells->TextMatrix(row, col)).trimmed();
}

double clsSalesTaxPrint::Number(int row, int col) const
{
    if (row >= 0 && row < int(m_sheet.lines.size()) && m_sheet.lines[size_t(row)])
        return m_sheet.lines[size_t(row)]->Amount(col);
    return DataManager().String1().ChangeInNormal(m_sheet.cells->TextMatrix(row, col));
}

bool clsSalesTaxPrint::PageFull(const clsReportPrintFile& file) const
{
    // A page length that leaves no room for the margin prints the report without breaks.
    return clsPrintFile::LinePerPage() > kTaxMargin && file.PageFull(kTaxMargin);
}

void clsSalesTaxPrint::PrintRows(clsReportPrintFile& file, const ReportLayout& layout,
                                 const std::function<void(int row)>& writeRow) const
{
    const int rows = m_sheet.cells->Rows();
    for (int r = 1; r < rows; ++r) {
        const clsReportRow* model = r < int(m_sheet.lines.size()) ? m_sheet.lines[size_t(r)] : nullptr;
        if (!model || model->RowKind() == clsReportRow::Total)
            continue;
        if (PageFull(file))
            file.BreakPage(m_options, layout, m_sheet.from, m_sheet.to);
        writeRow(r);
        ++file.LineCount;
    }
}

void clsSalesTaxPrint::OpenWithTitle(clsReportPrintFile& file, const QDate& from, const QDate& to) const
{
    // Without the company name the file begins with the title: no printer reset line.
    file.OpenFile(m_options, false);
    TitleBlockStyle style;
    style.underlinedTitle = true;
    style.boldClosedFirst = true;
    file.WriteTitleBlock(m_options, from, to, style);
}

// ---- monthly type summaries ------------------------------------------------------------------

void clsSalesTaxPrint::PrintMonthlySummary()
{
    const IPrintRows& cells = *m_sheet.cells;
    clsReportPrintFile file(FileName, WindowName, kTaxTotals);
    // The monthly summaries always cover the financial year.
    const clsCompany& company = CompanyObject();
    OpenWithTitle(file, company.FinYearFrom(), company.FinYearTo());
    const int rows = cells.Rows();
    const int cols = 14;
    const QString rule = TaxRepeat('-', 80);
    file.WriteLine(rule);
    QString heading = clsPrintFile::RPad(QStringLiteral("Month Name"), 15) + QLatin1Char(' ');
    for (int r = 1; r < rows; ++r)
        if (!Cell(r, 0).isEmpty())
            heading += clsPrintFile::LPad(Cell(r, 0), 15) + QLatin1Char(' ');
    file.WriteLine(heading);
    file.WriteLine(rule);
    file.LineCount += 3;
    const auto amount = [](double value) { return clsReportPrintFile::Amount(value, true); };
    for (int c = 1; c < cols - 1; ++c) {
        QString line = clsPrintFile::RPad(cells.TextMatrix(0, c), 15) + QLatin1Char(' ');
        for (int r = 1; r < rows; ++r)
            if (cells.TextMatrix(r, c) != kMonthSeparator)
                line += clsPrintFile::LPad(amount(Number(r, c)), 15) + QLatin1Char(' ');
        file.WriteLine(line);
    }
    file.WriteLine(TaxRepeat('=', 80));
    QString grand = clsPrintFile::CPad(QStringLiteral("Grand Total"), 16);
    for (int r = 1; r < rows; ++r)
        if (cells.TextMatrix(r, cols - 1) != kTotalSeparator)
            grand += clsPrintFile::LPad(amount(Number(r, cols - 1)), 15) + QLatin1Char(' ');
    file.WriteLine(grand);
    file.WriteLine(TaxRepeat('=', 80));
    file.ClosePrintFile();
}

// ---- tax summary -----------------------------------------------------------------------------

void clsSalesTaxPrint::PrintTaxSummary()
{
    const IPrintRows& cells = *m_sheet.cells;
    clsReportPrintFile file(FileName, WindowName, kTaxTotals);
    OpenWithTitle(file, m_sheet.from, m_sheet.to);
    // Type, amount, tax, net amount, net tax; the returns show only through the net columns.
    const int printed[] = {1, 2, 5, 6};
    const auto line = [](const QString& first, const QString (&values)[4]) {
        QString text = clsPrintFile::RPad(first, 15);
        for (const QString& value : values)
            text += QLatin1Char(' ') + clsPrintFile::LPad(value, 15);
        return text;
    };
    ReportLayout layout;
    layout.HeadRule = TaxRepeat('-', 80);
    const QString heads[4] = {cells.TextMatrix(0, 1), cells.TextMatrix(0, 2), cells.TextMatrix(0, 5),
                              cells.TextMatrix(0, 6)};
    layout.Caption = line(cells.TextMatrix(0, 0), heads);
    const auto totals = [&file](const QString& label) {
        QString text = clsPrintFile::CPad(label, 16);
        for (int i = 0; i < 4; ++i)
            text += (i == 0 ? QString() : QStringLiteral(" ")) +
                    clsPrintFile::LPad(clsReportPrintFile::Amount(file.Totals[i]), 15);
        return text;
    };
    layout.TotalLine = totals;
    file.WriteColumnHead(layout);
    PrintRows(file, layout, [&](int r) {
        QString values[4];
        for (int i = 0; i < 4; ++i) {
            const double value = Number(r, printed[i]);
            values[i] = clsReportPrintFile::Amount(value);
            file.Totals[i] += value;
        }
        file.WriteLine(line(Cell(r, 0), values));
    });
    file.WriteLine(TaxBlanks(15) + TaxRepeat('-', 65));
    file.WriteLine(totals(QStringLiteral("Grand Total")));
    file.WriteLine(TaxBlanks(15) + TaxRepeat('=', 65));
    file.ClosePrintFile();
}

// ---- statutory form lists --------------------------------------------------------------------

void clsSalesTaxPrint::PrintFormOneOne()
{
    PrintForms(Scope::OneOne);
}

void clsSalesTaxPrint::PrintFormOneAll()
{
    PrintForms(Scope::OneAll);
}

void clsSalesTaxPrint::PrintFormAllOne()
{
    PrintForms(Scope::AllOne);
}

void clsSalesTaxPrint::PrintFormAllAll()
{
    PrintForms(Scope::AllAll);
}

void clsSalesTaxPrint::PrintForms(Scope scope)
{
    const bool oneParty = scope == Scope::OneOne || scope == Scope::OneAll;
    const bool oneForm = scope == Scope::OneOne || scope == Scope::AllOne;
    const int margin = scope == Scope::OneOne ? 10 : scope == Scope::OneAll ? 5 : 0;
    // Where the labels of the totals lines end (the amount follows 5 blanks later) and the
    // rule's length after the margin.
    const int labelEnd = scope == Scope::OneOne ? 44 : scope == Scope::OneAll ? 39 : scope == Scope::AllOne ? 59 : 54;
    const int ruleLength = scope == Scope::OneOne ? 55 : scope == Scope::OneAll ? 66 : 80;
    using P = clsPrintFile;
    // The fields of a line: serial, party, date, type, bill number, amount, form.
    struct Fields
    {
        QString serial, party, date, type, bill, amount, form;
    };
    const auto compose = [&](const Fields& f) {
        QString text = TaxBlanks(margin);
        if (oneParty) {
            text += P::LPad(f.serial, 5) + QLatin1Char(' ') + P::CPad(f.date, 10) + QLatin1Char(' ') +
                    P::CPad(f.type, 10) + QLatin1Char(' ') + P::CPad(f.bill, 10) + QLatin1Char(' ') +
                    P::LPad(f.amount, 15);
            if (scope == Scope::OneAll)
                text += QLatin1Char(' ') + P::RPad(f.form, 10);
            return text;
        }
        const int partyWidth = scope == Scope::AllOne ? 35 : 30;
        text += P::LPad(f.serial, 3) + QLatin1Char(' ') + P::Fit(f.party, partyWidth) + QLatin1Char(' ') +
                P::CPad(f.date, 10) + QLatin1Char(' ') + P::CPad(f.type, 4) + QLatin1Char(' ') + P::CPad(f.bill, 7) +
                QLatin1Char(' ') + P::LPad(f.amount, 15);
        if (scope == Scope::AllAll)
            text += QLatin1Char(' ') + P::CPad(f.form, 4);
        return text;
    };
    clsReportPrintFile file(FileName, WindowName, kTaxTotals);
    OpenWithTitle(file, m_sheet.from, m_sheet.to);
    const QString boldOn = TaxCode(&clsConstants::P_FONT_BOLD_ON);
    const QString boldOff = TaxCode(&clsConstants::P_FONT_BOLD_OFF);
    int headLines = 3;
    if (oneParty) {
        file.WriteLine(TaxBlanks(margin) + QStringLiteral("Party Name : ") + boldOn + TaxPrintable(m_sheet.itemName) +
                       boldOff);
        ++headLines;
    }
    if (oneForm) {
        file.WriteLine(TaxBlanks(margin) + QStringLiteral("Form  Name : ") + boldOn + TaxPrintable(m_sheet.formName) +
                       boldOff);
        ++headLines;
    }
    ReportLayout layout;
    layout.HeadRule = TaxBlanks(margin) + TaxRepeat('-', ruleLength);
    const bool allParties = !oneParty;
    layout.Caption = compose({allParties ? QStringLiteral("SNo") : QStringLiteral("S.No."), QStringLiteral("Party Name"),
                              QStringLiteral("Date"), QStringLiteral("Type"),
                              allParties ? QStringLiteral("Bill No") : QStringLiteral("Bill No."),
                              QStringLiteral("Amount"), QStringLiteral("Form")});
    const auto totals = [&file, labelEnd](const QString& label) {
        return TaxBlanks(labelEnd - int(label.size())) + label + TaxBlanks(5) +
               P::LPad(clsReportPrintFile::Amount(file.Totals[0]), 15);
    };
    layout.TotalLine = totals;
    file.WriteColumnHead(layout, false);
    file.LineCount += headLines;
    PrintRows(file, layout, [&](int r) {
        QString text = compose({QString::number(r) + QLatin1Char('.'), Cell(r, 0), Cell(r, 3), Cell(r, 2),
                                Cell(r, 1), Cell(r, 4), Cell(r, 5)});
        if (allParties && r < int(m_sheet.bold.size()) && m_sheet.bold[size_t(r)])
            text = boldOn + text + boldOff;
        file.WriteLine(text);
        file.Totals[0] += Number(r, 4);
    });
    file.WriteLine(layout.HeadRule);
    file.WriteLine(totals(QStringLiteral("Grand Total")));
    file.WriteLine(TaxBlanks(labelEnd + 1) + TaxRepeat('=', 20));
    file.ClosePrintFile();
}
