#include "clsDisplayOrderReport.h"

#include "clsCompanySchema.h"
#include "clsConstants.h"
#include "clsDataManager.h"
#include "db/dbConnection.h"
#include "db/dbRecordset.h"
#include "modAccBooksRead.h"
#include "modStockLine.h"

std::optional<clsDisplayOrderReport::Rows>
clsDisplayOrderReport::LoadOrderPartyWise(qint32 lngAccountCode, const QDate& StartingDate,
                                          const QDate& EndingDate, const QDate& tStartingDate,
                                          const QDate& tEndingDate, bool bIncludeZeroOrder) const
{
    return modAccBooksRead::RunLoader<Rows>(
        QStringLiteral("clsDisplayOrderReport"), "LoadOrderPartyWise", [&](dbConnection& db, Rows& rows) {
            const clsConstants& k = DataManager().Constants();
            // One select per side, both on the party's lines of one record type in a period:
            // the ordered side's order items, the supplied side's lines that moved stock with the
            // party (goods issued or received on approval among them, the bill made against an
            // approval not again); the unit joined on the left so that an item whose unit is
            // gone still counts.
            const QString side = QStringLiteral(
                "SELECT %1 AS OpCode, Trans2.MasterCode1 AS ItemCode, Master.Name AS ItemName, "
                "UnitMaster.Name AS UnitName, Sum(Trans2.Value1) AS Balance "
                "FROM (Trans2 INNER JOIN Master ON Trans2.MasterCode1 = Master.Code) "
                "LEFT JOIN Master AS UnitMaster ON Master.CM1 = UnitMaster.Code "
                "WHERE Trans2.CM1 = ? AND Trans2.RecType = ? AND Trans2.%2 AND Trans2.VchDate >= ? "
                "AND Trans2.VchDate <= ? "
                "GROUP BY Trans2.MasterCode1, Master.Name, UnitMaster.Name HAVING Sum(Trans2.Value1) <> 0");
            // Both sides of one item stand together: by name, then code, the order first.
            const QString lines = clsCompanySchema::PartyLines();
            const QString sql = side.arg(1).arg(lines) + QStringLiteral(" UNION ALL ") + side.arg(2).arg(lines) +
                                QStringLiteral(" ORDER BY 3, 2, 1");
            const QVariantList params{
                lngAccountCode, int(k.REC_TYPE_ITEM_ORDERS()),  StartingDate,  EndingDate,
                lngAccountCode, modStockLine::MovingRecType, tStartingDate, tEndingDate};
            Row current;
            bool open = false;
            const auto finish = [&] {
                // An outward order (a sale's) reads in its own direction, as an inward one does:
                // ordered, transacted and the balance left to supply are positive.
                const double direction = current.Debit != 0 ? current.Debit : current.Credit;
                if (direction < 0) {
                    current.Debit = -current.Debit + 0.0;
                    current.Credit = -current.Credit + 0.0;
                }
                if (open && (current.Debit != 0 || bIncludeZeroOrder))
                    rows.push_back(std::move(current));
                current = Row();
                open = false;
            };
            modAccBooksRead::ForEach(db, sql, params, [&](const dbRecordset& rs) {
                const qint32 code = qint32(rs.intValue(1));
                if (open && code != current.AccountCode)
                    finish();
                if (!open) {
                    current.AccountCode = code;
                    current.AccountName = rs.textValue(2);
                    current.UnitName = rs.textValue(3);
                    open = true;
                }
                if (rs.intValue(0) == 1)
                    current.Debit = rs.doubleValue(4);
                else
                    current.Credit = rs.doubleValue(4);
            });
            finish();
        });
}
