/*
 * Judges company files and their folders, and writes files through to the disk. The checks that
 * return text give a message for the user, empty when nothing is wrong. WriteSynced and SyncFolder
 * return an errno value, 0 for success, which ThrowWriteFailure can turn into a dvError. Database
 * files are read through SQLite's own file layer, while the writing uses POSIX calls directly.
 */
#include "db/dbFileCheck.h"

#include "dvError.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <fcntl.h>
#include <unistd.h>
#include <cstddef>
#include <sqlite3.h>
#include <vector>
#include <cstring>

namespace dbFileCheck {

// The order matters: an empty file would pass the page test, since 0 is a multiple of any page
// size. When the first bytes cannot be read, FirstBytes returns an empty array and the last test
// does not apply.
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
    if (FirstBytes(filePath, 16) == QByteArray("SQLite format 3\0", 16))
        return QStringLiteral("is a plain SQLite file, not an encrypted company database");
    return QString();
}

// Reads through SQLite's file layer: with a plain open and close, POSIX would drop the locks this
// process holds on the file, those of an open database included. A file shorter than count gives
// an empty array, not a partial one.
QByteArray FirstBytes(const QString& filePath, int count)
{
    sqlite3_vfs* vfs = sqlite3_vfs_find(nullptr);
    if (!vfs || count <= 0)
        return QByteArray();
    // The name lives until the file is closed, as the file layer keeps it; the extra ends stand
    // for the parameters it may look for after a database file's name.
    QByteArray name = QFile::encodeName(QFileInfo(filePath).absoluteFilePath());
    name.append(3, '\0');
    // The file layer says how large its file object is; the added unit rounds up. With 16-byte
    // units, a size of 120 gives 7 + 1 units, 128 bytes.
    std::vector<std::max_align_t> space(std::size_t(vfs->szOsFile) / sizeof(std::max_align_t) + 1);
    auto* file = reinterpret_cast<sqlite3_file*>(space.data());
    int opened = 0;
    if (vfs->xOpen(vfs, name.constData(), file, SQLITE_OPEN_READONLY | SQLITE_OPEN_MAIN_DB, &opened) != SQLITE_OK) {
        // SQLite's file layer may set pMethods even when xOpen fails, and then the file still has
        // to be closed.
        if (file->pMethods)
            file->pMethods->xClose(file);
        return QByteArray();
    }
    QByteArray bytes(count, '\0');
    const int read = file->pMethods->xRead(file, bytes.data(), count, 0);
    file->pMethods->xClose(file);
    return read == SQLITE_OK ? bytes : QByteArray();
}

// The folder counts too, since SQLite creates its journal beside the database file.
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
    // Backslashes count as separators on every platform here, so a name ending in one, such as
    // Data\, has an empty last part and is refused as a folder.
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

// Returns 0 only once the bytes are written and synced. The file is emptied on opening and not
// removed on failure, so after an error it may hold part of the bytes.
int WriteSynced(const QString& file, const QByteArray& bytes)
{
    const int fd = ::open(QFile::encodeName(file).constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd < 0)
        return errno;
    int error = 0;
    // A write may take only part: after 10 of 25 bytes the next call sends the remaining 15. An
    // interrupted call is repeated, and a write of 0 bytes becomes EIO so that the loop ends.
    for (qsizetype done = 0; done < bytes.size() && !error;) {
        const ssize_t written = ::write(fd, bytes.constData() + done, size_t(bytes.size() - done));
        if (written > 0)
            done += written;
        else if (written == 0 || errno != EINTR)
            error = written == 0 ? EIO : errno;
    }
    if (!error && ::fsync(fd) != 0)
        error = errno;
    // The descriptor is closed even after a failure, but the first error is the one reported.
    if (::close(fd) != 0 && !error && errno != EINTR)
        error = errno;
    return error;
}

// Syncing a file does not secure its name in the folder; a file just created or renamed needs this
// as well to survive a power loss.
int SyncFolder(const QString& folder)
{
    const int fd = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return errno;
    const int error = ::fsync(fd) == 0 ? 0 : errno;
    ::close(fd);
    return error;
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
    // Here the name opens the sentence and needs a capital; in the disk-full message it stands in
    // the middle and keeps its case.
    if (!sentence.isEmpty())
        sentence[0] = sentence[0].toUpper();
    throw dvError(dvErr::DeviceIO,
                  QStringLiteral("%1 could not be written in the folder %2 (%3): nothing of it was kept.")
                      .arg(sentence, shown, QString::fromLocal8Bit(std::strerror(error))),
                  source);
}

} // namespace dbFileCheck
