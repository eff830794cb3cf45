/*
 * Builds the sentences a user reads when a value does not fit its column. Caption gives the column
 * a readable name, and Refusal, given such a name, picks TooLong or OutOfRange, or returns an
 * empty string to let the value through. Nothing is thrown here; refusing is left to the caller,
 * who must test the returned text.
 */
#include "db/dbFieldLimits.h"
#include <QHash>
#include <cmath>

namespace dbFieldLimits {

namespace {

// Columns whose name in words is not the field's name.
const QHash<QString, QString>& KnownCaptions()
{
    // Keys are table.column in small letters, because Caption lowers both parts before looking; a
    // key with a capital would never be found.
    static const QHash<QString, QString> captions{
        {QStringLiteral("entry_config.config_value"), QStringLiteral("Remembered Entry")},
        {QStringLiteral("trans1.vchno"), QStringLiteral("Voucher Number")},
        {QStringLiteral("trans2.vchno"), QStringLiteral("Voucher Number")},
        {QStringLiteral("trans1.refno"), QStringLiteral("Reference Number")},
        {QStringLiteral("trans1.narration1"), QStringLiteral("Narration")},
        {QStringLiteral("trans1.narration2"), QStringLiteral("Narration")},
        {QStringLiteral("trans2.shortnarr"), QStringLiteral("Line Description")},
        {QStringLiteral("trans3.refno"), QStringLiteral("Bill Reference")},
        {QStringLiteral("master.name"), QStringLiteral("Name")},
        {QStringLiteral("master.alias"), QStringLiteral("Alias")},
        {QStringLiteral("master.printname"), QStringLiteral("Print Name")},
        {QStringLiteral("master.codestring"), QStringLiteral("Group Path")},
    };
    return captions;
}

} // namespace

QString Caption(const QString& table, const QString& column)
{
    const auto known = KnownCaptions().constFind(table.toLower() + QLatin1Char('.') + column.toLower());
    if (known != KnownCaptions().constEnd())
        return known.value();
    // The column's name in words: a capital after a small letter begins a word, and an
    // underscore parts two words ("CONFIG_VALUE" is "Config Value").
    const bool upper = column == column.toUpper();
    QString words;
    for (qsizetype i = 0; i < column.size(); ++i) {
        const QChar c = column.at(i);
        if (c == QLatin1Char('_')) {
            words += QLatin1Char(' ');
            continue;
        }
        // A run of capitals stays together, as only a small letter before a capital parts words:
        // BillGSTNo becomes Bill GSTNo.
        if (!upper && i > 0 && c.isUpper() && column.at(i - 1).isLower())
            words += QLatin1Char(' ');
        const bool first = words.isEmpty() || words.endsWith(QLatin1Char(' '));
        words += upper ? (first ? c : c.toLower()) : c;
    }
    // Leading or doubled underscores have left extra spaces, which go here: _A__B ends as A B.
    return words.simplified();
}

QString TooLong(const QString& caption, int limit, int length)
{
    return QStringLiteral("%1 Takes At Most %2 Characters: A Text Of %3 Characters Is Not Taken.")
        .arg(caption)
        .arg(limit)
        .arg(length);
}

QString OutOfRange(const QString& caption, qint64 minimum, qint64 maximum)
{
    return QStringLiteral("%1 Must Be Between %2 And %3").arg(caption).arg(minimum).arg(maximum);
}

QString NoNumber(const QString& caption)
{
    return QStringLiteral("%1 Must Be A Number").arg(caption);
}

// The length test comes first and settles the matter for text columns; the range is reached only
// when length is 0 or the value is a byte array. Null passes both.
QString Refusal(const QString& caption, const QVariant& value, int length, bool whole, qint64 minimum,
                qint64 maximum)
{
    if (!value.isValid() || value.isNull())
        return QString();
    const int id = value.typeId();
    if (length > 0 && id == QMetaType::QString) {
        const qsizetype size = static_cast<const QString*>(value.constData())->size();
        return size > length ? TooLong(caption, length, int(size)) : QString();
    }
    // Other types are measured by their text form, so the number 12345 is refused for a length of
    // 4.
    if (length > 0 && id != QMetaType::QByteArray) {
        const qsizetype size = value.toString().size();
        return size > length ? TooLong(caption, length, int(size)) : QString();
    }
    if (!whole)
        return QString();
    // Both ends of the range are allowed. Numbers held as text are tested too: with a maximum of
    // 100, "101" is refused. Types not listed, such as dates, pass.
    switch (id) {
    case QMetaType::Int:
    case QMetaType::LongLong:
    case QMetaType::UInt:
    case QMetaType::ULongLong:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Long:
    case QMetaType::ULong:
    case QMetaType::Double:
    case QMetaType::Float:
    case QMetaType::QString: {
        bool ok = false;
        const double number = value.toDouble(&ok);
        if (!ok || !std::isfinite(number))
            return QString(); // the table's own check decides about what is no number
        return number < double(minimum) || number > double(maximum) ? OutOfRange(caption, minimum, maximum)
                                                                      : QString();
    }
    default:
        return QString();
    }
}

} // namespace dbFieldLimits
