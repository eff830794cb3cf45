#pragma once
#include "db/dbEngine.h"
#include <QByteArray>
#include <QString>
#include <functional>
#include <memory>

struct sqlite3;
struct sqlite3_stmt;
class QTimer;
class dbCommitMark;
class dbWritePlan;

// The company of a dbConnection kept in its SQLCipher file: the handle and the key it was
// opened with (kept for the connection beside it, wiped as it closes), the prepared statements
// kept for the statements run again and again, the write-ahead log and its copies into the
// file (idle, backstop and the copier beside the work), the commit count and its mark beside
// the file, the page cache sized to the file, and the whole-file checks. Owned by the
// connection, closed as it goes.
class dbFileEngine final : public dbEngine
{
public:
    explicit dbFileEngine(dbConnection& owner);
    ~dbFileEngine() override;
    dbFileEngine(const dbFileEngine&) = delete;
    dbFileEngine& operator=(const dbFileEngine&) = delete;

    // The openings (see dbConnection::open, openReadOnly); a failure leaves the engine closed.
    void open(const QString& filePath, const QByteArray& key, bool createIfMissing);
    void openReadOnly(const QString& filePath, const QByteArray& key);
    // The connection beside a company's own: for reading only.
    void openReading(const QString& filePath, const QByteArray& key);
    static qint64 commitCountOf(const QString& filePath, const QByteArray& key);

    sqlite3* handle() const noexcept { return m_db; }
    const QString& path() const noexcept { return m_path; }

    dbStorage storage() const noexcept override { return dbStorage::File; }
    dbFileEngine* asFile() noexcept override { return this; }

    qint64 execute(const QString& jetSql, const QVariantList& params) override;
    void executeUncounted(const QString& jetSql, const QVariantList& params) override;
    qint64 executeShared(const QString& sql, const QVariantList& params) override;
    std::shared_ptr<dbRecordset> query(const QString& jetSql, const QVariantList& params, dbCursor cursor) override;
    QVariant scalar(const QString& jetSql, const QVariantList& params) override;
    bool queryInParts(const QString& jetSql, const QVariantList& params, int rows,
                      const std::function<bool(dbRecordset& part)>& each) override;

    void control(Control which) override;
    void run(const QByteArray& sql) override;
    void runQuietly(const QByteArray& sql) noexcept override;
    bool inTransaction() const override;
    bool savepointsInJoinedGroup() const noexcept override { return false; }
    void setLockTimeoutMs(int ms) override;
    void beganOutermost() noexcept override;
    void beforeOutermostCommit(bool withFilePages) override;
    void committedOutermost() noexcept override;
    void abandonedOutermost() noexcept override;
    void tellAfterCommit() noexcept override;

    bool beginReadMoment() override;
    void endReadMoment(bool besideInMoment) noexcept override;
    dbBesideHold readBeside() override;
    void letGoOfBeside(dbConnection& beside) noexcept override;
    bool opensBeside() const noexcept override { return !m_key.isEmpty(); }
    void openBeside(dbConnection& beside) override;

    qint64 lastInsertRowId() const override;
    qint64 insertRows(const QString& table, const QString& jet, const QStringList& columns,
                      const std::vector<QVariantList>& rows) override;
    qint64 insertStoredRows(const QString& table, const QString& jet, const QStringList& columns,
                            const dbRowSource& rows) override;
    qint64 insertRow(const QString& table, const QStringList& columns, const QVariantList& values) override;
    bool updateRow(const QString& table, qint64& row, const QStringList& columns, const QVariantList& values) override;
    void deleteRow(const QString& table, qint64 row) override;
    std::unique_ptr<dbRowSource> readRow(const QString& table, qint64 row, const QStringList& columns) override;

    QByteArray storageMark() override;
    void rebuild() override;
    void forgetStatements() noexcept override;
    void interrupt() noexcept override;
    void releaseCache() noexcept override;
    void closing() noexcept override;

    // The file's own (see dbConnection).
    qint64 executeNative(const QString& sqliteSql, const QVariantList& params);
    void fillWithoutLog();
    void keepLogAgain();
    sqlite3_stmt* prepare(const QString& sqliteSql, const QString& jetSqlForErrors = QString());
    void bind(sqlite3_stmt* stmt, const QVariantList& params);
    [[noreturn]] void fail(int rc, const QString& sqlForErrors = QString()) const;
    // The failure rc of `db` (null: none open) of the file at `path`, thrown as dvError.
    [[noreturn]] static void failOf(sqlite3* db, const QString& path, int rc);
    qint64 dataVersion();
    void markCommits(qint64 markedCount);
    void stopMarkingCommits() noexcept;
    bool marksCommits() const noexcept { return m_mark != nullptr; }
    int commitMarkFailure() const noexcept;
    qint64 commitCount();
    int logPages() const noexcept { return m_logPages; }
    void setStatementSteps(std::function<void()>* step, int instructions);
    static QString integrityFailure(sqlite3* db, bool withIndexes);
    QString wholeFileFailure(int cacheKiB, const std::function<QString(dbConnection&)>& more);

private:
    struct Cached;
    class StatementCache;
    class Lease;
    class LogCopier;

    Cached* actionStatement(const QString& key, const QString& sqliteSql, StatementCache& cache);
    qint64 runAction(Lease& lease, const QVariantList& params, const QString& sqlForErrors);
    void bindNormalised(sqlite3_stmt* stmt, const QVariantList& params, const dbWritePlan* plan,
                        std::vector<QByteArray>* texts);
    std::shared_ptr<const dbQueryLayout> layoutOf(sqlite3_stmt* stmt, const QString& baseTable);
    sqlite3_stmt* prepareWithRowId(const QString& sql, QString& baseTable, QString& preparedSql);
    void exec(const QByteArray& sql);
    void execQuietly(const QByteArray& sql) noexcept;
    void clearStatements();
    // Opens the SQLite handle of filePath (name as SQLite takes it) or throws the failure.
    void openHandle(const QByteArray& name, int flags, const QString& filePath);
    // The handle of a file opened for reading only, not yet keyed.
    void openReadOnlyHandle(const QString& filePath);
    void startReading(const QString& filePath, const QByteArray& key);
    // Throws the damage a file shows by its bytes alone (dbFileCheck).
    static void refuseDamagedFile(const QString& filePath);
    // The handle closed, and everything kept with it.
    void closeHandle() noexcept;
    // The file's read moment begun with the beside reading it too; false (nothing begun) when
    // the beside or the write lock cannot be had at once. `same`: the beside reads it.
    bool beginMomentWithBeside(bool& same);
    sqlite3* besideHandle() const;

    qint64 filePages() noexcept; // the pages of the file (0: not asked, or unknown)
    void growCacheWithFile(qint64 pages) noexcept;
    static int logCommitted(void* self, sqlite3* db, const char* name, int pages);
    bool checkpointWhenIdle(); // false: this thread has no idle time to wait for
    // With flushMark, the mark of the last commit is put on disk after the copy.
    void checkpointNow(bool flushMark = true) noexcept;
    void copyLogBeside() noexcept;
    // A pragma's number, its statement prepared once and kept in `kept`.
    qint64 keptPragma(sqlite3_stmt*& kept, const char* pragma);

    dbConnection& m_owner;
    sqlite3* m_db = nullptr;
    QString m_path;
    // The key the file was opened with, for the connection beside this one; never shown, and
    // wiped as the file closes.
    QByteArray m_key;
    // This connection's own commits since the opening: what the change mark adds to the
    // file's data version.
    quint64 m_ownCommits = 0;
    // The page cache in KiB as sized to the file (0: not sized, a read-only file).
    qint64 m_cacheKiB = 0;
    sqlite3_stmt* m_pageCount = nullptr; // PRAGMA page_count, kept
    qint64 m_pagesAtCommit = 0;          // the file's pages just before a group's COMMIT
    // The idle check-point: scheduled after each commit by the log's hook.
    std::unique_ptr<QTimer> m_checkpointTimer;
    // The copier of a long log, started at the first long log.
    std::unique_ptr<LogCopier> m_copier;
    int m_logPages = 0;
    quint32 m_logGeneration = 0; // the log's new starts seen, for the copier's results
    // The mark of the last commit, the rows changed when the outermost transaction began, and
    // the count a commit under way will leave (0: none).
    std::unique_ptr<dbCommitMark> m_mark;
    sqlite3_stmt* m_userVersion = nullptr; // PRAGMA user_version, kept
    sqlite3_stmt* m_dataVersion = nullptr; // PRAGMA data_version, kept
    qint64 m_changesAtBegin = 0;
    qint64 m_markPending = 0;
    bool m_markFailureTold = false;
    // Prepared statements kept for reuse, by the text they were asked with.
    std::unique_ptr<StatementCache> m_actions;   // Jet action statements
    std::unique_ptr<StatementCache> m_natives;   // the layer's own SQLite statements
    std::unique_ptr<StatementCache> m_snapshots; // select statements for static record sets
    std::unique_ptr<StatementCache> m_scalars;   // select statements for scalar()
    std::unique_ptr<StatementCache> m_layouts;   // field layouts of forward-only sets
    sqlite3_stmt* m_control[int(Control::Count)] = {};
    Cached* m_lastAction = nullptr; // the action statement run last, and its Jet text
    QString m_lastActionSql;
};
