#pragma once
#include <QString>
#include <QVariant>

// What a column holds at most, told in the user's words: the name of the field a column
// stores and the refusals of a text past its length or a number outside its range. The
// record layer, the database layer and the windows all refuse in these words, so that no
// user reads a database's own message about a limit.
namespace dbFieldLimits {

// The name a user knows a column by: the record's own caption where it gives one, otherwise
// the column's name in words ("PrintName" is "Print Name", "CONFIG_VALUE" "Config Value").
QString Caption(const QString& table, const QString& column);

QString TooLong(const QString& caption, int limit, int length);
QString OutOfRange(const QString& caption, qint64 minimum, qint64 maximum);
// A figure that is no number (NaN) or past every number (infinity) is stored nowhere.
QString NoNumber(const QString& caption);

// The refusal of a value bound for a column (empty when it fits): a text longer than
// length (0: none), or a number outside minimum..maximum (when whole).
QString Refusal(const QString& caption, const QVariant& value, int length, bool whole, qint64 minimum,
                qint64 maximum);

} // namespace dbFieldLimits
