#pragma once
#include "clsPrintFile.h"

#include <QDate>
#include <QString>
#include <functional>

class IPrintRows;
class clsReportPrintFile;

// The print layouts of the outstanding window, written into "Out.tmp" from its grid as shown:
// the amounts receivable and payable (one company, or the accounts with their company lines),
// the credit limit check, the ageing of receivables and payables, and the bill to bill detail
// of one party or of all. The cells give the texts; the amounts that are added up come from
// the row model as numbers (AmountOf), never from the texts.
//
// A layout throws dvError when the file cannot be written or the page length leaves no room
// for its rows (refuse such a print first with clsReportPrintFile::PageLengthFits(Reserve));
// the earlier "Out.tmp" then stays as it was, and the caller previews or prints nothing.
class clsOutstandingPrint
{
public:
    static inline const QString FileName = QStringLiteral("Out.tmp");

    // What the window shows beside its grid.
    struct Report
    {
        int FormType = 0; // 1 receivable, 2 payable, 3 bill to bill, 4 credit limit, 5 and 6 ageing
        QDate StartingDate;
        QDate EndingDate;
        qint32 AccountCode = 0;     // bill to bill: the party of a one-party report, else 0
        QString Flag;               // bill to bill: "PENDING" prints the narrow layout
        bool OverCompanies = false; // receivable and payable: the company column is shown
        bool PartyBalance = false;  // over companies: each account's last company line carries its sum
    };
    // The amount of a grid row's line in the row model, by the column it is shown in
    // (receivable: 2; bill to bill: the bill amount 3, the receipt 6 and the bill balance 7).
    using AmountOf = std::function<double(int row, int column)>;

    clsOutstandingPrint(const IPrintRows& grid, AmountOf amountOf, const PrintOptions& options,
                        const Report& report);

    // The lines each layout keeps at a page's end for its closing lines.
    static int Reserve(int formType);

    // The layout of the report kind; nothing is written for a kind without one.
    void Print();
    void PrintAmountReceivable();
    void PrintCreditLimit();
    void PrintAgeingAnalysis();
    void PrintBillToBill();

private:
    // Credit limit and ageing: a body in the pitch, columns laid out by widths, no totals.
    void PrintColumns(const QString& pitchOn, const QString& pitchOff, const std::vector<int>& widths,
                      int lastRow, bool totalsRow);
    QString ColumnLine(int row, const std::vector<int>& widths) const;
    void WriteUnderlinedTitle(clsReportPrintFile& file) const;

    const IPrintRows& m_grid;
    AmountOf m_amountOf;
    PrintOptions m_options;
    Report m_report;
};
