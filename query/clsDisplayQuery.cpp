/*
 * Turns the search criteria held in an object's fields into SQL and returns the matching lines.
 * GetState lists the item lines of inventory vouchers, GetState1 the ledger lines of accounting
 * vouchers, and GetState3 the stock balances by item, shade and size with their prices. Each
 * result line is itself a clsDisplayQuery whose fields carry the values found, in places under a
 * field name meant for something else. The criteria must be set before the call, which does not
 * change them. An empty list means nothing matched or the query could not be started, while no
 * value at all means an exception was caught and handed to the error handler.
 */
#include "clsDisplayQuery.h"

#include "adoUtils.h"
#include "clsCompany.h"
#include "clsConfigFeatureInventory.h"
#include "clsConfigFeatureVoucherEntry.h"
#include "clsConstants.h"
#include "clsDataManager.h"
#include "clsError.h"
#include "clsInformation.h"
#include "clsQueryCriteria.h"
#include "clsRecordColumn.h"
#include "clsStockValuation.h"
#include "clsTransInvoiceDetail.h"
#include "db/dbConnection.h"
#include "db/dbRecordset.h"
#include "modStockLine.h"

#include <QHash>
#include <QSet>
#include <cmath>
#include <tuple>

namespace {

const QString kObject = QStringLiteral("clsDisplayQuery");

// Money compares at the paisa.
double Paisa(double amount)
{
    // Scales to hundredths, rounds and scales back: 10.126 becomes 1012.6, then 1013, then 10.13.
    // A typed amount passed through here can be compared with a column that the SQL rounds to two
    // places.
    return std::round(amount * 100) / 100;
}

// The open company's connection, connected; null when there is none.
std::shared_ptr<dbConnection> QueryConnection()
{
    // The data manager is tested first because the rest of the condition already uses it. The
    // connection fetched must be the one just connected, hence the same number 2 in both calls.
    if (!HasDataManager() || !DataManager().Ado().Connect(2))
        return nullptr;
    return DataManager().Ado().GetConnection(2);
}

} // namespace

// Reads the reference date typed as text. Blank text succeeds and leaves the date invalid, which
// the callers take as no criterion; text that is not a date is reported to the user and fails.
bool clsDisplayQuery::ReferenceDate(QDate& date) const
{
    date = clsRecordColumn::DayFirstDate(m_refDate.trimmed());
    if (m_refDate.trimmed().isEmpty() || date.isValid())
        return true;
    DataManager().Information().Message(QStringLiteral("Invalid Reference Date"), clsInformation::IconStop,
                                        clsInformation::StyleOk);
    return false;
}

// Lists one row for each item line of the vouchers in the period, both dates included. VchType 0
// stands for every type and changes the centre expression, the joins and the record types
// accepted. A criterion left at its neutral value (0, empty text, or a negative tax rate) adds no
// condition.
std::optional<clsDisplayQuery::Rows> clsDisplayQuery::GetState(qint32 VchType, const QDate& StartingDate,
                                                               const QDate& EndingDate) const
{
    try {
        Rows rows;
        const std::shared_ptr<dbConnection> db = QueryConnection();
        const clsCompany* company = OpenCompany();
        if (!db)
            return rows;
        QDate refDate;
        // The user has already been told of the bad date, so the caller gets an empty list and not
        // the missing value that stands for an error.
        if (!ReferenceDate(refDate))
            return rows;
        const clsConstants& constants = DataManager().Constants();
        using M = clsQueryCriteria::Match;

        // Every type at once lists the stock lines as they move stock, each at its own centre:
        // a stock transfer's second rows (numbered above 1000, for the issuing centre) too,
        // so that a transfer moves nothing in the totals.
        const bool every = VchType == 0;
        const QString centre = every ? modStockLine::Centre() : modStockLine::VoucherCentre();
        // A LEFT JOIN belongs to the table written just before it, and its ON part can use that
        // table's columns. The join therefore follows Trans2 when each line has its own centre and
        // Trans1 when the voucher's centre is used. Being a left join, it keeps lines whose centre
        // has no master row.
        QString tables = every ? QStringLiteral("Trans1, Trans2 LEFT JOIN Master AS Centre ON %1 = Centre.Code").arg(centre)
                               : QStringLiteral("Trans1 LEFT JOIN Master AS Centre ON %1 = Centre.Code, Trans2").arg(centre);
        // One master table serves for party, item, unit, shade and size, so each role needs its
        // own alias. These are joined by conditions below, and a line lacking one of those master
        // rows drops out of the list.
        tables += QStringLiteral(", Master AS Master_1, Master AS MasterName, Master AS UnitName, Master AS ShadeName, "
                                 "Master AS SizeName");
        clsQueryCriteria where;
        // The conditions carry ? marks and their values are collected beside them, so each value
        // has to be added together with its text and in the same order.
        if (m_seriesCode != 0)
            where.Equals(QStringLiteral("Trans1.VchSeriesCode"), m_seriesCode);
        // The two ends of the number range are independent: with only a from number of 50 the list
        // runs from 50 upwards without an end.
        if (m_fromNumber != 0)
            where.Add(QStringLiteral("Trans1.AutoVchNo >= ?"), {m_fromNumber});
        if (m_toNumber != 0)
            where.Add(QStringLiteral("Trans1.AutoVchNo <= ?"), {m_toNumber});
        if (!m_refNumber.isEmpty())
            where.Like(QStringLiteral("Trans1.RefNo"), m_refNumber, M::Contains);
        if (refDate.isValid())
            where.Equals(QStringLiteral("Trans1.RefDate"), refDate);
        where.Add(QStringLiteral("Trans1.MasterCode1 = Master_1.Code"));
        where.Add(QStringLiteral("Trans2.MasterCode1 = MasterName.Code"));
        // The quantity with the unit it is kept in.
        where.Add(QStringLiteral("UnitName.Code = ") + clsTransInvoiceDetail::StockUnitCode(QStringLiteral("MasterName")));
        where.Add(QStringLiteral("Trans2.CM6 = ShadeName.Code"));
        where.Add(QStringLiteral("Trans2.CM7 = SizeName.Code"));
        where.Add(QStringLiteral("Trans1.VchCode = Trans2.VchCode"));
        // A stock transfer's second rows (for the other centre) are numbered above 1000.
        if (!every)
            where.Add(QStringLiteral("Trans2.SrNumber <= 1000"));
        where.Add(QStringLiteral("Trans1.VchDate >= ?"), {StartingDate});
        where.Add(QStringLiteral("Trans1.VchDate <= ?"), {EndingDate});
        // Orders keep their lines as order items, which move no stock: only an order query
        // lists them. The other vouchers keep stock and approval lines; every type at once
        // lists only what moved stock, so a bill made against an approval does not move the
        // approval's goods a second time.
        const qint32 stock = constants.REC_TYPE_STOCK_LEDGER();
        const qint32 approval = constants.REC_TYPE_APPROVAL_ADJUSTMENT();
        const qint32 orders = constants.REC_TYPE_ITEM_ORDERS();
        if (VchType == 12 || VchType == 13)
            where.Equals(QStringLiteral("Trans2.RecType"), orders);
        else if (every)
            where.Add(modStockLine::Moves());
        else
            where.Add(QStringLiteral("Trans2.RecType IN (?, ?)"), {stock, approval});
        if (VchType != 0)
            where.Equals(QStringLiteral("Trans1.VchType"), VchType);
        if (m_accountCode != 0)
            where.Equals(QStringLiteral("Trans1.MasterCode1"), m_accountCode);
        if (!m_accountGroupString.isEmpty())
            where.Like(QStringLiteral("Master_1.CodeString"), m_accountGroupString, M::StartsWith);
        // Uses the same centre expression as the join above, so the line is filtered by the centre
        // whose name is shown.
        if (m_mCenterCode != 0)
            where.Equals(centre, m_mCenterCode);
        if (!m_mCenterGroupString.isEmpty()) {
            // The extra alias is joined only when a centre group is chosen. Its join is an inner
            // one, so lines without a centre master then disappear, which would be wrong for an
            // unfiltered list. The table list must be complete before the statement is put
            // together below.
            tables += QStringLiteral(", Master AS Master_2");
            where.Add(centre + QStringLiteral(" = Master_2.Code"));
            where.Like(QStringLiteral("Master_2.CodeString"), m_mCenterGroupString, M::StartsWith);
        }
        if (m_itemCode != 0)
            where.Equals(QStringLiteral("Trans2.MasterCode1"), m_itemCode);
        if (!m_itemGroupString.isEmpty())
            where.Like(QStringLiteral("MasterName.CodeString"), m_itemGroupString, M::StartsWith);
        // The column names are written straight into the SQL, which is possible because they are
        // literals of this table; the codes go in as values. A new code criterion needs one more
        // pair here.
        const std::pair<const char*, qint32> codes[] = {
            {"Trans2.CM6", m_shadeCode},          {"Trans2.CM7", m_sizeCode},       {"MasterName.CM5", m_soleCode},
            {"MasterName.CM6", m_departmentCode}, {"MasterName.CM7", m_prodCompanyCode},
            {"MasterName.CM8", m_prodTypeCode},   {"MasterName.CM9", m_prodStyleCode}, {"Trans1.CM1", m_billTypeCode},
            {"Trans2.CM3", m_salesManCode}};
        for (const auto& [column, code] : codes)
            if (code != 0)
                where.Equals(QString::fromLatin1(column), code);

        // The comparisons: the column of each On word from the program's own table.
        const auto compare = [&where](const QString& on, const QString& cond, double value,
                                      std::initializer_list<std::pair<const char*, QString>> columns) {
            // A condition word that gives no operator switches the comparison off, whatever value
            // was entered.
            const QString op = clsQueryCriteria::Operator(cond);
            if (op.isEmpty())
                return;
            // At most the column whose word equals the chosen one adds a condition. With "for One
            // Item", the operator >= and a price of 500, the condition is Trans2.D2 >= ? with the
            // value 500; a word not in the list adds nothing.
            for (const auto& [word, column] : columns)
                if (on == QLatin1String(word))
                    where.Add(QStringLiteral("%1 %2 ?").arg(column, op), {value});
        };
        const auto entry = company ? company->ConfigVoucherEntry() : nullptr;
        // Decides which MRP is compared: the one stored on the line when the settings show MRP for
        // this voucher type, else the item master's. Without a company or its settings it is the
        // master's.
        const bool lineMRP = MRPShown(entry.get(), VchType);
        compare(m_mrpOn, m_mrpCond, m_mrp,
                {{"for One Item", lineMRP ? QStringLiteral("Trans2.D8") : QStringLiteral("MasterName.D5")}});
        compare(m_priceOn, m_priceCond, m_price, {{"for One Item", QStringLiteral("Trans2.D2")}});
        // The typed amount and the columns are both rounded to two places, so that an equality
        // test is not lost to a remainder such as 0.0000001. The line amount compared here is
        // without tax, unlike the amount put into the result rows.
        compare(m_amountOn, m_amountCond, Paisa(m_amount),
                {{"for One Item", QStringLiteral("Round(Trans2.D5, 2)")},
                 {"for All Items", QStringLiteral("Round(Trans1.D101, 2)")},
                 {"for Voucher", QStringLiteral("Round(Trans1.D102, 2)")}});
        // A line's billed quantity is kept in Value2 of its row.
        compare(m_quantityOn, m_quantityCond, m_quantity,
                {{"One Bill Item", QStringLiteral("Trans2.Value2")},
                 {"All Bill Items", QStringLiteral("Trans1.D103")},
                 {"One Actual Item", QStringLiteral("Trans2.D1")},
                 {"All Actual Items", QStringLiteral("Trans1.D104")}});
        if (!m_longNarration.isEmpty())
            where.Narration(QStringLiteral("Trans1.Narration1"), m_longNarrationCond, m_longNarration);
        if (!m_itemNarration.isEmpty())
            where.Narration(QStringLiteral("Trans2.ShortNarr"), m_itemNarrationCond, m_itemNarration);
        // Zero is a real criterion here and finds the lines with a rate of 0, so a negative number
        // has to stand for no choice.
        if (m_taxPercent >= 0)
            where.Equals(QStringLiteral("Trans2.D3"), m_taxPercent);
        // Each entry is a column with its lower and upper limit: the two discount rates first,
        // then the two discount amounts.
        const std::tuple<const char*, double, double> ranges[] = {{"Trans2.D7", m_discountFrom, m_discountTo},
                                                                  {"Trans2.D11", m_addDiscFrom, m_addDiscTo},
                                                                  {"Trans2.D10", m_discAmtFrom, m_discAmtTo},
                                                                  {"Trans2.D12", m_addDiscAmtFrom, m_addDiscAmtTo}};
        for (const auto& [column, from, to] : ranges) {
            // The limits have different neutral values. From 5 to 10 gives both conditions, while
            // from 0 to 0 gives only the lower one, because an upper limit of 0 counts as none.
            if (from >= 0)
                where.Add(QStringLiteral("%1 >= ?").arg(QLatin1String(column)), {from});
            if (to > 0)
                where.Add(QStringLiteral("%1 <= ?").arg(QLatin1String(column)), {to});
        }

        // The loop below reads the columns by position, 0 to 20, so a new column belongs at the
        // end of the list or the numbers below must move with it. Ordering by VchCode before the
        // line number keeps together the lines of one voucher when two vouchers share a date and
        // number.
        const auto rs = db->query(
            QStringLiteral("SELECT Trans1.VchCode AS VchCode, Trans1.VchDate AS VchDate, Trans1.VchType AS VchType, "
                           "Trans1.VchNo AS VchNo, Trans1.D103 AS TotalQty, Trans1.D102 AS BillAmount, "
                           "Master_1.Name AS PartyName, MasterName.Name AS ItemName, UnitName.Name AS UnitName, "
                           "ShadeName.Name AS ShadeName, SizeName.Name AS SizeName, Centre.Name AS CentreName, "
                           "Trans2.D1 AS Qty, Trans2.D2 AS Price, Trans2.D5 AS LineAmount, Trans2.D8 AS LineMRP, "
                           "Trans2.D4 AS Tax, Trans2.D10 AS Disc, Trans2.D12 AS AddDisc, Trans2.I1 AS Inventory, "
                           "Trans2.Value1 AS StockQty "
                           "FROM %1 WHERE %2 ORDER BY Trans1.VchDate, Trans1.AutoVchNo, Trans1.VchNo, "
                           "Trans1.VchCode, Trans2.SrNumber")
                .arg(tables, where.Where()),
            where.Values());
        // The centre's name is filled in only for a company that keeps several centres; otherwise
        // it stays blank, except in a stock transfer query.
        const bool centres = company && company->ConfigInventory() && company->ConfigInventory()->MaintainMultiGodown();
        for (; !rs->isEOF(); rs->MoveNext()) {
            const auto text = [&rs](int i) { return rs->Value(i).toString(); };
            const auto number = [&rs](int i) { return rs->Value(i).toDouble(); };
            clsDisplayQuery row;
            row.m_code = qint32(rs->Value(0).toLongLong());
            row.m_vchDate = clsRecordColumn::StoredDate(rs->Value(1));
            row.m_vchType = qint32(rs->Value(2).toLongLong());
            row.m_vchNumber = text(3);
            // The total quantity and bill amount belong to the voucher and are repeated on each of
            // its lines, so adding them up over the rows would count a three-line voucher three
            // times.
            row.m_totalQty = number(4);
            row.m_totalBillAmount = number(5);
            // A stock transfer goes from its party's place (a centre) to the voucher's centre.
            if (VchType == 5) {
                // The choice goes by the type asked for, not by the row's own type: in a list of
                // every type a transfer's lines are filled by the other branch.
                row.m_accountName = text(11);
                row.m_mCenterName = text(6);
            } else {
                row.m_accountName = text(6);
                if (centres)
                    row.m_mCenterName = text(11);
            }
            row.m_itemName = text(7);
            row.m_unitName = text(8);
            row.m_shadeName = text(9);
            row.m_sizeName = text(10);
            row.m_quantity = number(12);
            row.m_price1 = number(13);
            // The line amount with its tax added: 1000 with a tax of 120 shows 1120. The tax is
            // also given on its own below.
            row.m_amount = number(14) + number(16);
            row.m_mrp = number(15);
            row.m_taxAmount = number(16);
            row.m_discountAmt = number(17);
            row.m_addDiscAmt = number(18);
            row.m_inventoryCode = qint32(rs->Value(19).toLongLong());
            // The sign of the stock quantity tells the direction: -4 gives -1, while 4 and 0 both
            // give 1.
            row.m_stockDirection = number(20) < 0 ? -1 : 1;
            rows.append(row);
        }
        rs->Close();
        return rows;
    } catch (...) {
        DataManager().Error().ErrorHandler(kObject, QStringLiteral("GetState"));
    }
    return std::nullopt;
}

// What comes back depends on the method. For Fifo and Lifo it is the value of the whole quantity,
// unrounded, which the caller divides to get a unit price; for the other methods it is the price
// of one unit, rounded to two places.
double clsDisplayQuery::GetItemPrice(clsStockValuation& valuation, qint32 item, int method, double quantity) const
{
    try {
        const bool layers = method == clsStockValuation::Fifo || method == clsStockValuation::Lifo;
        double rate = 0;
        // The quantity matters only to the layer methods. The others are asked for a single unit
        // and answer through the rate, so the caller may pass 0.
        const double value = valuation.ValueBy(method, item, layers ? quantity : 1.0, &rate);
        return layers ? value : Paisa(rate);
    } catch (...) {
        DataManager().Error().ErrorHandler(kObject, QStringLiteral("GetItemPrice"));
    }
    // After an exception the price is 0 and the listing goes on with the other items.
    return 0;
}

// Works out the stock at the end of the given day in three steps: one statement sums opening and
// movements, the quantity criterion is applied to each balance as it is read, and the valuation
// then prices what the statement could not. The amounts come last because they need the final
// price.
std::optional<clsDisplayQuery::Rows> clsDisplayQuery::GetState3(const QDate& EndingDate) const
{
    try {
        Rows rows;
        const std::shared_ptr<dbConnection> db = QueryConnection();
        const clsCompany* company = OpenCompany();
        if (!db || !company)
            return rows;
        // A company without inventory settings is treated as method 0.
        const int method = company->ConfigInventory() ? company->ConfigInventory()->StockValMethod() : 0;
        // Prices are worked out only when the price or the value is to be shown; otherwise each
        // line keeps price 0 and amount 0.
        const bool priced = m_displayPrice || m_displayValue;
        using M = clsQueryCriteria::Match;

        // The price of a line: an item master's price, or the line's MRP under "Invoice MRP"
        // (the opening's own), which then splits an item's stock by MRP; 0 to be priced later.
        QString itemPrice = QStringLiteral("Parts.LinePrice");
        // Under this method the line's MRP becomes part of the grouping. An item with 5 pieces at
        // MRP 499 and 3 at 599 then gives two rows of 5 and 3 instead of one row of 8.
        const bool byLineMRP = priced && method == clsStockValuation::InvoiceMrp;
        if (priced) {
            // These methods take their price straight from a column of the item master. All others
            // leave the line price of the inner sums in place, which is 0 unless the stock is
            // split by MRP.
            switch (method) {
            case clsStockValuation::SelfEvaluation: itemPrice = QStringLiteral("MasterName.D7"); break;
            case clsStockValuation::ItemPurchasePrice: itemPrice = QStringLiteral("MasterName.D4"); break;
            case clsStockValuation::ItemSalePrice: itemPrice = QStringLiteral("MasterName.D3"); break;
            case clsStockValuation::ItemMrp: itemPrice = QStringLiteral("MasterName.D5"); break;
            default: break;
            }
        }

        // The stock of the year by item, shade and size codes first (and line MRP), from the
        // movements to the date and the year's opening; the names and the item's criteria then
        // on those sums only.
        const auto partCriteria = [&](clsQueryCriteria& where, const QString& item, const QString& shade,
                                      const QString& size, const QString& centre) {
            // Movements and openings store centre, item, shade and size in different columns, so
            // the names are passed in. Both halves of the sum must get the same criteria, or an
            // opening would be counted without its movements.
            if (m_mCenterCode != 0)
                where.Equals(centre, m_mCenterCode);
            if (!m_mCenterGroupString.isEmpty())
                where.Like(QStringLiteral("Master_2.CodeString"), m_mCenterGroupString, M::StartsWith);
            if (m_itemCode != 0)
                where.Equals(item, m_itemCode);
            if (m_shadeCode != 0)
                where.Equals(shade, m_shadeCode);
            if (m_sizeCode != 0)
                where.Equals(size, m_sizeCode);
        };
        clsQueryCriteria moves;
        moves.Add(QStringLiteral("Trans2.SrNumber <= 1000"));
        moves.Add(modStockLine::Moves());
        // Movements before the start of the year are left out because the opening of the year,
        // added further on, stands for them. An opening of 10 with movements of +5 and -3 gives a
        // balance of 12.
        moves.Add(QStringLiteral("Trans2.VchDate >= ?"), {company->FinYearFrom()});
        moves.Add(QStringLiteral("Trans2.VchDate <= ?"), {EndingDate});
        QString moveTables = QStringLiteral("Trans2");
        // The movements need the centre's master row only to test its group, so it is joined just
        // for that; the opening half joins it in every case.
        if (!m_mCenterGroupString.isEmpty()) {
            moveTables += QStringLiteral(", Master AS Master_2");
            moves.Add(modStockLine::Centre() + QStringLiteral(" = Master_2.Code"));
        }
        partCriteria(moves, QStringLiteral("Trans2.MasterCode1"), QStringLiteral("Trans2.CM6"),
                     QStringLiteral("Trans2.CM7"), modStockLine::Centre());

        clsQueryCriteria opening;
        // An opening row of a centre the company does not hold is not stock.
        opening.Add(modStockLine::OpeningCentre() + QStringLiteral(" = Master_2.Code"));
        // Openings are kept by year, and those of another year would be added on top of this
        // one's.
        opening.Add(QStringLiteral("Trans22.S1 = ?"), {company->CurrentYear()});
        opening.Add(QStringLiteral("Trans22.D1 <> 0"));
        partCriteria(opening, QStringLiteral("Trans22.MasterCode"), QStringLiteral("Trans22.CM1"),
                     QStringLiteral("Trans22.CM2"), modStockLine::OpeningCentre());

        // The item's own criteria, on its master (MasterName).
        const auto itemCriteria = [&](clsQueryCriteria& where) {
            // These conditions are used twice, in the outer statement and in the subselect on the
            // movements, so they may name no table but MasterName, the alias present in both
            // places.
            if (!m_itemGroupString.isEmpty())
                where.Like(QStringLiteral("MasterName.CodeString"), m_itemGroupString, M::StartsWith);
            const std::pair<const char*, qint32> codes[] = {{"MasterName.CM5", m_soleCode},
                                                            {"MasterName.CM6", m_departmentCode},
                                                            {"MasterName.CM7", m_prodCompanyCode},
                                                            {"MasterName.CM8", m_prodTypeCode},
                                                            {"MasterName.CM9", m_prodStyleCode}};
            for (const auto& [column, code] : codes)
                if (code != 0)
                    where.Equals(QString::fromLatin1(column), code);
            // In this listing the price criterion is tested on D3 and the amount criterion on D4,
            // the columns that the sale price and purchase price valuations read above. Unlike in
            // the voucher list, neither looks at a voucher line.
            const std::tuple<const QString&, const QString&, double, const char*> comparisons[] = {
                {m_mrpOn, m_mrpCond, m_mrp, "MasterName.D5"},
                {m_priceOn, m_priceCond, m_price, "MasterName.D3"},
                {m_amountOn, m_amountCond, m_amount, "MasterName.D4"}};
            for (const auto& [on, cond, value, column] : comparisons) {
                const QString op = clsQueryCriteria::Operator(cond);
                if (on == QLatin1String("for One Item") && !op.isEmpty())
                    where.Add(QStringLiteral("%1 %2 ?").arg(QLatin1String(column), op), {value});
            }
        };
        clsQueryCriteria items;
        items.Add(QStringLiteral("Parts.ItemCode = MasterName.Code AND Parts.ShadeCode = ShadeName.Code AND "
                                 "Parts.SizeCode = SizeNumber.Code"));
        itemCriteria(items);
        // The movements of the items that pass their criteria only, so that the lines of the
        // others are not summed (the + keeps the stock lines' index, whose lines are tested).
        clsQueryCriteria itemOnly;
        itemCriteria(itemOnly);
        // Without item criteria the subselect would have an empty WHERE, so it is added only when
        // there is something to test. Its values are added in the same call, which keeps them in
        // step with their ? marks.
        if (!itemOnly.Where().isEmpty())
            moves.Add(
                QStringLiteral("+Trans2.MasterCode1 IN (SELECT MasterName.Code FROM Master AS MasterName WHERE %1)")
                    .arg(itemOnly.Where()),
                itemOnly.Values());

        // Both halves of the union need a column here, so a literal 0 fills it when MRP plays no
        // part. It also marks the line as not yet priced for the valuation further down.
        const QString lineMRP = byLineMRP ? QStringLiteral("Trans2.D8") : QStringLiteral("0");
        const QString openingMRP = byLineMRP ? QStringLiteral("Trans22.D7") : QStringLiteral("0");
        // Every name and price read beside the sums is a key of the group too (one value in
        // each group), as a grouped statement must name them.
        const QString sql =
            QStringLiteral(
                "SELECT Parts.ItemCode, Parts.ShadeCode, Parts.SizeCode, MasterName.CM5, MasterName.Name AS ItemName, "
                "MasterName.D5, MasterName.I5, ShadeName.Name AS ShadeName, ShadeName.I5, "
                "SizeNumber.Name AS SizeName, SizeNumber.CM1 AS SizeValue, SizeNumber.I5, SoleNumber.Name AS SoleName, "
                "UnitName.Name, Sum(Parts.Qty), %1 AS Price FROM ("
                "SELECT Trans2.MasterCode1 AS ItemCode, Trans2.CM6 AS ShadeCode, Trans2.CM7 AS SizeCode, "
                "Sum(Trans2.Value1) AS Qty, %2 AS LinePrice FROM %3 WHERE %4 "
                "GROUP BY Trans2.MasterCode1, Trans2.CM6, Trans2.CM7%5 HAVING Sum(Trans2.Value1) <> 0 "
                "UNION ALL SELECT Trans22.MasterCode, Trans22.CM1, Trans22.CM2, Sum(Trans22.D1), %6 "
                "FROM Trans22, Master AS Master_2 WHERE %7 GROUP BY Trans22.MasterCode, Trans22.CM1, Trans22.CM2%8"
                ") AS Parts, Master AS MasterName LEFT JOIN Master AS SoleNumber ON MasterName.CM5 = SoleNumber.Code "
                "LEFT JOIN Master AS UnitName ON MasterName.CM1 = UnitName.Code, Master AS SizeNumber, "
                "Master AS ShadeName WHERE %9 GROUP BY Parts.ItemCode, Parts.ShadeCode, Parts.SizeCode, "
                "Parts.LinePrice, MasterName.CM5, MasterName.Name, MasterName.D3, MasterName.D4, MasterName.D5, "
                "MasterName.D7, MasterName.I5, ShadeName.Name, ShadeName.I5, SizeNumber.Name, SizeNumber.CM1, "
                "SizeNumber.I5, SoleNumber.Name, UnitName.Name "
                "ORDER BY ItemName, SizeValue, SizeName, ShadeName, SoleName, Price")
                .arg(itemPrice, lineMRP, moveTables, moves.Where(),
                     byLineMRP ? QStringLiteral(", Trans2.D8") : QString(), openingMRP, opening.Where(),
                     byLineMRP ? QStringLiteral(", Trans22.D7") : QString(), items.Where());
        // The values must follow the order of the ? marks in the finished text: movements,
        // opening, then the outer item criteria. Changing the order of the parts in the statement
        // means changing it here too.
        QVariantList values = moves.Values();
        values << opening.Values() << items.Values();
        const auto rs = db->query(sql, values);

        const QString quantityOp = clsQueryCriteria::Operator(m_quantityCond);
        const auto passes = [&](double balance) {
            // Without a quantity criterion the lines with no stock are hidden, judged at three
            // decimals: 0.0004 becomes 0.4 thousandths, rounds to 0 and is dropped, while 0.001
            // and -2 stay.
            if (m_quantityOn.isEmpty())
                return std::llround(balance * 1000) != 0;
            // Once a quantity criterion is given, a word other than this one, or a condition
            // without an operator, lets no line through.
            if (m_quantityOn != QLatin1String("for One Item") || quantityOp.isEmpty())
                return false;
            // Both sides are rounded to three decimals before comparing, so that a sum such as 0.1
            // + 0.2 equals a typed 0.3. A balance of 0 can pass here, for example when 0 is asked
            // for with the = operator.
            const double a = std::round(balance * 1000) / 1000;
            const double b = std::round(m_quantity * 1000) / 1000;
            if (quantityOp == QLatin1String("="))
                return a == b;
            if (quantityOp == QLatin1String(">"))
                return a > b;
            if (quantityOp == QLatin1String("<"))
                return a < b;
            if (quantityOp == QLatin1String(">="))
                return a >= b;
            if (quantityOp == QLatin1String("<="))
                return a <= b;
            // The operators tested above are used up, so what remains is treated as not equal.
            return a != b;
        };
        for (; !rs->isEOF(); rs->MoveNext()) {
            const auto text = [&rs](int i) { return rs->Value(i).toString(); };
            clsDisplayQuery row;
            row.m_itemCode = qint32(rs->Value(0).toLongLong());
            // The rows borrow fields here: the centre fields carry the shade's code and name, the
            // account fields the size's code and name, and the account group the sole's name. The
            // shade and size code fields hold column I5 of their masters instead, so they must not
            // be used to look up a shade or size.
            row.m_mCenterCode = qint32(rs->Value(1).toLongLong());
            row.m_accountCode = qint32(rs->Value(2).toLongLong());
            row.m_itemName = text(4);
            row.m_mrp = rs->Value(5).toDouble();
            row.m_inventoryCode = qint32(rs->Value(6).toLongLong());
            row.m_mCenterName = text(7);
            row.m_shadeCode = qint32(rs->Value(8).toLongLong());
            row.m_accountName = text(9);
            row.m_sizeCode = qint32(rs->Value(11).toLongLong());
            row.m_accountGroupString = text(12);
            row.m_unitName = text(13);
            row.m_quantity = rs->Value(14).toDouble();
            row.m_price = rs->Value(15).toDouble();
            // Tested on the sum of opening and movements, which is known only now that the groups
            // are joined.
            if (passes(row.m_quantity))
                rows.append(row);
        }
        rs->Close();

        // The lines the statement could not price, by the valuation of the period; the lines of
        // one item share its layers and its last or average price.
        const bool layered = method == clsStockValuation::Fifo || method == clsStockValuation::Lifo;
        // The methods whose price comes from the voucher lines. For any other method the price
        // given by the statement is final, even when it is 0.
        const bool lineBased = layered || method == clsStockValuation::LastPurchase
                               || method == clsStockValuation::LastQtyIn || method == clsStockValuation::LastSale
                               || method == clsStockValuation::WeightedAverage;
        if (priced && lineBased) {
            // Starts from the company's own valuation options for the same period as the sums
            // above; the assignments below then replace the ones this listing needs otherwise.
            clsStockValuation::Options options = clsStockValuation::CompanyOptions(company->FinYearFrom(), EndingDate);
            options.method = method;
            options.itemOwnMethod = false;
            // A quantity past every layer adds nothing; the last rates come from the period.
            options.beyondLayers = false;
            options.lastPriceInPeriod = true;
            // The stock held at the centre (or centre group) chosen is valued as theirs.
            options.centrePath = m_mCenterCode != 0
                                     ? db->scalar(QStringLiteral("SELECT CodeString FROM Master WHERE Code = ? "
                                                                 "AND MasterType = 11"),
                                                  {m_mCenterCode})
                                           .toString()
                                     : m_mCenterGroupString;
            clsStockValuation valuation(*db, options);
            // The layers of the items listed only.
            QSet<qint32> listed;
            // An item appears once for each shade and size, so the set reduces the rows to
            // distinct items before the valuation prepares them.
            for (const clsDisplayQuery& row : rows)
                listed.insert(row.m_itemCode);
            valuation.PrepareFor(std::vector<qint32>(listed.begin(), listed.end()));
            // For methods without layers the unit price does not depend on the quantity, so it is
            // worked out once for each item and reused for its other shades and sizes.
            QHash<qint32, double> unitPrices;
            for (clsDisplayQuery& row : rows) {
                if (row.m_price != 0)
                    continue;
                if (!layered) {
                    auto found = unitPrices.find(row.m_itemCode);
                    if (found == unitPrices.end())
                        found = unitPrices.insert(row.m_itemCode, GetItemPrice(valuation, row.m_itemCode, method, 0));
                    row.m_price = *found;
                } else if (row.m_quantity != 0) {
                    // The layer value of this line's quantity is spread over its units: a value of
                    // 620 for 12 units gives a price of 51.67. A quantity of 0 never gets here,
                    // which avoids a division by zero.
                    row.m_price = Paisa(GetItemPrice(valuation, row.m_itemCode, method, row.m_quantity) / row.m_quantity);
                }
            }
        }
        // Worked out for every method from the rounded price, so the amount agrees with the price
        // shown: 12 at 51.67 gives 620.04.
        for (clsDisplayQuery& row : rows)
            row.m_amount = Paisa(row.m_quantity * row.m_price);
        return rows;
    } catch (...) {
        DataManager().Error().ErrorHandler(kObject, QStringLiteral("GetState3"));
    }
    return std::nullopt;
}

// Lists one row for each ledger line of one voucher type in the period, both dates included. The
// type is an ordinary condition here, so 0 does not stand for every type as it does in GetState.
std::optional<clsDisplayQuery::Rows> clsDisplayQuery::GetState1(qint32 VchType, const QDate& StartingDate,
                                                                const QDate& EndingDate) const
{
    try {
        Rows rows;
        const std::shared_ptr<dbConnection> db = QueryConnection();
        if (!db)
            return rows;
        QDate refDate;
        // A wrong reference date ends in an empty list after the message, as in GetState.
        if (!ReferenceDate(refDate))
            return rows;
        // Ledger lines only: a cancelled voucher's lines and the stock and sundry rows of a
        // voucher carry other record types.
        const qint32 ledger = DataManager().Constants().REC_TYPE_ACCOUNT_LEDGER();

        clsQueryCriteria where;
        if (m_seriesCode != 0)
            where.Equals(QStringLiteral("Trans2.VchSeriesCode"), m_seriesCode);
        if (m_fromNumber != 0)
            where.Add(QStringLiteral("Trans1.AutoVchNo >= ?"), {m_fromNumber});
        if (m_toNumber != 0)
            where.Add(QStringLiteral("Trans1.AutoVchNo <= ?"), {m_toNumber});
        if (!m_refNumber.isEmpty())
            where.Like(QStringLiteral("Trans1.RefNo"), m_refNumber, clsQueryCriteria::Match::Contains);
        if (refDate.isValid())
            where.Equals(QStringLiteral("Trans1.RefDate"), refDate);
        where.Equals(QStringLiteral("Trans2.VchType"), VchType);
        where.Add(QStringLiteral("Trans2.VchDate >= ?"), {StartingDate});
        where.Add(QStringLiteral("Trans2.VchDate <= ?"), {EndingDate});
        where.Equals(QStringLiteral("Trans2.RecType"), ledger);
        where.Add(QStringLiteral("Trans2.MasterCode1 = Master.Code"));
        where.Add(QStringLiteral("Trans1.VchCode = Trans2.VchCode"));
        if (m_accountCode != 0)
            where.Equals(QStringLiteral("Trans2.MasterCode1"), m_accountCode);
        // The group is matched by the start of its code string, so accounts in the groups beneath
        // it are found as well.
        if (!m_accountGroupString.isEmpty())
            where.Like(QStringLiteral("Master.CodeString"), m_accountGroupString, clsQueryCriteria::Match::StartsWith);
        // The item group criterion serves as a text to find in the line's short narration. Both
        // sides are put in upper case so that case does not matter, and a missing narration is
        // read as empty text.
        if (!m_itemGroupString.isEmpty())
            where.Like(QStringLiteral("UCase(Nz(Trans2.ShortNarr, ''))"), m_itemGroupString.toUpper(),
                       clsQueryCriteria::Match::Contains);
        if (!m_longNarration.isEmpty())
            where.Narration(QStringLiteral("Trans1.Narration1"), m_longNarrationCond, m_longNarration);
        // The amount criterion needs both an operator and one of the two words below; otherwise it
        // adds nothing. For an account the sign is dropped, so 1500 finds a debit and a credit of
        // 1500 alike. For a voucher the total decides, and the voucher's lines are then listed
        // whatever their own amounts, as far as they meet the other criteria.
        const QString op = clsQueryCriteria::Operator(m_amountCond);
        if (!op.isEmpty() && m_amountOn == QLatin1String("for Account")) {
            where.Add(QStringLiteral("Round(Abs(Trans2.Value1), 2) %1 ?").arg(op), {Paisa(m_amount)});
        } else if (!op.isEmpty() && m_amountOn == QLatin1String("for Voucher")) {
            // The credit total of each voucher of the type in the period, worked out once.
            where.Add(QStringLiteral("Trans2.VchCode IN (SELECT VchCode FROM Trans2 WHERE RecType = ? AND Value1 > 0 "
                                     "AND VchType = ? AND VchDate >= ? AND VchDate <= ? GROUP BY VchCode "
                                     "HAVING Round(Sum(Value1), 2) %1 ?)")
                          .arg(op),
                      {ledger, VchType, StartingDate, EndingDate, Paisa(m_amount)});
        }
        // The line number comes last in the order so that the lines of a voucher stay in their own
        // sequence; the loop reads the five columns by position.
        const auto rs = db->query(QStringLiteral("SELECT Trans2.VchCode, Trans2.VchDate, Trans2.VchNo, Master.Name, "
                                                 "Trans2.Value1 FROM Trans1, Trans2, Master WHERE %1 ORDER BY "
                                                 "Trans2.VchDate, Trans2.VchNo, Trans2.VchCode, Trans2.SrNumber")
                                      .arg(where.Where()),
                                  where.Values());
        for (; !rs->isEOF(); rs->MoveNext()) {
            clsDisplayQuery row;
            row.m_code = qint32(rs->Value(0).toLongLong());
            row.m_vchDate = clsRecordColumn::StoredDate(rs->Value(1));
            row.m_vchNumber = rs->Value(2).toString();
            row.m_accountName = rs->Value(3).toString();
            const double value = rs->Value(4).toDouble();
            // One signed value is split over two fields: the amount carries the debit and the
            // quantity the credit, both without a sign. A value of -250 gives 250 and 0, a value
            // of 250 gives 0 and 250.
            row.m_amount = value < 0 ? -value : 0;
            row.m_quantity = value < 0 ? 0 : value;
            rows.append(row);
        }
        rs->Close();
        return rows;
    } catch (...) {
        DataManager().Error().ErrorHandler(kObject, QStringLiteral("GetState1"));
    }
    return std::nullopt;
}

// Tells whether the voucher entry settings show MRP for a voucher type; GetState uses the answer
// to pick the MRP column it compares.
bool clsDisplayQuery::MRPShown(const clsConfigFeatureVoucherEntry* settings, int formType)
{
    // Missing settings count as MRP not shown, which sends the comparison to the item master's
    // price.
    if (!settings)
        return false;
    // Each group of types has its own setting. Any type not named, including the 0 that stands for
    // every type, follows the stock setting.
    switch (formType) {
    case 2: case 10: case 31: return settings->DisplayMRP();
    case 3: case 9: return settings->DisplaySaleMRP();
    case 4: case 11: return settings->DisplayApprovalMRP();
    default: return settings->DisplayStockMRP();
    }
}
