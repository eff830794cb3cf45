#include "support/CompanyFixture.h"
#include "support/MessageScript.h"
#include "support/TestServer.h"

#include "clsCompactBackup.h"
#include "clsCompany.h"
#include "clsCompanyFolder.h"
#include "clsCompanyLocation.h"
#include "clsDataManager.h"
#include "db/dbConnection.h"
#include "db/dbKeyProvider.h"
#include "dvError.h"
#include "modCreateCompany.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QUuid>

#include <gtest/gtest.h>
#include <sys/stat.h>

// A company made on a PostgreSQL server by the real company creation: its folder names where
// it lives, every road that opens a company opens it, its password is kept sealed beside the
// data folder's key, and nothing is made in a schema that holds a company already.
namespace {

class ServerCompany : public DvTest
{
protected:
    void SetUp() override
    {
        DvTest::SetUp();
        database = QStringLiteral("dvs_") + QUuid::createUuid().toString(QUuid::Id128).left(24);
        ASSERT_TRUE(testserver::run("CREATE DATABASE \"" + database.toUtf8() + "\""));
        place = clsServerPlace::FromConnection(testserver::connectionText(), QStringLiteral("shop"));
        place.database = database;
        modCreateCompany::Install();
    }
    void TearDown() override
    {
        modCreateCompany::SetStepProbe(nullptr);
        hub().closeCompanyConnection();
        testserver::run("DROP DATABASE IF EXISTS \"" + database.toUtf8() + "\" WITH (FORCE)");
        DvTest::TearDown();
    }
    bool create()
    {
        return hub().CreateNewCompany(QStringLiteral("01/04/2007"), QStringLiteral("15/06/2007"), place,
                                      testserver::password()) &&
               modCreateCompany::PublishNewCompany(hub());
    }
    QString folder(const char* name) const { return QDir(dataDirectory()).filePath(QString::fromLatin1(name)); }
    // Whether the server's database holds the schema "shop" (asked on a connection of the test's).
    bool schemaThere() const
    {
        return !testserver::run("DO $$ BEGIN IF EXISTS (SELECT 1 FROM pg_namespace WHERE nspname = 'shop') THEN "
                                "RAISE EXCEPTION 'there'; END IF; END $$",
                                database);
    }

    QString database;
    clsServerPlace place;
};

TEST_F(ServerCompany, TheCreationMakesItOnTheServerAndEveryRoadOpensIt)
{
    ASSERT_FALSE(testserver::connectionText().isEmpty());
    ASSERT_TRUE(create());
    const clsCompanyLocation company = clsCompanyLocation::OfFolder(folder("Comp0001"));
    EXPECT_TRUE(company.OnServer());
    EXPECT_FALSE(QFileInfo::exists(company.DatabaseFile()));
    EXPECT_EQ(company.ServerPlace(), place);
    EXPECT_TRUE(schemaThere());
    ASSERT_NE(hub().CompanyConnection(), nullptr);
    EXPECT_EQ(hub().CompanyConnection()->storage(), dbStorage::Server);
    hub().CompanyConnection()->execute("DELETE FROM COMPANY_MASTER");
    hub().CompanyConnection()->execute(
        "INSERT INTO COMPANY_MASTER (COMPANY_CODE, COMPANY_NAME, COMPANY_SHORT_NAME) VALUES (1, 'Server Shop', 'SS')");
    hub().closeCompanyConnection();

    // The company list, the opening for work, and a connection beside the open one.
    const clsCompanyFolder listed = clsCompanyFolder::Read(company.Folder());
    EXPECT_EQ(listed.state(), clsCompanyFolder::Company) << listed.reason().toStdString();
    EXPECT_EQ(listed.name(), "Server Shop");
    // Opened as the Company window opens it: brought up to date, then worked.
    MessageScript script;
    hub().setCompanyObject(std::make_shared<clsCompany>());
    hub().setDataPath(company.DatabaseFile());
    ASSERT_TRUE(hub().ConnectCompanyDataBase(true));
    EXPECT_TRUE(script.shown().empty()) << script.shown().front().text.toStdString();
    EXPECT_EQ(hub().CompanyConnection()->scalar("SELECT COMPANY_SHORT_NAME FROM COMPANY_MASTER").toString(), "SS");
    EXPECT_EQ(company.Open()->scalar("SELECT Count(*) FROM COMPANY_MASTER").toInt(), 1);
    // The compact copy the main window takes on its timer reads the company's file: of a
    // company on a server it takes none, and writes nothing beside it.
    EXPECT_FALSE(clsCompactBackup::ExportDataInCompact(QString()));
    // Another computer's program finds no file beside the company: nothing of the file's own
    // (its commit mark, its log) is written for it.
    QStringList files = QDir(company.Folder()).entryList(QDir::Files | QDir::Hidden);
    files.removeAll(QStringLiteral("Server.ini"));
    EXPECT_TRUE(files.isEmpty()) << files.join(' ').toStdString();
}

TEST_F(ServerCompany, ThePasswordIsKeptSealedBesideTheKeyReadableByItsOwnerAlone)
{
    const QByteArray password = testserver::password();
    ASSERT_FALSE(password.isEmpty());
    ASSERT_TRUE(create());
    const QString kept = QDir(dataDirectory()).filePath(QString::fromLatin1(dbKeyProvider::ServerPasswordsFileName));
    struct stat info = {};
    ASSERT_EQ(::stat(QFile::encodeName(kept).constData(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0600u);
    // No file of the data folder holds it in the clear.
    for (QDirIterator it(dataDirectory(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories); it.hasNext();) {
        const QString file = it.next();
        EXPECT_FALSE(fileBytes(file).contains(password)) << file.toStdString();
    }
    EXPECT_EQ(dbKeyProvider::serverPassword(dataDirectory(), place.Connection()), password);
    // Without the folder's key the seal opens nothing: another data folder's key reads it as
    // damaged, never as a password.
    const QString other = programFile(QStringLiteral("Other"));
    ASSERT_TRUE(QDir().mkpath(other));
    ASSERT_TRUE(QFile::copy(kept, QDir(other).filePath(QString::fromLatin1(dbKeyProvider::ServerPasswordsFileName))));
    EXPECT_THROW(dbKeyProvider::serverPassword(other, place.Connection()), dvError);
}

TEST_F(ServerCompany, AWrongPasswordIsToldInTheServersWordsAndOpensNothing)
{
    ASSERT_TRUE(create());
    hub().closeCompanyConnection();
    const clsCompanyLocation company = clsCompanyLocation::OfFolder(folder("Comp0001"));
    company.PlaceOnServer(place, "not the password");
    MessageScript script;
    hub().setDataPath(company.DatabaseFile());
    EXPECT_FALSE(hub().ConnectCompanyDataBase(false));
    EXPECT_EQ(hub().CompanyConnection(), nullptr);
    ASSERT_FALSE(script.shown().empty());
    EXPECT_TRUE(script.shown().back().text.contains("refused the sign-in")) << script.shown().back().text.toStdString();
    EXPECT_FALSE(script.shown().back().text.contains("not the password"));
}

TEST_F(ServerCompany, ASchemaHoldingACompanyIsNeverWrittenIntoAndAFailedCreationTakesItsOwnAway)
{
    ASSERT_TRUE(create());
    const qint64 masters = hub().CompanyConnection()->scalar("SELECT Count(*) FROM Master").toLongLong();
    hub().CompanyConnection()->execute("INSERT INTO Master (Code, MasterType, Name) VALUES (99001, 2, 'Kept Here')");
    hub().closeCompanyConnection();
    {
        MessageScript script;
        EXPECT_FALSE(create());
    }
    EXPECT_FALSE(QFileInfo::exists(folder("Comp0002")));
    EXPECT_EQ(clsCompanyLocation::OfFolder(folder("Comp0001")).Open()->scalar("SELECT Count(*) FROM Master").toLongLong(),
              masters + 1);

    // Into a schema of its own, failed half-way: the schema goes with the folder.
    place.schema = QStringLiteral("shop_two");
    modCreateCompany::SetStepProbe([](const QString& step) {
        if (step == QLatin1String("Rows Made"))
            throw dvError(dvErr::PathFileAccess, QStringLiteral("injected failure"));
    });
    {
        MessageScript script;
        EXPECT_FALSE(create());
    }
    modCreateCompany::SetStepProbe(nullptr);
    EXPECT_FALSE(QFileInfo::exists(folder("Comp0002")));
    EXPECT_TRUE(testserver::run("DO $$ BEGIN IF EXISTS (SELECT 1 FROM pg_namespace WHERE nspname = 'shop_two') THEN "
                                "RAISE EXCEPTION 'left'; END IF; END $$",
                                database));
}

// A backup, a restore or a move of a company kept on the server, cut short on this computer
// (the program killed half-way), left its scratch copies in the company's folder: the next
// opening removes them and says so, as for a company kept in its file.
TEST_F(ServerCompany, WhatABackupOrMoveCutShortLeftBesideIsRemovedByTheNextOpening)
{
    ASSERT_TRUE(create());
    hub().closeCompanyConnection();
    const clsCompanyLocation company = clsCompanyLocation::OfFolder(folder("Comp0001"));
    const QDir at(company.Folder());
    ASSERT_TRUE(at.mkdir(QStringLiteral("2027_01_01_120000")));
    const QStringList left = {QStringLiteral("2027_01_01_120000/Data.db.part"), QStringLiteral("Move.db"),
                              QStringLiteral("Restore.db")};
    for (const QString& file : left) {
        QFile made(at.filePath(file));
        ASSERT_TRUE(made.open(QIODevice::WriteOnly));
        made.write("part of a copy");
    }
    MessageScript script({0});
    hub().setDataPath(company.DatabaseFile());
    ASSERT_TRUE(hub().ConnectCompanyDataBase(false));
    ASSERT_EQ(script.shown().size(), 1u);
    EXPECT_TRUE(script.shown().front().text.startsWith("A restore, a backup or a compaction of the company in"));
    for (const QString& file : left)
        EXPECT_FALSE(QFileInfo::exists(at.filePath(file))) << file.toStdString();
    EXPECT_FALSE(QFileInfo::exists(at.filePath(QStringLiteral("2027_01_01_120000"))));
    EXPECT_TRUE(company.OnServer());
}

} // namespace
