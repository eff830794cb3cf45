#include "modStockLine.h"

namespace modStockLine {

QString Moves(const QString& table)
{
    return QStringLiteral("%1.RecType = %2").arg(table).arg(MovingRecType);
}

QString Owns(const QString& table)
{
    // An approval adjustment is written only on the bill against the approval (a sale or a
    // purchase), never on an approval voucher.
    return QStringLiteral("(%1 AND %2.VchType NOT IN (%3, %4))")
        .arg(OwnedRecTypes(table), table)
        .arg(ApprovalReceipt)
        .arg(ApprovalIssue);
}

QString OwnedRecTypes(const QString& table)
{
    return QStringLiteral("%1.RecType IN (%2, %3)").arg(table).arg(MovingRecType).arg(BilledRecType);
}

namespace {

QString Trade(const QString& table, bool typeOutOfIndex, const char* types)
{
    return QStringLiteral("%1.RecType IN (%2, %3) AND %4%1.VchType IN (%5)")
        .arg(table)
        .arg(MovingRecType)
        .arg(BilledRecType)
        .arg(typeOutOfIndex ? QStringLiteral("+") : QString(), QLatin1String(types));
}

} // namespace

QString Sales(const QString& table, bool typeOutOfIndex)
{
    return Trade(table, typeOutOfIndex, "9, 3");
}

QString Purchases(const QString& table, bool typeOutOfIndex)
{
    return Trade(table, typeOutOfIndex, "2, 10");
}

QString Centre(const QString& table)
{
    return QStringLiteral("(CASE WHEN %1.MasterCode2 = 0 AND %1.VchType IN (31, 32, 33) THEN %1.CM1 "
                          "ELSE %1.MasterCode2 END)")
        .arg(table);
}

QString VoucherCentre(const QString& table)
{
    return QStringLiteral("(CASE WHEN %1.MasterCode2 = 0 AND %1.VchType IN (31, 32, 33) THEN %1.MasterCode1 "
                          "ELSE %1.MasterCode2 END)")
        .arg(table);
}

QString Within(const QString& centre)
{
    return QStringLiteral(" AND %1 IN (SELECT Code FROM Master WHERE MasterType = 11 AND CodeString >= ? "
                          "AND CodeString < ?)")
        .arg(centre);
}

QString CentreWithin(const QString& table)
{
    return Within(Centre(table));
}

} // namespace modStockLine
