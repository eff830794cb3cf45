/*
 * Turns a clear password into a text of salt and derived key, and compares a typed password with
 * such a text or with an older clear value. Both directions use deriveKey with the count from
 * CurrentIterations. That count is not part of the stored text, so a changed count makes keys that
 * match none of those stored before.
 */
#include "modPassword.h"

#include "clsError.h"
#include "dvError.h"

#include <QByteArray>
#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/rand.h>

namespace {

constexpr int kSaltBytes = 12;
constexpr int kKeyBytes = 16;
// 1 + 16 + 1 + 22 = 40: 12 bytes fill 16 Base64 characters exactly, and 16 bytes give 22 once the
// two padding signs are left out.
constexpr int kFormLength = 40;
constexpr int kSaltTextLength = 16;

int g_testIterations = 0;

QByteArray deriveKey(const QString& password, const QByteArray& salt)
{
    const QByteArray bytes = password.toUtf8();
    QByteArray key(kKeyBytes, '\0');
    const int done = PKCS5_PBKDF2_HMAC(bytes.constData(), int(bytes.size()),
                                       reinterpret_cast<const unsigned char*>(salt.constData()), int(salt.size()),
                                       modPassword::CurrentIterations(), EVP_sha256(), kKeyBytes,
                                       reinterpret_cast<unsigned char*>(key.data()));
    // OpenSSL returns 1 for success; without this test the zero-filled key would go on as if it
    // were real.
    if (done != 1)
        throw dvError(clsError::InternalError, QStringLiteral("The password could not be hashed"),
                      QStringLiteral("modPassword"));
    return key;
}

bool sameBytes(const QByteArray& a, const QByteArray& b)
{
    return a.size() == b.size() && CRYPTO_memcmp(a.constData(), b.constData(), size_t(a.size())) == 0;
}

} // namespace

bool IsPasswordHash(const QString& strStored)
{
    return strStored.size() == kFormLength && strStored.at(0) == QLatin1Char('$')
        && strStored.at(kSaltTextLength + 1) == QLatin1Char('$');
}

QString HashPassword(const QString& strPassword)
{
    // A hash form read from a record and saved again stays as it is; hashed once more, it would no
    // longer match the password.
    if (strPassword.isEmpty() || IsPasswordHash(strPassword))
        return strPassword;
    QByteArray salt(kSaltBytes, '\0');
    if (RAND_bytes(reinterpret_cast<unsigned char*>(salt.data()), kSaltBytes) != 1)
        throw dvError(clsError::InternalError, QStringLiteral("No secure random bytes for the password salt"),
                      QStringLiteral("modPassword"));
    const QByteArray key = deriveKey(strPassword, salt);
    return QLatin1Char('$') + QString::fromLatin1(salt.toBase64()) + QLatin1Char('$')
        + QString::fromLatin1(key.toBase64(QByteArray::OmitTrailingEquals));
}

bool PasswordMatches(const QString& strTyped, const QString& strStored)
{
    if (strStored.isEmpty())
        return strTyped.isEmpty();
    if (!IsPasswordHash(strStored)) {
        const QByteArray typed = strTyped.toUtf8();
        const QByteArray stored = strStored.toUtf8();
        return sameBytes(typed, stored);
    }
    if (strTyped.isEmpty())
        return false;
    const auto options = QByteArray::AbortOnBase64DecodingErrors;
    const auto salt = QByteArray::fromBase64Encoding(strStored.mid(1, kSaltTextLength).toLatin1(), options);
    const auto key = QByteArray::fromBase64Encoding(strStored.mid(kSaltTextLength + 2).toLatin1(), options);
    // IsPasswordHash looks at length and dollar signs alone, so broken Base64 is found here and
    // counts as no match.
    if (!salt || !key || salt.decoded.size() != kSaltBytes || key.decoded.size() != kKeyBytes)
        return false;
    return sameBytes(deriveKey(strTyped, salt.decoded), key.decoded);
}

namespace modPassword {

int CurrentIterations()
{
    return g_testIterations > 0 ? g_testIterations : Iterations;
}

void SetIterationsForTesting(int iterations)
{
    g_testIterations = iterations > 0 ? iterations : 0;
}

} // namespace modPassword
