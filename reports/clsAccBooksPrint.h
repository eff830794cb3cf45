#pragma once
#include "IPrintRows.h"
#include "clsReportPrintFile.h"

#include <QDate>
#include <QList>
#include <QPair>
#include <QString>
#include <memory>

// The answers of the account books' print options beyond the common ones: the four yes/no
// option lines and the chosen text of the balancing pick list ("Daily", "Monthly", "Yearly").
struct BookPrintOptions : PrintOptions
{
    bool OptionValue1 = false;
    bool OptionValue2 = false;
    bool OptionValue3 = false;
    bool OptionValue4 = false;
    QString OptionCVal1;
};

// What the account books window hands its print layouts besides the options: the rows as its
// grid shows them, the period, the ledger's opening balance (credit positive), the display
// format (1: the detail lines of each voucher shown) and how many companies a
// multi-company ledger gathers (0 for one company).
struct BookPrintSource
{
    const IPrintRows* Rows = nullptr;
    QDate StartingDate;
    QDate EndingDate;
    double OpeningBalance = 0;
    int DisplayFormat = 0;
    int Companies = 0;
};

// What the print command of the account books does for a book type: the presets of its print
// options and the layout that prints it. Kind None: the book has no print layout and is not
// printed (nothing is written, no earlier file is shown in its place).
struct BookPrintPlan
{
    enum Layout { None, Ledger, VoucherRegister, Register, RegisterWithTax, RegisterWithTin, SundryRegister };
    Layout Kind = None;
    // The title is preset at every request; the sub-title only where SetsSubTitle.
    QString ReportTitle;
    bool SetsSubTitle = false;
    QString SubTitle;
    // The captions of the four option lines ("" leaves a line unused), and the answers proposed
    // when the window's options dialog is made.
    QString OptionCaption[4];
    bool OptionPreset[4] = {false, false, false, false};
    // The caption of the pick list and its entries, text and code, refilled at every request.
    QString ComboCaption;
    QList<QPair<QString, QString>> ComboEntries;
    // The voucher register's type column and width; the amount caption of a register.
    bool TypeColumn = false;
    int Width = 95;
    QString AmountCaption;

    // formType: the book type; options: the window's Options text ("Y": one amount column);
    // groupString: the code-string path of the account shown; cashGroup: that of the
    // cash-in-hand group.
    static BookPrintPlan For(int formType, const QString& accountName, const QString& options,
                             const QString& groupString, const QString& cashGroup);
    // An account in the cash-in-hand group or any group under it.
    static bool IsCashBook(const QString& groupString, const QString& cashGroup);
};

// The print layouts of the account books, each writing the whole of "AccBook.tmp" from the rows
// of the book shown: the ledger balanced by day, month or year, the voucher registers (day
// book, audit report, payment ... credit note registers), the sales and purchase registers in
// their one-amount, tax and TIN-and-quantity layouts, and the sundry registers; with the
// narration lines of the printed entries.
//
// A print keeps its own running totals: the window's totals and labels are never touched.
// Every layout throws dvError when the file cannot be written (the earlier file then stays as
// it was and nothing may be previewed or printed) and when the page length leaves no room for
// rows (check PageMargin against clsReportPrintFile::PageLengthFits before printing).
class clsAccBooksPrint
{
public:
    static constexpr const char* FileName = "AccBook.tmp";
    static constexpr const char* WindowName = "frmDisplayAccountBooks";

    clsAccBooksPrint(const BookPrintOptions& options, const BookPrintSource& source);
    ~clsAccBooksPrint();

    // The ledger of book types 2 and 18.
    void PrintLedger();
    // The day book and audit report (typeColumn true) and the accounting voucher registers
    // (false); width is the length of the rules.
    void PrintVoucherRegister(bool typeColumn, int width);
    // The sales, purchase and return registers: one amount column, or amount, tax, other
    // charges and total in condensed print.
    void PrintRegister();
    void PrintRegisterWithTax(const QString& amountCaption);
    // The sales and purchase registers with the parties' TIN and the quantity billed.
    void PrintRegisterWithTin(const QString& amountCaption);
    // The purchase and sales sundry registers.
    void PrintSundryRegister();

    // The heading of the ledger's first page and of a page that starts a balancing period: the
    // company header again when companyHeader, the title block and the column head (its three
    // lines not counted).
    void PrintLedgerHeading(bool companyHeader, const QDate& from, const QDate& to);
    // The narration lines of the current row, after its entry line.
    void PrintLedgerNarration();
    void PrintRegisterNarration();

    // The lines a layout keeps at the foot of a page: 9 for the ledger balanced by day or month,
    // 4 for every other layout.
    static int PageMargin(bool ledger, const QString& balancing);

    // The pieces of a long narration as printed: 46 characters each, up to three; none for a
    // text of 139 characters or more.
    static QStringList NarrationPieces(const QString& text);

    // Runs the plan's layout. Nothing for a plan without one.
    void Print(const BookPrintPlan& plan);

    // The grid row being printed (read by the narration lines).
    int CurrentRow = 0;
    // The print file while a layout runs.
    clsReportPrintFile& File() { return *m_file; }

private:
    struct LedgerForm;
    LedgerForm LedgerLayout() const;
    QString LedgerEntry(const LedgerForm& form, int row) const;
    void WriteNarrationBlock(const QString& text, bool opensNarration);
    void BalancePeriod(const LedgerForm& form, int row);
    void LedgerPeriodRange(const QString& key, QDate* from, QDate* to) const;
    bool Printable(int row, bool hiddenCounts) const;

    BookPrintOptions m_options;
    BookPrintSource m_source;
    std::unique_ptr<clsReportPrintFile> m_file;
    QString m_italicOn;
    QString m_italicOff;
};
