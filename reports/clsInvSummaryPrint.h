#pragma once
#include "clsPrintFile.h"

#include <QDate>
#include <QString>
#include <functional>

class IPrintRows;
class clsReportPrintFile;

// What the inventory summary window gives its print layouts: the grid as it shows it (row 0
// the headings, hidden rows, the current order), the numbers behind the cells (the row
// model, so that no total is read back from rounded text), the period, the item or group and
// the company's quantity decimals.
struct InvSummaryPrintSource
{
    const IPrintRows* Rows = nullptr;
    // The number behind the cell of a grid row; 0 where the row holds none.
    std::function<double(int row, int col)> Amount;
    QString ItemName;
    QDate StartingDate;
    QDate EndingDate;
    int Decimals = 0;
    // The monthly summary: the item's stock at the start of the year.
    double OpeningBalance = 0;
    // The item group summary: the price and value columns are shown.
    bool ShowValues = false;
};

// The print layouts of the inventory summary window, written into "InvSumm.tmp" on the
// shared report print-file frame: the daily balances, the daily, consolidated, monthly and
// item group summaries, and the daily sales and purchase calendars. Lines are the grid's
// texts as shown; carried, brought-down and grand totals come from the numbers behind them.
//
// A layout throws dvError when the file cannot be made or written; the earlier file then
// stays as it was and the caller previews or prints nothing.
class clsInvSummaryPrint
{
public:
    static inline const QString FileName = QStringLiteral("InvSumm.tmp");
    static constexpr const char* WindowName = "frmDisplayInventorySummary";

    // The summary kinds (FormType) that have a print layout.
    static bool HasLayout(int kind);
    // The lines a kind's page test keeps for the page's closing lines; 0 for the calendars,
    // which change pages after each quarter.
    static int PageMargin(int kind);

    clsInvSummaryPrint(const PrintOptions& options, const InvSummaryPrintSource& source);

    // The layout of the kind; nothing for a kind without one.
    void Print(int kind);

    void PrintDailyBalance();
    void PrintDailySummary();
    void PrintConsolidatedSummary();
    void PrintMonthlySummary();
    void PrintGroupSummary();
    void PrintDailySale();

private:
    QString Cell(int row, int col) const;
    // A quantity at the company's decimals, zero shown as zero.
    QString Qty(double value) const;
    // The number behind a cell at the quantity decimals.
    double QtyAt(int row, int col) const;
    void TitleBlock(clsReportPrintFile& file) const;
    // The company and page line of a further page, as the frame writes it; `nameOnly` is
    // the text of the line when page numbers are off.
    void PageLine(clsReportPrintFile& file, const QString& nameOnly) const;
    void FurtherHeading(clsReportPrintFile& file) const;

    void PrintDailySaleRow(clsReportPrintFile& file, int row);
    void PrintDailySaleMonthTotals(clsReportPrintFile& file);

    PrintOptions m_options;
    InvSummaryPrintSource m_source;
};
