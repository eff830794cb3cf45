#pragma once
#include <QDate>
#include <QString>
#include <QtGlobal>

#include <optional>
#include <vector>

// The order status of one party: item by item, what the party ordered in one period (the
// item lines of sales and purchase orders) against what was moved in stock with the party in
// another (the stock lines of every inventory voucher that names the party). Quantities read
// in the direction of the item's order (of what was transacted when nothing was ordered):
// a sales order's outward quantities, stored negative, are shown positive as a purchase
// order's are; lines of cancelled vouchers never count.
class clsDisplayOrderReport
{
public:
    // One item of the report.
    struct Row
    {
        qint32 AccountCode = 0; // the item's code
        QString AccountName;    // the item's name
        QString UnitName;       // empty when the item's unit code points nowhere
        double Debit = 0;       // ordered in the order period
        double Credit = 0;      // transacted in the transaction period
    };
    using Rows = std::vector<Row>;

    // The party's items by name (two items of one name apart, by code): those ordered in the
    // order period (StartingDate to EndingDate) with what was transacted in the transaction
    // period (tStartingDate to tEndingDate), all four days included; with bIncludeZeroOrder
    // also the items transacted but not ordered. Empty when nothing qualifies; no list when
    // the company could not be read (reported as "LoadOrderPartyWise").
    std::optional<Rows> LoadOrderPartyWise(qint32 lngAccountCode, const QDate& StartingDate,
                                           const QDate& EndingDate, const QDate& tStartingDate,
                                           const QDate& tEndingDate, bool bIncludeZeroOrder) const;
};
