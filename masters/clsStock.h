#pragma once
#include <QDate>

#include <unordered_map>
#include <vector>

class dbConnection;

// Money values of stock for the account reports: the opening stock value of the item
// masters and the value of the net stock movement of a period, item by item, by the
// company's valuation method (or each item's own, when the company asks for that; an item
// whose own method is not set takes the company's).
class clsStock
{
public:
    enum Method
    {
        Fifo = 1,
        Lifo = 2,
        LastPurchase = 3,
        LastQtyIn = 4,
        LastSale = 5,
        SelfEvaluation = 6,
        WeightedAverage = 7,
        ItemPurchasePrice = 8,
        ItemSalePrice = 9,
        ItemMrp = 10,
        InvoiceMrp = 11
    };

    // The value of the net stock movement between the dates (both included), over all items.
    double GetClosingStockValue(const QDate& StartingDate, const QDate& EndingDate);
    // The sum of the opening stock values of all item masters.
    double GetOpeningStockValue(const QDate& StartingDate = QDate(), const QDate& EndingDate = QDate());

    // The value of q units of one item by a method, over the period's rows.
    double ItemValue(qint32 item, const QDate& StartingDate, const QDate& EndingDate, int method, double q);

    // The stock the items carry, for the final accounts of a company that keeps no stock
    // figures on its stock-in-hand accounts: the opening stock values entered on the items for
    // the working year, and the stock in hand at EndingDate (the opening quantity and the
    // year's movements up to the date) valued by the item's method, the opening stock being
    // the oldest layer. Failures reach the caller.
    double GetItemsOpeningValue();
    double GetItemsClosingValue(const QDate& EndingDate);

private:
    // An inward row: its quantity and rate.
    struct Layer
    {
        double qty;
        double rate;
    };
    // The valuation method of each item: the company's, or the item's own where it has one
    // and the company asks for that.
    struct Methods
    {
        int company = 0;
        std::unordered_map<qint32, int> own;
        int Of(qint32 item) const;
    };
    Methods MethodsOf(dbConnection& db) const;
    // The value of q units taken from the layers (oldest first as read; `layers` is reordered).
    static double takeLayers(std::vector<Layer>& layers, bool newestFirst, double q);
    double layersValue(dbConnection& db, qint32 item, const QDate& from, const QDate& to, bool newestFirst,
                       double q, double openingQty = 0, double openingRate = 0);
    int MethodOf(dbConnection& db, qint32 item) const;
    double lastRate(dbConnection& db, qint32 item, const QDate& from, const QDate& to, const QString& vchTypes);
    double StockValue_MRP(dbConnection& db, qint32 item, const QDate& from, const QDate& to);
};
