#pragma once
#include <QDate>
#include <QString>
#include <QVariantList>

#include <map>
#include <memory>
#include <tuple>
#include <unordered_map>
#include <unordered_set>
#include <vector>

class dbConnection;

// The one stock valuation of the program: the money value of a quantity of an item by one of
// the eleven valuation methods of the inventory settings. The stock status, the inventory
// summaries and the account masters' stock values all value stock here; what they differ in
// (the lines that count, the opening layer, the quantity past every layer, a rate handed
// back, the master's price when no line gives one, each item's own method) are options.
//
// The method values the company's own goods over the lines that make them its own
// (modStockLine::Owns): an approval's lines are no cost layer. Goods held on approval from a
// supplier stand beside them at their own price; goods issued on approval to a customer are the
// company's, out of its hands.
//
// One valuation reads one company's database: the open company's, or another company's for a
// report over several companies (with that company's own year label).
class clsStockValuation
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

    struct Options
    {
        // The valuation method; any number but 1 to 11 values every quantity at 0.
        int method = 0;
        // Each item's own method (Master.CM2) where it has one.
        bool itemOwnMethod = false;
        // The year whose opening row (Trans21, "OPBAL") is the oldest layer and counts in the
        // averages.
        QString yearLabel;
        // The lines that count: dated from `from` to `to`, both included. The year's opening
        // row already holds what came before the year, so `from` is the year's first day when
        // the opening counts.
        QDate from;
        QDate to;
        // The opening row is the oldest layer and counts in the weighted average.
        bool openingLayer = true;
        // Opening-stock vouchers dated the day after `to` count (they bring in the stock of
        // the day before).
        bool openingVouchersNextDay = false;
        // A quantity past every layer is priced at the last layer reached (else not valued).
        bool beyondLayers = true;
        // The last prices come from the lines of the period only (else from any line up to `to`).
        bool lastPriceInPeriod = false;
        // Methods 3 to 5 take the master's purchase (3, 4) or sale (5) price when no line
        // gives a price.
        bool masterPriceFallback = false;
        int currencyDecimals = 2;
        // A quantity held (GetStockValue) counts the goods held on approval at `to` at their own
        // price, the rest by the method; the year's opening is read as the goods the company
        // owned (less those held on approval then, plus those issued on approval then).
        bool approvalsApart = true;
        // Each layer read on its own knows where its goods lie (PlaceOf).
        bool keyedLayers = false;
        // The stock held at the material centres under this code path (a centre or a centre
        // group) rather than the whole company's: its layers are the goods brought into them
        // (modStockLine::BroughtWithin: a stock transfer's from a centre outside them at its
        // own rate) beside the part of the year's opening held there (modStockLine::
        // OpeningWithin), and the last inward line, the average and the MRP are theirs. The
        // last purchase and sale prices stay the item's, and goods pending on approval are not
        // set apart (their lines name no centre that holds them). Empty: the whole company.
        QString centrePath;
    };

    // What of an item is pending on approval at a date: received from suppliers (with the
    // average price of the item's approval receipts) and issued to customers.
    struct OnApproval
    {
        double received = 0;
        double receivedRate = 0;
        double issued = 0;
    };

    // The open company's method, year label and currency decimals, read afresh, over the
    // lines from `from` to `to`.
    static Options CompanyOptions(const QDate& from, const QDate& to);

    clsStockValuation(dbConnection& db, Options options);
    ~clsStockValuation();

    // The value of the quantity (negative for a negative quantity); `rate`, when given, gets
    // the rate the value was worked out at (unchanged when there is none).
    double GetStockValue(qint32 item, double quantity, double* rate = nullptr);
    // By one method, whatever the options name.
    double ValueBy(int method, qint32 item, double quantity, double* rate = nullptr);
    // The value of a quantity the company owns, by the method alone.
    double OwnedValue(qint32 item, double quantity, double* rate = nullptr);
    // What is pending on approval at `to`.
    OnApproval ApprovalsAt(qint32 item);
    // The value of the goods the company owned at the year's opening, of an opening row's
    // quantity and value (the goods held then).
    double OwnedOpeningValue(qint32 item, double qty, double value);

    double StockValue_FIFOLIFO(qint32 item, double quantity, int mode, double* rate = nullptr);
    double StockValue_Average(qint32 item, double quantity, double* rate = nullptr);
    double StockValue_MRP(qint32 item, double quantity, double* rate = nullptr);
    // Methods 3, 4 and 5: the price of the item's latest line of the kind.
    double StockValue(qint32 item, double quantity, int method, double* rate = nullptr);
    // Methods 6, 8, 9 and 10: a price of the item master.
    double StockValue1(qint32 item, double quantity, int method, double* rate = nullptr);

    // Reads the layers of every item in one pass, for a valuation of many items: each item's
    // FIFO and LIFO valuation then reads nothing more. With `only`, the pass reads the lines of
    // those items alone; any other item's layers are then read on their own when asked.
    void ReadAllLayers(const std::vector<qint32>* only = nullptr);
    // Ready for a valuation of that many items: their layers read in one pass when the method
    // takes layers and so many items would cost more one by one.
    void PrepareFor(std::size_t items);
    // The same for these items: the pass, when it pays, reads their lines only; fewer items
    // get their openings read together, their lines one by one.
    void PrepareFor(const std::vector<qint32>& items);

    // A layer of stock: an inward line (or the year's opening), its quantity and rate.
    struct Layer
    {
        double qty;
        double rate;
        // Where the layer's goods lie (LayerPlace), with keyed layers asked for; -1 for none.
        int place = -1;
    };
    // The centre, shade, size and MRP of the line a layer came from.
    struct LayerPlace
    {
        qint64 shade = 0, size = 0, centre = 0;
        double mrp = 0;
        bool operator==(const LayerPlace&) const = default;
    };
    const LayerPlace* PlaceOf(const Layer& layer) const
    {
        return layer.place >= 0 && std::size_t(layer.place) < m_places.size() ? &m_places[layer.place] : nullptr;
    }
    // The value of q units of the layers (oldest first): FIFO keeps the newest in hand, LIFO
    // the oldest. Past every layer the rest is priced at the last layer reached when `beyond`.
    static double TakeLayers(const std::vector<Layer>& layers, bool fifo, double q, bool beyond);

    // The layers (oldest first) that remain when `quantity` owned units are held, for an item
    // valued by FIFO or LIFO (none for the other methods): FIFO keeps the newest, LIFO the
    // oldest; a quantity past every layer is one more layer at the rate the walk would give it.
    std::vector<Layer> KeptLayers(qint32 item, double quantity);

    const Options& options() const { return m_options; }

private:
    // The method (or the items' own methods) may take layers.
    bool Layered() const;
    int MethodOf(qint32 item);
    const std::vector<Layer>& LayersOf(qint32 item);
    // The owned opening layers of an item from its opening row and its opening lines (oldest
    // first, as Trans22 numbers them): the lines are its layers when they hold the row's
    // quantity; goods held on approval at the opening come off the newest end at their price,
    // goods issued on approval then come back at the value the row holds beyond the lines.
    std::vector<Layer> OwnedOpening(qint32 item, double qty, double value, const std::vector<Layer>& lines);
    // Pending approvals at a date, read once per date.
    using Approvals = std::unordered_map<qint32, OnApproval>;
    Approvals ReadApprovals(const QDate& asOn) const;
    const OnApproval& ApprovalOf(qint32 item, bool atOpening);
    QDate OpeningDay() const;
    // The lines that move stock (modStockLine::Moves).
    QString StockRecTypes() const;
    // Valued at some centres alone (Options::centrePath).
    bool AtCentres() const { return !m_options.centrePath.isEmpty(); }
    // The condition keeping the inward lines to those that bring layers, its values added to
    // `params`: the whole company's lines but a stock transfer's, or those brought into the
    // centres.
    QString LayerLines(QVariantList& params) const;
    // The condition keeping the lines to those held at the centres (none for the whole company).
    QString CentreLines(QVariantList& params) const;
    // The opening layers held at the centres of the items listed (codes; none listed: every
    // item), added to `into`, item by item: each opening line there at its own rate (the
    // opening row's when the lines hold no value), and what no line places, at the home centre,
    // at the rate of what the row holds beyond its lines.
    void ReadCentreOpenings(const QString& itemList, std::unordered_map<qint32, std::vector<Layer>>& into);
    // The same of one item.
    std::vector<Layer> CentreOpening(qint32 item);
    QString DateBounds(const QDate& from, QVariantList& params) const;
    double MasterPrice(qint32 item, const char* column);

    dbConnection& m_db;
    Options m_options;
    bool m_ownMethodsRead = false;
    std::unordered_map<qint32, int> m_ownMethods;
    std::vector<LayerPlace> m_places;
    std::map<std::tuple<qint64, qint64, qint64, double>, int> m_placeIndex;
    int PlaceIndex(const LayerPlace& place);
    bool m_approvalsRead[2] = {false, false};
    Approvals m_approvals[2];
    bool m_allLayersRead = false;
    std::unordered_map<qint32, std::vector<Layer>> m_allLayers;
    // The items the one pass read, when it read only some (else empty).
    std::unordered_set<qint32> m_passItems;
    bool InPass(qint32 item) const { return m_passItems.empty() || m_passItems.count(item) != 0; }
    // The items' opening layers read together (ReadOpenings): an item listed without one has
    // no opening row.
    void ReadOpenings(const std::vector<qint32>& items);
    // The opening layers of the items listed (codes; none listed: every item of the pass) added
    // to `into`, item by item.
    void ReadOpeningLayers(const QString& itemList, std::unordered_map<qint32, std::vector<Layer>>& into);
    std::unordered_set<qint32> m_openingItems;
    std::unordered_map<qint32, std::vector<Layer>> m_openings;
    // At some centres: the home centre is among them (1), is not (0), not yet asked (-1).
    int m_homeWithin = -1;
    // The layers of the item last read on its own (LayersOf hands them out until the next call).
    std::vector<Layer> m_itemLayers;
};
