#pragma once
#include "clsBalanceBooks.h"
#include "clsCompany.h"
#include "clsDataManager.h"
#include "db/dbConnection.h"
#include "db/dbGroupTransaction.h"
#include "modCreateCompany.h"

#include <QDate>
#include <QDir>
#include <QTemporaryDir>

#include <memory>

// Codes of the masters the bench company is given.
inline constexpr qint32 kFirstGroup = 10000;
inline constexpr qint32 kFirstAccount = 100000;
inline constexpr qint32 kFirstItem = 300000;
inline constexpr qint32 kFirstClass = 5000;

// The books to measure on: the real company creation plus `accounts` accounts in `groups`
// groups under Sundry Debtors, `items` items and `rows` ledger and stock rows in the
// company's first year (half of each kind), `linesPerVoucher` rows to a voucher.
struct Books
{
    Books(int accounts, int groups, int items, int rows, int linesPerVoucher = 20)
    {
        qputenv("DOVRANE_HOME", QFile::encodeName(folder.path()));
        QDir().mkpath(folder.filePath("Data"));
        hub.setDataDirectory(folder.filePath("Data"));
        SetDataManager(&hub);
        modCreateCompany::Install();
        InstallMasters(hub);
        if (!hub.CreateNewCompany("01/04/2007", "01/04/2007"))
            return;
        company = std::make_shared<clsCompany>();
        hub.setCompanyObject(company);
        company->Load1();
        dbConnection& db = *hub.CompanyConnection();
        dbGroupTransaction group(db);
        const QString debtors = db.scalar("SELECT CodeString FROM Master WHERE Code = 27").toString();
        auto code6 = [](qint32 code) { return QString::number(code).rightJustified(6, '0'); };
        for (int g = 0; g < groups; ++g)
            db.executeNative("INSERT INTO Master (Code, MasterType, Name, ParentGrp, CodeString, B11) VALUES (?, 1, ?, 27, ?, 0)",
                             {kFirstGroup + g, QString("Group %1").arg(g), debtors + code6(kFirstGroup + g)});
        for (int a = 0; a < accounts; ++a) {
            const qint32 parent = kFirstGroup + a % groups;
            db.executeNative("INSERT INTO Master (Code, MasterType, Name, ParentGrp, CodeString, B11) VALUES (?, 2, ?, ?, ?, 0)",
                             {kFirstAccount + a, QString("Account %1").arg(a), parent,
                              debtors + code6(parent) + code6(kFirstAccount + a)});
        }
        // Items under the company's item group, each with a brand, product type and style of
        // ten of each, an M.R.P. and tax rates.
        for (int c = 0; c < 10; ++c)
            for (const int type : {101, 102, 103})
                db.executeNative("INSERT INTO Master (Code, MasterType, Name, Alias, B11) VALUES (?, ?, ?, ?, 0)",
                                 {kFirstClass + type * 10 + c, type, QString("Class %1-%2").arg(type).arg(c),
                                  c % 2 ? QVariant(QString("C%1").arg(c)) : QVariant(QString())});
        for (int i = 0; i < items; ++i)
            db.executeNative("INSERT INTO Master (Code, MasterType, Name, ParentGrp, CodeString, B11, CM1, CM7, CM8, CM9, "
                             "D5, D1, D2) VALUES (?, 6, ?, 201, ?, 0, 405, ?, ?, ?, ?, ?, ?)",
                             {kFirstItem + i, QString("Item %1").arg(i), QString("000201") + code6(kFirstItem + i),
                              kFirstClass + 1010 + i % 10, kFirstClass + 1020 + (i / 10) % 10,
                              kFirstClass + 1030 + (i / 100) % 10, 100 + i % 900 + 0.25, double(i % 4 * 4),
                              double(i % 3 * 5)});
        for (int r = 0; r < rows; ++r) {
            const bool ledger = r % 2 == 0;
            const QDate date = QDate(2007, 4, 1).addDays(r % 365);
            const qint32 master = ledger ? kFirstAccount + (r / 2) % accounts : kFirstItem + (r / 2) % items;
            const double value = (r % 3 == 0 ? -1 : 1) * (1 + r % 97);
            db.executeNative("INSERT INTO Trans2 (RecType, VchCode, MasterCode1, VchDate, VchType, Value1, D2, D5) "
                             "VALUES (?, ?, ?, ?, 2, ?, 10, ?)",
                             {ledger ? 1 : 2, r / linesPerVoucher + 1, master, date, value, value * 10});
        }
        group.commit();
        ready = true;
    }
    ~Books()
    {
        hub.closeCompanyConnection();
        hub.setCompanyObject(nullptr);
        SetDataManager(nullptr);
    }
    // The company opened again as the program opens it: its page cache sized to the file as it
    // now is, not to the empty file it was made from.
    void Reopen()
    {
        const QString path = hub.DataPath();
        hub.closeCompanyConnection();
        hub.setDataPath(path);
        ready = hub.ConnectCompanyDataBase(false);
    }
    QTemporaryDir folder;
    clsDataManager hub;
    std::shared_ptr<clsCompany> company;
    bool ready = false;
};
