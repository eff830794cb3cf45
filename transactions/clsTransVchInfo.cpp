/*
 * Names the columns of the voucher's other-information row for the base class, which the accessors
 * in the header then address by position.
 */
#include "clsTransVchInfo.h"

// Counting from 0, Transport is 0, GoodsRemovalTime is 13 and OF1 to OF4 are 14 to 17. A new
// column belongs at the end, because one put in between would make the later accessors read and
// write their neighbour's column.
clsTransVchInfo::clsTransVchInfo()
    : clsVoucherSideRecord(QStringLiteral("clsTransVchInfo"), QStringLiteral("VchOtherInfo"),
                           {QStringLiteral("Transport"),
                            QStringLiteral("Station"),
                            QStringLiteral("GrNo"),
                            QStringLiteral("VehicleNo"),
                            QStringLiteral("ItemDesc"),
                            QStringLiteral("Form31No"),
                            QStringLiteral("Form31IssuedOn"),
                            QStringLiteral("TotalQty"),
                            QStringLiteral("PurchaseBillNo"),
                            QStringLiteral("PurchaseBillDate"),
                            QStringLiteral("Narration1"),
                            QStringLiteral("Narration2"),
                            QStringLiteral("InvoicePrepTime"),
                            QStringLiteral("GoodsRemovalTime"),
                            QStringLiteral("OF1"),
                            QStringLiteral("OF2"),
                            QStringLiteral("OF3"),
                            QStringLiteral("OF4")})
{
}
