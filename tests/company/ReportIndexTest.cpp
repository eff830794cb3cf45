/*
 * Checks the indexes named by clsCompanySchema::ReportIndexes() from two sides: that they exist
 * with the right columns, and that SQLite's planner makes good use of what is there. The first
 * test drops them from a new company and opens the file again, so the opening itself has to put
 * them back. The second asks SQLite for the plan of several summing statements without running
 * them, and judges the text of each plan line. Both work on the fixture's company, with the
 * company object set in the hub before the test body starts.
 */
#include "support/CompanyFixture.h"

#include "clsCompany.h"
#include "clsCompanySchema.h"
#include "clsDataManager.h"
#include "db/dbCatalog.h"
#include "db/dbConnection.h"

#include <QRegularExpression>
#include <gtest/gtest.h>
#include <sqlite3.h>

namespace {

// A fresh company with the company object's hooks in the hub, as the program runs it.
class ReportIndexes : public CompanyTest
{
protected:
    void SetUp() override
    {
        CompanyTest::SetUp();
        company = std::make_shared<clsCompany>();
        hub().setCompanyObject(company);
    }

    // The lines of SQLite's plan for a Jet statement.
    QStringList plan(const QString& jetSql)
    {
        // The prefix is added after the translation, so translate() is given the Jet statement
        // alone.
        const QByteArray sql = ("EXPLAIN QUERY PLAN " + dbConnection::translate(jetSql)).toUtf8();
        sqlite3_stmt* stmt = nullptr;
        EXPECT_EQ(sqlite3_prepare_v2(db().handle(), sql.constData(), -1, &stmt, nullptr), SQLITE_OK) << sql.constData();
        QStringList lines;
        // A failed prepare leaves stmt null and does not stop the test here: the loop is skipped
        // and the caller gets an empty list. Column 3 of a plan row is its readable text.
        while (stmt && sqlite3_step(stmt) == SQLITE_ROW)
            lines << QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(stmt, 3)));
        sqlite3_finalize(stmt);
        return lines;
    }

    std::shared_ptr<clsCompany> company;
};

TEST_F(ReportIndexes, ANewCompanyHasThemAndAnOlderFileGetsThemWhenOpened)
{
    for (const clsCompanySchema::Key& index : clsCompanySchema::ReportIndexes()) {
        EXPECT_TRUE(db().catalog().indexExists(index.table, index.name)) << index.table.toStdString();
        // Dropping each index leaves the file as one made before these indexes existed.
        db().execute(QStringLiteral("DROP INDEX %1 ON %2").arg(index.name, index.table));
    }
    hub().closeCompanyConnection();
    hub().setDataPath(dataDirectory() + "/Comp0001/Data.db");
    ASSERT_TRUE(hub().ConnectCompanyDataBase(true));
    for (const clsCompanySchema::Key& index : clsCompanySchema::ReportIndexes()) {
        bool found = false;
        for (const dbCatalog::Index& existing : db().catalog().indexes(index.table))
            if (existing.name == index.name) {
                // Without this flag a missing index would pass unnoticed, since the columns are
                // compared only when the name is met.
                found = true;
                EXPECT_EQ(existing.columns, index.columns) << index.table.toStdString();
            }
        EXPECT_TRUE(found) << index.table.toStdString();
    }
}

// Statements that read most of Trans2 or Trans21 (balances of every account) either scan
// the table or read an index that holds every column they use; an index that is not
// covering would fetch the table's pages one row at a time.
TEST_F(ReportIndexes, StatementsOverMostOfTheTableReadACoveringIndexOrScan)
{
    // The dates are Jet literals with the month first: #03/31/2008# is 31 March.
    const QString statements[] = {
        "SELECT MasterCode1, Sum(Value1) FROM Trans2 GROUP BY MasterCode1",
        "SELECT Master.Code, Master.Name, Sum(Value1) AS Balance FROM Trans2, Master "
        "WHERE Trans2.MasterCode1 = Master.Code AND Master.MasterType = 2 AND Trans2.RecType = 1 "
        "AND VchDate >= #04/01/2007# AND VchDate <= #03/31/2008# GROUP BY Master.Code, Master.Name",
        "SELECT MasterCode1, Sum(IIf(VchDate < #10/01/2007#, Value1, 0)) AS H1, "
        "Sum(IIf(VchDate >= #10/01/2007#, Value1, 0)) AS H2 FROM Trans2 WHERE RecType = 1 GROUP BY MasterCode1",
        "SELECT Master.Code, Sum(Trans21.D1) AS OpBal FROM Trans21, Master WHERE Trans21.MasterCode = Master.Code "
        "AND Trans21.S1 = '2007-2008' AND Trans21.S2 = 'OPBAL' AND Master.MasterType = 2 GROUP BY Master.Code",
    };
    const QRegularExpression table(QStringLiteral(R"(\bTABLE (Trans2|Trans21)\b)"));
    for (const QString& statement : statements) {
        const QStringList lines = plan(statement);
        ASSERT_FALSE(lines.isEmpty()) << statement.toStdString();
        for (const QString& line : lines) {
            if (!table.match(line).hasMatch())
                continue;
            // "SCAN TABLE Trans2" passes as a plain scan; "SCAN TABLE Trans2 USING INDEX x" fails
            // both conditions, because it goes back to the table for each row.
            const bool scan = line.startsWith("SCAN") && !line.contains("USING");
            EXPECT_TRUE(scan || line.contains("USING COVERING INDEX"))
                << line.toStdString() << "\n  in " << statement.toStdString();
        }
    }
}

} // namespace
