#include "clsTransPartyMaster.h"

clsTransPartyMaster::clsTransPartyMaster()
    : clsVoucherSideRecord(QStringLiteral("clsTransPartyMaster"), QStringLiteral("BillingDet"),
                           {QStringLiteral("PartyName"), QStringLiteral("Address1"), QStringLiteral("Address2"),
                            QStringLiteral("Address3"), QStringLiteral("Address4"), QStringLiteral("TIN"),
                            QStringLiteral("LST"), QStringLiteral("CST"), QStringLiteral("LSTCode")})
{
}
