#include "support/CompanyFixture.h"
#include "support/MessageScript.h"
#include "support/TestServer.h"
#include "support/TestServerOfItsOwn.h"

#include "clsCompanyLocation.h"
#include "clsDataManager.h"
#include "db/dbConnection.h"
#include "dvError.h"
#include "modCreateCompany.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSettings>
#include <QThread>

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <libpq-fe.h>
#include <memory>
#include <netinet/in.h>
#include <pwd.h>
#include <sys/socket.h>
#include <unistd.h>

// What a shop asks of TLS in a company's Server.ini (TLS=, RootCertificate=), against a server
// of the test's own listening on this computer's network with a certificate the test made
// (openssl): required, and checked against the root certificate named, or refused in words
// when the server cannot give it; TLS whenever the server offers it by default.
namespace {

// A port of this computer's network no program listens on just now.
int freePort()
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

bool openssl(const QString& folder, const QStringList& arguments)
{
    QProcess p;
    p.setWorkingDirectory(folder);
    p.setStandardOutputFile(QProcess::nullDevice());
    p.setStandardErrorFile(QProcess::nullDevice());
    p.start(QStringLiteral("openssl"), arguments);
    return p.waitForFinished(120000) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
}

class ServerTls : public DvTest
{
protected:
    void SetUp() override
    {
        DvTest::SetUp();
        port = freePort();
        ASSERT_GT(port, 0);
        qputenv("DOVRANE_PG_TCP_PORT", QByteArray::number(port));
        server = std::make_unique<testserver::ServerOfItsOwn>();
        qunsetenv("DOVRANE_PG_TCP_PORT");
        ASSERT_TRUE(server->Started());
        makeCertificates();
        if (HasFatalFailure())
            return;
        // The server's certificate and key, TLS on.
        ASSERT_TRUE(admin("ALTER SYSTEM SET ssl_cert_file = '" + QFile::encodeName(tls("server.crt")) + "'"));
        ASSERT_TRUE(admin("ALTER SYSTEM SET ssl_key_file = '" + QFile::encodeName(tls("server.key")) + "'"));
        setTls(true);
        if (HasFatalFailure())
            return;
        // The shop's company, made over the network.
        place.host = QStringLiteral("localhost");
        place.port = port;
        place.database = QStringLiteral("dovrane_test");
        place.user = QStringLiteral("dovrane_test");
        place.schema = QStringLiteral("shop");
        modCreateCompany::Install();
        ASSERT_TRUE(hub().CreateNewCompany(QStringLiteral("01/04/2007"), QStringLiteral("15/06/2007"), place,
                                           testserver::password()) &&
                    modCreateCompany::PublishNewCompany(hub()));
        hub().closeCompanyConnection();
    }
    void TearDown() override
    {
        hub().closeCompanyConnection();
        dbConnection::closeKeptServerConnection();
        server.reset();
        DvTest::TearDown();
    }
    QString tls(const char* file) const { return QDir(server->Folder()).filePath(QStringLiteral("tls/") + file); }
    // A certificate authority of the test's own, the server's certificate it signs for
    // "localhost", and another authority's certificate, which signs nothing of the server's.
    void makeCertificates()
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
        // The server reads its key only when it alone may.
        const QByteArray key = QFile::encodeName(tls("server.key"));
        ASSERT_EQ(::chmod(key.constData(), 0600), 0);
        if (::getuid() == 0) {
            const passwd* runsAs = ::getpwnam("dovrane-pgtest");
            ASSERT_NE(runsAs, nullptr);
            ASSERT_EQ(::chown(key.constData(), runsAs->pw_uid, runsAs->pw_gid), 0);
        }
    }
    // A session of the server's administrator, on its socket.
    PGconn* adminSession() const
    {
        return PQconnectdb(
            QStringLiteral("host=%1/socket port=%2 dbname=postgres user=dovrane_admin").arg(server->Folder()).arg(port).toUtf8());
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
        const QString value =
            PQresultStatus(r) == PGRES_TUPLES_OK && PQntuples(r) > 0 ? QString::fromUtf8(PQgetvalue(r, 0, 0)) : QString();
        PQclear(r);
        PQfinish(conn);
        return value;
    }
    // Turns the server's TLS on or off, and waits until a new session has it so.
    void setTls(bool on)
    {
        ASSERT_TRUE(admin(QByteArray("ALTER SYSTEM SET ssl = ") + (on ? "on" : "off")));
        ASSERT_TRUE(admin("SELECT pg_reload_conf()"));
        const QDeadlineTimer patience(60000);
        while (adminValue("SHOW ssl") != (on ? "on" : "off")) {
            ASSERT_FALSE(patience.hasExpired());
            QThread::msleep(20);
        }
    }
    // Writes what the company asks of TLS in its Server.ini, and the server's host.
    void ask(const QString& tlsAsked, const QString& root, const QString& host = QStringLiteral("localhost")) const
    {
        QSettings file(company().ServerFile(), QSettings::IniFormat);
        file.setValue(QStringLiteral("Server/Host"), host);
        file.setValue(QStringLiteral("Server/TLS"), tlsAsked);
        file.setValue(QStringLiteral("Server/RootCertificate"), root);
        file.sync();
    }
    clsCompanyLocation company() const
    {
        return clsCompanyLocation::OfFolder(QDir(dataDirectory()).filePath(QStringLiteral("Comp0001")));
    }
    // Opens the company as the program does; the refusal in words, or "TLS" / "plain" as the
    // connection went.
    QString opened() const
    {
        dbConnection::closeKeptServerConnection();
        try {
            const auto db = company().Open();
            return adminValue("SELECT CASE WHEN s.ssl THEN 'TLS' ELSE 'plain' END FROM pg_stat_ssl s JOIN "
                              "pg_stat_activity a USING (pid) WHERE a.application_name = 'Dovrane'");
        } catch (const dvError& refused) {
            return refused.Description();
        }
    }

    int port = 0;
    std::unique_ptr<testserver::ServerOfItsOwn> server;
    clsServerPlace place;
};

TEST_F(ServerTls, RequiredAndCheckedWhenTheShopAsksRefusedInWordsWhenTheServerCannotGiveIt)
{
    const struct
    {
        bool serverTls;
        const char* tlsAsked;
        const char* root;
        const char* outcome;
        const char* host = "localhost";
    } cases[] = {
        {true, "", "", "TLS"},
        {true, "require", "", "TLS"},
        {true, "verify-full", "ca.crt", "TLS"},
        {true, "verify-full", "other.crt", "did not prove itself with a certificate that the root certificate"},
        // The certificate names the server "localhost", not its address.
        {true, "verify-full", "ca.crt", "did not prove itself with a certificate", "127.0.0.1"},
        {true, "require", "", "TLS", "127.0.0.1"},
        {true, "verify-full", "", "TLS=verify-full checks the server's certificate against a certificate file"},
        {true, "always", "", "TLS=always is not known"},
        {false, "require", "", "offers no TLS, and this computer asks TLS of it"},
        {false, "verify-full", "ca.crt", "offers no TLS, and this computer asks TLS of it"},
        {false, "", "", "plain"},
    };
    bool serverTls = true;
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.tlsAsked) + " " + c.root + " at " + c.host +
                     (c.serverTls ? " (server with TLS)" : " (server without)"));
        if (c.serverTls != serverTls) {
            setTls(c.serverTls);
            serverTls = c.serverTls;
        }
        ask(QString::fromLatin1(c.tlsAsked), *c.root ? tls(c.root) : QString(), QString::fromLatin1(c.host));
        const QString outcome = opened();
        EXPECT_TRUE(outcome.contains(QString::fromLatin1(c.outcome))) << outcome.toStdString();
        EXPECT_FALSE(outcome.contains(QString::fromUtf8(testserver::password())));
    }
    // The opening tells the refusal once, in words.
    ask(QStringLiteral("require"), QString());
    MessageScript script;
    hub().setDataPath(company().DatabaseFile());
    EXPECT_FALSE(hub().ConnectCompanyDataBase(false));
    ASSERT_EQ(script.texts().size(), 1) << script.texts().join(" | ").toStdString();
    EXPECT_TRUE(script.texts().front().contains("offers no TLS")) << script.texts().front().toStdString();
}

} // namespace
