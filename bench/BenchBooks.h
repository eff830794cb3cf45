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

// Codes of the masters the bench company is given, each kind in a range of its own: groups
// from 10,000, accounts from 100,000 (room for 400,000) and items from 500,000 (room for
// 400,000), all within the six digits of a code path's step.
inline constexpr qint32 kFirstGroup = 10000;
inline constexpr qint32 kFirstAccount = 100000;
inline constexpr qint32 kFirstItem = 500000;
inline constexpr qint32 kFirstClass = 5000;
inline constexpr int kMostAccounts = kFirstItem - kFirstAccount;
inline constexpr int kMostItems = 400000;

// The books to measure on: the real company creation (published under its company folder, as
// the company window publishes it) plus `accounts` accounts in `groups` groups under Sundry
// Debtors, `items` items and `rows` ledger and stock rows in the company's first year (half of
// each kind), `linesPerVoucher` rows to a voucher. Each kind of row is written by one statement
// over a run of numbers, in one transaction.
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
        if (accounts > kMostAccounts || items > kMostItems || (rows > 0 && (accounts <= 0 || items <= 0 || groups <= 0)) ||
            (accounts > 0 && groups <= 0)) {
            qWarning("The bench company cannot hold %d accounts in %d groups, %d items and %d rows.", accounts, groups,
                     items, rows);
            return;
        }
        if (!hub.CreateNewCompany("01/04/2007", "01/04/2007") || !modCreateCompany::PublishNewCompany(hub))
            return;
        company = std::make_shared<clsCompany>();
        hub.setCompanyObject(company);
        company->Load1();
        dbConnection& db = *hub.CompanyConnection();
        dbGroupTransaction group(db);
        // The numbers 0 to count - 1, for one INSERT ... SELECT over them.
        auto numbers = [](int count) {
            return QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < %1) ")
                .arg(count - 1);
        };
        auto code6 = [](const QString& code) { return QStringLiteral("substr('000000' || (%1), -6)").arg(code); };
        const QString debtors = QStringLiteral("(SELECT CodeString FROM Master WHERE Code = 27)");
        if (groups > 0)
            db.executeNative(numbers(groups) +
                             QStringLiteral("INSERT INTO Master (Code, MasterType, Name, ParentGrp, CodeString, B11) "
                                            "SELECT %1 + i, 1, 'Group ' || i, 27, %2 || %3, 0 FROM n")
                                 .arg(kFirstGroup)
                                 .arg(debtors, code6(QStringLiteral("%1 + i").arg(kFirstGroup))));
        if (accounts > 0)
            db.executeNative(numbers(accounts) +
                             QStringLiteral("INSERT INTO Master (Code, MasterType, Name, ParentGrp, CodeString, B11) "
                                            "SELECT %1 + i, 2, 'Account ' || i, %2 + i % %3, %4 || %5 || %6, 0 FROM n")
                                 .arg(kFirstAccount)
                                 .arg(kFirstGroup)
                                 .arg(groups)
                                 .arg(debtors, code6(QStringLiteral("%1 + i % %2").arg(kFirstGroup).arg(groups)),
                                      code6(QStringLiteral("%1 + i").arg(kFirstAccount))));
        // Items under the company's item group, each with a brand, product type and style of
        // ten of each, an M.R.P. and tax rates.
        for (int c = 0; c < 10; ++c)
            for (const int type : {101, 102, 103})
                db.executeNative("INSERT INTO Master (Code, MasterType, Name, Alias, B11) VALUES (?, ?, ?, ?, 0)",
                                 {kFirstClass + type * 10 + c, type, QString("Class %1-%2").arg(type).arg(c),
                                  c % 2 ? QVariant(QString("C%1").arg(c)) : QVariant(QString())});
        if (items > 0)
            db.executeNative(numbers(items) +
                             QStringLiteral("INSERT INTO Master (Code, MasterType, Name, ParentGrp, CodeString, B11, CM1, "
                                            "CM7, CM8, CM9, D5, D1, D2) "
                                            "SELECT %1 + i, 6, 'Item ' || i, 201, '000201' || %2, 0, 405, "
                                            "%3 + i % 10, %4 + (i / 10) % 10, %5 + (i / 100) % 10, "
                                            "100 + i % 900 + 0.25, 1.0 * (i % 4 * 4), 1.0 * (i % 3 * 5) FROM n")
                                 .arg(kFirstItem)
                                 .arg(code6(QStringLiteral("%1 + i").arg(kFirstItem)))
                                 .arg(kFirstClass + 1010)
                                 .arg(kFirstClass + 1020)
                                 .arg(kFirstClass + 1030));
        // Even rows are ledger rows of the accounts, odd ones stock rows of the items; a third
        // of them debits.
        if (rows > 0)
            db.executeNative(
                numbers(rows) +
                QStringLiteral("INSERT INTO Trans2 (RecType, VchCode, MasterCode1, VchDate, VchType, Value1, D2, D5) "
                               "SELECT CASE WHEN i % 2 = 0 THEN 1 ELSE 2 END, i / %1 + 1, "
                               "CASE WHEN i % 2 = 0 THEN %2 + (i / 2) % %3 ELSE %4 + (i / 2) % %5 END, "
                               "date('2007-04-01', '+' || (i % 365) || ' days') || ' 00:00:00', 2, v, 10, v * 10 "
                               "FROM (SELECT i, (CASE WHEN i % 3 = 0 THEN -1.0 ELSE 1.0 END) * (1 + i % 97) AS v FROM n)")
                    .arg(linesPerVoucher)
                    .arg(kFirstAccount)
                    .arg(accounts)
                    .arg(kFirstItem)
                    .arg(items));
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
