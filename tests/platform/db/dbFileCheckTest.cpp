/*
 * Feeds broken, foreign and intact database files to the open calls and checks which error number
 * and text come back, and that the bytes on disk stay as they were. The fixture builds one
 * encrypted file, closes it and keeps its bytes in memory, so a test can write back a damaged or
 * whole copy under the same path and key. Failures are caught as values and compared field by
 * field. The last test needs no database: it checks how a failed write is worded from its errno.
 */
#include "db/dbFileCheck.h"
#include "db/dbConnection.h"
#include "db/dbKeyProvider.h"
#include "db/dbRecordset.h"
#include "dvError.h"

#include <QDir>
#include <cerrno>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>

namespace {

// Number 0 stands for "nothing was thrown", so a check that expects a particular number also fails
// when the body succeeds. Exceptions of other types pass through.
dvError failureOf(const std::function<void()>& body)
{
    try {
        body();
    } catch (const dvError& e) {
        return e;
    }
    return dvError(0, QString());
}

// A file that cannot be opened reads as empty, the same as one of zero length.
QByteArray bytesOf(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void writeBytes(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(bytes);
}

// A closed, encrypted database of a few dozen pages in a data directory with its key.
class DbFileCheckTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        dbKeyProvider::forget();
        auto db = dbConnection::create();
        db->open(file(), key());
        db->execute("CREATE TABLE Items (Code Long NOT NULL, Name Text(200))");
        db->transaction([&] {
            // 400 names of 150 letters make 60,000 bytes of text, which carries the file past the
            // size asserted below.
            for (int i = 0; i < 400; ++i)
                db->execute("INSERT INTO Items (Code, Name) VALUES (?, ?)",
                            {i, QString(150, QChar('a' + i % 26))});
        });
        // Closing the last connection folds SQLite's log into the main file; read earlier, the
        // bytes could lack rows.
        db->close();
        good = bytesOf(file());
        // The page damaged by a later test starts 10 pages in, so it has to lie inside the file.
        ASSERT_GT(good.size(), 12 * dbFileCheck::PageSize);
    }
    void TearDown() override { dbKeyProvider::forget(); }

    QString file() const { return dir.filePath("Data.db"); }
    QByteArray key() const { return dbKeyProvider::key(dir.path()); }
    // Hidden files are listed too, and sorting by name lets two listings be compared directly.
    QStringList entries() const { return QDir(dir.path()).entryList(QDir::Files | QDir::Hidden, QDir::Name); }

    QTemporaryDir dir;
    QByteArray good;
};

TEST_F(DbFileCheckTest, DamageTheBytesShowIsToldApartFromAWrongKey)
{
    // The explicit length 16 keeps the zero byte that ends the header. The padding then fills
    // exactly one page, so the file is not taken for a truncated one.
    QByteArray plain("SQLite format 3\0", 16);
    plain += QByteArray(dbFileCheck::PageSize - 16, '\0');
    struct Case
    {
        const char* name;
        QByteArray bytes;
        const char* reason; // empty: the bytes show nothing, a wrong key cannot be ruled out
    };
    // Taking off 1000 bytes leaves a length that is no whole number of pages. The 0x5a pages have
    // a whole length and no plain header, so nothing in them tells damage from a wrong key.
    const Case cases[] = {
        {"empty", QByteArray(), "is empty"},
        {"truncated", good.left(good.size() - 1000), "is cut short"},
        {"plain SQLite header", plain, "is a plain SQLite file"},
        {"random whole pages", QByteArray(3 * dbFileCheck::PageSize, '\x5a'), ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        writeBytes(file(), c.bytes);
        EXPECT_EQ(dbFileCheck::Damage(file()).isEmpty(), QByteArray(c.reason).isEmpty());
        for (bool readOnly : {false, true}) {
            auto db = dbConnection::create();
            const dvError e = failureOf(
                [&] { readOnly ? db->openReadOnly(file(), key()) : db->open(file(), key(), false); });
            EXPECT_FALSE(db->isOpen());
            if (QByteArray(c.reason).isEmpty()) {
                // This would hold for number 0 as well; the text check after it is what proves
                // that the open failed.
                EXPECT_NE(e.Number(), dvErr::DamagedDatabase);
                EXPECT_TRUE(e.Description().contains("key does not match")) << e.Description().toStdString();
            } else {
                EXPECT_EQ(e.Number(), dvErr::DamagedDatabase);
                EXPECT_TRUE(e.Description().contains("damaged")) << e.Description().toStdString();
                EXPECT_TRUE(e.Description().contains(file())) << e.Description().toStdString();
                EXPECT_TRUE(e.Description().contains(c.reason)) << e.Description().toStdString();
            }
        }
        // Nothing was written into the file by trying.
        EXPECT_EQ(bytesOf(file()), c.bytes);
    }

    // The whole file with a wrong key is a key mismatch, not damage.
    writeBytes(file(), good);
    auto db = dbConnection::create();
    const dvError wrongKey = failureOf([&] { db->open(file(), "WrongKey123456", false); });
    EXPECT_NE(wrongKey.Number(), dvErr::DamagedDatabase);
    // Rules out an open that succeeded, which would give 0 and pass the line above.
    EXPECT_NE(wrongKey.Number(), 0);
}

TEST_F(DbFileCheckTest, APageDamagedInsideTheFileIsReportedAsDamage)
{
    QByteArray bytes = good;
    // XOR with a nonzero mask changes each of the 64 bytes whatever it held, and the file keeps
    // its length. They start 100 bytes into the eleventh page.
    for (int i = 0; i < 64; ++i)
        bytes[10 * dbFileCheck::PageSize + 100 + i] =
            char(bytes[10 * dbFileCheck::PageSize + 100 + i] ^ 0x5a);
    writeBytes(file(), bytes);
    auto db = dbConnection::create();
    // Outside failureOf on purpose: the open has to succeed, since this damage shows only once the
    // page is read.
    db->open(file(), key(), false);
    const dvError e = failureOf([&] {
        // Items has no index on Code, so the sort reads the whole table, damaged page included.
        // The error may come from the query or from a step; both are inside the body.
        for (auto rs = db->query("SELECT Name FROM Items ORDER BY Code"); !rs->isEOF(); rs->MoveNext())
            ;
    });
    EXPECT_EQ(e.Number(), dvErr::DamagedDatabase) << e.Description().toStdString();
    EXPECT_TRUE(e.Description().contains(file())) << e.Description().toStdString();
}

TEST_F(DbFileCheckTest, ReadingOnlyCreatesAndChangesNothing)
{
    const QStringList before = entries();
    const QDateTime changed = QFileInfo(file()).lastModified();
    auto db = dbConnection::create();
    db->openReadOnly(file(), key());
    EXPECT_EQ(db->scalar("SELECT COUNT(*) FROM Items").toInt(), 400);
    // The reports' statements run on a reader too.
    EXPECT_EQ(db->scalar("SELECT UCase('abc')").toString(), "ABC");
    const dvError write = failureOf([&] { db->execute("DELETE FROM Items"); });
    EXPECT_EQ(write.Number(), dvErr::ReadOnlyDatabase);
    EXPECT_TRUE(write.Description().startsWith("The company can be read but not changed"))
        << write.Description().toStdString();
    // Closed before the listing, so that side files of an open connection do not count as a
    // change.
    db->close();
    EXPECT_EQ(entries(), before);
    EXPECT_EQ(bytesOf(file()), good);
    // Catches a rewrite with identical bytes, which the comparison of contents would miss.
    EXPECT_EQ(QFileInfo(file()).lastModified(), changed);

    // A file that is missing is not made.
    EXPECT_EQ(failureOf([&] { db->openReadOnly(dir.filePath("Other.db"), key()); }).Number(),
              dvErr::FileNotFound);
    EXPECT_FALSE(QFileInfo::exists(dir.filePath("Other.db")));
}

TEST_F(DbFileCheckTest, ReadingOnlySeesChangesStillInTheLogOfAnOpenConnection)
{
    auto writer = dbConnection::create();
    writer->open(file(), key(), false);
    writer->execute("UPDATE Items SET Name = 'changed' WHERE Code = 7");
    // Makes sure of the premise: the update is in the log beside the file. The writer stays open
    // while the reader looks, as closing it would move the change into the main file.
    ASSERT_TRUE(QFileInfo::exists(file() + "-wal"));
    auto reader = dbConnection::create();
    reader->openReadOnly(file(), key());
    EXPECT_EQ(reader->scalar("SELECT Name FROM Items WHERE Code = 7").toString(), "changed");
}

TEST(WriteFailure, AFullDiskAsksForSpaceAndAnyOtherFailureSaysWhy)
{
    struct Case
    {
        int error;
        long number;
        QString text;
    };
    // A full disk and an exceeded quota share one number and text; EIO stands for other failures
    // and adds the system's own wording. "the copy" is passed in lower case and comes back as "The
    // copy" where it begins the sentence.
    const Case cases[] = {
        {ENOSPC, dvErr::DiskFull,
         "There is not enough free space on the disk that holds the folder /data/Comp0001: the copy was not "
         "written.\r\nFree some space on that disk and try again."},
        {EDQUOT, dvErr::DiskFull,
         "There is not enough free space on the disk that holds the folder /data/Comp0001: the copy was not "
         "written.\r\nFree some space on that disk and try again."},
        {EIO, dvErr::DeviceIO,
         "The copy could not be written in the folder /data/Comp0001 (Input/output error): nothing of it was kept."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.error);
        const dvError failure = failureOf([&] { dbFileCheck::ThrowWriteFailure("/data/Comp0001", "the copy", c.error, "here"); });
        EXPECT_EQ(failure.Number(), c.number);
        EXPECT_EQ(failure.Description(), c.text);
        EXPECT_EQ(failure.Source(), "here");
    }
}

} // namespace
