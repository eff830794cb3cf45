#include "db/dbKeyProvider.h"
#include "dvError.h"
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QMutex>
#include <QMutexLocker>
#include <openssl/rand.h>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

QMutex g_mutex;
QHash<QString, QByteArray>& cache()
{
    static QHash<QString, QByteArray> keys;
    return keys;
}

// Letters and digits only, so the key survives any text it is written through.
constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
constexpr int kAlphabetSize = sizeof(kAlphabet) - 1;

bool isValidKey(const QByteArray& key)
{
    if (key.size() != dbKeyProvider::KeyLength)
        return false;
    for (char c : key)
        if (c < 0x21 || c > 0x7e)
            return false;
    return true;
}

QByteArray generateKey()
{
    QByteArray key;
    while (key.size() < dbKeyProvider::KeyLength) {
        unsigned char buffer[32];
        if (RAND_bytes(buffer, sizeof buffer) != 1)
            throw dvError(dvErr::PathFileAccess, QStringLiteral("The random number source failed."),
                          QStringLiteral("dbKeyProvider"));
        // Rejection sampling keeps every character equally likely.
        for (unsigned char b : buffer) {
            if (b >= 256 - 256 % kAlphabetSize)
                continue;
            key.append(kAlphabet[b % kAlphabetSize]);
            if (key.size() == dbKeyProvider::KeyLength)
                break;
        }
    }
    return key;
}

[[noreturn]] void fileFailure(const QString& file, const QString& what)
{
    throw dvError(dvErr::PathFileAccess, QStringLiteral("The database key file %1 %2.").arg(file, what),
                  QStringLiteral("dbKeyProvider"));
}

QByteArray readKeyFile(const QString& file)
{
    QFile f(file);
    if (!f.open(QIODevice::ReadOnly))
        fileFailure(file, QStringLiteral("cannot be read"));
    const QByteArray key = f.read(dbKeyProvider::KeyLength + 2).trimmed();
    if (!isValidKey(key))
        fileFailure(file, QStringLiteral("does not hold a valid key"));
    return key;
}

QByteArray createKeyFile(const QString& file)
{
    const QByteArray key = generateKey();
    const QByteArray native = QFile::encodeName(file);
    // O_EXCL: when another program creates the file at the same moment, its key wins.
    const int fd = ::open(native.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fd < 0) {
        if (errno == EEXIST)
            return readKeyFile(file);
        fileFailure(file, QStringLiteral("cannot be created"));
    }
    const bool written = ::write(fd, key.constData(), key.size()) == key.size() && ::fsync(fd) == 0;
    ::close(fd);
    if (!written) {
        ::unlink(native.constData());
        fileFailure(file, QStringLiteral("cannot be written"));
    }
    return key;
}

} // namespace

QString dbKeyProvider::keyFile(const QString& dataDirectory)
{
    return QDir(dataDirectory).filePath(QString::fromLatin1(KeyFileName));
}

QByteArray dbKeyProvider::key(const QString& dataDirectory)
{
    const QString dir = QFileInfo(dataDirectory).absoluteFilePath();
    QMutexLocker lock(&g_mutex);
    auto found = cache().constFind(dir);
    if (found != cache().constEnd())
        return found.value();
    if (!QDir().mkpath(dir))
        fileFailure(keyFile(dir), QStringLiteral("cannot be created: the data directory cannot be made"));
    const QString file = keyFile(dir);
    const QByteArray key = QFileInfo::exists(file) ? readKeyFile(file) : createKeyFile(file);
    cache().insert(dir, key);
    return key;
}

void dbKeyProvider::forget()
{
    QMutexLocker lock(&g_mutex);
    cache().clear();
}
