#pragma once
// The dealer's day with a voucher of every kind, and a database of the test's own on the tests'
// PostgreSQL server for the companies a test makes there: the books read as the program reads
// them, to compare a company with its copy on the other storage.
#include "support/DealerDayFixture.h"
#include "support/TestServer.h"

#include "clsCompanyLocation.h"
#include "clsConstants.h"
#include "clsStock.h"
#include "clsTrialBalanceLoader.h"

#include <QDir>
#include <QUuid>

class BooksAcrossStoragesTest : public DealerDayTest
{
protected:
    void SetUp() override
    {
        DealerDayTest::SetUp();
        day().OtherKinds();
        day().KeepFeatures();
        database = QStringLiteral("dvc_") + QUuid::createUuid().toString(QUuid::Id128).left(24);
        ASSERT_TRUE(testserver::run("CREATE DATABASE \"" + database.toUtf8() + "\""));
    }
    void TearDown() override
    {
        DealerDayTest::TearDown();
        testserver::run("DROP DATABASE IF EXISTS \"" + database.toUtf8() + "\" WITH (FORCE)");
    }

    clsServerPlace place(const QString& schema) const
    {
        clsServerPlace p = clsServerPlace::FromConnection(testserver::connectionText(), schema);
        p.database = database;
        return p;
    }
    dbServerAddress address(const QString& schema) const
    {
        return {place(schema).Connection(), testserver::password(), schema};
    }
    // Runs SQL as the server's administrator in the test's database, as a shop's administrator
    // would set the server up.
    bool asAdministrator(const QByteArray& sql) const
    {
        return testserver::run(sql, database + QStringLiteral(" user=dovrane_admin"));
    }
    // Whether the test's database holds the schema.
    bool schemaThere(const QString& schema) const
    {
        return !testserver::run("DO $$ BEGIN IF EXISTS (SELECT 1 FROM pg_namespace WHERE nspname = '" +
                                    schema.toUtf8() + "') THEN RAISE EXCEPTION 'there'; END IF; END $$",
                                database);
    }

    // The company folder `folder` opened as the program opens a company for work.
    void openCompany(const QString& folder)
    {
        hub().closeCompanyConnection();
        hub().setDataPath(clsCompanyLocation::OfFolder(QDir(dataDirectory()).filePath(folder)).DatabaseFile());
        ASSERT_TRUE(hub().ConnectCompanyDataBase(false));
        // As the tests' day opens it (its log-in is the fixture's, not the window's).
        company->Load1();
        DataManager().Constants().RefreshConstants();
    }

    // The books as the program reads them: every account's balance in the trial balance of the
    // year, and every item's stock held and owned at the year's end, quantity and value.
    QStringList books()
    {
        QStringList figures;
        const QDate yearEnd(2008, 3, 31);
        const auto trial = clsTrialBalanceLoader().LoadClosingTrialAccount(dealerDay::Day(1), yearEnd);
        EXPECT_TRUE(trial.has_value());
        if (trial)
            for (const clsDisplayTrialBalance& row : *trial)
                figures << QStringLiteral("account %1 %2: Dr %3 Cr %4")
                               .arg(row.Code)
                               .arg(row.Name1)
                               .arg(row.Debit, 0, 'f', 2)
                               .arg(row.Credit, 0, 'f', 2);
        for (const clsStock::ItemStock& item : clsStock().GetItemsClosingStock(yearEnd))
            figures << QStringLiteral("item %1: held %2 worth %3, owned %4 worth %5")
                           .arg(item.item)
                           .arg(item.heldQty, 0, 'f', 3)
                           .arg(item.heldValue, 0, 'f', 2)
                           .arg(item.ownedQty, 0, 'f', 3)
                           .arg(item.ownedValue, 0, 'f', 2);
        return figures;
    }

    QString database;
};
