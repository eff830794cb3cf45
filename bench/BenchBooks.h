#pragma once
#include "clsBalanceBooks.h"
#include "clsCompany.h"
#include "clsCompanyLocation.h"
#include "clsDataManager.h"
#include "db/dbConnection.h"
#include "db/dbGroupTransaction.h"
#include "modCreateCompany.h"

#include <QDate>
#include <QDir>
#include <QTemporaryDir>
#include <QUuid>

#include <memory>
#include <optional>

// Codes of the masters the bench company is given, each kind in a range of its own: groups
// from 10,000, accounts from 100,000 (room for 400,000) and items from 500,000 (room for
// 400,000), all within the six digits of a code path's step.
inline constexpr qint32 kFirstGroup = 10000;
inline constexpr qint32 kFirstAccount = 100000;
inline constexpr qint32 kFirstItem = 500000;
inline constexpr qint32 kFirstClass = 5000;
inline constexpr int kMostAccounts = kFirstItem - kFirstAccount;
inline constexpr int kMostItems = 400000;

// The bench's own filling statements, in the text of the storage the company is kept on:
// SQLite's on the file, the server's own on a server. The run of numbers and most of a
// statement read alike on both; a code of six digits and a day of the year are written apart.
struct BenchFill
{
    dbConnection& db;

    bool onServer() const { return db.storage() == dbStorage::Server; }
    // The numbers 0 to count - 1 as the rows of n(i), for one INSERT ... SELECT over them.
    static QString numbers(int count)
    {
        return QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < %1) ")
            .arg(count - 1);
    }
    // A number as six digits ("000042").
    QString code6(const QString& number) const
    {
        return onServer() ? QStringLiteral("lpad((%1)::text, 6, '0')").arg(number)
                          : QStringLiteral("substr('000000' || (%1), -6)").arg(number);
    }
    // The day `days` after the first of the bench year (1 April 2007), as a Date column holds it.
    QString day(const QString& days) const
    {
        return onServer() ? QStringLiteral("(DATE '2007-04-01' + (%1))::timestamp(0)").arg(days)
                          : QStringLiteral("date('2007-04-01', '+' || (%1) || ' days') || ' 00:00:00'").arg(days);
    }
    // A statement of the storage's own text.
    void run(const QString& sql) const
    {
        if (dbServerEngine* server = db.serverEngine())
            server->executeNative(sql);
        else
            db.executeNative(sql);
    }
    // A statement with ? parameters that both storages read.
    void run(const QString& sql, const QVariantList& params) const
    {
        if (onServer())
            db.execute(sql, params);
        else
            db.executeNative(sql, params);
    }
    // A large fill settled, as the idle time after it leaves it: on the file its log copied
    // into the file; on a server the tables vacuumed and their statistics brought up to date,
    // as the server's own vacuum does a little while later.
    void settle() const
    {
        if (dbServerEngine* server = db.serverEngine())
            server->executeNative(QStringLiteral("VACUUM ANALYZE"));
        else
            db.executeNative(QStringLiteral("PRAGMA wal_checkpoint(TRUNCATE)"));
    }
};

// The server the bench keeps its server companies on: the tests' own, as
// scripts/pg-test-server.sh starts it (its "env" sourced: DOVRANE_TEST_PG and the password
// file), each company in a schema of its own. None when DOVRANE_TEST_PG is not set.
inline std::optional<clsServerPlace> BenchServerPlace()
{
    const QByteArray connection = qgetenv("DOVRANE_TEST_PG");
    if (connection.isEmpty())
        return std::nullopt;
    return clsServerPlace::FromConnection(QString::fromUtf8(connection),
                                          QStringLiteral("bench_") +
                                              QUuid::createUuid().toString(QUuid::Id128).left(16));
}

// The books to measure on: the real company creation (published under its company folder, as
// the company window publishes it) plus `accounts` accounts in `groups` groups under Sundry
// Debtors, `items` items and `rows` ledger and stock rows in the company's first year (half of
// each kind), `linesPerVoucher` rows to a voucher. Each kind of row is written by one statement
// over a run of numbers, in one transaction. With `server`, the company is made on that
// server (its password from the password file libpq reads) rather than as a file.
struct Books
{
    Books(int accounts, int groups, int items, int rows, int linesPerVoucher = 20,
          const std::optional<clsServerPlace>& server = std::nullopt)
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
        if (!hub.CreateNewCompany("01/04/2007", "01/04/2007", server) || !modCreateCompany::PublishNewCompany(hub))
            return;
        company = std::make_shared<clsCompany>();
        hub.setCompanyObject(company);
        company->Load1();
        dbConnection& db = *hub.CompanyConnection();
        const BenchFill fill{db};
        dbGroupTransaction group(db);
        const auto numbers = &BenchFill::numbers;
        const QString debtors = QStringLiteral("(SELECT CodeString FROM Master WHERE Code = 27)");
        if (groups > 0)
            fill.run(numbers(groups) +
                     QStringLiteral("INSERT INTO Master (Code, MasterType, Name, ParentGrp, CodeString, B11) "
                                    "SELECT %1 + i, 1, 'Group ' || i, 27, %2 || %3, 0 FROM n")
                         .arg(kFirstGroup)
                         .arg(debtors, fill.code6(QStringLiteral("%1 + i").arg(kFirstGroup))));
        if (accounts > 0)
            fill.run(numbers(accounts) +
                     QStringLiteral("INSERT INTO Master (Code, MasterType, Name, ParentGrp, CodeString, B11) "
                                    "SELECT %1 + i, 2, 'Account ' || i, %2 + i % %3, %4 || %5 || %6, 0 FROM n")
                         .arg(kFirstAccount)
                         .arg(kFirstGroup)
                         .arg(groups)
                         .arg(debtors, fill.code6(QStringLiteral("%1 + i % %2").arg(kFirstGroup).arg(groups)),
                              fill.code6(QStringLiteral("%1 + i").arg(kFirstAccount))));
        // Items under the company's item group, each with a brand, product type and style of
        // ten of each, an M.R.P. and tax rates.
        for (int c = 0; c < 10; ++c)
            for (const int type : {101, 102, 103})
                fill.run("INSERT INTO Master (Code, MasterType, Name, Alias, B11) VALUES (?, ?, ?, ?, 0)",
                         {kFirstClass + type * 10 + c, type, QString("Class %1-%2").arg(type).arg(c),
                          c % 2 ? QVariant(QString("C%1").arg(c)) : QVariant(QString())});
        if (items > 0)
            fill.run(numbers(items) +
                     QStringLiteral("INSERT INTO Master (Code, MasterType, Name, ParentGrp, CodeString, B11, CM1, "
                                    "CM7, CM8, CM9, D5, D1, D2) "
                                    "SELECT %1 + i, 6, 'Item ' || i, 201, '000201' || %2, 0, 405, "
                                    "%3 + i % 10, %4 + (i / 10) % 10, %5 + (i / 100) % 10, "
                                    "100 + i % 900 + 0.25, 1.0 * (i % 4 * 4), 1.0 * (i % 3 * 5) FROM n")
                         .arg(kFirstItem)
                         .arg(fill.code6(QStringLiteral("%1 + i").arg(kFirstItem)))
                         .arg(kFirstClass + 1010)
                         .arg(kFirstClass + 1020)
                         .arg(kFirstClass + 1030));
        // Even rows are ledger rows of the accounts, odd ones stock rows of the items; a third
        // of them debits.
        if (rows > 0)
            fill.run(numbers(rows) +
                     QStringLiteral("INSERT INTO Trans2 (RecType, VchCode, MasterCode1, VchDate, VchType, Value1, D2, D5) "
                                    "SELECT CASE WHEN i % 2 = 0 THEN 1 ELSE 2 END, i / %1 + 1, "
                                    "CASE WHEN i % 2 = 0 THEN %2 + (i / 2) % %3 ELSE %4 + (i / 2) % %5 END, "
                                    "%6, 2, v, 10, v * 10 "
                                    "FROM (SELECT i, (CASE WHEN i % 3 = 0 THEN -1.0 ELSE 1.0 END) * (1 + i % 97) AS v "
                                    "FROM n) AS r")
                         .arg(linesPerVoucher)
                         .arg(kFirstAccount)
                         .arg(accounts)
                         .arg(kFirstItem)
                         .arg(items)
                         .arg(fill.day(QStringLiteral("i % 365"))));
        group.commit();
        ready = true;
    }
    ~Books()
    {
        if (dbConnection* db = hub.CompanyConnection(); db && db->storage() == dbStorage::Server)
            db->dropServerCompany();
        hub.closeCompanyConnection();
        hub.setCompanyObject(nullptr);
        SetDataManager(nullptr);
    }
    // This company's hub made the program's, when the bench keeps several companies at once.
    void Use()
    {
        qputenv("DOVRANE_HOME", QFile::encodeName(folder.path()));
        SetDataManager(&hub);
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
