/*
 * Writes column reports as text pages for the printer, with headings, page breaks and totals
 * carried from page to page. OpenFile sets the counters and writes the company header; the title
 * block and column head then add their lines to LineCount, which PageFull and ListPageFull compare
 * with the page length. BreakPage closes a page with its carried totals and opens the next with
 * the same totals brought forward, while BreakListPage does the simpler break of a plain list.
 * WriteLine and LineCount are separate, so whoever writes a line that takes room on the page must
 * also count it. WriteEnd writes the last rules and closes the file.
 */
#include "clsReportPrintFile.h"

#include <QRegularExpression>

#include "clsConstants.h"
#include "clsDataManager.h"
#include "clsString.h"
#include "dvError.h"

// A negative number of totals is taken as 0, since it becomes the size of the Totals list.
clsReportPrintFile::clsReportPrintFile(const QString& fileName, const QString& windowName, int totals)
    : clsPrintFile(fileName), m_windowName(windowName), m_totals(totals < 0 ? 0 : totals)
{
    Totals = QList<double>(m_totals, 0.0);
}

void clsReportPrintFile::OpenFile(const PrintOptions& options, bool resetWithoutName)
{
    if (!Open())
        throw dvError(dvErr::PathFileAccess, QStringLiteral("Path/File access error: %1 cannot be made").arg(Path()),
                      m_windowName + QStringLiteral(".OpenFile"));
    // All running values start afresh, so one object can write several reports in turn. They are
    // set before the company header, so that nothing the header does to them is lost.
    LineCount = 0;
    PageNo = options.PageNumberingFrom;
    Totals = QList<double>(m_totals, 0.0);
    Serial = 0;
    Period.clear();
    WriteCompanyHeader(options, resetWithoutName);
}

void clsReportPrintFile::ClosePrintFile()
{
    LineCount = 0;
    PageNo = 0;
    WriteLine(DataManager().Constants().P_FORM_FEED());
    // A failed close is thrown as an error, because the report on disk may then be incomplete and
    // must not pass for a finished one.
    if (!Close())
        throw dvError(dvErr::PathFileAccess,
                      QStringLiteral("Path/File access error: %1 could not be written").arg(Path()),
                      m_windowName + QStringLiteral(".ClosePrintFile"));
}

QString clsReportPrintFile::DateText(const QDate& date)
{
    return date.toString(QStringLiteral("dd-MM-yyyy"));
}

QString clsReportPrintFile::Amount(double value, bool blankZero)
{
    return DataManager().String1().ChangeInThousand(value, 2, blankZero);
}

void clsReportPrintFile::WriteTitleBlock(const PrintOptions& options, const QDate& from, const QDate& to,
                                         bool underlinedTitle, int pageIndent)
{
    TitleBlockStyle style;
    style.underlinedTitle = underlinedTitle;
    style.pageIndent = pageIndent;
    WriteTitleBlock(options, from, to, style);
}

void clsReportPrintFile::WriteTitleBlock(const PrintOptions& options, const QDate& from, const QDate& to,
                                         const TitleBlockStyle& style)
{
    const bool underlinedTitle = style.underlinedTitle;
    const int pageIndent = style.pageIndent;
    const clsConstants& codes = DataManager().Constants();
    const QString boldOn = Code(codes.P_FONT_BOLD_ON());
    const QString boldOff = Code(codes.P_FONT_BOLD_OFF());
    // The width 84 holds the four characters of the bold codes: the text is centred on 80.
    const auto centred = [&](const QString& text) {
        WriteLine(CPad(boldOn + text + boldOff, 84));
        ++LineCount;
    };
    // A register title is written even when it is empty. The bold codes stand outside the padding
    // here, so the width is the plain 80 and not 84.
    if (style.registerTitle) {
        WriteLine(boldOn + CPad(options.ReportTitle, 80) + boldOff);
        ++LineCount;
    } else if (!options.ReportTitle.isEmpty() && underlinedTitle) {
        // The ten characters of the codes: the title stays centred on 80.
        const QString underlineOff = Code(codes.P_FONT_UNDERLINE_OFF());
        WriteLine(CPad(boldOn + Code(codes.P_FONT_UNDERLINE_ON()) + options.ReportTitle
                           + (style.boldClosedFirst ? boldOff + underlineOff : underlineOff + boldOff),
                       90));
        ++LineCount;
    } else if (!options.ReportTitle.isEmpty()) {
        centred(options.ReportTitle);
    }
    if (!options.SubTitle.isEmpty())
        centred(options.SubTitle);
    if (!style.subHeading.isEmpty())
        centred(style.subHeading);
    // A date text supplied by the style takes the place of the one built from the two dates.
    // Neither is printed unless the options ask for a date range.
    if (options.PrintDateRange && !style.dateRange.isEmpty())
        centred(style.dateRange);
    else if (options.PrintDateRange)
        centred(QStringLiteral("( From ") + DateText(from) + QStringLiteral(" to ") + DateText(to)
                + QStringLiteral(" )"));
    // NoPageLine is a marker and not an indent, so it must be ruled out before pageIndent is used
    // as a number of blanks.
    if (pageIndent != NoPageLine && options.PrintPageNumber) {
        WriteLine(QString(pageIndent, QLatin1Char(' ')) + RPad(QStringLiteral("Page : ") + QString::number(PageNo), 10));
        ++LineCount;
    }
}

// The pitch code goes in front of the upper rule and so applies to the whole head. With counted
// false the lines are written but LineCount stays as it was.
void clsReportPrintFile::WriteColumnHead(const ReportLayout& layout, bool counted)
{
    WriteLine(layout.PitchOn + layout.HeadRule);
    WriteLine(layout.Caption);
    if (!layout.Caption2.isEmpty())
        WriteLine(layout.Caption2);
    for (const QString& caption : layout.MoreCaptions)
        WriteLine(caption);
    WriteLine(layout.HeadRuleBelow.isEmpty() ? layout.HeadRule : layout.HeadRuleBelow);
    if (counted)
        LineCount += ColumnHeadLines(layout);
}

int clsReportPrintFile::ColumnHeadLines(const ReportLayout& layout)
{
    // The 3 are the upper rule, the caption and the lower rule. A second caption and two more make
    // 3 + 1 + 2 = 6. This must stay in step with what WriteColumnHead writes, or pages break at
    // the wrong line.
    return 3 + (layout.Caption2.isEmpty() ? 0 : 1) + int(layout.MoreCaptions.size());
}

bool clsReportPrintFile::PageLengthFits(int margin)
{
    // The same condition under which PageFull does not throw, so a report can ask before it starts
    // writing.
    return LinePerPage() > margin;
}

QString clsReportPrintFile::PageLengthMessage(int margin)
{
    return QStringLiteral("The page length of %1 lines leaves no room for this report."
                          "\nSet Lines Per Page above %2 in the general settings and print again.")
        .arg(LinePerPage())
        .arg(margin);
}

bool clsReportPrintFile::PageFull(int margin) const
{
    const int room = LinePerPage() - margin;
    // Without this test a margin equal to the page length would divide by zero below, and a larger
    // one would give a negative room.
    if (room <= 0)
        throw dvError(dvErr::InvalidProcedureCall, PageLengthMessage(margin), m_windowName);
    // The whole-number division is 0 until the room is used up: with 72 lines and a margin of 10
    // the room is 62, so 61 lines give false and 62 give true.
    return LineCount / room != 0;
}

// Puts title, subtitle and period on one line, where the first page uses a line for each, for
// example "Ledger : Cash" followed by the dates. It is empty when there are no titles and no date
// range is wanted.
QString clsReportPrintFile::FurtherPageHeading(const PrintOptions& options, const QDate& from, const QDate& to,
                                               const QString& dateRange)
{
    QString heading;
    if (!options.ReportTitle.isEmpty() && !options.SubTitle.isEmpty())
        heading = options.ReportTitle + QStringLiteral(" : ") + options.SubTitle;
    else if (!options.ReportTitle.isEmpty())
        heading = options.ReportTitle;
    else
        heading = options.SubTitle;
    if (options.PrintDateRange && !dateRange.isEmpty())
        heading += QLatin1Char(' ') + dateRange;
    else if (options.PrintDateRange)
        heading += QStringLiteral(" ( From ") + DateText(from) + QStringLiteral(" to ") + DateText(to)
                   + QStringLiteral(" )");
    return heading;
}

void clsReportPrintFile::BreakPage(const PrintOptions& options, const ReportLayout& layout, const QDate& from,
                                   const QDate& to)
{
    // These closing lines are not counted, since the count starts again on the new page. The
    // totals behind TotalLine must already include the last row written.
    WriteLine(layout.TotalsRule());
    WriteLine(layout.TotalLine(layout.CarriedLabel));
    WriteLine(layout.CarriedTotalsRule());
    // The page number moves on and the count starts again with the new page's first line.
    if (layout.RegisterPage) {
        WriteRegisterPageBreak(options, layout);
        WriteRegisterTitleLine(options, from, to);
    } else if (!layout.PageLine.isEmpty()) {
        WriteContinuation(layout.ContinuationWidth, layout.PitchOff);
        // PageNo is read after the continuation line, so this shows the number of the new page.
        // The widths 70 and 10 fill the 80 columns.
        WriteLine(RPad(layout.PageLine, 70) + RPad(QStringLiteral("Page : ") + QString::number(PageNo), 10));
        ++LineCount;
        if (!layout.SecondPageLine.isEmpty()) {
            WriteLine(RPad(layout.SecondPageLine, 44));
            ++LineCount;
        }
    } else {
        WritePageBreak(options, layout.ContinuationWidth, layout.PitchOff, 10, layout.ShortPageLine);
        WriteFurtherPageHeading(options, from, to, layout.DateRange);
    }
    WriteColumnHead(layout);
    // No row comes between the carried and the brought line, so both stand for the same totals
    // under different labels. This line does take room on the new page and is counted.
    WriteLine(layout.TotalLine(layout.BroughtLabel));
    ++LineCount;
}

void clsReportPrintFile::WriteRegisterPageBreak(const PrintOptions& options, const ReportLayout& layout)
{
    if (options.PrintPageNumber) {
        WriteContinuation(layout.ContinuationWidth, layout.NumberedPitchOff);
    } else {
        // This branch does not call WriteContinuation, so it moves the page number and restarts
        // the count itself. The number has to advance even though it is not printed.
        ++PageNo;
        LineCount = 0;
        // The form feed is part of the continuation text, so the page ends with that line. A
        // NextPageWidth of 0 or less falls back to the ordinary continuation width.
        WriteLine(layout.PitchOff +
                  LPad(QStringLiteral("contd. on next page ..."),
                       layout.NextPageWidth > 0 ? layout.NextPageWidth : layout.ContinuationWidth) +
                  Code(DataManager().Constants().P_FORM_FEED()));
    }
    if (!options.PrintCompanyName)
        return;
    if (options.PrintPageNumber)
        WriteLine(RPad(CompanyName(), 70) + RPad(QStringLiteral("Page : ") + QString::number(PageNo), 10));
    else
        WriteLine(RPad(CompanyName(), 80));
    ++LineCount;
}

void clsReportPrintFile::WriteRegisterTitleLine(const PrintOptions& options, const QDate& from, const QDate& to)
{
    const clsConstants& codes = DataManager().Constants();
    const QString boldOn = Code(codes.P_FONT_BOLD_ON());
    const QString boldOff = Code(codes.P_FONT_BOLD_OFF());
    // The bold codes are inside the padding and take four characters, hence 84 for 80 visible
    // columns.
    if (options.PrintDateRange)
        WriteLine(RPad(boldOn + options.ReportTitle + QStringLiteral("  : From ") + DateText(from) +
                           QStringLiteral(" to ") + DateText(to) + boldOff,
                       84));
    else
        WriteLine(RPad(boldOn + options.ReportTitle, 80) + boldOff);
    ++LineCount;
}

void clsReportPrintFile::WriteFurtherPageHeading(const PrintOptions& options, const QDate& from, const QDate& to,
                                                 const QString& dateRange)
{
    const clsConstants& codes = DataManager().Constants();
    const QString heading = FurtherPageHeading(options, from, to, dateRange);
    // An empty heading is skipped altogether, so no blank bold line is printed or counted.
    if (!heading.isEmpty()) {
        WriteLine(Code(codes.P_FONT_BOLD_ON()) + heading + Code(codes.P_FONT_BOLD_OFF()));
        ++LineCount;
    }
}

void clsReportPrintFile::WriteEnd(const ReportLayout& layout, const QStringList& endLines, const QString& closingRule)
{
    WriteLine(layout.TotalsRule());
    for (const QString& line : endLines)
        WriteLine(line);
    WriteLine(closingRule);
    // Closes the file as well, so nothing can be written after WriteEnd, and a failed close is
    // thrown from here.
    ClosePrintFile();
}

void clsReportPrintFile::WriteListPageHead(const PrintOptions& options, const QString& period)
{
    const clsConstants& codes = DataManager().Constants();
    const QString boldOn = Code(codes.P_FONT_BOLD_ON());
    const QString boldOff = Code(codes.P_FONT_BOLD_OFF());
    // The widths hold the printer codes: the texts stand centred on 80.
    if (!options.ReportTitle.isEmpty()) {
        // Printable sees only the title text; the printer codes are added afterwards and so do not
        // pass through it.
        WriteLine(CPad(boldOn + Code(codes.P_FONT_UNDERLINE_ON()) + Printable(options.ReportTitle)
                           + Code(codes.P_FONT_UNDERLINE_OFF()) + boldOff,
                       90));
        ++LineCount;
    }
    if (!options.SubTitle.isEmpty()) {
        WriteLine(CPad(boldOn + Printable(options.SubTitle) + boldOff, 84));
        ++LineCount;
    }
    // Forty visible columns plus the four characters of the bold codes. With the 40 columns of the
    // page number the line is 80 wide.
    const QString shownPeriod = RPad(boldOn + period + boldOff, 44);
    if (options.PrintPageNumber) {
        WriteLine(QString());
        // Without a date range 40 blanks stand in for the period, so the page number keeps its
        // place at the right edge.
        WriteLine((options.PrintDateRange ? shownPeriod : QString(40, QLatin1Char(' ')))
                  + LPad(QStringLiteral("Page No : ") + QString::number(PageNo), 40));
        LineCount += 2;
    } else if (options.PrintDateRange) {
        WriteLine(QString());
        WriteLine(shownPeriod);
        LineCount += 2;
    }
}

bool clsReportPrintFile::ListPageFull() const
{
    const int length = LinePerPage();
    // Reports the page full while two lines are still free: at a length of 60 it turns true at 58
    // lines. A length of 0 or less means the list is not broken into pages.
    return length > 0 && LineCount + 2 >= length;
}

bool clsReportPrintFile::BreakListPage(const PrintOptions& options, bool continues, const QString& bottomRule,
                                       int pageWidth, const QString& period)
{
    // When nothing follows, only the counters move on and nothing is written; false tells the
    // caller that no new page was begun on paper.
    if (!continues) {
        ++PageNo;
        LineCount = 0;
        return false;
    }
    WriteLine(bottomRule);
    WritePageBreak(options, 80, QString(), pageWidth);
    QString title;
    // The titles are made printable before they are tested, so the joining colon depends on the
    // text that will really be printed.
    const QString reportTitle = Printable(options.ReportTitle);
    const QString subTitle = Printable(options.SubTitle);
    if (!reportTitle.isEmpty() && !subTitle.isEmpty())
        title = reportTitle + QStringLiteral(" : ") + subTitle;
    else
        title = reportTitle.isEmpty() ? subTitle : reportTitle;
    if (options.PrintDateRange)
        title += QStringLiteral(" (") + period + QStringLiteral(")");
    if (!title.isEmpty()) {
        const clsConstants& codes = DataManager().Constants();
        WriteLine(Code(codes.P_FONT_BOLD_ON()) + title + Code(codes.P_FONT_BOLD_OFF()));
        ++LineCount;
    }
    // True means that the new page and its title are written. The column head is not written here,
    // so it is left to the caller.
    return true;
}

QString clsReportPrintFile::Sided(const QString& cell)
{
    // Only a Dr or Cr at the very end and directly after a digit matches: "1,250.00Dr" becomes
    // "1,250.00 Dr", while a cell that already has the space stays unchanged. Being static, the
    // pattern is built once.
    static const QRegularExpression glued(QStringLiteral("(\\d)(Dr|Cr)$"));
    QString text = cell;
    return text.replace(glued, QStringLiteral("\\1 \\2"));
}
