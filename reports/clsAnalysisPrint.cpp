/*
 * Prints the sales, purchase and issue-receipt analyses from a table of layouts. LayoutOf turns an
 * analysis key into a layout, and Print looks up its entry in kApSpecs, which gives the fields,
 * the rule width and the position of the totals. ApLine builds both the heading and the rows from
 * the same field list, which keeps them in step. Print adds running totals for the page breaks,
 * while the closing totals line comes ready made from the sheet.
 */
#include "clsAnalysisPrint.h"

#include "clsConstants.h"
#include "clsDataManager.h"
#include "clsReportPrintFile.h"
#include "clsString.h"

namespace {

using Layout = clsAnalysisPrint::Layout;

// A field of a heading or row line: the blanks before it, the grid column it prints, its
// widths in the heading and in the rows, its alignment ('L' left, 'R' right, 'C' centre),
// whether a longer text is cut there, and its heading (null: the grid's heading of the
// column).
struct ApField
{
    int gap;
    int column;
    // The two widths may differ within a field as long as the whole line agrees. In PartySummary
    // the headings take 12 and 4 where the rows take 10 and 6, and both lines come to 80.
    int headWidth;
    int rowWidth;
    char align;
    bool headCut;
    bool rowCut;
    const char* heading;
};

// The totals fields are set so that the totals end under their columns. For ItemBills with a label
// of nine characters, 42 + 9 + 2 blanks + 9 for the quantity = 62, the end of the Qty. field, and
// 3 + 15 more end at 80 with the amount. A changed field width therefore means new indents too.
struct ApSpec
{
    Layout layout;
    int rule;
    std::vector<ApField> fields;
    bool quantity;     // a running quantity total besides the amount
    int totalsIndent;  // blanks before the label of a totals line
    int quantityGap;   // blanks between the two totals
    bool boldMarked;   // marked rows print bold
};

// clang-format off
const ApSpec kApSpecs[] = {
    {Layout::ItemBills, 80,
     {{0, 0, 10, 10, 'C', false, false, "Date"}, {2, 1, 4, 4, 'C', false, false, "Type"},
      {2, 2, 30, 30, 'L', true, true, "Particulars"}, {1, 3, 6, 6, 'C', false, false, "BillNo"},
      {1, 4, 6, 6, 'R', false, false, "Qty."}, {1, 5, 6, 6, 'R', true, true, "Unit"},
      {1, 6, 10, 10, 'R', false, false, "Amount"}},
     true, 42, 3, true},
    {Layout::SummaryDetail, 80,
     {{0, 0, 26, 26, 'L', true, true, nullptr}, {1, 2, 7, 7, 'R', false, false, "SaleQty"},
      {1, 3, 7, 7, 'R', false, false, "RetQty"}, {1, 4, 7, 7, 'R', false, false, "NetQty."},
      {1, 5, 9, 9, 'R', true, false, nullptr}, {1, 6, 8, 8, 'R', true, false, nullptr},
      {1, 7, 10, 10, 'R', true, false, nullptr}},
     true, 30, 15, false},
    {Layout::SummaryPercent, 80,
     {{0, 0, 40, 40, 'L', true, true, nullptr}, {1, 4, 10, 10, 'R', false, false, nullptr},
      {1, 7, 14, 14, 'R', false, false, nullptr}, {1, 10, 6, 6, 'R', false, false, "%Qty"},
      {1, 11, 6, 6, 'R', false, false, "%Amt"}},
     true, 31, 0, false},
    {Layout::PartyBills, 35,
     {{0, 0, 10, 10, 'C', false, false, "Date"}, {2, 1, 10, 10, 'C', false, false, "Bill/VchNo"},
      {2, 2, 10, 10, 'R', false, false, "Amount"}},
     false, 8, 0, false},
    {Layout::PartySummary, 80,
     {{0, 0, 35, 35, 'L', true, true, nullptr}, {1, 1, 10, 10, 'R', true, false, nullptr},
      {1, 2, 12, 10, 'R', true, false, nullptr}, {1, 3, 15, 15, 'R', true, false, nullptr},
      {1, 6, 4, 6, 'R', true, true, nullptr}},
     false, 47, 0, false},
    {Layout::ItemPartyBills, 80,
     {{0, 0, 10, 10, 'C', false, false, "Date"}, {2, 1, 4, 4, 'C', false, false, "Type"},
      {2, 3, 6, 6, 'C', false, false, "BillNo"}, {1, 4, 6, 6, 'R', false, false, "Qty."},
      {1, 5, 6, 6, 'R', true, true, "Unit"}, {1, 6, 10, 10, 'R', false, false, "Amount"}},
     true, 11, 3, true},
};
// clang-format on

const ApSpec& ApSpecOf(Layout layout)
{
    for (const ApSpec& spec : kApSpecs)
        if (spec.layout == layout)
            return spec;
    // A layout without an entry falls back to the first one, ItemBills, so the reference returned
    // is valid in any case.
    return kApSpecs[0];
}

QString ApPad(const QString& text, int width, char align, bool cut)
{
    const clsString& s = DataManager().String1();
    // Trimmed first, so that blanks around a grid text neither shift its alignment nor use up the
    // width.
    const QString t = text.trimmed();
    const QString blank = QStringLiteral(" ");
    switch (align) {
    case 'R': return s.LPad(t, width, blank, cut);
    case 'C': return s.CPad(t, width, blank, blank, cut);
    default: return s.RPad(t, width, blank, cut);
    }
}

// The heading line, or a row line of the cells.
QString ApLine(const ApSpec& spec, const QStringList& cells, bool heading, const QStringList& headings)
{
    QString line;
    // QStringList::value gives an empty string for a column that is not there, so a short row
    // prints blank fields and the later columns keep their places.
    for (const ApField& f : spec.fields) {
        line += QString(f.gap, QLatin1Char(' '));
        if (heading)
            line += ApPad(f.heading ? QString::fromLatin1(f.heading) : headings.value(f.column), f.headWidth, f.align,
                          f.headCut);
        else
            line += ApPad(cells.value(f.column), f.rowWidth, f.align, f.rowCut);
    }
    return line;
}

} // namespace

std::optional<Layout> clsAnalysisPrint::LayoutOf(const QString& key, bool oneMaster, bool percent)
{
    // The three prefixes are six characters long, so the rest of the key starts at position 6. A
    // key with another prefix or an unknown ending gets no layout.
    const QString prefix = key.left(6);
    if (prefix != QLatin1String("SALES_") && prefix != QLatin1String("PURCH_") && prefix != QLatin1String("ISRCT_"))
        return std::nullopt;
    const QString suffix = key.mid(6);
    // The percent choice affects the item summaries alone; the party and bill layouts ignore it.
    // SALES_ITEM_WISE gives ItemBills for one master, and otherwise SummaryPercent or
    // SummaryDetail.
    const Layout summary = percent ? Layout::SummaryPercent : Layout::SummaryDetail;
    if (suffix == QLatin1String("ITEM_WISE"))
        return oneMaster ? Layout::ItemBills : summary;
    if (suffix == QLatin1String("PARTY_WISE"))
        return oneMaster ? Layout::PartyBills : Layout::PartySummary;
    if (suffix == QLatin1String("PARTY_GROUP_WISE"))
        return Layout::PartySummary;
    if (suffix == QLatin1String("ONE_ITEM_ONE_PARTY"))
        return Layout::ItemPartyBills;
    static const char* const summaries[] = {"ITEM_GROUP_WISE",    "ONE_PARTY_ALL_ITEM",     "ONE_PARTY_GROUP_ITEM",
                                            "ONE_PARTY_ALL_GROUP", "ONE_ITEM_ALL_PARTY",    "ONE_ITEM_GROUP_PARTY",
                                            "ONE_ITEM_ALL_GROUP",  "ONE_GROUP_ALL_ITEM",    "GROUP_PARTY_GROUP_ITEM",
                                            "ONE_GROUP_ALL_PARTY", "GROUP_ITEM_GROUP_PARTY"};
    for (const char* s : summaries)
        if (suffix == QLatin1String(s))
            return summary;
    return std::nullopt;
}

QString clsAnalysisPrint::TitleOf(const QString& key)
{
    if (key.startsWith(QLatin1String("SALES_")))
        return QStringLiteral("SALES ANALYSIS");
    if (key.startsWith(QLatin1String("PURCH_")))
        return QStringLiteral("PURCHASE ANALYSIS");
    // Any key with neither prefix gets this title, so a key should have passed LayoutOf first.
    return QStringLiteral("ISSUE-RECEIPT ANALYSIS");
}

void clsAnalysisPrint::Print(Layout layout, const Sheet& sheet, const PrintOptions& given)
{
    const ApSpec& spec = ApSpecOf(layout);
    const clsConstants& codes = DataManager().Constants();
    const QString boldOn = clsPrintFile::Code(codes.P_FONT_BOLD_ON());
    const QString boldOff = clsPrintFile::Code(codes.P_FONT_BOLD_OFF());
    // The bold codes are joined before the padding, so their characters count towards the 44.
    const auto bold44 = [&](const QString& text) { return clsPrintFile::RPad(boldOn + text + boldOff, 44); };

    // The company heading is always written and the first page is page 1.
    PrintOptions options = given;
    options.PrintCompanyName = true;
    options.PrintAddress = true;
    options.PageNumberingFrom = 1;

    clsReportPrintFile file(FileName(), QStringLiteral("frmDisplayAnalysis"), 2);
    // The page length is checked before anything is written.
    if (!clsReportPrintFile::PageLengthFits(Reserve))
        file.PageFull(Reserve);
    file.OpenFile(options);
    file.WriteTitleBlock(options, sheet.from, sheet.to, false, clsReportPrintFile::NoPageLine);

    const QString page = clsPrintFile::RPad(QStringLiteral("Page : ") + QString::number(file.PageNo), 10);
    const QString pageField = options.PrintPageNumber ? page : QString();
    // The second subject belongs to the item and party layout in any case, but to the two
    // summaries only when the sheet asks for it.
    const bool second = layout == Layout::ItemPartyBills ||
                        ((layout == Layout::SummaryDetail || layout == Layout::SummaryPercent) && sheet.secondShown);
    QStringList subjects;
    if (layout == Layout::PartyBills)
        subjects << pageField << bold44(sheet.subject) << bold44(sheet.period);
    else
        subjects << bold44(sheet.subject) + pageField;
    if (second)
        subjects << bold44(sheet.secondSubject);
    for (const QString& line : subjects) {
        file.WriteLine(line);
        ++file.LineCount;
    }

    ReportLayout frame;
    frame.HeadRule = QString(spec.rule, QLatin1Char('-'));
    frame.Caption = ApLine(spec, {}, true, sheet.headings);
    frame.PageLine = sheet.subject + QStringLiteral(" : ( ") + sheet.period + QStringLiteral(" )");
    if (second)
        frame.SecondPageLine = sheet.secondSubject;
    // Called at a page break, so it reads the totals as they stand then. Layouts without a
    // quantity leave Totals[0] at 0 and do not print it.
    frame.TotalLine = [&](const QString& label) {
        QString line = QString(spec.totalsIndent, QLatin1Char(' ')) + label + QStringLiteral("  ");
        if (spec.quantity)
            line += clsPrintFile::LPad(clsReportPrintFile::Amount(file.Totals[0]), 9) +
                    QString(spec.quantityGap, QLatin1Char(' '));
        return line + clsPrintFile::LPad(clsReportPrintFile::Amount(file.Totals[1]), 15);
    };
    file.WriteColumnHead(frame);

    for (const Row& row : sheet.rows) {
        // Tested before the row is added, so the carried totals cover just the rows already
        // printed, and no break follows the last row.
        if (file.PageFull(Reserve))
            file.BreakPage(options, frame, sheet.from, sheet.to);
        const QString line = ApLine(spec, row.cells, false, sheet.headings);
        // The codes go around the finished line, after the padding, so that they take no width
        // from the fields.
        file.WriteLine(spec.boldMarked && row.marked ? boldOn + line + boldOff : line);
        if (spec.quantity)
            file.Totals[0] += row.quantity;
        file.Totals[1] += row.amount;
        ++file.LineCount;
    }
    // Written for a sheet without rows as well, which then shows the heading, the sheet's totals
    // and the closing rule.
    file.WriteEnd(frame, {boldOn + sheet.totals + boldOff}, QString(spec.rule, QLatin1Char('=')));
}
