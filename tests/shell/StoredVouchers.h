#pragma once
#include "CodeString.h"
#include "db/dbConnection.h"

#include <QDate>
#include <tuple>
#include <utility>

// Vouchers stored straight into a new company's tables, for the tests that open them from the
// menus and reports.
namespace StoredVouchers {

// A supplier "Jaipur Supplier" with a TIN and purchase J-1 (voucher 1) of 1,000 at 4 %.
inline void VatPurchase(dbConnection& db, const QDate& date)
{
    db.execute("INSERT INTO Master (Code, MasterType, Name, ParentGrp, CodeString, B11) "
               "VALUES (9201, 2, 'Jaipur Supplier', 26, '000006000026009201', 0)");
    db.execute("INSERT INTO MasterAddressInfo (MasterCode, S3) VALUES (9201, '08555')");
    db.execute("UPDATE Master SET B3 = -1 WHERE Code IN (78, 69)");
    db.execute("INSERT INTO Trans1 (VchCode, VchType, VchDate, StockUpdationDate, VchNo, AutoVchNo, MasterCode1, CM1, "
               "D102) VALUES (1, 2, ?, ?, 'J-1', 1, 9201, 535, 1040)",
               {date, date});
    int line = 0;
    for (const auto& [account, value] : {std::pair{9201, 1040.0}, std::pair{78, -1000.0}, std::pair{69, -40.0}})
        db.execute("INSERT INTO Trans2 (RecType, VchCode, VchType, VchDate, VchNo, SrNumber, MasterCode1, Value1) "
                   "VALUES (1, 1, 2, ?, 'J-1', ?, ?, ?)",
                   {date, ++line, account, value});
}

constexpr qint32 Cash = 56;
constexpr qint32 Sales = 82;

// Payment "7" (voucher `code`) of 250 in cash to the sales account.
inline void CashPayment(dbConnection& db, const QDate& date, qint32 code = 1)
{
    db.execute("INSERT INTO Trans1 (VchCode, VchType, VchDate, VchNo, AutoVchNo, MasterCode1, D102) "
               "VALUES (?, 19, ?, '7', 7, ?, 250)",
               {code, date, Sales});
    const struct
    {
        qint32 account, other;
        double value;
    } lines[] = {{Sales, Cash, -250}, {Cash, Sales, 250}};
    int line = 0;
    for (const auto& l : lines)
        db.execute("INSERT INTO Trans2 (RecType, VchCode, VchType, VchDate, VchNo, SrNumber, MasterCode1, Value1, "
                   "CM2, CM3) VALUES (1, ?, 19, ?, '7', ?, ?, ?, ?, 2)",
                   {code, date, ++line, l.account, l.value, l.other});
}

constexpr qint32 Bank = 6101;
constexpr qint32 BankParty = 6102;

// A bank "State Bank", a debtor "Ram Lal" and receipt "1" (voucher `code`) of 1,000.00 from him
// into the bank, its cheque not yet cleared.
inline void BankReceipt(dbConnection& db, const QDate& date, qint32 code = 1)
{
    const QString banks = db.scalar("SELECT CodeString FROM Master WHERE Code = 1").toString();
    const QString debtors = db.scalar("SELECT CodeString FROM Master WHERE Code = 27").toString();
    db.execute("INSERT INTO Master (Code, MasterType, Name, ParentGrp, CodeString, B11) VALUES (?, 2, 'State Bank', "
               "1, ?, 0)",
               {Bank, CodeString::Path(banks, Bank)});
    db.execute("INSERT INTO Master (Code, MasterType, Name, ParentGrp, CodeString, B11) VALUES (?, 2, 'Ram Lal', "
               "27, ?, 0)",
               {BankParty, CodeString::Path(debtors, BankParty)});
    db.execute("INSERT INTO Trans1 (VchCode, VchType, VchDate, VchNo, AutoVchNo) VALUES (?, 14, ?, '1', 1)", {code, date});
    for (const auto& [sr, account, value] : {std::tuple{1, Bank, -1000.0}, std::tuple{2, BankParty, 1000.0}})
        db.execute("INSERT INTO Trans2 (RecType, VchCode, VchType, VchDate, VchNo, SrNumber, MasterCode1, Value1, "
                   "CM3) VALUES (1, ?, 14, ?, '1', ?, ?, ?, 2)",
                   {code, date, sr, account, value});
}

} // namespace StoredVouchers
