#pragma once
#include <QString>

// Stored user passwords. A password is written only in its hash form
//
//     $ + salt (12 random bytes, Base64, 16 characters) + $ + key (22 characters)
//
// exactly 40 characters, the key being PBKDF2-HMAC-SHA-256 over the password's UTF-8 bytes
// and the salt, 16 bytes, Base64 without padding. Empty text means "no password". Any other
// stored value is a clear password left by an older database: it is still accepted and is
// replaced by its hash form the next time it is written.

// The value to store: empty for empty text, the value itself when it is already a hash form,
// otherwise a new hash form with a fresh salt.
QString HashPassword(const QString& strPassword);

// Whether a typed password is the stored one. An empty stored value matches only an empty
// typed text; keys are compared in constant time.
bool PasswordMatches(const QString& strTyped, const QString& strStored);

// Exactly 40 characters with a dollar sign at positions 1 and 18.
bool IsPasswordHash(const QString& strStored);

namespace modPassword {

// The one PBKDF2 iteration count of the program.
constexpr int Iterations = 600000;

// The count in use: Iterations, unless a test lowered it (hashing is slow on purpose).
int CurrentIterations();
// For tests only: 0 puts the program's count back.
void SetIterationsForTesting(int iterations);

} // namespace modPassword
