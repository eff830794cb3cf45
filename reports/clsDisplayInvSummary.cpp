/*
 * Builds the stock summary lists: quantities by item, sub-group, day or month, and what production
 * made or used. Each loader hands RunLoader a lambda that gets the connection and the list to
 * fill, and turns grouped sums of Trans2 stock lines into rows; the year's openings come from
 * Trans21. Trans2.Value1 is signed, inward above 0 and outward below. A balance is the year's
 * opening plus the movements since, so those loaders depend on the open company's year. The same
 * row field can carry different things in different loaders, so a list must be read by the rules
 * of the loader that made it.
 */
#include "clsDisplayInvSummary.h"

#include "clsCompany.h"
#include "clsConstants.h"
#include "clsDataManager.h"
#include "clsError.h"
#include "clsMaster.h"
#include "clsStockValuation.h"
#include "db/dbConnection.h"
#include "db/dbRecordset.h"
#include "dvError.h"
#include "modAccBooksRead.h"

namespace {

const QString kObject = QStringLiteral("clsDisplayInvSummary");
constexpr int kItem = 6;
constexpr int kItemGroup = 5;
// The same number as kItem, but this one is compared with Trans2.VchType and kItem with
// Master.MasterType, so the two must stay separate constants.
constexpr int kProduction = 6;
constexpr int kLevel = 6; // the characters of one level of a code path

// The Trans2.RecType value the summaries filter on; without it, lines of other record types would
// be added to the stock quantities.
int StockRecType()
{
    return DataManager().Constants().REC_TYPE_STOCK_LEDGER();
}

// Goes with the current year as the second condition on a Trans21 opening: S1 is the year, S2 this
// kind, and they are bound in that order.
QString OpeningKind()
{
    return DataManager().Constants().BALANCE_OPENING();
}

// An invalid date when no company is open. The loaders also compare the starting date with it to
// decide whether earlier movements must be read.
QDate YearFrom()
{
    const clsCompany* company = OpenCompany();
    return company ? company->FinYearFrom() : QDate();
}

QDate YearTo()
{
    const clsCompany* company = OpenCompany();
    return company ? company->FinYearTo() : QDate();
}

// The inward and outward quantities of a set of stock lines, outward as a positive number.
const QString kInOut = QStringLiteral("Sum(CASE WHEN Trans2.Value1 > 0 THEN Trans2.Value1 ELSE 0 END), "
                                      "Sum(CASE WHEN Trans2.Value1 < 0 THEN -Trans2.Value1 ELSE 0 END)");

// A sum that is not 0 once the noise of adding binary fractions is gone (+5 and -5 are 0).
QString NotZero(const QString& sum)
{
    // Nine decimals: 0.1 + 0.2 - 0.3 leaves about 0.00000000000000006, which rounds to 0 and is
    // dropped, while a real 0.001 stays.
    return QStringLiteral("Round(%1, 9) <> 0").arg(sum);
}

// The three parts of a balance, one record each (none when it is 0): the year's opening, the
// stock lines of the year before the start (only when the start is not the year's first day)
// and the stock lines of the period, for each key the caller's select and grouping give.
struct BalanceParts
{
    QString select;        // the key columns, then ", <Op>, <Balance>" follow
    // Must hold a %1 where the item code column belongs; Statement puts Trans21.MasterCode or
    // Trans2.MasterCode1 there, depending on the part.
    QString joins;         // joins of Trans21 or Trans2 to the rows the key comes from
    QString where;         // conditions on those rows
    // Bound again for each part, because the text of where is repeated in each of them.
    QVariantList whereParams;
    // The key columns of select without their aliases.
    QString groupBy;

    // Joins two parts, or three with earlier, into one UNION ALL. The markers of a part come in a
    // fixed order: those of where first, then the year and the opening kind, or the two dates. The
    // caller has to bind them part by part in that same order. The order text names the aliases of
    // select and should end with Op, so that the opening parts of a key come before its period
    // part.
    QString Statement(bool earlier, const QString& order) const
    {
        const auto part = [&](const QString& table, const QString& op, const QString& sum, const QString& extra) {
            // The nine texts go in with a single arg call, so a percent sign inside one of them is
            // not taken for a further marker.
            return QStringLiteral("SELECT %1, %2 AS Op, %3 AS Balance FROM %4 %5 WHERE %6%7 GROUP BY %8 HAVING %9")
                .arg(select, op, sum, table, joins.arg(table == QLatin1String("Trans21") ? "Trans21.MasterCode"
                                                                                         : "Trans2.MasterCode1"),
                     where, extra, groupBy, NotZero(sum));
        };
        QString text = part(QStringLiteral("Trans21"), QStringLiteral("1"), QStringLiteral("Sum(Trans21.D1)"),
                            QStringLiteral(" AND Trans21.S1 = ? AND Trans21.S2 = ?"));
        // Only %1 is filled here; %2 stays open for the comparison that ends the date range,
        // chosen by each part below.
        const QString lines = QStringLiteral(" AND Trans2.RecType = %1 AND Trans2.VchDate >= ? AND Trans2.VchDate %2 ?")
                                  .arg(StockRecType());
        // This range stops before the starting date and the period begins on it, so no day counts
        // twice. With a year from 1 April and a start of 1 May, 1 to 30 April falls here and 1 May
        // in the period. Op is 1, as for the opening, since both are stock held before the period.
        if (earlier) {
            text += QStringLiteral(" UNION ALL ") +
                    part(QStringLiteral("Trans2"), QStringLiteral("1"), QStringLiteral("Sum(Trans2.Value1)"),
                         lines.arg(QStringLiteral("<")));
        }
        text += QStringLiteral(" UNION ALL ") +
                part(QStringLiteral("Trans2"), QStringLiteral("2"), QStringLiteral("Sum(Trans2.Value1)"),
                     lines.arg(QStringLiteral("<=")));
        return text + QStringLiteral(" ORDER BY ") + order;
    }
};

// Fixes the row type and the object name for the shared runner, so a loader passes just its own
// name and its builder. The optional result lets a caller tell an empty list from no list.
std::optional<clsDisplayInvSummary::Rows>
RunLoader(const char* procedure, const std::function<void(dbConnection&, clsDisplayInvSummary::Rows&)>& build)
{
    return modAccBooksRead::RunLoader<clsDisplayInvSummary::Rows>(kObject, procedure, build);
}

} // namespace

// Here the balance of a row is the stock at the start of the period, not at its end: with an
// opening of 10, 4 sent out before the start, then 5 in and 2 out, the row holds balance 6, inward
// 5 and outward 2. The closing 9 is left to the reader of the row.
std::optional<clsDisplayInvSummary::Rows> clsDisplayInvSummary::LoadConsolidatedSummary(const QDate& StartingDate,
                                                                                        const QDate& EndingDate)
{
    return RunLoader("LoadConsolidatedSummary", [&](dbConnection& db, Rows& rows) {
        const QDate yearFrom = YearFrom();
        // On the first day of the year nothing can lie between the year's start and the starting
        // date, so that part and its two dates are left out together.
        const bool earlier = StartingDate != yearFrom;
        const int stock = StockRecType();
        // The year's openings and the earlier movements (Op 1), then the period's movement
        // (Op 2) of every item that has a line in it, merged by item in one pass.
        QString statement = QStringLiteral(
            "SELECT Master.Code AS ItemCode, Master.Name AS ItemName, 1 AS Op, 0 AS QtyIn, Trans21.D1 AS Balance "
            "FROM Trans21 INNER JOIN Master ON Trans21.MasterCode = Master.Code "
            "WHERE Trans21.S1 = ? AND Trans21.S2 = ? AND Master.MasterType = %1 AND Trans21.D1 <> 0")
                                .arg(kItem);
        // The values follow the markers in the text from left to right, so each piece added to the
        // statement must add its values at the same point.
        QVariantList params{clsMaster::CurrentYear(), OpeningKind()};
        if (earlier) {
            statement += QStringLiteral(
                " UNION ALL SELECT Master.Code, Master.Name, 1, 0, Sum(Trans2.Value1) FROM Master "
                "INNER JOIN Trans2 ON Trans2.MasterCode1 = Master.Code WHERE Master.MasterType = %1 "
                "AND Trans2.RecType = %2 AND Trans2.VchDate >= ? AND Trans2.VchDate < ? "
                "GROUP BY Master.Code, Master.Name HAVING %3")
                             .arg(kItem)
                             .arg(stock)
                             .arg(NotZero(QStringLiteral("Sum(Trans2.Value1)")));
            params << yearFrom << StartingDate;
        }
        // No zero test here, unlike the parts above: an item with 5 in and 5 out still moved and
        // keeps its row. The two quantity columns take the places of QtyIn and Balance. The order
        // by name, then code, keeps the records of one item together even when two items share a
        // name.
        statement += QStringLiteral(" UNION ALL SELECT Master.Code, Master.Name, 2, %1 FROM Master "
                                    "INNER JOIN Trans2 ON Trans2.MasterCode1 = Master.Code WHERE Master.MasterType = %2 "
                                    "AND Trans2.RecType = %3 AND Trans2.VchDate >= ? AND Trans2.VchDate <= ? "
                                    "GROUP BY Master.Code, Master.Name ORDER BY ItemName, ItemCode, Op")
                         .arg(kInOut)
                         .arg(kItem)
                         .arg(stock);
        params << StartingDate << EndingDate;
        auto rs = db.query(statement, params, dbCursor::ForwardOnly);
        while (!rs->isEOF()) {
            clsDisplayInvSummary row;
            row.m_code = qint32(rs->intValue(0));
            row.m_name1 = rs->textValue(1);
            // This inner loop does the moving for the outer one. It takes at least the record it
            // starts on, so the outer loop always advances.
            for (; !rs->isEOF() && rs->intValue(0) == row.m_code; rs->MoveNext()) {
                if (rs->intValue(2) == 1) {
                    // Added, not set, because the year's opening and the earlier movement arrive
                    // as separate records.
                    row.m_balance += rs->doubleValue(4);
                } else {
                    // In a period record column 3 is the inward and column 4 the outward quantity;
                    // grouping by item leaves one such record for each item.
                    row.m_quantityIn = rs->doubleValue(3);
                    row.m_quantityOut = rs->doubleValue(4);
                }
            }
            rows.push_back(std::move(row));
        }
    });
}

// Lists the sub-groups one level below the group, then the items directly in it, each with its
// closing balance. In these rows m_code tells the kind (5 group, 6 item) and m_quantityOut holds
// the master's code. With ShowStockValue, m_quantityIn of an item holds its stock value and
// m_price its rate; sub-group rows get no value.
std::optional<clsDisplayInvSummary::Rows> clsDisplayInvSummary::LoadGroupSummary(qint32 lngGroupCode,
                                                                                 const QDate& StartingDate,
                                                                                 const QDate& EndingDate,
                                                                                 bool ShowStockValue)
{
    // Set inside the builder and read after it: a group without a code path gives no list, where
    // the plain return alone would look like a group without stock.
    bool missing = false;
    auto loaded = RunLoader("LoadGroupSummary", [&](dbConnection& db, Rows& rows) {
        const QString groupPath =
            db.scalar(QStringLiteral("SELECT CodeString FROM Master WHERE Code = ?"), {lngGroupCode}).toString();
        missing = groupPath.isEmpty();
        if (missing)
            return;
        const bool earlier = StartingDate != YearFrom();
        // The length of a direct sub-group's path. For a group path of 12 characters it is 18, so
        // an item with a path of 30 counts under the sub-group that matches its first 18, however
        // deep it lies.
        const int subPath = int(groupPath.length()) + kLevel;

        // Sub-groups: the items below the group but not directly in it, by the sub-group their
        // code path starts with.
        BalanceParts groups;
        groups.select = QStringLiteral("Sub.Code AS GroupCode, Sub.Name AS GroupName");
        // The first argument puts %1 back as itself, because Statement fills that marker later;
        // the length goes into %2.
        groups.joins = QStringLiteral("INNER JOIN Master AS Item ON %1 = Item.Code INNER JOIN Master AS Sub "
                                      "ON Sub.CodeString = substr(Item.CodeString, 1, %2)")
                           .arg(QStringLiteral("%1"), QString::number(subPath));
        // The prefix keeps the items below the group, and the ParentGrp test takes out its direct
        // items, which the second list shows, so no stock is listed twice.
        groups.where = QStringLiteral("Item.MasterType = %1 AND Sub.MasterType = %2 AND substr(Item.CodeString, 1, %3) = ? "
                                      "AND Item.ParentGrp <> ?")
                           .arg(kItem)
                           .arg(kItemGroup)
                           .arg(groupPath.length());
        groups.whereParams = {groupPath, lngGroupCode};
        groups.groupBy = QStringLiteral("Sub.Code, Sub.Name");
        const QString groupStatement = groups.Statement(earlier, QStringLiteral("GroupCode, Op"));
        // The parameters of each part: the conditions, then the year or the dates.
        QVariantList bound;
        // Follows the order of the parts in Statement and uses the same earlier flag. The
        // sub-groups have two conditions, so each part takes four values: 12 in all with the
        // earlier part, 8 without it.
        auto bind = [&](const BalanceParts& parts) {
            bound.clear();
            bound << parts.whereParams << clsMaster::CurrentYear() << OpeningKind();
            if (earlier)
                bound << parts.whereParams << YearFrom() << StartingDate;
            bound << parts.whereParams << StartingDate << EndingDate;
        };
        bind(groups);
        {
            auto rs = db.query(groupStatement, bound, dbCursor::ForwardOnly);
            while (!rs->isEOF()) {
                clsDisplayInvSummary row;
                const qint32 code = qint32(rs->intValue(0));
                row.m_code = kItemGroup;
                row.m_quantityOut = code;
                row.m_name1 = rs->textValue(1);
                // Sums the opening, earlier and period parts, which makes this the closing
                // balance. Column 3 follows two key columns and Op; the items below have three key
                // columns, so theirs is column 4.
                for (; !rs->isEOF() && rs->intValue(0) == code; rs->MoveNext())
                    row.m_balance += rs->doubleValue(3);
                rows.push_back(std::move(row));
            }
        }

        // Items directly in the group with their unit; one whose unit names no master still
        // shows its stock, with an empty unit.
        BalanceParts items;
        items.select = QStringLiteral("Item.Code AS ItemCode, Item.Name AS ItemName, UnitMaster.Name AS UnitName");
        items.joins = QStringLiteral("INNER JOIN Master AS Item ON %1 = Item.Code "
                                     "LEFT JOIN Master AS UnitMaster ON UnitMaster.Code = Item.CM1");
        items.where = QStringLiteral("Item.MasterType = %1 AND Item.ParentGrp = ?").arg(kItem);
        items.whereParams = {lngGroupCode};
        items.groupBy = QStringLiteral("Item.Code, Item.Name, UnitMaster.Name");
        const QString itemStatement = items.Statement(earlier, QStringLiteral("ItemName, ItemCode, Op"));
        // Clears the sub-groups' values first; an item part has one condition and so takes three
        // values.
        bind(items);
        // The rows of the items held, and their codes.
        std::vector<std::size_t> heldRows;
        std::vector<qint32> held;
        auto rs = db.query(itemStatement, bound, dbCursor::ForwardOnly);
        while (!rs->isEOF()) {
            clsDisplayInvSummary row;
            const qint32 code = qint32(rs->intValue(0));
            row.m_code = kItem;
            row.m_quantityOut = code;
            row.m_name1 = rs->textValue(1);
            row.m_unitName = rs->textValue(2);
            for (; !rs->isEOF() && rs->intValue(0) == code; rs->MoveNext())
                row.m_balance += rs->doubleValue(4);
            // Parts that cancel, such as an opening of 5 and a period of -5, still give a row with
            // balance 0, but there is nothing to value in it.
            if (row.m_balance != 0) {
                // An index, not a pointer, because later additions can move the rows in memory.
                // The sub-group rows come first in the same list, so an item's place in held is
                // not its place in rows.
                heldRows.push_back(rows.size());
                held.push_back(code);
            }
            rows.push_back(std::move(row));
        }
        // Valuation is left out altogether when it is not asked for or no item has a balance.
        if (!ShowStockValue || held.empty())
            return;
        // The closing quantity counts from the year's opening: so do its layers. The items held
        // are valued together (their openings read at once).
        clsStockValuation::Options options = clsStockValuation::CompanyOptions(YearFrom(), EndingDate);
        // Set before the valuation is built from these options, over whatever the company's own
        // options gave.
        options.masterPriceFallback = true;
        clsStockValuation valuation(db, options);
        valuation.PrepareFor(held);
        for (std::size_t i = 0; i < heldRows.size(); ++i) {
            clsDisplayInvSummary& row = rows[heldRows[i]];
            double rate = 0;
            // The rate starts at 0 for each item, so a valuation that fails cannot leave the
            // previous item's rate on this row.
            row.m_quantityIn = GetStockValue(valuation, held[i], row.m_balance, rate);
            row.m_price = rate;
        }
    });
    if (missing)
        return std::nullopt;
    return loaded;
}

// Catches and reports a failure here, so one item that cannot be valued shows 0 and the rest of
// the list still loads. The rate is then whatever it held when the failure came.
double clsDisplayInvSummary::GetStockValue(clsStockValuation& valuation, qint32 item, double quantity, double& rate)
{
    try {
        return valuation.GetStockValue(item, quantity, &rate);
    } catch (...) {
        DataManager().Error().ErrorHandler(kObject, QStringLiteral("GetStockValue"));
    }
    return 0;
}

// Code 0 means no item condition. The grouping still goes by item and day, so a day on which three
// items moved gives three rows with the same date. Days without stock lines give no row.
std::optional<clsDisplayInvSummary::Rows> clsDisplayInvSummary::LoadDailySummary(qint32 lngItemCode,
                                                                                 const QDate& StartingDate,
                                                                                 const QDate& EndingDate)
{
    return RunLoader("LoadDailySummary", [&](dbConnection& db, Rows& rows) {
        QVariantList params{StartingDate, EndingDate};
        QString item;
        if (lngItemCode != 0) {
            item = QStringLiteral(" AND Trans2.MasterCode1 = ?");
            // Comes after the two dates because the item condition is placed after them in the
            // statement.
            params << lngItemCode;
        }
        auto rs = db.query(QStringLiteral("SELECT Trans2.VchDate, %1 FROM Trans2 WHERE Trans2.RecType = %2 "
                                           "AND Trans2.VchDate >= ? AND Trans2.VchDate <= ?%3 "
                                           "GROUP BY Trans2.MasterCode1, Trans2.VchDate ORDER BY Trans2.VchDate")
                                .arg(kInOut)
                                .arg(StockRecType())
                                .arg(item),
                            params, dbCursor::ForwardOnly);
        for (; !rs->isEOF(); rs->MoveNext()) {
            clsDisplayInvSummary row;
            row.m_vchDate = rs->dateValue(0);
            row.m_quantityIn = rs->doubleValue(1);
            row.m_quantityOut = rs->doubleValue(2);
            rows.push_back(std::move(row));
        }
    });
}

// Covers the whole financial year. The month number goes into m_name1 as text, so in a year from
// April, "4" is the first month and "1" a month of the following calendar year. Months without
// movement have no row, and the statement sets no order, so a row is placed by its number and not
// by its position.
std::optional<clsDisplayInvSummary::Rows> clsDisplayInvSummary::LoadMonthlySummary(qint32 lngItemCode)
{
    return RunLoader("LoadMonthlySummary", [&](dbConnection& db, Rows& rows) {
        auto rs = db.query(QStringLiteral("SELECT Month(Trans2.VchDate) AS sMONTH, %1 FROM Trans2 "
                                           "WHERE Trans2.RecType = %2 AND Trans2.MasterCode1 = ? "
                                           "AND Trans2.VchDate >= ? AND Trans2.VchDate <= ? "
                                           "GROUP BY Trans2.MasterCode1, Month(Trans2.VchDate)")
                                .arg(kInOut)
                                .arg(StockRecType()),
                            {lngItemCode, YearFrom(), YearTo()}, dbCursor::ForwardOnly);
        for (; !rs->isEOF(); rs->MoveNext()) {
            clsDisplayInvSummary row;
            row.m_name1 = QString::number(rs->intValue(0));
            row.m_quantityIn = rs->doubleValue(1);
            row.m_quantityOut = rs->doubleValue(2);
            rows.push_back(std::move(row));
        }
    });
}

// Gives one net quantity for each day, over all items when the code is 0. A flag other than "Sale"
// or "Purc" adds no type condition, so the stock lines of all voucher types are netted.
std::optional<clsDisplayInvSummary::Rows> clsDisplayInvSummary::LoadDailySaleData(qint32 lngItemCode,
                                                                                  const QDate& StartingDate,
                                                                                  const QDate& EndingDate,
                                                                                  const QString& strFlag)
{
    return RunLoader("LoadDailySaleData", [&](dbConnection& db, Rows& rows) {
        QVariantList params{StartingDate, EndingDate};
        QString conditions;
        if (lngItemCode != 0) {
            conditions = QStringLiteral(" AND Trans2.MasterCode1 = ?");
            params << lngItemCode;
        }
        // Sales with their returns, purchases with theirs. The types are no index key (+), so
        // the year's lines are read down the date index that covers them, not row by row.
        if (strFlag == QLatin1String("Sale"))
            conditions += QStringLiteral(" AND (+Trans2.VchType = 9 OR +Trans2.VchType = 3)");
        else if (strFlag == QLatin1String("Purc"))
            conditions += QStringLiteral(" AND (+Trans2.VchType = 2 OR +Trans2.VchType = 10)");
        auto rs = db.query(QStringLiteral("SELECT Trans2.VchDate, Sum(Trans2.Value1) FROM Trans2 "
                                           "WHERE Trans2.RecType = %1 AND Trans2.VchDate >= ? AND Trans2.VchDate <= ?%2 "
                                           "GROUP BY Trans2.VchDate ORDER BY Trans2.VchDate")
                                .arg(StockRecType())
                                .arg(conditions),
                            params, dbCursor::ForwardOnly);
        for (; !rs->isEOF(); rs->MoveNext()) {
            clsDisplayInvSummary row;
            row.m_vchDate = rs->dateValue(0);
            // Sales are stored as negative quantities: 10 sold and 2 returned sum to -8, shown as
            // 8.
            row.m_balance = std::abs(rs->doubleValue(1));
            rows.push_back(std::move(row));
        }
    });
}

// Reads one side of the production vouchers: "PROD" the lines that brought stock in, "CONS" those
// that took it out, both shown as positive numbers. Here m_code is the item's code.
std::optional<clsDisplayInvSummary::Rows> clsDisplayInvSummary::LoadProductionSummary(const QString& strType,
                                                                                      const QDate& StartingDate,
                                                                                      const QDate& EndingDate)
{
    return RunLoader("LoadProductionSummary", [&](dbConnection& db, Rows& rows) {
        const bool produced = strType == QLatin1String("PROD");
        // Checked before the query, since any other text would otherwise be treated as "CONS".
        if (!produced && strType != QLatin1String("CONS"))
            throw dvError(dvErr::InvalidPropertyValue,
                          QStringLiteral("The production summary is \"PROD\" or \"CONS\", not \"%1\".").arg(strType),
                          kObject);
        // The sign is tested line by line before summing, so the sides are not netted: an item
        // made 10 and used 4 shows 10 under "PROD" and 4 under "CONS", not 6. The left join keeps
        // an item whose unit names no master, with an empty unit.
        auto rs = db.query(
            QStringLiteral("SELECT Master.Name, %1 AS Qty, UnitMaster.Name AS UnitName, Trans2.MasterCode1 "
                           "FROM Trans2 INNER JOIN Master ON Trans2.MasterCode1 = Master.Code "
                           "LEFT JOIN Master AS UnitMaster ON Master.CM1 = UnitMaster.Code "
                           "WHERE Trans2.Value1 %2 0 AND Trans2.RecType = %3 AND Trans2.VchDate >= ? "
                           "AND Trans2.VchDate <= ? AND Trans2.VchType = %4 "
                           "GROUP BY Trans2.MasterCode1, Master.Name, UnitMaster.Name ORDER BY Master.Name")
                .arg(produced ? QStringLiteral("Sum(Trans2.Value1)") : QStringLiteral("Sum(-Trans2.Value1)"),
                     produced ? QStringLiteral(">") : QStringLiteral("<"))
                .arg(StockRecType())
                .arg(kProduction),
            {StartingDate, EndingDate}, dbCursor::ForwardOnly);
        for (; !rs->isEOF(); rs->MoveNext()) {
            clsDisplayInvSummary row;
            row.m_name1 = rs->textValue(0);
            row.m_quantityIn = rs->doubleValue(1);
            row.m_unitName = rs->textValue(2);
            row.m_code = qint32(rs->intValue(3));
            rows.push_back(std::move(row));
        }
    });
}
