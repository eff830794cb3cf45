#pragma once
#include "db/dbEngine.h"
#include "db/dbServer.h"
#include "db/dbTypes.h"
#include <QHash>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantList>
#include <functional>
#include <memory>
#include <vector>

class dbConnection;
class dbRecordset;
class dbRowSource;
class dbWritePlan;

// The company of a dbConnection kept on a PostgreSQL server: its session (dbServer), each
// statement's server text with the plan that writes its parameters in their stored forms, and
// what only a server does (savepoints sent with each statement inside a transaction, the
// company's advisory write lock, exported snapshots, cursors, multi-row and pipelined writes,
// sequences). The connection owns it and calls it for the company's statements; it lives no
// longer than the connection.
//
// The layers above reach it only for what a server company alone is asked to do (held alone,
// its leftovers dropped, its schema replaced by a restored one): never with text of their own.
class dbServerEngine final : public dbEngine
{
public:
    // Takes the company's lock alone, for the connection's life: false when another
    // connection (another computer's program, or another of this one's) has the company open.
    bool holdCompanyAlone();
    // Drops what moves and restores of this company cut short left on its server, when no
    // other connection has the company open; never what a job running now is making. The
    // schemas dropped.
    QStringList dropUnfinished();
    // Inside the open transaction: the company made at `restored` (a schema of the same server
    // and database) takes this company's name, and this company goes aside to `aside`, noted
    // as unfinished work of the company (dropUnfinished takes it); `restored` is no longer noted.
    void replaceSchema(const QString& restored, const QString& aside);
    // Runs the server's own text as it stands (no translation, no savepoint of its own), as
    // dbConnection::executeNative runs SQLite's on the file: for a bench's fill of a company.
    // The program's own statements are Jet's, translated. The rows it changed.
    qint64 executeNative(const QString& serverSql);

    dbStorage storage() const noexcept override { return dbStorage::Server; }
    dbServerEngine* asServer() noexcept override { return this; }

    qint64 execute(const QString& jetSql, const QVariantList& params) override;
    void executeUncounted(const QString& jetSql, const QVariantList& params) override;
    qint64 executeShared(const QString& sql, const QVariantList& params) override;
    // Every cursor is a snapshot: a server's rows come whole.
    std::shared_ptr<dbRecordset> query(const QString& jetSql, const QVariantList& params, dbCursor cursor) override;
    QVariant scalar(const QString& jetSql, const QVariantList& params) override;
    bool queryInParts(const QString& jetSql, const QVariantList& params, int rows,
                      const std::function<bool(dbRecordset& part)>& each) override;

    // Begin takes the company's write lock, as the file's BEGIN IMMEDIATE takes it.
    void control(Control which) override;
    void run(const QByteArray& sql) override { m_server->control(sql.constData()); }
    void runQuietly(const QByteArray& sql) noexcept override;
    bool inTransaction() const override { return m_server->inTransaction(); }
    bool savepointsInJoinedGroup() const noexcept override { return true; }
    void flushWrites() override { m_server->flushWrites(); }
    void setLockTimeoutMs(int ms) override { m_server->setLockTimeoutMs(ms); }

    bool beginReadMoment() override;
    void endReadMoment(bool besideInMoment) noexcept override;
    dbBesideHold readBeside() override;
    bool opensBeside() const noexcept override { return true; }
    void openBeside(dbConnection& beside) override;

    qint64 lastInsertRowId() const override;
    void continueAutoNumbers(const QString& table) override;
    qint64 insertRows(const QString& table, const QString& jet, const QStringList& columns,
                      const std::vector<QVariantList>& rows) override;
    qint64 insertStoredRows(const QString& table, const QString& jet, const QStringList& columns,
                            const dbRowSource& rows) override;
    qint64 insertRow(const QString& table, const QStringList& columns, const QVariantList& values) override;
    bool updateRow(const QString& table, qint64& row, const QStringList& columns, const QVariantList& values) override;
    void deleteRow(const QString& table, qint64 row) override;
    std::unique_ptr<dbRowSource> readRow(const QString& table, qint64 row, const QStringList& columns) override;

    // The server's moment (pg_current_snapshot); empty when it cannot be read.
    QByteArray storageMark() override { return m_server->moment(); }
    void rebuild() override { m_server->rebuildSchema(); }
    // Every statement's text and plan made again, and the catalog read again.
    void forgetStatements() noexcept override;
    void interrupt() noexcept override;
    // The catalog is kept for the next opening, with the session.
    void closing() noexcept override;

private:
    friend class dbConnection;
    friend class dbCatalog;

    struct Statement
    {
        QString sql; // in the server's dialect
        // A select of one table, asked for where each row stands as a first field.
        bool withRowId = false;
        // How its parameters reach Date, Yes/No and limited columns: the plan the file's text
        // of the same statement gives, whose ? are the server's $1, $2, ... in order.
        std::shared_ptr<const dbWritePlan> plan;
    };

    dbServerEngine(dbConnection& owner, std::unique_ptr<dbServer> server);
    // Connects to (or makes) the company at `address` for `owner`.
    static std::unique_ptr<dbServerEngine> open(dbConnection& owner, const dbServerAddress& address, int lockTimeoutMs,
                                                dbServer::Making making, const QString& unfinishedOf = QString());

    dbServer& server() { return *m_server; }
    const dbServer& server() const { return *m_server; }

    // The companies of a server's database, and what creations cut short left there goes.
    static QStringList companies(const dbServerAddress& database);
    // What creations and moves cut short left in the database, held by no one, goes.
    static void dropCutShortCompanies(const dbServerAddress& database);
    static QStringList dropUnfinishedOf(const dbServerAddress& company, QStringList* left);
    // The open company made as unfinished work is whole now.
    void finish();
    // Removes the company from its server, its schema with all it holds.
    void drop();

    // Statements: Jet text in, the server's text out (kept per text until the schema changes).
    std::shared_ptr<const Statement> statement(const QString& jetSql);
    QVariantList parameters(const Statement& statement, const QVariantList& params);
    // A write whose count nobody reads, sent with the next statement (inside a transaction).
    void executeLater(const QString& jetSql, const QVariantList& params);
    // A select inside a transaction read `rows` at a time through a cursor of the server's.
    bool readInParts(const QString& jetSql, const QVariantList& params, int rows,
                     const std::function<bool(dbRecordset& part)>& each);
    // Runs a select: inside a transaction as a savepoint, so that its failure leaves the
    // transaction as it was, as on the file.
    dbServer::Result select(const Statement& statement, const QVariantList& params, const QString& jetSql);
    // Runs one statement of its own: as it stands outside a transaction, in a savepoint of its
    // own sent with it inside one (a failure there fails a joining group).
    dbServer::Result ownStatement(const QString& sql, const QVariantList& params, const QString& jetSql);
    std::shared_ptr<dbRecordset> recordset(const Statement& statement, dbServer::Result result, const QString& jetSql);

    // A read moment of the snapshot another session of the company handed over (empty: of its
    // own first statement); the moment's snapshot named for a session beside to read.
    void beginMoment(const QByteArray& snapshot);
    QByteArray exportMoment();
    void endMoment() noexcept;
    // The session beside this one reads the read moment held: false when it cannot.
    bool joinMomentBeside();

    // Stored rows as the values insertRows writes.
    static std::vector<QVariantList> valuesOf(const dbRowSource& rows, int columns);

    dbConnection& m_owner;
    std::unique_ptr<dbServer> m_server;
    QHash<QString, std::shared_ptr<const Statement>> m_statements;
};
