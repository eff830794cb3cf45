#include "clsCompactArchive.h"

#include "clsCompanyLocation.h"

#include "db/dbFileCheck.h"
#include "dvError.h"

#include <QDir>
#include <QFile>
#include <QLockFile>
#include <QRegularExpression>
#include <QFileInfo>
#include <QStorageInfo>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <exception>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <zip.h>

namespace {

const QString kSource = QStringLiteral("clsCompactArchive");

// The refusals of an archive that opens but is not one this installation wrote.
[[noreturn]] void refuse(const QString& path, const QString& why)
{
    throw dvError(dvErr::InvalidPropertyValue, QStringLiteral("%1 %2").arg(QFileInfo(path).fileName(), why), kSource);
}

// What libzip pulls the entry from while it compresses and encrypts it.
struct EntryStream
{
    const clsCompactArchive::Producer* produce = nullptr;
    QByteArray chunk;
    qsizetype position = 0;
    bool finished = false;
    std::exception_ptr failure;
    zip_error_t error;
};

zip_int64_t streamEntry(void* userdata, void* data, zip_uint64_t length, zip_source_cmd_t command)
{
    auto* stream = static_cast<EntryStream*>(userdata);
    switch (command) {
    case ZIP_SOURCE_OPEN:
    case ZIP_SOURCE_CLOSE:
    case ZIP_SOURCE_FREE:
        return 0;
    case ZIP_SOURCE_READ: {
        auto* out = static_cast<char*>(data);
        zip_uint64_t written = 0;
        try {
            while (written < length) {
                if (stream->position >= stream->chunk.size()) {
                    if (stream->finished)
                        break;
                    stream->position = 0;
                    stream->finished = !(*stream->produce)(stream->chunk);
                    continue;
                }
                const auto take = std::min<zip_uint64_t>(length - written, zip_uint64_t(stream->chunk.size() - stream->position));
                std::memcpy(out + written, stream->chunk.constData() + stream->position, take);
                written += take;
                stream->position += qsizetype(take);
            }
        } catch (...) {
            // Nothing may be thrown through libzip: kept, and thrown again once it has given up.
            stream->failure = std::current_exception();
            zip_error_set(&stream->error, ZIP_ER_INTERNAL, 0);
            return -1;
        }
        return zip_int64_t(written);
    }
    case ZIP_SOURCE_STAT: {
        // The size is not known before the end.
        auto* stat = static_cast<zip_stat_t*>(data);
        zip_stat_init(stat);
        return sizeof(*stat);
    }
    case ZIP_SOURCE_ERROR:
        return zip_error_to_data(&stream->error, data, length);
    case ZIP_SOURCE_SUPPORTS:
        return zip_source_make_command_bitmap(ZIP_SOURCE_OPEN, ZIP_SOURCE_READ, ZIP_SOURCE_CLOSE, ZIP_SOURCE_STAT,
                                              ZIP_SOURCE_ERROR, ZIP_SOURCE_FREE, -1);
    default:
        zip_error_set(&stream->error, ZIP_ER_OPNOTSUPP, 0);
        return -1;
    }
}

// An archive open for reading, closed when it leaves scope.
struct ReadArchive
{
    zip_t* archive = nullptr;
    zip_file_t* entry = nullptr;
    ~ReadArchive()
    {
        if (entry)
            zip_fclose(entry);
        if (archive)
            zip_discard(archive);
    }
};


QString archiveWhat(const QString& path)
{
    return QStringLiteral("the compact backup %1").arg(QFileInfo(path).fileName());
}

// The archive's own file, as libzip writes it: into the scratch file (readable by its owner only),
// renamed into place once it is whole and on the disk, so a failure leaves an older archive of the
// name as it was and no part of the new one.
struct ArchiveFile
{
    QString path;
    QString scratch;
    int fd = -1;
    int writeErrno = 0; // why the scratch file could not be written, for the user's message
    zip_error_t error;

    zip_int64_t fail(int zipError)
    {
        writeErrno = errno;
        zip_error_set(&error, zipError, writeErrno);
        return -1;
    }
    void closeScratch()
    {
        if (fd >= 0)
            ::close(fd);
        fd = -1;
    }
};

zip_int64_t writeArchive(void* userdata, void* data, zip_uint64_t length, zip_source_cmd_t command)
{
    auto* file = static_cast<ArchiveFile*>(userdata);
    switch (command) {
    case ZIP_SOURCE_STAT: {
        // Always a new archive: nothing of an older one is read.
        auto* stat = static_cast<zip_stat_t*>(data);
        zip_stat_init(stat);
        stat->size = 0;
        stat->valid |= ZIP_STAT_SIZE;
        return sizeof(*stat);
    }
    case ZIP_SOURCE_OPEN:
    case ZIP_SOURCE_CLOSE:
    case ZIP_SOURCE_READ:
    case ZIP_SOURCE_SEEK:
    case ZIP_SOURCE_TELL:
    case ZIP_SOURCE_ACCEPT_EMPTY:
        return 0;
    case ZIP_SOURCE_BEGIN_WRITE: {
        file->fd = ::open(QFile::encodeName(file->scratch).constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
        if (file->fd < 0)
            return file->fail(ZIP_ER_TMPOPEN);
        struct stat info;
        // A scratch file left by a killed writer keeps its mode: the archive is its owner's alone.
        if (::fstat(file->fd, &info) == 0 && S_ISREG(info.st_mode))
            ::fchmod(file->fd, 0600);
        return 0;
    }
    case ZIP_SOURCE_WRITE: {
        const char* from = static_cast<const char*>(data);
        zip_uint64_t done = 0;
        while (done < length) {
            const ssize_t wrote = ::write(file->fd, from + done, size_t(length - done));
            if (wrote < 0 && errno == EINTR)
                continue;
            if (wrote <= 0) {
                if (wrote == 0)
                    errno = ENOSPC;
                return file->fail(ZIP_ER_WRITE);
            }
            done += zip_uint64_t(wrote);
        }
        return zip_int64_t(done);
    }
    case ZIP_SOURCE_SEEK_WRITE: {
        const auto* args = ZIP_SOURCE_GET_ARGS(zip_source_args_seek_t, data, length, &file->error);
        if (!args)
            return -1;
        if (::lseek(file->fd, off_t(args->offset), args->whence) < 0)
            return file->fail(ZIP_ER_SEEK);
        return 0;
    }
    case ZIP_SOURCE_TELL_WRITE: {
        const off_t at = ::lseek(file->fd, 0, SEEK_CUR);
        if (at < 0)
            return file->fail(ZIP_ER_TELL);
        return zip_int64_t(at);
    }
    case ZIP_SOURCE_COMMIT_WRITE: {
        // A disk that fills late may say so only here.
        if (::fsync(file->fd) != 0) {
            const zip_int64_t failed = file->fail(ZIP_ER_WRITE);
            file->closeScratch();
            return failed;
        }
        const int closed = ::close(file->fd);
        file->fd = -1;
        if (closed != 0)
            return file->fail(ZIP_ER_WRITE);
        if (::rename(QFile::encodeName(file->scratch).constData(), QFile::encodeName(file->path).constData()) != 0)
            return file->fail(ZIP_ER_RENAME);
        return 0;
    }
    case ZIP_SOURCE_ROLLBACK_WRITE:
        file->closeScratch();
        ::unlink(QFile::encodeName(file->scratch).constData());
        return 0;
    case ZIP_SOURCE_REMOVE:
        if (::unlink(QFile::encodeName(file->path).constData()) != 0 && errno != ENOENT)
            return file->fail(ZIP_ER_REMOVE);
        return 0;
    case ZIP_SOURCE_FREE:
        file->closeScratch();
        return 0;
    case ZIP_SOURCE_ERROR:
        return zip_error_to_data(&file->error, data, length);
    case ZIP_SOURCE_SUPPORTS:
        return zip_source_make_command_bitmap(
            ZIP_SOURCE_OPEN, ZIP_SOURCE_READ, ZIP_SOURCE_CLOSE, ZIP_SOURCE_STAT, ZIP_SOURCE_ERROR, ZIP_SOURCE_FREE,
            ZIP_SOURCE_SEEK, ZIP_SOURCE_TELL, ZIP_SOURCE_SUPPORTS, ZIP_SOURCE_BEGIN_WRITE, ZIP_SOURCE_COMMIT_WRITE,
            ZIP_SOURCE_ROLLBACK_WRITE, ZIP_SOURCE_WRITE, ZIP_SOURCE_SEEK_WRITE, ZIP_SOURCE_TELL_WRITE,
            ZIP_SOURCE_REMOVE, ZIP_SOURCE_ACCEPT_EMPTY, -1);
    default:
        zip_error_set(&file->error, ZIP_ER_OPNOTSUPP, 0);
        return -1;
    }
}

} // namespace

void clsCompactArchive::Write(const QString& path, const QByteArray& password, const Producer& produce)
{
    // While it writes, the lock beside the archive tells other programs that its scratch file is
    // alive; a writer that was killed leaves its lock stale and its scratch file to the next one.
    const QDir folder = QFileInfo(path).absoluteDir();
    QLockFile lock(folder.filePath(QFileInfo(path).fileName() + QStringLiteral(".lock")));
    lock.setStaleLockTime(0);
    if (!lock.tryLock(0)) {
        if (lock.error() == QLockFile::LockFailedError)
            throw dvError(dvErr::PermissionDenied,
                          QStringLiteral("%1 is being written by another copy of Dovrane right now.").arg(path), kSource);
        // Not even the small lock file could be written: Qt keeps no errno, the disk tells.
        const QStorageInfo disk(folder.absolutePath());
        dbFileCheck::ThrowWriteFailure(folder.absolutePath(), archiveWhat(path),
                                       disk.isValid() && disk.bytesAvailable() < 64 * 1024 ? ENOSPC
                                       : lock.error() == QLockFile::PermissionError         ? EACCES
                                                                                            : EIO,
                                       kSource);
    }
    clsCompanyLocation::RemoveDeadArchiveFiles(folder.absolutePath(), QFileInfo(path).fileName());
    ArchiveFile file;
    file.path = path;
    file.scratch = path + QString::fromLatin1(clsCompanyLocation::ArchiveScratchEnding);
    zip_error_init(&file.error);
    zip_error_t openError;
    zip_error_init(&openError);
    zip_source_t* output = zip_source_function_create(writeArchive, &file, &openError);
    zip_t* archive = output ? zip_open_from_source(output, ZIP_CREATE | ZIP_TRUNCATE, &openError) : nullptr;
    if (!archive) {
        const QString why = QString::fromUtf8(zip_error_strerror(&openError));
        zip_error_fini(&openError);
        if (output)
            zip_source_free(output);
        zip_error_fini(&file.error);
        throw dvError(dvErr::PathFileAccess, QStringLiteral("%1 cannot be written: %2").arg(path, why), kSource);
    }
    zip_error_fini(&openError);
    EntryStream stream;
    stream.produce = &produce;
    zip_error_init(&stream.error);
    const auto fail = [&](const QString& why) {
        zip_discard(archive);
        zip_error_fini(&stream.error);
        zip_error_fini(&file.error);
        // Nothing of a failed archive stays: an older one of the name is as it was.
        QFile::remove(file.scratch);
        if (stream.failure)
            std::rethrow_exception(stream.failure);
        if (file.writeErrno != 0)
            dbFileCheck::ThrowWriteFailure(folder.absolutePath(), archiveWhat(path), file.writeErrno, kSource);
        throw dvError(dvErr::PathFileAccess, QStringLiteral("%1 cannot be written: %2").arg(path, why), kSource);
    };
    zip_source_t* source = zip_source_function(archive, streamEntry, &stream);
    if (!source)
        fail(QString::fromUtf8(zip_strerror(archive)));
    const zip_int64_t index = zip_file_add(archive, EntryName, source, ZIP_FL_OVERWRITE | ZIP_FL_ENC_UTF_8);
    if (index < 0) {
        zip_source_free(source);
        fail(QString::fromUtf8(zip_strerror(archive)));
    }
    // The fastest deflate: the text is highly repetitive and the archive is written while the
    // user waits.
    if (zip_set_file_compression(archive, zip_uint64_t(index), ZIP_CM_DEFLATE, 1) < 0 ||
        zip_file_set_encryption(archive, zip_uint64_t(index), ZIP_EM_AES_256, password.constData()) < 0)
        fail(QString::fromUtf8(zip_strerror(archive)));
    // The archive is written to its scratch file and renamed into place once it is whole.
    if (zip_close(archive) < 0)
        fail(QString::fromUtf8(zip_strerror(archive)));
    zip_error_fini(&stream.error);
    zip_error_fini(&file.error);
}

void clsCompactArchive::Read(const QString& path, const QByteArray& password, const Consumer& consume)
{
    if (!QFileInfo(path).isFile())
        throw dvError(dvErr::FileNotFound, QStringLiteral("File not found: %1").arg(path), kSource);
    ReadArchive read;
    int code = 0;
    read.archive = zip_open(QFile::encodeName(path).constData(), ZIP_RDONLY | ZIP_CHECKCONS, &code);
    if (!read.archive) {
        if (code == ZIP_ER_OPEN || code == ZIP_ER_READ)
            throw dvError(dvErr::PathFileAccess, QStringLiteral("%1 cannot be read.").arg(path), kSource);
        refuse(path, QStringLiteral("is no compact backup archive"));
    }
    zip_stat_t stat;
    if (zip_stat(read.archive, EntryName, 0, &stat) < 0)
        refuse(path, QStringLiteral("holds no compact backup (%1)").arg(QString::fromLatin1(EntryName)));
    if (!(stat.valid & ZIP_STAT_ENCRYPTION_METHOD) || stat.encryption_method != ZIP_EM_AES_256)
        refuse(path, QStringLiteral("is not encrypted with this installation's key"));
    read.entry = zip_fopen_encrypted(read.archive, EntryName, 0, password.constData());
    if (!read.entry) {
        if (zip_error_code_zip(zip_get_error(read.archive)) == ZIP_ER_WRONGPASSWD)
            refuse(path, QStringLiteral("was written with another installation's key"));
        refuse(path, QStringLiteral("cannot be opened: %1").arg(QString::fromUtf8(zip_strerror(read.archive))));
    }
    QByteArray buffer(256 * 1024, Qt::Uninitialized);
    for (;;) {
        const zip_int64_t got = zip_fread(read.entry, buffer.data(), zip_uint64_t(buffer.size()));
        if (got < 0)
            refuse(path, QStringLiteral("is damaged or was altered (%1)")
                             .arg(QString::fromUtf8(zip_file_strerror(read.entry))));
        if (got == 0)
            break;
        consume(buffer.constData(), qsizetype(got));
    }
    zip_file_t* entry = read.entry;
    read.entry = nullptr;
    if (const int closed = zip_fclose(entry); closed != 0) {
        zip_error_t error;
        zip_error_init_with_code(&error, closed);
        const QString why = QString::fromUtf8(zip_error_strerror(&error));
        zip_error_fini(&error);
        refuse(path, QStringLiteral("is damaged or was altered (%1)").arg(why));
    }
}
