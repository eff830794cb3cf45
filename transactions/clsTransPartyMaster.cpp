/*
 * Supplies the base class with the table and column names of the billed-party row; nothing else is
 * done here.
 */
#include "clsTransPartyMaster.h"

// Both lists run in the order of the indexes in the header's accessors, PartyName 0 to LSTCode 8;
// inserting an entry midway would shift the later accessors onto wrong columns.
clsTransPartyMaster::clsTransPartyMaster()
    : clsVoucherSideRecord(QStringLiteral("clsTransPartyMaster"), QStringLiteral("BillingDet"),
                           {QStringLiteral("PartyName"), QStringLiteral("Address1"), QStringLiteral("Address2"),
                            QStringLiteral("Address3"), QStringLiteral("Address4"), QStringLiteral("TIN"),
                            QStringLiteral("LST"), QStringLiteral("CST"), QStringLiteral("LSTCode")},
                           {QStringLiteral("Party Name"), QStringLiteral("Address 1"), QStringLiteral("Address 2"),
                            QStringLiteral("Address 3"), QStringLiteral("Address 4"), QStringLiteral("TIN"),
                            QStringLiteral("LST No."), QStringLiteral("CST No."), QStringLiteral("LST Code")})
{
}
