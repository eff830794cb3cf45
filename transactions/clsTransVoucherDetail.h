#pragma once
#include "clsVoucherRecord.h"
#include "modRecordEvents.h"

#include <QDate>
#include <QString>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

class dbConnection;
class dbRecordset;

// The lines of one accounting voucher: one account-ledger row of Trans2 per line (a credit
// positive, a debit negative), each with the contra account of its line (CM2) and the number
// of lines (CM3), kept in step with the accounts' monthly balances. One object serves every
// line: Load1 raises ClassToControl once per stored line (SrNumber order); Save raises
// ValidateControl and ControlToClass per line, the window putting its next grid row into the
// properties (SerialNumber advanced, Cancel set on the last line).
//
// A save first takes the voucher's old rows out of the balances and deletes them, then writes
// every line with its balance, all in one group transaction (nested in the header's when the
// header is saving): a line the window could not fill or a row that fails leaves nothing of
// the save and fails the voucher's chain. Lines of a voucher dated before the company's
// data-freeze date are neither written nor deleted.
class clsTransVoucherDetail : public clsVoucherRecord
{
public:
    // The largest line number (Trans2.SrNumber is a 16-bit column).
    static constexpr int MaxSerialNumber = 32767;
    // Asks the user for a password before a deletion; True lets it go ahead.
    using PasswordCheck = std::function<bool()>;

    const QString& SeriesName() const { return m_seriesName; }
    void setSeriesName(const QString& value) { m_seriesName = value; }
    int SerialNumber() const { return m_serialNumber; }
    // Fails with the overflow error above MaxSerialNumber.
    void setSerialNumber(long value);
    long AccountCode() const { return m_accountCode; }
    void setAccountCode(long value) { m_accountCode = value; }
    const QString& AccountName() const { return m_accountName; }
    void setAccountName(const QString& value) { m_accountName = value; }
    const QString& CodeString() const { return m_codeString; }
    void setCodeString(const QString& value) { m_codeString = value; }
    bool BillByBill() const { return m_billByBill; }
    void setBillByBill(bool value) { m_billByBill = value; }
    double Amount() const { return m_amount; }
    void setAmount(double value) { m_amount = value; }
    // The side of a loaded line: credit for a positive amount, and for a line stored without
    // an amount whose voucher's contra accounts tell it was on the credit side.
    bool CreditSide() const { return m_creditSide; }
    const QString& Narration() const { return m_narration; }
    void setNarration(const QString& value) { m_narration = value; }
    // The contra account of the line (CM2).
    long LedgerAccCode() const { return m_ledgerAccCode; }
    void setLedgerAccCode(long value) { m_ledgerAccCode = value; }
    // The bank clearing date, day first; "" for none.
    const QString& ClearingDate() const { return m_clearingDate; }
    void setClearingDate(const QString& value) { m_clearingDate = value; }

    RecordEvents& Events() { return m_events; }

    // Raises ClassToControl per stored line of Code, then Loaded; True when lines were found. A voucher without lines raises nothing.
    bool Load1() override;
    bool Save() override;
    // Takes the voucher's rows out of the balances and deletes them; Deleted after the commit.
    bool Delete() override;

    // The contra account of each line of a voucher (account, signed amount; a debit
    // negative): the account of the first line on the other side, 0 when there is none.
    static std::vector<long> ContraAccounts(const std::vector<std::pair<long, double>>& lines);
    // The sides of a stored voucher's lines (account, signed amount, stored contra account),
    // true for a credit. A line without an amount keeps no sign: it takes the side under which
    // every line's contra account comes out as stored (the first line on the other side), a
    // debit where no side does.
    struct StoredLine
    {
        long account = 0;
        double amount = 0;
        long contra = 0;
    };
    static std::vector<bool> CreditSides(const std::vector<StoredLine>& lines);

    // The voucher list of a type: one row per voucher from its first line (date
    // "dd-mm-yyyy", number, account name, amount "0.00" without sign, voucher code, 1, the
    // header's first narration), by date, number value, number and code. By number value
    // (lngStartingNumber not 0; with lngEndingNumber when not 0 too) within the financial
    // year, else by the dates. Of one series when SeriesCode is not 0. Null on failure.
    std::shared_ptr<dbRecordset> GetState(long VchType, long SeriesCode, const QDate& StartingDate,
                                          const QDate& EndingDate, long lngStartingNumber, long lngEndingNumber);
    // Deletes one voucher with its lines, balances and bill-by-bill references in one
    // transaction, after confirm (the user's delete password). False, deleting nothing, for a
    // voucher that is gone, one dated before the data-freeze date, or a refused password.
    bool DeleteVoucher(long lngVchCode, const PasswordCheck& confirm = {});
    // The same for a comma-separated list of voucher codes, in one transaction. A list with
    // anything but whole numbers is refused before anything is asked. Vouchers of the frozen
    // period are kept and named to the user; the others go. True when one is gone, False when none was.
    bool DeleteVoucherList(const QString& strVchCodeList, const PasswordCheck& confirm = {});

private:
    void SaveData(dbConnection& db);

    RecordEvents m_events;
    QString m_seriesName;
    int m_serialNumber = 0;
    long m_accountCode = 0;
    QString m_accountName;
    QString m_codeString;
    bool m_billByBill = false;
    double m_amount = 0;
    bool m_creditSide = false;
    QString m_narration;
    long m_ledgerAccCode = 0;
    QString m_clearingDate;
    std::shared_ptr<dbRecordset> m_state;
};
