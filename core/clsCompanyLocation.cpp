#include "clsCompanyLocation.h"

#include "db/dbKeyProvider.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <fcntl.h>
#include <unistd.h>

namespace {

// Whether another program holds a lock on the file (SQLite locks a range near 1 GiB).
bool LockedByAnother(const QString& path)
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

} // namespace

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
    return removed;
}
