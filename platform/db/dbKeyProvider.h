#pragma once
#include <QByteArray>
#include <QString>

// The one source of the company database key. The key lives in the file Dovrane.key in the
// data directory (so it travels with the companies it opens), readable only by its owner.
// A new key is 32 random bytes written as 64 hex digits and handed to SQLCipher in its raw
// form (x'...'), so opening a company derives nothing; a key file of the older form (14
// printable characters) keeps opening its companies as a passphrase. It is read once per
// data directory and never logged or shown.
//
// A key is made only for a data directory that holds no company database: with companies
// present, a missing key file is an error that writes nothing, since a new key would open
// none of them.
class dbKeyProvider
{
public:
    static constexpr int RawKeyHexDigits = 64;
    static constexpr int PassphraseLength = 14;
    static constexpr const char* KeyFileName = "Dovrane.key";
    // The source of every failure the provider throws: its description says what is wrong
    // with the key file and what to put back, and is what the user is shown.
    static constexpr const char* FailureSource = "dbKeyProvider";

    // The key of the data directory as SQLCipher takes it (sqlite3_key, ATTACH ... KEY):
    // x'<64 hex digits>' or the older passphrase. Creates the directory and the key file
    // when the directory holds no company. Throws dvError when the file cannot be read or
    // written, holds no valid key, or is missing beside existing companies.
    static QByteArray key(const QString& dataDirectory);
    static QString keyFile(const QString& dataDirectory);
    // The key as its file holds it (64 hex digits, or the older passphrase): the password of
    // the archives that carry company data outside the encrypted databases.
    static QByteArray keyText(const QString& dataDirectory);
    // The data directory of a company database file (the folder above its company folder).
    static QString dataDirectoryOf(const QString& databaseFile);
    // Whether the data directory holds a company (CompNNNN/Data.db or Data.bak, or a company on a
    // server: CompNNNN/Server.ini).
    static bool holdsCompanies(const QString& dataDirectory);
    // What to tell the user when the key of the data directory does not open databaseFile;
    // empty when the file does not sit in a data directory with a key file.
    static QString mismatchText(const QString& databaseFile);
    // Drops the keys read so far (a test that deletes a data directory).
    static void forget();

    // The passwords of the servers that hold companies of the data directory, kept beside its
    // key in the file Dovrane.servers (readable only by its owner), each sealed with the key
    // (AES-256-GCM): never in the clear, and a copy of the file opens nothing without the key.
    // `server` names the server, database and user the password signs in with.
    static constexpr const char* ServerPasswordsFileName = "Dovrane.servers";
    // Keeps (an empty password: forgets) the password of a server. Throws dvError when the
    // file cannot be written.
    static void keepServerPassword(const QString& dataDirectory, const QString& server, const QByteArray& password);
    // The password kept for a server; empty when none is kept (the server's own password file
    // then gives it). Throws dvError when the file is damaged or the key does not open it.
    static QByteArray serverPassword(const QString& dataDirectory, const QString& server);
};
