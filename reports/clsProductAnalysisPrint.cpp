/*
 * Writes the product analysis views as text tables into "ProAnal.tmp". Each public method only
 * describes its table, as a PapLayout with a function that turns a row's cells into print lines,
 * and PapWrite does the writing for all of them. In the sheet's rows the first is the heading, the
 * last the totals and those between are the body. Lines are counted by hand in the file's
 * LineCount beside the writes, and ListPageFull decides after each body row whether the page ends.
 */
#include "clsProductAnalysisPrint.h"

#include "clsConstants.h"
#include "clsDataManager.h"
#include "clsReportPrintFile.h"
#include "dvError.h"

#include <functional>
#include <vector>

namespace {

const QString kPapFile = QStringLiteral("ProAnal.tmp");
const QString kPapWindow = QStringLiteral("frmDisplayProductAnalysis");

// Right-aligned in the width and cut to it.
QString PapCell(const QString& text, int width)
{
    const QString t = text.trimmed();
    return t.size() > width ? t.left(width) : clsPrintFile::LPad(t, width);
}

// A table line: the name left in 40, then each cell right in its width, one blank between;
// every cell cut to its width.
QString PapLine(const QString& name, const std::vector<std::pair<QString, int>>& cells)
{
    QString line = clsPrintFile::Fit(name.trimmed(), 40);
    for (const auto& [text, width] : cells)
        line += QLatin1Char(' ') + PapCell(text, width);
    return line;
}

// What the three views' prints differ in; the frame around the table is one.
struct PapLayout
{
    int ruleWidth;
    // The two rules plus the heading lines: 4 for a heading of two lines, 3 for one.
    int headCount;       // lines the table head counts
    bool filterLines;    // the filter lines under the titles
    bool skipHidden;     // rows hidden on screen are left out (and no page ends for them alone)
    bool boldTotals;
    // The lines of a row (heading: the texts of row 0).
    std::function<QStringList(const QStringList& cells, bool heading)> rowLines;
};

// A row shorter than the layout expects prints blanks instead of being read past its end.
QString PapAt(const QStringList& cells, int column)
{
    return column < cells.size() ? cells[column] : QString();
}

// Declared ahead of its body, as the public methods between the two unnamed namespaces call it.
void PapWrite(const clsProductAnalysisPrint::Sheet& sheet, const PrintOptions& options, const PapLayout& layout);

} // namespace

// A filter with code 0 is not set and adds nothing. When neither is set the line is empty, and
// PapWrite then leaves it out.
QString clsProductAnalysisPrint::FilterLine(const Filter& first, const Filter& second)
{
    QString line;
    for (const Filter* f : {&first, &second})
        if (f->code != 0)
            line += f->caption + QStringLiteral(" : ") + clsPrintFile::Fit(f->name.trimmed(), 30);
    return line;
}

// Option 1 prints quantities with the amounts on a second line, 2 quantities alone, 3 amounts
// alone. Another option yields no lines for any row, which PapWrite has to allow for in the
// totals.
void clsProductAnalysisPrint::PrintQtyAmountReport(const Sheet& sheet, const PrintOptions& options, int option)
{
    const auto lines = [option](const QStringList& cells, bool heading) -> QStringList {
        const auto at = [&](int column) { return PapAt(cells, column); };
        // The head names the total columns "Total" whatever the grid calls them.
        const QString total1 = heading ? QStringLiteral("Total") : at(7);
        const QString total2 = heading ? QStringLiteral("Total") : at(9);
        const std::vector<std::pair<QString, int>> quantities{{at(1), 15},  {at(4), 15},  {total1, 15},
                                                              {at(10), 15}, {at(13), 15}, {at(16), 10}};
        const std::vector<std::pair<QString, int>> amounts{{at(3), 15},  {at(6), 15},  {total2, 15},
                                                           {at(12), 15}, {at(15), 15}, {at(16), 10}};
        switch (option) {
        case 1:
            // The second heading line leaves its total blank, since the line above already says
            // "Total"; body and totals rows print column 9 there.
            return {PapLine(at(0), quantities),
                    PapLine(QString(), {{at(3), 15}, {at(6), 15}, {heading ? QString() : at(9), 15}, {at(12), 15},
                                        {at(15), 15}})};
        case 2:
            return {PapLine(at(0), quantities)};
        case 3:
            return {PapLine(at(0), amounts)};
        default:
            return {};
        }
    };
    PapWrite(sheet, options, {133, 4, true, true, true, lines});
}

// The tables hold pairs of grid column and print width. With the name's 40 and a blank before each
// cell, the first one adds up to 40 + 85 + 9 = 134, the width of the rule, so a changed width
// needs the rule changed too.
void clsProductAnalysisPrint::PrintStockAnalysis(const Sheet& sheet, const PrintOptions& options, int choice)
{
    // Choice 1 "With Opening/Purchase", any other "With Total Stock".
    static const int opening[][2] = {{1, 10}, {2, 9}, {4, 10}, {5, 9}, {10, 10}, {11, 9}, {13, 10}, {14, 9}, {16, 9}};
    static const int total[][2] = {{7, 10}, {8, 9}, {10, 10}, {11, 9}, {13, 10}, {14, 9}, {16, 9}};
    const auto lines = [choice](const QStringList& cells, bool) -> QStringList {
        std::vector<std::pair<QString, int>> out;
        if (choice == 1)
            for (const auto& c : opening)
                out.emplace_back(PapAt(cells, c[0]), c[1]);
        else
            for (const auto& c : total)
                out.emplace_back(PapAt(cells, c[0]), c[1]);
        return {PapLine(PapAt(cells, 0), out)};
    };
    PapWrite(sheet, options, {134, 3, false, false, true, lines});
}

// The first line fills the rule exactly: 40 for the name, 86 for the cells and 7 blanks make 133.
// The second line puts columns 9, 12 and 15 under 7, 10 and 13.
void clsProductAnalysisPrint::PrintProfitView(const Sheet& sheet, const PrintOptions& options)
{
    const auto lines = [](const QStringList& cells, bool) -> QStringList {
        const auto at = [&](int column) { return PapAt(cells, column); };
        return {PapLine(at(0), {{at(7), 15}, {at(10), 15}, {at(13), 15}, {at(19), 14}, {at(20), 13}, {at(21), 7},
                                {at(16), 7}}),
                PapLine(QString(), {{at(9), 15}, {at(12), 15}, {at(15), 15}})};
    };
    PapWrite(sheet, options, {133, 4, true, false, false, lines});
}

namespace {

// Runs from titles, filters and period through the table head and body to the totals. Whatever is
// written before or within the body must also be added to LineCount, or the pages would end at the
// wrong place.
void PapWrite(const clsProductAnalysisPrint::Sheet& sheet, const PrintOptions& options, const PapLayout& layout)
{
    const clsConstants& codes = DataManager().Constants();
    const QString boldOn = clsPrintFile::Code(codes.P_FONT_BOLD_ON());
    const QString boldOff = clsPrintFile::Code(codes.P_FONT_BOLD_OFF());
    const QString condenseOn = clsPrintFile::Code(codes.P_CONDENSE_ON());
    const QString condenseOff = clsPrintFile::Code(codes.P_CONDENSE_OFF());
    const QString rule(layout.ruleWidth, QLatin1Char('-'));
    // Heading and totals must be two separate rows, as front and back are read as such below. The
    // check stands before the file is opened; exactly two rows pass and print a table without a
    // body.
    if (sheet.rows.size() < 2)
        throw dvError(5, QStringLiteral("No Data Found for Print"), kPapWindow);
    const QString from = clsReportPrintFile::DateText(sheet.from);
    const QString to = clsReportPrintFile::DateText(sheet.to);

    clsReportPrintFile file(kPapFile, kPapWindow, 0);
    file.OpenFile(options);
    if (!options.ReportTitle.isEmpty()) {
        // The ten characters of the codes keep the title centred on 80.
        file.WriteLine(clsPrintFile::CPad(boldOn + clsPrintFile::Code(codes.P_FONT_UNDERLINE_ON()) + options.ReportTitle
                                              + clsPrintFile::Code(codes.P_FONT_UNDERLINE_OFF()) + boldOff,
                                          90));
        ++file.LineCount;
    }
    if (!options.SubTitle.isEmpty()) {
        // Centred on 80 like the title: 84 less the four characters of the bold codes.
        file.WriteLine(clsPrintFile::CPad(boldOn + options.SubTitle + boldOff, 84));
        ++file.LineCount;
    }
    if (layout.filterLines) {
        for (const auto& [first, second] : sheet.filterLines) {
            const QString line = clsProductAnalysisPrint::FilterLine(first, second);
            if (line.isEmpty())
                continue;
            file.WriteLine(line);
            ++file.LineCount;
        }
    }
    // The four code characters make the page field end in column 80 either way.
    const QString period =
        clsPrintFile::RPad(boldOn + QStringLiteral("From ") + from + QStringLiteral(" to ") + to + boldOff, 44);
    // The empty line and the field line make the two counted below; with both options off neither
    // is written.
    if (options.PrintPageNumber || options.PrintDateRange) {
        file.WriteLine(QString());
        if (options.PrintPageNumber)
            file.WriteLine((options.PrintDateRange ? period : QString(40, QLatin1Char(' ')))
                           + clsPrintFile::LPad(QStringLiteral("Page No : ") + QString::number(file.PageNo), 40));
        else
            file.WriteLine(period);
        file.LineCount += 2;
    }
    // Used for every page. It switches condensed print on each time, because the rule that closes
    // a page switches it off and the titles are written in normal pitch.
    const auto head = [&] {
        file.WriteLine(condenseOn + rule);
        for (const QString& line : layout.rowLines(sheet.rows.front(), true))
            file.WriteLine(line);
        file.WriteLine(rule);
        file.LineCount += layout.headCount;
    };
    head();

    const int last = int(sheet.rows.size()) - 1;
    // A row beyond the end of the hidden list counts as shown, so an empty list hides nothing.
    const auto shown = [&](int r) {
        return !layout.skipHidden || r >= int(sheet.hidden.size()) || !sheet.hidden[size_t(r)];
    };
    // Starts after the heading and stops before the totals, which are written on their own.
    for (int r = 1; r < last; ++r) {
        if (!shown(r))
            continue;
        const QStringList lines = layout.rowLines(sheet.rows[size_t(r)], false);
        for (const QString& line : lines)
            file.WriteLine(line);
        file.LineCount += int(lines.size());
        // Asked only once all lines of a row are out, so a row of two lines is never split between
        // pages.
        if (!file.ListPageFull())
            continue;
        // Looks for a row still to be shown, the totals row included, so that a page is not ended
        // for hidden rows alone.
        bool more = false;
        for (int next = r + 1; next <= last && !more; ++next)
            more = shown(next);
        if (!more)
            continue;
        // Closes the table on this page and leaves condensed print before the break and the
        // heading that follows.
        file.WriteLine(rule + condenseOff);
        file.WritePageBreak(options, 80);
        // The options passed here carry the titles with the switches off; the period is added
        // below in its own wording.
        QString heading = clsReportPrintFile::FurtherPageHeading(
            PrintOptions{options.ReportTitle, options.SubTitle, false, false, false, false, 1}, sheet.from, sheet.to);
        if (options.PrintDateRange)
            heading += QStringLiteral(" - From ") + from + QStringLiteral(" to ") + to;
        if (!heading.isEmpty()) {
            file.WriteLine(boldOn + heading + boldOff);
            ++file.LineCount;
        }
        head();
    }
    // The closing lines are not counted, as no page check comes after them.
    file.WriteLine(rule);
    QStringList totals = layout.rowLines(sheet.rows.back(), false);
    // Bold goes on before the first totals line and off after the last, so it spans both lines of
    // a two-line row. The codes are added after the cells are laid out and so take no width from
    // them. The check for an empty list protects front and back.
    if (layout.boldTotals && !totals.isEmpty()) {
        totals.front().prepend(boldOn);
        totals.back().append(boldOff);
    }
    for (const QString& line : totals)
        file.WriteLine(line);
    file.WriteLine(rule + condenseOff);
    file.ClosePrintFile();
}

} // namespace
