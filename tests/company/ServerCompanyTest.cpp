#include "support/CompanyFixture.h"
#include "support/MessageScript.h"
#include "support/TestServer.h"

#include "adoUtils.h"
#include "clsCompactBackup.h"
#include "clsCompany.h"
#include "clsCompanyFiles.h"
#include "clsCompanyFolder.h"
#include "clsCompanyLocation.h"
#include "clsDataManager.h"
#include "clsServerCompanies.h"
#include "modPassword.h"
#include "db/dbConnection.h"
#include "db/dbKeyProvider.h"
#include "dvError.h"
#include "modCreateCompany.h"

#include <QDir>
#include <QSettings>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QUuid>

#include <csignal>
#include <cstdlib>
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
        modPassword::SetIterationsForTesting(0);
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

    // The company made as computer A makes it: its record, and its super user Owner.
    void createAsComputerA()
    {
        ASSERT_TRUE(create());
        hub().CompanyConnection()->execute("DELETE FROM COMPANY_MASTER");
        hub().CompanyConnection()->execute("INSERT INTO COMPANY_MASTER (COMPANY_CODE, COMPANY_NAME, COMPANY_SHORT_NAME, "
                                           "COMPANY_FY_BEGINNING) VALUES (1, 'Server Shop', 'SS', ?)",
                                           {QDate(2007, 4, 1)});
        modPassword::SetIterationsForTesting(1000);
        auto company = std::make_shared<clsCompany>();
        hub().setCompanyObject(company);
        ASSERT_TRUE(company->CreateNewUser(QStringLiteral("Owner"), QStringLiteral("own#1")));
        hub().closeCompanyConnection();
    }
    // The refusal a body throws, in its words; empty when it throws none.
    static QString refusal(const std::function<void()>& body)
    {
        try {
            body();
        } catch (const dvError& failure) {
            return failure.Description();
        }
        return QString();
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
    // The compact copy the main window takes on its timer is read from the server: its archive
    // goes into the company's folder.
    EXPECT_TRUE(clsCompactBackup::ExportDataInCompact(QStringLiteral("server")));
    // Another computer's program finds no file beside the company: nothing of the file's own
    // (its commit mark, its log) is written for it.
    QStringList files = QDir(company.Folder()).entryList(QDir::Files | QDir::Hidden);
    files.removeAll(QStringLiteral("Server.ini"));
    EXPECT_EQ(files.removeAll(QStringLiteral("server.zip")), 1);
    EXPECT_TRUE(files.isEmpty()) << files.join(' ').toStdString();
}

// A company kept in a file and one on the server, opened in turn in one program: each opening's
// statements go to that company's own storage, whatever the one open before was kept in.
TEST_F(ServerCompany, AFileCompanyAndAServerCompanyOpenedInTurnEachTakeTheirOwnStatements)
{
    ASSERT_FALSE(testserver::connectionText().isEmpty());
    ASSERT_TRUE(create());
    hub().closeCompanyConnection();
    ASSERT_TRUE(hub().CreateNewCompany(QStringLiteral("01/04/2007"), QStringLiteral("15/06/2007")) &&
                modCreateCompany::PublishNewCompany(hub()));
    hub().closeCompanyConnection();
    const clsCompanyLocation onServer = clsCompanyLocation::OfFolder(folder("Comp0001"));
    const clsCompanyLocation inFile = clsCompanyLocation::OfFolder(folder("Comp0002"));
    ASSERT_TRUE(onServer.OnServer());
    ASSERT_FALSE(inFile.OnServer());
    ASSERT_TRUE(QFileInfo::exists(inFile.DatabaseFile()));

    MessageScript script;
    const struct
    {
        const clsCompanyLocation& company;
        dbStorage storage;
        const char* name;
    } openings[] = {{onServer, dbStorage::Server, "Server First"}, {inFile, dbStorage::File, "File Second"},
                    {onServer, dbStorage::Server, "Server Third"}, {inFile, dbStorage::File, "File Fourth"}};
    for (const auto& opening : openings) {
        SCOPED_TRACE(opening.name);
        hub().setCompanyObject(std::make_shared<clsCompany>());
        hub().setDataPath(opening.company.DatabaseFile());
        ASSERT_TRUE(hub().ConnectCompanyDataBase(false));
        ASSERT_NE(hub().CompanyConnection(), nullptr);
        EXPECT_EQ(hub().CompanyConnection()->storage(), opening.storage);
        // Through the hub's statements, as the program's own writes go.
        EXPECT_TRUE(hub().Ado().Execute(QStringLiteral("DELETE FROM COMPANY_MASTER")));
        EXPECT_TRUE(hub().Ado().Execute(
            QStringLiteral("INSERT INTO COMPANY_MASTER (COMPANY_CODE, COMPANY_NAME, COMPANY_SHORT_NAME) VALUES (1, ?, 'X')"),
            {QString::fromLatin1(opening.name)}));
        hub().closeCompanyConnection();
        EXPECT_EQ(opening.company.Open()->scalar("SELECT COMPANY_NAME FROM COMPANY_MASTER").toString(),
                  QString::fromLatin1(opening.name));
    }
    EXPECT_TRUE(script.shown().empty()) << script.shown().front().text.toStdString();
    EXPECT_EQ(onServer.Open()->scalar("SELECT COMPANY_NAME FROM COMPANY_MASTER").toString(), "Server Third");
    EXPECT_EQ(inFile.Open()->scalar("SELECT COMPANY_NAME FROM COMPANY_MASTER").toString(), "File Fourth");
}

// A TLS line of Server.ini typed wrong by hand is told as the line to put right, in the company
// list and at the opening: not as a damaged company to restore from a backup.
TEST_F(ServerCompany, AServerFilesWrongLineIsToldAsTheLineToPutRightNotAsDamage)
{
    ASSERT_TRUE(create());
    hub().closeCompanyConnection();
    const clsCompanyLocation company = clsCompanyLocation::OfFolder(folder("Comp0001"));
    {
        QSettings file(company.ServerFile(), QSettings::IniFormat);
        file.setValue(QStringLiteral("Server/TLS"), QStringLiteral("always"));
    }
    const clsCompanyFolder listed = clsCompanyFolder::Read(company.Folder());
    EXPECT_EQ(listed.state(), clsCompanyFolder::Unreadable);
    EXPECT_TRUE(listed.reason().contains("TLS=always is not known")) << listed.reason().toStdString();
    EXPECT_TRUE(listed.reason().contains("Put that line right in the file")) << listed.reason().toStdString();
    MessageScript script;
    hub().setDataPath(company.DatabaseFile());
    EXPECT_FALSE(hub().ConnectCompanyDataBase(false));
    ASSERT_EQ(script.texts().size(), 1) << script.texts().join(" | ").toStdString();
    EXPECT_TRUE(script.texts().front().contains("TLS=always is not known")) << script.texts().front().toStdString();
    EXPECT_FALSE(script.texts().front().contains("Restore")) << script.texts().front().toStdString();
    EXPECT_FALSE(script.texts().front().contains("damaged")) << script.texts().front().toStdString();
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

// What names the company's server is the user's alone to read, whatever the umask the
// program was started with.
TEST_F(ServerCompany, TheServerFileIsReadableByItsOwnerAloneWhateverTheUmask)
{
    createAsComputerA();
    if (HasFatalFailure())
        return;
    const clsCompanyLocation company = clsCompanyLocation::OfFolder(folder("Comp0001"));
    for (const mode_t mask : {mode_t(022), mode_t(002), mode_t(000)}) {
        SCOPED_TRACE(mask);
        const mode_t before = ::umask(mask);
        company.PlaceOnServer(place, testserver::password());
        ::umask(before);
        struct stat info = {};
        ASSERT_EQ(::stat(QFile::encodeName(company.ServerFile()).constData(), &info), 0);
        EXPECT_EQ(info.st_mode & 0777, 0600u);
    }
}

TEST_F(ServerCompany, AWrongPasswordIsToldInTheServersWordsAndOpensNothing)
{
    createAsComputerA();
    if (HasFatalFailure())
        return;
    const clsCompanyLocation company = clsCompanyLocation::OfFolder(folder("Comp0001"));
    company.PlaceOnServer(place, "not the password");
    // The opening, and the company list, tell that the password kept here is refused, and where
    // the right one is given.
    {
        MessageScript script;
        hub().setDataPath(company.DatabaseFile());
        EXPECT_FALSE(hub().ConnectCompanyDataBase(false));
        EXPECT_EQ(hub().CompanyConnection(), nullptr);
        ASSERT_EQ(script.shown().size(), 1u);
        const QString told = script.shown().back().text;
        EXPECT_TRUE(told.contains("refused the sign-in")) << told.toStdString();
        EXPECT_TRUE(told.contains("The password is the one this computer keeps for that server")) << told.toStdString();
        EXPECT_TRUE(told.contains("Company > Add Company From Server")) << told.toStdString();
        EXPECT_FALSE(told.contains("not the password"));
        const clsCompanyFolder listed = clsCompanyFolder::Read(company.Folder());
        EXPECT_EQ(listed.state(), clsCompanyFolder::Unreadable);
        EXPECT_EQ(listed.reason(), told);
    }
    // Add Company From Server with the right password: the company listed already is not added
    // again; the right password takes the refused one's place, told as the mend it is, and the
    // company opens.
    const clsServerCompanies::Addition added = clsServerCompanies::Add(dataDirectory(), place, testserver::password());
    EXPECT_EQ(added.folder, "Comp0001");
    EXPECT_TRUE(added.mended.contains("(Comp0001). The password this computer keeps for its server is changed to the "
                                      "one given: the company opens with it"))
        << added.mended.toStdString();
    EXPECT_FALSE(added.mended.contains("not added")) << added.mended.toStdString();
    EXPECT_EQ(dbKeyProvider::serverPassword(dataDirectory(), place.PasswordName()), testserver::password());
    EXPECT_EQ(QDir(dataDirectory()).entryList(QDir::Dirs | QDir::NoDotAndDotDot), QStringList{"Comp0001"});
    MessageScript quiet;
    EXPECT_TRUE(hub().ConnectCompanyDataBase(false));
    EXPECT_EQ(clsCompanyFolder::Read(company.Folder()).state(), clsCompanyFolder::Company);
    // Added again with the same password: only that it is listed already.
    hub().closeCompanyConnection();
    const QString again = refusal([&] { clsServerCompanies::Add(dataDirectory(), place, testserver::password()); });
    EXPECT_TRUE(again.endsWith("it is not added twice.")) << again.toStdString();
}

// The server's password changed, and the kept one refused: the new password given through
// another company of that server, added to the list with it, is told as the mend it is (the
// companies of that server here named), and the company the opening named opens with it.
TEST_F(ServerCompany, APasswordMendedThroughAnotherCompanyOfTheServerIsToldAsAMend)
{
    // Each with its record, as the window writes it.
    const auto named = [this](const char* name) {
        hub().CompanyConnection()->execute("DELETE FROM COMPANY_MASTER");
        hub().CompanyConnection()->execute("INSERT INTO COMPANY_MASTER (COMPANY_CODE, COMPANY_NAME, COMPANY_SHORT_NAME, "
                                           "COMPANY_FY_BEGINNING) VALUES (1, ?, 'SS', ?)",
                                           {QString::fromLatin1(name), QDate(2007, 4, 1)});
        hub().closeCompanyConnection();
    };
    ASSERT_TRUE(create());
    named("Server Shop");
    // Another company of the same server, made on another computer.
    const QString dataA = dataDirectory();
    const QString computerB = programFile(QStringLiteral("ComputerB/Data"));
    clsServerPlace second = place;
    second.schema = QStringLiteral("second");
    hub().setDataDirectory(computerB);
    place = second;
    ASSERT_TRUE(create());
    named("Second Shop");
    place.schema = QStringLiteral("shop");
    hub().setDataDirectory(dataA);
    // Here the kept password is refused now.
    dbKeyProvider::keepServerPassword(dataA, place.PasswordName(), "the old password");
    const clsServerCompanies::Addition added = clsServerCompanies::Add(dataA, second, testserver::password());
    EXPECT_EQ(added.folder, QStringLiteral("Comp0002"));
    EXPECT_TRUE(added.mended.contains("is now in this computer's company list (Comp0002)")) << added.mended.toStdString();
    EXPECT_TRUE(added.mended.contains("The password this computer keeps for its server is changed to the one given: "
                                      "the other companies of that server here (Comp0001) open with it too."))
        << added.mended.toStdString();
    EXPECT_EQ(dbKeyProvider::serverPassword(dataA, place.PasswordName()), testserver::password());
    // The company the opening named opens with it.
    {
        MessageScript quiet;
        hub().setDataPath(clsCompanyLocation::OfFolder(folder("Comp0001")).DatabaseFile());
        EXPECT_TRUE(hub().ConnectCompanyDataBase(false));
        EXPECT_TRUE(quiet.texts().isEmpty()) << quiet.texts().join(" | ").toStdString();
        hub().closeCompanyConnection();
    }
    // Another company added with the password kept: nothing is mended, nothing told of it.
    EXPECT_EQ(clsServerCompanies::Add(computerB, place, testserver::password()).mended, QString());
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

TEST_F(ServerCompany, AnotherComputerListsTheCompanyAndAddsItOnceItsUsersAsMadeOnTheFirst)
{
    ASSERT_FALSE(testserver::connectionText().isEmpty());
    const QByteArray password = testserver::password();
    createAsComputerA();
    if (HasFatalFailure())
        return;
    // Computer B: an installation of its own, its data folder and key its own.
    const QString computerB = programFile(QStringLiteral("ComputerB/Data"));
    clsServerPlace server = place;
    server.schema.clear();
    const std::vector<clsServerCompanies::Company> listed = clsServerCompanies::List(computerB, server, password);
    ASSERT_EQ(listed.size(), 1u);
    EXPECT_EQ(listed[0].schema, "shop");
    EXPECT_EQ(listed[0].identity.name, "Server Shop");
    EXPECT_EQ(listed[0].identity.code, "Comp0001");
    EXPECT_EQ(listed[0].years, QStringList{"2007-08"});
    EXPECT_TRUE(listed[0].listedAs.isEmpty());
    EXPECT_TRUE(listed[0].fault.isEmpty()) << listed[0].fault.toStdString();
    // Computer A lists it as its own already.
    EXPECT_EQ(clsServerCompanies::List(dataDirectory(), server, password).at(0).listedAs, "Comp0001");

    EXPECT_EQ(clsServerCompanies::Add(computerB, place, password).folder, "Comp0001");
    const clsCompanyLocation added = clsCompanyLocation::OfFolder(QDir(computerB).filePath("Comp0001"));
    EXPECT_TRUE(added.OnServer());
    EXPECT_EQ(added.ServerPlace(), place);
    EXPECT_EQ(dbKeyProvider::serverPassword(computerB, place.Connection()), password);
    EXPECT_NE(fileBytes(dbKeyProvider::keyFile(computerB)), fileBytes(dbKeyProvider::keyFile(dataDirectory())));
    EXPECT_EQ(clsCompanyFolder::Read(added.Folder()).name(), "Server Shop");

    // Not added twice: by its place, and by the company itself reached by another road (the
    // server's folder named with a closing '/').
    clsServerPlace otherRoad = place;
    otherRoad.host += QLatin1Char('/');
    for (const clsServerPlace& again : {place, otherRoad}) {
        const QString told = refusal([&] { clsServerCompanies::Add(computerB, again, password); });
        EXPECT_TRUE(told.contains("already in this computer's company list (Comp0001)")) << told.toStdString();
        EXPECT_TRUE(told.contains("Server Shop"));
    }
    EXPECT_FALSE(QFileInfo::exists(QDir(computerB).filePath("Comp0002")));

    // On computer B the company's own users sign in, as on A; a wrong password is refused.
    hub().setDataDirectory(computerB);
    auto company = std::make_shared<clsCompany>();
    hub().setCompanyObject(company);
    hub().setDataPath(added.DatabaseFile());
    MessageScript script;
    ASSERT_TRUE(hub().ConnectCompanyDataBase(false));
    EXPECT_FALSE(company->EnterUserLogin(QStringLiteral("Owner"), QStringLiteral("own#2")));
    EXPECT_TRUE(company->EnterUserLogin(QStringLiteral("Owner"), QStringLiteral("own#1")));
}

TEST_F(ServerCompany, AWrongServerOrAnotherProgramsDatabaseIsToldInWordsAndNothingIsMadeThere)
{
    ASSERT_FALSE(testserver::connectionText().isEmpty());
    // A database another program keeps its tables in.
    const QString foreign = database + QStringLiteral("_other");
    ASSERT_TRUE(testserver::run("CREATE DATABASE \"" + foreign.toUtf8() + "\""));
    ASSERT_TRUE(testserver::run("CREATE TABLE customers (id integer PRIMARY KEY, name text)", foreign));
    struct Case
    {
        const char* what;
        std::function<void(clsServerPlace&, QByteArray&)> change;
        const char* told;
    };
    const Case cases[] = {
        {"another program's database", [&](clsServerPlace& p, QByteArray&) { p.database = foreign; },
         "belongs to another program: it holds its tables (public.customers)"},
        {"a wrong password", [](clsServerPlace&, QByteArray& pw) { pw = "not the password"; },
         "refused the sign-in of user"},
        {"a wrong user", [](clsServerPlace& p, QByteArray&) { p.user = QStringLiteral("nobody_here"); },
         "refused the sign-in of user \"nobody_here\""},
        {"a wrong port", [](clsServerPlace& p, QByteArray&) { p.port = 5999; }, "No PostgreSQL server answers at"},
        {"a wrong host", [](clsServerPlace& p, QByteArray&) { p.host = QStringLiteral("shop-server.invalid"); },
         "The server's computer \"shop-server.invalid\" cannot be found on the network"},
        {"a database the server lacks", [](clsServerPlace& p, QByteArray&) { p.database = QStringLiteral("no_such_db"); },
         "has no database \"no_such_db\""},
    };
    const clsServerPlace sound = place;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        place = sound;
        QByteArray password = testserver::password();
        c.change(place, password);
        clsServerPlace server = place;
        server.schema.clear();
        const QString listing = refusal([&] { clsServerCompanies::List(dataDirectory(), server, password); });
        EXPECT_TRUE(listing.contains(QString::fromUtf8(c.told))) << listing.toStdString();
        EXPECT_FALSE(listing.contains("not the password"));
        const QString adding = refusal([&] { clsServerCompanies::Add(dataDirectory(), place, password); });
        EXPECT_TRUE(adding.contains(QString::fromUtf8(c.told))) << adding.toStdString();
        // Company > Create Company with its books kept there.
        MessageScript script;
        EXPECT_FALSE(hub().CreateNewCompany(QStringLiteral("01/04/2007"), QStringLiteral("15/06/2007"), place, password));
        QStringList shown;
        for (const auto& m : script.shown())
            shown << m.text;
        // Told once, in words; no password kept from a creation refused.
        ASSERT_EQ(shown.size(), 1) << shown.join(" | ").toStdString();
        EXPECT_TRUE(shown.front().contains(QString::fromUtf8(c.told))) << shown.join(" | ").toStdString();
        EXPECT_EQ(QDir(dataDirectory()).entryList(QDir::Dirs | QDir::NoDotAndDotDot), QStringList{});
        EXPECT_FALSE(QFileInfo::exists(QDir(dataDirectory()).filePath(QString::fromLatin1(dbKeyProvider::ServerPasswordsFileName))));
    }
    // Nothing of Dovrane's was made in the other program's database.
    EXPECT_TRUE(testserver::run("DO $$ BEGIN IF EXISTS (SELECT 1 FROM pg_namespace WHERE nspname IN ('shop', "
                                "'dovrane_types')) THEN RAISE EXCEPTION 'made'; END IF; END $$",
                                foreign));
    testserver::run("DROP DATABASE IF EXISTS \"" + foreign.toUtf8() + "\" WITH (FORCE)");
    // The company's own database takes it, and keeps the mark its first company leaves.
    place = sound;
    ASSERT_TRUE(create());
    EXPECT_TRUE(testserver::run("SELECT program FROM dovrane_types.dovrane_database", database));
}

// A company whose password the server's password file gives (none typed), made in a data
// folder of its own: the folder's key is made with it, and its backups are sealed with it.
TEST_F(ServerCompany, OneSignedInByThePasswordFileGetsItsDataFoldersKeyAndIsBackedUp)
{
    ASSERT_FALSE(QFileInfo::exists(QDir(dataDirectory()).filePath(QStringLiteral("Dovrane.key"))));
    ASSERT_TRUE(hub().CreateNewCompany(QStringLiteral("01/04/2007"), QStringLiteral("15/06/2007"), place, QByteArray()) &&
                modCreateCompany::PublishNewCompany(hub()));
    hub().closeCompanyConnection();
    EXPECT_TRUE(QFileInfo::exists(QDir(dataDirectory()).filePath(QStringLiteral("Dovrane.key"))));
    const clsCompanyLocation company = clsCompanyLocation::OfFolder(folder("Comp0001"));
    const QString backup = refusal([&] { clsCompanyFiles::BackUpCompany(company.DatabaseFile()); });
    EXPECT_TRUE(backup.isEmpty()) << backup.toStdString();
    EXPECT_EQ(clsCompanyFiles::BackupFolders(company.Folder()).size(), 1u);
}

// The company's name on the server (the field Schema) is ASCII letters, digits and "_" alone,
// not starting with a digit: any other is told once, in words, before the server is asked.
TEST_F(ServerCompany, ASchemaNameOfOtherLettersIsToldAndNothingIsMade)
{
    const struct
    {
        const char* schema;
        const char* told;
    } cases[] = {{"d\xc3\xbckkan", "must be ASCII letters (A to Z, a to z), digits and '_' only"},
                 {"1shop", "not starting with a digit"},
                 {"shop-two", "must be ASCII letters"},
                 {"dovrane_types", "is Dovrane's own; choose another"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.schema);
        place.schema = QString::fromUtf8(c.schema);
        MessageScript script;
        EXPECT_FALSE(hub().CreateNewCompany(QStringLiteral("01/04/2007"), QStringLiteral("15/06/2007"), place,
                                            testserver::password()));
        ASSERT_EQ(script.texts().size(), 1) << script.texts().join(" | ").toStdString();
        EXPECT_TRUE(script.texts().front().contains(QString::fromUtf8(c.told))) << script.texts().front().toStdString();
        EXPECT_EQ(QDir(dataDirectory()).entryList(QDir::Dirs | QDir::NoDotAndDotDot), QStringList{});
    }
    EXPECT_TRUE(testserver::run("DO $$ BEGIN IF EXISTS (SELECT 1 FROM pg_namespace WHERE nspname = 'dovrane_types') "
                                "THEN RAISE EXCEPTION 'made'; END IF; END $$",
                                database));
}

// The server keeps names of at most 63 bytes and cuts a longer one short without a word: a
// schema, database or user name longer than that (in bytes: a letter beyond A to Z takes more
// than one) is refused in words on every road that takes one, before the server is asked, and
// nothing is made; one of 63 is made under its whole name.
TEST_F(ServerCompany, ANameLongerThanTheServerKeepsIsRefusedOnEveryRoadAndNothingIsMade)
{
    const QString e = QString::fromUtf8("\xc3\xa9"); // é: two bytes
    const struct
    {
        const char* what;
        std::function<void(clsServerPlace&)> change;
        QString told;
    } cases[] = {
        {"a schema of 64 characters", [](clsServerPlace& p) { p.schema = QString(64, QLatin1Char('s')); },
         "The company's name on the server (Schema) '" + QString(64, QLatin1Char('s')) + "' is 64 characters"},
        {"a schema of 100 characters", [](clsServerPlace& p) { p.schema = QString(100, QLatin1Char('s')); },
         "is 100 characters: the server keeps names of at most 63 bytes"},
        {"a database of 32 letters in 64 bytes", [e](clsServerPlace& p) { p.database = e.repeated(32); },
         "The database's name '" + e.repeated(32) + "' is 64 bytes long (32 characters"},
        {"a user of 40 letters in 80 bytes", [e](clsServerPlace& p) { p.user = e.repeated(40); },
         "The user's name '" + e.repeated(40) + "' is 80 bytes long (40 characters"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        clsServerPlace wrong = place;
        c.change(wrong);
        EXPECT_TRUE(wrong.Fault().contains(c.told)) << wrong.Fault().toStdString();
        MessageScript script;
        EXPECT_FALSE(hub().CreateNewCompany(QStringLiteral("01/04/2007"), QStringLiteral("15/06/2007"), wrong,
                                            testserver::password()));
        ASSERT_EQ(script.texts().size(), 1) << script.texts().join(" | ").toStdString();
        EXPECT_TRUE(script.texts().front().contains(c.told)) << script.texts().front().toStdString();
        EXPECT_TRUE(refusal([&] { clsServerCompanies::Add(dataDirectory(), wrong, testserver::password()); })
                        .contains(c.told));
        if (wrong.schema == place.schema) {
            EXPECT_TRUE(refusal([&] { clsServerCompanies::List(dataDirectory(), wrong, testserver::password()); })
                            .contains(c.told));
        }
        EXPECT_EQ(QDir(dataDirectory()).entryList(QDir::Dirs | QDir::NoDotAndDotDot), QStringList{});
        EXPECT_EQ(testserver::value("SELECT count(*) FROM pg_namespace WHERE nspname LIKE 'sss%' OR nspname = "
                                    "'dovrane_types'",
                                    database),
                  QStringLiteral("0"));
    }
    // At the bound, 63 bytes: a database's name of other letters is sound (a schema's is not, by
    // its letters), and a schema of 63 characters is made under its whole name.
    clsServerPlace named = place;
    named.database = e.repeated(31) + 'a';
    EXPECT_TRUE(named.ServerFault().isEmpty()) << named.ServerFault().toStdString();
    named.schema = named.database;
    EXPECT_TRUE(named.Fault().contains("must be ASCII letters")) << named.Fault().toStdString();
    place.schema = QString(63, QLatin1Char('s'));
    EXPECT_TRUE(place.Fault().isEmpty()) << place.Fault().toStdString();
    ASSERT_TRUE(create());
    hub().closeCompanyConnection();
    EXPECT_EQ(testserver::value("SELECT nspname FROM pg_namespace WHERE nspname LIKE 'sss%'", database),
              QString(63, QLatin1Char('s')));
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
    EXPECT_TRUE(script.shown().front().text.startsWith("A move, a restore, a backup or a compaction of the company in"));
    for (const QString& file : left)
        EXPECT_FALSE(QFileInfo::exists(at.filePath(file))) << file.toStdString();
    EXPECT_FALSE(QFileInfo::exists(at.filePath(QStringLiteral("2027_01_01_120000"))));
    EXPECT_TRUE(company.OnServer());
}

// Company > Rebuild Database of a company on the server: its indexes made again and its tables
// vacuumed and analysed, on the server, in the company's schema alone; while another computer
// has the company open it is refused in words and nothing is done.
TEST_F(ServerCompany, RebuildDatabaseRebuildsItsOwnSchemaOnTheServerOnlyWhileNoOneElseHasItOpen)
{
    ASSERT_TRUE(create());
    hub().closeCompanyConnection();
    const clsCompanyLocation company = clsCompanyLocation::OfFolder(folder("Comp0001"));
    // Another program's table with its index, in a schema of the same database.
    ASSERT_TRUE(testserver::run("CREATE SCHEMA neighbour; CREATE TABLE neighbour.t (k int PRIMARY KEY); "
                                "INSERT INTO neighbour.t VALUES (1)",
                                database));
    const auto indexFiles = [this](const char* schema) {
        return testserver::value("SELECT string_agg(c.relname || '=' || c.relfilenode, ',' ORDER BY c.relname) FROM "
                                 "pg_class c JOIN pg_namespace n ON n.oid = c.relnamespace WHERE c.relkind = 'i' AND "
                                 "n.nspname = '" + QByteArray(schema) + "'",
                                 database);
    };
    const auto tablesNotVacuumed = [this](const char* schema) {
        return testserver::value("SELECT count(*) FROM pg_stat_user_tables WHERE schemaname = '" + QByteArray(schema) +
                                     "' AND (last_vacuum IS NULL OR last_analyze IS NULL)",
                                 database)
            .toInt();
    };
    const QString before = indexFiles("shop");
    const QString neighbour = indexFiles("neighbour");
    ASSERT_FALSE(before.isEmpty());
    const int tables = tablesNotVacuumed("shop");
    ASSERT_GT(tables, 10);
    const int rows = company.Open()->scalar("SELECT Count(*) FROM Master").toInt();
    ASSERT_GT(rows, 0);

    {
        const std::shared_ptr<dbConnection> otherComputer = company.Open();
        MessageScript script({0});
        EXPECT_FALSE(hub().ReBuildDatabase(company.DatabaseFile()));
        ASSERT_EQ(script.shown().size(), 1u);
        EXPECT_TRUE(script.shown().front().text.contains(clsCompanyLocation::InUseNotice("rebuild")))
            << script.shown().front().text.toStdString();
        EXPECT_EQ(indexFiles("shop"), before);
        EXPECT_EQ(tablesNotVacuumed("shop"), tables);
    }
    MessageScript script;
    EXPECT_TRUE(hub().ReBuildDatabase(company.DatabaseFile()));
    EXPECT_TRUE(script.shown().empty()) << script.shown().front().text.toStdString();
    // Every index of the company is a new one, every table vacuumed and analysed; the
    // neighbour's are as they were.
    const QStringList was = before.split(',');
    const QStringList now = indexFiles("shop").split(',');
    ASSERT_EQ(now.size(), was.size());
    for (qsizetype i = 0; i < now.size(); ++i)
        EXPECT_NE(now[i], was[i]);
    EXPECT_EQ(tablesNotVacuumed("shop"), 0);
    EXPECT_EQ(indexFiles("neighbour"), neighbour);
    EXPECT_EQ(tablesNotVacuumed("neighbour"), 1);
    EXPECT_TRUE(company.OnServer());
    EXPECT_EQ(company.Open()->scalar("SELECT Count(*) FROM Master").toInt(), rows);
}

// Delete Company of a company on the server: its schema dropped from the server and its folder
// removed, only while no other computer has it open (refused in words, nothing deleted). Another
// computer that still lists it is told that it is no longer on its server, makes nothing there
// when it opens it, and takes it off its list.
TEST_F(ServerCompany, DeletingItDropsItsBooksFromTheServerAndAnotherComputerListingItIsToldTheyAreGone)
{
    const QByteArray password = testserver::password();
    createAsComputerA();
    if (HasFatalFailure())
        return;
    const clsCompanyLocation company = clsCompanyLocation::OfFolder(folder("Comp0001"));
    const QString computerB = programFile(QStringLiteral("ComputerB/Data"));
    ASSERT_EQ(clsServerCompanies::Add(computerB, place, password).folder, "Comp0001");
    const clsCompanyLocation onB = clsCompanyLocation::OfFolder(QDir(computerB).filePath("Comp0001"));

    {
        const std::shared_ptr<dbConnection> computerBHasIt = onB.Open();
        EXPECT_EQ(refusal([&] { clsCompanyFiles::DeleteCompany(company.Folder()); }),
                  clsCompanyLocation::InUseNotice("delete"));
        EXPECT_TRUE(schemaThere());
        EXPECT_TRUE(company.OnServer());
    }
    EXPECT_EQ(clsCompanyFiles::DeleteCompany(company.Folder()), QStringList());
    EXPECT_FALSE(schemaThere());
    EXPECT_FALSE(QFileInfo::exists(company.Folder()));

    // Computer B lists the folder, with the words of what became of it.
    const clsCompanyFolder listed = clsCompanyFolder::Read(onB.Folder());
    EXPECT_TRUE(listed.goneFromServer());
    EXPECT_NE(listed.state(), clsCompanyFolder::Company);
    EXPECT_TRUE(listed.reason().contains("is no longer on its server")) << listed.reason().toStdString();
    EXPECT_TRUE(listed.reason().contains("holds no company 'shop'")) << listed.reason().toStdString();
    // Opened there from a list read before: told so, and no empty company is made in its place.
    hub().setDataDirectory(computerB);
    hub().setCompanyObject(std::make_shared<clsCompany>());
    hub().setDataPath(onB.DatabaseFile());
    {
        MessageScript script({0});
        EXPECT_FALSE(hub().ConnectCompanyDataBase(true));
        ASSERT_EQ(script.shown().size(), 1u);
        EXPECT_TRUE(script.shown().front().text.contains("holds no company 'shop'"))
            << script.shown().front().text.toStdString();
    }
    EXPECT_FALSE(schemaThere());
    EXPECT_EQ(clsCompanyFiles::DeleteCompany(onB.Folder()), QStringList());
    EXPECT_FALSE(QFileInfo::exists(onB.Folder()));
}

// A creation of a company on the server killed half-way (the program ended by kill -9 at one
// of its steps) leaves its half-made schema there as unfinished work: no computer lists it or
// adds it, nor takes it away while a connection holds it; once no one does, the creation run
// again for its name, the next listing of the server's companies, or the next creation of
// another company there takes it away, and the creation run again makes the company whole.
TEST_F(ServerCompany, ACreationKilledHalfWayIsNeverListedAndGoesWithTheNextCreationOrListing)
{
    GTEST_FLAG_SET(death_test_style, "fast");
    const QByteArray password = testserver::password();
    const QString computerB = programFile(QStringLiteral("ComputerB/Data"));
    clsServerPlace server = place;
    server.schema.clear();
    const auto listed = [&] {
        QStringList schemas;
        for (const clsServerCompanies::Company& c : clsServerCompanies::List(computerB, server, password))
            schemas << c.schema;
        return schemas;
    };
    const auto there = [this](const char* schema) {
        return testserver::value("SELECT count(*) FROM pg_namespace WHERE nspname = '" + QByteArray(schema) + "'",
                                 database) == QStringLiteral("1");
    };
    const auto unfinished = [this] {
        return testserver::value("SELECT string_agg(schema_name, ',' ORDER BY schema_name) FROM "
                                 "dovrane_types.dovrane_unfinished",
                                 database);
    };
    const auto companyFolders = [this] {
        return QDir(dataDirectory()).entryList({QStringLiteral("Comp*")}, QDir::Dirs | QDir::NoDotAndDotDot);
    };
    // Whole and listed, made by the creation: it opens with its accounts, then is deleted.
    const auto madeWhole = [&](const char* schema) {
        EXPECT_EQ(listed(), QStringList{QString::fromLatin1(schema)});
        EXPECT_EQ(unfinished(), QString());
        const clsCompanyLocation made = clsCompanyLocation::OfFolder(folder("Comp0001"));
        EXPECT_EQ(made.ServerPlace().schema, QString::fromLatin1(schema));
        EXPECT_GT(made.Open()->scalar("SELECT Count(*) FROM Master").toInt(), 100);
        EXPECT_EQ(clsCompanyFiles::DeleteCompany(made.Folder()), QStringList());
        EXPECT_FALSE(there(schema));
    };

    enum class TakenBy { TheCreationAgain, TheNextListing, AnotherCompanysCreation };
    const struct
    {
        const char* killedAt; // the step of the creation the program is killed at
        TakenBy next;
    } cases[] = {
        {"File Created", TakenBy::TheCreationAgain},
        {"Create Masters . . .", TakenBy::TheNextListing},
        {"Tables Written", TakenBy::AnotherCompanysCreation},
        {"Rows Made", TakenBy::TheNextListing},
        {"Rows Written", TakenBy::TheCreationAgain},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.killedAt);
        EXPECT_EXIT(
            {
                modCreateCompany::SetStepProbe([&c](const QString& step) {
                    if (step == QLatin1String(c.killedAt))
                        std::raise(SIGKILL);
                });
                create();
                std::_Exit(4); // the creation never reached the step
            },
            ::testing::KilledBySignal(SIGKILL), "");
        ASSERT_TRUE(testserver::programsConnectionsGone(database));
        // The half-made company, noted as unfinished, and no company folder here.
        ASSERT_TRUE(there("shop"));
        EXPECT_EQ(unfinished(), QStringLiteral("shop"));
        EXPECT_EQ(companyFolders(), QStringList());

        if (c.next == TakenBy::TheNextListing) {
            {
                // Held by a connection (as the creation holds it while it runs): kept, and
                // neither listed nor added.
                dbConnection holder;
                holder.openServer({place.Connection(), password, place.schema}, false);
                EXPECT_EQ(listed(), QStringList());
                EXPECT_TRUE(refusal([&] { clsServerCompanies::Add(computerB, place, password); })
                                .contains("holds no company 'shop'"));
                EXPECT_TRUE(there("shop"));
                EXPECT_EQ(unfinished(), QStringLiteral("shop"));
            }
            EXPECT_EQ(listed(), QStringList());
            EXPECT_FALSE(there("shop"));
            EXPECT_EQ(unfinished(), QString());
        } else if (c.next == TakenBy::AnotherCompanysCreation) {
            place.schema = QStringLiteral("shop_two");
            ASSERT_TRUE(create());
            hub().closeCompanyConnection();
            place.schema = QStringLiteral("shop");
            EXPECT_FALSE(there("shop"));
            madeWhole("shop_two");
        } else {
            ASSERT_TRUE(create());
            hub().closeCompanyConnection();
            madeWhole("shop");
        }
        EXPECT_EQ(companyFolders(), QStringList());
    }
    // Made again after it all: whole, and listed.
    ASSERT_TRUE(create());
    hub().closeCompanyConnection();
    madeWhole("shop");
}

} // namespace
