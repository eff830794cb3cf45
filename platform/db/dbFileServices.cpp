/*
 * Copies, compacts, checks and takes over whole encrypted database files, telling failures as
 * dvError. Compaction, the target of a copy and the taking of sole use run on RawDatabase, a keyed
 * handle that closes with its scope, while CheckFile opens a dbConnection for reading and the copy
 * source and the damage check use a connection already open. Compact and TakeSoleUse both prove
 * sole use by leaving the write-ahead log before they go on. Compact also carries row counts from
 * the source across to the finished copy and compares them.
 */
#include "db/dbFileServices.h"

#include "db/dbConnection.h"
#include "db/dbFileCheck.h"
#include "dvError.h"

#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QList>
#include <QStringList>

#include <cerrno>

#include <sqlite3.h>

namespace {

const QString kSource = QStringLiteral("daoUtils");

// The engine's codes of a write to the file that failed (not of a read).
bool writeFailed(int extendedCode)
{
    // Compares the whole extended code, because the low byte is SQLITE_IOERR for reads and writes
    // alike: SQLITE_IOERR_WRITE is 778, that is 10 + 3 * 256.
    return extendedCode == SQLITE_IOERR_WRITE || extendedCode == SQLITE_IOERR_FSYNC ||
           extendedCode == SQLITE_IOERR_TRUNCATE || extendedCode == SQLITE_IOERR_DIR_FSYNC;
}

// A raw SQLCipher handle, closed when it leaves scope. Compaction and copies work below the
// company connection, on files that no company connection holds.
class RawDatabase
{
public:
    RawDatabase() = default;
    ~RawDatabase() { close(); }
    RawDatabase(const RawDatabase&) = delete;
    RawDatabase& operator=(const RawDatabase&) = delete;

    void open(const QString& path, const QByteArray& key, bool create)
    {
        // Without the create flag a missing file is a failure, not a new empty database.
        const int flags = SQLITE_OPEN_READWRITE | (create ? SQLITE_OPEN_CREATE : 0);
        const int rc = sqlite3_open_v2(QFile::encodeName(path).constData(), &m_db, flags, nullptr);
        // SQLite usually hands out a handle even when the opening fails; it stays in m_db so that
        // fail can read its message and the destructor can close it.
        if (rc != SQLITE_OK)
            fail(rc, path);
        // The key has to come before the first statement that touches the file.
        if (sqlite3_key(m_db, key.constData(), int(key.size())) != SQLITE_OK)
            fail(SQLITE_ERROR, path);
        // A cipher setting counts only when made after the key and before the first page is read
        // or written.
        exec("PRAGMA cipher_page_size = 4096");
    }
    void close()
    {
        if (m_db)
            sqlite3_close_v2(m_db);
        // Cleared so that the destructor does nothing after an explicit close.
        m_db = nullptr;
    }
    sqlite3* handle() const { return m_db; }
    // A file still locked by another program is waited for this long before a statement fails.
    void waitForLocks(int ms) { sqlite3_busy_timeout(m_db, ms); }

    void exec(const char* sql)
    {
        char* message = nullptr;
        const int rc = sqlite3_exec(m_db, sql, nullptr, nullptr, &message);
        if (rc != SQLITE_OK) {
            // Copied into a QString before the free below, as the message belongs to SQLite's
            // allocator.
            const QString text = QString::fromUtf8(message ? message : sqlite3_errstr(rc));
            sqlite3_free(message);
            throw dvError(rc == SQLITE_BUSY ? dvErr::PermissionDenied : dvErr::PathFileAccess, text, kSource);
        }
    }
    // The first column of each row of a statement, with text parameters bound in order.
    QStringList column(const QString& sql, const QStringList& params = {},
                       const QList<QByteArray>& blobs = {})
    {
        sqlite3_stmt* stmt = nullptr;
        const QByteArray text = sql.toUtf8();
        int rc = sqlite3_prepare_v2(m_db, text.constData(), int(text.size()), &stmt, nullptr);
        if (rc != SQLITE_OK)
            fail(rc, sql);
        int index = 1;
        for (const QString& p : params) {
            const QByteArray utf8 = p.toUtf8();
            // SQLITE_TRANSIENT makes SQLite take its own copy, as utf8 is gone at the end of each
            // pass.
            sqlite3_bind_text(stmt, index++, utf8.constData(), int(utf8.size()), SQLITE_TRANSIENT);
        }
        // Blobs continue the numbering after the texts, so one text and one blob fill the first
        // and second question mark. A statement must place its parameters in that order.
        for (const QByteArray& b : blobs)
            sqlite3_bind_blob(stmt, index++, b.constData(), int(b.size()), SQLITE_TRANSIENT);
        QStringList rows;
        while ((rc = sqlite3_step(stmt)) == SQLITE_ROW)
            rows << QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0)));
        // Finalized before a possible throw, or the statement would outlive this call and hold the
        // closed connection's file open.
        sqlite3_finalize(stmt);
        if (rc != SQLITE_DONE)
            fail(rc, sql);
        return rows;
    }

    [[noreturn]] void fail(int rc, const QString& what) const
    {
        // The low byte is the primary code, whether or not rc carries an extended one. A full disk
        // or a failed write is reported with the folder of the file, and anything else falls
        // through to SQLite's own message.
        if (m_db && ((rc & 0xff) == SQLITE_FULL || writeFailed(sqlite3_extended_errcode(m_db))))
            dbFileCheck::ThrowWriteFailure(
                QFileInfo(QString::fromUtf8(sqlite3_db_filename(m_db, "main"))).absolutePath(),
                QStringLiteral("the copy of the company database"), (rc & 0xff) == SQLITE_FULL ? ENOSPC : EIO,
                kSource);
        const QString reason =
            m_db ? QString::fromUtf8(sqlite3_errmsg(m_db)) : QString::fromUtf8(sqlite3_errstr(rc));
        const long number =
            (rc == SQLITE_BUSY || rc == SQLITE_LOCKED) ? dvErr::PermissionDenied : dvErr::PathFileAccess;
        throw dvError(number, QStringLiteral("%1 (%2)").arg(reason, what), kSource);
    }

private:
    sqlite3* m_db = nullptr;
};

// Rows of every table, to check that a compacted copy holds the whole company.
QHash<QString, QString> tableRowCounts(RawDatabase& db, const QString& schema)
{
    QHash<QString, QString> counts;
    const QStringList tables =
        db.column(QStringLiteral("SELECT name FROM %1.sqlite_master WHERE type = 'table' "
                                 "AND name NOT LIKE 'sqlite_%'")
                      .arg(schema));
    for (const QString& table : tables) {
        // A quote inside a name is doubled, so a"b is asked for as "a""b".
        const QString quoted =
            QStringLiteral("\"%1\"").arg(QString(table).replace('"', QStringLiteral("\"\"")));
        // Keys are lower-cased and counts kept as text, so two files compare with one inequality
        // of the hashes.
        counts.insert(table.toLower(),
                      db.column(QStringLiteral("SELECT COUNT(*) FROM %1.%2").arg(schema, quoted)).value(0));
    }
    return counts;
}

// Leaving write-ahead logging needs the only connection to the file: whether it was left.
bool leftTheLog(RawDatabase& db)
{
    db.waitForLocks(200);
    const QString mode = db.column(QStringLiteral("PRAGMA journal_mode = DELETE")).value(0);
    return mode.compare(QLatin1String("delete"), Qt::CaseInsensitive) == 0;
}

} // namespace

namespace dbFileServices {

void CopyInto(dbConnection& source, const QString& copy, const QByteArray& key, const QString& target)
{
    RawDatabase into;
    into.open(copy, key, true);
    sqlite3_backup* backup = sqlite3_backup_init(into.handle(), "main", source.handle(), "main");
    if (!backup)
        into.fail(sqlite3_errcode(into.handle()), target);
    // With -1 all pages are copied in a single step, under one read lock on the source; this is
    // what makes the copy show one moment.
    const int rc = sqlite3_backup_step(backup, -1);
    // Finished before the result is judged, because the backup must be released before the handle
    // of the copy closes.
    sqlite3_backup_finish(backup);
    if (rc != SQLITE_DONE)
        into.fail(rc, target);
}

void RefuseDamaged(dbConnection& source)
{
    const QString damage = dbConnection::integrityFailure(source.handle());
    if (!damage.isEmpty())
        throw dvError(
            dvErr::DamagedDatabase,
            QStringLiteral("The company database %1 is damaged (%2): no backup was made from it, and the "
                           "backups made before are kept.")
                .arg(QString::fromUtf8(sqlite3_db_filename(source.handle(), "main")), damage),
            kSource);
}

void Compact(const QString& dataFile, const QString& compactFile, const QByteArray& key)
{
    // Declared outside the block: the source handle closes at the block's end, and the counts are
    // still needed for the comparison.
    QHash<QString, QString> sourceCounts;
    {
        RawDatabase source;
        // ATTACH takes the main file's open flags; the caller has found the file.
        source.open(dataFile, key, true);
        // A company open here or elsewhere ends the compaction before anything changed.
        if (!leftTheLog(source))
            throw dvError(dvErr::PermissionDenied, QStringLiteral("Permission denied"), kSource);
        // Counted once the file is held alone and before the export, so the numbers describe the
        // rows that are exported.
        sourceCounts = tableRowCounts(source, QStringLiteral("main"));
        source.column(QStringLiteral("ATTACH DATABASE ? AS compact KEY ?"), {compactFile}, {key});
        source.exec("PRAGMA compact.cipher_page_size = 4096");
        source.exec("SELECT sqlcipher_export('compact')");
        source.exec("DETACH DATABASE compact");
    }
    RawDatabase copy;
    // Opened afresh with the key, so the check reads what reached the file and also proves that
    // the key opens it.
    copy.open(compactFile, key, false);
    if (copy.column(QStringLiteral("PRAGMA quick_check")).value(0) != QLatin1String("ok") ||
        tableRowCounts(copy, QStringLiteral("main")) != sourceCounts)
        throw dvError(dvErr::PathFileAccess, QStringLiteral("The compacted copy is incomplete."), kSource);
}

void CheckFile(const QString& file, const QByteArray& key)
{
    dbConnection database;
    database.openReadOnly(file, key);
    sqlite3_stmt* check = database.prepare(QStringLiteral("PRAGMA quick_check"));
    const int rc = sqlite3_step(check);
    // The text belongs to the statement and has to be copied before the finalize.
    const QString verdict =
        rc == SQLITE_ROW ? QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(check, 0)))
                         : QString();
    sqlite3_finalize(check);
    if (rc != SQLITE_ROW)
        database.fail(rc, file);
    if (verdict != QLatin1String("ok"))
        throw dvError(dvErr::DamagedDatabase,
                      QStringLiteral("The database %1 is damaged: %2").arg(file, verdict), kSource);
}

void TakeSoleUse(const QString& file, const QByteArray& key)
{
    if (!QFileInfo::exists(file))
        return;
    RawDatabase database;
    try {
        database.open(file, key, false);
        // Setting the key proves nothing by itself; this first read has to decrypt a page and so
        // shows a wrong key or a damaged header.
        database.column(QStringLiteral("SELECT count(*) FROM sqlite_master"));
    } catch (const dvError&) {
        // Damaged or not this key's: nobody works in it, and its side files are no use.
        database.close();
        RemoveSideFiles(file);
        return;
    }
    // Stays false when the log is kept and when the attempt throws, so both end in the same
    // message.
    bool left = false;
    try {
        left = leftTheLog(database);
    } catch (const dvError&) {
    }
    if (!left)
        throw dvError(dvErr::PermissionDenied,
                      QStringLiteral("The company database %1 is open in another program.").arg(file),
                      kSource);
    // SQLite must let go of the file before what lies beside it is removed.
    database.close();
    RemoveSideFiles(file);
}

void RemoveSideFiles(const QString& databaseFile)
{
    // Names are the database's full name plus the suffix, as in data.db-wal. A file that is not
    // there is passed over, since the result of remove is ignored.
    for (const char* suffix : {"-wal", "-shm", "-journal"})
        QFile::remove(databaseFile + QLatin1String(suffix));
}

} // namespace dbFileServices
