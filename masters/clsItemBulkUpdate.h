#pragma once
#include <QString>
#include <QVariant>
#include <optional>

// One column of many items changed at once: the sales or purchase tax rate, the sales or
// purchase discount, the serial-number switch or the quantity invoices propose, on every item
// that meets the chosen filters (classifications, item group, the column's present value, the
// M.R.P.). The column comes from a fixed table by kind and the comparisons from a fixed list;
// every value is bound, so nothing typed ever becomes statement text.
class clsItemBulkUpdate
{
public:
    enum class Kind { Tax, PurchTax, Discount, PurchDiscount, ItemSerial, DefaultQty };

    // A comparison with a number: the operator as the lists show it ("=", "<", ">", "<>",
    // "<=", ">=").
    struct Comparison
    {
        QString op;
        double value = 0;
    };
    // The filters chosen; an empty one takes no part.
    struct Filters
    {
        std::optional<qint64> department;
        std::optional<qint64> brand;
        std::optional<qint64> productType;
        std::optional<qint64> productStyle;
        std::optional<qint64> sole;
        std::optional<qint64> group;
        // On the column being changed (not for the serial-number switch).
        std::optional<Comparison> value;
        std::optional<Comparison> mrp;
    };

    // The kind a window's FormType names ("TAX", "PURCH_TAX", "DISCOUNT", "PURCH_DISCOUNT",
    // "ITEM_SERIAL", "ITEM_DEFAULT_QTY"); nothing for any other text.
    static std::optional<Kind> KindOf(const QString& formType);
    // The Master column a kind changes.
    static QString Column(Kind kind);
    // The comparison operators offered, in the lists' order.
    static QStringList Operators();
    static bool KnownOperator(const QString& op);

    // The number of items the filters select; -1 when it could not be read (reported) or an
    // operator is unknown.
    static qint64 Count(Kind kind, const Filters& filters);
    // Sets the column of every item the filters select to newValue (a number, or a Boolean for
    // the serial-number switch), in one statement. False (reported) when it failed or an
    // operator is unknown; nothing is changed then.
    static bool Apply(Kind kind, const Filters& filters, const QVariant& newValue);

private:
    // " WHERE ..." with its values; false for an unknown operator.
    static bool Condition(Kind kind, const Filters& filters, QString& where, QVariantList& values);
};
