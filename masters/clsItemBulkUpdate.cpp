/*
 * Turns a window's form type and chosen filters into one parameterised statement over the item
 * rows of Master. KindOf picks the kind, Column gives the field it stands for, and Condition
 * builds the WHERE text together with its values in matching order. Count and Apply both go
 * through Condition, so the number shown beforehand and the rows changed come from the same
 * filter. No state is kept between calls, and a database failure is reported and answered with -1
 * or false.
 */
#include "clsItemBulkUpdate.h"

#include "clsDataManager.h"
#include "clsError.h"
#include "clsMaster.h"
#include "db/dbConnection.h"

#include <QStringList>

namespace {

const char* const kObject = "clsItemBulkUpdate";
// The MasterType of items; Condition puts it first, so masters of other types stay out of the
// count and the update.
constexpr int kItem = 6;

} // namespace

std::optional<clsItemBulkUpdate::Kind> clsItemBulkUpdate::KindOf(const QString& formType)
{
    static const std::pair<const char*, Kind> kinds[] = {
        {"TAX", Kind::Tax},           {"PURCH_TAX", Kind::PurchTax},     {"DISCOUNT", Kind::Discount},
        {"PURCH_DISCOUNT", Kind::PurchDiscount}, {"ITEM_SERIAL", Kind::ItemSerial}, {"ITEM_DEFAULT_QTY", Kind::DefaultQty}};
    // The comparison is exact, letter case included: "TAX" gives Tax, while "tax" gives nothing.
    for (const auto& [name, kind] : kinds)
        if (formType == QLatin1String(name))
            return kind;
    return std::nullopt;
}

QString clsItemBulkUpdate::Column(Kind kind)
{
    switch (kind) {
    case Kind::Tax: return QStringLiteral("D1");
    case Kind::PurchTax: return QStringLiteral("D2");
    case Kind::Discount: return QStringLiteral("D11");
    case Kind::PurchDiscount: return QStringLiteral("D13");
    case Kind::ItemSerial: return QStringLiteral("B2");
    case Kind::DefaultQty: return QStringLiteral("D12");
    }
    return QString();
}

QStringList clsItemBulkUpdate::Operators()
{
    return {QStringLiteral("="), QStringLiteral("<"), QStringLiteral(">"),
            QStringLiteral("<>"), QStringLiteral("<="), QStringLiteral(">=")};
}

bool clsItemBulkUpdate::KnownOperator(const QString& op)
{
    return Operators().contains(op);
}

// Fills where and values side by side: each "?" added to the text needs its value appended at the
// same moment, or the later values bind to the wrong columns. Department 4 with an M.R.P. of at
// least 100 gives " WHERE MasterType = ? AND CM6 = ? AND Nz(D5, 0) >= ?" with 6, 4, 100.
bool clsItemBulkUpdate::Condition(Kind kind, const Filters& filters, QString& where, QVariantList& values)
{
    where = QStringLiteral(" WHERE MasterType = ?");
    values = {kItem};
    const std::pair<const char*, const std::optional<qint64>*> codes[] = {
        {"CM6", &filters.department}, {"CM7", &filters.brand}, {"CM8", &filters.productType},
        {"CM9", &filters.productStyle}, {"CM5", &filters.sole}, {"ParentGrp", &filters.group}};
    for (const auto& [column, code] : codes) {
        if (!code->has_value())
            continue;
        where += QStringLiteral(" AND %1 = ?").arg(QLatin1String(column));
        values << code->value();
    }
    const auto compare = [&](const QString& column, const std::optional<Comparison>& comparison) {
        if (!comparison)
            return true;
        // The operator goes into the statement as text because it cannot be bound, so one outside
        // the list ends the build and the callers run nothing.
        if (!KnownOperator(comparison->op))
            return false;
        // A missing value counts as 0, as the item window shows it.
        where += QStringLiteral(" AND Nz(%1, 0) %2 ?").arg(column, comparison->op);
        values << comparison->value;
        return true;
    };
    // The serial-number switch holds a Boolean, so a numeric comparison set in filters.value is
    // passed over for it.
    if (kind != Kind::ItemSerial && !compare(Column(kind), filters.value))
        return false;
    return compare(QStringLiteral("D5"), filters.mrp);
}

qint64 clsItemBulkUpdate::Count(Kind kind, const Filters& filters)
{
    try {
        dbConnection* db = clsMaster::CompanyDb();
        QString where;
        QVariantList values;
        if (!db || !Condition(kind, filters, where, values))
            return -1;
        return db->scalar(QStringLiteral("SELECT COUNT(*) FROM Master") + where, values).toLongLong();
    } catch (...) {
        DataManager().Error().ErrorHandler(QString::fromLatin1(kObject), QStringLiteral("Count"));
    }
    return -1;
}

bool clsItemBulkUpdate::Apply(Kind kind, const Filters& filters, const QVariant& newValue)
{
    try {
        dbConnection* db = clsMaster::CompanyDb();
        QString where;
        QVariantList values;
        if (!db || !Condition(kind, filters, where, values))
            return false;
        // The value is converted to what the column holds, Boolean for the switch and a number for
        // the rest, whatever type the window handed over.
        const QVariant value = kind == Kind::ItemSerial ? QVariant(newValue.toBool()) : QVariant(newValue.toDouble());
        // The "?" of SET stands before those of the WHERE, so the new value has to be first in the
        // list.
        values.prepend(value);
        db->execute(QStringLiteral("UPDATE Master SET %1 = ?").arg(Column(kind)) + where, values);
        // True means the statement ran; it is also the answer when no item met the filters.
        return true;
    } catch (...) {
        DataManager().Error().ErrorHandler(QString::fromLatin1(kObject), QStringLiteral("Apply"));
    }
    return false;
}
