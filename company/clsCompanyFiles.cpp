#include "clsCompanyFiles.h"

#include "clsCompanyLocation.h"
#include "clsUserMaster.h"
#include "daoUtils.h"
#include "db/dbCatalog.h"
#include "db/dbConnection.h"
#include "dvError.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace {

const QString kSource = QStringLiteral("clsCompanyFiles");
const QString kDatabase = QString::fromLatin1(clsCompanyLocation::DatabaseName);
const QString kSafetyCopy = QStringLiteral("Data.bak");
// The scratch copy a restore checks before it takes the company database's place.
const QString kRestoreScratch = QStringLiteral("Restore.db");

void removeDatabaseFiles(const QString& file, QStringList& failed)
{
    for (const QString& path : {file + QStringLiteral("-wal"), file + QStringLiteral("-shm"),
                                file + QStringLiteral("-journal"), file}) {
        if (QFileInfo::exists(path) && !QFile::remove(path))
            failed << path;
    }
}

// Removes a file or a folder with everything in it; what cannot be removed is named (the
// deepest paths only: a folder that keeps them is not named again).
void removeTree(const QString& path, QStringList& failed)
{
    const QFileInfo info(path);
    if (info.isDir() && !info.isSymLink()) {
        const qsizetype before = failed.size();
        const QFileInfoList entries =
            QDir(path).entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
        for (const QFileInfo& entry : entries)
            removeTree(entry.absoluteFilePath(), failed);
        if (!QDir().rmdir(path) && failed.size() == before)
            failed << path;
    } else if (!QFile::remove(path)) {
        failed << path;
    }
}

void renameOver(const QString& from, const QString& to)
{
    if (::rename(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()) != 0) {
        const int error = errno;
        throw dvError(error == EACCES || error == EPERM ? dvErr::PermissionDenied : dvErr::PathFileAccess,
                      QStringLiteral("%1 cannot take the place of %2: %3")
                          .arg(from, to, QString::fromLocal8Bit(std::strerror(error))),
                      kSource);
    }
}

// A copy that is to become the company database: whole, and a company's.
void checkCompanyCopy(const QString& file, const QByteArray& key)
{
    daoUtils::CheckDatabaseFile(file, key);
    dbConnection copy;
    copy.openReadOnly(file, key);
    if (!copy.catalog().tableExists(QStringLiteral("COMPANY_MASTER")))
        throw dvError(dvErr::DamagedDatabase, QStringLiteral("The database %1 is no company database.").arg(file),
                      kSource);
}

} // namespace

QString clsCompanyFiles::BackUpCompany(const QString& dataFile, const QDateTime& taken)
{
    const clsCompanyLocation company = clsCompanyLocation::OfFile(dataFile);
    dbConnection from;
    from.openReadOnly(dataFile, company.Key());
    return clsBackupFolder::Take(from.handle(), company.Folder(), company.Key(), taken);
}

std::vector<clsBackupFolder::Entry> clsCompanyFiles::BackupFolders(const QString& companyFolder)
{
    return clsBackupFolder::List(companyFolder);
}

void clsCompanyFiles::RestoreBackup(const QString& dataFile, const QString& backupFolder)
{
    const QString source = QDir(backupFolder).filePath(kDatabase);
    if (!QFileInfo(source).isFile())
        throw dvError(dvErr::FileNotFound,
                      QStringLiteral("The backup %1 holds no company database.").arg(backupFolder), kSource);
    const QByteArray key = clsCompanyLocation::OfFile(dataFile).Key();
    const QString scratch = QFileInfo(dataFile).absoluteDir().filePath(kRestoreScratch);
    try {
        daoUtils::CopyDatabaseFile(source, scratch, key);
        checkCompanyCopy(scratch, key);
        daoUtils::TakeSoleUse(dataFile, key);
        renameOver(scratch, dataFile);
    } catch (...) {
        QStringList ignored;
        removeDatabaseFiles(scratch, ignored);
        throw;
    }
}

QStringList clsCompanyFiles::DeleteBackup(const QString& backupFolder)
{
    QStringList failed;
    const QDir folder(backupFolder);
    if (QFileInfo::exists(folder.filePath(kSafetyCopy)) && !QFile::remove(folder.filePath(kSafetyCopy)))
        failed << folder.filePath(kSafetyCopy);
    removeDatabaseFiles(folder.filePath(kDatabase), failed);
    // What a copy cut short (the program killed half-way) left.
    removeDatabaseFiles(folder.filePath(kDatabase + QStringLiteral(".part")), failed);
    // A folder that still holds other files stays, with them.
    if (folder.isEmpty(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot))
        QDir().rmdir(backupFolder);
    return failed;
}

QStringList clsCompanyFiles::DeleteCompany(const QString& companyFolder)
{
    const QString dataFile = QDir(companyFolder).filePath(kDatabase);
    daoUtils::TakeSoleUse(dataFile, clsCompanyLocation::OfFolder(companyFolder).Key());
    QStringList failed;
    removeTree(QDir(companyFolder).absolutePath(), failed);
    return failed;
}

QString clsCompanyFiles::SuperUserStoredPassword(const QString& databaseFile, const QByteArray& key)
{
    dbConnection database;
    database.openReadOnly(databaseFile, key);
    return database
        .scalar(QStringLiteral("SELECT USER_PASSWORD FROM USER_MASTER WHERE CM1 = ? ORDER BY USER_CODE"),
                {clsUserMaster::SuperUser})
        .toString();
}

bool clsCompanyFiles::UsableDataDirectory(const QString& path)
{
    const QFileInfo info(path);
    if (path.trimmed().isEmpty() || !info.isDir())
        return false;
    // Permissions alone do not tell (a read-only mount): a file is made and removed.
    QTemporaryFile probe(QDir(info.absoluteFilePath()).filePath(QStringLiteral(".dovrane-XXXXXX")));
    return probe.open();
}
