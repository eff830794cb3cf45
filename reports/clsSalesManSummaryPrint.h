#pragma once
#include "clsPrintFile.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <array>
#include <vector>

// The print layout of the salesman summary, written into "SaleSumm.tmp": the company header,
// the titles, one 80-column line per row (name 25, quantity 15, amount 15, the two shares 10
// each), page breaks with the running totals carried and brought down ("Total C/O",
// "Total B/D") and "Grand Total". The rows come with their figures as numbers, so the totals
// are the sums of what was loaded, never of the rounded texts.
//
// The page test keeps the four lines of the page break (rule, carried totals, rule and the
// continuation line): a page length of four or less leaves no room for rows and
// is refused (clsReportPrintFile::PageLengthFits) before anything is written. A layout throws
// dvError when the file cannot be written; the earlier file then stays as it was.
class clsSalesManSummaryPrint
{
public:
    static inline const QString FileName = QStringLiteral("SaleSumm.tmp");
    static constexpr int PageMargin = 4;

    struct Line
    {
        std::array<QString, 5> Cells; // name, quantity, amount, quantity share, amount share
        double Quantity = 0;
        double Amount = 0;
    };

    // captions: the grid's five column headings; from, to: the report's period.
    clsSalesManSummaryPrint(const QStringList& captions, const std::vector<Line>& lines, const PrintOptions& options,
                            const QDate& from, const QDate& to);

    void PrintSalesManSummary();

    // The line of the five texts in the layout's columns (a longer text is written whole).
    static QString ColumnLine(const std::array<QString, 5>& cells);

private:
    QStringList m_captions;
    const std::vector<Line>& m_lines;
    PrintOptions m_options;
    QDate m_from;
    QDate m_to;
};
