#include "db/dbConnection.h"
#include "db/dbKeyProvider.h"
#include "dvError.h"
#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <cstdlib>

namespace {

// A data directory with one company (Comp0001/Data.db holding one row), opened with the
// key of the directory's key file.
class DataDirectoryWithCompany : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        dbKeyProvider::forget();
        ASSERT_TRUE(QDir(dir.path()).mkpath("Comp0001"));
    }
    void TearDown() override { dbKeyProvider::forget(); }

    QString companyFile() const { return dir.filePath("Comp0001/Data.db"); }
    QString keyFile() const { return dbKeyProvider::keyFile(dir.path()); }

    void makeCompany(const QByteArray& key)
    {
        auto db = dbConnection::create();
        db->open(companyFile(), key);
        db->execute("CREATE TABLE Items (Code Long, Name Text(20))");
        db->execute("INSERT INTO Items VALUES (1, 'Ledger')");
    }
    QString readName(const QByteArray& key)
    {
        auto db = dbConnection::create();
        db->open(companyFile(), key, false);
        return db->scalar("SELECT Name FROM Items WHERE Code = 1").toString();
    }
    void writeKeyFile(const QByteArray& text)
    {
        QFile f(keyFile());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(text);
    }
    // Every file of the data directory with a digest of its bytes: what "nothing was
    // written" is checked against.
    QMap<QString, QByteArray> snapshot() const
    {
        QMap<QString, QByteArray> files;
        for (QDirIterator it(dir.path(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories); it.hasNext();) {
            const QString path = it.next();
            QFile f(path);
            if (f.open(QIODevice::ReadOnly))
                files.insert(path, QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha256));
        }
        return files;
    }

    QTemporaryDir dir;
};

dvError keyFailureOf(const std::function<void()>& body)
{
    try {
        body();
    } catch (const dvError& e) {
        return e;
    }
    return dvError(0, QString());
}

TEST_F(DataDirectoryWithCompany, AnOldPassphraseKeyFileStillOpensItsCompanies)
{
    const QByteArray passphrase = "Ab3dE6gH9jK2mN";
    makeCompany(passphrase);
    writeKeyFile(passphrase + "\n");
    const QByteArray key = dbKeyProvider::key(dir.path());
    EXPECT_EQ(key, passphrase);
    EXPECT_EQ(readName(key), "Ledger");
    QFile f(keyFile());
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), passphrase + "\n"); // the old key file is left as it was
}

TEST_F(DataDirectoryWithCompany, ANewRawKeyOpensAndAWrongRawKeyIsRefused)
{
    const QByteArray key = dbKeyProvider::key(dir.path()); // no company yet: a key is made
    ASSERT_TRUE(key.startsWith("x'"));
    makeCompany(key);
    EXPECT_EQ(readName(key), "Ledger");

    const auto before = snapshot();
    const QByteArray wrong = "x'" + QByteArray(64, 'a') + "'";
    auto db = dbConnection::create();
    const dvError failure = keyFailureOf([&] { db->open(companyFile(), wrong, false); });
    EXPECT_EQ(failure.Number(), -2147217843);
    EXPECT_FALSE(db->isOpen());
    EXPECT_EQ(snapshot(), before);
    // Neither is the passphrase reading of the same text accepted.
    EXPECT_NE(keyFailureOf([&] { db->open(companyFile(), QByteArray(64, 'a'), false); }).Number(), 0);
    EXPECT_EQ(readName(key), "Ledger");
}

TEST_F(DataDirectoryWithCompany, AMissingKeyBesideCompaniesIsNeverReplaced)
{
    makeCompany(dbKeyProvider::key(dir.path()));
    ASSERT_TRUE(QFile::remove(keyFile()));
    dbKeyProvider::forget();
    const auto before = snapshot();

    const dvError failure = keyFailureOf([&] { dbKeyProvider::key(dir.path()); });
    EXPECT_EQ(failure.Number(), dvErr::FileNotFound);
    const QString text = failure.Description();
    EXPECT_TRUE(text.contains("is missing")) << text.toStdString();
    EXPECT_TRUE(text.contains(QDir::toNativeSeparators(keyFile()))) << text.toStdString();
    EXPECT_TRUE(text.contains("data folder " + QDir::toNativeSeparators(dir.path()))) << text.toStdString();
    EXPECT_TRUE(text.contains("Put back the Dovrane.key kept with the backup")) << text.toStdString();
    EXPECT_FALSE(QFile::exists(keyFile()));
    EXPECT_EQ(snapshot(), before);

    // A company caught half-way through a compaction (only Data.bak) counts as well.
    ASSERT_TRUE(QFile::rename(companyFile(), dir.filePath("Comp0001/Data.bak")));
    EXPECT_EQ(keyFailureOf([&] { dbKeyProvider::key(dir.path()); }).Number(), dvErr::FileNotFound);
    EXPECT_FALSE(QFile::exists(keyFile()));
}

TEST_F(DataDirectoryWithCompany, AKeyFileThatDoesNotMatchSaysSoAndWritesNothing)
{
    makeCompany(dbKeyProvider::key(dir.path()));
    // The key file of another installation put in its place.
    writeKeyFile(QByteArray(64, '7'));
    dbKeyProvider::forget();
    const auto before = snapshot();

    auto db = dbConnection::create();
    const dvError failure = keyFailureOf([&] { db->open(companyFile(), dbKeyProvider::key(dir.path()), false); });
    EXPECT_NE(failure.Number(), 0);
    const QString text = failure.Description();
    EXPECT_TRUE(text.contains("does not match")) << text.toStdString();
    EXPECT_TRUE(text.contains(QDir::toNativeSeparators(keyFile()))) << text.toStdString();
    EXPECT_TRUE(text.contains("data folder " + QDir::toNativeSeparators(dir.path()))) << text.toStdString();
    EXPECT_TRUE(text.contains("Put back the Dovrane.key kept with the backup")) << text.toStdString();
    EXPECT_EQ(snapshot(), before);
}

TEST(DbKeyProviderForms, KeyFileTextsAreReadInTheirTwoFormsOnly)
{
    struct Case
    {
        QByteArray file;
        QByteArray key; // empty: refused
    };
    const QByteArray hex = "0123456789abcdefABCDEF0123456789abcdef0123456789abcdef0123456789";
    const Case cases[] = {
        {hex, "x'" + hex + "'"},
        {hex + "\r\n", "x'" + hex + "'"},
        {"Abc123Def456Gh", "Abc123Def456Gh"},
        {hex.left(63), ""},
        {hex.left(63) + "g", ""},
        {"Abc123Def456G", ""},
        {"Abc 23Def456Gh", ""},
        {"", ""},
    };
    for (const Case& c : cases) {
        QTemporaryDir dir;
        dbKeyProvider::forget();
        QFile f(dbKeyProvider::keyFile(dir.path()));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(c.file);
        f.close();
        if (c.key.isEmpty()) {
            EXPECT_EQ(keyFailureOf([&] { dbKeyProvider::key(dir.path()); }).Number(), dvErr::PathFileAccess)
                << c.file.toStdString();
        } else {
            EXPECT_EQ(dbKeyProvider::key(dir.path()), c.key) << c.file.toStdString();
        }
    }
    dbKeyProvider::forget();
}

// A company still open when the process ends (a bench's or a test's static, closed by an exit
// handler set before the company was opened) is written and closed with its cipher whole: the
// crypto library's own exit handler, set when the first key starts it, frees nothing under it.
// (The handler reaches the file through SQLite alone: the program's own statics made after it
// are gone by then.)
TEST(DbKeyProviderAtExit, ACompanyClosedByAnExitHandlerSetBeforeItOpenedStillHasItsCipher)
{
    // A process of its own, which starts the crypto library here as the program does.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            static QTemporaryDir dir;
            static const QByteArray file = QFile::encodeName(dir.filePath("Data.db"));
            static QByteArray key;
            static std::shared_ptr<dbConnection> held;
            std::atexit([] {
                const bool written =
                    sqlite3_exec(held->handle(), "INSERT INTO Items VALUES (2, 'Cash')", nullptr, nullptr, nullptr) ==
                    SQLITE_OK;
                held->close();
                sqlite3* db = nullptr;
                int rows = 0;
                if (sqlite3_open_v2(file.constData(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK &&
                    sqlite3_key(db, key.constData(), int(key.size())) == SQLITE_OK &&
                    sqlite3_exec(db, "PRAGMA cipher_page_size = 4096", nullptr, nullptr, nullptr) == SQLITE_OK)
                    sqlite3_exec(
                        db, "SELECT Count(*) FROM Items",
                        [](void* count, int, char** values, char**) {
                            *static_cast<int*>(count) = std::atoi(values[0]);
                            return 0;
                        },
                        &rows, nullptr);
                sqlite3_close_v2(db);
                std::_Exit(written && rows == 2 ? 0 : 3);
            });
            key = dbKeyProvider::key(dir.path());
            held = dbConnection::create();
            held->open(dir.filePath("Data.db"), key);
            held->execute("CREATE TABLE Items (Code Long, Name Text(20))");
            held->execute("INSERT INTO Items VALUES (1, 'Ledger')");
            std::exit(0);
        },
        ::testing::ExitedWithCode(0), "");
}

} // namespace
