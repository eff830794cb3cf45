#pragma once
#include "IMainWindow.h"
#include <QDate>
#include <QHash>
#include <QList>
#include <QString>
#include <QVariant>
#include <functional>
#include <utility>
#include <vector>

class dbConnection;
class clsConfigFeatureInventory;
class RecordEvents;

// What every row of one voucher carries, whichever record writes it.
struct VoucherKeys
{
    long Code = 0;
    long VchType = 0;
    long SeriesCode = 0;
    QDate VchDate;
    QString VchNumber;
};

// One account-ledger row of Trans2 as the invoice records write it.
struct LedgerRow
{
    int SrNumber = 0;
    long Account = 0;
    // Negative a debit, positive a credit.
    double Value1 = 0;
    long Contra = 0;
    long BillTypeCode = 0;
    int DetailRecCount = 0;
    bool Cancelled = false;
};

// The writing shared by the invoice records: rows inserted with bound values, ledger rows
// with their monthly balances, the data-freeze guard and the number value of a voucher
// number. Every writer throws dvError on failure, so that the voucher's save fails whole.
namespace modVoucherPosting {

using ColumnValues = std::vector<std::pair<const char*, QVariant>>;

// Record types of voucher rows (clsConstants), and the rise of a cancelled voucher's rows.
constexpr int RecLedger = 1;
constexpr int RecStock = 2;
constexpr int RecApprovalAdjustment = 5;
constexpr int RecSundry = 10;
constexpr int RecItemOrders = 15;
constexpr int Cancelled = 100;

// Default accounts (clsConstants).
constexpr long AccountCash = 56;
constexpr long AccountPurchase = 78;
constexpr long AccountSales = 82;

// Shade and size masters "N/A" of every company, carried by lines without a shade or size.
constexpr long ShadeNotApplicable = 521;
constexpr long SizeNotApplicable = 524;

// The open company's connection, connected; null when no company is open.
dbConnection* Connection();
// Inserts one row of the columns and values given (values bound, never written into the
// statement's text). A Trans2 row of a voucher being rewritten (RewriteVoucherRows) is
// handed to the rewrite instead, which writes only what differs of it from the stored row.
void InsertRow(dbConnection& db, const char* table, const ColumnValues& values);
// The same, at once, whatever is being rewritten.
void InsertRowNow(dbConnection& db, const char* table, const ColumnValues& values);
// Writes one ledger row (RecType 1, 101 on a cancelled voucher) with its voucher's keys and
// the further columns given, and adds its amount to the account's monthly balance. A
// cancelled voucher's rows are never posted, as its rows are never taken out again.
void WriteLedgerRow(dbConnection& db, const VoucherKeys& keys, const LedgerRow& row, const ColumnValues& extra = {});
// Takes the voucher's ledger rows out of the monthly balances and deletes all its Trans2
// rows and its lines' optional fields.
void RemoveVoucherRows(dbConnection& db, long code);
// The same for a voucher whose records write all its rows again inside the open voucher chain:
// its ledger rows are taken out of the balances and its lines' optional fields deleted, but
// its Trans2 rows stay, to be compared with the rows written (clsVoucherChain::StartRewrite),
// so that only what changed is written. Without an open chain the rows are deleted.
void RewriteVoucherRows(dbConnection& db, long code);
// Deletes whole vouchers: their rows as RemoveVoucherRows does, their Excise, excise register
// and serial-number rows and their headers; withSideRows also their billing party, other
// information and bill-by-bill and item-order references. Throws on any failure (the caller's
// transaction then keeps nothing of it); throws clsTransExiseDetail::RemovalRefused, before
// anything is deleted, when taking their excise register entries out would leave a credit
// register below nil on some day: the caller tells its Text() and reports no deletion. step is called between the tables, for a busy indicator. Its
// callers open a joining group (dbGroupTransaction::Nested::Joined): a savepoint for each of
// its statements would copy every page their thousands of index entries lie on into the
// statement journal, encrypted, for nothing.
void RemoveVouchers(dbConnection& db, const QList<qint32>& codes, bool withSideRows,
                    const std::function<void()>& step = {});

// The Delete of a voucher's line record: all the voucher's Trans2 rows (their balances taken
// out) and its lines' optional fields, in one transaction, unless the voucher's stored
// header or rows lie in the frozen period (told). Failures are reported as object's
// impTransaction_Delete. True when the rows are gone.
bool DeleteRowsOfVoucher(long code, const QString& object);
// Whether the logged-in user may delete: asked (confirmDelete) only of a user with a delete
// password; such a user cannot delete where nobody can ask.
bool DeleteConfirmed(const std::function<bool()>& confirmDelete);
// The stored vouchers among the codes, with their numbers and dates: the header's date, or an
// earlier date of one of its rows (so no row of a frozen period goes).
struct StoredVoucher
{
    QString number;
    QDate date;
};
QHash<qint32, StoredVoucher> StoredVouchers(dbConnection& db, const QList<qint32>& codes);
// Deletes one whole voucher with its side rows (RemoveVouchers) in one transaction, when it is
// stored, not frozen and the user confirmed. storedDate receives its date (invalid when it is
// not stored). True when its rows are gone. A deletion that would leave an excise credit
// register below nil is told and refused. Throws on a failure, leaving everything stored.
bool DeleteWholeVoucher(long code, QDate& storedDate, const std::function<bool()>& confirmDelete);
// The conditions the voucher list queries share (series and centre unless 0; a number range,
// which lies in the open year, when startNo is not 0, else the dates on dateColumn), added to
// where with the values they bind.
void VoucherListRange(QString& where, QVariantList& params, long series, long centre, long startNo, long endNo,
                      const QDate& start, const QDate& end, const QString& dateColumn);

// How a multi-row record of a voucher (its item lines, its bill sundries) saves its rows.
struct VoucherRowSave
{
    // The record's name in error reports; a row's name and what it must name, for the refusal
    // of a row the window could not fill ("Item line", "item").
    QString object;
    QString rowName;
    QString rowContent;
    QDate vchDate;
    int maxRows = 1000;
    // A Cancel from ValidateControl ends the rows normally (the sundries) instead of failing.
    bool validateEnds = false;
    // The number the window gave the row, and whether the row names its item or sundry.
    std::function<long()> serialNumber;
    std::function<bool()> filled;
    // The master the row names and the kind of master it must be (an item line's item): a row
    // whose code is no master of that kind (a text typed into the line that no list offered)
    // refuses the voucher. May be empty.
    std::function<long()> masterCode;
    int masterType = 0;
    std::function<void(dbConnection&)> writeRow;
    // Once the transaction is open, before the first row (the old rows of the voucher out).
    std::function<void(dbConnection&)> begin;
    // After the last row, before the commit.
    std::function<void(dbConnection&)> finish;
    // The row's texts of one line, each with the Trans2 column that keeps it (a line's
    // description): each is written in its one-line form, and one holding a control character
    // or a character that shows nothing refuses the voucher, naming the field and the
    // character. May be empty.
    std::function<std::vector<std::pair<const char*, QString*>>()> texts;
};
// Saves the rows through the record events' row protocol in one group transaction. A row
// the window did not fill (its number not above the last one's, or naming nothing) would
// repeat the row before it: it ends the save. Any failure rolls every row back, fails the
// voucher's chain being saved and is reported once the transaction is gone. True when all
// rows were written and Saved raised.
bool SaveVoucherRows(const RecordEvents& events, const VoucherRowSave& save);

// The open company's settings the postings read (defaults when no company is open).
bool SalePurchAccountOfItem();
long TaxAccountCode();
const clsConfigFeatureInventory* Inventory();

// Whether an amount is nothing at the currency's two decimals.
bool IsZeroAmount(double amount);

// Whether a voucher of this date lies before the company's data-freeze date.
// The stored date of a voucher's header, read afresh; invalid when the voucher is not stored.
QDate StoredVoucherDate(dbConnection& db, long code);
// Whether the user may do the action (entering, modifying, deleting) to voucher `code`: a
// stored voucher's right is its stored type's, a new one's that of `type`. A refusal is told;
// the caller then writes nothing. Asked outside any transaction, so that nobody waits on the
// company's lock while the user reads it.
bool ChangeAllowed(dbConnection& db, long code, long type, IMainWindow::Action action);
bool Frozen(const QDate& date);
// Tells the user that a voucher of this date cannot be added, changed or deleted.
void RefuseFrozen(const QDate& date);

// The number by which the vouchers of a type are ordered: the whole text when it is a
// number; else the number it begins with when not 0; else the first number not 0 found
// further in, read without a sign ("INV-0012" is 12); else 0.
qint32 AutoVchNo(const QString& number);

} // namespace modVoucherPosting
