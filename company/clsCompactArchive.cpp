#include "clsCompactArchive.h"

#include "dvError.h"

#include <QDir>
#include <QFile>
#include <QLockFile>
#include <QRegularExpression>
#include <QFileInfo>

#include <algorithm>
#include <cstring>
#include <exception>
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

} // namespace

namespace {

// libzip's scratch file of an archive: the archive's name and six more characters.
bool IsScratchOf(const QString& name, QString& archive)
{
    static const QRegularExpression scratch(QStringLiteral("^(.+\\.zip)\\.[A-Za-z0-9]{6}$"),
                                            QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch match = scratch.match(name);
    if (!match.hasMatch())
        return false;
    archive = match.captured(1);
    return true;
}

// Removes the scratch files that writers killed half-way left beside the archives of a folder:
// those of the archive whose lock the caller holds, and of any whose lock no running program
// holds.
void RemoveDeadScratch(const QDir& folder, const QString& ownArchive)
{
    for (const QString& name : folder.entryList(QDir::Files | QDir::Hidden)) {
        QString archive;
        if (!IsScratchOf(name, archive))
            continue;
        if (archive == ownArchive) {
            QFile::remove(folder.filePath(name));
            continue;
        }
        QLockFile lock(folder.filePath(archive + QStringLiteral(".lock")));
        lock.setStaleLockTime(0); // only a writer that is no longer running gives its lock up
        if (lock.tryLock(0))
            QFile::remove(folder.filePath(name));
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
    if (!lock.tryLock(0))
        throw dvError(dvErr::PermissionDenied,
                      QStringLiteral("%1 is being written by another copy of Dovrane right now.").arg(path), kSource);
    RemoveDeadScratch(folder, QFileInfo(path).fileName());
    int code = 0;
    zip_t* archive = zip_open(QFile::encodeName(path).constData(), ZIP_CREATE | ZIP_TRUNCATE, &code);
    if (!archive) {
        zip_error_t error;
        zip_error_init_with_code(&error, code);
        const QString why = QString::fromUtf8(zip_error_strerror(&error));
        zip_error_fini(&error);
        throw dvError(dvErr::PathFileAccess, QStringLiteral("%1 cannot be written: %2").arg(path, why), kSource);
    }
    EntryStream stream;
    stream.produce = &produce;
    zip_error_init(&stream.error);
    const auto fail = [&](const QString& why) {
        zip_discard(archive);
        zip_error_fini(&stream.error);
        if (stream.failure)
            std::rethrow_exception(stream.failure);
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
    // libzip writes a scratch file beside the archive and renames it into place when it closes.
    if (zip_close(archive) < 0)
        fail(QString::fromUtf8(zip_strerror(archive)));
    zip_error_fini(&stream.error);
    QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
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
