#pragma once
#include "clsPrintFile.h"

#include <QDate>
#include <QString>
#include <functional>
#include <memory>

class IPrintRows;
class clsReportPrintFile;
class clsReportRow;
struct ReportLayout;

// What the account summary window hands its print layouts: the rows as its grid shows them
// (texts, hidden rows, the rows selected under Ctrl+S), the line of the row model behind each
// grid row (the amounts the totals add up), the period and the monthly summary's opening
// balance caption.
struct AccSummaryPrintSource
{
    const IPrintRows* Rows = nullptr;
    // The model line of a grid row; null for a row without one (its amounts count 0).
    std::function<const clsReportRow*(int gridRow)> Line;
    QDate StartingDate;
    QDate EndingDate;
    QString OpeningCaption;
};

// The print layouts of the account summaries, each writing the whole of "AccSumm.tmp" from the
// summary shown: the group balance (summary kinds 8 and 10), the daily balances (1), the daily
// summary (2), the monthly summary (3), the consolidated summary (4), the transaction summary
// (5) and the calendar of daily sales or purchases (21, 22). Cells are printed as the grid
// shows them; totals add the amounts of the row model, at two decimals as shown.
//
// A layout throws dvError when the file cannot be written (the earlier file then stays as it
// was) and when the page length leaves no room for rows: check PageReserve against
// clsReportPrintFile::PageLengthFits before printing.
class clsAccSummaryPrint
{
public:
    static constexpr const char* FileName = "AccSumm.tmp";
    static constexpr const char* WindowName = "frmDisplayACCOUNTSummary";

    clsAccSummaryPrint(const PrintOptions& options, const AccSummaryPrintSource& source);
    ~clsAccSummaryPrint();

    // Whether the summary kind has a print layout.
    static bool HasLayout(int formType);
    // The lines a layout keeps at the foot of a page (the page length must be above it); 0 for
    // a layout without a page test.
    static int PageReserve(int formType);

    // Runs the layout of the summary kind; nothing for a kind without one.
    void Print(int formType);

    void PrintGroupBalance();
    void PrintDailyBalances();
    void PrintDailySummary();
    void PrintConsolidatedSummary();
    void PrintMonthlySummary();
    void PrintDailySale();
    void PrintTransactionSummary();

private:
    // The totalled layouts of the daily and consolidated summaries: one frame, their columns.
    void PrintTotalled(const ReportLayout& layout, const QString& grandTotalPrefix, const QString& closingRule);
    // Whether a row is printed: under Ctrl+S the selected rows; otherwise every row, or every
    // shown row when skipHidden.
    bool Printed(int row, bool skipHidden) const;
    // The amount of a grid row's column, at two decimals.
    double AmountOf(int row, int column) const;
    // Whether a calendar row is a month's last row (the month's total in column 0).
    bool IsMonthEnd(int row) const;
    // A page break without carried totals: the bottom lines, the continuation line, the new
    // page's first line and heading, and the column head again (counted).
    void BreakPlain(const ReportLayout& layout, const QStringList& bottomLines);
    void PrintDailySaleRow(int row);
    void PrintDailySaleSummary();

    PrintOptions m_options;
    AccSummaryPrintSource m_source;
    std::unique_ptr<clsReportPrintFile> m_file;
};
