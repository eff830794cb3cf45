#pragma once
#include "clsStockValuation.h"

#include <QDate>

#include <unordered_map>
#include <vector>

class dbConnection;

// Money values of stock for the account reports: the stock the year opens with (the items'
// opening rows of the year and the first day's opening-stock vouchers) and the value of the net
// stock movement of a period, item by item, by the
// company's valuation method (or each item's own, when the company asks for that; an item
// whose own method is not set takes the company's). The values come from the one stock
// valuation (clsStockValuation).
class clsStock
{
public:
    using Method = clsStockValuation::Method;
    using enum clsStockValuation::Method;

    // The value of the net stock movement between the dates (both included), over all items:
    // the period's stock lines alone are the layers, a quantity past them is not valued.
    double GetClosingStockValue(const QDate& StartingDate, const QDate& EndingDate);
    // The stock the year opens with, as the final accounts read it (GetItemsOpeningValue),
    // a failure told and taken as 0.
    double GetOpeningStockValue(const QDate& StartingDate = QDate(), const QDate& EndingDate = QDate());

    // The value of q units of one item by a method, over the period's rows.
    double ItemValue(qint32 item, const QDate& StartingDate, const QDate& EndingDate, int method, double q);

    // The stock the items carry, for the final accounts of a company that keeps no stock
    // figures on its stock-in-hand accounts: the opening stock values entered on the items for
    // the working year with the opening-stock, excess and shortage vouchers of its first day,
    // and the stock in hand at EndingDate (the opening quantity and the
    // year's movements up to the date) valued by the item's method, the opening stock being
    // the oldest layer. Failures reach the caller.
    //
    // Goods held on approval from a supplier are in the quantities but are not the company's,
    // and goods issued on approval to a customer are the company's though out of its hands: the
    // final accounts value the goods the company owns by the item's method over the company's
    // own receipts and issues (an approval's lines are no cost layer of its goods).
    double GetItemsOpeningValue();
    double GetItemsClosingValue(const QDate& EndingDate);

    // One item's stock at a date, as the final accounts read it.
    struct ItemStock
    {
        qint32 item = 0;
        double heldQty = 0;    // in the company's hands: the opening and the stock lines
        double heldValue = 0;  // the held quantity by the item's method
        double ownedQty = 0;   // held, less held on approval, plus issued on approval
        double ownedValue = 0; // the owned quantity by the item's method
        double receivedQty = 0;   // held on approval from suppliers
        double receivedValue = 0; // at the suppliers' own prices
        double issuedQty = 0;     // ours, out on approval with customers
        // With layers asked for, an item valued by FIFO or LIFO: the layers of the goods held,
        // oldest first: the company's own in hand, then those held on approval at their price.
        std::vector<clsStockValuation::Layer> heldLayers;
        // Where each layer's goods lie (a layer's place indexes these; -1 for none known).
        std::vector<clsStockValuation::LayerPlace> places;
        // The value the year end carries as the item's opening: the goods owned and those held
        // on approval (what is out on approval stays in it beyond the goods held).
        double CarriedValue() const { return ownedValue + receivedValue; }
    };
    // Every item holding or owning stock at EndingDate (the working year's opening and lines up
    // to the date). Failures reach the caller.
    std::vector<ItemStock> GetItemsClosingStock(const QDate& EndingDate, bool withLayers = false);
    // What of an item is pending on approval at a date, by the approvals and the bills made
    // against them dated up to it (every year's: an approval stays pending across years),
    // party by party: held from suppliers and issued to customers, neither yet billed or
    // returned.
    struct Pending
    {
        double receivedQty = 0;
        double issuedQty = 0;
    };
    static std::unordered_map<qint32, Pending> PendingOnApproval(dbConnection& db, const QDate& AsOnDate);

private:
    // The options of the account reports' valuations over the period's stock lines.
    static clsStockValuation::Options PeriodOptions(const QDate& from, const QDate& to);
};
