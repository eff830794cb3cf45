#include "clsCompanyLocation.h"

#include "clsBackupFolder.h"
#include "db/dbConnection.h"
#include "db/dbKeyProvider.h"
#include "dvError.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QRegularExpression>
#include <map>

#include <fcntl.h>
#include <unistd.h>

bool clsCompanyLocation::LockedByAnother(const QString& path)
{
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return false;
    struct flock probe = {};
    probe.l_type = F_WRLCK;
    probe.l_whence = SEEK_SET;
    probe.l_start = 0;
    probe.l_len = 0; // the whole file
    const bool locked = ::fcntl(fd, F_GETLK, &probe) == 0 && probe.l_type != F_UNLCK;
    ::close(fd);
    return locked;
}

clsCompanyLocation clsCompanyLocation::OfFolder(const QString& companyFolder)
{
    return clsCompanyLocation(QDir(companyFolder).absolutePath());
}

clsCompanyLocation clsCompanyLocation::OfFile(const QString& file)
{
    return clsCompanyLocation(QFileInfo(file).absolutePath());
}

QString clsCompanyLocation::Code() const
{
    return QFileInfo(m_folder).fileName();
}

QString clsCompanyLocation::DatabaseFile() const
{
    return QDir(m_folder).filePath(QLatin1String(DatabaseName));
}

QString clsCompanyLocation::DataDirectory() const
{
    QDir folder(m_folder);
    folder.cdUp();
    return folder.absolutePath();
}

QByteArray clsCompanyLocation::Key() const
{
    return dbKeyProvider::key(DataDirectory());
}

QStringList clsCompanyLocation::RemoveLeftovers() const
{
    QStringList removed;
    const QDir folder(m_folder);
    if (!QFileInfo(DatabaseFile()).isFile())
        return removed;
    QStringList patterns;
    for (const char* scratch : {RestoreScratchName, CompactScratchName})
        patterns << QString::fromLatin1(scratch) << QString::fromLatin1(scratch) + QStringLiteral(".part*")
                 << QString::fromLatin1(scratch) + QStringLiteral("-*");
    for (const QString& name : folder.entryList(patterns, QDir::Files | QDir::Hidden | QDir::System)) {
        const QString path = folder.filePath(name);
        if (!LockedByAnother(path) && QFile::remove(path))
            removed << path;
    }
    removed << clsBackupFolder::RemoveCutShort(m_folder);
    removed << RemoveDeadArchiveFiles(m_folder);
    // The database works with a log beside it; a journal is what a change of that (a restore
    // taking sole use) left. Opened for writing, the database rolls it back; then it goes.
    const QString journal = DatabaseFile() + QStringLiteral("-journal");
    if (QFileInfo::exists(journal) && !LockedByAnother(DatabaseFile()) && !LockedByAnother(journal)) {
        try {
            dbConnection database;
            database.open(DatabaseFile(), Key(), false);
            database.close();
            if (!QFileInfo::exists(journal) || QFile::remove(journal))
                removed << journal;
        } catch (const dvError&) {
            // A file that does not open is told by whoever opens it next.
        }
    }
    return removed;
}

QStringList clsCompanyLocation::RemoveDeadArchiveFiles(const QString& folder, const QString& ownArchive)
{
    static const QRegularExpression scratch(
        QStringLiteral("^(.+\\.zip)(?:\\.([A-Za-z0-9]{6})|%1|%2)$")
            .arg(QRegularExpression::escape(QLatin1String(ArchiveScratchEnding)),
                 QRegularExpression::escape(QLatin1String(ArchiveLockEnding))),
        QRegularExpression::CaseInsensitiveOption);
    const QDir dir(folder);
    std::map<QString, QStringList> byArchive; // the archive's files other than its lock
    for (const QString& name : dir.entryList(QDir::Files | QDir::Hidden)) {
        const QRegularExpressionMatch match = scratch.match(name);
        if (!match.hasMatch())
            continue;
        QStringList& files = byArchive[match.captured(1)];
        if (!name.endsWith(QLatin1String(ArchiveLockEnding)))
            files << name;
    }
    QStringList removed;
    for (const auto& [archive, files] : byArchive) {
        if (archive == ownArchive) {
            // Our own scratch file is written over from its start.
            for (const QString& name : files)
                if (!name.endsWith(QLatin1String(ArchiveScratchEnding)) && QFile::remove(dir.filePath(name)))
                    removed << dir.filePath(name);
            continue;
        }
        const QString lockFile = dir.filePath(archive + QLatin1String(ArchiveLockEnding));
        const bool locked = QFileInfo::exists(lockFile);
        QLockFile lock(lockFile);
        lock.setStaleLockTime(0); // only a writer that is no longer running gives its lock up
        if (!lock.tryLock(0))
            continue;
        for (const QString& name : files)
            if (QFile::remove(dir.filePath(name)))
                removed << dir.filePath(name);
        // Let go, the lock file goes.
        lock.unlock();
        if (locked && !QFileInfo::exists(lockFile))
            removed << lockFile;
    }
    return removed;
}

QString clsCompanyLocation::LeftoversNotice(const QStringList& removed) const
{
    QStringList names;
    for (const QString& path : removed)
        names << QDir(m_folder).relativeFilePath(path);
    return QStringLiteral("A restore, a backup or a compaction of the company in %1 was cut short (the program was "
                          "stopped during it). What it left was put right or removed, and the company is as it was "
                          "before it:\r\n%2")
        .arg(QDir::toNativeSeparators(m_folder), names.join(QStringLiteral("\r\n")));
}
