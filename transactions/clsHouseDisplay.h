#pragma once
#include <QDate>
#include <QDateTime>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <utility>
#include <vector>

class dbConnection;

// One row of a house-keeping list, kept as stored values (numbers, dates), never as the text
// the grid shows, so that a command working from the rows writes what was read.
struct clsHouseDisplayRow
{
    qint64 UserCode = 0;      // voucher code, missing auto number or user's code
    QDate RecordDate1;        // voucher date (renumbering list)
    QString VchNo;            // voucher number (renumbering list)
    QDate RefDate;            // document reference date; invalid when none
    QString RefNo;            // document reference number
    QDate DateBefore;         // missing numbers: date of the voucher before the gap
    QDate DateAfter;          // and after it
    QString UserName;         // log-in list
    QString YearText;         // log-in list: the company's year of the log-in
    QDateTime LogIn;
    QDateTime LogOut;         // invalid while the user has not logged out
    double OpeningQty = 0;    // item lists: the item's opening quantity of the year
    double DetailQty = 0;     // and the sum of its shade-and-size opening detail
};

// What a house-keeping command did: Refusal names why nothing was written (empty when it ran),
// Changed counts the rows whose stored value really changed.
struct clsHouseCommandResult
{
    QString Refusal;
    qint64 Changed = 0;
};

// One voucher of a renumbering with the number it is to carry.
struct clsHouseRenumbering
{
    qint64 VchCode = 0;
    qint64 NewNumber = 0;
};

// The house-keeping lists of the open company. The loaders bind every value they are given;
// a statement that fails throws (dbError), so a caller never mistakes a failure for an empty
// list.
class clsHouseDisplay
{
public:
    using Rows = std::vector<clsHouseDisplayRow>;

    // One voucher of the walk: its auto number (null ones are left out before the walk) and date.
    struct Numbered
    {
        qint64 number = 0;
        QDate date;
    };
    // The numbers missing between consecutive vouchers in the order given. An equal or lower
    // number starts the comparison afresh; nothing before the first or after the last is
    // reported. With skipHeld, a number some walked voucher holds is not missing (walking by
    // date, a number met out of date order is still there).
    static Rows MissingNumbers(const std::vector<Numbered>& walk, bool skipHeld);

    // The vouchers of a type dated in the range, in numbering order (date, auto number,
    // number, code).
    static Rows VoucherReordring(dbConnection& db, long eVchType, const QDate& StartingDate, const QDate& EndingDate);
    // Missing auto numbers of a type among its vouchers dated in the range and in the year,
    // walked in date order.
    static Rows LoadMissingVoucherDate(dbConnection& db, long eVchType, const QDate& StartingDate,
                                       const QDate& EndingDate, const QDate& yearFrom, const QDate& yearTo);
    // The same walked in number order among the auto numbers FromNumber to ToNumber (0: no
    // bound on that side) of the year.
    static Rows LoadMissingVoucherCode(dbConnection& db, long eVchType, qint64 FromNumber, qint64 ToNumber,
                                       const QDate& yearFrom, const QDate& yearTo);
    // The log-ins into the financial year of the label, from the first day to the whole of the
    // last day, by time and, within a second, by user name.
    static Rows LoadUserLogIn(dbConnection& db, const QDate& StartingDate, const QDate& EndingDate,
                              const QString& year);

    // Items whose sole (classification 5) is 0 or names no sole master, a Null sole included.
    static Rows LoadItemOfNoSole(dbConnection& db);
    // Items whose opening quantity of the year differs, at qtyDecimals, from the sum of their
    // shade-and-size opening detail of the year; by item name.
    static Rows LoadItemOPeningQtyDetail(dbConnection& db, const QString& year, int qtyDecimals);
    // Items that open the year with stock (a quantity not 0 at qtyDecimals) valued at nothing
    // (an opening value of 0.00, or none); by item name. Their stock would be valued at 0.
    static Rows LoadItemOfZeroValue(dbConnection& db, const QString& year, int qtyDecimals);
    // The checks the book check lists, in order.
    static QStringList CheckingBooksError();

    // The commands. Each is one group transaction: all rows or none; a failure throws and
    // leaves every row as it was. Vouchers dated before frozenBefore (invalid: none) are not
    // changed: a command that would change one is refused, naming it.

    // Gives each voucher its new number: VchNo of its header, its lines and its excise
    // entries, and the header's AutoVchNo. Refused when the list holds a voucher of another
    // type, holds one voucher twice or gives one new number to two vouchers, and when a new
    // number is held by another voucher of the type dated in the year.
    static clsHouseCommandResult RenumberVouchers(dbConnection& db, long eVchType,
                                                  const std::vector<clsHouseRenumbering>& vouchers,
                                                  const QDate& yearFrom, const QDate& yearTo,
                                                  const QDate& frozenBefore);
    // Copies each voucher's number into its document reference.
    static clsHouseCommandResult UpdateRefNumbers(dbConnection& db, const std::vector<qint64>& vchCodes,
                                                  const QDate& frozenBefore);
    // Makes each item's opening quantity of the year its given quantity, the running total
    // moving by the same amount; an item without an opening row gets one.
    static clsHouseCommandResult UpdateOpeningBalances(dbConnection& db,
                                                       const std::vector<std::pair<qint64, double>>& items,
                                                       const QString& year);
};
