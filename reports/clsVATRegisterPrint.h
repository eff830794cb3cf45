#pragma once
#include "IPrintRows.h"
#include "clsPrintFile.h"

#include <QDate>
#include <QString>
#include <functional>
#include <vector>

class clsReportPrintFile;
class clsReportRow;
struct ReportLayout;

// The print layouts of the VAT report window, written into "VAT.tmp": the registers by rate
// (Form 8 part I and the purchase register), the monthly and daily registers and the Form 8
// part II register. Each prints the texts the grid shows, row by row in the grid's order, and
// takes every total from the numbers behind the cells, so a printed total always equals the
// window's. An amount column whose total is zero over the register is left out; a rate is
// printed when its amount or its tax adds up to something. Amounts are never cut: a wide one
// widens its line. A register without rows prints its heading and a line saying so.
//
// A layout throws dvError when the file cannot be written or the page length leaves no room;
// the earlier file then stays as it was, and the caller previews or prints nothing.
class clsVATRegisterPrint
{
public:
    static inline const QString FileName = QStringLiteral("VAT.tmp");
    static inline const QString WindowName = QStringLiteral("frmDisplayVATReport");
    // Lines a page keeps free below the rows.
    static constexpr int Reserve = 4;
    static inline const QString NoRowsLine = QStringLiteral("No entries in this register for the period.");

    // The grid as the layouts read it.
    struct Sheet
    {
        // Every cell as shown (heading rows first, the totals row last).
        const IPrintRows* cells = nullptr;
        // Per grid row: the line of the row model behind it (null for a heading row). The rows
        // printed are the entry lines; a totals line is never printed as a row.
        std::vector<const clsReportRow*> lines;
        // The report key, the period and the options' second sub-title.
        QString formType;
        QDate from;
        QDate to;
        QString subHeading;
    };

    clsVATRegisterPrint(const Sheet& sheet, const PrintOptions& options);

    // VAT_SALES_REGISTER_8 and VAT_PURCHASE_REGISTER.
    void PrintVATRateRegister();
    // VAT_SALES_DETAIL_MONTHLY/DAILY and VAT_PURCH_DETAIL_MONTHLY/DAILY.
    void PrintVATMonthDaily();
    // VAT_SALES_REGISTER_82.
    void PrintVATSalesRegister82();
    // VAT_SALES_REGISTER_9 and VAT_SALES_REGISTER_91.
    void PrintVATSalesRegister9();
    // VAT_PURCHASE_REGISTER_1 and VAT_PURCHASE_REGISTER_2.
    void PrintVATReport1();
    // GJ_201A and GJ_201B.
    void PrintVATReport_GJ201();
    // VAT_RETURN_12.
    void PrintVATSalesReturn();
    // VAT_RETURN_10: the four pages of the quarterly return from the return's 101 rows (the
    // page breaks are the form's own). Throws dvError when the rows are not the whole return.
    void PrintVATReturn10();

    // The column groups a register leaves out or prints, from the exempted column on; public
    // for the window's and the tests' use.
    struct Group
    {
        int column = 0;             // the first grid column of the group
        std::vector<int> widths;    // one per grid column of the group
        QString heads[4];           // its pieces of the four heading lines
        bool always = false;        // printed whatever its total
    };

private:
    // A rate or total row of the return: its turnover as the caption shows it, and its rate
    // (the caption's last ten characters).
    QString ReturnTurnover(int row) const;
    QString ReturnRate(int row) const;
    std::vector<int> DataRows() const;
    double Amount(int row, int col) const;
    // The total of the column over the register's rows, at two decimals.
    double ColumnSum(int col) const;
    // Whether the group prints: always, or when its first (amount) column totals other than 0.
    bool Present(const Group& group) const;
    QString Cell(int row, int col) const;
    // Serial, invoice number, date, dealer (cut to nameWidth) and TIN centred in tinWidth.
    QString VoucherFields(int row, int tinWidth, int nameWidth = 34) const;
    void WriteDealerLines(clsReportPrintFile& file, int tinLabelWidth) const;
    // What a register gives the body it shares with the others.
    struct Body
    {
        QString heads[4];
        QString pitchOn;
        QString pitchOff;
        int continuationWidth = 80;
        int tinLabelWidth = 25;
        // A boxed register's rules: above the head, under it, and around the totals (with
        // the closing one); dashes of ruleWidth, and "=" to close, when empty.
        QString headRule;
        QString headRuleBelow;
        QString totalsRule;
        QString closingRule;
        // The rules' length (the first head's when 0) and the lines the dealer lines and the
        // head count on the first page (a further page counts the head it writes).
        int ruleWidth = 0;
        int headCount = 8;
        // The continuation's other forms (see ReportLayout).
        QString carriedPitch;
        QString numberedPitchOff;
        int nextPageWidth = 0;
        // The dealer lines; the common two with the TIN label in tinLabelWidth when empty.
        std::function<void(clsReportPrintFile& file)> dealerLines;
        // The grid columns whose numbers add to file.Totals[column - firstTotal].
        int firstTotal = 0;
        int lastTotal = 0;
        std::function<QString(const clsReportPrintFile& file, const QString& label)> totals;
        std::function<QString(int row)> detail;
    };
    // Opens the file and prints the title block, the dealer lines, the heads, the rows with
    // their page breaks, the rule, the grand total and the closing rule (the pitch switched
    // back); the layout's declaration follows.
    void PrintBody(clsReportPrintFile& file, const Body& body) const;
    // The page of the fixed-width lists (Form 7, Gujarat): condensed to the continuation line,
    // three head lines, totals of grid columns 5 to lastTotal.
    static void SetListPage(Body& body, int ruleWidth, int headCount, int lastTotal);
    void WriteDeclaration(clsReportPrintFile& file, bool twelvePitch) const;
    void PrintByGroups(bool monthly);

    const Sheet& m_sheet;
    PrintOptions m_options;
};
