#include "support/CompanyFixture.h"

#include "clsBackupFolder.h"
#include "clsCompanyFiles.h"
#include "clsCompanyLocation.h"
#include "clsDataManager.h"
#include "db/dbConnection.h"
#include "dvError.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>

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
