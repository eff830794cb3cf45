#pragma once
#include "db/dbTypes.h"
#include <QByteArray>
#include <QHash>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <functional>
#include <memory>
#include <vector>

class dbRowSource;
struct pg_conn;
struct pg_result;

// Where a company kept on a PostgreSQL server lives: the server, its database and user as
// libpq reads them ("host=... port=... dbname=... user=..."; never the password), the
// password itself (empty: libpq's password file), and the schema of the database that holds
// the company's tables. What is asked of TLS stands in the connection text.
struct dbServerAddress
{
    QString connection;
    QByteArray password;
    QString schema;
    // Where the password was kept, when it was (the file that keeps this computer's server
    // passwords): a sign-in the server refuses says it is that one, and how it is given again.
    QString passwordKeptIn = QString();
    // What is asked of TLS there, as the window that gives the password again names it
    // ("TLS \"Required, certificate not checked\""); empty: not named.
    QString tlsAsked = QString();
};

// One connection to a server, for dbServerEngine alone (and the catalog, which reads the
// company's schema through it): statements in the server's dialect with $n parameters, each
// failure thrown as the dvError the file's would be.
class dbServer
{
public:
    // The rows of one statement.
    class Result
    {
    public:
        explicit Result(pg_result* result = nullptr) : m_result(result) {}
        Result(Result&& other) noexcept : m_result(other.m_result) { other.m_result = nullptr; }
        Result& operator=(Result&& other) noexcept;
        ~Result();
        pg_result* get() const { return m_result; }
        int rows() const;
        int columns() const;
        qint64 changed() const;
        // The text of a value; empty for Null.
        QByteArray value(int row, int column) const;

    private:
        pg_result* m_result;
    };

    // What the connection does about the company's schema: opens it only, makes it when the
    // database has none of that name yet, or makes it new (refused, in words, when a company
    // of that name is there already, made by another computer however short a moment before:
    // its tables are never written into).
    enum class Making
    {
        OpenOnly,
        OpenOrMake,
        MakeNew,
    };
    // Connects, and unless OpenOnly makes the company's schema and its Jet functions when the
    // database has no such schema yet. A wrong server, user or password, and a schema that is
    // not there (OpenOnly), fail in words.
    // A company is made only in a database that is Dovrane's: one its first company marked so,
    // or one holding nothing but Dovrane's companies (an earlier build's) or nothing at all; a
    // database with another program's tables is refused in words and nothing is made in it.
    // With unfinishedOf, a company made here is noted as unfinished work for that company (see
    // UnfinishedTable), in the transaction that makes it, until forgetUnfinished.
    dbServer(const dbServerAddress& address, int lockTimeoutMs, Making making,
             const QString& unfinishedOf = QString());
    // Connects to the database alone (the address's schema is not read), to ask what it holds.
    explicit dbServer(const dbServerAddress& database);
    ~dbServer();
    // Closes the connection a closing kept for the next opening (see connect), if any: the
    // server then has no session of this program's that is not in use.
    static void closeKeptConnection();
    // How long a closing keeps its connection (a minute; tests of the kept connection wait less).
    static void setKeptConnectionMs(int ms);
    dbServer(const dbServer&) = delete;
    dbServer& operator=(const dbServer&) = delete;

    // Runs one statement, its parameters given in their stored forms (dbConnection writes
    // them so): a number, a text, a date as its text, bytes as bytes, Null.
    Result run(const QString& sql, const QVariantList& params = {}, const QString& sqlForErrors = QString());
    // Runs one statement inside the open transaction in a savepoint of its own (`savepoint`
    // its name), sent with it and its release in one exchange with the server: a statement
    // that fails leaves the transaction as it was before it, and is thrown.
    Result runInSavepoint(const char* savepoint, const QString& sql, const QVariantList& params,
                          const QString& sqlForErrors);
    // A write inside the open transaction whose count of changed rows nobody reads: it goes to
    // the server in its savepoint with the next statement, in that statement's exchange (or at
    // flushWrites, or with the writes kept before it once they are many). The first such write
    // that fails is thrown by the statement it went with, the transaction taken back to just
    // before it and the writes after it not run, as when each runs at once and the failed one
    // throws; the transaction's COMMIT is then refused. Outside a transaction it runs at once.
    void runLater(const char* savepoint, const QString& sql, const QVariantList& params, const QString& sqlForErrors);
    // Sends the writes runLater kept, in one exchange; their first failure thrown so.
    void flushWrites();
    // A statement of the layer's own without parameters (BEGIN, SAVEPOINT ...).
    void control(const char* sql);
    // Begins a transaction that writes the company: it holds the company's write lock (see
    // the file's BEGIN IMMEDIATE) until it ends, a lock conflict once the lock timeout is out.
    // One that stands still between its statements for SaveStandsStillMs is ended by the server
    // (its lock let go); its next statement or its commit is refused in words (ServerLost).
    void beginWriting();
    static constexpr int SaveStandsStillMs = 10000;
    bool inTransaction() const;
    // The server's moment as text (pg_current_snapshot): it moves with every write committed on
    // the server. Empty when it cannot be read: a connection found lost is not made again for
    // it (the next statement that must reach the server does that, and says so).
    QByteArray moment();
    const QString& schema() const { return m_schema; }
    // Where and as whom this session signed in (a second session of the company opens so).
    const dbServerAddress& address() const { return m_address; }
    // The schemas of the database that Dovrane made (each holds its Jet functions), by name.
    // Throws dvError, in words, when the database is another program's.
    QStringList dovraneSchemas();
    // The schema holding the mark the first company made in a database leaves there.
    static constexpr const char* MarkSchema = "dovrane_types";
    // Drops the company's schema with all it holds (and its note as unfinished work).
    void dropSchema();
    // The table of Dovrane's own schema noting the schemas that a job of a company (a move to
    // the server, a restore) is still making or has not yet taken away: a job killed half-way
    // leaves its schema noted there, never listed as a company, until dropUnfinished takes it.
    static constexpr const char* UnfinishedTable = "dovrane_unfinished";
    // Notes `schema` as unfinished work for `company`, inside the open transaction.
    void noteUnfinished(const QString& schema, const QString& company);
    // Forgets the note of `schema`: its job is done, the schema is a company (or gone).
    void forgetUnfinished(const QString& schema);
    // Drops the schemas noted for `company` that no job is making any more (no connection holds
    // them), when no connection but this one has the company open; never the one this connection
    // is connected to. The schemas dropped.
    QStringList dropUnfinished(const QString& company);
    // The schemas noted as unfinished work of `company`, dropped or not yet.
    QStringList unfinishedOf(const QString& company);
    // The schemas noted as unfinished work of their own: companies made under their own name
    // (by a company creation, or a move of a file company here) whose job has not finished,
    // killed half-way or still running.
    QStringList unfinishedOfTheirOwn();
    // Every index of the company's schema made again, and each of its tables vacuumed and
    // analysed (outside any transaction).
    void rebuildSchema();
    // Takes the company's lock alone, for this connection's life: false when another
    // connection (another computer's program, or another of this one's) has the company open.
    bool holdCompanyAlone();
    void setLockTimeoutMs(int ms);
    // The table and column of a result's field (its table's catalog name in lower case, its
    // column's too), where the field is a column of a table; empty otherwise.
    std::pair<QString, QString> origin(const Result& result, int field);

    // A result's fields: the name the server gives each, the Jet type its own type tells
    // (Yes/No, Date; Unknown for the rest), and its rows as a record set reads them.
    static QString fieldName(const Result& result, int field);
    static dbJetType fieldType(const Result& result, int field);
    // withRowId: the first field is where each row stands (ctid), read as its number.
    static std::unique_ptr<dbRowSource> rowsOf(Result result, bool withRowId = false);
    // Where a row stands, as a number and back as the server writes it.
    static qint64 rowNumber(QByteArrayView ctid);
    static QString rowPlace(qint64 number);

    // The server's catalog of the company's schema as the opening found it (its tables,
    // columns, defaults, indexes and comments, each as last changed): another opening finding
    // the same mark finds the same schema. Empty when it may have changed since (the opening
    // brought the company up to date, or a connection made again found another).
    const QByteArray& catalogMark() const { return m_catalogMark; }
    // The server, its user and the company's schema, as one key.
    QByteArray companyKey() const { return keptKey() + '\n' + m_schema.toUtf8(); }
    // What origin has learnt so far, and what an earlier connection to the same schema learnt,
    // while its catalog mark is the same.
    const QHash<quint64, std::pair<QString, QString>>& origins() const { return m_origins; }
    void takeOrigins(QHash<quint64, std::pair<QString, QString>> origins) { m_origins = std::move(origins); }

    // Forgets the statements prepared on the connection, after a change of the schema (a
    // statement of a table whose columns changed is prepared again).
    void forgetPrepared();

    // Gives a failure that names a table the name the company knows it by.
    void setTableNamer(std::function<QString(const QString& stored)> namer) { m_tableNamer = std::move(namer); }

    // Throws the failure of a result (or of the connection) as the file's would be thrown.
    [[noreturn]] void fail(pg_result* result, const QString& sqlForErrors) const;

private:
    // The company's lock, as the arguments of PostgreSQL's advisory lock calls ($1: the schema).
    static QString companyLockKey();
    // Whether the database has the table of unfinished work yet.
    bool hasUnfinishedTable();
    // Connects: to the connection a closing kept for this address where there is one fit to
    // use and mayTakeKept (then true), else to a new one.
    bool connect(bool mayTakeKept);
    QByteArray keptKey() const;
    // Refuses, in words, a database that holds another program's tables and no mark of
    // Dovrane's; with mark, leaves the mark in one that has none (inside a transaction).
    void claimDatabase(bool mark);
    // What a session's start finds of the company: its schema there, and made by this build
    // (its text collated "C", its Jet functions this build's).
    struct Session
    {
        bool schemaThere = false;
        bool upToDate = false;
    };
    QByteArray m_catalogMark;
    // Whether the constructor is done: a session started after it is a connection made again.
    bool m_opened = false;
    Session startSession();
    // A company made by an earlier build brought to this one's: its text columns to the
    // collation "C", the Jet functions this build calls made in its schema.
    void bringUpToDate();
    // What the schema's comment says of a company whose Jet functions this build made, and
    // the comment written so once they are made.
    static QString definitionsMark();
    void markDefinitions();
    // A connection lost outside any transaction (the server stopped or restarted meanwhile) is
    // made again before the next statement; one that cannot be made again is refused in words.
    void reconnectIfLost();
    // Whether the connection is gone, once what waits on it has been read: the server's last
    // words and the end of the connection, which libpq reads only when asked.
    bool ended() const;
    // Makes the connection again (and its session), whatever state it is in, and ends the lost
    // connection's session where the server still holds it; refused in words when the server
    // cannot be reached.
    void reconnect();
    // The connection's session on the server: its process and when it began (as the server
    // writes it), which tell it apart from a later session given the same process number.
    struct Backend
    {
        int pid = 0;
        QByteArray started;
    };
    Backend m_backend;
    // Commits the open transaction. When the connection goes with the COMMIT sent, what the
    // server did with it is asked on a new connection: kept, the commit returns; rolled back,
    // or not to be known, it is refused in words that say which.
    void commit();
    enum class Outcome { Committed, RolledBack, Unknown };
    // What became of the transaction of the id (pg_current_xact_id; empty: one that wrote
    // nothing), asked on a new connection once the old one's session has ended.
    Outcome outcomeOf(const QByteArray& transactionId);
    // Whether this side began a transaction that has not ended: a connection lost inside one
    // is not made again until the layer has rolled it back, so that nothing of it is half kept.
    bool m_transactionOpen = false;
    // When the server last answered this connection (ms of the computer's clock since its
    // start, sleep included), its answer before the exchange under way, and when that exchange
    // was sent; whether the connection has stood still past SaveStandsStillMs.
    static qint64 sinceBoot();
    void answered();
    void sending();
    bool stoodStill() const;
    qint64 m_lastAnswerMs = 0;
    qint64 m_lastSentMs = 0;
    qint64 m_answerBeforeMs = 0;
    static constexpr qint64 kAnswerWaitedMs = 1000;
    std::function<QString(const QString&)> m_tableNamer;

    dbServerAddress m_address;
    QString m_schema;
    int m_lockTimeoutMs;
    pg_conn* m_conn = nullptr;
    // A statement the program runs again is prepared on the server on its second run and
    // executed by its name from then on, so that the server parses and plans it once: by its
    // text and its parameters' kinds, the name it was prepared under (empty: run once so far).
    // Names are never used twice on a connection, so that one left prepared by a forgetting
    // the server could not take never meets a new one.
    QHash<QByteArray, QByteArray> m_prepared;
    quint64 m_preparedNames = 0;
    // The name to execute the statement by (preparing it on its second run); empty: run it
    // unnamed. `types` are the parameters' types as given to the server (Oid; 0 to infer).
    QByteArray preparedName(const QByteArray& text, const std::vector<unsigned int>& types);
    struct Bound;
    // A statement that runs in a savepoint of its own, in an exchange with others.
    struct Saved
    {
        QByteArray savepoint;
        QByteArray text;
        std::shared_ptr<const Bound> bound;
        QString shown; // the statement as a failure names it
    };
    // The writes runLater kept, in their order; whether one of them failed in the open
    // transaction (which is then never committed).
    std::vector<Saved> m_later;
    bool m_laterFailed = false;
    // Runs the statements, each in its savepoint, in one exchange with the server (a pipeline
    // of libpq's), and gives the last one's rows. The first that fails is thrown, the
    // transaction taken back to just before it, the ones after it not run.
    Result runSaved(std::vector<Saved>& statements);
    // The open transaction's id (pg_current_xact_id), asked with its first write; empty: not
    // known yet, asked by the commit then.
    QByteArray m_transactionId;
    // What ends a transaction on this side: the id and the writes not yet sent go with it.
    void transactionEnded();
    // Table and column names by (table oid, column number).
    QHash<quint64, std::pair<QString, QString>> m_origins;
};
