#pragma once
#include "CompanyFixture.h"
#include "clsCompany.h"
#include "clsConfigFeatureAccount.h"
#include "clsConfigFeatureVoucherEntry.h"
#include "clsConstants.h"
#include "clsDataManager.h"
#include "db/dbConnection.h"
#include "db/dbRecordset.h"
#include "support/VoucherRecords.h"

#include <QDate>
#include <QStringList>
#include <memory>
#include <vector>

// Accounts the accounting voucher tests post to, each under one of the company's default
// groups (the company's own masters stay below 1000).
namespace acc {
constexpr qint32 A = 6101;       // sundry debtors
constexpr qint32 B = 6102;       // sundry debtors
constexpr qint32 C = 6103;       // sundry creditors
constexpr qint32 Cash = 6104;    // cash in hand
constexpr qint32 Bank = 6105;    // bank accounts
constexpr qint32 OD = 6106;      // bank overdraft
constexpr qint32 Stock = 6107;   // stock in hand
constexpr qint32 PL = 6108;      // profit and loss
constexpr qint32 Sales = 6109;   // sales
constexpr qint32 Purch = 6110;   // purchase
constexpr qint32 Expense = 6111; // indirect expenses
constexpr qint32 Duty = 6112;    // duties and taxes
constexpr qint32 Capital = 6113; // capital account: none of the groups the vouchers name
} // namespace acc

// A fresh company with the company object loaded, the group constants read and the accounts
// above.
class VoucherTest : public CompanyTest
{
protected:
    void SetUp() override
    {
        CompanyTest::SetUp();
        company = std::make_shared<clsCompany>();
        hub().setCompanyObject(company);
        company->Load1();
        hub().Constants().RefreshConstants();
        company->UserMaster().setName1(QStringLiteral("Asha"));
        const struct
        {
            qint32 code;
            const char* name;
            qint32 group;
        } accounts[] = {{acc::A, "Account A", 27},      {acc::B, "Account B", 27},     {acc::C, "Account C", 26},
                        {acc::Cash, "Petty Cash", 4},    {acc::Bank, "State Bank", 1},  {acc::OD, "Overdraft", 2},
                        {acc::Stock, "Godown Stock", 25}, {acc::PL, "Profit Loss", 17}, {acc::Sales, "Sales Acc", 22},
                        {acc::Purch, "Purchase Acc", 19}, {acc::Expense, "Rent", 9},    {acc::Duty, "VAT", 7},
                        {acc::Capital, "Capital", 3}};
        for (const auto& a : accounts)
            addMaster(a.code, 2, QString::fromLatin1(a.name), a.group);
    }
    void TearDown() override
    {
        hub().setCompanyObject(nullptr);
        CompanyTest::TearDown();
    }

    void addMaster(qint32 code, int type, const QString& name, qint32 parent, const QString& alias = QString())
    {
        const QString path = db().scalar("SELECT CodeString FROM Master WHERE Code = ?", {parent}).toString()
                             + QString::number(code).rightJustified(6, '0');
        db().execute("INSERT INTO Master (Code, MasterType, Name, Alias, ParentGrp, CodeString, B11) "
                     "VALUES (?, ?, ?, ?, ?, ?, 0)",
                     {code, type, name, alias, parent, path});
    }

    // Rows of a voucher as "SrNumber:MasterCode1:Value1:CM2:CM3", by number.
    QStringList rows(long code) const
    {
        QStringList out;
        auto rs = db().query("SELECT SrNumber, MasterCode1, Value1, CM2, CM3 FROM Trans2 WHERE VchCode = ? ORDER BY "
                             "SrNumber",
                             {qint64(code)});
        for (; !rs->isEOF(); rs->MoveNext())
            out << QStringLiteral("%1:%2:%3:%4:%5")
                       .arg(rs->Value(0).toInt())
                       .arg(rs->Value(1).toLongLong())
                       .arg(rs->Value(2).toDouble())
                       .arg(rs->Value(3).toLongLong())
                       .arg(rs->Value(4).toLongLong());
        return out;
    }
    // A month column (D2 April .. D13 March) of an account's balance row of the year.
    double month(qint32 account, int column) const
    {
        return db().scalar(QStringLiteral("SELECT D%1 FROM Trans21 WHERE MasterCode = ? AND S1 = '2007' AND "
                                          "S2 = 'OPBAL'")
                               .arg(column),
                           {account})
            .toDouble();
    }

    std::shared_ptr<clsCompany> company;
};
