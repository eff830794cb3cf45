#pragma once
// The PostgreSQL server the suites keep companies on: the one scripts/test.sh starts
// (scripts/pg-test-server.sh), reached through DOVRANE_TEST_PG and the password file it names.
// A test that needs it fails when there is none; it never skips.
#include "db/dbConnection.h"
#include "db/dbKeyProvider.h"
#include "db/dbServer.h"
#include <QDeadlineTimer>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QThread>
#include <QUuid>
#include <gtest/gtest.h>
#include <libpq-fe.h>
#include <cstdlib>
#include <memory>

namespace testserver {

// The server's address as the tests are given it: DOVRANE_TEST_PG, or the server ctest started
// for the run (its env file: the address and the password file); empty (and the test failed)
// when there is none.
inline QString connectionText()
{
    const char* text = std::getenv("DOVRANE_TEST_PG");
    if (text && *text)
        return QString::fromUtf8(text);
    QFile env(QString::fromLocal8Bit(qgetenv("DOVRANE_TEST_PG_ENV")));
    QString address;
    if (env.open(QIODevice::ReadOnly)) {
        // Lines of the form: export NAME='value'
        static const QRegularExpression line(QStringLiteral("^export (\\w+)='(.*)'$"));
        for (const QString& l : QString::fromUtf8(env.readAll()).split(QLatin1Char('\n'))) {
            const auto m = line.match(l.trimmed());
            if (m.hasMatch() && m.captured(1) == QLatin1String("DOVRANE_TEST_PG"))
                address = m.captured(2);
            else if (m.hasMatch() && m.captured(1) == QLatin1String("PGPASSFILE"))
                qputenv("PGPASSFILE", m.captured(2).toUtf8());
        }
    }
    if (address.isEmpty())
        ADD_FAILURE() << "No PostgreSQL server for the tests: DOVRANE_TEST_PG is not set and ctest started none. "
                         "scripts/test.sh starts one; by hand: source \"$(scripts/pg-test-server.sh start)/env\"";
    return address;
}

// The password of the tests' user on the server, from the password file the server's start
// wrote (empty when there is none).
inline QByteArray password()
{
    connectionText();
    QFile file(QString::fromLocal8Bit(qgetenv("PGPASSFILE")));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QString user = [] {
        static const QRegularExpression named(QStringLiteral("\\buser=(\\S+)"));
        return named.match(connectionText()).captured(1);
    }();
    for (const QByteArray& line : file.readAll().split('\n')) {
        const QList<QByteArray> parts = line.trimmed().split(':');
        if (parts.size() == 5 && QString::fromUtf8(parts[3]) == user)
            return parts[4];
    }
    return {};
}

// Runs SQL of the server's own on a connection of the test's own (outside the program), as
// another program or the server's administrator would; false when it failed.
inline bool run(const QByteArray& sql, const QString& database = QString())
{
    QString where = connectionText();
    // A later keyword of a connection text takes the place of an earlier one.
    if (!where.isEmpty() && !database.isEmpty())
        where += QStringLiteral(" dbname=") + database;
    if (where.isEmpty())
        return false;
    PGconn* conn = PQconnectdb(where.toUtf8().constData());
    bool done = false;
    if (PQstatus(conn) == CONNECTION_OK) {
        PQclear(PQexec(conn, "SET client_min_messages = warning"));
        PGresult* r = PQexec(conn, sql.constData());
        const ExecStatusType status = PQresultStatus(r);
        done = status == PGRES_COMMAND_OK || status == PGRES_TUPLES_OK;
        PQclear(r);
    }
    PQfinish(conn);
    return done;
}

// The first value of what SQL of the server's own gives, read on a connection of the test's
// own (outside the program); empty when it gives none or failed.
inline QString value(const QByteArray& sql, const QString& database = QString())
{
    QString where = connectionText();
    if (!where.isEmpty() && !database.isEmpty())
        where += QStringLiteral(" dbname=") + database;
    if (where.isEmpty())
        return QString();
    PGconn* conn = PQconnectdb(where.toUtf8().constData());
    QString got;
    if (PQstatus(conn) == CONNECTION_OK) {
        PGresult* r = PQexec(conn, sql.constData());
        if (PQresultStatus(r) == PGRES_TUPLES_OK && PQntuples(r) > 0 && PQnfields(r) > 0)
            got = QString::fromUtf8(PQgetvalue(r, 0, 0));
        PQclear(r);
    }
    PQfinish(conn);
    return got;
}

// Waits until the server holds no connection of the program to `database` any more: those of
// a program killed half-way end once the server finds it gone, and their holds of companies
// with them. False when some are still there after two minutes.
inline bool programsConnectionsGone(const QString& database)
{
    // Not the one this test's own program keeps for its next opening.
    dbConnection::closeKeptServerConnection();
    const QDeadlineTimer patience(120000);
    while (value("SELECT count(*) FROM pg_stat_activity WHERE application_name = 'Dovrane' AND datname = '" +
                 database.toUtf8() + "'") != QStringLiteral("0")) {
        if (patience.hasExpired())
            return false;
        QThread::yieldCurrentThread();
    }
    return true;
}

// A company of its own on the server for one test, its schema dropped when the test ends.
class Company
{
public:
    Company() : m_schema(QStringLiteral("t_") + QUuid::createUuid().toString(QUuid::Id128).left(20)) {}
    ~Company() { run("DROP SCHEMA IF EXISTS \"" + m_schema.toUtf8() + "\" CASCADE"); }
    Company(const Company&) = delete;
    Company& operator=(const Company&) = delete;

    dbServerAddress address() const { return {connectionText(), {}, m_schema}; }
    const QString& schema() const { return m_schema; }
    // A connection of the program to the company (made by the first one opened).
    std::shared_ptr<dbConnection> open() const
    {
        auto c = dbConnection::create();
        c->openServer(address());
        return c;
    }
    // Runs SQL of the server's own on a connection of the test's own (outside the program),
    // as another program or the server's administrator would; false when it failed.
    bool run(const QByteArray& sql) const { return testserver::run(sql); }

private:
    QString m_schema;
};

// A company for a test on either storage, as a suite over both makes it: a company file in a
// folder of the test's own, or a company of its own on the server (dropped when the test ends).
class CompanyOnEither
{
public:
    // A connection of the program to the company (made by the first one opened).
    std::shared_ptr<dbConnection> open(dbStorage storage)
    {
        if (storage == dbStorage::Server) {
            EXPECT_FALSE(connectionText().isEmpty());
            if (!m_company)
                m_company = std::make_unique<Company>();
            return m_company->open();
        }
        EXPECT_TRUE(m_dir.isValid());
        auto c = dbConnection::create();
        c->open(m_dir.filePath(QStringLiteral("Data.db")), dbKeyProvider::key(m_dir.path()));
        return c;
    }

private:
    QTemporaryDir m_dir;
    std::unique_ptr<Company> m_company;
};

} // namespace testserver
