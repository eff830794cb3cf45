#include "clsCompanyLocation.h"

#include "clsBackupFolder.h"
#include "db/dbConnection.h"
#include "db/dbKeyProvider.h"
#include "dvError.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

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
