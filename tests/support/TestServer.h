#pragma once
// The PostgreSQL server the suites keep companies on: the one scripts/test.sh starts
// (scripts/pg-test-server.sh), reached through DOVRANE_TEST_PG and the password file it names.
// A test that needs it fails when there is none; it never skips.
#include "db/dbConnection.h"
#include "db/dbServer.h"
#include <QUuid>
#include <gtest/gtest.h>
#include <libpq-fe.h>
#include <cstdlib>
#include <memory>

namespace testserver {

// The server's address as the tests are given it; empty (and the test failed) when none is.
inline QString connectionText()
{
    const char* text = std::getenv("DOVRANE_TEST_PG");
    if (!text || !*text) {
        ADD_FAILURE() << "No PostgreSQL server for the tests: DOVRANE_TEST_PG is not set. scripts/test.sh starts "
                         "one; by hand: source \"$(scripts/pg-test-server.sh start)/env\"";
        return {};
    }
    return QString::fromUtf8(text);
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
    bool run(const QByteArray& sql) const
    {
        const QString where = connectionText();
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

private:
    QString m_schema;
};

} // namespace testserver
