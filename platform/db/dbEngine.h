#pragma once
#include "db/dbTypes.h"
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantList>
#include <functional>
#include <memory>
#include <vector>

class dbConnection;
class dbFileEngine;
class dbRecordset;
class dbRowSource;
class dbServerEngine;

// The transaction statements every storage has, by what they do.
enum class dbControl { Begin, Commit, Rollback, Savepoint, Release, RollbackTo, Count };

// What a connection beside is given as: none; reading the read moment held; or held outside
// one (both connections reading the last commit, this one holding the write lock).
enum class dbBesideHold { None, OfMoment, Held };

// The text of a transaction statement, as both storages read it (a statement's own savepoint
// is dv_stmt).
inline const char* dbControlText(dbControl which)
{
    static const char* const texts[] = {"BEGIN IMMEDIATE", "COMMIT",          "ROLLBACK",
                                        "SAVEPOINT dv_stmt", "RELEASE dv_stmt", "ROLLBACK TO dv_stmt"};
    return texts[int(which)];
}

// What the storage of an open company does in its own way, behind dbConnection: the company
// file (dbFileEngine) or the company on a server (dbServerEngine). dbConnection keeps what both
// share (group depth and joining, the hooks told around a commit, the read moment's flags, the
// translations and the column facts) and asks its engine for the rest; the layers above never
// see an engine but through dbConnection::serverEngine().
//
// An engine lives inside its connection and never outlives it: record sets hold the connection,
// never an engine.
class dbEngine
{
public:
    using Control = dbControl;

    virtual ~dbEngine() = default;
    virtual dbStorage storage() const noexcept = 0;
    virtual dbFileEngine* asFile() noexcept { return nullptr; }
    virtual dbServerEngine* asServer() noexcept { return nullptr; }

    // Statements: Jet text in, run in the storage's own text.
    virtual qint64 execute(const QString& jetSql, const QVariantList& params) = 0;
    virtual void executeUncounted(const QString& jetSql, const QVariantList& params) = 0;
    virtual qint64 executeShared(const QString& sql, const QVariantList& params) = 0;
    virtual std::shared_ptr<dbRecordset> query(const QString& jetSql, const QVariantList& params, dbCursor cursor) = 0;
    virtual QVariant scalar(const QString& jetSql, const QVariantList& params) = 0;
    virtual bool queryInParts(const QString& jetSql, const QVariantList& params, int rows,
                              const std::function<bool(dbRecordset& part)>& each) = 0;

    // Transactions; their depth, the joining groups and the hooks are the connection's. Begin
    // takes the company's write lock (waiting at most the lock timeout).
    virtual void control(Control which) = 0;
    // A group's own savepoint statement (SAVEPOINT, RELEASE, ROLLBACK TO a name).
    virtual void run(const QByteArray& sql) = 0;
    virtual void runQuietly(const QByteArray& sql) noexcept = 0;
    virtual bool inTransaction() const = 0;
    // Whether a statement inside a joining group still has a savepoint of its own (a server's
    // failed statement spoils its transaction otherwise).
    virtual bool savepointsInJoinedGroup() const noexcept = 0;
    // What was sent for later goes before the group's last writes.
    virtual void flushWrites() {}
    virtual void setLockTimeoutMs(int ms) = 0;
    // Around the outermost transaction that writes: as it begins; just before its COMMIT (under
    // its write lock; withFilePages: a group's, whose file the cache may grow with); once it is
    // committed; when it is rolled back instead; and once everything waiting for the commit was
    // told.
    virtual void beganOutermost() noexcept {}
    virtual void beforeOutermostCommit(bool withFilePages) { (void)withFilePages; }
    virtual void committedOutermost() noexcept {}
    virtual void abandonedOutermost() noexcept {}
    virtual void tellAfterCommit() noexcept {}

    // Read moments: begun (true when the connection beside reads it too), ended.
    virtual bool beginReadMoment() = 0;
    virtual void endReadMoment(bool besideInMoment) noexcept = 0;
    // The hold of the connection beside (see dbConnection::readBeside); its end when it was not
    // a read moment's.
    virtual dbBesideHold readBeside() = 0;
    virtual void letGoOfBeside(dbConnection& beside) noexcept { (void)beside; }
    // Whether a connection beside can be opened, and its opening on the same company.
    virtual bool opensBeside() const noexcept = 0;
    virtual void openBeside(dbConnection& beside) = 0;

    // Identity values and whole rows (`jet`: the Jet INSERT of one row into the columns).
    virtual qint64 lastInsertRowId() const = 0;
    virtual void continueAutoNumbers(const QString& table) { (void)table; }
    virtual qint64 insertRows(const QString& table, const QString& jet, const QStringList& columns,
                              const std::vector<QVariantList>& rows) = 0;
    virtual qint64 insertStoredRows(const QString& table, const QString& jet, const QStringList& columns,
                                    const dbRowSource& rows) = 0;

    // One row of a record set by where it stands (rowid on the file, ctid on a server).
    virtual qint64 insertRow(const QString& table, const QStringList& columns, const QVariantList& values) = 0;
    virtual bool updateRow(const QString& table, qint64& row, const QStringList& columns,
                           const QVariantList& values) = 0;
    virtual void deleteRow(const QString& table, qint64 row) = 0;
    virtual std::unique_ptr<dbRowSource> readRow(const QString& table, qint64 row, const QStringList& columns) = 0;

    // The storage's part of the change mark; empty when it cannot be read.
    virtual QByteArray storageMark() = 0;
    virtual void rebuild() = 0;
    // After a change of the schema: every statement prepared again.
    virtual void forgetStatements() noexcept = 0;
    virtual void interrupt() noexcept = 0;
    virtual void releaseCache() noexcept {}
    // As the connection closes, before what it knew of the company goes; the engine itself
    // goes after.
    virtual void closing() noexcept {}
};
