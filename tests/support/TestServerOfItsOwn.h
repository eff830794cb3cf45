#pragma once
// A PostgreSQL server of one test's own (scripts/pg-test-server.sh), for the tests that stop it
// and start it again under the program's feet, as a shop's owner would: the suites' server
// stays up for every other test meanwhile. While it lives, testserver:: names this server.
#include "TestEnvironment.h"
#include "TestServer.h"

#include <QProcess>
#include <QString>
#include <libpq-fe.h>

namespace testserver {

class ServerOfItsOwn
{
public:
    ServerOfItsOwn()
    {
        for (const char* name : {"DOVRANE_TEST_PG", "PGPASSFILE"})
            m_previous.push_back({name, qEnvironmentVariableIsSet(name), qgetenv(name)});
        const QString out = script({QStringLiteral("start")}).trimmed();
        if (out.isEmpty())
            return;
        m_folder = out.section(QLatin1Char('\n'), -1);
        // One listening on the network too (DOVRANE_PG_TCP_PORT) names its socket by its port.
        QFile port(m_folder + QStringLiteral("/tcp-port"));
        const QString portPart =
            port.open(QIODevice::ReadOnly) ? QStringLiteral(" port=") + QString::fromLatin1(port.readAll().trimmed()) : QString();
        qputenv("DOVRANE_TEST_PG", QStringLiteral("host=%1/socket%2 dbname=dovrane_test user=dovrane_test")
                                       .arg(m_folder, portPart)
                                       .toUtf8());
        qputenv("PGPASSFILE", QFile::encodeName(m_folder + QStringLiteral("/pgpass")));
    }
    ~ServerOfItsOwn()
    {
        for (const auto& [name, was, value] : m_previous) {
            if (was)
                qputenv(name, value);
            else
                qunsetenv(name);
        }
        if (!m_folder.isEmpty())
            script({QStringLiteral("stop"), m_folder});
    }
    ServerOfItsOwn(const ServerOfItsOwn&) = delete;
    ServerOfItsOwn& operator=(const ServerOfItsOwn&) = delete;

    bool Started() const { return !m_folder.isEmpty(); }
    const QString& Folder() const { return m_folder; }
    // Stops it (pg_ctl stop, fast: every session ended) and starts it again; whether it did.
    // Either may be called from a thread of the test's own.
    bool Halt() const { return run(QStringLiteral("halt")); }
    bool Resume() const { return run(QStringLiteral("resume")); }

private:
    bool run(const QString& what) const
    {
        return Started() && std::system(QStringLiteral("bash '%1' %2 '%3' >/dev/null")
                                            .arg(scriptFile(), what, m_folder)
                                            .toLocal8Bit()
                                            .constData()) == 0;
    }
    static QString scriptFile() { return testSourceFolder(QStringLiteral("../scripts/pg-test-server.sh")); }
    static QString script(const QStringList& arguments)
    {
        QProcess p;
        p.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        p.start(QStringLiteral("bash"), QStringList{scriptFile()} + arguments);
        if (!p.waitForFinished(-1) || p.exitCode() != 0)
            return QString();
        return QString::fromLocal8Bit(p.readAllStandardOutput());
    }

    struct Previous
    {
        const char* name;
        bool was;
        QByteArray value;
    };
    std::vector<Previous> m_previous;
    QString m_folder;
};

// A session of the test's own on a database of the tests' server, as another program's.
class RawSession
{
public:
    explicit RawSession(const QString& database)
        : m_conn(PQconnectdb((connectionText() + QStringLiteral(" dbname=") + database).toUtf8().constData()))
    {
    }
    ~RawSession() { PQfinish(m_conn); }
    RawSession(const RawSession&) = delete;
    RawSession& operator=(const RawSession&) = delete;

    bool Run(const QByteArray& sql)
    {
        PGresult* r = PQexec(m_conn, sql.constData());
        const bool done = PQresultStatus(r) == PGRES_COMMAND_OK || PQresultStatus(r) == PGRES_TUPLES_OK;
        PQclear(r);
        return done;
    }
    // The first value of the first row, as a number (-1 when the statement failed).
    qint64 Count(const QByteArray& sql)
    {
        PGresult* r = PQexec(m_conn, sql.constData());
        const qint64 n = PQresultStatus(r) == PGRES_TUPLES_OK && PQntuples(r) > 0
                             ? QByteArray(PQgetvalue(r, 0, 0)).toLongLong()
                             : -1;
        PQclear(r);
        return n;
    }

private:
    PGconn* m_conn;
};

} // namespace testserver
