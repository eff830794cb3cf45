/*
 * Damages a company on disk on purpose, either by zeroing a page of its database or by spoiling
 * its key file, and checks that the program reports this instead of carrying on. Two kinds of
 * connection are involved: the hub's own, reached through hub() and db(), and separate ones that a
 * test opens on the same file. Most tests follow the same order: spoil the file, connect again,
 * then read the messages a MessageScript collected. The damage must not reach a backup, pass for
 * an empty table or cause a row to be written.
 */
#include "support/CompanyFixture.h"

#include "adoUtils.h"
#include "clsDataManager.h"
#include "clsError.h"
#include "daoUtils.h"
#include "support/MessageScript.h"
#include "db/dbConnection.h"
#include "db/dbKeyProvider.h"
#include "dvError.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <functional>
#include <gtest/gtest.h>

namespace {

class DamagedFileTest : public CompanyTest
{
protected:
    // Derives the key from the company file's own data directory, so a second connection can open
    // the same file the hub has open.
    QByteArray key() const { return dbKeyProvider::key(dbKeyProvider::dataDirectoryOf(companyFile())); }
    // Zeroes one page inside the file, as a failing disk or a crash can leave it.
    // A page near the end, inside the tables, not the schema the open reads.
    void zeroPage() const
    {
        // Moves the pages still in the write-ahead log into the main file and empties the log.
        // Otherwise a newer copy of the page in the log could hide the zeroed one, and the file
        // size used below could be out of date.
        db().query("PRAGMA wal_checkpoint(TRUNCATE)");
        QFile file(companyFile());
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        ASSERT_GT(file.size(), qint64(20) * 4096);
        // Picks the third page from the end and leaves the last two whole. In a file of 100 pages
        // (409600 bytes) the offset is 397312, so bytes 397312 to 401407 become zero. The size
        // check above keeps this well away from the first pages.
        file.seek(file.size() - 3 * 4096);
        file.write(QByteArray(4096, '\0'));
    }
    // Gives an empty array both for an empty file and for one that cannot be opened, so callers
    // compare against known bytes or look for expected text.
    static QByteArray contents(const QString& path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
};

TEST_F(DamagedFileTest, AWholeFilePassesTheCheckAndIsBackedUp)
{
    auto copy = dbConnection::create();
    copy->open(companyFile(), key(), false);
    // An empty string means no damage was found; otherwise the string tells what is wrong.
    EXPECT_EQ(copy->integrityFailure(), QString());
    const QString target = QDir(companyFolder()).filePath("Copy.db");
    daoUtils::BackupDatabase(*copy, target, key());
    EXPECT_TRUE(QFile::exists(target));
}

TEST_F(DamagedFileTest, ADamagedFileIsNeverCopiedOverAGoodBackup)
{
    // The good backup is plain text, not a database, so a single byte changed by the refused
    // backup shows in the comparison below.
    const QString target = QDir(companyFolder()).filePath("Good.db");
    {
        QFile good(target);
        ASSERT_TRUE(good.open(QIODevice::WriteOnly));
        good.write("the good backup of yesterday");
    }
    zeroPage();
    auto copy = dbConnection::create();
    copy->open(companyFile(), key(), false);
    const QString damage = copy->integrityFailure();
    EXPECT_FALSE(damage.isEmpty());
    // Caught by hand instead of with EXPECT_THROW because both the number and the text of the
    // error are checked. ADD_FAILURE does not stop the test, so the target file is still examined
    // if nothing was thrown.
    try {
        daoUtils::BackupDatabase(*copy, target, key());
        ADD_FAILURE() << "a damaged file was backed up";
    } catch (const dvError& failure) {
        EXPECT_EQ(failure.Number(), dvErr::DamagedDatabase);
        EXPECT_TRUE(failure.Description().contains("is damaged")) << failure.Description().toStdString();
        EXPECT_TRUE(failure.Description().contains("no backup was made from it"));
    }
    EXPECT_EQ(contents(target), QByteArray("the good backup of yesterday"));
    EXPECT_FALSE(QFile::exists(target + ".part"));

    // The copy at close: refused, and no backup folder is left behind.
    copy.reset();
    hub().closeCompanyConnection();
    // The open succeeds even though a page is zeroed, so it is the backup itself that has to find
    // the damage.
    ASSERT_TRUE(hub().ConnectCompanyDataBase(false));
    EXPECT_THROW(hub().MakeDatedBackup(), dvError);
    // Good.db is a file and does not count here; only a folder left by the refused backup would.
    EXPECT_TRUE(QDir(companyFolder()).entryList(QDir::Dirs | QDir::NoDotAndDotDot).isEmpty());
}

TEST_F(DamagedFileTest, AWrongOrMissingKeySaysWhatToPutBack)
{
    const QString keyFile = dbKeyProvider::keyFile(dbKeyProvider::dataDirectoryOf(companyFile()));
    const QByteArray kept = contents(keyFile);
    // The 64 letters are accepted as a key but do not fit the database, while the 20 bytes and the
    // empty file are refused as keys. For "missing" the written bytes are not used.
    const struct
    {
        const char* name;
        bool remove;
        QByteArray written;
        const char* says;
    } cases[] = {{"wrong", false, QByteArray(64, 'a'), "does not match the company database"},
                 {"missing", true, QByteArray(), "is missing"},
                 {"cut", false, kept.left(20), "does not hold a valid key"},
                 {"emptied", false, QByteArray(), "does not hold a valid key"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        hub().closeCompanyConnection();
        // In the pass after "missing" there is no file, so this call and the removal both fail;
        // their results are ignored on purpose.
        QFile::setPermissions(keyFile, QFile::ReadOwner | QFile::WriteOwner);
        QFile::remove(keyFile);
        if (!c.remove) {
            QFile other(keyFile);
            ASSERT_TRUE(other.open(QIODevice::WriteOnly));
            other.write(c.written);
        }
        // Has to come after the key file is swapped and before the connect, so that a key the
        // provider may still hold does not stand in for the file.
        dbKeyProvider::forget();
        MessageScript script;
        EXPECT_FALSE(hub().ConnectCompanyDataBase(false));
        ASSERT_EQ(script.texts().size(), 1);
        EXPECT_TRUE(script.texts()[0].contains(QLatin1String(c.says))) << script.texts()[0].toStdString();
        EXPECT_TRUE(script.texts()[0].contains("Put back the Dovrane.key")) << script.texts()[0].toStdString();
        EXPECT_TRUE(script.texts()[0].contains(QDir::toNativeSeparators(keyFile))) << script.texts()[0].toStdString();
        EXPECT_FALSE(hub().ConnectDB());
    }
    QFile::remove(keyFile);
    QFile restored(keyFile);
    ASSERT_TRUE(restored.open(QIODevice::WriteOnly));
    restored.write(kept);
    // This QFile lives until the end of the test, so without an explicit close the bytes could
    // still be in its buffer when the connect reads the key.
    restored.close();
    dbKeyProvider::forget();
    EXPECT_TRUE(hub().ConnectCompanyDataBase(false));
}

// A count or a largest value read from a damaged table is told as damage; a silent 0 would
// read as "no rows" and lead to writing (a first row, a code 1).
TEST_F(DamagedFileTest, AValueReadFromADamagedTableIsToldAsDamageNeverAsNoRows)
{
    const QString file = companyFile();
    // Closed before the page is zeroed, so the reads below go through a new connection with no
    // pages cached from before the damage.
    hub().closeCompanyConnection();
    ASSERT_GT(ZeroTablePage(file, QStringLiteral("FinYear")), 1);
    ASSERT_TRUE(hub().ConnectCompanyDataBase(false));
    adoUtils& ado = hub().Ado();
    const struct
    {
        const char* name;
        std::function<double()> read;
    } reads[] = {{"GetCount", [&] { return double(ado.GetCount(QStringLiteral("FinYear"))); }},
                 {"GetMax", [&] { return double(ado.GetMax(QStringLiteral("FinYear"), QStringLiteral("Code"))); }},
                 {"GetMin", [&] { return double(ado.GetMin(QStringLiteral("FinYear"), QStringLiteral("Code"))); }},
                 {"GetSum", [&] { return ado.GetSum(QStringLiteral("FinYear"), QStringLiteral("YearCode")); }}};
    for (const auto& r : reads) {
        SCOPED_TRACE(r.name);
        // The same damage is expected to be told in each pass, so what was told in the pass before
        // must not silence it.
        hub().Error().ForgetToldFailures();
        MessageScript script;
        EXPECT_EQ(r.read(), 0.0);
        // What happened and what to do, in a few lines; what the library found is in the log.
        EXPECT_EQ(script.texts(),
                  QStringList{QStringLiteral(
                                  "The company database is damaged: a part of its file %1 no longer holds "
                                  "what was saved there.\r\n"
                                  "Restore the company from a backup (Company > Restore): none is "
                                  "kept in its folder %2, so copy a backup kept elsewhere into that folder "
                                  "first.\r\n"
                                  "What was found is written in %3.")
                                  .arg(file, companyFolder(), programFile(QStringLiteral("Error.log")))});
        EXPECT_TRUE(QString::fromUtf8(contents(programFile(QStringLiteral("Error.log"))))
                        .contains(QStringLiteral("The company database '%1' is damaged (").arg(file)));
    }
    // A table that is whole still gives its values without a word.
    MessageScript quiet;
    EXPECT_GT(ado.GetMax(QStringLiteral("VchMaster"), QStringLiteral("Code")), 0);
    EXPECT_EQ(quiet.texts(), QStringList());
}

// A remembered value whose table cannot be read is no missing value: nothing is added in its
// place. The table spans many pages and one in its middle is zeroed, so a new row would still
// be written at its end.
TEST_F(DamagedFileTest, ARememberedValueThatCannotBeReadIsNeverWrittenAnew)
{
    const qint64 lastRow = count(QStringLiteral("SELECT MAX(rowid) FROM ENTRY_CONFIG"));
    // Each row carries 130 characters in its last two columns, so 400 rows hold over 52000 bytes,
    // more than twelve pages of 4096.
    const qint64 filled = zeroAPageOfAddedRows(
        QStringLiteral("ENTRY_CONFIG"), 400,
        [this](int i) {
            db().execute(QStringLiteral("INSERT INTO ENTRY_CONFIG (CONFIG_TYPE, CONFIG_ON, CONFIG_VALUE) VALUES (?, ?, ?)"),
                         {QStringLiteral("Filler%1").arg(i), QString(40, QLatin1Char('o')), QString(90, QLatin1Char('v'))});
        },
        QStringLiteral("SELECT COUNT(*) FROM ENTRY_CONFIG WHERE CONFIG_TYPE = 'Nothing'"));
    ASSERT_GT(filled, 0);
    // The zeroed page is one the search reads and the end of the table is whole.
    EXPECT_THROW(db().scalar(QStringLiteral("SELECT COUNT(*) FROM ENTRY_CONFIG WHERE CONFIG_TYPE = 'Nothing'")),
                 dvError);
    // A search by rowid goes straight to the end of the table and misses the zeroed page, so it
    // answers 0 where the search by CONFIG_TYPE throws. The same query after each use would count
    // a row added there.
    ASSERT_EQ(db().scalar(QStringLiteral("SELECT COUNT(*) FROM ENTRY_CONFIG WHERE rowid > ?"), {filled}).toLongLong(),
              0);

    const struct
    {
        const char* name;
        std::function<void()> use;
    } uses[] = {{"GetEntryConfig", [&] { EXPECT_EQ(hub().GetEntryConfig(QStringLiteral("LastPrinter"), QString()), QString()); }},
                {"SaveEntryConfig", [&] {
                     EXPECT_FALSE(hub().SaveEntryConfig(QStringLiteral("LastPrinter"), QString(), QStringLiteral("lp0")));
                 }}};
    for (const auto& u : uses) {
        SCOPED_TRACE(u.name);
        hub().Error().ForgetToldFailures();
        MessageScript script;
        u.use();
        ASSERT_EQ(script.texts().size(), 1) << script.texts().join('|').toStdString();
        EXPECT_TRUE(script.texts()[0].contains("damaged")) << script.texts()[0].toStdString();
        EXPECT_EQ(db().scalar(QStringLiteral("SELECT COUNT(*) FROM ENTRY_CONFIG WHERE rowid > ?"), {filled}).toLongLong(),
                  0);
    }
    // Confirms that the marker lies among the added rows: if the table ended at rowid 65 before
    // the filling, it must be 66 or more.
    EXPECT_GT(filled, lastRow);
}

} // namespace
