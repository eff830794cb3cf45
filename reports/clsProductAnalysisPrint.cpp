#include "clsProductAnalysisPrint.h"

#include "clsConstants.h"
#include "clsDataManager.h"
#include "clsReportPrintFile.h"
#include "dvError.h"

namespace {

const QString kPapFile = QStringLiteral("ProAnal.tmp");
const QString kPapWindow = QStringLiteral("frmDisplayProductAnalysis");
constexpr int kPapRuleWidth = 133;

// Right-aligned in the width and cut to it.
QString PapCell(const QString& text, int width)
{
    const QString t = text.trimmed();
    return t.size() > width ? t.left(width) : clsPrintFile::LPad(t, width);
}

QString PapRule()
{
    return QString(kPapRuleWidth, QLatin1Char('-'));
}

// The name and up to six figures of a line, one blank between.
QString PapLine(const QString& name, const QStringList& values)
{
    QString line = clsPrintFile::Fit(name.trimmed(), 40);
    for (int i = 0; i < values.size(); ++i)
        line += QLatin1Char(' ') + PapCell(values[i], i == 5 ? 10 : 15);
    return line;
}

// The lines of a row in the option's layout; `heading` gives the head's texts ("Total" over
// the totals column).
QStringList PapRowLines(const QStringList& cells, int option, bool heading)
{
    const auto at = [&](int column) { return column < cells.size() ? cells[column] : QString(); };
    const QString total1 = heading ? QStringLiteral("Total") : at(7);
    const QString total2 = heading ? QStringLiteral("Total") : at(9);
    const QStringList quantities{at(1), at(4), total1, at(10), at(13), at(16)};
    const QStringList amounts{at(3), at(6), total2, at(12), at(15), at(16)};
    switch (option) {
    case 1:
        return {PapLine(at(0), quantities),
                PapLine(QString(40, QLatin1Char(' ')),
                        {at(3), at(6), heading ? QString() : at(9), at(12), at(15)})};
    case 2:
        return {PapLine(at(0), quantities)};
    case 3:
        return {PapLine(at(0), amounts)};
    default:
        return {};
    }
}

} // namespace

QString clsProductAnalysisPrint::FilterLine(const Filter& first, const Filter& second)
{
    QString line;
    for (const Filter* f : {&first, &second})
        if (f->code != 0)
            line += f->caption + QStringLiteral(" : ") + clsPrintFile::Fit(f->name.trimmed(), 30);
    return line;
}

void clsProductAnalysisPrint::PrintQtyAmountReport(const Sheet& sheet, const PrintOptions& options, int option)
{
    const clsConstants& codes = DataManager().Constants();
    const QString boldOn = clsPrintFile::Code(codes.P_FONT_BOLD_ON());
    const QString boldOff = clsPrintFile::Code(codes.P_FONT_BOLD_OFF());
    const QString condenseOn = clsPrintFile::Code(codes.P_CONDENSE_ON());
    const QString condenseOff = clsPrintFile::Code(codes.P_CONDENSE_OFF());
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
        file.WriteLine(clsPrintFile::CPad(boldOn + options.SubTitle + boldOff, 84));
        ++file.LineCount;
    }
    for (const auto& [first, second] : sheet.filterLines) {
        const QString line = FilterLine(first, second);
        if (line.isEmpty())
            continue;
        file.WriteLine(line);
        ++file.LineCount;
    }
    const QString period = clsPrintFile::RPad(boldOn + QStringLiteral("From ") + from + QStringLiteral(" to ") + to + boldOff, 44);
    if (options.PrintPageNumber || options.PrintDateRange) {
        file.WriteLine(QString());
        QString line = options.PrintDateRange ? period : QString(40, QLatin1Char(' '));
        if (options.PrintPageNumber)
            line += clsPrintFile::LPad(QStringLiteral("Page No : ") + QString::number(file.PageNo), 40);
        else
            line = period;
        file.WriteLine(line);
        file.LineCount += 2;
    }
    const auto head = [&] {
        file.WriteLine(condenseOn + PapRule());
        for (const QString& line : PapRowLines(sheet.rows.front(), option, true))
            file.WriteLine(line);
        file.WriteLine(PapRule());
        file.LineCount += 4;
    };
    head();

    const int last = int(sheet.rows.size()) - 1;
    const auto shown = [&](int r) { return r >= int(sheet.hidden.size()) || !sheet.hidden[size_t(r)]; };
    for (int r = 1; r < last; ++r) {
        if (!shown(r))
            continue;
        const QStringList lines = PapRowLines(sheet.rows[size_t(r)], option, false);
        for (const QString& line : lines)
            file.WriteLine(line);
        file.LineCount += int(lines.size());
        if (!file.PageFull(Reserve))
            continue;
        bool more = false;
        for (int next = r + 1; next <= last && !more; ++next)
            more = shown(next);
        if (!more)
            continue;
        file.WriteLine(PapRule() + condenseOff);
        file.WritePageBreak(options, 80);
        QString heading = clsReportPrintFile::FurtherPageHeading(PrintOptions{options.ReportTitle, options.SubTitle,
                                                                              false, false, false, false, 1},
                                                                 sheet.from, sheet.to);
        if (options.PrintDateRange)
            heading += QStringLiteral(" - From ") + from + QStringLiteral(" to ") + to;
        if (!heading.isEmpty()) {
            file.WriteLine(boldOn + heading + boldOff);
            ++file.LineCount;
        }
        head();
    }
    file.WriteLine(PapRule());
    QStringList totals = PapRowLines(sheet.rows.back(), option, false);
    if (!totals.isEmpty()) {
        totals.front().prepend(boldOn);
        totals.back().append(boldOff);
    }
    for (const QString& line : totals)
        file.WriteLine(line);
    file.WriteLine(PapRule() + condenseOff);
    file.ClosePrintFile();
}
