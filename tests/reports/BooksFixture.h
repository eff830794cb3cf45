#pragma once
#include "CompanyFixture.h"
#include "clsCompany.h"
#include "clsConstants.h"
#include "clsDataManager.h"
#include "clsDisplayAccBooks.h"
#include "db/dbConnection.h"
#include "db/dbGroupTransaction.h"
#include "db/dbRecordset.h"

#include <QDate>
#include <QStringList>
#include <gtest/gtest.h>
#include <ostream>
#include <vector>

inline void PrintTo(const QString& text, std::ostream* os)
{
    *os << '"' << text.toStdString() << '"';
}
inline void PrintTo(const QStringList& list, std::ostream* os)
{
    *os << "[" << list.join(QStringLiteral(" ; ")).toStdString() << "]";
}

// Accounts of the books tests (the company's own masters stay below 1000).
constexpr qint32 kCash = 56;
constexpr qint32 kSales = 82;
constexpr qint32 kPurchase = 78;
constexpr qint32 kParty = 6001;
constexpr qint32 kRent = 6002;
constexpr qint32 kBank = 6003;
constexpr qint32 kTax = 6004;
constexpr qint32 kSupplier = 6005;
constexpr qint32 kCentre = 8001;
constexpr qint32 kDebtorsGroup = 27;

// One account line: account, signed amount (negative a debit), short narration; the ledger
// account of a compound voucher's line (CM2) when not 0.
struct Line
{
    qint32 account;
    double value;
    QString narration = QString();
    qint32 ledgerAccount = 0;
};

// A company with a logged-in user "Admin", a party, a few accounts and vouchers written
// straight into the voucher tables, the year from 1 April 2007.
class BooksTest : public SuperUserTest
{
protected:
    void SetUp() override
    {
        SuperUserTest::SetUp();
        company->Load1();
        hub().Constants().RefreshConstants();
        addMaster(kParty, 2, "Ram Lal", kDebtorsGroup);
        addMaster(kRent, 2, "Rent", 9);
        addMaster(kBank, 2, "State Bank", 1);
        addMaster(kTax, 2, "Sales Tax", 7);
        addMaster(kSupplier, 2, "Shyam Traders", 26);
        addMaster(kCentre, 11, "Centre A", 0);
    }
    void TearDown() override
    {
        hub().SelectedCompanies().clear();
        clsDisplayAccBooks::setCompanyLogin(nullptr);
        clsDisplayAccBooks::setDeletePasswordPrompt(nullptr);
        clsDisplayAccBooks::forgetCompanyLogins();
        hub().setCompanyObject(nullptr);
        SuperUserTest::TearDown();
    }

public:
    static void addMaster(dbConnection& db, qint32 code, int type, const QString& name, qint32 parent,
                          const QString& alias = QString())
    {
        const QString path = db.scalar("SELECT CodeString FROM Master WHERE Code = ?", {parent}).toString() +
                             QString::number(code).rightJustified(6, '0');
        db.execute("INSERT INTO Master (Code, MasterType, Name, Alias, ParentGrp, CodeString, B11) "
                   "VALUES (?, ?, ?, ?, ?, ?, 0)",
                   {code, type, name, alias, parent, path});
    }
protected:
    void addMaster(qint32 code, int type, const QString& name, qint32 parent) { addMaster(db(), code, type, name, parent); }

public:

    // A voucher with its header and account lines (line i has SrNumber i + 1). A compound
    // voucher's lines name, unless given, the first line of the other side as ledger account;
    // a simple voucher's the other line.
    static void voucher(dbConnection& db, qint32 code, int type, const QDate& date, const QString& number,
                        const std::vector<Line>& lines, const QString& narration1 = QString(), qint32 centre = 0)
    {
        db.execute("INSERT INTO Trans1 (VchCode, VchType, VchDate, VchNo, AutoVchNo, Narration1, Narration2, "
                   "MasterCode1, MasterCode2, D102, D103, CreatedBy, CreationTime) "
                   "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, 'Admin', ?)",
                   {code, type, date, number, number.toInt(), narration1, QStringLiteral("second"),
                    lines.front().account, centre, 1125.0, 3.0, QDateTime(date, QTime(10, 30))});
        const int count = int(lines.size());
        for (int i = 0; i < count; ++i) {
            const Line& line = lines[size_t(i)];
            qint32 ledger = line.ledgerAccount;
            for (int j = 0; ledger == 0 && j < count; ++j)
                if (j != i && (lines[size_t(j)].value < 0) != (line.value < 0))
                    ledger = lines[size_t(j)].account;
            db.execute("INSERT INTO Trans2 (RecType, VchCode, VchType, VchDate, VchNo, SrNumber, MasterCode1, Value1, "
                       "ShortNarr, CM2, CM3) VALUES (1, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
                       {code, type, date, number, i + 1, line.account, line.value, line.narration, ledger, count});
        }
    }
    // A ledger too long to be read on one connection: 2,400 simple vouchers of the cash
    // account over 60 days from 1 April 2007, 40 a day of four types with numbers out of
    // order; a compound voucher on every fifth day, 30 April (the middle line's day) among
    // them; every seventh day a voucher whose other line is no account (no row).
    static void longCashLedger(dbConnection& db)
    {
        dbGroupTransaction group(db);
        const qint32 others[] = {kParty, kRent, kBank, kSales};
        const int types[] = {14, 16, 19, 12};
        qint32 code = 1;
        for (int d = 0; d < 60; ++d) {
            const QDate date = QDate(2007, 4, 1).addDays(d);
            for (int k = 0; k < 40; ++k) {
                const double value = (k % 2 ? 1 : -1) * (k + d + 1);
                voucher(db, code, types[k % 4], date, QString::number((k * 7) % 40 + 1),
                        {{kCash, value, QStringLiteral("line %1").arg(code)}, {others[k % 4], -value}},
                        QStringLiteral("voucher %1").arg(code));
                ++code;
            }
            if (d % 5 == 4)
                voucher(db, code++, 16, date, "3", {{kCash, 30}, {kRent, -10}, {kParty, -20}});
            if (d % 7 == 0)
                voucher(db, code++, 14, date, "9", {{kCash, -5}, {kCentre, 5}});
        }
        group.commit();
    }
protected:
    void voucher(qint32 code, int type, const QDate& date, const QString& number, const std::vector<Line>& lines,
                 const QString& narration1 = QString(), qint32 centre = 0)
    {
        voucher(db(), code, type, date, number, lines, narration1, centre);
    }

    // Ram Lal sold 1,000 on 5 June (200 returned the same day) paying 300 on 2 July; rent of
    // 250 paid in cash on 20 June.
    void partyAndRentVouchers()
    {
        voucher(1, 9, day(5), "1", {{kParty, -1000}, {kSales, 1000}});
        voucher(2, 3, day(5), "2", {{kParty, 200}, {kSales, -200}});
        voucher(3, 14, day(2, 7), "3", {{kParty, 300}, {kCash, -300}});
        voucher(4, 19, day(20), "4", {{kRent, -250}, {kCash, 250}});
    }

public:
    static QDate day(int d, int m = 6, int y = 2007) { return QDate(y, m, d); }

    // The account's opening row of the year 2007: its opening and, when given, the month
    // columns from April on.
    static void openingRow(dbConnection& db, qint32 account, double amount, const std::vector<double>& months = {})
    {
        db.execute("DELETE FROM Trans21 WHERE MasterCode = ? AND S1 = '2007' AND S2 = 'OPBAL'", {account});
        QVariantList values{account, amount};
        for (int i = 0; i < 12; ++i)
            values << (i < int(months.size()) ? months[size_t(i)] : 0.0);
        db.execute("INSERT INTO Trans21 (MasterCode, MasterType, S1, S2, D1, D2, D3, D4, D5, D6, D7, D8, D9, D10, "
                   "D11, D12, D13) VALUES (?, 2, '2007', 'OPBAL', ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
                   values);
    }

    // Rows as "TransCode:Rec:Name:Debit:Credit" for a compact comparison.
    static QStringList summary(const clsDisplayAccBooks::Rows& rows)
    {
        QStringList out;
        for (const clsDisplayAccBooks& r : rows)
            out << QStringLiteral("%1:%2:%3:%4:%5")
                       .arg(r.TransCode())
                       .arg(r.RecType())
                       .arg(r.AccountName())
                       .arg(r.Debit())
                       .arg(r.Credit());
        return out;
    }
};
