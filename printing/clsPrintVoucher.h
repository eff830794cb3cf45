#pragma once
#include "clsConfigPrintVoucher.h"

#include <QDate>
#include <QDateTime>
#include <QString>
#include <vector>

class clsPrintFile;

// The voucher printer: writes accounting vouchers (payment, receipt, journal, contra, debit
// and credit notes, the sales and purchase voucher types, production, job work) into the
// print file "Vch.tmp" of the program folder in the 80-column built-in layout that the
// voucher type's print configuration names ("Company", "WithGroup", else the standard one),
// and sends the file to the printer unless the caller only wants the file (View).
//
//     clsPrintVoucher printer;
//     printer.setPrintBy(QStringLiteral("VCHCODE"));
//     printer.setVchCode(savedCode);
//     printer.PrintVoucher(14);
//
// The line count and page of a print are the job's own, so nothing printed before moves its
// page breaks. A print that selects nothing, or fails, leaves an older "Vch.tmp" as it was.
// Both prints first ask the user's right to print the type (its Print item, modRights):
// refused, the user is told and nothing is written, whichever window or key asked.
class clsPrintVoucher
{
public:
    enum class Layout { Standard, Company, WithGroup };

    // "CODE" (automatic numbers), "DATE" (dates, both included) or "VCHCODE" (one voucher),
    // in any letter case; anything else selects the whole financial year.
    QString PrintBy() const { return m_printBy; }
    void setPrintBy(const QString& v) { m_printBy = v; }
    // The automatic numbers of "CODE"; 0 leaves that end open.
    long FromNumber() const { return m_fromNumber; }
    void setFromNumber(long v) { m_fromNumber = v; }
    long ToNumber() const { return m_toNumber; }
    void setToNumber(long v) { m_toNumber = v; }
    QDate StartingDate() const { return m_startingDate; }
    void setStartingDate(const QDate& v) { m_startingDate = v; }
    QDate EndingDate() const { return m_endingDate; }
    void setEndingDate(const QDate& v) { m_endingDate = v; }
    long VchCode() const { return m_vchCode; }
    void setVchCode(long v) { m_vchCode = v; }
    // The series of a range: 0 for every series.
    long SeriesCode() const { return m_seriesCode; }
    void setSeriesCode(long v) { m_seriesCode = v; }
    // True: only the file is written; the caller shows it.
    bool View() const { return m_view; }
    void setView(bool v) { m_view = v; }
    // 1: print through the voucher type's print configuration; nothing prints otherwise.
    int ConfigCode() const { return m_configCode; }
    void setConfigCode(int v) { m_configCode = v; }

    // Prints the selected vouchers of the type in its configured built-in layout. True when
    // vouchers were found and the whole file was written (and, unless View, sent to print).
    bool PrintVoucher(long vchType);
    // -1 when the type prints with the built-in layouts; otherwise the code of its default
    // designed format, 0 when none is marked default.
    long HaveDefaultFormat(long vchType);

    // Prints the selected vouchers of the type through the designed format of the code (a
    // document-format master, kind 110) into "Vch.tmp" and, unless View, sends it to the
    // printer. False, with the file untouched, when the code is 0, nothing is selected or the
    // format's design cannot be read.
    bool PrintVoucherByFormat(long vchType, long formatCode);

    // The layout a configuration's format names (compared exactly), and the last line of the
    // entry area for it: 24 (26 with groups), two less when the type has terms lines.
    static Layout LayoutOf(const QString& printVoucherFormat);
    static int EntryLines(Layout layout, const clsConfigPrintVoucher& config);

    static QString FileName() { return QStringLiteral("Vch.tmp"); }

private:
    struct Row
    {
        qint64 vchCode = 0;
        QDate vchDate;
        QString vchNo;
        QString name;
        double value1 = 0;
        QString shortNarr;
        QString narration1;
        QString narration2;
        QString address[4];
        QString refNo;
        QDate refDate;
        qint64 seriesCode = 0;
        int srNumber = 0;
        qint64 masterCode = 0;
        QString createdBy;
        QDateTime creationTime;
    };

    // The account-ledger rows of the vouchers to print. The company layout keeps a row whose
    // account, header or address is missing (printed with empty values), so its lines still
    // add up to the voucher; the others leave such a row out.
    bool Select(long vchType, Layout layout);
    void Heading(clsPrintFile& file);
    void NumberLine(clsPrintFile& file, const Row& row);
    void PrintStandard(clsPrintFile& file, size_t first, size_t end);
    void PrintCompany(clsPrintFile& file, size_t first, size_t end);
    void PrintWithGroup(clsPrintFile& file, size_t first, size_t end);
    void Closing(clsPrintFile& file, const Row& last, const QString& totalLine, double wordsAmount);
    QString Tag(double value, const QString& debit, const QString& credit) const;

    // The designed format's field replacement, section by section.
    QString NarrationFields(QString text) const;
    QString PageFields(QString text) const;
    QString ReplaceDataField_Headder(QString text, const Row& row) const;
    QString ReplaceDataField_SubTotal(QString text) const;
    QString ReplaceDataField_Footer(QString text);
    QString ReplaceDataField_Totals(QString text) const;
    QString ReplaceDataField_AccountDetail(QString text, const Row* row) const;
    QString PartyValue(qint64 party, const QString& table, const QString& column) const;

    QString m_printBy;
    long m_fromNumber = 0;
    long m_toNumber = 0;
    QDate m_startingDate;
    QDate m_endingDate;
    long m_vchCode = 0;
    long m_seriesCode = 0;
    bool m_view = false;
    int m_configCode = 0;

    clsConfigPrintVoucher m_config;
    std::vector<Row> m_rows;
    int m_entryLines = 24;
    // The job's own line counter of the current page.
    int m_currentLine = 0;
    double m_totalDebit = 0;
    double m_totalCredit = 0;
    // Of a designed run: the account lines printed in the voucher, its narration, its page.
    int m_accountCount = 0;
    QString m_narration1;
    QString m_narration2;
    int m_currentPage = 0;
};
