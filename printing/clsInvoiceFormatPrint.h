#pragma once
#include "clsConfigDocDesignInv.h"
#include "clsDocTemplate.h"

#include <QDate>
#include <QHash>
#include <QString>
#include <QStringList>
#include <array>
#include <functional>
#include <memory>
#include <optional>

class clsConfigPrintInvoice;
class clsPrintFile;
class dbRecordset;

// One print job of invoices through a designed document format: selects the vouchers, walks
// their rows once and fills the format's sections for each voucher (header, item lines with
// page breaks among them, sub total, bill sundries, grand total, footer) into a print file.
// The field replacers (ReplaceDataField_...) give each tag of the invoice field dictionary its
// value; they share this job's state: the voucher being printed and its running totals, which
// are kept as numbers and zeroed at every voucher.
//
// It is the designed-format half of clsPrintInvoice, which creates one per print.
class clsInvoiceFormatPrint
{
public:
    // Which vouchers, as clsPrintInvoice's selection properties hold them.
    struct Selection
    {
        QString printBy;
        long vchCode = 0;
        long fromNumber = 0;
        long toNumber = 0;
        QDate startingDate;
        QDate endingDate;
        long seriesCode = 0;
        // The file written (a name of the program folder or an absolute path).
        QString fileName;
    };
    // What a run came to.
    enum class Outcome {
        Printed,      // the file is written whole
        NothingFound, // no voucher selected (or no format); the file is untouched
        Failed,       // the format's design could not be read; the file is untouched
    };

    // What the selected rows are: invoice lines joined to their item masters, or carrier lines,
    // which keep their description and label texts themselves and join no master.
    enum class LineKind { Invoice, Carrier };

    clsInvoiceFormatPrint(Selection selection, const clsConfigPrintInvoice& config, LineKind lines = LineKind::Invoice);
    ~clsInvoiceFormatPrint();
    clsInvoiceFormatPrint(const clsInvoiceFormatPrint&) = delete;
    clsInvoiceFormatPrint& operator=(const clsInvoiceFormatPrint&) = delete;

    // Writes the selected vouchers of the type through the format into the file. The number
    // of copies the format asks for is left in Copies(). A file that cannot be written throws
    // dvError (75) and keeps the older file.
    Outcome Run(long vchType, long formatCode);
    int Copies() const { return m_copies; }

    // Tag replacement shared with the voucher formats: a value with control characters prints
    // them as blanks; the company family of tags.
    static void Put(const QString& tag, QString& text, const QString& value);
    static QString CompanyFields(QString text);

    // ---- the field dictionary, one replacer per section ---------------------------------
    QString ReplaceDataField_Headder(QString text);
    // blankLine: a filler line of the item area; keepVoucherFields ("DT"): the blank line
    // still shows the voucher's own values.
    QString ReplaceDataField_ItemDetail(QString text, bool blankLine, const QString& keepVoucherFields);
    // A carrier line: its own description and label texts, its billed quantity D6.
    QString ReplaceDataField_ItemDetailCarrier(QString text, bool blankLine, const QString& keepVoucherFields);
    QString ReplaceDataField_SubTotal(QString text);
    QString ReplaceDataField_BillSundry(QString text, bool blankLine);
    // A carrier sundry line: the sundry's master is read by its code (the rows join none).
    QString ReplaceDataField_BillSundryCarrier(QString text, bool blankLine);
    QString ReplaceDataField_GrandTotal(QString text);
    QString ReplaceDataField_Footer(QString text);
    QString ReplaceDataField_TotalCO(QString text);
    QString ReplaceDataField_TotalBF(QString text);

private:
    // The running totals of the voucher being printed.
    struct Totals
    {
        double itemCount = 0, mainQty = 0, additionalQty = 0, grossQty = 0, lessQty = 0, freeQty = 0, itemAmount = 0,
               qtyPrice = 0, masterMrp = 0, invoiceMrp = 0, specialShade = 0, specialSize = 0, amountWithTax = 0,
               itemTax = 0, discount = 0, addDiscount = 0, billSundry = 0, sundryTax = 0;
        std::array<double, 6> taxByRate{};
        std::array<double, 6> salesByRate{};
    };
    // The voucher's own values, read once at its first row.
    struct Voucher
    {
        long code = 0;
        long vchType = 0;
        long party = 0;
        long materialCentre = 0;
        long customer = 0;
        long salesman = 0;
        long transCode = 0, formIssue = 0, formReceive = 0, salePurchaseAccount = 0;
        QString exciseDocName;
        int exciseType = 0;
        double exciseValue = 0, excisableAmount = 0, exciseRate = 0, excisableAmount1 = 0, exciseRate1 = 0;
        long seriesCode = 0;
        QString narration;
        QString narration2;
        QString vchNo;
        QDate vchDate;
        QDate stockDate;
        QDate refDate;
        bool cancelled = false;
        // Read when a section first prints it.
        mutable std::optional<double> partyBalance;
        double billAmount = 0;
        clsDocTemplate::EntryData entry;
        bool hasOtherInfo = false;
        QString orderNumber, orderDate, challanNumber, challanDate, transport, station, grNo, vehicleNo, prepTime,
            removalTime;
    };

    bool Select(long vchType);
    bool Carrier() const { return m_lines == LineKind::Carrier; }
    // The item and sundry replacers of the kind of lines printed.
    QString ItemLine(const QString& text, bool blankLine, const QString& keepVoucherFields);
    QString SundryLine(const QString& text, bool blankLine);
    QString ItemDetail(const char* procedure, QString section, bool blankLine, const QString& keepVoucherFields);
    QString BillSundry(const char* procedure, QString section, bool blankLine);
    // A column of the current row's master (item or sundry): selected with the row for invoice
    // lines, read by the row's MasterCode1 for carrier lines.
    QString RowMaster(const char* selected, const char* masterColumn) const;
    void ReadVoucher(long vchType);
    void PrintVoucher(clsPrintFile& file, long vchType);
    // A section through the printer codes and its replacer, written; its filled text.
    QString Write(clsPrintFile& file, const QString& text);
    // A section's text with its printer, system and character tags replaced.
    QString Prepare(const QString& section) const;
    // The footer, the header again and the brought-forward totals of a new page.
    void OpenNextPage(clsPrintFile& file);
    void PageBreakAmongItems(clsPrintFile& file);
    void PageBreakBeforeSubTotal(clsPrintFile& file);
    void AddItemTotals();

    // Families of tags shared by several sections.
    QString PartyFields(QString text) const;
    using Columns = std::array<const char*, 4>;
    static const Columns kTypedAddress, kTypedTaxNumbers, kMasterAddress, kMasterTaxNumbers;
    QString AddressFields(QString text, const QString& family, const std::function<QString(const char*)>& value,
                          const Columns& address, const Columns& taxNumbers) const;
    QString VoucherInfoFields(QString text, bool blank) const;
    QString VoucherIdentity(QString text, bool blank) const;
    QString NarrationFields(QString text, bool blank) const;
    enum class TotalsScope { PageTotals, SubTotal, All };
    QString TotalFields(QString text, TotalsScope scope) const;
    QString PartyBalanceFields(QString text) const;
    // The sale or purchase type and the sales-tax forms of the voucher.
    QString TransactionFields(QString text) const;
    // The invoice's salesman (the header's and the footer's).
    QString SalesmanFields(QString text) const;
    QString ExciseFields(QString text) const;
    // The common frame of every replacer: failures reported under its name, the section empty.
    template <typename Fill>
    QString Guarded(const char* procedure, Fill fill) const;

    // One column of the row whose key column holds the code; empty when there is none.
    QString Lookup(const QString& table, const QString& field, const char* key, qint64 code) const;
    // A master's name when it is of the kind; empty otherwise.
    QString MasterName(int masterType, qint64 code) const;
    // The ten texts of a DetailInfo row: of an item (6, line 0) or of a voucher's line (-1).
    const QStringList& DetailTexts(int detailType, qint64 code, int line) const;
    // The quantity a line bills: Value2 where it keeps one, else D1.
    double BilledQuantity() const;
    // A stored price or MRP beside the billed quantity: the stock row keeps that of one unit
    // of the item, the billed quantity is in the line's unit.
    double BilledPrice(const char* name) const;
    QVariant Column(const char* name) const;
    double Number(const char* name) const;
    QString Text(const char* name) const;

    Selection m_selection;
    const clsConfigPrintInvoice& m_config;
    LineKind m_lines = LineKind::Invoice;
    clsDocTemplate m_template;
    clsConfigDocDesignInv m_format;
    std::shared_ptr<dbRecordset> m_rows;
    Voucher m_voucher;
    Totals m_totals;
    QString m_keptHeader;
    int m_pageLines = 0;
    int m_itemsOnPage = 0;
    int m_pageNumber = 1;
    int m_copies = 1;
    QHash<QByteArray, int> m_fields;
    mutable QHash<QString, QString> m_lookups;
    // The sections of the voucher being printed with their printer tags replaced.
    mutable QHash<QString, QString> m_prepared;
    mutable QHash<QString, QHash<int, QStringList>> m_details;
    // The description lines of the voucher's items, when read together.
    QHash<qint64, QStringList> m_descriptions;
    bool m_descriptionsRead = false;
};
