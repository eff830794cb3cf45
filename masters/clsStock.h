#pragma once
#include "clsStockValuation.h"

#include <QDate>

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
    double GetItemsOpeningValue();
    double GetItemsClosingValue(const QDate& EndingDate);

private:
    // The options of the account reports' valuations over the period's stock lines.
    static clsStockValuation::Options PeriodOptions(const QDate& from, const QDate& to);
};
