#pragma once
#include <QByteArray>
#include <QString>

// The one source of the company database key. The key lives in the file Dovrane.key in the
// data directory (so it travels with the companies it opens), 14 printable characters,
// readable only by its owner, generated at random when missing. It is read once per data
// directory and never logged or shown.
class dbKeyProvider
{
public:
    static constexpr int KeyLength = 14;
    static constexpr const char* KeyFileName = "Dovrane.key";

    // The key of the data directory; creates the directory and the key file when missing.
    // Throws dvError when the file cannot be read or written or holds no valid key.
    static QByteArray key(const QString& dataDirectory);
    static QString keyFile(const QString& dataDirectory);
    // Drops the keys read so far (a test that deletes a data directory).
    static void forget();
};
