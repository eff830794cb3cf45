#include "db/dbFileEngine.h"
#include "db/dbOwnTransaction.h"
#include "db/dbCatalog.h"
#include "db/dbCommitMark.h"
#include "db/dbJetDdl.h"
#include "db/dbKeyProvider.h"
#include "db/dbFieldLimits.h"
#include "db/dbFileCheck.h"
#include "db/dbRecordset.h"
#include "db/dbStatementText.h"
#include "db/dbValue.h"
#include "db/dbWritePlan.h"
#include "dvError.h"
#include <QAbstractEventDispatcher>
#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QStringList>
#include <QThread>
#include <QTimer>
#include <QStringEncoder>
#include <QRegularExpression>
#include <QUrl>
#include <sqlite3.h>
#include <unistd.h>
#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <list>
#include <mutex>
#include <thread>
#include <tuple>
#include <unordered_map>

#include "db/JetDialect.h"
#include "db/JetFunctions.h"

using namespace dbStatementText;

namespace {

const QString kSource = QStringLiteral("dbConnection");
// Numbers of failures that ARCHITECTURE's mapping leaves to the layer.
constexpr long kNotADatabase = -2147217843; // wrong key or a file that is not a database
constexpr long kCommandFailed = -2147217900; // the statement itself is wrong
constexpr long kInternal = -2147418113;      // the program's own pending statement locks

// Statements kept per kind; the least recently used one goes when a new one comes.
constexpr size_t kCachedStatements = 200;

struct StatementGuard
{
    sqlite3_stmt* stmt;
    ~StatementGuard() { sqlite3_finalize(stmt); }
};


} // namespace
// A prepared statement kept for reuse, with what was worked out for it.
struct dbFileEngine::Cached
{
    sqlite3_stmt* stmt = nullptr;
    std::shared_ptr<const dbWritePlan> plan;
    std::shared_ptr<const dbQueryLayout> layout;
    QString sql; // the SQLite text prepared
    std::vector<QByteArray> texts; // UTF-8 of the texts bound, kept until the statement has run
    bool busy = false;     // lent out right now
    bool orphaned = false; // dropped from the cache while lent out: finalized when it comes back
    ~Cached() { sqlite3_finalize(stmt); }
};

class dbFileEngine::StatementCache
{
public:
    Cached* find(const QString& key)
    {
        const auto it = m_entries.find(key);
        if (it == m_entries.end())
            return nullptr;
        // The most recently used stand at the front of the order.
        m_order.splice(m_order.begin(), m_order, it->second.place);
        return it->second.entry.get();
    }
    Cached* insert(const QString& key, std::unique_ptr<Cached> entry)
    {
        if (const auto known = m_entries.find(key); known != m_entries.end()) {
            if (known->second.entry->busy) {
                known->second.entry->orphaned = true;
                known->second.entry.release(); // the lease that holds it deletes it
            }
            m_order.erase(known->second.place);
            m_entries.erase(known);
        }
        if (m_entries.size() >= kCachedStatements) {
            // The least recently used one not lent out right now goes: from the back, so at
            // once unless statements are nested.
            for (auto place = m_order.end(); place != m_order.begin();) {
                --place;
                const auto it = m_entries.find(*place);
                if (it->second.entry->busy)
                    continue;
                m_entries.erase(it);
                m_order.erase(place);
                break;
            }
        }
        Cached* raw = entry.get();
        m_order.push_front(key);
        m_entries.emplace(key, Slot{std::move(entry), m_order.begin()});
        return raw;
    }
    void clear()
    {
        for (auto& [key, slot] : m_entries)
            if (slot.entry->busy) {
                slot.entry->orphaned = true;
                slot.entry.release(); // the lease that holds it deletes it
            }
        m_entries.clear();
        m_order.clear();
    }

private:
    struct Slot
    {
        std::unique_ptr<Cached> entry;
        std::list<QString>::iterator place;
    };
    std::unordered_map<QString, Slot> m_entries;
    std::list<QString> m_order; // keys, most recently used first
};

// A statement lent for one call: a cached one is reset and given back, a one-off (the
// cached one being in use further up the stack) is finalized.
class dbFileEngine::Lease
{
public:
    explicit Lease(Cached* entry)
    {
        if (entry->busy) {
            m_own = std::make_unique<Cached>();
            m_own->plan = entry->plan;
            m_own->layout = entry->layout;
            m_own->sql = entry->sql;
            m_entry = m_own.get();
            return;
        }
        m_entry = entry;
        m_entry->busy = true;
    }
    ~Lease()
    {
        if (m_own)
            return;
        // Every use binds all of the statement's values again, so the old ones may stay.
        if (m_entry->stmt)
            sqlite3_reset(m_entry->stmt);
        m_entry->busy = false;
        if (m_entry->orphaned)
            delete m_entry;
    }
    Lease(const Lease&) = delete;
    Lease& operator=(const Lease&) = delete;

    Cached& entry() { return *m_entry; }
    // Prepares the one-off copy on first use.
    sqlite3_stmt* statement(dbFileEngine& engine, const QString& sqlForErrors)
    {
        if (!m_entry->stmt)
            m_entry->stmt = engine.prepare(m_entry->sql, sqlForErrors);
        return m_entry->stmt;
    }

private:
    Cached* m_entry = nullptr;
    std::unique_ptr<Cached> m_own;
};
namespace {

// The page size every company file is written with (cipher_page_size).
constexpr qint64 kPageBytes = 4096;

// The page cache for a file of fileBytes: the whole file and a quarter more (its log and
// growth), at least the cache every connection gets, at most a quarter of the computer's
// memory. Pages are taken only as they are read, so a small file costs no more than before.
qint64 PageCacheKiBFor(qint64 fileBytes)
{
    const qint64 wanted = fileBytes / 1024 + fileBytes / kPageBytes;
    const long pages = sysconf(_SC_PHYS_PAGES);
    const long pageSize = sysconf(_SC_PAGESIZE);
    const qint64 share = pages > 0 && pageSize > 0 ? qint64(pages) * pageSize / 1024 / 4 : dbConnection::PageCacheKiB;
    return std::max<qint64>(dbConnection::PageCacheKiB, std::min(wanted, share));
}

} // namespace
dbFileEngine::dbFileEngine(dbConnection& owner)
    : m_owner(owner), m_actions(std::make_unique<StatementCache>()), m_natives(std::make_unique<StatementCache>()),
      m_snapshots(std::make_unique<StatementCache>()), m_scalars(std::make_unique<StatementCache>()),
      m_layouts(std::make_unique<StatementCache>())
{
}

dbFileEngine::~dbFileEngine()
{
    closing();
    closeHandle();
}

void dbFileEngine::open(const QString& filePath, const QByteArray& key, bool createIfMissing)
{
    if (!createIfMissing && !QFileInfo::exists(filePath))
        throw dvError(dvErr::FileNotFound, QStringLiteral("Could not find file '%1'.").arg(filePath), kSource);
    if (!createIfMissing)
        refuseDamagedFile(filePath);
    const int flags = SQLITE_OPEN_READWRITE | (createIfMissing ? SQLITE_OPEN_CREATE : 0) | SQLITE_OPEN_NOMUTEX;
    openHandle(QFile::encodeName(filePath), flags, filePath);
    int rc = SQLITE_OK;
    try {
        rc = sqlite3_key(m_db, key.constData(), key.size());
        if (rc != SQLITE_OK)
            fail(rc);
        m_key = key;
        sqlite3_busy_timeout(m_db, m_owner.m_busyTimeoutMs);
        exec("PRAGMA cipher_page_size = 4096");
        // Reading the schema is the first access that needs the key: a wrong key or a file
        // that is not a database stops here.
        rc = sqlite3_exec(m_db, "SELECT count(*) FROM sqlite_master", nullptr, nullptr, nullptr);
        if (rc != SQLITE_OK) {
            const int primary = rc & 0xff;
            if (primary == SQLITE_NOTADB) {
                refuseDamagedFile(filePath);
                QString message = dbKeyProvider::mismatchText(filePath);
                if (message.isEmpty())
                    message = QStringLiteral("'%1' is not a database of this program or its key does not match.")
                                  .arg(filePath);
                throw dvError(kNotADatabase, message, kSource);
            }
            fail(rc);
        }
        exec("PRAGMA journal_mode = WAL");
        exec("PRAGMA synchronous = FULL");
        // In place of SQLite's own check-point at 1,000 pages, inside whichever commit fills
        // the log.
        sqlite3_wal_hook(m_db, &dbFileEngine::logCommitted, this);
        // A log that grew long once (a large change) is cut back when it starts again, unless
        // the copy of the whole log has cut it already (checkpointNow).
        exec("PRAGMA journal_size_limit = " + QByteArray::number(qint64(dbConnection::LogKeptPages) * (4096 + 24)));
        m_cacheKiB = PageCacheKiBFor(QFileInfo(filePath).size());
        exec("PRAGMA cache_size = -" + QByteArray::number(m_cacheKiB));
        exec("PRAGMA temp_store = MEMORY");
        JetFunctions::Register(m_db);
        dbWritePlan::registerFunctions(m_db);
    } catch (...) {
        closing();
        closeHandle();
        throw;
    }
}

QString dbFileEngine::wholeFileFailure(int cacheKiB, const std::function<QString(dbConnection&)>& more)
{
    executeNative(QStringLiteral("PRAGMA cache_size = -%1").arg(cacheKiB), {});
    exec("BEGIN; SELECT count(*) FROM sqlite_master");
    struct EndRead
    {
        sqlite3* db;
        ~EndRead() { sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr); }
    } end{m_db};
    QString problems = integrityFailure(m_db, true);
    if (problems.isEmpty() && more)
        problems = more(m_owner);
    return problems;
}

void dbFileEngine::interrupt() noexcept
{
    if (m_db)
        sqlite3_interrupt(m_db);
}

QString dbFileEngine::integrityFailure(sqlite3* db, bool withIndexes)
{
    if (!db)
        throw dvError(dvErr::ObjectNotSet, QStringLiteral("The database connection is not open."), kSource);
    QStringList problems;
    // The first lines are enough to tell damage from a whole file, and for whoever mends it.
    constexpr int kLines = 5;
    for (const char* pragma : {"PRAGMA cipher_integrity_check",
                               withIndexes ? "PRAGMA integrity_check(5)" : "PRAGMA quick_check(5)"}) {
        sqlite3_stmt* stmt = nullptr;
        int rc = sqlite3_prepare_v2(db, pragma, -1, &stmt, nullptr);
        while (rc == SQLITE_OK && (rc = sqlite3_step(stmt)) == SQLITE_ROW && problems.size() < kLines) {
            const QString line = QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0)));
            if (line != QLatin1String("ok"))
                problems << line;
        }
        if (rc != SQLITE_OK && rc != SQLITE_DONE && rc != SQLITE_ROW)
            problems << QString::fromUtf8(sqlite3_errmsg(db));
        sqlite3_finalize(stmt);
        if (!problems.isEmpty())
            break;
    }
    return problems.join(QStringLiteral("; "));
}

void dbFileEngine::clearStatements()
{
    m_lastAction = nullptr;
    m_lastActionSql.clear();
    for (StatementCache* cache : {m_actions.get(), m_natives.get(), m_snapshots.get(), m_scalars.get(), m_layouts.get()})
        cache->clear();
}

// A thread with a connection of its own to the file that copies the log into it when asked:
// a passive check-point, which neither waits for the program's commits nor makes them wait.
class dbFileEngine::LogCopier
{
public:

    LogCopier(const QString& path, const QByteArray& key, dbCommitMark* mark)
        : m_path(QFile::encodeName(path)), m_key(key), m_mark(mark), m_thread([this] { run(); })
    {
    }
    ~LogCopier()
    {
        {
            const std::lock_guard<std::mutex> lock(m_mutex);
            m_stop = true;
        }
        m_wake.notify_one();
        m_thread.join();
        m_key.fill('\0');
    }
    LogCopier(const LogCopier&) = delete;
    LogCopier& operator=(const LogCopier&) = delete;

    // Asks for a copy of the log as it is in its `generation` (the count of its new starts).
    void request(quint32 generation)
    {
        {
            const std::lock_guard<std::mutex> lock(m_mutex);
            m_wanted = true;
            m_generation = generation;
        }
        m_wake.notify_one();
    }
    // Asks for the mark alone to be put on disk, for a log copied by the program's own commit.
    void flushMark()
    {
        {
            const std::lock_guard<std::mutex> lock(m_mutex);
            m_flush = true;
        }
        m_wake.notify_one();
    }
    // Whether the last copy, of this generation of the log, left at most `tail` of its `pages`.
    bool copiedAllBut(quint32 generation, int pages, int tail) const
    {
        const quint64 done = m_done.load();
        const int copied = int(done & 0xffffffffu);
        return quint32(done >> 32) == generation && copied <= pages && pages - copied <= tail;
    }

private:
    void run()
    {
        sqlite3* db = nullptr;
        for (;;) {
            quint32 generation = 0;
            bool wanted = false;
            {
                std::unique_lock<std::mutex> lock(m_mutex);
                m_wake.wait(lock, [this] { return m_wanted || m_flush || m_stop; });
                if (m_stop)
                    break;
                wanted = m_wanted;
                m_wanted = false;
                m_flush = false;
                generation = m_generation;
            }
            if (wanted && !db)
                db = openOwn();
            if (wanted && db) {
                int logged = 0, copied = 0;
                if (sqlite3_wal_checkpoint_v2(db, nullptr, SQLITE_CHECKPOINT_PASSIVE, &logged, &copied) == SQLITE_OK &&
                    copied >= 0)
                    m_done.store(quint64(generation) << 32 | quint32(copied));
            }
            // What the log held is in the file now; the mark of its last commit goes to disk.
            if (m_mark)
                m_mark->Flush();
        }
        if (db)
            sqlite3_close_v2(db);
    }
    sqlite3* openOwn()
    {
        sqlite3* db = nullptr;
        if (sqlite3_open_v2(m_path.constData(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX, nullptr) == SQLITE_OK &&
            sqlite3_key(db, m_key.constData(), int(m_key.size())) == SQLITE_OK &&
            sqlite3_exec(db, "PRAGMA cipher_page_size = 4096", nullptr, nullptr, nullptr) == SQLITE_OK &&
            sqlite3_exec(db, "SELECT count(*) FROM sqlite_master", nullptr, nullptr, nullptr) == SQLITE_OK)
            return db;
        // Nothing is copied beside the work then; the idle time and the backstop still copy.
        sqlite3_close_v2(db);
        return nullptr;
    }

    QByteArray m_path;
    QByteArray m_key;
    dbCommitMark* m_mark;
    std::mutex m_mutex;
    std::condition_variable m_wake;
    bool m_wanted = false;
    bool m_flush = false;
    bool m_stop = false;
    quint32 m_generation = 0;
    std::atomic<quint64> m_done{0}; // generation << 32 | pages copied, of the last copy
    std::thread m_thread;
};

int dbFileEngine::logCommitted(void* self, sqlite3*, const char*, int pages)
{
    auto* connection = static_cast<dbFileEngine*>(self);
    ++connection->m_ownCommits;
    // A log shorter than after the commit before has started again from its beginning.
    if (pages < connection->m_logPages)
        ++connection->m_logGeneration;
    connection->m_logPages = pages;
    // One large change waits for the idle time after it like any other; a commit that finds
    // a full log with no idle time since the one before it (or no idle time to wait for)
    // copies it in itself.
    const bool full = pages >= dbConnection::CheckpointBackstopPages;
    const bool waiting = connection->m_checkpointTimer && connection->m_checkpointTimer->isActive();
    if (full && waiting)
        connection->checkpointNow();
    else if (!connection->checkpointWhenIdle() && full)
        connection->checkpointNow();
    // A long log is copied in beside the work, whether idle time comes or not. Once the copier
    // has copied all but the last few pages, the commit copies those few itself (no commit under
    // way to wait for), so that the next commit starts the log again from its beginning: the
    // copier alone never finds the gap between two commits of a long run.
    if (pages >= dbConnection::LogShortPages && !full && connection->m_owner.m_logCopiedBeside) {
        if (connection->m_copier && connection->m_copier->copiedAllBut(connection->m_logGeneration, pages, dbConnection::LogTailPages)) {
            // The mark follows to disk beside the work, as after the copier's own copies.
            connection->checkpointNow(false);
            connection->m_copier->flushMark();
        } else
            connection->copyLogBeside();
    }
    return SQLITE_OK;
}

void dbFileEngine::copyLogBeside() noexcept
{
    try {
        if (!m_copier)
            m_copier = std::make_unique<LogCopier>(m_path, m_key, m_mark.get());
        m_copier->request(m_logGeneration);
    } catch (...) {
        // No thread to be had: the idle time and the backstop copy the log.
    }
}

void dbFileEngine::markCommits(qint64 markedCount)
{
    if (m_mark)
        return;
    // The copier flushes the mark it was given: it starts again with this one.
    m_copier.reset();
    m_mark = std::make_unique<dbCommitMark>(m_path);
    m_markFailureTold = false;
    // The mark starts from the file as it is taken: a missing or older one is made good at once,
    // not only at the next save.
    if (const qint64 count = commitCount(); count != markedCount)
        m_mark->Write(count, QDateTime::currentMSecsSinceEpoch());
}

void dbFileEngine::stopMarkingCommits() noexcept
{
    if (!m_mark)
        return;
    // The copier flushes the mark it was given: it goes with it.
    m_copier.reset();
    m_mark->Flush();
    m_mark.reset();
    m_markPending = 0;
}

qint64 dbFileEngine::commitCount()
{
    return keptPragma(m_userVersion, "PRAGMA user_version");
}

qint64 dbFileEngine::keptPragma(sqlite3_stmt*& kept, const char* pragma)
{
    if (!kept && sqlite3_prepare_v2(m_db, pragma, -1, &kept, nullptr) != SQLITE_OK) {
        sqlite3_finalize(kept);
        kept = nullptr;
        fail(sqlite3_errcode(m_db));
    }
    const int rc = sqlite3_step(kept);
    const qint64 value = rc == SQLITE_ROW ? sqlite3_column_int64(kept, 0) : 0;
    sqlite3_reset(kept);
    if (rc != SQLITE_ROW)
        fail(rc);
    return value;
}

void dbFileEngine::beganOutermost() noexcept
{
    m_markPending = 0;
    if (m_mark)
        m_changesAtBegin = sqlite3_total_changes(m_db);
}

void dbFileEngine::beforeOutermostCommit(bool withFilePages)
{
    m_pagesAtCommit = 0;
    m_markPending = 0;
    // A transaction that changed no row leaves the count (and the log) as they were.
    if (m_mark && sqlite3_total_changes(m_db) != m_changesAtBegin) {
        // Read under the transaction's write lock: another program's commits are counted too.
        const qint64 next = commitCount() + 1;
        exec("PRAGMA user_version = " + QByteArray::number(next));
        m_markPending = next;
    }
    // A group's file may have grown past its cache: its pages, asked under the same lock.
    if (withFilePages)
        m_pagesAtCommit = filePages();
}

void dbFileEngine::committedOutermost() noexcept
{
    if (m_mark && m_markPending > 0)
        m_mark->Write(m_markPending, QDateTime::currentMSecsSinceEpoch());
    m_markPending = 0;
    growCacheWithFile(m_pagesAtCommit);
    m_pagesAtCommit = 0;
}

void dbFileEngine::abandonedOutermost() noexcept
{
    m_markPending = 0;
    m_pagesAtCommit = 0;
}

void dbFileEngine::tellAfterCommit() noexcept
{
    if (m_mark && m_owner.m_markFails && !m_markFailureTold && m_mark->Failure() != 0) {
        m_markFailureTold = true;
        try {
            m_owner.m_markFails(m_mark->Failure());
        } catch (...) {
        }
    }
}

int dbFileEngine::commitMarkFailure() const noexcept
{
    return m_mark ? m_mark->Failure() : 0;
}

bool dbFileEngine::checkpointWhenIdle()
{
    // Only a thread with an event loop has idle time; without one the backstop keeps the log
    // bounded. Each commit puts the check-point off again.
    if (!m_checkpointTimer) {
        if (!QAbstractEventDispatcher::instance())
            return false;
        m_checkpointTimer = std::make_unique<QTimer>();
        m_checkpointTimer->setSingleShot(true);
        m_checkpointTimer->setInterval(dbConnection::IdleCheckpointMs);
        QObject::connect(m_checkpointTimer.get(), &QTimer::timeout, [this] {
            // Not while a group is open: its commit schedules the check-point again.
            if (m_db && sqlite3_get_autocommit(m_db))
                checkpointNow();
        });
    }
    if (m_checkpointTimer->thread() != QThread::currentThread())
        return false;
    m_checkpointTimer->start();
    return true;
}

void dbFileEngine::checkpointNow(bool flushMark) noexcept
{
    // Passive: whatever other copies of the program still read stays in the log for a later
    // check-point; a failure loses nothing, the pages stay in the log.
    int logged = 0, copied = 0;
    if (m_db && sqlite3_wal_checkpoint_v2(m_db, nullptr, SQLITE_CHECKPOINT_PASSIVE, &logged, &copied) == SQLITE_OK &&
        logged > dbConnection::LogKeptPages && copied == logged) {
        // A long log copied whole is cut to nothing here, beside the copy that cost as much,
        // without waiting for anyone still reading it: left to the commit that starts the log
        // again, freeing the long file (100 ms for 400 MB) fell inside whatever saved next.
        sqlite3_busy_timeout(m_db, 0);
        sqlite3_wal_checkpoint_v2(m_db, nullptr, SQLITE_CHECKPOINT_TRUNCATE, nullptr, nullptr);
        sqlite3_busy_timeout(m_db, m_owner.m_busyTimeoutMs);
    }
    if (flushMark && m_mark)
        m_mark->Flush();
}

// What a connection knew of the database it had open, on either storage.
void dbFileEngine::closing() noexcept
{
    m_key.fill('\0');
    m_key.clear();
    // The copier's connection goes first: this one, the last, copies what is left.
    m_copier.reset();
}

void dbFileEngine::closeHandle() noexcept
{
    if (!m_db) {
        m_mark.reset();
        return;
    }
    m_checkpointTimer.reset();
    sqlite3_finalize(m_userVersion);
    m_userVersion = nullptr;
    sqlite3_finalize(m_dataVersion);
    m_dataVersion = nullptr;
    m_markPending = 0;
    m_cacheKiB = 0;
    sqlite3_finalize(m_pageCount);
    m_pageCount = nullptr;
    clearStatements();
    for (sqlite3_stmt*& stmt : m_control) {
        sqlite3_finalize(stmt);
        stmt = nullptr;
    }
    // Statements still open in forward-only sets would keep the file open; v2 closes once
    // they are finalized.
    sqlite3_close_v2(m_db);
    m_db = nullptr;
    if (m_mark)
        m_mark->Flush();
    m_mark.reset();
}

void dbFileEngine::fail(int rc, const QString& sqlForErrors) const
{
    Q_UNUSED(sqlForErrors);
    failOf(m_db, m_path, rc);
}

void dbFileEngine::failOf(sqlite3* db, const QString& path, int rc)
{
    const QString message = db ? QString::fromUtf8(sqlite3_errmsg(db)) : QString::fromUtf8(sqlite3_errstr(rc));
    switch (rc & 0xff) {
    case SQLITE_BUSY:
        throw dvError(dvErr::LockConflict,
                      QStringLiteral("The database is in use by another program; the change could not be made (%1).")
                          .arg(message),
                      kSource);
    case SQLITE_LOCKED:
        throw dvError(kInternal, QStringLiteral("A statement of this program still holds the table: %1").arg(message),
                      kSource);
    case SQLITE_CONSTRAINT:
        // A value written from the statement's own text past a column's length or range: the
        // table's check names only the table, in the database's words.
        if (db && sqlite3_extended_errcode(db) == SQLITE_CONSTRAINT_CHECK) {
            const QString table = message.section(QLatin1Char(':'), 1).trimmed();
            throw dvError(dvErr::ConstraintFailed,
                          QStringLiteral("A value is longer or larger than its field of %1 holds: nothing was written.")
                              .arg(table.isEmpty() ? QStringLiteral("the table") : table),
                          kSource);
        }
        throw dvError(dvErr::ConstraintFailed, message, kSource);
    case SQLITE_TOOBIG:
    case SQLITE_MISMATCH:
        throw dvError(dvErr::ConstraintFailed, message, kSource);
    case SQLITE_NOTADB:
        throw dvError(kNotADatabase, message, kSource);
    case SQLITE_CORRUPT:
        throw dvError(dvErr::DamagedDatabase,
                      QStringLiteral("The company database '%1' is damaged (%2).").arg(path, message), kSource);
    case SQLITE_READONLY:
        throw dvError(dvErr::ReadOnlyDatabase, dbFileCheck::ReadOnlyNotice(path), kSource);
    case SQLITE_FULL:
        throw dvError(dvErr::DiskFull, dbFileCheck::DiskFullNotice(QFileInfo(path).absolutePath()), kSource);
    case SQLITE_IOERR:
    case SQLITE_CANTOPEN:
    case SQLITE_PERM:
        // The log's index beside the file is grown by a write that a full disk refuses, and the
        // library calls that a failed read or write: the system's own reason tells.
        if (db && dbFileCheck::DiskFullError(sqlite3_system_errno(db)))
            throw dvError(dvErr::DiskFull, dbFileCheck::DiskFullNotice(QFileInfo(path).absolutePath()),
                          kSource);
        throw dvError(dvErr::PathFileAccess, message, kSource);
    default:
        throw dvError(kCommandFailed, message, kSource);
    }
}

sqlite3_stmt* dbFileEngine::prepare(const QString& sqliteSql, const QString& jetSqlForErrors)
{
    const QByteArray text = sqliteSql.toUtf8();
    sqlite3_stmt* stmt = nullptr;
    const int rc = sqlite3_prepare_v2(m_db, text.constData(), text.size(), &stmt, nullptr);
    if (rc != SQLITE_OK) {
        sqlite3_finalize(stmt);
        fail(rc, jetSqlForErrors.isEmpty() ? sqliteSql : jetSqlForErrors);
    }
    if (!stmt)
        throw dvError(kCommandFailed, QStringLiteral("The statement is empty."), kSource);
    return stmt;
}

void dbFileEngine::bind(sqlite3_stmt* stmt, const QVariantList& params)
{
    bindNormalised(stmt, params, nullptr, nullptr);
}

namespace {

// Binds text from a buffer that lives until the statement has run (no copy by SQLite), or
// as a copy when there is no buffer.
int bindText(sqlite3_stmt* stmt, int index, QStringView text, QByteArray* buffer)
{
    if (text.isEmpty())
        return sqlite3_bind_text(stmt, index, "", 0, SQLITE_STATIC); // empty text, never NULL
    if (!buffer) {
        const QByteArray utf8 = text.toUtf8();
        return sqlite3_bind_text(stmt, index, utf8.constData(), int(utf8.size()), SQLITE_TRANSIENT);
    }
    // Most texts are ASCII: copied over directly; others go through the UTF-8 encoder.
    buffer->resize(text.size());
    char* out = buffer->data();
    const char* end = out;
    for (qsizetype i = 0;; ++i) {
        if (i == text.size()) {
            end = out + i;
            break;
        }
        const char16_t c = text[i].unicode();
        if (c >= 0x80) {
            QStringEncoder encoder(QStringEncoder::Utf8, QStringConverter::Flag::Stateless);
            buffer->resize(encoder.requiredSpace(text.size()));
            end = encoder.appendToBuffer(buffer->data(), text);
            break;
        }
        out[i] = char(c);
    }
    return sqlite3_bind_text(stmt, index, buffer->constData(), int(end - buffer->constData()), SQLITE_STATIC);
}

// The stored form of the date values a program binds most (a date, a date-time, text
// already in the stored form) written straight into out; false for any other value.
bool storedDateDirect(const QVariant& value, QByteArray& out)
{
    QDate date;
    QTime time(0, 0);
    switch (value.typeId()) {
    case QMetaType::QDate:
        date = *static_cast<const QDate*>(value.constData());
        break;
    case QMetaType::QDateTime: {
        const QDateTime& dt = *static_cast<const QDateTime*>(value.constData());
        date = dt.date();
        time = dt.time();
        break;
    }
    case QMetaType::QString: {
        const QString& text = *static_cast<const QString*>(value.constData());
        if (text.size() != 19)
            return false;
        char ascii[19];
        for (int i = 0; i < 19; ++i) {
            if (text[i].unicode() > 127)
                return false;
            ascii[i] = char(text[i].unicode());
        }
        if (!dbValue::parseStored(ascii, 19, nullptr))
            return false;
        out = QByteArray(ascii, 19);
        return true;
    }
    default:
        return false;
    }
    int year = 0, month = 0, day = 0;
    date.getDate(&year, &month, &day);
    if (!date.isValid() || !time.isValid() || year < 1 || year > 9999)
        return false;
    out.resize(19);
    char* p = out.data();
    auto put = [&p](int value, int digits) {
        for (int i = digits - 1; i >= 0; --i, value /= 10)
            p[i] = char('0' + value % 10);
        p += digits;
    };
    put(year, 4), *p++ = '-', put(month, 2), *p++ = '-', put(day, 2), *p++ = ' ';
    put(time.hour(), 2), *p++ = ':', put(time.minute(), 2), *p++ = ':', put(time.second(), 2);
    return true;
}

} // namespace

void dbFileEngine::bindNormalised(sqlite3_stmt* stmt, const QVariantList& params, const dbWritePlan* plan,
                                  std::vector<QByteArray>* texts)
{
    const int expected = sqlite3_bind_parameter_count(stmt);
    if (expected != params.size())
        throw dvError(dvErr::InvalidProcedureCall,
                      QStringLiteral("The statement takes %1 values, %2 were given.").arg(expected).arg(params.size()),
                      kSource);
    if (texts && texts->size() < size_t(params.size()))
        texts->resize(size_t(params.size()));
    const qsizetype planned = plan ? qsizetype(plan->parameters().size()) : 0;
    for (qsizetype i = 0; i < params.size(); ++i) {
        const QVariant& value = params.at(i);
        const int index = int(i + 1);
        QByteArray* buffer = texts ? &(*texts)[size_t(i)] : nullptr;
        const dbJetType type = i < planned ? plan->parameters()[size_t(i)].type : dbJetType::Unknown;
        const int id = value.typeId();
        if (type == dbJetType::Text || type == dbJetType::Byte || type == dbJetType::Integer)
            refuseOutsideLimits(*plan, plan->parameters()[size_t(i)], value);
        int rc;
        if (type == dbJetType::Unknown && id == QMetaType::QString) {
            // A null QString inside a QVariant is text (empty), as Qt 6 counts it.
            rc = bindText(stmt, index, *static_cast<const QString*>(value.constData()), buffer);
        } else if (type == dbJetType::Unknown && id == QMetaType::Int) {
            rc = sqlite3_bind_int64(stmt, index, *static_cast<const int*>(value.constData()));
        } else if (type == dbJetType::Unknown && id == QMetaType::LongLong) {
            rc = sqlite3_bind_int64(stmt, index, *static_cast<const qlonglong*>(value.constData()));
        } else if (type == dbJetType::Unknown && id == QMetaType::Double) {
            rc = sqlite3_bind_double(stmt, index, *static_cast<const double*>(value.constData()));
        } else if (!value.isValid() || value.isNull()) {
            rc = sqlite3_bind_null(stmt, index);
        } else if (type == dbJetType::Date) {
            QByteArray direct;
            QByteArray& out = buffer ? *buffer : direct;
            if (!storedDateDirect(value, out)) {
                const auto stored = dbValue::storedDate(value);
                if (!stored)
                    refuseValue(value, plan->parameters()[size_t(i)]);
                out = stored->toUtf8();
            }
            rc = sqlite3_bind_text(stmt, index, out.constData(), int(out.size()), buffer ? SQLITE_STATIC : SQLITE_TRANSIENT);
        } else if (type == dbJetType::YesNo) {
            const std::optional<int> stored = storedFlag(value);
            if (!stored)
                refuseValue(value, plan->parameters()[size_t(i)]);
            rc = sqlite3_bind_int(stmt, index, *stored);
        } else if (id == QMetaType::QString) {
            rc = bindText(stmt, index, *static_cast<const QString*>(value.constData()), buffer);
        } else {
            rc = dbValue::bind(stmt, index, value);
        }
        if (rc != SQLITE_OK)
            fail(rc);
    }
}

// ---- read moments and the connection beside ---------------------------------------------

sqlite3* dbFileEngine::besideHandle() const
{
    return m_owner.m_beside->m_engine->asFile()->m_db;
}

bool dbFileEngine::beginReadMoment()
{
    bool same = false;
    if (!beginMomentWithBeside(same)) {
        exec("BEGIN");
        const int rc = sqlite3_exec(m_db, "SELECT count(*) FROM sqlite_master", nullptr, nullptr, nullptr);
        if (rc != SQLITE_OK) {
            execQuietly("ROLLBACK");
            fail(rc);
        }
    }
    // What is written in a read transaction would be rolled back with it, unseen: refused.
    if (sqlite3_exec(m_db, "PRAGMA query_only = 1", nullptr, nullptr, nullptr) != SQLITE_OK) {
        const int rc = sqlite3_errcode(m_db);
        endReadMoment(same);
        fail(rc);
    }
    return same;
}

bool dbFileEngine::beginMomentWithBeside(bool& same)
{
    same = false;
    if (!m_owner.openBesideOnce())
        return false;
    // Under the write lock, taken without waiting, nobody commits: the beside's reading begins
    // at the last commit. The lock is let go at once and this connection's reading begins; it
    // is the same moment unless another program committed in between, which data_version tells.
    sqlite3_busy_timeout(m_db, 0);
    const int locked = sqlite3_exec(m_db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
    sqlite3_busy_timeout(m_db, m_owner.m_busyTimeoutMs);
    if (locked != SQLITE_OK)
        return false;
    if (sqlite3_exec(besideHandle(), "BEGIN; SELECT count(*) FROM sqlite_master", nullptr, nullptr, nullptr) !=
        SQLITE_OK) {
        sqlite3_exec(besideHandle(), "ROLLBACK", nullptr, nullptr, nullptr);
        execQuietly("ROLLBACK");
        return false;
    }
    try {
        const qint64 locked = dataVersion();
        exec("ROLLBACK");
        exec("BEGIN");
        const int rc = sqlite3_exec(m_db, "SELECT count(*) FROM sqlite_master", nullptr, nullptr, nullptr);
        if (rc != SQLITE_OK)
            fail(rc);
        same = dataVersion() == locked;
    } catch (...) {
        sqlite3_exec(besideHandle(), "ROLLBACK", nullptr, nullptr, nullptr);
        execQuietly("ROLLBACK");
        throw;
    }
    if (!same)
        sqlite3_exec(besideHandle(), "ROLLBACK", nullptr, nullptr, nullptr);
    return true;
}

void dbFileEngine::endReadMoment(bool besideInMoment) noexcept
{
    if (besideInMoment && !sqlite3_get_autocommit(besideHandle()))
        sqlite3_exec(besideHandle(), "ROLLBACK", nullptr, nullptr, nullptr);
    if (m_db) {
        sqlite3_exec(m_db, "PRAGMA query_only = 0", nullptr, nullptr, nullptr);
        if (!sqlite3_get_autocommit(m_db))
            execQuietly("ROLLBACK");
    }
}

dbBesideHold dbFileEngine::readBeside()
{
    if (m_owner.m_readMoment)
        return m_owner.m_besideInMoment ? dbBesideHold::OfMoment : dbBesideHold::None;
    if (!m_db || !sqlite3_get_autocommit(m_db) || m_owner.m_groupDepth > 0 || !m_owner.openBesideOnce())
        return dbBesideHold::None;
    // The write lock, without waiting, as the outermost group: while another program writes,
    // the statements run on this connection alone.
    sqlite3_busy_timeout(m_db, 0);
    try {
        m_owner.beginGroup();
    } catch (const dvError&) {
        sqlite3_busy_timeout(m_db, m_owner.m_busyTimeoutMs);
        return dbBesideHold::None;
    }
    sqlite3_busy_timeout(m_db, m_owner.m_busyTimeoutMs);
    // The reading connection's snapshot begins now, at the last commit: this one's.
    if (sqlite3_exec(besideHandle(), "BEGIN; SELECT count(*) FROM sqlite_master", nullptr, nullptr, nullptr) !=
        SQLITE_OK) {
        sqlite3_exec(besideHandle(), "ROLLBACK", nullptr, nullptr, nullptr);
        m_owner.rollbackGroup();
        return dbBesideHold::None;
    }
    return dbBesideHold::Held;
}

void dbFileEngine::letGoOfBeside(dbConnection& beside) noexcept
{
    // Nothing was written on either: ending both transactions only lets go of the locks.
    sqlite3* reading = beside.m_engine ? beside.m_engine->asFile()->m_db : nullptr;
    if (reading && !sqlite3_get_autocommit(reading))
        sqlite3_exec(reading, "ROLLBACK", nullptr, nullptr, nullptr);
    m_owner.rollbackGroup();
}

void dbFileEngine::openBeside(dbConnection& beside)
{
    auto engine = std::make_unique<dbFileEngine>(beside);
    engine->openReading(m_path, m_key);
    beside.m_path = m_path;
    beside.adopt(std::move(engine));
}

void dbFileEngine::releaseCache() noexcept
{
    if (m_db)
        sqlite3_db_release_memory(m_db);
}

void dbFileEngine::rebuild()
{
    exec("REINDEX");
    exec("VACUUM");
    exec("ANALYZE");
    if (const QString damage = integrityFailure(m_db, false); !damage.isEmpty())
        throw dvError(dvErr::DamagedDatabase,
                      QStringLiteral("The company database %1 is damaged (%2).").arg(m_path, damage), kSource);
}

// ---- one row of a record set, by its rowid ------------------------------------------------

qint64 dbFileEngine::insertRow(const QString& table, const QStringList& columns, const QVariantList& values)
{
    const QString sql = insertText(table, columns, [](const QString& name) { return dbCatalog::quoteName(name); });
    qint64 rowid = 0;
    m_owner.transaction([&] {
        executeNative(sql, values);
        rowid = lastInsertRowId();
    });
    return rowid;
}

bool dbFileEngine::updateRow(const QString& table, qint64& row, const QStringList& columns, const QVariantList& values)
{
    QStringList sets;
    for (const QString& c : columns)
        sets << dbCatalog::quoteName(c) + QStringLiteral(" = ?");
    QVariantList bound = values;
    bound << row;
    bool found = true;
    m_owner.transaction([&] {
        executeNative(QStringLiteral("UPDATE %1 SET %2 WHERE rowid = ?")
                          .arg(dbCatalog::quoteName(table), sets.join(QStringLiteral(", "))),
                      bound);
        found = sqlite3_changes(m_db) > 0;
    });
    return found;
}

void dbFileEngine::deleteRow(const QString& table, qint64 row)
{
    m_owner.transaction([&] {
        executeNative(QStringLiteral("DELETE FROM %1 WHERE rowid = ?").arg(dbCatalog::quoteName(table)), {row});
    });
}

std::unique_ptr<dbRowSource> dbFileEngine::readRow(const QString& table, qint64 row, const QStringList& columns)
{
    sqlite3_stmt* stmt = prepare(QStringLiteral("SELECT %1 FROM %2 WHERE rowid = ?")
                                     .arg(columns.join(QStringLiteral(", ")), dbCatalog::quoteName(table)));
    sqlite3_bind_int64(stmt, 1, row);
    return dbRowSource::ofStatement(stmt);
}

bool dbFileEngine::queryInParts(const QString& jetSql, const QVariantList& params, int rows,
                                const std::function<bool(dbRecordset& part)>& each)
{
    // The statement's rows come as they are stepped, in one part.
    (void)rows;
    return each(*query(jetSql, params, dbCursor::ForwardOnly));
}

namespace {

int statementStep(void* owner)
{
    const auto* step = static_cast<const std::function<void()>*>(owner);
    if (*step)
        (*step)();
    return 0;
}

} // namespace

void dbFileEngine::setStatementSteps(std::function<void()>* step, int instructions)
{
    if (!m_db)
        return;
    if (*step)
        sqlite3_progress_handler(m_db, std::max(instructions, 1), statementStep, step);
    else
        sqlite3_progress_handler(m_db, 0, nullptr, nullptr);
}

dbFileEngine::Cached* dbFileEngine::actionStatement(const QString& key, const QString& sqliteSql, StatementCache& cache)
{
    if (Cached* found = cache.find(key))
        return found;
    auto entry = std::make_unique<Cached>();
    if (isWrite(sqliteSql)) {
        auto plan = std::make_shared<dbWritePlan>(dbWritePlan::make(sqliteSql, [this](const QString& table) {
            std::vector<dbWritePlan::Column> columns;
            for (const auto& c : m_owner.catalog().columns(table))
                columns.push_back({c.name, c.type, c.type == dbJetType::Text ? c.size : 0});
            return columns;
        }));
        entry->sql = plan->sql();
        entry->plan = std::move(plan);
    } else {
        entry->sql = sqliteSql;
    }
    entry->stmt = prepare(entry->sql, key);
    return cache.insert(key, std::move(entry));
}

qint64 dbFileEngine::runAction(Lease& lease, const QVariantList& params, const QString& sqlForErrors)
{
    sqlite3_stmt* stmt = lease.statement(*this, sqlForErrors);
    bindNormalised(stmt, params, lease.entry().plan.get(), &lease.entry().texts);
    int rc;
    while ((rc = sqlite3_step(stmt)) == SQLITE_ROW) {
    }
    if (rc != SQLITE_DONE)
        fail(rc, sqlForErrors);
    return sqlite3_changes(m_db);
}

qint64 dbFileEngine::executeShared(const QString& sql, const QVariantList& params)
{
    return executeNative(sql, params);
}

void dbFileEngine::fillWithoutLog()
{
    executeNative(QStringLiteral("PRAGMA journal_mode = MEMORY"), {});
    executeNative(QStringLiteral("PRAGMA synchronous = OFF"), {});
}

void dbFileEngine::keepLogAgain()
{
    executeNative(QStringLiteral("PRAGMA journal_mode = WAL"), {});
}

qint64 dbFileEngine::executeNative(const QString& sqliteSql, const QVariantList& params)
{
    if (isDdl(sqliteSql)) {
        // Schema statements run once; they are not kept.
        sqlite3_stmt* stmt = prepare(sqliteSql);
        StatementGuard guard{stmt};
        bind(stmt, params);
        const int rc = sqlite3_step(stmt);
        if (rc != SQLITE_DONE && rc != SQLITE_ROW)
            fail(rc, sqliteSql);
        m_owner.schemaChanged();
        return 0;
    }
    Lease lease(actionStatement(sqliteSql, sqliteSql, *m_natives));
    return runAction(lease, params, sqliteSql);
}

bool dbFileEngine::inTransaction() const
{
    return !sqlite3_get_autocommit(m_db);
}

void dbFileEngine::control(Control which)
{
    sqlite3_stmt*& stmt = m_control[int(which)];
    if (!stmt)
        stmt = prepare(QString::fromLatin1(dbControlText(which)));
    const int rc = sqlite3_step(stmt);
    sqlite3_reset(stmt);
    if (rc != SQLITE_DONE)
        fail(rc);
}

void dbFileEngine::run(const QByteArray& sql)
{
    exec(sql);
}

void dbFileEngine::runQuietly(const QByteArray& sql) noexcept
{
    execQuietly(sql);
}

void dbFileEngine::exec(const QByteArray& sql)
{
    const int rc = sqlite3_exec(m_db, sql.constData(), nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK)
        fail(rc);
}

void dbFileEngine::execQuietly(const QByteArray& sql) noexcept
{
    if (m_db)
        sqlite3_exec(m_db, sql.constData(), nullptr, nullptr, nullptr);
}

void dbFileEngine::setLockTimeoutMs(int ms)
{
    if (m_db)
        sqlite3_busy_timeout(m_db, ms);
}

void dbFileEngine::executeUncounted(const QString& jetSql, const QVariantList& params)
{
    execute(jetSql, params);
}

qint64 dbFileEngine::execute(const QString& jetSql, const QVariantList& params)
{
    // A loop runs one statement text again and again: it is checked first (schema
    // statements are never kept).
    Cached* entry = m_lastAction && m_lastActionSql.size() == jetSql.size()
                            && (m_lastActionSql.constData() == jetSql.constData() || m_lastActionSql == jetSql)
                        ? m_lastAction
                        : nullptr;
    if (!entry && isDdl(jetSql)) {
        if (dbJetDdl::apply(m_owner, jetSql)) {
            m_owner.schemaChanged();
            return 0;
        }
        const QString sql = dbConnection::translate(jetSql);
        const qint64 changed = m_owner.inOwnTransaction([&] {
            sqlite3_stmt* stmt = prepare(sql, jetSql);
            StatementGuard guard{stmt};
            bind(stmt, params);
            int rc;
            while ((rc = sqlite3_step(stmt)) == SQLITE_ROW) {
            }
            if (rc != SQLITE_DONE)
                fail(rc, jetSql);
            return qint64(sqlite3_changes(m_db));
        });
        m_owner.schemaChanged();
        return changed;
    }
    if (!entry) {
        entry = m_actions->find(jetSql);
        if (!entry)
            entry = actionStatement(jetSql, m_owner.translated(jetSql), *m_actions);
        m_lastAction = entry;
        m_lastActionSql = jetSql;
    }
    if (entry->plan && entry->plan->writesOneRow() && !sqlite3_get_autocommit(m_db)) {
        // Inside a transaction a savepoint would copy every page the row touches into the
        // statement journal, encrypted, for nothing: one row is written whole or not at all.
        Lease lease(entry);
        return runAction(lease, params, jetSql);
    }
    return m_owner.inOwnTransaction([&] {
        Lease lease(entry);
        return runAction(lease, params, jetSql);
    });
}

qint64 dbFileEngine::insertStoredRows(const QString& table, const QString& jet, const QStringList& columns,
                                      const dbRowSource& rows)
{
    const int count = rows.rowCount();
    return m_owner.inOwnTransaction([&] {
        Cached* entry = m_actions->find(jet);
        if (!entry)
            entry = actionStatement(jet, m_owner.translated(jet), *m_actions);
        Lease lease(entry);
        sqlite3_stmt* stmt = lease.statement(*this, jet);
        if (sqlite3_bind_parameter_count(stmt) != int(columns.size()))
            throw dvError(dvErr::InvalidProcedureCall,
                          QStringLiteral("The rows of %1 cannot be written so.").arg(table), kSource);
        for (int r = 0; r < count; ++r) {
            for (int c = 0; c < int(columns.size()); ++c) {
                const dbRowSource::Value v = rows.value(r, c);
                int rc = SQLITE_OK;
                switch (v.kind) {
                case dbRowSource::Kind::Null: rc = sqlite3_bind_null(stmt, c + 1); break;
                case dbRowSource::Kind::Int: rc = sqlite3_bind_int64(stmt, c + 1, v.i); break;
                case dbRowSource::Kind::Real: rc = sqlite3_bind_double(stmt, c + 1, v.d); break;
                // An empty text is bound from a pointer of its own: a null one would bind Null.
                case dbRowSource::Kind::Text:
                    rc = sqlite3_bind_text(stmt, c + 1, v.bytes.data() ? v.bytes.data() : "", int(v.bytes.size()),
                                           SQLITE_TRANSIENT);
                    break;
                case dbRowSource::Kind::Blob:
                    rc = sqlite3_bind_blob(stmt, c + 1, v.bytes.data() ? v.bytes.data() : "", int(v.bytes.size()),
                                           SQLITE_TRANSIENT);
                    break;
                }
                if (rc != SQLITE_OK)
                    fail(rc, jet);
            }
            const int rc = sqlite3_step(stmt);
            sqlite3_reset(stmt);
            if (rc != SQLITE_DONE)
                fail(rc, jet);
        }
        return qint64(count);
    });
}

qint64 dbFileEngine::insertRows(const QString&, const QString& jet, const QStringList&,
                                const std::vector<QVariantList>& rows)
{
    return m_owner.inOwnTransaction([&] {
        for (const QVariantList& row : rows)
            execute(jet, row);
        return qint64(rows.size());
    });
}

std::shared_ptr<const dbQueryLayout> dbFileEngine::layoutOf(sqlite3_stmt* stmt, const QString& baseTable)
{
    auto layout = std::make_shared<dbQueryLayout>();
    layout->baseTable = baseTable;
    layout->hasRowId = !baseTable.isEmpty();
    const int first = layout->hasRowId ? 1 : 0;
    const int count = sqlite3_column_count(stmt);
    // Names as Jet gives them: a name two tables share is qualified by its table.
    QHash<QString, int> nameCount;
    for (int i = first; i < count; ++i)
        ++nameCount[QString::fromUtf8(sqlite3_column_name(stmt, i)).toLower()];
    // The columns of one table follow each other: its facts are looked up once for them.
    QByteArray factsTable;
    const dbConnection::ColumnFacts* facts = nullptr;
    for (int i = first; i < count; ++i) {
        dbFieldInfo f;
        f.name = QString::fromUtf8(sqlite3_column_name(stmt, i));
        const char* table = sqlite3_column_table_name(stmt, i);
        const char* origin = sqlite3_column_origin_name(stmt, i);
        if (nameCount.value(f.name.toLower()) > 1 && table && !f.name.contains(QLatin1Char('.')))
            f.name = QString::fromUtf8(table) + QLatin1Char('.') + f.name;
        if (table && origin) {
            if (!facts || factsTable != table) {
                factsTable = table;
                facts = &m_owner.tableColumnFacts(QString::fromUtf8(table));
            }
            const QString o = QString::fromUtf8(origin);
            std::tie(f.jet, f.size) = facts->value(o.toLower(), {dbJetType::Unknown, 0});
            if (layout->hasRowId)
                f.origin = o;
        }
        if (f.jet == dbJetType::Unknown) {
            const char* declared = sqlite3_column_decltype(stmt, i);
            const QString d = declared ? QString::fromLatin1(declared).toUpper() : QString();
            if (d.contains(QLatin1String("DATE")))
                f.jet = dbJetType::Date;
            else if (d.contains(QLatin1String("YESNO")))
                f.jet = dbJetType::YesNo;
        }
        layout->fields.push_back(f);
    }
    return layout;
}

std::shared_ptr<dbRecordset> dbFileEngine::query(const QString& jetSql, const QVariantList& params, dbCursor cursor)
{
    auto rs = std::make_shared<dbRecordset>();
    if (cursor == dbCursor::ForwardOnly || cursor == dbCursor::ReadAhead) {
        // The set steps the statement for as long as its rows last. The one kept with the
        // layout is lent to it when no other set is stepping it, and comes back when the rows
        // are read or the set goes; a second set of the same text at once gets one of its own.
        Cached* known = m_layouts->find(jetSql);
        if (!known) {
            auto entry = std::make_unique<Cached>();
            entry->sql = m_owner.translated(jetSql);
            entry->stmt = prepare(entry->sql, jetSql);
            entry->layout = layoutOf(entry->stmt, QString());
            known = m_layouts->insert(jetSql, std::move(entry));
        }
        const bool lent = !known->busy && known->stmt;
        sqlite3_stmt* stmt = lent ? known->stmt : prepare(known->sql.isEmpty() ? m_owner.translated(jetSql) : known->sql, jetSql);
        std::function<void(sqlite3_stmt*)> giveBack;
        if (lent) {
            known->busy = true;
            giveBack = [known](sqlite3_stmt* done) {
                sqlite3_reset(done);
                known->busy = false;
                if (known->orphaned)
                    delete known;
            };
        }
        const std::shared_ptr<const dbQueryLayout> layout = known->layout;
        try {
            bind(stmt, params);
        } catch (...) {
            if (giveBack)
                giveBack(stmt);
            else
                sqlite3_finalize(stmt);
            throw;
        }
        rs->openForwardOnly(m_owner.weak_from_this().lock(), stmt, *layout, jetSql, cursor == dbCursor::ReadAhead,
                            std::move(giveBack));
        return rs;
    }
    Cached* entry = m_snapshots->find(jetSql);
    if (!entry) {
        const QString& sql = m_owner.translated(jetSql);
        auto fresh = std::make_unique<Cached>();
        QString baseTable;
        fresh->stmt = prepareWithRowId(sql, baseTable, fresh->sql);
        if (!fresh->stmt) {
            fresh->sql = sql;
            fresh->stmt = prepare(sql, jetSql);
        }
        fresh->layout = layoutOf(fresh->stmt, baseTable);
        entry = m_snapshots->insert(jetSql, std::move(fresh));
    }
    Lease lease(entry);
    sqlite3_stmt* stmt = lease.statement(*this, jetSql);
    bindNormalised(stmt, params, nullptr, &lease.entry().texts);
    rs->openSnapshot(m_owner.weak_from_this().lock(), stmt, *lease.entry().layout, jetSql);
    return rs;
}

sqlite3_stmt* dbFileEngine::prepareWithRowId(const QString& sql, QString& baseTable, QString& preparedSql)
{
    // A set over one table writes back by rowid, asked for as a hidden first column. When
    // the statement reads several tables (rowid is then ambiguous), a subquery, groups or
    // only computed values, or orders by the number of a field, the set stays read-only.
    static const QRegularExpression lead(QStringLiteral(R"re(^\s*SELECT\s+)re"), QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression grouped(QStringLiteral(R"re(\b(DISTINCT|GROUP\s+BY|UNION|INTERSECT|EXCEPT|JOIN)\b)re"),
                                            QRegularExpression::CaseInsensitiveOption);
    const auto m = lead.match(sql);
    if (!m.hasMatch() || grouped.match(sql).hasMatch() || ordersByPosition(sql))
        return nullptr;
    const QString withRowId = sql.left(m.capturedEnd()) + QStringLiteral("rowid AS \"dv__rowid\", ") + sql.mid(m.capturedEnd());
    const QByteArray text = withRowId.toUtf8();
    sqlite3_stmt* stmt = nullptr;
    if (sqlite3_prepare_v2(m_db, text.constData(), text.size(), &stmt, nullptr) != SQLITE_OK || !stmt) {
        sqlite3_finalize(stmt);
        return nullptr;
    }
    const int count = sqlite3_column_count(stmt);
    QString table;
    for (int i = 1; i < count; ++i) {
        const char* name = sqlite3_column_table_name(stmt, i);
        if (!name)
            continue;
        const QString t = QString::fromUtf8(name);
        if (table.isEmpty())
            table = t;
        else if (table.compare(t, Qt::CaseInsensitive) != 0) {
            table.clear();
            break;
        }
    }
    const char* rowidTable = sqlite3_column_table_name(stmt, 0);
    if (table.isEmpty() || !rowidTable || table.compare(QString::fromUtf8(rowidTable), Qt::CaseInsensitive) != 0) {
        sqlite3_finalize(stmt);
        return nullptr;
    }
    baseTable = table;
    preparedSql = withRowId;
    return stmt;
}

QVariant dbFileEngine::scalar(const QString& jetSql, const QVariantList& params)
{
    Cached* entry = m_scalars->find(jetSql);
    if (!entry) {
        auto fresh = std::make_unique<Cached>();
        fresh->sql = m_owner.translated(jetSql);
        fresh->stmt = prepare(fresh->sql, jetSql);
        entry = m_scalars->insert(jetSql, std::move(fresh));
    }
    Lease lease(entry);
    sqlite3_stmt* stmt = lease.statement(*this, jetSql);
    bindNormalised(stmt, params, nullptr, &lease.entry().texts);
    const int rc = sqlite3_step(stmt);
    if (rc == SQLITE_ROW)
        return sqlite3_column_count(stmt) > 0 ? dbValue::column(stmt, 0) : QVariant();
    if (rc != SQLITE_DONE)
        fail(rc, jetSql);
    return QVariant();
}

qint64 dbFileEngine::lastInsertRowId() const
{
    return m_db ? sqlite3_last_insert_rowid(m_db) : 0;
}

QByteArray dbFileEngine::storageMark()
{
    return QByteArray::number(dataVersion()) + ':' + QByteArray::number(m_ownCommits);
}

qint64 dbFileEngine::dataVersion()
{
    // Kept prepared: the change mark asks it at every moment that reads the company again.
    return keptPragma(m_dataVersion, "PRAGMA data_version");
}

qint64 dbFileEngine::filePages() noexcept
{
    // Only a cache sized to the file asks (not a read-only one).
    if (!m_db || m_cacheKiB <= 0)
        return 0;
    // Asked in every save, under its write transaction (no read transaction of its own after
    // the commit): prepared once.
    if (!m_pageCount && sqlite3_prepare_v2(m_db, "PRAGMA page_count", -1, &m_pageCount, nullptr) != SQLITE_OK) {
        sqlite3_finalize(m_pageCount);
        m_pageCount = nullptr;
        return 0;
    }
    const qint64 pages = sqlite3_step(m_pageCount) == SQLITE_ROW ? sqlite3_column_int64(m_pageCount, 0) : 0;
    sqlite3_reset(m_pageCount);
    return pages;
}

void dbFileEngine::growCacheWithFile(qint64 pages) noexcept
{
    // The cache was sized to the file as it was opened; a file that has grown well past it
    // since (an import, a year of vouchers entered in one session) gets the cache it would
    // get if opened now. A cache only grows: nothing read is let go.
    if (!m_db || m_cacheKiB <= 0 || pages <= 0)
        return;
    const qint64 wanted = PageCacheKiBFor(pages * kPageBytes);
    if (wanted < m_cacheKiB + m_cacheKiB / 4)
        return;
    const QByteArray sql = "PRAGMA cache_size = -" + QByteArray::number(wanted);
    if (sqlite3_exec(m_db, sql.constData(), nullptr, nullptr, nullptr) == SQLITE_OK)
        m_cacheKiB = wanted;
}

void dbFileEngine::forgetStatements() noexcept
{
    clearStatements();
}

void dbFileEngine::refuseDamagedFile(const QString& filePath)
{
    const QString damage = dbFileCheck::Damage(filePath);
    if (!damage.isEmpty())
        throw dvError(dvErr::DamagedDatabase,
                      QStringLiteral("The company database '%1' is damaged: it %2.").arg(filePath, damage), kSource);
}

void dbFileEngine::openReading(const QString& filePath, const QByteArray& key)
{
    openHandle(QFile::encodeName(filePath), SQLITE_OPEN_READONLY | SQLITE_OPEN_NOMUTEX, filePath);
    startReading(filePath, key);
}

void dbFileEngine::openReadOnly(const QString& filePath, const QByteArray& key)
{
    if (!QFileInfo::exists(filePath))
        throw dvError(dvErr::FileNotFound, QStringLiteral("Could not find file '%1'.").arg(filePath), kSource);
    refuseDamagedFile(filePath);
    openReadOnlyHandle(filePath);
    startReading(filePath, key);
}

void dbFileEngine::openReadOnlyHandle(const QString& filePath)
{
    // Without a log beside it the file holds every committed change, and "immutable" reads it
    // without making the log's side files; a log present belongs to a program using the file.
    QUrl uri = QUrl::fromLocalFile(QFileInfo(filePath).absoluteFilePath());
    if (!QFileInfo::exists(filePath + QStringLiteral("-wal")))
        uri.setQuery(QStringLiteral("immutable=1"));
    openHandle(uri.toEncoded(), SQLITE_OPEN_READONLY | SQLITE_OPEN_URI | SQLITE_OPEN_NOMUTEX, filePath);
}

qint64 dbFileEngine::commitCountOf(const QString& filePath, const QByteArray& key)
{
    if (!QFileInfo::exists(filePath))
        throw dvError(dvErr::FileNotFound, QStringLiteral("Could not find file '%1'.").arg(filePath), kSource);
    dbConnection owner;
    dbFileEngine file(owner);
    file.openReadOnlyHandle(filePath);
    if (sqlite3_key(file.m_db, key.constData(), key.size()) != SQLITE_OK)
        file.fail(sqlite3_errcode(file.m_db));
    file.exec("PRAGMA cipher_page_size = 4096");
    // The count stands in the file's header: reading it reads no schema. A wrong key or a file
    // that is not a database fails here.
    return file.commitCount();
}

// Keys a handle opened for reading and makes it read as a company's own connection does.
void dbFileEngine::startReading(const QString& filePath, const QByteArray& key)
{
    try {
        if (sqlite3_key(m_db, key.constData(), key.size()) != SQLITE_OK)
            fail(sqlite3_errcode(m_db));
        sqlite3_busy_timeout(m_db, m_owner.m_busyTimeoutMs);
        executeNative(QStringLiteral("PRAGMA cipher_page_size = 4096"), {});
        const int read = sqlite3_exec(m_db, "SELECT count(*) FROM sqlite_master", nullptr, nullptr, nullptr);
        if ((read & 0xff) == SQLITE_NOTADB)
            throw dvError(kNotADatabase,
                          QStringLiteral("'%1' is not a database of this program or its key does not match.").arg(filePath),
                          kSource);
        if (read != SQLITE_OK)
            fail(read);
        // A reader runs the same statements as a writer: the same page cache and Jet functions.
        executeNative(QStringLiteral("PRAGMA cache_size = -%1").arg(PageCacheKiBFor(QFileInfo(filePath).size())), {});
        executeNative(QStringLiteral("PRAGMA temp_store = MEMORY"), {});
        JetFunctions::Register(m_db);
    } catch (...) {
        closing();
        closeHandle();
        throw;
    }
}


void dbFileEngine::openHandle(const QByteArray& name, int flags, const QString& filePath)
{
    // Set once, before the library's first use: nothing here reads its memory figures, and
    // keeping them takes a lock around every allocation the library makes (this build has no
    // small-allocation pool of its own, so that is every record a sort or an update builds).
    static const bool configured = [] {
        sqlite3_config(SQLITE_CONFIG_MEMSTATUS, 0);
        return true;
    }();
    (void)configured;
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(name.constData(), &db, flags, nullptr) != SQLITE_OK) {
        const QString message = db ? QString::fromUtf8(sqlite3_errmsg(db)) : QStringLiteral("out of memory");
        sqlite3_close(db);
        throw dvError(dvErr::PathFileAccess, QStringLiteral("The database '%1' cannot be opened: %2").arg(filePath, message),
                      kSource);
    }
    m_db = db;
    m_path = filePath;
}
