#include "modStockLine.h"

namespace modStockLine {

QString Moves(const QString& table)
{
    return QStringLiteral("%1.RecType = %2").arg(table).arg(MovingRecType);
}

QString Owns(const QString& table)
{
    return QStringLiteral("((%1.RecType = %2 AND %1.VchType NOT IN (4, 11)) OR %1.RecType = 5)")
        .arg(table)
        .arg(MovingRecType);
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
