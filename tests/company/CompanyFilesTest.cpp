#include "support/CompanyFixture.h"
#include "support/MessageScript.h"

#include "clsBackupFolder.h"
#include "clsCompactArchive.h"
#include "clsCompanyIdentity.h"
#include "clsCompanyFiles.h"
#include "clsCompanyLocation.h"
#include "clsDataManager.h"
#include "db/dbConnection.h"
#include "dvError.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>

#include <csignal>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <poll.h>
#include <sys/inotify.h>
#include <mutex>
#include <thread>
#include <unistd.h>

#include <gtest/gtest.h>

namespace {

using namespace Qt::StringLiterals;

const QDateTime kTaken(QDate(2006, 4, 1), QTime(10, 15, 30));

// A closed company with one voucher kind of its own, "First", taken apart from the tests' connection.
class CompanyFiles : public CompanyTest
{
protected:
    void SetUp() override
    {
        CompanyTest::SetUp();
        db().execute(u"INSERT INTO VchMaster (Code, Name) VALUES (901, 'First')"_s);
        hub().closeCompanyConnection();
    }

    qint64 rowsIn(const QString& databaseFile) const
    {
        dbConnection copy;
        copy.openReadOnly(databaseFile, clsCompanyLocation::OfFile(companyFile()).Key());
        return copy.scalar(u"SELECT COUNT(*) FROM VchMaster WHERE Code > 900"_s).toLongLong();
    }

    // The company made a few megabytes large (its copies take time), backed up, and then given
    // a row the backup does not hold; the backup's folder, empty when it could not be made.
    QString FilledAndBackedUp()
    {
        if (!hub().ConnectCompanyDataBase(false))
            return {};
        db().execute(u"CREATE TABLE Filler (Text1 TEXT)"_s);
        db().execute(u"WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 6000) "
                     "INSERT INTO Filler SELECT hex(randomblob(500)) FROM n"_s);
        hub().closeCompanyConnection();
        const QString folder = clsCompanyFiles::BackUpCompany(companyFile(), kTaken);
        addVoucherKind(2);
        return folder;
    }
    void addVoucherKind(int code)
    {
        ASSERT_TRUE(hub().ConnectCompanyDataBase(false));
        db().execute(u"INSERT INTO VchMaster (Code, Name) VALUES (?, 'Later')"_s, {900 + code});
        hub().closeCompanyConnection();
    }

    QStringList sideFiles() const
    {
        return QDir(companyFolder()).entryList({u"*-wal"_s, u"*-shm"_s, u"*.part"_s, u"Restore.db*"_s}, QDir::Files);
    }
};

TEST_F(CompanyFiles, EveryBackupOfADayIsKeptInAFolderOfItsOwnAndNoneIsWrittenOver)
{
    EXPECT_EQ(clsBackupFolder::NameOf(kTaken), u"2006_04_01_101530"_s);
    const QString morning = clsCompanyFiles::BackUpCompany(companyFile(), kTaken);
    EXPECT_EQ(morning, QDir(companyFolder()).filePath(u"2006_04_01_101530"_s));

    addVoucherKind(2);
    const QDateTime afternoon(kTaken.date(), QTime(16, 45));
    const QString later = clsCompanyFiles::BackUpCompany(companyFile(), afternoon);
    addVoucherKind(3);
    // Within the same second, and beside a folder of the user's that happens to bear the name.
    const QString sameSecond = clsCompanyFiles::BackUpCompany(companyFile(), afternoon);
    ASSERT_TRUE(QDir(companyFolder()).mkpath(u"2006_04_01_170000"_s));
    QFile(QDir(companyFolder()).filePath(u"2006_04_01_170000/notes.txt"_s)).open(QIODevice::WriteOnly);
    const QString besideTheUsers = clsCompanyFiles::BackUpCompany(companyFile(), QDateTime(kTaken.date(), QTime(17, 0)));

    EXPECT_EQ(QFileInfo(later).fileName(), u"2006_04_01_164500"_s);
    EXPECT_EQ(QFileInfo(sameSecond).fileName(), u"2006_04_01_164500_2"_s);
    EXPECT_EQ(QFileInfo(besideTheUsers).fileName(), u"2006_04_01_170000_2"_s);
    EXPECT_EQ(QDir(QDir(companyFolder()).filePath(u"2006_04_01_170000"_s)).entryList(QDir::Files),
              QStringList{u"notes.txt"_s});
    const struct
    {
        QString folder;
        qint64 rows;
    } kept[] = {{morning, 1}, {later, 2}, {sameSecond, 3}, {besideTheUsers, 3}};
    for (const auto& backup : kept) {
        SCOPED_TRACE(backup.folder.toStdString());
        EXPECT_EQ(QDir(backup.folder).entryList(QDir::Files), (QStringList{u"Backup.inf"_s, u"Data.db"_s}));
        EXPECT_EQ(rowsIn(QDir(backup.folder).filePath(u"Data.db"_s)), backup.rows);
    }
    EXPECT_TRUE(sideFiles().isEmpty()) << sideFiles().join(' ').toStdString();
}

TEST_F(CompanyFiles, TheBackupsAreListedNewestFirstByTheirDateAndTime)
{
    // Backups named by the day alone, as earlier versions made them, are read too. Folders
    // that are no backup's (the user's own, misnamed ones, a dated one without a database)
    // are not listed, whatever they hold.
    for (const QString& name : {u"Misc"_s, u"2006_03_31"_s, u"2006_04_01"_s, u"2006_04_01_101530"_s,
                                u"2006_04_01_164500_2"_s, u"2006_04_01_164500"_s, u"2006_13_01"_s,
                                u"2006_04_01_2"_s, u"2006_04_01_246000"_s}) {
        ASSERT_TRUE(QDir(companyFolder()).mkpath(name));
        QFile(QDir(companyFolder()).filePath(name + u"/Data.db"_s)).open(QIODevice::WriteOnly);
    }
    ASSERT_TRUE(QDir(companyFolder()).mkpath(u"2006_04_02_090000/Notes"_s));
    const struct
    {
        QString name;
        QString caption;
    } expected[] = {
        {u"2006_04_01_164500_2"_s, u"01-04-2006  16:45:00 (2)"_s},
        {u"2006_04_01_164500"_s, u"01-04-2006  16:45:00"_s},
        {u"2006_04_01_101530"_s, u"01-04-2006  10:15:30"_s},
        {u"2006_04_01"_s, u"01-04-2006"_s},
        {u"2006_03_31"_s, u"31-03-2006"_s},
    };
    const std::vector<clsBackupFolder::Entry> listed = clsCompanyFiles::BackupFolders(companyFolder());
    ASSERT_EQ(listed.size(), std::size(expected));
    for (std::size_t i = 0; i < listed.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(listed[i].name, expected[i].name);
        EXPECT_EQ(listed[i].Caption(), expected[i].caption);
        EXPECT_EQ(listed[i].path, QDir(companyFolder()).filePath(expected[i].name));
    }
}

// A restore or a compaction killed half-way leaves its full-size scratch copy beside the
// database: the next opening of the company removes it, and nothing else.
TEST_F(CompanyFiles, TheNextOpeningRemovesWhatAKilledRestoreOrCompactionLeft)
{
    const QStringList leftovers{u"Restore.db"_s, u"Restore.db-journal"_s, u"Restore.db.part"_s,
                                u"Restore.db.part-journal"_s, u"Temp.db"_s, u"Temp.db-wal"_s};
    for (const QString& name : leftovers) {
        QFile file(QDir(companyFolder()).filePath(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(QByteArray(8192, 'x'));
    }
    QFile(QDir(companyFolder()).filePath(u"Notes.txt"_s)).open(QIODevice::WriteOnly);
    ASSERT_TRUE(hub().ConnectCompanyDataBase(false));
    QStringList left;
    for (const QString& name : leftovers)
        if (QFileInfo::exists(QDir(companyFolder()).filePath(name)))
            left << name;
    EXPECT_TRUE(left.isEmpty()) << left.join(' ').toStdString();
    EXPECT_TRUE(QFileInfo::exists(QDir(companyFolder()).filePath(u"Notes.txt"_s)));
    EXPECT_EQ(rowsIn(companyFile()), 1);
    hub().closeCompanyConnection();
}

TEST_F(CompanyFiles, ABackupThatFailsLeavesNoFolderBehind)
{
    // A database that is damaged deep inside: it opens, but its check refuses the copy.
    damageDeepInside();
    EXPECT_THROW(clsCompanyFiles::BackUpCompany(companyFile(), kTaken), dvError);
    EXPECT_TRUE(QDir(companyFolder()).entryList(QDir::Dirs | QDir::NoDotAndDotDot).isEmpty());
    EXPECT_TRUE(sideFiles().isEmpty()) << sideFiles().join(' ').toStdString();
}

TEST_F(CompanyFiles, ARestoreBringsBackTheEarlierRowsAndLeavesNoSideFiles)
{
    const QString folder = clsCompanyFiles::BackUpCompany(companyFile(), kTaken);
    addVoucherKind(2);
    ASSERT_EQ(rowsIn(companyFile()), 2);

    clsCompanyFiles::RestoreBackup(companyFile(), folder);
    EXPECT_EQ(rowsIn(companyFile()), 1);
    EXPECT_TRUE(sideFiles().isEmpty()) << sideFiles().join(' ').toStdString();
    EXPECT_EQ(rowsIn(QDir(folder).filePath(u"Data.db"_s)), 1);
    ASSERT_TRUE(hub().ConnectCompanyDataBase(false));
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM VchMaster WHERE Code > 900"_s), 1);
}

TEST_F(CompanyFiles, AFailedRestoreLeavesTheCompanyDatabaseAsItWas)
{
    const QString folder = clsCompanyFiles::BackUpCompany(companyFile(), kTaken);
    const QString copy = QDir(folder).filePath(u"Data.db"_s);
    const QByteArray whole = fileBytes(copy);
    struct Case
    {
        const char* name;
        QByteArray copyBytes; // empty: no copy in the folder
        long number;
    };
    QByteArray damaged = whole;
    for (qsizetype i = 4096 + 100; i < 4096 + 400; ++i)
        damaged[i] = char(damaged[i] ^ 0x5a);
    const Case cases[] = {
        {"no copy", QByteArray(), dvErr::FileNotFound},
        {"cut short", whole.left(whole.size() - 100), dvErr::DamagedDatabase},
        {"damaged page", damaged, 0},
        {"another key", QByteArray(whole.size(), '\x33'), 0},
    };
    addVoucherKind(2);
    const QByteArray before = fileBytes(companyFile());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QFile::remove(copy);
        if (!c.copyBytes.isEmpty()) {
            QFile file(copy);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write(c.copyBytes);
        }
        try {
            clsCompanyFiles::RestoreBackup(companyFile(), folder);
            ADD_FAILURE() << "restored";
        } catch (const dvError& failure) {
            if (c.number != 0) {
                EXPECT_EQ(failure.Number(), c.number) << failure.Description().toStdString();
            }
        }
        EXPECT_EQ(fileBytes(companyFile()), before);
        EXPECT_TRUE(sideFiles().isEmpty()) << sideFiles().join(' ').toStdString();
    }
}

// A company is known by its code and the moment it was made, kept in every copy: a backup of
// another company whose name is the same, or the same but for letter case, is restored only
// when the user says so, asked naming both; one of this company is restored unasked and stays
// this company's. One made before companies kept them cannot be known whatever its name (a
// namesake's old backup bears the same): it is asked too, and restored on Yes as this company's.
TEST_F(CompanyFiles, AnotherCompanysBackupOfTheSameNameIsRestoredOnlyWhenTheUserSaysSo)
{
    const QByteArray key = clsCompanyLocation::OfFile(companyFile()).Key();
    const auto identityOf = [&](const QString& file) {
        dbConnection read;
        read.openReadOnly(file, key);
        return clsCompanyIdentity::Read(read);
    };
    clsCompanyIdentity own = identityOf(companyFile());
    ASSERT_TRUE(own.Known());
    ASSERT_EQ(own.code, u"Comp0001"_s);
    // Written into the company before each restore.
    own.name = u"Shree Traders"_s;
    // A backup in this company's folder of a copy changed by `change` (a company of its own when
    // it gives the copy another identity), holding three voucher kinds of its own.
    int taken = 0;
    const auto backupOf = [&](const std::function<void(dbConnection&)>& change) {
        const QString other = QDir(dataDirectory()).filePath(u"Comp0002/Data.db"_s);
        QDir().mkpath(QFileInfo(other).absolutePath());
        QFile::remove(other);
        EXPECT_TRUE(QFile::copy(companyFile(), other));
        {
            dbConnection write;
            write.open(other, key, false);
            write.execute(u"DELETE FROM VchMaster WHERE Code > 900"_s);
            for (int code : {911, 912, 913})
                write.execute(u"INSERT INTO VchMaster (Code, Name) VALUES (?, 'Other')"_s, {code});
            change(write);
        }
        const QDateTime when = kTaken.addSecs(++taken);
        const QString made = clsCompanyFiles::BackUpCompany(other, when);
        const QString moved = QDir(companyFolder()).filePath(QFileInfo(made).fileName());
        EXPECT_TRUE(QDir().rename(made, moved));
        return moved;
    };
    const auto otherCompany = [&](const QString& name) {
        return [&, name](dbConnection& db) {
            clsCompanyIdentity namesake;
            namesake.code = u"Comp0002"_s;
            namesake.created = u"2026-04-01 10:00:00.000"_s;
            clsCompanyIdentity::Write(db, namesake);
            db.execute(u"UPDATE COMPANY_MASTER SET COMPANY_NAME = ?"_s, {name});
        };
    };
    // A copy made before identities were kept, its company named so.
    const auto before = [](const QString& name) {
        return [name](dbConnection& db) {
            db.execute(u"DELETE FROM ENTRY_CONFIG WHERE CONFIG_TYPE = 'Company'"_s);
            db.execute(u"UPDATE COMPANY_MASTER SET COMPANY_NAME = ?"_s, {name});
        };
    };
    struct Case
    {
        const char* name;
        std::function<void(dbConnection&)> change;
        std::vector<int> answers; // to the question, when it is asked
        bool restored;
    };
    const Case cases[] = {
        {"another company of the same name, No", otherCompany(own.name), {1}, false},
        {"another company named so but for letter case, No", otherCompany(own.name.toUpper()), {1}, false},
        {"another company named so but for letter case, Yes", otherCompany(own.name.toUpper()), {0}, true},
        {"this company", [](dbConnection&) {}, {}, true},
        {"this company before identities were kept, Yes", before(own.name), {0}, true},
        {"a namesake before identities were kept, No", before(own.name.toUpper()), {1}, false},
        {"a namesake before identities were kept, named the same, No", before(own.name), {1}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The company as it stands before each restore: its own identity and one kind of its own.
        {
            dbConnection write;
            write.open(companyFile(), key, false);
            write.execute(u"DELETE FROM VchMaster WHERE Code > 900"_s);
            write.execute(u"INSERT INTO VchMaster (Code, Name) VALUES (901, 'First')"_s);
            clsCompanyIdentity::Write(write, own);
            write.execute(u"INSERT INTO COMPANY_MASTER (COMPANY_CODE) SELECT 1 WHERE NOT EXISTS "
                          "(SELECT * FROM COMPANY_MASTER)"_s);
            write.execute(u"UPDATE COMPANY_MASTER SET COMPANY_NAME = ?"_s, {own.name});
        }
        const QString folder = backupOf(c.change);
        const clsCompanyIdentity held = identityOf(QDir(folder).filePath(u"Data.db"_s));
        MessageScript answers(c.answers);
        EXPECT_EQ(clsCompanyFiles::RestoreBackup(companyFile(), folder), c.restored);
        ASSERT_EQ(answers.texts().size(), c.answers.size()) << answers.texts().join('|').toStdString();
        if (!c.answers.empty()) {
            const QString question = answers.texts()[0];
            if (held.Known())
                EXPECT_TRUE(question.contains(u"(Comp0002, made 01-04-2026 10:00:00)"_s)) << question.toStdString();
            else
                EXPECT_TRUE(question.contains(u"was made by an older release"_s)) << question.toStdString();
            EXPECT_TRUE(question.contains(u"\"%1\""_s.arg(held.name))) << question.toStdString();
            EXPECT_TRUE(question.contains(own.Described())) << question.toStdString();
            clsBackupFolder::Entry entry;
            ASSERT_TRUE(clsBackupFolder::ReadName(QFileInfo(folder).fileName(), entry));
            const QString backup = u"The backup of "_s + entry.Caption();
            EXPECT_EQ(question, held.Known() ? clsBackupFolder::OtherCompanyQuestion(backup, held, own)
                                             : clsBackupFolder::UnknownCompanyQuestion(backup, held, own));
        }
        EXPECT_EQ(rowsIn(companyFile()), c.restored ? 3 : 1);
        // Restored unasked, the company is still this one; restored on Yes, it is the other,
        // unless the copy named none: the user took it for this company's.
        EXPECT_EQ(clsCompanyIdentity::Same(identityOf(companyFile()), c.restored && held.Known() ? held : own), true);
        EXPECT_EQ(identityOf(companyFile()).Known(), true);
        EXPECT_TRUE(sideFiles().isEmpty()) << sideFiles().join(' ').toStdString();
        // The backup's mark names the company its copy is of.
        if (held.Known())
            EXPECT_TRUE(clsCompanyIdentity::Same(clsBackupFolder::ReadContents(folder, key).identity, held));
    }
}

// Runs `work` in this (forked) process and kills it (SIGKILL) the moment a file named `name` is
// made in the company folder, or in a folder made in it meanwhile (a new backup's); with no
// name, the moment a folder is made there. A watcher thread kills it as the file is made; when
// the work ends before the watcher has read what was made (a loaded computer), the end reads it
// and the kill lands there, so the work is killed whenever it made the file, however fast.
[[noreturn]] void KilledAt(const QString& dataFile, const QByteArray& name, const std::function<void()>& work)
{
    const int watch = ::inotify_init1(IN_CLOEXEC | IN_NONBLOCK);
    const QByteArray folder = QFile::encodeName(QFileInfo(dataFile).absolutePath());
    if (watch < 0 || ::inotify_add_watch(watch, folder.constData(), IN_CREATE) < 0)
        std::_Exit(3);
    static std::mutex reading;
    // Reads every event made so far and kills the process at the one looked for.
    const auto readMade = [watch, folder, name] {
        const std::lock_guard<std::mutex> one(reading);
        alignas(inotify_event) char buffer[4096];
        for (ssize_t got; (got = ::read(watch, buffer, sizeof buffer)) > 0;) {
            for (ssize_t at = 0; at < got;) {
                const auto* event = reinterpret_cast<const inotify_event*>(buffer + at);
                at += ssize_t(sizeof(inotify_event) + event->len);
                const QByteArray made = event->len ? QByteArray(event->name) : QByteArray();
                if (made == name || (name.isEmpty() && (event->mask & IN_ISDIR)))
                    std::raise(SIGKILL);
                if (event->mask & IN_ISDIR) {
                    const QByteArray inner = folder + '/' + made;
                    ::inotify_add_watch(watch, inner.constData(), IN_CREATE);
                    // Made before the watch took it.
                    if (::access((inner + '/' + name).constData(), F_OK) == 0)
                        std::raise(SIGKILL);
                }
            }
        }
    };
    std::thread([watch, readMade] {
        for (;;) {
            pollfd made{watch, POLLIN, 0};
            if (::poll(&made, 1, -1) > 0)
                readMade();
        }
    }).detach();
    try {
        work();
    } catch (...) {
    }
    readMade();
    std::_Exit(4); // the work never made the file
}

[[noreturn]] void RestoreKilledAt(const QString& dataFile, const QString& backupFolder, const QByteArray& name)
{
    KilledAt(dataFile, name, [&] { clsCompanyFiles::RestoreBackup(dataFile, backupFolder); });
}

// A restore killed half-way leaves the part of its "before a restore" copy in a backup folder,
// or the journal of the company's change of logging beside it; the next restore puts it right
// or removes it, says so, and restores. The company is a few megabytes, so the copies take time.
TEST_F(CompanyFiles, WhatAKilledRestoreLeftIsPutRightByTheNextAndTold)
{
    const QString folder = FilledAndBackedUp();
    ASSERT_FALSE(folder.isEmpty());
    GTEST_FLAG_SET(death_test_style, "fast");
    struct Case
    {
        const char* name;
        QByteArray killedAt;
        QString left; // what the kill left, in the company folder
    };
    const Case cases[] = {
        {"killed in the copy before the restore", "Data.db.part", u"*/Data.db.part"_s},
        {"killed as the company's logging changed", "Data.db-journal", u"Data.db-journal"_s},
    };
    // The voucher kinds the company holds beyond the backup's, before each case.
    std::vector<int> added;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        added.push_back(3 + int(&c - cases));
        addVoucherKind(added.back());
        const QDir company(companyFolder());
        qint64 kinds = 0;
        std::size_t backups = 0;
        QStringList left;
        QStringList matching;
        // The kill lands when the watcher has read that the file was made; on a loaded computer
        // that can be after the restore removed it again, and the kill left something else. That
        // is put right by a restore, the company brought back to where the case starts, and the
        // kill made again, until it leaves what the case is about.
        for (int tries = 1;; ++tries) {
            kinds = rowsIn(companyFile());
            backups = clsBackupFolder::List(companyFolder()).size();
            EXPECT_EXIT(RestoreKilledAt(companyFile(), folder, c.killedAt), ::testing::KilledBySignal(SIGKILL), "");
            // What the kill left is there, and the company is as it was.
            left.clear();
            for (const QFileInfo& sub : company.entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot))
                for (const QString& file : QDir(sub.absoluteFilePath()).entryList(QDir::Files))
                    left << sub.fileName() + u'/' + file;
            left << company.entryList(QDir::Files);
            matching = left.filter(QRegularExpression(QRegularExpression::wildcardToRegularExpression(
                c.left, QRegularExpression::UnanchoredWildcardConversion)));
            if (!matching.isEmpty() || tries == 20)
                break;
            MessageScript putRight({0});
            ASSERT_TRUE(clsCompanyFiles::RestoreBackup(companyFile(), folder));
            for (const int kind : added)
                addVoucherKind(kind);
        }
        ASSERT_FALSE(matching.isEmpty()) << left.join(' ').toStdString();
        EXPECT_EQ(clsBackupFolder::List(companyFolder()).size(), backups);

        MessageScript told({0});
        ASSERT_TRUE(clsCompanyFiles::RestoreBackup(companyFile(), folder));
        ASSERT_EQ(told.texts().size(), 1);
        EXPECT_TRUE(told.texts()[0].startsWith(u"A move, a restore, a backup or a compaction of the company in "_s))
            << told.texts()[0].toStdString();
        for (const QString& path : matching) {
            // A backup cut short is named by its folder.
            const QString named = path.contains(u'/') ? path.section(u'/', 0, 0) : path;
            EXPECT_TRUE(told.texts()[0].contains(named)) << told.texts()[0].toStdString();
            EXPECT_FALSE(QFileInfo::exists(company.filePath(path))) << path.toStdString();
        }
        EXPECT_EQ(rowsIn(companyFile()), 1);
        EXPECT_TRUE(sideFiles().isEmpty()) << sideFiles().join(' ').toStdString();
        // The company as it was before the restore is the newest backup, whole.
        const std::vector<clsBackupFolder::Entry> listed = clsBackupFolder::List(companyFolder());
        ASSERT_EQ(listed.size(), backups + 1);
        EXPECT_EQ(rowsIn(QDir(listed.front().path).filePath(u"Data.db"_s)), kinds);
        // Every folder left is a whole backup.
        for (const QFileInfo& sub : company.entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot))
            EXPECT_TRUE(QFileInfo::exists(QDir(sub.absoluteFilePath()).filePath(u"Data.db"_s))) << sub.fileName().toStdString();
        // The company as the restore left it, for the next case.
        added = {2};
        addVoucherKind(2);
    }
}

// A backup, a restore or a compact backup killed at any moment leaves nothing that stays: the
// next opening removes what it left (an empty dated folder, the part of a copy with its mark,
// an archive's scratch file and its lock) and says so. No whole copy is left without its kind:
// the kind is noted before the copy takes its name.
TEST_F(CompanyFiles, WhatAKilledBackupOrRestoreLeftIsRemovedByTheNextOpeningAndTold)
{
    const QString folder = FilledAndBackedUp();
    ASSERT_FALSE(folder.isEmpty());
    const QString dataFile = companyFile();
    const auto restore = [&] { clsCompanyFiles::RestoreBackup(dataFile, folder); };
    const auto backup = [&] { clsCompanyFiles::BackUpCompany(dataFile, kTaken.addDays(1)); };
    const auto compact = [&] {
        int pieces = 0;
        clsCompactArchive::Write(QDir(companyFolder()).filePath(u"05_03.zip"_s), "password", [&](QByteArray& piece) {
            piece = QByteArray(1024 * 1024, char('a' + pieces % 26));
            return ++pieces <= 8;
        });
    };
    GTEST_FLAG_SET(death_test_style, "fast");
    // The kill lands a moment after the file is made: a writer may have gone on meanwhile (a
    // backup marked may have taken its name, a restore may have ended), which leaves nothing
    // to remove; whatever it leaves, the next opening leaves only whole backups and says so
    // when it removed anything.
    const struct
    {
        const char* name;
        QByteArray killedAt;
        std::function<void()> work;
        bool restores;
    } cases[] = {
        {"a restore, as its copy before the restore began", "", restore, true},
        {"a restore, as its copy before the restore was marked", "Backup.inf", restore, true},
        {"a backup, as it was marked", "Backup.inf", backup, false},
        {"a compact backup, as its archive was written", "05_03.zip.part", compact, false},
    };
    const QDir company(companyFolder());
    // What a writer cut short left: a dated folder without its copy, a scratch file (a part, a
    // restore's or a compaction's scratch copy, which a kill landing later finds written), a
    // lock, the journal of the company's change of logging.
    const auto leftovers = [&] {
        QStringList left = company.entryList({u"*.part*"_s, u"*.lock"_s, u"*-journal"_s,
                                              QString::fromLatin1(clsCompanyLocation::RestoreScratchName) + u"*"_s,
                                              QString::fromLatin1(clsCompanyLocation::CompactScratchName) + u"*"_s},
                                             QDir::Files);
        for (const QFileInfo& sub : company.entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot))
            if (!QFileInfo::exists(QDir(sub.absoluteFilePath()).filePath(u"Data.db"_s)))
                left << sub.fileName();
        return left;
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const qint64 rowsBefore = rowsIn(dataFile);
        EXPECT_EXIT(KilledAt(dataFile, c.killedAt, c.work), ::testing::KilledBySignal(SIGKILL), "");
        const QStringList left = leftovers();
        MessageScript told(left.isEmpty() ? std::vector<int>{} : std::vector<int>{0});
        ASSERT_TRUE(hub().ConnectCompanyDataBase(false));
        hub().closeCompanyConnection();
        ASSERT_EQ(told.texts().size(), left.isEmpty() ? 0 : 1) << left.join(' ').toStdString();
        if (!left.isEmpty())
            EXPECT_TRUE(told.texts()[0].startsWith(u"A move, a restore, a backup or a compaction of the company in "_s))
                << told.texts()[0].toStdString();
        // Every dated folder left is a whole backup with its kind, and nothing of a writer stays.
        for (const QFileInfo& sub : company.entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot)) {
            SCOPED_TRACE(sub.fileName().toStdString());
            EXPECT_TRUE(QFileInfo::exists(QDir(sub.absoluteFilePath()).filePath(u"Data.db"_s)));
            EXPECT_NE(clsBackupFolder::ReadContents(sub.absoluteFilePath(), clsCompanyLocation::OfFile(dataFile).Key()).kind,
                      clsBackupFolder::Kind::NotMarked);
            EXPECT_TRUE(QDir(sub.absoluteFilePath()).entryList({u"*.part*"_s}, QDir::Files).isEmpty());
        }
        EXPECT_TRUE(leftovers().isEmpty()) << leftovers().join(' ').toStdString();
        // The company is as it was, or restored whole.
        if (c.restores && rowsIn(dataFile) != rowsBefore)
            EXPECT_EQ(rowsIn(dataFile), 1);
        else
            EXPECT_EQ(rowsIn(dataFile), rowsBefore);
        // The next opening has nothing to say.
        MessageScript none;
        ASSERT_TRUE(hub().ConnectCompanyDataBase(false));
        hub().closeCompanyConnection();
        EXPECT_TRUE(none.texts().isEmpty()) << none.texts().join('|').toStdString();
    }
}

TEST_F(CompanyFiles, ACompanyOpenInAnotherProgramIsNeitherReplacedNorRemoved)
{
    const QString folder = clsCompanyFiles::BackUpCompany(companyFile(), kTaken);
    addVoucherKind(2);
    dbConnection elsewhere;
    elsewhere.open(companyFile(), clsCompanyLocation::OfFile(companyFile()).Key(), false);
    elsewhere.scalar(u"SELECT COUNT(*) FROM VchMaster WHERE Code > 900"_s);
    for (const auto& operation : std::vector<std::function<void()>>{
             [&] { clsCompanyFiles::RestoreBackup(companyFile(), folder); },
             [&] { clsCompanyFiles::DeleteCompany(companyFolder()); }}) {
        try {
            operation();
            ADD_FAILURE() << "went ahead";
        } catch (const dvError& failure) {
            EXPECT_EQ(failure.Number(), dvErr::PermissionDenied);
            EXPECT_TRUE(failure.Description().contains(u"open in another program"_s));
        }
        EXPECT_EQ(elsewhere.scalar(u"SELECT COUNT(*) FROM VchMaster WHERE Code > 900"_s).toLongLong(), 2);
        EXPECT_TRUE(QFileInfo::exists(QDir(folder).filePath(u"Data.db"_s)));
    }
    elsewhere.close();
    EXPECT_EQ(rowsIn(companyFile()), 2);
}

TEST_F(CompanyFiles, DeletingABackupRemovesItsFilesAndTheFolderWhenNothingElseIsLeft)
{
    const QString dated = clsCompanyFiles::BackUpCompany(companyFile(), kTaken);
    QFile(QDir(dated).filePath(u"Data.bak"_s)).open(QIODevice::WriteOnly);
    // A copy cut short by a program killed half-way.
    QFile(QDir(dated).filePath(u"Data.db.part"_s)).open(QIODevice::WriteOnly);
    EXPECT_TRUE(clsCompanyFiles::DeleteBackup(dated).isEmpty());
    EXPECT_FALSE(QFileInfo::exists(dated));

    const QString other = clsCompanyFiles::BackUpCompany(companyFile(), kTaken.addDays(1));
    QFile(QDir(other).filePath(u"notes.txt"_s)).open(QIODevice::WriteOnly);
    EXPECT_TRUE(clsCompanyFiles::DeleteBackup(other).isEmpty());
    EXPECT_EQ(QDir(other).entryList(QDir::Files), QStringList{u"notes.txt"_s});
}

TEST_F(CompanyFiles, DeletingACompanyRemovesItsWholeFolderBackupsIncluded)
{
    clsCompanyFiles::BackUpCompany(companyFile(), kTaken);
    QFile(QDir(companyFolder()).filePath(u"Data.bak"_s)).open(QIODevice::WriteOnly);
    EXPECT_TRUE(clsCompanyFiles::DeleteCompany(companyFolder()).isEmpty());
    EXPECT_FALSE(QFileInfo::exists(companyFolder()));
    EXPECT_TRUE(QFileInfo::exists(QDir(dataDirectory()).filePath(u"Dovrane.key"_s)));
}

TEST_F(CompanyFiles, WhatCannotBeRemovedIsNamed)
{
    const QString dated = clsCompanyFiles::BackUpCompany(companyFile(), kTaken);
    const QString stuck = QDir(dated).filePath(u"Data.db"_s);
    // A file nobody may remove: for a user whom permissions do not stop, the immutable mark.
    if (QProcess::execute(u"chattr"_s, {u"+i"_s, stuck}) != 0)
        GTEST_SKIP() << "no file can be made immutable here";
    const QStringList left = clsCompanyFiles::DeleteCompany(companyFolder());
    QProcess::execute(u"chattr"_s, {u"-i"_s, stuck});
    EXPECT_EQ(left, QStringList{stuck});
    EXPECT_FALSE(QFileInfo::exists(companyFile()));
    EXPECT_TRUE(QFileInfo::exists(stuck));
}

TEST_F(CompanyFiles, ADataDirectoryIsAnExistingFolderThatCanBeWritten)
{
    QFile(programFile(u"plain.txt"_s)).open(QIODevice::WriteOnly);
    EXPECT_TRUE(clsCompanyFiles::UsableDataDirectory(dataDirectory()));
    EXPECT_FALSE(clsCompanyFiles::UsableDataDirectory(programFile(u"plain.txt"_s)));
    EXPECT_FALSE(clsCompanyFiles::UsableDataDirectory(programFile(u"Missing"_s)));
    EXPECT_FALSE(clsCompanyFiles::UsableDataDirectory(QString()));
    EXPECT_TRUE(QDir(dataDirectory()).entryList(QDir::Hidden | QDir::Files).filter(u".dovrane"_s).isEmpty());
}

} // namespace
