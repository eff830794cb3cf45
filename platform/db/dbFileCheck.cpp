#include "db/dbFileCheck.h"

#include "dvError.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <cstring>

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

QString NewFileRefusal(const QString& filePath)
{
    const QString name = filePath.trimmed();
    if (name.isEmpty())
        return QStringLiteral("no file name was given");
    const QFileInfo file(name);
    const QString last = QFileInfo(QString(name).replace(QLatin1Char('\\'), QLatin1Char('/'))).fileName();
    if (file.isDir() || last.isEmpty() || last == QLatin1String(".") || last == QLatin1String(".."))
        return QStringLiteral("it names a folder, not a file: give the file a name");
    const QFileInfo folder(file.absolutePath());
    if (!folder.exists())
        return QStringLiteral("the folder %1 does not exist").arg(QDir::toNativeSeparators(folder.absoluteFilePath()));
    if (!folder.isDir())
        return QStringLiteral("%1 is a file, not a folder").arg(QDir::toNativeSeparators(folder.absoluteFilePath()));
    if (file.exists() && !file.isWritable())
        return QStringLiteral("the file is read-only");
    if (!folder.isWritable())
        return QStringLiteral("the folder %1 cannot be written").arg(QDir::toNativeSeparators(folder.absoluteFilePath()));
    return QString();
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

void ThrowWriteFailure(const QString& folder, const QString& what, int error, const QString& source)
{
    const QString shown = QDir::toNativeSeparators(folder);
    if (DiskFullError(error))
        throw dvError(dvErr::DiskFull,
                      QStringLiteral("There is not enough free space on the disk that holds the folder %1: %2 was "
                                     "not written.\r\nFree some space on that disk and try again.")
                          .arg(shown, what),
                      source);
    QString sentence = what;
    if (!sentence.isEmpty())
        sentence[0] = sentence[0].toUpper();
    throw dvError(dvErr::DeviceIO,
                  QStringLiteral("%1 could not be written in the folder %2 (%3): nothing of it was kept.")
                      .arg(sentence, shown, QString::fromLocal8Bit(std::strerror(error))),
                  source);
}

} // namespace dbFileCheck
