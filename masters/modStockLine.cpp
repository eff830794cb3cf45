#include "modStockLine.h"

#include "CodeString.h"
#include "clsConstants.h"
#include "clsDataManager.h"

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
    return Trade(table, typeOutOfIndex, SaleTypes().data());
}

QString Purchases(const QString& table, bool typeOutOfIndex)
{
    return Trade(table, typeOutOfIndex, PurchaseTypes().data());
}

QLatin1String SaleTypes()
{
    return QLatin1String("9, 3");
}

QLatin1String PurchaseTypes()
{
    return QLatin1String("2, 10");
}

QLatin1String AdjustmentTypes()
{
    return QLatin1String("31, 32, 33");
}

QString Centre(const QString& table)
{
    return QStringLiteral("(CASE WHEN %1.MasterCode2 <> 0 THEN %1.MasterCode2 WHEN %1.VchType IN (%2) AND "
                          "%1.CM1 <> 0 THEN %1.CM1 ELSE %3 END)")
        .arg(table, AdjustmentTypes())
        .arg(HomeCentre);
}

QString OpeningCentre(const QString& table)
{
    return QStringLiteral("(CASE WHEN %1.CM4 <> 0 THEN %1.CM4 ELSE %2 END)").arg(table).arg(HomeCentre);
}

namespace {

// The opening of the item under conditions on its opening lines (`on`, bound with `onParams`),
// and, when `home` is not empty, the part no line places where the condition `home` (bound with
// `homeParams`) holds of the home centre.
Opening OpeningOf(const QString& item, const QString& year, const QString& on, const QVariantList& onParams,
                  bool unplaced, const QString& home, const QVariantList& homeParams)
{
    const QString kind = DataManager().Constants().BALANCE_OPENING();
    const QString row = QStringLiteral("COALESCE((SELECT Trans21.D1 FROM Trans21 WHERE Trans21.MasterCode = %1 "
                                       "AND Trans21.S1 = ? AND Trans21.S2 = ?), 0)")
                            .arg(item);
    const QString lines = QStringLiteral("COALESCE((SELECT Sum(Trans22.D1) FROM Trans22 WHERE Trans22.MasterCode = %1 "
                                         "AND Trans22.S1 = ?%2), 0)");
    Opening opening;
    opening.sql = lines.arg(item, on);
    opening.params << year << onParams;
    // What no line places has no shade or size, and counts only as far as the opening row holds
    // more than the lines (as the year end carries it).
    if (unplaced) {
        const QString rest = QStringLiteral("%1 - %2").arg(row, lines.arg(item, QString()));
        opening.sql = QStringLiteral("(%1 + (CASE WHEN 1 = 1%2 AND %3 > 0 THEN %3 ELSE 0 END))")
                          .arg(opening.sql, home, rest);
        opening.params << homeParams << year << kind << year << year << kind << year;
    }
    return opening;
}

} // namespace

Opening OpeningWithin(const QString& item, const QString& year, qint64 shade, qint64 size, const QString& centrePath)
{
    if (shade == 0 && size == 0 && centrePath.isEmpty()) {
        Opening opening;
        opening.sql = QStringLiteral("COALESCE((SELECT Trans21.D1 FROM Trans21 WHERE Trans21.MasterCode = %1 "
                                     "AND Trans21.S1 = ? AND Trans21.S2 = ?), 0)")
                          .arg(item);
        opening.params = {year, DataManager().Constants().BALANCE_OPENING()};
        return opening;
    }
    QString on;
    QVariantList onParams;
    if (shade != 0) {
        on += QStringLiteral(" AND Trans22.CM1 = ?");
        onParams << shade;
    }
    if (size != 0) {
        on += QStringLiteral(" AND Trans22.CM2 = ?");
        onParams << size;
    }
    const QVariantList range{centrePath, CodeString::RangeEnd(centrePath)};
    if (!centrePath.isEmpty()) {
        on += Within(OpeningCentre());
        onParams << range;
    }
    return OpeningOf(item, year, on, onParams, shade == 0 && size == 0, Within(QString::number(HomeCentre)), range);
}

Opening OpeningAt(const QString& item, const QString& year, qint64 centre)
{
    return OpeningOf(item, year, QStringLiteral(" AND %1 = ?").arg(OpeningCentre()), {centre}, centre == HomeCentre,
                     QString(), {});
}

QString VoucherCentre(const QString& table)
{
    return QStringLiteral("(CASE WHEN %1.MasterCode2 = 0 AND %1.VchType IN (%2) THEN %1.MasterCode1 "
                          "ELSE %1.MasterCode2 END)")
        .arg(table, AdjustmentTypes());
}

namespace {

// The centres under a code path, binding the path and its range end.
QLatin1String CentresUnder()
{
    return QLatin1String("(SELECT Code FROM Master WHERE MasterType = 11 AND CodeString >= ? AND CodeString < ?)");
}

} // namespace

QString Within(const QString& centre)
{
    return QStringLiteral(" AND %1 IN %2").arg(centre, CentresUnder());
}

QString CentreWithin(const QString& table)
{
    return Within(Centre(table));
}

QString BroughtWithin(const QString& table)
{
    // The issuing centre of a transfer that names none is the home centre, as a line's is.
    return QStringLiteral("%1 AND (%2.VchType <> %3 OR (CASE WHEN %2.CM1 <> 0 THEN %2.CM1 ELSE %4 END) NOT IN %5)")
        .arg(CentreWithin(table), table)
        .arg(StockTransfer)
        .arg(HomeCentre)
        .arg(CentresUnder());
}

} // namespace modStockLine
