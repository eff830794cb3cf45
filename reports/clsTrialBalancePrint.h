#pragma once
#include "clsPrintFile.h"

#include <QDate>
#include <QString>

class IPrintRows;
class clsReportPrintFile;

// The print layouts of the trial balance window, written into "Trial.tmp" from the rows its
// grid shows (columns 0 name, 1 debit, 2 credit, 4 kind; hidden rows are neither printed nor
// counted, and "Grp" rows, which repeat what their accounts carry, never add to the totals):
// the period trial balance with its groups in bold and their accounts indented,
// and the numbered lists as on a date, by account or by group. Each ends with the grand
// totals, the difference and the balanced line.
//
// A layout throws dvError when the file cannot be written; the earlier file then stays as it
// was, and the caller previews or prints nothing.
class clsTrialBalancePrint
{
public:
    static inline const QString FileName = QStringLiteral("Trial.tmp");
    // The page test keeps this many lines for the page's closing lines.
    static constexpr int PageMargin = 4;

    // from, to: the period of the window (the date range of the period layout); the as-on
    // layouts print `to` as their date.
    clsTrialBalancePrint(const IPrintRows& grid, const PrintOptions& options, const QDate& from, const QDate& to);

    void PrintPeriodTrial();
    void PrintAsOnTrialByAccount(const QString& title);
    void PrintAsOnTrialByGroup(const QString& title);

private:
    void PrintAsOn(const QString& title, const QString& nameCaption);
    // The grand totals, the difference with the balanced line, the rule of "=" and the close.
    void WriteClosingBlock(clsReportPrintFile& file, const QString& rule);
    static QString Total(double amount);
    QString TotalLine(const clsReportPrintFile& file, const QString& label) const;

    const IPrintRows& m_grid;
    PrintOptions m_options;
    QDate m_from;
    QDate m_to;
};
