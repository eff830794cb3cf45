#include "CompanyFixture.h"

#include "clsCompany.h"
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

namespace {

// One company made by the real company creation per test program; each test gets a copy of
// its file (and of the data directory's key), which is much faster than creating it again.
struct CompanyTemplate
{
    QTemporaryDir folder;
    QString dataFile;
    QString keyFile;
};

const CompanyTemplate* companyTemplate(clsDataManager& hub)
{
    static std::unique_ptr<CompanyTemplate> made;
    if (made)
        return made.get();
    auto candidate = std::make_unique<CompanyTemplate>();
    const QString previous = hub.DataDirectory();
    hub.setDataDirectory(candidate->folder.filePath("Data"));
    const bool created = CreateTestCompany(hub);
    candidate->dataFile = hub.DataPath();
    candidate->keyFile = QDir(hub.DataDirectory()).filePath("Dovrane.key");
    hub.closeCompanyConnection();
    hub.setDataDirectory(previous);
    hub.setDataPath(QString());
    if (!created)
        return nullptr;
    made = std::move(candidate);
    return made.get();
}

} // namespace

bool CreateTestCompany(clsDataManager& hub, const QString& strFinYearFrom, const QString& strBooksConmmingFrom)
{
    modCreateCompany::Install();
    return hub.CreateNewCompany(strFinYearFrom, strBooksConmmingFrom) && modCreateCompany::PublishNewCompany(hub);
}

int ZeroTablePage(const QString& databaseFile, const QString& table)
{
    int page = 0;
    {
        auto db = dbConnection::create();
        db->open(databaseFile, dbKeyProvider::key(dbKeyProvider::dataDirectoryOf(databaseFile)), false);
        page = db->scalar(QStringLiteral("SELECT rootpage FROM sqlite_master WHERE type = 'table' AND name = ?"),
                          {table})
                   .toInt();
        db->query(QStringLiteral("PRAGMA wal_checkpoint(TRUNCATE)"));
    }
    if (page <= 0)
        return 0;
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
    ASSERT_TRUE(QFile::copy(made->dataFile, data.filePath("Comp0001/Data.db")));
    // With the mark of its commits, as the company was left.
    ASSERT_TRUE(!QFileInfo::exists(made->dataFile + "-mark") ||
                QFile::copy(made->dataFile + "-mark", data.filePath("Comp0001/Data.db-mark")));
    ASSERT_TRUE(QFile::copy(made->keyFile, data.filePath("Dovrane.key")));
    hub().setDataPath(data.filePath("Comp0001/Data.db"));
    ASSERT_TRUE(hub().ConnectCompanyDataBase(false));
    ASSERT_NE(hub().CompanyConnection(), nullptr);
}

void CompanyTest::TearDown()
{
    hub().closeCompanyConnection();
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
    file.seek(file.size() - 3 * 4096);
    file.write(QByteArray(4096, '\0'));
}

void CompanyTest::keepCompanyFile()
{
    const QString kept = programFile(QStringLiteral("kept-Data.db"));
    hub().closeCompanyConnection();
    for (const char* side : {"", "-mark"}) {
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
    auto other = dbConnection::create();
    other->open(companyFile(), dbKeyProvider::key(dbKeyProvider::dataDirectoryOf(companyFile())), false);
    return other;
}

qint64 CompanyTest::zeroAPageOfAddedRows(const QString& table, int rows, const std::function<void(int)>& addRow,
                                         const QString& search)
{
    const qint64 pagesBefore = count(QStringLiteral("PRAGMA page_count"));
    for (int i = 0; i < rows; ++i)
        addRow(i);
    const qint64 pagesAfter = count(QStringLiteral("PRAGMA page_count"));
    const qint64 last = count(QStringLiteral("SELECT MAX(rowid) FROM ") + table);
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
    const qint64 middle = pagesBefore + (pagesAfter - pagesBefore) / 2;
    qint64 found = 0;
    for (qint64 step = 0; !found && step <= pagesAfter - pagesBefore; ++step) {
        for (const qint64 page : {middle + step, middle - step}) {
            if (found || page <= pagesBefore || page > pagesAfter || (step == 0 && page != middle + step))
                continue;
            QByteArray damaged = bytes;
            damaged.replace(int((page - 1) * 4096), 4096, QByteArray(4096, '\0'));
            QFile copy(probe);
            if (!copy.open(QIODevice::WriteOnly | QIODevice::Truncate) || copy.write(damaged) != damaged.size())
                break;
            copy.close();
            try {
                auto db = dbConnection::create();
                db->openReadOnly(probe, key);
                db->scalar(QStringLiteral("SELECT COUNT(*) FROM ") + table + QStringLiteral(" WHERE rowid > ?"),
                           {last});
                try {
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
    return hub().ConnectCompanyDataBase(false) ? last : 0;
}

void SuperUserTest::SetUp()
{
    CompanyTest::SetUp();
    modPassword::SetIterationsForTesting(1000);
    company = std::make_shared<clsCompany>();
    hub().setCompanyObject(company);
    ASSERT_TRUE(company->CreateNewUser(QStringLiteral("Admin"), QStringLiteral("adm@123")));
    ASSERT_TRUE(company->EnterUserLogin(QStringLiteral("Admin"), QStringLiteral("adm@123")));
}

void SuperUserTest::TearDown()
{
    modPassword::SetIterationsForTesting(0);
    CompanyTest::TearDown();
}
