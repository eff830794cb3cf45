#pragma once
#include "db/dbServer.h"
#include "db/dbServerEngine.h"
#include "db/dbTypes.h"
#include <QByteArray>
#include <QHash>
#include <QString>
#include <QVariant>
#include <QVariantList>
#include <functional>
#include <memory>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;
class QTimer;
class dbRecordset;
class dbCatalog;
class dbWritePlan;
class dbCommitMark;
class dbRowSource;
class dbEngine;
class dbFileEngine;


// One open company database: SQLCipher opened by file path with the key of dbKeyProvider, or
// a company's schema on a PostgreSQL server (openServer). Every statement is written in the
// Jet dialect and translated for the storage it runs on; the layers above use the same
// calls, the same record sets and the same error numbers whichever holds the company.
// Values written into Date and Yes/No columns are normalised to the stored forms
// ('YYYY-MM-DD HH:MM:SS', -1/0) whatever way they arrive, as they are written (see
// dbWritePlan); nothing is read back.
//
// Statements are prepared once and kept (with their translation, write plan and the field
// layout a record set shows) for the statements the program runs again and again.
//
// What the two storages do each in its own way is done by the open company's engine (see
// dbEngine: dbFileEngine for the file, dbServerEngine for a server); what both share (groups,
// the hooks around a commit, read moments, translations, the column facts) is done here.
//
// Own it through std::shared_ptr (create()) so that record sets can write back through it.
// Every failure is thrown as dvError: a database still busy after the busy timeout is
// dvErr::LockConflict, a refused constraint or size dvErr::ConstraintFailed.
class dbConnection : public std::enable_shared_from_this<dbConnection>
{
public:
    // The page cache every connection gets, in KiB: reports read millions of rows.
    static constexpr int PageCacheKiB = 64 * 1024;
    // What a commit leaves in the write-ahead log is copied into the file once the program
    // has been idle this long after it (the thread's event loop running), rather than inside
    // the commit that happens to fill the log: a save or delete never waits for it.
    static constexpr int IdleCheckpointMs = 200;
    // Pages the log may hold before a commit copies them in itself, when no idle time came
    // since the commit before it: a long run of commits without any idle time between them
    // (an import of many vouchers) keeps the log bounded.
    static constexpr int CheckpointBackstopPages = 10000;
    // Pages the log may hold before a copier of its own (a thread with a connection of its
    // own) copies them into the file beside the program's work, so that a long run of commits
    // keeps only a few megabytes of saves in the log and none of them waits for the copy.
    static constexpr int LogShortPages = 1000;
    // What is left after the copier's copy that a commit copies itself.
    static constexpr int LogTailPages = 64;
    // Pages of a log file kept when it starts again: a log that grew longer once (a large
    // change) is cut back to none once it is copied whole.
    static constexpr int LogKeptPages = 2 * LogShortPages;

    static std::shared_ptr<dbConnection> create();
    dbConnection();
    ~dbConnection();
    dbConnection(const dbConnection&) = delete;
    dbConnection& operator=(const dbConnection&) = delete;

    // Opens (and, with createIfMissing, creates) the database file. A wrong key or a file
    // that is not a database fails here, never later.
    void open(const QString& filePath, const QByteArray& key, bool createIfMissing = true);
    // Opens an existing database file for reading only: nothing is created or written, not
    // even the write-ahead log's side files of a file that has none (a closed company).
    void openReadOnly(const QString& filePath, const QByteArray& key);
    // Connects to a company on a server; with createIfMissing a company that is not there yet
    // is made (its schema and the Jet functions its statements call). A server that cannot
    // be reached, a refused sign-in, an older server or a missing company fail here, in words.
    void openServer(const dbServerAddress& address, bool createIfMissing = true);
    // The companies a server's database holds (the schemas Dovrane made there), by name; the
    // address's schema is not read. Nothing is made or changed, but for what creations of
    // companies (and moves there) cut short left that no one holds any more: it goes. A
    // database of another program is refused, in words, as a failed connection is.
    static QStringList serverCompanies(const dbServerAddress& database);
    // Makes a new company on a server and connects to it: refused (PathFileAccess) when the
    // schema holds a company already, whose tables are never written into. With unfinishedOf
    // (the schema of the company a creation, move or restore makes it for: its own for a
    // creation) it stays unfinished work of that company, never listed as a company, until
    // finishServerCompany; a job killed before then leaves it to dropUnfinishedServerCompanies.
    // What creations and moves cut short left in the database, held by no one (this schema's
    // among it), goes first.
    void createServerCompany(const dbServerAddress& address, const QString& unfinishedOf = QString());
    // The open server company made as unfinished work is whole now: a company of its own.
    void finishServerCompany();
    // Drops what moves and restores of the company at `company` (its server, database and
    // schema) cut short left on its server, when no connection has the company open; never what
    // a job running now is making. The schemas dropped. A server that cannot be reached throws.
    // With `left`, the schemas still noted for the company after (held by a job, or by a
    // connection the server has not yet found gone).
    static QStringList dropUnfinishedServerCompanies(const dbServerAddress& company, QStringList* left = nullptr);
    // A closed server company's connection is kept a minute for the next opening; this closes it
    // now (a database the server copies must have no session on it).
    static void closeKeptServerConnection();
    // The same for the open server company, on this connection (whose own hold of the company
    // does not count); none for a file company.
    QStringList dropUnfinishedServerCopies();
    void close();
    // Removes the open server company from its server, its schema with every table and
    // function in it, and closes: what a company creation that failed had made there.
    void dropServerCompany();
    // Builds the company's storage again in place, for a company no one else works in: every
    // index made again from its table's rows (a unique index that no longer holds refuses in
    // the engine's words), the room of removed and rewritten rows given back, and what the
    // engine plans its reads by read again. On the file REINDEX and VACUUM, then the file's
    // own check; on a server REINDEX of the company's schema and VACUUM ANALYZE of each of its
    // tables, none of another company's. Only outside any transaction; throws dvError.
    void rebuild();
    bool isOpen() const { return m_engine != nullptr; }
    // The storage of the open company (the file when none is open).
    dbStorage storage() const;
    // The company on a server, for what only a company there is asked to do (held alone, its
    // leftovers dropped, its schema replaced: see dbServerEngine); null for a file.
    dbServerEngine* serverEngine() const;
    // A record set's own writes of one row of a table (its columns by name), each all of it or
    // nothing, by the number the set read it with: its rowid on the file, where it stands on a
    // server (which an update moves: `row` is given the new one). insertRow gives the new row's
    // number; updateRow is false when the row is no longer there.
    qint64 insertRow(const QString& table, const QStringList& columns, const QVariantList& values);
    bool updateRow(const QString& table, qint64& row, const QStringList& columns, const QVariantList& values);
    void deleteRow(const QString& table, qint64 row);
    // The row's values of the columns (each written as a statement names it: quoted); no row
    // when it is gone.
    std::unique_ptr<dbRowSource> readRow(const QString& table, qint64 row, const QStringList& columns);
    QString filePath() const { return m_path; }
    sqlite3* handle() const;

    // Runs one action statement (or Jet DDL) in a transaction of its own, or as a savepoint
    // inside an open group transaction; returns the number of rows it changed.
    // `params` bind to the statement's ? placeholders in order.
    qint64 execute(const QString& jetSql, const QVariantList& params = {});
    // A write as execute runs it, for a caller that does not read how many rows it changed. On
    // a server, inside a transaction, it goes to the server with the next statement, in one
    // exchange: its failure is thrown by that statement, or at the latest as the group it was
    // written in ends, the transaction taken back to just before it and nothing after it run;
    // a transaction one failed in is not committed.
    void executeUncounted(const QString& jetSql, const QVariantList& params = {});
    // Writes whole rows into a table (each row's values in the columns' order, each written as
    // execute writes a value: normalised, checked against its column), all of them or none, in
    // the open transaction or one of its own: a table copied whole. On a server many rows go
    // in one statement. The rows written.
    qint64 insertRows(const QString& table, const QStringList& columns, const std::vector<QVariantList>& rows);
    // The same of rows handed as stored values (each row's values in the columns' order, in
    // their stored forms: a date as 'YYYY-MM-DD HH:MM:SS', a Yes/No as -1 or 0), each already
    // checked against its column by the caller: on the file they are bound as they stand, with
    // nothing converted, for a table restored whole; on a server written as insertRows writes.
    qint64 insertStoredRows(const QString& table, const QStringList& columns, const dbRowSource& rows);
    // After rows were written with AutoNumbers of their own (a table copied or restored whole):
    // the table's next AutoNumber follows the highest it holds, as the file's always does.
    void continueAutoNumbers(const QString& table);
    // Opens a record set on a select statement.
    std::shared_ptr<dbRecordset> query(const QString& jetSql, const QVariantList& params = {},
                                       dbCursor cursor = dbCursor::Static);
    // The rows of a select read in parts, handed to `each` in the select's order until they are
    // all read or `each` answers false (then false): a select of a table's every row whose
    // reader tells how far it is as it goes. On the file the statement's rows come as they are
    // stepped, in one part; on a server, inside a transaction (a read moment), through a cursor
    // of the server's, `rows` at a time (outside one they come whole, in one part).
    bool queryInParts(const QString& jetSql, const QVariantList& params, int rows,
                      const std::function<bool(dbRecordset& part)>& each);
    // While set, `step` is called every `instructions` of SQLite's own steps of any statement on
    // the file, so that the owner of a connection no one else uses may answer inside a long
    // statement (an index made, a table summed), by the work the statement does. `step` must not
    // use this connection. Cleared by an empty `step`; nothing on a server.
    void setStatementSteps(std::function<void()> step, int instructions);
    // The first field of the first row; an invalid QVariant when there is no row or it is null.
    QVariant scalar(const QString& jetSql, const QVariantList& params = {});
    qint64 lastInsertRowId() const;

    // A number that changes whenever another connection commits to the file; this one's own
    // commits leave it as it is. On a server it is 0: a server's connection beside
    // (readBeside) reads the read moment held, which no commit changes.
    qint64 dataVersion();
    // A mark of the company as it is stored: two marks of one connection are equal only when
    // nothing was committed to the company between them, by this connection or any other (of
    // this program, another copy or another computer). On the file SQLite's data version with
    // this connection's own commits; on a server the server's moment (pg_current_snapshot),
    // which every committed write moves, of this company or another on the same server (a
    // mark may move with nothing of this company changed, never the other way). Read afresh
    // only outside any transaction: inside one it is the mark read last. Empty when the
    // connection is closed or the mark cannot be read (a server out of reach).
    QByteArray changeMark();
    // Runs SQLite text as it stands (no translation, no transaction of its own, writes
    // normalised); for the layer's own statements. The rows it changed. Refused on a server.
    qint64 executeNative(const QString& sqliteSql, const QVariantList& params = {});
    // A new file that is filled whole and then checked, or removed: no log of its changes is
    // kept on the disk, nor is the disk waited for at each transaction (fillWithoutLog), until
    // keepLogAgain puts its log beside it as every company file keeps it. Made durable by its
    // maker once closed. Refused on a server.
    void fillWithoutLog();
    void keepLogAgain();
    // A statement of the engine's own written in text that both storages read (SQLite's, in
    // the forms Jet's statements take too): on the file run as it stands, as executeNative
    // runs it (inside the open transaction, without a savepoint of its own); on a server
    // translated and run as execute runs it. The rows it changed.
    qint64 executeShared(const QString& sql, const QVariantList& params = {});
    // Runs body in a transaction of its own (a savepoint inside a group transaction; inside a
    // joining group the group's, which it fails when it fails): all of it or nothing.
    void transaction(const std::function<void()>& body);
    // The SQLite text of a Jet statement, as a file's connection would run it.
    static QString translate(const QString& jetSql);

    // One moment of the company for reading: every read until endReadMoment() sees the company
    // as it stood at the first one, whatever other programs commit meanwhile (a read
    // transaction on the file, REPEATABLE READ on a server). Nothing is written inside it.
    // Only outside any transaction.
    // On the file, when the connection beside this one (readBeside) can be had, the moment
    // is taken so that the beside reads it too. A write inside the moment is refused, on both
    // storages, rather than lost when the moment ends.
    void beginReadMoment();
    void endReadMoment() noexcept;
    // Whether a transaction is open (a group's, a statement's own or a moment's for reading).
    bool inTransactionNow() const;
    bool readMomentHeld() const { return m_readMoment; }
    // Holds a read moment while it lives, unless one is held already, whose reading it joins.
    // Inside a transaction the moment is refused (dvError), or with ReadInTransaction the
    // reads are the transaction's.
    class ReadMoment;

    // Group transactions (see dbGroupTransaction): BEGIN IMMEDIATE at the outermost level,
    // savepoints below it. A group begun with joinNested takes the groups begun inside it
    // into itself, without savepoints of their own, and so the statements run inside it: one
    // of them that rolls back or fails cannot undo its part alone, so it fails the whole
    // group, whose commit then rolls back and throws.
    void beginGroup(bool joinNested = false);
    void commitGroup();
    void rollbackGroup();
    int groupDepth() const { return m_groupDepth; }
    // Runs told once no group transaction is open any more (at once when none is), so that a
    // message about a failure inside a save is read after its lock is released, never while
    // every other copy of the program waits on it.
    // The same holds while a read moment is held: nobody is kept waiting on a message either
    // way.
    void whenNoGroup(std::function<void()> told);
    // Runs told once what is being written is committed: at once when no group transaction is
    // open, else after the outermost group commits; forgotten when it rolls back. A second
    // one of the same key before then is the one already waiting.
    void whenCommitted(const void* key, std::function<void()> told);
    // Runs told just before the outermost group commits, inside its transaction (at once when
    // no group is open): what a run of saves rewrites each time, as a remembered last entry,
    // is written once for the run. A later one of the same key before then takes the place
    // of the one waiting; all are forgotten when the group rolls back. What told throws
    // fails the commit.
    void whenCommitting(const void* key, std::function<void()> told);

    // A second connection on the same file, for reading only, that sees exactly what this one
    // sees while the returned hold lives, so that a statement can be stepped on each at once
    // (each connection is used by one thread at a time). Given only outside any transaction:
    // this connection then holds the file's write lock, taken without waiting, so that no
    // other program commits meanwhile, and writes nothing itself until the hold is let go.
    // Null inside a transaction, while another program is writing, or when the file cannot be
    // opened a second time. The second connection is kept, its page cache with it, until this
    // one closes.
    // On a server: a second session of the company that reads the read moment held (and only
    // inside one), until the moment ends; null outside a moment, or when the server gives no
    // second session. It is kept until this connection closes.
    class Beside;
    std::unique_ptr<Beside> readBeside();
    // Whether the connection beside this one is open.
    bool hasBeside() const { return m_beside != nullptr; }
    // Lets go of every page cached by this connection and the one beside it.
    void releaseCache() noexcept;

    // Keeps the mark of the last commit beside the file (see dbCommitMark): from now on each
    // commit that changes rows raises the count the file keeps, and the mark follows it. The
    // mark is made good at once unless it holds the file's count already (`markedCount`, the
    // count of the mark as the opening read it; -1: none read), when it stays as it stands:
    // the time of the last save, and nothing to put on disk.
    void markCommits(qint64 markedCount = -1);
    // Stops marking commits until markCommits() again; the file's count and its mark stay
    // as they are, equal.
    void stopMarkingCommits() noexcept;
    bool marksCommits() const;
    // The error (errno) with which the mark could not be opened or written; 0 while it is kept.
    int commitMarkFailure() const noexcept;
    // Told once, right after the commit whose mark could not be written (the error), on whatever
    // road it came, so that a mark left behind is never silent.
    void whenMarkFails(std::function<void(int error)> tell) { m_markFails = std::move(tell); }
    // The count of marked commits the file holds.
    qint64 commitCount();
    // The same of a file not open here, read for reading only by a handle that reads the file's
    // first page and nothing else (not its schema): what the opening compares with the mark
    // costs the same whatever the company holds.
    static qint64 commitCountOf(const QString& filePath, const QByteArray& key);
    // Whether a long log is copied in by the copier beside the work (on unless switched off);
    // off, only the idle time and the backstop copy it.
    void setLogCopiedBeside(bool on) { m_logCopiedBeside = on; }
    // The pages the log held after this connection's last commit.
    int logPages() const;

    // Told after each commit of any connection of this program, on the committing thread, no
    // transaction open (none when empty): where a job of several commits can be stopped between
    // them, as another copy taking the company there would stop it. Counting what it is told
    // gives a job's commits.
    static void setCommitWatch(std::function<void()> watch);

    int busyTimeoutMs() const { return m_busyTimeoutMs; }
    void setBusyTimeoutMs(int ms);

    // The whole-file check: SQLCipher's page check (every page's HMAC, where the library has
    // it) and SQLite's structure check, which reads every page of every table and index.
    // Empty when the file is whole; otherwise what is wrong (its first lines). With
    // withIndexes, every index is also compared with its table, entry by entry: a page the
    // disk left as an older copy of itself (its check still passes) shows there, at many times
    // the cost.
    QString integrityFailure(bool withIndexes = false);
    static QString integrityFailure(sqlite3* db, bool withIndexes = false);
    // The whole-file check with the indexes, of a file opened for reading only, in one
    // snapshot of it (what another connection commits meanwhile is never half seen), then
    // `more` (what else the rows must agree on) when the pages and indexes are whole; its page
    // cache kept to cacheKiB, since each page is read once. Empty when all is whole. Stopped
    // from another thread by interrupt(), when it throws.
    QString wholeFileFailure(int cacheKiB, const std::function<QString(dbConnection&)>& more);
    // Stops what the connection is running now, from any thread: it fails as interrupted. With
    // nothing running it is nothing. On a server nothing is stopped: no statement there is
    // stopped from another thread (the check stopped so is the file's alone).
    void interrupt() noexcept;

    dbCatalog& catalog();
    // Forgets what the layer knows of the schema (after a change made elsewhere).
    void schemaChanged();

    // Used by record sets and the catalog: a statement of their own, finalized by them.
    sqlite3_stmt* prepare(const QString& sqliteSql, const QString& jetSqlForErrors = QString());
    void bind(sqlite3_stmt* stmt, const QVariantList& params);
    [[noreturn]] void fail(int rc, const QString& sqlForErrors = QString()) const;
    // Jet type and size of a column from the catalog (cached until the schema changes);
    // Unknown when it is not a column.
    dbJetType columnType(const QString& table, const QString& column) { return columnFacts(table, column).first; }
    int columnSize(const QString& table, const QString& column) { return columnFacts(table, column).second; }
    std::pair<dbJetType, int> columnFacts(const QString& table, const QString& column);
    // A table's columns, their types and sizes by lower-case name, read from the catalog once.
    using ColumnFacts = QHash<QString, std::pair<dbJetType, int>>;
    const ColumnFacts& tableColumnFacts(const QString& table);

private:
    friend class dbEngine;
    friend class dbFileEngine;
    friend class dbServerEngine;

    // The engine of a company just opened becomes the connection's.
    void adopt(std::unique_ptr<dbEngine> engine);
    // The file's engine, null on a server or closed; requireFile() throws on a server (SQLite's
    // own text and the file's own steps are refused there, never sent).
    dbFileEngine* file() const noexcept;
    dbFileEngine& requireFile() const;
    const QString& translated(const QString& jetSql);
    template <typename Body> qint64 inOwnTransaction(Body body);
    // The same for a body not known where the template is (the engines' own files).
    qint64 ownTransaction(const std::function<qint64()>& body);
    void requireOpenConnection() const;
    void control(dbControl which);
    void controlQuietly(dbControl which) noexcept;
    void forgetOpenDatabase();
    bool openBesideOnce();
    void noteOpening() noexcept;
    void tellAfterCommit() noexcept;
    std::vector<std::function<void()>> m_afterGroup;
    void runAfterGroup();
    std::vector<std::pair<const void*, std::function<void()>>> m_afterCommit;
    void runAfterCommit();

    // The open company's storage: its file or its server (null: none open).
    std::unique_ptr<dbEngine> m_engine;
    // The last company file opened (kept after it closes).
    QString m_path;
    std::function<void()> m_statementStep;
    std::function<void(int error)> m_markFails;
    bool m_logCopiedBeside = true;
    std::shared_ptr<dbConnection> m_beside;
    bool m_besideRefused = false; // the company could not be opened a second time
    bool m_readMoment = false;
    bool m_besideInMoment = false; // the beside reads the read moment held
    // The connection's opening, among every opening of the program: what the change mark adds
    // to what the storage tells.
    quint64 m_openingSerial = 0;
    QByteArray m_changeMark;
    int m_groupDepth = 0;
    // The depth of the open group that joins the groups inside it (0: none), and whether one
    // of them has rolled back.
    int m_joiningDepth = 0;
    bool m_joinedRolledBack = false;
    int m_busyTimeoutMs = 2000;
    std::vector<std::pair<const void*, std::function<void()>>> m_beforeCommit;
    std::unique_ptr<dbCatalog> m_catalog;
    // Each table's column types and sizes, by lower-case table name.
    QHash<QString, ColumnFacts> m_columnCache;
    // Jet text -> SQLite text: the texts translated lately, and the generation before them.
    QHash<QString, QString> m_translations;
    QHash<QString, QString> m_olderTranslations;
};

// The hold of dbConnection::readBeside(): while it lives both connections read the same
// committed state. The sets opened on either are to be closed before it is let go.
// Inside a read moment the hold is the moment's: both go on reading it until it ends.
class dbConnection::Beside
{
public:
    Beside(dbConnection& own, dbConnection& beside, bool ofMoment = false)
        : m_own(own), m_beside(beside), m_ofMoment(ofMoment)
    {
    }
    ~Beside();
    Beside(const Beside&) = delete;
    Beside& operator=(const Beside&) = delete;
    dbConnection& connection() { return m_beside; }

private:
    dbConnection& m_own;
    dbConnection& m_beside;
    bool m_ofMoment;
};

class dbConnection::ReadMoment
{
public:
    enum class Inside { Refused, ReadInTransaction };
    // db may be null (no company open): nothing is held.
    explicit ReadMoment(dbConnection* db, Inside inside = Inside::Refused) : m_db(db)
    {
        if (!m_db || !m_db->isOpen() || m_db->readMomentHeld())
            return;
        if (inside == Inside::ReadInTransaction && (m_db->groupDepth() > 0 || m_db->inTransactionNow()))
            return;
        m_db->beginReadMoment();
        m_holds = true;
    }
    ~ReadMoment()
    {
        if (m_holds)
            m_db->endReadMoment();
    }
    ReadMoment(const ReadMoment&) = delete;
    ReadMoment& operator=(const ReadMoment&) = delete;

private:
    dbConnection* m_db;
    bool m_holds = false;
};
