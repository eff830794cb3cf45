#pragma once
#include "clsPrintFile.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>
#include <functional>

// What a report layout gives the frame for its column head and its page breaks.
struct ReportLayout
{
    // The printer code written before the first rule of every column head (P_CONDENSE_ON,
    // P_CPI12_ON; empty at normal pitch), and the one that switches back before a form feed.
    QString PitchOn;
    QString PitchOff;
    // The rule of the column head and its caption line.
    QString HeadRule;
    QString Caption;
    // A second caption line under the first, for heads of two lines.
    QString Caption2;
    // The rule around the carried and brought-down totals and before the end lines; the head
    // rule when empty.
    QString Rule;
    // "contd. on page N ..." is right-aligned in this many characters.
    int ContinuationWidth = 70;
    // The company and page line of a new page in its short form (see
    // clsPrintFile::WritePageBreak).
    bool ShortPageLine = false;
    // The carried ("Total c/o") or brought-down ("Total b/d") line of the running totals.
    std::function<QString(const QString& label)> TotalLine;
    // The labels of those two lines.
    QString CarriedLabel = QStringLiteral("Total c/o");
    QString BroughtLabel = QStringLiteral("Total b/d");
    // The date text of the further pages' heading in place of "( From dd-mm-yyyy to
    // dd-mm-yyyy )" (a report as on a date), when the options ask for the date range.
    QString DateRange;

    // ---- the statutory registers' page (the defaults keep the reports' page) -------------
    // Caption lines under Caption2, for heads of four lines.
    QStringList MoreCaptions;
    // The rule that closes the carried totals at the foot of a page (with its pitch switch);
    // the totals rule when empty.
    QString CarriedRule;
    // A register's page break: the pitch switch stands before "contd. on next page ..." only
    // (the numbered line has none); a new page begins with the company line (and its page
    // number) only when the company name is printed, then the register's title line.
    bool RegisterPage = false;
    // A register whose numbered continuation is padded at the head's pitch: "contd. on page N
    // ..." right-aligned in ContinuationWidth, then this pitch switch; the unnumbered line is
    // right-aligned in NextPageWidth (ContinuationWidth when 0) after PitchOff.
    QString NumberedPitchOff;
    int NextPageWidth = 0;
    // A boxed head closes with a rule of its own, crossed under its columns; the head rule
    // when empty.
    QString HeadRuleBelow;

    // ---- a report that heads its continuation pages itself --------------------------------
    // After "contd. on page N ..." its own line, left-aligned in 70 and followed by
    // "Page : N" in 10, and, when given, a second line left-aligned in 44: in place of the
    // company line and the heading of further pages (both counted).
    QString PageLine;
    QString SecondPageLine;

    const QString& TotalsRule() const { return Rule.isEmpty() ? HeadRule : Rule; }
    const QString& CarriedTotalsRule() const { return CarriedRule.isEmpty() ? TotalsRule() : CarriedRule; }
};

// How a layout's title block of the first page differs from the common one.
struct TitleBlockStyle
{
    // The title underlined too (still centred on 80).
    bool underlinedTitle = false;
    // The blanks before "Page : N", or clsReportPrintFile::NoPageLine.
    int pageIndent = 70;
    // The registers' title: written even when empty, the bold codes around the centred text.
    bool registerTitle = false;
    // A second sub-title under the first, bold and centred like it (nothing when empty).
    QString subHeading;
    // The date line in place of "( From dd-mm-yyyy to dd-mm-yyyy )", when the options ask for
    // the date range (a report as on a date).
    QString dateRange;
    // The underlined title switches bold off before the underline (else the underline first).
    bool boldClosedFirst = false;
};

// The print file of a report window ("AccBook.tmp", "Trial.tmp", "BalSheet.tmp") and the frame
// that all its text layouts share: the company header and print state set by OpenFile, the
// title block of the first page, the page test, the page break with carried and brought-down
// totals, the end lines and ClosePrintFile. The layouts write their own rows between.
//
//     clsReportPrintFile file(QStringLiteral("Trial.tmp"), QStringLiteral("frmDisplayTrialBalance"), 2);
//     file.OpenFile(options);                        // throws dvError when it cannot
//     file.WriteTitleBlock(options, from, to);
//     file.WriteColumnHead(layout);
//     for (each row) {
//         if (file.PageFull()) file.BreakPage(options, layout, from, to);
//         file.WriteLine(...); ++file.LineCount; file.Totals[0] += ...;
//     }
//     file.WriteEnd(layout, grandTotalLine, closingRule);   // rule, lines, ClosePrintFile
//
// Nothing replaces the old file until ClosePrintFile succeeds: a print that failed (any throw
// on the way) leaves the earlier file as it was, and its caller then shows or prints nothing.
class clsReportPrintFile : public clsPrintFile
{
public:
    // fileName: the window's print file in the program folder; windowName: the window named in
    // the error reports of its prints; totals: how many running totals its layouts keep.
    clsReportPrintFile(const QString& fileName, const QString& windowName, int totals);

    const QString& WindowName() const { return m_windowName; }

    // Opens the file for a new print: the line count at 0, the page number at
    // PageNumberingFrom, every total at 0, the serial number at 0 and the period empty; then
    // the company header. Throws dvError naming the window and "OpenFile" when the file cannot
    // be made. resetWithoutName: see clsPrintFile::WriteCompanyHeader.
    void OpenFile(const PrintOptions& options, bool resetWithoutName = true);
    // The last line (a form feed alone), the file put in place, the line count and page number
    // back to 0. Throws dvError when any write of the print failed; the old file then stays.
    void ClosePrintFile();

    // The title block of the first page: the report title and sub-title, bold and centred on 80
    // columns, the date range "( From dd-mm-yyyy to dd-mm-yyyy )" and the page line, each as
    // the options ask and each counted. underlinedTitle: the title underlined too (still
    // centred on 80); pageIndent: the blanks before "Page : N", or NoPageLine for layouts with
    // a page line of their own.
    static constexpr int NoPageLine = -1;
    void WriteTitleBlock(const PrintOptions& options, const QDate& from, const QDate& to,
                         bool underlinedTitle = false, int pageIndent = 70);
    void WriteTitleBlock(const PrintOptions& options, const QDate& from, const QDate& to, const TitleBlockStyle& style);
    // The column head: the pitch code and the rule, the caption lines, the rule; each line
    // counted unless `counted` is false.
    void WriteColumnHead(const ReportLayout& layout, bool counted = true);
    // The lines of that head.
    static int ColumnHeadLines(const ReportLayout& layout);

    // The page test made before every detail row: true when the lines counted have reached the
    // page length (read again at every test) less the margin kept for the closing lines.
    // Throws dvError when the page length leaves no room (see PageLengthFits).
    bool PageFull(int margin = 4) const;
    // The page break: rule, carried totals, rule, the continuation line ending the page, the
    // company and page line of the new page, the heading of further pages (with from and to
    // as its date range), the column head and the brought-down totals. The new page counts
    // every line it is given, so it holds as many lines as the page length.
    void BreakPage(const PrintOptions& options, const ReportLayout& layout, const QDate& from, const QDate& to);
    // The heading of every further page: the title and the sub-title joined by " : " (or
    // whichever is set) and the date range; empty when there is nothing to show.
    // dateRange: the date text in place of the period's.
    static QString FurtherPageHeading(const PrintOptions& options, const QDate& from, const QDate& to,
                                      const QString& dateRange = QString());
    // That heading in bold on a line of its own, counted once; nothing when it is empty. For
    // layouts that write their own page break around it.
    void WriteFurtherPageHeading(const PrintOptions& options, const QDate& from, const QDate& to,
                                 const QString& dateRange = QString());
    // A register's title line on further pages, counted once: the title in bold, followed by
    // "  : From dd-mm-yyyy to dd-mm-yyyy" when the options ask for the date range.
    void WriteRegisterTitleLine(const PrintOptions& options, const QDate& from, const QDate& to);

    // The end of a report (no page test): the rule, the end lines and the closing rule, then
    // ClosePrintFile.
    void WriteEnd(const ReportLayout& layout, const QStringList& endLines, const QString& closingRule);

    // True when the open company's page length leaves room for rows after `margin` lines; a
    // print is refused with PageLengthMessage otherwise.
    static bool PageLengthFits(int margin);
    static QString PageLengthMessage(int margin);

    // The date of a title or heading line, "dd-mm-yyyy".
    static QString DateText(const QDate& date);
    // An amount as the total lines print it: Indian digit grouping, two decimals, zero as
    // "0.00" (blankZero: as nothing).
    static QString Amount(double value, bool blankZero = false);
    // A balance as a grid cell holds it, figure and side together ("11453878.90Cr"), as printed:
    // one blank between them, as the screen shows it. Any other text as it is.
    static QString Sided(const QString& cell);

    // ---- the page frame of the lists without running totals (the query lists) -----------
    // After OpenFile: the title, bold and underlined, centred on 80; the sub-title, bold and
    // centred; then an empty line and the line of the period (bold, in 44 characters) and
    // "Page No : N" (right-aligned in 40), each as the options ask.
    void WriteListPageHead(const PrintOptions& options, const QString& period);
    // The page test after a row: full when the lines counted and two more reach the page
    // length, so a page of one or two lines ends after every row. A page length of 0 or less
    // never fills: the list prints without page breaks.
    bool ListPageFull() const;
    // The end of a full page: the page number moves on and the count starts again. When the
    // list goes on (`continues`: a later row is shown), the bottom rule, "contd. on page N ..."
    // or "contd. on next page ..." ending the page, the company and "Page : N" line of the new
    // page (the page number in pageWidth characters) and the bold title of further pages,
    // with " (" period ")" when the options ask for the date range; the layout then writes its
    // column block again. False when nothing was written.
    bool BreakListPage(const PrintOptions& options, bool continues, const QString& bottomRule, int pageWidth,
                       const QString& period);

    // The running totals of the window's layouts, the row serial number and the balancing
    // period; OpenFile resets them.
    QList<double> Totals;
    int Serial = 0;
    QString Period;

private:
    void WriteRegisterPageBreak(const PrintOptions& options, const ReportLayout& layout);

    QString m_windowName;
    int m_totals;
};
