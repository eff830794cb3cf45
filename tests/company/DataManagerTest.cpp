#include "support/CompanyFixture.h"
#include "support/MessageScript.h"

#include "IOpenCompany.h"
#include "clsBackupFolder.h"
#include "clsCompanyFiles.h"
#include "clsCompanyLocation.h"
#include "clsDataManager.h"
#include "clsError.h"
#include "clsInformation.h"
#include "daoUtils.h"
#include "db/dbCommitMark.h"
#include "db/dbConnection.h"
#include "db/dbKeyProvider.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <QCoreApplication>

#include <cstdlib>
#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

namespace {

// The open company as the hub sees it, recording what the hub asks of it when closing.
class OpenCompanyProbe : public IOpenCompany
{
public:
    QString currentDate;
    bool autoBackup = false;
    bool forgot = false;
    bool menuReset = false;

    QString CurrentDateText() const override { return currentDate; }
    void ForgetLogin() override { forgot = true; }
    void ResetYearMenu() override { menuReset = true; }
    bool AutoBackupEnabled() const override { return autoBackup; }
    int QtyDecimalPlace() const override { return 0; }
    modGloble::VoucherFeatures VoucherFeatures() const override { return {}; }
    QVariant ReadField(const QString&, const QString&, const QString&) const override { return {}; }
};

QByteArray readAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void writeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// Makes a file immutable (or no longer so): read-only for a user that permissions do not stop.
bool makeImmutable(const QString& path, bool on)
{
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC);
    int flags = 0;
    const bool done = fd >= 0 && ::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0 &&
                      ::ioctl(fd, FS_IOC_SETFLAGS, &(flags = on ? flags | FS_IMMUTABLE_FL : flags & ~FS_IMMUTABLE_FL)) == 0;
    if (fd >= 0)
        ::close(fd);
    return done;
}

// Rows of a table in a company file opened on a connection of its own.
// A connection of its own to a database file, or to the company on a server that the
// folder of a company's database names.
std::shared_ptr<dbConnection> connectionTo(const QString& file, const QString& dataDirectory)
{
    const clsCompanyLocation at = clsCompanyLocation::OfFile(file);
    if (at.OnServer())
        return at.OpenForReading();
    auto connection = dbConnection::create();
    connection->open(file, dbKeyProvider::key(dataDirectory), false);
    return connection;
}

qint64 rowsIn(const QString& file, const QString& dataDirectory, const QString& sql)
{
    return connectionTo(file, dataDirectory)->scalar(sql).toLongLong();
}

// The backup folders of a company, oldest first.
QStringList backupsOf(const QString& companyFolder)
{
    return QDir(companyFolder).entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name);
}

} // namespace

using DataManagerCompany = CompanyTest;
using DataManagerHub = DvTest;

TEST_F(DataManagerHub, SetDataDirectoryWritesPathVs)
{
    hub().SetDataDirectory("/srv/books/Data");
    EXPECT_EQ(hub().DataDirectory(), "/srv/books/Data");
    EXPECT_EQ(readAll(programFile("Path.vs")), QByteArray("/srv/books/Data\r\n"));
    hub().SetDataDirectory("/other");
    EXPECT_EQ(readAll(programFile("Path.vs")), QByteArray("/other\r\n"));
    // A relative path is the program folder's, whatever folder the program started in.
    hub().SetDataDirectory("Books");
    EXPECT_EQ(hub().DataDirectory(), programFile("Books"));
    EXPECT_EQ(readAll(programFile("Path.vs")), QByteArray("Books\r\n"));
}

TEST_F(DataManagerHub, AWrongDataPathIsRefusedWithOneMessage)
{
    bool upgraded = false;
    hub().hooks().updateDataBase = [&] { upgraded = true; };
    const QString missing = QDir(dataDirectory()).filePath("Comp0009/Data.db");
    hub().setDataPath(missing);
    EXPECT_FALSE(hub().ConnectCompanyDataBase(true));
    EXPECT_FALSE(hub().ConnectDB());
    EXPECT_FALSE(upgraded);
    EXPECT_FALSE(QFileInfo::exists(missing));
    ASSERT_EQ(clsInformation::RecordedMessages().size(), 1u);
    EXPECT_EQ(clsInformation::RecordedMessages()[0].text,
              "Company Database not Connecting due to some Reason\nPlease try to login again");

    // A file that is not a database fails the same way.
    QDir().mkpath(QFileInfo(missing).absolutePath());
    writeFile(missing, "not a database at all, just some text");
    EXPECT_FALSE(hub().ConnectCompanyDataBase(false));
    EXPECT_EQ(clsInformation::RecordedMessages().size(), 2u);
}

TEST_F(DataManagerCompany, ConnectRunsTheUpgradeOnlyWhenAsked)
{
    int upgrades = 0;
    hub().hooks().updateDataBase = [&] { ++upgrades; };
    EXPECT_TRUE(hub().ConnectCompanyDataBase(false));
    EXPECT_EQ(upgrades, 0);
    EXPECT_TRUE(hub().ConnectCompanyDataBase(true));
    EXPECT_TRUE(hub().ConnectDB());
    EXPECT_EQ(upgrades, 1);
}

TEST_F(DataManagerCompany, ConnectNeverReusesAnotherCompanysConnection)
{
    const QString first = hub().DataPath();
    hub().closeCompanyConnection();
    ASSERT_TRUE(CreateTestCompany(hub()));
    const QString second = hub().DataPath();
    ASSERT_NE(first, second);
    hub().setDataPath(first);
    ASSERT_TRUE(hub().ConnectCompanyDataBase(false));
    db().execute("INSERT INTO StdNarr (Code, Narration1) VALUES (1, 'first only')");
    EXPECT_EQ(rowsIn(first, dataDirectory(), "SELECT COUNT(*) FROM StdNarr"), 1);
    EXPECT_EQ(rowsIn(second, dataDirectory(), "SELECT COUNT(*) FROM StdNarr"), 0);
}

TEST_F(DataManagerCompany, ConnectCreatesPrintShOnlyWhenMissingAndRemovesPrintFiles)
{
    const QString script = programFile("Print.sh");
    QFile::remove(script);
    writeFile(programFile("Inv.tmp"), "x");
    writeFile(programFile("VchList.tmp"), "x");
    writeFile(programFile("Keep.txt"), "x");
    ASSERT_TRUE(hub().ConnectCompanyDataBase(false));
    EXPECT_EQ(readAll(script), QByteArray("lp -o raw \"$1\"\n"));
    EXPECT_FALSE(QFileInfo::exists(programFile("Inv.tmp")));
    EXPECT_FALSE(QFileInfo::exists(programFile("VchList.tmp")));
    EXPECT_TRUE(QFileInfo::exists(programFile("Keep.txt")));

    writeFile(script, "my own printing\n");
    ASSERT_TRUE(hub().ConnectCompanyDataBase(false));
    EXPECT_EQ(readAll(script), QByteArray("my own printing\n"));
}

// What the program runs to print is the user's alone, whatever the umask it was started with:
// Print.sh is made 0700, and one an earlier build made writable by the group loses that. A
// print cut short inside its close (the program killed) left the whole print under its name
// and six letters: the next opening takes it away with the print files.
TEST_F(DataManagerCompany, PrintShIsTheUsersAloneAndAPrintCutShortInItsCloseIsSweptAtTheOpening)
{
    const QString script = programFile("Print.sh");
    const QFileDevice::Permissions ownerOnly = QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                               QFileDevice::ExeOwner | QFileDevice::ReadUser |
                                               QFileDevice::WriteUser | QFileDevice::ExeUser;
    for (const mode_t mask : {mode_t(002), mode_t(022), mode_t(000), mode_t(077)}) {
        SCOPED_TRACE(mask);
        QFile::remove(script);
        const mode_t before = ::umask(mask);
        const bool connected = hub().ConnectCompanyDataBase(false);
        ::umask(before);
        ASSERT_TRUE(connected);
        EXPECT_EQ(readAll(script), QByteArray("lp -o raw \"$1\"\n"));
        EXPECT_EQ(QFileInfo(script).permissions(), ownerOnly);
    }
    writeFile(script, "my own printing\n");
    ASSERT_TRUE(QFile::setPermissions(script, ownerOnly | QFileDevice::ReadGroup | QFileDevice::WriteGroup |
                                                  QFileDevice::ReadOther));
    writeFile(programFile("Inv.tmp.Ab12Cd"), QByteArray(4096, 'x'));
    writeFile(programFile("VchList.tmp.zz9ZZ9"), "x");
    writeFile(programFile("Keep.tmp.txt"), "x");
    writeFile(programFile("Inv.tmp.long-name"), "x");
    ASSERT_TRUE(hub().ConnectCompanyDataBase(false));
    EXPECT_EQ(readAll(script), QByteArray("my own printing\n"));
    EXPECT_EQ(QFileInfo(script).permissions(), ownerOnly | QFileDevice::ReadGroup | QFileDevice::ReadOther);
    EXPECT_FALSE(QFileInfo::exists(programFile("Inv.tmp.Ab12Cd")));
    EXPECT_FALSE(QFileInfo::exists(programFile("VchList.tmp.zz9ZZ9")));
    EXPECT_TRUE(QFileInfo::exists(programFile("Keep.tmp.txt")));
    EXPECT_TRUE(QFileInfo::exists(programFile("Inv.tmp.long-name")));
}

TEST_F(DataManagerCompany, DisconnectRemembersTheDateAndClosesEverything)
{
    auto company = std::make_shared<OpenCompanyProbe>();
    company->currentDate = QStringLiteral("20/06/2007");
    hub().setCompanyObject(company);
    writeFile(programFile("Trial.tmp"), "x");
    hub().DisconnectCompanyDataBase();
    EXPECT_TRUE(company->forgot);
    EXPECT_TRUE(company->menuReset);
    EXPECT_FALSE(hub().ConnectDB());
    EXPECT_EQ(hub().CompanyConnection(), nullptr);
    EXPECT_FALSE(QFileInfo::exists(programFile("Trial.tmp")));
    EXPECT_TRUE(backupsOf(companyFolder()).isEmpty());
    EXPECT_EQ(connectionTo(companyFile(), dataDirectory())
                  ->scalar("SELECT CONFIG_VALUE FROM ENTRY_CONFIG WHERE CONFIG_TYPE = 'CurrentDate'")
                  .toString(),
              "20/06/2007");
}

TEST_F(DataManagerCompany, EveryCloseKeepsAConsistentCopyOfItsOwnAndNeverReplacesTheUsersBackup)
{
    auto company = std::make_shared<OpenCompanyProbe>();
    company->autoBackup = true;
    hub().setCompanyObject(company);
    db().execute("INSERT INTO StdNarr (Code, Narration1) VALUES (1, 'before the first close')");
    hub().DisconnectCompanyDataBase();
    // The user's own backup, taken from the company list before the next close of the same day.
    const QString users = clsCompanyFiles::BackUpCompany(companyFile());

    ASSERT_TRUE(hub().ConnectCompanyDataBase(false));
    db().execute("INSERT INTO StdNarr (Code, Narration1) VALUES (2, 'before the second close')");
    hub().DisconnectCompanyDataBase();

    const QStringList folders = backupsOf(companyFolder());
    ASSERT_EQ(folders.size(), 3) << folders.join(' ').toStdString();
    const QDir folder(companyFolder());
    EXPECT_EQ(folders.at(1), QFileInfo(users).fileName());
    const qint64 rows[] = {1, 1, 2};
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(folders.at(i).toStdString());
        clsBackupFolder::Entry entry;
        EXPECT_TRUE(clsBackupFolder::ReadName(folders.at(i), entry));
        EXPECT_TRUE(entry.hasTime);
        EXPECT_EQ(entry.taken.date(), QDate::currentDate());
        const QString copy = folder.filePath(folders.at(i) + "/Data.db");
        // The copy and the mark of how it was made: the user's between two made at closing.
        EXPECT_EQ(QDir(folder.filePath(folders.at(i))).entryList(QDir::Files), (QStringList{"Backup.inf", "Data.db"}));
        EXPECT_EQ(clsBackupFolder::ReadContents(folder.filePath(folders.at(i)), clsCompanyLocation::OfFile(companyFile()).Key()).kind,
                  i == 1 ? clsBackupFolder::Kind::ByUser : clsBackupFolder::Kind::AtClosing);
        EXPECT_EQ(rowsIn(copy, dataDirectory(), "SELECT COUNT(*) FROM StdNarr"), rows[i]);
        EXPECT_EQ(rowsIn(copy, dataDirectory(), "SELECT COUNT(*) FROM Master"),
                  rowsIn(companyFile(), dataDirectory(), "SELECT COUNT(*) FROM Master"));
    }
}

TEST_F(DataManagerCompany, CompactionKeepsTheCompanyAndLeavesOnlyDataDb)
{
    hub().closeCompanyConnection();
    const QDir folder(companyFolder());
    writeFile(folder.filePath("Temp.db"), "left by an interrupted run");
    writeFile(folder.filePath("Data.bak"), "left by an interrupted run");
    const qint64 masters = rowsIn(companyFile(), dataDirectory(), "SELECT COUNT(*) FROM Master");
    EXPECT_TRUE(hub().ReBuildDatabase(companyFile()));
    // Beside the compacted file, its mark starts again from no commits.
    EXPECT_EQ(folder.entryList(QDir::Files), (QStringList{"Data.db", "Data.db-mark"}));
    EXPECT_TRUE(dbCommitMark::Read(companyFile()).valid);
    EXPECT_EQ(dbCommitMark::Read(companyFile()).count, 0);
    EXPECT_EQ(rowsIn(companyFile(), dataDirectory(), "SELECT COUNT(*) FROM Master"), masters);
    EXPECT_TRUE(clsInformation::RecordedMessages().empty());
    ASSERT_TRUE(hub().ConnectCompanyDataBase(false));
    EXPECT_EQ(count("SELECT COUNT(*) FROM ENTRY_CONFIG"), 65);
}

TEST_F(DataManagerCompany, ACompactionThatFailsLeavesDataDbReadable)
{
    hub().closeCompanyConnection();
    const QDir folder(companyFolder());
    // Temp.db cannot be replaced: a folder with a file in it stands there.
    ASSERT_TRUE(folder.mkpath("Temp.db/inside"));
    EXPECT_FALSE(hub().ReBuildDatabase(companyFile()));
    EXPECT_FALSE(clsInformation::RecordedMessages().empty());
    EXPECT_FALSE(QFileInfo::exists(folder.filePath("Data.bak")));
    EXPECT_EQ(rowsIn(companyFile(), dataDirectory(), "SELECT COUNT(*) FROM Master WHERE MasterType = 2"), 45);
}

TEST_F(DataManagerCompany, AnOpenCompanyIsNotCompacted)
{
    EXPECT_FALSE(hub().ReBuildDatabase(companyFile()));
    EXPECT_TRUE(clsInformation::RecordedMessages().empty());
    EXPECT_EQ(count("SELECT COUNT(*) FROM Master WHERE MasterType = 1"), 30);
    EXPECT_FALSE(QFileInfo::exists(QDir(companyFolder()).filePath("Temp.db")));
}

TEST_F(DataManagerCompany, NoCompactionWithoutDataDb)
{
    hub().closeCompanyConnection();
    const QDir folder(companyFolder());
    ASSERT_TRUE(QFile::rename(companyFile(), folder.filePath("Data.bak")));
    EXPECT_FALSE(hub().ReBuildDatabase(companyFile()));
    EXPECT_TRUE(QFileInfo::exists(folder.filePath("Data.bak")));
    EXPECT_FALSE(QFileInfo::exists(companyFile()));
}

namespace {

// The opening compares the company's mark with the count its file keeps: only a file behind
// its mark lacks saves. A program killed between a commit and its mark leaves the file ahead,
// which is no damage; no mark, or a garbled one, beside a file that counted its saves cannot
// tell whether saves are missing, and the opening says so (naming the newest backup).
TEST_F(DataManagerCompany, OnlyAFileBehindItsMarkIsToldAsLackingSaves)
{
    ASSERT_TRUE(hub().ConnectCompanyDataBase(false));
    for (int i = 1; i <= 3; ++i)
        db().execute(QStringLiteral("INSERT INTO StdNarr (Code, Narration1) VALUES (%1, 'saved')").arg(i));
    const qint64 held = db().commitCount();
    ASSERT_GE(held, 3);
    hub().closeCompanyConnection();
    const QString markFile = dbCommitMark::FileOf(companyFile());
    const QByteArray marked = readAll(markFile);
    ASSERT_EQ(dbCommitMark::Read(companyFile()).count, held);

    // The mark as each case leaves it, before an opening with the schema upgrade.
    const auto markOf = [&](qint64 count) {
        dbCommitMark(companyFile()).Write(count, QDateTime::currentDateTime());
    };
    struct Case
    {
        const char* name;
        std::function<void()> leave;
        const char* told; // what the one message says, or nothing
        bool opened;
    };
    const QString newest = clsCompanyFiles::BackUpCompany(companyFile(), QDateTime(QDate(2099, 1, 1), QTime(12, 0)));
    const Case cases[] = {
        {"as the last commit left it", [&] { writeFile(markFile, marked); }, nullptr, true},
        {"killed before the last commit was marked", [&] { markOf(held - 1); }, nullptr, true},
        {"no mark", [&] { QFile::remove(markFile); }, "is missing or cannot be read", true},
        {"garbled", [&] { writeFile(markFile, QByteArray(96, 'x')); }, "is missing or cannot be read", true},
        {"cut", [&] { writeFile(markFile, marked.left(30)); }, "is missing or cannot be read", true},
        {"two saves lost", [&] { markOf(held + 2); }, "lacks the last 2 saves made in it", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.leave();
        MessageScript script(c.told ? std::vector<int>{c.opened ? 0 : 1} : std::vector<int>{});
        const bool opened = hub().ConnectCompanyDataBase(true);
        EXPECT_EQ(opened, c.opened);
        ASSERT_EQ(script.texts().size(), c.told ? 1 : 0) << script.texts().join('|').toStdString();
        if (c.told) {
            EXPECT_TRUE(script.texts()[0].contains(QLatin1String(c.told))) << script.texts()[0].toStdString();
            EXPECT_TRUE(script.texts()[0].contains(QStringLiteral("its backup of 01-01-2099  12:00:00")))
                << script.texts()[0].toStdString();
        }
        hub().closeCompanyConnection();
        // Taken as it is, the company is marked again: the next opening says nothing.
        if (c.opened) {
            MessageScript none;
            ASSERT_TRUE(hub().ConnectCompanyDataBase(true));
            hub().closeCompanyConnection();
            EXPECT_TRUE(none.texts().isEmpty()) << none.texts().join('|').toStdString();
        }
    }
    clsCompanyFiles::DeleteBackup(newest);

    // Connected without the upgrade (to check a password, to copy), a company behind its mark
    // says nothing and leaves the mark as it is, so the next opening tells it still.
    markOf(held + 2);
    const QByteArray behind = readAll(markFile);
    MessageScript none;
    ASSERT_TRUE(hub().ConnectCompanyDataBase(false));
    db().execute("INSERT INTO StdNarr (Code, Narration1) VALUES (9, 'after')");
    hub().closeCompanyConnection();
    EXPECT_TRUE(none.texts().isEmpty());
    EXPECT_EQ(readAll(markFile), behind);
}

// A mark that holds the file's count is left as it stands by an opening, for work or not: it
// keeps the time of the last save (which a loss of the log names) and gives the close nothing
// to put on disk. The next save moves it on.
TEST_F(DataManagerCompany, AnOpeningLeavesAMarkThatHoldsTheFilesCountAsItStands)
{
    ASSERT_TRUE(hub().ConnectCompanyDataBase(false));
    db().execute("INSERT INTO StdNarr (Code, Narration1) VALUES (1, 'saved')");
    const qint64 held = db().commitCount();
    hub().closeCompanyConnection();
    const QString markFile = dbCommitMark::FileOf(companyFile());
    const QDateTime lastSave(QDate(2020, 1, 1), QTime(10, 30));
    dbCommitMark(companyFile()).Write(held, lastSave);
    const QByteArray marked = readAll(markFile);
    for (const bool forWork : {false, true}) {
        SCOPED_TRACE(forWork ? "opened for work" : "connected");
        MessageScript none;
        ASSERT_TRUE(hub().ConnectCompanyDataBase(forWork));
        hub().closeCompanyConnection();
        EXPECT_TRUE(none.texts().isEmpty()) << none.texts().join('|').toStdString();
        EXPECT_EQ(readAll(markFile), marked);
    }
    ASSERT_TRUE(hub().ConnectCompanyDataBase(true));
    db().execute("INSERT INTO StdNarr (Code, Narration1) VALUES (2, 'saved')");
    hub().closeCompanyConnection();
    const dbCommitMark::Mark moved = dbCommitMark::Read(companyFile());
    ASSERT_TRUE(moved.valid);
    EXPECT_EQ(moved.count, held + 1);
    EXPECT_GT(moved.time, lastSave);
}

// A mark that cannot be written leaves saves going on with no check of the log behind them:
// the opening tells it once, and the saves after it say nothing more. Read-only (for a user
// that permissions do not stop, the file made immutable), or on a disk without room.
TEST_F(DataManagerCompany, AMarkThatCannotBeWrittenIsToldOnceAndTheSavesGoOn)
{
    hub().closeCompanyConnection();
    const QString markFile = dbCommitMark::FileOf(companyFile());
    ASSERT_TRUE(dbCommitMark::Read(companyFile()).valid);
    const QByteArray marked = readAll(markFile);
    const auto immutable = [&](bool on) { return makeImmutable(markFile, on); };
    struct Case
    {
        const char* name;
        std::function<bool()> spoil; // false: this machine cannot make the case
        QStringList told;            // what each message says, in turn
    };
    const QString unwritable = QStringLiteral("(Data.db-mark) cannot be written (");
    const Case cases[] = {
        {"read-only",
         [&] {
             QFile::setPermissions(markFile, QFileDevice::ReadOwner | QFileDevice::ReadUser);
             QFile probe(markFile);
             return !probe.open(QIODevice::WriteOnly | QIODevice::Append) || immutable(true);
         },
         {unwritable}},
        // A disk without room reads as nothing there, too: the mark cannot be read either.
        {"on a full disk", [&] { return QFile::remove(markFile) && QFile::link("/dev/full", markFile); },
         {QStringLiteral("(Data.db-mark) is missing or cannot be read"), unwritable + QStringLiteral("No space left on device)")}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (!c.spoil()) {
            ADD_FAILURE() << "the mark could not be spoilt here";
            continue;
        }
        hub().Error().ForgetToldFailures();
        MessageScript told(std::vector<int>(std::size_t(c.told.size()), 0));
        ASSERT_TRUE(hub().ConnectCompanyDataBase(true));
        for (int i = 1; i <= 3; ++i)
            db().execute(QStringLiteral("INSERT INTO StdNarr (Code, Narration1) VALUES (%1, 'saved')").arg(100 + i));
        QCoreApplication::processEvents();
        hub().closeCompanyConnection();
        ASSERT_EQ(told.texts().size(), c.told.size()) << told.texts().join('|').toStdString();
        for (qsizetype i = 0; i < c.told.size(); ++i)
            EXPECT_TRUE(told.texts()[i].contains(c.told[i])) << told.texts()[i].toStdString();
        // Put right, the mark is kept again from the next opening, which says nothing.
        immutable(false);
        QFile::remove(markFile);
        writeFile(markFile, marked);
        MessageScript none;
        ASSERT_TRUE(hub().ConnectCompanyDataBase(true));
        db().execute(QStringLiteral("DELETE FROM StdNarr WHERE Code > 100"));
        const qint64 held = db().commitCount();
        hub().closeCompanyConnection();
        EXPECT_TRUE(none.texts().isEmpty()) << none.texts().join('|').toStdString();
        EXPECT_EQ(dbCommitMark::Read(companyFile()).count, held);
    }
}

// Another copy of the program, a process of its own, opens the company as an opening does
// (marking its saves from the mark it finds), saves once and ends.
[[noreturn]] void OpenAndSaveInAnotherCopy(const QString& dataFile)
{
    try {
        dbConnection other;
        other.open(dataFile, dbKeyProvider::key(dbKeyProvider::dataDirectoryOf(dataFile)), false);
        const dbCommitMark::Mark mark = dbCommitMark::Read(dataFile);
        other.markCommits(mark.valid ? mark.count : -1);
        other.execute("INSERT INTO StdNarr (Code, Narration1) VALUES (500, 'another copy')");
        std::_Exit(other.commitMarkFailure() == 0 ? 0 : 3);
    } catch (...) {
        std::_Exit(4);
    }
}

// The mark beside a company is removed while copies have it open (a cleaning tool, a user
// tidying the folder); another copy opening the company makes it again. Each copy goes on
// writing the mark the folder now holds, so it keeps up with every save and a loss of the
// log is told.
TEST_F(DataManagerCompany, AMarkRemovedWhileTheCompanyIsOpenIsTheOneEveryCopyWritesAfter)
{
    hub().closeCompanyConnection();
    ASSERT_TRUE(hub().ConnectCompanyDataBase(true));
    db().execute("INSERT INTO StdNarr (Code, Narration1) VALUES (1, 'before')");
    const QString markFile = dbCommitMark::FileOf(companyFile());
    ASSERT_EQ(dbCommitMark::Read(companyFile()).count, db().commitCount());
    ASSERT_TRUE(QFile::remove(markFile));
    GTEST_FLAG_SET(death_test_style, "fast");
    EXPECT_EXIT(OpenAndSaveInAnotherCopy(companyFile()), ::testing::ExitedWithCode(0), "");
    ASSERT_TRUE(dbCommitMark::Read(companyFile()).valid);
    for (int i = 2; i <= 7; ++i)
        db().execute(QStringLiteral("INSERT INTO StdNarr (Code, Narration1) VALUES (%1, 'after')").arg(i));
    EXPECT_EQ(dbCommitMark::Read(companyFile()).count, db().commitCount());
    // Removed with no copy making it again, the next save makes it.
    ASSERT_TRUE(QFile::remove(markFile));
    db().execute("INSERT INTO StdNarr (Code, Narration1) VALUES (8, 'after')");
    EXPECT_EQ(dbCommitMark::Read(companyFile()).count, db().commitCount());
    hub().closeCompanyConnection();
}

// A mark that cannot be written is told on every road that saves, not only to a copy opened for
// work that goes back to its windows: a copy whose saves come through the engine alone (an
// import, a job) is told right after the first save, once.
TEST_F(DataManagerCompany, AMarkThatCannotBeWrittenIsToldOnEveryRoadThatSaves)
{
    hub().closeCompanyConnection();
    const QString markFile = dbCommitMark::FileOf(companyFile());
    const QByteArray marked = readAll(markFile);
    const QString unwritable = QStringLiteral("(Data.db-mark) cannot be written (");
    for (const bool forWork : {false, true}) {
        SCOPED_TRACE(forWork ? "opened for work" : "connected by the engine");
        QFile::setPermissions(markFile, QFileDevice::ReadOwner | QFileDevice::ReadUser);
        QFile probe(markFile);
        if (probe.open(QIODevice::WriteOnly | QIODevice::Append)) {
            probe.close();
            ASSERT_TRUE(makeImmutable(markFile, true)) << "the mark could not be made read-only here";
        }
        hub().Error().ForgetToldFailures();
        MessageScript told({0});
        ASSERT_TRUE(hub().ConnectCompanyDataBase(forWork));
        for (int i = 1; i <= 3; ++i)
            db().execute(QStringLiteral("INSERT INTO StdNarr (Code, Narration1) VALUES (%1, 'saved')")
                             .arg((forWork ? 300 : 200) + i));
        // No idle time of an event loop: the saves alone tell it.
        ASSERT_EQ(told.texts().size(), 1) << told.texts().join('|').toStdString();
        EXPECT_TRUE(told.texts()[0].contains(unwritable)) << told.texts()[0].toStdString();
        hub().closeCompanyConnection();
        makeImmutable(markFile, false);
        QFile::remove(markFile);
        writeFile(markFile, marked);
    }
}

} // namespace
