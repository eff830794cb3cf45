#pragma once
#include "TestEnvironment.h"

#include <QString>
#include <QStringList>
#include <functional>
#include <memory>

class clsCompany;
class clsDataManager;
class dbConnection;

// Whether the tests' companies are kept on the tests' PostgreSQL server (DOVRANE_TEST_STORAGE
// is "server": the suites' server runs) rather than as database files.
bool CompaniesOnServer();

// Creates a company by the real company creation in the hub's data directory, gives it its
// company folder and leaves it connected. False when the creation failed. On the server runs
// the company is made in the schema "company" of the server's database `serverDatabase`, or
// when none is given of a database of its own, dropped when the running test ends.
bool CreateTestCompany(clsDataManager& hub, const QString& strFinYearFrom = QStringLiteral("01/04/2007"),
                       const QString& strBooksConmmingFrom = QStringLiteral("15/06/2007"),
                       const QString& serverDatabase = QString());

// Zeroes the first page of a table in a company's database file, as a failing disk can leave
// it: the key still opens the file and its other tables, the table's rows cannot be read. No
// connection may hold the file open meanwhile (its log is copied into it first). Gives the
// number of the page zeroed (1 is the file's first), 0 when the table was not found.
int ZeroTablePage(const QString& databaseFile, const QString& table);

// Makes the company at `companyPath` (its database path, as the company list gives it), open
// on `db`, refuse every `event` (INSERT, UPDATE or DELETE) of a table's rows (of the rows `when`
// holds for, a condition on OLD and NEW, when given), as a write the database refuses, until
// AllowWrites: on the file and on the server alike.
void RefuseWrites(dbConnection& db, const QString& companyPath, const QString& table, const QString& event,
                  const QString& when = QString());
void AllowWrites(dbConnection& db, const QString& companyPath, const QString& table, const QString& event);
// Gives a table of the company at `companyPath`, open on `db`, another name (a company lacking
// the table, as a damaged one can), on the file and on the server alike; the connection is told.
void RenameTable(dbConnection& db, const QString& companyPath, const QString& table, const QString& name);

// A test with a fresh, connected company (year from 1 April 2007, books from 15 June 2007)
// as Comp0001 in its own temporary program folder. The company is made once per test program
// by the real company creation and copied for each test: its file, or on the server runs
// (CompaniesOnServer) its database, made from the one the creation wrote, which Comp0001
// names with the password kept as the program keeps it.
class CompanyTest : public DvTest
{
protected:
    void SetUp() override;
    void TearDown() override;

    // The company's folder (CompNNNN) and its database file (file companies only).
    QString companyFolder() const;
    QString companyFile() const;
    // The open company's connection.
    dbConnection& db() const;
    // A single number from a statement (COUNT(*) and the like).
    qint64 count(const QString& jetSql) const;
    // A connection of its own to the company (its file with the company's key, or its place
    // on the server): another copy of the program working on the same company.
    std::shared_ptr<dbConnection> anotherCopy() const;
    // Another company of the data folder (its folder `folder`, "Comp0002"), a copy of this one
    // as it stands: its file, or on the server runs a database of its own. Gives its database
    // path (as the company list gives it); empty when it could not be made.
    QString copyCompanyAs(const QString& folder);
    // Makes the company refuse every `event` (INSERT, UPDATE, UPDATE OF a column or DELETE) of a table's rows (of
    // the rows `when` holds for, a condition on OLD and NEW, when given), as a write the
    // database refuses, until allowWrites: on the file and on the server alike.
    void refuseWrites(const QString& table, const QString& event, const QString& when = QString());
    void allowWrites(const QString& table, const QString& event);
    // Gives a table of the company another name (a company lacking the table, as a damaged
    // one can), on the file and on the server alike; the connection is told.
    void renameTable(const QString& table, const QString& name);
    // Keeps a copy of the company's file (and its commit mark) as it is now; puts the company
    // back to it, connected again: a job run from the same start again and again.
    void keepCompanyFile();
    void putBackCompanyFile();
    // Zeroes a page near the end of the closed company's file, inside the tables, as a failing
    // disk can leave it: the company still opens and names itself, its full check fails.
    void damageDeepInside() const;
    // Adds rows to a table (addRow(i) adds the i-th), then zeroes one of the pages they took,
    // as a failing disk can leave it, and connects the company again: a page whose loss makes
    // the statement `search` fail while the end of the table stays whole, so that a new row
    // could still be written. Gives the table's largest rowid, 0 when no such page was found.
    qint64 zeroAPageOfAddedRows(const QString& table, int rows, const std::function<void(int)>& addRow,
                                const QString& search);

private:
    // The server database of the test's company (server runs), dropped after the test.
    QString m_serverDatabase;
    // The databases of the copies made by copyCompanyAs.
    QStringList m_copiedDatabases;
};

// A company whose super user "Admin" (password "adm@123") has logged in, on the hub's company
// object; passwords hash with a short count, for speed.
class SuperUserTest : public CompanyTest
{
protected:
    void SetUp() override;
    void TearDown() override;

    std::shared_ptr<clsCompany> company;
};
