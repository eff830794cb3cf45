#pragma once
// A PostgreSQL server of one test's own (ServerOfItsOwn) that listens on this computer's
// network too, with TLS on and a certificate the test made (openssl): a certificate authority
// of the test's own, the server's certificate it signs for "localhost", and another
// authority's certificate, which signs nothing of the server's; a second certificate of the
// server's, for "localhost" and its address 127.0.0.1, is taken in its place by ServeAlsoByAddress. Its log tells every sign-in
// (log_connections), for the tests that show a connection refused before it signed in.
#include "TestServerOfItsOwn.h"

#include <QByteArray>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QThread>

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <libpq-fe.h>
#include <memory>
#include <netinet/in.h>
#include <pwd.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

namespace testserver {

class TlsServerOfItsOwn
{
public:
    // Starts it, TLS on; fails the test when it cannot.
    void Start()
    {
        port = freePort();
        ASSERT_GT(port, 0);
        qputenv("DOVRANE_PG_TCP_PORT", QByteArray::number(port));
        server = std::make_unique<ServerOfItsOwn>();
        qunsetenv("DOVRANE_PG_TCP_PORT");
        ASSERT_TRUE(server->Started());
        makeCertificates();
        if (::testing::Test::HasFatalFailure())
            return;
        // The server's certificate and key, TLS on, every sign-in in its log.
        ASSERT_TRUE(admin("ALTER SYSTEM SET ssl_cert_file = '" + QFile::encodeName(tls("server.crt")) + "'"));
        ASSERT_TRUE(admin("ALTER SYSTEM SET ssl_key_file = '" + QFile::encodeName(tls("server.key")) + "'"));
        ASSERT_TRUE(admin("ALTER SYSTEM SET log_connections = on"));
        setTls(true);
    }
    // The server's certificate for its address too, in place of the one for its name alone;
    // waits until a new session is served with it.
    void ServeAlsoByAddress() const
    {
        ASSERT_TRUE(admin("ALTER SYSTEM SET ssl_cert_file = '" + QFile::encodeName(tls("server-ip.crt")) + "'"));
        ASSERT_TRUE(admin("SELECT pg_reload_conf()"));
        const QDeadlineTimer patience(60000);
        while (adminValue("SHOW ssl_cert_file") != tls("server-ip.crt")) {
            ASSERT_FALSE(patience.hasExpired());
            QThread::msleep(20);
        }
    }
    // Stops it; testserver:: names the suites' server again.
    void Stop() { server.reset(); }

    // A file of the certificates made ("ca.crt", "other.crt", "server.crt").
    QString tls(const char* file) const { return QDir(server->Folder()).filePath(QStringLiteral("tls/") + file); }
    // A session of the server's administrator, on its socket.
    PGconn* adminSession() const
    {
        return PQconnectdb(QStringLiteral("host=%1/socket port=%2 dbname=postgres user=dovrane_admin")
                               .arg(server->Folder())
                               .arg(port)
                               .toUtf8());
    }
    // Runs SQL as the server's administrator; false when it failed.
    bool admin(const QByteArray& sql) const
    {
        PGconn* conn = adminSession();
        PGresult* r = PQexec(conn, sql.constData());
        const bool done = PQresultStatus(r) == PGRES_COMMAND_OK || PQresultStatus(r) == PGRES_TUPLES_OK;
        if (!done)
            ADD_FAILURE() << PQerrorMessage(conn);
        PQclear(r);
        PQfinish(conn);
        return done;
    }
    QString adminValue(const QByteArray& sql) const
    {
        PGconn* conn = adminSession();
        PGresult* r = PQexec(conn, sql.constData());
        const QString value = PQresultStatus(r) == PGRES_TUPLES_OK && PQntuples(r) > 0
                                  ? QString::fromUtf8(PQgetvalue(r, 0, 0))
                                  : QString();
        PQclear(r);
        PQfinish(conn);
        return value;
    }
    // Turns the server's TLS on or off, and waits until a new session has it so.
    void setTls(bool on) const
    {
        ASSERT_TRUE(admin(QByteArray("ALTER SYSTEM SET ssl = ") + (on ? "on" : "off")));
        ASSERT_TRUE(admin("SELECT pg_reload_conf()"));
        const QDeadlineTimer patience(60000);
        while (adminValue("SHOW ssl") != (on ? "on" : "off")) {
            ASSERT_FALSE(patience.hasExpired());
            QThread::msleep(20);
        }
    }

    // The server's log: where it ends now, and what it holds from `from` on.
    qint64 LogEnd() const { return QFileInfo(logFile()).size(); }
    QString LogFrom(qint64 from) const
    {
        QFile log(logFile());
        if (!log.open(QIODevice::ReadOnly) || !log.seek(from))
            return QString();
        return QString::fromUtf8(log.readAll());
    }
    // What the server's log tells of the tests' user from `from` on, once a sign-in of the
    // test's own over the network, after what came before it, is in it too: every connection
    // the server took, and every sign-in of the tests' user, taken or refused.
    struct SignIns
    {
        int received = 0;
        int signedIn = 0;
        int refused = 0;
    };
    SignIns SignInsSince(qint64 from) const
    {
        // A sign-in of the administrator's over the network, TLS or none, its line the mark
        // that the server wrote what came before it.
        PGconn* mark = PQconnectdb(QStringLiteral("host=127.0.0.1 port=%1 dbname=postgres user=dovrane_admin "
                                                  "application_name=log_mark")
                                       .arg(port)
                                       .toUtf8());
        const bool marked = PQstatus(mark) == CONNECTION_OK;
        PQfinish(mark);
        EXPECT_TRUE(marked);
        SignIns seen;
        const QDeadlineTimer patience(60000);
        QString log;
        while (!(log = LogFrom(from)).contains(QLatin1String("application_name=log_mark")) &&
               !patience.hasExpired())
            QThread::msleep(20);
        EXPECT_TRUE(log.contains(QLatin1String("application_name=log_mark")));
        const QString before = log.left(log.indexOf(QLatin1String("application_name=log_mark")));
        for (const QString& line : before.split(QLatin1Char('\n'))) {
            if (line.contains(QLatin1String("connection received: host=127.0.0.1")))
                ++seen.received;
            if (line.contains(QLatin1String("connection authorized: user=dovrane_test")))
                ++seen.signedIn;
            if (line.contains(QLatin1String("authentication failed for user \"dovrane_test\"")))
                ++seen.refused;
        }
        // The mark's own connection was received before its sign-in line.
        --seen.received;
        return seen;
    }

    int port = 0;
    std::unique_ptr<ServerOfItsOwn> server;

private:
    QString logFile() const { return QDir(server->Folder()).filePath(QStringLiteral("log/server.log")); }
    // A port of this computer's network no program listens on just now.
    static int freePort()
    {
        const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t size = sizeof address;
        const bool bound = ::bind(fd, reinterpret_cast<sockaddr*>(&address), size) == 0 &&
                           ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &size) == 0;
        ::close(fd);
        return bound ? ntohs(address.sin_port) : 0;
    }
    static bool openssl(const QString& folder, const QStringList& arguments)
    {
        QProcess p;
        p.setWorkingDirectory(folder);
        p.setStandardOutputFile(QProcess::nullDevice());
        p.setStandardErrorFile(QProcess::nullDevice());
        p.start(QStringLiteral("openssl"), arguments);
        return p.waitForFinished(120000) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
    }
    void makeCertificates() const
    {
        const QString folder = QDir(server->Folder()).filePath(QStringLiteral("tls"));
        ASSERT_TRUE(QDir().mkpath(folder));
        ASSERT_TRUE(openssl(folder, {"req", "-x509", "-newkey", "rsa:2048", "-nodes", "-keyout", "ca.key", "-out",
                                     "ca.crt", "-days", "2", "-subj", "/CN=Shop test authority"}));
        ASSERT_TRUE(openssl(folder, {"req", "-x509", "-newkey", "rsa:2048", "-nodes", "-keyout", "other.key", "-out",
                                     "other.crt", "-days", "2", "-subj", "/CN=Another authority"}));
        ASSERT_TRUE(openssl(folder, {"req", "-newkey", "rsa:2048", "-nodes", "-keyout", "server.key", "-out",
                                     "server.csr", "-subj", "/CN=localhost"}));
        QFile names(QDir(folder).filePath(QStringLiteral("names.ext")));
        ASSERT_TRUE(names.open(QIODevice::WriteOnly));
        names.write("subjectAltName=DNS:localhost\n");
        names.close();
        ASSERT_TRUE(openssl(folder, {"x509", "-req", "-in", "server.csr", "-CA", "ca.crt", "-CAkey", "ca.key",
                                     "-CAcreateserial", "-out", "server.crt", "-days", "2", "-extfile", "names.ext"}));
        QFile alsoAddress(QDir(folder).filePath(QStringLiteral("names-ip.ext")));
        ASSERT_TRUE(alsoAddress.open(QIODevice::WriteOnly));
        alsoAddress.write("subjectAltName=DNS:localhost,IP:127.0.0.1\n");
        alsoAddress.close();
        ASSERT_TRUE(openssl(folder, {"x509", "-req", "-in", "server.csr", "-CA", "ca.crt", "-CAkey", "ca.key",
                                     "-CAcreateserial", "-out", "server-ip.crt", "-days", "2", "-extfile",
                                     "names-ip.ext"}));
        // The server reads its key only when it alone may.
        const QByteArray key = QFile::encodeName(tls("server.key"));
        ASSERT_EQ(::chmod(key.constData(), 0600), 0);
        if (::getuid() == 0) {
            const passwd* runsAs = ::getpwnam("dovrane-pgtest");
            ASSERT_NE(runsAs, nullptr);
            ASSERT_EQ(::chown(key.constData(), runsAs->pw_uid, runsAs->pw_gid), 0);
        }
    }
};

} // namespace testserver
