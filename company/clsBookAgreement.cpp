#include "clsBookAgreement.h"

#include "db/dbConnection.h"

#include <QStringList>
#include <QVariantList>
#include <functional>
#include <sqlite3.h>

namespace {

// Enough to tell disagreement and to show whoever mends the file where it lies.
constexpr int kShown = 5;

constexpr int kGroupStockInHand = 25;
constexpr int kGroup = 1;
constexpr int kAccount = 2;
constexpr int kLedger = 1;

QString text(sqlite3_stmt* stmt, int column)
{
    return QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(stmt, column)));
}

// Runs SQLite text as it stands and hands each row on while `more` says so; a failure (a page
// that cannot be read) is thrown as the connection's failure.
void eachRow(dbConnection& db, const QString& sql, const QVariantList& params,
             const std::function<void(sqlite3_stmt*)>& row, const std::function<bool()>& more)
{
    sqlite3_stmt* stmt = db.prepare(sql);
    int rc = SQLITE_OK;
    try {
        db.bind(stmt, params);
        while (more() && (rc = sqlite3_step(stmt)) == SQLITE_ROW)
            row(stmt);
    } catch (...) {
        sqlite3_finalize(stmt);
        throw;
    }
    sqlite3_finalize(stmt);
    if (rc != SQLITE_OK && rc != SQLITE_ROW && rc != SQLITE_DONE)
        db.fail(rc, sql);
}

void formLines(dbConnection& db, QStringList& found)
{
    for (const char* status : {"FormRecStatus", "FormIssStatus"}) {
        // A left join, so that the library indexes the lines once instead of reading them all
        // for every bill.
        eachRow(
            db,
            QStringLiteral(
                "SELECT b.VchCode, b.VchNo, b.%1 FROM Trans1 AS b LEFT JOIN Trans9 AS l ON "
                "l.VchCode = b.%1 AND l.BillCode = b.VchCode WHERE b.%1 <> 0 AND l.BillCode IS NULL "
                "ORDER BY b.VchCode")
                .arg(QLatin1String(status)),
            {},
            [&](sqlite3_stmt* row) {
                found << QStringLiteral(
                             "bill %1 (code %2) is marked covered by form voucher %3 (%4), which has "
                             "no line for it")
                             .arg(text(row, 1), text(row, 0), text(row, 2), QLatin1String(status));
            },
            [&] { return found.size() < kShown; });
    }
}

void monthlyBalances(dbConnection& db, QStringList& found)
{
    // The months of the opening rows, April (D2) to March (D13), a row each.
    QStringList months;
    for (int d = 2; d <= 13; ++d)
        months << QStringLiteral(
                      "SELECT MasterCode AS Account, CAST(S1 AS INTEGER) AS Year, %1 AS Month, D%2 AS "
                      "Amount, 0 AS Posted FROM Trans21 WHERE S2 = 'OPBAL' AND COALESCE(D%2, 0) <> 0")
                      .arg(d <= 10 ? d + 2 : d - 10)
                      .arg(d);
    // A financial year runs from April: January to March belong to the year before.
    const QString postings =
        QStringLiteral("SELECT MasterCode1, CAST(substr(VchDate, 1, 4) AS INTEGER) - "
                       "(CASE WHEN CAST(substr(VchDate, 6, 2) AS INTEGER) < 4 THEN 1 ELSE 0 END), "
                       "CAST(substr(VchDate, 6, 2) AS INTEGER), 0, Value1 FROM Trans2 WHERE RecType = ?1 AND "
                       "VchDate IS NOT NULL");
    eachRow(
        db,
        QStringLiteral(
            "SELECT B.Account, B.Year, B.Month, TOTAL(B.Amount), TOTAL(B.Posted) FROM (%1 UNION ALL %2) "
            "AS B INNER JOIN Master AS M ON M.Code = B.Account AND M.MasterType = ?2 AND "
            "COALESCE(M.CodeString, '') NOT LIKE COALESCE((SELECT G.CodeString || '%' FROM Master AS G "
            "WHERE G.Code = ?3 AND G.MasterType = ?4), char(1)) "
            "GROUP BY B.Account, B.Year, B.Month "
            "HAVING TOTAL(B.Amount) <> 0 AND ABS(TOTAL(B.Amount) - TOTAL(B.Posted)) >= 0.005 "
            "ORDER BY B.Account, B.Year, B.Month")
            .arg(months.join(QStringLiteral(" UNION ALL ")), postings),
        {kLedger, kAccount, kGroupStockInHand, kGroup},
        [&](sqlite3_stmt* row) {
            found << QStringLiteral(
                         "the balance of account %1 for month %2 of the year from April %3 is %4, its "
                         "ledger rows add up to %5")
                         .arg(text(row, 0), text(row, 2), text(row, 1),
                              QString::number(sqlite3_column_double(row, 3), 'f', 2),
                              QString::number(sqlite3_column_double(row, 4), 'f', 2));
        },
        [&] { return found.size() < kShown; });
}

} // namespace

QString clsBookAgreement::Disagreements(dbConnection& db)
{
    QStringList found;
    formLines(db, found);
    if (found.size() < kShown)
        monthlyBalances(db, found);
    return found.join(QStringLiteral("; "));
}
