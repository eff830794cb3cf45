#include "clsBookAgreement.h"

#include "db/dbConnection.h"
#include "db/dbRecordset.h"

#include <QStringList>
#include <QVariantList>
#include <functional>

namespace {

// Enough to tell disagreement and to show whoever mends the file where it lies.
constexpr int kShown = 5;

constexpr int kGroupStockInHand = 25;
constexpr int kGroup = 1;
constexpr int kAccount = 2;
constexpr int kLedger = 1;

// Reads the rows of a statement of the company's, one at a time, handing each on while `more`
// says so; a failure (a page that cannot be read) is thrown as the connection's failure.
void eachRow(dbConnection& db, const QString& sql, const QVariantList& params,
             const std::function<void(const dbRecordset&)>& row, const std::function<bool()>& more)
{
    const auto rs = db.query(sql, params, dbCursor::ForwardOnly);
    try {
        for (; more() && !rs->isEOF(); rs->MoveNext())
            row(*rs);
    } catch (...) {
        rs->Close();
        throw;
    }
    rs->Close();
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
            [&](const dbRecordset& row) {
                found << QStringLiteral(
                             "bill %1 (code %2) is marked covered by form voucher %3 (%4), which has "
                             "no line for it")
                             .arg(row.textValue(1), row.textValue(0), row.textValue(2), QLatin1String(status));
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
        [&](const dbRecordset& row) {
            found << QStringLiteral(
                         "the balance of account %1 for month %2 of the year from April %3 is %4, its "
                         "ledger rows add up to %5")
                         .arg(row.textValue(0), row.textValue(2), row.textValue(1),
                              QString::number(row.doubleValue(3), 'f', 2), QString::number(row.doubleValue(4), 'f', 2));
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
