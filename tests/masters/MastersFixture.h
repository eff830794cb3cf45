#pragma once
#include "CompanyFixture.h"
#include "clsCompany.h"
#include "clsDataManager.h"
#include "clsMaster.h"
#include "db/dbConnection.h"

#include <QDate>
#include <memory>

// A fresh company (year 2007, from 1 April 2007) with the company object loaded, and small
// helpers that write masters, ledger rows and balance rows as the voucher records do.
class MastersTest : public CompanyTest
{
protected:
    void SetUp() override
    {
        CompanyTest::SetUp();
        company = std::make_shared<clsCompany>();
        hub().setCompanyObject(company);
        company->Load1();
        ASSERT_EQ(company->CurrentYear(), "2007");
        ASSERT_EQ(company->FinYearFrom(), QDate(2007, 4, 1));
    }
    void TearDown() override
    {
        hub().setCompanyObject(nullptr);
        CompanyTest::TearDown();
    }

    QString pathOf(qint32 code) const
    {
        return db().scalar("SELECT CodeString FROM Master WHERE Code = ?", {code}).toString();
    }
    // A master under a parent (its code path follows the parent's).
    void addMaster(qint32 code, int type, const QString& name, qint32 parent, const QString& alias = QString())
    {
        const QString path = pathOf(parent) + QString::number(code).rightJustified(6, '0');
        db().execute("INSERT INTO Master (Code, MasterType, Name, Alias, ParentGrp, CodeString, B11) "
                     "VALUES (?, ?, ?, ?, ?, ?, 0)",
                     {code, type, name, alias.isEmpty() ? QVariant() : QVariant(alias), parent, path});
    }
    void ledger(qint32 vch, qint32 account, const QDate& date, double value, int recType = 1)
    {
        db().execute("INSERT INTO Trans2 (RecType, VchCode, MasterCode1, VchDate, Value1) VALUES (?, ?, ?, ?, ?)",
                     {recType, vch, account, date, value});
    }
    void opening(qint32 code, int type, const QString& year, double d1, double d15 = 0)
    {
        db().execute("INSERT INTO Trans21 (MasterCode, MasterType, S1, S2, D1, D14, D15) "
                     "VALUES (?, ?, ?, 'OPBAL', ?, ?, ?)",
                     {code, type, year, d1, d1, d15});
    }
    QVariant balance(qint32 code, const QString& year, const QString& kind, const QString& column) const
    {
        return db().scalar(QString("SELECT %1 FROM Trans21 WHERE MasterCode = ? AND S1 = ? AND S2 = ?").arg(column),
                           {code, year, kind});
    }

    std::shared_ptr<clsCompany> company;
    clsMaster master;
};

// The window side of a record: holds it and counts the events it raises.
template <class Record>
struct RecordWindow
{
    Record record;
    int shown = 0;
    int saved = 0;
    int deleted = 0;
    template <class... Args>
    explicit RecordWindow(Args&&... args) : record(std::forward<Args>(args)...)
    {
        record.Events().ClassToControl = [this] { ++shown; };
        record.Events().Saved = [this] { ++saved; };
        record.Events().Deleted = [this] { ++deleted; };
    }
    RecordWindow(const RecordWindow&) = delete;
    RecordWindow& operator=(const RecordWindow&) = delete;
};

// Codes used by the tests: the company's default groups and accounts stay below 1000.
constexpr qint32 kSundryDebtors = 27;
constexpr qint32 kProfitAndLoss = 77;
