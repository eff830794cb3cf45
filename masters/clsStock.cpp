#include "clsStock.h"

#include "clsCompany.h"
#include "clsConfigFeatureInventory.h"
#include "clsConstants.h"
#include "clsDataManager.h"
#include "clsError.h"
#include "clsMaster.h"
#include "db/JetFormat.h"
#include "db/dbConnection.h"
#include "db/dbRecordset.h"

#include <algorithm>
#include <cmath>
#include <unordered_map>
#include <vector>

namespace {

const QString kModule = QStringLiteral("clsStock");
constexpr int kStock = 2;
constexpr int kApprovalAdjustment = 5;

double rate2(double amount, double qty)
{
    return qty == 0 ? 0.0 : JetFormat::Round(amount / qty, 2, false);
}

} // namespace

double clsStock::GetOpeningStockValue(const QDate&, const QDate&)
{
    try {
        dbConnection* db = clsMaster::CompanyDb();
        if (!db)
            return 0;
        return db->scalar(QStringLiteral("SELECT Sum(D2) FROM Master WHERE MasterType = 6")).toDouble();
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
            int method;
        };
        std::vector<Moved> moved;
        // Summed item by item down the items' own index (the dates are not to pick another:
        // the whole period would be sorted by item).
        auto rs = db->query(QStringLiteral("SELECT MasterCode1, Sum(Value1) AS STOCK_QTY FROM Trans2 WHERE RecType = ? "
                                           "AND +VchDate >= ? AND +VchDate <= ? GROUP BY MasterCode1 "
                                           "HAVING Sum(Value1) <> 0"),
                            {kStock, StartingDate, EndingDate}, dbCursor::ForwardOnly);
        for (; !rs->isEOF(); rs->MoveNext())
            moved.push_back({qint32(rs->intValue(0)), rs->doubleValue(1), 0});
        rs->Close();
        const Methods methods = MethodsOf(*db);
        bool layered = false;
        for (Moved& m : moved) {
            m.method = methods.Of(m.item);
            layered = layered || m.method == Fifo || m.method == Lifo;
        }
        // The inward layers of every item in one pass rather than a statement per item: the
        // table read in its own order and the rows sorted once (through an index each row would
        // be fetched apart). Lines alike up to the voucher come by quantity, as an item's own
        // index gave them.
        std::unordered_map<qint32, std::vector<Layer>> layers;
        if (layered) {
            auto in = db->query(QStringLiteral("SELECT MasterCode1, Value1, D2 FROM Trans2 NOT INDEXED WHERE RecType = ? "
                                               "AND VchDate >= ? AND VchDate <= ? AND Value1 > 0 "
                                               "ORDER BY MasterCode1, VchDate, VchNo, VchCode, Value1"),
                                {kStock, StartingDate, EndingDate}, dbCursor::ForwardOnly);
            for (; !in->isEOF(); in->MoveNext())
                layers[qint32(in->intValue(0))].push_back({in->doubleValue(1), in->doubleValue(2)});
        }
        double total = 0;
        for (const Moved& m : moved) {
            if (m.method == Fifo || m.method == Lifo) {
                auto found = layers.find(m.item);
                total += found == layers.end() ? 0.0 : takeLayers(found->second, m.method == Fifo, m.qty);
            } else {
                total += ItemValue(m.item, StartingDate, EndingDate, m.method, m.qty);
            }
        }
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
        auto masterPrice = [&](const char* column) {
            return db->scalar(QStringLiteral("SELECT %1 FROM Master WHERE Code = ?").arg(QLatin1String(column)), {item})
                .toDouble();
        };
        switch (method) {
        case Fifo:
            return layersValue(*db, item, from, to, true, q);
        case Lifo:
            return layersValue(*db, item, from, to, false, q);
        case LastPurchase:
            return q * lastRate(*db, item, from, to, QStringLiteral("2"));
        case LastQtyIn:
            return q * lastRate(*db, item, from, to, QStringLiteral("2, 4, 3"));
        case LastSale:
            return q * lastRate(*db, item, from, to, QStringLiteral("9"));
        case SelfEvaluation:
            return q * masterPrice("D7");
        case WeightedAverage: {
            // The quantity of a purchase row is Value1; D6 may hold the free quantity.
            auto rs = db->query(QStringLiteral("SELECT Sum(D5), Sum(Value1) FROM Trans2 WHERE RecType = ? "
                                               "AND VchDate >= ? AND VchDate <= ? AND MasterCode1 = ? AND VchType = 2"),
                                {kStock, from, to, item});
            if (rs->isEOF())
                return 0;
            return q * rate2(rs->Value(0).toDouble(), rs->Value(1).toDouble());
        }
        case ItemPurchasePrice:
            return q * masterPrice("D4");
        case ItemSalePrice:
            return q * masterPrice("D3");
        case ItemMrp:
            return q * masterPrice("D5");
        case InvoiceMrp:
            return q * StockValue_MRP(*db, item, from, to);
        default:
            return 0;
        }
    } catch (...) {
        DataManager().Error().ErrorHandler(kModule, QStringLiteral("GetItemPrice"));
    }
    return 0;
}

double clsStock::layersValue(dbConnection& db, qint32 item, const QDate& from, const QDate& to, bool newestFirst,
                             double q, double openingQty, double openingRate)
{
    std::vector<Layer> layers;
    if (openingQty > 0)
        layers.push_back({openingQty, openingRate});
    auto rs = db.query(QStringLiteral("SELECT Value1, D2 FROM Trans2 WHERE RecType = ? AND VchDate >= ? "
                                      "AND VchDate <= ? AND MasterCode1 = ? AND Value1 > 0 "
                                      "ORDER BY VchDate, VchNo, VchCode"),
                       {kStock, from, to, item});
    for (; !rs->isEOF(); rs->MoveNext())
        layers.push_back({rs->Value(0).toDouble(), rs->Value(1).toDouble()});
    return takeLayers(layers, newestFirst, q);
}

double clsStock::takeLayers(std::vector<Layer>& layers, bool newestFirst, double q)
{
    // Stock in hand is made of inward rows only: outward rows take layers away, they are
    // none themselves. FIFO leaves the newest layers in hand, LIFO the oldest. The opening
    // stock, when given, is the oldest layer.
    if (newestFirst)
        std::reverse(layers.begin(), layers.end());
    const bool negative = q < 0;
    double left = std::fabs(q);
    double value = 0;
    for (auto layer = layers.begin(); left > 0 && layer != layers.end(); ++layer) {
        const double taken = std::min(left, layer->qty);
        value += taken * layer->rate;
        left -= taken;
    }
    return negative ? -value : value;
}

int clsStock::MethodOf(dbConnection& db, qint32 item) const
{
    const clsCompany* company = OpenCompany();
    const auto inventory = company ? company->ConfigInventory() : nullptr;
    const int companyMethod = inventory ? inventory->StockValMethod() : 0;
    if (inventory && inventory->SepStkValMethod()) {
        const int own = db.scalar(QStringLiteral("SELECT CM2 FROM Master WHERE Code = ?"), {item}).toInt();
        if (own != 0)
            return own;
    }
    return companyMethod;
}

clsStock::Methods clsStock::MethodsOf(dbConnection& db) const
{
    const clsCompany* company = OpenCompany();
    const auto inventory = company ? company->ConfigInventory() : nullptr;
    Methods methods;
    methods.company = inventory ? inventory->StockValMethod() : 0;
    if (inventory && inventory->SepStkValMethod()) {
        auto rs = db.query(QStringLiteral("SELECT Code, CM2 FROM Master WHERE CM2 IS NOT NULL"));
        for (; !rs->isEOF(); rs->MoveNext())
            if (const int own = rs->Value(1).toInt(); own != 0)
                methods.own.emplace(rs->Value(0).toInt(), own);
    }
    return methods;
}

int clsStock::Methods::Of(qint32 item) const
{
    const auto found = own.find(item);
    return found == own.end() ? company : found->second;
}

double clsStock::GetItemsOpeningValue()
{
    dbConnection* db = clsMaster::CompanyDb();
    const clsCompany* company = OpenCompany();
    if (!db || !company)
        return 0;
    return db->scalar(QStringLiteral("SELECT Sum(Trans21.D15) FROM Trans21, Master WHERE Trans21.MasterCode = Master.Code "
                                     "AND Master.MasterType = 6 AND Trans21.S1 = ? AND Trans21.S2 = ?"),
                      {company->CurrentYear(), DataManager().Constants().BALANCE_OPENING()})
        .toDouble();
}

double clsStock::GetItemsClosingValue(const QDate& EndingDate)
{
    dbConnection* db = clsMaster::CompanyDb();
    const clsCompany* company = OpenCompany();
    if (!db || !company)
        return 0;
    const QDate from = company->FinYearFrom();
    auto rs = db->query(
        QStringLiteral("SELECT Master.Code, COALESCE(T.D1, 0), COALESCE(T.D15, 0), "
                       "(SELECT COALESCE(Sum(Value1), 0) FROM Trans2 WHERE RecType = ? AND MasterCode1 = Master.Code "
                       "AND VchDate >= ? AND VchDate <= ?) FROM Master LEFT JOIN Trans21 AS T "
                       "ON (T.MasterCode = Master.Code AND T.S1 = ? AND T.S2 = ?) WHERE Master.MasterType = 6"),
        {kStock, from, EndingDate, company->CurrentYear(), DataManager().Constants().BALANCE_OPENING()});
    double total = 0;
    for (; !rs->isEOF(); rs->MoveNext()) {
        const qint32 item = rs->Value(0).toInt();
        const double openingQty = rs->Value(1).toDouble();
        const double openingValue = rs->Value(2).toDouble();
        const double q = openingQty + rs->Value(3).toDouble();
        if (std::round(q * 1000) == 0)
            continue;
        const double openingRate = openingQty != 0 ? openingValue / openingQty : 0;
        const int method = MethodOf(*db, item);
        double value = 0;
        if (method == Fifo || method == Lifo) {
            value = layersValue(*db, item, from, EndingDate, method == Fifo, q, openingQty, openingRate);
        } else {
            value = ItemValue(item, from, EndingDate, method, q);
            // A rate the year's rows cannot give (no purchase yet) is the opening stock's.
            if (value == 0)
                value = q * openingRate;
        }
        total += value;
    }
    return total;
}

double clsStock::lastRate(dbConnection& db, qint32 item, const QDate& from, const QDate& to, const QString& vchTypes)
{
    auto rs = db.query(QStringLiteral("SELECT D2 FROM Trans2 WHERE RecType = ? AND VchDate >= ? AND VchDate <= ? "
                                      "AND MasterCode1 = ? AND VchType IN (%1) ORDER BY VchDate, VchNo, VchCode")
                           .arg(vchTypes),
                       {kStock, from, to, item});
    if (rs->isEOF())
        return 0;
    rs->MoveLast();
    return rs->Value(0).toDouble();
}

double clsStock::StockValue_MRP(dbConnection& db, qint32 item, const QDate& from, const QDate& to)
{
    const clsCompany* company = OpenCompany();
    const QString year = company ? company->CurrentYear() : QString();
    // Two equal rows are two amounts, so the parts are kept apart (UNION ALL).
    auto rs = db.query(QStringLiteral("SELECT Trans21.D1 AS Qty, Trans21.D1 * Master.D5 AS StkValue FROM Trans21 "
                                      "INNER JOIN Master ON Trans21.MasterCode = Master.Code WHERE Master.Code = ? "
                                      "AND Trans21.S1 = ? AND Trans21.S2 = 'OPBAL' "
                                      "UNION ALL SELECT Sum(Value1), Sum(Value1 * D8) FROM Trans2 "
                                      "WHERE MasterCode1 = ? AND Value1 <> 0 AND VchDate >= ? AND VchDate <= ? "
                                      "AND RecType IN (?, ?) GROUP BY MasterCode1"),
                       {item, year, item, from, to, kStock, kApprovalAdjustment});
    double qty = 0;
    double value = 0;
    for (; !rs->isEOF(); rs->MoveNext()) {
        qty += rs->Value(0).toDouble();
        value += rs->Value(1).toDouble();
    }
    return rate2(value, qty);
}
