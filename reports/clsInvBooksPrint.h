#pragma once
#include "IPrintRows.h"
#include "clsAccBooksPrint.h"

#include <QDate>
#include <QString>
#include <functional>

class clsReportPrintFile;

// What the inventory books window hands its print layouts: the grid as it shows it (row 0 the
// headings, hidden rows, the current order), the numbers of the row model behind the cells
// (so that no total is read back from rounded text), the period and the book's own figures.
struct InvBooksPrintSource
{
    const IPrintRows* Rows = nullptr;
    // The number behind the cell of a grid row; 0 where the row holds none.
    std::function<double(int row, int col)> Amount;
    // The rows printed are 1 to DataRows - 1: the grid's totals row, when it has one, is left
    // out (the print adds up the rows it writes).
    int DataRows = 0;
    QDate StartingDate;
    QDate EndingDate;
    // The company's quantity decimals and format.
    int Decimals = 2;
    QString QtyFormat = QStringLiteral("0.00");
    // The ledgers: the item's stock before the period, the date of the first row (the
    // balancing period of the heading of further pages), whether the shade and size labels
    // are in use, and which of their columns (4 and 5) the grid shows.
    double OpeningBalance = 0;
    QDate FirstRowDate;
    bool LabelsApplied = false;
    bool LabelShown[2] = {false, false};
    // The item's ledger within a material centre: the centre named on further pages.
    bool WithinCentre = false;
    QString MCenterName;
    // The company name as the stock-transfer register names it on further pages: its print
    // name, or empty when it has none (the centre's name then follows the company's name).
    QString PrintName;
};

// The print layouts of the inventory books window, written into "InvBook.tmp" on the shared
// report print-file frame: the day book and the voucher registers, the stock ledger (also
// within a material centre), the material-centre register and the stock-transfer register.
// Lines are the grid's texts as shown; the totals are sums of the row model's numbers of the
// rows printed, quantities shown with the company's quantity decimals.
//
// A layout throws dvError when the file cannot be made or written, or when the page length
// leaves no room for rows; the earlier file then stays as it was and the caller previews or
// prints nothing.
class clsInvBooksPrint
{
public:
    static inline const QString FileName = QStringLiteral("InvBook.tmp");
    static constexpr const char* WindowName = "frmDisplayInventoryBooks";
    // The lines every layout keeps at the foot of a page for its closing lines.
    static constexpr int PageMargin = 4;

    enum Kind { DayBook, Register, Ledger, MCRegister, StockTransfer };

    clsInvBooksPrint(const BookPrintOptions& options, const InvBooksPrintSource& source);

    void Print(Kind kind);

    // The day book (dayBook true) and the registers; width: the rule lines' length.
    void PrintRegister(bool dayBook, int width = 95);
    void PrintLedger();
    void PrintMaterialCenterRegister(int width = 96);
    void PrintStockTransferRegister();

private:
    QString Cell(int row, int col) const;
    // A quantity total at the company's decimals; blankZero: zero as nothing.
    QString QtyTotal(double value, bool blankZero = false) const;
    void CheckPageLength() const;
    // The ledger's pieces.
    QString LedgerHeading() const;
    QString LedgerLine(int row) const;
    void LedgerNarration(clsReportPrintFile& file, int row) const;
    void LedgerPageBreak(clsReportPrintFile& file, const QString& heading);
    void LedgerHeadingBlock(clsReportPrintFile& file, const QString& heading);
    QString LedgerPeriod() const;
    // The title lines of a first page, each counted, without the page line.
    void FirstPageTitles(clsReportPrintFile& file) const;

    BookPrintOptions m_options;
    InvBooksPrintSource m_source;
    double m_in = 0;
    double m_out = 0;
    double m_amount = 0;
    // The last line built by the ledger: its rules take its length.
    QString m_lineBuffer;
    bool m_narrow = true;
};
