#include "clsStock.h"

#include "clsCompany.h"
#include "clsCompanySchema.h"
#include "clsConstants.h"
#include "clsDataManager.h"
#include "clsError.h"
#include "clsMaster.h"
#include "db/dbConnection.h"
#include "db/JetFormat.h"
#include "db/dbRecordset.h"
#include "modStockLine.h"

#include <cmath>
#include <vector>

namespace {

const QString kModule = QStringLiteral("clsStock");
constexpr int kStock = 2;
// The approval index's condition (clsCompanySchema::ApprovalLines) names these record and
// voucher types as numbers.
static_assert(modStockLine::MovingRecType == kStock && modStockLine::BilledRecType == 5 &&
              modStockLine::ApprovalReceipt == 4 && modStockLine::ApprovalIssue == 11);

double Round2(double value)
{
    return JetFormat::Round(value, 2, false);
}

} // namespace

clsStockValuation::Options clsStock::PeriodOptions(const QDate& from, const QDate& to)
{
    // The movement of a period: its own stock lines without the
    // year's opening, its last prices from the period.
    clsStockValuation::Options options = clsStockValuation::CompanyOptions(from, to);
    options.openingLayer = false;
    options.approvalsApart = false;
    options.beyondLayers = false;
    options.lastPriceInPeriod = true;
    return options;
}

double clsStock::GetOpeningStockValue(const QDate&, const QDate&)
{
    try {
        // The account summary's stock in hand opens with what the final accounts open with.
        return GetItemsOpeningValue();
    } catch (...) {
        DataManager().Error().ErrorHandler(kModule, QStringLiteral("GetOpeningStockValue"));
    }
    return 0;
}

double clsStock::GetClosingStockValue(const QDate& StartingDate, const QDate& EndingDate)
{
    try {
        dbConnection* db = clsMaster::CompanyDb();
        const clsCompany* company = OpenCompany();
        if (!db || !company)
            return 0;
        struct Moved
        {
            qint32 item;
            double qty;
        };
        std::vector<Moved> moved;
        // Summed item by item down the items' own index (the dates are not to pick another:
        // the whole period would be sorted by item).
        // The company's own goods: an approval's lines move none of them, its bill does.
        auto rs = db->query(QStringLiteral("SELECT MasterCode1, Sum(Value1) AS STOCK_QTY FROM Trans2 WHERE %1 "
                                           "AND +VchDate >= ? AND +VchDate <= ? GROUP BY MasterCode1 "
                                           "HAVING Sum(Value1) <> 0")
                                .arg(modStockLine::Owns()),
                            {StartingDate, EndingDate}, dbCursor::ForwardOnly);
        for (; !rs->isEOF(); rs->MoveNext())
            moved.push_back({qint32(rs->intValue(0)), rs->doubleValue(1)});
        rs->Close();
        clsStockValuation valuation(*db, PeriodOptions(StartingDate, EndingDate));
        // Many items: their layers read in one pass rather than a statement per item.
        if (moved.size() > 1)
            valuation.ReadAllLayers();
        double total = 0;
        for (const Moved& m : moved)
            total += valuation.GetStockValue(m.item, m.qty);
        return total;
    } catch (...) {
        DataManager().Error().ErrorHandler(kModule, QStringLiteral("GetClosingStockValue"));
    }
    return 0;
}

double clsStock::ItemValue(qint32 item, const QDate& from, const QDate& to, int method, double q)
{
    try {
        dbConnection* db = clsMaster::CompanyDb();
        if (!db)
            return 0;
        return clsStockValuation(*db, PeriodOptions(from, to)).ValueBy(method, item, q);
    } catch (...) {
        DataManager().Error().ErrorHandler(kModule, QStringLiteral("GetItemPrice"));
    }
    return 0;
}

std::unordered_map<qint32, clsStock::Pending> clsStock::PendingOnApproval(dbConnection& db, const QDate& AsOnDate)
{
    // An approval's own lines (receipts in, issues out) are stock rows; a bill made against it
    // keeps its lines as approval adjustments with the approval's sign, settling it. What a
    // party holds of ours or we of its is the net of its lines. Those lines alone are in the
    // approval index, which the statement reaches by naming its condition.
    std::unordered_map<qint32, Pending> pending;
    auto rs = db.query(QStringLiteral("SELECT MasterCode1, Sum(CASE WHEN RecType = %1 THEN Value1 ELSE -Value1 END) "
                                      "FROM Trans2 WHERE VchDate <= ? AND %2 GROUP BY MasterCode1, CM1")
                           .arg(kStock)
                           .arg(clsCompanySchema::ApprovalLines()),
                       {AsOnDate});
    for (; !rs->isEOF(); rs->MoveNext()) {
        const double q = rs->Value(1).toDouble();
        if (std::round(q * 1000) == 0)
            continue;
        Pending& p = pending[qint32(rs->Value(0).toInt())];
        if (q > 0)
            p.receivedQty += q;
        else
            p.issuedQty -= q;
    }
    return pending;
}

double clsStock::GetItemsOpeningValue()
{
    dbConnection* db = clsMaster::CompanyDb();
    const clsCompany* company = OpenCompany();
    if (!db || !company)
        return 0;
    // The items' opening values of the year, of the goods the company owned (approvals still
    // pending when the year began), as the old year's closing stock valued them.
    const QDate first = company->FinYearFrom();
    clsStockValuation valuation(*db, clsStockValuation::CompanyOptions(first, company->FinYearTo()));
    double masters = 0;
    auto rs = db->query(QStringLiteral("SELECT Trans21.MasterCode, Trans21.D1, Trans21.D15 FROM Trans21, Master "
                                       "WHERE Trans21.MasterCode = Master.Code AND Master.MasterType = 6 "
                                       "AND Trans21.S1 = ? AND Trans21.S2 = ?"),
                        {company->CurrentYear(), DataManager().Constants().BALANCE_OPENING()});
    for (; !rs->isEOF(); rs->MoveNext()) {
        masters += valuation.OwnedOpeningValue(qint32(rs->Value(0).toInt()), rs->Value(1).toDouble(),
                                               rs->Value(2).toDouble());
    }
    // The opening-stock (and excess and shortage) vouchers of the year's first day bring in the
    // stock the year opens with, as the item masters' opening values do.
    const double vouchers =
        db->scalar(
              QStringLiteral("SELECT Sum(Value3) FROM Trans2 WHERE RecType = ? AND VchType IN (31, 32, 33) "
                             "AND VchDate >= ? AND VchDate <= ?"),
              {kStock, first, first})
            .toDouble();
    return masters + vouchers;
}

double clsStock::GetItemsClosingValue(const QDate& EndingDate)
{
    double total = 0;
    for (const ItemStock& stock : GetItemsClosingStock(EndingDate))
        total += stock.ownedValue;
    return total;
}

std::vector<clsStock::ItemStock> clsStock::GetItemsClosingStock(const QDate& EndingDate, bool withLayers)
{
    std::vector<ItemStock> stocks;
    dbConnection* db = clsMaster::CompanyDb();
    const clsCompany* company = OpenCompany();
    if (!db || !company)
        return stocks;
    const QDate from = company->FinYearFrom();
    auto rs = db->query(
        QStringLiteral("SELECT Master.Code, COALESCE(T.D1, 0), COALESCE(T.D15, 0), "
                       "(SELECT COALESCE(Sum(Value1), 0) FROM Trans2 WHERE %1 AND MasterCode1 = Master.Code "
                       "AND VchDate >= ? AND VchDate <= ?) FROM Master LEFT JOIN Trans21 AS T "
                       "ON (T.MasterCode = Master.Code AND T.S1 = ? AND T.S2 = ?) WHERE Master.MasterType = 6")
            .arg(modStockLine::Moves()),
        {from, EndingDate, company->CurrentYear(), DataManager().Constants().BALANCE_OPENING()});
    // The year's opening as the oldest layer beside the year's lines up to the date.
    clsStockValuation::Options options = clsStockValuation::CompanyOptions(from, EndingDate);
    options.beyondLayers = false;
    options.lastPriceInPeriod = true;
    options.keyedLayers = withLayers;
    clsStockValuation valuation(*db, options);
    for (; !rs->isEOF(); rs->MoveNext()) {
        ItemStock stock;
        stock.item = rs->Value(0).toInt();
        const double openingQty = rs->Value(1).toDouble();
        const double openingValue = rs->Value(2).toDouble();
        stock.heldQty = openingQty + rs->Value(3).toDouble();
        const clsStockValuation::OnApproval onApproval = valuation.ApprovalsAt(stock.item);
        stock.ownedQty = stock.heldQty - onApproval.received + onApproval.issued;
        const bool held = std::round(stock.heldQty * 1000) != 0;
        const bool owned = std::round(stock.ownedQty * 1000) != 0;
        if (!held && !owned)
            continue;
        const auto valueOf = [&](double q) {
            if (std::round(q * 1000) == 0)
                return 0.0;
            double value = valuation.OwnedValue(stock.item, q);
            // A rate the year's rows cannot give (no purchase yet) is the opening stock's.
            if (value == 0 && openingQty != 0)
                value = Round2(q * openingValue / openingQty);
            return value;
        };
        stock.receivedQty = onApproval.received;
        stock.issuedQty = onApproval.issued;
        stock.receivedValue = Round2(onApproval.received * onApproval.receivedRate);
        stock.ownedValue = owned ? valueOf(stock.ownedQty) : 0;
        // The goods in hand: the company's own (the owned less what is out on approval) and
        // those held on approval beside them.
        const double inHand = stock.heldQty - onApproval.received;
        stock.heldValue = held ? Round2(valueOf(inHand) + stock.receivedValue) : 0;
        if (withLayers && held) {
            stock.heldLayers = valuation.KeptLayers(stock.item, inHand);
            for (clsStockValuation::Layer& layer : stock.heldLayers) {
                const clsStockValuation::LayerPlace* place = valuation.PlaceOf(layer);
                layer.place = place ? int(stock.places.size()) : -1;
                if (place)
                    stock.places.push_back(*place);
            }
            if (!stock.heldLayers.empty() && onApproval.received > 0)
                stock.heldLayers.push_back({onApproval.received, onApproval.receivedRate});
        }
        stocks.push_back(stock);
    }
    return stocks;
}
