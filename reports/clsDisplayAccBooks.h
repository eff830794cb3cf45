#pragma once
#include <QDate>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

class dbConnection;
class dbRecordset;
namespace modAccBooksRead {
struct LedgerTexts;
}

// The account books: one object is a line of a book (a day-book line, a ledger entry, a
// register line, a month of the sales summary) in plain properties, and any object loads a
// whole book from the open company as a new list of new rows.
//
// Amounts are stored signed (negative a debit); a row carries them as two non-negative
// values, Debit and Credit, one of them 0. A loader that finds nothing gives an empty list;
// one that fails reports the failure and gives no list.
class clsDisplayAccBooks
{
public:
    using Rows = std::vector<clsDisplayAccBooks>;

    // ---- row properties ------------------------------------------------------------------
    double BillQty() const { return m_billQty; }
    void setBillQty(double value) { m_billQty = value; }
    const QString& TinNumber() const { return Stamps().tinNumber; }
    void setTinNumber(const QString& value) { EditStamps().tinNumber = value; }
    const QString& AthourisationTime() const { return Stamps().athourisationTime; }
    void setAthourisationTime(const QString& value) { EditStamps().athourisationTime = value; }
    const QString& AthourisedBy() const { return Stamps().athourisedBy; }
    void setAthourisedBy(const QString& value) { EditStamps().athourisedBy = value; }
    const QString& ModificationTime() const { return Stamps().modificationTime; }
    void setModificationTime(const QString& value) { EditStamps().modificationTime = value; }
    const QString& ModifiedBy() const { return Stamps().modifiedBy; }
    void setModifiedBy(const QString& value) { EditStamps().modifiedBy = value; }
    const QString& CreationTime() const { return Stamps().creationTime; }
    void setCreationTime(const QString& value) { EditStamps().creationTime = value; }
    const QString& CreatedBy() const { return Stamps().createdBy; }
    void setCreatedBy(const QString& value) { EditStamps().createdBy = value; }
    // Short name of the company a gathered ledger row comes from; empty for the open
    // company's own ledger.
    const QString& CompanyCode() const { return m_companyCode; }
    void setCompanyCode(const QString& value) { m_companyCode = value; }
    // Position (from 1) in the selected companies of the company a gathered ledger row comes
    // from; 0 for the open company's own ledger. TransCode stays the company's own code, so a
    // row names its voucher by the pair.
    int CompanyIndex() const { return m_companyIndex; }
    void setCompanyIndex(int value) { m_companyIndex = value; }
    qint32 MasterAccCode() const { return m_masterAccCode; }
    void setMasterAccCode(qint32 value) { m_masterAccCode = value; }
    const QString& LongNarration2() const { return m_longNarration2; }
    void setLongNarration2(const QString& value) { m_longNarration2 = value; }
    const QString& LongNarration1() const { return m_longNarration1; }
    void setLongNarration1(const QString& value) { m_longNarration1 = value; }
    // Kind of a ledger row: 1 the other line of a simple voucher, 2 the account's own total
    // in a compound voucher, 3 another account's total in that voucher.
    quint8 RecType() const { return m_recType; }
    void setRecType(quint8 value) { m_recType = value; }
    qint32 TransCode() const { return m_transCode; }
    void setTransCode(qint32 value) { m_transCode = value; }
    const QString& Narration() const { return m_narration; }
    void setNarration(const QString& value) { m_narration = value; }
    double Amount() const { return m_amount; }
    void setAmount(double value) { m_amount = value; }
    double Credit() const { return m_credit; }
    void setCredit(double value) { m_credit = value; }
    double Debit() const { return m_debit; }
    void setDebit(double value) { m_debit = value; }
    const QString& AccountName() const { return m_accountName; }
    void setAccountName(const QString& value) { m_accountName = value; }
    qint32 AccountCode() const { return m_accountCode; }
    void setAccountCode(qint32 value) { m_accountCode = value; }
    const QString& VchNumber() const { return m_vchNumber; }
    void setVchNumber(const QString& value) { m_vchNumber = value; }
    qint32 VchType() const { return m_vchType; }
    void setVchType(qint32 value) { m_vchType = value; }
    const QDate& VchDate() const { return m_vchDate; }
    void setVchDate(const QDate& value) { m_vchDate = value; }

    // ---- loaders -------------------------------------------------------------------------
    // Every line of the account of each voucher with a line for the account, dated within
    // the period, in voucher order.
    std::optional<Rows> LoadCashBankBook(qint32 lngAccountCode, const QDate& StartingDate, const QDate& EndingDate);
    // Every account line of every voucher of the period, in voucher order, with the voucher's
    // audit stamps.
    std::optional<Rows> LoadDayBook(const QDate& StartingDate, const QDate& EndingDate);
    // The ledger of an account (lngAccountCode) or, with code 0, of the group of the path
    // strCodeString; eVchType not 0 keeps one voucher type; bGroupNarration splits the
    // account's own totals by line narration. With companies selected for the reports over
    // several companies, the account (found by name) or group (found by name) is gathered
    // from each of them.
    std::optional<Rows> LoadLedger(qint32 lngAccountCode, const QString& strCodeString, const QDate& StartingDate,
                                   const QDate& EndingDate, bool bGroupNarration, qint32 eVchType);
    std::optional<Rows> LoadVoucherRegister(qint32 VchType, const QString& SeriesName, const QDate& StartingDate,
                                            const QDate& EndingDate);
    // strCodeString: a comma-separated list of sales or purchase type codes (empty: all);
    // anything but numbers in it fails the load.
    std::optional<Rows> LoadSundryRegister(qint32 lngSundryCode, const QDate& StartingDate, const QDate& EndingDate,
                                           const QString& Options, const QString& strCodeString,
                                           qint32 lngAccountCode, const QString& strGroupString);
    std::optional<Rows> LoadInvoiceRegister(qint32 VchType, const QString& strTransType, const QString& SeriesName,
                                            const QDate& StartingDate, const QDate& EndingDate, const QString& Options,
                                            qint32 lngAccCode, const QString& strGrpString,
                                            const QString& strCodeString, const QString& strMatCenterString);
    std::optional<Rows> LoadSalesSummary(const QString& RepType, qint32 VchType, const QString& strTransType,
                                         const QString& SeriesName, const QDate& StartingDate,
                                         const QDate& EndingDate, const QString& Options, qint32 lngAccCode,
                                         const QString& strGrpString, const QString& strCodeString,
                                         const QString& strMatCenterString);
    std::optional<Rows> LoadAccVchRegister(qint32 VchType, qint32 lngAccountCode, const QDate& StartingDate,
                                           const QDate& EndingDate);
    // The balance (negative a debit) of the account or group GroupCode of the open company
    // over the selected companies: each company's opening of its own year plus the lines of
    // RecType from StartingDate (an invalid date: the open year's first day) to EndingDate.
    // Nothing (after a message) when a listed company cannot be read.
    std::optional<double> GetClosingGroup2(quint8 RecType, qint32 GroupCode, const QDate& EndingDate,
                                           const QDate& StartingDate = QDate());
    // Sets (bChecked) or clears the audit check mark of the vouchers of the comma-separated
    // codes, with one statement and one time. False when the list holds anything but codes
    // or the statement failed.
    bool UpdateCheckBy(bool bChecked, const QString& strVchCode);
    // Deletes one voucher with everything stored for it, its postings taken out of the
    // monthly balances, all or nothing. Refused (False) for a voucher dated before the
    // data-freeze date, a wrong or abandoned delete password, a user without the right to
    // delete vouchers of the type, a type the books do not delete or a code without a
    // voucher (these last two with a message).
    bool DeleteVoucher(qint32 VchType, qint32 lngVchCode);
    // What goes with a voucher a book deletes: nothing (the book does not delete the type), an
    // inventory document's side rows, an accounting voucher's rows but its billing and other
    // information, or an accounting voucher's header, lines and bill-by-bill references only.
    enum class Deletion { None, Inventory, Accounting, AccountingLines };
    // The deletion the books share, under the object name of the book's class; the voucher's
    // stored date is given back in storedDate.
    static bool DeleteBookVoucher(const QString& object, qint32 VchType, qint32 lngVchCode, Deletion kind,
                                  QDate* storedDate = nullptr);

    // ---- what the windows supply ------------------------------------------------------------
    // Asks the delete password and answers whether the typed text matches the stored one
    // (the password prompt of the window storey). Without one, a user who has a delete
    // password cannot delete from the books.
    using PasswordPrompt = std::function<bool(const QString& storedPassword)>;
    static void setDeletePasswordPrompt(PasswordPrompt prompt);
    // Logs the user into another company (its own login) and answers whether it succeeded.
    // Without one, no other company is read. A company is asked once while the open company
    // stays open with its logged-in user.
    using CompanyLogin = std::function<bool(const QString& databaseFile, const QString& companyName)>;
    static void setCompanyLogin(CompanyLogin login);
    // Forgets the companies logged into (the open company closed, a test).
    static void forgetCompanyLogins();
    // Held over the loading of one report, which may read the selected companies more than
    // once (a ledger's opening balance, then its lines): a company the user did not log into
    // is not asked again, and a company left out is named once, until the last round held ends.
    // Asks the logins of the selected companies, and names those left out, at the start of a
    // round, so that the reading of the report asks nothing more (the round remembers the
    // answers): the reading then holds one moment of the books, never while the user is asked.
    // Nothing without a selection or an open company. A listed company whose folder cannot be
    // read is told and fails here, as its reading would.
    static void AskCompanyLogins();
    class CompanyLoginRound
    {
    public:
        CompanyLoginRound();
        ~CompanyLoginRound();
        CompanyLoginRound(const CompanyLoginRound&) = delete;
        CompanyLoginRound& operator=(const CompanyLoginRound&) = delete;
    };

private:
    std::optional<Rows> LoadCashBankBook1(qint32 lngAccountCode, const QDate& StartingDate, const QDate& EndingDate);
    // An account's ledger on a connection as two statements: the other lines of the simple
    // vouchers, read from the account's index in date order only, and the rows of the
    // compound vouchers (none when the account has none in the period) in the ledger's order.
    struct LedgerStatements
    {
        QString simple;
        QVariantList simpleParams;
        QString compound;
        QVariantList compoundParams;
    };
    // What an account's ledger reads before its statements, in one pass over the account's
    // lines of the period in the balances index: how many there are and the compound vouchers
    // among them (of the type, when one is asked).
    struct LedgerLines
    {
        qint64 all = 0;
        QStringList compound;
    };
    static LedgerLines CountLedgerLines(dbConnection& db, qint32 lngAccountCode, const QDate& StartingDate,
                                        const QDate& EndingDate, qint32 eVchType);
    // The statements for the compound vouchers the count found.
    static LedgerStatements CreateLedgerQuery(dbConnection& db, qint32 lngAccountCode, const QDate& StartingDate,
                                              const QDate& EndingDate, bool bGroupNarration, qint32 eVchType,
                                              const QStringList& compound);
    // A ledger row as read, with the keys of its order that it does not carry itself.
    struct LedgerEntry;
    // Reads a ledger a stored date at a time, in its order: each Next gives the rows of one
    // date (a date's rows all come at once) and gives up those of the call before.
    class LedgerReader
    {
    public:
        virtual ~LedgerReader() = default;
        // False when no row is left.
        virtual bool Next() = 0;
        // The date of the rows as stored (text).
        const QString& Date() const { return m_date; }
        // The rows, in order; a row may be moved away.
        const std::vector<LedgerEntry*>& Rows() const { return m_rows; }

    protected:
        QString m_date;
        std::vector<LedgerEntry*> m_rows;
    };
    class AccountLedgerReader;
    class StatementLedgerReader;
    // An account's ledger in its order: by date, voucher type, number value (the least value
    // for none), number (A to Z as a to z), voucher, row kind and line. The lines of one date
    // are put in that order here, where the database would sort every row.
    static std::unique_ptr<LedgerReader> ReadAccountLedger(dbConnection& db, const LedgerStatements& statements);
    // The same rows read in two halves at once, appended to rows: the lines before the stored
    // date laterFrom from db, the rest from the connection beside it (see
    // dbConnection::readBeside), their rows made on a thread of their own; the compound
    // vouchers' rows of each half's dates among its own.
    struct CompoundRows;
    static void ReadAccountLedgerInTwo(dbConnection& db, dbConnection& later, const LedgerStatements& statements,
                                       const QVariant& laterFrom, Rows& rows);
    // Appends the rows of every date the reader gives, in order.
    static void AppendRows(LedgerReader& reader, Rows& rows);
    // The rows of a ledger statement (a group's) in the statement's order; a row's number
    // value is 0 for none.
    static std::unique_ptr<LedgerReader> ReadLedger(dbConnection& db, const QString& statement,
                                                    const QVariantList& params);
    static QString GroupLedgerQuery(const QString& strCodeString, const QDate& StartingDate,
                                    const QDate& EndingDate, QVariantList& params);
    // Fills a new row with the ledger record the set stands on.
    static bool LedgerRow(const dbRecordset& rs, const int* fields, modAccBooksRead::LedgerTexts& texts,
                          clsDisplayAccBooks& row);

    // A voucher's audit stamps and a party's tax number, which only the day book and the tax
    // registers carry: kept apart, and shared by the lines of one voucher, so that a row of a
    // long ledger stays small.
    struct VoucherStamps
    {
        QString tinNumber;
        QString athourisationTime;
        QString athourisedBy;
        QString modificationTime;
        QString modifiedBy;
        QString creationTime;
        QString createdBy;
    };
    const VoucherStamps& Stamps() const;
    VoucherStamps& EditStamps();

    double m_billQty = 0;
    std::shared_ptr<VoucherStamps> m_stamps;
    QString m_companyCode;
    int m_companyIndex = 0;
    qint32 m_masterAccCode = 0;
    QString m_longNarration2;
    QString m_longNarration1;
    quint8 m_recType = 0;
    qint32 m_transCode = 0;
    QString m_narration;
    double m_amount = 0;
    double m_credit = 0;
    double m_debit = 0;
    QString m_accountName;
    qint32 m_accountCode = 0;
    QString m_vchNumber;
    qint32 m_vchType = 0;
    QDate m_vchDate;

    friend class clsLedgerGather;
};

// A ledger row as read, with its voucher's number value and its line, which order it.
struct clsDisplayAccBooks::LedgerEntry
{
    clsDisplayAccBooks row;
    qint64 autoVchNo = 0;
    qint64 srNumber = 0;
};
