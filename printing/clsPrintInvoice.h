#pragma once
#include "clsConfigPrintInvoice.h"

#include <QByteArray>
#include <QDate>
#include <QString>
#include <memory>
#include <vector>

class clsPrintFile;
class dbRecordset;

// The invoice printer: writes inventory vouchers (invoices, returns, orders, approvals, stock
// vouchers) into the print file "Inv.tmp" of the program folder with the built-in layout
// that the voucher type's invoice print configuration names, and sends the file to the
// printer unless the caller only wants the file (View).
//
//     clsPrintInvoice printer;
//     printer.setPrintBy(QStringLiteral("VCHCODE"));
//     printer.setVchCode(savedCode);
//     printer.PrintInvoice1(9);
//
// Every layout block starts with the letterhead copied from the file "Top" and ends with the
// footer copied from the file "line", both in the program folder. A print that selects no
// voucher, or meets an error, leaves any older "Inv.tmp" as it was and prints nothing.
// Every print of vouchers (layout, designed format, carrier, memo) first asks the user's right
// to print the type (its Print item, modRights): refused, the user is told and nothing is
// written, whichever window or key asked for the print.
class clsPrintInvoice
{
public:
    clsPrintInvoice();
    ~clsPrintInvoice();
    clsPrintInvoice(const clsPrintInvoice&) = delete;
    clsPrintInvoice& operator=(const clsPrintInvoice&) = delete;

    // The series of a range ("CODE" or "DATE"): 0 for every series.
    long SeriesCode() const { return m_seriesCode; }
    void setSeriesCode(long v) { m_seriesCode = v; }
    // The one voucher of "VCHCODE".
    long VchCode() const { return m_vchCode; }
    void setVchCode(long v) { m_vchCode = v; }
    // True: only the file is written; the caller shows it.
    bool View() const { return m_view; }
    void setView(bool v) { m_view = v; }
    // "CODE" (a range of automatic numbers), "DATE" (a range of dates) or "VCHCODE" (one
    // voucher), in any letter case; anything else selects nothing.
    QString PrintBy() const { return m_printBy; }
    void setPrintBy(const QString& v) { m_printBy = v; }
    // The automatic numbers of "CODE"; 0 leaves that end open.
    long ToNumber() const { return m_toNumber; }
    void setToNumber(long v) { m_toNumber = v; }
    long FromNumber() const { return m_fromNumber; }
    void setFromNumber(long v) { m_fromNumber = v; }
    // The dates of "DATE", both included.
    QDate EndingDate() const { return m_endingDate; }
    void setEndingDate(const QDate& v) { m_endingDate = v; }
    QDate StartingDate() const { return m_startingDate; }
    void setStartingDate(const QDate& v) { m_startingDate = v; }

    // Prints the selected vouchers of the type with the built-in layout of its configuration
    // (print format 0 or 1 the first layout, 2 the second, any other nothing). True when a
    // layout found vouchers and wrote the whole file (and, unless View, sent it to print).
    bool PrintInvoice1(long vchType);
    // What an entry window does after saving a voucher of the type: "N", "P", "A", as the
    // printing controls hold it; "N" for a type without a setting; empty when it cannot be
    // read.
    QString PrintInvoiceOption(long vchType);
    // -1 when the type prints with the built-in layouts (also while none of its designed formats
    // exists); otherwise the code of its default designed format, 0 when none is marked default.
    // Carrier invoices (34) always print with a designed format.
    long HaveDefaultFormat(long vchType);
    // The print file written (a name of the program folder or an absolute path); "Inv.tmp"
    // unless a caller names another. Designed formats write here.
    QString PrintFileName() const { return m_printFileName; }
    void setPrintFileName(const QString& v) { m_printFileName = v; }

    // Prints the selected vouchers of the type through the designed format of the code (a
    // document-format master, kind 110) into the print file and, unless View, sends it to the
    // printer with the copies the format asks for. False, with the print file untouched, when
    // the code is 0, nothing is selected, the format's design cannot be read (the user is told
    // which format) or the file cannot be written.
    //
    //     printer.setPrintBy(QStringLiteral("VCHCODE"));
    //     printer.setVchCode(code);
    //     printer.setPrintFileName(QStringLiteral("Range.tmp"));   // optional
    //     printer.setView(true);                                    // the caller shows it
    //     printer.PrintInvoiceByFormat(9, printer.HaveDefaultFormat(9));
    bool PrintInvoiceByFormat(long vchType, long formatCode);
    // The same for carrier invoices (34): their lines (RecType 6) and sundries, the party of
    // their header, both narration lines.
    bool PrintInvoiceByFormat_Carrier(long vchType, long formatCode);
    // The message of a format whose design cannot be read.
    static QString UnreadableFormatText(const QString& formatName);

    // The configuration the last print loaded.
    const clsConfigPrintInvoice& Config() const { return m_config; }

    // ---- the cash memo: no operation of the program prints with it ---------------------
    // Writes the one-page cash memo of the voucher of the type and number into "Inv.tmp" and
    // sends it to print. With nothing selected it prints nothing and says "No Data For
    // Printing !!!". True when the memo was printed.
    bool PrintInvoice2(long vchType, const QString& vchNo);
    // Selects the rows of the memo of a voucher (its party row, stock rows and sundry rows);
    // false when there are none.
    bool SelectMemo(long vchType, const QString& vchNo);
    // Writes the heading block of a memo-style layout from the first selected memo row.
    void PrintMemoHeading(clsPrintFile& file);

    // The line that moves the paper by the net of a forward and a backward amount in inches:
    // empty when they are equal. Each code moves at most 255/216 inch and never by 10, 12 or
    // 13 (bytes that end lines or pages), so a larger or such an amount takes more codes.
    static QByteArray FeedLine(double forward, double backward);

    // The three fixed texts of the cash memo.
    static QString MemoShopTitle();
    static QString MemoSlogan();

    struct Row;

private:
    bool PrintByDesign(long vchType, long formatCode, bool carrier, const char* procedure);
    bool PrintLayout(long vchType, int layout);
    bool SelectRows(long vchType, int layout);
    void WriteBlock(clsPrintFile& file, long vchType, int layout, std::size_t& at);
    bool PrintTopFile(clsPrintFile& file);
    void PrintLineFile(clsPrintFile& file);

    long m_seriesCode = 0;
    long m_vchCode = 0;
    bool m_view = false;
    QString m_printBy;
    long m_toNumber = 0;
    long m_fromNumber = 0;
    QDate m_endingDate;
    QDate m_startingDate;
    QString m_printFileName = QStringLiteral("Inv.tmp");

    clsConfigPrintInvoice m_config;
    std::vector<Row> m_rows;
};
