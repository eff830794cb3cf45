/*
 * Supplies the tests with companies to work on, kept either in a SQLite file or in a database of a
 * PostgreSQL server. The real creation runs once and its result is held as a template;
 * CompanyTest::SetUp copies that template into the test's own data folder and connects the hub to
 * the copy, and TearDown closes it and drops what the test made on the server. The helpers after
 * that damage, rename, refuse, copy or restore the company, and they branch on where it is kept.
 * Work on the raw file or on a whole database needs the connection closed first, so several
 * helpers close the company and connect it again.
 */
#include "CompanyFixture.h"
#include "TestServer.h"

#include "clsCompany.h"
#include "clsCompanyLocation.h"
#include "clsDataManager.h"
#include "db/dbConnection.h"
#include "db/dbKeyProvider.h"
#include "dvError.h"
#include "modCreateCompany.h"
#include "modPassword.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QUuid>
#include <optional>

namespace {

// One company made by the real company creation per test program; each test gets a copy of
// its file (and of the data directory's key), which is much faster than creating it again.
struct CompanyTemplate
{
    // Removed from disk when the template is destroyed, so the two paths below hold only as long
    // as the template does. The static pointer in companyTemplate keeps it for the whole run.
    QTemporaryDir folder;
    QString dataFile;
    QString keyFile;
    // The server database the creation wrote the company into (server runs): the one each
    // test's database is made from, dropped once the tests have run (DropAfterTheTests).
    QString serverDatabase;
};

// Drops a database of the server once every test has run, while the program can still reach
// the server (at the program's exit its connection library is already let go).
class DropAfterTheTests : public ::testing::Environment
{
public:
    explicit DropAfterTheTests(QString database) : m_database(std::move(database)) {}
    // Google Test calls this after the last test. FORCE ends sessions still on the database, which
    // would otherwise make the server refuse the drop.
    void TearDown() override
    {
        testserver::run("DROP DATABASE IF EXISTS \"" + m_database.toUtf8() + "\" WITH (FORCE)");
    }

private:
    QString m_database;
};

// A database of its own on the tests' server ("dvt_..."), empty, or made from `from`.
QString newServerDatabase(const QString& from = QString())
{
    // Id128 gives 32 hex digits without braces or hyphens, of which 24 are kept: 28 characters
    // with the prefix, 33 with the "_kept" that keepCompanyFile appends, well within PostgreSQL's
    // limit of 63 bytes for a name.
    const QString name = QStringLiteral("dvt_") + QUuid::createUuid().toString(QUuid::Id128).left(24);
    // The server copies a database no session is on: the connection the program kept after
    // the creation closed the company goes first.
    if (!from.isEmpty())
        dbConnection::closeKeptServerConnection();
    const QByteArray copy = from.isEmpty() ? QByteArray()
                                           : " TEMPLATE \"" + from.toUtf8() + "\" STRATEGY FILE_COPY";
    // A failure comes back as an empty name, which the callers test for; there is no exception to
    // catch.
    if (!testserver::run("CREATE DATABASE \"" + name.toUtf8() + "\"" + copy))
        return QString();
    return name;
}

// A database of the running test's own for each of its creations on the tests' server, every
// one dropped when the test ends: creations never meet in one, in a test or side by side.
class TestsOwnDatabases : public ::testing::EmptyTestEventListener
{
public:
    static QString fresh()
    {
        // Registered once, at the first creation that needs it, which is early enough to hear the
        // end of the test then running. Google Test owns the listener from then on, so nothing
        // here deletes it.
        static TestsOwnDatabases* own = [] {
            auto* listener = new TestsOwnDatabases;
            ::testing::UnitTest::GetInstance()->listeners().Append(listener);
            return listener;
        }();
        const QString database = newServerDatabase();
        if (!database.isEmpty())
            own->m_databases << database;
        return database;
    }
    void OnTestEnd(const ::testing::TestInfo&) override
    {
        for (const QString& database : m_databases)
            testserver::run("DROP DATABASE IF EXISTS \"" + database.toUtf8() + "\" WITH (FORCE)");
        // Emptied so that the end of the next test does not drop the same names again.
        m_databases.clear();
    }

private:
    QStringList m_databases;
};

// The test company's place: the schema "company" of a database of the tests' server.
clsServerPlace testPlace(const QString& database)
{
    // The connection text gives the server; only the database is replaced. The schema has the same
    // name in every test database, so one made from a template can be opened without renaming
    // anything inside it.
    clsServerPlace place = clsServerPlace::FromConnection(testserver::connectionText(), QStringLiteral("company"));
    place.database = database;
    return place;
}

// Makes the template on the first call and hands out the same one afterwards. The test's hub is
// borrowed for it: pointed at the template's folder, used to create the company, then closed and
// given back its former data directory with no data path. A failed creation is not remembered, so
// the next test tries again.
const CompanyTemplate* companyTemplate(clsDataManager& hub)
{
    static std::unique_ptr<CompanyTemplate> made;
    if (made)
        return made.get();
    auto candidate = std::make_unique<CompanyTemplate>();
    const QString previous = hub.DataDirectory();
    hub.setDataDirectory(candidate->folder.filePath("Data"));
    if (CompaniesOnServer()) {
        candidate->serverDatabase = newServerDatabase();
        if (candidate->serverDatabase.isEmpty())
            return nullptr;
        ::testing::AddGlobalTestEnvironment(new DropAfterTheTests(candidate->serverDatabase));
    }
    const bool created = CreateTestCompany(hub, QStringLiteral("01/04/2007"), QStringLiteral("15/06/2007"),
                                           candidate->serverDatabase);
    // Both paths come from the hub's present state and must be read before its directory and data
    // path are set back below.
    candidate->dataFile = hub.DataPath();
    candidate->keyFile = QDir(hub.DataDirectory()).filePath("Dovrane.key");
    hub.closeCompanyConnection();
    hub.setDataDirectory(previous);
    hub.setDataPath(QString());
    if (!created)
        return nullptr;
    // Only a complete template reaches the static pointer; a failed candidate is destroyed on
    // return and takes its folder with it.
    made = std::move(candidate);
    return made.get();
}

} // namespace

bool CompaniesOnServer()
{
    // Read anew at each call and compared exactly: an unset variable, or any other value, means
    // database files.
    return qgetenv("DOVRANE_TEST_STORAGE") == "server";
}

bool CreateTestCompany(clsDataManager& hub, const QString& strFinYearFrom, const QString& strBooksConmmingFrom,
                       const QString& serverDatabase)
{
    modCreateCompany::Install();
    std::optional<clsServerPlace> server;
    // The template passes its own database here because one from fresh() is dropped as soon as the
    // running test ends, while the template has to serve the later tests too.
    if (CompaniesOnServer())
        server = testPlace(serverDatabase.isEmpty() ? TestsOwnDatabases::fresh() : serverDatabase);
    // The company is published only if its creation succeeded. In a file run `server` stays empty
    // and the password passed is empty too.
    return hub.CreateNewCompany(strFinYearFrom, strBooksConmmingFrom, server,
                                server ? testserver::password() : QByteArray()) &&
           modCreateCompany::PublishNewCompany(hub);
}

int ZeroTablePage(const QString& databaseFile, const QString& table)
{
    int page = 0;
    {
        auto db = dbConnection::create();
        db->open(databaseFile, dbKeyProvider::key(dbKeyProvider::dataDirectoryOf(databaseFile)), false);
        // SQLite keeps the number of each table's first page in sqlite_master and counts pages
        // from 1, so the 0 that stands for an unknown table cannot be mistaken for a page.
        page = db->scalar(QStringLiteral("SELECT rootpage FROM sqlite_master WHERE type = 'table' AND name = ?"),
                          {table})
                   .toInt();
        // Without this, a newer copy of the page could remain in the write-ahead log and be read
        // in place of the zeroed one. The connection is let go at the end of this block, before
        // the file is written to.
        db->query(QStringLiteral("PRAGMA wal_checkpoint(TRUNCATE)"));
    }
    if (page <= 0)
        return 0;
    // Pages are taken as 4096 bytes: page 1 starts at offset 0, page 5 at 4 * 4096 = 16384.
    QFile file(databaseFile);
    if (!file.open(QIODevice::ReadWrite) || !file.seek(qint64(page - 1) * 4096)
        || file.write(QByteArray(4096, '\0')) != 4096)
        return 0;
    return page;
}

void CompanyTest::SetUp()
{
    DvTest::SetUp();
    const CompanyTemplate* made = companyTemplate(hub());
    ASSERT_NE(made, nullptr) << "the company creation failed";
    const QDir data(dataDirectory());
    ASSERT_TRUE(data.mkpath("Comp0001"));
    if (!made->serverDatabase.isEmpty()) {
        // The test's own database, made from the one the creation wrote; Comp0001 names it,
        // its password kept beside the data folder's key.
        m_serverDatabase = newServerDatabase(made->serverDatabase);
        ASSERT_FALSE(m_serverDatabase.isEmpty()) << "the test's database could not be made on the server";
        ASSERT_TRUE(QFile::copy(made->keyFile, data.filePath("Dovrane.key")));
        clsCompanyLocation::OfFolder(data.filePath("Comp0001"))
            .PlaceOnServer(testPlace(m_serverDatabase), testserver::password());
        // No Data.db is copied on this branch. The path still identifies the company, whose folder
        // now names its place on the server.
        hub().setDataPath(data.filePath("Comp0001/Data.db"));
        ASSERT_TRUE(hub().ConnectCompanyDataBase(false));
        ASSERT_NE(hub().CompanyConnection(), nullptr);
        return;
    }
    ASSERT_TRUE(QFile::copy(made->dataFile, data.filePath("Comp0001/Data.db")));
    // With the mark of its commits, as the company was left.
    ASSERT_TRUE(!QFileInfo::exists(made->dataFile + "-mark") ||
                QFile::copy(made->dataFile + "-mark", data.filePath("Comp0001/Data.db-mark")));
    // The copied file is encrypted with the template's key, so that key must lie in this data
    // folder before the company is connected.
    ASSERT_TRUE(QFile::copy(made->keyFile, data.filePath("Dovrane.key")));
    hub().setDataPath(data.filePath("Comp0001/Data.db"));
    ASSERT_TRUE(hub().ConnectCompanyDataBase(false));
    ASSERT_NE(hub().CompanyConnection(), nullptr);
}

void CompanyTest::TearDown()
{
    hub().closeCompanyConnection();
    if (!m_serverDatabase.isEmpty()) {
        // The "_kept" database exists only if the test called keepCompanyFile; IF EXISTS lets the
        // drop pass when it did not.
        for (const char* side : {"", "_kept"})
            testserver::run("DROP DATABASE IF EXISTS \"" + m_serverDatabase.toUtf8() + side + "\" WITH (FORCE)");
    }
    for (const QString& copy : m_copiedDatabases)
        testserver::run("DROP DATABASE IF EXISTS \"" + copy.toUtf8() + "\" WITH (FORCE)");
    m_copiedDatabases.clear();
    m_serverDatabase.clear();
    DvTest::TearDown();
}

QString CompanyTest::companyFolder() const
{
    return QFileInfo(hub().DataPath()).absolutePath();
}

QString CompanyTest::companyFile() const
{
    return hub().DataPath();
}

dbConnection& CompanyTest::db() const
{
    // Looked up at each call. Fetch the connection again after keepCompanyFile,
    // putBackCompanyFile, zeroAPageOfAddedRows or, on a server run, copyCompanyAs, since these
    // close it and connect anew.
    dbConnection* connection = hub().CompanyConnection();
    if (!connection)
        throw std::runtime_error("no company is connected");
    return *connection;
}

qint64 CompanyTest::count(const QString& jetSql) const
{
    return db().scalar(jetSql).toLongLong();
}

void CompanyTest::damageDeepInside() const
{
    QFile file(companyFile());
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    ASSERT_GT(file.size(), qint64(20) * 4096);
    // The third page from the end: in a file of 100 pages (409600 bytes) the write starts at
    // 397312 and covers page 98. The size check above keeps it far from the first pages, which are
    // needed to open the company.
    file.seek(file.size() - 3 * 4096);
    file.write(QByteArray(4096, '\0'));
}

QString CompanyTest::copyCompanyAs(const QString& folder)
{
    const QDir data(dataDirectory());
    if (!data.mkpath(folder))
        return QString();
    const QString copy = data.filePath(folder + QStringLiteral("/Data.db"));
    if (m_serverDatabase.isEmpty()) {
        // The log folded into the file first, so that the copy holds every commit.
        db().executeNative(QStringLiteral("PRAGMA wal_checkpoint(TRUNCATE)"));
        // QFile::copy does not overwrite, so a folder that already holds a Data.db gives an empty
        // path.
        return QFile::copy(companyFile(), copy) ? copy : QString();
    }
    // A database is copied while nothing is connected to it.
    hub().closeCompanyConnection();
    const QString database = newServerDatabase(m_serverDatabase);
    // Connecting comes first in the condition, so the test's own company is open again even when
    // the copy could not be made.
    if (!hub().ConnectCompanyDataBase(false) || database.isEmpty())
        return QString();
    m_copiedDatabases << database;
    clsCompanyLocation::OfFolder(data.filePath(folder)).PlaceOnServer(testPlace(database), testserver::password());
    return copy;
}

namespace {

// The name of the refusal of a table's event ("UPDATE OF D15" of Trans21: refuse_trans21_update_of_d15).
QString refusalName(const QString& table, const QString& event)
{
    // Refusing and allowing both derive the name from table and event, so allowWrites needs the
    // same event text as refuseWrites. Different events of one table can be refused together, but
    // the same event cannot be refused twice at once, even with another condition.
    QString name = QStringLiteral("refuse_%1_%2").arg(table, event).toLower();
    name.replace(QLatin1Char(' '), QLatin1Char('_'));
    return name;
}

} // namespace

void RefuseWrites(dbConnection& db, const QString& companyPath, const QString& table, const QString& event,
                  const QString& when)
{
    const QString name = refusalName(table, event);
    const clsCompanyLocation company = clsCompanyLocation::OfFile(companyPath);
    if (!company.OnServer()) {
        // With "DELETE", "Master" and "OLD.Code = 5" this creates refuse_master_delete BEFORE
        // DELETE ON Master WHEN OLD.Code = 5. ABORT undoes the refused statement and leaves the
        // transaction around it open.
        db.executeNative(QStringLiteral("CREATE TRIGGER %1 BEFORE %2 ON %3 %4 BEGIN SELECT RAISE(ABORT, 'refused'); END")
                             .arg(name, event, table, when.isEmpty() ? QString() : QStringLiteral("WHEN ") + when));
        return;
    }
    // The refusal is a broken rule with its words, as the file's RAISE(ABORT) is; the condition is asked in
    // the trigger's function, where it may read other tables as the file's WHEN does.
    const clsServerPlace place = company.ServerPlace();
    // OR REPLACE is needed because AllowWrites drops the trigger but leaves its function behind. A
    // delete has to return OLD: NEW is null there, and a null from a BEFORE row trigger makes
    // PostgreSQL skip the row silently instead of deleting it.
    ASSERT_TRUE(testserver::run(QStringLiteral("SET search_path = \"%5\"; "
                                               "CREATE OR REPLACE FUNCTION %1() RETURNS trigger LANGUAGE plpgsql "
                                               "AS $$ BEGIN IF %2 THEN RAISE EXCEPTION 'refused' USING ERRCODE = "
                                               "'integrity_constraint_violation'; END IF; IF TG_OP = 'DELETE' THEN RETURN OLD; "
                                               "END IF; RETURN NEW; END $$; "
                                               "CREATE TRIGGER %1 BEFORE %3 ON %4 FOR EACH ROW EXECUTE FUNCTION %1()")
                                    .arg(name, when.isEmpty() ? QStringLiteral("true") : when, event, table.toLower(),
                                         place.schema)
                                    .toUtf8(),
                                place.database));
}

void AllowWrites(dbConnection& db, const QString& companyPath, const QString& table, const QString& event)
{
    const QString name = refusalName(table, event);
    const clsCompanyLocation company = clsCompanyLocation::OfFile(companyPath);
    if (!company.OnServer()) {
        db.executeNative(QStringLiteral("DROP TRIGGER %1").arg(name));
        return;
    }
    const clsServerPlace place = company.ServerPlace();
    // In PostgreSQL a trigger belongs to its table, so the table and schema must be named; in
    // SQLite, above, the trigger's name is enough.
    ASSERT_TRUE(testserver::run(
        QStringLiteral("DROP TRIGGER %1 ON \"%3\".%2").arg(name, table.toLower(), place.schema).toUtf8(), place.database));
}

void CompanyTest::refuseWrites(const QString& table, const QString& event, const QString& when)
{
    RefuseWrites(db(), companyFile(), table, event, when);
}

void CompanyTest::allowWrites(const QString& table, const QString& event)
{
    AllowWrites(db(), companyFile(), table, event);
}

void RenameTable(dbConnection& db, const QString& companyPath, const QString& table, const QString& name)
{
    const clsCompanyLocation company = clsCompanyLocation::OfFile(companyPath);
    if (!company.OnServer()) {
        db.executeNative(QStringLiteral("ALTER TABLE %1 RENAME TO %2").arg(table, name));
    } else {
        const clsServerPlace place = company.ServerPlace();
        // Both names are lowered because PostgreSQL's tables carry lower-case names here and
        // unquoted names fold to lower case anyway.
        ASSERT_TRUE(testserver::run(QStringLiteral("ALTER TABLE \"%3\".%1 RENAME TO %2")
                                        .arg(table.toLower(), name.toLower(), place.schema)
                                        .toUtf8(),
                                    place.database));
    }
    // On the server the renaming runs outside `db`, which cannot notice it by itself; whatever the
    // connection holds about the schema has to be renewed before its next statement.
    db.schemaChanged();
}

void CompanyTest::renameTable(const QString& table, const QString& name)
{
    RenameTable(db(), companyFile(), table, name);
}

void CompanyTest::keepCompanyFile()
{
    const QString kept = programFile(QStringLiteral("kept-Data.db"));
    // Closing the last connection makes SQLite fold its log into the file, which is why only the
    // file and its mark are copied below. A connection from anotherCopy must be gone by then.
    hub().closeCompanyConnection();
    if (!m_serverDatabase.isEmpty()) {
        // The company's database as it is now, kept as a database of its own (no session on it).
        dbConnection::closeKeptServerConnection();
        // Drops an earlier copy, so a test may keep the company again at a later state.
        testserver::run("DROP DATABASE IF EXISTS \"" + m_serverDatabase.toUtf8() + "_kept\"");
        ASSERT_TRUE(testserver::run("CREATE DATABASE \"" + m_serverDatabase.toUtf8() + "_kept\" TEMPLATE \"" +
                                    m_serverDatabase.toUtf8() + "\" STRATEGY FILE_COPY"));
        ASSERT_TRUE(hub().ConnectCompanyDataBase(false));
        return;
    }
    for (const char* side : {"", "-mark"}) {
        // QFile::copy would fail on an existing target. Removing the mark even when the company
        // has none now also stops an older mark from being put back with this file.
        QFile::remove(kept + side);
        if (QFileInfo::exists(companyFile() + side)) {
            ASSERT_TRUE(QFile::copy(companyFile() + side, kept + side));
        }
    }
    ASSERT_TRUE(hub().ConnectCompanyDataBase(false));
}

void CompanyTest::putBackCompanyFile()
{
    const QString kept = programFile(QStringLiteral("kept-Data.db"));
    hub().closeCompanyConnection();
    if (!m_serverDatabase.isEmpty()) {
        const QByteArray name = m_serverDatabase.toUtf8();
        // The name is reused for the restored database, so Comp0001 goes on naming the right
        // place. The "_kept" database is only read from and can serve any number of restorations.
        ASSERT_TRUE(testserver::run("DROP DATABASE \"" + name + "\" WITH (FORCE)"));
        ASSERT_TRUE(testserver::run("CREATE DATABASE \"" + name + "\" TEMPLATE \"" + name +
                                    "_kept\" STRATEGY FILE_COPY"));
        ASSERT_TRUE(hub().ConnectCompanyDataBase(false));
        return;
    }
    // The log files go too: SQLite could otherwise apply a log left from the later state to the
    // restored file.
    for (const char* side : {"", "-wal", "-shm", "-mark"})
        QFile::remove(companyFile() + side);
    for (const char* side : {"", "-mark"}) {
        if (QFileInfo::exists(kept + side)) {
            ASSERT_TRUE(QFile::copy(kept + side, companyFile() + side));
        }
    }
    ASSERT_TRUE(hub().ConnectCompanyDataBase(false));
}

std::shared_ptr<dbConnection> CompanyTest::anotherCopy() const
{
    return clsCompanyLocation::OfFile(companyFile()).Open();
}

// Finds the page by trial: each candidate is zeroed in a copy, and only the first that passes both
// checks is zeroed in the company itself. The search works on file pages, so it suits file
// companies only. Whenever no page is found the company is left closed, so a test should stop on
// 0.
qint64 CompanyTest::zeroAPageOfAddedRows(const QString& table, int rows, const std::function<void(int)>& addRow,
                                         const QString& search)
{
    const qint64 pagesBefore = count(QStringLiteral("PRAGMA page_count"));
    for (int i = 0; i < rows; ++i)
        addRow(i);
    const qint64 pagesAfter = count(QStringLiteral("PRAGMA page_count"));
    const qint64 last = count(QStringLiteral("SELECT MAX(rowid) FROM ") + table);
    // Everything must be in the file itself before it is read as bytes below, since the copies are
    // made without a log.
    db().query(QStringLiteral("PRAGMA wal_checkpoint(TRUNCATE)"));
    const QString file = companyFile();
    hub().closeCompanyConnection();
    QByteArray bytes;
    {
        QFile f(file);
        if (!f.open(QIODevice::ReadOnly))
            return 0;
        bytes = f.readAll();
    }
    // Each page the rows took is tried on a copy beside the company (the same data folder, so
    // the same key), from the middle of them outwards.
    const QString probe = QDir(dbKeyProvider::dataDirectoryOf(file)).filePath(QStringLiteral("Probe/Data.db"));
    QDir().mkpath(QFileInfo(probe).absolutePath());
    const QByteArray key = dbKeyProvider::key(dbKeyProvider::dataDirectoryOf(file));
    // With 100 pages before and 110 after, the middle is 105; then come 106 and 104, 107 and 103,
    // and so on out to 110. Pages up to 100 are passed over because they were there before the
    // rows.
    const qint64 middle = pagesBefore + (pagesAfter - pagesBefore) / 2;
    qint64 found = 0;
    for (qint64 step = 0; !found && step <= pagesAfter - pagesBefore; ++step) {
        for (const qint64 page : {middle + step, middle - step}) {
            if (found || page <= pagesBefore || page > pagesAfter || (step == 0 && page != middle + step))
                continue;
            // Every trial starts from the intact bytes, so no two damages add up.
            QByteArray damaged = bytes;
            damaged.replace(int((page - 1) * 4096), 4096, QByteArray(4096, '\0'));
            QFile copy(probe);
            if (!copy.open(QIODevice::WriteOnly | QIODevice::Truncate) || copy.write(damaged) != damaged.size())
                break;
            copy.close();
            try {
                auto db = dbConnection::create();
                db->openReadOnly(probe, key);
                // First check: the end of the table must still be readable. If this throws, or the
                // copy does not open at all, the outer catch drops the candidate and the search
                // goes on.
                db->scalar(QStringLiteral("SELECT COUNT(*) FROM ") + table + QStringLiteral(" WHERE rowid > ?"),
                           {last});
                try {
                    // Second check, with the opposite sense: the page is the wanted one only if
                    // this statement fails. Its value does not matter.
                    db->scalar(search);
                } catch (const dvError&) {
                    found = page;
                }
            } catch (const dvError&) {
            }
        }
    }
    QDir(QFileInfo(probe).absolutePath()).removeRecursively();
    if (!found)
        return 0;
    {
        QFile f(file);
        if (!f.open(QIODevice::ReadWrite) || !f.seek((found - 1) * 4096) || f.write(QByteArray(4096, '\0')) != 4096)
            return 0;
    }
    // `last` was read before the damage, so it is the true largest rowid and a row added next
    // should come after it.
    return hub().ConnectCompanyDataBase(false) ? last : 0;
}

void SuperUserTest::SetUp()
{
    CompanyTest::SetUp();
    // Set before the user is created, because both creating the user and logging in hash the
    // password and must use the same count.
    modPassword::SetIterationsForTesting(1000);
    company = std::make_shared<clsCompany>();
    hub().setCompanyObject(company);
    ASSERT_TRUE(company->CreateNewUser(QStringLiteral("Admin"), QStringLiteral("adm@123")));
    ASSERT_TRUE(company->EnterUserLogin(QStringLiteral("Admin"), QStringLiteral("adm@123")));
}

void SuperUserTest::TearDown()
{
    // The count belongs to modPassword and not to the test's hub, so it would otherwise carry over
    // into the tests that follow.
    modPassword::SetIterationsForTesting(0);
    CompanyTest::TearDown();
}
