#include "clsVATRegisterPrint.h"

#include "clsCompany.h"
#include "clsConfigFeatureSalesTax.h"
#include "clsConstants.h"
#include "clsDataManager.h"
#include "clsReportPrintFile.h"
#include "clsReportRows.h"
#include "clsString.h"
#include "dvError.h"

#include <cmath>

namespace {

using Group = clsVATRegisterPrint::Group;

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

// "#0.00": two decimals, no grouping, never "-0.00".
QString VatPlain(double value)
{
    QString text = clsString::FormatFixed(value, 2);
    if (text == QLatin1String("-0.00"))
        text = QStringLiteral("0.00");
    return text;
}

QString VatGrouped(double value)
{
    return clsReportPrintFile::Amount(value);
}

// Typed text as the printer may take it: a control character (which the printer would obey)
// prints as a blank.
QString VatPrintable(const QString& text)
{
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
    const auto salesTax = CompanyObject().ConfigSalesTax();
    return salesTax ? VatPrintable(salesTax->TinNumber()) : QString();
}

// The optional groups of the registers by rate, from the exempted column on, and the total tax
// that ends every line. ratesLine3: the third heading line of the other rates.
std::vector<Group> VatRateGroups(int exempted, bool purchase, const QString& ratesLine3)
{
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
    groups.push_back({exempted + 11, {10}, {QStringLiteral("     Total"), QStringLiteral("       Tax"), {}, {}}, true});
    return groups;
}

} // namespace

clsVATRegisterPrint::clsVATRegisterPrint(const Sheet& sheet, const PrintOptions& options)
    : m_sheet(sheet), m_options(options)
{}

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
    if (row < 0 || row >= int(m_sheet.lines.size()) || !m_sheet.lines[size_t(row)])
        return 0;
    return m_sheet.lines[size_t(row)]->Amount(col);
}

double clsVATRegisterPrint::ColumnSum(int col) const
{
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
    for (size_t i = 0; i < group.widths.size(); ++i)
        if (ColumnSum(group.column + int(i)) != 0)
            return true;
    return false;
}

QString clsVATRegisterPrint::Cell(int row, int col) const
{
    return m_sheet.cells ? VatPrintable(m_sheet.cells->TextMatrix(row, col)) : QString();
}

void clsVATRegisterPrint::WriteDealerLines(clsReportPrintFile& file, int tinLabelWidth) const
{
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
    return clsPrintFile::LPad(Cell(row, 0), 5) + clsPrintFile::CPad(Cell(row, 1), 10) + VatBlanks(1) +
           clsPrintFile::RPad(Cell(row, 2), 10) + VatBlanks(1) + clsPrintFile::Fit(Cell(row, 3), nameWidth) +
           clsPrintFile::CPad(Cell(row, 4), tinWidth);
}

void clsVATRegisterPrint::PrintBody(clsReportPrintFile& file, const Body& body) const
{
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
    for (int i = 2; i < 4; ++i)
        if (!body.heads[i].isNull())
            layout.MoreCaptions << body.heads[i];
    layout.CarriedRule = rule + (body.carriedPitch.isNull() ? body.pitchOff : body.carriedPitch);
    layout.ContinuationWidth = body.continuationWidth;
    layout.RegisterPage = true;
    layout.NumberedPitchOff = body.numberedPitchOff;
    layout.NextPageWidth = body.nextPageWidth;
    layout.BroughtDownLines = body.furtherHeadCount;
    layout.TotalLine = [&](const QString& label) { return body.totals(file, label); };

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
    file.LineCount += body.headCount;

    const std::vector<int> rows = DataRows();
    if (rows.empty())
        file.WriteLine(VatBlanks(3) + NoRowsLine);
    for (int r : rows) {
        if (file.PageFull(Reserve))
            file.BreakPage(m_options, layout, m_sheet.from, m_sheet.to);
        // A row may take more than one line.
        for (const QString& line : body.detail(r).split(QLatin1Char('\n'))) {
            file.WriteLine(line);
            ++file.LineCount;
        }
        for (int c = body.firstTotal; c <= body.lastTotal; ++c)
            file.Totals[c - body.firstTotal] += Amount(r, c);
    }
    file.WriteLine(rule);
    file.WriteLine(body.totals(file, QStringLiteral("Grand Total")));
    file.WriteLine((body.closingRule.isEmpty() ? VatRepeat('=', width) : body.closingRule) + body.pitchOff);
}

void clsVATRegisterPrint::WriteDeclaration(clsReportPrintFile& file, bool twelvePitch) const
{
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

void clsVATRegisterPrint::PrintByGroups(bool monthly)
{
    const QString& key = m_sheet.formType;
    const bool purchase = monthly ? key.startsWith(QLatin1String("VAT_PURCH_"))
                                  : key == QLatin1String("VAT_PURCHASE_REGISTER");
    // The monthly register begins with its period column; the register by rate with the
    // invoice's columns and its gross amount.
    const int exempted = monthly ? 1 : 6;
    const int firstTotal = monthly ? 1 : 5;
    const int lastTotal = exempted + 11;
    std::vector<Group> groups = VatRateGroups(
        exempted, purchase, monthly ? QStringLiteral("            Rates     ") : QStringLiteral("            Rates"));
    std::vector<const Group*> shown;
    for (const Group& group : groups)
        if (Present(group))
            shown.push_back(&group);

    QString heads[4];
    if (monthly) {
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
    const int width = int(heads[0].size());
    // The monthly register's pitch follows its width; the register by rate is condensed.
    body.pitchOn = VatCode(&clsConstants::P_CONDENSE_ON);
    body.pitchOff = VatCode(&clsConstants::P_CONDENSE_OFF);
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
    body.totals = [&](const clsReportPrintFile& file, const QString& label) {
        QString text;
        if (monthly)
            text = label == QLatin1String("Grand Total") ? boldOn + label : VatBlanks(2) + boldOn + label;
        else
            text = label == QLatin1String("Grand Total") ? boldOn + VatBlanks(3) + label + VatBlanks(59)
                                                         : VatBlanks(3) + boldOn + label + VatBlanks(61);
        if (!monthly)
            text += clsPrintFile::LPad(VatPlain(file.Totals[0]), 15);
        for (const Group* group : shown)
            for (size_t i = 0; i < group->widths.size(); ++i)
                text += clsPrintFile::LPad(VatPlain(file.Totals[group->column + int(i) - firstTotal]), group->widths[i]);
        return text + boldOff;
    };
    body.detail = [&](int r) {
        QString text = monthly ? clsPrintFile::RPad(Cell(r, 0), 11) : VoucherFields(r, 12) + clsPrintFile::LPad(Cell(r, 5), 15);
        for (const Group* group : shown)
            for (size_t i = 0; i < group->widths.size(); ++i)
                text += clsPrintFile::LPad(Cell(r, group->column + int(i)), group->widths[i]);
        return text;
    };

    clsReportPrintFile file(FileName, WindowName, 13);
    PrintBody(file, body);
    WriteDeclaration(file, width <= 136);
    file.ClosePrintFile();
}

// ---- Form 8 part II -------------------------------------------------------------------------

void clsVATRegisterPrint::PrintVATSalesRegister82()
{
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
    body.firstTotal = 5;
    body.lastTotal = 11;
    body.totals = [&](const clsReportPrintFile& file, const QString& label) {
        QString text = VatBlanks(3) + label + VatBlanks(label == QLatin1String("Grand Total") ? 62 : 64);
        for (const auto& [col, w] : amounts)
            text += clsPrintFile::LPad(VatGrouped(file.Totals[col - 5]), w);
        return text;
    };
    body.detail = [&](int r) {
        QString text = VoucherFields(r, 15);
        for (const auto& [col, w] : amounts)
            text += clsPrintFile::LPad(Cell(r, col), w);
        return text;
    };

    clsReportPrintFile file(FileName, WindowName, 13);
    PrintBody(file, body);
    file.WriteLine(QString());
    file.WriteLine(clsPrintFile::RPad(QStringLiteral("Place ..........."), 48) +
                   clsPrintFile::LPad(QStringLiteral("Signature"), 48));
    file.WriteLine(clsPrintFile::RPad(QStringLiteral("Date  ..........."), 48));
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
    const QString b25 = VatBlanks(25);
    std::vector<Group> buckets{
        {6, {15, 10}, {QStringLiteral("             VAT 1%      "), b25, b25, QStringLiteral("       Amount       Tax  ")}},
        {8, {15, 10}, {QStringLiteral("              VAT 4%     "), b25, b25, QStringLiteral("        Amount      Tax  ")}},
        {10, {15, 10}, {QStringLiteral("           VAT 12.5%     "), b25, b25, QStringLiteral("        Amount      Tax  ")}},
        {12, {15, 10},
         {QStringLiteral("          Taxable at     "), QStringLiteral("           other VAT     "),
          QStringLiteral("             Rates       "), QStringLiteral("        Amount      Tax  ")}}};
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
    const int width = int(body.heads[0].size());
    body.pitchOn = VatCode(&clsConstants::P_CONDENSE_ON);
    body.pitchOff = VatCode(&clsConstants::P_CONDENSE_OFF);
    body.continuationWidth = 86;
    body.tinLabelWidth = 5;
    body.firstTotal = 5;
    body.lastTotal = 14;
    body.totals = [&](const clsReportPrintFile& file, const QString& label) {
        QString text = VatBlanks(3) + label + VatBlanks(label == QLatin1String("Grand Total") ? 63 : 65) +
                       clsPrintFile::LPad(VatGrouped(file.Totals[0]), 15);
        for (const Group* bucket : shown)
            for (size_t i = 0; i < bucket->widths.size(); ++i)
                text += clsPrintFile::LPad(VatGrouped(file.Totals[bucket->column + int(i) - 5]), bucket->widths[i]);
        return text + clsPrintFile::LPad(VatGrouped(file.Totals[9]), 15);
    };
    body.detail = [&](int r) {
        QString text = VoucherFields(r, 15, 35) + clsPrintFile::LPad(Cell(r, 5), 15);
        for (const Group* bucket : shown)
            for (size_t i = 0; i < bucket->widths.size(); ++i)
                text += clsPrintFile::LPad(Cell(r, bucket->column + int(i)), bucket->widths[i]);
        return text + clsPrintFile::LPad(Cell(r, 14), 15);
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
    body.furtherHeadCount = 6;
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
    SetListPage(body, 128, 9, 7);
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
    if (m_options.PrintCompanyName)
        file.WriteLine(clsPrintFile::LPad(QStringLiteral("Name ") + boldOn + VatCompanyName() + boldOff, 84));
    file.WriteLine(QString());
    file.WriteLine(clsPrintFile::LPad(QStringLiteral("Status with seal "), 80));
    file.ClosePrintFile();
}

// ---- the sales return register (Form VAT-12) ------------------------------------------------

void clsVATRegisterPrint::PrintVATSalesReturn()
{
    const QString boldOn = VatCode(&clsConstants::P_FONT_BOLD_ON);
    const QString boldOff = VatCode(&clsConstants::P_FONT_BOLD_OFF);
    const QString bar = QStringLiteral("|");
    Body body;
    // Each return beside the sale it came back from, boxed.
    body.heads[0] = bar + VatBlanks(3) + bar +
                    clsPrintFile::CPad(QStringLiteral("Details of sales out of which sales return is made"), 86) + bar +
                    clsPrintFile::CPad(QStringLiteral("Deatils of sales return"), 43) + bar;
    body.heads[1] = QStringLiteral("| S +-------+----------+------------------------------+-------------+------------+---------"
                                   "+---------+----------+------------+---------|");
    body.heads[2] = QStringLiteral("|No.|  VAT  |   Date   |       To Whom Issued         |Name of Goods|   Amount   |   Tax   "
                                   "|Return by|   Date   |   Amount   |   Tax   |");
    body.heads[3] = QStringLiteral("|   |Invoice|          |                              |             |            |         "
                                   "|ChallanNo|          |            |         |");
    SetListPage(body, 136, 10, 10);
    body.headRule = QStringLiteral("+---+--------------------------------------------------------------------------------------"
                                   "+-------------------------------------------+");
    body.headRuleBelow = QStringLiteral("+---+-------+----------+------------------------------+-------------+------------"
                                        "+---------+---------+----------+------------+---------+");
    body.totalsRule = QStringLiteral("+") + VatRepeat('-', 134) + QStringLiteral("+");
    body.closingRule = body.totalsRule;
    // The four heads, their two rules and the brought-down totals on a further page.
    body.furtherHeadCount = 7;
    body.dealerLines = [&](clsReportPrintFile& file) {
        file.WriteLine(clsPrintFile::RPad(QStringLiteral("1. Name of the Dealer "), 25) + boldOn + VatCompanyName() + boldOff);
        file.WriteLine(clsPrintFile::RPad(QStringLiteral("2. Registration No.(TIN) "), 25) + boldOn + VatTinNumber() +
                       boldOff);
        file.WriteLine(QString());
    };
    // Totals[0], [1] the sale's amount and tax; [4], [5] the return's.
    body.totals = [&](const clsReportPrintFile& file, const QString& label) {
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
        return VatBlanks(3) + label + VatBlanks(label == QLatin1String("Grand Total") ? 62 : 64) +
               clsPrintFile::LPad(VatGrouped(file.Totals[0]), 14) + VatBlanks(1) +
               clsPrintFile::LPad(VatGrouped(file.Totals[1]), 14) + VatBlanks(1) +
               clsPrintFile::LPad(VatGrouped(file.Totals[2]), 10) + VatBlanks(1) +
               clsPrintFile::LPad(VatGrouped(file.Totals[3]), 14);
    };
    body.detail = [&](int r) {
        const QString tin = Cell(r, 4).trimmed();
        // A TIN longer than its 12 columns goes on a line of its own under its heading.
        const bool twoLines = tin.size() > 12;
        QString text = clsPrintFile::LPad(Cell(r, 0), 4) + VatBlanks(1) + clsPrintFile::CPad(Cell(r, 1), 10) +
                       VatBlanks(1) + clsPrintFile::CPad(Cell(r, 2), 10) + VatBlanks(1);
        text += twoLines ? clsPrintFile::Fit(Cell(r, 3), 48)
                         : clsPrintFile::Fit(Cell(r, 3), 35) + VatBlanks(1) + clsPrintFile::CPad(tin, 12);
        text += VatBlanks(1) + clsPrintFile::LPad(Cell(r, 5), 14) + VatBlanks(1) + clsPrintFile::LPad(Cell(r, 6), 14) +
                VatBlanks(1) + clsPrintFile::LPad(Cell(r, 7), 10) + VatBlanks(1) + clsPrintFile::LPad(Cell(r, 8), 14);
        if (twoLines)
            text += QLatin1Char('\n') + VatBlanks(63) + clsPrintFile::CPad(tin, 12);
        return text;
    };

    clsReportPrintFile file(FileName, WindowName, 13);
    PrintBody(file, body);
    file.WriteLine(QString());
    file.WriteLine(boldOn + clsPrintFile::CPad(QStringLiteral("DECLARATION"), 80) + boldOff);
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
