#pragma once
#include "clsRecord.h"

#include <QDate>
#include <QList>
#include <QString>
#include <exception>
#include <map>
#include <vector>

class dbConnection;

// The events of an excise register entry: one triple per kind of voucher entry (MODVAT, the
// duty credit of a purchase or a return; Exise, the duty of a sale) and Saved.
struct ExiseDetailEvents
{
    RecordEvents::Handler Saved;
    RecordEvents::CancelHandler ValidateControlMODVAT;
    RecordEvents::CancelHandler ControlToClassMODVAT;
    RecordEvents::Handler ClassToControlMODVAT;
    RecordEvents::CancelHandler ValidateControlExise;
    RecordEvents::CancelHandler ControlToClassExise;
    RecordEvents::Handler ClassToControlExise;
};

// The central excise register entries of the open company (table EXISE_DETAIL) and the
// balances worked out from them. Three registers: the PLA (code 5), RG 23A Part II (2, its BED
// and its AED alike) and RG 23C Part II (3). Every entry carries BED and AED, as a credit (the
// duty of a voucher entry) or a debit (an adjustment) of its register.
//
// A voucher entry is found by VoucherType and TransCode (Load1) and written through the record
// chain (Save): an entry with ApplyModvat raises the MODVAT triple, one with ApplyExise the
// Exise triple, one of neither kind writes nothing and is Saved at once. OperationMode 1 inserts
// with the next code; otherwise the row of Code is updated.
//
// The adjustments of a date are replaced as a whole (SaveAdjustment) in one transaction: the
// date's adjustment entries of every register go, the new amounts are written as debits and
// the date is remembered as the last adjustment date. Voucher entries of the date stay.
class clsTransExiseDetail : public clsRecord
{
public:
    // One register's adjusted amounts of a date.
    struct Adjustment
    {
        QString RegisterName;
        double BEDAmount = 0;
        double AEDAmount = 0;
    };

    // The register entry of one invoice, written by the invoice's own save inside its
    // transaction: a MODVAT credit (a purchase, a sales return) into the register named, the
    // reversal of that credit (a purchase return, as a debit), or the duty of a sale, which
    // stands in no credit register (code 0) and is read by the excise duty register alone.
    struct VoucherEntry
    {
        QString VoucherType; // four-letter code
        long TransCode = 0;
        QString RegisterName; // empty for a sale
        QString DocumentName;
        QString VoucherNumber;
        QDate VoucherDate;
        double AssambleValue = 0;
        double BEDRate = 0;
        double AEDRate = 0;
        double BEDAmount = 0;
        double AEDAmount = 0;
        bool Debit = false; // the amounts go into the debit columns
        bool Modvat = false; // ApplyModvat "Yes", else ApplyExise "Yes"
    };

    clsTransExiseDetail();

    // The register names the operations know and their codes; 0 or "" for any other.
    static int RegisterCode(const QString& registerName);
    static QString RegisterName(int registerCode);

    ExiseDetailEvents& KindEvents() { return m_kindEvents; }

    const QString& ApplyExise() const { return m_applyExise; }
    void setApplyExise(const QString& value) { m_applyExise = value; }
    const QString& ApplyModvat() const { return m_applyModvat; }
    void setApplyModvat(const QString& value) { m_applyModvat = value; }
    const QString& VoucherNumber() const { return m_voucherNumber; }
    void setVoucherNumber(const QString& value) { m_voucherNumber = value; }
    const QDate& VoucherDate() const { return m_voucherDate; }
    void setVoucherDate(const QDate& value) { m_voucherDate = value; }
    const QString& DateOfRemoval() const { return m_dateOfRemoval; }
    void setDateOfRemoval(const QString& value) { m_dateOfRemoval = value; }
    const QString& DateOfInvoice() const { return m_dateOfInvoice; }
    void setDateOfInvoice(const QString& value) { m_dateOfInvoice = value; }
    // The AED rate; after LoadBalanceDetail the available AED balance.
    double AEDRate() const { return m_aedRate; }
    void setAEDRate(double value) { m_aedRate = value; }
    // The BED rate; after LoadBalanceDetail the available BED balance.
    double BEDRate() const { return m_bedRate; }
    void setBEDRate(double value) { m_bedRate = value; }
    double AssambleValue() const { return m_assambleValue; }
    void setAssambleValue(double value) { m_assambleValue = value; }
    double AEDAmountCredit() const { return m_aedCredit; }
    void setAEDAmountCredit(double value) { m_aedCredit = value; }
    // After LoadPayableAsOnDate the AED payable; after LoadBalanceDetail the AED adjusted on
    // the date.
    double AEDAmountDebit() const { return m_aedDebit; }
    void setAEDAmountDebit(double value) { m_aedDebit = value; }
    double BEDAmountCredit() const { return m_bedCredit; }
    void setBEDAmountCredit(double value) { m_bedCredit = value; }
    double BEDAmountDebit() const { return m_bedDebit; }
    void setBEDAmountDebit(double value) { m_bedDebit = value; }
    const QString& DocumentName() const { return m_documentName; }
    void setDocumentName(const QString& value) { m_documentName = value; }
    const QString& ExiseRegisterName() const { return m_registerName; }
    void setExiseRegisterName(const QString& value) { m_registerName = value; }
    int ExiseRegisterCode() const { return m_registerCode; }
    void setExiseRegisterCode(int value) { m_registerCode = value; }
    double TransCode() const { return double(m_transCode); }
    void setTransCode(double value) { m_transCode = long(value); }
    const QString& VoucherType() const { return m_voucherType; }
    void setVoucherType(const QString& value) { m_voucherType = value; }
    long Code() const { return m_code; }
    void setCode(long value) { m_code = value; }

    // The entry of the voucher VoucherType / TransCode; with none, nothing changes and no event
    // is raised. True when found.
    bool Load1() override;
    // The save of a voucher entry, as described above.
    bool Save() override;
    // Voucher entries go with their voucher: nothing is deleted here (False).
    bool Delete() override { return false; }

    // BEDAmountDebit and AEDAmountDebit: the debits of every register dated before the date.
    bool LoadPayableAsOnDate(const QDate& dtAsOnDate);
    // BEDRate and AEDRate: the register's balance before the date plus its credits of the date;
    // BEDAmountDebit and AEDAmountDebit: its debits of the date. False for a register name the
    // record does not know.
    bool LoadBalanceDetail(const QDate& dtAsOnDate, const QString& strRegisterName);
    // The date's adjustment entries replaced by these, and the date remembered, all or nothing.
    // False (reported) when an amount names no known register or a write failed; nothing
    // changed then.
    // An adjustment that would take RG 23A-II (its BED or its AED) or RG 23C-II below nil, on
    // the date or on any later date, is refused: nothing is written and RefusedText() says which
    // register and its balance. The PLA may go below nil: nothing in the system credits it (the
    // duty deposited into it is not entered here), so its balance is the duty paid through it.
    bool SaveAdjustment(const QDate& dtAsOnDate, const std::vector<Adjustment>& adjustments);
    // Why the last SaveAdjustment refused the amounts; empty when it did not.
    const QString& RefusedText() const { return m_refused; }

    // The invoice's register entry, in the caller's transaction (throws when it cannot be
    // written); an entry of no amount writes nothing.
    static void WriteVoucherEntry(dbConnection& db, const VoucherEntry& entry);
    // The register entries of the vouchers, in the caller's transaction; adjustments stay.
    static void RemoveVoucherEntries(dbConnection& db, long transCode);
    // The day-end balances of the registers that may not go below nil (RG 23A-II's BED and its
    // AED, RG 23C-II), each day with an entry; noted inside a transaction before a change.
    using GuardedBalances = std::vector<std::map<QDate, double>>;
    static GuardedBalances NoteGuardedBalances(dbConnection& db);
    // The worst a change made since the balances were noted: the lowest day-end balance below
    // nil that is lower than it was on that day (one left below nil already is not held
    // against a change that takes no more). Found false when there is none.
    struct Shortfall
    {
        bool Found = false;
        int Guarded = 0; // which of the guarded balances
        QString RegisterName;
        QDate Day;
        double Was = 0;
        double Now = 0;
    };
    static Shortfall BelowNil(dbConnection& db, const GuardedBalances& before);
    // "The balance of <register> on <day> is <was>: <what> would leave it at <now>."
    static QString ShortfallText(const Shortfall& shortfall, const QString& what);
    // Inside the transaction of a voucher's change: why the change is refused because it
    // would leave a guarded register below nil on some day; empty when it is not.
    static QString VoucherRefusal(dbConnection& db, const GuardedBalances& before);
    // Taking vouchers' entries out of the registers (their deletion, whatever the road) refused
    // because it would leave a guarded register below nil on some day. Thrown before anything of
    // them is deleted. Voucher is the one whose going, after those before it in the list, takes
    // the register below nil.
    struct RemovalRefused : std::exception
    {
        Shortfall shortfall;
        QString voucher; // its number and date, "P-1 of 01-05-2007"
        // "The balance of <register> on <day> is <was>: deleting voucher <voucher> would leave
        // it at <now>."; what names the removal otherwise.
        QString Text() const;
        QString Text(const QString& what) const { return ShortfallText(shortfall, what); }
        const char* what() const noexcept override { return "the removal would leave an excise register below nil"; }
    };
    // Throws RemovalRefused when taking the voucher entries of the codes out of the registers
    // would leave a guarded register below nil on some day; reads only, so that it is asked
    // inside the removal's transaction before anything goes.
    static void CheckRemoval(dbConnection& db, const QList<qint32>& codes);

    // The register an invoice's entry was written into; empty without one.
    static QString VoucherEntryRegister(dbConnection& db, long transCode);

protected:
    std::vector<clsRecordColumn> KeyColumns() override;
    std::vector<clsRecordColumn> Columns() override;
    // The register of the entry's name, once the owner has given the values.
    QString CheckValues() override;
    void AfterLoad() override;

private:
    enum class Kind { None, Modvat, Exise };
    Kind EntryKind() const;
    // Sums of columns over the rows of a condition of the program's own, values bound.
    std::vector<double> Sums(const QStringList& sums, const QString& condition, const QVariantList& values) const;

    ExiseDetailEvents m_kindEvents;
    long m_code = 0;
    QString m_voucherType;
    long m_transCode = 0;
    int m_registerCode = 0;
    QString m_registerName;
    QString m_documentName;
    double m_bedCredit = 0;
    double m_aedCredit = 0;
    double m_bedDebit = 0;
    double m_aedDebit = 0;
    double m_assambleValue = 0;
    double m_bedRate = 0;
    double m_aedRate = 0;
    QString m_dateOfInvoice;
    QString m_dateOfRemoval;
    QDate m_voucherDate;
    QString m_voucherNumber;
    QString m_applyModvat;
    QString m_applyExise;
    QString m_refused;
};
