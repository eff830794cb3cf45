/*
 * Finds, checks or creates the key text of a data directory, caches it in SQLCipher's form per
 * absolute path, and keeps server passwords in a second file sealed under a digest of that key.
 * Control for a key runs from the cache to the key file, and to a new file only where no company
 * folder is found. The password functions go through the same key lookup, hash its text, then read
 * or rewrite the passwords file line by line. One mutex covers the cache and both files, so the
 * seal key has to be obtained before that mutex is taken. Failures to read, create or write leave
 * as dvError with one common source.
 */
#include "db/dbKeyProvider.h"
#include "dvError.h"
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QMutex>
#include <QMutexLocker>
#include <QRegularExpression>
#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/sha.h>
#include <openssl/rand.h>
#include <cctype>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// OpenSSL, which SQLCipher starts at the first key, would set an exit handler of its own then
// that frees its locks and tables. Whatever closes a company later in the process's exit (a
// static that holds one, an exit handler set before that first key) would then encrypt its last
// pages with a freed library, and the log copier, joined by that close, crashes inside a page's
// HMAC. Started here, as this library loads and before anything keys a database, OpenSSL sets no
// such handler: its memory goes with the process, after the last close.
[[maybe_unused]] const bool g_cryptoKeptToTheEnd = OPENSSL_init_crypto(OPENSSL_INIT_NO_ATEXIT, nullptr) == 1;

// Guards the key cache and the reading and rewriting of both files within this process. It is not
// recursive: code that holds it must not call key() or keyText(), which would wait on themselves.
QMutex g_mutex;
QHash<QString, QByteArray>& cache()
{
    // Built on first use, so a static of another source file that asks for a key during start-up
    // finds the table ready. Callers hold g_mutex while they touch it.
    static QHash<QString, QByteArray> keys;
    return keys;
}

// The form a key file is read in: 64 hex digits (a raw key) or, from older data
// directories, 14 printable characters (a passphrase SQLCipher derives its key from).
bool isRawKeyText(const QByteArray& text)
{
    if (text.size() != dbKeyProvider::RawKeyHexDigits)
        return false;
    // Both letter cases pass and the text is kept as written. The password seal hashes this text,
    // so rewriting a key file in the other case would leave the sealed passwords unopenable.
    for (char c : text)
        if (!std::isxdigit(static_cast<unsigned char>(c)))
            return false;
    return true;
}

bool isPassphrase(const QByteArray& text)
{
    if (text.size() != dbKeyProvider::PassphraseLength)
        return false;
    // Space is excluded, which is why trimming the file text cannot shorten a valid passphrase.
    // Bytes from 0x80 up fail whether char is signed (below 0x21) or unsigned (above 0x7e).
    for (char c : text)
        if (c < 0x21 || c > 0x7e)
            return false;
    return true;
}

QByteArray sqlcipherKey(const QByteArray& fileText)
{
    // The quotes and the leading x make SQLCipher take the digits as the key itself: 64 digits
    // become 67 characters. keyText() undoes exactly this wrapping.
    return isRawKeyText(fileText) ? "x'" + fileText + "'" : fileText;
}

QByteArray generateKeyText()
{
    unsigned char bytes[dbKeyProvider::RawKeyHexDigits / 2];
    // Anything but 1 means the buffer may not be random, so no key is made from it.
    if (RAND_bytes(bytes, sizeof bytes) != 1)
        throw dvError(dvErr::PathFileAccess, QStringLiteral("The random number source failed."),
                      QString::fromLatin1(dbKeyProvider::FailureSource));
    const QByteArray text = QByteArray(reinterpret_cast<const char*>(bytes), sizeof bytes).toHex();
    // A plain memset on a buffer that is about to go out of scope may be optimised away; this call
    // is not.
    OPENSSL_cleanse(bytes, sizeof bytes);
    return text;
}

[[noreturn]] void fileFailure(const QString& file, const QString& what)
{
    throw dvError(dvErr::PathFileAccess, QStringLiteral("The database key file %1 %2.").arg(file, what),
                  QString::fromLatin1(dbKeyProvider::FailureSource));
}

// A key file that is there but gives no key: the companies beside it open with their own key
// only, so the user is told what to put back.
[[noreturn]] void keyFailure(const QString& file, const QString& what)
{
    // `what` is put in the middle of a sentence, so callers pass a bare predicate such as "cannot
    // be read", with no capital and no full stop.
    fileFailure(QDir::toNativeSeparators(file),
                QStringLiteral("%1, so no company of the data folder %2 can be opened. Nothing was changed. Put back "
                               "the %3 kept with the backup of this data folder")
                    .arg(what, QDir::toNativeSeparators(QFileInfo(file).absolutePath()),
                         QString::fromLatin1(dbKeyProvider::KeyFileName)));
}

QByteArray readKeyFile(const QString& file)
{
    QFile f(file);
    if (!f.open(QIODevice::ReadOnly))
        keyFailure(file, QStringLiteral("cannot be read"));
    // The 8 spare bytes leave room for a line ending or blanks around the 64 digits. They also
    // expose a file that is too long: 70 digits are read as 70 and refused, not cut to a key that
    // looks valid.
    const QByteArray text = f.read(dbKeyProvider::RawKeyHexDigits + 8).trimmed();
    if (!isRawKeyText(text) && !isPassphrase(text))
        keyFailure(file, QStringLiteral("does not hold a valid key (it is damaged or cut short)"));
    return sqlcipherKey(text);
}

QByteArray createKeyFile(const QString& file)
{
    const QByteArray text = generateKeyText();
    const QByteArray native = QFile::encodeName(file);
    // O_EXCL: when another program creates the file at the same moment, its key wins.
    const int fd = ::open(native.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    // errno is looked at before any other call can overwrite it.
    if (fd < 0) {
        if (errno == EEXIST)
            return readKeyFile(file);
        fileFailure(file, QStringLiteral("cannot be created"));
    }
    // A short write counts as a failure. The fsync comes before the key is returned, so no
    // database gets encrypted with a key that a power cut could still take away.
    const bool written = ::write(fd, text.constData(), text.size()) == text.size() && ::fsync(fd) == 0;
    ::close(fd);
    // A cut-short file left behind would be found by the next call and refused as damaged; with it
    // removed, that call can create a key again.
    if (!written) {
        ::unlink(native.constData());
        fileFailure(file, QStringLiteral("cannot be written"));
    }
    return sqlcipherKey(text);
}

// The key that seals the server passwords of a data directory: derived from its database key,
// never the key itself.
QByteArray passwordSealKey(const QString& dataDirectory)
{
    // The fixed first line sets this digest apart from a plain hash of the key text. Changing it,
    // or the key text, makes every password sealed so far unopenable.
    QByteArray material = QByteArrayLiteral("Dovrane server passwords\n") + dbKeyProvider::keyText(dataDirectory);
    // SHA-256 gives 32 bytes, the exact key length AES-256 takes in seal() and unseal().
    QByteArray digest(SHA256_DIGEST_LENGTH, '\0');
    SHA256(reinterpret_cast<const unsigned char*>(material.constData()), size_t(material.size()),
           reinterpret_cast<unsigned char*>(digest.data()));
    OPENSSL_cleanse(material.data(), size_t(material.size()));
    return digest;
}

// The nonce and tag sizes are part of the stored layout, and seal() and unseal() both compute
// their offsets from them. 12 bytes is also the nonce length GCM uses when none is set.
constexpr int kNonceBytes = 12;
constexpr int kTagBytes = 16;

[[noreturn]] void passwordsFailure(const QString& file, const QString& what)
{
    throw dvError(dvErr::PathFileAccess,
                  QStringLiteral("The server passwords file %1 %2.").arg(QDir::toNativeSeparators(file), what),
                  QString::fromLatin1(dbKeyProvider::FailureSource));
}

// nonce | sealed text | tag, the server's name bound in as what the seal covers.
QByteArray seal(const QByteArray& key, const QByteArray& server, const QByteArray& password)
{
    // GCM adds no padding, so the sealed text is as long as the password: 10 bytes give 12 + 10 +
    // 16 = 38.
    QByteArray out(kNonceBytes + password.size() + kTagBytes, '\0');
    auto* bytes = reinterpret_cast<unsigned char*>(out.data());
    // Each seal draws a new nonce, even for the same password, because repeating one under the
    // same key breaks GCM's protection.
    if (RAND_bytes(bytes, kNonceBytes) != 1)
        throw dvError(dvErr::PathFileAccess, QStringLiteral("The random number source failed."),
                      QString::fromLatin1(dbKeyProvider::FailureSource));
    EVP_CIPHER_CTX* ctx = EVP_CIPHER_CTX_new();
    int n = 0;
    // The order is fixed: key and nonce, then the server's name with a null output (authenticated
    // but not stored), then the password, then the final step, after which the tag can be read.
    // The chain stops at the first failure, a null context included.
    bool ok = ctx && EVP_EncryptInit_ex(ctx, EVP_aes_256_gcm(), nullptr,
                                        reinterpret_cast<const unsigned char*>(key.constData()), bytes) == 1
              && EVP_EncryptUpdate(ctx, nullptr, &n, reinterpret_cast<const unsigned char*>(server.constData()),
                                   int(server.size())) == 1
              && EVP_EncryptUpdate(ctx, bytes + kNonceBytes, &n,
                                   reinterpret_cast<const unsigned char*>(password.constData()),
                                   int(password.size())) == 1
              && EVP_EncryptFinal_ex(ctx, bytes + kNonceBytes + n, &n) == 1
              && EVP_CIPHER_CTX_ctrl(ctx, EVP_CTRL_GCM_GET_TAG, kTagBytes,
                                     bytes + kNonceBytes + password.size()) == 1;
    EVP_CIPHER_CTX_free(ctx);
    if (!ok)
        throw dvError(dvErr::PathFileAccess, QStringLiteral("A server password could not be sealed."),
                      QString::fromLatin1(dbKeyProvider::FailureSource));
    return out;
}

// The password, or false when the seal does not open with the key.
bool unseal(const QByteArray& key, const QByteArray& server, const QByteArray& sealed, QByteArray& password)
{
    // The shortest valid entry is 28 bytes, nonce and tag around an empty text. Refusing less
    // keeps the length below from going negative.
    if (sealed.size() < kNonceBytes + kTagBytes)
        return false;
    const auto* bytes = reinterpret_cast<const unsigned char*>(sealed.constData());
    const int length = int(sealed.size()) - kNonceBytes - kTagBytes;
    password = QByteArray(length, '\0');
    EVP_CIPHER_CTX* ctx = EVP_CIPHER_CTX_new();
    int n = 0;
    // A copy, since the control call takes a pointer to writable memory.
    QByteArray tag = sealed.right(kTagBytes);
    // The name must be fed in as it was when sealing, so an entry moved to another server's line
    // does not open. The tag is set before the final step, which is the one that compares it.
    bool ok = ctx && EVP_DecryptInit_ex(ctx, EVP_aes_256_gcm(), nullptr,
                                        reinterpret_cast<const unsigned char*>(key.constData()), bytes) == 1
              && EVP_DecryptUpdate(ctx, nullptr, &n, reinterpret_cast<const unsigned char*>(server.constData()),
                                   int(server.size())) == 1
              && EVP_DecryptUpdate(ctx, reinterpret_cast<unsigned char*>(password.data()), &n, bytes + kNonceBytes,
                                   length) == 1
              && EVP_CIPHER_CTX_ctrl(ctx, EVP_CTRL_GCM_SET_TAG, kTagBytes, tag.data()) == 1
              && EVP_DecryptFinal_ex(ctx, reinterpret_cast<unsigned char*>(password.data()) + n, &n) == 1;
    EVP_CIPHER_CTX_free(ctx);
    // The decrypted bytes are already in the buffer before the tag is checked. On a mismatch they
    // are wiped and dropped, so a caller never receives unverified text.
    if (!ok) {
        OPENSSL_cleanse(password.data(), size_t(password.size()));
        password.clear();
    }
    return ok;
}

// The lines of the passwords file: the server's name (hex) and its sealed password (base64).
QList<std::pair<QByteArray, QByteArray>> readPasswords(const QString& file)
{
    QList<std::pair<QByteArray, QByteArray>> entries;
    QFile f(file);
    // No file simply means no password has been kept yet, and is not an error.
    if (!f.exists())
        return entries;
    if (!f.open(QIODevice::ReadOnly))
        passwordsFailure(file, QStringLiteral("cannot be read"));
    for (const QByteArray& line : f.readAll().split('\n')) {
        const QByteArray trimmed = line.trimmed();
        // The newline that ends the last entry leaves an empty piece after the split.
        if (trimmed.isEmpty())
            continue;
        const QList<QByteArray> parts = trimmed.split(' ');
        // Hex and base64 contain neither blanks nor newlines, so a server name with spaces still
        // gives exactly two parts.
        if (parts.size() != 2)
            passwordsFailure(file, QStringLiteral("is damaged"));
        entries.append({QByteArray::fromHex(parts[0]), QByteArray::fromBase64(parts[1])});
    }
    return entries;
}

} // namespace

void dbKeyProvider::keepServerPassword(const QString& dataDirectory, const QString& server, const QByteArray& password)
{
    // Taken before the lock, because it goes through key(), which locks the same mutex.
    const QByteArray key = passwordSealKey(dataDirectory);
    const QString file = QDir(dataDirectory).filePath(QString::fromLatin1(ServerPasswordsFileName));
    const QByteArray name = server.toUtf8();
    // Held from the read to the rename, so two threads keeping passwords at once cannot drop each
    // other's entry.
    QMutexLocker lock(&g_mutex);
    QByteArray text;
    // Other servers' entries are carried over still sealed. The entry of this name is left out, so
    // replacing a password never leaves two lines for one server. A damaged file throws here,
    // before anything is written.
    for (const auto& [other, sealed] : readPasswords(file))
        if (other != name)
            text += other.toHex() + ' ' + sealed.toBase64() + '\n';
    if (!password.isEmpty())
        text += name.toHex() + ' ' + seal(key, name, password).toBase64() + '\n';
    // Written whole beside the file, readable only by its owner, then put in its place.
    const QByteArray part = QFile::encodeName(file + QStringLiteral(".part"));
    const int fd = ::open(part.constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd < 0)
        passwordsFailure(file, QStringLiteral("cannot be written"));
    // The mode given to open applies only when the file is created, so a leftover part file with
    // wider permissions is narrowed before the passwords go in.
    const bool written = ::fchmod(fd, 0600) == 0 && ::write(fd, text.constData(), text.size()) == text.size()
                         && ::fsync(fd) == 0;
    ::close(fd);
    // The rename replaces the old file in one step within the same folder: until it succeeds, the
    // earlier passwords stay complete.
    if (!written || ::rename(part.constData(), QFile::encodeName(file).constData()) != 0) {
        ::unlink(part.constData());
        passwordsFailure(file, QStringLiteral("cannot be written"));
    }
}

QByteArray dbKeyProvider::serverPassword(const QString& dataDirectory, const QString& server)
{
    const QString file = QDir(dataDirectory).filePath(QString::fromLatin1(ServerPasswordsFileName));
    // Checked before the key is asked for, so looking up a password where none was kept creates
    // neither a folder nor a key file.
    if (!QFileInfo::exists(file))
        return {};
    const QByteArray key = passwordSealKey(dataDirectory);
    const QByteArray name = server.toUtf8();
    QMutexLocker lock(&g_mutex);
    for (const auto& [other, sealed] : readPasswords(file)) {
        if (other != name)
            continue;
        QByteArray password;
        // A failed seal is reported and not returned as empty, which callers would read as "none
        // kept".
        if (!unseal(key, name, sealed, password))
            passwordsFailure(file, QStringLiteral("does not open with the key of its data folder (it is damaged, "
                                                  "or the key was changed): give the server's password again"));
        return password;
    }
    return {};
}

QString dbKeyProvider::keyFile(const QString& dataDirectory)
{
    return QDir(dataDirectory).filePath(QString::fromLatin1(KeyFileName));
}

QByteArray dbKeyProvider::key(const QString& dataDirectory)
{
    // Relative and absolute spellings of a folder share one cache entry this way, and a later
    // change of the working directory does not mix folders up.
    const QString dir = QFileInfo(dataDirectory).absoluteFilePath();
    // Held through reading or creating the file, so threads asking for a new folder's key at the
    // same time make one key and all get it.
    QMutexLocker lock(&g_mutex);
    auto found = cache().constFind(dir);
    if (found != cache().constEnd())
        return found.value();
    if (!QDir().mkpath(dir))
        fileFailure(keyFile(dir), QStringLiteral("cannot be created: the data directory cannot be made"));
    const QString file = keyFile(dir);
    // Tested before createKeyFile() can run. holdsCompanies() takes no lock, so it may be called
    // while this one is held.
    if (!QFileInfo::exists(file) && holdsCompanies(dir))
        throw dvError(dvErr::FileNotFound,
                      QStringLiteral("The database key file %1 is missing. The data folder %2 holds company databases "
                                     "that only their own key opens, so no new key was made and nothing was changed. "
                                     "Put back the %3 kept with the backup of this data folder.")
                          .arg(QDir::toNativeSeparators(file), QDir::toNativeSeparators(dir),
                               QString::fromLatin1(KeyFileName)),
                      QString::fromLatin1(dbKeyProvider::FailureSource));
    const QByteArray key = QFileInfo::exists(file) ? readKeyFile(file) : createKeyFile(file);
    // Reached only with a valid key. After a failure nothing is cached, so a key file put back is
    // picked up by the next call without a restart.
    cache().insert(dir, key);
    return key;
}

QByteArray dbKeyProvider::keyText(const QString& dataDirectory)
{
    const QByteArray sqlcipher = key(dataDirectory);
    // For a raw key of 67 characters, 2 are skipped and 67 - 3 = 64 are taken, which are the
    // digits as the file holds them.
    if (sqlcipher.startsWith("x'") && sqlcipher.endsWith('\''))
        return sqlcipher.mid(2, sqlcipher.size() - 3);
    return sqlcipher;
}

QString dbKeyProvider::dataDirectoryOf(const QString& databaseFile)
{
    // The first step gives the company folder and cdUp() its parent: /data/Comp0001/Data.db leads
    // to /data.
    QDir folder = QFileInfo(databaseFile).absoluteDir();
    folder.cdUp();
    return folder.absolutePath();
}

bool dbKeyProvider::holdsCompanies(const QString& dataDirectory)
{
    // Any number of digits and either case match, such as Comp0001 or COMP12, while "comp" or
    // "Company1" do not.
    static const QRegularExpression companyFolder(QStringLiteral("^comp\\d+$"),
                                                  QRegularExpression::CaseInsensitiveOption);
    const QDir dir(dataDirectory);
    // Hidden folders count too, since overlooking a company here would let key() make a new key
    // beside it. A directory that does not exist lists nothing and gives false.
    for (const QString& name : dir.entryList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden)) {
        if (!companyFolder.match(name).hasMatch())
            continue;
        const QDir company(dir.filePath(name));
        // Data.bak alone is a company caught half-way through a compaction; Server.ini names a
        // company on a server, whose password the key seals.
        if (QFileInfo::exists(company.filePath(QStringLiteral("Data.db")))
            || QFileInfo::exists(company.filePath(QStringLiteral("Data.bak")))
            || QFileInfo::exists(company.filePath(QStringLiteral("Server.ini"))))
            return true;
    }
    return false;
}

QString dbKeyProvider::mismatchText(const QString& databaseFile)
{
    const QString dir = dataDirectoryOf(databaseFile);
    const QString file = keyFile(dir);
    // Without a key file there is nothing to call mismatched, and the caller gets an empty text.
    // The key itself is not read here and no lock is taken.
    if (!QFileInfo::exists(file))
        return QString();
    return QStringLiteral("The database key file %1 does not match the company database %2 in the data folder %3 "
                          "(or the database is damaged). Nothing was changed. Put back the %4 kept with the backup "
                          "of this data folder.")
        .arg(QDir::toNativeSeparators(file), QDir::toNativeSeparators(QFileInfo(databaseFile).absoluteFilePath()),
             QDir::toNativeSeparators(dir), QString::fromLatin1(KeyFileName));
}

void dbKeyProvider::forget()
{
    // The next key() for a folder goes back to its file. Keys already handed out are copies and
    // stay as they are.
    QMutexLocker lock(&g_mutex);
    cache().clear();
}
