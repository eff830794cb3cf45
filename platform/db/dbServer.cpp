#include "db/dbServer.h"
#include "db/JetFunctions.h"
#include "db/dbRecordset.h"
#include "dvError.h"
#include <QCryptographicHash>
#include <QDateTime>
#include <QDeadlineTimer>
#include <QRegularExpression>
#include <QTimeZone>
#include <algorithm>
#include <libpq-fe.h>
#include <cerrno>
#include <mutex>
#include <atomic>
#include <chrono>
#include <cstdlib>
#include <thread>
#include <poll.h>
#include <ctime>
#include <unistd.h>

namespace {

const QString kSource = QStringLiteral("dbServer");
constexpr long kCommandFailed = -2147217900; // the statement itself is wrong
// The server's types the rows are read by.
constexpr Oid kBoolOid = 16;
constexpr Oid kByteaOid = 17;
// The statements kept prepared on one connection before all are let go and prepared again.
constexpr qsizetype kMostPrepared = 2000;
// The writes kept for the next statement before they are sent by themselves.
constexpr size_t kMostKept = 32;
constexpr Oid kInt8Oid = 20;
constexpr Oid kInt2Oid = 21;
constexpr Oid kInt4Oid = 23;
constexpr Oid kOidOid = 26;
constexpr Oid kFloat4Oid = 700;
constexpr Oid kFloat8Oid = 701;
constexpr Oid kNumericOid = 1700;
constexpr Oid kDateOid = 1082;
constexpr Oid kTimestampOid = 1114;
constexpr Oid kTimestampTzOid = 1184;
// The oldest server whose SQL the dialect writes (anycompatible, CREATE OR REPLACE AGGREGATE).
constexpr int kOldestServer = 150000;

QString firstLine(const char* text)
{
    return QString::fromUtf8(text ? text : "").section(QLatin1Char('\n'), 0, 0).trimmed();
}

[[noreturn]] void refuse(long number, const QString& message)
{
    throw dvError(number, message, kSource);
}

// How long a connection is waited for.
constexpr int kConnectWaitMs = 10000;

// What the server said in refusing a connection: its code and its words ("... failed: FATAL:
// 28P01: password authentication failed for user ..."; the code's class begins with a digit);
// no code when it gave none, the first line of the text as the words then.
std::pair<QByteArray, QString> refusalOf(const QString& why)
{
    static const QRegularExpression coded(QStringLiteral(":\\s+([0-9][0-9A-Z]{4}):\\s*([^\\n]*)"));
    const QRegularExpressionMatch match = coded.match(why);
    if (!match.hasMatch())
        return {QByteArray(), firstLine(why.toUtf8().constData())};
    return {match.captured(1).toLatin1(), match.captured(2).trimmed()};
}

// Whether the server refused the user or its password (not the computer it came from).
bool signInRefused(const QString& why, bool askedPassword)
{
    const QByteArray code = refusalOf(why).first;
    return code == "28P01" || (code.startsWith("28") && askedPassword);
}

// Why a connection to a server failed, in words a user acts on: the server's code when it
// refused (its words in its own language after it), the computer or port nothing answered at
// otherwise. `why` is the connection's error text, in full (with the server's code).
QString connectionRefusal(const QString& why, bool timedOut, bool askedPassword, const QString& host,
                          const QString& port, const QString& user, const QString& database)
{
    const auto [code, words] = refusalOf(why);
    const QString where = host.startsWith(QLatin1Char('/')) || host.isEmpty()
                              ? QStringLiteral("this computer (port %1)").arg(port)
                              : QStringLiteral("\"%1\", port %2").arg(host, port);
    if (timedOut)
        return QStringLiteral("The company's server at %1 did not answer within %2 seconds: the computer is off, or "
                              "something between stops the connection.")
            .arg(where)
            .arg(kConnectWaitMs / 1000);
    // What the company asks of TLS that the server could not give (libpq's words, no code).
    if (code.isEmpty() && why.contains(QLatin1String("does not support SSL")))
        return QStringLiteral("The server at %1 offers no TLS, and this computer asks TLS of it (TLS= in the "
                              "company's Server.ini, or TLS in the window that signs in): turn TLS on at the server "
                              "(ssl = on in its postgresql.conf), or ask less of it here. Nothing was sent to it (%2).")
            .arg(where, words);
    if (code.isEmpty() && (why.contains(QLatin1String("certificate")) || why.contains(QLatin1String("SSL error"))))
        return QStringLiteral("The server at %1 did not prove itself with a certificate that the root certificate "
                              "named here (RootCertificate= in the company's Server.ini, or Root Certificate in the "
                              "window that signs in) signs for its name \"%2\": the connection was refused before "
                              "the password went to it (%3).")
            .arg(where, host, words);
    // TLS required asks channel binding (see clsServerPlace): a server that did not prove, over
    // this TLS link, that it holds the password's SCRAM secret got no password (libpq's words).
    if (code.isEmpty() && why.contains(QLatin1String("channel binding")))
        return QStringLiteral(
                   "The server at %1 did not prove that it is the server that keeps the password: TLS \"Required, "
                   "certificate not checked\" (TLS=require in the company's Server.ini, or TLS in the window that "
                   "signs in) signs in only when the server proves it over that very TLS connection (SCRAM with "
                   "channel binding), and no password was sent to it. Either another computer answers at that "
                   "host in the server's place, or the server asks the password in another way (md5 or password "
                   "in its pg_hba.conf, or the user's password kept as md5). The server must offer scram-sha-256 "
                   "over TLS: password_encryption = scram-sha-256 in its postgresql.conf, the user's password set "
                   "again, and scram-sha-256 on the line of its pg_hba.conf that lets this computer in. Or choose "
                   "\"Certificate checked (TLS required)\" with the shop's root certificate, which proves the "
                   "server by its certificate whatever it asks for (%2).")
            .arg(where, words);
    if (signInRefused(why, askedPassword))
        return QStringLiteral("The server at %1 refused the sign-in of user \"%2\": the user or its password is "
                              "wrong (%3).")
            .arg(where, user, words);
    if (code.startsWith("28"))
        return QStringLiteral("The server at %1 refused the sign-in of user \"%2\" from this computer: its "
                              "pg_hba.conf must let this computer in, with a password (%3).")
            .arg(where, user, words);
    if (code == "3D000")
        return QStringLiteral("The server at %1 has no database \"%2\" (%3).").arg(where, database, words);
    if (code == "53300")
        return QStringLiteral("The server at %1 takes no more connections now (%2).").arg(where, words);
    if (code.startsWith("57P"))
        return QStringLiteral("The server at %1 is starting or stopping; try again in a moment (%2).").arg(where, words);
    if (!code.isEmpty())
        return QStringLiteral("The server at %1 refused the connection (%2).").arg(where, words);
    if (askedPassword)
        return QStringLiteral("The server at %1 asks a password for user \"%2\", and none is given (%3).")
            .arg(where, user, words);
    // Nothing answered for the server: libpq's own words.
    if (why.contains(QLatin1String("translate host name")))
        return QStringLiteral("The server's computer \"%1\" cannot be found on the network: its name is not known "
                              "(%2).")
            .arg(host, words);
    return QStringLiteral("No PostgreSQL server answers at %1: the host or the port is wrong, or the server is not "
                          "running or does not listen for this computer (%2).")
        .arg(where, words);
}

// The connection went before the server kept what was being written (`why`: its words).
[[noreturn]] void refuseLost(const QString& why)
{
    refuse(dvErr::ServerLost, QStringLiteral("The connection to the company's server was lost (%1): what was being "
                                             "written was not written. Dovrane connects again when the server is back.")
                                  .arg(why));
}

// The server ended a save that stood still between its statements for longer than it lets one
// (SaveStandsStillMs), as it does when the program is stopped or the computer sleeps in it.
[[noreturn]] void refuseStoodStill()
{
    refuse(dvErr::ServerLost,
           QStringLiteral("The save stood still for more than %1 seconds in the middle (the program was stopped, or the "
                          "computer was asleep), and the company's server ended it so that the other computers could "
                          "go on: nothing of it was written. Save it again.")
               .arg(dbServer::SaveStandsStillMs / 1000));
}

// The transaction was ended without its change, since a part of it failed.
[[noreturn]] void refuseHalfWritten()
{
    refuse(kCommandFailed, QStringLiteral("A part of the change could not be written; nothing was written."));
}

QString quoteIdentifier(const QString& name)
{
    return QLatin1Char('"') + QString(name).replace(QLatin1Char('"'), QStringLiteral("\"\"")) + QLatin1Char('"');
}

class KeptConnection;
KeptConnection& keptConnection();

// The connection a company's closing left, kept for the next opening on the same server as the
// same user: a new connection costs the server a process of its own, the sign-in and the reading
// of its catalog again, more than the rest of an opening. Its session kept nothing of the company
// it served: its locks, prepared statements and settings went with DISCARD ALL as it was kept.
// One at a time, for a minute at most: it is closed at its minute, whether or not an opening
// comes (a thread of its own waits for the minute, since the program may run no event loop);
// a connection the server ended meanwhile is not taken.
class KeptConnection
{
public:
    KeptConnection()
    {
        // The object lives as long as the process (its thread may be waiting on it at exit):
        // the kept connection is closed as the program ends.
        std::atexit([] { keptConnection().close(); });
    }
    // Keeps `conn` (outside any transaction) for the address `key`, letting go of what its
    // session holds; the one kept before is closed.
    void keep(pg_conn* conn, const QByteArray& key)
    {
        // Sent, not waited for: a closing never waits on the server (the next taker reads the
        // answer). The server lets go of the company's locks as it reads it, as at a close.
        if (PQsendQuery(conn, "DISCARD ALL") != 1) {
            PQfinish(conn);
            return;
        }
        pg_conn* before = nullptr;
        {
            const std::lock_guard<std::mutex> hold(m_lock);
            before = std::exchange(m_conn, conn);
            if (m_owner != ::getpid())
                before = nullptr;
            m_owner = ::getpid();
            m_key = key;
            m_until = QDeadlineTimer(keptForMs());
            startClosing();
        }
        if (before)
            PQfinish(before);
    }
    static std::atomic<int>& keptForMs()
    {
        static std::atomic<int> ms{60000};
        return ms;
    }
    void close()
    {
        pg_conn* conn = nullptr;
        {
            const std::lock_guard<std::mutex> hold(m_lock);
            conn = std::exchange(m_conn, nullptr);
            if (m_owner != ::getpid())
                conn = nullptr;
        }
        if (conn)
            PQfinish(conn);
    }
    // The connection kept for `key`, its session cleared; null when there is none fit to use.
    pg_conn* take(const QByteArray& key, int waitMs)
    {
        pg_conn* conn = nullptr;
        {
            const std::lock_guard<std::mutex> hold(m_lock);
            if (!m_conn)
                return nullptr;
            conn = std::exchange(m_conn, nullptr);
            // A process forked from the one that kept it shares its socket: it leaves it to
            // that process, unread and unclosed, and connects anew.
            if (m_owner != ::getpid())
                return nullptr;
            if (m_key != key || m_until.hasExpired()) {
                PQfinish(conn);
                return nullptr;
            }
        }
        // The answer to its DISCARD ALL (and to nothing else), or the server's end of it.
        bool cleared = false;
        const QDeadlineTimer deadline(waitMs);
        for (;;) {
            if (PQconsumeInput(conn) != 1)
                break;
            if (PQisBusy(conn)) {
                pollfd wait = {PQsocket(conn), POLLIN, 0};
                const int ready = ::poll(&wait, 1, int(std::max<qint64>(deadline.remainingTime(), 0)));
                if (ready == 0 || (ready < 0 && errno != EINTR))
                    break;
                continue;
            }
            PGresult* got = PQgetResult(conn);
            if (!got)
                break;
            cleared = PQresultStatus(got) == PGRES_COMMAND_OK;
            PQclear(got);
        }
        if (cleared && PQstatus(conn) == CONNECTION_OK && PQtransactionStatus(conn) == PQTRANS_IDLE)
            return conn;
        PQfinish(conn);
        return nullptr;
    }

private:
    // Starts the thread that closes the kept connection at its minute, unless one of this
    // process runs (m_lock held).
    void startClosing()
    {
        if (m_closerOf == ::getpid())
            return;
        m_closerOf = ::getpid();
        std::thread([this] { closeAtItsMinute(); }).detach();
    }
    // Waits for the minute of the connection kept (a later one kept meanwhile has its own), and
    // closes it; ends once none is kept.
    void closeAtItsMinute()
    {
        for (;;) {
            pg_conn* expired = nullptr;
            qint64 left = 0;
            {
                const std::lock_guard<std::mutex> hold(m_lock);
                if (!m_conn || m_owner != ::getpid()) {
                    m_closerOf = 0;
                    return;
                }
                left = m_until.remainingTime();
                if (left <= 0) {
                    expired = std::exchange(m_conn, nullptr);
                    m_closerOf = 0;
                }
            }
            if (expired) {
                PQfinish(expired);
                return;
            }
            // A second at a time: a connection kept meanwhile for a shorter time is seen.
            std::this_thread::sleep_for(std::chrono::milliseconds(std::min<qint64>(left, 1000)));
        }
    }

    pid_t m_closerOf = 0;
    std::mutex m_lock;
    pg_conn* m_conn = nullptr;
    pid_t m_owner = 0;
    QByteArray m_key;
    QDeadlineTimer m_until;
};

KeptConnection& keptConnection()
{
    static KeptConnection* kept = new KeptConnection;
    return *kept;
}

} // namespace

dbServer::Result& dbServer::Result::operator=(Result&& other) noexcept
{
    if (this != &other) {
        PQclear(m_result);
        m_result = other.m_result;
        other.m_result = nullptr;
    }
    return *this;
}

dbServer::Result::~Result()
{
    PQclear(m_result);
}

int dbServer::Result::rows() const
{
    return m_result ? PQntuples(m_result) : 0;
}

int dbServer::Result::columns() const
{
    return m_result ? PQnfields(m_result) : 0;
}

QByteArray dbServer::Result::value(int row, int column) const
{
    if (!m_result || PQgetisnull(m_result, row, column))
        return {};
    return QByteArray(PQgetvalue(m_result, row, column), PQgetlength(m_result, row, column));
}

qint64 dbServer::Result::changed() const
{
    const char* n = m_result ? PQcmdTuples(m_result) : "";
    return n && *n ? QByteArray(n).toLongLong() : 0;
}

dbServer::dbServer(const dbServerAddress& address, int lockTimeoutMs, Making making, const QString& unfinishedOf)
    : m_address(address), m_schema(address.schema), m_lockTimeoutMs(lockTimeoutMs)
{
    if (m_schema.isEmpty())
        refuse(dvErr::InvalidProcedureCall, QStringLiteral("No company is named on the server."));
    const bool kept = connect(true);
    try {
        Session session;
        try {
            session = startSession();
        } catch (const dvError&) {
            // A kept connection that went meanwhile (the server restarted, the network dropped
            // it): a new one, as if none had been kept.
            if (!kept || PQstatus(m_conn) == CONNECTION_OK)
                throw;
            PQfinish(m_conn);
            m_conn = nullptr;
            connect(false);
            session = startSession();
        }
        const auto refuseMade = [this] {
            refuse(dvErr::PathFileAccess,
                   QStringLiteral("The server's database already holds a company '%1': nothing was made there.")
                       .arg(m_schema));
        };
        if (session.schemaThere && making == Making::MakeNew)
            refuseMade();
        if (!session.schemaThere && making == Making::OpenOnly)
            refuse(dvErr::FileNotFound, QStringLiteral("The server's database holds no company '%1': it is not there "
                                                       "(any more), deleted or moved from there by another computer.")
                                            .arg(m_schema));
        if (!session.schemaThere) {
            control("BEGIN");
            try {
                // One computer at a time makes a company in the database: another one making
                // the same company, or the first, waits here and then finds what was made.
                run(QStringLiteral("SELECT pg_advisory_xact_lock(hashtext('Dovrane: a company is made'))"));
                const bool madeMeanwhile =
                    run(QStringLiteral("SELECT 1 FROM pg_namespace WHERE nspname = $1"), {m_schema}).rows() > 0;
                if (madeMeanwhile && making == Making::MakeNew)
                    refuseMade();
                if (!madeMeanwhile) {
                    claimDatabase(true);
                    // Text compared and sorted without regard to case, as Jet does: once a
                    // database, in a schema of its own that no company's removal takes with it.
                    if (run(QStringLiteral("SELECT 1 FROM pg_extension WHERE extname = 'citext'")).rows() == 0) {
                        run(QStringLiteral("CREATE EXTENSION citext SCHEMA %1").arg(QLatin1String(MarkSchema)));
                    }
                    run(QStringLiteral("CREATE SCHEMA %1").arg(quoteIdentifier(m_schema)));
                    if (!unfinishedOf.isEmpty())
                        noteUnfinished(m_schema, unfinishedOf);
                    // (The session's hold of the company, taken here, keeps it from being
                    // taken for a leftover from the moment it can be seen.)
                    startSession();
                    for (const QString& definition : JetFunctions::ServerDefinitions())
                        run(definition);
                    markDefinitions();
                }
                control("COMMIT");
            } catch (...) {
                control("ROLLBACK");
                throw;
            }
            session = startSession();
        }
        if (!session.upToDate) {
            bringUpToDate();
            m_catalogMark.clear();
        }
        m_opened = true;
    } catch (...) {
        PQfinish(m_conn);
        m_conn = nullptr;
        throw;
    }
}

dbServer::dbServer(const dbServerAddress& database) : m_address(database), m_lockTimeoutMs(0)
{
    m_address.schema.clear();
    connect(true);
}

void dbServer::claimDatabase(bool mark)
{
    const QString markSchema = QLatin1String(MarkSchema);
    if (run(QStringLiteral("SELECT 1 FROM pg_class c JOIN pg_namespace n ON n.oid = c.relnamespace "
                           "WHERE n.nspname = $1 AND c.relname = 'dovrane_database'"),
            {markSchema})
            .rows() > 0)
        return;
    // Unmarked, the database is Dovrane's while every table in it stands in a schema Dovrane
    // made (one holding its Jet functions): a database of an earlier build, or an empty one.
    const Result foreign = run(
        QStringLiteral("SELECT n.nspname || '.' || c.relname FROM pg_class c JOIN pg_namespace n ON n.oid = c.relnamespace "
                       "WHERE c.relkind IN ('r', 'p', 'v', 'm', 'f', 'S') AND n.nspname <> $1 "
                       "AND n.nspname <> 'information_schema' AND n.nspname NOT LIKE 'pg\\_%' "
                       "AND NOT EXISTS (SELECT 1 FROM pg_proc p WHERE p.pronamespace = n.oid AND p.proname = 'jet_refuse') "
                       "ORDER BY 1 LIMIT 3"),
        {markSchema});
    if (foreign.rows() > 0) {
        QStringList tables;
        for (int r = 0; r < foreign.rows(); ++r)
            tables << QString::fromUtf8(foreign.value(r, 0));
        refuse(dvErr::PathFileAccess,
               QStringLiteral("The server's database \"%1\" belongs to another program: it holds its tables (%2) and "
                              "no company of Dovrane's. Dovrane keeps its companies in a database of their own; nothing "
                              "was made or changed in this one.")
                   .arg(QString::fromUtf8(PQdb(m_conn)), tables.join(QStringLiteral(", "))));
    }
    if (!mark)
        return;
    run(QStringLiteral("CREATE SCHEMA IF NOT EXISTS %1").arg(markSchema));
    run(QStringLiteral("CREATE TABLE %1.dovrane_database (program text NOT NULL, made timestamp(0) NOT NULL "
                       "DEFAULT localtimestamp(0))")
            .arg(markSchema));
    run(QStringLiteral("INSERT INTO %1.dovrane_database (program) VALUES ('Dovrane')").arg(markSchema));
}

QStringList dbServer::dovraneSchemas()
{
    claimDatabase(false);
    // Not the unfinished work of a job: no company yet, or no more.
    const QString unfinished =
        hasUnfinishedTable() ? QStringLiteral(" AND n.nspname NOT IN (SELECT schema_name FROM %1.%2)")
                                   .arg(QLatin1String(MarkSchema), QLatin1String(UnfinishedTable))
                             : QString();
    const Result schemas =
        run(QStringLiteral("SELECT n.nspname FROM pg_namespace n WHERE EXISTS (SELECT 1 FROM pg_proc p "
                           "WHERE p.pronamespace = n.oid AND p.proname = 'jet_refuse')%1 ORDER BY 1")
                .arg(unfinished));
    QStringList names;
    for (int r = 0; r < schemas.rows(); ++r)
        names << QString::fromUtf8(schemas.value(r, 0));
    return names;
}

void dbServer::dropSchema()
{
    run(QStringLiteral("DROP SCHEMA %1 CASCADE").arg(quoteIdentifier(m_schema)));
    // A note left without its schema is harmless; a schema without its note would be a company.
    forgetUnfinished(m_schema);
}

bool dbServer::hasUnfinishedTable()
{
    return run(QStringLiteral("SELECT to_regclass($1) IS NOT NULL"),
               {QStringLiteral("%1.%2").arg(QLatin1String(MarkSchema), QLatin1String(UnfinishedTable))})
               .value(0, 0) == "t";
}

void dbServer::noteUnfinished(const QString& schema, const QString& company)
{
    // Made once a database, by one computer at a time (as a company is made).
    run(QStringLiteral("SELECT pg_advisory_xact_lock(hashtext('Dovrane: a company is made'))"));
    run(QStringLiteral("CREATE SCHEMA IF NOT EXISTS %1").arg(QLatin1String(MarkSchema)));
    run(QStringLiteral("CREATE TABLE IF NOT EXISTS %1.%2 (schema_name text PRIMARY KEY, company text NOT NULL, "
                       "noted timestamp(0) NOT NULL DEFAULT localtimestamp(0))")
            .arg(QLatin1String(MarkSchema), QLatin1String(UnfinishedTable)));
    run(QStringLiteral("INSERT INTO %1.%2 (schema_name, company) VALUES ($1, $2) "
                       "ON CONFLICT (schema_name) DO UPDATE SET company = EXCLUDED.company")
            .arg(QLatin1String(MarkSchema), QLatin1String(UnfinishedTable)),
        {schema, company});
}

void dbServer::forgetUnfinished(const QString& schema)
{
    if (hasUnfinishedTable())
        run(QStringLiteral("DELETE FROM %1.%2 WHERE schema_name = $1").arg(QLatin1String(MarkSchema), QLatin1String(UnfinishedTable)),
            {schema});
}

QStringList dbServer::dropUnfinished(const QString& company)
{
    QStringList dropped;
    if (!hasUnfinishedTable())
        return dropped;
    const QString table = QStringLiteral("%1.%2").arg(QLatin1String(MarkSchema), QLatin1String(UnfinishedTable));
    const QStringList noted = unfinishedOf(company);
    if (noted.isEmpty())
        return dropped;
    const auto take = [this](const QString& schema) {
        return run(QStringLiteral("SELECT pg_try_advisory_lock(%1)").arg(companyLockKey()), {schema}).value(0, 0) == "t";
    };
    const auto letGo = [this](const QString& schema) {
        run(QStringLiteral("SELECT pg_advisory_unlock(%1)").arg(companyLockKey()), {schema});
    };
    // No one else has the company open (this connection's own hold does not count).
    if (!take(company))
        return dropped;
    try {
        for (const QString& schema : noted) {
            // A job still making it holds it; the company this connection works in stays.
            if (schema == m_schema || (schema != company && !take(schema)))
                continue;
            try {
                control("BEGIN");
                // Still noted once held: its job did not finish meanwhile.
                if (run(QStringLiteral("SELECT 1 FROM %1 WHERE schema_name = $1 FOR UPDATE").arg(table), {schema}).rows() > 0) {
                    run(QStringLiteral("DROP SCHEMA IF EXISTS %1 CASCADE").arg(quoteIdentifier(schema)));
                    run(QStringLiteral("DELETE FROM %1 WHERE schema_name = $1").arg(table), {schema});
                    dropped << schema;
                }
                control("COMMIT");
            } catch (...) {
                try {
                    control("ROLLBACK");
                } catch (...) {
                }
                dropped.removeAll(schema);
                if (schema != company)
                    letGo(schema);
                throw;
            }
            if (schema != company)
                letGo(schema);
        }
    } catch (...) {
        letGo(company);
        throw;
    }
    letGo(company);
    return dropped;
}

QStringList dbServer::unfinishedOf(const QString& company)
{
    QStringList schemas;
    if (!hasUnfinishedTable())
        return schemas;
    const Result noted = run(QStringLiteral("SELECT schema_name FROM %1.%2 WHERE company = $1 ORDER BY 1")
                                 .arg(QLatin1String(MarkSchema), QLatin1String(UnfinishedTable)),
                             {company});
    for (int r = 0; r < noted.rows(); ++r)
        schemas << QString::fromUtf8(noted.value(r, 0));
    return schemas;
}

QStringList dbServer::unfinishedOfTheirOwn()
{
    QStringList schemas;
    if (!hasUnfinishedTable())
        return schemas;
    const Result noted = run(QStringLiteral("SELECT schema_name FROM %1.%2 WHERE schema_name = company ORDER BY 1")
                                 .arg(QLatin1String(MarkSchema), QLatin1String(UnfinishedTable)));
    for (int r = 0; r < noted.rows(); ++r)
        schemas << QString::fromUtf8(noted.value(r, 0));
    return schemas;
}

void dbServer::rebuildSchema()
{
    // Neither can run inside a transaction; each runs as a statement of its own. REINDEX of
    // the schema rebuilds the indexes of its tables alone; each table is vacuumed by its name,
    // so that no other company's (nor another program's) is touched.
    run(QStringLiteral("REINDEX SCHEMA %1").arg(quoteIdentifier(m_schema)));
    const Result tables = run(QStringLiteral("SELECT c.relname FROM pg_class c JOIN pg_namespace n ON n.oid = c.relnamespace "
                                             "WHERE n.nspname = $1 AND c.relkind IN ('r', 'm') ORDER BY 1"),
                              {m_schema});
    for (int r = 0; r < tables.rows(); ++r)
        run(QStringLiteral("VACUUM (ANALYZE) %1.%2")
                .arg(quoteIdentifier(m_schema), quoteIdentifier(QString::fromUtf8(tables.value(r, 0)))));
}

void dbServer::closeKeptConnection()
{
    keptConnection().close();
}

void dbServer::setKeptConnectionMs(int ms)
{
    KeptConnection::keptForMs() = ms;
}

dbServer::~dbServer()
{
    // A connection at rest is kept for the next opening; one inside a transaction, lost or in
    // a pipeline is closed, and the server rolls back what it held.
    if (m_conn && !m_transactionOpen && PQstatus(m_conn) == CONNECTION_OK &&
        PQtransactionStatus(m_conn) == PQTRANS_IDLE && PQpipelineStatus(m_conn) == PQ_PIPELINE_OFF)
        keptConnection().keep(std::exchange(m_conn, nullptr), keptKey());
    PQfinish(m_conn);
}

QByteArray dbServer::keptKey() const
{
    // The server, database and user, and the password: a connection is taken again only as what
    // it signed in as.
    return QCryptographicHash::hash(m_address.connection.toUtf8() + '\0' + m_address.password,
                                    QCryptographicHash::Sha256);
}

bool dbServer::connect(bool mayTakeKept)
{
    if (mayTakeKept) {
        if ((m_conn = keptConnection().take(keptKey(), kConnectWaitMs)))
            return true;
    }
    // The address is read as a connection text; the password goes beside it, never into a
    // text that could be shown.
    const QByteArray connection = m_address.connection.toUtf8();
    // (connect_timeout holds for a connection made again, PQreset; the first is waited for here.)
    std::vector<const char*> keys = {"dbname", "application_name", "connect_timeout", "client_encoding"};
    std::vector<const char*> values = {connection.constData(), "Dovrane", "10", "UTF8"};
    if (!m_address.password.isEmpty()) {
        keys.push_back("password");
        values.push_back(m_address.password.constData());
    }
    keys.push_back(nullptr);
    values.push_back(nullptr);
    // What the server refuses carries its code (the sign-in, the database, ...), whatever the
    // language of its words: the connection is made step by step, its errors told in full.
    m_conn = PQconnectStartParams(keys.data(), values.data(), 1);
    if (!m_conn)
        refuse(dvErr::InvalidProcedureCall, QStringLiteral("No connection to the company's server could be begun."));
    PQsetErrorVerbosity(m_conn, PQERRORS_VERBOSE);
    // The server's notices (what a drop took with it, ...) are for its log, not the program's
    // output.
    PQsetNoticeProcessor(m_conn, [](void*, const char*) {}, nullptr);
    const QDeadlineTimer deadline(kConnectWaitMs);
    bool timedOut = false;
    PostgresPollingStatusType step = PGRES_POLLING_WRITING;
    while (PQstatus(m_conn) != CONNECTION_BAD && step != PGRES_POLLING_OK && step != PGRES_POLLING_FAILED) {
        pollfd wait = {PQsocket(m_conn), short(step == PGRES_POLLING_READING ? POLLIN : POLLOUT), 0};
        const int ready = ::poll(&wait, 1, int(std::max<qint64>(deadline.remainingTime(), 0)));
        if (ready == 0) {
            timedOut = true;
            break;
        }
        if (ready < 0 && errno != EINTR)
            break;
        step = PQconnectPoll(m_conn);
    }
    if (!timedOut && PQstatus(m_conn) == CONNECTION_OK) {
        PQsetErrorVerbosity(m_conn, PQERRORS_DEFAULT);
        const int version = PQserverVersion(m_conn);
        if (version >= kOldestServer)
            return false;
        PQfinish(m_conn);
        m_conn = nullptr;
        refuse(dvErr::InvalidProcedureCall,
               QStringLiteral("The server runs PostgreSQL %1.%2, older than Dovrane can keep its books on: it needs "
                              "PostgreSQL 15 or later (Debian 12's postgresql package). Nothing was made or changed "
                              "on the server.")
                   .arg(version / 10000)
                   .arg(version % 10000));
    }
    const QString why = timedOut ? QString() : QString::fromUtf8(PQerrorMessage(m_conn));
    const QString host = QString::fromUtf8(PQhost(m_conn) ? PQhost(m_conn) : "");
    const QString port = QString::fromUtf8(PQport(m_conn) && *PQport(m_conn) ? PQport(m_conn) : "5432");
    const QString user = QString::fromUtf8(PQuser(m_conn) ? PQuser(m_conn) : "");
    const QString database = QString::fromUtf8(PQdb(m_conn) ? PQdb(m_conn) : "");
    const bool askedPassword = PQconnectionUsedPassword(m_conn) || PQconnectionNeedsPassword(m_conn);
    PQfinish(m_conn);
    m_conn = nullptr;
    QString refusal = connectionRefusal(why, timedOut, askedPassword, host, port, user, database);
    if (signInRefused(why, askedPassword) && !m_address.passwordKeptIn.isEmpty())
        refusal += QStringLiteral(" The password is the one this computer keeps for that server (in %1): give the "
                                  "right one in Company > Add Company From Server (A on the first screen), with the "
                                  "same host, port, database and user%2, and press Enter on the company in its list; "
                                  "the right password takes the kept one's place.")
                       .arg(m_address.passwordKeptIn,
                            m_address.tlsAsked.isEmpty() ? QString() : QStringLiteral(", ") + m_address.tlsAsked);
    refuse(dvErr::Disconnected, refusal);
}

void dbServer::bringUpToDate()
{
    // Text that an earlier build made with the database's collation (a reader's order, "_"
    // before "'"), and functions an earlier build did not make: the key for sorting an
    // expression as the file does, the keys of a conditional's sort, SQLite's substr of any
    // value.
    const QString oldText = QStringLiteral("SELECT table_name, column_name FROM information_schema.columns "
                                           "WHERE table_schema = $1 AND udt_name = 'citext' "
                                           "AND collation_name IS DISTINCT FROM 'C'");
    control("BEGIN");
    try {
        run(QStringLiteral("SELECT pg_advisory_xact_lock(hashtext('Dovrane: a company is made'))"));
        for (const QString& definition : JetFunctions::ServerDefinitions())
            run(definition);
        const Result columns = run(oldText, {m_schema});
        for (int r = 0; r < columns.rows(); ++r)
            run(QStringLiteral("ALTER TABLE %1.%2 ALTER COLUMN %3 TYPE citext COLLATE \"C\"")
                    .arg(quoteIdentifier(m_schema), quoteIdentifier(QString::fromUtf8(columns.value(r, 0))),
                         quoteIdentifier(QString::fromUtf8(columns.value(r, 1)))));
        markDefinitions();
        control("COMMIT");
    } catch (...) {
        control("ROLLBACK");
        throw;
    }
}

void dbServer::markDefinitions()
{
    run(QStringLiteral("COMMENT ON SCHEMA %1 IS '%2'").arg(quoteIdentifier(m_schema), definitionsMark()));
}

QString dbServer::definitionsMark()
{
    // The definitions' own fingerprint: a build that adds or changes a Jet function has another,
    // and makes its functions again in a company an earlier build made. Hexadecimal digits
    // only, so that it stands in the statement as it is.
    static const QString mark = [] {
        QCryptographicHash hash(QCryptographicHash::Sha256);
        for (const QString& definition : JetFunctions::ServerDefinitions())
            hash.addData(definition.toUtf8().append('\n'));
        return QStringLiteral("Dovrane Jet functions ") + QString::fromLatin1(hash.result().toHex().left(32));
    }();
    return mark;
}

dbServer::Session dbServer::startSession()
{
    // One exchange with the server (a fresh connection reads the catalog for each statement's
    // first run) sets the session up and tells what the opening needs to know, field by field:
    // - whether the company's schema is there;
    // - the company's lock, held shared by every connection to the company for as long as it
    //   lives, so that a move of the company (holdCompanyAlone) never runs under another
    //   computer's work, and none begins while one runs;
    // - whether the company is this build's, asked of the catalog's own tables (the
    //   information schema's views cost more than the rest of an opening): no text of another
    //   collation than "C", the Jet functions this build made (their definitions'
    //   fingerprint, kept as the schema's comment) and the newest of them there;
    // - the search path: the company's schema first, then where citext lives when another
    //   company of the database put it there;
    // - the dates: a date written as text into a date column is read day first, as the file
    //   reads it (the Jet literals #mm/dd/yyyy# reach the server in ISO form);
    // - the lock timeout;
    // - no compiling of statements to machine code (JIT): none of the company's statements gains
    //   by it, and in a session that has lived a while (a company open all day, or a connection
    //   kept for the next opening) the server compiles ever slower (a report 10-15 % slower);
    // - when the session began, as the server writes it: with its process, what tells it apart
    //   from a later session given the same process number, to end it should the connection be
    //   lost under it;
    // - the mark of the schema's catalog (catalogMark): how many rows of its tables and
    //   indexes, columns, defaults and comments the server's catalog holds, and the sum of the
    //   transactions that wrote them: a change of one writes it anew in a later transaction, so
    //   that no change leaves both as they were.
    const Result session = run(
        QStringLiteral(
            "SELECT s.there, CASE WHEN s.there THEN pg_try_advisory_lock_shared(%1) END, "
            "s.there AND NOT EXISTS (SELECT 1 FROM pg_attribute a JOIN pg_class c ON c.oid = a.attrelid "
            "JOIN pg_type t ON t.oid = a.atttypid WHERE c.relnamespace = s.oid AND c.relkind IN ('r', 'p', 'v', 'f') "
            "AND a.attnum > 0 AND NOT a.attisdropped AND t.typname = 'citext' "
            "AND a.attcollation <> 'pg_catalog.\"C\"'::regcollation) "
            "AND (SELECT d.description FROM pg_description d WHERE d.objoid = s.oid "
            "AND d.classoid = 'pg_namespace'::regclass AND d.objsubid = 0) = $4 "
            "AND (SELECT count(DISTINCT p.proname) FROM pg_proc p WHERE p.pronamespace = s.oid "
            "AND p.proname IN ('jet_order', 'jet_sort_text', 'jet_substr', 'jet_group_concat_final')) = 4, "
            "set_config('search_path', $2 || coalesce((SELECT ', \"' || replace(n.nspname, '\"', '\"\"') || '\"' "
            "FROM pg_extension e JOIN pg_namespace n ON n.oid = e.extnamespace "
            "WHERE e.extname = 'citext' AND n.nspname <> $1::text), ''), false), "
            "set_config('datestyle', 'ISO, DMY', false), set_config('lock_timeout', $3, false), set_config('jit', 'off', false), "
            "(SELECT a.backend_start::text FROM pg_stat_activity a WHERE a.pid = pg_backend_pid()), "
            "CASE WHEN s.there THEN (SELECT count(*) || ':' || coalesce(sum(r.x), 0) FROM pg_class c "
            "CROSS JOIN LATERAL (SELECT c.xmin::text::int8 AS x "
            "UNION ALL SELECT a.xmin::text::int8 FROM pg_attribute a WHERE a.attrelid = c.oid "
            "UNION ALL SELECT d.xmin::text::int8 FROM pg_attrdef d WHERE d.adrelid = c.oid "
            "UNION ALL SELECT d.xmin::text::int8 FROM pg_description d WHERE d.objoid = c.oid "
            "AND d.classoid = 'pg_class'::regclass) AS r WHERE c.relnamespace = s.oid) END "
            "FROM (SELECT n.oid, n.oid IS NOT NULL AS there FROM (SELECT 1) AS one "
            "LEFT JOIN pg_namespace n ON n.nspname = $1::text) AS s")
            .arg(companyLockKey().replace(QLatin1String("$1"), QLatin1String("$1::text"))),
        {m_schema, quoteIdentifier(m_schema), QString::number(std::max(m_lockTimeoutMs, 1)), definitionsMark()});
    const Session opened{session.value(0, 0) == "t", session.value(0, 2) == "t"};
    m_backend = {PQbackendPID(m_conn), session.value(0, 7)};
    // A connection made again keeps the opening's mark only while the catalog is as it was.
    if (!m_opened)
        m_catalogMark = session.value(0, 8);
    else if (m_catalogMark != session.value(0, 8))
        m_catalogMark.clear();
    if (opened.schemaThere && session.value(0, 1) != "t")
        refuse(dvErr::PermissionDenied,
               QStringLiteral("The company '%1' is being moved to other storage just now: it can be opened again once "
                              "the move is done.")
                   .arg(m_schema));
    // Now() and Date() are this computer's, as on the file: the session keeps its time zone.
    // A zone the server does not know leaves the server's own; it is tried rather than looked
    // up first (the server's list of zones reads every zone file it has). Inside the
    // transaction that makes a company, the try is a savepoint, so that a refusal leaves the
    // transaction as it was.
    const QByteArray zone = QTimeZone::systemTimeZoneId();
    if (!zone.isEmpty()) {
        const bool inside = PQtransactionStatus(m_conn) == PQTRANS_INTRANS;
        if (inside)
            control("SAVEPOINT dv_zone");
        const char* values[] = {zone.constData()};
        Result set(PQexecParams(m_conn, "SELECT set_config('TimeZone', $1, false)", 1, nullptr, values, nullptr,
                                nullptr, 0));
        if (PQresultStatus(set.get()) != PGRES_TUPLES_OK) {
            const char* state = PQresultErrorField(set.get(), PG_DIAG_SQLSTATE);
            if (!state || QByteArrayView(state) != "22023")
                fail(set.get(), QStringLiteral("SET TimeZone"));
            if (inside)
                control("ROLLBACK TO dv_zone");
        }
        if (inside)
            control("RELEASE dv_zone");
    }
    return opened;
}

qint64 dbServer::sinceBoot()
{
    // The clock that goes on while the computer sleeps, as the server's does.
    timespec now{};
    ::clock_gettime(CLOCK_BOOTTIME, &now);
    return qint64(now.tv_sec) * 1000 + now.tv_nsec / 1000000;
}

void dbServer::answered()
{
    const qint64 now = sinceBoot();
    // An answer read long after its statement was sent may have waited unread (the program
    // stopped, or the computer asleep, with the statement out): the server's count of the
    // standstill then began as early as the send.
    m_lastAnswerMs = m_lastSentMs > 0 && now - m_lastSentMs > kAnswerWaitedMs ? m_lastSentMs : now;
}

void dbServer::sending()
{
    m_answerBeforeMs = m_lastAnswerMs;
    m_lastSentMs = sinceBoot();
}

bool dbServer::stoodStill() const
{
    // Asked as the connection is found lost: the server heard nothing from this side since its
    // answer before the exchange under way, however long the program then stood still (before
    // the statement went, or before its answer was read). The server's count began with that
    // answer, before this side read it, and the two clocks part a little: a connection lost
    // near the bound was ended by the server.
    return m_answerBeforeMs > 0 && sinceBoot() - m_answerBeforeMs >= SaveStandsStillMs - 1000;
}

QString dbServer::companyLockKey()
{
    return QStringLiteral("hashtext('Dovrane: a company in use'), hashtext(current_database() || '.' || $1)");
}

bool dbServer::holdCompanyAlone()
{
    return run(QStringLiteral("SELECT pg_try_advisory_lock(%1)").arg(companyLockKey()), {m_schema}).value(0, 0) == "t";
}

void dbServer::setLockTimeoutMs(int ms)
{
    m_lockTimeoutMs = ms;
    if (m_conn)
        run(QStringLiteral("SELECT set_config('lock_timeout', $1, false)"), {QString::number(std::max(ms, 1))});
}

bool dbServer::inTransaction() const
{
    return m_transactionOpen;
}

QByteArray dbServer::moment()
{
    if (!m_conn || ended())
        return {};
    const Result r(PQexec(m_conn, "SELECT pg_current_snapshot()::text"));
    return PQresultStatus(r.get()) == PGRES_TUPLES_OK ? r.value(0, 0) : QByteArray();
}

void dbServer::reconnectIfLost()
{
    if (!m_conn || m_transactionOpen)
        return;
    // A server stopped or restarted since the last statement said so on the idle connection
    // (its last words, then the end of the connection): read now, so that the statement goes
    // on a new connection rather than failing on the dead one.
    if (!ended())
        return;
    reconnect();
}

bool dbServer::ended() const
{
    for (pollfd waiting{PQsocket(m_conn), POLLIN, 0}; PQstatus(m_conn) == CONNECTION_OK && waiting.fd >= 0 &&
                                                       ::poll(&waiting, 1, 0) > 0 && waiting.revents != 0;
         waiting.revents = 0) {
        if (!PQconsumeInput(m_conn))
            break;
        while (PGnotify* told = PQnotifies(m_conn))
            PQfreemem(told);
    }
    return PQstatus(m_conn) != CONNECTION_OK;
}

void dbServer::reconnect()
{
    const Backend lost = m_backend;
    PQreset(m_conn);
    if (PQstatus(m_conn) != CONNECTION_OK)
        refuse(dvErr::ServerLost, QStringLiteral("The company's server cannot be reached (%1): nothing was written. "
                                                 "Save again once the server is back.")
                                      .arg(firstLine(PQerrorMessage(m_conn))));
    PQsetNoticeProcessor(m_conn, [](void*, const char*) {}, nullptr);
    m_origins.clear();
    m_prepared.clear();
    m_later.clear();
    m_transactionId.clear();
    if (m_schema.isEmpty())
        return;
    startSession();
    // The lost connection's session may live on in the server, which has not yet seen the
    // connection go (a network that dropped it): holding its transaction open, and with it the
    // company's write lock, it would keep this computer and every other from saving. It is
    // ended, and waited for as long as a connection is; a session of another program that took
    // its process number since is left alone (its start tells it apart).
    if (lost.pid > 0 && !lost.started.isEmpty())
        run(QStringLiteral("SELECT pg_terminate_backend(pid, $3) FROM pg_stat_activity "
                           "WHERE pid = $1 AND backend_start::text = $2"),
            {lost.pid, QString::fromLatin1(lost.started), kConnectWaitMs});
}

void dbServer::transactionEnded()
{
    m_transactionOpen = false;
    m_transactionId.clear();
    m_later.clear();
    m_laterFailed = false;
}

void dbServer::control(const char* sql)
{
    const QByteArray text(sql);
    const bool begins = text.startsWith("BEGIN");
    const bool ends = text == "COMMIT" || text == "ROLLBACK";
    // What a rollback takes back needs no sending; anything else comes after the writes kept.
    if (text.startsWith("ROLLBACK"))
        m_later.clear();
    if (ends && PQstatus(m_conn) != CONNECTION_OK) {
        // What the lost connection held is gone with it: the server rolled it back.
        transactionEnded();
        if (text == "ROLLBACK")
            return;
    }
    if (begins)
        reconnectIfLost();
    if (text == "COMMIT" && m_transactionOpen) {
        commit();
        return;
    }
    flushWrites();
    sending();
    Result r(PQexec(m_conn, sql));
    answered();
    const ExecStatusType status = PQresultStatus(r.get());
    if (ends)
        transactionEnded();
    if (status != PGRES_COMMAND_OK)
        fail(r.get(), QString::fromLatin1(sql));
    if (begins)
        m_transactionOpen = true;
}

void dbServer::commit()
{
    // A kept write that fails is thrown before the COMMIT is sent: the transaction stays open
    // for its rollback.
    flushWrites();
    if (m_laterFailed) {
        // A write kept for later failed, thrown by a statement after it: whatever caught that,
        // the change is not whole.
        try {
            control("ROLLBACK");
        } catch (const dvError&) {
        }
        refuseHalfWritten();
    }
    // The transaction's id, taken before it ends (with its first write, or asked now): should
    // the answer to the COMMIT be lost with the connection, the server is asked on a new one
    // what became of it. None: it wrote nothing, and nothing hangs on its end. A transaction a
    // failed statement spoiled refuses the question, and its COMMIT is a rollback.
    QByteArray id = m_transactionId;
    if (id.isEmpty() && PQtransactionStatus(m_conn) == PQTRANS_INTRANS) {
        try {
            id = run(QStringLiteral("SELECT pg_current_xact_id_if_assigned()")).value(0, 0);
        } catch (...) {
            // The COMMIT was not sent: the server keeps nothing of the transaction.
            transactionEnded();
            throw;
        }
    }
    sending();
    Result r(PQexec(m_conn, "COMMIT"));
    // Before the outcome is asked on a new connection, which takes its own time.
    const bool stoodStillBefore = stoodStill();
    transactionEnded();
    const ExecStatusType status = PQresultStatus(r.get());
    if (status == PGRES_COMMAND_OK) {
        // The server ended a failed transaction by rolling it back.
        if (QByteArrayView(PQcmdStatus(r.get())) != "COMMIT")
            refuseHalfWritten();
        return;
    }
    const char* state = PQresultErrorField(r.get(), PG_DIAG_SQLSTATE);
    const QByteArray code(state ? state : "");
    if (PQstatus(m_conn) == CONNECTION_OK && !code.startsWith("08") && !code.startsWith("57P"))
        fail(r.get(), QStringLiteral("COMMIT"));
    // The connection went with the COMMIT sent: the server may have committed it before the
    // answer was lost. It is asked, so that a save the server kept is never told as not written
    // (and saved again), nor one it did not keep as saved.
    const QString why = r.get() && PQresultErrorField(r.get(), PG_DIAG_MESSAGE_PRIMARY)
                            ? firstLine(PQresultErrorField(r.get(), PG_DIAG_MESSAGE_PRIMARY))
                            : firstLine(PQerrorMessage(m_conn));
    switch (outcomeOf(id)) {
    case Outcome::Committed: return;
    case Outcome::RolledBack:
        if (code == "25P03" || stoodStillBefore)
            refuseStoodStill();
        refuseLost(why);
    case Outcome::Unknown:
        refuse(dvErr::ServerLost,
               QStringLiteral("The connection to the company's server was lost as the change was being saved (%1), "
                              "and whether the server wrote it could not be known: look at the voucher list before "
                              "saving again.")
                   .arg(why));
    }
}

dbServer::Outcome dbServer::outcomeOf(const QByteArray& transactionId)
{
    if (transactionId.isEmpty())
        return Outcome::RolledBack;
    try {
        // Once the lost connection's session has ended (see reconnect), the transaction has its
        // outcome.
        reconnect();
        const QByteArray status =
            run(QStringLiteral("SELECT pg_xact_status($1::xid8)"), {QString::fromLatin1(transactionId)}).value(0, 0);
        if (status == "committed")
            return Outcome::Committed;
        if (status == "aborted")
            return Outcome::RolledBack;
    } catch (const dvError&) {
        // The server cannot be reached, or it cannot say.
    }
    return Outcome::Unknown;
}

// A statement's parameters in the forms the server takes them: a number, a text, a date as its
// text, bytes as bytes (bytea), Null.
struct dbServer::Bound
{
    explicit Bound(const QVariantList& params)
        : texts(size_t(params.size())), values(size_t(params.size()), nullptr), lengths(size_t(params.size()), 0),
          formats(size_t(params.size()), 0), types(size_t(params.size()), 0)
    {
        for (qsizetype i = 0; i < params.size(); ++i) {
            const QVariant& v = params.at(i);
            if (!v.isValid() || v.isNull())
                continue;
            QByteArray& t = texts[size_t(i)];
            switch (v.typeId()) {
            case QMetaType::Bool: t = v.toBool() ? "-1" : "0"; break;
            case QMetaType::Double:
            case QMetaType::Float: t = QByteArray::number(v.toDouble(), 'g', 17); break;
            case QMetaType::QDateTime: t = v.toDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")).toUtf8(); break;
            case QMetaType::QDate: t = v.toDate().toString(QStringLiteral("yyyy-MM-dd 00:00:00")).toUtf8(); break;
            case QMetaType::QByteArray:
                t = v.toByteArray();
                formats[size_t(i)] = 1;
                types[size_t(i)] = kByteaOid;
                break;
            default: t = v.toString().toUtf8(); break;
            }
            values[size_t(i)] = t.constData();
            lengths[size_t(i)] = int(t.size());
        }
    }
    int count() const { return int(values.size()); }
    std::vector<QByteArray> texts;
    std::vector<const char*> values;
    std::vector<int> lengths;
    std::vector<int> formats;
    std::vector<Oid> types;
};

dbServer::Result dbServer::run(const QString& sql, const QVariantList& params, const QString& sqlForErrors)
{
    reconnectIfLost();
    flushWrites();
    const Bound b(params);
    const int n = b.count();
    const QByteArray text = sql.toUtf8();
    Result r;
    const QByteArray name = preparedName(text, b.types);
    sending();
    if (!name.isEmpty()) {
        r = Result(PQexecPrepared(m_conn, name.constData(), n, b.values.data(), b.lengths.data(), b.formats.data(), 0));
        // Another computer changed the columns the statement gives (the server refuses to give
        // them otherwise than prepared): outside a transaction it is prepared again.
        const char* state = PQresultErrorField(r.get(), PG_DIAG_SQLSTATE);
        if (PQresultStatus(r.get()) == PGRES_FATAL_ERROR && state && QByteArrayView(state) == "0A000" &&
            PQtransactionStatus(m_conn) == PQTRANS_IDLE) {
            forgetPrepared();
            r = Result(PQexecParams(m_conn, text.constData(), n, b.types.data(), b.values.data(), b.lengths.data(),
                                    b.formats.data(), 0));
        }
    } else {
        r = Result(PQexecParams(m_conn, text.constData(), n, b.types.data(), b.values.data(), b.lengths.data(),
                                b.formats.data(), 0));
    }
    answered();
    const ExecStatusType status = PQresultStatus(r.get());
    if (status != PGRES_COMMAND_OK && status != PGRES_TUPLES_OK)
        fail(r.get(), sqlForErrors.isEmpty() ? sql : sqlForErrors);
    return r;
}

namespace {

// The results of the statements sent in a pipeline, in their order, up to the pipeline's end;
// fewer when the connection went (each result is followed by a null; two nulls in a row:
// nothing more will come).
std::vector<dbServer::Result> pipelineResults(PGconn* conn)
{
    std::vector<dbServer::Result> results;
    for (int nulls = 0; nulls < 2;) {
        PGresult* got = PQgetResult(conn);
        if (!got) {
            ++nulls;
            continue;
        }
        nulls = 0;
        if (PQresultStatus(got) == PGRES_PIPELINE_SYNC) {
            PQclear(got);
            break;
        }
        results.emplace_back(got);
    }
    return results;
}

bool succeeded(const dbServer::Result& r)
{
    const ExecStatusType status = PQresultStatus(r.get());
    return status == PGRES_COMMAND_OK || status == PGRES_TUPLES_OK;
}

// Whether a statement writes rows (and so gives its transaction an id).
bool writesRows(const QByteArray& text)
{
    const QByteArray head = text.left(16).trimmed().left(6).toUpper();
    return head == "INSERT" || head == "UPDATE" || head == "DELETE";
}

bool sendStatement(PGconn* conn, const QByteArray& text, const QByteArray& name, int count, const Oid* types,
                   const char* const* values, const int* lengths, const int* formats)
{
    return (name.isEmpty() ? PQsendQueryParams(conn, text.constData(), count, types, values, lengths, formats, 0)
                           : PQsendQueryPrepared(conn, name.constData(), count, values, lengths, formats, 0)) == 1;
}

bool sendControl(PGconn* conn, const char* text)
{
    return PQsendQueryParams(conn, text, 0, nullptr, nullptr, nullptr, nullptr, 0) == 1;
}

} // namespace

dbServer::Result dbServer::runInSavepoint(const char* savepoint, const QString& sql, const QVariantList& params,
                                          const QString& sqlForErrors)
{
    std::vector<Saved> statements;
    statements.push_back({savepoint, sql.toUtf8(), std::make_shared<const Bound>(params),
                          sqlForErrors.isEmpty() ? sql : sqlForErrors});
    return runSaved(statements);
}

void dbServer::runLater(const char* savepoint, const QString& sql, const QVariantList& params,
                        const QString& sqlForErrors)
{
    if (!m_transactionOpen) {
        run(sql, params, sqlForErrors);
        return;
    }
    m_later.push_back({savepoint, sql.toUtf8(), std::make_shared<const Bound>(params),
                       sqlForErrors.isEmpty() ? sql : sqlForErrors});
    // Sent before their answers could fill what the connection holds unread: libpq sends a
    // pipeline whole before it reads, and a server whose answers are not read stops reading.
    if (m_later.size() >= kMostKept)
        flushWrites();
}

void dbServer::flushWrites()
{
    if (m_later.empty())
        return;
    std::vector<Saved> none;
    runSaved(none);
}

dbServer::Result dbServer::runSaved(std::vector<Saved>& statements)
{
    // The writes kept for later go first, in their order.
    const size_t kept = m_later.size();
    if (!m_later.empty()) {
        std::vector<Saved> all;
        all.swap(m_later);
        all.insert(all.end(), std::make_move_iterator(statements.begin()), std::make_move_iterator(statements.end()));
        statements.swap(all);
    }
    const size_t n = statements.size();
    if (n == 0)
        return Result();
    // Every name given here stays prepared until the exchange is done.
    if (m_prepared.size() + qsizetype(n) >= kMostPrepared)
        forgetPrepared();
    std::vector<QByteArray> names;
    names.reserve(n);
    try {
        for (const Saved& s : statements)
            names.push_back(preparedName(s.text, s.bound->types));
    } catch (...) {
        // Nothing was sent: the writes kept stay kept, for the rollback to take back.
        m_later.assign(std::make_move_iterator(statements.begin()), std::make_move_iterator(statements.begin() + kept));
        throw;
    }
    // The transaction's id, asked with its first write (see commit).
    const bool askId = m_transactionId.isEmpty() &&
                       std::any_of(statements.cbegin(), statements.cend(), [](const Saved& s) { return writesRows(s.text); });
    // Each statement between its savepoint and the savepoint's release, all of them sent to the
    // server together; their results come back in that order, the pipeline's end after them.
    std::vector<Result> results;
    sending();
    if (PQenterPipelineMode(m_conn) == 1) {
        bool sent = true;
        for (size_t i = 0; sent && i < n; ++i) {
            const Saved& s = statements[i];
            const Bound& b = *s.bound;
            sent = sendControl(m_conn, ("SAVEPOINT " + s.savepoint).constData()) &&
                   sendStatement(m_conn, s.text, names[i], b.count(), b.types.data(), b.values.data(),
                                 b.lengths.data(), b.formats.data()) &&
                   sendControl(m_conn, ("RELEASE " + s.savepoint).constData());
        }
        sent = sent && (!askId || sendControl(m_conn, "SELECT pg_current_xact_id_if_assigned()")) &&
               PQpipelineSync(m_conn) == 1;
        if (sent)
            results = pipelineResults(m_conn);
        answered();
        PQexitPipelineMode(m_conn);
    }
    for (size_t i = 0; i < n; ++i) {
        const Saved& s = statements[i];
        const size_t at = 3 * i;
        if (i < kept && (results.size() < at + 3 || !succeeded(results[at + 1])))
            m_laterFailed = true;
        if (results.size() < at + 3 || !succeeded(results[at])) {
            // The savepoint was not made: the transaction stays as the server left it.
            fail(results.size() > at ? results[at].get() : nullptr,
                 results.size() > at ? s.shown : QString::fromLatin1("SAVEPOINT " + s.savepoint));
        }
        if (!succeeded(results[at + 1])) {
            // The statement's failure spoiled the transaction: taken back to the savepoint.
            try {
                control(QByteArray("ROLLBACK TO " + s.savepoint).constData());
                control(QByteArray("RELEASE " + s.savepoint).constData());
            } catch (const dvError&) {
            }
            fail(results[at + 1].get(), s.shown);
        }
        if (!succeeded(results[at + 2]))
            fail(results[at + 2].get(), QString::fromLatin1("RELEASE " + s.savepoint));
    }
    if (askId && results.size() == 3 * n + 1 && succeeded(results.back()))
        m_transactionId = results.back().value(0, 0);
    return std::move(results[3 * (n - 1) + 1]);
}

void dbServer::beginWriting()
{
    // One computer writes the company at a time, as one program writes the file: whatever a
    // save reads before it writes (the next voucher number, the next code, a balance) stays
    // as it read it until it commits. Another computer's save waits for it as long as the
    // lock timeout, then meets the same lock conflict as on the file. The BEGIN and the lock
    // go to the server in one exchange.
    reconnectIfLost();
    // The server itself bounds how long the save may stand still between its statements (its
    // program stopped, or its computer asleep, with the connection still up, which no keepalive
    // of the network notices): past it, it ends the session, and the lock with it, so that the
    // other computers go on. The bound is the save's alone (the transaction's own setting); a
    // report's moment, read at the user's pace, has none.
    const QByteArray lock("SELECT pg_advisory_xact_lock(hashtext('Dovrane: the company is written'), hashtext($1)), "
                          "set_config('idle_in_transaction_session_timeout', '" +
                          QByteArray::number(SaveStandsStillMs) + "', true)");
    const Bound b({m_schema});
    const QByteArray name = preparedName(lock, b.types);
    std::vector<Result> results;
    sending();
    if (PQenterPipelineMode(m_conn) == 1) {
        if (sendControl(m_conn, "BEGIN") &&
            sendStatement(m_conn, lock, name, b.count(), b.types.data(), b.values.data(), b.lengths.data(),
                          b.formats.data()) &&
            PQpipelineSync(m_conn) == 1)
            results = pipelineResults(m_conn);
        answered();
        PQexitPipelineMode(m_conn);
    }
    if (results.empty() || !succeeded(results[0]))
        fail(results.empty() ? nullptr : results[0].get(), QStringLiteral("BEGIN"));
    m_transactionOpen = true;
    if (results.size() < 2 || !succeeded(results[1])) {
        try {
            control("ROLLBACK");
        } catch (...) {
        }
        fail(results.size() < 2 ? nullptr : results[1].get(), QString::fromLatin1(lock));
    }
}

QByteArray dbServer::preparedName(const QByteArray& text, const std::vector<Oid>& types)
{
    // Only the statements a server prepares as they stand: selects and the writes of rows;
    // not one that gives every column of a table (*), whose columns another computer's
    // upgrade may change under it. Nor the dialect's sorted union (SELECT * FROM (...) AS
    // dv_union, its "*" taken as every column), and that is as it should be: the balances read
    // through one bound their period by parameters, and from a prepared statement's sixth run
    // the server plans it for any period, which reads a year's ledger in one process at half
    // the speed (the trial balance on a day: 224 ms against 105).
    static const QRegularExpression preparable(QStringLiteral("^\\s*(SELECT|INSERT|UPDATE|DELETE|WITH)\\b"),
                                               QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression everyColumn(QStringLiteral("(\\bSELECT|,|\\bDISTINCT)\\s*(\\w+\\.)?\\*"),
                                                QRegularExpression::CaseInsensitiveOption);
    QByteArray key = text;
    key += '\0';
    for (const Oid type : types)
        key += type == kByteaOid ? 'b' : 't';
    const auto found = m_prepared.find(key);
    if (found == m_prepared.end()) {
        if (m_prepared.size() >= kMostPrepared)
            forgetPrepared();
        m_prepared.insert(key, QByteArray());
        return QByteArray();
    }
    if (!found.value().isEmpty())
        return found.value();
    if (!preparable.match(QString::fromUtf8(text.left(16))).hasMatch() ||
        everyColumn.match(QString::fromUtf8(text)).hasMatch())
        return QByteArray();
    const QByteArray name = "dv_" + QByteArray::number(++m_preparedNames);
    // The first statement after a standstill may be one prepared here: its failure is told as
    // any statement's.
    sending();
    Result prepared(PQprepare(m_conn, name.constData(), text.constData(), int(types.size()), types.data()));
    answered();
    if (PQresultStatus(prepared.get()) != PGRES_COMMAND_OK)
        fail(prepared.get(), QString::fromUtf8(text));
    found.value() = name;
    return name;
}

void dbServer::forgetPrepared()
{
    const bool any = std::any_of(m_prepared.cbegin(), m_prepared.cend(), [](const QByteArray& n) { return !n.isEmpty(); });
    m_prepared.clear();
    // Outside a failed transaction (which refuses every statement but its end) the server lets
    // go of them now; else with the connection.
    if (any && m_conn && PQstatus(m_conn) == CONNECTION_OK && PQtransactionStatus(m_conn) != PQTRANS_INERROR)
        Result(PQexec(m_conn, "DEALLOCATE ALL"));
}

std::pair<QString, QString> dbServer::origin(const Result& result, int field)
{
    const Oid table = PQftable(result.get(), field);
    const int column = PQftablecol(result.get(), field);
    if (table == InvalidOid || column <= 0)
        return {};
    const quint64 key = (quint64(table) << 16) | quint64(column);
    if (const auto found = m_origins.constFind(key); found != m_origins.constEnd())
        return found.value();
    // Every column of the table at once: a set's fields are mostly of one or two tables.
    Result names = run(QStringLiteral("SELECT c.relname, a.attnum, a.attname FROM pg_class c JOIN pg_attribute a "
                                      "ON a.attrelid = c.oid WHERE c.oid = $1 AND a.attnum > 0"),
                       {qint64(table)});
    for (int r = 0; r < names.rows(); ++r)
        m_origins.insert((quint64(table) << 16) | quint64(QByteArray(PQgetvalue(names.get(), r, 1)).toUInt()),
                         {QString::fromUtf8(PQgetvalue(names.get(), r, 0)), QString::fromUtf8(PQgetvalue(names.get(), r, 2))});
    const auto found = m_origins.constFind(key);
    if (found != m_origins.constEnd())
        return found.value();
    m_origins.insert(key, {});
    return {};
}

QString dbServer::fieldName(const Result& result, int field)
{
    return QString::fromUtf8(PQfname(result.get(), field));
}

dbJetType dbServer::fieldType(const Result& result, int field)
{
    switch (PQftype(result.get(), field)) {
    case kBoolOid: return dbJetType::YesNo;
    case kDateOid:
    case kTimestampOid:
    case kTimestampTzOid: return dbJetType::Date;
    default: return dbJetType::Unknown;
    }
}

namespace {

// A result's values as the record set keeps a file's: whole numbers, reals (an exact
// numeric too), a truth value as -1 or 0, a date in its 19-character stored form, bytes.
class ServerRows : public dbRowSource
{
public:
    ServerRows(dbServer::Result result, bool withRowId)
        : m_owned(std::move(result)), m_result(m_owned.get()), m_first(withRowId ? 1 : 0)
    {
        for (int f = 0; f < PQnfields(m_result); ++f)
            m_types.push_back(PQftype(m_result, f));
    }
    int rowCount() const override { return PQntuples(m_result); }
    qint64 rowId(int row) const override
    {
        return m_first ? dbServer::rowNumber(QByteArrayView(PQgetvalue(m_result, row, 0))) : 0;
    }
    Value value(int row, int field) const override
    {
        const int column = field + m_first;
        Value v;
        if (PQgetisnull(m_result, row, column))
            return v;
        const char* text = PQgetvalue(m_result, row, column);
        const int length = PQgetlength(m_result, row, column);
        switch (m_types[size_t(column)]) {
        case kBoolOid:
            v.kind = Kind::Int;
            v.i = text[0] == 't' ? -1 : 0;
            return v;
        case kInt2Oid:
        case kInt4Oid:
        case kInt8Oid:
        case kOidOid:
            v.kind = Kind::Int;
            v.i = std::strtoll(text, nullptr, 10);
            return v;
        case kFloat4Oid:
        case kFloat8Oid:
        case kNumericOid:
            v.kind = Kind::Real;
            v.d = std::strtod(text, nullptr);
            return v;
        case kDateOid:
            m_buffer = QByteArray(text, length) + " 00:00:00";
            v.kind = Kind::Text;
            v.bytes = m_buffer;
            return v;
        case kTimestampOid:
            // Stored to the second; a computed value's fraction is not kept.
            v.kind = Kind::Text;
            v.bytes = QByteArrayView(text, std::min(length, 19));
            return v;
        case kByteaOid: {
            size_t size = 0;
            unsigned char* bytes = PQunescapeBytea(reinterpret_cast<const unsigned char*>(text), &size);
            m_buffer = QByteArray(reinterpret_cast<const char*>(bytes), qsizetype(size));
            PQfreemem(bytes);
            v.kind = Kind::Blob;
            v.bytes = m_buffer;
            return v;
        }
        default:
            v.kind = Kind::Text;
            v.bytes = QByteArrayView(text, length);
            return v;
        }
    }

private:
    dbServer::Result m_owned;
    pg_result* m_result;
    int m_first;
    std::vector<Oid> m_types;
    mutable QByteArray m_buffer;
};

} // namespace

std::unique_ptr<dbRowSource> dbServer::rowsOf(Result result, bool withRowId)
{
    return std::make_unique<ServerRows>(std::move(result), withRowId);
}

qint64 dbServer::rowNumber(QByteArrayView ctid)
{
    // "(block,offset)": an offset within a page is below 2^16.
    const QByteArrayView inner = ctid.sliced(1, std::max<qsizetype>(ctid.size() - 2, 0));
    const qsizetype comma = inner.indexOf(',');
    if (comma < 0)
        return 0;
    return (inner.first(comma).toLongLong() << 16) | inner.sliced(comma + 1).toLongLong();
}

QString dbServer::rowPlace(qint64 number)
{
    return QStringLiteral("(%1,%2)").arg(number >> 16).arg(number & 0xffff);
}

void dbServer::fail(pg_result* result, const QString& sqlForErrors) const
{
    Q_UNUSED(sqlForErrors);
    const char* state = result ? PQresultErrorField(result, PG_DIAG_SQLSTATE) : nullptr;
    const QByteArray code(state ? state : "");
    const QString message = result && PQresultErrorField(result, PG_DIAG_MESSAGE_PRIMARY)
                                ? firstLine(PQresultErrorField(result, PG_DIAG_MESSAGE_PRIMARY))
                                : firstLine(PQerrorMessage(m_conn));
    if (code == "25P03")
        refuseStoodStill();
    // A write the server's end cut short is told by libpq in its own words (no state of the
    // server's) while the connection still stands: the end is read from it first.
    if (code.startsWith("08") || code.startsWith("57P") || (code.isEmpty() ? ended() : PQstatus(m_conn) != CONNECTION_OK)) {
        // The server's words of ending a save that stood still may be lost with the connection:
        // this side knows how long it stood still.
        if (m_transactionOpen && stoodStill())
            refuseStoodStill();
        refuseLost(message);
    }
    // Another computer holds the rows: the same Retry or Cancel as a busy file.
    if (code == "40001" || code == "40P01" || code == "55P03" || code == "55006")
        refuse(dvErr::LockConflict,
               QStringLiteral("Another computer is changing the same entries; the change could not be made (%1).").arg(message));
    // The words Jet gives for what its functions refuse.
    if (code == "22004")
        refuse(dvErr::InvalidUseOfNull, message);
    if (code == "22023")
        refuse(dvErr::InvalidProcedureCall, message);
    if (code == "22012")
        refuse(kCommandFailed, QStringLiteral("Division by zero"));
    if (code == "22003" && !(result && PQresultErrorField(result, PG_DIAG_TABLE_NAME)))
        refuse(dvErr::ConstraintFailed, QStringLiteral("Overflow"));
    if (code == "22P02" || code == "22007" || code == "22008")
        refuse(dvErr::ConstraintFailed, QStringLiteral("Data type mismatch in criteria expression."));
    if (code.startsWith("23") || code == "22001" || code == "22003") {
        if (code == "23514" && result) {
            QString table = QString::fromUtf8(PQresultErrorField(result, PG_DIAG_TABLE_NAME));
            if (!table.isEmpty() && m_tableNamer)
                table = m_tableNamer(table);
            refuse(dvErr::ConstraintFailed,
                   QStringLiteral("A value is longer or larger than its field of %1 holds: nothing was written.")
                       .arg(table.isEmpty() ? QStringLiteral("the table") : table));
        }
        refuse(dvErr::ConstraintFailed, message);
    }
    // A user that signs in but may not use what Dovrane keeps there: what it lacks, and what
    // gives it.
    if (code == "42501") {
        const QString user = QString::fromUtf8(PQuser(m_conn) ? PQuser(m_conn) : "");
        const QString database = QString::fromUtf8(PQdb(m_conn) ? PQdb(m_conn) : "");
        // Numbered as any failed statement: a refusal of rights is no company in use elsewhere.
        refuse(kCommandFailed,
               QStringLiteral("The server's user \"%1\" signs in to the database \"%2\" but has no right to what "
                              "Dovrane keeps there (the server says: %3). Dovrane's companies in a database belong "
                              "to the server's user that made its first company, and are used as that user. Sign in "
                              "as that user, or have the server's administrator make \"%1\" a member of it: sudo -u "
                              "postgres psql -c 'GRANT dovrane TO \"%1\"' (with that user's name for dovrane). A "
                              "database that holds no company yet is given to \"%1\" with ALTER DATABASE \"%2\" "
                              "OWNER TO \"%1\".")
                   .arg(user, database, message));
    }
    if (code == "53100")
        refuse(dvErr::DiskFull, QStringLiteral("The company's server has no room left on its disk (%1).").arg(message));
    refuse(kCommandFailed, message);
}
