#include "db/dbFileCheck.h"

#include <QFile>
#include <QFileInfo>
#include <cerrno>

namespace dbFileCheck {

QString Damage(const QString& filePath)
{
    const QFileInfo info(filePath);
    if (!info.exists())
        return QStringLiteral("does not exist");
    if (!info.isFile())
        return QStringLiteral("is not a file");
    const qint64 size = info.size();
    if (size == 0)
        return QStringLiteral("is empty");
    if (size % PageSize != 0)
        return QStringLiteral("is cut short: its size (%1 bytes) is not a whole number of pages").arg(size);
    QFile file(filePath);
    if (file.open(QIODevice::ReadOnly) && file.read(16) == QByteArray("SQLite format 3\0", 16))
        return QStringLiteral("is a plain SQLite file, not an encrypted company database");
    return QString();
}

bool Writable(const QString& filePath)
{
    const QFileInfo file(filePath);
    return file.isWritable() && QFileInfo(file.absolutePath()).isWritable();
}

QString ReadOnlyNotice(const QString& filePath)
{
    const QFileInfo file(filePath);
    const QString folder = file.absolutePath();
    const QString locked = QFileInfo(folder).isWritable() ? file.absoluteFilePath() : folder;
    return QStringLiteral("The company can be read but not changed: %1 is read-only.").arg(locked);
}

QString DiskFullNotice(const QString& folder)
{
    return QStringLiteral("The disk holding the folder %1 is full: nothing was saved.\r\nFree some space on that "
                          "disk and try again.")
        .arg(folder);
}

bool DiskFullError(int error)
{
    return error == ENOSPC || error == EDQUOT;
}

} // namespace dbFileCheck
